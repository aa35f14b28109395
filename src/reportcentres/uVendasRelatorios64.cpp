/*
 * Runs the order report centre: a tree picks a report, the window sets up grid and filters for it,
 * and a search fills an in-memory table that the grid shows. Six item-level reports share one
 * path, driven by tables that give the SQL, the filters, the grid columns and the row layout;
 * commissions and situations have loaders of their own. The report's name is the key to all these
 * tables, so its spelling must agree everywhere. An item-level search also keeps a print query in
 * a global, so searching comes before printing. Errors in the loaders are traced, while a stop by
 * the user travels up as EAbort.
 */
#include "reportcentres/uVendasRelatorios64.h"
#include "core/uChaves.h"
#include "reportcentres/uTempoSituacao.h"
#include "ui_uVendasRelatorios64.h"
#include "core/uDataMod.h"
#include "core/uExcecao.h"
#include "core/uInstrucoes.h"
#include "core/uJanelasModulo.h"
#include "core/uSQL.h"
#include "core/uSessao.h"
#include "finance/dmFinanceiro.h"
#include "partners/dmParceiros.h"
#include "partners/uPesquisaCliente.h"
#include "platform/db/Errors.h"
#include "platform/db/Field.h"
#include "platform/ui/Busy.h"
#include "platform/db/FieldFormat.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Edits.h"
#include "platform/ui/Events.h"
#include "platform/ui/Interaction.h"
#include "platform/ui/StatusPanels.h"
#include "products/uPesquisaProdutos.h"
#include "search/uPesquisaFornecedor.h"
#include "search/uPesquisaGeral.h"
#include "shared/uGlobal.h"
#include "shared/uTesteAutomatizado.h"
#include "shared/uXls.h"
#include <QApplication>
#include <QComboBox>
#include <QHash>
#include <QLineEdit>
#include <QListWidget>
#include <QPalette>
#include <QTreeWidget>
#include <exception>
#include <functional>
#include <iterator>
#include <optional>
#include <vector>

TfmVendasRelatorios64* fmVendasRelatorios64 = nullptr;
// One print query for each item-level report. CarregaDadosItens gives it its SQL without opening
// it, and VisualizarRelatorio hands it to the print module. A pointer is null until its report has
// been searched once.
std::unique_ptr<db::Query> oQueryPedidoPorNro, oQueryPedidoPorItem, oQueryPedidoPorCliente, oQueryPedidoPorEmissao,
    oQueryPedidoPorEntrega, oQueryPedidoPorVendedor;

