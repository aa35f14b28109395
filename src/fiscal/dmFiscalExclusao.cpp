// The deletion of a document header (quMov): every refusal and question first, nothing written; then one
// unit from the before-delete to the after-delete's commit that removes the items, serial numbers,
// observations, book rows, records, cash movements and links; the stock positions and other follow-ups
// after the commit. Also the edit locks of authorised electronic documents, the serial-number status of an
// annulment, the receivable lock of customer 4 and the removal of a document's references.
#include "dmFiscal.h"
#include "core/uChaves.h"
#include "dmFiscalDocumentoInterno.h"
#include "core/uDataModProdutos.h"
#include "core/uDrvDev.h"
#include "core/uExcecao.h"
#include "core/uSQL.h"
#include "core/uSessao.h"
#include "fiscal/uServicosFinanceiro.h"
#include "fiscal/uServicosFiscal.h"
#include "platform/db/Errors.h"
#include "platform/os/Protect.h"
#include "platform/siblings/Siblings.h"
#include "prompts/uAutorizacao.h"
#include "shared/uProgresso.h"
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QTime>
#include <QVariant>
#include <exception>
#include <functional>
#include <vector>

using documento::Codigo;
using documento::Numero;
using documento::NumeroDocumento;
using documento::Texto;
using documento::TextoM;


namespace {

// The document's statement with its values written in, as the electronic-document packages read it.
QString SQLComValoresDocumento(db::Query& q)
{
    QString sql = GetSQLtextComParametros(q, true);
    // The statement's text may end in a commented list of its parameters; it is cut off so that
    // only the SQL is handed over. Without that marker the text is returned whole.
    const int trailer = int(sql.indexOf("\n-- [Parametros]:"));
    return trailer >= 0 ? sql.left(trailer) : sql;
}

// Shared by the select and the delete of the items. The values are bound by position from
// documento::ChaveItens, so the order of the markers must stay the same as the order of that list.
const char* const condicaoItensExclusao =
    "DOCUMENTO = :DOCUMENTO and SERIE = :SERIE and COD_CLI = :COD_CLI and COD_OP = :COD_OP and MELOCAL = :MELOCAL";

// The condition that states the deleted key, as the integration replays it.
QString ChaveIntegracaoItem(const QString& documento, const QString& serie, const QString& cliente,
                            const QString& operacao, const QString& filial, const QString& produto)
{
    // Document and operation are written as numbers, so "000123" becomes DOCUMENTO=123, while the
    // other parts go through StrToSQL as text.
    return "DOCUMENTO=" + QString::number(documento.toLongLong()) + " and SERIE=" + StrToSQL(serie) +
           " and COD_CLI=" + StrToSQL(cliente) + " and COD_OP=" + QString::number(operacao.toLongLong()) +
           " and MELOCAL=" + StrToSQL(filial) + " and CODIGOPRODUTO=" + StrToSQL(produto);
}

} // namespace

