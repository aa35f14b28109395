#include "principal/uAtualizaEstacao.h"
#include "ui_uAtualizaEstacao.h"
#include "core/uJanelasModulo.h"
#include "core/uDataMod.h"
#include "core/uExcecao.h"
#include "core/uSessao.h"
#include "platform/os/os.h"
#include "platform/ui/Events.h"
#include "platform/ui/Guard.h"
#include "shared/uGlobal.h"
#include "shared/uTesteAutomatizado.h"
#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <exception>

TfmAtualizaEstacao* fmAtualizaEstacao = nullptr;

namespace {

const QString kRaizAtualizacao = QStringLiteral("Software/Drave/Mor3/Atualizacao/");
const QString kPastaTrabalho = QStringLiteral("AtuaMorAuto/");

struct PacoteBase {
    const char* status;
    const char* pacote;
    const char* progresso;
};
const PacoteBase kPacotesBase[] = {
    {"Fazendo Download dos Componentes Atualizados", "Versao_Componentes.exe", " dos Componentes Atualizados"},
    {"Fazendo Download das DLL's Atualizadas", "Versao_DLL.exe", " das DLL's Atualizadas"},
    {"Fazendo Download da Versão Atualizada", "Versao_Sistema.exe", " da Versão Atualizada"},
    {"Fazendo Download do Instalador Atualizado", "Default.exe", " do Instalador Atualizado"},
    {"Fazendo Download do SPED Atualizado", "Sped.exe", " do SPED Atualizado"},
    {"Fazendo Download do MORAGENT Atualizado", "MorSMS.exe", " do MORAGENT Atualizado"},
    {"Fazendo Download do Cupom Atualizado", "Cupom.exe", " do Cupom Atualizado"},
};

struct ComponenteDocumento {
    const char* status;
    const char* chave;            // company switch: "S" when the kind is in use
    const char* versaoInstalada;  // company column with the installed version
    const char* componente;       // name in "Versao.txt"
    const char* pacote;
    const char* progresso;
};
const ComponenteDocumento kComponentes[] = {
    {"Verificando NF-e", "NFE", "SPDVERSAONFE", "NFe", "NFe.exe", " da NF-e"},
    {"Verificando NFS-e", "NFSE", "SPDVERSAONFSE", "NFSe", "NFSe.exe", " da NFS-e"},
    {"Verificando NFC-e", "NFCE", "SPDVERSAONFCE", "NFCe", "NFCe.exe", " do NFC-e"},
    {"Verificando CT-e", "CTE", "SPDVERSAOCTE", "CTe", "CTe.exe", " do CT-e"},
    {"Verificando MDF-e", "MDFE", "SPDVERSAOMDFE", "MDFe", "MDFe.exe", " do MDF-e"},
    {"Verificando GNRE", "GNRE", "SPDVERSAOGNRE", "Gnre", "GNRE.exe", " da GNRE"},
    {"Verificando SAT-e", "SAT", "SPDVERSAOSAT", "SAT", "SAT.exe", " da SAT"},
    {"Verificando SPED ReInf", "REINF", "SPDVERSAOREINF", "REINF", "REINF.exe", " da REINF"},
};

// Customers with a build of their own; each package's file name is an installation setting.
const int kClientesEspecificos[] = {2,  16, 30, 31, 32, 35, 37, 39, 46, 53, 54, 55, 57, 59, 60,
                                    61, 62, 63, 64, 65, 66, 67, 68, 69, 70, 71, 72, 73, 74, 75};

QString PacoteEspecifico(const QString& cliente)
{
    for (int numero : kClientesEspecificos)
        if (cliente == QString::number(numero))
            return os::ReadSettingString(kRaizAtualizacao + "PacoteEspecifico" + cliente, "BPL_" + cliente + ".exe");
    return {};
}

QString ParamEstacao(const char* coluna) { return dmGlobal ? dmGlobal->ParamEmpresa(coluna).trimmed() : QString(); }

} // namespace

QString ArquivoModuloInstalado()
{
    return sCaminhoSistema + "libMor3Ug70.so";
}

