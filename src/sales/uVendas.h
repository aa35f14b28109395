#pragma once
// The sales-order window ("Pedido de Vendas & Orçamento"): it edits the data module's quVenda and quVendaItem,
// whose rules live in the sales data module; the window lays out, binds and forwards. What other windows call
// works on the global datasets with no window open and is declared below the class.
#include "platform/ui/Form.h"
#include "sales/uVendasEstoque.h"
#include <QString>
#include <QStringList>
#include <memory>
#include <QEvent>
#include <QKeyEvent>
#include <QWidget>

namespace Ui { class TfmVendas; }
namespace ui { class DBGrid; }
class QTabWidget;
class QLabel;
class TfmVendasOrcamento;

// The operation code and the customer code the header data-change handler last dealt with.
extern QString sCodigoAnterior, sCodigoClienteAnterior;
// The layout of the personalised order print: "5" order, "6" quotation, "12" the second copy a caller asks
// for one print; "" before any print.
extern QString sIdImpPV;

class TfmVendas final : public ui::Form {
public:
    explicit TfmVendas(QWidget* parent = nullptr);
    ~TfmVendas() override;

    // ---- the verbs
    void bbnovoClick2();
    void bbSalvarClick2();
    void bbCancelarClick2();
    void bbExcluirClick2();
    void salvar();
    void soma();
    // The window's own delete: no password, the fourteen item columns into the trash.
    void ExcluirPedidoVendaCorrente(const QString& numero);
    void dbedNumPedDblClick();
    void sbAntClick();
    void sbProxClick();
    void bbPesquisarClick();
    // ---- order tools
    void VendaItemDescontoPercentualGeral(bool somar, double percentual);
    void sbDescontoClick();
    void sbCarregarLixeiraClick();
    void sbObservacaoClick();
    void CarregarProdutosLixeira(const QString& numero);
    // ---- the stock update (the plain Estoque of uVendasEstoque.h)
    bool Estoque(const QString& numero, const OpcoesEstoque& opcoes);
    void sbBaixaClick();
    void sbBaixaSemPerguntaClick();
    // ---- the print queue, the invoice and the prints
    void bbFilaClick();
    void AbrirNotaFiscal();
    void bbImprimirClick();
    void SalvaParaImprimir();        // items, totals and header saved ("Nenhum item registrado" without items)
    void ImpressaoRapidaPedido();
    void GeraOrcamento(TfmVendasOrcamento& r);
    // The direct prints (no control calls them: other windows and keys do): the order's standard print, for an
    // order only, and the quotation print, for a quotation only; each waits until its preview is closed.
    void sbImprimePedidoClick();
    void sbImprimeOrcamentoClick();
    // The order's quantity per product for the customised print: a title line, then code and summed quantity.
    void PVImpressaoTotalPorCodigo(const QString& numero, QStringList& linhas);
    // The picker buttons and clickable captions, by control name (as a click does).
    void Pesquisar(const QString& botao);
    void laOperacaoClick();
    void laTabVencClick();
    void miClienteCadastroClick(int qual);   // 0 the register, 1 the delivery address, 2 the billing page
    // ---- the item grid
    void dbgdVendaItensColExit();
    void dbgdVendaItensEditButtonClick();
    void ValorPorQuantidade();       // F3 and the ellipsis of column 2
    void PrecoArea();                // F5 in the grid
    void ConverteMoeda();            // F10
    void ProcuraProdutos(bool f9);   // F9 and the ellipsis of column 0
    // ---- set-up and the header data change
    void FormActivate();
    void FormDeactivate();
    void dsvendaDataChange();
    void HabilitaVisualizacaoLocal(bool visivel);

    ui::DBGrid& Itens();
    QTabWidget& Paginas();
    QLabel& LimiteCredito();
    QLabel& LimiteValor();

protected:
    void DesligaDados();             // the order datasets forget the window
    void FormShow() override;
    void FormClose(ui::CloseAction& action) override;
    bool FormKeyDown(QKeyEvent* event) override;
    bool event(QEvent* event) override;

private:
    struct Impl;
    void FormCreate();
    void LigaControles();
    void Carrega(const QString& numero);
    bool Editando() const;
    void PerguntaSalvar();
    void Navega(const QString& direcao);
    std::unique_ptr<Impl> d;
    std::unique_ptr<Ui::TfmVendas> ui_;
};
extern TfmVendas* fmVendas;

// Reopens the operation list quOperacao: the condition (default "where 1=1 "), the branch filter and the
// ordering on its second line, positioned on the code when one is given. A failure is shown and the caller
// goes on.
void CarregaOperacaoTransacao(const QString& codigo, const QString& condicao, const QString& ordem);

// The order's number may become `novo`: a whole number of at most 5 characters that no order uses and no
// record linked to the current number refers to. Rewrites header and items as one unit and commits; the
// refusal's text otherwise ("Número inválido" or the linked-records refusal).
QString RenumeraPedidoVenda(const QString& atual, const QString& novo);

// One discount percentage on every item of the order quVenda holds (added to each item's own with `somar`),
// within the quantity limits of MARGENS under PVDESCONTOQTDE "S"; the header's totals and item discount value
// follow.
void VendaItemDescontoPercentualGeral(bool somar, double percentual);
