#pragma once
// The entry document search ("Pesquisa Documentos de Entrada"): entry documents by header or item filters, their
// items, prints and exports, the pickers, and the commands that copy entry items into a sales order, the open
// document, a purchase order or a caller's dataset, or hand a return item to the credit and return rules.
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "platform/ui/Form.h"
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <memory>
#include <QKeyEvent>
#include <QWidget>

namespace Ui { class TfmPesquisaDocumentosEntrada; }
namespace ui { class DBGrid; class HookModeScope; class StatusPanels; }
namespace db { class DataSet; }
namespace pesqdoc { struct CriterioDocumentos; }

class TfmPesquisaDocumentosEntrada final : public ui::Form {
public:
    explicit TfmPesquisaDocumentosEntrada(QWidget* parent = nullptr);
    ~TfmPesquisaDocumentosEntrada() override;

    void bbOkClick();
    // The query, its base (item or document) statement, the filter texts and the hide-cancelled flag; answers
    // the text of status panel 1 ("" after a failure).
    QString Pesquisar(db::Query& query, bool itens, const QString& documento, const QString& serie,
                      const QString& fornecedor, const QString& operacao, const QString& inicio, const QString& fim,
                      const QString& produto, const QString& numeroSerie, bool ocultarCancelados);
    pesqdoc::CriterioDocumentos Criterio(bool itens) const;
    void CarregaDocumentoPeloItemCorrente();
    void PesquisarPorItemClick();
    void PreparaGarantia(const QString& produto);   // the show handling of SelecionaDocumentoEntradaGarantiaItem

    // ---- the popup commands of both grids
    void miSelecionarDocumentoClick();
    void miVisualizarItensClick();
    void miVisualizarDocumentosClick();
    void miImprimirDocumentoItensClick();
    void miImprimirDocumentosClick();
    void miExportarTextoClick();
    void miExportarExcelClick();
    void Imprime(bool itens);
    void AtualizaMenu();
    // the import, credit and return commands
    void ImportarItemSelecaoPedidoVenda();
    void ImportarItemDevolucaoCorrente();
    int OCImportaDocumentoCorrente();
    void miImportarOrdemCompraClick();
    void miImportarItemClick();
    void miImportarTodosItensClick();
    void miGerarCreditoClick();
    void miGerarDevolucaoClick();

    bool ItensVisiveis() const;
    bool ModoItem() const;
    ui::DBGrid& GradeDocumentos();
    ui::DBGrid& GradeItens();
    ui::StatusPanels& Status();
    Ui::TfmPesquisaDocumentosEntrada& Tela() { return *ui_; }
private:
    db::Transaction trConsulta;   // first: it outlives the lists that read on it

public:
    db::Query quConsulta, quAux;

    // ---- the state the pickers set
    bool bOnLine = false;
    bool bGarantia = false;
    QString sNumeroPedido;
    QStringList camposImportacao;          // product, quantity, document, series, branch, sequence
    db::DataSet* dsImportacao = nullptr;

protected:
    void FormShow() override;
    bool FormKeyDown(QKeyEvent* event) override;
    void FormClose(ui::CloseAction& action) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void MostraGrade(bool itens);
    void CarregaOnLine();
    void Exporta(bool excel);
    void Confirma();
    void ReabreItens();
    void AnexaItem(db::DataSet& d);
    db::Query quContagem;
    QString sqlItens_;
    std::unique_ptr<ui::HookModeScope> gancho_;
    QString documentoOnLine_;
    std::unique_ptr<Ui::TfmPesquisaDocumentosEntrada> ui_;
};
extern TfmPesquisaDocumentosEntrada* fmPesquisaDocumentosEntrada;

bool SelecionaDocumentoEntrada(QString& Documento, QString& Serie, QString& Operacao, QString& Fornecedor,
                               QString& Filial, QString& Situacao, double& Total, QDateTime& Data);
bool SelecionaDocumentoEntradaMultiplaItem(const QString& NumeroPedido);
// also an entry of the sibling packages, by this name
extern "C" __attribute__((visibility("default"))) bool SelecionaDocumentoEntradaDevolucaoItem();
bool SelecionaDocumentoEntradaGarantiaItem(const QString& Produto, QString& Documento, QString& Serie,
                                           QString& Operacao, QString& Fornecedor, QString& Filial, int& Sequencia);
// also an entry of the sibling packages, by this name
extern "C" __attribute__((visibility("default"))) bool SelecionaDocumentoEntradaOC();
// also an entry of the sibling packages, by this name
extern "C" __attribute__((visibility("default"))) void SelecionaEntradaOnLine();
bool EntradaImportarItemCodigo(const QString& produto, const QString& quantidade, const QString& naoUsado1,
                               const QString& naoUsado2, const QString& naoUsado3, const QString& naoUsado4,
                               const QString& documento, const QString& serie, const QString& filial,
                               const QString& sequencia, db::DataSet& destino);
