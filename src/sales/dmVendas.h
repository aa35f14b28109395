#pragma once
// The sales part of the data module: the order header, its items and observation, the seller discount
// account, the supervisor list, the payment-term tables, order numbering and the order totals.
// Other subsystems reach it through dmVendas() (or dmGlobal->ParteDe<TdmVendas>("Vendas")).
#include "core/uDataMod.h"
#include "core/uDataModProdutos.h"
#include "platform/db/db.h"
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <functional>
#include <utility>
#include <vector>

// ---------------------------------------------------------------- module values of the sales order
extern double rLimitePedido;            // the current customer's remaining credit, -1 without a limit
// rFatorCodigoBarras (quantity of the last multi-quantity bar code) is core's (core/uDataModProdutos.h)
extern bool bSalvandoPedidoVendas;      // another module is saving orders: no automatic compositions
extern QString sPVProdutoReferente;     // generic product of a closed collection being filled
extern int iPVSequenciaReferente;       // its item sequence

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

// Inputs and outputs of one item total.
struct ItemTotal {
    double quantidade = 0, valor = 0, desconto = 0, quantidadeImpressa = 0, totalAtual = 0;
    QString totalAlterado;            // "S": typed by hand
    QString opcaoManual;              // VEITOPCAOMANUAL
    double valorManual = 0, quantidadeTrib = 0, percDescCond = 0;
    // what the rules read beside the item
    QString itemTotalAlterado;        // the current item's VEITTOTALALTERADO (rule "C")
    int especificoEmpresa = 0;        // UGESPECIFICOEMPRESA
    QString truncaValor, valorUnitarioNF, nfe, nfQtdeImpressa, nfPerguntaValorImp;
    // outputs
    double valorBruto = 0, valorComDesconto = 0, valorDesconto = 0, valorUnitTrib = 0, valorDescCond = 0;
    bool saidasEscritas = false;
};
// The item total, from quantity, unit value and discount; fills the outputs of `item` (unless typed by hand).
double CalculaValorTotalUnitarioPed(ItemTotal& item);
// The same with the company parameters of the session and the current item, as the rules call it.
double CalculaValorTotalUnitarioPed(double quantidade, double valor, double desconto, double quantidadeImpressa,
                                    double totalAtual, const QString& totalAlterado, double& valorBruto,
                                    double& valorComDesconto, double& valorDesconto, const QString& opcaoManual,
                                    double valorManual, double quantidadeTrib, double& valorUnitTrib,
                                    double& valorDescCond, double percDescCond);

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
    // The balance order: a copy of the header with the items whose requested total exceeds the quantity.
    QString GerarNovoPedidoComSaldo(const QString& numero);
    // The items the stock cannot serve go to the order's pending order (made when it has none), as one unit;
    // answers the pending order's number ("" when every item is served).
    QString InserirOrcamentoPendencia(const QString& numero);
    // The header inputs of a stored order, and its totals written back to it.
    CabecalhoTotais CabecalhoGravado(const QString& numero);
    void AtualizaTotaisGravados(const QString& numero);

    // ---- payment-term tables
    // Reopens quTabVenc on one table, or on all of them ordered by description when the code is empty.
    void CarregaTabelaVencimento(const QString& codigo);
    void CarregaTabelaVencimentoDF(const QString& codigo);
    void TVCalcularMediasDD();

    // The sales-order window's data-change hook (it registers one while it exists).
    std::function<void(db::DataSet& ds)> dsvendaDataChange;

private:
    void CriaTabelasVencimento(TdmGlobal& dm);
    int InserirItem(const ItemNovo& item, bool pendencia);
    void Comita();
    bool emUnidade_ = false;
    QString TextoSituacao(db::DataSet& ds);
    QString tabelaExcluida_, chaveExcluida_;
    QString NumeroPorLetra(const QString& filial, const QString& opcao, const TraceScope& t);
    void GravaLetraPedido(const QString& filial, const QString& letra);
    TdmGlobal& dm_;
};

// The sales part of the module's data module; nullptr before the data module exists.
TdmVendas* dmVendas();
