/*
 * Shows the wait cursor for the life of a scope and keeps the one process-wide pointer through
 * which routines reach the current progress window.
 */
#include "Busy.h"
#include <QCursor>
#include <QGuiApplication>
#include <QString>

namespace ui {

BusyCursor::BusyCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
BusyCursor::~BusyCursor() { QGuiApplication::restoreOverrideCursor(); }

namespace {
class SilentProgress : public ProgressWindow {
public:
    void Start(int, const QString&) override {}
    void Step(const QString&) override {}
    void SetText(const QString&) override {}
    void Finish() override {}
};
// Borrowed, not owned: a window must be replaced through SetProgressWindow before it is destroyed.
ProgressWindow* installedProgress = nullptr;
} // namespace

ProgressWindow& progress()
{
    static SilentProgress silent;
    return installedProgress ? *installedProgress : silent;
}

ProgressWindow* SetProgressWindow(ProgressWindow* window)
{
    ProgressWindow* previous = installedProgress;
    installedProgress = window;
    return previous;
}

} // namespace ui
