// The personal and business contacts of a partner on the grid window or on the caller's own grid: the link
// of a typed row, the e-mail lists of the two pickers, the code under the cursor, the international
// supplier's phones and the caller's-grid mode.
#include "support/ApoioBusca.h"
#include "core/uDataMod.h"
#include "core/uSessao.h"
#include "platform/db/db.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/ScriptedInteraction.h"
#include "search/uDataSetsPesquisa.h"
#include "search/uGradeLayout.h"
#include "search/uPesquisa.h"
#include "search/uPesquisaContatos.h"
#include "search/uPesquisaInterno.h"
#include <QCoreApplication>
#include <QEvent>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace {

using teste::Roteiro;

// Seeds contacts for one partner and checks what the two contact pickers and the business contact
// list return or leave behind. Each test queues steps on a Roteiro, then calls an opening
// function; a step receives the window, acts on its grid and closes it, and the test compares the
// returned text, the messages and the stored rows. The contacts dataset behind Contatos() is
// shared by the window and the caller's-grid mode, so whether it is left open or closed is part of
// what is checked. Steps have to be queued before the call that opens their window.
class ContatosGrade : public teste::SessaoBusca {
protected:
    void LinhasDeTodoCaso() override
    {
        // ANA has a plain address, BIA an empty one and CAIO one with a trailing blank, which is
        // what separates the two e-mail rules. EVA has the same link code '00001' but category
        // 'F', so a lookup by code alone would list five rows instead of four.
        for (const char* sql : {
                 "insert into AUGC3701 (ANCODIGO, ANNOME, ANEMAIL, ANVINCULOCATEGORIA, ANVINCULOCODIGO) values (1, 'ANA', 'a@x', 'C', '00001')",
                 "insert into AUGC3701 (ANCODIGO, ANNOME, ANEMAIL, ANVINCULOCATEGORIA, ANVINCULOCODIGO) values (2, 'BIA', '', 'C', '00001')",
                 "insert into AUGC3701 (ANCODIGO, ANNOME, ANEMAIL, ANVINCULOCATEGORIA, ANVINCULOCODIGO) values (3, 'CAIO', 'b@y ', 'C', '00001')",
                 "insert into AUGC3701 (ANCODIGO, ANNOME, ANEMAIL, ANVINCULOCATEGORIA, ANVINCULOCODIGO) values (4, 'DANI', 'd@z', 'C', '00001')",
                 "insert into AUGC3701 (ANCODIGO, ANNOME, ANEMAIL, ANVINCULOCATEGORIA, ANVINCULOCODIGO) values (5, 'EVA', 'e@w', 'F', '00001')"})
            Executa(QString::fromUtf8(sql));
        // The rows above take codes 1 to 5 explicitly. The test that adds contacts finds its own
        // rows with ANCODIGO > 5, so generated codes have to start beyond the seeded ones.
        Executa(test::GeradorEm("GEN_ANCODIGO", 5));
    }
    void SetUp() override
    {
        teste::SessaoBusca::SetUp();
        iPausaGradeLayout = 1;
        fmPesquisa = nullptr;
        Parametro("PRAPLICACAO", "C");   // the contacts by name
    }
    void TearDown() override
    {
        // Delivers the pending deleteLater requests of all objects now, so windows released that
        // way are destroyed before the base class takes the session down.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        teste::SessaoBusca::TearDown();
    }
    db::DataSet& Contatos() { return *DataSetsPesquisa().quAniversariante; }
};

// Selects the rows of the first `n` contacts and closes the window.
Roteiro::Passo SelecionaEFecha(int n, QStringList* vistos = nullptr)
{
    // The step runs later, when the window opens, so `n` and the pointer are copied into it. The
    // list behind `vistos` still belongs to the caller and must live until the step has run.
    return [n, vistos](QWidget* w) {
        auto* f = static_cast<TfmPesquisa*>(w);
        db::DataSet& ds = *f->DataSet();
        int i = 0;
        // Walks every row, even past the first `n`, so `vistos` gets the full list in display
        // order. With n = 3 and four contacts, rows 0 to 2 are selected and DANI is only visited;
        // with n = 0 nothing is selected.
        for (ds.First(); !ds.Eof(); ds.Next(), ++i) {
            if (vistos)
                *vistos << ds.FieldByName("ANNOME").AsString();
            if (i < n)
                f->dbgdPesquisa->SelectRow(ds.GetBookmark(), true);
        }
        w->close();
    };
}

