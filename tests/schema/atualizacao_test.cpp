// The upgrade run: gates, forced-only steps, closing actions, the manual list, and a new database.
#include "BancoEsquema.h"
#include "schema/NovoBanco.h"
#include "schema/base/Base.h"
#include "schema/upgrade/Atualizacao.h"
#include "schema/upgrade/Quadros.h"
#include "platform/db/Errors.h"
#include <utility>
#include <QFile>
#include <QFileInfo>
#include "support/TestDatabase.h"
#include <QTemporaryDir>
#include <map>
#include <string>
#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <QStringList>

using namespace schema;

namespace teste {

// Each test starts from an empty registry and leaves the steps' own registrations as it found them.
class Atualizacao : public BancoEsquema {
protected:
    void SetUp() override
    {
        BancoEsquema::SetUp();
        // a database from before the chain's last step: its gate is open
        if (Inteiro("select count(*) from rdb$relation_fields where rdb$relation_name = 'ACXM80MV'"
                    " and rdb$field_name = 'MVTELEENTREGA'") == 1) {
            copia->Exec("alter table ACXM80MV drop MVTELEENTREGA");
            Novo();
        }
        guardado = RegistroPassos::Instancia().Salvar();
        RegistroPassos::Instancia().LimparCorpos();
    }
    void TearDown() override
    {
        RegistroPassos::Instancia().Restaurar(std::move(guardado));
        BancoEsquema::TearDown();
    }
    // a database from before the 2013 layout (the template has its sentinel)
    void SemSentinela2013()
    {
        if (Inteiro("select count(*) from rdb$relation_fields where rdb$relation_name = 'AVEC8501'"
                    " and rdb$field_name = 'VEENVIOUEMAILSIT'") == 1)
            copia->Exec("alter table AVEC8501 drop VEENVIOUEMAILSIT");
    }
    RegistroPassos::Copia guardado;
    std::map<QString, int> rodou;
    CorpoPasso Conta(const QString& nome, CorpoPasso mais = {})
    {
        return [this, nome, mais](Esquema& e, bool force) {
            ++rodou[nome];
            if (mais)
                mais(e, force);
        };
    }
};

TEST_P(Atualizacao, PortoesEPassosSoForcados)
{
    copia->Exec("alter table EA drop REINF");     // the template has the 2018 layout; the test step adds it
    SemSentinela2013();
    Novo();
    auto& r = RegistroPassos::Instancia();
    r.Definir("Atualizacao24042003", Conta("24042003"));
    r.Definir("Atualizacao2013", Conta("2013", [](Esquema& e, bool) {
        e.CriarCampoTabela("AVEC8501", "VEENVIOUEMAILSIT VARCHAR(1)");    // its sentinel, last
    }));
    r.Definir("Atualizacao2018", Conta("2018", [](Esquema& e, bool) { e.CriarCampoTabela("EA", "REINF VARCHAR(1)"); }));

    Atualizacao01122003(e(), false);
    EXPECT_EQ(rodou["24042003"], 0) << "forced-only steps wait for a forced run";
    EXPECT_EQ(rodou["2013"], 1);
    EXPECT_EQ(rodou["2018"], 1);
    EXPECT_EQ(empresasAbertas, 1);

    Atualizacao01122003(Novo(), false);
    EXPECT_EQ(rodou["2013"], 1) << "the sentinel closes the step's gate";
    EXPECT_EQ(rodou["2018"], 1);

    Atualizacao01122003(Novo(), true);
    EXPECT_EQ(rodou["24042003"], 1);
    EXPECT_EQ(rodou["2013"], 2);
    EXPECT_EQ(rodou["2018"], 2);

    // once the chain's own sentinel exists, only the 2018 step's gate is asked
    if (Inteiro("select count(*) from rdb$relations where rdb$relation_name = 'ACXM80MV'") == 0)
        copia->Exec("create table ACXM80MV (MVCODIGO integer not null)");
    if (Inteiro("select count(*) from rdb$relation_fields where rdb$relation_name = 'ACXM80MV'"
                " and rdb$field_name = 'MVTELEENTREGA'") == 0)
        copia->Exec("alter table ACXM80MV add MVTELEENTREGA varchar(1)");
    auto& e2 = Novo();
    r.Definir("Atualizacao2013", Conta("2013"));
    Atualizacao01122003(e2, false);
    EXPECT_EQ(rodou["2013"], 2);
    EXPECT_LE(e2.ConsultasCatalogo(), 2);
    EXPECT_EQ(Inteiro("select count(*) from ARQLOGEXCEPT"), 0);
}

TEST_P(Atualizacao, CriadorQueFalhaNaoParaARodada)
{
    const TableDef ruim{"TSTRUIM", Grants::Public, {{"RCODIGO", "TIPO_QUE_NAO_EXISTE"}}, PrimaryKey{"RCODIGO"}};
    const TableDef bom{"TSTBOM", Grants::Public, {{"BCODIGO", "INTEGER NOT NULL"}, {"BVALOR", "DOVALOR"}},
                       PrimaryKey{"BCODIGO"}};
    RegistroPassos::Instancia().Definir("Atualizacao2012ouMenos", [&](Esquema& e, bool) { e.Criar(ruim); }, {},
                                        [](Esquema&) { return true; });     // the template has its sentinel
    RegistroPassos::Instancia().Definir("Atualizacao2014", [&](Esquema& e, bool) { e.Criar(bom); }, {},
                                        [](Esquema&) { return true; });     // and the 2014 sentinel
    Atualizacao01122003(e(), false);
    // the table of an unknown type fails its creation, and with it its key and its grant
    EXPECT_EQ(Inteiro("select count(*) from ARQLOGEXCEPT where EXCPROCEDIMENTO = 'ExecutaScriptSQL'"), 3);
    EXPECT_EQ(Inteiro("select count(*) from ARQLOGEXCEPT"), 3);
    EXPECT_EQ(Inteiro("select count(*) from rdb$relations where rdb$relation_name = 'TSTBOM'"), 1);
    EXPECT_EQ(empresasAbertas, 1);
}

TEST_P(Atualizacao, PassoQueFalhaERelatadoEARodadaSegue)
{
    // a gate of its own that stays open while its sentinel is missing
    RegistroPassos::Instancia().Definir("AtualizacaoDEFAULT", Conta("DEFAULT", [](Esquema&, bool) {
        throw db::EDatabaseError("falha do passo");
    }), {}, [](Esquema& e) { return !e.VerificaExistenciaTabelaCampo("ACEC1301", "TSTSENTINELA"); });
    SemSentinela2013();
    RegistroPassos::Instancia().Definir("Atualizacao2013", Conta("2013"));
    EXPECT_NO_THROW(Atualizacao01122003(e(), false));
    EXPECT_EQ(rodou["2013"], 1) << "a failing step does not keep the later ones from running";
    EXPECT_EQ(Valor("select first 1 EXCPROCEDIMENTO from ARQLOGEXCEPT order by EXCCODIGO desc"),
              "TfmAtualizacao.AtualizacaoDEFAULT");
    Atualizacao01122003(Novo(), false);
    EXPECT_EQ(rodou["DEFAULT"], 2) << "its sentinel was not written: the next run tries it again";
}

TEST_P(Atualizacao, ExcecaoQueEscapaFechaARodadaEChegaAoChamador)
{
    // the silent abort (the master-user stop) passes the per-step catch and ends the run
    RegistroPassos::Instancia().Definir("AtualizacaoDEFAULT", [](Esquema&, bool) { throw db::EAbort(); }, {},
                                        [](Esquema&) { return true; });
    RegistroPassos::Instancia().Definir("Atualizacao2013", Conta("2013"));
    EXPECT_THROW(Atualizacao01122003(e(), false), db::EAbort);
    EXPECT_EQ(empresasAbertas, 1) << "quEmpresa is opened again also when a step raises";
    EXPECT_EQ(rodou["2013"], 0);

    AtualizarNaConexao(Novo());
    EXPECT_EQ(empresasAbertas, 2);
    EXPECT_EQ(Inteiro("select count(*) from ARQLOGEXCEPT"), 0) << "a silent abort writes no error row";

    // anything else that escapes the run is reported at connection
    RegistroPassos::Instancia().Definir("AtualizacaoDEFAULT", Conta("DEFAULT"));
    auto& e2 = Novo();
    e2.Ctx().AbrirEmpresa = [] { throw db::EDatabaseError("quEmpresa"); };
    AtualizarNaConexao(e2);
    ASSERT_FALSE(avisos.isEmpty());
    EXPECT_TRUE(avisos.last().startsWith("Falha ao carregar Janela Principal.\n")) << avisos.last().toStdString();
    EXPECT_EQ(Valor("select first 1 EXCPROCEDIMENTO from ARQLOGEXCEPT order by EXCCODIGO desc"), "Database1AfterConnect");
}

TEST_P(Atualizacao, ListaDaJanela)
{
    RegistroPassos::Instancia().DefinirDatado("Atualizacao26012003", Conta("26012003"));
    RegistroPassos::Instancia().DefinirDatado("Atualizacao01032004", Conta("01032004"));
    RegistroPassos::Instancia().DefinirDatado("Atualizacao22012004", [this](Esquema&, bool force) {
        rodou[force ? "22012004 forcado" : "22012004"]++;
    });
    QStringList perguntas;
    e().Ctx().MostraPergunta = [&](const QString& p, const QStringList&) {
        perguntas << p;
        return QString("Não");
    };
    EXPECT_FALSE(ExecutarLinhaAtualizacao(e(), 7));
    EXPECT_EQ(rodou["26012003"], 0);
    EXPECT_EQ(perguntas.size(), 1);
    EXPECT_EQ(perguntas[0], PERGUNTA_ATUALIZACAO_ANTIGA);

    EXPECT_TRUE(ExecutarLinhaAtualizacao(e(), 60));
    EXPECT_EQ(rodou["01032004"], 1);
    EXPECT_EQ(perguntas.size(), 1) << "line 60 and later ask nothing";

    e().Ctx().MostraPergunta = [](const QString&, const QStringList&) { return QString("Sim"); };
    for (int linha : {43, 54, 56, 59})
        ExecutarLinhaAtualizacao(e(), linha);
    EXPECT_EQ(rodou["22012004"], 4);
    EXPECT_EQ(rodou["22012004 forcado"], 0);
    ASSERT_EQ(ListaAtualizacoes().size(), 106u);
    for (size_t i = 0; i < ListaAtualizacoes().size(); ++i)
        EXPECT_EQ(ListaAtualizacoes()[i].linha, int(i));
}

TEST_P(Atualizacao, QuadroDeReinicio)
{
    int reconexoes = 0;
    e().Ctx().Reconectar = [&] { ++reconexoes; };
    EXPECT_TRUE(QuadroReinicio(e(), {"alter table ACEC1301 add TSTX varchar(1)"}, SUCESSO_REINICIO_1));
    e().CommitRetaining();
    EXPECT_EQ(reconexoes, 1);
    EXPECT_EQ(avisos.last(), SUCESSO_REINICIO_1);
    EXPECT_FALSE(QuadroReinicio(e(), {"alter table ACEC1301 add TSTX varchar(1)"}, SUCESSO_REINICIO_1));
    EXPECT_EQ(reconexoes, 1) << "no restart after a failure";
}

INSTANTIATE_TEST_SUITE_P(Dialetos, Atualizacao, ::testing::Values(1, 3),
                         [](const auto& i) { return "dialeto" + std::to_string(i.param); });

// ---- a new database

class NovoBanco : public ::testing::TestWithParam<int> {};

TEST_P(NovoBanco, SegundaConexaoRodaACadeiaSemErroEABaseTemAsTabelas)
{
    // the build's new database of this dialect is CriarNovoBanco's, with what it answered and left
    const test::ModeloNovo m = test::ModeloNovoBanco(GetParam());
    EXPECT_EQ(m.errosRegistrados, 0);
    EXPECT_GT(m.tabelasBase, 90);
    EXPECT_TRUE(m.escritasForcadas) << "built fast, kept durable";

    auto copia = test::TestDatabase::CopyOf(m.arquivo, GetParam());
    const double ms = AtualizarConexao(copia->Db());
    EXPECT_GE(ms, 0.0);
    EXPECT_EQ(copia->Scalar("select count(*) from ARQLOGEXCEPT").toInt(), 0);
    EXPECT_EQ(copia->Scalar("select count(*) from EA where CODIGO = '01'").toInt(), 1);
    // the first sale: any product for any customer, on terms too, until the company turns the rules on
    EXPECT_EQ(copia->Scalar("select CLAPENASPERMITIDO || PVVENDAOPTV from EA where CODIGO = '01'").toString(), "NN");
    EXPECT_EQ(copia->Scalar("select rdb$field_name from rdb$fields where rdb$field_name = 'DOVALOR'").toString().trimmed(),
              "DOVALOR");
    EXPECT_EQ(copia->Scalar("select count(*) from rdb$generators where rdb$generator_name = 'GEN_ALSEQUENCIA'").toInt(), 1);
    EXPECT_EQ(copia->Scalar("select count(*) from rdb$roles where rdb$role_name = 'PRODUCAO'").toInt(), 1);

    // every table the base-database note lists (true base tables, then those of forced and manual steps)
    static const char* tabelas[] = {
        "EA", "ACEC1101", "ACEC1201", "ACEC1301", "ACEC1401", "ACEM1401", "ACEM14IT", "ACEMAUX1", "AFVC0901",
        "AFVC1201", "AFVT0101", "AVEC8501", "AVEC85IT", "AUGC0301", "AUGC0501", "AUGC0901", "AUGC1601", "UNMED",
        "RAMO", "AUGC0401", "ALFC2101", "ACRC5001", "ACPC6001", "ACXM9201", "ACXC9001", "ACXC9301", "AUGC3301",
        "ACOC8001", "ACOC80IT", "ACOC81PM", "ARQCHE01", "ALFM2001", "AFVCALIQ", "ACEM14MC", "ARQLOG", "AUGC01",
        "AUGC20EV", "AUGC20EVIT", "AUGC20IV", "AUGM2101", "AAFC83PI", "AATC01AO", "AATC01AOIT", "AATC01AA",
        "AATC01AP", "AATC02AD", "AATC03AE", "AATC06AT", "ARQLOGEXCEPT",
        "AGPC7601", "ACBC15PC", "AUGC01PA", "ACBC15DC", "ACBC21SC", "ACBC22FC", "ACBM19LC", "ACBM19TM", "ACBM19VC",
        "AUGC40RB", "ALFC29EF", "ACEC11DA", "AVEC85LX", "AUGC34MA", "ACEC11IN", "ACEC11INIT", "AUGC71PE",
        "AGPC10OPFS", "AGPC10OPCM", "AGPC10OPFU", "AUGC09RE", "ACEC11BL", "AUGC3701", "AUGC19CC", "AGPC02FS",
        "AGPC03CM", "AGPC08CD", "AGPC10OP", "AGPC10OPIT", "AUGC39CI", "ALFC26EG", "ACLC01LI", "ACLC02LT", "ACLC03LD",
        "ACLC01LILD", "ACLC01LIPR", "ALFC30IM", "AVEC85VO", "AUGC70OB",
        "ACXC94XP", "AUGC90CY", "ACEC11PD", "AUGC70FT", "AVEC85VEME", "AUGC16RT", "AUGC05CV", "AUGC03RR",
        "ACEM16CG", "ACEC15NC", "ACEM15OE", "ACEC11PRGR", "AUGC40RBIT", "AATC05ACCL", "ALFC2601",
    };
    for (const char* t : tabelas)
        EXPECT_EQ(copia->Scalar(QString("select count(*) from rdb$relations where rdb$relation_name = '%1'").arg(t)).toInt(), 1)
            << t;
    // the keys the consistency step looks for, so that its rebuilds never start on a new database
    for (const char* pk : {"PK_ACEM14IT_LOCAL", "PK_ACPC6001_LOCAL", "PK_AFVCALIQ", "PK_ACEMAUX1", "PK_AUGC3301",
                           "PK_ARQCHE01", "PK_ACEC1101_CODIGO"})
        EXPECT_EQ(copia->Scalar(QString("select count(*) from rdb$relation_constraints where rdb$constraint_name = '%1'")
                                    .arg(pk)).toInt(), 1) << pk;
}

// Tables granted to PUBLIC take their keys from generators: a common user must be able to use them.
TEST_P(NovoBanco, UsuarioComumUsaOsGeradoresDasTabelas)
{
    // the build's new database of this dialect: CriarNovoBanco as the test above runs it
    auto copia = test::TestDatabase::CopyOf(test::ModeloNovoBanco(GetParam()).arquivo, GetParam());
    auto joao = copia->NewConnection();
    joao->Params = {"user_name=JOAO", "lc_ctype=ISO8859_1"};
    joao->Open();
    db::Transaction tr(joao.get());
    tr.StartTransaction();
    db::Query q(joao.get(), &tr);
    q.SetSQLText("insert into ARQLOGEXCEPT (EXCPROCEDIMENTO) values ('teste')");
    EXPECT_NO_THROW(q.ExecSQL()) << "the error row of a common user";
    q.SetSQLText("select gen_id(GEN_ALSEQUENCIA, 1) from rdb$database");
    EXPECT_NO_THROW(q.Open()) << "the audit row's sequence";
    q.Close();
    tr.Commit();
    EXPECT_EQ(copia->Scalar("select count(*) from ARQLOGEXCEPT where EXCCODIGO is not null").toInt(), 1);
}

// The grid and tree workers attach as the system account: the tables made without grants (the price rows among
// them) are granted to it by every run of the administrator, also on a new database where the account was
// created for another one; what a common login may hold on the logs and permissions stays the limit there.
TEST_P(NovoBanco, AContaDoSistemaAlcancaAsTabelasSemDireitosDepoisDaRodadaDoAdministrador)
{
    auto copia = test::TestDatabase::CopyOf(test::ModeloNovoBanco(GetParam()).arquivo, GetParam());
    auto conta = [&](const QString& sql) {
        auto sistema = copia->NewConnection();
        sistema->Params = {"user_name=SYSTEMUSER", "lc_ctype=ISO8859_1"};
        sistema->Open();
        db::Transaction tr(sistema.get());
        tr.StartTransaction();
        db::Query q(sistema.get(), &tr);
        q.SetSQLText(sql);
        bool ok = true;
        try {
            q.ExecSQL();
        } catch (const db::EIBError&) {
            ok = false;
        }
        tr.Rollback();
        sistema->Close();
        return ok;
    };
    const QString preco = "insert into ACEC11PD (PDSEQUENCIA, PRCODIGO, PXCODIGO) values (1, 'P1', 1)";
    EXPECT_TRUE(conta(preco)) << "the new database holds the grants";
    // an older database, or a table made after the account's step
    copia->Exec("revoke all on ACEC11PD from user SYSTEMUSER");
    copia->Exec("revoke execute on procedure SP_AUGC01USER_SENHA from PUBLIC");
    ASSERT_FALSE(conta(preco));
    AtualizarConexao(copia->Db());
    EXPECT_TRUE(conta(preco));
    EXPECT_TRUE(conta("update ACEC11PD set PXCODIGO = 2"));
    EXPECT_EQ(copia->Scalar("select count(*) from rdb$user_privileges where rdb$user = 'SYSTEMUSER' and "
                            "rdb$relation_name = 'SP_AUGC01USER_SENHA' and rdb$privilege = 'X'").toInt(), 1);
    EXPECT_EQ(copia->Scalar("select count(*) from rdb$user_privileges where rdb$user = 'SYSTEMUSER' and "
                            "rdb$relation_name = 'AUGC71PE' and rdb$privilege in ('U', 'D')").toInt(), 0)
        << "the permissions stay the administrator's";
    EXPECT_EQ(copia->Scalar("select count(*) from ARQLOGEXCEPT").toInt(), 0);
}

TEST_P(NovoBanco, ArquivoExistenteNaoETocado)
{
    QTemporaryDir dir;
    const QString caminho = dir.path() + "/existe.fdb";
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("dados");
    f.close();
    EXPECT_THROW(CriarNovoBanco(caminho, GetParam()), db::EDatabaseError);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("dados"));
    EXPECT_THROW(CriarNovoBanco(dir.path() + "/outro.fdb", 2), db::EDatabaseError);
}

