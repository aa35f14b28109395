/*
 * Searches purchase orders by their header or by their items and shows the result in one of two
 * grids. The chosen field picks the path: a CampoCompra without a column searches the items
 * through the shared dmGlobal->quAux, the others search the orders through the window's
 * quConsulta. MontaPesquisaCompras writes the statement and binds it but leaves it closed, and
 * BitBtn1Click opens it. Captions act as keys throughout, since the same tables fill the combos
 * and are matched against their texts. The window runs modally to return an order number, or
 * modeless with bOnLine set, when moving to a row loads that order into the other data modules.
 */
#include "auxwindows/uPesqComp.h"
#include "ui_uPesqComp.h"
#include "auxiliary/uDataOut.h"
#include "core/uDataMod.h"
#include "core/uExcecao.h"
#include "core/uJanelasModulo.h"
#include "core/uSessao.h"
#include "partners/dmParceiros.h"
#include "platform/ui/Busy.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Edits.h"
#include "platform/ui/Events.h"
#include "platform/ui/Guard.h"
#include "platform/ui/MessageHook.h"
#include "products/dmCompras.h"
#include "products/dmCustos.h"
#include "products/uPesquisaProdutos.h"
#include "reports/uRelatorio.h"
#include "sales/dmVendas.h"
#include "sales/uVendas.h"
#include "search/uGradeLayout.h"
#include "shared/uTesteAutomatizado.h"
#include <QComboBox>
#include <QMenu>

TfmPesquisaCompras* fmPesquisaCompras = nullptr;

