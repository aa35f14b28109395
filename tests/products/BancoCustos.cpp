/*
 * Writes costing scenarios row by row and runs the price update over them. SetUp extends the
 * products fixture with the cost procedure and the client row that the document and item helpers
 * refer to as '00001'. The insert helpers go through Executa, while CarregaDocumento and
 * AtualizaPrecos work on dmFiscal's datasets and dm's transaction, so a scenario's rows must be
 * written before it is loaded. Item and Balanco share one sequence counter.
 */
#include "BancoCustos.h"
#include "fiscal/dmFiscal.h"
#include "schema/catalogue/custo_medio.h"
#include <QString>

namespace {

// Brings its own quotes, so the placeholder that takes it must stand unquoted in the SQL.
QString Data(const QDate& d) { return "'" + d.toString("yyyy-MM-dd") + "'"; }
// A time of day is stored as a timestamp on 1899-12-30, the zero day of Delphi dates: 14:30
// becomes '1899-12-30 14:30:00'.
QString Hora(const QTime& h) { return "'1899-12-30 " + h.toString("HH:mm:ss") + "'"; }

} // namespace

void BancoCustos::SetUp()
{
    // The base comes first: it makes the database copy that Executa writes to and connects dm.
    BancoRegrasProdutos::SetUp();
    // the item cost procedure comes with a later upgrade step
    Executa(QString::fromLatin1(schema::SPCUSTOMEDIO.text).trimmed());
    // C() dereferences this pointer without a test of its own.
    ASSERT_NE(dmCustos(), nullptr);
    Cliente();
}

// SetUp has already called this; another call in a test would insert the code '00001' a second
// time.
void BancoCustos::Cliente()
{
    Executa("insert into AUGC0301 (CODIGO_CLIENTE, NOME, ESTADO) values ('00001', 'FORNECEDOR', 'SP')");
}

// The flag's placeholder has no quotes in the SQL, so that an empty permite can become the keyword
// null, while "S" becomes 'S'.
void BancoCustos::Operacao(int codigo, const QString& tipo, const QString& permite)
{
    Executa(QString("insert into AFVC0901 (COD_OP, TIPO_OP, OFPERMITECALCCUSTOMEDIO) values (%1, '%2', %3)")
                .arg(codigo)
                .arg(tipo, permite.isEmpty() ? QString("null") : "'" + permite + "'"));
}

// atribuicao is the text that follows "set" in the update, so it may hold several assignments
// separated by commas.
void BancoCustos::Produto(const QString& codigo, const QString& atribuicao)
{
    Executa("insert into ACEC1101 (CODIGO, DESCRICAO) values ('" + codigo + "', 'PRODUTO " + codigo + "')");
    if (!atribuicao.isEmpty())
        Executa("update ACEC1101 set " + atribuicao + " where CODIGO = '" + codigo + "'");
}

// Totals start at 0 and the date is fixed, whatever items follow; a test that depends on them sets
// them through atribuicao. That update finds the header by number and operation, so a test should
// not repeat the pair.
void BancoCustos::Documento(int documento, int operacao, const QString& atribuicao)
{
    Executa(QString("insert into ACEM1401 (DOCUMENTO, SERIE_DOC, LOCAL_DOC, COD_CLI, OPERACAO_DOC, DATA, "
                    "TOTAL_PRODUTOS, TOTAL_DOC) values (%1, '01', '01', '00001', %2, '2026-03-10', 0, 0)")
                .arg(documento)
                .arg(operacao));
    if (!atribuicao.isEmpty())
        Executa(QString("update ACEM1401 set %1 where DOCUMENTO = %2 and OPERACAO_DOC = %3")
                    .arg(atribuicao)
                    .arg(documento)
                    .arg(operacao));
}

