#pragma once
// The acquisition-cost and sale-price calculation over the work rows of one user (ACEM14MC): filling the rows,
// the calculation itself, spreading a typed tax total, the saved simulations, the defaults row and the
// write-backs to the product register. The calculation windows hold the options and forward here, so other
// subsystems and tests price products with no window open.
#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>

namespace db { class DataSet; class Query; }

// What the user set in the window: the tabs "Custos de Compra", "Custos de Venda", "Simulação de ST" and
// "Seleção", and the keys of the last imported entry document.
struct OpcoesCalculoCusto {
    // ---- "Custos de Compra"
    double frete = 0, seguro = 0, outrasDespesas = 0;
    bool fretePercentual = false, seguroPercentual = false, despesasPercentual = false;   // the "%" boxes
    double margemGeral = 0, valorICMSSubstituicao = 0, desconto = 0;
    int arredondamento = 0;                     // 0 blank, 1 "1 Centavo" … 8 "100000 Reais"
    bool ignorarICMS = false, naoCreditarICMS = false, ignorarIPI = false, carregarPISCofinsEntrada = false;
    bool ignorarDespesaFreteSeguro = false, verificarDataDocumento = false, ratearST = true;
    bool atualizarICMS = false, creditoPISFrete = false, creditoPISIPI = false, ignorarICMSST = false;
    bool carregarOperacaoEntrada = false, somarFreteST = false, ignorarIPIRateio = false, simularST = false;
    bool carregarDadosUltimaNF = false, calcularIPIOperacao = false, somarIPISTFrete = false;
    bool sempreSTnoCMV = false, baseICMSComoCMV = false, naoCreditarPISCofins = false;
    // ---- "Custos de Venda"
    double vendaFrete = 0, vendaICMS = 0, vendaComissao = 0, vendaInadimplencia = 0, vendaOutros = 0;
    double vendaRisco = 0, vendaDespesa = 0;
    bool fixarValorVenda = false, fixarCMV = false, impostosClassificacao = false, utilizarIPICompra = false;
    bool avaliacaoValorVenda = false, consumoBaseICMSIPI = false, margemLucroEfetiva = false;
    bool utilizarCustoFace = false, atualizaPrecoFaixa = false, considerarCMVAnterior = false;
    bool calcularOutrosIndividualmente = false, carregarAcrescimoFaixa = false;
    // ---- "Simulação de ST"
    double icmsSobreFrete = 0, baseSubstituicao = 0, icmsSubstituicao = 0;
    // ---- "Seleção"
    bool carregarUltimaSimulacao = false;
    QDate custoDe, custoAte, vendaDe, vendaAte;
    // ---- the last imported entry document
    QString documento, serie, fornecedor, operacao, filial;
};

// The seven default percentages of the "DEFAULT" row.
struct ImpostosPadraoCalculo {
    double cofins = 0, csll = 0, ir = 0, is = 0, outros = 0, pis = 0, credPis = 0;
};

// The totals of a calculation ("Totalizador").
struct TotaisCalculoCusto {
    double icmsEntrada = 0, icmsSaida = 0, ipi = 0, lucroLiquido = 0, valorTotal = 0;
    double outros = 0, pis = 0, cofins = 0, csll = 0, ir = 0, impostoSimples = 0;
    double pontoEquilibrio = 0, lucratividade = 0;    // profitability on the break-even total
};

// One calculation session: its options, the unit state and the defaults. The window owns one.
class TCalculoCusto {
public:
    OpcoesCalculoCusto op;
    bool bNotaEntrada = false;          // the rows carry line totals (last entry document's values)
    bool bCustoRecuperado = false;      // the latest insertion restored a saved simulation
    bool bPreencheCodigoDigitado = true;   // typed codes fill the row; off after a restore-enabled insertion
    ImpostosPadraoCalculo padrao;
    // Each statement of the step table as the calculation runs it, with its values (benchmarks replay them).
    std::function<void(const QString& sql, const QVariantMap& valores)> AoExecutarPasso;

    QString Usuario() const;            // the logged-in user, upper case
    bool ModoTotalLinha() const { return bNotaEntrada || bCustoRecuperado; }

    // ---- the work rows
    static void AtualizaEstrutura();    // adds what an older database lacks; never drops
    void LimparTabelaPesquisa();
    // The window's query on the user's rows, with the two date ranges (blank bounds left out).
    void AbreTabelaPesquisa(db::Query& quPesqCalc);
    static int SequenciaProdutoTabelaTempoaria();
    void InserirProdutoTabelaTemporariaCalculoCustos(
        const QString& produto, const QString& usuario, int sequencia, double quantidade, double valorUnitario,
        double descontoPer, double ipiPer, double icmsCompraPer, double icmsVendaPer, double margemPer,
        double baseICMSCompraPer, double percentualIgnorado, const QString& documento, const QString& fornecedor,
        const QString& operacao, const QString& serie, const QString& filial, int sequenciaItem,
        double valorVenda, double pontoEquilibrio, double cmv, double outrosPer, double creditoPisPer,
        double valorST, double valorMoeda, const QString& local, double despesaUnitaria,
        const QString& operacaoSituacao, double impostoImportacao, bool recuperar);
    bool RecuperaUltimaSimulacao(const QString& produto);
    // Loads the defaults (true) or saves the window's values into the "DEFAULT" row (false).
    void CarregaPadrao();
    void GravarPadrao(const ImpostosPadraoCalculo& linha);

    // ---- the calculation
    bool CalcularProdutoTabelaTempoaria(TotaisCalculoCusto& totais);
    void RateioValorImpostos(const QString& coluna, double total);

    // ---- simulations
    void SalvarCalculo(db::DataSet& ds);

    // ---- write-backs
    void SalvarNovoPrecoVenda(db::DataSet& ds, bool venda, bool custo);
    int AtualizarCampoCadastro(const QString& colunaCalculo, const QString& colunaProduto, db::DataSet& ds);
    int AtualizarPrecoLocal(db::DataSet& ds);
    int AtualizarDadosImpostos(db::DataSet& ds);
    int AtualizarComissaoFaixa(db::DataSet& ds);
    // The imported document's items: the CMV as their average cost ("Preço Médio") or their CMV and break-even.
    void AtualizarDocumento(db::DataSet& ds, bool precoMedio);

    // Filling: every product of the register under an optional condition with its values bound in order; a
    // condition the user typed (livre) is read on a read-only transaction.
    int IncluirTodos(const QString& condicao, const QVariantList& valores = {}, bool livre = false);
    void InsereProdutoCadastro(db::DataSet& produto);   // one ACEC1101 row as "Todos" inserts it
    void InsereProdutoPesquisa(const QString& produto);  // one product confirmed in the product search
};

// The session of the open calculation window, for the product search's kind "CALCULOAQUISICAO"; null when
// no window is open.
extern TCalculoCusto* CalculoCustoAberto;
