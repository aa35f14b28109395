// The commission listing and receipts, and the situation timing report, through the centre.
#include "ModeloRelatorios.h"
#include "platform/db/DataSet.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Edits.h"
#include "platform/report/Template.h"
#include "reportcentres/dmRelUG.h"
#include "reportcentres/uVendasRelatorios64.h"
#include <QPushButton>
#include <QRegularExpression>
#include "core/uSessao.h"
#include <QString>
#include <QStringList>

namespace {

using teste::SessaoCentro;

class Comissoes : public SessaoCentro {
protected:
    void SetUp() override { Abre(teste::FixtureComissoes()); }
};

TEST_F(Comissoes, GradeListaOsItensComOPedidoInteiro)
{
    Escolhe("Comissões Sobre Venda (Pedidos)");
    Periodo("01/03/24", "31/03/24");
    Pesquisa();
    ASSERT_EQ(LinhasGrade(), 3);
    QStringList linhas;
    // Only the first eleven columns are compared, and rows count from 1. The expected row
    // multiplies 60,00 by 100,00 to give 6.000,00. Membership is tested, so the row order is left
    // open.
    for (int i = 1; i <= 3; ++i) linhas << LinhaGrade(i).mid(0, 11).join('|');
    EXPECT_TRUE(linhas.contains("00010|00001|ALFA COMERCIO|0000000201|04/03/24|PARAFUSO|60,00|100,00|6.000,00|501|6.000,00"))
        << linhas.join('\n').toStdString();
    for (const QString& l : linhas) EXPECT_FALSE(l.startsWith("TOTAL") || l.startsWith("GERAL"));
}

TEST_F(Comissoes, SemDataDeEmissaoAvisa)
{
    Escolhe("Comissões Sobre Venda (Pedidos)");
    Periodo("", "31/03/24");
    Pesquisa();
    EXPECT_EQ(ui.LastMessage(), QString::fromUtf8("Informe a data inicial da emissão."));
    Periodo("01/03/24", "");
    Pesquisa();
    EXPECT_EQ(ui.LastMessage(), QString::fromUtf8("Informe a data final da emissão."));
    // Checked after both refused searches, so neither of them may have left rows in the grid.
    EXPECT_EQ(LinhasGrade(), 0);
}

// Every exit document is listed; an order's value and commission count on its first document only.
TEST_F(Comissoes, ReciboPorVendedor)
{
    Escolhe("Comissões Sobre Venda (Pedidos)");
    Periodo("01/03/24", "31/03/24");
    Pesquisa();
    // The temporary module is destroyed before the printing starts. Its SQL text is the reference
    // for the last check, where a module built afterwards must start from the same text.
    const QString sqlAntes = [] { TdmRelUG m; return m.quRelVenda.SQLText(); }();
    const QString pdf = PdfDoVisualizador([&] { centro->findChild<QPushButton*>("btVisualizar")->click(); }, "com.pdf");
    // Collapsing whitespace lets the long receipt sentence match even when the page breaks it over
    // several lines.
    const QString t = apoio::Texto(pdf).simplified();
    // First seller: 600 + 400 = 1.000 of commission on 10.000, less 15 of IRF = 985. Second
    // seller: 50 on 1.000, less 0,75 = 49,25. The grand total adds both: 11.000 and 1.050.
    for (const char* s : {"COMISSÃO SOBRE VENDAS", "Período: 01/03/24 até 31/03/24", "R$ 6.000,00", "R$ 600,00",
                          "R$ 400,00", "R$ 10.000,00", "R$ 1.000,00",
                          "Recebi da EMPRESA TESTE LTDA a quantia de R$ 985,00 (novecentos e oitenta e cinco reais), "
                          "proveniente de pagamento de comissões de vendas efetuadas durante o mês 03/24, pelo qual "
                          "dou plena quitação.",
                          "Valor IRF: R$ 15,00", "Valor Líquido: R$ 985,00", "R$ 50,00", "R$ 0,75", "R$ 49,25",
                          "quarenta e nove reais e vinte e cinco centavos", "TOTAL GERAL:", "R$ 11.000,00",
                          "R$ 1.050,00"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(s))) << s << "\n" << t.toStdString();
    // The print time changes with each run, so only its shape is matched.
    EXPECT_TRUE(t.contains(QRegularExpression(QString::fromUtf8("Emissão: \\d\\d/\\d\\d/\\d{4} às \\d\\d:\\d\\d"))))
        << t.toStdString();
    for (const char* s : {"Do pedido", "Filial:", "Do vendedor", "Do cliente"})
        EXPECT_FALSE(t.contains(QString::fromUtf8(s))) << s;
    TdmRelUG m;
    EXPECT_EQ(m.quRelVenda.SQLText(), sqlAntes);
}

TEST_F(Comissoes, SegundoDocumentoNaoContaDuasVezes)
{
    TdmRelUG m;
    m.CarregaComissao("01/03/24", "31/03/24", {});
    db::MemTable& t = m.jvmdRelVenda;
    QStringList linhas;
    for (t.First(); !t.Eof(); t.Next())
        linhas << t.FieldByName("COD_VENDEDOR").AsString() + "|" + t.FieldByName("DOCUMENTO").AsString() + "|" +
                      QString::number(t.FieldByName("VALOR_DOC").AsFloat()) + "|" +
                      QString::number(t.FieldByName("VALOR_COMISSAO").AsFloat());
    // Whole lists are compared, so order and count matter too: by seller, then by document.
    // Document 000504 stays listed with zeros and adds nothing to the seller's 50.
    EXPECT_EQ(linhas, QStringList({"00010|000501|6000|600", "00010|000502|4000|400", "00011|000503|1000|50",
                                   "00011|000504|0|0"}));
    // The loop left the cursor past the end. The last row is 000504, which has no commission of
    // its own yet still carries its seller's figures: 50 - 0,75 = 49,25.
    t.Last();
    EXPECT_DOUBLE_EQ(t.FieldByName("IRF").AsFloat(), 0.75);
    EXPECT_DOUBLE_EQ(t.FieldByName("VALORLIQUIDO").AsFloat(), 49.25);
    EXPECT_EQ(t.FieldByName("MESANO").AsString(), "03/24");
}

class Situacoes : public SessaoCentro {
protected:
    void SetUp() override { Abre(teste::FixtureSituacoes()); }
    QStringList Linhas()
    {
        QStringList r;
        for (int i = 1; i <= LinhasGrade(); ++i) r << LinhaGrade(i).mid(0, 6).join('|');
        return r;
    }
};

TEST_F(Situacoes, TempoUtilEForaDoExpedientePorPedido)
{
    Escolhe("Por Situação");
    Pesquisa();
    const QStringList l = Linhas();
    // Time outside working hours plus useful time equals the time elapsed. Order 302 spans 17
    // hours, 15:30 + 1:30, which fits a day from 09:00 to 17:30. Order 305 runs from Saturday to
    // Monday and gains only Monday's first hour. Order 306 crosses Wednesday 13/03, which adds no
    // useful time. A situation without an end counts zero.
    for (const char* s : {
             "0000000301|ABERTO|04/03/2024 10:00:00|04/03/2024 10:45:00||0d 00:45:00",
             "0000000301|SEPARACAO|04/03/2024 10:45:00|04/03/2024 11:00:00||0d 00:15:00",
             "0000000301|FATURADO|04/03/2024 11:00:00|||0d 00:00:00",
             "TOTAL >>|||||0d 01:00:00",
             "0000000302|ABERTO|04/03/2024 17:00:00|05/03/2024 10:00:00|0d 15:30:00|0d 01:30:00",
             "0000000303|ABERTO|04/03/2024 09:00:00|04/03/2024 09:20:00||0d 00:20:00",
             "0000000304|ABERTO|08/03/2024 17:00:00|11/03/2024 10:00:00|2d 15:30:00|0d 01:30:00",
             "0000000305|ABERTO|09/03/2024 10:00:00|11/03/2024 10:00:00|1d 23:00:00|0d 01:00:00",
             "0000000306|ABERTO|12/03/2024 17:00:00|14/03/2024 10:00:00|1d 15:30:00|0d 01:30:00"})
        EXPECT_TRUE(l.contains(QString::fromUtf8(s))) << s << "\n" << l.join('\n').toStdString();
    // Total rows carry no order number, so they are counted instead: orders 302, 304 and 306 each
    // end with 1:30.
    EXPECT_EQ(l.count(QString("TOTAL >>|||||0d 01:30:00")), 3);
}

TEST_F(Situacoes, ImpressaoContaPedidosAcimaDaMeta)
{
    Escolhe("Por Situação");
    centro->findChild<ui::MaskEdit*>("edCodPedidoDe")->SetText("0000000301");
    centro->findChild<ui::MaskEdit*>("edCodPedidoAte")->SetText("0000000303");
    // Must run before the search. Without its situation rows order 302 drops out of the range,
    // leaving 301 (1:00) and 303 (0:20): two orders and 1:20 in all.
    Executa("delete from AATC01ASHS where NUMERO_PEDIDO = '0000000302'");
    Pesquisa();
    const QString t = apoio::Texto(PdfDoVisualizador([&] { centro->findChild<QPushButton*>("btVisualizar")->click(); },
                                                     "sit.pdf")).simplified();
    for (const char* s : {"Pedidos por situação", "Pedido: 0000000301", "TOTAL TEMPO GERAL>> 0d 01:20:00",
                          "TOTAL PEDIDOS>> 2", "TOTAL PEDIDOS ACIMA DA META>> 1", "0d 00:45:00"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(s))) << s << "\n" << t.toStdString();
}

TEST_F(Situacoes, SemPedidosUmaLinhaDeTotal)
{
    Escolhe("Por Situação");
    centro->findChild<ui::MaskEdit*>("edFilial")->SetText("99");
    Pesquisa();
    // An empty selection still yields exactly one row, the zero total, and viewing stays enabled.
    EXPECT_EQ(Linhas(), QStringList({"TOTAL >>|||||0d 00:00:00"}));
    EXPECT_TRUE(centro->findChild<QPushButton*>("btVisualizar")->isEnabled());
}

} // namespace

