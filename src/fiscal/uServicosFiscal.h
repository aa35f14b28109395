#pragma once
// The routines of higher floors that the fiscal rules call: the product rules a document line runs and the
// sales order a document's serial numbers come from. The products and sales parts fill them when they are
// created and empty them when they go; while one is empty the rule passes over it, as it does while its
// owner's part is missing.
#include <QDate>
#include <QString>
#include <functional>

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
    // ---- sales orders (TdmVendas): quVenda, then quVendaItem, on the order
    std::function<void(const QString& pedido)> CarregaPedidoVenda;
    std::function<void(const QString& pedido, const QString& filtroEntregue, const QString& ordem,
                       bool ocultarColecao)>
        CarregaPedidoVendaItem;
};
TServicosFiscal& ServicosFiscal();
