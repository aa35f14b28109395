/*
 * Gives each case its own database file and opens the program's global data module on it without a
 * user at the screen. The SQL helpers work on the file through connections apart from the data
 * module's, while Executa diverts its text during the collecting of constant rows. TearDown checks
 * the logged errors, then takes down the session and resets the process-wide hooks and flags.
 */
#include "BancoParceiros.h"
#include "partners/dmParceirosInterno.h"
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
#include <vector>
#include <memory>
#include <utility>

namespace {

// The template with the contacts' generator in use: the tests number contacts from it.
QString Modelo()
{
    // Static, so the folder outlasts the single case and the template is made on the first call
    // and reused; it must be declared before caminho, whose initialiser uses it.
    static QTemporaryDir pastaModelo;
    static const QString caminho = [] {
        const QString c = pastaModelo.filePath("modelo.fdb");
        EXPECT_TRUE(test::CopiaModeloNovo(c));
        return c;
    }();
    return caminho;
}

} // namespace

void BancoParceiros::SetUp()
{
    ASSERT_TRUE(pasta.isValid());
    caminhoBanco = pasta.filePath("teste.fdb");
    // No database copy exists yet: Executa hands its statements to linhasDoModelo here, and an
    // empty result means the plain template will do.
    const QStringList linhas = linhasDoModelo.Recolhe({}, [this] { LinhasDeTodoCaso(); });
    if (linhas.isEmpty())
        ASSERT_TRUE(test::CopiaBanco(Modelo(), caminhoBanco));
    else
        ASSERT_TRUE(test::CopiaModeloNovo(caminhoBanco, linhas));
    test::PreparaSessao(pasta.path());
    tela = std::make_unique<ui::ScriptedInteraction>();
    SetFuncaoEncerramento([](int) {});
    dm = std::make_unique<TdmGlobal>();
    dm->ArgumentosLinhaComando = {"SISTEMA"};
    // Must precede DataModuleCreate: this file is where SetUp gives the session the path of the
    // copy.
    ASSERT_TRUE(GravarLinhasArquivo(Pasta() + "ArqCam.ini", {caminhoBanco, "[Ultimo_Usuario_Conectado]", "SYSDBA"}));
    // Answers the login in code, so no dialog has to be served.
    RegistrarLogin([](TdmGlobal&) {
        IbUserName = "SYSDBA";
        IbPassword = "masterkey";
        return true;
    });
    dm->DataModuleCreate();
    ASSERT_TRUE(dm->Database1.Connected());
    ASSERT_NE(dmParceiros, nullptr);
}

void BancoParceiros::TearDown()
{
    // A failed assertion in SetUp can leave dm null or unconnected, and then there is no log to
    // count.
    if (dm && dm->Database1.Connected()) {
        // A case that provokes errors sets errosEsperados to their number; on a mismatch the
        // message lists the procedures logged.
        EXPECT_EQ(Conta("ARQLOGEXCEPT"), errosEsperados)
            << Valor("select list(EXCPROCEDIMENTO, ' / ') from ARQLOGEXCEPT")
                   .toString()
                   .toStdString();
    }
    dm.reset();
    RegistrarLogin({});
    SetFuncaoEncerramento(nullptr);
    tela.reset();
    bGravaLog = bDesligarMensagens = false;
}

void BancoParceiros::Executa(const QString& sql)
{
    // Guarda returning true means the statement was kept for the template and must not run now.
    if (!linhasDoModelo.Guarda(sql))
        test::ExecOn(caminhoBanco, sql);
}

QVariant BancoParceiros::Valor(const QString& sql) { return test::ScalarOn(caminhoBanco, sql); }

int BancoParceiros::Conta(const QString& tabela, const QString& condicao)
{
    // condicao is appended as it stands, so it has to bring its own "where".
    return Valor("select count(*) from " + tabela + " " + condicao).toInt();
}

QStringList BancoParceiros::Auditoria()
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

void BancoParceiros::Empresa(const QString& atribuicao)
{
    // The query is closed around the update so that reopening fetches the new values. It needs dm,
    // so it cannot be used in LinhasDeTodoCaso.
    dm->quEmpresa.Close();
    Executa("update EA set " + atribuicao);
    dm->quEmpresa.Open();
}

void BancoParceiros::GravaCliente(const QString& codigo, const QString& nome, const QString& colunas, const QString& valores)
{
    Executa("insert into AUGC0301 (CODIGO_CLIENTE, NOME" + (colunas.isEmpty() ? QString() : ", " + colunas) +
            ") values ('" + codigo + "', '" + nome + "'" + (valores.isEmpty() ? QString() : ", " + valores) + ")");
}
