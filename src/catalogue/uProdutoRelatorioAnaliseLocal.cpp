/*
 * Calculates the stock-by-location report and runs the window that collects its filter. The window
 * fills its combo boxes from the same tables and field list that the calculation reads, so a
 * chosen text or position means the same on both sides. Filtro() turns the controls into a plain
 * FiltroAnaliseLocal, and GerarAnaliseLocal builds one select from it, walks the products, asks
 * the fiscal module for the quantity in each filled location and sums the totals. The field list
 * is read from the database once and cached, and it needs the products data module to exist first.
 * The global data module must be in place before the window is built.
 */
#include "catalogue/uProdutoRelatorioAnaliseLocal.h"
#include "ui_uProdutoRelatorioAnaliseLocal.h"
#include "core/uDataMod.h"
#include "core/uInstrucoes.h"
#include "core/uJanelasModulo.h"
#include "core/uSQL.h"
#include "core/uSessao.h"
#include "fiscal/dmFiscal.h"
#include "platform/db/FieldFormat.h"
#include "platform/db/db.h"
#include "platform/ui/Edits.h"
#include "platform/ui/Events.h"
#include "products/dmProdutos.h"
#include "products/uPesquisaProdutos.h"
#include "search/uPesquisaFornecedor.h"
#include "search/uPesquisaGeral.h"
#include <QApplication>
#include <QSet>

TfmProdutoRelatorioAnaliseLocal* fmProdutoRelatorioAnaliseLocal = nullptr;

