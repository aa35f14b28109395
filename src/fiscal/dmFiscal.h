#pragma once
// The fiscal part of the data module: the tax sequence of an item (rates, IPI, ICMS with substitution, FCP,
// DIFAL and sharing, the other taxes, ISSQN), the two order runs, the document-level taxes and the guideline
// and sharing lookups. Each routine reads its settings and leaves the arithmetic to fiscal/uImpostos.h; the
// callers store what they are given back. Reached through dmFiscal().
#include "core/uDataMod.h"
#include "fiscal/uImpostos.h"
#include "platform/db/db.h"
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>
#include <functional>
#include <map>
#include <memory>

class TdmFiscal : public TdmParte {
public:
    explicit TdmFiscal(TdmGlobal& dm);
    ~TdmFiscal() override;

    // ---- item rates
    impostos::SaidaPercentuais NFCarregaPercentualIPIeICMS(const impostos::EntradaPercentuais& e);
    impostos::SaidaPercentuais NFCarregaPercentualIPIeICMSEntrada(const impostos::EntradaPercentuais& e);
    impostos::SaidaISSQN NFCarregaPercentualISSQN(const impostos::EntradaISSQN& e);
    // ---- IPI: a failure is reported, shown ("Não foi possível carregar Base IPI. ") and the zeros returned
    impostos::SaidaIPI NFCarregaBaseValorIPI(const impostos::EntradaIPI& e);
    static double RetornaRateio(double rValorItem, double rValorRatear, double rValorTotal)
    {
        return impostos::RetornaRateio(rValorItem, rValorRatear, rValorTotal);
    }
    // ---- ICMS, ST, FCP, DIFAL and sharing (raises on a destination rate of 100 %)
    impostos::SaidaICMS NFCarregaBaseValorICMS(const impostos::EntradaICMS& e);
    // Moves the item's substitution to the FE columns of "quMovItem" or "quVendaItem" (others are left alone);
    // true for OFICMSSUBSTFE "S" or "F".
    bool NFVerificaSubstituicaoFE(const QString& sCodOpDoc, const QString& sCodOpIt, db::DataSet* item,
                                  double rValorSubst, double& rValorSubstFE);
    // OFICMSZERO "T": the running base and total and the header's ICMS totals ("quMov", "quCompra", "quVenda") 0.
    void NFOperacaoPrincipal(const QString& sOperacao, double& rBaseICMS, double& rTotalICMS, db::DataSet* cabecalho);
    // ---- PIS, COFINS, CSLL, IRRF, INSS, FUNRURAL
    impostos::SaidaOutros NFCarregaOutrosImpostosItem(const impostos::EntradaOutros& e);
    impostos::SaidaPercentuaisOutros NFRetornaOutrosImpostosItemPercentual(const QString& sCodigoProduto,
                                                                           const QString& sCodOpIt,
                                                                           const QString& sOrigem);

    // ---- the order runs on the current item (the caller posts); a failure stops the caller's post
    void PVItemCalculaImpostoCorrente(db::DataSet& quVenda, db::DataSet& quVendaItem);
    void OCItemCalculaImpostoCorrente(db::DataSet& quCompra, db::DataSet& quCompraItem);

    // ---- document-level taxes
    void VerificaBCIeICMSPelaOperacao(const QString& sAssumeICMS, const QString& sSomarIPI, double& rValorICMS,
                                      double& rBaseICMS, double rICMSOperacao, double rPercCalc,
                                      double rTotalDocumento, double rValorIPI, double rValorServico,
                                      double rValorImune, double rValorOutros, double rValorFrete,
                                      const QString& sOperacao);
    // v holds the var money arguments in and out and the money inputs.
    void CalculoImpostoPelaOperacao(const QString& sFilial, const QString& sOperacao, const QString& sDocumento,
                                    const QString& sSerie, const QString& sCliente, impostos::EntradaImpostoOperacao& v);
    // operacao: an open dataset on the AFVC0901 row.
    void CalculoImpostoPelaOperacaoContribuicao(db::DataSet& operacao, impostos::Contribuicoes& v,
                                                const impostos::BasesContribuicao& bases);

    // ---- guideline value and the sharing decision
    void RetornaPautaFiscal(const QString& sProduto, const QString& sUF, double& rValor, double& rPercentual);
    bool PartilharICMS(const QString& sCliente, const QString& sOperacao, const QString& sFilial,
                       bool bConsumidorFinal, QString& sUFDestino, QString& sUFOrigem, bool& bContribuinte);

    // Routines of the sales subsystem the sequence needs; its own versions replace these when it lands.
    std::function<bool(const QString& sOperacao)> TipoOperacaoEntrada;
    std::function<double(const QString& sCliente, const QString& sColuna, double rChave, int iSequencia,
                         const QString& sCondicao)>
        RetornaVendidoServicoClienteMes;

    // The first row of a statement with bound values, columns by upper-case name (empty when no row).
    QVariantMap Ler(const QString& sql, const QVariantList& valores = {});

private:
    TdmGlobal& dm_;
    std::map<QString, std::unique_ptr<db::Query>> consultas_;   // the statements Ler keeps prepared
    impostos::ConfigPercentuais LerPercentuais(const impostos::EntradaPercentuais& e);
    QVariantMap Operacao(const QString& sCodigo, const QString& sColunas);
    // a single-value lookup: its failure is reported and answers no row
    QVariantMap LerConsulta(const QString& rotina, const QString& sql, const QVariantList& valores = {});
};

// The fiscal part of dmGlobal (nullptr before the data module exists).
TdmFiscal* dmFiscal();
