#pragma once
// The routines of higher floors that the product, cost and purchase rules and the product search call: the
// sales order's rules on a product. The sales part fills them when it is created and empties them when it
// goes; while one is empty the caller passes over it, as it does while the sales part is missing.
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <functional>

namespace db {
class DataSet;
class Query;
}

struct TServicosProdutos {
    // The "DEFAULT" cost-formation row opened on the query.
    std::function<void(db::Query& query)> CarregaImpostosDefault;
    std::function<void(const QString& produto, const QString& colunaCodigo, db::DataSet& ds,
                       const QString& colunaQuantidade, const QString& condicao, const QString& tabela)>
        VerificaVendaProdutoRepetido;
    std::function<void(const QString& codigoOrigem, const QString& sequenciaOrigem, const QString& tipoOrigem,
                       const QString& codigoDestino, const QString& sequenciaDestino, const QString& tipoDestino)>
        ImportaObservacaoAdicional;
    // The customer's price of the product (its price band and discount) and the promotion's rules.
    std::function<double(const QString& cliente, const QString& produto)> RetornarPrecoFaixaClienteDesconto;
    std::function<bool(double precoPromocional, const QDateTime& fim, const QDateTime& inicio)> ProdutoEmPromocao;
    std::function<double(const QString& produto, double quantidade, double preco, const QDateTime& inicio)>
        RetornaValorProdutoEmPromocao;
    // The product analysis on the product and period (dates "dd/mm/yy"), searched at once.
    std::function<void(const QString& produto, const QString& de, const QString& ate)> SelecionaAnaliseProduto;
    // The product search by application (PRAPLICACAO "S"): true with the code and description confirmed.
    std::function<bool(QString& codigo, QString& descricao)> SelecionaProdutoAplicacao;
    // The same search choosing several products: the lists filled with their codes and descriptions.
    std::function<bool(QStringList& codigos, QStringList& descricoes)> SelecionaMultiplosProdutoAplicacao;
    // Every member by name: the start-up check walks them.
    template <class V> void ParaCadaMembro(V&& v)
    {
        v("CarregaImpostosDefault", CarregaImpostosDefault);
        v("VerificaVendaProdutoRepetido", VerificaVendaProdutoRepetido);
        v("ImportaObservacaoAdicional", ImportaObservacaoAdicional);
        v("RetornarPrecoFaixaClienteDesconto", RetornarPrecoFaixaClienteDesconto);
        v("ProdutoEmPromocao", ProdutoEmPromocao);
        v("RetornaValorProdutoEmPromocao", RetornaValorProdutoEmPromocao);
        v("SelecionaAnaliseProduto", SelecionaAnaliseProduto);
        v("SelecionaProdutoAplicacao", SelecionaProdutoAplicacao);
        v("SelecionaMultiplosProdutoAplicacao", SelecionaMultiplosProdutoAplicacao);
    }
};
TServicosProdutos& ServicosProdutos();
