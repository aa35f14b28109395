// The interaction service over Qt dialogs: Portuguese buttons and the answer the user clicked.
#include "support/TextoNoTeste.h"
#include "platform/ui/QtInteraction.h"
#include <QApplication>
#include <QDialogButtonBox>
#include <QInputDialog>
#include <QMessageBox>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include "platform/ui/Edits.h"
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>
#include <functional>
#include <optional>
#include <QAbstractButton>
#include <QDate>
#include <QList>
#include <QObject>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QWidget>

namespace {

// Acts on the modal dialog as soon as it is up.
void WhenModal(std::function<void(QWidget*)> act)
{
    // The timer has no parent, so it outlives this call and is freed by its own slot. It ticks
    // inside the event loop that the modal dialog runs, so WhenModal must be called before the
    // call that opens the dialog, which blocks until it is answered.
    auto* timer = new QTimer;
    // act is copied into the slot because this function has returned long before the first tick.
    QObject::connect(timer, &QTimer::timeout, [timer, act] {
        if (QWidget* dialog = QApplication::activeModalWidget()) {
            // The timer stops before act runs: act may open a second modal window with its own
            // event loop, and a timer still ticking there would act again. It is freed with
            // deleteLater because its own signal is still being delivered.
            timer->stop();
            timer->deleteLater();
            act(dialog);
        }
    });
    timer->start(10);
}

// Gathers the captions of buttons at any depth and skips those without text. Sorting frees the
// comparison from the order in which the platform lays out its buttons.
QStringList ButtonTexts(QWidget* dialog)
{
    QStringList texts;
    for (QAbstractButton* b : dialog->findChildren<QAbstractButton*>())
        if (!b->text().isEmpty())
            texts << b->text();
    texts.sort();
    return texts;
}

// The caption must match exactly. The search ends at the first match, because the click may close
// the dialog whose buttons are being walked. A caption not found is a failure that does not stop
// the test.
void Click(QWidget* dialog, const QString& text)
{
    for (QAbstractButton* b : dialog->findChildren<QAbstractButton*>())
        if (b->text() == text) {
            b->click();
            return;
        }
    ADD_FAILURE() << "no button " << text.toStdString();
}

TEST(QtInteraction, QuestionGivesTheCaptionClicked)
{
    ui::QtInteraction dialogs;
    QStringList shown;
    // Capturing locals by reference works because Question returns only after the dialog is
    // answered, while they are still alive.
    WhenModal([&](QWidget* d) {
        shown = ButtonTexts(d);
        Click(d, "Não");
    });
    EXPECT_EQ(dialogs.Question("Deseja gravar?", {"Sim", "Não", "Cancelar"}), "Não");
    // The captions come back sorted, not in the order in which Question got them.
    EXPECT_EQ(shown, (QStringList{"Cancelar", "Não", "Sim"}));
}

TEST(QtInteraction, MessageHasAnOkButton)
{
    ui::QtInteraction dialogs;
    QString title;
    QStringList shown;
    WhenModal([&](QWidget* d) {
        // The title and captions are read before the click, while the dialog is still up.
        title = d->windowTitle();
        shown = ButtonTexts(d);
        Click(d, "OK");
    });
    dialogs.Message(ui::MessageKind::Warning, "Campo obrigatório.");
    EXPECT_EQ(title, "Aviso");
    EXPECT_EQ(shown, QStringList{"OK"});
}

TEST(QtInteraction, TextPromptInPortugueseAndCancel)
{
    ui::QtInteraction dialogs;
    QStringList shown;
    WhenModal([&](QWidget* d) {
        shown = ButtonTexts(d);
        // The cast relies on the text prompt being a QInputDialog; setTextValue stands for the
        // user's typing.
        static_cast<QInputDialog*>(d)->setTextValue("Maria");
        Click(d, "OK");
    });
    EXPECT_EQ(dialogs.PromptText("Cliente", "Nome:"), std::optional<QString>("Maria"));
    EXPECT_EQ(shown, (QStringList{"Cancelar", "OK"}));
    // Set only after the first prompt has closed, since two waiting timers would both act on the
    // same dialog. A cancelled number prompt must give a result that tests false.
    WhenModal([&](QWidget* d) { Click(d, "Cancelar"); });
    EXPECT_FALSE(dialogs.PromptNumber("Pedido", "Quantidade:", 1, 3));
}

TEST(QtInteraction, PeriodRefusesAStartAfterTheEnd)
{
    ui::QtInteraction dialogs;
    WhenModal([&](QWidget* d) {
        // The first OK with the dates crossed shows a warning; it is closed and the period cancelled.
        WhenModal([d](QWidget* warning) {
            // Proves that the helper caught the warning on top and not the period dialog still
            // open under it.
            EXPECT_NE(warning, d);
            Click(warning, "OK");
            // This third helper first ticks once the warning has closed and the period dialog is
            // the active modal window again, which shows that the refusal left it open.
            WhenModal([](QWidget* period) { Click(period, "Cancelar"); });
        });
        // The click comes after the inner helper is set, because it opens the warning and returns
        // only when that has been closed.
        Click(d, "OK");
    });
    EXPECT_FALSE(dialogs.PromptPeriod("Período", QDate(2026, 2, 1), QDate(2026, 1, 1)));
}

TEST(QtInteraction, ChecksRunTheToggleAsTheUserClicksAndSelectionGivesRows)
{
    ui::QtInteraction dialogs;
    QList<QPair<int, bool>> toggled;
    WhenModal([&](QWidget* d) {
        auto* list = d->findChild<QListWidget*>();
        ASSERT_TRUE(list);
        // The list opens with "02" and "03" ticked. Ticking row 0 and clearing row 1 leaves "01"
        // and "03".
        list->item(0)->setCheckState(Qt::Checked);
        list->item(1)->setCheckState(Qt::Unchecked);
        Click(d, "OK");
    });
    const auto ticked = dialogs.PromptChecks("Filiais", "Marque", {"01", "02", "03"}, {"02", "03"},
                                             [&](int i, bool on) { toggled << qMakePair(i, on); });
    EXPECT_EQ(ticked, std::optional<QStringList>(QStringList({"01", "03"})));
    // Just the two changes are reported, in the order made; the ticks set when the prompt opened
    // do not reach the callback.
    EXPECT_EQ(toggled, (QList<QPair<int, bool>>{{0, true}, {1, false}}));

    WhenModal([&](QWidget* d) {
        auto* table = d->findChild<QTableWidget*>();
        ASSERT_TRUE(table);
        // Row 2 is picked before row 0, yet the answer is {0, 2}: the second pick adds to the
        // first, and rows come back in ascending order.
        table->selectRow(2);
        table->selectRow(0);
        Click(d, "OK");
    });
    const auto rows = dialogs.PromptSelection("Itens", "Escolha", {"Código", "Nome"},
                                              {{"1", "A"}, {"2", "B"}, {"3", "C"}}, true);
    EXPECT_EQ(rows, std::optional<QList<int>>(QList<int>({0, 2})));
}

TEST(QtInteraction, MaskedTextGivesWhatTheMaskKeeps)
{
    ui::QtInteraction dialogs;
    WhenModal([&](QWidget* d) {
        auto* edit = d->findChild<ui::MaskEdit*>();
        ASSERT_TRUE(edit);
        // The initial "12:30" is laid into the mask, which supplies the second colon and shows a
        // blank mark for each digit not given. The result keeps the colons and has a space in
        // place of each mark, hence "12:30:" and two spaces.
        EXPECT_EQ(edit->EditText(), "12:30:__");
        Click(d, "OK");
    });
    EXPECT_EQ(dialogs.PromptMaskedText("Hora", "Hora:", "!99:99:99;1;_", "12:30"), std::optional<QString>("12:30:  "));
}

// The save dialog opens in the folder given, proposes no name of its own, and a name typed without an
// extension takes the extension of the type the user chose (a PDF chosen is a ".pdf").
TEST(QtInteraction, SaveDialogGivesTheChosenTypesExtension)
{
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    struct Caso { const char* tipo; const char* digitado; const char* esperado; };
    // The third case shows that a typed extension stays even when the chosen type has another, and
    // the fourth that "*.*" adds none.
    const Caso casos[] = {{"PDF (*.pdf)", "relatorio", "relatorio.pdf"},
                          {"Arquivo Texto (*.txt)", "relatorio", "relatorio.txt"},
                          {"PDF (*.pdf)", "relatorio.csv", "relatorio.csv"},
                          {"Todos Arquivos (*.*)", "relatorio", "relatorio"}};
    for (const Caso& c : casos) {
        // It starts as "?" so that the empty text expected below can only come from the dialog's
        // own edit.
        QString proposto = "?", pastaDoDialogo;
        WhenModal([&](QWidget* w) {
            auto* d = qobject_cast<QFileDialog*>(w);
            ASSERT_NE(d, nullptr);
            pastaDoDialogo = d->directory().absolutePath();
            // This is the object name of the name box in Qt's own file dialog; a native dialog
            // would have no such child.
            auto* nome = d->findChild<QLineEdit*>("fileNameEdit");
            ASSERT_NE(nome, nullptr);
            proposto = nome->text();
            d->selectNameFilter(c.tipo);
            // The signal is emitted by hand to stand for the user's choice of a type, which
            // selectNameFilter makes from code.
            emit d->filterSelected(c.tipo);
            nome->setText(c.digitado);
            // accept is protected in QFileDialog, so it is called by name through the meta-object.
            QMetaObject::invokeMethod(d, "accept");
        });
        ui::QtInteraction dialogos;
        const QString escolhido = dialogos.SaveFileName("Salvar Relatório Como...", pasta.path(),
                                                        "Arquivo Texto (*.txt);;PDF (*.pdf);;Todos Arquivos (*.*)");
        EXPECT_EQ(QFileInfo(escolhido).fileName(), c.esperado) << c.tipo;
        EXPECT_EQ(pastaDoDialogo, QDir(pasta.path()).absolutePath());
        EXPECT_EQ(proposto, "") << "a folder proposes no file name";
    }
}

} // namespace
