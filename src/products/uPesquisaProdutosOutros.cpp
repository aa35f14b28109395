// The side views of "Outras Informações": a product's open purchase orders, pending sales orders and
// quotations, movements, suppliers, similar products and reserved production orders, and the rows of the
// shared discount table MARGENS.
#include "products/uPesquisaProdutos.h"
#include "products/uPesquisaProdutosInterno.h"
#include "core/uJanelasModulo.h"
#include "core/uPrincipal.h"
#include "core/uDataMod.h"
#include "core/uSQL.h"
#include "core/uSessao.h"
#include "core/uPedidoVendaAberto.h"
#include "platform/db/Query.h"
#include "platform/ui/Busy.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Edits.h"
#include "platform/ui/Events.h"
#include "prompts/uAutorizacao.h"
#include "search/uGradeLayout.h"
#include "search/uServicosPesquisa.h"
#include "ui_uPesquisaProdutos.h"
#include <QDate>
#include <QDateTime>
#include <QTime>
#include <stdexcept>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QTabWidget>
#include <exception>
#include <vector>

namespace pesqprod {

// Fills the side tabs of the product search, each from its own SQL statement, and keeps the
// discount table behind the simulator. LigarVisoesOutros creates the queries and wires grids,
// colours and events; it must run before anything that calls Visao or DataSetsVisoes. After that,
// a tab change goes through pcOutrosChange to one search method, which hands its statement and
// values to Abre. Purchase orders and sales orders take turns on quOutros, so its columns depend
// on which search ran last. Double clicks on those two grids open the order in its own window and
// close this one.
struct VisoesOutros {
    db::Query quOutros{&dmGlobal->Database1, &dmGlobal->IBTransaction1, "quOutros"};
    db::Query quOutMov{&dmGlobal->Database1, &dmGlobal->IBTransaction1, "quOutMov"};
    db::Query quOutFornecedores{&dmGlobal->Database1, &dmGlobal->IBTransaction1, "quOutFornecedores"};
    db::Query quSimilares{&dmGlobal->Database1, &dmGlobal->IBTransaction1, "quSimilares"};
    db::Query quPesqOP{&dmGlobal->Database1, &dmGlobal->IBTransaction1, "quPesqOP"};
};

// The struct is defined in this file only, so the delete has to be compiled here, where its
// destructor and those of its queries are known.
void ApagaVisoes::operator()(VisoesOutros* v) const { delete v; }

} // namespace pesqprod

