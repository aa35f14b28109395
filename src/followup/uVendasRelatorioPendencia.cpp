/*
 * Prints or previews the pending-orders report from the ranges typed in a window. The window packs
 * its edits and radio buttons into a FiltroPendencia, and Mostra hands it to a new report object
 * for each run. GeraRelatorio lays the bands out for the chosen kind, opens the order query and
 * only sets the text of the item query, which is reopened for each order while the report runs.
 * The band callbacks add up the totals in the report object, and the summary band writes them out.
 * Both statements use the same product filter, so an order is picked by the products it then
 * lists.
 */
#include "followup/uVendasRelatorioPendencia.h"
#include "core/uDataMod.h"
#include "core/uExcecao.h"
#include "core/uJanelasModulo.h"
#include "core/uSQL.h"
#include "core/uSessao.h"
#include "partners/uPesquisaCliente.h"
#include "platform/db/Errors.h"
#include "platform/db/FieldFormat.h"
#include "platform/report/Printing.h"
#include "platform/ui/Edits.h"
#include "platform/ui/Events.h"
#include "products/uPesquisaProdutos.h"
#include "sales/dmVendas.h"
#include "reports/uVisualizadorRelatorio.h"
#include "search/uPesquisaFornecedor.h"
#include "shared/uGlobal.h"
#include "ui_uVendasRelatorioPendencia.h"
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>
#include <exception>

TfmVendasRelatorioPendencia* fmVendasRelatorioPendencia = nullptr;

using report::BandKind;
using report::ObjectKind;

