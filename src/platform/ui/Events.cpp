/*
 * Writes typed values into their fields before exit handlers run, and silences the windows whose
 * handlers are off. One filter on the application does the writing, while filters put on single
 * widgets turn clicks and focus changes into guarded calls. All of them ask HandlersDetached,
 * which looks up the object's window in a shared set that SetHandlersDetached maintains. That set
 * has no lock, so these functions belong on the GUI thread.
 */
#include "Events.h"
#include "DBControls.h"
#include "FieldLink.h"
#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QSet>
#include <QVariant>
#include <QWidget>

namespace ui {

namespace {

// The pointers serve as keys for comparison and are not dereferenced through the set.
QSet<const QWidget*>& DetachedWindows()
{
    static QSet<const QWidget*> windows;
    return windows;
}

const QWidget* WidgetOf(const QObject* object)
{
    // An action or another plain object counts as part of the nearest widget among its parents;
    // with none, the result is null and its handlers stay on.
    for (const QObject* o = object; o; o = o->parent())
        if (o->isWidgetType())
            return static_cast<const QWidget*>(o);
    return nullptr;
}

// The value typed into a data-aware control goes into its field now. Leaving for another window writes it
// quietly: a value not yet valid stays pending and is refused when the user leaves the control.
void WritePending(QWidget* w, bool quietly)
{
    FieldLink* link = LinkOf(w);
    if (!link || !link->Modified())
        return;
    if (!quietly) {
        Guard([link] { link->UpdateRecord(); });
        return;
    }
    // UpdateRecord marks the link modified again before it rethrows, so dropping the exception
    // here keeps the typed value for the next attempt.
    try {
        link->UpdateRecord();
    } catch (...) {
    }
}

bool IsEnter(const QEvent* e)
{
    // The cast relies on the caller having checked that this is a key press.
    const int key = static_cast<const QKeyEvent*>(e)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

// An application filter sees an event before the object's own filters and the object itself do.
class ControlEvents final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        const QEvent::Type type = e->type();
        // Every event of the application passes through here, so the cheap type test comes first.
        if ((type != QEvent::FocusIn && type != QEvent::FocusOut && type != QEvent::KeyPress) || !o->isWidgetType())
            return false;
        auto* w = static_cast<QWidget*>(o);
        if (type == QEvent::KeyPress) {
            // Enter finishes the edit (editingFinished, the form's key preview): the value counts first
            if (IsEnter(e) && (dynamic_cast<DBEdit*>(w) || dynamic_cast<DBNumberEdit*>(w)))
                WritePending(w, false);
            // The key goes on to the edit, which finishes with its field already written.
            return false;
        }
        // Returning true swallows the focus change: the widget and its own filters do not see it,
        // and pending typing is not written.
        if (HandlersDetached(w))
            return true;
        if (type == QEvent::FocusOut) {
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(e)->reason();
            // An opening popup is no exit, so the typing stays pending until the focus really
            // goes.
            if (reason != Qt::PopupFocusReason)
                WritePending(w, reason == Qt::ActiveWindowFocusReason);
        }
        return false;
    }
};

class ClickFilter final : public QObject {
public:
    // The target owns the filter, so both go together and nobody has to remove it.
    ClickFilter(QWidget* target, std::function<void()> fn, MouseClick kind)
        : QObject(target), fn_(std::move(fn)), kind_(kind)
    {
    }
    bool eventFilter(QObject* o, QEvent* e) override
    {
        // Qt delivers a double click as press, release, double click, release. Click therefore
        // runs twice for it, DoubleClick once and Either three times.
        const bool release = e->type() == QEvent::MouseButtonRelease && kind_ != MouseClick::DoubleClick;
        const bool dbl = e->type() == QEvent::MouseButtonDblClick && kind_ != MouseClick::Click;
        if ((release || dbl) && static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton && !HandlersDetached(o)) {
            Guard(fn_);
            // The event stops here, so the target's own handling of it does not run.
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
        if (e->type() == QEvent::FocusIn || e->type() == QEvent::FocusOut) {
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(e)->reason();
            if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason && !HandlersDetached(o)) {
                const bool entering = e->type() == QEvent::FocusIn;
                Guard([this, entering] { fn_(entering); });
            }
        }
        // The event goes on after the handler, so fn runs before the widget handles the focus
        // change itself.
        return QObject::eventFilter(o, e);
    }

private:
    std::function<void(bool)> fn_;
};

} // namespace

void SetHandlersDetached(QWidget* window, bool detached)
{
    if (!window)
        return;
    if (!detached) {
        DetachedWindows().remove(window);
        return;
    }
    DetachedWindows().insert(window);
    // it stays off while its widgets go; its address may serve another window afterwards
    static const char* const watched = "mor3DetachedWatched";
    // The property outlives a return to the attached state, so a window detached repeatedly gets a
    // single destroyed connection.
    if (!window->property(watched).toBool()) {
        window->setProperty(watched, true);
        QObject::connect(window, &QObject::destroyed, [window] { DetachedWindows().remove(window); });
    }
}

bool HandlersDetached(const QObject* object)
{
    // With no window detached, the usual case, this saves climbing the parents on each event.
    if (DetachedWindows().isEmpty())
        return false;
    const QWidget* w = WidgetOf(object);
    // The lookup uses the top-level window, so SetHandlersDetached must be given that window and
    // not a widget inside it.
    return w && DetachedWindows().contains(w->window());
}

void InstallControlEvents()
{
    static ControlEvents* filter = nullptr;
    // Before the application object exists nothing is installed and filter stays null, so a later
    // call tries again.
    if (!filter && qApp) {
        filter = new ControlEvents(qApp);
        qApp->installEventFilter(filter);
    }
}

void OnFocusChange(QWidget* target, std::function<void(bool)> fn)
{
    // The application filter must be in place for fn to find the typed value already in the field
    // on leaving.
    InstallControlEvents();
    target->installEventFilter(new FocusFilter(target, std::move(fn)));
}

void OnMouseClick(QWidget* target, std::function<void()> fn, MouseClick kind)
{
    target->installEventFilter(new ClickFilter(target, std::move(fn), kind));
}

} // namespace ui
