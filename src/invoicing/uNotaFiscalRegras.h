#pragma once
// What the invoicing window does, without its widgets: the two print queues, the generation run that turns
// a queued sales order into numbered, taxed invoices with their receivables, the item insertion, the totals,
// the renumbering and the queue commands. The window owns one and binds its datasets; tests drive it alone.
#include "platform/db/db.h"
#include <QDate>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <optional>
#include <vector>

struct OpcoesEstoque;
struct DocumentoEscolhido;   // core/uJanelasModulo.h

// The values of one invoice line as the exit builder hands them to InseriItemNotaFiscal.
struct LinhaNotaFiscal {
    QString filial, movimento;   // "Saida", "Entrada", anything else: no stock movement
    QString documento, cliente, serie, operacao;
    int sequencia = 0;
    QDate data;
    double chave = 0;            // MECHAVE of the header
    QString produto, unidade, observacao, local, cfop, numeroSerie, opcaoManual, aux1, vendedor;
    double quantidade = 0, valorUnitario = 0, precoVenda = 0, precoCusto = 0, icms = 0, ipi = 0, desconto = 0;
    double totalLinha = 0, quantidadeImpressa = 0, valorManual = 0, quantidadeTrib = 0, percDescCond = 0;
    double comissao = 0, issqn = 0;
    double baseIPI = 0, valorIPI = 0, baseICMS = 0, valorICMS = 0, baseSubst = 0, valorSubst = 0, subst = 0,
           icmsSubst = 0, baseISSQN = 0, valorISSQN = 0, basePIS = 0, baseCOFINS = 0, valorDesconto = 0,
           valorBruto = 0, valorBrutoServico = 0, pis = 0, cofins = 0, ir = 0, csll = 0, inss = 0,
           pisAliq = 0, cofinsAliq = 0, pesoLiquido = 0, pesoBruto = 0, totalImpostos = 0, ibptFed = 0,
           ibptEst = 0, ibptMun = 0;
    // the ICMS base step's sharing between the states (DIFAL): values unrounded, rates as given
    double icmsUFDest = 0, icmsUFRemet = 0, baseUFDest = 0, aliqUFDest = 0, aliqFCPUFDest = 0;
    int sequenciaPedido = 0;
    QString pedido;
    // order item columns copied as they are (MEIT... <- VEIT...)
    QVariantMap copiados;
};

// The accumulated values of one invoice for AtualizaTotalDocumento.
namespace impostos {
struct EntradaImpostoOperacao;
}

struct TotaisNotaFiscal {
    QString filial, documento, serie, cliente, operacao;
    double totalItens = 0, icms = 0, ipi = 0, produtos = 0, desconto = 0, baseICMS = 0, pesoLiquido = 0,
           pesoBruto = 0, frete = 0, despesas = 0, baseIPI = 0, issqn = 0, servicos = 0, cofins = 0, ir = 0,
           inss = 0, csll = 0, pis = 0, volumes = 0, funrural = 0, imune = 0, baseSubst = 0, valorSubst = 0,
           baseISSQN = 0, volumeNumero = 0, freteEstimado = 0, descontoPedido = 0, brutoProdutos = 0,
           brutoServicos = 0, impostosAproximados = 0, desoneracao = 0, ibptFed = 0, ibptEst = 0, ibptMun = 0;
    double descontoItens = 0;   // the lines' own discounts, beside the invoice's share of the order's
    QString observacaoPagamento, vendedorAux, comprador, vendedorEmpresa, representante, tipoFrete,
        redespacho, tipoRedespacho, codigoEntrega, freteRedespacho;
    int acCodigo = 0, anCodigo = 0, anCodigoEntrega = 0, orctCodigo = 0;
    bool consignacao = false;
    // What the operation's taxes left: the total (with IPI and substitution), ICMS, IPI, substitution and
    // the contributions; the IPI base is the caller's.
    void TomaImpostosDaOperacao(const impostos::EntradaImpostoOperacao& op);
};

class TRegrasNotaFiscal {
public:
    TRegrasNotaFiscal();
    ~TRegrasNotaFiscal();

    db::Query quPedido;          // the queue (orders or returns)
    db::Query quPedidoItem;      // the items of one order
    db::Query qnota;             // the invoices listed
    db::UpdateSQL usNota;
    db::Query quInserirProduto, quProdutoAux, QuInsUp;

