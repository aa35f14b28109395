#pragma once
// The routines of other subsystems that the search windows call, each empty until its owner registers it:
// the pickers and loaders of partners, products, sales orders, documents and payables, and the lot
// routines. A caller that finds one empty traces it and shows the placeholder notice.
#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>

namespace db {
class DataSet;
class Field;
}
namespace ui {
class DBGrid;
}

struct TServicosPesquisa {
    // The customer picker: true and the chosen code when confirmed.
    std::function<bool(QString& codigo)> SelecionaCliente;
    // The lines the seller restriction adds to a customer search (seller column, customer-type column).
    std::function<QStringList(const QString& campoVendedor, const QString& campoTipo)> VerificaRestricaoVendedor;
    // The expiry text of a lot row (product, indefinite flag, date).
    std::function<QString(const QString& produto, const QString& indeterminado, const QDate& data)>
        RetornaGetTextVencimentoLoteNs;

    // ---- products
    // The product picker: true with the code and description when confirmed.
    std::function<bool(QString& codigo, QString& descricao)> SelecionaProduto;
    // The product search that appends the chosen products to the dataset (code into campoCodigo).
    std::function<void(db::DataSet& ds, const QString& campoCodigo)> SelecionaInseriProduto;
    // The manufacturer-code picker behind SelecionaProdutoCodigoFabricante: true when a code was written.
    std::function<bool(const QString& codigo, db::Field& campo)> SelecionaProdutoCodigoFabricante;
    // Positions the product register on the code.
    std::function<void(const QString& codigo)> CarregarProduto;
    // Open the product's stock positions (quProdPos), applications (quProdAplic) and bar codes by quantity
    // (QuProdCBQ).
    std::function<void(const QString& produto)> CarregaProdutoPosicaoEstoque, CarregaProdutoAplicacao, AbreCBQ;
    // Sets the columns of the AUGC50NS row of NSCODIGO (serial number, column names, values).
    std::function<void(int nsCodigo, const QString& numero, const QStringList& colunas, const QStringList& valores)>
        AtualizarNumeroSerieTabela;
    // Reopens quProdDesc on the product's rows of a mode ("C" cost, "Q" quantity, other: all but "Q"),
    // narrowed to an emitter when one is given.
    std::function<void(const QString& produto, const QString& emitente, const QString& modo)>
        CarregaProdutoDescricaoQuantidade;
    // The characteristic kinds (QuTipoCaract; a kind below 0 lists all, in the order given) and the
    // characteristics of a kind (QuCaracteristicas).
    std::function<void(int tipo, const QString& ordem)> AbreTipoCaracteristicas;
    std::function<void(int codigo, int tipo, const QString& condicao)> AbreCaracteristicas;
    // Reopens quProdXForn on the supplier rows of a product, the products of a supplier, narrowed to a list of
    // quoted product codes when one is given.
    std::function<void(const QString& produto, const QString& fornecedor, const QString& lista)>
        CarregaProdutoXFornecedor;
    // "Lote" or "Número de Série" by the company's lot setting.
    std::function<QString()> RetornaDescricaoLoteOuNs;

    // ---- partners and sales orders
    std::function<void(const QString& codigo)> CarregaCliente;
    std::function<void(const QString& numeroPedido)> CarregaPedidoVenda;
    // The order kind (AUX2) as the sales order shows it ("Pedido de Venda", "Orçamento" ...).
    std::function<QString(const QString& codigo)> quVendaAUX2GetText;
    // Loads a purchase order into the purchase datasets.
    std::function<void(const QString& numeroPedido)> CarregarCompras;
    // Merges the orders selected in the grid (grid, its dataset, drop the unselected items, the company's
    // variant, the last switch as the order rules define it).
    std::function<void(ui::DBGrid& grade, db::DataSet& ds, bool excluirNaoSelecionados, bool especifico, bool ultimo)>
        UnirPedidos;
    // Inserts a product into an order as a pending-origin item (order, item -1 = next, product, quantity,
    // discount, origin text); true when the item was inserted.
    std::function<bool(const QString& pedido, int item, const QString& produto, double quantidade, double desconto,
                       const QString& origem)>
        InseriProdutoPendencia;

