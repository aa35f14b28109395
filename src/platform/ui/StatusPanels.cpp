#include "StatusPanels.h"
#include <QHBoxLayout>
#include <QLabel>
#include <algorithm>
#include <stdexcept>
#include <QFrame>
#include <QString>
#include <QWidget>

namespace ui {

namespace {
// A panel keeps its width; the last one takes the rest of the bar, and at least its text, so that a key hint
// there is never cut.
void Dimensiona(QLabel* l)
{
    const int largura = l->property("larguraPainel").toInt();
    if (l->maximumWidth() == QWIDGETSIZE_MAX)
        l->setMinimumWidth(std::max(largura, l->fontMetrics().horizontalAdvance(l->text()) + 2 * l->frameWidth() + 4));
    else
        l->setFixedWidth(largura);
}
} // namespace

QString StatusPanel::Text() const { return label_->text(); }
void StatusPanel::SetText(const QString& text)
{
    label_->setText(text);
    Dimensiona(label_);
}
int StatusPanel::Width() const { return label_->width(); }
void StatusPanel::SetWidth(int width)
{
    label_->setProperty("larguraPainel", width);
    Dimensiona(label_);
}

StatusPanels::StatusPanels(QWidget* parent) : QWidget(parent), layout_(new QHBoxLayout(this))
{
    layout_->setContentsMargins(2, 1, 2, 1);
    layout_->setSpacing(2);
}

namespace {
// The last panel reaches the bar's right edge, as in the classic status bar; the others keep their widths.
void Ajusta(QHBoxLayout* layout, std::vector<StatusPanel>& panels)
{
    for (size_t i = 0; i < panels.size(); ++i) {
        QLabel* l = panels[i].Label();
        const bool ultimo = i + 1 == panels.size();
        if (ultimo)
            l->setMaximumWidth(QWIDGETSIZE_MAX);
        else
            l->setFixedWidth(l->width());   // leaves the stretching state; Dimensiona gives the width
        Dimensiona(l);
        layout->setStretchFactor(l, ultimo ? 1 : 0);
    }
}
} // namespace

StatusPanel& StatusPanels::AddPanel(int width, const QString& text)
{
    auto* label = new QLabel(text, this);
    label->setFrameShape(QFrame::StyledPanel);
    label->setFrameShadow(QFrame::Sunken);
    label->setProperty("larguraPainel", width);
    layout_->addWidget(label);
    panels_.emplace_back(label);
    Ajusta(layout_, panels_);
    return panels_.back();
}

StatusPanel& StatusPanels::Panels(int index)
{
    if (index < 0 || index >= Count())
        throw std::out_of_range(QString("List index out of bounds (%1)").arg(index).toStdString());
    return panels_[size_t(index)];
}

void StatusPanels::Clear()
{
    for (StatusPanel& p : panels_)
        delete p.Label();
    panels_.clear();
}

} // namespace ui
