#pragma once
// The routines of other subsystems that the search windows call, each empty until its owner registers it:
// the pickers and loaders of partners, products, sales orders, documents and payables, the lot routines
// and the picture viewer. A caller that finds one empty traces it and shows the placeholder notice.
#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>

namespace db {
class DataSet;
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
    // Shows a picture file.
    std::function<void(const QString& arquivo)> MostrarImagemArquivo;

    // ---- products
    // The product picker: true with the code and description when confirmed.
    std::function<bool(QString& codigo, QString& descricao)> SelecionaProduto;
    // The product search that appends the chosen products to the dataset (code into campoCodigo).
    std::function<void(db::DataSet& ds, const QString& campoCodigo)> SelecionaInseriProduto;
    // Positions the product register on the code.
    std::function<void(const QString& codigo)> CarregarProduto;
    // Sets the columns of the AUGC50NS row of NSCODIGO (serial number, column names, values).
    std::function<void(int nsCodigo, const QString& numero, const QStringList& colunas, const QStringList& valores)>
        AtualizarNumeroSerieTabela;
    // "Lote" or "Número de Série" by the company's lot setting.
    std::function<QString()> RetornaDescricaoLoteOuNs;

    // ---- partners and sales orders
    std::function<void(const QString& codigo)> CarregaCliente;
    std::function<void(const QString& numeroPedido)> CarregaPedidoVenda;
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
    // Loads a fiscal-book movement with its entries of the kind ("ISS", "IMP").
    std::function<void(const QString& movimento, const QString& tipo)> CarregaLFMovimento;

    // ---- finance
    // Payables of the fixed payments: Periodo, Tipo, Frequencia, DataInicial.
    std::function<void(const QString& periodo, const QString& tipo, const QString& frequencia, const QString& inicial)>
        GerarContaAutomatica;
    // The same for the rows selected in the grid.
    std::function<void(const QString& periodo, const QString& tipo, const QString& frequencia, const QString& inicial,
                       ui::DBGrid& grade)>
        GerarContaAutomaticaUnica;
    // The cash-flow forecast of a document kind for the dataset's row; true with the account when confirmed.
    std::function<bool(const QString& tipo, db::DataSet& ds, QString& conta)> SelecionaCXPrevisao;
    // The branches of activity of a contact.
    std::function<void(const QString& contato)> SelecionaRamoContato;

    // ---- the remark editor (field, key, origin, number, then the three trailing arguments)
    std::function<void(const QString& campo, const QString& chave, const QString& origem, int numero, bool, int,
                       const QString&)>
        InserirObservacaoAdicional;
};
TServicosPesquisa& ServicosPesquisa();
