// The pending-order window: its item dataset with its rules, the creation and loading of the pending order,
// its header totals and the hand-over to the order window.
#include "sales/uVendasPendencia.h"
#include "core/uJanelasModulo.h"
#include "sales/dmVendas.h"
#include "sales/dmVendasInterno.h"
#include "sales/uVendas.h"
#include "core/uDataMod.h"
#include "core/uExcecao.h"
#include "core/uSessao.h"
#include "platform/db/Errors.h"
#include "platform/ui/Busy.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Events.h"
#include "platform/ui/StatusPanels.h"
#include "products/uPesquisaProdutos.h"
#include "search/uGradeLayout.h"
#include "ui_uVendasPendencia.h"
#include <QDate>
#include <QDateTime>
#include <QLabel>
#include <QSet>
#include <QStringList>
#include <QToolButton>
#include <QVariant>
#include <exception>

// Points at the window that AbrirPendenciaPedido has open and does not own it: the owner is a
// local unique_ptr there, and the destructor sets this back to null.
TfmVendasPendencia* fmVendasPendencia = nullptr;

// opened by its class name too (its callers set it up), so that every window of the module is checked alike
namespace {
// The comma expression exists for its side effect: the registration runs during static
// initialisation and the constant merely holds true. The pointer above has a constant initialiser,
// so it is already null by then.
const bool fmVendasPendenciaRegistrada = (RegistrarJanelaModulo("TfmVendasPendencia", fmVendasPendencia), true);
} // namespace

namespace pendenciavendas {

using vendas::NumeroDe;
using vendas::TextoDe;

struct ColunaPendencia {
    const char* campo;
    const char* titulo;
    bool reticencias;
};
// The order is the order of the grid's columns, and the constructor relies on it: Columns(1) is
// made read-only because DESCRICAO stands second here. Moving a row means adjusting that index.
const ColunaPendencia colunasPendencia[] = {
    {"CODIGO", "Código", true},   {"DESCRICAO", "Descrição", false}, {"VALOR", "Valor", false},
    {"QUANTIDADE", "Qtde", false}, {"DESCONTO", "Desconto", false},  {"TOTAL_UNIT", "Valor Total", false},
};

// The item columns the window writes (those the table has).
const char* const colunasGravadas[] = {
    "AOCODIGO", "AUX2", "AUX3", "AUX4", "AUX5", "AUX6", "BAIXA", "COD", "CODIGO", "DATA_EMISSAO", "DESCONTO",
    "FOCODIGOVENDEDOR", "GRCODIGO", "ICMS", "IPI", "LECODIGO", "NUMERO_PEDIDO", "OBS", "QUANTIDADE", "TOTAL_UNIT",
    "UGINSERIDO", "UGMODIFICADO", "UGORIGINADO", "VALOR", "VEITCFOP", "VEITCODIGOGENERICO", "VEITCOMISSAO",
    "VEITENTREGA", "VEITENTREGADATA", "VEITENTREGADOCUMENTO", "VEITENTREGAQUANTIDADE", "VEITINFORMACAO",
    "VEITMEDIDAINF1", "VEITMEDIDAINF2", "VEITNUMEROSERIE", "VEITREFERENCIADOCUMENTO", "VEITREFERENCIALOCAL",
    "VEITREFERENCIASERIE", "VEITUNIDADE", "VEQUANTIDADEIMPRESSA"};
// Identifies an item row in the update and delete statements, through the OLD_ parameters.
const char* const chavePendencia[] = {"COD", "CODIGO", "NUMERO_PEDIDO"};

// Scheme "2": the first row that fits gives the discount ("" any; d < 0 any).
struct RegraEsquema2 {
    // An empty set puts no condition on the customer's branch or the product group. The values are
    // compared as text, so "2" and "002" are different entries and both are listed.
    QSet<QString> ramos, grupos;
    const char* tipo;
    double d;
    double desconto;
};
const QSet<QString> gruposFaixa{"001", "002", "003", "004", "005"};
// Order matters, because the first fitting row ends the search. A customer of branch 2 gets 20
// whatever the group, kind or own discount. Group 001 with kind 2 and an own discount of 47 gets
// 27 from the second row and never reaches the row for 47. The rows on 43 likewise go from the
// particular kinds to the general one.
const RegraEsquema2 esquema2[] = {
    {{"2", "002", "3", "003"}, {}, "", -1, 20},
    {{}, gruposFaixa, "2", -1, 27},
    {{}, gruposFaixa, "1", -1, 30},
    {{}, {}, "1", 43, 30},
    {{}, {}, "2", 43, 20},
    {{}, {}, "", 43, 27},
    {{}, {}, "", 47, 30},
    {{}, {}, "", 50, 35},
    {{}, {}, "", 53, 35},
};
// Scheme "1": by group (and kind, "" any).
struct RegraEsquema1 {
    const char* grupo;
    const char* tipo;
    double desconto;
};
// The row for group 001 with kind 2 must stay ahead of the general row for 001, or it would never
// be reached: kind 2 gives 27, any other kind gives 30.
const RegraEsquema1 esquema1[] = {{"001", "2", 27}, {"001", "", 30}, {"002", "", 35}, {"003", "", 30}};

// Dereferences the sales data module directly, so that module must exist before any method here
// uses it.
TdmVendas& VPen() { return *dmVendas(); }

} // namespace pendenciavendas

