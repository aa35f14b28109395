#pragma once
// The sales part of the data module: the order header, its items and observation, the seller discount
// account, the supervisor list, the payment-term tables, order numbering and the order totals.
// Other subsystems reach it through dmVendas() (or dmGlobal->ParteDe<TdmVendas>("Vendas")).
#include "fiscal/uValorItem.h"
#include "core/uDataMod.h"
#include "finance/uLimiteCredito.h"
#include "core/uDataModProdutos.h"
#include "platform/db/db.h"
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

class QColor;
namespace vendas {
class SomasItensPedido;
}

// ---------------------------------------------------------------- module values of the sales order
// rFatorCodigoBarras (quantity of the last multi-quantity bar code) is core's (core/uDataModProdutos.h)
extern bool bSalvandoPedidoVendas;      // another module is saving orders: no automatic compositions
extern QString sPVProdutoReferente;     // generic product of a closed collection being filled
extern int iPVSequenciaReferente;       // its item sequence
extern bool bIgnorarBloqueioSituacao;   // the situation's edit lock is not asked
extern QString sSQLPesqClienteFiltro;   // seller code preset by the search windows for the seller restriction
extern bool bGerarLogLiberacao;         // an overdue customer was released: the invoicing records it

// Header values an order's totals produce, in the order they are written; only the columns the
// computation sets appear (with PVIMPOSTO other than "S" the ST value and the withheld taxes are absent).
class ValoresPedido {
public:
    void Define(const QString& coluna, double valor);
    double Valor(const QString& coluna) const;          // 0 when not set
    bool Tem(const QString& coluna) const;
    const std::vector<std::pair<QString, double>>& Lista() const { return valores_; }
private:
    std::vector<std::pair<QString, double>> valores_;
};

// The header columns the totals read (the current values of the order being computed).
struct CabecalhoTotais {
    QString numero, operacao, frete, tabelaVencimento;
    double descontoGeral = 0, valorFrete = 0, valorDespesa = 0;
    // header values the complete-tax and profitability blocks combine with the sums
    double valorSubst = 0, pis = 0, ir = 0, inss = 0, csll = 0, cofins = 0;
    double pesoLiquido = 0, pesoBruto = 0;              // kept under NFPESOQUANTIDADE "M"
};

// An order header written by statement.
struct PedidoNovo {
    QString cliente, vendedor, transportadora, tabela, representante, operacao, baixa, documento, serie, filial,
        operador;
    int condicaoTributaria = 0;          // 0: the customer's
    QDateTime dataEntrega;               // none on or before 01/01/1901
};

// An order item written by statement.
struct ItemNovo {
    QString produto, pedido;
    double quantidade = 0, desconto = 0;
    bool aviso = false, precoProduto = false;
    double preco = 0, aux2 = 0, aux3 = 0;
    QString observacao;
    int ordemServico = 0;
    QString local;
    bool taxasOperacao = false;
    QString cfop;
    // the returned document the item refers to (pending items only); sequence -1: none
    QString refDocumento, refSerie, refLocal, refOperacao, refCliente;
    int refSequencia = -1;
    // order items only: columns of the new item set after its insert, each to the value at its position
    QStringList colunasExtras;
    QVariantList valoresExtras;
};

// An order item a document delivered (product, item sequence, its own delivery date).
struct ItemPedidoEntregue {
    QString produto;
    int sequencia = 0;
    QDateTime data2;
};

class TdmVendas : public TdmParte {
public:
    explicit TdmVendas(TdmGlobal& dm);
    ~TdmVendas() override;
    void DataModuleCreate(TdmGlobal& dm) override;

    // ---- datasets, all on IBTransaction1
    db::Query quVenda;        // AVEC8501 with operation, customer, delivery customer, line of business, table
    db::Query quVendaItem;    // AVEC85IT of the header's number
    db::Query quVendaObs;     // AVEC85VO of the header's number
    db::Query quVendaItemDS;  // seller discount account (read only)
    db::Query quVendSuper;    // supervisor sellers (read only)
    db::Query QuTotalizaVenda;
    db::Query quTabVenc;      // AFVT0101
    db::Query quTabVencDF;    // AFVT01TVDF
    db::UpdateSQL usVenda, usVendaItem, usVendaObs, usTabVenc, usTabVencDF;

    // ---- loaders
    // Reopens quVenda (and its items) on the order; an empty number opens on no order.
    void CarregaPedidoVenda(const QString& numero);

    // The order's items into quVendaItem: delivered items hidden under filter "S"/"E", closed-collection lines
    // hidden with the flag; `ordem` replaces "order by it.VEITORDEM,it.cod"; a blank number loads none.
    // `condicaoExtra` is a fragment the calling code writes, never text a user typed.
    void CarregaPedidoVendaItem(const QString& numero, const QString& filtroEntregue, const QString& ordem,
                                bool ocultarColecao);
    void CarregaPedidoVendaItemAvancado(const QString& numero, const QString& filtroEntregue, const QString& ordem,
                                        bool ocultarColecao, bool verificarColecao, const QString& condicaoExtra);
    // CarregaPedidoVenda, then its items as CarregaPedidoVendaItem (no order, closed collections hidden) loads
    // them, unless the order's own rules loaded them just so.
    void CarregaPedidoVendaComItens(const QString& numero, const QString& filtroEntregue);

    // ---- numbering
    QString ProximoNumeroVendas(const QString& filial, const QString& tipo, const QString& vendedor);
    int SequenciaVendasItem(const QString& numeroPedido);
    static QString PVRetornaNumeroSimulacao(const QString& numeroPedido);
    // "" when the prompt is cancelled.
    QString RetornaNumeroSerieVenda(const QString& produto);