    // ---- what the window shows of the filters and the queue box
    int rgCampo = 0, rgOrdem = 0, rgTipo = 0;
    QString edTexto, edFilial;
    bool ckCargas = false;
    QString gbPesquisaPedido = "Pedidos de Vendas na Fila de Impressão";
    QString laRegEnc = "Núm. Pedidos: 0";
    bool bItensVisiveis = false;
    QString sUnirPedidos = "Unir Pedidos";
    // hooks the window fills: its selected queue rows, whether the document windows are open, a refresh
    std::function<QList<db::Bookmark>()> LinhasSelecionadas;
    std::function<void()> AtualizarTela;
    std::function<void()> FecharJanela;

    // ---- queues
    void PesquisarPedidoVendas(int campo, int ordem, const QString& texto, const QString& filial);
    void PesquisarDevolucao(int campo, int ordem, const QString& texto, const QString& filial);
    void bbPesquisarClick();
    void rgTipoClick();
    void miFilialClick();
    void SalvarNF();
    double RetornaQuantidadeNormalImpressaPV();
    bool VisaoVendas() const;   // the sales-order queue or its items view

    // ---- generation
    void bbGeraNotaClick();
    void GerarNotaFiscal(bool bTodaSelecao);
    void GerarNFTodaSeleo1Click();
    void EmissaoNotaFiscalSaida(const QString& pedido, const QString& filtroSubst, const QString& operacao,
                                const QString& filtroImune, const QString& sApenasServico, bool bParcelas,
                                double rFreteTotal, bool bProgresso);
    // Order-item predicates (counts on the database).
    bool PossuiServico(const QString& pedido);
    bool PossuiApenasServico(const QString& pedido, int iQuantidade);
    bool PossuiApenasServicoSemControle(const QString& pedido);
    bool PossuiApenasProdutoSemControle(const QString& pedido);
    // Both of the above in one read.
    void RestantesSemControle(const QString& pedido, bool& soServicos, bool& soProdutos);
    bool PossuiSubstituicaoTributaria(const QString& pedido, const QString& operacao);
    bool PossuiSubstituicaoTributariaItem(const QString& pedido, const QString& operacao);
    bool PossuiProdutoImune(const QString& pedido, const QString& cliente);
    void VerificaSeDividiLocal(const QString& pedido);
    QString NFRetornarOperacaoServicoReferente(const QString& operacao, const QString& cliente);
    void PVAtualizaItemST(const QString& pedido);
    // The series of the run's invoices, by the company's rules in order.
    QString SerieNotaFiscal(const QString& sApenasServico, bool bPossuiApenasServicos);
    static double RazaoDesconto(double descontoGeral, double valorTotal, double freteTotal);

    // ---- lines
    void InseriItemNotaFiscal(const LinhaNotaFiscal& l);
    void NFCarregaDadoBaseProduto(const QString& produto);
    static void NFCarregaPrecoVendaCusto(double venda, double custo, double& vendaSaida, double& custoSaida);
    void NFCarregaVolumeItem(double noVolumes, double quantidade, const QString& multiplicaOuDivide, double& volume,
                             double quantidadeImpressa, const QString& observacao, const QString& cupomFiscal,
                             const QString& opcaoManual, const QString& sequenciaReferencia = {},
                             const QString& serie = {}, const QString& filial = {}, const QString& documento = {});
    void NFCarregaProdutoPorNotaFiscal(int& produtos, int& servicos);
    static void NFCarregaDocumentoReferenciaPedido(double& numero, const QString& texto);
    QString NFEspeciePedido(const QString& pedido);
    QString OpCalculoISSQNItem(const QString& operacao);
    static void NFItemZeraValorColecao(const QString& observacao, double& valor, double& valor2);
    QString VerificaProdutoEstoqueAbaixoMinimo(const QString& produto);