// ---------------------------------------------------------------- the deletion: checks, then one unit
void TdmFiscal::quMovBeforeDelete(db::DataSet& ds)
{
    TraceScope t("[TdmGlobal.quMovBeforeDelete]");
    auto P = [this](const char* c) { return dm_.ParamEmpresa(c); };
    // The key is copied while the record still exists, since the later steps and the work after
    // the commit depend on it. It stays in this local object until all checks have passed, so a
    // refusal leaves neither a pending deletion nor an open unit behind.
    auto e = std::make_unique<ExclusaoDocumento>();
    e->documento = Texto(ds, "DOCUMENTO");
    e->serie = Texto(ds, "SERIE_DOC");
    e->cliente = Texto(ds, "COD_CLI");
    e->operacao = Texto(ds, "OPERACAO_DOC");
    e->filial = Texto(ds, "LOCAL_DOC");
    e->entradaSaida = Texto(ds, "ENTRADA_SAIDA");
    e->pedido = Texto(ds, "COD_PEDIDO").trimmed();
    e->data = ds.FieldByName("DATA").AsDateTime();
    e->contrato = static_cast<int>(Numero(ds, "ACCODIGO"));
    // 1 to 5: the refusals
    if (VerificaBloqueioConversaoLivro(e->documento, e->cliente, e->serie, e->operacao, e->filial))
        throw db::EAbort();
    // The series check applies only when the deletion starts from the window fmSaida.
    if (NomeJanelaAtiva() == "fmSaida")
        MovVerificaAlteracaoSerie03(e->serie);
    DrvDevVerificarEvento(ds, "BEFOREDELETE");
    // The password depends on the kind of document: entry, exit, or stock count (series AC, for
    // documents that are neither). Any other document asks for none.
    if (e->entradaSaida == "E")
        VerificaValidadeSenha(P("SENHAEXCLUSAOENTRADA"), QStringLiteral("Senha de Exclusão de Movimento de Estoque"));
    else if (e->entradaSaida == "S")
        VerificaValidadeSenha(P("SENHAEXCLUSAOSAIDA"), QStringLiteral("Senha de Exclusão de Movimento de Estoque"));
    else if (e->serie.toUpper() == "AC")
        VerificaValidadeSenha(P("SENHAEXCLUSAOBALANCO"), QStringLiteral("Senha de Exclusão de Balanço de Estoque"));
    // Stays empty when no electronic service applies, which counts as permission.
    QString resposta;
    // At most one service is asked, the first that is both switched on and responsible for the
    // series.
    if (P("NFE") == "S" && SerieNFe(e->serie))
        resposta = NFEExecutarProcedimento("D", SQLComValoresDocumento(quMov));
    else if (P("NFSE") == "S" && SerieNFSe(e->serie))
        resposta = NFSEExecutarProcedimento("D", SQLComValoresDocumento(quMov));
    else if (P("NFCE") == "S" && SerieNFCe(e->serie))
        resposta = NFCEExecutarProcedimento("D", SQLComValoresDocumento(quMov));
    // The answer "B" blocks the deletion, and no unit has been opened yet that would have to be
    // undone.
    if (resposta == "B")
        throw db::EAbort();
    // the questions, before anything is written (a unit holds its locks while a question is open)
    if (!e->pedido.isEmpty()) {
        const QString transferencia = P("NFTRANSFERENCIA");
        // With the parameter at "O" or "2" the order is reopened without asking; otherwise the
        // user decides.
        e->reabrirPedido = transferencia == "O" || transferencia == "2" ||
                           MostraPergunta(QStringLiteral("Deseja abrir situação do pedido?"), {"Sim", "Não"}) == "Sim";
    }
    // The count comes first, so the question appears only if the book really has a row for this
    // document. The answer is kept for step 9.
    e->excluirLivro =
        Ler("select count(*) as N from ALFM2001 where NUMERO_DOCUMENTO = :D and OPERACAO = :O and SERIE = :S and"
            " FILIAL = :F and EMITENTE = :E",
            {Codigo(e->documento), documento::CodigoLivro(e->operacao), e->serie, e->filial, e->cliente})
                .value("N")
                .toInt() > 0 &&
        MostraPergunta(QStringLiteral("Documento possui lançamento no livro fiscal. Deseja Excluir?"), {"Sim", "Não"}) ==
            "Sim";
    // 6 to 14 in one unit, closed by the after-delete's commit (or undone when the header's delete fails)
    dm_.AbreUnidade("SP_EXCLUSAO_DOCUMENTO");
    // From here on the member marks a deletion under way: the after-delete uses it to tell whether
    // a unit of this deletion is open.
    exclusao_ = std::move(e);
    // Any exception, including the user's stop in the progress window, clears the mark, undoes the
    // unit and is passed on, so that the header is not deleted after its dependents failed.
    try {
        ExcluiDependentesDocumento(*exclusao_);
    } catch (...) {
        exclusao_.reset();
        dm_.DesfazUnidade();
        throw;
    }
}