TfmAtualizaEstacao::TfmAtualizaEstacao(QWidget* parent)
    : ui::Form("fmAtualizaEstacao", parent), ui_(std::make_unique<Ui::TfmAtualizaEstacao>())
{
    ui_->setupUi(this);
    LbStatus = ui_->LbStatus;
    PbPassos = ui_->PbPassos;
    BtBaixar = ui_->BtBaixar;
    LsVersao = ui_->LsVersao;
    SaveLayoutOnClose = false;
    SetStayOnTop(true);
    SetCloseBox(false);
    WindowPosition = ui::Position::poScreenCenter;
    TmrAtualiza = new QTimer(this);
    TmrAtualiza->setObjectName("TmrAtualiza");
    TmrAtualiza->setSingleShot(true);
    TmrAtualiza->setInterval(1000);
    QObject::connect(TmrAtualiza, &QTimer::timeout, this, [this] { ui::Guard([this] { TmrAtualizaTimer(); }); });
    ui::OnClick(BtBaixar, this, [this] { BtBaixarClick(); });
}

TfmAtualizaEstacao::~TfmAtualizaEstacao()
{
    if (fmAtualizaEstacao == this)
        fmAtualizaEstacao = nullptr;
}

void TfmAtualizaEstacao::FormShow()
{
    // each showing performs one run
    TmrAtualiza->start();
}

void TfmAtualizaEstacao::TmrAtualizaTimer()
{
    TmrAtualiza->stop();
    BtBaixar->click();
}

void TfmAtualizaEstacao::Status(int passo, const QString& texto)
{
    LbStatus->setText(texto + "...");
    if (passo == -1) {
        if (PbPassos->value() < PbPassos->maximum())
            PbPassos->setValue(PbPassos->value() + 1);
    } else if (passo >= 0) {
        PbPassos->setValue(qMin(passo, PbPassos->maximum()));
    }
    QCoreApplication::processEvents();
}

void TfmAtualizaEstacao::PegaVersaoAtual(const QString& componente, QString& versao) const
{
    versao.clear();
    for (int i = 0; i < LsVersao->count(); ++i) {
        const QString linha = LsVersao->item(i)->text();
        if (linha.contains(componente, Qt::CaseSensitive))
            versao = linha.section(':', 1, 1).trimmed();
    }
}

void TfmAtualizaEstacao::BtBaixarClick()
{
    TraceScope t("[TfmAtualizaEstacao.BtBaixarClick]");
    // every outcome, a stop or the installer started, ends with the window closed
    ui::Guard([this] { Executa(); });
    Close();
}

