/*
 * Gives every test a database file and a SYSDBA session of its own, and at the end compares the
 * exceptions logged in ARQLOGEXCEPT with the number the test announced. Executa and Valor reach
 * the file by its path, apart from the session, so the two sides see each other's rows only once
 * committed. SetUp makes the scripted interaction before the session, and TearDown drops them in
 * the reverse order and resets the global flags.
 */
#include "BancoRegistrosFiscais.h"
#include "core/uExcecao.h"
#include "support/ModeloNovoBanco.h"
#include "support/SessaoTeste.h"
#include "support/TestDatabase.h"
#include <QString>
#include <QStringList>
#include <QVariant>

void BancoRegistrosFiscais::SetUp()
{
    ASSERT_TRUE(pasta.isValid());
    caminhoBanco = pasta.filePath("teste.fdb");
    ASSERT_TRUE(test::CopiaBanco(test::ModeloNovoBanco(3).arquivo, caminhoBanco));
    tela = std::make_unique<ui::ScriptedInteraction>();
    dm = test::AbreSessaoSysdba(pasta.path(), caminhoBanco);
    ASSERT_TRUE(dm->Database1.Connected());
    ASSERT_NE(dmFiscal(), nullptr);
    Executa("delete from ARQLOG");
    tela->Clear();
}

void BancoRegistrosFiscais::TearDown()
{
    if (dm && dm->Database1.Connected()) {
        EXPECT_EQ(Valor("select count(*) from ARQLOGEXCEPT").toInt(), errosEsperados)
            << Valor("select list(EXCPROCEDIMENTO, ' / ') from ARQLOGEXCEPT").toString().toStdString();
    }
    dm.reset();
    RegistrarLogin({});
    SetFuncaoEncerramento(nullptr);
    tela.reset();
    bGravaLog = bDesligarMensagens = false;
}

void BancoRegistrosFiscais::Executa(const QString& sql) { test::ExecOn(caminhoBanco, sql); }

QVariant BancoRegistrosFiscais::Valor(const QString& sql) { return test::ScalarOn(caminhoBanco, sql); }

void BancoRegistrosFiscais::Empresa(const QString& atribuicao)
{
    // Pending work of the session is committed before the update, since a row it had changed would
    // still be locked against the other connection.
    dm->quEmpresa.Close();
    if (dm->IBTransaction1.InTransaction())
        dm->IBTransaction1.CommitRetaining();
    Executa("update EA set " + atribuicao);
    dm->quEmpresa.Open();
}

void BancoRegistrosFiscais::Operacao(int codigo, const QString& tipo, const QString& atribuicao)
{
    Executa(QString("insert into AFVC0901 (COD_OP, TIPO_OP) values (%1, %2)")
                .arg(codigo)
                .arg(tipo.isNull() ? QString("null") : "'" + tipo + "'"));
    if (!atribuicao.isEmpty())
        Executa(QString("update AFVC0901 set %1 where COD_OP = %2").arg(atribuicao).arg(codigo));
}

QStringList BancoRegistrosFiscais::Auditoria()
{
    // LIST skips nulls and a concatenation with null is null, so without the coalesce a row
    // lacking OBSERVACAO would vanish.
    const QString linhas =
        Valor("select list(coalesce(ACAO, '') || '|' || coalesce(OBSERVACAO, '') || '|' || coalesce(TABELA, ''), "
              "ascii_char(10)) from (select ACAO, OBSERVACAO, TABELA from ARQLOG where ACAO is not null order by ID_SEQUENCIA)")
            .toString();
    // Splitting an empty text would give one empty entry instead of no entries.
    return linhas.isEmpty() ? QStringList() : linhas.split('\n');
}
