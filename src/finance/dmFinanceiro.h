#pragma once
// The finance part of the data module: receivable titles and their down payments, cash movement pairs, the
// cash-flow accounts with the other values of a title and their balances, the accounting entry, and the small
// registers (cheques, currencies, cost centres, payment types, card brands). Other subsystems reach it through
// dmFinanceiro() (or dmGlobal->ParteDe<TdmFinanceiro>("Financeiro")); every dataset is also found by name.
#include "core/uDataMod.h"
#include "finance/uLimiteCredito.h"
#include "finance/uParcelasPagar.h"
#include "finance/uPrevisao.h"
#include "platform/db/db.h"

namespace ui { class DBGrid; }
#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <utility>
#include <functional>
#include <map>
#include <vector>
#include <memory>
#include <optional>

// ---------------------------------------------------------------- arguments of the routines
// InseriParcelaReceber's 38 arguments, in their order.
struct ParcelaReceber {
    QString cliente;              // 1
    QString documento;            // 2
    QString serie;                // 3  CRSERIE, first 2
    QString filial;               // 4
    QString tipoDocumento;        // 5  first 2
    QString situacao;             // 6
    QString vendedor;             // 7
    QString historico;            // 8  first character
    QString portadorBanco;        // 9  first 3
    QString pedido;               // 10
    QString banco;                // 11 NUMERO_DO_BANCO
    QString observacao;           // 12
    int sequencia = 0;            // 13
    double valorDocumento = 0;    // 14..21 rounded to the cent
    double valorPago = 0;
    double desconto = 0;
    double devolucao = 0;
    double juros = 0;
    double bonificacao = 0;
    double representante = 0;
    double outros = 0;
    QDateTime emissao;            // 22
    QDateTime vencimento;         // 23 DATA_VENCIMENTO and CRVENCIMENTOORIGINAL
    QDate data10;                 // 24 DATA10 (the date)
    double pag10 = 0;             // 25 PAG10, not rounded
    QString operacao;             // 26 OFCODIGO, first 5
    QString operador;             // 27 first 5
    QString caixa;                // 28 first 2
    int ordemServico = 0;         // 29 AOCODIGO
    QString obs10;                // 30
    QString origem;               // 31 first character
    QString documentoOriginal;    // 32
    int tipoPagamento = 0;        // 33 IDCODIGO
    int contaDebito = 0;          // 34 PCCODIGODEBITO
    int contaCredito = 0;         // 35 PCCODIGOCREDITO
    QString tabelaVencimento;     // 36 TVCODIGO
    QString observacaoTef;        // 37 CRTEFOBSERVACAO
    int agCodigo = 0;             // 38 AGCODIGO
    // The arguments in their order, as a caller that holds them in a list passes them.
    static ParcelaReceber DaLista(const QVariantList& a);
};

// InseriParcelaReceberPaga's 35 arguments: 1 to 24 as above (the history written whole into its column), then
// the payment date, PAG10, operation, operator, cash register, service order, OBS10, origin, original
// document, payment-type id and TEF remark.
struct ParcelaReceberPaga {
    ParcelaReceber p;             // 1..24 (and 26..33, 37 by name)
    QDateTime dataPagamento;      // 25
    static ParcelaReceberPaga DaLista(const QVariantList& a);
};

// One movement row: InseriCXMovimento's 28 arguments, and the values AtualizarCXMovimento writes.
struct MovimentoCaixa {
    QString conta;                // 1  CONTA
    QString contaPartida;         // 2  CODIGO_BANCO
    QString filial;               // 3
    QString documento;            // 4  first 8
    QString codigoHistorico;      // 5  first 3
    QString receita;              // 6  first 2
    QString historico;            // 7  first 75
    QDateTime data;               // 8
    double entrada = 0;           // 9
    double saida = 0;             // 10
    int lancamento = 0;           // 11 the counter-row's CONTROLE
    double crSequencia = 0;       // 12
    QString cpSequencia;          // 13 first 2
    QString clfoCodigo;           // 14 first 5
    QString historicoAdicional;   // 15 first 80
    int centroCusto = 0;          // 16
    int veiculo = 0;              // 17
    int itemVeiculo = 0;          // 18
    double litros = 0;            // 19
    double kmInicial = 0;         // 20
    double kmFinal = 0;           // 21
    double minutoInicial = 0;     // 22
    double minutoFinal = 0;       // 23
    QDateTime emissaoConta;       // 24 the title's issue date (stored only when above 0)
    QString cheque;               // 25
    QString deposito = QStringLiteral("N");   // 26
    QString originado;            // 27
    int tipoPagamento = 0;        // 28
    int hcCodigo = 0;             // the standard history (AtualizarCXMovimento's 26th)
};

// InseriCXLancamentoCompleto's 25 arguments, in their order.
struct LancamentoCompleto {
    QString conta, contaPartida, filial, documento, historico;   // 1..5
    QDateTime data;                                              // 6
    double entrada = 0, saida = 0;                               // 7, 8
    double crSequencia = 0;                                      // 9
    QString cpSequencia, clfoCodigo, historicoAdicional;         // 10..12
    int centroCusto = 0, veiculo = 0, itemVeiculo = 0;           // 13..15
    double litros = 0, kmInicial = 0, kmFinal = 0, minutoInicial = 0, minutoFinal = 0;   // 16..20
    QDateTime emissaoConta;                                      // 21
    QString cheque;                                              // 22
    QString sinal = QStringLiteral("N");                         // 23 not stored
    QString codigoHistorico;                                     // 24
    int tipoPagamento = 0;                                       // 25
};

