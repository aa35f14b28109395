// The merge of orders: the items of the selected orders (or only the selected items) go into one destination
// order, the header amounts are summed and the texts joined; the sources are deleted, marked or kept by the
// company's options. The moves are one unit on the main transaction: a failure leaves every order as it was.
#include "sales/dmVendas.h"
#include "sales/dmVendasInterno.h"
#include "core/uExcecao.h"
#include "core/uSQL.h"
#include "platform/db/Errors.h"
#include "platform/ui/DBGrid.h"
#include "search/uPesquisaGeral.h"
#include "search/uServicosPesquisa.h"
#include <QDate>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QStringLiteral>
#include <QTime>
#include <QVariant>
#include <QVariantList>
#include <exception>
#include <vector>

using vendas::Executa;
using vendas::NumeroDe;
using vendas::TextoDe;
using vendas::Valor;

namespace {

// A column the dataset does not carry reads as empty text instead of failing, so the merge accepts
// grids with different column sets.
QString TextoDaLinha(db::DataSet& ds, const char* nome)
{
    db::Field* f = ds.FindField(nome);
    return f ? f->AsString() : QString();
}

// Same rule as for the texts: an absent column counts as 0 and so leaves the summed header amounts
// unchanged.
double NumeroDaLinha(db::DataSet& ds, const char* nome)
{
    db::Field* f = ds.FindField(nome);
    return f ? f->AsFloat() : 0.0;
}

// The highest item number of an order (0 without items).
int MaiorItemPedido(TdmGlobal& dm, const QString& pedido)
{
    // max over no rows gives null, which toInt turns into 0. Callers number new items from this
    // value plus 1, so the first item of an empty order gets 1.
    return Valor(dm, "select max(COD) from AVEC85IT where NUMERO_PEDIDO = ?", {pedido}).toInt();
}

} // namespace

// ---------------------------------------------------------------- the selected rows
bool TdmVendas::SelecionadosClientesDiferentes(db::DataSet& ds, const QList<db::Bookmark>& selecionados)
{
    // The check has to move the cursor to read each row, so the current position is kept here and
    // restored below.
    const db::Bookmark atual = ds.GetBookmark();
    QSet<QString> clientes;
    for (db::Bookmark b : selecionados) {
        ds.GotoBookmark(b);
        // The set drops repeats: codes 7, 7 and 9 leave two entries, 7, 7 and 7 leave one. A row
        // without a client code enters as empty text and so counts as a client of its own.
        clientes.insert(TextoDaLinha(ds, "Codigo_cliente"));
    }
    if (atual)
        ds.GotoBookmark(atual);
    return clientes.size() > 1;
}

// First and last follow the order of the bookmark list, not the order numbers. The cursor is put
// back afterwards, and an empty selection gives empty text.
QString TdmVendas::PedidoSelecionado(db::DataSet& ds, const QList<db::Bookmark>& selecionados, bool primeiro)
{
    if (selecionados.isEmpty())
        return {};
    const db::Bookmark atual = ds.GetBookmark();
    ds.GotoBookmark(primeiro ? selecionados.first() : selecionados.last());
    const QString numero = TextoDaLinha(ds, "numero_pedido");
    if (atual)
        ds.GotoBookmark(atual);
    return numero;
}

