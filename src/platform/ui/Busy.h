#pragma once
// Small helpers every window uses: the hourglass for a scope and the progress-window seam.
#include <QString>

namespace ui {

// Shows the busy cursor while it lives (nests).
class BusyCursor {
public:
    BusyCursor();
    ~BusyCursor();
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};

// A progress window (the splash of long routines). A later window implements it; by default nothing shows.
class ProgressWindow {
public:
    virtual ~ProgressWindow() = default;
    virtual void Start(int total, const QString& text) = 0;   // shows it with a bar of total steps
    virtual void Step(const QString& text = {}) = 0;          // one step more; text replaces the caption when given
    virtual void SetText(const QString& text) = 0;
    virtual void Finish() = 0;                                // hides it
    // True once the user asked to stop (the routine leaves its loop); false when the window cannot ask.
    virtual bool AbortRequested() const { return false; }
};

// The progress window in use (one that shows nothing unless another was installed).
ProgressWindow& progress();
// Installs another (nullptr restores the silent one) and returns the one it replaces (nullptr = the silent
// one); the caller keeps ownership.
ProgressWindow* SetProgressWindow(ProgressWindow* window);

} // namespace ui