// InserirCtbLancamento's 28 arguments, in their order.
struct LancamentoCtb {
    int conta = 0;                // 1 pccodigo
    int lote = 0;                 // 2
    QString historico;            // 3 first 400
    double debito = 0, credito = 0;   // 4, 5
    QDate data;                   // 6
    QString documento;            // 7
    bool fimDoMes = false;        // 8 the entry date advanced one calendar month, less one day
    int contraPartida = 0;        // 9
    int contraSequencia = 0;      // 10 -123: null
    int empresa = 0;              // 11 pacodigo
    int hcCodigo = 0;             // 12
    int centroCusto = 0;          // 13
    QString id;                   // 14 lcid (null when empty)
    QString filial;               // 15
    QString emitente;             // 16
    QString pgSequencia;          // 17
    QString conciliado;           // 18
    QString banco;                // 19
    double xmCodigo = 0;          // 20
    double crSequencia = 0;       // 21
    double fitId = 0;             // 22
    int xmContraPartida = 0;      // 23
    int reCodigo = 0;             // 24 lcrecodigo
    int fmNfCodigo = 0;           // 25
    QString fmNfCfop;             // 26
    QString tipo;                 // 27 LCTIPO
    QString movimentoTipo;        // 28 LCMOVIMENTOTIPO
};

// DesdobraContasReceber's 28 arguments, in their order, and one of this program's.
struct ArgumentosDesdobra {
    double valor = 0;             // 1  the value to divide (adjusted along the way)
    QString tabela{};             // 2  payment-term table (TVCODIGO)
    QString documento{};          // 3
    QString cliente{};            // 4
    QString representante{};      // 5  CODIGO_VENDEDOR over the customer's representative
    QString banco{};              // 6  over the customer's bank
    QDateTime dataDocumento{};    // 7  DATA_EMISSAO and base of the due dates
    bool perguntar = false;       // 8  ask at the end whether to show the slip
    QString operacaoDocumento{};  // 9  operation of the document row and of its items; carnet switch
    double totalDocumento = 0;    // 10 PAG10, the minimum-value test, the single forecast
    QString serie{};              // 11 CRSERIE
    QString filial{};             // 12
    QString operacao{};           // 13 OFCODIGO
    QString operador{};           // 14 CROPERADOR
    QString caixa{};              // 15 CRCAIXA
    bool usarCreditos = false;    // 16
    bool sobrescrever = false;    // 17
    bool previsao = false;        // 18 cash forecasts
    QString pedido{};             // 19 PEDIDO
    int ordemServico = 0;         // 20 AOCODIGO
    int transporte = 0;           // 21 TCCODIGO
    int fatura = 0;               // 22 FACODIGO; the "nosso número" switch
    int nfcSequencia = 0;         // 23 NFCSEQUENCIAPAGAMENTO
    int nfcTipoPagamento = 0;     // 24 AGCODIGO
    QString chaveTef{};           // 25 CRCHAVETEF and CRTEFAUTORIZACAO
    int tipoPagamento = 0;        // 26 IDCODIGO (0 or less: the table's)
    QString observacaoTef{};      // 27 CRTEFOBSERVACAO
    QString controleTef{};        // 28 CRTEFCONTROLE
    // 29 false when the caller asked the credit question before its own unit: usarCreditos is then the answer,
    // and the split asks nothing while the unit holds its locks
    bool perguntarCreditos = true;
    // A split for a consumer-invoice payment (argument 23 or 24 above 0).
    bool PagamentoNFC() const { return nfcSequencia > 0 || nfcTipoPagamento > 0; }
};

// RetornaSaldoPeriodo's out values.
struct SaldoPeriodo {
    double saldo = 0;
    QDate dataSaldoAnterior;
    int livro = 0, pagina = 0;
    QString resumo;               // previous balance;entries;exits;count
};

class TdmFinanceiro : public TdmParte {
public:
    explicit TdmFinanceiro(TdmGlobal& dm);
    ~TdmFinanceiro() override;
    void DataModuleCreate(TdmGlobal& dm) override;

    // ---- datasets, all on IBTransaction1
    db::Query quReceber;          // ACRC5001 with customer, payment table, branch, bank and operation
    db::UpdateSQL usReceber;
    db::Query quRecEnt;           // the down payments of an order, ACRC50CREN
    db::UpdateSQL usRecEnt;
    db::Query quCXMov;            // ACXM9201 with the two accounts, vehicle, partner and branch
    db::UpdateSQL usCXMov;
    db::Query quCXContas;         // ACXC9001 with the parent's description and ordering code
    db::UpdateSQL usCXContas;
    db::Query quContaVal;         // the other values of a title, ACRC54OV
    db::UpdateSQL usContaVal;
    db::Query quCheque;           // ARQCHE01 with the issuer's name
    db::UpdateSQL usCheque;
    db::Query quMoeda;            // AGPC7601, newest month first
    db::UpdateSQL usMoeda;
    db::Query quCCusto;           // AUGC19CC
    db::UpdateSQL usCCusto;
    db::Query quTipoPagamento;    // AUGC72ID; shared: each window opens it on its own statement
    db::UpdateSQL usTipoPagamento;
    db::Query quBandeira;         // ACRC50BA
    db::UpdateSQL usBandeira;
    db::Query quControleBandeira; // a card receivable's control row (parameter CRBACODIGO), read only
    // The payment types as the finance windows list them: every row of AUGC72ID, by code.
    static QString TodosTiposPagamento() { return QStringLiteral("select * from AUGC72ID order by idcodigo"); }

