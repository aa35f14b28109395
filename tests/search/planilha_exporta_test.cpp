// The spreadsheet exports of a text grid and of a dataset, read back from the files they write.
#include "platform/db/MemTable.h"
#include "platform/ui/ScriptedInteraction.h"
#include "search/uPlanilhaExporta.h"
#include "search/uPopupPesquisa.h"
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMenu>
#include <QAction>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTableWidget>
#include <QTableWidgetItem>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <QList>
#include <memory>
#include <utility>

namespace {

// Reads the workbook through a Python script that prints it as JSON, so the exporter is not
// checked with its own code. It needs MOR3_SOURCE_DIR to find the script. A timeout of 60 seconds
// or a non-zero exit records a failure and returns an empty object.
QJsonObject LePlanilhaExportada(const QString& arquivo)
{
    QProcess p;
    p.start("/usr/bin/python3", {qEnvironmentVariable("MOR3_SOURCE_DIR") + "/tests/shared/apoio/le_xlsx.py", arquivo});
    if (!p.waitForFinished(60000) || p.exitCode() != 0) {
        ADD_FAILURE() << "le_xlsx.py " << arquivo.toStdString() << ": " << p.readAllStandardError().toStdString();
        return {};
    }
    return QJsonDocument::fromJson(p.readAllStandardOutput()).object();
}

// Indexes count from zero. A row or column beyond the end gives an empty object, as Qt's JSON
// arrays return an undefined value there, so a missing cell reads as an empty text.
QJsonObject CelulaExportada(const QJsonArray& linhas, int linha, int coluna)
{
    return linhas.at(linha).toArray().at(coluna).toObject();
}

// The caller owns the grid, which has no parent, and the grid owns its items. The first row sets
// the number of columns, so no later row should be longer.
QTableWidget* GradeTexto(const QList<QStringList>& linhas)
{
    auto* g = new QTableWidget(int(linhas.size()), int(linhas.value(0).size()));
    for (int r = 0; r < linhas.size(); ++r)
        for (int c = 0; c < linhas[r].size(); ++c)
            g->setItem(r, c, new QTableWidgetItem(linhas[r][c]));
    return g;
}

TEST(PlanilhaExporta, TextosDaGradeViramNumerosEDatas)
{
    QTemporaryDir pasta;
    std::unique_ptr<QTableWidget> g(GradeTexto({{"Valor", "Data", "Codigo", "Zero", "Vazio"},
                                                {"1.234,56", "15/03/2024", "123", "0,00", ""}}));
    g->setColumnWidth(0, 77);
    // The name is given as .xls but the file written is .xlsx, hence the check that no G.xls was
    // left.
    ASSERT_TRUE(StringGridtoExcel(*g, pasta.filePath("G.xls")));
    EXPECT_FALSE(QFile::exists(pasta.filePath("G.xls")));
    const QJsonObject livro = LePlanilhaExportada(pasta.filePath("G.xlsx"));
    const QJsonArray linhas = livro.value("rows").toArray();
    ASSERT_EQ(linhas.size(), 2);
    EXPECT_EQ(CelulaExportada(linhas, 0, 0).value("v").toString(), "Valor");
    // the file keeps the width plus the spreadsheet's own padding
    EXPECT_NEAR(livro.value("widths").toObject().value("0").toDouble(), 77, 1) << "the grid's width, unchanged";
    // The dot groups thousands and the comma marks decimals, so 1.234,56 becomes the number
    // 1234.56. Not every numeric text is converted: 123 and 0,00 below stay as typed.
    EXPECT_EQ(CelulaExportada(linhas, 1, 0).value("v").toString(), "1234.56");
    const QJsonObject data = CelulaExportada(linhas, 1, 1);
    EXPECT_EQ(data.value("fmt").toString(), "dd/mm/yyyy");
    EXPECT_EQ(data.value("v").toString(), "45366") << "15/03/2024 as a spreadsheet date";
    EXPECT_EQ(CelulaExportada(linhas, 1, 2).value("v").toString(), "123");
    EXPECT_EQ(CelulaExportada(linhas, 1, 2).value("fmt").toString(), "0") << "written as text, general format";
    EXPECT_EQ(CelulaExportada(linhas, 1, 3).value("v").toString(), "0,00");
    EXPECT_TRUE(CelulaExportada(linhas, 1, 4).isEmpty()) << "an empty cell stays empty";
}

// Only a two-digit year is windowed: a four-digit year is written as typed.
TEST(PlanilhaExporta, AnoDeQuatroDigitosNaoEJanelado)
{
    struct Caso { const char* texto; const char* serial; };   // "" when the text stays a text
    // The serials count days. 10/05/48 gives the same 54188 as 2048 and 10/05/50 the same 18393 as
    // 1950, so the short years split between 48 and 50. The typed 1948 keeps its century with
    // 17663, exactly 36525 days before 2048. An impossible day, a three-digit year and a lone year
    // stay texts.
    const Caso casos[] = {
        {"10/05/1948", "17663"}, {"10/05/2048", "54188"}, {"10/05/48", "54188"}, {"10/05/50", "18393"},
        {"10/5/1950", "18393"}, {"31/02/2024", ""}, {"10/05/148", ""}, {"1948", ""},
    };
    // Each case takes one column: the heading T in row 0 and its text in row 1, so column i of the
    // file read back belongs to casos[i].
    QList<QStringList> linhas{{}, {}};
    for (const Caso& c : casos) {
        linhas[0] << "T";
        linhas[1] << c.texto;
    }
    QTemporaryDir pasta;
    std::unique_ptr<QTableWidget> g(GradeTexto(linhas));
    ASSERT_TRUE(StringGridtoExcel(*g, pasta.filePath("D.xlsx")));
    const QJsonArray l = LePlanilhaExportada(pasta.filePath("D.xlsx")).value("rows").toArray();
    for (int i = 0; i < int(std::size(casos)); ++i) {
        const QJsonObject celula = CelulaExportada(l, 1, i);
        if (*casos[i].serial) {
            EXPECT_EQ(celula.value("v").toString(), casos[i].serial) << casos[i].texto;
            EXPECT_EQ(celula.value("fmt").toString(), "dd/mm/yyyy") << casos[i].texto;
        } else {
            EXPECT_EQ(celula.value("v").toString(), casos[i].texto) << "kept as text";
        }
    }
}

TEST(PlanilhaExporta, GradeSemArquivoPossivelResponde0)
{
    std::unique_ptr<QTableWidget> g(GradeTexto({{"A"}, {"1"}}));
    // No directory can be created under /proc, so the save fails whatever rights the test runs
    // with.
    EXPECT_FALSE(StringGridtoExcel(*g, "/proc/nao/existe/G.xls"));
}

// Gives each test an open, empty data set and its own temporary folder. CODIGO has a label that
// differs from its name and NOME a display width that differs from its size, which shows which one
// the export uses.
class ExportaDataSet : public ::testing::Test {
protected:
    void SetUp() override
    {
        mem.AddField("CODIGO", db::FieldType::ftInteger).DisplayLabel = "Código";
        auto& nome = mem.AddField("NOME", db::FieldType::ftString, 30);
        nome.DisplayWidth = 25;
        mem.CreateDataSet();
    }
    void Preenche(int n)
    {
        for (int i = 1; i <= n; ++i) {
            mem.Append();
            mem.FieldByName("CODIGO").SetAsInteger(i);
            mem.FieldByName("NOME").SetAsString(QString("ITEM %1").arg(i));
            mem.Post();
        }
    }
    QTemporaryDir pasta;
    db::MemTable mem{"quExporta"};
};

TEST_F(ExportaDataSet, PartesDeMilRegistros)
{
    Preenche(2500);
    // The export walks through all the records, so the cursor starts in the middle to prove that
    // it is put back.
    mem.SetRecNo(1234);
    const QString x = pasta.filePath("X.xls");
    ASSERT_TRUE(GeraExcelFile(&mem, x));
    EXPECT_EQ(mem.RecNo(), 1234) << "the same record before and after";
    // the parts are the whole name followed by their number
    EXPECT_EQ(QDir(pasta.path()).entryList(QDir::Files), (QStringList{"X.xlsx", "X.xlsx1", "X.xlsx2"}));

    const QJsonArray p1 = LePlanilhaExportada(pasta.filePath("X.xlsx1")).value("rows").toArray();
    ASSERT_EQ(p1.size(), 1000) << "header and records 1 to 999";
    const QJsonObject titulo = CelulaExportada(p1, 0, 0);
    EXPECT_EQ(titulo.value("v").toString(), "Código");
    EXPECT_TRUE(titulo.value("bold").toBool());
    EXPECT_EQ(titulo.value("fill").toString(), "FFFF0000");
    // The 25 comes from NOME's DisplayWidth, not from its size of 30.
    EXPECT_NEAR(LePlanilhaExportada(pasta.filePath("X.xlsx1")).value("widths").toObject().value("1").toDouble(), 25, 1);
    EXPECT_EQ(CelulaExportada(p1, 999, 1).value("v").toString(), "ITEM 999");

    const QJsonObject p2 = LePlanilhaExportada(pasta.filePath("X.xlsx2"));
    const QJsonArray l2 = p2.value("rows").toArray();
    ASSERT_EQ(l2.size(), 1000);
    EXPECT_EQ(CelulaExportada(l2, 0, 1).value("v").toString(), "ITEM 1000") << "no header; the first record on row 2";
    const QJsonArray fim = LePlanilhaExportada(pasta.filePath("X.xlsx")).value("rows").toArray();
    ASSERT_EQ(fim.size(), 501);
    EXPECT_EQ(CelulaExportada(fim, 500, 1).value("v").toString(), "ITEM 2500");
}

TEST_F(ExportaDataSet, VazioGravaArquivoSemLinhas)
{
    // An open set without records still produces a file, with not even the header row. A set that
    // was never created, or a null pointer, is refused with false.
    ASSERT_TRUE(GeraExcelFile(&mem, pasta.filePath("V.xls")));
    EXPECT_EQ(LePlanilhaExportada(pasta.filePath("V.xlsx")).value("rows").toArray().size(), 0);
    db::MemTable fechada;
    EXPECT_FALSE(GeraExcelFile(&fechada, pasta.filePath("F.xls")));
    EXPECT_FALSE(GeraExcelFile(nullptr, pasta.filePath("F.xls")));
}

// The popup's notice tells what happened to the file.
TEST(PlanilhaExporta, AvisoDoMenuSoNoSucesso)
{
    QTemporaryDir pasta;
    std::unique_ptr<QTableWidget> g(GradeTexto({{"A"}, {"1,5"}}));
    // The menu action receives no grid, so the test makes this one the focused widget first. Focus
    // needs a shown, active window and a pass of the event loop, and the assertion below stops the
    // test if it did not arrive.
    g->show();
    QApplication::setActiveWindow(g.get());
    g->setFocus();
    QApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), g.get());
    QAction* excel = puPesq()->findChild<QAction*>("miPesqExpExcel");
    ASSERT_NE(excel, nullptr);
    for (const auto& [arquivo, aviso] : {std::pair{pasta.filePath("ok.xls"), "Exportação para Excel concluída com sucesso!"},
                                         std::pair{QString("/proc/nao/existe/G.xls"), "Não foi possível exportar para Excel."}}) {
        // A fresh script for each file keeps the messages apart, and the file name must be queued
        // before trigger() because the action asks for it while running.
        ui::ScriptedInteraction roteiro;
        roteiro.AnswerSaveFile(arquivo);
        excel->trigger();
        EXPECT_EQ(roteiro.LastMessage(), QString::fromUtf8(aviso)) << arquivo.toStdString();
    }
    EXPECT_TRUE(QFile::exists(pasta.filePath("ok.xlsx")));
}

} // namespace
