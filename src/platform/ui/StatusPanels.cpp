#include "StatusPanels.h"
#include <QHBoxLayout>
#include <QLabel>
#include <stdexcept>
#include <QFrame>
#include <QString>
#include <QWidget>

namespace ui {

QString StatusPanel::Text() const { return label_->text(); }
void StatusPanel::SetText(const QString& text) { label_->setText(text); }
int StatusPanel::Width() const { return label_->width(); }
void StatusPanel::SetWidth(int width) { label_->setFixedWidth(width); }

StatusPanels::StatusPanels(QWidget* parent) : QWidget(parent), layout_(new QHBoxLayout(this))
{
    layout_->setContentsMargins(2, 1, 2, 1);
    layout_->setSpacing(2);
    layout_->addStretch(1);
}

StatusPanel& StatusPanels::AddPanel(int width, const QString& text)
{
    auto* label = new QLabel(text, this);
    label->setFrameShape(QFrame::StyledPanel);
    label->setFrameShadow(QFrame::Sunken);
    label->setFixedWidth(width);
    layout_->insertWidget(layout_->count() - 1, label);
    panels_.emplace_back(label);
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
