// The maintenance window's change-log tab on a real database: the generated trigger writes what the chosen
// columns did, the tab reads the watched columns back, drops the trigger, lists the logged tables and refuses
// names that are no user table.
#include "support/BancoAdmin.h"
#include "principal/uBancoDados.h"
#include "platform/db/db.h"
#include "platform/ui/DBGrid.h"
#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <memory>

namespace {

// Exercises the change-log tab from choosing columns to reading what the generated trigger wrote.
// BtCarregarClick splits the columns of the table named in EdTabela into available and selected
// ones, Seleciona moves one across, and BtCriarClick creates the trigger from the selection. Plain
// SQL on TLOG then fires it, and Registros reads the resulting rows of AUGCLOG. The lists are
// datasets with a current row, so the helpers that read or search them also move that row.
class LogTabela : public BancoAdmin {
protected:
    void SetUp() override
    {
        BancoAdmin::SetUp();
        // ID is the key and starts out selected. CODIGO is deliberately contained in the name
        // CODIGO_CLIENTE, which one of the tests depends on.
        Executa("create table TLOG (ID integer not null primary key, NOME varchar(20), VALOR double precision, "
                "CODIGO_CLIENTE varchar(5), CODIGO integer)");
        ASSERT_TRUE(Conectar());
        janela = std::make_unique<TfmBancoDados>();
    }
    void TearDown() override
    {
        janela.reset();
        BancoAdmin::TearDown();
    }
    QLineEdit* Tabela() { return janela->findChild<QLineEdit*>("EdTabela"); }
    QPushButton* Excluir() { return janela->findChild<QPushButton*>("bbExcluiTrigger"); }
    // Walks the dataset from the first row and joins name and type, giving entries like "NOME/S".
    // It leaves the cursor at the end, so code that needs a certain row must locate it again.
    static QStringList Campos(db::DataSet& ds)
    {
        QStringList l;
        for (ds.First(); !ds.Eof(); ds.Next())
            l << ds.FieldByName("Campo").AsString() + "/" + ds.FieldByName("Tipo").AsString();
        return l;
    }
    // Moves the named column from the available list to the selected one, as a double click does.
    void Seleciona(const QString& campo)
    {
        ASSERT_TRUE(janela->JvCamposDisponiveis.Locate("Campo", campo));
        janela->findChild<ui::DBGrid*>("dbgdCamposDisponiveis")->OnDblClick();
    }
    // The rows of a one-column statement, in its order.
    QStringList Linhas(const QString& sql)
    {
        const QString l = Valor("select list(x, '#') from (" + sql + ") as t (x)").toString();
        return l.isEmpty() ? QStringList() : l.split('#');
    }
    // The change-log rows as the program reads them, line ends made visible.
    QStringList Registros()
    {
        db::Transaction tr(&dmGlobal->Database1);
        db::Query q(&dmGlobal->Database1, &tr);
        q.SetSQLText("select LOGID, LOGTABELA, LOGALTERACAO from AUGCLOG order by LOGCODIGO");
        q.Open();
        QStringList l;
        for (; !q.Eof(); q.Next())
            l << q.Fields(0).AsString() + "|" + q.Fields(1).AsString() + "|" +
                     q.Fields(2).AsString().replace("\r", "\\r").replace("\n", "\\n");
        q.Close();
        tr.Commit();
        return l;
    }
    std::unique_ptr<TfmBancoDados> janela;
};

TEST_F(LogTabela, TriggerGravaAsMudancasDasColunasEscolhidas)
{
    // The blanks around the name are intended: the tab must still find TLOG.
    Tabela()->setText(" TLOG ");
    janela->BtCarregarClick();
    EXPECT_EQ(Campos(janela->JvCamposSelecionados), QStringList{"ID/PK"}) << "a required column starts selected";
    EXPECT_EQ(Campos(janela->JvCamposDisponiveis),
              (QStringList{"NOME/S", "VALOR/F", "CODIGO_CLIENTE/S", "CODIGO/I"}));
    // No trigger exists yet, so there is nothing to drop.
    EXPECT_FALSE(Excluir()->isEnabled());
    Seleciona("NOME");
    janela->BtCriarClick();
    EXPECT_EQ(tela->Messages().last().text, QString::fromUtf8("Operação efetuada com sucesso."));

    // Four statements but three log rows, because the update of VALOR touches a column that was
    // not selected. An insert has nothing before the arrow and a delete nothing after it, and the
    // key is written in every row to identify the record.
    Executa("insert into TLOG (ID, NOME, VALOR) values (1, 'ANA', 5)");
    Executa("update TLOG set VALOR = 6 where ID = 1");
    Executa("update TLOG set NOME = 'BIA' where ID = 1");
    Executa("delete from TLOG where ID = 1");
    EXPECT_EQ(Registros(), (QStringList{"I|TLOG|PK: ID:1\\r\\nNOME: -> ANA\\r\\n",
                                        "U|TLOG|PK: ID:1\\r\\nNOME:ANA -> BIA\\r\\n",
                                        "D|TLOG|PK: ID:1\\r\\nNOME:BIA -> \\r\\n"}))
        << "a change of an unwatched column writes nothing";

    // read back: the watched column starts selected, and the trigger can be dropped
    janela->BtCarregarClick();
    EXPECT_EQ(Campos(janela->JvCamposSelecionados), (QStringList{"ID/PK", "NOME/S"}));
    EXPECT_TRUE(Excluir()->isEnabled());
    // The declined question must leave the trigger in the database; the same click with "Sim" then
    // removes it and disables the button again.
    tela->AnswerQuestion(QString::fromUtf8("Não"), "Confirma exclusão de trigger?");
    janela->bbExcluiTriggerClick();
    EXPECT_EQ(Linhas("select 1 from rdb$triggers where rdb$trigger_name = 'TLOG_LOG'").size(), 1);
    tela->AnswerQuestion("Sim", "Confirma exclusão de trigger?");
    janela->bbExcluiTriggerClick();
    EXPECT_TRUE(Linhas("select 1 from rdb$triggers where rdb$trigger_name = 'TLOG_LOG'").isEmpty());
    EXPECT_FALSE(Excluir()->isEnabled());
}

// Only CODIGO_CLIENTE is selected before the trigger is created, yet reloading also marks CODIGO,
// whose name occurs inside it. NOME and VALOR are not contained in the watched names and stay
// available.
TEST_F(LogTabela, ColunaVigiadaMarcaTambemAsDeNomeContido)
{
    Tabela()->setText("TLOG");
    janela->BtCarregarClick();
    Seleciona("CODIGO_CLIENTE");
    janela->BtCriarClick();
    janela->BtCarregarClick();
    EXPECT_EQ(Campos(janela->JvCamposSelecionados), (QStringList{"ID/PK", "CODIGO_CLIENTE/S", "CODIGO/I"}))
        << "the watched list is searched as a text";
}

// With ID alone selected, an insert that also fills NOME writes no log row.
TEST_F(LogTabela, SoChavesNuncaGravamENomesQueNaoSaoTabelaSaoRecusados)
{
    Tabela()->setText("TLOG");
    janela->BtCarregarClick();
    janela->BtCriarClick();
    Executa("insert into TLOG (ID, NOME) values (2, 'X')");
    EXPECT_TRUE(Registros().isEmpty()) << "key columns alone never cause a row";

    // The names are the log table itself, a missing table, a table name with more SQL behind it,
    // and a system table. Loading and creating check the name separately, so both handlers are run
    // for each.
    for (const char* nome : {"AUGCLOG", "NAOEXISTE", "TLOG where 1=0; drop table TLOG", "RDB$RELATIONS"}) {
        Tabela()->setText(nome);
        janela->BtCarregarClick();
        EXPECT_EQ(tela->Messages().last().text, QString::fromUtf8("Tabela inválida")) << nome;
        janela->BtCriarClick();
        EXPECT_EQ(tela->Messages().last().text, QString::fromUtf8("Tabela inválida")) << nome;
    }
    EXPECT_EQ(Linhas("select 1 from rdb$relations where rdb$relation_name = 'TLOG'").size(), 1);
}

TEST_F(LogTabela, ListaDeTabelasMarcaAsQueTemTriggerDeLog)
{
    Executa("create table TOUTRA (X integer)");
    // The name begins like a log trigger, but what follows its first "_" is "LOG_2", so TOUTRA
    // must not count as logged. TLOG_LOG leaves exactly "LOG".
    Executa("create trigger TOUTRA_LOG_2 for TOUTRA before insert as begin end");
    Tabela()->setText("TLOG");
    janela->BtCarregarClick();
    janela->BtCriarClick();
    janela->EdTabelaButtonClick();
    // Positions the table list on the given name and reads the mark from that row. It uses
    // EXPECT_TRUE because ASSERT_TRUE is not allowed in a function that returns a value.
    auto marca = [&](const char* tabela) {
        EXPECT_TRUE(janela->mtTabelas.Locate("TABELA", tabela)) << tabela;
        return janela->mtTabelas.FieldByName("LOG_DESC").AsString();
    };
    EXPECT_EQ(marca("TLOG"), "Sim");
    EXPECT_EQ(marca("TOUTRA"), QString::fromUtf8("Não")) << "the part after the first \"_\" must be exactly LOG";
    EXPECT_FALSE(janela->mtTabelas.Locate("TABELA", "AUGCLOG"));
    // Part of a name in lower case is enough: "outr" leaves TOUTRA as the one row in the list.
    janela->findChild<QLineEdit*>("edPesqTab")->setText("outr");
    janela->bbPesqTabClick();
    EXPECT_EQ(janela->mtTabelas.RecordCount(), 1);
    // Confirming takes over the current row and also loads its columns, since X/I is available
    // without a further BtCarregarClick. X is neither key nor required, so it does not start
    // selected.
    janela->bbTabOkClick();
    EXPECT_EQ(Tabela()->text(), "TOUTRA");
    EXPECT_EQ(Campos(janela->JvCamposDisponiveis), QStringList{"X/I"});
}

} // namespace
