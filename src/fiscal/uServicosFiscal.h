#pragma once
// The routines of higher floors that the fiscal rules call: the product rules a document line runs, the costs
// and purchase orders of an entry document and the sales order a document's serial numbers come from. Their
// parts fill them when they are created and empty them when they go (in any order of creation); while one is
// empty the rule passes over it with a trace, as it does while its owner's part is missing.
#include <QDate>
#include <QString>
#include <functional>

namespace db { class DataSet; }

struct TServicosFiscal {
    // ---- products (TdmProdutos, TdmCustos)
    std::function<void(const QString& produto, double embalagem)> AtualizaProdutoUltimaEmbalagem;
    std::function<void(const QString& produto, const QString& fornecedor, double preco, double icms, double ipi,
                       double desconto)>
        VerificaRelacaoProdutoFornecedor;
    std::function<double(const QString& produto, double quantidade, bool compra, bool venda, bool avisar)>
        VerificaQuantidadeMultiplaProduto;
    std::function<void(const QString& produto, const QString& filial, const QString& filtro)>
        ProdutoVerificaFilialPermitida;
    std::function<void(const QString& sPrecoAtualizado, const QString& sProduto, double rCusto, double rVenda,
                       double rCMV, const QDate& dData)>
        AtualizaPrecoProdutoIndividual;
    // The costs and prices of the products of an entry document, from its items.
    std::function<void(const QString& documento, const QString& cliente, const QString& serie,
                       const QString& operacao, const QString& filial, bool substituicao, db::DataSet& itens)>
        AtualizaPrecoProdutos;
    // ---- purchasing (TdmCompras): the received quantities of the purchase orders of a document's items
    // (an empty product and order 0: every item of the document)
    std::function<void(const QString& documento, const QString& serie, const QString& operacao,
                       const QString& cliente, const QString& filial, const QString& produto, int ordem)>
        AtualizaQuantidadeRecebidaOC;
    // ---- sales orders (TdmVendas): quVenda, then quVendaItem, on the order
    std::function<void(const QString& pedido)> CarregaPedidoVenda;
    std::function<void(const QString& pedido, const QString& filtroEntregue, const QString& ordem,
                       bool ocultarColecao)>
        CarregaPedidoVendaItem;
    // ---- the order rules a document or return line runs (TdmVendas): a product already on the document
    // (refused, or by the user's answer kept, dropped or added to; table, columns and condition from the calling
    // code) and the discount an exit line takes by term, customer, group and product
    std::function<void(const QString& produto, const QString& colunaCodigo, db::DataSet& ds,
                       const QString& colunaQuantidade, const QString& condicao, const QString& tabela)>
        VerificaVendaProdutoRepetido;
    std::function<double(const QString& cliente, const QString& operacao, const QString& tabela,
                         const QString& grupo, double descontoProduto, const QString& produto)>
        DescontoCalculado;
    // ---- the products floor's datasets the fiscal rules read (DataSetAcima): the product record (quProdutos of
    // TdmProdutos) and the purchase order with its items (quCompra, quCompraItem of TdmCompras)
    std::function<db::DataSet&()> Produtos, OrdemCompra, OrdemCompraItens;
    // Every member by name: the start-up check walks them.
    template <class V> void ParaCadaMembro(V&& v)
    {
        v("AtualizaProdutoUltimaEmbalagem", AtualizaProdutoUltimaEmbalagem);
        v("VerificaRelacaoProdutoFornecedor", VerificaRelacaoProdutoFornecedor);
        v("VerificaQuantidadeMultiplaProduto", VerificaQuantidadeMultiplaProduto);
        v("ProdutoVerificaFilialPermitida", ProdutoVerificaFilialPermitida);
        v("AtualizaPrecoProdutoIndividual", AtualizaPrecoProdutoIndividual);
        v("AtualizaPrecoProdutos", AtualizaPrecoProdutos);
        v("AtualizaQuantidadeRecebidaOC", AtualizaQuantidadeRecebidaOC);
        v("CarregaPedidoVenda", CarregaPedidoVenda);
        v("CarregaPedidoVendaItem", CarregaPedidoVendaItem);
        v("VerificaVendaProdutoRepetido", VerificaVendaProdutoRepetido);
        v("DescontoCalculado", DescontoCalculado);
        v("Produtos", Produtos);
        v("OrdemCompra", OrdemCompra);
        v("OrdemCompraItens", OrdemCompraItens);
    }
};
TServicosFiscal& ServicosFiscal();