namespace {

// Stands for "no report chosen" as well as being the text on the status panel.
// ConfiguraVisualizacaoDados compares with it to enable the buttons, so code and panel must use
// this same constant.
const QString kSemRelatorio = "<Selecione o Relatório Desejado>";
// The text of the tree's root. RetornaRelatorioSelecionado cuts it off the front of the selected
// path.
const QString kRaiz = "Relatórios de Pedidos";

// The tree's entries in display order. A new name here also needs its rows in kDescricoes and
// kColunas, and a loader that MontarDadosRelatorio can reach.
const char* const kRelatorios[] = {"Por Pedido",          "Por Item",
                                   "Por Cliente",         "Por Data de Emissão",
                                   "Por Data de Entrega", "Por Vendedor",
                                   "Comissões Sobre Venda (Pedidos)", "Por Situação"};
// The reports that take the shared item-level path. A name listed here must have an entry in both
// kConsultas and kMontagens, because the code that looks them up does not test for null.
const char* const kItens[] = {"Por Pedido", "Por Item", "Por Cliente", "Por Data de Emissão", "Por Data de Entrega",
                              "Por Vendedor"};
const QString kComissao = "Comissões Sobre Venda (Pedidos)";
const QString kSituacao = "Por Situação";

// Guards the item-level path: a true result is what allows CarregaDadosItens and
// MontarRelatorioItens to use their table entries without a check.
bool RelatorioDeItens(const QString& r)
{
    for (const char* n : kItens)
        if (r == QString::fromUtf8(n)) return true;
    return false;
}

// Pairs a report with the text of the description box; a report without a pair leaves the box
// empty.
const std::pair<const char*, const char*> kDescricoes[] = {
    {"Por Pedido", "Relatório de Pedidos (por Nro. do Pedido)"},
    {"Por Item", "Relatório de Pedidos (por Item)"},
    {"Por Cliente", "Relatório de Pedidos (por Cliente)"},
    {"Por Data de Emissão", "Relatório de Pedidos (por Data de Emissão)"},
    {"Por Vendedor", "Relatório de Pedidos (por Vendedor)"},
    {"Por Data de Entrega", "Relatório de Pedidos (por Data de Entrega)"},
    {"Comissões Sobre Venda (Pedidos)", "Relatório de Comissões Sobre Venda nos Pedidos de Vendas"},
    {"Por Situação", "Relatório de Pedidos (Por Situação)"},
};

// The grid columns of each report: slot, caption, width, alignment; a spacer is a 10-pixel blank column.
struct ColunaGrade { const char* relatorio; int slot; const char* titulo; int largura; char alinhamento; };
// The slot is the number of the result field: 0 is DESCRICAO and 7 is COLUNA7. Slots have to agree
// with the columns that the loaders write. In "Por Pedido", slot 11 is missing from the item rows
// in kMontagens because the total rows fill it.
const ColunaGrade kColunas[] = {
    {"Por Pedido", 0, "Pedido", 130, 'C'}, {"Por Pedido", 1, "Emissão", 70, 'C'}, {"Por Pedido", 2, "Entrada", 70, 'C'},
    {"Por Pedido", 3, "Produto", 200, 'L'}, {"Por Pedido", 4, "Qtd. Venda", 80, 'R'}, {"Por Pedido", 5, "Qtd. Saída", 80, 'R'},
    {"Por Pedido", 6, "Qtd. Saldo", 80, 'R'}, {"Por Pedido", 7, "Pr. Venda", 80, 'R'}, {"Por Pedido", 8, "% Desc.", 60, 'R'},
    {"Por Pedido", 9, "Desc. Rateado", 80, 'R'}, {"Por Pedido", 10, "Total Item", 60, 'R'}, {"Por Pedido", 11, "Total Ped.", 60, 'R'},
    {"Por Pedido", 12, "Cliente", 180, 'L'}, {"Por Pedido", 13, "Vendedor", 180, 'L'}, {"Por Pedido", 14, "Tp. Pagamento", 100, 'L'},

    {"Por Item", 0, "Produto", 200, 'L'}, {"Por Item", 1, "Emissão", 70, 'C'}, {"Por Item", 2, "Pedido", 130, 'C'},
    {"Por Item", 3, "Entrada", 70, 'C'}, {"Por Item", 4, "Qtd. Venda", 80, 'R'}, {"Por Item", 5, "Qtd. Saída", 80, 'R'},
    {"Por Item", 6, "Qtd. Saldo", 80, 'R'}, {"Por Item", 7, "Pr. Venda", 80, 'R'}, {"Por Item", 8, "% Desc.", 60, 'R'},
    {"Por Item", 9, "Total", 80, 'R'}, {"Por Item", 10, " ", 10, 'L'}, {"Por Item", 11, "Cliente", 180, 'L'},
    {"Por Item", 12, "Vendedor", 180, 'L'}, {"Por Item", 13, "Tp. Pagamento", 100, 'L'},

    {"Por Cliente", 0, "Cliente", 250, 'L'}, {"Por Cliente", 1, "Emissão", 70, 'C'}, {"Por Cliente", 2, "NºPedido", 130, 'C'},
    {"Por Cliente", 3, "Entrada", 70, 'C'}, {"Por Cliente", 4, "Produto", 180, 'L'}, {"Por Cliente", 5, "Qtd. Venda", 80, 'R'},
    {"Por Cliente", 6, "Qtd. Saída", 80, 'R'}, {"Por Cliente", 7, "Qtd. Saldo", 80, 'R'}, {"Por Cliente", 8, "Pr. Venda", 80, 'R'},
    {"Por Cliente", 9, "% Desc.", 60, 'R'}, {"Por Cliente", 10, " ", 10, 'L'}, {"Por Cliente", 11, "Total", 80, 'R'},
    {"Por Cliente", 12, "Vendedor", 130, 'L'}, {"Por Cliente", 13, "Tp. Pagamento", 90, 'L'},

    {"Por Data de Emissão", 0, "Emissão", 70, 'L'}, {"Por Data de Emissão", 1, "Pedido", 130, 'C'},
    {"Por Data de Emissão", 2, "Entrada", 60, 'C'}, {"Por Data de Emissão", 3, "Produto", 180, 'L'},
    {"Por Data de Emissão", 4, "Qtd. Venda", 80, 'R'}, {"Por Data de Emissão", 5, "Qtd. Saída", 80, 'R'},
    {"Por Data de Emissão", 6, "Qtd. Saldo", 80, 'R'}, {"Por Data de Emissão", 7, "Pr. Venda", 80, 'R'},
    {"Por Data de Emissão", 8, "% Desc.", 60, 'R'}, {"Por Data de Emissão", 9, "Total", 80, 'R'},
    {"Por Data de Emissão", 10, " ", 10, 'L'}, {"Por Data de Emissão", 11, "Cliente", 180, 'L'},
    {"Por Data de Emissão", 12, "Vendedor", 180, 'L'}, {"Por Data de Emissão", 13, "Tp. Pagamento", 130, 'L'},

    {"Por Data de Entrega", 0, "Entrega", 70, 'L'}, {"Por Data de Entrega", 1, "Pedido", 130, 'C'},
    {"Por Data de Entrega", 2, "Entrada", 60, 'C'}, {"Por Data de Entrega", 3, "Produto", 180, 'L'},
    {"Por Data de Entrega", 4, "Qtd. Venda", 80, 'R'}, {"Por Data de Entrega", 5, "Qtd. Saída", 80, 'R'},
    {"Por Data de Entrega", 6, "Qtd. Saldo", 80, 'R'}, {"Por Data de Entrega", 7, "Pr. Venda", 80, 'R'},
    {"Por Data de Entrega", 8, "% Desc.", 60, 'R'}, {"Por Data de Entrega", 9, "Total", 80, 'R'},
    {"Por Data de Entrega", 10, " ", 10, 'L'}, {"Por Data de Entrega", 11, "Cliente", 180, 'L'},
    {"Por Data de Entrega", 12, "Vendedor", 180, 'L'}, {"Por Data de Entrega", 13, "Tp. Pagamento", 100, 'L'},

    {"Por Vendedor", 0, "Vendedor", 250, 'L'}, {"Por Vendedor", 1, "Emissão", 70, 'C'}, {"Por Vendedor", 2, "NºPedido", 130, 'C'},
    {"Por Vendedor", 3, "Entrada", 70, 'C'}, {"Por Vendedor", 4, "Produto", 180, 'L'}, {"Por Vendedor", 5, "Qtd. Venda", 80, 'R'},
    {"Por Vendedor", 6, "Qtd. Saída", 80, 'R'}, {"Por Vendedor", 7, "Qtd. Saldo", 80, 'R'}, {"Por Vendedor", 8, "Pr. Venda", 80, 'R'},
    {"Por Vendedor", 9, "% Desc.", 60, 'R'}, {"Por Vendedor", 10, " ", 10, 'L'}, {"Por Vendedor", 11, "Total", 80, 'R'},
    {"Por Vendedor", 12, "Cliente", 130, 'L'}, {"Por Vendedor", 13, "Tp. Pagamento", 90, 'L'},

    {"Comissões Sobre Venda (Pedidos)", 0, "Vendedor", 65, 'L'}, {"Comissões Sobre Venda (Pedidos)", 1, "Cod. Cliente", 65, 'L'},
    {"Comissões Sobre Venda (Pedidos)", 2, "Nome Cliente", 250, 'L'}, {"Comissões Sobre Venda (Pedidos)", 3, "Pedido", 130, 'L'},
    {"Comissões Sobre Venda (Pedidos)", 4, "Data Emissão", 80, 'L'}, {"Comissões Sobre Venda (Pedidos)", 5, "Desc. Produto", 150, 'L'},
    {"Comissões Sobre Venda (Pedidos)", 6, "Quantidade", 70, 'R'}, {"Comissões Sobre Venda (Pedidos)", 7, "Valor Uni.", 70, 'R'},
    {"Comissões Sobre Venda (Pedidos)", 8, "Valor Total", 75, 'R'}, {"Comissões Sobre Venda (Pedidos)", 9, "Documento", 75, 'R'},
    {"Comissões Sobre Venda (Pedidos)", 10, "Tt. Documento", 80, 'R'}, {"Comissões Sobre Venda (Pedidos)", 11, "Operação", 50, 'R'},
    {"Comissões Sobre Venda (Pedidos)", 12, "Tab. Venc.", 55, 'R'},

    {"Por Situação", 0, "Pedido", 60, 'C'}, {"Por Situação", 1, "Descrição", 200, 'L'}, {"Por Situação", 2, "Inicio", 110, 'C'},
    {"Por Situação", 3, "Fim", 110, 'C'}, {"Por Situação", 4, "Intervalo", 110, 'C'}, {"Por Situação", 5, "Total", 110, 'C'},
};

// Gives the field name of a slot, for the tables and the grid alike, so that column n of the grid
// shows field n of the table.
QString NomeColuna(int n) { return n == 0 ? QString("DESCRICAO") : QString("COLUNA%1").arg(n); }

// The fields are all text because one set of columns serves reports with different contents: slot
// 4 holds a quantity in one report and a product in another. Values are therefore formatted before
// they are written.
void DefineColunasResultado(db::MemTable& t)
{
    t.AddField("DESCRICAO", db::FieldType::ftString, 60);
    for (int i = 1; i <= 15; ++i) t.AddField(NomeColuna(i), db::FieldType::ftString, i == 10 ? 10 : 30);
}

// Two decimals with thousands groups, used for quantities and percentages, and for the amounts of
// the commission report.
const QString kQtd = "###,###,##0.00";

QString TextoQtd(double v) { return db::FormatFloat(kQtd, v); }
// The number of decimals is a company setting. A setting of 0, one that is not a number, or a
// missing dmGlobal gives 0, and the mask routine is then called with -1 in its place.
QString TextoValor(double v)
{
    const int casas = dmGlobal ? dmGlobal->ParamEmpresa("UGDECIMALVALORPROD").toInt() : 0;
    return db::FormatFloat(TdmGlobal::RetornaMascaraCasasDecimais(casas == 0 ? -1 : casas), v);
}
// A null date gives an empty text, which Linha::Coluna then leaves unwritten.
QString TextoData(const db::Field& f) { return f.IsNull() ? QString() : f.AsDate().toString("dd/MM/yyyy"); }

// ---- item-level statements

// The columns of the item-level statements by their names.
const std::pair<const char*, const char*> kExpressoes[] = {
    {"PEDIDO", "ped.numero_pedido"},
    {"ENTREGA", "ped.data_entrega"},
    {"EMISSAO", "ped.data_emissao"},
    {"PRODUTO", "'(' || trim(item.codigo) || ') ' || coalesce(%DESC%, '')"},
    {"descricao", "%DESC%"},
    {"QTD_VENDA", "item.quantidade"},
    {"QTD_SAIDA", "coalesce(item.veitentregaquantidade, 0)"},
    {"QTD_SALDO", "item.quantidade - coalesce(item.veitentregaquantidade, 0)"},
    {"PRECO_VENDA", "item.valor"},
    {"PERC_DESC", "item.desconto"},
    {"DESC_RATEADO", "item.veitdescontorateado"},
    {"VALOR_TOTAL", "item.total_unit"},
    {"VLR_TOT_PED", "ped.valor_total"},
    {"CLIENTE", "cli.nome"},
    {"CLIENTE_CODIGO", "'(' || trim(ped.codigo_cliente) || ') ' || coalesce(cli.nome, '')"},
    {"VENDEDOR", "vend.fnome"},
    {"VENDEDOR_CODIGO", "'(' || trim(ped.codigo_vendedor) || ') ' || coalesce(vend.fnome, '')"},
    {"TP_PAGTO", "vecto.descricao"},
};

// Describes the statement of one item-level report. impressao points at the global that receives
// the print query, and ordem matters beyond looks: MontarRelatorioItens starts a group whenever
// the key differs from the row before, so the sort order decides where groups begin and end.
struct ConsultaItens {
    const char* relatorio;
    const char* colunas;     // names of kExpressoes; "X=Y" gives the expression Y the name X
    const char* tudo;        // every column of these tables
    bool vendedorInterno;    // from the order, with the seller required
    const char* ordem;
    std::unique_ptr<db::Query>* impressao;
    const char* tag;
};
// The alias on the left of "=" is what kMontagens reads. "CLIENTE=CLIENTE_CODIGO" delivers code
// and name together under CLIENTE, while a plain CLIENTE delivers just the name.
const ConsultaItens kConsultas[] = {
    {"Por Pedido", "PEDIDO ENTREGA EMISSAO PRODUTO QTD_VENDA QTD_SAIDA QTD_SALDO PRECO_VENDA PERC_DESC DESC_RATEADO "
                   "VALOR_TOTAL VLR_TOT_PED CLIENTE VENDEDOR TP_PAGTO",
     "ped.*, item.*, prod.*", false, " order by ped.numero_pedido, item.cod ", &oQueryPedidoPorNro,
     "[TfmVendasRelatorios64.CarregaDadosPorPedido]"},
    {"Por Item", "PRODUTO descricao EMISSAO PEDIDO ENTREGA QTD_VENDA QTD_SAIDA QTD_SALDO PRECO_VENDA PERC_DESC "
                 "VALOR_TOTAL CLIENTE VENDEDOR TP_PAGTO",
     "prod.*, ped.*, item.*, cli.*", false, " order by item.codigo, ped.data_emissao, ped.numero_pedido, item.cod ",
     &oQueryPedidoPorItem, "[TfmVendasRelatorios64.CarregaDadosPorItem]"},
    {"Por Cliente", "CLIENTE=CLIENTE_CODIGO EMISSAO PEDIDO ENTREGA PRODUTO QTD_VENDA QTD_SAIDA QTD_SALDO PRECO_VENDA "
                    "PERC_DESC VALOR_TOTAL VENDEDOR TP_PAGTO",
     "ped.*, item.*, prod.*, cli.*", false, " order by ped.codigo_cliente, ped.data_emissao, ped.numero_pedido, item.cod ",
     &oQueryPedidoPorCliente, "[TfmVendasRelatorios64.CarregaDadosPorCliente]"},
    {"Por Data de Emissão", "EMISSAO PEDIDO ENTREGA PRODUTO QTD_VENDA QTD_SAIDA QTD_SALDO PRECO_VENDA PERC_DESC "
                            "VALOR_TOTAL CLIENTE VENDEDOR TP_PAGTO",
     "ped.*, item.*, prod.*, cli.*", false, " order by ped.numero_pedido, item.cod ", &oQueryPedidoPorEmissao,
     "[TfmVendasRelatorios64.CarregaDadosPorEmissao]"},
    {"Por Data de Entrega", "CLIENTE=CLIENTE_CODIGO EMISSAO PEDIDO ENTREGA PRODUTO QTD_VENDA QTD_SAIDA QTD_SALDO "
                            "PRECO_VENDA PERC_DESC VALOR_TOTAL VENDEDOR TP_PAGTO",
     "ped.*, item.*, prod.*, cli.*", false, " order by ped.data_entrega, ped.numero_pedido, item.cod ", &oQueryPedidoPorEntrega,
     "[TfmVendasRelatorios64.CarregaDadosPorEntrega]"},
    {"Por Vendedor", "VENDEDOR=VENDEDOR_CODIGO EMISSAO PEDIDO ENTREGA PRODUTO QTD_VENDA QTD_SAIDA QTD_SALDO PRECO_VENDA "
                     "PERC_DESC VALOR_TOTAL CLIENTE TP_PAGTO",
     "ped.*, item.*, prod.*, cli.*", true, " order by ped.codigo_vendedor, ped.data_emissao, ped.numero_pedido, item.cod ",
     &oQueryPedidoPorVendedor, "[TfmVendasRelatorios64.CarregaDadosPorVendedor]"},
};

// Null for the commission and situation reports, which have statements of their own.
const ConsultaItens* ConsultaDe(const QString& relatorio)
{
    for (const auto& c : kConsultas)
        if (relatorio == QString::fromUtf8(c.relatorio)) return &c;
    return nullptr;
}

// ---- item-level rows
enum class Formato { Texto, Qtd, Valor, Data, Liquido };
// continuacao false means the value is written in the first row of a group and left blank in the
// rows below. "Por Pedido" uses it for dates, client, seller and payment, which belong to the
// order and not to the item.
struct ColunaLinha { int coluna; const char* campo; Formato formato; bool continuacao = true; };
// Says how query rows become grid rows: chave is the field that makes groups, colunas are the
// cells of an item row, and the three column numbers place the totals. With colunasQtd at 5, the
// sums of sold, delivered and open quantities go to columns 5, 6 and 7. porPedido adds the order
// total in column 11 and takes the shared discount off the item total.
struct MontagemItens {
    const char* relatorio;
    const char* chave;
    Formato formatoChave;
    std::vector<ColunaLinha> colunas;
    int colunasQtd;          // first of the three quantity columns of the total rows
    int colunaPreco, colunaTotal;
    bool porPedido;
};
// campo and chave are names in the query's result. Most are aliases from kExpressoes, but
// DATA_ENTREGA, the key of the delivery report, arrives through "ped.*" in that report's tudo, so
// that part cannot be dropped.
const MontagemItens kMontagens[] = {
    {"Por Pedido", "PEDIDO", Formato::Texto,
     {{1, "EMISSAO", Formato::Data, false}, {2, "ENTREGA", Formato::Data, false}, {3, "PRODUTO", Formato::Texto},
      {4, "QTD_VENDA", Formato::Qtd}, {5, "QTD_SAIDA", Formato::Qtd}, {6, "QTD_SALDO", Formato::Qtd},
      {7, "PRECO_VENDA", Formato::Valor}, {8, "PERC_DESC", Formato::Qtd}, {9, "DESC_RATEADO", Formato::Qtd},
      {10, "VALOR_TOTAL", Formato::Liquido}, {12, "CLIENTE", Formato::Texto, false},
      {13, "VENDEDOR", Formato::Texto, false}, {14, "TP_PAGTO", Formato::Texto, false}},
     4, 7, 10, true},
    {"Por Item", "PRODUTO", Formato::Texto,
     {{1, "EMISSAO", Formato::Data}, {2, "PEDIDO", Formato::Texto}, {3, "ENTREGA", Formato::Data},
      {4, "QTD_VENDA", Formato::Qtd}, {5, "QTD_SAIDA", Formato::Qtd}, {6, "QTD_SALDO", Formato::Qtd},
      {7, "PRECO_VENDA", Formato::Valor}, {8, "PERC_DESC", Formato::Qtd}, {9, "VALOR_TOTAL", Formato::Valor},
      {11, "CLIENTE", Formato::Texto}, {12, "VENDEDOR", Formato::Texto}, {13, "TP_PAGTO", Formato::Texto}},
     4, 7, 9, false},
    {"Por Cliente", "CLIENTE", Formato::Texto,
     {{1, "EMISSAO", Formato::Data}, {2, "PEDIDO", Formato::Texto}, {3, "ENTREGA", Formato::Data},
      {4, "PRODUTO", Formato::Texto}, {5, "QTD_VENDA", Formato::Qtd}, {6, "QTD_SAIDA", Formato::Qtd},
      {7, "QTD_SALDO", Formato::Qtd}, {8, "PRECO_VENDA", Formato::Valor}, {9, "PERC_DESC", Formato::Qtd},
      {11, "VALOR_TOTAL", Formato::Valor}, {12, "VENDEDOR", Formato::Texto}, {13, "TP_PAGTO", Formato::Texto}},
     5, 8, 11, false},
    {"Por Data de Emissão", "EMISSAO", Formato::Data,
     {{1, "PEDIDO", Formato::Texto}, {2, "ENTREGA", Formato::Data}, {3, "PRODUTO", Formato::Texto},
      {4, "QTD_VENDA", Formato::Qtd}, {5, "QTD_SAIDA", Formato::Qtd}, {6, "QTD_SALDO", Formato::Qtd},
      {7, "PRECO_VENDA", Formato::Valor}, {8, "PERC_DESC", Formato::Qtd}, {9, "VALOR_TOTAL", Formato::Valor},
      {11, "CLIENTE", Formato::Texto}, {12, "VENDEDOR", Formato::Texto}, {13, "TP_PAGTO", Formato::Texto}},
     4, 7, 9, false},
    {"Por Data de Entrega", "DATA_ENTREGA", Formato::Data,
     {{1, "PEDIDO", Formato::Texto}, {2, "ENTREGA", Formato::Data}, {3, "PRODUTO", Formato::Texto},
      {4, "QTD_VENDA", Formato::Qtd}, {5, "QTD_SAIDA", Formato::Qtd}, {6, "QTD_SALDO", Formato::Qtd},
      {7, "PRECO_VENDA", Formato::Valor}, {8, "PERC_DESC", Formato::Qtd}, {9, "VALOR_TOTAL", Formato::Valor},
      {11, "CLIENTE", Formato::Texto}, {12, "VENDEDOR", Formato::Texto}, {13, "TP_PAGTO", Formato::Texto}},
     4, 7, 9, false},
    {"Por Vendedor", "VENDEDOR", Formato::Texto,
     {{1, "EMISSAO", Formato::Data}, {2, "PEDIDO", Formato::Texto}, {3, "ENTREGA", Formato::Data},
      {4, "PRODUTO", Formato::Texto}, {5, "QTD_VENDA", Formato::Qtd}, {6, "QTD_SAIDA", Formato::Qtd},
      {7, "QTD_SALDO", Formato::Qtd}, {8, "PRECO_VENDA", Formato::Valor}, {9, "PERC_DESC", Formato::Qtd},
      {11, "VALOR_TOTAL", Formato::Valor}, {12, "CLIENTE", Formato::Texto}, {13, "TP_PAGTO", Formato::Texto}},
     5, 8, 11, false},
};

// Null for a report without item rows; the caller relies on RelatorioDeItens having been asked
// first.
const MontagemItens* MontagemDe(const QString& relatorio)
{
    for (const auto& m : kMontagens)
        if (relatorio == QString::fromUtf8(m.relatorio)) return &m;
    return nullptr;
}

// One result row written column by column through the shared routines.
class Linha {
public:
    // Holds a reference, so the table must outlive the writer.
    explicit Linha(db::DataSet& t) : t_(t) {}
    // Starts a row with its first column. An empty text gives a blank row or a row that continues
    // the group above. Coluna fills a row that has been started here.
    void Nova(const QString& descricao) { AdicionaRegistroClientDataSet(t_, descricao, 0); }
    void Coluna(int n, const QString& texto)
    {
        // An empty text is skipped, so the cell stays as the new row left it and no edit is spent
        // on it.
        if (!texto.isEmpty()) EditaRegistroClientDataSet(t_, texto, n);
    }
private:
    db::DataSet& t_;
};

// The business days of one search, each looked up once.
class DiasUteis {
public:
    // Answers from the cache when it can. Without the finance module each day counts as a business
    // day, and that answer is cached as well.
    bool operator()(const QDate& d)
    {
        auto it = cache_.find(d);
        if (it != cache_.end()) return it.value();
        bool util = true;
        if (TdmFinanceiro* f = dmFinanceiro()) util = f->DiaUtil(d);
        cache_.insert(d, util);
        return util;
    }
private:
    // Lives as long as one search, so a change to the calendar is seen by the next one.
    QHash<QDate, bool> cache_;
};

} // namespace

