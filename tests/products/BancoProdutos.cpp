#include "BancoProdutos.h"
#include "support/ModeloNovoBanco.h"
#include "support/SessaoTeste.h"
#include "support/TestDatabase.h"
#include "core/uExcecao.h"
#include "shared/uGlobal.h"
#include "schema/Esquema.h"
#include "schema/catalogue/auxiliares.h"
#include "schema/catalogue/documentos_referenciados.h"
#include "schema/catalogue/financeiro_vinculos.h"
#include "schema/catalogue/grades.h"
#include "schema/catalogue/produtos.h"
#include "schema/catalogue/produtos_categorias.h"
#include <exception>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariant>
#include <memory>
#include <initializer_list>

namespace {

// The tables and columns this round's upgrade steps make (step 2017 and its neighbours) that the template
// lacks today, made by the catalogue's own creators; each is made only while it is missing, so the fixture
// keeps working once the steps make them.
void (*const tabelasDaAtualizacao[])(schema::Esquema&) = {
    schema::CriarTabelaAUGC11CT, schema::CriarTabelaAUGC11CAR, schema::CriarTabelaACEC11CP,
    schema::CriarTabelaAUGC11GR, schema::CriarTabelaAUGC11GRIT, schema::CriarTabelaACEC12SG,
    schema::CriarTabelaACEC11PF, schema::CriarTabelaACEC11CBQ, schema::CriarTabelaACRC50BX,
    schema::CriarTabelaACEM14DFR, schema::CriarTabelaAUGC02HL};

// Must run after the table creators, since several of these columns belong to tables that they
// make. A new column is given as name and SQL type in one string.
void ColunasDaAtualizacao(schema::Esquema& e)
{
    e.CriarCampoTabela("AUGC11CT", "TPORDEM INTEGER");
    e.CriarCampoTabela("AUGC11CAR", "TPCODIGO INTEGER");
    e.CriarCampoTabela("AUGC11CAR", "CARNUMERO VARCHAR(20)");
    e.CriarCampoTabela("AUGC11CAR", "CARORDEM INTEGER");
    // This column exists already and gets a new size; it is not added.
    e.AlterarTamanhoCampo("AUGC11CAR", "CARTIPO", "100");
    e.CriarCampoTabela("ACEC11CP", "PRCODIGONOVO VARCHAR(11)");
    e.CriarCampoTabela("ACEC11CP", "PRCODIGOPAI VARCHAR(11)");
    e.CriarCampoTabela("AUGC11GR", "CARCODIGOPADRAO INTEGER");
    e.CriarCampoTabela("AUGC11GR", "GRNUMERO INTEGER");
    e.CriarCampoTabela("AUGC11GRIT", "GRITORDEM INTEGER");
    e.CriarCampoTabela("ACEC11PF", "GRCODIGO INTEGER");
    e.CriarCampoTabela("ACEC12SG", "SGDESCRICAO VARCHAR(80)");
    e.CriarCampoTabela("ACEC1101", "SGCODIGO INTEGER");
    e.CriarCampoTabela("AUGC1601", "RCID VARCHAR(1)");
    e.CriarCampoTabela("ARQLOG", "CHAVE VARCHAR(50)");
    e.CriarCampoTabela("EA", "UGESPECIFICOEMPRESA INTEGER");
    // the product search: alternative descriptions and the branch's stock locations
    e.CriarCampoTabela("AUGC02HL", "HLLOCAL VARCHAR(2)");
    // the insert button's price rules
    e.CriarCampoTabela("EA", "REPOUSO VARCHAR(1)");
    e.CriarCampoTabela("EA", "I_CE VARCHAR(1)");
    e.CriarCampoTabela("EA", "MARGEMMINIMASENHA VARCHAR(200)");
    // the company's address of the FCI records
    for (const char* c : {"INSC_EST VARCHAR(20)", "ENDERECO VARCHAR(60)", "CEP VARCHAR(9)", "CIDADE VARCHAR(40)"})
        e.CriarCampoTabela("EA", c);
}

// Both statics are initialised on the first call, so later tests just get the path back. The
// folder is declared before the path because the lambda needs it, and it keeps the file until the
// program ends.
QString Modelo()
{
    static QTemporaryDir pastaModelo;
    static const QString caminho = [] {
        const QString c = pastaModelo.filePath("modelo.fdb");
        // The upgrade works on a copy, so the file that ModeloNovoBanco hands out stays unchanged.
        test::CopiaBanco(test::ModeloNovoBanco(3).arquivo, c);
        db::Database banco;
        banco.DatabaseName = c;
        banco.Params = test::EmbeddedParams();
        banco.Open();
        // With read_committed, each transaction sees what the other has committed; with nowait, a
        // lock conflict between the two fails at once instead of hanging the test run.
        db::Transaction principal(&banco), separada(&banco);
        for (db::Transaction* t : {&principal, &separada})
            t->Params = QStringList{"read_committed", "rec_version", "nowait"};
        schema::Contexto ctx;
        ctx.Database1 = &banco;
        ctx.IBTransaction1 = &principal;
        ctx.Trans_up = &separada;
        ctx.IbUserName = "SYSDBA";
        // An upgrade error becomes a failure of the test that first needed the template.
        // ADD_FAILURE does not leave the function, and e may be null.
        ctx.TratarExcecaoBanco = [](const QString& rotina, const std::exception* e, const QString& extra) {
            ADD_FAILURE() << rotina.toStdString() << ": " << (e ? e->what() : "") << " " << extra.toStdString();
        };
        {
            // This Esquema ends with the block; the column step starts with a new one, built when
            // the tables are already there.
            schema::Esquema e(ctx);
            for (auto criador : tabelasDaAtualizacao)
                criador(e);
        }
        schema::Esquema e(ctx);
        ColunasDaAtualizacao(e);
        // Work still pending must be committed before the file is closed, or the copies made from
        // it would lack it.
        if (principal.InTransaction())
            principal.Commit();
        banco.Close();
        return c;
    }();
    return caminho;
}

} // namespace