    // ---- receivables
    // Writes one title; true once the insert ran (false when it or its commit failed, after the message).
    bool InseriParcelaReceber(const ParcelaReceber& p);
    // InseriParcelaReceber under the sequence after the highest `maximo` reads (on the main transaction, its
    // values bound in order); a sequence another station took meanwhile, committed or not, is taken again on the
    // next. The sequence stored, or 0 when the title was not written (after the message).
    int InseriParcelaReceberNaSequencia(ParcelaReceber p, const QString& maximo, const QVariantList& valores);
    // The paid variant of the sibling packages: the insert alone, inside the caller's transaction, no rounding.
    void InseriParcelaReceberPaga(const ParcelaReceberPaga& p);
    // Reopens quReceber on the customer's document (or order under CROPCAO "C"), with the extra condition.
    void CarregaParcelasReceber(const QString& cliente, const QString& documento, const QString& condicao,
                                const QString& pedido = {});
    void CarregaReceberEntrada(const QString& documento, const QString& cliente, const QString& filial,
                               const QString& serie, const QString& pedido);
    void quReceberCalcFields(db::DataSet& ds);
    void quReceberBeforeOpen(db::DataSet& ds);
    // ---- the receivable rules (the events of quReceber and their routines)
    // Set by another package: the forecast after a save takes VALOR_DOCUMENTO alone.
    bool bCRContaDespJuros = false;
    void quReceberNewRecord(db::DataSet& ds);
    void quReceberAfterScroll(db::DataSet& ds);
    void quReceberBeforePost(db::DataSet& ds);
    void quReceberAfterPost(db::DataSet& ds);
    void quReceberBeforeDelete(db::DataSet& ds);
    void quReceberAfterDelete(db::DataSet& ds);
    void quReceberNUMERO_DOCUMENTOSetText(db::Field& f, const QString& texto);
    void quReceberCODIGO_CLIENTEChange(db::Field& f);
    void quReceberCODIGO_FILIALChange(db::Field& f);
    void quReceberNUMERO_DO_BANCOChange(db::Field& f);
    void quReceberOFCODIGOChange(db::Field& f);
    void quReceberVALOR_DOCUMENTOChange(db::Field& f);
    void quReceberVALOR_JUROSChange(db::Field& f);
    void quReceberVALOR_DESCONTOChange(db::Field& f);
    void quReceberVALOR_DESCONTOSetText(db::Field& f, const QString& texto);
    void quReceberCRNOSSONUMEROSetText(db::Field& f, const QString& texto);
    void quReceberCRDATABOLETOValidate(db::Field& f);
    void quReceberCRDATACAIXAChange(db::Field& f);
    void CREmitirContaCobrancaCartorio();
    void CXMovAtualizaValorPelaContaReceber(double codigoMovimento, double valorPago);
    void CRValidarCXPrevCorrente();
    void CRTornarProvisaoCorrente();
    // A receivable (payable sequence empty) or a payable: its situation recomputed after a write-off.
    void AtualizaSituacaoContasReceberPagar(const QString& documento, const QString& clienteFornecedor,
                                            const QString& filial, const QString& sequenciaPagar,
                                            double sequenciaReceber);
    QString CRRetornaTipoPelaOperacao(const QString& operacao, const QString& tipoAtual);
    double CalculaJurosCompostoDiario(double valor, double taxa, double dias);

    // ---- due dates
    bool DiaUtil(const QDate& data);                      // no holiday row (weekends are working days here)
    int DiasUteisMes(const QDate& data);                  // days of the month less its holiday rows
    QDate TVRetornarProximoDiaSemana(const QDate& data, const QString& diaSemana);
    QDate TVRetornarDiaFixoVencimento(const QString& tabela, const QDate& data);
    // The instalments of a table with explicit due dates (written when `inserir`).
    void VerificaVencimentoVariavelConta(bool inserir, bool sobrescrever, int& parcela, int& quantidade,
                                         int& proximaSequencia, double& totalDocumento, double& valor,
                                         const QString& cliente, const QString& documento, const QString& serie,
                                         const QString& filial, const QString& tipoDocumento, const QString& banco,
                                         const QString& operacao, const QDateTime& emissao,
                                         const QString& codigoTabela = {});   // empty: quTabVenc's current row

    // ---- the split of a document into receivable instalments
    struct Desdobramento;         // the working state of one split (dmFinanceiroDesdobra.h)
    void DesdobraContasReceber(const ArgumentosDesdobra& a);
    void MostraDesdobramento(const QString& documento, const QString& parceiro, const QString& filial,
                             const QString& serie, bool pagar, bool receber);
    void CRVerificaOperacaoSubtracao(const QString& documento, const QString& cliente, const QString& serie,
                                     const QString& filial, const QString& operacao, double& valor);
    double CRVerificarValorOperacaoPorItem(double valor, const QString& documento, const QString& serie,
                                           const QString& operacao, const QString& cliente, const QString& filial);

    // ---- customer credits and discount credits
    int CRProximoSequenciaCredito(const QString& documento, const QString& filial, const QString& cliente,
                                  const QString& situacao, const QString& tipo);
    bool CRUtilizarCreditoDesdobre(const QString& cliente);
    double DescontarContasCredito(double valor, const QString& documento, const QString& serie,
                                  const QString& operacao, const QString& cliente, const QString& filial,
                                  int& recibo, const QString& pedido);
    void SobreEscreverContasReceber(const QString& filial, const QString& cliente, const QString& documento);
    void GeraCreditoCliente(const QString& cliente);
    double RetornaCreditoDisponivelDocumento(const QString& documento, const QString& serie, const QString& filial,
                                             const QString& operacao, const QString& cliente);
    double RetornaCreditoDisponivelVendedor(const QString& vendedor, const QDate& data);
    double RetornaCreditoDescontoUtilizado(const QString& pedido, bool excluirItemAtual);
    void ValidaCreditoDesconto(const QString& texto1, const QString& texto2, const QDate& data, bool flag);

    // ---- credit limit and overdue days
    double RetornaLimiteCredito(const QString& cliente);
    double RetornaLimiteCompras(const QString& cliente, const QString& tabela);
    bool ValidaLimCredPorUsuario();
    void RetornaQtdeDiasAtraso(const QString& cliente, int& dias, int& quantidade);
    // The late fine of an open receivable on the reference date (0 when none is due).
    double RetornaContaReceberMulta(const QDate& referencia, const QDate& vencimento, double valor,
                                    const QString& situacao);

    // ---- returns and reversals of exit documents
    // The value of a return booked on the titles of the exit document; answers what no title absorbed.
    double DevolucaoNotaFiscalContasReceber(const QString& documento, const QString& serie, const QString& filial,
                                            double valor, const QString& observacao);
    void DeletaContasReceberSaida(const QString& documento, const QString& serie, const QString& cliente,
                                  const QString& operacao, const QString& filial, double total);
    void EstornaContasReceberSaida(const QString& documento, const QString& serie, const QString& cliente,
                                   const QString& filial);
    // One instalment deleted through quReceber (its rules run).
    void ExcluirParcelaReceber(const QString& documento, const QString& cliente, const QString& filial,
                               double sequencia);

    void quRecEntNewRecord(db::DataSet& ds);
    void quRecEntBeforePost(db::DataSet& ds);
    void quRecEntAfterPost(db::DataSet& ds);
    void quRecEntAfterOpen(db::DataSet& ds);