// The filters of a search: the arguments, then what the window's other controls hold.
struct TfmVendasRelatorios64::Entradas {
    // An invalid date means no bound on that side, so a period may be open at either end.
    QDate emissaoIni, emissaoFin, entregaIni, entregaFin;
    // A blank text means no bound; a pair works as an inclusive range, from >= to <=.
    QString produtoDe, produtoAte, clienteDe, clienteAte, pedidoDe, pedidoAte, vendedorDe, vendedorAte, filial;
    // Indexes of the pick lists, where -1 means nothing picked and adds no condition.
    int tipo = -1, entrega = -1;
    // 0 means no price limit.
    double valorIni = 0, valorFim = 0;
    QString transpDe, transpAte, conTribDe, conTribAte, situacao;
    bool ocultaColecao = false;
    int pedidoUnido = -1;
    // These change the amount of the seller report, not which rows it has; SelectItens uses them
    // in its VALOR_TOTAL expression.
    bool abaterFrete = false, abaterDesconto = false;
};

namespace {

using Entradas = TfmVendasRelatorios64::Entradas;

// The kind and state conditions of cbTipo, by index.
const char* const kCondicoesTipo[] = {
    "ped.aux2 = '0'",
    "ped.aux2 = '1'",
    "ped.Impresso_NF = 'N'",
    "ped.Impresso_NF = 'S'",
    "ped.Impresso_NF = 'C'",
    "(ped.Impresso_NF <> 'C' or ped.Impresso_NF is null)",
    "(ped.aux2 = '0' and (ped.impresso_nf = '' or ped.impresso_nf is null))",
};

// The filters of the item-level reports, in the order they are appended: a date, a price above 0 or a text
// that is not blank bounds the column; a condition applies as written when it is not empty.
enum class Valor { Data, Preco, Texto, Condicao };
// One possible condition. valor picks its input out of Entradas, and tipo decides both when that
// input counts as given and how it is written as SQL. A Condicao brings its whole text and leaves
// coluna and operador empty.
struct FiltroItem {
    Valor tipo;
    const char* coluna;
    const char* operador;
    std::function<QVariant(const Entradas&)> valor;
    bool soPorPedido = false;
};
// The list is a local static, built at the first call and shared by the searches and the
// registered statements.
const std::vector<FiltroItem>& FiltrosItens()
{
    static const std::vector<FiltroItem> f = {
        {Valor::Data, "ped.data_emissao", ">=", [](const Entradas& e) { return QVariant(e.emissaoIni); }},
        {Valor::Data, "ped.data_emissao", "<=", [](const Entradas& e) { return QVariant(e.emissaoFin); }},
        {Valor::Preco, "item.valor", ">=", [](const Entradas& e) { return QVariant(e.valorIni); }},
        {Valor::Preco, "item.valor", "<=", [](const Entradas& e) { return QVariant(e.valorFim); }},
        {Valor::Data, "ped.data_entrega", ">=", [](const Entradas& e) { return QVariant(e.entregaIni); }},
        {Valor::Data, "ped.data_entrega", "<=", [](const Entradas& e) { return QVariant(e.entregaFin); }},
        {Valor::Texto, "item.codigo", ">=", [](const Entradas& e) { return QVariant(e.produtoDe); }},
        {Valor::Texto, "item.codigo", "<=", [](const Entradas& e) { return QVariant(e.produtoAte); }},
        {Valor::Texto, "ped.codigo_cliente", ">=", [](const Entradas& e) { return QVariant(e.clienteDe); }},
        {Valor::Texto, "ped.codigo_cliente", "<=", [](const Entradas& e) { return QVariant(e.clienteAte); }},
        {Valor::Texto, "ped.numero_pedido", ">=", [](const Entradas& e) { return QVariant(e.pedidoDe); }},
        {Valor::Texto, "ped.numero_pedido", "<=", [](const Entradas& e) { return QVariant(e.pedidoAte); }},
        {Valor::Texto, "ped.codigo_vendedor", ">=", [](const Entradas& e) { return QVariant(e.vendedorDe); }},
        {Valor::Texto, "ped.codigo_vendedor", "<=", [](const Entradas& e) { return QVariant(e.vendedorAte); }},
        {Valor::Texto, "ped.CODIG_TRANSPORTADORA", ">=", [](const Entradas& e) { return QVariant(e.transpDe); }},
        {Valor::Texto, "ped.CODIG_TRANSPORTADORA", "<=", [](const Entradas& e) { return QVariant(e.transpAte); }},
        {Valor::Texto, "ped.velocal", "=", [](const Entradas& e) { return QVariant(e.filial); }},
        {Valor::Condicao, "", "", [](const Entradas& e) {
             // Keeps items with something still to deliver. A null delivered quantity counts as 0:
             // 10 sold and null delivered leaves 10 and stays, 10 sold and 10 delivered leaves 0
             // and goes.
             if (e.entrega == 0) return QVariant("(item.quantidade - coalesce(item.veitentregaquantidade, 0)) > 0");
             if (e.entrega == 1) return QVariant("coalesce(item.veitentrega, '') = 'E'");
             return QVariant();
         }},
        {Valor::Condicao, "", "", [](const Entradas& e) {
             // The range test covers -1, the state of the list before a choice, as well as an
             // index past the end of kCondicoesTipo.
             return e.tipo >= 0 && e.tipo < int(std::size(kCondicoesTipo)) ? QVariant(kCondicoesTipo[e.tipo]) : QVariant();
         }},
        {Valor::Texto, "ped.ORCTCODIGO", ">=", [](const Entradas& e) { return QVariant(e.conTribDe); }},
        {Valor::Texto, "ped.ORCTCODIGO", "<=", [](const Entradas& e) { return QVariant(e.conTribAte); }},
        {Valor::Texto, "ped.ASCODIGO", "=", [](const Entradas& e) { return QVariant(e.situacao); }, true},
        {Valor::Condicao, "", "", [](const Entradas& e) {
             // The null test is needed because a comparison with null is not true in SQL; without
             // it, items that have no note would vanish too.
             return e.ocultaColecao ? QVariant("(item.obs <> 'COLECAO FECHADA' or item.obs is null)") : QVariant();
         }},
        {Valor::Condicao, "", "", [](const Entradas& e) {
             // Index 0 keeps orders that name no destination order; index 1 keeps orders that no
             // order names as its destination. "not exists" is not upset by null destinations,
             // whereas "not in" would return nothing as soon as one was in the list.
             if (e.pedidoUnido == 0) return QVariant("(ped.vecodigodestino = '' or ped.vecodigodestino is null)");
             if (e.pedidoUnido == 1)
                 return QVariant("not exists (select 1 from avec8501 dest where dest.vecodigodestino = ped.numero_pedido)");
             return QVariant();
         }},
    };
    return f;
}

// Turns the filters given into text that can follow a where clause. Each condition begins with "
// and ", which is why SelectItens ends with "where 1=1". With no filter set the result is empty
// and the statement covers every order.
QString CondicoesItens(const Entradas& e, bool porPedido)
{
    QString sql;
    for (const FiltroItem& f : FiltrosItens()) {
        // The situation filter is the one marked this way, so the other item-level reports pass
        // over it.
        if (f.soPorPedido && !porPedido) continue;
        const QVariant v = f.valor(e);
        QString valor;
        switch (f.tipo) {
        case Valor::Data:
            if (v.toDate().isValid()) valor = DateToSQL(v.toDate());
            break;
        case Valor::Preco:
            // A limit of 0 or less is no limit, the state in which the constructor leaves both
            // price boxes.
            if (v.toDouble() > 0) valor = ValueToSQL(v.toDouble());
            break;
        case Valor::Texto:
            // Trimming serves the test alone; the text goes into the statement as it was typed.
            if (!v.toString().trimmed().isEmpty()) valor = StrToSQL(v.toString());
            break;
        case Valor::Condicao:
            // The condition is complete already, so this continue moves on to the next filter and
            // skips the column-and-operator form below.
            if (!v.toString().isEmpty()) sql += " and " + v.toString() + "\n";
            continue;
        }
        // The three parts go to arg in one call, which replaces them in a single pass. A "%1"
        // typed into a filter is thus not mistaken for a place mark.
        if (!valor.isEmpty())
            sql += QString(" and %1 %2 %3\n").arg(QString::fromLatin1(f.coluna), QString::fromLatin1(f.operador), valor);
    }
    return sql;
}

// Builds the select up to its where clause; the caller adds CondicoesItens and the order.
// descricao is the SQL column for the product text, which depends on a company setting.
QString SelectItens(const ConsultaItens& c, const QString& descricao, const Entradas& e)
{
    QStringList colunas;
    for (const QString& nome : QString::fromLatin1(c.colunas).split(' ', Qt::SkipEmptyParts)) {
        // "CLIENTE=CLIENTE_CODIGO" splits into the alias CLIENTE and the expression
        // CLIENTE_CODIGO; a name without "=" serves as both.
        const QString alias = nome.section('=', 0, 0), origem = nome.contains('=') ? nome.section('=', 1) : nome;
        QString expressao;
        // A name missing from kExpressoes would leave the expression empty and the statement
        // invalid, so names in kConsultas must be spelt as they are there.
        for (const auto& [n, x] : kExpressoes)
            if (origem == QLatin1String(n)) expressao = QString::fromLatin1(x);
        // Just the seller report takes the freight and discount options. With both set the amount
        // becomes total_unit less the item's share of freight less its share of discount, each
        // share counting as 0 when null.
        if (alias == "VALOR_TOTAL" && c.vendedorInterno) {
            expressao = "item.total_unit";
            if (e.abaterFrete) expressao += " - coalesce(item.veitfreterateado, 0)";
            if (e.abaterDesconto) expressao += " - coalesce(item.veitdescontorateado, 0)";
        }
        // %DESC% is replaced here, after the look-up, because the description column is not known
        // until the search runs.
        colunas << expressao.replace("%DESC%", descricao) + " as " + alias;
    }
    // The mark is an SQL comment, so the grid's query can run with it in place. CarregaDadosItens
    // replaces it with extra columns in the print copy.
    QString sql = "select " + colunas.join(", ") + ",\n  " + QString::fromLatin1(c.tudo) +
                  ", sit.asdescricao as SITUACAO /***CamposFast***/\n";
    // The seller report joins the seller with an inner join, so orders without a registered seller
    // drop out. The other reports use a left join and keep them with an empty name. Product and
    // client are inner joins in both forms.
    if (c.vendedorInterno)
        sql += "from avec8501 Ped\n"
               "  inner join avec85it Item on item.numero_pedido = ped.numero_pedido\n"
               "  inner join acec1101 prod on prod.codigo = item.codigo\n"
               "  inner join augc0301 cli on cli.codigo_cliente = ped.codigo_cliente\n"
               "  inner join augc0501 vend on vend.fcod = ped.codigo_vendedor\n";
    else
        sql += "from avec85it Item\n"
               "  inner join avec8501 Ped on ped.numero_pedido = item.numero_pedido\n"
               "  inner join acec1101 prod on prod.codigo = item.codigo\n"
               "  inner join augc0301 cli on cli.codigo_cliente = ped.codigo_cliente\n"
               "  left join augc0501 vend on vend.fcod = ped.codigo_vendedor\n";
    // Payment terms and situation are left joins, since an order without them must still be
    // listed.
    sql += "  left join afvt0101 vecto on vecto.codigo = ped.tabela_vencimento\n"
           "  left join aatc01as sit on sit.ascodigo = ped.ascodigo\n"
           "where 1=1 \n";
    return sql;
}

// "distinct" undoes the join with the items, which would repeat each situation once per item: 3
// items and 2 situations give 6 joined rows and 2 results. The test for ftipo stands in the join
// and not in the where clause, so an order whose seller fails it stays, without a name.
const QString kSqlSituacao = R"(select distinct ped.numero_pedido as F_PEDIDO, sit.asdescricao as F_DESCRICAO,
  tsit.datasituacao as F_DATAINICIO, ped.data_emissao, ped.codigo_cliente, cli.nome, ped.codigo_vendedor,
  vend.fnome, ped.valor_total,
  (select sum(s.astempoprevisto) from aatc01as s where s.asid = 'F') as TempoEsperado
from avec8501 ped
  inner join aatc01ashs tsit on tsit.numero_pedido = ped.numero_pedido
  inner join aatc01as sit on sit.ascodigo = tsit.ascodigonovo
  inner join avec85it Item on item.numero_pedido = ped.numero_pedido
  left outer join augc0301 cli on cli.codigo_cliente = ped.codigo_cliente
  left outer join augc0501 vend on vend.fcod = ped.codigo_vendedor and vend.ftipo = 'V'
where 1=1
)";