// ---------------------------------------------------------------- the merge
void TdmVendas::UnirPedidos(db::DataSet& ds, const QList<db::Bookmark>& selecionados, bool bExcluirNaoSelecionado,
                            bool bUnirItensIndividualmente, bool bMarcaUnidoImpresso)
{
    TraceScope t("[TdmGlobal.UnirPedidos]");
    if (selecionados.isEmpty())
        return;
    // Checked before the question and before anything is written; only the value N turns the check
    // on.
    if (Opcao("PVUNIRCLIENTEDIF").toUpper() == "N" && SelecionadosClientesDiferentes(ds, selecionados))
        MostraErro(QStringLiteral("Não é possível unir pedidos com clientes diferentes!"));
    // One option steers several steps: A, 2, 3 and 4 settle the destination without asking, while
    // P, F, S, B and 1 ask the user and then choose what is summed or requested after the moves.
    const QString somar = Opcao("PVUNIRSOMAR").toUpper();
    QString modo;
    if (somar == "A" || somar == "2")
        modo = "Primeiro";
    else if (somar == "3")
        modo = QStringLiteral("Último");
    else if (somar == "4")
        modo = "Novo";
    else
        modo = MostraPergunta(QStringLiteral("Tem certeza que deseja unir os pedidos selecionados?\nDeseja salvar no primeiro ou no último pedido selecionado? "),
                              {"Primeiro", QStringLiteral("Último"), "Novo", "Cancelar"});
    // Cancelar, or a dialog closed without one of the three answers, ends here by an abort, before
    // the unit is opened.
    if (modo != "Primeiro" && modo != QStringLiteral("Último") && modo != "Novo")
        throw db::EAbort();
    const bool novo = modo == "Novo";
    // N keeps the sources without copying items back, M also copies the moved items back, and E
    // copies them and then sets their quantities from the delivered total. With other values the
    // source is deleted or marked, unless a new order is the destination.
    const QString excluir = Opcao("PVDELETAUNIDO").toUpper();
    const bool manter = excluir == "N" || excluir == "M" || excluir == "E";

    // Declared outside the unit because the lambda fills them by reference and the steps after it
    // still need destino.
    QString destino, lista, entrega, observacao, pagamento, ordemCompra;
    double frete = 0, despesa = 0, descontoGeral = 0;
    bool auditada = true;
    try {
        // The steps share one transaction and build on each other: the moves write the link
        // columns that the copies, the per-unit rows and the notes look up afterwards.
        dm_.UmaUnidade("SP_UNIR_PEDIDOS", [&] {
            // For Novo the comparison is false, so the last selected order is the one copied. The
            // copy then has a number of its own, and every selected order, the copied one
            // included, is treated as a source.
            destino = PedidoSelecionado(ds, selecionados, modo == "Primeiro");
            if (novo)
                destino = PVRetornaPedidoCopia(destino);
            // Starts from the destination's own item discount, since the loop skips the
            // destination before it reaches this sum. With 10 here and sources of 5 and 3, the
            // result is 18.
            double descontoItem =
                NumeroDe(Valor(dm_, "select VEVALORDESCONTOITEM from AVEC8501 where NUMERO_PEDIDO = ?", {destino}));
            for (db::Bookmark b : selecionados) {
                ds.GotoBookmark(b);
                const QString origem = TextoDaLinha(ds, "numero_pedido");
                // The header amounts and short texts are added before the destination is skipped,
                // so a selected destination contributes its own share too.
                frete += NumeroDaLinha(ds, "AUX1");
                despesa += NumeroDaLinha(ds, "VEVALORDESPESA");
                descontoGeral += NumeroDaLinha(ds, "DESCONTO_GERAL");
                // The note is read before its row is deleted. From then on it exists only in
                // observacao, until AtualizaTotalPedidoUnido writes the joined text.
                observacao += TextoDe(Valor(dm_, "select VOTEXTO from AVEC85VO where VECODIGO = ?", {origem})) + "\n";
                Executa(dm_, "delete from AVEC85VO where VECODIGO = ?", {origem});
                entrega += " " + TextoDaLinha(ds, "entregue");
                pagamento += " " + TextoDaLinha(ds, "VEOBSERVACAOPAGAMENTO");
                ordemCompra += " " + TextoDaLinha(ds, "VEOBSERVACAOOC");
                // The destination cannot be its own source: moving its items would renumber them,
                // and the branches below could delete it.
                if (origem == destino)
                    continue;
                lista += "," + origem;
                // A source that is kept goes on showing where its items went; in one that is
                // deleted below, this value goes with the row.
                Executa(dm_, "update AVEC8501 set VECODIGODESTINO = ? where NUMERO_PEDIDO = ?", {destino, origem});
                // Item by item, only the Cod of the current row moves; the empty text means the
                // whole order.
                MoveItensUniao(origem, destino, bUnirItensIndividualmente ? TextoDaLinha(ds, "Cod") : QString());
                // Has to be read before the branch below, which may delete the source's header.
                descontoItem +=
                    NumeroDe(Valor(dm_, "select VEVALORDESCONTOITEM from AVEC8501 where NUMERO_PEDIDO = ?", {origem}));
                // Merged item by item, a source may still hold unselected items, so its header is
                // only marked through ENTREGUE. Merged whole, its items have all moved and the
                // header is deleted.
                if (!manter && !novo) {
                    if (bUnirItensIndividualmente)
                        Executa(dm_, "update AVEC8501 set ENTREGUE = ? where NUMERO_PEDIDO = ?",
                                {QStringLiteral("UNIDO Nº ") + destino, origem});
                    else
                        Executa(dm_, "delete from AVEC8501 where NUMERO_PEDIDO = ?", {origem});
                } else {
                    // The value is one of two fixed literals, S or empty, and so can be placed in
                    // the text; the order number stays a parameter.
                    Executa(dm_, QString("update AVEC8501 set IMPRESSO_NF = '%1' where NUMERO_PEDIDO = ?")
                                     .arg(bMarcaUnidoImpresso ? "S" : ""),
                            {origem});
                    // Must come after MoveItensUniao, because the copies are made from the moved
                    // items in the destination. ds must still stand on this source's row, whose
                    // Cod is read there. With N the source is kept but gets no copies.
                    if (excluir == "M" || excluir == "E" || novo)
                        PVUnirManterItensOriginal(destino, bUnirItensIndividualmente, ds, {}, origem);
                }
                // AATC01AO decides for all three tables: without a row there, the other two are
                // left alone. A table name cannot be a parameter, so it is placed in the text from
                // this fixed list.
                if (Valor(dm_, "select count(*) from AATC01AO where VECODIGO = ?", {origem}).toInt() > 0)
                    for (const char* tabela : {"AATC01AO", "AATC01AP", "AATC01AA"})
                        Executa(dm_, QString("update %1 set VECODIGO = ? where VECODIGO = ?").arg(tabela), {destino, origem});
                // The per-unit rows are renumbered through the link written by the move, so this
                // has to follow it. The exists condition leaves rows of items that did not move
                // with their source, instead of giving them a null sequence.
                if (dm_.ParamEmpresa("UGNSPORUNIDADE").trimmed().toUpper() == "L")
                    Executa(dm_,
                            "update AUGC50NS ns set ns.VEITSEQUENCIA = (select max(it.COD) from AVEC85IT it where "
                            "it.NUMERO_PEDIDO = ? and it.VEPEDIDOORIGEM = ? and it.VEITSEQUENCIAORIGEM = ns.VEITSEQUENCIA), "
                            "ns.VECODIGO = ? where ns.VECODIGO = ? and exists (select 1 from AVEC85IT it where "
                            "it.NUMERO_PEDIDO = ? and it.VEPEDIDOORIGEM = ? and it.VEITSEQUENCIAORIGEM = ns.VEITSEQUENCIA)",
                            {destino, origem, destino, origem, destino, origem});
            }
            // frete already includes the destination's own AUX1 when that order is selected, so
            // the sum replaces the column instead of being added to it: 10 and 5 give 15.
            if (somar == "P" || somar == "F" || somar == "1")
                Executa(dm_, "update AVEC8501 set AUX1 = ? where NUMERO_PEDIDO = ?", {frete, destino});
            // Unlike the freight, these two sums are written whatever the option says, zero
            // included.
            Executa(dm_, "update AVEC8501 set VEVALORDESPESA = ?, DESCONTO_GERAL = ? where NUMERO_PEDIDO = ?",
                    {despesa, descontoGeral, destino});
            // A sum of zero is not written, and the column keeps what it had.
            if (descontoItem > 0)
                Executa(dm_, "update AVEC8501 set VEVALORDESCONTOITEM = ? where NUMERO_PEDIDO = ?", {descontoItem, destino});
            // the unselected items go before the destination's totals are made, so that the totals leave them out
            if (!manter && !novo && bExcluirNaoSelecionado)
                ExcluiNaoSelecionados(ds, selecionados);
            // the sources' notes, deleted above, live on only in the destination's: written in the unit
            AtualizaTotalPedidoUnido(destino, entrega, observacao, ordemCompra, pagamento);
            // the merge moves no money: its audit row that cannot be written is told, and the merge stands
            try {
                // lista starts with a comma for each source, which mid(1) drops: \",120,121\"
                // becomes \"Números:120,121\". The whole text is cut to 50 characters, so a long
                // list loses its last numbers.
                dm_.GravaLog(IbUserName, "Uniu pedidos de venda ao " + destino, ("Números:" + lista.mid(1)).left(50),
                             "AVEC8501", QDate::currentDate(), QTime::currentTime());
            } catch (const std::exception& e) {
                // The error is recorded but not passed on, so the unit can still finish; auditada
                // only changes the closing message.
                TratarExcecaoBanco("GravaLog", e);
                auditada = false;
            }
        });
    } catch (const db::EAbort&) {
        // An abort is passed on without the failure message below.
        throw;
    } catch (const std::exception& e) {
        // nothing of the merge stays: say so and stop
        TratarExcecaoBanco("TdmGlobal.UnirPedidos", e);
        MostraAviso(QStringLiteral("Não foi possível unir os pedidos; nenhum pedido foi alterado.") + "\n" +
                        TratarExcecao(e),
                    true);
    }

    // Runs once the unit is finished, when destino holds all the moved items; before that, equal
    // items of different orders would not be found together.
    if (somar == "S" || somar == "B" || somar == "1")
        SomarPedidoItensCoincidentes(destino);
    // Only P asks for a due-date table, and a cancelled or blank choice leaves the destination's
    // table as it is. The check under V takes VALOR_TOTAL from the database at this point, so it
    // judges the merged total.
    if (somar == "P") {
        QString tabela, r2, r3;
        if (SelecionaPesquisaGeral(tpTabVenc, tabela, r2, r3, "Codigo") && !tabela.trimmed().isEmpty()) {
            if (Opcao("PVOPERAOBRIGATORIO").toUpper() == "V")
                PVValidaTabelaVencimento(
                    tabela, NumeroDe(Valor(dm_, "select VALOR_TOTAL from AVEC8501 where NUMERO_PEDIDO = ?", {destino})));
            Executa(dm_, "update AVEC8501 set TABELA_VENCIMENTO = ? where NUMERO_PEDIDO = ?", {tabela, destino});
            dm_.ConfirmaRetendo();
        }
    }
    t("Resultado: " + destino);
    MostraAviso(auditada ? QStringLiteral("Operação efetuada com sucesso!")
                         : QStringLiteral("Operação efetuada com sucesso!\rAtenção: o registro desta união no histórico "
                                          "de alterações não pôde ser gravado."));
}

