// Objects beyond plain text: pictures from a file, a blob field and a painter callback, rich text, shapes, the
// columns of a grid, and a page forced from an after-print.
#include "ApoioRelatorio.h"
#include "platform/db/Field.h"
#include "platform/report/Painter.h"
#include "platform/report/Trace.h"
#include "platform/ui/DBGrid.h"
#include <QBuffer>
#include <QImage>
#include <QByteArray>
#include <QColor>
#include <QIODevice>
#include <QList>
#include <QPainter>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <tuple>

using namespace report;

namespace {

class Objetos : public apoio::RelatorioTeste {
protected:
    static QColor Cor(const QImage& img, double xmm, double ymm)
    {
        return img.pixelColor(int(xmm * 96 / 25.4), int(ymm * 96 / 25.4));
    }
};

TEST_F(Objetos, ImagensDeArquivoDeCampoEDesenhoPorFuncao)
{
    QImage vermelho(40, 40, QImage::Format_RGB32);
    vermelho.fill(Qt::red);
    ASSERT_TRUE(vermelho.save(Caminho("logo.png")));
    QImage azul(40, 40, QImage::Format_RGB32);
    azul.fill(Qt::blue);
    QByteArray png;
    QBuffer b(&png);
    b.open(QIODevice::WriteOnly);
    azul.save(&b, "PNG");
    db::MemTable empresa("quEmpresa");
    empresa.AddField("LOGO02", db::FieldType::ftBlob);
    empresa.CreateDataSet();
    empresa.Append();
    empresa.FieldByName("LOGO02").SetAsBytes(png);
    empresa.Post();
    QStringList traco;
    const auto antes = SetTraceHandler([&](const QString& l) { traco << l; });
    Report r("rlImagens");
    r.Page.LeftMargin = r.Page.TopMargin = 10;
    r.SetDataSet("Empresa", &empresa);
    Band& t = r.AddBand(BandKind::Title, "bnT", 80);
    t.Add(ObjectKind::Image, "imArquivo", 0, 0, 20, 20).Text = Caminho("logo.png");
    ReportObject& blob = t.Add(ObjectKind::Image, "imLogo", 30, 0, 20, 20);
    blob.DataSetName = "Empresa";
    blob.DataField = "LOGO02";
    t.Add(ObjectKind::Image, "imFalta", 60, 0, 20, 20).Text = Caminho("nao_existe.png");
    ReportObject& desenho = t.Add(ObjectKind::Picture, "pcGrafico", 90, 0, 20, 20);
    desenho.OnDraw = [](QPainter& p, const QRectF& area) { p.fillRect(area, Qt::green); };
    ReportObject& ret = t.Add(ObjectKind::Shape, "shFundo", 0, 40, 50, 10);
    ret.Fill = ColorFromName("clSilver");
    ReportObject& rico = t.Add(ObjectKind::RichText, "rtTexto", 60, 40, 80, 10);
    rico.Text = "<b>Negrito</b> e <i>itálico</i>";
    const QString pdf = Pdf(r, "objetos");
    SetTraceHandler(antes);
    const QImage img = RenderPage(r.Prepared().Pages[0], 96);
    EXPECT_EQ(Cor(img, 20, 20), QColor(Qt::red));
    EXPECT_EQ(Cor(img, 50, 20), QColor(Qt::blue));
    EXPECT_EQ(Cor(img, 80, 20), QColor(Qt::white));       // the missing picture stays empty
    EXPECT_EQ(Cor(img, 110, 20), QColor(Qt::green));
    EXPECT_EQ(Cor(img, 30, 55), QColor(192, 192, 192));
    EXPECT_EQ(traco.filter("nao_existe.png").size(), 1);
    EXPECT_TRUE(apoio::Texto(pdf).contains("Negrito e itálico"));
}

TEST_F(Objetos, ColunasDaGradeLadoALado)
{
    auto t = apoio::Tabela("quGrade", {"CODIGO:I", "NOME:S", "OCULTO:S", "VALOR:F"}, {{1, "Um", "x", 2.5}});
    QList<ui::GridColumn> cols;
    for (auto [f, titulo, largura, visivel] : {std::tuple{"CODIGO", "Código", 64, true}, {"NOME", "Nome", 200, true},
                                               {"OCULTO", "Oculto", 50, false}, {"VALOR", "Valor", 96, true}}) {
        ui::GridColumn c;
        c.FieldName = f;
        c.Title = titulo;
        c.Width = largura;
        c.Visible = visivel;
        if (QString(f) == "VALOR") c.Alignment = Qt::AlignRight;
        cols << c;
    }
    Report r("rlGrade");
    Band& h = r.AddBand(BandKind::ColumnHeader, "bnCab", 6);
    Band& d = r.AddBand(BandKind::Detail, "bnDet", 6);
    d.DataSet = t.get();
    r.AddGridColumns(cols, h, d, "");
    r.Prepare();
    EXPECT_EQ(r.Prepared().PageTexts(0), (QStringList{"Código", "Nome", "Valor", "1", "Um", "2,5"}));
    const ReportObject* valor = r.FindObject("dtColuna4");
    ASSERT_TRUE(valor);
    EXPECT_NEAR(valor->Left, (64 + 200) * 25.4 / 96, 1e-9);   // the hidden column adds nothing
    EXPECT_NEAR(valor->Width, 25.4, 1e-9);
    EXPECT_EQ(valor->Alignment, HAlign::Right);
}

TEST_F(Objetos, PaginaForcadaDepoisDeImprimirUmaBanda)
{
    auto t = apoio::Tabela("quItens", {"NOME:S"}, {{"a"}, {"b"}, {"c"}});
    Report r("rlForcada");
    Band& d = r.AddBand(BandKind::Detail, "bnDet", 6);
    d.DataSet = t.get();
    d.AddDataText("dtNome", 0, 0, 20, "", "NOME");
    d.AfterPrint = [&](Band&) {
        if (t->FieldByName("NOME").AsString() == "b") r.NewPage();
    };
    r.AddBand(BandKind::PageFooter, "bnRod", 6).AddLabel("lbPag", 0, 0, "[Page] de [TotalPages]");
    r.Prepare();
    ASSERT_EQ(r.Prepared().PageCount(), 2);
    EXPECT_EQ(r.Prepared().PageTexts(0), (QStringList{"a", "b", "1 de 2"}));
    EXPECT_EQ(r.Prepared().PageTexts(1), (QStringList{"c", "2 de 2"}));
}

} // namespace

