// Lots chosen by expiry: the earliest-expiring lots of a product cover a line's quantity, one new AUGC50NS row
// per lot taken (sales-order item, exit-document item, production-order line and component write-off).
#include "fiscal/dmFiscal.h"
#include "core/uDataModInterno.h"
#include "core/uExcecao.h"
#include "core/uSQL.h"
#include "core/uSessao.h"
#include "core/uPedidoVendaAberto.h"
#include "platform/db/Errors.h"
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <exception>
#include <functional>
#include <vector>

namespace {

// Prints with four decimals, then cuts trailing zeros and a bare point: 2.5 gives "2.5000" and
// then "2.5", 100 gives "100.0000" and then "100". The zeros of 100 itself stay, because the cut
// must reach the end of the text. The result also serves below as the equality test of two
// quantities, so sums that print alike to four decimals count as equal.
QString QtdeLote(double v) { return QString::number(v, 'f', 4).remove(QRegularExpression("\\.?0+$")); }

} // namespace

// Gives one entry per lot number, expiry and sequence, summed from the product's AUGC50NS rows
// whose movement is set and is not 'N'. bFabricacao splits a lot further by manufacturing date.
// bSomenteDisponiveis keeps rows of status 'D' and groups with a positive balance; without it
// used-up lots come back too, and the caller must pass over them.
std::vector<TdmFiscal::LoteValidade> TdmFiscal::LotesPorValidade(const QString& sProduto, bool bFabricacao,
                                                                 bool bSomenteDisponiveis)
{
    const QString fabricacao = bFabricacao ? QStringLiteral(", NSFABRICACAO") : QString();
    // The 3 in the order by is a column position, that of the coalesced NSSEQUENCIA. The optional
    // NSFABRICACAO comes after it in the select list, so the position holds in both forms; a new
    // column must not go in front of it. The same optional text is repeated in the group by, since
    // a plain selected column has to be grouped.
    const QString sql = "select NSNUMERO, NSVENCIMENTO, coalesce(NSSEQUENCIA, 0) as NSSEQUENCIA" + fabricacao + ", " +
                        SQLExpressaoQuantidadeLote() + " as QTDEDISPONIVEL from AUGC50NS where PRCODIGO = :PRODUTO"
                        " and coalesce(NSMOVIMENTO, 'N') <> 'N'" +
                        (bSomenteDisponiveis ? QStringLiteral(" and NSSTATUS = 'D'") : QString()) +
                        " group by NSNUMERO, PRCODIGO, NSVENCIMENTO, coalesce(NSSEQUENCIA, 0)" + fabricacao +
                        (bSomenteDisponiveis ? " having " + SQLExpressaoQuantidadeLote() + " > 0" : QString()) +
                        // equal expiries: by lot number, then lot sequence
                        " order by NSVENCIMENTO, NSNUMERO, 3";
    std::vector<LoteValidade> r;
    auto q = dm_.CriarIbQuery();
    q->SetSQLText(sql);
    q->ParamByName("PRODUTO").SetAsString(sProduto);
    q->Open();
    // NSFABRICACAO is a field of the result only when it was asked for; otherwise the entry
    // carries an empty QVariant.
    for (; !q->Eof(); q->Next())
        r.push_back({q->FieldByName("NSNUMERO").AsString(), q->FieldByName("NSVENCIMENTO").Value(),
                     bFabricacao ? q->FieldByName("NSFABRICACAO").Value() : QVariant(),
                     q->FieldByName("NSSEQUENCIA").AsInteger(), q->FieldByName("QTDEDISPONIVEL").AsFloat()});
    q->Close();
    return r;
}