    // ---- totals
    // The header values of an order from its stored items and the header values given.
    ValoresPedido CalculaTotaisPedido(const CabecalhoTotais& cabecalho);
    // The inputs of the current quVenda row.
    CabecalhoTotais CabecalhoAtual() const;
    // Recomputes the totals of the order quVenda holds, into quVenda (left in edit, not posted).
    void PedidoVendaAtualizarTotalizador();
    // How many times the totals of the order quVenda holds read all its items (the first time, and when
    // something other than an item save or delete of quVendaItem changed them).
    int LeiturasCompletasItens() const;
    // Stores the item total of the current quVendaItem row (TOTAL_UNIT and the five outputs).
    void CalculaValorTotalItemCorrente();
    void quVendaCalcFields(db::DataSet& ds);
    void quVendaItemCalcFields(db::DataSet& ds);
    void CarregaImpostosDefault(db::Query& query);

    // ---- orders written by statements
    // Inserts one header (numbered by the branch's scheme, with the seller given) and answers its number.
    QString InserirPedidoVenda(const PedidoNovo& pedido);
    // Inserts one item and answers its sequence; the header's totals are recomputed.
    int InseriProdutoPendencia(const ItemNovo& item);
    void InserirPedidoVendaItem(const ItemNovo& item);
    void ImportaObservacaoAdicional(const QString& codigoOrigem, const QString& sequenciaOrigem,
                                    const QString& tipoOrigem, const QString& codigoDestino,
                                    const QString& sequenciaDestino, const QString& tipoDestino);
    // The note of the code replaced by the text; outside a unit a failure is reported and passed over, inside
    // one it reaches the unit, which goes back whole.
    void InserirObservacaoAdicionalTabela(const QString& codigo, const QString& sequencia, const QString& tipo,
                                          const QString& texto);
    // The balance order of a return; "" when the prompt is cancelled.
    QString InserirPedidoSaldo(const QString& documentoDevolvido, const QString& serie, const QString& cliente,
                               const QString& operacao);
    // The exit documents typed for InserirPedidoSaldo: one number of 6 digits, or the list '000001','000002';
    // empty when the text is neither.
    static QStringList DocumentosDoTexto(const QString& texto);
    // Copies a header under the next number of its branch (numbered with its own seller).
    QString PVRetornaPedidoCopia(const QString& numero);
    // The balance order: a copy of the header with the items whose requested total exceeds the quantity, and
    // its production orders when the user wants them.
    QString GerarNovoPedidoComSaldo(const QString& numero);
    // The purchase order of a pending item (made or reused by PVABREOC); a missing supplier or a "Não" aborts
    // silently. Answers the purchase order's number.
    int InserirOrdemCompraPedidoPendente(const QString& pedido, const QString& produto, double quantidade,
                                         const QString& grupo);
    // The items the stock cannot serve go to the order's pending order (made when it has none), as one unit;
    // answers the pending order's number ("" when every item is served).
    QString InserirOrcamentoPendencia(const QString& numero);
    // The header inputs of a stored order, and its totals written back to it.
    CabecalhoTotais CabecalhoGravado(const QString& numero);
    void AtualizaTotaisGravados(const QString& numero);

    // ---- merge of orders (the rows of `ds` at the bookmarks, in grid order, are the ones merged)
    void UnirPedidos(db::DataSet& ds, const QList<db::Bookmark>& selecionados, bool bExcluirNaoSelecionado,
                     bool bUnirItensIndividualmente, bool bMarcaUnidoImpresso);
    bool SelecionadosClientesDiferentes(db::DataSet& ds, const QList<db::Bookmark>& selecionados);
    // The order of the first selected row, or of the last one.
    QString PedidoSelecionado(db::DataSet& ds, const QList<db::Bookmark>& selecionados, bool primeiro);
    void PVUnirManterItensOriginal(const QString& destino, bool itemAItem, db::DataSet& ds, const QStringList& itens,
                                   const QString& origem);
    void AtualizaTotalPedidoUnido(const QString& destino, const QString& entrega, const QString& observacao,
                                  const QString& ordemCompra, const QString& pagamento);
    void SomarPedidoItensCoincidentes(const QString& numero);

    // ---- production orders and compositions from orders
    // The item's production-order line (made or replaced); `ordemProducao` gets the order's number in five
    // digits when a line was written and is left as it is otherwise.
    void AtualizaVendaItemOrdemProducao(const QString& produto, const QString& pedido, const QString& tipoProduto,
                                        const QString& sequencia, const QString& tipoPedido, double quantidade,
                                        double totalRequisitado, double estoque, double quantidadeImpressa,
                                        const QString& codigoAlternativo, const QString& entrega,
                                        QString& ordemProducao);
    // The same reading another document's header and items (the quotation's AVEC85OR/AVEC85ORIT of one revision).
    struct FonteOrdemProducao {
        QString cabecalho = "AVEC8501", item = "AVEC85IT";
        int revisao = -1;   // -1: no revision column
    };
    void AtualizaVendaItemOrdemProducao(const QString& produto, const QString& pedido, const QString& tipoProduto,
                                        const QString& sequencia, const QString& tipoPedido, double quantidade,
                                        double totalRequisitado, double estoque, double quantidadeImpressa,
                                        const QString& codigoAlternativo, const QString& entrega,
                                        QString& ordemProducao, const FonteOrdemProducao& fonte);
    void InserirVendaItemOrdemProducao(const QString& pedido);
    // True when the composition's components were written as lines of the order.
    bool PVItemCarregaCompostos(const QString& pedido, const QString& produto, const QString& local,
                                const QString& cfop, int sequencia, double quantidade);
    void PVItemInseriComposicaoAutomatica(const QString& pedido, const QString& generico, const QString& operacao,
                                          int sequencia);
    // The order window's production order of the open order (item by item, serial numbers under GPGERANS "S"),
    // its serial numbers on demand, and the production order written by statements (its number).
    void GeraPedidoVendaOrdemProducao();
    void GeraNumeroSeriePedidoVenda();
    QString GeraOrdemProducaoVenda(const QString& pedido);