using namespace pendenciavendas;

// Replaces the product's own discount by the one of the company's scheme. With scheme 2, branch 5,
// group 010 and kind 1, an own discount of 43 passes over the first three rows and becomes 30;
// with kind 2 it becomes 20. The own discount is compared for exact equality, so 43.5 fits no row
// and comes back unchanged, as it does for group 004 under scheme 1 or for any other scheme.
double DescontoPendencia(const QString& esquema, const QString& ramo, const QString& grupo, const QString& tipo,
                         double desconto)
{
    if (esquema == "2") {
        for (const RegraEsquema2& r : esquema2)
            if ((r.ramos.isEmpty() || r.ramos.contains(ramo)) && (r.grupos.isEmpty() || r.grupos.contains(grupo)) &&
                (!*r.tipo || tipo == r.tipo) && (r.d < 0 || desconto == r.d))
                return r.desconto;
    } else if (esquema == "1") {
        for (const RegraEsquema1& r : esquema1)
            if (grupo == r.grupo && (!*r.tipo || tipo == r.tipo))
                return r.desconto;
    }
    return desconto;
}

// Puts the item query on the global database and transaction, then builds the grid.
// PreparaPendencia runs before BindFields, so the dataset has its SQL and handlers by the time the
// fields are bound.
TfmVendasPendencia::TfmVendasPendencia(QWidget* parent)
    : ui::Form("fmVendasPendencia", parent),
      quPendencia(&dmGlobal->Database1, &dmGlobal->IBTransaction1, "quPendencia"),
      ui_(std::make_unique<Ui::TfmVendasPendencia>())
{
    ui_->setupUi(this);
    KeyPreview = true;
    PreparaPendencia();
    ui::DBGrid& g = Grade();
    for (const ColunaPendencia& c : colunasPendencia)
        g.AddColumn(c.campo, QString::fromUtf8(c.titulo)).EllipsisButton = c.reticencias;
    // The description comes from the product table through the join and is not a column of the
    // item table, so it is not typed here.
    g.Columns(1).ReadOnly = true;
    BindFields({&quPendencia});
    ui_->stbPendencia->AddPanel(150, "Total de Itens");
    ui_->stbPendencia->AddPanel(250, "Valor Total R$ ");
    ui::OnClick(ui_->sbLeva, this, [this] { sbLevaClick(); });
    g.OnEditButtonClick = [this](ui::GridColumn&) { ProcuraProduto(); };
    // The event hands over the column itself while the shared title handler wants its index, so
    // the column is found again by its address.
    g.OnTitleClick = [&g](ui::GridColumn& c) {
        for (int i = 0; i < g.ColumnCount(); ++i)
            if (&g.Columns(i) == &c)
                dbgdGeralTitleClick(g, i);
    };
}

TfmVendasPendencia::~TfmVendasPendencia()
{
    // Clears the global only if it still points at this window, so that destroying one instance
    // cannot drop the pointer to another.
    if (fmVendasPendencia == this)
        fmVendasPendencia = nullptr;
}

