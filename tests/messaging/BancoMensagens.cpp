/*
 * Gives each message test a database copy of its own, a connected data module and a scripted
 * interaction, plus an SMTP sink that runs as a Python child process. SetUp goes from the database
 * copy to the session, then to the files and login that the connection needs, and DataModuleCreate
 * comes last; TearDown checks the error log and then releases it all. The SQL helpers work on the
 * database by its path, not through the data module, so a test sees there what the program has
 * committed. The mail helpers pass raw messages to Python scripts of the source tree and read back
 * JSON.
 */
#include "BancoMensagens.h"
#include "support/ModeloNovoBanco.h"
#include "support/SessaoTeste.h"
#include "support/TestDatabase.h"
#include "core/uExcecao.h"
#include "shared/uConfigEmail.h"
#include "shared/uGlobal.h"
#include "platform/os/os.h"
#include <QDir>
#include <QFile>
#include <QIODevice>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>

namespace mensagens_teste {

namespace {

// SetUp also compares against the size of this list to tell whether a fixture added rows of its
// own.
const QStringList linhasModelo{"update EA set NOME = 'Ferragens Alfa Ltda', EMAIL = 'contato@alfa.test', "
                               "CLCONTATORESTRITO = 'A', UGRECUPERAPESQ = 'N' where CODIGO = '01'"};

// Built on the first call and shared by the whole process. The folder is static too, so the file
// lasts as long as the path handed out.
QString Modelo()
{
    static QTemporaryDir pastaModelo;
    static const QString caminho = [] {
        const QString c = pastaModelo.filePath("modelo.fdb");
        EXPECT_TRUE(test::CopiaModeloNovo(c, linhasModelo));
        return c;
    }();
    return caminho;
}

QString Script(const QString& caminho)
{
    return qEnvironmentVariable("MOR3_SOURCE_DIR") + "/tests/" + caminho;
}

} // namespace

Sink::Sink()
{
    processo_.setProgram("/usr/bin/python3");
    processo_.setArguments({Script("shared/servidores/smtp_sink.py"), caixa_.path()});
    processo_.start();
    // The script's first output line is its port. The loop ends on a complete line, or when the
    // wait times out or the process ends.
    if (processo_.waitForStarted(10000))
        while (!processo_.canReadLine() && processo_.waitForReadyRead(20000)) {
        }
    // Without a line this gives 0.
    porta_ = processo_.readLine().trimmed().toInt();
}

Sink::~Sink() { Parar(); }

// The state check lets a test stop the sink early and the destructor call this again.
void Sink::Parar()
{
    if (processo_.state() == QProcess::NotRunning)
        return;
    processo_.kill();
    processo_.waitForFinished(5000);
}

QStringList Sink::Mensagens() const
{
    QStringList nomes = QDir(caixa_.path()).entryList({"*.eml"}, QDir::Files);
    // Sorted by number, since by name "mensagem10.eml" would come before "mensagem2.eml". For the
    // former, mid(8) leaves "10.eml" and chopped(4) leaves "10".
    std::sort(nomes.begin(), nomes.end(), [](const QString& a, const QString& b) {
        return a.mid(8).chopped(4).toInt() < b.mid(8).chopped(4).toInt();   // "mensagem<n>.eml"
    });
    QStringList r;
    for (const QString& n : nomes) {
        QFile f(caixa_.filePath(n));
        // Latin-1 maps each byte to one character, so LeMensagem can write the same bytes back.
        if (f.open(QIODevice::ReadOnly))
            r << QString::fromLatin1(f.readAll());
    }
    return r;
}

QStringList Sink::Logins() const
{
    QStringList r;
    for (const QString& m : Mensagens())
        r << m.section("\r\n", 0, 0).mid(QString("X-Sink-Auth: ").size());
    return r;
}

QJsonObject LeMensagem(const QString& bruta)
{
    QTemporaryDir dir;
    const QString caminho = dir.filePath("m.eml");
    QFile f(caminho);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bruta.toLatin1());
    // Closed first, so the bytes are on disk when the other process opens the file.
    f.close();
    const auto r = os::RunAndWait("/usr/bin/python3", {Script("platform/net/servers.py"), "parse", caminho}, 30000);
    EXPECT_EQ(r.exitCode, 0) << r.errors.toStdString();
    return QJsonDocument::fromJson(r.output).object();
}

QString TextoDaParte(const QJsonObject& mensagem, const QString& tipo)
{
    // A part of the right type but without "text" is passed over; with no match the result is an
    // empty string.
    for (const auto& v : mensagem["parts"].toArray())
        if (v.toObject()["type"].toString() == tipo && v.toObject().contains("text"))
            return v.toObject()["text"].toString();
    return {};
}