namespace {

// "Pelo Campo ": caption → the column compared; nullptr for the fields searched over the items.
struct CampoCompra {
    // Matched exactly against the combo's text, trailing blank included.
    const char* titulo;
    const char* coluna;
    // True shows the two date edits in place of the text field and compares with a from and a to
    // date.
    bool data;
};
// The first entry is the fallback of Campo. The captions without a column are also written out in
// MontaPesquisaCompras, so rename them in both places. Text columns are wrapped in upper() because
// the typed text is bound in upper case.
const CampoCompra kCamposCompra[] = {
    {"Número", "Cab.NUMERO_PEDIDO", false},
    {"Fornecedor ", "upper(Forn.FNOME collate PT_PT)", false},
    {"Código do Transportador ", "upper(Cab.TRANSPORTADOR)", false},
    {"Código do Representante ", "upper(Cab.CODIGO_REPRESENTANTE)", false},
    {"Data da Emissão", "Cab.DATA_EMISSAO", true},
    {"Data de Entrega", "Cab.DATA_ENTREGA", true},
    {"Produto", nullptr, false},
    {"Cliente do Produto", nullptr, false},
    {"Obervação", "upper(Cab.OBSERVACAO collate PT_PT)", false},
    {"Sequência Cotação", "Cab.OCCOTACAOCODIGO", false},
    {"Código Produto", nullptr, false},
    {"Previsão Entrega Item", nullptr, true},
};
const std::pair<const char*, const char*> kOrdensCompra[] = {
    {"Número", "Cab.NUMERO_PEDIDO desc"},
    {"Fornecedor ", "Forn.FNOME"},
    {"Código do Transportador ", "Cab.TRANSPORTADOR"},
    {"Código do Representante ", "Cab.CODIGO_REPRESENTANTE"},
    {"Data da Emissão", "Cab.DATA_EMISSAO"},
    {"Data de Entrega", "Cab.DATA_ENTREGA"},
};
const std::pair<const char*, const char*> kOndeCompra[] = {
    {"Começando com", "%2%1"}, {"Contendo", "%%1%"}, {"Terminando com", "%%1"}};
// The code is compared with Cab.BAIXADO; nullptr adds no condition. TipoTexto translates the same
// codes back for the grid, so a new kind belongs in both.
const std::pair<const char*, const char*> kTiposCompra[] = {
    {"Ordem de Compra", "O"}, {"Cotação de Preços", "C"}, {"Encomenda", "E"}, {"Todos", nullptr}};

// "Situação": its condition is CondicaoSituacao's.
struct SituacaoCompra {
    const char* titulo;
};
// Except for "Todas", each title is tested literally in CondicaoSituacao. "Todas" matches none of
// the tests there and so yields an empty condition, which means no filter.
const SituacaoCompra kSituacoesCompra[] = {
    {"Cancelado"}, {"Cancelado Parcialmente"}, {"Em Aberto"}, {"Entregue"}, {"Entregue/Parcialmente"},
    {"Não Entregue"}, {"Parcialmente Entregue"}, {"Todas"},
};

// The situation's condition over the items of the order whose number is `pedido` (a column of the outer query).
QString CondicaoSituacao(const QString& situacao, const QString& pedido, bool item)
{
    // `pedido` goes into the text as it is, so it must be a column name and not something typed.
    // The outer query must not use the alias S, or the correlation would break.
    const QString de = " from ACOC80IT S where S.NUMERO_PEDIDO = " + pedido;
    // Needed beside "not exists", which alone would also be true for an order without items.
    const QString tem = "exists (select 1" + de + ")";
    if (situacao == "Cancelado")
        return tem + " and not exists (select 1" + de + " and coalesce(S.OCITBAIXA, '') <> 'S')";
    if (situacao == "Cancelado Parcialmente")
        return "exists (select 1" + de + " and S.OCITBAIXA = 'S') and exists (select 1" + de +
               " and coalesce(S.OCITBAIXA, '') <> 'S')";
    // One short item is enough: an order with 10 of 10 and 4 of 10 received still counts as open.
    if (situacao == "Em Aberto")
        return "exists (select 1" + de +
               " and (coalesce(S.QUANTIDADE_RECEBIDA, 0) = 0 or coalesce(S.QUANTIDADE_RECEBIDA, 0) < S.QUANTIDADE))";
    if (situacao == "Entregue") {
        const QString todas =
            tem + " and not exists (select 1" + de + " and coalesce(S.QUANTIDADE_RECEBIDA, 0) < S.QUANTIDADE)";
        // An item search judges the listed row itself, not the whole order. With items at 10 of 10
        // and 4 of 10, the first is listed as delivered, while an order search leaves that order
        // out.
        return item ? tem + " and coalesce(It.QUANTIDADE_RECEBIDA, 0) >= It.QUANTIDADE" : todas;
    }
    // For an order without items the sum is null, the comparison is not true and the order is left
    // out.
    if (situacao == "Entregue/Parcialmente")
        return "(select sum(coalesce(S.QUANTIDADE_RECEBIDA, 0))" + de + ") > 0";
    // An order without items also qualifies, since nothing of it was received.
    if (situacao == "Não Entregue")
        return "not exists (select 1" + de + " and S.QUANTIDADE_RECEBIDA > 0)";
    // The two conditions may be met by different items: 10 of 10 on one and 0 of 10 on another
    // make the order partially delivered.
    if (situacao == "Parcialmente Entregue")
        return "exists (select 1" + de + " and S.QUANTIDADE_RECEBIDA > 0) and exists (select 1" + de +
               " and coalesce(S.QUANTIDADE_RECEBIDA, 0) < S.QUANTIDADE)";
    return {};
}

// CANCELADO is the number of items not cancelled: 3 items with 3 cancelled give 0, which
// CorDaOrdem paints as cancelled. An order without items counts as 1, so it is not taken for a
// cancelled one. The text ends inside the where clause so that callers can append " and ..."
// directly.
constexpr const char* kSQLOrdens =
    "select Cab.NUMERO_PEDIDO, Cab.CODIGO_FORNECEDOR, Cab.DATA_EMISSAO, Cab.FRETE_CF, Cab.VALOR_FRETE,\n"
    "  Cab.TRANSPORTADOR, Cab.CONDICAO_PAGAMENTO, Cab.LOCAL_PEDIDO, Cab.CODIGO_REPRESENTANTE, Cab.OBSERVACAO,\n"
    "  Cab.DATA_ENTREGA, Cab.TOTAL_IPI, Cab.TOTAL_ICMS, Cab.TOTAL_DESCONTO, Cab.DATA_RECEBIMENTO,\n"
    "  Cab.NO_DOCUMENTO_RECEBIDO, Cab.BAIXADO, Cab.TOTAL_DOCUMENTO, Forn.FNOME, Forn.FCOD, Cli.NOME,\n"
    "  Cab.OCCOTACAOCODIGO, Cab.ASCODIGO, Sit.ASCOR, Sit.ASDESCRICAO,\n"
    "  (select case when count(*) = 0 then 1 else count(*) end from ACOC80IT C where C.NUMERO_PEDIDO = Cab.NUMERO_PEDIDO)\n"
    "  - (select count(*) from ACOC80IT C where C.NUMERO_PEDIDO = Cab.NUMERO_PEDIDO and C.OCITBAIXA = 'S') as CANCELADO\n"
    "from ACOC8001 Cab\n"
    "left outer join AUGC0501 Forn on (Forn.FCOD = Cab.CODIGO_FORNECEDOR)\n"
    "left outer join AUGC0301 Cli on (Cli.CODIGO_CLIENTE = Cab.CLCODIGO)\n"
    "left outer join AATC01AS Sit on (Sit.ASCODIGO = Cab.ASCODIGO)\n"
    "where Cab.NUMERO_PEDIDO is not null";
// "where 1=1" lets each caller append its conditions with " and". OCITBAIXA has no grid column but
// must stay selected, because the item grid's colouring reads it.
constexpr const char* kSQLItens =
    "select It.NUMERO_PEDIDO, It.CODIGO, It.QUANTIDADE, It.VALOR_UNITARIO, It.VALOR_TOTAL, It.ENTREGA,\n"
    "  It.OBSERVACAO, It.DESCONTO, Pro.DESCRICAO, Cli.NOME, It.DATA_RECEBIMENTO, It.OCITBAIXA\n"
    "from ACOC80IT It\n"
    "left outer join AUGC0301 Cli on (Cli.CODIGO_CLIENTE = It.CLCODIGO)\n"
    "left outer join ACEC1101 Pro on (Pro.CODIGO = It.CODIGO)\n"
    "where 1=1";
// The third column counts the items still short. The two sums alone would let a surplus on one
// item hide a shortage on another.
constexpr const char* kSQLStatus =
    "select sum(QUANTIDADE), sum(QUANTIDADE_RECEBIDA), "
    "sum(case when QUANTIDADE > coalesce(QUANTIDADE_RECEBIDA, 0) then 1 else 0 end) "
    "from ACOC80IT where NUMERO_PEDIDO = :NUMERO";

const CampoCompra* Campo(const QString& titulo)
{
    for (const CampoCompra& c : kCamposCompra)
        if (titulo == QString::fromUtf8(c.titulo))
            return &c;
    // Never null: an unknown or empty caption falls back to the order number, so callers may
    // dereference the result at once.
    return &kCamposCompra[0];
}

// Where the caption is nullptr, AddColumn gets an empty text; kTitulosOrdens has a caption for
// each of those fields.
const std::pair<const char*, const char*> kColunasOrdens[] = {
    {"NUMERO_PEDIDO", "Número"}, {"FNOME", "Fornecedor"}, {"DATA_EMISSAO", nullptr}, {"DATA_ENTREGA", nullptr},
    {"TOTAL_DOCUMENTO", nullptr}, {"CONDICAO_PAGAMENTO", "Pagamento"}, {"DATA_RECEBIMENTO", "Recebimento"},
    {"FRETE_CF", nullptr}, {"VALOR_FRETE", nullptr}, {"OBSERVACAO", nullptr}, {"NOME", nullptr},
    {"BAIXADO", nullptr}, {"OCCOTACAOCODIGO", "Seq. Cotação"}};
const std::pair<const char*, const char*> kColunasItens[] = {
    {"NUMERO_PEDIDO", "Ordem"}, {"CODIGO", "Código"}, {"DESCRICAO", "Descrição"}, {"VALOR_UNITARIO", "Valor"},
    {"QUANTIDADE", "Qtde."}, {"DESCONTO", "%Desc."}, {"VALOR_TOTAL", "Total"}, {"ENTREGA", "Previsão Entrega"},
    {"DATA_RECEBIMENTO", "Data Recebido"}, {"NOME", "Cliente"}};
// the captions of the order list's columns
const std::pair<const char*, const char*> kTitulosOrdens[] = {
    {"NUMERO_PEDIDO", "Nº Pedido"}, {"DATA_EMISSAO", "Emissão"}, {"CONDICAO_PAGAMENTO", "Tabela Vcto."},
    {"LOCAL_PEDIDO", "Filial"}, {"DATA_ENTREGA", "Entrega"}, {"TOTAL_IPI", "Valor IPI"}, {"BAIXADO", "Tipo"},
    {"TOTAL_DOCUMENTO", "Valor Total"}, {"NOME", "Nome Cliente Encomenda"},
    // no caption of their own: what they hold
    {"FRETE_CF", "Frete"}, {"VALOR_FRETE", "Valor Frete"}, {"OBSERVACAO", "Observação"}};

// An empty result means that the field has no caption in the table. Letter case of the field name
// does not matter.
QString TituloOrdem(const QString& campo)
{
    for (const auto& [c, titulo] : kTitulosOrdens)
        if (campo.compare(QLatin1String(c), Qt::CaseInsensitive) == 0)
            return QString::fromUtf8(titulo);
    return {};
}

// Evaluated only for its effect: initialising the constant registers the window and the entry.
const bool registradaPesquisaCompras = [] {
    RegistrarJanelaModulo("TfmPesquisaCompras", fmPesquisaCompras);
    RegistrarJanelaTeste("TfmPesquisaCompras", fmPesquisaCompras);
    AcrescentarEntradaOut({"SelecionaCompraOnLine", {}, [](QVariantList&) -> QVariant {
                               SelecionaCompraOnLine();
                               return {};
                           }});
    return true;
}();

QString TipoTexto(const QString& codigo)
{
    if (codigo == "O")
        return "Ordem de Compra";
    if (codigo == "C")
        return "Cotação de Preços";
    if (codigo == "E")
        return "Encomenda";
    // An unknown code is shown as it is, so the grid does not hide it.
    return codigo;
}

} // namespace

