// The confirmation window and MostraTelaConfirmacao.
#include "shared/uTelaConfirmacao.h"
#include "core/uSessao.h"
#include "platform/ui/Events.h"
#include "platform/ui/Interaction.h"
#include <QLabel>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <QStringLiteral>
#include <QWidget>

// Asks the user a question with one button per option and gives back the caption pressed.
// MostraTelaConfirmacao logs the question, then takes one of three paths: the first option while
// bDesligarMensagens is set, a modal window on the stack, or the interaction service when it shows
// no windows. In the window, a button stores its caption in sEscolha and then ends the modal loop,
// so Escolha is read only after ShowModal has returned.
TfmTelaConfirmacao* fmTelaConfirmacao = nullptr;

TfmTelaConfirmacao::TfmTelaConfirmacao(const QString& mensagem, const QStringList& opcoes, QWidget* parent)
    : ui::Form("fmTelaConfirmacao", parent)
{
    setWindowTitle(QStringLiteral("Confirmação"));
    SaveLayoutOnClose = false;
    CloseOnEscape = true;
    lbMensagem = new QLabel(mensagem, this);
    lbMensagem->setWordWrap(true);
    lbMensagem->setMinimumWidth(360);
    Add(lbMensagem, 1);
    for (const QString& opcao : opcoes) {
        QPushButton* b = AddButton(opcao);
        botoes << b;
        // opcao is captured by copy, because the loop variable no longer exists when the click
        // arrives.
        ui::OnClick(b, this, [this, opcao] {
            sEscolha = opcao;
            SetModalResult(ui::mrOk);
        });
    }
    if (!botoes.isEmpty()) {
        DefaultButton = botoes.first();
        botoes.first()->setFocus();
    }
}

QString MostraTelaConfirmacao(const QString& mensagem, const QStringList& opcoes)
{
    const QString tag = "[MostraTelaConfirmacao]";
    Log(tag, "Pergunta:" + mensagem);
    // An empty list becomes a single "OK", so first() below has an element to return.
    const QStringList botoes = opcoes.isEmpty() ? QStringList{"OK"} : opcoes;
    QString resposta;
    if (bDesligarMensagens) {
        resposta = botoes.first();
    } else if (ui::interaction().ShowsWindows()) {
        TfmTelaConfirmacao janela(mensagem, botoes);
        fmTelaConfirmacao = &janela;
        janela.ShowModal();
        fmTelaConfirmacao = nullptr;
        resposta = janela.Escolha();
    } else {
        resposta = ui::interaction().Question(mensagem, botoes, QStringLiteral("Confirmação"));
    }
    Log(tag, "Resposta:" + resposta);
    return resposta;
}