namespace {

// ---- the columns of each view's grid (field, title)
struct Coluna {
    // Must match a column name of the view's select, or a calculated field of its query.
    const char* campo;
    const char* titulo;
};
// BAIXADO is also selected but has no column here, because only the row colour uses it.
const std::vector<Coluna> colunasCompra{
    {"QUANTIDADE", "Qtde."}, {"DATA_ENTREGA", "Previsão OC"}, {"NUMERO_PEDIDO", "Nº OC"},
    {"DATA_EMISSAO", "Emissão"}, {"VALOR_UNITARIO", "Valor Unit."}, {"VALOR_TOTAL", "Valor Total"},
    {"QUANTIDADE_RECEBIDA", "Qtde.Recebida"}, {"DATA_RECEBIMENTO", "Data Recebido"}, {"OBSERVACAO", "Observação"},
    {"ENTREGA", "Previsão Item"}};
const std::vector<Coluna> colunasPedidos{
    {"AUX2", "Tipo"}, {"NUMERO_PEDIDO", "Número"}, {"QUANTIDADE", "Qtde."}, {"VALOR", "Valor Unit."},
    {"DESCONTO", "% Desc."}, {"TOTAL_UNIT", "Valor Total"}, {"OBS", "Observação"}, {"DATA_EMISSAO", "Emissão"}};
// ClienteOuFornecedor comes from no table: it is the calculated field added in LigarVisoesOutros.
// QUNATIDADEPRODUTO is spelled as in the statement, and the two must stay equal.
const std::vector<Coluna> colunasMovimento{
    {"DATA", "Data"}, {"QUNATIDADEPRODUTO", "Qtde."}, {"VALOR_UNITARIOPRODUTO", "Valor Unit."},
    {"DESCONTOPRODUTO", "% Desc."}, {"VALOR_TOTAL_UNIT", "Valor Total"}, {"ClienteOuFornecedor", "Cliente/Fornecedor"},
    {"DESC_OP_NF", "Operação"}, {"VENDEDOR", "Cód. Vendedor"}, {"DOCUMENTO", "Documento"}, {"SERIE", "Série"}};
const std::vector<Coluna> colunasFornecedores{{"FNOME", "Fornecedor"}, {"FICODIGOFORNECEDOR", "Código "}};
const std::vector<Coluna> colunasSimilares{
    {"PRPRCODIGOFABRICANTE", "Código Fabricante"}, {"FNOME", "Linha"}, {"PCO_VENDA", "Preço Venda"},
    {"PCO_CUSTO", "Preço Custo"}, {"ESTOQUE", "Estoque"}};
// The order matters: ESTOQUE is hidden by its position, index 3 counted from zero, so a column
// inserted before it would hide the wrong one.
const std::vector<Coluna> colunasOPReservada{
    {"OPCODIGO", "OP"}, {"VECODIGO", "Num. Pedido"}, {"OPITQUANTIDADE", "Qtde."}, {"ESTOQUE", ""},
    {"OPDATAENTREGA", "Entrega"}, {"OPDATAINICIAL", "Emissão"}, {"NOME", "Cliente"}, {"QTDEEQUIV", "Qtde. Equiv"}};

void MontaColunas(ui::DBGrid& grade, const std::vector<Coluna>& colunas)
{
    for (const Coluna& c : colunas)
        grade.AddColumn(c.campo, QString::fromUtf8(c.titulo));
}

void Formata(db::DataSet& ds, std::initializer_list<const char*> campos, const char* formato)
{
    // A name that the dataset lacks is skipped without an error. The field objects must exist
    // already, which is why the searches call this after Abre.
    for (const char* c : campos)
        if (db::Field* f = ds.FindField(c))
            f->DisplayFormat = formato;
}

// The kinds of operation whose other party is a partner (entries, returns to suppliers ...).
bool OperacaoDeFornecedor(const QString& tipo) { return tipo == "0" || tipo == "5" || tipo == "A" || tipo == "D"; }

bool ItemVisivel(const char* nome)
{
    return ItemPrincipalVisivel(QString::fromLatin1(nome));
}

// The order kind as the sales order shows it.
QString TextoTipoPedido(const QString& codigo)
{
    // Without a registered translator the raw code is shown.
    return ServicosPesquisa().quVendaAUX2GetText ? ServicosPesquisa().quVendaAUX2GetText(codigo) : codigo;
}

// The first bound of the recent views: the day n months before today.
QDate Desde(int meses) { return QDate::currentDate().addMonths(-meses); }

// Opens a view on its statement with its values bound.
void Abre(db::Query& q, const QString& sql, const QVariantList& valores)
{
    q.Close();
    q.SetSQLText(sql);
    // Values bind by position to P0, P1 and so on: a product code and a date become :P0 and :P1. A
    // search that appends an optional condition must therefore append its value in the same step,
    // and an empty list suits a statement without parameters.
    for (int i = 0; i < valores.size(); ++i)
        q.ParamByName("P" + QString::number(i)).SetValue(valores[i]);
    q.Open();
}

} // namespace

QList<db::DataSet*> TfmPesquisaProdutos::DataSetsVisoes()
{
    // Dereferences visoes_ unchecked, so LigarVisoesOutros must have run. Each entry is a
    // db::Query, which the casts in Visao and LigarVisoesOutros rely on.
    pesqprod::VisoesOutros& v = *visoes_;
    return {&v.quOutros, &v.quOutMov, &v.quOutFornecedores, &v.quSimilares, &v.quPesqOP};
}

// Finds a view by its exact query name. An unknown name throws instead of returning null, so
// callers use the reference without a check.
db::Query& TfmPesquisaProdutos::Visao(const QString& nome)
{
    for (db::DataSet* ds : DataSetsVisoes())
        if (ds->Name == nome)
            return *static_cast<db::Query*>(ds);
    throw std::runtime_error(("no view " + nome).toStdString());
}

