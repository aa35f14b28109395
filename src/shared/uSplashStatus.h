#pragma once
// The small progress window of long loops: the messages, a bar advanced one step per call, a rotating symbol at
// the end of the last message and the remaining time; Esc asks the loop to stop (the caller polls bAbortar).
#include "platform/ui/Busy.h"
#include "platform/ui/Form.h"
#include <QDateTime>
#include <QString>
#include <functional>

class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QTimer;

class __attribute__((visibility("default"))) TfmSplashStatus final : public ui::Form {
public:
    explicit TfmSplashStatus(QWidget* parent = nullptr);
    ~TfmSplashStatus() override;

    QPlainTextEdit* mePrompt;
    QProgressBar* ProgressBar;
    QLabel* LabelTempoRestante;
    QTimer* TimerTempoRestante;
    QString sSimbolo;
    QDateTime dInicio;
    bool bAbortar = false;

    void TimerTempoRestanteTimer();

protected:
    void FormShow() override;
    void FormClose(ui::CloseAction& action) override;
    bool FormKeyDown(QKeyEvent* event) override;
};
extern __attribute__((visibility("default"))) TfmSplashStatus* fmSplashStatus;

// One step of the loop: a symbol ("|") advances the bar and turns the symbol at the end of the last line; an
// empty symbol adds the message as a line. A maximum other than 0 becomes the bar's; the flag closes the window.
__attribute__((visibility("default"))) void AtualizarSplashStatus(const QString& mensagem, const QString& simbolo,
                                                                  int maximo, bool fechar);
// The open window back to its first line, with a new maximum.
void ConfigurarProgressBar(int maximo);
// Closes the window when it is showing.
void FecharSplashStatus();
// "Tempo restante: hh:mm:ss" after `decorridos` seconds at `posicao` of `maximo`; empty at position 0.
QString TextoTempoRestante(qint64 decorridos, int posicao, int maximo);

// The product report centre's abort request, set by the centre while it exists; the window's Esc reaches it.
void DefinirAbortoCentro(std::function<void(bool)> abortar);
// The clock of the remaining time (tests set their own; empty: the system's).
void DefinirRelogioSplash(std::function<QDateTime()> relogio);

// This window as the progress of the routines that take it (the spreadsheet export).
ui::ProgressWindow& ProgressoSplashStatus();