    // ---- orders from other documents
    // The exit document's items into the order quVenda holds (with `somenteRestante` only what later documents
    // did not return); true when imported. A failure is shown and aborts silently.
    bool PVCorrenteImportarDocumento(const QString& documento, const QString& serie, const QString& operacao,
                                     const QString& cliente, const QString& filial, bool ignorado, bool somenteRestante,
                                     bool somarFrete);
    // One return order and one of its items, on the main transaction; the caller commits.
    void InserirDevolucao(int codigo, const QDateTime& emissao, const QString& observacao, const QString& situacao,
                          double total, const QString& parceiro, const QString& operacao, const QString& tabela,
                          const QString& vendedor, const QString& transportadora, const QString& documento,
                          const QString& serie, const QString& caixa, double bonus, const QString& operador,
                          double bonusParcial, const QString& filial);
    void InserirDevolucaoItem(int codigo, int sequencia, const QString& produto, double quantidade, double desconto,
                              double icms, double ipi, double valor, double valorTotal, double quantidadeVendida,
                              const QString& documento, const QString& serie, const QString& filial,
                              const QString& local);
    // The order window (through its menu item when the user may use it) on a new order of the customer.
    void InserirPedidoVendaCliente(const QString& cliente, bool fecharPesquisa);
    // The service order of an order (its number; the header's number also when the vehicle search is cancelled).
    QString ImportarPVendaOServico(const QString& pedido);
    bool PVJustificaItemCotado() const;

    // ---- payment-term tables
    // Reopens quTabVenc on one table, or on all of them ordered by description when the code is empty.
    void CarregaTabelaVencimento(const QString& codigo);
    void CarregaTabelaVencimentoDF(const QString& codigo);
    void TVCalcularMediasDD();

    // ---- credit and overdue
    // True when the sale fits the customer's credit; with messages the refusal is shown and may be released.
    // A failed computation shows its notice and aborts (never a pass).
    bool LimiteCredito(const QString& cliente, double valor, bool mostrarMensagens);
    // Returns when the customer may buy; aborts otherwise.
    void PVVerificaBloqueioAtraso(const QString& cliente, bool mostrarMensagens);
    // The releasing partner (login form titled "Segurança") with the right `direito` and its release password;
    // the audit row on success; "Senha inválida." and abort otherwise (a cancelled prompt aborts silently).
    // `rotulo` says what the password releases
    void LiberacaoParceiro(const QString& direito, const QString& acao, const QString& cliente, const QString& rotulo);

    // ---- seller restrictions: the condition appended for the logged-in user ("" when none applies)
    QString RestricaoVendedor(const QString& coluna);
    QString RestricaoVendedorOuRepresentada(const QString& colunaVendedor, const QString& colunaRepresentante);
    void VerificaRestricaoVendedor(const QString& coluna, const QString& segundaColuna, db::Query& query);
    void VerificaRestricaoVendedorOuRepresentada(const QString& colunaVendedor, const QString& colunaRepresentante,
                                                 db::Query& query);
    double PVRetornaVendaVendedor(const QString& vendedor, const QDate& data);
    void CarregarUltimoPedidoUsuario(const QString& usuario);

    // ---- customer and operation lookups
    QString TipoOperacao(const QString& operacao);       // TIPO_OP; "" for an empty code
    bool TipoOperacaoEntrada(const QString& operacao);   // kinds "0", "5", "A", "D"
    QString TipoPagamentoCliente(const QString& cliente);
    QString RamoCliente(const QString& cliente);
    bool ClienteValido(const QString& cliente);
    bool TabelaVencimentoValida(const QString& tabela);  // false for an empty code

    // ---- payment terms on the order
    void quVendaTABELA_VENCIMENTOChange(db::Field& campo);
    void AtualizaVendaItemPrecoTabelaVencimento(const QString& numero, const QString& tabela);
    // Refuses (message and abort) an order value outside the table's minimum or maximum.
    void PVValidaTabelaVencimento(const QString& tabela, double valor);
    void PVValidacaoOperacaoTabela();
    void RetornaMenorTabelaVencimento();
    bool VendaPrazoTabela(const QString& tabela);
    // True for a credit sale to a customer who pays cash or by cheque.
    bool VendaPrazoClienteOperacaoTabela(const QString& cliente, const QString& operacao, const QString& tabela);
    // " 30,60 Dias", or the table's description for no instalment or a single one due on its issue date.
    QString RetornaDiasVencimento(const QString& documento, const QString& cliente, const QString& filial,
                                  const QString& tabela);

