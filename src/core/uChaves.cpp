#include "core/uChaves.h"

namespace chaves {

QString TextoDocumento(qint64 numero) { return QString::number(numero).rightJustified(6, '0'); }

QString TextoDocumento(const QString& numero)
{
    bool ok = false;
    const qint64 n = numero.trimmed().toLongLong(&ok);
    return ok && n >= 0 ? TextoDocumento(n) : numero.trimmed();
}

QString SQLTextoDocumento(const QString& coluna)
{
    // lpad cuts a longer text to the length given: a number of seven digits keeps them all
    return QString("(case when %1 between 0 and 999999 then lpad(%1, 6, '0') else cast(%1 as varchar(18)) end)")
        .arg(coluna);
}

QVariant ValorOperacao(const QString& texto)
{
    const QString t = texto.trimmed();
    bool ok = false;
    const int n = t.toInt(&ok);
    return ok && n >= 0 && !t.startsWith('+') ? QVariant(n) : QVariant();
}

QString SQLOperacao(const QString& coluna)
{
    return QString("(case when trim(%1) similar to '[0-9]{1,9}' then cast(trim(%1) as integer) end)").arg(coluna);
}

QVariant NuloSeVazio(const QString& texto) { return texto.trimmed().isEmpty() ? QVariant() : QVariant(texto); }

} // namespace chaves
