/*
 * Declares the window that edits the messages; its public methods are mostly the button actions.
 * FormActivate serves both the first showing and later activations, and the private EstadoMudou
 * ties the code field to the dataset's state.
 */
#pragma once
// The standard messages register ("Controle de Mensagens"): numbered texts of ALFC2601 that documents print.
#include "platform/ui/Form.h"
#include <QEvent>
#include <QWidget>
#include <memory>

namespace Ui { class TfmMensagem; }

class TfmMensagem final : public ui::Form {
public:
    explicit TfmMensagem(QWidget* parent = nullptr);
    ~TfmMensagem() override;

    void bbNovoClick();
    void sbProxCodClick();
    void bbExcluirClick();
    void sbPesquisaClick();
    void bbRelatorioClick();
    void FormActivate();

protected:
    void FormShow() override;
    void FormClose(ui::CloseAction& action) override;
    bool event(QEvent* event) override;

private:
    // Defined in the source file, which keeps the observer's type out of this header.
    struct Impl;
    void EstadoMudou();
    std::unique_ptr<Impl> d;
    std::unique_ptr<Ui::TfmMensagem> ui_;
};
extern TfmMensagem* fmMensagem;
