// The packing list's allocation of received packages to an invoice line: sequential (smallest first until the
// quantity is covered) and by quantity (the largest that fits, then the smallest when nothing fits).
#include "BancoNotaFiscal.h"
#include "fiscal/dmFiscal.h"
#include "invoicing/uVendasRomaneio.h"
#include <QString>

namespace romaneio_cego {

class AlocacaoDeRomaneio : public BancoNotaFiscal {
protected:
    void SetUp() override
    {
        BancoNotaFiscal::SetUp();
        Empresa("PRSALVARPOSICAO = 'S'");   // the position as the product keeps it (100 units)
        Executa("insert into AFVC0901 (COD_OP, TIPO_OP, DESC_OP_NF) values (12, '5', 'COMPRA')");
        int d = 700;
        for (double embalagem : {5.0, 10.0, 3.0}) {
            Executa(QString("insert into ACEM1401 (DOCUMENTO, SERIE_DOC, LOCAL_DOC, COD_CLI, OPERACAO_DOC, DATA, "
                            "ENTRADA_SAIDA) values (%1, '01', '01', '00009', 12, current_date, 'E')")
                        .arg(d + 1));
            Executa(QString("insert into ACEM14IT (DOCUMENTO, COD_CLI, COD_OP, SERIE, SEQUENCIA, MELOCAL, CODIGOPRODUTO, "
                            "DATA, QUNATIDADEPRODUTO, AUX2, BAIXA) values (%1, '00009', 12, '01', 1, '01', 'P1', "
                            "current_date, %2, %2, 'S')")
                        .arg(++d)
                        .arg(embalagem));
        }
    }
    QStringList Pacotes(TRomaneioCalculo& r)
    {
        QStringList p;
        for (r.cdsEntrada.First(); !r.cdsEntrada.Eof(); r.cdsEntrada.Next())
            p << QString::number(r.cdsEntrada.FieldByName("moitEmbalagem").AsFloat());
        return p;
    }
};

TEST_F(AlocacaoDeRomaneio, SequencialDoMenorAoMaior)
{
    Empresa("USOREMANEIO = 'S'");
    TRomaneioCalculo r;
    ASSERT_GE(dmFiscal()->PosicaoEstoque("P1"), 18);   // the stock that caps the packages
    EXPECT_DOUBLE_EQ(r.CalcularProdutoRomaneio("P1", "000001", 7), 8);   // 3 + 5
    EXPECT_EQ(Pacotes(r), (QStringList{"3", "5"}));
}

TEST_F(AlocacaoDeRomaneio, PorQuantidadeOMaiorQueCabe)
{
    Empresa("USOREMANEIO = 'P'");
    TRomaneioCalculo r;
    EXPECT_DOUBLE_EQ(r.CalcularProdutoRomaneio("P1", "000001", 8), 8);   // 5, then 3
    EXPECT_EQ(Pacotes(r), (QStringList{"5", "3"}));
    EXPECT_TRUE(tela->MessageTexts().isEmpty()) << tela->MessageTexts().join(" | ").toStdString();
}

TEST_F(AlocacaoDeRomaneio, PorQuantidadeSemEncaixeAvisa)
{
    Empresa("USOREMANEIO = 'P'");
    TRomaneioCalculo r;
    EXPECT_DOUBLE_EQ(r.CalcularProdutoRomaneio("P1", "000001", 7), 8);   // 5, nothing fits 2: the smallest, 3
    EXPECT_EQ(tela->LastMessage(), "Não foi possível calcular romaneio");
}

TEST_F(AlocacaoDeRomaneio, OutroModoNadaAloca)
{
    Empresa("USOREMANEIO = 'N'");
    TRomaneioCalculo r;
    EXPECT_DOUBLE_EQ(r.CalcularProdutoRomaneio("P1", "000001", 7), 0);
}

} // namespace romaneio_cego