ui::DBGrid& TfmVendasPendencia::Grade() { return *ui_->dbgdPendencia; }
ui::StatusPanels& TfmVendasPendencia::Rodape() { return *ui_->stbPendencia; }

// Builds the select and the three write statements of the items and attaches the dataset's rules.
// The statements are put together at run time from the columns the table really has, so a database
// lacking one of the optional columns still gets valid SQL.
void TfmVendasPendencia::PreparaPendencia()
{
    // The outer join keeps an item in the list even when its code is no longer in the product
    // table; its description is then null.
    quPendencia.SetSQLText("select it.*, pr.DESCRICAO, pr.PRCODIGOFORNECEDOR\n"
                           "from AVEC85IT it\n"
                           "left outer join ACEC1101 pr on pr.CODIGO = it.CODIGO\n"
                           "where it.NUMERO_PEDIDO = :numero\n"
                           "order by it.COD");
    QSet<QString> existentes;
    // Names are trimmed and put in upper case because the lookup below compares them exactly with
    // the upper-case list.
    for (const QString& c : dmGlobal->RetornarCampos("AVEC85IT", ",").split(',', Qt::SkipEmptyParts))
        existentes << c.trimmed().toUpper();
    QStringList colunas, valores, atribuicoes, antiga;
    for (const char* c : colunasGravadas)
        if (existentes.contains(c)) {
            // The three lists grow together, so names and parameters stay in step: QUANTIDADE adds
            // "QUANTIDADE", ":QUANTIDADE" and "QUANTIDADE = :QUANTIDADE".
            colunas << c;
            valores << QString(":") + c;
            atribuicoes << QString(c) + " = :" + c;
        }
    // The row is found by its values before the edit. CODIGO is both a key and an editable column,
    // so searching by the new value would miss the row whose product was just changed.
    for (const char* k : chavePendencia)
        antiga << QString(k) + " = :OLD_" + k;
    usPendencia.InsertSQL = {"insert into AVEC85IT (" + colunas.join(", ") + ")", "values (" + valores.join(", ") + ")"};
    usPendencia.ModifySQL = {"update AVEC85IT set " + atribuicoes.join(", "), "where " + antiga.join(" and ")};
    usPendencia.DeleteSQL = {"delete from AVEC85IT", "where " + antiga.join(" and ")};
    quPendencia.UpdateObject = &usPendencia;
    // The field handlers are attached at each opening, since they sit on the field objects of the
    // opened dataset.
    quPendencia.AfterOpen = [this](db::DataSet& ds) { LigaCampos(ds); };
    quPendencia.OnNewRecord = [](db::DataSet& ds) {
        TdmGlobal::ZerarFloatField(ds);
        ds.FieldByName("DATA_EMISSAO").SetAsDateTime(QDateTime(QDate::currentDate(), QTime(0, 0)));
    };
    quPendencia.BeforePost = [this](db::DataSet& ds) { quPendenciaBeforePost(ds); };
    // A posted item changes the order's totals, so the header is recalculated from the table first
    // and the row is then read again.
    quPendencia.AfterPost = [this](db::DataSet& ds) {
        CalculaPedido(ds.FieldByName("NUMERO_PEDIDO").AsString());
        ds.Refresh();
    };
}

// Gives the fields their display format and the handlers that fill in and total an item. A format
// already set on a numeric field is kept.
void TfmVendasPendencia::LigaCampos(db::DataSet& ds)
{
    for (int i = 0; i < ds.FieldCount(); ++i) {
        db::Field& f = ds.Fields(i);
        if (f.IsNumeric() && f.DisplayFormat.isEmpty())
            f.DisplayFormat = "0.00";
    }
    if (db::Field* f = ds.FindField("DESCRICAO"))
        f->ReadOnly = true;
    db::Field& codigo = ds.FieldByName("CODIGO");
    codigo.OnSetText = [](db::Field& campo, const QString& texto) { campo.SetAsString(texto.toUpper()); };
    codigo.OnValidate = [this](db::Field& campo) { CODIGOValidate(campo); };
    // Either field recalculates the line total as soon as it changes. VALOR has no such handler; a
    // price typed by hand reaches TOTAL_UNIT in quPendenciaBeforePost.
    for (const char* c : {"QUANTIDADE", "DESCONTO"})
        ds.FieldByName(c).OnChange = [this](db::Field& campo) { TotalDoItem(campo); };
}

