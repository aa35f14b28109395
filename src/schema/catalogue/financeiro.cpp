/*
 * Holds table descriptors for finance and accounting and the functions that pass them to
 * Esquema::Criar. Six of the seven creators are a single Criar call. ACRC54OV differs: its creator
 * first asks the database which columns the table has, then resumes, replaces or creates it.
 * DOVALOR and DOTIPOLANCAMENTO are not built-in column types, so they must exist as domains before
 * the tables that use them are created.
 */
#include "financeiro.h"
#include "layouts.h"
#include "schema/Esquema.h"
#include <QString>

namespace schema {

// MOITDATA and MOITHORA are both full timestamps with the same default, so a row inserted without
// them gets date and time in each.
const TableDef AGPC76MOIT{"AGPC76MOIT", Grants::Public, {
    {"MOITCodigo",     "INTEGER NOT NULL"},
    {"MOMOEDA",        "VARCHAR(2)"},
    {"MOITCOTACAO",    "DOVALOR"},
    {"MOITQUANTIDADE", "DOVALOR"},
    {"MOITDATA",       "TIMESTAMP DEFAULT {NOW}"},
    {"MOITHORA",       "TIMESTAMP DEFAULT {NOW}"},
}, Form::Classic, PrimaryKey{"MOITCodigo", ""}, Generator{"GEN_MOITCodigo", nullptr, Generator::NoTrigger}, Creator{"CriarTabelaMoedaVariavel"}};

// OVEMITENTE is the test column because its name tells this layout from the one with XP columns.
// The creator below tests the same name, so the two must change together.
const TableDef ACRC54OV{"ACRC54OV", Grants::Public, {
    {"OVCodigo",     "INTEGER NOT NULL"},
    {"OVID",         "VARCHAR(1) DEFAULT 'R'"},
    {"OVVALOR",      "DOVALOR"},
    {"OVTIPO",       "VARCHAR(1)"},
    {"OVDATA",       "TIMESTAMP DEFAULT {NOW}"},
    {"OVOBSERVACAO", "VARCHAR(100)"},
    {"OVEMITENTE",   "VARCHAR(5)"},
    {"OVDOCUMENTO",  "VARCHAR(7)"},
    {"OVLOCAL",      "VARCHAR(2)"},
    {"CPSEQUENCIA",  "VARCHAR(2)"},
    {"CRSEQUENCIA",  "DOVALOR"},
}, Form::Classic, TestColumn{"OVEMITENTE"}, PrimaryKey{"OVCodigo", ""},
   Creator{"CriarTabelaOutrosValoresContas"}};

const TableDef ACBM30LA{"ACBM30LA", Grants::Public, {
    {"LACODIGO",        "INTEGER NOT NULL"},
    {"PACODIGO",        "INTEGER"},
    {"LADATA",          "TIMESTAMP"},
    {"LAPARTEA",        "INTEGER"},
    {"LAPARTEBDEBITO",  "INTEGER"},
    {"LAPARTEBCREDITO", "INTEGER"},
    {"LALCSEQUENCIA",   "INTEGER"},
    {"HCCODIGO",        "INTEGER"},
    {"LAHISTORICO",     "VARCHAR(400)"},
    {"LAVALOR",         "DOVALOR"},
}, Form::Classic, TestColumn{"LACODIGO"}, PrimaryKey{"LACODIGO", ""}, Creator{"CriarTabelaCtbLancamentosLalur"}};

// Granted to the three grantees whatever the CREATE answered.
const TableDef ACBC16HC{"ACBC16HC", Grants::PublicSysdbaSystemuser, {
    {"hcCodigo",    "INTEGER NOT NULL"},
    {"hcDescricao", "VARCHAR(100)"},
    {"hcTipo",      "DOTIPOLANCAMENTO"},
}, Form::Full, PrimaryKey{"hcCodigo", "", PrimaryKey::Inline}, Creator{"CriarTabelaCtbHistorico"}};

// The key spans all three columns: (10, 1, 500) and (10, 2, 500) can both be stored, while a
// second (10, 1, 500) is refused.
const TableDef ACBM19LCRE{"ACBM19LCRE", Grants::Public, {
    {"LCRECODIGO", "INTEGER NOT NULL"},
    {"PACODIGO",   "SMALLINT NOT NULL"},
    {"LCCODIGO",   "INTEGER NOT NULL"},
}, Form::Classic, PrimaryKey{"LCRECODIGO, PACODIGO, LCCODIGO", ""}, Creator{"CriarTabelaLancamentosRelCtb"}};

// TVCODIGO is outside the key, so one code can have several rows, for example one for day 5 and
// another for day 20.
const TableDef AFVT01TVDF{"AFVT01TVDF", Grants::Public, {
    {"TVDFCODIGO", "INTEGER NOT NULL"},
    {"TVCODIGO",   "VARCHAR(2)"},
    {"TVDFDIA",    "SMALLINT"},
}, Form::Classic, PrimaryKey{"TVDFCODIGO", ""}, Creator{"CriarTabelaTVDiasFixos"}};

const TableDef ACRC50CREN{"ACRC50CREN", Grants::Public, {
    {"CRENCODIGO",     "INTEGER NOT NULL"},
    {"CRENVALOR",      "DOVALOR"},
    {"CRENTIPO",       "VARCHAR(2)"},
    {"CRENEMISSAO",    "TIMESTAMP"},
    {"CRENVENCIMENTO", "TIMESTAMP"},
    {"CRDOCUMENTO",    "VARCHAR(6)"},
    {"CRFILIAL",       "VARCHAR(2)"},
    {"CLCODIGO",       "VARCHAR(5)"},
    {"CRSERIE",        "VARCHAR(2)"},
}, Form::Classic, PrimaryKey{"CRENCODIGO", ""}, Creator{"CriarTabelaACRC50CREN"}};

void CriarTabelaMoedaVariavel(Esquema& e) { e.Criar(AGPC76MOIT); }
void CriarTabelaCtbLancamentosLalur(Esquema& e) { e.Criar(ACBM30LA); }
void CriarTabelaCtbHistorico(Esquema& e) { e.Criar(ACBC16HC); }
void CriarTabelaLancamentosRelCtb(Esquema& e) { e.Criar(ACBM19LCRE); }
void CriarTabelaTVDiasFixos(Esquema& e) { e.Criar(AFVT01TVDF); }
void CriarTabelaACRC50CREN(Esquema& e) { e.Criar(ACRC50CREN); }

// The earlier layout (XP columns) is replaced; its rows are carried over column by column (XPx -> OVx).
void CriarTabelaOutrosValoresContas(Esquema& e)
{
    Rastro r(e, "CriarTabelaOutrosValoresContas");
    // Tested first, so that a table already in the new layout does not reach the replacement
    // below.
    if (e.VerificaExistenciaTabelaCampo("ACRC54OV", "OVEMITENTE")) {
        RetomarLayout(e, ACRC54OV);
        return;
    }
    if (e.VerificaExistenciaTabelaCampo("ACRC54OV", "XPEMITENTE")) {
        SubstituirLayout(e, ACRC54OV, [&](const QString& coluna) {
            // mid(2) drops the two-letter prefix: OVVALOR is looked up as XPVALOR, while
            // CPSEQUENCIA and CRSEQUENCIA keep their names.
            const QString antiga = coluna.startsWith("OV") ? "XP" + coluna.mid(2) : coluna;
            // The earlier table may lack a column; the null QString then reports that there is no
            // source column for it.
            return e.VerificaExistenciaTabelaCampo("ACRC54OV", antiga) ? antiga : QString();
        });
        return;
    }
    // Reached when neither marker column is found, as on a database without the table.
    e.Criar(ACRC54OV);
}

} // namespace schema
