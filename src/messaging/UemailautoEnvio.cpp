// The mass mailing's runs: one message per recipient row, through the account of the settings tab and its
// quota, with the history memo, the history table and the customers' contact history.
#include "messaging/Uemailauto.h"
#include "messaging/UemailautoInterno.h"
#include "messaging/UemailautoMensagem.h"
#include "messaging/uCotaContas.h"
#include "core/uDataMod.h"
#include "core/uSessao.h"
#include "partners/dmParceiros.h"
#include "platform/db/Errors.h"
#include "platform/ui/Busy.h"
#include "platform/ui/StatusPanels.h"
#include "shared/uGlobal.h"
#include "ui_Uemailauto.h"
#include <QDateTime>
#include <QEventLoop>
#include <QFileInfo>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QSpinBox>
#include <algorithm>
#include <exception>

using maladireta::TextoMemo;

// The common start and end of both runs: the buttons that would disturb a run are off until it ends.
class RodadaEnvio {
public:
    explicit RodadaEnvio(TfmEmailAutomatico& f) : f_(f)
    {
        if (dmGlobal->ParamEmpresa("EMAIL").trimmed().isEmpty())
            MostraErro("Email da empresa não cadastrado. Use Outros > Dados da Empresa para cadastrar.");
        Ui::TfmEmailAutomatico& u = *f.ui_;
        for (QWidget* b : {static_cast<QWidget*>(u.btEnviar), static_cast<QWidget*>(u.btPesquisar),
                           static_cast<QWidget*>(u.btNovo)})
            b->setEnabled(false);
        f.emExecucao_ = true;
        f.pararExecucao_ = false;
        cursor_ = std::make_unique<ui::BusyCursor>();
        u.dbgdPesquisa->SetDataSet(nullptr);
        f.quPesq.First();
        total_ = f.quPesq.RecordCount();
        u.pbStatusEnvio->setMaximum(std::max(total_, 1));
        u.pbStatusEnvio->setValue(0);
        f.repaint();
        u.meHistorico->appendPlainText("[" + QDateTime::currentDateTime().toString("dd/MM/yy HH:mm") +
                                       " - Historico de Envio do Email " + u.EdAssunto->text() + "]");
        f.FTotalEnviados = 0;
        // the module's progress window, modal while the run goes: a second run cannot start, and its stop ends
        // the run before the next message (those sent stay sent and recorded, the rest are not sent)
        IniciaPassada();
    }
    ~RodadaEnvio()
    {
        ui::progress().Finish();
        Ui::TfmEmailAutomatico& u = *f_.ui_;
        f_.tmReenvio.stop();
        u.dbgdPesquisa->SetDataSet(&f_.quPesq);
        cursor_.reset();
        u.pbStatusEnvio->setValue(0);
        for (QWidget* b : {static_cast<QWidget*>(u.btEnviar), static_cast<QWidget*>(u.btPesquisar),
                           static_cast<QWidget*>(u.btNovo)})
            b->setEnabled(true);
        f_.emExecucao_ = false;
        if (f_.fecharAposExecucao_) {
            f_.fecharAposExecucao_ = false;
            QTimer::singleShot(0, &f_, [&f = f_] { f.Close(); });
        }
    }
    int Total() const { return total_; }
    void IniciaPassada()
    {
        passo_ = 0;
        ui::progress().Start(total_, Texto());
    }
    void Avanca()
    {
        f_.ui_->pbStatusEnvio->setValue(f_.ui_->pbStatusEnvio->value() + 1);
        f_.repaint();
        ++passo_;
        ui::progress().Step(Texto());
        Parado();
    }
    // True once the stop of the progress window was pressed; the run then ends before the next message.
    bool Parado()
    {
        if (ui::progress().AbortRequested())
            f_.pararExecucao_ = true;
        return f_.pararExecucao_;
    }
    bool Interrompido() const { return ui::progress().AbortRequested(); }

private:
    TfmEmailAutomatico& f_;
    QString Texto() const
    {
        return "Enviando emails: " + QString::number(passo_) + " de " + QString::number(total_) +
               ". Enviados: " + QString::number(f_.FTotalEnviados);
    }
    std::unique_ptr<ui::BusyCursor> cursor_;
    int total_ = 0;
    int passo_ = 0;
};

