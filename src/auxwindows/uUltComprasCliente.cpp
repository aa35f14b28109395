/*
 * Lists the products a customer has ordered, with the last purchase of each, and adds the ticked
 * ones to a sales order. UltimasCompras drives it: it creates the form, fills the form's memory
 * table, shows it modally and, on mrOk, copies the ticked rows into the items of dmVendas. The
 * memory table is the state the steps share, so the form has to outlive the insertion. Field
 * change handlers keep the percentages of a row current, and each post refreshes the subtotal
 * label.
 */
#include "auxwindows/uUltComprasCliente.h"
#include "ui_uUltComprasCliente.h"
#include "auxiliary/uDataOut.h"
#include "core/uDataMod.h"
#include "core/uInstrucoes.h"
#include "core/uJanelasModulo.h"
#include "core/uSessao.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Events.h"
#include "sales/dmVendas.h"
#include "search/uGradeLayout.h"
#include <QLabel>
#include <QLocale>
#include <algorithm>

TfmUltComprasCliente* fmUltComprasCliente = nullptr;

namespace {

// Besides the window, this registers an entry that takes the order and the customer as texts. An
// argument left out reads as an empty string, because QVariantList::value gives a default for a
// missing index.
const bool registradaUltCompras = [] {
    RegistrarJanelaModulo("TfmUltComprasCliente", fmUltComprasCliente);
    AcrescentarEntradaOut({"UltimasCompras", {"pedido:texto", "cliente:texto"}, [](QVariantList& a) -> QVariant {
                               UltimasCompras(a.value(0).toString(), a.value(1).toString());
                               return {};
                           }});
    return true;
}();

// One row per product, adding up the value and quantity of all the customer's orders. The 5 in the
// group by is the position of DISPONIVEL, the stock less QTDE_PRODUCAO, with nulls taken as zero.
const char* const kSQLProdutosCliente =
    "select pr.PRDESCRICAOCOMERCIAL, pr.CODIGO, pr.DESCRICAO, pr.PCO_VENDA,\n"
    "  coalesce(pr.ESTOQUE, 0) - coalesce(pr.QTDE_PRODUCAO, 0) as DISPONIVEL,\n"
    "  sum(it.VALOR) as TODOSVALORES, sum(it.QUANTIDADE) as TODASQUANTIDADE\n"
    "from AVEC8501 pv\njoin AVEC85IT it on it.NUMERO_PEDIDO = pv.NUMERO_PEDIDO\njoin ACEC1101 pr on pr.CODIGO = it.CODIGO\n"
    "where pv.CODIGO_CLIENTE = :CLIENTE\n"
    "group by pr.PRDESCRICAOCOMERCIAL, pr.CODIGO, pr.DESCRICAO, pr.PCO_VENDA, 5\norder by pr.DESCRICAO";
// The latest order comes first and the higher order number decides between two of the same date,
// so the single row fetched is the last purchase.
const char* const kSQLUltimoItem =
    "select first 1 it.VEITCAMPOFILTRO, pv.DATA_EMISSAO, it.QUANTIDADE, it.VEITVALORCOMDESCONTO\n"
    "from AVEC85IT it join AVEC8501 pv on pv.NUMERO_PEDIDO = it.NUMERO_PEDIDO\n"
    "where it.CODIGO = :PRODUTO and pv.CODIGO_CLIENTE = :CLIENTE\norder by pv.DATA_EMISSAO desc, pv.NUMERO_PEDIDO desc";
const RegistroInstrucoes instrucoesUltCompras{"TfmUltComprasCliente",
                                              [] { return QStringList{kSQLProdutosCliente, kSQLUltimoItem}; }};

using F = db::FieldType;
struct CampoUltCompra {
    const char* nome;
    F tipo;
    int tamanho;
    const char* rotulo;
    const char* formato;
};
// The names are what the rest of the code looks fields up by. A null format leaves the field's
// display format alone, and the size is given for the text fields and is 0 for the others.
const CampoUltCompra kCamposUltCompra[] = {
    {"CodigoProduto", F::ftString, 11, "Cód. Produto", nullptr},
    {"DescricaoProduto", F::ftString, 100, "Descrição Produto", nullptr},
    {"DescricaoComercial", F::ftString, 100, "Descrição Comercial", nullptr},
    {"DataUltimaCompra", F::ftDate, 0, "Data Última Compra", "dd/mm/yy"},
    {"UltimaQuantidade", F::ftFloat, 0, "Última Quantidade", nullptr},
    {"TodasQuantidade", F::ftFloat, 0, "Todas Quantidade", nullptr},
    {"UltimoValorPago", F::ftFloat, 0, "Último Valor Pago", "#,##0.00"},
    {"TodosValores", F::ftFloat, 0, "Todos Valores", "#,##0.00"},
    {"QuantidadeEmEstoque", F::ftFloat, 0, "Quantidade Em Estoque", nullptr},
    {"Desconto", F::ftFloat, 0, "Desconto", "#,##0.00"},
    {"Acrescimo", F::ftFloat, 0, "Acrescimo", "#,##0.00"},
    {"Rotatividade", F::ftString, 100, "Rotatividade", nullptr},
    {"QuantidadeIns", F::ftFloat, 0, "Quant. Ins.", nullptr},
    {"ValorIns", F::ftFloat, 0, "Valor Ins.", "#,##0.00"},
    {"Selecionado", F::ftBoolean, 0, "Sel.", nullptr},
};
// The grid's columns in display order; each name must exist in kCamposUltCompra. A null title is
// passed to the grid as an empty one.
const std::pair<const char*, const char*> kColunasUltCompra[] = {
    {"Selecionado", "Sel."},           {"QuantidadeIns", "Quantidade"}, {"CodigoProduto", nullptr},
    {"DescricaoProduto", nullptr},     {"QuantidadeEmEstoque", "Estoque"}, {"DataUltimaCompra", "Última Compra"},
    {"UltimaQuantidade", "Última Quant."}, {"UltimoValorPago", "Último Valor"}, {"Desconto", nullptr},
    {"Rotatividade", nullptr}};

// Has to run before CreateDataSet, as both callers do, and once per table, since each call adds
// the fields again.
void DeclaraCampos(db::MemTable& t)
{
    for (const CampoUltCompra& c : kCamposUltCompra) {
        db::Field& f = t.AddField(c.nome, c.tipo, c.tamanho);
        f.DisplayLabel = QString::fromUtf8(c.rotulo);
        if (c.formato)
            f.DisplayFormat = c.formato;
    }
    // Either value changing recalculates the row. The calculation writes Desconto and Acrescimo,
    // which get no handler here, so it does not trigger itself.
    for (const char* c : {"UltimoValorPago", "ValorIns"})
        t.FieldByName(c).OnChange = [](db::Field& f) { CalculaDiferencaUltimaCompra(f.Owner()); };
}

} // namespace

