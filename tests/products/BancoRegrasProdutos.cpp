/*
 * Starts the program's data module on a fresh copy of the template, filled with the rows of
 * LinhasFixas, and records calls while it runs. The recorder, ini file and login are ready before
 * DataModuleCreate, and TearDown releases dm before the recorder, so recording spans dm's whole
 * life. Tests then compare committed rows or the recorded events.
 */
#include "BancoRegrasProdutos.h"
#include "support/ModeloNovoBanco.h"
#include "support/SessaoTeste.h"
#include "support/TestDatabase.h"
#include "shared/uGlobal.h"
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariant>
#include <memory>
#include <vector>

void BancoRegrasProdutos::SetUp()
{
    ASSERT_TRUE(pasta.isValid());
    caminhoBanco = pasta.filePath("teste.fdb");
    ASSERT_TRUE(test::CopiaModeloNovo(caminhoBanco, LinhasFixas()));
    test::PreparaSessao(pasta.path());
    tela = std::make_unique<ui::ScriptedInteraction>();
    gravador = std::make_unique<siblings::Recorder>();
    SetFuncaoEncerramento([](int) {});
    dm = std::make_unique<TdmGlobal>();
    dm->ArgumentosLinhaComando = {"SISTEMA"};
    ASSERT_TRUE(GravarLinhasArquivo(pasta.path() + "/ArqCam.ini",
                                    {caminhoBanco, "[Ultimo_Usuario_Conectado]", "SYSDBA"}));
    RegistrarLogin([](TdmGlobal&) {
        IbUserName = "SYSDBA";
        IbPassword = "masterkey";
        return true;
    });
    dm->DataModuleCreate();
    ASSERT_TRUE(dm->Database1.Connected());
    // Products data module must exist once dm is created, or the test stops here.
    ASSERT_NE(dmProdutos(), nullptr);
}

void BancoRegrasProdutos::TearDown()
{
    if (dm && dm->Database1.Connected()) {
        // Counted before dm is released. The failure text lists each logged procedure with the
        // first 300 characters of its exception.
        EXPECT_EQ(Conta("ARQLOGEXCEPT"), errosEsperados)
            << Valor("select list(EXCPROCEDIMENTO || ': ' || substring(EXCEXCECAO from 1 for 300), ' / ') from ARQLOGEXCEPT").toString().toStdString();
    }
    dm.reset();
    // The login, closing function and flags are global and would otherwise carry over into the
    // next test.
    RegistrarLogin({});
    SetFuncaoEncerramento(nullptr);
    gravador.reset();
    tela.reset();
    bGravaLog = bDesligarMensagens = false;
}

void BancoRegrasProdutos::Executa(const QString& sql) { test::ExecOn(caminhoBanco, sql); }

QVariant BancoRegrasProdutos::Valor(const QString& sql) { return test::ScalarOn(caminhoBanco, sql); }

int BancoRegrasProdutos::Conta(const QString& tabela, const QString& condicao)
{
    return Valor("select count(*) from " + tabela + " " + condicao).toInt();
}

// Opens its own connection, so only committed audit rows are returned; Open already stands on the
// first row, hence no First.
QStringList BancoRegrasProdutos::Auditoria()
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

void BancoRegrasProdutos::Empresa(const QString& atribuicao)
{
    // Closed first and reopened after the update, so that dm fetches the new values instead of
    // keeping the old row.
    dm->quEmpresa.Close();
    Executa("update EA set " + atribuicao);
    dm->quEmpresa.Open();
}

// Filters the recorded calls by their first argument, the dataset's name, and collects the third.
// Repeated events stay in the list, so a test can check how often each one came; no matching call
// gives an empty list.
QStringList BancoRegrasProdutos::Eventos(const QString& dataset) const
{
    QStringList r;
    for (const siblings::CallRecord& c : gravador->CallsOf("Mor3Cpr70", "DrvDevVerificarEvento"))
        if (c.args.value(0).toString() == dataset)
            r << c.args.value(2).toString();
    return r;
}
