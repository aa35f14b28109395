// Production from orders: the production-order line of an order item (one production order per order, the
// line replaced at each save, carrying its printed and produced totals), every item of an order, and the
// components of a composed or generic item written as lines of the same order.
#include "sales/dmVendas.h"
#include "core/uChaves.h"
#include "sales/dmVendasInterno.h"
#include "sales/uEntradasVendas.h"
#include "core/uExcecao.h"
#include "core/uNumeracao.h"
#include "core/uSQL.h"
#include "fiscal/dmFiscal.h"
#include "platform/db/Errors.h"
#include "products/dmProdutos.h"
#include <QString>
#include <QStringList>
#include <QStringLiteral>
#include <QVariant>
#include <QVariantList>
#include <exception>

using vendas::Executa;
using vendas::NumeroDe;
using vendas::TextoDe;
using vendas::Valor;

namespace {

// The comparison is exact apart from blanks at both ends, so the text must match what
// PVItemInseriComposicaoAutomatica writes in the note.
bool ColecaoFechada(const QString& obs) { return obs.trimmed() == "COLECAO FECHADA"; }

// Lists the values of GPITEMGENERICO under which a line marked as closed collection is kept out of
// production. "D", which PVItemCarregaCompostos handles, is not among them.
bool GenericoSemProducao(const QString& generico)
{
    return QStringList{"X", "Z", "2", "3", "1"}.contains(generico);
}

} // namespace

// ---------------------------------------------------------------- the production line of one item
void TdmVendas::AtualizaVendaItemOrdemProducao(const QString& produto, const QString& pedido, const QString& tipoProduto,
                                               const QString& sequencia, const QString& tipoPedido, double quantidade,
                                               double totalRequisitado, double estoque, double quantidadeImpressa,
                                               const QString& codigoAlternativo, const QString& entrega,
                                               QString& ordemProducao)
{
    // Passes a default source on, so the production rules exist once, in the overload below.
    AtualizaVendaItemOrdemProducao(produto, pedido, tipoProduto, sequencia, tipoPedido, quantidade, totalRequisitado,
                                   estoque, quantidadeImpressa, codigoAlternativo, entrega, ordemProducao,
                                   FonteOrdemProducao{});
}