// Runs when a product code is set, by typing or from ProcuraProduto, and copies the product's
// description, price, discount and taxes into the item. The order of the writes counts: setting
// DESCONTO triggers TotalDoItem, which reads the VALOR written just before.
void TfmVendasPendencia::CODIGOValidate(db::Field& campo)
{
    TraceScope t("[TfmVendasPendencia.CODIGOValidate]");
    TdmGlobal& dm = *dmGlobal;
    const QString codigo = campo.AsString();
    db::Query p(&dm.Database1, &dm.IBTransaction1, "quProdutoPendencia");
    vendas::Abre(p, "select DESCRICAO, PRCODIGOFORNECEDOR, PCO_VENDA, PCO_VDA_ANTERIOR, DESCONTO, PERCENTUAL_ICMS, "
                    "AIQ_IPI, GRUPO from ACEC1101 where CODIGO = ?",
                 {codigo.toUpper()});
    if (p.IsEmpty())
        MostraAviso(QString::fromUtf8("Produto não cadastrado."), true);
    db::DataSet& ds = campo.Owner();
    // Writes a field even if it is read-only, as DESCRICAO is, and then restores the flag. A field
    // the dataset lacks is skipped.
    auto grava = [&ds](const char* c, const QVariant& v) {
        if (db::Field* f = ds.FindField(c)) {
            const bool leitura = f->ReadOnly;
            f->ReadOnly = false;
            f->SetValue(v);
            f->ReadOnly = leitura;
        }
    };
    grava("DESCRICAO", p.FieldByName("DESCRICAO").Value());
    grava("PRCODIGOFORNECEDOR", p.FieldByName("PRCODIGOFORNECEDOR").Value());
    const db::DataSet& venda = VPen().quVenda;
    // The previous sale price applies only when the sale open in the order window has BAIXA equal
    // to "T"; with no sale open or no such column the current price is used.
    const bool anterior = venda.Active() && venda.FindField("BAIXA") && venda.FieldByName("BAIXA").AsString() == "T";
    grava("VALOR", p.FieldByName(anterior ? "PCO_VDA_ANTERIOR" : "PCO_VENDA").AsFloat());
    double desconto = p.FieldByName("DESCONTO").AsFloat();
    const QString esquema = dm.ParamEmpresa("AT_PRECO_VENDA");
    // Only these two schemes read the customer's branch and the operation kind; under any other
    // setting the product's own discount stands.
    if (esquema == "1" || esquema == "2")
        desconto = DescontoPendencia(esquema, VPen().RamoCliente(cliente_).trimmed(),
                                     p.FieldByName("GRUPO").AsString().trimmed(), VPen().TipoOperacao("00000"), desconto);
    grava("DESCONTO", desconto);
    grava("ICMS", p.FieldByName("PERCENTUAL_ICMS").AsFloat());
    grava("IPI", p.FieldByName("AIQ_IPI").AsFloat());
    // A six-character code starting with COL stands for a collection: COL123 takes as its price
    // the sum of the sale prices of the products whose COD_EMB_COLECAO is 123, replacing the price
    // written above. TOTAL_UNIT follows this final price when the item is posted.
    if (codigo.size() == 6 && codigo.left(3).toUpper() == "COL")
        grava("VALOR", NumeroDe(vendas::Valor(dm, "select sum(PCO_VENDA) from ACEC1101 where COD_EMB_COLECAO = ?",
                                              {codigo.mid(3, 3)})));
}

// Shows the line total while the item is being edited: 3 units at 10.00 with 5 percent discount
// give 30.00 less 1.50, that is 28.50. Until both quantity and price are above zero the total is
// left as it stands, as happens on a new row without a quantity.
void TfmVendasPendencia::TotalDoItem(db::Field& campo)
{
    db::DataSet& ds = campo.Owner();
    const double quantidade = ds.FieldByName("QUANTIDADE").AsFloat(), valor = ds.FieldByName("VALOR").AsFloat();
    if (!(quantidade > 0 && valor > 0))
        return;
    double total = valor * quantidade;
    const double desconto = ds.FieldByName("DESCONTO").AsFloat();
    if (desconto > 0)
        total -= desconto / 100 * total;
    ds.FieldByName("TOTAL_UNIT").SetAsFloat(total);
}