namespace {
QString AvisoFimEnvio(bool interrompido, int enviados)
{
    return QString(interrompido ? "Envio interrompido pelo usuário. As mensagens restantes não foram enviadas."
                                : "Operação efetuada com sucesso!") +
           "\rTotal de emails enviados: " + QString::number(enviados);
}
} // namespace

// ---------------------------------------------------------------- one message

QString TfmEmailAutomatico::CorpoMensagem(db::DataSet& linha, QString& assunto) const
{
    const Ui::TfmEmailAutomatico& u = *ui_;
    const QString fixa = TextoMemo(u.meMensagem), variavel = TextoMemo(u.meMsgVar);
    const QString mensagens = u.ckMensagemFixaCabecalho->isChecked() ? fixa + "\r" + variavel
                                                                     : variavel + "\r" + fixa;
    assunto = u.EdAssunto->text();
    if (!u.ckContato->isChecked())
        return mensagens;
    const QString contato = linha.FieldByName("Contato").AsString().trimmed();
    const QString saudacao = "A/C " + (contato.isEmpty() ? linha.FieldByName("Nome").AsString().trimmed() : contato);
    if (assunto.trimmed().isEmpty()) {
        assunto = saudacao;
        return mensagens;
    }
    return saudacao + "\r\r" + mensagens;
}

bool TfmEmailAutomatico::EnviarEmail(const QString& sNomeRemetente, const QString& sRemetentePadrao,
                                     const QString& sAssunto, const QString& sDestinatario, const QString& sCorpo,
                                     QListWidget* anexos)
{
    TraceScope t("[TfmEmailAutomatico.EnviarEmail]");
    const Ui::TfmEmailAutomatico& u = *ui_;
    QStringList arquivos;
    for (int i = 0; anexos && i < anexos->count(); ++i)
        arquivos << anexos->item(i)->text();
    if (u.chkConfOutlook->isChecked()) {
        try {
            return EnviarEmailOutlook(sNomeRemetente, sRemetentePadrao, sAssunto, RetornaHTML(sCorpo), sCorpo,
                                      sDestinatario, arquivos);
        } catch (const std::exception& e) {
            t(db::ExceptionMessage(e));
            return false;
        }
    }
    try {
        maladireta::ContaEnvio conta{u.edCfgRemete->text(), sNomeRemetente, u.edCfgSmtp->text(),
                                     u.edCfgUserConta->text(), u.edCfgSenhaConta->text(), u.cbContentType->currentText(),
                                     u.edCfgPorta->text(), u.edCfgPapelCarta->text(), u.cbTLS->currentIndex()};
        maladireta::DadosMensagem dados{sNomeRemetente, sRemetentePadrao, sAssunto, sDestinatario, sCorpo,
                                        u.edMsgAC->text(),
                                        quPesq.Active() ? quPesq.FieldByName("Nome").AsString() : QString(), arquivos};
        const auto [servidor, mensagem] = maladireta::MontaMensagemMalaDireta(conta, dados);
        // a switch of account applies from the next message: this one goes through the account it was made with
        VerificarControleSpam();
        maladireta::EnviaEmSegundoPlano(servidor, mensagem, [this](const QString& linha) { RegistraLog(linha); });
        return true;
    } catch (const std::exception& e) {
        RegistraLog(QString());
        RegistraLog("Exceção em " + QTime::currentTime().toString("hh:mm:ss"));
        RegistraLog(QString(33, '*'));
        RegistraLog(db::ExceptionMessage(e));
        return false;
    }
}

