// The purchase order opened for a pending item: the product's supplier (or one the user picks), the order
// of that sales order and supplier reused (by group, or the supplier's order of the day), the item added
// through the purchase datasets and their own rules.
#include "sales/dmVendas.h"
#include "sales/dmVendasInterno.h"
#include "sales/uServicosVendas.h"
#include "core/uExcecao.h"
#include "core/uSQL.h"
#include "platform/db/Errors.h"
#include "products/dmCompras.h"
#include "search/uPesquisaFornecedor.h"
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringLiteral>
#include <QTime>
#include <QVariant>
#include <exception>

using vendas::TextoDe;
using vendas::Valor;

// Finds or creates the purchase order for a pending product and returns its number. The supplier
// is settled first, because the search for an order to reuse depends on it; then the header is
// created if needed, and the item is added or increased. The header and item are posted through
// the datasets of dmCompras, which hold shared state, so edits left open by a failure are
// cancelled before the error goes on to the caller.
int TdmVendas::InserirOrdemCompraPedidoPendente(const QString& pedido, const QString& produto, double quantidade,
                                                const QString& grupo)
{
    TraceScope t("[tdmGlobal.InserirOrdemCompraPedidoPendente]");
    TdmCompras* compras = dmCompras();
    // The lines below dereference compras, so this call must not return.
    if (!compras)
        RotinaNaoDisponivel("InserirOrdemCompraPedidoPendente");
    QString fornecedor = TextoDe(Valor(dm_, "select COD_FORNECEDOR from ACEC1101 where CODIGO = ?", {produto})).trimmed();
    if (fornecedor.isEmpty())
        fornecedor = TextoDe(Valor(dm_, "select first 1 FORNECEDOR from AUGM2101 where PRODUTO = ?", {produto})).trimmed();
    if (fornecedor.isEmpty()) {
        // Declining, closing the search or picking a blank supplier raises EAbort before anything
        // is written.
        if (MostraPergunta(QStringLiteral("Não foi encontrado fornecedor relacionado para o produto.Deseja selecionar?"),
                           {"Sim", "Não"}) != "Sim")
            throw db::EAbort();
        QString tipo;
        if (!SelecionaFornecedor(fornecedor, tipo, Opcao("UGRECUPERAPESQ").toUpper() != "N") ||
            fornecedor.trimmed().isEmpty())
            throw db::EAbort();
        fornecedor = fornecedor.trimmed();
    }
    const QString abre = Opcao("PVABREOC").toUpper();
    // An order is reused when it belongs to the same sales order and supplier, and with "G" to the
    // same group.
    QString sql = "select first 1 NUMERO_PEDIDO from ACOC8001 where VECODIGO = ? and CODIGO_FORNECEDOR = ?";
    QVariantList valores{pedido, fornecedor};
    if (abre == "G") {
        sql += " and GRCODIGO = ?";
        valores << grupo;
    }
    int numero = Valor(dm_, sql + " order by NUMERO_PEDIDO", valores).toInt();
    // With "P" a second search takes the supplier's first order issued today, whatever its sales
    // order. If order 1001 was opened this morning for another sale, this item joins it.
    if (numero <= 0 && abre == "P")
        numero = Valor(dm_,
                       "select first 1 NUMERO_PEDIDO from ACOC8001 where CODIGO_FORNECEDOR = ? and cast(DATA_EMISSAO as "
                       "date) = ? order by NUMERO_PEDIDO",
                       {fornecedor, QDate::currentDate()})
                     .toInt();
    auto comita = [this, compras] {
        // a refused header or item is not left half typed in the purchase datasets
        for (db::Query* q : {&compras->quCompraItem, &compras->quCompra})
            if (vendas::EmEdicao(*q))
                q->Cancel();
        dm_.ConfirmaRetendo();
    };
    try {
        if (numero <= 0) {
            // The header total is an estimate from the sale price: 3 units at 12.50 give 37.50.
            const double preco =
                vendas::NumeroDe(Valor(dm_, "select PCO_VENDA from ACEC1101 where CODIGO = ?", {produto}));
            compras->CarregarCompras(0);
            compras->quCompra.Append();
            compras->quCompra.FieldByName("DATA_EMISSAO").SetAsDateTime(QDateTime(QDate::currentDate(), QTime()));
            compras->quCompra.FieldByName("CODIGO_FORNECEDOR").SetAsString(fornecedor);
            compras->quCompra.FieldByName("VECODIGO").SetAsString(pedido);
            compras->quCompra.FieldByName("TOTAL_DOCUMENTO").SetAsFloat(quantidade * preco);
            compras->quCompra.FieldByName("GRCODIGO").SetAsString(grupo);
            compras->quCompra.Post();
            // Read only after Post, since nothing here assigns the number; both paths then reload
            // the order by it.
            numero = compras->quCompra.FieldByName("NUMERO_PEDIDO").AsInteger();
        }
        compras->CarregarCompras(numero);
        compras->CarregaCompraItem(numero, false);
        db::Query& item = compras->quCompraItem;
        // Only "P" merges lines: an item with 10 that receives 2.5 becomes 12.5. Otherwise a new
        // line is added even if the product is already there.
        if (abre == "P" && item.Locate("CODIGO", produto)) {
            item.Edit();
            item.FieldByName("QUANTIDADE").SetAsFloat(Trunc2Casas(item.FieldByName("QUANTIDADE").AsFloat() + quantidade));
        } else {
            item.Append();
            item.FieldByName("CODIGO").SetAsString(produto);
            item.FieldByName("QUANTIDADE").SetAsFloat(Trunc2Casas(quantidade));
        }
        item.Post();
    } catch (const db::EAbort&) {
        // A cancellation passes on without the failure message, so this handler must stay ahead of
        // the general one.
        comita();
        throw;
    } catch (const std::exception& e) {
        // Cleanup comes before the message, which ends the method.
        comita();
        TratarExcecaoBanco("tdmGlobal.InserirOrdemCompraPedidoPendente", e);
        MostraAviso("Falha ao inserir o produto " + produto + " na Ordem de Compra para pedido pendente\n" +
                        TratarExcecao(e),
                    true);
    }
    MostraAviso(QStringLiteral("Operação efetuada com sucesso!Gerada O.C. Nº ") + QString::number(numero));
    comita();
    t("Resultado: " + QString::number(numero));
    return numero;
}
