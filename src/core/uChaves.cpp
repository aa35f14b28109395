#include "core/uChaves.h"
#include "core/uSessao.h"
#include "platform/db/DataSet.h"
#include "platform/db/Field.h"
#include <QStringList>
#include <utility>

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

bool ColunaTextoDocumento(const QString& coluna)
{
    static const QStringList colunas = {
        "NUMERO_DOCUMENTO",        "FAITCRNUMERODOCUMENTO",   "REFRECNUMERO_DOCUMENTO",  "MEDOCUMENTO",
        "CRDOCUMENTO",             "MEITREFERENCIADOCUMENTO", "VEITREFERENCIADOCUMENTO", "DEITREFERENCIADOCUMENTO",
        "MEITGARANTIADOCUMENTO",   "VEITGARANTIADOCUMENTO",   "DEITGARANTIADOCUMENTO",
    };
    return colunas.contains(coluna.trimmed(), Qt::CaseInsensitive);
}

void DigitacaoNaFormaUnica(db::DataSet& ds)
{
    for (int i = 0; i < ds.FieldCount(); ++i) {
        db::Field& f = ds.Fields(i);
        if (f.DataType != db::FieldType::ftString || !ColunaTextoDocumento(f.FieldName))
            continue;
        f.OnSetText = [regra = std::move(f.OnSetText)](db::Field& campo, const QString& texto) {
            const QString forma = texto.trimmed().isEmpty() ? QString() : TextoDocumento(texto);
            // a number cut to the column's width would name another document
            bool numero = false;
            forma.toLongLong(&numero);
            if (numero && campo.Size > 0 && forma.size() > campo.Size)
                MostraErro(QString("O número de documento %1 tem mais de %2 dígitos.").arg(forma).arg(campo.Size));
            if (regra)
                regra(campo, forma);
            else if (forma.isEmpty())
                campo.Clear();
            else
                campo.SetAsString(forma);
        };
    }
}

} // namespace chaves