// Meant to run once per window: a second call would append every grid column again and connect the
// signals twice.
void TfmPesquisaProdutos::LigarVisoesOutros()
{
    visoes_.reset(new pesqprod::VisoesOutros);
    pesqprod::VisoesOutros& v = *visoes_;
    for (db::DataSet* ds : DataSetsVisoes())
        pesqprod::LigarTraceAbertura(*static_cast<db::Query*>(ds));
    v.quOutMov.AddField("ClienteOuFornecedor", db::FieldType::ftString, 50, db::FieldKind::fkCalculated);
    // The movement statement joins customers and suppliers on the same code, COD_CLI, so a row can
    // carry both names. The operation type decides which one is shown: "5" takes FNOME, and a type
    // outside the partner list, or none, takes NOME.
    v.quOutMov.OnCalcFields = [](db::DataSet& ds) {
        ds.FieldByName("ClienteOuFornecedor")
            .SetAsString(OperacaoDeFornecedor(ds.FieldByName("TIPO_OP").AsString().trimmed())
                             ? ds.FieldByName("FNOME").AsString()
                             : ds.FieldByName("NOME").AsString());
    };
    MontaColunas(*ui_->dbgdOutCompra, colunasCompra);
    MontaColunas(*ui_->dbgdOutPedidos, colunasPedidos);
    MontaColunas(*ui_->dbgdOutMov, colunasMovimento);
    MontaColunas(*ui_->DBGrid1, colunasFornecedores);
    MontaColunas(*ui_->dbgdSimilar, colunasSimilares);
    MontaColunas(*ui_->dbgdProdOPReservada, colunasOPReservada);
    ui_->dbgdProdOPReservada->Columns(3).Visible = false;   // ESTOQUE
    for (ui::DBGrid* g : {ui_->dbgdOutCompra, ui_->dbgdOutPedidos, ui_->dbgdOutMov, ui_->DBGrid1, ui_->dbgdSimilar,
                          ui_->dbgdProdOPReservada}) {
        g->ReadOnly = true;
        // The event delivers the column object while the shared handler wants an index, so the
        // column is looked up by address. The grid pointer is captured by value, because the loop
        // variable is gone when the event fires.
        g->OnTitleClick = [g](ui::GridColumn& c) {
            for (int i = 0; i < g->ColumnCount(); ++i)
                if (&g->Columns(i) == &c)
                    dbgdGeralTitleClick(*g, i);
        };
    }

    // purchase orders of the kind "E" (to order) in silver
    ui_->dbgdOutCompra->OnCellColor = [this](int, ui::GridColumn&, ui::CellStyle& e) {
        if (Visao("quOutros").FieldByName("BAIXADO").AsString().trimmed() == "E")
            e.Background = QColor(192, 192, 192);
    };
    ui_->dbgdOutMov->OnCellColor = [this](int, ui::GridColumn&, ui::CellStyle& e) {
        db::Query& q = Visao("quOutMov");
        // The order of the tests sets the priority: a movement with BAIXA "C" is gray whoever the
        // other party is. Of the rest, partner operations are light blue and all others pink.
        if (q.FieldByName("BAIXA").AsString().trimmed() == "C")
            e.Background = Qt::gray;
        else if (OperacaoDeFornecedor(q.FieldByName("TIPO_OP").AsString().trimmed()))
            e.Background = QColor(202, 228, 255);
        else
            e.Background = QColor(255, 198, 198);
    };
    ui_->DBGrid1->SetDataSet(&v.quOutFornecedores);
    // Keeps the two supplier labels in step with the row selected in the grid.
    v.quOutFornecedores.AfterScroll = [this](db::DataSet& ds) {
        ui_->laPreferencialNome->setText(ds.FieldByName("FNOME").AsString());
        ui_->laCodigoPreferencialValor->setText(ds.FieldByName("FICODIGOFORNECEDOR").AsString());
    };

    ui::Connect(ui_->pcOutros, &QTabWidget::currentChanged, this, [this](int) { pcOutrosChange(); });
    // Switching the choice toggles both buttons, one off and one on. Acting only on the one that
    // became checked runs the simulator once per change, and only when the result has a row to
    // take the price from.
    for (QRadioButton* r : {ui_->rgSimula0, ui_->rgSimula1})
        ui::Connect(r, &QRadioButton::toggled, this, [this](bool marcado) {
            if (marcado && quConsulta().Active() && !quConsulta().IsEmpty())
                PesquisaOutrosSimulador(quConsulta().FieldByName("PCO_VENDA").AsFloat(), CustoBaseSimulador());
        });
    ui::OnClick(ui_->sbInserirMargem, this, [this] {
        InserirMargem(ui_->edDescontoPerc->AsFloat(), ui_->edValorVenda->AsFloat(), CustoBaseSimulador());
    });
    ui::Connect(static_cast<QAbstractItemView*>(ui_->dbgdSimula), &QAbstractItemView::doubleClicked, this,
                [this](const QModelIndex&) { ExcluirMargem(); });
    ui::Connect(static_cast<QAbstractItemView*>(ui_->dbgdOutCompra), &QAbstractItemView::doubleClicked, this,
                [this](const QModelIndex&) { dbgdOutCompraDblClick(); });
    ui::Connect(static_cast<QAbstractItemView*>(ui_->dbgdOutPedidos), &QAbstractItemView::doubleClicked, this,
                [this](const QModelIndex&) { dbgdOutPedidosDblClick(); });
}

