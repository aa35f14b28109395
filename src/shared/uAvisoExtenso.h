#pragma once
// The long-text notice window of MostraAvisoExtenso: the heading above a scrollable text, modal.
#include "platform/ui/Form.h"
#include <QString>
#include <QWidget>

class QLabel;
class QPlainTextEdit;
class QPushButton;

class TfmAvisoExtenso final : public ui::Form {
public:
    TfmAvisoExtenso(const QString& rotulo, const QString& texto, const QString& titulo, QWidget* parent = nullptr);
    QLabel* lbRotulo;
    QPlainTextEdit* meTexto;
    QPushButton* btOK;
};

extern TfmAvisoExtenso* fmAvisoExtenso;   // while it is shown
