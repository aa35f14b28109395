// Around the post and delete of a document item: a new item's defaults and line number, the after-post
// work, the checks and clean-up of a delete, serial numbers of configurable products, weights, the
// technical-assistance order fed by entries, and the small services the item rules lean on.
#include "dmFiscal.h"
#include "dmFiscalDocumentoInterno.h"
#include "core/uChaves.h"
#include "core/uDataModProdutos.h"
#include "core/uDrvDev.h"
#include "core/uExcecao.h"
#include "core/uNumeracao.h"
#include "core/uSQL.h"
#include "core/uSessao.h"
#include "core/uPedidoVendaAberto.h"
#include "platform/db/Errors.h"
#include "platform/siblings/Siblings.h"
#include "partners/dmParceiros.h"
#include "fiscal/uServicosFiscal.h"
#include "search/uPesquisaFornecedor.h"
#include <QApplication>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTableView>
#include <QTime>
#include <QVariant>
#include <exception>
#include <vector>

using documento::Codigo;
using documento::GravaNumero;
using documento::Numero;
using documento::NumeroM;
using documento::Texto;
using documento::TextoM;

QTime HoraSaidaDocumento(const QString& texto);

namespace {

// Key text for the delete log, joined by backslashes in the same order as the label
// Doc\Série\Local\Cli\Prod that quMovItemAfterDelete puts before it. COD_OP is not part of it, so
// two operations of one document read alike in the log.
QString ChaveTexto(db::DataSet& it)
{
    return Texto(it, "DOCUMENTO") + "\\" + Texto(it, "SERIE") + "\\" + Texto(it, "MELOCAL") + "\\" + Texto(it, "COD_CLI") + "\\" +
           Texto(it, "CODIGOPRODUTO");
}

} // namespace

// ---------------------------------------------------------------- new item and line number
void TdmFiscal::quMovItemNewRecord(db::DataSet& ds)
{
    // The header must exist before its items, so a header still being inserted is posted first.
    // That post stands outside the try: if it fails, the exception goes up and the item gets no
    // defaults.
    TraceScope t("[TdmGlobal.quMovItemNewRecord]");
    DrvDevVerificarEvento(ds, "ONNEWRECORD");
    if (quMov.State() == db::DataSetState::dsInsert)
        quMov.Post();
    try {
        // Runs before the assignments below, so the values they set have the last word.
        TdmGlobal::ZerarFloatField(ds);
        // A time without a date is stored on 30/12/1899, the zero day of the date type, so an exit
        // hour of 14:30 becomes 1899-12-30 14:30.
        ds.FieldByName("HORAMOVIMENTO")
            .SetAsDateTime(QDateTime(QDate(1899, 12, 30), HoraSaidaDocumento(Texto(quMov, "HORA_SAIDA"))));
        ds.FieldByName("MEITCFOP").SetAsString(Texto(quMov, "OPERACAO_DOC"));
        documento::GravaTexto(ds, "MEITROMANEIO", "N");
        GravaNumero(ds, "AOCODIGO", 0);
        // FindField gives null when the dataset does not carry this column, so the stamp is
        // optional; the other defaults use FieldByName and expect their columns to exist.
        if (db::Field* f = ds.FindField("UGMODIFICADO"))
            f->SetAsDateTime(QDateTime::currentDateTime());
        ::VerificaLocalEstoqueOperacao(Texto(quMov, "OPERACAO_DOC"), "LECODIGO", Texto(quMov, "COD_CLI"), &ds);
    } catch (const std::exception& e) {
        // A failing default is only traced. The new item stays open, but the defaults that come
        // after the failing one are left unset.
        t(QString("Exceção ignorada: ") + e.what());
    }
    // Puts the cursor back in the first column of the current row, only when the focus is in one
    // of the two item grids. Failures are swallowed because a cursor position must not stop an
    // insert.
    try {
        if (QWidget* w = QApplication::focusWidget()) {
            auto* grade = qobject_cast<QTableView*>(w);
            if (grade && (w->objectName() == "dbgdEntrada" || w->objectName() == "dbgdSaida") && grade->model())
                grade->setCurrentIndex(grade->model()->index(grade->currentIndex().row(), 0));
        }
    } catch (const std::exception&) {
    }
}

int TdmFiscal::RetornaSequenciaDocumentoAtual()
{
    TraceScope t("[TdmGlobal.RetornaSequenciaDocumentoAtual]");
    const QVariantMap r = Ler("select max(SEQUENCIA) as ULTIMA from ACEM14IT where DOCUMENTO = :DOCUMENTO"
                              " and SERIE = :SERIE and COD_CLI = :COD_CLI and COD_OP = :COD_OP",
                              {Codigo(Texto(quMovItem, "DOCUMENTO")), Texto(quMovItem, "SERIE"), Texto(quMovItem, "COD_CLI"),
                               Codigo(Texto(quMovItem, "COD_OP"))});
    return r.value("ULTIMA").toInt() + 1;
}