    // ---- totals, receivables and header loaders
    void AtualizaTotalDocumento(const TotaisNotaFiscal& t);
    void NFCarregaLogECReceber(bool bParcelas);
    // The receivable of a service contract moves onto the invoice (one unit per call).
    void NFAtualizaCReceberContrato(int contrato, const QString& pedido, const QString& documento,
                                    const QString& cliente, const QString& filial, double valor,
                                    const QString& operacao, const QString& serie);
    // The components of a collection line (product "COL" + code) as lines of their own, numbered from the
    // line's sequence; answers the next free line number.
    int BaixaColecaoNotaFiscal(const LinhaNotaFiscal& colecao, bool precoAnterior);
    // PVCONTACOMISSAO "E": the representative's credit receivable and the payable of its commission.
    void NFComissaoRepresentante(const QString& pedido, const QString& operacao, const QString& serie);
    void NFAtualizaCReceberContratoFaturamentoItem(int contrato, int item, const QString& documento,
                                                   const QString& cliente, const QString& filial, double valor,
                                                   const QString& operacao, const QString& serie, const QDate& referencia);
    // The receivables of the current qnota row, inside the run's unit; false when the user answered "Não"
    // (that invoice and the following ones of the run get none); a failure is raised and undoes the run.
    bool NFCarregaParcelamentoNotaFiscal(bool bParcelas);
    // The receivable questions of the run, asked before its unit opens (a unit holds its locks while a question
    // is open): the split's confirmation, with the number the run's first invoice will take, the return's
    // services and the customer's credits. What cannot be told before (a simulation that may not match, an
    // invoice of another operation) is asked where the split needs it.
    struct RespostasReceber {
        std::optional<bool> gerar, apenasServicos, creditos;
    };
    RespostasReceber respostasReceber;
    void PerguntasReceber(const QString& pedido, const QString& operacao, const QString& serie,
                          const QString& filial);
    // The number the next invoice of the series and branch takes, "" when the numbering mode cannot tell it
    // without drawing it.
    QString NumeroPrevistoNota(const QString& serie, const QString& filial);
    void NFCarregaDadosObrigatoriosCliente(const QString& cliente, const QString& pedido);
    void NFCarregaLimiteCreditoCliente(const QString& operacao, const QString& tipo, const QString& cliente,
                                       double valor, const QString& tabela);
    void NFCarregaDataEmissaoSaida(QDate& emissao, QDate& saida, const QDate& emissaoPedido,
                                   const QDate& entregaPedido);

    // ---- renumbering and the list of invoices
    void miAltNumeroClick();
    void miAltNumeroSerieClick();
    void AlteraNumeracaoSerieNotaFiscal(const QString& novoNumero, const QString& novaSerie,
                                        const QString& documento, const QString& operacao, const QString& cliente,
                                        const QString& serie, const QString& filial);
    void MostraNotasReferentePedido(const QString& filial, const QString& pedido, const QString& direcao,
                                    bool bSemEntrega, const QDate& emissao, const QString& condicao,
                                    const QStringList& documentos, int contrato, const QVariantList& valores = {});
    void CarregaNF(const QString& documento, const QString& serie, const QString& filial, const QString& operacao,
                   const QString& cliente);

    // ---- queue commands
    static QString MontaSQLItens(const QString& filtroSubst, const QString& filtroImune, const QString& filtroServico,
                                 bool bSemControle, bool bServicosPrimeiro);
    static QString SQLFilaPedidos(const QString& onde, int ordem);
    static QString SQLFilaDevolucoes(const QString& onde, int ordem);
    void MostraVendasProdutos(const QString& pedido, const QString& filtroSubst, const QString& filtroImune,
                              const QString& filtroServico, bool bSemControle, bool bServicosPrimeiro);
    void dbgdNotaFiscalPedidoDblClick();   // "Mostrar &Produtos"
    void dbgdItensPedidoDblClick();        // "Mostrar P&edidos"
    void miPedRetirarFilaClick();
    void miPedRetirarTodosFilaClick();
    void miPedUnirPedidosClick(bool bMarcaImpresso);
    bool UnirPedidosEmAbertoCliente(const QString& pedido, const QString& cliente, const QDate& emissao,
                                    QStringList& pedidos);
    bool ExecutarUniaoPedidoEmAbertoCliente();
    void SepararPedidoLocalEstoque(const QString& pedido);
    void miPedTabVencClick();
    void AtualizarEstoque1Click(bool bSerie);
    QString MostraPedidoTotalSelecionado();
    void GerarSequnciadeCarga1Click();
    // "Transferência de Local": the listed invoice's goods enter another location, by its own number and series.
    void miTransLocalClick();
    void TransferenciaEntradaNotaFiscal(const QString& documento, const QString& serie);
    // The entry of series "TE" of the listed document's items, into the location and under the operation chosen.
    void GravaTransferenciaEntrada(const QString& documento, const QString& serie, const QString& local,
                                   const QString& operacao);
    void miPedConferenciaClick();    // the order's conference window, from the queue
    void Conferncia1Click();         // the same for the listed invoice's order
    void Observaodopedido1Click();   // the listed invoice's order observation
    void miPesquisarSaidaClick();
    void miPesquisarEntradaClick();
    void sbPesqDocSaidConsigClick();
    void sbPesqTransClick();