// A failed ASSERT leaves this method at once and TearDown still runs, which is why TearDown tests
// dm and the datasets for null.
void BancoProdutos::SetUp()
{
    // each test is a fresh run of the program: no last search criteria of an earlier one (a last origin
    // would filter the next search window)
    for (QString* t : {&sPesqProdTrechoCodigo, &sPesqProdTrechoDescricao, &sPesqProdTrechoComplemento,
                       &sPesqProdTrechoGrupo, &sPesqProdTrechoFornecedor, &sPesqProdTrechoBarras, &sPesqProdTrechoOrigem,
                       &sPesqProdTrechoDinamico, &sPesqProdTrechoAlternativo, &sPesqProdTrechoTamanho,
                       &sPesqProdTrechoCor})
        t->clear();
    ASSERT_TRUE(pasta.isValid());
    caminhoBanco = pasta.filePath("teste.fdb");
    ASSERT_TRUE(test::CopiaBanco(Modelo(), caminhoBanco));
    test::PreparaSessao(pasta.path());
    tela = std::make_unique<ui::ScriptedInteraction>();
    SetFuncaoEncerramento([](int) {});
    dm = std::make_unique<TdmGlobal>();
    dm->ArgumentosLinhaComando = {"SISTEMA"};
    // Has to be written before DataModuleCreate: the ini's first line is how dm learns the path of
    // this test's copy.
    ASSERT_TRUE(GravarLinhasArquivo(Pasta() + "ArqCam.ini", {caminhoBanco, "[Ultimo_Usuario_Conectado]", "SYSDBA"}));
    // Answers the login without a window; it too must be in place before DataModuleCreate.
    RegistrarLogin([](TdmGlobal&) {
        IbUserName = "SYSDBA";
        IbPassword = "masterkey";
        return true;
    });
    dm->DataModuleCreate();
    ASSERT_TRUE(dm->Database1.Connected());
    // Ug() dereferences DmUG without a test of its own.
    ASSERT_NE(DmUG, nullptr);

    quGrupo = std::make_unique<db::Query>(&dm->Database1, &dm->IBTransaction1, "quGrupo");
    quGrupo->SetSQLText("select CODIGO, DESCRICAO from ACEC1201 order by CODIGO");
    usGrupo.InsertSQL = {"insert into ACEC1201 (CODIGO, DESCRICAO) values (:CODIGO, :DESCRICAO)"};
    // OLD_CODIGO is the code before the edit, so a group renamed from 'A' to 'B' is still found
    // under 'A'.
    usGrupo.ModifySQL = {"update ACEC1201 set CODIGO = :CODIGO, DESCRICAO = :DESCRICAO where CODIGO = :OLD_CODIGO"};
    usGrupo.DeleteSQL = {"delete from ACEC1201 where CODIGO = :OLD_CODIGO"};
    quGrupo->UpdateObject = &usGrupo;
    quGrupo->BeforePost = [](db::DataSet& ds) {
        if (ds.FieldByName("DESCRICAO").AsString().isEmpty())
            MostraAviso("Grupo sem descrição", true);
    };
    // The fields are defined before CreateDataSet, which builds the empty in-memory table from
    // them.
    quProdutos = std::make_unique<db::MemTable>("quProdutos");
    quProdutos->AddField("CODIGO", db::FieldType::ftString, 11);
    quProdutos->CreateDataSet();
    quMov = std::make_unique<db::MemTable>("quMov");
    quMov->AddField("DOCUMENTO", db::FieldType::ftString, 6);
    quMov->AddField("DATA", db::FieldType::ftDateTime);
    for (const char* c : {"LOCAL_DOC", "OPERACAO_DOC", "SERIE_DOC", "COD_CLI"})
        quMov->AddField(c, db::FieldType::ftString, 6);
    quMov->CreateDataSet();
    // dm receives references while the fixture keeps ownership, so the datasets must stay alive
    // until TearDown removes them.
    for (db::DataSet* ds : std::initializer_list<db::DataSet*>{quGrupo.get(), quProdutos.get(), quMov.get()})
        dm->RegistrarDataSet(*ds);
}

