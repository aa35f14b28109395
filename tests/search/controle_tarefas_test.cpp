// The task-control window over real audit rows: the search statement, the filters, the deletions with their
// backup files, and the last-30 lists in the grid window.
#include "support/ApoioBusca.h"
#include "core/uJanelasModulo.h"
#include "core/uDataMod.h"
#include "core/uSessao.h"
#include "platform/db/db.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Edits.h"
#include "platform/ui/ScriptedInteraction.h"
#include "platform/report/Prepared.h"
#include "reports/uRelatorio.h"
#include "search/uControleTarefas.h"
#include "search/uPesquisa.h"
#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <functional>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>
#include <QIODevice>
#include <QWidget>

namespace {

// Each test runs the task-control window against a freshly filled ARQLOG and checks the shared
// query dm->quLaco, the table itself or the files written to the test folder. SetUp empties the
// table, adds four rows and opens the window. The tests then set filter fields, click handlers
// directly and read the results back. IbUserName is a global that decides whether deletions are
// allowed, so the fixture saves it first and restores it at the end.
class ControleTarefas : public teste::SessaoBusca {
protected:
    void SetUp() override
    {
        teste::SessaoBusca::SetUp();
        sCaminhoSistema = Pasta();
        usuario = IbUserName;
        IbUserName = "SYSDBA";
        Executa("delete from ARQLOG");
        // Row dates count back from today because the window's default period does too. Rows aged
        // 1, 2 and 3 days fall inside the 30 days, while "Antiga" at 45 days falls outside and
        // must only turn up where the date filter plays no part.
        const QDate hoje = QDate::currentDate();
        struct Linha { int seq; const char* usuario; const char* acao; const char* obs; const char* tabela; int dias; const char* hora; };
        // The times share one fixed day, so comparing HORA compares clock times only. 07:59 and
        // 08:30 sit on either side of the 08:00 used by the hour filter test. The values are
        // pasted into the SQL between quotes, so a seed text with an apostrophe would break the
        // insert.
        for (const Linha& l : {Linha{1, "OPERADOR1", "Alterou NOTA", "", "ACEC1101", 1, "08:30:00"},
                               Linha{2, "OPERADOR2", "Incluiu", "nota fiscal 12", "AUGC0301", 2, "07:59:00"},
                               Linha{3, "ADMIN", "Excluiu", "", "ACEC1201", 3, "17:00:00"},
                               Linha{4, "OPERADOR1", "Antiga", "", "AAAA", 45, "09:00:00"}})
            Executa(QString("insert into ARQLOG (ID_SEQUENCIA, USUARIO, ACAO, OBSERVACAO, TABELA, DATA, HORA) values "
                            "(%1, '%2', '%3', '%4', '%5', '%6', '1899-12-30 %7')")
                        .arg(l.seq).arg(l.usuario, l.acao, l.obs, l.tabela, hoje.addDays(-l.dias).toString("yyyy-MM-dd"), l.hora));
        // The global must point to this window as well, since creating it directly bypasses the
        // menu path that MenuAbreUmaJanelaNovaACadaClique exercises.
        janela = new TfmControleTarefas;
        fmControleTarefas = janela;
    }
    void TearDown() override
    {
        // janela is a QPointer, so it turns null by itself when a test has already closed and
        // freed the window, and nothing is closed twice.
        if (janela)
            janela->Close();
        // Close only posts the deletion, and no event loop is running here to carry it out.
        // Sending the deferred deletes now destroys the window before the base class tears down
        // what it uses.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        IbUserName = usuario;
        teste::SessaoBusca::TearDown();
    }
    // Reads the rows in query order, so comparisons check sorting as well as filtering. It moves
    // the cursor of the shared query and leaves it at the end, so a test that needs a current row
    // must position it afterwards.
    QStringList Acoes()
    {
        QStringList r;
        db::Query& q = dm->quLaco;
        for (q.First(); !q.Eof(); q.Next())
            r << q.FieldByName("ACAO").AsString();
        return r;
    }
    QStringList Backups() const { return QDir(Pasta()).entryList({"ct*"}, QDir::Files, QDir::Name); }
    QString usuario;
    QPointer<TfmControleTarefas> janela;
};

// Checks the builder's output piece by piece, without a database. Day/month input becomes
// month/day, so 01/03/24 gives 03/01/2024, and the end date runs to 23:59:59 to take in its whole
// day. The start hour becomes the parameter :horai, and the blank end hour adds no condition. The
// table and user texts are upper-cased, but the action text keeps its case.
TEST_F(ControleTarefas, InstrucaoLinhaALinha)
{
    // four-digit years in the literals, as the filter builder writes them
    EXPECT_EQ(SQLControleTarefas("acec", "op", "01/03/24", "31/03/24", "08:00", "  :  ", "nota", 1),
              (QStringList{"select * from ArqLog where not(usuario is null) ", " and tabela containing 'ACEC'",
                           " and usuario containing 'OP'",
                           " and data >= '03/01/2024 00:00:00' and data <= '03/31/2024 23:59:59'",
                           " and hora >= :horai", " and (acao Containing 'nota' or observacao Containing 'nota')",
                           "order by usuario"}));
    // Masks holding only separators count as empty, so just the fixed select and the order clause
    // remain.
    const QStringList vazio = SQLControleTarefas("", "", "  /  /  ", "  /  /  ", "  :  ", "  :  ", "", 2);
    EXPECT_EQ(vazio, (QStringList{"select * from ArqLog where not(usuario is null) ", "order by data, hora"}));
    // Apostrophes are doubled so that typed text stays inside its SQL literal: d'x becomes 'D''X'.
    // mid(1) drops the fixed select line, already checked above.
    EXPECT_EQ(SQLControleTarefas("d'x", "", "  /  /  ", "  /  /  ", "  :  ", "  :  ", "o'k", 3).mid(1),
              (QStringList{" and tabela containing 'D''X'", " and (acao Containing 'o''k' or observacao Containing 'o''k')",
                           "order by acao"}));
}

TEST_F(ControleTarefas, FiltrosDaJanela)
{
    janela->bbPesquisaClick();
    EXPECT_EQ(Acoes(), (QStringList{"Alterou NOTA", "Excluiu", "Incluiu"})) << "last 30 days, by table";

    janela->edUser->setText("op");
    // Order 1 sorts by user and stays in force for the later searches in this test, which is why
    // ADMIN's "Excluiu" comes before OPERADOR1's "Alterou NOTA" further down.
    janela->SetOrdem(1);
    janela->bbPesquisaClick();
    QStringList usuarios;
    for (dm->quLaco.First(); !dm->quLaco.Eof(); dm->quLaco.Next())
        usuarios << dm->quLaco.FieldByName("USUARIO").AsString();
    EXPECT_EQ(usuarios, (QStringList{"OPERADOR1", "OPERADOR2"}));

    janela->edUser->clear();
    janela->edAcao->setText("nota");
    janela->bbPesquisaClick();
    EXPECT_EQ(Acoes(), (QStringList{"Alterou NOTA", "Incluiu"})) << "action or remark, any case";

    janela->edAcao->clear();
    janela->mdHorai->SetText("08:00");
    janela->bbPesquisaClick();
    EXPECT_EQ(Acoes(), (QStringList{"Excluiu", "Alterou NOTA"})) << "from 08:00 on every day, by user";
    EXPECT_EQ(dm->quLaco.FieldByName("HORA").DisplayFormat, "hh:mm:ss");

    ui::ScriptedInteraction tela;
    // Closing the earlier result first gives the last check its meaning: if the query were still
    // open from the previous search, Active() could not show that the invalid hour stopped the new
    // one.
    dm->quLaco.Close();
    janela->mdHorai->SetText("25:99");
    EXPECT_THROW(janela->bbPesquisaClick(), db::EAbort);
    EXPECT_EQ(tela.LastMessage(), QString::fromUtf8("Hora Inválida"));
    EXPECT_FALSE(dm->quLaco.Active()) << "no search";
}

TEST_F(ControleTarefas, ImpressaoComOsCincoPares)
{
    janela->bbPesquisaClick();
    std::unique_ptr<TqrRelatorio> r = RelatorioControleTarefas(dm->quLaco);
    const report::PreparedReport& p = r->Prepare();
    ASSERT_GE(p.PageCount(), 1);
    QStringList textos;
    // Only the first page is searched, so the headings and the texts of the found rows must all
    // fit there.
    for (const report::PageItem& i : p.Pages[0].items)
        textos << i.text;
    for (const char* t : {"Controle de Tarefas", "Uso Geral", "Pct01", "Data", "Hora", "Usuário", "Ação", "Observação",
                          "OPERADOR2", "Alterou NOTA", "nota fiscal 12"})
        EXPECT_TRUE(textos.contains(QString::fromUtf8(t))) << t;
}

TEST_F(ControleTarefas, UsuarioComumNaoExclui)
{
    janela->bbPesquisaClick();
    // The search runs as SYSDBA and the name changes afterwards, so the deletion handlers must
    // look at the user at the moment of the click. Both have to abort before touching the table or
    // writing a backup.
    IbUserName = "JOAO";
    ui::ScriptedInteraction tela;
    EXPECT_THROW(janela->bbexcluitudoClick(), db::EAbort);
    EXPECT_THROW(janela->ExcluirClick(), db::EAbort);
    EXPECT_EQ(tela.MessageTexts(), QStringList(2, QString::fromUtf8("Opção permitida apenas para usuário administrador ")));
    EXPECT_EQ(Linhas("select count(*) from ARQLOG"), QStringList{"4"});
    EXPECT_TRUE(Backups().isEmpty());
}

TEST_F(ControleTarefas, ExcluirTudoGuardaTodasAsLinhas)
{
    // The filter leaves one row on screen, so the four lines expected in the backup prove that
    // deleting everything ignores the current search.
    janela->edUser->setText("admin");
    janela->bbPesquisaClick();
    ASSERT_EQ(Acoes().size(), 1) << "a filtered search";
    ui::ScriptedInteraction tela;
    janela->bbexcluitudoClick();
    EXPECT_EQ(tela.LastMessage(), QString::fromUtf8("Exclusão executada com sucesso!"));
    QFile f(janela->UltimoBackup);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString copia = QString::fromLatin1(f.readAll());
    EXPECT_EQ(copia.count("\r\n"), 4) << "every former row, not only the one shown";
    for (const char* a : {"Alterou NOTA", "Incluiu", "Excluiu", "Antiga"})
        EXPECT_TRUE(copia.contains(a)) << a;
    // The table ends with one row rather than none, because the deletion records itself after
    // clearing the old rows.
    EXPECT_EQ(Linhas("select USUARIO, ACAO, TABELA from ARQLOG"),
              QStringList{"SYSDBA|deletou TODOS REGISTROS de controle de tarefa|ARQLOG"});
    // a second deletion in the same minute keeps the first file
    janela->bbexcluitudoClick();
    EXPECT_EQ(Backups().size(), 2);
}

TEST_F(ControleTarefas, ExcluirUmaLinhaEPesquisaDeNovo)
{
    janela->bbPesquisaClick();
    // ExcluirClick acts on the current row of dm->quLaco, so the cursor must be on "Excluiu"
    // first. The handler also repeats the search itself, as the list below is already up to date
    // without another click on the search button.
    ASSERT_TRUE(dm->quLaco.Locate("ACAO", "Excluiu"));
    ui::ScriptedInteraction tela;
    janela->ExcluirClick();
    EXPECT_EQ(Acoes(), (QStringList{"Alterou NOTA", "Incluiu"}));
    EXPECT_EQ(Linhas("select count(*) from ARQLOG where ID_SEQUENCIA = 3"), QStringList{"0"});
    EXPECT_EQ(Linhas("select count(*) from ARQLOG"), QStringList{"3"}) << "no audit row for one deletion";
    QFile f(janela->UltimoBackup);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString copia = QString::fromLatin1(f.readAll());
    EXPECT_EQ(copia.count("\r\n"), 1);
    EXPECT_TRUE(copia.contains("Excluiu"));
}

TEST_F(ControleTarefas, UltimasAlteracoes)
{
    // Adds 35 rows, numbers 10 to 44, all on one day with the number as the minute, so A44 is the
    // newest. Odd numbers get key 00012 (17 rows) and even ones 00013 (18 rows). With 35
    // candidates, a result of 30 shows the limit is on rows, not days.
    for (int i = 10; i < 45; ++i)
        Executa(QString("insert into ARQLOG (ID_SEQUENCIA, USUARIO, ACAO, TABELA, DATA, HORA, CHAVE) values "
                        "(%1, 'X', 'A%1', 'AUGC0501', '2024-01-01', '1899-12-30 10:%1:00', '%2')")
                    .arg(i).arg(i % 2 ? "00012" : "00013"));
    struct Visto { QString titulo; int linhas = 0; QStringList colunas; QString primeira; TTipoPesquisaDinamica tipo{}; };
    // Runs one call that opens the grid window and returns what was seen in it. The step is queued
    // before the call, and it copies everything out while the window is open because dm->quTmp is
    // closed again once the call returns. The cast is unchecked, so the call must open a
    // TfmPesquisa.
    const auto abre = [&](const std::function<void()>& chamada) {
        Visto v;
        teste::Roteiro r;
        r.Depois([&](QWidget* j) {
            auto* f = static_cast<TfmPesquisa*>(j);
            v.titulo = j->windowTitle();
            v.linhas = dm->quTmp.RecordCount();
            v.primeira = dm->quTmp.IsEmpty() ? QString() : dm->quTmp.FieldByName("ACAO").AsString();
            v.tipo = f->tpdTipoCorrente;
            for (int i = 0; i < f->dbgdPesquisa->ColumnCount(); ++i)
                v.colunas << f->dbgdPesquisa->Columns(i).FieldName;
            f->Close();
        });
        chamada();
        // Zero pending steps proves the window really opened; otherwise the empty defaults in
        // Visto could pass for a result with no rows.
        EXPECT_EQ(r.Pendentes(), 0);
        EXPECT_FALSE(dm->quTmp.Active());
        return v;
    };
    const Visto tabela = abre([] { MostrarControleTarefasTabela("augc0501"); });
    EXPECT_EQ(tabela.titulo, QString::fromUtf8("Últimas Alterações"));
    EXPECT_EQ(tabela.linhas, 30);
    EXPECT_EQ(tabela.primeira, "A44") << "newest first";
    EXPECT_EQ(tabela.colunas, (QStringList{"Data", "Hora", "Usuario", "Acao", "OBSERVACAO"}));

    const Visto chave = abre([] { MostrarControleTarefasTabelaComChave("AUGC0501", "00013", ""); });
    EXPECT_EQ(chave.linhas, 18);
    EXPECT_EQ(chave.primeira, "A44");
    EXPECT_EQ(chave.tipo, tpdControleTarefaChave);

    // The third argument is raw SQL added to the condition. The inserted rows give no ID_FUNCAO,
    // so none match, yet the window still opens with its title and the extra Funcao column.
    const Visto funcao = abre([] { MostrarControleTarefasTabelaComFuncao("AUGC0501", "00012", " and ID_FUNCAO = 'C'"); });
    EXPECT_EQ(funcao.linhas, 0);
    EXPECT_EQ(funcao.titulo, QString::fromUtf8("Últimas Alterações"));
    EXPECT_EQ(funcao.colunas, (QStringList{"Data", "Hora", "Usuario", "Funcao", "Acao", "OBSERVACAO"}));
}

TEST_F(ControleTarefas, MenuAbreUmaJanelaNovaACadaClique)
{
    // The fixture's own window has to be gone first, so that fmControleTarefas can only refer to
    // windows opened through the menu path.
    janela->Close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(JanelaModuloRegistrada("TfmControleTarefas"));
    AbrirJanelaModulo("TfmControleTarefas", ModoJanela::NovaCadaVez, "Controle de &Tarefas");
    QPointer<TfmControleTarefas> primeira = fmControleTarefas;
    ASSERT_TRUE(primeira);
    EXPECT_EQ(primeira->windowTitle(), QString::fromUtf8("Controle de Tarefas de Usuários"));
    EXPECT_EQ(primeira->mdDataF->Date(), QDate::currentDate());
    EXPECT_EQ(primeira->mdDatai->Date(), QDate::currentDate().addDays(-30));
    AbrirJanelaModulo("TfmControleTarefas", ModoJanela::NovaCadaVez, "Controle de &Tarefas");
    // The global follows the latest window opened, so the first one is reachable only through the
    // pointer taken before the second call.
    QPointer<TfmControleTarefas> segunda = fmControleTarefas;
    EXPECT_NE(primeira.data(), segunda.data());
    segunda->bbPesquisaClick();
    segunda->Close();
    // Without this flush the closed window would still exist and segunda would not yet be null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(segunda.isNull()) << "freed on close";
    EXPECT_FALSE(dm->quLaco.Active());
    primeira->Close();
    janela = nullptr;
}

} // namespace
