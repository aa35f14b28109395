#pragma once
// The progress window of long routines: one bar per level, each with its phase text, and a button that asks
// the routine to stop. It is also the window layer's progress window (ui::progress()).
#include "platform/ui/Busy.h"
#include "platform/ui/Form.h"
#include <QPointer>
#include <QString>
#include <vector>
#include <QWidget>

class QLabel;
class QProgressBar;
class QPushButton;

// How a phase shows its count (PGIniciaFaseManual).
enum OpcaoFaseProgresso {
    pgTexto = 0,              // the phase text alone
    pgPercentual = 1,         // the bar shows the percentage
    pgContador = 2,           // the text ends with " (posição de máximo)"
};

// What routines call on a progress window. Levels are numbered from 1.
class IBarraProgresso {
public:
    virtual ~IBarraProgresso() = default;
    virtual void PGDefineNiveis(int niveis) = 0;
    virtual void PGIniciaFaseManual(const QString& texto, int maximo, int nivel = 1, int opcoes = pgPercentual) = 0;
    // An empty text keeps the phase's text.
    virtual void PGAtualizaFaseManual(const QString& texto, int posicao, int nivel = 1) = 0;
    virtual void PGAtiva() = 0;
    virtual void PGDesativa() = 0;
};

class TfmProgresso final : public ui::Form, public IBarraProgresso, public ui::ProgressWindow {
public:
    explicit TfmProgresso(QWidget* parent = nullptr);

    void PGDefineNiveis(int niveis) override;
    void PGIniciaFaseManual(const QString& texto, int maximo, int nivel = 1, int opcoes = pgPercentual) override;
    void PGAtualizaFaseManual(const QString& texto, int posicao, int nivel = 1) override;
    void PGAtiva() override;
    void PGDesativa() override;

    // ui::ProgressWindow: one level
    void Start(int total, const QString& text) override;
    void Step(const QString& text = {}) override;
    void SetText(const QString& text) override;
    void Finish() override;
    bool AbortRequested() const override { return bCancelado; }

    int Niveis() const { return int(niveis.size()); }
    void PGRetiraNiveis(int desde);                      // the levels from this one on are taken away
    QString TextoNivel(int nivel) const;                 // what the level shows now
    int PosicaoNivel(int nivel) const;
    int MaximoNivel(int nivel) const;

    QPushButton* btCancelar;

private:
    struct Nivel {
        QLabel* rotulo;
        QProgressBar* barra;
        QString texto;
        int opcoes = pgPercentual;
        int posicao = -1;                                 // the bar's position (-1: not started), shown at a repaint
    };
    Nivel& N(int nivel);                                  // levels above the count are added
    void AdicionaNivel();
    const Nivel* Achar(int nivel) const;
    void Mostra(Nivel& n);                                // the bar and its text take the level's position
    static QString TextoDe(const Nivel& n);
    void btCancelarClick();
    void Avisa(const Nivel& n);                           // the move, told to the interaction service
    void Atualiza();                                      // lets the window repaint and the button be clicked
    std::vector<Nivel> niveis;
    bool bCancelado = false;
    qint64 ultimaAtualizacao = -1;
    QPointer<QWidget> janelaSobProgresso;                // active when the window showed; given back at its hide
};

extern TfmProgresso* fmProgresso;

// The module's progress seam, the one ui::progress() gives unless a caller installed another.
ui::ProgressWindow& ProgressoPadraoDoModulo();

// Long work under the module's progress window: modal and shown while it lives, hidden when it ends. Work
// started by a routine that already shows the window is a level below the caller's (one window, the caller's
// stop), taken away when it ends. Without a stop (one figure worked out whole) the window's stop is off.
class AndamentoProgresso {
public:
    AndamentoProgresso(int total, const QString& texto, bool comParada = true);
    ~AndamentoProgresso();
    AndamentoProgresso(const AndamentoProgresso&) = delete;
    AndamentoProgresso& operator=(const AndamentoProgresso&) = delete;
    void Passo(const QString& texto = {});               // one step more; the text when given
    void Texto(const QString& texto);
    bool Interrompido() const;                           // the stop was pressed (the caller's, when nested)
    bool Aninhado() const { return nivel_ > 0; }
    int Posicao() const { return posicao_; }
    static AndamentoProgresso* Atual();                  // the innermost work under way; nullptr when none

private:
    AndamentoProgresso* anterior_ = nullptr;
    int nivel_ = 0;                                      // the level of the caller's window; 0 = a window of its own,
                                                         // -1 = none (no window can show here)
    int posicao_ = 0;
    bool paradaDesligada_ = false;
};

// A routine's progress with the stop left to the longer run it is called in: nested, it runs whole and the run
// stops at its own boundary. SemParada: the routine cannot stop half-way (its statements commit one by one).
class FaseProgresso {
public:
    enum Parada { ComParada, SemParada };
    FaseProgresso(int total, const QString& texto, Parada parada = ComParada)
        : andamento_(total, texto, parada == ComParada), parada_(parada)
    {
    }
    void Passo(const QString& texto = {}) { andamento_.Passo(texto); }
    void Texto(const QString& texto) { andamento_.Texto(texto); }
    bool Interrompida() const { return !andamento_.Aninhado() && parada_ == ComParada && andamento_.Interrompido(); }
    bool DentroDeOutra() const { return andamento_.Aninhado(); }
    int Passos() const { return andamento_.Posicao(); }

private:
    AndamentoProgresso andamento_;
    Parada parada_;
};