namespace {

// The lambda runs during static initialisation, so the window is registered without an explicit
// call from elsewhere. The bool exists to give that call an initialiser to live in.
const bool registradaAnaliseLocal = [] {
    RegistrarJanelaModulo("TfmProdutoRelatorioAnaliseLocal", fmProdutoRelatorioAnaliseLocal);
    return true;
}();

// Ends in a Where clause of its own so that each further condition can be appended as " and ...".
// The outer join keeps products that have no matching supplier; their fNome comes back null.
const char* const alSelecao =
    "Select Prod.Codigo, Prod.Descricao, Prod.Estoque_minimo, Prod.prCodigoFornecedor, Prod.Estoque,\n"
    "  Prod.Cod_Fornecedor, Prod.pco_Custo, Forn.fNome, Prod.PRDESCRICAOCOMERCIAL\n"
    "From ACEC1101 Prod\n"
    "Left Outer Join AUGC0501 Forn on (Prod.Cod_Fornecedor = Forn.fCod)\n"
    "Where not(Prod.Codigo is null)";
// Descending date with "first 1" gives the newest matching item. The join is there to test the
// operation type, which is held on the operation and not on the item.
const char* const alUltimaCompra =
    "select first 1 it.QUNATIDADEPRODUTO, it.DATA from ACEM14IT it\n"
    "join AFVC0901 op on op.COD_OP = it.COD_OP\n"
    "where it.CODIGOPRODUTO = :PRODUTO and op.TIPO_OP = '5'\n"
    "order by it.DATA desc";
// Reads the column names from the Firebird system tables. They are padded there, hence the trim,
// and the table name has to be given in upper case to match.
const char* const alColunasProduto =
    "select trim(RDB$FIELD_NAME) from RDB$RELATION_FIELDS where RDB$RELATION_NAME = 'ACEC1101'";
const char* const alNumerico = "Código (Numérico)";

const RegistroInstrucoes alInstrucoes{"TfmProdutoRelatorioAnaliseLocal", [] {
    return QStringList{QString(alSelecao) + " and Prod.Estoque >0 Order by cast (Prod.Codigo as integer) ",
                       alUltimaCompra, alColunasProduto};
}};

// "Ativo" → the PRATIVO values it takes (null counts as "S" only for "Sim").
struct alAtivo {
    const char* opcao;
    const char* condicao;
};
const alAtivo alAtivos[] = {
    {"Sim", " and (Prod.PRATIVO = 'S' or Prod.PRATIVO is null)"},
    {"Não", " and Prod.PRATIVO = 'N'"},
    {"Ambos", " and Prod.PRATIVO in ('S', 'N')"},
    {"Descontinuado", " and Prod.PRATIVO = 'D'"},
    {"Ativo e Descontinuado", " and Prod.PRATIVO in ('S', 'D')"},
};

// "Posição" → the comparison with 0, as text for the statement and as a test of a location quantity.
struct alPosicao {
    const char* opcao;
    const char* sql;
    // Must express the same comparison as sql. The text filters the product's total stock in the
    // database, while this function tests location quantities, which are known only after the
    // select has run.
    bool (*atende)(double);
};
const alPosicao alPosicoes[] = {
    {">=0", ">=0", [](double q) { return q >= 0; }}, {"=0", "=0", [](double q) { return q == 0; }},
    {"<=0", "<=0", [](double q) { return q <= 0; }}, {">0", ">0", [](double q) { return q > 0; }},
    {"< 0", "< 0", [](double q) { return q < 0; }},
};

struct alCampo {
    // nome is kept in upper case and goes straight into SQL after "Prod."; rotulo is what the
    // combo boxes show.
    QString nome, rotulo;
    db::FieldType tipo;
};

// The product dataset's fields that are columns of ACEC1101, in field order.
const std::vector<alCampo>& alCampos()
{
    static std::vector<alCampo> campos;
    static bool lidos = false;
    // Without the products data module the list is returned empty and lidos stays false, so a
    // later call tries again. Once read, the list is kept until the program ends.
    if (lidos || !dmProdutos())
        return campos;
    QSet<QString> colunas;
    db::Query q(&dmGlobal->Database1, &dmGlobal->IBTransaction1, "quColunasProduto");
    q.SetSQLText(alColunasProduto);
    for (q.Open(); !q.Eof(); q.Next())
        colunas << q.Fields(0).AsString().trimmed().toUpper();
    db::Query& p = dmProdutos()->quProdutos;
    for (int i = 0; i < p.FieldCount(); ++i) {
        db::Field& f = p.Fields(i);
        // Calculated fields and fields joined from other tables are dropped, because the name is
        // later used as a column of Prod in filters and orders and the statement would fail on
        // them. A field without a display label shows its own name.
        if (f.Kind == db::FieldKind::fkData && colunas.contains(f.FieldName.toUpper()))
            campos.push_back({f.FieldName.toUpper(), f.DisplayLabel.isEmpty() ? f.FieldName : f.DisplayLabel, f.DataType});
    }
    lidos = true;
    return campos;
}

// The numeric code sits one position after the last field. With 40 fields, positions 0 to 39 are
// fields and 40 is "Código (Numérico)".
bool alNumericoEscolhido(int i) { return i == int(alCampos().size()); }

// Turns a position into an Order by expression, or an empty text for "none" and for positions
// beyond the numeric entry. The cast matters for the sequence: as text "10" comes before "9", as
// an integer it comes after.
QString alOrdem(int i)
{
    if (i < 0 || i > int(alCampos().size()))
        return {};
    return alNumericoEscolhido(i) ? QString("cast (Prod.Codigo as integer)") : "Prod." + alCampos()[size_t(i)].nome;
}

// Reuses one query for all products, so it is closed before the parameter changes. A product with
// no matching purchase gives an empty text. A quantity formatted as "5" becomes two spaces and
// "5", then a space and the date.
QString alUltimaCompraDe(db::Query& q, const QString& produto)
{
    q.Close();
    q.ParamByName("PRODUTO").SetAsString(produto);
    q.Open();
    if (q.IsEmpty())
        return {};
    // padded to 3, never cut
    return db::FormatFloat("", q.Fields(0).AsFloat()).rightJustified(3, ' ') + " " +
           q.Fields(1).AsDateTime().toString("dd/MM/yyyy");
}

} // namespace

// coluna must be 0 to 5, since operator[] on the array does no range check.
QString LinhaAnaliseLocal::Celula(int coluna) const { return db::FormatFloat("0.####", quantidades[size_t(coluna)]); }

