// The standard preview window, offscreen: navigation by buttons and keys, zoom limits, printing refused while
// preparing, Preview() returning when the window closes, and the preview replaying the prepared pages.
#include "ApoioRelatorio.h"
#include "platform/os/Printers.h"
#include "platform/os/Settings.h"
#include "platform/os/Station.h"
#include "platform/report/Preview.h"
#include "platform/report/Printing.h"
#include "platform/report/XlsxBook.h"
#include "platform/ui/ScriptedInteraction.h"
#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <functional>
#include <QColor>
#include <QDir>
#include <QEvent>
#include <QImage>
#include <QList>
#include <QString>
#include <QVariantList>
#include <QWidget>
#include <memory>
#include <vector>
#include <cmath>

using namespace report;

namespace {

// Fills a five-row table in memory and prints it one row to a page, so the reports built here have
// 5 pages. Preview() holds the test until its window closes, so the checks are queued beforehand
// through Depois, which polls from timers and runs them inside that waiting loop; the queued
// function then has to close the windows, or Preview() would not return. Results are carried out
// in local variables and checked afterwards. Tests about button states skip the loop and give a
// hand-built PreparedReport straight to a window that is not shown.
class Visualizacao : public apoio::RelatorioTeste {
protected:
    std::unique_ptr<db::MemTable> t;
    void SetUp() override
    {
        // Both folders point into the test's own directory, which is why the PDF written in place
        // of a printout can be looked for under dir.path().
        os::SetSettingsFolder(dir.path());
        os::SetProgramFolder(dir.path());
        QList<QVariantList> rows;
        // The bound of this loop is the page count the tests expect: i runs from 1 to 5, giving
        // "Página de dados 1" with 1.0 up to "Página de dados 5" with 5.0.
        for (int i = 1; i <= 5; ++i) rows << QVariantList{QString("Página de dados %1").arg(i), double(i)};
        t = apoio::Tabela("quCinco", {"NOME:S", "VALOR:F"}, rows);
    }
    void TearDown() override { os::SetSettingsFolder({}); }
    // One row per page.
    void Monta(Report& r)
    {
        Band& d = r.AddBand(BandKind::Detail, "bnD", 200);
        // A plain pointer: the fixture keeps the table, which outlives the reports because they
        // are locals of the test body.
        d.DataSet = t.get();
        d.AddDataText("dtNome", 10, 10, 100, "", "NOME");
        d.Add(ObjectKind::Shape, "shMoldura", 0, 0, 190, 190).Shape = ShapeKind::Frame;
    }
    static std::vector<StandardPreview*> Janelas()
    {
        std::vector<StandardPreview*> out;
        // Closed windows that still exist are left out by the visibility test, so the count means
        // windows on screen. The order of the list is not fixed; tests that need one particular
        // window open only one.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* p = dynamic_cast<StandardPreview*>(w); p && p->isVisible()) out.push_back(p);
        return out;
    }
    // Runs `fn` from the event loop once `janelas` previews are open and prepared (Preview() is waiting).
    static void Depois(std::function<void()> fn, size_t janelas = 1)
    {
        // The function is captured by value because Depois returns long before the timer fires.
        // Each round is a new single shot of 10 ms, so the event loop keeps running between the
        // polls and the report can go on preparing.
        QTimer::singleShot(10, [fn, janelas] {
            const auto js = Janelas();
            // With janelas = 2 and one window open, 1 >= 2 is false and the poll is armed again; a
            // window still preparing has the same effect.
            bool prontas = js.size() >= janelas;
            for (auto* w : js) prontas = prontas && !w->Preparing();
            if (prontas) fn();
            else Depois(fn, janelas);
        });
    }
    static void Tecla(QWidget* w, int key)
    {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        // sendEvent delivers before it returns, so the page can be checked on the very next line.
        QApplication::sendEvent(w, &press);
    }
};

TEST_F(Visualizacao, NavegaPorBotoesETeclasEFechaComOPreviewRetornando)
{
    Report r("rlCinco");
    Monta(r);
    bool desabilitadoAoPreparar = false;
    r.OnProgress = [&](int, bool done) {
        const auto js = Janelas();
        // Looked at only while the preparation is running; the last such call decides the value.
        // The size check also protects js[0].
        if (!done && js.size() == 1) desabilitadoAoPreparar = !js[0]->btImprimir->isEnabled();
    };
    // A failed ASSERT inside the lambda leaves only the lambda, so this flag is what proves that
    // the checks ran to their end.
    bool verificou = false;
    Depois([&] {
        const auto js = Janelas();
        ASSERT_EQ(js.size(), 1u);
        StandardPreview* w = js[0];
        PreviewWidget* pv = w->Pages();
        EXPECT_EQ(pv->PageCount(), 5);
        EXPECT_EQ(w->lbPagina->text(), "Página 1 de 5");
        EXPECT_TRUE(w->btImprimir->isEnabled());
        w->btProxima->click();
        w->btProxima->click();
        EXPECT_EQ(pv->CurrentPage(), 3);
        w->btAnterior->click();
        EXPECT_EQ(pv->CurrentPage(), 2);
        w->btUltima->click();
        EXPECT_EQ(pv->CurrentPage(), 5);
        // Already on the last page: one more step stays at 5.
        w->btProxima->click();
        EXPECT_EQ(pv->CurrentPage(), 5);
        Tecla(w, Qt::Key_Home);
        EXPECT_EQ(pv->CurrentPage(), 1);
        Tecla(w, Qt::Key_PageDown);
        EXPECT_EQ(pv->CurrentPage(), 2);
        Tecla(w, Qt::Key_End);
        EXPECT_EQ(pv->CurrentPage(), 5);
        w->sePagina->setValue(4);
        EXPECT_EQ(pv->CurrentPage(), 4);
        EXPECT_EQ(w->lbPagina->text(), "Página 4 de 5");
        // The limits hold from both sides: 40 entered in the box ends as 50, and 520 set on the
        // pages ends as 500, with the box following a change it did not start.
        w->seZoom->setValue(40);
        EXPECT_EQ(pv->Zoom(), 50);
        pv->SetZoom(520);
        EXPECT_EQ(pv->Zoom(), 500);
        EXPECT_EQ(w->seZoom->value(), 500);
        pv->SetZoom(100);
        const QImage img = pv->PageImage();
        // A4 width in pixels at 96 dpi: 210 * 96 / 25.4 is 793.70, and adding 0.5 before the cut
        // to int rounds it to 794. It holds only at zoom 100, set just above.
        EXPECT_EQ(img.width(), int(210 * 96 / 25.4 + 0.5));
        img.save(qEnvironmentVariable("MOR3_BUILD_DIR", QDir::tempPath()) + "/report_pages/visualizacao.png");
        w->resize(1000, 700);
        w->grab().save(qEnvironmentVariable("MOR3_BUILD_DIR", QDir::tempPath()) + "/report_pages/janela_visualizacao.png");
        verificou = true;
        w->btFechar->click();
    });
    r.Preview();                                      // returns when the window closes
    EXPECT_TRUE(verificou);
    EXPECT_TRUE(desabilitadoAoPreparar);
    QApplication::processEvents();
    EXPECT_TRUE(Janelas().empty());
}

TEST_F(Visualizacao, DuasVisualizacoesAbertasAoMesmoTempo)
{
    Report a("rlA"), b("rlB");
    Monta(a);
    Monta(b);
    size_t abertas = 0;
    Depois([&] {
        // Queued before b.Preview() blocks. This inner function waits for two windows, runs inside
        // the loop of b and closes both, after which b.Preview() and then a.Preview() return.
        Depois([&] {
            abertas = Janelas().size();
            for (auto* w : Janelas()) w->btFechar->click();
        }, 2);
        b.Preview();                                   // the second opens while the first is showing
    });
    a.Preview();
    EXPECT_EQ(abertas, 2u);
}

TEST_F(Visualizacao, ImpressaoRecusadaEnquantoPrepara)
{
    PreparedReport parcial;
    // The pages exist, so the refusal comes from Finished being false and not from an empty
    // report.
    parcial.Pages.resize(2);
    parcial.Finished = false;
    EXPECT_THROW(Print(parcial, {}, "rlParcial"), EReportError);
    StandardPreview w;
    w.SetReport(std::make_shared<PreparedReport>(parcial), "rlParcial");
    EXPECT_FALSE(w.btImprimir->isEnabled());
}

TEST_F(Visualizacao, EnviarSoComAcaoDeEnvio)
{
    PreparedReport pronto;
    pronto.Title = "Pedido 7";
    pronto.Pages.resize(1);
    pronto.Finished = true;
    StandardPreview w;
    w.SetReport(std::make_shared<PreparedReport>(pronto), "rlPronto");
    // isHidden() reads the button's own state; isVisible() would be false in any case, as the
    // window is never shown.
    EXPECT_TRUE(w.btEnviar->isHidden());
    QString enviado;
    w.SetOnSend([&](const PreparedReport& r) { enviado = r.Title; });
    EXPECT_FALSE(w.btEnviar->isHidden());
    EXPECT_EQ(w.btEnviar->text(), "Enviar");
    w.btEnviar->click();
    EXPECT_EQ(enviado, "Pedido 7");
}

TEST_F(Visualizacao, VisualizacaoModalTambemEnvia)
{
    Report r("rlModal");
    Monta(r);
    QString enviado;
    r.OnSend = [&](const PreparedReport& p) { enviado = QString::number(p.PageCount()); };
    r.SaveFormats = {"Documento PDF (*.pdf)", "Formato RichText (*.rtf)"};
    ui::ScriptedInteraction dlg;
    // Scripted before the click, because the save dialog is asked for inside btSalvar's click.
    dlg.AnswerSaveFile("");
    bool visivel = false;
    Depois([&] {
        auto* w = Janelas().at(0);
        visivel = !w->btEnviar->isHidden();
        w->btSalvar->click();
        w->btEnviar->click();
        w->btFechar->click();
    });
    r.PreviewModal();
    EXPECT_TRUE(visivel);
    EXPECT_EQ(enviado, "5");
    ASSERT_FALSE(dlg.History().isEmpty());
    EXPECT_EQ(dlg.History().last().items.value(1), "Documento PDF (*.pdf);;Formato RichText (*.rtf)");
}

TEST_F(Visualizacao, VisualizarImprimirEExportarNaoRepetemAsRegras)
{
    ui::ScriptedInteraction dlg;
    dlg.AnswerQuestion("Sim", "Imprimir a linha?");
    Report r("rlPergunta");
    Monta(r);
    bool perguntou = false;
    r.FindBand("bnD")->BeforePrint = [&](Band&, bool& print) {
        // The event comes once for each row printed, and the flag lets only the first one ask;
        // later calls leave print as they received it.
        if (!perguntou) print = ui::interaction().Question("Imprimir a linha?", {"Sim", "Não"}) == "Sim";
        perguntou = true;
    };
    std::vector<PrintResult> impressos;
    r.AfterPrint = [&](Report&, const PrintResult& p) { impressos.push_back(p); };
    Depois([&] {
        auto* w = Janelas().at(0);
        w->btImprimir->click();                        // no printer here: a PDF and the notice
        w->btFechar->click();
    });
    r.Preview();
    ExportText(r.Prepared(), Caminho("r.txt"));
    int perguntas = 0;
    for (const auto& s : dlg.History()) perguntas += s.kind == ui::PromptKind::Question;
    EXPECT_EQ(perguntas, 1);
    // With a printer installed the outcome depends on the machine, so the PDF and its notice are
    // checked only where there is none.
    if (os::PrinterNames().isEmpty()) {
        ASSERT_EQ(impressos.size(), 1u);
        EXPECT_EQ(impressos[0].kind, PrintResult::Kind::PdfFile);
        EXPECT_FALSE(impressos[0].Printed());
        EXPECT_EQ(dlg.LastMessage(), QString("Nenhuma impressora instalada. O relatório foi gravado em %1.").arg(impressos[0].file));
        EXPECT_TRUE(impressos[0].file.startsWith(dir.path() + "/Impressoes/rlPergunta_"));
        EXPECT_EQ(apoio::Info(impressos[0].file).pages, 5);
    }
}

TEST_F(Visualizacao, PaginaDaVisualizacaoIgualAoPdf)
{
    Report r("rlIgual");
    Monta(r);
    r.Prepare();
    const QString pdf = Caminho("igual.pdf");
    ExportPdf(r.Prepared(), pdf);
    StandardPreview w;
    w.SetReport(r.SharedPrepared(), "rlIgual");
    w.show();
    w.Pages()->SetPage(2);
    w.Pages()->SetZoom(100);
    const QImage tela = w.Pages()->widget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // Renders page 2 alone at 96 dpi, the scale the screen has at zoom 100, so that the images can
    // match pixel by pixel. With -singlefile the name gets no page number and the result is
    // pop.png.
    apoio::Roda("pdftoppm", {"-png", "-r", "96", "-f", "2", "-l", "2", "-singlefile", pdf, Caminho("pop")});
    const QImage papel = QImage(Caminho("pop.png")).convertToFormat(QImage::Format_RGB32);
    // Has to stop the test on a mismatch: the loop below uses the screen's coordinates to read the
    // paper image.
    ASSERT_EQ(tela.size(), papel.size());
    int diferentes = 0;
    for (int y = 0; y < tela.height(); ++y)
        for (int x = 0; x < tela.width(); ++x)
            if (std::abs(QColor(tela.pixel(x, y)).lightness() - QColor(papel.pixel(x, y)).lightness()) > 128) ++diferentes;
    // Only differences above half of the lightness range were counted, so softened edges pass; of
    // those, under 1% is accepted, about 8916 pixels in an image of 794 by 1123.
    EXPECT_LT(diferentes, tela.width() * tela.height() / 100);
}

} // namespace
