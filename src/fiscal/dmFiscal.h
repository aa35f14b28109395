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
#include <QVector>
#include <QLatin1StringView>
#include <functional>
#include <map>
#include <unordered_map>
#include <memory>
#include <optional>
#include <vector>
#include <QDate>
#include <QTime>
#include <QDateTime>
#include <QStringList>

// The tax burden of an item and the per-unit substitution of a product's last entry.
struct ValorImpostosItem {
    double total = 0, federal = 0, estadual = 0, municipal = 0;
};
struct UltimaEntradaST {
    double baseST = 0, valorST = 0, baseFCP = 0, percFCPST = 0, valorFCPST = 0, percSTRetido = 0;
    QString documento;
};
// The figures of a product's last purchase (every one 0 when it was never bought).
struct UltimaCompraItem {
    bool encontrada = false;
    double frete = 0, despesas = 0, seguro = 0, aliqPisCofins = 0, valorST = 0, aliqICMS = 0, valorICMS = 0,
           aliqIPI = 0, valorIPI = 0, valorPIS = 0, valorCOFINS = 0, baseICMS = 0;
};
// An item's weights (NFCarregaPesoLiquidoBruto): the product's, the item's and the running totals.
struct PesoItem {
    double rPesoBrutoProduto = 0, rPesoLiquidoProduto = 0, rQuantidade = 0, rQuantidadeImpressa = 0;
    double rTotalPesoBruto = 0, rTotalPesoLiquido = 0, rItemPesoBruto = 0, rItemPesoLiquido = 0;
    QString sSequencia, sSerie, sFilial, sDocumento, sOperacao, sObservacao, sOpcaoManual;
};
class TraceScope;