void BancoMensagens::SetUp()
{
    ASSERT_TRUE(pasta.isValid());
    caminhoBanco = pasta.filePath("teste.fdb");
    const QStringList linhas = linhasDoModelo.Recolhe(linhasModelo, [this] { LinhasDeTodoCaso(); });
    // Equal sizes mean that the fixture added nothing, so the shared model is copied. Agenda adds
    // seven statements to the one here, and 8 against 1 takes the other branch.
    if (linhas.size() == linhasModelo.size())
        ASSERT_TRUE(test::CopiaBanco(Modelo(), caminhoBanco));
    else
        ASSERT_TRUE(test::CopiaModeloNovo(caminhoBanco, linhas));
    test::PreparaSessao(pasta.path());
    tela = std::make_unique<ui::ScriptedInteraction>();
    tela->OnFailure = [](const QString& f) { ADD_FAILURE() << f.toStdString(); };
    SetFuncaoEncerramento([](int) {});
    dm = std::make_unique<TdmGlobal>();
    dm->ArgumentosLinhaComando = {"SISTEMA"};
    // The file and the login below are in place before DataModuleCreate, which connects without a
    // login window.
    ASSERT_TRUE(GravarLinhasArquivo(Pasta() + "ArqCam.ini", {caminhoBanco, "[Ultimo_Usuario_Conectado]", "SYSDBA"}));
    RegistrarLogin([](TdmGlobal&) {
        IbUserName = "SYSDBA";
        IbPassword = "masterkey";
        return true;
    });
    dm->DataModuleCreate();
    ASSERT_TRUE(dm->Database1.Connected());
}

void BancoMensagens::TearDown()
{
    // TearDown also runs after a SetUp that stopped at an assertion, when dm may still be null.
    if (dm && dm->Database1.Connected()) {
        EXPECT_EQ(Conta("ARQLOGEXCEPT"), errosEsperados)
            << Valor("select list(EXCPROCEDIMENTO || ': ' || substring(EXCEXCECAO from 1 for 200), ' / ') "
                     "from ARQLOGEXCEPT").toString().toStdString();
    }
    // The data module goes before the connections are closed, and the interaction outlives it.
    dm.reset();
    test::FechaConexoes();
    RegistrarLogin({});
    SetFuncaoEncerramento(nullptr);
    tela.reset();
    // These are globals, so a value left by one test would reach the next one in the process.
    bGravaLog = bDesligarMensagens = bDetectarErroSQL = false;
}

void BancoMensagens::Executa(const QString& sql)
{
    if (!linhasDoModelo.Guarda(sql))
        test::ExecOn(caminhoBanco, sql);
}

QVariant BancoMensagens::Valor(const QString& sql) { return test::ScalarOn(caminhoBanco, sql); }

int BancoMensagens::Conta(const QString& tabela, const QString& condicao)
{
    // The condition brings its own "where", as in Conta("ENVIO_TESTE", "where SITUACAO = 'N'").
    return Valor("select count(*) from " + tabela + " " + condicao).toInt();
}

void BancoMensagens::GravaConta(const QString& arquivo, int porta, const QString& tls, const QString& usuario,
                                const QString& remetente, const QString& contentType, const QString& papelCarta)
{
    email::TConfigEmail c;
    c.SetValor(email::lRemetente, remetente);
    c.SetValor(email::lSMTP, "127.0.0.1");
    c.SetValor(email::lUsuarioConta, usuario);
    c.SetValor(email::lSenhaConta, "s3nha");
    c.SetValor(email::lContentType, contentType);
    c.SetValor(email::lPorta, QString::number(porta));
    c.SetValor(email::lTLS, tls);
    c.SetValor(email::lNomeRemetente, "Loja Teste");
    c.SetValor(email::lPapelCarta, papelCarta);
    c.SetValor(email::lEmailCopia, "copia@empresa.com.br");
    c.SetValor(email::lUsarCnfOutlook, "N");
    c.SetValor(email::lTempoEntreDisparos, "0");
    // An assertion that fails in a helper leaves the helper, not the test that called it.
    ASSERT_TRUE(email::GravarConfigEmail(QDir::isAbsolutePath(arquivo) ? arquivo : Pasta() + arquivo, c));
}

void BancoMensagens::GravaArquivo(const QString& nome, const QByteArray& bytes)
{
    QFile f(QDir::isAbsolutePath(nome) ? nome : Pasta() + nome);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

QByteArray BancoMensagens::LeArquivo(const QString& caminho) const
{
    QFile f(QDir::isAbsolutePath(caminho) ? caminho : Pasta() + caminho);
    // A file that can't be opened reads like an empty one.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void BancoMensagens::Empresa(const QString& atribuicao)
{
    // The update goes through another connection, so the query is closed before it and opened
    // again to read the new values. There is no "where": the assignment reaches every row of EA.
    dm->quEmpresa.Close();
    Executa("update EA set " + atribuicao);
    dm->quEmpresa.Open();
}

} // namespace mensagens_teste
