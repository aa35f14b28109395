#pragma once
// The finance routines that stock and document rules call. The finance subsystem fills these members when it
// lands; until then each wrapper traces the call and answers the neutral result (no cash movement, no entry).
#include <QDate>
#include <QString>
#include <QVariantMap>
#include <functional>
#include <QStringLiteral>

namespace db { class DataSet; }

// One cash movement as the automatic posting of a document gives it.
struct LancamentoCaixa {
    QString contaPartida;      // the partner's account
    QString conta;             // the operation's cash account (XCCODIGO)
    QString filial, documento, historico;
    QDate dataMovimento;
    double valorEntrada = 0, valorSaida = 0;
    QString cliente;
    QDate dataLancamento;
    QString conciliado = QStringLiteral("N");
};

// One accounting entry (ACBM19LC) of an item.
struct LancamentoContabil {
    QString conta;             // PCCODIGO
    QString empresa;           // PACODIGO, the processing company
    double valorDebito = 0, valorCredito = 0;
    QString tipo;              // LCTIPO "C" or "P"
    QString movimentoTipo = QStringLiteral("PR");
    QString documento, historico;
    QDate data;
};

struct TServicosFinanceiro {
    // the movement's id; 0 when none was made
    std::function<int(const LancamentoCaixa&)> InseriCXLancamentoCompleto;
    // the entry's LCSEQUENCIA; 0 when none was made (debit and credit both empty)
    std::function<int(const LancamentoContabil&)> InserirCtbLancamento;
    // ---- the document header's payables and receivables (empty until the finance subsystem lands)
    // The document's payable instalments into quPagar (partner, document number, condition, series).
    std::function<void(const QString& sFornecedor, const QString& sDocumento, const QString& sCondicao,
                       const QString& sSerie)> CarregaParcelasPagar;
    // The payables of the current entry document, from its payment terms.
    std::function<void()> GerarEntradaCPagar;
    // The value of the items whose operations are returns (CPOPCAO "D").
    std::function<double()> CPVerificarValorOperacaoPorItem;
    // The returned value booked on the receivables of the returned exit document; answers what no title absorbed.
    std::function<double(const QString& sDocumento, const QString& sSerie, const QString& sFilial, double rValor,
                       const QString& sObservacao)> DevolucaoNotaFiscalContasReceber;
    // The receivables of an exit document removed before it is cancelled.
    std::function<void(const QString& sDocumento, const QString& sSerie, const QString& sCliente,
                       const QString& sOperacao, const QString& sFilial, double rTotal)> DeletaContasReceberSaida;
    // The payable forecast of a purchase order reconciled with what its entry documents received.
    std::function<void(int iOrdem, const QString& sFornecedor, QString& sMensagem)> VerificaPrevisaoPagarOC;
    // One receivable instalment (document, customer, sequence, branch, situation, kind, series, value, issue
    // and due dates, remark); further columns by name in `outras` (CRVENCIMENTOORIGINAL, DATA10, CRORIGEM,
    // CRDOCUMENTOORIGINAL, OBS10). True when the row was written.
    std::function<bool(const QString& sDocumento, const QString& sCliente, int iSequencia, const QString& sFilial,
                       const QString& sSituacao, const QString& sTipo, const QString& sSerie, double rValor,
                       const QDate& dEmissao, const QDate& dVencimento, const QString& sObservacao,
                       const QVariantMap& outras)>
        InseriParcelaReceber;
    // ---- the finance part's datasets the document rules read (DataSetAcima): the payables (quPagar, ACPC6001),
    // the receivables (quReceber, ACRC5001) and the card brands (quBandeira, ACRC50BA)
    std::function<db::DataSet&()> ContasPagar, ContasReceber, Bandeiras;
    // Every member by name: the start-up check walks them.
    template <class V> void ParaCadaMembro(V&& v)
    {
        v("InseriCXLancamentoCompleto", InseriCXLancamentoCompleto);
        v("InserirCtbLancamento", InserirCtbLancamento);
        v("CarregaParcelasPagar", CarregaParcelasPagar);
        v("GerarEntradaCPagar", GerarEntradaCPagar);
        v("CPVerificarValorOperacaoPorItem", CPVerificarValorOperacaoPorItem);
        v("DevolucaoNotaFiscalContasReceber", DevolucaoNotaFiscalContasReceber);
        v("DeletaContasReceberSaida", DeletaContasReceberSaida);
        v("VerificaPrevisaoPagarOC", VerificaPrevisaoPagarOC);
        v("InseriParcelaReceber", InseriParcelaReceber);
        v("ContasPagar", ContasPagar);
        v("ContasReceber", ContasReceber);
        v("Bandeiras", Bandeiras);
    }
};
TServicosFinanceiro& ServicosFinanceiro();

int InseriCXLancamentoCompleto(const LancamentoCaixa& l);
int InserirCtbLancamento(const LancamentoContabil& l);
