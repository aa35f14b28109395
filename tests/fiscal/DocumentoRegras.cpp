/*
 * Prepares a header by plain SQL and then works on it through the data module's own queries. Abre
 * inserts the row and ends in Recarrega, which tests also call alone after changing rows behind
 * the loaded data. NovoItem then appends to the loaded items, and ItemGravado reads the result
 * from the table.
 */
#include "DocumentoRegras.h"
#include "core/uSessao.h"
#include <QString>
#include <QVariant>

void DocumentoRegras::SetUp()
{
    BancoDocumentos::SetUp();
    Operacao(1, "TIPO_OP = '1', COD_NATUREZA = '5102'");
    Operacao(5, "TIPO_OP = '5', COD_NATUREZA = '1102'");
    Cliente("00001");
    Produto("P1", "ESTOQUE = 0");
    Produto("P2", "ESTOQUE = 0");
}

void DocumentoRegras::Abre(int numero, int operacao, const QString& serie, const QString& extra)
{
    // The operation alone settles the direction: 5 is written as 'E', any other number as 'S'.
    Executa(QString("insert into ACEM1401 (DOCUMENTO, SERIE_DOC, LOCAL_DOC, COD_CLI, OPERACAO_DOC, DATA, MECHAVE,"
                    " MECALCULOAUTOMATICO, HORA_SAIDA, ENTRADA_SAIDA, FRETE, DESPESAS, VALOR_SEGURO, DESCONTO_GERAL,"
                    " TOTAL_DOC, TOTAL_PRODUTOS, MEVALORSERVICO) values (%1, '%2', '01', '00001', %3, '2026-03-10', 77,"
                    " 'S', '10:15', '%4', 0, 0, 0, 0, 0, 0, 0)")
                .arg(numero)
                .arg(serie)
                .arg(operacao)
                .arg(operacao == 5 ? "E" : "S"));
    // The extra columns go by number alone, so two documents numbered 123 in different series
    // would both take them.
    if (!extra.isEmpty())
        Executa(QString("update ACEM1401 set %1 where DOCUMENTO = %2").arg(extra).arg(numero));
    Recarrega(numero, operacao, serie);
}

void DocumentoRegras::Recarrega(int numero, int operacao, const QString& serie)
{
    numeroAtual = numero;
    operacaoAtual = operacao;
    serieAtual = serie;
    // the rows the test wrote are loaded as they stand: what the header held is neither posted nor kept
    if (M().Active())
        M().Cancel();
    bAtualizarEstoque = false;
    Fiscal().CarregarDocumento(QString::number(numero), "00001", serie, QString::number(operacao), "01");
    Fiscal().CarregaDocumentoItem(QString::number(numero), "00001", serie, QString::number(operacao), "01", false);
}

void DocumentoRegras::NovoItem(const QString& produto, double quantidade, double valor, const Campos& campos)
{
    // The total follows from quantity and unit value, and campos comes last so that it can
    // override them: 2 at 10 gives 20, unless campos carries its own VALOR_TOTAL_UNIT.
    I().Append();
    I().FieldByName("CODIGOPRODUTO").SetAsString(produto);
    I().FieldByName("QUNATIDADEPRODUTO").SetAsFloat(quantidade);
    I().FieldByName("VALOR_UNITARIOPRODUTO").SetAsFloat(valor);
    I().FieldByName("VALOR_TOTAL_UNIT").SetAsFloat(quantidade * valor);
    for (const auto& [c, v] : campos)
        I().FieldByName(c).SetValue(v);
    I().Post();
}

QVariant DocumentoRegras::ItemGravado(int sequencia, const QString& coluna, int numero)
{
    return Valor(QString("select %1 from ACEM14IT where DOCUMENTO = %2 and SEQUENCIA = %3")
                     .arg(coluna)
                     .arg(numero)
                     .arg(sequencia));
}
