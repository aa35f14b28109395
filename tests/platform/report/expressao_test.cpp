// The report's expressions and display formats, evaluated as the layouts write them.
#include "ApoioRelatorio.h"
#include "platform/db/FieldFormat.h"
#include "platform/report/Expression.h"
#include "platform/report/Units.h"
#include "platform/report/XlsxBook.h"
#include <QColor>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QTime>
#include <QVariant>
#include <string>

using namespace report;

namespace {

struct CasoExpressao { const char* nome; const char* expressao; const char* esperado; };

class ExpressaoDoRelatorio : public ::testing::TestWithParam<CasoExpressao> {};

// A detail of three rows; the expression object sits in the summary and its text is read from the page.
QString Avalia(const QString& expressao, const QString& mask = {})
{
    auto aux = apoio::Tabela("quAux", {"TOTAL_UNIT:F"}, {{10.10}, {20.20}, {0.03}});
    auto consulta = apoio::Tabela("quConsulta", {"DOCUMENTO:S", "SERIE_DOC:S", "NUMERO:S"},
                                  {{"000123", "1", "NF0001234567"}});
    auto item = apoio::Tabela("quItem", {"VALOR:F", "IPI:F", "PEDIDO:S", "VEITVALORCOMDESCONTO:F"},
                              {{100.0, 15.0, "P1", 200.0}});
    Report r("rlExpr");
    r.SetDataSet("quAux", aux.get());
    r.SetDataSet("quConsulta", consulta.get());
    r.SetDataSet("Itens do Pedido", item.get());
    r.SetVariable("Titulo", "Relatório de Vendas");
    Band& d = r.AddBand(BandKind::Detail, "bnD", 0);
    d.DataSet = aux.get();
    Band& s = r.AddBand(BandKind::Summary, "bnS", 6);
    ReportObject& e = s.Add(ObjectKind::Expression, "exTeste", 0, 0, 150, 5);
    e.Text = expressao;
    e.Mask = mask;
    r.Prepare();
    const QStringList t = r.Prepared().PageTexts(0);
    return t.value(0);
}

TEST_P(ExpressaoDoRelatorio, DaOValorEsperado)
{
    EXPECT_EQ(Avalia(GetParam().expressao), QString::fromUtf8(GetParam().esperado));
}

INSTANTIATE_TEST_SUITE_P(Casos, ExpressaoDoRelatorio, ::testing::Values(
    CasoExpressao{"soma_de_outro_conjunto", "FormatFloat('0.00', sum(quAux.TOTAL_UNIT))", "30,33"},
    CasoExpressao{"contagem_sem_parenteses", "count", "3"},
    CasoExpressao{"textos_juntados", "quConsulta.DOCUMENTO + quConsulta.SERIE_DOC", "0001231"},
    CasoExpressao{"ipi_sobre_o_valor", "FormatFloat('0.00', <Itens do Pedido.\"VALOR\"> * (1 + <Itens do Pedido.\"IPI\">/100))", "115,00"},
    CasoExpressao{"valor_com_desconto", "FormatFloat('0.00', <Itens do Pedido.\"VEITVALORCOMDESCONTO\"> * (1 + <Itens do Pedido.\"IPI\"> / 100))", "230,00"},
    CasoExpressao{"ultimos_sete", "Right(quConsulta.NUMERO, 7)", "1234567"},
    CasoExpressao{"divisao_por_zero", "10 / (2 - 2)", "0"},
    CasoExpressao{"condicao", "If(quConsulta.SERIE_DOC = '1', 'um', 'outro')", "um"},
    CasoExpressao{"variavel", "UpperCase(Titulo)", "RELATÓRIO DE VENDAS"},
    CasoExpressao{"comparacoes", "If((2 >= 1) and not (1 <> 1) or 0, 'sim', 'não')", "sim"},
    CasoExpressao{"copia_e_posicao", "Copy('ABCDEF', 2, 3) + Trim('  x ') + Length('abc')", "BCDx3"},
    CasoExpressao{"media_minimo_maximo", "FormatFloat('0.00', Avg(TOTAL_UNIT)) + ' ' + Min(TOTAL_UNIT) + ' ' + Max(TOTAL_UNIT)", "10,11 0,03 20,2"},
    CasoExpressao{"formato", "Format('%2.2n', 1234.5)", "1.234,50"}),
    [](const auto& i) { return std::string(i.param.nome); });

// The print time of the templates' footers: Time alone is a time of day, which a date-and-time format prints.
TEST(ExpressaoDoRelatorioHora, HoraDaImpressao)
{
    const QTime antes = QTime::currentTime();
    const QString hora = Avalia("FormatDateTime('hh:mm', Time)");
    const QTime depois = QTime::currentTime();
    EXPECT_TRUE(hora == antes.toString("HH:mm") || hora == depois.toString("HH:mm")) << hora.toStdString();
    EXPECT_EQ(Avalia("FormatDateTime('dd/mm/yyyy', Date)"), QDate::currentDate().toString("dd/MM/yyyy"));
}

TEST(ExpressaoDoRelatorioLinhas, MudouEAnteriorValemNaLinhaImpressaAnterior)
{
    auto t = apoio::Tabela("quItens", {"PEDIDO:S", "ITEM:S"}, {{"10", "a"}, {"10", "b"}, {"11", "c"}});
    Report r("rlMudou");
    Band& d = r.AddBand(BandKind::Detail, "bnD", 5);
    d.DataSet = t.get();
    d.Add(ObjectKind::Expression, "exPedido", 0, 0, 20, 5).Text = "If(Changed(PEDIDO), PEDIDO, '')";
    d.AddDataText("dtItem", 30, 0, 20, "", "ITEM");
    r.Prepare();
    EXPECT_EQ(r.Prepared().PageTexts(0), (QStringList{"10", "a", "", "b", "11", "c"}));
}

TEST(FormatosDoRelatorio, PadroesEMascaras)
{
    const struct { const char* mascara; QVariant valor; const char* esperado; } casos[] = {
        {"%2.2n", 1234.5, "1.234,50"},
        {"%2.2m", 1234.5, "R$ 1.234,50"},
        {"%1.2f", 3.14159, "3,14"},
        {"%d", 42.0, "42"},
        {"%5s|", QString("ab"), "   ab|"},
        // a number already written as text (a memory table's column) is read the way it is written
        {"%2.2n", QString("16,18"), "16,18"},
        {"%2.2n", QString("1.234,5"), "1.234,50"},
        {"%2.2m", QString("-7,25"), "-R$ 7,25"},
        {"###,###,##0.00##", 1.23456, "1,2346"},
        {"###,###,##0.00", 1234567.891, "1.234.567,89"},
        {"0.####", 2.0, "2"},
        {"!99/99/00;1;_", QString("311224"), "31/12/24"},
        {"!90:00;1;_", QString("0930"), "09:30"},
        {"dd/mm/yy", QDateTime(QDate(2024, 3, 5), QTime(0, 0)), "05/03/24"},
        {"dd/mm/yyyy", QDate(2024, 3, 5), "05/03/2024"},
        {"hh:mm", QTime(14, 5, 30), "14:05"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(FormatValue(c.mascara, c.valor), QString::fromUtf8(c.esperado)) << c.mascara;
    const int decimais = 3;                              // a mask built at print time
    EXPECT_EQ(db::FormatPattern("%2." + QString::number(decimais) + "n", 0.5), "0,500");
}

TEST(CoresDoRelatorio, NomesDoComponenteEHexadecimal)
{
    EXPECT_EQ(ColorFromName("clSilver"), QColor(192, 192, 192));
    EXPECT_EQ(ColorFromName("clWindowText"), QColor(0, 0, 0));
    EXPECT_EQ(ColorFromName("$000000FF"), QColor(255, 0, 0));
    EXPECT_EQ(ColorToName(QColor(255, 0, 0)), "clRed");
    EXPECT_EQ(ColorToName(QColor(0x12, 0x34, 0x56)), "$00563412");
    try {
        ColorFromName("clInexistente");
        ADD_FAILURE();
    } catch (const EReportError& e) {
        EXPECT_TRUE(e.Message().contains("clInexistente"));
    }
}

TEST(ModeloDoRelatorio, PropriedadesPorNomeEConstrucaoEmTempoDeExecucao)
{
    Report r("rlProps");
    Band& cab = r.AddBand(BandKind::PageHeader, "bnCabecalho", 10);
    Band& rod = r.AddBand(BandKind::Summary, "bnRodape", 10);
    ReportObject& lb = cab.AddLabel("lbTitulo", 10, 2, "Título");
    EXPECT_EQ(r.FindObject("LBTITULO"), &lb);
    EXPECT_EQ(r.FindBand("BNrodape"), &rod);
    lb.SetProperty("left", 25.5);
    lb.SetProperty("FontColor", "clRed");
    lb.SetProperty("Alignment", "Right");
    lb.SetProperty("Desconhecida", "guardada");
    EXPECT_DOUBLE_EQ(lb.Left, 25.5);
    EXPECT_EQ(lb.Font.Color, QColor(255, 0, 0));
    EXPECT_EQ(lb.Property("alignment").toString(), "Right");
    EXPECT_EQ(lb.Property("Desconhecida").toString(), "guardada");
    rod.SetProperty("Kind", "PageFooter");
    EXPECT_EQ(rod.Kind, BandKind::PageFooter);
    r.MoveObject(lb, rod, 1);
    EXPECT_EQ(lb.Parent, &rod);
    EXPECT_TRUE(cab.Objects().empty());
    rod.Grow(4.5);
    EXPECT_DOUBLE_EQ(rod.Height, 14.5);
    FontSpec f;
    f.Family = "Courier New";
    f.Size = 8;
    r.SetFontAll(f);
    EXPECT_EQ(lb.Font.Family, "Courier New");
    FontSpec px;
    px.SetSizePixels(16);
    EXPECT_DOUBLE_EQ(px.Size, 12);
    EXPECT_NEAR(PxToMm(96), 25.4, 1e-9);
    EXPECT_EQ(Report::LineCount("uma linha curta", FontSpec{}, 200), 1);
    EXPECT_EQ(Report::LineCount("palavra palavra palavra palavra", FontSpec{}, TextWidthMm("palavra palavra", FontSpec{}) + 0.1), 2);
    EXPECT_EQ(Report::LineCount("a\rb\r\nc", FontSpec{}, 200), 3);
}

} // namespace

// A layout or template damaged into a very deep expression is refused before anything runs, with the engine's
// own message, whatever shape the depth takes; an expression of ordinary depth keeps its value.
TEST(ExpressaoDoRelatorioProfunda, RecusadaAlemDoLimite)
{
    const auto repete = [](const QString& s, int n) { return s.repeated(n); };
    const int limite = Expression::ProfundidadeMaxima;
    const struct { const char* nome; QString texto; } recusadas[] = {
        {"parenteses_5000", repete("(", 5000) + "1" + repete(")", 5000)},
        {"parenteses_3000", repete("(", 3000) + "1" + repete(")", 3000)},
        {"soma_de_7000_termos", "1" + repete(" + 1", 6999)},
        {"soma_de_5000_termos", "1" + repete("+1", 4999)},
        {"produto_de_6000_fatores", "1" + repete("*1", 5999)},
        {"negacoes_5000", repete("not ", 5000) + "1"},
        {"sinais_5000", repete("-", 5000) + "1"},
        {"funcoes_4000", repete("Trim(", 4000) + "'a'" + repete(")", 4000)},
        {"um_alem_do_limite", repete("(", limite + 1) + "1" + repete(")", limite + 1)},
    };
    for (const auto& c : recusadas) {
        try {
            Avalia(c.texto);
            ADD_FAILURE() << c.nome << ": sem erro";
        } catch (const EReportError& e) {
            EXPECT_TRUE(e.Message().startsWith("Expressão inválida em exTeste: ")) << c.nome;
            EXPECT_TRUE(e.Message().endsWith(QString("(expressão aninhada além de %1 níveis)").arg(limite)))
                << c.nome << ": " << e.Message().right(80).toStdString();
            EXPECT_LT(e.Message().size(), 300) << c.nome << ": the message quotes the start of the text only";
        }
    }
    // at the limit, and a long flat sum spread over parentheses, still give their value
    EXPECT_EQ(Avalia(repete("(", limite - 2) + "2" + repete(")", limite - 2)), "2");
    EXPECT_EQ(Avalia(repete("(1+1+1+1) + ", 99) + "4"), "400");
}