// Runs inside the unit opened by the before-delete and neither commits nor undoes that unit
// itself; an error simply leaves the method and the caller rolls back. The steps are ordered: the
// order is reopened while the items still exist, and the items are read before they are deleted.
void TdmFiscal::ExcluiDependentesDocumento(ExclusaoDocumento& e)
{
    auto P = [this](const char* c) { return dm_.ParamEmpresa(c); };
    // The item tables are addressed through chave, the others below through this number in its
    // text form.
    const QString numero = NumeroDocumento(e.documento);
    const QVariantList chave = documento::ChaveItens(e.documento, e.serie, e.cliente, e.operacao, e.filial);
    // The destructor clears bAtualizarEstoque on every way out, by exception as well.
    struct Fim {
        ~Fim() { bAtualizarEstoque = false; }
    } fim;
    // 6: the order or return the document came from (its items are still there for the reopening)
    if (e.reabrirPedido) {
        // For an exit the order is reopened through a hook that may not be installed; then this is
        // only logged and the deletion goes on. For an entry, COD_PEDIDO is the code of an
        // ADEC01DE record, whose print mark is cleared.
        if (e.entradaSaida != "E") {
            if (AbreSituacaoPedidoVenda)
                AbreSituacaoPedidoVenda(e.pedido, e.documento, e.serie, e.cliente, e.operacao, e.filial, false);
            else
                Log("[TdmGlobal.quMovBeforeDelete]", "Reabertura do pedido não disponível: " + e.pedido);
        } else {
            Executa("update ADEC01DE set DEFILAIMPRESSAO = null where DECODIGO = :D", {Codigo(e.pedido)});
        }
    }
    // 7: the packing lists
    const QString romaneio = P("USOREMANEIO");
    // Only "S" and "P" turn on the packing-list step; as above, a hook that is not set is logged
    // and not treated as an error.
    if (romaneio == "S" || romaneio == "P") {
        if (VerificaVinculoRomaneioAcem14it)
            VerificaVinculoRomaneioAcem14it(e.documento, e.serie, e.filial, e.cliente, e.operacao, "N");
        else
            Log("[TdmGlobal.quMovBeforeDelete]", "Vínculo de romaneio não disponível");
    }
    // 8: the items, read from the database whether the item dataset is open or not
    struct ItemExcluido {
        QString produto;
        // Kept for refreshing the received quantity of the purchase order after the commit.
        int ordemCompra = 0;
        // Taken from AUX2, a text column; text that is no number gives 0.
        double embalagem = 0;
    };
    std::vector<ItemExcluido> itens;
    {
        // A separate query on the same transaction, so quMovItem is neither needed nor moved. The
        // block ends its life before the deletes begin.
        db::Query q(&dm_.Database1, &dm_.IBTransaction1, "quItensExclusao");
        q.SetSQLText(QString("select CODIGOPRODUTO, OCCODIGO, AUX2 from ACEM14IT where ") + condicaoItensExclusao +
                     " order by SEQUENCIA");
        // Bound by position, in the order of condicaoItensExclusao.
        for (int i = 0; i < chave.size(); ++i)
            q.GetParams()[i].SetValue(chave[i]);
        q.Open();
        // The product is put in upper case here because the delete below compares it with
        // upper(CODIGOPRODUTO).
        for (; !q.Eof(); q.Next())
            itens.push_back({q.Fields(0).AsString().toUpper(), q.Fields(1).AsInteger(), q.Fields(2).AsString().toDouble()});
        q.Close();
    }
    // A document without items skips the progress window and all the follow-up work registered
    // here; the steps from 9 on still run.
    if (!itens.empty()) {
        // the module's progress window, modal while it runs; its stop undoes the whole deletion (the document's
        // unit), so the document stays as it was
        AndamentoProgresso andamento(int(itens.size()), QStringLiteral("Aguarde. Atualizando Estoque..."));
        const QString ns = P("UGNSPORUNIDADE");
        // Only these modes release the serial numbers item by item; mode "A" is handled once for
        // the whole document after the loop.
        const bool liberaNS = ns == "O" || ns == "F" || ns == "S" || ns == "L" || ns == "V";
        const QString obs = documento::ChaveObservacao(e.filial, e.documento, e.serie, e.operacao, e.cliente);
        QStringList chavesIntegracao;
        int linha = 0;
        for (const ItemExcluido& i : itens) {
            // Checked before each item. The abort travels up to the before-delete, which undoes
            // everything done so far, so a stop halfway leaves no partly deleted document.
            if (andamento.Interrompido()) {
                MostraAviso(QStringLiteral("Exclusão cancelada pelo usuário.\rO documento não foi excluído."));
                throw db::EAbort();
            }
            Executa("delete from AUGC70OB where OBID = 'M' and OBCODIGO = :C", {obs});
            andamento.Passo("Aguarde. Atualizando Estoque (" + QString::number(++linha) + ")...");
            // Set before the delete and collected after it, because the integration rows are
            // written only after the commit.
            sAuxiliarExclusao = ChaveIntegracaoItem(e.documento, e.serie, e.cliente, e.operacao, e.filial, i.produto);
            // Deletes by product, not by line: a product that stands on two lines loses both rows
            // in its first pass, and the second pass finds nothing.
            Executa(QString("delete from ACEM14IT where ") + condicaoItensExclusao + " and upper(CODIGOPRODUTO) = :PRODUTO",
                    chave + QVariantList{i.produto});
            chavesIntegracao << sAuxiliarExclusao;
            if (liberaNS)
                NFVerificaExclusaoNSItem(numero, i.produto, e.operacao, e.serie, e.cliente, e.filial, e.pedido);
        }
        // The sibling module receives the document's key as a finished where clause, so the values
        // are written in through StrToSQL instead of being bound.
        if (P("PRAPLICACAO") == "C" || ns == "A") {
            QVariantList argumentos{" where MEDOCUMENTO = " + StrToSQL(numero) + " and MESERIE = " + StrToSQL(e.serie) +
                                    " and MELOCAL = " + StrToSQL(e.filial) + " and CLCODIGO = " + StrToSQL(e.cliente) +
                                    " and OFCODIGO = " + StrToSQL(e.operacao)};
            siblings::Call("Mor3Out70", "ExcluirRegistroNumerosSerieProduto", argumentos);
        }
        andamento.Texto(QStringLiteral("Finalizando..."));
        // after the commit: the integration rows, the stock and last packing of each product, the received
        // quantities of an entry's purchase orders; a failure there is reported and the deletion stands
        const bool entrada = e.entradaSaida == "E";
        // A copy is essential: e refers to the object held by exclusao_, which is released before
        // the commit runs the registered work. The capture list copies the items and keys for the
        // same reason.
        const ExclusaoDocumento chaveDoc = e;
        dm_.AposConfirmar([this, itens, chavesIntegracao, entrada, chaveDoc] {
            // Runs each step on its own, so an error in one product does not keep the others from
            // being updated. The deletion is already committed by then: an abort is passed over in
            // silence and any other error is reported.
            auto relata = [](const char* passo, const std::function<void()>& f) {
                try {
                    f();
                } catch (const std::exception& ex) {
                    if (OperacaoAbortada(ex))
                        return;
                    TratarExcecaoBanco(QString("TdmGlobal.quMovAfterDelete ") + passo, ex);
                    MostraAviso("Documento excluído; falha ao atualizar o estoque dos produtos.\r" + TratarExcecao(ex));
                }
            };
            for (QString c : chavesIntegracao)
                relata("1)", [&] { dm_.GravaChavePrimariaExcluida(c, "ACEM14IT"); });
            for (const ItemExcluido& i : itens) {
                // Stock and packing share one step: if the stock update fails, the packing of that
                // product is skipped and the loop goes on with the next.
                relata("2)", [&] {
                    PosicaoEstoque(i.produto);
                    if (const auto& embalagem = ServicosFiscal().AtualizaProdutoUltimaEmbalagem)
                        embalagem(i.produto, i.embalagem);
                });
                // Only entries receive goods against a purchase order, so exits leave those
                // quantities alone.
                if (entrada && AtualizaQuantidadeRecebidaOC)
                    relata("3)", [&] {
                        AtualizaQuantidadeRecebidaOC(chaveDoc.documento, chaveDoc.serie, chaveDoc.operacao,
                                                     chaveDoc.cliente, chaveDoc.filial, i.produto, i.ordemCompra);
                    });
            }
        });
    }
    // 9: the book rows, when the user said so (their items go with them)
    if (e.excluirLivro) {
        const QVariantList livro{Codigo(e.documento), documento::CodigoLivro(e.operacao), e.serie, e.filial, e.cliente};
        // The same five columns as in the count that led to the question, so exactly the rows the
        // user was asked about are removed.
        const QString onde = "NUMERO_DOCUMENTO = :D and OPERACAO = :O and SERIE = :S and FILIAL = :F and EMITENTE = :E";
        // The items go first because they are found through their header rows; with the headers
        // gone, the subselect would return nothing and the items would remain.
        Executa("delete from ALFM20IT where FMCODIGO in (select CODIGO from ALFM2001 where " + onde + ")", livro);
        Executa("delete from ALFM2001 where " + onde, livro);
    }
    // 10 to 13: the contract's remittance, the electronic records, the cash movements, the links
    const QString aplicacao = P("PRAPLICACAO");
    // A contract code of 0 means the document has no contract, so there is no remittance to clear.
    if ((aplicacao == "C" || aplicacao == "E") && e.contrato > 0)
        Executa("update AATC05AC set ACNFREMESSA = null where ACCODIGO = :A", {e.contrato});
    Executa("delete from ACEM14NE where MEDOCUMENTO = :D and MESERIE = :S and MEFILIAL = :F and CLCODIGO = :C and"
            " OFCODIGO = :O",
            {numero, e.serie, e.filial, e.cliente, e.operacao});
    // The values follow the order of the markers in this statement, where the customer comes
    // before the series, unlike in the deletes around it.
    Executa("delete from ACXM80MV where DOCUMENTO = :D and COD_CLI = :C and SERIE_DOC = :S and OPERACAO_DOC = :O and"
            " LOCAL_DOC = :F",
            {numero, e.cliente, e.serie, e.operacao, e.filial});
    // the document's transport volumes go with it
    Executa("delete from ACEM14VL where MEDOCUMENTO = :D and MESERIE = :S and MELOCAL = :F and CLCODIGO = :C and"
            " OFCODIGO = :O",
            {numero, e.serie, e.filial, e.cliente, e.operacao});
    RetiraVinculoACEM14REF(e.documento, e.cliente, e.serie, e.filial, e.operacao, e.data);
    // 14: the header's key for the after-delete's integration row, the order and series for the cascade
    dm_.MontaChavePrimariaExcluida(sAuxiliarExclusaoACEM1401, quMov);
    // Position 0 is the order and position 1 the series; the after-delete reads them by these
    // positions, so the list is emptied first and filled in this order.
    slAuxGeral.clear();
    slAuxGeral << e.pedido << e.serie;
}