bool PesquisaPorItem(const QString& campo) { return Campo(campo)->coluna == nullptr; }

// Leaves the query closed with its text and parameters set, so the caller can still show or log
// the statement before opening it. A condition is written only when its input is filled, and the
// binding at the end follows the finished text.
void MontaPesquisaCompras(db::Query& q, const FiltroCompras& f)
{
    q.Close();
    const CampoCompra& campo = *Campo(f.campo);
    // Upper case, to match the upper() around the searched columns.
    const QString texto = f.texto.trimmed().toUpper();
    QStringList sql;
    if (!campo.coluna) {
        sql << kSQLItens << dmGlobal->SQLFiltroFilial("ACOC80IT", "It");
        if (f.campo == "Previsão Entrega Item") {
            // Each limit stands on its own, so a period may be open at either end. Both days are
            // included.
            if (f.de.isValid())
                sql << " and It.ENTREGA >= :DE";
            if (f.ate.isValid())
                sql << " and It.ENTREGA <= :ATE";
        } else if (!texto.isEmpty()) {
            // Product and client are searched by part of the name; what remains here is the
            // product code, which must match exactly.
            if (f.campo == "Produto")
                sql << " and upper(Pro.DESCRICAO collate PT_PT) like :TEXTO";
            else if (f.campo == "Cliente do Produto")
                sql << " and upper(Cli.NOME) like :TEXTO";
            else
                sql << " and It.CODIGO = :TEXTO";
        }
        if (const QString s = CondicaoSituacao(f.situacao, "It.NUMERO_PEDIDO", true); !s.isEmpty())
            sql << " and " + s;
        sql << "order by It.CODIGO";
    } else {
        sql << kSQLOrdens << dmGlobal->SQLFiltroFilial("ACOC8001", "Cab");
        if (!f.filial.trimmed().isEmpty())
            sql << " and Cab.LOCAL_PEDIDO like :FILIAL";
        for (const auto& [titulo, codigo] : kTiposCompra)
            if (codigo && f.tipo == QString::fromUtf8(titulo))
                sql << QString(" and Cab.BAIXADO = '%1'").arg(codigo);
        if (const QString s = CondicaoSituacao(f.situacao, "Cab.NUMERO_PEDIDO", false); !s.isEmpty())
            sql << " and " + s;
        if (campo.data) {
            if (f.de.isValid())
                sql << QString(" and %1 >= :DE").arg(campo.coluna);
            if (f.ate.isValid())
                sql << QString(" and %1 <= :ATE").arg(campo.coluna);
        } else {
            // The cast lets "like" work on columns that are not text and bounds the length
            // compared.
            if (!texto.isEmpty())
                sql << QString(" and cast(%1 as varchar(200)) like :TEXTO").arg(campo.coluna);
            for (const auto& [titulo, ordem] : kOrdensCompra)
                if (f.ordem == QString::fromUtf8(titulo))
                    sql << QString("order by ") + ordem;
        }
    }
    q.SQL = sql;
    // Stands when `onde` matches none of the captions, so an unknown choice searches for the text
    // anywhere.
    QString padrao = "%%1%";
    for (const auto& [titulo, p] : kOndeCompra)
        if (f.onde == QString::fromUtf8(titulo))
            padrao = p;
    // Parameters are bound only if the text contains them, because each depends on a filled field.
    // These are substring tests: a new parameter whose name starts with DE, ATE, TEXTO or FILIAL
    // would also set them off. The product code is bound bare, other item texts as "%text%"
    // whatever `onde` says, and order fields by the pattern, where "Contendo" turns 45 into
    // "%45%".
    if (q.SQLText().contains(":TEXTO"))
        q.ParamByName("TEXTO").SetAsString(f.campo == "Código Produto" ? texto
                                           : campo.coluna                ? QString(padrao).arg(texto, QString())
                                                                         : "%" + texto + "%");
    // No wildcard is added, so the branch has to match whole unless the user types one.
    if (q.SQLText().contains(":FILIAL"))
        q.ParamByName("FILIAL").SetAsString(f.filial.trimmed().toUpper());
    if (q.SQLText().contains(":DE"))
        q.ParamByName("DE").SetAsDate(f.de);
    if (q.SQLText().contains(":ATE"))
        q.ParamByName("ATE").SetAsDate(f.ate);
}

