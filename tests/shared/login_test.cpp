// The login window as Database1BeforeConnect shows it: the station file it keeps, "-NaoGravar", the database
// list, a refused login, and no clear password left anywhere.
#include "BancoShared.h"
#include "platform/os/os.h"
#include "shared/uGlobal.h"
#include "shared/uLogin.h"
#include <QComboBox>
#include <QDirIterator>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>
#include <QByteArray>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace {

// Each test gets a temporary folder standing in for the program folder, with its own copy of the
// model database, and drives the real login window through DataModuleCreate. A test writes
// ArqCam.ini, queues the user's actions with NoLogin and only then calls DataModuleCreate, because
// the queued actions run inside the window's modal loop. Messages land in the scripted interaction
// and end requests in codigoEncerramento. The outcome is read back from the global variables, the
// data module and the files in the folder.
class Login : public ::testing::Test {
protected:
    // The globals outlive a test, so each one used here is set again by hand. When an ASSERT fails
    // in here the test body is skipped but TearDown still runs, possibly with dm and tela still
    // null.
    void SetUp() override
    {
        ASSERT_TRUE(pasta.isValid());
        banco = pasta.filePath("dados.fdb");
        ASSERT_TRUE(BancoShared::CopiaModelo(banco));
        sCaminhoSistema = pasta.path() + '/';
        os::SetProgramFolder(pasta.path());
        os::SetSettingsFolder(pasta.path());
        // The key lives in a folder of its own, so ArquivosCom, which searches only pasta, does
        // not read it.
        os::SetProtectionKeyFile(chave.filePath("chave.key"));
        dDataInicializacao = QDateTime::currentDateTime();
        IbUserName.clear();
        IbPassword.clear();
        IbUserGroup.clear();
        sCaminhoDravePreview.clear();
        bNaoGravarArquivo = false;
        bGravaLog = true;   // the trace is on: the password must not reach it
        iNivelLog = 0;
        tela = std::make_unique<ui::ScriptedInteraction>();
        // An end request is recorded instead of ending the test binary. The handler captures this,
        // so TearDown has to remove it before the fixture goes away.
        SetFuncaoEncerramento([this](int codigo) { codigoEncerramento = codigo; });
        RegistrarLogin(ExecutaLogin);
        NovoDataModule();
    }
    void NovoDataModule()
    {
        // The old module is destroyed before the new one is built; assigning directly would have
        // both alive, with the old connection still open, while the constructor runs.
        dm.reset();
        dm = std::make_unique<TdmGlobal>();
        dm->ArgumentosLinhaComando = {"SISTEMA"};
        dm->Database1.AfterConnect = nullptr;   // the start-up steps are not this test's business
    }
    void TearDown() override
    {
        // The module goes first, while the interaction and the end handler it may still call
        // exist.
        dm.reset();
        // A test's hooks capture its local variables by reference, and those are already gone
        // here.
        RegistrarGanchosMensagemLogin({}, {});
        SetFuncaoEncerramento(nullptr);
        bGravaLog = false;
        bNaoGravarArquivo = false;
        tela.reset();
    }

    // A failed ASSERT leaves only this helper: the test is marked as failed but runs on.
    void GravaArqCam(const QStringList& linhas) { ASSERT_TRUE(GravarLinhasArquivo(Arquivo("ArqCam.ini"), linhas)); }
    QString Arquivo(const QString& nome) const { return pasta.filePath(nome); }
    QStringList ArqCam() const { return LerLinhasArquivo(Arquivo("ArqCam.ini")); }

    // What the user does in the login window once it shows (runs inside its modal loop).
    void NoLogin(std::function<void(TfmLogin&)> passo)
    {
        // The zero timer fires only once an event loop runs, which is the one the login window
        // opens later. The step is captured by value because the parameter is gone by then. If no
        // window came up, the step is skipped and apareceu stays false.
        QTimer::singleShot(0, [this, passo] {
            if (!fmLogin)
                return;
            apareceu = true;
            passo(*fmLogin);
            // The pointer is read again because the step may have closed the window. Without this
            // click the modal loop would go on and DataModuleCreate would not return.
            if (fmLogin && fmLogin->isVisible())
                fmLogin->btCancelar->click();   // a step that left it open ends it
        });
    }
    // click() runs the button's handler before it returns, so a refusal message can be read right
    // after this call.
    static void Entra(TfmLogin& fm, const QString& usuario, const QString& senha)
    {
        fm.edUsuario->setText(usuario);
        fm.edSenha->setText(senha);
        fm.btEntrar->click();
    }

