/*
 * Describes the Firebird tables of the vehicle trade as constant TableDef objects and pairs each
 * with a small function that hands it to Esquema::Criar. A definition carries the table's name,
 * grants, columns as name and SQL type, primary key and the name of its creating function, so the
 * functions hold no SQL of their own. Rows refer to one another through code columns, but no
 * definition here declares a foreign key, so the server is not told of those links. In each table
 * the key column is the only one marked NOT NULL.
 */
#include "veiculos.h"
#include "schema/Esquema.h"

namespace schema {

// ERCODIGO has the name and type of AUGC24ER's key. As no foreign key is declared, a row here can
// hold a code that AUGC24ER lacks, and deleting there leaves this row unchanged.
const TableDef AUGC23EN{"AUGC23EN", Grants::PublicSystemuser, {
    {"ENCODIGO",     "INTEGER NOT NULL"},
    {"ENDESCRICAO",  "VARCHAR(100)"},
    {"ENOBSERVACAO", "BLOB SUB_TYPE TEXT SEGMENT SIZE 80"},
    {"ENDATAINICIO", "TIMESTAMP"},
    {"ENDATAFIM",    "TIMESTAMP"},
    {"ERCODIGO",     "INTEGER"},
}, Form::Classic, PrimaryKey{"ENCODIGO"}, Creator{"CriarTabelaModeloVeiculo"}};

// Many rows may carry one ENCODIGO, the key of AUGC23EN. This is the one table in this file with
// Grants::Public instead of Grants::PublicSystemuser.
const TableDef AUGC23ENIT{"AUGC23ENIT", Grants::Public, {
    {"ENITCODIGO",    "INTEGER NOT NULL"},
    {"ENCODIGO",      "INTEGER"},
    {"ENITDESCRICAO", "VARCHAR(100)"},
}, Form::Classic, PrimaryKey{"ENITCODIGO"}, Creator{"CriarTabelaItensModeloVeiculo"}};

const TableDef AUGC24ER{"AUGC24ER", Grants::PublicSystemuser, {
    {"ERCODIGO",    "INTEGER NOT NULL"},
    {"ERDESCRICAO", "VARCHAR(100)"},
}, Form::Classic, PrimaryKey{"ERCODIGO"}, Creator{"CriarTabelaMarcaVeiculo"}};

const TableDef AUGC24CO{"AUGC24CO", Grants::PublicSystemuser, {
    {"COCODIGO",    "INTEGER NOT NULL"},
    {"CODESCRICAO", "VARCHAR(100)"},
}, Form::Classic, PrimaryKey{"COCODIGO"}, Creator{"CriarTabelaCoresVeiculo"}};

const TableDef AUGC24OP{"AUGC24OP", Grants::PublicSystemuser, {
    {"OPCODIGO",    "INTEGER NOT NULL"},
    {"OPDESCRICAO", "VARCHAR(100)"},
}, Form::Classic, PrimaryKey{"OPCODIGO"}, Creator{"CriarTabelaOpcionais"}};

// The key is OVCODIGO alone, so the server accepts the same pair twice: rows (1, 4, 9) and (2, 4,
// 9) both go in. Code that wants a pair once has to look for it before inserting.
const TableDef AUGC24OV{"AUGC24OV", Grants::PublicSystemuser, {
    {"OVCODIGO",   "INTEGER NOT NULL"},
    {"OVOPCODIGO", "INTEGER"},
    {"OVEVCODIGO", "INTEGER"},
}, Form::Classic, PrimaryKey{"OVCODIGO"}, Creator{"CriarTabelaOpcionaisVeiculo"}};

// The braces in {TIMESTAMP} are not Firebird SQL, so this type has to be translated before it
// reaches the server; AUGC23EN writes plain TIMESTAMP instead.
const TableDef AUGC24MO{"AUGC24MO", Grants::PublicSystemuser, {
    {"MOCODIGO", "INTEGER NOT NULL"},
    {"MOVALOR",  "DOUBLE PRECISION"},
    {"MODATA",   "{TIMESTAMP}"},
}, Form::Classic, PrimaryKey{"MOCODIGO"}, Creator{"CriarTabelaConversaoMonetariaVeiculo"}};

// DVVALOR is DOUBLE PRECISION, a binary fraction: 0.10 is held only approximately, so sums should
// be rounded before they are compared. The issue and payment dates are separate and may both be
// null.
const TableDef AUGC24DV{"AUGC24DV", Grants::PublicSystemuser, {
    {"DVCODIGO",        "INTEGER NOT NULL"},
    {"DVEVCODIGO",      "INTEGER"},
    {"DVVALOR",         "DOUBLE PRECISION"},
    {"DVDESCRICAO",     "VARCHAR(100)"},
    {"DVDATAPAGAMENTO", "{TIMESTAMP}"},
    {"DVFCOD",          "VARCHAR(5)"},
    {"DVCXCONTA",       "VARCHAR(6)"},
    {"DVSITUACAO",      "VARCHAR(1)"},
    {"DVTIPO",          "VARCHAR(1)"},
    {"DVDATAEMISSAO",   "{TIMESTAMP}"},
}, Form::Classic, PrimaryKey{"DVCODIGO"}, Creator{"CriarTabelaDespesasVeiculo"}};

// DOVALOR is not a built-in Firebird type but a domain, which must exist before this table is
// created. The initial, total and balance amounts are plain stored columns; changing one does not
// recompute the others. SUB_TYPE 1 is the number of the subtype that AUGC23EN writes as TEXT.
const TableDef ARRAS{"ARRAS", Grants::PublicSystemuser, {
    {"ARCODIGO",       "INTEGER NOT NULL"},
    {"ARCLCLIENTE",    "VARCHAR(5)"},
    {"ARCLCOMPRADO",   "VARCHAR(5)"},
    {"ARCIDADE",       "VARCHAR(100)"},
    {"AREVCODIGO",     "INTEGER"},
    {"ARDATA",         "{TIMESTAMP}"},
    {"ARVALORINICIAL", "DOVALOR"},
    {"ARVALORTOTAL",   "DOVALOR"},
    {"ARVALORSALDO",   "DOVALOR"},
    {"ARDESCRICAO",    "BLOB SUB_TYPE 1 SEGMENT SIZE 80"},
    {"AROBS",          "BLOB SUB_TYPE 1 SEGMENT SIZE 80"},
}, Form::Classic, PrimaryKey{"ARCODIGO"}, Creator{"CriarTabelaArrasVeiculo"}};

const TableDef AUTORIZACAO{"AUTORIZACAO", Grants::PublicSystemuser, {
    {"AUCODIGO",      "INTEGER NOT NULL"},
    {"AUCLCLIENTE",   "VARCHAR(5)"},
    {"AUCLCOMPRADO",  "VARCHAR(5)"},
    {"AUEVCODIGO",    "INTEGER"},
    {"AUDATA",        "{TIMESTAMP}"},
    {"AUPRECOMINIMO", "DOVALOR"},
    {"AUCOMISSAO",    "DOVALOR"},
}, Form::Classic, PrimaryKey{"AUCODIGO"}, Creator{"CriarTabelaAutorizacaoVendaVeiculo"}};

const TableDef PROCURACAOVEICULO{"PROCURACAOVEICULO", Grants::PublicSystemuser, {
    {"POCODIGO",     "INTEGER NOT NULL"},
    {"POCLCLIENTE",  "VARCHAR(5)"},
    {"POCLCOMPRADO", "VARCHAR(5)"},
    {"POEVCODIGO",   "INTEGER"},
    {"PODATA",       "{TIMESTAMP}"},
}, Form::Classic, PrimaryKey{"POCODIGO"}, Creator{"CriarTabelaProcuracaoVeiculo"}};

const TableDef RECIBOVEICULO{"RECIBOVEICULO", Grants::PublicSystemuser, {
    {"RECODIGO",     "INTEGER NOT NULL"},
    {"RECLCLIENTE",  "VARCHAR(5)"},
    {"RECLCOMPRADO", "VARCHAR(5)"},
    {"REEVCODIGO",   "INTEGER"},
    {"REDATA",       "{TIMESTAMP}"},
    {"REVALOR",      "DOVALOR"},
}, Form::Classic, PrimaryKey{"RECODIGO"}, Creator{"CriarTabelaReciboVeiculo"}};

// Nothing in the definition limits the shares of one PTEVCODIGO: rows of 60 and 50 are both
// accepted, though they add up to 110.
const TableDef AUGC24PT{"AUGC24PT", Grants::PublicSystemuser, {
    {"PTCODIGO",     "INTEGER NOT NULL"},
    {"PTFOCODIGO",   "VARCHAR(5)"},
    {"PTEVCODIGO",   "INTEGER"},
    {"PTPERCENTUAL", "DOVALOR"},
}, Form::Classic, PrimaryKey{"PTCODIGO"}, Creator{"CriarTabelaParticipantesVeiculo"}};

// NGCOCODIGO, NGERCODIGO and NGENCODIGO have the integer type of the keys of AUGC24CO, AUGC24ER
// and AUGC23EN. Name and telephone are held as text in the row itself; Firebird refuses a
// telephone longer than 13 characters instead of cutting it.
const TableDef AUGC24NG{"AUGC24NG", Grants::PublicSystemuser, {
    {"NGCODIGO",      "INTEGER NOT NULL"},
    {"NGTIPO",        "VARCHAR(1)"},
    {"NGCOCODIGO",    "INTEGER"},
    {"NGERCODIGO",    "INTEGER"},
    {"NGENCODIGO",    "INTEGER"},
    {"NGANOMODELO",   "VARCHAR(4)"},
    {"NGCOMBUSTIVEL", "VARCHAR(1)"},
    {"NGNOME",        "VARCHAR(100)"},
    {"NGTELEFONE",    "VARCHAR(13)"},
    {"NGOBSERVACAO",  "VARCHAR(250)"},
    {"NGDATALIMITE",  "{TIMESTAMP}"},
    {"NGPRECO",       "DOVALOR"},
}, Form::Classic, PrimaryKey{"NGCODIGO"}, Creator{"CriarTabelaNegociosVeiculo"}};

// Percentage and amount are stored side by side and neither is derived here: 2 percent of 50000
// becomes 1000 in COMIVALOR only if the writer puts it there.
const TableDef AUGC20COMI{"AUGC20COMI", Grants::PublicSystemuser, {
    {"COMICODIGO",     "INTEGER NOT NULL"},
    {"COMIFOVENDEDOR", "VARCHAR(5)"},
    {"COMIEVCODIGO",   "INTEGER"},
    {"COMIPERCENTUAL", "DOVALOR"},
    {"COMIVALOR",      "DOVALOR"},
    {"COMISTATUS",     "VARCHAR(1)"},
    {"COMIDATA",       "{TIMESTAMP}"},
}, Form::Classic, PrimaryKey{"COMICODIGO"}, Creator{"CriarTabelaComissaoVeiculo"}};

// One row holds a whole year, a column per month. CFTOTAL is an ordinary column, so twelve months
// of 100 give 1200 only when the writer stores it, and a later change to one month must update it
// too. The key does not stop two rows for the same description and year.
const TableDef CUSTOSFIXOS{"CUSTOSFIXOS", Grants::PublicSystemuser, {
    {"CFCODIGO",    "INTEGER NOT NULL"},
    {"CFDESCRICAO", "VARCHAR(50)"},
    {"CFANO",       "VARCHAR(4)"},
    {"CFJAN",       "DOVALOR"},
    {"CFFEV",       "DOVALOR"},
    {"CFMAR",       "DOVALOR"},
    {"CFABR",       "DOVALOR"},
    {"CFMAI",       "DOVALOR"},
    {"CFJUN",       "DOVALOR"},
    {"CFJUL",       "DOVALOR"},
    {"CFAGO",       "DOVALOR"},
    {"CFSET",       "DOVALOR"},
    {"CFOUT",       "DOVALOR"},
    {"CFNOV",       "DOVALOR"},
    {"CFDEZ",       "DOVALOR"},
    {"CFTOTAL",     "DOVALOR"},
    {"CFDATA",      "{TIMESTAMP}"},
}, Form::Classic, PrimaryKey{"CFCODIGO"}, Creator{"CriarTabelaCustosFixo"}};

// A link has a direction: a row with EVCODIGO 7 and EVREEVCODIGO 12 is found by EVCODIGO = 7 but
// not by EVCODIGO = 12. A search for both directions has to test both columns.
const TableDef AUGC24EVRE{"AUGC24EVRE", Grants::PublicSystemuser, {
    {"EVRECODIGO",   "INTEGER NOT NULL"},
    {"EVCODIGO",     "INTEGER"},
    {"EVREEVCODIGO", "INTEGER"},
    {"EVREDATA",     "{TIMESTAMP}"},
}, Form::Classic, PrimaryKey{"EVRECODIGO"}, Creator{"CriarTabelaVeiculosRelacionadoVenda"}};

// These functions return nothing, so a caller learns no outcome from them directly. Each name also
// stands as text in its table's Creator, which the compiler does not compare: rename both
// together.
void CriarTabelaModeloVeiculo(Esquema& e) { e.Criar(AUGC23EN); }
void CriarTabelaItensModeloVeiculo(Esquema& e) { e.Criar(AUGC23ENIT); }
void CriarTabelaMarcaVeiculo(Esquema& e) { e.Criar(AUGC24ER); }
void CriarTabelaCoresVeiculo(Esquema& e) { e.Criar(AUGC24CO); }
void CriarTabelaOpcionais(Esquema& e) { e.Criar(AUGC24OP); }
void CriarTabelaOpcionaisVeiculo(Esquema& e) { e.Criar(AUGC24OV); }
void CriarTabelaConversaoMonetariaVeiculo(Esquema& e) { e.Criar(AUGC24MO); }
void CriarTabelaDespesasVeiculo(Esquema& e) { e.Criar(AUGC24DV); }
void CriarTabelaArrasVeiculo(Esquema& e) { e.Criar(ARRAS); }
void CriarTabelaAutorizacaoVendaVeiculo(Esquema& e) { e.Criar(AUTORIZACAO); }
void CriarTabelaProcuracaoVeiculo(Esquema& e) { e.Criar(PROCURACAOVEICULO); }
void CriarTabelaReciboVeiculo(Esquema& e) { e.Criar(RECIBOVEICULO); }
void CriarTabelaParticipantesVeiculo(Esquema& e) { e.Criar(AUGC24PT); }
void CriarTabelaNegociosVeiculo(Esquema& e) { e.Criar(AUGC24NG); }
void CriarTabelaComissaoVeiculo(Esquema& e) { e.Criar(AUGC20COMI); }
void CriarTabelaCustosFixo(Esquema& e) { e.Criar(CUSTOSFIXOS); }
void CriarTabelaVeiculosRelacionadoVenda(Esquema& e) { e.Criar(AUGC24EVRE); }

} // namespace schema
