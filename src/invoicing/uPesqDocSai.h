#pragma once
// The exit document search ("Pesquisa Documentos de Saída"): exit documents by header or item filters, their
// items, prints and exports, and the pickers through which other windows choose an exit document or import
// its items.
#include "invoicing/uPesqDoc.h"
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <memory>
#include <QKeyEvent>
#include <QResizeEvent>
#include <QWidget>

namespace Ui { class TfmPesquisaDocumentosSaida; }
namespace db { class DataSet; }
namespace pesqdoc { struct CriterioDocumentos; }

class TfmPesquisaDocumentosSaida final : public TfmPesquisaDocumentos {
public:
    explicit TfmPesquisaDocumentosSaida(QWidget* parent = nullptr);
    ~TfmPesquisaDocumentosSaida() override;

    // The search of the OK button: the item list in item mode, else the document list.
    void bbOkClick() override;
    // The eight filter texts, the hide-cancelled flag, the query, the base (item or document) statement and the
    // CFOP, serial-number and order texts; answers the text of status panel 1 ("" after a failure).
    QString Pesquisar(const QString& documento, const QString& serie, const QString& cliente, const QString& operacao,
                      const QString& inicio, const QString& fim, const QString& cidade, const QString& produto,
                      bool ocultarCancelados, db::Query& query, bool itens, const QString& cfop,
                      const QString& numeroSerie, const QString& pedido);
    // The search with the window's filters into a query (the print's).
    QString PesquisarImpressao(db::Query& query);
    void Imprime(bool soDocumentos);
    // The filters as the controls hold them.
    pesqdoc::CriterioDocumentos Criterio(bool itens) const;
    void MontaSQLDocumentoSelecionado(QString& condicaoDocumento, QString& condicaoItem, QString& documento,
                                      QString& serie, QDateTime& data);
    void MontaSQLItemSelecionado(QString& condicaoDocumento, QString& condicaoItem);
    void CarregaDocumentoPeloItemCorrente();
    void PesquisarPorItemClick() override;

    // ---- the popup commands of both grids
    void miSelecionarDocumentoClick();
    void miMostrarItensClick();
    void miMostrarDocumentosClick();
    void miImprimirDocumentoItensClick();
    void miImprimirDocumentosClick();
    void miImportarDocumentoClick();
    void miImportarTodosDocumentosClick();
    void miImportarItemClick();
    void miImportarSelecionadosPVClick();
    void miImportarSelecionadosOSClick();
    void miMostrarNumeroSerieClick();
    void AtualizaMenu() override;

    Ui::TfmPesquisaDocumentosSaida& Tela() { return *ui_; }
    // The count statement of the last search.
    QString UltimaContagem() const { return ultimaContagem_; }

    // ---- the state the pickers set
    QString sNomeCliente;
    db::DataSet* quDestino = nullptr;
    int iOS = 0, iOSItem = 0;

protected:
    void FormShow() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void CalculaDevolucao(db::DataSet& ds);
    void OcultaSituacao();
    QString ultimaContagem_;
    std::unique_ptr<Ui::TfmPesquisaDocumentosSaida> ui_;
};
extern TfmPesquisaDocumentosSaida* fmPesquisaDocumentosSaida;

// ---- the pickers (true when the window was confirmed on a row; the arguments untouched otherwise)
bool SelecionaDocumentoSaida(QString& Documento, QString& Serie, QString& Operacao, QString& Cliente, QString& Filial,
                             QString& Situacao, double& Total, QDateTime& Data, QString& Caixa);
bool SelecionaDocumentoSaidaMultipla(QString& CondicaoDocumento, QString& CondicaoItem, QString& Documento,
                                     QString& Serie, QDateTime& Data, const QString& NomeCliente);
bool SelecionaDocumentoSaidaMultiplaPV(QString& Documento, QString& Serie, QString& Operacao, QString& Cliente,
                                       QString& Filial);
bool SelecionaDocumentoSaidaMultiplaOS(QString& Documento, QString& Serie, QString& Operacao, QString& Cliente,
                                       QString& Filial, int OS, int OSItem);
// also an entry of the sibling packages, by this name
extern "C" __attribute__((visibility("default"))) void SelecionaSaidaOnLine();
bool SaidaImportarItemCodigo(const QString& produto, const QString& quantidade, const QString& documento,
                             const QString& serie, const QString& filial, const QString& sequencia,
                             db::DataSet& destino);
bool SelecionaInseriItemDocumentoSaida(const QString& naoUsado1, db::DataSet& destino, const QString& quantidade,
                                       const QString& produto, const QString& valorUnitario,
                                       const QString& naoUsado2 = {}, bool naoUsado3 = false, bool naoUsado4 = false,
                                       const QString& naoUsado5 = {}, const QString& naoUsado6 = {});
