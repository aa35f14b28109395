// The instalment text of the pre-printed invoice (the layouts' pieces and groups, the texts printed instead
// of instalments, the payment block) and the classification legend of its messages.
#include "printing/uNotaFiscalFatura.h"
#include "printing/uNotaFiscalMensagens.h"
#include <QStringList>
#include <gtest/gtest.h>
#include <vector>

namespace {

// Instalment i falls due on the 15th of month 3+i and is worth 1000·i + 0.5, so number 1 is
// 15/04/24 and 1.000,50, and number 8 is 15/11/24. Keep n at 9 or below, because month 13 makes an
// invalid QDate. With n = 0 the list is empty, which the cases without instalments rely on.
std::vector<ParcelaFatura> Parcelas(int n)
{
    std::vector<ParcelaFatura> r;
    for (int i = 1; i <= n; ++i)
        r.push_back({"000123", QString::number(i), QDate(2024, 3 + i, 15), 1000.0 * i + 0.5});
    return r;
}

// The options come by value and the layout argument overwrites the one they hold, so a test can
// pass the same options on without finding them changed.
QString Compor(int layout, int n, OpcoesFatura o = {})
{
    o.layout = layout;
    return ComporTextoFatura(Parcelas(n), o);
}

// Runs of blanks are written as counts, so a column that moves shows up as a changed number.
QString B(int n)
{
    return QString(n, ' ');
}

// Lines are parted by a carriage return alone, with no line feed, so splitting on "\n" would find
// a single line.
const QString CR(QChar(13));

TEST(Fatura, PecasDosLayouts)
{
    // one instalment of each piece notation
    EXPECT_EQ(Compor(1, 1), " 000123/1" + B(14) + "    1.000,50" + B(14) + "15/04/24");
    // Two blanks stand before each date, the first included, and no break closes the line.
    EXPECT_EQ(Compor(7, 2), "  15/04/24  15/05/24");
    EXPECT_EQ(Compor(30, 3), "    1.000,50" + B(41) + "000123" + B(52) + "15/04/24") << "the first instalment only";
    // Two instalments go in and the date expected is the second's, not the first's.
    EXPECT_EQ(Compor(16, 2), B(16) + "X" + B(17) + "15/05/24");
    // An empty list still gives the breaks that belong to the layout: two for layout 3, one for
    // layout 29.
    EXPECT_EQ(Compor(3, 0), CR + CR);
    EXPECT_EQ(Compor(29, 0), CR);
    // Here the value is written as "1000,5", without thousands point, padding or second decimal,
    // unlike the "1.000,50" of layout 1.
    EXPECT_EQ(Compor(5, 1), B(24) + "000123" + CR + CR + B(22) + "15/04/24" + CR + CR + B(24) + "1000,5");
    OpcoesFatura o;
    o.codigoDestinatario = "00010";
    o.nomeDestinatario = "Maria";
    // The name fills 140 columns, five letters and 135 blanks, so the date starts after 2 + 5 + 20
    // + 140 = 167 characters.
    EXPECT_EQ(Compor(8, 1, o), "  00010" + B(20) + QString("Maria").leftJustified(140) + "15/04/24" + CR);
}

TEST(Fatura, GruposPorLinha)
{
    // three per line: the fourth alone on the second line, with no closing CR
    const QString t = Compor(2, 4);
    // This split keeps empty pieces, so a closing break would give a third one and fail the count
    // below.
    const QStringList linhas = t.split(CR);
    ASSERT_EQ(linhas.size(), 2);
    EXPECT_EQ(linhas[0].count("000123/"), 3);
    EXPECT_TRUE(linhas[1].startsWith("000123/4"));
    EXPECT_FALSE(t.endsWith(CR));
    // four per line: 1-4 then 5-8
    const QStringList l20 = Compor(20, 8).split(CR, Qt::SkipEmptyParts);
    // Empty pieces were skipped in this split, so the count says nothing about a closing break in
    // layout 20.
    ASSERT_EQ(l20.size(), 2);
    EXPECT_TRUE(l20[0].startsWith("1  "));
    EXPECT_TRUE(l20[1].startsWith("5  "));
    EXPECT_TRUE(l20[1].contains("15/11/24"));
}

TEST(Fatura, LayoutsDeColunasFixas)
{
    // at most four: 1 and 3, then 2 and 4
    const QStringList l21 = Compor(21, 5).split(CR);
    // Five instalments go in and the fifth appears on neither line, as both are compared whole.
    ASSERT_EQ(l21.size(), 2);
    EXPECT_EQ(l21[0], "    1.000,50" + B(17) + "15/04/24" + B(19) + "    3.000,50" + B(17) + "15/06/24");
    EXPECT_EQ(l21[1], "    2.000,50" + B(17) + "15/05/24" + B(19) + "    4.000,50" + B(17) + "15/07/24");
    // three columns filled down, the first of a cash sale "À Vista"
    OpcoesFatura o;
    // The flag puts words in place of the first due date. Three instalments fill two rows, so 1
    // and 3 share the first line and 2 stands alone on the second.
    o.vendaVista = true;
    const QStringList l33 = Compor(33, 3, o).split(CR);
    ASSERT_EQ(l33.size(), 2);
    EXPECT_TRUE(l33[0].startsWith(QString::fromUtf8("À Vista       ") + "    1.000,50" + B(26) + "15/06/24"));
    EXPECT_EQ(l33[1], "15/05/24" + B(7) + "    2.000,50");
    // layout 9: 1-6 on the left, 7 and 8 on the right of lines 1 and 2, then lines of 12 blanks
    const QStringList l9 = Compor(9, 8).split(CR, Qt::KeepEmptyParts);
    // Nine pieces mean eight breaks: six lines for instalments 1 to 6, then the two blank lines
    // checked last.
    ASSERT_EQ(l9.size(), 9);
    EXPECT_TRUE(l9[0].contains("000123/7"));
    EXPECT_TRUE(l9[1].contains("000123/8"));
    EXPECT_FALSE(l9[2].contains("000123/9"));
    EXPECT_EQ(l9[6], B(12));
    EXPECT_EQ(l9[7], B(12));
}

TEST(Fatura, LayoutPadrao)
{
    // The same options object runs through the whole test, so what is set for one check still
    // holds in the next.
    OpcoesFatura o;
    o.layout = 0;
    EXPECT_EQ(ComporTextoFatura(Parcelas(2), o),
              "1 - Vcto.: 15/04/24 - Valor R$ 1.000,50 - 2 - Vcto.: 15/05/24 - Valor R$ 2.000,50 - ");
    // Without legends "Vcto.:" and "Valor R$" go, and the wide separator puts 55 blanks where " -
    // " stood. The " - " after the instalment number stays, and a separator still follows the last
    // value.
    o.legendas = false;
    o.separadorLargo = true;
    EXPECT_EQ(ComporTextoFatura(Parcelas(1), o), "1 - 15/04/24" + B(55) + "1.000,50" + B(55));
    o.layout = 40;
    EXPECT_EQ(ComporTextoFatura(Parcelas(1), o), "1 - 15/04/24" + B(55) + "1.000,50" + B(55)) << "outside 1-33: as 0";
}

TEST(Fatura, TextosSemParcelas)
{
    struct Caso { const char* nome; DocumentoFatura d; int layout; int parcelas; const char* esperado; };
    const QString vista = QString::fromUtf8(" Venda à Vista ");
    // In the rows with two instalments the expected text replaces them, so none of their dates or
    // values may appear. The rows with zero show that an empty list does not give one fixed
    // result: it depends on the document's own fields and on the layout.
    const Caso casos[] = {
        {"a_vista", {"1", "", false, "", "", "", ""}, 2, 2, " Venda à Vista "},
        {"a_vista_com_texto", {"1", "", false, "PAGO", "", "", ""}, 2, 2, "PAGO"},
        {"a_vista_layout_16", {"1", "", false, "", "", "", ""}, 16, 2, "X"},
        {"remessa", {"6", "", false, "", "", "", ""}, 2, 2, "  "},
        {"devolucao", {"9", "", false, "", "", "", ""}, 2, 2, "  "},
        {"cartao_como_vista", {"7", "", false, "", "", "", "Sim"}, 2, 2, " Venda à Vista "},
        {"complementar_oculta", {"2", "C", false, "", "", "Ocultar CR em NF Complementar", ""}, 2, 2, "  "},
        {"prazo_sem_parcelas", {"2", "", false, "", "", "", ""}, 2, 0, " Venda à Vista "},
        {"prazo_sem_parcelas_com_texto", {"2", "", false, "PAGO", "", "", ""}, 2, 0, ""},
        {"entrada_sem_parcelas", {"0", "", true, "", "", "", ""}, 2, 0, ""},
        {"layout_16_sem_parcelas", {"2", "", false, "", "", "", ""}, 16, 0, "X   "},
    };
    for (const Caso& c : casos) {
        OpcoesFatura o;
        o.layout = c.layout;
        // The row's name is streamed into the failure, since one assertion serves the whole table.
        EXPECT_EQ(TextoFatura(c.d, Parcelas(c.parcelas), o), QString::fromUtf8(c.esperado)) << c.nome;
    }
    // a return whose instalments are printed, and a cash sale of layout 33
    DocumentoFatura devolucao{"9", "", false, "", QString::fromUtf8("Parcelas de Devolução"), "", ""};
    OpcoesFatura o;
    o.layout = 7;
    // The table expects two blanks for the same "9". The text in the fifth field is what lets the
    // due date through here.
    EXPECT_EQ(TextoFatura(devolucao, Parcelas(1), o), "  15/04/24");
    DocumentoFatura vista33{"1", "", false, "", "", "", ""};
    o.layout = 33;
    o.vendaVista = true;
    // Layout 2 gives " Venda à Vista " for this "1", whereas layout 33 still composes its columns
    // and starts without a blank.
    EXPECT_TRUE(TextoFatura(vista33, Parcelas(1), o).startsWith(QString::fromUtf8("À Vista")));
    (void)vista;
}

} // namespace