    // ---- instalment simulation (document "S" + the simulation number, the customer, VELOCAL)
    void PVSimularParcelamento(bool automatico);
    // The same for another document's header (the quotation's), its table named for the table-changed check.
    void PVSimularParcelamento(bool automatico, db::DataSet& cabecalho, const QString& tabelaDocumento);
    // Aborts with its message when the stored simulation no longer fits the order (or redoes it under "R"/"V").
    void PVVerificaSimulacaoDiferenteCR(const QString& numero);
    // The same from another document's values (the quotation's header), its simulation redone on that header.
    void PVVerificaSimulacaoDiferenteCR(const QString& numero, const QString& cliente, const QString& filial, double total,
                                        const QString& tabela, db::DataSet& cabecalho, const QString& tabelaDocumento);
    void CRVerificaAproveitamentoSimulacao(const QString& simulacao, const QString& documento, const QString& cliente,
                                           const QString& operacao, const QString& filial, const QString& serie);

    // ---- print queue
    // Validates the order and toggles its queue state; true only when it was put into the queue.
    bool EnviaPedidoFilaAbreNota(const QString& numero);
    void EnviarPedidoVendaReserva(const QString& numero);
    void RetiraPedidoVendaReserva(const QString& numero);
    void PVVerificaPedidoFaturado(const QString& numero);
    // tipo "Saida" (the sales order) or "Entrada" (the return order of the branch); another kind changes nothing.
    void AtualizaPedidoImpresso(const QString& filial, const QString& numero, const QString& tipo);
    void AbreSituacaoPedidoVenda(const QString& numero, const QString& documento, const QString& serie,
                                 const QString& cliente, const QString& operacao, const QString& filial,
                                 bool cancelarItens);
    void VerificaVinculoRomaneioAcem14it(const QString& documento, const QString& serie, const QString& filial,
                                         const QString& cliente, const QString& operacao, const QString& marca);

    // ---- whole orders
    // Deletes the order (its stock-update document when the user says so); items and header as one unit.
    void ExcluirPedidoVendaCorrente(const QString& numero);
    // The order window's delete: the same without the deletion password, fourteen item columns in the trash.
    void ExcluirPedidoVendaJanela(const QString& numero);
    // An order whose header the first item's insertion saved, left before any item was stored, goes again
    // (header and audit as the window's delete): no empty order stays behind. Nothing for any other order.
    void DescartaPedidoSemItens();
    void PVVerificaItemPedidoVendaEntregue(const QString& numero, const QString& produto, const QString& documento,
                                           int sequencia, const QDateTime& data1, const QDateTime& data2,
                                           bool atualizarTotais, bool recalcularImposto);
    // The same for the items one document delivered, each statement prepared once for them all.
    void PVVerificaItensPedidoVendaEntregues(const QString& numero, const QString& documento,
                                             const std::vector<ItemPedidoEntregue>& itens, const QDateTime& data1,
                                             bool atualizarTotais, bool recalcularImposto);
    void VerificaVendaConsignada(const QString& cliente, const QString& operacao);
    void quVendaBeforeDelete(db::DataSet& ds);
    void quVendaAfterDelete(db::DataSet& ds);

    // ---- loyalty points, situation e-mail
    void PVGravaRegistroPontuacao(const QString& numero);
    // The same from the document's own values (the quotation's header), no sales order read.
    void PVGravaRegistroPontuacao(const QString& numero, double total, const QString& cliente);
    void GerarCreditoPontuacaoCliente();   // on the current quCliente record
    void InserePONTUACAO(const QString& tipo, const QString& cliente, const QString& crDocumento,
                         const QString& crCliente, const QString& crFilial, const QString& documento,
                         const QString& docCliente, const QString& docSerie, const QString& docFilial,
                         const QString& docOperacao, double crSequencia, double pontos, const QDateTime& docData);
    double SaldoPontuacao(const QString& cliente);   // points rows only
    void PVEnviarEmailPorSituacao(const QString& numero, int situacao);

    // ---- environments of an order
    db::Query quAmbientes;          // AUGC74AM
    db::Query quAmbientesPedido;    // AVEC85AMVE of one order
    db::UpdateSQL usAmbientes, usAmbientesPedido;
    void CarregarAmbientesPedido(const QString& numero);
    void CarregarAmbientesCadastro();

    // ---- the customer on the order
    void quVendaCODIGO_CLIENTESetText(db::Field& campo, const QString& texto);
    void quVendaCODIGO_CLIENTEValidate(db::Field& campo);
    void quVendaCODIGO_CLIENTEChange(db::Field& campo);
    // The "Serasa" button: the credit bureau's page (setting Vendas/EnderecoSerasa).
    void AbrirSerasa();

    // ---- header events (wired in LigaRegrasCabecalho)
    void quVendaNewRecord(db::DataSet& ds);
    void quVendaBeforeOpen(db::DataSet& ds);
    void quVendaAfterOpen(db::DataSet& ds);
    void quVendaBeforeClose(db::DataSet& ds);
    void quVendaAfterClose(db::DataSet& ds);
    void quVendaAfterScroll(db::DataSet& ds);
    void quVendaBeforeEdit(db::DataSet& ds);
    void quVendaBeforePost(db::DataSet& ds);
    void quVendaAfterPost(db::DataSet& ds);
    int numerosPedidoTomados_ = 0;   // numbers of the new order refused in this save (held by another station)
    // Returns when the order may change; aborts otherwise (also called by the item rules).
    void ImpedirAlteracaoPedidoReservado(const QString& numero, const QString& opcao, const QString& vendedor,
                                         const QString& impresso, const QString& situacaoNF, int situacao);
    void quVendaAUX2SetText(db::Field& campo, const QString& texto);
    void quVendaAUX2Validate(db::Field& campo);
    void PVVerificaTrocaOrcamento();

