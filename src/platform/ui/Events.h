#pragma once
// Connecting Qt signals to handlers that run through the one guard (no exception crosses the event loop).
#include "Guard.h"
#include <QAbstractButton>
#include <QAction>
#include <QObject>
#include <utility>
#include <QMetaObject>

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

} // namespace ui
