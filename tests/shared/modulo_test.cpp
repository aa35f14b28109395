// The module's entries: the automated-test trigger, the window dispatcher and the host program SISTEMA.
#include "BancoShared.h"
#include "shared/uGlobal.h"
#include "shared/uModulo.h"
#include "core/uPrincipal.h"
#include "platform/os/os.h"
#include "core/uExcecao.h"
#include "platform/db/Database.h"
#include "support/TestDatabase.h"
#include "support/ModeloNovoBanco.h"
#include <csignal>
#include <sys/types.h>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <optional>
#include <QDate>
#include <QMainWindow>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QByteArray>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QIODevice>
#include <functional>
#include <memory>
#include <vector>
#include <string>

namespace {

// The tests below take two routes: some call the module's entries in this process, with death
// tests for those that exit, and the others start this program as a child and judge it by its exit
// code, its output and the files it leaves. A child gets its folder and password through
// environment variables, and most station tests write an ArqCam.ini there first. Roda, Grava and
// Linhas build the unattended starts; the tests that use them wait for the process and read the
// result afterwards.
QString Sistema() { return qEnvironmentVariable("MOR3_BUILD_DIR") + "/bin/SISTEMA"; }

} // namespace

// The child re-runs this test alone (threadsafe death tests): it finds the folder in the environment.
TEST(EntradasDoModulo, TesteAutomatizadoGravaADataETerminaComZero)
{
    // Filled only in the parent. The child leaves it empty, so it cannot delete the folder the
    // parent still has to read.
    std::optional<QTemporaryDir> propria;
    QString pasta = qEnvironmentVariable("MOR3_PASTA_TESTEBPL");
    if (pasta.isEmpty()) {
        propria.emplace();
        pasta = propria->path();
        // Set before the death test so that the child inherits it, finds it at the top of this
        // test and writes to the same folder.
        qputenv("MOR3_PASTA_TESTEBPL", pasta.toLocal8Bit());
    }
    sCaminhoSistema = pasta + '/';
    // With no handler registered, an end request really exits the process, which is what the death
    // test observes.
    SetFuncaoEncerramento(nullptr);
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The empty pattern accepts whatever the child prints; only the exit code counts here.
    EXPECT_EXIT(DispararRotinasTesteAutomatizado(true), ::testing::ExitedWithCode(0), "");
    // Removed so that a repeated run in this process makes a folder of its own instead of using
    // one already deleted.
    qunsetenv("MOR3_PASTA_TESTEBPL");
    // The entry ran in the child, so its file is the only trace of it that this process can see.
    EXPECT_EQ(LerLinhasArquivo(pasta + "/Testebpl.txt"), QStringList{QDate::currentDate().toString("dd/MM/yyyy")});
}

TEST(EntradasDoModulo, ShowJanelaUgSoConheceAJanelaPrincipal)
{
    ui::ScriptedInteraction tela;
    ShowJanelaUg("fmVendas");
    EXPECT_EQ(tela.LastMessage(), "Janela não encontrada!");
    // Nothing may have left a main window open before this, or the creation checked next would not
    // be seen.
    ASSERT_EQ(JanelaPrincipal(), nullptr);
    ShowJanelaUg("fmPrincipal");
    QMainWindow* primeira = JanelaPrincipal();
    ASSERT_NE(primeira, nullptr);
    EXPECT_TRUE(primeira->isVisible());
    EXPECT_EQ(primeira->objectName(), "fmPrincipal");
    ShowJanelaUg("fmPrincipal");
    EXPECT_EQ(JanelaPrincipal(), primeira);   // created only when missing
    // Deleting the window must also clear what JanelaPrincipal returns, or a later ShowJanelaUg
    // would reach a destroyed object.
    delete primeira;
    EXPECT_EQ(JanelaPrincipal(), nullptr);
    // The one message is the refusal of fmVendas; neither opening of fmPrincipal adds another.
    EXPECT_EQ(tela.MessageTexts().size(), 1);
}