void TdmFiscal::quMovAfterDelete(db::DataSet& ds)
{
    TraceScope t("[TdmGlobal.quMovAfterDelete]");
    // The integration row and the event still belong to the unit: if either fails, the header and
    // all its dependents come back together.
    try {
        dm_.GravaChavePrimariaExcluida(sAuxiliarExclusaoACEM1401, "ACEM1401");
        DrvDevVerificarEvento(ds, "AFTERDELETE");
    } catch (...) {
        // Only a unit opened by this deletion is undone; without the mark the exception just
        // passes through.
        if (exclusao_) {
            exclusao_.reset();
            dm_.DesfazUnidade();
        }
        throw;
    }
    bAtualizarEstoque = false;
    // The commit, which also starts the work registered for afterwards. The cascade below comes
    // later, so an error in it no longer affects this document.
    ConcluiExclusaoDocumento();
    // The series test ends the cascade: deleting a series-F document leads back here with "F" in
    // position 1 and goes no further. The order is handed over as a copy, so the nested deletions
    // may refill slAuxGeral.
    if (dm_.ParamEmpresa("UGESPECIFICOEMPRESA").toInt() == 47 && slAuxGeral.value(1) != "F")
        ExcluiDocumentosSerieF(slAuxGeral.value(0));
}

// Closes the unit if this deletion opened one; otherwise it only confirms the current transaction.
void TdmFiscal::ConcluiExclusaoDocumento()
{
    if (!exclusao_) {
        dm_.ConfirmaRetendo();
        return;
    }
    // Cleared before the unit is concluded, so that work run by the commit, including further
    // deletions, does not find an old mark.
    exclusao_.reset();
    dm_.ConcluiUnidade();
}

