#include "principal/uBancoDados.h"
#include "ui_uBancoDados.h"
#include "core/uJanelasModulo.h"
#include "admin/uUserConect.h"
#include "core/uDataMod.h"
#include "core/uSessao.h"
#include "partners/dmParceiros.h"
#include "platform/db/db.h"
#include "platform/os/os.h"
#include "platform/ui/Busy.h"
#include "platform/ui/Events.h"
#include "platform/ui/Interaction.h"
#include "shared/uTesteAutomatizado.h"
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTime>
#include <exception>
#include <functional>
#include <memory>
#include <QStringList>

TfmBancoDados* fmBancoDados = nullptr;

namespace {

const char* const kFiltroBackup = "Backup (*.gbk);;Todos Arquivos (*.*)";
const QString kSeparador(50, '-');

// The configuration keys the server may report, by number.
const char* const kChavesConfiguracao[] = {
    "LockMem", "LockSem", "LockSig", "EventMem", "DbCache", "Priority", "IPCMap", "MemMin", "MemMax", "LockOrder",
    "AnyLockMem", "AnyLockSem", "AnyLockSig", "AnyEventMem", "LockHash", "Deadlock", "LockSpin", "Conn Timout",
    "Dummy Interval",
};

// One service run: the memo cleared, the hourglass, each line into the memo as it comes, the line hook
// removed (and the cursor back) also on error.
template <class Fn>
auto RodaServico(db::Services& servico, QPlainTextEdit* memo, Fn&& fn)
{
    ui::BusyCursor ampulheta;
    // the lines reach the memo in blocks: one append per line makes a long log take minutes
    auto bloco = std::make_shared<QStringList>();
    auto descarrega = [memo, bloco] {
        if (memo && !bloco->isEmpty())
            memo->appendPlainText(bloco->join('\n'));
        bloco->clear();
    };
    if (memo) {
        memo->clear();
        servico.OnLine = [bloco, descarrega](const QString& linha) {
            bloco->append(linha);
            if (bloco->size() >= 500)
                descarrega();
        };
    }
    struct Limpa {
        db::Services& s;
        std::function<void()> descarrega;
        ~Limpa()
        {
            s.OnLine = nullptr;
            descarrega();
        }
    } limpa{servico, descarrega};
    return fn();
}

// The main connection closed for a run and open again afterwards, whatever happens.
class ConexaoFechada {
public:
    ConexaoFechada() { dmGlobal->Database1.Close(); }
    ~ConexaoFechada()
    {
        try {
            Reabre();
        } catch (const std::exception& e) {
            TratarExcecaoBanco("TfmBancoDados.Reconectar", e);
        }
    }
    void Reabre()
    {
        if (!dmGlobal->Database1.Connected())
            dmGlobal->Database1.Open();
    }
};

void Auditoria(const QString& acao, const QString& observacao)
{
    dmGlobal->GravaLog(IbUserName, acao, observacao, "DADOSADM", QDate::currentDate(), QTime::currentTime());
}

QString PastaBackup()
{
    return os::ReadSettingString("BancoDados/PastaBackup", sCaminhoSistema);
}

} // namespace

TfmBancoDados::TfmBancoDados(QWidget* parent)
    : ui::Form("fmBancoDados", parent), ui_(std::make_unique<Ui::TfmBancoDados>())
{
    ui_->setupUi(this);
    pcDados = ui_->pcDados;
    BuMemo = ui_->BuMemo;
    StatsMemo = ui_->StatsMemo;
    PropMemo = ui_->PropMemo;
    DefaultCloseAction = ui::CloseAction::caFree;
    SaveLayoutOnClose = false;
    SetStayOnTop(true);
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    SetClientSize(681, 383);
    ui::OnClick(ui_->BackupBtn, this, [this] { BackupBtnClick(); });
    ui::OnClick(ui_->RestoreBtn, this, [this] { RestoreBtnClick(); });
    ui::OnClick(ui_->ValidateBtn, this, [this] { ValidateBtnClick(); });
    ui::OnClick(ui_->Button1, this, [this] { Button1Click(); });
    ui::OnClick(ui_->StatsBtn, this, [this] { StatsBtnClick(); });
    ui::OnClick(ui_->LogBtn, this, [this] { LogBtnClick(); });
    ui::OnClick(ui_->btIE, this, [this] { btIEClick(); });
    ui::OnClick(ui_->PropertiesBtn, this, [this] { PropertiesBtnClick(); });
    ui::OnClick(ui_->BtLimparDraveCreator, this, [this] { BtLimparDraveCreatorClick(); });
    ui::OnClick(ui_->btnAdicionaCreator, this, [this] { btnAdicionaCreatorClick(); });
    LigarAbaLog();
    LigarAbaOtimizador();
    LigarAbaTransferencia();
    BindFields({&JvCamposDisponiveis, &JvCamposSelecionados, &mtTabelas});
    FormCreate();
}

