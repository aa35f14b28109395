#pragma once
// The purchasing part of the data module: purchase orders (ACOC8001) and their items (ACOC80IT) with their
// save rules, totals and taxes, the receipts taken from entry documents, and the services other packages call
// to insert a product into an order. Every dataset works on dmGlobal's Database1 and IBTransaction1; the
// purchase windows open quCompra with CarregarCompras and post it.
#include "core/uDataMod.h"
#include "platform/db/db.h"
#include <QString>

namespace ui { class DBGrid; }

class TdmCompras : public TdmParte {
public:
    explicit TdmCompras(TdmGlobal& dm);
    ~TdmCompras() override;
    void DataModuleCreate(TdmGlobal& dm) override;

    // ---- the order header, keyed by NUMERO_PEDIDO; the supplier and operation columns are read-only joins
    db::Query quCompra;
    db::UpdateSQL usCompra;
    // ---- the order's items, keyed by NUMERO_PEDIDO and SEQ, ordered by SEQ
    db::Query quCompraItem;
    db::UpdateSQL usCompraItem;
    db::Query QuCalcCompras;      // ordered and received sums
    db::Query QuUltimasCompras;   // a customer's last purchased products

    // ---- purchase requests (ACOC8001SO) and their items (ACOC80ITSO)
    db::Query quSolictCompra;
    db::UpdateSQL usSolictCompra;
    db::Query quSolicitCompraItem;
    db::UpdateSQL usSolicitCompraItem;

    // ---- simple purchase quotations: one header per quotation and supplier (ACOC8001CO), its items (ACOC80COIT)
    db::Query quCotacaoSimples;
    db::UpdateSQL usCotacaoSimples;
    db::Query quCotacaoSimplesItens;
    db::UpdateSQL usCotacaoSimplesItens;

    // The last order scrolled to (for printing).
    int iOCImpressaoCorrente = 0;
    // The audit remark of the order being deleted (number/date/supplier/total).
    QString sAuxiliarExclusao;

    // ---- order services
    void CarregarCompras(int iNumero);
    // With bOcultarGrade the grade child rows (OCITCOLECAOFECHADA "S") are hidden.
    void CarregaCompraItem(int iNumero, bool bOcultarGrade);
    // Recomputes the header's totals and contributions from the items; leaves the header in edit.
    void SomaCompraItem(int iNumero);
    void RetornaSaldoFaltanteOrdemCompra(int iNumero, double& rPedida, double& rRecebida);
    void VerificaOCAtrasoEntrega(const QString& sProduto, const QDate& dChegada, const QDate& dPrevista);
    // The receipt columns of order items recomputed from the live entry items that reference them: every
    // item of the orders the document references, else the product's items of the order given.
    void AtualizaQuantidadeRecebidaOC(const QString& sDocumento, const QString& sSerie, const QString& sOperacao,
                                      const QString& sCliente, const QString& sFilial, const QString& sProduto,
                                      int iOrdem);
    // Inserts a product into an order (iNumero -1: a new order first) through the item rules.
    void InserirProdutoOC(double& rQuantidade, int& iNumero, const QString& sProduto, const QString& sFornecedor,
                          const QString& sData, const QString& sOperacao, double rValorUnitario,
                          bool bPerguntarQuantidade, bool bPrazo, bool bMostrarMensagem, bool bZerarIPI,
                          double rDesconto);
    // The planning form: the item row written directly with the five planning values.
    void InserirProdutoOC(double& rQuantidade, double rEstimada, int& iNumero, const QString& sProduto,
                          const QString& sFornecedor, const QString& sData, double rValorUnitario,
                          bool bPerguntarQuantidade, bool bSemDatas, bool bMostrarMensagem, bool bZerarIPI,
                          double rEstoque, double rBruta, double rAberta, double rPonderada, double rMedia);
    void CancelaOrdemDeCompra(int iNumero);
    // The new order's number; -1 after a failure.
    int DuplicaCadastroOrdemCompra(int iNumero);
    void ListaUltimasCompras(const QString& sCliente);

    // ---- purchase requests
    void CarregarSolicitacaoCompras(int iNumero);
    void CarregaCompraItemSolicitacao(int iNumero);
    // Recomputes and posts the open request's totals; a failure is reported and shown, nothing changes.
    void AtualizaTotalSolicitacao();
    void quSolictCompraNewRecord(db::DataSet& ds);
    void quSolicitCompraItemNewRecord(db::DataSet& ds);
    void quSolicitCompraItemBeforePost(db::DataSet& ds);
    void quSolicitCompraItemCODIGOChange(db::Field& f);
    // The first pending parts request addressed to the logged-in technician: listed, marked seen and, when the
    // user wants, opened through the main menu's parts-request item.
    void VerificaSolicitacaoUsuario();