    // ---- cash movements
    // Refuses (warning, abort) a movement dated on or before the closing date under CXIMPEDERETROATIVO "S".
    void VerificaAlteracaoRetroativa(const QDate& data);
    int SequenciaCXMovimento(const QString& conta);
    int InseriCXMovimento(const MovimentoCaixa& m);                 // the new CONTROLE, or -1
    int InseriCXLancamentoCompleto(const LancamentoCompleto& l);    // the first row's CONTROLE, or -1
    // Rewrites the row (account, control) under the bank-account rule; values stored as given.
    void AtualizarCXMovimento(const MovimentoCaixa& m, int controle, int controleProprio);
    void AtualizarCXMovimentoCorrente();
    void VerificaCXLancamentoMoeda(const QString& conta, const QDateTime& data, double& entrada, double& saida);
    void ExcluirCXMovimento(const QString& conta, int controle, const QDateTime& data = {});
    bool VerificaCXLancamento(const QString& tipo, const QString& documento, const QString& clfo,
                              const QString& filial, const QDateTime& data, const QString& sequencia);
    void CarregaCXMov(const QString& conta, int controle, const QString& inicio, const QString& fim, bool todasContas,
                      int veiculo, int indiceCampo, const QString& filtro1, const QString& filtro2,
                      const QString& filial, const QString& condicao);

    // ---- cash entries of titles born paid
    int VerificaCXLancamentoContaReceberAVista(const QString& documento, const QString& cliente,
                                               const QString& filial, const QDateTime& pagamento,
                                               const QDateTime& emissao, double valorPago, double sequencia,
                                               const QString& operacao);
    int VerificaCXLancamentoContaPagarAVista(const QString& documento, const QString& fornecedor,
                                             const QString& filial, const QString& sequencia,
                                             const QString& operacao, const QDateTime& dataDocumento,
                                             const QDateTime& emissao, double valor);
    void ExcluirCXLancamentoContaAVista(const QString& documento, const QString& cliente, const QString& filial,
                                        const QDateTime& pagamento, const QDateTime& emissao, double valorPago,
                                        double sequencia, const QString& operacao);

    // ---- accounting entry and bonus
    int InserirCtbLancamento(const LancamentoCtb& l);               // LCSEQUENCIA, or -1
    // Settles the bonus title (type "O") of the sequence and branch; customer and document narrow it, and
    // without them a call that would change more than one title is refused.
    void LiquidaBonus(const QString& sequencia, const QString& obs2, const QString& filial, const QString& agencia,
                      const QString& cheque, const QString& banco, const QString& obs1, const QString& portador,
                      const QString& contaCheque, double despesa, const QString& cliente = {},
                      const QString& documento = {});

    // ---- cash-flow accounts, other values, balances
    void CarregaCXConta(const QString& conta);
    void CXContaVerificaLigacaoCorrente(const QString& coluna, const QVariant& valor);
    void CarregaContaVal(const QString& documento, const QString& emitente, const QString& filial,
                         const QString& sequencia, const QString& tipo);
    SaldoPeriodo RetornaSaldoPeriodo(const QString& conta, const QDate& data, const QString& filial);
    void InsereACXC90HS(const QString& conta, const QString& filial, const QString& historicoConciliacao,
                        const QString& historicoFluxo, const QString& banco, const QString& contaDestino);
    // The customer's own analytic account (ClienteAbreContratoConta, steps 1 to 3).
    void ClienteAbreContratoConta(const QString& codigo, const QString& nome, bool mostrarContas);
    void quCXContasNewRecord(db::DataSet& ds);
    void quCXContasBeforePost(db::DataSet& ds);
    void quCXContasAfterPost(db::DataSet& ds);
    void quCXContasBeforeDelete(db::DataSet& ds);
    void quCXContasAfterDelete(db::DataSet& ds);
    void quCXContasAfterOpen(db::DataSet& ds);
    void quCXContasCalcFields(db::DataSet& ds);
    void quCXContasCONTASetText(db::Field& f, const QString& texto);
    void quCXContasCONTA_DE_BANCOChange(db::Field& f);
    void quCXContasXCCODIGOSINTETICOChange(db::Field& f);
    void quContaValNewRecord(db::DataSet& ds);
    void quContaValBeforePost(db::DataSet& ds);
    void quContaValAfterPost(db::DataSet& ds);
    void quContaValBeforeDelete(db::DataSet& ds);
    void quContaValAfterDelete(db::DataSet& ds);

    // ---- registers
    void CarregaCheque(const QString& banco, const QString& agencia, const QString& numero, int sequencia);
    void CarregaMoeda(const QString& anoMes, const QString& moeda);
    // The dollar's published selling rate of the day into its column of the currency register (the month's row
    // made when missing); false when none was stored (no dollar registered, no quote that day, a failed fetch,
    // which is told).
    bool CapturarCotacaoMoeda(const QDate& data);
    // The chart of accounts of processing company `origem` in place of `destino`'s, as one unit, after the
    // question when asked; false (after its notice) for the same company or an unknown one.
    bool ImportarPlanoContas(int origem, int destino, bool perguntar);
    int DuplicaCadastroTipoPagamento(int codigo);
    void CalculaMediaMoeda(db::Field& f);
    void quChequeNewRecord(db::DataSet& ds);
    void quChequeBeforePost(db::DataSet& ds);
    void quChequeAfterPost(db::DataSet& ds);
    void quChequeBeforeDelete(db::DataSet& ds);
    void quChequeAfterDelete(db::DataSet& ds);
    void quMoedaNewRecord(db::DataSet& ds);
    void quMoedaBeforePost(db::DataSet& ds);
    void quMoedaAfterPost(db::DataSet& ds);
    void quMoedaBeforeDelete(db::DataSet& ds);
    void quMoedaAfterDelete(db::DataSet& ds);
    void quMoedaMOEDAChange(db::Field& f);
    void quCCustoNewRecord(db::DataSet& ds);
    void quCCustoBeforePost(db::DataSet& ds);
    void quCCustoAfterPost(db::DataSet& ds);
    void quCCustoBeforeDelete(db::DataSet& ds);
    void quCCustoAfterDelete(db::DataSet& ds);
    void quTipoPagamentoNewRecord(db::DataSet& ds);
    void quBandeiraNewRecord(db::DataSet& ds);

