/*
 * Composes the instalment text of an invoice, together with short texts for the recipient, the
 * collection address and the payment terms. TextoFatura first tests the operation for a fixed text
 * that replaces the instalments; otherwise it passes them to ComporTextoFatura, which picks a
 * layout by number. Most layouts are rows of a small notation that Peca expands for one
 * instalment, and the rest are built in code. Alignment relies on character counts and carriage
 * returns, so a changed blank moves what follows it on the line.
 */
#include "printing/uNotaFiscalFatura.h"
#include "platform/db/FieldFormat.h"
#include <QStringList>
#include <algorithm>

namespace {

const QChar CR(13);

QString Brancos(int n)
{
    return QString(n, ' ');
}

QString ValorF(double v)
{
    return db::FormatFloat("###,###,###,###,##0.00", v);
}

// Twelve characters keep the value columns aligned. 1234.5 formats to eight characters and gets
// four blanks in front; a value from ten million up takes thirteen or more, is not cut, and pushes
// the rest of the line right.
QString ValorV(double v)
{
    return ValorF(v).rightJustified(12, ' ');
}

// An invalid date gives an empty string, not eight blanks, so what follows moves left unless the
// notation pads the field.
QString Data(const QDate& d)
{
    return d.toString("dd/MM/yy");
}

QString Esquerda(const QString& x, int k)   // cut or padded on the right
{
    return x.left(k).leftJustified(k, ' ');
}

// Cutting keeps the start of the text, not its end: with k = 3, "0012" becomes "001" and "7"
// becomes two blanks and "7".
QString Direita(const QString& x, int k)    // cut to its first k, or padded on the left
{
    return x.left(k).rightJustified(k, ' ');
}

// A piece of a layout in a small notation: "bK" blanks, "N/S", "N", "S", "D", "V", "F", "CR", "L3(S)",
// "L22(D)", "L40(N/S)", "R10(F)", "R20(F)", "R30(N)", "R30(D)", "R30(P)" (P: the value as plain text).
QString Peca(const QString& notacao, const ParcelaFatura& p)
{
    auto campo = [&](const QString& c) -> QString {
        if (c == "N/S") return p.numero + "/" + p.sequencia;
        if (c == "N") return p.numero;
        if (c == "S") return p.sequencia;
        if (c == "D") return Data(p.vencimento);
        if (c == "V") return ValorV(p.valor);
        if (c == "F") return ValorF(p.valor);
        if (c == "P") return db::FormatFloat({}, p.valor);
        return {};
    };
    QString r;
    for (const QString& t : notacao.split(' ', Qt::SkipEmptyParts)) {
        if (t == "CR")
            r += CR;
        else if (t.startsWith('b') && t.size() > 1 && t[1].isDigit())
            r += Brancos(t.mid(1).toInt());
        else if ((t.startsWith('L') || t.startsWith('R')) && t.contains('(')) {
            const int k = t.mid(1, t.indexOf('(') - 1).toInt();
            const QString x = campo(t.mid(t.indexOf('(') + 1).chopped(1));
            r += t.startsWith('L') ? Esquerda(x, k) : Direita(x, k);
        } else
            r += campo(t);
    }
    return r;
}

// The layouts that take the instalments in groups: piece j prints instalment j of the group.
struct Grupo {
    int layout;
    std::vector<const char*> pecas;
};
// A line ends only where a piece has CR. In layout 2 the third piece has it, so four instalments
// give a full line of three and a second line with one; layouts with no CR run on in a single
// line. A number listed here is taken before the switch in ComporTextoFatura is reached.
const std::vector<Grupo> kGrupos = {
    {1, {"b1 N/S b14 V b14 D", "b7 N/S b14 V b14 D CR"}},
    {2, {"N/S b10 D b5 V", "b1 N/S b10 D b5 V", "b1 N/S b10 D b5 V b1 CR"}},
    {4, {"b1 S b14 V b14 D", "b7 S b14 V b14 D CR"}},
    {6, {"b1 N/S b5 V b7 D"}},
    {7, {"b2 D"}},
    {10, {"b1 S b9 V b9 D", "b7 S b9 V b9 D CR"}},
    {11, {"N/S b13 D b22 V", "b26 N/S b13 D b22 V b1"}},
    {12, {"N/S b10 V b8 D", "b7 N/S b10 V b8 D", "b7 N/S b10 V b8 D CR"}},
    {13, {"N/S b9 D b14 V", "b7 N/S b9 D b14 V", "b7 N/S b9 D b15 V CR"}},
    {14, {"V b27 D", "b6 V b27 D", "b6 V b27 D CR"}},
    {15, {"N/S b10 V b8 b3 D", "b7 N/S b10 V b8 b3 D", "b7 N/S b10 b4 V b8 b9 D CR"}},
    {17, {"D b16 V b23", "D b16 V CR"}},
    {18, {"N/S b11 D b14 V", "b19 N/S b9 D b14 V", "b19 N/S b11 D b9 V CR"}},
    {19, {"N/S b10 V b8 b10 D", "b7 N/S b10 V b8 b10 D", "b7 N/S b10 V b8 b10 D CR"}},
    {20, {"L3(S) b5 L22(D) b5 V b7", "L3(S) b5 L22(D) b5 V b7", "L3(S) b5 L22(D) b5 V b7", "L3(S) b5 L22(D) b5 V CR"}},
    {22, {"b1 N/S b20 V b27 D b18", "b7 N/S b22 V b41 D CR"}},
    {23, {"N/S b10 D b6 V", "b3 N/S b9 D b6 V", "b3 N/S b8 D b6 V b1 CR"}},
    {24, {"N/S b13 D b22 V b20", "b26 N/S b13 D b22 V b1"}},
    {25, {"b1 N/S b7 D b5 V"}},
    {27, {"N/S b6 V b5 D", "b10 N/S b8 V b8 D", "b8 N/S b7 V b7 D CR"}},
    {31, {"N/S b21 D b28 V", "b25 N/S b19 D b27 V", "b25 N/S b21 D b19 V CR"}},
    {32, {"b6 N/S b6 V b12 D", "b10 N/S b8 V b16 D", "b11 N/S b8 V b13 D CR"}},
};

QString EmGrupos(const std::vector<ParcelaFatura>& ps, const Grupo& g)
{
    QString r;
    // The piece index wraps at the group size, so a group needs at least one piece or i % k would
    // divide by zero.
    const size_t k = g.pecas.size();
    for (size_t i = 0; i < ps.size(); ++i)
        r += Peca(g.pecas[i % k], ps[i]);
    return r;
}

QString Todas(const std::vector<ParcelaFatura>& ps, const char* peca)
{
    QString r;
    for (const ParcelaFatura& p : ps)
        r += Peca(peca, p);
    return r;
}

// Three columns filled down, at most six instalments (layouts 26 and 33).
QString TresColunas(const std::vector<ParcelaFatura>& ps, bool primeiraAVista)
{
    auto entrada = [&](size_t i) {
        if (primeiraAVista && i == 0)
            return QString::fromUtf8("À Vista       ") + ValorV(ps[0].valor);
        return Data(ps[i].vencimento) + Brancos(7) + ValorV(ps[i].valor);
    };
    QStringList linhas;
    for (size_t inicio : {size_t(0), size_t(1)}) {
        QString linha;
        for (size_t i = inicio; i < std::min<size_t>(ps.size(), 6); i += 2)
            linha += (linha.isEmpty() && i == inicio ? QString() : Brancos(26)) + entrada(i);
        if (!linha.isEmpty())
            linhas << linha;
    }
    return linhas.join(CR);
}

} // namespace