// Decides whether the item needs producing, finds or opens the production order, replaces the
// item's line in it, and then handles serial numbers, components and missing materials.
// ordemProducao is written at the very end, so an item that needs no production, or one that
// fails, leaves the caller's text as it was.
void TdmVendas::AtualizaVendaItemOrdemProducao(const QString& produto, const QString& pedido, const QString& tipoProduto,
                                               const QString& sequencia, const QString& tipoPedido, double quantidade,
                                               double totalRequisitado, double estoque, double quantidadeImpressa,
                                               const QString& codigoAlternativo, const QString& entrega,
                                               QString& ordemProducao, const FonteOrdemProducao& fonte)
{
    TraceScope t("[tdmGlobal.AtualizaVendaItemOrdemProducao]");
    t("Produto: " + produto);
    if (bDetectarErroSQL)
        MostraAviso("Parâmetro para inserção de OP automático ativo, verificando necessidade de produção do item " +
                    produto + " do pedido " + pedido);
    const QString generico = Opcao("GPITEMGENERICO").toUpper();
    const QString insumo = Opcao("GPINSUMOPORPRODUTO").toUpper();
    const QString qtde = Opcao("GPQTDEPV").toUpper();
    const QString ns = Opcao("GPGERANS").toUpper();
    // Text that is not a number becomes 0, which then serves as the item's sequence in the queries
    // below.
    const int item = sequencia.trimmed().toInt();
    // the document's own tables: the order's, or the quotation's shown revision
    const QString revisao = fonte.revisao >= 0 ? " and NUMERO_REVISAO = " + QString::number(fonte.revisao) : QString();
    try {
        // The note is read from the saved item, so the item has to be in its table before this
        // method is called.
        if (GenericoSemProducao(generico) &&
            ColecaoFechada(TextoDe(Valor(dm_, "select OBS from " + fonte.item + " where NUMERO_PEDIDO = ? and COD = ?" + revisao,
                                         {pedido, item}))))
            return;
        db::Query op(&dm_.Database1, &dm_.IBTransaction1, "quOperacaoProducao");
        // The operation is found through the document's header, in the revision chosen above. Its
        // type and its OFCUPOMFISCAL can each rule production out.
        vendas::Abre(op,
                     "select o.TIPO_OP, o.OFCUPOMFISCAL from " + fonte.cabecalho +
                         " p join AFVC0901 o on o.COD_OP = " + chaves::SQLOperacao("p.OPERACAO") + " where p.NUMERO_PEDIDO = ?" + revisao,
                     {pedido});
        const QString tipoOperacao = op.FieldByName("TIPO_OP").AsString().trimmed().toUpper();
        const QString cupom = op.FieldByName("OFCUPOMFISCAL").AsString().trimmed().toUpper();
        op.Close();
        if (!pedido.trimmed().isEmpty() && (insumo == "X" || insumo == "2") && tipoOperacao == "C")
            return;
        if (entrega.trimmed().toUpper() == "C" || cupom == "H")
            return;
        // Services, type "7", count as something to produce only when GPINSUMOPORPRODUTO is "7" or
        // "8".
        const bool servicos = tipoProduto == "7" && (insumo == "7" || insumo == "8");
        const bool alternativo = !codigoAlternativo.trimmed().isEmpty();
        // Types "2" and "3", products with an alternative code and the services admitted above go
        // on; an order of type "1" stops whatever the product.
        if (!((tipoProduto == "2" || tipoProduto == "3" || alternativo || servicos) && tipoPedido != "1"))
            return;
        // Stock that covers the order makes production needless, unless an alternative code or
        // option "S" or "Q" calls for it. With 10 ordered, 12 in stock and none of these, the
        // method ends here.
        if (!(quantidade > estoque || alternativo || qtde == "S" || qtde == "Q"))
            return;
        // Normally the shortfall is produced: 10 ordered with 4 in stock gives 6. A negative stock
        // is not added on, so 10 ordered with -3 in stock gives 10 and not 13. Option "Q" takes
        // the requested total instead.
        double produzir = qtde == "Q" ? totalRequisitado : (estoque >= 0 ? quantidade - estoque : quantidade);
        // The shortfall can be negative when an alternative code let the item through despite
        // ample stock: 10 ordered with 12 in stock gives -2, and the full 10 are produced. Option
        // "S" asks for the full quantity in any case.
        if (produzir < 0 || qtde == "S")
            produzir = quantidade;

        int ordem = 0;
        double impressaTotal = 0, produzidaTotal = 0;
        // The order's lowest-numbered production order is reused, which keeps all its items
        // together. With option "Z" the search is skipped, ordem stays 0 and each call opens a
        // production order of its own.
        if (insumo != "Z")
            ordem = Valor(dm_, "select first 1 OPCODIGO from AGPC10OP where VECODIGO = ? order by OPCODIGO", {pedido})
                        .toInt();
        if (ordem > 0) {
            db::Query linha(&dm_.Database1, &dm_.IBTransaction1, "quLinhaProducao");
            // The printed and produced totals must be read before the delete below, as they exist
            // nowhere else in this method. They go into the new line; an item without an earlier
            // line starts from 0.
            vendas::Abre(linha,
                         "select OPITQTDEPRODTOTALIMPRESSA, OPITQUANTIDADEPRODUZIDATOTAL from AGPC10OPIT where OPCODIGO = ? "
                         "and OPITSEQUENCIA = ?",
                         {ordem, item});
            if (!linha.IsEmpty()) {
                impressaTotal = linha.FieldByName("OPITQTDEPRODTOTALIMPRESSA").AsFloat();
                produzidaTotal = linha.FieldByName("OPITQUANTIDADEPRODUZIDATOTAL").AsFloat();
            }
            linha.Close();
            Executa(dm_, "delete from AGPC10OPIT where OPCODIGO = ? and OPITSEQUENCIA = ?", {ordem, item});
            dm_.ConfirmaRetendo();
            // The product's serial numbers in this production order go along with the replaced
            // line. The call after the insert numbers the new quantity.
            if (ns == "L" || ns == "T") {
                Executa(dm_, "delete from AUGC50NS where OPCODIGO = ? and PRCODIGO = ?", {ordem, produto});
                dm_.ConfirmaRetendo();
            }
        } else {
            // another station's production order written a moment ago refuses the number: the next one
            ordem = int(InsereAposMaior(dm_, "select max(OPCODIGO) from AGPC10OP", {}, [&](qint64 n) {
                Executa(dm_,
                        "insert into AGPC10OP (OPCODIGO, OPDATAINICIAL, OPDATAENTREGA, OPDATAPRODUCAO, OPHORAENTREGA, "
                        "OPHORAPRODUCAO, VECODIGO, OPOBSERVACAO, CLCODIGO, FOCODIGOTRANSPORTADOR, OPLOCAL) select "
                        "cast(? as integer), p.DATA_EMISSAO, p.DATA_ENTREGA, p.VEDATAPRODUCAO, p.VEHORAENTREGA, "
                        "p.VEHORAPRODUCAO, p.NUMERO_PEDIDO, (select VOTEXTO from AVEC85VO where VECODIGO = "
                        "p.NUMERO_PEDIDO), p.CODIGO_CLIENTE, p.CODIG_TRANSPORTADORA, p.VELOCAL from " +
                            fonte.cabecalho + " p where p.NUMERO_PEDIDO = ?" + revisao,
                        {int(n), pedido});
            }));
            // The header is committed before its line. If the line fails afterwards, the next save
            // finds this production order by its VECODIGO and uses it, except under option "Z".
            dm_.ConfirmaRetendo();
        }

        // Copies the line from the saved item, so note, serial number and location are those in
        // the table. Quantity and totals come as parameters because they were worked out above.
        // The source row is chosen by order, sequence and, for a quotation, revision.
        const QString sql =
            "insert into AGPC10OPIT (OPCODIGO, PRCODIGO, OPITSEQUENCIA, OPITQUANTIDADE, OPITOBSERVACAO, OPITRESERVA, "
            "OPITNUMEROSERIE, OPITCODIGOGENERICO, LECODIGO, GRCODIGO, OPITVECODIGO, OPITQUANTIDADEIMPRESSA, "
            "OPITQTDEPRODTOTALIMPRESSA, OPITQUANTIDADEPRODUZIDATOTAL) select cast(? as integer), cast(? as varchar(20)), "
            "COD, cast(? as double precision), OBS, cast(? as varchar(1)), VEITNUMEROSERIE, VEITCODIGOGENERICO, "
            "LECODIGO, GRCODIGO, NUMERO_PEDIDO, cast(? as double precision), cast(? as double precision), "
            "cast(? as double precision) from " + fonte.item + " where NUMERO_PEDIDO = ? and COD = ?" + revisao +
            QString(GenericoSemProducao(generico) ? " and (OBS is null or OBS <> 'COLECAO FECHADA')" : "");
        try {
            Executa(dm_, sql,
                    {ordem, produto, produzir, Opcao("GPRESERVA"), quantidadeImpressa, impressaTotal, produzidaTotal,
                     pedido, item});
            dm_.ConfirmaRetendo();
        } catch (const db::EAbort&) {
            // An abort leaves the whole method, whereas another failure of the insert is reported
            // here and the steps below still run.
            throw;
        } catch (const std::exception& e) {
            TratarExcecaoBanco("[tdmGlobal.AtualizaVendaItemOrdemProducao", e, sql);
            MostraAviso(QStringLiteral("Falha ao executar inserção do produto na Ordem de Produção.") + "\n" +
                        TratarExcecao(e));
        }

        // Serial numbers are made for whole units: 2.7 to produce gives 2, and 0.5 gives none.
        const int inteiros = int(produzir);
        if ((ns == "L" || ns == "T") && inteiros > 0 && Opcao("UGNSPORUNIDADE").toUpper() != "V")
            vendas::ChamaEntrada("OPInserirNumeroSerie",
                                 QVariantList{QString::number(ordem), produto, inteiros, 0, dm_.FilialAtual(), 0, 0, 0, 0,
                                              item});
        TdmProdutos* produtos = dmProdutos();
        // With option "A" the components and phases are worked out for all lines of the production
        // order, not just for the item being saved.
        if (Opcao("GPCOMLETO").toUpper() == "A" && produtos) {
            db::Query linhas(&dm_.Database1, &dm_.IBTransaction1, "quLinhasProducao");
            vendas::Abre(linhas, "select OPITSEQUENCIA, PRCODIGO, OPITQUANTIDADE from AGPC10OPIT where OPCODIGO = ?",
                         {ordem});
            // All rows are brought in first, so the loop does not depend on an open cursor while
            // the calls inside it write to the database.
            linhas.FetchAll();
            for (; !linhas.Eof(); linhas.Next()) {
                const int s = linhas.FieldByName("OPITSEQUENCIA").AsInteger();
                const QString p = linhas.FieldByName("PRCODIGO").AsString();
                const double q = linhas.FieldByName("OPITQUANTIDADE").AsFloat();
                if (bDetectarErroSQL)
                    MostraAviso("Inserindo/Atualizando compostos e fases na OP " + QString::number(ordem) + " do item " +
                                p + " com a quantidade " + QString::number(q));
                produtos->InserirComposicaoProducaoItem(ordem, s, p, pedido, q);
                produtos->InserirFasesProducaoItem(ordem, s, p, q);
            }
            linhas.Close();
        }
        const QString geraPV = Opcao("GPGERAPV").toUpper();
        if (geraPV != "P") {
            if (NumeroCliente() == 25) {
                // Production orders that were derived from this one are removed before the missing
                // items are worked out anew.
                const QString derivadas = "(select OPCODIGO from AGPC10OP where OPCODIGOORIGEM = ?)";
                // The order of the tables matters. Each delete finds its rows through a subquery
                // on AGPC10OP, so that table comes last; emptied earlier, it would leave the
                // subquery with no result and the component, phase and item rows would stay
                // behind.
                for (const char* tabela : {"AGPC10OPCM", "AGPC10OPFS", "AGPC10OPIT", "AGPC10OP"})
                    Executa(dm_, QString("delete from %1 where OPCODIGO in %2").arg(tabela, derivadas), {ordem});
                dm_.ConfirmaRetendo();
            }
            if (produtos) {
                // The item's LECODIGO is read from the document, in the same revision as the line,
                // and serves for both location arguments of the call below.
                const QString local = TextoDe(
                    Valor(dm_, "select LECODIGO from " + fonte.item + " where NUMERO_PEDIDO = ? and COD = ?" + revisao,
                          {pedido, item}));
                produtos->InserirOrdemProducaoItemFaltante(produto, produzir, ordem, item, local, local, 0);
            }
        } else if (Opcao("GPRESERVA").toUpper() == "S" && dmFiscal()) {
            // Reached when GPGERAPV is "P": no orders are made for missing items, and the
            // product's reservation is handled here if GPRESERVA is "S" and the fiscal module
            // exists.
            dmFiscal()->Reservado(produto, true, {});
        }
        // Pads to at least five digits: 42 becomes "00042", while 123456 keeps its six.
        ordemProducao = QString("%1").arg(ordem, 5, 10, QChar('0'));
        t("Resultado: " + ordemProducao);
    } catch (const db::EAbort&) {
        // An abort has to reach the caller so that its own loop stops. Other errors are shown here
        // and go no further, so a caller working through several items carries on with the next.
        throw;
    } catch (const std::exception& e) {
        TratarExcecaoBanco("[tdmGlobal.AtualizaVendaItemOrdemProducao", e, "2)");
        MostraAviso(QStringLiteral("Falha ao inserir o produto na Ordem de Produção.") + "\n" + TratarExcecao(e));
    }
}

