// The measure rows of order items: measures typed on the item, the quantity they give, and the rows following
// the item when it is renumbered or its product changes.
#include "BancoVendas.h"
#include "platform/siblings/Siblings.h"
#include "sales/dmVendas.h"
#include <QString>
#include <QVariant>
#include <array>
#include <initializer_list>
#include <string>

namespace {

// Each case starts from order 00042 with no items, products P1 and P2 at price 10 and the option
// PVMEDIDAITEM on, so a test adds only its own items and measure rows.
class Medidas : public BancoVendas {
public:
    void SetUp() override
    {
        BancoVendas::SetUp();
        // the measure windows are the auxiliary module's; the item rules are tested here
        janelasMedida.AnswerWith("Mor3Out70", "AbreVendaItemMedida", {});
        janelasMedida.AnswerWith("Mor3Out70", "AbreNotaItemMedida", {});
        Executa("insert into AUGC0301 (CODIGO_CLIENTE, NOME, ESTADO, RAMO) values ('00001', 'Ana', 'SP', '010')");
        Executa("insert into AFVC0901 (COD_OP, TIPO_OP) values ('1', '2')");
        Executa("insert into AFVT0101 (CODIGO, DESCRICAO) values ('01', '30 DIAS')");
        for (const char* p : {"P1", "P2"})
            Executa(QString("insert into ACEC1101 (CODIGO, DESCRICAO, PCO_VENDA, UNIDADE_MEDIDA) values ('%1', "
                            "'Produto %1', 10, 'UN')")
                        .arg(p));
        Empresa("CLAPENASPERMITIDO = 'N', PVMEDIDAITEM = 'S'");
        Executa("insert into AVEC8501 (NUMERO_PEDIDO, VELOCAL, AUX2, CODIGO_CLIENTE, OPERACAO, TABELA_VENCIMENTO, "
                "DATA_EMISSAO) values ('00042', '01', '0', '00001', '1', '01', current_date)");
    }
    // A member rather than a local of SetUp, so the recorder and its prepared answers exist before
    // SetUp runs and last until the test object is destroyed.
    siblings::Recorder janelasMedida;
    db::Query& I() { return Vendas().quVendaItem; }
    db::Field& Campo(const char* c) { return I().FieldByName(c); }
    // A stored item with measure rows (each row its three measures).
    void ItemComMedidas(int cod, const QString& produto, std::initializer_list<std::array<double, 3>> linhas)
    {
        Executa(QString("insert into AVEC85IT (NUMERO_PEDIDO, COD, CODIGO, QUANTIDADE, VALOR, TOTAL_UNIT, "
                        "VEQUANTIDADEIMPRESSA) values ('00042', %1, '%2', 2, 10, 20, 2)")
                    .arg(cod)
                    .arg(produto));
        // Row numbers restart at 1 on each call, so two items can both own a VEMECODIGO 1; only
        // the item number tells them apart. The item number goes into both VEITCODIGO and COD,
        // which must agree.
        int n = 0;
        for (const auto& m : linhas)
            Executa(QString("insert into AVEC85VEME (VEMECODIGO, VEITCODIGO, VECODIGO, PRCODIGO, VEMEMEDIDA1, "
                            "VEMEMEDIDA2, VEMEMEDIDA3, NUMERO_PEDIDO, COD) values (%1, %2, '00042', '%3', %4, %5, %6, "
                            "'00042', %2)")
                        .arg(++n)
                        .arg(cod)
                        .arg(produto)
                        .arg(m[0])
                        .arg(m[1])
                        .arg(m[2]));
    }
    // Joins the rows into one text to compare, item/product/measure 1/measure 2. The casts fix two
    // decimals, so 2.5 reads "2.50", and the inner ordering keeps the sequence steady. The third
    // measure is not shown. The condition, if given, must be a complete where clause.
    QString Linhas(const QString& condicao = {})
    {
        return Valor("select list(VEITCODIGO || '/' || PRCODIGO || '/' || cast(VEMEMEDIDA1 as numeric(9,2)) || '/' || "
                     "cast(VEMEMEDIDA2 as numeric(9,2)), ' ') from (select * from AVEC85VEME " +
                     condicao + " order by VEITCODIGO, VEMECODIGO)")
            .toString();
    }
    // A failed ASSERT here leaves only this helper; the calling test goes on, with the dataset not
    // in edit mode.
    void Edita(int cod)
    {
        Vendas().CarregaPedidoVenda("00042");
        ASSERT_TRUE(I().Locate("COD", cod));
        I().Edit();
    }
};

// The third measure decides the case: 0 counts as not typed and leaves one row, 4 x 2.5 x 1.2 =
// 12. With 3 a second row holds it as its first measure, and the quantity becomes 12 x 3 = 36.
struct CasoDuasMedidas {
    const char* nome;
    double medida3;
    const char* linhas;
    double quantidade;
};
class DuasMedidas : public Medidas, public ::testing::WithParamInterface<CasoDuasMedidas> {};

// Measures typed on the item become its rows; the quantity is the printed quantity times every measure.
TEST_P(DuasMedidas, GravaAsLinhasEAQuantidade)
{
    const CasoDuasMedidas& c = GetParam();
    Empresa("VE2MEDIDAS = 'S'");
    Vendas().CarregaPedidoVenda("00042");
    I().Append();
    Campo("CODIGO").SetText("P1");
    Campo("VEITMEDIDAINF1").SetAsFloat(2.5);
    Campo("VEITMEDIDAINF2").SetAsFloat(1.2);
    Campo("VEITMEDIDAINF3").SetAsFloat(c.medida3);
    Campo("VEQUANTIDADEIMPRESSA").SetAsFloat(4);
    I().Post();
    EXPECT_EQ(Linhas(), c.linhas);
    // Compared with a tolerance because 1.2 has no exact binary form.
    EXPECT_NEAR(Valor("select QUANTIDADE from AVEC85IT where COD = 1").toDouble(), c.quantidade, 1e-9);
    // saved again with other measures: the same rows change, none is added
    Edita(1);
    Campo("VEITMEDIDAINF1").SetAsFloat(2);
    I().Post();
    // The count catches a second save that inserts rows instead of updating them.
    EXPECT_EQ(Valor("select count(*) from AVEC85VEME").toInt(), c.medida3 > 0 ? 2 : 1);
    EXPECT_EQ(Valor("select VEMEMEDIDA1 from AVEC85VEME where VEMECODIGO = 1").toDouble(), 2);
}
INSTANTIATE_TEST_SUITE_P(Casos, DuasMedidas,
                         ::testing::Values(CasoDuasMedidas{"duas", 0, "1/P1/2.50/1.20", 12},
                                           CasoDuasMedidas{"terceira", 3, "1/P1/2.50/1.20 1/P1/3.00/0.00", 36}),
                         [](const auto& i) { return std::string(i.param.nome); });

TEST_F(Medidas, FatorDasLinhas)
{
    ItemComMedidas(1, "P1", {{2, 3, 0}, {1.5, 0, 2}});
    EXPECT_DOUBLE_EQ(Vendas().RetornaQuantidadeMedidaVendaItem("00042", "P1", 1), 18);
    EXPECT_DOUBLE_EQ(Vendas().RetornaQuantidadeMedidaVendaItem("00042", "P1", 2), 1);   // no rows
    EXPECT_DOUBLE_EQ(Vendas().RetornaQuantidadeMedidaVendaItem("00042", "P2", 1), 1);
}

// A new item without typed measures opens the measures window; its rows (none here) give the quantity.
TEST_F(Medidas, SemLinhasAQuantidadeEAImpressa)
{
    Vendas().CarregaPedidoVenda("00042");
    I().Append();
    Campo("CODIGO").SetText("P1");
    Campo("VEQUANTIDADEIMPRESSA").SetAsFloat(5);
    I().Post();
    // The factor without rows is 1, so 5 x 1 leaves the printed quantity.
    EXPECT_DOUBLE_EQ(Valor("select QUANTIDADE from AVEC85IT where COD = 1").toDouble(), 5);
}

TEST_F(Medidas, RenumeradoLevaAsLinhas)
{
    // Item 1 is the bystander: its row must keep its number when item 3 becomes item 2.
    ItemComMedidas(1, "P2", {{4, 0, 0}});
    ItemComMedidas(3, "P1", {{2, 3, 0}, {5, 0, 0}});
    Edita(3);
    Campo("COD").SetAsInteger(2);
    I().Post();
    EXPECT_EQ(Linhas(), "1/P2/4.00/0.00 2/P1/2.00/3.00 2/P1/5.00/0.00");
    // Linhas reads VEITCODIGO, so the second item number column, COD, is checked on its own.
    EXPECT_EQ(Valor("select count(*) from AVEC85VEME where COD = 2").toInt(), 2);
}

// With "Sim" the row moves to P2, whose factor is then 2 x 3 = 6. With "Não" the row stays under
// P1, and P2, having none, gets 1.
struct CasoTroca {
    const char* resposta;
    const char* linhas;
    double fatorNovo;
};
class TrocaProduto : public Medidas, public ::testing::WithParamInterface<CasoTroca> {};

TEST_P(TrocaProduto, PerguntaSeAproveitaAsMedidas)
{
    const CasoTroca& c = GetParam();
    ItemComMedidas(1, "P1", {{2, 3, 0}});
    Edita(1);
    // The answer is queued before the product changes, since the question comes up while the
    // change is handled; the later Pending check proves it was asked.
    tela->AnswerQuestion(c.resposta, "Deseja aproveitar medidas digitadas?");
    Campo("CODIGO").SetText("P2");
    I().Post();
    EXPECT_EQ(tela->Pending(), 0);
    EXPECT_EQ(Linhas(), c.linhas);
    EXPECT_DOUBLE_EQ(Vendas().RetornaQuantidadeMedidaVendaItem("00042", "P2", 1), c.fatorNovo);
}
// The answer cannot serve as the case name itself, as GoogleTest takes only ASCII letters, digits
// and underscores there.
INSTANTIATE_TEST_SUITE_P(Casos, TrocaProduto,
                         ::testing::Values(CasoTroca{"Sim", "1/P2/2.00/3.00", 6}, CasoTroca{"Não", "1/P1/2.00/3.00", 1}),
                         [](const auto& i) { return std::string(i.param.resposta) == "Sim" ? "Sim" : "Nao"; });

} // namespace
