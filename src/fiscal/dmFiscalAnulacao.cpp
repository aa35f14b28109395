// Annulment of a document: cancelled (marked, its items out of stock, the electronic document cancelled,
// what depended on it put back, an adjusting document offered for later counts) or made valid again.
#include "dmFiscal.h"
#include "dmFiscalDocumentoInterno.h"
#include "core/uExcecao.h"
#include "core/uSQL.h"
#include "core/uSessao.h"
#include "fiscal/uServicosFinanceiro.h"
#include "platform/db/Errors.h"
#include "platform/siblings/Siblings.h"
#include "shared/uProgresso.h"
#include <QApplication>
#include <QDate>
#include <QString>
#include <QStringList>
#include <QTime>
#include <QVariant>
#include <QWidget>
#include <exception>

using documento::Codigo;
using documento::Numero;
using documento::NumeroM;
using documento::Texto;
using documento::TextoM;

namespace {

// The package's window comes to the front: the active window steps aside before each call.
void MinimizaJanelaAtiva()
{
    // Without an application object there is no window to ask for, so the call does nothing.
    if (!qApp)
        return;
    if (QWidget* w = QApplication::activeWindow())
        w->window()->showMinimized();
}

// The adjusting direction of an operation kind: entries are put right by an exit and the reverse.
QString DirecaoAcerto(const QString& tipo)
{
    // The comparison is exact, so a type with padding matches neither list. Type "5" gives "Saida"
    // and type "6" gives "Entrada"; a type outside both lists gives an empty text, and
    // CancelaDocumento then skips the offer of an adjusting document.
    if (tipo == "5" || tipo == "A" || tipo == "D")
        return QStringLiteral("Saida");
    static const QStringList saidas{"1", "2", "3", "4", "6", "7", "8", "9", "B"};
    if (saidas.contains(tipo))
        return QStringLiteral("Entrada");
    return {};
}

} // namespace

// One call works as a switch: the state of the loaded document, not an argument, decides between
// CancelaDocumento and ValidaDocumento. The three flags reach CancelaDocumento alone; making a
// document valid asks and confirms whatever they say. Exceptions leave through here once the
// closing guard has run, and the exported function below does the catching for other packages.
void TdmFiscal::AnularDocumento(const QString& sDocumento, const QString& sCliente, const QString& sSerie,
                                const QString& sOperacao, const QString& sFilial, bool bPerguntar, bool bModoNFSe,
                                bool bConfirmar)
{
    TraceScope t("[TdmGlobal.AnularDocumento]");
    // A key made of blanks counts as empty. No return follows the message, here or in the check
    // for a document that was not found, so stopping rests on the true passed to MostraAviso.
    for (const QString& k : {sDocumento, sCliente, sSerie, sOperacao, sFilial})
        if (k.trimmed().isEmpty())
            MostraAviso(QStringLiteral("Nota inválida para anulação.\rUma ou mais chaves da nota está em branco.\rOperação Abortada."),
                        true);
    // A document that is already open is reused when its five keys agree with the arguments.
    // Numbers are compared as integers, so "000123" and "123" are the same document, while series,
    // client and branch must match character for character; a difference in padding there costs no
    // more than a reload.
    const bool carregado = quMov.Active() && !quMov.IsEmpty() && Texto(quMov, "DOCUMENTO").trimmed().toLongLong() ==
                                                                    sDocumento.trimmed().toLongLong() &&
                           Texto(quMov, "SERIE_DOC") == sSerie && Texto(quMov, "COD_CLI") == sCliente &&
                           Texto(quMov, "OPERACAO_DOC").trimmed() == sOperacao.trimmed() &&
                           Texto(quMov, "LOCAL_DOC") == sFilial;
    if (!carregado)
        CarregarDocumento(sDocumento, sCliente, sSerie, sOperacao, sFilial);
    if (!quMov.Active() || quMov.IsEmpty())
        MostraAviso(QStringLiteral("Nota não Encontrada para Anulação.\rOperação Abortada."), true);
    // A guard whose destructor runs however the method ends: after success, after the user answers
    // no, or while an exception is on its way out. It takes the item keys from quMov as it stands
    // at that moment, so the grid shows what the database holds after the operation.
    struct Fim {
        TdmFiscal& f;
        ~Fim()
        {
            // A destructor that lets an exception out ends the process, above all while another
            // exception is unwinding, so a failed reload is logged and goes no further.
            try {
                f.dm_.ConfirmaRetendo();
                if (f.quMov.Active() && !f.quMov.IsEmpty())
                    f.CarregaDocumentoItem(Texto(f.quMov, "DOCUMENTO"), Texto(f.quMov, "COD_CLI"),
                                           Texto(f.quMov, "SERIE_DOC"), Texto(f.quMov, "OPERACAO_DOC"),
                                           Texto(f.quMov, "LOCAL_DOC"), true);
                // Disabled controls are counted, and one EnableControls undoes one level. The loop
                // goes on until the count is back to zero, so the item grid is not left frozen by
                // a step that stopped halfway.
                while (f.quMovItem.ControlsDisabled())
                    f.quMovItem.EnableControls();
            } catch (const std::exception& e) {
                Log("[TdmGlobal.AnularDocumento]", QString("Falha ao recarregar os itens: ") + e.what());
            }
        }
    } fim{*this};
    // "CA" is the mark that CancelaDocumento writes and ValidaDocumento clears, so two calls in a
    // row on the same document cancel it and then offer to make it valid again.
    if (quMov.FieldByName("OPERACAOP").DisplayText().trimmed() != "CA")
        CancelaDocumento(bPerguntar, bModoNFSe, bConfirmar);
    else
        ValidaDocumento();
}

