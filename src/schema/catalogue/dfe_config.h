#pragma once
// Electronic fiscal documents: issuing settings per branch, events with the tax authority, received documents.
#include "schema/Definicoes.h"
#include <vector>

namespace schema {
class Esquema;

extern const TableDef EANFE, EAGNRE, EANFSE, EANFC, EASAT, EACTE, EAMDFE, EASPEDREINF, ACEM14CE, ACEM14EM, ACOC80XML;
// "TABLE.COLUMN" of the columns that hold secrets of outside services: stored protected, never traced or shown.
extern const std::vector<const char*> COLUNAS_SECRETAS_DFE;
void CriarTabelaEANFE(Esquema& e);
void CriarTabelaEAGNRE(Esquema& e);
void CriarTabelaEANFSE(Esquema& e);
void CriarTabelaEANFC(Esquema& e);
void CriarTabelaEASAT(Esquema& e);
void CriarTabelaEACTE(Esquema& e);
void CriarTabelaEAMDFE(Esquema& e);
void CriarTabelaEASPEDReinf(Esquema& e);
void CriarTabelaACEM14CE(Esquema& e);
void CriarTabelaACEM14EM(Esquema& e);
void CriarTabelaACOC80XML(Esquema& e);

} // namespace schema
