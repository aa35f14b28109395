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

// Connects any signal; the handler gets the signal's arguments and runs guarded. ctx ends the connection.
template <class Sender, class SignalOwner, class... Args, class Fn>
QMetaObject::Connection Connect(Sender* sender, void (SignalOwner::*signal)(Args...), QObject* ctx, Fn fn)
{
    return QObject::connect(sender, signal, ctx, [fn = std::move(fn)](Args... args) {
        Guard([&] { fn(args...); });
    });
}

// A button's click, guarded.
template <class Fn>
QMetaObject::Connection OnClick(QAbstractButton* button, QObject* ctx, Fn fn)
{
    return QObject::connect(button, &QAbstractButton::clicked, ctx, [fn = std::move(fn)] { Guard(fn); });
}

// A menu or toolbar action, guarded.
template <class Fn>
QMetaObject::Connection OnTriggered(QAction* action, QObject* ctx, Fn fn)
{
    return QObject::connect(action, &QAction::triggered, ctx, [fn = std::move(fn)] { Guard(fn); });
}

// A click of the left button on a widget with no click of its own (a label, a frame, an edit's double click),
// guarded. Either runs on the release and on the double click alike.
enum class MouseClick { Click, DoubleClick, Either };
void OnMouseClick(QWidget* target, std::function<void()> fn, MouseClick kind = MouseClick::Click);

// The focus entering (true) or leaving (false) a widget, guarded: a control's enter and exit events.
void OnFocusChange(QWidget* target, std::function<void(bool entering)> fn);

} // namespace ui
