/*
 * Edits a product's web text in a single modeless window and stores it in three columns: plain,
 * HTML and RTF. AbrirFormatacaoTextoProduto chooses the columns, keeps their names in globals, and
 * then starts the configured outside editor or loads and shows the window. Carrega must run before
 * a save, since it fills the editor and remembers the product that bbSalvarClick compares with the
 * current one. The editor works in HTML, so RTF passes through an office conversion both on
 * loading and on saving.
 */
#include "catalogue/uProdutoFormatar.h"
#include "ui_uProdutoFormatar.h"
#include "core/uDataMod.h"
#include "core/uSessao.h"
#include "platform/os/Errors.h"
#include "platform/os/Office.h"
#include "platform/os/Process.h"
#include "platform/os/Settings.h"
#include "platform/ui/Events.h"
#include "products/dmProdutos.h"
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QToolButton>

TfmProdutoFormatar* fmProdutoFormatar = nullptr;
// Carrega and bbSalvarClick take their columns from these names and not from arguments, so the
// names must be set before either runs.
QString sCampoFormatacao, sCampoFormatacaoRTF, sCampoFormatacaoHTML;

namespace {

struct ColunasTexto {
    const char* texto;
    const char* rtf;
    const char* html;
};
// The formatted columns are listed in full because they cannot be built by adding a suffix: the
// technical sheet's plain name is longer than the stem its RTF and HTML names share.
const ColunasTexto kColunasTexto[] = {
    {"PRSITEESPECIFICAOTECNICA", "PRSITEESPECTECNICARTF", "PRSITEESPECTECNICAHTML"},
    {"PRSITETEXTOCOMERCIAL", "PRSITETEXTOCOMERCIALRTF", "PRSITETEXTOCOMERCIALHTML"},
};

const QString kSemOffice = QStringLiteral("Não foi possível converter o texto formatado: LibreOffice não encontrado.");

db::Query& ProdutoAtual() { return dmProdutos()->quProdutos; }

// A line of the plain text: quoted when it holds a blank, a control character, a comma or a double quote.
QString Linha(const QString& l)
{
    static const QRegularExpression especial("[\\s\\x00-\\x1f,\"]");
    // An empty line falls through to the quoting and becomes a pair of quotes, so it still shows
    // as an item between commas.
    if (!l.isEmpty() && !especial.match(l).hasMatch())
        return l;
    return "\"" + QString(l).replace("\"", "\"\"") + "\"";
}

} // namespace

TfmProdutoFormatar::TfmProdutoFormatar(QWidget* parent)
    : ui::Form("fmProdutoFormatar", parent), ui_(std::make_unique<Ui::TfmProdutoFormatar>())
{
    ui_->setupUi(this);
    setObjectName("fmProdutoFormatar");
    SetCaption(" Formatação de Texto ");
    SetStayOnTop(true);
    SetClientSize(527, 438);
    WindowPosition = ui::Position::poScreenCenter;
    // Closing destroys the window, so text not saved by then is lost.
    DefaultCloseAction = ui::CloseAction::caFree;
    ui_->laDescricaoProduto->setStyleSheet("color: red;");
    ui_->jvdbTexto->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    ui_->jvdbTexto->setAcceptRichText(true);
    ui::OnClick(ui_->tbNegrito, this, [this] { Estilo(0); });
    ui::OnClick(ui_->tbItalico, this, [this] { Estilo(1); });
    ui::OnClick(ui_->tbSublinhado, this, [this] { Estilo(2); });
    ui::OnClick(ui_->tbEsquerda, this, [this] { Alinha(Qt::AlignLeft); });
    ui::OnClick(ui_->tbCentro, this, [this] { Alinha(Qt::AlignHCenter); });
    ui::OnClick(ui_->tbDireita, this, [this] { Alinha(Qt::AlignRight); });
    ui::OnClick(ui_->bbSalvar, this, [this] { bbSalvarClick(); });
}

TfmProdutoFormatar::~TfmProdutoFormatar() = default;

QTextEdit& TfmProdutoFormatar::Editor() { return *ui_->jvdbTexto; }

void TfmProdutoFormatar::Carrega()
{
    db::Query& q = ProdutoAtual();
    produto_ = q.FieldByName("CODIGO").AsString();
    ui_->laDescricaoProduto->setText(q.FieldByName("DESCRICAO").AsString());
    // RTF is the preferred source because it carries the formatting. When it is blank, the plain
    // column is shown instead.
    const QString rtf = sCampoFormatacaoRTF.isEmpty() ? QString() : q.FieldByName(sCampoFormatacaoRTF).AsString();
    const QString texto = q.FieldByName(sCampoFormatacao).AsString();
    if (rtf.trimmed().isEmpty()) {
        ui_->jvdbTexto->setPlainText(texto);
        return;
    }
    try {
        // The Qt editor reads HTML but not RTF, hence the conversion. If it fails, the plain text
        // is shown with a notice, so the window still opens.
        ui_->jvdbTexto->setHtml(os::OfficeConvert(rtf, "rtf", "html"));
    } catch (const os::EOSError&) {
        ui_->jvdbTexto->setPlainText(texto);
        MostraAviso(kSemOffice);
    }
}

bool TfmProdutoFormatar::TextoSelecionado() const { return ui_->jvdbTexto->textCursor().selectedText().size() >= 1; }

