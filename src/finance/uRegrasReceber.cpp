/*
 * Holds the arithmetic and calendar rules of receivable titles as functions that work on their
 * arguments alone. The split options live in one constant table: DivideValor looks its mode up
 * there through ModoDesdobramento and acts on the effect bits, not on the letter. DiasManuais and
 * DiaDoMes raise an exception on input they cannot use, while LeDias reports failure through its
 * result.
 */
#include "finance/uRegrasReceber.h"
#include "core/uSessao.h"
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace regrasreceber {

Divisao DivideValor(double valor, int vezes, const QString& modo, double entrada, const QString& manual)
{
    Divisao d;
    const unsigned efeito = ModoDesdobramento(modo).efeito;
    d.naUltima = efeito & ArredondaUltima;
    // A single instalment takes the whole value and leaves quebra at 0. The early return also
    // keeps 0 and 1 away from the divisions by vezes and vezes - 1 below.
    if (vezes <= 1) {
        d.parcela = valor;
        return d;
    }
    // 100.00 in 3 gives 33 and a difference of 1.00 without cents, or 33.33 and 0.01 in the
    // default mode.
    if (efeito & SemCentavos)
        d.parcela = std::trunc(valor / vezes);
    else if (efeito & ArredondaUltima)
        d.parcela = Corta2Casas(valor / vezes);
    else
        d.parcela = Trunc2Casas(valor / vezes);
    double base = valor;
    if (entrada > 0 && manual != "A") {
        // the first instalment is the down payment, adjusted by the rounding of the others
        const double valorEntrada = Trunc2Casas(valor * entrada / 100);
        // The down payment replaces the amount worked out by the mode above. With 100.00, 10% and
        // 4 instalments, the others are 90 / 3 = 30 and quebra becomes 100 - 120 = -20, which
        // brings the first down to 10.
        d.parcela = Trunc2Casas(Trunc2Casas(valor - valorEntrada) / (vezes - 1));
        base = Trunc2Casas(valor);
    }
    // the difference is a whole number of cents; the binary rest of the product is not
    d.quebra = Trunc2Casas(base - vezes * d.parcela);
    return d;
}

const QList<ModoDesdobra>& ModosDesdobra()
{
    static const QStringList tributos{"METOTALISSQN", "TOTAL_IPI",     "DESPESAS",    "MEVALORINSS", "MEVALORPIS",
                                      "MEVALORIR",    "MEVALORCOFINS", "MEVALORCSLL", "MEFUNRURAL",  "FRETE"};
    static const QList<ModoDesdobra> modos{
        {"S", "S - Sem Centavos", SemCentavos, {}, {}},
        {"I", "I - Impostos na Primeira Parcela", SeparaNaQuebra, tributos, {}},
        {"F", "F - Subst. Trib. na Primeira Parcela", SeparaNaQuebra, {"ICMS_SUBST"}, {}},
        {"T", "T - Carregar Tipo da Operação", TipoDaOperacao, {}, {}},
        {"U", "U - Arredondamento Última Parcela", ArredondaUltima, {}, {}},
        {"R", "R - Verificar Tipo Operação Por Item", ItensTipo6, {}, {}},
        {"2", "2 - Opções I e F", SeparaNaQuebra, tributos + QStringList{"ICMS_SUBST"}, {}},
        {"3", "3 - Frete e ST na Primeira Parcela", SeparaNaPrimeira, {"ICMS_SUBST"}, {"FRETE"}},
        {"E", "E - Frete na Primeira Parcela", SeparaNaPrimeira, {}, {"FRETE"}},
        {"A", "A - Atualizar Valor Crédito Usado", CreditoAteValor, {}, {}},
        {"4", "4 - IPI na Primeira Parcela", SeparaNaQuebra, {"TOTAL_IPI"}, {}},
        {"5", "5 - Opção 4 e Opção R", SeparaNaQuebra | ItensTipo6, {"TOTAL_IPI"}, {}},
        {"6", "6 - IPI + Frete + ST + ICMS na Primeira Parcela", SeparaNaPrimeira,
         {"TOTAL_IPI", "DESPESAS", "FRETE", "ICMS_SUBST", "TOTAL_ICMS"}, {}},
        {"B", "B - Verificar Filial do Banco", BancoDaFilial, {}, {}},
        {"P", "P - Não Mostrar Perguntas de Desdobramento", SemPergunta, {}, {}},
        {"D", "D - Desconto Financeiro no Cliente", DescontoFinanceiro, {}, {}},
    };
    return modos;
}

const ModoDesdobra& ModoDesdobramento(const QString& codigo)
{
    // Static like the table itself, because the function returns a reference that must outlive the
    // call.
    static const ModoDesdobra nenhum{"N", "N - Nenhum", 0, {}, {}};
    for (const ModoDesdobra& m : ModosDesdobra())
        if (codigo == QLatin1String(m.codigo))
            return m;
    return nenhum;
}

QDate DeslocaBase(const QDate& base, const QString& tipoEspecifico)
{
    if (tipoEspecifico == "Q") {
        if (base.day() < 15)
            return QDate(base.year(), base.month(), 16);
        if (base.day() <= 30) {
            const QDate proximo = base.addMonths(1);
            return QDate(proximo.year(), proximo.month(), 1);
        }
        return base;
    }
    if (tipoEspecifico == "M") {
        const QDate proximo = base.addMonths(1);
        return QDate(proximo.year(), proximo.month(), 1);
    }
    return base;
}

QDate DiaDoMes(const QDate& data, int dia)
{
    // QDate does not roll a missing day over into the next month; it gives an invalid date, which
    // is what the test below relies on.
    const QDate r(data.year(), data.month(), dia);
    if (!r.isValid())
        throw std::runtime_error(QString("Dia fixo %1 não existe no mês de vencimento %2.")
                                     .arg(dia)
                                     .arg(data.toString("MM/yyyy"))
                                     .toStdString());
    return r;
}

// Code 1 (Sunday) becomes (1 + 5) % 7 + 1 = 7 and code 2 (Monday) becomes 7 % 7 + 1 = 1, the
// numbers of QDate::dayOfWeek. The loop's limit of seven steps ends the search even when no
// weekday can match, as with an invalid date.
QDate ProximoDiaSemana(const QDate& data, int codigo)
{
    // the table counts from Sunday (1), the calendar from Monday (1)
    const int alvo = (codigo + 5) % 7 + 1;
    QDate d = data;
    for (int i = 0; i < 7 && d.dayOfWeek() != alvo; ++i)
        d = d.addDays(1);
    return d;
}

QDate DataPrevisao(const QDate& vencimento)
{
    const QDate d = vencimento.addDays(1);
    // The offsets count from the due date, not from d: due on a Friday, d is Saturday and three
    // days lead to Monday; due on a Saturday, d is Sunday and two days do.
    if (d.dayOfWeek() == Qt::Saturday)
        return vencimento.addDays(3);
    if (d.dayOfWeek() == Qt::Sunday)
        return vencimento.addDays(2);
    return d;
}

bool LeDias(const QString& texto, int& dias)
{
    bool ok = false;
    dias = texto.trimmed().toInt(&ok);
    return ok;
}

QList<int> DiasManuais(const QString& texto)
{
    QList<int> r;
    QString resto = texto;
    while (!resto.isEmpty()) {
        const int fim = resto.indexOf(';');
        const QString entrada = fim < 0 ? resto : resto.left(fim);
        resto = fim < 0 ? QString() : resto.mid(fim + 1);
        // Blank text after the last ";" ends the list, so "0;15; " gives 0 and 15. A blank entry
        // that is followed by ";" is still parsed and raises the error.
        if (entrada.trimmed().isEmpty() && fim < 0)
            break;
        int dias = 0;
        if (!LeDias(entrada, dias))
            throw std::runtime_error(("'" + entrada.trimmed() + "' não é um número de dias válido.").toStdString());
        r << dias;
    }
    return r;
}

QString TipoPelaOperacao(const QString& tipoOperacao, const QString& atual)
{
    struct Par {
        const char* operacao;
        const char* tipo;
    };
    static const Par tabela[] = {{"4", "4"}, {"1", "7"}, {"2", "2"}, {"7", "8"}};
    for (const Par& p : tabela)
        if (tipoOperacao.trimmed() == QLatin1String(p.operacao))
            return QString::fromLatin1(p.tipo);
    return atual;
}

QString SituacaoAposBaixa(double pago, double saldo)
{
    // Tested before the balance, so a title with nothing paid stays " " even when its balance is
    // 0.
    if (pago <= 0)
        return QStringLiteral(" ");
    return saldo > 0 ? QStringLiteral("P") : QStringLiteral("*");
}

double JurosCompostoDiario(double valor, double taxa, double dias)
{
    if (dias <= 0)
        return 0;
    // 1000 at 0.01 for 2 days gives 1000 * 1.0201 - 1000 = 20.10; the result is not rounded here.
    return valor * std::pow(1 + taxa, dias) - valor;
}

Devolucao DevolveNoTitulo(double documento, double pago, double desconto, double juros, double devolvido,
                          double restante)
{
    const double aberto = Trunc2Casas(documento - pago - desconto + juros - devolvido);
    // Document 100, paid 30, interest 5 and 10 returned before leave 65 open. A remaining return
    // of 100 puts 65 here, so the title ends with 75 returned and 35 passes to the next. A
    // negative open amount absorbs nothing.
    const double aplicado = std::max(0.0, std::min(restante, aberto));
    return {Trunc2Casas(devolvido + aplicado), Trunc2Casas(restante - aplicado)};
}

} // namespace regrasreceber
