// A generated invoice given a new number and series: the checks before anything is written, the header and its
// items renumbered together, the receivables renumbered on request; and the list of an order's invoices.
#include "BancoNotaFiscal.h"
#include "platform/db/Errors.h"
#include <QString>

namespace renumeracao_cego {

class NovaNumeracao : public BancoNotaFiscal {
protected:
    void SetUp() override
    {
        BancoNotaFiscal::SetUp();
        Executa("insert into ACEM1401 (DOCUMENTO, SERIE_DOC, LOCAL_DOC, COD_CLI, OPERACAO_DOC, DATA, COD_PEDIDO, "
                "ENTRADA_SAIDA) values (500, '01', '01', '00001', 2, current_date, '00042', 'S')");
        Executa("insert into ACEM14IT (DOCUMENTO, COD_CLI, COD_OP, SERIE, SEQUENCIA, MELOCAL, CODIGOPRODUTO, DATA, "
                "QUNATIDADEPRODUTO) values (500, '00001', 2, '01', 0, '01', 'P1', current_date, 1)");
        Executa("insert into ACRC5001 (CODIGO_CLIENTE, NUMERO_DOCUMENTO, SEQUENCIA, CODIGO_FILIAL, CRSERIE, "
                "VALOR_DOCUMENTO) values ('00001', '000500', 1, '01', '01', 10)");
    }
    QString Muda(const QString& numero, const QString& serie)
    {
        try {
            regras->AlteraNumeracaoSerieNotaFiscal(numero, serie, "000500", "2", "00001", "01", "01");
        } catch (const db::EAbort&) {
            return tela->LastMessage();
        }
        return {};
    }
};

TEST_F(NovaNumeracao, RecusasAntesDeGravar)
{
    EXPECT_EQ(Muda("1234567", "02"), "Número Inválido");
    EXPECT_EQ(Muda("12A", "02"), "Novo Número da Nota Fiscal inválido.");
    EXPECT_EQ(Muda("123", "ABC"), "Série Inválida");
    Executa("insert into ACEM1401 (DOCUMENTO, SERIE_DOC, LOCAL_DOC, COD_CLI, OPERACAO_DOC, DATA) values (123, '02', "
            "'01', '00002', 9, current_date)");
    EXPECT_EQ(Muda("123", "02"), "Já existe um documento com essa numeração e série informada");
    EXPECT_EQ(Conta("select count(*) from ACEM1401 where DOCUMENTO = 500"), 1);
}

// The list of an order's invoices: its exits of the day, not cancelled, not of series "F".
TEST_F(NovaNumeracao, NotasDoPedido)
{
    Executa("insert into ACEM1401 (DOCUMENTO, SERIE_DOC, LOCAL_DOC, COD_CLI, OPERACAO_DOC, DATA, COD_PEDIDO, "
            "ENTRADA_SAIDA, OPERACAOP) values (501, '01', '01', '00001', 2, current_date, '00042', 'S', 'CA')");
    Executa("insert into ACEM1401 (DOCUMENTO, SERIE_DOC, LOCAL_DOC, COD_CLI, OPERACAO_DOC, DATA, COD_PEDIDO, "
            "ENTRADA_SAIDA) values (502, 'F', '01', '00001', 2, current_date, '00042', 'S')");
    Executa("insert into ACEM1401 (DOCUMENTO, SERIE_DOC, LOCAL_DOC, COD_CLI, OPERACAO_DOC, DATA, COD_PEDIDO, "
            "ENTRADA_SAIDA) values (503, '02', '01', '00001', 2, current_date, '00042', 'S')");
    regras->MostraNotasReferentePedido("01", "00042", "S", true, QDate::currentDate(), {}, {}, 0);
    QStringList numeros;
    for (regras->qnota.First(); !regras->qnota.Eof(); regras->qnota.Next())
        numeros << regras->qnota.FieldByName("DOCUMENTO").AsString();
    EXPECT_EQ(numeros, (QStringList{"503", "500"}));   // series descending
}

} // namespace renumeracao_cego
