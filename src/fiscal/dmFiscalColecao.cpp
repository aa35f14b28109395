// A collection line expanded into the items of its products: in a document (each item through the item
// insertion) and in a purchase order (ACOC80IT rows).
#include "fiscal/dmFiscal.h"
#include "core/uDataModInterno.h"
#include "core/uExcecao.h"
#include "core/uSQL.h"
#include "core/uSessao.h"
#include "core/uSQLTrace.h"
#include "platform/db/Errors.h"
#include "platform/ui/Busy.h"
#include <QDate>
#include <QString>
#include <QTime>
#include <exception>
#include <vector>

namespace {

// the products of a collection ("COL" + code), in description order
QString SelecaoProdutosColecao(const QString& sColunas, bool bMaiusculas)
{
    // The column list goes into the SQL text as given, so callers pass fixed column names; the
    // collection code travels as the COLECAO parameter. bMaiusculas raises only the column to
    // upper case: a caller that asks for it must raise the parameter value as well, or nothing
    // matches.
    return "select " + sColunas + " from ACEC1101 where " +
           (bMaiusculas ? QString("upper(COD_EMB_COLECAO)") : QString("COD_EMB_COLECAO")) +
           " = :COLECAO order by DESCRICAO";
}

} // namespace

// Reads all products of the collection, then inserts one document item per product, each with the
// full quantity rQuantidade. Returns the next free sequence: with iUltimaSequencia 4 and three
// products, the items get 5, 6 and 7 and the result is 8. A collection without products inserts
// nothing and returns 5.
int TdmFiscal::BaixaEstoqueColecao(const QString& sColecao, const QString& sDocumento, const QString& sSerie,
                                   const QString& sCliente, const QString& sOperacao, const QDate& dData,
                                   double rQuantidade, int iUltimaSequencia, double rSemEfeito,
                                   const QString& sVendedor, bool bPrecoAnterior, const QString& sObservacao,
                                   bool bRecalcularPosicao, const QString& sAux1, const QString& sFilial)
{
    TraceScope t("TdmGlobal.BaixaEstoqueColecao");
    (void)rSemEfeito;
    ui::BusyCursor ampulheta;
    // Skips the three-letter prefix and takes the next three characters: "COL012" gives "012". A
    // text of three characters or fewer gives an empty code.
    const QString colecao = sColecao.mid(3, 3);
    int sequencia = iUltimaSequencia;
    try {
        struct Produto {
            QString codigo, unidade, local;
            double venda, anterior, custo, ipi, icms, comissao, desconto;
        };
        // The whole list is loaded and the query closed before the first insertion, so no cursor
        // on the products stays open while InseriItemAcem14it works.
        std::vector<Produto> produtos;
        {
            auto q = dm_.CriarIbQuery();
            q->SetSQLText(SelecaoProdutosColecao("CODIGO, UNIDADE_MEDIDA, LOCALIZACAO, PCO_VENDA, PCO_VDA_ANTERIOR,"
                                                 " PCO_CUSTO, AIQ_IPI, PERCENTUAL_ICMS, COMISSAO, DESCONTO",
                                                 false));
            q->ParamByName("COLECAO").SetAsString(colecao);
            TraceSQL(t, *q);
            q->Open();
            for (; !q->Eof(); q->Next())
                produtos.push_back({q->FieldByName("CODIGO").AsString(), q->FieldByName("UNIDADE_MEDIDA").AsString(),
                                    q->FieldByName("LOCALIZACAO").AsString(), q->FieldByName("PCO_VENDA").AsFloat(),
                                    q->FieldByName("PCO_VDA_ANTERIOR").AsFloat(), q->FieldByName("PCO_CUSTO").AsFloat(),
                                    q->FieldByName("AIQ_IPI").AsFloat(), q->FieldByName("PERCENTUAL_ICMS").AsFloat(),
                                    q->FieldByName("COMISSAO").AsFloat(), q->FieldByName("DESCONTO").AsFloat()});
            q->Close();
        }
        for (const Produto& p : produtos) {
            // Raised before use, because iUltimaSequencia is the number of an item that already
            // exists.
            ++sequencia;
            ItemDocumentoNovo i;
            i.filial = sFilial;
            i.documento = sDocumento;
            i.sequencia = sequencia;
            i.quantidade = rQuantidade;
            i.cliente = sCliente;
            i.data = dData;
            i.serie = sSerie;
            i.operacao = sOperacao;
            i.produto = p.codigo;
            // Only the charged price changes with bPrecoAnterior; precoVenda below still carries
            // the current sale price.
            i.valorUnitario = bPrecoAnterior ? p.anterior : p.venda;
            i.precoVenda = p.venda;
            i.precoCusto = p.custo;
            i.unidade = p.unidade;
            i.ipi = p.ipi;
            i.icms = p.icms;
            // Gross total: 3 units at 10.00 give 30.00 even with a 5% discount, which goes along
            // separately in desconto.
            i.total = i.valorUnitario * rQuantidade;
            i.hora = QTime::currentTime();
            i.comissao = p.comissao;
            i.vendedor = sVendedor;
            i.observacao = sObservacao;
            i.desconto = p.desconto;
            i.recalcularEstoque = bRecalcularPosicao;
            i.aux1 = sAux1;
            i.local = p.local;
            InseriItemAcem14it(i);
            // Set after each inserted item, so it is already on if a later product fails. An empty
            // collection leaves it as it was.
            bAtualizarEstoque = true;
        }
    } catch (const db::EAbort&) {
        // An abort passes through without the error message below, which is meant for real
        // failures.
        throw;
    } catch (const std::exception& e) {
        TratarExcecaoBanco("TdmGlobal.BaixaEstoqueColecao", e, sColecao);
        MostraErro(QStringLiteral("Não foi possivel baixar itens da coleção ") + colecao);
    }
    return sequencia + 1;
}