namespace {

const bool pendenciaRegistrada = [] {
    RegistrarJanelaModulo("TfmVendasRelatorioPendencia", fmVendasRelatorioPendencia);
    return true;
}();

const char* const tag = "[TqrVendasRelatorioPendenciaImpressao.GeraRelatorio]";
// Indexed by FiltroPendencia::ordem, so the entries must follow the order of the rbOrdem buttons
// in Filtro: 0 sorts by number, 2 by customer.
const char* const colunasOrdem[] = {"ped.NUMERO_PEDIDO", "ped.DATA_EMISSAO", "ped.CODIGO_CLIENTE",
                                    "ped.CODIGO_VENDEDOR"};
// The group by list. It must name the same columns as selecaoPedido below, since that select has
// no aggregates and each of its columns has to be grouped.
const char* const colunasPedido =
    "ped.AUX2, ped.CODIGO_CLIENTE, ped.CODIGO_VENDEDOR, ped.DATA_EMISSAO, ped.DATA_ENTREGA, ped.DESCONTO_GERAL, "
    "ped.FRETE, ped.IMPRESSO_NF, ped.NUMERO_PEDIDO, ped.OPERACAO, ped.TABELA_VENCIMENTO, ped.VALOR_TOTAL, "
    "ped.OPERADOR, cli.NOME, ven.FNOME";
// Same columns with aliases for the two names; the order band reads them as NOMECLIENTE and
// NOMEVENDEDOR.
const char* const selecaoPedido =
    "ped.AUX2, ped.CODIGO_CLIENTE, ped.CODIGO_VENDEDOR, ped.DATA_EMISSAO, ped.DATA_ENTREGA, ped.DESCONTO_GERAL, "
    "ped.FRETE, ped.IMPRESSO_NF, ped.NUMERO_PEDIDO, ped.OPERACAO, ped.TABELA_VENCIMENTO, ped.VALOR_TOTAL, "
    "ped.OPERADOR, cli.NOME as NomeCliente, ven.FNOME as NomeVendedor";

// The two sums of "Saldos (Parcial)" by the company's partial-delivery rule.
struct SomaSaldo {
    const char* parcial;   // the EA.PVPARCIALUNICO values of the row, "|"-separated; "" the rest
    const char* futura;
    const char* entregue;
};
// The catch-all row with the empty parcial must stay last, because Soma stops at the first match.
// With it, the line's VEITENTREGA letter decides the side: a line of 10 marked F and one of 4
// marked E for the same product give FUTURA 10 and ENTREGUE 4.
const SomaSaldo somasSaldo[] = {
    {"S|P", "sum(coalesce(it.VEITENTREGATOTAL, 0))", "sum(coalesce(it.VEITENTREGAQUANTIDADE, 0))"},
    {"", "sum(case when it.VEITENTREGA in ('F', 'I') then coalesce(it.QUANTIDADE, 0) else 0 end)",
     "sum(case when it.VEITENTREGA = 'E' then coalesce(it.QUANTIDADE, 0) else 0 end)"},
};
const SomaSaldo& Soma()
{
    const QString p = dmGlobal ? dmGlobal->ParamEmpresa("PVPARCIALUNICO").trimmed() : QString();
    // The parameter is compared with whole entries, so S or P picks the first row; an empty or
    // different value falls to the catch-all.
    for (const SomaSaldo& s : somasSaldo)
        if (!*s.parcial || QString::fromLatin1(s.parcial).split('|').contains(p)) return s;
    return somasSaldo[1];
}

QString Valor(double v) { return db::FormatFloat("###,###,##0.00", v); }

// The order-header column chosen in the list, accepted only when it is a column of the orders table.
QString CondicaoCampo(const QString& campo, const QString& valor)
{
    // An empty result adds no condition, so a column chosen without a value, or a value without a
    // column, leaves the orders unrestricted.
    if (campo.trimmed().isEmpty() || valor.trimmed().isEmpty() || !dmGlobal) return {};
    db::DataSet* venda = dmVendas() ? &dmVendas()->quVenda : nullptr;
    if (!venda) return {};
    // the list shows the fields' captions: the caption is turned back into its field
    const QString nome = GetFieldbyDisplay(campo.trimmed(), *venda);
    // A text that matches no caption is tried as the field name itself.
    const QString c = (nome.isEmpty() ? campo.trimmed() : nome).toUpper();
    // The name is pasted into the statement as text, so it has to exist both in the dataset and
    // among the columns of AVEC8501. A dataset field that is not a column of that table, such as a
    // calculated one, adds no condition.
    if (!venda || !venda->FindField(c) || !dmGlobal->ColunasDasTabelas({{"ped", "AVEC8501"}}).contains("PED." + c))
        return {};
    return dmGlobal->AdicionaFiltro("ped." + c, valor, {}, venda->FindField(c)->DataType, "C");
}

QString FiltroProduto(const FiltroPendencia& f)
{
    // Relies on both statements giving AVEC85IT the alias "it". In the order statement a condition
    // on the item code also drops orders without items, although the join is an outer one.
    return dmGlobal->AdicionaFiltro("it.CODIGO", f.produtoIni, f.produtoFim, db::FieldType::ftString, "F");
}

// Position of the first checked button in the list given, or 0 when none is checked, so the first
// choice is also the default.
int Indice(std::initializer_list<QRadioButton*> botoes)
{
    int i = 0;
    for (QRadioButton* b : botoes) {
        if (b->isChecked()) return i;
        ++i;
    }
    return 0;
}

} // namespace

// ---------------------------------------------------------------- the print

QString TqrVendasRelatorioPendenciaImpressao::SQLPedidos(const FiltroPendencia& f)
{
    // The join to the items is there for the product filter, and it repeats an order once per
    // item. The group by below folds the copies again: an order with three items comes back as one
    // row, so it is counted once and its VALOR_TOTAL is added once.
    QString sql = QString("select ") + selecaoPedido +
                  " from AVEC8501 ped"
                  " left outer join AVEC85IT it on it.NUMERO_PEDIDO = ped.NUMERO_PEDIDO"
                  " left outer join AUGC0301 cli on cli.CODIGO_CLIENTE = ped.CODIGO_CLIENTE"
                  " left outer join AUGC0501 ven on ven.FCOD = ped.CODIGO_VENDEDOR"
                  " where ped.AUX2 = '0'";
    // The complete and summarised kinds keep only orders with this operation code; the balance
    // kind takes any operation.
    if (f.tipo != TipoPendencia::Saldos) sql += " and ped.OPERACAO = '00000'";
    // The conditions are appended directly after the where clause, so each one has to bring its
    // own leading "and".
    sql += dmGlobal->AdicionaFiltro("ped.NUMERO_PEDIDO", f.numeroIni, f.numeroFim, db::FieldType::ftString, "F");
    sql += dmGlobal->AdicionaFiltro("ped.CODIGO_CLIENTE", f.clienteIni, f.clienteFim, db::FieldType::ftString, "F");
    sql += dmGlobal->AdicionaFiltro("ped.CODIGO_VENDEDOR", f.vendedorIni, f.vendedorFim, db::FieldType::ftString, "F");
    sql += dmGlobal->AdicionaFiltro("ped.DATA_EMISSAO", f.dataIni, f.dataFim, db::FieldType::ftDate, "F");
    sql += FiltroProduto(f);
    sql += CondicaoCampo(f.campo, f.valorCampo);
    sql += QString(" group by ") + colunasPedido;
    // An index outside the list is clamped: -1 sorts by number, 7 by salesperson.
    sql += QString(" order by ") + colunasOrdem[qBound(0, f.ordem, 3)];
    return sql;
}

