#pragma once
// The product pickers on the grid window: prices by quantity of sale and cost, and the supplier's prices.
#include <QString>

// The product's sale prices by quantity; true with the chosen row's terms. The discount is 0 unless chosen.
bool SelecionaProdutoQuantidade(const QString& produto, QString& descricao, double& valor, double& quantidade,
                                double& desconto, double& comissao, bool somenteLeitura, QString& unidade);
// The product's cost prices by quantity; true with the chosen row's terms.
bool SelecionaProdutoQuantidadeCusto(const QString& produto, QString& descricao, double& valor, double& quantidade,
                                     double& desconto, bool somenteLeitura);
// The supplier's own prices of the product: one row is taken without a window; value and discount start at 0.
bool SelecionaProdutoDescAlt(const QString& produto, const QString& fornecedor, QString& descricao, double& valor,
                             double& desconto);

namespace db {
class DataSet;
class Query;
class Field;
}
// The active product whose maker's code is the one typed (upper-cased) into the field: none warns
// "Código no Fabricante Não Encontrado!" and aborts, one is taken, several are chosen in a list; false when
// the list was closed without a choice.
bool SelecionaProdutoCodigoFabricante(const QString& codigo, db::Field& campo);
// Products typed one per row into the product dataset (a new empty product first); true when closed with OK.
bool InserirCadastroRapido(db::DataSet& produtos, const QString& naoUsado);
// The register of characteristic kinds; the window's modal result.
int AbreProdutoTIPOCaracteristica();
// The characteristics of a kind; a negative kind asks which one. No kind registered warns and aborts.
void AbreProdutoCaracteristica(int tipo);

// A product's stock positioning per location, maximum and minimum editable; true when closed with OK.
bool SelecionaPosicionamentoLocal(const QString& produto);
// The types and models the product is used for.
void MostrarProdutoAplicacao(const QString& produto);
// The other products of the product's size and colour grid; "Não há grade do produto!" aborts when it has
// none. True when closed with OK.
bool MostrarGradeJanela(const QString& produto);
// The product's composition: true with the chosen component's code; false at once without composition.
bool MostrarComposicaoJanela(const QString& produto, QString& componente);
// The product's bar codes by quantity, editable; reports its own failures.
void MostrarCBQ(const QString& produto);
// For each generic component of the product, the alternatives chosen in a list are appended to the target
// through the field names given (quantity times the component's, value and taxes 0, the generic code and,
// when its field is named, the origin sequence). True when any list was confirmed.
bool SelecionaComposicaoGenerico(const QString& produto, const QString& campoCodigo, const QString& campoQuantidade,
                                 const QString& campoValor, const QString& campoICMS, const QString& campoIPI,
                                 const QString& campoDesconto, const QString& campoCodigoGenerico,
                                 const QString& campoSequenciaOrigem, const QString& generico, double quantidade,
                                 int sequenciaOrigem, db::DataSet& destino);

// The special prices and discounts of a customer (product code empty) or of a product for every customer
// (customer code empty), edited in place in the query given (quProdCli). Both empty: "Cliente inválido!"
// and abort. True when closed with OK, with the row's discount and price; the customer code of the row
// under the cursor comes back in every case.
bool SelecionaDescontoProdutoCliente(const QString& cliente, const QString& produto, db::Query& consulta,
                                     double& desconto, double& valor, bool somenteEscolha, QString& clienteRetorno);
// The price bands of a product the user may use (band -1: none always shown); closing the list in any
// way picks the current band unless UGESPECIFICOEMPRESA is 34. True with the band's price, commission,
// note and code. An empty product: "Produto inválido!" and abort.
bool SelecionaProdutoFaixaPreco(const QString& produto, const QString& cliente, int faixaSempre, double& preco,
                                double& comissao, QString& observacao, int& faixa);
// The products a supplier supplies, edited in place; in list mode only the products whose codes the
// dataset holds in the field named, with the short column set.
void MontarProdutoFornecedor(bool modoLista, db::DataSet* ds, const QString& campo, const QString& fornecedor);
// The suppliers of a product, read only.
void MontarFornecedorProduto(const QString& produto);