// ---------------------------------------------------------------- after post
void TdmFiscal::quMovItemAfterPost(db::DataSet& ds)
{
    TraceScope t("[TdmGlobal.quMovItemAfterPost]");
    auto P = [this](const char* c) { return dm_.ParamEmpresa(c); };
    dm_.ConfirmaRetendo();
    // Product and location are taken here because the collection branch further down can delete
    // the row and reopen the dataset; the later steps still need the values of the line that was
    // posted.
    const QString produto = Texto(ds, "CODIGOPRODUTO");
    const QString local = Texto(ds, "LECODIGO").trimmed();
    // In an "AC" document, once a product is posted with a location, its lines without one in the
    // same document are dropped. A null LECODIGO counts as empty through the coalesce.
    if (P("PRAVISALOCAL") == "B" && Texto(quMov, "SERIE_DOC").toUpper() == "AC" && !local.isEmpty()) {
        dm_.ExecutaNaQuery("quMovItemAfterPost",
                           QString("delete from ACEM14IT It where") + documento::CondicaoItens() +
                               " and It.CODIGOPRODUTO = :PRODUTO and coalesce(It.LECODIGO, '') = ''",
                           dm_.quExec,
                           documento::ChaveItens(Texto(ds, "DOCUMENTO"), Texto(ds, "SERIE"), Texto(ds, "COD_CLI"),
                                                 Texto(ds, "COD_OP"), Texto(ds, "MELOCAL")) + QVariantList{produto},
                           true);
    }
    // The flag is lowered before the call, so a failure or a nested post inside PosicaoEstoque
    // does not repeat the work on the next post.
    if (bMovItemProdutoAlterado) {
        bMovItemProdutoAlterado = false;
        PosicaoEstoque(sCodigoExcluido);
    }
    // The row just posted is taken out again and the dataset reopened. That can leave it empty,
    // which is why the refresh and the "AC" branch below test IsEmpty first.
    if (bMovItemColecaoAberta) {
        bMovItemColecaoAberta = false;
        ds.Delete();
        ds.Close();
        ds.Open();
    }
    if (P("PVCONTACOMISSAO") == "X")
        PosicaoEstoque(produto);
    bAtualizarEstoque = true;
    if (!ds.IsEmpty())
        ds.Refresh();
    // Automatic calculation is on unless the header says "N"; an empty field therefore counts as
    // on.
    SomaMovItem(Texto(quMov, "DOCUMENTO"), Texto(quMov, "SERIE_DOC"), Texto(quMov, "COD_CLI"), Texto(quMov, "OPERACAO_DOC"),
                Texto(quMov, "LOCAL_DOC"), Texto(quMov, "MECALCULOAUTOMATICO") != "N");
    // Price update and stock count apply to "AC" lines only. The price routine is a hook that may
    // be unset, so it is tested before the call; the count entry also needs a location.
    if (Texto(ds, "SERIE").toUpper() == "AC" && !ds.IsEmpty()) {
        if (AtualizaPrecoProdutoIndividual)
            AtualizaPrecoProdutoIndividual(Texto(quMov, "MECOMISSAOPAGO"), produto, Numero(ds, "PCO_CUSTO"), Numero(ds, "PCO_VENDA"),
                                           Numero(ds, "MEITCMV"), ds.FieldByName("DATA").AsDate());
        dm_.ConfirmaRetendo();
        if (!local.isEmpty())
            InserirBalancoItemGeral(produto, local, 0, true, false, false, false, QString());
    }
    if (P("NFDIVIDEVOLUME") == "P" &&
        (TipoOperacaoEntrada(Texto(quMov, "OPERACAO_DOC")) || Texto(quMov, "SERIE_DOC").toUpper() == "AC"))
        NFAtualizaPesoMedioProduto(produto, local);
    // Entries tied to a purchase order refresh its received quantity. The five document arguments
    // stay empty here, leaving product and order number as the only filters, while
    // quMovItemAfterDelete passes the full document key.
    if (Texto(quMov, "ENTRADA_SAIDA") == "E" && Numero(ds, "OCCODIGO") > 0 && Texto(ds, "SERIE").toUpper() != "AC" &&
        Texto(quMov, "OPERACAOP") != "CA" && AtualizaQuantidadeRecebidaOC)
        AtualizaQuantidadeRecebidaOC({}, {}, {}, {}, {}, produto, static_cast<int>(Numero(ds, "OCCODIGO")));
    DrvDevVerificarEvento(ds, "AFTERPOST");
}

// ---------------------------------------------------------------- delete
void TdmFiscal::quMovItemBeforeDelete(db::DataSet& ds)
{
    TraceScope t("[TdmGlobal.quMovItemBeforeDelete]");
    auto P = [this](const char* c) { return dm_.ParamEmpresa(c); };
    // VerificaBloqueioConversaoLivro has already shown its message when it returns true, so the
    // delete is cancelled here with EAbort and no second text.
    if (VerificaBloqueioConversaoLivro(Texto(ds, "DOCUMENTO"), Texto(ds, "COD_CLI"), Texto(ds, "SERIE"), Texto(ds, "COD_OP"),
                                       Texto(ds, "MELOCAL")))
        throw db::EAbort();
    if (NomeJanelaAtiva() == "fmSaida")
        MovVerificaAlteracaoSerie03(Texto(ds, "SERIE"));
    DrvDevVerificarEvento(ds, "BEFOREDELETE");
    // Both numbers must be above zero for the item to count as posted to accounting; one alone
    // does not block the delete.
    if (P("CBLOTEDIARIO") == "1" && Numero(ds, "LCRECODIGO") > 0 && Numero(ds, "LCSEQUENCIA") > 0)
        MostraErro(QStringLiteral("Não foi possível excluir registro.\rItem com lançamento contábil associado."));
    const QString es = Texto(quMov, "ENTRADA_SAIDA");
    // The direction decides before the series: an "AC" document marked "E" asks for the entry
    // password, and the balance password applies only when the direction is neither "E" nor "S".
    // In the remaining case the pointer is null and no password is asked.
    const char* senha = es == "E"   ? "SENHAEXCLUSAOENTRADA"
                        : es == "S" ? "SENHAEXCLUSAOSAIDA"
                        : Texto(ds, "SERIE").toUpper() == "AC" ? "SENHAEXCLUSAOBALANCO"
                                                            : nullptr;
    if (senha)
        VerificaValidadeSenha(P(senha), QStringLiteral("Senha de Exclusão de Movimento de Estoque"));
    const QString serie = Texto(quMov, "SERIE_DOC");
    const QString sql = GetSQLtextComFields(quMov);
    // The document type's procedure is called with "D" and the header's SQL, and an answer of "B"
    // cancels the delete. The branches exclude each other, so at most one procedure runs, and a
    // series whose parameter is not "S" is not consulted in its branch.
    if (P("NFE") == "S" && SerieNFe(serie)) {
        if (NFEExecutarProcedimento("D", sql) == "B")
            throw db::EAbort();
    } else if (P("NFSE") == "S" && SerieNFSe(serie)) {
        if (NFSEExecutarProcedimento("D", sql) == "B")
            throw db::EAbort();
    } else if (P("NFCE") == "S" && SerieNFCe(serie)) {
        if (NFCEExecutarProcedimento("D", sql) == "B")
            throw db::EAbort();
    }
    const QString produto = Texto(ds, "CODIGOPRODUTO");
    // After the delete the dataset no longer stands on this row, so product, line number and
    // purchase order are kept in members for quMovItemAfterDelete. The line number also serves the
    // clean-up statements below.
    sCodigoExcluido = produto;
    iSequenciaExcluida_ = ds.FieldByName("SEQUENCIA").AsInteger();
    iOrdemCompraExcluida_ = static_cast<int>(Numero(ds, "OCCODIGO"));
    // Optional service: nothing happens when no function has been installed.
    if (ServicosFiscal().AtualizaProdutoUltimaEmbalagem)
        ServicosFiscal().AtualizaProdutoUltimaEmbalagem(produto, Numero(ds, "AUX2"));
    // Only these five settings of UGNSPORUNIDADE clear the item's serial numbers here. The
    // header's order goes along, because with an order the remaining serial rows also change
    // status.
    const QString ns = P("UGNSPORUNIDADE");
    if (ns == "O" || ns == "F" || ns == "S" || ns == "L" || ns == "A")
        NFVerificaExclusaoNSItem(Texto(ds, "DOCUMENTO"), produto, Texto(ds, "COD_OP"), Texto(ds, "SERIE"), Texto(ds, "COD_CLI"),
                                 Texto(ds, "MELOCAL"), Texto(quMov, "COD_PEDIDO"));
    if (P("NFDIVIDEVOLUME") == "P" && TipoOperacaoEntrada(Texto(quMov, "OPERACAO_DOC")))
        NFAtualizaPesoMedioProduto(produto, Texto(ds, "LECODIGO").trimmed());
    // The item may be either end of a transfer link, as destination or as origin. MECHAVE is
    // listed twice because the values are matched to the parameters by position.
    if (P("NFTRANSFERENCIA") == "C")
        dm_.ExecutaNaQuery("quMovItemBeforeDelete",
                           "delete from Acem14MECO where prCodigo = :PRODUTO and (meChaveDestino = :CHAVE1"
                           " or meChaveOrigem = :CHAVE2)",
                           dm_.quExec, {produto, Numero(ds, "MECHAVE"), Numero(ds, "MECHAVE")}, true);
    // Notes hang on a composed text key plus the line number, with 'M' in OBID, so they have to be
    // removed by hand with the item.
    dm_.ExecutaNaQuery("quMovItemBeforeDelete",
                       "delete from AUGC70OB where OBID = 'M' and OBCODIGO = :CODIGO and OBSEQUENCIA = :SEQUENCIA",
                       dm_.quExec,
                       {documento::ChaveObservacao(Texto(ds, "MELOCAL"), Texto(ds, "DOCUMENTO"), Texto(ds, "SERIE"),
                                                   Texto(ds, "COD_OP"), Texto(ds, "COD_CLI")),
                        iSequenciaExcluida_},
                       true);
    // Removes the same serial rows as NFVerificaExclusaoNSItem, but under its own parameter, so it
    // also works when UGNSPORUNIDADE holds none of the five settings above.
    if (P("PRAPLICACAO") == "C")
        dm_.ExecutaNaQuery("quMovItemBeforeDelete",
                           "delete from AUGC50NS where PRCODIGO = :PRODUTO and MEDOCUMENTO = :DOCUMENTO and"
                           " MESERIE = :SERIE and MELOCAL = :MELOCAL and CLCODIGO = :CLCODIGO and " +
                               chaves::SQLOperacao("OFCODIGO") + " = :OFCODIGO",
                           dm_.quExec,
                           {produto, chaves::TextoDocumento(Texto(ds, "DOCUMENTO")), Texto(ds, "SERIE"), Texto(ds, "MELOCAL"),
                            Texto(ds, "COD_CLI"), chaves::ValorOperacao(Texto(ds, "COD_OP"))});
    // Accessories of the entry item are found by the header's MECHAVE and the line number. The
    // copies that OSAtualizaItemCorrentePelaEntrada makes for a service order are inserted without
    // those two columns, so this delete leaves them in place.
    dm_.ExecutaNaQuery("quMovItemBeforeDelete",
                       "delete from AATC01AOAD where MECHAVE = :MECHAVE and MEITSEQUENCIA = :SEQUENCIA", dm_.quExec,
                       {Numero(quMov, "MECHAVE"), iSequenciaExcluida_}, true);
    // Log text and primary key are built while the row can still be read; quMovItemAfterDelete
    // writes both once the delete has gone through.
    sAuxiliarExclusao = ChaveTexto(ds);
    dm_.MontaChavePrimariaExcluida(chaveItemExcluido_, ds);
}

