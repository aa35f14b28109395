/*
 * Describes the tables that accompany fiscal documents and creates them, mostly with one
 * Esquema::Criar call each. The electronic invoice needs more: CriarTabelaNFE makes a generator,
 * adds columns to the base tables and then creates its four tables, checking each one afterwards.
 * CriarGeneratorANSEQUENCIANFE reads ACEM14NE to set the event generator, so it has to run after
 * CriarTabelaNFE. Satellite rows repeat the key columns of their document, and the descriptors
 * declare no foreign key for them.
 */
#include "fiscal_documentos.h"
#include "schema/Esquema.h"
#include "platform/db/Query.h"
#include <exception>
#include <QString>

namespace schema {

// The text columns name a collation but no character set, so PT_PT has to belong to the default
// character set of the database or the CREATE fails.
const TableDef AUGC16RCIP{"AUGC16RCIP", Grants::Public, {
    {"RCIPID",   "INTEGER NOT NULL"},
    {"RCIPNOME", "VARCHAR(100) COLLATE PT_PT"},
}, Form::Classic, PrimaryKey{"RCIPID", ""}, Creator{"CriarTabelaNFE"}};

const TableDef AUGC16RCIM{"AUGC16RCIM", Grants::Public, {
    {"RCIMID",   "INTEGER NOT NULL"},
    {"RCIMIDUF", "INTEGER NOT NULL"},
    {"RCIMNOME", "VARCHAR(55) COLLATE PT_PT"},
}, Form::Classic, PrimaryKey{"RCIMID", ""}, Creator{"CriarTabelaNFE"}};

const TableDef AUGC16RCIE{"AUGC16RCIE", Grants::Public, {
    {"RCIEID",    "INTEGER NOT NULL"},
    {"RCIENOME",  "VARCHAR(100) COLLATE PT_PT"},
    {"RCIESIGLA", "VARCHAR(2) COLLATE PT_PT"},
}, Form::Classic, PrimaryKey{"RCIEID", ""}, Creator{"CriarTabelaNFE"}};

// NESEQUENCIA alone is the key, so one document can have several rows, one for each answer
// received. The document columns are mandatory, while protocol, receipt and reason may be null.
const TableDef ACEM14NE{"ACEM14NE", Grants::Public, {
    {"NESEQUENCIA",    "INTEGER NOT NULL"},
    {"MEDOCUMENTO",    "VARCHAR(6) NOT NULL"},
    {"MESERIE",        "VARCHAR(2) NOT NULL"},
    {"MEFILIAL",       "VARCHAR(2) NOT NULL"},
    {"CLCODIGO",       "VARCHAR(5) NOT NULL"},
    {"OFCODIGO",       "VARCHAR(5) NOT NULL"},
    {"NEPROTOCOLO",    "VARCHAR(25)"},
    {"NEDATA",         "{TIMESTAMP}"},
    {"NECODIGOMOTIVO", "INTEGER"},
    {"NEMOTIVO",       "VARCHAR(255)"},
    {"NERECIBO",       "VARCHAR(15)"},
    {"NESITUACAO",     "VARCHAR(1)"},
    {"NEAUTORIZADO",   "VARCHAR(1)"},
}, Form::Classic, PrimaryKey{"NESEQUENCIA", ""}, Creator{"CriarTabelaNFE"}};

const TableDef ACEM14RZ{"ACEM14RZ", Grants::Public, {
    {"RZCODIGO",              "INTEGER NOT NULL"},
    {"MELOCAL",               "VARCHAR(2)"},
    {"MEOPCODIGO",            "VARCHAR(5)"},
    {"MECLCODIGO",            "VARCHAR(5)"},
    {"MESERIE",               "VARCHAR(2)"},
    {"MEDOCUMENTO",           "VARCHAR(6)"},
    {"RZDATA",                "{TIMESTAMP}"},
    {"RZECFMODELO",           "VARCHAR(20)"},
    {"RZEDFSERIE",            "VARCHAR(20)"},
    {"RZNUMEQUIP",            "VARCHAR(4)"},
    {"RZDOCINICIAL",          "VARCHAR(6)"},
    {"RZDOCFINAL",            "VARCHAR(6)"},
    {"RZCONTREINOPER",        "VARCHAR(6)"},
    {"RZCONTREDUCAOZ",        "VARCHAR(6)"},
    {"RZVENDABRUTA",          "DOVALOR"},
    {"RZTOTALIZADORGERAL",    "DOVALOR"},
    {"RZCODTOTALIZADOR",      "VARCHAR(7)"},
    {"RZVALORACUMULADOTOTAL", "DOVALOR"},
    {"RZNUMEROTOTAL",         "VARCHAR(2)"},
    {"RZDESCNROTOTAL",        "VARCHAR(20)"},
}, Form::Classic, PrimaryKey{"RZCODIGO", ""}, Creator{"CriarTabelaACEM14RZ"}};

const TableDef ACEM14RZTM{"ACEM14RZTM", Grants::Public, {
    {"RZTMCODIGO",    "INTEGER NOT NULL"},
    {"RZTMID",        "VARCHAR(1)"},
    {"RZTMCFCODIGO",  "INTEGER"},
    {"RZTMREG",       "VARCHAR(4)"},
    {"RZTMDTDOC",     "TIMESTAMP"},
    {"RZTMCRO",       "INTEGER"},
    {"RZTMCRZ",       "INTEGER"},
    {"RZTMNUMCOOFIN", "INTEGER"},
    {"RZTMGTFIN",     "DOVALOR"},
    {"RZTMVLBRT",     "DOVALOR"},
    {"RZTMVLPIS",     "DOVALOR"},
    {"RZTMVLCOFINS",  "DOVALOR"},
}, Form::Classic, PrimaryKey{"RZTMCODIGO", ""}, Creator{"CriarTabelaACEM14RZTM"}};

// The sequence is part of the key, so it can start again at 1 under each RZTMITCODIGO: (7, 1), (7,
// 2) and (8, 1) are three valid rows.
const TableDef ACEM14RZTMIT{"ACEM14RZTMIT", Grants::Public, {
    {"RZTMITCODIGO",    "INTEGER NOT NULL"},
    {"RZTMITSEQUENCIA", "INTEGER NOT NULL"},
    {"RZTMITCST",       "VARCHAR(11)"},
    {"RZTMITALIQICMS",  "DOVALOR"},
    {"RZTMITVALOR",     "DOVALOR"},
}, Form::Classic, PrimaryKey{"RZTMITCODIGO, RZTMITSEQUENCIA", ""}, Creator{"CriarTabelaACEM14RZTMIT"}};

// The descriptor grants nothing; access comes from the GRANT that CriarTabelaDocumentoComanda runs
// itself.
const TableDef ACEM14MECO{"ACEM14MECO", Grants::None, {
    {"MECOCODIGO",  "INTEGER NOT NULL"},
    {"MEDOCUMENTO", "VARCHAR(6)"},
    {"MESERIE",     "VARCHAR(2)"},
    {"MELOCAL",     "VARCHAR(2)"},
    {"OFCODIGO",    "VARCHAR(5)"},
    {"CLCODIGO",    "VARCHAR(5)"},
    {"MEDATA",      "TIMESTAMP"},
    {"MECOCOMANDA", "VARCHAR(50)"},
}, Form::Classic, TestColumn{"MEDOCUMENTO"}, PrimaryKey{"MECOCODIGO", ""},
   Creator{"CriarTabelaDocumentoComanda"}};

const TableDef ACEM14VL{"ACEM14VL", Grants::Public, {
    {"VLCODIGO",      "INTEGER NOT NULL"},
    {"MELOCAL",       "VARCHAR(2)"},
    {"OFCODIGO",      "VARCHAR(5)"},
    {"CLCODIGO",      "VARCHAR(5)"},
    {"MESERIE",       "VARCHAR(2)"},
    {"MEDOCUMENTO",   "VARCHAR(6)"},
    {"VLESPECIE",     "VARCHAR(60)"},
    {"VLMARCA",       "VARCHAR(60)"},
    {"VLNUMVOLUMES",  "VARCHAR(60)"},
    {"VLPESOBRUTO",   "DOVALOR"},
    {"VLPESOLIQUIDO", "DOVALOR"},
}, Form::Classic, PrimaryKey{"VLCODIGO"}, Creator{"CriarTabelaACEM14VL"}};

// MEITSEQUENCIA belongs to the link because a product can occur twice in one document; without it
// the measures of the two items could not be told apart.
const TableDef ACEM14MEME{"ACEM14MEME", Grants::Public, {
    {"MEMECODIGO",      "INTEGER NOT NULL", "Chave Primaria"},
    {"MEITDOCUMENTO",   "VARCHAR(6)",       "Numero do Documento"},
    {"MEITDATA",        "TIMESTAMP",        "Data do Documento"},
    {"MEITLOCAL",       "VARCHAR(2)",       "Filial do Documento"},
    {"MEITOPCODIGO",    "VARCHAR(5)",       "Codigo da Operacao do Documento"},
    {"MEITCLCODIGO",    "VARCHAR(5)",       "Codigo do Cliente do Documento"},
    {"MEITSERIE",       "VARCHAR(2)"},
    {"MEITPRCODIGO",    "VARCHAR(11)",      "Codigo do Produto do Documento"},
    {"MEITSEQUENCIA",   "INTEGER",          "Sequencial do Item do Documento"},
    {"MEMEMEDIDA1",     "DOVALOR",          "Medida 1"},
    {"MEMEMEDIDA2",     "DOVALOR",          "Medida 2"},
    {"MEMEMEDIDA3",     "DOVALOR",          "Medida 3"},
    {"MEMEMEDIDATOTAL", "DOVALOR",          "Medida Total"},
}, Form::Full, TestColumn{"MEMECODIGO"}, PrimaryKey{"MEMECODIGO"},
   Description{"Medidas do Item do Documento"}, FailureNotice{}, Creator{"CriarTabelaACEM14MEME"}};

// One row per series and branch whose numbering an invoice run holds: the run locks it until it commits, so
// that two stations never take the same number.
const TableDef ACEM14TRAVA{"ACEM14TRAVA", Grants::PublicSysdbaSystemuser, {
    {"SERIE_DOC", "VARCHAR(2) NOT NULL"},
    {"LOCAL_DOC", "VARCHAR(2) NOT NULL"},
}, Form::Classic, PrimaryKey{"SERIE_DOC, LOCAL_DOC", ""}, Creator{"CriarTabelaACEM14TRAVA"}};

// The composite key matters to the lock: with two rows for one series and branch, two stations
// could each hold a different row and number at the same time.
void CriarTabelaACEM14TRAVA(Esquema& e) { e.Criar(ACEM14TRAVA); }
void CriarTabelaACEM14RZ(Esquema& e) { e.Criar(ACEM14RZ); }
void CriarTabelaACEM14RZTM(Esquema& e) { e.Criar(ACEM14RZTM); }
void CriarTabelaACEM14RZTMIT(Esquema& e) { e.Criar(ACEM14RZTMIT); }
void CriarTabelaACEM14VL(Esquema& e) { e.Criar(ACEM14VL); }
void CriarTabelaACEM14MEME(Esquema& e) { e.Criar(ACEM14MEME); }

// Address and NF-e columns that the electronic invoice needs on the base tables.
static const struct { const char* tabela; const char* definicao; } colunasNFE[] = {
    {"ACEM1401", "MENFEIDNOTA VARCHAR(100)"},
    {"ACEM1401", "MENFEMOTIVOCANCELAMENTO VARCHAR(100)"},
    {"AUGC0301", "CLENDERECO VARCHAR(60)"},
    {"AUGC0301", "CLENDNUMERO VARCHAR(20)"},
    {"AUGC0301", "CLENDCOMPLEMENTO VARCHAR(30)"},
    {"AUGC0501", "FOENDERECO VARCHAR(60)"},
    {"AUGC0501", "FOENDNUMERO VARCHAR(20)"},
    {"AUGC0501", "FOENDCOMPLEMENTO VARCHAR(30)"},
    {"EA",       "UGENDERECO VARCHAR(60)"},
    {"EA",       "UGENDNUMERO VARCHAR(20)"},
    {"EA",       "UGENDCOMPLEMENTO VARCHAR(30)"},
};

// Can be run again on a database that is partly done: the generator and each table are tested
// before they are created, so a later call goes on with what is still absent.
void CriarTabelaNFE(Esquema& e)
{
    Rastro r(e, "CriarTabelaNFE");
    // CREATE GENERATOR fails for a name that exists, hence the test.
    if (!e.ExisteGenerator("GEN_NFELOTE"))
        e.ExecutaScriptSQL("create generator GEN_NFELOTE;");
    for (const auto& c : colunasNFE)
        e.CriarCampoTabela(c.tabela, c.definicao);
    // With no column named, the check asks for the table alone, so an existing table is skipped
    // whatever its columns are.
    for (const TableDef* t : {&AUGC16RCIP, &AUGC16RCIM, &AUGC16RCIE, &ACEM14NE}) {
        if (e.VerificaExistenciaTabelaCampo(t->name, {}))
            continue;
        e.Criar(*t);
        // Success is judged by looking for the table again, not by an answer from Criar. A failure
        // shows a notice with its cause and the loop goes on to the next table.
        if (!e.VerificaExistenciaTabelaCampo(t->name, {}))
            e.MostraAviso("Erro! Atualização não foi realizada, ou já tenha sido executada nesse banco de dados. Erro: "
                          + e.CausaUltimaFalha());
    }
}

// Grants on every call, also when the table was there already.
void CriarTabelaDocumentoComanda(Esquema& e)
{
    e.Criar(ACEM14MECO);
    // The table has to exist before it can be granted, so this follows Criar.
    e.ExecutaScriptSQL("GRANT ALL ON ACEM14MECO TO PUBLIC;");
    e.CommitRetaining();
}

// Events take the generator's next value, so the next event number is the highest one plus 2.
void CriarGeneratorANSEQUENCIANFE(Esquema& e)
{
    Rastro r(e, "CriarGeneratorANSEQUENCIANFE");
    int proximo = 0;
    try {
        // Reads through Trans_up when it is set, so that rows this transaction has written but not
        // committed count towards the maximum; otherwise through IBTransaction1.
        db::Query q(e.Ctx().Database1, e.Ctx().Trans_up ? e.Ctx().Trans_up : e.Ctx().IBTransaction1);
        // MAX over an empty table gives one row holding null. COALESCE makes that 0, so TOT is 1
        // and there is a row to read in either case.
        q.SetSQLText("SELECT COALESCE(MAX(NESEQUENCIA), 0) + 1 AS TOT FROM ACEM14NE");
        q.Open();
        proximo = q.FieldByName("TOT").AsInteger();
        q.Close();
    } catch (const std::exception& x) {
        e.TratarExcecaoBanco("CarregaNumeroInteiro", &x);
    }
    // SET GENERATOR below needs the generator to exist.
    if (!e.ExisteGenerator("GEN_NESEQUENCIA"))
        e.ExecutaScriptSQL("CREATE GENERATOR GEN_NESEQUENCIA;");
    // With 41 as the highest stored number, TOT is 42 and the generator is set to 42; a step of 1
    // then yields 43. An empty table gives 1, and the first event takes 2. The stored rows decide,
    // not the generator's former value, so a number drawn but not yet stored is not counted.
    e.ExecutaScriptSQL(QString("SET GENERATOR GEN_NESEQUENCIA TO %1;").arg(proximo));
    e.CommitRetaining();
}

} // namespace schema