void TfmEmailAutomatico::VerificarControleSpam()
{
    const QString arquivo = ArquivoPrograma("CfgSpam.ini");
    if (!QFileInfo(arquivo).isFile())
        return;
    ui::StatusPanels& painel = *ui_->stInfoCfg;
    painel[0].SetText("Controle de Spam Acionado");
    const maladireta::ResultadoCota r = maladireta::VerificaCota(arquivo, FContaAtual);
    if (!r.proxima.isEmpty() && r.proxima != FContaAtual)
        CarregarCfgEmail(r.proxima);
    painel[0].SetText(FContaAtual);
    painel[1].SetText("Máximo: " + QString::number(r.maximo));
    painel[2].SetText("Atual: " + QString::number(r.atual));
    painel[3].SetText("Total: " + QString::number(FTotalEnviados));
    repaint();
}

// ---------------------------------------------------------------- history

void TfmEmailAutomatico::RegistrarHistoricoEnvio(const QString& codigo, const QString& email, int linha, bool enviado,
                                                 const QString& tipo)
{
    try {
        cdsHistorico.Append();
        cdsHistorico.FieldByName("CODIGO").SetAsString(codigo);
        cdsHistorico.FieldByName("EMAIL").SetAsString(email);
        cdsHistorico.FieldByName("ID").SetAsString(tipo);
        cdsHistorico.FieldByName("ENVIADO").SetAsString(enviado ? "S" : "N");
        cdsHistorico.FieldByName("RecNo").SetAsInteger(linha);
        cdsHistorico.Post();
    } catch (...) {
        if (cdsHistorico.State() != db::DataSetState::dsBrowse)
            cdsHistorico.Cancel();
    }
}

QString TfmEmailAutomatico::SituacaoEnvio(int linha)
{
    const db::Field& recNo = cdsHistorico.FieldByName("RecNo");
    const db::Field& enviado = cdsHistorico.FieldByName("ENVIADO");
    for (int i = cdsHistorico.BufferedRowCount() - 1; i >= 0; --i)
        if (cdsHistorico.ValueAt(i, recNo).toInt() == linha)
            return cdsHistorico.ValueAt(i, enviado).toString();
    return {};
}

void TfmEmailAutomatico::RegistraLinha(db::DataSet& linha, bool enviado)
{
    const QString codigo = linha.FieldByName("Codigo").AsString().trimmed();
    const QString email = linha.FieldByName("Email").AsString().trimmed();
    const QString tipo = linha.FieldByName("ID").AsString().trimmed();
    if (enviado) {
        ++FTotalEnviados;
        ui_->meHistorico->appendPlainText(codigo + " - " + email);
        if (tipo == "C" && dmParceiros) {
            dmParceiros->ClienteRegistroAcao(linha, "E", codigo);
            dmGlobal->ConfirmaRetendo();
        }
    } else {
        ui_->meHistorico->appendPlainText(codigo + " - " + email + "  (NÃO ENVIADO)");
    }
    RegistrarHistoricoEnvio(codigo, email, linha.RecNo(), enviado, tipo);
}

bool TfmEmailAutomatico::EnviaLinha(db::DataSet& linha, const QString& assunto, const QString& corpo)
{
    const QString email = linha.FieldByName("Email").AsString().trimmed();
    if (ui_->CkUtilizarModoCompatibilidade->isChecked()) {
        QStringList anexos;
        for (int i = 0; i < ui_->lbArquivos->count(); ++i)
            anexos << ui_->lbArquivos->item(i)->text();
        return EnviaEmailHTML({email}, {}, {}, assunto, corpo, RetornaHTML(corpo), {}, anexos, {}) == "OK";
    }
    return EnviarEmail(ui_->edCfgRemeteNome->text(), dmGlobal->ParamEmpresa("EMAIL"), assunto, email, corpo,
                       ui_->lbArquivos);
}

// ---------------------------------------------------------------- the runs

