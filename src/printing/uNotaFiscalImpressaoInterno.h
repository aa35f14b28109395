#pragma once
// What the files of the pre-printed invoice share (not for other folders).
#include "platform/db/Query.h"
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

namespace nfimp {

// A statement with "?" for each value, bound in order, on the main transaction (on the read-only one when
// `leitura`); the first column of the first row, an invalid value when there is none.
QVariant Valor(const QString& sql, const QVariantList& valores = {}, bool leitura = false);
QString Texto(const QString& sql, const QVariantList& valores = {});
double Numero(const QString& sql, const QVariantList& valores = {});
// Every row's first column.
QStringList Lista(const QString& sql, const QVariantList& valores = {});
void Abre(db::Query& q, const QString& sql, const QVariantList& valores = {});
QString F(double v);                     // "###,###,###,###,##0.00"
QString Mascara(const QString& mascara, double v);
bool Vazio(const QString& s);            // blank after trimming
// A CFOP as the form prints it: the stored five digits ("0" and the code, "05102") as "5.102", another five-digit
// code as "12.345", other lengths as "1.234"; a text that is not a number unchanged.
QString TextoCFOP(const QString& codigo);
// A field of the current row ("" / 0 when the dataset is closed, empty or lacks it).
QString CampoTexto(const db::DataSet& ds, const char* campo);
double CampoNumero(const db::DataSet& ds, const char* campo);
// The document header of both invoice reports: the statement with its five keys, the recipient-or-sender
// fields and the seller's display text; traces under the owner's name.
void PreparaNotaFiscal(db::Query& q, const QString& dono);
void CalculaDesRem(db::DataSet& ds);
// The header opened on the document's five keys.
void AbreNotaFiscal(db::Query& q, const QString& serie, const QString& documento, const QString& filial,
                    const QString& operacao, const QString& cliente);
// The incomplete-layout warning, once per document (`avisou` remembers it).
// "…não foi aplicado a partir da linha 36." and, on a line of its own, what is wrong there; once per print.
void AvisaLayoutIncompleto(bool& avisou, const QString& arquivo, int linha, const QString& motivo);
// The sales group of an order item (its group's description), else the default; raises on a failure.
QString GrupoVendaItem(const QString& pedido, const QString& produto, const QString& sequencia, const QString& padrao);

} // namespace nfimp
