// Purchase order services held against hand computations: the receipts taken from entry items.
#include "BancoRegrasProdutos.h"
#include "products/dmCompras.h"
#include "products/dmProdutos.h"
#include "support/TextoNoTeste.h"
#include <QDate>
#include <QString>
#include <QVariant>
#include <gtest/gtest.h>
#include <tuple>

namespace conferencia_compras {

class ConfCompras : public BancoRegrasProdutos {
protected:
    void SetUp() override
    {
        BancoRegrasProdutos::SetUp();
        Empresa("OCOPCAO = 'N', OCTOTALITEM = 'N'");
        for (const auto& [cod, tipo, baixa] : {std::tuple{5, "5", ""}, {10, "0", ""}, {11, "0", "N"}, {12, "5", "N"},
                                               {13, "1", ""}, {14, "D", "S"}})
            Executa(QString("insert into AFVC0901 (COD_OP, TIPO_OP, OFBAIXAROC) values (%1, '%2', %3)")
                        .arg(cod)
                        .arg(tipo, QString(baixa).isEmpty() ? QString("null") : QString("'%1'").arg(baixa)));
        Executa("insert into ACEC1101 (CODIGO, DESCRICAO) values ('P1', 'P1')");
        Executa("insert into ACOC8001 (NUMERO_PEDIDO) values (7)");
        Executa("insert into ACOC80IT (NUMERO_PEDIDO, SEQ, CODIGO, QUANTIDADE, OCITBAIXA) values (7, 1, 'P1', 10, 'S')");
    }
    void Entrada(int doc, int op, double qtd, double total, const QString& data, const QString& extra = {})
    {
        Executa(QString("insert into ACEM14IT (DOCUMENTO, COD_CLI, COD_OP, SERIE, SEQUENCIA, MELOCAL, CODIGOPRODUTO, "
                        "DATA, QUNATIDADEPRODUTO, VALOR_TOTAL_UNIT, OCCODIGO, BAIXA) values (%1, '00001', %2, '01', 1, "
                        "'01', 'P1', '%3', %4, %5, 7, 'S')")
                    .arg(doc)
                    .arg(op)
                    .arg(data)
                    .arg(qtd)
                    .arg(total));
        if (!extra.isEmpty())
            Executa(QString("update ACEM14IT set %1 where DOCUMENTO = %2").arg(extra).arg(doc));
    }
    double Item(const QString& coluna) { return Valor("select " + coluna + " from ACOC80IT where NUMERO_PEDIDO = 7").toDouble(); }
};

TEST_F(ConfCompras, RecebidoDasEntradas)
{
    Entrada(101, 5, 4, 40, "2026-03-05");
    Entrada(102, 10, 1, 10, "2026-03-09");                   // entry without stock, OFBAIXAROC empty: counts
    Entrada(103, 11, 2, 20, "2026-03-10");                   // entry without stock, OFBAIXAROC "N"
    Entrada(104, 12, 3, 30, "2026-03-11");                   // OFBAIXAROC "N"
    Entrada(105, 13, 5, 50, "2026-03-12");                   // an exit
    Entrada(106, 5, 6, 60, "2026-03-13", "BAIXA = 'C'");     // cancelled
    Entrada(107, 14, 1, 12, "2026-03-08");                   // a return entry
    dmCompras()->AtualizaQuantidadeRecebidaOC("", "", "", "", "", "P1", 7);
    EXPECT_DOUBLE_EQ(Item("QUANTIDADE_RECEBIDA"), 6);
    EXPECT_DOUBLE_EQ(Item("OCITVALORTOTALRECEBIDO"), 62);
    EXPECT_EQ(Valor("select cast(DATA_RECEBIMENTO as date) from ACOC80IT where NUMERO_PEDIDO = 7").toDate(),
              QDate(2026, 3, 9));
    EXPECT_DOUBLE_EQ(Item("NO_DOCUMENTO_RECEBIDO"), 102);
    // neither a document nor a product and order: nothing changes
    Executa("update ACEM14IT set QUNATIDADEPRODUTO = 9 where DOCUMENTO = 101");
    dmCompras()->AtualizaQuantidadeRecebidaOC("", "", "", "", "", "", 0);
    EXPECT_DOUBLE_EQ(Item("QUANTIDADE_RECEBIDA"), 6);
    // through the document that references the order
    dmCompras()->AtualizaQuantidadeRecebidaOC("101", "01", "5", "00001", "01", "", 0);
    EXPECT_DOUBLE_EQ(Item("QUANTIDADE_RECEBIDA"), 11);
}

// ---------------------------------------------------------------- multiples
TEST_F(ConfCompras, QuantidadeMultiplaDoProduto)
{
    Executa("update ACEC1101 set PRMULTIPLACOMPRA = 6, PRMULTIPLAVENDA = 0.25 where CODIGO = 'P1'");
    auto& p = *dmProdutos();
    // purchases by 6: 13 -> 18, 12 stays, 0.5 -> 6
    EXPECT_DOUBLE_EQ(p.VerificaQuantidadeMultiplaProduto("P1", 13, true, false, false), 18);
    EXPECT_DOUBLE_EQ(p.VerificaQuantidadeMultiplaProduto("P1", 12, true, false, false), 12);
    EXPECT_DOUBLE_EQ(p.VerificaQuantidadeMultiplaProduto("P1", 0.5, true, false, false), 6);
    // sales win when both are asked: by 0.25, 1.1 -> 1.25
    EXPECT_DOUBLE_EQ(p.VerificaQuantidadeMultiplaProduto("P1", 1.1, true, true, false), 1.25);
    // no multiple: unchanged
    EXPECT_DOUBLE_EQ(p.VerificaQuantidadeMultiplaProduto("P1", 13, false, false, false), 13);
    // asked: the multiple kept
    tela->AnswerQuestion("Múltipla", "Deseja manter a quantidade múltipla ou a quantidade digitada?");
    EXPECT_DOUBLE_EQ(p.VerificaQuantidadeMultiplaProduto("P1", 13, true, false, true), 18);
    EXPECT_TRUE(tela->MessageTexts().join("|").contains(
        "Quantidade alterada devido a quantidade múltipla cadastrada do produto: 6"))
        << tela->MessageTexts().join("|").toStdString();
    EXPECT_EQ(tela->Pending(), 0);
}

} // namespace conferencia_compras