double TfmPesquisaProdutos::CustoBaseSimulador()
{
    if (!quConsulta().Active() || quConsulta().IsEmpty())
        return 0;
    // The second radio button selects PRCMV as the cost, otherwise PCO_CUSTO is used. FindField
    // lets a result without that column yield 0, the same answer as for an empty result.
    const db::Field* f = quConsulta().FindField(ui_->rgSimula1->isChecked() ? "PRCMV" : "PCO_CUSTO");
    return f ? f->AsFloat() : 0;
}

// The purchase-order group's caption: the code at the supplier, from the row or from the relation.
void TfmPesquisaProdutos::LegendaOrdensCompra(const QString& codigo)
{
    QString noFornecedor;
    if (quConsulta().Active() && !quConsulta().IsEmpty())
        if (db::Field* f = quConsulta().FindField("PRCODIGOFORNECEDOR"))
            noFornecedor = f->AsString().trimmed();
    // The relation table is read only when the result row gives no code, whether the column is
    // absent, blank or there is no row. If this also finds nothing, the plain caption stays.
    if (noFornecedor.isEmpty())
        noFornecedor = dmGlobal->CarregaDado("FICODIGOFORNECEDOR", "AUGM2101", "where PRODUTO = " + StrToSQL(codigo))
                           .trimmed();
    ui_->gbOutCompra->setTitle(noFornecedor.isEmpty() ? "Ordens de Compra" : "Código No Fornecedor: " + noFornecedor);
}

// Loads only the tab now in front, so the others cost no query until they are opened. Most
// searches take the code from the edit box, but similar products use the current result row and
// are skipped when there is none. The reservation search gets the code as both ends of its range.
void TfmPesquisaProdutos::pcOutrosChange()
{
    const QString codigo = ui_->edCodigoOutros->Text();
    QWidget* aba = ui_->pcOutros->currentWidget();
    if (aba == ui_->tsOutCompra)
        PesquisaOutrosCompras(codigo);
    else if (aba == ui_->tsOutPedidos)
        PesquisaOutrosVenda(codigo);
    else if (aba == ui_->tsOutMov)
        PesquisaOutrosMovimento(codigo);
    else if (aba == ui_->tsOutFornecedores)
        PesquisaOutrosFornecedores(codigo, Visao("quOutFornecedores"));
    else if (aba == ui_->tsOPReservada)
        PesquisaReservaOrdemProducao(codigo, codigo);
    else if (aba == ui_->tsSimilar && quConsulta().Active() && !quConsulta().IsEmpty())
        PesquisaSimilares(quConsulta().FieldByName("CODIGOPROD").AsString());
}

