/*
 * Opens a module test's database and session, and closes them with a check of the error log.
 * AbreBanco gathers the fixture's rows, makes the copy, installs the scripted interaction and the
 * optional recorder, and only then starts the data module. The read helpers go through separate
 * connections, so they see what the module has committed.
 */
#include "BancoModulo.h"
#include "ModeloNovoBanco.h"
#include "SessaoTeste.h"
#include "TestDatabase.h"
#include "core/uExcecao.h"
#include "core/uSessao.h"
#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <stdexcept>

namespace test {

void BancoModulo::AbreBanco(const QStringList& linhas, bool semGravador, int dialeto)
{
    ASSERT_TRUE(pasta.isValid());
    caminhoBanco = pasta.filePath("teste.fdb");
    const QStringList todas = linhasDoModelo.Recolhe(linhas, [this] { LinhasDeTodoCaso(); });
    // A fatal assertion inside LinhasDeTodoCaso returns only from the function it is in, so the
    // failure is checked for here before the copy is made.
    ASSERT_FALSE(HasFatalFailure());
    if (dialeto == 3) {
        ASSERT_TRUE(CopiaModeloNovo(caminhoBanco, todas));
    } else {
        ASSERT_TRUE(CopiaBanco(ModeloNovoBanco(dialeto).arquivo, caminhoBanco));
        // For the other dialects the rows are run one by one on this test's copy instead of going
        // into the template.
        for (const QString& l : todas) {
            RecusaEstrutura(l);
            ExecOn(caminhoBanco, l);
        }
    }
    tela = std::make_unique<ui::ScriptedInteraction>();
    tela->OnFailure = [](const QString& texto) { ADD_FAILURE() << texto.toStdString(); };
    if (!semGravador)
        gravador = std::make_unique<siblings::Recorder>();
    dm = AbreSessaoSysdba(pasta.path(), caminhoBanco);
    ASSERT_TRUE(dm->Database1.Connected());
}

void BancoModulo::FechaBanco(const std::function<void()>& antesDaSessao)
{
    if (HasFailure() && tela)
        for (const ui::Shown& s : tela->History())
            ADD_FAILURE() << "shown: " << s.title.toStdString() << " | " << s.text.toStdString();
    if (dm && dm->Database1.Connected()) {
        // Counted while the session is still open. A test that provokes two logged errors sets
        // errosEsperados to 2; on a mismatch the message lists the logged rows, each text cut to
        // 300 characters.
        EXPECT_EQ(Conta("ARQLOGEXCEPT"), errosEsperados)
            << Valor("select list(EXCPROCEDIMENTO || ': ' || substring(EXCEXCECAO from 1 for 300), ' / ') "
                     "from ARQLOGEXCEPT")
                   .toString()
                   .toStdString();
    }
    // Runs while the data module still exists, since windows left open may use it.
    if (antesDaSessao)
        antesDaSessao();
    dm.reset();
    RegistrarLogin({});
    SetFuncaoEncerramento(nullptr);
    gravador.reset();
    tela.reset();
    bGravaLog = bDesligarMensagens = false;
    FechaConexoes();
}

void BancoModulo::Executa(const QString& sql)
{
    if (!linhasDoModelo.Guarda(sql))
        ExecOn(caminhoBanco, sql);
}

QVariant BancoModulo::Valor(const QString& sql)
{
    // the template's rows are not written yet
    if (linhasDoModelo.Recolhendo())
        throw std::logic_error("a read while the template's rows are gathered: " + sql.toStdString());
    return ScalarOn(caminhoBanco, sql);
}

int BancoModulo::Conta(const QString& tabela, const QString& condicao)
{
    return Valor("select count(*) from " + tabela + " " + condicao).toInt();
}

QStringList BancoModulo::Coluna(const QString& sql)
{
    // The query must select a single column, named x here. Rows A and B arrive as "A|B" and are
    // split again, so a value containing "|" would count as two. No rows give an empty list, where
    // a plain split would give one empty text.
    const QString lista = Valor("select list(x, '|') from (" + sql + ") as t(x)").toString();
    return lista.isEmpty() ? QStringList() : lista.split('|');
}

void BancoModulo::Empresa(const QString& atribuicao)
{
    dm->quEmpresa.Close();
    Executa("update EA set " + atribuicao + " where CODIGO = '01'");
    dm->quEmpresa.Open();
}

void BancoModulo::NaJanelaModal(std::function<void(QWidget*)> ve)
{
    // Call this before opening the window: the timer fires inside the modal loop that follows.
    QTimer::singleShot(0, [ve] {
        QWidget* w = QApplication::activeModalWidget();
        if (!w) {
            ADD_FAILURE() << "no modal window";
            return;
        }
        ve(w);
        w->close();
    });
}

} // namespace test
