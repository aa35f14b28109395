#pragma once
// The list picker "Proprietário": a plain list confirmed by a double click (closing otherwise cancels),
// with two arrows to reorder it; it picks a text, a main-menu item, or reorders a container's tab sequence.
#include "platform/ui/Form.h"
#include <QString>
#include <QStringList>
#include <memory>

class QListWidget;
class QPlainTextEdit;
class QToolButton;
class QWidget;
namespace Ui { class TfmParent; }

class TfmParent final : public ui::Form {
public:
    explicit TfmParent(QWidget* parent = nullptr);
    ~TfmParent() override;

    QListWidget* lbLista = nullptr;
    QPlainTextEdit* meTexto = nullptr;   // hidden; other callers show texts in it
    QWidget* paPos = nullptr;
    QToolButton* sbProx = nullptr;
    QToolButton* sbAnt = nullptr;

    void lbListaDblClick();
    void sbProxClick();   // "Mover Acima"
    void sbAntClick();    // "Mover Abaixo"
    // The selected line, -1 when none.
    int LinhaEscolhida() const;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void Troca(int de, int para);
    std::unique_ptr<Ui::TfmParent> ui_;
};
extern TfmParent* fmParent;

// True when the user confirmed an entry; it is then the chosen text. The texts show in the given order.
bool SelecionaConstante(QString& escolhido, const QStringList& lista);
// Every item of the main window's menu in component order as "00011 Caption"; true with the chosen item's
// component index in posicao, false with -1 when cancelled (or without a main window).
bool SelecionaMenuItem(int& posicao);
// The container's direct children of the listed kinds in tab order; the order shown is applied when the
// window closes, however it closes.
void SelecionaTabOrder(QWidget* container);
