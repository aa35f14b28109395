#pragma once
// The routines of higher floors that the fiscal rules call. Their parts fill them when they are created and
// empty them when they go (in any order of creation); while one is empty the rule passes over it with a trace.
#include <QString>
#include <functional>

namespace db { class DataSet; }

struct TServicosFiscal {
    // ---- products (TdmProdutos, TdmCustos)
    std::function<void(const QString& produto, double embalagem)> AtualizaProdutoUltimaEmbalagem;
    // The costs and prices of the products of an entry document, from its items.
    std::function<void(const QString& documento, const QString& cliente, const QString& serie,
                       const QString& operacao, const QString& filial, bool substituicao, db::DataSet& itens)>
        AtualizaPrecoProdutos;
    // ---- purchasing (TdmCompras): the received quantities of the purchase orders of a document's items
    // (an empty product and order 0: every item of the document)
    std::function<void(const QString& documento, const QString& serie, const QString& operacao,
                       const QString& cliente, const QString& filial, const QString& produto, int ordem)>
        AtualizaQuantidadeRecebidaOC;
};
TServicosFiscal& ServicosFiscal();
