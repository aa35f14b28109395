#pragma once
// The progress window of long routines: one bar per level, each with its phase text, and a button that asks
// the routine to stop. It is also the window layer's progress window (ui::progress()).
#include "platform/ui/Busy.h"
#include "platform/ui/Form.h"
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
    void RetiraNiveis(int aPartirDe);                    // the levels from this one up go (the first stays)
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
    };
    Nivel& N(int nivel);                                  // levels above the count are added
    void AdicionaNivel();
    const Nivel* Achar(int nivel) const;
    void Mostra(Nivel& n);
    void btCancelarClick();
    void Avisa(const Nivel& n);                           // the move, told to the interaction service
    void Atualiza();                                      // lets the window repaint and the button be clicked
    std::vector<Nivel> niveis;
    bool bCancelado = false;
    qint64 ultimaAtualizacao = -1;
};

extern TfmProgresso* fmProgresso;

// The module's progress seam, the one ui::progress() gives unless a caller installed another.
ui::ProgressWindow& ProgressoPadraoDoModulo();

// The progress of one long routine for as long as it lives. Alone it shows the progress window (modal, its stop
// pressed at will); called inside a longer run whose window shows already, it is a level of that window below
// the run's, taken away at its end, and the stop belongs to the run, which ends at its own boundary, so that the
// routine runs whole. SemParada: the routine cannot stop half-way (its statements commit one by one), the button
// is off while it runs alone.
class FaseProgresso {
public:
    enum Parada { ComParada, SemParada };
    FaseProgresso(int total, const QString& texto, Parada parada = ComParada);
    ~FaseProgresso();
    FaseProgresso(const FaseProgresso&) = delete;
    FaseProgresso& operator=(const FaseProgresso&) = delete;
    void Passo(const QString& texto = {});               // one step more; a text replaces the phase's
    void Texto(const QString& texto);
    bool Interrompida() const;                           // the user asked this routine to stop
    bool DentroDeOutra() const { return nivel_ > 0; }
    int Passos() const { return passos_; }

private:
    int nivel_ = 0;   // its level in the longer run's window; 0 when it shows the window alone
    int passos_ = 0;
    Parada parada_;
};