// The web panel of the national code lists: one request for a list kind answers the page's text ("" when
// nothing came back).
class FonteTabelasWeb {
public:
    virtual ~FonteTabelasWeb() = default;
    // False when there is nowhere to ask (no address configured): the load gives up without waiting.
    virtual bool Configurada() const { return true; }
    virtual QString Ler(const QString& sTipo) = 0;
};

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
    db::UpdateSQL usMov, usMovItem, usOperacao;
    // The transport volumes of a document (ACEM14VL); a new row takes the keys of the current quMov.
    db::Query quVolumeMov;
    db::UpdateSQL usVolumeMov;
    void CarregarVolumesDocumento(const QString& sDocumento, const QString& sFilial, const QString& sSerie,
                                  const QString& sOperacao, const QString& sCliente);
    bool bMovItemImpostoRatear = false;
    bool bMovItemColecaoAberta = false;
    bool bMovItemProdutoAlterado = false;

    // ---- the operation register's rules (events of quOperacao)
    void quOperacaoNewRecord(db::DataSet& ds);
    void quOperacaoBeforePost(db::DataSet& ds);
    void quOperacaoBeforeDelete(db::DataSet& ds);
    void quOperacaoAfterDelete(db::DataSet& ds);
    void quOperacaoTIPO_OPSetText(db::Field& f, const QString& texto);
    // EntradaSaida by the kind, Descricao (the pickers' text) by MODOPROCURAOPERACAO
    void quOperacaoCalcFields(db::DataSet& ds);
    // A CFOP that is not an integer is refused with a notice; one of the fiscal book offers its description.
    void quOperacaoCOD_NATUREZASetText(db::Field& f, const QString& texto);
    void quOperacaoAfterPost(db::DataSet& ds);
    // The entry operations (kinds "5", "A", "D" and "0", not inactive) by code, for the entry pickers.
    db::Query quOperacaoEntrada;
    // Moves the open quOperacao to the operation of the code; anything else leaves it where it was.
    void LocalizaOperacao(const QString& sCodigo);

    // ---- messages (ALFC2601), fiscal classifications (AFVC1201) and monophasic classes (ACEC16NCNT)
    db::Query quMensagem, quClasFisc, quClasMonofasico;
    db::UpdateSQL usMensagem, usClasFisc, usClasMonofasico;
    // The typed code stored with three digits; a text that is not a number from 0 to 999 is refused.
    void quMensagemCODIGOSetText(db::Field& f, const QString& texto);
    void quMensagemBeforePost(db::DataSet& ds);
    void quMensagemAfterPost(db::DataSet& ds);
    void quMensagemBeforeDelete(db::DataSet& ds);
    void quMensagemAfterDelete(db::DataSet& ds);
    void quClasFiscNewRecord(db::DataSet& ds);
    void quClasFiscBeforePost(db::DataSet& ds);
    void quClasFiscAfterPost(db::DataSet& ds);
    void quClasFiscBeforeDelete(db::DataSet& ds);
    void quClasFiscAfterDelete(db::DataSet& ds);
    void quClasMonofasicoNewRecord(db::DataSet& ds);

    // ---- approximate tax burden
    // The sentence of the invoice's additional information for the document's sums, by UGMSGIBPT.
    QString RetornaMensagemIBPT(double rFederal, double rEstadual, double rMunicipal, double rTotalImpostos,
                                double rBase);

    // ---- the national code lists (AFVC09IG)
    // Reopens the query on the kind's rows ordered by code; sCondicao is written by the calling code.
    void CarregaImpostosGerais(db::Query& q, const QString& sTipo, const QString& sCondicao = {});
    // Loads the kind's list from the web panel and registers what the kind feeds ("NCM".."NCM4": sResposta
    // "Atualizar", "Registrar", "Ambos" or "Cancelar"); true when the list was replaced by at least one record.
    bool CargaWebAFVC09IG(const QString& sTipo, const QString& sResposta, bool bMostrarAviso, bool bMostrarSplash);
    // The fiscal book's CFOP register (CODIGO_OPERACAO, ENTRADA_SAIDA, DESCRICAO), appended by the CFOP load.
    db::Query quLFOperacao;
    db::UpdateSQL usLFOperacao;
    // The source of the panel's replies (the web client unless another is installed; nullptr: the web client).
    void InstalarFonteTabelasWeb(std::unique_ptr<FonteTabelasWeb> fonte);
    // A copy of an operation under a new code, committed on Trans_up (inside a unit, the unit's); false when
    // not confirmed.
    bool DuplicaCadastroOperacaoTransacao(const QString& sOrigem, const QString& sNovo);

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
    // The numbering lock of the series and branch, one row of ACEM14TRAVA held by the main transaction until it
    // ends: every routine that numbers a document after the highest of its series and branch takes it before
    // that read, so that two stations never read the same highest number. Another station's hold is waited for
    // up to EsperaTravaNumeracaoMs; then `aviso` is shown and the action aborts.
    void TravaNumeracaoDocumento(const QString& sSerie, const QString& sFilial, const QString& aviso = {});
    static int EsperaTravaNumeracaoMs();   // setting NotaFiscal\EsperaTravaSerie, 10000 ms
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
    // Inside a unit (TdmGlobal::UmaUnidade) InseriItemAcem14it writes the row and its extra columns on the
    // unit's transaction, commits nothing and raises on a failure (no message); the stock position is written
    // in the unit too (a failure undoes it), the hidden compositions and accounting entries of each item follow
    // the unit's commit (AposConfirmar).
    // A caller outside a unit that holds a transaction of its own for the items names it here: the items go
    // on it the same way and their follow-ups wait for ConcluiItensUnidade, which that caller runs once it
    // committed (DescartaItensUnidade after a rollback).
    db::Transaction* trItensUnidade = nullptr;
    void ConcluiItensUnidade();
    void DescartaItensUnidade();

    // ---- stock position (recomputed, or kept by triggers under PRSALVARPOSICAO "S")
    // A product row another station holds is tried again for EsperaTravaProdutoMs; then they raise
    // db::EDatabaseError naming the product (ProdutoEmUso), so that the caller's unit goes back whole.
    void SomaEstoque(const QString& sCodigo, double rQuantidade);
    void SubtraiEstoque(const QString& sCodigo, double rQuantidade);
    static int EsperaTravaProdutoMs();   // setting Estoque\EsperaTravaProduto, 5000 ms
    static QString ProdutoEmUso(const QString& sCodigo);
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

    // ---- planning quantities (dates as typed text; the empty masked date is no date)
    double RetornaProdutoQuantidadeTransito(const QString& sProduto);
    // sCondicao is written by the calling code; a failure is reported and shown and counts 0.
    double RetornaProdutoQuantidadeDevolvida(const QString& sProduto, const QString& sCondicao, const QString& sDe,
                                             const QString& sAte, db::Query& q);
    // A date that is not valid: "Data Inválida" (abort).
    double CalculaQuantidadeEstimada(const QString& sProduto, const QString& sDe, const QString& sAte,
                                     double Estocagem, int iArredondamento, bool bCotacoes, bool bOutrasSaidas,
                                     bool bSubtrairEstoque, bool bTipo8, bool bSubtrairOCAberta,
                                     const QString& sCondicao, bool bRetornarVenda, bool bIncluirMinimo, bool bTipo3,
                                     bool bSubtrairDevolucoes, bool bOutrasPorSubtipo);
    // ESTOQUE_MINIMO and ESTOQUE_MAXIMO of the products chosen, from their exits over a period (30 stock days);
    // each product is committed as it is done. The SQL filter the user types is added to the selection.
    void ProdutoCalcularEstoqueMinimoMaximo(const QString& sProduto, bool bPerguntarFiltros, bool bPerguntarMaximo,
                                            bool bMinimoFixo, bool bSilencioso);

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
    // A run of new items of one order (a text file's lines, the order locked by its window): the plain
    // reservation of a product (no branch, location, technical assistance or production order) is read once,
    // kept as a running figure as the run's items are stored (ItemGravadoNaReserva), and written to the product
    // once, at ConcluiReservasDoPedido (also after a failure: inside the caller's unit its rollback takes them back).
    // ReservaDoProduto is the QTDE_PRODUCAO the product's row would hold by now.
    void IniciaReservasDoPedido(const QString& sPedido);
    void ItemGravadoNaReserva(const QString& sProduto, double dQuantidade, const QString& sEntrega);
    void RelerReservasDoPedido();   // an item of the order was edited: the sums are read again
    void ConcluiReservasDoPedido();
    double ReservaDoProduto(const QString& sProduto, double dLida) const;
    double ReservadoOrdemProducao(const QString& sProduto, db::Query& q, const QString& sLocalEstoque);
    void ReservadoOrdemProducaoComposicao(const QString& sProduto, db::Query& q, const QString& sLocalEstoque);
    // On Trans_up (inside a unit, the unit's), retried; a failure is shown after the fifth attempt and never
    // raised.
    void AtualizaReservaEstoqueProduto(const QString& sProduto, const QString& sCodigoColecao);
    // Every product of the order; with bVerificaReserva the negative-availability checks, whose refusals
    // (silent aborts) reach the caller. Other failures are reported and swallowed.
    void AtualizaReservaEstoque(const QString& sPedido, bool bVerificaReserva);
    // The batch modes "Reserva_Geral", "Reserva_Pedido" and "Reserva_Ordem_Producao" (sModoLote); ends the program.
    void ExecutaModoLoteReserva();

    // ---- automatic accounting entries (CBLOTEDIARIO "1")
    void CtbVerificarLancamentoAutomaticoItem(const QString& sDocumento, const QString& sCliente, const QString& sSerie,
                                              const QString& sOperacao, const QString& sFilial, const QString& sProduto,
                                              double rQuantidade, double rValorTotal, int iOrdemProducao);
    // The new correlation code (the highest plus one, the next on a key violation, five attempts).
    int CtbInserirRegistroCorrelacionado(const QString& sEmpresa, int iSequencia, int iContrapartida);

    // ---- lots and serial numbers (AUGC50NS)
    QString RetornaDescricaoLoteOuNs();   // "Lote" or "Número de Série"
    // The row writer: values bound; a new row's key from GEN_NSCODIGO. Failures are reported and swallowed.
    void AtualizarNumeroSerieTabela(int iNSCodigo, const QString& sNSNumero, const QStringList& colunas,
                                    const QVariantList& valores, bool bRegistroCompleto = false);
    // The mandatory entry of one line's lots; "Abortar" aborts the caller, "OK" asks the line again.
    void NumeroSerieProdutoObrigatorio(const QString& sProduto, const LinhaNumeroSerie& l, double rQuantidade,
                                       bool bApenasDisponiveis);
    // Automatic rows of one document line: "E" the next lot number, "S" the oldest lots first.
    void NumeroSerieAutomatico(const QString& sProduto, const QString& sMovimento, const LinhaNumeroSerie& l,
                               double rQuantidade);
    void NumeroSerieAutomaticoRegistrarSaidas(const QString& sProduto, const LinhaNumeroSerie& l, double rQuantidade);
    void NumeroSerieAutomaticoInserirRegistro(const QString& sProduto, const QString& sNumero, const LinhaNumeroSerie& l,
                                              const QString& sMovimento, double rQuantidade);
    bool VerificaNSLancado(const QString& sDocumento, const QString& sSerie, const QString& sOperacao,
                           const QString& sCliente, const QString& sFilial, const QString& sPedido);
    // Asks the lots of every item of a sales order before its stock moves; the order's datasets are closed after.
    void PVValidaNumeroSerie(const QString& sPedido);
    // The same over another document's items (the quotation's) with its operation, no sales order loaded.
    void PVValidaNumeroSerie(const QString& sPedido, const QString& codigoOperacao, db::DataSet& itens);
    void ValidaNumeroSerieItens(const QString& sPedido, bool garantia, db::DataSet& itens);
    // The product's serial numbers (parameters PRCODIGO and STATUS), newest first, with their handlers.
    db::Query quNSProduto;
    db::UpdateSQL usNSProduto;
    void quNSProdutoNewRecord(db::DataSet& ds);
    void quNSProdutoBeforePost(db::DataSet& ds);
    void quNSProdutoNSSTATUSGetText(db::Field& f, QString& texto);
    void quNSProdutoAfterOpen(db::DataSet& ds);
    QString RetornaGetTextVencimentoLoteNs(const QString& sProduto, const QDateTime& dVencimento,
                                           const QString& sIndeterminado);

    // ---- collections ("COL" + code): the items of the collection's products, in description order
    // Each product's item through InseriItemAcem14it; the next free sequence. A failure aborts after its
    // message, the items already inserted stay.
    int BaixaEstoqueColecao(const QString& sColecao, const QString& sDocumento, const QString& sSerie,
                            const QString& sCliente, const QString& sOperacao, const QDate& dData, double rQuantidade,
                            int iUltimaSequencia, double rSemEfeito, const QString& sVendedor, bool bPrecoAnterior,
                            const QString& sObservacao, bool bRecalcularPosicao, const QString& sAux1,
                            const QString& sFilial);
    // The ACOC80IT rows of a purchase order, priced by the basis ("CUSTO", "MOEDA", "ANTERIOR", else sale).
    void AbreColecaoCompras(const QString& sColecao, int iPedido, int iUltimaSequencia, double rQuantidade,
                            const QString& sBasePreco);
    // Filled by the purchase-order rules: close their item dataset before the rows are written; afterwards
    // reopen it on its last row and total that row's order. Empty: only the rows are written.
    struct ItensCompraColecao {
        std::function<void()> Fechar;
        std::function<void()> Reabrir;
    };
    ItensCompraColecao ItensCompra;

    // ---- lots by expiry: the earliest-expiring lots with something in stock, one new row per lot taken
    void InserirItensPedidoPorLoteValidade(double rQuantidade, const QString& sProduto, const QString& sPedido,
                                           int iSequencia);
    void InserirItensNfPorLoteValidade(double rQuantidade, const QString& sProduto, const QString& sFilial,
                                       const QString& sDocumento, const QString& sOperacao, const QString& sSerie,
                                       const QString& sCliente);
    void InserirLoteOrdemProducaoValidade(double rQuantidade, const LinhaLoteProducao& p);
    // The exit rows of a component line: what the line already took is kept (equal: nothing more); more than
    // asked may be generated again after a question; a purchased raw material splits over lots, any other
    // product comes out of one lot that holds it all. A shortfall is warned.
    void BaixarLotePorValidade(double rQuantidade, const LinhaLoteProducao& p);
    // The automatic lots of the current sales-order item (quVenda, quVendaItem); refusals abort the caller.
    void PVLancamentoDeLoteAutomatico();
    void PVLancamentoDeLoteAutomatico(db::DataSet& quVenda, db::DataSet& quVendaItem);

    // ---- kits and hidden compositions
    // First-in-first-out cost of an issue: the entries (kinds "5" and "0") newest first; those that the stock
    // still holds are passed over; from the first one beyond the stock, the units beyond it at each entry's
    // unit cost until the quantity is covered. Stock not above 0: the product's PCO_CUSTO.
    double MovRetornaCustoPEPS(const QString& sProduto, double rQuantidade);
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
    // Warns (and with bAbortar aborts) when the warranty entry document lacks the item or, for a product with
    // required serial numbers, one of the order's (or the return's) serial numbers.
    void NFVerificaDocumentoGarantia(int iSequencia, const QString& sProduto, const QString& sDocumento,
                                     const QString& sSerie, const QString& sFornecedor, const QString& sOperacao,
                                     const QString& sFilial, const QString& sPedido, const QString& sDevolucao,
                                     bool bAbortar);
    // The same for an order item with a warranty document (the VEITGARANTIA... columns), aborting.
    void NFVerificaDocumentoGarantia(db::DataSet& item);

    // ---- the fiscal rules (AFVC10OR and its lines): the operation of an item by the product's classification,
    // its rules and exceptions, for the origin and the partner's state. sMensagem takes the message code of a
    // lookup that read the rule tables and is left alone otherwise. Under the point-of-sale front end "".
    QString RetornaOperacaoRegraFiscal(const QString& sUFOrigem, const QString& sParceiro,
                                       const QString& sOperacaoPadrao, const QString& sProduto, QString& sMensagem,
                                       bool bSaida, const QString& sFilialOrigem, int iCondicao);
    QString OperacaoRetornaRegraClassificacaoFiscal(const QString& sClassificacao, const QString& sUFOrigem,
                                                    const QString& sUFDestino, QString& sMensagem,
                                                    const QString& sFilialOrigem, bool bSaida, bool bPessoaFisica,
                                                    int iCondicao);
    QString OperacaoRetornaRegraProduto(const QString& sProduto, const QString& sUFOrigem, const QString& sUFDestino,
                                        bool bExcecoes, QString& sMensagem, const QString& sFilialOrigem, bool bSaida,
                                        bool bPessoaFisica);

    // ---- the item's field and dataset events, put on the fields each open of quMovItem brings
    void quMovItemCODIGOPRODUTOSetText(db::Field& f, const QString& texto);
    // Fills the item from the product, the operation, the partner and the prices.
    void quMovItemCODIGOPRODUTOChange(db::Field& f);
    void quMovItemQUNATIDADEPRODUTOSetText(db::Field& f, const QString& texto);
    // The stock an exit's quantity needs (released by the special-operations password under "C").
    void quMovItemQUNATIDADEPRODUTOValidate(db::Field& f);
    void quMovItemQUNATIDADEPRODUTOChange(db::Field& f);
    void quMovItemVALOR_UNITARIOPRODUTOChange(db::Field& f);
    void quMovItemMEITPERCDESCCONDChange(db::Field& f);
    void quMovItemDESCONTOPRODUTOChange(db::Field& f);
    // A typed discount value as a percentage (nothing changes without a quantity or a unit value).
    void quMovItemMEITVALORDESCONTOChange(db::Field& f);
    void quMovItemMEITQUANTIDADEIMPRESSAChange(db::Field& f);
    void quMovItemLECODIGOChange(db::Field& f);
    void quMovItemPRCODIGOFORNECEDORChange(db::Field& f);
    void quMovItemOUTRO_CODIGOChange(db::Field& f);
    void quMovItemDACODIGOALTERNATIVOChange(db::Field& f);
    // DOCUMENTO, SERIE, COD_CLI, COD_OP and MELOCAL must stay the header's.
    void quMovItemChaveValidate(db::Field& f);
    void quMovItemCalcFields(db::DataSet& ds);
    void quMovItemBeforeEdit(db::DataSet& ds);
    void quMovItemBeforeClose(db::DataSet& ds);
    void quMovItemAfterOpen(db::DataSet& ds);
    void quMovItemAfterClose(db::DataSet& ds);
    // The typed tax and value amounts ("1.234,56"), kept to the cent; text that does not read is refused.
    void quMovItemValorDigitadoSetText(db::Field& f, const QString& texto);
    // A typed total; on request the unit value that gives it back after the discount.
    void quMovItemVALOR_TOTAL_UNITSetText(db::Field& f, const QString& texto);
    // A typed item operation must be a registered one (empty is accepted).
    void quMovItemMEITCFOPSetText(db::Field& f, const QString& texto);
    void quMovItemMEITDEVABATERCOMISSAOSetText(db::Field& f, const QString& texto);
    // BAIXA, MEITROMANEIO, MEITDEVABATERCOMISSAO and MEITSERVICO shown as words.
    void quMovItemCodigoGetText(db::Field& f, QString& texto, bool exibicao);

    // ---- return orders (ADEC01DE, items ADEC01DEIT), by number and branch; registered under their names
    db::Query quDev, quDevItem;
    db::UpdateSQL usDev, usDevItem;
    // Opens quDev on the return (0: empty); its items follow the current return.
    void CarregaDevolucao(int iNumero, const QString& sFilial);
    // DEVALORTOTAL := DEVALORFRETE + the items' totals with ST and IPI (quDev opened or edited as needed).
    void SomaDevolucaoItem(int iNumero, const QString& sFilial, bool bPostar);
    void quDevNewRecord(db::DataSet& ds);
    void quDevFNCODIGOChange(db::Field& f);
    void quDevOFCODIGOChange(db::Field& f);
    void quDevBeforePost(db::DataSet& ds);
    void quDevAfterPost(db::DataSet& ds);
    // The return goes with its items and its serial numbers not bound to a document (its delete statement).
    void quDevBeforeDelete(db::DataSet& ds);
    void quDevAfterDelete(db::DataSet& ds);
    void quDevAfterScroll(db::DataSet& ds);
    void quDevAfterClose(db::DataSet& ds);
    void quDevAfterOpen(db::DataSet& ds);
    void quDevDEFILAIMPRESSAOGetText(db::Field& f, QString& texto, bool exibicao);
    void quDevDETIPOFRETEGetText(db::Field& f, QString& texto, bool exibicao);
    void quDevItemBeforeInsert(db::DataSet& ds);
    void quDevItemBeforeEdit(db::DataSet& ds);
    void quDevItemNewRecord(db::DataSet& ds);
    void quDevItemPRCODIGOSetText(db::Field& f, const QString& texto);
    void quDevItemPRCODIGOChange(db::Field& f);
    void quDevItemDEITVALORChange(db::Field& f);
    void quDevItemDEITDESCONTOChange(db::Field& f);
    void quDevItemDEITQUANTIDADEChange(db::Field& f);
    void quDevItemDEITQUANTIDADEIMPRESSAChange(db::Field& f);
    void quDevItemBeforePost(db::DataSet& ds);
    void quDevItemAfterPost(db::DataSet& ds);
    void quDevItemBeforeDelete(db::DataSet& ds);
    void quDevItemAfterDelete(db::DataSet& ds);
    void quDevItemDEITTIPOGetText(db::Field& f, QString& texto, bool exibicao);
    // The current item's total: quantity (or the printed one) x unit value, less the discount, unrounded.
    void DevItemCalcularValorTotal();
    // On a confirmed collection code, an item per product of the collection instead of the typed one.
    void DevItemColecaoCorrente();

    // ---- the item rules' routines
    // The measure total of a document item (ACEM14MEME); 1 when it has no lines or their sum is not positive.
    double RetornaQuantidadeMedidaNotaItem(const QString& sDocumento, const QString& sOperacao, const QString& sCliente,
                                           const QString& sFilial, const QString& sSerie, const QString& sProduto,
                                           int iSequencia);
    // Every item of the open document edited, its quantity given again (the quantity rules run) and posted.
    void NFRevisarItens();

    // ---- earlier purchases of a product
    // The newest purchase-entry item (kind "5").
    UltimaCompraItem NFItemDadosUltimaCompra(const QString& sProduto);
    // The first value of an expression of the calling code ("item.total_ipi_item") over the product's newest
    // purchase or return item (kinds "5" and "D"); 0 when none. A failure is reported and warned, 0.
    double RetornaImpostosUltimaCompra(const QString& sProduto, const QString& sExpressao);

    // Routines of the sales subsystem the sequence needs; its own versions replace these when it lands.
    std::function<bool(const QString& sOperacao)> TipoOperacaoEntrada;
    std::function<double(const QString& sCliente, const QString& sColuna, double rChave, int iSequencia,
                         const QString& sCondicao)>
        RetornaVendidoServicoClienteMes;

    // ---- the document rules: events of quMov and quMovItem (wired at creation)
    void quMovItemNewRecord(db::DataSet& ds);
    void quMovItemBeforePost(db::DataSet& ds);
    void quMovItemAfterPost(db::DataSet& ds);
    void quMovItemBeforeDelete(db::DataSet& ds);
    void quMovItemAfterDelete(db::DataSet& ds);
    void quMovNewRecord(db::DataSet& ds);
    void quMovDATAChange(db::Field& campo);
    void quMovBeforePost(db::DataSet& ds);
    // 1 + the highest line of the current item's document (branch left out)
    int RetornaSequenciaDocumentoAtual();
    // The closed-collection lines right after a deleted collection line.
    void ExcluirColecaoDocumento(const QString& sDocumento, const QString& sSerie, const QString& sCliente,
                                 const QString& sOperacao, const QString& sColecao, int iSequencia);
    void NFVerificaExclusaoNSItem(const QString& sDocumento, const QString& sProduto, const QString& sOperacao,
                                  const QString& sSerie, const QString& sCliente, const QString& sFilial,
                                  const QString& sPedido);
    void MovItemNSMovimento();
    // "NF": the current item's quantity (or its printed quantity); "PV": the sales-order item's; else 0.
    double RetornaQuantidadeNormalImpressa(const QString& sTipo);
    void NFAtualizaPesoMedioProduto(const QString& sProduto, const QString& sLocal);
    int OSAtualizaItemCorrentePelaEntrada();
    void MovItemTratarValorBruto();
    void AtualizaEstoqueDocumentoCorrente();
    // True (after the aborting notice, which returns only while messages are off) when converted.
    bool VerificaBloqueioConversaoLivro(const QString& sDocumento, const QString& sCliente, const QString& sSerie,
                                        const QString& sOperacao, const QString& sFilial);
    // Neutral until their round: nothing refused, zeros, true.
    void BloquearNFeAutorizada();
    void NFCancelamentoNSSatus(const QString& sDocumento, const QString& sSerie, const QString& sOperacao,
                               const QString& sCliente, const QString& sFilial, const QString& sNaoUsado,
                               const QString& sPedido, const QString& sNaoUsado2, bool b1, bool b2);
    ValorImpostosItem NFVerificaValorTotalImpostos(const QString& sProduto, const QString& sClassificacao,
                                                   const QString& sOrigem, const QString& sTipoOp,
                                                   const QString& sOperacao, double rValor, const QString& sFilial);
    UltimaEntradaST NFItemUltimaEntradaSTICMS(const QString& sOperacao, const QString& sOperacaoItem,
                                              const QString& sProduto, const QDate& dData);
    bool VerificaVendaEstadoCFOP(const QString& sCliente, const QString& sOperacao);
    bool VerificaCompraEstadoCFOP(const QString& sFornecedor, const QString& sOperacao, const QString& sFilial);
    // ---- totals (leave quMov in edit, never post it)
    void SomaMovItem(const QString& sDocumento, const QString& sSerie, const QString& sCliente,
                     const QString& sOperacao, const QString& sFilial, bool bRecalcular);
    void NFTotalizadorImpostosCorrente(const QString& sDocumento, const QString& sSerie, const QString& sCliente,
                                       const QString& sOperacao, const QString& sFilial, double& rBaseICMS,
                                       double& rValorICMS, double& rBaseST, double& rValorST, double& rBaseIPI,
                                       double& rValorIPI);
    void CalcularBaseCalculoEIPI(const QString& sDocumento, const QString& sSerie, const QString& sCliente,
                                 const QString& sOperacao, double& rBaseIPI, double& rValorIPI);
    void CalcularBaseCalculoEICMS(const QString& sDocumento, const QString& sSerie, const QString& sCliente,
                                  const QString& sOperacao, double& rBaseICMS, double& rValorICMS, double& rBaseST,
                                  double& rValorST);
    void CalcularBaseCalculoImune(const QString& sFilial, const QString& sDocumento, const QString& sSerie,
                                  const QString& sCliente, const QString& sOperacao, double& rValor);
    double NFRetornaISSQNSubtrair(const QString& sDocumento, const QString& sSerie, const QString& sCliente,
                                  const QString& sOperacao, const QString& sFilial);
    void NFItemCalculoImpostosComRateio();
    // ---- header services
    void MovVerificaAlteracaoSerie03(const QString& sSerie);
    void MovVerificaBalancoGeral(const QString& sDocumento, const QString& sSerie, const QString& sCliente,
                                 const QString& sOperacao, const QString& sFilial, const QDate& dData);
    void MovVerificaAlteracaoOperacaoItem();
    void SalvaMovimentoSemEnventos();
    // ---- stock counts
    void InserirProdutosBalancoPorGrupo();
    void InserirBalancoItemGeral(const QString& sProduto, const QString& sLocalExcluido, double rQuantidadeExcluido,
                                 bool bRecarregar, bool bSemPergunta, bool bUsarDocumentos, bool bInserirDireto,
                                 const QString& sDocumentos);
    void VerificaBalancoInicialProduto(const QString& sProduto);
    // ---- annulment: cancels a valid document, makes a cancelled one valid again
    void AnularDocumento(const QString& sDocumento, const QString& sCliente, const QString& sSerie,
                         const QString& sOperacao, const QString& sFilial, bool bPerguntar, bool bModoNFSe,
                         bool bConfirmar);
    // Routines of later subsystems the document rules call; empty until their owner fills them.
    std::function<void(bool bInserindo)> NFVerificaMedidaItem;
    std::function<void(const QString& sPrecoAtualizado, const QString& sProduto, double rCusto, double rVenda,
                       double rCMV, const QDate& dData)>
        AtualizaPrecoProdutoIndividual;
    std::function<void(const QString& sDocumento, const QString& sSerie, const QString& sOperacao,
                       const QString& sCliente, const QString& sFilial, const QString& sProduto, int iOrdem)>
        AtualizaQuantidadeRecebidaOC;
    std::function<void(const QString& sPedido, const QString& sDocumento, const QString& sSerie,
                       const QString& sCliente, const QString& sOperacao, const QString& sFilial, bool bItem)>
        AbreSituacaoPedidoVenda;
    std::function<void(const QString& sDocumento, const QString& sSerie, const QString& sFilial,
                       const QString& sCliente, const QString& sOperacao, const QString& sVinculo)>
        VerificaVinculoRomaneioAcem14it;
    QString sCodigoExcluido, sAuxiliarExclusao;
    bool bProdutoNovoCorrente = false;
    // The supplier's products window over the item dataset (the search's, unless a test installs its own).
    std::function<void(bool bAdicionar, db::DataSet* itens, const QString& sCampo, const QString& sFornecedor)>
        MontarProdutoFornecedor;

    // ---- the document header's rules around its save (events of quMov and its fields)
    void quMovBeforeEdit(db::DataSet& ds);
    void quMovAfterEdit(db::DataSet& ds);
    void quMovAfterPost(db::DataSet& ds);
    void quMovBeforeDelete(db::DataSet& ds);
    void quMovAfterDelete(db::DataSet& ds);
    void quMovBeforeClose(db::DataSet& ds);
    void quMovAfterClose(db::DataSet& ds);
    void quMovAfterScroll(db::DataSet& ds);
    void quMovOPERACAO_DOCValidate(db::Field& campo);
    void quMovOPERACAO_DOCChange(db::Field& campo);
    void quMovCOD_CLIChange(db::Field& campo);
    void quMovSERIE_DOCChange(db::Field& campo);
    void quMovLOCAL_DOCChange(db::Field& campo);
    void quMovHORA_SAIDASetText(db::Field& campo, const QString& texto);
    void quMovHORA_SAIDAChange(db::Field& campo);
    void quMovVENDEDOR_DOCChange(db::Field& campo);
    void quMovORDEM_COMPRAChange(db::Field& campo);
    void quMovORCTCODIGOValidate(db::Field& campo);
    void quMovRBCIIPISetText(db::Field& campo, const QString& texto);
    void quMovRBCIIPIChange(db::Field& campo);
    // FRETE, MEVALORFRETEPAGO and MEFRETEVALORRED: refused once the freight's payable exists.
    void quMovFreteSetText(db::Field& campo, const QString& texto);
    // Adds "and <coluna><>'F'" for a user who is not a master user under NFOCULTASERIEF "S" or "A"; the column
    // name comes from the calling code.
    void VerificaVisualizacaoSerieF(db::Query& query, const QString& sColuna);
    // Every item posted again, its CFOP and message from the fiscal rules under NFBLOQUEARUFOPERACAO "R"/"V".
    void NFLacoGravacaoItem();
    void AbrirSaidaMercadoria(const QString& sPedido);
    QString RetornaOperacaoMaisUsada(const QString& sTipo);

    // ---- deletion of the loaded document (quMov.Delete runs every rule) and the electronic-document locks
    void ExcluirDocumentoCorrente();
    bool NFENotaJaGerada(const QString& sDocumento, const QString& sCliente, const QString& sOperacao,
                         const QString& sSerie, const QString& sFilial, const QStringList& slEstados);
    bool NFSENotaJaGerada(const QString& sDocumento, const QString& sCliente, const QString& sOperacao,
                          const QString& sSerie, const QString& sFilial, const QStringList& slEstados);
    bool NFCENotaJaGerada(const QString& sDocumento, const QString& sCliente, const QString& sOperacao,
                          const QString& sSerie, const QString& sFilial, const QStringList& slEstados);
    // The receivable lock of customer 4 on the current row of the receivables (quReceber); a refusal ends its post.
    void BloqueiaCR_NFeProcessada(db::DataSet& receber);
    // The document's links to other documents removed (a failure is shown and the caller goes on).
    void RetiraVinculoACEM14REF(const QString& sDocumento, const QString& sCliente, const QString& sSerie,
                                const QString& sFilial, const QString& sOperacao, const QDateTime& dData);

    // ---- the fiscal book (ALFM2001), its items (ALFM20IT) and the conversion rows (ALFM20NF)
    db::Query quLFMov, quLFMovItem, quLFMovNF;
    db::UpdateSQL usLFMov, usLFMovItem, usLFMovNF;
    void quLFMovNewRecord(db::DataSet& ds);
    void quLFMovBeforePost(db::DataSet& ds);
    void quLFMovAfterPost(db::DataSet& ds);
    void quLFMovBeforeDelete(db::DataSet& ds);
    void quLFMovCalcFields(db::DataSet& ds);
    void quLFMovCODIGO_FISCALSetText(db::Field& campo, const QString& texto);
    void quLFMovCODIGO_FISCALValidate(db::Field& campo);
    void quLFMovVALOR_CONTABILValidate(db::Field& campo);
    void quLFMovBASE_CALCULOValidate(db::Field& campo);
    void quLFMovALIQ_ICMSValidate(db::Field& campo);
    void quLFMovALIQ_IPIValidate(db::Field& campo);
    void quLFMovBASE_CALCULO_IPIValidate(db::Field& campo);
    void quLFMovEMITENTESetText(db::Field& campo, const QString& texto);
    void quLFMovEMITENTEChange(db::Field& campo);
    void quLFMovOPERACAOSetText(db::Field& campo, const QString& texto);
    void quLFMovOPERACAOChange(db::Field& campo);
    void quLFMovCODIGO_MSGChange(db::Field& campo);
    void quLFMovHCCODIGOChange(db::Field& campo);
    void quLFMovItemNewRecord(db::DataSet& ds);
    void quLFMovNFNewRecord(db::DataSet& ds);
    void LFMovICMSDiferencialCorrente();
    // Accounts of ACXC94XP for the branch, partner and operation; 0 found leaves the caller's value.
    void LFMovVerificaContaContabilFilial(int& iCredito, int& iDebito, const QString& sFilial,
                                          const QString& sParceiro, const QString& sOperacao);
    // True when the document has book rows; asking, "Sim" deletes them.
    bool VerificaRegistroLivroFiscal(const QString& sDocumento, const QString& sSerie, const QString& sParceiro,
                                     const QString& sOperacao, const QString& sFilial, bool bPerguntar);
    void VerificaDocumentoFaturamentoLivroFiscal(const QString& sDocumento, const QString& sSerie,
                                                 const QString& sFilial, const QString& sParceiro,
                                                 const QString& sOperacaoAnterior, const QString& sOperacaoNova);
    // quLFMov on the movement ("IMP" and "ISS" alike) with its items.
    void CarregaLFMovimento(const QString& sMovimento, const QString& sTipo);
    // The document date the next new book row takes.
    void DefinirUltimaDataMovimento(const QDate& dData);
    // The date a new fiscal-book row takes (the last one defined or posted).
    QDateTime UltimaDataMovimento() const { return memoriaLivro_.data; }

    // ---- documents made from other documents
    void EmitirEntradaTransferencia(const QString& sDocumento, const QString& sCliente, const QString& sOperacao,
                                    const QString& sFilial, const QString& sSerie, bool bPerguntar);
    void ImportaOrdemCompraNotaFiscalCorrente(int iOrdem);
    void NFGerarCreditoItem(const QString& sDocumento, const QString& sSerie, const QString& sFilial,
                            const QString& sOperacao, const QString& sFornecedor, int iSequencia, double rValor);
    void NFGerarDevolucaoItem(const QString& sProduto, const QString& sDocumento, const QString& sSerie,
                              const QString& sFilial, const QString& sOperacao, const QString& sFornecedor,
                              const QString& sUnidade, int iSequencia, double rQuantidade, double rValorUnitario,
                              double rDesconto, double rValorTotal, double rAliqIPI, double rAliqICMS, double rCusto);

    // A new document's single-column key (MECHAVE): drawn so that two stations never share one.
    double ProximaChaveDocumento();
    // The first row of a statement with bound values, columns by upper-case name (empty when no row).
    QVariantMap Ler(const QString& sql, const QVariantList& valores = {});
    // That row as read: the names, shared by every row of one statement, and one value per column (SQL null an
    // invalid variant); no values when there is no row. What the tax steps read for each item.
    struct Linha {
        std::shared_ptr<const QStringList> nomes;
        QVector<QVariant> valores;
        bool Vazia() const { return valores.isEmpty(); }
        // an invalid variant for a column the row has not
        const QVariant& Valor(QLatin1StringView coluna) const;
        QVariantMap Mapa() const;
    };
    Linha LerLinha(const QString& sql, const QVariantList& valores = {});
    // A statement with bound values on the main transaction, each text prepared once; answers the rows it
    // touched. A failure raises (inside a unit it undoes the unit).
    int Executa(const QString& sql, const QVariantList& valores = {});
    // Every row of such a statement; antesDeAbrir sees the query with its values bound (to show its text).
    std::vector<QVariantMap> LerLinhas(const QString& sql, const QVariantList& valores = {},
                                       const std::function<void(db::Query&)>& antesDeAbrir = {});