// The percentage is taken on the larger of the two values. Paid 80 and now 100 gives (1 - 80/100)
// * 100 = 20 in Desconto; paid 100 and now 80 gives 20 in Acrescimo. The opposite field is zeroed,
// so a row does not carry both.
void CalculaDiferencaUltimaCompra(db::DataSet& l)
{
    const double pago = l.FieldByName("UltimoValorPago").AsFloat(), ins = l.FieldByName("ValorIns").AsFloat();
    // Without two positive, different values there is nothing to compare, and both fields keep
    // what they hold.
    if (pago <= 0 || ins <= 0 || pago == ins)
        return;
    const auto pct = [](double a, double b) {
        const double r = (1 - a / b) * 100;
        return std::isfinite(r) && r > 0 ? Arredonda2Monetario(r) : 0.0;
    };
    if (ins > pago) {
        l.FieldByName("Desconto").SetAsFloat(pct(pago, ins));
        l.FieldByName("Acrescimo").SetAsFloat(0);
    } else {
        l.FieldByName("Acrescimo").SetAsFloat(pct(ins, pago));
        l.FieldByName("Desconto").SetAsFloat(0);
    }
}

// Works in three passes: read the products, look up the last purchase of each, then sort and
// append. The rows wait in a vector because Rotatividade, the first sort key, is known after the
// second pass.
void PreencheUltimasCompras(db::MemTable& tabela, const QString& cliente)
{
    TraceScope t("[UltimasCompras.Preenche]");
    // The form declares its fields in its constructor, while a bare table gets them here; either
    // way the table is emptied, so a second fill does not duplicate rows.
    if (tabela.FieldCount() == 0)
        DeclaraCampos(tabela);
    if (!tabela.Active())
        tabela.CreateDataSet();
    tabela.EmptyTable();
    struct Linha {
        QString codigo, descricao, comercial, rotatividade;
        double venda, estoque, todosValores, todasQuantidade, ultimaQuantidade = 0, ultimoValor = 0;
        QDate data{};
    };
    std::vector<Linha> linhas;
    db::Query q(&dmGlobal->Database1, &dmGlobal->IBTransaction1, "quUltComprasProdutos");
    q.SetSQLText(kSQLProdutosCliente);
    q.ParamByName("CLIENTE").SetAsString(cliente);
    q.Open();
    for (; !q.Eof(); q.Next())
        linhas.push_back({q.FieldByName("CODIGO").AsString(), q.FieldByName("DESCRICAO").AsString(),
                          q.FieldByName("PRDESCRICAOCOMERCIAL").AsString(), {}, q.FieldByName("PCO_VENDA").AsFloat(),
                          q.FieldByName("DISPONIVEL").AsFloat(), q.FieldByName("TODOSVALORES").AsFloat(),
                          q.FieldByName("TODASQUANTIDADE").AsFloat()});
    q.Close();
    db::Query u(&dmGlobal->Database1, &dmGlobal->IBTransaction1, "quUltComprasItem");
    u.SetSQLText(kSQLUltimoItem);
    // The same statement serves every product; it is closed before the parameters change and
    // opened again for the next one.
    for (Linha& l : linhas) {
        u.Close();
        u.ParamByName("PRODUTO").SetAsString(l.codigo);
        u.ParamByName("CLIENTE").SetAsString(cliente);
        u.Open();
        if (!u.IsEmpty()) {
            l.rotatividade = u.Fields(0).AsString();
            l.data = u.Fields(1).AsDateTime().date();
            l.ultimaQuantidade = u.Fields(2).AsFloat();
            l.ultimoValor = u.Fields(3).AsFloat();
        }
    }
    u.Close();
    // Upper and lower case are treated alike: group "a" comes before "B", and inside a group the
    // description decides. The stable sort leaves full ties in the order the query gave them.
    std::stable_sort(linhas.begin(), linhas.end(), [](const Linha& a, const Linha& b) {
        const int r = QString::compare(a.rotatividade, b.rotatividade, Qt::CaseInsensitive);
        return r != 0 ? r < 0 : QString::compare(a.descricao, b.descricao, Qt::CaseInsensitive) < 0;
    });
    for (const Linha& l : linhas) {
        tabela.Append();
        const auto f = [&](const char* c) -> db::Field& { return tabela.FieldByName(c); };
        f("CodigoProduto").SetAsString(l.codigo);
        f("DescricaoProduto").SetAsString(l.descricao);
        f("DescricaoComercial").SetAsString(l.comercial);
        // Without a last purchase the date field stays null.
        if (l.data.isValid())
            f("DataUltimaCompra").SetAsDateTime(QDateTime(l.data, QTime(0, 0)));
        f("UltimaQuantidade").SetAsFloat(l.ultimaQuantidade);
        f("TodasQuantidade").SetAsFloat(l.todasQuantidade);
        f("TodosValores").SetAsFloat(l.todosValores);
        f("QuantidadeEmEstoque").SetAsFloat(l.estoque);
        // Zeroed ahead of UltimoValorPago and ValorIns, whose change handler fills these two;
        // zeroing them afterwards would wipe the calculated percentage.
        f("Desconto").SetAsFloat(0);
        f("Acrescimo").SetAsFloat(0);
        f("Rotatividade").SetAsString(l.rotatividade);
        // The quantity to insert starts as that of the last purchase, and ValorIns below starts as
        // the product's PCO_VENDA.
        f("QuantidadeIns").SetAsFloat(l.ultimaQuantidade);
        f("Selecionado").SetValue(false);
        f("UltimoValorPago").SetAsFloat(l.ultimoValor);
        f("ValorIns").SetAsFloat(l.venda);
        tabela.Post();
    }
    tabela.First();
}