INSTANTIATE_TEST_SUITE_P(Dialetos, NovoBanco, ::testing::Values(1, 3),
                         [](const auto& i) { return "dialeto" + std::to_string(i.param); });

} // namespace teste

// A new database interrupted at any of its stages leaves no target (the work happens under a temporary
// name), the leftover of a run that was killed is removed by the next run, and that run succeeds.
// (Interrupted from inside: a process killed while the embedded engine holds its shared mutexes would
// wedge every other process of this machine.)
TEST(NovoBancoInterrompido, NuncaDeixaUmBancoPelaMetade)
{
    QTemporaryDir dir;
    const QString alvo = dir.path() + "/novo.fdb";
    struct Interrompe {};
    for (int etapa = 1; etapa <= 3; ++etapa) {   // created, base schema, first connection
        int n = 0;
        try {
            CriarNovoBanco(alvo, 3, [&](const QString&) {
                if (++n == etapa)
                    throw Interrompe{};
            });
            ADD_FAILURE() << "the run was not interrupted at stage " << etapa;
        } catch (const Interrompe&) {
        }
        EXPECT_FALSE(QFileInfo::exists(alvo)) << "interrupted at stage " << etapa;
        EXPECT_FALSE(QFileInfo::exists(alvo + ".parcial")) << "interrupted at stage " << etapa;
    }
    QFile resto(alvo + ".parcial");
    ASSERT_TRUE(resto.open(QIODevice::WriteOnly));
    resto.write("metade de um banco");
    resto.close();
    const auto r = CriarNovoBanco(alvo, 3);
    EXPECT_EQ(r.errosRegistrados, 0);
    EXPECT_FALSE(QFileInfo::exists(alvo + ".parcial")) << "the leftover of a killed run is removed";
    EXPECT_EQ(test::ScalarOn(alvo, "select count(*) from EA where CODIGO = '01'").toInt(), 1);
    EXPECT_EQ(test::ScalarOn(alvo, "select MON$FORCED_WRITES from MON$DATABASE").toInt(), 1) << "built fast, kept durable";
}