private:
    // ---- the header's key changes: each applied at once as one unit, remembered with what undoes it, and
    // undone (newest first) when the header's edit is cancelled; a post forgets them
    struct ChaveDocumento {
        QString documento, serie, cliente, operacao, filial;
    };
    struct PassoSQL {
        QString sql;
        QVariantList valores;
    };
    struct CascataChave {
        std::vector<PassoSQL> desfazer;   // run in reverse order
        ChaveDocumento anterior;
    };
    enum class MudancaChave { Operacao, Cliente, Serie, Filial, Hora };
    ChaveDocumento ChaveCabecalho();
    bool AplicaMudancaChave(MudancaChave mudanca, db::Field& campo);
    void RegistraTitulosCliente(const ChaveDocumento& anterior, const ChaveDocumento& nova, CascataChave& c);
    void RegistraTitulosSerie(const ChaveDocumento& anterior, const ChaveDocumento& nova, CascataChave& c);
    void AtualizaComInverso(const QString& tabela, const QString& coluna, const QVariant& novo,
                            const QString& condicao, const QVariantList& valores, const QStringList& chave,
                            CascataChave& c);
    void DesfazMudancasChave();
    void EsqueceMudancasChave();
    void RestauraCampo(db::Field& campo, const QString& valor);
    ChaveDocumento chaveAtual_;
    std::vector<CascataChave> cascatas_;
    void LigarRegrasCabecalho();
    void LigarCamposCabecalho(db::DataSet& ds);
    void DesligarRegrasCabecalho();
    // ---- the header a unit that is undone leaves: the document it showed before, no pending post of its own
    std::function<void()> GuardaCabecalhoNaUnidade();
    int estadoUnidade_ = 0;              // the guard's registration with the data module
    unsigned gravacoesCabecalho_ = 0;    // the header's posts begun (a unit that posted it leaves its row stale)
    // ---- the deletion of a document: its checks, then its unit from the before-delete to the after-delete
    struct ExclusaoDocumento {
        QString documento, serie, cliente, operacao, filial, entradaSaida, pedido;
        QDateTime data;
        int contrato = 0;
        bool reabrirPedido = false;
        bool excluirLivro = false;
    };
    std::unique_ptr<ExclusaoDocumento> exclusao_;
    void ExcluiDependentesDocumento(ExclusaoDocumento& e);
    void ConcluiExclusaoDocumento();
    void ExcluiDocumentosSerieF(const QString& sPedido);
    // ---- the fiscal book: the last row posted, remembered for the next new one
    struct MemoriaLivro {
        QDateTime data;
        QString cfop, serie, especie, operacao, emitente;
    };
    MemoriaLivro memoriaLivro_;
    int lfTentativas_ = 0;
    void PreparaLivro(TdmGlobal& dm);
    QVariantMap CFOPLivro(const QString& sCFOP);
    // Insert, modify and delete statements of a table's own columns, keyed by the old key values.
    static void MontaGravacao(db::UpdateSQL& u, const QString& tabela, const QStringList& colunas,
                              const QStringList& chave);
    void PreparaOperacao();
    void PreparaNSProduto();
    void PreparaVolumes(TdmGlobal& dm);
    void LigarServicosPesquisa();
    void DesligarServicosPesquisa();
    struct LoteValidade {
        QString numero;
        QVariant vencimento, fabricacao;
        int sequencia = 0;
        double disponivel = 0;
    };
    // the candidate lots of a product in expiry order (raises on failure)
    std::vector<LoteValidade> LotesPorValidade(const QString& sProduto, bool bFabricacao, bool bSomenteDisponiveis);
    static void PercorreLotesValidade(const std::vector<LoteValidade>& lotes, double rQuantidade,
                                      const std::function<void(const LoteValidade&, double)>& grava);
    void GravaLoteOrdemProducao(const LoteValidade& l, double rQuantidade, const LinhaLoteProducao& p);
    void VerificaSituacaoTributariaOperacao(db::DataSet& ds);
    int ContaDocumentosOperacao(const QString& sColuna, const QString& sTabela, const QVariant& codigo);
    QString operacaoExcluida_, chaveOperacaoExcluida_;
    QString cadastroExcluido_;          // the deleted message or classification, for its audit row
    std::unique_ptr<FonteTabelasWeb> fonteTabelasWeb_;
    void PreparaOperacaoEntrada();
    void PreparaCadastros();
    void PreparaTabelasWeb();
    // the AFVC09IG rows of the kind replaced by the records, as one unit (raises on failure)
    void SubstituiTabelaWeb(const QString& sTipo, const std::vector<QStringList>& registros);
    void RegistraTabelaWeb(const QString& sTipo, const QString& sResposta, const QStringList& campos);
    void PreparaDevolucao(TdmGlobal& dm);
    void CalculaImpostosItemDevolucao(db::DataSet& ds);
    void DesfazExclusaoDevolucao();   // back to before the return's delete began
    QString devolucaoExcluida_, devolucaoItemExcluido_;   // the deleted return's or item's text, for its audit row
    void PreparaItemCampos();
    void LigarCamposItem(db::DataSet& ds);
    QString OperacaoPorProdutoEstado(const QString& sProduto, const QString& sParceiro, bool bEntrada);
    double TotalItemCorrente(db::DataSet& it, double& descCond);
    void MovItemRecalculaTotal(db::DataSet& it, bool bTratarSemProduto);
    bool bQuantidadeZerada_ = false;   // the stock release was refused: the typed quantity goes to 0
    bool GravacaoItemDocumento(db::DataSet& ds, TraceScope& t);
    void CalculaImpostosItemDocumento(db::DataSet& ds, TraceScope& t);
    void ComplementoItemDocumento(db::DataSet& ds, TraceScope& t, bool inserindo);
    void VerificaContasDocumento(db::DataSet& ds, const QString& janela);
    void LigarRegrasDocumento();
    void CancelaDocumento(bool bPerguntar, bool bModoNFSe, bool bConfirmar);
    void ValidaDocumento();
    int iSequenciaExcluida_ = 0, iOrdemCompraExcluida_ = 0;
    QString chaveItemExcluido_;   // the deleted item's key for the integration log
    void PreparaGravacaoDocumentos();
    double CalculaPosicaoEstoque(const QString& sCodigo, bool bComitar);
    double CalculaPosicaoColecao(const QString& sCodigo, bool bComitar);
    double PosicaoEstoqueSemComitar(const QString& sCodigo) { return CalculaPosicaoEstoque(sCodigo, false); }
    void AtualizaColunasExtrasItem(const ItemDocumentoNovo& i);
    void InseriItemUnidade(const ItemDocumentoNovo& i, const QStringList& nomes, const QVariantList& valores);
    void ConcluiItem(const ItemDocumentoNovo& i);
    std::vector<ItemDocumentoNovo> itensUnidade_;
    // the unit's statements, prepared once for all its items, and the item table's columns read once
    std::unique_ptr<db::Query> quInsItemUnidade_, quAtuItemUnidade_;
    QSet<QString> colunasItemUnidade_;
    QStringList nomesItemUnidade_;          // the columns the insert statement was written for
    struct ExtraUnidade {
        enum Tipo { Valida, Ausente, Invalida };
        int indice;
        QString nome;
        Tipo tipo;
    };
    struct {
        QString lista;                      // the extra column list the update was written for
        std::vector<ExtraUnidade> colunas;
    } extrasUnidade_;
    // one row of a stock procedure run through spOutros (prepared before, unprepared after)
    QVariantMap ExecutaProcedimentoEstoque(const QString& sql, const QVariantList& valores);
    // A write on a product's stock row, tried again while another station holds the row.
    void GravaEstoqueProduto(const QString& sCodigo, const std::function<void()>& escrita);
    int reservaProfundidade_ = 0;
    QSet<QString> reservaVisitados_;       // products recomputed in one run of the reservation
    struct ReservasDoPedido {
        bool ativo = false, conta = false;   // conta: the order's items count in the reservation
        std::map<QString, double> somas;     // product + '\n' + collection -> the reservation's sum
        std::map<QString, double> gravar;    // product (upper case) -> the figure its row takes at the end
    } reservasPedido_;
    TdmGlobal& dm_;
    // the statements Ler keeps prepared, with their columns' upper-case names (worked out again only when the
    // query's names change, as after the statement is prepared again)
    struct ConsultaGuardada {
        std::unique_ptr<db::Query> q;
        QStringList colunas;
        std::shared_ptr<const QStringList> nomes;
    };
    std::unordered_map<QString, ConsultaGuardada> consultas_;
    ConsultaGuardada& Preparada(const QString& sql);
    db::Query& ConsultaPreparada(const QString& sql) { return *Preparada(sql).q; }
    // While the items are re-posted for the apportioned taxes: the answers of Ler by statement and values. The
    // loop writes only the document's rows, so every other row it reads stays as it was read first.
    std::optional<std::map<QString, Linha>> respostasRateio_;
    impostos::ConfigPercentuais LerPercentuais(const impostos::EntradaPercentuais& e);
    QVariantMap Operacao(const QString& sCodigo, const QString& sColunas)
    {
        return OperacaoLinha(sCodigo, sColunas).Mapa();
    }
    // an operation's row by the whole text of its select ("... from AFVC0901 where COD_OP = :COD_OP"), or by its
    // columns; no row for a blank or unknown code
    Linha OperacaoLinha(const QString& sCodigo, const QString& sColunas);
    Linha LerOperacao(const QString& sCodigo, const QString& sql);
    // a single-value lookup: its failure is reported and answers no row
    QVariantMap LerConsulta(const QString& rotina, const QString& sql, const QVariantList& valores = {})
    {
        return LerConsultaLinha(rotina, sql, valores).Mapa();
    }
    Linha LerConsultaLinha(const QString& rotina, const QString& sql, const QVariantList& valores = {});
};