    // ---- payable titles (dmFinanceiroPagar*.cpp)
    db::Query quPagar;            // ACPC6001 with the branch, the payment table and the complementary situation
    db::UpdateSQL usPagar;
    // Reopens quPagar on the supplier's document (all three "*" with a condition: every row of the condition).
    void CarregaParcelasPagar(const QString& fornecedor, const QString& documento, const QString& condicao,
                              const QString& serie);
    QString TextoSituacaoPagar(const QString& situacao);
    void quPagarNewRecord(db::DataSet& ds);
    void quPagarCalcFields(db::DataSet& ds);
    void quPagarAfterScroll(db::DataSet& ds);
    void quPagarBeforePost(db::DataSet& ds);
    void quPagarAfterPost(db::DataSet& ds);
    void quPagarBeforeDelete(db::DataSet& ds);
    void quPagarAfterDelete(db::DataSet& ds);
    void quPagarBeforeClose(db::DataSet& ds);
    void quPagarCODIGO_FORNECEDORChange(db::Field& f);
    void quPagarNUMERO_DOCUMENTOChange(db::Field& f);
    void quPagarPGLOCALChange(db::Field& f);
    void quPagarVALOR_DCTOChange(db::Field& f);
    void quPagarValorSetText(db::Field& f, const QString& texto);   // VALOR_DCTO and VALOR_PAGO
    void quPagarDATA_PGTOChange(db::Field& f);
    void quPagarCCCODIGOChange(db::Field& f);
    void quPagarASCODIGOChange(db::Field& f);
    // One payable written directly (no rule, no commit); false after the message when the insert failed.
    bool InseriParcelaPagar(const ParcelaPagar& p);
    // The document's value split into payable instalments by its payment terms, as one unit.
    void DesdobraContasPagar(const ArgumentosDesdobraPagar& a);
    // The value less the document's items whose operation is a return; their total in `devolvido`.
    double CPVerificarValorOperacaoPorItem(double valor, const QString& documento, const QString& serie,
                                           const QString& operacao, const QString& fornecedor, const QString& filial,
                                           double& devolvido);
    // The payables of the current entry document of quMov.
    void GerarEntradaCPagar();
    // The withheld-tax payables released when their title is paid, and their forms printed.
    void ControlaBaixaPagarRetencoes(const QString& situacao, const QString& nomeFornecedor,
                                     const QString& fornecedor, const QString& documento, const QString& filial,
                                     const QString& sequencia, const QDateTime& emissao,
                                     const QDateTime& vencimento, int icCodigo);
    // The agenda notice of a deleted title (ACRC5001 or ACPC6001) when a pattern row asks for one.
    void VerificaEnvioSMSExclusao(const QString& texto, const QString& tabela);

    // ---- receipts (dmFinanceiroRecibo.cpp); quRecibo's Tag is the company's role: 1 payer, 2 receiver, else ask
    db::Query quRecibo;           // AUGC40RB
    db::UpdateSQL usRecibo;
    db::Query quReciboIt;         // AUGC40RBIT with two product columns
    db::UpdateSQL usReciboIt;
    // Reopens quRecibo on one receipt (every receipt for 0).
    void CarregaRecibo(int numero);
    void CarregaReciboItem(int numero);
    void quReciboNewRecord(db::DataSet& ds);
    void quReciboRBLOCALChange(db::Field& f);
    void quReciboItNewRecord(db::DataSet& ds);
    void quReciboItPRCODIGOChange(db::Field& f);
    void quReciboItAfterPost(db::DataSet& ds);
    // The receipt of a customer credit (credit number, customer, branch, the credit's sequence, amount): its number.
    int EmitirReciboContaReceberCredito(const QString& credito, const QString& cliente, const QString& filial,
                                        double sequencia, double valor);
    void EmitirReciboContaReceberCorrente(const QString& documento);
    void EmitirReciboContaPagarCorrente(const QString& documento);
    void EmitirReciboCXMovSaidaCorrente(const QString& movimento, const QString& fornecedor, double valor);
    void EmitirReciboCXMovOCCorrente(const QString& movimento, const QString& fornecedor, double valor);
    void ReciboImportarItensContrato(int numero, int contrato);
    void ReciboImportarItensPedidoVenda(int numero, const QString& pedido, const QString& entrega);

    // ---- purchase-order payables (dmFinanceiroPagarOC.cpp)
    // "1" and the order number in six digits.
    static QString DocumentoOrdemCompra(int ordem);
    void OCGerarContasPagar(int ordem, bool previsao, bool apenasSaldo, bool sobrescrever, const QString& data,
                            bool atualizar);
    // The check of an entry document naming an order; the answer is kept from one call to the next.
    void VerificaPrevisaoPagarOC(int ordem, const QString& fornecedor, QString& resposta);
    void DeletaProvisaoOCPagar();
    void CarregaProvisaoOCPagar(const QString& fornecedor, const QString& ordem, const QString& naoUsado,
                                const QString& serie);

