/*
 * Declares the vehicle table definitions and their creating functions, so that other units can
 * create a table or refer to its definition without seeing its columns.
 */
#pragma once
// Vehicle dealer: models, brands, colours, options, conversions, expenses, deal documents, partners, commissions, fixed costs, linked vehicles.
#include "schema/Definicoes.h"

namespace schema {
// A forward declaration is enough because the functions take Esquema only by reference; a unit
// that calls its methods must include schema/Esquema.h.
class Esquema;

// A const object at namespace scope is local to its unit by default. These extern declarations,
// seen before the definitions in veiculos.cpp, give the tables external linkage; without them
// other units would not link.
extern const TableDef AUGC23EN;
extern const TableDef AUGC23ENIT;
extern const TableDef AUGC24ER;
extern const TableDef AUGC24CO;
extern const TableDef AUGC24OP;
extern const TableDef AUGC24OV;
extern const TableDef AUGC24MO;
extern const TableDef AUGC24DV;
extern const TableDef ARRAS;
extern const TableDef AUTORIZACAO;
extern const TableDef PROCURACAOVEICULO;
extern const TableDef RECIBOVEICULO;
extern const TableDef AUGC24PT;
extern const TableDef AUGC24NG;
extern const TableDef AUGC20COMI;
extern const TableDef CUSTOSFIXOS;
extern const TableDef AUGC24EVRE;

void CriarTabelaModeloVeiculo(Esquema& e);
void CriarTabelaItensModeloVeiculo(Esquema& e);
void CriarTabelaMarcaVeiculo(Esquema& e);
void CriarTabelaCoresVeiculo(Esquema& e);
void CriarTabelaOpcionais(Esquema& e);
void CriarTabelaOpcionaisVeiculo(Esquema& e);
void CriarTabelaConversaoMonetariaVeiculo(Esquema& e);
void CriarTabelaDespesasVeiculo(Esquema& e);
void CriarTabelaArrasVeiculo(Esquema& e);
void CriarTabelaAutorizacaoVendaVeiculo(Esquema& e);
void CriarTabelaProcuracaoVeiculo(Esquema& e);
void CriarTabelaReciboVeiculo(Esquema& e);
void CriarTabelaParticipantesVeiculo(Esquema& e);
void CriarTabelaNegociosVeiculo(Esquema& e);
void CriarTabelaComissaoVeiculo(Esquema& e);
void CriarTabelaCustosFixo(Esquema& e);
void CriarTabelaVeiculosRelacionadoVenda(Esquema& e);

} // namespace schema
