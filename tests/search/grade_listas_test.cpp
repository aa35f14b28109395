// The list windows over a register's dataset under the company's list policy, the SQL viewer and the
// branch picker.
#include "support/ApoioBusca.h"
#include "core/uSessao.h"
#include "platform/db/db.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/ScriptedInteraction.h"
#include "search/uGradeLayout.h"
#include "search/uPesquisa.h"
#include "search/uPesquisaListas.h"
#include <QCoreApplication>
#include <QEvent>
#include <QString>
#include <QStringList>
#include <QTest>
#include <memory>
#include <QWidget>

namespace {

using teste::Roteiro;

// Gives each test an open query that stands for a register's own dataset. The list windows borrow
// it, so the tests also look at the state in which it comes back.
class ListasGrade : public teste::SessaoBusca {
protected:
    // Two suppliers are inserted but the register's query selects only 00013. A count of 2 in a
    // list therefore shows that it read more than the register had open.
    void LinhasDeTodoCaso() override
    {
        Executa("insert into AUGC0501 (FCOD, FTIPO, FNOME) values ('00012', 'F', 'JOAO SILVA')");
        Executa("insert into AUGC0501 (FCOD, FTIPO, FNOME) values ('00013', 'F', 'ANA SOUZA')");
    }
    void SetUp() override
    {
        teste::SessaoBusca::SetUp();
        iPausaGradeLayout = 1;
        // The query's name becomes part of the layout file name used further down,
        // dbgdListaGeralquPrestador.
        prestador = std::make_unique<db::Query>(&dm->Database1, &dm->IBTransaction1, "quPrestador");
        prestador->SetSQLText("select FCOD, FNOME from AUGC0501 where FCOD = '00013'");
        prestador->Open();
        usuario = IbUserName;
    }
    void TearDown() override
    {
        IbUserName = usuario;
        // Runs the deletions that closed windows left pending, while the query they were showing
        // still exists; only then is the query released.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        prestador.reset();
        teste::SessaoBusca::TearDown();
    }
    std::unique_ptr<db::Query> prestador;
    QString usuario;
};

TEST_F(ListasGrade, PoliticaDaListaPorUsuario)
{
    // An empty value keeps JOAO out and lets SYSDBA in with editing. "N" opens the list read-only
    // for JOAO, and "S" opens it for editing.
    struct Caso { const char* valor; bool mestre; bool abre; bool editavel; };
    for (const Caso c : {Caso{"", false, false, false}, Caso{"", true, true, true}, Caso{"N", false, true, false},
                         Caso{"S", false, true, true}}) {
        Parametro("UGALTERALISTA", c.valor);
        IbUserName = c.mestre ? "SYSDBA" : "JOAO";
        Roteiro r;
        bool editavel = false;
        int linhas = 0;
        // The step is queued only when a window should appear; in the first case the call must
        // return without showing one.
        if (c.abre)
            r.Depois([&](QWidget* d) {
                auto* f = static_cast<TfmPesquisa*>(d);
                editavel = !f->dbgdPesquisa->ReadOnly;
                linhas = f->DataSet()->RecordCount();
                EXPECT_EQ(f->tpdTipoCorrente, tpdCadastroListagem);
                EXPECT_EQ(d->windowTitle(), "Fornecedores");
                // The call that opened the list returns only after the window closes, so each step
                // has to end with this.
                f->Close();
            });
        AbreCadastroListagem("Fornecedores", "AUGC0501", "", *prestador);
        EXPECT_EQ(r.Vistos().size(), c.abre ? 1 : 0) << c.valor << c.mestre;
        if (c.abre) {
            EXPECT_EQ(linhas, 2) << "the whole table";
            EXPECT_EQ(editavel, c.editavel) << c.valor << c.mestre;
        }
        // the register's dataset has its own text and rows again
        EXPECT_EQ(prestador->SQLText(), "select FCOD, FNOME from AUGC0501 where FCOD = '00013'");
        // The text alone is not enough: the query must also be open again and stand on its own
        // row.
        EXPECT_TRUE(prestador->Active());
        EXPECT_EQ(prestador->FieldByName("FCOD").AsString(), "00013");
    }
}

TEST_F(ListasGrade, ColunaNaoDisponivelEscondidaELayoutGuardadoPrevalece)
{
    Parametro("UGALTERALISTA", "S");
    // The field is added while the query is closed, and the query is opened again with the field
    // in place.
    prestador->Close();
    // This label is the marker that makes the list hide the column; FCOD, without it, stays
    // visible.
    prestador->AddField("FNOME", db::FieldType::ftString, 60).DisplayLabel = "Não Disponível";
    prestador->Open();
    Roteiro r;
    r.Depois([](QWidget* d) {
        auto* f = static_cast<TfmPesquisa*>(d);
        ui::GridColumn* nome = f->dbgdPesquisa->FindColumn("FNOME");
        ASSERT_NE(nome, nullptr);
        EXPECT_FALSE(nome->Visible);
        ui::GridColumn* codigo = f->dbgdPesquisa->FindColumn("FCOD");
        ASSERT_NE(codigo, nullptr);
        EXPECT_TRUE(codigo->Visible);
        f->Close();
    });
    AbreCadastroListagem("Fornecedores", "AUGC0501", "select FCOD, FNOME from AUGC0501", *prestador);
    // a stored layout of one column replaces the generated ones
    {
        // A short-lived grid that serves only to write a layout file; the block ends its life
        // before the list opens again.
        ui::DBGrid g(prestador.get());
        g.AddColumn("FCOD", "Cód.", 40);
        g.ApplyColumns();
        // The name is dbgdListaGeral followed by the query's name, which is where the list looks
        // for its stored layout.
        SalvarConfiguracaoDBGridComNome(g, false, "dbgdListaGeralquPrestador");
    }
    int colunas = 0;
    r.Depois([&](QWidget* d) {
        colunas = static_cast<TfmPesquisa*>(d)->dbgdPesquisa->ColumnCount();
        static_cast<TfmPesquisa*>(d)->Close();
    });
    AbreCadastroListagem("Fornecedores", "AUGC0501", "", *prestador);
    // The table offers two fields, so one column can only come from the stored layout.
    EXPECT_EQ(colunas, 1);
}

TEST_F(ListasGrade, SQLGenericoComTextoVazioMostraOQueJaEstaAberto)
{
    // The viewer shows whatever this shared query holds, so the test fills and opens it
    // beforehand.
    dm->quLacoAux.Close();
    dm->quLacoAux.SetSQLText("select FCOD, FNOME from AUGC0501 order by FCOD");
    dm->quLacoAux.Open();
    Roteiro r;
    QStringList vistos;
    r.Depois([&](QWidget* d) {
        auto* f = static_cast<TfmPesquisa*>(d);
        db::DataSet* ds = f->DataSet();
        for (ds->First(); !ds->Eof(); ds->Next())
            vistos << ds->FieldByName("FCOD").AsString();
        // the field's caption (the partner register's label of AUGC0501.FNOME), in lower case with a capital
        EXPECT_EQ(ds->FieldByName("FNOME").DisplayLabel, "Nome");
        f->Close();
    });
    MostrarSQLGenerico("Histórico", "");
    EXPECT_EQ(vistos, (QStringList{"00012", "00013"}));
    EXPECT_EQ(r.Vistos(), QStringList{"Histórico"});
    // The viewer closes the shared query when it ends, even though the test had opened it.
    EXPECT_FALSE(dm->quLacoAux.Active());
}

TEST_F(ListasGrade, SelecionaFilial)
{
    Roteiro r;
    // Escape leaves without choosing: the result is false and the variable keeps its "09".
    r.Depois([](QWidget* d) { QTest::keyClick(static_cast<TfmPesquisa*>(d)->dbgdPesquisa, Qt::Key_Escape); });
    QString filial = "09";
    EXPECT_FALSE(SelecionaFilial(filial));
    EXPECT_EQ(filial, "09");
    EXPECT_EQ(r.Vistos(), QStringList{"Pesquisa de Filial"});
    r.Depois([](QWidget* d) {
        auto* f = static_cast<TfmPesquisa*>(d);
        // The double click takes the current row, so the cursor is moved to branch 02 first.
        f->DataSet()->Locate("CODIGO", "02");
        f->dbgdPesquisaDblClick();
    });
    EXPECT_TRUE(SelecionaFilial(filial));
    EXPECT_EQ(filial, "02");
}

} // namespace
