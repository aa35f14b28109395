#pragma once
// The fiscal part of the data module: the tax sequence of an item (rates, IPI, ICMS with substitution, FCP,
// DIFAL and sharing, the other taxes, ISSQN), the two order runs, the document-level taxes and the guideline
// and sharing lookups. Each routine reads its settings and leaves the arithmetic to fiscal/uImpostos.h; the
// callers store what they are given back. Reached through dmFiscal().
#include "core/uDataMod.h"
#include "fiscal/uDocumentos.h"
#include "fiscal/uImpostos.h"
#include "platform/db/db.h"
#include <QSet>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>
#include <functional>
#include <map>
#include <memory>
#include <QDate>
#include <QTime>
#include <QDateTime>

class TdmFiscal : public TdmParte {
public:
    explicit TdmFiscal(TdmGlobal& dm);
    ~TdmFiscal() override;
    void DataModuleCreate(TdmGlobal& dm) override;

    // ---- the document records, on IBTransaction1
    db::Query quMov;            // ACEM1401 with the operation's and the customer's columns (read only)
    db::Query quMovItem;        // the document's ACEM14IT rows with product, brand and classification
    db::Query quOperacao;       // "select Ope.* from afvc0901 Ope"
    db::Query QuInsACEM1401;    // the header insert of InseriDocumentoAcem1401
    db::UpdateSQL usMov, usMovItem;
    bool bMovItemImpostoRatear = false;
    bool bMovItemColecaoAberta = false;
    bool bMovItemProdutoAlterado = false;

    // ---- loaders: a failure is reported and leaves the dataset closed
    void CarregarDocumento(const QString& sDocumento, const QString& sCliente, const QString& sSerie,
                           const QString& sOperacao, const QString& sFilial);
    // exit documents of any series but "AC"
    void CarregarDocumentoPeloNumero(const QString& sDocumento);
    // sCondicao is written by the calling code (" and ..."), never by a user; a blank document loads none.
    void CarregaDocumentoItem(const QString& sDocumento, const QString& sCliente, const QString& sSerie,
                              const QString& sOperacao, const QString& sFilial, bool bSemColecaoFechada,
                              const QString& sCondicao = {});

    // ---- numbering
    // The next number of the series and branch (six digits) into sNumero; sNumeroOrigem takes the coupon number
    // when it is blank and the coupon applies. Without bConsumir the preset ULT_NF is neither used nor cleared.
    void RetornaProximoDocumentoAcem1401(QString& sNumero, QString& sNumeroOrigem, const QString& sSerie,
                                         const QString& sFilial, const QString& sOperacao, const QString& sCliente,
                                         const QString& sCupom, bool bConsumir);
    // The print number of an invoice (series "01" or NFSERIE, NFDADOSRODAPE "S"); cancelling aborts silently.
    void NFSalvarNumeroImpressao(const QString& sDocumento, const QString& sFilial, const QString& sSerie,
                                 const QString& sOperacao, const QString& sCliente, bool bPerguntar);

    // ---- creation; failures are reported and shown, never raised (but for a missing number)
    // The number the header was stored with, "" when it was not.
    QString InseriDocumentoAcem1401(const DocumentoNovo& d);
    // True when the row was stored.
    bool InseriItemAcem14it(const ItemDocumentoNovo& i);

    // ---- stock position (recomputed, or kept by triggers under PRSALVARPOSICAO "S")
    void SomaEstoque(const QString& sCodigo, double rQuantidade);
    void SubtraiEstoque(const QString& sCodigo, double rQuantidade);
    // The position; written to ACEC1101.ESTOQUE in the recomputing mode. "COL" + code: the collection's.
    double PosicaoEstoque(const QString& sCodigo);
    double PosicaoColecao(const QString& sCodigo);
    double QuantidadeLocalProduto(const QString& sLocal, const QString& sProduto, double& rSaldo, double& rEntrada,
                                  double& rSaida);
    // sLocais: quoted codes separated by commas
    double QuantidadeLocalProdutoMultiplos(const QString& sLocais, const QString& sProduto);
    double QuantidadeLocalProdutoFilial(const QString& sFilial, const QString& sProduto);
    double QuantidadeLocal(const QString& sProduto, const QString& sLocal);

