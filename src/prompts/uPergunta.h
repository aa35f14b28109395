#pragma once
// The question box: a question answered by the caption of one of up to 24 named buttons, and the plain
// information and error notices. On the screen they show the box TfmPergunta; under any other interaction
// service (the tests' double) they ask through it.
#include "platform/ui/Form.h"
#include <QString>
#include <QStringList>
#include <QEvent>
#include <QWidget>

class QAction;
class QFrame;
class QLabel;
class QPushButton;
namespace ui { class Timer; }

// The caption of the button pressed; "" when the box was closed with its close box. Empty captions
// show no button; captions past the 24th are ignored. Messages off: the second caption (the only one
// when there is one), nothing shown.
QString SelecionaPergunta(const QString& mensagem, const QStringList& botoes);
// An information notice (caption "Informação", one "OK" button).
void MostraInformacao(const QString& mensagem);
// The same as an error notice (caption "Erro").
void MostraInfoErro(const QString& mensagem);

// The box itself; the message hooks leave the keys of this class alone.
class TfmPergunta final : public ui::Form {
public:
    static constexpr int MaxBotoes = 24;
    static constexpr int BotoesPorLinha = 12;

    explicit TfmPergunta(QWidget* parent = nullptr);

    // The message wrapped at spaces to the screen's width less 100 pixels (CR LF between the lines).
    QString AjustaString(const QString& texto) const;
    // The question layout: the fitted message and one button per non-empty caption.
    void MontaPergunta(const QString& mensagem, const QStringList& botoes);
    // The notice layout ("Informação" or "Erro").
    void MontaAviso(const QString& mensagem, bool erro);
    // The caption of the button pressed ("" until one is).
    QString BotaoEscolhido() const { return sBotaoEscolhido; }
    QString TextoCopia() const { return sTextoCopia; }

    QFrame* pnlPergunta;
    QFrame* paTopo;
    QFrame* paBase;
    QFrame* paBase2;
    QFrame* pnlInformacao;
    QLabel* Image1;
    QLabel* laMsg;
    QLabel* imgErro;
    QLabel* imgInformacao;
    QLabel* lblInfo;
    QPushButton* bt[MaxBotoes];
    QPushButton* btnInfoOk;
    QAction* Copiar1;
    ui::Timer* tmr1;
    int iContadorFrente = 3000;    // ticks left of keeping the box in front

protected:
    void FormShow() override;
    bool event(QEvent* e) override;

private:
    void bt1Click(QPushButton* botao);
    void tmr1Timer();
    void Copiar1Click();
    void Dimensiona(int largura, int altura);
    QString sBotaoEscolhido;
    QString sTextoCopia;
};
extern TfmPergunta* fmPergunta;