#include "core/uDataMod.h"
#include "core/uExcecao.h"
#include "core/uSessao.h"
#include "platform/db/Database.h"
#include "platform/ui/ScriptedInteraction.h"
#include "support/SessaoTeste.h"
#include <memory>

namespace teste {

// A valid database of another program (none of the suite's base tables) is never given the schema by a station's
// connection: with a user the station asks first, No by default; unattended it ends with the connection's code and
// says which file it is. Only a user's "Sim" creates the tables there.
TEST(BancoDeOutroPrograma, ConexaoNaoCriaOEsquemaSemOSimDoUsuario)
{
    // another program's own EA and ACEM1401, which share the suite's names and nothing of its layout
    const QStringList tabelasProprias{"create table EA (ID integer not null primary key, NOME varchar(40))",
                                      "create table ACEM1401 (DOCUMENTO integer, TOTAL double precision)"};
    const struct {
        const char* nome;
        const char* resposta;   // nullptr: unattended
        bool cria;
        bool comTabelasProprias = false;
    } casos[] = {{"nao", "Não", false}, {"fechada_sem_resposta", "", false}, {"desassistida", nullptr, false},
                 {"sim", "Sim", true}, {"ea_proprio_desassistida", nullptr, false, true},
                 {"ea_proprio_nao", "Não", false, true}};
    for (const auto& c : casos) {
        QTemporaryDir pasta;
        const QString arquivo = pasta.filePath("outro.fdb");
        {
            db::Database outro;
            outro.DatabaseName = arquivo;
            // asynchronous writes: the case that says yes builds the whole schema in it
            outro.Params = {"user_name=SYSDBA", "password=masterkey", "lc_ctype=ISO8859_1", "force_write=0"};
            outro.CreateDatabase(3);
            if (c.comTabelasProprias)
                for (const QString& ddl : tabelasProprias)
                    outro.ExecuteImmediate(ddl);
            outro.Close();
        }
        const auto tabelasDoArquivo = [&arquivo] {
            return test::ScalarOn(arquivo, "select list(trim(RDB$RELATION_NAME), ',') from (select RDB$RELATION_NAME "
                                           "from RDB$RELATIONS where coalesce(RDB$SYSTEM_FLAG, 0) = 0 order by 1)")
                .toString();
        };
        const QString antes = tabelasDoArquivo();
        const QString geradoresAntes =
            test::ScalarOn(arquivo, "select count(*) from RDB$GENERATORS where coalesce(RDB$SYSTEM_FLAG, 0) = 0").toString();
        test::FechaConexoes();
        ui::ScriptedInteraction tela;
        if (c.resposta && *c.resposta)
            tela.AnswerQuestion(QString::fromUtf8(c.resposta), "não contém as tabelas do sistema");
        else if (c.resposta)
            tela.Cancel(ui::PromptKind::Question);
        else
            qputenv("MOR3_DESASSISTIDO", "1");
        int codigo = -1;
        std::unique_ptr<TdmGlobal> dm;
        {
            test::PreparaSessao(pasta.path());
            GravarLinhasArquivo(pasta.filePath("ArqCam.ini"), {arquivo, "[Ultimo_Usuario_Conectado]", "SYSDBA"});
            RegistrarLogin([](TdmGlobal&) {
                IbUserName = "SYSDBA";
                IbPassword = "masterkey";
                return true;
            });
            SetFuncaoEncerramento([&codigo](int n) { codigo = n; });
            dm = std::make_unique<TdmGlobal>();
            dm->ArgumentosLinhaComando = {"SISTEMA"};
            try {
                dm->DataModuleCreate();
            } catch (const db::EAbort&) {
            }
        }
        qunsetenv("MOR3_DESASSISTIDO");
        const QString pergunta = QString::fromUtf8("O banco de dados \"%1\" não contém as tabelas do sistema. Criar o "
                                                   "banco de dados nesse arquivo?").arg(arquivo);
        if (c.resposta) {
            const QList<ui::Shown> mostradas = tela.History();
            ASSERT_FALSE(mostradas.isEmpty()) << c.nome;
            EXPECT_EQ(mostradas.first().text, pergunta) << c.nome;
            EXPECT_EQ(mostradas.first().buttons, (QStringList{"Não", "Sim"})) << c.nome << ": No comes first, the default";
        } else {
            EXPECT_TRUE(tela.LastMessage().contains(arquivo)) << c.nome << ": " << tela.LastMessage().toStdString();
            EXPECT_TRUE(tela.LastMessage().contains(QString::fromUtf8("não contém as tabelas do sistema"))) << c.nome;
        }
        if (!c.cria)
            EXPECT_EQ(codigo, SaidaConexao) << c.nome;
        else {
            // a database made here is one a station works on, as a new one is
            EXPECT_EQ(codigo, -1) << c.nome << ": " << tela.LastMessage().toStdString();
            EXPECT_TRUE(dm->Database1.Connected()) << c.nome;
        }
        dm.reset();
        RegistrarLogin({});
        SetFuncaoEncerramento(nullptr);
        test::FechaConexoes();
        const int tabelas = test::ScalarOn(arquivo, "select count(*) from RDB$RELATIONS where coalesce(RDB$SYSTEM_FLAG, 0) = 0").toInt();
        if (c.cria) {
            EXPECT_GT(tabelas, 100) << c.nome;
            EXPECT_EQ(test::ScalarOn(arquivo, "select count(*) from EA where CODIGO = '01'").toInt(), 1) << c.nome;
            EXPECT_EQ(test::ScalarOn(arquivo, "select count(*) from ARQLOGEXCEPT").toInt(), 0) << c.nome;
        }
        else {
            EXPECT_EQ(tabelasDoArquivo(), antes) << c.nome << ": nothing is written into another program's database";
            EXPECT_EQ(tabelas, c.comTabelasProprias ? 2 : 0) << c.nome;
            EXPECT_EQ(test::ScalarOn(arquivo, "select count(*) from RDB$GENERATORS where coalesce(RDB$SYSTEM_FLAG, 0) = 0")
                          .toString(),
                      geradoresAntes)
                << c.nome;
        }
        test::FechaConexoes();
    }
}

// Every database the upgrade chain takes is the suite's by its layout, with no question: the base alone, each place of
// the chain the upgrade tests start from, the layout before 2017 and a new database. Another program's database is
// not, whatever it shares of the names.
TEST(BancoDeOutroPrograma, OsLayoutsDaCadeiaSaoDoSistemaEOsOutrosNao)
{
    QStringList modelos{BaseSo(3), Modelo(3)};
    for (const QString& p : ParadasDaCadeia())
        modelos << BaseAntesDe(3, p);
    // each template read through a copy: other processes copy the template file while this one runs, and an
    // attachment writes to the file it opens
    for (const QString& modelo : modelos) {
        const auto copia = test::TestDatabase::CopyOf(modelo, 3);
        EXPECT_TRUE(schema::TemLayoutDoSistema(copia->Db())) << modelo.toStdString();
    }
    QTemporaryDir pasta;
    const struct {
        const char* nome;
        QStringList ddl;
    } outros[] = {
        {"vazio", {}},
        {"ea_proprio", {"create table EA (CODIGO varchar(2) not null primary key, NOME varchar(40))"}},
        {"quase", {"create table EA (CODIGO varchar(2))", "create table ACEM1401 (DOCUMENTO integer, SERIE_DOC "
                   "varchar(2), LOCAL_DOC varchar(2), COD_CLI varchar(5), OPERACAO_DOC integer)",
                   "create table ACEC1101 (CODIGO varchar(20))", "create table AUGC0301 (CODIGO_CLIENTE varchar(5))"}},
    };
    for (const auto& o : outros) {
        db::Database banco;
        banco.DatabaseName = pasta.filePath(QString::fromLatin1(o.nome) + ".fdb");
        banco.Params = test::EmbeddedParams();
        banco.CreateDatabase(3);
        for (const QString& ddl : o.ddl)
            banco.ExecuteImmediate(ddl);
        EXPECT_FALSE(schema::TemLayoutDoSistema(banco)) << o.nome;
        banco.Close();
    }
}

} // namespace teste