// Each row is rounded before it is added, so the total matches the row amounts: two rows of 1 x
// 1.004 give 1.00 + 1.00 = 2.00, not 2.01. A table that is not open gives 0.
double SubTotalUltimasCompras(db::MemTable& tabela)
{
    double total = 0;
    if (!tabela.Active())
        return 0;
    // The scan moves the table's cursor, and it also runs after each post, so the bookmark brings
    // back the row the user or the fill was on. Controls are disabled meanwhile so that the grid
    // does not follow the scan.
    const db::Bookmark marca = tabela.GetBookmark();
    tabela.DisableControls();
    for (tabela.First(); !tabela.Eof(); tabela.Next())
        if (tabela.FieldByName("Selecionado").AsBoolean())
            total += Arredonda2Monetario(tabela.FieldByName("QuantidadeIns").AsFloat() * tabela.FieldByName("ValorIns").AsFloat());
    tabela.GotoBookmark(marca);
    tabela.EnableControls();
    return total;
}

// A blank order number means the order already loaded in dmVendas. Each ticked row has its own
// try, so one that is refused does not stop those after it.
void InsereUltimasCompras(db::MemTable& tabela, const QString& pedido)
{
    TraceScope t("[UltimasCompras]");
    TdmVendas& v = *dmVendas();
    const QString atual = v.quVenda.Active() && !v.quVenda.IsEmpty() ? v.quVenda.FieldByName("NUMERO_PEDIDO").AsString() : QString();
    // Both sides are trimmed, so " 1204 " against a loaded "1204" causes no reload. With no order
    // open, atual is empty and any number given is loaded.
    if (!pedido.trimmed().isEmpty() && pedido.trimmed() != atual.trimmed())
        v.CarregaPedidoVenda(pedido.trimmed());
    db::Query& item = v.quVendaItem;
    for (tabela.First(); !tabela.Eof(); tabela.Next()) {
        if (!tabela.FieldByName("Selecionado").AsBoolean())
            continue;
        try {
            item.Append();
            // The product goes in first and the row's own price, quantity and discount follow, so
            // these stand over anything that a change of CODIGO may fill in.
            item.FieldByName("CODIGO").SetText(tabela.FieldByName("CodigoProduto").AsString());
            item.FieldByName("VALOR").SetAsFloat(tabela.FieldByName("ValorIns").AsFloat());
            item.FieldByName("QUANTIDADE").SetAsFloat(tabela.FieldByName("QuantidadeIns").AsFloat());
            item.FieldByName("VEITCAMPOFILTRO").SetAsString(tabela.FieldByName("Rotatividade").AsString());
            item.FieldByName("DESCONTO").SetAsFloat(tabela.FieldByName("Desconto").AsFloat());
            item.Post();
        } catch (const std::exception& e) {
            t(QString(" EXCEPTION --> ") + e.what());
            // a refused row leaves nothing half-typed for the next
            if (item.State() != db::DataSetState::dsBrowse)
                item.Cancel();
        }
    }
}

