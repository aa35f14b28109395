#pragma once
// "Ajuste de Romaneio" (fmVendasRomaneioAjuste): the packed document items (ACEM14IT with a box number in AUX2)
// listed by product, box, date and packing-list mark, and their mark corrected one by one or all at once.
#include "platform/db/db.h"
#include "platform/ui/Form.h"
#include <QDate>
#include <QString>
#include <QVariant>
#include <memory>
#include <utility>
#include <vector>

namespace Ui { class TfmVendasRomaneioAjuste; }
namespace ui { class DBGrid; }
class QComboBox;
class QLineEdit;

// What the search narrows by; empty bounds narrow nothing.
struct FiltroAjusteRomaneio {
    QString produto;                 // exact unless it holds "%" or "_"
    QString caixaInicial, caixaFinal;
    QDate dataInicial, dataFinal;
    QString romaneio = "Todos";      // "Sim", "Não", "Rejeitado", "Todos"
    QString campo, texto;            // an item column and the text it must hold
};
// The box number of AUX2 as the search reads it: a trimmed text of digits as its number, anything else 0.
QString ExpressaoCaixaRomaneio();
// The statement of the search and its values by name; a column that is not an item column is refused.
QString SQLAjusteRomaneio(const FiltroAjusteRomaneio& f, std::vector<std::pair<QString, QVariant>>* valores);
// The mark a choice of "Romaneio" keeps (the condition on It.MEITROMANEIO), "" for "Todos".
QString CondicaoMarcaRomaneio(const QString& escolha);
// The mark an answer of the F8 question writes; "" for "Cancelar" (nothing changes).
QString MarcaDaResposta(const QString& resposta);
// Writes the mark on every listed item from the first, posting each (its stock recomputed after the post).
void MudaRomaneioTodos(db::Query& q, const QString& marca);

class TfmVendasRomaneioAjuste final : public ui::Form {
public:
    explicit TfmVendasRomaneioAjuste(QWidget* parent = nullptr);
    ~TfmVendasRomaneioAjuste() override;

    db::Query quRomaneio;
    db::UpdateSQL usRomaneio;
    ui::DBGrid& Grade();
    QLineEdit& Produto();
    QLineEdit& CaixaInicial();
    QLineEdit& CaixaFinal();
    QLineEdit& DataInicial();
    QLineEdit& DataFinal();
    QComboBox& Romaneio();
    QComboBox& Campos();
    QLineEdit& Texto();

    void bbPesquisarClick();
    void sbProdutoClick();
    void MudaTodos();
    void Imprime(bool visualizar);

protected:
    void FormShow() override;
    void FormClose(ui::CloseAction& action) override;
    bool FormKeyDown(QKeyEvent* event) override;

private:
    void AposAbrir();
    std::unique_ptr<Ui::TfmVendasRomaneioAjuste> ui_;
    QStringList camposItem_;   // the fields of the document-item dataset, as the field choice lists them
};
extern TfmVendasRomaneioAjuste* fmVendasRomaneioAjuste;