// Customer 47: the series-F documents of the deleted document's order go with it, their receivables first.
void TdmFiscal::ExcluiDocumentosSerieF(const QString& sPedido)
{
    TraceScope t("[TdmGlobal.ExcluiDocumentosSerieF]");
    // An empty order would match series-F documents that have no order at all and are unrelated to
    // the deleted one.
    if (sPedido.trimmed().isEmpty())
        return;
    struct Documento {
        QString documento, cliente, operacao, filial;
    };
    // The whole list is read before the first deletion, as each one reloads quMov and commits,
    // which an open cursor should not have to span.
    std::vector<Documento> documentos;
    {
        db::Query q(&dm_.Database1, &dm_.IBTransaction1, "quDocumentosSerieF");
        q.SetSQLText("select DOCUMENTO, COD_CLI, OPERACAO_DOC, LOCAL_DOC from ACEM1401 where SERIE_DOC = 'F' and"
                     " COD_PEDIDO = :PEDIDO");
        q.ParamByName("PEDIDO").SetAsString(sPedido);
        q.Open();
        for (; !q.Eof(); q.Next())
            documentos.push_back({q.Fields(0).AsString(), q.Fields(1).AsString(), q.Fields(2).AsString(), q.Fields(3).AsString()});
        q.Close();
    }
    for (const Documento& d : documentos) {
        CarregarDocumento(d.documento, d.cliente, "F", d.operacao, d.filial);
        // Checks that the load really put a document of this order into quMov; otherwise the
        // Delete below would hit whatever record is current.
        if (!quMov.Active() || quMov.IsEmpty() || Texto(quMov, "COD_PEDIDO").trimmed() != sPedido.trimmed())
            continue;
        // The receivables go first, while quMov still holds the total passed along. If the service
        // is not installed this is traced and the document is deleted all the same.
        if (const auto& deleta = ServicosFinanceiro().DeletaContasReceberSaida)
            deleta(NumeroDocumento(d.documento), "F", d.cliente, d.operacao, d.filial, Numero(quMov, "TOTAL_DOC"));
        else
            t(QStringLiteral("Contas a receber não disponíveis"));
        // Passes through the same before- and after-delete handlers, so each document has its own
        // checks, questions and unit. One that fails leaves those already deleted as they are.
        quMov.Delete();
    }
}

void TdmFiscal::ExcluirDocumentoCorrente()
{
    TraceScope t("[TdmGlobal.ExcluirDocumentoCorrente]");
    // An unopened or empty quMov is passed over without a message; otherwise the delete handlers
    // above do the work.
    if (quMov.Active() && !quMov.IsEmpty())
        quMov.Delete();
}

