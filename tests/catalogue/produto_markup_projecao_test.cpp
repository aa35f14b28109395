// The markup simulator and the stock projection: their calculations as the cases give them, and the windows
// opened by name through the auxiliary dispatcher as their menu items do.
#include "BancoCatalogo.h"
#include "catalogue/uProdutoMarkup.h"
#include "catalogue/uProdutoNCM.h"
#include "catalogue/uProdutoProjecao.h"
#include "core/uEntradasPacotes.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Edits.h"
#include <QAbstractButton>
#include <QApplication>
#include <QProcess>
#include <QLabel>
#include <QTimer>
#include <cmath>
#include <QComboBox>
#include <gtest/gtest.h>
#include "support/VisualizadorTeste.h"

namespace {

// One purchase worked through: 100 plus 10 % IPI is 110, plus 5 % freight is 115.50, less 12 of
// ICMS leaves a cost of 103.50. Freight is applied to the price with the IPI already in it, while
// the ICMS is taken on the bare 100.
TEST(CalculoMarkup, ExemploDaFormulaComDespesaEMargens)
{
    EntradaMarkup e;
    e.preco = 100;
    e.ipi = 10;
    e.frete = 5;
    e.icms = 12;
    e.despesasLinhas = {10};
    e.margens = {20, 30};
    const ResultadoMarkup r = EfetuarCalculoMarkup(e);
    EXPECT_NEAR(r.cmv, 103.50, 1e-9);
    // A price is the cost divided by the share left to cover it. The expense alone leaves 0.90, so
    // 103.50 / 0.90 = 115.00. A margin is taken off together with the expenses, giving 103.50 /
    // 0.70 for 20 % and 103.50 / 0.60 for 30 %.
    EXPECT_NEAR(r.despesas[0].preco, 115.00, 1e-9);
    EXPECT_NEAR(r.margens[0].preco, 147.857142857, 1e-6);
    EXPECT_NEAR(r.margens[1].preco, 172.50, 1e-9);
    // The discount is measured down from the 172.50 of the 30 % margin: (172.50 - 147.857) /
    // 172.50 is 14.2857 %. The expense line is measured from the same price, (172.50 - 115.00) /
    // 172.50, and the 30 % line itself shows 0.
    EXPECT_NEAR(r.margens[0].descontoPerc, 14.2857, 1e-3);
    // The result is what the price keeps after expenses and cost: 147.857 * 0.90 - 103.50 =
    // 29.5714, which is again 20 % of the price. At 115.00 the expense takes 11.50 and leaves just
    // the cost, hence the zero result of the expense line.
    EXPECT_NEAR(r.margens[0].resultado, 29.5714, 1e-3);
    EXPECT_NEAR(r.margens[0].lucroPerc, 20.0, 1e-9);
    EXPECT_NEAR(r.despesas[0].descontoPerc, 33.33, 5e-3);
    EXPECT_NEAR(r.despesas[0].resultado, 0.0, 1e-9);
    EXPECT_NEAR(r.margens[1].descontoPerc, 0.0, 1e-9);
    EXPECT_NEAR(r.margens[1].resultado, 51.75, 1e-9);
    EXPECT_NEAR(r.margens[1].lucroPerc, 30.0, 1e-9);
    // a margin that leaves less than nothing: 103.50 / (1 - 0.10 - 0.95), shown without its sign
    e.margens = {95};
    EXPECT_NEAR(EfetuarCalculoMarkup(e).margens[0].preco, 2070.0, 1e-6);
    // a single expense line of 100 %: no price, nothing infinite
    e.despesasLinhas = {100};
    e.margens = {20};
    const ResultadoMarkup cem = EfetuarCalculoMarkup(e);
    EXPECT_EQ(cem.despesas[0].preco, 0);
    // With expenses at 100 % the divisor of the expense line is zero, and that of the margin is 1
    // - 1.00 - 0.20, below zero. The percentages also divide by prices, so each of the four
    // figures is checked on both lines for infinity and NaN.
    for (const LinhaMarkup& l : {cem.despesas[0], cem.margens[0]})
        for (double v : {l.preco, l.descontoPerc, l.resultado, l.lucroPerc})
            EXPECT_TRUE(std::isfinite(v));
}

TEST(CalculoMarkup, CasosDeBordaSemDivisaoPorZero)
{
    EntradaMarkup e;
    e.preco = 100;
    e.icms = 18;
    e.pisCofins = 9.25;
    // ICMS and PIS/COFINS are both taken on the price of 100: 100 - 18 - 9.25 = 72.75. IPI and
    // freight are not set here and must count as zero.
    EXPECT_NEAR(EfetuarCalculoMarkup(e).cmv, 72.75, 1e-9);
    // Expense lines add up as they go down: the first price divides by 0.90 and the second by
    // 0.80, so the order of the lines decides the price shown on each.
    e.despesasLinhas = {10, 10};
    ResultadoMarkup r = EfetuarCalculoMarkup(e);
    EXPECT_NEAR(r.despesas[0].preco, 72.75 / 0.90, 1e-9);
    EXPECT_NEAR(r.despesas[1].preco, 72.75 / 0.80, 1e-9);
    EXPECT_EQ(r.despesas[0].descontoPerc, 0) << "no margin: nothing to discount against";
    // a margin above what is left gives a negative raw price, shown as its absolute value
    e.margens = {90};
    // Expenses of 20 and a margin of 90 leave 1 - 0.20 - 0.90 = -0.10, so the raw price would be
    // -727.50.
    r = EfetuarCalculoMarkup(e);
    EXPECT_GT(r.margens[0].preco, 0);
    // expenses of 100 %: no price, no crash
    e.despesasLinhas = {60, 40};
    e.margens = {};
    r = EfetuarCalculoMarkup(e);
    EXPECT_EQ(r.despesas[1].preco, 0);
    EXPECT_EQ(r.despesas[1].lucroPerc, 0);
    EXPECT_TRUE(std::isfinite(r.despesas[1].resultado));
}

// One curve to classify: the share of each row in percent, already in descending order, the limits
// of the classes A to E in that order, and the expected class and running total of each row,
// joined by spaces. The name is printed when a case fails.
struct CasoCurva {
    const char* nome;
    std::vector<double> percs;
    double limites[5];
    QString esperado;
};

TEST(CurvaABC, ClassesComoARegraAsDa)
{
    // The row that crosses a limit still belongs to the class it crosses: with 70 for A, the rows
    // at 50 and 75 are both A. The next class counts from where the last one ended: in the
    // seven-row case B takes 12 and 11, reaching its 20 only at a running total of 87. A zero
    // limit for A keeps all four rows of that case in A.
    const CasoCurva casos[] = {
        {"exemplo", {50, 25, 15, 10}, {70, 20, 10, 0, 0}, "A50 A75 B90 B100"},
        {"limite_a_zero", {50, 25, 15, 10}, {0, 20, 10, 0, 0}, "A50 A75 A90 A100"},
        {"sem_d_nem_e_fica_c", {70.5, 20.5, 5, 2, 2}, {70, 20, 1, 0, 0}, "A70.5 B91 C96 C98 C100"},
        {"com_d", {71, 21, 3, 3, 2}, {70, 20, 2, 4, 0}, "A71 B92 C95 C98 D100"},
        {"sete_ultimo_pela_regra_final", {44, 20, 12, 11, 7, 4, 2}, {50, 20, 10, 0, 0}, "A44 A64 B76 B87 C94 C98 C100"},
    };
    for (const CasoCurva& c : casos) {
        std::vector<LinhaCurvaABC> bloco;
        // Only the share goes in; the running total and the class start empty and are filled in
        // place by the call below, which needs the rows in their final order.
        for (double p : c.percs)
            bloco.push_back({p, 0, {}});
        ClassificaCurvaABC(bloco, c.limites[0], c.limites[1], c.limites[2], c.limites[3], c.limites[4]);
        QStringList r;
        // The default number format drops trailing zeros, so a total of 75 reads "A75" and 70.5
        // reads "A70.5", as the expected texts are written.
        for (const LinhaCurvaABC& l : bloco)
            r << l.curva + QString::number(l.acumulado);
        EXPECT_EQ(r.join(" "), c.esperado) << c.nome;
    }
}

// Three days on a straight line, 10, 20 and 30, rise by 10 a day, so the two projected periods
// must come out as 40 and 50. The result holds the three observed rows first and the projected
// ones after them.
TEST(MinimosQuadrados, ExemploDiarioComDoisPeriodosProjetados)
{
    const QDate d(2026, 3, 10);
    const auto r = MinimoQuadrado({{d, 10}, {d.addDays(1), 20}, {d.addDays(2), 30}}, Periodicidade::Diario, 2);
    ASSERT_EQ(r.size(), 5u);
    // Each row carries the day after the one it was measured on: the sale of d is reported under d
    // + 1, and the projected rows keep the same shift, the fifth row standing at d + 5.
    EXPECT_EQ(r[0].periodo, d.addDays(1));
    EXPECT_EQ(r[2].periodo, d.addDays(3));
    // The line passes through the middle point at 20. The last point lies on it too, and 30
    // against a fitted 30 gives 1, as a ratio does; a difference would give 0.
    EXPECT_DOUBLE_EQ(r[1].yc, 20);
    EXPECT_DOUBLE_EQ(r[2].yyc, 1);
    EXPECT_TRUE(r[3].ehProjetado);
    EXPECT_DOUBLE_EQ(r[3].projetado, 40);
    EXPECT_DOUBLE_EQ(r[4].projetado, 50);
    EXPECT_EQ(r[4].periodo, d.addDays(5));
    // Positions are counted from 1, so the fifth row has x = 5; the slope of 10 then gives 50
    // there.
    EXPECT_EQ(r[4].x, 5);
}

TEST(MinimosQuadrados, PeriodosPorMesEBimestre)
{
    // two Januaries are two months; November and December one two-month period, January another
    auto mensal = MinimoQuadrado({{QDate(2025, 1, 5), 1}, {QDate(2026, 1, 7), 2}}, Periodicidade::Mensal, 0);
    EXPECT_EQ(mensal.size(), 2u);
    auto bimestral = MinimoQuadrado({{QDate(2025, 11, 3), 1}, {QDate(2025, 12, 3), 2}, {QDate(2026, 1, 3), 4}},
                                    Periodicidade::Bimestral, 0);
    ASSERT_EQ(bimestral.size(), 2u);
    // Values that fall in the same period are added before the line is fitted: 1 for November and
    // 2 for December make 3, while the 4 of January stands alone in the next year's first period.
    EXPECT_DOUBLE_EQ(bimestral[0].y, 3);
    EXPECT_DOUBLE_EQ(bimestral[1].y, 4);
    // one period only: no slope, no division by zero
    auto um = MinimoQuadrado({{QDate(2026, 1, 1), 5}}, Periodicidade::Diario, 1);
    ASSERT_EQ(um.size(), 2u);
    // With a single point the line is flat, so the projected period repeats its value of 5.
    EXPECT_DOUBLE_EQ(um[1].projetado, 5);
    // A negative number of periods to project counts as none: only the observed row comes back.
    EXPECT_TRUE(MinimoQuadrado({{QDate(2026, 1, 1), 5}}, Periodicidade::Diario, -1).size() == 1u);
}

// Fixture for the two windows, which are reached through global pointers once the dispatcher has
// opened them.
class JanelasProjecao : public BancoCatalogo {
protected:
    // The windows go before the base class takes down what it set up, so that none of their
    // datasets outlives it. Deleting a null pointer does nothing, which covers tests that open
    // only one window and the projection that has already freed itself on closing.
    void TearDown() override
    {
        delete fmProdutoMarkup;
        delete fmProdutoProjecao;
        BancoCatalogo::TearDown();
    }
};

TEST_F(JanelasProjecao, MarkupDoMenuCalculaEGuardaOPadraoAoFechar)
{
    // The margins are stored in the order 30, 20 and the window must list 20 first as "MARGEM 1":
    // the caption follows the position after sorting by INDICE, not the MAGEM number of the row.
    Executa("insert into MARGENS (MAGEM, CDV, INDICE) values (1, 'M', 30)");
    Executa("insert into MARGENS (MAGEM, CDV, INDICE) values (2, 'M', 20)");
    Executa("insert into ACEM14MC (MCUSUARIO, PRCODIGO, MCSEQUENCIA, MCDESCRICAO, MCMARGEMPER) values ('MARKUP', 'MARKUP', 1, 'ADM', 10)");
    pacotes::ShowJanela("Out", "fmProdutoMarkup");
    ASSERT_NE(fmProdutoMarkup, nullptr);
    TfmProdutoMarkup& f = *fmProdutoMarkup;
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(f.windowTitle(), "Simulador de Preço de Venda (Markup)");
    EXPECT_EQ(f.cdsMargem.RecordCount(), 2);
    f.cdsMargem.First();
    EXPECT_EQ(f.cdsMargem.FieldByName("MARGEM").AsString(), "MARGEM 1");
    EXPECT_DOUBLE_EQ(f.cdsMargem.FieldByName("INDICE").AsFloat(), 20);
    f.Caixa("edPreco").SetValue(100.0);
    f.Caixa("edIPI").SetValue(10.0);
    f.Caixa("edFrete").SetValue(2.5);
    f.Caixa("edICMS").SetValue(12.0);
    f.btCalcularClick();
    EXPECT_EQ(tela->LastMessage(), "Operação efetuada com sucesso!");
    // The price of the expense line is written to its table row by the calculation: 100 * 1.10 *
    // 1.025 is 112.75, less 12 is 100.75, and divided by 0.90 is about 111.94.
    EXPECT_NEAR(Valor("select MCVALORVENDA from ACEM14MC where MCUSUARIO = 'MARKUP'").toDouble(),
                (100 * 1.10 * 1.025 - 12) / 0.90, 1e-6);
    // Closing asks this question, so the answer has to be queued before Close. "Sim" writes the
    // boxes to a row of their own under 'MARKUPDEF'. Closing only hides this window, which is why
    // it can still be used below.
    tela->AnswerQuestion("Sim", "Deseja salvar opções como default do markup?");
    f.Close();
    EXPECT_FALSE(f.isVisible());
    EXPECT_DOUBLE_EQ(Valor("select MCFRETE from ACEM14MC where PRCODIGO = 'MARKUPDEF'").toDouble(), 2.5);
    // showing again reloads the stored defaults
    f.Caixa("edFrete").SetValue(0.0);
    f.show();
    EXPECT_DOUBLE_EQ(f.Caixa("edFrete").AsFloat(), 2.5);
}

TEST_F(JanelasProjecao, NovaMargemSoDoAdministradorEExcluirRespondidoNaoMantem)
{
    Executa("insert into MARGENS (MAGEM, CDV, INDICE) values (5, 'M', 30)");
    pacotes::ShowJanela("Out", "fmProdutoMarkup");
    ASSERT_NE(fmProdutoMarkup, nullptr);
    TfmProdutoMarkup& f = *fmProdutoMarkup;
    tela->AnswerQuestion("Sim", "Deseja inserir nova margem?");
    // The number is asked for only when the user may insert a margin, so it is queued only then.
    // The test holds for either kind of user and checks the refusal for the other.
    if (UsuarioMestre())
        tela->AnswerNumber(15);
    f.miNovaClick();
    if (!UsuarioMestre()) {
        EXPECT_EQ(tela->LastMessage(), "Apenas o usuário administrador do sistema pode inserir nova margem!");
    }
    tela->AnswerQuestion("Não", "Tem certeza de que deseja excluir o registro?");
    // The deletion works on the current row of the dataset, so it is placed on margin 5 first;
    // with "Não" the row must still be in the table.
    f.cdsMargem.Locate("MAGEM", 5);
    f.miExcluirClick();
    EXPECT_EQ(Conta("MARGENS", "where MAGEM = 5"), 1);
    tela->AnswerQuestion("Não");
    f.Close();
}

TEST_F(JanelasProjecao, ProjecaoDoMenuCurvaAbcGravadaEProjecaoDiaria)
{
    Produto("A1", "PRODUTO A", "PRATIVO", "'S'");
    Produto("B1", "PRODUTO B", "PRATIVO", "'S'");
    int seq = 0;
    // Stores one sale line, with a new document number at each call. QString::arg fills the
    // lowest-numbered placeholder left, so the chain follows the numbers %1 to %5 and not their
    // place in the text, where the date, %5, comes before the quantity.
    auto venda = [&](const char* produto, double qtde, double valor, const char* dia) {
        Executa(QString("insert into ACEM14IT (DOCUMENTO, COD_CLI, COD_OP, SERIE, SEQUENCIA, MELOCAL, CODIGOPRODUTO, DATA, "
                        "QUNATIDADEPRODUTO, VALOR_TOTAL_UNIT) values (%1, '00002', 1102, '1', 1, '01', '%2', '%5', %3, %4)")
                    .arg(++seq)
                    .arg(produto)
                    .arg(qtde)
                    .arg(valor)
                    .arg(dia));
    };
    // The sale lines below all use operation 1102, so its kind is set before the search reads
    // them.
    Executa("update AFVC0901 set TIPO_OP = '1' where COD_OP = 1102");
    venda("A1", 2, 80, "2026-03-10");
    venda("B1", 1, 20, "2026-03-11");
    pacotes::ShowJanela("Out", "fmProdutoProjecao");
    ASSERT_NE(fmProdutoProjecao, nullptr);
    TfmProdutoProjecao& f = *fmProdutoProjecao;
    EXPECT_EQ(f.windowTitle(), "Projeção de Estoques");
    f.PesquisarCurvaABC();
    ASSERT_EQ(f.cdsABC.RecordCount(), 2);
    f.cdsABC.First();
    EXPECT_EQ(f.cdsABC.FieldByName("CODIGO").AsString(), "A1");
    // A1 sold 80 of a total of 100, so its share is 80 %; the 80 for 2 units gives the average
    // price of 40. The rows come with the largest share first.
    EXPECT_DOUBLE_EQ(f.cdsABC.FieldByName("PERC").AsFloat(), 80);
    EXPECT_DOUBLE_EQ(f.cdsABC.FieldByName("PRECOMEDIO").AsFloat(), 40) << "the average unit price";
    EXPECT_EQ(f.cdsABC.FieldByName("CURVA").AsString(), "A");
    tela->AnswerQuestion("Sim", "Tem certeza de que deseja atualizar campo \"Curva ABC\" do cadastro?");
    f.btOKClick();
    // Confirming writes the class of each row to its product, which is read back from the table
    // and not from the window.
    EXPECT_EQ(Coluna("select CODIGO || COD_CURVA_ABC from ACEC1101 where CODIGO in ('A1', 'B1') order by 1").join(","), "A1A,B1B");

    f.PesquisarMinimoQuadrado();
    EXPECT_EQ(f.cdsMinQuad.RecordCount(), 3);   // two days and one projected
    f.cdsMinQuad.Last();
    EXPECT_EQ(f.cdsMinQuad.FieldByName("mqProjetado").AsString(), "S");
    EXPECT_EQ(tela->LastMessage(), "Operação efetuada com sucesso!");
    f.Close();
    // Deferred deletions run only in an event loop, and the test has none, so they are delivered
    // by hand. After this line f refers to a freed window and must not be used.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(fmProdutoProjecao, nullptr) << "closing frees it";
}

// "&Novo" starts a new simulation: the boxes, the product and the results cleared, the expense lines and the
// margins themselves kept.
TEST_F(JanelasProjecao, MarkupNovoLimpaOsResultadosEMantemAsLinhas)
{
    Executa("insert into MARGENS (MAGEM, CDV, INDICE) values (1, 'M', 20)");
    Executa("insert into ACEM14MC (MCUSUARIO, PRCODIGO, MCSEQUENCIA, MCDESCRICAO, MCMARGEMPER) values ('MARKUP', 'MARKUP', 1, 'ADM', 10)");
    pacotes::ShowJanela("Out", "fmProdutoMarkup");
    ASSERT_NE(fmProdutoMarkup, nullptr);
    TfmProdutoMarkup& f = *fmProdutoMarkup;
    f.Caixa("edPreco").SetValue(100.0);
    f.Caixa("edICMS").SetValue(12.0);
    f.btCalcularClick();
    // Both results are checked to be above zero first; otherwise the zeros expected after "&Novo"
    // would prove nothing. The cost here is 88, so the margin price is 88 / 0.70.
    EXPECT_GT(Valor("select MCVALORVENDA from ACEM14MC where MCUSUARIO = 'MARKUP'").toDouble(), 0);
    f.cdsMargem.First();
    EXPECT_GT(f.cdsMargem.FieldByName("PRECO").AsFloat(), 0);
    auto* novo = f.findChild<QAbstractButton*>("btNovo");
    ASSERT_NE(novo, nullptr);
    EXPECT_EQ(novo->text(), "&Novo");
    novo->click();
    for (const char* c : {"edPreco", "edICMS", "edIPI", "edFrete"})
        EXPECT_DOUBLE_EQ(f.Caixa(c).AsFloat(), 0) << c;
    EXPECT_EQ(f.findChild<QLabel*>("laCMVValor")->text(), "0,00");
    EXPECT_DOUBLE_EQ(Valor("select MCVALORVENDA from ACEM14MC where MCUSUARIO = 'MARKUP'").toDouble(), 0);
    EXPECT_DOUBLE_EQ(Valor("select MCMARGEMPER from ACEM14MC where MCUSUARIO = 'MARKUP'").toDouble(), 10);
    ASSERT_EQ(f.cdsMargem.RecordCount(), 1);
    f.cdsMargem.First();
    EXPECT_DOUBLE_EQ(f.cdsMargem.FieldByName("PRECO").AsFloat(), 0);
    EXPECT_DOUBLE_EQ(f.cdsMargem.FieldByName("INDICE").AsFloat(), 20);
    tela->AnswerQuestion("Não");
    f.Close();
}

// The words of a report shown in the viewer by a click, saved to PDF.
QString TextoDoRelatorio(const QString& pasta, QAbstractButton* botao)
{
    const QString pdf = test::PdfDoVisualizador(pasta, [botao] { botao->click(); });
    if (pdf.isEmpty())
        return {};
    QProcess texto;
    // "-" sends the text to standard output, and "-layout" keeps the words of a row on one line.
    texto.start("pdftotext", {"-layout", pdf, "-"});
    texto.waitForFinished(30000);
    return QString::fromUtf8(texto.readAllStandardOutput());
}

TEST_F(JanelasProjecao, VisualizarMostraAsMargensDoMarkupEOsProdutosDaCurva)
{
    Executa("insert into MARGENS (MAGEM, CDV, INDICE) values (1, 'M', 20)");
    Executa("insert into MARGENS (MAGEM, CDV, INDICE) values (2, 'M', 30)");
    Executa("insert into ACEM14MC (MCUSUARIO, PRCODIGO, MCSEQUENCIA, MCDESCRICAO, MCMARGEMPER) values ('MARKUP', 'MARKUP', 1, 'ADM', 10)");
    pacotes::ShowJanela("Out", "fmProdutoMarkup");
    ASSERT_NE(fmProdutoMarkup, nullptr);
    TfmProdutoMarkup& m = *fmProdutoMarkup;
    m.Caixa("edPreco").SetValue(100.0);
    m.Caixa("edIPI").SetValue(10.0);
    m.Caixa("edFrete").SetValue(5.0);
    m.Caixa("edICMS").SetValue(12.0);
    m.btCalcularClick();
    const QString markup = TextoDoRelatorio(Pasta(), m.findChild<QAbstractButton*>("btVisualizar"));
    EXPECT_TRUE(markup.contains("Simulador de Preço de Venda (Markup)")) << markup.toStdString();
    EXPECT_TRUE(markup.contains("MARGEM 1"));
    // 147.857 from the same figures as the first calculation test, rounded to two places and with
    // a decimal comma.
    EXPECT_TRUE(markup.contains("147,86"));
    tela->AnswerQuestion("Não");
    m.Close();

    Produto("A1", "PRODUTO A", "PRATIVO", "'S'");
    Produto("B1", "PRODUTO B", "PRATIVO", "'S'");
    Executa("update AFVC0901 set TIPO_OP = '1' where COD_OP = 1102");
    Executa("insert into ACEM14IT (DOCUMENTO, COD_CLI, COD_OP, SERIE, SEQUENCIA, MELOCAL, CODIGOPRODUTO, DATA, "
            "QUNATIDADEPRODUTO, VALOR_TOTAL_UNIT) values (1, '00002', 1102, 'A', 1, '01', 'A1', '2026-03-10', 1, 70)");
    Executa("insert into ACEM14IT (DOCUMENTO, COD_CLI, COD_OP, SERIE, SEQUENCIA, MELOCAL, CODIGOPRODUTO, DATA, "
            "QUNATIDADEPRODUTO, VALOR_TOTAL_UNIT) values (2, '00002', 1102, 'A', 1, '01', 'B1', '2026-03-10', 1, 30)");
    pacotes::ShowJanela("Out", "fmProdutoProjecao");
    ASSERT_NE(fmProdutoProjecao, nullptr);
    TfmProdutoProjecao& p = *fmProdutoProjecao;
    p.PesquisarCurvaABC();
    ASSERT_EQ(p.cdsABC.RecordCount(), 2);
    const QString curva = TextoDoRelatorio(Pasta(), p.findChild<QAbstractButton*>("btVisualizar"));
    EXPECT_TRUE(curva.contains("Projeção de Estoques")) << curva.toStdString();
    EXPECT_TRUE(curva.contains("A1"));
    EXPECT_TRUE(curva.contains("B1"));
    p.Close();
}

// "Quebra" on a product field: a header row per value of that field (">" in the code column), its products
// below it; with no sale line only the headers.
TEST_F(JanelasProjecao, CurvaAbcComQuebraPorGrupo)
{
    Produto("A1", "PRODUTO A", "PRATIVO, GRUPO", "'S', '001'");
    Produto("B1", "PRODUTO B", "PRATIVO, GRUPO", "'S', '234'");
    Produto("C1", "PRODUTO C", "PRATIVO, GRUPO", "'S', '001'");
    Executa("update AFVC0901 set TIPO_OP = '1' where COD_OP = 1102");
    pacotes::ShowJanela("Out", "fmProdutoProjecao");
    ASSERT_NE(fmProdutoProjecao, nullptr);
    TfmProdutoProjecao& f = *fmProdutoProjecao;
    int grupo = -1;
    // The position of GRUPO among the fields is looked up instead of assumed. The box has one
    // entry ahead of the fields, so field i is entry i + 1.
    for (int i = 0; i < f.quCampos.FieldCount(); ++i)
        if (f.quCampos.Fields(i).FieldName == "GRUPO")
            grupo = i;
    ASSERT_GE(grupo, 0);
    auto* quebra = f.findChild<QComboBox*>("cbQuebra");
    ASSERT_NE(quebra, nullptr);
    quebra->setCurrentIndex(grupo + 1);
    // Reads the whole result as short texts: a header as "> " and its description, a product as
    // its code and class. It leaves the dataset at its end.
    auto linhas = [&] {
        QStringList r;
        for (f.cdsABC.First(); !f.cdsABC.Eof(); f.cdsABC.Next())
            r << f.cdsABC.FieldByName("CODIGO").AsString() + (f.cdsABC.FieldByName("CODIGO").AsString() == ">"
                                                                   ? " " + f.cdsABC.FieldByName("DESCRICAO").AsString()
                                                                   : " " + f.cdsABC.FieldByName("CURVA").AsString());
        return r;
    };
    f.PesquisarCurvaABC();
    const QString rotulo = f.quCampos.Fields(grupo).Caption();   // the field's name when it has no label
    EXPECT_FALSE(rotulo.isEmpty());
    EXPECT_EQ(linhas(), (QStringList{"> " + rotulo + ": 001", "> " + rotulo + ": 234"})) << "no sale line: headers only";

    int seq = 0;
    auto venda = [&](const char* produto, double valor) {
        Executa(QString("insert into ACEM14IT (DOCUMENTO, COD_CLI, COD_OP, SERIE, SEQUENCIA, MELOCAL, CODIGOPRODUTO, DATA, "
                        "QUNATIDADEPRODUTO, VALOR_TOTAL_UNIT) values (%1, '00002', 1102, 'A', 1, '01', '%2', '2026-03-10', 1, %3)")
                    .arg(++seq)
                    .arg(produto)
                    .arg(valor));
    };
    venda("A1", 100);
    venda("C1", 700);
    venda("B1", 200);
    f.PesquisarCurvaABC();
    // Products are ordered inside their own group and the classes start again with each header, so
    // B1 opens its group as A although it sold less than C1.
    EXPECT_EQ(linhas(), (QStringList{"> " + rotulo + ": 001", "C1 A", "A1 A", "> " + rotulo + ": 234", "B1 A"}));
    f.Close();
}

} // namespace