// The common walk: each lot with something in stock gives what is still missing, or all it holds.
void TdmFiscal::PercorreLotesValidade(const std::vector<LoteValidade>& lotes, double rQuantidade,
                                      const std::function<void(const LoteValidade&, double)>& grava)
{
    // With 10 wanted and lots of 4, 0 and 8, grava gets 4 from the first, the second is passed
    // over, the third gives 6 and the walk ends. Nothing is sorted here, so the list must already
    // be in expiry order. What the lots cannot cover is not reported: lots of 4 and 5 for 10 end
    // after 9.
    double resta = rQuantidade;
    for (const LoteValidade& l : lotes) {
        if (resta <= 0)
            break;
        // A negative balance let through here would raise resta instead of lowering it, and later
        // lots would give too much.
        if (l.disponivel <= 0)
            continue;
        const double tomado = l.disponivel > resta ? resta : l.disponivel;
        resta -= tomado;
        grava(l, tomado);
    }
}

// Attaches lots to one sales-order item. The rows are written with NSMOVIMENTO 'N', which
// LotesPorValidade leaves out of its balances and which PVLancamentoDeLoteAutomatico counts as
// already attached.
void TdmFiscal::InserirItensPedidoPorLoteValidade(double rQuantidade, const QString& sProduto,
                                                  const QString& sPedido, int iSequencia)
{
    TraceScope t("InserirItensPedidoPorLoteValidade");
    std::vector<LoteValidade> lotes;
    try {
        lotes = LotesPorValidade(sProduto, false, false);
    } catch (const std::exception& e) {
        // An abort has to travel on to the caller unchanged instead of being handled below like a
        // database failure.
        if (OperacaoAbortada(e))
            throw;
        TratarExcecaoBanco("InserirItensPedidoPorLoteValidade", e, sProduto);
        MostraErro("Não foi possível carregar os Lotes do produto " + sProduto + ".\r\n" + TratarExcecao(e));
    }
    // lotes is filled only by a completed load. After a failed one it is empty, so the walk writes
    // nothing even if control gets past MostraErro.
    try {
        PercorreLotesValidade(lotes, rQuantidade, [&](const LoteValidade& l, double q) {
            t("Lote (" + l.numero + ") do Produto (" + sProduto + ")");
            t("Qtde. Selecionada = " + QtdeLote(q));
            if (bDetectarErroSQL)
                MostraAviso("Lote (" + l.numero + ") do Produto (" + sProduto + ")\r\nQtde. Selecionada = " + QtdeLote(q));
            // Names and values are two parallel lists: a column added to one needs its value at
            // the same place in the other.
            AtualizarNumeroSerieTabela(0, l.numero,
                                       {"VECODIGO", "NSNUMERO", "PRCODIGO", "NSSTATUS", "NSQUANTIDADE", "MISEQUENCIA",
                                        "ACCODIGO", "NSSEQUENCIA", "NSVENCIMENTO", "NSMOVIMENTO", "VEITSEQUENCIA"},
                                       {sPedido, l.numero, sProduto, "D", q, 0, 0, l.sequencia, l.vencimento, "N",
                                        iSequencia},
                                       true);
        });
    } catch (const std::exception& e) {
        if (OperacaoAbortada(e))
            throw;
        TratarExcecaoBanco("InserirItensPedidoPorLoteValidade", e, sProduto);
        MostraAviso("Não foi possível Inserir Lote por Validade.\r\n" + TratarExcecao(e));
    }
}

