#pragma once
// "Vínculo de e-mail" (fmVinculoEmail): a personal contact's name and e-mail linked to the current customer
// (AUGC3701).
#include "platform/ui/Form.h"
#include <QString>
#include <memory>

namespace Ui { class TfmVinculoEmail; }
class QLineEdit;

// Inserts the personal contact with the generator's next ANCODIGO; false after "Não foi possivel cadastrar o
// email. " and the line "Favor Verificar a aba Contatos do Cliente.".
bool InsereVinculoEmail(const QString& nome, const QString& email, const QString& vinculo, const QString& categoria,
                        const QString& setor);

class TfmVinculoEmail final : public ui::Form {
public:
    explicit TfmVinculoEmail(QWidget* parent = nullptr);
    ~TfmVinculoEmail() override;

    bool PelaEntrada = false;   // opened by VincularEmail: "OK" only confirms
    QLineEdit& Nome();
    QLineEdit& Email();
    void btOKClick();

protected:
    void FormShow() override;

private:
    std::unique_ptr<Ui::TfmVinculoEmail> ui_;
};
extern TfmVinculoEmail* fmVinculoEmail;

// The window modally; when confirmed the row inserted with the arguments. True when confirmed and inserted.
bool VincularEmail(const QString& vinculo, const QString& categoria, const QString& setor);