    // Files of the program folder (traces, station files, settings) that hold the text.
    QStringList ArquivosCom(const QString& texto) const
    {
        QStringList r;
        for (QDirIterator it(pasta.path(), QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
            QFile f(it.next());
            if (!f.open(QIODevice::ReadOnly))
                continue;
            const QByteArray dados = f.readAll();
            // Both encodings are tried because an accented text has different bytes in each; for
            // plain ASCII the two searches are the same. The database copy is in the folder too
            // and is searched like any other file.
            if (dados.contains(texto.toUtf8()) || dados.contains(texto.toLatin1()))
                r << f.fileName();
        }
        return r;
    }

    QTemporaryDir pasta, chave;
    QString banco;
    std::unique_ptr<ui::ScriptedInteraction> tela;
    std::unique_ptr<TdmGlobal> dm;
    // -1 means that no end request arrived.
    int codigoEncerramento = -1;
    bool apareceu = false;
};

// Pads with empty lines up to ate entries; a list already that long comes back unchanged.
QStringList Preenche(QStringList l, int ate)
{
    while (l.size() < ate)
        l << QString();
    return l;
}

} // namespace

TEST_F(Login, PreencheComOUsuarioAtualEGravaAsLinhasDaEstacao)
{
    struct Caso {
        const char* nome;
        QStringList antes;
        QStringList depois;
    };
    QStringList longo = Preenche({banco, "[Ultimo_Usuario_Conectado]", "joao", "[Banco_Dados_DravePreview]", "dpv.gdb"}, 17);
    longo[14] = "fmVendas";
    QStringList longoDepois = longo;
    longoDepois[2] = "MARIA";
    const Caso casos[] = {
        {"uma_linha", {banco}, {banco, "[Ultimo_Usuario_Conectado]", "MARIA"}},
        {"dezessete_linhas", longo, longoDepois},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The previous case left MARIA logged in and its module connected; both are cleared so
        // that the name shown can only come from the file.
        IbUserName.clear();
        NovoDataModule();
        GravaArqCam(c.antes);
        QString mostrado;
        NoLogin([&](TfmLogin& fm) {
            mostrado = fm.edUsuario->text();
            EXPECT_FALSE(fm.cbBanco->isVisibleTo(&fm)) << "no database list, no database choice";
            Entra(fm, "maria", "Senha-Clara-9q2");
        });
        dm->DataModuleCreate();
        EXPECT_TRUE(apareceu);
        // The one-line file has no index 2, so value(2) is empty and SYSDBA is expected; the long
        // file holds joao there, so JOAO is expected.
        EXPECT_EQ(mostrado, QString(c.antes.value(2)).toUpper().isEmpty() ? "SYSDBA" : QString(c.antes.value(2)).toUpper());
        EXPECT_TRUE(dm->Database1.Connected());
        EXPECT_EQ(IbUserName, "MARIA");
        EXPECT_EQ(ArqCam(), c.depois);
        EXPECT_TRUE(tela->MessageTexts().isEmpty()) << tela->MessageTexts().join(" | ").toStdString();
        apareceu = false;
    }
    // Checked before the search below, which would prove nothing about the trace if no trace
    // existed.
    EXPECT_TRUE(QFileInfo::exists(ArquivoLogAtual())) << "the trace was written";
    EXPECT_EQ(ArquivosCom("Senha-Clara-9q2"), QStringList{}) << "the password is written nowhere";
}

