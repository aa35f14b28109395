// What the catalogue's triggers do to rows, on a new database of each dialect: the change stamp, the points of a
// receivables posting and the cent left over by an order's freight. Expected figures are worked out beside each case.
#include "BancoEsquema.h"
#include "schema/catalogue/pontuacao.h"
#include <QString>
#include <QStringList>
#include <string>

using namespace schema;

namespace teste {

class RegrasCatalogo : public BancoEsquema {
protected:
    void Exec(const QString& sql) { copia->Exec(sql); }
    // A product that is not a service.
    void Produto(const QString& codigo)
    {
        Exec(QString("insert into ACEC1101 (CODIGO, COM_FAB_S_FS) values ('%1', '1')").arg(codigo));
    }
};

// ---- stamps of insertion and change

TEST_P(RegrasCatalogo, CarimbosDeInsercaoEAlteracao)
{
    Exec("insert into ACEC11CAT (CATCODIGO, CATDESCRICAO) values (1, 'Categoria')");
    EXPECT_EQ(Linhas("select case when UGINSERIDOREG is null then 'n' else 's' end, "
                     "case when UGMODIFICADOREG is null then 'n' else 's' end from ACEC11CAT"),
              "s n");
    Exec("update ACEC11CAT set CATDESCRICAO = 'Outra' where CATCODIGO = 1");
    EXPECT_EQ(Linhas("select case when UGMODIFICADOREG is null then 'n' else 's' end from ACEC11CAT"), "s");
}

// ---- loyalty points

TEST_P(RegrasCatalogo, PontosDosLancamentosDoContasAReceber)
{
    CriaTriggerPontuacao(e(), 2);
    Exec("insert into AUGC0301 (CODIGO_CLIENTE, CLFATORPONTUCAO) values ('00001', 2)");
    // a posting of kind "02" of 10,00 credit and 4,00 debit: 2 x 10 = 20 points of credit, 2 x 4 = 8 of debit
    Exec("insert into ACRC50LC (CRLCSEQUENCIA, CODIGO_CLIENTE, NUMERO_DOCUMENTO, SEQUENCIA, CODIGO_FILIAL, "
         "CRLCVALOR_CREDITO, CRLCVALOR_DEBITO, CRLC_TIPOLANCAMENTO) values (0, '00001', '000123', 1, '01', 10, 4, '02')");
    // kind "01" gives none
    Exec("insert into ACRC50LC (CRLCSEQUENCIA, CODIGO_CLIENTE, NUMERO_DOCUMENTO, SEQUENCIA, CODIGO_FILIAL, "
         "CRLCVALOR_CREDITO, CRLCVALOR_DEBITO, CRLC_TIPOLANCAMENTO) values (0, '00001', '000123', 1, '01', 50, 0, '01')");
    EXPECT_EQ(Linhas("select VPPONTOSCREDITO, VPPONTOSDEBITO, CLCODIGO, CRCODCLI, CRNUMERODOCUMENTO, CRFILIAL, "
                     "(select count(*) from ACRC50LC l where l.CRLCSEQUENCIA = p.CRLCSEQUENCIA and "
                     "l.CRLC_TIPOLANCAMENTO = '02') from AUGC03VP p"),
              "20.00 8.00 00001 00001 000123 01 1");
    Exec("delete from ACRC50LC where CRLC_TIPOLANCAMENTO = '02'");
    EXPECT_EQ(Inteiro("select count(*) from AUGC03VP"), 0);
}

// ---- apportionment of header values over the items

TEST_P(RegrasCatalogo, FreteDoPedidoAteOCentavo)
{
    Exec("update EA set PVIMPOSTO = 'S' where CODIGO = '01'");
    Produto("P1");
    Exec("insert into AVEC8501 (NUMERO_PEDIDO, VELOCAL) values ('01-1', '01')");
    for (int i = 1; i <= 3; ++i)
        Exec(QString("insert into AVEC85IT (NUMERO_PEDIDO, COD, CODIGO, TOTAL_UNIT) values ('01-1', %1, 'P1', 10)").arg(i));
    // 100 over 10 + 10 + 10: 33,33 each, the cent left over to the lowest COD
    Exec("update AVEC8501 set AUX1 = 100 where NUMERO_PEDIDO = '01-1'");
    EXPECT_EQ(Linhas("select COD, VEITFRETERATEADO from AVEC85IT order by COD"), "1 33.34, 2 33.33, 3 33.33");
    // the freight back to 0: every item's share 0
    Exec("update AVEC8501 set AUX1 = 0 where NUMERO_PEDIDO = '01-1'");
    EXPECT_EQ(Linhas("select distinct VEITFRETERATEADO from AVEC85IT"), "0.00");
}

INSTANTIATE_TEST_SUITE_P(Dialetos, RegrasCatalogo, ::testing::Values(1, 3),
                         [](const auto& i) { return "dialeto" + std::to_string(i.param); });

} // namespace teste
