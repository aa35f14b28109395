#pragma once
// The cheques of one receivable or payable instalment ("Cheques do Documento"): typed, linked, unlinked, or
// another title taken as the cheque; their paid total can become the instalment's paid value.
#include "platform/db/Query.h"
#include "platform/ui/Form.h"
#include <QDate>
#include <QString>
#include <QWidget>
#include <memory>

namespace Ui { class TfmChequeContas; }
namespace ui { class DBGrid; }

// What a cheque row must hold before it is saved (the six checks, in order, each with its message and the
// silent end of the action).
struct ChequeParaGravar {
    double valor = 0;
    QString banco, agencia, numero, contaCorrente;
    int sequencia = 0;
    QDate emissao;
    bool novo = false;
};
void VerificaChequeContas(const ChequeParaGravar& c);

class TfmChequeContas final : public ui::Form {
public:
    // receber: a receivable's cheques (issuer), else a payable's (destination).
    TfmChequeContas(bool receber, const QString& documento, int sequencia, const QString& filial,
                    const QString& parceiro, const QDate& emissao, QWidget* parent = nullptr);
    ~TfmChequeContas() override;

    void CarregaLista();
    void Inserir();
    void Salvar();
    void Excluir();
    // F8 and F7: an existing cheque chosen in the cheque search tied to this instalment.
    void VincularCheque(bool porParceiro);
    void DesvincularCheque();   // F6
    void TituloComoCheque();    // the ellipsis of the cheque number
    void EmitenteClick();       // the ellipsis of the issuer
    void DestinoClick();        // the ellipsis of the destination
    bool AtualizarSaldo() const;
    void SetAtualizarSaldo(bool sim);
    QString Informacao() const;
    QString Grupo() const;

    db::Query quLista;
    db::UpdateSQL usLista;
    ui::DBGrid& Grade();

    // the key the cheques carry: the document's last 6 characters
    QString chave, filial, parceiro, tipo, nomeParceiro;
    int sequencia = 0;
    QDate emissao;

protected:
    bool FormKeyDown(QKeyEvent* event) override;
    bool FormCloseQuery() override;
    void FormClose(ui::CloseAction& action) override;

private:
    void NovaLinha(db::DataSet& ds);
    void AntesDeGravar(db::DataSet& ds);
    void CalculaEmitente(db::DataSet& ds);
    void DestinoDigitado(db::Field& f);
    std::unique_ptr<Ui::TfmChequeContas> ui_;
    bool destinoDoPicker_ = false;
};
extern TfmChequeContas* fmChequeContas;

// The window over the instalment's cheques (receivable flag, document, sequence, branch, partner, the title's
// value and issue date); afterwards, with "Atualizar Saldo" ticked, the instalment is left loaded in the data
// module's receivables (or payables) dataset in edit with the paid cheques' total as its paid value, for the
// caller to save or cancel. True only when the window ended with OK.
bool SelecionaChequeConta(bool receber, const QString& documento, int sequencia, const QString& filial,
                          const QString& parceiro, double valor, const QDate& emissao);