TEST_F(Login, NaoGravarDeixaOArquivoDaEstacaoComoEstava)
{
    dm->ArgumentosLinhaComando = {"SISTEMA", "-NaoGravar"};
    GravaArqCam({banco, "[Ultimo_Usuario_Conectado]", "JOAO"});
    NoLogin([](TfmLogin& fm) {
        fm.edUsuario->setText("maria");
        fm.edSenha->setText("x");
        QTest::keyClick(fm.edSenha, Qt::Key_Return);   // Enter confirms
    });
    dm->DataModuleCreate();
    EXPECT_TRUE(dm->Database1.Connected());
    EXPECT_EQ(IbUserName, "MARIA");
    EXPECT_TRUE(bNaoGravarArquivo);
    // The file still names JOAO although MARIA is the one connected.
    EXPECT_EQ(ArqCam(), (QStringList{banco, "[Ultimo_Usuario_Conectado]", "JOAO"}));
}

TEST_F(Login, OGrupoEOPapelConcedidoAoUsuario)
{
    {
        auto copia = test::TestDatabase::CopyOf(banco, 3);
        copia->Exec("create role VENDAS");
        copia->Exec("grant VENDAS to MARIA");
        // Closed before the file is copied, so that no open connection still holds it.
        copia->Db().Close();
        // QFile::copy does not overwrite, so the old file has to go first.
        QFile::remove(banco);
        ASSERT_TRUE(QFile::copy(copia->Path(), banco));
    }
    GravaArqCam({banco, "[Ultimo_Usuario_Conectado]", "MARIA"});
    NoLogin([](TfmLogin& fm) { Entra(fm, "maria", "x"); });
    dm->DataModuleCreate();
    ASSERT_TRUE(dm->Database1.Connected());
    // SetUp cleared the group and the test does not set it, so VENDAS can only come from the grant
    // in the database.
    EXPECT_EQ(IbUserGroup, "VENDAS");
    EXPECT_TRUE(dm->Database1.Params.contains("sql_role_name=VENDAS")) << "the connection takes the group as its role";
}

TEST_F(Login, ListaDeBancosEscolheOBancoEGuardaOCaminhoEAVisualizacao)
{
    const QString outro = pasta.filePath("filial.fdb");
    ASSERT_TRUE(BancoShared::CopiaModelo(outro));
    const QString credencial = os::Protect("Senha-Da-Lista-51x");
    // The fields are description, path, user, credential and preview path. The blank fourth line
    // gives no entry, hence the count of 3.
    ASSERT_TRUE(GravarLinhasArquivo(Arquivo("MorDBList.ini"),
                                    {"Filial Centro;" + outro + ";pedro;" + credencial + ";servidor:/dados/dpv.gdb",
                                     "Matriz;" + banco + ";;;",
                                     "Antigo;" + outro + ";ana;senha-em-claro;", ""}));
    GravaArqCam({banco, "[Ultimo_Usuario_Conectado]", "JOAO"});
    int preselecionado = -1;
    // Starts as "?" so that a step that did not run cannot pass for an empty password.
    QString usuarioDaLista, senhaDaLista, senhaClara = "?";
    NoLogin([&](TfmLogin& fm) {
        EXPECT_TRUE(fm.cbBanco->isVisibleTo(&fm));
        EXPECT_EQ(fm.cbBanco->count(), 3);
        preselecionado = fm.cbBanco->currentIndex();
        fm.grab().save(qEnvironmentVariable("MOR3_BUILD_DIR") + "/ui-login.png");   // for a person to look at
        fm.cbBanco->setCurrentIndex(2);
        // setCurrentIndex does not emit activated, which Qt keeps for a choice made by the user,
        // so the test emits it.
        emit fm.cbBanco->activated(2);
        senhaClara = fm.edSenha->text();
        // Entry 0 is chosen last, so its path, user and password are the ones the login uses.
        fm.cbBanco->setCurrentIndex(0);
        emit fm.cbBanco->activated(0);
        usuarioDaLista = fm.edUsuario->text();
        senhaDaLista = fm.edSenha->text();
        fm.btEntrar->click();
    });
    dm->DataModuleCreate();
    EXPECT_EQ(preselecionado, 1) << "the entry whose path is line 0";
    EXPECT_EQ(senhaClara, "") << "a credential kept in clear is not used";
    EXPECT_EQ(usuarioDaLista, "PEDRO");
    EXPECT_EQ(senhaDaLista, "Senha-Da-Lista-51x") << "the protected credential fills the password";
    ASSERT_TRUE(dm->Database1.Connected());
    EXPECT_EQ(dm->Database1.DatabaseName, outro);
    EXPECT_EQ(IbDatabaseName, outro);
    EXPECT_EQ(IbUserName, "PEDRO");
    EXPECT_EQ(sCaminhoDravePreview, "servidor:/dados/dpv.gdb");
    // Index 3 is filled with a blank line so that the preview path lands on index 4, the place it
    // has in the longer station file of the first test.
    EXPECT_EQ(ArqCam(), (QStringList{outro, "[Ultimo_Usuario_Conectado]", "PEDRO", "", "servidor:/dados/dpv.gdb"}));
    EXPECT_EQ(ArquivosCom("Senha-Da-Lista-51x"), QStringList{});
}

