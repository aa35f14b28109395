#pragma once
// The message-list window: routines that run over many rows add one line per thing worth telling, and the
// user reads them all at the end instead of answering a box for each.
#include "platform/ui/Form.h"
#include <QStringList>
#include <QString>
#include <QWidget>

class QListWidget;
class QPushButton;

class IListaMensagens {
public:
    virtual ~IListaMensagens() = default;
    // Appends the line and shows the list.
    virtual void LMAdicionaMensagem(const QString& texto) = 0;
};

class TfmMensagens final : public ui::Form, public IListaMensagens {
public:
    explicit TfmMensagens(QWidget* parent = nullptr);
    void LMAdicionaMensagem(const QString& texto) override;
    QStringList Mensagens() const;

    QListWidget* lbMensagens;
    QPushButton* btLimpar;
    QPushButton* btFechar;
};

extern TfmMensagens* fmMensagens;
