// The formula register through the dispatcher: modal, the legend in order, a new row numbered, saved, an edit
// closed unsaved discarded, a cancelled search leaving the row.
#include "BancoJanelas.h"
#include "auxiliary/uDataOut.h"
#include "auxwindows/uFormula.h"
#include "platform/ui/DBControls.h"
#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>

namespace {

class FormulaJanela : public BancoJanelas {
protected:
    // The dataset belongs to the data module and not to the window, so the tests can still ask for
    // its state after the window is gone.
    db::Query& F() { return dmOut->quFormula; }
    void Abre()
    {
        ShowJanelaOut("fmFormula");
        // An object released with deleteLater is destroyed only when its deferred delete event is
        // delivered. Sending those events here lets a test check fmFormula right after Abre.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

TEST_F(FormulaJanela, OMenuAbreModalComALegendaEmOrdem)
{
    QString titulo;
    bool modal = false;
    QStringList legenda;
    bool aberta = false;
    NaJanelaModal([&](QWidget* w) {
        titulo = w->windowTitle();
        modal = w->isModal();
        auto* l = w->findChild<QListWidget*>("lbLegenda");
        // A missing list leaves the legend empty, so the comparison fails cleanly instead of
        // crashing on a null pointer.
        for (int i = 0; l && i < l->count(); ++i)
            legenda << l->item(i)->text();
        aberta = F().Active();
        Retrato(*w, "formulas");
    });
    Abre();
    EXPECT_EQ(titulo, "Cadastro de Fórmulas");
    EXPECT_TRUE(modal);
    EXPECT_TRUE(aberta);
    EXPECT_EQ(legenda, QStringList({"+ - Somar", "- - Substrair", "* - Multiplicar", "/ - Dividir",
                                    "#C=NOME_CAMPO - Campo de Dado (Nome do campo seguido de espaço)"}));
    EXPECT_EQ(fmFormula, nullptr);
    EXPECT_FALSE(F().Active());
}

TEST_F(FormulaJanela, NovoSalvaEEdicaoFechadaSemSalvarSePerde)
{
    int codigo = -1;
    NaJanelaModal([&](QWidget*) {
        fmFormula->bbNovoClick();
        // The number is read before saving, which shows that it is given when the row is created:
        // 1 in an empty table.
        codigo = F().FieldByName("CFCODIGO").AsInteger();
        F().FieldByName("CFDESCRICAO").SetAsString("MARGEM");
        F().FieldByName("CFFORMULA").SetAsString("#C=VALOR * 2");
        fmFormula->bbSalvarClick();
    });
    Abre();
    EXPECT_EQ(codigo, 1);
    EXPECT_EQ(Valor("select CFDESCRICAO || '|' || CFFORMULA from AUGC55CF where CFCODIGO = 1").toString(),
              "MARGEM|#C=VALOR * 2");

    // The window closes with the dataset still in edit state. The table is then read directly, so
    // "MARGEM" proves that the change never reached it.
    NaJanelaModal([&](QWidget*) {
        F().Edit();
        F().FieldByName("CFDESCRICAO").SetAsString("OUTRA");
    });
    Abre();
    EXPECT_EQ(Valor("select CFDESCRICAO from AUGC55CF where CFCODIGO = 1").toString(), "MARGEM");
}

TEST_F(FormulaJanela, PesquisaCanceladaDeixaARegistroCorrente)
{
    Executa("insert into AUGC55CF (CFCODIGO, CFDESCRICAO, CFFORMULA) values (1, 'UM', '1')");
    Executa("insert into AUGC55CF (CFCODIGO, CFDESCRICAO, CFFORMULA) values (2, 'DOIS', '2')");
    int antes = 0, depois = 0;
    NaJanelaModal([&](QWidget*) {
        // Starting on the last row makes a jump visible: a search that reset the position to the
        // first row would give 1 instead of 2.
        F().Last();
        antes = F().FieldByName("CFCODIGO").AsInteger();
        // whatever the search shows is closed unanswered
        QTimer fecha;
        // sbPesquisaClick blocks in its own modal loop, so only a timer can close what it opens.
        // The formula window is modal as well and must be spared, or the test would close the
        // window it is using.
        fecha.setInterval(20);
        QObject::connect(&fecha, &QTimer::timeout, [] {
            QWidget* w = QApplication::activeModalWidget();
            if (w && w != fmFormula)
                w->close();
        });
        fecha.start();
        fmFormula->sbPesquisaClick();
        fecha.stop();
        depois = F().FieldByName("CFCODIGO").AsInteger();
        fmFormula->sbAnteriorClick();
        // Packs two codes into one number: row 2 before the search and row 1 after stepping back
        // give 2 * 10 + 1 = 21.
        antes = antes * 10 + F().FieldByName("CFCODIGO").AsInteger();
    });
    Abre();
    EXPECT_EQ(depois, 2);
    EXPECT_EQ(antes, 21);
}

} // namespace
