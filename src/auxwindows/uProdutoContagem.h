#pragma once
// "Contagem de Estoque" (fmProdutoContagem): a count document typed item by item, validated count after count
// in simple mode, printed, and synchronised with the stock.
#include "platform/ui/Form.h"
#include "platform/db/DataSet.h"
#include <QString>
#include <memory>

namespace Ui { class TfmProdutoContagem; }
namespace ui { class DBGrid; struct GridColumn; }
class QGroupBox;
class QLineEdit;

class TfmProdutoContagem final : public ui::Form, private db::DataSetObserver {
public:
    explicit TfmProdutoContagem(QWidget* parent = nullptr);
    ~TfmProdutoContagem() override;

    ui::DBGrid& GradeSimples();
    ui::DBGrid& GradeComposta();
    QGroupBox& Andamento();
    QLineEdit& SelecaoCodigo();
    QLineEdit& SelecaoPosicao();

    // The columns of count n in the simple grid (the reason column in count 3).
    void AjustaColunasContagem(int n);
    void bbNovoClick();
    void bbSalvarClick();
    void sbAnteriorClick();
    void sbProximoClick();
    void sbPesquisarClick();
    void btSelPesquisarClick();
    void sbValidarClick();
    void sbMostrarTodosClick();
    void sbInclusaoRapidaClick();
    void InsereSelecao();          // F7
    void bbCalcularClick();
    void BalancoProduto();         // F8
    void bbImprimirClick();

protected:
    void FormClose(ui::CloseAction& action) override;
    bool FormKeyDown(QKeyEvent* event) override;

private:
    void DataChanged(db::DataSet& ds, db::DataEvent event, db::Field* field) override;
    void DataSetDestroyed(db::DataSet& ds) override;
    void EditButton(ui::GridColumn& coluna);
    int Numero() const;
    QString Situacao() const;
    std::unique_ptr<Ui::TfmProdutoContagem> ui_;
    QString situacaoVista_;
    bool observando_ = false;
};
extern TfmProdutoContagem* fmProdutoContagem;