    // ---- simple purchase quotations
    void CarregarCotacaoCompraSimples(int iNumero, int iSequencia);
    void CarregarCotacaoCompraSimplesItens(int iNumero, int iSequencia, const QString& sFornecedor);
    // Fills the current item from the product, its relation with the supplier and the relation's operation.
    void AtualizarItemCotacaoSimples(const QString& sProduto, const QString& sFornecedor);
    void AtualizaTotalizadorCotacaoSimples();
    // A quotation stored closed ("2") cannot change: the pending edits are cancelled and the change refused.
    void BloquearCotacaoCompraSituacao(const QString& sSituacao, int iNumero, int iSequencia);
    void quCotacaoSimplesNewRecord(db::DataSet& ds);
    void quCotacaoSimplesBeforePost(db::DataSet& ds);
    void quCotacaoSimplesItensNewRecord(db::DataSet& ds);
    void quCotacaoSimplesItensBeforePost(db::DataSet& ds);

    // ---- purchasing e-mails
    // Asks the suppliers of the grid's selected products (every row when none is selected) for a quotation:
    // the product list as a text or spreadsheet file and the products' own files go to the mail client.
    void MandaEmailOrcamentoFornecedor(ui::DBGrid& grade, const QString& sCampoCodigo);
    // The low-stock notice to the address of line iOrigem of "EmailBaixaOrigMin.ini", by SMTP.
    void MandaEmailBaixaEstoqueAbaixoMinimo(int iOrigem, const QString& sArquivo);

    // ---- rules of quCompra
    void quCompraNewRecord(db::DataSet& ds);
    void quCompraBeforePost(db::DataSet& ds);
    void quCompraAfterPost(db::DataSet& ds);
    void quCompraBeforeDelete(db::DataSet& ds);
    void quCompraAfterDelete(db::DataSet& ds);
    void quCompraAfterScroll(db::DataSet& ds);
    void quCompraCalcFields(db::DataSet& ds);
    void quCompraBeforeClose(db::DataSet& ds);
    void quCompraCODIGO_FORNECEDORChange(db::Field& f);
    void quCompraFOCOMPRADORChange(db::Field& f);
    void quCompraFCNPJ_CICChange(db::Field& f);
    void quCompraOFCODIGOChange(db::Field& f);
    // The order number of a new order (the branch's ceiling OCNUMMAX below which it numbers, when set).
    void NumeraCompra(db::DataSet& ds);

    // ---- rules of quCompraItem
    void quCompraItemNewRecord(db::DataSet& ds);
    void quCompraItemBeforePost(db::DataSet& ds);
    void quCompraItemAfterPost(db::DataSet& ds);
    void quCompraItemBeforeDelete(db::DataSet& ds);
    void quCompraItemAfterDelete(db::DataSet& ds);
    void quCompraItemCalcFields(db::DataSet& ds);
    void quCompraItemAfterInsert(db::DataSet& ds);
    void quCompraItemCODIGOSetText(db::Field& f, const QString& texto);
    void quCompraItemCODIGOChange(db::Field& f);
    void quCompraItemQUANTIDADESetText(db::Field& f, const QString& texto);
    void quCompraItemVALOR_TOTALSetText(db::Field& f, const QString& texto);
    void quCompraItemLECODIGOChange(db::Field& f);
    // The item's total by the company's calculation mode OCTOTALITEM.
    double CalculaTotalItem(db::DataSet& ds);

    // Stand-ins of later subsystems the item rules call; empty answers the neutral result.
    std::function<bool(const QString& sProduto, int iPedido, int iSeq, double rValor)> SelecionaGradeCompra;

private:
    TdmGlobal& dm_;
    QString sCodigoExcluido_;
    QString sCodigoExcluidoItem_;
    bool bPrevisoesExcluidas_ = false;
    double rTotalItemAnterior_ = 0;   // the edited item's stored total, for the value limit
};

// The part of the running data module (nullptr before it exists).
TdmCompras* dmCompras();

// Offered to the sibling packages.
extern "C" {
__attribute__((visibility("default"))) void AtualizaQuantidadeRecebidaOC(const char* sDocumento, const char* sSerie,
                                                                         const char* sOperacao, const char* sCliente,
                                                                         const char* sFilial, const char* sProduto,
                                                                         int iOrdem);
__attribute__((visibility("default"))) void InserirProdutoOC(double* rQuantidade, int* iNumero, const char* sProduto,
                                                             const char* sFornecedor, const char* sData,
                                                             const char* sOperacao, double rValorUnitario,
                                                             bool bPerguntarQuantidade, bool bPrazo,
                                                             bool bMostrarMensagem, bool bZerarIPI, double rDesconto);
__attribute__((visibility("default"))) void InserirProdutoOCPlanejamento(
    double* rQuantidade, double rEstimada, int* iNumero, const char* sProduto, const char* sFornecedor,
    const char* sData, double rValorUnitario, bool bPerguntarQuantidade, bool bSemDatas, bool bMostrarMensagem,
    bool bZerarIPI, double rEstoque, double rBruta, double rAberta, double rPonderada, double rMedia);
}