    // field rules the header's rule table calls
    void quVendaOPERACAOChange(db::Field& campo);
    void CotacoesAJustificar(db::Field& campo, bool vendedor);
    void ComissaoParceiro(const QString& codigo, const QString& coluna);
    void EnderecoEntrega(const QString& codigo);
    void LocalDosItens(const QString& filial);
    void TotaisAutomaticos();
    TdmGlobal& Dm() { return dm_; }

    // ---- customer routines
    void PVAtivarCliente(const QString& cliente);
    double RetornaVendidoServicoClienteMes(const QString& cliente, const QString& coluna, int chaveDocumento,
                                           int sequencia, const QString& condicaoExtra);
    void PVClienteVerificaRetencaoServico(const QString& numero, const QString& cliente);
    void VerificaDiasTivorna(const QString& cliente);

    // ---- order items: events of quVendaItem and its fields (wired in LigaRegrasItem)
    void quVendaItemBeforeInsert(db::DataSet& ds);
    void quVendaItemNewRecord(db::DataSet& ds);
    void quVendaItemBeforePost(db::DataSet& ds);
    void quVendaItemAfterPost(db::DataSet& ds);
    void quVendaItemBeforeEdit(db::DataSet& ds);
    void quVendaItemBeforeDelete(db::DataSet& ds);
    void quVendaItemAfterDelete(db::DataSet& ds);
    // Posts every item of the order again (operation, rates and the whole item save); a failing item is reported
    // and the loop goes on. The header's handlers are detached meanwhile and always put back.
    void PVLacoGravacaoItem();
    // The same over another document's header and items (the quotation's), leaving the order alone.
    void PVLacoGravacaoItem(db::DataSet& cabecalho, db::Query& itens);
    // The re-save of the items after a header change that affects them, when the order has items.
    void RevisaItensDoPedido();
    // Items of the order posted one after another by `corpo` (a file's lines): each item's save runs whole, the
    // order's totals once after the last, as each save would leave them (also when `corpo` raises).
    void ItensEmLaco(const std::function<void()>& corpo);
    // Inside ItensEmLaco, a file's line is a product code, a quantity, a delivery date and a remark (`linha`
    // holds them as one text). LinhaPeloItemFeito stores it from the item the rules made of the same line
    // before, when that item stood for its line alone (see LinhaPelasRegras) and what the rules read of the
    // order's items since still gives the same (its number and place, the product's stock and reservation, the
    // customer's credit); false when the line must go through the rules.
    bool LinhaPeloItemFeito(const QString& linha);
    // Around a line posted through the rules (`gravada`: the post stored it): what it ran on the server and
    // said to the user tells whether its item may stand for the same line again.
    void InicioLinhaPelasRegras();
    void LinhaPelasRegras(const QString& linha, bool gravada);
    void quVendaItemCODIGOSetText(db::Field& campo, const QString& texto);
    void quVendaItemCODIGOChange(db::Field& campo);
    void quVendaItemQUANTIDADESetText(db::Field& campo, const QString& texto);
    void quVendaItemQUANTIDADEChange(db::Field& campo);
    void quVendaItemVALORSetText(db::Field& campo, const QString& texto);
    // The freight surcharge of the customer's city (UGFRETE "3") or of the redispatch route and carrier ("4")
    // into the price; the price before it goes to the original-price field.
    void PVVerificaItemFreteAcrescimo(db::Field& preco, db::Field& original, const QString& regiao,
                                      const QString& transportador, const QString& tipo, const QString& cidade);
    // The same with the header of another document (the quotation's) in place of quVenda.
    void PVVerificaItemFreteAcrescimo(db::Field& preco, db::Field& original, const QString& regiao,
                                      const QString& transportador, const QString& tipo, const QString& cidade,
                                      db::DataSet& cabecalho);
    void quVendaItemTOTAL_UNITChange(db::Field& campo);
    void quVendaItemDESCONTOSetText(db::Field& campo, const QString& texto);
    // The item values from quantity, price and discount (discount, conditional discount and quantity changes).
    void RecalculaValoresItem(bool comDesconto);
    // Quantity of the same product on the order's other items.
    double PVItemQuantidadeJaLancada();
    // TOTAL_UNIT and its outputs again, unless the total was typed by hand; a failure is only shown.
    void PVVerificaValorTotalItem();

    // ---- item measures (AVEC85VEME under PVMEDIDAITEM "S")
    // The item's measure rows (typed on the item under VE2MEDIDAS "S", else the measures window when
    // `abrirJanela`) and QUANTIDADE = printed quantity x the measures.
    void PVVerificaMedidaItem(bool abrirJanela);
    // The same on another document's item and header (the quotation's).
    void PVVerificaMedidaItem(bool abrirJanela, db::DataSet& item, db::DataSet& cabecalho);
    void AtualizaVendaItemMedida1e2(const QString& pedido, const QString& produto, double medida1, double medida2,
                                    double medida3, int sequencia);
    // The product of every measure above 0 of the item's rows; 1 without rows.
    double RetornaQuantidadeMedidaVendaItem(const QString& pedido, const QString& produto, int sequencia);
    // The same for the current item of a fiscal document (dmFiscal()->quMovItem).
    void NFVerificaMedidaItem(bool abrirJanela);
    void quVendaItemCODChange(db::Field& campo);

