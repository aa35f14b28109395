// The delete rules of the order header, the deletion of a whole order with its stock-update document, the
// delivery mark of an item and the open-consignment check.
#include "sales/dmVendas.h"
#include "finance/dmFinanceiro.h"
#include "fiscal/dmFiscal.h"
#include "sales/dmVendasInterno.h"
#include "sales/uServicosVendas.h"
#include "core/uDrvDev.h"
#include "core/uExcecao.h"
#include "core/uSQL.h"
#include "platform/db/Errors.h"
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QTime>
#include <QVariant>
#include <QVariantList>
#include <QStringLiteral>
#include <exception>
#include <utility>
#include <QChar>

using vendas::Valor;

// ---------------------------------------------------------------- header delete rules
void TdmVendas::quVendaBeforeDelete(db::DataSet& ds)
{
    // Everything that points at the order is removed or detached here, while the header row still
    // exists. The summary and the key are stored in members because quVendaAfterDelete can no
    // longer read them from the row.
    TraceScope t("[TdmGlobal.quVendaBeforeDelete]");
    DrvDevVerificarEvento(ds, "BEFOREDELETE");
    // Tag 9 tells this handler that the caller has already dealt with the password. ExcluiPedido
    // and DescartaPedidoSemItens set it just around their Delete; a delete with another Tag asks
    // here.
    if (ds.Tag != 9)
        VerificaValidadeSenha(Opcao("SENHAEXCLUSAOVENDAS"), QStringLiteral("Senha de Exclusão de Pedido de Vendas"));
    const QString numero = ds.FieldByName("NUMERO_PEDIDO").AsString();
    // The order of these four parts has to match the label "Num./Cliente/Data/Valor:" that
    // quVendaAfterDelete puts in front of them in the log.
    resumoExcluido_ = QStringList{numero, ds.FieldByName("CODIGO_CLIENTE").AsString(),
                                  ds.FieldByName("DATA_EMISSAO").DisplayText(),
                                  ds.FieldByName("VALOR_TOTAL").DisplayText()}
                          .join(" / ");
    if (QStringList{"S", "P", "X"}.contains(Opcao("GPGERAPV").toUpper()))
        ExcluiOrdemProducaoPedido(numero);
    vendas::Executa(dm_, "delete from AVEC85VO where VECODIGO = ?", {numero});
    vendas::Executa(dm_, "delete from AUGC70OB where OBCODIGO = ? and OBID = 'V'", {numero});
    // The AATC01AO row outlives the order: it loses its exit date, exit time and link, and AOBAIXA
    // goes back to 'A'.
    vendas::Executa(dm_, "update AATC01AO set AODATASAIDA = null, AOHORASAIDA = null, AOBAIXA = 'A', VECODIGO = null "
                         "where VECODIGO = ?",
                    {numero});
    // A table name cannot be a bound parameter, so it is put into the text from this fixed list,
    // while the order number stays bound.
    for (const char* tabela : {"AATC01AP", "AATC01AA"})
        vendas::Executa(dm_, QString("update %1 set VECODIGO = null where VECODIGO = ?").arg(tabela), {numero});
    // Same detaching as above, but these two tables hold the link in NUMERO_PEDIDO instead of
    // VECODIGO.
    for (const char* tabela : {"AATC01AV", "AATC01AX"})
        vendas::Executa(dm_, QString("update %1 set NUMERO_PEDIDO = null where NUMERO_PEDIDO = ?").arg(tabela), {numero});
    // The simulated receivables carry an "S" before the simulation number: if
    // PVRetornaNumeroSimulacao gives 123, the rows of document S123 go, and only for this customer
    // and VELOCAL.
    if (QStringList{"I", "R", "V"}.contains(Opcao("CRSALVASIMULA").toUpper()))
        vendas::Executa(dm_, "delete from ACRC5001 where NUMERO_DOCUMENTO = ? and CODIGO_CLIENTE = ? and CODIGO_FILIAL = ?",
                        {"S" + PVRetornaNumeroSimulacao(numero), ds.FieldByName("CODIGO_CLIENTE").AsString(),
                         ds.FieldByName("VELOCAL").AsString()});
    vendas::Executa(dm_, "delete from AVEC85AMVE where VECODIGO = ?", {numero});
    // the quotation catalogue exists only where the quotations are in use
    if (dm_.VerificaExistenciaTabelaCampo("AVEC85OR", "PDNUMERO_PEDIDO"))
        vendas::Executa(dm_, "update AVEC85OR set PDNUMERO_PEDIDO = null where PDNUMERO_PEDIDO = ?", {numero});
    // Built last, but still before the row is gone; quVendaAfterDelete writes this same member to
    // the record of deleted keys.
    dm_.MontaChavePrimariaExcluida(chaveVendaExcluida_, ds);
}