    // ---- fiscal documents
    // The entry-document picker: the keys of the chosen document.
    std::function<bool(QStringList& chaves)> SelecionaDocumentoEntrada;
    // Loads a document into quMov/quMovItem by its keys.
    std::function<void(const QStringList& chaves)> CarregarDocumento;
    // Opens the volume rows of a document (document, branch, series, operation, customer).
    std::function<void(const QString& documento, const QString& filial, const QString& serie, const QString& operacao,
                       const QString& cliente)>
        CarregarVolumesDocumento;
    // Opens quSaidaDocsRef on the references of the current exit document.
    std::function<void()> AbreSaidaDocsRef;
    // Loads a fiscal-book movement with its entries of the kind ("ISS", "IMP").
    std::function<void(const QString& movimento, const QString& tipo)> CarregaLFMovimento;

    // ---- finance
    // Open the satellite rows the finance editors show: the other values of a title (quContaVal: document,
    // emitter, branch, sequence, kind), a bank account's payment forms (quBancoTabVenc: bank, agency), a
    // partner's bank options (QuOpBanco: identifier, code), a payment-term table's fixed days (quTabVencDF).
    std::function<void(const QString& documento, const QString& emitente, const QString& filial,
                       const QString& sequencia, const QString& tipo)>
        CarregaContaVal;
    std::function<void(const QString& banco, const QString& agencia)> CarregaBancoFormasPagamento;
    std::function<void(const QString& identificador, const QString& codigo)> CarregaOpcoesBancariasEspecificas;
    std::function<void(const QString& tabela)> CarregaTabelaVencimentoDF;
    // Opens quCXPrev on the forecast rows of a kind (document, emitter, sequence, kind, branch, contract,
    // cash-flow account, extra condition).
    std::function<void(const QString& documento, const QString& emitente, const QString& sequencia,
                       const QString& tipo, const QString& filial, const QString& contrato, const QString& conta,
                       const QString& condicao)>
        CarregaCXPrevisao;
    // Payables of the fixed payments: Periodo, Tipo, Frequencia, DataInicial.
    std::function<void(const QString& periodo, const QString& tipo, const QString& frequencia, const QString& inicial)>
        GerarContaAutomatica;
    // The same for the rows selected in the grid.
    std::function<void(const QString& periodo, const QString& tipo, const QString& frequencia, const QString& inicial,
                       ui::DBGrid& grade)>
        GerarContaAutomaticaUnica;

    // The rooms of an order and the room register (quAmbientesPedido, quAmbientes).
    std::function<void(const QString& pedido)> CarregarAmbientesPedido;
    std::function<void()> CarregarAmbientesCadastro;
    // Reopens QuCliTab on the due-date tables of a link (identifier, link code, link kind).
    std::function<void(const QString& id, const QString& codigo, const QString& tipo)> CarregaClientesTabelasVencimento;
    // Reopens quCidXTransp on the carriers of a city.
    std::function<void(const QString& cidade)> CarregaTransportadoradaCidade;
    // Reopens quRamoRel on the lines of business of a customer or of a contact.
    std::function<void(const QString& cliente, int contato)> CarregaRelacaoRamos;
    // Reopens quAgenda on the entries of a kind letter, narrowed by salesperson and date when given.
    std::function<void(const QString& vendedor, const QString& tipo, const QString& data)> CarregaAgenda;
    // The sales bands already given to customers (up to 50).
    std::function<QStringList()> ClienteListaFaixaCadastrada;
    // Reopens quAniversariante on the personal contacts of one owner (partner code, link category) and
    // quContato on the business contacts of a partner code and origin ("C" also the rows without origin).
    std::function<void(const QString& codigo, const QString& categoria)> CarregaContatoEmpresa;
    std::function<void(const QString& codigo, const QString& origem)> CarregaContato;

