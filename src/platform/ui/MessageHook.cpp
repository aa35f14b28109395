/*
 * Routes the application's events through one replaceable handler chosen by the current mode. The
 * filter sits on the QCoreApplication and, for each event, looks up the handler for the mode on
 * top of a stack, so pushing or popping a mode switches handlers without touching the filter.
 * Handlers, stack and filter are globals of this file with no locking.
 */
#include "MessageHook.h"
#include "Form.h"
#include "Guard.h"
#include <QCoreApplication>
#include <QKeyEvent>
#include <QPointer>
#include <array>
#include <vector>
#include <utility>
#include <QEvent>
#include <QObject>

namespace ui {

namespace {

// Indexed by the HookMode value, so a new mode needs a larger array; an empty slot lets events
// through.
std::array<MessageHookFn, 3> handlers;
std::vector<HookMode> modes;

class MessageFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override
    {
        // a copy: a handler may open a window whose mode replaces the handler while it runs
        const MessageHookFn handler = handlers[size_t(CurrentHookMode())];
        if (!handler)
            return false;
        bool consumed = false;
        Guard([&] { consumed = handler(receiver, event); });
        return consumed;
    }
};

// Becomes null by itself when the application object, its parent, deletes the filter, so a later
// install works again.
QPointer<MessageFilter> filter;

} // namespace

void SetMessageHook(HookMode mode, MessageHookFn handler) { handlers[size_t(mode)] = std::move(handler); }

void InstallMessageHook()
{
    if (filter || !QCoreApplication::instance())
        return;
    // the filter installed last runs first: the hook before the forms' key preview
    InstallKeyPreview();
    filter = new MessageFilter(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(filter);
}

void RemoveMessageHook()
{
    if (!filter)
        return;
    QCoreApplication::instance()->removeEventFilter(filter);
    delete filter;
}

bool MessageHookInstalled() { return !filter.isNull(); }

HookMode CurrentHookMode() { return modes.empty() ? HookMode::General : modes.back(); }

void PushHookMode(HookMode mode) { modes.push_back(mode); }

void PopHookMode()
{
    if (!modes.empty())
        modes.pop_back();
}

void SendKey(QObject* receiver, int key, Qt::KeyboardModifiers modifiers)
{
    if (!receiver)
        return;
    // Handling the press may delete the receiver, for instance when a key closes its window; the
    // release is then skipped.
    QPointer<QObject> target(receiver);
    QKeyEvent press(QEvent::KeyPress, key, modifiers);
    QCoreApplication::sendEvent(receiver, &press);
    if (!target)
        return;
    QKeyEvent release(QEvent::KeyRelease, key, modifiers);
    QCoreApplication::sendEvent(receiver, &release);
}

} // namespace ui
