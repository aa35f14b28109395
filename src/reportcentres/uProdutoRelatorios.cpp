/*
 * Runs the product report centre: the clerk picks a report in a tree, narrows it with filters and
 * options, searches, and then prints, previews or exports the rows. The tree path of a report,
 * such as "Curva ABC > Por Item", is the key that ties together its options, column layout, filter
 * enabling, loader and print template. A search copies the widgets into a filter structure and
 * hands it, with pointers to the in-memory tables, to the loader registered for that key. The
 * grid, the templates and the export read those tables, so a report has to be searched before it
 * can be shown.
 */
#include "reportcentres/uProdutoRelatorios.h"
#include "reportcentres/uProdutoRelatoriosCurvasABC.h"
#include "reportcentres/uProdutoRelatoriosFaturamento.h"
#include "reportcentres/dmRelUG.h"
#include "reportcentres/uProdutoRelatoriosHorizontal.h"
#include "ui_uProdutoRelatorios.h"
#include "core/uDataMod.h"
#include "core/uExcecao.h"
#include "core/uInstrucoes.h"
#include "core/uJanelasModulo.h"
#include "core/uSQL.h"
#include "core/uSessao.h"
#include "partners/uPesquisaCliente.h"
#include "platform/db/Errors.h"
#include "platform/db/Field.h"
#include "platform/db/FieldFormat.h"
#include "platform/ui/Busy.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Edits.h"
#include "platform/ui/Events.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Interaction.h"
#include "platform/ui/StatusPanels.h"
#include "products/uPesquisaProdutos.h"
#include "reports/uVisualizadorRelatorioFR.h"
#include "search/uPesquisaFornecedor.h"
#include "search/uPesquisaGeral.h"
#include "shared/uGlobal.h"
#include "shared/uSplashStatus.h"
#include "shared/uTesteAutomatizado.h"
#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QDateTimeAxis>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLineSeries>
#include <QListWidget>
#include <QMenu>
#include <QPalette>
#include <QTreeWidget>
#include <QValueAxis>
#include <map>

// Stays null until a window is assigned. AbortarProcedimento reads it from loader code and does
// nothing while it is null.
TfmProdutosRelatorios64* fmProdutosRelatorios64 = nullptr;