// The order matters: questions and refusals come first, then the electronic document, then the
// database. An electronic cancellation that is refused therefore leaves the header, the items and
// the stock as they were.
void TdmFiscal::CancelaDocumento(bool bPerguntar, bool bModoNFSe, bool bConfirmar)
{
    TraceScope t("[TdmGlobal.AnularDocumento.Cancelar]");
    auto P = [this](const char* c) { return dm_.ParamEmpresa(c); };
    // The keys are copied because quMov is reloaded several times below and ends on other
    // documents when related ones are annulled. They are all strings and the functions called here
    // take them in different orders (CarregarDocumento wants client before series, ChaveItens
    // series before client), so the compiler does not notice a swap.
    const QString documento = Texto(quMov, "DOCUMENTO"), serie = Texto(quMov, "SERIE_DOC"),
                  cliente = Texto(quMov, "COD_CLI"), operacao = Texto(quMov, "OPERACAO_DOC"),
                  filial = Texto(quMov, "LOCAL_DOC");
    const QString transferencia = P("NFTRANSFERENCIA");
    // The question is left out when the transfer parameter is "O" or "2", and when the caller
    // asked for none; the answer no ends the method before anything has been changed.
    if (transferencia != "O" && transferencia != "2" && bPerguntar &&
        MostraPergunta("Tem certeza de que deseja cancelar Documento \"" + documento + "\" ?", {"Sim", "Não"}) != "Sim")
        return;
    // An entry document may carry series "03" and still be cancelled here; the refusal is for the
    // other directions.
    if (serie == "03" && !TipoOperacaoEntrada(operacao))
        MostraAviso(QStringLiteral("Série do documento refere-se a cupom fiscal. Documento só pode ser cancelar via sistema de Emissão de Cupom Fiscal!"),
                    true);
    // A document marked "S" here skips the three electronic branches and goes straight to the
    // database steps. For the rest, the first branch that fits is the one that runs, so at most
    // one electronic service is called.
    if (Texto(quMov, "MEDENEGADO") != "S") {
        if (P("NFE") == "S" && SerieNFe(serie)) {
            MinimizaJanelaAtiva();
            // The answer "B" means that the cancellation did not go through. EAbort then leaves
            // before the first write, and the document stays valid.
            if (NFEExecutarProcedimento("C", GetSQLtextComFields(quMov)) == "B") {
                t("Abortou pelo procedimento da NF-e");
                throw db::EAbort();
            }
        } else if (P("NFSE") == "S" && SerieNFSe(serie) && !bModoNFSe) {
            MinimizaJanelaAtiva();
            if (NFSEExecutarProcedimento("C", GetSQLtextComFields(quMov)) == "B")
                throw db::EAbort();
        } else if (P("NFCE") == "S" && SerieNFCe(serie)) {
            MinimizaJanelaAtiva();
            if (!NFCCancelaNota(documento, serie, cliente, operacao, filial))
                throw db::EAbort();
        }
    }
    // The type is read now, from the row that is still loaded, and turned into the adjusting
    // direction that is used much further down.
    const QString tipo = Texto(quMov, "TIPO_OP");
    const QString direcao = DirecaoAcerto(tipo);
    if (P("UGESPECIFICOEMPRESA").toInt() == 42) {
        QVariantList a{-123, cliente, serie, filial, operacao, documento, 0, quMov.FieldByName("DATA").AsDate(), 0};
        siblings::Call("Mor3Tec70", "LancaOrdemServico", a);
    }
    // This condition fits the header table alone. The item table names the same keys differently
    // (SERIE, COD_OP, MELOCAL), which is why the item update below spells out its own.
    const QString chave = " where DOCUMENTO = " + StrToSQL(documento) + " and SERIE_DOC = " + StrToSQL(serie) +
                          " and COD_CLI = " + StrToSQL(cliente) + " and OPERACAO_DOC = " + StrToSQL(operacao) +
                          " and LOCAL_DOC = " + StrToSQL(filial);
    CarregarDocumento(documento, cliente, serie, operacao, filial);
    dm_.UpdateCampoCommit("ACEM1401", "OPERACAOP", "CA", chave);
    // Items marked "C" stop counting: the queries on count lines in the other stock code leave
    // them out by this mark. It has to be in place before the stock is worked out again.
    dm_.ExecutaSQLComita("update ACEM14IT set BAIXA = 'C' where DOCUMENTO = " + StrToSQL(documento) +
                         " and SERIE = " + StrToSQL(serie) + " and COD_CLI = " + StrToSQL(cliente) +
                         " and COD_OP = " + StrToSQL(operacao) + " and MELOCAL = " + StrToSQL(filial));
    dm_.ConfirmaRetendo();
    // Both updates went straight to the database, past the datasets. Header and items are read
    // again so that the stock routine, which takes the current document, works from the cancelled
    // state and not from the rows loaded earlier.
    CarregarDocumento(documento, cliente, serie, operacao, filial);
    CarregaDocumentoItem(documento, cliente, serie, operacao, filial, false);
    AtualizaEstoqueDocumentoCorrente();
    CarregaDocumentoItem(documento, cliente, serie, operacao, filial, false);
    const QString romaneio = P("USOREMANEIO");
    // The step is an optional function: it is tested before the call and left out when none is
    // set. The same holds for the received quantities and for the order screen below.
    if ((romaneio == "S" || romaneio == "P") && VerificaVinculoRomaneioAcem14it)
        VerificaVinculoRomaneioAcem14it(documento, serie, filial, cliente, operacao, "N");
    if (Texto(quMov, "ENTRADA_SAIDA") == "E" && AtualizaQuantidadeRecebidaOC)
        AtualizaQuantidadeRecebidaOC(documento, serie, operacao, cliente, filial, QString(), 0);

    // the adjusting document; a failure here is recorded and the cancellation goes on
    try {
        // Collects the products of this document that were counted after it was issued. Their
        // stock was fixed by the count, so taking the document back does not reach them and an
        // adjusting document has to. The comparison is strict: for a document of the 10th, a count
        // dated the 10th is left out and one dated the 11th is taken.
        QStringList contados;
        {
            db::Query q(&dm_.Database1, &dm_.IBTransaction1, "quAux");
            q.SetSQLText(QString("select distinct It.CODIGOPRODUTO from ACEM14IT It where") + documento::CondicaoItens() +
                         " and exists (select 1 from ACEM14IT Bal where Bal.CODIGOPRODUTO = It.CODIGOPRODUTO and"
                         " Bal.SERIE = 'AC' and Bal.DATA > :DATA) order by 1");
            const QVariantList v = documento::ChaveItens(documento, serie, cliente, operacao, filial);
            // The item keys are bound by position because CondicaoItens puts its parameters first
            // in the text; DATA comes after them and is bound by name. A parameter added ahead of
            // that condition would shift all the keys.
            for (int i = 0; i < v.size(); ++i)
                q.GetParams()[i].SetValue(v[i]);
            q.ParamByName("DATA").SetValue(quMov.FieldByName("DATA").Value());
            q.Open();
            for (; !q.Eof(); q.Next())
                contados << q.Fields(0).AsString();
        }
        // an operation that moves no stock needs no adjusting document
        if (!contados.isEmpty() && !direcao.isEmpty() &&
            MostraPergunta("Foram registrados balanços de alguns produtos desse documento após a emissão dos mesmos. Deseja emitir um documento de " +
                               direcao + " para acerto desses produtos?",
                           {"Sim", "Não"}) == "Sim") {
            // An entry is sought among types 5 and D, an exit among 6, 8 and 9. The first code in
            // order is taken, so with several suitable operations the lowest one is used without
            // asking.
            const QString tipos = direcao == "Entrada" ? "('5', 'D')" : "('6', '8', '9')";
            const QString opAcerto =
                TextoM(Ler("select first 1 COD_OP from AFVC0901 where TIPO_OP in " + tipos + " order by COD_OP"), "COD_OP");
            if (opAcerto.isEmpty()) {
                MostraAviso(direcao == "Entrada"
                                ? QStringLiteral("Não há operação de entrada de mercadoria ou para devolução cadastradas. Operação de Acerto Abortada!")
                                : QStringLiteral("Não há operação de simples remessa ou outras saídas cadastradas. Operação de Acerto Abortada!"));
            } else {
                DocumentoNovo d;
                d.data = QDate::currentDate();
                d.serie = "A";
                d.filial = filial;
                // The first letter is the code stored for the direction: "Entrada" gives "E" and
                // "Saida" gives "S".
                d.entradaSaida = direcao.left(1);
                d.horaSaida = QTime::currentTime().toString("HH:mm");
                d.pedido = Texto(quMov, "COD_PEDIDO");
                d.cliente = "00000";
                d.operacao = opAcerto;
                d.tipoFrete = "1";
                d.observacao = "Acerto Documento " + documento + " Série " + serie;
                d.placa = documento;
                d.dataSaida = QDate::currentDate();
                d.credito = "N";
                // the adjusting document is one unit: its header, items and record are written whole, or none of
                // them (a stop of the progress window undoes it; the annulment itself stands)
                struct AcertoInterrompido {};
                // Declared outside the unit because the message after it needs the number. The
                // handlers empty it again, so a document that was undone is not announced as
                // inserted.
                QString numero;
                try {
                    dm_.UmaUnidade("SP_ACERTO_ANULACAO", [&] {
                        numero = InseriDocumentoAcem1401(d);
                        // Without a number there is no header to hang items on; the unit ends with
                        // no items and no log entry, and the success message is skipped too.
                        if (numero.isEmpty())
                            return;
                        AndamentoProgresso andamento(int(contados.size()), QStringLiteral("Inserindo itens..."));
                        int posicao = 0;
                        for (const QString& produto : contados) {
                            // A stop is noticed between items. Throwing, rather than returning, is
                            // what makes UmaUnidade undo the header and the items already
                            // inserted; a plain return would keep them.
                            if (andamento.Interrompido())
                                throw AcertoInterrompido{};
                            // The position advances before the line is looked up, so a product
                            // whose line is not found leaves a gap: with the second of three
                            // absent, the sequences are 1 and 3. Numbers stay unique either way.
                            ++posicao;
                            // The product is appended to the key list because :PRODUTO follows the
                            // parameters of the condition in the text.
                            const QVariantMap it = Ler(
                                QString("select first 1 It.* from ACEM14IT It where") + documento::CondicaoItens() +
                                    " and It.CODIGOPRODUTO = :PRODUTO order by It.SEQUENCIA",
                                documento::ChaveItens(documento, serie, cliente, operacao, filial) + QVariantList{produto});
                            if (it.isEmpty())
                                continue;
                            ItemDocumentoNovo i;
                            i.filial = filial;
                            i.documento = numero;
                            i.sequencia = posicao;
                            i.quantidade = NumeroM(it, "QUNATIDADEPRODUTO");
                            i.cliente = "00000";
                            i.data = QDate::currentDate();
                            i.serie = "A";
                            i.operacao = opAcerto;
                            i.produto = produto;
                            i.valorUnitario = NumeroM(it, "VALOR_UNITARIOPRODUTO");
                            i.precoVenda = NumeroM(it, "PCO_VENDA");
                            i.precoCusto = NumeroM(it, "PCO_CUSTO");
                            i.unidade = TextoM(it, "UNIDADE_MEDIDA");
                            i.ipi = NumeroM(it, "IPI_ITEM");
                            i.icms = NumeroM(it, "ICMS_ITEM");
                            i.total = NumeroM(it, "VALOR_TOTAL_UNIT");
                            i.aux1 = TextoM(it, "AUX1");
                            i.local = TextoM(it, "LECODIGO");
                            i.hora = QTime::currentTime();
                            andamento.Passo("Processando " + QString::number(posicao) + "º item...");
                            InseriItemAcem14it(i);
                        }
                        dm_.GravaLog(IbUserName, "Inseriu Documento de Acerto (Anula)", "Doc." + numero + " Sér. A ",
                                     "ACEM1401", QDate::currentDate(), QTime::currentTime());
                    });
                } catch (const AcertoInterrompido&) {
                    numero.clear();
                    MostraAviso(QStringLiteral("Documento de acerto cancelado pelo usuário.\rNenhum documento de "
                                               "acerto foi gravado; o documento continua anulado."));
                } catch (const db::EAbort&) {
                    // An abort is passed on ahead of the general handler, so that it is not
                    // reported to the user as a database error.
                    throw;
                } catch (const std::exception& e) {
                    // one item refused: none of the adjusting document stays, and the user reads why
                    numero.clear();
                    TratarExcecaoBanco("AnularDocumento", e);
                    MostraAviso("Documento de acerto não gravado; o documento continua anulado.\rErro: " +
                                TratarExcecao(e));
                }
                if (!numero.isEmpty())
                    MostraAviso("Documento de acerto inserido com sucesso: " + numero);
            }
        }
    } catch (const db::EAbort&) {
        // The abort goes on to the caller, so the order question, the log entry and the closing
        // message below do not run.
        throw;
    } catch (const std::exception& e) {
        TratarExcecaoBanco("AnularDocumento", e);
    }
    // Edits still open in quMov are saved here, before the related documents further down load
    // other rows into it.
    if (quMov.State() == db::DataSetState::dsEdit)
        dm_.SalvarAlteracoes(quMov);
    const QString pedido = Texto(quMov, "COD_PEDIDO").trimmed();
    // Decides what happens to the sales order. The first test that fits wins: in NFS-e mode the
    // answer is "Não" even when the transfer parameter is "2", which would otherwise give "Sim".
    // The user is asked when neither test applies.
    if (!pedido.isEmpty()) {
        QString resposta;
        const QString aplicacao = P("PRAPLICACAO");
        if (aplicacao == "C" || aplicacao == "E" || bModoNFSe)
            resposta = "Não";
        else if (transferencia == "O" || transferencia == "2")
            resposta = "Sim";
        else
            resposta = MostraPergunta(QStringLiteral("Deseja abrir situação do pedido?"),
                                      {"Sim", "Não", "Cancelar PV", "Cancelar Item"});
        // "Cancelar Item" opens the same screen as "Sim" and differs by the last argument.
        // "Cancelar PV" opens nothing and marks the order itself; "Não" leaves the order alone.
        if ((resposta == "Sim" || resposta == "Cancelar Item") && AbreSituacaoPedidoVenda)
            AbreSituacaoPedidoVenda(pedido, documento, serie, cliente, operacao, filial, resposta == "Cancelar Item");
        else if (resposta == "Cancelar PV")
            dm_.ExecutaNaQuery("AnularDocumento", "update AVEC8501 set IMPRESSO_NF = 'C' where NUMERO_PEDIDO = :PEDIDO",
                               dm_.quExec, {pedido}, true);
    }
    // The ninth argument tells the directions apart: true here, false in the matching call of
    // ValidaDocumento.
    NFCancelamentoNSSatus(documento, serie, operacao, cliente, filial, QString(), pedido, QString(), true, false);
    dm_.GravaLog(IbUserName, "Anulou Documento", "Doc." + documento + " Sér." + serie, "ACEM1401",
                 QDate::currentDate(), QTime::currentTime());
    // The test on series "F" is what ends the recursion: the documents annulled below are all of
    // series "F", so their own pass through this method does not look for further ones.
    if (P("UGESPECIFICOEMPRESA").toInt() == 47 && serie != "F" && !pedido.isEmpty()) {
        db::Query q(&dm_.Database1, &dm_.IBTransaction1, "quAux");
        q.SetSQLText("select DOCUMENTO, COD_CLI, OPERACAO_DOC, LOCAL_DOC, TOTAL_DOC from ACEM1401 where"
                     " SERIE_DOC = 'F' and COD_PEDIDO = :PEDIDO");
        q.ParamByName("PEDIDO").SetAsString(pedido);
        q.Open();
        struct Relacionado {
            QString documento, cliente, operacao, filial;
            double total;
        };
        // The rows are copied and the query closed before the loop, because annulling a document
        // commits and runs queries of its own.
        std::vector<Relacionado> relacionados;
        for (; !q.Eof(); q.Next())
            relacionados.push_back({q.Fields(0).AsString(), q.Fields(1).AsString(), q.Fields(2).AsString(),
                                    q.Fields(3).AsString(), q.Fields(4).AsFloat()});
        q.Close();
        for (const Relacionado& r : relacionados) {
            // The receivables are removed first, with the total read before the annulment.
            if (ServicosFinanceiro().DeletaContasReceberSaida)
                ServicosFinanceiro().DeletaContasReceberSaida(r.documento, "F", r.cliente, r.operacao, r.filial, r.total);
            // The nested call asks no first question but shows its closing message. It also moves
            // quMov to the related document, so what follows uses the local copies of the keys.
            AnularDocumento(r.documento, r.cliente, "F", r.operacao, r.filial, false, false, true);
        }
    }
    // In NFS-e mode the message appears even when bConfirmar is false.
    if (bModoNFSe)
        MostraAviso("Cancelamento do NFS-e " + documento + " realizado com sucesso!");
    else if (bConfirmar)
        MostraAviso(QStringLiteral("Cancelamento realizado com sucesso!"));
}

