// The template viewer: the user's override file, its prefix, the viewer's variables, a branch that does not
// exist, save by extension, the attachment name from the template's variable, the alteration refused for a
// template that is not editable, and the headless PDF and JPEG exports.
#include "ApoioRelatorios.h"
#include "core/uSessao.h"
#include "platform/os/Printers.h"
#include "platform/os/Settings.h"
#include "platform/os/Station.h"
#include "platform/ui/ScriptedInteraction.h"
#include "platform/report/Template.h"
#include "reports/uVisualizadorRelatorio.h"
#include "reports/uVisualizadorRelatorioFR.h"
#include <QApplication>
#include <QSpinBox>
#include "platform/ui/StatusPanels.h"
#include <QLineEdit>
#include <QKeyEvent>
#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QObject>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

namespace {

class VisualizadorFR : public teste::SessaoRelatorio {
protected:
    void SetUp() override
    {
        SessaoRelatorio::SetUp();
        sCaminhoMorRel = Pasta() + "MorRel/";
        QDir().mkpath(sCaminhoMorRel);
        os::SetExecutableName("SISTEMA");
    }
    // A template with a title label, the description variable and one data row of "Relatorio".
    std::unique_ptr<report::Report> Modelo(const QString& titulo, bool comEmpresa = true)
    {
        dados.push_back(apoio::Tabela("quPedido", {"NUMERO:S"}, {{"123"}}));
        auto r = std::make_unique<report::Report>("frTeste");
        r->Description = QString::fromUtf8("Descrição do teste");
        r->SetDataSet("Relatorio", dados.back().get());
        report::Band& t = r->AddBand(report::BandKind::Title, "Titulo1", 20);
        t.AddLabel("lbTitulo", 10, 0, titulo, 120);
        t.AddLabel("lbSub", 10, 6, "Sub:[SubTiulo]", 120);
        t.AddLabel("lbSub2", 10, 12, "Outro:[SubTitulo]", 120);
        if (comEmpresa) t.AddDataText("lbEmpresa", 100, 12, 80, "EA", "NOME");
        report::Band& d = r->AddBand(report::BandKind::Detail, "Dados1", 6);
        d.DataSetName = "Relatorio";
        d.AddDataText("dtNumero", 10, 0, 30, "Relatorio", "NUMERO");
        r->SetVariable("SubTitulo", QString("intocada"));
        return r;
    }
    // Shows the template; while the viewer is up, `olha` runs and the window closes.
    void Exibe(report::Report& r, const std::function<void(TfmVisualizadorRelatorioFR&)>& olha,
               const QString* filial = nullptr)
    {
        QTimer vigia;
        vigia.setInterval(10);
        QObject::connect(&vigia, &QTimer::timeout, [&] {
            for (QWidget* t : QApplication::topLevelWidgets())
                if (auto* v = dynamic_cast<TfmVisualizadorRelatorioFR*>(t); v && v->isVisible()) {
                    vigia.stop();
                    olha(*v);
                    v->bbSair->click();
                }
        });
        vigia.start();
        if (filial) ExibirRelatorioFR(r, *filial);
        else ExibirRelatorioFR(r);
    }
    std::vector<std::unique_ptr<db::MemTable>> dados;
};

TEST_F(VisualizadorFR, ArquivoDoUsuarioSubstituiOModelo)
{
    auto r = Modelo("Titulo Original");
    QString pdf;
    Exibe(*r, [&](TfmVisualizadorRelatorioFR& v) {
        EXPECT_EQ(v.Estado(), "Relatório Finalizado.");
        EXPECT_EQ(v.ArquivoModelo(), sCaminhoMorRel + "SISTEMAfrTeste.json");
        pdf = v.SalvarRelatorio(Pasta() + "antes", 7);
    });
    ASSERT_EQ(pdf, Pasta() + "antes.pdf");
    QString texto = apoio::Texto(pdf);
    EXPECT_TRUE(texto.contains("Titulo Original"));
    EXPECT_TRUE(texto.contains(QString::fromUtf8("Sub:Descrição do teste")));
    EXPECT_TRUE(texto.contains("Outro:intocada"));
    EXPECT_TRUE(texto.contains("MATRIZ"));
    EXPECT_TRUE(texto.contains("123"));
    // The user's file, with another title, is used on the next showing.
    auto outro = Modelo("Titulo Do Usuario");
    report::Template::Save(*outro, sCaminhoMorRel + "SISTEMAfrTeste.json");
    Exibe(*r, [&](TfmVisualizadorRelatorioFR& v) { pdf = v.SalvarRelatorio(Pasta() + "depois.pdf", 1); });
    ASSERT_EQ(pdf, Pasta() + "depois.pdf");   // the typed ".pdf" wins over the text entry
    texto = apoio::Texto(pdf);
    EXPECT_TRUE(texto.contains("Titulo Do Usuario"));
    EXPECT_TRUE(texto.contains("123"));
    // With a report-options name, that is the prefix.
    r->OptionsName = "MeuRelatorio";
    Exibe(*r, [&](TfmVisualizadorRelatorioFR& v) {
        EXPECT_EQ(v.ArquivoModelo(), sCaminhoMorRel + "MeuRelatoriofrTeste.json");
        EXPECT_TRUE(v.SalvarRelatorio(Pasta() + "nada.abc", 1).isEmpty());   // no such export
    });
    EXPECT_FALSE(QFile::exists(Pasta() + "nada.abc"));
}

TEST_F(VisualizadorFR, ModeloQuebradoEFilialInexistente)
{
    auto r = Modelo("Titulo");
    const QString arquivo = sCaminhoMorRel + "SISTEMAfrTeste.json";
    {
        QFile f(arquivo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("{ \"format\": ");
    }
    ExibirRelatorioFR(*r);
    EXPECT_TRUE(ui.LastMessage().startsWith(QString::fromUtf8("Falha ao visualizar o relatório.\nModelo de relatório inválido")))
        << ui.LastMessage().toStdString();
    QFile::remove(arquivo);
    const QString filial = "99";   // no such branch
    bool viu = false;
    Exibe(*r, [&](TfmVisualizadorRelatorioFR& v) {
        viu = v.Estado() == "Relatório Finalizado.";
        EXPECT_TRUE(v.QuEmpresaSelecionada->Active());
        EXPECT_TRUE(v.QuEmpresaSelecionada->Eof());
    }, &filial);
    EXPECT_TRUE(viu) << ui.LastMessage().toStdString();
}

TEST_F(VisualizadorFR, NomeDoAnexoPelaVariavel)
{
    auto r = Modelo("Titulo");
    struct Caso { const char* variavel; const char* esperado; };
    const Caso casos[] = {
        {"'Pedido ' + <Relatorio.\"NUMERO\">", "Pedido___123"},
        {"'Pedido'+<Outro.\"NUMERO\">", "Pedido"},
        {"'Pedido' > 2", "Arquivo"},
        {"'Pedido <1'", "Pedido_<1"},
        {"", "Arquivo"},
    };
    Exibe(*r, [&](TfmVisualizadorRelatorioFR& v) {
        for (const Caso& c : casos) {
            v.LerRelatorio().SetVariable("NomeArquivoAnexoEmail", QString::fromUtf8(c.variavel));
            EXPECT_EQ(v.NomeArquivoAnexo(), QString::fromUtf8(c.esperado)) << c.variavel;
        }
    });
}

TEST_F(VisualizadorFR, ModeloNaoEditavelRecusaAlterar)
{
    auto r = Modelo("Titulo");
    r->Editable = false;
    Exibe(*r, [&](TfmVisualizadorRelatorioFR& v) { v.bbFontes->click(); });
    EXPECT_EQ(ui.LastMessage(), QString::fromUtf8("Este relatório NÃO é editável"));
    EXPECT_FALSE(QFile::exists(sCaminhoMorRel + "SISTEMAfrTeste.json"));
}

// Each viewer names itself in its caption: "Ver - " the banded one, "Fast - " the template one.
TEST_F(VisualizadorFR, CadaVisualizadorComSuaLegenda)
{
    auto r = Modelo("Titulo");
    QString legenda;
    Exibe(*r, [&](TfmVisualizadorRelatorioFR& v) { legenda = v.windowTitle(); });
    EXPECT_EQ(legenda, QString::fromUtf8("Fast - Visualizador de Relatório do Dravento Morvanto 3"));
    auto lista = Relatorio(2);
    TfmVisualizadorRelatorio ver(*lista);
    EXPECT_EQ(ver.windowTitle(), QString::fromUtf8("Ver - Visualizador de Relatório do Dravento Morvanto 3"));
}

// "Ir Para Página": the button and Enter in the page field go to the page typed and select the field's text.
TEST_F(VisualizadorFR, EnterNoCampoDaPaginaVaiAPagina)
{
    auto r = Modelo("Titulo");
    dados.push_back(apoio::Tabela("quPaginas", {"NUMERO:S"}, {{"1"}, {"2"}, {"3"}}));
    r->SetDataSet("Relatorio", dados.back().get());
    r->FindBand("Dados1")->Height = 250;   // one row a page
    int paginas = 0, depoisDoEnter = 0, depoisDoBotao = 0;
    QString painel, selecionado;
    Exibe(*r, [&](TfmVisualizadorRelatorioFR& v) {
        paginas = v.sePagina->maximum();
        v.activateWindow();
        v.sePagina->setFocus();
        v.sePagina->setValue(3);
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(v.sePagina, &enter);
        depoisDoEnter = v.frPreview->CurrentPage();
        painel = v.StatusBar()->Panels(2).Text();
        v.sePagina->setValue(2);
        v.sbIr->click();
        depoisDoBotao = v.frPreview->CurrentPage();
        selecionado = v.sePagina->findChild<QLineEdit*>()->selectedText();
    });
    ASSERT_EQ(paginas, 3);
    EXPECT_EQ(depoisDoEnter, 3);
    EXPECT_EQ(painel, QString::fromUtf8("Página Atual: 3"));
    EXPECT_EQ(depoisDoBotao, 2);
    EXPECT_EQ(selecionado, "2");
}

TEST_F(VisualizadorFR, ExportaSemJanela)
{
    auto r = Modelo("Exportado Direto", false);
    r->SetVariable("SubTiulo", QString("completo"));   // the caller's template is complete
    ExportaPDF(*r, Pasta() + "direto.pdf", true);
    ASSERT_TRUE(QFile::exists(Pasta() + "direto.pdf")) << ui.LastMessage().toStdString();
    const QString texto = apoio::Texto(Pasta() + "direto.pdf");
    EXPECT_TRUE(texto.contains("Exportado Direto"));
    ExportaJPEG(*r, Pasta() + "direto.jpeg", "1");
    EXPECT_FALSE(QImage(Pasta() + "direto.jpeg").isNull());
    ExportaPDF(*r, Pasta() + "nao/existe/x.pdf", true);
    EXPECT_TRUE(ui.LastMessage().startsWith(QString::fromUtf8("Não foi possível exportar o relatório para PDF.\n")));
}

// The bank payment form ("FrItau" by "Boleto") is written without its fonts and with its pictures at screen
// resolution, in the headless export and in the viewer's save alike; any other template keeps both; the
// headless export's flag draws the fills.
TEST_F(VisualizadorFR, PdfDoBoletoSemFontesEmbutidas)
{
    struct Caso { const char* nome; const char* autor; bool fundo; bool fontes; };
    const Caso casos[] = {{"FrItau", "Boleto", true, false}, {"FrItau", "Outro", true, true},
                          {"frTeste", "Boleto", false, true}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.nome) + "/" + c.autor);
        auto r = Modelo("Boleto Direto", false);
        r->Name = c.nome;
        r->Author = c.autor;
        r->Bands().front()->Color = QColor(0, 0, 255);
        r->SetVariable("SubTiulo", QString("completo"));
        const QString pdf = Pasta() + c.nome + c.autor + ".pdf";
        ExportaPDF(*r, pdf, c.fundo);
        ASSERT_TRUE(QFile::exists(pdf)) << ui.LastMessage().toStdString();
        const auto fontes = QString::fromUtf8(apoio::Roda("pdffonts", {pdf})).split('\n', Qt::SkipEmptyParts);
        EXPECT_EQ(fontes.size() > 2, c.fontes);
        apoio::Roda("pdftoppm", {"-png", "-r", "24", "-singlefile", pdf, Pasta() + c.nome + c.autor});
        const QImage pagina(Pasta() + c.nome + c.autor + ".png");
        ASSERT_FALSE(pagina.isNull());
        EXPECT_EQ(QColor(pagina.pixel(pagina.width() - 30, 14)) == QColor(0, 0, 255), c.fundo);   // right of the labels
    }
    auto r = Modelo("Boleto Salvo", false);
    r->Name = "FrItau";
    r->Author = "Boleto";
    Exibe(*r, [&](TfmVisualizadorRelatorioFR& v) { v.SalvarRelatorio(Pasta() + "salvo", 7); });
    ASSERT_TRUE(QFile::exists(Pasta() + "salvo.pdf"));
    EXPECT_EQ(QString::fromUtf8(apoio::Roda("pdffonts", {Pasta() + "salvo.pdf"})).split('\n', Qt::SkipEmptyParts).size(), 2);
}

TEST_F(VisualizadorFR, ImprimeSemVisualizar)
{
    if (!os::PrinterNames().isEmpty()) GTEST_SKIP() << "há impressoras nesta estação";
    auto r = Modelo("Impresso");
    os::WriteSetting("Relatorios/PastaImpressao", Pasta() + "impressos");
    auto dialogos = [&] {
        int n = 0;
        for (const auto& s : ui.History()) n += s.kind == ui::PromptKind::Printer;
        return n;
    };
    ui.AnswerPrinter(report::PrintOptions{});
    ImprimirRelatorioFR(*r, "P");                    // the print dialog
    EXPECT_EQ(dialogos(), 1);
    ImprimirRelatorioFR(*r, "");                     // the template's own settings, no dialog
    ImprimirRelatorioFR(*r, "Matricial");            // a named printer, no dialog
    EXPECT_EQ(dialogos(), 1);
    // Without a printer every job went to a PDF, told to the user.
    int avisos = 0;
    for (const QString& m : ui.MessageTexts()) avisos += m.startsWith("Nenhuma impressora instalada.");
    EXPECT_EQ(avisos, 3);
    EXPECT_FALSE(QDir(Pasta() + "impressos").entryList({"*.pdf"}).isEmpty());
}

} // namespace