// The items of the source go to the destination, numbered on from its last item, with their observations,
// measures and the link to where they came from; `item` limits the move to one item of the source.
void TdmVendas::MoveItensUniao(const QString& origem, const QString& destino, const QString& item)
{
    // Moves items by changing their key in place, and records the source order and old number in
    // the row. The updates of notes and measures here, and the copies made later, find their item
    // through that link.
    db::Query itens(&dm_.Database1, &dm_.IBTransaction1, "quItensUniao");
    QString sql = "select COD, CODIGO from AVEC85IT where NUMERO_PEDIDO = ?";
    QVariantList valores{origem};
    // Blank text means every item of the source; otherwise the filter limits the move to one
    // number.
    if (!item.trimmed().isEmpty()) {
        sql += " and COD = ?";
        valores << item.trimmed().toInt();
    }
    vendas::Abre(itens, sql + " order by COD", valores);
    // The list is read to its end first, because the updates below change NUMERO_PEDIDO, the very
    // column the query selects by.
    itens.FetchAll();
    // Numbering goes on from the destination's highest item, so moved rows cannot collide with
    // those present. With 3 items there, source items 1 and 2 become 4 and 5, and keep 1 and 2 in
    // AUX6 and VEITSEQUENCIAORIGEM.
    int proximo = MaiorItemPedido(dm_, destino);
    for (; !itens.Eof(); itens.Next()) {
        const int cod = itens.FieldByName("COD").AsInteger();
        Executa(dm_,
                "update AVEC85IT set VEPEDIDOORIGEM = ?, NUMERO_PEDIDO = ?, AUX6 = ?, VEITSEQUENCIAORIGEM = ?, COD = ? "
                "where NUMERO_PEDIDO = ? and COD = ? and CODIGO = ?",
                {origem, destino, cod, cod, ++proximo, origem, cod, itens.FieldByName("CODIGO").AsString()});
    }
    itens.Close();
    // each observation and measure row to the destination item made from its item
    const QString itemDestino = "(select max(it.COD) from AVEC85IT it where it.NUMERO_PEDIDO = ? and "
                                "it.VEPEDIDOORIGEM = ? and it.VEITSEQUENCIAORIGEM = %1)";
    // The lookup takes the highest matching number because an earlier merge of the same two orders
    // may have left an item with the same link; the row moved now always has the higher number.
    try {
        // The exists test swaps max for a plain select 1: an aggregate returns one row even when
        // nothing matches, so with max the test would be true for every note and unmoved ones
        // would get a null sequence.
        Executa(dm_,
                "update AUGC70OB ob set ob.OBSEQUENCIA = " + itemDestino.arg("ob.OBSEQUENCIA") +
                    ", ob.OBCODIGO = ? where ob.OBCODIGO = ? and ob.OBID = 'V' and exists " +
                    itemDestino.arg("ob.OBSEQUENCIA").replace("select max(it.COD)", "select 1"),
                {destino, origem, destino, origem, destino, origem});
    } catch (const std::exception& e) {
        // A failure with the notes is told to the user but does not stop the merge; the items stay
        // moved and the measures are still handled.
        TratarExcecaoBanco("UnirPedidos", e, "Observações");
        MostraAviso(QStringLiteral("Atenção: não foi possível unir as observações dos pedido, um item excedeu o limite de uniões."));
    }
    // Measures follow the same link as the notes, and the update is skipped for an order without
    // any. Here an error is not caught, so it reaches the caller and ends the merge.
    if (Valor(dm_, "select count(*) from AVEC85VEME where VECODIGO = cast(? as varchar(20))", {origem}).toInt() > 0)
        Executa(dm_,
                "update AVEC85VEME me set me.VEITCODIGO = " + itemDestino.arg("me.VEITCODIGO") +
                    ", me.VECODIGO = ? where me.VECODIGO = cast(? as varchar(20)) and exists " +
                    itemDestino.arg("me.VEITCODIGO").replace("select max(it.COD)", "select 1"),
                {destino, origem, destino, origem, destino, origem});
}

