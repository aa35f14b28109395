/*
 * Defines the tables around the product register and the functions that pass them to
 * Esquema::Criar. Many of them refer to a product by PRCODIGO, and no definition declares a
 * foreign key, so the code that writes the rows must keep those codes valid. The Creator text of a
 * definition equals the name of the function that creates it, so both have to be renamed together.
 * One function serves one table, except for the standard descriptions, where a single function
 * creates three.
 */
#include "produtos.h"
#include "schema/Esquema.h"

namespace schema {

// CFFORMULA is a text blob, so a formula is not held to a VARCHAR length. SEGMENT SIZE 80 is only
// a hint for reading and writing in pieces and does not limit the text to 80 characters.
const TableDef AUGC55CF{"AUGC55CF", Grants::Public, {
    {"CFCODIGO",    "INTEGER NOT NULL"},
    {"CFDESCRICAO", "VARCHAR(100)"},
    {"CFFORMULA",   "BLOB SUB_TYPE TEXT SEGMENT SIZE 80"},
}, Form::Classic, TestColumn{"CFCODIGO"}, PrimaryKey{"CFCODIGO"}, Creator{"CriarTabelaCadastroFormula"}};

// Written in mixed case as the old script did; the server keeps the names upper-case.
const TableDef AUGC50NS{"AUGC50NS", Grants::Public, {
    {"nsCodigo",    "INTEGER NOT NULL"},
    {"nsNumero",    "VARCHAR(50)"},
    {"prCodigo",    "VARCHAR(11)"},
    {"veCodigo",    "VARCHAR(5)"},
    {"ocCodigo",    "INTEGER"},
    {"opCodigo",    "INTEGER"},
    {"meDocumento", "VARCHAR(6)"},
    {"meSerie",     "VARCHAR(2)"},
    {"ofCodigo",    "VARCHAR(5)"},
    {"clCodigo",    "VARCHAR(5)"},
    {"meLocal",     "VARCHAR(2)"},
}, Form::Classic, PrimaryKey{"nsCodigo", ""}, Generator{"GEN_NSCODIGO", nullptr, Generator::NoTrigger}, Creator{"CriarTabelaNumeroSerie"}};

// PNCODIGOSINONIMO is mandatory, so even a type without a synonym needs a value there on insert.
const TableDef ACEC17PN{"ACEC17PN", Grants::Public, {
    {"PNCODIGO",         "INTEGER NOT NULL"},
    {"PNDESCRICAO",      "VARCHAR(100)"},
    {"PNCODIGOSINONIMO", "INTEGER NOT NULL"},
}, Form::Classic, PrimaryKey{"PNCODIGO"}, Creator{"CriarTabelaTipoProduto"}};

// Both dates accept null and nothing here compares them, so a reader must cope with an open period
// and the writer must check that the start comes before the end.
const TableDef ACEC11PRAP{"ACEC11PRAP", Grants::Public, {
    {"PRAPSEQUENCIA",  "INTEGER NOT NULL"},
    {"PRCODIGO",       "VARCHAR(11) NOT NULL"},
    {"PNCODIGO",       "INTEGER"},
    {"ENCODIGO",       "INTEGER"},
    {"PRAPDESCRICAO",  "VARCHAR(200)"},
    {"PRAPDATAINICIO", "TIMESTAMP"},
    {"PRAPDATAFIM",    "TIMESTAMP"},
}, Form::Classic, PrimaryKey{"PRAPSEQUENCIA"}, Creator{"CriarTabelaAplicacaoProduto"}};

const TableDef AUGC05LB{"AUGC05LB", Grants::Public, {
    {"LBCODIGO",    "INTEGER NOT NULL"},
    {"LBDESCRICAO", "VARCHAR(100)"},
    {"FOCODIGO",    "VARCHAR(5)"},
}, Form::Classic, PrimaryKey{"LBCODIGO", ""}, Creator{"CriarTabelaLinhaFornecedor"}};

// A row states similarity in one direction: PRCODIGO A with PRCODIGOSIMILAR B does not by itself
// list A under B. To find both, search the two columns or store two rows.
const TableDef ACEC11PRPR{"ACEC11PRPR", Grants::Public, {
    {"PRPRSEQUENCIA",        "INTEGER NOT NULL"},
    {"PRCODIGO",             "VARCHAR(11)"},
    {"PRPRDESCRICAO",        "VARCHAR(100)"},
    {"PRCODIGOSIMILAR",      "VARCHAR(11)"},
    {"PRPRCODIGOFABRICANTE", "VARCHAR(50)"},
    {"FOCODIGO",             "VARCHAR(5)"},
}, Form::Classic, PrimaryKey{"PRPRSEQUENCIA", ""}, Creator{"CriarTabelaProdutoSimilar"}};

// The composite index starts with IDID, so it serves a search by IDID and IDCARACTER together; a
// search by IDCARACTER alone gets no help from either index.
const TableDef AUGC72ID{"AUGC72ID", Grants::Public, {
    {"IDCODIGO",   "INTEGER NOT NULL"},
    {"IDID",       "VARCHAR(1)"},
    {"IDCARACTER", "VARCHAR(2)"},
    {"IDTEXTO",    "VARCHAR(100)"},
}, Form::Classic, TestColumn{"IDCODIGO"}, PrimaryKey{"IDCODIGO"},
   Indexes{{{"AUGC72IDCOMPOSTO1EX", "IDID, IDCARACTER"}, {"AUGC72IDIDEX", "IDID"}}}, Creator{"CriarTabelaIdentificadores"}};

const TableDef ACEC11PX{"ACEC11PX", Grants::Public, {
    {"PXCODIGO",    "INTEGER NOT NULL"},
    {"PXDESCRICAO", "VARCHAR(50)"},
    {"PXDESCONTO",  "DOVALOR"},
    {"PXACRESCIMO", "DOVALOR"},
    {"PXUSUARIO",   "BLOB SUB_TYPE TEXT SEGMENT SIZE 80"},
}, Form::Classic, TestColumn{"PXCODIGO"}, PrimaryKey{"PXCODIGO"}, MasterOnly{}, Creator{"CriarTabelaProdutoFaixaPreco"}};

// FOCODIGO is 11 wide here, unlike the 5 of the partner code elsewhere.
const TableDef ACEC11PRFO{"ACEC11PRFO", Grants::Public, {
    {"PRFOCODIGO",   "INTEGER NOT NULL"},
    {"PRCODIGO",     "VARCHAR(11)"},
    {"FOCODIGO",     "VARCHAR(11)"},
    {"PRFOCOMISSAO", "DOVALOR"},
}, Form::Classic, TestColumn{"PRFOCODIGO"}, PrimaryKey{"PRFOCODIGO"}, MasterOnly{}, Creator{"CriarTabelaProdutoVendedor"}};

// Price lists carry no grant of their own; the step commits them.
const TableDef ACEC11LP{"ACEC11LP", Grants::None, {
    {"LPCODIGO",       "INTEGER NOT NULL"},
    {"LPDESCRICAO",    "VARCHAR(40)"},
    {"RACODIGO",       "VARCHAR(3)"},
    {"LPDATACADASTRO", "{TIMESTAMP}"},
    {"LPDATAINICIO",   "{TIMESTAMP}"},
    {"LPDATAFIM",      "{TIMESTAMP}"},
}, Form::Full, TestColumn{"LPCODIGO"}, PrimaryKey{"LPCODIGO"}, FailureNotice{}, Creator{"CriarTabelaACEC11LP"}};

// The two-column key allows a product once per list: list 7 can hold one discount for a product,
// and list 8 another for the same product. DOCODIGOPRODUTO and DOVALOR are not built-in SQL types,
// so the database needs both domains before this table is created.
const TableDef ACEC11LPIT{"ACEC11LPIT", Grants::None, {
    {"LPCODIGO",         "INTEGER NOT NULL"},
    {"PRCODIGO",         "DOCODIGOPRODUTO NOT NULL"},
    {"LPITDESCONTOPERC", "DOVALOR"},
}, Form::Full, TestColumn{"LPCODIGO"}, PrimaryKey{"LPCODIGO, PRCODIGO"}, FailureNotice{}, Creator{"CriarTabelaACEC11LPIT"}};

const TableDef AUGC73LM{"AUGC73LM", Grants::Public, {
    {"LMCODIGO",    "INTEGER NOT NULL"},
    {"LMDESCRICAO", "VARCHAR(50)"},
}, Form::Classic, PrimaryKey{"LMCODIGO"}, Creator{"CriarTabelaIdiomasAUGC73LM"}};

// DCCODIGOPAI holds the DCCODIGO of the parent text and accepts null for a text at the top.
// Nothing here prevents a loop of parents, so code that climbs the tree needs its own stop.
const TableDef ACEC11DC{"ACEC11DC", Grants::Public, {
    {"DCCODIGO",    "INTEGER NOT NULL"},
    {"DCTEXTO",     "VARCHAR(300)"},
    {"DCCODIGOPAI", "INTEGER"},
}, Form::Classic, PrimaryKey{"DCCODIGO"}, Creator{"CriarTabelaACEC11DC"}};

// The code is always drawn from the generator, whatever the caller gave.
const TableDef ACEC11DCIT{"ACEC11DCIT", Grants::Public, {
    {"DCITCODIGO",  "INTEGER NOT NULL"},
    {"PRCODIGO",    "VARCHAR(11)"},
    {"DCCODIGO",    "INTEGER"},
    {"DCCODIGOPAI", "INTEGER"},
}, Form::Classic, PrimaryKey{"DCITCODIGO"}, After{R"(CREATE GENERATOR GEN_DCITCODIGO;
SET TERM ^ ;
CREATE TRIGGER TRACEC11DCIT_DCITCODIGO FOR ACEC11DCIT ACTIVE BEFORE INSERT POSITION 0
AS
BEGIN
  NEW.DCITCODIGO = GEN_ID(GEN_DCITCODIGO, 1);
END
^
SET TERM ; ^)"}, Creator{"CriarTabelaACEC11DC"}};

// The trigger replaces any key the caller gives: an insert with DCMACODIGO 5 is stored under the
// next generator value, so read the key back. The generator is created first because the trigger
// uses it, and SET TERM lets the semicolons inside the body pass without ending the statement.
// Generator values are not returned on rollback, so gaps in the codes are normal.
const TableDef ACEC11DCMA{"ACEC11DCMA", Grants::Public, {
    {"DCMACODIGO",           "INTEGER NOT NULL"},
    {"PRCODIGO",             "VARCHAR(11)"},
    {"DCMADESCRICAO",        "VARCHAR(200)"},
    {"DCMASUBDESCRICAO",     "BLOB SUB_TYPE 1"},
    {"DCMASUBDESCRICAOHTML", "BLOB SUB_TYPE 1"},
    {"DCMASUBDESCRICAORTF",  "BLOB SUB_TYPE 1"},
}, Form::Classic, PrimaryKey{"DCMACODIGO"}, After{R"(CREATE GENERATOR GEN_DCMACODIGO;
SET TERM ^ ;
CREATE TRIGGER TRACEC11DCMA_DCMACODIGO FOR ACEC11DCMA ACTIVE BEFORE INSERT POSITION 0
AS
BEGIN
  NEW.DCMACODIGO = GEN_ID(GEN_DCMACODIGO, 1);
END
^
SET TERM ; ^)"}, Creator{"CriarTabelaACEC11DC"}};

// Index names are shared by the whole database, so no other table can have an index called
// IDX_PRODUTO while this one exists.
const TableDef ACEC11CK{"ACEC11CK", Grants::Public, {
    {"CKCODIGO",     "INTEGER NOT NULL", "Chave Primaria"},
    {"PRCODIGO",     "VARCHAR(11)",      "Codigo do Produto"},
    {"CKDESCRICAO",  "VARCHAR(70)",      "Descricao"},
    {"CKQUANTIDADE", "DOVALOR",          "Quantidade"},
}, Form::Full, TestColumn{"CKCODIGO"}, PrimaryKey{"CKCODIGO"}, Indexes{{{"IDX_PRODUTO", "PRCODIGO"}}},
   Description{"Check List do Produto"}, FailureNotice{}, Creator{"CriarTabelaACEC11CK"}};

// The value depends on product and state, but the key is PFCODIGO alone, so it does not reject two
// values for the same PRCODIGO and PFUF.
const TableDef ACEC11PF{"ACEC11PF", Grants::Public, {
    {"PFCODIGO", "INTEGER NOT NULL", "Chave Primaria"},
    {"PRCODIGO", "VARCHAR(11)",      "Codigo do Produto"},
    {"PFVALOR",  "DOVALOR",          "Valor da Pauta Fiscal"},
    {"PFUF",     "VARCHAR(2)",       "Estado da Pauta Fiscal"},
}, Form::Full, TestColumn{"PFCODIGO"}, PrimaryKey{"PFCODIGO"},
   Indexes{{{"IDX_ACEC11PF_PRODUTO", "PRCODIGO"}, {"IDX_ACEC11PF_UF", "PFUF"}}},
   Description{"Pauta Fiscal do Produto"}, FailureNotice{}, Creator{"CriarTabelaACEC11PF"}};

void CriarTabelaCadastroFormula(Esquema& e) { e.Criar(AUGC55CF); }
// The generator of this table is declared with NoTrigger, so an insert has to supply nsCodigo
// itself, normally by drawing it from GEN_NSCODIGO.
void CriarTabelaNumeroSerie(Esquema& e) { e.Criar(AUGC50NS); }
void CriarTabelaTipoProduto(Esquema& e) { e.Criar(ACEC17PN); }
void CriarTabelaAplicacaoProduto(Esquema& e) { e.Criar(ACEC11PRAP); }
void CriarTabelaLinhaFornecedor(Esquema& e) { e.Criar(AUGC05LB); }
void CriarTabelaProdutoSimilar(Esquema& e) { e.Criar(ACEC11PRPR); }
void CriarTabelaIdentificadores(Esquema& e) { e.Criar(AUGC72ID); }
void CriarTabelaProdutoFaixaPreco(Esquema& e) { e.Criar(ACEC11PX); }
void CriarTabelaProdutoVendedor(Esquema& e) { e.Criar(ACEC11PRFO); }
void CriarTabelaACEC11LP(Esquema& e) { e.Criar(ACEC11LP); }
void CriarTabelaACEC11LPIT(Esquema& e) { e.Criar(ACEC11LPIT); }
void CriarTabelaIdiomasAUGC73LM(Esquema& e) { e.Criar(AUGC73LM); }
void CriarTabelaACEC11CK(Esquema& e) { e.Criar(ACEC11CK); }
void CriarTabelaACEC11PF(Esquema& e) { e.Criar(ACEC11PF); }

// Creates the description tree and the two tables that attach descriptions to products as one
// step. If a call throws, the calls after it do not run, so a failed step can leave only some of
// the tables.
void CriarTabelaACEC11DC(Esquema& e)
{
    e.Criar(ACEC11DC);
    // Each link stores DCCODIGOPAI beside DCCODIGO, so moving a text to another parent in ACEC11DC
    // also means updating its links here.
    e.Criar(ACEC11DCIT);
    e.Criar(ACEC11DCMA);
}

} // namespace schema