// Runs a query of its own on each call, and the calculated field Entrega calls it for the rows of
// the list, so its cost grows with the rows shown. CorDaOrdem compares the returned words
// literally.
QString RetornaStatusEntrega(int pedido)
{
    db::Query q(&dmGlobal->Database1, &dmGlobal->IBTransaction1, "quStatusEntrega");
    q.SetSQLText(kSQLStatus);
    q.ParamByName("NUMERO").SetAsInteger(pedido);
    q.Open();
    const double qtde = q.Fields(0).AsFloat(), recebida = q.Fields(1).AsFloat();
    const int contador = q.Fields(2).AsInteger();
    q.Close();
    if (recebida == 0)
        return "Nao Entregue";
    // Two items of 10 with 15 and 5 received sum to 20 of 20, yet one is still short, so
    // `contador` is 1 and the order is only "Parcialmente".
    if (recebida >= qtde)
        return contador > 0 ? "Parcialmente" : "Entregue";
    return "Parcialmente";
}

// The blocks run from weakest to strongest and each may overwrite the one before: quotation or
// delivery state, then cancellation, then the colour of the order's situation.
void CorDaOrdem(db::DataSet& o, ui::CellStyle& estilo)
{
    const QString entrega = o.FieldByName("Entrega").AsString();
    // Compares the stored code, which AsString still gives although the grid shows the text from
    // TipoTexto. A quotation is grey whatever its delivery state.
    if (o.FieldByName("BAIXADO").AsString() == "C") {
        estilo.Background = QColor(234, 234, 234);
    } else if (entrega == "Parcialmente") {
        estilo.Background = QColor(255, 149, 149);
        estilo.Foreground = Qt::white;
    } else if (entrega == "Entregue") {
        estilo.Background = Qt::red;
        estilo.Foreground = Qt::white;
    }
    // Zero means that the order has items and all of them are cancelled.
    if (o.FieldByName("CANCELADO").AsInteger() == 0) {
        estilo.Background = Qt::black;
        estilo.Foreground = Qt::white;
    }
    const QString cor = o.FieldByName("ASCOR").AsString().trimmed();
    // With the company parameter on, a situation that has a colour wins even over the black of a
    // cancelled order.
    if (dmGlobal->ParamEmpresa("UGCOLORIRSITUACAO") == "S" && !cor.isEmpty()) {
        estilo.Background = TdmCustos::CorDoTexto(cor);
        estilo.Foreground = Qt::black;
    }
}