// ---------------------------------------------------------------- every item of an order
void TdmVendas::InserirVendaItemOrdemProducao(const QString& pedido)
{
    // Applies the single-item rule to each saved item in sequence order. The join leaves out items
    // whose product is not in the product table. The order type is passed as "0", so the exclusion
    // of type "1" does not apply on this path.
    TraceScope t("[TdmGlobal.InserirVendaItemOrdemProducao]");
    db::Query itens(&dm_.Database1, &dm_.IBTransaction1, "quItensProducao");
    vendas::Abre(itens,
                 "select it.CODIGO, it.COD, it.QUANTIDADE, it.VEITENTREGATOTAL, it.VEQUANTIDADEIMPRESSA, it.VEITENTREGA, "
                 "prod.COM_FAB_S_FS, prod.ESTOQUE, prod.PRCODIGOALTERNATIVO from AVEC85IT it join ACEC1101 prod on "
                 "prod.CODIGO = it.CODIGO where it.NUMERO_PEDIDO = ? order by it.COD",
                 {pedido});
    // The rows are all in memory before the first call, because the method called in the loop
    // commits while the list is being walked.
    itens.FetchAll();
    for (; !itens.Eof(); itens.Next()) {
        // A fresh text for each item; the number returned is not used here. Items of the same
        // order still meet in one production order, since the method looks it up by VECODIGO.
        QString ordem;
        AtualizaVendaItemOrdemProducao(itens.FieldByName("CODIGO").AsString(), pedido,
                                       itens.FieldByName("COM_FAB_S_FS").AsString(), itens.FieldByName("COD").AsString(),
                                       "0", itens.FieldByName("QUANTIDADE").AsFloat(),
                                       itens.FieldByName("VEITENTREGATOTAL").AsFloat(),
                                       itens.FieldByName("ESTOQUE").AsFloat(),
                                       itens.FieldByName("VEQUANTIDADEIMPRESSA").AsFloat(),
                                       itens.FieldByName("PRCODIGOALTERNATIVO").AsString(),
                                       itens.FieldByName("VEITENTREGA").AsString(), ordem);
    }
    itens.Close();
}