TEST_F(ContatosGrade, EmailsDosEscolhidosPelasDuasRegras)
{
    Parametro("UGENVIOEMAIL", "S");
    bGravaLog = true;
    ui::ScriptedInteraction it;
    Roteiro r;
    QStringList vistos;
    // One step is used up per window, in this order: three rows for each picker, then no rows for
    // each picker.
    r.Depois(SelecionaEFecha(3, &vistos)).Depois(SelecionaEFecha(3)).Depois(SelecionaEFecha(0)).Depois(SelecionaEFecha(0));
    // trimmed and blanks skipped; as stored, each followed by ";"
    EXPECT_EQ(AbreContato("C", "00001", nullptr, true, true), "a@x;b@y");
    EXPECT_EQ(vistos, (QStringList{"ANA", "BIA", "CAIO", "DANI"})) << "only the owner's contacts, by name";
    // Traced by row: ANA gives "a@x;", BIA's empty address gives ";" and CAIO gives "b@y ;" with
    // its blank kept. The same three rows through AbreContato give two addresses and no closing
    // separator.
    EXPECT_EQ(AbreContatoSelecao("C", "00001", nullptr, true, true), "a@x;;b@y ;");
    // With no row selected the result is empty, although the step has walked the cursor through
    // the contacts: in e-mail mode the cursor's row does not count as a choice.
    EXPECT_EQ(AbreContato("C", "00001", nullptr, true, true), "");
    EXPECT_EQ(AbreContatoSelecao("C", "00001", nullptr, true, true), "");
    // A window that failed to open would leave its step waiting and the expectations inside it
    // unrun, so the count has to reach zero.
    EXPECT_EQ(r.Pendentes(), 0);
    EXPECT_FALSE(Contatos().Active()) << "the contacts are closed after the window";
    EXPECT_TRUE(LerTrace().contains("Nº de Registro selecionados:3"));
    EXPECT_TRUE(LerTrace().contains("Resultado:a@x;;b@y ;"));
}

TEST_F(ContatosGrade, SemEnvioPorEmailDevolveOContatoDoCursor)
{
    Parametro("UGENVIOEMAIL", "N");
    ui::ScriptedInteraction it;
    Roteiro r;
    bool somenteLeitura = false;
    // Puts the cursor on the second contact by name, BIA with code 2, and selects nothing. It can
    // be queued several times because it only refers to locals of this test.
    const auto segundo = [&](QWidget* w) {
        auto* f = static_cast<TfmPesquisa*>(w);
        somenteLeitura = f->dbgdPesquisa->ReadOnly;
        f->DataSet()->First();
        f->DataSet()->Next();
        w->close();   // closed without choosing
    };
    r.Depois(segundo).Depois(segundo);
    EXPECT_EQ(AbreContato("C", "00001", nullptr, true, true), "2");
    EXPECT_TRUE(somenteLeitura) << "picking switches the cell editor off";
    EXPECT_EQ(AbreContatoSelecao("C", "00001", nullptr, true, true), "2");
    // without picking nothing comes back
    r.Depois(segundo);
    // Same cursor position and same partner as the first call; only the last argument differs, so
    // that argument decides whether the code is returned.
    EXPECT_EQ(AbreContato("C", "00001", nullptr, true, false), "");
    EXPECT_EQ(r.Pendentes(), 0);
}

TEST_F(ContatosGrade, NovoContatoLevaOVinculoDaJanela)
{
    // the international supplier's category is stored as typed (the fixture's column holds two characters)
    Parametro("UGTIRAMASCARA", "F");
    ui::ScriptedInteraction it;
    Roteiro r;
    QStringList mascaras;
    // Builds one step per name. `nome` is captured by value because the parameter is gone by the
    // time the window opens, while `mascaras` is shared by reference and gains one entry per
    // window.
    const auto digita = [&](const QString& nome) {
        return [&, nome](QWidget* w) {
            auto* f = static_cast<TfmPesquisa*>(w);
            db::DataSet& ds = *f->DataSet();
            EXPECT_TRUE(ds.IsEmpty());
            mascaras << ds.FieldByName("ANTELEFONE").EditMask + "|" + ds.FieldByName("ANCELULAR").EditMask;
            // The step fills in the name only. The category and partner code read back from the
            // table further down must therefore have been supplied by the window for the partner
            // it was opened with.
            ds.Append();
            ds.FieldByName("ANNOME").SetAsString(nome);
            ds.Post();
            w->close();
        };
    };
    r.Depois(digita("NOVO")).Depois(digita("EXTERIOR")).Depois(digita("SELECAO"));
    AbreContato("C", "00009", nullptr, true, false);
    AbreContato("FI", "00020", nullptr, true, false);
    AbreContatoSelecao("C", "00030", nullptr, true, false);
    EXPECT_EQ(r.Pendentes(), 0);
    // Sorting by name puts EXTERIOR first, although NOVO was created before it. The condition on
    // ANCODIGO leaves out the seeded contacts.
    EXPECT_EQ(Linhas("select ANNOME, ANVINCULOCATEGORIA, ANVINCULOCODIGO from AUGC3701 where ANCODIGO > 5 order by ANNOME"),
              (QStringList{"EXTERIOR|FI|00020", "NOVO|C|00009", "SELECAO|C|00030"}));
    EXPECT_EQ(mascaras.value(1), "|") << "an international supplier's phones have no mask";
    // This window opens for category "C" right after the "FI" one, so it also shows that the
    // removed masks come back on the shared dataset.
    EXPECT_EQ(mascaras.value(2), "(99)99999-9999;0;_|(99)99999-9999;0;_");
    // and they are found again under their category
    r.Depois([&](QWidget* w) {
        mascaras << QString::number(static_cast<TfmPesquisa*>(w)->DataSet()->RecordCount());
        w->close();
    });
    AbreContato("FI", "00020", nullptr, true, false);
    EXPECT_EQ(mascaras.last(), "1");
}