    // ---- returns: their entry invoices, their items in the item view, the merge of the selected ones
    void MostraDevolucaoProdutos(int numero, const QString& filial);
    void EmissaoNotaFiscalEntrada(const QString& devolucao, const QString& filial);
    void UnirDevolucao();
    // ---- split generation: services, substitution tax (by product or by the line's operation), immune items
    void EmissaoNotaFiscalComposto(bool bSubstituicao, bool bImune, bool bSubstituicaoItem, bool bServico);
    bool PossuiApenasSubstituicaoTributaria(const QString& pedido, int iQuantidade);
    bool PossuiApenasSubstituicaoTributariaItem(const QString& pedido, int iQuantidade);
    bool PossuiApenasProdutoImune(const QString& pedido, int iQuantidade);
    void miRepetirClick();
    // the eleven additional-data columns, in the order the command reads them, into every listed invoice
    void RepetirDadosAdicionais(const QVariantList& valores);

    // ---- printing
    std::function<void(bool)> HabilitaImprimir;   // the print button
    std::function<QString()> TextoMensagem;       // what the message box of the header shows
    QString sCaptionImprimir = "&Imprimir";
    void bbImprimirClick();
    void NFImprimir(bool bEscolherImpressora);
    void NFImprimirCorrente(bool bEscolherImpressora, bool bVisualizar, bool bApenasPreparar);
    void VerificaNFAnterior(const QString& documento, const QString& filial, const QString& serie);
    void ImpressaoRapidaNotaFiscal(const QString& documento, const QString& mensagem, const QString& observacao,
                                   const QString& operacao, const QString& pedido, const QString& cliente,
                                   const QString& filial, const QString& serie);
    void VerificarExclusaoPedido(const QString& operacao, const QString& pedido, const QString& documento,
                                 const QString& serie, const QString& filial);
    void bbReimprimirClick();
    void CarregaNotaFiscalImpressao(const QString& numero, const QString& filial, const QString& serie,
                                    bool bImprimir, bool bEscolherImpressora);

    // ---- boletos, receivables and the customer's e-mail
    void VerificarImpressaoBoletoDuplicata(const QString& documento, const QString& modo, const QString& tabela,
                                           const QString& cliente, const QString& filial, const QString& serie);
    void bbContasReceberClick();
    void ContasaReceber1Click();
    bool NFEnviarEmailCliente(const QString& documento, const QString& serie, const QString& cliente,
                              const QString& operacao, const QString& filial, const QString& transportadora,
                              const QString& redespacho, const QString& observacao, const QString& vendedor,
                              const QString& vencimento);
    void EnviarEmail1Click();
    void GerarRecibo1Click();
    void NFVerificaListaPresente(const QString& pedido, const QString& documento, const QString& cliente,
                                 const QString& operacao, const QString& filial, const QString& serie,
                                 const QString& tabela, double total);

    // The modal pickers these commands open, as tests answer them (empty: the real windows): the generic search
    // (kind, answer columns -> answers) and the exit and entry document pickers (the document's key).
    std::function<bool(int tipo, const QStringList& campos, QStringList& respostas)> PesquisaGeral;
    std::function<bool(DocumentoEscolhido& d)> EscolheDocumentoSaida, EscolheDocumentoEntrada;
    bool Pesquisa(int tipo, const QStringList& campos, QStringList& respostas);
    // The document picker's answer: true, with its key, when one was confirmed.
    bool EscolheDocumento(bool saida, DocumentoEscolhido& d);