// ---------------------------------------------------------------- components of a composed item
bool TdmVendas::PVItemCarregaCompostos(const QString& pedido, const QString& produto, const QString& local,
                                       const QString& cfop, int sequencia, double quantidade)
{
    TraceScope t("[TdmGlobal.PVItemCarregaCompostos]");
    // A product without a composition returns false before anything is frozen, deleted or written.
    if (Valor(dm_, "select count(*) from AGPC03CM where PRCODIGO = ?", {produto}).toInt() == 0)
        return false;
    const QString generico = Opcao("GPITEMGENERICO").toUpper();
    const QString percentuais = Opcao("PVDESCACRESCTV").toUpper();
    bool aplicar = false;
    double acrescimo = 0, desconto = 0;
    // The caller may have frozen the item dataset already. Remembering that lets this method
    // release only a freeze of its own, so the caller's screen does not come back to life halfway
    // through.
    const bool congelada = quVendaItem.ControlsDisabled();
    if (!congelada)
        quVendaItem.DisableControls();
    bool escrito = false;
    try {
        // The payment table's percentages matter only when GPITEMGENERICO is "D" and
        // PVDESCACRESCTV is not "N". In other cases both stay 0 and the prices are those of the
        // composition.
        if (generico == "D" && percentuais != "N") {
            db::Query tv(&dm_.Database1, &dm_.IBTransaction1, "quTabelaCompostos");
            vendas::Abre(tv,
                         "select tv.ACRESCIMO, tv.DESCONTO from AVEC8501 p join AFVT0101 tv on tv.CODIGO = "
                         "p.TABELA_VENCIMENTO where p.NUMERO_PEDIDO = ?",
                         {pedido});
            acrescimo = tv.IsEmpty() ? 0 : tv.FieldByName("ACRESCIMO").AsFloat();
            desconto = tv.IsEmpty() ? 0 : tv.FieldByName("DESCONTO").AsFloat();
            tv.Close();
            // "T" applies the percentages without asking. With other values the user is asked, and
            // only if there is a surcharge or a discount above 0.
            aplicar = percentuais == "T" ||
                      ((acrescimo > 0 || desconto > 0) &&
                       MostraPergunta(QStringLiteral("Deseja calcular valores dos produtos com percentuais de acréscimo e/ou desconto da tabela de vencimento?"),
                                      {"Sim", "Não"}) == "Sim");
        }
        QString tipoOperacao;
        if (NumeroCliente() == 3)
            tipoOperacao = TextoDe(Valor(dm_,
                                         "select o.TIPO_OP from AVEC8501 p join AFVC0901 o on o.COD_OP = " + chaves::SQLOperacao("p.OPERACAO") + " "
                                         "where p.NUMERO_PEDIDO = ?",
                                         {pedido}))
                               .trimmed();
        // Clears the components written by an earlier run, so saving the item again does not
        // double them. The test on COD spares the composed item itself.
        Executa(dm_,
                "delete from AVEC85IT where NUMERO_PEDIDO = ? and VEPEDIDOORIGEM = ? and VEITSEQUENCIAITEMORIGEM = ? and "
                "COD <> ?",
                {pedido, pedido, sequencia, sequencia});
        dm_.ConfirmaRetendo();
        db::Query cm(&dm_.Database1, &dm_.IBTransaction1, "quComposicaoItem");
        vendas::Abre(cm,
                     "select cm.CMCODIGO, cm.CMQUANTIDADE, cm.CMVALOR, cm.CMSEQUENCIA, prod.PCO_CUSTO from AGPC03CM cm "
                     "left join ACEC1101 prod on prod.CODIGO = cm.CMCODIGO where cm.PRCODIGO = ? order by cm.CMORDENACAO",
                     {produto});
        cm.FetchAll();
        const bool lotes = dm_.ParamEmpresa("PRLOTENACOMPOSICAO").trimmed().toInt() == 1;
        for (; !cm.Eof(); cm.Next()) {
            ItemNovo i;
            i.produto = cm.FieldByName("CMCODIGO").AsString();
            i.pedido = pedido;
            const double q = cm.FieldByName("CMQUANTIDADE").AsFloat();
            // The composition gives the quantity per unit: 5 composed items with 2 of a component
            // give 10. If the quantity received is 0 or less, the component's own 2 is used.
            i.quantidade = quantidade > 0 ? quantidade * q : q;
            double preco = cm.FieldByName("CMVALOR").AsFloat();
            if (aplicar) {
                // The discount is taken from the price that already has the surcharge, with
                // rounding after each step: 100.00 with 10% more gives 110.00, and 5% less gives
                // 104.50. Merging the two lines could change the cents.
                preco = Arredonda2Monetario(preco * (1 + acrescimo / 100));
                preco = Arredonda2Monetario(preco * (1 - desconto / 100));
            }
            // In this case the product's cost replaces the price, including any percentages
            // applied just above.
            if (NumeroCliente() == 3 && tipoOperacao == "6")
                preco = cm.FieldByName("PCO_CUSTO").AsFloat();
            i.preco = preco;
            i.local = local;
            i.cfop = cfop;
            i.taxasOperacao = true;
            // Names and values are matched by position. The first two columns tie the component to
            // its origin item, and the delete at the start of the next run finds it by them.
            i.colunasExtras = {"VEPEDIDOORIGEM", "VEITSEQUENCIAITEMORIGEM", "VEITCODIGOGENERICO"};
            i.valoresExtras = {pedido, sequencia, produto};
            InserirPedidoVendaItem(i);
            if (lotes) {
                // Unless UGNSPORUNIDADE is "L", only serial numbers with one of these three
                // statuses are copied.
                const QString status = Opcao("UGNSPORUNIDADE").toUpper() == "L"
                                           ? QString()
                                           : QString(" and ns.NSSTATUS in ('D', 'E', 'R')");
                // Copies the component's serial numbers from the composition to the new order
                // line, under new codes from the generator. The line is taken to be the order's
                // highest COD, so this has to come straight after the component is inserted; a
                // line written in between would receive the numbers instead.
                Executa(dm_,
                        "insert into AUGC50NS (NSCODIGO, NSNUMERO, NSSTATUS, NSMOVIMENTO, PRCODIGO, NSQUANTIDADE, NSVENCIMENTO, LECODIGO, NSPOSICIONAMENTO, NSNUMEROCOMPLEMENTAR, NSVCTOINDETERMINADO, VECODIGO, "
                        "VEITSEQUENCIA) select gen_id(GEN_NSCODIGO, 1), ns.NSNUMERO, 'D', ns.NSMOVIMENTO, ns.PRCODIGO, "
                        "ns.NSQUANTIDADE, ns.NSVENCIMENTO, ns.LECODIGO, ns.NSPOSICIONAMENTO, ns.NSNUMEROCOMPLEMENTAR, "
                        "ns.NSVCTOINDETERMINADO, cast(? as varchar(20)), (select max(COD) from AVEC85IT where "
                        "NUMERO_PEDIDO = ?) from AUGC50NS ns where ns.CMCODIGO = ? and ns.CMPRSEQUENCIA = ? and "
                        "ns.PRCODIGO = ? and ns.NSMOVIMENTO in ('N', 'B')" + status,
                        {pedido, pedido, produto, cm.FieldByName("CMSEQUENCIA").AsInteger(), i.produto});
                dm_.ConfirmaRetendo();
            }
        }
        cm.Close();
        // From here on the components count as written. A later error other than an abort turns
        // the result back to false.
        escrito = true;
        // With "D" the composed item gives way to its components and leaves the order once they
        // are in. The totals then have to be worked out again: through the loaded header if
        // quVenda holds this order, otherwise directly on the saved one.
        if (generico == "D") {
            Executa(dm_, "delete from AVEC85IT where NUMERO_PEDIDO = ? and COD = ? and CODIGO = ?",
                    {pedido, sequencia, produto});
            dm_.ConfirmaRetendo();
            if (quVenda.Active() && quVenda.FieldByName("NUMERO_PEDIDO").AsString() == pedido)
                PedidoVendaAtualizarTotalizador();
            else
                AtualizaTotaisGravados(pedido);
        }
        const QString oculta = Opcao("PVOCULTAENTREGUE").toUpper();
        // The lines were changed in the table behind the item dataset, so it is loaded again
        // before the items are saved below.
        CarregaPedidoVendaItem(pedido, oculta, {}, true);
        // the item rules read the header: the items are saved again only on the order quVenda holds
        if (quVenda.Active() && quVenda.FieldByName("NUMERO_PEDIDO").AsString() == pedido)
            PVLacoGravacaoItem();
        else
            t("PVLacoGravacaoItem: pedido " + pedido + " não carregado");
    } catch (const db::EAbort&) {
        // The freeze is lifted on this way out too; otherwise the item dataset would stay disabled
        // after an abort.
        if (!congelada)
            quVendaItem.EnableControls();
        throw;
    } catch (const std::exception& e) {
        TratarExcecaoBanco("TdmGlobal.PVItemCarregaCompostos", e);
        // Components committed before the error stay in the order even though the result is false.
        escrito = false;
    }
    if (!congelada)
        quVendaItem.EnableControls();
    return escrito;
}