TfmPesquisaCompras::TfmPesquisaCompras(QWidget* parent)
    : ui::Form("fmPesquisaCompras", parent),
      quConsulta(&dmGlobal->Database1, &dmGlobal->IBTransaction1, "quConsulta"),
      ui_(std::make_unique<Ui::TfmPesquisaCompras>())
{
    ui_->setupUi(this);
    setObjectName("fmPesquisaCompras");
    WindowPosition = ui::Position::poScreenCenter;
    DefaultButton = ui_->BitBtn1;
    for (const CampoCompra& c : kCamposCompra)
        ui_->cbCampo->addItem(QString::fromUtf8(c.titulo));
    for (const auto& [t, o] : kOrdensCompra)
        ui_->cbOrdem->addItem(QString::fromUtf8(t));
    for (const auto& [t, o] : kOndeCompra)
        ui_->cbOnde->addItem(QString::fromUtf8(t));
    for (const auto& [t, c] : kTiposCompra)
        ui_->cbTipo->addItem(QString::fromUtf8(t));
    for (const SituacaoCompra& s : kSituacoesCompra)
        ui_->cbSituacao->addItem(QString::fromUtf8(s.titulo));
    // Must come after the combos are filled, since setCurrentText can select only entries that
    // already exist.
    SetFiltro({});
    // Gives the query a valid statement that returns no rows before the first search.
    quConsulta.SQL = QStringList{kSQLOrdens, " and 1 = 0"};
    // Entrega is not in the select list; OnCalcFields below fills it from the order number.
    quConsulta.AddField("Entrega", db::FieldType::ftString, 20, db::FieldKind::fkCalculated);
    quConsulta.OnCalcFields = [](db::DataSet& ds) {
        ds.FieldByName("Entrega").SetAsString(RetornaStatusEntrega(ds.FieldByName("NUMERO_PEDIDO").AsInteger()));
    };
    // Set on each opening, when the fields of the result are there to be looked up.
    quConsulta.AfterOpen = [](db::DataSet& ds) {
        for (const auto& [campo, titulo] : kTitulosOrdens)
            if (db::Field* f = ds.FindField(campo))
                f->DisplayLabel = QString::fromUtf8(titulo);
        if (db::Field* f = ds.FindField("BAIXADO"))
            f->OnGetText = [](db::Field& c, QString& texto, bool) { texto = TipoTexto(c.AsString()); };
    };
    // bOnLine is tested at each move and not here once, because SelecionaCompraOnLine sets it
    // after the constructor has run.
    quConsulta.AfterScroll = [this](db::DataSet&) {
        if (bOnLine)
            quConsultaAfterScroll();
    };
    ui_->dbgdOrdens->SetClosedCaptions(TituloOrdem);   // before the first search too
    {
        ui::ColumnsUpdate lote(*ui_->dbgdOrdens);
        for (const auto& [campo, titulo] : kColunasOrdens)
            ui_->dbgdOrdens->AddColumn(campo, titulo ? QString::fromUtf8(titulo) : QString());
    }
    {
        ui::ColumnsUpdate lote(*ui_->dbgdItens);
        for (const auto& [campo, titulo] : kColunasItens)
            ui_->dbgdItens->AddColumn(campo, QString::fromUtf8(titulo));
    }
    for (ui::DBGrid* g : {ui_->dbgdOrdens, ui_->dbgdItens}) {
        g->ReadOnly = true;
        g->SetRowSelect(true);
        // The grid reports the column itself while dbgdGeralTitleClick wants its position, so the
        // index is looked up at the click and stays right after columns are moved.
        g->OnTitleClick = [g](ui::GridColumn& c) {
            for (int i = 0; i < g->ColumnCount(); ++i)
                if (&g->Columns(i) == &c)
                    dbgdGeralTitleClick(*g, i);
        };
    }
    ui_->dbgdOrdens->OnCellColor = [this](int, ui::GridColumn&, ui::CellStyle& estilo) { CorDaOrdem(quConsulta, estilo); };
    ui_->dbgdItens->OnCellColor = [](int, ui::GridColumn&, ui::CellStyle& estilo) {
        const bool cancelado = dmGlobal->quAux.FieldByName("OCITBAIXA").AsString() == "S";
        estilo.Background = cancelado ? QColor(Qt::black) : QColor(Qt::white);
        estilo.Foreground = cancelado ? QColor(Qt::white) : QColor(Qt::black);
    };
    BindFields({&quConsulta, &dmGlobal->quAux});
    auto* menu = new QMenu(this);
    // Both report actions take the grid on screen: the items if they are visible, otherwise the
    // orders.
    const std::pair<const char*, std::function<void()>> acoes[] = {
        {"Mostrar Produtos", [this] { MostrarProdutos(); }},
        {"Mostrar Ordens", [this] { MostrarOrdens(); }},
        {"&Imprimir", [this] { GridtoRelatorio(ui_->dbgdItens->isVisible() ? *ui_->dbgdItens : *ui_->dbgdOrdens, false); }},
        {"&Visualizar", [this] { GridtoRelatorio(ui_->dbgdItens->isVisible() ? *ui_->dbgdItens : *ui_->dbgdOrdens, true); }},
        {"Sair", [this] { Close(); }},
    };
    for (const auto& [texto, fn] : acoes)
        ui::OnTriggered(menu->addAction(QString::fromUtf8(texto)), this, fn);
    for (ui::DBGrid* g : {ui_->dbgdOrdens, ui_->dbgdItens}) {
        g->setContextMenuPolicy(Qt::CustomContextMenu);
        QObject::connect(g, &QWidget::customContextMenuRequested, menu,
                         [menu, g](const QPoint& p) { menu->popup(g->viewport()->mapToGlobal(p)); });
    }
    ui_->dbgdOrdens->OnDblClick = [this] { dbgdOrdensDblClick(); };
    ui_->dbgdItens->OnDblClick = [this] { dbgdItensDblClick(); };
    ui::OnClick(ui_->BitBtn1, this, [this] { BitBtn1Click(); });
    ui::OnClick(ui_->sbPesqProduto, this, [this] {
        QString codigo, descricao;
        double a = 0, b = 0, c = 0, d = 0, e = 0;
        // Only the description is used, because the "Produto" field searches by description; the
        // code and the five numbers are dropped.
        if (SelecionaProduto(codigo, descricao, a, b, c, d, e, false))
            ui_->edTexto->setText(descricao);
    });
    // Connected after SetFiltro has run, which is why SetFiltro updates the fields itself.
    ui::Connect(ui_->cbCampo, &QComboBox::currentIndexChanged, this, [this](int) { AtualizaCampos(); });
    dmGlobal->CarregarConfiguracaoJanela(this);
}