// The unit price is derived from the total: quantity 4 and total 10 store 2.5. A quantity of 0
// stores a unit price of 0 instead of dividing by it.
void BancoCustos::Item(int documento, int operacao, const QString& produto, double quantidade, double total,
                       const QDate& data, const QTime& hora, const QString& extra)
{
    // The counter runs over the whole test, not per document: two items of one document and one of
    // the next get 1, 2 and 3.
    ++sequencia;
    Executa(QString("insert into ACEM14IT (DOCUMENTO, COD_CLI, COD_OP, SERIE, SEQUENCIA, MELOCAL, CODIGOPRODUTO, "
                    "DATA, HORAMOVIMENTO, QUNATIDADEPRODUTO, VALOR_TOTAL_UNIT, VALOR_UNITARIOPRODUTO, BAIXA) values "
                    "(%1, '00001', %2, '01', %3, '01', '%4', %5, %6, %7, %8, %9, 'S')")
                .arg(documento)
                .arg(operacao)
                .arg(sequencia)
                .arg(produto, Data(data), Hora(hora))
                .arg(quantidade)
                .arg(total)
                .arg(quantidade != 0 ? total / quantidade : 0));
    // sequencia still holds the number just inserted, so the extra columns reach this item and not
    // its neighbours.
    if (!extra.isEmpty())
        Executa(QString("update ACEM14IT set %1 where DOCUMENTO = %2 and SEQUENCIA = %3")
                    .arg(extra)
                    .arg(documento)
                    .arg(sequencia));
}

// Stamped one second after midnight, so in time order the count comes before the same day's items
// from 00:00:02 on. The value columns are left out of the insert.
void BancoCustos::Balanco(const QString& produto, double quantidade, const QDate& data)
{
    ++sequencia;
    Executa(QString("insert into ACEM14IT (DOCUMENTO, COD_CLI, COD_OP, SERIE, SEQUENCIA, MELOCAL, CODIGOPRODUTO, "
                    "DATA, HORAMOVIMENTO, QUNATIDADEPRODUTO, BAIXA) values (999999, '00001', 99, 'AC', %1, '01', '%2', "
                    "%3, '1899-12-30 00:00:01', %4, 'S')")
                .arg(sequencia)
                .arg(produto, Data(data))
                .arg(quantidade));
}

void BancoCustos::Local(const QString& codigo, const QString& filial)
{
    Executa("insert into ACEC1401 (CODIGO, DESCRICAO, LEFILIAL) values ('" + codigo + "', 'LOCAL', '" + filial + "')");
}

void BancoCustos::Posicao(const QString& produto, const QString& local, double entrada, double saida)
{
    Executa(QString("insert into ACEC11PO (PRCODIGO, LECODIGO, POENTRADA, POSAIDA) values ('%1', '%2', %3, %4)")
                .arg(produto, local)
                .arg(entrada)
                .arg(saida));
}

// The fixed keys repeat what Documento and Item write: client '00001' and '01' for both series and
// location.
void BancoCustos::CarregaDocumento(int documento, int operacao)
{
    dmFiscal()->CarregarDocumento(QString::number(documento), "00001", "01", QString::number(operacao), "01");
    dmFiscal()->CarregaDocumentoItem(QString::number(documento), "00001", "01", QString::number(operacao), "01",
                                     false);
}

void BancoCustos::AtualizaPrecos(int documento, int operacao)
{
    CarregaDocumento(documento, operacao);
    C().AtualizaPrecoProdutos(QString::number(documento), "00001", "01", QString::number(operacao), "01", false,
                              dmFiscal()->quMovItem);
    // The header is posted only when it was left in a state other than browse, that is, with an
    // edit or insert pending.
    if (dmFiscal()->quMov.State() != db::DataSetState::dsBrowse) {
        // the prices are updated above: the header's after-post is told not to update them again
        dmFiscal()->quMov.Tag = 2;
        dmFiscal()->quMov.Post();
        // Back to 0, so that later posts of the header are not taken for this special case.
        dmFiscal()->quMov.Tag = 0;
    }
    // Makes the new prices visible to Valor and Num, which read on another connection, and keeps
    // dm's transaction context alive for the datasets still open.
    dm->IBTransaction1.CommitRetaining();
}
