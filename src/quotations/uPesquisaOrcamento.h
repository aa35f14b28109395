#pragma once
// The quotation search ("Pesquisa Orcamento"): quotation headers (one row per revision) or items by a text, a
// column and an order; the chosen row's number and revision go back to the quotation window.
#include "platform/db/Query.h"
#include "platform/ui/Form.h"
#include <QHash>
#include <QKeyEvent>
#include <QList>
#include <QPair>
#include <QString>
#include <QVariantMap>
#include <QStringList>
#include <QWidget>
#include <memory>

namespace Ui { class TfmPesquisaOrcamento; }
namespace ui { class DBGrid; }

// The selection panel (indexes of the option groups in the window's order).
struct CriterioPesquisaOrcamento {
    QString texto, filial;
    int campo = 0;   // "Número do orçamento", "Cliente", "Data de Emissão", "Data de Entrega", "Observação",
                     // "Comprador" ("Produto" by item), "Vendedor"
    int ordem = 0;   // "Número do orçamento" .. "Comprador"
    int modo = 0;    // "Contendo", "Começando com", "Terminando com", "Igual"
    bool mostrarDocumentos = false, apenasSaldo = false;
};
// The header search's statement with the company's and the user's conditions; a date that is no date throws.
// Every typed value is a parameter (:TEXTO, :FILIAL, …) whose value goes into `valores`.
QString MontaSQLPesquisaOrcamento(const CriterioPesquisaOrcamento& c, QVariantMap* valores = nullptr);
// The item search's; `condicao` is a fragment the calling code writes, never a user's text.
QString MontaSQLPesquisaOrcamentoItens(const CriterioPesquisaOrcamento& c, bool apenasSaldo, bool apenasEntregues,
                                       const QString& condicao = {}, QVariantMap* valores = nullptr);
// The status bar's panels by the company's colour options.
QStringList LegendaPesquisaOrcamento();

class TfmPesquisaOrcamento final : public ui::Form {
public:
    explicit TfmPesquisaOrcamento(QWidget* parent = nullptr);
    ~TfmPesquisaOrcamento() override;

    CriterioPesquisaOrcamento Criterio() const;
    void DefineCriterio(const CriterioPesquisaOrcamento& c);
    void bbOKClick();
    void PesquisarPorPedido();
    void PesquisarPorItem(bool apenasSaldo, bool apenasEntregues);
    void CarregaPesquisaItem(const QString& numero, const QString& revisao);
    void SetaTipoPesquisa(bool itens, const QString& numero, const QString& revisao);
    void SetaPesquisaItem(bool item);
    void FiltrarPedidoSelecionado();
    void PVImportarItemCorrente();
    // ---- the popup commands of both grids
    void miVisualizarClick();
    void miImprimirClick();
    void miExportarTextoClick();
    void miExportarExcelClick();
    void miAbrirPedidoClick();
    void miMostrarNumeroSerieClick();
    void miUnirPedidosClick();
    void miAtualizarEstoqueClick();

    bool bItemNaoEntregue = false;   // opened by SelecionaVendaItemNaoEntregue
    QString sCondicaoItem;           // written by code
    QVariantMap valoresCondicaoItem;   // its bound values
    db::Query& Consulta() { return quConsulta; }
    db::Query& ItensConsulta() { return quAux; }
    ui::DBGrid& Grade();
    ui::DBGrid& GradeItens();
    bool ItensVisiveis() const;
    QStringList Legenda() const;

protected:
    void FormShow() override;
    bool FormKeyDown(QKeyEvent* event) override;
    void FormClose(ui::CloseAction& action) override;

private:
    void MostraGrade(bool itens);
    void Abre(db::Query& q, const QString& sql, const QString& tabela, const QString& alias, const char* rotina,
              const QVariantMap& valores = {});
    void CalculaConsulta(db::DataSet& ds);
    QVariant PrimeiroValorLinha(std::unique_ptr<db::Query>& q, const QString& sql, const QString& numero);
    struct SaldosOrcamento {
        double saldo = 0;
        int produzir = 0;
    };
    QHash<QString, SaldosOrcamento> saldos_;   // per quotation number, while the header list is open
    std::unique_ptr<db::Query> quSaldo_, quProduzir_;
    void Imprime(bool visualizar);
    db::Query quConsulta, quAux;
    bool ativado_ = false;
    std::unique_ptr<Ui::TfmPesquisaOrcamento> ui_;
};
extern TfmPesquisaOrcamento* fmPesquisaOrcamento;

// The modal quotation search: true with the number and revision of the row chosen; untouched otherwise.
bool SelecionaOrcamento(QString& numero, int& revisao);

namespace orcamento {
// The customer's undelivered quotation items of other quotations, imported one by one into the open one.
bool SelecionaVendaItemNaoEntregue(const QString& cliente, const QString& nome);
// Joins the chosen quotations (number, revision shown in the search) into the first or the last one: the
// others' items of that revision are copied, as one unit, into the destination's newest revision with the link
// to where they came from, and their general discount and expenses added; the others stay as they were.
// False when refused or not confirmed.
bool UnirOrcamentos(const QList<QPair<QString, int>>& escolhidos);
} // namespace orcamento