    // ---- stored documents
    // Before a partner's delete ("C" customer, "F" supplier): its documents kept, deleted (their products'
    // positions recomputed on the caller's transaction) or the delete cancelled (silent abort).
    void VerificaExistenciaNotaFiscalFornecedorCliente(const QString& sTipo, const QString& sCodigo);
    // New number and series of a document and of every row that names it; refusals abort after their message.
    void AlteraNumeracaoNotaFiscal(const QString& sNovoNumero, const QString& sNumeroAntigo, const QString& sOperacao,
                                   const QString& sCliente, const QString& sNovaSerie, const QString& sSerieAntiga,
                                   const QString& sFilial);

    // ---- electronic documents: the package's answer ("B" refuses); the stand-in answers "" (go on)
    QString NFEExecutarProcedimento(const QString& sAcao, const QString& sSQL);
    QString NFSEExecutarProcedimento(const QString& sAcao, const QString& sSQL);
    QString NFCEExecutarProcedimento(const QString& sAcao, const QString& sSQL);
    bool NFCCancelaNota(const QString& sDocumento, const QString& sSerie, const QString& sCliente,
                        const QString& sOperacao, const QString& sFilial);

    // ---- past positions (hour QTime(0, 0) or invalid: the whole day)
    double PosicaoEstoquePassadoHora(const QString& sProduto, const QDate& dDataPassada, const QTime& tHora,
                                     bool bConsignacao, const QString& sFilial, bool bLocaisFilial,
                                     bool bDocumentosFilial, bool bSemEstoque, bool bIgnorarPosicaoPO,
                                     const QString& sLocal);
    double PosicaoEstoquePassado(const QString& sProduto, const QDate& dDataPassada, bool bConsignacao,
                                 const QString& sFilial, bool bLocaisFilial, bool bDocumentosFilial, bool bSemEstoque,
                                 const QString& sLocal);
    double PosicaoEstoquePassadoLocalSomatorioHora(const QString& sProduto, const QDate& dDataPassada,
                                                   const QTime& tHora, bool bConsignacao, const QString& sFilial,
                                                   bool bNaoUsado, bool bSemEstoque, bool bIncluirNegativo,
                                                   bool bIgnorarPosicaoPO);
    double PosicaoEstoquePassadoLocalSomatorio(const QString& sProduto, const QDate& dDataPassada, bool bConsignacao,
                                               const QString& sFilial, bool bNaoUsado, bool bSemEstoque,
                                               bool bIncluirNegativo, bool bIgnorarPosicaoPO);
    // Sent minus returned on consignment after the count; a failed count read aborts after its notice.
    double PosicaoEstoqueConsignada(const QString& sProduto, const QDate& dDataPassada, const QString& sFilial,
                                    bool bLocaisFilial, bool bDocumentosFilial, const QString& sLocal,
                                    double& rEnviado, double& rDevolvido);
    double QuantidadeLocalProdutoPassado(const QDateTime& dDataLimite, const QString& sLocal, const QString& sProduto,
                                         double& rSaldo, double& rEntrada, double& rSaida);

    // ---- consignment and the document's location
    double RetornaProdutoConsignacaoAcerto(const QString& sProduto, const QString& sDocumento);
    double RetornaProdutoConsignacaoSaldo(const QString& sProduto, double& rEnviado, double& rAcertado,
                                          double& rDevolvido);
    // The return items of a consignment document into the target document (reloaded afterwards).
    void EntradaConsignacao(const QString& sDocOrigem, const QString& sSerieOrigem, const QString& sClienteOrigem,
                            const QString& sOperacaoOrigem, const QString& sFilialOrigem, const QString& sDocumento,
                            const QString& sSerie, const QString& sCliente, const QString& sOperacao,
                            const QString& sFilial, const QDate& dData);
    QString DocumentoRetornaLocalEstoque(const QString& sFilial, const QString& sOperacao, bool bDevolucao);
    // Whole entries of LEUSUARIOS and LELOCAIS (commas, semicolons, blanks or line breaks), any letter case.
    bool VerificaPermissaoTrocaLocal(const QString& sLocalDestino, const QString& sProduto, const QString& sNumeroSerie);

