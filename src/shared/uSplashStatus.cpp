/*
 * Shows a small window for long loops, driven by free functions that share one global window
 * pointer. The first update creates and shows the window; later ones either append a message or
 * turn a symbol and advance the bar, pumping events so that Esc and the one-second timer get
 * through. Esc only sets a flag and informs an optional callback, so the loop has to poll and stop
 * by itself. Closing clears the pointer, and the next update starts with a new window. An adapter
 * at the end offers the same window through the ui::ProgressWindow interface.
 */
#include "shared/uSplashStatus.h"
#include "ui_uSplashStatus.h"
#include "core/uExcecao.h"
#include "core/uSessao.h"
#include "platform/db/Errors.h"
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTimer>

TfmSplashStatus* fmSplashStatus = nullptr;

namespace {

const QString kPrimeiraLinha = "Aguarde (Pressione <ESC> para Cancelar)...";

std::function<void(bool)>& AbortoCentro()
{
    static std::function<void(bool)> f;
    return f;
}
std::function<QDateTime()>& RelogioDoSplash()
{
    static std::function<QDateTime()> f;
    return f;
}
QDateTime Agora() { return RelogioDoSplash() ? RelogioDoSplash()() : QDateTime::currentDateTime(); }

QString ProximoSimbolo(const QString& ultimo, const QString& dado)
{
    if (ultimo == "|") return "/";
    if (ultimo == "/") return "-";
    if (ultimo == "-") return "\\";
    if (ultimo == "\\") return "|";
    return dado;
}

// The last line of the memo with its text replaced.
void TrocaUltimaLinha(QPlainTextEdit* m, const QString& texto)
{
    // Selecting the whole block makes insertText replace it, so the lines above stay untouched.
    QTextCursor c(m->document()->lastBlock());
    c.movePosition(QTextCursor::StartOfBlock);
    c.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    c.insertText(texto);
}

} // namespace

TfmSplashStatus::TfmSplashStatus(QWidget* parent) : ui::Form("fmSplashStatus", parent)
{
    // The form object may be a local: setupUi creates the widgets under this window, so the
    // pointers copied below outlive it.
    Ui::fmSplashStatus form;
    form.setupUi(this);
    mePrompt = form.mePrompt;
    ProgressBar = form.ProgressBar;
    LabelTempoRestante = form.LabelTempoRestante;
    AutoPlace = false;
    KeyPreview = true;
    SaveLayoutOnClose = false;
    SetStayOnTop(true);
    SetCloseBox(false);
    setWindowFlag(Qt::FramelessWindowHint, true);
    SetClientSize(362, 91);
    DefaultCloseAction = ui::CloseAction::caFree;
    TimerTempoRestante = new QTimer(this);
    TimerTempoRestante->setInterval(1000);
    QObject::connect(TimerTempoRestante, &QTimer::timeout, this, [this] { TimerTempoRestanteTimer(); });
}

TfmSplashStatus::~TfmSplashStatus()
{
    // The global may already point to a newer window, created after this one closed but before it
    // was destroyed; only its own pointer is cleared.
    if (fmSplashStatus == this) fmSplashStatus = nullptr;
}

void TfmSplashStatus::FormShow()
{
    // A new showing drops an earlier Esc and restarts the elapsed time that the estimate is based
    // on.
    bAbortar = false;
    dInicio = Agora();
    TimerTempoRestante->start();
}

void TfmSplashStatus::FormClose(ui::CloseAction& action)
{
    TimerTempoRestante->stop();
    action = ui::CloseAction::caFree;
    if (fmSplashStatus == this) fmSplashStatus = nullptr;
}

bool TfmSplashStatus::FormKeyDown(QKeyEvent* e)
{
    // The flag follows the last key: another key after Esc sets it back to false, and the callback
    // hears that value too.
    bAbortar = e->key() == Qt::Key_Escape;
    if (AbortoCentro()) AbortoCentro()(bAbortar);
    return bAbortar;
}