TfmPesquisaCompras::~TfmPesquisaCompras() = default;

ui::DBGrid& TfmPesquisaCompras::GradeOrdens() { return *ui_->dbgdOrdens; }
ui::DBGrid& TfmPesquisaCompras::GradeItens() { return *ui_->dbgdItens; }
QLineEdit& TfmPesquisaCompras::Texto() { return *ui_->edTexto; }

FiltroCompras TfmPesquisaCompras::Filtro() const
{
    FiltroCompras f;
    f.campo = ui_->cbCampo->currentText();
    f.ordem = ui_->cbOrdem->currentText();
    f.onde = ui_->cbOnde->currentText();
    f.tipo = ui_->cbTipo->currentText();
    f.situacao = ui_->cbSituacao->currentText();
    f.filial = ui_->edFilial->text();
    f.texto = ui_->edTexto->text();
    f.de = ui_->edDataDe->Date();
    f.ate = ui_->edDataAte->Date();
    return f;
}

void TfmPesquisaCompras::SetFiltro(const FiltroCompras& f)
{
    ui_->cbCampo->setCurrentText(f.campo);
    ui_->cbOrdem->setCurrentText(f.ordem);
    ui_->cbOnde->setCurrentText(f.onde);
    ui_->cbTipo->setCurrentText(f.tipo);
    ui_->cbSituacao->setCurrentText(f.situacao);
    ui_->edFilial->setText(f.filial);
    ui_->edTexto->setText(f.texto);
    ui_->edDataDe->SetDate(f.de);
    ui_->edDataAte->SetDate(f.ate);
    // Called outright, because setCurrentText sends no signal when the field was already selected.
    AtualizaCampos();
}