TEST_F(ContatosGrade, CodigoVazioRecusado)
{
    ui::ScriptedInteraction it;
    Roteiro r;
    for (const auto& abre : std::vector<std::function<void()>>{[] { AbreContato("C", "", nullptr, true, false); },
                                                               [] { AbreContatoSelecao("C", "", nullptr, true, true); }}) {
        EXPECT_THROW(abre(), db::EAbort);
        EXPECT_EQ(it.LastMessage(), QString::fromUtf8("Código inválido"));
    }
    EXPECT_TRUE(r.Vistos().isEmpty()) << "no window";
    // five blanks (a partner not saved yet) list nothing, without the refusal
    ui::DBGrid grade(&Contatos());
    // Five blanks are not an empty string, so this call gets past the check that stopped the two
    // above; the dataset is opened and simply has no rows.
    EXPECT_EQ(AbreContato("F", "     ", &grade, false, false), "");
    EXPECT_TRUE(Contatos().Active());
    EXPECT_TRUE(Contatos().IsEmpty());
}

// Set up for a grid of the caller's window: no window, the rows stay for that grid.
TEST_F(ContatosGrade, GradeDoChamadorFicaComAsLinhas)
{
    Executa("insert into CADCOM (COD_CLI, SEQUENCIA, IDORIGEM, RESUMIDA) values ('00001', 1, 'C', 'LIGACAO')");
    ui::ScriptedInteraction it;
    Roteiro r;
    for (const auto& abre : std::vector<std::function<QString(ui::DBGrid*)>>{
             [](ui::DBGrid* g) { return AbreContato("C", "00001", g, false, false); },
             [](ui::DBGrid* g) { return AbreContatoSelecao("C", "00001", g, false, false); }}) {
        ui::DBGrid grade(&Contatos());
        EXPECT_EQ(abre(&grade), "");
        EXPECT_TRUE(Contatos().Active());
        EXPECT_EQ(Contatos().RecordCount(), 4);
        // Has to be an ASSERT: the next line reads column 16, the last of 17, and must not run on
        // a shorter grid.
        ASSERT_EQ(grade.ColumnCount(), 17);
        EXPECT_EQ(grade.Columns(16).FieldName, "ANTIPO");
        // Closed by the test because this mode leaves the rows open. Otherwise the second pass
        // would find the dataset already active and prove nothing about its own call.
        Contatos().Close();
    }
    db::DataSet& negocio = *DataSetsPesquisa().quContato;
    ui::DBGrid grade(&negocio);
    AbreContatoNegocio("C", "00001", &grade, false);
    EXPECT_TRUE(negocio.Active());
    EXPECT_EQ(negocio.RecordCount(), 1);
    ASSERT_EQ(grade.ColumnCount(), 6);
    EXPECT_TRUE(grade.Columns(3).ReadOnly);
    EXPECT_TRUE(r.Vistos().isEmpty()) << "no window";
    // with the window the business contacts are closed afterwards
    r.Depois([](QWidget* w) { w->close(); });
    // No grid and a true last argument select the window mode, where the dataset left open by the
    // previous call ends up closed.
    AbreContatoNegocio("C", "00001", nullptr, true);
    EXPECT_FALSE(negocio.Active());
}

} // namespace
