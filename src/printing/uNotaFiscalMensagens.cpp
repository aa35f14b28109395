#include "printing/uNotaFiscalMensagens.h"

void AdicionaCasoNaoConste(const QString& texto, QStringList& memo, bool emLegenda, int& contador)
{
    if (memo.contains(texto))
        return;
    if (emLegenda && !texto.trimmed().isEmpty()) {
        if (memo.join("\r\n").contains(texto))
            return;
        if (contador++ % 5 != 0 && !memo.isEmpty())
            memo.last() += "  " + texto + " ";
        else
            memo << texto;
        return;
    }
    if (!texto.trimmed().isEmpty())
        memo << texto;
}