// Step 9: the unselected items of the listed orders go to the removed items and out of their orders; an order
// left without items goes too.
void TdmVendas::ExcluiNaoSelecionados(db::DataSet& ds, const QList<db::Bookmark>& selecionados)
{
    // A set, because every row of the dataset is tested against the selection.
    const QSet<db::Bookmark> marcados(selecionados.begin(), selecionados.end());
    QSet<QString> pedidos;
    for (ds.First(); !ds.Eof(); ds.Next()) {
        // Rows without an item number, such as an order that has no items, have nothing to remove.
        if (marcados.contains(ds.GetBookmark()) || TextoDaLinha(ds, "Cod").trimmed().isEmpty())
            continue;
        const QString pedido = TextoDaLinha(ds, "numero_pedido");
        const int cod = TextoDaLinha(ds, "Cod").trimmed().toInt();
        // The copy is taken before the delete that follows, since it reads the item itself. An
        // item already moved no longer has this order and number, so neither statement finds it.
        Executa(dm_,
                "insert into AVEC85LX (LXID, COD, CODIGO, QUANTIDADE, DESCONTO, ICMS, IPI, NUMERO_PEDIDO, TOTAL_UNIT, "
                "VALOR, OBS, DATA_EMISSAO, FOCODIGOVENDEDOR, CLCODIGO) select 'C', COD, CODIGO, QUANTIDADE, DESCONTO, "
                "ICMS, IPI, NUMERO_PEDIDO, TOTAL_UNIT, VALOR, OBS, DATA_EMISSAO, cast(? as varchar(5)), "
                "cast(? as varchar(5)) from AVEC85IT where NUMERO_PEDIDO = ? and COD = ?",
                {TextoDaLinha(ds, "Codigo_vendedor"), TextoDaLinha(ds, "Codigo_cliente"), pedido, cod});
        Executa(dm_, "delete from AVEC85IT where NUMERO_PEDIDO = ? and COD = ?", {pedido, cod});
        pedidos.insert(pedido);
    }
    // Checked once per order after all removals, as an order may lose several items. Only orders
    // that had an unselected row are looked at.
    for (const QString& pedido : pedidos)
        if (Valor(dm_, "select count(*) from AVEC85IT where NUMERO_PEDIDO = ?", {pedido}).toInt() == 0)
            Executa(dm_, "delete from AVEC8501 where NUMERO_PEDIDO = ?", {pedido});
}

