#pragma once
// What a clerk typed in an item line (a manufacturer's code, its beginning, words of the description) made
// into the code of one active product: written at once when one matches, chosen in "Pesquisa por Código do
// Fabricante" when several do, refused with its message when none does. The manufacturer-code routine other
// floors call is search's SelecionaProdutoCodigoFabricante, which this window fills.
#include "platform/db/Query.h"
#include "platform/ui/Form.h"
#include <QString>
#include <memory>

namespace Ui { class TfmProdutoCodigoFabricante; }
namespace ui { class DBGrid; }

class TfmProdutoCodigoFabricante final : public ui::Form {
public:
    explicit TfmProdutoCodigoFabricante(QWidget* parent = nullptr);
    ~TfmProdutoCodigoFabricante() override;
    db::Query quProd;
    ui::DBGrid& Grade();

protected:
    void FormShow() override;
    void FormClose(ui::CloseAction& action) override;

private:
    std::unique_ptr<Ui::TfmProdutoCodigoFabricante> ui_;
    struct Gancho;
    std::unique_ptr<Gancho> gancho_;
};
extern TfmProdutoCodigoFabricante* fmProdutoCodigoFabricante;

// Each true when a code was written into the target; a silent abort after the no-match message.
bool SelecionaProdutoCodigoFabricanteString(const QString& codigo, QString& destino);
bool SelecionaProdutoCodigoFabricanteAproximado(const QString& codigo, db::Field& destino);
bool SelecionaProdutoDescricao(const QString& descricao, db::Field& destino);