// Lots are loaded with bFabricacao because NSFABRICACAO is written to the row, so one lot number
// with two manufacturing dates may give two rows. Number, series, branch, operation and partner
// identify the document; AlteraNumeracaoNotaFiscal matches these same columns when it renumbers
// the rows.
void TdmFiscal::InserirItensNfPorLoteValidade(double rQuantidade, const QString& sProduto, const QString& sFilial,
                                              const QString& sDocumento, const QString& sOperacao,
                                              const QString& sSerie, const QString& sCliente)
{
    TraceScope t("InserirItensNfPorLoteValidade");
    std::vector<LoteValidade> lotes;
    try {
        lotes = LotesPorValidade(sProduto, true, false);
    } catch (const std::exception& e) {
        if (OperacaoAbortada(e))
            throw;
        TratarExcecaoBanco("InserirItensNfPorLoteValidade", e, sProduto);
        MostraErro("Não foi possível carregar os Lotes do produto " + sProduto + ".\r\n" + TratarExcecao(e));
    }
    try {
        PercorreLotesValidade(lotes, rQuantidade, [&](const LoteValidade& l, double q) {
            if (bDetectarErroSQL)
                MostraAviso("Lote (" + l.numero + ") do Produto (" + sProduto + ")\r\nQtde. Selecionada = " + QtdeLote(q));
            // the movement follows from the operation (trigger of AUGC50NS)
            AtualizarNumeroSerieTabela(0, l.numero,
                                       {"NSNUMERO", "PRCODIGO", "MEDOCUMENTO", "MESERIE", "MELOCAL", "OFCODIGO",
                                        "NSSTATUS", "CLCODIGO", "NSQUANTIDADE", "MISEQUENCIA", "ACCODIGO",
                                        "NSSEQUENCIA", "NSVENCIMENTO", "NSFABRICACAO"},
                                       {l.numero, sProduto, sDocumento, sSerie, sFilial, sOperacao, "D", sCliente, q, 0,
                                        0, l.sequencia, l.vencimento, l.fabricacao},
                                       true);
        });
    } catch (const std::exception& e) {
        if (OperacaoAbortada(e))
            throw;
        TratarExcecaoBanco("InserirItensNfPorLoteValidade", e, sProduto);
        MostraAviso("Não foi possível Inserir Lote por Validade.\r\n" + TratarExcecao(e));
    }
}

// A production-order row: the component line's keys beside the document's.
void TdmFiscal::GravaLoteOrdemProducao(const LoteValidade& l, double rQuantidade, const LinhaLoteProducao& p)
{
    // NSMOVIMENTO 'S' with product, production order, item and composition sequence is the key by
    // which BaixarLotePorValidade finds what a line already took. If one of them were written
    // differently here, its sum would miss the rows and the line would take its lots again.
    AtualizarNumeroSerieTabela(0, l.numero,
                               {"VECODIGO", "NSNUMERO", "PRCODIGO", "MEDOCUMENTO", "MESERIE", "MELOCAL", "OFCODIGO",
                                "NSSTATUS", "CLCODIGO", "NSQUANTIDADE", "MISEQUENCIA", "ACCODIGO", "NSSEQUENCIA",
                                "NSVENCIMENTO", "NSMOVIMENTO", "OPITSEQUENCIA", "CMSEQUENCIA", "OPCODIGO"},
                               {p.pedido, l.numero, p.produto, p.documento, p.serie, p.filial, p.operacao, "D",
                                p.parceiro, rQuantidade, 0, 0, l.sequencia, l.vencimento, "S", p.sequenciaItem,
                                p.sequenciaComposicao, p.ordemProducao},
                               true);
}

// Takes lots for the full rQuantidade at each call, without looking at rows the line already has;
// that comparison is made only in BaixarLotePorValidade. A quantity may be split over several lots
// here for any product.
void TdmFiscal::InserirLoteOrdemProducaoValidade(double rQuantidade, const LinhaLoteProducao& p)
{
    TraceScope t("InserirLoteOrdemProducaoValidade");
    std::vector<LoteValidade> lotes;
    try {
        lotes = LotesPorValidade(p.produto, false, false);
    } catch (const std::exception& e) {
        if (OperacaoAbortada(e))
            throw;
        TratarExcecaoBanco("InserirLoteOrdemProducaoValidade", e, p.produto);
        MostraErro("Não foi possível carregar os Lotes do produto \"" + p.produto + "\".\r\n" + TratarExcecao(e));
    }
    try {
        PercorreLotesValidade(lotes, rQuantidade, [&](const LoteValidade& l, double q) {
            if (bDetectarErroSQL)
                MostraAviso("Lote (" + l.numero + ") do Produto (" + p.produto + ")\r\nQtde. Selecionada = " + QtdeLote(q));
            GravaLoteOrdemProducao(l, q, p);
        });
    } catch (const std::exception& e) {
        if (OperacaoAbortada(e))
            throw;
        TratarExcecaoBanco("InserirLoteOrdemProducaoValidade", e, p.produto);
        MostraAviso("Não foi possível Inserir Lote por Validade.\r\n" + TratarExcecao(e));
    }
}