// The left joins keep an item even when its related records are missing. The where clause at the
// end lets CarregaDadosComissaoSobreVenda add conditions that begin with " and ". Testing
// cvsequencia in the join keeps sellers without a commission table.
QString SqlItensComissoes(const QString& sCampoDescricaoProduto)
{
    return "select ped.codigo_vendedor as PedCodVend, ped.codigo_cliente as PedCodCli, cli.nome as NomeCliente,\n"
                  "  item.numero_pedido as NUMERO_PEDIDO, item.data_emissao as DATA_EMISSAO, " +
                  sCampoDescricaoProduto +
                  " as ProdDescricao,\n"
                  "  item.quantidade as QUANTIDADE, item.valor as VALOR, item.total_unit as TOTAL_UNIT,\n"
                  "  item.veitentregadocumento as VEITENTREGADOCUMENTO, ped.valor_total as PedValorTotal,\n"
                  "  ped.operacao as PedCodOp, ped.tabela_vencimento as PedCodTab, vend.fnome as VendNome,\n"
                  "  oper.cod_op as OperCodigo, tab.descricao as TabDescricao, gru.descricao as GrupoDescricao,\n"
                  "  emb.descricao as ColecaoDescricao, ram.cod_ramo as RamoCodigo, rep.fnome as RepNome,\n"
                  "  comi.cvcodigo as ComissaoTabela, trans.fnome as TranspNome, forn.fnome as FornNome,\n"
                  "  rem.nome as MatrizNome, redes.fnome as RedespachoNome, ent.nome as EntregaNome\n"
                  "from avec85it Item\n"
                  "  left outer join avec8501 Ped on ped.numero_pedido = item.numero_pedido\n"
                  "  left outer join acec1101 Prod on prod.codigo = item.codigo\n"
                  "  left outer join acec1201 Gru on gru.codigo = prod.grupo\n"
                  "  left outer join acec1301 Emb on emb.codigo = prod.cod_emb_colecao\n"
                  "  left outer join afvc0901 Oper on oper.cod_op = " + chaves::SQLOperacao("ped.operacao") + "\n"
                  "  left outer join afvt0101 Tab on tab.codigo = ped.tabela_vencimento\n"
                  "  left outer join augc0301 Cli on cli.codigo_cliente = ped.codigo_cliente\n"
                  "  left outer join ramo Ram on ram.cod_ramo = cli.ramo\n"
                  "  left outer join augc0501 Rep on rep.fcod = ped.cod_repres\n"
                  "  left outer join augc0501 Vend on vend.fcod = ped.codigo_vendedor\n"
                  "  left outer join augc05cv Comi on comi.cvcodigo = vend.cvcodigo and comi.cvsequencia = 0\n"
                  "  left outer join augc0501 Trans on trans.fcod = ped.codig_transportadora\n"
                  "  left outer join augc0501 Forn on forn.fcod = prod.cod_fornecedor\n"
                  "  left outer join augc0301 Rem on rem.codigo_cliente = cli.codigo_matriz\n"
                  "  left outer join augc0501 Redes on redes.fcod = ped.focodigoredespacho\n"
                  "  left outer join augc0301 Ent on ent.codigo_cliente = ped.codigo_entrega\n"
                  "where not(Item.numero_pedido is null) \n";
}


// Every statement the centre builds, with each filter given, for the test that prepares them on a new database.
const RegistroInstrucoes instrucoesCentro{"TfmVendasRelatorios64", [] {
    // Filled directly and not through LeEntradas, since no window is open when statements are only
    // being listed.
    Entradas e;
    e.emissaoIni = e.emissaoFin = e.entregaIni = e.entregaFin = QDate(2024, 3, 1);
    for (QString* t : {&e.produtoDe, &e.produtoAte, &e.clienteDe, &e.clienteAte, &e.pedidoDe, &e.pedidoAte,
                       &e.vendedorDe, &e.vendedorAte, &e.filial, &e.transpDe, &e.transpAte, &e.conTribDe,
                       &e.conTribAte, &e.situacao})
        *t = "1";
    // 1 is above 0, so both price conditions are included.
    e.valorIni = e.valorFim = 1;
    e.tipo = e.entrega = e.pedidoUnido = 0;
    e.ocultaColecao = e.abaterFrete = e.abaterDesconto = true;
    QStringList l;
    for (const ConsultaItens& c : kConsultas) {
        // Passing true brings in the situation filter for each statement, though a search applies
        // it to "Por Pedido" alone.
        l << SelectItens(c, "prod.descricao", e) + CondicoesItens(e, true) + QString::fromLatin1(c.ordem);
        // The choices move on between statements: entrega and pedidoUnido alternate between 0 and
        // 1, so both of their conditions turn up, and tipo goes one further each time.
        e.tipo = (e.tipo + 1) % int(std::size(kCondicoesTipo));
        e.entrega = 1 - e.entrega;
        e.pedidoUnido = 1 - e.pedidoUnido;
    }
    // The order clause matches the one RetornaSqlPorSituacao adds at the end.
    l << SqlItensComissoes("prod.PRDESCRICAOCOMERCIAL") << kSqlSituacao + " order by 1,3";
    return l;
}};

} // namespace

// ---- the window

TfmVendasRelatorios64::TfmVendasRelatorios64(QWidget* parent)
    : ui::Form("fmVendasRelatorios64", parent), jvmdHorizontal("jvmdHorizontal"), jvmdVertical("jvmdVertical"),
      mtSituacao("mtSituacao"), mtFiltroSituacao("mtFiltroSituacao"), ui_(std::make_unique<Ui::fmVendasRelatorios64>())
{
    ui_->setupUi(this);
    Add(ui_->pnCliente, 1);
    KeyPreview = true;
    SetStayOnTop(true);
    DefaultCloseAction = ui::CloseAction::caFree;
    // The fields must exist before the tables are created further down, and the grid columns made
    // later use the same names.
    DefineColunasResultado(jvmdHorizontal);
    DefineColunasResultado(jvmdVertical);
    DefineCamposSituacao(mtSituacao);
    // Each time the table opens, its product column is widened to 300. The caption differs between
    // the two tables, and the search finds it through the DisplayLabel set by
    // ConfiguraVisualizacaoDados; before a report is chosen nothing matches.
    jvmdHorizontal.BeforeOpen = [this](db::DataSet& t) { AjustaLarguraColunaPeloCaption(t, "Produto", 300); };
    jvmdVertical.BeforeOpen = [this](db::DataSet& t) { AjustaLarguraColunaPeloCaption(t, "Desc. Produto", 300); };
    jvmdHorizontal.CreateDataSet();
    jvmdVertical.CreateDataSet();
    mtSituacao.CreateDataSet();

    // This becomes panel 0, where ConfiguraVisualizacaoDados later writes the report's name.
    ui_->stRelatorio->AddPanel(400, kSemRelatorio).Label()->setAlignment(Qt::AlignCenter);
    ui_->edCodProdutoDe->setMaxLength(11);
    ui_->edCodProdutoAte->setMaxLength(11);
    ui_->edCodClienteDe->setMaxLength(5);
    ui_->edCodClienteAte->setMaxLength(5);
    ui_->edFilial->setMaxLength(2);
    // No choice in either list, so neither adds a condition until the user picks one.
    ui_->cbTipo->setCurrentIndex(-1);
    ui_->cbEntrega->setCurrentIndex(-1);
    ui_->ceValorIni->SetValue(0.0);
    ui_->ceValorFim->SetValue(0.0);

    ui::DBGrid* g = ui_->dbgdPRDRelatorios;
    g->ReadOnly = true;
    g->SetMultiSelect(true);
    g->SetDataSet(nullptr);
    g->BeginUpdateColumns();
    // Columns are created once, in slot order. Choosing a report changes their captions, widths
    // and visibility but not their number or fields, so Columns(n) is always slot n.
    for (int i = 0; i <= 15; ++i) g->AddColumn(NomeColuna(i));
    g->EndUpdateColumns();
    // Colours a cell by the state of its row. Selection comes first, so a selected total row looks
    // selected; next come total rows, known by the first five characters of DESCRICAO; the rest
    // are white.
    g->OnCellColor = [this, g](int, ui::GridColumn&, ui::CellStyle& estilo) {
        db::DataSet* t = g->DataSet();
        if (!t) return;
        if (g->CurrentRowSelected()) {
            estilo.Background = QApplication::palette().color(QPalette::Highlight);
            estilo.Foreground = QApplication::palette().color(QPalette::WindowText);
        } else if (const QString d = t->FieldByName("DESCRICAO").AsString().left(5); d == "TOTAL" || d == "GERAL") {
            estilo.Background = QColor(Qt::lightGray);
            estilo.Bold = true;
        } else {
            estilo.Background = Qt::white;
        }
    };

    QTreeWidgetItem* raiz = new QTreeWidgetItem(ui_->tvRelatorios, {kRaiz});
    // The parent item takes ownership of each new entry, so nothing has to be deleted here.
    for (const char* n : kRelatorios) new QTreeWidgetItem(raiz, {QString::fromUtf8(n)});

    // A small table with a single blank record, there to give the situation list a field to write
    // its choice to; it is not connected to a search.
    mtFiltroSituacao.AddField("ASCODIGO", db::FieldType::ftInteger);
    mtFiltroSituacao.CreateDataSet();
    mtFiltroSituacao.Append();
    mtFiltroSituacao.Post();
    ui_->dblcSituacao->Link().Bind(&mtFiltroSituacao, "ASCODIGO");
    // Without the partners module the situation list stays empty and the rest of the window still
    // works. FormClose closes the table opened here.
    if (dmParceiros) {
        dmParceiros->AbreSituacao("F");
        ui_->dblcSituacao->SetListSource(&dmParceiros->tbSituacaoPV, "ASCODIGO", "ASDESCRICAO");
    }
    ui_->cbPedidoUnido->setCurrentIndex(ui_->cbPedidoUnido->count() - 1);

    // The connections come after tables, columns and tree are in place, because a change of
    // selection uses all of them at once.
    ui::Connect(ui_->tvRelatorios, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem*, QTreeWidgetItem*) { tvRelatoriosChange(); });
    ui::OnClick(ui_->btPesquisar, this, [this] { btPesquisarClick(); });
    ui::OnClick(ui_->btImprimir, this, [this] { btImprimirClick(); });
    ui::OnClick(ui_->btVisualizar, this, [this] { btVisualizarClick(); });
    ui::OnClick(ui_->btExportar, this, [this] { btExportarClick(); });
    ui::OnClick(ui_->btSair, this, [this] { Close(); });
    ui::OnClick(ui_->btPesqProduto, this, [this] { btPesqProdutoClick(); });
    ui::OnClick(ui_->btPesqCliente, this, [this] { btPesqClienteClick(); });
    ui::OnClick(ui_->sbPesqVend, this, [this] { sbPesqVendClick(); });
    ui::OnClick(ui_->sbPesqTransp, this, [this] { sbPesqTranspClick(); });
    ui::OnClick(ui_->sbPesqConTrib, this, [this] { sbPesqConTribClick(); });
    sRelatorioSelecionado = kSemRelatorio;
}