void TdmVendas::quVendaAfterDelete(db::DataSet& ds)
{
    TraceScope t("[TdmGlobal.quVendaAfterDelete]");
    DrvDevVerificarEvento(ds, "AFTERDELETE");
    // Nothing is read from ds at this point, only the members filled before the delete, so the two
    // handlers must run as a pair for the same row.
    dm_.GravaChavePrimariaExcluida(chaveVendaExcluida_, "AVEC8501");
    dm_.GravaLog(IbUserName, "Deletou Pedido de Vendas", "Num./Cliente/Data/Valor:" + resumoExcluido_, "AVEC8501",
                 QDate::currentDate(), QTime::currentTime());
    // the delete is made permanent with its audit row (a whole-order deletion commits once at its end)
    dm_.ConfirmaRetendo();
}

void TdmVendas::ExcluiOrdemProducaoPedido(const QString& numero)
{
    // The items go first because the subselect finds them through AGPC10OP.VECODIGO. With the
    // parent rows deleted first, it would return nothing and the items would stay behind.
    vendas::Executa(dm_, "delete from AGPC10OPIT where OPCODIGO in (select OPCODIGO from AGPC10OP where VECODIGO = ?)",
                    {numero});
    vendas::Executa(dm_, "delete from AGPC10OP where VECODIGO = ?", {numero});
}

// ---------------------------------------------------------------- a whole order
void TdmVendas::ExcluirPedidoVendaCorrente(const QString& numero)
{
    // This entry asks for the deletion password and keeps the wide copy of the items, since
    // comSenha decides both in ExcluiPedido.
    TraceScope t("[TdmGlobal.ExcluirPedidoVendaCorrente]");
    ExcluiPedido(numero, true, t);
}

void TdmVendas::ExcluirPedidoVendaJanela(const QString& numero)
{
    // The window's entry passes comSenha as false: ExcluiPedido asks for no password itself and
    // keeps the short copy of the items.
    TraceScope t("[TfmVendas.ExcluirPedidoVendaCorrente]");
    ExcluiPedido(numero, false, t);
}

void TdmVendas::DescartaPedidoSemItens()
{
    // Taking the number and clearing the member in one step means a second call finds it empty and
    // returns, even if this call leaves early below.
    const QString numero = std::exchange(pedidoSemItens_, QString());
    if (numero.isEmpty())
        return;
    TraceScope t("[TdmGlobal.DescartaPedidoSemItens]");
    // An item still being inserted is not in the table yet, so the count below would not see it;
    // cancelling it also frees the dataset before the header goes.
    if (quVendaItem.Active() && quVendaItem.State() == db::DataSetState::dsInsert)
        quVendaItem.Cancel();
    // The header is discarded only when it is open, not being edited, still on the remembered
    // order and without a stored item. The tests run from left to right, so the database is asked
    // last.
    if (!quVenda.Active() || quVenda.State() != db::DataSetState::dsBrowse ||
        quVenda.FieldByName("NUMERO_PEDIDO").AsString() != numero ||
        Valor(dm_, "select count(*) from AVEC85IT where NUMERO_PEDIDO = ?", {numero}).toInt() > 0)
        return;
    t("Pedido sem itens descartado: " + numero);
    // Delete fires the before and after handlers, so their clean-up, the audit row and the header
    // itself all fall inside this one unit.
    dm_.UmaUnidade("SP_DESCARTA_PEDIDO", [&] {
        quVenda.Tag = 9;   // no deletion password: the clerk only left what they began
        try {
            quVenda.Delete();
        } catch (...) {
            // Tag is put back on the failure path as well as on the normal one; left at 9, the
            // next header delete would skip the password.
            quVenda.Tag = 0;
            throw;
        }
        quVenda.Tag = 0;
    });
}

