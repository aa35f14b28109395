#pragma once
// "Baixa Movimento Detalhado - Complemento" (fmCxMovimentoComplemento): the interest and discount accounts
// and amounts of a cash movement settled in detail, handed back to the caller, which posts the movements.
#include "platform/ui/Form.h"
#include <QString>
#include <memory>

namespace Ui { class TfmCxMovimentoComplemento; }
namespace ui { class NumberEdit; }
class QLabel;
class QLineEdit;

// The totals the dialog shows and hands back, from the bill value and the three boxes.
struct ComplementoCx {
    double valorConta = 0;     // the bill value
    double juros = 0, desconto = 0, pago = 0;
    double Principal() const;            // bill − discount + interest, to the cent
    double PrincipalDigitando() const;   // paid − discount + interest, while the paid box is typed in
    double Limite() const;               // the highest paid value: interest + bill − discount
    double Quitado() const;              // paid + discount − interest, to the cent
};

// True when confirmed with "&OK"; only then are the six arguments written (valor: in the bill value, out the
// amount paid).
extern "C" __attribute__((visibility("default"))) bool SelecionaCxMovimentoComplemento(
    QString& contaJuros, QString& contaDesconto, double& valor, double& juros, double& desconto, double& quitado);

class TfmCxMovimentoComplemento final : public ui::Form {
public:
    explicit TfmCxMovimentoComplemento(QWidget* parent = nullptr);
    ~TfmCxMovimentoComplemento() override;

    double ValorConta = 0;

    QLineEdit& ContaJuros();
    QLineEdit& ContaDesconto();
    QLabel& DescricaoJuros();
    QLabel& DescricaoDesconto();
    ui::NumberEdit& ValorJuros();
    ui::NumberEdit& ValorDesconto();
    ui::NumberEdit& ValorPago();
    QLabel& Principal();
    QLabel& Desconto();
    QLabel& Juros();
    ComplementoCx Valores() const;

    void Totaliza();
    void edValorPagoChange();
    void edValorPagoExit();
    void buOKClick();

protected:
    void FormShow() override;

private:
    void PesquisaConta(QLineEdit& conta, QLabel& descricao);
    void MostraLancamentos(double principal);
    std::unique_ptr<Ui::TfmCxMovimentoComplemento> ui_;
};
extern TfmCxMovimentoComplemento* fmCxMovimentoComplemento;