TEST(EntradasDoModulo, EncerrarProgramaTerminaNaHoraComZero)
{
    // As above, the entry has to end the process for real, so no recording handler may be in
    // place.
    SetFuncaoEncerramento(nullptr);
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(EncerrarPrograma(), ::testing::ExitedWithCode(0), "");
}

// ---------------------------------------------------------------- the host program

TEST(ProgramaSISTEMA, CarregaOModuloEMostraAJanelaPrincipal)
{
    QTemporaryDir pasta;
    const QString banco = pasta.filePath("dados.fdb");
    ASSERT_TRUE(BancoShared::CopiaModelo(banco));
    // A copy can carry over read-only permissions from its source, and the program needs to write
    // to the database.
    QFile::setPermissions(banco, QFile::ReadOwner | QFile::WriteOwner);
    ASSERT_TRUE(GravarLinhasArquivo(pasta.filePath("ArqCam.ini"), {banco, "[Ultimo_Usuario_Conectado]", "SYSDBA"}));

    QProcess p;
    QProcessEnvironment amb = QProcessEnvironment::systemEnvironment();
    amb.insert("QT_QPA_PLATFORM", "offscreen");
    amb.insert("MOR3_PASTA_SISTEMA", pasta.path());
    // Without this the main window would stay open and the wait below would run to its limit.
    amb.insert("MOR3_FECHAR_APOS_EXIBIR", "1");
    // the login on the command line (the password from the environment): no login window to answer
    amb.insert("MOR3_SENHA", "masterkey");
    p.setProcessEnvironment(amb);
    p.start(Sistema(), {"-open", "SYSDBA", "-", "01"});
    ASSERT_TRUE(p.waitForStarted(10000));
    ASSERT_TRUE(p.waitForFinished(120000));
    const QString saida = QString::fromUtf8(p.readAllStandardOutput());
    const QString erros = QString::fromUtf8(p.readAllStandardError());
    // Checked along with the code because an exit code means something only when the process did
    // not crash.
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit) << erros.toStdString();
    EXPECT_EQ(p.exitCode(), 0) << erros.toStdString();
    EXPECT_TRUE(saida.contains("fmPrincipal exibida")) << saida.toStdString() << erros.toStdString();
}

