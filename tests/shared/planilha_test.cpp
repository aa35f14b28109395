// Spreadsheets: the user's workbook computed by LibreOffice Calc through TXls, and the grid export to .xlsx
// read back from the files' own XML.
#include "BancoShared.h"
#include "platform/os/Calc.h"
#include "platform/os/Errors.h"
#include "platform/os/Process.h"
#include "platform/report/XlsxBook.h"
#include "platform/ui/Busy.h"
#include "platform/ui/DBGrid.h"
#include "shared/uXls.h"
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <memory>
#include <QString>
#include <QStringList>

namespace {

// The first sheet of an .xlsx: "rows" of cells {"v", "fmt", "bold"} and the column "widths".
QJsonObject LeXlsx(const QString& arquivo)
{
    // A separate Python script reads the file, so the export isn't checked by the library that
    // wrote it. MOR3_SOURCE_DIR must be set to the source folder for the script to be found.
    QProcess p;
    p.start("/usr/bin/python3", {qEnvironmentVariable("MOR3_SOURCE_DIR") + "/tests/shared/apoio/le_xlsx.py", arquivo});
    // Also covers a Python that couldn't be started or took more than 60 seconds. The failure is
    // recorded and an empty object returned, so the size checks in the tests stop before any cell
    // is compared.
    if (!p.waitForFinished(60000) || p.exitCode() != 0) {
        ADD_FAILURE() << "le_xlsx.py: " << p.readAllStandardError().toStdString();
        return {};
    }
    return QJsonDocument::fromJson(p.readAllStandardOutput()).object();
}
QJsonArray LinhasDoArquivo(const QString& arquivo) { return LeXlsx(arquivo).value("rows").toArray(); }

// Indexes start at 0 and row 0 holds the titles, so data row n is at index n. Numbers and booleans
// come back as text, such as "18000.25" and "true". An index or key that doesn't exist gives an
// empty string, not a crash.
QString Celula(const QJsonArray& linhas, int linha, int coluna, const char* chave = "v")
{
    return linhas.at(linha).toArray().at(coluna).toObject().value(chave).toVariant().toString();
}

// A progress window that counts what it is told and asks to stop after a number of steps (0 = never).
class ProgressoEspiao : public ui::ProgressWindow {
public:
    // Installs itself as the current progress window and the destructor puts the previous one
    // back, so the object only has to be in scope during the export.
    explicit ProgressoEspiao(int pararApos = 0) : pararApos_(pararApos) { anterior_ = ui::SetProgressWindow(this); }
    ~ProgressoEspiao() override { ui::SetProgressWindow(anterior_); }
    void Start(int t, const QString& texto) override
    {
        total = t;
        titulo = texto;
    }
    void Step(const QString&) override { ++passos; }
    void SetText(const QString&) override {}
    void Finish() override { ++terminos; }
    bool AbortRequested() const override { return pararApos_ > 0 && passos >= pararApos_; }
    // total starts at -1 so that a Start that was never called can be told from one with no rows.
    int total = -1, passos = 0, terminos = 0;
    QString titulo;
private:
    int pararApos_;
    // Only borrowed: it is put back on destruction, never deleted.
    ui::ProgressWindow* anterior_;
};

// Gives each export test a table of 12000 rows, a query on it and a visible grid with one hidden
// column.
class Exportacao : public BancoShared {
protected:
    void SetUp() override
    {
        BancoShared::SetUp();
        Executa("create table EXPORTA_TESTE (ID integer not null primary key, NOME varchar(30), VALOR double precision, "
                "DATA date, OCULTA varchar(10))");
        // The loop runs in the database as a single statement, which avoids 12000 separate
        // inserts. Row 1 gets 1.75 and 2026-01-02; the days start again from 2026-01-01 every 365
        // rows.
        Executa("execute block as declare i integer = 1; begin "
                "while (i <= 12000) do begin "
                "insert into EXPORTA_TESTE values (:i, 'Item ' || :i, :i * 1.5 + 0.25, dateadd(mod(:i, 365) day to date "
                "'2026-01-01'), 'x'); i = i + 1; end end");
        q = std::make_unique<db::Query>(&dmGlobal->Database1, &dmGlobal->IBTransaction1);
        q->SetSQLText("select ID, NOME, VALOR, DATA, OCULTA from EXPORTA_TESTE order by ID");
        q->Open();
        // This column is added to the grid without a title, so the exported title must come from
        // the field's label. VALOR and DATA get theirs from the column instead.
        q->FieldByName("NOME").DisplayLabel = "Nome do Item";
        grade = std::make_unique<ui::DBGrid>(q.get());
        grade->AddColumn("ID");
        grade->AddColumn("NOME");
        grade->AddColumn("VALOR", "Valor");
        grade->AddColumn("DATA", "Data");
        grade->AddColumn("OCULTA").Visible = false;
        grade->ApplyColumns();
        grade->show();
    }
    void TearDown() override
    {
        // The grid holds a plain pointer to the query, and the query uses the database connection,
        // so they go in this order and before the base fixture is taken down.
        grade.reset();
        q.reset();
        BancoShared::TearDown();
    }
    std::unique_ptr<db::Query> q;
    std::unique_ptr<ui::DBGrid> grade;
};

} // namespace

