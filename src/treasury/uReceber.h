#pragma once
// The receivables register ("Pcr18 - Cadastro de Contas a Receber"): one instalment of ACRC5001 at a time
// through quReceber, with its pickers, links, justification notes, balance and the title tools.
#include "platform/ui/Form.h"
#include <QEvent>
#include <QKeyEvent>
#include <QString>
#include <QWidget>
#include <memory>

namespace Ui { class TfmReceber; }
class QLabel;

class TfmReceber final : public ui::Form {
public:
    explicit TfmReceber(QWidget* parent = nullptr);
    ~TfmReceber() override;

    // The save question: pending edits are written, "Deseja salvar as alterações ?" posts or cancels them; the
    // key fields are locked afterwards.
    void PerguntaSalvar();
    void TravaChaves(bool travar);
    void bbNovoClick();
    void bbNovoLimpoClick();
    void bbCancelarClick();
    void bbExcluirClick();
    void bbRelatorioClick();
    void bbParcelarClick();
    void bbChequesClick();
    void bbBaixaAutomaticaClick();
    void bbRetencaoImpostosClick();
    void sbAnteriorProximoClick(bool proximo);
    void sbPesqClick();
    void sbproxDocClick();
    void Justifica(int sequencia);
    void FormActivate();
    void FormDeactivate();
    // The data-change rules: key lock, balance label, justification colours.
    void dsReceberDataChange();
    QLabel* RotuloSaldo() const;
    // The label of a justified value ("laValorDesconto", …).
    QLabel* Rotulo(const QString& nome) const;
    // The key table (key preview); true when the key was one of the window's.
    bool TeclaReceber(int tecla, Qt::KeyboardModifiers modificadores);

protected:
    void FormShow() override;
    void FormClose(ui::CloseAction& action) override;
    bool FormKeyDown(QKeyEvent* event) override;
    bool event(QEvent* event) override;

private:
    struct Impl;
    void Liga();
    std::unique_ptr<Impl> d;
    std::unique_ptr<Ui::TfmReceber> ui_;
};
extern TfmReceber* fmReceber;
