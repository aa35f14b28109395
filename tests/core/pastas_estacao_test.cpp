// Where a station keeps its files: the program folder of an installation that has its station file, the user's
// XDG folders for a tree the package installed, a shared folder named by the setting; the start-up on each.
#include "NucleoTeste.h"
#include "platform/os/Settings.h"
#include "platform/os/Station.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>

namespace {

// Builds a fake installed tree and a fake user home under the test folder, lets
// EscolhePastasEstacao choose between them, and checks the path ArquivoPrograma then gives for a
// file name. What steers the choice is the package marker, an ArqCam.ini in the tree, a setting,
// and a path already held in sCaminhoSistema. That path, the data folder and the environment
// belong to the whole process, so they are cleared or put back around the tests.
class PastasEstacao : public NucleoTeste {
protected:
    void SetUp() override
    {
        NucleoTeste::SetUp();
        instalado = Pasta() + "usr/lib/mor3ug70";
        casa = Pasta() + "casa";
        ASSERT_TRUE(QDir().mkpath(instalado));
        // The old values are kept in this order and put back by index, so the list in TearDown
        // must name the variables in the same order.
        for (const char* v : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME"})
            antes << qEnvironmentVariable(v);
        qputenv("XDG_CONFIG_HOME", (casa + "/.config").toUtf8());
        qputenv("XDG_DATA_HOME", (casa + "/.local/share").toUtf8());
        qputenv("XDG_STATE_HOME", (casa + "/.local/state").toUtf8());
        os::SetProgramFolder(instalado);
        sCaminhoSistema.clear();
    }
    void TearDown() override
    {
        const char* nomes[] = {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME"};
        // An empty saved value stands for a variable that was not set, which is removed again
        // instead of being left set to an empty text.
        for (int i = 0; i < 3; ++i)
            antes[i].isEmpty() ? qunsetenv(nomes[i]) : qputenv(nomes[i], antes[i].toUtf8());
        os::SetDataFolder({});
        NucleoTeste::TearDown();
    }
    // Makes an empty file and its parent folders, emptying a file already there. A failed
    // assertion in here ends only this helper, not the test that called it.
    void Arquivo(const QString& caminho)
    {
        QDir().mkpath(QFileInfo(caminho).path());
        QFile f(caminho);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    void Marca() { Arquivo(instalado + "/" + kMarcaPacote); }

    QString instalado, casa;
    QStringList antes;
};

TEST_F(PastasEstacao, ArvoreDoPacoteGuardaTudoNasPastasDoUsuario)
{
    Marca();
    Arquivo(instalado + "/sobre.bmp");
    EscolhePastasEstacao();
    const QString config = casa + "/.config/mor3ug70/", dados = casa + "/.local/share/mor3ug70/",
                  estado = casa + "/.local/state/mor3ug70/";
    EXPECT_TRUE(PastasDoUsuario());
    EXPECT_TRUE(InstalacaoPorPacote());
    EXPECT_EQ(sCaminhoSistema, dados);
    EXPECT_EQ(os::DataFolder() + "/", dados);
    struct Caso {
        const char* nome;
        QString esperado;
    };
    // The name alone decides the folder: the listed settings files go to config, SqlQuery and
    // MorSQL to state, the rest to data, even another .ini. A backslash becomes a folder
    // separator, so "Boletos\remessa.txt" is looked for in Boletos.
    const Caso casos[] = {
        {"ArqCam.ini", config + "ArqCam.ini"},
        {"Scroll.ini", config + "Scroll.ini"},
        {"EmailBaixaOrigMin.ini", config + "EmailBaixaOrigMin.ini"},
        {"MsgEmail.ini", config + "MsgEmail.ini"},
        {"CfgEmail2.ini", config + "CfgEmail2.ini"},
        {"fmPesquisa_RapidaCliente.ini", dados + "fmPesquisa_RapidaCliente.ini"},
        {"Boletos\\remessa.txt", dados + "Boletos/remessa.txt"},
        {"SqlQuery", estado + "SqlQuery"},
        {"MorSQL/x.sql", estado + "MorSQL/x.sql"},
        {"sobre.bmp", instalado + "/sobre.bmp"},   // what the package ships is read where it is
    };
    for (const Caso& c : casos)
        EXPECT_EQ(ArquivoPrograma(c.nome), c.esperado) << c.nome;
    // the user's own copy of a shipped file wins
    Arquivo(dados + "sobre.bmp");
    EXPECT_EQ(ArquivoPrograma("sobre.bmp"), dados + "sobre.bmp");
    for (const QString& p : {config, dados, estado})
        EXPECT_EQ(QFileInfo(p).permissions() & (QFileDevice::ReadOther | QFileDevice::ReadGroup), 0) << p.toStdString();

    // the station starts from the station file of the configuration folder and traces into the state folder
    ASSERT_TRUE(GravarLinhasArquivo(config + "ArqCam.ini", {caminhoBanco, "[Ultimo_Usuario_Conectado]", "SYSDBA"}));
    // The trace flag and the login callback have to be in place before DataModuleCreate, which is
    // expected to come back connected and already tracing.
    bGravaLog = true;
    RegistrarLogin([](TdmGlobal&) {
        IbPassword = "masterkey";
        return true;
    });
    dm->DataModuleCreate();
    ASSERT_TRUE(dm->Database1.Connected());
    EXPECT_EQ(dm->Database1.DatabaseName, caminhoBanco);
    EXPECT_TRUE(ArquivoLogAtual().startsWith(estado + "SqlQuery/")) << ArquivoLogAtual().toStdString();
    EXPECT_TRUE(QFileInfo::exists(ArquivoLogAtual()));
    EXPECT_EQ(QDir(instalado).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              (QStringList{kMarcaPacote, "sobre.bmp"}))
        << "nothing is written in the installed tree";
}

TEST_F(PastasEstacao, PastaDoProgramaComArquivoDaEstacaoContinuaComoEra)
{
    struct Caso {
        const char* nome;
        bool marca;
        bool estacao;
        bool doUsuario;
    };
    const Caso casos[] = {
        {"pacote_com_estacao", true, true, false},
        {"pasta_gravavel_sem_estacao", false, false, false},
        {"pacote_sem_estacao", true, false, true},
    };
    for (const Caso& c : casos) {
        // Each case starts from a bare tree: the ArqCam.ini left by the first case would otherwise
        // turn the third into a package with a station file.
        QFile::remove(instalado + "/" + kMarcaPacote);
        QFile::remove(instalado + "/ArqCam.ini");
        if (c.marca)
            Marca();
        if (c.estacao)
            Arquivo(instalado + "/ArqCam.ini");
        // A path already set is kept by EscolhePastasEstacao, so without this the second case
        // would only repeat the answer of the first.
        sCaminhoSistema.clear();
        os::SetDataFolder({});
        EscolhePastasEstacao();
        EXPECT_EQ(PastasDoUsuario(), c.doUsuario) << c.nome;
        EXPECT_EQ(sCaminhoSistema == instalado + "/", !c.doUsuario) << c.nome;
        EXPECT_EQ(ArquivoPrograma("ArqCam.ini") == instalado + "/ArqCam.ini", !c.doUsuario) << c.nome;
    }
    // a folder set by hand (the tests, MOR3_PASTA_SISTEMA) is kept whatever the tree
    sCaminhoSistema = Pasta();
    // The tree still has the marker and no station file, which in the last case led to the user's
    // folders; here the path set beforehand wins.
    EscolhePastasEstacao();
    EXPECT_EQ(sCaminhoSistema, Pasta());
    EXPECT_FALSE(PastasDoUsuario());
    EXPECT_EQ(ArquivoPrograma("SqlQuery"), Pasta() + "SqlQuery");
}

TEST_F(PastasEstacao, ConfiguracaoApontaAEstacaoParaUmaPastaCompartilhada)
{
    Marca();
    const QString compartilhada = Pasta() + "rede/mor3";
    ASSERT_TRUE(QDir().mkpath(compartilhada));
    os::WriteSetting("Estacao/PastaCompartilhada", compartilhada);
    EscolhePastasEstacao();
    // Removed as soon as the choice is made, so that no later test finds it; the chosen folder
    // stays in sCaminhoSistema.
    os::DeleteSetting("Estacao/PastaCompartilhada");
    EXPECT_EQ(sCaminhoSistema, compartilhada + "/");
    EXPECT_FALSE(PastasDoUsuario());
    EXPECT_EQ(ArquivoPrograma("ArqCam.ini"), compartilhada + "/ArqCam.ini");
    EXPECT_EQ(ArquivoPrograma("SqlQuery"), compartilhada + "/SqlQuery");
}

} // namespace
