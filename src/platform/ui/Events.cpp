#include "Events.h"
#include <QFocusEvent>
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

class FocusFilter final : public QObject {
public:
    FocusFilter(QWidget* target, std::function<void(bool)> fn) : QObject(target), fn_(std::move(fn)) {}
    bool eventFilter(QObject* o, QEvent* e) override
    {
        // a list or menu popping up over the widget neither enters nor leaves it
        if ((e->type() == QEvent::FocusIn || e->type() == QEvent::FocusOut) &&
            static_cast<QFocusEvent*>(e)->reason() != Qt::PopupFocusReason) {
            const bool entering = e->type() == QEvent::FocusIn;
            Guard([this, entering] { fn_(entering); });
        }
        return QObject::eventFilter(o, e);
    }

private:
    std::function<void(bool)> fn_;
};

} // namespace

void OnFocusChange(QWidget* target, std::function<void(bool)> fn)
{
    target->installEventFilter(new FocusFilter(target, std::move(fn)));
}

void OnMouseClick(QWidget* target, std::function<void()> fn, MouseClick kind)
{
    target->installEventFilter(new ClickFilter(target, std::move(fn), kind));
}

} // namespace ui