namespace {

// Stands for "no report chosen": it is stored in sRelatorioSelecionado like a report name, has its
// own row in kHabilitacao and makes ConfiguraVisualizacaoDados turn the action buttons off.
const QString kSemRelatorioProd = "<Selecione o Relatório Desejado>";
const QString kRaizProd = "Relatórios do Cadastro de Produtos";
// The report keys repeat the tree texts joined by " > " without the root. Changing a text in the
// tree without changing the same text here and in the tables below would silently leave the report
// without options, layout or description, because they are matched by plain string comparison.
const QString kPorItem = "Curva ABC > Por Item";
const QString kPorCF = "Curva ABC > Por Classificação Fiscal";
const QString kGrupoEco = "Curva ABC > Grupo Econômico";
const QString kDiario = "Faturamento > Diário com Contas a Receber";
const QString kPorOrigem = "Por Origem";
// These two captions also work as a switch. The picker, the print subtitle and the loaders'
// rotuloCliente tell customers from suppliers by the label's current text, so the label must hold
// one of these constants exactly.
const QString kClienteDe = "Código Cliente de:";
const QString kFornecedorDe = "Código Fornecedor de:";
// A list of quoted codes separated by commas, the same form AcrescentaCodigo builds when the clerk
// adds one. It fills the operation types at start and again when "Mês a Mês" returns from a
// supplier view to a sales view.
const QString kTiposVenda = "'1', '2', '4', '7'";
// Supplies the company name and tax number for the heading in ImprimeHorizontal. That method binds
// FILIAL and reads the columns back as NOME and CICCGC, so these names must stay in the select
// list.
const QString kSqlEmpresa = "select emp.nome, emp.ciccgc from ea emp where emp.codigo = :FILIAL ";
const RegistroInstrucoes instrucoesCentroProdutos{"TfmProdutosRelatorios64", [] { return QStringList{kSqlEmpresa}; }};

// The report tree: folders and their reports, then the reports under the root.
const std::pair<const char*, std::vector<const char*>> kArvore[] = {
    {"Curva ABC", {"Por Item", "Por Classificação Fiscal", "Por Cliente", "Por Fornecedor", "Em 3 Níveis",
                   "Por Vendedor", "Por Fabricante", "Por Grupo", "Grupo Econômico"}},
    {"Faturamento", {"Diário com Contas a Receber", "Mês a Mês", "Por Fabricante"}},
    {"Pedidos", {"Por Vendedor"}},
};
// These hang directly under the root, so their key is the bare text, for instance "Por Origem".
// Reports in folders need the folder in the key: "Por Fabricante" exists under both "Curva ABC"
// and "Faturamento", and "Por Vendedor" under both "Curva ABC" and "Pedidos".
const char* const kSoltos[] = {"Itens Sem Movimento", "Por Código (Consumo)", "Por Percentual de Desconto",
                               "Por Origem", "Alterações de Custo Médio (Log)", "Relatório de Metas",
                               "Análise de Inventário", "Por Código Total Grupo"};

// Help text for the description box, found by the full report key. A key with no row here, such as
// the no-report text, leaves the box blank.
const std::pair<const char*, const char*> kDescricoesProd[] = {
    {"Faturamento > Diário com Contas a Receber",
     "Diário com Contas a Receber.\r\nVlr Margem:   (Preço de venda - Preço de custo)\r\nVlr Margem %: ((Preço de "
     "venda/preço de custo-1)*100)\r\nCs.Fin. Item: ((Valor Parcela Doc*dias)*juros)/100\r\nVlr Margem   Cs.Fin. "
     "Sobre Vlr Venda:  ((Preço de venda-CsFin Item) - Preço de custo)\r\nVlr Margem % Cs.Fin. Sobre Vlr Venda: "
     "((Preço de venda/preço de custo-1)*100)\r\nCs.Fin. Item Sobre Vlr Venda=Vlr venda*Coeficiente(Tot "
     "Cs.Fin/TotVenda)"},
    {"Análise de Inventário",
     "Análise geral de inventário\rCusto Médio = ((Quantidade do Estoque Atual * Custo do Estoque Atual)+ (Quantidade Comprada * Custo considerado)) / (Quantidade do Estoque Atual + Quantidade Comprada)"},
    {"Curva ABC > Por Item",
     "Mostra a curva ABC dos itens.\rA média apresentada no relatório é a média mensal do período pesquisado."},
    {"Curva ABC > Por Classificação Fiscal",
     "Mostra a curva ABC por classificação fiscal.\rC.M.V Total = (Quantidade do item * C.M.V do item)."},
    {"Curva ABC > Por Cliente", "Mostra a curva ABC por cliente.\r"},
    {"Curva ABC > Por Fornecedor", "Mostra a curva ABC por fornecedor.\r"},
    {"Curva ABC > Em 3 Níveis",
     "Mostra a curva ABC em 3 Níveis totalizando por razão social.\rNo final do relatóro, mostra o resumo por produto."},
    {"Curva ABC > Por Vendedor", "Mostra a curva ABC por vendedor.\r"},
    {"Curva ABC > Por Fabricante", "Mostra a curva ABC por fabricante.\r"},
    {"Curva ABC > Por Grupo", "Mostra a curva ABC por grupo.\r"},
    {"Curva ABC > Grupo Econômico", "Mostra a Curva ABC por grupo econômico.\r"},
    {"Faturamento > Mês a Mês", "Mostra o faturamento mês a mês."},
    {"Faturamento > Por Fabricante", "Mostra o faturamento por fabricante."},
    {"Pedidos > Por Vendedor", "Mostra os produtos de cada pedido por vendedor."},
    {"Itens Sem Movimento", "Mostra os itens sem movimento, a quantidade e a data da sua última entrada."},
    {"Por Código (Consumo)", "Mostra os produtos por código.\rSaldo = (Estoque + Entrada - Saida)"},
    {"Por Origem", "Mostra os produtos agrupados por origem, seu estoque mínimo e atual."},
    {"Por Percentual de Desconto", ""},
    {"Alterações de Custo Médio (Log)",
     "Mostra as alterações do custo médio, a diferença entre o custo médio anterior e o atual."},
    {"Por Código Total Grupo", "Mostra os produtos agrupados por grupo."},
    {"Relatório de Metas",
     "Relatório de metas.\rMostra todos os vendedores que tiveram vendas no período informado, mostrando a meta e a porcentagem da meta atingida."},
};

// ---- options of each report
const std::vector<const char*> kOpcoesItem = {
    "Valor", "Quantidade", "Margem: Pco. Venda/Pco. Custo", "Margem: Pco. Venda/Pco. Médio", "Margem: Pco. Venda/CMV",
    "Margem: Pco. Venda/Ponto Equilíbrio", "Total Margem: Total Margem Bruta/Total Mvto.", "Valor com Frete e IPI",
    "Total Margem: (Pco. Venda-CMV)*100/CMV"};
// The position in an option list is the option's number in the rest of the code. These six take 0
// to 5, so the two entries added for "Curva ABC > Por Cliente" become 6 (show seller) and 7 (show
// city), the numbers MontaFiltros and the column table test. Inserting an entry in the middle
// would shift them.
const std::vector<const char*> kOpcoesClassesValor = {"Valor", "Quantidade", "Valor com Desconto Rateado",
                                                      "Valor com Despesa Rateada", "Valor com Seguro Rateado",
                                                      "Valor com Frete Rateado"};
// Takes the first list by value, so the shared option lists stay unchanged when a report extends
// them.
std::vector<const char*> Mais(std::vector<const char*> a, const std::vector<const char*>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Mostra makes the options box visible, while Mantem leaves it as the previously chosen report set
// it. A report without a row in TabelaOpcoes has the box hidden by ConfiguraOpcoesRelatorio
// itself.
enum class Caixa { Mostra, Mantem, Oculta };
// Applied after the person-type combo has been reset to disabled with its last item selected.
// Igual keeps that reset, Habilitada lets the clerk change it, and SemItem clears the selection,
// so that the filter's tipoPessoa is read as empty text.
enum class Pessoa { Igual, Habilitada, SemItem };
// What choosing a report does to the options box and to the filters tied to it. One row may serve
// several reports, and marcadas holds the positions in opcoes that start checked; an empty
// marcadas starts with none checked.
struct OpcoesRelatorio {
    std::vector<const char*> relatorios;
    std::vector<const char*> opcoes;
    std::vector<int> marcadas;
    Caixa caixa;
    const char* tiposOperacao;   // nullptr: left as it is
    bool grupoEconomico;
    Pessoa pessoa;
};
// Built at the first call and kept for the life of the program, which lets OpcoesDe hand out
// pointers into it. The numbers in kExclusivas, in the opcao field of the columns and in the
// Marcada calls refer to positions in these lists. For "Por Item" the nine shared entries take 0
// to 8, so "Crédito de ICMS" is 12; for "Por Classificação Fiscal" an extra entry at 9 moves it to
// 13.
const std::vector<OpcoesRelatorio>& TabelaOpcoes()
{
    static const std::vector<OpcoesRelatorio> t = {
        {{"Curva ABC > Por Item"},
         Mais(kOpcoesItem, {"Valor com Desconto Rateado", "Valor com Despesa Rateada", "Valor com Seguro Rateado",
                            "Crédito de ICMS", "Valor com ICMS ST", "CMV do Cadastro",
                            "Código do fornecedor como código do item"}),
         {0}, Caixa::Mostra, nullptr, false, Pessoa::Igual},
        {{"Curva ABC > Por Classificação Fiscal"},
         Mais(kOpcoesItem, {"Valor de Incidência Previdenciária", "Valor com Desconto Rateado",
                            "Valor com Despesa Rateada", "Valor com Seguro Rateado", "Crédito de ICMS"}),
         {0}, Caixa::Mostra, nullptr, false, Pessoa::Igual},
        {{"Por Percentual de Desconto"}, kOpcoesItem, {0}, Caixa::Mantem, nullptr, false, Pessoa::Igual},
        {{"Curva ABC > Em 3 Níveis"},
         {"Valor", "Resumo por Produto", "Valor com Desconto Rateado", "Valor com Despesa Rateada",
          "Valor com Seguro Rateado", "Valor com Frete Rateado"},
         {0, 1}, Caixa::Mostra, "'1', '2', '4', '7'", false, Pessoa::Igual},
        {{"Curva ABC > Por Cliente"}, Mais(kOpcoesClassesValor, {"Exibir vendedor", "Exibir cidade"}), {0},
         Caixa::Mostra, "'1', '2', '4', '7'", true, Pessoa::Habilitada},
        {{"Curva ABC > Por Vendedor"}, kOpcoesClassesValor, {0}, Caixa::Mostra, "'1', '2', '4', '7'", false, Pessoa::Igual},
        {{"Curva ABC > Por Fornecedor"}, kOpcoesClassesValor, {0}, Caixa::Mostra, "'5'", false, Pessoa::Igual},
        {{"Curva ABC > Por Fabricante", "Curva ABC > Por Grupo"}, kOpcoesClassesValor, {0}, Caixa::Mostra, nullptr,
         false, Pessoa::Igual},
        {{"Curva ABC > Grupo Econômico"}, kOpcoesClassesValor, {0}, Caixa::Mostra, "'1', '2', '4', '7'", true,
         Pessoa::Igual},
        {{"Faturamento > Diário com Contas a Receber"},
         {"Por Vendedor", "Exibir totalizador", "Exibir custo financeiro sobre o valor de venda"}, {0}, Caixa::Mostra,
         nullptr, false, Pessoa::Habilitada},
        {{"Relatório de Metas"}, {"Ocultar IPI"}, {}, Caixa::Mostra, nullptr, false, Pessoa::Igual},
        {{"Faturamento > Mês a Mês"},
         {"Produto", "Cliente", "Grupo", "Fornecedor Preferencial", "Vendedor", "Fornecedor", "Comprador"}, {0},
         Caixa::Mostra, nullptr, false, Pessoa::Igual},
        {{"Pedidos > Por Vendedor"}, {"Com Preço de Custo"}, {}, Caixa::Mostra, nullptr, false, Pessoa::SemItem},
    };
    return t;
}

// Returns null for a report without options, which the caller takes as the order to hide the
// options box.
const OpcoesRelatorio* OpcoesDe(const QString& relatorio)
{
    for (const OpcoesRelatorio& o : TabelaOpcoes())
        for (const char* r : o.relatorios)
            if (relatorio == QString::fromUtf8(r)) return &o;
    return nullptr;
}

// Exclusive groups of options by report.
const std::pair<std::vector<const char*>, std::vector<QList<int>>> kExclusivas[] = {
    {{"Curva ABC > Por Item", "Por Percentual de Desconto", "Curva ABC > Por Classificação Fiscal"},
     {{0, 1}, {2, 3, 4, 5}}},
    {{"Curva ABC > Por Cliente", "Curva ABC > Por Vendedor", "Curva ABC > Por Fornecedor", "Curva ABC > Em 3 Níveis",
      "Curva ABC > Grupo Econômico", "Curva ABC > Por Grupo", "Curva ABC > Por Fabricante"},
     {{0, 1}}},
    {{"Faturamento > Mês a Mês"}, {{0, 1, 2, 3, 4, 5, 6}}},
};

// ---- column layouts: report (or shared layout), column, title, width, alignment ('L', 'R', 'C'; blank: not
// set), the option it depends on (-1: none), hidden.
struct ColunaRelatorio {
    // Holds either a full report key or the shared layout name "Fornecedor", which NomeLayout
    // substitutes for three reports.
    const char* relatorio;
    // The grid position, which is also the field number: column 0 shows DESCRICAO and column n
    // shows COLUNAn. A loader that writes COLUNA5 therefore fills the row here numbered 5.
    int coluna;
    const char* titulo;
    int largura;
    char alinhamento;
    // A position in the report's own option list. The seller column of "Por Cliente" has 6 here,
    // so it is shown only while "Exibir vendedor" is checked.
    int opcao;
    bool oculta;
};
// Rows are looked up by report and column number, so their order in the table has no effect, and a
// number left out gives a default TColunas. The "Fornecedor" layout, for example, goes from column
// 0 to 2. A title made of blanks still sets the column heading but is not copied to the field's
// display label.
const ColunaRelatorio kColunasProd[] = {
    {"Curva ABC > Por Item", 0, "Código/Descrição", 320, 'L', -1, false},
    {"Curva ABC > Por Item", 1, "Vlr. Mvto. R$", 120, 'R', -1, false},
    {"Curva ABC > Por Item", 2, "Qtde.", 75, 'R', -1, false},
    {"Curva ABC > Por Item", 3, "C.M.V. Total", 120, 'R', -1, false},
    {"Curva ABC > Por Item", 4, "C.M.V.", 120, 'R', -1, false},
    {"Curva ABC > Por Item", 5, "Pis", 120, 'R', -1, false},
    {"Curva ABC > Por Item", 6, "Total Pis", 120, 'R', -1, false},
    {"Curva ABC > Por Item", 7, "Cofins", 120, 'R', -1, false},
    {"Curva ABC > Por Item", 8, "Total Cofins", 120, 'R', -1, false},
    {"Curva ABC > Por Item", 9, "ICMS", 120, 'R', -1, false},
    {"Curva ABC > Por Item", 10, "Total ICMS", 120, 'R', -1, false},
    {"Curva ABC > Por Item", 11, "ICMS-ST", 120, 'R', -1, false},
    {"Curva ABC > Por Item", 12, "Total ICMS-ST", 120, 'R', -1, false},
    {"Curva ABC > Por Item", 13, "Média ICMS-ST", 120, 'R', -1, false},
    {"Curva ABC > Por Item", 14, "Crédito ICMS", 120, 'R', 12, false},
    {"Curva ABC > Por Item", 15, "Tot. Créd. ICMS", 120, 'R', 12, false},
    {"Curva ABC > Por Item", 16, "ISSQN", 120, 'R', -1, false},
    {"Curva ABC > Por Item", 17, "Marg. Bruta", 120, 'R', -1, false},
    {"Curva ABC > Por Item", 18, "Margem", 120, 'R', -1, false},
    {"Curva ABC > Por Item", 19, "IPI", 120, 'R', -1, false},
    {"Curva ABC > Por Item", 20, "Total IPI", 120, 'R', -1, false},
    {"Curva ABC > Por Item", 21, "Pco.Custo", 120, 'R', -1, false},
    {"Curva ABC > Por Item", 22, "Pco.Venda", 120, 'R', -1, false},
    {"Curva ABC > Por Item", 23, "Estoque", 80, 'R', -1, false},
    {"Curva ABC > Por Item", 24, "Média Mvto. ", 80, 'R', -1, false},
    {"Curva ABC > Por Item", 25, "Est. Filial", 60, 'R', -1, false},
    {"Curva ABC > Por Item", 26, "Cód. no Fornecedor", 140, 'R', -1, false},
    {"Por Percentual de Desconto", 0, "Código/Descrição", 320, 'L', -1, false},
    {"Por Percentual de Desconto", 1, "Vlr. Mvto. R$", 120, 'R', -1, false},
    {"Por Percentual de Desconto", 2, "Qtde.", 75, 'R', -1, false},
    {"Por Percentual de Desconto", 3, "C.M.V. Total", 120, 'R', -1, false},
    {"Por Percentual de Desconto", 4, "C.M.V.", 120, 'R', -1, false},
    {"Por Percentual de Desconto", 5, "% Desconto", 120, 'R', -1, false},
    {"Por Percentual de Desconto", 6, "Valor Bruto Item", 120, 'R', -1, true},
    {"Por Percentual de Desconto", 7, "Valor liq", 120, 'R', -1, true},
    {"Por Percentual de Desconto", 8, "% ABC", 120, 'R', -1, true},
    {"Por Percentual de Desconto", 9, "Margem", 120, 'R', -1, true},
    {"Por Percentual de Desconto", 10, "  ", 4, 'R', -1, false},
    {"Curva ABC > Por Cliente", 0, "Código/Nome", 320, 'L', -1, false},
    {"Curva ABC > Por Cliente", 1, "Vendedor", 320, 'L', 6, false},
    {"Curva ABC > Por Cliente", 2, "Vlr. Mvto. R$", 120, 'R', -1, false},
    {"Curva ABC > Por Cliente", 3, "Qtde.", 75, 'R', -1, false},
    {"Curva ABC > Por Cliente", 4, "%", 80, 'R', -1, false},
    {"Curva ABC > Por Cliente", 5, "% Total", 100, 'R', -1, false},
    {"Curva ABC > Por Cliente", 6, "  ", 50, ' ', -1, true},
    {"Curva ABC > Por Cliente", 7, "UF", 50, 'C', -1, false},
    {"Curva ABC > Por Cliente", 8, "Segmento", 260, 'L', -1, false},
    {"Curva ABC > Por Cliente", 9, "Cód. Vendedor", 90, 'R', -1, false},
    {"Curva ABC > Por Cliente", 10, "Cidade", 320, 'L', 7, false},
    {"Curva ABC > Por Cliente", 11, " ", 30, 'R', -1, false},
    {"Fornecedor", 0, "Código/Nome", 320, 'L', -1, false},
    {"Fornecedor", 2, "Vlr. Mvto. R$", 120, 'R', -1, false},
    {"Fornecedor", 3, "Qtde.", 75, 'R', -1, false},
    {"Fornecedor", 4, "%", 60, 'R', -1, false},
    {"Fornecedor", 5, "% Total", 60, 'R', -1, false},
    {"Fornecedor", 6, "  ", 10, ' ', -1, false},
    {"Curva ABC > Por Grupo", 0, "Código/Nome", 320, 'L', -1, false},
    {"Curva ABC > Por Grupo", 2, "Vlr. Mvto. R$", 120, 'R', -1, false},
    {"Curva ABC > Por Grupo", 3, "Qtde.", 75, 'R', -1, false},
    {"Curva ABC > Por Grupo", 4, "%", 60, 'R', -1, false},
    {"Curva ABC > Por Grupo", 5, "% Total", 60, 'R', -1, false},
    {"Curva ABC > Por Grupo", 6, " ", 25, 'R', -1, false},
    {"Curva ABC > Em 3 Níveis", 0, " ", 320, 'L', -1, false},
    {"Curva ABC > Em 3 Níveis", 1, " ", 120, 'R', -1, false},
    {"Curva ABC > Em 3 Níveis", 2, " ", 120, 'R', -1, false},
    {"Curva ABC > Em 3 Níveis", 3, " ", 120, 'R', -1, false},
    {"Curva ABC > Em 3 Níveis", 4, " ", 120, 'R', -1, false},
    {"Curva ABC > Em 3 Níveis", 5, "  ", 150, 'L', -1, false},
    {"Curva ABC > Em 3 Níveis", 6, "  ", 150, 'L', -1, false},
    {"Curva ABC > Em 3 Níveis", 7, " ", 10, 'R', -1, false},
    {"Análise de Inventário", 0, "Código/Descrição", 350, 'L', -1, false},
    {"Análise de Inventário", 1, " ", 100, 'R', -1, false},
    {"Análise de Inventário", 2, " ", 140, 'R', -1, false},
    {"Análise de Inventário", 3, "Custo Médio Invent. Inicial.", 140, 'R', -1, false},
    {"Análise de Inventário", 4, "Custo Médio Invent. Final", 150, 'R', -1, false},
    {"Análise de Inventário", 5, "Análise", 120, 'R', -1, false},
    {"Análise de Inventário", 6, " ", 100, 'R', -1, false},
    {"Análise de Inventário", 7, " ", 130, 'R', -1, false},
    {"Análise de Inventário", 8, " ", 50, 'R', -1, false},
    {"Análise de Inventário", 9, " ", 500, 'L', -1, false},
    {"Faturamento > Mês a Mês", 0, "", 290, 'L', -1, false},
    {"Faturamento > Mês a Mês", 1, "Jan.", 70, 'R', -1, false},
    {"Faturamento > Mês a Mês", 2, "Fev.", 70, 'R', -1, false},
    {"Faturamento > Mês a Mês", 3, "Mar.", 70, 'R', -1, false},
    {"Faturamento > Mês a Mês", 4, "Abr.", 70, 'R', -1, false},
    {"Faturamento > Mês a Mês", 5, "Mai.", 70, 'R', -1, false},
    {"Faturamento > Mês a Mês", 6, "Jun.", 70, 'R', -1, false},
    {"Faturamento > Mês a Mês", 7, "Jul.", 70, 'R', -1, false},
    {"Faturamento > Mês a Mês", 8, "Ago.", 70, 'R', -1, false},
    {"Faturamento > Mês a Mês", 9, "Set.", 70, 'R', -1, false},
    {"Faturamento > Mês a Mês", 10, "Out.", 70, 'R', -1, false},
    {"Faturamento > Mês a Mês", 11, "Nov.", 70, 'R', -1, false},
    {"Faturamento > Mês a Mês", 12, "Dez.", 70, 'R', -1, false},
    {"Faturamento > Mês a Mês", 13, "Total", 70, 'R', -1, false},
    {"Faturamento > Mês a Mês", 14, "MdCons", 70, 'R', -1, false},
    {"Faturamento > Mês a Mês", 15, "PcMe", 70, 'R', -1, false},
    {"Faturamento > Mês a Mês", 16, "     ", 20, 'L', -1, false},
    {"Pedidos > Por Vendedor", 0, "Pedido", 70, 'L', -1, false},
    {"Pedidos > Por Vendedor", 1, "Documento", 70, 'L', -1, false},
    {"Pedidos > Por Vendedor", 2, "Produto", 170, 'L', -1, false},
    {"Pedidos > Por Vendedor", 3, "Q.Venda", 110, 'R', -1, false},
    {"Pedidos > Por Vendedor", 4, "Q.Saída", 110, 'R', -1, false},
    {"Pedidos > Por Vendedor", 5, "Q.Saldo", 110, 'R', -1, false},
    {"Pedidos > Por Vendedor", 6, "P.Custo", 110, 'R', 0, false},
    {"Pedidos > Por Vendedor", 7, "P.Venda", 110, 'R', -1, false},
    {"Pedidos > Por Vendedor", 8, "V.Total", 110, 'R', -1, false},
    {"Pedidos > Por Vendedor", 9, "Cliente", 170, 'L', -1, false},
    {"Pedidos > Por Vendedor", 10, "Emissão", 110, 'L', -1, false},
    {"Itens Sem Movimento", 0, "Código", 80, 'L', -1, false},
    {"Itens Sem Movimento", 1, "  Descrição", 250, 'L', -1, false},
    {"Itens Sem Movimento", 2, "       Preço Custo", 80, 'C', -1, false},
    {"Itens Sem Movimento", 3, "    Preço Venda", 80, 'C', -1, false},
    {"Itens Sem Movimento", 4, "Un. Med.", 100, 'C', -1, false},
    {"Itens Sem Movimento", 5, "    Estoque", 80, ' ', -1, false},
    {"Itens Sem Movimento", 6, "Últ. Entrada", 80, 'C', -1, false},
    {"Itens Sem Movimento", 7, "Data Últ. Ent.", 80, 'L', -1, false},
    {"Faturamento > Por Fabricante", 0, "Fabricante", 125, 'L', -1, false},
    {"Faturamento > Por Fabricante", 1, "Código", 75, 'L', -1, false},
    {"Faturamento > Por Fabricante", 2, "    Cliente/Fornecedor", 125, 'L', -1, false},
    {"Faturamento > Por Fabricante", 3, "       Data", 70, 'L', -1, false},
    {"Faturamento > Por Fabricante", 4, "Produto", 350, 'L', -1, false},
    {"Faturamento > Por Fabricante", 5, "Documento", 60, 'L', -1, false},
    {"Faturamento > Por Fabricante", 6, " Vendedor", 80, 'L', -1, false},
    {"Faturamento > Por Fabricante", 7, "    Qtde. Total", 60, 'R', -1, false},
    {"Faturamento > Por Fabricante", 8, "    Valor Unit.", 60, 'R', -1, false},
    {"Faturamento > Por Fabricante", 9, "Valor Total\u00A0\u00A0", 80, 'R', -1, false},
    {"Faturamento > Por Fabricante", 10, "Código no Fornecedor", 200, 'L', -1, false},
    {"Por Código (Consumo)", 0, "Código", 200, 'L', -1, false},
    {"Por Código (Consumo)", 1, "Descrição", 350, 'L', -1, false},
    {"Por Código (Consumo)", 2, "Unid", 60, 'L', -1, false},
    {"Por Código (Consumo)", 3, "Estoque", 60, 'L', -1, false},
    {"Por Código (Consumo)", 4, "Entrada", 60, 'L', -1, false},
    {"Por Código (Consumo)", 5, "Saída", 60, 'L', -1, false},
    {"Por Código (Consumo)", 6, "Saldo", 80, 'L', -1, false},
    {"Por Código (Consumo)", 7, "Valor Unit.", 80, 'L', -1, false},
    {"Por Código (Consumo)", 8, "Total Vend.", 120, 'L', -1, false},
    {"Por Código (Consumo)", 10, "PRCODIGOFORNECEDOR", 80, 'R', -1, true},
    {"Relatório de Metas", 0, "Cód. Vendedor", 75, 'L', -1, false},
    {"Relatório de Metas", 1, "Nome Vendedor", 350, 'L', -1, false},
    {"Relatório de Metas", 2, "Total de Venda", 100, 'L', -1, false},
    {"Relatório de Metas", 3, "Valor Meta", 60, 'L', -1, false},
    {"Relatório de Metas", 4, "% Meta", 60, 'L', -1, false},
    {"Relatório de Metas", 5, "Qtde. Docs.", 60, 'L', -1, false},
    {"Relatório de Metas", 6, "Total Devoluções", 110, 'L', -1, false},
    {"Por Código Total Grupo", 0, "Código", 150, 'L', -1, false},
    {"Por Código Total Grupo", 1, "Descrição", 350, 'L', -1, false},
    {"Por Código Total Grupo", 2, "Código Grupo", 100, 'L', -1, false},
    {"Por Código Total Grupo", 3, "Descrição Grupo", 350, 'L', -1, false},
    {"Por Código Total Grupo", 4, "Quantidade", 60, 'L', -1, false},
    {"Por Código Total Grupo", 5, "Valor Unit.", 60, 'L', -1, false},
    {"Por Código Total Grupo", 6, "Total Unit.", 110, 'L', -1, false},
    {"Alterações de Custo Médio (Log)", 0, "Data", 60, 'L', -1, false},
    {"Alterações de Custo Médio (Log)", 1, "Hora", 40, 'L', -1, false},
    {"Alterações de Custo Médio (Log)", 2, "Filial", 50, 'L', -1, false},
    {"Alterações de Custo Médio (Log)", 3, "Produto", 60, 'L', -1, false},
    {"Alterações de Custo Médio (Log)", 4, "Descrição", 300, 'L', -1, false},
    {"Alterações de Custo Médio (Log)", 5, "Estoque", 80, 'R', -1, false},
    {"Alterações de Custo Médio (Log)", 6, "Custo Médio Anterior", 120, 'R', -1, false},
    {"Alterações de Custo Médio (Log)", 7, "Custo Médio Atual", 120, 'R', -1, false},
    {"Alterações de Custo Médio (Log)", 8, "Diferença", 80, 'R', -1, false},
    {"Alterações de Custo Médio (Log)", 9, "Diferença Total", 140, 'C', -1, false},
    {"Por Origem", 0, "Código", 110, 'L', -1, false},
    {"Por Origem", 1, "Descrição", 300, 'L', -1, false},
    {"Por Origem", 2, "Complemento", 300, 'L', -1, false},
    {"Por Origem", 3, "Estoque Min.", 100, 'C', -1, false},
    {"Por Origem", 4, "Estoque Atual", 100, 'C', -1, false},
    {"Por Origem", 5, " ", 100, 'C', -1, true},
    {"Por Origem", 6, "Custo (%)", 120, 'C', -1, true},
};

// Sellers and manufacturers share the supplier layout because their columns are the same; "Por
// Grupo" keeps its own rows, whose column 6 differs in width and alignment.
QString NomeLayout(const QString& relatorio)
{
    if (relatorio == "Curva ABC > Por Fornecedor" || relatorio == "Curva ABC > Por Vendedor" ||
        relatorio == "Curva ABC > Por Fabricante")
        return "Fornecedor";
    return relatorio;
}

// Gives the horizontal part only; the grid setup adds the vertical centring. A blank falls through
// to left alignment.
Qt::Alignment Alinhamento(char a)
{
    return a == 'R' ? Qt::AlignRight : a == 'C' ? Qt::AlignHCenter : Qt::AlignLeft;
}

// A negative or too large position counts as not checked, so callers may ask for an option number
// without first knowing how long the current report's list is.
bool Marcada(const std::vector<bool>& opcoes, int i) { return i >= 0 && i < int(opcoes.size()) && opcoes[i]; }

// ---- filter enabling: one character per column group, Y enabled, n disabled, blank left as it is
// (E: the edits enabled and the picker disabled).
const std::pair<std::vector<const char*>, const char*> kHabilitacao[] = {
    {{"Curva ABC > Por Item"}, "YYYYYYYYYYYYYYYYYYY  "},
    {{"Por Percentual de Desconto", "Curva ABC > Por Classificação Fiscal", "Curva ABC > Por Cliente",
      "Curva ABC > Por Vendedor", "Curva ABC > Por Fabricante", "Curva ABC > Por Grupo", "Faturamento > Por Fabricante",
      "Por Código (Consumo)", "Curva ABC > Em 3 Níveis", "Faturamento > Diário com Contas a Receber",
      "Curva ABC > Grupo Econômico"},
     "YYYYYYYYYYYYYYYY     "},
    {{"Curva ABC > Por Fornecedor", "Faturamento > Mês a Mês"}, "YYYYYYYYYYYYYYYn     "},
    {{"Pedidos > Por Vendedor"}, "YYYYnnnnn     nn     "},
    {{"Por Origem"}, "nnYnnnnYYnnn  nnY   n"},
    {{"Itens Sem Movimento"}, "Y Y    YY     nn   Y "},
    {{"Alterações de Custo Médio (Log)"}, "Y YY   YY     nn     "},
    {{"Relatório de Metas"}, "Y nY nYnnY   YYn     "},
    {{"Por Código Total Grupo"}, "Y nn YYEnn   nnn     "},
    {{"Análise de Inventário"}, "Y YY nnnnn   nnn Y   "},
    {{"<Selecione o Relatório Desejado>"}, "nnnnnnnnn     nn     "},
};

} // namespace

// Works out one grid column from the report, the column number and the checked options, without
// touching the window. The tables are searched first and the special cases are laid over the
// result, so a special title replaces the table's title but keeps its visibility.
TColunas ColunaProdutoRelatorio(const QString& relatorio, int coluna, const std::vector<bool>& opcoes)
{
    TColunas c;
    const bool cf = relatorio == kPorCF;
    // The fiscal classification report borrows the "Por Item" layout but stops at column 21; later
    // columns return with the defaults.
    if (cf && coluna > 21) return c;
    const QString layout = cf ? kPorItem : NomeLayout(relatorio);
    // The scan does not stop at a match, so if a report and column pair were entered twice, the
    // later row would win.
    for (const ColunaRelatorio& k : kColunasProd) {
        if (k.coluna != coluna || layout != QString::fromUtf8(k.relatorio)) continue;
        c.Titulo = QString::fromUtf8(k.titulo);
        c.Largura = k.largura;
        c.Alinhamento = Alinhamento(k.alinhamento);
        int opcao = k.opcao;
        // The borrowed rows name option 12, which in this report's list is "Valor com Seguro
        // Rateado". Without the shift to 13, checking that option would bring up the ICMS credit
        // columns.
        if (cf && opcao == 12) opcao = 13;   // the credit columns follow the report's own "Crédito de ICMS"
        c.Visivel = !k.oculta && (opcao < 0 || Marcada(opcoes, opcao));
    }
    // Option 9 of the fiscal classification list is "Valor de Incidência Previdenciária". While it
    // is checked, the places of IPI (19) and cost price (21) carry the contribution percentage and
    // value, so the loader must write those figures there.
    if (cf && Marcada(opcoes, 9) && (coluna == 19 || coluna == 21)) {
        c.Titulo = coluna == 19 ? "%Inc.Previ." : "Vlr.Inc.Prev.";
        c.Largura = 160;
        c.Alinhamento = Qt::AlignRight;
    }
    // The first column is titled after the grouping that is checked. The titles follow the order
    // of the report's seven options, though option 1, "Cliente", is headed "Emitente". With none
    // checked the title stays empty.
    if (relatorio == "Faturamento > Mês a Mês" && coluna == 0) {
        const char* const titulos[] = {"Produto", "Emitente", "Grupo", "Fornecedor Preferencial", "Vendedor",
                                       "Fornecedor", "Comprador"};
        c.Titulo.clear();
        for (int i = 0; i < 7; ++i)
            if (Marcada(opcoes, i)) c.Titulo = QString::fromUtf8(titulos[i]);
    }
    return c;
}

// ---- the window

namespace {

// Maps a column number to its field: 0 is DESCRICAO, 7 is COLUNA7. Table definition and grid setup
// both go through it, which keeps field position and column position equal.
QString CampoGrade(int i) { return i == 0 ? QString("DESCRICAO") : QString("COLUNA%1").arg(i); }

// Creates 31 text fields, so the figures are stored already formatted as text. In the vertical
// table COLUNA8 takes 150 characters and COLUNA9 takes 200; the other numbered columns take 30 in
// both tables, which is the room a loader has for a value.
void DefineResultado(db::MemTable& t, bool vertical)
{
    t.AddField("DESCRICAO", db::FieldType::ftString, 100);
    for (int i = 1; i <= 30; ++i)
        t.AddField(CampoGrade(i), db::FieldType::ftString, vertical && i == 8 ? 150 : vertical && i == 9 ? 200 : 30);
}

// The filter record and the sizes of its captions.
const std::pair<const char*, int> kCamposFiltros[] = {
    {"DATA", 100},       {"PRODUTO", 100},   {"TIPO_OP", 100},       {"CLIENTE", 100},
    {"FILIAL", 100},     {"SERIE", 100},     {"GRUPO", 100},         {"FORNECEDOR", 100},
    {"VENDEDOR", 100},   {"COMPRADOR", 100}, {"ORDENACAO", 100},     {"COLECAO", 20},
    {"CIDADE", 20},      {"RAMO", 50},       {"ExibirVendedor", 1},  {"ExibirTotalizador", 1},
    {"ExibirCsFinSobreVlrVenda", 1},         {"ExibirTransporte", 1}, {"ExibirCidade", 1},
};

// Recognises heading and total rows purely by how their description starts, with upper and lower
// case distinguished. A loader that changes the opening of such a row loses its grey background
// and bold text.
bool ComecaGrupo(const QString& d)
{
    for (const char* p : {"CURVA", "TOTAL", "Total Geral:", "Razão", ">>>"})
        if (d.startsWith(QString::fromUtf8(p))) return true;
    return false;
}

// Creates the report module when it is first needed and leaves it alive afterwards. Releasing it
// is left to the end of VisualizarRelatorio or to FormClose.
void ComModulo(const std::function<void(TdmRelUG&)>& fn)
{
    if (!dmRelUG) dmRelUG = new TdmRelUG();
    fn(*dmRelUG);
}

} // namespace

// Builds what stays the same for the window's life: the in-memory tables, 31 grid columns, the
// tree and the signal connections. Choosing a report later only retitles, resizes and hides these
// columns and swaps the table behind them.
TfmProdutosRelatorios64::TfmProdutosRelatorios64(QWidget* parent)
    : ui::Form("fmProdutosRelatorios64", parent), jvmdHorizontal("jvmdHorizontal"), jvmdVertical("jvmdVertical"),
      jvmdFiltros("jvmdFiltros"), mtCurvaAbcGrpEco("mtCurvaAbcGrpEco"),
      JvMdFatDiarioComContasReceb("JvMdFatDiarioComContasReceb"),
      JvMdFatDiarioComContasRecebTela("JvMdFatDiarioComContasRecebTela"), cdsGrafico("cdsGrafico"),
      quExec(&dmGlobal->Database1, &dmGlobal->IBTransaction1, "quExec"),
      ui_(std::make_unique<Ui::fmProdutosRelatorios64>())
{
    ui_->setupUi(this);
    Add(ui_->pnCliente, 1);
    KeyPreview = true;
    SetStayOnTop(true);
    setWindowState(windowState() | Qt::WindowMaximized);
    DefaultCloseAction = ui::CloseAction::caFree;
    dmGlobal->LigarTrace(quExec);
    DefineResultado(jvmdHorizontal, false);
    DefineResultado(jvmdVertical, true);
    for (const auto& [nome, tamanho] : kCamposFiltros) jvmdFiltros.AddField(nome, db::FieldType::ftString, tamanho);
    // New filter records start with the seller flag at "0"; MontaFiltros overwrites it with "1"
    // when the customer report has that option checked.
    jvmdFiltros.OnNewRecord = [](db::DataSet& t) { t.FieldByName("ExibirVendedor").SetAsString("0"); };
    cdsGrafico.AddField("DESCRICAO", db::FieldType::ftString, 255);
    cdsGrafico.AddField("DATA", db::FieldType::ftDate);
    cdsGrafico.AddField("VALOR", db::FieldType::ftFloat);
    cdsGrafico.AddField("SERIE", db::FieldType::ftInteger);
    cdsGrafico.FieldByName("DATA").DisplayFormat = "DD/MM/YYYY";
    cdsGrafico.FieldByName("VALOR").DisplayFormat = "###,###,##0.00";
    // Ordering by SERIE makes MontarGraficorelatorio meet the points of one series together,
    // whatever order the records were added in.
    cdsGrafico.SetIndexFieldNames("SERIE");
    // The field lists have to be complete at this point, since the tables are created from them.
    for (db::MemTable* t : {&jvmdHorizontal, &jvmdVertical, &jvmdFiltros, &cdsGrafico}) t->CreateDataSet();
    dmGlobal->SetaMascaraField(jvmdHorizontal);
    dmGlobal->SetaMascaraField(jvmdVertical);

    // This becomes panel 0, the one ConfiguraVisualizacaoDados fills with the name of the chosen
    // report.
    ui_->stRelatorio->AddPanel(400, kSemRelatorioProd).Label()->setAlignment(Qt::AlignCenter);
    ui_->edTipoOperacao->SetText(kTiposVenda);

    ui::DBGrid* g = ui_->dbgdPRDRelatorios;
    g->ReadOnly = true;
    g->SetMultiSelect(true);
    g->BeginUpdateColumns();
    // The upper limit of 30 matches DefineResultado and the loop in ConfiguraVisualizacaoDados.
    // Changing one of the three alone would leave columns without fields or fields without
    // columns.
    for (int i = 0; i <= 30; ++i) g->AddColumn(CampoGrade(i));
    g->EndUpdateColumns();
    // Colours are settled in order: a selected row first, then heading and total rows, then plain
    // white. The inventory rules below run last and can override all of these.
    g->OnCellColor = [this, g](int, ui::GridColumn& coluna, ui::CellStyle& estilo) {
        db::DataSet* t = g->DataSet();
        if (!t) return;
        if (g->CurrentRowSelected()) {
            estilo.Background = QColor(0xA6, 0xCA, 0xF0);   // sky blue
            estilo.Foreground = QApplication::palette().color(QPalette::WindowText);
        } else if (ComecaGrupo(t->FieldByName("DESCRICAO").AsString())) {
            estilo.Background = QColor(Qt::lightGray);
            estilo.Bold = true;
        } else {
            estilo.Background = Qt::white;
        }
        // The inventory report marks its rows in COLUNA15 and COLUNA16, which its layout does not
        // define, instead of by description. "1" in COLUNA16 gives grey and bold and goes before
        // "CAB", which colours the row green; "AC" turns just the description cell red. Bold is
        // cleared first, so the text test above has no say in it here.
        if (sRelatorioSelecionado == "Análise de Inventário") {
            estilo.Bold = false;
            if (t->FieldByName("COLUNA16").AsString() == "1") {
                estilo.Background = QColor(Qt::lightGray);
                estilo.Bold = true;
            } else if (t->FieldByName("COLUNA15").AsString() == "CAB") {
                estilo.Background = QColor(0xC0, 0xDC, 0xC0);   // money green
            } else if (t->FieldByName("COLUNA15").AsString() == "AC" && coluna.FieldName == "DESCRICAO") {
                estilo.Background = QColor(Qt::red);
            }
        }
    };
    g->OnKeyDown = [this](QKeyEvent* e) { dbgdPRDRelatoriosKeyDown(e); };
    ui_->dbgCurvaAbcGrupoEconomico->ReadOnly = true;
    ui_->DbGdDiarioComContasReceb->ReadOnly = true;
    // The economic group and the daily billing reports have grids and tables of their own, defined
    // by helpers next to their loaders. The shared grid stays empty and hidden for them.
    DefineCurvaAbcGrpEco(mtCurvaAbcGrpEco, *ui_->dbgCurvaAbcGrupoEconomico);
    ui_->dbgCurvaAbcGrupoEconomico->SetDataSet(&mtCurvaAbcGrpEco);
    DefineFatDiarioComContasReceb(JvMdFatDiarioComContasReceb, JvMdFatDiarioComContasRecebTela,
                                  *ui_->DbGdDiarioComContasReceb);

    // The connection to currentItemChanged is made after the tree is filled, so building it does
    // not run the selection code.
    QTreeWidgetItem* raiz = new QTreeWidgetItem(ui_->tvRelatorios, {kRaizProd});
    for (const auto& [pasta, relatorios] : kArvore) {
        auto* p = new QTreeWidgetItem(raiz, {QString::fromUtf8(pasta)});
        for (const char* r : relatorios) new QTreeWidgetItem(p, {QString::fromUtf8(r)});
    }
    for (const char* r : kSoltos) new QTreeWidgetItem(raiz, {QString::fromUtf8(r)});

    auto* menuGrafico = new QMenu(ui_->dbchGrafico);
    menuGrafico->addAction("Imprimir Gráfico");
    ui_->dbchGrafico->setContextMenuPolicy(Qt::CustomContextMenu);
    ui::Connect(ui_->dbchGrafico, &QWidget::customContextMenuRequested, this,
                [this, menuGrafico](const QPoint& p) { menuGrafico->popup(ui_->dbchGrafico->mapToGlobal(p)); });

    ui::Connect(ui_->tvRelatorios, &QTreeWidget::currentItemChanged, this,
                [this](QTreeWidgetItem*, QTreeWidgetItem*) { tvRelatoriosChange(); });
    // A change of option reshapes the grid, and ConfiguraVisualizacaoDados empties the horizontal
    // table while doing so. After changing an option on a report that uses that table, the clerk
    // has to search again.
    ui::Connect(ui_->cklsOpcoesRel, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
        if (ui_->cklsOpcoesRel->signalsBlocked()) return;
        // The changed item becomes the current row before the exclusive groups are applied,
        // because a click on the check box changes the state and not necessarily the current row.
        ui_->cklsOpcoesRel->setCurrentItem(item);
        cklsOpcoesRelClickCheck(ui_->cklsOpcoesRel->row(item));
        ConfiguraVisualizacaoDados(sRelatorioSelecionado);
    });
    ui::OnClick(ui_->btPesquisar, this, [this] { btPesquisarClick(); });
    ui::OnClick(ui_->btImprimir, this, [this] { btImprimirClick(); });
    ui::OnClick(ui_->btVisualizar, this, [this] { btVisualizarClick(); });
    ui::OnClick(ui_->btExportar, this, [this] { btExportarClick(); });
    ui::OnClick(ui_->btSair, this, [this] { Close(); });
    ui::OnClick(ui_->btPesqProduto, this, [this] { btPesqProdutoClick(); });
    ui::OnClick(ui_->btPesqCliente, this, [this] { btPesqClienteClick(); });
    ui::OnClick(ui_->btPesqGrupo, this, [this] { btPesqGrupoClick(); });
    ui::OnClick(ui_->btPesqForn, this, [this] { btPesqFornClick(); });
    ui::OnClick(ui_->btPesqVend, this, [this] { btPesqVendClick(); });
    ui::OnClick(ui_->BtPesqComprador, this, [this] { BtPesqCompradorClick(); });
    ui::OnClick(ui_->BtPesqColecao, this, [this] { BtPesqColecaoClick(); });
    ui::OnClick(ui_->bbPesqCidade, this, [this] { bbPesqCidadeClick(); });
    ui::OnClick(ui_->bbPesqRamo, this, [this] { bbPesqRamoClick(); });
    ui::OnClick(ui_->sbPesqGrupoEconomico, this, [this] { sbPesqGrupoEconomicoClick(); });
    ui::OnClick(ui_->btAddTipoOperacao, this, [this] { btAddTipoOperacaoClick(); });
    ui::OnClick(ui_->btAddSerie, this, [this] { btAddSerieClick(); });
    ui::OnMouseClick(ui_->laCodClienteDe, [this] { laCodClienteDeDblClick(); }, ui::MouseClick::DoubleClick);
    ui::OnMouseClick(ui_->lbGrupo, [this] { lbGrupoDblClick(); }, ui::MouseClick::DoubleClick);
    ui::OnMouseClick(ui_->laSerie, [this] { laSerieClick(); });
    ui::OnMouseClick(ui_->laVendedor, [this] { laVendedorClick(); });
    sRelatorioSelecionado = kSemRelatorioProd;
    if (dmGlobal) dmGlobal->CarregarConfiguracaoJanela(this);
    // Hands out a callback that holds this window's address, through which code outside the window
    // can set bAbortar. The destructor replaces it with an empty one.
    DefinirAbortoCentro([this](bool abortar) { bAbortar = abortar; });
}

