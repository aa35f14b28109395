#pragma once
// The address window ("Dados de Entrega"): one address of a customer or of a supplier, corrected in place
// and committed at once.
#include "platform/ui/Form.h"
#include <QString>
#include <memory>
#include <QWidget>

namespace Ui { class TfmClienteEndereco; }
namespace db { class Query; }

enum TTipoJanelaEndereco { tjeCliente, tjeClienteEntrega, tjeClienteCobranca, tjeFornecedor };

class TfmClienteEndereco final : public ui::Form {
public:
    TfmClienteEndereco(TTipoJanelaEndereco tipo, db::Query& dados, QWidget* parent = nullptr);
    ~TfmClienteEndereco() override;
    void bbOkClick();
    void bbCancelarClick();

protected:
    void FormClose(ui::CloseAction& action) override;

private:
    db::Query& dados_;
    std::unique_ptr<Ui::TfmClienteEndereco> ui_;
};
extern TfmClienteEndereco* fmClienteEndereco;

// Shows the address of the kind for the code, modally; an empty code: "Código inválido" and abort.
void SelecionaEndereco(TTipoJanelaEndereco tipo, const QString& codigo);
