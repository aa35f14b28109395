#pragma once
// What the finance searches share: a typed list of codes ("'01', 02") read as codes, and the values a
// statement binds, named in the order they are added.
#include "platform/db/Query.h"
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace tesouraria {

// The codes of a comma-separated list, each without its single quotes and surrounding blanks; blanks dropped.
QStringList ListaDeCodigos(const QString& texto);

// The values of one statement: each Valor() answers the parameter that binds it (":P0", ":P1", ...).
class ValoresSQL {
public:
    QString Valor(const QVariant& v);
    // " and <coluna> [not] in (:Pn, ...)" over the codes; whole-number columns take only the codes that are
    // numbers, and a text column of `tamanho` characters only the codes that fit, so a list of none of them
    // matches nothing. "" for an empty list.
    QString Lista(const QString& coluna, const QStringList& codigos, bool inteiro = false, bool exceto = false,
                  int tamanho = 0);
    void Aplica(db::Query& q) const;
    const QList<QPair<QString, QVariant>>& Valores() const { return valores_; }

private:
    QList<QPair<QString, QVariant>> valores_;
};

} // namespace tesouraria
