// The per-state rules of the state registration, one function per rule, chosen by a table of the states.
#include "partners/uInscricaoEstadual.h"
#include <QString>
#include <QVector>
#include <initializer_list>
#include <utility>
#include <QChar>

namespace {

using Digitos = QVector<int>;

// Checks a state registration by recomputing its check digits. ConsisteInscricaoEstadual trims the
// text, has Numeros turn it into digit values and passes them to the state's rule, which tests the
// length, weighs the digits and compares the result with the check digits typed. Other characters
// must be refused before Numeros, since digitValue gives -1 for them. Nothing is kept between
// calls.
Digitos Numeros(const QString& s)
{
    Digitos d;
    for (QChar c : s)
        d << c.digitValue();
    return d;
}

// Sum of the first digits times the weights, from the digit `inicio`.
int Soma(const Digitos& d, std::initializer_list<int> pesos, int inicio = 0)
{
    // There is no bounds test: inicio plus the number of weights must not pass d.size(), so a rule
    // tests the size before it calls this.
    int s = 0, i = inicio;
    for (int p : pesos)
        s += d[i++] * p;
    return s;
}

// 0 when the remainder is below 2, else 11 - remainder.
int Modulo11(int soma)
{
    // A sum of 103 leaves 4 and gives 7. A sum of 100 leaves 1, where 11 - 1 would be the
    // two-digit 10, so it gives 0.
    const int r = soma % 11;
    return r < 2 ? 0 : 11 - r;
}

// 11 - remainder, 0 when that is 10 or 11.
int Modulo11Zero(int soma)
{
    // For sums of zero or more this agrees with Modulo11: remainders 0 and 1 become 11 and 10, and
    // both turn into 0.
    const int dv = 11 - soma % 11;
    return dv >= 10 ? 0 : dv;
}

bool Pesos9a2(const Digitos& d, int (*dv)(int))
{
    return d.size() == 9 && dv(Soma(d, {9, 8, 7, 6, 5, 4, 3, 2})) == d[8];
}

bool AC(const Digitos& d)
{
    return d.size() == 13 && d[0] == 0 && d[1] == 1 &&
           Modulo11Zero(Soma(d, {4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2})) == d[11] &&
           Modulo11Zero(Soma(d, {5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2})) == d[12];
}

bool AL(const Digitos& d)
{
    if (d.size() != 9 || d[0] != 2 || d[1] != 4)
        return false;
    // Multiplying by 10 gives 11 - remainder directly: 103 * 10 % 11 is 7, as 11 - 4 is. A
    // remainder of 1 gives 10, which becomes 0.
    int dv = Soma(d, {9, 8, 7, 6, 5, 4, 3, 2}) * 10 % 11;
    return (dv == 10 ? 0 : dv) == d[8];
}

bool AP(const Digitos& d)
{
    if (d.size() != 9 || d[0] != 0 || d[1] != 3)
        return false;
    int base = 0;
    for (int i = 0; i < 8; ++i)
        base = base * 10 + d[i];
    // The range of the base sets p, added to the sum, and dd, which replaces a result of 11; above
    // 3019022 both stay 0. For 030123459 the base 3012345 takes p = 5, the weighted sum is 74, 79
    // % 11 is 2 and the check digit is 9.
    int p = 0, dd = 0;
    if (base <= 3017000) {
        p = 5;
    } else if (base <= 3019022) {
        p = 9;
        dd = 1;
    }
    int dv = 11 - (p + Soma(d, {9, 8, 7, 6, 5, 4, 3, 2})) % 11;
    if (dv == 10)
        dv = 0;
    else if (dv == 11)
        dv = dd;
    return dv == d[8];
}

bool AM(const Digitos& d)
{
    if (d.size() != 9)
        return false;
    const int s = Soma(d, {9, 8, 7, 6, 5, 4, 3, 2});
    // The first case matters for eight zeros alone: their sum 0 gives 11, which no digit equals,
    // so they are refused. Sums from 2 to 10 give the same digit either way, and 1 cannot occur
    // with a least weight of 2.
    return (s < 11 ? 11 - s : Modulo11(s)) == d[8];
}

// Bahia: 8 or 9 digits; the second check digit first; modulo 10 or 11 by the first (8) or second (9) digit.
bool BA(const Digitos& d)
{
    if (d.size() != 8 && d.size() != 9)
        return false;
    const int n = d.size() - 2;   // digits of the base
    const int teste = d.size() == 8 ? d[0] : d[1];
    const bool mod10 = teste != 6 && teste != 7 && teste != 9;
    auto dv = [mod10](int soma) {
        if (mod10) {
            const int r = soma % 10;
            return r == 0 ? 0 : 10 - r;
        }
        return Modulo11(soma);
    };
    // The second check digit is worked out first because the first one includes it, weighted by 2.
    // For 12345663 the modulo is 10: s2 is 77, so dv2 is 3; s1 is 6 + 98 = 104, which gives 6; the
    // number ends in 6 and 3.
    int s2 = 0;
    for (int i = 0; i < n; ++i)
        s2 += d[i] * (n + 1 - i);
    const int dv2 = dv(s2);
    int s1 = dv2 * 2;
    for (int i = 0; i < n; ++i)
        s1 += d[i] * (n + 2 - i);
    return dv2 == d[n + 1] && dv(s1) == d[n];
}

bool DF(const Digitos& d)
{
    return d.size() == 13 && d[0] == 0 && (d[1] == 7 || d[1] == 8) &&
           Modulo11Zero(Soma(d, {4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2})) == d[11] &&
           Modulo11Zero(Soma(d, {5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2})) == d[12];
}

// Goiás: prefixes 10, 11, 15 and 20 to 29; the remainder 1 gives 1 inside the range 10103105..10119997.
bool GO(const Digitos& d)
{
    if (d.size() != 9)
        return false;
    const int prefixo = d[0] * 10 + d[1];
    if (prefixo != 10 && prefixo != 11 && prefixo != 15 && (prefixo < 20 || prefixo > 29))
        return false;
    int base = 0;
    for (int i = 0; i < 8; ++i)
        base = base * 10 + d[i];
    // This base is accepted with either check digit, so it must leave before the calculation,
    // which yields a single one.
    if (base == 11094402)
        return d[8] == 0 || d[8] == 1;
    const int r = Soma(d, {9, 8, 7, 6, 5, 4, 3, 2}) % 11;
    int dv = 11 - r;
    if (r == 0)
        dv = 0;
    else if (r == 1)
        dv = base >= 10103105 && base <= 10119997 ? 1 : 0;
    return dv == d[8];
}

bool MA(const Digitos& d) { return d.size() == 9 && d[0] == 1 && d[1] == 2 && Pesos9a2(d, Modulo11); }

bool MT(Digitos d)
{
    if (d.size() > 11 || d.size() < 9)
        return false;
    // Shorter numbers are filled with zeros on the left, which add nothing to the sum but bring
    // the digits in line with the ten weights. The parameter is taken by value because of this
    // filling.
    while (d.size() < 11)
        d.prepend(0);
    return Modulo11(Soma(d, {3, 2, 9, 8, 7, 6, 5, 4, 3, 2})) == d[10];
}

bool MS(const Digitos& d)
{
    if (d.size() != 9 || !((d[0] == 2 && d[1] == 8) || (d[0] == 5 && d[1] == 0)))
        return false;
    const int r = Soma(d, {9, 8, 7, 6, 5, 4, 3, 2}) % 11;
    const int t = r == 0 ? 0 : 11 - r;
    return (t > 9 ? 0 : t) == d[8];
}

// Minas Gerais: a zero inserted after the municipality, weights 1 and 2 with the products' digits summed for
// the first check digit; weights 3, 2, 11..2 for the second.
bool MG(const Digitos& d)
{
    if (d.size() != 13)
        return false;
    Digitos z = d.mid(0, 3);
    z << 0;
    z += d.mid(3, 8);
    int s = 0;
    for (int i = 0; i < 12; ++i) {
        // A product may have two digits, and both are added: 9 * 2 = 18 counts as 1 + 8 = 9.
        const int p = z[i] * (i % 2 == 0 ? 1 : 2);
        s += p / 10 + p % 10;
    }
    const int dv1 = (10 - s % 10) % 10;
    if (dv1 != d[11])
        return false;
    return Modulo11(Soma(d, {3, 2, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2})) == d[12];
}

bool PA(const Digitos& d) { return d.size() == 9 && d[0] == 1 && d[1] == 5 && Pesos9a2(d, Modulo11); }

bool PR(const Digitos& d)
{
    return d.size() == 10 && Modulo11(Soma(d, {3, 2, 7, 6, 5, 4, 3, 2})) == d[8] &&
           Modulo11(Soma(d, {4, 3, 2, 7, 6, 5, 4, 3, 2})) == d[9];
}

// Pernambuco: the nine-digit form, or the older fourteen-digit one.
bool PE(const Digitos& d)
{
    if (d.size() == 9)
        return Modulo11(Soma(d, {8, 7, 6, 5, 4, 3, 2})) == d[7] && Modulo11(Soma(d, {9, 8, 7, 6, 5, 4, 3, 2})) == d[8];
    if (d.size() != 14)
        return false;
    // Here 10 and 11 lose ten and become 0 and 1, where Modulo11 gives 0 for both.
    int dv = 11 - Soma(d, {5, 4, 3, 2, 1, 9, 8, 7, 6, 5, 4, 3, 2}) % 11;
    if (dv > 9)
        dv -= 10;
    return dv == d[13];
}

bool RJ(const Digitos& d) { return d.size() == 8 && Modulo11(Soma(d, {2, 7, 6, 5, 4, 3, 2})) == d[7]; }

bool RN(const Digitos& d)
{
    if ((d.size() != 9 && d.size() != 10) || d[0] != 2 || d[1] != 0)
        return false;
    int s = 0;
    // The weights start at the length, 9 or 10, and fall to 2, so one loop serves both forms.
    const int n = d.size() - 1;
    for (int i = 0; i < n; ++i)
        s += d[i] * (n + 1 - i);
    const int dv = s * 10 % 11;
    return (dv == 10 ? 0 : dv) == d[n];
}

bool RS(const Digitos& d)
{
    return d.size() == 10 && Modulo11Zero(Soma(d, {2, 9, 8, 7, 6, 5, 4, 3, 2})) == d[9];
}

// Rondônia: fourteen digits, or the older nine (three of the municipality, five, the check digit).
bool RO(const Digitos& d)
{
    auto dv = [](int soma) {
        const int r = 11 - soma % 11;
        return r >= 10 ? r - 10 : r;
    };
    if (d.size() == 14)
        return dv(Soma(d, {6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2})) == d[13];
    return d.size() == 9 && dv(Soma(d, {6, 5, 4, 3, 2}, 3)) == d[8];
}

bool RR(const Digitos& d)
{
    return d.size() == 9 && d[0] == 2 && d[1] == 4 && Soma(d, {1, 2, 3, 4, 5, 6, 7, 8}) % 9 == d[8];
}

// São Paulo: twelve digits for trade and industry.
bool SP(const Digitos& d)
{
    // The % 10 turns a remainder of 10 into 0. The second sum runs over eleven digits, the first
    // check digit d[8] among them.
    return d.size() == 12 && Soma(d, {1, 3, 4, 5, 6, 7, 8, 10}) % 11 % 10 == d[8] &&
           Soma(d, {3, 2, 10, 9, 8, 7, 6, 5, 4, 3, 2}) % 11 % 10 == d[11];
}

// São Paulo's rural producers: "P", eight digits, the check digit, three digits.
bool SPRural(const Digitos& d) { return d.size() == 12 && Soma(d, {1, 3, 4, 5, 6, 7, 8, 10}) % 11 % 10 == d[8]; }

// Tocantins: nine digits, or the older eleven whose third and fourth digits (the type 01, 02, 03 or 99) are
// left out of the check.
bool TO(const Digitos& d)
{
    if (d.size() == 9)
        return Pesos9a2(d, Modulo11);
    if (d.size() != 11)
        return false;
    const int tipo = d[2] * 10 + d[3];
    if (tipo != 1 && tipo != 2 && tipo != 3 && tipo != 99)
        return false;
    // Eleven digits less the two of the type leave nine, the size Pesos9a2 asks for.
    Digitos b = d.mid(0, 2) + d.mid(4);
    return Pesos9a2(b, Modulo11);
}

bool CE(const Digitos& d) { return Pesos9a2(d, Modulo11Zero); }
bool ES(const Digitos& d) { return Pesos9a2(d, Modulo11); }
bool PB(const Digitos& d) { return Pesos9a2(d, Modulo11Zero); }
bool PI(const Digitos& d) { return Pesos9a2(d, Modulo11Zero); }
bool SC(const Digitos& d) { return Pesos9a2(d, Modulo11); }
bool SE(const Digitos& d) { return Pesos9a2(d, Modulo11Zero); }

// MT is not here: it takes its digits by value, so it does not match this pointer type, and it is
// called before the search. A new rule needs its line here, or its state returns 2.
const std::pair<const char*, bool (*)(const Digitos&)> estados[] = {
    {"AC", AC}, {"AL", AL}, {"AP", AP}, {"AM", AM}, {"BA", BA}, {"CE", CE}, {"DF", DF}, {"ES", ES}, {"GO", GO},
    {"MA", MA}, {"MS", MS}, {"MG", MG}, {"PA", PA}, {"PB", PB}, {"PR", PR}, {"PE", PE}, {"PI", PI}, {"RJ", RJ},
    {"RN", RN}, {"RS", RS}, {"RO", RO}, {"RR", RR}, {"SC", SC}, {"SP", SP}, {"SE", SE}, {"TO", TO},
};

} // namespace

int ConsisteInscricaoEstadual(const QString& inscricao, const QString& uf)
{
    const QString n = inscricao.trimmed().toUpper();
    const QString estado = uf.trimmed().toUpper();
    if (n.isEmpty() || estado.isEmpty())
        return 2;
    const bool rural = estado == "SP" && n.startsWith('P');
    const QString numero = rural ? n.mid(1) : n;
    // Characters are tested before the state is looked up, so "ISENTO" gives 1 whatever the state.
    // The P of a rural number has already been removed; for another state it stays and gives 1.
    for (QChar c : numero)
        if (!c.isDigit())
            return 1;
    if (estado == "MT")
        return MT(Numeros(numero)) ? 0 : 1;
    if (rural)
        return SPRural(Numeros(numero)) ? 0 : 1;
    for (const auto& [sigla, regra] : estados)
        if (estado == sigla)
            return regra(Numeros(numero)) ? 0 : 1;
    return 2;
}