// Finishes the delete from the values saved by quMovItemBeforeDelete, since ds has moved off the
// deleted row. The header still stands, so the document key comes from quMov. The dependent
// collection lines go before SomaMovItem, otherwise the totals would still include them.
void TdmFiscal::quMovItemAfterDelete(db::DataSet& ds)
{
    TraceScope t("[TdmGlobal.quMovItemAfterDelete]");
    DrvDevVerificarEvento(ds, "AFTERDELETE");
    dm_.GravaLog(IbUserName, "Deletou Item", R"(Doc\Série\Local\Cli\Prod:)" + sAuxiliarExclusao, "ACEM14IT",
                 QDate::currentDate(), QTime::currentTime());
    dm_.ConfirmaRetendo();
    PosicaoEstoque(sCodigoExcluido.toUpper());
    // A product code beginning with "COL" is the head line of a collection; deleting it takes
    // along the lines that were added under it.
    if (sCodigoExcluido.toUpper().startsWith("COL"))
        ExcluirColecaoDocumento(Texto(quMov, "DOCUMENTO"), Texto(quMov, "SERIE_DOC"), Texto(quMov, "COD_CLI"),
                                Texto(quMov, "OPERACAO_DOC"), sCodigoExcluido, iSequenciaExcluida_);
    SomaMovItem(Texto(quMov, "DOCUMENTO"), Texto(quMov, "SERIE_DOC"), Texto(quMov, "COD_CLI"), Texto(quMov, "OPERACAO_DOC"),
                Texto(quMov, "LOCAL_DOC"), Texto(quMov, "MECALCULOAUTOMATICO") != "N");
    // Only lines that pointed to a purchase order get here. The number is the one saved before the
    // delete, as the row holding it is gone.
    if (iOrdemCompraExcluida_ > 0 && AtualizaQuantidadeRecebidaOC)
        AtualizaQuantidadeRecebidaOC(Texto(quMov, "DOCUMENTO"), Texto(quMov, "SERIE_DOC"), Texto(quMov, "OPERACAO_DOC"),
                                     Texto(quMov, "COD_CLI"), Texto(quMov, "LOCAL_DOC"), sCodigoExcluido,
                                     iOrdemCompraExcluida_);
    // Written last, with the key put together before the delete, so a delete that was refused
    // leaves no record of a removed key.
    dm_.GravaChavePrimariaExcluida(chaveItemExcluido_, "ACEM14IT");
}