void TdmVendas::ExcluiPedido(const QString& numero, bool comSenha, const TraceScope& t)
{
    // The order of the steps matters: out of the queue, password, linked document, and only then
    // the copy and the deletion of items and header. An order that does not exist leaves the
    // dataset empty and ends the call quietly.
    GarantePedidoCarregado(numero);
    if (quVenda.IsEmpty())
        return;
    // 'N' is written when the order is queued and 'S' once its document exists. In both cases
    // RetiraPedidoVendaReserva clears the mark, calls the stock reservation with false and, where
    // PRLOTERESERVA is "S", resets the lots.
    const QString situacao = quVenda.FieldByName("IMPRESSO_NF").AsString();
    if (situacao == "S" || situacao == "N")
        RetiraPedidoVendaReserva(numero);
    // The deletes further down run with Tag 9, so on this path the password is asked once for the
    // whole order and not again by quVendaBeforeDelete.
    if (comSenha)
        VerificaValidadeSenha(Opcao("SENHAEXCLUSAOVENDAS"), QStringLiteral("Senha de Exclusão de Pedido de Vendas"));
    // Reloads only if the steps above left quVenda on another order or closed. The customer is
    // read now because the closing trace needs it after the row is gone.
    GarantePedidoCarregado(numero);
    const QString cliente = quVenda.FieldByName("CODIGO_CLIENTE").AsString();

    // the stock-update document goes through its own rules (stock and titles reversed as one unit of theirs)
    db::Query doc(&dm_.Database1, &dm_.IBTransaction1, "quExcluirPedidoDocumento");
    // At most one document is taken: the first one of series F that carries this order number.
    vendas::Abre(doc, "select first 1 DOCUMENTO, SERIE_DOC, COD_CLI, OPERACAO_DOC, LOCAL_DOC from ACEM1401 where "
                      "SERIE_DOC = 'F' and COD_PEDIDO = ?",
                 {numero});
    // An answer other than "Sim" keeps the document and the deletion of the order still goes on.
    // This step comes before the unit below is opened, so a failure in that unit does not bring
    // the document back.
    if (!doc.IsEmpty() &&
        MostraPergunta("Deseja excluir a atualização de estoque realizada pelo pedido corrente?", {"Sim", "Não"}) == "Sim")
        ExcluiDocumentoPedido(doc, numero);

    // the kept copy of the items, the items and the header go as one unit: one commit at the end, everything
    // undone on a failure
    try {
        // The copy has to come first, because it reads the item rows and, in the wide form, the
        // header row that the following steps delete.
        dm_.UmaUnidade("SP_EXCLUIR_PEDIDO", [&] {
            try {
                if (!comSenha) {   // the window keeps only the fourteen columns of the item
                    vendas::Executa(dm_,
                                    "insert into AVEC85LX (AUX2, AUX3, BAIXA, COD, CODIGO, DATA_EMISSAO, DESCONTO, "
                                    "ICMS, IPI, NUMERO_PEDIDO, OBS, QUANTIDADE, TOTAL_UNIT, VALOR) select AUX2, AUX3, "
                                    "BAIXA, COD, CODIGO, DATA_EMISSAO, DESCONTO, ICMS, IPI, NUMERO_PEDIDO, OBS, "
                                    "QUANTIDADE, TOTAL_UNIT, VALOR from AVEC85IT where NUMERO_PEDIDO = ?",
                                    {numero});
                } else {
                    // Columns are paired by position, so both lists must change together. The last
                    // five values come from the header and not from the item: customer, seller,
                    // operation, due-date table and ASCODIGO.
                    vendas::Executa(dm_,
                                    "insert into AVEC85LX (AUX2, AUX3, BAIXA, COD, CODIGO, DATA_EMISSAO, DESCONTO, "
                                    "ICMS, IPI, NUMERO_PEDIDO, OBS, QUANTIDADE, TOTAL_UNIT, VALOR, leCodigo, "
                                    "veitComissao, veitNumeroSerie, aoCodigo, veitUnidade, grCodigo, veitMedidaInf1, "
                                    "veitMedidaInf2, veitInformacao, clCodigo, foCodigoVendedor, ofCodigo, tvCodigo, "
                                    "ASCODIGO) "
                                    "select it.AUX2, it.AUX3, it.BAIXA, it.COD, it.CODIGO, it.DATA_EMISSAO, "
                                    "it.DESCONTO, it.ICMS, it.IPI, it.NUMERO_PEDIDO, it.OBS, it.QUANTIDADE, "
                                    "it.TOTAL_UNIT, it.VALOR, it.leCodigo, it.veitComissao, it.veitNumeroSerie, "
                                    "it.aoCodigo, it.veitUnidade, it.grCodigo, it.veitMedidaInf1, it.veitMedidaInf2, "
                                    "it.veitInformacao, ped.CODIGO_CLIENTE, ped.CODIGO_VENDEDOR, ped.OPERACAO, "
                                    "ped.TABELA_VENCIMENTO, ped.ASCODIGO "
                                    "from AVEC85IT it join AVEC8501 ped on ped.NUMERO_PEDIDO = it.NUMERO_PEDIDO "
                                    "where it.NUMERO_PEDIDO = ?",
                                    {numero});
                }
            } catch (const std::exception& e) {
                TratarExcecaoBanco("ExcluirPedidoVendaCorrente", e, "AVEC85LX");
            }
            const QString generico = Opcao("GPITEMGENERICO").toUpper();
            // The same arguments are used again after each delete in the loop, so that the reload
            // shows the same list. Unlike RecarregaItensFila, this call leaves the second argument
            // empty.
            CarregaPedidoVendaItem(numero, {}, {}, generico == "V" || generico == "A");
            quVendaItem.DisableControls();
            quVendaItem.Tag = 9;
            try {
                // Rows go one by one through the dataset, so its delete events run for each, and
                // the list is read again after each one. Three items mean three deletes and three
                // reloads; the loop ends when a reload comes back empty, so a delete must either
                // remove the row or throw.
                while (quVendaItem.Active() && !quVendaItem.IsEmpty()) {
                    quVendaItem.First();
                    quVendaItem.Delete();
                    CarregaPedidoVendaItem(numero, {}, {}, generico == "V" || generico == "A");
                }
            } catch (...) {
                // Tag and the disabled controls are restored before the exception goes on;
                // otherwise the item grid would stay frozen and later deletes would still run with
                // Tag 9.
                quVendaItem.Tag = 0;
                quVendaItem.EnableControls();
                throw;
            }
            quVendaItem.Tag = 0;
            quVendaItem.EnableControls();
            // The header goes after its items. It is checked again here because the item deletes
            // and reloads may have left quVenda elsewhere.
            GarantePedidoCarregado(numero);
            quVenda.Tag = 9;
            try {
                if (!quVenda.IsEmpty())
                    quVenda.Delete();
            } catch (...) {
                quVenda.Tag = 0;
                throw;
            }
            quVenda.Tag = 0;
        });
    } catch (...) {
        // The unit has been undone at this point but the datasets may still show the half-deleted
        // state. The items are closed and the header is read again before the error goes to the
        // caller.
        quVendaItem.Close();
        CarregaPedidoVenda(numero);
        throw;
    }
    t("Pedido excluído: " + numero + " Cliente: " + cliente);
}