namespace {

TEST_F(Objetos, RodapeDeColunaEBandaAlinhadaAoPe)
{
    auto t = apoio::Tabela("quPoucos", {"NOME:S"}, {{"a"}, {"b"}});
    Report r("rlRodapes");
    r.Page.SetCustom(100, 100);
    r.Page.LeftMargin = r.Page.RightMargin = r.Page.TopMargin = r.Page.BottomMargin = 10;
    Band& d = r.AddBand(BandKind::Detail, "bnDet", 10);
    d.DataSet = t.get();
    d.AddDataText("dtNome", 0, 0, 20, "", "NOME");
    r.AddBand(BandKind::ColumnFooter, "bnRodCol", 5).AddLabel("lbCol", 0, 0, "fim da coluna");
    Band& s = r.AddBand(BandKind::Summary, "bnTotal", 8);
    s.AlignToBottom = true;
    s.AddLabel("lbTotal", 0, 0, "total ao pé");
    r.AddBand(BandKind::PageFooter, "bnRod", 6).AddLabel("lbRod", 0, 0, "rodapé");
    r.Prepare();
    ASSERT_EQ(r.Prepared().PageCount(), 1);
    double col = 0, total = 0, rod = 0;
    for (const auto& it : r.Prepared().Pages[0].items) {
        if (it.text == "fim da coluna") col = it.rect.top();
        if (it.text == "total ao pé") total = it.rect.top();
        if (it.text == "rodapé") rod = it.rect.top();
    }
    EXPECT_NEAR(rod, 100 - 10 - 6, 0.01);                 // the page footer at the bottom margin
    EXPECT_NEAR(total, 100 - 10 - 6 - 5 - 8, 0.01);       // the summary just above the reserved footers
    EXPECT_GT(col, total);                                 // the column footer after the last band
}

} // namespace

namespace {

// A text bold on the rows its expression picks, normal on the others; the template keeps the rule.
TEST_F(Objetos, NegritoPorLinha)
{
    auto dados = apoio::Tabela("quCurva", {"DESCRICAO:S"}, {{"CURVA A"}, {"P1 PARAFUSO"}, {"TOTAL GERAL"}});
    Report r("rlCurva");
    r.SetDataSet("Dados", dados.get());
    Band& d = r.AddBand(BandKind::Detail, "bnD", 6);
    d.DataSetName = "Dados";
    ReportObject& t = d.AddDataText("dtDescricao", 0, 0, 60, "Dados", "DESCRICAO");
    t.BoldWhen = "(Copy(<Dados.\"DESCRICAO\">, 1, 5) = 'CURVA') or (Copy(<Dados.\"DESCRICAO\">, 1, 5) = 'TOTAL')";
    EXPECT_EQ(t.Property("BoldWhen").toString(), t.BoldWhen);
    r.Prepare();
    QStringList negrito;
    for (const auto& item : r.Prepared().Pages.at(0).items)
        if (item.type == PageItem::Type::Text) negrito << item.text + (item.font.Bold ? ":N" : "");
    EXPECT_EQ(negrito, QStringList({"CURVA A:N", "P1 PARAFUSO", "TOTAL GERAL:N"}));
}

} // namespace
