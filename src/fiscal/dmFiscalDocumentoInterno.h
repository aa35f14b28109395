#pragma once
// Small helpers the document rules share (item save, lifecycle, totals, header, annulment, counts).
#include "platform/db/db.h"
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>
#include <functional>
#include <utility>

namespace documento {

inline QString Texto(db::DataSet& ds, const char* c)
{
    db::Field* f = ds.FindField(c);
    return f ? f->AsString() : QString();
}
inline double Numero(db::DataSet& ds, const char* c)
{
    db::Field* f = ds.FindField(c);
    return f ? f->AsFloat() : 0.0;
}
// An older database may lack a tax column: what it cannot hold is left out.
inline void GravaNumero(db::DataSet& ds, const char* c, double v)
{
    if (db::Field* f = ds.FindField(c))
        f->SetAsFloat(v);
}
inline void GravaTexto(db::DataSet& ds, const char* c, const QString& v)
{
    if (db::Field* f = ds.FindField(c))
        f->SetAsString(v);
}
inline QString TextoM(const QVariantMap& m, const char* c) { return m.value(c).toString().trimmed(); }
inline double NumeroM(const QVariantMap& m, const char* c) { return m.value(c).toDouble(); }

// A code column holds digits; blanks read as null so that no row matches.
inline QVariant Codigo(const QString& s)
{
    bool ok = false;
    const int n = s.trimmed().toInt(&ok);
    return ok ? QVariant(n) : QVariant();
}

// The five keys of the header's items (ACEM14IT rows of the document), bound in this order.
inline const char* CondicaoItens()
{
    return " It.DOCUMENTO = :DOCUMENTO and It.SERIE = :SERIE and It.COD_CLI = :COD_CLI and It.COD_OP = :COD_OP"
           " and It.MELOCAL = :MELOCAL ";
}
inline QVariantList ChaveItens(const QString& doc, const QString& serie, const QString& cli, const QString& op,
                               const QString& filial)
{
    return {Codigo(doc), serie, cli, Codigo(op), filial};
}

// A handler detached for a scope and given back whatever happens.
template <typename T>
class Desligado {
public:
    explicit Desligado(T& alvo) : alvo_(alvo), guardado_(std::exchange(alvo, T{})) {}
    ~Desligado() { alvo_ = std::move(guardado_); }
    Desligado(const Desligado&) = delete;
    Desligado& operator=(const Desligado&) = delete;
private:
    T& alvo_;
    T guardado_;
};

} // namespace documento
