/*
 * Writes stock movements straight into the item table, one row per call under a document number of
 * its own; a count takes the same path as operation 99, series "AC".
 */
#include "BancoDocumentos.h"
#include <QString>
#include <QDate>
#include <QTime>

namespace {

QString Data(const QDate& d) { return "'" + d.toString("yyyy-MM-dd") + "'"; }
// The column holds a full timestamp, so a bare time is written on 1899-12-30, day zero of Delphi
// dates.
QString Hora(const QTime& h) { return "'1899-12-30 " + h.toString("HH:mm:ss") + "'"; }

} // namespace

void BancoDocumentos::SetUp()
{
    BancoFiscal::SetUp();
    Fiscal().DataModuleCreate(*dm);
}

void BancoDocumentos::Item(const QString& produto, int operacao, const QString& serie, double quantidade,
                           const QDate& data, const QTime& hora, const QString& extra)
{
    // Counting up before use makes the first document 900001, and the update below finds its row
    // by that number alone.
    ++sequencia;
    Executa(QString("insert into ACEM14IT (DOCUMENTO, COD_CLI, COD_OP, SERIE, SEQUENCIA, MELOCAL, CODIGOPRODUTO, DATA,"
                    " HORAMOVIMENTO, QUNATIDADEPRODUTO, BAIXA) values (%1, '00001', %2, '%3', 1, '01', '%4', %5, %6,"
                    " %7, 'S')")
                .arg(900000 + sequencia).arg(operacao).arg(serie, produto, Data(data), Hora(hora))
                .arg(quantidade));
    if (!extra.isEmpty())
        Executa(QString("update ACEM14IT set %1 where DOCUMENTO = %2").arg(extra).arg(900000 + sequencia));
}

void BancoDocumentos::Balanco(const QString& produto, double quantidade, const QDate& data, const QTime& hora,
                              const QString& local)
{
    Item(produto, 99, "AC", quantidade, data, hora, local.isEmpty() ? QString() : "LECODIGO = '" + local + "'");
}
