#include "Events.h"
#include <QMouseEvent>
#include <QWidget>

namespace ui {

namespace {

class ClickFilter final : public QObject {
public:
    ClickFilter(QWidget* target, std::function<void()> fn, MouseClick kind)
        : QObject(target), fn_(std::move(fn)), kind_(kind)
    {
    }
    bool eventFilter(QObject* o, QEvent* e) override
    {
        const bool release = e->type() == QEvent::MouseButtonRelease && kind_ != MouseClick::DoubleClick;
        const bool dbl = e->type() == QEvent::MouseButtonDblClick && kind_ != MouseClick::Click;
        if ((release || dbl) && static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
            Guard(fn_);
            return true;
        }
        return QObject::eventFilter(o, e);
    }

private:
    std::function<void()> fn_;
    MouseClick kind_;
};

} // namespace

void OnMouseClick(QWidget* target, std::function<void()> fn, MouseClick kind)
{
    target->installEventFilter(new ClickFilter(target, std::move(fn), kind));
}

} // namespace ui
