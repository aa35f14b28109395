/*
 * Fills a combo box with colour items and keeps the kind of each entry in its item data: nothing
 * for "Padrão", a QColor for a colour, the number kOutra for "Outra...". Lookup, reading and
 * insertion go by that data, not by position. last_ holds the last colour settled on, so that a
 * cancelled colour prompt falls back to it.
 */
#include "platform/ui/ColorBox.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Interaction.h"
#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QString>

namespace ui {

namespace {

constexpr int kOutra = -2;   // the item data of "Outra..."

// The standard colours of the component framework, in its order.
const struct { QRgb rgb; const char* nome; } padroes[] = {
    {0x000000, "Preto"},    {0x800000, "Marrom"},  {0x008000, "Verde"},        {0x808000, "Oliva"},
    {0x000080, "Azul-marinho"}, {0x800080, "Roxo"}, {0x008080, "Verde-azulado"}, {0x808080, "Cinza"},
    {0xC0C0C0, "Prata"},    {0xFF0000, "Vermelho"}, {0x00FF00, "Lima"},        {0xFFFF00, "Amarelo"},
    {0x0000FF, "Azul"},     {0xFF00FF, "Fúcsia"},  {0x00FFFF, "Água"},         {0xFFFFFF, "Branco"},
    {0xC0DCC0, "Verde-dinheiro"}, {0xA6CAF0, "Azul-céu"}, {0xFFFBF0, "Creme"}, {0xA0A0A4, "Cinza médio"},
};

QIcon Amostra(const QColor& cor)
{
    QPixmap p(16, 12);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setPen(Qt::black);
    if (cor.isValid())
        g.setBrush(cor);
    g.drawRect(0, 0, 15, 11);
    return QIcon(p);
}

} // namespace

ColorBox::ColorBox(QWidget* parent) : QComboBox(parent)
{
    setEditable(false);
    addItem(Amostra({}), QStringLiteral("Padrão"), QVariant());
    for (const auto& c : padroes)
        AddColor(QColor::fromRgb(c.rgb), QString::fromUtf8(c.nome));
    addItem(QStringLiteral("Outra..."), kOutra);
    setCurrentIndex(0);
    // activated comes from a user's choice, not from setCurrentIndex, so SetColor inside Activated
    // does not call it again.
    connect(this, &QComboBox::activated, this, [this](int i) { Guard([&] { Activated(i); }); });
}

QColor ColorBox::Color() const
{
    const QVariant v = currentData();
    return v.typeId() == QMetaType::QColor ? v.value<QColor>() : QColor();
}

void ColorBox::SetColor(const QColor& color)
{
    int i = IndexOf(color);
    // An invalid colour finds "Padrão", so only a valid one outside the list is added, named by
    // its code such as "#12AB34".
    if (i < 0) {
        AddColor(color, color.name().toUpper());
        i = IndexOf(color);
    }
    setCurrentIndex(i);
    last_ = color;
}

int ColorBox::IndexOf(const QColor& color) const
{
    for (int i = 0; i < count(); ++i) {
        const QVariant v = itemData(i);
        // Compares red, green and blue alone; two colours that differ just in alpha share an item.
        if (!color.isValid() ? !v.isValid()
                             : v.typeId() == QMetaType::QColor && v.value<QColor>().rgb() == color.rgb())
            return i;
    }
    return -1;
}

void ColorBox::AddColor(const QColor& color, const QString& name)
{
    const int outra = findData(kOutra);
    // While the constructor fills the list "Outra..." is not there yet, so colours are appended.
    if (outra < 0)
        addItem(Amostra(color), name, color);
    else
        insertItem(outra, Amostra(color), name, color);
}

void ColorBox::Activated(int index)
{
    if (itemData(index) != QVariant(kOutra)) {
        last_ = Color();
        return;
    }
    const QColor antes = last_;
    SetColor(antes);   // the colour before stays chosen unless another one comes back
    if (const auto escolhida = interaction().PromptColor(QStringLiteral("Cor"), antes))
        SetColor(*escolhida);
}

} // namespace ui
