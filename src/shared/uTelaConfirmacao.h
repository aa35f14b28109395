#pragma once
// The confirmation window: a message and one button per option.
#include "platform/ui/Form.h"
#include <QStringList>
#include <QList>
#include <QString>
#include <QWidget>

class QLabel;
class QPushButton;

// The caption chosen; "" when the window is closed without a choice; the first option while messages are
// off. Through the interaction service when a test double is installed.
QString MostraTelaConfirmacao(const QString& mensagem, const QStringList& opcoes);

class TfmTelaConfirmacao final : public ui::Form {
public:
    TfmTelaConfirmacao(const QString& mensagem, const QStringList& opcoes, QWidget* parent = nullptr);
    QString Escolha() const { return sEscolha; }
    QLabel* lbMensagem;
    QList<QPushButton*> botoes;
private:
    QString sEscolha;
};

extern TfmTelaConfirmacao* fmTelaConfirmacao;   // while it is shown
