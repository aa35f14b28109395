#pragma once
// "Cadastro Valores por Cep" (fmCadValorServicos): the postal prices and deadlines per interval and weight band,
// one service at a time, refreshed from the postal web service.
#include "platform/ui/Form.h"
#include <QList>
#include <QPointer>
#include <QString>
#include <memory>

namespace Ui { class TfmCadValorServicos; }
namespace ui { class DBGrid; }
class QComboBox;

class TfmCadValorServicos final : public ui::Form {
public:
    explicit TfmCadValorServicos(QWidget* parent = nullptr);
    ~TfmCadValorServicos() override;

    ui::DBGrid& Grade();
    QComboBox& Servico();
    QList<QPointer<QWidget>>& Dependentes() { return dependentes_; }
    void cbServicoChange();
    void bbAtualizarClick();
    void bbSalvarClick();
    void bbCancelarClick();

protected:
    void FormShow() override;
    void FormClose(ui::CloseAction& action) override;

private:
    std::unique_ptr<Ui::TfmCadValorServicos> ui_;
    QList<QPointer<QWidget>> dependentes_;
    int escolhaAnterior_ = 0;
    bool trocando_ = false;
};
extern TfmCadValorServicos* fmCadValorServicos;
