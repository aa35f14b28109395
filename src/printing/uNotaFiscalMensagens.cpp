/*
 * Builds the text of fiscal messages. The legend function changes the caller's list and counter in
 * place, so both must be carried through the whole run, while the other functions return a new
 * text, empty when there is nothing to tell.
 */
#include "printing/uNotaFiscalMensagens.h"
#include "platform/db/FieldFormat.h"

void AdicionaCasoNaoConste(const QString& texto, QStringList& memo, bool emLegenda, int& contador)
{
    if (memo.contains(texto))
        return;
    if (emLegenda && !texto.trimmed().isEmpty()) {
        if (memo.join("\r\n").contains(texto))
            return;
        // With the counter at 0 the first entry opens a line, the next four join it and the sixth
        // opens another. An empty memo also takes a new line, since last() needs an existing one.
        // Duplicates returned earlier and do not advance the counter.
        if (contador++ % 5 != 0 && !memo.isEmpty())
            memo.last() += "  " + texto + " ";
        else
            memo << texto;
        return;
    }
    if (!texto.trimmed().isEmpty())
        memo << texto;
}

QString TextoTotaisPorCFOP(const QList<TotalCFOP>& grupos, const QString& modo, const QString& cfopDocumento,
                           double frete)
{
    if (grupos.size() < 2)
        return {};
    const QChar cr(13);
    QString r;
    for (const TotalCFOP& g : grupos) {
        if (modo == "Descritivo")
            r += " CFOP: " + g.cfop + " - " + g.descricao + "  R$ " + db::FormatFloat({}, g.valor + g.ipi + frete) + cr;
        else if (!g.cfop.trimmed().isEmpty())
            r += " CFOP: " + g.cfop + "       R$ " + db::FormatFloat({}, g.valor + g.ipi) + cr;
        else
            r += " CFOP: " + cfopDocumento + "  R$ " + db::FormatFloat({}, g.valor + g.ipi + frete) + cr;
    }
    return r;
}

QString TextoICMSDiferencial(double soma, double aliquota)
{
    if (soma <= 0)
        return {};
    return "Diferencial de Icms no valor de R$ " + db::FormatFloat({}, soma) + " referente ao % de " +
           db::FormatFloat({}, aliquota);
}

QString TextoDiferimentoICMS(double soma, double percentual)
{
    if (soma <= 0)
        return {};
    // Exactly 100 gives "total"; 99.99 still gives "parcial".
    return QString("Diferimento ") + (percentual != 100 ? "parcial" : "total") + " do icms em " +
           db::FormatFloat({}, percentual) + "%(Valor de R$ " + db::FormatFloat({}, soma) +
           QString::fromUtf8(") ART.01-A LIVRO III SUBSEÇÃO IV AP. II DO RICMS.");
}
