#pragma once
// The quotation window ("Orçamento"): it edits the auxiliary module's quOrcamento and quOrcamentoItem, whose
// rules live in the quotation part of the data module; the window lays out, binds and forwards. What other
// code calls (renumbering, the search, the prints, the stock update) works on the same datasets with no
// window open and is declared below the class.
#include "platform/ui/Form.h"
#include "sales/uVendasEstoque.h"
#include <QEvent>
#include <QKeyEvent>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <memory>

namespace Ui { class TfmOrcamento; }
namespace ui { class DBGrid; }
class QLabel;
class QMenu;
class QTabWidget;

class TfmOrcamento final : public ui::Form {
public:
    explicit TfmOrcamento(QWidget* parent = nullptr);
    ~TfmOrcamento() override;

    // ---- save, new, cancel, delete, find, step
    void salvar();                   // nothing without a customer; the item taxes again under PVIMPOSTO "S"
    void bbSalvarClick();            // salvar, then the production orders under GPGERAPV "A", "V", "2"
    void bbCancelarClick();
    void bbnovoClick();
    void bbExcluirClick();
    void bbPesquisarClick();
    void sbAntClick();
    void sbProxClick();
    void dbedNumPedDblClick();       // a new number for the quotation
    void dbedNumPedExit();           // PVCONTACOMISSAO "6": the typed number loaded
    void btnNovaRevisaoClick();
    // The "Gerou pedido: " label from the order any revision produced (none for a quotation without items).
    void AtualizaPedidoGerado();
    void lblInfoClick();             // the generated order in the sales-order window
    // ---- orders and production orders
    void bbGeraPedidoClick();
    void GeraPedidoVendaOrdemProducao(const QString& numero);
    void PVGeraPedidoQuantidadeFaltante(const QString& numero);
    // ---- stock
    bool Estoque(const QString& numero, const OpcoesEstoque& opcoes);
    void DesdobraDescontoVendaItemCorrente();
    // ---- prints and mail
    void bbImprimirClick();
    void sbEmailClick();
    void sbImprimePedidoClick();
    void ImpressaoPadrao();          // the standard print of the shown revision in the quotation look
    QMenu& MenuImprimir();           // "&Imprimir"'s menu of prints (right click)
    void PVImpressaoTotalPorCodigo(const QString& numero, QStringList& linhas);
    // ---- item operations
    void VendaItemDescontoPercentualGeral(bool acumular, double percentual);
    void sbDescontoClick();
    void VendaItemAplicaDescontoValorUnitario();
    void VendaItemAplicaDescontoQuantidade();
    void TransformaDescontoGeral(const QString& numero);
    void VendaItemCalculoTotal(const QString& numero);
    void UnirProdutoIguaisPedido(const QString& numero);
    void PVDuplicarItemCorrente(const QString& numero, int sequencia);
    void InformarTotalLocalSaida(const QString& numero);
    void PVCalculoFreteEstimadoCorrente();
    void PVPrevisaoEntregaDias();
    void GeraNumeroSeriePedidoVenda();
    QString RetornaNumeroSerieVenda(const QString& produto);
    void PVTotalizaPrimeiroItem();
    void PVAtualizaDocumentoReferente();
    // The quotation's items as work rows of the price calculation window, shown modally (Ctrl+1, Shift+Ctrl+2,
    // Ctrl+5); nothing for a user who may not use "Cálculo de Preços".
    void CalculoCustoVendaItemCorrente(bool descontos, bool avaliacaoVenda);
    // ---- header pickers, label links, customer menu
    void Pesquisar(const QString& controle);   // a picker button (or a label) by name, as a click does
    void Legenda(const QString& rotulo);        // a label link by name
    void laOperacaoClick();
    void laTabVencClick();
    void miClienteClick(int item);              // the customer menu's items in their order (0..6)
    void PVBloquearPedidoCorrente();
    // The seller's credit label ("Crédido Vendedor: ") of the header's seller.
    void AtualizaCreditoVendedor();
    // ---- the item grid
    void dbgdOrcamentoItensColExit();
    void dbgdOrcamentoItensEditButtonClick();
    void dbgdOrcamentoItensTitleClick(int coluna);
    void PrecoArea();                // F5 in the grid
    void ProcuraProdutos(bool f9);   // F9 and the code column's ellipsis
    void ConverteMoeda();            // F10
    void MostraColecao(const QString& codigo, const QString& descricao);
    // ---- the header display
    void dsvendaDataChange();
    void HabilitaVisualizacaoLocal(bool visivel);
    void pcPedidoChange();
    void tmrCodigoBarrasTimer();
    void FormActivate();
    void FormDeactivate();

    ui::DBGrid& Itens();
    QTabWidget& Paginas();
    QLabel& Info();

protected:
    void FormShow() override;
    void FormClose(ui::CloseAction& action) override;
    bool FormKeyDown(QKeyEvent* event) override;
    bool event(QEvent* event) override;

public:
    struct Impl;

private:
    void FormCreate();
    void LigaControles();
    void LigaComandos();             // the pickers, links and menus of the commands
    void Carrega(const QString& numero);
    bool Editando() const;
    void PerguntaSalvar();
    void Navega(const QString& direcao);
    void DesligaDados();
    void AbreCadastro(const char* item);   // a register of the main menu, waited on
    void AguardaCadastro();
    void AbreClienteCadastro();
    void MostraPorOpcao();
    std::unique_ptr<Impl> d;
    std::unique_ptr<Ui::TfmOrcamento> ui_;
};
extern TfmOrcamento* fmOrcamento;

// The quotation's number may become `novo`: a whole number of at most 5 characters that no quotation uses and
// no record linked to the current number refers to. Header and items of every revision move as one unit,
// committed; "" then, the refusal's text otherwise ("Número inválido" or the linked-records refusal).
QString RenumeraOrcamento(const QString& atual, const QString& novo);
// The sales order any revision of the quotation produced ("" when none or when the look-up fails).
QString PedidoGeradoOrcamento(const QString& numero);

namespace orcamento {
// The standard order print of the quotation open in quOrcamento, in the quotation look unless `pedido`; with
// `manterPreparado` the prepared print stays in fmVendasImpressao for the caller.
void ImpressaoPadraoPedido(bool pedido, bool manterPreparado);
// The quotation's quantities summed by product code: a heading, then two codes a line.
void PVImpressaoTotalPorCodigo(const QString& numero, QStringList& linhas);
} // namespace orcamento