// ---------------------------------------------------------------- components of a generic item
void TdmVendas::PVItemInseriComposicaoAutomatica(const QString& pedido, const QString& generico,
                                                 const QString& operacao, int sequencia)
{
    // Replaces the components of one generic item. They are recognised by the generic's code
    // together with its sequence, so the same generic can appear twice in an order and each
    // occurrence keeps its own components.
    TraceScope t("[TdmGlobal.PVItemInseriComposicaoAutomatica]");
    Executa(dm_, "delete from AVEC85IT where NUMERO_PEDIDO = ? and VEITCODIGOGENERICO = ? and VEITSEQUENCIAGENERICO = ?",
            {pedido, generico, sequencia});
    dm_.ConfirmaRetendo();
    QString cfop;
    db::Query op(&dm_.Database1, &dm_.IBTransaction1, "quOperacaoGenerico");
    vendas::Abre(op, "select coalesce(SERVICO, 'N') as SERVICO, OFCODIGOINVERSO from AFVC0901 where COD_OP = ?",
                 {operacao});
    // The operation's OFCODIGOINVERSO is passed as CFOP for service operations alone; in other
    // cases, or when the operation is not found, the text stays empty.
    if (!op.IsEmpty() && op.FieldByName("SERVICO").AsString().trimmed().toUpper() == "S")
        cfop = op.FieldByName("OFCODIGOINVERSO").AsString();
    op.Close();
    // Leaves out a composition row in which the product lists itself, which would put the generic
    // into the order as its own component.
    const QString sql = "select CMCODIGO, CMQUANTIDADE, CMVALOR, CMQUANTIDADEMATRIZ, CMQUANTIDADEIMPRESSA, CMCOMPFIXO "
                        "from AGPC03CM where PRCODIGO = ? and CMCODIGO <> PRCODIGO order by CMORDENACAO";
    if (bDetectarErroSQL)
        MostraAvisoExtenso(QStringLiteral("Confirmação"), sql);
    db::Query cm(&dm_.Database1, &dm_.IBTransaction1, "quComposicaoGenerico");
    vendas::Abre(cm, sql, {generico});
    cm.FetchAll();
    for (; !cm.Eof(); cm.Next()) {
        ItemNovo i;
        i.produto = cm.FieldByName("CMCODIGO").AsString();
        i.pedido = pedido;
        // The quantity is that of the composition as it stands. Unlike in PVItemCarregaCompostos,
        // it is not multiplied by the quantity of the parent item.
        i.quantidade = cm.FieldByName("CMQUANTIDADE").AsFloat();
        i.preco = cm.FieldByName("CMVALOR").AsFloat();
        i.aux3 = sequencia;
        // This note is the mark that ColecaoFechada tests. Under the options listed in
        // GenericoSemProducao, lines carrying it get no production, so a change to the text here
        // must be made in the test and in the SQL filter as well.
        i.observacao = "COLECAO FECHADA";
        i.cfop = cfop;
        i.colunasExtras = {"VEITCODIGOGENERICO", "VEITSEQUENCIAGENERICO", "VEITQUANTIDADEMATRIZ", "VEQUANTIDADEIMPRESSA",
                           "CMCOMPFIXO"};
        // The values follow colunasExtras by position, so a new column needs its value at the same
        // place. The first two are what the delete at the top searches by.
        i.valoresExtras = {generico, sequencia, cm.FieldByName("CMQUANTIDADEMATRIZ").AsVariant(),
                           cm.FieldByName("CMQUANTIDADEIMPRESSA").AsVariant(), cm.FieldByName("CMCOMPFIXO").AsVariant()};
        InserirPedidoVendaItem(i);
    }
    cm.Close();
}

