/*
 * Computes an item's total and the values derived from it. The long overload takes the item's
 * figures from the caller, adds the company parameters through ItemComParametros, runs the
 * ItemTotal overload and copies the outputs back.
 */
#include "fiscal/uValorItem.h"
#include "core/uDataMod.h"
#include "core/uSessao.h"
#include "core/uPedidoVendaAberto.h"
#include "platform/db/DataSet.h"
#include "platform/db/Field.h"
#include <QString>

double CalculaValorTotalUnitarioPed(ItemTotal& it)
{
    TraceScope t("[TdmGlobal.CalculaValorTotalUnitarioPed]");
    // A total typed by hand is returned as it stands, before any output is written, so
    // saidasEscritas stays false.
    if (it.totalAlterado == "S") {
        t("Total alterado manualmente");
        return it.totalAtual;
    }
    double Q = it.quantidade, V = it.valor;
    const double D = it.desconto;
    if (it.quantidadeImpressa > 0 && it.nfQtdeImpressa != "N" && it.opcaoManual != "N")
        Q = it.quantidadeImpressa;
    if (it.valorManual > 0 && it.opcaoManual == "N" && it.nfPerguntaValorImp == "R")
        V = it.valorManual;
    t("Quantidade utilizada: " + QString::number(Q));
    t("Valor utilizado: " + QString::number(V));
    t("Desconto utilizado: " + QString::number(D));
    t("% de Desconto Condicionado Utilizado: " + QString::number(it.percDescCond));
    // The discount is a percentage: V 10 with D 5 gives 9.50.
    const double Vd = V - V * (D / 100);
    const bool regraA = it.truncaValor == "A";
    double T = 0;
    // The first match wins, so the order matters: company 22 takes Q * V without the discount
    // whatever its other parameters say. Under rule "A" with "5" the unit value is rounded before
    // multiplying: Q 3, V 1.99, D 5 gives 1.89 * 3 = 5.67, where the last branch gives 5.6715.
    if (it.especificoEmpresa == 22)
        T = Q * V;
    else if (regraA && it.valorUnitarioNF == "5")
        T = D != 0 ? Arredonda2Monetario(Q * Arredonda2Monetario(Vd)) : Arredonda2Monetario(Q * V);
    else if (it.truncaValor == "U" || it.truncaValor == "S" || it.truncaValor == "T")
        T = Trunc2Casas(Q * Vd);
    else if (it.truncaValor == "C" && it.itemTotalAlterado != "S")
        T = Corta2Casas(Q * Trunc2Casas(Vd));
    else
        T = Q * Vd;
    t("Resultado Parcial: " + QString::number(T));
    if (it.nfe == "S")
        T = Arredonda2Monetario(T);
    it.valorBruto = Arredonda2Monetario(Q * V);
    it.valorUnitTrib = it.quantidadeTrib > 0 ? Arredonda4Monetario(it.valorBruto / it.quantidadeTrib) : 0.0;
    if (D != 0) {
        it.valorComDesconto = regraA ? Arredonda2Monetario(Vd) : Vd;
        // Taken from the final total, so gross less discount agrees with it: 30.00 - 28.50 = 1.50.
        it.valorDesconto = Arredonda2Monetario(it.valorBruto - T);
    } else {
        it.valorComDesconto = V;
        it.valorDesconto = 0;
    }
    // Computed on the undiscounted value and only reported; T is not reduced by it.
    if (it.percDescCond != 0) {
        const double c = (it.percDescCond / 100) * V * Q;
        it.valorDescCond = regraA ? Arredonda2Monetario(c) : c;
    } else {
        it.valorDescCond = 0;
    }
    it.saidasEscritas = true;
    t("Resultado Final: " + QString::number(T));
    return T;
}

namespace {

ItemTotal ItemComParametros()
{
    ItemTotal it;
    // Without the data module the parameters stay empty, which leads to the plain Q * Vd with no
    // rounding of the total.
    if (!dmGlobal)
        return it;
    auto emp = [](const char* c) { return dmGlobal->ParamEmpresa(c).trimmed().toUpper(); };
    it.especificoEmpresa = emp("UGESPECIFICOEMPRESA").toInt();
    it.truncaValor = emp("PVTRUNCAVALOR");
    it.valorUnitarioNF = emp("VALORUNITARIONF");
    it.nfe = emp("NFE");
    it.nfQtdeImpressa = emp("NFQTDEIMPRESSA");
    it.nfPerguntaValorImp = emp("NFPERGUNTAVALORIMP");
    // the sales order's current item, when the sales part is there
    if (db::DataSet* item = PedidoVendaItens(); item && item->Active() && !item->IsEmpty())
        it.itemTotalAlterado = item->FieldByName("VEITTOTALALTERADO").AsString();
    return it;
}

} // namespace

double CalculaValorTotalUnitarioPed(double quantidade, double valor, double desconto, double quantidadeImpressa,
                                    double totalAtual, const QString& totalAlterado, double& valorBruto,
                                    double& valorComDesconto, double& valorDesconto, const QString& opcaoManual,
                                    double valorManual, double quantidadeTrib, double& valorUnitTrib,
                                    double& valorDescCond, double percDescCond)
{
    ItemTotal it = ItemComParametros();
    it.quantidade = quantidade;
    it.valor = valor;
    it.desconto = desconto;
    it.quantidadeImpressa = quantidadeImpressa;
    it.totalAtual = totalAtual;
    it.totalAlterado = totalAlterado;
    it.opcaoManual = opcaoManual;
    it.valorManual = valorManual;
    it.quantidadeTrib = quantidadeTrib;
    it.percDescCond = percDescCond;
    const double r = CalculaValorTotalUnitarioPed(it);
    // With a total typed by hand the caller's reference arguments keep the values they came in
    // with.
    if (it.saidasEscritas) {
        valorBruto = it.valorBruto;
        valorComDesconto = it.valorComDesconto;
        valorDesconto = it.valorDesconto;
        valorUnitTrib = it.valorUnitTrib;
        valorDescCond = it.valorDescCond;
    }
    return r;
}