// The order is a contract: campo, ordem and ordem2 in the filter are positions in this list. The
// numeric entry has to stay last so that its position equals the size of alCampos().
QStringList OpcoesCampoAnaliseLocal()
{
    QStringList r;
    for (const alCampo& c : alCampos())
        r << c.rotulo;
    return r << QString::fromUtf8(alNumerico);
}

// Needs dmGlobal and dmFiscal() to be available, as both are dereferenced without a test.
// Conditions that SQL can express go into the select; the per-location comparison is applied
// afterwards, line by line.
ResultadoAnaliseLocal GerarAnaliseLocal(const FiltroAnaliseLocal& f)
{
    TraceScope t("[TfmProdutoRelatorioAnaliseLocal.GerarRelatorioAnaliseLocal]");
    TdmGlobal& dm = *dmGlobal;
    QString sql = alSelecao;
    sql += dm.AdicionaFiltro("Prod.Codigo", f.codigoIni, f.codigoFim, db::FieldType::ftString, "F");
    sql += dm.AdicionaFiltro("Prod.cod_fornecedor", f.fornecedorIni, f.fornecedorFim, db::FieldType::ftString, "F");
    // A text that matches no entry adds no condition, so products are then taken whatever their
    // PRATIVO.
    for (const alAtivo& a : alAtivos)
        if (f.ativo == QString::fromUtf8(a.opcao))
            sql += QString::fromLatin1(a.condicao);
    // Stays null for the blank choice, which means no stock comparison at all. Both sides are
    // trimmed before they are compared.
    const alPosicao* posicao = nullptr;
    for (const alPosicao& p : alPosicoes)
        if (f.posicao.trimmed() == QString::fromLatin1(p.opcao).trimmed())
            posicao = &p;
    // With porLocal the comparison concerns the location quantities, which the select does not
    // have, so it is left for the loop below.
    if (posicao && !f.porLocal)
        sql += " and Prod.Estoque " + QString::fromLatin1(posicao->sql);
    if (f.campo >= 0 && f.campo <= int(alCampos().size())) {
        if (alNumericoEscolhido(f.campo))
            sql += dm.AdicionaFiltro("Cast(Prod.Codigo as Integer)", f.campoIni, f.campoFim, db::FieldType::ftInteger, "F");
        else {
            const alCampo& c = alCampos()[size_t(f.campo)];
            // Upper case on the column and on both bounds makes the range ignore case: "abc" finds
            // "ABC".
            sql += dm.AdicionaFiltro("Upper(Prod." + c.nome + ")", f.campoIni.toUpper(), f.campoFim.toUpper(), c.tipo, "F");
        }
    }
    // The second order is added only behind a first one, because its leading comma continues an
    // existing Order by. A second order chosen alone is therefore ignored.
    const QString ordem = alOrdem(f.ordem);
    if (!ordem.isEmpty()) {
        sql += " Order by " + ordem + " ";
        const QString ordem2 = alOrdem(f.ordem2);
        if (!ordem2.isEmpty())
            sql += " , " + ordem2 + " ";
    }
    ResultadoAnaliseLocal r;
    db::Query q(&dm.Database1, &dm.IBTransaction1, "quRelEstLoc");
    // A query of its own, because q is still being read while the last purchase of the current
    // product is looked up.
    db::Query compra(&dm.Database1, &dm.IBTransaction1, "quUltimaCompra");
    compra.SetSQLText(alUltimaCompra);
    q.SetSQLText(sql);
    // Joins the shared transaction if one is already open and starts it otherwise. It is not
    // committed here, so it stays open after the calculation.
    if (!dm.IBTransaction1.InTransaction())
        dm.IBTransaction1.StartTransaction();
    TdmFiscal& fiscal = *dmFiscal();
    for (q.Open(); !q.Eof(); q.Next()) {
        LinhaAnaliseLocal l;
        l.codigo = q.FieldByName("CODIGO").AsString();
        l.descricao = q.FieldByName("DESCRICAO").AsString();
        l.codigoFornecedor = q.FieldByName("PRCODIGOFORNECEDOR").AsString();
        l.fornecedor = q.FieldByName("FNOME").AsString();
        l.estoqueMinimo = q.FieldByName("ESTOQUE_MINIMO").AsFloat();
        l.estoque = q.FieldByName("ESTOQUE").AsFloat();
        l.custo = q.FieldByName("PCO_CUSTO").AsFloat();
        for (size_t k = 0; k < 6; ++k) {
            // A blank location is not queried. Its quantity stays at the 0 of the initialiser and
            // its totals are untouched.
            if (f.locais[k].trimmed().isEmpty())
                continue;
            double saldo = 0, entrada = 0, saida = 0;
            // saldo, entrada and saida are there because the call requires them; the report uses
            // the returned quantity alone.
            const double qk = fiscal.QuantidadeLocalProduto(f.locais[k].trimmed(), l.codigo, saldo, entrada, saida);
            l.quantidades[k] = qk;
            // Trunc4Casas is applied to the line's value and again to the running sums, so moving
            // or dropping one of these calls can change the last digits of the totals.
            const double valor = Trunc4Casas(l.custo * qk);
            r.totalQuantidade[k] = Trunc4Casas(r.totalQuantidade[k] + qk);
            r.totalCusto[k] = Trunc4Casas(r.totalCusto[k] + valor);
        }
        // One matching quantity is enough to keep the product: with ">0", quantities of 0, 3 and 0
        // keep it because of the 3. The location totals above have already been increased by then,
        // so they do not depend on this test.
        if (f.porLocal && posicao) {
            bool algum = false;
            for (double qk : l.quantidades)
                algum = algum || posicao->atende(qk);
            if (!algum)
                continue;
        }
        // Looked up after the test so that a dropped product costs no extra query. The two totals
        // that follow therefore cover just the printed lines: a cost of 2.5 with a stock of 4 adds
        // 10 to custoTotal.
        l.ultimaCompra = alUltimaCompraDe(compra, l.codigo);
        r.totalEstoque += l.estoque;
        r.custoTotal += l.custo * l.estoque;
        r.linhas.push_back(l);
    }
    return r;
}

