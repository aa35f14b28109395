// The entry invoices of a queued return: as many as the lines per invoice ask, the freight on the first only,
// the gross value and discount of each line, the return mode by the CFOP, the serials carried over; and the
// merge of returns into the first one selected.
#include "BancoDevolucao.h"
#include "platform/db/Errors.h"
#include <QDate>
#include <QString>

namespace entrada_devolucao_cego {

class EntradaDaDevolucao : public BancoDevolucao {
protected:
    void SetUp() override
    {
        BancoDevolucao::SetUp();
        Executa("update ADEC01DE set DEFILAIMPRESSAO = 'N' where DECODIGO = 7");
    }
    QStringList Documentos(const QString& coluna)
    {
        return Coluna("select " + coluna + " from ACEM1401 where COD_PEDIDO = '7' and ENTRADA_SAIDA = 'E' order by "
                      "DOCUMENTO");
    }
};

// 2 x 50 less 10 %: gross 100 and discount 10 on the line and its invoice.
TEST_F(EntradaDaDevolucao, BrutoEDescontoDaLinha)
{
    ASSERT_TRUE(GeraEntrada(7));
    EXPECT_DOUBLE_EQ(Valor("select MEITVALORBRUTOITEM from ACEM14IT where CODIGOPRODUTO = 'P2' and COD_OP = 11")
                         .toDouble(),
                     100);
    EXPECT_DOUBLE_EQ(Valor("select MEITVALORDESCONTO from ACEM14IT where CODIGOPRODUTO = 'P2' and COD_OP = 11")
                         .toDouble(),
                     10);
    EXPECT_EQ(Documentos("cast(MEVALORTOTALBRUTOITEM * 100 as integer)"), (QStringList{"2000", "10000"}));
    EXPECT_EQ(Documentos("cast(MEVALORTOTALDESCONTO * 100 as integer)"), (QStringList{"0", "1000"}));
}

TEST_F(EntradaDaDevolucao, ValorUnitario5SemDescontoNaLinha)
{
    Empresa("VALORUNITARIONF = 5");
    ASSERT_TRUE(GeraEntrada(7));
    EXPECT_DOUBLE_EQ(Valor("select MEITVALORBRUTOITEM from ACEM14IT where CODIGOPRODUTO = 'P2' and COD_OP = 11")
                         .toDouble(),
                     90);
    EXPECT_DOUBLE_EQ(Valor("select MEITVALORDESCONTO from ACEM14IT where CODIGOPRODUTO = 'P2' and COD_OP = 11")
                         .toDouble(),
                     0);
}

TEST_F(EntradaDaDevolucao, CfopDeCompraModoNormalEReferenciaComLetras)
{
    Executa("update ADEC01DE set OFCODIGO = '12', DEREFERENCIADOCUMENTO = '12A' where DECODIGO = 7");
    ASSERT_TRUE(GeraEntrada(7));
    EXPECT_EQ(Documentos("MEMODO"), (QStringList{"N", "N"}));
    EXPECT_EQ(Documentos("coalesce(cast(QTDE_ANTERIOR_BALANCO as integer), 0)"), (QStringList{"0", "0"}));
    EXPECT_EQ(Documentos("DATA_SAIDA"), (QStringList(2, QDate::currentDate().toString("dd/MM/yyyy"))));
}

} // namespace entrada_devolucao_cego