void TdmVendas::ExcluiDocumentoPedido(db::Query& doc, const QString& numero)
{
    // The five key values are copied at the start and must keep the order of the where clause of
    // the ACEM1401 update below, which binds this list as it stands.
    const QVariantList chave{doc.FieldByName("DOCUMENTO").AsVariant(), doc.FieldByName("SERIE_DOC").AsVariant(),
                             doc.FieldByName("COD_CLI").AsVariant(), doc.FieldByName("OPERACAO_DOC").AsVariant(),
                             doc.FieldByName("LOCAL_DOC").AsVariant()};
    // The fiscal module may be absent. The code counts on RotinaNaoDisponivel not returning, since
    // the pointer is used straight afterwards.
    TdmFiscal* fiscal = dmFiscal();
    if (!fiscal)
        RotinaNaoDisponivel("CarregarDocumento");
    // Makes the document current, because ExcluirDocumentoCorrente at the end takes no key. The
    // customer comes before the series in these arguments, unlike in the select.
    fiscal->CarregarDocumento(doc.FieldByName("DOCUMENTO").AsString(), doc.FieldByName("COD_CLI").AsString(),
                              doc.FieldByName("SERIE_DOC").AsString(), doc.FieldByName("OPERACAO_DOC").AsString(),
                              doc.FieldByName("LOCAL_DOC").AsString());
    // Receivables are looked up by the number padded with zeros to six places: 123 becomes
    // "000123", while a longer number such as 1234567 stays whole.
    const QString documento = QString("%1").arg(doc.FieldByName("DOCUMENTO").AsInteger(), 6, 10, QChar('0'));
    const QString cliente = doc.FieldByName("COD_CLI").AsString();
    const QString filial = doc.FieldByName("LOCAL_DOC").AsString();
    db::Query parc(&dm_.Database1, &dm_.IBTransaction1, "quExcluirPedidoParcelas");
    const QString sqlParcelas = "select NUMERO_DOCUMENTO, SEQUENCIA, TIPO_DOCUMENTO, SITUACAO_DOCUMENTO from ACRC5001 "
                                "where NUMERO_DOCUMENTO = ? and CODIGO_CLIENTE = ? and CODIGO_FILIAL = ? order by SEQUENCIA";
    // Sorted by SEQUENCIA, so the credit test below looks at the lowest instalment only.
    vendas::Abre(parc, sqlParcelas, {documento, cliente, filial});
    if (!parc.IsEmpty() && parc.FieldByName("TIPO_DOCUMENTO").AsString() == "CR" &&
        parc.FieldByName("SITUACAO_DOCUMENTO").AsString() == "*") {
        // a used credit is not lost: it moves to the customer's latest other receivable as an open credit
        const QString destino =
            Valor(dm_, "select max(NUMERO_DOCUMENTO) from ACRC5001 where CODIGO_CLIENTE = ? and NUMERO_DOCUMENTO <> ?",
                  {cliente, documento})
                .toString();
        // If the customer has no other receivable, max() gives null, destino is empty and the
        // credit row keeps its number, so the loop below handles it like the others.
        if (!destino.isEmpty()) {
            // Next free sequence at the destination: if its highest is 3, the credit becomes 4 and
            // does not collide with an existing instalment.
            const double sequencia =
                Valor(dm_, "select max(SEQUENCIA) from ACRC5001 where CODIGO_CLIENTE = ? and NUMERO_DOCUMENTO = ?",
                      {cliente, destino})
                    .toDouble() +
                1;
            // Only the one row with the sequence read above moves. Its payment is wiped in the
            // same statement, so it arrives with nothing paid and no payment date.
            vendas::Executa(dm_,
                            "update ACRC5001 set NUMERO_DOCUMENTO = ?, SEQUENCIA = ?, SITUACAO_DOCUMENTO = 'C', "
                            "TIPO_DOCUMENTO = 'CR', VALOR_PAGO = 0, DATA_PAGAMENTO = null where NUMERO_DOCUMENTO = ? and "
                            "CODIGO_CLIENTE = ? and CODIGO_FILIAL = ? and SEQUENCIA = ?",
                            {destino, sequencia, documento, cliente, filial, parc.FieldByName("SEQUENCIA").AsFloat()});
            dm_.ConfirmaRetendo();
        }
        // Read again because a moved credit no longer carries this document number; with the old
        // rows the loop would try to delete it under its former key.
        vendas::Abre(parc, sqlParcelas, {documento, cliente, filial});
    }
    // Each instalment stands alone: an ordinary error is logged and shown and the loop goes on to
    // the next one. An abort ends the whole deletion, which is why its catch comes before the
    // general one.
    for (parc.First(); !parc.Eof(); parc.Next()) {
        try {
            ParteFinanceiro("ExcluirParcelaReceber")
                .ExcluirParcelaReceber(documento, cliente, filial, parc.FieldByName("SEQUENCIA").AsFloat());
        } catch (const db::EAbort&) {
            throw;
        } catch (const std::exception& e) {
            TratarExcecaoBanco("ExcluirPedidoVendaCorrente", e, "1)");
            MostraAviso("Não foi possível excluir documento " + documento + "\n" + TratarExcecao(e));
        }
    }
    // The link to the order is cut before the document is deleted, using the key saved at the top
    // and not the query's current row.
    vendas::Executa(dm_, "update ACEM1401 set COD_PEDIDO = null where DOCUMENTO = ? and SERIE_DOC = ? and COD_CLI = ? and "
                         "OPERACAO_DOC = ? and LOCAL_DOC = ?",
                    chave);
    // the document is deleted through its own rules (stock and titles reversed)
    fiscal->ExcluirDocumentoCorrente();
    Log("[TdmGlobal.ExcluirPedidoVendaCorrente]", "Documento do pedido " + numero + " excluído");
}

