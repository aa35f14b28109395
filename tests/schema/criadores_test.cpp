// Creators of each kind, the version marks, the column operations and the failure rules, in both dialects.
#include "BancoEsquema.h"
#include "schema/Definicoes.h"
#include "schema/catalogue/erros.h"
#include "schema/Retrato.h"
#include <string>
#include <QDate>
#include <QDateTime>
#include <QTime>
#include <QString>
#include <QStringList>

using namespace schema;

namespace {

// The columns are picked for what the tests compare: DOVALOR and DOCEP are domains, DATE differs
// between dialects, and the accented descriptions show what reaches the catalogue. The generator
// and the stamp option each bring a trigger that is not written out here.
const TableDef TSTPEDIDO{"TSTPEDIDO", Grants::PublicSysdbaSystemuser, {
    {"TPCODIGO",    "INTEGER NOT NULL", "Chave primaria"},
    {"TPDESCRICAO", "VARCHAR(40)",      "Descrição do pedido"},
    {"TPVALOR",     "DOVALOR",          "Valor do pedido"},
    {"TPDATA",      "DATE",             "Data do pedido"},
    {"TPCEP",       "DOCEP",            "CEP de entrega"},
}, TestColumn{"TPCODIGO"}, PrimaryKey{"TPCODIGO"}, Generator{"GEN_TSTPEDIDO_ID"},
   Indexes{{{"IDX_TSTPEDIDO_TPDATA", "TPDATA"}, {"IDX_TSTPEDIDO_DESC", "UPPER(TPDESCRICAO)", Index::Computed}}},
   StampTrigger::Yes, Description{"Pedidos de teste (configuração)"}};

// The mark asked for, "VERSAO_SP:1.3", is contained in the "VERSAO_SP:1.30" of the body, so a
// search for the mark inside the stored source finds it.
const ProcedureDef SPTSTSOMA{"SPTSTSOMA", "VERSAO_SP:1.3", R"(
CREATE OR ALTER PROCEDURE SPTSTSOMA (A INTEGER, B INTEGER)
RETURNS (R INTEGER)
AS
BEGIN
  --VERSAO_SP:1.30
  R = A + B;
  SUSPEND;
END)", ObjectGrants{{"GRANT SELECT ON TSTPEDIDO TO PROCEDURE SPTSTSOMA",
                     "GRANT EXECUTE ON PROCEDURE SPTSTSOMA TO PUBLIC"}}};

// The mark has to stand in the body as well, since the stored source is where a later run looks
// for it. UPPER gives the trigger an effect that an insert can show.
const TriggerDef TR_TSTPEDIDO_DESC{"TR_TSTPEDIDO_DESC", "TSTPEDIDO", "VERSAO_TR:1.0", R"(
CREATE OR ALTER TRIGGER TR_TSTPEDIDO_DESC FOR TSTPEDIDO ACTIVE BEFORE INSERT POSITION 5
AS
BEGIN
  --VERSAO_TR:1.0
  NEW.TPDESCRICAO = UPPER(NEW.TPDESCRICAO);
END)"};

// The list at the end names the table the view reads; the first test expects the view to hold
// privileges on it.
const ViewDef V_TSTPEDIDO{"V_TSTPEDIDO", R"(
CREATE VIEW V_TSTPEDIDO (CODIGO, VALOR, DATA) AS
SELECT TPCODIGO, TPVALOR, TPDATA FROM TSTPEDIDO)", {"TSTPEDIDO"}};

// The table comes first because the trigger, the view and one grant of the procedure refer to it,
// and the server refuses a statement that names a missing table.
void CriarTodos(Esquema& e)
{
    e.Criar(TSTPEDIDO);
    e.Criar(SPTSTSOMA);
    e.Criar(TR_TSTPEDIDO_DESC);
    e.Criar(V_TSTPEDIDO);
    e.Criar(ARQLOGEXCEPT);
}

} // namespace