void TfmPesquisaProdutos::PesquisaOutrosCompras(const QString& codigo)
{
    TraceScope t("[TfmPesquisaProdutos.PesquisaOutrosCompras]");
    db::Query& q = Visao("quOutros");
    // Both grids are detached before the statement changes, because quOutros also serves the sales
    // orders and neither grid's columns fit the other's statement. Only the purchase grid is
    // attached again at the end.
    ui_->dbgdOutCompra->SetDataSet(nullptr);
    ui_->dbgdOutPedidos->SetDataSet(nullptr);
    q.DisableControls();
    // Re-enables the controls when the method is left, also when opening the query throws; without
    // it a failed search would leave the query's controls disabled.
    struct Reativa {
        db::Query& q;
        ~Reativa() { q.EnableControls(); }
    } reativa{q};
    // An item counts as open while less has arrived than was ordered. The coalesce treats a
    // missing received quantity as zero: 10 ordered with nothing recorded is listed, 10 ordered
    // and 10 received is not.
    QString sql = "select it.QUANTIDADE, oc.DATA_ENTREGA, it.NUMERO_PEDIDO, oc.DATA_EMISSAO, it.VALOR_UNITARIO, "
                  "it.VALOR_TOTAL, it.QUANTIDADE_RECEBIDA, it.DATA_RECEBIMENTO, it.OBSERVACAO, it.ENTREGA, oc.BAIXADO "
                  "from ACOC80IT it join ACOC8001 oc on oc.NUMERO_PEDIDO = it.NUMERO_PEDIDO "
                  "where it.CODIGO = :P0 and it.QUANTIDADE > coalesce(it.QUANTIDADE_RECEBIDA, 0)";
    QVariantList valores{codigo};
    // Unless complete movements are asked for, only orders issued in the last six months are read.
    // The bound starts at midnight, so the whole first day is included.
    if (!ui_->ckMovimentacoesCompletas->isChecked()) {
        sql += " and oc.DATA_EMISSAO >= :P1";
        valores << QDateTime(Desde(6), QTime(0, 0));
    }
    Abre(q, sql, valores);
    dmGlobal->SetaMascaraField(q);
    // Applied after SetaMascaraField, so that these formats are the last ones set on the four
    // fields.
    Formata(q, {"VALOR_UNITARIO", "VALOR_TOTAL"}, "###,###,###,###,##0.00");
    Formata(q, {"QUANTIDADE", "QUANTIDADE_RECEBIDA"}, "###,###,###,###,##0.00##");
    ui_->dbgdOutCompra->SetDataSet(&q);
}

void TfmPesquisaProdutos::PesquisaOutrosVenda(const QString& codigo)
{
    TraceScope t("[TfmPesquisaProdutos.PesquisaOutrosVenda]");
    db::Query& q = Visao("quOutros");
    // The purchase grid is released too, since the query is about to lose the columns it shows.
    ui_->dbgdOutCompra->SetDataSet(nullptr);
    ui_->dbgdOutPedidos->SetDataSet(nullptr);
    // Pending means that the invoice is not marked as printed: IMPRESSO_NF is null or 'N'. The
    // customer is joined with a left join, so an order whose customer is not found still appears.
    QString sql = "select ped.AUX2, it.NUMERO_PEDIDO, it.QUANTIDADE, it.VALOR, it.DESCONTO, it.TOTAL_UNIT, it.OBS, "
                  "ped.DATA_EMISSAO, cli.NOME "
                  "from AVEC85IT it join AVEC8501 ped on ped.NUMERO_PEDIDO = it.NUMERO_PEDIDO "
                  "left join AUGC0301 cli on cli.CODIGO_CLIENTE = ped.CODIGO_CLIENTE "
                  "where it.CODIGO = :P0 and (ped.IMPRESSO_NF is null or ped.IMPRESSO_NF = 'N')";
    QVariantList valores{codigo};
    if (!ui_->ckMovimentacoesCompletas->isChecked()) {
        // Sales orders look back twelve months, against six for purchases and movements. The sort
        // clause is added only at Abre, since a condition cannot follow it.
        sql += " and ped.DATA_EMISSAO >= :P1";
        valores << QDateTime(Desde(12), QTime(0, 0));
    }
    Abre(q, sql + " order by ped.DATA_EMISSAO desc", valores);
    Formata(q, {"VALOR", "TOTAL_UNIT"}, "###,###,###,###,##0.00");
    Formata(q, {"QUANTIDADE"}, "###,###,###,###,##0.00##");
    // Set after each opening, because the purchase search puts a statement without AUX2 on the
    // same query. Only the displayed text changes; the field keeps its code.
    q.FieldByName("AUX2").OnGetText = [](db::Field& campo, QString& texto, bool) {
        texto = TextoTipoPedido(campo.AsString());
    };
    ui_->dbgdOutPedidos->SetDataSet(&q);
}

