#pragma once
// Stock by location: one position per product and location (ACEC11PO) kept by triggers on the document
// items, the product's total kept from its positions, and the count procedures they read.
#include "schema/Definicoes.h"
#include <QString>
#include <functional>
#include <optional>

namespace schema {
class Esquema;

extern const TableDef ACEC11PO;
extern const TableDef ACEC11POCO;
extern const TriggerDef TR_ACEC11PO;
extern const ProcedureDef SPMOVIMENTOESTOQUELOCAL;
extern const ProcedureDef SPATUALIZAPOSICAOLOCAL;
extern const TriggerDef TR_ATUALIZAPOSICAOLOCALINSERT;
extern const TriggerDef TR_ATUALIZAPOSICAOLOCALUPDATE;
extern const TriggerDef TR_ATUALIZAPOSICAOLOCALDELETE;
extern const ProcedureDef SPATUALIZAPOSICAOLOCALTOTAL;
extern const TriggerDef TR_ACEC11POTOTAL;
extern const ProcedureDef SPULTIMOBALANCOGERAL;
extern const ProcedureDef SPULTIMOBALANCOLOCALPORDATA;
extern const ProcedureDef SPMOVIMENTOESTOQUELOCALPORDATA;

// The password prompt of the asking form: the typed text, or nothing when the user cancels.
using PedirSenha = std::function<std::optional<QString>(const QString& titulo, const QString& texto)>;

struct LiberacaoEstoque {
    PedirSenha senha;                     // empty: no prompt (the asking form then stops)
    QString senhaLiberacao;               // installation setting, a salted hash; empty refuses every word
};

void CriarTabelaSalvaEstoqueLocal(Esquema& e);
void CriarSTPSalvaEstoqueLocal(Esquema& e, bool perguntar, const LiberacaoEstoque& liberacao = {});
void CriarSTPAtualizaEstoquePeloLocal(Esquema& e);
void CriarSTPSalvaEstoqueLocalCopia(Esquema& e);
void CriarSTPBalancoGeral(Esquema& e);
void InserirSTPAtualizaEstoquePeloLocal(Esquema& e);
void ExcluirSTPAtualizaEstoquePeloLocal(Esquema& e);

} // namespace schema