namespace teste {

// Adds nothing to the base; it gives these tests a suite name of their own.
class Criadores : public BancoEsquema {};

TEST_P(Criadores, DuasVezesDeixamOMesmoCatalogoQueUma)
{
    CriarTodos(e());
    const QStringList uma = Metadados();
    CriarTodos(Novo());           // a new snapshot, as the next connection would take
    CriarTodos(e());              // and again on the same snapshot
    // Creating must be repeatable: after three passes the metadata equals what the first one left,
    // whether the pass began with a new snapshot or with one already in use.
    EXPECT_EQ(Metadados(), uma);
    // A creator that fails writes a row here and goes on, so equal metadata alone would not show a
    // statement that failed on every pass. The trace is printed to say which one it was.
    EXPECT_EQ(Inteiro("select count(*) from ARQLOGEXCEPT"), 0) << rastro.join('\n').toStdString();

    // what the creator made
    EXPECT_EQ(Valor("select rdb$generator_name from rdb$generators where rdb$generator_name = 'GEN_TSTPEDIDO_ID'"),
              "GEN_TSTPEDIDO_ID");
    // TSTPEDIDO_BI fills the key from the generator and TR_TSTPEDIDO_REGINSUP fills the stamp
    // columns; both follow from options of the table definition.
    EXPECT_EQ(Inteiro("select count(*) from rdb$triggers where rdb$trigger_name in ('TSTPEDIDO_BI', 'TR_TSTPEDIDO_REGINSUP')"), 2);
    EXPECT_EQ(Inteiro("select count(*) from rdb$indices where rdb$index_name in ('IDX_TSTPEDIDO_TPDATA', 'IDX_TSTPEDIDO_DESC')"), 2);
    // Descriptions are stored without accents, but the parentheses stay.
    EXPECT_EQ(Valor("select rdb$description from rdb$relations where rdb$relation_name = 'TSTPEDIDO'"),
              "Pedidos de teste (configuracao)");
    EXPECT_EQ(Valor("select rdb$description from rdb$relation_fields where rdb$relation_name = 'TSTPEDIDO'"
                    " and rdb$field_name = 'TPDESCRICAO'"), "Descricao do pedido");
    // The catalogue has one row for each privilege, so users are counted with distinct.
    EXPECT_EQ(Inteiro("select count(distinct rdb$user) from rdb$user_privileges where rdb$relation_name = 'TSTPEDIDO'"
                      " and rdb$user in ('PUBLIC', 'SYSDBA', 'SYSTEMUSER')"), 3);
    // Five rows are the full set on a table: select, insert, update, delete and references. The
    // procedure below was granted select alone and has one.
    EXPECT_EQ(Inteiro("select count(*) from rdb$user_privileges where rdb$relation_name = 'TSTPEDIDO'"
                      " and rdb$user = 'V_TSTPEDIDO'"), 5);
    EXPECT_EQ(Inteiro("select count(*) from rdb$user_privileges where rdb$relation_name = 'TSTPEDIDO'"
                      " and rdb$user = 'SPTSTSOMA'"), 1);

    // the identity and stamp triggers work
    copia->Exec("insert into TSTPEDIDO (TPDESCRICAO) values ('caneta')");
    // The insert gives no key. The first generator value is 1, so this also shows that creating
    // the table three times did not advance the generator, and the capitals show that the test's
    // own trigger ran.
    EXPECT_EQ(Valor("select TPDESCRICAO from TSTPEDIDO where TPCODIGO = 1"), "CANETA");
    EXPECT_FALSE(Valor("select UGINSERIDOREG from TSTPEDIDO where TPCODIGO = 1").isEmpty());
    EXPECT_EQ(Valor("select R from SPTSTSOMA(2, 3)"), "5");
}

TEST_P(Criadores, ColunasNoDialetoDoBanco)
{
    e().Criar(TSTPEDIDO);
    // Goes through the column's domain, because Firebird keeps the type in rdb$fields even for a
    // column declared without a named domain.
    const QString tipoValor = "select f.rdb$field_type from rdb$relation_fields rf join rdb$fields f"
                              " on f.rdb$field_name = rf.rdb$field_source where rf.rdb$relation_name = 'TSTPEDIDO'"
                              " and rf.rdb$field_name = '%1'";
    EXPECT_EQ(Inteiro(tipoValor.arg("TPVALOR")), 27);     // DOUBLE PRECISION
    EXPECT_EQ(Inteiro(tipoValor.arg("TPDATA")), 35);      // TIMESTAMP (dialect 1 DATE is the same type)
    const QString dominio = Valor("select rdb$field_source from rdb$relation_fields where rdb$relation_name = 'TSTPEDIDO'"
                                  " and rdb$field_name = 'TPVALOR'");
    // In dialect 3 the creator writes out the type in place of DOVALOR, and the server makes a
    // domain of its own, with a name that begins with RDB$. In dialect 1 the column keeps the
    // named domain.
    if (Dialeto() == 3)
        EXPECT_TRUE(dominio.startsWith("RDB$")) << dominio.toStdString();
    else
        EXPECT_EQ(dominio, "DOVALOR");
}

// The definition is one string with name and type together, as CriarCampoTabela takes it; coluna
// is the name it must find in there.
struct CasoCampo {
    const char* nome;
    const char* definicao;
    const char* coluna;
    int tipo3, tipo1;          // RDB$FIELD_TYPE in dialect 3 and 1
    const char* dominio1;      // named domain kept in dialect 1 ("" for none)
};

TEST_P(Criadores, CriarCampoTabelaComSubstituicoesDoDialeto)
{
    // Two cases are about reading the string: several blanks between name and type, and a blank
    // before the name. The others are about the domains.
    static const CasoCampo casos[] = {
        {"valor", "VLR DOVALOR", "VLR", 27, 27, "DOVALOR"},
        {"data", "ELDATAENT        DATE", "ELDATAENT", 35, 35, ""},
        {"texto", "FLLEGENDATEXTO     VARCHAR(20)", "FLLEGENDATEXTO", 37, 37, ""},
        {"branco_inicial", " AATIPO VARCHAR(1)", "AATIPO", 37, 37, ""},
        {"cep", "CEPX DOCEP", "CEPX", 37, 37, "DOCEP"},
        {"telefone", "FONEX DOTELEFONE", "FONEX", 37, 37, "DOTELEFONE"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        e().CriarCampoTabela("ACEC1201", c.definicao, "Descrição");
        // The trace of the first call is thrown away, so the message about an existing column can
        // only come from the second call.
        rastro.clear();
        e().CriarCampoTabela("ACEC1201", c.definicao, "Descrição");
        EXPECT_TRUE(rastro.join('\n').contains("Campo já existente.")) << rastro.join('\n').toStdString();
        const QString sql = QString("select f.rdb$field_type, rf.rdb$field_source from rdb$relation_fields rf"
                                    " join rdb$fields f on f.rdb$field_name = rf.rdb$field_source"
                                    " where rf.rdb$relation_name = 'ACEC1201' and rf.rdb$field_name = '%1'")
                                .arg(c.coluna);
        // The query returns type and domain; Inteiro reads the type, which is the first column.
        EXPECT_EQ(Inteiro(sql), Dialeto() == 3 ? c.tipo3 : c.tipo1);
        const QString dominio = Valor(QString("select rdb$field_source from rdb$relation_fields where"
                                              " rdb$relation_name = 'ACEC1201' and rdb$field_name = '%1'").arg(c.coluna));
        const bool telefone = QString(c.dominio1) == "DOTELEFONE";
        // DOTELEFONE stays a named domain in both dialects, while DOVALOR and DOCEP do so only in
        // dialect 1. An empty dominio1 means that no named domain is expected in either.
        if ((Dialeto() == 1 || telefone) && *c.dominio1)
            EXPECT_EQ(dominio, c.dominio1);
        else
            EXPECT_TRUE(dominio.startsWith("RDB$")) << dominio.toStdString();
    }
    EXPECT_EQ(Inteiro("select count(*) from ARQLOGEXCEPT"), 0);
}

TEST_P(Criadores, TriggerSemAMarcaNovaERecriadaEComElaFicaComoEsta)
{
    e().Criar(TSTPEDIDO);
    e().Criar(TR_TSTPEDIDO_DESC);
    const QString fonte = "select rdb$trigger_source from rdb$triggers where rdb$trigger_name = 'TR_TSTPEDIDO_DESC'";
    ASSERT_TRUE(Valor(fonte).contains("VERSAO_TR:1.0"));

    // Same name and table as the first definition; only the mark and the body differ. The mark
    // decides, and LOWER in the stored source shows that the body was replaced.
    const TriggerDef v2{"TR_TSTPEDIDO_DESC", "TSTPEDIDO", "VERSAO_TR:2.0", R"(
CREATE OR ALTER TRIGGER TR_TSTPEDIDO_DESC FOR TSTPEDIDO ACTIVE BEFORE INSERT POSITION 5
AS
BEGIN
  --VERSAO_TR:2.0
  NEW.TPDESCRICAO = LOWER(NEW.TPDESCRICAO);
END)"};
    e().Criar(v2);
    EXPECT_TRUE(Valor(fonte).contains("LOWER")) << "a source without the new mark is re-created";

    // "VERSAO_TR:2" is contained in "VERSAO_TR:2.0" (in any case): left alone
    const TriggerDef contido{"TR_TSTPEDIDO_DESC", "TSTPEDIDO", "versao_tr:2", R"(
CREATE OR ALTER TRIGGER TR_TSTPEDIDO_DESC FOR TSTPEDIDO ACTIVE BEFORE INSERT POSITION 5
AS
BEGIN
  --versao_tr:2
  NEW.TPDESCRICAO = TRIM(NEW.TPDESCRICAO);
END)"};
    // A new snapshot makes the check read the source as version 2.0 left it. TRIM must not appear,
    // because the mark is found and the definition is not run.
    Novo().Criar(contido);
    EXPECT_FALSE(Valor(fonte).contains("TRIM"));
    EXPECT_TRUE(Valor(fonte).contains("LOWER"));
}

TEST_P(Criadores, CriarTriggerRegInsUpMantemColunasEAtualizaMarca)
{
    // A missing table is passed over: no trigger is made for it.
    e().CriarTriggerRegInsUp("tabela_que_nao_existe");
    EXPECT_EQ(Inteiro("select count(*) from rdb$triggers where rdb$trigger_name = 'TR_TABELA_QUE_NAO_EXISTE_REGINSUP'"), 0);

    // An older trigger with the same name but no mark in its source. The call must replace it, and
    // it must also find the table when its name is given in small letters.
    copia->Exec("create or alter trigger TR_ACEC1301_REGINSUP for ACEC1301 active before insert position 0 as begin end");
    e().CriarTriggerRegInsUp("acec1301");
    EXPECT_TRUE(Valor("select rdb$trigger_source from rdb$triggers where rdb$trigger_name = 'TR_ACEC1301_REGINSUP'")
                    .contains("VERSAO_TR:1.00"));
    // Both stamp columns must be there, since the trigger writes to them.
    EXPECT_EQ(Inteiro("select count(*) from rdb$relation_fields where rdb$relation_name = 'ACEC1301'"
                      " and rdb$field_name in ('UGINSERIDOREG', 'UGMODIFICADOREG')"), 2);
}

TEST_P(Criadores, TamanhoNuncaEncurta)
{
    const QString tamanho = "select f.rdb$character_length from rdb$relation_fields rf join rdb$fields f"
                            " on f.rdb$field_name = rf.rdb$field_source where rf.rdb$relation_name = 'ACEC1201'"
                            " and rf.rdb$field_name = '%1'";
    // The column has 40 characters, so asking for 20 does nothing and asking for 60 widens it.
    e().AlterarTamanhoCampo("ACEC1201", "DESCRICAO", "20");
    EXPECT_EQ(Inteiro(tamanho.arg("DESCRICAO")), 40);
    e().AlterarTamanhoCampo("ACEC1201", "DESCRICAO", "60");
    EXPECT_EQ(Inteiro(tamanho.arg("DESCRICAO")), 60);
    e().AlterarTamanhoCampo("ACEC1201", "DESCRICAO", "060");     // differs as text, same size: nothing
    EXPECT_EQ(Inteiro(tamanho.arg("DESCRICAO")), 60);

    // a key column: the key comes back over the same columns in the same order
    e().AlterarTamanhoCampo("ACEMAUX1", "CAIXA", "4");
    EXPECT_EQ(Valor("select f.rdb$character_length from rdb$relation_fields rf join rdb$fields f"
                    " on f.rdb$field_name = rf.rdb$field_source where rf.rdb$relation_name = 'ACEMAUX1'"
                    " and rf.rdb$field_name = 'CAIXA'"), "4");
    // CAIXA is the third column of the key. The inner query sorts by position before list joins
    // the names, so a key rebuilt in another order would fail here.
    EXPECT_EQ(Valor("select list(trim(s.rdb$field_name), ',') from (select s.rdb$field_name from rdb$relation_constraints rc"
                    " join rdb$index_segments s on s.rdb$index_name = rc.rdb$index_name"
                    " where rc.rdb$constraint_name = 'PK_ACEMAUX1' order by s.rdb$field_position) s"),
              "CODIGO,SEQ,CAIXA");

    // type changes go through ALTER ... TYPE and never shorten either
    copia->Exec("create table TSTTIPO (A SMALLINT NOT NULL, B SMALLINT NOT NULL, C VARCHAR(10),"
                           " constraint PK_TSTTIPO primary key (A, B))");
    // Type 8 is INTEGER, with 4 bytes, and B is part of the primary key. The new snapshot is
    // needed because the table was created through copia, outside the engine.
    Novo().AlteraTipoCampo("TSTTIPO", "B", "null", 8, 4);
    // Type 37 is VARCHAR. Five characters are fewer than the ten the column has, so it must stay
    // at ten.
    e().AlteraTipoCampo("TSTTIPO", "C", "5", 37, 5);
    EXPECT_EQ(Valor("select f.rdb$field_type from rdb$relation_fields rf join rdb$fields f on f.rdb$field_name ="
                    " rf.rdb$field_source where rf.rdb$relation_name = 'TSTTIPO' and rf.rdb$field_name = 'B'"), "8");
    EXPECT_EQ(Valor("select f.rdb$character_length from rdb$relation_fields rf join rdb$fields f on f.rdb$field_name ="
                    " rf.rdb$field_source where rf.rdb$relation_name = 'TSTTIPO' and rf.rdb$field_name = 'C'"), "10");
    EXPECT_EQ(Inteiro("select count(*) from rdb$relation_constraints where rdb$constraint_name = 'PK_TSTTIPO'"), 1);
    // A column that does not exist has type 0 and raises no error.
    EXPECT_EQ(e().VerificaTipoCampo("TSTTIPO", "NAOEXISTE"), 0);
}

TEST_P(Criadores, TesteQueFalhaNuncaLevaAExclusao)
{
    bool falhar = true;
    // The function is asked each time and holds falhar by reference, so the test turns the failure
    // off later by changing the variable.
    e().SimularFalhaCatalogo([&] { return falhar; });
    // A failed reading is neither yes nor no. The removals below act only on a confirmed yes, so
    // both refuse and return false.
    EXPECT_EQ(e().ExisteCampo("ACEC1201", "DESCRICAO"), Existencia::Desconhecido);
    EXPECT_FALSE(e().RemoverCampoTabela("ACEC1201", "DESCRICAO"));
    EXPECT_FALSE(e().RemoverTabela("ACEC1201"));
    e().AlterarTamanhoCampo("ACEMAUX1", "CAIXA", "6");          // would drop and re-add the key
    // With the catalogue failing, these four answer as if the object were there, even for names
    // that do not exist, so a caller that creates only what is missing creates nothing.
    EXPECT_TRUE(e().VerificaExistenciaTabelaIndex("ACEC1201", "QUALQUER"));
    EXPECT_TRUE(e().VerificaExistenciaTabelaChavePrimaria("ACEC1201", ""));
    EXPECT_TRUE(e().ExisteTriggerVersao("TR_QUALQUER", "VERSAO_TR:9"));
    EXPECT_TRUE(e().ExisteProcedureVersao("SP_QUALQUER", "VERSAO_SP:9"));
    // These two answer false for the same failure, unlike the four above, so what a failed reading
    // means has to be looked up for each method.
    EXPECT_FALSE(e().ExisteTrigger("TR_QUALQUER", "ACEC1201"));
    EXPECT_FALSE(e().ExisteGenerator("GEN_ALSEQUENCIA"));
    falhar = false;

    EXPECT_EQ(Inteiro("select count(*) from rdb$relation_fields where rdb$relation_name = 'ACEC1201'"
                      " and rdb$field_name = 'DESCRICAO'"), 1);
    EXPECT_EQ(Inteiro("select count(*) from rdb$relation_constraints where rdb$constraint_name = 'PK_ACEMAUX1'"), 1);
    // CAIXA still has 2 characters, not 6: the change was given up before the key was touched.
    EXPECT_EQ(Valor("select f.rdb$character_length from rdb$relation_fields rf join rdb$fields f"
                    " on f.rdb$field_name = rf.rdb$field_source where rf.rdb$relation_name = 'ACEMAUX1'"
                    " and rf.rdb$field_name = 'CAIXA'"), "2");
    // The answer true for the trigger's version is not silent; the user is told that it could not
    // be checked.
    EXPECT_TRUE(avisos.join('\n').contains("Não foi possível verificar se a TRIGGER TR_QUALQUER está na versão VERSAO_TR:9"));

    // a confirmed answer drops
    EXPECT_TRUE(e().RemoverCampoTabela("ACEC1201", "DESCRICAO"));
    EXPECT_EQ(Inteiro("select count(*) from rdb$relation_fields where rdb$relation_name = 'ACEC1201'"
                      " and rdb$field_name = 'DESCRICAO'"), 0);
}

TEST_P(Criadores, CriadorQueFalhaGravaARQLOGEXCEPTESegue)
{
    // The unknown type makes the server refuse the CREATE TABLE, which gives a failure the creator
    // cannot avoid.
    const TableDef ruim{"TSTRUIM", Grants::Public, {{"RCODIGO", "TIPO_QUE_NAO_EXISTE NOT NULL"}},
                        PrimaryKey{"RCODIGO"}};
    const int antes = Inteiro("select count(*) from ARQLOGEXCEPT");
    e().Criar(ruim);
    // Runs on the same engine right after the failure, to show that a refused statement does not
    // stop the next creator.
    e().Criar(TSTPEDIDO);
    EXPECT_GT(Inteiro("select count(*) from ARQLOGEXCEPT"), antes);
    // The row names the method that ran the statement, not the creator that called it. User and
    // branch below come from the context of the run.
    EXPECT_EQ(Valor("select first 1 EXCPROCEDIMENTO from ARQLOGEXCEPT order by EXCCODIGO"), "ExecutaScriptSQL");
    EXPECT_EQ(Valor("select first 1 EXCUSUARIO from ARQLOGEXCEPT order by EXCCODIGO"), "SYSDBA");
    EXPECT_EQ(Valor("select first 1 EXCFILIAL from ARQLOGEXCEPT order by EXCCODIGO"), "01");
    EXPECT_EQ(Inteiro("select count(*) from rdb$relations where rdb$relation_name = 'TSTPEDIDO'"), 1);
    EXPECT_EQ(Inteiro("select count(*) from rdb$relations where rdb$relation_name = 'TSTRUIM'"), 0);
}

// A database from before the station and version columns still gets its error rows.
TEST_P(Criadores, FalhaNumaTabelaDeErrosAntigaAindaGravaALinha)
{
    for (const char* coluna : {"EXCUSERMAQUINA", "EXCMAQUINA", "EXCVERSAOSISTEMA", "EXCPRINT"})
        copia->Exec(QString("alter table ARQLOGEXCEPT drop ") + coluna);
    // The engine must be new: one with an earlier snapshot could still count on the columns just
    // dropped.
    auto& antigo = Novo();
    // Gives the engine a version to record although its column is gone, so the insert has to leave
    // out a value it does have.
    antigo.Ctx().VersaoSistema = QDateTime(QDate(2026, 12, 1), QTime(10, 0));
    const int antes = Inteiro("select count(*) from ARQLOGEXCEPT");
    EXPECT_FALSE(antigo.ExecutaScriptSQL("CREATE TABLE TSTRUIM (A TIPO_QUE_NAO_EXISTE);"));
    EXPECT_EQ(Inteiro("select count(*) from ARQLOGEXCEPT"), antes + 1);
    // Sorted downwards to read the newest row, the one from this failure.
    EXPECT_EQ(Valor("select first 1 EXCPROCEDIMENTO || '/' || EXCFILIAL from ARQLOGEXCEPT order by EXCCODIGO desc"),
              "ExecutaScriptSQL/01");
}

TEST_P(Criadores, PermissoesSoParaOUsuarioMestre)
{
    copia->Exec("create table TSTGRANT (A INTEGER)");
    const QString conta = "select count(*) from rdb$user_privileges where rdb$relation_name = 'TSTGRANT'";
    // The owner has privileges on the table from its creation, so the count is compared with this
    // number and not with zero.
    const int dono = Inteiro(conta);
    auto& naoMestre = Novo();
    // Any name other than the master user's will do; the call must then leave the privileges as
    // they are.
    naoMestre.Ctx().IbUserName = "FULANO";
    naoMestre.DarPermissaoTabela("TSTGRANT");
    EXPECT_EQ(Inteiro(conta), dono);

    auto& mestre = Novo();
    mestre.DarPermissaoTabela("TSTGRANT");
    // Other transactions see the new privileges only after the commit.
    mestre.CommitRetaining();
    EXPECT_EQ(Inteiro(conta + " and rdb$user = 'SYSTEMUSER'"), 5);
    EXPECT_EQ(Inteiro(conta + " and rdb$user = 'PUBLIC'"), 5);
    EXPECT_TRUE(mestre.ListaUsuariosComPrivilegio().contains("SYSTEMUSER"));
}

TEST_P(Criadores, UmaConsultaPorTabelaPerguntadaEUmaLeituraNoLote)
{
    auto& e1 = Novo();
    for (int i = 0; i < 3; ++i) {
        e1.VerificaExistenciaTabelaCampo("ACEC1201", "DESCRICAO");
        e1.VerificaExistenciaTabelaCampo("ACEC1201", "CODIGO");
    }
    // Six questions about two columns cost one query: the first reads the table and the rest are
    // answered from the snapshot.
    EXPECT_EQ(e1.ConsultasCatalogo(), 1);
    static const char* tabelas[] = {"EA", "ACEC1101", "ACEC1301", "ACEC1401", "UNMED", "AUGM2101",
                                    "ACEM1401", "ACEM14IT", "ACEMAUX1", "ACEM14MC", "AFVC0901"};
    for (const char* t : tabelas)
        e1.VerificaExistenciaTabelaCampo(t, "CODIGO");
    const int depois = e1.ConsultasCatalogo();
    // One query for ACEC1201, at most LIMIAR for single tables, and one that reads the whole
    // catalogue. Without that last step the eleven tables would cost one query each.
    EXPECT_LE(depois, 1 + Retrato::LIMIAR + 1);
    // Asks for a column that was not asked before, so the answers must come from what is known of
    // the whole table and not from remembered questions.
    for (const char* t : tabelas)
        e1.VerificaExistenciaTabelaCampo(t, "QUALQUER");
    EXPECT_EQ(e1.ConsultasCatalogo(), depois) << "the whole catalogue is in the snapshot";
    // The run's own change is entered in the snapshot, so the next question sees the column
    // without another query.
    e1.CriarCampoTabela("ACEC1301", "NOVOCAMPO VARCHAR(5)", "");
    EXPECT_TRUE(e1.VerificaExistenciaTabelaCampo("ACEC1301", "NOVOCAMPO"));
    EXPECT_EQ(e1.ConsultasCatalogo(), depois) << "a column the run adds is noted, not read again";
}

// A table asked only whether its columns exist is read by names; a column's size and domain asked later are
// still the server's.
TEST_P(Criadores, TamanhoEDominioDepoisDeSoPerguntarSeACampoExiste)
{
    auto& e1 = Novo();
    // This question loads names alone. The size asked below must not be answered from that
    // reading, which does not have it.
    ASSERT_TRUE(e1.VerificaExistenciaTabelaCampo("ACEC1201", "DESCRICAO"));
    EXPECT_FALSE(e1.VerificaExistenciaTabelaCampo("ACEC1201", "NAOEXISTE"));
    const QString campo = "from rdb$relation_fields rf join rdb$fields f on f.rdb$field_name = rf.rdb$field_source "
                          "where rf.rdb$relation_name = 'ACEC1201' and rf.rdb$field_name = 'DESCRICAO'";
    // The size is rdb$field_length, which counts bytes, not the character length used in the other
    // tests.
    EXPECT_EQ(e1.RetornaTamanhoField("ACEC1201", "DESCRICAO"), Inteiro("select f.rdb$field_length " + campo));
    EXPECT_FALSE(e1.RetornaDominio("ACEC1201", "DESCRICAO").isEmpty());
    EXPECT_TRUE(e1.VerificaExistenciaTabelaCampo("ACEC1201", "DESCRICAO"));
}

// A probe answers the columns it asked and the table's existence; any other column reads the table, and a
// statement of the run on the table makes a probe's answer give way to the catalogue.
TEST_P(Criadores, SondaRespondeOQueAprendeuEEsqueceComAsInstrucoes)
{
    auto& e1 = Novo();
    e1.SondarCampos("ACEC1201", {"DESCRICAO", "TSTSONDA"});
    e1.SondarCampos("TABELA_QUE_NAO_HA", {"CAMPO"});
    // One query for each probe, however many columns it asks about.
    EXPECT_EQ(e1.ConsultasCatalogo(), 2);
    EXPECT_TRUE(e1.VerificaExistenciaTabelaCampo("ACEC1201", "DESCRICAO"));
    EXPECT_FALSE(e1.VerificaExistenciaTabelaCampo("ACEC1201", "TSTSONDA"));
    EXPECT_EQ(e1.ExisteTabela("ACEC1201"), Existencia::Sim);
    EXPECT_EQ(e1.ExisteTabela("TABELA_QUE_NAO_HA"), Existencia::Nao);
    // OUTRO was not in the probe, but the table is known to be missing, so no column of it can
    // exist.
    EXPECT_FALSE(e1.VerificaExistenciaTabelaCampo("TABELA_QUE_NAO_HA", "OUTRO"));
    EXPECT_EQ(e1.ConsultasCatalogo(), 2) << "the probes answer";
    EXPECT_TRUE(e1.VerificaExistenciaTabelaCampo("ACEC1201", "CODIGO"));
    EXPECT_EQ(e1.ConsultasCatalogo(), 3) << "a column no probe asked reads the table";

    // the column a probe found missing, made by the run, is seen
    auto& e2 = Novo();
    e2.SondarCampos("ACEC1201", {"TSTSONDA"});
    // The snapshot holds a "no" for this column. If that answer lasted, the run would take its own
    // new column for missing and try to add it again.
    e2.CriarCampoTabela("ACEC1201", "TSTSONDA VARCHAR(5)", "");
    EXPECT_TRUE(e2.VerificaExistenciaTabelaCampo("ACEC1201", "TSTSONDA"));
    EXPECT_EQ(Inteiro("select count(*) from rdb$relation_fields where rdb$relation_name = 'ACEC1201'"
                      " and rdb$field_name = 'TSTSONDA'"), 1);

    // the column a probe found, dropped by a statement of the run, is gone
    auto& e3 = Novo();
    // Needs the column that e2 added just before; the two blocks depend on their order.
    e3.SondarCampos("ACEC1201", {"TSTSONDA"});
    // The drop goes through as plain SQL and not through RemoverCampoTabela, so the engine has to
    // tell from the statement that its answer about the table no longer holds.
    ASSERT_TRUE(e3.ExecutaSQLComita("alter table ACEC1201 drop TSTSONDA"));
    EXPECT_FALSE(e3.VerificaExistenciaTabelaCampo("ACEC1201", "TSTSONDA"));

    // a discarded snapshot forgets the probes too
    auto& e4 = Novo();
    e4.SondarCampos("ACEC1201", {"DESCRICAO"});
    e4.DescartarCatalogo();
    // Taken after the discard, so that the difference of one belongs to the question that follows.
    const int antes = e4.ConsultasCatalogo();
    EXPECT_TRUE(e4.VerificaExistenciaTabelaCampo("ACEC1201", "DESCRICAO"));
    EXPECT_EQ(e4.ConsultasCatalogo(), antes + 1);
}

// Runs every test of the suite once in dialect 1 and once in dialect 3; the dialect becomes part
// of the test's name.
INSTANTIATE_TEST_SUITE_P(Dialetos, Criadores, ::testing::Values(1, 3),
                         [](const auto& i) { return "dialeto" + std::to_string(i.param); });

TEST(RemoveAcento, TabelaDeTroca)
{
    struct Caso { const char* de; const char* para; };
    // Hyphens and dots become blanks, and blanks at the ends are removed, so "---" ends up empty
    // while "x-y.z" becomes "x y z". The table covers only some letters: è, ì, ò, ù and Ñ come
    // back unchanged, as does the apostrophe.
    static const Caso casos[] = {
        {"Descrição", "Descricao"}, {"AÇÃO à vista", "ACAO a vista"}, {"nº 1ª", "no 1a"},
        {"---", ""}, {" ", ""}, {"x-y.z", "x y z"}, {"èìòù Ñ'", "èìòù Ñ'"}, {"§ £ ²", "p L 2"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(RemoveAcento(QString::fromUtf8(c.de)), QString::fromUtf8(c.para)) << c.de;
}

} // namespace teste