// The tables are members and are destroyed before the child widgets, which go with the base class.
// Detaching first keeps the grid from pointing at a table that no longer exists.
TfmVendasRelatorios64::~TfmVendasRelatorios64()
{
    ui_->dbgdPRDRelatorios->SetDataSet(nullptr);
}

// Lets the landscape print read the rows and column settings on show here.
ui::DBGrid* TfmVendasRelatorios64::Grade() const { return ui_->dbgdPRDRelatorios; }

// Puts the window in its starting state: tree open, grid detached and hidden, chart tab hidden,
// filters in front. The grid comes back when a report is selected.
void TfmVendasRelatorios64::FormShow()
{
    if (!ui_->tvRelatorios->topLevelItem(0)) return;
    ui_->tvRelatorios->topLevelItem(0)->setExpanded(true);
    ui_->dbgdPRDRelatorios->SetDataSet(nullptr);
    ui_->dbgdPRDRelatorios->setVisible(false);
    ui_->pcRelatorio->setTabVisible(ui_->pcRelatorio->indexOf(ui_->tsGrafico), false);
    ui_->pcFiltro->setCurrentWidget(ui_->tsFiltro);
}

void TfmVendasRelatorios64::FormClose(ui::CloseAction& action)
{
    action = ui::CloseAction::caFree;
    // The partners module owns this table and outlives the window, so it is closed here and not
    // with the members.
    if (dmParceiros) dmParceiros->tbSituacaoPV.Close();
}

// Gives the report's name, or an empty text when nothing or just the root is selected.
QString TfmVendasRelatorios64::RetornaRelatorioSelecionado() const
{
    const QTreeWidgetItem* item = ui_->tvRelatorios->currentItem();
    if (!item || !item->parent()) return {};
    QStringList partes;
    // Walks from the entry up to the root, putting each text in front: "Por Item" becomes
    // "Relatórios de Pedidos > Por Item", and the prefix is then cut to leave "Por Item".
    for (const QTreeWidgetItem* i = item; i; i = i->parent()) partes.prepend(i->text(0));
    QString nome = partes.join(" > ");
    const QString prefixo = kRaiz + " > ";
    if (nome.startsWith(prefixo)) nome = nome.mid(prefixo.size());
    return nome;
}

void TfmVendasRelatorios64::tvRelatoriosChange()
{
    QString nome;
    try {
        nome = RetornaRelatorioSelecionado();
    } catch (const std::exception& e) {
        MostraAviso("Erro: ao selecionar Relatório. " + TraduzirExcecao(e), true);
    }
    // A failed look-up also ends here, since nome is then still empty, so the window falls back to
    // the state without a report.
    if (nome.trimmed().isEmpty() || nome == kRaiz) nome = kSemRelatorio;
    // Set before the window is configured, because the search, print and progress texts read this
    // member and not the tree.
    sRelatorioSelecionado = nome;
    try {
        CarregaDescricaoRelatorio(nome);
        ConfiguraOpcoesRelatorio(nome);
        ConfiguraVisualizacaoDados(nome);
    } catch (const db::EAbort&) {
        // EAbort is a quiet stop, so it is caught ahead of the general handler and does not raise
        // an error message.
        throw;
    } catch (const std::exception& e) {
        MostraAviso("Erro: " + TraduzirExcecao(e), true);
    }
}

void TfmVendasRelatorios64::CarregaDescricaoRelatorio(const QString& relatorio)
{
    // Cleared first, so a selection without a description does not keep the previous one.
    ui_->meRelatorioDescricao->clear();
    for (const auto& [r, d] : kDescricoes)
        if (relatorio == QString::fromUtf8(r)) ui_->meRelatorioDescricao->setPlainText(QString::fromUtf8(d));
}