void TfmPesquisaProdutos::PesquisaOutrosMovimento(const QString& codigo)
{
    TraceScope t("[TfmPesquisaProdutos.PesquisaOutrosMovimento]");
    db::Query& q = Visao("quOutMov");
    // The left joins keep movements whose party or operation is not registered. The test on SERIE
    // drops series 'AC' and also rows where SERIE is null, as a comparison with null is not true
    // in SQL.
    QString sql = "select it.DATA, it.QUNATIDADEPRODUTO, it.VALOR_UNITARIOPRODUTO, it.DESCONTOPRODUTO, "
                  "it.VALOR_TOTAL_UNIT, it.VENDEDOR, it.DOCUMENTO, it.SERIE, it.BAIXA, cli.NOME, forn.FNOME, "
                  "op.DESC_OP_NF, op.TIPO_OP "
                  "from ACEM14IT it left join AUGC0301 cli on cli.CODIGO_CLIENTE = it.COD_CLI "
                  "left join AUGC0501 forn on forn.FCOD = it.COD_CLI "
                  "left join AFVC0901 op on op.COD_OP = it.COD_OP "
                  "where it.CODIGOPRODUTO = :P0 and it.SERIE <> 'AC'";
    QVariantList valores{codigo};
    if (!ui_->ckMovimentacoesCompletas->isChecked()) {
        sql += " and it.DATA >= :P1";
        valores << QDateTime(Desde(6), QTime(0, 0));
    }
    // With this parameter on, users who are sellers do not see operations of type '5'. The
    // coalesce keeps movements without an operation, which a plain comparison with null would
    // remove.
    if (pesqprod::Param("PRPESQENTRADAOCULTAR") == "S" && dmGlobal->UsuarioVendedor())
        sql += " and coalesce(op.TIPO_OP, '') <> '5'";
    Abre(q, sql + " order by it.DATA desc", valores);
}

void TfmPesquisaProdutos::PesquisaOutrosFornecedores(const QString& codigo, db::Query& q)
{
    TraceScope t("[TfmPesquisaProdutos.PesquisaOutrosFornecedores]");
    // Closed before the code is tested, so a blank code leaves the view empty instead of showing
    // the suppliers of the previous product. The query is a parameter, so the caller chooses which
    // one is filled.
    q.Close();
    if (codigo.trimmed().isEmpty())
        return;
    Abre(q, "select forn.FNOME, rel.FICODIGOFORNECEDOR from AUGM2101 rel "
            "join AUGC0501 forn on forn.FCOD = rel.FORNECEDOR where rel.PRODUTO = :P0", {codigo});
}

void TfmPesquisaProdutos::PesquisaSimilares(const QString& codigo)
{
    TraceScope t("[TfmPesquisaProdutos.PesquisaSimilares]");
    Abre(Visao("quSimilares"),
         "select pp.PRPRCODIGOFABRICANTE, forn.FNOME, prod.PCO_VENDA, prod.PCO_CUSTO, prod.ESTOQUE "
         "from ACEC11PRPR pp join ACEC1101 prod on prod.CODIGO = pp.PRCODIGO "
         "left join AUGC0501 forn on forn.FCOD = pp.FOCODIGO where pp.PRCODIGO = :P0",
         {codigo});
}