// Deletes the lines that belong to a collection whose head line, at iSequencia, has just been
// removed. It first measures the unbroken run of marked lines after the head and then deletes that
// run in one statement. Lines after a gap or after an ordinary item stay, even if they carry the
// mark.
void TdmFiscal::ExcluirColecaoDocumento(const QString& sDocumento, const QString& sSerie, const QString& sCliente,
                                        const QString& sOperacao, const QString& sColecao, int iSequencia)
{
    TraceScope t("[TdmGlobal.ExcluirColecaoDocumento]");
    // The three characters after "COL" name the collection: "COL012" looks for "012". The number
    // of products in it is the most lines the run can have, which keeps the search from reaching a
    // second collection further down.
    const int n = Ler("select count(*) as N from ACEC1101 where upper(COD_EMB_COLECAO) = :COLECAO",
                      {sColecao.mid(3, 3).toUpper()})
                      .value("N")
                      .toInt();
    // the lines of the collection follow it; the first line that is not one of them ends the run
    int ultima = iSequencia;
    db::Query q(&dm_.Database1, &dm_.IBTransaction1, "quColecaoDocumento");
    q.SetSQLText("select SEQUENCIA, upper(coalesce(OBSERVACAO_PRODUTO, '')) as OBS from ACEM14IT where"
                 " DOCUMENTO = :DOCUMENTO and SERIE = :SERIE and COD_CLI = :COD_CLI and COD_OP = :COD_OP"
                 " and SEQUENCIA > :INICIO and SEQUENCIA <= :FIM order by SEQUENCIA");
    q.ParamByName("DOCUMENTO").SetValue(Codigo(sDocumento));
    q.ParamByName("SERIE").SetAsString(sSerie);
    q.ParamByName("COD_CLI").SetAsString(sCliente);
    q.ParamByName("COD_OP").SetValue(Codigo(sOperacao));
    q.ParamByName("INICIO").SetAsInteger(iSequencia);
    q.ParamByName("FIM").SetAsInteger(iSequencia + n);
    q.Open();
    // Walks row and expected number together. With the head at 4 and n = 3, rows 5 to 7 are read;
    // if 5 and 6 are marked and 7 is not, ultima ends at 6. If 5 is missing, the first row is 6,
    // the numbers differ at once and nothing is deleted.
    for (int esperada = iSequencia + 1; !q.Eof(); q.Next(), ++esperada) {
        if (q.FieldByName("SEQUENCIA").AsInteger() != esperada || q.FieldByName("OBS").AsString() != "COLECAO FECHADA")
            break;
        ultima = esperada;
    }
    q.Close();
    // With no line found ultima still equals iSequencia and the statement is skipped. The mark is
    // tested again in the delete, so an unmarked line inside the range is not touched.
    if (ultima > iSequencia)
        dm_.ExecutaNaQuery("ExcluirColecaoDocumento",
                           "delete from ACEM14IT where DOCUMENTO = :DOCUMENTO and SERIE = :SERIE and COD_CLI = :COD_CLI"
                           " and COD_OP = :COD_OP and SEQUENCIA > :INICIO and SEQUENCIA <= :FIM"
                           " and upper(OBSERVACAO_PRODUTO) = 'COLECAO FECHADA'",
                           dm_.quExec, {Codigo(sDocumento), sSerie, sCliente, Codigo(sOperacao), iSequencia, ultima});
    dm_.ConfirmaRetendo();
}

// Clears the serial rows that an item holds and, when the document comes from a sales order, sets
// the status of the serial rows of that product still tied to the order. Called from
// quMovItemBeforeDelete while the item still exists.
void TdmFiscal::NFVerificaExclusaoNSItem(const QString& sDocumento, const QString& sProduto, const QString& sOperacao,
                                         const QString& sSerie, const QString& sCliente, const QString& sFilial,
                                         const QString& sPedido)
{
    TraceScope t("[TdmGlobal.NFVerificaExclusaoNSItem]");
    // the item's number and operation are integers; the serial rows keep the six-digit text and a text code
    dm_.ExecutaNaQuery("NFVerificaExclusaoNSItem",
                       "delete from AUGC50NS where MEDOCUMENTO = :DOCUMENTO and PRCODIGO = :PRODUTO and " +
                           chaves::SQLOperacao("OFCODIGO") +
                           " = :OPERACAO and MESERIE = :SERIE and CLCODIGO = :CLIENTE and MELOCAL = :FILIAL",
                       dm_.quExec,
                       {chaves::TextoDocumento(sDocumento), sProduto, chaves::ValorOperacao(sOperacao), sSerie, sCliente,
                        sFilial});
    // Without an order there are no order rows to restate; the delete above was all there was to
    // do.
    if (sPedido.trimmed().isEmpty())
        return;
    // The type is looked at before the direction: type "9" gives "E", any other operation that is
    // not an entry gives "D", and an entry of another type leaves status empty, so no update is
    // made.
    const QString tipo = TextoM(Ler("select TIPO_OP from AFVC0901 where COD_OP = :COD_OP", {Codigo(sOperacao)}), "TIPO_OP");
    QString status;
    if (tipo == "9")
        status = "E";
    else if (!TipoOperacaoEntrada(sOperacao))
        status = "D";
    // The filter is product and order, not the document, so every serial row of the product under
    // that order receives the status.
    if (!status.isEmpty())
        dm_.ExecutaNaQuery("NFVerificaExclusaoNSItem",
                           "update AUGC50NS set NSSTATUS = :STATUS where PRCODIGO = :PRODUTO and VECODIGO = :PEDIDO",
                           dm_.quExec, {status, sProduto, sPedido});
}