    // ---- the remark editor (field, key, origin, number, then the three trailing arguments)
    std::function<void(const QString& campo, const QString& chave, const QString& origem, int numero, bool, int,
                       const QString&)>
        InserirObservacaoAdicional;
    // Every member by name: the start-up check walks them.
    template <class V> void ParaCadaMembro(V&& v)
    {
        v("SelecionaCliente", SelecionaCliente);
        v("VerificaRestricaoVendedor", VerificaRestricaoVendedor);
        v("RetornaGetTextVencimentoLoteNs", RetornaGetTextVencimentoLoteNs);
        v("SelecionaProduto", SelecionaProduto);
        v("SelecionaInseriProduto", SelecionaInseriProduto);
        v("SelecionaProdutoCodigoFabricante", SelecionaProdutoCodigoFabricante);
        v("CarregarProduto", CarregarProduto);
        v("CarregaProdutoPosicaoEstoque", CarregaProdutoPosicaoEstoque);
        v("CarregaProdutoAplicacao", CarregaProdutoAplicacao);
        v("AbreCBQ", AbreCBQ);
        v("AtualizarNumeroSerieTabela", AtualizarNumeroSerieTabela);
        v("CarregaProdutoDescricaoQuantidade", CarregaProdutoDescricaoQuantidade);
        v("AbreTipoCaracteristicas", AbreTipoCaracteristicas);
        v("AbreCaracteristicas", AbreCaracteristicas);
        v("CarregaProdutoXFornecedor", CarregaProdutoXFornecedor);
        v("RetornaDescricaoLoteOuNs", RetornaDescricaoLoteOuNs);
        v("CarregaCliente", CarregaCliente);
        v("CarregaPedidoVenda", CarregaPedidoVenda);
        v("quVendaAUX2GetText", quVendaAUX2GetText);
        v("CarregarCompras", CarregarCompras);
        v("UnirPedidos", UnirPedidos);
        v("InseriProdutoPendencia", InseriProdutoPendencia);
        v("SelecionaDocumentoEntrada", SelecionaDocumentoEntrada);
        v("CarregarDocumento", CarregarDocumento);
        v("CarregarVolumesDocumento", CarregarVolumesDocumento);
        v("AbreSaidaDocsRef", AbreSaidaDocsRef);
        v("CarregaLFMovimento", CarregaLFMovimento);
        v("CarregaContaVal", CarregaContaVal);
        v("CarregaBancoFormasPagamento", CarregaBancoFormasPagamento);
        v("CarregaOpcoesBancariasEspecificas", CarregaOpcoesBancariasEspecificas);
        v("CarregaTabelaVencimentoDF", CarregaTabelaVencimentoDF);
        v("CarregaCXPrevisao", CarregaCXPrevisao);
        v("GerarContaAutomatica", GerarContaAutomatica);
        v("GerarContaAutomaticaUnica", GerarContaAutomaticaUnica);
        v("CarregarAmbientesPedido", CarregarAmbientesPedido);
        v("CarregarAmbientesCadastro", CarregarAmbientesCadastro);
        v("CarregaClientesTabelasVencimento", CarregaClientesTabelasVencimento);
        v("CarregaTransportadoradaCidade", CarregaTransportadoradaCidade);
        v("CarregaRelacaoRamos", CarregaRelacaoRamos);
        v("CarregaAgenda", CarregaAgenda);
        v("ClienteListaFaixaCadastrada", ClienteListaFaixaCadastrada);
        v("CarregaContatoEmpresa", CarregaContatoEmpresa);
        v("CarregaContato", CarregaContato);
        v("InserirObservacaoAdicional", InserirObservacaoAdicional);
    }
};
TServicosPesquisa& ServicosPesquisa();