QString TqrVendasRelatorioPendenciaImpressao::SQLItens(const FiltroPendencia& f)
{
    QString sql;
    if (f.tipo == TipoPendencia::Saldos) {
        // The balance kind returns one row per product and order, not one per item line: two lines
        // of 5 of the same product, both marked F under the catch-all rule, become one row with
        // FUTURA 10.
        const SomaSaldo& s = Soma();
        sql = QString("select it.CODIGO, it.NUMERO_PEDIDO, pr.DESCRICAO, pr.PRCODIGOFORNECEDOR, ") + s.futura +
              " as FUTURA, " + s.entregue + " as ENTREGUE";
    } else {
        sql = "select it.COD, it.CODIGO, it.DESCONTO, it.NUMERO_PEDIDO, it.QUANTIDADE, it.TOTAL_UNIT, it.VALOR, "
              "pr.DESCRICAO, pr.PRCODIGOFORNECEDOR";
    }
    // The parameter is filled for each order by the item band's OnMasterRow.
    sql += " from AVEC85IT it left outer join ACEC1101 pr on pr.CODIGO = it.CODIGO"
           " where it.NUMERO_PEDIDO = :NUMERO_PEDIDO";
    sql += FiltroProduto(f);
    if (f.tipo == TipoPendencia::Saldos) sql += " group by it.CODIGO, it.NUMERO_PEDIDO, pr.DESCRICAO, pr.PRCODIGOFORNECEDOR";
    sql += " order by it.CODIGO";
    return sql;
}

