#pragma once
// The costing and pricing part of the data module: the average cost of an entry with its change log, the price
// update after an entry document (the simple modes, the average-cost and currency loops, the acquisition cost and
// markup), the month's average price, the profit checks, the cost history rows (quProdPrecoMedio) and the group
// formulas. Reached through dmCustos(); every statement runs on dmGlobal's Database1 and IBTransaction1.
#include "core/uDataMod.h"
#include "platform/db/db.h"
#include <QColor>
#include <QDate>
#include <QString>
#include <QTime>
#include <QVariantMap>
#include <array>

class TdmCustos : public TdmParte {
public:
    explicit TdmCustos(TdmGlobal& dm);
    ~TdmCustos() override;
    void DataModuleCreate(TdmGlobal& dm) override;

    // ---- average cost
    // The new average unit cost of the product for one entry; the first mode whose flag is set wins (PEPS,
    // general average, considered cost, else the stock value). Writes the change log (ACEC11LOG) when the
    // cost changed.
    double RetornaCustoMedioProduto(const QString& sProduto, const QDate& dDataDocumento, double rQuantidadeComprada,
                                    double rValorComprado, bool bEstoqueSemEntrada, bool bMediaGeral,
                                    const QString& sLocal, bool bPEPS, double rValorAdicional, bool bCustoConsiderado,
                                    double rValorCustoConsiderado, const QTime& tHoraMovimento,
                                    const QString& sFilial);
    // The considered unit cost of one entry item (procedure SPCUSTOMEDIO); 0 after a reported failure.
    double RetornaCustoMedioItemSP(const QString& sDocumento, const QString& sSerie, const QString& sCliente,
                                   const QString& sOperacao, const QString& sFilial, int iSequencia);
    // The sum of the fixed-cost percentages (ACEM14MC rows "MARKUP").
    double RetornaCustoFixoMarkup();
    // The decimals a cost is rounded to: 4 for customer 33, else 2.
    int CasasCusto() const;
    double ArredondaCusto(double valor) const;

    // ---- price update after an entry document
    void AtualizaPrecoProdutos(const QString& sDocumento, const QString& sCliente, const QString& sSerie,
                               const QString& sOperacao, const QString& sFilial, bool bSubstituicao,
                               db::DataSet& quItens);
    // sCondicao selects the document's items (alias MOV) through the parameters whose values are given.
    void AtualizaPrecoProdutosLaco(const QString& sCondicao, const QVariantMap& valores, bool bCusto,
                                   bool bCustoDesconto, bool bVenda);
    // After a count item (series "AC"): choice "M", "U", "V", "C" or "A".
    void AtualizaPrecoProdutoIndividual(const QString& sEscolha, const QString& sProduto, double rCusto,
                                        double rVenda, double rCMV, const QDate& dDataVenda);
    // Local price = foreign price x quote of the rate date, row by row, after the four-button question.
    void AtualizaPrecoMoedaLaco(db::DataSet& ds, const QString& sCampoMoeda, const QString& sCampoValorMoeda,
                                const QString& sCampoValor, const QString& sCampoCotacao,
                                const QString& sCampoDataCotacao);

    // ---- month average, profit and margins
    double PrecoMedioNoPeriodo(const QString& sProduto, const QDate& dData, const QString& sTipo, double rNaoUsado,
                               bool bIPI, bool bConsignacao, const QString& sICMS, const QString& sPrimeiroCusto,
                               const QString& sFilial, bool bFiltraFilial, bool bCalcPrecoMedioNF,
                               double rEstoqueAtual, const QString& sPisCofins, const QString& sFrete,
                               const QString& sSubstituicao, const QString& sLocal);
    // True when the profit of the price over the product's cost is below the margin.
    bool VerificaLucroAplicado(const QString& sProduto, double rPreco, double rMargem);
    QColor RetornaCorLucro(double rMargem);
    // The colour of a stored COR text ("clRed", "$00BBGGRR", a decimal number); invalid when unreadable.
    static QColor CorDoTexto(const QString& texto);
    // The mean MARGEM_LUCRO of the sales-order item dataset.
    double RetornaTotalLucro();

