// The average-cost replay of the maintenance window on a real database: which entries are replayed under
// each entry-cost method and which columns they write.
#include "support/BancoAdmin.h"
#include "principal/uBancoDados.h"
#include <QDate>
#include <QString>
#include <QWidget>
#include <cmath>
#include <exception>
#include <memory>

namespace {

// Replays the average cost over a single product entry and checks which columns change. Abre
// plants the whole scenario from three inputs: the method in EA.I_CE, the permission flag of the
// operation and the item quantity. Roda then answers the dialogs and runs the replay. Product
// costs start at 1 and the item's average starts as null, so an untouched column is told apart
// from a written one.
class CustoMedio : public BancoAdmin {
protected:
    // Sets up product P1 and one entry worth 50 in total; with the default quantity of 4 the unit
    // cost is 50 / 4 = 12.5. A null permite is stored as SQL null, whereas "" is stored as an
    // empty text.
    void Abre(const QString& modo, const QString& permite, double quantidade = 4)
    {
        Executa("update EA set PRSALVARPOSICAO = 'N', PRAVISALOCAL = 'N', I_CE = '" + modo + "'");
        Executa("insert into AFVC0901 (COD_OP, TIPO_OP, OFPERMITECALCCUSTOMEDIO) values ('00500', '5', " +
                (permite.isNull() ? QString("null") : "'" + permite + "'") + ")");
        Executa("insert into ACEC1101 (CODIGO, DESCRICAO, PCO_CUSTO, PRCUSTOMEDIO) values ('P1', 'X', 1, 1)");
        Executa(QString("insert into ACEM14IT (DOCUMENTO, SERIE, COD_CLI, COD_OP, MELOCAL, SEQUENCIA, DATA,"
                        " HORAMOVIMENTO, CODIGOPRODUTO, QUNATIDADEPRODUTO, VALOR_TOTAL_UNIT) values ('000001', '1',"
                        " '00001', '00500', '01', 1, current_date, current_timestamp, 'P1', %1, 50)")
                    .arg(quantidade));
        ASSERT_TRUE(Conectar());
        janela = std::make_unique<TfmBancoDados>();
    }
    // The item is dated with the database's current date, so a period from yesterday to today
    // contains it. The text prompt that follows is answered with nothing.
    void Roda()
    {
        tela->AnswerPeriod(QDate::currentDate().addDays(-1), QDate::currentDate()).AnswerText("");
        janela->bbRecalculaCustoMedioClick();
    }
    // Converts to double, which would turn a null into 0; Item returns the QVariant itself so that
    // a test can ask whether the column is null.
    double Produto(const char* coluna) { return Valor(QString("select %1 from ACEC1101 where CODIGO = 'P1'").arg(coluna)).toDouble(); }
    QVariant Item(const char* coluna) { return Valor(QString("select %1 from ACEM14IT where CODIGOPRODUTO = 'P1'").arg(coluna)); }
    void TearDown() override
    {
        janela.reset();
        BancoAdmin::TearDown();
    }
    std::unique_ptr<TfmBancoDados> janela;
};

// Method "N" switches the replay off even where the operation permits it: both costs keep their 1,
// the item gets no average and no message appears.
TEST_F(CustoMedio, ModoNNaoRecalcula)
{
    Abre("N", "S");
    Roda();
    EXPECT_EQ(Produto("PCO_CUSTO"), 1);
    EXPECT_EQ(Produto("PRCUSTOMEDIO"), 1);
    EXPECT_TRUE(Item("MEITCUSTOMEDIO").isNull());
    EXPECT_TRUE(tela->MessageTexts().isEmpty());
}

// An empty method has to behave like "N".
TEST_F(CustoMedio, ModoVazioNaoRecalcula)
{
    Abre("", "S");
    Roda();
    EXPECT_EQ(Produto("PRCUSTOMEDIO"), 1);
    EXPECT_TRUE(Item("MEITCUSTOMEDIO").isNull());
}

TEST_F(CustoMedio, MediaSimplesGravaItemEProduto)
{
    Abre("9", "S");
    Roda();
    EXPECT_DOUBLE_EQ(Produto("PCO_CUSTO"), 12.5) << "item total over item quantity";
    EXPECT_FALSE(Item("MEITCUSTOMEDIO").isNull());
    // The item keeps the average unrounded and the product gets it rounded to two decimals, so the
    // expected value is derived from the item instead of being fixed. The null check before it is
    // needed, because a null would count as 0 here.
    EXPECT_DOUBLE_EQ(Produto("PRCUSTOMEDIO"), std::round(Item("MEITCUSTOMEDIO").toDouble() * 100) / 100);
    // The button must be usable again once the replay has ended.
    EXPECT_TRUE(janela->findChild<QWidget*>("bbRecalculaCustoMedio")->isEnabled());
}

// Under method "P" an operation marked "B" still gets its average on the item, but PCO_CUSTO keeps
// 1 instead of taking 12.5.
TEST_F(CustoMedio, ConsideradoComOperacaoBNaoMudaOCusto)
{
    Abre("P", "B");
    Roda();
    EXPECT_EQ(Produto("PCO_CUSTO"), 1) << "left unchanged";
    EXPECT_FALSE(Item("MEITCUSTOMEDIO").isNull()) << "the average is still computed";
}

// The permission here is an empty text, not null, and leaves the cost alone just as "B" does.
TEST_F(CustoMedio, ConsideradoComPermissaoVaziaNaoMudaOCusto)
{
    Abre("P", "");
    Roda();
    EXPECT_EQ(Produto("PCO_CUSTO"), 1);
    EXPECT_FALSE(Item("MEITCUSTOMEDIO").isNull());
}

// With quantity 0 there is no unit cost to compute from 50 / 0, so the entry must leave both the
// product cost and the item's average as they were.
TEST_F(CustoMedio, QuantidadeZeroNaoMudaNada)
{
    Abre("9", "S", 0);
    Roda();
    EXPECT_EQ(Produto("PCO_CUSTO"), 1);
    EXPECT_TRUE(Item("MEITCUSTOMEDIO").isNull());
}

} // namespace