namespace {

// A user's file in place of the template keeps the rules on the bands and objects it still has.
TEST_F(Situacoes, ArquivoDoUsuarioSemSumarioMantemAsRegras)
{
    {
        // The inner block releases the report and its module before the centre is used.
        TdmRelUG m;
        std::unique_ptr<report::Report> r = m.ModeloRelatorio("frPedidoPorSituacao");
        auto& bandas = r->Bands();
        for (auto it = bandas.begin(); it != bandas.end(); ++it)
            if ((*it)->Name == "frbnSumario") {
                // Erasing invalidates the iterator, so the loop has to stop here.
                bandas.erase(it);
                break;
            }
        // The path is built from the report's own option and object names. The file has to be in
        // place before the report is viewed.
        report::Template::Save(*r, report::Template::OverridePath(sCaminhoMorRel, r->OptionsName, r->Name));
    }
    Escolhe("Por Situação");
    // Order 301 is the lowest in the data, so an upper bound alone selects just that order.
    centro->findChild<ui::MaskEdit*>("edCodPedidoAte")->SetText("0000000301");
    Pesquisa();
    const QString t = apoio::Texto(PdfDoVisualizador([&] { centro->findChild<QPushButton*>("btVisualizar")->click(); },
                                                     "usuario.pdf")).simplified();
    // The order's total is still worked out without the summary band: 0:45 + 0:15 + 0:00 = 1:00.
    EXPECT_TRUE(t.contains("TOTAL >> 0d 01:00:00")) << t.toStdString();
    EXPECT_TRUE(t.contains("0d 00:45:00")) << t.toStdString();
    // The general total went with the erased band, so its absence shows that the saved file was
    // the one printed.
    EXPECT_FALSE(t.contains("TOTAL TEMPO GERAL>>"));
}

} // namespace