void BancoProdutos::TearDown()
{
    // Done first, while the database is still there to be counted. It is skipped when SetUp did
    // not get as far as connecting.
    if (dm && dm->Database1.Connected()) {
        EXPECT_EQ(Conta("ARQLOGEXCEPT"), errosEsperados)
            << Valor("select list(EXCPROCEDIMENTO, ' / ') from ARQLOGEXCEPT").toString().toStdString();
    }
    if (dm)
        for (db::DataSet* ds : std::initializer_list<db::DataSet*>{quGrupo.get(), quProdutos.get(), quMov.get()})
            if (ds)
                dm->RemoverDataSet(*ds);
    // quGrupo points to dm's database and transaction, so it has to go before dm.
    quGrupo.reset();
    quProdutos.reset();
    quMov.reset();
    dm.reset();
    // Globals go back to neutral values, so that the next test in the same binary does not inherit
    // this one's login or flags.
    RegistrarLogin({});
    SetFuncaoEncerramento(nullptr);
    tela.reset();
    bGravaLog = bDesligarMensagens = false;
}

void BancoProdutos::Executa(const QString& sql) { test::ExecOn(caminhoBanco, sql); }

QVariant BancoProdutos::Valor(const QString& sql) { return test::ScalarOn(caminhoBanco, sql); }

// condicao must bring its own "where", as in "where CODIGO = 'X'"; left empty, all rows count.
int BancoProdutos::Conta(const QString& tabela, const QString& condicao)
{
    return Valor("select count(*) from " + tabela + " " + condicao).toInt();
}

// Moves the dataset's cursor and leaves it at the end; a test that needs a certain row must
// position again.
QStringList BancoProdutos::Coluna(db::DataSet& ds, const QString& campo)
{
    QStringList r;
    for (ds.First(); !ds.Eof(); ds.Next())
        r << ds.FieldByName(campo).AsString();
    return r;
}

// Reads on a new connection, so audit rows that dm has not yet committed do not appear.
QStringList BancoProdutos::Auditoria()
{
    db::Database banco;
    banco.DatabaseName = caminhoBanco;
    banco.Params = test::EmbeddedParams();
    banco.Open();
    db::Transaction t(&banco);
    db::Query q(&banco, &t);
    q.SetSQLText("select ACAO, OBSERVACAO, TABELA, CHAVE from ARQLOG order by ID_SEQUENCIA");
    q.Open();
    QStringList r;
    for (; !q.Eof(); q.Next())
        r << QStringList{q.Fields(0).AsString(), q.Fields(1).AsString(), q.Fields(2).AsString(), q.Fields(3).AsString()}
                 .join('|');
    q.Close();
    t.Commit();
    return r;
}

// The dataset is closed and reopened around the update because an open one would keep the values
// it fetched earlier. The update has no condition, so it sets all rows of EA.
void BancoProdutos::Empresa(const QString& atribuicao)
{
    dm->quEmpresa.Close();
    Executa("update EA set " + atribuicao);
    dm->quEmpresa.Open();
}
