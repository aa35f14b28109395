// The grid register and the characteristics register, opened as the main window's per-type items open them.
#include "BancoCatalogo.h"
#include "catalogue/uCaracteristicas.h"
#include "catalogue/uGrade.h"
#include "core/uJanelasModulo.h"
#include "platform/ui/DBGrid.h"
#include "products/uDmUG.h"
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

// Opens the two registers against a seeded database and checks both the rows and the messages they
// leave behind. The windows are modal, so a test first scripts the answers in tela and hands
// NaJanelaModal a lambda, and only then calls CadastraGrade or CadastraCaracteristica. The lambda
// presses buttons by object name and edits the datasets of DmUG directly. What it sees inside the
// window is copied to locals, and the database is queried after the call returns.
class RegistrosCaracteristica : public BancoCatalogo {
protected:
    void LinhasDeTodoCaso() override
    {
        Executa("insert into AUGC11CT (TPCODIGO, TPDESCRICAO, TPORDEM) values (1, 'COR', 1)");
        Executa("insert into AUGC11CT (TPCODIGO, TPDESCRICAO, TPORDEM) values (2, 'TAMANHO', 2)");
        Executa("insert into AUGC11CAR (CARCODIGO, CARDESCRICAO, CARTIPO, TPCODIGO, CARNUMERO, CARORDEM) values (11, 'AZUL', 'COR', 1, '7', 1)");
        // The numbers 7 and 12 are chosen so that text order and numeric order disagree, which the
        // numbering test relies on.
        Executa("insert into AUGC11CAR (CARCODIGO, CARDESCRICAO, CARTIPO, TPCODIGO, CARNUMERO, CARORDEM) values (12, 'VERDE', 'COR', 1, '12', 2)");
        Executa("insert into AUGC11CAR (CARCODIGO, CARDESCRICAO, CARTIPO, TPCODIGO, CARNUMERO, CARORDEM) values (21, 'P', 'TAMANHO', 2, '1', 1)");
    }
    void SetUp() override
    {
        BancoCatalogo::SetUp();
        if (HasFatalFailure())
            return;
    }

public:
    // The lookup uses EXPECT because gtest's ASSERT macros need a void function; a missing widget
    // is recorded as a failure and null is returned.
    template <class W = QWidget> static W* No(QWidget* janela, const char* nome)
    {
        W* w = janela->findChild<W*>(nome);
        EXPECT_NE(w, nullptr) << nome;
        return w;
    }
    static void Clica(QWidget* janela, const char* nome)
    {
        if (auto* b = No<QAbstractButton>(janela, nome))
            b->click();
    }
};

TEST_F(RegistrosCaracteristica, GradeDoItemDoMenuDigitaSalvaEAdicionaItensUmaVezSo)
{
    QString legenda;
    tela->AnswerQuestion("Sim");   // nothing else may ask; the removal asks its confirmation
    NaJanelaModal([&](QWidget* j) {
        legenda = j->windowTitle();
        TDmUG& u = *DmUG;
        Clica(j, "bbnovo");
        u.QuGrade.FieldByName("GRDESCRICAO").SetAsString("CORES BASICAS");
        u.QuGrade.FieldByName("GRSIGLA").SetAsString("CB");
        Clica(j, "bbSalvar");
        // the type's characteristics are offered; AZUL added twice keeps one item
        ASSERT_TRUE(u.QuCaracteristicas.Locate("CARCODIGO", 11));
        // The second click on AZUL must add no row and give the "já cadastrada" message checked at
        // the end.
        Clica(j, "BtSelecionar");
        Clica(j, "BtSelecionar");
        ASSERT_TRUE(u.QuCaracteristicas.Locate("CARCODIGO", 12));
        Clica(j, "BtSelecionar");
        // VERDE is taken out again here, which uses up the "Sim" confirmation and leaves 11 as the
        // only item.
        ASSERT_TRUE(u.QuGradeItem.Locate("CARCODIGO", 12));
        Clica(j, "BtDisponibilizar");
        // the filter keeps what contains the typed text, quotes and all
        No<QLineEdit>(j, "EdFiltroSel")->setText("ERD'");
        Clica(j, "BtFiltra");
        EXPECT_TRUE(u.QuCaracteristicas.IsEmpty());
        No<QLineEdit>(j, "EdFiltroSel")->setText("ERD");
        Clica(j, "BtFiltra");
        EXPECT_EQ(u.QuCaracteristicas.RecordCount(), 1);
    });
    CadastraGrade(-1, 1);
    EXPECT_EQ(legenda, "Configurador de COR");
    EXPECT_EQ(FmGrade, nullptr);
    // The test sets neither GRATIVO nor TPCODIGO: the "S" is filled in during the insert and the 1
    // is the type the window was opened for.
    EXPECT_EQ(Valor("select GRSIGLA || '|' || GRATIVO || '|' || TPCODIGO from AUGC11GR").toString(), "CB|S|1");
    EXPECT_EQ(Coluna("select CARCODIGO from AUGC11GRIT order by 1").join(","), "11");
    EXPECT_TRUE(tela->MessageTexts().contains("Caracteristica já cadastrada para esta configuração."));
}

