/*
 * Forwards calls from the finance rules to routines that other modules register in one shared
 * table. Each wrapper tests its member at the moment of the call, since calling an empty
 * std::function would throw.
 */
#include "finance/uServicosExternos.h"
#include "core/uJanelasModulo.h"
#include "core/uSessao.h"
#include <QStringLiteral>

TServicosExternosFinanceiro& ServicosExternosFinanceiro()
{
    // Built on first use, so a static registration in another source file can fill it whatever the
    // order in which the files are initialised.
    static TServicosExternosFinanceiro s;
    return s;
}

void MostraParcelamento(bool receber)
{
    if (const auto& f = ServicosExternosFinanceiro().MostraParcelamento) {
        f(receber);
        return;
    }
    Log("[TdmGlobal.MostraParcelamento]", "MostraParcelamento ausente");
    MostrarJanelaIndisponivel(QStringLiteral("Mostra Desdobramento"));
}

void ImprimeParcelamento()
{
    if (const auto& f = ServicosExternosFinanceiro().ImprimeParcelamento) {
        f();
        return;
    }
    Log("[TdmGlobal.ImprimeParcelamento]", "ImprimeParcelamento ausente");
    MostrarJanelaIndisponivel(QStringLiteral("Parcelamento"));
}

bool SelecionaCxMovimentoComplemento(double valor, QString& contaJuros, QString& contaDesconto, double& valorPago,
                                     double& juros, double& desconto, double& valorQuitado)
{
    if (const auto& f = ServicosExternosFinanceiro().SelecionaCxMovimentoComplemento)
        return f(valor, contaJuros, contaDesconto, valorPago, juros, desconto, valorQuitado);
    Log("[TdmGlobal.quCXMovAfterPost]", "SelecionaCxMovimentoComplemento ausente");
    return false;
}
