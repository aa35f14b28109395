// The step that gathers the layouts of the releases before 2006: about 830 columns, the data moves that rename,
// retype or fill columns (each guarded by the column it adds, so it runs once per database), the update stamps
// of the business tables, the older dated steps it calls and the tables it creates last.
#include "Passo2006.h"
#include "Apoio.h"
#include "Atualizacao.h"
#include "schema/base/Base.h"
#include "schema/catalogue/balanco.h"
#include "schema/catalogue/estoque_local.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include <exception>
#include <vector>
#include <QSet>
#include <QString>
#include <QStringList>

namespace schema {

using namespace passos;

namespace {

// One name serves the trace, the log lines and the Creator of the tail's tables, so what they
// report leads back to this step.
constexpr const char* ROTINA = "TfmAtualizacao.Atualizacao16082006";
// Shared by all the triggers of Carimbos. Each of their tables needs a UGMODIFICADO column, or the
// trigger cannot be compiled, and the triggers must be BEFORE ones, since Firebird does not let an
// AFTER trigger assign to NEW.
constexpr const char* CORPO_MODIFICADO = "NEW.UGMODIFICADO = CURRENT_TIMESTAMP;";

// Tables whose columns wait for the step that creates the table.
const QSet<QString> depoisDoPasso = {"AUGC11IP", "AGPC10OPFS", "AGPC10OPCM", "ALFC29EF"};

// Picks one table's columns out of the step's list, in list order, and applies them. A table held
// back in depoisDoPasso gets its columns through a call to this function, so adding a name to that
// set calls for a matching call in Atualizacao16082006, placed after the table is created.
void ColunasDe(Esquema& e, const QString& tabela)
{
    std::vector<ColunaPasso> r;
    for (const ColunaPasso& c : passo2006::Colunas())
        if (tabela == c.tabela)
            r.push_back(c);
    AplicarColunas(e, r);
}

void Datado(Esquema& e, const char* nome)
{
    // The step is found by its registered text, so a misspelt name is not caught by the compiler.
    RegistroPassos::Instancia().ExecutarDatado(e, nome, true);
}

// One statement committed at once; its failure is the caller's to handle.
void Comitado(Esquema& e, const QString& sql)
{
    e.Executar(sql);
    e.CommitRetaining();
}

void Desfaz(Esquema& e)
{
    // Undoes just what came after the last commit. Statements that already went through Comitado
    // stay in the database, so a failure in the middle of a list takes back the failing statement
    // and not the ones before it.
    db::Transaction* t = e.Ctx().IBTransaction1;
    if (t && t->InTransaction())
        t->RollbackRetaining();
}

// The tables of the tail, each made only when missing, in the step's order.
const TableDef AVEC85VEME{"AVEC85VEME", Grants::None, {
    {"VEMECODIGO", "SMALLINT NOT NULL"}, {"VEITCODIGO", "INTEGER NOT NULL"}, {"VECODIGO", "VARCHAR(5) NOT NULL"},
    {"PRCODIGO", "VARCHAR(11) NOT NULL"}, {"VEMEMEDIDA1", "DOVALOR"}, {"VEMEMEDIDA2", "DOVALOR"},
    {"VEMEMEDIDA3", "DOVALOR"},
}, Form::Classic, PrimaryKey{"VEMECODIGO, VECODIGO, VEITCODIGO, PRCODIGO"}, Creator{ROTINA}};
const TableDef AUGC40RBIT{"AUGC40RBIT", Grants::None, {
    {"RBCODIGO", "INTEGER NOT NULL"}, {"RBITSEQUENCIA", "SMALLINT NOT NULL"}, {"PRCODIGO", "VARCHAR(11)"},
    {"RBITDESCRICAO", "VARCHAR(50)"}, {"RBITDATA", "TIMESTAMP"}, {"RBITQUANTIDADE", "DOVALOR"},
    {"RBITVALOR", "DOVALOR"}, {"RBITPERCENTUAL", "DOVALOR"}, {"RBITCOMISSAO", "DOVALOR"},
    {"RBITOBSERVACAO", "VARCHAR(100)"},
}, Form::Classic, PrimaryKey{"RBCODIGO, RBITSEQUENCIA"}, Creator{ROTINA}};
const TableDef AATC05ACCL{"AATC05ACCL", Grants::None, {
    {"CLCODIGO", "VARCHAR(5) NOT NULL"}, {"ACCODIGO", "SMALLINT NOT NULL"}, {"ACCLOBSERVACAO", "VARCHAR(50)"},
}, Form::Classic, PrimaryKey{"CLCODIGO, ACCODIGO"}, Creator{ROTINA}};
// Holds three rounds of counting side by side, each with its quantity, person and date.
// GEN_CGCODIGO is created right after this table in Cauda.
const TableDef ACEM16CG{"ACEM16CG", Grants::None, {
    {"CGCODIGO", "INTEGER NOT NULL"}, {"CGSEQUENCIA", "INTEGER DEFAULT 0 NOT NULL"}, {"PRCODIGO", "VARCHAR(11)"},
    {"CGQUANTIDADEC1", "DOVALOR"}, {"CGQUANTIDADEC2", "DOVALOR"}, {"CGQUANTIDADEC3", "DOVALOR"},
    {"CGRESPONSAVELC1", "VARCHAR(50)"}, {"CGRESPONSAVELC2", "VARCHAR(50)"}, {"CGRESPONSAVELC3", "VARCHAR(50)"},
    {"CGDATAC1", "TIMESTAMP"}, {"CGDATAC2", "TIMESTAMP"}, {"CGDATAC3", "TIMESTAMP"},
}, Form::Classic, PrimaryKey{"CGCODIGO, CGSEQUENCIA"}, Creator{ROTINA}};
const TableDef ACEC11PRGR{"ACEC11PRGR", Grants::None, {
    {"PRCODIGO", "VARCHAR(11) NOT NULL"}, {"GRCODIGO", "VARCHAR(3) NOT NULL"},
    {"PRGROBSERVACAO", "VARCHAR(100) CHARACTER SET ISO8859_1"},
}, Form::Classic, PrimaryKey{"PRCODIGO, GRCODIGO"}, Creator{ROTINA}};
// XPID is part of the key, so the same XPCODIGO can occur once under each id.
const TableDef ACXC94XP{"ACXC94XP", Grants::None, {
    {"XPID", "CHAR(1) NOT NULL"}, {"XPCODIGO", "INTEGER NOT NULL"}, {"XCCODIGO", "VARCHAR(6)"},
    {"XPEMITENTE", "VARCHAR(5)"}, {"XPDOCUMENTO", "VARCHAR(7)"}, {"XPLOCAL", "VARCHAR(2)"},
    {"CPSEQUENCIA", "VARCHAR(2)"}, {"CRSEQUENCIA", "DOVALOR"}, {"XPVALOR", "DOVALOR"},
    {"XPOBSERVACAO", "VARCHAR(100) CHARACTER SET ISO8859_1"},
}, Form::Classic, PrimaryKey{"XPID, XPCODIGO"}, Creator{ROTINA}};
const TableDef AUGC16RT{"AUGC16RT", Grants::None, {
    {"FOCODIGO", "VARCHAR(5) NOT NULL"}, {"RCCODIGO", "VARCHAR(4) NOT NULL"}, {"RTVALOR", "DOVALOR"},
    {"RTOBSERVACAO", "VARCHAR(100) CHARACTER SET ISO8859_1"},
}, Form::Classic, PrimaryKey{"FOCODIGO, RCCODIGO"}, Creator{ROTINA}};
const TableDef AUGC05CV{"AUGC05CV", Grants::None, {
    {"CVCODIGO", "SMALLINT NOT NULL"}, {"CVSEQUENCIA", "SMALLINT NOT NULL"},
    {"CVDESCRICAO", "VARCHAR(50) CHARACTER SET ISO8859_1"},
    {"CVMONTIPO", "VARCHAR(1) CHARACTER SET ISO8859_1 DEFAULT 'V'"}, {"CVMONPERCENTUAL", "DOUBLE PRECISION DEFAULT 100"},
    {"CVALIQUOTA", "VARCHAR(1) CHARACTER SET ISO8859_1 DEFAULT 'V'"},
    {"CVPAGAMENTO", "VARCHAR(1) CHARACTER SET ISO8859_1 DEFAULT 'V'"},
    {"CVSERVICO", "VARCHAR(1) CHARACTER SET ISO8859_1 DEFAULT 'S'"}, {"CVSERVICOCOM", "DOVALOR"},
    {"CVVARMAIORQUE", "DOVALOR"}, {"CVVARMENORQUE", "DOVALOR"}, {"CVVARCOMISSAO", "DOVALOR"},
}, Form::Classic, PrimaryKey{"CVCODIGO, CVSEQUENCIA"}, Creator{ROTINA}};
// Names its key constraint, as AUGC70FT does; the other tables here leave that name out.
const TableDef AUGC03RR{"AUGC03RR", Grants::None, {
    {"CLCODIGO", "VARCHAR(5) NOT NULL"}, {"RACODIGO", "VARCHAR(3) NOT NULL"}, {"RROBSERVACAO", "VARCHAR(30)"},
}, Form::Classic, PrimaryKey{"CLCODIGO, RACODIGO", "PK_AUGC03RR"}, Creator{ROTINA}};
const TableDef ACOC81PM{"ACOC81PM", Grants::None, {
    {"PMCODIGO", "INTEGER NOT NULL"}, {"PMDATA", "TIMESTAMP DEFAULT {NOW}"}, {"FOCODIGO", "VARCHAR(5)"},
    {"PMPESO", "DOVALOR"}, {"PMDESTINO", "VARCHAR(5)"}, {"PMTIPOCOLETADO", "VARCHAR(50)"},
    {"PMOBSERVACAO", "VARCHAR(100)"}, {"PMPLACA", "VARCHAR(10)"}, {"PMTIQUETE", "VARCHAR(50)"},
    {"PMHORAENTRADA", "TIMESTAMP DEFAULT {NOW}"}, {"PMHORASAIDA", "TIMESTAMP DEFAULT {NOW}"},
    {"PMODOMETRO", "DOVALOR"}, {"PMCONTAINERRETIRA", "VARCHAR(30)"}, {"PMCONTAINERCOLOCA", "VARCHAR(30)"},
    {"EVCODIGO", "INTEGER"}, {"OCCODIGO", "INTEGER"}, {"PMDESTINOTIPO", "VARCHAR(1)"},
    {"PMDESTINOSAIDA", "TIMESTAMP DEFAULT {NOW}"}, {"PMDESTINOODOMETRO", "DOVALOR"},
}, Form::Classic, PrimaryKey{"PMCODIGO"}, Creator{ROTINA}};
// The key is the code together with PMITTIPO, 'P' by default. No column here holds a PMCODIGO, so
// a row does not point to one in ACOC81PM.
const TableDef ACOC81PMIT{"ACOC81PMIT", Grants::None, {
    {"PMITCODIGO", "VARCHAR(30) NOT NULL"}, {"PMITTIPO", "VARCHAR(1) DEFAULT 'P' NOT NULL"},
    {"PMITTAMANHO", "VARCHAR(10)"}, {"PMITDATA", "TIMESTAMP DEFAULT {NOW}"},
}, Form::Classic, PrimaryKey{"PMITCODIGO, PMITTIPO"}, Creator{ROTINA}};
const TableDef AUGC20EV{"AUGC20EV", Grants::None, {
    {"EVCODIGO", "INTEGER NOT NULL"}, {"EVID", "CHAR(1) NOT NULL"}, {"EVTIPO", "VARCHAR(50)"},
    {"EVMODELO", "VARCHAR(50)"}, {"EVMARCA", "VARCHAR(50)"}, {"EVSEGURADOR", "VARCHAR(50)"},
    {"EVCORRETOR", "VARCHAR(50)"}, {"EVPLACA", "VARCHAR(10)"}, {"EVCOR", "VARCHAR(20)"},
    {"EVCHASSI", "VARCHAR(40)"}, {"EVCOMBUSTIVEL", "VARCHAR(1)"}, {"EVOBSERVACAO", "BLOB SUB_TYPE TEXT SEGMENT SIZE 80"},
    {"EVVALORCOMPRA", "DOVALOR"}, {"EVANO", "VARCHAR(4)"}, {"EVDATACOMPRA", "TIMESTAMP DEFAULT {NOW}"},
    {"EVDATAIPVA", "TIMESTAMP DEFAULT {NOW}"}, {"EVDATASEGURO", "TIMESTAMP DEFAULT {NOW}"},
    {"EVCODIGOVINCULADO", "SMALLINT"},
}, Form::Classic, PrimaryKey{"EVCODIGO, EVID"}, Creator{ROTINA}};
const TableDef AUGC20IV{"AUGC20IV", Grants::None, {
    {"IVCODIGO", "SMALLINT NOT NULL"}, {"IVDESCRICAO", "VARCHAR(50)"}, {"IVFREQTIPO", "VARCHAR(1)"},
    {"IVFREQ", "DOVALOR"},
}, Form::Classic, PrimaryKey{"IVCODIGO"}, Creator{ROTINA}};
const TableDef AUGC20EVIT{"AUGC20EVIT", Grants::None, {
    {"EVCODIGO", "SMALLINT NOT NULL"}, {"EVCODIGOVINCULADO", "SMALLINT NOT NULL"},
}, Form::Classic, PrimaryKey{"EVCODIGO, EVCODIGOVINCULADO"}, Creator{ROTINA}};
const TableDef AUGC20EVIV{"AUGC20EVIV", Grants::None, {
    {"EVCODIGO", "SMALLINT NOT NULL"}, {"IVCODIGO", "SMALLINT NOT NULL"},
}, Form::Classic, PrimaryKey{"EVCODIGO, IVCODIGO"}, Creator{ROTINA}};
const TableDef ACEC15NC{"ACEC15NC", Grants::None, {
    {"NCCODIGO", "VARCHAR(15) NOT NULL"}, {"NCDESCRICAO", "VARCHAR(50)"}, {"NCIPI", "DOVALOR"}, {"NCII", "DOVALOR"},
    {"NCCUSTO", "DOVALOR"},
}, Form::Classic, PrimaryKey{"NCCODIGO"}, Creator{ROTINA}};
const TableDef ACEM15OE{"ACEM15OE", Grants::None, {
    {"OECODIGO", "INTEGER NOT NULL"}, {"OEDATA", "TIMESTAMP"}, {"FOCODIGO", "VARCHAR(5)"}, {"OESALDO", "DOVALOR"},
}, Form::Classic, PrimaryKey{"OECODIGO"}, Creator{ROTINA}};
const TableDef AUGC90CY{"AUGC90CY", Grants::None, {
    {"CYCODIGO", "INTEGER NOT NULL"}, {"CYID", "CHAR(1) CHARACTER SET ISO8859_1 DEFAULT 'C' NOT NULL"},
    {"CYNOME", "VARCHAR(100) CHARACTER SET ISO8859_1 NOT NULL"}, {"CYTABELA", "VARCHAR(20) CHARACTER SET ISO8859_1"},
    {"CYTIPO", "SMALLINT"}, {"CYTAMANHO", "SMALLINT"}, {"CYMASCARA", "VARCHAR(30) CHARACTER SET ISO8859_1"},
    {"CYORDEM", "SMALLINT DEFAULT 0"}, {"CYPREDEF", "BLOB SUB_TYPE TEXT SEGMENT SIZE 80"},
    {"CYPREDEFFIXO", "VARCHAR(1) CHARACTER SET ISO8859_1 DEFAULT 'N'"},
    {"CYLIGACAOTABELA", "VARCHAR(20) CHARACTER SET ISO8859_1"},
    {"CYLIGACAOCAMPO", "VARCHAR(40) CHARACTER SET ISO8859_1"},
    {"CYLIGACAOAMOSTRA", "VARCHAR(40) CHARACTER SET ISO8859_1"},
    {"CYDEFAULT", "VARCHAR(50) CHARACTER SET ISO8859_1"}, {"CYCOMPRIMENTO", "DOVALOR"}, {"CYLARGURA", "DOVALOR"},
    {"CYCOLUNA", "SMALLINT DEFAULT 1"}, {"CYSISTEMA", "VARCHAR(50) CHARACTER SET ISO8859_1"},
}, Form::Classic, PrimaryKey{"CYCODIGO, CYID"}, Creator{ROTINA}};
// PDSEQUENCIA lets one product have several rows, and CLCODIGO may be null.
const TableDef ACEC11PD{"ACEC11PD", Grants::None, {
    {"PRCODIGO", "VARCHAR(11) NOT NULL"}, {"PDSEQUENCIA", "INTEGER NOT NULL"}, {"CLCODIGO", "VARCHAR(5)"},
    {"PDDESCONTO", "DOVALOR"}, {"PDVALOR", "DOVALOR"},
}, Form::Classic, PrimaryKey{"PRCODIGO, PDSEQUENCIA"}, Creator{ROTINA}};
// One code can have several pictures, told apart by FTSEQUENCIA from 0 up, and FTID separates
// kinds of owner that share a code. Sub type 0 is binary data in Firebird, unlike the text blobs
// above.
const TableDef AUGC70FT{"AUGC70FT", Grants::None, {
    {"FTCODIGO", "VARCHAR(20) NOT NULL"}, {"FTID", "VARCHAR(1) NOT NULL"},
    {"FTSEQUENCIA", "INTEGER DEFAULT 0 NOT NULL"}, {"FTFOTO", "BLOB SUB_TYPE 0"},
}, Form::Classic, PrimaryKey{"FTCODIGO, FTID, FTSEQUENCIA", "PK_AUGC70FT"}, Creator{ROTINA}};

// The table only when missing; its own failure is swallowed and the tail goes on.
void Tabela(Esquema& e, const TableDef& t)
{
    // Returns normally in all three cases: made, already there, or failed. A caller that needs the
    // table has to look for it again, as Cauda does before granting on AVEC85VEME.
    try {
        if (!e.VerificaExistenciaTabelaCampo(t.name, {}))
            e.Criar(t);
    } catch (const std::exception& x) {
        e.Log(ROTINA, QString("%1 não criada: %2").arg(t.name, x.what()));
    }
}

void Gerador(Esquema& e, const char* nome)
{
    // The test order matters: an existing generator stops the line before the script runs, and the
    // commit follows a script that succeeded.
    if (!e.ExisteGenerator(nome) && e.ExecutaScriptSQL(QString("CREATE GENERATOR %1;").arg(nome)))
        e.CommitRetaining();
}

// A column that takes, once, the values of an older column: added only while missing, then filled where the
// older column exists.
void ColunaCopiada(Esquema& e, const char* tabela, const char* definicao, const char* origem)
{
    // Takes the text up to the first space: "BCNUMERO VARCHAR(3)" gives BCNUMERO. The definition
    // must therefore start with the column name and a space.
    const QString coluna = QString(definicao).section(' ', 0, 0);
    // The column's presence means that the copy is done. Copying again would overwrite values
    // entered since then.
    if (Existe(e, tabela, coluna))
        return;
    e.CriarCampoTabela(tabela, definicao);
    // Both columns are looked for after the addition, because it may have failed and the older
    // column may be absent. In either case nothing is copied.
    if (ExistemTodas(e, tabela, {coluna, origem})
        && e.ExecutaSQL(QString("UPDATE %1 SET %2 = %3").arg(tabela, coluna, origem)))
        e.CommitRetaining();
}

// The item's order sequence becomes an integer, through a work column.
void SequenciaItemPedido(Esquema& e)
{
    // AFAUTOID on EA marks this conversion as done. It is added by the last statement of the list,
    // so it appears after all the others have been committed; adding the column elsewhere before
    // this call would switch the conversion off.
    if (Existe(e, "EA", "AFAUTOID"))
        return;
    if (Existe(e, "ACEM14IT", "VEITTMP"))
        e.RemoverCampoTabela("ACEM14IT", "VEITTMP");
    try {
        // Firebird needs a new column committed before an UPDATE can use it, hence a commit for
        // every statement. A sequence of 3 goes to VEITTMP, its column is dropped and made again
        // as INTEGER, and the 3 comes back. Nulls are left out of both copies, since a new column
        // starts as null anyway.
        for (const char* sql : {"ALTER TABLE ACEM14IT ADD VEITTMP INTEGER",
                                "UPDATE ACEM14IT SET VEITTMP = VEITSEQUENCIA WHERE VEITSEQUENCIA IS NOT NULL",
                                "ALTER TABLE ACEM14IT DROP VEITSEQUENCIA", "ALTER TABLE ACEM14IT ADD VEITSEQUENCIA INTEGER",
                                "UPDATE ACEM14IT SET VEITSEQUENCIA = VEITTMP WHERE VEITTMP IS NOT NULL",
                                "ALTER TABLE ACEM14IT DROP VEITTMP", "ALTER TABLE EA ADD AFAUTOID VARCHAR(1) DEFAULT 'N'"})
            Comitado(e, sql);
    } catch (const std::exception& x) {
        Desfaz(e);
        // The user is told and the exception stops here, so the rest of the step goes on.
        e.MostraAviso("Não foi possível realizar atualização do veitSequencia: " + e.TratarExcecao(x));
    }
}

// The group's formulas for price and quantity replace the older two.
void FormulasGrupo(Esquema& e)
{
    // GRFORMULAPCO marks the change as done. Without this test a second run would drop
    // GRFORMULAQTDE with the formulas entered since.
    if (Existe(e, "ACEC1201", "GRFORMULAPCO"))
        return;
    // GRFORMULAQTDE is dropped here and added again below, so its old texts are not carried over;
    // nor are those of GRFORMULA.
    for (const char* c : {"GRFORMULA", "GRFORMULAQTDE"})
        if (Existe(e, "ACEC1201", c))
            e.RemoverCampoTabela("ACEC1201", c);
    e.CriarCampoTabela("ACEC1201", "GRFORMULAPCO VARCHAR(100)");
    e.CriarCampoTabela("ACEC1201", "GRFORMULAQTDE VARCHAR(100)");
}

// The stock-per-location procedures are made again.
void EstoquePorLocal(Esquema& e)
{
    // The marker is a column that has nothing to do with stock. If it were added to EA before this
    // call, the procedures would not be rebuilt.
    if (Existe(e, "EA", "PRCAMINHOFOTO"))
        return;
    // Each procedure is looked for first, since dropping one that does not exist is an error in
    // Firebird.
    for (const char* p : {"SPMOVIMENTOESTOQUELOCAL", "SPMOVIMENTOESTOQUELOCALPORDATA"})
        if (e.ExisteProcedure(p))
            e.ExecutaScriptSQL(QString("DROP PROCEDURE %1;").arg(p));
    try {
        CriarSTPBalancoGeral(e);
        Datado(e, "Atualizacao30122003");
    } catch (const std::exception& x) {
        // A failure while rebuilding goes to the log and does not leave the function.
        e.Log(ROTINA, QString("Estoque por local: ") + x.what());
    }
    e.MostraAviso("STP de estoque por local alterada Sucesso!");
    e.CriarCampoTabela("EA", "PRCAMINHOFOTO VARCHAR(100)");
}

// The bank's CNAB wallet gets its shorter name.
void CarteiraBanco(Esquema& e)
{
    if (Existe(e, "AUGC0901", "BCCNABCARTEIRA"))
        return;
    e.CriarCampoTabela("AUGC0901", "BCCNABCARTEIRA VARCHAR(5) DEFAULT 'N'");
    // Looks again before touching the older column, so its values are not lost when the new column
    // could not be made.
    if (!Existe(e, "AUGC0901", "BCCNABCARTEIRA"))
        return;
    if (Existe(e, "AUGC0901", "BCCNABCODIGOCARTEIRA")) {
        // The older column is dropped after its values have been copied and committed; a failed
        // copy leaves it in place.
        if (!e.ExecutaSQL("UPDATE AUGC0901 SET BCCNABCARTEIRA = BCCNABCODIGOCARTEIRA"))
            return;
        e.CommitRetaining();
        if (!e.RemoverCampoTabela("AUGC0901", "BCCNABCODIGOCARTEIRA"))
            return;
    }
    // Also reached where the older column did not exist and nothing had to be copied.
    e.MostraAviso("Alterado Campo Código Carteira do Banco com Sucesso!");
}

// Every customer and partner is in Brazil until told otherwise.
void Pais(Esquema& e)
{
    // Checks the customers' column alone. It is the second one created, so when it exists the
    // partners' column has been attempted too.
    if (Existe(e, "AUGC0301", "CLPAIS"))
        return;
    e.CriarCampoTabela("AUGC0501", "FOPAIS VARCHAR(30)");
    e.CriarCampoTabela("AUGC0301", "CLPAIS VARCHAR(30)");
    // The new columns must be committed before the updates below can name them.
    e.CommitRetaining();
    // Has no WHERE, so it writes every row. That fits a column just added; on a later run it would
    // replace the countries entered by hand, which the test at the top prevents.
    if (Existe(e, "AUGC0501", "FOPAIS"))
        e.ExecutaSQL("UPDATE AUGC0501 SET FOPAIS = 'BRASIL'");
    if (Existe(e, "AUGC0301", "CLPAIS"))
        e.ExecutaSQL("UPDATE AUGC0301 SET CLPAIS = 'BRASIL'");
    e.CommitRetaining();
}

// The technical assistance's part discount becomes a value.
void DescontoPecas(Esquema& e)
{
    // PRPESQUISALUCRO on EA marks the conversion as done, in the same way as AFAUTOID does for the
    // order sequence.
    if (Existe(e, "EA", "PRPESQUISALUCRO"))
        return;
    try {
        // These statements are put together by hand, so the type's name in the current dialect is
        // asked for once and used in both ADD statements.
        const QString valor = e.TipoNoDialeto("DOVALOR");
        // The same route through a work column as in SequenciaItemPedido: copy out, drop, add with
        // the new type, copy back, drop the work column, with a commit after each statement.
        for (const QString& sql : {"ALTER TABLE AATC01AP ADD APDESCONTOTMP " + valor,
                                   QString("UPDATE AATC01AP SET APDESCONTOTMP = APDESCONTO"),
                                   QString("ALTER TABLE AATC01AP DROP APDESCONTO"),
                                   "ALTER TABLE AATC01AP ADD APDESCONTO " + valor,
                                   QString("UPDATE AATC01AP SET APDESCONTO = APDESCONTOTMP"),
                                   QString("ALTER TABLE AATC01AP DROP APDESCONTOTMP")})
            Comitado(e, sql);
        e.MostraAviso("Campo do Mortec atualizado com sucesso!");
        // Reached when all six statements went through, so a failure leaves the marker out.
        e.CriarCampoTabela("EA", "PRPESQUISALUCRO VARCHAR(1) DEFAULT 'N'");
    } catch (const std::exception&) {
        Desfaz(e);
    }
}

// The payable's code out of the document number.
void CodigoPagamento(Esquema& e)
{
    if (Existe(e, "ACEM1401", "PGCODIGO"))
        return;
    e.CriarCampoTabela("ACEM1401", "PGCODIGO VARCHAR(7)");
    // Not inside a try, here or in Atualizacao16082006: an exception from this update ends the
    // whole step, with the stamps, the supplier columns and the tail still to come.
    if (ExistemTodas(e, "ACEM1401", {"PGCODIGO", "DOCUMENTO"}))
        Comitado(e, "UPDATE ACEM1401 SET PGCODIGO = DOCUMENTO");
}

// The update stamps of the business tables.
void Carimbos(Esquema& e)
{
    // TR_FOInserido is created second, so its presence stands for the pair. This is the one table
    // stamped on insert as well as on update.
    if (!e.ExisteTrigger("TR_FOInserido", "AUGC0501")) {
        e.CriarTrigger("TR_FOModificado", "AUGC0501", CORPO_MODIFICADO, "BEFORE UPDATE POSITION 0");
        e.CriarTrigger("TR_FOInserido", "AUGC0501", CORPO_MODIFICADO, "BEFORE INSERT ");
    }
    // This trigger stands for the whole list below, where it comes last. Keep it last, and note
    // that a table added to the list gets no trigger in a database that already has
    // TR_CPModificado.
    if (!e.ExisteTrigger("TR_CPModificado", "ACPC6001")) {
        // the payables' stamp writes a column no other part of this step adds
        e.CriarCampoTabela("ACPC6001", "UGMODIFICADO TIMESTAMP DEFAULT {NOW}");
        static const std::pair<const char*, const char*> carimbos[] = {
            {"TR_XMModificado", "ACXM9201"}, {"TR_CRModificado", "ACRC5001"}, {"TR_CLModificado", "AUGC0301"},
            {"TR_MEModificado", "ACEM1401"}, {"TR_MEITModificado", "ACEM14IT"}, {"TR_VEModificado", "AVEC8501"},
            {"TR_VEITModificado", "AVEC85IT"}, {"TR_CPModificado", "ACPC6001"},
        };
        for (const auto& [nome, tabela] : carimbos)
            e.CriarTrigger(nome, tabela, CORPO_MODIFICADO, "BEFORE UPDATE POSITION 0");
    }
}

// The supplier's own code of a product, and the product's taxes at that supplier.
void ProdutoFornecedor(Esquema& e)
{
    // The first column decides for all five: where it exists, the four tax and discount columns
    // are not looked at either.
    if (Existe(e, "AUGM2101", "FICODIGOFORNECEDOR"))
        return;
    e.CriarCampoTabela("AUGM2101", "FICODIGOFORNECEDOR VARCHAR(30)");
    // Old supplier codes come from AUX2 where that column exists. As in CodigoPagamento, a failed
    // update is not caught and ends the step.
    if (Existe(e, "AUGM2101", "FICODIGOFORNECEDOR") && Existe(e, "AUGM2101", "AUX2"))
        Comitado(e, "UPDATE AUGM2101 SET FICODIGOFORNECEDOR = AUX2");
    for (const char* c : {"FIPRODUTOIPI", "FIPRODUTOICMS", "FIPRODUTOISSQN", "FIPRODUTODESCONTO"})
        e.CriarCampoTabela("AUGM2101", QString(c) + " DOVALOR");
}

// The tables of the tail; any failure ends it silently.
void Cauda(Esquema& e)
{
    // Tabela keeps its own failures, so what arrives at this handler comes from the other calls,
    // such as CriarSTP, a dated step or a grant. Whatever follows the failing call is then left
    // out.
    try {
        CriarSTP(e);
        Tabela(e, AVEC85VEME);
        // Tabela does not say whether it succeeded, so the table is looked for again before the
        // grant.
        if (e.VerificaExistenciaTabelaCampo("AVEC85VEME", {}))
            e.DarPermissaoTabela("AVEC85VEME");
        // The definition belongs to the base schema. A null pointer means it is not defined there,
        // and the block is skipped.
        if (const TableDef* itens = base::Tabela("AATC05ACIT"); itens && !e.VerificaExistenciaTabelaCampo(itens->name, {})) {
            Tabela(e, *itens);
            if (e.VerificaExistenciaTabelaCampo(itens->name, {}))
                e.MostraAviso("Tabela de itens de contrato criada!");
        }
        Tabela(e, AUGC40RBIT);
        Tabela(e, AATC05ACCL);
        if (!e.VerificaExistenciaTabelaCampo("ACEM16CG", {})) {
            try {
                // Created without Tabela so that a failure is shown to the user instead of going
                // to the log alone; the tail continues either way.
                e.Criar(ACEM16CG);
            } catch (const std::exception& x) {
                e.MostraAviso(e.TratarExcecao(x));
            }
        }
        Gerador(e, "GEN_CGCODIGO");
        Tabela(e, ACEC11PRGR);
        Tabela(e, ACXC94XP);
        Gerador(e, "GEN_XPCODIGO");
        Tabela(e, AUGC16RT);
        Datado(e, "Atualizacao13062003");
        e.CriarCampoTabela("ACEC11DA", "DAQUANTIDADE DOVALOR");
        e.CriarCampoTabela("ACEC11DA", "DAVALOR DOVALOR");
        Datado(e, "Atualizacao07072003");
        Datado(e, "Atualizacao31032004");
        Datado(e, "Atualizacao26032004");
        Tabela(e, AUGC05CV);
        Datado(e, "Atualizacao03032004");
        Tabela(e, AUGC03RR);
        // The absence of ACOC81PM decides for both tables: where it exists, ACOC81PMIT is not
        // checked.
        if (!e.VerificaExistenciaTabelaCampo("ACOC81PM", {})) {
            Tabela(e, ACOC81PM);
            e.CommitRetaining();
            Tabela(e, ACOC81PMIT);
            e.CommitRetaining();
        }
        // AUGC20EV speaks for its three companions in the same way. The list holds pointers, so
        // the definitions are not copied.
        if (!e.VerificaExistenciaTabelaCampo("AUGC20EV", {})) {
            for (const TableDef* t : {&AUGC20EV, &AUGC20IV, &AUGC20EVIT, &AUGC20EVIV})
                Tabela(e, *t);
        }
        Tabela(e, ACEC15NC);
        Tabela(e, ACEM15OE);
        Tabela(e, AUGC90CY);
        Tabela(e, ACEC11PD);
        Tabela(e, AUGC70FT);
    } catch (const std::exception& x) {
        e.Log(ROTINA, QString("Final interrompido: ") + x.what());
    }
}

} // namespace

// Order carries the meaning here: general columns first, then every created table followed by its
// own columns, then the conversions with their own markers, and the tail last. The bool is
// ignored, and there is no try at this level, so an exception that a helper lets through ends the
// step at that point.
void Atualizacao16082006(Esquema& e, bool)
{
    Rastro r(e, ROTINA);
    r("***INICIO");
    // All columns except those of the four held-back tables, in the order of the list.
    std::vector<ColunaPasso> primeiras;
    for (const ColunaPasso& c : passo2006::Colunas())
        if (!depoisDoPasso.contains(c.tabela))
            primeiras.push_back(c);
    AplicarColunas(e, primeiras);
    // This step creates AUGC11IP, so the extra columns of that table can be applied only after it.
    Datado(e, "Atualizacao08102003");
    ColunasDe(e, "AUGC11IP");
    ColunaCopiada(e, "EA", "SENHACLIENTELIBERA VARCHAR(10) DEFAULT 'N'", "SENHACLIENTEATRASO");
    Datado(e, "CriarUpdateProducao12092005");
    ColunasDe(e, "AGPC10OPFS");
    ColunasDe(e, "AGPC10OPCM");
    Datado(e, "CriarCamposUgOriginado");
    // AUGC0301.EMAIL is also read into a varchar(100) variable by the trigger
    // TRAVEC8501_EMAILSTATUSPEDIDO, so a wider column here would need a change there too.
    e.AlterarTamanhoCampo("AUGC0301", "EMAIL", "100");
    ColunaCopiada(e, "AUGC0901", "BCNUMERO VARCHAR(3)", "CODIGO_BANCO");
    SequenciaItemPedido(e);
    FormulasGrupo(e);
    EstoquePorLocal(e);
    CarteiraBanco(e);
    // Comes after EstoquePorLocal because dropping a procedure in Firebird also drops the grants
    // on it.
    e.DarPermissaoSTP();
    Datado(e, "Atualizacao06062003");
    ColunasDe(e, "ALFC29EF");
    ColunaCopiada(e, "AUGC0301", "CLIE VARCHAR(20)", "INSCRICAO_ESTADUAL");
    Pais(e);
    DescontoPecas(e);
    CodigoPagamento(e);
    // Placed after the updates that fill whole tables, such as those of Pais and CodigoPagamento.
    // With the triggers already in place, each of them would stamp every row as modified now.
    Carimbos(e);
    ProdutoFornecedor(e);
    Cauda(e);
    // Appears in the trace when no exception left the helpers; a start without this end shows a
    // step that broke off.
    r("***FIM");
}

// Gives other files the two definitions that the unnamed namespace hides. They are built while the
// program starts, so constants of other files should not call this during their own construction.
const TableDef& passo2006::TabelaPMC() { return ACOC81PM; }
const TableDef& passo2006::TabelaPMCContainer() { return ACOC81PMIT; }

namespace {
const DefinePasso passo16082006{"Atualizacao16082006", Atualizacao16082006};
// The same routine is registered a second time as a dated step, the kind that Datado runs by name.
const DefineDatado datado16082006{"Atualizacao16082006", Atualizacao16082006};
} // namespace

} // namespace schema