// Brings the lots of one component line to rQuantidade and may be called again for the same line,
// since it first sums what the line holds. Its own loop stands in for PercorreLotesValidade, which
// neither knows the one-lot rule nor hands back the missing rest.
void TdmFiscal::BaixarLotePorValidade(double rQuantidade, const LinhaLoteProducao& p)
{
    TraceScope t("BaixarLotePorValidade");
    try {
        const QVariantMap produto =
            Ler("select PRGERANS, COM_FAB_S_FS from ACEC1101 where CODIGO = :C", {p.produto});
        // A product that is not found gives an empty text here and ends the call like any PRGERANS
        // other than "O".
        if (produto.value("PRGERANS").toString().trimmed() != "O")
            return;
        // The sum and the delete share this condition, so the rows removed are the rows that were
        // counted. chave must follow the order of the placeholders.
        const QString linha = " from AUGC50NS where PRCODIGO = :P and OPCODIGO = :OP and OPITSEQUENCIA = :IT"
                              " and CMSEQUENCIA = :CM and NSMOVIMENTO = 'S'";
        const QVariantList chave{p.produto, p.ordemProducao, p.sequenciaItem, p.sequenciaComposicao};
        const double gerado = Ler("select coalesce(sum(NSQUANTIDADE), 0) as Q" + linha, chave).value("Q").toDouble();
        // With 10 asked, 10 on the line ends the call, 4 leaves 6 to take, and 12, once confirmed,
        // is deleted and 10 is taken afresh. With 0 asked and rows present, the confirmed delete
        // is all that happens, as the loop then has nothing to cover.
        double quantidade = rQuantidade;
        // what the line already took stays: equal ends here, less asks only for the difference,
        // more may be generated again as a whole
        if (gerado > 0 && QtdeLote(gerado) == QtdeLote(rQuantidade))
            return;
        if (gerado > rQuantidade) {
            if (MostraPergunta("Quantidade de LOTES já gerado para o produto " + p.produto +
                                   " é diferente da quantidade atual informada.\r\nDeseja GERAR os lotes novamente com a quantidade atualizada?",
                               {"Sim", "Não"}) != "Sim")
                return;
            dm_.ExecutaNaQuery("BaixarLotePorValidade", "delete" + linha, dm_.quExec, chave, true);
        } else if (gerado > 0) {
            quantidade = rQuantidade - gerado;
        }
        // Loaded after the delete, because the balances are summed from the table it has just
        // changed.
        std::vector<LoteValidade> lotes;
        try {
            lotes = LotesPorValidade(p.produto, false, true);
        } catch (const std::exception& e) {
            if (OperacaoAbortada(e))
                throw;
            TratarExcecaoBanco("BaixarLotePorValidade", e, p.produto);
            MostraErro("Não foi possível carregar os Lotes do produto código \"" + p.produto +
                       "\" para baixa automática por validade.\r\n" + TratarExcecao(e));
        }
        const bool materiaPrimaComprada = produto.value("COM_FAB_S_FS").toString().trimmed() == "1";
        double resta = quantidade;
        // For 10 with lots of 4 and 12, materiaPrimaComprada takes 4 and then 6; otherwise the 4
        // is passed over and the second lot gives all 10. With lots of 6 and 5 the first case
        // takes 6 and 4, the second takes nothing, although the total would be enough.
        for (const LoteValidade& l : lotes) {
            if (resta <= 0)
                break;
            double tomado = 0;
            if (materiaPrimaComprada)
                tomado = l.disponivel > resta ? resta : l.disponivel;
            else if (l.disponivel >= resta)
                tomado = resta;   // a produced item comes out of one lot only
            if (tomado <= 0)
                continue;
            if (bDetectarErroSQL)
                MostraAviso("[BaixarLotePorValidade]\r\n- Selecionando lote para ser usado no pedido.\r\n* Lote (Baixa) (" +
                            l.numero + ") do Produto (" + p.produto + ")\r\n* Qtde. Selecionada = " + QtdeLote(tomado));
            GravaLoteOrdemProducao(l, tomado, p);
            resta -= tomado;
        }
        // A shortage does not take back rows already written: a purchased material asking 10 from
        // lots of 4 and 3 keeps rows for 7 and reports 3.
        if (resta > 0)
            MostraAviso("Não foi encontrato quantidade suficiente de lote para baixa do produto código \"" + p.produto +
                        "\"\r\nQtde. faltante: " + QtdeLote(resta));
    } catch (const std::exception& e) {
        if (OperacaoAbortada(e))
            throw;
        TratarExcecaoBanco("BaixarLotePorValidade", e, p.produto);
        MostraAviso("Não foi possível efetuar a baixa dos lotes por validade.\r\n" + TratarExcecao(e));
    }
}

