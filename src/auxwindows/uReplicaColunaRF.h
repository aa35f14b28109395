#pragma once
// "Replicar Colunas" (fmReplicaRegraColuna): copies the operations of one tax condition onto another in
// every item of the fiscal rule open in the register.
#include "platform/ui/Form.h"
#include "platform/db/db.h"
#include <QVariant>
#include <memory>

namespace Ui { class TfmReplicaRegraColuna; }
namespace ui { class DBLookupComboBox; }

// Sets, in every item of the rule, the column of the destination condition to that of the origin condition
// and commits. The codes must be tax conditions 1 to 50.
void ReplicaColunaRegra(int regra, int origem, int destino);

class TfmReplicaRegraColuna final : public ui::Form {
public:
    explicit TfmReplicaRegraColuna(QWidget* parent = nullptr);
    ~TfmReplicaRegraColuna() override;

    ui::DBLookupComboBox& Origem();
    ui::DBLookupComboBox& Destino();
    void btReplicarClick();

protected:
    void FormShow() override;
    void FormClose(ui::CloseAction& action) override;

private:
    void Pesquisa(ui::DBLookupComboBox& combo);
    db::Query quCondicao_;
    std::unique_ptr<Ui::TfmReplicaRegraColuna> ui_;
};
extern TfmReplicaRegraColuna* fmReplicaRegraColuna;
