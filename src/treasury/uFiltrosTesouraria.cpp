// The typed code lists and the bound values of the finance searches.
#include "treasury/uFiltrosTesouraria.h"

namespace tesouraria {

// Turns typed code lists into clean tokens and into SQL conditions whose values are bound, not
// written into the text. ListaDeCodigos reads "'01', 02,," as 01 and 02. ValoresSQL names each
// value as it is added and keeps the pair; Aplica then sets them all, so the query must already
// hold the statement that uses those names.
QStringList ListaDeCodigos(const QString& texto)
{
    QStringList codigos;
    for (QString c : texto.split(',')) {
        c = c.trimmed();
        if (c.startsWith('\''))
            c.remove(0, 1);
        if (c.endsWith('\''))
            c.chop(1);
        c = c.trimmed();
        if (!c.isEmpty())
            codigos << c;
    }
    return codigos;
}

QString ValoresSQL::Valor(const QVariant& v)
{
    // The name comes from the current count, P0 and then P1; as values are only appended, no name
    // repeats within one object.
    const QString nome = "P" + QString::number(valores_.size());
    valores_.append({nome, v});
    return ":" + nome;
}

QString ValoresSQL::Lista(const QString& coluna, const QStringList& codigos, bool inteiro, bool exceto, int tamanho)
{
    if (codigos.isEmpty())
        return {};
    QStringList parametros;
    for (const QString& c : codigos) {
        if (!inteiro) {
            if (tamanho <= 0 || c.size() <= tamanho)
                parametros << Valor(c);
            continue;
        }
        bool ok = false;
        const int n = c.toInt(&ok);
        if (ok)
            parametros << Valor(n);
    }
    // Codes were given but none is usable, such as "AB" for a whole-number column: an inclusion
    // must then match nothing, while an exclusion has nothing to exclude and adds no condition.
    if (parametros.isEmpty())
        return exceto ? QString() : QStringLiteral(" and 1 = 0");
    return " and " + coluna + (exceto ? " not in (" : " in (") + parametros.join(", ") + ")";
}

void ValoresSQL::Aplica(db::Query& q) const
{
    for (const auto& [nome, valor] : valores_)
        q.ParamByName(nome).SetValue(valor);
}

} // namespace tesouraria