// The grids are child widgets, which Qt deletes in the base destructor, after the member tables
// have gone. Detaching them here keeps them from referring to destroyed tables, and clearing the
// callback first prevents a later call into a deleted window.
TfmProdutosRelatorios64::~TfmProdutosRelatorios64()
{
    DefinirAbortoCentro({});
    ui_->dbgdPRDRelatorios->SetDataSet(nullptr);
    ui_->dbgCurvaAbcGrupoEconomico->SetDataSet(nullptr);
    ui_->DbGdDiarioComContasReceb->SetDataSet(nullptr);
}

ui::DBGrid* TfmProdutosRelatorios64::Grade() const { return ui_->dbgdPRDRelatorios; }
ui::DBGrid* TfmProdutosRelatorios64::GradeGrupoEconomico() const { return ui_->dbgCurvaAbcGrupoEconomico; }
ui::DBGrid* TfmProdutosRelatorios64::GradeDiario() const { return ui_->DbGdDiarioComContasReceb; }
QListWidget* TfmProdutosRelatorios64::OpcoesLista() const { return ui_->cklsOpcoesRel; }

// Collects the addresses of the window's tables and its query for a loader. The pointers are good
// while the window lives, and the order must match the fields of the structure.
TResultadosProdutoRelatorio TfmProdutosRelatorios64::Resultados()
{
    return {&jvmdHorizontal, &jvmdVertical, &jvmdFiltros, &mtCurvaAbcGrpEco, &JvMdFatDiarioComContasReceb,
            &JvMdFatDiarioComContasRecebTela, &cdsGrafico, &quExec};
}

