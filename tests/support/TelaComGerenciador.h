#pragma once
// A real X display for the tests that need a window manager: an Xvfb server on a free display (it names it
// itself, -displayfd) with the openbox window manager on it, both ended when the object goes. The test process
// runs offscreen, so what must run on the display is this test binary run again there (RodaNaTela), whose tests
// of the given filter run under the xcb platform; on the display they read the stacking order with
// EmpilhamentoJanelas.
#include "platform/ui/Form.h"
#include <QList>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

namespace test {

class TelaComGerenciador {
public:
    TelaComGerenciador();
    ~TelaComGerenciador();
    TelaComGerenciador(const TelaComGerenciador&) = delete;
    TelaComGerenciador& operator=(const TelaComGerenciador&) = delete;

    // Xvfb is installed (the one reason to skip).
    static bool XvfbInstalado();
    // The display ":N" with its window manager running; empty when it could not start (Falha says why).
    QString Display() const { return display_; }
    QString Falha() const { return falha_; }

    // Runs this binary's tests that match `filtro` on the display; the exit code (-1 when it did not end), with
    // what they printed in `saida`.
    int RodaNaTela(const QString& filtro, QString& saida, int esperaMs = 120000) const;

private:
    QProcess xvfb_;
    QProcess openbox_;
    QString display_;
    QString falha_;
};

// The body of a test that runs this binary's tests matching `filtro` on a display of their own with openbox:
// skipped where Xvfb is missing, failed when they fail or were skipped there.
void RodaComGerenciador(const QString& filtro, int esperaMs = 120000);

// True in a run that RodaNaTela started (the xcb platform on a display with a window manager).
bool NaTelaComGerenciador();
// The windows the window manager manages, bottom to top (_NET_CLIENT_LIST_STACKING of the root window).
QList<quint64> EmpilhamentoJanelas();
// Waits, handling events, until every window is managed (listed in the stacking order); false when the wait
// ran out.
bool EsperaGerenciadas(const QList<quint64>& janelas, int esperaMs = 30000);
// Waits, handling events, until the window is the active one; false when the wait ran out.
bool EsperaAtiva(QWidget& janela, int esperaMs = 30000);
// The position of a window in the stacking order (0 = bottom), -1 when it is not listed.
int PosicaoNaPilha(quint64 janela);
// Waits, handling events, until `acima` stands above `abaixo` in the stacking order: the manager restacks a new
// window a moment after it maps it, later on a busy machine. False when the wait ran out with it still below (or
// either not listed).
bool EsperaAcima(quint64 acima, quint64 abaixo, int esperaMs = 20000);

// A window that stays on top, as the registers and reports are, with an edit to hold the focus.
class JanelaNoTopo : public ui::Form {
public:
    JanelaNoTopo(const QString& titulo, int largura, int altura);
};

// Where a modal box and the window it was opened over stand in the stacking order, and the box's title.
struct PilhaDaCaixa {
    int janela = -1;
    int caixa = -1;
    QString titulo;
};
// Runs `abre`, which opens a modal box over `janela`; while the box is up, reads where both stand, then closes it.
PilhaDaCaixa EmpilhamentoDaCaixa(QWidget& janela, const std::function<void()>& abre);

} // namespace test