    // ---- cash forecasts (dmFinanceiroPrevisao*.cpp)
    db::Query quCXPrev;           // ACXC94XP with the account's description and mode; its Tag is the kind
    db::UpdateSQL usCXPrev;
    void InserirCXPrevisao(const PrevisaoTitulo& p);
    void InserirCXLancamentoPrevisao(const PrevisaoTitulo& p, const QString& conta, double valor);
    void AtualizaCXPrevCadastroConta(const PrevisaoTitulo& p, db::DataSet& titulo);
    void CarregaCXPrevisao(const QString& documento, const QString& emitente, const QString& sequencia,
                           const QString& tipo, const QString& filial, const QString& contrato, const QString& conta,
                           const QString& condicao);
    double RetornaAcumuladoPrevisaoCorrente();
    bool CXPrevValidaValorLancado(bool abortar, bool fechar);
    // The forecast of a title launched into cash entries; the sum launched.
    double GerarCXPrevisaoLancamento(const QString& documento, const QString& emitente, const QString& sequencia,
                                     const QString& tipo, const QString& filial, const QString& contaCaixa,
                                     const QDateTime& data, const QDateTime& emissao, const QString& condicao,
                                     double lancado, double totalConta);
    void EspecificarCXPrevisaoPorOrigem();
    // A title's forecast sum: rows on discount accounts ("D") subtracted when positive, floored at 0.
    double SomaPrevisaoTitulo(const QString& condicao, const QVariantList& valores);
    int TagPrevisao(const QString& tipo);
    QString TipoPrevisao(int tag);
    void quCXPrevNewRecord(db::DataSet& ds);
    void quCXPrevCalcFields(db::DataSet& ds);
    void quCXPrevBeforePost(db::DataSet& ds);
    void quCXPrevAfterPost(db::DataSet& ds);
    void quCXPrevBeforeDelete(db::DataSet& ds);
    void quCXPrevAfterDelete(db::DataSet& ds);
    void quCXPrevBeforeClose(db::DataSet& ds);
    void quCXPrevXCCODIGOChange(db::Field& f);
    void quCXPrevXCCODIGOSetText(db::Field& f, const QString& texto);
    void quCXPrevHCCODIGOChange(db::Field& f);
    void quCXPrevXPVALORSetText(db::Field& f, const QString& texto);

    // ---- fixed accounts and their payables (dmFinanceiroPagarFixo.cpp)
    db::Query quFixo;             // ACPC9601 with the supplier's name
    db::UpdateSQL usFixo;
    void quFixoNewRecord(db::DataSet& ds);
    void quFixoCODIGO_FORNECEDORChange(db::Field& f);
    void quFixoXCCODIGOChange(db::Field& f);
    void quFixoBeforePost(db::DataSet& ds);
    void quFixoAfterPost(db::DataSet& ds);
    void quFixoBeforeDelete(db::DataSet& ds);
    void quFixoAfterDelete(db::DataSet& ds);
    // Fills the current quPagar row (appended or edited) from a fixed account.
    void CPPreencherDadosContaFixa(int conta, const QString& fornecedor, const QDate& vencimento, double valor,
                                   const QString& contaCaixa, const QString& filial, const QString& observacao,
                                   bool provisao, int centroCusto);
    // The account's forecast templates (kind "X" under its own sequence) copied to the new payable.
    void InserirPrevisaoDaContaFixa(const QString& fornecedor, const QString& documento, const QString& filial,
                                    const QString& sequencia, int conta);
    // The payables of every row of quFixo (period, kind "P", frequency "P"/"M"/"I"/"F", start).
    void GerarContaAutomatica(const QString& periodo, const QString& tipo, const QString& frequencia,
                              const QString& inicial);
    // The same for the rows selected in the grid (frequency "M" or "S"; dates "dd/mm/yy").
    void GerarContaAutomaticaUnica(const QString& periodo, const QString& tipo, const QString& frequencia,
                                   const QString& inicial, ui::DBGrid& grade);
    void GerarContaAutomatica1Mes(const QString& filtro, const QString& mes, bool provisao);
    void GerarContaAutomaticaVariosMeses(const QString& filtro, const QString& ultimoMes, const QString& primeiroMes,
                                         const QString& frequencia, bool provisao, QDate& inicio, QDate& fim);
    void GerarContaAutomaticaFrequencia(const QString& inicial, const QString& frequencia, bool provisao,
                                        QDate& inicio, QDate& fim);
    // ---- partial payments of a title and the reopen of its balance
    // One partial payment (negative: one undone) in the title's next free slot; kind "R" receivable, "P" payable.
    void CaixaReparcelaConta(double valor, const QString& clienteFornecedor, const QString& documento,
                             const QString& sequencia, const QString& tipo, const QDateTime& data, bool quitado,
                             const QString& historico, const QString& observacao, bool dataPagamento);
    void CRPagarReparcelaReabrir();   // on quReceber's current title
    void CPPagarReparcelaReabrir();   // on quPagar's current title

    // ---- typing, saving and deleting a cash movement (the events of quCXMov)
    double rCXValorLancadoUsuario = 0;    // the value of the movement being posted
    QString sAuxiliarGeral;               // document of the open title a credit paid
    int iAuxiliarGeral = 0;               // sequence of a new credit title
    QDateTime dUltimaDataMovimento;       // the date and account of the last movement posted in this run
    QString sUltimaContaMovimento;
    void quCXMovNewRecord(db::DataSet& ds);
    void quCXMovBeforeEdit(db::DataSet& ds);
    void quCXMovCalcFields(db::DataSet& ds);
    void quCXMovBeforePost(db::DataSet& ds);
    void quCXMovAfterPost(db::DataSet& ds);
    void quCXMovBeforeDelete(db::DataSet& ds);
    void quCXMovAfterDelete(db::DataSet& ds);
    void quCXMovCONTASetText(db::Field& f, const QString& texto);
    void quCXMovCODIGO_BANCOSetText(db::Field& f, const QString& texto);
    void quCXMovVALOR_ENTRADASetText(db::Field& f, const QString& texto);
    void quCXMovVALOR_SAIDASetText(db::Field& f, const QString& texto);
    void quCXMovCONTAValidate(db::Field& f);
    void quCXMovCONTAChange(db::Field& f);
    void quCXMovCODIGO_BANCOChange(db::Field& f);
    void quCXMovHCCODIGOChange(db::Field& f);
    void quCXMovHCCODIGOADICIONALChange(db::Field& f);
    void quCXMovCLFOCODIGOChange(db::Field& f);
    void quCXMovEVPLACAChange(db::Field& f);
    void quCXMovEVCODIGOChange(db::Field& f);
    void quCXMovIVCODIGOChange(db::Field& f);
    // Receivables from an entry on an account with a payment-term table.
    void VerificaCaixaContasReceber();

