#pragma once
// The rules of the product report centre that do not need its window: the filter state of one search, the
// result tables, the ABC classification, the filter set of the curves, the class total rows and the item and
// fiscal-classification curves. The window fills the filter state from its controls at each search.
#include <QDate>
#include <QString>
#include <functional>
#include <vector>

namespace db { class DataSet; class MemTable; class Query; }

// Every control of the centre a loader reads, as it stood when "Pesquisar" was pressed.
struct TFiltrosProdutoRelatorio {
    QString relatorio;
    QDate dataDe, dataAte;
    QString produtoDe, produtoAte, clienteDe, clienteAte, tiposOperacao, series, filial;
    QString cidadeIni, cidadeFin, ramoIni, ramoFin, estado, grupoEconomicoIni, grupoEconomicoFin;
    QString rotuloCliente = "Código Cliente de:";
    QString rotuloSerie = "Série:";
    QString rotuloGrupo = "Grupo:";
    QString grupoDe, grupoAte, fornecedorDe, fornecedorAte, vendedorDe, vendedorAte;
    bool vendedorAteVisivel = true;   // false: the seller edit holds a list of quoted codes
    QString comprador, colecao, localEstoque, origem, ordenacao;
    QString tipoPessoa = "Ambos";
    bool ocultaColecaoFechada = false, mostrarCancelados = false, movAtivos = false, movComEstoque = false;
    std::vector<bool> opcoes;         // the option list's ticks, by index
    bool Opcao(int indice) const { return indice >= 0 && indice < int(opcoes.size()) && opcoes[indice]; }
};

// The centre's result tables and its work query; a loader fills the ones its report uses.
struct TResultadosProdutoRelatorio {
    db::MemTable* jvmdHorizontal = nullptr;
    db::MemTable* jvmdVertical = nullptr;
    db::MemTable* jvmdFiltros = nullptr;
    db::MemTable* mtCurvaAbcGrpEco = nullptr;
    db::MemTable* JvMdFatDiarioComContasReceb = nullptr;
    db::MemTable* JvMdFatDiarioComContasRecebTela = nullptr;
    db::MemTable* cdsGrafico = nullptr;
    db::Query* quExec = nullptr;
};

// The row count of the last loader query (the progress maximum of the builders).
extern int iContSplashForm;

// ---- ABC classification

using ArredondaCurva = double (*)(double);

struct ClassesCurva {
    double limiteA = 0, limiteB = 0, limiteC = 0;
    double somaA = 0, somaB = 0, somaC = 0;
};

// Classes one row after another: LA, LB and LC are 80, 15 and 5 % of the total; a row joins the first class
// whose sum before it, plus its share of the total, is within its limit, or keeps the previous class (adding to
// no sum) when none is.
class ClassificacaoCurva {
public:
    ClassificacaoCurva(double totalGeral, ArredondaCurva arredonda);
    QString Classifica(double valor);   // "A", "B", "C", or the previous class
    const ClassesCurva& Classes() const { return c_; }
    double Total() const { return total_; }

private:
    double total_;
    ArredondaCurva r_;
    ClassesCurva c_;
    QString anterior_;
};

// A grand total not above 0 once cut to the cent counts as 1.
double TotalGeralCurva(double total);

// ---- filters

// The conditions of the curves' filter set, each appended when its input is not blank.
enum FiltroCurva : unsigned {
    fcPeriodo = 1u << 0,
    fcProduto = 1u << 1,
    fcFilial = 1u << 2,
    fcEstado = 1u << 3,
    fcLocalEstoque = 1u << 4,
    fcTiposOperacao = 1u << 5,
    fcSeries = 1u << 6,
    fcCliente = 1u << 7,
    fcFornecedor = 1u << 8,
    fcOrigem = 1u << 9,
    fcRamo = 1u << 10,
    fcGrupo = 1u << 11,
    fcVendedor = 1u << 12,
    fcComprador = 1u << 13,
    fcColecao = 1u << 14,
    fcColecaoFechada = 1u << 15,
    fcGrupoEconomico = 1u << 16,
    fcCancelados = 1u << 17,
    fcTipoPessoa = 1u << 18,
    fcTodos = (1u << 19) - 1,
};

// The conditions chosen, in the order of the filter set; `colunaEstado` is the partner's state column.
// A typed list (operation kinds, series, sellers) is split on commas and each code written as a literal; an
// economic-group bound that is not a whole number stops the search with a message.
QString FiltrosCurvaSQL(const TFiltrosProdutoRelatorio& f, unsigned conjunto, const QString& colunaEstado = "cl.estado");

// ---- rows

// Appends a "TOTAL" row when the class is not blank, then writes the 29 totals ("###,###,##0.00") into
// columns 1 to 29 of the table's current row.
void TotalizarCurvaJV(db::MemTable& tabela, const QString& classe, const std::vector<double>& totais, bool naoUsado = false);

// ---- "Curva ABC > Por Item" and "Curva ABC > Por Classificação Fiscal"

// The two statements of a search (grand total and detail), as the loader runs them.
struct InstrucoesCurvaItem {
    QString total, detalhe;
};
InstrucoesCurvaItem InstrucoesCurvaABCPorItem(const TFiltrosProdutoRelatorio& f);

void CarregaDadosCurvaABCPorItem(const TFiltrosProdutoRelatorio& f, TResultadosProdutoRelatorio& r);
void MontarRelatorioCurvaABCPorItem(const TFiltrosProdutoRelatorio& f, db::DataSet& consulta, double totalGeral,
                                    db::MemTable& destino);

// ---- dispatch

using CarregadorProdutoRelatorio = std::function<void(const TFiltrosProdutoRelatorio&, TResultadosProdutoRelatorio&)>;
// The loader of a report name: its routine's name, and the routine (empty while it is not in the module).
struct DespachoProdutoRelatorio {
    QString carregador;
    CarregadorProdutoRelatorio rotina;
};
const DespachoProdutoRelatorio* DespachoDoRelatorio(const QString& relatorio);
// Fills a loader's row of the dispatch (the reports whose routines land later register them here).
void RegistrarCarregadorProdutoRelatorio(const QString& carregador, CarregadorProdutoRelatorio rotina);
