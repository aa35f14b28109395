#pragma once
// The routines of higher floors that the finance rules call: the instalment view (the auxiliary windows), the
// instalment slip (invoice printing) and the cash-movement complement. Each owner fills its member from a static
// registration; while one is empty (a test that emptied it) the wrapper opens the placeholder window or passes
// over with a trace, as its comment says.
#include <QString>
#include <functional>

struct TServicosExternosFinanceiro {
    // The instalment view modally on the instalments the caller loaded (receivable flag); the placeholder
    // "Mostra Desdobramento" while empty.
    std::function<void(bool receber)> MostraParcelamento;
    // The instalment slip previewed from what quReceber and the document dataset hold; the placeholder
    // "Parcelamento" while empty.
    std::function<void()> ImprimeParcelamento;
    // The complement dialog of a saved movement: the value offered (var: the interest and discount accounts,
    // the value paid, the interest, the discount and the amount settled); true when confirmed. While empty it
    // answers "not confirmed" with the trace "SelecionaCxMovimentoComplemento ausente".
    std::function<bool(double valor, QString& contaJuros, QString& contaDesconto, double& valorPago, double& juros,
                       double& desconto, double& valorQuitado)>
        SelecionaCxMovimentoComplemento;
    // Every member by name: the start-up check walks them.
    template <class V> void ParaCadaMembro(V&& v)
    {
        v("MostraParcelamento", MostraParcelamento);
        v("ImprimeParcelamento", ImprimeParcelamento);
        v("SelecionaCxMovimentoComplemento", SelecionaCxMovimentoComplemento);
    }
};
TServicosExternosFinanceiro& ServicosExternosFinanceiro();

void MostraParcelamento(bool receber);
void ImprimeParcelamento();
bool SelecionaCxMovimentoComplemento(double valor, QString& contaJuros, QString& contaDesconto, double& valorPago,
                                     double& juros, double& desconto, double& valorQuitado);