// Puts the window in its state before a choice: tree root open, shared grid detached and hidden,
// chart tab hidden and the filter page in front.
void TfmProdutosRelatorios64::FormShow()
{
    SetCaption(kRaizProd);
    ui_->tvRelatorios->topLevelItem(0)->setExpanded(true);
    ui_->dbgdPRDRelatorios->SetDataSet(nullptr);
    ui_->dbgdPRDRelatorios->setVisible(false);
    ui_->pcRelatorio->setTabVisible(ui_->pcRelatorio->indexOf(ui_->tsGrafico), false);
    AtivaTab({});
    ui::Guard([&] { ui_->pcFiltro->setCurrentWidget(ui_->tsFiltro); });
}

// Stores the window settings that the constructor loads, then releases what outlives a single
// search: the report module and the table behind the shared grid.
void TfmProdutosRelatorios64::FormClose(ui::CloseAction& action)
{
    if (dmGlobal) dmGlobal->SalvarConfiguracaoJanela(this);
    // the by-origin search leaves the module for its print: freed here, not only forgotten
    delete dmRelUG;
    dmRelUG = nullptr;
    if (db::DataSet* t = ui_->dbgdPRDRelatorios->DataSet()) t->Close();
    action = ui::CloseAction::caFree;
}

// Escape raises bAbortar and another key lowers it again. Modifier keys pressed alone are passed
// over so that they do not cancel a pending Escape. A running loader notices the flag when it
// calls AbortarProcedimento. The result is false in both cases.
bool TfmProdutosRelatorios64::FormKeyDown(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Control || e->key() == Qt::Key_Shift || e->key() == Qt::Key_Alt) return false;
    bAbortar = e->key() == Qt::Key_Escape;
    return false;
}

// ---- choosing a report

QString TfmProdutosRelatorios64::RetornaRelatorioSelecionado() const
{
    try {
        const QTreeWidgetItem* item = ui_->tvRelatorios->currentItem();
        // No selection and the root itself, which has no parent, give an empty name;
        // tvRelatoriosChange turns that into the no-report text.
        if (!item || !item->parent()) return {};
        QStringList partes;
        // Climbs from the chosen item to the root, putting each text in front. "Por Item" becomes
        // "Relatórios do Cadastro de Produtos > Curva ABC > Por Item", and removing the root
        // prefix leaves "Curva ABC > Por Item", the key used by the tables.
        for (const QTreeWidgetItem* i = item; i; i = i->parent()) partes.prepend(i->text(0));
        QString nome = partes.join(" > ");
        const QString prefixo = kRaizProd + " > ";
        if (const int i = nome.indexOf(prefixo); i >= 0) nome.remove(i, prefixo.size());
        return nome;
    } catch (const db::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        MostraAviso("Falha ao selecionar Relatório. \r" + TratarExcecao(e), true);
    }
    return {};
}

void TfmProdutosRelatorios64::tvRelatoriosChange()
{
    QString nome = RetornaRelatorioSelecionado();
    const QString t = nome.trimmed();
    // Folders are tree items too and would come through as names. They are treated like no choice,
    // so a new folder has to be added to this test.
    if (t.isEmpty() || t == kRaizProd || t == "Curva ABC" || t == "Faturamento" || t == "Pedidos") nome = kSemRelatorioProd;
    sRelatorioSelecionado = nome;
    // The order of these calls matters. The tab comes first because ConfiguraVisualizacaoDados
    // lays out columns only on pages 0 and 1, and the option list must be filled before it because
    // column titles and visibility depend on the checked options.
    AtivaTab(nome);
    CarregaDescricaoRelatorio(nome);
    ConfiguraOpcoesRelatorio(nome);
    ConfiguraVisualizacaoDados(nome);
    ui_->laCodClienteDe->setText(nome == "Curva ABC > Por Fornecedor" ? kFornecedorDe : kClienteDe);
}

void TfmProdutosRelatorios64::CarregaDescricaoRelatorio(const QString& relatorio)
{
    ui_->meRelatorioDescricao->clear();
    for (const auto& [r, d] : kDescricoesProd)
        if (relatorio == QString::fromUtf8(r)) ui_->meRelatorioDescricao->setPlainText(QString::fromUtf8(d));
}