    // ---- reservation (ACEC1101.QTDE_PRODUCAO); sSQLParametro and sLocalEstoque are written by the calling code
    double ReservadoEspecifico(const QString& sProduto, bool bAtualizarCadastro, const QString& sCodigoColecao,
                               const QString& sSQLParametro, const QString& sLocalEstoque);
    double Reservado(const QString& sProduto, bool bAtualizarCadastro, const QString& sCodigoColecao);
    double ReservadoFilial(const QString& sProduto, bool bAtualizarCadastro, const QString& sCodigoColecao,
                           const QString& sFilial);
    double ReservadoLocalEstoque(const QString& sProduto, bool bAtualizarCadastro, const QString& sCodigoColecao,
                                 const QString& sLocal);
    // sLocais: quoted codes separated by commas
    double ReservadoLocalEstoqueMultiplo(const QString& sProduto, bool bAtualizarCadastro,
                                         const QString& sCodigoColecao, const QString& sLocais);
    double ReservadoAssistenciaTecnica(const QString& sProduto, db::Query& q);
    double ReservadoOrdemProducao(const QString& sProduto, db::Query& q, const QString& sLocalEstoque);
    void ReservadoOrdemProducaoComposicao(const QString& sProduto, db::Query& q, const QString& sLocalEstoque);
    // On Trans_up, retried; a failure is shown after the fifth attempt and never raised.
    void AtualizaReservaEstoqueProduto(const QString& sProduto, const QString& sCodigoColecao);
    // Every product of the order; with bVerificaReserva the negative-availability checks, whose refusals
    // (silent aborts) reach the caller. Other failures are reported and swallowed.
    void AtualizaReservaEstoque(const QString& sPedido, bool bVerificaReserva);
    // The batch modes "Reserva_Geral", "Reserva_Pedido" and "Reserva_Ordem_Producao" (sModoLote); ends the program.
    void ExecutaModoLoteReserva();

    // ---- kits and hidden compositions
    // GPGERAPV "K" and the product's unit "CJ".
    bool BaixaKitHabilitada(const QString& sProduto);
    // The component lines of a composed product sold in an exit document (and their stock subtracted).
    void BaixaCompostoOcultoDocumento(const QString& sFilial, const QString& sDocumento, const QString& sCliente,
                                      const QString& sSerie, const QString& sOperacao, const QString& sLocal,
                                      const QString& sProduto, const QDate& dData, const QTime& tHora,
                                      double rQuantidade, double rQuantidadeBase, int iSequenciaOrigem);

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
    void PreparaGravacaoDocumentos();
    double CalculaPosicaoEstoque(const QString& sCodigo, bool bComitar);
    double CalculaPosicaoColecao(const QString& sCodigo, bool bComitar);
    double PosicaoEstoqueSemComitar(const QString& sCodigo) { return CalculaPosicaoEstoque(sCodigo, false); }
    void AtualizaColunasExtrasItem(const ItemDocumentoNovo& i);
    // one row of a stock procedure run through spOutros (prepared before, unprepared after)
    QVariantMap ExecutaProcedimentoEstoque(const QString& sql, const QVariantList& valores);
    int reservaProfundidade_ = 0;
    QSet<QString> reservaVisitados_;       // products recomputed in one run of the reservation
    TdmGlobal& dm_;
    std::map<QString, std::unique_ptr<db::Query>> consultas_;   // the statements Ler keeps prepared
    impostos::ConfigPercentuais LerPercentuais(const impostos::EntradaPercentuais& e);
    QVariantMap Operacao(const QString& sCodigo, const QString& sColunas);
    // a single-value lookup: its failure is reported and answers no row
    QVariantMap LerConsulta(const QString& rotina, const QString& sql, const QVariantList& valores = {});
};

// The fiscal part of dmGlobal (nullptr before the data module exists).
TdmFiscal* dmFiscal();

// The stock select-list item of product searches (with its leading comma), "" when not shown.
QString RetornaSQLCampoEstoque(const QString& sProduto, const QString& sAlias);
// The shelf-position expression (refills sEstCodigoLocaisFilial).
QString RetornaSQLCampoPosicionamento(const QString& sProduto, const QString& sAlias, const QString& sPadrao);
// The quoted location codes of a branch, joined by commas.
QString LocaisEstoqueFilial(const QString& sFilial);
// The next number of a per-printer counter file: the last number stands on line index 246; the read, the
// increment and the write happen under a lock beside the file. Raises on a line that is not a number.
QString ProximoNumeroContador(const QString& arquivo);