void TfmPesquisaCompras::AtualizaCampos()
{
    const CampoCompra& c = *Campo(ui_->cbCampo->currentText());
    ui_->edTexto->setVisible(!c.data);
    // The product picker makes sense only for "Produto", as it fills the text with a description.
    ui_->sbPesqProduto->setVisible(ui_->cbCampo->currentText() == "Produto");
    for (QWidget* w : std::initializer_list<QWidget*>{ui_->edDataDe, ui_->lbAte, ui_->edDataAte})
        w->setVisible(c.data);
}

void TfmPesquisaCompras::FormShow()
{
    gancho_ = std::make_unique<ui::HookModeScope>(ui::HookMode::Search);
    // The same function is called with true on show and false on close; the two calls belong
    // together for both grids.
    SalvarConfiguracaoDBGrid(*ui_->dbgdOrdens, true);
    SalvarConfiguracaoDBGrid(*ui_->dbgdItens, true);
    // With the parameter at "T", each show puts the current branch in the filter, replacing what
    // was there.
    if (dmGlobal->ParamEmpresa("UGFILTRAFILIAL") == "T")
        ui_->edFilial->setText(dmGlobal->FilialAtual());
}

void TfmPesquisaCompras::FormClose(ui::CloseAction& action)
{
    // quAux is shared, so it must not stay open with this window's items.
    dmGlobal->quAux.Close();
    SalvarConfiguracaoDBGrid(*ui_->dbgdOrdens, false);
    SalvarConfiguracaoDBGrid(*ui_->dbgdItens, false);
    dmGlobal->SalvarConfiguracaoJanela(this);
    gancho_.reset();
    // Only the modeless window frees itself. In a modal run SelecionaCompra owns the form through
    // a unique_ptr, and freeing it here as well would delete it twice.
    if (bOnLine)
        action = ui::CloseAction::caFree;
}

void TfmPesquisaCompras::BitBtn1Click()
{
    TraceScope t("[TfmPesquisaCompras.BitBtn1Click]");
    ui::BusyCursor ampulheta;
    const bool item = PesquisaPorItem(ui_->cbCampo->currentText());
    // Taken outside the try, because the handler reports the text of whichever query failed.
    db::Query& q = item ? dmGlobal->quAux : quConsulta;
    try {
        const FiltroCompras f = Filtro();
        // a typed date that is no date fails the search before its query
        for (ui::DateEdit* d : {ui_->edDataDe, ui_->edDataAte})
            if (d->isVisible() && !d->IsBlank())
                DataDigitadaValida(d->text());
        // Both are closed whichever one is searched. MostrarProdutos runs before q.Open() and
        // would replace the item search with the items of the current order if quConsulta were
        // still open.
        quConsulta.Close();
        dmGlobal->quAux.Close();
        MontaPesquisaCompras(q, f);
        // In the diagnostic mode the statement is shown before it runs, so it can be read even if
        // opening it fails.
        if (bDetectarErroSQL)
            MostraAvisoExtenso(item ? "SQL Pesquisa OC por item" : "SQL Pesquisa OC", q.SQLText(), false, "Confirmação");
        if (item)
            MostrarProdutos();
        else
            MostrarOrdens();
        q.Open();
        // Needs the open query, since the masks are applied to its fields.
        if (item)
            dmGlobal->SetaMascaraField(q);
    } catch (const db::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        TratarExcecaoBanco("TfmPesquisaCompras.BitBtn1Click", e, q.SQLText());
        ui_->edTexto->clear();
        ui_->edTexto->setFocus();
        MostraAviso("Falha ao realizar pesquisa\r" + TratarExcecao(e), true);
    }
}

