// The letter-paper editor: a rich-text editor over the HTML file, saved as UTF-8 HTML.
#include "messaging/Uemaileditorhtml.h"
#include "core/uDataMod.h"
#include "core/uSessao.h"
#include "platform/db/Errors.h"
#include "platform/ui/Events.h"
#include "ui_Uemaileditorhtml.h"
#include <QFile>
#include <QIODevice>
#include <QSaveFile>
#include <QTextDocument>
#include <exception>

// Keeps one modeless editor window behind fmEmailEditorHTML and moves HTML between a file and its
// rich-text control. SelecionaEmailEditorHTML creates or reuses the window, loads the path through
// Carregar and raises it. The path stays in arquivo_, which btSalvarClick offers as the file name
// and then replaces with the name chosen, so the next save starts from there.
TfmEmailEditorHTML* fmEmailEditorHTML = nullptr;

TfmEmailEditorHTML::TfmEmailEditorHTML(QWidget* parent)
    : ui::Form("fmEmailEditorHTML", parent), ui_(std::make_unique<Ui::TfmEmailEditorHTML>())
{
    ui_->setupUi(this);
    SetCaption("Editor Mensagem Mala Direta");
    SetStayOnTop(true);
    WindowPosition = ui::Position::poScreenCenter;
    SetClientSize(870, 500);
    ui::OnClick(ui_->btSalvar, this, [this] { btSalvarClick(); });
    ui::OnClick(ui_->btSair, this, [this] { Close(); });
}

TfmEmailEditorHTML::~TfmEmailEditorHTML() = default;

QTextEdit* TfmEmailEditorHTML::Editor() const { return ui_->wbEditorHTML; }

void TfmEmailEditorHTML::Carregar(const QString& arquivo)
{
    arquivo_ = arquivo;
    QFile f(arquivo);
    // A file that cannot be opened gives an empty page and no message, while arquivo_ already
    // holds its path, so saving can create it.
    ui_->wbEditorHTML->setHtml(f.open(QIODevice::ReadOnly) ? De1252(f.readAll()) : QString());
}

void TfmEmailEditorHTML::btSalvarClick()
{
    TdmGlobal::DialogoSalvar& d = dmGlobal->s_SalvarArquivo;
    d.Filter = "Documento HTML (*.html)|*.html";
    d.FileName = arquivo_;
    const bool escolhido = d.Execute();
    // The dialog object belongs to dmGlobal and is shared, so the filter is cleared before the
    // cancel exit too; otherwise it would still be set at the next use.
    d.Filter.clear();
    d.Title = QStringLiteral("Salvar");
    if (!escolhido)
        return;
    const QString arquivo = d.FileName.trimmed();
    // QSaveFile writes to a temporary file and replaces the target at commit(), so a failed write
    // leaves the previous letter paper as it was.
    QSaveFile f(arquivo);
    // toHtml declares the charset it is written in (utf-8)
    if (!f.open(QIODevice::WriteOnly) || f.write(ui_->wbEditorHTML->document()->toHtml().toUtf8()) < 0 || !f.commit())
        MostraErro("Erro: não foi possível gravar o arquivo " + arquivo);
    arquivo_ = arquivo;
}

void SelecionaEmailEditorHTML(const QString& arquivo)
{
    TraceScope t("[SelecionaEmailEditorHTML]");
    try {
        TfmEmailEditorHTML& f = ui::CreateForm(fmEmailEditorHTML);
        f.DefaultCloseAction = ui::CloseAction::caFree;
        f.Carregar(arquivo.trimmed());
        if (!f.isVisible())
            f.Show();
        f.raise();
    } catch (const db::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        MostraErro("Erro: " + db::ExceptionMessage(e));
    }
}
