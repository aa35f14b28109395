#pragma once
// The products part of the data module: the product record and the services that documents, orders and
// costs call, and the registers a product is classified by (groups, collections, units, stock locations,
// extra groups, makers). Every dataset works on dmGlobal's Database1 and IBTransaction1; the windows of the
// product subsystems bind to them and other parts find quProdutos and quGrupo by name.
#include "core/uDataMod.h"
#include "platform/db/db.h"
#include <QString>
#include <QStringList>
#include <functional>

class FaseProgresso;

class TdmProdutos : public TdmParte {
public:
    explicit TdmProdutos(TdmGlobal& dm);
    ~TdmProdutos() override;
    void DataModuleCreate(TdmGlobal& dm) override;

    // ---- the product record (ACEC1101). Tag 9 while the save of a new product runs, 0 otherwise; the
    // CODIGO field's Tag is 10 when the window already formed the code itself.
    db::Query quProdutos;
    db::UpdateSQL usProdutos;
    // Reopens quProdutos on the product (an empty code opens it empty); a failure is reported and shown,
    // and the caller goes on.
    void CarregarProduto(const QString& codigo);

    // ---- the record's rules: defaults, the save, after the save, moving to another product, deletion
    void quProdutosNewRecord(db::DataSet& ds);
    void quProdutosBeforePost(db::DataSet& ds);
    void quProdutosAfterPost(db::DataSet& ds);
    void quProdutosAfterScroll(db::DataSet& ds);
    void quProdutosAfterOpen(db::DataSet& ds);
    void quProdutosBeforeDelete(db::DataSet& ds);
    void quProdutosAfterDelete(db::DataSet& ds);
    // The four reviews of what refers to the product; a "Cancelar" or a refusal ends the delete.
    void VerificaMovimentoProdutoAntesExcluir(const QString& produto);

    // ---- codes and copy
    // The code of the product being inserted from G_ACEC1101_CODIGO; with incrementar the generator moves on.
    void ProdutoCorrenteVerificaGenerator(bool incrementar);
    // The next code of the company's scheme (EA.PRGRUPOPREFIXO); a missing part ends the caller's operation.
    QString FormataCodigoProdutoGrupo(const QString& grupo, const QString& colecao, const QString& local,
                                      const QString& fabricante, const QString& tipo, const QString& origemFiscal);
    // Copies a product under a new code and loads it; "" when nothing was created (the failure shown).
    QString DuplicaCadastroProduto(const QString& produto, bool informarCodigo);
    void InserirSimilaridadeProdutoNovo(const QString& produto, const QString& codigoFornecedor,
                                        const QString& fabricante, const QString& codigoBarras,
                                        const QString& descricao, int linha);

    // ---- production orders, compositions and kits (the orders themselves are the production package's)
    // Regenerates the component rows (AGPC10OPCM) of a production-order item from the product's composition,
    // or from the sales order's generic sub-items under the generic modes of EA.GPITEMGENERICO.
    void InserirComposicaoProducaoItem(int ordem, int item, const QString& produto, const QString& pedido,
                                       double quantidade);
    // Regenerates the phase rows (AGPC10OPFS) of an item from the product's phase template, scaled per unit
    // or per batch.
    void InserirFasesProducaoItem(int ordem, int item, const QString& produto, double quantidade);
    // Component quantities by the product's spreadsheet formula of the order's sales-order items.
    void ProCompostoQuantidadePlanilha(int ordem);
    // Completes the order with items (or a complementary order) for the produced components missing in stock,
    // level by level down the composition; a component already on the path is skipped.
    void InserirOrdemProducaoItemFaltante(const QString& sProduto, double rQuantidade, int ordem, int sequencia,
                                          const QString& localEstoque, const QString& localEstoqueComposto,
                                          int iNivel);
    // Deletes the component and phase rows of the items of AGPC10OPIT selected by the condition (written by
    // the calling code).
    void OPDeletaCompFaseReferente(const QString& condicao);
    // The sales order's items with generic sub-items become copies of their product with their own
    // composition. Without an order the current one of quVenda.
    void CriaProdutoComposto(const QString& pedido = {});
    // Under EA.UGOFERECEKIT "S": the kits whose composition holds the product, offered in a list; the chosen
    // kit's code, "" otherwise.
    void OferecerKit(const QString& produto, QString& kit);
    double RetornaProdutoPesoMedio(const QString& produto, const QString& local, double padrao);
    // The spreadsheet value of a sales-order item's product (product, item, quantity, width, length); set by
    // the sales rules that own it. Empty: the spreadsheet quantities are left as they are.
    std::function<double(const QString&, int, double, double, double)> RetornaProdutoValorPlanilha;

