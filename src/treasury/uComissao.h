#pragma once
// The commission table register ("Cadastro de Comissões"): the tables of AUGC05CV (sequence 0) and, for a
// variable rate, their bands of values.
#include "platform/ui/Form.h"
#include <QWidget>
#include <memory>

namespace Ui { class TfmComissao; }

class TfmComissao final : public ui::Form {
public:
    explicit TfmComissao(QWidget* parent = nullptr);
    ~TfmComissao() override;

    // Posts a pending band and a pending table row, and makes both permanent.
    void Salvar();
    void sbAnteriorProximoClick(bool proximo);
    void bbNovoClick();
    void bbRelatorioClick();
    // The band grid only for a variable rate; the service rate only for variable services.
    void RegraMudou();

protected:
    void FormShow() override;
    void FormClose(ui::CloseAction& action) override;

private:
    struct Impl;
    std::unique_ptr<Impl> d;
    std::unique_ptr<Ui::TfmComissao> ui_;
};
extern TfmComissao* fmComissao;
