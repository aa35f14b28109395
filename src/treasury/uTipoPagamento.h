#pragma once
// The payment types register ("Cadastro de Tipo de Pagamento") over AUGC72ID: fees, reimbursement terms,
// cash-flow accounts, card brands, and the duplication of a type.
#include "platform/ui/Form.h"
#include <QWidget>
#include <memory>

namespace Ui { class TfmTipoPagamento; }

class TfmTipoPagamento final : public ui::Form {
public:
    explicit TfmTipoPagamento(QWidget* parent = nullptr);
    ~TfmTipoPagamento() override;

    void bbNovoClick();
    void sbProxCodClick();
    void bbSalvarClick();
    void sbAnteriorProximoClick(bool proximo);
    void sbPesquisaClick();
    void PesquisaConta(bool credito);
    void sbPesquisaBancoClick();
    void sbPesquisaBandeiraClick();
    void sbDuplicarClick();
    void bbRelatorioClick();
    // Shows the brand fields (with a fresh brand list) for card and voucher types, hides them otherwise.
    void TipoPagamentoMudou();
    // Every type listed, on the row shown before, when another window left the shared list on its own statement.
    void ListaTodosOsTipos();

protected:
    bool event(QEvent* e) override;
    void FormShow() override;
    void FormClose(ui::CloseAction& action) override;

private:
    struct Impl;
    std::unique_ptr<Impl> d;
    std::unique_ptr<Ui::TfmTipoPagamento> ui_;
};
extern TfmTipoPagamento* fmTipoPagamento;