// The fiscal part of dmGlobal (nullptr before the data module exists).
TdmFiscal* dmFiscal();

// True when the supplier (AUGC0501) is in the Simples Nacional regime; both rates are then 0.
bool FornecedorVerificaSimplesNacional(const QString& fornecedor, double& valor1, double& valor2);
void NFCarregaPesoLiquidoBruto(PesoItem& p);
// The operation's freight switch (OFSOMARFRETE) against the freight type: charged in the total, printed.
bool RetornaFreteCobrar(const QString& sOperacao, const QString& sTipoFrete);
bool RetornaFreteImprimir(const QString& sOperacao, const QString& sTipoFrete);
// The current document header posted without its save rules (the sibling packages use it).
void SalvaMovimentoSemEnventos();

// The stock select-list item of product searches (with its leading comma), "" when not shown.
QString RetornaSQLCampoEstoque(const QString& sProduto, const QString& sAlias);
// The shelf-position expression (refills sEstCodigoLocaisFilial).
QString RetornaSQLCampoPosicionamento(const QString& sProduto, const QString& sAlias, const QString& sPadrao);
// The quoted location codes of a branch, joined by commas.
QString LocaisEstoqueFilial(const QString& sFilial);
// The next number of a per-printer counter file: the last number stands on line index 246; the read, the
// increment and the write happen under a lock beside the file. Raises on a line that is not a number; a
// counter that cannot be written gives no number (the message shown, then the silent abort).
QString ProximoNumeroContador(const QString& arquivo);