// Returns the option area to a neutral state before applying the chosen report's row, so settings
// of the previous report such as the economic group range do not linger. The operation types are
// the exception: they change only when the row supplies a list.
void TfmProdutosRelatorios64::ConfiguraOpcoesRelatorio(const QString& relatorio)
{
    try {
        QListWidget* l = ui_->cklsOpcoesRel;
        // Setting check states raises itemChanged. Without the block, filling the list would run
        // the click handling and rebuild the grid again and again while the list is still
        // incomplete.
        const QSignalBlocker bloqueio(l);
        l->clear();
        for (QLineEdit* e : {ui_->edGrupoEconomicoIni, ui_->edGrupoEconomicoFin}) {
            e->setEnabled(false);
            e->clear();
        }
        ui_->sbPesqGrupoEconomico->setEnabled(false);
        ui_->cbTipoPessoa->setEnabled(false);
        // The last item is the default person type. An empty combo gives -1, which means no
        // selection.
        ui_->cbTipoPessoa->setCurrentIndex(ui_->cbTipoPessoa->count() - 1);
        const OpcoesRelatorio* o = OpcoesDe(relatorio);
        if (!o) {
            ui_->gbConfig->setVisible(false);
            return;
        }
        for (int i = 0; i < int(o->opcoes.size()); ++i) {
            auto* item = new QListWidgetItem(QString::fromUtf8(o->opcoes[i]), l);
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            item->setCheckState(std::count(o->marcadas.begin(), o->marcadas.end(), i) ? Qt::Checked : Qt::Unchecked);
        }
        if (o->caixa == Caixa::Mostra) ui_->gbConfig->setVisible(true);
        // Replaces what the clerk typed with the types the report works on, for instance '5' for
        // the supplier curve. Rows with a null list leave the text alone.
        if (o->tiposOperacao) ui_->edTipoOperacao->SetText(QString::fromUtf8(o->tiposOperacao));
        if (o->grupoEconomico) {
            for (QLineEdit* e : {ui_->edGrupoEconomicoIni, ui_->edGrupoEconomicoFin}) e->setEnabled(true);
            ui_->sbPesqGrupoEconomico->setEnabled(true);
        }
        if (o->pessoa == Pessoa::Habilitada) ui_->cbTipoPessoa->setEnabled(true);
        else if (o->pessoa == Pessoa::SemItem) ui_->cbTipoPessoa->setCurrentIndex(-1);
    } catch (const db::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        MostraAviso("Falha ao montar opções do relatório \r" + TratarExcecao(e), true);
    }
}

// Enforces the exclusive groups after a click and, for "Mês a Mês", switches the window between
// customers and suppliers. It reads sRelatorioSelecionado, so the indices are understood within
// the current report's list.
void TfmProdutosRelatorios64::cklsOpcoesRelClickCheck(int indice)
{
    QListWidget* l = ui_->cklsOpcoesRel;
    const QSignalBlocker bloqueio(l);
    for (const auto& [relatorios, grupos] : kExclusivas)
        for (const char* r : relatorios)
            if (sRelatorioSelecionado == QString::fromUtf8(r))
                for (const QList<int>& g : grupos)
                    if (g.contains(indice) && l->item(indice)->checkState() == Qt::Checked) CkListMarcarUnico(l, g);
    if (sRelatorioSelecionado == "Faturamento > Mês a Mês") {
        // Options 5 and 6 are "Fornecedor" and "Comprador". They turn the customer range into a
        // supplier range and the operation types into '5'; the other groupings bring back
        // customers and the sales types, overwriting a list typed by hand.
        const bool fornecedor = Marcada(Opcoes(), 5) || Marcada(Opcoes(), 6);
        ui_->laCodClienteDe->setText(fornecedor ? kFornecedorDe : kClienteDe);
        ui_->edTipoOperacao->SetText(fornecedor ? "'5'" : kTiposVenda);
    }
}

// Returns one flag per list item in list order, so its length is that of the current report's
// option list and is zero for a report without options.
std::vector<bool> TfmProdutosRelatorios64::Opcoes() const
{
    std::vector<bool> r;
    for (int i = 0; i < ui_->cklsOpcoesRel->count(); ++i) r.push_back(ui_->cklsOpcoesRel->item(i)->checkState() == Qt::Checked);
    return r;
}

// Adds the options checked at this moment to ColunaProdutoRelatorio, which itself knows nothing of
// the window.
TColunas TfmProdutosRelatorios64::RetornaConfiguracaoColunasGridDados(const QString& relatorio, int coluna) const
{
    TraceScope t("[TfmProdutosRelatorios64.RetornaConfiguracaoColunasGridDados]");
    if (relatorio == kPorItem || relatorio == kPorCF) t("Relatório: " + relatorio);
    return ColunaProdutoRelatorio(relatorio, coluna, Opcoes());
}

// Leaves a single page visible: the one whose caption equals the report key, or page 0 when no
// caption matches. Other methods use the page number to tell whether the shared grid is in use, so
// the position of the pages counts as well as their captions.
void TfmProdutosRelatorios64::AtivaTab(const QString& relatorio)
{
    QTabWidget* p = ui_->pcRelatorio;
    int ativa = 0;
    for (int i = 0; i < p->count(); ++i) {
        p->setTabVisible(i, false);
        if (p->tabText(i) == relatorio) ativa = i;
    }
    p->setTabVisible(ativa, true);
    p->setCurrentIndex(ativa);
    Log("[TfmProdutosRelatorios64.AtivaTab]", "Página ativa: " + QString::number(ativa));
}

// Prepares the screen for a report: filters, buttons, columns and the table behind the grid. It
// discards the rows of the horizontal table, so it must run before a loader and not between
// loading and showing.
void TfmProdutosRelatorios64::ConfiguraVisualizacaoDados(const QString& relatorio)
{
    TraceScope rastro("[TfmProdutosRelatorios64.ConfiguraVisualizacaoDados]");
    try {
        jvmdHorizontal.EmptyTable();
        ui_->pcRelatorio->setTabVisible(ui_->pcRelatorio->indexOf(ui_->tsGrafico), false);
        HabilitarFiltrosRelatorio(relatorio);
        ui::DBGrid* g = ui_->dbgdPRDRelatorios;
        // The grid is detached while its columns change and is bound again at the end, once the
        // table has been reopened.
        g->SetDataSet(nullptr);
        const auto em = [&](std::initializer_list<const char*> l) {
            for (const char* r : l)
                if (relatorio == QString::fromUtf8(r)) return true;
            return false;
        };
        // Remains null for the reports with their own grid and when no report is chosen. The
        // shared grid is then hidden and the picture shown in its place.
        db::MemTable* tabela = nullptr;
        if (relatorio == kDiario) {
            ui_->DbGdDiarioComContasReceb->SetDataSet(&JvMdFatDiarioComContasRecebTela);
        } else if (em({"Curva ABC > Por Item", "Por Percentual de Desconto", "Curva ABC > Por Classificação Fiscal",
                       "Pedidos > Por Vendedor", "Relatório de Metas", "Faturamento > Mês a Mês",
                       "Faturamento > Por Fabricante", "Por Código (Consumo)", "Itens Sem Movimento",
                       "Alterações de Custo Médio (Log)", "Por Origem", "Por Código Total Grupo"})) {
            tabela = &jvmdHorizontal;
        } else if (em({"Curva ABC > Por Cliente", "Curva ABC > Por Fornecedor", "Curva ABC > Por Vendedor",
                       "Curva ABC > Por Fabricante", "Curva ABC > Por Grupo", "Análise de Inventário",
                       "Curva ABC > Em 3 Níveis"})) {
            tabela = &jvmdVertical;
        }
        ui_->stRelatorio->Panels(0).SetText(relatorio);
        const bool escolhido = relatorio != kSemRelatorioProd;
        for (QWidget* b : {static_cast<QWidget*>(ui_->btPesquisar), static_cast<QWidget*>(ui_->btImprimir),
                           static_cast<QWidget*>(ui_->btVisualizar), static_cast<QWidget*>(ui_->btExportar)})
            b->setEnabled(escolhido);
        // Columns are set only on the first two pages; a report with its own page has a grid whose
        // columns were defined in the constructor.
        const int pagina = ui_->pcRelatorio->currentIndex();
        if (relatorio.trimmed() != kSemRelatorioProd && (pagina == 0 || pagina == 1)) {
            g->BeginUpdateColumns();
            for (int n = 0; n <= 30; ++n) {
                TColunas c;
                try {
                    c = RetornaConfiguracaoColunasGridDados(relatorio, n);
                    ui::GridColumn& col = g->Columns(n);
                    col.Width = c.Largura;
                    col.Visible = c.Visivel;
                    col.Title = c.Titulo;
                    col.Alignment = c.Alinhamento | Qt::AlignVCenter;
                    col.TitleAlignment = c.Alinhamento | Qt::AlignVCenter;
                } catch (const db::EAbort&) {
                    throw;
                } catch (const std::exception& e) {
                    MostraAviso("Falha ao configurar visualização das colunas\r" + TratarExcecao(e), true);
                }
                // The visible title is also stored as the field's display label. This goes to the
                // horizontal table even when the report fills the vertical one, and a blank title
                // leaves the label from an earlier report in place.
                if (!c.Titulo.trimmed().isEmpty()) {
                    try {
                        jvmdHorizontal.Fields(n).DisplayLabel = c.Titulo.trimmed();
                    } catch (const db::EAbort&) {
                        throw;
                    } catch (const std::exception& e) {
                        MostraAviso("Falha ao configurar titulo da coluna\r" + TratarExcecao(e), true);
                    }
                }
                rastro("Titulo: " + c.Titulo);
                rastro("Field: " + CampoGrade(n));
            }
            g->EndUpdateColumns();
        }
        if (tabela) {
            tabela->Close();
            tabela->Open();
            g->SetDataSet(tabela);
        }
        g->setVisible(tabela != nullptr);
        ui_->imRelatorioSel->setVisible(tabela == nullptr);
    } catch (const db::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        TratarExcecaoBanco("TfmProdutosRelatorios64.ConfiguraVisualizacaoDados", e, "Geral");
        MostraAviso("Falha ao configurar visualização de dados\r" + TratarExcecao(e), true);
    }
}

// Switches the filter widgets according to the report's line in kHabilitacao, one character per
// group. The groups below must stay in the order of those characters, and a line needs as many
// characters as there are groups, since it is read by position without a length check.
void TfmProdutosRelatorios64::HabilitarFiltrosRelatorio(const QString& relatorio)
{
    using W = std::vector<QWidget*>;
    // The column groups in the table's order; a picker comes after its edits.
    const std::vector<W> grupos = {
        {ui_->deDataDe, ui_->deDataAte},
        {ui_->edCodClienteDe, ui_->edCodClienteAte, ui_->btPesqCliente},
        {ui_->edCodProdutoDe, ui_->edCodProdutoAte, ui_->btPesqProduto},
        {ui_->edFilial},
        {ui_->edTipoOperacao, ui_->btAddTipoOperacao},
        {ui_->edSerie},
        {ui_->btAddSerie},
        {ui_->edGrupoIni, ui_->edGrupoFin, ui_->btPesqGrupo},
        {ui_->edFornIni, ui_->edFornFin, ui_->btPesqForn},
        {ui_->edVenIni, ui_->edVenFim, ui_->btPesqVend},
        {ui_->EdComprador, ui_->BtPesqComprador},
        {ui_->EdColecao, ui_->BtPesqColecao},
        {ui_->cbOrdenacao},
        {ui_->edCidadeIni, ui_->edCidadeFin},
        {ui_->bbPesqCidade},
        {ui_->edRamoIni, ui_->edRamoFin, ui_->bbPesqRamo},
        {ui_->cbOrigem},
        {ui_->edLocalEstoque},
        {ui_->edGrupoEconomicoIni, ui_->edGrupoEconomicoFin, ui_->sbPesqGrupoEconomico},
        {ui_->ckMovAtivos, ui_->ckMovComEstoque},
        {ui_->ckOcultaColecaoFechada, ui_->ckMostrarCancelados},
    };
    // Stays null for a report without a line, in which case no filter changes its state.
    const char* linha = nullptr;
    for (const auto& [relatorios, l] : kHabilitacao)
        for (const char* r : relatorios)
            if (relatorio == QString::fromUtf8(r)) linha = l;
    if (linha)
        for (int i = 0; i < int(grupos.size()); ++i) {
            const char c = linha[i];
            // A blank keeps the state left by the report chosen before.
            if (c == ' ') continue;
            // "Por Código Total Grupo" has E in the eighth place, so the two group edits are
            // enabled while the group picker, recognised as a button, is disabled. In "Por Origem"
            // the first character is n and the seventeenth Y: the dates go off and the origin list
            // goes on.
            for (QWidget* w : grupos[i]) w->setEnabled(c == 'Y' || (c == 'E' && !qobject_cast<QAbstractButton*>(w)));
        }
    // Edits and pick lists in the window colour when enabled, the button face when not.
    for (QWidget* w : findChildren<QWidget*>()) {
        const bool edicao = qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w);
        // An editable combo contains a line edit of its own. It is skipped so that the colour is
        // set on the combo and not a second time on its inner part.
        if (!edicao || (w->parent() && qobject_cast<QComboBox*>(w->parent()))) continue;
        QPalette p = w->palette();
        p.setColor(QPalette::Base, w->isEnabled() ? QColor(Qt::white) : QApplication::palette().color(QPalette::Button));
        w->setPalette(p);
    }
}

// Brackets the long actions. Pending events are processed at once, so the buttons are drawn
// disabled before the work starts. Turning back on enables the five buttons without looking at
// which report is chosen.
void TfmProdutosRelatorios64::Habilita(bool ligado)
{
    for (QWidget* b : {static_cast<QWidget*>(ui_->btPesquisar), static_cast<QWidget*>(ui_->btImprimir),
                       static_cast<QWidget*>(ui_->btVisualizar), static_cast<QWidget*>(ui_->btExportar),
                       static_cast<QWidget*>(ui_->btSair)})
        b->setEnabled(ligado);
    QCoreApplication::processEvents();
}

// ---- the filter record

