// The month's average price, the profit check, the margin colours, the cost history rows and the group formulas.
#include "BancoCustos.h"
#include "platform/db/MemTable.h"
#include "support/PedidoAbertoTeste.h"
#include <QColor>
#include <QDate>
#include <QString>
#include <QTime>
#include <gtest/gtest.h>

namespace {

const QDate diaMes = QDate(2026, 3, 20);

class PrecoMedio : public BancoCustos {
protected:
    void SetUp() override
    {
        BancoCustos::SetUp();
        Operacao(10, "5");
        Produto("P1", "PRCMV = 3.1, PRCUSTOMEDIO = 4.2, PRCUSTOANTERIOR = 5.3, PCO_CUSTO = 6.4");
    }
    void Compra(int documento, double quantidade, double total, const QDate& data, double custoMedio = 0,
                const QString& cabecalho = "TOTAL_DOC = 1000")
    {
        Documento(documento, 10, cabecalho);
        Item(documento, 10, "P1", quantidade, total, data, QTime(10, 0),
             "MEITCUSTOMEDIO = " + QString::number(custoMedio));
    }
    double Medio(const QString& primeiro, bool porDocumento = false, double estoque = 0, const QString& frete = {})
    {
        return C().PrecoMedioNoPeriodo("P1", diaMes, "", 0, false, false, "", primeiro, "01", true, porDocumento,
                                       estoque, "", frete, "", "000");
    }
};

struct CasoPrimeiroCusto {
    const char* opcao;
    double esperado;
};

class PrimeiroCusto : public PrecoMedio, public ::testing::WithParamInterface<CasoPrimeiroCusto> {};

TEST_P(PrimeiroCusto, MesSemComprasNemContagem)
{
    EXPECT_DOUBLE_EQ(Medio(GetParam().opcao), GetParam().esperado);
}

INSTANTIATE_TEST_SUITE_P(Casos, PrimeiroCusto, ::testing::Values(
    CasoPrimeiroCusto{"CMV do Cadastro", 3.1}, CasoPrimeiroCusto{"Preço de Custo Médio", 4.2},
    CasoPrimeiroCusto{"Custo Médio Conversão", 4.2}, CasoPrimeiroCusto{"Preço de Custo Anterior", 5.3},
    CasoPrimeiroCusto{"Outro", 6.4}));

TEST_F(PrecoMedio, MediaDoMesComAContagemAnterior)
{
    Compra(1, 10, 100, diaMes.addDays(-5));
    // the custom conversion cost wins while no count holds a quantity
    EXPECT_DOUBLE_EQ(Medio("Custo Médio Conversão"), 4.2);
    EXPECT_DOUBLE_EQ(Medio("CMV do Cadastro"), 10);
    Executa("insert into ACEC11BL (BLCODIGOPRODUTO, BLDATA, BLLOCAL, LECODIGO, BLPRECOMEDIO, BLQUANTIDADE) "
            "values ('P1', '2026-02-27', '01', '001', 5, 10)");
    EXPECT_DOUBLE_EQ(Medio("Custo Médio Conversão"), 7.5);
    // a purchase of the month before does not count
    Compra(2, 10, 500, QDate(2026, 2, 28));
    EXPECT_DOUBLE_EQ(Medio("CMV do Cadastro"), 7.5);
}

TEST_F(PrecoMedio, PorDocumentoFicaComAsUnidadesMaisNovas)
{
    Compra(1, 50, 200, diaMes.addDays(-10), 4.00);
    Compra(2, 50, 300, diaMes.addDays(-5), 6.00);
    EXPECT_DOUBLE_EQ(Medio("CMV do Cadastro", true, 30), 6.00);
    // everything still in stock: the month's value over the stock
    EXPECT_DOUBLE_EQ(Medio("CMV do Cadastro", true, 100), 5.00);
}

TEST_F(PrecoMedio, FreteSimSemTotalAlemDoFreteNaoDivide)
{
    Compra(1, 10, 100, diaMes.addDays(-5), 0, "TOTAL_DOC = 50, FRETE = 50");
    EXPECT_DOUBLE_EQ(Medio("CMV do Cadastro", false, 0, "Sim"), 10);
    EXPECT_EQ(Conta("ARQLOGEXCEPT"), 0);
    Executa("update ACEM1401 set TOTAL_DOC = 150 where DOCUMENTO = 1");
    EXPECT_DOUBLE_EQ(Medio("CMV do Cadastro", false, 0, "Sim"), 15);
}

TEST_F(PrecoMedio, LucroAplicadoAbaixoDaMargem)
{
    EXPECT_TRUE(C().VerificaLucroAplicado("p1", 6.4 * 1.10, 15));
    EXPECT_FALSE(C().VerificaLucroAplicado("P1", 6.4 * 1.10, 5));
}

TEST_F(PrecoMedio, CorDaMenorMargemAcima)
{
    Executa("insert into AUGC12ML (CODIGO, MARGEM, COR) values (1, 30, 'clRed')");
    Executa("insert into AUGC12ML (CODIGO, MARGEM, COR) values (2, 15, '$0000FF00')");
    Executa("insert into AUGC12ML (CODIGO, MARGEM, COR) values (3, 10, '16711680')");
    Executa("insert into AUGC12ML (CODIGO, MARGEM, COR) values (4, 13, '')");
    EXPECT_EQ(C().RetornaCorLucro(12), QColor(0, 255, 0));
    EXPECT_EQ(C().RetornaCorLucro(20), QColor(255, 0, 0));
    EXPECT_EQ(C().RetornaCorLucro(5), QColor(0, 0, 255));
    EXPECT_EQ(C().RetornaCorLucro(40), QColor(255, 255, 255));
}

TEST(CorDoTexto, FormasGravadas)
{
    EXPECT_EQ(TdmCustos::CorDoTexto("clGreen"), QColor(0, 128, 0));
    EXPECT_EQ(TdmCustos::CorDoTexto("$00336699"), QColor(0x99, 0x66, 0x33));
    EXPECT_EQ(TdmCustos::CorDoTexto("255"), QColor(255, 0, 0));
    EXPECT_FALSE(TdmCustos::CorDoTexto("azul").isValid());
}

class HistoricoCusto : public PrecoMedio {
protected:
    db::Query& Q() { return C().quProdPrecoMedio; }
    void Abre() { C().CarregaProdPrecoMedio("P1", QDate(2026, 3, 1), "01", "001"); }
    void Novo(const QString& produto, const QString& local)
    {
        Q().Insert();
        Q().FieldByName("BLCODIGOPRODUTO").SetText(produto);
        Q().FieldByName("LECODIGO").SetAsString(local);
    }
};

TEST_F(HistoricoCusto, LinhaNovaComOProdutoDigitado)
{
    Executa("update ACEC1101 set ESTOQUE = 12 where CODIGO = 'P1'");
    Abre();
    Novo("p1", "001");
    EXPECT_EQ(Q().FieldByName("BLCODIGOPRODUTO").AsString(), "P1");
    EXPECT_DOUBLE_EQ(Q().FieldByName("BLPRECOCUSTO").AsFloat(), 6.4);
    EXPECT_DOUBLE_EQ(Q().FieldByName("BLQUANTIDADE").AsFloat(), 12);
    const QDate hoje = QDate::currentDate();
    EXPECT_EQ(Q().FieldByName("BLDATA").AsDate(), QDate(hoje.year(), hoje.month(), 1));
    EXPECT_EQ(Q().FieldByName("BLLOCAL").AsString(), "01");
    Q().Post();
    EXPECT_EQ(Conta("ACEC11BL", "where BLCODIGOPRODUTO = 'P1' and LECODIGO = '001'"), 1);
    EXPECT_EQ(Auditoria().last(), "Alterou Cálculo do Preço Médio |Codigo/Data P1/" +
                                      QDate(hoje.year(), hoje.month(), 1).toString("dd/MM/yy") + "|ACEC11BL|");
    Q().Delete();
    EXPECT_EQ(Conta("ACEC11BL"), 0);
    EXPECT_TRUE(Auditoria().last().startsWith("Deletou  Preço Médio |Codigo/Data P1/") ||
                Auditoria().last().startsWith("Deletou  Preço Médio |P1/"));
}

TEST_F(HistoricoCusto, RecusasDaGravacao)
{
    Abre();
    Q().Insert();
    EXPECT_ANY_THROW(Q().FieldByName("BLCODIGOPRODUTO").SetText("XX"));
    EXPECT_EQ(tela->LastMessage(), "Produto não encontrado");
    const struct {
        const char* produto;
        const char* local;
        bool semData;
        const char* mensagem;
    } casos[] = {
        {"", "001", false, "Produto não informada. Gravação abortada"},
        {"P1", "001", true, "Data não informada. Gravação abortada"},
        {"P1", "", false, "Local de estoque não informado. Gravação abortada"},
    };
    for (const auto& c : casos) {
        Q().Cancel();
        Novo(c.produto, c.local);
        if (c.semData)
            Q().FieldByName("BLDATA").Clear();
        EXPECT_ANY_THROW(Q().Post());
        EXPECT_EQ(tela->LastMessage(), c.mensagem);
        EXPECT_NE(Q().State(), db::DataSetState::dsBrowse);
    }
    Q().Cancel();
    Novo("P1", "001");
    Q().FieldByName("BLLOCAL").Clear();
    EXPECT_ANY_THROW(Q().Post());
    EXPECT_EQ(tela->LastMessage(), "Local não informado. Gravação abortada");
    Q().Cancel();
    Novo("P1", "001");
    Q().Post();
    Novo("P1", "001");
    EXPECT_ANY_THROW(Q().Post());
    EXPECT_EQ(tela->LastMessage(), "Já existe um registro com mesmo produto e data. Gravação abortada");
    Q().Cancel();
    EXPECT_EQ(Conta("ACEC11BL"), 1);
}

class FormulaGrupo : public BancoCustos {
protected:
    void SetUp() override
    {
        BancoCustos::SetUp();
        Produto("P1", "PCO_CUSTO = 2.5");
        Executa("insert into ACEC1201 (CODIGO, DESCRICAO) values ('G1', 'GRUPO')");
    }
    double Calcula(const QString& formula, double total = 0, double largura = 0, double comprimento = 0)
    {
        Executa("update ACEC1201 set GRFORMULAPCO = " + (formula.isNull() ? QString("null") : "'" + formula + "'"));
        TdmCustos::FlagsFormula flags{};
        flags[0] = true;
        return C().RetornaPrecoQuantidadeCalculadoGrupoPedido("P1", "G1", "PV1", total, 0, 0, 0, 0, 0, 0, 0, 0, 1, "",
                                                              flags, largura, comprimento);
    }
};

TEST_F(FormulaGrupo, LarguraVezesComprimento)
{
    EXPECT_DOUBLE_EQ(Calcula("#DL*#DC/10000", 0, 50, 200), 1);
    EXPECT_DOUBLE_EQ(Calcula("#PC * 3 / 2"), 3.75);
    EXPECT_DOUBLE_EQ(Calcula(QString()), 0);
}

struct CasoFlag {
    const char* formula;
    double valor;
    double esperado;
};

class FlagFormula : public FormulaGrupo, public ::testing::WithParamInterface<CasoFlag> {};

TEST_P(FlagFormula, Arredonda)
{
    EXPECT_NEAR(Calcula(GetParam().formula, GetParam().valor), GetParam().esperado, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Casos, FlagFormula, ::testing::Values(
    CasoFlag{"#VT#AC", 2.01, 3}, CasoFlag{"#VT#AC", 2.0, 2}, CasoFlag{"#A3#VT", 2.011, 2.02},
    CasoFlag{"#VT#A3", 1.1, 1.1}, CasoFlag{"#VT#AE", 0.3, 0.5}, CasoFlag{"#VT#AE", 0.0905, 0.1},
    CasoFlag{"#VT#AE", 0.001, 0.01}, CasoFlag{"#VT#AE", 3, 3}, CasoFlag{"#IN#VT", 2.7, 2},
    CasoFlag{"#VT#A2", 1.005, 1.01}));

TEST_F(FormulaGrupo, MedidasDoItem)
{
    for (int linha = 1; linha <= 6; ++linha)
        Executa(QString("insert into AVEC85VEME (NUMERO_PEDIDO, COD, VECODIGO, PRCODIGO, VEITCODIGO, VEMECODIGO, "
                        "VEMEMEDIDA1, VEMEMEDIDA2) values ('PV1', %1, 'PV1', 'P1', 1, %1, %2, %3)")
                    .arg(linha)
                    .arg(linha * 10 + 1)
                    .arg(linha * 10 + 2));
    EXPECT_DOUBLE_EQ(Calcula("#M12"), 62);
    EXPECT_DOUBLE_EQ(Calcula("#M3+1"), 22);
    EXPECT_DOUBLE_EQ(Calcula("#M1*#M2"), 11 * 12);
}

TEST_F(FormulaGrupo, FormulaInvalidaNaoChegaAoBanco)
{
    EXPECT_DOUBLE_EQ(Calcula("#VT+rdb$relations", 4), 0);
    EXPECT_EQ(tela->LastMessage(), "Fórmula de cálculo inválido: \n(4.0)+rdb$relations\n#VT+rdb$relations");
    tela->Clear();
    Executa("update ACEC1201 set GRFORMULAERRO = 'N'");
    EXPECT_DOUBLE_EQ(Calcula("#VT+(1", 4), 0);
    EXPECT_TRUE(tela->MessageTexts().isEmpty());
    TdmCustos::FlagsFormula flags{};
    EXPECT_DOUBLE_EQ(C().RetornaPrecoQuantidadeCalculadoGrupoPedido("P1", "", "PV1", 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, "",
                                                                    flags, 0, 0),
                     0);
}

TEST(FormulaAritmetica, SoNumerosEOperadores)
{
    EXPECT_TRUE(TdmCustos::FormulaSomenteAritmetica("(1.5)*(2) / 3 - (4+5)"));
    EXPECT_FALSE(TdmCustos::FormulaSomenteAritmetica("1;delete from EA"));
    EXPECT_FALSE(TdmCustos::FormulaSomenteAritmetica("1e5"));
    EXPECT_FALSE(TdmCustos::FormulaSomenteAritmetica("1,5"));
}

} // namespace

namespace {

class MargemMedia : public BancoCustos {};

TEST_F(MargemMedia, MediaDosItensDoPedidoMantemAPosicao)
{
    db::MemTable itens("quVendaItem");
    itens.AddField("MARGEM_LUCRO", db::FieldType::ftFloat);
    itens.Open();
    PedidoAbertoTeste aberto(nullptr, &itens);
    EXPECT_DOUBLE_EQ(C().RetornaTotalLucro(), 0);
    for (double m : {10.0, 20.0, 36.0}) {
        itens.Append();
        itens.FieldByName("MARGEM_LUCRO").SetAsFloat(m);
        itens.Post();
    }
    itens.SetRecNo(2);
    EXPECT_DOUBLE_EQ(C().RetornaTotalLucro(), 22);
    EXPECT_EQ(itens.RecNo(), 2);
}

} // namespace
