#pragma once
// Statements of the invoicing rules with their values bound in order ("?"), on the main transaction (the
// run's unit when one is open).
#include "core/uDataMod.h"
#include "platform/db/db.h"
#include <QString>
#include <QVariant>
#include <QVariantList>

namespace nf {

void Prepara(db::Query& q, const QString& sql, const QVariantList& valores);
// New values for the marks of the text Prepara last gave the query, in their order (a row loop's next row).
void Liga(db::Query& q, const QVariantList& valores);
void Executa(const QString& sql, const QVariantList& valores = {});
// rows changed
int ExecutaContando(const QString& sql, const QVariantList& valores = {});
// The rows a claim took: 0 when they are gone or another station holds them; any other failure is raised.
int Reivindica(const QString& sql, const QVariantList& valores);
QVariant Valor(const QString& sql, const QVariantList& valores = {});
QString Texto(const QString& sql, const QVariantList& valores = {});
double Numero(const QString& sql, const QVariantList& valores = {});
void Abre(db::Query& q, const QString& sql, const QVariantList& valores = {});
QString Seis(qint64 n);             // "000123"
QString Aspas(const QString& s);    // "'" + s + "'"
QString MoedaTexto(double v);       // "1.234,56"
QString P(const char* parametro);   // the company parameter
// A field's text or number; "" / 0 when the dataset lacks it.
QString T(const db::DataSet& ds, const char* campo);
double N(const db::DataSet& ds, const char* campo);
// DOCUMENTO with six digits ("" when the dataset has no row)
QString D(const db::DataSet& ds);

} // namespace nf
