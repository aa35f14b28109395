/*
 * Describes the payroll and personnel tables as constant data and creates them by two routes. Four
 * tables go through CriarCompletando, which is for layouts that grow; the other nine go through
 * Esquema::Criar and name a test column. Apart from these, CriarTabelaFuncionario runs the payroll
 * script from the system path and uses the presence of AFPC30FU as its sign that the work is done.
 * Since CriarTabelaAFPC30FU makes that same table, the script has to run first wherever both are
 * wanted. The tables refer to each other by shared column names such as FUCODIGO and FMCODIGO, so
 * the calling code must keep those codes consistent.
 */
#include "folha.h"
#include "arquivos_programa.h"
#include "completar.h"
#include "schema/Esquema.h"
#include <QString>

namespace schema {

// Payroll and personnel. Job positions (AFPC45FC), schools (AFPC50FF) and courses (AFPC51FG) come from the
// payroll module's own script; no foreign key is declared.
//
// Completing form: made once with its key, then every call adds what an older layout lacks.
const TableDef AFPC30FU{"AFPC30FU", Grants::PublicSysdbaSystemuser, {
    {"FUCODIGO",              "INTEGER NOT NULL"},
    {"FUNOME",                "VARCHAR(100)"},
    {"CCCODIGO",              "INTEGER"},
    {"FCCODIGO",              "INTEGER"},
    {"FUNOMEPAI",             "VARCHAR(50)"},
    {"FUNOMEMAE",             "VARCHAR(50)"},
    {"FUENDERECO",            "VARCHAR(50)"},
    {"FUENDERECONUMERO",      "VARCHAR(5)"},
    {"FUBAIRRO",              "VARCHAR(30)"},
    {"FUCIDADE",              "VARCHAR(50)"},
    {"FUUF",                  "VARCHAR(2)"},
    {"FUCEP",                 "DOCEP"},
    {"FUDATANASCIMENTO",      "TIMESTAMP"},
    {"FUSEXO",                "VARCHAR(1)"},
    {"FUESTADOCIVIL",         "VARCHAR(1)"},
    {"FUNACIONALIDADE",       "VARCHAR(2)"},
    {"FUINSTRUCAO",           "VARCHAR(1)"},
    {"FUDATACHEGADA",         "TIMESTAMP"},
    {"FUTIPOCONTRIBUICAO",    "VARCHAR(2)"},
    {"FUIDENTIDADE",          "VARCHAR(20)"},
    {"FUCPF",                 "VARCHAR(20)"},
    {"FUCNH",                 "VARCHAR(20)"},
    {"FUCNHCATEGORIA",        "VARCHAR(10)"},
    {"FUCNHVENCIMENTO",       "VARCHAR(10)"},
    {"FURESERVISTA",          "VARCHAR(20)"},
    {"FURESERVISTACATEGORIA", "VARCHAR(10)"},
    {"FUPIS",                 "VARCHAR(20)"},
    {"FUELEITORTITULO",       "VARCHAR(20)"},
    {"FUELEITORZONA",         "VARCHAR(5)"},
    {"BCCODIGO",              "VARCHAR(3)"},
    {"FUBANCOAGENCIA",        "VARCHAR(5)"},
    {"FUBANCOCONTA",          "VARCHAR(20)"},
    {"FUFGTS",                "VARCHAR(15)"},
    {"BCCODIGOFGTS",          "VARCHAR(3)"},
    {"FUFGTSAGENCIA",         "VARCHAR(5)"},
    {"FUDATAADMISSAO",        "TIMESTAMP"},
    {"FUDATAOPCAO",           "TIMESTAMP"},
    {"FUDATAAFASTAMENTO",     "TIMESTAMP"},
    {"FUDATARETORNO",         "TIMESTAMP"},
    {"FUDATAQUINQUENIO",      "TIMESTAMP"},
    {"FUDATADEMISSAO",        "TIMESTAMP"},
    {"FDCODIGO",              "INTEGER"},
    {"FUSITUACAO",            "VARCHAR(1)"},
    {"FHCODIGO",              "SMALLINT"},
    {"FUCARTAO",              "VARCHAR(1)"},
    {"FUSALARIO",             "DOUBLE PRECISION"},
    {"FUSALARIOANTERIOR",     "DOUBLE PRECISION"},
    {"FUPERICULOSIDADE",      "VARCHAR(1)"},
    {"FUHORASTRABALHO",       "DOUBLE PRECISION"},
    {"FUTIPODEMISSAO",        "VARCHAR(1)"},
    {"FUDEFICIENTE",          "VARCHAR(1)"},
    {"FUADIANTAMENTOTIPO",    "VARCHAR(1)"},
    {"FUADIANTAMENTOPERC",    "DOUBLE PRECISION"},
    {"FUINSSDESCONTO",        "VARCHAR(1)"},
    {"FUTIPOPAGAMENTO",       "VARCHAR(1)"},
    {"FUTIPOSALARIO",         "VARCHAR(1)"},
    {"FUTIPOQUINQUENIO",      "VARCHAR(1)"},
    {"FUTIPOADMISSAO",        "VARCHAR(1)"},
    {"FUTIPOVINCULO",         "VARCHAR(1)"},
    {"FUCOR",                 "VARCHAR(1)"},
    {"CLCODIGO",              "VARCHAR(5)"},
    {"FUCTNUMERO",            "VARCHAR(20)"},
    {"FUCTSERIE",             "VARCHAR(10)"},
    {"FUCTUF",                "VARCHAR(2)"},
    {"RCCODIGONATURAL",       "VARCHAR(4)"},
    {"FUDATAEXAME1",          "TIMESTAMP"},
    {"FUDATAEXAME2",          "TIMESTAMP"},
    {"FUAPTO",                "VARCHAR(1)"},
    {"FUNUMEROCHAPA",         "VARCHAR(10)"},
    {"FUNUMEROFICHA",         "VARCHAR(10)"},
    {"FUESCALA",              "VARCHAR(20)"},
    {"FUEXPERIENCIA1",        "SMALLINT"},
    {"FUEXPERIENCIA2",        "SMALLINT"},
    {"FUOBSERVACAO",          "BLOB SUB_TYPE 1 SEGMENT SIZE 80"},
    {"FUFOTO",                "BLOB SUB_TYPE 0 SEGMENT SIZE 80"},
    {"PACODIGO",              "SMALLINT"},
    {"FUINSALUBRIDADE",       "DOUBLE PRECISION"},
    {"FUPISAGENCIA",          "VARCHAR(5)"},
    {"UGINSERIDO",            "TIMESTAMP DEFAULT {NOW}"},
    {"FUFONE",                "VARCHAR(20)"},
    {"FUFONECELULAR",         "VARCHAR(20)"},
    {"BCCODIGOPIS",           "VARCHAR(3)"},
    {"FUEMAIL",               "VARCHAR(100)"},
    {"FUSITE",                "VARCHAR(200)"},
    {"FUCANDEMPREGADO",       "VARCHAR(1) DEFAULT 'N'"},
    {"FUCANDENTREVISTA",      "TIMESTAMP DEFAULT {NOW}"},
    {"FUCANDSTATUS",          "VARCHAR(1)"},
    {"FUCUSTOHORAPRODUCAO",   "DOVALOR"},
    {"SALHORA",               "DOVALOR"},
    {"CAMISETA",              "VARCHAR(50)"},
    {"JALECO",                "VARCHAR(50)"},
    {"MOLETON",               "VARCHAR(50)"},
    {"BLAZER",                "VARCHAR(50)"},
    {"CAL",                   "VARCHAR(50)"},
    {"SAP",                   "VARCHAR(50)"},
    {"SETOR",                 "VARCHAR(50)"},
    {"SALEXTRA",              "DOVALOR"},
    {"APROVADO",              "VARCHAR(10)"},
    {"OBSAPROVADO",           "VARCHAR(100)"},
    {"ENTREVISTAA",           "VARCHAR(10)"},
    {"OBSENTREVISTA",         "VARCHAR(100)"},
    {"AGENCIA",               "VARCHAR(100)"},
    {"OPCAO",                 "VARCHAR(100)"},
    {"CARGO",                 "VARCHAR(100)"},
    {"DATARETORNO",           "TIMESTAMP"},
    {"SETOR1",                "VARCHAR(100)"},
    {"SECAO",                 "VARCHAR(15)"},
    {"NATURALIDADE",          "VARCHAR(100)"},
    {"CURRICULO",             "VARCHAR(200)"},
    {"ADIANTAMENTO",          "DOVALOR"},
    {"HORARIO",               "VARCHAR(50)"},
    {"VT",                    "VARCHAR(3)"},
    {"CONJUGE",               "VARCHAR(50)"},
    {"EMPRESA",               "VARCHAR(10)"},
    {"DIAS",                  "TIMESTAMP"},
    {"FUNCAO",                "VARCHAR(100)"},
    {"ORDENADO",              "VARCHAR(10)"},
}, PrimaryKey{"FUCODIGO", ""}, StampTrigger::Yes};

// The key joins FUFFCODIGO with FUCODIGO, so a FUFFCODIGO may repeat under another employee: (1,
// 10) and (1, 11) can both exist, while a second (1, 10) is refused. Look up a row by both
// columns. FGCODIGO is outside the key but still mandatory, so each insert must supply it.
const TableDef AFPC30FUFF{"AFPC30FUFF", Grants::PublicSysdbaSystemuser, {
    {"FUFFCODIGO",       "INTEGER NOT NULL"},
    {"FUCODIGO",         "INTEGER NOT NULL"},
    {"FGCODIGO",         "INTEGER NOT NULL"},
    {"FFCODIGO",         "INTEGER"},
    {"FUFFCOMENTARIO",   "VARCHAR(100)"},
    {"FUFFPESO",         "DOVALOR"},
    {"FUFFPARTICIPACAO", "VARCHAR(1)"},
}, PrimaryKey{"FUFFCODIGO, FUCODIGO", ""}, StampTrigger::Yes};

// Parent of the AFPC62 tables below, which carry its FMCODIGO. Start and end are split into date
// and hour columns that are all TIMESTAMP, so each hour column also has a date part; code that
// compares hours must not let that part decide. DOCEP and DOVALOR are not built-in SQL types and
// have to be defined for the creation to work.
const TableDef AFPC62FM{"AFPC62FM", Grants::PublicSysdbaSystemuser, {
    {"FMCODIGO",        "INTEGER NOT NULL"},
    {"FMTREINAMENTO",   "VARCHAR(100)"},
    {"FMRESPONSAVEL",   "VARCHAR(100)"},
    {"FMCOMENTARIO",    "BLOB SUB_TYPE 1 SEGMENT SIZE 80"},
    {"FCCODIGO",        "INTEGER"},
    {"FMOBRIGATORIO",   "VARCHAR(1)"},
    {"FMVALORTOTAL",    "DOVALOR"},
    {"FMVALORUNITARIO", "DOVALOR"},
    {"FMHORAS",         "DOUBLE PRECISION"},
    {"FMDATAINICIO",    "TIMESTAMP"},
    {"FMDATAFIM",       "TIMESTAMP"},
    {"FMLOCALENDERECO", "VARCHAR(50)"},
    {"FMLOCALBAIRRO",   "VARCHAR(30)"},
    {"FMLOCALCEP",      "DOCEP"},
    {"FMLOCALCIDADE",   "VARCHAR(50)"},
    {"FMLOCALUF",       "VARCHAR(2)"},
    {"FMHORAINICIO",    "TIMESTAMP"},
    {"FMHORAFIM",       "TIMESTAMP"},
}, PrimaryKey{"FMCODIGO", ""}, StampTrigger::Yes};

// One row per training and employee: the pair is the key, so enrolling employee 7 twice in
// training 3 fails, while the same employee may appear in training 4. The hours and weight here
// belong to that employee's participation and are stored apart from FMHORAS of the training.
const TableDef AFPC62FMFU{"AFPC62FMFU", Grants::PublicSysdbaSystemuser, {
    {"FMCODIGO",       "INTEGER NOT NULL"},
    {"FUCODIGO",       "INTEGER NOT NULL"},
    {"FMFUPAGO",       "VARCHAR(1)"},
    {"FMFUHORAS",      "DOUBLE PRECISION"},
    {"FMFUCOMENTARIO", "BLOB SUB_TYPE 1 SEGMENT SIZE 80"},
    {"FMFUPESO",       "DOVALOR"},
}, PrimaryKey{"FMCODIGO, FUCODIGO", ""}, StampTrigger::Yes};

// Create-once form.
const TableDef AFPC34FE{"AFPC34FE", Grants::PublicSysdbaSystemuser, {
    {"FECODIGO",       "INTEGER NOT NULL"},
    {"FEDESCRICAO",    "VARCHAR(50)"},
    {"FETIPOOPERACAO", "VARCHAR(1)"},
    {"FETIPOCALCULO",  "VARCHAR(1)"},
    {"FEHISTORICO",    "VARCHAR(100)"},
    {"ECVALOR",        "DOUBLE PRECISION"},
    {"FEFORMULA",      "BLOB SUB_TYPE 1 SEGMENT SIZE 80"},
}, TestColumn{"FECODIGO"}, PrimaryKey{"FECODIGO", ""}, StampTrigger::Yes};

// The text sizes are hard limits that count punctuation too: a phone written as (11)1234-5678
// fills all 13 characters of FIEMPTELEFONE, and a postal code written as 12345-678 fills the 9 of
// FIEMPCEP. Firebird raises an error for longer text instead of cutting it, so check lengths
// before saving.
const TableDef AFPC41FI{"AFPC41FI", Grants::PublicSysdbaSystemuser, {
    {"FICODIGO",      "INTEGER NOT NULL"},
    {"FIORIGEM",      "VARCHAR(50)"},
    {"FIDESTINO",     "VARCHAR(50)"},
    {"FIVALOR",       "DOUBLE PRECISION"},
    {"FIEMPNOME",     "VARCHAR(50)"},
    {"FIEMPENDERECO", "VARCHAR(50)"},
    {"FIEMPTELEFONE", "VARCHAR(13)"},
    {"FIEMPCIDADE",   "VARCHAR(50)"},
    {"FIEMPUF",       "VARCHAR(2)"},
    {"FIEMPBAIRRO",   "VARCHAR(30)"},
    {"FIEMPCEP",      "VARCHAR(9)"},
}, TestColumn{"FICODIGO"}, PrimaryKey{"FICODIGO", ""}, StampTrigger::Yes};

// FUCODIGO is mandatory but outside the key, so one employee can have many rows, even with the
// same date and type. The amounts are DOUBLE PRECISION, which cannot hold most decimal cents
// exactly; round before comparing or totalling them, since 0.1 + 0.2 does not equal 0.3 in binary.
const TableDef AFPC46FA{"AFPC46FA", Grants::PublicSysdbaSystemuser, {
    {"FACODIGO", "INTEGER NOT NULL"},
    {"FUCODIGO", "INTEGER NOT NULL"},
    {"FADATA",   "TIMESTAMP"},
    {"FATIPO",   "VARCHAR(1)"},
    {"FAVALOR",  "DOUBLE PRECISION"},
    {"FAIRBASE", "DOUBLE PRECISION"},
    {"FAIR",     "DOUBLE PRECISION"},
    {"FAFGTS",   "DOUBLE PRECISION"},
    {"FAAVOS",   "DOUBLE PRECISION"},
}, TestColumn{"FACODIGO"}, PrimaryKey{"FACODIGO", ""}, StampTrigger::Yes};

// FECODIGO matches the key of AFPC34FE but may be null, so an inner join between the two drops
// rows that have none. The table has no FUCODIGO, so a row by itself names no employee.
const TableDef AFPC44FX{"AFPC44FX", Grants::PublicSysdbaSystemuser, {
    {"FXCODIGO",       "INTEGER NOT NULL"},
    {"FECODIGO",       "INTEGER"},
    {"FXDATADESCONTO", "TIMESTAMP"},
    {"FXVALOR",        "DOUBLE PRECISION"},
    {"FXOBSERVACAO",   "VARCHAR(100)"},
    {"FXTIPOPERIODO",  "VARCHAR(1)"},
}, TestColumn{"FXCODIGO"}, PrimaryKey{"FXCODIGO", ""}, StampTrigger::Yes};

// Links an employee (FUCODIGO) to a row of AFPC41FI (FICODIGO) under a key of its own, so the same
// pair may repeat, for instance on different dates. Both codes accept null, and a query that joins
// through them loses such rows. FUFIVALOR is stored separately from FIVALOR, so changing one
// leaves the other as it was.
const TableDef AFPC43FUFI{"AFPC43FUFI", Grants::PublicSysdbaSystemuser, {
    {"FUFICODIGO",     "INTEGER NOT NULL"},
    {"FUCODIGO",       "INTEGER"},
    {"FICODIGO",       "INTEGER"},
    {"FUFIDATA",       "TIMESTAMP"},
    {"FUFIVALOR",      "DOUBLE PRECISION"},
    {"FUFIQUANTIDADE", "DOUBLE PRECISION"},
    {"FUFIOBSERVACAO", "VARCHAR(100)"},
}, TestColumn{"FUFICODIGO"}, PrimaryKey{"FUFICODIGO", ""}, StampTrigger::Yes};

// FCCODIGO is optional, so a filter on one FCCODIGO value does not return the questions stored
// without it; they need an IS NULL test.
const TableDef AFPC60FQ{"AFPC60FQ", Grants::PublicSysdbaSystemuser, {
    {"FQCODIGO",   "INTEGER NOT NULL"},
    {"FQPERGUNTA", "VARCHAR(400)"},
    {"FCCODIGO",   "INTEGER"},
}, TestColumn{"FQCODIGO"}, PrimaryKey{"FQCODIGO", ""}, StampTrigger::Yes};

const TableDef AFPC61FR{"AFPC61FR", Grants::PublicSysdbaSystemuser, {
    {"FRCODIGO",    "INTEGER NOT NULL"},
    {"FRDESCRICAO", "VARCHAR(100)"},
}, TestColumn{"FRCODIGO"}, PrimaryKey{"FRCODIGO", ""}, StampTrigger::Yes};

// Key order matters for searches: the index behind it starts with FCCODIGO, so it serves a lookup
// by FCCODIGO or by both columns, but not by FMCODIGO alone. AFPC62FMFU is the other way round in
// that its key starts with FMCODIGO. The test column names just one of the two key columns.
const TableDef AFPC62FMFC{"AFPC62FMFC", Grants::PublicSysdbaSystemuser, {
    {"FCCODIGO",        "INTEGER NOT NULL"},
    {"FMCODIGO",        "INTEGER NOT NULL"},
    {"FMFCOBRIGATORIO", "VARCHAR(1)"},
    {"FMFCPESO",        "DOUBLE PRECISION"},
    {"FMFCOBSERVACAO",  "VARCHAR(100)"},
}, TestColumn{"FCCODIGO"}, PrimaryKey{"FCCODIGO, FMCODIGO", ""}, StampTrigger::Yes};

// Items of a training, keyed by FMITCODIGO together with FMCODIGO, so item 1 can exist under
// trainings 3 and 4 alike. FMITHORAS holds whole hours, while FMHORAS of the training accepts
// fractions such as 1.5.
const TableDef AFPC62FMIT{"AFPC62FMIT", Grants::PublicSysdbaSystemuser, {
    {"FMITCODIGO",     "INTEGER NOT NULL"},
    {"FMCODIGO",       "INTEGER NOT NULL"},
    {"FGCODIGO",       "INTEGER"},
    {"FMITHORAS",      "INTEGER"},
    {"FMITDATAINICIO", "TIMESTAMP"},
    {"FMITDATAFIM",    "TIMESTAMP"},
    {"FMITHORAINICIO", "TIMESTAMP"},
    {"FMITHORAFIM",    "TIMESTAMP"},
    {"FMITOBSERVACAO", "VARCHAR(100)"},
    {"FMITCOMENTARIO", "BLOB SUB_TYPE 1 SEGMENT SIZE 80"},
    {"FMITPESO",       "DOUBLE PRECISION"},
}, TestColumn{"FMITCODIGO"}, PrimaryKey{"FMITCODIGO, FMCODIGO", ""}, StampTrigger::Yes};

// These four definitions have no TestColumn and pair with CriarCompletando. Changing a table's
// form means changing both its definition and its call here.
void CriarTabelaAFPC30FU(Esquema& e) { CriarCompletando(e, AFPC30FU); }
void CriarTabelaAFPC30FUFF(Esquema& e) { CriarCompletando(e, AFPC30FUFF); }
void CriarTabelaAFPC62FM(Esquema& e) { CriarCompletando(e, AFPC62FM); }
void CriarTabelaAFPC62FMFU(Esquema& e) { CriarCompletando(e, AFPC62FMFU); }
// From here on each definition has a TestColumn and goes to Criar, the create-once route. Do not
// count on a column added to one of these lists reaching a database that already has the table.
void CriarTabelaAFPC34FE(Esquema& e) { e.Criar(AFPC34FE); }
void CriarTabelaAFPC41FI(Esquema& e) { e.Criar(AFPC41FI); }
void CriarTabelaAFPC46FA(Esquema& e) { e.Criar(AFPC46FA); }
void CriarTabelaAFPC44FX(Esquema& e) { e.Criar(AFPC44FX); }
void CriarTabelaAFPC43FUFI(Esquema& e) { e.Criar(AFPC43FUFI); }
void CriarTabelaAFPC60FQ(Esquema& e) { e.Criar(AFPC60FQ); }
void CriarTabelaAFPC61FR(Esquema& e) { e.Criar(AFPC61FR); }
void CriarTabelaAFPC62FMFC(Esquema& e) { e.Criar(AFPC62FMFC); }
void CriarTabelaAFPC62FMIT(Esquema& e) { e.Criar(AFPC62FMIT); }

// The payroll module's own tables come from its script file beside the program; AFPC30FU tells they exist.
void CriarTabelaFuncionario(Esquema& e, const QString& sCaminhoSistema)
{
    // Kept as a named local so that it lives until the function ends, whichever return is taken;
    // an unnamed temporary would be destroyed at the end of this statement.
    Rastro r(e, "CriarTabelaFuncionario");
    // The empty second argument asks about the table and names no column. One table stands for the
    // whole script, so the test says nothing about the others.
    if (e.VerificaExistenciaTabelaCampo("AFPC30FU", {})) {
        e.MostraAviso("Tabelas do sistema de folha de pagamento já criadas.");
        return;
    }
    // A false result leaves before the commit and the success message, so this function commits
    // nothing for a script that did not go through.
    if (!ExecutarArquivoScript(e, sCaminhoSistema, "uFol.txt")) {
        e.MostraAviso("Não foi possível script para criação das tabelas do sistema de folha de pagamento.\r"
                      "Nome do Arquivo: Ufol.txt");
        return;
    }
    // Must come after the script and before the success notice, so that the user is told of
    // success once the new tables are committed. The retaining form commits the work but keeps the
    // transaction context open for the caller.
    e.CommitRetaining();
    e.MostraAviso("Operação efetuada com sucesso!");
}

} // namespace schema
