#pragma once
// A colour box: the framework's standard colours, each drawn beside its name, "Padrão" first (no colour of its
// own: the owner's) and "Outra..." last, which asks for any colour through the interaction service.
#include <QColor>
#include <QComboBox>

namespace ui {

class ColorBox : public QComboBox {
public:
    explicit ColorBox(QWidget* parent = nullptr);
    // The colour chosen; invalid for "Padrão".
    QColor Color() const;
    // Selects the colour, adding it before "Outra..." when it is none of the list's.
    void SetColor(const QColor& color);

private:
    int IndexOf(const QColor& color) const;
    void AddColor(const QColor& color, const QString& name);
    void Activated(int index);
    QColor last_;
};

} // namespace ui