// ---------------------------------------------------------------- the order window's production order and serials
void TdmVendas::GeraPedidoVendaOrdemProducao()
{
    // Runs the production rule over the items shown in quVendaItem, giving serial numbers first
    // where they are called for. It does nothing without a loaded order or when AUX2 is "1", the
    // order type that the rule itself refuses.
    TraceScope t("[TfmVendas.GeraPedidoVendaOrdemProducao]");
    if (!quVenda.Active() || quVenda.IsEmpty() || quVenda.FieldByName("AUX2").AsString() == "1")
        return;
    if (MostraPergunta(QStringLiteral("Tem certeza que deseja gerar Ordem de Produção e Reservar produtos?"),
                       {"Sim", "Não"}) == "Não")
        return;
    const QString pedido = quVenda.FieldByName("NUMERO_PEDIDO").AsString();
    const QString tipoPedido = quVenda.FieldByName("AUX2").AsString();
    const bool series = Opcao("GPGERANS").toUpper() == "S";
    QString ordem;
    quVendaItem.DisableControls();
    // Goes back to the first item and lifts the freeze. It is called on the normal way out and on
    // the error path, so the grid does not stay disabled.
    auto restaura = [this] {
        if (quVendaItem.Active())
            quVendaItem.First();
        quVendaItem.EnableControls();
    };
    try {
        // the item's own after-post (reservation, production) must not run for each serial number
        vendas::Desligado<db::DataSet::Event> semRegra(quVendaItem.AfterPost);
        for (quVendaItem.First(); !quVendaItem.Eof(); quVendaItem.Next()) {
            auto item = [this](const char* c) -> db::Field& { return quVendaItem.FieldByName(c); };
            const QString produto = item("CODIGO").AsString();
            // A serial number is given when both the option GPGERANS and the product's own
            // PRGERANS are "S".
            if (series && TextoDe(Valor(dm_, "select PRGERANS from ACEC1101 where CODIGO = ?", {produto}))
                                  .trimmed()
                                  .toUpper() == "S") {
                const QString serie = RetornaNumeroSerieVenda(produto);
                // The number must be saved before the production call, because the production line
                // copies VEITNUMEROSERIE from the item's table and not from this dataset.
                quVendaItem.Edit();
                item("VEITNUMEROSERIE").SetAsString(serie);
                quVendaItem.Post();
            }
            // ordem is shared by all items. An item that needs no production leaves it untouched,
            // so the closing message shows the number from the last item that did produce, or
            // nothing if none did.
            AtualizaVendaItemOrdemProducao(produto, pedido, item("ORIGEM").AsString(), item("COD").AsString(), tipoPedido,
                                           item("QUANTIDADE").AsFloat(), item("VEITENTREGATOTAL").AsFloat(),
                                           item("ESTOQUE").AsFloat(), item("VEQUANTIDADEIMPRESSA").AsFloat(),
                                           item("PRCODIGOALTERNATIVO").AsString(), item("VEITENTREGA").AsString(), ordem);
        }
        MostraAviso(QStringLiteral("Operação efetuada com sucesso! OP gerada Nº ") + ordem);
    } catch (...) {
        restaura();
        throw;
    }
    restaura();
}