TfmUltComprasCliente::TfmUltComprasCliente(QWidget* parent)
    : ui::Form("fmUltComprasCliente", parent), ui_(std::make_unique<Ui::TfmUltComprasCliente>())
{
    ui_->setupUi(this);
    setObjectName("fmUltComprasCliente");
    SetStayOnTop(true);
    WindowPosition = ui::Position::poScreenCenter;
    DefaultCloseAction = ui::CloseAction::caFree;
    // The fields come before CreateDataSet, which builds the table from them, and the table exists
    // before the grid is bound to it.
    DeclaraCampos(cdsUltimasCompras);
    cdsUltimasCompras.CreateDataSet();
    cdsUltimasCompras.AfterPost = [this](db::DataSet&) { AtualizaSubTotal(); };
    ui::DBGrid& g = *ui_->dbgdUltimasCompras;
    {
        // The inner block ends the life of lote once the columns are in, before the grid is set up
        // further.
        ui::ColumnsUpdate lote(g);
        for (const auto& [campo, titulo] : kColunasUltCompra) {
            ui::GridColumn& c = g.AddColumn(campo, titulo ? QString::fromUtf8(titulo) : QString());
            // The tick and the quantity are the two columns open to typing. ValorIns has no
            // column, so the user does not edit the price in this grid.
            c.ReadOnly = QLatin1String(campo) != QLatin1String("Selecionado") && QLatin1String(campo) != QLatin1String("QuantidadeIns");
        }
    }
    g.setSelectionMode(QAbstractItemView::ExtendedSelection);
    // The event gives the column itself while the helper needs its position, so the column is
    // found by address.
    g.OnTitleClick = [&g](ui::GridColumn& c) {
        for (int i = 0; i < g.ColumnCount(); ++i)
            if (&g.Columns(i) == &c) {
                dbgdGeralTitleClick_SM(g, i);
                SalvarConfiguracaoDBGrid_SM(g, false);
            }
    };
    BindFields({&cdsUltimasCompras});
    dmGlobal->CarregarConfiguracaoJanela(this);
    ui::OnClick(ui_->btImportar, this, [this] { btImportarClick(); });
}