// ---------------------------------------------------------------- copies of the moved items in their source
void TdmVendas::PVUnirManterItensOriginal(const QString& destino, bool itemAItem, db::DataSet& ds,
                                          const QStringList& itens, const QString& pedidoOrigem)
{
    TraceScope t("[TdmGlobal.PVUnirManterItensOriginal]");
    // Without an order number, the current row of ds names the source, so the caller must have
    // positioned the dataset.
    const QString origem = pedidoOrigem.trimmed().isEmpty() ? TextoDaLinha(ds, "numero_pedido") : pedidoOrigem;
    try {
        // Taken before copying: every item copied below gets this number or a higher one, which is
        // how the copies are told apart later. If items 1 and 3 remain, it is 4; in an emptied
        // order it is 1.
        const int primeiro = MaiorItemPedido(dm_, origem) + 1;
        QString condicao = "where NUMERO_PEDIDO = ? and VEPEDIDOORIGEM = ?";
        QVariantList valores{destino, origem};
        if (itemAItem) {
            // the moved item by the link it carries, not by a number pieced from the order's number
            condicao += " and VEITSEQUENCIAORIGEM = ?";
            // Cod still shows the number the item had in its source, because ds was read before
            // the move; the link column holds that same number.
            valores << TextoDaLinha(ds, "Cod").trimmed().toInt();
        } else if (!itens.isEmpty()) {
            // One marker per number, so two items give \"in (?, ?)\". These are numbers in the
            // destination, unlike the source number used in the branch above.
            QStringList marcas;
            for (const QString& i : itens) {
                marcas << "?";
                valores << i.trimmed().toInt();
            }
            condicao += " and COD in (" + marcas.join(", ") + ")";
        }
        db::Query copiados(&dm_.Database1, &dm_.IBTransaction1, "quItensManter");
        // Read completely before copying, because the copies go into the same table.
        vendas::Abre(copiados, "select COD, CODIGO from AVEC85IT " + condicao + " order by VEITORDEM, COD", valores);
        copiados.FetchAll();
        for (; !copiados.Eof(); copiados.Next())
            CopiaItemPedido(destino, copiados.FieldByName("COD").AsInteger(), copiados.FieldByName("CODIGO").AsString(),
                            origem, QString(), -1);
        copiados.Close();
        dm_.ConfirmaRetendo();
        // The link is followed the other way here: the copy in the source points to the
        // destination item it was made from. If source item 2 became destination item 5 and was
        // copied back as 1, rows of item 5 are duplicated for item 1.
        const QString itemOrigem = "(select max(it.COD) from AVEC85IT it where it.NUMERO_PEDIDO = ? and "
                                   "it.VEPEDIDOORIGEM = ? and it.VEITSEQUENCIAORIGEM = %1)";
        // the older layout's order and item columns follow the new row too
        const QStringList colunasMedida = dm_.RetornarCampos("AVEC85VEME", ",").split(',');
        const bool antigas = colunasMedida.contains("NUMERO_PEDIDO") && colunasMedida.contains("COD");
        QStringList fora{"VECODIGO", "VEITCODIGO"};
        if (antigas)
            fora << "NUMERO_PEDIDO" << "COD";
        // The columns given explicit values are left out of the list, otherwise they would appear
        // twice in the insert.
        const QString medidas = dm_.RetornarCamposVariosExceto("AVEC85VEME", ", ", fora);
        const QString novoItem = itemOrigem.arg("me.VEITCODIGO");
        // The values follow the markers in the text: the new order number, then order and origin
        // for the item lookup, the same three again when the older columns exist, and last the
        // destination and the exists lookup. Changing the statement means changing this order too.
        QVariantList valoresMedida{origem, origem, destino};
        if (antigas)
            valoresMedida << origem << origem << destino;
        valoresMedida << destino << origem << destino;
        Executa(dm_,
                "insert into AVEC85VEME (VECODIGO, VEITCODIGO, " + QString(antigas ? "NUMERO_PEDIDO, COD, " : "") +
                    medidas + ") select cast(? as varchar(20)), " + novoItem + ", " +
                    (antigas ? "cast(? as varchar(20)), " + novoItem + ", " : QString()) + medidas +
                    " from AVEC85VEME me where me.VECODIGO = cast(? as varchar(20)) and exists " +
                    itemOrigem.arg("me.VEITCODIGO").replace("select max(it.COD)", "select 1"),
                valoresMedida);
        dm_.ConfirmaRetendo();
        // Notes have their own try, so an error in them is recorded and the remaining steps still
        // run.
        try {
            Executa(dm_,
                    "insert into AUGC70OB (OBCODIGO, OBID, OBSEQUENCIA, OBTEXTO) select cast(? as varchar(20)), 'V', " +
                        itemOrigem.arg("ob.OBSEQUENCIA") + ", ob.OBTEXTO from AUGC70OB ob where ob.OBCODIGO = ? and "
                        "ob.OBID = 'V' and exists " +
                        itemOrigem.arg("ob.OBSEQUENCIA").replace("select max(it.COD)", "select 1"),
                    {origem, origem, destino, destino, origem, destino});
        } catch (const std::exception& e) {
            TratarExcecaoBanco("PVUnirManterItensOriginal", e, "Observações");
        }
        dm_.ConfirmaRetendo();
        // Comes after the copies so that they are included: a copy with quantity 10 and
        // VEITENTREGATOTAL 4 ends with quantity 4.
        if (Opcao("PVDELETAUNIDO").toUpper() == "E") {
            Executa(dm_,
                    "update AVEC85IT set VEITENTREGAQUANTIDADE = VEITENTREGATOTAL, QUANTIDADE = VEITENTREGATOTAL, "
                    "VEITENTREGA = 'E' where NUMERO_PEDIDO = ?",
                    {origem});
            dm_.ConfirmaRetendo();
        }
        // the closed-collection components of each copied generic item follow it
        db::Query novos(&dm_.Database1, &dm_.IBTransaction1, "quItensManterNovos");
        vendas::Abre(novos, "select COD, CODIGO, VEITSEQUENCIAORIGEM from AVEC85IT where NUMERO_PEDIDO = ? and COD >= ?",
                     {origem, primeiro});
        // Fetched before the loop, so the component copies it inserts, which also number from
        // primeiro up, are not visited as generic items themselves.
        novos.FetchAll();
        for (; !novos.Eof(); novos.Next()) {
            db::Query componentes(&dm_.Database1, &dm_.IBTransaction1, "quComponentesManter");
            vendas::Abre(componentes,
                         "select COD, CODIGO from AVEC85IT where NUMERO_PEDIDO = ? and VEITCODIGOGENERICO = ? and "
                         "VEITSEQUENCIAGENERICO = ? and OBS = 'COLECAO FECHADA' order by COD",
                         {destino, novos.FieldByName("CODIGO").AsString(),
                          novos.FieldByName("VEITSEQUENCIAORIGEM").AsInteger()});
            componentes.FetchAll();
            // The component is tied to the copy's own number, not to that of the item it was
            // copied from. Passing the generic code is what makes CopiaItemPedido take its
            // component branch.
            for (; !componentes.Eof(); componentes.Next())
                CopiaItemPedido(destino, componentes.FieldByName("COD").AsInteger(),
                                componentes.FieldByName("CODIGO").AsString(), origem, novos.FieldByName("CODIGO").AsString(),
                                novos.FieldByName("COD").AsInteger());
            componentes.Close();
        }
        novos.Close();
        dm_.ConfirmaRetendo();
    } catch (const db::EAbort&) {
        // An abort goes on to the caller, while any other error ends here with a notice and the
        // caller continues.
        throw;
    } catch (const std::exception& e) {
        TratarExcecaoBanco("PVUnirManterItensOriginal", e);
        MostraAviso(QStringLiteral("Não é possível manter itens no pedido original (Nº ") + destino + ").\n" +
                    TratarExcecao(e));
    }
}

