#pragma once
// "Pesquisa de Ordem de Compra" (fmPesquisaCompras): purchase orders, quotations and special orders by field,
// type, situation, branch and period, coloured by delivery, or their items; picks an order or, on line, loads
// each order moved to into quCompra.
#include "platform/ui/Form.h"
#include "platform/db/db.h"
#include <QDate>
#include <QString>
#include <memory>
#include <optional>

namespace Ui { class TfmPesquisaCompras; }
namespace ui { class DBGrid; class HookModeScope; struct CellStyle; }
class QComboBox;
class QLineEdit;

// The filters as chosen: the captions of the lists as the window shows them.
struct FiltroCompras {
    QString campo = "Número";
    QString ordem = "Número";
    QString onde = "Contendo";
    QString tipo = "Todos";
    QString situacao = "Todas";
    QString filial;
    QString texto;
    QDate de, ate;
};

// True for the fields searched over the items.
bool PesquisaPorItem(const QString& campo);
// The statement of the order search or the item search with its parameters set (the query is closed first).
void MontaPesquisaCompras(db::Query& q, const FiltroCompras& f);
// "Nao Entregue", "Parcialmente" or "Entregue" from the order's items.
QString RetornaStatusEntrega(int pedido);
// The colours of an order row (background, text), by the delivery status, the type, the cancelled count and,
// under UGCOLORIRSITUACAO "S", the situation's colour.
void CorDaOrdem(db::DataSet& ordens, ui::CellStyle& estilo);

// The modal picker: true with the current order's number on OK.
bool SelecionaCompra(int& numero);
extern "C" __attribute__((visibility("default"))) void SelecionaCompraOnLine();

class TfmPesquisaCompras final : public ui::Form {
public:
    explicit TfmPesquisaCompras(QWidget* parent = nullptr);
    ~TfmPesquisaCompras() override;

    db::Query quConsulta;
    bool bOnLine = false;

    FiltroCompras Filtro() const;
    void SetFiltro(const FiltroCompras& f);
    ui::DBGrid& GradeOrdens();
    ui::DBGrid& GradeItens();
    QLineEdit& Texto();
    void BitBtn1Click();
    void dbgdOrdensDblClick();
    void dbgdItensDblClick();
    void MostrarProdutos();
    void MostrarOrdens();

protected:
    void FormShow() override;
    void FormClose(ui::CloseAction& action) override;

private:
    void quConsultaAfterScroll();
    void AtualizaCampos();
    std::unique_ptr<Ui::TfmPesquisaCompras> ui_;
    std::unique_ptr<ui::HookModeScope> gancho_;
    int localizar_ = 0;   // the order the item double click returns
};
extern TfmPesquisaCompras* fmPesquisaCompras;
