#pragma once
// No test waits for ever on a window. While the event loop of a modal window or box (or of a window the code waits
// on, as a report viewer) sleeps and nobody answers it, the watch counts; past the wait given, the test fails naming
// the window, and the window is declined, so that the test goes on to its end. The count runs in the event loop's
// own idle turns: a test's code that answers (its timer's handler) and a routine that works on under its window (a
// download showing its progress) stop it while they run, and a busy machine slows the count with the loop, so that
// only an unanswered window reaches the limit.
#include <QString>

class QWidget;

namespace test {

// Installs the watch on the application's event loop and on every test of the binary (main() of the test binaries).
void VigiaJanelasSemResposta(int esperaMs);

// While alive, the watch does not count at the event loop's level it was made in: a test that keeps a box up on
// purpose while it waits for something outside the program (the window manager's stacking of the box). A box that
// opens in a deeper loop meanwhile is watched.
class AtendendoJanela {
public:
    AtendendoJanela();
    ~AtendendoJanela();
    AtendendoJanela(const AtendendoJanela&) = delete;
    AtendendoJanela& operator=(const AtendendoJanela&) = delete;
};

// The window as a failure names it: its class, object name and title.
QString NomeDaJanela(const QWidget* w);

} // namespace test