// The way back from CancelaDocumento: the marks on header and items are cleared, the adjusting
// document may be deleted, and the stock is worked out last, when the rows it depends on are in
// their final state.
void TdmFiscal::ValidaDocumento()
{
    TraceScope t("[TdmGlobal.AnularDocumento.Validar]");
    auto P = [this](const char* c) { return dm_.ParamEmpresa(c); };
    const QString documento = Texto(quMov, "DOCUMENTO"), serie = Texto(quMov, "SERIE_DOC"),
                  cliente = Texto(quMov, "COD_CLI"), operacao = Texto(quMov, "OPERACAO_DOC"),
                  filial = Texto(quMov, "LOCAL_DOC");
    if (MostraPergunta("O documento \"" + documento + "\" está cancelado. Deseja torná-lo válido ?", {"Sim", "Não"}) !=
        "Sim")
        return;
    if (P("NFE") == "S" && SerieNFe(serie)) {
        MinimizaJanelaAtiva();
        // As in the cancellation, "B" stops the work before the first write, and the document
        // stays cancelled.
        if (NFEExecutarProcedimento("V", GetSQLtextComFields(quMov)) == "B")
            throw db::EAbort();
    }
    quMov.Edit();
    // The field becomes null, so its display text is no longer "CA" and the next call of
    // AnularDocumento cancels.
    quMov.FieldByName("OPERACAOP").Clear();
    quMov.Post();
    // The values bind in the order of ChaveItens: document, series, client, operation, branch. The
    // queries on count lines treat an empty mark and a null one alike.
    dm_.ExecutaNaQuery("AnularDocumento",
                       "update ACEM14IT set BAIXA = '' where DOCUMENTO = :DOCUMENTO and SERIE = :SERIE and"
                       " COD_CLI = :COD_CLI and COD_OP = :COD_OP and MELOCAL = :MELOCAL",
                       dm_.quExec, documento::ChaveItens(documento, serie, cliente, operacao, filial));
    dm_.ConfirmaRetendo();
    CarregarDocumento(documento, cliente, serie, operacao, filial);
    quMov.Edit();
    // This call is the same as in the cancellation and carries no direction, so it has to come
    // after the marks of the items have changed.
    if (Texto(quMov, "ENTRADA_SAIDA") == "E" && AtualizaQuantidadeRecebidaOC)
        AtualizaQuantidadeRecebidaOC(documento, serie, operacao, cliente, filial, QString(), 0);
    // Despite its name, DATA_BALANCO is compared here with the number of the annulled document;
    // that is how the adjusting document is found within the branch.
    const QVariantMap acerto = Ler("select DOCUMENTO, COD_CLI, OPERACAO_DOC from ACEM1401 where SERIE_DOC = 'A' and"
                                   " LOCAL_DOC = :FILIAL and DATA_BALANCO = :NUMERO",
                                   {filial, documento});
    if (!acerto.isEmpty()) {
        const QString numero = TextoM(acerto, "DOCUMENTO");
        if (MostraPergunta("Documento possui um acerto número " + numero +
                               ", série \"A\", provavelmente inserido na anulação deste. Deseja excluir o acerto?",
                           {"Sim", "Não"}) == "Sim") {
            // One list serves both deletes: the column names differ, but the four parameters
            // appear in the same order. Items go before the header, so no items are left without
            // one if the second statement fails.
            const QVariantList k{Codigo(numero), filial, TextoM(acerto, "COD_CLI"), Codigo(TextoM(acerto, "OPERACAO_DOC"))};
            dm_.ExecutaNaQuery("AnularDocumento",
                               "delete from ACEM14IT where DOCUMENTO = :D and SERIE = 'A' and MELOCAL = :F and"
                               " COD_CLI = :C and COD_OP = :O",
                               dm_.quExec, k, true);
            dm_.ExecutaNaQuery("AnularDocumento",
                               "delete from ACEM1401 where DOCUMENTO = :D and SERIE_DOC = 'A' and LOCAL_DOC = :F and"
                               " COD_CLI = :C and OPERACAO_DOC = :O",
                               dm_.quExec, k, true);
            MostraAviso(QStringLiteral("Operação efetuada com sucesso!"));
        }
    }
    // The edit opened after the reload may have been closed by a step in between, so the state is
    // tested before posting. It must be written before the stock is worked out.
    if (quMov.State() == db::DataSetState::dsEdit || quMov.State() == db::DataSetState::dsInsert)
        quMov.Post();
    AtualizaEstoqueDocumentoCorrente();
    NFCancelamentoNSSatus(documento, serie, operacao, cliente, filial, QString(), Texto(quMov, "COD_PEDIDO"), QString(),
                          false, false);
    dm_.GravaLog(IbUserName, "Validou Documento que estava Cancelado", "Doc." + documento + " Sér." + serie,
                 "ACEM1401", QDate::currentDate(), QTime::currentTime());
    MostraAviso(QStringLiteral("Validação realizada com sucesso!"));
}

namespace {
// A null pointer becomes an empty text, which AnularDocumento then refuses as a blank key.
QString Utf8(const char* s) { return s ? QString::fromUtf8(s) : QString(); }
} // namespace

// Entry point for other packages, found by its plain name: C linkage keeps the name unmangled and
// the visibility attribute exports it. Texts are read as UTF-8. The caller gets no result, so
// success and refusal look the same to it.
extern "C" __attribute__((visibility("default"))) void AnularDocumento(const char* documento, const char* cliente,
                                                                       const char* serie, const char* operacao,
                                                                       const char* filial, bool perguntar,
                                                                       bool modoNFSe, bool confirmar)
{
    TdmFiscal* f = dmFiscal();
    // Without the data module there is nothing to work on, and the call ends without a message.
    if (!f)
        return;
    try {
        f->AnularDocumento(Utf8(documento), Utf8(cliente), Utf8(serie), Utf8(operacao), Utf8(filial), perguntar,
                           modoNFSe, confirmar);
    } catch (const std::exception& e) {
        // nothing crosses into the calling package: a refusal has shown its message already
        if (!OperacaoAbortada(e))
            TratarExcecaoBanco("AnularDocumento", e);
    }
}
