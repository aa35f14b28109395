#pragma once
// Schema objects as data: one definition per table, view, procedure, trigger or domain, applied by the one
// engine of Esquema.h (schema::Esquema::Criar). A creator of the catalogue is a definition, not a routine.
//
// How to write one (a file per business area under schema/catalogue/, the base under schema/base/):
//
//   // header: extern const schema::TableDef ARQLOGEXCEPT;
//   const TableDef ARQLOGEXCEPT{"ARQLOGEXCEPT", Grants::PublicSysdbaSystemuser, {
//       {"EXCCODIGO",       "INTEGER NOT NULL", "Chave primaria"},
//       {"EXCDATA",         "{TIMESTAMP}",      "Data hora da ocorrencia"},
//   }, Form::Full, TestColumn{"EXCCODIGO"}, PrimaryKey{"EXCCODIGO"},
//      Generator{"GEN_ARQLOGEXCEPT_ID", "arqlogexcept_bi", Generator::Always},
//      Indexes{{{"IDX_ARQLOGEXCEPT_EXCDATA", "EXCDATA"}}},
//      Description{"Tabela para armazenamento de excecoes dadas no sistema"}};
//
// After the name, the grants and the columns, options come in any order (each at most once):
//   Form::ColumnWise  (default) CREATE TABLE with the key columns only, the key, then every other column
//                     through CriarCampoTabela, so the dialect-3 replacements apply to each column
//                     (DOCEP -> VARCHAR(9), DOVALOR -> DOUBLE PRECISION, DATE -> TIMESTAMP).
//   Form::Full        one CREATE TABLE with every column as written, then the key, generator, ...
//   Form::Classic     one CREATE TABLE holding its primary key; only when it succeeds the generator (no
//                     trigger), the grants, a commit, then the indexes and After.
//   TestColumn{"X"}   the existence test looks for table.X; without it, for the table alone.
//   PrimaryKey{"A, B"} or PrimaryKey{"A", "PK_NAME"}; the name defaults to PK_<table>, "" adds an unnamed key;
//                     PrimaryKey{"A", nullptr, PrimaryKey::Inline} puts it inside CREATE TABLE.
//   Generator{"GEN_X"} plus the identity trigger (default name <table>_BI, column the first key column,
//                     BEFORE INSERT POSITION 0, "when null"); Generator::Always assigns unconditionally
//                     the way older creators do. Generator::NoTrigger creates only the generator.
//   Indexes{{ {"IDX_T_C", "C"}, {"IDX_T_D", "D", Index::Descending | Index::Unique} }}
//   StampTrigger::Yes  CriarTriggerRegInsUp(table) at the end.
//   Description{"..."} of the table; column descriptions are the third item of each column.
//   MasterOnly{}       the creator does nothing unless UsuarioMestre.
//   FailureNotice{}    a failed CREATE shows "FALHA ao criar <name>." and skips the rest.
//   FailureCause{}     a failed CREATE shows the error "Não foi possível criar <name>." with its cause
//                      (MostraErro, which ends the action) and skips the rest.
//   KeepAccents{}      column descriptions are stored as written (a window builds captions from them).
//   Creator{"CriarTabelaX"} the trace tag (default "CriarTabela" + table).
//   After{R"(statements; ...)"} a script run at the end (extra grants, seed rows), through ExecutaScriptSQL.
//
// Grants: Grants::Public ("older" tables), Grants::PublicSysdbaSystemuser ("newer" ones), Grants::None;
//   a few tables grant to Grants::PublicSystemuser, Grants::SystemuserSysdba or Grants::SysdbaPublic, in that order.
//
// Column types, view, procedure and trigger texts may hold two dialect pieces:
//   {TIMESTAMP}  TIMESTAMP in dialect 3, DATE in dialect 1
//   {NOW}        CURRENT_TIMESTAMP in dialect 3, "now" (double-quoted) in dialect 1
// Everything else is written as the server gets it; names unquoted (the server upper-cases them).
//
// Procedures and triggers carry their version mark inside their text (usually a comment line
// "--VERSAO_TR:1.00"); the object is created or altered exactly when its stored source lacks the mark.
// Their text is the whole statement, "CREATE OR ALTER PROCEDURE ..." / "CREATE OR ALTER TRIGGER ...", without
// terminator; the engine wraps it in SET TERM ^. A definition without a mark (nullptr) is created when missing.
// A procedure's KeyGenerator{"GEN_X"} is created (when missing) just before the procedure, which uses it.
#include <initializer_list>
#include <vector>
#include <utility>