TfmBancoDados::~TfmBancoDados()
{
    if (fmBancoDados == this)
        fmBancoDados = nullptr;
}

void TfmBancoDados::FormCreate()
{
    dmGlobal->CarregarConfiguracaoJanela(this);
    pcDados->setCurrentIndex(0);
}

void TfmBancoDados::FormClose(ui::CloseAction& action)
{
    dmGlobal->SalvarConfiguracaoJanela(this);
    action = ui::CloseAction::caFree;
}

QString TfmBancoDados::BancoDoServico()
{
    const QString conexao = IbServerName;
    const int doisPontos = conexao.indexOf(':');
    // "host:path" names the file on that host; a drive letter ("c:/x") is part of the path
    return doisPontos > 2 ? conexao.mid(doisPontos + 1) : conexao;
}

QString TfmBancoDados::NomeCopiaSeguranca()
{
    return QDate::currentDate().toString("ddMMyy") + ".Copy";
}

void TfmBancoDados::BackupBtnClick()
{
    TraceScope t("[TfmBancoDados.BackupBtnClick]");
    if (MostraPergunta("Nenhum usuário deve estar conectado ao sistema para o backup ser efetuado integralmente. Deseja continuar?",
                       {"Sim", "Não"}) != "Sim")
        return;
    const QString escolhido = ui::interaction().SaveFileName("Backup", PastaBackup(), kFiltroBackup);
    if (escolhido.isEmpty())
        return;
    if (dmGlobal->IBTransaction1.InTransaction())
        dmGlobal->IBTransaction1.Commit();
    const QString arquivo = escolhido + ".gbk";   // always, as the window has always named its copies
    dmGlobal->SetIbBackupProperties(arquivo);
    db::Services& s = dmGlobal->IBBackup;
    s.IgnoreChecksums = s.IgnoreLimbo = s.NoGarbageCollection = s.NonTransportable = true;
    s.BlockingFactor = 0;
    {
        ConexaoFechada fechada;
        RodaServico(s, BuMemo, [&] { return s.Backup(BancoDoServico(), arquivo); });
        fechada.Reabre();
    }
    // written once connected again, so the row is not lost
    Auditoria("Efetuou Cópia do banco de dados (Backup)", "cópia do banco realizada: " + arquivo);
    MostraAviso("Operação efetuada com sucesso! Sua conexão será reiniciada.");
}

void TfmBancoDados::RestoreBtnClick()
{
    TraceScope t("[TfmBancoDados.RestoreBtnClick]");
    const QString arquivo = ui::interaction().OpenFileName("Recuperação", PastaBackup(), kFiltroBackup);
    if (arquivo.isEmpty())
        return;   // nothing to restore from
    dmGlobal->SetIbRestoreProperties(arquivo);
    if (ui::interaction().Question("Recuperando um backup antigo do banco de dados, serão perdidas informações do banco atual! Tem certeza de que deseja continuar? ",
                                   {"OK", "Cancel"}, QString::fromUtf8("Atenção")) != "OK")
        return;
    // the safety copy is a backup of the current database, and without it nothing is replaced
    const QString banco = BancoDoServico();
    const QString copia = (IbServerName.indexOf(':') > 2 ? QFileInfo(banco).path() + "/" : sCaminhoSistema) +
                          NomeCopiaSeguranca();
    try {
        ui::BusyCursor ampulheta;
        db::Services seguranca;
        dmGlobal->SetaPropriedades(seguranca);
        seguranca.Backup(banco, copia);
    } catch (const std::exception& e) {
        TratarExcecaoBanco("TfmBancoDados.RestoreBtnClick", e);
        MostraAviso("Não foi possível gerar a cópia de segurança do banco atual. Recuperação cancelada.");
        return;
    }
    db::Services& s = dmGlobal->IBRestore;
    s.PageSize = 8192;
    s.PageBuffers = 0;
    {
        ConexaoFechada fechada;
        RodaServico(s, BuMemo, [&] { return s.Restore(arquivo, banco, true); });
        fechada.Reabre();
    }
    Auditoria("Efetuou Recuperação do banco de dados (Restore)", "cópia do banco realizada: " + copia);
    MostraAviso("Operação efetuada com sucesso! Sua conexão será reiniciada.");
}

void TfmBancoDados::ValidateBtnClick()
{
    TraceScope t("[TfmBancoDados.ValidateBtnClick]");
    dmGlobal->SetIbValidateProperties();
    db::Services& s = dmGlobal->IBValidate;
    s.FullValidation = true;
    bool integro = false;
    {
        ConexaoFechada fechada;
        try {
            integro = RodaServico(s, nullptr, [&] { return s.Validate(BancoDoServico()); }).isEmpty();
        } catch (const std::exception& e) {
            t(QString("Falha na validação: ") + e.what());
            integro = false;
        }
    }
    MostraAviso(integro ? QString::fromUtf8("Validação completa.") : QString::fromUtf8("Banco de Dados possui erros."));
}