// ---------------------------------------------------------------- serial numbers of configurable products
void TdmFiscal::MovItemNSMovimento()
{
    TraceScope t("[TdmGlobal.MovItemNSMovimento]");
    db::DataSet& it = quMovItem;
    auto P = [this](const char* c) { return dm_.ParamEmpresa(c); };
    const QString produto = Texto(it, "CODIGOPRODUTO");
    const bool emEdicao = it.State() == db::DataSetState::dsEdit || it.State() == db::DataSetState::dsInsert;
    // A new line always counts as changed; an existing one only when its quantity differs from the
    // stored value. Editing another field alone does not reopen the serial selection.
    const bool mudou = it.State() == db::DataSetState::dsInsert ||
                       it.FieldByName("QUNATIDADEPRODUTO").OldValue() != it.FieldByName("QUNATIDADEPRODUTO").Value();
    // A serial number is free when none of these six links is filled; null and 0 mean the same.
    // The text begins with "and" because the selection screen receives it as an extra condition.
    const QString livres = QStringLiteral(
        " and coalesce(VECODIGO, 0) = 0 and coalesce(OCCODIGO, 0) = 0 and coalesce(OPCODIGO, 0) = 0 and"
        " coalesce(CMCODIGO, 0) = 0 and coalesce(ACCODIGO, 0) = 0 and coalesce(AOCODIGO, 0) = 0");
    const QString pedido = Texto(quMov, "COD_PEDIDO");
    // The item's key, appended to both insert calls in this order. The variable shares its name
    // with the namespace chaves, which works because a name before :: is looked up only among
    // namespaces and types.
    QVariantList chaves{Texto(it, "DOCUMENTO"), Texto(it, "COD_CLI"), Texto(it, "COD_OP"), Texto(it, "SERIE"), Texto(it, "MELOCAL")};
    // Only outgoing documents outside the "AC" series choose serial numbers, and the two generic
    // products are exempt. Codes are trimmed on both sides, since padding would otherwise make
    // equal codes differ.
    if (mudou && Texto(quMov, "ENTRADA_SAIDA") == "S" && Texto(quMov, "SERIE_DOC").toUpper() != "AC" &&
        produto.trimmed() != P("PRGENERICO1").trimmed() && produto.trimmed() != P("PRGENERICO2").trimmed()) {
        const QVariantMap pr = Ler("select PRGERANS, LOCALIZACAO from ACEC1101 where CODIGO = :CODIGO", {produto});
        // Shared member: it holds the product's serial mode here and is overwritten with the
        // chosen number in the "Ú" branch, so do not read it as the mode after that point.
        sAuxiliarGeral = TextoM(pr, "PRGERANS");
        const QString localProduto = TextoM(pr, "LOCALIZACAO");
        // A filled MEITNUMEROSERIE means the choice was already made for this item, and the
        // selection is not offered again.
        if (Texto(it, "MEITNUMEROSERIE").trimmed().isEmpty()) {
            if (sAuxiliarGeral == "O") {
                // Earlier picks of this product for the order are dropped before a new choice,
                // except rows already linked through OPCODIGO.
                dm_.ExecutaNaQuery("MovItemNSMovimento",
                                   "delete from AUGC50NS where PRCODIGO = :PRODUTO and VECODIGO = :PEDIDO and"
                                   " coalesce(OPCODIGO, 0) = 0",
                                   dm_.quExec, {produto, pedido});
                // The arguments go by position. Position 9 starts empty and is read back after the
                // call as the list of chosen numbers, so inserting or removing an entry before it
                // would break the next step.
                QVariantList a{"D", produto, livres + " and LECODIGO = " + StrToSQL(localProduto),
                               pedido, QString(), QString(), QString(), 0, 0, QString(), true, 0,
                               QString(), QString(), QString(), QString(), QString(), false};
                // A positive result is how many numbers were picked, -1 means none was available,
                // and 0 or another negative means nothing was selected. A positive result outside
                // edit or insert changes nothing and shows no message.
                const int escolhidos = siblings::Call("Mor3Out70", "SelecionaNumerosSerie", a).toInt();
                if (escolhidos > 0 && emEdicao) {
                    // The quantity follows the selection: if the user typed 5 and picked 3
                    // numbers, the item ends with 3.
                    it.FieldByName("QUNATIDADEPRODUTO").SetAsFloat(escolhidos);
                    QVariantList r{a.value(9), produto, "D", pedido, QString(), QString(), QString(), QString(),
                                   QString(), localProduto, "Movimento de Entrada"};
                    r += chaves;
                    siblings::Call("Mor3Out70", "InserirRegistroNumerosSerieProduto", r);
                    // The marker stands for several numbers that do not fit one field. Being
                    // non-empty, it also keeps the selection from opening again for this item.
                    documento::GravaTexto(it, "MEITNUMEROSERIE", "<selecionado>");
                } else if (escolhidos == -1) {
                    MostraAviso(QStringLiteral("Número(s) de Série não disponível(eis)!"), true);
                } else if (escolhidos <= 0) {
                    MostraAviso(QStringLiteral("Número(s) de Série não selecionado(s)!"));
                }
            } else if (sAuxiliarGeral == QStringLiteral("Ú")) {
                // In this mode the rows to be replaced are found by the item's own document key,
                // not by the sales order as in the "O" branch.
                dm_.ExecutaNaQuery("MovItemNSMovimento",
                                   "delete from AUGC50NS where PRCODIGO = :PRODUTO and MEDOCUMENTO = :DOCUMENTO and"
                                   " MESERIE = :SERIE and MELOCAL = :MELOCAL and CLCODIGO = :CLCODIGO and " +
                                       chaves::SQLOperacao("OFCODIGO") + " = :OFCODIGO",
                                   dm_.quExec,
                                   {produto, chaves::TextoDocumento(Texto(it, "DOCUMENTO")), Texto(it, "SERIE"),
                                    Texto(it, "MELOCAL"), Texto(it, "COD_CLI"), chaves::ValorOperacao(Texto(it, "COD_OP"))});
                // The number must come from the location flagged LEORIGEM = 'S'; the selection
                // below is limited to it instead of to the product's own location.
                const QString origem = TextoM(Ler("select CODIGO from ACEC1401 where LEORIGEM = 'S'"), "CODIGO");
                if (origem != localProduto.trimmed())
                    MostraAviso(QStringLiteral("Aviso: operação abortada.\rO local de Origem do Produto difere do Local atual!"),
                                true);
                QVariantList a{"D", produto, livres + " and LECODIGO = " + StrToSQL(origem),
                               pedido, QString(), pedido, QString(), 0, 0, QString(), true, 0,
                               QString(), QString(), QString(), QString(), QString(), true};
                const int escolhidos = siblings::Call("Mor3Out70", "SelecionaNumerosSerie", a).toInt();
                // This mode covers one unit with one number, so 0, -1 and 2 are all answered with
                // the same warning.
                if (escolhidos != 1)
                    MostraAviso(
                        QStringLiteral("Aviso: operação abortada.\rVerifique a Disponibilidade do Número de Série do Produto!"),
                        true);
                if (emEdicao) {
                    it.FieldByName("QUNATIDADEPRODUTO").SetAsFloat(1);
                    // The returned value carries single quotes for use in SQL. They are stripped
                    // for the text kept in the item, while the insert call still gets the value as
                    // returned.
                    sAuxiliarGeral = a.value(9).toString().remove('\'');
                    const QString destino = TextoM(Ler("select CODIGO from ACEC1401 where LESTATUSPEDIDO = '5'"), "CODIGO");
                    QVariantList r{a.value(9), produto, "I", pedido, QString(), QString(), QString(), QString(),
                                   QString(), destino, "Movimento de Saída"};
                    r += chaves;
                    siblings::Call("Mor3Out70", "InserirRegistroNumerosSerieProduto", r);
                    documento::GravaTexto(it, "MEITNUMEROSERIE", sAuxiliarGeral.trimmed());
                    // Comes after the insert call because it acts on the rows that call links to
                    // this document: all of them for this product end with status 'I'.
                    dm_.ExecutaNaQuery("MovItemNSMovimento",
                                       "update AUGC50NS set NSSTATUS = 'I' where PRCODIGO = :PRODUTO and"
                                       " MEDOCUMENTO = :DOCUMENTO and MESERIE = :SERIE and MELOCAL = :MELOCAL and"
                                       " CLCODIGO = :CLCODIGO and " + chaves::SQLOperacao("OFCODIGO") + " = :OFCODIGO",
                                       dm_.quExec,
                                       {produto, chaves::TextoDocumento(Texto(it, "DOCUMENTO")), Texto(it, "SERIE"),
                                        Texto(it, "MELOCAL"), Texto(it, "COD_CLI"), chaves::ValorOperacao(Texto(it, "COD_OP"))},
                                       true);
                }
            }
        }
    }
    // This check lies outside the serial block, so it runs on each call, whatever the direction,
    // series or product. It counts electronic invoices of this document with NESITUACAO 'V' and
    // NEAUTORIZADO 'A'; an item whose BAIXA is "C" is exempt from the warning.
    const int autorizadas = Ler("select count(*) as N from ACEM14NE where MEDOCUMENTO = :DOCUMENTO and"
                                " MESERIE = :SERIE and MEFILIAL = :FILIAL and CLCODIGO = :CLIENTE and OFCODIGO = :OPERACAO"
                                " and NESITUACAO = 'V' and NEAUTORIZADO = 'A'",
                                {Texto(it, "DOCUMENTO"), Texto(it, "SERIE"), Texto(it, "MELOCAL"), Texto(it, "COD_CLI"),
                                 Texto(it, "COD_OP")})
                                .value("N")
                                .toInt();
    if (autorizadas > 0 && Texto(it, "BAIXA") != "C")
        MostraAviso(QStringLiteral(
                        "Aviso: operação abortada.\rAlteração não é Permitida (NF-e já foi Validade e Autorizada/Anulada)!"),
                    true);
}