TfmUltComprasCliente::~TfmUltComprasCliente() = default;

ui::DBGrid& TfmUltComprasCliente::Grade() { return *ui_->dbgdUltimasCompras; }
QString TfmUltComprasCliente::SubTotal() const { return ui_->lbSubTotal->text(); }

void TfmUltComprasCliente::AtualizaSubTotal()
{
    // The Brazilian locale writes 1234.5 as 1.234,50.
    ui_->lbSubTotal->setText("Sub-Total: R$ " + QLocale(QLocale::Portuguese, QLocale::Brazil)
                                                    .toString(SubTotalUltimasCompras(cdsUltimasCompras), 'f', 2));
}

// Checks the ticked rows and sets the modal result; the insertion itself is done by UltimasCompras
// after ShowModal returns.
void TfmUltComprasCliente::btImportarClick()
{
    db::MemTable& t = cdsUltimasCompras;
    // A tick or quantity still being edited is posted first, so the checks and the insertion see
    // it.
    if (t.State() != db::DataSetState::dsBrowse)
        t.Post();
    for (t.First(); !t.Eof(); t.Next()) {
        if (!t.FieldByName("Selecionado").AsBoolean())
            continue;
        if (t.FieldByName("QuantidadeIns").AsFloat() <= 0)
            MostraAviso("Você deve informar a quantidade.", true);
        if (t.FieldByName("ValorIns").AsFloat() <= 0)
            MostraAviso("Você deve informar o valor.", true);
    }
    SetModalResult(ui::mrOk);
}

void TfmUltComprasCliente::FormClose(ui::CloseAction& action)
{
    dmGlobal->SalvarConfiguracaoJanela(this);
    SalvarConfiguracaoDBGrid_SM(*ui_->dbgdUltimasCompras, false);
    action = ui::CloseAction::caFree;
}

void UltimasCompras(const QString& pedido, const QString& cliente)
{
    TraceScope t("[UltimasCompras]");
    CriarDataOut();
    fmUltComprasCliente = new TfmUltComprasCliente();
    fmUltComprasCliente->BindGlobal(&fmUltComprasCliente);
    // Deletes the form on every way out, including a cancel or an exception. It goes through the
    // global pointer, and deleting a null one does nothing.
    struct Libera {
        ~Libera() { delete fmUltComprasCliente; }
    } libera;
    PreencheUltimasCompras(fmUltComprasCliente->cdsUltimasCompras, cliente);
    SalvarConfiguracaoDBGrid_SM(fmUltComprasCliente->Grade(), true);
    if (fmUltComprasCliente->ShowModal() != ui::mrOk)
        return;
    InsereUltimasCompras(fmUltComprasCliente->cdsUltimasCompras, pedido);
}