// Completes the item and then checks it. The number, the total and the order reference are filled
// in first because the user does not type them; the checks that follow concern the finished row.
void TfmVendasPendencia::quPendenciaBeforePost(db::DataSet& ds)
{
    TraceScope t("[TfmVendasPendencia.quPendenciaBeforePost]");
    auto c = [&ds](const char* nome) -> db::Field& { return ds.FieldByName(nome); };
    // An item that already has a positive number keeps it; only a new one takes the next in the
    // order's sequence.
    if (c("COD").AsInteger() <= 0)
        c("COD").SetAsInteger(VPen().SequenciaVendasItem(numero_));
    // Calculated again from the current fields, whatever TotalDoItem left: a price of 10.00 less 5
    // percent is 9.50, times 3 is 28.50.
    c("TOTAL_UNIT").SetAsFloat((c("VALOR").AsFloat() - c("DESCONTO").AsFloat() / 100 * c("VALOR").AsFloat()) *
                               c("QUANTIDADE").AsFloat());
    if (c("NUMERO_PEDIDO").AsString().isEmpty())
        c("NUMERO_PEDIDO").SetAsString(numero_);
    const QString falta = QString::fromUtf8("Campo '%1' não informado.");
    if (c("NUMERO_PEDIDO").IsNull())
        MostraAviso(falta.arg("Numero Documento"), true);
    // Written as a negated comparison, so zero, negative values and NaN are all caught.
    if (!(c("VALOR").AsFloat() > 0))
        MostraAviso(falta.arg("Valor"), true);
    if (!(c("QUANTIDADE").AsFloat() > 0))
        MostraAviso(falta.arg("Quantidade"), true);
    if (c("CODIGO").IsNull())
        MostraAviso(falta.arg(QString::fromUtf8("Código")), true);
}

// Numbers and inserts the header of a new pending order with zero totals, loads it into the window
// and returns its number. The caller stores that number in the sale, which is how the same pending
// order is found the next time.
QString TfmVendasPendencia::AbrePendencia(const QString& cliente, const QString& vendedor,
                                          const QString& representante, const QString& tabela,
                                          const QString& transportadora)
{
    TraceScope t("[TfmVendasPendencia.AbrePendencia]");
    TdmGlobal& dm = *dmGlobal;
    QString numero;
    try {
        // a pending order is numbered as any order of the branch, whoever sells it
        numero = VPen().ProximoNumeroVendas(dm.FilialAtual(), "0", QString());
        vendas::Executa(dm,
                        "insert into AVEC8501 (NUMERO_PEDIDO, CODIGO_CLIENTE, CODIGO_VENDEDOR, TABELA_VENCIMENTO, "
                        "CODIG_TRANSPORTADORA, COD_REPRES, DATA_EMISSAO, OPERACAO, AUX2, DESCONTO_GERAL, AUX1, "
                        "VALOR_TOTAL, VALOR_ICMS, VALOR_IPI) values (?, ?, ?, ?, ?, ?, ?, '00000', '0', 0, 0, 0, 0, 0)",
                        {numero, cliente, vendedor, tabela, transportadora, representante,
                         QDateTime(QDate::currentDate(), QTime(0, 0))});
    } catch (const db::EAbort&) {
        // An abort passes through untouched, without a second message; other errors are reported
        // and then turned into an abort, so the caller never goes on with a number whose header
        // was not inserted.
        throw;
    } catch (const std::exception& e) {
        TratarExcecaoBanco("TfmVendasPendencia.AbrePendencia", e, numero);
        MostraAviso(QString::fromUtf8("Não foi possível inserir pedido de pendência."));
        throw db::EAbort();
    }
    CarregarPendencia(numero, cliente);
    return numero;
}

