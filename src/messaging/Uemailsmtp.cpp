// The mail account settings window: the account file in settings mode, the HTML editor and its test send.
#include "messaging/Uemailsmtp.h"
#include "messaging/uCamposConfigEmail.h"
#include "core/uDataMod.h"
#include "core/uSessao.h"
#include "platform/db/Errors.h"
#include "platform/ui/Events.h"
#include "platform/ui/Interaction.h"
#include "shared/uConfigEmail.h"
#include "shared/uGlobal.h"
#include "ui_Uemailsmtp.h"
#include <QDir>
#include <QFile>
#include <QIODevice>
#include <QListWidgetItem>
#include <QRegularExpression>
#include <QTemporaryFile>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextImageFormat>
#include <QTextLength>
#include <QTextListFormat>
#include <exception>

// Runs one form in two modes: editing the mail account file, or composing an HTML message and
// sending it. ConfigurarSMTP and EditorEmail first fill the two globals, then build the form on
// the stack, put it in its mode and show it modally. The click handlers work on the controls and
// end by setting the modal result, from which the entry builds its bool. Saving writes to
// sArqConfigGlobal, and sending passes sFilialGlobal on to EnviaEmailHTML.
QString sArqConfigGlobal;
QString sFilialGlobal;

namespace {

const QString kFiltroImagem = QStringLiteral("Imagens (*.png;*.jpg;*.jpeg;*.gif;*.bmp)|*.png;*.jpg;*.jpeg;*.gif;*.bmp");


// The image references of an HTML text (src= and a double quote), in order of appearance.
QStringList ReferenciasImagem(const QString& html)
{
    // Compiled once and matched without regard to case, so SRC= counts as well. It takes the text
    // between the quotes, in whatever tag it stands, and keeps repeats: src="a.png" followed by
    // SRC="b.png" gives a.png, b.png.
    static const QRegularExpression re(R"re(src="([^"]*)")re", QRegularExpression::CaseInsensitiveOption);
    QStringList r;
    for (auto it = re.globalMatch(html); it.hasNext();)
        r << it.next().captured(1);
    return r;
}

} // namespace

TFmEmailSMTP::TFmEmailSMTP(QWidget* parent)
    : ui::Form("FmEmailSMTP", parent), ui_(std::make_unique<Ui::TFmEmailSMTP>())
{
    ui_->setupUi(this);
    SetCaption("Email SMTP");
    SetStayOnTop(true);
    WindowPosition = ui::Position::poScreenCenter;
    // The entries hold the form in a local variable and EditorEmail reads its result after
    // ShowModal, so closing must hide the window and not free it.
    DefaultCloseAction = ui::CloseAction::caHide;
    // Starts with no TLS choice, so a value appears when a file is loaded or the user picks one,
    // not by default.
    ui_->cbTLS->setCurrentIndex(-1);
    ui_->WbEditor->setAcceptRichText(true);
    ui::OnClick(ui_->btSalvar, this, [this] { btSalvarClick(); });
    ui::OnClick(ui_->sbAbrir, this, [this] { sbAbrirClick(); });
    ui::OnClick(ui_->sbSalvar, this, [this] { sbSalvarClick(); });
    ui::OnClick(ui_->btSair, this, [this] { SetModalResult(ui::mrCancel); });
    ui::OnClick(ui_->btSairEditor, this, [this] { SetModalResult(ui::mrCancel); });
    ui::OnClick(ui_->btEnviar, this, [this] { btEnviarClick(); });
    ui::OnTriggered(ui_->Imagem1, this, [this] { InserirImagem(); });
    ui::OnTriggered(ui_->Linha1, this, [this] { InserirLinha(); });
    ui::OnTriggered(ui_->Anexo1, this, [this] { AnexarArquivo(); });
    ui::OnTriggered(ui_->TrocarCor1, this, [this] { TrocarCor(); });
    ui::OnTriggered(ui_->InserirMarcadorNumerico1, this, [this] { InserirMarcadorNumerico(); });
    ui::OnTriggered(ui_->CentralizarTexto1, this, [this] { CentralizarTexto(); });
    // The item's text is the attachment's full path; btEnviarClick reads the same text, so a
    // shortened display name would break both.
    ui::Connect(ui_->LsAnexos, &QListWidget::itemDoubleClicked, this, [](QListWidgetItem* item) {
        if (item)
            AbrirArquivoAssociado(item->text());
    });
}

TFmEmailSMTP::~TFmEmailSMTP() = default;

void TFmEmailSMTP::ModoConfiguracao()
{
    modoConfiguracao_ = true;
    ui_->gbEditor->hide();
    ui_->gbConfiguracoes->show();
    ui_->Inserir1->menuAction()->setVisible(false);
    ui_->Fonte1->menuAction()->setVisible(false);
    ui_->MainMenu1->hide();
    // FormShow sets the same heights again from modoConfiguracao_, so a new height has to be
    // changed in both places.
    resize(width(), 290);
}

// Does not bring back the menus that ModoConfiguracao hides, so it is meant for a newly built
// window, as EditorEmail uses it.
void TFmEmailSMTP::ModoEditor()
{
    modoConfiguracao_ = false;
    ui_->gbConfiguracoes->hide();
    ui_->gbEditor->show();
    resize(width(), 450);
}

void TFmEmailSMTP::FormShow()
{
    resize(width(), modoConfiguracao_ ? 290 : 450);
    if (modoConfiguracao_)
        ui_->edCfgRemeteNome->setFocus();
}

void TFmEmailSMTP::CarregarCfgEmail(const QString& arquivo)
{
    const email::TConfigEmail c = email::LerConfigEmail(arquivo);
    email::CarregarControles(this, c);
    // Indexes count from 0, so a file of 20 lines holds 0 to 19. A line beyond the end leaves the
    // member with its earlier value.
    if (email::lPapelCarta < c.linhasLidas)
        papelCarta_ = c.Valor(email::lPapelCarta);
    if (email::lUsarCnfOutlook < c.linhasLidas)
        usarCnfOutlook_ = c.Valor(email::lUsarCnfOutlook);
}

void TFmEmailSMTP::btSalvarClick()
{
    TraceScope t("[TFmEmailSMTP.btSalvarClick]");
    email::TConfigEmail c = email::LerControles(this);
    // The window has no controls for these two values, so they are carried from the loaded file
    // through the members and put back before writing.
    c.SetValor(email::lPapelCarta, papelCarta_);
    c.SetValor(email::lUsarCnfOutlook, usarCnfOutlook_);
    // Written before the check below, so incomplete settings are already in the file when the
    // warning appears.
    email::GravarConfigEmail(sArqConfigGlobal, c);
    // what counts is what the file holds now
    for (int linha : {email::lTLS, email::lUsuarioConta, email::lSenhaConta, email::lSMTP, email::lPorta,
                      email::lRemetente, email::lNomeRemetente})
        if (RetornaLinhaArquivoTexto(sArqConfigGlobal, linha).trimmed().isEmpty())
            MostraAviso("Campos marcados são obrigatório para envio de e-mail através de SMTP", true);
    SetModalResult(ui::mrOk);
}

void TFmEmailSMTP::sbAbrirClick()
{
    const QString arquivo = email::EscolheArquivo("Abrir Arquivo de Configuração", email::kFiltroConfiguracao, true);
    if (!arquivo.isEmpty())
        CarregarCfgEmail(arquivo);
}

void TFmEmailSMTP::sbSalvarClick()
{
    const QString arquivo = email::EscolheArquivo({}, email::kFiltroConfiguracao, false);
    if (arquivo.isEmpty())
        return;
    email::TConfigEmail c = email::LerControles(this);
    c.SetValor(email::lPapelCarta, papelCarta_);
    c.SetValor(email::lUsarCnfOutlook, usarCnfOutlook_);
    email::GravarConfigEmail(arquivo, c);
}

// ---------------------------------------------------------------- editor

void TFmEmailSMTP::InserirImagem()
{
    const QString arquivo = email::EscolheArquivo("Imagem", kFiltroImagem, true);
    if (arquivo.isEmpty())
        return;
    QTextImageFormat imagem;
    // The document stores just the path, which toHtml writes as the src of the image;
    // btEnviarClick later finds it there and turns it into a cid reference.
    imagem.setName(arquivo);
    ui_->WbEditor->textCursor().insertImage(imagem);
}

// A rule of the page's width in a block of its own; the text goes on in a plain block after it.
void TFmEmailSMTP::InserirLinha()
{
    // textCursor() returns a copy: inserting through it changes the document, but the caret the
    // user sees moves only with the setTextCursor at the end.
    QTextCursor c = ui_->WbEditor->textCursor();
    QTextBlockFormat regua;
    regua.setProperty(QTextFormat::BlockTrailingHorizontalRulerWidth, QTextLength(QTextLength::PercentageLength, 100));
    c.insertBlock(regua);
    // Needs the explicit plain format, because a block inserted without one takes over the format
    // of the block before it and would draw a second rule.
    c.insertBlock(QTextBlockFormat(), c.charFormat());
    ui_->WbEditor->setTextCursor(c);
}

void TFmEmailSMTP::InserirMarcadorNumerico()
{
    // Makes the paragraph at the caret the first item of a new decimal list.
    ui_->WbEditor->textCursor().createList(QTextListFormat::ListDecimal);
}

void TFmEmailSMTP::CentralizarTexto()
{
    ui_->WbEditor->setAlignment(Qt::AlignHCenter);
}

void TFmEmailSMTP::TrocarCor()
{
    const std::optional<QColor> cor = ui::interaction().PromptColor("Trocar cor", ui_->WbEditor->textColor());
    if (!cor)
        return;
    // Carries the foreground alone, so merging it keeps font, size and weight. Without a selection
    // the colour applies to what is typed next.
    QTextCharFormat f;
    f.setForeground(*cor);
    ui_->WbEditor->mergeCurrentCharFormat(f);
}

void TFmEmailSMTP::AnexarArquivo()
{
    const QString arquivo = email::EscolheArquivo("Anexar Arquivo", {}, true);
    if (!arquivo.isEmpty())
        ui_->LsAnexos->addItem(arquivo);
}

// Takes the HTML through a temporary file, points its images at embedded parts and hands text,
// HTML, image paths and attachments to EnviaEmailHTML. The outcome goes into resultado_, "OK"
// meaning sent.
void TFmEmailSMTP::btEnviarClick()
{
    TraceScope t("[TFmEmailSMTP.btEnviarClick]");
    QStringList anexos;
    for (int i = 0; i < ui_->LsAnexos->count(); ++i)
        anexos << ui_->LsAnexos->item(i)->text();
    QTemporaryFile arquivo(QDir::tempPath() + "/EmailSMTP_XXXXXX.html");
    try {
        if (!arquivo.open())
            throw std::runtime_error("não foi possível criar o arquivo temporário");
        arquivo.write(ui_->WbEditor->document()->toHtml().toUtf8());
        arquivo.flush();
        const QString textoPuro = ui_->WbEditor->document()->toPlainText();
        // Writing left the position at the end of the file, where readAll would return nothing.
        arquivo.seek(0);
        QString html = QString::fromUtf8(arquivo.readAll());
        const QStringList imagens = ReferenciasImagem(html);
        // The list keeps the original paths for the sender while the HTML gets their ids. An image
        // used twice is listed twice; the first pass replaces both places and the second finds
        // nothing left.
        for (const QString& imagem : imagens)
            html.replace("src=\"" + imagem + "\"", "src=\"cid:" + IdImagemEmail(imagem) + "\"", Qt::CaseInsensitive);
        resultado_ = EnviaEmailHTML({ui_->EdPara->text()}, {ui_->EdCC->text()}, {ui_->EdCCo->text()},
                                    ui_->edAssunto->text(), textoPuro, html, imagens, anexos, sFilialGlobal);
        MostraAviso(resultado_ == "OK" ? QStringLiteral("E-mail Enviado com sucesso.") : resultado_);
    } catch (const db::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        // An "OK" from an earlier send must not outlive a failure, since EditorEmail reads this
        // value.
        resultado_.clear();
        MostraAviso("Falha ao enviar e-mail.\r" + db::ExceptionMessage(e));
    }
    arquivo.remove();
    // Closes with mrOk after a failed send as well, which is why EditorEmail also tests
    // ResultadoEnvio().
    SetModalResult(ui::mrOk);
}

// ---------------------------------------------------------------- entries

bool ConfigurarSMTP(const QString& arquivo, const QString& sufixo)
{
    TraceScope t("[ConfigurarSMTP]");
    // Set before the window opens, because btSalvarClick takes its target file from this global
    // and not from the form.
    sArqConfigGlobal = arquivo;
    sFilialGlobal = sufixo;
    TFmEmailSMTP f;
    f.CarregarCfgEmail(arquivo);
    f.ModoConfiguracao();
    return f.ShowModal() == ui::mrOk;
}

bool EditorEmail(const QString& para, const QString& cc, const QString& cco, const QString& assunto,
                 const QString& html, const QStringList* anexos, const QString& arquivo, const QString& sufixo)
{
    TraceScope t("[EditorEmail]");
    sArqConfigGlobal = arquivo;
    sFilialGlobal = sufixo;
    TFmEmailSMTP f;
    f.ModoEditor();
    Ui::TFmEmailSMTP& u = f.Tela();
    u.EdPara->setText(para);
    u.EdCC->setText(cc);
    u.EdCCo->setText(cco);
    u.edAssunto->setText(assunto);
    // A null pointer means no attachments.
    if (anexos)
        u.LsAnexos->addItems(*anexos);
    u.WbEditor->setHtml(html);
    return f.ShowModal() == ui::mrOk && f.ResultadoEnvio() == "OK";
}

namespace {
// Runs during static initialisation and stores the function through the reference that
// ServicoConfigurarSMTP() returns, so code can reach the settings window through that hook.
const bool configurarRegistrado = [] {
    ServicoConfigurarSMTP() = &ConfigurarSMTP;
    return true;
}();
} // namespace