// ---------------------------------------------------------------- weights and quantities
void NFCarregaPesoLiquidoBruto(PesoItem& p)
{
    TraceScope t("[NFCarregaPesoLiquidoBruto]");
    p.rItemPesoBruto = p.rItemPesoLiquido = 0;
    TdmFiscal* f = dmFiscal();
    if (!f || !dmGlobal)
        return;
    const QString pesoQuantidade = dmGlobal->ParamEmpresa("NFPESOQUANTIDADE");
    QString observacao = p.sObservacao;
    // With weight taken from the quantity and the manual option "I", the note is ignored, so a
    // closed-collection line is weighed like any other.
    if (pesoQuantidade == "Q" && p.sOpcaoManual == "I")
        observacao.clear();
    // Closed-collection lines weigh nothing when the operation has OFCUPOMFISCAL "L". The
    // operation is looked up only after the note matches, which spares a query for ordinary items.
    if (observacao.trimmed().toUpper() == "COLECAO FECHADA" &&
        TextoM(f->Ler("select OFCUPOMFISCAL from AFVC0901 where COD_OP = :COD_OP", {Codigo(p.sOperacao)}),
            "OFCUPOMFISCAL") == "L") {
        t("Saiu do procedimento, pois é COLECAO FECHADA e OCUPOMFISCAL = \"L\"");
        return;
    }
    const QString romaneio = dmGlobal->ParamEmpresa("USOREMANEIO");
    if (romaneio == "S" || romaneio == "P") {
        // Under USOREMANEIO the quantity is itself the net weight, and the gross adds the lines
        // marked 'S' that refer to this one. A quantity of 100 with referring lines summing to 4
        // gives 104 gross and 100 net.
        p.rItemPesoBruto = p.rQuantidade +
                           NumeroM(f->Ler("select sum(QTDE_POSTERIOR_BALANCO) as S from ACEM14IT where meitRomaneio = 'S'"
                                      " and meitReferenciaSequencia = :SEQ and meitReferenciaSerie = :SERIE and"
                                      " meitReferenciaLocal = :LOCAL and meitReferenciaDocumento = :DOCUMENTO",
                                      {p.sSequencia, p.sSerie, p.sFilial, p.sDocumento}),
                               "S");
        p.rItemPesoLiquido = p.rQuantidade;
    } else if (pesoQuantidade == "Q" || pesoQuantidade == "S") {
        // Here the item is sold by weight, so its quantity serves as both weights and the
        // product's own weights are not used.
        p.rItemPesoBruto = p.rItemPesoLiquido = p.rQuantidade;
    } else if (p.rPesoBrutoProduto == 0) {
        // When the product has only one of the two weights, that one stands for both. For 10
        // units, net 2 and gross 0 give 20 and 20, while net 2 and gross 2.5 give 25 gross and 20
        // net. With neither, the result is 0.
        p.rItemPesoBruto = p.rItemPesoLiquido = p.rQuantidade * p.rPesoLiquidoProduto;
    } else if (p.rPesoLiquidoProduto == 0) {
        p.rItemPesoBruto = p.rItemPesoLiquido = p.rQuantidade * p.rPesoBrutoProduto;
    } else {
        p.rItemPesoBruto = p.rQuantidade * p.rPesoBrutoProduto;
        p.rItemPesoLiquido = p.rQuantidade * p.rPesoLiquidoProduto;
    }
    p.rTotalPesoBruto += p.rItemPesoBruto;
    p.rTotalPesoLiquido += p.rItemPesoLiquido;
    t("Peso Bruto:" + QString::number(p.rTotalPesoBruto));
    t("Peso Liquído:" + QString::number(p.rTotalPesoLiquido));
}

// Quantity to print for the current line of an invoice ("NF") or of a sales order ("PV"). The
// separate printed quantity wins only when NFQTDEIMPRESSA is "S" and the value is above zero;
// otherwise the normal quantity is used. Another type, or "PV" without order items at hand,
// returns 0.
double TdmFiscal::RetornaQuantidadeNormalImpressa(const QString& sTipo)
{
    TraceScope t("[TdmGlobal.RetornaQuantidadeNormalImpressa]");
    t("Tipo:" + sTipo);
    double r = 0;
    const bool impressa = dm_.ParamEmpresa("NFQTDEIMPRESSA") == "S";
    if (sTipo == "NF") {
        r = Numero(quMovItem, "QUNATIDADEPRODUTO");
        if (impressa && Numero(quMovItem, "MEITQUANTIDADEIMPRESSA") > 0)
            r = Numero(quMovItem, "MEITQUANTIDADEIMPRESSA");
    } else if (sTipo == "PV") {
        if (db::DataSet* pv = PedidoVendaItens()) {
            r = Numero(*pv, "QUANTIDADE");
            if (impressa && Numero(*pv, "VEQUANTIDADEIMPRESSA") > 0)
                r = Numero(*pv, "VEQUANTIDADEIMPRESSA");
        }
    }
    t("Resultado:" + QString::number(r));
    return r;
}

