/*
 * Runs each finance test on its own database file, copied into a temporary folder and deleted with
 * it. The SQL helpers work on that file by its path, while the code under test goes through the
 * session in dm. What a helper writes may therefore need a query of the session reopened before
 * the session sees it. SetUp installs the scripted interaction before the session opens, and
 * TearDown takes both down in the reverse order. OutraEstacao is a second connection to the same
 * file, used to hold locks.
 */
#include "BancoTesouraria.h"
#include "core/uExcecao.h"
#include "core/uSessao.h"
#include "support/ModeloNovoBanco.h"
#include "support/SessaoTeste.h"
#include "support/TestDatabase.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include <QCoreApplication>
#include <QEvent>

void BancoTesouraria::SetUp()
{
    ASSERT_TRUE(pasta.isValid());
    caminhoBanco = pasta.filePath("tesouraria.fdb");
    ASSERT_TRUE(test::CopiaModeloNovo(caminhoBanco, {"update EA set AV_BANDEIRA = 'S' where CODIGO = '01'"}));
    tela = std::make_unique<ui::ScriptedInteraction>();
    dm = test::AbreSessaoSysdba(pasta.path(), caminhoBanco);
    ASSERT_TRUE(dm->Database1.Connected());
    // Rows logged while the session opened would otherwise head the list that Auditoria returns.
    Executa("delete from ARQLOG");
    tela->Clear();
}

void BancoTesouraria::TearDown()
{
    // Must come before tela is reset, since the history of shown messages goes with it.
    if (HasFailure() && tela)
        for (const ui::Shown& s : tela->History())
            ADD_FAILURE() << "shown: " << s.title.toStdString() << " | " << s.text.toStdString();
    // Closed windows are destroyed while the data module still exists.
    Libera();
    dm.reset();
    RegistrarLogin({});
    SetFuncaoEncerramento(nullptr);
    tela.reset();
    // These are globals, so a test that sets them would change the next one.
    bGravaLog = bDesligarMensagens = false;
}

void BancoTesouraria::Libera() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

void BancoTesouraria::Executa(const QString& sql) { test::ExecOn(caminhoBanco, sql); }

QVariant BancoTesouraria::Valor(const QString& sql) { return test::ScalarOn(caminhoBanco, sql); }

int BancoTesouraria::Conta(const QString& tabela, const QString& condicao)
{
    return Valor("select count(*) from " + tabela + " " + condicao).toInt();
}

QStringList BancoTesouraria::Auditoria()
{
    // With no audit rows list() gives null, which reads as an empty string and returns an empty
    // list.
    const QString linhas =
        Valor("select list(coalesce(ACAO, '') || '|' || coalesce(OBSERVACAO, '') || '|' || coalesce(TABELA, ''), "
              "ascii_char(10)) from (select ACAO, OBSERVACAO, TABELA from ARQLOG where ACAO is not null order by ID_SEQUENCIA)")
            .toString();
    return linhas.isEmpty() ? QStringList() : linhas.split('\n');
}

void BancoTesouraria::LinhaMinima(const QString& tabela, const QStringList& colunas, const QStringList& valores)
{
    // the required columns without a default, each with a value of its type that no other row holds
    const QString obrigatorias =
        Valor("select list(trim(rf.rdb$field_name) || ':' || f.rdb$field_type || ':' || coalesce(f.rdb$character_length, f.rdb$field_length), ',') from rdb$relation_fields rf "
              "join rdb$fields f on f.rdb$field_name = rf.rdb$field_source where rf.rdb$relation_name = '" +
              tabela + "' and coalesce(rf.rdb$null_flag, f.rdb$null_flag, 0) = 1 and rf.rdb$default_source is null "
              "and f.rdb$default_source is null")
            .toString();
    // Values go into the statement as SQL expressions, so callers quote their own text.
    QStringList c = colunas, v = valores;
    for (const QString& par : obrigatorias.split(',', Qt::SkipEmptyParts)) {
        const QString nome = par.section(':', 0, 0);
        if (c.contains(nome, Qt::CaseInsensitive))
            continue;
        const int tipo = par.section(':', 1, 1).toInt();
        ++sequenciaMinima;
        c << nome;
        if (tipo == 12 || tipo == 35 || tipo == 13)
            v << "current_timestamp";
        else if (tipo == 14 || tipo == 37)
            v << "'" + QString::number(sequenciaMinima).right(par.section(':', 2, 2).toInt()) + "'";
        else
            v << QString::number(sequenciaMinima);
    }
    Executa("insert into " + tabela + " (" + c.join(", ") + ") values (" + v.join(", ") + ")");
}

// The transaction is declared after its connection, so it is destroyed first.
struct OutraEstacao::Impl {
    db::Database banco;
    std::unique_ptr<db::Transaction> transacao;
};

OutraEstacao::OutraEstacao(const QString& caminhoBanco, const QString& sqlQueTrava) : d(std::make_unique<Impl>())
{
    d->banco.DatabaseName = caminhoBanco;
    d->banco.Params = test::EmbeddedParams();
    d->banco.Open();
    d->transacao = std::make_unique<db::Transaction>(&d->banco);
    d->transacao->StartTransaction();
    // The query ends with the constructor, but the transaction stays open and keeps the row locks.
    db::Query trava(&d->banco, d->transacao.get());
    trava.SetSQLText(sqlQueTrava);
    trava.ExecSQL();
}

OutraEstacao::~OutraEstacao()
{
    // The rollback releases the locks and leaves the rows as they were.
    d->transacao->Rollback();
    d->transacao.reset();
    d->banco.Close();
}