namespace {

// The auxiliary module's NCM dataset as its owner registers it (a stand-in until it lands).
class SeletorNCM : public BancoCatalogo {
protected:
    // Two codes in the table, so that the test can pick the second and tell a real choice from the
    // row the window opens on.
    void LinhasDeTodoCaso() override
    {
        Executa("insert into ACEC15NC (NCCODIGO, NCDESCRICAO) values ('61091000', 'CAMISETAS')");
        Executa("insert into ACEC15NC (NCCODIGO, NCDESCRICAO) values ('62052000', 'CAMISAS')");
    }
    void SetUp() override
    {
        BancoCatalogo::SetUp();
        // A fatal failure in the base SetUp returns only from that function, so it has to be
        // tested here before the data module is used.
        if (HasFatalFailure())
            return;
        quNCM = std::make_unique<db::Query>(&dm->Database1, &dm->IBTransaction1, "quNCM");
        quNCM->SetSQLText("select NC.* from ACEC15NC NC order by NC.NCCODIGO");
        // The dataset is registered under the name given to it above, which is how the window is
        // able to find it.
        dm->RegistrarDataSet(*quNCM);
    }
    void TearDown() override
    {
        // The query was built on the connection and the transaction of the data module, so it is
        // released before the base class takes them down.
        quNCM.reset();
        BancoCatalogo::TearDown();
    }
    std::unique_ptr<db::Query> quNCM;
};

TEST_F(SeletorNCM, ConfirmadoDevolveOCodigoCanceladoOuNaoMantemERespondeSempreVerdadeiro)
{
    QString codigo = "ANTES";
    // The answers are used in the order they are queued: the first double click gets "Não" and the
    // second "Sim".
    tela->AnswerQuestion("Não", "Tem certeza de que deseja selecionar NCM?");
    tela->AnswerQuestion("Sim", "Tem certeza de que deseja selecionar NCM?");
    // the window closes itself with OK: no helper that closes it afterwards
    auto* espera = new QTimer;
    espera->setInterval(10);
    // SelecionaNCM blocks until its window closes, so the window is driven from a timer that fires
    // inside its event loop, trying every 10 ms until it is the active modal one. The timer is
    // stopped before anything else so that the steps cannot run twice.
    QObject::connect(espera, &QTimer::timeout, [&, espera] {
        auto* f = dynamic_cast<TfmProdutoNCM*>(QApplication::activeModalWidget());
        if (!f)
            return;
        espera->stop();
        espera->deleteLater();
        EXPECT_EQ(f->windowTitle(), "NCM - Nomenclatura Comum do Mercosul");
        EXPECT_EQ(f->Grade().Columns(1).Width, 207);
        quNCM->Locate("NCCODIGO", "62052000");
        f->dbgdNCMDblClick();   // "Não": stays open on the row
        EXPECT_TRUE(f->isVisible());
        f->dbgdNCMDblClick();   // "Sim"
    });
    espera->start();
    EXPECT_TRUE(SelecionaNCM(codigo));
    EXPECT_EQ(codigo, "62052000");
    NaJanelaModal([](QWidget*) {});
    codigo = "ANTES";
    // Closing without a choice also returns true, so the return value does not tell a caller
    // whether a code was picked; only the unchanged text does.
    EXPECT_TRUE(SelecionaNCM(codigo));
    EXPECT_EQ(codigo, "ANTES");
}

} // namespace