    // ---- seller commission by price band and the seller's flex balance
    // The commission for the product's band at the price (the band's minimum guarded by SENHAMORREL).
    double RetornaPercentualComissaoVendedorFaixa(const QString& produto, int faixa, double preco);
    // One flex entry ("C" credit, "D" debit, "A" manual adjustment) and the seller's balance changed by it.
    void InsereTabelaFlex(const QString& tipo, const QString& pedido, const QString& sequencia, const QString& vendedor,
                          const QString& produto, double credito, double debito, double valor, double desconto,
                          double descontoPerc);
    // Removes the current item's flex entry and reverses its change of the seller's balance.
    void PVDeletaItemTabelaFlex();

    // ---- group formulas and the product spreadsheet
    // The printed-quantity cascade: the selected targets (quantity, printed value, break, printed quantity,
    // average quantity, length, width) from the group formulas, and the item total again.
    void PVVerificaQuantidadeImpressa(bool p1, bool p2, bool p3, bool p4, bool p5, bool p6, bool p7);
    // The unit value from the product spreadsheet (REPOUSO "P") or the group formula with its totals ("F").
    void PVVerificaCalculoFormula();
    // The value the product's workbook computes for the inputs (0 without workbook or number); an unreadable
    // workbook aborts after "Não foi possível abrir arquivo!".
    double RetornaProdutoValorPlanilha(const QString& produto, int sequenciaComposicao, double quantidade,
                                       double largura, double comprimento, double& valorComposicao);

    // ---- discount ceilings, price floors and releases of the item save (steps D1 to D16)
    // Runs the steps numbered from `primeiro` to `ultimo` on the item being saved; a refusal aborts.
    void TetosDescontoItem(db::DataSet& ds, int primeiro, int ultimo);
    // D15 and D16, also run through the table above.
    void PrecoPorQuantidade(db::DataSet& ds);
    void TabelaFlexItem(db::DataSet& ds);

    // ---- stock availability
    // The quantity available for the current item (the location check and its refusal under PRAVISALOCAL "L").
    double PVItemRetornaQtdeDisponivel();
    // The location's quantity when the location check applies (its notice and release), else 0.
    double VerificaVendaEstoqueLocal(const QString& produto, const QString& local, const QString& pedido,
                                     double quantidade);
    // The current item's shortfall against `disponivel`: notice, pending order, the quantity cut or refusal.
    void PVVerificaEstoquePendencia(double disponivel);
    void VerificaPedidoVendaQuantidadeEstoque(const QString& numero, bool abortar, bool ignorarTipo, bool porLocal);
    // The same over another document's tables (the quotation's AVEC85OR/AVEC85ORIT of one revision; -1: none).
    void VerificaPedidoVendaQuantidadeEstoque(const QString& numero, bool abortar, bool ignorarTipo, bool porLocal,
                                              const QString& tabelaCabecalho, const QString& tabelaItem, int revisao);
    void VerificaEstoqueLocalVenda(const QString& numero);
    // "" when no item is short, else a line break followed by "code - description" and a line break per short item.
    void ValidaQuantidadePedido(const QString& numero, QString& texto);
    // The stock release password (SENHAMORREL): false when cancelled; "Senha inválida." (an error) when wrong.
    bool LiberaEstoqueNegativo();
    // True when the order's situation lets its stock be checked: none, or one whose ASVALIDAESTOQUE is not "N".
    bool SituacaoValidaEstoque();
    // The stock steps of a change of the order's kind, operation and situation (they abort the change).
    void EstoqueNaTrocaDeTipo(const QString& numero);
    void EstoqueNaTrocaDeOperacao(db::Field& operacao);
    void quVendaASCODIGOChange(db::Field& campo);

    // ---- item checks (refusals abort after their message; notices let the save go on)
    void PVVerificaSenhaCancelamentoItemCorrente();
    void PVVerificaQuantidadeLimite();
    void PVVerificaEstoqueMinimo();
    // A value below the product's cost plus MARGEMMINIMA % asks the margin password.
    void PVVerificaSenhaPreco();
    void VerificaSaldoNFCredito(const QString& documento, const QString& cliente, const QString& operacao,
                                const QString& local, const QString& serie, const QString& pedido,
                                const QString& sequencia, double total);
    // A product already on the document: refused, or by the user's answer kept, dropped or added to the
    // first row (the rows of `ds`); table, columns and condition come from the calling code.
    void VerificaVendaProdutoRepetido(const QString& produto, const QString& colunaCodigo, db::DataSet& ds,
                                      const QString& colunaQuantidade, const QString& condicao, const QString& tabela);
    // table, columns and condition are written by the calling code, never typed by a user
    void VerificaVendaProdutoPrecoRepetido(const QString& produto, const QString& colunaCodigo, const QString& tabela,
                                           const QString& condicao, const QString& colunaQuantidade,
                                           const QString& colunaValor, const QString& colunaSequencia, double valor,
                                           int sequencia);
    void PVVerificaItemPromocao(const QString& produto, double quantidade);
    void PVVerificaItemRentabilidade();
    void VerificaGrupoDescontoMaximo(const QString& grupo, double desconto);
    void VerificaDescontoVendaItemForaEstado(double desconto);
    // The compositions of the current item through the production and billing packages' windows: the chosen
    // or composed unit value becomes the item's value (the item's after-post rule is off meanwhile).
    void PVItemVerificaComposicao(bool flag);
    void PVItemVerificaComposicaoVariavel();
    // The same on another document's header and item (the quotation's), leaving the order alone; the
    // variable one answers true when it saved the item (the caller reloads its items).
    void PVItemVerificaComposicao(bool flag, db::DataSet& cabecalho, db::DataSet& item);
    bool PVItemVerificaComposicaoVariavel(db::DataSet& cabecalho, db::DataSet& item);