void TdmFiscal::PVLancamentoDeLoteAutomatico()
{
    // For callers without data sets at hand. If either the header or the items are not there, the
    // call ends without doing anything.
    db::DataSet* venda = PedidoVendaCabecalho();
    db::DataSet* itens = PedidoVendaItens();
    if (!venda || !itens)
        return;
    PVLancamentoDeLoteAutomatico(*venda, *itens);
}

// Works on the row quVendaItem stands on and does not move it. Unlike BaixarLotePorValidade it
// does not top up: with 8 attached and 10 ordered, the 8 are deleted and 10 are chosen anew.
void TdmFiscal::PVLancamentoDeLoteAutomatico(db::DataSet& quVenda, db::DataSet& quVendaItem)
{
    TraceScope t("TdmGlobal.PVLancamentoDeLoteAutomatico");
    const QString reserva = dm_.ParamEmpresa("UGDESABILITARESERVA").trimmed();
    if (quVenda.FieldByName("TIPO_OP").AsString().trimmed() == "C" && (reserva == "L" || reserva == "B")) {
        t("Operação sem Baixa de Estoque");
        return;
    }
    const QString especifico = dm_.ParamEmpresa("UGNSESPECIFICO").trimmed();
    if (especifico != "A" && especifico != "3")
        return;
    const QString produto = quVendaItem.FieldByName("CODIGO").AsString();
    const QString pedido = quVendaItem.FieldByName("NUMERO_PEDIDO").AsString();
    const double quantidade = quVendaItem.FieldByName("QUANTIDADE").AsFloat();
    // The product is read last, so an item without quantity or an order whose AUX2 is not "0"
    // costs no query.
    if (quantidade <= 0 || quVenda.FieldByName("AUX2").AsString().trimmed() != "0" ||
        Ler("select PRGERANS from ACEC1101 where CODIGO = :C", {produto}).value("PRGERANS").toString().trimmed() == "N")
        return;
    const QString doPedido = " from AUGC50NS where PRCODIGO = :P and VECODIGO = :V";
    const double anexado = Ler("select coalesce(sum(NSQUANTIDADE), 0) as Q" + doPedido + " and NSMOVIMENTO in ('N', 'B')",
                               {produto, pedido}).value("Q").toDouble();
    // Compared as text because a sum of 0.1 and 0.2 is not exactly 0.3 in a double, yet must count
    // as the same quantity.
    if (QtdeLote(anexado) == QtdeLote(quantidade))
        return;
    // Tested only once the quantities differ, so a printed order whose lots already match raises
    // no error. It stands ahead of the delete, the first statement here that changes rows.
    if (!quVenda.FieldByName("IMPRESSO_NF").AsString().trimmed().isEmpty())
        MostraErro(QStringLiteral("Não é possível modificar os lotes quando o pedido encontra-se na fila de impressão ou gerou nota."));
    if (anexado > 0)
        dm_.ExecutaNaQuery("PVLancamentoDeLoteAutomatico", "delete" + doPedido, dm_.quExec, {produto, pedido}, true);
    const double estoque = Ler("select coalesce(sum(QUANTIDADE), 0) as Q from (" + SQLQuantidadeLoteEstoque() + ")",
                               {produto}).value("Q").toDouble();
    // The total has to be checked before the insert, as PercorreLotesValidade gives no sign when
    // the lots run out.
    if (quantidade > estoque) {
        t("Produto não possui quantidade de lote suficiente");
        MostraErro("Este produto não possui quantidade de lote suficiente.\r\n- Produto: " + produto + " - " +
                   quVendaItem.FieldByName("DESCRICAO").AsString() + "\r\n- Quantidade Disponível no Lote:   " +
                   QtdeLote(estoque) + "\r\n- Quantidade Solicitada no Pedido: " + QtdeLote(quantidade));
    }
    InserirItensPedidoPorLoteValidade(quantidade, produto, pedido, quVendaItem.FieldByName("COD").AsInteger());
}

