// The interaction service over Qt dialogs: Portuguese buttons and the answer the user clicked.
#include "Print.h"
#include "platform/ui/QtInteraction.h"
#include <QApplication>
#include <QDialogButtonBox>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>
#include <functional>

namespace {

// Acts on the modal dialog as soon as it is up.
void WhenModal(std::function<void(QWidget*)> act)
{
    auto* timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, [timer, act] {
        if (QWidget* dialog = QApplication::activeModalWidget()) {
            timer->stop();
            timer->deleteLater();
            act(dialog);
        }
    });
    timer->start(10);
}

QStringList ButtonTexts(QWidget* dialog)
{
    QStringList texts;
    for (QAbstractButton* b : dialog->findChildren<QAbstractButton*>())
        if (!b->text().isEmpty())
            texts << b->text();
    texts.sort();
    return texts;
}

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
    WhenModal([&](QWidget* d) {
        shown = ButtonTexts(d);
        Click(d, "Não");
    });
    EXPECT_EQ(dialogs.Question("Deseja gravar?", {"Sim", "Não", "Cancelar"}), "Não");
    EXPECT_EQ(shown, (QStringList{"Cancelar", "Não", "Sim"}));
}

TEST(QtInteraction, MessageHasAnOkButton)
{
    ui::QtInteraction dialogs;
    QString title;
    QStringList shown;
    WhenModal([&](QWidget* d) {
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
        static_cast<QInputDialog*>(d)->setTextValue("Maria");
        Click(d, "OK");
    });
    EXPECT_EQ(dialogs.PromptText("Cliente", "Nome:"), std::optional<QString>("Maria"));
    EXPECT_EQ(shown, (QStringList{"Cancelar", "OK"}));
    WhenModal([&](QWidget* d) { Click(d, "Cancelar"); });
    EXPECT_FALSE(dialogs.PromptNumber("Pedido", "Quantidade:", 1, 3));
}

TEST(QtInteraction, PeriodRefusesAStartAfterTheEnd)
{
    ui::QtInteraction dialogs;
    WhenModal([&](QWidget* d) {
        // The first OK with the dates crossed shows a warning; it is closed and the period cancelled.
        WhenModal([d](QWidget* warning) {
            EXPECT_NE(warning, d);
            Click(warning, "OK");
            WhenModal([](QWidget* period) { Click(period, "Cancelar"); });
        });
        Click(d, "OK");
    });
    EXPECT_FALSE(dialogs.PromptPeriod("Período", QDate(2026, 2, 1), QDate(2026, 1, 1)));
}

} // namespace
