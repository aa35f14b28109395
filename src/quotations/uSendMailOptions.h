#pragma once
// The report e-mail options: recipients, subject and the attachment's format of a previewed report, which is
// written into a private folder and handed to the report e-mail window.
#include "platform/report/Prepared.h"
#include "platform/ui/Form.h"
#include <QString>
#include <memory>

namespace Ui { class TFormSendMailOptions; }
class QCheckBox;
class QLineEdit;
class QRadioButton;

class TFormSendMailOptions final : public ui::Form {
public:
    explicit TFormSendMailOptions(QWidget* parent = nullptr);
    ~TFormSendMailOptions() override;

    QLineEdit *EditDestinatarios = nullptr, *EditAssunto = nullptr;
    QRadioButton *RadioButtonEXE = nullptr, *RadioButtonPDF = nullptr, *RadioButtonRTF = nullptr,
                 *RadioButtonHTM = nullptr;
    QCheckBox* CheckBoxAbrir = nullptr;   // shown, never read

    // The whole flow: the dialog for the report, then the attachment and the mail when the user sends.
    // Failures pass to the caller.
    static void CreateShowAndFree(const report::PreparedReport& relatorio);
    // The report into its attachment (the first checked of PDF, RTF, HTML and self-viewing) and the mail; the
    // attachment's path ("" when no format is checked).
    QString Enviar(const report::PreparedReport& relatorio);
    void BitBtnEnviarClick();
    void BitBtnCancelarClick();

private:
    std::unique_ptr<Ui::TFormSendMailOptions> ui_;
};

// The attachment's file name from a subject: path separators, control characters and <>:"/\|?* removed.
QString NomeAnexoRelatorio(const QString& assunto, const QString& extensao);
