// Dataset, list and grid helpers of the routine library.
#include "shared/uGlobal.h"
#include "platform/db/db.h"
#include "platform/db/MemTable.h"
#include "platform/ui/DBGrid.h"
#include <QComboBox>
#include <QListWidget>
#include <exception>
#include <QString>
#include <QStringList>
#include <QStringLiteral>
#include <QVariant>
#include <QList>

namespace {

// Works for both widget types because each has clear() and addItem(). A null list is ignored; a
// null dataset is reported through the catch below, like any other failure.
template <class Lista>
void CamposNaLista(db::DataSet* dataset, Lista* lista, bool limpar)
{
    try {
        if (!lista)
            return;
        // Clearing comes before the dataset test, so with limpar set a null dataset still leaves
        // the list empty.
        if (limpar)
            lista->clear();
        if (!dataset)
            throw db::EDatabaseError(QStringLiteral("Conjunto de dados não informado."));
        for (int i = 0; i < dataset->FieldCount(); ++i)
            lista->addItem(dataset->Fields(i).Caption());
    } catch (const std::exception& e) {
        TratarExcecaoBanco("CarregaCamposTabela", e);
    }
}

// Sets one field of the current row and posts; the row is left as it was when that fails.
void GravaCampo(db::DataSet& ds, int indice, const QVariant& valor)
{
    // The caller must already have put the dataset in insert or edit mode with Append or Edit.
    try {
        ds.Fields(indice).SetValue(valor);
        ds.Post();
    } catch (...) {
        // Cancel runs only while the change is still pending; the error then goes on to the
        // caller, which words its own message.
        if (ds.State() != db::DataSetState::dsBrowse)
            ds.Cancel();
        throw;
    }
}

} // namespace

void CarregaCamposTabela(db::DataSet* dataset, QComboBox* combo) { CamposNaLista(dataset, combo, true); }
void CarregaCamposTabela(db::DataSet* dataset, QListWidget* lista) { CamposNaLista(dataset, lista, true); }
void CarregaCamposTabelaAdic(db::DataSet* dataset, QListWidget* lista) { CamposNaLista(dataset, lista, false); }

// The label must match exactly, including case. The first field that matches wins, and an empty
// string means that none did.
QString GetFieldbyDisplay(const QString& rotulo, const db::DataSet& dataset)
{
    for (int i = 0; i < dataset.FieldCount(); ++i)
        if (dataset.Fields(i).DisplayLabel == rotulo)
            return dataset.Fields(i).FieldName;
    return {};
}

void SetPickList(ui::DBGrid& grade)
{
    for (int i = 0; i < grade.ColumnCount(); ++i) {
        ui::GridColumn& c = grade.Columns(i);
        const QString campo = c.FieldName.toUpper();
        if (campo == "ANTIPOENDERECO")
            c.PickList = {" ", "Rua", "Avenida", QStringLiteral("Praça"), "Alameda"};
        else if (campo == "ANUF")
            c.PickList = QStringList{" ", "EX"} + sUF;
        else
            continue;
        // Reached only by the two columns matched above; the others hit continue and keep their
        // pick-list settings.
        c.PickListFirstChar = false;
    }
    grade.ApplyColumns();
}

void AdicionaRegistroClientDataSet(db::DataSet& dataset, const QString& texto, int indice)
{
    try {
        dataset.Append();
        GravaCampo(dataset, indice, texto);
    } catch (const db::EAbort&) {
        // Caught ahead of the general handler so that an abort reaches the caller without an error
        // message.
        throw;
    } catch (const std::exception& e) {
        MostraErro(QStringLiteral("Falha ao Inserir no ClientDataSet \n") + TratarExcecao(e));
    }
}

void EditaRegistroClientDataSet(db::DataSet& dataset, const QString& texto, int indice)
{
    try {
        dataset.Edit();
        GravaCampo(dataset, indice, texto);
    } catch (const db::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        MostraErro(QStringLiteral("Falha ao editar ClientDataSet: \n") + TratarExcecao(e));
    }
}

void AdicionaRegistroMemoryTable(db::MemTable& tabela, const QVariant& valor, int indice)
{
    TraceScope t("[AdicionaRegistroMemoryTable]");
    try {
        if (!tabela.Active())
            tabela.Open();
        // Checked before Append, so a bad index leaves no pending row. With 5 fields, 0 to 4 pass;
        // 5 is only traced and the call returns without an error.
        if (indice < 0 || indice >= tabela.FieldCount()) {
            t(QStringLiteral("indice informado fora da faixa: ") + QString::number(indice));
            return;
        }
        tabela.Append();
        GravaCampo(tabela, indice, valor);
    } catch (const db::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        MostraAviso(QStringLiteral("Falha ao adicionar registro no MemoryTable") + "\n" + TratarExcecao(e));
    }
}

// Unlike AdicionaRegistroMemoryTable this does not open the table, so it must be open and on the
// row to change.
void EditaRegistroMemoryTable(db::DataSet& tabela, const QVariant& valor, int indice)
{
    TraceScope t("[EditaRegistroMemoryTable]");
    try {
        if (indice < 0 || indice >= tabela.FieldCount()) {
            t(QStringLiteral("Coluna informada não encontrada no MemoryTable: ") + QString::number(indice));
            return;
        }
        tabela.Edit();
        GravaCampo(tabela, indice, valor);
    } catch (const db::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        MostraAviso(QStringLiteral("Falha ao editar registro do MemoryTable") + "\n" + TratarExcecao(e));
    }
}

void AdicionaListaPorArray(const QStringList& textos, QStringList& lista) { lista += textos; }

// Makes the rows in indices behave like radio buttons. With indices 0, 1, 2 and current row 1,
// rows 0 and 2 are unchecked, row 1 is checked and row 3 is untouched. Nothing changes when the
// current row is outside the group.
void CkListMarcarUnico(QListWidget* lista, const QList<int>& indices)
{
    if (!lista)
        return;
    const int atual = lista->currentRow();
    if (!indices.contains(atual))
        return;
    // The range test matters because item() returns null for a row that does not exist.
    for (int i : indices)
        if (i != atual && i >= 0 && i < lista->count())
            lista->item(i)->setCheckState(Qt::Unchecked);
    lista->item(atual)->setCheckState(Qt::Checked);
}
