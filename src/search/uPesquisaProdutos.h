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
