#pragma once
// Fiscal-document satellites: NF-e answers and the national IBGE tables, Z reductions, order-ticket links, transport volumes, item measures.
#include "schema/Definicoes.h"

namespace schema {
class Esquema;

extern const TableDef AUGC16RCIP;
extern const TableDef AUGC16RCIM;
extern const TableDef AUGC16RCIE;
extern const TableDef ACEM14NE;
extern const TableDef ACEM14RZ;
extern const TableDef ACEM14RZTM;
extern const TableDef ACEM14RZTMIT;
extern const TableDef ACEM14MECO;
extern const TableDef ACEM14VL;
extern const TableDef ACEM14MEME;
extern const TableDef ACEM14TRAVA;

void CriarTabelaACEM14RZ(Esquema& e);
void CriarTabelaACEM14RZTM(Esquema& e);
void CriarTabelaACEM14RZTMIT(Esquema& e);
void CriarTabelaACEM14VL(Esquema& e);
void CriarTabelaACEM14MEME(Esquema& e);
void CriarTabelaACEM14TRAVA(Esquema& e);
void CriarTabelaNFE(Esquema& e);
void CriarTabelaDocumentoComanda(Esquema& e);
void CriarGeneratorANSEQUENCIANFE(Esquema& e);

} // namespace schema