// One item of `de` copied into `para` under its next number. A plain copy links back to the item it came
// from; a component copy (generico given) keeps its origin and hangs under the generic item `sequenciaGenerico`.
void TdmVendas::CopiaItemPedido(const QString& de, int cod, const QString& produto, const QString& para,
                                const QString& generico, int sequenciaGenerico)
{
    const bool componente = !generico.isEmpty();
    // fora lists the columns that receive new values; the rest are copied unchanged. A component
    // therefore keeps its origin link through colunas, and a plain copy keeps its generic link.
    QStringList fora{"NUMERO_PEDIDO", "COD"};
    if (componente)
        fora << "VEITCODIGOGENERICO" << "VEITSEQUENCIAGENERICO";
    else
        fora << "AUX6" << "VEITSEQUENCIAORIGEM" << "VEPEDIDOORIGEM";
    const QString colunas = dm_.RetornarCamposVariosExceto("AVEC85IT", ", ", fora);
    // Asked again for each copy, so successive calls get successive numbers.
    const int novo = MaiorItemPedido(dm_, para) + 1;
    // In both inserts colunas stands on the target and the source side, which keeps the columns
    // aligned. The casts give a type to parameters that stand alone in a select list, where no
    // column supplies one.
    if (componente)
        Executa(dm_,
                "insert into AVEC85IT (NUMERO_PEDIDO, COD, VEITCODIGOGENERICO, VEITSEQUENCIAGENERICO, " + colunas +
                    ") select cast(? as varchar(20)), cast(? as integer), cast(? as varchar(20)), cast(? as integer), " +
                    colunas + " from AVEC85IT where NUMERO_PEDIDO = ? and COD = ? and CODIGO = ?",
                {para, novo, generico, sequenciaGenerico, de, cod, produto});
    else
        Executa(dm_,
                "insert into AVEC85IT (NUMERO_PEDIDO, COD, AUX6, VEITSEQUENCIAORIGEM, VEPEDIDOORIGEM, " + colunas +
                    ") select cast(? as varchar(20)), cast(? as integer), COD, COD, cast(? as varchar(20)), " + colunas +
                    " from AVEC85IT where NUMERO_PEDIDO = ? and COD = ? and CODIGO = ?",
                {para, novo, de, de, cod, produto});
}