// ---------------------------------------------------------------- references
void TdmFiscal::RetiraVinculoACEM14REF(const QString& sDocumento, const QString& sCliente, const QString& sSerie,
                                       const QString& sFilial, const QString& sOperacao, const QDateTime& dData)
{
    TraceScope t("[TdmGlobal.RetiraVinculoACEM14REF]");
    const QString numero = NumeroDocumento(sDocumento);
    // Declared outside the try so that the handler can report the statement that was running when
    // the error came.
    QString sql;
    try {
        dm_.UmaUnidade("SP_VINCULOS_DOCUMENTO", [&] {
            // Other documents may name a CN document as their freight; both columns are emptied,
            // so they stay but no longer point to it.
            if (sSerie == "CN") {
                sql = "update ACEM1401 set MEFRETEDOCUMENTO = null, MEFRETECN = null where MEFRETEDOCUMENTO = :D";
                Executa(sql, {numero});
            }
            const QVariantList chave{numero, sCliente, sSerie, sOperacao, sFilial, dData};
            // A reference names two documents, one in the REFO columns and one in the REFD
            // columns. The document may stand on either side, so both are searched.
            for (const char* lado : {"O", "D"}) {
                // arg replaces every %1 at once: with "O" the columns become REFODOCUMENTO,
                // REFOCOD_CLI and so on. The date is part of the match, so dData must be the one
                // stored with the reference.
                sql = QString("delete from ACEM14REF where REF%1DOCUMENTO = :D and REF%1COD_CLI = :C and"
                              " REF%1SERIE_DOC = :S and REF%1OPERACAO_DOC = :O and REF%1LOCAL_DOC = :F and"
                              " REF%1DATA = :DT")
                          .arg(QLatin1String(lado));
                Executa(sql, chave);
            }
        });
        dm_.ConfirmaRetendo();
    } catch (const db::EAbort&) {
        // An abort goes on to the caller; any other error is reported below and not thrown again.
        throw;
    } catch (const std::exception& e) {
        TratarExcecaoBanco("TdmGlobal.RetiraVinculoACEM14REF", e, sql);
        MostraAviso("Falha ao desfazer vinculos da nota.\r" + TratarExcecao(e));
    }
}

// ---------------------------------------------------------------- electronic documents already generated
namespace {

// "in (:E0, :E1, ...)" for the states, bound after the values given.
QString ListaEstadosDocumento(const QStringList& estados, QVariantList& valores)
{
    // The markers and the values grow together: states A and C after five key values give "(:E0,
    // :E1)" and a list of seven. The statement must therefore hold the key's markers before this
    // list.
    QStringList marcas;
    for (int i = 0; i < estados.size(); ++i) {
        marcas << ":E" + QString::number(i);
        valores << estados[i];
    }
    // An empty list gives "(null)", which is valid SQL and matches no row.
    return marcas.isEmpty() ? QStringLiteral("(null)") : "(" + marcas.join(", ") + ")";
}

} // namespace

namespace {

// A document's electronic records (ACEM14NE "NE", ACEM14CE "CE"): generated when one is authorised in a state of
// the list (or, for an NF-e, refused with reason 539), or when the newest is still being processed ("P").
bool DocumentoEletronicoGerado(TdmFiscal& f, const char* tabela, const char* prefixo, bool comMotivo539,
                               const QString& sDocumento, const QString& sCliente, const QString& sOperacao,
                               const QString& sSerie, const QString& sFilial, const QStringList& slEstados)
{
    // The two tables name their columns alike except for the prefix, so "NE" gives NEAUTORIZADO
    // and "CE" gives CEAUTORIZADO.
    const QString p = QString::fromLatin1(prefixo), de = " from " + QString::fromLatin1(tabela);
    const QVariantList chave{NumeroDocumento(sDocumento), sSerie, sFilial, sCliente, sOperacao};
    const QString onde = " where MEDOCUMENTO = :D and MESERIE = :S and MEFILIAL = :F and CLCODIGO = :C and OFCODIGO = :O";
    // A copy, because the states are appended to it; the second query needs the five key values
    // alone.
    QVariantList v = chave;
    const QString autorizado = p + "AUTORIZADO in " + ListaEstadosDocumento(slEstados, v);
    // The parentheses keep the or within this document's key; without them an authorised record of
    // any document would match.
    const QString condicao = comMotivo539 ? " and (NECODIGOMOTIVO = 539 or " + autorizado + ")" : " and " + autorizado;
    const int n = f.Ler("select count(*) as N" + de + onde + condicao, v).value("N").toInt();
    // The second query runs only if the count is 0. It looks at the record with the highest
    // SEQUENCIA alone: an older "P" followed by another situation does not count.
    return n > 0 || TextoM(f.Ler("select first 1 " + p + "SITUACAO as SITUACAO" + de + onde + " order by " + p +
                                     "SEQUENCIA desc",
                                 chave),
                           "SITUACAO") == "P";
}

} // namespace

// The only one of the three that also accepts reason 539, whatever states the caller lists.
bool TdmFiscal::NFENotaJaGerada(const QString& sDocumento, const QString& sCliente, const QString& sOperacao,
                                const QString& sSerie, const QString& sFilial, const QStringList& slEstados)
{
    TraceScope t("[TdmGlobal.NFENotaJaGerada]");
    return DocumentoEletronicoGerado(*this, "ACEM14NE", "NE", true, sDocumento, sCliente, sOperacao, sSerie, sFilial,
                                     slEstados);
}

