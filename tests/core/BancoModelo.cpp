/*
 * Gives each test a session on its own copy of a database file and takes it down afterwards. The
 * copy comes first, then PreparaBanco may change it, and only then does the data module connect.
 * Executa and Valor reach the file outside the data module, so Confirma goes before a Valor that
 * must see the module's writes, and ReabreEmpresa after an Executa that changes the company row.
 */
#include "BancoModelo.h"
#include "support/ModeloNovoBanco.h"
#include "support/SessaoTeste.h"
#include "support/TestDatabase.h"
#include "core/uExcecao.h"
#include <QFile>
#include <QIODevice>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>
#include <QVariant>
#include <memory>

void BancoModelo::SetUp()
{
    ASSERT_TRUE(pasta.isValid());
    caminhoBanco = pasta.filePath("teste.fdb");
    ASSERT_TRUE(test::CopiaBanco(test::ModeloNovoBanco(3).arquivo, caminhoBanco));
    test::PreparaSessao(pasta.path());
    PreparaBanco();
    dDataInicializacao = QDateTime(QDate(2026, 12, 16), QTime(8, 30, 15, 123));
    iVersaoFB = 30;
    iNivelLog = 0;
    tela = std::make_unique<ui::ScriptedInteraction>();
    SetFuncaoEncerramento([](int) {});
    dm = new TdmGlobal();
    dmGlobal = dm;
    // Both handlers are cleared before Open, so connecting runs neither of them.
    dm->Database1.BeforeConnect = nullptr;
    dm->Database1.AfterConnect = nullptr;
    dm->Database1.DatabaseName = caminhoBanco;
    dm->Database1.Params = test::EmbeddedParams();
    dm->Database1.Open();
    IbUserName = "SYSDBA";
    dm->quEmpresa.Open();
}

void BancoModelo::TearDown()
{
    SetFuncaoEncerramento(nullptr);
    delete dm;
    if (dmGlobal == dm)
        dmGlobal = nullptr;
    dm = nullptr;
    tela.reset();
    bGravaLog = bDesligarMensagens = bDetectarErroSQL = false;
}

void BancoModelo::Executa(const QString& sql)
{
    test::ExecOn(caminhoBanco, sql);
}

QVariant BancoModelo::Valor(const QString& sql)
{
    return test::ScalarOn(caminhoBanco, sql);
}

void BancoModelo::Confirma()
{
    if (dm->IBTransaction1.InTransaction())
        dm->IBTransaction1.Commit();
}

void BancoModelo::ReabreEmpresa()
{
    dm->quEmpresa.Close();
    // Ends the transaction the query was reading in, so that the reopened query starts from the
    // rows committed by then.
    if (dm->quEmpresa.GetTransaction() && dm->quEmpresa.GetTransaction()->InTransaction())
        dm->quEmpresa.GetTransaction()->Commit();
    dm->quEmpresa.Open();
}

QString BancoModelo::LerTrace() const
{
    QFile f(ArquivoLogAtual());
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll());
}