// Builds the objects of all three kinds at once; Layout later shows or hides them by name, so
// renaming an object here means renaming it there too. dmGlobal must exist already, as the queries
// are bound to its database and transaction.
TqrVendasRelatorioPendenciaImpressao::TqrVendasRelatorioPendenciaImpressao()
    : report::Report("qrVendasRelatorioPendenciaImpressao"),
      quPedido(&dmGlobal->Database1, &dmGlobal->IBTransaction1, "quPedido"),
      quItens(&dmGlobal->Database1, &dmGlobal->IBTransaction1, "quItens")
{
    dmGlobal->LigarTrace(quPedido);
    dmGlobal->LigarTrace(quItens);
    SetDataSet("quPedido", &quPedido);
    SetDataSet("quItens", &quItens);
    Title = QString::fromUtf8("Relatório de Pedidos Pendentes");
    Page.SetPaper("Letter");   // Letter Small: the same sheet
    Page.Landscape = false;
    Page.TopMargin = Page.BottomMargin = Page.LeftMargin = Page.RightMargin = 10;
    // Printable width. The last column of each table is sized from it: x 161 with width w - 162
    // and x 171 with width w - 172 both end at w - 1.
    const double w = Page.Width - Page.LeftMargin - Page.RightMargin;

    report::Band& ti = AddBand(BandKind::Title, "qrbnTitulo", 24);
    ti.FrameSides = 0xF;
    report::ReportObject& titulo = ti.AddLabel("qrlaTitulo", 0, 2, Title, w);
    titulo.Alignment = report::HAlign::Center;
    titulo.Font.Bold = true;
    titulo.Font.Size = 12;
    ti.AddLabel("qrlaEmpresaTitulo", 1, 9, " Empresa:", 18);
    ti.AddLabel("qrlaEmpresa", 19, 9, dmGlobal->ParamEmpresa("NOME"), 100);
    ti.AddLabel("qrlaCNPJTitulo", 1, 14, "CNPJ:", 18);
    ti.AddLabel("qrlaCNPJ", 19, 14, dmGlobal->ParamEmpresa("CICCGC"), 60);
    ti.AddLabel("qrlaSistema", 1, 19, "Sistemas:   Controle de Estoque", 80);
    ti.AddLabel("qrlaProgramaTitulo", w - 60, 9, "Programa:", 20);
    ti.AddLabel("qrlaPrograma", w - 38, 9, "Pve02", 36);
    ti.AddLabel("qrlaDataTitulo", w - 60, 14, QString::fromUtf8("Data Emissão:"), 22);
    ti.Add(ObjectKind::SystemData, "qrsdData", w - 38, 14, 36, 5).System = report::SystemKind::Date;
    ti.AddLabel("qrlaHoraTitulo", w - 60, 19, QString::fromUtf8("Hora Emissão:"), 22);
    ti.Add(ObjectKind::SystemData, "qrsdHora", w - 38, 19, 36, 4.5).System = report::SystemKind::Time;

    struct Coluna {
        const char* nome;
        const char* titulo;
        const char* campo;
        double x, w;
        // Also decides the alignment: a mask starting with # puts an order column on the right,
        // while in the item table any mask does.
        const char* mascara;
    };
    // Being static, the table keeps the w of the first report built. That holds because each
    // report sets the same paper and margins above.
    static const Coluna pedido[] = {
        {"qrdbNumero", "Pedido", "NUMERO_PEDIDO", 1, 24, ""},
        {"qrdbCliente", "Cliente", "NOMECLIENTE", 26, 62, ""},
        {"qrdbVendedor", "Vendedor", "NOMEVENDEDOR", 89, 50, ""},
        {"qrdbEmissao", "Emissão", "DATA_EMISSAO", 140, 20, "dd/mm/yyyy"},
        {"qrdbValorTotal", "Valor Total", "VALOR_TOTAL", 161, w - 162, "###,###,##0.00"},
    };
    static const Coluna item[] = {
        {"qrdbSeq", "Seq", "COD", 4, 10, ""},
        {"qrdbCodigo", "Código", "CODIGO", 15, 25, ""},
        {"qrdbDescricao", "Descrição", "DESCRICAO", 41, 70, ""},
        {"qrdbDesconto", "Desconto", "DESCONTO", 112, 16, "0.00"},
        {"qrdbQuantidade", "Quantidade", "QUANTIDADE", 129, 20, "###,###,##0.00"},
        {"qrdbValor", "Valor", "VALOR", 150, 20, "###,###,##0.00"},
        {"qrdbTotal", "Total", "TOTAL_UNIT", 171, w - 172, "###,###,##0.00"},
    };
    report::Band& cab = AddBand(BandKind::ColumnHeader, "qrbnCabecalho", 11);
    for (const Coluna& c : pedido) {
        // The caption's name is derived from the field's: qrdbNumero gives qrlaCabNumero. Layout
        // finds the item captions by these derived names.
        report::ReportObject& o = cab.AddLabel(QString(c.nome).replace("qrdb", "qrlaCab"), c.x, 1,
                                               QString::fromUtf8(c.titulo), c.w);
        o.Font.Bold = true;
        // Tests for # and not just for a mask, since the date column has one too and stays on the
        // left.
        if (*c.mascara == '#') o.Alignment = report::HAlign::Right;
    }
    for (const Coluna& c : item) {
        report::ReportObject& o = cab.AddLabel(QString(c.nome).replace("qrdb", "qrlaCab"), c.x, 6,
                                               QString::fromUtf8(c.titulo), c.w);
        o.Font.Bold = true;
        if (*c.mascara) o.Alignment = report::HAlign::Right;
    }
    // the balance kind's captions over the discount, quantity and unit-value columns
    cab.AddLabel("qrlaCabEntregue", 112, 6, "      Entregue", 37).Font.Bold = true;
    cab.AddLabel("qrlaCabFutura", 150, 6, "      Futura", 20).Font.Bold = true;
    cab.AddLabel("qrlaCabSaldo", 171, 6, "    Saldo", w - 172).Font.Bold = true;

    report::Band& pe = AddBand(BandKind::Detail, "qrbnPedido", 6);
    pe.DataSet = &quPedido;
    for (const Coluna& c : pedido) {
        report::ReportObject& o = pe.AddDataText(c.nome, c.x, 0.5, c.w, "quPedido", c.campo);
        o.Mask = c.mascara;
        if (*c.mascara == '#') o.Alignment = report::HAlign::Right;
    }
    // Runs for each order row, whatever the kind, and gathers the order count and value for the
    // summary.
    pe.BeforePrint = [this](report::Band&, bool&) {
        ++pedidos_;
        valorTotal_ += quPedido.FieldByName("VALOR_TOTAL").AsFloat();
    };

    report::Band& it = AddBand(BandKind::SubDetail, "qrbnItens", 5);
    it.DataSet = &quItens;
    // Keeps the address of the order band, so the reference from AddBand has to stay valid while
    // further bands are added.
    it.Master = &pe;
    for (const Coluna& c : item) {
        report::ReportObject& o = it.AddDataText(c.nome, c.x, 0, c.w, "quItens", c.campo);
        o.Mask = c.mascara;
        if (*c.mascara) o.Alignment = report::HAlign::Right;
    }
    // ENTREGUE and FUTURA exist only in the balance statement, just as QUANTIDADE, VALOR and the
    // like exist only in the other one. Layout shows the set that matches the statement.
    it.AddDataText("qrdbEntregue", 112, 0, 37, "quItens", "ENTREGUE").Mask = "###,###,##0.00";
    it.AddDataText("qrdbFutura", 150, 0, 20, "quItens", "FUTURA").Mask = "###,###,##0.00";
    // A label and not a data text, because the balance is no field of the query; the band's
    // BeforePrint writes it for each row.
    it.AddLabel("qrlaSaldo", 171, 0, {}, w - 172);
    for (const char* n : {"qrdbEntregue", "qrdbFutura", "qrlaSaldo"})
        FindObject(n)->Alignment = report::HAlign::Right;
    // Makes the items follow the order: the query is closed, given the new order number and opened
    // again, once per order row.
    it.OnMasterRow = [this](report::Band&) {
        quItens.Close();
        quItens.ParamByName("NUMERO_PEDIDO").SetAsString(quPedido.FieldByName("NUMERO_PEDIDO").AsString());
        quItens.Open();
        quItens.First();
    };
    it.BeforePrint = [this](report::Band&, bool& imprime) {
        if (tipo_ == TipoPendencia::Saldos) {
            // Still to deliver for the product: FUTURA 10 with ENTREGUE 4 prints 6 and adds 6 to
            // the total.
            const double saldo = quItens.FieldByName("FUTURA").AsFloat() - quItens.FieldByName("ENTREGUE").AsFloat();
            FindObject("qrlaSaldo")->Text = Valor(saldo);
            quantidadeTotal_ += saldo;
        } else {
            quantidadeTotal_ += quItens.FieldByName("QUANTIDADE").AsFloat();
        }
        // Comes after the sums on purpose: the summarised kind prints no item rows but still needs
        // their quantities in the summary.
        if (tipo_ == TipoPendencia::Resumido) imprime = false;
    };

    report::Band& su = AddBand(BandKind::Summary, "qrbnResumo", 12);
    su.FrameSides = 0xF;
    su.AddLabel("qrlaTotalPedidosTitulo", 1, 1, "Total de Pedidos", 30).Font.Bold = true;
    su.AddLabel("qrlaTotalPedidos", 32, 1, {}, 20);
    su.AddLabel("qrlaValorTotalTitulo", 60, 1, "Valor Total", 22).Font.Bold = true;
    su.AddLabel("qrlaValorTotal", 83, 1, {}, 30);
    su.AddLabel("qrlaQtdeTotalTitulo", 120, 1, "Qtde Total:", 22).Font.Bold = true;
    su.AddLabel("qrlaQtdeTotal", 143, 1, {}, w - 144).Alignment = report::HAlign::Right;
    // The totals are complete only once the last row has passed, so the labels get their text here
    // and not when they are created.
    su.BeforePrint = [this](report::Band&, bool&) {
        FindObject("qrlaTotalPedidos")->Text = QString::number(pedidos_);
        FindObject("qrlaValorTotal")->Text = Valor(valorTotal_);
        FindObject("qrlaQtdeTotal")->Text = Valor(quantidadeTotal_);
    };

    report::Band& ro = AddBand(BandKind::PageFooter, "qrbnRodape", 6);
    ro.AddLabel("qrlaPagina", w - 40, 1, QString::fromUtf8("Página:"), 18);
    ro.Add(ObjectKind::SystemData, "qrsdPagina", w - 20, 1, 20, 5).System = report::SystemKind::PageNumber;

    // Resets the sums at the start of a run; preparing and then printing the same object would
    // otherwise add the second pass to the first.
    BeforePrint = [this](report::Report&) {
        pedidos_ = 0;
        valorTotal_ = quantidadeTotal_ = 0;
    };
    OnPreview = [this](report::Report&, report::PreparedReport&) { VisualizaRelatorio(*this); };
}

