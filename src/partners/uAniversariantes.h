#pragma once
// The personal-contacts window ("Cadastro de Contatos"): edits the contacts of quAniversariante, filters
// them by birth month, prints the birthday list and asks the report package for mailing labels.
#include "platform/ui/Form.h"
#include <QString>
#include <functional>
#include <memory>
#include <QWidget>

namespace db { class DataSet; }
namespace Ui { class fmAniversariantes; }
class TqrRelatorio;

class TfmAniversariantes final : public ui::Form {
public:
    explicit TfmAniversariantes(QWidget* parent = nullptr);
    ~TfmAniversariantes() override;

    // The month options: index 0 is January; saves what is pending and loads that month's contacts.
    void MesClick(int indice);
    void btRelatorioClick();
    void btNovoClick();
    void btSalvarClick();

protected:
    void FormShow() override;
    void FormClose(ui::CloseAction& action) override;

private:
    void SalvaPendente();
    void AtualizaVinculo();           // the "Vínculo" list follows the link category
    void btPesquisaDetalhadaClick();
    void dbgdContatosDblClick();
    std::unique_ptr<Ui::fmAniversariantes> ui_;
    std::function<void(db::DataSet&)> rolagemAnterior_;
};
extern TfmAniversariantes* fmAniversariantes;

// The birthday list of the open contacts: title "Cadastro de Aniversariantes", five columns.
std::unique_ptr<TqrRelatorio> RelatorioAniversariantes(db::DataSet& contatos);
