// Qt's own texts in the system's language once the translations are installed: a message box's standard
// buttons and a file dialog's labels.
#include "platform/ui/Translations.h"
#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QString>
#include <gtest/gtest.h>

namespace {

TEST(QtTranslations, StandardButtonsInPortuguese)
{
    ASSERT_TRUE(ui::InstallQtTranslations()) << "qtbase_pt_BR.qm missing: scripts/setup installs it";
    EXPECT_TRUE(ui::InstallQtTranslations()) << "installed once, asked again";
    struct Case {
        QMessageBox::StandardButton button;
        const char* text;
    };
    for (const Case& c : {Case{QMessageBox::Cancel, "Cancelar"}, Case{QMessageBox::Yes, "Sim"},
                          Case{QMessageBox::No, "Não"}, Case{QMessageBox::Save, "Salvar"}}) {
        QMessageBox box;
        box.setStandardButtons(c.button);
        EXPECT_EQ(box.button(c.button)->text().remove('&'), QString::fromUtf8(c.text));
    }
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Look in:"), QString::fromUtf8("Procurar em:"));
}

} // namespace