void TdmVendas::GeraNumeroSeriePedidoVenda()
{
    // Gives serial numbers to the items with ORIGEM "2" or "3" and passes over the rest. The
    // production order is not touched here.
    TraceScope t("[TfmVendas.GeraNumeroSeriePedidoVenda]");
    if (MostraPergunta(QStringLiteral("Deseja gerar número de série automáticamente para os itens produzidos do pedido?"),
                       {"Sim", "Não"}) == "Não")
        return;
    quVendaItem.DisableControls();
    try {
        for (quVendaItem.First(); !quVendaItem.Eof(); quVendaItem.Next()) {
            const QString origem = quVendaItem.FieldByName("ORIGEM").AsString();
            if (origem != "2" && origem != "3")
                continue;
            const QString serie = RetornaNumeroSerieVenda(quVendaItem.FieldByName("CODIGO").AsString());
            if (serie.isEmpty())
                break;   // the initial number was not given: no item gets one
            // Each item has its own error handling, inside the outer one that restores the dataset
            // and passes the error on.
            try {
                quVendaItem.Edit();
                quVendaItem.FieldByName("VEITNUMEROSERIE").SetAsString(serie);
                quVendaItem.Post();
            } catch (const std::exception& e) {
                // an item that cannot be saved keeps no number; the others go on
                if (vendas::EmEdicao(quVendaItem))
                    quVendaItem.Cancel();
                t(QString("Item não gravado: ") + e.what());
            }
        }
    } catch (...) {
        // The dataset is released before the error goes on to the caller; the normal way out does
        // the same below.
        quVendaItem.First();
        quVendaItem.EnableControls();
        throw;
    }
    quVendaItem.First();
    quVendaItem.EnableControls();
}