// false when the run stopped; a stop has shown its message.
bool TfmAtualizaEstacao::Executa()
{
    // the package manager owns an installed tree: nothing downloaded into the user's folders is run
    if (InstalacaoPorPacote()) {
        MostraAviso(QStringLiteral("Este programa foi instalado pelo gerenciador de pacotes: as novas versões chegam por "
                                   "ele (\"apt update\" e \"apt upgrade\"). Nada foi baixado nem executado."));
        return false;
    }
    if (dmGlobal) {
        if (dmGlobal->quEmpresa.Active())
            dmGlobal->quEmpresa.Refresh();
        else
            dmGlobal->quEmpresa.Open();
    }
    PbPassos->setMaximum(21);
    const QString pastaTrabalho = sCaminhoSistema + kPastaTrabalho;

    Status(-1, "Verificando Permissão de Pasta");
    CreatePath(pastaTrabalho);
    if (!QFileInfo(pastaTrabalho).isDir())
        MostraErro("Para baixar a nova versão é necessária permissão de leitura e escrita na pasta " + sCaminhoSistema);

    Status(-1, "Copiando Arquivo de Configuração");
    const QString copiaEstacao = pastaTrabalho + "arqcam.ini";
    if (QFileInfo::exists(copiaEstacao))
        QFile::remove(copiaEstacao);
    if (QFileInfo::exists(copiaEstacao))
        MostraErro("Falha ao excluir arquivo de configuração antigo.\r" + copiaEstacao);
    QFile::copy(ArquivoPrograma("ArqCam.ini"), copiaEstacao);
    if (!QFileInfo::exists(copiaEstacao))
        MostraErro("Não foi possível encontrar arquivo de configuração novo.\r" + copiaEstacao);

    Status(-1, "Verificando Versão do Sistema");
    const QString arquivoData = sCaminhoSistema + "DataVersao.txt";
    // a failed download or an unreadable date counts as now: the update goes on
    BaixaArquivoFTPDrave("DataVersao.txt", "/AtuaMor", arquivoData, "");
    QDateTime publicada(QDate::fromString(RetornaLinhaArquivoTexto(arquivoData, 0).trimmed(), "dd/MM/yyyy"),
                        QTime(0, 0));
    if (!publicada.isValid())
        publicada = QDateTime::currentDateTime();
    const QFileInfo modulo(ArquivoModuloInstalado());
    if (modulo.exists() && QDateTime(modulo.lastModified().date(), QTime(0, 0)) >= publicada) {
        MostraAviso(QString::fromUtf8("Você já possui uma versão atualizada."));
        return false;
    }

    for (const PacoteBase& p : kPacotesBase) {
        Status(-1, QString::fromUtf8(p.status));
        if (!BaixaExecuta(p.pacote, QString::fromUtf8(p.progresso)))
            return false;
    }

    Status(-1, QString::fromUtf8("Verificando Versões Especificas"));
    const QString especifico = PacoteEspecifico(ParamEstacao("UGESPECIFICOEMPRESA"));
    if (!especifico.isEmpty() && !BaixaExecuta(especifico, QString::fromUtf8(" da Versão Especifica Atualizada")))
        return false;

    const QString arquivoVersoes = sCaminhoSistema + "SPDVersao.txt";
    if (QFileInfo::exists(arquivoVersoes))
        QFile::remove(arquivoVersoes);
    BaixaArquivoFTPDrave("Versao.txt", "/AtuaMor", arquivoVersoes, "");
    if (!QFileInfo::exists(arquivoVersoes))
        MostraErro(QString::fromUtf8("Não foi possível abrir o arquivo \"%1\".").arg(arquivoVersoes));
    LsVersao->clear();
    LsVersao->addItems(LerLinhasArquivo(arquivoVersoes));

    for (const ComponenteDocumento& c : kComponentes) {
        Status(-1, QString::fromUtf8(c.status));
        if (ParamEstacao(c.chave) != "S")
            continue;
        const QString instalada = ParamEstacao(c.versaoInstalada);
        bool baixar = instalada.isEmpty();
        if (!baixar) {
            QString servidor;
            PegaVersaoAtual(c.componente, servidor);
            baixar = VersaoMaior(servidor, instalada);
        }
        if (baixar && !BaixaExecuta(c.pacote, QString::fromUtf8(c.progresso)))
            return false;
    }

    Status(-1, QString::fromUtf8("Executando Instalador da Nova Versão"));
    const QString instalador =
        QDir(sCaminhoSistema).filePath(os::ReadSettingString(kRaizAtualizacao + "Instalador",
                                                             kPastaTrabalho + "Instalador_Morvanto.exe"));
    if (!QFileInfo::exists(instalador))
        MostraErro(QString::fromUtf8("Não foi possível encontrar arquivo de instalação novo.\r") + instalador);
    if (!ConfereResumoAtualizacao(instalador, QFileInfo(instalador).fileName()))
        return false;
    QFile::setPermissions(instalador, QFile::permissions(instalador) | QFile::ExeOwner);
    os::StartDetached(instalador, {}, QFileInfo(instalador).absolutePath());
    EncerrarPrograma();
    return true;
}

namespace {
const bool janelaAtualizaEstacaoRegistrada = [] {
    RegistrarJanelaModulo("TfmAtualizaEstacao", fmAtualizaEstacao);
    RegistrarJanelaTeste("TfmAtualizaEstacao", fmAtualizaEstacao);
    return true;
}();
} // namespace
