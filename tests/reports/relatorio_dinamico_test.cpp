// The totalled and landscape list reports, the wrap cases of the builders, the dynamic-report routines over a
// real register, and the preview event's paper and window-style rules.
#include "ApoioRelatorios.h"
#include "core/uSessao.h"
#include "platform/db/MemTable.h"
#include "platform/db/db.h"
#include "platform/ui/DBGrid.h"
#include "reports/uRelatorio.h"
#include "reports/uRelatorioHorizontal.h"
#include "reports/uVisualizadorRelatorio.h"
#include "shared/uGlobal.h"
#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QLocale>
#include <QObject>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <QList>
#include <QString>
#include <QVariantList>
#include <functional>
#include <memory>
#include "support/VisualizadorTeste.h"
#include <vector>

namespace {

using teste::SessaoRelatorio;
// Builds list reports from small in-memory tables and from register queries, then checks them in
// two places. The builder runs inside PdfDoVisualizador; its last argument inspects the live
// report through the global qrRelatorio or qrRelatorioHorizontal while the viewer is up, and the
// PDF it leaves is read back as words with positions in millimetres. Layout is given in pixels of
// 1/96 inch but measured in millimetres, so expectations go through kPx, and positions in a PDF
// also carry the 5 mm page margin. The subtitles, the layout id and the default locale are
// process-wide, so tests put back what they set.
constexpr double kPx = 25.4 / 96.0;

using test::PdfDoVisualizador;

// The expected totals come from these rows: QTD adds up to 6, TOTAL_UNIT to 10.10 + 20.25 + 0.01 =
// 30.36 and CUSTO to 6. The expressions in the tests name the dataset as quAux, so the table's
// name has to stay in step with them.
std::unique_ptr<db::MemTable> Itens()
{
    return apoio::Tabela("quAux", {"PRODUTO:S", "QTD:F", "TOTAL_UNIT:F", "CUSTO:F"},
                         {{"Parafuso", 1.0, 10.10, 1.0}, {"Porca", 2.0, 20.25, 2.0}, {"Arruela", 3.0, 0.01, 3.0}});
}

// Runs the tests under Brazilian Portuguese number formats, which the expected texts such as
// "30,36" rely on.
class Relatorios : public SessaoRelatorio {
protected:
    void SetUp() override
    {
        SessaoRelatorio::SetUp();
        QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    }
    void TearDown() override
    {
        // The default locale belongs to the whole process; without this the comma decimals would
        // reach the tests that run after this fixture.
        QLocale::setDefault(QLocale::c());
        SessaoRelatorio::TearDown();
    }
};

struct CasoQuebra {
    const char* nome;
    // Widths in pixels of the visible columns, three at the most. The test adds a hidden 50 px
    // column for each one missing.
    std::vector<int> larguras;
    int colunasNaSegunda;       // columns that start a second line
    // True when the heading and row bands must each gain 4.5 mm to hold a second line.
    bool bandasCrescem;
};

class QuebraDeColunas : public Relatorios, public ::testing::WithParamInterface<CasoQuebra> {};

// Each column advances by its width plus a 20 px gap, and one that would pass 730 px starts a
// second line. With 300, 300 and 200 the third starts at 640 and would end at 840, so it wraps. A
// single 800 px column is also too wide but stays on the first line, leaving the bands at their
// normal height.
TEST_P(QuebraDeColunas, SegueALarguraUtil)
{
    const CasoQuebra& c = GetParam();
    auto t = apoio::Tabela("quLista", {"A:S", "B:S", "C:S"}, {{"a1", "b1", "c1"}});
    ui::DBGrid grade(t.get());
    grade.setObjectName("dbgLista");
    const char* campos[] = {"A", "B", "C"};
    for (size_t i = 0; i < 3; ++i) {
        grade.AddColumn(campos[i], campos[i], i < c.larguras.size() ? c.larguras[i] : 50);
        // The column exists in the grid but is hidden, so the builder has to skip it; the count of
        // controls below proves that it does.
        if (i >= c.larguras.size()) grade.Columns(int(i)).Visible = false;
    }
    grade.ApplyColumns();
    int segunda = 0, colunas = 0;
    double cab = 0, reg = 0;
    PdfDoVisualizador(Pasta(), [&] { GridtoRelatorio(grade, true); }, [&](TfmVisualizadorRelatorio&) {
        // An ASSERT inside the lambda leaves only the lambda. The checks after the viewer closes
        // still run, and then fail on the zeros the variables started with.
        ASSERT_NE(qrRelatorio, nullptr);
        cab = qrRelatorio->FindBand("qrbnCabecalho")->Height;
        reg = qrRelatorio->FindBand("qrbnRegistros")->Height;
        for (const auto& o : qrRelatorio->FindBand("qrbnRegistros")->Objects()) {
            // The builder leaves the controls it makes for grid columns unnamed, which is what
            // tells them apart here.
            if (!o->Name.isEmpty()) continue;   // the design-time controls
            ++colunas;
            if (o->Top > 0) {
                ++segunda;
                // The second line sits 16 px, about 4.23 mm, below the first and starts again at
                // the left edge.
                EXPECT_NEAR(o->Top, 16 * kPx, 0.01);
                EXPECT_NEAR(o->Left, 0, 0.01);
            }
        }
    });
    EXPECT_EQ(colunas, int(c.larguras.size()));
    EXPECT_EQ(segunda, c.colunasNaSegunda);
    // A heading band of 21 px is about 5.56 mm, or 10.06 mm once it has grown; the row band goes
    // from about 5.03 mm to 9.53 mm.
    EXPECT_NEAR(cab, 21 * kPx + (c.bandasCrescem ? 4.5 : 0), 0.01);
    EXPECT_NEAR(reg, 19 * kPx + (c.bandasCrescem ? 4.5 : 0), 0.01);
}

INSTANTIATE_TEST_SUITE_P(Casos, QuebraDeColunas, ::testing::Values(
    CasoQuebra{"tres_colunas_300_300_200", {300, 300, 200}, 1, true},
    CasoQuebra{"uma_coluna_de_800", {800}, 0, false},
    CasoQuebra{"nenhuma_coluna_visivel", {}, 0, false}),
    [](const auto& i) { return std::string(i.param.nome); });

// With its only column hidden the grid still gives a report: the company heading and the record
// count are printed, but neither the column's title nor its values.
TEST_F(Relatorios, NenhumaColunaVisivelAindaTemCabecalhoEContagem)
{
    auto t = apoio::Tabela("quLista", {"A:S"}, {{"a1"}, {"a2"}});
    ui::DBGrid grade(t.get());
    grade.setObjectName("dbgLista");
    grade.AddColumn("A", "Coluna A", 100);
    grade.Columns(0).Visible = false;
    grade.ApplyColumns();
    const QString texto = apoio::Texto(PdfDoVisualizador(Pasta(), [&] { GridtoRelatorio(grade, true); }));
    EXPECT_TRUE(texto.contains("Empresa:"));
    EXPECT_TRUE(texto.contains("Total Registros"));
    EXPECT_FALSE(texto.contains("Coluna A"));
    EXPECT_FALSE(texto.contains("a1"));
}

// The two expressions have a position and a width each, in millimetres. An empty expression must
// switch its control off rather than print an empty or zero total.
TEST_F(Relatorios, ComTotalSomaAPrimeiraEDeixaASegundaDesligada)
{
    auto t = Itens();
    ui::DBGrid grade(t.get());
    grade.setObjectName("dbgItens");
    grade.AddColumn("PRODUTO", "Produto", 200);
    grade.AddColumn("TOTAL_UNIT", "Total", 100);
    grade.ApplyColumns();
    // Starts as true so that the check fails if the callback never reaches the control.
    bool expr8 = true;
    const QString pdf = PdfDoVisualizador(Pasta(), [&] {
        // The first sum goes in a box 30 mm wide from 80 mm; the second, left empty, would have
        // gone at 120 mm.
        GridtoRelatorioComTotal(grade, true, "sum(quAux.TOTAL_UNIT)", "", 80, 120, 30, 30);
    }, [&](TfmVisualizadorRelatorio&) { expr8 = qrRelatorio->FindObject("QRExpr8")->Enabled; });
    EXPECT_FALSE(expr8);
    const auto ws = apoio::Palavras(pdf);
    const auto* soma = apoio::Acha(ws, "30,36");
    ASSERT_NE(soma, nullptr) << apoio::Texto(pdf).toStdString();
    // Right-aligned in a 30 mm box from 80 mm (plus the 5 mm margin).
    EXPECT_NEAR(soma->mm.right(), 5 + 80 + 30, 1.0);
    apoio::GuardaPaginas(pdf, "grade_com_total");
}

// Four expressions are followed by their four left positions and then their four widths. The third
// multiplies its sum, so 6 times 100 must print as 600,00, which shows that arithmetic around an
// aggregate is worked out.
TEST_F(Relatorios, Com4TotaisPoeAsSomasNasSuasPosicoes)
{
    auto t = Itens();
    ui::DBGrid grade(t.get());
    grade.setObjectName("dbgItens");
    grade.AddColumn("PRODUTO", "Produto", 200);
    grade.AddColumn("QTD", "Qtd", 80);
    grade.AddColumn("TOTAL_UNIT", "Total", 100);
    grade.AddColumn("CUSTO", "Custo", 100);
    grade.ApplyColumns();
    QStringList ligadas;
    const QString pdf = PdfDoVisualizador(Pasta(), [&] {
        GridtoRelatorioCom4Totais(grade, true, "sum(quAux.QTD)", "sum(quAux.TOTAL_UNIT)", "sum(quAux.CUSTO) * 100", "",
                                  60, 100, 140, 170, 25, 25, 25, 25);
    }, [&](TfmVisualizadorRelatorio&) {
        // The names are gathered in this fixed order, so the comparison below checks both which
        // controls are on and that no other of the six is.
        for (const char* n : {"QRExpr5", "QRExpr6", "QRExpr7", "QRExpr8", "QRExpr9", "QRExpr10"})
            if (qrRelatorio->FindObject(n)->Enabled) ligadas << n;
    });
    EXPECT_EQ(ligadas, (QStringList{"QRExpr5", "QRExpr7", "QRExpr8"}));
    const auto ws = apoio::Palavras(pdf);
    // Totals are right-aligned, so the right edge is what can be predicted: position plus width,
    // for instance 60 + 25 = 85 mm, and 90 mm on the page with the margin.
    const struct { const char* texto; double direita; } somas[] = {{"6,00", 60 + 25}, {"30,36", 100 + 25}, {"600,00", 140 + 25}};
    for (const auto& s : somas) {
        const auto* w = apoio::Acha(ws, s.texto);
        ASSERT_NE(w, nullptr) << s.texto;
        EXPECT_NEAR(w->mm.right(), 5 + s.direita, 1.0) << s.texto;
    }
}

// The landscape builder has a wider line and a subtitle variable of its own. These two columns
// reach 1000 px, which would wrap at the portrait limit of 730.
TEST_F(Relatorios, PaisagemQuebraEm1030EUsaOProprioSubtitulo)
{
    auto t = Itens();
    ui::DBGrid grade(t.get());
    grade.setObjectName("dbgItens");
    grade.AddColumn("PRODUTO", "Produto", 600);
    grade.AddColumn("TOTAL_UNIT", "Total", 380);   // 620 + 380 = 1000: on the first line in landscape
    grade.ApplyColumns();
    // Two different variables with the same name: this one belongs to the landscape report, the
    // unqualified one to the portrait report. Both are filled to prove that the landscape report
    // uses and empties its own and leaves the other alone.
    uRelatorioHorizontal::sGridToRelSubTitulo = "Somente hoje";
    sGridToRelSubTitulo = "Do retrato";
    double tamanhoSub = 0;
    const QString pdf = PdfDoVisualizador(Pasta(), [&] { GridtoRelatorioHorizontal(grade, true); },
                                          [&](TfmVisualizadorRelatorio& v) {
        ASSERT_NE(qrRelatorioHorizontal, nullptr);
        EXPECT_EQ(&v.Relatorio(), qrRelatorioHorizontal);
        EXPECT_FALSE(v.windowFlags() & Qt::WindowStaysOnTopHint);   // always the normal style
        // Copied out while the viewer is open and compared after it has closed.
        tamanhoSub = qrRelatorioHorizontal->FindObject("qrlaSubTitulo")->Font.Size;
    });
    EXPECT_EQ(tamanhoSub, 10);
    EXPECT_TRUE(uRelatorioHorizontal::sGridToRelSubTitulo.isEmpty());
    EXPECT_EQ(sGridToRelSubTitulo, "Do retrato");
    // The landscape report left this text in place, so it is emptied by hand; otherwise the next
    // portrait report would print it.
    sGridToRelSubTitulo.clear();
    const apoio::InfoPdf info = apoio::Info(pdf);
    // PDF sizes are in points of 1/72 inch: 792 by 612 is 11 by 8.5 inches, Letter paper on its
    // side.
    EXPECT_NEAR(info.width, 792, 1);
    EXPECT_NEAR(info.height, 612, 1);
    const auto ws = apoio::Palavras(pdf);
    const auto* produto = apoio::Acha(ws, "Produto");
    const auto* total = apoio::Acha(ws, "Total");
    ASSERT_TRUE(produto && total);
    // Equal tops show that the second title did not wrap; it starts 600 + 20 = 620 px, about 164
    // mm, to the right of the first.
    EXPECT_NEAR(total->mm.top(), produto->mm.top(), 0.3);
    EXPECT_NEAR(total->mm.left() - produto->mm.left(), 620 * kPx, 0.5);
    EXPECT_NE(apoio::Acha(ws, "hoje"), nullptr);
    // The right-hand heading controls moved right with the wider page.
    const auto* hora = apoio::Acha(ws, "Hora");
    ASSERT_NE(hora, nullptr);
    EXPECT_GT(hora->mm.left(), 200);
    apoio::GuardaPaginas(pdf, "grade_paisagem");
}

TEST_F(Relatorios, ConsultaAvancaTresPixelsPorCaractere)
{
    // Declared before the query that points to it, so that the query is destroyed first.
    db::Transaction tr(&banco->Db());
    db::Query q(&banco->Db(), &tr);
    q.Name = "quFiliais";
    q.SetSQLText("select CODIGO, NOME from EA order by CODIGO");
    q.Open();
    // The field exists only once the query is open, so the width is set after Open and before the
    // builder reads it.
    q.FieldByName("CODIGO").DisplayWidth = 10;
    QStringList nomes;
    PdfDoVisualizador(Pasta(), [&] { QuerytoRelatorio(q, true); }, [&](TfmVisualizadorRelatorio&) {
        for (const auto& o : qrRelatorio->FindBand("qrbnRegistros")->Objects())
            if (o->Name.startsWith("qrte")) nomes << o->Name;
    });
    ASSERT_EQ(nomes.size(), 2);
    EXPECT_EQ(nomes[0], "qrte0x0");
    // Ten characters at 3 px are 30, and the 20 px gap puts the second column at 50.
    EXPECT_EQ(nomes[1], "qrte50x0");
}

// Unlike the portrait version, the landscape builder leaves the query's column controls unnamed,
// so they are counted by their empty names, one for each of the two fields. The query is handed
// over unopened.
TEST_F(Relatorios, ConsultaPaisagemSemNomes)
{
    db::Transaction tr(&banco->Db());
    db::Query q(&banco->Db(), &tr);
    q.Name = "quFiliais";
    q.SetSQLText("select CODIGO, NOME from EA order by CODIGO");
    int semNome = 0;
    const QString pdf = PdfDoVisualizador(Pasta(), [&] { QuerytoRelatorioHorizontal(q, true); },
                                          [&](TfmVisualizadorRelatorio&) {
        for (const auto& o : qrRelatorioHorizontal->FindBand("qrbnRegistros")->Objects())
            if (o->Name.isEmpty()) ++semNome;
    });
    EXPECT_EQ(semNome, 2);
    EXPECT_TRUE(apoio::Texto(pdf).contains("MATRIZ"));
    EXPECT_NEAR(apoio::Info(pdf).width, 792, 1);
}

// The active window decides the viewer's style; "U" gives the viewer the default printer's paper.
TEST_F(Relatorios, EstiloDaJanelaEImpressoraPadrao)
{
    // janela is the object name of the active window, pv the value of the company parameter; the
    // other two are the stay-on-top flag and the driver-default paper expected of the viewer.
    struct Caso { const char* janela; const char* pv; bool noTopo; bool padrao; };
    // Only fmVendas makes the viewer stay on top, and only the value "U" asks for the printer's
    // own paper; the two rules do not touch each other.
    const Caso casos[] = {
        {"fmPesquisaVendas", "", false, false}, {"fmFornecedorStatus", "", false, false},
        {"fmComissao", "U", false, true},       {"fmVendas", "", true, false},
        {"fmEmpresaProcessada", "", false, false},
    };
    auto t = Itens();
    for (const Caso& c : casos) {
        Parametro("PVINTEGRAPENDENCIA", c.pv);
        QDialog janela;
        janela.setObjectName(c.janela);
        janela.setWindowTitle("Pesquisa de Teste");
        janela.show();
        // The builder is not told which window called it beyond the grid, so the dialog has to be
        // the active window before the report is built.
        QApplication::setActiveWindow(&janela);
        ui::DBGrid grade(t.get(), &janela);
        grade.setObjectName("dbgItens");
        grade.AddColumn("PRODUTO", "Produto", 200);
        grade.ApplyColumns();
        bool noTopo = false, padrao = false;
        const QString pdf = PdfDoVisualizador(Pasta(), [&] { GridtoRelatorio(grade, true); },
                                              [&](TfmVisualizadorRelatorio& v) {
            // Both values are copied here because the viewer closes before they are compared.
            noTopo = v.windowFlags() & Qt::WindowStaysOnTopHint;
            padrao = v.Impressora.UseDriverDefaults;
        });
        EXPECT_EQ(noTopo, c.noTopo) << c.janela;
        EXPECT_EQ(padrao, c.padrao) << c.janela;
        if (QString(c.janela) == "fmPesquisaVendas") {
            const QString texto = apoio::Texto(pdf);
            // The calling window's title is printed in the report.
            EXPECT_TRUE(texto.contains("Pesquisa de Teste"));
            EXPECT_TRUE(texto.contains("Morvanto 3"));
        }
    }
}

// A supplier list placed by hand on the design-time controls, over the register's rows.
TEST_F(Relatorios, RelatorioDinamicoDeFornecedores)
{
    // The rows are committed before the query's transaction is created, so the query can see them.
    dm->ExecutaSQLComita("insert into AUGC0501 (FCOD, FTIPO, FNOME, FCONTA) values ('00001', 'F', 'ACME LTDA', '1.1')");
    dm->ExecutaSQLComita("insert into AUGC0501 (FCOD, FTIPO, FNOME, FCONTA) values ('00002', 'F', 'BETA SA', '1.2')");
    db::Transaction tr(&banco->Db());
    db::Query q(&banco->Db(), &tr);
    q.Name = "quFornecedores";
    q.SetSQLText("select FCOD, FNOME, FCONTA from AUGC0501 order by FCOD");
    q.Open();
    auto r = std::make_unique<TqrRelatorio>();
    // The reference stays good after the pointer is moved into base below, since the object itself
    // does not move. It must not be used once MostrarRelatorio has taken the report.
    TqrRelatorio& rel = *r;
    InicializarRelatorioDinamico(rel, *rel.FindObject("qrlaTitulo"), *rel.FindObject("qrlaSubTitulo"),
                                 *rel.FindObject("qrlaNomeSistema"), *rel.FindObject("qrlaNomePrograma"), q,
                                 "Relatório de Fornecedores", "", "Viz05", "Uso Geral");
    // The layout id is the query's name after an underscore.
    EXPECT_EQ(sIdRelatorio, "_quFornecedores");
    // An empty subtitle switches its label off.
    EXPECT_FALSE(rel.FindObject("qrlaSubTitulo")->Enabled);
    // n picks the pair QRLabel and QRDBText with that number; widths and left positions are in
    // millimetres. Column 5 reaches 170 + 20 = 190 while column 6 starts at 185, and column 6 is
    // placed 2 mm lower.
    const struct { int n; const char* legenda; const char* campo; double largura, esquerda; } locais[] = {
        {1, "Código", "FCOD", 20, 0},   {2, "Nome", "FNOME", 80, 25},   {3, "Conta", "FCONTA", 30, 110},
        {4, "Cód.2", "FCOD", 20, 145},  {5, "Nome2", "FNOME", 20, 170}, {6, "Conta2", "FCONTA", 15, 185},
    };
    for (const auto& l : locais)
        ConfigurarTexto(rel, *rel.FindObject(QString("QRLabel%1").arg(l.n)), QString::fromUtf8(l.legenda),
                        *rel.FindObject(QString("QRDBText%1").arg(l.n)), report::HAlign::Left, q, l.campo, false,
                        l.largura, l.n == 6 ? 2.0 : 0.0, l.esquerda, 0);
    // MostrarRelatorio takes a pointer to the base type by reference and keeps the report, which
    // is why base is null afterwards.
    std::unique_ptr<report::Report> base = std::move(r);
    QString pdf;
    PdfDoVisualizador(Pasta(), [&] { MostrarRelatorio(base, false, false, false, true); });
    EXPECT_EQ(base, nullptr);
    sIdRelatorio.clear();
    pdf = Pasta() + "lista.pdf";
    const auto ws = apoio::Palavras(pdf);
    ASSERT_NE(apoio::Acha(ws, "Fornecedores"), nullptr);
    ASSERT_NE(apoio::Acha(ws, "Viz05"), nullptr);
    const auto* nome = apoio::Acha(ws, "Nome");
    const auto* conta = apoio::Acha(ws, "Conta");
    const auto* acme = apoio::Acha(ws, "ACME");
    const auto* conta2 = apoio::Acha(ws, "Conta2");
    // A word that is not found comes back as a null pointer, so all four are checked before any
    // position is read.
    ASSERT_TRUE(nome && conta && acme && conta2);
    EXPECT_NEAR(nome->mm.left(), 5 + 25, 0.5);
    EXPECT_NEAR(conta->mm.left(), 5 + 110, 0.5);
    EXPECT_NEAR(acme->mm.left(), 5 + 25, 0.5);
    // The 2 mm given as top for the sixth column appears as the distance between the two titles.
    EXPECT_NEAR(conta2->mm.top() - conta->mm.top(), 2, 0.5);
    EXPECT_NE(apoio::Acha(ws, "BETA"), nullptr);
    apoio::GuardaPaginas(pdf, "fornecedores_dinamico");
}

} // namespace