// Opens the items of one pending order, brings its totals up to date and fills the header labels.
// It serves both a new order and one already linked to the sale.
bool TfmVendasPendencia::CarregarPendencia(const QString& numero, const QString& cliente)
{
    TraceScope t("[TfmVendasPendencia.CarregarPendencia]");
    // Both are stored before the dataset opens because its rules depend on them: the number goes
    // into new items and the customer decides the branch discount.
    numero_ = numero;
    cliente_ = cliente;
    const QString esquema = dmGlobal->ParamEmpresa("PVNUMERO");
    if (numero.size() > 5 && (esquema == "P" || esquema.isEmpty()))
        MostraAviso(QString::fromUtf8("Número Inválido."));
    try {
        // Closed first so that the query runs again with the new number.
        quPendencia.Close();
        quPendencia.ParamByName("numero").SetAsString(numero);
        quPendencia.Open();
    } catch (const db::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        TratarExcecaoBanco("TfmVendasPendencia.CarregarPendencia", e, numero);
    }
    CalculaPedido(numero);
    MostraCabecalho(cliente);
    return true;
}

void TfmVendasPendencia::MostraCabecalho(const QString& cliente)
{
    ui_->laNumPed->setText(numero_);
    ui_->laCodCli->setText(cliente);
    ui_->laCliente->setText(
        TextoDe(vendas::Valor(*dmGlobal, "select NOME from AUGC0301 where CODIGO_CLIENTE = ?", {cliente})));
}

// The header's totals straight from the items: the discount of each item, the value less those discounts, the
// ICMS on the value with its IPI, and the IPI. Any non-empty number gets them, however long: a numbering of six
// digits or more would otherwise never have totals.
void TfmVendasPendencia::CalculaPedido(const QString& numero)
{
    // Two units at 100.00 with 10 percent discount, 5 percent IPI and 18 percent ICMS give a
    // discount of 20.00, a total of 180.00, an IPI of 10.00 and an ICMS of 37.80, which is 18
    // percent of 210.00. Both taxes are taken on the value before the discount.
    TraceScope t("[TfmVendasPendencia.CalculaPedido]");
    if (numero.trimmed().isEmpty())
        return;
    TdmGlobal& dm = *dmGlobal;
    db::Query q(&dm.Database1, &dm.IBTransaction1, "quTotaisPendencia");
    // The coalesce calls turn the null sums of an order without items into zeros, so removing the
    // last item still writes proper totals.
    vendas::Abre(q, "select count(*) as TOTREG,"
                    " coalesce(sum(QUANTIDADE * VALOR * DESCONTO / 100.00), 0) as TOTDESC,"
                    " coalesce(sum(VALOR * QUANTIDADE), 0) as BRUTO,"
                    " coalesce(sum(QUANTIDADE * (VALOR + VALOR * IPI / 100.00) * ICMS / 100.00), 0) as TOTALICMS,"
                    " coalesce(sum(QUANTIDADE * VALOR * IPI / 100.00), 0) as TOTALIPI"
                    " from AVEC85IT where NUMERO_PEDIDO = ?",
                 {numero});
    const int itens = q.FieldByName("TOTREG").AsInteger();
    const double desconto = q.FieldByName("TOTDESC").AsFloat();
    const double total = q.FieldByName("BRUTO").AsFloat() - desconto;
    const double icms = q.FieldByName("TOTALICMS").AsFloat(), ipi = q.FieldByName("TOTALIPI").AsFloat();
    q.Close();
    // written as currency values
    vendas::Executa(dm, "update AVEC8501 set DESCONTO_GERAL = ?, VALOR_TOTAL = ?, VALOR_ICMS = ?, VALOR_IPI = ? "
                        "where NUMERO_PEDIDO = ?",
                    {Arredonda4Monetario(desconto), Arredonda4Monetario(total), Arredonda4Monetario(icms),
                     Arredonda4Monetario(ipi), numero});
    Rodape().Panels(0).SetText("Total de Itens " + QString::number(itens));
    Rodape().Panels(1).SetText("Valor Total R$ " + vendas::TextoMoeda(total));
}

