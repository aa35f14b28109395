#pragma once
// The seller commission tool ("Ferramenta de Controle de Comissão"): sellers, period, filters and options,
// the calculation into cdsComissao, and the lists of sold items, commission payables, documents and
// instalments of its lower tabs.
#include "partners/uFornecedorComissaoCalculo.h"
#include "platform/db/db.h"
#include "platform/ui/Form.h"
#include <QDate>
#include <QString>
#include <functional>
#include <memory>

namespace Ui { class fmFornecedorComissao; }
namespace ui { class DBGrid; }
class QCheckBox;
class QLineEdit;

// A commission payable as the payables routine writes it (kind "O", open, "Controle de Comissões").
struct ParcelaPagarComissao {
    QString fornecedor, numero, sequencia = "1", local = "1", filial;
    double valor = 0;
    QDate emissao, vencimento;
    QString observacao = "Controle de Comissões";
};
// The payables routines, filled by the finance subsystem when it lands (tests install their own). Both write
// on the main transaction without committing, and answer false after showing their own message. While a member
// is empty the payment shows "Rotina não disponível neste módulo: " + its name and writes nothing.
struct TServicosComissao {
    std::function<bool(const ParcelaPagarComissao& parcela)> InseriParcelaPagar;
    // Splits the value into the payments of the payment-terms table (branch, number, seller, table, kind "O",
    // document and emission dates, empty situation, remark).
    std::function<bool(const ParcelaPagarComissao& parcela, const QString& tabela)> DesdobraContasPagar;
    // Every member by name: the start-up check walks them.
    template <class V> void ParaCadaMembro(V&& v)
    {
        v("InseriParcelaPagar", InseriParcelaPagar);
        v("DesdobraContasPagar", DesdobraContasPagar);
    }
};
TServicosComissao& ServicosComissao();

class TfmFornecedorComissao final : public ui::Form {
public:
    explicit TfmFornecedorComissao(QWidget* parent = nullptr);
    ~TfmFornecedorComissao() override;

    TCalculoComissao& Calculo() { return calc_; }
    db::Query quPesq;                       // the lower tabs' list (dsFornecedorComissao)
    db::Query quRelCom;                     // the commission report's items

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
    // ---- prints
    // "&Imprimir" (false) and "&Visualizar" (true): the question of report, receipt or listing.
    void ImprimirOuVisualizar(bool visualizar);
    void EmitirListagemComissao(bool visualizar);
    void EmitirRecibo(bool visualizar);
    // "Relatório" and "Relatório CR" (over the receivables).
    void EmitirRelatorio(bool visualizar, bool peloCR);
    void SetaVariaveisRelatorio(class TqrFornecedorComissaoImpRel& relatorio);

    // ---- commission payables
    // The payable number of the payments by document and by instalment; false after the refusal's message.
    void RetornarDocumentoPagamentoComissao(QString& numero);
    // The seller's confirmation and due date, then the payable to write; aborts on a refusal.
    ParcelaPagarComissao ConfirmaPagamentoVendedor(const QString& vendedor, const QString& nome, int documentos,
                                                   double total);
    void GerarPagamentoComissao();
    void ComissaoGeraPagamentoItem(ui::DBGrid& grade);
    void ComissaoGeraPagamentoParcela(ui::DBGrid& grade);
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
