#pragma once
// The simplified product register "Cadastro de Produtos & Serviços": the product's head fields, its prices and
// taxes, and the pages the company parameters switch on. The form lays out and binds; the handlers are the
// registers' shared commands.
#include "catalogue/uProdutoComandos.h"
#include "platform/ui/Form.h"
#include <memory>

namespace Ui { class TfmProdutoSimplificado; }

class TfmProdutoSimplificado final : public ui::Form {
public:
    explicit TfmProdutoSimplificado(QWidget* parent = nullptr);
    ~TfmProdutoSimplificado() override;
    TProdutoComandos& Comandos() { return *comandos_; }

protected:
    void FormShow() override;
    bool FormCloseQuery() override;
    void FormClose(ui::CloseAction& action) override;
    bool FormKeyDown(QKeyEvent* event) override;
    bool event(QEvent* event) override;

private:
    std::unique_ptr<Ui::TfmProdutoSimplificado> ui_;
    std::unique_ptr<TProdutoComandos> comandos_;
};
extern TfmProdutoSimplificado* fmProdutoSimplificado;
