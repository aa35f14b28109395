#pragma once
// The report module of the sales and billing reports: the report datasets, the templates (JSON resources
// ":/relatorios/<name>.json") and the openers that fill the datasets and show a template in the viewer.
// dmRelUG is null or the one instance; each opener says who creates and frees it.
#include "platform/db/MemTable.h"
#include "platform/db/Query.h"
#include "platform/report/Report.h"
#include <QString>
#include <QStringList>
#include <memory>

// The filter fields of the order report centre that the commission receipt prints and applies.
struct FiltroComissao {
    QString filial, clienteDe, clienteAte, pedidoDe, pedidoAte, vendedorDe, vendedorAte, produtoDe, produtoAte;
};

class TdmRelUG {
public:
    TdmRelUG();
    ~TdmRelUG();
    TdmRelUG(const TdmRelUG&) = delete;
    TdmRelUG& operator=(const TdmRelUG&) = delete;

    // A fresh report of one of the module's templates, bound to the module's datasets, its rules attached.
    std::unique_ptr<report::Report> ModeloRelatorio(const QString& nome);
    static QStringList NomesModelos();

    // Order lists: the caller's statement copied, the matching template shown.
    void AbreFrPedidoPorNro(db::Query& consulta);
    void AbreFrPedidoPorCliente(db::Query& consulta);
    void AbreFrPedidoPorItem(db::Query& consulta);
    void AbreFrPedidoPorEmissao(db::Query& consulta);
    void AbreFrPedidoPorVendedor(db::Query& consulta);
    void AbreFrPedidoPorEntrega(db::Query& consulta);
    // Commission receipts of an emission period, with the centre's filters.
    void AbreFrVendaComissao(const QString& dataIni, const QString& dataFim, const FiltroComissao& filtro);
    // Fills the receipts table without showing it.
    void CarregaComissao(const QString& dataIni, const QString& dataFim, const FiltroComissao& filtro);

    // Goals of the sellers in a period (creates the module when null and frees it).
    static void AbreFrRelatorioMetas(const QString& dataIni, const QString& dataFim, const QString& vendedorDe,
                                     const QString& vendedorAte, const QString& filial, const QString& series,
                                     const QString& cidadeDe, const QString& cidadeAte, bool ocultarIPI);
    // Quantities and totals per product within its group (creates the module when null and frees it).
    static void AbrirRelatorioCodigoTotalGrupo(const QString& dataIni, const QString& dataFim, const QString& grupoDe,
                                               const QString& grupoAte, const QString& series);
    // The statements of the two, opened (tests and callers that print on their own).
    void CarregaMetas(const QString& dataIni, const QString& dataFim, const QString& vendedorDe,
                      const QString& vendedorAte, const QString& filial, const QString& series,
                      const QString& cidadeDe, const QString& cidadeAte, bool ocultarIPI);
    void CarregaCodigoTotalGrupo(const QString& dataIni, const QString& dataFim, const QString& grupoDe,
                                 const QString& grupoAte, const QString& series);

    // The product centre's memory tables, their columns addressed by caption.
    void AbreFrProdutoPorFabricante(db::DataSet& tabela);
    void AbreFrProdutoPorCodigo(db::DataSet& tabela);
    void AbreFrPorCF(db::DataSet& tabela);
    void AbreFrABCDesconto(db::DataSet& tabela);
    // Products by origin over quProdPorOrigem, which the centre's loader opened; frees the module.
    void AbreFrPorOrigem(const QString& origem, const QString& produtoDe, const QString& produtoAte,
                         const QString& grupoDe, const QString& grupoAte);

    // The order and its items of the order print, by order number.
    void AbreVenda(const QString& numeroPedido);

    db::Query qvenda, qitem, quVendaComanda, quVendaComandaItens;
    db::MemTable JvMdEtqTransVol;
    db::MemTable jvExtenso;         // the quotation's amounts in words, one row per item
    // The quotation's rows of amounts in words for the open order ("Não": none; "Rodapé": the total only).
    void PreencheExtenso(const QString& resposta);   // the delivery labels, filled by the invoice print
    db::Query quPedidoPorNro, quPedidoPorCliente, quPedidoPorItem, quPedidoPorEmissao, quPedidoPorVendedor,
        quPedidoPorEntrega;
    db::Query quRelVenda, quRelatorioMetas, quCodigoTotalGrupo, quProdPorOrigem;
    db::Query quImagensProd;        // the pictures of the item printed, where the company prints them
    // Reopens the pictures for the item current in qitem.
    void AbreImagensItem();
    db::MemTable jvmdRelVenda;
    db::MemTable mtSituacao;
    QString EnderecoImpressao;

private:
    void AbreLista(db::Query& destino, db::Query& origem, const QString& modelo);
    void AbreTabela(db::DataSet& tabela, const QString& nomeUsuario, const QString& modelo);
    db::DataSet* DataSetDoModelo(const QString& nomeUsuario);
};

extern TdmRelUG* dmRelUG;

// The print of the order current in the sales-order window; the order is marked printed only when a job went to
// a printer (the second copy's mark when the window's print identifier is "12").
__attribute__((visibility("default"))) void AbreFrPedidoVenda();
// The quotation print of the order current in the sales-order window; the answer says which amounts in words
// print ("Não", "Rodapé" or any other).
__attribute__((visibility("default"))) void AbreFrOrcamento(const char* resposta);
// The order ticket of the order current in the sales-order window (errors shown and traced).
__attribute__((visibility("default"))) void ImprimeComanda();
// Volumes and gross weight of the open items, added to the values given.
void CalculaVolumePeso(db::DataSet& itens, double& volumes, double& peso);

// Every field of the table reached by its caption in the report's dataset of that name; a field that cannot be
// reached is skipped with a trace line.
void CarregaAliasDescription(db::DataSet& tabela, report::Report& relatorio, const QString& nomeUsuario);

// A list of series codes as the product centre writes it ("'1', '2'"), each code quoted as a literal; "" when
// the list holds none.
QString ListaSeriesSQL(const QString& lista);

// The order situation print over the centre's situation table (creates and frees the module; errors traced).
void AbreFrVendaSituacao(db::DataSet& tabela);
// The fields of the situation table, shared by the centre and the module.
void DefineCamposSituacao(db::MemTable& tabela);