void TdmFiscal::AbreColecaoCompras(const QString& sColecao, int iPedido, int iUltimaSequencia, double rQuantidade,
                                   const QString& sBasePreco)
{
    TraceScope t("TdmGlobal.AbreColecaoCompras");
    // Trimmed and raised to upper case, so " custo " is accepted as CUSTO.
    const QString base = sBasePreco.trimmed().toUpper();
    // An empty or unknown base falls back to the sale price. The name that enters the SQL is
    // always one of these four literals, never the caller's text.
    const char* coluna = base == "CUSTO" ? "PCO_CUSTO" : base == "MOEDA" ? "PCO_MOEDA"
                         : base == "ANTERIOR" ? "PCO_VDA_ANTERIOR" : "PCO_VENDA";
    // Both hooks are optional. Once the item list is closed, every way out of the method has to go
    // through Reabrir, which is why it is called in the catch block as well as at the end.
    if (ItensCompra.Fechar)
        ItensCompra.Fechar();
    // Both queries run on the same transaction, so the rows inserted for the order belong to one
    // unit of work.
    db::Query q(&dm_.Database1, &dm_.IBTransaction1, "quColecaoCompras");
    db::Query ins(&dm_.Database1, &dm_.IBTransaction1, "quInsColecaoCompras");
    try {
        // The alias PRECO lets the loop read the price without knowing which column was chosen.
        q.SetSQLText(SelecaoProdutosColecao(QString("CODIGO, DESCONTO, AIQ_IPI, PERCENTUAL_ICMS, ") + coluna +
                                                " as PRECO",
                                            true));
        q.ParamByName("COLECAO").SetAsString(sColecao.mid(3, 3).toUpper());
        TraceSQL(t, q);
        q.Open();
        ins.SetSQLText("insert into ACOC80IT (NUMERO_PEDIDO, SEQ, CODIGO, QUANTIDADE, VALOR_UNITARIO, DESCONTO,"
                       " VALOR_TOTAL, IPI, ICMS, QUANTIDADE_RECEBIDA) values (:NUMERO_PEDIDO, :SEQ, :CODIGO,"
                       " :QUANTIDADE, :VALOR_UNITARIO, :DESCONTO, :VALOR_TOTAL, :IPI, :ICMS, 0)");
        // A local counter: the method returns nothing, so a caller that needs the last number used
        // has to read it from the order's rows.
        int sequencia = iUltimaSequencia;
        // Unlike the document version, this inserts while the product cursor is still open; the
        // rows go to ACOC80IT, not to the table being read. The insert statement is reused, so
        // every parameter must be set on each pass or it would keep the previous product's value.
        for (; !q.Eof(); q.Next()) {
            const double preco = q.FieldByName("PRECO").AsFloat();
            const double desconto = q.FieldByName("DESCONTO").AsFloat();
            ins.ParamByName("NUMERO_PEDIDO").SetAsInteger(iPedido);
            ins.ParamByName("SEQ").SetAsInteger(++sequencia);
            ins.ParamByName("CODIGO").SetAsString(q.FieldByName("CODIGO").AsString());
            ins.ParamByName("QUANTIDADE").SetAsFloat(rQuantidade);
            ins.ParamByName("VALOR_UNITARIO").SetAsFloat(preco);
            ins.ParamByName("DESCONTO").SetAsFloat(desconto);
            // Net of the discount, unlike the document item's total: 2 units at 100.00 with 10%
            // off give 100 * 0.9 * 2 = 180.00.
            ins.ParamByName("VALOR_TOTAL").SetAsFloat(preco * (1 - desconto / 100) * rQuantidade);
            ins.ParamByName("IPI").SetAsFloat(q.FieldByName("AIQ_IPI").AsFloat());
            ins.ParamByName("ICMS").SetAsFloat(q.FieldByName("PERCENTUAL_ICMS").AsFloat());
            TraceSQL(t, ins);
            ins.ExecSQL();
        }
        q.Close();
    } catch (const std::exception& e) {
        // The cursor is closed and the item list reopened before anything is thrown, so the screen
        // gets its list back after an abort as well as after an error.
        q.Close();
        if (ItensCompra.Reabrir)
            ItensCompra.Reabrir();
        // Aborts go up unchanged; other exceptions are logged with the text of the product query
        // and then shown to the user.
        if (OperacaoAbortada(e))
            throw;
        TratarExcecaoBanco("TdmGlobal.AbreColecaoCompras", e, q.SQLText());
        MostraErro(QStringLiteral("Falha ao abrir coleção.\r") + TratarExcecao(e));
    }
    if (ItensCompra.Reabrir)
        ItensCompra.Reabrir();
}