void TfmProdutoFormatar::Estilo(int botao)
{
    // The format holds just the property of the clicked button. Merging it leaves the others
    // alone, so making italic text bold keeps it italic.
    QTextCharFormat f;
    switch (botao) {
    case 0:
        f.setFontWeight(ui_->tbNegrito->isChecked() ? QFont::Bold : QFont::Normal);
        break;
    case 1:
        f.setFontItalic(ui_->tbItalico->isChecked());
        break;
    default:
        f.setFontUnderline(ui_->tbSublinhado->isChecked());
        break;
    }
    // the selection, or what is typed next
    if (TextoSelecionado())
        ui_->jvdbTexto->textCursor().mergeCharFormat(f);
    else
        ui_->jvdbTexto->mergeCurrentCharFormat(f);
}

void TfmProdutoFormatar::Alinha(Qt::Alignment a) { ui_->jvdbTexto->setAlignment(a); }

QString TfmProdutoFormatar::RetornaHtmkRichEdit() const
{
    const QString html = ui_->jvdbTexto->document()->toHtml();
    const int corpo = html.indexOf("<body");
    // Skips to the end of the opening body tag, which may carry style attributes of any length. If
    // there is no such tag, the text is taken from its start.
    const int inicio = corpo < 0 ? 0 : html.indexOf('>', corpo) + 1;
    const int fim = html.lastIndexOf("</body>");
    return html.mid(inicio, (fim < 0 ? html.size() : fim) - inicio).trimmed();
}

QString TfmProdutoFormatar::TextoSimples() const
{
    QStringList linhas;
    // A block is one paragraph of the editor. The paragraphs Azul and Cor viva give Azul,"Cor
    // viva".
    for (QTextBlock b = ui_->jvdbTexto->document()->begin(); b.isValid(); b = b.next())
        linhas << Linha(b.text());
    return linhas.join(",");
}

QString TfmProdutoFormatar::GetRTF() const
{
    return os::OfficeConvert("<html><body>" + RetornaHtmkRichEdit() + "</body></html>", "html", "rtf");
}

void TfmProdutoFormatar::bbSalvarClick()
{
    TraceScope t("TfmProdutoFormatar.bbSalvarClick");
    db::Query& q = ProdutoAtual();
    // The window is modeless, so the user may have moved to another product since loading. This
    // notice aborts before that product's row is overwritten. The Active test comes first so that
    // no field of a closed dataset is read.
    if (!q.Active() || q.FieldByName("CODIGO").AsString() != produto_)
        MostraAviso("O texto aberto é de outro produto; abra a formatação novamente.", true);
    // converted first: nothing is written when the office is missing
    QString rtf;
    try {
        rtf = GetRTF();
    } catch (const os::EOSError&) {
        MostraAviso(kSemOffice, true);
    }
    // A row already being edited or inserted is left in that state, so the three texts join its
    // pending changes and are saved with them.
    if (q.State() == db::DataSetState::dsBrowse)
        q.Edit();
    q.FieldByName(sCampoFormatacaoHTML).SetAsString(RetornaHtmkRichEdit());
    q.FieldByName(sCampoFormatacao).SetAsString(TextoSimples());
    q.FieldByName(sCampoFormatacaoRTF).SetAsString(rtf);
    dmGlobal->SalvarAlteracoes(q);
}

void AbrirFormatacaoTextoProduto(const QString& coluna)
{
    TraceScope t("AbrirFormatacaoTextoProduto");
    sCampoFormatacao.clear();
    const ColunasTexto* c = nullptr;
    // The match is exact and case-sensitive, and only the plain-text column names are accepted,
    // not their RTF or HTML counterparts.
    for (const ColunasTexto& k : kColunasTexto)
        if (coluna == k.texto)
            c = &k;
    if (!c) {
        MostraAviso("Campo não configurado !");
        if (fmProdutoFormatar)
            fmProdutoFormatar->Close();
        delete fmProdutoFormatar;
        fmProdutoFormatar = nullptr;
        return;
    }
    sCampoFormatacao = c->texto;
    sCampoFormatacaoRTF = c->rtf;
    sCampoFormatacaoHTML = c->html;
    // the outside editor, when the station names one
    const QString editor = os::ReadSettingString("Produto/EditorHtml", QString()).trimmed();
    if (!editor.isEmpty()) {
        try {
            os::CommandLine linha = os::SplitCommandLine(editor);
            if (!os::FindProgram(linha.program).isEmpty()) {
                // The product code and the HTML column name follow the arguments already
                // configured, so the program learns which text to open.
                linha.arguments << ProdutoAtual().FieldByName("CODIGO").AsString() << c->html;
                os::StartDetached(linha, sCaminhoSistema);
                return;
            }
            t("Editor externo não encontrado: " + editor);
        } catch (const os::EOSError& e) {
            // A failed start is only traced, and control goes on to the built-in window, so a bad
            // setting does not block editing.
            t(e.Message());
        }
    }
    if (!fmProdutoFormatar) {
        fmProdutoFormatar = new TfmProdutoFormatar();
        fmProdutoFormatar->BindGlobal(&fmProdutoFormatar);
    }
    // Runs on a reused window too, so opening again replaces whatever unsaved text it held.
    fmProdutoFormatar->Carrega();
    fmProdutoFormatar->Show();
}