void TfmPesquisaCompras::MostrarProdutos()
{
    // After an order search quAux is closed, so the current order's items are loaded here. During
    // an item search quConsulta is closed, the test fails and only the grids are swapped.
    if (!dmGlobal->quAux.Active() && quConsulta.Active() && !quConsulta.IsEmpty()) {
        db::Query& q = dmGlobal->quAux;
        q.SQL = QStringList{kSQLItens, " and It.NUMERO_PEDIDO = :NUMERO", "order by It.CODIGO"};
        q.ParamByName("NUMERO").SetAsInteger(quConsulta.FieldByName("NUMERO_PEDIDO").AsInteger());
        q.Open();
    }
    ui_->dbgdOrdens->hide();
    ui_->dbgdItens->show();
}

void TfmPesquisaCompras::MostrarOrdens()
{
    ui_->dbgdItens->hide();
    ui_->dbgdOrdens->show();
}

void TfmPesquisaCompras::dbgdOrdensDblClick()
{
    if (!quConsulta.Active() || quConsulta.IsEmpty())
        return;
    // Set only while dbgdItensDblClick runs: the row must then be exactly that order. If it is not
    // in the list, the window stays open.
    if (localizar_ > 0 && !quConsulta.Locate("NUMERO_PEDIDO", localizar_))
        return;
    // A modeless window has no caller waiting for a result, so the double click ends here.
    if (IsModal())
        SetModalResult(ui::mrOk);
}

void TfmPesquisaCompras::dbgdItensDblClick()
{
    db::Query& it = dmGlobal->quAux;
    if (!it.Active() || it.IsEmpty())
        return;
    // the picker returns the item's own order, not the first number that contains it
    localizar_ = it.FieldByName("NUMERO_PEDIDO").AsInteger();
    ui_->edTexto->setText(QString::number(localizar_));
    // Switches the search to the orders, so BitBtn1Click fills quConsulta, from which
    // SelecionaCompra takes the number.
    ui_->cbCampo->setCurrentText("Número");
    BitBtn1Click();
    dbgdOrdensDblClick();
    // Back to zero, so that a later double click on the order grid takes the row under the cursor.
    localizar_ = 0;
}

// The order is loaded first, because the operation and the payment condition below are read from
// the loaded c->quCompra and not from the search list.
void TfmPesquisaCompras::quConsultaAfterScroll()
{
    if (quConsulta.IsEmpty())
        return;
    TdmCompras* c = dmCompras();
    if (!c)
        return;
    c->CarregarCompras(quConsulta.FieldByName("NUMERO_PEDIDO").AsInteger());
    if (dmParceiros) {
        dmParceiros->AbrequFornecedor({});
        dmGlobal->AbreComInstrucaoPropria(dmParceiros->quTransportador);
    }
    // The field may be absent from the loaded query; an empty operation is passed on then.
    const QString operacao = c->quCompra.FindField("OPERACAO") ? c->quCompra.FieldByName("OPERACAO").AsString() : QString();
    CarregaOperacaoTransacao(operacao, {}, {});
    if (TdmVendas* v = dmVendas())
        v->CarregaTabelaVencimento(c->quCompra.FieldByName("CONDICAO_PAGAMENTO").AsString());
}

bool SelecionaCompra(int& numero)
{
    // The unique_ptr deletes the form on every way out, including an exception from ShowModal.
    std::unique_ptr<TfmPesquisaCompras> j(&ui::CreateForm(fmPesquisaCompras));
    const bool ok = j->ShowModal() == ui::mrOk && j->quConsulta.Active() && !j->quConsulta.IsEmpty();
    // Without a chosen order `numero` keeps the caller's value. It must be read before quConsulta
    // is closed.
    if (ok)
        numero = j->quConsulta.FieldByName("NUMERO_PEDIDO").AsInteger();
    j->quConsulta.Close();
    dmGlobal->quAux.Close();
    return ok;
}

void SelecionaCompraOnLine()
{
    TfmPesquisaCompras& j = ui::CreateForm(fmPesquisaCompras);
    // Set before Show, so that the row moves load their order and FormClose frees the window. No
    // one else owns it, as this function returns while it is still open.
    j.bOnLine = true;
    j.SetStayOnTop(true);
    j.DefaultCloseAction = ui::CloseAction::caFree;
    j.Show();
}