// ---------------------------------------------------------------- delivery of an item
void TdmVendas::PVVerificaItemPedidoVendaEntregue(const QString& numero, const QString& produto,
                                                  const QString& documento, int sequencia, const QDateTime& data1,
                                                  const QDateTime& data2, bool atualizarTotais, bool recalcularImposto)
{
    // Wraps one item into the list form so that both calls share the same rules; data2 travels
    // with the item, while data1 stays the common fallback date.
    PVVerificaItensPedidoVendaEntregues(numero, documento, {{produto, sequencia, data2}}, data1, atualizarTotais,
                                        recalcularImposto);
}

void TdmVendas::PVVerificaItensPedidoVendaEntregues(const QString& numero, const QString& documento,
                                                    const std::vector<ItemPedidoEntregue>& itens,
                                                    const QDateTime& data1, bool atualizarTotais,
                                                    bool recalcularImposto)
{
    // Each item is first marked as fully delivered and committed. Only the modes "S" and "P" go on
    // to compare delivered with ordered and correct that mark.
    const QString parcial = Opcao("PVPARCIALUNICO").toUpper();
    // In mode "P" the printed quantity counts as delivered, in the others the item quantity.
    // AbreSituacaoPedidoVenda makes a matching choice when it counts back.
    const QString coluna = parcial == "P" ? "VEQUANTIDADEIMPRESSA" : "QUANTIDADE";
    // Starts with a space because it is appended directly to the statements; its three
    // placeholders are filled by chave in the same order.
    const QString onde = " where NUMERO_PEDIDO = ? and CODIGO = ? and COD = ?";
    // The quantity is added to what was delivered before: 4 already delivered plus 6 now gives 10,
    // and a null counts as 0. Calling this twice for the same delivery would therefore add it
    // twice.
    const QString sql = "update AVEC85IT set VEITCONTROLENF = 'S', VEITENTREGA = 'E', VEITENTREGADATA = ?, "
                        "VEITENTREGADOCUMENTO = ?, VEITENTREGAQUANTIDADE = coalesce(VEITENTREGAQUANTIDADE, 0) + "
                        "coalesce(" + coluna + ", 0)" + onde;
    const bool encomenda = Opcao("PVIMPORTAENTRADA").toUpper() == "M";
    const bool cliente34 = NumeroCliente() == 34;
    const bool baixarImprimirP = Opcao("PVBAIXARIMPRIMIR").toUpper() == "P";
    vendas::Comandos comandos(dm_);   // the same statements for every item
    for (const ItemPedidoEntregue& item : itens) {
        TraceScope t("[PVVerificaItemPedidoVendaEntregue]");
        const QDateTime& data2 = item.data2;
        // The item's own date wins only if it is valid and later than 1 January 2000; that day
        // itself, or an empty date, falls back to data1.
        const QDateTime data = data2.isValid() && data2.date() > QDate(2000, 1, 1) ? data2 : data1;
        const QVariantList chave{numero, item.produto, item.sequencia};
        if (bDetectarErroSQL)
            MostraAviso("Carregou Pedido Item.\n" + sql);
        comandos.Executa(sql, QVariantList{data, documento} + chave);
        // Committed per item, so the items already marked stay marked if a later one fails.
        dm_.ConfirmaRetendo();
        // Only rows still at 'I' move to 'P'; the extra condition leaves items in another order
        // state untouched.
        if (encomenda)
            comandos.Executa("update AVEC85IT set VEITENCOMENDASIT = 'P'" + onde + " and VEITENCOMENDASIT = 'I'", chave);
        // Outside the partial modes the 'E' written above is final and the remaining steps do not
        // apply.
        if (parcial != "S" && parcial != "P") {
            if (encomenda)   // nothing else was written since the last commit
                dm_.ConfirmaRetendo();
            continue;
        }
        // Read back after the update, so the delivered quantity already includes this delivery.
        db::Query& it = comandos.Abre("select VEITENTREGAQUANTIDADE, VEITENTREGATOTAL, VALOR, DESCONTO from AVEC85IT" +
                                          onde,
                                      chave);
        if (it.IsEmpty())
            continue;
        const double entregue = it.FieldByName("VEITENTREGAQUANTIDADE").AsFloat();
        const double total = it.FieldByName("VEITENTREGATOTAL").AsFloat();
        it.Close();
        // Partly delivered: with 6 of 10 the mark goes from 'E' back to 'I'. For customer number
        // 34 the item also keeps just the remainder, quantity 4, and at a price of 5.00 a total of
        // 20.00.
        if (entregue < total) {
            comandos.Executa(QString("update AVEC85IT set VEITENTREGA = 'I'%1").arg(
                                 cliente34 ? ", QUANTIDADE = VEITENTREGATOTAL - VEITENTREGAQUANTIDADE, TOTAL_UNIT = "
                                             "(VEITENTREGATOTAL - VEITENTREGAQUANTIDADE) * VALOR"
                                           : "") + onde,
                             chave);
            dm_.ConfirmaRetendo();
        } else if (!baixarImprimirP) {
            // Delivered in full. For customer 34 the remainder is stored, which is 0 when
            // delivered equals ordered. For the others the counted column takes the whole
            // delivered quantity and the total follows with the discount: 10 at 5.00 less 10
            // percent gives 45.00.
            if (cliente34)
                comandos.Executa("update AVEC85IT set QUANTIDADE = VEITENTREGATOTAL - VEITENTREGAQUANTIDADE, "
                                 "TOTAL_UNIT = (VEITENTREGATOTAL - VEITENTREGAQUANTIDADE) * VALOR" + onde,
                                 chave);
            else
                comandos.Executa("update AVEC85IT set " + coluna + " = ?, TOTAL_UNIT = ? * VALOR * (1 - "
                                 "coalesce(DESCONTO, 0) / 100)" + onde,
                                 QVariantList{entregue, entregue} + chave);
            dm_.ConfirmaRetendo();
        }
        // Runs after the quantities of this item are committed, so the stored order totals are
        // worked out from the new values; customer 34 gets this even when the caller did not ask.
        if (atualizarTotais || cliente34) {
            t(recalcularImposto ? "Totais e impostos do pedido" : "Totais do pedido");
            AtualizaTotaisGravados(numero);
            dm_.ConfirmaRetendo();
        }
    }
}

