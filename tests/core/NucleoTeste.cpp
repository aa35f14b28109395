/*
 * Prepares one model database for the whole run and gives each test a fresh copy, a new data
 * module and cleared start-up hooks. SetUp creates the module without connecting it; a test that
 * needs the connection calls Conectar, which writes the settings file, registers a login answer
 * and runs DataModuleCreate. TearDown clears the hooks again, so nothing a test registered reaches
 * the next one.
 */
#include "support/TestDatabase.h"
#include "support/SessaoTeste.h"
#include "support/ModeloNovoBanco.h"
#include "NucleoTeste.h"
#include "platform/os/os.h"
#include "shared/uGlobal.h"
#include <QFile>
#include <memory>
#include <vector>
#include <QDate>
#include <QDateTime>
#include <QIODevice>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTime>
#include <QVariant>

namespace {

// The company row, and two tables of the test's own that stand for a user's tables the generic routines read.
const QStringList comandosModelo = {
    "update EA set NOME = 'Empresa Teste', CICCGC = '12.345.678/0001-90', UGGERAL = '2', UGFILTRAFILIAL = 'N', "
    "TEMPOOCIOSO = 0, UGUTILIZAINTEGRA = 'N', UGTIRAPRINT = 'N' where CODIGO = '01'",
    "create table CLIENTE_TESTE (CODIGO varchar(5) not null primary key, NOME varchar(40), VALOR double precision, "
    "QTDE integer, LOCAL_EMPRESA varchar(2))",
    "insert into CLIENTE_TESTE values ('00001', 'ANA D''AVILA', 10.5, 3, '01')",
    "insert into CLIENTE_TESTE values ('00002', 'BRUNO', 20.25, 7, '01')",
    "insert into CLIENTE_TESTE values ('00007', 'CARLA', 0, 1, '02')",
    "create table NOTA_TESTE (TEXTO varchar(40))",   // a table without a primary key
};

// The folder is created on first use and removed when the program ends, so the model outlives
// every single test.
QTemporaryDir& PastaModelo()
{
    static QTemporaryDir p;
    return p;
}
QString CaminhoModelo() { return PastaModelo().filePath("modelo.fdb"); }

} // namespace

void NucleoTeste::SetUpTestSuite()
{
    // GoogleTest calls this once for each suite that uses the fixture; the suites after the first
    // find the model already built.
    if (QFile::exists(CaminhoModelo()))
        return;
    ASSERT_TRUE(test::CopiaModeloNovo(CaminhoModelo(), comandosModelo));
}

void NucleoTeste::SetUp()
{
    ASSERT_TRUE(pasta.isValid());
    caminhoBanco = pasta.filePath("teste.fdb");
    ASSERT_TRUE(test::CopiaBanco(CaminhoModelo(), caminhoBanco));
    test::PreparaSessao(pasta.path());
    dDataInicializacao = QDateTime(QDate::currentDate(), QTime(8, 30, 15, 123));
    sModoLote.clear();
    sChaveModoLote.clear();
    iNivelLog = 0;
    bPrimeiroLog = false;
    tela = std::make_unique<ui::ScriptedInteraction>();
    // The function holds this fixture's address, so TearDown has to unregister it before the
    // fixture is gone.
    SetFuncaoEncerramento([this](int codigo) { codigoEncerramento = codigo; });
    // the module registers its login window and the upgrade step at load; these tests check the data module
    // alone and answer the login themselves
    RegistrarLogin({});
    for (int i = 0; i < int(EtapaConexao::Quantidade); ++i)
        RegistrarEtapaConexao(EtapaConexao(i), {});
    dm = std::make_unique<TdmGlobal>();
    dm->ArgumentosLinhaComando = {"SISTEMA"};
}

void NucleoTeste::TearDown()
{
    // The data module is destroyed first, while the interaction and the end function are still in
    // place.
    dm.reset();
    for (int i = 0; i < int(EtapaConexao::Quantidade); ++i)
        RegistrarEtapaConexao(EtapaConexao(i), {});
    RegistrarLogin({});
    RegistrarDesprotecaoCredencial({});
    SetFuncaoEncerramento(nullptr);
    os::SetExecutableName({});
    tela.reset();
    bGravaLog = bDesligarMensagens = false;
}

void NucleoTeste::GravaArqCam(const QStringList& linhas)
{
    ASSERT_TRUE(GravarLinhasArquivo(Pasta() + "ArqCam.ini", linhas));
}

void NucleoTeste::Conectar()
{
    // The database path is the first line, followed by the section with the last user; it must be
    // on disk before DataModuleCreate.
    GravaArqCam({caminhoBanco, "[Ultimo_Usuario_Conectado]", "SYSDBA"});
    // Replaces the empty login set in SetUp: it fills in the password and reports success without
    // showing a window.
    RegistrarLogin([](TdmGlobal&) {
        IbPassword = "masterkey";
        return true;
    });
    dm->DataModuleCreate();
    ASSERT_TRUE(dm->Database1.Connected());
}

void NucleoTeste::Executa(const QString& sql)
{
    test::ExecOn(caminhoBanco, sql);
}

QVariant NucleoTeste::Valor(const QString& sql)
{
    return test::ScalarOn(caminhoBanco, sql);
}

QString NucleoTeste::LerTrace() const
{
    QFile f(ArquivoLogAtual());
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll());
}
