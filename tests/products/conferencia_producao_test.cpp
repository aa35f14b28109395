// Production orders held against hand computations: the phases scaled per unit and per batch, and the missing
// components completed.
#include "BancoRegrasProdutos.h"
#include "products/dmProdutos.h"
#include "support/TextoNoTeste.h"
#include <QString>
#include <QVariant>
#include <gtest/gtest.h>

namespace conferencia_producao {

class ConfProducao : public BancoRegrasProdutos {
protected:
    void Produto(const QString& codigo, const QString& atribuicao = {})
    {
        Executa("insert into ACEC1101 (CODIGO, DESCRICAO) values ('" + codigo + "', 'PRODUTO " + codigo + "')");
        if (!atribuicao.isEmpty())
            Executa("update ACEC1101 set " + atribuicao + " where CODIGO = '" + codigo + "'");
    }
    // A phase of the product's template: type, quantity, set-up, individual and production times, cost, man cost.
    void Fase(const QString& produto, int seq, const QString& tipo, double qtd, double aquecimento, double individual,
              double producao, double custo, double custoHomem)
    {
        Executa(QString("insert into AGPC02FS (PRCODIGO, FSSEQUENCIA, CCCODIGO, FSTIPO, FSQUANTIDADE, "
                        "FSTEMPOAQUECIMENTO, FSTEMPOINDIVIDUAL, FSTEMPOPRODUCAO, FSCUSTO, FSCUSTOHOMEM) values "
                        "('%1', %2, 1, '%3', %4, %5, %6, %7, %8, %9)")
                    .arg(produto).arg(seq).arg(tipo).arg(qtd).arg(aquecimento).arg(individual).arg(producao)
                    .arg(custo).arg(custoHomem));
    }
    double Col(const QString& coluna, int item = 1, int fase = 1)
    {
        return Valor(QString("select %1 from AGPC10OPFS where OPCODIGO = 7 and OPITSEQUENCIA = %2 and FSSEQUENCIA = %3")
                         .arg(coluna).arg(item).arg(fase))
            .toDouble();
    }
};

TEST_F(ConfProducao, FasesPorLoteEPorUnidade)
{
    Executa("insert into AUGC19CC (CCCODIGO, CCVALORMEDIO) values (1, 40)");
    Produto("PA");
    Fase("PA", 1, "C", 10, 5, 25, 30, 60, 12);   // a batch of 10
    Fase("PA", 2, "P", 2, 5, 25, 30, 60, 12);    // per unit, 2 a run
    struct Caso {
        int item;
        double quantidade;
        // batch phase: individual, cost, man cost, production, quantity
        double individual, custo, homem, producao, qtd;
    };
    const std::vector<Caso> casos = {
        // 25: 3 batches; individual 75; cost 60 / 30 x (5 + 75) = 160; man 12 / 30 x 80 = 32; time 80
        {1, 25, 75, 160, 32, 80, 25},
        // 20: 2 batches; 50; 2 x 55 = 110; 0.4 x 55 = 22; 55
        {2, 20, 50, 110, 22, 55, 20},
        // 5: below one batch, the template's figures
        {3, 5, 25, 60, 12, 30, 10},
    };
    for (const auto& c : casos) {
        P().InserirFasesProducaoItem(7, c.item, "PA", c.quantidade);
        EXPECT_DOUBLE_EQ(Col("OPFSTEMPOINDIVIDUAL", c.item), c.individual) << c.item;
        EXPECT_DOUBLE_EQ(Col("OPFSCUSTO", c.item), c.custo) << c.item;
        EXPECT_DOUBLE_EQ(Col("OPFSCUSTOHOMEM", c.item), c.homem) << c.item;
        EXPECT_DOUBLE_EQ(Col("OPFSTEMPOPRODUCAO", c.item), c.producao) << c.item;
        EXPECT_DOUBLE_EQ(Col("OPFSQUANTIDADE", c.item), c.qtd) << c.item;
        EXPECT_DOUBLE_EQ(Col("OPFSHORAMAQUINA", c.item), 40) << c.item;
    }
    // per unit, item of 4: Q = 4 x the first copied phase's quantity 10 = 40; individual 40 x 25 / 2 = 500;
    // cost 60 / 30 x (5 + 500) = 1,010; time 505
    P().InserirFasesProducaoItem(7, 4, "PA", 4);
    EXPECT_DOUBLE_EQ(Col("OPFSQUANTIDADE", 4, 2), 40);
    EXPECT_DOUBLE_EQ(Col("OPFSTEMPOINDIVIDUAL", 4, 2), 500);
    EXPECT_DOUBLE_EQ(Col("OPFSCUSTO", 4, 2), 1010);
    EXPECT_DOUBLE_EQ(Col("OPFSTEMPOPRODUCAO", 4, 2), 505);
}

TEST_F(ConfProducao, ComponenteFaltanteViraItemDaOrdem)
{
    Empresa("GPTERCEIRIZACAO = 0, GPCOMLETO = 'N', GPGERANS = 'N', GPRESERVA = 'N'");
    Produto("KIT", "COM_FAB_S_FS = '2'");
    Produto("C1", "COM_FAB_S_FS = '2', ESTOQUE = 4, QTDE_PRODUCAO = 0, ESTOQUE_MINIMO = 3");
    Produto("C2", "COM_FAB_S_FS = '1', ESTOQUE = 0");     // bought, not produced
    Produto("C3", "COM_FAB_S_FS = '3', ESTOQUE = 50");    // enough in stock
    Executa("insert into AGPC03CM (PRCODIGO, CMSEQUENCIA, CMCODIGO, CMQUANTIDADE) values ('KIT', 1, 'C1', 2)");
    Executa("insert into AGPC03CM (PRCODIGO, CMSEQUENCIA, CMCODIGO, CMQUANTIDADE) values ('KIT', 2, 'C2', 2)");
    Executa("insert into AGPC03CM (PRCODIGO, CMSEQUENCIA, CMCODIGO, CMQUANTIDADE) values ('KIT', 3, 'C3', 2)");
    Executa("insert into AGPC10OP (OPCODIGO) values (7)");
    Executa("insert into AGPC10OPIT (OPCODIGO, OPITSEQUENCIA, PRCODIGO, OPITQUANTIDADE) values (7, 1, 'KIT', 5)");
    Executa("insert into AGPC10OPIT (OPCODIGO, OPITSEQUENCIA, PRCODIGO, OPITQUANTIDADE) values (7, 12, 'X', 1)");
    P().InserirOrdemProducaoItemFaltante("KIT", 5, 7, 1, "L01", "L02", 0);
    // C1: 2 x 5 = 10 needed, 4 available: 10 - 4 + the minimum 3 = 9, as item 301
    EXPECT_EQ(Conta("AGPC10OPIT", "where OPCODIGO = 7"), 3);
    const QString item = "from AGPC10OPIT where OPCODIGO = 7 and OPITSEQUENCIA = 301";
    EXPECT_EQ(Valor("select PRCODIGO " + item).toString(), "C1");
    EXPECT_DOUBLE_EQ(Valor("select OPITQUANTIDADE " + item).toDouble(), 9);
    EXPECT_EQ(Valor("select OPITREFERENTE " + item).toString(), "KIT");
    EXPECT_EQ(Valor("select OPITREFERENTESEQUENCIA " + item).toInt(), 1);
    EXPECT_EQ(Valor("select OPITRESERVA " + item).toString(), "S");
    EXPECT_EQ(Valor("select LECODIGO " + item).toString(), "L01");
    EXPECT_EQ(Valor("select LECODIGOCOMPOSTO " + item).toString(), "L02");
    // run again: the item made for the component is replaced, not doubled
    P().InserirOrdemProducaoItemFaltante("KIT", 5, 7, 1, "L01", "L02", 0);
    EXPECT_EQ(Conta("AGPC10OPIT", "where OPCODIGO = 7 and PRCODIGO = 'C1'"), 1);
}

} // namespace conferencia_producao
