// The report viewer over a real session: the save entries written and read back, the progress texts, the
// page prompt's bounds, the company parameter that takes print, save and e-mail away, the paper files, the
// PDF of the e-mail through the registered window, and the messages of a failed save or open.
#include "ApoioRelatorios.h"
#include "core/uSessao.h"
#include "platform/os/Settings.h"
#include "platform/report/Export.h"
#include "platform/report/Prepared.h"
#include "platform/ui/StatusPanels.h"
#include "reports/uVisualizadorRelatorio.h"
#include "shared/uGlobal.h"
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QPushButton>
#include <QObject>
#include <QTimer>
#include <QWidget>
#include <QString>
#include <QStringList>
#include <memory>
#include <stdexcept>
#include <QEvent>
#include <QIODevice>

namespace {

using teste::SessaoRelatorio;

// Drives the report viewer the way a user would, with clicks, keys and scripted prompt answers,
// and checks the status panels, the files written and the messages shown. Answers are queued on ui
// before the click or key that opens the prompt, because the action runs to its end inside that
// call. Many tests build the viewer straight over a report of numbered rows and use it without
// showing it; the last one goes through the report's own Preview. User name, company parameter,
// e-mail fields and the registered e-mail window are shared state, which the tests set beforehand
// and mostly put back by hand.
QString Painel(TfmVisualizadorRelatorio& w, int i) { return w.StatusBar()->Panels(i).Text(); }

// Delivers the key press straight to the widget, so neither focus nor a running event loop is
// needed. The call returns after the key has been handled, including any prompt it opened.
void Tecla(QWidget* w, int key, Qt::KeyboardModifiers mod = Qt::NoModifier)
{
    QKeyEvent e(QEvent::KeyPress, key, mod);
    QApplication::sendEvent(w, &e);
}

// Reads the file as Latin-1 lines ended by CR LF. A file that cannot be opened and an empty one
// both give an empty list.
QStringList LinhasArquivo(const QString& arquivo)
{
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly)) return {};
    QStringList l = QString::fromLatin1(f.readAll()).split("\r\n");
    // The line end after the last line leaves one empty piece in the split, so "a" and "b", each
    // with its line end, give two lines and not three. Only one such piece is dropped.
    if (!l.isEmpty() && l.last().isEmpty()) l.removeLast();
    return l;
}

// Saves one report through each entry of the save dialog. The entry's extension is added unless
// the typed name already ends with it.
TEST_F(SessaoRelatorio, CadaEntradaDoSalvarGravaUmArquivoComUmaSoExtensao)
{
    auto r = Relatorio(50);
    TfmVisualizadorRelatorio w(*r);
    ASSERT_EQ(TfmVisualizadorRelatorio::FiltrosSalvar().size(), 9);
    // The list counts from 0 while SalvarRelatorio takes the dialog's index, which counts from 1:
    // this is the entry saved as index 6 below.
    EXPECT_EQ(TfmVisualizadorRelatorio::FiltrosSalvar()[5], "Documento Excel (*.xlsx)");
    // An empty contem means that the file only has to exist; its bytes are not searched.
    struct Caso { int indice; QString digitado, esperado; QString contem; };
    // Later checks reopen rel.pdf, rel.qrp and dados.txt, so no later case may write over them.
    // Entries 1 and 7 both give .txt, hence the different typed name for entry 7.
    const Caso casos[] = {
        {1, "rel", "rel.txt", "Linha 50"},
        {2, "rel.htm", "rel.htm", "Linha 50"},
        {3, "rel.qrp", "rel.qrp", ""},
        {3, "a.pdf", "a.pdf.qrp", ""},            // another extension stays: one appended
        {4, "rel", "rel.doc", "Linha 50"},
        {5, "rel", "rel.csv", "Linha 50"},
        {6, "rel", "rel.xlsx", ""},
        {7, "dados", "dados.txt", "Linha 50"},
        {8, "rel.pdf", "rel.pdf", ""},
        {9, "rel", "rel.xml", "Linha 50"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.indice);
        const QString gravado = w.SalvarRelatorio(Pasta() + c.digitado, c.indice);
        EXPECT_EQ(gravado, Pasta() + c.esperado);
        ASSERT_TRUE(QFile::exists(gravado));
        if (!c.contem.isEmpty()) {
            QFile f(gravado);
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            EXPECT_TRUE(QString::fromLatin1(f.readAll()).contains(c.contem));
        }
    }
    EXPECT_EQ(ui.LastMessage(), "Operação efetuada com sucesso!");
    EXPECT_FALSE(QFile::exists(Pasta() + "rel.pdf.pdf"));
    // The PDF holds every row over two pages; the saved report opens with the same pages.
    EXPECT_EQ(apoio::Info(Pasta() + "rel.pdf").pages, 2);
    const QString texto = apoio::Texto(Pasta() + "rel.pdf", 2);
    EXPECT_TRUE(texto.contains("Linha 50")) << texto.toStdString();
    EXPECT_TRUE(texto.contains("75,00")) << texto.toStdString();
    EXPECT_EQ(report::PreparedReport::Open(Pasta() + "rel.qrp").PageCount(), 2);
    // The structured text is the table's fixed-width dump, not the pages.
    EXPECT_EQ(LinhasArquivo(Pasta() + "dados.txt").size(), 50);
}