// Reads the same table as the NF-e, but goes by the listed states and the newest record alone.
bool TdmFiscal::NFSENotaJaGerada(const QString& sDocumento, const QString& sCliente, const QString& sOperacao,
                                 const QString& sSerie, const QString& sFilial, const QStringList& slEstados)
{
    TraceScope t("[TdmGlobal.NFSENotaJaGerada]");
    return DocumentoEletronicoGerado(*this, "ACEM14NE", "NE", false, sDocumento, sCliente, sOperacao, sSerie, sFilial,
                                     slEstados);
}

// The same test on the records of ACEM14CE.
bool TdmFiscal::NFCENotaJaGerada(const QString& sDocumento, const QString& sCliente, const QString& sOperacao,
                                 const QString& sSerie, const QString& sFilial, const QStringList& slEstados)
{
    TraceScope t("[TdmGlobal.NFCENotaJaGerada]");
    return DocumentoEletronicoGerado(*this, "ACEM14CE", "CE", false, sDocumento, sCliente, sOperacao, sSerie, sFilial,
                                     slEstados);
}

// Stops an edit of the current document once its electronic counterpart has been generated:
// pending changes in item and header are dropped and the user is told why. A record still being
// processed blocks as well, since the checks above report it as generated.
void TdmFiscal::BloquearNFeAutorizada()
{
    TraceScope t("[TdmGlobal.BloquearNFeAutorizada]");
    auto P = [this](const char* c) { return dm_.ParamEmpresa(c); };
    const QString documento = Texto(quMov, "DOCUMENTO"), cliente = Texto(quMov, "COD_CLI"),
                  operacao = Texto(quMov, "OPERACAO_DOC"), serie = Texto(quMov, "SERIE_DOC"),
                  filial = Texto(quMov, "LOCAL_DOC");
    QString mensagem;
    // Series and parameter choose a single check, as in the deletion. State "D" is asked for only
    // with the NF-e.
    if (P("NFE") == "S" && SerieNFe(serie)) {
        if (NFENotaJaGerada(documento, cliente, operacao, serie, filial, {"A", "C", "D"}))
            mensagem = QStringLiteral("Não é possível Alterar uma NF-e autorizada, cancelada ou denegada.");
    } else if (P("NFSE") == "S" && SerieNFSe(serie)) {
        if (NFSENotaJaGerada(documento, cliente, operacao, serie, filial, {"A", "C"}))
            mensagem = QStringLiteral("Não é possível Alterar uma NFS-e autorizada, cancelada.");
    } else if (P("NFCE") == "S" && SerieNFCe(serie)) {
        if (NFCENotaJaGerada(documento, cliente, operacao, serie, filial, {"A", "C"}))
            mensagem = QStringLiteral("Não é possível Alterar uma NFC-e autorizada, cancelada ou denegada.");
    }
    if (mensagem.isEmpty())
        return;
    // The item is cancelled before its header, so no pending item is left on a header that has
    // been reverted. Cancel is called only in an editing state.
    if (quMovItem.State() == db::DataSetState::dsEdit || quMovItem.State() == db::DataSetState::dsInsert)
        quMovItem.Cancel();
    if (quMov.State() == db::DataSetState::dsEdit || quMov.State() == db::DataSetState::dsInsert)
        quMov.Cancel();
    // Comes after both cancels, so the edit is already gone by the time the message appears.
    MostraAviso(mensagem, true);
}

