#pragma once
// The mail account settings window "Email SMTP": the settings of the station's account file, or an HTML
// editor whose "Enviar" tries the account with a message. Modal, created for each call and freed after it.
#include "platform/ui/Form.h"
#include <QString>
#include <QStringList>
#include <memory>

namespace Ui { class TFmEmailSMTP; }

// The file being edited and the branch suffix handed on to the routine library's sender; set by the two
// entries below and kept until the next call.
extern QString sArqConfigGlobal;
extern QString sFilialGlobal;

class TFmEmailSMTP final : public ui::Form {
public:
    explicit TFmEmailSMTP(QWidget* parent = nullptr);
    ~TFmEmailSMTP() override;

    // The file's lines into the settings controls (a missing file leaves them as they are).
    void CarregarCfgEmail(const QString& arquivo);
    // ---- settings mode
    void btSalvarClick();        // writes the file of sArqConfigGlobal; OK only with the required lines
    void sbAbrirClick();         // loads another file into the controls (it is not the one "Salvar" writes)
    void sbSalvarClick();        // writes the controls to a file chosen in the dialog, unchecked
    // ---- editor mode
    void btEnviarClick();        // the test send; closes the window with OK
    void InserirImagem();
    void InserirLinha();
    void InserirMarcadorNumerico();
    void CentralizarTexto();
    void TrocarCor();
    void AnexarArquivo();
    // "OK" when the last test send went out (EditorEmail's result).
    QString ResultadoEnvio() const { return resultado_; }

    void ModoConfiguracao();
    void ModoEditor();
    Ui::TFmEmailSMTP& Tela() { return *ui_; }

protected:
    void FormShow() override;

private:
    std::unique_ptr<Ui::TFmEmailSMTP> ui_;
    QString papelCarta_, usarCnfOutlook_;   // lines 18 and 24, which this window does not show
    QString resultado_;
    bool modoConfiguracao_ = true;
};

// The settings of the file for the branch suffix: true when closed by "Salvar" with the required lines.
bool ConfigurarSMTP(const QString& arquivo, const QString& sufixo);
// The HTML editor with its recipients, subject, text and attachments; true only when its "Enviar" sent the
// message. The account is the program folder's "CfgEmail" + suffix + ".ini".
bool EditorEmail(const QString& para, const QString& cc, const QString& cco, const QString& assunto,
                 const QString& html, const QStringList* anexos, const QString& arquivo, const QString& sufixo);