TfmProdutoRelatorioAnaliseLocal::TfmProdutoRelatorioAnaliseLocal(QWidget* parent)
    : ui::Form("fmProdutoRelatorioAnaliseLocal", parent), ui_(std::make_unique<Ui::TfmProdutoRelatorioAnaliseLocal>())
{
    (void)registradaAnaliseLocal;
    ui_->setupUi(this);
    setObjectName("fmProdutoRelatorioAnaliseLocal");
    SetCaption("Relatório de Análise de Estoque Por Local");
    SetStayOnTop(true);
    WindowPosition = ui::Position::poScreenCenter;
    AutoPlace = false;
    DefaultCloseAction = ui::CloseAction::caFree;
    DefaultButton = ui_->bbVisualizar;
    // The items come from the tables that GerarAnaliseLocal compares against, so an option added
    // there appears here and is understood without further change.
    for (const alAtivo& a : alAtivos)
        ui_->cbAtivo->addItem(QString::fromUtf8(a.opcao));
    for (const alPosicao& p : alPosicoes)
        ui_->cbPosicao->addItem(QString::fromLatin1(p.opcao));
    ui_->cbPosicao->addItem(QString());
    const QStringList campos = OpcoesCampoAnaliseLocal();
    for (QComboBox* c : {ui_->cbCampo, ui_->cbOrdenacao, ui_->cbOrdenacao2}) {
        // The blank first item stands for "none" and shifts the list by one, which Filtro() takes
        // back by subtracting 1.
        c->addItem(QString());
        c->addItems(campos);
    }
    ui::OnClick(ui_->sbProduto, this, [this] { sbProdutoClick(); });
    ui::OnClick(ui_->sbFornecedor, this, [this] { sbFornecedorClick(); });
    ui::OnClick(ui_->sbLocal, this, [this] { sbLocalClick(); });
    ui::OnClick(ui_->bbVisualizar, this, [this] { GerarRelatorioAnaliseLocal(Filtro(), true); });
    ui::OnClick(ui_->bbImprimir, this, [this] { GerarRelatorioAnaliseLocal(Filtro(), false); });
    ui::OnClick(ui_->bbSair, this, [this] { Close(); });
    // Comes last, when the combo boxes already have their items. FormClose makes the matching
    // save.
    dmGlobal->CarregarConfiguracaoJanela(this);
}