TEST_F(Login, CanceladoEncerraOProgramaEOsGanchosRodam)
{
    GravaArqCam({banco, "[Ultimo_Usuario_Conectado]", "JOAO"});
    QStringList ganchos;
    RegistrarGanchosMensagemLogin([&] { ganchos << "mostrar"; }, [&] { ganchos << "fechar"; });
    QString aviso;
    bool continuouAberto = false;
    NoLogin([&](TfmLogin& fm) {
        Entra(fm, "  ", "x");
        // Read before the cancel, so it is the answer to the blank user name.
        aviso = tela->LastMessage();
        continuouAberto = fm.isVisible();
        fm.btCancelar->click();
    });
    // The recording handler returns instead of ending the process, so the cancelled login leaves
    // DataModuleCreate as EAbort.
    EXPECT_THROW(dm->DataModuleCreate(), db::EAbort);
    EXPECT_EQ(aviso, "Informe o usuário.");
    EXPECT_TRUE(continuouAberto);
    EXPECT_EQ(codigoEncerramento, SaidaLogin) << "a cancelled login ends the program";
    EXPECT_FALSE(dm->Database1.Connected());
    // Each hook runs once, in this order, even though a refused attempt came before the cancel.
    EXPECT_EQ(ganchos, (QStringList{"mostrar", "fechar"}));
    EXPECT_EQ(ArqCam(), (QStringList{banco, "[Ultimo_Usuario_Conectado]", "JOAO"})) << "nothing written";
}

// Embedded databases take any password: the refusal needs the loopback server.
TEST_F(Login, SenhaErradaNoServidorMostraOMotivoEDeixaTentarDeNovo)
{
    const QString servidor = qEnvironmentVariable("MOR3_FB_SERVER");
    if (servidor.isEmpty())
        GTEST_SKIP() << "MOR3_FB_SERVER not set";
    const QString senhaCerta = qEnvironmentVariable("MOR3_FB_PASSWORD");
    GravaArqCam({servidor + ":" + banco, "[Ultimo_Usuario_Conectado]", "SYSDBA"});
    QString motivo;
    bool continuouAberto = false;
    NoLogin([&](TfmLogin& fm) {
        Entra(fm, "SYSDBA", "Senha-Errada-3k8");
        motivo = tela->LastMessage();
        continuouAberto = fm.isVisible();
        if (!senhaCerta.isEmpty())
            Entra(fm, "SYSDBA", senhaCerta);
    });
    // With no right password to type, NoLogin cancels the window after the refusal, and the call
    // ends in EAbort.
    if (senhaCerta.isEmpty()) {
        EXPECT_THROW(dm->DataModuleCreate(), db::EAbort);
    } else {
        dm->DataModuleCreate();
        EXPECT_TRUE(dm->Database1.Connected());
        EXPECT_EQ(dm->Database1.DatabaseName, servidor + ":" + banco);
        dm->Database1.Close();
    }
    EXPECT_EQ(motivo, "Usuário ou senha inválidos.");
    EXPECT_TRUE(continuouAberto) << "the user types the password again";
    EXPECT_EQ(ArquivosCom("Senha-Errada-3k8"), QStringList{});
    // An empty text is found in every file, so the search makes sense only with a password set.
    if (!senhaCerta.isEmpty()) {
        EXPECT_EQ(ArquivosCom(senhaCerta), QStringList{});
    }
}