// The auxiliary package's lot and serial-number entries (the stand-in answers 0, "" or false).
double AbreNumeroSerie(const LinhaNumeroSerie& l, const QString& sProduto, double rQuantidade);
QString RetornaProxNSDisponivel(const QString& sProduto);
QString RetornaRegrasValidacaoNumeroSerie(const QString& sProduto, const QString& sNumero, const QString& sLocal,
                                          const QString& sStatus);
QString NSRetornaCondicaoSQL(const LinhaNumeroSerie& l);
// The serial-number picker of the auxiliary package (the module answers it) with its 18 parameters: the count
// selected (-1 nothing to list, 0 a blank product) and the quoted list into sLista.
int SelecionaNumerosSerie(const QString& sStatus, const QString& sProduto, const QString& sCondicao,
                          const QString& sPedido, const QString& sOrdemCompra, const QString& sOrdemProducao,
                          const QString& sTextoExtra, int iOrdemServico, int iNumeroExtra, QString& sLista,
                          bool bQualquerStatus, int iRegistrar, const QString& sDocumento, const QString& sCliente,
                          const QString& sOperacao, const QString& sSerie, const QString& sFilial, bool bAutomatico);
// The quantity in stock of each lot of a product (:PRODUTO): NSNUMERO, QUANTIDADE.
QString SQLQuantidadeLoteEstoque();
// That quantity as an aggregate over a lot's rows (rows of movement "N" left out by the caller).
QString SQLExpressaoQuantidadeLote();

