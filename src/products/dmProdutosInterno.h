#pragma once
#include "core/uContextoNS.h"
// What the files of the products part share (not for other folders): the wiring of each capability and the
// small helpers of their rules.
#include "products/dmProdutos.h"
#include <QString>
#include <QStringList>
#include <QVariant>
#include <initializer_list>
#include <utility>
#include <functional>
#include <vector>
#include <QVariantList>

namespace dmprod {

using Valores = std::initializer_list<std::pair<const char*, QVariant>>;

// Wiring of each capability, called from DataModuleCreate.
void LigarRegistro(TdmProdutos& m);
void LigarCadastros(TdmProdutos& m);
void LigarFornecedor(TdmProdutos& m);
void LigarListas(TdmProdutos& m);
void LigarFaixasPreco(TdmProdutos& m);
void LigarProdutosCliente(TdmProdutos& m);
void LigarSatelites(TdmProdutos& m);
void LigarGravacao(TdmProdutos& m);

// The first row of a statement with bound values on the main transaction (an empty list when no row).
QVariantList Linha(const QString& sql, Valores valores = {});
QVariant Valor(const QString& sql, Valores valores = {});
// A statement with bound values on the main transaction, without commit; raises on failure.
int Executa(const QString& sql, Valores valores = {});
void CommitRetem();
// A company parameter, trimmed.
QString Param(const char* nome);
bool Vazio(const db::Field& f);                        // null or blank
QString Texto(db::DataSet& ds, const char* campo);     // trimmed text of the field
bool Inserindo(db::DataSet& ds);
// Shows the refusal and ends the post or delete silently; the row stays as it is.
[[noreturn]] void Recusa(const QString& mensagem);
// The open traces of a dataset: "***INICIO" and the statement with its parameters before, "***FIM" after,
// under "[" + name + "Open]"; `depois` runs after the "***FIM".
void LigarTraceAbertura(db::Query& q, std::function<void(db::DataSet&)> depois = {});
// The query posts through the update object, whose insert, modify and delete statements (by the old key)
// are made at the first open from the table's stored columns; refresh is the statement given.
void LigarAtualizacao(db::Query& q, db::UpdateSQL& u, const QString& tabela, const QStringList& chave,
                      const QStringList& refresh);
// The children of a row deleted in one unit with it, on the main transaction: filhos runs (after the
// BeforeDelete set so far) under a savepoint that a failing delete of the row rolls back. Wraps BeforeDelete,
// OnDeleteError and AfterDelete: call after they are set.
void ExcluiFilhosComOPai(db::Query& q, const QString& nome, std::function<void(db::DataSet&)> filhos);
// The typed release password against EA.SENHAMORREL (its hash; a clear value of an older database is
// accepted once and replaced by its hash).
bool SenhaLiberacaoConfere(const QString& digitada);
// Stores a value with the field's change handler off, and puts the handler back in every case.
void AtribuiSemMudanca(db::Field& f, const QVariant& valor);
// A typed code at the supplier picks the product that has it into the row's CODIGO.
void CodigoFornecedorDigitado(db::Field& f);
// Moves 7 rows forward and back to the first (the first page fetched).
void AvancaSete(db::DataSet& ds);
// A display list of codes and texts for a field (a code outside it shows "", or `outros` when given); the
// texts are literals, kept as pointers.
struct ItemLista {
    const char* codigo;
    const char* texto;
};
void ListaExibicao(db::Field& f, const std::vector<ItemLista>& itens, const char* outros = nullptr);
// The display of a domain of the shared helpers ("SIMNAO", "TIPOTRIBUTO").
void DominioExibicao(db::Field& f, const QString& dominio);

// Rules of the product record that the product mirror of the second data module shares: the change handlers
// of these fields, and the configurable register's composed description, checks and release passwords.
void ProdutoGRUPOChange(db::Field& f);
void ProdutoLOCALIZACAOChange(db::Field& f);
void ProdutoCLASSIFICACAO_FISCALChange(db::Field& f);
void ProdutoPCO_CUSTOChange(TdmProdutos& m, db::Field& f);
void ProdutoPRCODIGOFORNECEDORChange(TdmProdutos& m, db::Field& f);
void ProdutoPRDESCRICAOCOMERCIALChange(db::Field& f);
void ProdutoVerificaCadastroConfiguravel(db::DataSet& ds);
// The new product's defaults, the generator check of `m` (when there is one), the product/service question,
// the first own stock location and the driver's event.
void ProdutoNovoRegistro(TdmProdutos* m, db::DataSet& ds);

} // namespace dmprod