namespace schema {

enum class Grants { None, Public, PublicSysdbaSystemuser, PublicSystemuser, SystemuserSysdba, SysdbaPublic };
enum class StampTrigger { No, Yes };
enum class Form { ColumnWise, Full, Classic };

struct ColumnDef {
    const char* name;
    const char* type;                 // "VARCHAR(20)", "DOVALOR", "INTEGER NOT NULL", "{TIMESTAMP} DEFAULT {NOW}"
    const char* description = "";     // stored without accents
};

struct PrimaryKey {
    enum Placement { AlterTable, Inline };
    const char* columns = nullptr;    // "A" or "A, B"
    const char* name = nullptr;       // nullptr: PK_<table>; "": no constraint name
    Placement placement = AlterTable;
};

struct Generator {
    enum Identity { WhenNull, Always, NoTrigger };
    const char* name = nullptr;
    const char* trigger = nullptr;    // nullptr: <table>_BI
    Identity identity = WhenNull;
    const char* column = nullptr;     // nullptr: first key column
    bool testFirst = true;            // newer creators ask ExisteGenerator; older ones create blindly
};

namespace Index { enum Flags { None = 0, Descending = 1, Computed = 2, Unique = 4 }; }
struct IndexDef {
    const char* name;
    const char* columns;              // column list, or the expression of a computed index
    int flags = Index::None;
};
struct Indexes { std::vector<IndexDef> list; };

struct TestColumn { const char* column; };
struct Description { const char* text; };
struct MasterOnly {};
struct FailureNotice {};
struct FailureCause {};
struct KeepAccents {};
struct Creator { const char* name; };
struct After { const char* script; };

class TableDef {
public:
    template <class... Options>
    TableDef(const char* name, Grants grants, std::vector<ColumnDef> columns, Options... options)
        : name(name), grants(grants), columns(std::move(columns))
    {
        (Set(options), ...);
    }

    const char* name;
    Grants grants;
    std::vector<ColumnDef> columns;
    Form form = Form::ColumnWise;
    const char* testColumn = "";
    PrimaryKey primaryKey{};
    Generator generator{};
    std::vector<IndexDef> indexes;
    StampTrigger stamp = StampTrigger::No;
    const char* description = "";
    bool masterOnly = false;
    bool failureNotice = false;
    bool failureCause = false;
    bool keepAccents = false;
    const char* creator = nullptr;
    const char* after = nullptr;

    const ColumnDef* Column(const char* columnName) const;   // case-insensitive; nullptr when absent

private:
    void Set(Form f) { form = f; }
    void Set(TestColumn t) { testColumn = t.column; }
    void Set(PrimaryKey k) { primaryKey = k; }
    void Set(Generator g) { generator = g; }
    void Set(Indexes i) { indexes = std::move(i.list); }
    void Set(StampTrigger s) { stamp = s; }
    void Set(Description d) { description = d.text; }
    void Set(MasterOnly) { masterOnly = true; }
    void Set(FailureNotice) { failureNotice = true; }
    void Set(FailureCause) { failureCause = true; }
    void Set(KeepAccents) { keepAccents = true; }
    void Set(Creator c) { creator = c.name; }
    void Set(After a) { after = a.script; }
};

// Grants of a procedure to tables and procedures, run after it is (re)created:
//   "GRANT SELECT ON ACEM14IT TO PROCEDURE SPX", "GRANT EXECUTE ON PROCEDURE SPX TO PUBLIC".
struct ObjectGrants { std::vector<const char*> statements; };
// Drop an existing object of the same name first (DROP PROCEDURE / DROP TRIGGER after its existence test).
struct DropFirst {};
// The generator a procedure's text uses.
struct KeyGenerator { const char* name; };
// A failed creation shows the script that was run and, after a carriage return, the server's cause.
struct FailureText {};

class ProcedureDef {
public:
    template <class... Options>
    ProcedureDef(const char* name, const char* mark, const char* text, Options... options)
        : name(name), mark(mark), text(text)
    {
        (Set(options), ...);
    }
    const char* name;
    const char* mark;                 // "VERSAO_SP:1.2"; nullptr: create once when missing
    const char* text;                 // "CREATE OR ALTER PROCEDURE name (...) RETURNS (...) AS ... END"
    std::vector<const char*> grants;
    bool dropFirst = false;
    bool failureNotice = false;
    bool failureCause = false;
    bool failureText = false;
    bool masterOnly = false;
    const char* keyGenerator = nullptr;
    const char* creator = nullptr;    // trace tag; default "CriarSTP" + name

private:
    void Set(ObjectGrants g) { grants = std::move(g.statements); }
    void Set(DropFirst) { dropFirst = true; }
    void Set(FailureNotice) { failureNotice = true; }
    void Set(FailureCause) { failureCause = true; }
    void Set(FailureText) { failureText = true; }
    void Set(KeyGenerator g) { keyGenerator = g.name; }
    void Set(MasterOnly) { masterOnly = true; }
    void Set(Creator c) { creator = c.name; }
};

class TriggerDef {
public:
    template <class... Options>
    TriggerDef(const char* name, const char* table, const char* mark, const char* text, Options... options)
        : name(name), table(table), mark(mark), text(text)
    {
        (Set(options), ...);
    }
    const char* name;
    const char* table;
    const char* mark;                 // "VERSAO_TR:1.00"; nullptr: create once when missing
    const char* text;                 // "CREATE OR ALTER TRIGGER name FOR table ACTIVE ... AS ... END"
    bool dropFirst = false;
    bool failureNotice = false;
    bool masterOnly = false;
    const char* creator = nullptr;    // trace tag; default "CriarTrigger" + name

private:
    void Set(DropFirst) { dropFirst = true; }
    void Set(FailureNotice) { failureNotice = true; }
    void Set(MasterOnly) { masterOnly = true; }
    void Set(Creator c) { creator = c.name; }
};

struct ViewDef {
    const char* name;
    const char* text;                 // "CREATE VIEW name (...) AS SELECT ..."
    std::vector<const char*> baseTables;   // each gets "GRANT ALL ON table TO VIEW name"
    const char* creator = nullptr;    // default "CriarView" + name
};

struct DomainDef {
    const char* name;
    const char* type;                 // "DOUBLE PRECISION DEFAULT 0"
};

} // namespace schema
