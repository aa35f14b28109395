#pragma once
// "Pesquisa Contatos com Clientes" (fmPesquisaContato): the contacts of every partner by customer, seller, kind
// and dates; SelecionaContato answers the confirmed row.
#include "platform/db/db.h"
#include "platform/ui/Form.h"
#include <QDate>
#include <QString>
#include <QVariant>
#include <memory>
#include <utility>
#include <vector>

namespace Ui { class TfmPesquisaContato; }
namespace ui { class DBGrid; }
class QComboBox;
class QLineEdit;

struct FiltroContato {
    QString cliente, vendedor, tipo, onde = "Contendo", ordem = "Cliente";
    QString solicitadaDe, solicitadaAte, contatoDe, contatoAte;   // as typed ("dd/mm/yy")
};
// The statement of the search (or of its count), every value bound; "Data informada inválida." and the
// abort for a date that is no date.
QString SQLPesquisaContato(const FiltroContato& f, bool contar, std::vector<std::pair<QString, QVariant>>* valores);

class TfmPesquisaContato final : public ui::Form {
public:
    explicit TfmPesquisaContato(QWidget* parent = nullptr);
    ~TfmPesquisaContato() override;

    db::Query quPesquisa;
    QLineEdit& Edit(const QString& nome);   // "Cliente", "Vendedor", "Tipo", "DataSolInicial", ...
    QComboBox& Onde();
    QComboBox& Ordenar();
    ui::DBGrid& Grade();
    QString Painel(int i) const;
    void bbOKClick();
    void Confirma();

protected:
    void FormShow() override;
    void FormClose(ui::CloseAction& action) override;

private:
    std::unique_ptr<Ui::TfmPesquisaContato> ui_;
    QString paineis_[2];
    std::unique_ptr<struct ModoGancho> gancho_;
};
extern TfmPesquisaContato* fmPesquisaContato;

// The search modally; true with the confirmed row's SEQUENCIA and COD_CLI. The window is freed in every case.
bool SelecionaContato(int& numero, QString& parceiro);