void TqrVendasRelatorioPendenciaImpressao::Layout(TipoPendencia tipo)
{
    // Kept for the item band's BeforePrint, which chooses its fields by it; it must agree with the
    // kind the item statement was built for.
    tipo_ = tipo;
    const bool saldos = tipo == TipoPendencia::Saldos;
    FindBand("qrbnPedido")->FrameSides = tipo == TipoPendencia::Completo ? 0xF : 0;
    // the order lines only: the item captions go, and the header is 5 mm shorter
    FindBand("qrbnCabecalho")->Height = tipo == TipoPendencia::Resumido ? 6 : 11;
    for (const char* n : {"qrlaCabCodigo", "qrlaCabDescricao"})
        FindObject(n)->Visible = tipo != TipoPendencia::Resumido;
    FindObject("qrlaCabSeq")->Visible = tipo == TipoPendencia::Completo;
    // The balance statement does not select these fields, and the summarised kind prints no item
    // rows, so both kinds hide them along with their captions.
    for (const char* n : {"qrlaCabDesconto", "qrlaCabValor", "qrlaCabTotal", "qrdbDesconto", "qrdbQuantidade",
                          "qrdbValor", "qrdbTotal", "qrdbSeq"})
        FindObject(n)->Visible = !saldos && tipo != TipoPendencia::Resumido;
    FindObject("qrdbSeq")->Visible = !saldos;
    // The counterpart set, placed over the same columns; only one of the two sets may be visible
    // or the texts would overprint.
    for (const char* n : {"qrlaCabEntregue", "qrlaCabFutura", "qrlaCabSaldo", "qrdbEntregue", "qrdbFutura",
                          "qrlaSaldo"})
        FindObject(n)->Visible = saldos;
    FindObject("qrlaCabQuantidade")->Visible = !saldos && tipo != TipoPendencia::Resumido;
    // The order value is still summed in the balance kind, just not shown.
    FindObject("qrlaValorTotalTitulo")->Visible = FindObject("qrlaValorTotal")->Visible = !saldos;
    FindObject("qrlaQtdeTotalTitulo")->Text = saldos ? "Saldo" : "Qtde Total:";
}

