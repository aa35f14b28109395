/*
 * Gives each test its own database copy in a temporary folder, starts the data module on it, and
 * takes both down again. The SQL helpers reach the copy by its path, apart from the data module's
 * connection, so the two sides see each other's work only once it is committed.
 */
#include "BancoVendas.h"
#include "support/ModeloNovoBanco.h"
#include "support/SessaoTeste.h"
#include "support/TestDatabase.h"
#include "core/uExcecao.h"
#include "shared/uGlobal.h"
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariant>
#include <memory>

void BancoVendas::SetUp()
{
    ASSERT_TRUE(pasta.isValid());
    caminhoBanco = pasta.filePath("teste.fdb");
    ASSERT_TRUE(CopiaModelo(caminhoBanco));
    test::PreparaSessao(pasta.path());
    tela = std::make_unique<ui::ScriptedInteraction>();
    SetFuncaoEncerramento([](int) {});
    dm = std::make_unique<TdmGlobal>();
    dm->ArgumentosLinhaComando = {"SISTEMA"};
    // The settings file and the login handler must both be in place before DataModuleCreate runs;
    // the connection is asserted right after it.
    ASSERT_TRUE(GravarLinhasArquivo(pasta.path() + "/ArqCam.ini", {caminhoBanco, "[Ultimo_Usuario_Conectado]", "SYSDBA"}));
    RegistrarLogin([](TdmGlobal&) {
        IbUserName = "SYSDBA";
        IbPassword = "masterkey";
        return true;
    });
    dm->DataModuleCreate();
    ASSERT_TRUE(dm->Database1.Connected());
    ASSERT_NE(dmVendas(), nullptr);
}

bool BancoVendas::CopiaModelo(const QString& destino)
{
    return test::CopiaModeloNovo(destino, LinhasFixas());
}

void BancoVendas::TearDown()
{
    // TearDown also runs after a fatal failure in SetUp, so tela and dm may still be null here.
    if (HasFailure() && tela)
        for (const ui::Shown& s : tela->History())
            ADD_FAILURE() << "shown: " << s.title.toStdString() << " | " << s.text.toStdString();
    if (dm && dm->Database1.Connected()) {
        EXPECT_EQ(Valor("select count(*) from ARQLOGEXCEPT").toInt(), errosEsperados)
            << Valor("select list(EXCPROCEDIMENTO || ': ' || cast(substring(EXCEXCECAO from 1 for 300) as varchar(300)), "
                     "' / ') from ARQLOGEXCEPT").toString().toStdString();
    }
    dm.reset();
    RegistrarLogin({});
    SetFuncaoEncerramento(nullptr);
    tela.reset();
    bGravaLog = bDesligarMensagens = false;
}

void BancoVendas::Executa(const QString& sql) { test::ExecOn(caminhoBanco, sql); }

QVariant BancoVendas::Valor(const QString& sql) { return test::ScalarOn(caminhoBanco, sql); }

QStringList BancoVendas::Coluna(const QString& sql)
{
    // The query must yield exactly one column, since t(x) names one. Rows a and b come back as
    // "a|b" and are split again; list skips nulls.
    const QString lista = Valor("select list(x, '|') from (" + sql + ") as t(x)").toString();
    return lista.isEmpty() ? QStringList() : lista.split('|');
}

void BancoVendas::Empresa(const QString& atribuicao)
{
    // Reopening makes the data module read the new values. The update has no where clause, so it
    // changes every EA row.
    dm->quEmpresa.Close();
    Executa("update EA set " + atribuicao);
    dm->quEmpresa.Open();
}