bool TfmEmailAutomatico::Aguarda(int ms)
{
    if (pararExecucao_)
        return false;
    QEventLoop espera;
    QTimer::singleShot(ms, &espera, &QEventLoop::quit);
    // the stop of the progress window ends a pause at once
    QTimer vigia;
    vigia.setInterval(100);
    QObject::connect(&vigia, &QTimer::timeout, &espera, [this, &espera] {
        if (ui::progress().AbortRequested()) {
            pararExecucao_ = true;
            espera.quit();
        }
    });
    vigia.start();
    espera_ = &espera;
    espera.exec();
    espera_ = nullptr;
    return !pararExecucao_;
}

void TfmEmailAutomatico::btEnviarClick()
{
    TraceScope t("[TfmEmailAutomatico.btEnviarClick]");
    if (MostraPergunta("Tem certeza de que deseja enviar email para registros selecionados?", {"Sim", "Não"}) != "Sim")
        return;
    if (!quPesq.Active())
        MostraAviso("A Pesquisa não retornou nenhum Dado.", true);
    if (ui_->ckReenvioAuto->isChecked())
        EnviarEmailPesquisadoReenvio(quPesq);
    else
        EnviarEmailPesquisado(quPesq);
}

void TfmEmailAutomatico::EnviarEmailPesquisado(db::Query& query)
{
    TraceScope t("[TfmEmailAutomatico.EnviarEmailPesquisado]");
    RodadaEnvio rodada(*this);
    // rows without an address can never be sent: the passes end once every row that has one went out
    int comEndereco = 0;
    for (query.First(); !query.Eof(); query.Next())
        comEndereco += query.FieldByName("Email").AsString().trimmed().isEmpty() ? 0 : 1;
    for (;;) {
        for (query.First(); !query.Eof() && !pararExecucao_; query.Next()) {
            QString assunto;
            const QString corpo = CorpoMensagem(query, assunto);
            const bool temEndereco = !query.FieldByName("Email").AsString().trimmed().isEmpty();
            if (temEndereco && !(ui_->ckReenvioAuto->isChecked() && SituacaoEnvio(query.RecNo()) == "S"))
                RegistraLinha(query, EnviaLinha(query, assunto, corpo));
            rodada.Avanca();
            if (const int pausa = ui_->EdTempoEntreDisparo->value(); pausa > 0)
                Aguarda(pausa * 1000);
        }
        if (pararExecucao_ || FTotalEnviados >= comEndereco || !ui_->ckReenvioAuto->isChecked())
            break;
        ui_->pbStatusEnvio->setValue(0);
        rodada.IniciaPassada();
    }
    MostraAviso(AvisoFimEnvio(rodada.Interrompido(), FTotalEnviados));
}

void TfmEmailAutomatico::tmReenvioTimer()
{
    TraceScope t("[TfmEmailAutomatico.tmReenvioTimer]");
    tmReenvio.stop();
    FEnviado = true;
    desistiu_ = true;
    if (espera_)
        espera_->quit();
}

void TfmEmailAutomatico::EnviarEmailPesquisadoReenvio(db::Query& query)
{
    TraceScope t("[TfmEmailAutomatico.EnviarEmailPesquisadoReenvio]");
    RodadaEnvio rodada(*this);
    for (query.First(); !query.Eof() && !pararExecucao_; query.Next()) {
        tmReenvio.stop();
        FEnviado = false;
        desistiu_ = false;
        if (!query.FieldByName("Email").AsString().trimmed().isEmpty()) {
            QString assunto;
            const QString corpo = CorpoMensagem(query, assunto);
            // each failure waits before the next attempt, twice as long each time, until the timer gives up
            int espera = iEsperaReenvio;
            while (!FEnviado && !pararExecucao_) {
                if (EnviaLinha(query, assunto, corpo)) {
                    FEnviado = true;
                    RegistraLinha(query, true);
                    break;
                }
                if (!tmReenvio.isActive())
                    tmReenvio.start();
                Aguarda(espera);
                espera = std::min(espera * 2, iEsperaMaximaReenvio);
            }
            if (desistiu_ || (!FEnviado && pararExecucao_))
                RegistraLinha(query, false);
        }
        rodada.Avanca();
    }
    MostraAviso(AvisoFimEnvio(rodada.Interrompido(), FTotalEnviados));
}