void TqrVendasRelatorioPendenciaImpressao::GeraRelatorio(const FiltroPendencia& f)
{
    TraceScope t(tag);
    // Also sets tipo_, so it has to run before the report is prepared or printed with the
    // statements below.
    Layout(f.tipo);
    quPedido.Close();
    quPedido.SetSQLText(SQLPedidos(f));
    t("rgOrdem.ItemIndex: " + QString::number(f.ordem));
    t("SQL Pedido: " + GetSQLtextComParametros(quPedido, true));
    // Shown before Open, so that the statement can still be read when opening it fails.
    if (bDetectarErroSQL) MostraAvisoExtenso("SQL Pedido", quPedido.SQLText(), false, QString::fromUtf8("Confirmação"));
    quPedido.Open();
    quItens.Close();
    // Only the text is set here; the query stays closed until an order row supplies its number.
    quItens.SetSQLText(SQLItens(f));
    t("SQL Itens Pendências: " + quItens.SQLText());
}

// ---------------------------------------------------------------- the window

TfmVendasRelatorioPendencia::TfmVendasRelatorioPendencia(QWidget* parent)
    : ui::Form("fmVendasRelatorioPendencia", parent), ui_(std::make_unique<Ui::fmVendasRelatorioPendencia>())
{
    (void)pendenciaRegistrada;
    ui_->setupUi(this);
    WindowPosition = ui::Position::poScreenCenter;
    DefaultCloseAction = ui::CloseAction::caFree;
    dmGlobal->CarregarConfiguracaoJanela(this);
    // Fills the list from the same dataset in which CondicaoCampo later looks the chosen caption
    // up.
    CarregaCamposTabela(dmVendas() ? &dmVendas()->quVenda : nullptr, ui_->cbCampos);
    ui::OnClick(ui_->bbVisualizar, this, [this] { bbVisualizarClick(); });
    ui::OnClick(ui_->bbImprimir, this, [this] { bbImprimirClick(); });
    ui::OnClick(ui_->bbSair, this, [this] { Close(); });
    ui::OnClick(ui_->sbPesqCliente, this, [this] { sbPesqClienteClick(); });
    ui::OnClick(ui_->sbPesqVendedor, this, [this] { sbPesqVendedorClick(); });
    ui::OnClick(ui_->sbPesqProduto, this, [this] { sbPesqProdutoClick(); });
    // A click on the label switches between two captions, and the caption itself is the state: no
    // flag is kept, and PreencheFaixa reads the label's text to know the mode. The captured
    // pointers are to string literals, which live as long as the program.
    const auto alterna = [](QLabel* l, const char* a, const char* b) {
        ui::OnMouseClick(l, [l, a, b] {
            l->setText(l->text() == QString::fromUtf8(a) ? QString::fromUtf8(b) : QString::fromUtf8(a));
        });
    };
    // The first caption must stay the same text that sbPesqClienteClick passes to PreencheFaixa,
    // or the range mode is no longer recognised.
    alterna(ui_->laCliente, "Código Cliente", "Cliente Exato");
    alterna(ui_->laVendedor, "Código Vendedor", "Vendedor Exato");
}

