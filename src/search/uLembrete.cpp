/*
 * Shows a text in a modal window where it can be read, saved, printed and set in another font.
 * CarregarDocumento builds the window, points fmLembrete at it and lets CarregaArquivo choose
 * between HTML from a conversion and plain Latin-1 text. Saving goes the opposite way, from the
 * editor's HTML through the office program, or from its plain text straight to disk. Both
 * conversion helpers work in a temporary folder that vanishes with them, so results must be read
 * or copied out before they return.
 */
#include "search/uLembrete.h"
#include "core/uJanelasModulo.h"
#include "core/uSessao.h"
#include "platform/os/Printers.h"
#include "platform/os/Process.h"
#include "platform/os/Settings.h"
#include "platform/os/Station.h"
#include "platform/report/Report.h"
#include "platform/report/RichText.h"
#include "platform/ui/Busy.h"
#include "platform/ui/Events.h"
#include "platform/ui/Interaction.h"
#include "platform/ui/StatusPanels.h"
#include "ui_uLembrete.h"
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentWriter>
#include <QTextEdit>
#include <memory>
#include <QByteArray>
#include <QFont>
#include <QIODevice>
#include <QString>
#include <QStringLiteral>
#include <QWidget>
#include <stdexcept>

TfmLembrete* fmLembrete = nullptr;

// opened by its class name too (its callers set it up), so that every window of the module is checked alike
namespace {
// The comma expression runs the registration and then yields true, so initialising this constant
// is what registers the window; the value itself carries no information.
const bool fmLembreteRegistrada = (RegistrarJanelaModulo("TfmLembrete", fmLembrete), true);
} // namespace

namespace {

const QString tituloImpressaoLembrete = QStringLiteral("Lembretes do Morvanto3");

// HTML into a Word document (or rich text) by the office's conversion; false when it is not possible
bool ConverteLembrete(const QString& html, const QString& destino, const QString& formato)
{
    // The exit of the office program is not looked at: success is judged by the converted file
    // being there. The format doubles as the extension, so "doc" is expected as lembrete.doc.
    const QString office = os::FindProgram("soffice");
    if (office.isEmpty())
        return false;
    QTemporaryDir pasta;
    const QString origem = pasta.filePath("lembrete.html");
    QFile f(origem);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    f.write(html.toUtf8());
    // Closing flushes the HTML to disk; the office process reads the file by path and could
    // otherwise find it incomplete.
    f.close();
    os::RunAndWait(office, {"--headless", "--convert-to", formato, "--outdir", pasta.path(), origem}, 120000);
    const QString gerado = pasta.filePath("lembrete." + formato);
    if (!QFile::exists(gerado))
        return false;
    // QFile::copy refuses to overwrite, so an existing target has to go first. This happens after
    // the result is known to exist, so a failed conversion leaves the old file alone.
    QFile::remove(destino);
    return QFile::copy(gerado, destino);
}

// A Word document read as HTML through the office's conversion ("" when it is not possible)
QString DocumentoComoHtml(const QString& arquivo)
{
    const QString office = os::FindProgram("soffice");
    if (office.isEmpty())
        return {};
    QTemporaryDir pasta;
    // The fixed base name makes the output name predictable: Ata.DOC is copied as documento.doc
    // and comes back as documento.html.
    const QString copia = pasta.filePath("documento." + QFileInfo(arquivo).suffix().toLower());
    if (!QFile::copy(arquivo, copia))
        return {};
    os::RunAndWait(office, {"--headless", "--convert-to", "html", "--outdir", pasta.path(), copia}, 120000);
    QFile html(pasta.filePath("documento.html"));
    return html.open(QIODevice::ReadOnly) ? QString::fromUtf8(html.readAll()) : QString();
}

} // namespace

TfmLembrete::TfmLembrete(QWidget* parent) : ui::Form("fmLembrete", parent)
{
    Ui::TfmLembrete u;
    u.setupUi(this);
    bbSalvar = u.bbSalvar;
    bbfonte = u.bbfonte;
    bbimp = u.bbimp;
    bbsai = u.bbsai;
    meLembrete = u.meLembrete;
    stPosicao = u.stPosicao;
    SetStayOnTop(true);
    // a closed reminder goes (its callers free it after showing it): none lingers hidden in fmLembrete for the next
    // digest to be appended to, unseen
    DefaultCloseAction = ui::CloseAction::caFree;
    SetClientSize(598, 385);
    stPosicao->AddPanel(200, "Posição Selecionada:");
    ui::OnClick(bbSalvar, this, [this] { bbSalvarClick(); });
    ui::OnClick(bbfonte, this, [this] { bbfonteClick(); });
    ui::OnClick(bbimp, this, [this] { bbimpClick(); });
    ui::OnClick(bbsai, this, [this] { Close(); });
    // Both signals are needed, since a selection can be dropped without the cursor moving, and the
    // cursor can move with nothing selected.
    ui::Connect(meLembrete, &QTextEdit::cursorPositionChanged, this, [this] { meLembreteSelectionChange(); });
    ui::Connect(meLembrete, &QTextEdit::selectionChanged, this, [this] { meLembreteSelectionChange(); });
}