// ---------------------------------------------------------------- the destination's texts and totals
void TdmVendas::AtualizaTotalPedidoUnido(const QString& destino, const QString& entrega, const QString& observacao,
                                         const QString& ordemCompra, const QString& pagamento)
{
    TraceScope t("[TdmGlobal.AtualizaTotalPedidoUnido]");
    CarregaPedidoVenda(destino);
    // If the order cannot be loaded, neither totals nor texts are written.
    if (quVenda.IsEmpty())
        return;
    PedidoVendaAtualizarTotalizador();
    QString texto = observacao;
    // Each joined value came with a leading blank, which counts towards the 49 characters.
    QString entregue = entrega.left(49);
    // For this client number a longer text is moved whole into the note and the field is left
    // empty. With 60 characters, the note gets all 60; for other clients the field keeps the first
    // 49 and the rest is dropped.
    if (NumeroCliente() == 43 && entrega.size() > 49) {
        texto += "\n" + entrega;
        entregue.clear();
    }
    // Delete and insert leave one note row whether or not the destination had one, as a newly
    // copied order may.
    Executa(dm_, "delete from AVEC85VO where VECODIGO = ?", {destino});
    Executa(dm_, "insert into AVEC85VO (VECODIGO, VOTEXTO) values (?, ?)", {destino, texto});
    vendas::Desligado<db::DataSet::Event> semRegra(quVenda.BeforePost);
    if (!vendas::EmEdicao(quVenda))
        quVenda.Edit();
    // A Size of 0 is taken as no limit; with Size 40, a joined text of 55 characters keeps its
    // first 40.
    auto texto2 = [this](const char* coluna, const QString& valor) {
        db::Field& f = quVenda.FieldByName(coluna);
        // the joined remarks of several orders are cut to the column, never refused by it
        f.SetAsString(f.Size > 0 ? valor.left(f.Size) : valor);
    };
    quVenda.FieldByName("ENTREGUE").SetAsString(entregue);
    texto2("VEOBSERVACAOPAGAMENTO", pagamento);
    texto2("VEOBSERVACAOOC", ordemCompra);
    quVenda.Post();
}