void TfmProdutosRelatorios64::MontaFiltros()
{
    // Rebuilds the single record that the templates read as "Filtros", holding readable captions
    // of the filters in use. A filter left empty leaves its field unset. The method is called
    // while a report is being assembled, so its Post also passes through the progress hook and can
    // end in a stop.
    db::MemTable& t = jvmdFiltros;
    if (!t.Active()) t.Open();
    t.EmptyTable();
    t.Append();
    const auto grava = [&](const char* campo, const QString& texto) {
        db::Field& f = t.FieldByName(campo);
        // Captions are cut to the size of the field. COLECAO holds 20 characters and "Coleção: "
        // takes 9, which leaves 11 for the code.
        f.SetAsString(texto.left(f.Size));
    };
    QString data;
    // Each end is added only if it is a valid date, so with just a final date the caption begins
    // with " Até".
    if (ui_->deDataDe->Date().isValid()) data = "Data de " + ui_->deDataDe->Date().toString("dd/MM/yy");
    if (ui_->deDataAte->Date().isValid()) data += " Até " + ui_->deDataAte->Date().toString("dd/MM/yy");
    grava("DATA", data);
    // A range: its single caption when both ends are one code, its range caption when both are typed.
    const auto faixa = [&](const char* campo, const char* unico, const char* deAte, const QLineEdit* de,
                           const QLineEdit* ate) {
        // With 10 and 20 typed the product caption is "Código do Produto de 10 Até 20"; with 10 in
        // both it is "Código do Produto: 10". A range with just one end filled writes nothing.
        const QString a = de->text().trimmed(), b = ate->text().trimmed();
        if (a == b && !a.isEmpty()) grava(campo, QString::fromUtf8(unico) + a);
        else if (!a.isEmpty() && !b.isEmpty()) grava(campo, QString::fromUtf8(deAte) + a + " Até " + b);
    };
    faixa("PRODUTO", "Código do Produto: ", "Código do Produto de ", ui_->edCodProdutoDe, ui_->edCodProdutoAte);
    {
        // Unlike the other ranges, the business line accepts one open end: just a start gives
        // "Código do Ramo de 3" and just an end gives " Até 5".
        const QString a = ui_->edRamoIni->text().trimmed(), b = ui_->edRamoFin->text().trimmed();
        QString ramo;
        if (a == b && !a.isEmpty()) {
            ramo = "Código do Ramo: " + a;
        } else {
            if (!a.isEmpty()) ramo = "Código do Ramo de " + a;
            if (!b.isEmpty()) ramo += " Até " + b;
        }
        grava("RAMO", ramo);
    }
    faixa("CLIENTE", "Código do Cliente: ", "Código do Cliente de ", ui_->edCodClienteDe, ui_->edCodClienteAte);
    const auto simples = [&](const char* campo, const QString& rotulo, const QString& texto) {
        if (!texto.trimmed().isEmpty()) grava(campo, rotulo + texto.trimmed());
    };
    simples("TIPO_OP", "Tipo de Operação: ", ui_->edTipoOperacao->text());
    simples("FILIAL", "Filial: ", ui_->edFilial->text());
    simples("SERIE", "Serie: ", ui_->edSerie->text());
    faixa("GRUPO", "Código do Grupo: ", "Código do Grupo de ", ui_->edGrupoIni, ui_->edGrupoFin);
    faixa("FORNECEDOR", "Código do Fornecedor: ", "Código do Fornecedor de ", ui_->edFornIni, ui_->edFornFin);
    faixa("VENDEDOR", "Código do Vendedor: ", "Código do Vendedor de ", ui_->edVenIni, ui_->edVenFim);
    faixa("CIDADE", "Código da Cidade: ", "Código da Cidade de ", ui_->edCidadeIni, ui_->edCidadeFin);
    simples("COMPRADOR", "Comprador: ", ui_->EdComprador->text());
    simples("COLECAO", "Coleção: ", ui_->EdColecao->text());
    // Positions 6 and 7 mean show seller and show city only in this report's list, hence the test
    // on the report before they are read.
    if (sRelatorioSelecionado == "Curva ABC > Por Cliente") {
        if (Marcada(Opcoes(), 6)) grava("ExibirVendedor", "1");
        if (Marcada(Opcoes(), 7)) grava("ExibirCidade", "1");
    }
    t.Post();
}

// ---- searching

TFiltrosProdutoRelatorio TfmProdutosRelatorios64::LeFiltros() const
{
    // Takes a snapshot of the filter widgets, so a loader works from values and not from the
    // window. Label texts travel with it because the clerk switches their meaning by clicking:
    // customer or supplier, series or all but the series, group or parent group.
    TFiltrosProdutoRelatorio f;
    f.relatorio = sRelatorioSelecionado;
    f.dataDe = ui_->deDataDe->Date();
    f.dataAte = ui_->deDataAte->Date();
    f.produtoDe = ui_->edCodProdutoDe->text();
    f.produtoAte = ui_->edCodProdutoAte->text();
    f.clienteDe = ui_->edCodClienteDe->text();
    f.clienteAte = ui_->edCodClienteAte->text();
    f.tiposOperacao = ui_->edTipoOperacao->text();
    f.series = ui_->edSerie->text();
    f.filial = ui_->edFilial->text();
    f.cidadeIni = ui_->edCidadeIni->text();
    f.cidadeFin = ui_->edCidadeFin->text();
    f.ramoIni = ui_->edRamoIni->text();
    f.ramoFin = ui_->edRamoFin->text();
    f.estado = ui_->dbcbbEstado->currentText();
    f.grupoEconomicoIni = ui_->edGrupoEconomicoIni->text();
    f.grupoEconomicoFin = ui_->edGrupoEconomicoFin->text();
    f.rotuloCliente = ui_->laCodClienteDe->text();
    f.rotuloSerie = ui_->laSerie->text();
    f.rotuloGrupo = ui_->lbGrupo->text();
    f.grupoDe = ui_->edGrupoIni->text();
    f.grupoAte = ui_->edGrupoFin->text();
    f.fornecedorDe = ui_->edFornIni->text();
    f.fornecedorAte = ui_->edFornFin->text();
    f.vendedorDe = ui_->edVenIni->text();
    f.vendedorAte = ui_->edVenFim->text();
    // Asks whether the edit itself was hidden, which laVendedorClick does, and not whether it is
    // on screen. When it is hidden, vendedorDe holds a quoted list of sellers instead of the start
    // of a range.
    f.vendedorAteVisivel = !ui_->edVenFim->isHidden();
    f.comprador = ui_->EdComprador->text();
    f.colecao = ui_->EdColecao->text();
    f.localEstoque = ui_->edLocalEstoque->text();
    f.origem = ui_->cbOrigem->currentText();
    f.ordenacao = ui_->cbOrdenacao->currentText();
    f.tipoPessoa = ui_->cbTipoPessoa->currentText();
    f.ocultaColecaoFechada = ui_->ckOcultaColecaoFechada->isChecked();
    f.mostrarCancelados = ui_->ckMostrarCancelados->isChecked();
    f.movAtivos = ui_->ckMovAtivos->isChecked();
    f.movComEstoque = ui_->ckMovComEstoque->isChecked();
    f.opcoes = Opcoes();
    return f;
}

// Runs a search from button to filled grid. The clean-up objects are declared in the order that
// makes their destruction work backwards: the progress hooks come off, the cursor returns, and
// last the grid is refreshed and the buttons come back, also when an exception leaves the method.
void TfmProdutosRelatorios64::btPesquisarClick()
{
    Habilita(false);
    const int pagina = ui_->pcRelatorio->currentIndex();
    db::DataSet* ligada = nullptr;
    struct Fim {
        std::function<void()> fn;
        ~Fim() { fn(); }
    } fim{[&] {
        // Captured by reference, so it sees the table assigned further down. A failure before that
        // point leaves it null and there are no controls to enable again.
        if ((pagina == 0 || pagina == 1) && ligada) {
            ligada->EnableControls();
            if (ligada->Active()) ligada->First();
        }
        Habilita(true);
    }};
    const QDate de = ui_->deDataDe->Date(), ate = ui_->deDataAte->Date();
    // Applies only when both dates are filled. Equal dates pass and mean a single day.
    if (de.isValid() && ate.isValid() && ate < de) MostraErro("A data inicial deve ser menor que a final.\r\nProcedimento abortado");
    if (pagina == 0 || pagina == 1) {
        // These three reports have columns that depend on options. This has to come before the
        // grid's table is taken below, because it detaches the grid and binds it again.
        if (sRelatorioSelecionado == "Curva ABC > Por Cliente" || sRelatorioSelecionado == kPorItem ||
            sRelatorioSelecionado == kPorCF)
            ConfiguraVisualizacaoDados(sRelatorioSelecionado);
        // Forgets an Escape pressed before the search, which would otherwise stop it at the first
        // call to AbortarProcedimento.
        bAbortar = false;
        ligada = ui_->dbgdPRDRelatorios->DataSet();
        // Keeps the grid from redrawing while rows are written. The matching EnableControls is in
        // the clean-up above, which also returns to the first row.
        if (ligada) ligada->DisableControls();
    }
    // a year of a large company takes seconds, some reports tens of seconds: the progress window, modal, repaints
    // with every row a loader writes and offers to stop; a stop empties the result tables, so no half report is
    // shown, printed or exported
    ui::BusyCursor ampulheta;
    ProgressoDaMontagem progresso(*this);
    try {
        MontarDadosRelatorio(de, ate, ui_->edCodProdutoDe->text(), ui_->edCodProdutoAte->text(),
                             ui_->edCodClienteDe->text(), ui_->edCodClienteAte->text(), ui_->edTipoOperacao->text(),
                             ui_->edSerie->text(), ui_->edFilial->text(), ui_->edCidadeIni->text(),
                             ui_->edCidadeFin->text(), ui_->edRamoIni->text(), ui_->edRamoFin->text(),
                             ui_->dbcbbEstado->currentText(), ui_->edGrupoEconomicoIni->text(),
                             ui_->edGrupoEconomicoFin->text());
    } catch (const db::EAbort&) {
        // An abort can also come from something other than the clerk's stop. The tables are
        // emptied only for the stop, and the exception travels on in both cases.
        if (progresso.Parado())
            EsvaziaResultados();
        throw;
    }
    // a loader that keeps its statement's failures to itself takes the stop for one and returns
    if (progresso.Parado())
        EsvaziaResultados();
}

// Lists the tables that are watched for progress and emptied after a stop. A new result table must
// be added here, or its rows would neither count as steps nor be cleared.
std::vector<db::MemTable*> TfmProdutosRelatorios64::TabelasResultado()
{
    return {&jvmdHorizontal, &jvmdVertical, &jvmdFiltros, &mtCurvaAbcGrpEco, &JvMdFatDiarioComContasReceb,
            &JvMdFatDiarioComContasRecebTela, &cdsGrafico};
}

// Closed tables are passed over. It runs after a stopped search, when some of the tables may hold
// part of a report.
void TfmProdutosRelatorios64::EsvaziaResultados()
{
    for (db::MemTable* t : TabelasResultado())
        if (t->Active())
            t->EmptyTable();
}

// While a report is assembled: the module's progress window, one step per row written to a result table; the
// clerk's stop ends the assembly at the next row.
TfmProdutosRelatorios64::ProgressoDaMontagem::ProgressoDaMontagem(TfmProdutosRelatorios64& centro)
    : janela_(ui::progress()), tabelas_(centro.TabelasResultado())
{
    // Hooks into AfterPost of the result tables, so the loaders need no code of their own to
    // report progress or to be stopped.
    janela_.Start(0, "Montando o relatório " + centro.sRelatorioSelecionado);
    for (db::MemTable* t : tabelas_) {
        // The previous handlers are kept in the same order as the tables, since the destructor
        // puts them back by position.
        anteriores_.push_back(t->AfterPost);
        // The handler holds the address of this object, which therefore has to stay in place until
        // its destructor takes the handler out again. An existing handler runs first, so its work
        // on the row is done even if a stop follows.
        t->AfterPost = [this, anterior = t->AfterPost](db::DataSet& ds) {
            if (anterior)
                anterior(ds);
            janela_.Step();
            if (janela_.AbortRequested()) {
                // Recorded before throwing, so the stop remains known when a loader catches the
                // exception and returns normally. The exception leaves through the loader's own
                // Post call.
                parado_ = true;
                throw db::EAbort();
            }
        };
    }
}

// Also asks the window directly, because a stop requested after the last row was posted has no
// later row on which to be noticed.
bool TfmProdutosRelatorios64::ProgressoDaMontagem::Parado() const { return parado_ || janela_.AbortRequested(); }

TfmProdutosRelatorios64::ProgressoDaMontagem::~ProgressoDaMontagem()
{
    for (size_t i = 0; i < tabelas_.size(); ++i)
        tabelas_[i]->AfterPost = anteriores_[i];
    janela_.Finish();
}

// Fills the result tables for the chosen report without depending on the search button. The shared
// tables are emptied and the filter captions rebuilt first; then the filters go to the routine
// registered under the report's key.
void TfmProdutosRelatorios64::MontarDadosRelatorio(const QDate& dataDe, const QDate& dataAte, const QString& produtoDe,
                                                   const QString& produtoAte, const QString& clienteDe,
                                                   const QString& clienteAte, const QString& tipoOperacao,
                                                   const QString& serie, const QString& filial,
                                                   const QString& cidadeIni, const QString& cidadeFin,
                                                   const QString& ramoIni, const QString& ramoFin,
                                                   const QString& estado, const QString& grupoEconomicoIni,
                                                   const QString& grupoEconomicoFin)
{
    cdsGrafico.EmptyTable();
    jvmdVertical.EmptyTable();
    jvmdHorizontal.EmptyTable();
    MontaFiltros();
    Log("[TfmProdutosRelatorios64.MontarDadosRelatorio]", "Vai montar dados relatório " + sRelatorioSelecionado);
    // One of the two dates is enough to avoid the notice. "Por Origem" is excused because its date
    // filters are disabled.
    if (sRelatorioSelecionado != kPorOrigem && !dataDe.isValid() && !dataAte.isValid())
        MostraAviso("Período não Informado!", true);
    // Starts from the window's values and then puts the arguments over them. A caller can thus
    // choose period, product, customer, series and so on, while groups, suppliers, sellers and
    // options still come from the screen.
    TFiltrosProdutoRelatorio f = LeFiltros();
    f.dataDe = dataDe;
    f.dataAte = dataAte;
    f.produtoDe = produtoDe;
    f.produtoAte = produtoAte;
    f.clienteDe = clienteDe;
    f.clienteAte = clienteAte;
    f.tiposOperacao = tipoOperacao;
    f.series = serie;
    f.filial = filial;
    f.cidadeIni = cidadeIni;
    f.cidadeFin = cidadeFin;
    f.ramoIni = ramoIni;
    f.ramoFin = ramoFin;
    f.estado = estado;
    f.grupoEconomicoIni = grupoEconomicoIni;
    f.grupoEconomicoFin = grupoEconomicoFin;
    const DespachoProdutoRelatorio* d = DespachoDoRelatorio(sRelatorioSelecionado);
    // A name without an entry, such as the no-report text, ends the method quietly with empty
    // tables. An entry without a routine is handled apart, using the loader's name.
    if (!d) return;
    if (!d->rotina) RotinaNaoDisponivel(d->carregador);
    TResultadosProdutoRelatorio r = Resultados();
    d->rotina(f, r);
    // The statement is kept in the window because the module that holds the query is freed after a
    // print, and VisualizarRelatorio needs the statement to print the same search again.
    if (sRelatorioSelecionado == kPorOrigem && dmRelUG) sqlOrigem_ = dmRelUG->quProdPorOrigem.SQLText();
}