// Recomputes the product's average weight from all its stored lines, not by adjusting the previous
// average. It therefore reflects only what is already in ACEM14IT at the moment of the call.
void TdmFiscal::NFAtualizaPesoMedioProduto(const QString& sProduto, const QString& sLocal)
{
    TraceScope t("[TdmGlobal.NFAtualizaPesoMedioProduto]");
    // Total quantity over total reference quantity: lines of 50 for 20 and 70 for 20 give 120 / 40
    // = 3. Lines without average weight or with no positive quantity are left out. The case avoids
    // a division by zero and also turns an empty sum into 0, which is then written to the product.
    const QString razao = "select case when sum(MEITQUANTIDADEREFERENTE) > 0 then"
                          " sum(QUNATIDADEPRODUTO) / sum(MEITQUANTIDADEREFERENTE) else 0 end as R from ACEM14IT"
                          " where CODIGOPRODUTO = :PRODUTO and MEITPESOMEDIO > 0 and QUNATIDADEPRODUTO > 0";
    dm_.ExecutaNaQuery("NFAtualizaPesoMedioProduto", "update ACEC1101 set prPesoMedio = :R where CODIGO = :PRODUTO",
                       dm_.quExec, {NumeroM(Ler(razao, {sProduto}), "R"), sProduto}, true);
    // The same ratio limited to one location is kept in the position table. The list order differs
    // between the two statements: product then location for the ratio, and ratio, location,
    // product for the update.
    if (dm_.ParamEmpresa("PRSALVARPOSICAO") == "S" && !sLocal.isEmpty()) {
        t("PRSALVARPOSICAO=\"S\" and sLocalEstoque<>\"\"");
        dm_.ExecutaNaQuery("NFAtualizaPesoMedioProduto",
                           "update ACEC11PO set POPESOMEDIO = :R where LECODIGO = :LOCAL and PRCODIGO = :PRODUTO",
                           dm_.quExec, {NumeroM(Ler(razao + " and LECODIGO = :LOCAL", {sProduto, sLocal}), "R"), sLocal, sProduto},
                           true);
    }
}

// Puts the current entry item on a technical-assistance order, creating the order if needed, and
// returns its number. It returns 0 when the operation is not an entry, the item has no situation,
// or the situation is not set to "A" for automatic insertion.
int TdmFiscal::OSAtualizaItemCorrentePelaEntrada()
{
    TraceScope t("[TdmGlobal.OSAtualizaItemCorrentePelaEntrada]");
    if (!TipoOperacaoEntrada(Texto(quMov, "OPERACAO_DOC"))) {
        t("Saiu do procedimento , pois não é uma entrada");
        return 0;
    }
    const QString situacao = Texto(quMovItem, "ASCODIGO").trimmed();
    if (situacao.isEmpty()) {
        t("Saiu do procedimento , pois não tem uma situação vinculada no item");
        return 0;
    }
    if (TextoM(Ler("select ASINSERCAO from AATC01AS where ASCODIGO = :ASCODIGO", {situacao}), "ASINSERCAO") != "A") {
        t("Saiu do procedimento , pois a situação vinculada no item não é para fazer entrada automatica de OS");
        return 0;
    }
    // The item's own order comes first, then the header's. A new order is created only when both
    // are below 1, so later items of the same document join the order made for the first one.
    int ordem = static_cast<int>(Numero(quMovItem, "AOCODIGO"));
    if (ordem < 1)
        ordem = static_cast<int>(Numero(quMov, "AOCODIGO"));
    if (ordem < 1) {
        // The order needs a client while the entry has a supplier. The registered link is tried
        // first, then the conversion of the supplier, and the user is asked only when both give
        // nothing.
        const QString fornecedor = Texto(quMov, "COD_CLI");
        QString cliente = TextoM(Ler("select CLCODIGO from AUGC0501 where FCOD = :FCOD", {fornecedor}), "CLCODIGO");
        if (cliente.isEmpty())
            if (TdmParceiros* parceiros = dmParceiros)
                cliente = parceiros->TransformaFornecedorEmCliente(fornecedor, true, false, true);
        if (cliente.isEmpty()) {
            MostraAviso(QStringLiteral("Não foi possível transformar fornecedor em cliente.\rSelecione o fornecedor no cadastro."));
            QString tipo;
            ::SelecionaFornecedor(cliente, tipo);
        }
        // Starting situation of the new order; "0" is used when no situation has type 'I'.
        QString sitNova = TextoM(Ler("select ASCODIGO from AATC01AS where ASTIPO = 'I'"), "ASCODIGO");
        if (sitNova.isEmpty())
            sitNova = "0";
        // the number after the highest, or after the one another station took meanwhile
        const QString cabecalho =
            "insert into AATC01AO (aoCodigo, clCodigo, AoDataEntrada, veCodigo, aoObservacao, tvCodigo,"
            " asCodigo, ofCodigo, foCodigoVendedor, aoLocal, AOVALORTOTAL, AOBAIXA, FOCODIGOTRANSPORTE)"
            " select :ORDEM, :CLIENTE, DATA, COD_PEDIDO, OBSERVACAO_NF, TAB_VENC, :SITUACAO,"
            " OPERACAO_DOC, VENDEDOR_DOC, LOCAL_DOC, TOTAL_DOC, 'A', TRANSPORTADORA from ACEM1401"
            " where MECHAVE = :MECHAVE";
        try {
            // The header fields are copied by the database from the stored ACEM1401 row, so
            // changes still unposted in quMov do not reach the order. InsereAposMaior supplies the
            // number and the lambda does the insert with it.
            ordem = int(InsereAposMaior(dm_, "select max(AOCODIGO) from AATC01AO", {}, [&](qint64 n) {
                Executa(cabecalho, {int(n), cliente, sitNova, Numero(quMov, "MECHAVE")});
            }));
            dm_.ConfirmaRetendo();
        } catch (const db::EAbort&) {
            throw;
        } catch (const std::exception& e) {
            TratarExcecaoBanco("OSAtualizaItemCorrentePelaEntrada", e, cabecalho);
        }
        // A header in browse state refuses assignments, so it is opened for editing. It is not
        // posted here; the order number stays pending in quMov until the header is posted.
        if (quMov.State() == db::DataSetState::dsBrowse)
            quMov.Edit();
        GravaNumero(quMov, "AOCODIGO", ordem);
    }
    const int sequencia = quMovItem.FieldByName("SEQUENCIA").AsInteger();
    // The line number identifies the entry item within the order, so a second call for the same
    // line shows a notice instead of adding it twice. The order number is still returned.
    if (Ler("select count(*) as N from AATC01AOIT where AOCODIGO = :ORDEM and MEITSEQUENCIA = :SEQ", {ordem, sequencia})
            .value("N")
            .toInt() > 0) {
        MostraAviso("Item já foi inserido na ordem de serviço " + QString::number(ordem) +
                    "\rPressione qualquer tecla para continuar.");
    } else {
        dm_.ExecutaNaQuery("OSAtualizaItemCorrentePelaEntrada",
                           "insert into AATC01AOIT (AOITCODIGO, AOCODIGO, PRCODIGO, AOITEQUIPDESCRICAO, AOITQUANTIDADE,"
                           " MEITSEQUENCIA) values (gen_id(Gen_aoitCodigo, 1), :ORDEM, :PRODUTO, :DESCRICAO, :QTDE, :SEQ)",
                           dm_.quExec,
                           {ordem, Texto(quMovItem, "CODIGOPRODUTO"), Texto(quMovItem, "DESCRICAOPRODUTO"),
                            Numero(quMovItem, "QUNATIDADEPRODUTO"), sequencia},
                           true);
        // the accessories go to the order as copies: the entry item keeps its own rows (and takes them away
        // when it is deleted), the order's item keeps the copies
        const QVariant itemOrdem = Ler("select max(AOITCODIGO) as ULTIMO from AATC01AOIT").value("ULTIMO");
        struct Acessorio { QVariant codigo, quantidade; };
        // All rows are read and the query goes out of scope before the first insert, because the
        // copies go into the same table and each one is confirmed on its own.
        std::vector<Acessorio> acessorios;
        {
            db::Query q(&dm_.Database1, &dm_.IBTransaction1, "quAcessoriosEntrada");
            q.SetSQLText("select ADCODIGO, AOADQUANTIDADE from AATC01AOAD where MECHAVE = :MECHAVE and"
                         " MEITSEQUENCIA = :SEQ order by AOADCODIGO");
            q.ParamByName("MECHAVE").SetAsFloat(Numero(quMov, "MECHAVE"));
            q.ParamByName("SEQ").SetAsInteger(sequencia);
            q.Open();
            for (; !q.Eof(); q.Next())
                acessorios.push_back({q.Fields(0).Value(), q.Fields(1).Value()});
        }
        for (const Acessorio& a : acessorios) {
            InsereAposMaior(dm_, "select max(AOADCODIGO) from AATC01AOAD", {}, [&](qint64 n) {
                Executa("insert into AATC01AOAD (AOADCODIGO, ADCODIGO, AOADQUANTIDADE, AOCODIGO, AOITCODIGO)"
                        " values (:AOADCODIGO, :ADCODIGO, :QUANTIDADE, :ORDEM, :ITEM)",
                        {int(n), a.codigo, a.quantidade, ordem, itemOrdem});
            });
            dm_.ConfirmaRetendo();
        }
    }
    t("Resultado:" + QString::number(ordem));
    return ordem;
}