// ---------------------------------------------------------------- coincident items combined
void TdmVendas::SomarPedidoItensCoincidentes(const QString& numero)
{
    TraceScope t("[TdmGlobal.SomarPedidoItensCoincidentes]");
    // Under B, items of equal code and quantity add their prices: 3 at 10.00 and 3 at 5.00 become
    // 3 at 15.00. Otherwise items of equal code and price add their quantities: 2 and 3 at 10.00
    // become 5 at 10.00.
    const bool porValor = Opcao("PVUNIRSOMAR").toUpper() == "B";
    // The price is compared as numeric(9,5), so tiny differences in the stored value do not split
    // a group. The null test on OBS is needed because a comparison with null is not true and would
    // drop items without a remark.
    db::Query grupos(&dm_.Database1, &dm_.IBTransaction1, "quItensCoincidentes");
    if (porValor)
        vendas::Abre(grupos,
                     "select CODIGO, QUANTIDADE, max(COD) as COD, sum(cast(VALOR as numeric(9,5))) as VALOR from AVEC85IT "
                     "where NUMERO_PEDIDO = ? and (OBS is null or OBS <> 'COLECAO FECHADA') group by CODIGO, QUANTIDADE "
                     "having count(*) > 1",
                     {numero});
    else
        vendas::Abre(grupos,
                     "select CODIGO, cast(VALOR as numeric(9,5)) as VALOR, max(COD) as COD, sum(QUANTIDADE) as "
                     "QUANTIDADE, sum(TOTAL_UNIT) as TOTAL from AVEC85IT where NUMERO_PEDIDO = ? group by CODIGO, "
                     "cast(VALOR as numeric(9,5)) having count(*) > 1",
                     {numero});
    // The groups are fetched first, since the loop changes and deletes the rows they were made
    // from.
    grupos.FetchAll();
    for (; !grupos.Eof(); grupos.Next()) {
        const QString produto = grupos.FieldByName("CODIGO").AsString();
        // The item with the highest number survives and takes the group's values.
        const int fica = grupos.FieldByName("COD").AsInteger();
        // the group's members by the same comparison that made the group
        const QString membros = porValor
            ? "NUMERO_PEDIDO = ? and CODIGO = ? and QUANTIDADE = ? and (OBS is null or OBS <> 'COLECAO FECHADA')"
            : "NUMERO_PEDIDO = ? and CODIGO = ? and cast(VALOR as numeric(9,5)) = ?";
        // The third value matches the third marker in membros: quantity under B, price otherwise.
        const QVariantList chave{numero, produto,
                                 porValor ? grupos.FieldByName("QUANTIDADE").AsVariant() : grupos.FieldByName("VALOR").AsVariant()};
        QVariantList valores = chave;
        QStringList textos;
        db::Query obs(&dm_.Database1, &dm_.IBTransaction1, "quObsCoincidentes");
        // Read before the delete, while all members of the group still exist to be found by the
        // subquery. Each note contributes at most 500 characters, in item order.
        vendas::Abre(obs,
                     "select substring(ob.OBTEXTO from 1 for 500) from AUGC70OB ob where ob.OBCODIGO = ? and ob.OBID = "
                     "'V' and ob.OBSEQUENCIA in (select COD from AVEC85IT where " + membros + ") order by ob.OBSEQUENCIA",
                     QVariantList{numero} + chave);
        for (; !obs.Eof(); obs.Next())
            if (!obs.Fields(0).AsString().trimmed().isEmpty())
                textos << obs.Fields(0).AsString();
        obs.Close();
        if (porValor) {
            // The line total is recalculated from the summed price, whereas the other branch uses
            // the sum of the members' totals.
            const double valor = grupos.FieldByName("VALOR").AsFloat();
            const double quantidade = grupos.FieldByName("QUANTIDADE").AsFloat();
            Executa(dm_, "update AVEC85IT set VALOR = ?, TOTAL_UNIT = ? where NUMERO_PEDIDO = ? and COD = ?",
                    {valor, Arredonda2Monetario(quantidade * valor), numero, fica});
        } else {
            Executa(dm_, "update AVEC85IT set QUANTIDADE = ?, TOTAL_UNIT = ? where NUMERO_PEDIDO = ? and COD = ?",
                    {Trunc2Casas(grupos.FieldByName("QUANTIDADE").AsFloat()),
                     Trunc2Casas(grupos.FieldByName("TOTAL").AsFloat()), numero, fica});
        }
        // The joined notes go to the surviving item; with no text found, nothing is written.
        if (!textos.isEmpty())
            InserirObservacaoAdicionalTabela(numero, QString::number(fica), "V", textos.join("; "));
        // valores already holds the group key, and the survivor's number fills the last marker,
        // which keeps that item out of the delete.
        valores << fica;
        Executa(dm_, "delete from AVEC85IT where " + membros + " and COD <> ?", valores);
        // Confirmed group by group, after the survivor has its values and the other members are
        // gone.
        dm_.ConfirmaRetendo();
    }
    grupos.Close();
}

// The order search's merge: the grid's selected rows.
void TdmVendas::LigaServicosUniao()
{
    // The stored function captures this object, so it must be removed with DesligaServicosUniao
    // before the object is destroyed.
    ServicosPesquisa().UnirPedidos = [this](ui::DBGrid& grade, db::DataSet& ds, bool excluir, bool individualmente,
                                            bool marcarImpresso) {
        UnirPedidos(ds, grade.SelectedRows(), excluir, individualmente, marcarImpresso);
    };
}

// Empties the slot, so the search no longer holds a function that refers to this object.
void TdmVendas::DesligaServicosUniao() { ServicosPesquisa().UnirPedidos = nullptr; }
