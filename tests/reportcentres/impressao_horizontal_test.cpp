// The landscape print of the centre's grid: the title with the kind chosen, the kind's columns, the total rows
// bold and each value formatted by what it holds.
#include "ModeloRelatorios.h"
#include "platform/db/DataSet.h"
#include "platform/db/Field.h"
#include "platform/ui/DBGrid.h"
#include "reportcentres/uVendasRelatHorizontal64.h"
#include "reportcentres/uVendasRelatorios64.h"
#include <QComboBox>
#include <QString>
#include <QStringList>

namespace {

using teste::SessaoCentro;

// Runs a search in the report centre, hands its grid to the landscape print form and reads back
// the texts that reach the prepared pages. Ligar takes the grid and the text of the chosen kind,
// sTipoRelatorio and sEmpresa are set next, and Preparar must come last because it builds the
// pages that Textos reads. Textos splits the texts by weight, so one lookup checks both that a
// value is printed and whether it is bold.
class ImpressaoHorizontal : public SessaoCentro {
protected:
    void SetUp() override { Abre(teste::FixturePedidos()); }
    QStringList Textos(report::Report& r, bool negrito)
    {
        QStringList l;
        for (const auto& p : r.Prepared().Pages)
            for (const auto& i : p.items)
                if (i.type == report::PageItem::Type::Text && i.font.Bold == negrito) l << i.text;
        return l;
    }
};

TEST_F(ImpressaoHorizontal, PorPedidoCanceladosEFormatos)
{
    Escolhe("Por Pedido");
    Pesquisa();
    db::DataSet* t = Centro().Grade()->DataSet();
    // This extra row holds nothing but the description "Total". It is later expected in normal
    // weight, while the "GERAL>>" text is expected in bold.
    t->Append();
    t->FieldByName("DESCRICAO").SetAsString("Total");
    t->Post();
    centro->findChild<QComboBox*>("cbTipo")->setCurrentIndex(4);
    TfmVendasRelatHorizontal64 f;
    f.Ligar(centro->Grade(), centro->findChild<QComboBox*>("cbTipo")->currentText());
    f.sTipoRelatorio = "Por Pedido";
    f.sEmpresa = "EMPRESA TESTE LTDA";
    f.Preparar();
    report::Report& r = *f.rlImpressaoHorizontal;
    EXPECT_EQ(r.FindObject("rllaTitulo")->Text, "Relatório de Pedidos (por Nº do Pedido) - Tipo/Situação: Cancelados");
    // Positions on the page are in millimetres: 380 pixels at 96 per inch give 380 * 25.4 / 96,
    // about 100.54.
    EXPECT_NEAR(r.FindObject("rllaCOLUNA4")->Left, 380 * 25.4 / 96, 0.01);
    EXPECT_EQ(r.FindObject("rllaCOLUNA4")->Text, "Qtd.Venda");
    EXPECT_EQ(r.FindObject("RLLDescricao")->Text, "Pedido");
    EXPECT_EQ(r.FindObject("rllaCOLUNA11")->Text, "Cliente");
    const QStringList negritos = Textos(r, true), normais = Textos(r, false);
    EXPECT_TRUE(negritos.contains("GERAL>>"));
    EXPECT_TRUE(negritos.contains("04/03/2024"));
    EXPECT_TRUE(normais.contains("Total"));
    EXPECT_TRUE(normais.contains("ALFA COMERCIO"));
}

TEST_F(ImpressaoHorizontal, FormatarDados)
{
    report::ReportObject t(report::ObjectKind::DataText);
    const struct { const char* valor; bool negrito; report::HAlign alinhamento; QColor cor; } casos[] = {
        {"-1.234,50", false, report::HAlign::Right, Qt::red},
        {"04/03/2024", true, report::HAlign::Right, Qt::black},
        {"ABC", false, report::HAlign::Left, Qt::black},
        {"1.234,50", false, report::HAlign::Right, Qt::black},
    };
    // The same object goes through the cases in order, so FormatarDados has to reset what the
    // previous value left: red back to black after the negative number, bold off and alignment
    // back to left after the date.
    for (const auto& c : casos) {
        TfmVendasRelatHorizontal64::FormatarDados(t, c.valor);
        EXPECT_EQ(t.Font.Bold, c.negrito) << c.valor;
        EXPECT_EQ(t.Alignment, c.alinhamento) << c.valor;
        EXPECT_EQ(t.Font.Color, c.cor) << c.valor;
    }
}

TEST_F(ImpressaoHorizontal, OutroTipoSoCabecalhoERodape)
{
    Escolhe("Por Pedido");
    Pesquisa();
    TfmVendasRelatHorizontal64 f;
    f.Ligar(centro->Grade(), {});
    f.sTipoRelatorio = "Por Data de Entrega";
    f.sEmpresa = "EMPRESA TESTE LTDA";
    f.Preparar();
    const QStringList l = Textos(*f.rlImpressaoHorizontal, true) + Textos(*f.rlImpressaoHorizontal, false);
    EXPECT_TRUE(l.contains("EMPRESA TESTE LTDA"));
    // The grid still holds the rows of the "Por Pedido" search, yet none may be printed under this
    // other report type.
    EXPECT_FALSE(l.contains("GERAL>>"));
    EXPECT_FALSE(l.contains("0000000101"));
    EXPECT_TRUE(std::any_of(l.begin(), l.end(), [](const QString& s) { return s.startsWith("Página: 1/"); }));
}

} // namespace
