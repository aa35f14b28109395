/*
 * Works out the amounts and dates of a payable split from its payment terms. ValorAjustado builds
 * on AjusteLiquido; the amounts and the due dates come from separate functions that both give
 * t.vezes entries, so the same index in both lists means the same instalment.
 */
#include "finance/uRegrasPagar.h"
#include "core/uSessao.h"

namespace regraspagar {

double AjusteLiquido(const TabelaPagar& t, double valor)
{
    double ajuste = 0;
    // Each percentage is cut to cents on its own, before the two are netted.
    if (t.acrescimo > 0)
        ajuste += Trunc2Casas(t.acrescimo / 100 * valor);
    if (t.desconto > 0 && t.campoDesconto != "D")
        ajuste -= Trunc2Casas(t.desconto / 100 * valor);
    return ajuste;
}

double ValorAjustado(const TabelaPagar& t, double valor)
{
    const double ajuste = AjusteLiquido(t, valor);
    return ajuste > 0 ? valor + ajuste : valor;
}

std::vector<double> ValoresParcelas(const TabelaPagar& t, double valor)
{
    const int n = t.vezes;
    if (n <= 0)
        return {};
    double parcela = 0, diferenca = 0;
    if (t.entrada > 0 && n > 1) {
        const double entrada = Trunc2Casas(t.entrada / 100 * valor);
        parcela = Trunc2Casas(Trunc2Casas(valor - entrada) / (n - 1));
        // With 100.00, a 10% entry and 4 instalments, parcela is 90 / 3 = 30 and diferenca is 100
        // - 4 * 30 = -20, so the first instalment becomes 10, the entry itself.
        diferenca = Trunc2Casas(valor) - n * parcela;
    } else {
        parcela = Trunc2Casas(valor / n);
        diferenca = valor - n * parcela;
    }
    std::vector<double> r(size_t(n), parcela);
    r[0] = Trunc2Casas(parcela + diferenca);
    return r;
}

std::vector<QDate> Vencimentos(const TabelaPagar& t, const QDate& dataDocumento)
{
    std::vector<QDate> r;
    QDate anterior;
    for (int i = 1; i <= t.vezes; ++i) {
        QDate d;
        if (i == 1)
            d = dataDocumento.addDays(t.diaInicial);
        else if (i == 2 || t.dias3 < 0)
            d = anterior.addDays(t.diaVariavel);
        else
            d = anterior.addDays(t.dias3);
        anterior = d;
        if (t.diaFixo > 0)
            d = QDate(d.year(), d.month(), t.diaFixo);   // invalid when the month lacks the day
        r.push_back(d);
    }
    return r;
}

bool PagaNaGeracao(const TabelaPagar& t, const QDate& vencimento, const QDate& emissao)
{
    return t.quitar == "S" || (vencimento == emissao && t.quitar != "A");
}

} // namespace regraspagar