    // ---- cost history rows (ACEC11BL), opened for a product, date, branch and location
    db::Query quProdPrecoMedio;
    db::UpdateSQL usProdPrecoMedio;
    void CarregaProdPrecoMedio(const QString& sProduto, const QDate& dData, const QString& sFilial,
                               const QString& sLocal);

    // ---- group formulas
    // price (else quantity), breakage, total price, printed quantity, length, width, printed total, average
    // quantity, printed value
    using FlagsFormula = std::array<bool, 9>;
    double RetornaPrecoQuantidadeCalculadoGrupo(
        const QString& sProduto, const QString& sGrupo, const QString& sPedido, double rTotal, double rDesconto,
        double rQuantidade, double rQuantidadeImpressa, double rValor, double rValorImpresso, double rValorManual,
        double rQuantidadeMedia, double rQuebra, int iSequencia, const QString& sOpcaoManual,
        const FlagsFormula& flags, double rLargura, double rComprimento, int iOrdemProducao, const QString& sTipo);
    double RetornaPrecoQuantidadeCalculadoGrupoPedido(
        const QString& sProduto, const QString& sGrupo, const QString& sPedido, double rTotal, double rDesconto,
        double rQuantidade, double rQuantidadeImpressa, double rValor, double rValorImpresso, double rValorManual,
        double rQuantidadeMedia, double rQuebra, int iSequencia, const QString& sOpcaoManual,
        const FlagsFormula& flags, double rLargura, double rComprimento);
    double RetornaPrecoQuantidadeCalculadoGrupoProducao(
        const QString& sProduto, const QString& sGrupo, const QString& sPedido, double rTotal, double rDesconto,
        double rQuantidade, double rQuantidadeImpressa, double rValor, double rValorImpresso, double rValorManual,
        double rQuantidadeMedia, double rQuebra, int iSequencia, const QString& sOpcaoManual,
        const FlagsFormula& flags, double rLargura, double rComprimento, int iOrdemProducao);
    // True when the text holds only numbers, decimal points, + - * /, parentheses and blanks.
    static bool FormulaSomenteAritmetica(const QString& texto);

private:
    friend struct RegrasCustos;
    TdmGlobal& dm_;
    QString chaveExcluida_;   // code + "/" + date of the history row being deleted
    // the loops of the dispatcher
    void LacoCustoMoeda(db::DataSet& itens, db::DataSet& mov);
    void LacoCustoMedio(db::DataSet& itens, db::DataSet& mov, const QString& sICE, const QDate& dData);
    QString sICEAtual_;       // the option of the update that runs
    void LacoCustoAquisicao(db::DataSet& itens, db::DataSet& mov, const QString& sICE);
    void GravaLogCustoMedio(const QString& sProduto, const QString& sLocal, double rResultado);
    double CustoAnteriorEntrada(const QString& sProduto, const QString& sLocal);
    void LigaProdPrecoMedio();
};

// Unit routines of the average cost.
// The last and previous average and considered costs of the product before the moment (history entries).
void RetornaUltimos2CustosMedioProduto(const QString& sProduto, const QString& sFilial, const QString& sLocal,
                                       const QDate& dData, const QTime& tHora, double& rUltimo, double& rPenultimo,
                                       double& rUltimoConsiderado, double& rPenultimoConsiderado);
// The last average cost known in the month of the date (entries, then counts, then the months before).
double RetornaUltimoCustoMedioPeriodo(const QString& sProduto, const QString& sFilial, bool bFiltraFilial,
                                      const QDate& dData, const QString& sLocal);

// The part of the running data module (nullptr before it exists).
TdmCustos* dmCustos();
