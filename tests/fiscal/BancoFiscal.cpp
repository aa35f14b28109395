/*
 * Gives each test its own Firebird file and a data module connected to it. SetUp copies the
 * template, resets the session globals, then builds the module and opens it; TearDown releases
 * these and clears the flags. The helpers write through the file path and not through the module's
 * connection, so an open dataset has to be reopened to show their changes.
 */
#include "BancoFiscal.h"
#include "support/ModeloNovoBanco.h"
#include "support/SessaoTeste.h"
#include "support/TestDatabase.h"
#include "core/uExcecao.h"
#include <QDate>
#include <QDateTime>
#include <QFile>
#include <QString>
#include <QTime>
#include <memory>
#include <QVariant>
#include <vector>

void BancoFiscal::SetUp()
{
    ASSERT_TRUE(pasta.isValid());
    caminhoBanco = pasta.filePath("teste.fdb");
    // the company sells beyond its stock unless a test says otherwise
    ASSERT_TRUE(test::CopiaModeloNovo(caminhoBanco, {"update EA set ESTADO = 'SP', UGCRT = 3, NFCALCULAPORITEM = 'S', "
                                                     "NFCALCULAPORITEMOUTROS = 'I', ACEITA_NEGATIVO = 'S'"}));
    test::PreparaSessao(pasta.path());
    // A fixed clock keeps results that depend on the date the same on every run.
    dDataInicializacao = QDateTime(QDate(2026, 12, 16), QTime(8, 30));
    iVersaoFB = 30;
    iNivelLog = 0;
    tela = std::make_unique<ui::ScriptedInteraction>();
    // An empty handler keeps a rule that asks to end the program from ending the test run.
    SetFuncaoEncerramento([](int) {});
    dm = std::make_unique<TdmGlobal>();
    dmGlobal = dm.get();
    dm->AdicionarParte("Fiscal", std::make_unique<TdmFiscal>(*dm));
    // The module's own connection handlers are dropped before Open, so the path and parameters set
    // here are the ones used.
    dm->Database1.BeforeConnect = nullptr;
    dm->Database1.AfterConnect = nullptr;
    dm->Database1.DatabaseName = caminhoBanco;
    dm->Database1.Params = test::EmbeddedParams();
    dm->Database1.Open();
    IbUserName = "SYSDBA";
    dm->quEmpresa.Open();
}

void BancoFiscal::TearDown()
{
    SetFuncaoEncerramento(nullptr);
    // Compared before the reset, while dm still holds the address; the global is left alone if it
    // points to another module.
    if (dmGlobal == dm.get())
        dmGlobal = nullptr;
    dm.reset();
    tela.reset();
    // These flags outlive the fixture and would carry over into the next test.
    bGravaLog = bDesligarMensagens = bDetectarErroSQL = false;
}

void BancoFiscal::Executa(const QString& sql)
{
    test::ExecOn(caminhoBanco, sql);
}

QVariant BancoFiscal::Valor(const QString& sql)
{
    return test::ScalarOn(caminhoBanco, sql);
}

void BancoFiscal::Empresa(const QString& atribuicao)
{
    dm->quEmpresa.Close();
    // Ending the transaction lets the reopened query read the new row and not an older snapshot.
    if (dm->IBTransaction1.InTransaction())
        dm->IBTransaction1.Commit();
    Executa("update EA set " + atribuicao);
    dm->quEmpresa.Open();
}

void BancoFiscal::Operacao(int codigo, const QString& atribuicao)
{
    Executa(QString("insert into AFVC0901 (COD_OP, TIPO_OP, COD_TRIB, OFICMSZERO, BASE_CALC_IPI) "
                    "values (%1, '1', '00', 'C', 'N')").arg(codigo));
    // The plain row is written first and then adjusted, so a test names only the columns that
    // differ from the defaults.
    if (!atribuicao.isEmpty())
        Executa(QString("update AFVC0901 set %1 where COD_OP = %2").arg(atribuicao).arg(codigo));
}

void BancoFiscal::Produto(const QString& codigo, const QString& atribuicao)
{
    Executa("insert into ACEC1101 (CODIGO, DESCRICAO, TIPO_SUB_TRIB, COM_FAB_S_FS) values ('" + codigo +
            "', 'PRODUTO " + codigo + "', 'T', '1')");
    if (!atribuicao.isEmpty())
        Executa("update ACEC1101 set " + atribuicao + " where CODIGO = '" + codigo + "'");
}

void BancoFiscal::Cliente(const QString& codigo, const QString& atribuicao)
{
    // The customer shares the company's state, SP, so a sale stays within the state unless the
    // assignment changes it.
    Executa("insert into AUGC0301 (CODIGO_CLIENTE, NOME, ESTADO, CLIE) values ('" + codigo + "', 'CLIENTE " + codigo +
            "', 'SP', '123456')");
    if (!atribuicao.isEmpty())
        Executa("update AUGC0301 set " + atribuicao + " where CODIGO_CLIENTE = '" + codigo + "'");
}