void TfmLembrete::CarregaArquivo(const QString& arquivo)
{
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly))
        throw std::runtime_error(("Não foi possível ler o arquivo " + arquivo).toStdString());
    const QByteArray bytes = f.readAll();
    // The content decides before the extension does, so rich text is recognised under whatever
    // name. When its conversion gives nothing, a ".doc" still gets the second attempt below, and
    // the last resort is the raw bytes as text.
    if (bytes.startsWith("{\\rtf")) {
        const QString html = report::ConvertRtfToHtml(QString::fromLatin1(bytes));
        if (!html.isEmpty()) {
            meLembrete->setHtml(html);
            return;
        }
        // without the office conversion the text is still shown, as it is in the file
        MostraAviso("Não foi possível converter o texto formatado do arquivo " + arquivo + ".");
    }
    if (QFileInfo(arquivo).suffix().compare("doc", Qt::CaseInsensitive) == 0) {
        const QString html = DocumentoComoHtml(arquivo);
        if (!html.isEmpty()) {
            meLembrete->setHtml(html);
            return;
        }
    }
    meLembrete->setPlainText(QString::fromLatin1(bytes));
}

void TfmLembrete::meLembreteSelectionChange()
{
    const QTextCursor c = meLembrete->textCursor();
    const int inicio = c.selectionStart();
    const QTextBlock bloco = meLembrete->document()->findBlock(inicio);
    stPosicao->Panels(0).SetText("Posição inicial: " + QString::number(inicio) + "\r" + "Linha: " +
                                 QString::number(bloco.blockNumber()) + "\r" + "Coluna " +
                                 QString::number(inicio - bloco.position()) + "\r" + "Tamanho: " +
                                 QString::number(c.selectionEnd() - inicio));
}

void TfmLembrete::bbSalvarClick()
{
    QString arquivo = ui::interaction().SaveFileName(
        "Salvar Como", {}, "Arquivo Texto (*.txt);;Documento Word (*.doc);;Todos Arquivos (*.*)");
    if (arquivo.isEmpty())
        return;
    // A name typed without an extension becomes text: "aviso" is written as aviso.txt. This must
    // precede the suffix test that chooses the conversion.
    if (QFileInfo(arquivo).suffix().isEmpty())
        arquivo += ".txt";
    const QString sufixo = QFileInfo(arquivo).suffix().toLower();
    if (sufixo == "doc" || sufixo == "rtf") {
        if (!ConverteLembrete(meLembrete->toHtml(), arquivo, sufixo))
            MostraAviso("Não foi possível gravar o arquivo " + arquivo, true);
        return;
    }
    QFile f(arquivo);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        MostraAviso("Não foi possível gravar o arquivo " + arquivo, true);
    // Line ends are turned into CR LF by hand, which is why the file is opened without
    // QIODevice::Text. Latin-1 matches what CarregaArquivo reads back.
    f.write(meLembrete->toPlainText().replace('\n', "\r\n").toLatin1());
}

void TfmLembrete::bbfonteClick()
{
    bool ok = false;
    const QFont fonte = QFontDialog::getFont(&ok, meLembrete->font(), this);
    if (ok) {
        meLembrete->setFont(fonte);
        // The document's default font is set besides the widget's because printing works from the
        // document.
        meLembrete->document()->setDefaultFont(fonte);
    }
}

QString TfmLembrete::bbimpClick()
{
    ui::BusyCursor ampulheta;
    QPrinter impressora;
    impressora.setDocName(tituloImpressaoLembrete);
    QString pdf;
    // With no printer the job goes to a PDF whose name carries the time, such as Lembretes do
    // Morvanto3_20250131_080500.pdf. An empty pdf means a printer was used, and that is also what
    // the caller gets back.
    if (os::PrinterNames().isEmpty()) {
        const QString pasta = os::ReadSettingString("Relatorios/PastaImpressao", os::DataFolder() + "/Impressoes/");
        QDir().mkpath(pasta);
        pdf = QDir(pasta).filePath(tituloImpressaoLembrete + "_" +
                                   QDateTime::currentDateTime().toString("yyyyMMdd_HHmmss") + ".pdf");
        impressora.setOutputFormat(QPrinter::PdfFormat);
        impressora.setOutputFileName(pdf);
    }
    meLembrete->document()->print(&impressora);
    if (!pdf.isEmpty())
        ui::interaction().Message(ui::MessageKind::Information,
                                  QString("Nenhuma impressora instalada. O relatório foi gravado em %1.").arg(pdf));
    return pdf;
}

void CarregarDocumento(int altura, int largura, const QString& caption, const QString& arquivo, bool quebraLinha)
{
    TraceScope t("[CarregarDocumento]");
    std::unique_ptr<TfmLembrete> janela(new TfmLembrete);
    fmLembrete = janela.get();
    // Declared after janela, so it is destroyed first: fmLembrete is null again before the window
    // is freed, also when loading throws.
    struct Limpa {
        ~Limpa() { fmLembrete = nullptr; }
    } limpa;
    TfmLembrete& f = *janela;
    f.meLembrete->setLineWrapMode(quebraLinha ? QTextEdit::WidgetWidth : QTextEdit::NoWrap);
    f.SetCaption(caption);
    // A size of zero or less keeps the window's current measure, separately for width and height.
    f.SetClientSize(largura > 0 ? largura : f.width(), altura > 0 ? altura : f.height());
    if (!QFile::exists(arquivo))
        MostraAviso("Não foi possível encontrar arquivo " + arquivo, true);
    f.CarregaArquivo(arquivo);
    f.ShowModal();
}