    // ---- the item's operation
    void OperacaoItemNaEntrada();
    void OperacaoItemNaEntrada(db::DataSet& cabecalho, db::DataSet& item);
    void PVVerificaOperacaoClienteFilialUF();
    // The same over another document's header and item (the quotation's), leaving the order alone.
    void PVVerificaOperacaoClienteFilialUF(db::DataSet& cabecalho, db::DataSet& item);
    // The item's operation by NFBLOQUEARUFOPERACAO "P", "C" or "U" over the header given (its OPERACAO when no
    // exception row applies).
    QString OperacaoItemPorRegra(const QString& regra, db::DataSet& cabecalho, const QString& produto);
    // Before the order is posted: the items on the previous operation follow the new one when the user agrees.
    void PVVerificaAlteracaoOperacaoItem();
    // Aborts with its message when no item of the stored order carries the order's operation.
    void PVComparaOperacaoItemCabecalho(const QString& numero, const QString& texto);

    // ---- item prices and discounts
    static bool ProdutoEmPromocao(double precoPromocional, const QDateTime& fim, const QDateTime& inicio);
    // The promotional price while the promotional quantity is not sold out, else 0.
    double RetornaValorProdutoEmPromocao(const QString& produto, double quantidade, double preco,
                                         const QDateTime& inicio);
    double RetornarPrecoFaixaClienteDesconto(const QString& cliente, const QString& produto);
    // Price option "M": the cost in currency (else the base value) with the customer's band surcharge, in local
    // currency by the quote of the date.
    double PVValorMaximoFaixaCliente(const QString& cliente, const QString& produto, double custoMoeda,
                                     double valorBase, const QString& moeda, const QDate& data);
    void PVVerificaItemTabelaVencimento(const QString& tabela);
    void PVVerificaItemTabelaVencimento(const QString& tabela, db::DataSet& item);   // another document's item
    // The quantity price band picked for the current item: its discount (plus the payment-term table's under
    // PVDESCACRESCTV "A" or "E") and, unless `soDesconto`, its quantity (asked with `perguntarQuantidade`),
    // unit value and total. Under PVDESCONTOPRCL "H" a product without bands opens nothing.
    void PesquisaValorPorQuantidade(bool soDesconto, bool perguntarQuantidade);
    // The same over another document's header and item (the quotation's).
    void PesquisaValorPorQuantidade(bool soDesconto, bool perguntarQuantidade, db::DataSet& cabecalho,
                                    db::DataSet& item);
    void PVVerificaItemTabelaVencimentoDesconto(const QString& tabela);
    double ArredondaValorUnitario(double valor) const;
    // Never fails outwards: after a failure the discount reached so far.
    double DescontoCalculado(const QString& cliente, const QString& operacao, const QString& tabela,
                             const QString& grupo, double descontoProduto, const QString& produto);
    void PVItemCalculaPrecoVendaParametroG(const QString& produto);
    // The same over another document's header and item (the quotation's).
    void PVItemCalculaPrecoVendaParametroG(const QString& produto, db::DataSet& cabecalho, db::DataSet& item);

    // The customer number of the company (UGESPECIFICOEMPRESA) and a company option, trimmed.
    int NumeroCliente() const;
    QString Opcao(const QString& coluna) const;

    // The sales-order window's data-change hook (it registers one while it exists).
    std::function<void(db::DataSet& ds)> dsvendaDataChange;
    // The colour of the order window's total by the order's average margin (the window registers it).
    std::function<void(const QColor& cor)> CorTotalPedido;

private:
    QStringList SqlItensPedido(const QString& numero, const QString& filtroEntregue, const QString& ordem,
                               bool ocultarColecao, bool verificarColecao, const QString& condicaoExtra);
    struct {
        QStringList sql;      // the statement and order of the last item load that opened
        QString numero;
    } cargaItens_;
    void LigaRegrasCabecalho(TdmGlobal& dm);
    void LigaRegrasItem();
    void EntradaProduto(db::DataSet& produto);
    void FechamentoEntradaProduto();
    void MedidasNaTrocaDeProduto();
    double LocalDoItem(const QString& produto, const QString& local, const QString& pedido, double quantidade,
                       bool& aplicada);
    void PendenciaDoItem(double q, double j, double d);
    void LiberacaoUsuario(const QString& titulo, const QString& texto, const QString& acao);
    double FormulaGrupoItem(int alvo);
    double valorComposicaoPlanilha_ = 0;
    void ComissaoEntrada(db::DataSet& produto);
    void PrecoBase(db::DataSet& produto);
    void DescontoEntrada(db::DataSet& produto);
    void OrigemDoPreco();
    void MaiorDesconto(db::DataSet& produto);
    void PrecoColecao();
    void FaixaVendedor();
    void GravacaoItem(db::DataSet& ds);
    void LimiteCreditoItem(db::DataSet& ds);
    void ComposicoesAutomaticasItem(db::DataSet& ds, bool inserindo);
    void GradeItem(db::DataSet& ds);
    void ComposicaoEspecificaItem(db::DataSet& ds);
    QString codigoExcluido_, pedidoExcluido_, chaveItemExcluido_;
    int sequenciaExcluida_ = 0;
    std::unique_ptr<vendas::SomasItensPedido> somasItens_;
    // inside the re-save of every item the order's totals (and the profit colour) are computed once, at its end
    bool totaisNoFimDoLaco_ = false, totaisPendentes_ = false;
    void CorDoLucroPedido(db::DataSet& itens);
    // Inside ItensEmLaco, what the item rules would read from the order's items again for every new item, kept
    // as running figures (the order is the window's, locked by it; only the loop's own posts add items): the next
    // item number and, per product (and location), the quantity already in the order. Off when a rule may write
    // items of the order by itself (compositions, production) and after any post that is not a new item.
    struct RepeticaoDoLaco;
    struct FigurasDoLaco {
        bool ativo = false, inserindo = false;
        QString pedido;
        int proximaSequencia = 0;               // 0: read it
        std::map<QString, double> jaLancada;    // product + '\n' + location ("\x01" for every location)
        std::map<QString, QVariant> lidos;      // rows the loop never writes (operations, customers, quotes, costs)
        // the product's row of the entry (its reservation is the running one of the fiscal part)
        std::map<QString, std::unique_ptr<db::MemTable>> produtos;
        // what the last entry and save read that changes from item to item
        double estoqueProduto = 0, reservaLida = 0, reservaUsada = 0;
        bool estoqueVerificado = false, estoqueAgiu = false, creditoVerificado = false, creditoAgiu = false;
        double quantidadeVerificada = 0, disponivelVerificado = 0, totalVerificado = 0;
        // the lines whose item stands for their repeats (dmVendasItemRepeticao.cpp)
        std::shared_ptr<RepeticaoDoLaco> repeticao;
    } laco_;
    bool FigurasDoLacoValem() const;
    void IniciaRepeticaoDoLaco();
    bool ConcluiRepeticaoDoLaco();   // true when a line was stored from an item already made
    // `ler` once per key inside the import's loop, every time outside it.
    QVariant LidoNoLaco(const QString& chave, const std::function<QVariant()>& ler);