QString TextoTempoRestante(qint64 decorridos, int posicao, int maximo)
{
    if (maximo <= 0 || posicao <= 0) return {};
    // Elapsed time divided by the fraction done gives the estimated total. 30 seconds at 25 of 100
    // gives 120 in total, so 90 remain: "00:01:30". The guard above prevents a division by zero.
    const qint64 restante = qint64(double(decorridos) / (double(posicao) / double(maximo))) - decorridos;
    return "Tempo restante: " + QString::asprintf("%.2d:%.2d:%.2d", int(restante / 3600), int((restante / 60) % 60),
                                                  int(restante % 60));
}

void TfmSplashStatus::TimerTempoRestanteTimer()
{
    TraceScope t("[TfmSplashStatus.TimerTempoRestanteTimer]");
    // An EAbort ends the tick silently; other standard exceptions go to TratarExcecaoBanco.
    try {
        LabelTempoRestante->clear();
        // Whole seconds since the start, days included: a long export still counts right.
        const qint64 decorridos = dInicio.secsTo(Agora());
        LabelTempoRestante->setText(TextoTempoRestante(decorridos, ProgressBar->value(), ProgressBar->maximum()));
        QCoreApplication::processEvents();
    } catch (const db::EAbort&) {
    } catch (const std::exception& e) {
        TratarExcecaoBanco("TfmSplashStatus.TimerTempoRestanteTimer", e);
    }
}

void AtualizarSplashStatus(const QString& mensagem, const QString& simbolo, int maximo, bool fechar)
{
    if (!fmSplashStatus) fmSplashStatus = new TfmSplashStatus();
    TfmSplashStatus& f = *fmSplashStatus;
    if (maximo != 0) f.ProgressBar->setMaximum(maximo);
    if (!f.isVisible()) f.Show();
    if (!simbolo.trimmed().isEmpty()) {
        const QString novo = ProximoSimbolo(f.sSimbolo, simbolo);
        const QString linha = f.mePrompt->document()->lastBlock().text();
        // The first symbol is appended after dots, later ones replace the last character: "Lendo"
        // becomes "Lendo...|", then "Lendo.../".
        TrocaUltimaLinha(f.mePrompt, f.sSimbolo.trimmed().isEmpty() ? linha + "..." + novo : linha.left(linha.size() - 1) + novo);
        f.sSimbolo = novo;
        f.ProgressBar->setValue(f.ProgressBar->value() + 1);
        QCoreApplication::processEvents();
    } else {
        f.mePrompt->appendPlainText(mensagem.trimmed());
    }
    // The pointer is tested again because events processed above may have closed the window and
    // cleared it.
    if (fechar && fmSplashStatus) fmSplashStatus->Close();
}

void ConfigurarProgressBar(int maximo)
{
    if (!fmSplashStatus) return;
    fmSplashStatus->ProgressBar->setMaximum(maximo);
    fmSplashStatus->ProgressBar->setValue(0);
    // With no symbol remembered, the next step appends one instead of cutting the last character
    // of the restored line.
    fmSplashStatus->sSimbolo.clear();
    fmSplashStatus->mePrompt->setPlainText(kPrimeiraLinha);
}

void FecharSplashStatus()
{
    if (fmSplashStatus && fmSplashStatus->isVisible()) fmSplashStatus->Close();
}

void DefinirAbortoCentro(std::function<void(bool)> abortar) { AbortoCentro() = std::move(abortar); }
void DefinirRelogioSplash(std::function<QDateTime()> relogio) { RelogioDoSplash() = std::move(relogio); }

namespace {
// The export's calls in the window's pattern: the message and the maximum, then a "|" per row.
class ProgressoSplash final : public ui::ProgressWindow {
public:
    void Start(int total, const QString& text) override
    {
        texto_ = text;
        AtualizarSplashStatus(text, {}, total, false);
    }
    void Step(const QString& text) override
    {
        if (!text.isEmpty()) texto_ = text;
        // The 0 keeps the maximum that Start set.
        AtualizarSplashStatus(texto_, "|", 0, false);
    }
    void SetText(const QString& text) override { texto_ = text; }
    void Finish() override { FecharSplashStatus(); }
    bool AbortRequested() const override { return fmSplashStatus && fmSplashStatus->bAbortar; }

private:
    QString texto_;
};
} // namespace

ui::ProgressWindow& ProgressoSplashStatus()
{
    static ProgressoSplash p;
    return p;
}
