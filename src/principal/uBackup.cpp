#include "principal/uBackup.h"
#include "ui_uBackup.h"
#include "core/uJanelasModulo.h"
#include "core/uDataMod.h"
#include "core/uSessao.h"
#include "platform/os/os.h"
#include "platform/ui/Busy.h"
#include "platform/ui/Events.h"
#include "platform/ui/Interaction.h"
#include "shared/uTesteAutomatizado.h"
#include <QFileInfo>
#include <QLineEdit>
#include <QProgressBar>
#include <exception>

TfmBackup* fmBackup = nullptr;

namespace {

// The database file of the connection: the path after the server part, when there is one.
QString ArquivoDoBanco()
{
    const QString conexao = dmGlobal ? dmGlobal->Database1.DatabaseName : QString();
    const int doisPontos = conexao.indexOf(':');
    return doisPontos > 2 ? conexao.mid(doisPontos + 1) : conexao;
}

} // namespace

TfmBackup::TfmBackup(QWidget* parent) : ui::Form("fmBackup", parent), ui_(std::make_unique<Ui::TfmBackup>())
{
    ui_->setupUi(this);
    cam = ui_->cam;
    edArquivo = ui_->edArquivo;
    ProgressBar1 = ui_->ProgressBar1;
    DefaultCloseAction = ui::CloseAction::caFree;
    SaveLayoutOnClose = false;
    cam->setText(sCaminhoSistema + "copia");
    edArquivo->setText(ArquivoDoBanco());
    ui::OnClick(ui_->bbSalvar, this, [this] { bbSalvarClick(); });
    ui::OnClick(ui_->bbSair, this, [this] { bbSairClick(); });
    ui::OnClick(ui_->sbdestino, this, [this] { sbdestinoClick(); });
    ui::OnClick(ui_->sbLocal, this, [this] { sbLocalClick(); });
}

TfmBackup::~TfmBackup()
{
    if (fmBackup == this)
        fmBackup = nullptr;
}

void TfmBackup::FormClose(ui::CloseAction& action)
{
    action = ui::CloseAction::caFree;
}

void TfmBackup::bbSairClick()
{
    Close();
}

void TfmBackup::sbdestinoClick()
{
    const QString nome =
        ui::interaction().SaveFileName("Salvar Como", sCaminhoSistema + "copia", "Arquivos de Compactação .ARJ (*.arj)");
    if (!nome.isEmpty())
        cam->setText(nome);
}

void TfmBackup::sbLocalClick()
{
    const QString nome = ui::interaction().OpenFileName(QString::fromUtf8("Localização"), sCaminhoSistema);
    if (!nome.isEmpty())
        edArquivo->setText(nome);
}

void TfmBackup::bbSalvarClick()
{
    TraceScope t("[TfmBackup.bbSalvarClick]");
    ui::BusyCursor ampulheta;
    ProgressBar1->setValue(0);
    ProgressBar1->setValue(20);
    // this station must not hold the file open while it is packed; connected again on every path
    struct Reconecta {
        ~Reconecta()
        {
            try {
                if (!dmGlobal->Database1.Connected())
                    dmGlobal->Database1.Open();
            } catch (const std::exception& e) {
                TratarExcecaoBanco("TfmBackup.bbSalvarClick", e);
            }
        }
    } reconecta;
    dmGlobal->Database1.Close();
    const QString arquivo = cam->text();
    const QString banco = edArquivo->text();
    // the one archiver the installation names is both checked and run
    const QString compactador = os::FindProgram(os::ReadSettingString("Backup/Compactador", "arj"));
    if (QFileInfo::exists(arquivo)) {
        MostraAviso(QString::fromUtf8("Arquivo especificado em \"Salvar Como\" já existe. Cópia de Segurança abortada!"));
        return;
    }
    if (compactador.isEmpty()) {
        MostraAviso(QString::fromUtf8("Programa de compactação não localizado no diretório corrente. Cópia de Segurança abortada!"));
        return;
    }
    if (!QFileInfo::exists(banco)) {
        MostraAviso(QString::fromUtf8("Localização do Arquivo inválida. Cópia de Segurança abortada!"));
        return;
    }
    ProgressBar1->setValue(40);
    ProgressBar1->setValue(60);
    try {
        // the volume mode asks before it writes on a disk with room left; the copy goes on
        os::RunAndWait(compactador, {"a", "-va", "-jm1", arquivo, banco}, -1, {}, "y\ny\ny\n");
    } catch (const std::exception& e) {
        t(QString("Compactador não iniciado: ") + e.what());
    }
    ProgressBar1->setValue(90);
    // a name typed with its extension is the archive itself
    const QString gerado = arquivo.endsWith(".arj", Qt::CaseInsensitive) ? arquivo : arquivo + ".arj";
    if (QFileInfo::exists(gerado)) {
        ProgressBar1->setValue(100);
        MostraAviso(QString::fromUtf8("Cópia realizada com sucesso!"));
    } else {
        MostraAviso(QString::fromUtf8("Erro na realização da cópia!"));
    }
}

namespace {
const bool janelaBackupRegistrada = [] {
    RegistrarJanelaModulo("TfmBackup", fmBackup);
    RegistrarJanelaTeste("TfmBackup", fmBackup);
    return true;
}();
} // namespace
