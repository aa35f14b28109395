#pragma once
// The entry document search ("Pesquisa Documentos de Entrada"): entry documents by header or item filters, their
// items, prints and exports, the pickers, and the commands that copy entry items into a sales order, the open
// document, a purchase order or a caller's dataset, or hand a return item to the credit and return rules.
#include "invoicing/uPesqDoc.h"
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <memory>
#include <QKeyEvent>
#include <QWidget>

namespace Ui { class TfmPesquisaDocumentosEntrada; }
namespace db { class DataSet; }
namespace pesqdoc { struct CriterioDocumentos; }

class TfmPesquisaDocumentosEntrada final : public TfmPesquisaDocumentos {
public:
    explicit TfmPesquisaDocumentosEntrada(QWidget* parent = nullptr);
    ~TfmPesquisaDocumentosEntrada() override;

    void bbOkClick() override;
    // The query, its base (item or document) statement, the filter texts and the hide-cancelled flag; answers
    // the text of status panel 1 ("" after a failure).
    QString Pesquisar(db::Query& query, bool itens, const QString& documento, const QString& serie,
                      const QString& fornecedor, const QString& operacao, const QString& inicio, const QString& fim,
                      const QString& produto, const QString& numeroSerie, bool ocultarCancelados);
    pesqdoc::CriterioDocumentos Criterio(bool itens) const;
    void CarregaDocumentoPeloItemCorrente();
    void PesquisarPorItemClick() override;
    void PreparaGarantia(const QString& produto);   // the show handling of SelecionaDocumentoEntradaGarantiaItem

    // ---- the popup commands of both grids
    void miSelecionarDocumentoClick();
    void miVisualizarItensClick();
    void miVisualizarDocumentosClick();
    void miImprimirDocumentoItensClick();
    void miImprimirDocumentosClick();
    void Imprime(bool itens);
    void AtualizaMenu() override;
    // the import, credit and return commands
    void ImportarItemSelecaoPedidoVenda();
    void ImportarItemDevolucaoCorrente();
    int OCImportaDocumentoCorrente();
    void miImportarOrdemCompraClick();
    void miImportarItemClick();
    void miImportarTodosItensClick();
    void miGerarCreditoClick();
    void miGerarDevolucaoClick();

    Ui::TfmPesquisaDocumentosEntrada& Tela() { return *ui_; }

    // ---- the state the pickers set
    bool bGarantia = false;
    QString sNumeroPedido;

protected:
    void FormShow() override;
    void ConfirmaPelaTecla() override { miSelecionarDocumentoClick(); }

private:
    void ReabreItens();
    void AnexaItem(db::DataSet& d);
    QString sqlItens_;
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