    // ---- settlement of titles through cash entries
    // The complement pair of a movement and its title column; the first row's CONTROLE, -1 when nothing was posted.
    int LancamentoCaixaJuroDesconto(double entrada, double saida, const QString& contaComplemento,
                                    const QString& contaMovimento, const QString& documento,
                                    const QString& clienteFornecedor, const QString& filial,
                                    const QString& sequenciaPagar, double sequenciaReceber, const QDateTime& data,
                                    const QString& tipo, bool lancarCaixa, const QString& tipoConta,
                                    bool atualizarConta);
    void VerificaCXBaixaReceberCorrente();
    void VerificaCXBaixaPagarCorrente();
    void CXLancarJurosDespesa(const QString& contaJuros, const QString& contaDespesa, double juros, double despesa);
    void ExecutarLctosCxMovimentoComplemento(const QString& contaJuros, const QString& contaDesconto,
                                             double valorAnterior, double valorPago, double juros, double desconto,
                                             double valorQuitado);
    void VerificaCXPrevisaoMultipla(double valorLancado);
    void CancelarBaixaContasCXMov(double entrada, double saida, const QString& sequencia, const QString& documento,
                                  const QString& cliente, const QString& fornecedor, const QDateTime& data,
                                  const QString& filial, const QString& tipoLancamento);

    // ---- bank records, their options, return layouts and payment-term links
    db::Query quBanco;            // AUGC0901, active records
    db::UpdateSQL usBanco;
    db::Query QuOpBanco;          // AUGC09CL of one owner (parameters ID, IDCODIGO)
    db::UpdateSQL usOpBanco;
    db::Query quBancoRetorno;     // AUGC09RE with the bank's name
    db::UpdateSQL usBancoRetorno;
    db::Query quBancoTabVenc;     // AUGC0901TV with the table's description
    db::UpdateSQL usBancoTabVenc;
    void CarregaOpcoesBancariasEspecificas(const QString& id, const QString& codigo);
    void CarregaBancoFormasPagamento(const QString& banco, const QString& agencia);