TEST_F(RegistrosCaracteristica, GradeDeOutroTipoComAMesmaSiglaEUmaGradeUsadaPorProduto)
{
    Executa("insert into AUGC11GR (GRCODIGO, GRSIGLA, GRDESCRICAO, GRATIVO, TPCODIGO) values (1, 'CB', 'CORES', 'S', 1)");
    // This row ties grade 1 to a product, which is what makes bbExcluir refuse it.
    Executa("insert into ACEC11PF (PFCODIGO, PRCODIGO, PFID, GRCODIGO) values (1, 'X', 'GP', 1)");
    tela->AnswerQuestion("Sim");
    NaJanelaModal([&](QWidget* j) {
        TDmUG& u = *DmUG;
        EXPECT_EQ(u.QuGrade.RecordCount(), 1);
        Clica(j, "bbExcluir");   // in use by a product: refused
        Clica(j, "bbnovo");
        u.QuGrade.FieldByName("GRDESCRICAO").SetAsString("OUTRA");
        u.QuGrade.FieldByName("GRSIGLA").SetAsString("CB");
        Clica(j, "bbSalvar");
        // The refused save leaves the new row unsaved, so it is cancelled before the window closes
        // and the count stays at 1.
        Clica(j, "bbCancelar");
    });
    CadastraGrade(-1, 1);
    EXPECT_EQ(Conta("AUGC11GR"), 1);
    EXPECT_TRUE(tela->MessageTexts().contains(
        "Você não pode uma predefinição que esteja sendo utilizada em um produto.\rVocê deve desativar o item."));
    EXPECT_TRUE(tela->MessageTexts().contains("Sigla já cadastrada."));
}

TEST_F(RegistrosCaracteristica, CaracteristicaPerguntaOTipoENumeraPeloMaiorNumero)
{
    tela->AnswerQuestion("1 - COR", "Você deseja cadastrar caracteristica de que tipo?");
    QString legenda;
    int listadas = 0;
    NaJanelaModal([&](QWidget* j) {
        legenda = j->windowTitle();
        TDmUG& u = *DmUG;
        // Counted before btNovo, so the 2 stands for AZUL and VERDE without the new row.
        listadas = u.QuCaracteristicas.RecordCount();
        Clica(j, "btNovo");
        u.QuCaracteristicas.FieldByName("CARDESCRICAO").SetAsString("ROXO");
        Clica(j, "btSalvar");
    });
    CadastraCaracteristica(-1, -1);
    EXPECT_EQ(legenda, "Cadastro de COR");
    EXPECT_EQ(listadas, 2);
    // "7" sorts after "12" as a text: the number that follows is 13, not 8
    EXPECT_EQ(Valor("select CARNUMERO || '|' || CARTIPO || '|' || CARORDEM from AUGC11CAR where CARDESCRICAO = 'ROXO'").toString(),
              "13|COR|3");
}

TEST_F(RegistrosCaracteristica, RespostaQueNaoENumeroAbreOTipoMenosUmSemNada)
{
    tela->Cancel(ui::PromptKind::Question);
    // Starting at -1 lets the final 0 prove that the lambda ran and found an empty list.
    int listadas = -1;
    NaJanelaModal([&](QWidget*) { listadas = DmUG->QuCaracteristicas.RecordCount(); });
    CadastraCaracteristica(-1, -1);
    EXPECT_EQ(listadas, 0);
}

TEST_F(RegistrosCaracteristica, SemTiposAvisaENaoAbre)
{
    // Characteristics go before the types they refer to through TPCODIGO.
    Executa("delete from AUGC11CAR");
    Executa("delete from AUGC11CT");
    CadastraCaracteristica(-1, -1);
    EXPECT_EQ(tela->LastMessage(), "Você deve inserir primeiro os tipos de caracteristicas");
    EXPECT_EQ(fmCaracteristicas, nullptr);
}

} // namespace
