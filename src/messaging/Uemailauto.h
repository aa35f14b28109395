#pragma once
// The mass-mailing window "Ferramenta de Envio de Mala Direta Eletrônica": the recipients searched among the
// customers, suppliers and contacts, one message composed for each from the "Email" page and sent by the
// account of the settings tab (the accounts of "CfgSpam.ini" taking turns), with the history of every attempt.
#include "platform/db/db.h"
#include "platform/ui/Form.h"
#include <QString>
#include <QStringList>
#include <QTimer>
#include <memory>

namespace Ui { class TfmEmailAutomatico; }
class QEventLoop;
class QListWidget;

class TfmEmailAutomatico final : public ui::Form {
public:
    explicit TfmEmailAutomatico(QWidget* parent = nullptr);
    ~TfmEmailAutomatico() override;

    db::Query quPesq;               // the recipients: Codigo, Nome, Contato, Email, ID ("C", "F" or "A")
    db::MemTable cdsHistorico;      // one row per attempt: CODIGO, EMAIL, ID, ENVIADO ("S"/"N"), RecNo
    QTimer tmReenvio;               // ends the retries of the automatic resend (120,000 ms)
    QString FContaAtual;            // the settings file last loaded into the settings tab
    int FTotalEnviados = 0;         // messages sent in the current run
    bool FEnviado = false;          // the row of the automatic resend is done (sent or given up)
    // The automatic resend waits this long after a first failure, doubling up to the maximum (milliseconds).
    int iEsperaReenvio = 2000;
    int iEsperaMaximaReenvio = 30000;

    // ---- recipients
    int Destino() const;            // "Destino": 0 customers, 1 suppliers, 2 contacts, 3 all
    void SetDestino(int destino);
    // The statement of the recipients for the window's filters (the typed lists taken apart and quoted).
    QString SQLPesquisa();
    void PesquisarEmail(db::Query& query);
    void btPesquisarClick();
    void btNovoClick();
    void btAnexarClick();
    // ---- the settings tab
    void CarregarCfgEmail(const QString& arquivo);
    void GravarCfgEmail(const QString& arquivo);
    void chkConfOutlookClick();
    // ---- one message
    QString CorpoMensagem(db::DataSet& linha, QString& assunto) const;
    bool EnviarEmail(const QString& sNomeRemetente, const QString& sRemetentePadrao, const QString& sAssunto,
                     const QString& sDestinatario, const QString& sCorpo, QListWidget* anexos);
    void VerificarControleSpam();
    // ---- the runs
    void btEnviarClick();
    void EnviarEmailPesquisado(db::Query& query);
    void EnviarEmailPesquisadoReenvio(db::Query& query);
    void RegistrarHistoricoEnvio(const QString& codigo, const QString& email, int linha, bool enviado,
                                 const QString& tipo);
    // The latest history row of a recipient row: "S", "N" or "" (none).
    QString SituacaoEnvio(int linha);
    bool EmExecucao() const { return emExecucao_; }

protected:
    void FormShow() override;
    bool FormCloseQuery() override;
    void FormClose(ui::CloseAction& action) override;
    bool FormKeyDown(QKeyEvent* event) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    friend class RodadaEnvio;
    void LigarPesquisadores();
    void AlternaRotulo(class QLabel* rotulo);
    void PreencheListas();
    bool EnviaLinha(db::DataSet& linha, const QString& assunto, const QString& corpo);
    void RegistraLinha(db::DataSet& linha, bool enviado);
    // Waits on a timer while the window goes on (false when the run is being stopped).
    bool Aguarda(int ms);
    void tmReenvioTimer();
    void RegistraLog(const QString& linha);   // a line of "Log de Envio"

    std::unique_ptr<Ui::TfmEmailAutomatico> ui_;
    QString usarCnfOutlook_;        // line 24 as read
    bool emExecucao_ = false;
    bool pararExecucao_ = false;
    bool fecharAposExecucao_ = false;
    bool desistiu_ = false;         // the resend timer gave the row up
    QEventLoop* espera_ = nullptr;
};
extern TfmEmailAutomatico* fmEmailAutomatico;

// The window (created or reused) searching the codes given ("'00001','00002'") for a destination, with a message
// put before the variable message.
void PesquisarEmailCodigoAleatorio(const QString& codigos, const QString& mensagem, int destino);
