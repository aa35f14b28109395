#pragma once
// The routines of other subsystems that the finance rules call: the instalment view (subsystem 24), the
// instalment slip (subsystem 16) and the check of a title whose electronic invoice has events (subsystem 14).
// Each owner fills its member when it lands; while one is empty the wrapper opens the placeholder window or
// passes over with a trace, as its comment says.
#include <QString>
#include <functional>

struct TServicosExternosFinanceiro {
    // The instalment view modally on the instalments the caller loaded (receivable flag); the placeholder
    // "Mostra Desdobramento" while empty.
    std::function<void(bool receber)> MostraParcelamento;
    // The instalment slip previewed from what quReceber and the document dataset hold; the placeholder
    // "Parcelamento" while empty.
    std::function<void()> ImprimeParcelamento;
    // The special password of a title whose electronic invoice has recorded events (may abort the save);
    // passes over with the trace "BloqueiaCR_NFeProcessada ausente" while empty.
    std::function<void()> BloqueiaCR_NFeProcessada;
    // The complement dialog of a saved movement: the value offered (var: the interest and discount accounts,
    // the value paid, the interest, the discount and the amount settled); true when confirmed. While empty it
    // answers "not confirmed" with the trace "SelecionaCxMovimentoComplemento ausente".
    std::function<bool(double valor, QString& contaJuros, QString& contaDesconto, double& valorPago, double& juros,
                       double& desconto, double& valorQuitado)>
        SelecionaCxMovimentoComplemento;
};
TServicosExternosFinanceiro& ServicosExternosFinanceiro();

void MostraParcelamento(bool receber);
void ImprimeParcelamento();
void BloqueiaCR_NFeProcessada();
bool SelecionaCxMovimentoComplemento(double valor, QString& contaJuros, QString& contaDesconto, double& valorPago,
                                     double& juros, double& desconto, double& valorQuitado);
