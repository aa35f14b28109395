// A document's sums held against their rules: the immune items' base.
#include "BancoDocumentos.h"
#include "support/TextoNoTeste.h"
#include <QString>
#include <QVariant>
#include <gtest/gtest.h>

namespace conferencia_totais {

class ConfTotais : public BancoDocumentos {
protected:
    void SetUp() override
    {
        BancoDocumentos::SetUp();
        Operacao(1, "TIPO_OP = '1'");
        Produto("PR", "ICMS_PARA_REDUCAO = 50");
        Produto("PN", "ICMS_PARA_REDUCAO = 0");
        Cliente("00001");
    }
    int seq = 0;
    void Linha(const QString& produto, double total, double icms, double ipi, const QString& extra = {})
    {
        ++seq;
        Executa(QString("insert into ACEM14IT (DOCUMENTO, COD_CLI, COD_OP, SERIE, SEQUENCIA, MELOCAL, CODIGOPRODUTO, "
                        "VALOR_TOTAL_UNIT, ICMS_ITEM, IPI_ITEM, BAIXA) values (500, '00001', 1, '01', %1, '01', '%2', "
                        "%3, %4, %5, 'S')")
                    .arg(seq)
                    .arg(produto)
                    .arg(total)
                    .arg(icms)
                    .arg(ipi));
        if (!extra.isEmpty())
            Executa(QString("update ACEM14IT set %1 where DOCUMENTO = 500 and SEQUENCIA = %2").arg(extra).arg(seq));
    }
};

TEST_F(ConfTotais, BaseDosImunes)
{
    Produto("PI", "PRIMUNE = 'S'");
    Linha("PI", 80, 0, 0);
    Linha("PN", 20, 0, 0);
    double imune = -1;
    Fiscal().CalcularBaseCalculoImune("01", "500", "01", "00001", "1", imune);
    EXPECT_DOUBLE_EQ(imune, 0);   // the customer has no CLINSCRICAOGP
    Executa("update AUGC0301 set CLINSCRICAOGP = 'X' where CODIGO_CLIENTE = '00001'");
    Fiscal().CalcularBaseCalculoImune("01", "500", "01", "00001", "1", imune);
    EXPECT_DOUBLE_EQ(imune, 80);
}

} // namespace conferencia_totais