// The page prompt accepts 1 up to the last page, here 3. Zero, a negative number and a page past
// the end must leave the viewer where it was.
TEST_F(SessaoRelatorio, AndamentoEPaginaInformadaDentroDosLimites)
{
    auto r = Relatorio(120);
    TfmVisualizadorRelatorio w(*r);
    EXPECT_EQ(Painel(w, 0), "Relatório Finalizado.");
    EXPECT_EQ(Painel(w, 1), "Total de Páginas: 3");
    EXPECT_EQ(Painel(w, 3), "Andamento: 100 % Gerado");
    EXPECT_EQ(w.UltimaPagina(), 3);
    for (int p : {0, -1, 4}) {
        iAuxiliarGeral = 2;
        // Starting from the middle page makes a refused jump visible: had 0 been pulled up to 1 or
        // 4 down to 3, the page would have changed.
        w.IrParaPagina(2);
        ui.AnswerNumber(p);
        Tecla(&w, Qt::Key_N, Qt::ControlModifier);
        EXPECT_EQ(w.qrpvVisualizador->CurrentPage(), 2) << p;
    }
    ui.AnswerNumber(3);
    Tecla(&w, Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(w.qrpvVisualizador->CurrentPage(), 3);
    EXPECT_EQ(Painel(w, 2), "Página Atual: 3");
    Tecla(&w, Qt::Key_Home);
    EXPECT_EQ(w.qrpvVisualizador->CurrentPage(), 1);
    Tecla(&w, Qt::Key_End);
    EXPECT_EQ(w.qrpvVisualizador->CurrentPage(), 3);
}

// A report still being prepared can be viewed but not printed: the click leaves the count of
// printed pages at zero. The progress text also differs, with decimals until the report is
// finished.
TEST_F(SessaoRelatorio, ImprimeSoComORelatorioFinalizado)
{
    auto r = Relatorio(10);
    // Set before the viewer is built, since the panels are checked right after construction.
    r->Prepared().Finished = false;
    TfmVisualizadorRelatorio w(*r);
    EXPECT_EQ(Painel(w, 0), "Processando Relatório. Aguarde...");
    EXPECT_EQ(Painel(w, 3), "Andamento: 100,00 % Gerado");
    w.bbImprimir->click();
    EXPECT_EQ(w.UltimaImpressao.pages, 0);
}

// With the parameter at "R", SYSDBA keeps print, save and e-mail while another user loses them.
TEST_F(SessaoRelatorio, ParametroRTiraImprimirSalvarEEmailDoUsuarioComum)
{
    Parametro("PVINTEGRAPENDENCIA", "R");
    struct Caso { QString usuario, relatorio; bool habilitado; };
    const Caso casos[] = {{"SYSDBA", "qrLinhas", true}, {"VENDEDOR", "qrLinhas", false}};
    for (const Caso& c : casos) {
        // The user is changed before the viewer is created and shown; the buttons are read only
        // after Show.
        IbUserName = c.usuario;
        auto r = Relatorio(3);
        TfmVisualizadorRelatorio w(*r);
        w.Show();
        for (QPushButton* b : {w.bbImprimir, w.sbSalvar, w.sbEmail}) EXPECT_EQ(b->isEnabled(), c.habilitado) << c.usuario.toStdString();
        w.Close();
    }
    Parametro("PVINTEGRAPENDENCIA", "2");
    IbUserName = "VENDEDOR";
    auto r = Relatorio(3);
    TfmVisualizadorRelatorio outro(*r);
    outro.Show();
    EXPECT_TRUE(outro.bbImprimir->isEnabled());
    // Under the value "2" the same ordinary user may print, but not a report named qrRP, which
    // also loses the fonts button. The first viewer was checked before this renaming, and a second
    // is built to see the new name.
    r->Name = "qrRP";
    TfmVisualizadorRelatorio rp(*r);
    rp.Show();
    EXPECT_FALSE(rp.bbImprimir->isEnabled());
    EXPECT_FALSE(rp.bbFontes->isEnabled());
    // The user name is global, so the administrator is put back for the tests that follow.
    IbUserName = "SYSDBA";
}

// Follows the paper button through margins and a custom size, then the file that keeps the paper
// settings.
TEST_F(SessaoRelatorio, MargemDuasVezesEVerIniEstendido)
{
    auto r = Relatorio(3);
    TfmVisualizadorRelatorio w(*r);
    ui.AnswerQuestion("Margem").AnswerText("10").AnswerText("8");
    w.bbPapel->click();
    // Margins are given a second time to prove that the file is written anew: it must hold only
    // the last pair, in four lines. The comma decimal is stored as typed and read as 12.5 mm.
    ui.AnswerQuestion("Margem").AnswerText("12,5").AnswerText("7");
    w.bbPapel->click();
    EXPECT_EQ(LinhasArquivo(sCaminhoSistema + "Ver_margem.ini"),
              (QStringList{"[Margem Superior]", "12,5", "[Margem Esquerda]", "7"}));
    EXPECT_DOUBLE_EQ(r->Page.TopMargin, 12.5);
    // A text that is not a number changes nothing.
    ui.AnswerQuestion("Informar").AnswerText("abc").AnswerText("2000");
    w.bbPapel->click();
    EXPECT_EQ(ui.LastMessage(), "Dimensão Informada Inválida");
    EXPECT_DOUBLE_EQ(r->Page.Width, 210);
    // Sizes are typed in hundredths of a millimetre, so 15000 by 20000 gives 150 by 200 mm. The
    // pages already prepared take the new size too, not just the report's page settings.
    ui.AnswerQuestion("Informar").AnswerText("15000").AnswerText("20000");
    w.bbPapel->click();
    EXPECT_DOUBLE_EQ(r->Page.Width, 150);
    EXPECT_DOUBLE_EQ(r->Prepared().Pages[0].size.height(), 200);
    // ver.ini of three lines grows to eight with the first four kept.
    ASSERT_TRUE(GravarLinhasArquivo(sCaminhoSistema + "ver.ini", {"[Largura]", "2100", "[Comprimento]"}));
    // Headings and values alternate, so the fourth line, the value under [Comprimento], does not
    // exist yet. The check below passes over it and compares the three lines before it and the
    // four after it.
    w.SalvarConfiguracaoVer("S");
    const QStringList ver = LinhasArquivo(sCaminhoSistema + "ver.ini");
    ASSERT_EQ(ver.size(), 8);
    EXPECT_EQ(ver.mid(0, 3), (QStringList{"[Largura]", "2100", "[Comprimento]"}));
    EXPECT_EQ(ver.mid(4), (QStringList{"[PageSize]", "Default", "[SubstituirFolha]", "S"}));
}

// Sends the report first as a PDF attachment and then as message body, with a callback in place of
// the e-mail window.
TEST_F(SessaoRelatorio, EmailEmPdfPelaJanelaRegistrada)
{
    EnvioEmailRelatorio enviado;
    // The callback writes to a local variable, so the earlier one is put back before the test
    // ends.
    const auto envioAntes = RegistrarEnvioEmailRelatorio([&](const EnvioEmailRelatorio& e) { enviado = e; });
    auto r = Relatorio(5);
    sEmailDestino = "cliente@exemplo.com.br";
    sEmailAssunto = "Pedido 12";
    // Given without an extension; the attachment is created in the system folder as Pedido12.pdf.
    sNomeArquivoPDF = "Pedido12";
    // Created with new because caFree makes the viewer delete itself on closing; it must not be
    // touched after Close.
    auto* w = new TfmVisualizadorRelatorio(*r);
    w->DefaultCloseAction = ui::CloseAction::caFree;
    w->Show();
    ui.AnswerQuestion("PDF", "Deseja anexar arquivo texto ou no corpo do email?");
    w->sbEmail->click();
    ASSERT_EQ(enviado.Arquivos, QStringList{sCaminhoSistema + "Pedido12.pdf"});
    EXPECT_EQ(enviado.Destino, "cliente@exemplo.com.br");
    EXPECT_EQ(enviado.Assunto, "Pedido 12");
    EXPECT_TRUE(apoio::Texto(enviado.Arquivos[0]).contains("Linha 5"));
    // The message body holds the pages' text.
    ui.AnswerQuestion("Corpo");
    w->sbEmail->click();
    // The body is checked for presence before it is read.
    ASSERT_TRUE(enviado.Corpo);
    EXPECT_TRUE(enviado.Corpo->contains("Linha 3"));
    w->Close();
    // The deletion is deferred and no event loop is running here, so it is carried out by hand
    // before the globals are checked.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(sEmailDestino, "cliente@exemplo.com.br");
    // Closing the viewer empties the subject but keeps the recipient.
    EXPECT_TRUE(sEmailAssunto.isEmpty());
    RegistrarEnvioEmailRelatorio(envioAntes);
    sNomeArquivoPDF.clear();
    sEmailDestino.clear();
}

// Each failure must end in a message to the user, not in an exception out of the click. A failed
// PDF has its own text, different from that of the other formats.
TEST_F(SessaoRelatorio, FalhasDeSalvarEAbrirSaoAvisadas)
{
    auto r = Relatorio(5);
    TfmVisualizadorRelatorio w(*r);
    ui.AnswerSaveFile(Pasta() + "nao/existe/rel.pdf");
    w.sbSalvar->click();
    EXPECT_TRUE(ui.LastMessage().startsWith("Falha ao exportar relatório para PDF.")) << ui.LastMessage().toStdString();
    ui.AnswerSaveFile(Pasta() + "nao/existe/rel.csv");
    w.sbSalvar->click();
    EXPECT_TRUE(ui.LastMessage().startsWith("Falha ao salvar o relatório. \n")) << ui.LastMessage().toStdString();
    // The extension is right but the content is plain text, so opening has to fail on what is
    // inside the file.
    ASSERT_TRUE(GravarLinhasArquivo(Pasta() + "velho.qrp", {"QRP antigo"}));
    ui.AnswerOpenFile(Pasta() + "velho.qrp");
    w.sbAbrir->click();
    EXPECT_EQ(ui.LastMessage(), "Não foi possível abrir relatório");
    // The e-mail window fails: the failure is told, nothing sent.
    const auto envioAntes = RegistrarEnvioEmailRelatorio(
        [](const EnvioEmailRelatorio&) { throw std::runtime_error("servidor de e-mail recusou"); });
    ui.AnswerQuestion("TXT");
    w.sbEmail->click();
    RegistrarEnvioEmailRelatorio(envioAntes);
    EXPECT_TRUE(ui.LastMessage().startsWith("Falha ao enviar e-mail\n")) << ui.LastMessage().toStdString();
}

// The save dialog starts in a folder that exists: a folder set that is gone, or a user without a documents
// folder, never has the missing folder's name ("Documents") proposed as the file's name.
TEST_F(SessaoRelatorio, SalvarComecaNumaPastaQueExiste)
{
    auto r = Relatorio(5);
    TfmVisualizadorRelatorio w(*r);
    const QString existe = Pasta() + "relatorios";
    ASSERT_TRUE(QDir().mkpath(existe));
    struct Caso { QString configurada; QString esperada; };
    // A folder that exists must be used as it is. For the missing one no particular replacement is
    // expected, only that it is a real folder.
    const Caso casos[] = {{existe, existe}, {Pasta() + "nao/existe", {}}};
    for (const Caso& c : casos) {
        // The viewer already exists when the setting is written, so this also shows that the
        // folder is looked up at each save.
        os::WriteSetting("Relatorios/PastaSalvar", c.configurada);
        ui.AnswerSaveFile({});
        w.sbSalvar->click();
        ASSERT_FALSE(ui.History().isEmpty());
        // If the prompt recorded no folder this is an empty text, which the directory check below
        // rejects.
        const QString pasta = ui.History().last().items.value(0);
        EXPECT_TRUE(QFileInfo(pasta).isDir()) << pasta.toStdString();
        if (!c.esperada.isEmpty()) {
            EXPECT_EQ(pasta, c.esperada);
        }
    }
}

// Preview returns only after the viewer has closed, so a timer started beforehand has to find the
// window and close it from within.
TEST_F(SessaoRelatorio, VisualizaRelatorioVoltaQuandoAJanelaFecha)
{
    auto r = Relatorio(5);
    UsaVisualizador(*r);
    bool viu = false;
    QTimer vigia;
    vigia.setInterval(10);
    QObject::connect(&vigia, &QTimer::timeout, [&] {
        // Preview creates the viewer itself, so the test has no pointer to it and searches the
        // visible top-level windows.
        for (QWidget* t : QApplication::topLevelWidgets())
            if (auto* v = dynamic_cast<TfmVisualizadorRelatorio*>(t); v && v->isVisible()) {
                // Stopped before the click so that no further tick acts on a window that is
                // closing.
                vigia.stop();
                viu = v->Estado() == "Relatório Finalizado.";
                v->bbSair->click();
            }
    });
    vigia.start();
    sIdRelatorio = "_quLinhas";
    r->Preview();
    EXPECT_TRUE(viu);
    // The layout id set above lasts for one viewing and is empty again when Preview returns.
    EXPECT_TRUE(sIdRelatorio.isEmpty());
    EXPECT_EQ(sNomeArquivoPDF, "");
}

} // namespace