TEST(ProgramaSISTEMA, SemOModuloTerminaComUm)
{
    QTemporaryDir pasta;
    // The program is copied alone into an empty folder, so the module library is not beside it.
    const QString copia = pasta.filePath("SISTEMA");
    ASSERT_TRUE(QFile::copy(Sistema(), copia));
    QFile::setPermissions(copia, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QProcess p;
    QProcessEnvironment amb = QProcessEnvironment::systemEnvironment();
    amb.insert("QT_QPA_PLATFORM", "offscreen");
    p.setProcessEnvironment(amb);
    p.start(copia, {});
    ASSERT_TRUE(p.waitForFinished(30000));
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(p.exitCode(), 1);
    // The message must name the library, so that whoever starts the program learns which file is
    // missing.
    EXPECT_TRUE(QString::fromUtf8(p.readAllStandardError()).contains("libMor3Ug70.so"));
}

// ---------------------------------------------------------------- unattended starts

namespace {

// One broken or unusual station. prepara gets an empty folder to fill and the path of a good
// database to copy from; codigo is the exit code the start must give.
struct Estacao {
    const char* nome;
    std::function<void(const QString& pasta, const QString& banco)> prepara;   // writes ArqCam.ini (or not)
    int codigo;
    const char* erro;   // part of a line on standard error ("" = none expected)
};

// Writes the bytes exactly as given, so that a case can hold null bytes, control characters or
// text in either encoding. A failed ASSERT leaves only this helper.
void Grava(const QString& arquivo, const QByteArray& bytes)
{
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// Builds a station file with CRLF line ends around a first line, the database path. "/x" becomes
// "/x", the section heading and SYSDBA on three lines; a null byte inside primeira is kept.
QByteArray Linhas(const QByteArray& primeira) { return primeira + "\r\n[Ultimo_Usuario_Conectado]\r\nSYSDBA\r\n"; }

// Runs SISTEMA with nobody to answer; the process must end on its own, with its code.
QProcess* Roda(const QString& pasta, bool fechaAposExibir = true, const QString& senha = "masterkey")
{
    // Returns at once with the process just started: the caller owns the object and must wait for
    // it. Passing false for fechaAposExibir leaves the station running until something else ends
    // it.
    auto* p = new QProcess;
    QProcessEnvironment amb = QProcessEnvironment::systemEnvironment();
    amb.insert("QT_QPA_PLATFORM", "offscreen");
    amb.insert("MOR3_PASTA_SISTEMA", pasta);
    if (fechaAposExibir)
        amb.insert("MOR3_FECHAR_APOS_EXIBIR", "1");
    amb.insert("MOR3_SENHA", senha);
    p->setProcessEnvironment(amb);
    // The login comes from these arguments and MOR3_SENHA, so no window waits for an answer.
    // -LIGALOG matters to the SIGTERM test, which looks for the trace files.
    p->start(Sistema(), {"-open", "SYSDBA", "-", "01", "-LIGALOG"});
    return p;
}

} // namespace

TEST(ProgramaSISTEMA, ArquivosDeEstacaoRuinsTerminamComCodigoEMotivo)
{
    QTemporaryDir modelo;
    const QString banco = modelo.filePath("dados.fdb");
    ASSERT_TRUE(BancoShared::CopiaModelo(banco));
    // Creates the destination's folder first, since the accented folders do not exist yet. The
    // cases hold this lambda by reference, so it has to outlive the table.
    const auto copia = [&](const QString& destino) {
        QDir().mkpath(QFileInfo(destino).path());
        ASSERT_TRUE(test::CopiaBanco(banco, destino));
    };
    // The cases come in three groups: a station file that gives no usable path, a path that cannot
    // be used as the system's database, and good paths that must start normally. byte_nulo passes
    // its length of 8 because a plain C string would stop at the null after "/x". The long line is
    // 10 << 20, or 10485760, bytes.
    const Estacao casos[] = {
        {"ausente", [](const QString&, const QString&) {}, SaidaArquivoEstacao, "não encontrado"},
        {"vazio", [](const QString& p, const QString&) { Grava(p + "/ArqCam.ini", {}); }, SaidaArquivoEstacao,
         "Caminho do banco de dados inválido"},
        {"binario", [](const QString& p, const QString&) { Grava(p + "/ArqCam.ini", QByteArray("\x01\x02\xff\xfe\x7f\x10\x1b", 7)); },
         SaidaArquivoEstacao, "Caminho do banco de dados inválido"},
        {"byte_nulo", [](const QString& p, const QString&) { Grava(p + "/ArqCam.ini", Linhas(QByteArray("/x\0y.fdb", 8))); },
         SaidaArquivoEstacao, "Caminho do banco de dados inválido"},
        {"linha_de_10MB", [](const QString& p, const QString&) { Grava(p + "/ArqCam.ini", Linhas(QByteArray(10 << 20, 'a'))); },
         SaidaArquivoEstacao, "Caminho do banco de dados inválido"},
        {"pasta", [](const QString& p, const QString&) { QDir().mkpath(p + "/ArqCam.ini"); }, SaidaArquivoEstacao,
         "Não foi possível ler o arquivo de abertura"},
        {"barra_invertida", [](const QString& p, const QString&) { Grava(p + "/ArqCam.ini", Linhas("\\x")); },
         SaidaArquivoEstacao, "Caminho do banco de dados inválido"},
        {"letra_de_unidade", [](const QString& p, const QString&) { Grava(p + "/ArqCam.ini", Linhas("C:\\x")); },
         SaidaArquivoEstacao, "Caminho do banco de dados inválido"},
        {"banco_ausente", [](const QString& p, const QString&) { Grava(p + "/ArqCam.ini", Linhas((p + "/nao_existe.fdb").toUtf8())); },
         SaidaConexao, "linha 1 do arquivo \"ArqCam.ini\""},
        {"nao_eh_banco", [](const QString& p, const QString&) { Grava(p + "/ArqCam.ini", Linhas("/etc/passwd")); },
         SaidaConexao, "linha 1 do arquivo \"ArqCam.ini\""},
        {"servidor_recusa", [](const QString& p, const QString&) { Grava(p + "/ArqCam.ini", Linhas("127.0.0.1/1:x")); },
         SaidaConexao, "Não foi possível conectar ao servidor"},
        {"banco_de_outro_programa", [](const QString& p, const QString&) {
             // A valid database with no tables of its own: the connection succeeds, so the refusal
             // has to come from a look at what it contains.
             db::Database outro;
             outro.DatabaseName = p + "/outro.fdb";
             outro.Params = {"user_name=SYSDBA", "password=masterkey", "lc_ctype=ISO8859_1"};
             outro.CreateDatabase(3);
             // Closed before the station starts, so that this process does not hold the file the
             // child has to open.
             outro.Close();
             Grava(p + "/ArqCam.ini", Linhas((p + "/outro.fdb").toUtf8()));
         }, SaidaConexao, "/outro.fdb\" não contém as tabelas do sistema e não foi alterado."},
        // its own EA (and its own ACEM1401): the names are the suite's, the layout is not
        {"banco_de_outro_programa_com_ea", [](const QString& p, const QString&) {
             db::Database outro;
             outro.DatabaseName = p + "/outro.fdb";
             outro.Params = {"user_name=SYSDBA", "password=masterkey", "lc_ctype=ISO8859_1"};
             outro.CreateDatabase(3);
             // EA exists here but has ID and NOME instead of the expected columns, so a check of
             // table names alone would let this database through.
             outro.ExecuteImmediate("create table EA (ID integer not null primary key, NOME varchar(40))");
             outro.ExecuteImmediate("create table ACEM1401 (DOCUMENTO integer, TOTAL double precision)");
             outro.Close();
             Grava(p + "/ArqCam.ini", Linhas((p + "/outro.fdb").toUtf8()));
         }, SaidaConexao, "/outro.fdb\" não contém as tabelas do sistema e não foi alterado."},
        {"acentos_utf8", [&](const QString& p, const QString&) {
             const QString destino = p + QString::fromUtf8("/Açúcar/dados.fdb");
             copia(destino);
             Grava(p + "/ArqCam.ini", Linhas(destino.toUtf8()));
         }, SaidaNormal, ""},
        {"acentos_latin1", [&](const QString& p, const QString&) {
             // In Latin-1 the "ã" of this folder is the single byte E3, which followed by "o" is
             // not valid UTF-8. The program has to find the folder from these bytes as well as
             // from the UTF-8 ones of the case before.
             const QString destino = p + QString::fromUtf8("/Pão/dados.fdb");
             copia(destino);
             Grava(p + "/ArqCam.ini", Linhas(destino.toLatin1()));
         }, SaidaNormal, ""},
    };
    for (const Estacao& c : casos) {
        // A new folder for each case, so that no station file or database is left over from the
        // one before.
        QTemporaryDir pasta;
        c.prepara(pasta.path(), banco);
        std::unique_ptr<QProcess> p(Roda(pasta.path()));
        ASSERT_TRUE(p->waitForStarted(10000)) << c.nome;
        const bool terminou = p->waitForFinished(60000);
        // A hung child is killed so that the loop can go on; what it printed is still read and
        // shown in the failure.
        if (!terminou)
            p->kill(), p->waitForFinished();
        const QString erros = QString::fromUtf8(p->readAllStandardError());
        EXPECT_TRUE(terminou) << c.nome << " hung: " << erros.toStdString();
        EXPECT_EQ(p->exitStatus(), QProcess::NormalExit) << c.nome;
        EXPECT_EQ(p->exitCode(), c.codigo) << c.nome << ": " << erros.toStdString();
        // An empty erro is contained in any text, so the normal starts are judged by their exit
        // code and by the check that follows.
        EXPECT_TRUE(erros.contains(QString::fromUtf8(c.erro))) << c.nome << ": " << erros.toStdString();
        EXPECT_FALSE(erros.contains("Firebird::") || erros.contains("is not a valid database"))
            << c.nome << ": no English server text reaches the user";
        // Only the two foreign-database cases leave this file. User tables are counted: 0 in the
        // bare one, 2 in the one with EA and ACEM1401. A higher number would mean that the start
        // created tables there. coalesce also counts rows whose system flag is null.
        if (QFile::exists(pasta.path() + "/outro.fdb")) {
            EXPECT_EQ(test::ScalarOn(pasta.path() + "/outro.fdb",
                                     "select count(*) from RDB$RELATIONS where coalesce(RDB$SYSTEM_FLAG, 0) = 0")
                          .toInt(),
                      QString(c.nome).endsWith("_com_ea") ? 2 : 0)
                << c.nome << ": nothing is written into another program's database";
        }
        // Done before the end of the iteration, when the temporary folder with the database is
        // deleted.
        test::FechaConexoes();
    }
}

// The system's end request ends a running station in order: code 0, the database validates clean.
TEST(ProgramaSISTEMA, SigtermEncerraEmOrdem)
{
    QTemporaryDir pasta;
    const QString banco = pasta.filePath("dados.fdb");
    ASSERT_TRUE(BancoShared::CopiaModelo(banco));
    QFile::setPermissions(banco, QFile::ReadOwner | QFile::WriteOwner);
    Grava(pasta.filePath("ArqCam.ini"), Linhas(banco.toUtf8()));
    // false keeps the station open after its window shows, so that the signal reaches a running
    // program.
    std::unique_ptr<QProcess> p(Roda(pasta.path(), false));
    ASSERT_TRUE(p->waitForStarted(10000));
    // up once the trace shows the connection's header
    QElapsedTimer relogio;
    relogio.start();
    bool conectado = false;
    while (!conectado && relogio.elapsed() < 60000 && p->state() == QProcess::Running) {
        // Serves as a pause of up to 200 ms that also notices an early end, which then stops the
        // loop through state().
        p->waitForFinished(200);
        // Made again on each round, since the folder and its files appear only while the station
        // starts.
        QDirIterator it(pasta.filePath("SqlQuery"), {"*.txt"}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile f(it.next());
            if (f.open(QIODevice::ReadOnly) && f.readAll().contains("[Conexao]"))
                conectado = true;
        }
    }
    // On failure the test returns here, and destroying the QProcess kills the station that is
    // still running.
    ASSERT_TRUE(conectado) << QString::fromUtf8(p->readAllStandardError()).toStdString();
    ::kill(pid_t(p->processId()), SIGTERM);
    EXPECT_TRUE(p->waitForFinished(5000)) << "SIGTERM ends the station within 5 s";
    // Reached when the 5 seconds were not enough. The kill then shows as a crash exit, so the
    // status check below fails too.
    if (p->state() != QProcess::NotRunning)
        p->kill(), p->waitForFinished();
    // A process that dies from the signal itself is reported as a crash, so NormalExit shows that
    // the program handled SIGTERM and left by its own exit.
    EXPECT_EQ(p->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(p->exitCode(), 0) << QString::fromUtf8(p->readAllStandardError()).toStdString();
    // the file is whole: it opens and answers
    EXPECT_EQ(test::ScalarOn(banco, "select count(*) from EA where CODIGO = '01'").toInt(), 1);
}

// Stations starting together after an upgrade that left generators without USAGE: every one comes up,
// none writes an error row, and the grants are in place afterwards.
TEST(ProgramaSISTEMA, EstacoesJuntasDepoisDeRevogarOsGeradores)
{
    // several processes on one database need the server (the embedded engine opens the file alone)
    const QString servidor = qEnvironmentVariable("MOR3_FB_SERVER");
    if (servidor.isEmpty())
        GTEST_SKIP() << "MOR3_FB_SERVER not set";
    QTemporaryDir pasta;
    const QString banco = pasta.filePath("dados.fdb");
    ASSERT_TRUE(test::CopiaBanco(test::ModeloNovoBanco(3).arquivo, banco));
    Grava(pasta.filePath("ArqCam.ini"), Linhas((servidor + ":" + banco).toUtf8()));
    // Joins the names of the user generators with commas. They are trimmed because the system
    // tables pad names with blanks.
    const QString lista = test::ScalarOn(banco, "select list(trim(rdb$generator_name)) from rdb$generators "
                                                "where coalesce(rdb$system_flag, 0) = 0").toString();
    for (const QString& g : lista.split(',', Qt::SkipEmptyParts))
        test::ExecOn(banco, "revoke usage on generator " + g.trimmed() + " from public");
    // Counts the generators on which PUBLIC has no usage, stored as privilege G. It must be above
    // 0, or the zero expected at the end would also hold with nothing revoked.
    ASSERT_GT(test::ScalarOn(banco, "select count(*) from rdb$generators g where coalesce(g.rdb$system_flag, 0) = 0 "
                                    "and not exists (select 1 from rdb$user_privileges p where p.rdb$relation_name = "
                                    "g.rdb$generator_name and p.rdb$user = 'PUBLIC' and p.rdb$privilege = 'G')").toInt(), 0);
    test::FechaConexoes(banco);   // the stations reach the file through the server
    // The revoke is done only once, so the 2 stations meet the missing grants and the 5 start on
    // whatever the first round left.
    for (int n : {2, 5}) {
        std::vector<std::unique_ptr<QProcess>> estacoes;
        // All the stations are started before any is waited for, so that they overlap on the same
        // database.
        for (int i = 0; i < n; ++i)
            estacoes.emplace_back(Roda(pasta.path(), true, qEnvironmentVariable("MOR3_FB_PASSWORD")));
        for (auto& p : estacoes) {
            EXPECT_TRUE(p->waitForFinished(120000));
            EXPECT_EQ(p->exitCode(), 0) << QString::fromUtf8(p->readAllStandardError()).toStdString();
        }
    }
    // read through the server, which may still hold the file
    db::Database b;
    b.DatabaseName = servidor + ":" + banco;
    b.Params = {"user_name=SYSDBA", "password=" + qEnvironmentVariable("MOR3_FB_PASSWORD"), "lc_ctype=ISO8859_1"};
    b.Open();
    db::Transaction tr(&b);
    tr.StartTransaction();
    // Runs one count in the open transaction and returns the first column of its only row.
    const auto valor = [&](const QString& sql) {
        db::Query q(&b, &tr);
        q.SetSQLText(sql);
        q.Open();
        return q.Fields(0).AsInteger();
    };
    // The lambda is part of the failure message, so it runs only when the count is not 0. It then
    // lists up to three error rows, so the log shows which procedure failed and why.
    EXPECT_EQ(valor("select count(*) from ARQLOGEXCEPT"), 0) << [&] {
        db::Query q(&b, &tr);
        // The cast turns the first 400 characters of the exception text into a varchar that can be
        // read as a string.
        q.SetSQLText("select first 3 EXCPROCEDIMENTO, cast(substring(EXCEXCECAO from 1 for 400) as varchar(400)) from ARQLOGEXCEPT");
        q.Open();
        std::string r;
        for (; !q.Eof(); q.Next())
            r += (q.Fields(0).AsString() + ": " + q.Fields(1).AsString() + "\n").toStdString();
        return r;
    }();
    // The same count as before the stations started: it was above 0 then and must be 0 now, so
    // every user generator has its grant back.
    EXPECT_EQ(valor( "select count(*) from rdb$generators g where coalesce(g.rdb$system_flag, 0) = 0 "
                                    "and not exists (select 1 from rdb$user_privileges p where p.rdb$relation_name = "
                                    "g.rdb$generator_name and p.rdb$user = 'PUBLIC' and p.rdb$privilege = 'G')"), 0);
    tr.Commit();
}