    void GravacaoCabecalho(db::DataSet& ds);
    void SenhaSituacaoGravacao(db::DataSet& ds, bool nova);
    void RestauraValoresGravados(db::DataSet& ds);
    bool situacaoMudou_ = false, recalculando_ = false;
    QString numeroUltimaEdicao_;
    // the amounts of the last credit computation (the sale included in the debt)
    double ultimoLimite_ = 0, ultimoDebito_ = 0, ultimoNaoDesdobrado_ = 0;
    bool ValidaClienteDoPedido(db::Field& campo);
    void CreditosDoCliente(const QString& cliente);
    void AbrePedidoEmAberto(const QString& cliente);
    void ClienteBloqueado(const QString& cliente, const QString& tipo);
    QVariant situacaoAntesDaEdicao_, aux2AntesDaEdicao_;
    bool semValidacaoAux2_ = false;
    void GarantePedidoCarregado(const QString& numero);
    void RecarregaItensFila(const QString& numero);
    void AjustaSaldoFila(const QString& numero, bool gerarSaldo);
    void ExcluiOrdemProducaoPedido(const QString& numero);
    void ExcluiPedido(const QString& numero, bool comSenha, const TraceScope& t);
    void ExcluiDocumentoPedido(db::Query& documento, const QString& numero);
    void InsereLinhaPontuacao(const QString& tipo, const QString& pedido, const QString& cliente, double credito,
                              double debito);
    void CriaAmbientes(TdmGlobal& dm);
    QString resumoExcluido_, chaveVendaExcluida_;
    QString pedidoSemItens_;   // the header saved for the first item, until an item is stored
    void LimitaDescontoItensTabela(const QString& numero, const QString& tabela);
    void FinalizaSimulacao(const QString& documento, const QString& cliente, const QString& filial,
                           const QString& tabela, db::DataSet& cabecalho);
    QString CodigoRestricaoVendedor(int tipo, bool filtroPreparado, bool coalesceUsuario);
    void CriaTabelasVencimento(TdmGlobal& dm);
    int InserirItem(const ItemNovo& item, bool pendencia);
    void ColunasExtrasItem(const ItemNovo& item, int cod);
    void OrdensProducaoSaldo(const QString& novo);
    QString TextoSituacao(db::DataSet& ds);
    QString tabelaExcluida_, chaveExcluida_;
    QString NumeroPorLetra(const QString& filial, const QString& opcao, const TraceScope& t);
    void MoveItensUniao(const QString& origem, const QString& destino, const QString& item);
    void ExcluiNaoSelecionados(db::DataSet& ds, const QList<db::Bookmark>& selecionados);
    void CopiaItemPedido(const QString& de, int cod, const QString& produto, const QString& para,
                         const QString& generico, int sequenciaGenerico);
    void LigaServicosUniao();
    void DesligaServicosUniao();
    void GravaLetraPedido(const QString& filial, const QString& letra);
    TdmGlobal& dm_;
};

// The sales part of the module's data module; nullptr before the data module exists.
TdmVendas* dmVendas();

// The points ledger row, offered to the sibling packages.
__attribute__((visibility("default"))) void InserePONTUACAO(
    const QString& tipo, const QString& cliente, const QString& crDocumento, const QString& crCliente,
    const QString& crFilial, const QString& documento, const QString& docCliente, const QString& docSerie,
    const QString& docFilial, const QString& docOperacao, double crSequencia, double pontos, const QDateTime& docData);

// The balance order of a return, offered to the sibling packages ("" when cancelled or without the module).
__attribute__((visibility("default"))) QString InserirPedidoSaldo(const QString& documentoDevolvido,
                                                                  const QString& serie, const QString& cliente,
                                                                  const QString& operacao);