TfmVendasRelatorioPendencia::~TfmVendasRelatorioPendencia()
{
    // Cleared only when the pointer is to this window, so destroying another instance does not
    // lose the registered one.
    if (fmVendasRelatorioPendencia == this) fmVendasRelatorioPendencia = nullptr;
}

void TfmVendasRelatorioPendencia::FormClose(ui::CloseAction& action)
{
    // Saved while the window still exists; the constructor loads this configuration the next time.
    dmGlobal->SalvarConfiguracaoJanela(this);
    action = ui::CloseAction::caFree;
}

FiltroPendencia TfmVendasRelatorioPendencia::Filtro() const
{
    FiltroPendencia f;
    f.numeroIni = ui_->edNumIni->text();
    f.numeroFim = ui_->edNumFim->text();
    f.clienteIni = ui_->edCliIni->text();
    f.clienteFim = ui_->edCliFim->text();
    f.vendedorIni = ui_->edVenIni->text();
    f.vendedorFim = ui_->edVenFim->text();
    f.dataIni = ui_->mdDataIni->text();
    f.dataFim = ui_->mdDataFim->text();
    f.produtoIni = ui_->edProdIni->text();
    f.produtoFim = ui_->edProdFim->text();
    f.campo = ui_->cbCampos->currentText();
    f.valorCampo = ui_->edAlternativo->text();
    // The button order is the index into colunasOrdem.
    f.ordem = Indice({ui_->rbOrdemNumero, ui_->rbOrdemEmissao, ui_->rbOrdemCliente, ui_->rbOrdemVendedor});
    // The index is cast to the enum, so the buttons must follow its order: the third one, index 2,
    // is Saldos.
    f.tipo = TipoPendencia(Indice({ui_->rbTipoCompleto, ui_->rbTipoResumido, ui_->rbTipoSaldos}));
    return f;
}