// ---------------------------------------------------------------- open consignment
void TdmVendas::VerificaVendaConsignada(const QString& cliente, const QString& operacao)
{
    TraceScope t("[TdmGlobal.VerificaVendaConsignada]");
    const QString senha = Opcao("SENHACONSIGNACAO");
    // The check applies only with a password set, a customer and an operation given, and an
    // operation of type "B". The type is looked up last, after the cheap tests.
    if (senha.isEmpty() || cliente.trimmed().isEmpty() || operacao.trimmed().isEmpty() ||
        TipoOperacao(operacao).trimmed().toUpper() != "B")
        return;
    MostraAviso(QStringLiteral("O sistema irá verificar se há consignações, pressione OK e aguarde um instante..."));
    // The look-back is one month or twelve. addMonths keeps to real dates: one month before 31
    // March is the last day of February.
    const int meses = Opcao("PVCONTACOMISSAO").toUpper() == "B" ? 1 : 12;
    db::Query q(&dm_.Database1, &dm_.IBTransaction1, "quVendaConsignada");
    // An item is open while the rows that name its document in AUX1, for the same product, add up
    // to less than its quantity: 7 against 10 is open, 10 against 10 is not, and no such row
    // counts as 0. The oldest open item comes first, and products starting with COL are left out.
    vendas::Abre(q,
                 "select first 1 it.CODIGOPRODUTO, it.DOCUMENTO from ACEM14IT it "
                 "join AFVC0901 ope on ope.COD_OP = it.COD_OP "
                 "where it.COD_CLI = ? and it.SERIE in ('01', 'F') and ope.TIPO_OP = 'B' and it.DATA >= ? "
                 "and it.CODIGOPRODUTO not starting with 'COL' "
                 "and coalesce((select sum(b.QUNATIDADEPRODUTO) from ACEM14IT b where b.AUX1 = cast(it.DOCUMENTO as "
                 "varchar(20)) and b.CODIGOPRODUTO = it.CODIGOPRODUTO), 0) < it.QUNATIDADEPRODUTO "
                 "order by it.DATA",
                 {cliente, QDate::currentDate().addMonths(-meses)});
    if (q.IsEmpty())
        return;
    // The prompt names the single row found, the oldest open item, even if the customer has more
    // of them.
    VerificaValidadeSenhaComTexto(senha, QStringLiteral("Senha Para Liberar Consignação"),
                                  "Cliente Possui o Produto Codigo " + q.FieldByName("CODIGOPRODUTO").AsString() +
                                      " da Nota Fiscal Consignada Nº " + q.FieldByName("DOCUMENTO").AsString() +
                                      " em Aberto!\nInforme a senha para liberar venda: ");
}
