#pragma once
// The value formats, code maps and file writing the export files share.
#include "platform/db/db.h"
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <functional>

namespace exportacao {

QString Dinheiro(double v);                     // "##############0.00", decimal point
QString Taxa(double v);                         // "##0.000", decimal point
QString Codigo5(const QVariant& v);             // a whole number as "00000"
QString Codigo9(const QVariant& v);             // as "000000000"
QString Data8(const QDateTime& d);              // "yyyymmdd"
QString Aspas(const QString& texto);            // between double quotes; a double quote inside becomes "'"
QString Serie(const QString& serie);            // quoted, followed by four blanks (one character) or three
QString Natureza(const QString& codNatureza);   // characters 2 to 5 of a CFOP code
QString SemPontuacao(const QString& cnpj);      // without ".", "/" and "-"
QString SoDigitos(const QString& texto);
int IndicadorFrete(const QString& frete12);     // the freight mode as a whole number; "", "C", "F" count as 0
QString Origem(const QString& comFab);          // "1" -> "01", "2" -> "04", ... anything else ""
enum class Arquivo { Entradas, Saidas, Itens };
QString CodigoModelo(const QString& modelo, Arquivo arquivo, bool saida = false);

// The statement on the data module's quAux (shown first while bDetectarErroSQL is on), one text per row.
QStringList Registros(const QString& sql, const std::function<QString(db::DataSet&)>& registro);
// The lines written whole in Windows-1252, each ended by CR LF, replacing the old file; then announced.
void GravaArquivo(const QString& caminho, const QStringList& linhas);

} // namespace exportacao