namespace {

TEST(Fatura, BlocoDePagamento)
{
    EXPECT_EQ(TextoIdentificacaoRecebedor("00010", "Maria", 3234.56), "00010-Maria  -  Valor Total: 3.234,56");
    EXPECT_EQ(TextoEnderecoCobranca("Cobrança:", "Rua A, 10", "Centro", "80000-000", "Curitiba", "PR"),
              QString::fromUtf8("Cobrança: Rua A, 10 - Centro - Cep: 80000-000 - Curitiba/PR"));
    // An empty heading also drops the city and state, not just the heading itself.
    EXPECT_EQ(TextoEnderecoCobranca("", "Rua A, 10", "Centro", "80000-000", "Curitiba", "PR"),
              "Rua A, 10 - Centro - Cep: 80000-000");
    // A street of blanks empties the whole text, even with a heading and the other parts filled
    // in.
    EXPECT_EQ(TextoEnderecoCobranca("X", "  ", "Centro", "80000-000", "Curitiba", "PR"), "");
    EXPECT_EQ(TextoCidadeCobranca("Curitiba", "PR"), "Curitiba/PR");
    EXPECT_EQ(TextoCidadeCobranca("Curitiba", " "), "Curitiba");
    // The prefix needs both the "4" and the "Sim"; the next two checks change one of them at a
    // time.
    EXPECT_EQ(TextoCondicaoPagamento("30/60", "4", "Sim"), "CHEQUE 30/60");
    EXPECT_EQ(TextoCondicaoPagamento("30/60", "4", QString::fromUtf8("Não")), "30/60");
    EXPECT_EQ(TextoCondicaoPagamento("30/60", "2", "Sim"), "30/60");
}

} // namespace