void TfmPesquisaProdutos::PesquisaReservaOrdemProducao(const QString& de, const QString& ate)
{
    TraceScope t("[TfmPesquisaProdutos.PesquisaReservaOrdemProducao]");
    ui::BusyCursor ampulheta;
    try {
        // QTDEEQUIV is the quantity of the component tied up by the order item: 5 units that each
        // take 3 of it give 15. The join to AGPC10OPCM matches product, order, item sequence,
        // component and component sequence, so a component counts only if it is also in the
        // order's own list. A null CMGENERICO is read as 'N'.
        QString sql =
            "select it.OPCODIGO, op.VECODIGO, it.OPITQUANTIDADE, prod.ESTOQUE, op.OPDATAENTREGA, op.OPDATAINICIAL, "
            "cli.NOME, it.OPITQUANTIDADE * cm.CMQUANTIDADE as QTDEEQUIV, prod.UNIDADE_MEDIDA, prod.DESCRICAO, "
            "comp.UNIDADE_MEDIDA as UNIDADECOMPOSTO, comp.DESCRICAO as COMPOSTO, comp.ESTOQUE as ESTCOMPOSTO "
            "from AGPC10OPIT it join AGPC10OP op on op.OPCODIGO = it.OPCODIGO "
            "left join AUGC0301 cli on cli.CODIGO_CLIENTE = op.CLCODIGO "
            "join AGPC03CM cm on cm.PRCODIGO = it.PRCODIGO "
            "join AGPC10OPCM ocm on ocm.PRCODIGO = cm.PRCODIGO and ocm.OPCODIGO = it.OPCODIGO "
            "and ocm.OPITSEQUENCIA = it.OPITSEQUENCIA and ocm.CMCODIGO = cm.CMCODIGO "
            "and ocm.CMSEQUENCIA = cm.CMSEQUENCIA "
            "join ACEC1101 prod on prod.CODIGO = it.PRCODIGO "
            "join ACEC1101 comp on comp.CODIGO = cm.CMCODIGO "
            "where coalesce(cm.CMGENERICO, 'N') = 'N' and it.OPITRESERVA = 'S'";
        QVariantList valores;
        // Two blank bounds mean no product filter, and every reserved item is listed. Otherwise
        // the range matches the component or the manufactured product, so a code is found in
        // either role, and only items with OPITREFERENTE null remain.
        if (!de.trimmed().isEmpty() || !ate.trimmed().isEmpty()) {
            sql += " and (cm.CMCODIGO between :P0 and :P1 or it.PRCODIGO between :P0 and :P1)"
                   " and it.OPITREFERENTE is null";
            valores << de << ate;
        }
        Abre(Visao("quPesqOP"), sql + " order by op.OPDATAINICIAL, it.OPCODIGO, prod.DESCRICAO", valores);
        // Pads the order number to five digits: 42 shows as 00042.
        if (db::Field* f = Visao("quPesqOP").FindField("OPCODIGO"))
            f->DisplayFormat = "00000";
    } catch (const std::exception& e) {
        // The failure is only traced and goes no further, so changing to this tab does not raise
        // an error.
        t(QString("erro ignorado: ") + e.what());
    }
}