    // The statement of a rule, prepared once and kept while the part lives (closed between uses).
    db::Query& Comando(const QString& sql);

private:
    // VerificaContaCxBanco on the part's prepared statement.
    bool ContaBanco(const QString& conta);
    // What the cash rules read of an account's register row (empty texts when the account is not registered).
    struct RegistroConta {
        bool permitida = false;   // registered and allowed to the user (CXRestricaoUsuario)
        bool banco = false;       // CONTA_DE_BANCO "S"
        QString ativo, centroCustoObrigatorio, despesa, tabela, tipo, historicoPadrao;
    };
    // Both accounts' register rows in one read; while a movement of quCXMov is being saved, the rows its
    // BeforePost read serve the rest of the save (the counter-row, its copy) without reading them again.
    std::pair<RegistroConta, RegistroConta> ContasDoRegistro(const QString& conta, const QString& partida);
    void EsqueceContasDaGravacao()
    {
        caixa_.guardaContas = false;
        caixa_.contas.clear();
    }
    // InseriCXMovimento, telling the caller whether both accounts were bank accounts.
    int InsereMovimento(const MovimentoCaixa& m, bool* duasContasBanco);
    // The history a row stores under the account's default (the partner's name read when it is used).
    QString HistoricoComPadraoDaConta(const QString& padrao, const MovimentoCaixa& m);
    std::vector<db::DataSet*> DataSets();
    void CriaReceber();
    void LigaRegrasReceber();
    // InseriParcelaReceber's insert and born-paid entry, raising the insert's failure instead of reporting it.
    void InsereParcela(const ParcelaReceber& p);
    // The cash entry of a title born paid ("*"), with its code written on the title; a failure is shown.
    void LancaParcelaPaga(const ParcelaReceber& p);
    // The split's own steps (dmFinanceiroDesdobra*.cpp), by the step numbers of its rule.
    void DesdobraCorpo(Desdobramento& d);          // 6 to 34, inside the split's unit
    void DesdobraDados(Desdobramento& d);          // 7
    void DesdobraAjustes(Desdobramento& d);        // 9 to 11
    void DesdobraEntradas(Desdobramento& d);       // 13
    void DesdobraTaxas(Desdobramento& d);          // 16, 17
    void DesdobraPercentuais(Desdobramento& d);    // 18
    void DesdobraSeparados(Desdobramento& d);      // 20
    void DesdobraManuais(Desdobramento& d);        // 25
    void DesdobraParcela(Desdobramento& d);        // 28, one instalment
    void DesdobraVencimento(Desdobramento& d);     // 28.7 fixed day and weekday
    void DesdobraNossoNumero(Desdobramento& d);    // 28.13
    void DesdobraVincula(Desdobramento& d);        // 30
    void DesdobraFinal(Desdobramento& d);          // 31 to 34
    // The unit each save and each deletion of quReceber is with its row (0 = none open).
    int unidadeGravacao_ = 0;
    bool gravandoReceber_ = false;   // the save's rules are writing the row's own value
    bool propoeSequenciaReceber_ = true;   // the customer reaction proposes a sequence (not while a split numbers)
    // The names a title's field reactions read (customer, branch, bank, operation), kept by statement and code
    // while one split writes its titles (LembraNomes): every title sets the same codes, and the split writes
    // none of those tables. Outside a split each reaction reads the table. The statement is a text written in
    // the code: it is known by its address, so a title's look-up makes no text of its own.
    struct LembraNomes;
    using NomesLembrados = QHash<std::pair<const char*, QString>, QVariant>;
    std::optional<NomesLembrados> nomesLembrados_;
    QVariant Nome(const char* sql, const QVariant& codigo);
    QVariantList LinhaLembrada(const char* sql, const QVariant& codigo);   // Nome's row of several columns
    int unidadeExclusao_ = 0;
    QString chaveExcluidaReceber_;   // the integration key of the title being deleted
    QString textoExcluidoReceber_;   // document/sequence/customer of the title being deleted
    void CriaCaixa();
    void CriaPagar();
    void LigaRegrasPagar();
    void PreencheServicosPagar();
    void EsvaziaServicosPagar();
    int unidadeGravacaoPagar_ = 0;   // the save of quPagar with its rules' writes
    // The fixed accounts' generation posts each payable inside a unit of its own that goes back whole when the
    // post fails: the save opens no second unit (savepoint) within it.
    bool gravaNaUnidadeFixa_ = false;
    int unidadeExclusaoPagar_ = 0;   // the deletion with every link it loosens
    bool reacaoFornecedor_ = true;   // the supplier reaction (the split sets the supplier without it)
    // The split storing the cash entry of an instalment it has just written paid: that save is the split's own
    // and asks no release of a paid title.
    bool ligaMovimentoPagar_ = false;
    bool propoeSequenciaPagar_ = true;   // the field reactions propose a sequence (not while a routine numbers it)
    QString fornecedorCalcPagar_, nomeCalcPagar_;   // the supplier's name of the row being typed, by its code
    QString sCodigoExcluido;         // document/sequence/supplier of the payable being deleted
    QString chaveExcluidaPagar_;
    void CriaFixo();
    void CriaRecibo();
    QVariantList DadosEmpresaRecibo(const QString& filial);
    void NovoRecibo(int papel);
    void AbreJanelaRecibo();
    void AcrescentaItemRecibo(const QString& produto, double quantidade, double valor, const QString& descricao = {});
    void GravaValorRecibo(int numero, double total);
    void CriaCXPrev();
    QStringList SelecaoCXPrev();
    void SemeiaImpostos();
    QString textoExcluidoPrevisao_;
    QString FiltroFilialFixo();
    bool GravaPagarFixo(const QDate& vencimento, bool provisao, const QString& observacaoPadrao);
    void AbrePagarSemLinhas(const QString& fornecedor, const QString& condicao);
    std::pair<QString, QString> pagarSemLinhas_;   // the supplier and filter quPagar was last opened empty for, its text
    void GerarContas(const QString& periodo, const QString& tipo, const QString& frequencia, const QString& inicial,
                     ui::DBGrid* grade);
    // The duplicate-key message of the save (document, sequence, supplier, the option hint, the fixed account).
    QString MensagemPagarDuplicado(db::DataSet& ds);
    void CriaContas();
    void CriaCadastros();
    void PreencheServicos();
    // The save of a movement is one unit from BeforePost to the end of AfterPost; its deletion one up to AfterDelete.
    struct GravacaoCaixa {
        int unidade = 0;              // the save's unit (0 = none open)
        int unidadeExclusao = 0;      // the deletion's
        bool baixar = false;          // the write-off BeforePost decided, made after the store
        bool parDesfeito = false;     // CONTA or CODIGO_BANCO changed on a saved row: the old pair goes at the save
        QString partidaAntiga;        // the saved row's other account and its counter-row's CONTROLE
        int lancamentoAntigo = 0;
        int numerosTomados = 0;       // a new row's numbers refused in this save (held by another station)
        QString textoExcluido, chaveExcluida;   // the deleted movement's audit text and integration key
        int ligacoes = 0;             // the save handlers are detached while above 0
        // the accounts' register rows read by the save, by trimmed code, kept from its BeforePost to the end of
        // its AfterPost (or its failure)
        bool guardaContas = false;
        std::map<QString, RegistroConta> contas;
        // the origin/destination's register row its check just read (code, columns), for the change that follows
        std::optional<std::pair<QString, QVariantMap>> destinoValidado;
    } caixa_;
    QString textoBancoExcluido_;          // the bank record or link being deleted, for its audit row
    QString opcaoId_, opcaoCodigo_;       // the owner of the bank options loaded
    void CriaRegrasCaixa();
    void CriaBancos();
    void LigaRegrasCaixa(bool ligar);   // the save handlers of quCXMov detached while a rule saves the row itself
    // The current movement edited by `muda` and saved without its save rules (reattached whatever happens; a
    // failure leaves the row as it was stored).
    void GravaMovimentoSemRegras(const std::function<void()>& muda);
    // A pair of rows written one by one as given (the second with the accounts exchanged, and the values too when
    // asked) and linked; the CONTROLE of both. A row that cannot be written aborts (its message was shown).
    std::pair<int, int> InsereParLigado(const MovimentoCaixa& m, bool trocaValores);
    bool BaixaDoMovimento();            // the write-off BeforePost decided, after the store; false: no package
    void ReparcelaTitulo(double valor, const QString& cliente, const QString& documento, const QString& sequencia,
                         const QDateTime& data, bool quitado, const QString& historico, const QString& observacao,
                         bool dataPagamento);
    void ReparcelaPagar(double valor, const QString& fornecedor, const QString& documento, const QString& sequencia,
                        const QDateTime& data, bool quitado);
    TdmGlobal& dm_;
    QString textoExclusao_;       // what the before-delete rules keep for the after-delete audit row
    QString chaveExcluida_;       // the deleted cheque's key for the integration log
    std::map<QString, std::unique_ptr<db::Query>> comandos_;
};

// The finance part of dmGlobal; nullptr before the data module exists.
TdmFinanceiro* dmFinanceiro();

// The finance part for a caller that cannot go on without it: "Rotina não disponível neste módulo: " + the
// routine and the silent abort when the data module has none.
TdmFinanceiro& ParteFinanceiro(const QString& rotina);

// Offered to the sibling packages.
__attribute__((visibility("default"))) void InseriParcelaReceberPaga(const ParcelaReceberPaga& p);
__attribute__((visibility("default"))) void DeletaContasReceberSaida(const QString& documento, const QString& serie,
                                                                     const QString& cliente,
                                                                     const QString& operacao,
                                                                     const QString& filial, double total);
__attribute__((visibility("default"))) void EstornaContasReceberSaida(const QString& documento,
                                                                      const QString& serie,
                                                                      const QString& cliente,
                                                                      const QString& filial);
__attribute__((visibility("default"))) SaldoPeriodo RetornaSaldoPeriodo(const QString& conta, const QDate& data,
                                                                        const QString& filial);
__attribute__((visibility("default"))) void InsereACXC90HS(const QString& conta, const QString& filial,
                                                           const QString& historicoConciliacao,
                                                           const QString& historicoFluxo, const QString& banco,
                                                           const QString& contaDestino);
__attribute__((visibility("default"))) void CarregaProvisaoOCPagar(const QString& fornecedor, const QString& ordem,
                                                                   const QString& naoUsado, const QString& serie);
