#pragma once
// The auxiliary data module's part of this module: the commission rules (quComissao, the head rows of
// AUGC05CV) and their bands (quComissaoIt). The commission calculation reads every rule through them.
#include "core/uDataMod.h"
#include "platform/db/db.h"

class TdmOut : public TdmParte {
public:
    explicit TdmOut(TdmGlobal& dm);
    ~TdmOut() override;
    void DataModuleCreate(TdmGlobal& dm) override;

    db::Query quComissao;       // AUGC05CV, CVSEQUENCIA 0; its statement is set by whoever opens it
    db::Query quComissaoIt;     // AUGC05CV, the bands (CVSEQUENCIA > 0) of one rule
    db::UpdateSQL usComissao, usComissaoIt;
    db::Query quInfo;           // ACEC11IN, the information request of :inCodigo with the supplier's name
    db::Query quInfoIt;         // ACEC11INIT, the items of the request with the product and customer names
    db::UpdateSQL usInfo, usInfoIt;
    db::Query quVisita;         // CADCOM rows of origin "V" (sellers' visits) with the customer's and seller's data
    db::UpdateSQL usVisita;
    db::Query quProdVend;       // ACEC11PRFO, the sellers' commissions per product or group, with FNOME and DESCRICAOGRUPO
    db::UpdateSQL usProdVend;

    // Reopens quComissaoIt on the bands of the rule.
    void CarregaComissaoDesconto(int codigo);

    void quComissaoNewRecord(db::DataSet& ds);
    void quComissaoBeforePost(db::DataSet& ds);
    void quComissaoItNewRecord(db::DataSet& ds);

    // Reopens quInfo (and with it quInfoIt) on the request; 0 opens on none.
    void CarregaRequisicaoInformacao(int codigo);
    void quInfoNewRecord(db::DataSet& ds);
    void quInfoItNewRecord(db::DataSet& ds);

    // Sellers' visits. The seller's personal contact for the customer into the current visit (cleared when
    // there is none); nothing unless both codes are given.
    void PreencherPessoaContatoVisita(const QString& vendedor, const QString& cliente);
    void quVisitaNewRecord(db::DataSet& ds);
    void quVisitaBeforePost(db::DataSet& ds);
    // The customer list after a change of the visit's seller: the user's own customers for a restricted
    // seller user, else the customers linked to the seller, else every customer.
    void quVisitaVENDEDOTChange(db::Field& f);
    // The condition of a restricted seller user (" and Codigo_Representacao = ..."), "" when the user sees
    // every customer; vendedor receives the user's seller code.
    QString RestricaoVendedorUsuario(QString& vendedor);

    // Reopens quProdVend on the commission rows of a product; of a product and a seller, each narrowing only
    // when given.
    void CarregaProdutoVendedor(const QString& produto);
    void CarregaVendedorProduto(const QString& produto, const QString& vendedor);
    void quProdVendNewRecord(db::DataSet& ds);
    void quProdVendBeforePost(db::DataSet& ds);

private:
    void LigaProdutoVendedor(TdmGlobal& dm);
    void LigaRequisicaoInformacao(TdmGlobal& dm);
    void LigaVisita(TdmGlobal& dm);
    QString textoExclusaoInfo_, textoExclusaoInfoIt_;
    TdmGlobal& dm_;
};
extern TdmOut* dmOut;

// The texts of the rule's codes, as the register shows them.
QString ComissaoPagamentoValorTexto(const QString& codigo);   // "L" "Líquido", "S" "Sem Impostos 1º Parcela", else "Bruto"
QString ComissaoVarTipoTexto(const QString& codigo);          // "Q", "V", "T", "M", "U", else "Desconto e Percentual"

// The auxiliary module's query of that name, compared without regard to case; none: "Não foi possível
// encontrar a query!" (no abort) and nullptr.
db::Query* RetornaOutQuery(const QString& nome);