// Defined here and not in the header because unique_ptr needs the complete Ui class to delete it,
// and the header has just a forward declaration.
TfmProdutoRelatorioAnaliseLocal::~TfmProdutoRelatorioAnaliseLocal() = default;

// Sets the height again on each showing and keeps the current width.
void TfmProdutoRelatorioAnaliseLocal::FormShow() { SetClientSize(width(), 310); }

// The settings are saved while the controls still exist, before caFree lets the form go.
void TfmProdutoRelatorioAnaliseLocal::FormClose(ui::CloseAction& action)
{
    dmGlobal->SalvarConfiguracaoJanela(this);
    action = ui::CloseAction::caFree;
}

FiltroAnaliseLocal TfmProdutoRelatorioAnaliseLocal::Filtro() const
{
    FiltroAnaliseLocal f;
    f.codigoIni = ui_->edCodigoIni->text();
    f.codigoFim = ui_->edCodigoFim->text();
    f.fornecedorIni = ui_->edFornecedorIni->text();
    f.fornecedorFim = ui_->edFornecedorFim->text();
    f.ativo = ui_->cbAtivo->currentText();
    f.posicao = ui_->cbPosicao->currentText();
    f.porLocal = ui_->ckPorLocal->isChecked();
    // Index 0 is the blank item and becomes -1, index 1 becomes field 0. A combo box with no
    // selection gives -2, which the calculation also treats as none.
    f.campo = ui_->cbCampo->currentIndex() - 1;
    f.campoIni = ui_->edCampoIni->text();
    f.campoFim = ui_->edCampoFim->text();
    f.ordem = ui_->cbOrdenacao->currentIndex() - 1;
    f.ordem2 = ui_->cbOrdenacao2->currentIndex() - 1;
    // The order of this array fixes the column: the text of edLocal1 becomes locais[0], which is
    // printed as LOC1.
    const QLineEdit* locais[] = {ui_->edLocal1, ui_->edLocal2, ui_->edLocal3, ui_->edLocal4, ui_->edLocal5, ui_->edLocal6};
    for (size_t i = 0; i < 6; ++i)
        f.locais[i] = locais[i]->text();
    return f;
}

void TfmProdutoRelatorioAnaliseLocal::sbProdutoClick()
{
    QString codigo, descricao;
    double custo = 0, venda = 0, icms = 0, ipi = 0, desconto = 0;
    // Writing the code to both ends narrows the range to that one product. If nothing is chosen,
    // the fields keep their contents.
    if (SelecionaProduto(codigo, descricao, custo, venda, icms, ipi, desconto, false)) {
        ui_->edCodigoIni->setText(codigo);
        ui_->edCodigoFim->setText(codigo);
    }
}

void TfmProdutoRelatorioAnaliseLocal::sbFornecedorClick()
{
    QString codigo, tipo;
    // The last argument is true unless the company parameter is exactly "N", so an unset parameter
    // counts as enabled.
    if (SelecionaFornecedor(codigo, tipo, dmGlobal->ParamEmpresa("UGRECUPERAPESQ") != "N")) {
        ui_->edFornecedorIni->setText(codigo);
        ui_->edFornecedorFim->setText(codigo);
    }
}

void TfmProdutoRelatorioAnaliseLocal::sbLocalClick()
{
    QString codigo, r2, r3;
    if (!SelecionaPesquisaGeral(tpLocal, codigo, r2, r3, "Codigo"))
        return;
    // The chosen location goes to whichever of the six fields has the focus, and to the first one
    // when none has it.
    QLineEdit* destino = ui_->edLocal1;
    for (QLineEdit* e : {ui_->edLocal1, ui_->edLocal2, ui_->edLocal3, ui_->edLocal4, ui_->edLocal5, ui_->edLocal6})
        if (e->hasFocus())
            destino = e;
    destino->setText(codigo);
}