// Starts a new item from the product search. Only the code is taken from the result: setting it
// runs CODIGOValidate, which reads price, discount and taxes itself, so a searched product and a
// typed one follow the same rules.
void TfmVendasPendencia::ProcuraProduto()
{
    QString codigo, descricao;
    double custo = 0, venda = 0, icms = 0, ipi = 0, desconto = 0;
    if (!SelecionaProduto(codigo, descricao, custo, venda, icms, ipi, desconto, false) || codigo.isEmpty())
        return;
    if (!quPendencia.Active())
        quPendencia.Open();
    // The item being edited is posted before the new row begins, so its checks apply to it first
    // and an exception there leaves no new row started.
    if (vendas::EmEdicao(quPendencia))
        quPendencia.Post();
    quPendencia.Append();
    quPendencia.FieldByName("CODIGO").SetAsString(codigo);
}

// Posts the item still being edited before the order window loads the pending order, then closes
// through FormClose, which finds nothing left to post.
void TfmVendasPendencia::sbLevaClick()
{
    if (vendas::EmEdicao(quPendencia))
        quPendencia.Post();
    VPen().CarregaPedidoVenda(numero_);
    Close();
}

void TfmVendasPendencia::FormShow() { SalvarConfiguracaoDBGrid(Grade(), true); }

// Opens the product search on plain F9 and returns true to mark the key as handled; F9 with a
// modifier is left alone. KeyPreview, set in the constructor, lets the form see the key while the
// grid has the focus.
bool TfmVendasPendencia::FormKeyDown(QKeyEvent* e)
{
    if (e->key() == Qt::Key_F9 && e->modifiers() == Qt::NoModifier) {
        ProcuraProduto();
        return true;
    }
    return false;
}

// Closing keeps an item still being edited by posting it, so the rules of quPendenciaBeforePost
// apply here too. The window is only hidden, not freed, because the unique_ptr in
// AbrirPendenciaPedido destroys it.
void TfmVendasPendencia::FormClose(ui::CloseAction& action)
{
    SalvarConfiguracaoDBGrid(Grade(), false);
    if (quPendencia.Active() && vendas::EmEdicao(quPendencia))
        quPendencia.Post();
    quPendencia.Close();
    action = ui::CloseAction::caHide;
}

// Opens the pending order linked to the current sale, creating it on first use. NUMERO_O_COM in
// the sale holds the link: filled, that order is loaded; blank, a new one is made from the sale's
// customer, seller, representative, payment table and carrier. Without an open, numbered sale
// nothing happens.
void AbrirPendenciaPedido()
{
    TraceScope t("[TfmVendas.bbPendenciaClick]");
    TdmVendas& v = VPen();
    db::Query& venda = v.quVenda;
    if (!venda.Active() || venda.FieldByName("NUMERO_PEDIDO").AsString().trimmed().isEmpty())
        return;
    ui::BusyCursor ampulheta;
    std::unique_ptr<TfmVendasPendencia> janela = std::make_unique<TfmVendasPendencia>();
    fmVendasPendencia = janela.get();
    const QString cliente = venda.FieldByName("CODIGO_CLIENTE").AsString();
    const QString pendente = venda.FieldByName("NUMERO_O_COM").AsString().trimmed();
    if (!pendente.isEmpty()) {
        janela->CarregarPendencia(pendente, cliente);
    } else {
        // If this throws, the sale is not touched, and leaving the function destroys the window
        // and resets the global pointer.
        const QString numero = janela->AbrePendencia(cliente, venda.FieldByName("CODIGO_VENDEDOR").AsString(),
                                                     venda.FieldByName("COD_REPRES").AsString(),
                                                     venda.FieldByName("TABELA_VENCIMENTO").AsString(),
                                                     venda.FieldByName("CODIG_TRANSPORTADORA").AsString());
        // A sale already being edited or inserted stays in that state, so the link is posted
        // together with the changes already made to it.
        if (venda.State() == db::DataSetState::dsBrowse)
            venda.Edit();
        venda.FieldByName("NUMERO_O_COM").SetAsString(numero);
        venda.Post();
        // Confirmed after the link is posted and before the modal window opens, so this step does
        // not wait for the user to finish with the items.
        dmGlobal->ConfirmaRetendo();
    }
    janela->ShowModal();
}