// Offers the item curve as a member for callers that have a filter but no access to the tables.
// The leading :: selects the free function; without it the name would refer to this method.
void TfmProdutosRelatorios64::CarregaDadosCurvaABCPorItem(const TFiltrosProdutoRelatorio& f)
{
    TResultadosProdutoRelatorio r = Resultados();
    ::CarregaDadosCurvaABCPorItem(f, r);
}

// ---- printing, preview and export

namespace {

QString SemDados(const QString& aviso, const QString& relatorio) { return aviso + " \"" + relatorio + "\"."; }

// A missing table, a closed one and an empty one all count as having no rows. The tests run in
// that order, so a closed table is not asked whether it is empty.
bool TemLinhas(db::DataSet* t) { return t && t->Active() && !t->IsEmpty(); }

} // namespace

// Prints from the rows already in the shared grid and does not search again. The buttons come back
// through the clean-up object whichever way the method ends.
void TfmProdutosRelatorios64::btImprimirClick()
{
    Habilita(false);
    struct Fim {
        TfmProdutosRelatorios64* w;
        ~Fim() { w->Habilita(true); }
    } fim{this};
    if (!TemLinhas(ui_->dbgdPRDRelatorios->DataSet())) {
        MostraAviso(SemDados("Não existem dados para impressão do relatório", sRelatorioSelecionado));
        return;
    }
    const QString resposta = MostraPergunta("Selecione o Tipo de Impressão Desejada.", {"Rápida", "Normal"});
    // An empty answer means no kind was chosen, and nothing is printed. It must not be passed on,
    // since VisualizarRelatorio's callees take an empty kind as a request for preview.
    if (!resposta.isEmpty())
        VisualizarRelatorio(sRelatorioSelecionado, ui_->deDataDe->Date(), ui_->deDataAte->Date(), resposta);
}

void TfmProdutosRelatorios64::btVisualizarClick()
{
    Habilita(false);
    const int pagina = ui_->pcRelatorio->currentIndex();
    struct Fim {
        TfmProdutosRelatorios64* w;
        int pagina;
        ~Fim()
        {
            // VisualizarRelatorio disables both shared tables and, on the template path, enables
            // only the vertical one again. This clean-up covers the table actually shown, so a
            // horizontal report is not left with a frozen grid.
            ui::DBGrid* g = w->Grade();
            if ((pagina == 0 || pagina == 1) && g->DataSet()) {
                g->DataSet()->EnableControls();
                if (g->DataSet()->Active()) g->DataSet()->First();
            }
            w->Habilita(true);
        }
    } fim{this, pagina};
    bool dados;
    // The rows are looked for where the report put them: the economic group in its own table, the
    // daily billing in its own grid and the remaining reports in the shared grid.
    if (sRelatorioSelecionado == kGrupoEco) dados = mtCurvaAbcGrpEco.Active() && mtCurvaAbcGrpEco.RecordCount() > 0;
    else if (sRelatorioSelecionado == kDiario) dados = TemLinhas(ui_->DbGdDiarioComContasReceb->DataSet());
    else dados = TemLinhas(ui_->dbgdPRDRelatorios->DataSet());
    if (!dados) {
        MostraAviso(SemDados("Não existem dados para visualização do relatório", sRelatorioSelecionado));
        return;
    }
    VisualizarRelatorio(sRelatorioSelecionado, ui_->deDataDe->Date(), ui_->deDataAte->Date(), {});
}

// Sends the loaded rows to the output suited to the report: a template fed with the in-memory
// tables, a dedicated routine of the report module, or the generic horizontal print. It ends by
// freeing the module, so each call starts with a new one unless the by-origin search has left its
// own.
void TfmProdutosRelatorios64::VisualizarRelatorio(const QString& relatorio, const QDate& dataDe, const QDate& dataAte,
                                                  const QString& tipoImpressao)
{
    TraceScope t("[TfmProdutosRelatorios64.VisualizarRelatorio]");
    if (tipoImpressao == "Rápida") MostraAviso("Aviso: \rNão disponível nesta versão!", true);
    // An empty branch counts as "01" here. It serves the goals report and the company heading of
    // the horizontal print and does not touch the filter edit.
    const QString filial = ui_->edFilial->text().trimmed().isEmpty() ? QString("01") : ui_->edFilial->text().trimmed();
    const int pagina = ui_->pcRelatorio->currentIndex();
    if (pagina == 0 || pagina == 1) {
        jvmdHorizontal.DisableControls();
        jvmdVertical.DisableControls();
    }
    struct Fim {
        TfmProdutosRelatorios64* w;
        int pagina;
        ~Fim()
        {
            ui::Guard([] {
                delete dmRelUG;
                dmRelUG = nullptr;
            });
            if (pagina == 0 || pagina == 1) w->jvmdVertical.EnableControls();
        }
    } fim{this, pagina};

    // The templates of the report module, and the table each reads as "Dados".
    const struct { const char* relatorio; const char* modelo; bool horizontal; } modelos[] = {
        {"Curva ABC > Por Item", "fABCItem", true},
        {"Curva ABC > Em 3 Níveis", "fABCNivel", false},
        {"Faturamento > Diário com Contas a Receber", "fFATDiariaCR", false},
        {"Faturamento > Mês a Mês", "fFATMes", true},
        {"Faturamento > Por Fabricante", "fFATFabricante", true},
        {"Curva ABC > Por Cliente", "fABCCliente", false},
        {"Curva ABC > Por Fornecedor", "fABCForn", false},
        {"Curva ABC > Por Vendedor", "fABCVendedor", false},
        {"Curva ABC > Por Fabricante", "fABCFabricante", false},
        {"Curva ABC > Por Grupo", "frABCGrupo", false},
        {"Análise de Inventário", "frAnaliseInventario", false},
        {"Curva ABC > Grupo Econômico", "frCurvaAbcGrupoEco", false},
    };
    // The first match displays its report and returns; the names handled further down are those
    // without a row in this table.
    for (const auto& m : modelos)
        if (relatorio == QString::fromUtf8(m.relatorio)) {
            ComModulo([&](TdmRelUG& modulo) {
                std::unique_ptr<report::Report> r = modulo.ModeloRelatorio(QString::fromLatin1(m.modelo));
                // Every template receives the same set of tables and reads the ones it refers to.
                // For the economic group and the daily billing the rows are in the two dedicated
                // tables bound below, so the vertical table passed as "Dados" is not where their
                // figures are.
                db::MemTable& dados = m.horizontal ? jvmdHorizontal : jvmdVertical;
                dados.First();
                r->SetDataSet("Dados", &dados);
                r->SetDataSet("Filtros", &jvmdFiltros);
                r->SetDataSet("dsCurvaAbcGrupoEco", &mtCurvaAbcGrpEco);
                r->SetDataSet("dsFatDiariaCr", &JvMdFatDiarioComContasReceb);
                r->SetDataSet("Empresa", &dmGlobal->quEmpresa);
                ExibirRelatorioFR(*r);
            });
            return;
        }
    if (relatorio == kPorCF) {
        ComModulo([&](TdmRelUG& m) { m.AbreFrPorCF(jvmdHorizontal); });
    } else if (relatorio == "Por Código (Consumo)") {
        ComModulo([&](TdmRelUG& m) { m.AbreFrProdutoPorCodigo(jvmdHorizontal); });
    } else if (relatorio == kPorOrigem) {
        ComModulo([&](TdmRelUG& m) {
            // A second print finds a new module: the last search's statement goes back into it.
            if (!m.quProdPorOrigem.Active() && !sqlOrigem_.isEmpty()) {
                m.quProdPorOrigem.SetSQLText(sqlOrigem_);
                m.quProdPorOrigem.Open();
            }
            m.AbreFrPorOrigem(ui_->cbOrigem->currentText(), ui_->edCodProdutoDe->text(), ui_->edCodProdutoAte->text(),
                              ui_->edGrupoIni->text(), ui_->edGrupoFin->text());
        });
    } else if (relatorio == "Relatório de Metas") {
        // Works from the filter texts and not from the loaded table, so filters changed after the
        // search do affect the printed result. Option 0 is "Ocultar IPI".
        TdmRelUG::AbreFrRelatorioMetas(ui_->deDataDe->text(), ui_->deDataAte->text(), ui_->edVenIni->text(),
                                       ui_->edVenFim->text(), filial, ui_->edSerie->text(), ui_->edCidadeIni->text(),
                                       ui_->edCidadeFin->text(), Marcada(Opcoes(), 0));
    } else if (relatorio == "Por Percentual de Desconto" || relatorio == "Pedidos > Por Vendedor" ||
               relatorio == "Itens Sem Movimento" || relatorio == "Alterações de Custo Médio (Log)") {
        ImprimeHorizontal(relatorio, dataDe, dataAte, tipoImpressao, filial);
    } else if (relatorio == "Por Código Total Grupo") {
        ui::Guard([&] {
            TdmRelUG::AbrirRelatorioCodigoTotalGrupo(ui_->deDataDe->text(), ui_->deDataAte->text(),
                                                     ui_->edGrupoIni->text(), ui_->edGrupoFin->text(),
                                                     ui_->edSerie->text());
        });
    }
}

// Prints the reports without a template by handing the visible grid to a separate form, after
// giving it a heading, a filter subtitle, the company data and the period.
void TfmProdutosRelatorios64::ImprimeHorizontal(const QString& relatorio, const QDate& dataDe, const QDate& dataAte,
                                                const QString& tipoImpressao, const QString& filial)
{
    if (!fmProdutoRelatoriosHorizontal) fmProdutoRelatoriosHorizontal = new TfmProdutoRelatoriosHorizontal();
    TfmProdutoRelatoriosHorizontal& f = *fmProdutoRelatoriosHorizontal;
    struct Fim {
        TfmProdutosRelatorios64* w;
        ~Fim()
        {
            // The form exists for one print only: it is deleted and its global pointer cleared, so
            // the next call builds a new one. The grid returns to its first row with its controls
            // on.
            w->quExec.Close();
            delete fmProdutoRelatoriosHorizontal;
            fmProdutoRelatoriosHorizontal = nullptr;
            ui::Guard([this] {
                w->jvmdHorizontal.First();
                w->jvmdHorizontal.EnableControls();
            });
        }
    } fim{this};
    // The same query object is lent to the loaders through Resultados, so it is closed and given
    // new text here and nothing may count on its earlier statement.
    quExec.Close();
    quExec.SetSQLText(kSqlEmpresa);
    quExec.ParamByName("FILIAL").SetAsString(filial);
    quExec.Open();
    f.sTitulo = relatorio;
    QString sub;
    const auto busca = [](const QString& coluna, const QString& tabela, const QString& chave, const QString& valor) {
        return dmGlobal->CarregaDado(coluna, tabela, " where " + chave + " = " + StrToSQL(valor.trimmed()));
    };
    // The subtitle is built from the start of each range, with codes turned into names. Product
    // and group together give "Produto: X - Grupo : Y"; without a product the text starts directly
    // with the " - " of the next part.
    if (!ui_->edCodProdutoDe->text().trimmed().isEmpty())
        sub = "Produto: " + busca("DESCRICAO", "ACEC1101", "CODIGO", ui_->edCodProdutoDe->text());
    if (!ui_->edCodClienteDe->text().trimmed().isEmpty()) {
        // The same edit holds a customer or a supplier code, and the label decides which table is
        // searched for the name. A label with another text would add nothing.
        if (ui_->laCodClienteDe->text() == kClienteDe)
            sub += " - Cliente : " + busca("NOME", "AUGC0301", "CODIGO_CLIENTE", ui_->edCodClienteDe->text());
        else if (ui_->laCodClienteDe->text() == kFornecedorDe)
            sub += " - Fornecedor : " + busca("FNOME", "AUGC0501", "FCOD", ui_->edCodClienteDe->text());
    }
    if (!ui_->edGrupoIni->text().trimmed().isEmpty())
        sub += " - Grupo : " + busca("DESCRICAO", "ACEC1201", "CODIGO", ui_->edGrupoIni->text());
    if (!ui_->edVenIni->text().trimmed().isEmpty())
        sub += " - Vendedor : " + busca("FNOME", "AUGC0501", "FCOD", ui_->edVenIni->text());
    if (!ui_->EdComprador->text().trimmed().isEmpty()) sub += " - Comprador : " + ui_->EdComprador->text();
    if (!ui_->EdColecao->text().trimmed().isEmpty()) sub += " - Coleção : " + ui_->EdColecao->text();
    f.sSubTitulo = sub;
    f.sEmpresa = "Empresa: " + quExec.FieldByName("NOME").AsString();
    f.sCNPJ = "CNPJ: " + quExec.FieldByName("CICCGC").AsString();
    // An invalid date formats as empty text in Qt, so a period with one open end prints with a gap
    // there.
    f.sPeriodo = "Período de: " + dataDe.toString("dd/MM/yy") + " à: " + dataAte.toString("dd/MM/yy");
    // The flag is the state of the report's first option, which for "Pedidos > Por Vendedor" is
    // "Com Preço de Custo". Reports without options pass false.
    f.Ligar(ui_->dbgdPRDRelatorios, Marcada(Opcoes(), 0));
    jvmdHorizontal.DisableControls();
    // No kind means preview and "Normal" means print; another value produces no output.
    if (tipoImpressao.trimmed().isEmpty()) f.Visualizar();
    else if (tipoImpressao == "Normal") f.Imprimir();
}

void TfmProdutosRelatorios64::btExportarClick()
{
    Habilita(false);
    struct Fim {
        TfmProdutosRelatorios64* w;
        ~Fim() { w->Habilita(true); }
    } fim{this};
    // Two reports show their rows in grids of their own, so the export must take the grid that
    // belongs to the report and not the shared one.
    ui::DBGrid* g = sRelatorioSelecionado == kGrupoEco ? ui_->dbgCurvaAbcGrupoEconomico
                    : sRelatorioSelecionado == kDiario ? ui_->DbGdDiarioComContasReceb
                                                       : ui_->dbgdPRDRelatorios;
    if (TemLinhas(g->DataSet())) ExportarDados(g, "Excel");
    else MostraAviso(SemDados("Não existem dados para exportação do relatório", sRelatorioSelecionado));
}