    // ---- product services
    // With filtro "P": a product of another branch (or of none, while a branch is given) ends the caller's
    // post with the message.
    void ProdutoVerificaFilialPermitida(const QString& produto, const QString& filial, const QString& filtro);
    // The quantity rounded up to the product's purchase (compra) or sales (venda) multiple; with avisar the
    // user may keep the typed one after the release password.
    double VerificaQuantidadeMultiplaProduto(const QString& produto, double quantidade, bool compra, bool venda,
                                             bool avisar);
    // After a document item of that packaging number was deleted: the product's last packaging number
    // falls back to the newest other one.
    void AtualizaProdutoUltimaEmbalagem(const QString& produto, double embalagem);
    // True when the entry named is the product's newest entry that counts for its cost.
    bool VerificaUltimaNotaEntradaItem(const QString& documento, const QString& serie, const QString& local,
                                       const QString& operacao, const QString& cliente, const QString& produto);
    // The product's preferred supplier as a relation row, when the company asks for it and none exists.
    void InserirFornecedorPreferencialProduto(const QString& produto, const QString& fornecedor);

    // ---- registers
    db::Query quGrupo;        // ACEC1201 with DESCRICAOGRUPOPAI and DESCCOMBO
    db::Query quColecao;      // ACEC1301
    db::Query quUnMed;        // UNMED
    db::Query quProdLocal;    // ACEC1401
    db::Query quProdGru;      // ACEC11PRGR of the current product, with the group's DESCRICAO
    db::Query quFabricante;   // makers (read only)
    db::Query quPesqGrupo;    // the group search dataset (CarregaGrupo)
    db::UpdateSQL usGrupo, usColecao, usUnMed, usProdLocal, usProdGru;

    // ---- product and supplier relation (AUGM2101). Tag 0: opened from a product; 1: from a supplier or
    // a product list.
    db::Query quProdXForn;
    db::UpdateSQL usProdXForn;
    // Reopens quProdXForn narrowed by the product, the supplier and the list of quoted codes given.
    // The list is quoted codes separated by commas, written by the calling code.
    void CarregaProdutoXFornecedor(const QString& produto, const QString& fornecedor, const QString& lista);
    // The number of relation rows of the product and supplier.
    int ExisteRelacaoProdutoFornecedor(const QString& produto, const QString& fornecedor);
    // An entry item's terms into the relation: updated, or inserted after the question, as EA.NFATUALIZAPRODFORN
    // says.
    void VerificaRelacaoProdutoFornecedor(const QString& produto, const QString& fornecedor, double preco,
                                          double icms, double ipi, double desconto);

    // ---- price lists (ACEC11LP) and their items (ACEC11LPIT)
    db::Query quListaPreco, quListaPrecoIt;
    db::UpdateSQL usListaPreco, usListaPrecoIt;
    // Every list when the code is 0 or less; a failure is reported and shown, and the caller goes on.
    void CarregarListaPrecoProduto(int codigo);
    void CarregarItensListaPrecoProduto(int codigo);
    // The largest discount of the lists valid today for the product, the customer's line and sub-line of
    // business and the customer's state; 0 when none (or after a reported failure).
    double RetornaDescontoListaPreco(const QString& produto, const QString& ramo, const QString& subRamo,
                                     const QString& cliente);

