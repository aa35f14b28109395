// The report e-mail options and the attachment they write.
#include "quotations/uSendMailOptions.h"
#include "core/uDataMod.h"
#include "core/uSessao.h"
#include "platform/report/Export.h"
#include "platform/report/SelfPrint.h"
#include "platform/ui/Events.h"
#include "search/uEnvioEmail.h"
#include "shared/uTesteAutomatizado.h"
#include "ui_uSendMailOptions.h"
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <memory>
#include <vector>

namespace {

// Folders of attachments handed to the desktop mail client, which reads them after the call returns: they go
// when the session ends. Every other attachment goes as soon as its message is sent or the send fails.
std::vector<std::unique_ptr<QTemporaryDir>>& PastasEnviadas()
{
    static std::vector<std::unique_ptr<QTemporaryDir>> p;
    return p;
}

const bool dialogoRegistrado = [] {
    RegistrarJanelaTeste("TFormSendMailOptions", FabricaJanelaTeste([] { return new TFormSendMailOptions; }));
    return true;
}();

} // namespace

QString NomeAnexoRelatorio(const QString& assunto, const QString& extensao)
{
    QString nome;
    for (const QChar c : assunto)
        if (c.unicode() >= 0x20 && c.unicode() != 0x7F && !QStringLiteral("<>:\"/\\|?*").contains(c))
            nome += c;
    return nome + extensao;
}

TFormSendMailOptions::TFormSendMailOptions(QWidget* parent)
    : ui::Form("FormSendMailOptions", parent), ui_(std::make_unique<Ui::TFormSendMailOptions>())
{
    ui_->setupUi(this);
    EditDestinatarios = ui_->EditDestinatarios;
    EditAssunto = ui_->EditAssunto;
    RadioButtonEXE = ui_->RadioButtonEXE;
    RadioButtonPDF = ui_->RadioButtonPDF;
    RadioButtonRTF = ui_->RadioButtonRTF;
    RadioButtonHTM = ui_->RadioButtonHTM;
    CheckBoxAbrir = ui_->CheckBoxAbrir;
    SetStayOnTop(true);
    WindowPosition = ui::Position::poScreenCenter;
    CloseOnEscape = true;
    ui::OnClick(ui_->BitBtnEnviar, this, [this] { BitBtnEnviarClick(); });
    ui::OnClick(ui_->BitBtnCancelar, this, [this] { BitBtnCancelarClick(); });
    // FormCreate
    if (!sEmailDestino.isEmpty())
        EditDestinatarios->setText(sEmailDestino);
    EditDestinatarios->setFocus();
}

TFormSendMailOptions::~TFormSendMailOptions() = default;

void TFormSendMailOptions::BitBtnEnviarClick() { SetModalResult(ui::mrOk); }
void TFormSendMailOptions::BitBtnCancelarClick() { SetModalResult(ui::mrCancel); }

void TFormSendMailOptions::CreateShowAndFree(const report::PreparedReport& relatorio)
{
    auto dialogo = std::make_unique<TFormSendMailOptions>();
    dialogo->EditAssunto->setText(relatorio.Title);
    if (dialogo->ShowModal() != ui::mrOk)
        return;
    dialogo->Enviar(relatorio);
}

QString TFormSendMailOptions::Enviar(const report::PreparedReport& relatorio)
{
    QString extensao;
    if (RadioButtonPDF->isChecked())
        extensao = ".pdf";
    else if (RadioButtonRTF->isChecked())
        extensao = ".rtf";
    else if (RadioButtonHTM->isChecked())
        extensao = ".htm";
    else if (RadioButtonEXE->isChecked())
        extensao = ".html";
    else
        return {};
    // a folder of its own, readable by the user alone, never the current folder
    auto pasta = std::make_unique<QTemporaryDir>(QDir::tempPath() + "/mor3-anexo-XXXXXX");
    if (!pasta->isValid())
        throw std::runtime_error("Não foi possível criar a pasta do anexo: " + pasta->errorString().toStdString());
    QFile::setPermissions(pasta->path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QString anexo = pasta->filePath(NomeAnexoRelatorio(EditAssunto->text(), extensao));
    if (extensao == ".pdf")
        report::ExportPdf(relatorio, anexo);
    else if (extensao == ".rtf")
        report::ExportRtf(relatorio, anexo);
    else if (extensao == ".htm")
        report::ExportHtml(relatorio, anexo);
    else
        report::SaveSelfPrintFile(report::SelfPrintViewer(), anexo, report::SelfPrintPages(relatorio));

    // the mail window is made for this send and freed after it, also when sending fails
    struct Janela {
        TfmEnvioEmail* janela;
        ~Janela()
        {
            if (fmEnvioEmail == janela)
                fmEnvioEmail = nullptr;
            delete janela;
        }
    } j{new TfmEnvioEmail};
    fmEnvioEmail = j.janela;
    j.janela->EdNome->setText(dmGlobal ? dmGlobal->ParamEmpresa("NOME") : QString());
    j.janela->EdDestino->setText(EditDestinatarios->text());
    j.janela->EdAssunto->setText(EditAssunto->text());
    j.janela->Arquivos->clear();
    j.janela->Arquivos->addItem(anexo);
    j.janela->bt_enviarClick();   // a failure that raises removes the folder with the attachment (pasta's destructor)
    // Sent through the SMTP account, or not sent: the attachment goes with its folder now. The desktop mail client
    // reads it only after the call returns, so then the folder stays until the session ends.
    if (j.janela->iResultadoEnvio == 0 && !j.janela->bEnviadoPorSMTP)
        PastasEnviadas().push_back(std::move(pasta));
    return anexo;
}
