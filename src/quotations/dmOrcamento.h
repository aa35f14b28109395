#pragma once
// Quotations: the header and item datasets of the auxiliary module (quOrcamento over AVEC85OR, quOrcamentoItem
// over AVEC85ORIT), their numbering, revision and freezing rules, the item rules, the totals, the customer check
// and the sales order made from a revision. The datasets join the auxiliary module's catalogue, so
// RetornaOutQuery("quOrcamento") finds them; the window reaches the rules through dmOrcamento().
#include "auxiliary/uDmOut.h"
#include "core/uDataMod.h"
#include "platform/db/db.h"
#include "sales/dmVendas.h"
#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

// The header values a revision's totals produce, in the order they are written (the order's own kind).
using ValoresOrcamento = ValoresPedido;

// The header inputs of a revision's totals.
struct CabecalhoOrcamento {
    QString numero, operacao, frete, tabelaVencimento;
    int revisao = 0;
    double descontoGeral = 0, valorFrete = 0, valorDespesa = 0;
    double valorSubst = 0, pis = 0, ir = 0, inss = 0, csll = 0, cofins = 0;
    double pesoLiquido = 0, pesoBruto = 0;   // kept under NFPESOQUANTIDADE "M"
};

// The inputs the item taxes give the fiscal rules (step 3 and the two shares of step 7).
struct EntradaImpostoOrc {
    double baseFrete = 0;        // the apportionment base
    double valorItem = 0;        // the item value of the base
    double rateioFrete = 0, rateioDesconto = 0;
    double somaTotalItens = 0;   // TOTAL_UNIT of every item of the revision
    double valorComDesconto = 0; // VALOR x QUANTIDADE x (1 - DESCONTO/100), unrounded
};

class TdmOrcamento final : public TdmParte {
public:
    explicit TdmOrcamento(TdmGlobal& dm);
    ~TdmOrcamento() override;
    void DataModuleCreate(TdmGlobal& dm) override;

    QueryOut quOrcamento;            // AVEC85OR (Orc) with operation, customer, delivery customer, line, table
    QueryOut quOrcamentoItem;        // AVEC85ORIT (it) of the current header row's revision
    QueryOut quTmp;                  // the module's scratch query on the main transaction
    QueryOut quCondicaoTributaria;   // AFVC10ORCT, read only
    db::UpdateSQL usOrcamento, usOrcamentoItem;

    // ---- loading
    // Every revision of the quotation (highest first); an empty number opens on none. Failures are traced.
    void CarregaOrcamento(const QString& numero);
    // The items of the current header row's revision.
    void CarregaOrcamentoItem();

    // ---- numbering, revisions, deletion
    // The next quotation number: the highest number made only of digits + 1, "00000", skipping taken ones.
    QString ProximoNumeroOrcamento();
    // Copies the current header row and its loaded items into a new revision (one unit), commits and reloads.
    void OrcamentoNovaRevisao();
    // Deletes one revision or the whole quotation after asking.
    void ExcluirOrcamento(const QString& numero, int revisao);

    // ---- totals and item taxes
    // The totals of a stored revision, computed from its items and the header values given.
    ValoresOrcamento CalculaTotaisOrcamento(const CabecalhoOrcamento& cab);
    CabecalhoOrcamento CabecalhoAtual() const;
    // The totals of the current header row into quOrcamento (left in edit, not posted).
    void OrcamentoAtualizaTotal();
    // The totals of the header row being saved, over its stored items and its values as they stand; a failure
    // stops the save.
    void GravaTotaisOrcamento(db::DataSet& ds);
    // The inputs of the item taxes for the current item (three sum statements at most).
    EntradaImpostoOrc EntradasImpostoItem();
    // Writes the tax fields of the current item (not posted).
    void PVItemCalculaImpostoCorrenteOrc();

    // ---- the sales order made from a revision
    void GeraPedido(const QString& numero, int revisao);

    // ---- the customer of the header
    void quOrcamentoCODIGO_CLIENTEValidate(db::Field& f);

    // ---- header handlers
    void quOrcamentoBeforePost(db::DataSet& ds);
    void quOrcamentoBeforeEdit(db::DataSet& ds);
    void quOrcamentoNewRecord(db::DataSet& ds);
    void quOrcamentoAfterDelete(db::DataSet& ds);

    // ---- item handlers
    void quOrcamentoItemNewRecord(db::DataSet& ds);
    void quOrcamentoItemBeforeInsert(db::DataSet& ds);
    void quOrcamentoItemBeforeEdit(db::DataSet& ds);
    void quOrcamentoItemBeforePost(db::DataSet& ds);
    void quOrcamentoItemBeforeDelete(db::DataSet& ds);
    void quOrcamentoItemAfterPost(db::DataSet& ds);
    void quOrcamentoItemAfterDelete(db::DataSet& ds);
    void quOrcamentoItemCalcFields(db::DataSet& ds);
    void quOrcamentoItemIPIChange(db::Field& f);
    void quOrcamentoItemVEITVALORUNITARIOIPIChange(db::Field& f);
    void quOrcamentoItemTOTAL_UNITChange(db::Field& f);
    void quOrcamentoItemVEITVALORDESCONTOChange(db::Field& f);
    // The product typed: its data, rates, price, discount and the item's operation; a refused code cancels the
    // item's insert or edit.
    void quOrcamentoItemCODIGOChange(db::Field& f);
    // The unit value typed ("1.234,56") against the base price and the company's floors.
    void quOrcamentoItemVALORSetText(db::Field& f, const QString& texto);

    // The select of the items with the computed stock columns (no WHERE part).
    QString SelecaoItens() const;

private:
    void LigaCabecalho();
    void LigaItens();
    // The last-revision rule: the pending changes of `ds` dropped, the notice, the silent abort.
    void VerificaUltimaRevisao(db::DataSet& ds);
    // The frozen rule: the order number of any revision of the header's quotation ("" when none).
    QString PedidoGerado();
    void VerificaCongelado(db::DataSet& ds);
    QString NumeroCabecalho() const;
    TdmGlobal& dm_;
    QString chaveExcluida_, observacaoExclusao_;
    bool itensDaAbertura_ = false;   // the header's opening has just loaded the items of its first row
    bool numeroSorteado_ = false;   // the number of the row being saved was drawn by the save
    QString numeroProvisorio_;      // the number drawn for the new row until it is stored
};
// The quotation part (nullptr before the data module exists).
TdmOrcamento* dmOrcamento();

// The coded header fields: the text a code shows, and the code a typed text stores ("" = leave the value).
QString TextoCodigoOrcamento(const QString& campo, const QString& codigo);
// VEINDPRES from its typed text: the number before the first "-", 0 when none.
int IndicadorPresencaDoTexto(const QString& texto);
