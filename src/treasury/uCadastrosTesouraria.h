#pragma once
// What the small finance registers share: the key field enabled only while a row is inserted, a row found
// by its code under the busy cursor, and the list report of chosen columns with the register's captions.
#include "platform/db/db.h"
#include "reports/uRelatorio.h"
#include <QString>
#include <QWidget>
#include <functional>
#include <vector>

namespace tesouraria {

// Calls mudou at every state change, scroll and opening of the dataset (while it lives).
class AoMudarEstado final : public db::DataSetObserver {
public:
    AoMudarEstado(db::DataSet& ds, std::function<void()> mudou);
    void DataChanged(db::DataSet& ds, db::DataEvent ev, db::Field* f) override;

private:
    std::function<void()> mudou_;
};

bool Inserindo(const db::DataSet& ds);
bool Editando(const db::DataSet& ds);   // insert or edit
// The dataset in edit state unless it already is being edited or inserted.
void EmEdicao(db::DataSet& ds);
// Runs acao (through the guard) when the label is clicked.
void AoClicar(QWidget* rotulo, std::function<void()> acao);
// Moves to the row whose column holds valor (case-insensitive), with the busy cursor and the controls frozen.
void Localiza(db::DataSet& ds, const QString& campo, const QString& valor);
// The run-time list of the columns, shown in preview.
void RelatorioCadastro(db::DataSet& ds, const QString& nomeDados, const QString& titulo, const QString& sistema,
                       const QString& programa, const std::vector<ColunaRelatorio>& colunas);

} // namespace tesouraria
