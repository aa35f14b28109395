#pragma once
// What the costing files of the products part share: statements with their values bound by parameter name.
#include "core/uDataMod.h"
#include "platform/db/db.h"
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>
#include <QVariant>
#include <QVariantMap>
#include <vector>

namespace custos {

// HORAMOVIMENTO keeps the time of day on this date
inline QDateTime Hora(const QTime& t) { return QDateTime(QDate(1899, 12, 30), t.isValid() ? t : QTime(0, 0)); }

inline void Liga(db::Query& q, const QString& sql, const QVariantMap& valores)
{
    q.Close();
    q.SetSQLText(sql);
    db::Params& p = q.GetParams();
    for (int i = 0; i < p.Count(); ++i)
        p[i].SetValue(valores.value(p[i].Name.toUpper()));
}

// Every row, column names in upper case; raises on failure.
inline std::vector<QVariantMap> Linhas(const QString& sql, const QVariantMap& valores = {})
{
    db::Query q(&dmGlobal->Database1, &dmGlobal->IBTransaction1, "quCustos");
    Liga(q, sql, valores);
    std::vector<QVariantMap> r;
    for (q.Open(); !q.Eof(); q.Next()) {
        QVariantMap linha;
        for (int i = 0; i < q.FieldCount(); ++i)
            linha.insert(q.Fields(i).FieldName.toUpper(), q.Fields(i).Value());
        r.push_back(std::move(linha));
    }
    return r;
}

inline QVariantMap Linha(const QString& sql, const QVariantMap& valores = {})
{
    auto r = Linhas(sql, valores);
    return r.empty() ? QVariantMap() : r.front();
}

// The first column of the first row; 0 for no row or null.
inline double Numero(const QString& sql, const QVariantMap& valores = {})
{
    const QVariantMap l = Linha(sql, valores);
    return l.isEmpty() ? 0 : l.first().toDouble();
}

inline QString Texto(const QString& sql, const QVariantMap& valores = {})
{
    const QVariantMap l = Linha(sql, valores);
    return l.isEmpty() ? QString() : l.first().toString().trimmed();
}

// On the main transaction, no commit; answers the rows affected.
inline int Executa(const QString& sql, const QVariantMap& valores = {})
{
    db::Query q(&dmGlobal->Database1, &dmGlobal->IBTransaction1, "quCustosExec");
    Liga(q, sql, valores);
    q.ExecSQL();
    return q.RowsAffected();
}

inline void ComitaPrincipal()
{
    if (dmGlobal->IBTransaction1.InTransaction())
        dmGlobal->IBTransaction1.CommitRetaining();
}

inline QString Param(const char* campo) { return dmGlobal->ParamEmpresa(campo).trimmed(); }
inline bool Cliente(int numero) { return Param("UGESPECIFICOEMPRESA").toInt() == numero; }
inline QString Nr(double v) { return QString::number(v, 'f', 2); }

} // namespace custos