QString ComporTextoFatura(const std::vector<ParcelaFatura>& ps, const OpcoesFatura& o)
{
    // The table is searched first; the switch handles the layouts that need more than a repeating
    // piece, and a number known to neither falls to the default.
    for (const Grupo& g : kGrupos)
        if (g.layout == o.layout)
            return EmGrupos(ps, g);
    QString r;
    switch (o.layout) {
    case 3:
        // All due dates come first and all values follow below, so each value lines up with its
        // date through the fixed widths alone.
        return Todas(ps, "b1 D b13") + CR + CR + Todas(ps, "V b11");
    case 5:
        return Todas(ps, "R30(N)") + CR + CR + Todas(ps, "R30(D)") + CR + CR + Todas(ps, "R30(P)");
    case 29:
        return Todas(ps, "b1 D b11") + CR + Todas(ps, "V b9");
    case 8:
        for (const ParcelaFatura& p : ps)
            r += Brancos(2) + o.codigoDestinatario + Brancos(20) + Esquerda(o.nomeDestinatario, 140) +
                 Data(p.vencimento) + CR;
        return r;
    case 9:
        // Instalments 7 to 12 stand to the right of 1 to 6. With eight, row 1 holds 1 and 7, row 2
        // holds 2 and 8, and rows 3 to 6 end in twelve blanks. The loop still writes a row per
        // instalment, so rows 7 and 8 hold blanks alone.
        for (size_t i = 0; i < ps.size(); ++i) {
            if (i < 6)
                r += Peca("b2 L40(N/S) L30(D) R20(F)", ps[i]);
            if (ps.size() > 6) {
                r += Brancos(12);
                if (i + 6 < ps.size())
                    r += Peca("b2 L40(N/S) L30(D) R10(F)", ps[i + 6]);
            }
            r += CR;
        }
        return r;
    case 16:
        // Prints the due date of the last instalment only; the empty test must come first because
        // back() needs an element.
        return ps.empty() ? QString() : Brancos(16) + "X" + Brancos(17) + Data(ps.back().vencimento);
    case 21: {
        // Instalments 1 and 3 share the first line, 2 and 4 the second. The last two pieces start
        // with the 19 blanks that separate the columns, and a fifth instalment is not printed.
        const char* peca[] = {"V b17 D", "V b17 D", "b19 V b17 D", "b19 V b17 D"};
        QString l1, l2;
        for (size_t i = 0; i < std::min<size_t>(ps.size(), 4); ++i)
            (i % 2 == 0 ? l1 : l2) += Peca(peca[i], ps[i]);
        return l2.isEmpty() ? l1 : l1 + CR + l2;
    }
    case 26:
        return TresColunas(ps, false);
    case 33:
        return TresColunas(ps, o.vendaVista);
    case 28:
        for (const ParcelaFatura& p : ps)
            r += Peca("N/S b31 V b23", p) + o.numeroNota + Brancos(31) + QString::fromUtf8("Apresentação ") + CR;
        return r;
    case 30:
        return ps.empty() ? QString() : Peca("V b41 N b52 D", ps.front());
    default: {
        // The separator also follows the last value, so the text ends with it.
        const QString sep = o.separadorLargo ? Brancos(55) : QString(" - ");
        for (const ParcelaFatura& p : ps)
            r += o.legendas ? p.sequencia + " - " + "Vcto.: " + Data(p.vencimento) + sep + "Valor R$ " + ValorF(p.valor) + sep
                            : p.sequencia + " - " + Data(p.vencimento) + sep + ValorF(p.valor) + sep;
        return r;
    }
    }
}