void TfmBancoDados::StatsBtnClick()
{
    dmGlobal->SetIbStatProperties();
    db::Services& s = dmGlobal->IBStat;
    RodaServico(s, StatsMemo, [&] { return s.Statistics(BancoDoServico()); });
}

void TfmBancoDados::LogBtnClick()
{
    db::Services& s = dmGlobal->IBLog;
    dmGlobal->SetaPropriedades(s);
    RodaServico(s, StatsMemo, [&] { return s.ServerLog(); });
}

void TfmBancoDados::btIEClick()
{
    TraceScope t("[TfmBancoDados.btIEClick]");
    if (!dmParceiros) {
        MostrarJanelaIndisponivel("Validar Insc.Est.");
        return;
    }
    ui::BusyCursor ampulheta;
    dmParceiros->AbrequClienteConsulta();
    db::DataSet* q = &dmParceiros->quClienteConsulta;
    StatsMemo->appendPlainText(QString::fromUtf8("Clientes com Inscrição Estadual Inválida:"));
    if (q) {
        for (q->First(); !q->Eof(); q->Next())
            if (!dmParceiros->ValidaInscricaoEstadual(q->FieldByName("CLIE").AsString(),
                                                      q->FieldByName("ESTADO").AsString(), false))
                StatsMemo->appendPlainText("Código:" + q->FieldByName("CODIGO").AsString() + " Nome: " +
                                           q->FieldByName("NOME").AsString());
    }
    MostraAviso("Operação efetuada com sucesso!");
    if (q)
        q->Close();
}

void TfmBancoDados::Button1Click()
{
    QString lista;
    const int n = RetornarNumeroUsuariosConectados(lista);
    MostraAviso("Usuário(s) Conectado(s): " + QString::number(n) + lista);
}

void TfmBancoDados::PropertiesBtnClick()
{
    TraceScope t("[TfmBancoDados.PropertiesBtnClick]");
    db::Services& s = dmGlobal->IBProperties;
    dmGlobal->SetaPropriedades(s);
    ui::BusyCursor ampulheta;
    PropMemo->clear();
    // the main connection counts among the attachments; it stays as it was found
    if (!dmGlobal->Database1.Connected())
        dmGlobal->Database1.Open();
    const db::ServerProperties p = s.Properties();
    auto linha = [this](const QString& texto) { PropMemo->appendPlainText(texto); };
    linha(QString::fromUtf8("Numero de conexões: ") + QString::number(p.Attachments));
    linha("Numero de databases: " + QString::number(p.Databases));
    linha(kSeparador);
    linha("Arquivos");
    for (const QString& f : p.AttachedFiles)
        linha(f);
    linha(kSeparador);
    linha("Pasta de arquivos base: " + p.BaseFolder);
    linha("Pasta de arquivos lock: " + p.LockFolder);
    linha("Pasta de arquivos de mensagem: " + p.MessageFolder);
    linha(QString::fromUtf8("Proteção Database: ") + p.SecurityDatabase);
    linha(kSeparador);
    QString nome;
    for (const auto& [chave, valor] : p.Configuration) {
        if (chave >= 0 && chave < int(std::size(kChavesConfiguracao)))
            nome = QString::fromLatin1(kChavesConfiguracao[chave]);
        linha(nome + ": " + QString::number(valor));   // an unknown key repeats the previous name
    }
    linha(kSeparador);
    linha(QString::fromUtf8("Versão do servidor: ") + p.ServerVersion);
    linha(QString::fromUtf8("Implementação do servidor: ") + p.Implementation);
    linha(QString::fromUtf8("Versão do serviço: ") + QString::number(p.ServiceVersion));
}

void TfmBancoDados::ShutdownBtnClick()
{
    db::Services& s = dmGlobal->IBConfigService;
    dmGlobal->SetaPropriedades(s);
    ui::BusyCursor ampulheta;
    s.Shutdown(BancoDoServico(), 0);
}

void TfmBancoDados::StartBtnClick()
{
    db::Services& s = dmGlobal->IBConfigService;
    dmGlobal->SetaPropriedades(s);
    ui::BusyCursor ampulheta;
    s.Online(BancoDoServico());
}

namespace {
const bool janelaBancoDadosRegistrada = [] {
    RegistrarJanelaModulo("TfmBancoDados", fmBancoDados);
    RegistrarJanelaTeste("TfmBancoDados", fmBancoDados);
    return true;
}();
} // namespace