// The list holds entries for the seller report alone. For other reports it is empty, and
// LeEntradas then finds neither option ticked.
void TfmVendasRelatorios64::ConfiguraOpcoesRelatorio(const QString& relatorio)
{
    ui_->cklsOpcoesRel->clear();
    const bool vendedor = relatorio == "Por Vendedor";
    ui_->gbConfig->setVisible(vendedor);
    if (!vendedor) return;
    // The order is a contract with LeEntradas, which reads entry 0 as freight and entry 1 as
    // discount.
    for (const char* o : {"Abater Frete", "Abater Desconto Geral"}) {
        auto* item = new QListWidgetItem(QString::fromUtf8(o), ui_->cklsOpcoesRel);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
}

// Enables the filters a report can use and then repaints the fields to match. With no report
// selected the filters keep their state and just the colours are refreshed.
void TfmVendasRelatorios64::HabilitarFiltrosRelatorio(const QString& relatorio)
{
    const bool situacao = relatorio == kSituacao;
    if (RelatorioDeItens(relatorio) || relatorio == kComissao || situacao) {
        for (QWidget* w : std::initializer_list<QWidget*>{
                 ui_->deEmissaoIni, ui_->deEmissaoFin, ui_->deEntregaIni, ui_->deEntregaFin, ui_->edCodClienteDe,
                 ui_->edCodClienteAte, ui_->edCodPedidoDe, ui_->edCodPedidoAte, ui_->edCodVendDe, ui_->edCodVendAte,
                 ui_->edFilial, ui_->cbTipo, ui_->cbEntrega})
            w->setEnabled(true);
        // The situation statement has no product condition, so these boxes are shut for it and the
        // search button follows them.
        ui_->edCodProdutoDe->setEnabled(!situacao);
        ui_->edCodProdutoAte->setEnabled(!situacao);
        ui_->btPesqProduto->setEnabled(ui_->edCodProdutoAte->isEnabled());
        ui_->btPesqCliente->setEnabled(ui_->edCodClienteAte->isEnabled());
        ui_->sbPesqVend->setEnabled(ui_->edCodVendAte->isEnabled());
    }
    // Edits and pick lists in the window colour when enabled, the button face when not.
    for (QWidget* w : findChildren<QWidget*>()) {
        // Number boxes and the situation list keep their own colours.
        const bool edicao = (qobject_cast<QLineEdit*>(w) && !dynamic_cast<ui::NumberEdit*>(w)) ||
                            (qobject_cast<QComboBox*>(w) && w != ui_->dblcSituacao);
        // The line edit inside a combo box is a child widget too; it is skipped because its combo
        // box is handled by itself.
        if (!edicao || (w->parent() && qobject_cast<QComboBox*>(w->parent()))) continue;
        QPalette p = w->palette();
        p.setColor(QPalette::Base, w->isEnabled() ? QApplication::palette().color(QPalette::Base)
                                                  : QApplication::palette().color(QPalette::Button));
        w->setPalette(p);
    }
}

// Looks up one slot of one report. A slot that kColunas does not list comes back as a default
// TColunas, with nothing set here.
TColunas TfmVendasRelatorios64::RetornaConfiguracaoColunasGridDados(const QString& relatorio, int coluna)
{
    TColunas c;
    for (const ColunaGrade& g : kColunas)
        if (g.slot == coluna && relatorio == QString::fromUtf8(g.relatorio)) {
            c.Largura = g.largura;
            c.Visivel = true;
            c.Titulo = QString::fromUtf8(g.titulo);
            // 'R' is right, 'C' is centre, and anything else falls to the left.
            c.Alinhamento = g.alinhamento == 'R' ? Qt::AlignRight : g.alinhamento == 'C' ? Qt::AlignHCenter : Qt::AlignLeft;
        }
    return c;
}

// Prepares grid and buttons for a report. The order counts: empty the tables, detach the grid,
// rewrite the columns, then attach the right table, so the grid does not draw one report's rows
// under another's captions.
void TfmVendasRelatorios64::ConfiguraVisualizacaoDados(const QString& relatorio)
{
    jvmdHorizontal.EmptyTable();
    jvmdVertical.EmptyTable();
    ui_->pcRelatorio->setTabVisible(ui_->pcRelatorio->indexOf(ui_->tsGrafico), false);
    HabilitarFiltrosRelatorio(relatorio);
    ui::DBGrid* g = ui_->dbgdPRDRelatorios;
    g->SetDataSet(nullptr);
    db::MemTable* tabela = nullptr;
    // Commissions have a table of their own; the other seven reports share jvmdHorizontal.
    if (RelatorioDeItens(relatorio) || relatorio == kSituacao) tabela = &jvmdHorizontal;
    else if (relatorio == kComissao) tabela = &jvmdVertical;
    ui_->stRelatorio->Panels(0).SetText(relatorio);
    // Without a report there is nothing to search, print or export, so the four buttons go off
    // together.
    const bool escolhido = relatorio != kSemRelatorio;
    for (QWidget* b : {static_cast<QWidget*>(ui_->btPesquisar), static_cast<QWidget*>(ui_->btImprimir),
                       static_cast<QWidget*>(ui_->btVisualizar), static_cast<QWidget*>(ui_->btExportar)})
        b->setEnabled(escolhido);
    if (escolhido && tabela) {
        g->BeginUpdateColumns();
        // Goes through all 16 slots, because a slot used by the previous report may be unused by
        // this one and has to be reset.
        for (int n = 0; n <= 15; ++n) {
            const TColunas c = RetornaConfiguracaoColunasGridDados(relatorio, n);
            ui::GridColumn& col = g->Columns(n);
            col.Width = c.Largura;
            col.Visible = c.Visivel;
            col.Title = c.Titulo;
            col.Alignment = c.Alinhamento | Qt::AlignVCenter;
            col.TitleAlignment = c.Alinhamento | Qt::AlignVCenter;
            // The label is more than display: AjustaLarguraColunaPeloCaption looks for the product
            // column by it when the table is next opened.
            tabela->FieldByName(NomeColuna(n)).DisplayLabel = c.Titulo;
        }
        g->EndUpdateColumns();
        g->SetDataSet(tabela);
    }
    // Grid and picture take turns: the picture shows while no table is attached.
    g->setVisible(g->DataSet() != nullptr);
    ui_->imRelatorioSel->setVisible(g->DataSet() == nullptr);
}

// Returns the first field whose label matches exactly, or null. The pointer belongs to the table.
db::Field* getColumnByCaption(const QString& rotulo, db::DataSet& tabela)
{
    for (int i = 0; i < tabela.FieldCount(); ++i)
        if (tabela.Fields(i).DisplayLabel == rotulo) return &tabela.Fields(i);
    return nullptr;
}

// The same number serves as field size in characters and as column width on the grid. Raising Size
// before the table is created makes room for long product descriptions, which could exceed the 30
// characters set at first.
void TfmVendasRelatorios64::AjustaLarguraColunaPeloCaption(db::DataSet& tabela, const QString& rotulo, int largura)
{
    db::Field* f = getColumnByCaption(rotulo, tabela);
    if (!f) return;
    f->Size = largura;
    f->DisplayWidth = largura;
    if (ui::GridColumn* c = ui_->dbgdPRDRelatorios->FindColumn(f->FieldName)) {
        c->Width = largura;
        // Both tables share the grid and have the same field names, so the columns are applied
        // again only when the table being opened is the one on show.
        if (ui_->dbgdPRDRelatorios->DataSet() == &tabela) ui_->dbgdPRDRelatorios->ApplyColumns();
    }
}

// Null while no report is chosen; the buttons' handlers use this together with IsEmpty to decide
// whether there is something to print or export.
db::DataSet* TfmVendasRelatorios64::TabelaLigada() const { return ui_->dbgdPRDRelatorios->DataSet(); }

// Filled by position with nine texts, so the order must follow the fields of FiltroComissao. The
// compiler would not notice two of them swapped.
FiltroComissao TfmVendasRelatorios64::FiltrosComissao() const
{
    return {ui_->edFilial->Text(),       ui_->edCodClienteDe->Text(), ui_->edCodClienteAte->Text(),
            ui_->edCodPedidoDe->Text(),  ui_->edCodPedidoAte->Text(), ui_->edCodVendDe->Text(),
            ui_->edCodVendAte->Text(),   ui_->edCodProdutoDe->Text(), ui_->edCodProdutoAte->Text()};
}

namespace {
// One row more on the progress window; the clerk's stop ends the assembly quietly.
void AvancaProgresso()
{
    ui::ProgressWindow& p = ui::progress();
    p.Step();
    // The exception unwinds the assembly loop; the guards on the way restore grid, cursor and
    // progress window, and the loaders pass EAbort on without tracing it.
    if (p.AbortRequested())
        throw db::EAbort();
}
} // namespace

void TfmVendasRelatorios64::btPesquisarClick()
{
    db::DataSet* t = TabelaLigada();
    // Keeps the grid from redrawing for each row that is written.
    if (t) t->DisableControls();
    // Being a destructor, this also runs when the search ends by an exception, so the grid cannot
    // stay frozen.
    struct Religa {
        db::DataSet* t;
        ~Religa()
        {
            if (t) t->EnableControls();
        }
    } religa{t};
    // a company's whole year takes seconds: the progress window, modal, repaints and offers to stop; what it
    // fills is the window's own tables, so a stop leaves nothing half-written
    ui::BusyCursor ampulheta;
    ui::ProgressWindow& progresso = ui::progress();
    progresso.Start(0, "Montando o relatório " + sRelatorioSelecionado);
    // Declared last, so it is destroyed first: the progress window closes before the cursor and
    // the grid return to normal.
    struct Fecha {
        ui::ProgressWindow& p;
        ~Fecha() { p.Finish(); }
    } fecha{progresso};
    MontarDadosRelatorio(ui_->deEmissaoIni->Date(), ui_->deEmissaoFin->Date(), ui_->deEntregaIni->Date(),
                         ui_->deEntregaFin->Date(), ui_->edCodProdutoDe->Text(), ui_->edCodProdutoAte->Text(),
                         ui_->edCodClienteDe->Text(), ui_->edCodClienteAte->Text(), ui_->edCodPedidoDe->Text(),
                         ui_->edCodPedidoAte->Text(), ui_->edCodVendDe->Text(), ui_->edCodVendAte->Text(),
                         ui_->edFilial->Text(), ui_->cbTipo->currentIndex(), ui_->cbEntrega->currentIndex());
}

// Joins the arguments with the filters that are read straight from the controls, so the loaders
// get one snapshot of the search.
TfmVendasRelatorios64::Entradas TfmVendasRelatorios64::LeEntradas(
    const QDate& emissaoIni, const QDate& emissaoFin, const QDate& entregaIni, const QDate& entregaFin,
    const QString& produtoDe, const QString& produtoAte, const QString& clienteDe, const QString& clienteAte,
    const QString& pedidoDe, const QString& pedidoAte, const QString& vendedorDe, const QString& vendedorAte,
    const QString& filial, int tipo, int entrega) const
{
    Entradas e;
    e.emissaoIni = emissaoIni;
    e.emissaoFin = emissaoFin;
    e.entregaIni = entregaIni;
    e.entregaFin = entregaFin;
    e.produtoDe = produtoDe;
    e.produtoAte = produtoAte;
    e.clienteDe = clienteDe;
    e.clienteAte = clienteAte;
    e.pedidoDe = pedidoDe;
    e.pedidoAte = pedidoAte;
    e.vendedorDe = vendedorDe;
    e.vendedorAte = vendedorAte;
    e.filial = filial;
    e.tipo = tipo;
    e.entrega = entrega;
    e.valorIni = ui_->ceValorIni->AsFloat();
    e.valorFim = ui_->ceValorFim->AsFloat();
    e.transpDe = ui_->edCodTranspDe->Text();
    e.transpAte = ui_->edCodTranspAte->Text();
    e.conTribDe = ui_->edConTribDe->Text();
    e.conTribAte = ui_->edConTribAte->Text();
    // The key counts only while the list shows a text; with the text blank, situacao stays empty
    // and filters nothing.
    if (!ui_->dblcSituacao->currentText().trimmed().isEmpty()) e.situacao = ui_->dblcSituacao->KeyValue().toString();
    e.ocultaColecao = ui_->ckOcultaColecaoFechada->isChecked();
    e.pedidoUnido = ui_->cbPedidoUnido->currentIndex();
    // Read by position, in the order ConfiguraOpcoesRelatorio adds them. An empty list leaves both
    // flags false.
    for (int i = 0; i < ui_->cklsOpcoesRel->count(); ++i) {
        const bool marcado = ui_->cklsOpcoesRel->item(i)->checkState() == Qt::Checked;
        if (i == 0) e.abaterFrete = marcado;
        if (i == 1) e.abaterDesconto = marcado;
    }
    return e;
}

// The common entry of a search: settles the description column, empties both tables, reads the
// filters and calls the loader of the selected report. With no report selected it ends with empty
// tables.
void TfmVendasRelatorios64::MontarDadosRelatorio(const QDate& emissaoIni, const QDate& emissaoFin,
                                                 const QDate& entregaIni, const QDate& entregaFin,
                                                 const QString& produtoDe, const QString& produtoAte,
                                                 const QString& clienteDe, const QString& clienteAte,
                                                 const QString& pedidoDe, const QString& pedidoAte,
                                                 const QString& vendedorDe, const QString& vendedorAte,
                                                 const QString& filial, int tipo, int entrega)
{
    // Read anew for each search, so a change of the setting works without reopening the window.
    // The value is an SQL column name that goes into the statement as it stands.
    sCampoDescricaoProduto = dmGlobal->ParamEmpresa("PRSALVARDESCCOM") == "S" ? "prod.PRDESCRICAOCOMERCIAL"
                                                                              : "prod.descricao";
    // Emptied before loading, so a search that fails or finds nothing does not leave old rows on
    // show.
    jvmdHorizontal.EmptyTable();
    jvmdVertical.EmptyTable();
    const Entradas e = LeEntradas(emissaoIni, emissaoFin, entregaIni, entregaFin, produtoDe, produtoAte, clienteDe,
                                  clienteAte, pedidoDe, pedidoAte, vendedorDe, vendedorAte, filial, tipo, entrega);
    if (RelatorioDeItens(sRelatorioSelecionado)) CarregaDadosItens(sRelatorioSelecionado, e);
    else if (sRelatorioSelecionado == kComissao) CarregaDadosComissaoSobreVenda(e);
    else if (sRelatorioSelecionado == kSituacao) CarregaDadosPorSituacao();
}

// Runs one item-level search. It builds a single statement, keeps a variant of it for printing,
// opens the original and passes the rows to MontarRelatorioItens.
void TfmVendasRelatorios64::CarregaDadosItens(const QString& relatorio, const Entradas& e)
{
    // Not null, because MontarDadosRelatorio comes here just for names that RelatorioDeItens
    // accepts.
    const ConsultaItens& c = *ConsultaDe(relatorio);
    const bool porPedido = relatorio == "Por Pedido";
    TraceScope t(QString::fromLatin1(c.tag));
    std::unique_ptr<db::Query> q = dmGlobal->CriarIbQuery();
    try {
        // The parts must stay in this order: the select ends in its where clause, the conditions
        // extend it and the sort closes it.
        QString sql = SelectItens(c, sCampoDescricaoProduto, e) + CondicoesItens(e, porPedido) + QString::fromLatin1(c.ordem);
        q->SetSQLText(sql);
        if (bDetectarErroSQL) MostraAviso(sql);
        // A new print query per search; the old one goes with it.
        std::unique_ptr<db::Query> impressao = dmGlobal->CriarIbQuery();
        // An open end of the period prints as nothing, so a search without dates still gets a
        // valid caption.
        const auto dataPeriodo = [](const QDate& d) { return d.isValid() ? d.toString("dd/MM/yyyy") : QString(); };
        QString fast = sql;
        const QString marca = "/***CamposFast***/";
        // The mark must be spelt as in SelectItens, or it is not found. In its place the print
        // copy gets the item number and a constant PERIODO, such as "Período de: 01/03/2024 a:
        // 31/03/2024". Filters and order stay the same, so paper and grid show the same selection.
        fast.replace(fast.indexOf(marca), marca.size(),
                     ", item.cod as SEQ_ITEM, " + StrToSQL("Período de: " + dataPeriodo(e.emissaoIni) + " a: " +
                                                           dataPeriodo(e.emissaoFin)) + " as PERIODO");
        impressao->SetSQLText(fast);
        *c.impressao = std::move(impressao);
        if (bDetectarErroSQL && relatorio != "Por Data de Emissão" && relatorio != "Por Vendedor")
            MostraAviso("Visualizador FAST: \r" + fast);
        // This inner handler adds a message for "Por Pedido" and throws on; the outer one traces
        // the failure for each of the reports.
        try {
            q->Open();
        } catch (const db::EAbort&) {
            throw;
        } catch (const std::exception& erro) {
            if (porPedido) MostraAviso("Não foi possível carregar Dados Por Pedido.\r" + TraduzirExcecao(erro), true);
            throw;
        }
        q->First();
        // Without rows the assembly is skipped, so the table stays empty and the print and export
        // buttons answer that there is no data.
        if (!q->IsEmpty()) MontarRelatorioItens(relatorio, *q);
    } catch (const db::EAbort&) {
        throw;
    } catch (const std::exception& erro) {
        // The exception ends here: the caller goes on normally and the cause is found in the
        // trace.
        t(" EXCEPTION --> " + TraduzirExcecao(erro));
    }
}

// Turns the sorted rows into grid rows, with a total after each group and a general total at the
// end. Needs at least one row in q, which the caller has checked, and q placed on its first
// record.
void TfmVendasRelatorios64::MontarRelatorioItens(const QString& relatorio, db::DataSet& q)
{
    const MontagemItens& m = *MontagemDe(relatorio);
    std::optional<TraceScope> rastro;
    if (relatorio == "Por Vendedor") rastro.emplace("[TfmVendasRelatorios64.MontarRelatorioPorVendedor]");
    db::MemTable& t = jvmdHorizontal;
    // Runs after a stop too: the rows written so far are shown from the top and the controls come
    // back on.
    struct Fim {
        db::MemTable& t;
        ~Fim()
        {
            if (t.Active()) t.First();
            t.EnableControls();
        }
    } fim{t};
    t.DisableControls();
    // Closing and creating again, rather than emptying, makes the table open anew, and that widens
    // the product column.
    t.Close();
    t.CreateDataSet();
    Linha linha(t);
    // The listing starts with a blank row.
    linha.Nova({});
    // grupo is reset at each new key while geral runs to the end. pedidos is filled in geral alone
    // and just for "Por Pedido".
    struct Somas { double qtd[3] = {0, 0, 0}, preco = 0, total = 0, pedidos = 0; } grupo, geral;
    double totalPedido = 0;
    const char* const quantidades[] = {"QTD_VENDA", "QTD_SAIDA", "QTD_SALDO"};
    // For "Por Pedido" the item's share of the order discount is taken off: a total of 100 with a
    // share of 4 gives 96. The cells and the sums both use this, so the column adds up.
    const auto valorTotal = [&] {
        double v = q.FieldByName("VALOR_TOTAL").AsFloat();
        if (m.porPedido) v -= q.FieldByName("DESC_RATEADO").AsFloat();
        return v;
    };
    // Writes a total row in the columns named by the report's entry. Column 11 exists for "Por
    // Pedido" only: a group shows the total of its order, the general row the sum over the orders.
    const auto linhaTotal = [&](const QString& rotulo, const Somas& s, bool somaPedidos) {
        linha.Nova(rotulo);
        for (int i = 0; i < 3; ++i) linha.Coluna(m.colunasQtd + i, TextoQtd(s.qtd[i]));
        linha.Coluna(m.colunaPreco, TextoValor(s.preco));
        linha.Coluna(m.colunaTotal, TextoValor(s.total));
        if (m.porPedido) linha.Coluna(11, somaPedidos ? TextoQtd(s.pedidos) : TextoValor(totalPedido));
    };
    // Formats a cell from the current record of q, so it must be called before q moves on.
    const auto texto = [&](const ColunaLinha& c) -> QString {
        switch (c.formato) {
        case Formato::Texto: return q.FieldByName(c.campo).AsString().trimmed();
        case Formato::Qtd: return TextoQtd(q.FieldByName(c.campo).AsFloat());
        case Formato::Valor: return TextoValor(q.FieldByName(c.campo).AsFloat());
        case Formato::Data: return TextoData(q.FieldByName(c.campo));
        case Formato::Liquido: return TextoValor(valorTotal());
        }
        return {};
    };
    // Every group, the first one too and one of a blank key, ends with its total row.
    std::optional<QString> anterior;
    // With order A holding items of 10 and 20 and order B one of 5, the rows are: blank, A, a
    // continuation, TOTAL 30, B, TOTAL 5, blank, GERAL 35.
    for (; !q.Eof(); q.Next()) {
        AvancaProgresso();
        const db::Field& fc = q.FieldByName(m.chave);
        // Dates are compared in their printed form, so a time of day does not split a group, and a
        // null date forms a group with a blank key.
        const QString chave = m.formatoChave == Formato::Data ? TextoData(fc) : fc.AsString().trimmed();
        // anterior starts without a value, which differs from an empty text. That is how a first
        // row with a blank key still opens a group.
        const bool novo = !anterior || chave != *anterior;
        if (novo) {
            // Written before grupo is cleared, since the row shows the sums of the group that has
            // just ended.
            if (anterior) linhaTotal("TOTAL >>", grupo, false);
            grupo = Somas{};
            linha.Nova(chave);
            if (m.porPedido) {
                totalPedido = q.FieldByName("VLR_TOT_PED").AsFloat();
                // Added on the first row of an order and not on each item: an order of 500 with
                // three items adds 500, not 1500.
                geral.pedidos += totalPedido;
            }
        } else {
            // Another item of the same group: the key column stays blank so that the key appears
            // once.
            linha.Nova({});
            if (m.porPedido) totalPedido = q.FieldByName("VLR_TOT_PED").AsFloat();
        }
        for (const ColunaLinha& c : m.colunas)
            if (novo || c.continuacao) linha.Coluna(c.coluna, texto(c));
        // Both sums grow by the same values, so the general row equals the sum of the group rows
        // above it.
        for (Somas* s : {&grupo, &geral}) {
            for (int i = 0; i < 3; ++i) s->qtd[i] += q.FieldByName(quantidades[i]).AsFloat();
            s->preco += q.FieldByName("PRECO_VENDA").AsFloat();
            s->total += valorTotal();
        }
        anterior = chave;
    }
    // The loop closes a group when the next one begins, so the last group has to be closed here.
    linhaTotal("TOTAL >>", grupo, false);
    linha.Nova({});
    linhaTotal("GERAL>>", geral, true);
}

// Loads the commission listing. Unlike the other reports it demands both emission dates and stops
// with a message if one is missing; the tables were emptied before, so the grid is then blank.
void TfmVendasRelatorios64::CarregaDadosComissaoSobreVenda(const Entradas& e)
{
    TraceScope t("[TfmVendasRelatorios64.CarregaDadosComissaoSobreVenda]");
    std::unique_ptr<db::Query> q = dmGlobal->CriarIbQuery();
    q->Name = "quItensComissoes";
    QString sql = SqlItensComissoes(sCampoDescricaoProduto);
    sql += dmGlobal->AdicionaFiltro("item.data_emissao", ui_->deEmissaoIni->Text(), ui_->deEmissaoFin->Text(),
                                    db::FieldType::ftDate, "F");
    // Comes before the query is opened, so a missing date costs no database work; the statement
    // built so far is simply dropped.
    if (ui_->deEmissaoIni->IsBlank()) {
        MostraAviso("Informe a data inicial da emissão.");
        return;
    }
    if (ui_->deEmissaoFin->IsBlank()) {
        MostraAviso("Informe a data final da emissão.");
        return;
    }
    // Adds a text limit when one was typed, with the same rule as the item-level filters: blank
    // means no limit.
    const auto limite = [&](const char* coluna, const char* op, const QString& v) {
        if (!v.trimmed().isEmpty()) sql += QString(" and %1 %2 %3\n").arg(coluna, op, StrToSQL(v));
    };
    if (e.entregaIni.isValid()) sql += " and ped.data_entrega >= " + DateToSQL(e.entregaIni) + "\n";
    if (e.entregaFin.isValid()) sql += " and ped.data_entrega <= " + DateToSQL(e.entregaFin) + "\n";
    limite("item.codigo", ">=", e.produtoDe);
    limite("item.codigo", "<=", e.produtoAte);
    limite("ped.velocal", "=", e.filial);
    limite("ped.codigo_cliente", ">=", e.clienteDe);
    limite("ped.codigo_cliente", "<=", e.clienteAte);
    limite("ped.numero_pedido", ">=", e.pedidoDe);
    limite("ped.numero_pedido", "<=", e.pedidoAte);
    limite("ped.codigo_vendedor", ">=", e.vendedorDe);
    limite("ped.codigo_vendedor", "<=", e.vendedorAte);
    // Items without a note are kept through the null test, as a comparison with null would drop
    // them.
    if (e.ocultaColecao) sql += " and (item.obs <> 'COLECAO FECHADA' or item.obs is null)\n";
    q->SetSQLText(sql);
    if (bDetectarErroSQL) MostraAviso(sql);
    try {
        q->Open();
        q->First();
        if (!q->IsEmpty()) MontarRelatorioComissaoSobreVenda(*q);
    } catch (const db::EAbort&) {
        // Passed on, so that a stop by the user is not traced as a failure.
        throw;
    } catch (const std::exception& erro) {
        t(" EXCEPTION --> " + TraduzirExcecao(erro));
    }
}

// Writes one grid row per item, with no groups or totals. The column numbers follow the slots of
// this report in kColunas, so the two must change together.
void TfmVendasRelatorios64::MontarRelatorioComissaoSobreVenda(db::DataSet& q)
{
    db::MemTable& t = jvmdVertical;
    // Also runs when a stop interrupts the loop, so the table goes back to its first row and its
    // controls are enabled again.
    struct Fim {
        db::MemTable& t;
        ~Fim()
        {
            if (t.Active()) t.First();
            t.EnableControls();
        }
    } fim{t};
    t.DisableControls();
    t.Close();
    t.CreateDataSet();
    Linha linha(t);
    // Reads the current record of q and formats it with the mask given; quantities take the one
    // without thousands groups.
    const auto num = [&](const char* campo, const QString& mascara) {
        return db::FormatFloat(mascara, q.FieldByName(campo).AsFloat());
    };
    for (; !q.Eof(); q.Next()) {
        AvancaProgresso();
        linha.Nova(q.FieldByName("PedCodVend").AsString().trimmed());
        linha.Coluna(1, q.FieldByName("PedCodCli").AsString().trimmed());
        linha.Coluna(2, q.FieldByName("NomeCliente").AsString().trimmed());
        // The whole order number: five characters told orders apart no more.
        linha.Coluna(3, q.FieldByName("NUMERO_PEDIDO").AsString().trimmed());
        const db::Field& emissao = q.FieldByName("DATA_EMISSAO");
        // The year has two digits here, unlike in the item-level reports.
        linha.Coluna(4, emissao.IsNull() ? QString() : emissao.AsDate().toString("dd/MM/yy"));
        linha.Coluna(5, q.FieldByName("ProdDescricao").AsString().trimmed());
        linha.Coluna(6, num("QUANTIDADE", "##0.00"));
        linha.Coluna(7, num("VALOR", kQtd));
        linha.Coluna(8, num("TOTAL_UNIT", kQtd));
        linha.Coluna(9, q.FieldByName("VEITENTREGADOCUMENTO").AsString().trimmed());
        linha.Coluna(10, num("PedValorTotal", kQtd));
        linha.Coluna(11, q.FieldByName("PedCodOp").AsString().trimmed());
        linha.Coluna(12, q.FieldByName("PedCodTab").AsString().trimmed());
    }
}

// Builds the situation statement from the controls themselves and not from Entradas. If something
// fails on the way, the cause is logged and the text built so far is returned.
QString TfmVendasRelatorios64::RetornaSqlPorSituacao() const
{
    QString sql = kSqlSituacao;
    try {
        // Each helper gets column and operator as one text; an invalid date adds nothing.
        const auto data = [&](const ui::DateEdit* d, const char* op) {
            if (d->Date().isValid()) sql += QString(" and %1 %2\n").arg(op, DateToSQL(d->Date()));
        };
        data(ui_->deEmissaoIni, "ped.data_emissao >=");
        data(ui_->deEmissaoFin, "ped.data_emissao <=");
        data(ui_->deEntregaIni, "ped.data_entrega >=");
        data(ui_->deEntregaFin, "ped.data_entrega <=");
        const auto texto = [&](const QLineEdit* e, const char* op) {
            if (!e->text().trimmed().isEmpty()) sql += QString(" and %1 %2\n").arg(op, StrToSQL(e->text()));
        };
        texto(ui_->edFilial, "ped.velocal =");
        texto(ui_->edCodClienteDe, "ped.codigo_cliente >=");
        texto(ui_->edCodClienteAte, "ped.codigo_cliente <=");
        texto(ui_->edCodPedidoDe, "ped.numero_pedido >=");
        texto(ui_->edCodPedidoAte, "ped.numero_pedido <=");
        texto(ui_->edCodVendDe, "ped.codigo_vendedor >=");
        texto(ui_->edCodVendAte, "ped.codigo_vendedor <=");
        texto(ui_->edCodTranspDe, "ped.CODIG_TRANSPORTADORA >=");
        texto(ui_->edCodTranspAte, "ped.CODIG_TRANSPORTADORA <=");
        const int tipo = ui_->cbTipo->currentIndex();
        // Uses the same table as the item-level reports, so an index of cbTipo means the same in
        // all of them.
        if (tipo >= 0 && tipo < int(std::size(kCondicoesTipo))) sql += QString(" and ") + kCondicoesTipo[tipo] + "\n";
        texto(ui_->edConTribDe, "ped.ORCTCODIGO >=");
        texto(ui_->edConTribAte, "ped.ORCTCODIGO <=");
        if (!ui_->dblcSituacao->currentText().trimmed().isEmpty())
            sql += " and ped.ASCODIGO = " + StrToSQL(ui_->dblcSituacao->KeyValue().toString()) + "\n";
        // The numbers are positions in the select list: the order number, then the start of the
        // situation. CarregaDadosPorSituacao depends on this sort to pair each situation with the
        // one that follows it.
        sql += " order by 1,3";
        if (bDetectarErroSQL) MostraAviso(sql);
    } catch (const db::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        Log("[TfmVendasRelatorios64.RetornaSqlPorSituacao]", db::ExceptionClassName(e) + ": " + e.what());
    }
    return sql;
}

// Writes the time an order took into column 5, under the same caption as the times of its single
// situations.
void TfmVendasRelatorios64::InserirTotalSituacao(double total)
{
    Linha linha(jvmdHorizontal);
    linha.Nova("TOTAL >>");
    linha.Coluna(5, FormataDuracao(total));
}

// Works in three passes: copy the history into mtSituacao, go through it backwards to compute end
// and duration of each situation, then write the grid rows with a total per order. mtSituacao
// keeps its rows afterwards, because the print uses them.
void TfmVendasRelatorios64::CarregaDadosPorSituacao()
{
    TraceScope t("[TfmVendasRelatorios64.CarregaDadosPorSituacao]");
    jvmdHorizontal.Close();
    // Created again, and not just emptied, so that the table opens anew with the labels of this
    // report.
    jvmdHorizontal.CreateDataSet();
    jvmdHorizontal.DisableControls();
    struct Fim {
        db::MemTable& t;
        ~Fim()
        {
            if (t.Active()) t.First();
            t.EnableControls();
        }
    } fim{jvmdHorizontal};
    double soma = 0;
    try {
        std::unique_ptr<db::Query> q = dmGlobal->CriarIbQuery();
        q->SetSQLText(RetornaSqlPorSituacao());
        q->Open();
        q->FetchAll();
        if (!mtSituacao.Active()) mtSituacao.CreateDataSet();
        // The table belongs to the window and still holds the previous search.
        mtSituacao.EmptyTable();
        for (q->First(); !q->Eof(); q->Next()) {
            AvancaProgresso();
            mtSituacao.Append();
            mtSituacao.FieldByName("PEDIDO").SetAsString(q->FieldByName("F_PEDIDO").AsString());
            mtSituacao.FieldByName("SITUACAO").SetAsString(q->FieldByName("F_DESCRICAO").AsString());
            mtSituacao.FieldByName("INICIAL").SetAsDateTime(q->FieldByName("F_DATAINICIO").AsDateTime());
            mtSituacao.FieldByName("VALOR").SetAsFloat(q->FieldByName("VALOR_TOTAL").AsFloat());
            mtSituacao.FieldByName("EMISSAO").SetValue(q->FieldByName("DATA_EMISSAO").AsVariant());
            mtSituacao.FieldByName("VENDEDOR").SetAsString(q->FieldByName("FNOME").AsString());
            mtSituacao.FieldByName("CLIENTE").SetAsString(q->FieldByName("NOME").AsString());
            mtSituacao.FieldByName("TEMPOESPERADO").SetAsInteger(q->FieldByName("TEMPOESPERADO").AsInteger());
            // Stays 0 for the last situation of an order, which has no end yet; the backward pass
            // fills in the others.
            mtSituacao.FieldByName("TEMPOEMMINUTOS").SetAsInteger(0);
            mtSituacao.Post();
        }
        // Each situation ends where the order's next one begins.
        DiasUteis diaUtil;
        // Holds the order and start of the record visited just before, which is the later one in
        // time because the pass runs backwards.
        QString pedidoSeguinte;
        QDateTime inicioSeguinte;
        // Starting at the end means the next start is already known at each record. For one order
        // with starts at 8:00, 10:00 and 15:00, the 15:00 record gets no end, the 10:00 one ends
        // at 15:00 and the 8:00 one at 10:00.
        for (mtSituacao.Last(); !mtSituacao.IsEmpty(); mtSituacao.Prior()) {
            const QString pedido = mtSituacao.FieldByName("PEDIDO").AsString();
            const QDateTime inicio = mtSituacao.FieldByName("INICIAL").AsDateTime();
            // False for the last situation of each order, since the record visited before it
            // belongs to another order or does not exist.
            if (pedido == pedidoSeguinte) {
                // std::ref hands over diaUtil itself and not a copy, so the days looked up for one
                // situation are still cached for the next.
                const double fora = CalcularTempoForaExpediente(inicio, inicioSeguinte, std::ref(diaUtil));
                const double util = CalcularTempoUtil(inicio, inicioSeguinte, fora);
                mtSituacao.Edit();
                mtSituacao.FieldByName("FINAL").SetAsDateTime(inicioSeguinte);
                mtSituacao.FieldByName("INTERVALO").SetAsFloat(fora);
                mtSituacao.FieldByName("TOTAL").SetAsFloat(util);
                // The time is a fraction of a day: 0.0625 is 5400 seconds, or 90 minutes. Rounding
                // to seconds first keeps a value a hair below a full minute from losing it;
                // seconds left over are dropped.
                mtSituacao.FieldByName("TEMPOEMMINUTOS").SetAsInteger(int(std::llround(util * 86400) / 60));
                mtSituacao.Post();
            }
            pedidoSeguinte = pedido;
            inicioSeguinte = inicio;
            // Prior does not end the loop by itself, as the loop's condition only asks whether the
            // table is empty; the first record has to stop it.
            if (mtSituacao.RecNo() <= 1) break;
        }
        Linha linha(jvmdHorizontal);
        QString atual;
        mtSituacao.First();
        // Takes the first order as the current one, so that no total row is written ahead of it.
        if (!mtSituacao.IsEmpty()) atual = mtSituacao.FieldByName("PEDIDO").AsString();
        for (; !mtSituacao.Eof(); mtSituacao.Next()) {
            const QString pedido = mtSituacao.FieldByName("PEDIDO").AsString();
            // A new order closes the one before: its total is written and the sum restarts before
            // this record's time is added.
            if (pedido != atual) {
                InserirTotalSituacao(soma);
                atual = pedido;
                soma = 0;
            }
            const double total = mtSituacao.FieldByName("TOTAL").AsFloat();
            soma += total;
            linha.Nova(pedido);
            linha.Coluna(1, mtSituacao.FieldByName("SITUACAO").AsString());
            // The end of an order's last situation is null and gives an empty cell.
            const auto momento = [&](const char* campo) {
                const db::Field& f = mtSituacao.FieldByName(campo);
                return f.IsNull() ? QString() : f.AsDateTime().toString("dd/MM/yyyy hh:mm:ss");
            };
            linha.Coluna(2, momento("INICIAL"));
            linha.Coluna(3, momento("FINAL"));
            // The cell stays blank when no time fell outside working hours.
            if (mtSituacao.FieldByName("INTERVALO").AsFloat() > 0)
                linha.Coluna(4, FormataDuracao(mtSituacao.FieldByName("INTERVALO").AsFloat()));
            linha.Coluna(5, FormataDuracao(total));
        }
    } catch (const db::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        t(db::ExceptionClassName(e) + ": " + e.what());
    }
    // The loop writes a total when the order changes, so the last order gets its total here. The
    // guard declared above runs after this row, when the function returns.
    InserirTotalSituacao(soma);
}

// ---- printing and export

void TfmVendasRelatorios64::btVisualizarClick()
{
    // The test is on the grid's table and not on the print query: the rows on show prove that a
    // search was made.
    db::DataSet* t = TabelaLigada();
    if (!t || t->IsEmpty()) {
        MostraAviso("Aviso: não Existem Dados para Visualização.");
        return;
    }
    VisualizarRelatorio(sRelatorioSelecionado, {});
}

void TfmVendasRelatorios64::btImprimirClick()
{
    db::DataSet* t = TabelaLigada();
    if (!t || t->IsEmpty()) {
        MostraAviso("Aviso: Não Existem Dados para Impressão do Relatório!");
        return;
    }
    // The answer is the text of the button. A blank one means the question was left without a
    // choice, and nothing prints.
    const QString resposta = MostraPergunta("Selecione o Tipo de Impressão Desejada.", {"Rápida", "Normal"});
    if (!resposta.trimmed().isEmpty()) VisualizarRelatorio(sRelatorioSelecionado, resposta);
}

// Sends a report to its print form. tipoImpressao is empty when the call comes from the view
// button; an empty text and "Normal" take the same way.
void TfmVendasRelatorios64::VisualizarRelatorio(const QString& relatorio, const QString& tipoImpressao)
{
    if (tipoImpressao == "Rápida") {
        MostraAviso("Aviso: \rNão disponível nesta versão!");
        return;
    }
    // This report prints from mtSituacao as the last search left it, so it needs neither a query
    // nor the print module.
    if (relatorio == kSituacao) {
        AbreFrVendaSituacao(mtSituacao);
        return;
    }
    using Abridor = void (TdmRelUG::*)(db::Query&);
    // Ties a report to its print query and to the module's method for it. The second column is the
    // address of the global pointer, so the query is looked up at print time and not when this
    // table is made.
    const struct { const char* relatorio; std::unique_ptr<db::Query>* consulta; Abridor abridor; } impressoes[] = {
        {"Por Pedido", &oQueryPedidoPorNro, &TdmRelUG::AbreFrPedidoPorNro},
        {"Por Cliente", &oQueryPedidoPorCliente, &TdmRelUG::AbreFrPedidoPorCliente},
        {"Por Item", &oQueryPedidoPorItem, &TdmRelUG::AbreFrPedidoPorItem},
        {"Por Data de Emissão", &oQueryPedidoPorEmissao, &TdmRelUG::AbreFrPedidoPorEmissao},
        {"Por Data de Entrega", &oQueryPedidoPorEntrega, &TdmRelUG::AbreFrPedidoPorEntrega},
        {"Por Vendedor", &oQueryPedidoPorVendedor, &TdmRelUG::AbreFrPedidoPorVendedor},
    };
    // Makes the print module available for one call and frees it afterwards, even when the print
    // throws. Whatever fn uses from the module must be finished when fn returns.
    const auto comModulo = [](const std::function<void(TdmRelUG&)>& fn) {
        if (!dmRelUG) dmRelUG = new TdmRelUG();
        struct Libera {
            ~Libera()
            {
                delete dmRelUG;
                dmRelUG = nullptr;
            }
        } libera;
        fn(*dmRelUG);
    };
    for (const auto& i : impressoes)
        if (relatorio == QString::fromUtf8(i.relatorio)) {
            // Null when the report has not been searched yet; there is nothing to print.
            if (!*i.consulta) return;
            db::Query& q = **i.consulta;
            comModulo([&](TdmRelUG& m) { (m.*i.abridor)(q); });
            return;
        }
    // The commission print takes the filters as they stand in the window now, while the item-level
    // reports print with the SQL kept from their last search.
    if (relatorio == kComissao)
        comModulo([this](TdmRelUG& m) {
            m.AbreFrVendaComissao(ui_->deEmissaoIni->Text(), ui_->deEmissaoFin->Text(), FiltrosComissao());
        });
}

void TfmVendasRelatorios64::btExportarClick()
{
    db::DataSet* t = TabelaLigada();
    if (!t || t->IsEmpty()) {
        MostraAviso("Aviso: Não Existem Dados para Exportação do Relatório!");
        return;
    }
    ExportarDados(ui_->dbgdPRDRelatorios, "Excel");
}

// A tipo other than "Excel" or "Texto" returns without a message, and so does leaving the file
// dialog without a name.
void ExportarDados(ui::DBGrid* grade, const QString& tipo)
{
    QString filtro;
    if (tipo == "Excel") filtro = "Excel (*.xlsx)";
    else if (tipo == "Texto") filtro = "Texto (*.txt)";
    else return;
    const QString arquivo = ui::interaction().SaveFileName("Salvar", sCaminhoSistema, filtro);
    if (!arquivo.isEmpty()) GridToExcelFile(grade, arquivo);
}

// ---- pickers

void TfmVendasRelatorios64::btPesqProdutoClick()
{
    QString codigo, descricao;
    double custo = 0, venda = 0, icms = 0, ipi = 0, desconto = 0;
    // The last five values are required by the picker's signature and not used here. A false
    // result means nothing was picked, and the boxes stay as they are.
    if (!SelecionaProduto(codigo, descricao, custo, venda, icms, ipi, desconto, false)) return;
    // Two picks make a range: the first, 10, fills both boxes; the second, 20, finds the lower box
    // taken and changes the upper one, giving 10 to 20.
    if (ui_->edCodProdutoDe->Text().trimmed().isEmpty()) ui_->edCodProdutoDe->SetText(codigo);
    ui_->edCodProdutoAte->SetText(codigo);
}

void TfmVendasRelatorios64::btPesqClienteClick()
{
    QString nome, codigo, tipo;
    if (!SelecionaCliente(nome, codigo, tipo, false)) return;
    // Follows the product picker: the lower box is filled only while blank, the upper one each
    // time.
    if (ui_->edCodClienteDe->Text().trimmed().isEmpty()) ui_->edCodClienteDe->SetText(codigo);
    ui_->edCodClienteAte->SetText(codigo);
}

void TfmVendasRelatorios64::sbPesqVendClick()
{
    QString codigo, tipo = "V";
    if (!SelecionaFornecedor(codigo, tipo, dmGlobal->ParamEmpresa("UGRECUPERAPESQ") != "N")) return;
    // Both boxes are overwritten, so a pick selects a single seller; a range has to be typed.
    ui_->edCodVendDe->SetText(codigo);
    ui_->edCodVendAte->SetText(codigo);
}

void TfmVendasRelatorios64::sbPesqTranspClick()
{
    // The letter tells the shared picker which kind of record to offer; the seller's picker passes
    // "V".
    QString codigo, tipo = "T";
    if (!SelecionaFornecedor(codigo, tipo, dmGlobal->ParamEmpresa("UGRECUPERAPESQ") != "N")) return;
    ui_->edCodTranspDe->SetText(codigo);
    ui_->edCodTranspAte->SetText(codigo);
}

void TfmVendasRelatorios64::sbPesqConTribClick()
{
    QString r1, r2, r3;
    if (!SelecionaPesquisaGeral(tpRegraCT, r1, r2, r3, "orctCOdigo")) return;
    // Just the first of the three results is used, as both ends of the range.
    ui_->edConTribDe->SetText(r1);
    ui_->edConTribAte->SetText(r1);
}

namespace {
// Runs at program start-up and registers the window twice, for the module's window list and for
// the automated tests, under the same class name.
const bool registrada = [] {
    RegistrarJanelaModulo("TfmVendasRelatorios64", fmVendasRelatorios64);
    RegistrarJanelaTeste("TfmVendasRelatorios64", fmVendasRelatorios64);
    return true;
}();
} // namespace