namespace {

// A picked code into the range: the second field when the first is filled under the range caption, else the
// first (and the second too under the exact caption).
void PreencheFaixa(QLabel* legenda, const char* faixa, QLineEdit* ini, QLineEdit* fim, const QString& codigo)
{
    // Under the range caption the first pick, 10, goes to the start and the next, 50, to the end;
    // further picks replace only the end. Under the exact caption each pick writes both fields.
    if (!ini->text().trimmed().isEmpty() && legenda->text() == QString::fromUtf8(faixa)) {
        fim->setText(codigo);
        return;
    }
    ini->setText(codigo);
    if (legenda->text() != QString::fromUtf8(faixa)) fim->setText(codigo);
}

} // namespace

void TfmVendasRelatorioPendencia::sbPesqClienteClick()
{
    QString nome, codigo, tipo;
    // A cancelled search or an empty code leaves the typed range as it was.
    if (!SelecionaCliente(nome, codigo, tipo, false) || codigo.isEmpty()) return;
    PreencheFaixa(ui_->laCliente, "Código Cliente", ui_->edCliIni, ui_->edCliFim, codigo);
}

void TfmVendasRelatorioPendencia::sbPesqVendedorClick()
{
    QString codigo, tipo;
    // Any value of the parameter other than N, an empty one included, passes true.
    if (!SelecionaFornecedor(codigo, tipo, dmGlobal->ParamEmpresa("UGRECUPERAPESQ").trimmed() != "N") ||
        codigo.isEmpty())
        return;
    // The search covers suppliers in general, while this range filters the order's salesperson;
    // other types are refused with a notice and the range stays untouched.
    if (tipo != "V" && tipo != "R") {
        MostraAviso("Fornecedor selecionado não é do tipo Vendedor");
        return;
    }
    PreencheFaixa(ui_->laVendedor, "Código Vendedor", ui_->edVenIni, ui_->edVenFim, codigo);
}

void TfmVendasRelatorioPendencia::sbPesqProdutoClick()
{
    QString codigo, descricao;
    // Required by the search's signature; only the code is used here.
    double custo = 0, venda = 0, icms = 0, ipi = 0, desconto = 0;
    if (!SelecionaProduto(codigo, descricao, custo, venda, icms, ipi, desconto, false) || codigo.isEmpty()) return;
    // Both ends take the code, so a pick narrows the report to one product and replaces a range
    // typed before.
    ui_->edProdIni->setText(codigo);
    ui_->edProdFim->setText(codigo);
}

void TfmVendasRelatorioPendencia::Mostra(bool imprimir)
{
    // Printing disables both buttons, previewing only its own; in that case both members of the
    // guard below point to the same button.
    QPushButton* botao = imprimir ? ui_->bbImprimir : ui_->bbVisualizar;
    botao->setEnabled(false);
    ui_->bbVisualizar->setEnabled(false);
    // The destructor enables the buttons on every way out, also when a query or the printing
    // throws. It is declared before the report, so it runs after the report has been destroyed.
    struct Reativa {
        QPushButton *a, *b;
        ~Reativa()
        {
            a->setEnabled(true);
            b->setEnabled(true);
        }
    } reativa{botao, ui_->bbVisualizar};
    // A new object for each run, with its own queries and totals; it lives until this method
    // returns, the viewer call included.
    auto r = std::make_unique<TqrVendasRelatorioPendenciaImpressao>();
    r->GeraRelatorio(Filtro());
    if (imprimir)
        r->Print(ui::PrintOptions{});
    else {
        // The pages are prepared first because the viewer is called directly with the report.
        r->Prepare();
        VisualizaRelatorio(*r);
    }
}

void TfmVendasRelatorioPendencia::bbVisualizarClick() { Mostra(false); }
void TfmVendasRelatorioPendencia::bbImprimirClick() { Mostra(true); }
