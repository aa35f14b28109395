// The colour box: "Padrão" for no colour of its own, the standard colours, a colour of the owner's added when set,
// and "Outra..." asking for any colour.
#include "platform/ui/ColorBox.h"
#include "platform/ui/ScriptedInteraction.h"
#include <QColor>
#include <gtest/gtest.h>

TEST(ColorBox, PadraoPadroesOutraEAPedida)
{
    ui::ColorBox c;
    EXPECT_EQ(c.currentText(), QString::fromUtf8("Padrão"));
    EXPECT_FALSE(c.Color().isValid());
    const int itens = c.count();
    c.SetColor(Qt::red);
    EXPECT_EQ(c.currentText(), "Vermelho");
    EXPECT_EQ(c.count(), itens) << "a standard colour is already listed";
    c.SetColor(QColor(0x12, 0x34, 0x56));
    EXPECT_EQ(c.Color(), QColor(0x12, 0x34, 0x56));
    EXPECT_EQ(c.count(), itens + 1);
    EXPECT_EQ(c.itemText(c.count() - 1), "Outra...") << "the owner's colour goes before it";
    c.SetColor({});
    EXPECT_FALSE(c.Color().isValid());

    ui::ScriptedInteraction tela;
    tela.AnswerColor(QColor(0xAB, 0xCD, 0xEF));
    c.setCurrentIndex(c.count() - 1);
    emit c.activated(c.count() - 1);   // as the user picking "Outra..."
    EXPECT_EQ(c.Color(), QColor(0xAB, 0xCD, 0xEF));
    tela.Cancel(ui::PromptKind::Color);
    c.setCurrentIndex(c.count() - 1);
    emit c.activated(c.count() - 1);   // cancelled: the colour before it
    EXPECT_EQ(c.Color(), QColor(0xAB, 0xCD, 0xEF));
}