    // ---- price bands (ACEC11PX) and band-by-group factors (ACEC11PXGR)
    db::Query quProdFx, QuPXFatorGR;
    db::UpdateSQL usProdFx, usPXFatorGR;
    // One product-price row (ACEC11PD) of the product per band, in band order.
    void InserirFaixaPrecoProduto(const QString& produto);
    // Reopens QuPXFatorGR: by factor and band when 0 or above, by group when given.
    void AbreFaixaXGrupo(int fator, int faixa, const QString& grupo);
    // Customer 11: the current sales-order item's value below every band of its product needs a releasing
    // user; a commission above its band's needs the special-operations password. Refusals abort the post.
    void BloquearAlteracaoValorPorFaixaPreco();

    // ---- product prices by customer, band, group or subgroup (ACEC11PD)
    db::Query quProdCli;
    db::UpdateSQL usProdCli;
    // Reopens quProdCli on the rows of the customer, product and band given (an empty one does not narrow).
    void CarregaProdutoFaixa(const QString& cliente, const QString& produto, const QString& faixa);

    // ---- satellites of the product record
    db::Query quProdDesc;         // ACEC11DA of the current product; Tag 2: customer rows, 1: "Q", else supplier
    db::Query quProdDescManual;   // ACEC11DCMA of the product given as COD
    db::Query quProdTipo;         // main product types (ACEC17PN with PNCODIGOSINONIMO 0 or less)
    db::Query quProdTipoIt;       // the synonyms of the current main type
    db::Query quProdAplic;        // ACEC11PRAP with type, model and make
    db::Query quProdSim;          // ACEC11PRPR with the product and the maker
    db::Query quProdPos;          // ACEC11PO of one product with the location's description
    db::Query tbProdTipo;         // every product type (ACEC17PN) by description, read only
    db::Query quProdDescricoes;   // the top-level standard characteristics (ACEC11DC without parent) by code
    db::UpdateSQL usProdDesc, usProdDescManual, usProdTipo, usProdTipoIt, usProdAplic, usProdSim, usProdPos;
    // Reopens quProdDesc on the product's rows of a mode: "C" cost prices, "Q" prices by quantity, any other
    // every row but "Q"; a non-blank emitter narrows to its rows.
    void CarregaProdutoDescricaoQuantidade(const QString& produto, const QString& emitente, const QString& modo);
    QString sProdutoDescricaoQuantidade;   // the product that loader opened quProdDesc on ("" = the current product)
    void CarregarDescricaoManual(const QString& produto);
    void CarregaProdutoTipoIt(int tipo);
    void CarregaProdutoTipo(int tipo);           // every type, or those whose PNCODIGOSINONIMO is the type
    QString RetornaProdutoEspecificacao(const QString& produto);
    void CarregaProdutoPosicaoEstoque(const QString& produto);
    void CarregaProdutoAplicacao(const QString& produto);
    void CarregaProdutoSimilaridade(const QString& produto);

private:
    friend struct RegrasProdutos;
    void ItemFaltante(const QString& produto, double quantidade, int ordem, int sequencia, const QString& local,
                      const QString& localComposto, int nivel, QStringList& caminho, FaseProgresso& fase);
    TdmGlobal& dm_;
};

// The part of the running data module (nullptr before it exists).
TdmProdutos* dmProdutos();

// Reopens the part's makers dataset quFabricante on the partners of kind "B"; with a type above 0 only the
// makers whose product lines (AUGC05LB) have that product type. Ordered by name. Nothing without the part.
void CarregaFabricantesTipo(int tipo);

// Reopens the partners' part's vehicle-models dataset quVeicModPesq on the models of the product lines
// (AUGC05LB) of the type (when above 0) and of the maker (when not blank), ordered by description.
void CarregaModelosTipoFabricante(int tipo, const QString& fabricante);

// Offered to the sibling packages.
extern "C" {
__attribute__((visibility("default"))) void CarregarListaPrecoProduto(int codigo);
__attribute__((visibility("default"))) void CarregarDescricaoManual(const char* produto);
}
