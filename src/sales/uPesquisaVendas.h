#pragma once
// The sales-order search ("Pesquisa Pedido de Venda"): orders and quotations by a text, a column, a kind and
// further filters, on a read-only transaction of its own; every typed text is bound, never written into the
// statement.
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "platform/ui/Form.h"
#include <QString>
#include <QVariantList>
#include <memory>
#include <QColor>
#include <QKeyEvent>
#include <QStringList>
#include <QWidget>

namespace Ui { class TfmPesquisaVendas; }
namespace ui { class DBGrid; struct CellStyle; class HookModeScope; }

// What the selection panel holds (indexes of the radio groups as the window lists them; -1: none chosen).
struct CriterioPesquisaVendas {
    QString texto, filial;
    int campo = 1;       // "Número do pedido", "Cliente", "Data de Emissão", "Data de Entrega", "Observação",
                         // "Comprador", "Vendedor"
    int ordem = 0;       // "Número do pedido" .. "Comprador"
    int modo = 0;        // "Contendo", "Começando com", "Terminando com", "Igual"
    int tipo = 2;        // "Pedido de Vendas", "Orçamento", "Ambos", "Outros", "Pedido Não Impresso",
                         // "Fila de Impressão", "Impresso Documento", "Pedido Cancelado"
    bool mostrarDocumentos = false, apenasSaldo = false;
    int situacao = 0;    // 0: any
    QString ordemCompra, operacao;
    int unidos = 2;      // "Ocultar Ped. Origem", "Ocultar Ped. Destino", "Mostrar Todos"
    int ordenacao = -1;  // "Crescente", "Decrescente"
    // the item search only
    QString numeroSerie;
    bool apenasEntregues = false;
};
// The statement and its values in the order of its "?"; `erro` is the refusal of a text that cannot be searched.
struct SQLPesquisaVendas {
    QString sql;
    QString selecao, ordem;   // the statement up to its conditions, and its sort (for "Filtrar Selecionados")
    QVariantList valores;
    QString erro;
};
SQLPesquisaVendas MontaSQLPesquisaVendas(const CriterioPesquisaVendas& c);
// The item search; `condicao` is a fragment the calling code writes (its "?" bound to `valores`), never text a
// user typed. In this search "Comprador" reads "Produto" and, like "Vendedor", searches the description.
SQLPesquisaVendas MontaSQLPesquisaVendasItens(const CriterioPesquisaVendas& c, const QString& condicao = {},
                                              const QVariantList& valores = {});

// ---- row colours of the order grid and the legend of the status bar
struct OpcoesCorPesquisaVendas {
    bool colorirSituacao = false;   // UGCOLORIRSITUACAO "S"
    bool parcial = false;           // PVPARCIALUNICO "S" or "P"
    bool especifico34 = false;      // customer-specific option 34
    bool aplicacaoE = false;        // PRAPLICACAO "E"
    QString esquema;                // PVCOLORIRPROMOCAO: "O", "I", "F" or other
};
OpcoesCorPesquisaVendas OpcoesCorPesquisaAtuais();
struct LinhaCorPesquisaVendas {
    QString impresso, operacao, serie, documento, destino;
    int producao = 0;               // OPCODIGO
    int situacao = 0;               // ASCODIGO
    QColor corSituacao;             // ASCOR (invalid: none)
    double saldo = 0, saldoProduzir = 0;
};
// The colours of a result row (invalid colours: the grid's own).
void CorPedidoPesquisa(const LinhaCorPesquisaVendas& l, const OpcoesCorPesquisaVendas& o, ui::CellStyle& estilo);
QStringList LegendaPesquisaVendas(const OpcoesCorPesquisaVendas& o);

class TfmPesquisaVendas final : public ui::Form {
public:
    explicit TfmPesquisaVendas(QWidget* parent = nullptr);
    ~TfmPesquisaVendas() override;

    CriterioPesquisaVendas Criterio() const;
    void DefineCriterio(const CriterioPesquisaVendas& c);
    void bbOkClick();             // the order search, or the item search with "Pesquisa Por Item"
    void PesquisarPorItem();
    void bbMostrarItensClick();   // the items of the current result order
    bool ItensVisiveis() const;
    ui::DBGrid& GradeItens();

    // ---- the popup commands of both grids
    void miVisualizarClick();
    void miImprimirClick();
    void miExportarTextoClick();
    void miExportarExcelClick();
    void miAtualizarEstoqueClick();
    void miFiltrarSelecionadosClick();
    void miApenasEntreguesClick();
    void miApenasComSaldoClick();
    void miImportarItemClick();
    void miMostrarNumeroSerieClick();
    void miAbrirPedidoClick();
    void miUnirPedidosClick();

    // Set by SelecionaVendaItemNaoEntregue / SelecionaVendaOnLine.
    bool bItemNaoEntregue = false;
    bool bOnLine = false;
    QString sCondicaoItem;        // written by code; its "?" take vCondicaoItem
    QVariantList vCondicaoItem;
    db::Query& Consulta() { return quConsulta; }
    db::Query& Itens() { return quAux; }
    ui::DBGrid& Grade();
    QString PedidoAtual() const;

protected:
    void FormShow() override;
    bool FormKeyDown(QKeyEvent* event) override;
    void FormClose(ui::CloseAction& action) override;

private:
    void CalculaConsulta(db::DataSet& ds);
    void MostraGrade(bool itens);
    void AbreResultado(db::Query& q, const SQLPesquisaVendas& s, const QString& tabela, const QString& alias);
    void AbrePesquisa(const SQLPesquisaVendas& s, bool itens, const QString& titulo);
    void Exporta(bool excel);
    void Imprime(bool visualizar);
    void AjustaCampo();
    void RepetePesquisa();
    void CarregaOnLine();
    db::Transaction trConsulta;
    db::Query quConsulta, quAux;
    db::Query quCalculo;
    SQLPesquisaVendas ultima_, ultimaItens_;
    bool apenasEntregues_ = false;
    std::unique_ptr<ui::HookModeScope> gancho_;
    OpcoesCorPesquisaVendas cores_;
    QString pedidoOnLine_;
    std::unique_ptr<Ui::TfmPesquisaVendas> ui_;
};
extern TfmPesquisaVendas* fmPesquisaVendas;

// The modal order search: true with the number of the order chosen.
bool SelecionaVenda(QString& numero);
// The search without waiting: each result order becomes the order of the sales data module.
void SelecionaVendaOnLine();
// The undelivered items of the customer's other orders, imported into the current order one by one.
bool SelecionaVendaItemNaoEntregue(const QString& cliente, const QString& nome);