void TfmPesquisaProdutos::InserirMargem(double desconto, double preco, double /*base*/)
{
    TraceScope t("[TfmPesquisaProdutos.InserirMargem]");
    // Master users skip the limit and its query. Others may not go above the largest INDICE
    // stored; with an empty table that limit is 0, so any positive discount is refused.
    if (!UsuarioMestre() &&
        desconto > dmGlobal->CarregaNumeroInteiro("coalesce(max(INDICE), 0)", "MARGENS", {})) {
        dmGlobal->MostraAviso("Apenas o usuário mestre possui permissão para inserir margem de lucro maior que a máxima.");
        return;
    }
    double quantidade = 0;
    // A cancelled prompt does not stop the insertion: the margin is saved with a minimum quantity
    // of 0, as it is when the parameter is off.
    if (pesqprod::Param("PVDESCONTOQTDE") == "S" &&
        !SelecionaValorNumerico("Desconto Por Quantidade", "Informe a quantidade mínima para o desconto", quantidade))
        quantidade = 0;
    // One above the largest key, so the first row of an empty table gets 1.
    const int chave = dmGlobal->CarregaNumeroInteiro("coalesce(max(MAGEM), 0)", "MARGENS", {}) + 1;
    // UNITARIO stores the price after the discount: 10 percent off 200.00 gives 180.00. TOTAL
    // holds the minimum quantity asked for above. If the insert reports failure, the method ends
    // without the success message.
    if (!dmGlobal->ExecutaNaQuery("TfmPesquisaProdutos.InserirMargem",
                                  "insert into MARGENS (MAGEM, INDICE, UNITARIO, CDV, TOTAL) values (:MAGEM, :INDICE, :UNITARIO, 'D', :TOTAL)",
                                  dmGlobal->quExec, {chave, desconto, (1 - desconto / 100) * preco, quantidade}))
        return;
    if (quConsulta().Active() && !quConsulta().IsEmpty())
        PesquisaOutrosSimulador(quConsulta().FieldByName("PCO_VENDA").AsFloat(),
                                quConsulta().FieldByName("PCO_CUSTO").AsFloat());
    dmGlobal->MostraAviso("Operação efetuada com sucesso!");
}

void TfmPesquisaProdutos::ExcluirMargem()
{
    db::MemTable& s = Simulador();
    // For other users, or with no simulator row, the double click does nothing and says nothing.
    if (!UsuarioMestre() || !s.Active() || s.IsEmpty())
        return;
    // Only the answer "Sim" deletes; any other result leaves the table untouched.
    if (MostraPergunta("Tem certeza de que deseja excluir registro?", {"Sim", "Não"}) != "Sim")
        return;
    // The simulator's Margem column carries the MAGEM key of the row in MARGENS.
    dmGlobal->DeletaRegistros("MARGENS", "where MAGEM = " + QString::number(s.FieldByName("Margem").AsInteger()));
    if (quConsulta().Active() && !quConsulta().IsEmpty())
        PesquisaOutrosSimulador(quConsulta().FieldByName("PCO_VENDA").AsFloat(),
                                quConsulta().FieldByName("PCO_CUSTO").AsFloat());
}

void TfmPesquisaProdutos::dbgdOutCompraDblClick()
{
    db::Query& q = Visao("quOutros");
    // Does nothing unless the matching item of the main menu is visible, so the grid gives no way
    // around a hidden menu item.
    if (!q.Active() || q.IsEmpty() || !ItemVisivel("miPrincFornecOrdemCompra"))
        return;
    // Copied before the other window opens, so the steps below do not depend on this query's
    // current row.
    const QString pedido = q.FieldByName("NUMERO_PEDIDO").AsString();
    ExecutarItemPrincipal("miPrincFornecOrdemCompra");
    // Pending edits in the purchase datasets are cancelled before the chosen order is loaded. A
    // name that is not found is passed over.
    for (const char* nome : {"quCompra", "quCompraItem"})
        if (db::DataSet* ds = dmGlobal->DataSetPorNome(nome))
            dmGlobal->CancelarAlteracoes(*ds);
    if (ServicosPesquisa().CarregarCompras)
        ServicosPesquisa().CarregarCompras(pedido);
    Close();
}

void TfmPesquisaProdutos::dbgdOutPedidosDblClick()
{
    db::Query& q = Visao("quOutros");
    if (!q.Active() || q.IsEmpty() || !ItemVisivel("miPrincFaturamentoPedido"))
        return;
    const QString pedido = q.FieldByName("NUMERO_PEDIDO").AsString();
    ExecutarItemPrincipal("miPrincFaturamentoPedido");
    // Either pointer may be null and is then skipped. The edits are cancelled after the menu item
    // has run and before the order is loaded.
    for (db::DataSet* ds : {PedidoVendaCabecalho(), PedidoVendaItens()})
        if (ds)
            dmGlobal->CancelarAlteracoes(*ds);
    // With no loader registered, the sales window still opens, but the order is not loaded into
    // it.
    if (ServicosPesquisa().CarregaPedidoVenda)
        ServicosPesquisa().CarregaPedidoVenda(pedido);
    Close();
}
