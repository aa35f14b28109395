#pragma once
// The one application-wide message hook, as the classic application's message event: an event filter on the
// application that sees every event before it is delivered. The application registers one handler per mode;
// windows choose the mode while they are shown, and a stack gives nested windows back the mode they found.
#include <QEvent>
#include <functional>

class QObject;

namespace ui {

enum class HookMode { General, Search, Scroll };   // Scroll: the wheel calibration of the parameters

// A mode's handler: true when it consumed the event (the receiver never sees it). It runs guarded.
using MessageHookFn = std::function<bool(QObject* receiver, QEvent* event)>;
void SetMessageHook(HookMode mode, MessageHookFn handler);

// Puts the filter on the application (once; nothing without an application object) / takes it off.
void InstallMessageHook();
void RemoveMessageHook();
bool MessageHookInstalled();

// The mode in force: the top of the stack, General when it is empty.
HookMode CurrentHookMode();
void PushHookMode(HookMode mode);
void PopHookMode();                      // nothing when the stack is empty

// A window's mode while it lives (pushed now, popped once at the end or at Release).
class HookModeScope {
public:
    explicit HookModeScope(HookMode mode) { PushHookMode(mode); }
    ~HookModeScope() { Release(); }
    void Release()
    {
        if (active_) {
            active_ = false;
            PopHookMode();
        }
    }
    HookModeScope(const HookModeScope&) = delete;
    HookModeScope& operator=(const HookModeScope&) = delete;
private:
    bool active_ = true;
};

// Sends a synthesized key press and release to a widget, as a typed key would arrive.
void SendKey(QObject* receiver, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

} // namespace ui
