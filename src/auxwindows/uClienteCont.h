#pragma once
// "Contatos com Clientes" (fmClienteContato): the history of contacts with one customer (mode 0) or supplier
// (mode 1) in CADCOM: typed, saved, deleted, printed and mailed one by one.
#include "platform/db/db.h"
#include "platform/ui/Form.h"
#include <QString>
#include <memory>

namespace Ui { class TfmClienteContato; }
namespace ui { class DBGrid; }

// The recipient of a contact's mail: the customer's EMAIL, or in supplier mode the supplier's FOBS2.
QString DestinoEmailContato(const QString& parceiro, bool fornecedor);
// The contact mailed through the report e-mail window: the company's name as sender, the partner's address,
// RESUMIDA as subject and OBSERVACAO as the message.
void EnviaEmailContato(db::DataSet& contato, bool fornecedor);

class TfmClienteContato final : public ui::Form {
public:
    explicit TfmClienteContato(QWidget* parent = nullptr);
    ~TfmClienteContato() override;

    db::Query quPesquisaContato;
    // 0 customers, 1 suppliers (the window's tag).
    int Modo() const { return modo_; }
    void DefineModo(int modo);
    ui::DBGrid& Contatos();
    QString RotuloParceiro() const;
    bool TelefonesVisiveis() const;

    void bbNovoClick();
    void bbSalvarClick();
    void bbExcluirClick();
    void bbCancelarClick();
    void bbRelatorioClick();
    void dbgdContatosClick();
    void sbContatoClick();
    void sbClienteClick();
    void sbVendedorClick();
    void lbClienteClick();
    void lbVendedorClick();
    void EnviaEmail();
    void ContatoMudou();
    void Desativa();
    void SemContato();   // the contact dataset went away with its data module

protected:
    void FormShow() override;
    void FormClose(ui::CloseAction& action) override;
    bool FormKeyDown(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void AbreGrade(const QString& parceiro);
    struct Observador;
    std::unique_ptr<Observador> observador_;
    std::unique_ptr<Ui::TfmClienteContato> ui_;
    QString ultimoParceiro_;
    int modo_ = 0;
    bool semContato_ = false;
};
extern TfmClienteContato* fmClienteContato;