// Returns true with texto set when the operation replaces the instalments, and false with texto
// untouched when they are to be printed. The first matching test wins, so a complementary note
// hidden by linha278 stays blank even for operation "1". Operation "1" in layout 33 returns false
// because that layout writes its own cash mark.
bool TextoFaturaSemParcelas(const DocumentoFatura& d, const OpcoesFatura& o, QString& texto)
{
    const QString vista = QString::fromUtf8(" Venda à Vista ");
    if (d.linha278 == "Ocultar CR em NF Complementar" && d.modo == "C")
        texto = "  ";
    else if (d.tipoOperacao == "6")
        texto = "  ";
    else if (d.tipoOperacao == "9" && d.linha237 != QString::fromUtf8("Parcelas de Devolução"))
        texto = "  ";
    else if (d.tipoOperacao == "7" && d.linha294 == "Sim")
        texto = vista;
    else if (d.tipoOperacao == "1" && o.layout != 33)
        texto = o.layout == 16 ? QString("X") : d.linha231.isEmpty() ? vista : d.linha231;
    else
        return false;
    return true;
}

QString TextoFatura(const DocumentoFatura& d, const std::vector<ParcelaFatura>& parcelas, const OpcoesFatura& o)
{
    QString texto;
    if (TextoFaturaSemParcelas(d, o, texto))
        return texto;
    // with no instalment the text starts with the cash-sale mark; layouts that break lines still break them
    if (parcelas.empty() && d.linha231.isEmpty() && !d.entrada)
        texto = o.layout == 16 ? QString("X   ") : QString::fromUtf8(" Venda à Vista ");
    // The layout runs even with no instalments: layout 3 then adds two carriage returns after the
    // mark, while layout 16 adds nothing.
    return texto + ComporTextoFatura(parcelas, o);
}

QString TextoIdentificacaoRecebedor(const QString& codigo, const QString& nome, double totalDocumento)
{
    return codigo + "-" + nome + "  -  Valor Total: " + ValorF(totalDocumento);
}

// A blank street gives an empty text, whatever the other parts hold. City and state are included
// only when there is a prefix; without one the text stops at the postcode.
QString TextoEnderecoCobranca(const QString& prefixo, const QString& endereco, const QString& bairro,
                              const QString& cep, const QString& cidade, const QString& estado)
{
    if (endereco.trimmed().isEmpty())
        return {};
    if (!prefixo.isEmpty())
        return prefixo + " " + endereco + " - " + bairro + " - Cep: " + cep + " - " + cidade + "/" + estado;
    return endereco + " - " + bairro + " - Cep: " + cep;
}

// A blank state also drops the slash, so the city stands alone.
QString TextoCidadeCobranca(const QString& cidade, const QString& estado)
{
    return estado.trimmed().isEmpty() ? cidade : cidade + "/" + estado;
}

// Both tests must hold for the prefix, and they compare exactly: "Sim" with operation "4" gives
// "CHEQUE " and the description, any other pair the description unchanged.
QString TextoCondicaoPagamento(const QString& descricao, const QString& tipoOperacao, const QString& linha237)
{
    return linha237 == "Sim" && tipoOperacao == "4" ? "CHEQUE " + descricao : descricao;
}
