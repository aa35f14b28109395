#pragma once
// The seller commission tool ("Ferramenta de Controle de Comissão"): sellers, period, filters and options,
// the calculation into cdsComissao, and the lists of sold items, commission payables, documents and
// instalments of its lower tabs.
#include "partners/uFornecedorComissaoCalculo.h"
#include "platform/db/db.h"
#include "platform/ui/Form.h"
#include <QString>
#include <memory>

namespace Ui { class fmFornecedorComissao; }
namespace ui { class DBGrid; }
class QCheckBox;

class TfmFornecedorComissao final : public ui::Form {
public:
    explicit TfmFornecedorComissao(QWidget* parent = nullptr);
    ~TfmFornecedorComissao() override;

    TCalculoComissao& Calculo() { return calc_; }
    db::Query quPesq;                       // the lower tabs' list (dsFornecedorComissao)

    // The window's filters and options into the calculation.
    void LerFiltros();
    void PesquisarComissao(db::Query& query, TTipoPesquisaComissao tipo, bool itensDescendentes, bool receber);
    void pcInferiorChange(int indice);
    void btPesquisarClick();
    // The series question of the series buttons: the answer appended to the list, quoted.
    void AdicionaSerie(QLineEdit* lista);
    // Leaving the operation or series lists: the operation list in single quotes.
    void AspasOperacao();
    void laCodigoVendedorClick();
    void laFiltroOperacaoClick();
    void OpcaoExclusiva(QCheckBox* marcada);
    // F5: "Valor Comissão Selecionada:" and the sum over the instalment grid's selection.
    void TotalizaSelecionado();
    // F4: the current seller's items and his descendants' on tab 1.
    void ItensVendedorDescendentes();
    Ui::fmFornecedorComissao& Tela() { return *ui_; }

protected:
    void FormShow() override;
    void FormClose(ui::CloseAction& action) override;
    bool FormKeyDown(QKeyEvent* event) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void TravaVendedor();
    void PesquisaParcela(bool ocultarPaga, bool sempreMontanteVendedor);
    void PesquisarVendedor();
    void PesquisarOperacao();
    std::unique_ptr<Ui::fmFornecedorComissao> ui_;
    TCalculoComissao calc_;
    bool vendedorTravado_ = false;
    bool semPesquisaAba_ = false;
};
extern TfmFornecedorComissao* fmFornecedorComissao;