    // ---- window tools
    // The invoices of a number range (six digits each) of the branch; the series and the orders, when given,
    // narrow it.
    void NFSelecionaLote(const QString& primeiro, const QString& ultimo, const QString& filial, const QString& serie,
                         const QStringList& pedidos);
    void miSelecionaLoteClick();
    void SeleoMltipla1Click();
    void AbrirDocumento1Click();
    void miItemNSClick();
    void ComprovanteNdeSrie1Click();
    void ConferirLoteNS1Click();
    void EtiquetaEntrega(bool porVolume, bool endereco);
    void GeraArquivoTextoImpressoraCheque(const QString& documento, const QString& serie, const QString& filial,
                                          const QString& cliente);
    void ImpressoraCheque1Click();
    static void RemoveArquivoChequeRestante();
    void MensagemnoCorpo1Click();
    void laOutros2Click();
    void laOutros3Click();
    void laOutros6Click();
    void LigaCamposNota(db::DataSet& ds);   // the header fields' texts and edits

    // the orders behind the queue and the list; the observation dialog as tests answer it (empty: the dialog)
    std::function<void()> MinimizarJanela;
    std::function<void(QString& texto)> EditaObservacao;
    void AbrirPedidodeVenda1Click();
    void AbrirPeido1Click();
    void miPVObsAdicClick();

    // ---- raw material returned by an industrialised product, stock by price band
    bool NFRetornaMateriaPrimaDisponivel(double chave, const QString& codigo, double quantidade, QString& texto);
    bool NFMateriaPrimaRetornada(double chave, const QString& pedido);
    void NFAtualizarEstoquePorFaixa(const QString& pedido, const QString& documento, const QString& cliente,
                                    const QString& operacao, const QString& naoUsado, const QString& serie);
    // the order's stock routine as the price band calls it (empty: the sales window's)
    std::function<void(const QString& pedido, const OpcoesEstoque& opcoes)> EstoqueFaixa;

    // ---- settings of the run (read from the settings store at each run)
    static int EsperaTravaSerieMs();     // how long a series' numbering lock is retried
    static int PausaTentativaItemMs();   // between attempts of a line insert
    // The numbering lock row of the series and branch (ACEM14TRAVA) held by the open transaction, retried up
    // to EsperaTravaSerieMs; then the message and the silent abort.
    static void TravaNumeracao(const QString& serie, const QString& filial);

private:
    QString Pedido() const;
    void AbreFila(db::Query& q, const QString& sql, const QVariantList& valores);
    // the run's state
    QStringList sListaDocumentos;
    QList<int> nsLiberados;              // serial rows released for the run (put back to "B" when it fails)
    QSet<QString> pedidosTentados;       // "Gerar NF Toda Seleção": orders already attempted
    QStringList pedidosNaoFaturados;
    QString sUltimoDocumento, sSerieRun, sFilialRun, sOperacaoRun;
    std::vector<QString> sDocumentosRun;  // numbers (six digits) of the run, in order
    bool bLote = false;
    bool ContaItensPedido(const QString& pedido, int iQuantidade, const QString& juncao, const QString& condicao);
    void EntregaEletronica(bool bNFe);   // ends silently
    void EnviaEmailLinha();              // the listed invoice's mail to its customer
    void DevolveReservas();
    void AposGeracao(const QString& pedido, bool bParcelas, const QString& sApenasServico);
    // The document rules over a finished invoice of the run, inside its unit: its figures are final before its
    // receivables are split.
    void RecalculaNotaGerada(const QString& documento, const QString& cliente, const QString& serie,
                             const QString& operacao, const QString& filial);
    // What the invoices of the order's generation (its runs, one per split) billed so far of its freight,
    // expenses and discount: each is billed once over the invoices.
    struct EncargosCobrados {
        QString pedido;
        double frete = 0, despesas = 0, desconto = 0;
    };
    EncargosCobrados encargosCobrados;
    // lines of a contract billed by item, remembered by the run for after the commit
    struct LinhaContrato {
        int contrato = 0, item = 0;
        double valor = 0;
        QString documento;
    };
    std::vector<LinhaContrato> linhasContrato;
    friend struct GeracaoSaida;
    friend struct GeracaoEntrada;
};
