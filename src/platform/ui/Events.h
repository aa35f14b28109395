#pragma once
// Connecting Qt signals to handlers that run through the one guard (no exception crosses the event loop).
#include "Guard.h"
#include <QAbstractButton>
#include <QAction>
#include <QObject>
#include <utility>
#include <QMetaObject>
#include <functional>

class QWidget;

namespace ui {

// A window's handlers are off from the moment it starts to close until it shows again, and for good once it is
// being destroyed: the guarded connections, filters and timers of this library pass over a sender or context
// inside it, and its controls see the focus neither come nor go (an exit handler never reads a control that is
// gone). Form does it for every form.
void SetHandlersDetached(QWidget* window, bool detached);
// The object (a widget, or an object owned by one) is inside a window whose handlers are off.
bool HandlersDetached(const QObject* object);
// Puts on the application, once, the filter that keeps exits in order: a data-aware control writes the value
// typed into its field before any exit, editingFinished or focus-out handler runs (Enter in an edit too), and
// a window whose handlers are off gets no focus change. The forms and the data-aware controls call it.
void InstallControlEvents();

// Connects any signal; the handler gets the signal's arguments and runs guarded. ctx ends the connection.
template <class Sender, class SignalOwner, class... Args, class Fn>
QMetaObject::Connection Connect(Sender* sender, void (SignalOwner::*signal)(Args...), QObject* ctx, Fn fn)
{
    const QObject* from = sender;
    return QObject::connect(sender, signal, ctx, [fn = std::move(fn), from, ctx](Args... args) {
        if (!HandlersDetached(from) && !HandlersDetached(ctx))
            Guard([&] { fn(args...); });
    });
}

// A button's click, guarded.
template <class Fn>
QMetaObject::Connection OnClick(QAbstractButton* button, QObject* ctx, Fn fn)
{
    return QObject::connect(button, &QAbstractButton::clicked, ctx, [fn = std::move(fn), button] {
        if (!HandlersDetached(button))
            Guard(fn);
    });
}

// A menu or toolbar action, guarded.
template <class Fn>
QMetaObject::Connection OnTriggered(QAction* action, QObject* ctx, Fn fn)
{
    return QObject::connect(action, &QAction::triggered, ctx, [fn = std::move(fn), action] {
        if (!HandlersDetached(action))
            Guard(fn);
    });
}

// A click of the left button on a widget with no click of its own (a label, a frame, an edit's double click),
// guarded. Either runs on the release and on the double click alike.
enum class MouseClick { Click, DoubleClick, Either };
void OnMouseClick(QWidget* target, std::function<void()> fn, MouseClick kind = MouseClick::Click);

// The focus entering (true) or leaving (false) a widget, guarded: a control's enter and exit events (a popup
// opening over it, or its window losing or regaining the activation, neither enters nor leaves it).
void OnFocusChange(QWidget* target, std::function<void(bool entering)> fn);

} // namespace ui