TEST_F(Exportacao, DozeMilLinhasEmTresArquivosDeCincoMil)
{
    ProgressoEspiao progresso;
    // Puts the query on row 42, away from both ends, so that a position lost by the export would
    // show.
    q->First();
    q->MoveBy(41);
    const int posicao = q->RecNo();
    ASSERT_TRUE(GridToExcelFile(grade.get(), Pasta() + "/Vendas.xls"));

    // The .xls given by the caller becomes .xlsx, and the number is added from the second file on.
    // With 5000 rows per file, 12000 rows make 5000 + 5000 + 2000.
    const QString arquivos[] = {Pasta() + "/Vendas.xlsx", Pasta() + "/Vendas_2.xlsx", Pasta() + "/Vendas_3.xlsx"};
    EXPECT_FALSE(QFileInfo::exists(Pasta() + "/Vendas_4.xlsx"));
    const int linhasEsperadas[] = {5000, 5000, 2000};
    int primeiroId = 1;
    for (int a = 0; a < 3; ++a) {
        SCOPED_TRACE(arquivos[a].toStdString());
        const QJsonArray linhas = LinhasDoArquivo(arquivos[a]);
        ASSERT_EQ(linhas.size(), linhasEsperadas[a] + 1) << "the titles, then the rows";
        const QStringList titulos{Celula(linhas, 0, 0), Celula(linhas, 0, 1), Celula(linhas, 0, 2), Celula(linhas, 0, 3)};
        EXPECT_EQ(titulos, (QStringList{"ID", "Nome do Item", "Valor", "Data"})) << "the hidden column stays out";
        EXPECT_EQ(linhas.at(0).toArray().size(), 4);
        EXPECT_EQ(Celula(linhas, 0, 1, "bold"), "true");
        EXPECT_EQ(Celula(linhas, 1, 0), QString::number(primeiroId));
        // Each file continues where the one before it ended: 1 to 5000, 5001 to 10000, 10001 to
        // 12000. A row lost or repeated between two files would break this sequence.
        const int ultimoId = primeiroId + linhasEsperadas[a] - 1;
        EXPECT_EQ(Celula(linhas, linhasEsperadas[a], 0), QString::number(ultimoId));
        EXPECT_EQ(Celula(linhas, linhasEsperadas[a], 1), "Item " + QString::number(ultimoId));
        primeiroId = ultimoId + 1;
    }
    // the last row: the amount as a number shown "#.###.##0,00", the date as a date serial
    const QJsonArray ultimo = LinhasDoArquivo(arquivos[2]);
    // Row 2000 of the third file is ID 12000, and 12000 * 1.5 + 0.25 = 18000.25.
    EXPECT_EQ(Celula(ultimo, 2000, 2), "18000.25");
    EXPECT_EQ(Celula(ultimo, 2000, 2, "fmt"), "#,##0.00");
    EXPECT_EQ(Celula(ultimo, 2000, 2, "bold"), "false");
    // 12000 mod 365 = 320 days after 01/01/2026: 17/11/2026, serial 46343
    EXPECT_EQ(Celula(ultimo, 2000, 3), "46343");
    EXPECT_EQ(Celula(ultimo, 2000, 3, "fmt"), "dd/mm/yyyy");
    EXPECT_EQ(Celula(ultimo, 2000, 0, "fmt"), "0") << "whole numbers as plain numbers";
    // The widths are keyed by the column's index from 0, written as text: "1" is NOME and "3" is
    // DATA.
    const QJsonObject larguras = LeXlsx(arquivos[0]).value("widths").toObject();
    EXPECT_NEAR(larguras.value("1").toDouble(), 31, 1) << "the 30 characters of NOME, and one more";
    EXPECT_NEAR(larguras.value("3").toDouble(), 11, 1) << "a date: 10 characters, and one more";

    EXPECT_EQ(progresso.total, 12000);
    EXPECT_EQ(progresso.titulo, "Exportando os Dados para Excel");
    // One step for each data row; the title rows of the three files aren't counted.
    EXPECT_EQ(progresso.passos, 12000);
    EXPECT_EQ(progresso.terminos, 1);
    EXPECT_TRUE(grade->isVisible()) << "the grid comes back";
    EXPECT_EQ(q->RecNo(), posicao) << "and so does the row it was on";
}

TEST_F(Exportacao, CancelarNaJanelaDeProgressoParaComOQueJaFoiGravado)
{
    // The request to stop becomes true once 100 steps are counted, so the file holds 100 rows and
    // the titles, 101 in all. It must still be closed properly, since the script reads it back.
    ProgressoEspiao progresso(100);
    EXPECT_FALSE(GridToExcelFile(grade.get(), Pasta() + "/Parcial"));
    const QJsonArray linhas = LinhasDoArquivo(Pasta() + "/Parcial.xlsx");
    ASSERT_EQ(linhas.size(), 101);
    EXPECT_EQ(Celula(linhas, 100, 0), "100");
    EXPECT_FALSE(QFileInfo::exists(Pasta() + "/Parcial_2.xlsx"));
    EXPECT_EQ(progresso.terminos, 1) << "the progress window closes after a stop too";
}