// ---------------------------------------------------------------- gross values, stock, locks
void TdmFiscal::MovItemTratarValorBruto()
{
    db::DataSet& it = quMovItem;
    // Keeps the discount field's OnChange detached while this object lives, so writing the
    // discount below does not set off the handler for a change made by the user.
    documento::Desligado<std::function<void(db::Field&)>> semDesconto(it.FieldByName("MEITVALORDESCONTO").OnChange);
    const double total = Numero(it, "VALOR_TOTAL_UNIT");
    // Situation "7" marks a service. The gross goes to the service field or to the item field, and
    // the other one is set to 0, so the same value is not counted in both.
    const bool servico = Texto(it, "COM_FAB_S_FS") == "7";
    GravaNumero(it, "MEITVALORBRUTOSERVICO", servico ? Arredonda2Monetario(total) : 0);
    GravaNumero(it, "MEITVALORBRUTOITEM", servico ? 0 : Arredonda2Monetario(total));
    // With a discount or tax relief the gross is rebuilt from price and quantity, and the discount
    // is what separates it from the total. At 10.00 x 3 with total 27.00, gross is 30.00 and
    // discount 3.00; a relief of 2.00 raises the discount to 5.00. With neither, the discount
    // field is left untouched here.
    if (Numero(it, "DESCONTOPRODUTO") > 0 || Numero(it, "MEITVALORDESONERACAO") > 0) {
        const double bruto = Arredonda2Monetario(Numero(it, "VALOR_UNITARIOPRODUTO") * Numero(it, "QUNATIDADEPRODUTO"));
        GravaNumero(it, "MEITVALORBRUTOSERVICO", servico ? bruto : 0);
        GravaNumero(it, "MEITVALORBRUTOITEM", servico ? 0 : bruto);
        GravaNumero(it, "MEITVALORDESCONTO", Arredonda2Monetario(Numero(it, "MEITVALORDESONERACAO") + bruto - total));
    }
    // The manual option "I" overrides both cases above: the total itself is the gross, without
    // discount, and it goes to the item field even for a service.
    if (Texto(it, "MEITOPCAOMANUAL") == "I") {
        GravaNumero(it, "MEITVALORBRUTOITEM", Arredonda2Monetario(total));
        GravaNumero(it, "MEITVALORDESCONTO", 0);
        GravaNumero(it, "MEITVALORBRUTOSERVICO", 0);
    }
    // Uses the item gross as settled above: 30.00 over 12 taxable units gives 2.5000. A service
    // has item gross 0 and so gets 0, unless the manual option moved its total there; a quantity
    // of zero skips the division.
    const double trib = Numero(it, "MEITQUANTIDADETRIB");
    GravaNumero(it, "MEITVALORUNITTRIB", trib > 0 ? Arredonda4Monetario(Numero(it, "MEITVALORBRUTOITEM") / trib) : 0);
}

// Tells whether the document has already been converted to the fiscal book, in which case its
// items are locked. It shows the reason itself, and the caller has to stop the operation when it
// returns true, as quMovItemBeforeDelete does.
bool TdmFiscal::VerificaBloqueioConversaoLivro(const QString& sDocumento, const QString& sCliente,
                                               const QString& sSerie, const QString& sOperacao, const QString& sFilial)
{
    TraceScope t("[TdmGlobal.VerificaBloqueioConversaoLivro]");
    if (Ler("select count(*) as N from ALFM20NF where MEDOCUMENTO = :DOCUMENTO and MEEMITENTE = :CLIENTE and"
            " MESERIE = :SERIE and MEOPERACAO = :OPERACAO and MELOCAL = :FILIAL",
            {documento::NumeroDocumento(sDocumento), sCliente, sSerie, sOperacao, sFilial})
            .value("N")
            .toInt() == 0)
        return false;
    MostraAviso(QStringLiteral("Registro não pode ser alterado após a conversão do livro fiscal.\r\rPara altera-lo será necessário excluir a conversão fiscal do documento"),
                true);
    return true;
}

