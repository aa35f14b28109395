#include "VigiaModal.h"
#include "platform/ui/Form.h"
#include <QAbstractButton>
#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QPointer>
#include <QThread>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

namespace test {

namespace {

constexpr int kVolta = 100;   // ms between two looks

struct Vigia {
    int limite = 5000;
    int atendendo = 0;
    int nivelAtendido = 0;      // the event loop's level where the test keeps its box up; a deeper one is a routine's
    bool bloqueou = false;      // the event loop slept since the last look: nothing of the program was running
    QPointer<QWidget> janela;   // the one waited on since `voltas` turns
    int voltas = 0;

    void Zera()
    {
        janela = nullptr;
        voltas = 0;
    }
};

Vigia& vigia()
{
    static Vigia v;
    return v;
}

// The window the running local event loop waits on: the modal one, else the active window of a loop a routine runs
// until its window closes (a report viewer).
QWidget* Esperada()
{
    if (QWidget* m = QApplication::activeModalWidget())
        return m;
    QWidget* ativa = QApplication::activeWindow();
    return qobject_cast<QDialog*>(ativa) && ativa->isVisible() ? ativa : nullptr;
}

// Declined as a clerk who gives up declines it: the box's escape button, the form's cancel, the dialog rejected;
// what still stands is hidden, which ends its loop.
void Recusa(QWidget* w)
{
    QPointer<QWidget> alvo(w);
    if (auto* m = qobject_cast<QMessageBox*>(w)) {
        if (QAbstractButton* b = m->escapeButton())
            b->click();
        else
            m->reject();
    } else if (auto* f = dynamic_cast<ui::Form*>(w)) {
        if (f->IsModal())
            f->SetModalResult(ui::mrCancel);
        else
            f->Close();
    } else if (auto* d = qobject_cast<QDialog*>(w)) {
        d->reject();
    } else {
        w->close();
    }
    if (alvo && alvo->isVisible())
        alvo->hide();
}

void Olha()
{
    Vigia& v = vigia();
    const bool ocioso = v.bloqueou;
    v.bloqueou = false;
    // a test's own code runs, or a routine works on while its window shows (a download's progress, handling events as
    // it goes, never sleeping): nothing waits on an answer
    const int nivel = QThread::currentThread()->loopLevel();
    if ((v.atendendo > 0 && nivel <= v.nivelAtendido) || nivel == 0 || !ocioso) {
        v.Zera();
        return;
    }
    QWidget* w = Esperada();
    if (!w) {
        v.Zera();
        return;
    }
    if (w != v.janela) {
        v.janela = w;
        v.voltas = 0;
    }
    // a window the loop waits on but that is not modal may be waited on by a routine's own timer: twice the time
    const int limite = QApplication::activeModalWidget() ? v.limite : 2 * v.limite;
    if (++v.voltas * kVolta < limite)
        return;
    v.Zera();
    ADD_FAILURE() << "no answer within " << limite / 1000.0 << " s to the window " << NomeDaJanela(w).toStdString()
                  << "; declined";
    Recusa(w);
}

class ZeraACadaTeste : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override { vigia().Zera(); }
};

} // namespace

void VigiaJanelasSemResposta(int esperaMs)
{
    vigia().limite = esperaMs;
    QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, qApp,
                     [] { vigia().bloqueou = true; });
    auto* timer = new QTimer(qApp);
    timer->setInterval(kVolta);
    QObject::connect(timer, &QTimer::timeout, [] { Olha(); });
    timer->start();
    ::testing::UnitTest::GetInstance()->listeners().Append(new ZeraACadaTeste);
}

// a box a routine opens while the test waits (a window's deactivation saving a half-typed row) runs a loop of its
// own, deeper: the watch counts there
AtendendoJanela::AtendendoJanela()
{
    if (vigia().atendendo++ == 0)
        vigia().nivelAtendido = QThread::currentThread()->loopLevel();
}
AtendendoJanela::~AtendendoJanela() { --vigia().atendendo; }

QString NomeDaJanela(const QWidget* w)
{
    if (!w)
        return "(none)";
    QString nome = QString("%1 %2 «%3»").arg(w->metaObject()->className(), w->objectName(), w->windowTitle());
    // a box's title says little ("Informação"): its text and the window it came from name it
    if (const auto* m = qobject_cast<const QMessageBox*>(w))
        nome += QString(" \"%1\"").arg(m->text().left(200));
    for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget())
        if (p->isWindow()) {
            nome += QString(" over %1 %2").arg(p->metaObject()->className(), p->objectName());
            break;
        }
    return nome;
}

} // namespace test