namespace {

TEST(Mensagens, LegendaDeCincoPorLinha)
{
    QStringList memo;
    // The list and the counter must both live across the calls. Eleven entries, A to K, fill lines
    // of 5, 5 and 1.
    int contador = 0;
    for (int i = 1; i <= 11; ++i)
        AdicionaCasoNaoConste(QString("%1=8471.30.12").arg(QChar('A' + i - 1)), memo, true, contador);
    AdicionaCasoNaoConste("A=8471.30.12", memo, true, contador);   // already there
    ASSERT_EQ(memo.size(), 3);
    EXPECT_EQ(memo[0].count("=8471"), 5);
    EXPECT_EQ(memo[1].count("=8471"), 5);
    EXPECT_EQ(memo[2], "K=8471.30.12");
    EXPECT_TRUE(memo[0].startsWith("A=8471.30.12  B=8471.30.12 "));
    // outside the legend modes: one line each, a whole line never twice, blanks never
    QStringList outro;
    int c = 0;
    for (const char* t : {"X", "X", "  ", "Y"})
        AdicionaCasoNaoConste(t, outro, false, c);
    EXPECT_EQ(outro, (QStringList{"X", "Y"}));
}

} // namespace

namespace {

TEST(Mensagens, TotaisPorCFOP)
{
    const QChar cr(13);
    EXPECT_EQ(TextoTotaisPorCFOP({{"5102", "Venda", 100, 5}}, "Sim", "5102", 10), "") << "a single CFOP gives none";
    const QList<TotalCFOP> dois{{"5102", "Venda", 100, 5}, {"5405", "Venda ST", 1234.5, 0}};
    // With "Sim" the line shows 100 + 5 = 105, so the final argument, 10, is not added.
    EXPECT_EQ(TextoTotaisPorCFOP(dois, "Sim", "5102", 10),
              QString(" CFOP: 5102       R$ 105") + cr + " CFOP: 5405       R$ 1234,5" + cr);
    // With "Descritivo" the 10 goes into both lines: 100 + 5 + 10 = 115 and 1234.5 + 0 + 10 =
    // 1244.5.
    EXPECT_EQ(TextoTotaisPorCFOP(dois, "Descritivo", "5102", 10),
              QString(" CFOP: 5102 - Venda  R$ 115") + cr + " CFOP: 5405 - Venda ST  R$ 1244,5" + cr);
    // The blank code is shown as 5949 and takes the 10, giving 50 + 0 + 10 = 60, while 5405 keeps
    // its plain 1.
    EXPECT_EQ(TextoTotaisPorCFOP({{"", "", 50, 0}, {"5405", "", 1, 0}}, "Individual", "5949", 10),
              QString(" CFOP: 5949  R$ 60") + cr + " CFOP: 5405       R$ 1" + cr);
}

} // namespace

namespace {

TEST(Mensagens, ICMSDiferencialEDiferimento)
{
    EXPECT_EQ(TextoICMSDiferencial(0, 5), "");
    EXPECT_EQ(TextoICMSDiferencial(12.5, 5), "Diferencial de Icms no valor de R$ 12,5 referente ao % de 5");
    // A zero value gives an empty text, even at 100 per cent.
    EXPECT_EQ(TextoDiferimentoICMS(0, 100), "");
    EXPECT_EQ(TextoDiferimentoICMS(30, 100),
              QString::fromUtf8("Diferimento total do icms em 100%(Valor de R$ 30) ART.01-A LIVRO III SUBSEÇÃO IV AP. II DO RICMS."));
    // Below 100 per cent the wording turns from "total" to "parcial", and the rate keeps its two
    // decimals.
    EXPECT_TRUE(TextoDiferimentoICMS(30, 33.33).startsWith("Diferimento parcial do icms em 33,33%"));
}

} // namespace