// ---------------------------------------------------------------- offered to the sibling packages
namespace {

// A null pointer becomes an empty QString; other text is read as UTF-8, so callers must pass that
// encoding.
QString TextoC(const char* s) { return s ? QString::fromUtf8(s) : QString(); }

// The texts are copied, so the caller's buffers need to last only for the call. They all share one
// type: two swapped arguments still compile and end up in the wrong columns.
LinhaLoteProducao LinhaProducaoC(const char* produto, const char* pedido, int ordemProducao, int sequenciaItem,
                        int sequenciaComposicao, const char* filial, const char* documento, const char* operacao,
                        const char* serie, const char* parceiro)
{
    LinhaLoteProducao p;
    p.produto = TextoC(produto);
    p.pedido = TextoC(pedido);
    p.ordemProducao = ordemProducao;
    p.sequenciaItem = sequenciaItem;
    p.sequenciaComposicao = sequenciaComposicao;
    p.filial = TextoC(filial);
    p.documento = TextoC(documento);
    p.operacao = TextoC(operacao);
    p.serie = TextoC(serie);
    p.parceiro = TextoC(parceiro);
    return p;
}

} // namespace

// The unnamed number and the unnamed text before parceiro are accepted but not used; removing them
// would shift the arguments of callers that pass them. Without a fiscal data module the call does
// nothing.
extern "C" void InserirLoteOrdemProducaoValidade(double quantidade, double, const char* produto, const char* pedido,
                                                 int ordemProducao, int sequenciaItem, int sequenciaComposicao,
                                                 const char* filial, const char* documento, const char* operacao,
                                                 const char* serie, const char*, const char* parceiro)
{
    if (TdmFiscal* f = dmFiscal())
        f->InserirLoteOrdemProducaoValidade(quantidade, LinhaProducaoC(produto, pedido, ordemProducao, sequenciaItem,
                                                              sequenciaComposicao, filial, documento, operacao, serie,
                                                              parceiro));
}

// The order differs from the function above: the document texts come before the production-order
// numbers here, and the call to LinhaProducaoC rearranges them. The last text is not used.
extern "C" void BaixarLotePorValidade(double quantidade, const char* produto, const char* pedido, const char* filial,
                                      const char* documento, const char* operacao, const char* serie,
                                      const char* parceiro, int ordemProducao, int sequenciaItem,
                                      int sequenciaComposicao, const char*)
{
    if (TdmFiscal* f = dmFiscal())
        f->BaixarLotePorValidade(quantidade, LinhaProducaoC(produto, pedido, ordemProducao, sequenciaItem, sequenciaComposicao,
                                                   filial, documento, operacao, serie, parceiro));
}
