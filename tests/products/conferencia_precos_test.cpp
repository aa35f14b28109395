// The price update after an entry document held against hand computations: the options' flags and guards, and
// the single-product update after a count.
#include "BancoCustos.h"
#include "fiscal/dmFiscal.h"
#include "products/dmCustos.h"
#include "support/TextoNoTeste.h"
#include <QDate>
#include <QString>
#include <QTime>
#include <QVariant>
#include <gtest/gtest.h>

namespace conferencia_precos {

class ConfPrecos : public BancoCustos {
protected:
    void SetUp() override
    {
        BancoCustos::SetUp();
        Empresa("PRATUALIZAPRECOMENOR = 'N', PRAVISALOCAL = 'N'");
        Operacao(5, "5");
        Produto("P1", "PCO_CUSTO = 10, PCO_VENDA = 20, MARGEM_LUCRO = 50");
        Documento(1, 5, "TOTAL_PRODUTOS = 80");
        // 10 units at 8.00, a 25 % discount on the line
        Item(1, 5, "P1", 10, 80, QDate(2026, 3, 10), QTime(9, 0), "DESCONTOPRODUTO = 25");
    }
    double Campo(const QString& c) { return Num("select " + c + " from ACEC1101 where CODIGO = 'P1'"); }
    QString Marcado() { return Valor("select MEPRECOATUALIZADO from ACEM1401 where DOCUMENTO = 1").toString(); }
};

TEST_F(ConfPrecos, OpcoesDeAtualizacao)
{
    struct Caso {
        const char* opcao;
        double custo, venda;
    };
    const std::vector<Caso> casos = {
        // "1": sale price 8 x 1.5 = 12 (20 is above it, so the guard lets it through only when not above: kept)
        {"1", 10, 20},
        // "2": the cost 8 is below 10: the guard keeps the higher cost
        {"2", 10, 20},
        // "5" asks; "6" updates a cost that differs: 8
        {"6", 8, 20},
        // "D": 8 x 0.75 = 6, not above 10? the current 10 is above: kept
        {"D", 10, 20},
    };
    for (const auto& c : casos) {
        Executa("update ACEC1101 set PCO_CUSTO = 10, PCO_VENDA = 20 where CODIGO = 'P1'");
        Executa("update ACEM1401 set MEPRECOATUALIZADO = 'N' where DOCUMENTO = 1");
        Empresa(QString("I_CE = '%1'").arg(c.opcao));
        AtualizaPrecos(1, 5);
        EXPECT_DOUBLE_EQ(Campo("PCO_CUSTO"), c.custo) << c.opcao;
        EXPECT_DOUBLE_EQ(Campo("PCO_VENDA"), c.venda) << c.opcao;
    }
}

TEST_F(ConfPrecos, CustoMaisBaratoSobeSoComAChave)
{
    // a cheaper purchase lowers the cost under PRATUALIZAPRECOMENOR "S": 8, the old 10 kept as the previous
    Empresa("I_CE = '2', PRATUALIZAPRECOMENOR = 'S'");
    AtualizaPrecos(1, 5);
    EXPECT_DOUBLE_EQ(Campo("PCO_CUSTO"), 8);
    EXPECT_DOUBLE_EQ(Campo("PRCUSTOANTERIOR"), 10);
    EXPECT_EQ(Marcado(), "S");
    // and the sale price by the margin: 8 x 1.5 = 12, the old 20 kept
    Executa("update ACEM1401 set MEPRECOATUALIZADO = 'N' where DOCUMENTO = 1");
    Empresa("I_CE = '1'");
    AtualizaPrecos(1, 5);
    EXPECT_DOUBLE_EQ(Campo("PCO_VENDA"), 12);
    EXPECT_DOUBLE_EQ(Campo("PCO_VDA_ANTERIOR"), 20);
    // cost less the line's discount: 8 x 0.75 = 6
    Executa("update ACEM1401 set MEPRECOATUALIZADO = 'N' where DOCUMENTO = 1");
    Empresa("I_CE = 'D'");
    AtualizaPrecos(1, 5);
    EXPECT_DOUBLE_EQ(Campo("PCO_CUSTO"), 6);
}

TEST_F(ConfPrecos, NenhumNaoMarcaODocumento)
{
    // "4" answered "Nenhum": nothing, not marked
    Empresa("I_CE = '4'");
    tela->AnswerQuestion("Nenhum", "Deseja atualizar preços dos produtos?");
    AtualizaPrecos(1, 5);
    EXPECT_DOUBLE_EQ(Campo("PCO_CUSTO"), 10);
    EXPECT_EQ(Marcado(), "N");
    EXPECT_EQ(tela->Pending(), 0);
}

TEST_F(ConfPrecos, AtualizacaoDeUmProdutoDepoisDoBalanco)
{
    C().AtualizaPrecoProdutoIndividual("M", "P1", 0, 0, 3.5, QDate(2026, 3, 10));
    dm->IBTransaction1.CommitRetaining();
    EXPECT_DOUBLE_EQ(Campo("PRCMV"), 3.5);
    C().AtualizaPrecoProdutoIndividual("U", "P1", 6.5, 0, 0, QDate(2026, 3, 10));
    dm->IBTransaction1.CommitRetaining();
    EXPECT_DOUBLE_EQ(Campo("PRCUSTOMEDIO"), 6.5);
    // any other choice changes nothing
    C().AtualizaPrecoProdutoIndividual("X", "P1", 1, 1, 1, QDate(2026, 3, 10));
    dm->IBTransaction1.CommitRetaining();
    EXPECT_DOUBLE_EQ(Campo("PCO_CUSTO"), 10);
    EXPECT_DOUBLE_EQ(Campo("PCO_VENDA"), 20);
    EXPECT_DOUBLE_EQ(Campo("PRCMV"), 3.5);
}

TEST_F(ConfPrecos, PrecoPeloMarkup)
{
    // 10 units at 8.00, IPI 10 % (8.00), ICMS 12 %: the unit cost 8 + 0.80 - 0.96 = 7.84
    Executa("update ACEM1401 set TOTAL_IPI = 8 where DOCUMENTO = 1");
    Executa("update ACEM14IT set ICMS_ITEM = 12, IPI_ITEM = 10, TOTAL_IPI_ITEM = 8 where DOCUMENTO = 1");
    Executa("insert into MARGENS (MAGEM, INDICE, CDV) values (1, 30, 'M')");
    Executa("insert into MARGENS (MAGEM, INDICE, CDV) values (2, 20, 'M')");
    Executa("insert into MARGENS (MAGEM, INDICE, CDV) values (3, 90, 'V')");
    Empresa("I_CE = '8'");
    AtualizaPrecos(1, 5);
    // the largest markup 30 %: 7.84 x (0.3 / 0.7 + 1) = 11.20
    EXPECT_NEAR(Campo("PCO_VENDA"), 11.20, 1e-9);
    EXPECT_NEAR(Campo("PRCMV"), 7.84, 1e-9);
    EXPECT_DOUBLE_EQ(Campo("PCO_CUSTO"), 8);
    EXPECT_DOUBLE_EQ(Campo("PCO_VDA_ANTERIOR"), 20);
    EXPECT_DOUBLE_EQ(Campo("PRCUSTOANTERIOR"), 10);
    EXPECT_DOUBLE_EQ(Campo("PRICMSENTRADA"), 12);
    EXPECT_DOUBLE_EQ(Campo("PRIPIENTRADA"), 10);
    EXPECT_EQ(Marcado(), "S");
    // "M": the margin equal to the product's 50, none here: no markup, the cost itself
    Executa("update ACEM1401 set MEPRECOATUALIZADO = 'N' where DOCUMENTO = 1");
    Empresa("I_CE = 'M'");
    AtualizaPrecos(1, 5);
    EXPECT_NEAR(Campo("PCO_VENDA"), 7.84, 1e-9);
    Executa("insert into MARGENS (MAGEM, INDICE, CDV) values (4, 50, 'M')");
    Executa("update ACEM1401 set MEPRECOATUALIZADO = 'N' where DOCUMENTO = 1");
    AtualizaPrecos(1, 5);
    // 7.84 x (0.5 / 0.5 + 1) = 15.68
    EXPECT_NEAR(Campo("PCO_VENDA"), 15.68, 1e-9);
}

} // namespace conferencia_precos