// ---------------------------------------------------------------- serial numbers of an annulled document
void TdmFiscal::NFCancelamentoNSSatus(const QString& sDocumento, const QString& sSerie, const QString& sOperacao,
                                      const QString& sCliente, const QString& sFilial, const QString&, const QString&,
                                      const QString&, bool bAnular, bool bExcluir)
{
    TraceScope t("[TdmGlobal.NFCancelamentoNSSatus]");
    // A first condition that always stands lets each key part be appended with " and ".
    QString onde = " where NSCODIGO is not null";
    QVariantList v;
    // An empty part is left out of the condition instead of being compared with an empty text, so
    // the fewer parts the caller gives, the more serial numbers are reached. The document is
    // tested before formatting so that an empty one stays empty.
    const std::pair<const char*, QString> chaves[] = {{"MEDOCUMENTO", sDocumento.trimmed().isEmpty() ? QString()
                                                                                                      : NumeroDocumento(sDocumento)},
                                                      {"MESERIE", sSerie},
                                                      {"OFCODIGO", sOperacao},
                                                      {"CLCODIGO", sCliente},
                                                      {"MELOCAL", sFilial}};
    for (const auto& [coluna, valor] : chaves)
        if (!valor.trimmed().isEmpty()) {
            // The column name doubles as the parameter name, and the value is added in the same
            // turn, which keeps markers and values in step.
            onde += QString(" and %1 = :%1").arg(QLatin1String(coluna));
            v << valor.trimmed();
        }
    const bool porLote = dm_.ParamEmpresa("UGNSPORUNIDADE") == "L";
    const QString tipo = TextoM(Operacao(sOperacao, "TIPO_OP"), "TIPO_OP");
    const bool entrada = tipo == "0" || tipo == "5" || tipo == "A" || tipo == "D";
    // annul: "9" gives "E", an entry "I", any other "D"; validate: "9" gives "I", an entry "D", any other "I";
    // the lots ("L") always "I" on annulment and "D" on validation
    QString status;
    // The lot mode is tested first and overrides the operation type, including "9".
    if (porLote)
        status = bAnular ? "I" : "D";
    else if (tipo == "9")
        status = bAnular ? "E" : "I";
    else if (entrada)
        status = bAnular ? "I" : "D";
    else
        status = bAnular ? "D" : "I";
    // The status marker stands before the where clause, so its value must lead the list.
    Executa("update AUGC50NS set NSSTATUS = :STATUS" + onde, QVariantList{status} + v);
    if (bExcluir) {
        // The same condition finds the same rows, as the update changed only NSSTATUS. The
        // confirmation belongs to this branch; after a plain status change it is left to the
        // caller.
        Executa("delete from AUGC50NS" + onde, v);
        dm_.ConfirmaRetendo();
    }
}

// ---------------------------------------------------------------- the receivable lock of customer 4
void TdmFiscal::BloqueiaCR_NFeProcessada(db::DataSet& receber)
{
    TraceScope t("[TDmGlobal.BloqueiaCR_NFeProcessada]");
    // A parameter that is empty or no number gives 0 and also ends the method here.
    if (dm_.ParamEmpresa("UGESPECIFICOEMPRESA").toInt() != 4)
        return;
    if (!receber.Active())
        return;
    // Returning normally allows the change to the receivable; it is stopped by throwing EAbort.
    bool pedir = false;
    try {
        // The left join keeps the electronic record even if its document header is not found.
        // OPERACAOP is then null, reads as an empty text and differs from "CA", so the password is
        // still asked for.
        const QVariantMap r = Ler(
            "select first 1 Ne.NEDATA, Mov.OPERACAOP from ACEM14NE Ne"
            " left join ACEM1401 Mov on " + chaves::SQLTextoDocumento("Mov.DOCUMENTO") + " = Ne.MEDOCUMENTO and"
            " Mov.SERIE_DOC = Ne.MESERIE and Mov.LOCAL_DOC = Ne.MEFILIAL and Mov.COD_CLI = Ne.CLCODIGO and"
            " Mov.OPERACAO_DOC = " + chaves::SQLOperacao("Ne.OFCODIGO") +
            " where Ne.NECODIGOMOTIVO = 100 and Ne.MEDOCUMENTO = :D and Ne.MESERIE = :S and Ne.MEFILIAL = :F and"
            " Ne.CLCODIGO = :C",
            {Texto(receber, "NUMERO_DOCUMENTO"), Texto(receber, "CRSERIE"), Texto(receber, "CODIGO_FILIAL"),
             Texto(receber, "CODIGO_CLIENTE")});
        // The password is needed when a record with reason 100 exists, its date has passed and the
        // operation is not "CA".
        pedir = !r.isEmpty() && r.value("NEDATA").toDateTime() < QDateTime::currentDateTime() &&
                r.value("OPERACAOP").toString().trimmed() != "CA";
    } catch (const db::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        // If the check itself cannot be made, the change is refused rather than let through.
        TratarExcecaoBanco("TDmGlobal.BloqueiaCR_NFeProcessada", e);
        MostraAviso(QStringLiteral("Operação Abortada."), true);
        throw db::EAbort();
    }
    if (!pedir)
        return;
    QString senha;
    const bool digitada = SelecionaSenha(QStringLiteral("Senha para alteração do CR"),
                                         QStringLiteral("Informe a senha para permitir alteração do contas a receber:"),
                                         senha);
    // A cancelled dialog gives false without the password being compared.
    const bool confere = digitada && os::VerifyPassword(senha, dm_.ParamEmpresa("SENHACONSIGNACAO"));
    // The characters are overwritten before the string is released, because clear alone would
    // leave them in the freed memory.
    senha.fill(QChar(' '));
    senha.clear();
    if (confere)
        return;
    // A wrong password gets its own message before the general one; a cancelled dialog shows only
    // the general one.
    if (digitada)
        MostraAviso(QStringLiteral("Senha inválida."));
    MostraAviso(QStringLiteral("Operação Abortada."), true);
    throw db::EAbort();
}