// ---- the grid search of the administrator

void TfmProdutosRelatorios64::dbgdPRDRelatoriosKeyDown(QKeyEvent* e)
{
    // The modifiers are compared for equality, so Ctrl+Shift+F does not open the search. It is
    // also limited to the SYSDBA user with bDetectarErroSQL on.
    if (!(e->modifiers() == Qt::ControlModifier && e->key() == Qt::Key_F)) return;
    if (IbUserName.toUpper() != "SYSDBA" || !bDetectarErroSQL) return;
    ui::DBGrid* g = ui_->dbgdPRDRelatorios;
    ui::GridColumn* c = g->CurrentColumn();
    db::DataSet* t = g->DataSet();
    if (!c || !t) return;
    const std::optional<QString> texto = ui::interaction().PromptText("Pesquisar " + c->FieldName, "Digite o conteúdo");
    if (!texto || texto->isEmpty()) return;
    const db::Bookmark marca = t->GetBookmark();
    // Looks from the first row down for a value in the current column that starts with the text,
    // ignoring case, and stays on the first hit. Repeating the search finds the same row again.
    // Without a hit the bookmark brings back the starting row.
    for (t->First(); !t->Eof(); t->Next())
        if (t->FieldByName(c->FieldName).AsString().startsWith(*texto, Qt::CaseInsensitive)) return;
    if (marca) t->GotoBookmark(marca);
}

// ---- pickers and list buttons

void TfmProdutosRelatorios64::btPesqProdutoClick()
{
    QString codigo, descricao;
    double custo = 0, venda = 0, icms = 0, ipi = 0, desconto = 0;
    if (!SelecionaProduto(codigo, descricao, custo, venda, icms, ipi, desconto, false)) return;
    // The choice goes to the end of the range, and to the start only if that is empty. Picking 10
    // and then 20 gives the range 10 to 20, while a single pick gives 10 to 10.
    ui_->edCodProdutoAte->SetText(codigo);
    if (ui_->edCodProdutoDe->text().trimmed().isEmpty()) ui_->edCodProdutoDe->SetText(codigo);
}

void TfmProdutosRelatorios64::btPesqClienteClick()
{
    QString codigo;
    // The label decides which search window opens. The supplier search gets a flag that is on
    // unless the company parameter is "N".
    if (ui_->laCodClienteDe->text() == kClienteDe) {
        QString nome, tipo;
        if (!SelecionaCliente(nome, codigo, tipo, false)) return;
    } else {
        QString tipo;
        if (!SelecionaFornecedor(codigo, tipo, dmGlobal->ParamEmpresa("UGRECUPERAPESQ") != "N")) return;
    }
    ui_->edCodClienteAte->SetText(codigo);
    if (ui_->edCodClienteDe->text().trimmed().isEmpty()) ui_->edCodClienteDe->SetText(codigo);
}

void TfmProdutosRelatorios64::btPesqGrupoClick()
{
    QString codigo, descricao, r3;
    const TTipoPesquisa tipo = dmGlobal->ParamEmpresa("PRCADASTRO") == "B" ? tpGrupoApenas : tpGrupo;
    if (!SelecionaPesquisaGeral(tipo, codigo, descricao, r3, "CODIGO", "DESCRICAO")) return;
    // Both ends are overwritten, so picking again replaces the group instead of widening the range
    // as the product picker does.
    ui_->edGrupoIni->SetText(codigo);
    ui_->edGrupoFin->SetText(codigo);
}

namespace {
// One search serves suppliers, sellers and buyers. It returns false when nothing was chosen, and
// the callers then leave their edits unchanged.
bool Parceiro(QString& codigo)
{
    QString tipo;
    return SelecionaFornecedor(codigo, tipo, dmGlobal->ParamEmpresa("UGRECUPERAPESQ") != "N");
}
} // namespace

void TfmProdutosRelatorios64::btPesqFornClick()
{
    QString codigo;
    if (!Parceiro(codigo)) return;
    ui_->edFornIni->SetText(codigo);
    ui_->edFornFin->SetText(codigo);
}

void TfmProdutosRelatorios64::btPesqVendClick()
{
    QString codigo;
    if (!Parceiro(codigo)) return;
    // With the end edit shown the seller is a range and both ends get the code. With it hidden the
    // edit is a list: picking 12 and then 15 gives '12','15', quotes included.
    if (!ui_->edVenFim->isHidden()) {
        ui_->edVenIni->SetText(codigo);
        ui_->edVenFim->SetText(codigo);
        return;
    }
    QString lista = ui_->edVenIni->text();
    if (!lista.trimmed().isEmpty()) lista += ",";
    ui_->edVenIni->SetText(lista + "'" + codigo + "'");
}

void TfmProdutosRelatorios64::BtPesqCompradorClick()
{
    QString codigo;
    if (!Parceiro(codigo)) return;
    // This filter works with the buyer's name, not the code, so the chosen code is translated
    // before it is stored.
    ui_->EdComprador->SetText(dmGlobal->CarregaDado("FNOME", "AUGC0501", " where FCOD = " + StrToSQL(codigo)));
}

void TfmProdutosRelatorios64::BtPesqColecaoClick()
{
    QString codigo, r2, r3;
    if (SelecionaPesquisaGeral(tpColecao, codigo, r2, r3, "codigo", "descricao")) ui_->EdColecao->SetText(codigo);
}

void TfmProdutosRelatorios64::bbPesqCidadeClick()
{
    QString nome, estado, codigo;
    // The results arrive in the order of the requested fields, so the city code is in the third
    // variable and the first two are not used.
    if (!SelecionaPesquisaGeral(tpCidade, nome, estado, codigo, "NOME", "ESTADO", "CODIGO")) return;
    ui_->edCidadeIni->SetText(codigo);
    ui_->edCidadeFin->SetText(codigo);
}

void TfmProdutosRelatorios64::bbPesqRamoClick()
{
    QString codigo, r2, r3;
    if (!SelecionaPesquisaGeral(tpRamo, codigo, r2, r3, "COD_RAMO")) return;
    ui_->edRamoIni->SetText(codigo);
    ui_->edRamoFin->SetText(codigo);
}

void TfmProdutosRelatorios64::sbPesqGrupoEconomicoClick()
{
    QString codigo, r2, r3;
    if (!SelecionaPesquisaGeral(tpGrupoEconomico, codigo, r2, r3, "CLLCCODIGO", {}, {}, {})) return;
    ui_->edGrupoEconomicoFin->SetText(codigo);
    if (ui_->edGrupoEconomicoIni->text().trimmed().isEmpty()) ui_->edGrupoEconomicoIni->SetText(codigo);
}

namespace {
// Appends the code in single quotes after ", " when the edit holds something.
void AcrescentaCodigo(ui::MaskEdit* e, const QString& codigo)
{
    QString t = e->text();
    if (!t.trimmed().isEmpty()) t += ", ";
    // Adding 5 to an edit that holds '1' gives '1', '5'; in an empty edit it gives '5' without a
    // comma.
    e->SetText(t + "'" + codigo + "'");
}
} // namespace

void TfmProdutosRelatorios64::btAddTipoOperacaoClick()
{
    const std::optional<QString> r =
        ui::interaction().PromptText("Entrada de Dados", "Informe o Tipo de Operação do(s) Documento(s).", {});
    // Cancelling and confirming an empty text both end in a silent abort, so no empty code enters
    // the list.
    if (!r || r->isEmpty()) throw db::EAbort();
    AcrescentaCodigo(ui_->edTipoOperacao, *r);
}

void TfmProdutosRelatorios64::btAddSerieClick()
{
    const std::optional<QString> r =
        ui::interaction().PromptText("Entrada de Dados", "Informe a Série do(s) Documento(s).", "01");
    AcrescentaCodigo(ui_->edSerie, r ? *r : QString("01"));
}

namespace {
// A text other than the first caption, even an unexpected one, changes to the first, so the label
// gets back to a known state after one click.
void Alterna(QLabel* l, const QString& a, const QString& b) { l->setText(l->text() == a ? b : a); }
} // namespace

void TfmProdutosRelatorios64::laCodClienteDeDblClick() { Alterna(ui_->laCodClienteDe, kClienteDe, kFornecedorDe); }
void TfmProdutosRelatorios64::lbGrupoDblClick() { Alterna(ui_->lbGrupo, "Grupo:", "Grupo Pai:"); }
void TfmProdutosRelatorios64::laSerieClick() { Alterna(ui_->laSerie, "Série:", "Exceto Série:"); }

void TfmProdutosRelatorios64::laVendedorClick()
{
    // True while the end edit is shown, so the click changes from range to list. The end edit is
    // then hidden and the first one widened from 49 to 129 to make room for the list. The typed
    // text is kept, and LeFiltros passes the mode on as vendedorAteVisivel.
    const bool lista = !ui_->edVenFim->isHidden();
    ui_->edVenFim->setHidden(lista);
    ui_->laVenFim->setHidden(lista);
    ui_->edVenIni->setFixedWidth(lista ? 129 : 49);
}

// ---- the chart (offered to the builders; no report draws one)

void TfmProdutosRelatorios64::AdicionarRegistroGrafico(int serie, const QString& descricao, bool vazio, bool editar,
                                                       double valor, const QDate& data)
{
    try {
        // With vazio the other arguments are ignored and the points are dropped. With editar the
        // values go into the current record, so the caller must already be on it; otherwise a
        // record is appended.
        if (vazio) {
            cdsGrafico.EmptyTable();
            return;
        }
        if (editar) cdsGrafico.Edit();
        else cdsGrafico.Append();
        cdsGrafico.FieldByName("SERIE").SetAsInteger(serie);
        cdsGrafico.FieldByName("DESCRICAO").SetAsString(descricao);
        cdsGrafico.FieldByName("DATA").SetAsDate(data);
        cdsGrafico.FieldByName("VALOR").SetAsFloat(Trunc2Casas(valor));
        cdsGrafico.Post();
    } catch (const db::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        MostraAviso("Falha ao adicionar registro no gráfico \r" + TratarExcecao(e), true);
    }
}

void TfmProdutosRelatorios64::MontarGraficorelatorio(const QString& titulo, bool mostrarValores)
{
    try {
        auto* grafico = new QChart();
        grafico->setTitle(titulo);
        ui_->dbchGrafico->setChart(grafico);
        // With no points the chart keeps just its title, and the chart tab is neither shown nor
        // brought forward.
        if (cdsGrafico.IsEmpty()) return;
        std::map<int, QLineSeries*> series;
        int seta = 5;
        for (cdsGrafico.First(); !cdsGrafico.Eof(); cdsGrafico.Next()) {
            const int n = cdsGrafico.FieldByName("SERIE").AsInteger();
            QLineSeries*& s = series[n];
            // A series is created at the first record that carries its number and takes its name
            // from that record, so later descriptions in the same series have no effect.
            if (!s) {
                s = new QLineSeries();
                s->setObjectName("Serie" + QString::number(n));
                s->setName(cdsGrafico.FieldByName("DESCRICAO").AsString());
                QPen caneta = s->pen();
                caneta.setStyle(Qt::DotLine);
                s->setPen(caneta);
                s->setPointLabelsVisible(mostrarValores);
                s->setPointLabelsFormat("@yPoint");
                // The new series is already in the map, so the size is 1 for the first, which gets
                // 5. Each further one adds 15 to the running value: 20, 35, 50.
                s->setProperty("comprimentoSeta", series.size() == 1 ? 5 : seta += 15);
                grafico->addSeries(s);
            }
            // The date axis measures in milliseconds since the epoch, so each date is taken at
            // midnight and converted to that scale.
            const QDateTime quando(cdsGrafico.FieldByName("DATA").AsDate(), QTime(0, 0));
            s->append(double(quando.toMSecsSinceEpoch()), cdsGrafico.FieldByName("VALOR").AsFloat());
        }
        auto* eixoX = new QDateTimeAxis();
        eixoX->setFormat("dd/MM/yyyy");
        auto* eixoY = new QValueAxis();
        // The axes join the chart before the series are attached to them, as Qt requires both to
        // belong to the same chart.
        grafico->addAxis(eixoX, Qt::AlignBottom);
        grafico->addAxis(eixoY, Qt::AlignLeft);
        for (auto& [n, s] : series) {
            s->attachAxis(eixoX);
            s->attachAxis(eixoY);
        }
        ui_->pcRelatorio->setTabVisible(ui_->pcRelatorio->indexOf(ui_->tsGrafico), true);
        ui_->pcRelatorio->setCurrentWidget(ui_->tsGrafico);
    } catch (const db::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        MostraAviso("Falha ao montar o gráfico\r" + TratarExcecao(e), true);
    }
}

// ---- unit routines

QString VirgPonto(const QString& numero)
{
    // Turns a number written with a decimal comma into one with a decimal point. "1.234,56" first
    // becomes "1,234.56" and then, without commas, "1234.56". The input must really use the
    // decimal comma: "1234.56" would come out as "123456".
    if (numero.isEmpty()) return numero;
    QString r;
    for (const QChar c : numero) r += c == '.' ? QChar(',') : c == ',' ? QChar('.') : c;
    return r.remove(',');
}

void AbortarProcedimento()
{
    // Meant to be called from inside a long loop: it does nothing until Escape has raised the
    // window's flag. The splash is closed before the notice appears, and the flag stays raised
    // until another key or a new search clears it.
    if (!fmProdutosRelatorios64 || !fmProdutosRelatorios64->bAbortar) return;
    FecharSplashStatus();
    MostraAviso("Aviso: procedimento abortado pelo Usuário!", true);
}

namespace {
// Runs while the program loads, for the sake of its two registrations; the constant merely gives
// them a place to run. The window pointer is still null then.
const bool registradaProdutos = [] {
    RegistrarJanelaModulo("TfmProdutosRelatorios64", fmProdutosRelatorios64);
    RegistrarJanelaTeste("TfmProdutosRelatorios64", fmProdutosRelatorios64);
    return true;
}();
} // namespace
