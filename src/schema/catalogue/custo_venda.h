#pragma once
// Cost of goods (CMV) and sale-price calculation: the per-user work rows of the calculation window, the saved
// calculations, and the procedures that fill, compute, save, load and write back a product's cost and price.
#include "schema/Definicoes.h"

namespace schema {
class Esquema;

extern const TableDef ACEM14MCSP;
extern const TableDef ACEM14MCRCSP;
extern const ProcedureDef SPACEM14MCSP_INSERE;
extern const ProcedureDef SPACEM14MCSP_CALCULA;
extern const ProcedureDef SPACEM14MCSP_SALVAR;
extern const ProcedureDef SPACEM14MCSP_CARREGAR;
extern const ProcedureDef SPACEM14MCSP_ATUALIZAVENDA;
extern const ProcedureDef SPACEM14MCSP_ATUALIZACUSTO;

// Each creates its object when missing (no version comparison) and shows
// "Não foi possível criar <name>." with the cause when the script fails.
void Cria_ACEM14MCSP(Esquema& e);
void Cria_ACEM14MCRCSP(Esquema& e);
void Cria_SPACEM14MCSP_INSERE(Esquema& e);
void Cria_SPACEM14MCSP_CALCULA(Esquema& e);
void Cria_SPACEM14MCSP_SALVAR(Esquema& e);
void Cria_SPACEM14MCSP_CARREGAR(Esquema& e);
void Cria_SPACEM14MCSP_ATUALIZAVENDA(Esquema& e);
void Cria_SPACEM14MCSP_ATUALIZACUSTO(Esquema& e);

// The eight creators in order, tables first (the company-parameter save runs it when UGCALCULOCMVSP is "S").
void CriarStoredProcedureCMV(Esquema& e);

} // namespace schema