// The operation code most used by the documents of an operation kind ("" when none); for the sibling packages.
__attribute__((visibility("default"))) QString RetornaOperacaoMaisUsada(const QString& sTipo);

// Offered to the sibling packages (texts in UTF-8; arguments they do not use are accepted and not read).
extern "C" {
// Opens the stock-exit window on the newest document of a sales order.
__attribute__((visibility("default"))) void AbrirSaidaMercadoria(const char* pedido);
// The branch's accounting accounts of a partner and operation; 0 found leaves *credito and *debito as they were.
__attribute__((visibility("default"))) void LFMovVerificaContaContabilFilial(int* credito, int* debito,
                                                                             const char* filial,
                                                                             const char* parceiro,
                                                                             const char* operacao);
// Cancels a valid document or makes a cancelled one valid again (texts in UTF-8).
__attribute__((visibility("default"))) void AnularDocumento(const char* documento, const char* cliente,
                                                            const char* serie, const char* operacao,
                                                            const char* filial, bool perguntar, bool modoNFSe,
                                                            bool confirmar);
__attribute__((visibility("default"))) void InserirLoteOrdemProducaoValidade(
    double quantidade, double naoUsado, const char* produto, const char* pedido, int ordemProducao, int sequenciaItem,
    int sequenciaComposicao, const char* filial, const char* documento, const char* operacao, const char* serie,
    const char* naoUsado2, const char* parceiro);
// Revises every item of the document open in the data module (its quantity rules and its save).
__attribute__((visibility("default"))) void NFRevisarItens();
// The operation of the fiscal rules into `operacao`; the message code is read from `mensagem` and written back.
// Each buffer takes at most its size in bytes, the terminator included.
__attribute__((visibility("default"))) void RetornaOperacaoRegraFiscal(
    const char* ufOrigem, const char* parceiro, const char* operacaoPadrao, const char* produto, char* mensagem,
    int tamanhoMensagem, bool saida, const char* filialOrigem, int condicao, char* operacao, int tamanhoOperacao);
__attribute__((visibility("default"))) void BaixarLotePorValidade(
    double quantidade, const char* produto, const char* pedido, const char* filial, const char* documento,
    const char* operacao, const char* serie, const char* parceiro, int ordemProducao, int sequenciaItem,
    int sequenciaComposicao, const char* naoUsado);
}