QString TdmVendas::GeraOrdemProducaoVenda(const QString& pedido)
{
    // Makes the production order for a whole sales order in one statement, without the per-item
    // rules on options and stock. It returns the plain number, such as "42", where
    // AtualizaVendaItemOrdemProducao gives "00042".
    TraceScope t("[TfmVendas.GeraOrdemProducaoVenda]");
    int ordem = Valor(dm_, "select first 1 OPCODIGO from AGPC10OP where VECODIGO = ? order by OPCODIGO", {pedido}).toInt();
    // The query's 0 means that the order has no production order yet. A new header is then written
    // under the first number after the highest that is accepted.
    if (ordem < 1) {
        ordem = int(InsereAposMaior(dm_, "select max(OPCODIGO) from AGPC10OP", {}, [&](qint64 n) {
            Executa(dm_,
                    "insert into agpc10OP (opcodigo     , opdatainicial, opDataEntrega, opDataProducao, opHoraEntrega, opHoraProducao, veCodigo, opobservacao) select cast(? as integer), DATA_EMISSAO, data_entrega, "
                    "veDataProducao, veHoraEntrega, veHoraProducao, numero_pedido, (select voTexto from AVEC85VO where "
                    "VECODIGO = p.NUMERO_PEDIDO) from AVEC8501 p where p.NUMERO_PEDIDO = ?",
                    {int(n), pedido});
        }));
    } else {
        // Refusing to overwrite throws an abort, so the caller does not receive a number as if the
        // order had been made again.
        if (MostraPergunta(QStringLiteral("Pedido de venda já gerou a ordem de produção nº") + QString::number(ordem) +
                               ", deseja sobreescrever?",
                           {"Sim", "Não"}) != "Sim")
            throw db::EAbort();
        // The existing header and its number are kept; its lines alone are cleared to make room
        // for the new ones.
        Executa(dm_, "delete from agpc10OpIt where opCodigo = ?", {ordem});
    }
    try {
        // Takes products of type "2" and "3" with the full quantity ordered. Stock is not
        // deducted: 10 ordered with 4 in stock gives a line of 10, where the per-item rule would
        // normally give 6.
        Executa(dm_,
                "insert into agpc10OpIt (opcodigo, prCodigo, opitSequencia, opitquantidade, opitobservacao, OPITNUMEROSERIE) select cast(? as integer), it.codigo, it.COD, it.quantidade, it.obs, "
                "it.VEITNUMEROSERIE from AVEC85IT it join ACEC1101 prod on prod.CODIGO = it.CODIGO where "
                "it.NUMERO_PEDIDO = ? and prod.COM_FAB_S_FS in ('2', '3')",
                {ordem, pedido});
    } catch (const db::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        TratarExcecaoBanco("GeraOrdemProducaoVenda", e);
    }
    dm_.ConfirmaRetendo();
    // The number is stored through quVenda, so that dataset has to hold this very order; otherwise
    // another order would receive it.
    if (!quVenda.Active() || quVenda.FieldByName("NUMERO_PEDIDO").AsString() != pedido)
        CarregaPedidoVenda(pedido);
    // An edit already open is used as it is, which means that the user's pending changes to the
    // order are saved together with the production number.
    if (!vendas::EmEdicao(quVenda))
        quVenda.Edit();
    quVenda.FieldByName("OPCODIGO").SetAsInteger(ordem);
    quVenda.Post();
    MostraAviso(QStringLiteral("Operação efetuada com sucesso! Ordem de Produção Gerada Nº ") + QString::number(ordem));
    return QString::number(ordem);
}
