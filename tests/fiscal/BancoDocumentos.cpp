#include "BancoDocumentos.h"
#include <QString>
#include <QDate>
#include <QTime>

namespace {

// The stock procedures as the upgrade step gives them (inputs and outputs), made only when missing.
const char* const procedimentosEstoque[][2] = {
    {"SPENTRADAMERCADORIA", R"(
CREATE PROCEDURE SPENTRADAMERCADORIA (CODIGO VARCHAR(11), DATABALANCO TIMESTAMP, HORABALANCO TIMESTAMP)
RETURNS (QUANTIDADE DOUBLE PRECISION)
AS
BEGIN
  SELECT SUM(IT.QUNATIDADEPRODUTO) FROM ACEM14IT IT JOIN AFVC0901 OP ON OP.COD_OP = IT.COD_OP
   WHERE IT.CODIGOPRODUTO = :CODIGO AND OP.TIPO_OP IN ('5', 'A', 'D') AND COALESCE(IT.BAIXA, '') <> 'C'
     AND IT.SERIE <> 'AC'
     AND ((IT.DATA = :DATABALANCO AND IT.HORAMOVIMENTO > :HORABALANCO) OR IT.DATA > :DATABALANCO)
    INTO :QUANTIDADE;
END)"},
    {"SPSAIDAMERCADORIA", R"(
CREATE PROCEDURE SPSAIDAMERCADORIA (CODIGO VARCHAR(11), DATABALANCO TIMESTAMP, HORABALANCO TIMESTAMP)
RETURNS (QUANTIDADE DOUBLE PRECISION)
AS
BEGIN
  SELECT SUM(IT.QUNATIDADEPRODUTO) FROM ACEM14IT IT JOIN AFVC0901 OP ON OP.COD_OP = IT.COD_OP
   WHERE IT.CODIGOPRODUTO = :CODIGO AND OP.TIPO_OP IN ('1', '2', '3', '4', '6', '7', '8', '9', 'B')
     AND COALESCE(IT.BAIXA, '') <> 'C' AND IT.SERIE <> 'AC'
     AND ((IT.DATA = :DATABALANCO AND IT.HORAMOVIMENTO > :HORABALANCO) OR IT.DATA > :DATABALANCO)
    INTO :QUANTIDADE;
END)"},
    {"SPSOMAESTOQUE", R"(
CREATE PROCEDURE SPSOMAESTOQUE (SCODIGO VARCHAR(11), RQUANTIDADE DOUBLE PRECISION)
AS
BEGIN
  UPDATE ACEC1101 SET ESTOQUE = COALESCE(ESTOQUE, 0) + :RQUANTIDADE WHERE CODIGO = :SCODIGO;
END)"},
    {"SPSUBTRAIESTOQUE", R"(
CREATE PROCEDURE SPSUBTRAIESTOQUE (SCODIGO VARCHAR(11), RQUANTIDADE DOUBLE PRECISION)
AS
BEGIN
  UPDATE ACEC1101 SET ESTOQUE = COALESCE(ESTOQUE, 0) - :RQUANTIDADE WHERE CODIGO = :SCODIGO;
END)"},
};

QString Data(const QDate& d) { return "'" + d.toString("yyyy-MM-dd") + "'"; }
QString Hora(const QTime& h) { return "'1899-12-30 " + h.toString("HH:mm:ss") + "'"; }

} // namespace

void BancoDocumentos::SetUp()
{
    BancoFiscal::SetUp();
    for (const auto& p : procedimentosEstoque)
        if (Valor(QString("select count(*) from rdb$procedures where rdb$procedure_name = '%1'").arg(p[0])).toInt() == 0)
            Executa(QString::fromLatin1(p[1]));
    Fiscal().DataModuleCreate(*dm);
}

void BancoDocumentos::Item(const QString& produto, int operacao, const QString& serie, double quantidade,
                           const QDate& data, const QTime& hora, const QString& extra)
{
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