TEST_F(Exportacao, UmaPastaQueNaoExisteChegaAoChamador)
{
    ProgressoEspiao progresso;
    EXPECT_THROW(GridToExcelFile(grade.get(), Pasta() + "/nao/existe/Vendas"), report::EReportError);
    // The exception must not skip the cleanup: the progress window is finished and the grid is
    // shown again before the error reaches the caller.
    EXPECT_EQ(progresso.terminos, 1);
    EXPECT_TRUE(grade->isVisible());
}

// ---------------------------------------------------------------- TXls

class Planilha : public BancoShared {
protected:
    void SetUp() override
    {
        BancoShared::SetUp();
        // Skipping inside SetUp leaves out the test's body but TearDown still runs, which is why
        // the base fixture is set up first.
        if (os::FindProgram("soffice").isEmpty())
            GTEST_SKIP() << "LibreOffice Calc (soffice) não está instalado; scripts/setup instala "
                            "libreoffice-calc-nogui e python3-uno";
        // the user's template: inputs in A1 and B1, the price in A2
        modelo = Pasta() + "/Preco.xlsx";
        report::XlsxBook livro(modelo);
        livro.WriteNumber(0, 0, 12.34);
        livro.WriteNumber(0, 1, 2.5);
        // Rows and columns count from 0, so (1, 0) is A2. The two branches round to different
        // places, and only the second multiplies by 1.1, so a result shows which one was computed.
        livro.WriteFormula(1, 0, "=IF(A1>10,ROUND(A1*B1,2),ROUND(A1*B1*1.1,1))");
        livro.WriteText(2, 0, "Preço por metro");
        // The workbook must be closed before a test opens it through Calc.
        livro.Close();
    }
    QString modelo;
};

TEST_F(Planilha, GravaEntradasELeOValorCalculado)
{
    TXls xls;
    ASSERT_TRUE(xls.AbrirXLS(modelo)) << xls.Erro().toStdString();
    // The sheet counts from 1, but the row and the column count from 0: (1, 1, 0) is A2 of the
    // first sheet.
    EXPECT_EQ(xls.LerCelularXLS(1, 1, 0), "30.85") << "ROUND(12.34 * 2.5, 2) as the file came";
    // inputs go in as formulas, the way the sales item writes them
    xls.GravarCelularXLS(1, 0, 0, "=500/100");
    EXPECT_EQ(xls.LerCelularXLS(1, 0, 0), "5");
    // 5 isn't above 10, so A2 is ROUND(13.75, 1) = 13.8. Reading it right after the write shows
    // that the change to A1 has already been recalculated.
    EXPECT_EQ(xls.LerCelularXLS(1, 1, 0), "13.8") << "the other branch of the IF: ROUND(5 * 2.5 * 1.1, 1)";
    xls.GravarCelularXLS(1, 0, 1, "=ROUND(1.005*2,2)");
    EXPECT_EQ(xls.LerCelularXLS(1, 0, 1), "2.01");
    xls.GravarCelularXLS(1, 3, 2, "texto livre");
    EXPECT_EQ(xls.LerCelularXLS(1, 3, 2), "texto livre");
    EXPECT_EQ(xls.LerCelularXLS(1, 2, 0), "Preço por metro");
    EXPECT_EQ(xls.LerCelularXLS(1, 9, 9), "") << "an empty cell";
    EXPECT_THROW(xls.LerCelularXLS(2, 0, 0), os::EOSError) << "the template has one sheet";
    xls.FecharXLS();
    // Once closed, a read throws instead of returning an empty text, which could be taken for an
    // empty cell.
    EXPECT_THROW(xls.LerCelularXLS(1, 0, 0), os::EOSError);

    // the workbook is never saved: the template computes as it did, in the same office process
    TXls outra;
    ASSERT_TRUE(outra.AbrirXLS(modelo));
    EXPECT_TRUE(os::CalcRunning());
    // The first object had set A1 to 5; 30.85 shows that the file still has 12.34 there.
    EXPECT_EQ(outra.LerCelularXLS(1, 1, 0), "30.85");
}

TEST_F(Planilha, ArquivoQueNaoAbreDizPorque)
{
    TXls xls;
    EXPECT_FALSE(xls.AbrirXLS(Pasta() + "/falta.xlsx"));
    EXPECT_TRUE(xls.Erro().contains(QString::fromUtf8("não encontrado"))) << xls.Erro().toStdString();
    // A failed open returns false with the reason in Erro and leaves the object closed, so a
    // caller that goes on to write gets an exception.
    EXPECT_FALSE(xls.Aberto());
    EXPECT_THROW(xls.GravarCelularXLS(1, 0, 0, "1"), os::EOSError);
}
