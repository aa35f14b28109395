// The merge of the selected receivables: the old titles, their forecasts and marks replaced by one title or by
// the instalments of a due-date table, all in one unit of work.
#include "treasury/uReceberAcerto.h"
#include "core/uDataMod.h"
#include "core/uExcecao.h"
#include "core/uInstrucoes.h"
#include "core/uSQL.h"
#include "core/uSessao.h"
#include "finance/dmFinanceiro.h"
#include "platform/db/Errors.h"
#include "platform/ui/Busy.h"
#include "platform/ui/Interaction.h"
#include "prompts/uAutorizacao.h"
#include "sales/dmVendas.h"
#include "search/uPesquisaGeral.h"
#include <QDateTime>
#include <optional>
#include <stdexcept>

namespace {

// Replaces several receivable titles by one new title or by the instalments of a due-date table.
// ReuneContasReceber copies each selected row into a ReuLinha, asks for the dates or the table and
// for the new number, sums the forecasts in memory, and then opens the unit of work that deletes,
// marks and inserts. The copies are needed because the old rows are gone when their values go into
// the new title. The queries of dmGlobal are shared between the steps, so a step closes its query
// before another uses it.
struct ReuLinha {
    TituloAcerto chave;
    QString serie, vendedor, tipo, banco, situacao, operacao;
    int ordemServico = 0;
    QDateTime emissao, vencimento;
};

// A title is identified by document, customer, branch and sequence together; the delete and
// forecast conditions below use the same four values.
const QString reuLinha = QStringLiteral(
    "select CRSERIE, CODIGO_VENDEDOR, TIPO_DOCUMENTO, NUMERO_DO_BANCO, SITUACAO_DOCUMENTO, OFCODIGO, AOCODIGO, "
    "DATA_EMISSAO, DATA_VENCIMENTO from ACRC5001 where NUMERO_DOCUMENTO = :D and CODIGO_CLIENTE = :C and "
    "CODIGO_FILIAL = :F and SEQUENCIA = :S");
// Writes XPID 'R', the mark that the forecast sum and delete also filter on, so a later merge
// finds these rows again. The database draws XPCODIGO from its generator.
const QString reuPrevisao = QStringLiteral(
    "insert into ACXC94XP (CPSEQUENCIA, CRSEQUENCIA, XCCODIGO, XPCODIGO, XPDOCUMENTO, XPEMITENTE, XPID, XPLOCAL, "
    "XPOBSERVACAO, XPVALOR, ACCODIGO, PCCODIGOCREDITO, PCCODIGODEBITO) values (0, :CRSEQUENCIA, :XCCODIGO, "
    "gen_id(GEN_XPCODIGO, 1), :XPDOCUMENTO, :XPEMITENTE, 'R', :XPLOCAL, null, :XPVALOR, 0, :PCCODIGOCREDITO, "
    ":PCCODIGODEBITO)");
// The accounts come from a row marked 'S' of the same customer and branch, not from the forecasts
// being merged.
const QString reuContasCliente =
    QStringLiteral("select first 1 PCCODIGOCREDITO, PCCODIGODEBITO from ACXC94XP where xpid = 'S' and xplocal = :L "
                   "and clcodigo = :C");
// The selected titles' forecasts summed by account.
QString reuSomaPrevisao(const std::vector<TituloAcerto>& chaves)
{
    // The columns are listed in the order document, customer, branch, sequence, and the caller
    // must bind the same keys with VinculaChavesAcerto before opening. Accounts and
    // XPCOMPROMETIDOMANUAL are part of the grouping, so one XCCODIGO can return several rows: 100
    // and 50 under two credit accounts stay two rows, not one of 150.
    return " SELECT  XP.XCCODIGO, Sum(XP.XPVALOR) as XPVALOR, XP.PCCODIGOCREDITO, XP.PCCODIGODEBITO, "
           "XP.XPCOMPROMETIDOMANUAL  FROM ACXC94XP XP  Where xp.xpID = 'R' and " +
           CondicaoChavesAcerto({"xp.xpDocumento", "xp.xpEmitente", "xp.xpLocal", "xp.crSequencia"}, chaves) +
           " Group By XP.XCCODIGO, XP.PCCODIGOCREDITO, XP.PCCODIGODEBITO, XP.XPCOMPROMETIDOMANUAL ";
}
// Declared after the statements it lists, since the statics of one file are initialised from top
// to bottom. The forecast sum depends on its keys, so it is listed with one sample key.
const RegistroInstrucoes reuInstrucoes{"ReuneContasReceber", [] {
    return QStringList{reuLinha, reuPrevisao, reuContasCliente, reuSomaPrevisao({{"000001", "00001", "01", 1}})};
}};

// Runs on the shared quLaco and closes it before returning, so it can be called in a loop and
// leaves the query free for the list of new instalments.
ReuLinha reuLe(const TituloAcerto& t)
{
    db::Query& q = dmGlobal->quLaco;
    q.Close();
    q.SetSQLText(reuLinha);
    q.ParamByName("D").SetAsString(t.documento);
    q.ParamByName("C").SetAsString(t.cliente);
    q.ParamByName("F").SetAsString(t.filial);
    q.ParamByName("S").SetAsInteger(t.sequencia);
    q.Open();
    ReuLinha l;
    l.chave = t;
    l.serie = q.FieldByName("CRSERIE").AsString();
    l.vendedor = q.FieldByName("CODIGO_VENDEDOR").AsString();
    l.tipo = q.FieldByName("TIPO_DOCUMENTO").AsString();
    l.banco = q.FieldByName("NUMERO_DO_BANCO").AsString();
    l.situacao = q.FieldByName("SITUACAO_DOCUMENTO").AsString();
    l.operacao = q.FieldByName("OFCODIGO").AsString();
    l.ordemServico = q.FieldByName("AOCODIGO").AsInteger();
    l.emissao = q.FieldByName("DATA_EMISSAO").AsDateTime();
    l.vencimento = q.FieldByName("DATA_VENCIMENTO").AsDateTime();
    q.Close();
    return l;
}

// The database helpers report failure through a false result, which alone would let the unit of
// work go on. Throwing makes the refused step leave the unit, and o_que names that step in the
// error.
void reuExige(bool feito, const QString& o_que)
{
    if (!feito)
        throw std::runtime_error(o_que.toStdString());
}

// Serves twice, as the condition of the delete and as the key recorded after the commit, so both
// name the same row.
QString reuChave(const TituloAcerto& t)
{
    return "numero_documento =  " + StrToSQL(t.documento) + " and    codigo_cliente   =  " + StrToSQL(t.cliente) +
           " and    codigo_filial    =  " + StrToSQL(t.filial) + " and    sequencia        =  " +
           QString::number(t.sequencia);
}

// A forecast holds the title's customer in xpEmitente and its branch in xpLocal. The xpID test
// keeps other kinds of rows with the same document out of the delete.
QString reuChavePrevisao(const TituloAcerto& t)
{
    return " xpID = 'R'  and xpLocal = " + StrToSQL(t.filial) + " and xpDocumento = " + StrToSQL(t.documento) +
           " and xpEmitente  = " + StrToSQL(t.cliente) + " and crSequencia = " + StrToSQL(QString::number(t.sequencia));
}

} // namespace

// Returns the created title as number/sequence, such as 000123/1, or an empty string when a prompt
// is cancelled. The function's own questions come first, then the forecast sums, then the unit of
// work, so a cancelled prompt leaves the database as it was. The rValTotSel group of totals must
// already hold the sums of the same titles as chaves.
QString ReuneContasReceber(const std::vector<TituloAcerto>& chaves, int documentos, const OpcoesReuniao& o,
                           bool* iniciada)
{
    TraceScope t("TfmReceberAcerto.bbReunirClick");
    // nothing to merge: refused before any prompt
    if (chaves.empty())
        MostraAviso("Nenhum documento selecionado para o acerto.", true);
    // 1 to 3: the dates or the table
    QDateTime emissao(QDate::currentDate(), QTime(0, 0)), vencimento;
    // The dates are asked only when nothing else supplies them: a due-date table stands in for
    // them, and in provision mode they are taken from the first row in situation V.
    if (!o.tabelaVencimento && !o.situacaoProvisao) {
        QDate v, e = emissao.date();
        static const QString aviso = QStringLiteral(
            "Esta operação excluirá as parcelas selecionadas e criará apenas uma parcela com os valores totais, para continuar informe a data de vencimento da nova parcela (formato dd/mm/aa):");
        if (!SelecionaData("Acerto de Parcelas", aviso, v) || !v.isValid())
            return {};
        if (!SelecionaData("Informe a data de emissão", "Informe a data de emissão que deve assumir o novo documento:",
                           e) || !e.isValid())
            return {};
        vencimento = QDateTime(v, QTime(0, 0));
        emissao = QDateTime(e, QTime(0, 0));
    }
    QString tabela;
    if (o.tabelaVencimento) {
        QString r2, r3;
        if (!SelecionaPesquisaGeral(tpTabVenc, tabela, r2, r3, "Codigo"))
            MostraAviso("Tabela de vencimento inválida", true);
    }
    // 4, 5: the working values of the first selected row (of the first provision)
    std::vector<ReuLinha> linhas;
    // Everything needed from the old titles is read now, since the unit below deletes them before
    // it writes the new one.
    for (const TituloAcerto& c : chaves)
        linhas.push_back(reuLe(c));
    // Needs at least one row, hence the check on chaves at the start. linhas does not grow after
    // this point, so the reference stays valid through the unit of work.
    const ReuLinha& primeira = linhas.front();
    const QString cliente = primeira.chave.cliente, filial = primeira.chave.filial;
    QString vendedor = o.apagarVendedor ? QString() : primeira.vendedor;
    QString proposto = primeira.chave.documento, situacao = " ";
    int ordemServico = primeira.ordemServico;
    if (o.situacaoProvisao) {
        situacao = "V";
        // Only the first V row counts. With titles 10 (blank), 20 (V) and 30 (V), the dates,
        // AOCODIGO and the proposed number come from 20, while customer, branch, series, seller,
        // bank and sequence still come from 10.
        for (const ReuLinha& l : linhas)
            if (l.situacao == "V") {
                ordemServico = l.ordemServico;
                emissao = l.emissao;
                vencimento = l.vencimento;
                proposto = l.chave.documento;
                break;
            }
    }
    const std::optional<QString> numero =
        ui::interaction().PromptText("Informe o número do novo documento:", "Acerto de Contas a Receber", proposto);
    // A blank number counts as a cancel, because the number becomes part of the new title's key.
    if (!numero || numero->trimmed().isEmpty())
        return {};
    const QString documento = numero->trimmed();
    // Set after the last prompt of this function; the returns above leave the caller's flag
    // untouched.
    if (iniciada)
        *iniciada = true;
    ui::BusyCursor ampulheta;
    // 7: the forecasts summed by account; a failure stops the merge before anything is deleted
    db::MemTable provisao("cdsProvisao");
    // The sums are held in memory because their source rows are deleted in the unit, where quTmp
    // is also used again for the customer's accounts.
    provisao.AddField("XCCODIGO", db::FieldType::ftString, 6);
    provisao.AddField("XPVALOR", db::FieldType::ftFloat);
    provisao.AddField("PCCODIGOCREDITO", db::FieldType::ftInteger);
    provisao.AddField("PCCODIGODEBITO", db::FieldType::ftInteger);
    provisao.CreateDataSet();
    try {
        db::Query& q = dmGlobal->quTmp;
        q.Close();
        q.SetSQLText(reuSomaPrevisao(chaves));
        VinculaChavesAcerto(q, chaves);
        q.Open();
        for (; !q.Eof(); q.Next()) {
            provisao.Append();
            provisao.FieldByName("XCCODIGO").SetAsString(q.FieldByName("XCCODIGO").AsString());
            provisao.FieldByName("XPVALOR").SetAsFloat(q.FieldByName("XPVALOR").AsFloat());
            // The accounts of the old forecasts are not carried over; the inserts use one credit
            // and one debit account looked up for the customer.
            provisao.FieldByName("PCCODIGOCREDITO").SetAsInteger(0);
            provisao.FieldByName("PCCODIGODEBITO").SetAsInteger(0);
            provisao.Post();
        }
        q.Close();
    } catch (const std::exception& e) {
        TratarExcecaoBanco("TfmReceberAcerto.bbReunirClick", e);
        MostraErro("Não foi possível unir os dados de Provisão.\r" + TratarExcecao(e));
    }
    if (fmReceberAcerto) {
        // the window's table shows what was carried over
        fmReceberAcerto->cdsProvisao.Close();
        fmReceberAcerto->cdsProvisao.CopyFrom(provisao);
        fmReceberAcerto->cdsProvisao.Open();
    }
    // A single merged title reuses the sequence of the first selected one. With a table, this is
    // replaced by the first sequence created.
    int sequencia = primeira.chave.sequencia;
    try {
        // A step that fails must throw to leave this block, so that the deletes are not kept
        // without the new title.
        dmGlobal->UmaUnidade("SP_REUNIR_RECEBER", [&] {
            // 8: the old titles go, with their forecasts; their exit documents point at the new number
            QString curta, longa;
            for (const ReuLinha& l : linhas) {
                QString chave = reuChave(l.chave);
                // Deleting first lets the new title take the number and sequence of one of the old
                // ones.
                reuExige(dmGlobal->ExecutaSQL(" Delete from acrc5001        where  " + chave), "acrc5001");
                QString chavePrevisao = reuChavePrevisao(l.chave);
                reuExige(dmGlobal->ExecutaSQL(" Delete from acxc94xp  where " + chavePrevisao), "acxc94xp");
                // recording a deleted key commits: only once the merge itself is committed
                dmGlobal->AposConfirmar([chave, chavePrevisao]() mutable {
                    // The lambda holds its own copies of both conditions, since it runs after this
                    // iteration's strings are gone.
                    dmGlobal->GravaChavePrimariaExcluida(chave, "ACRC5001");
                    dmGlobal->GravaChavePrimariaExcluida(chavePrevisao, "acxc94xp");
                });
                // The condition uses the alias Doc, so it works only while both updates name the
                // table with that alias.
                const QString saida = "Where  Doc.Documento = " + StrToSQL(l.chave.documento) +
                                      " and Doc.Serie_Doc = " + StrToSQL(l.serie) + " and Doc.cod_cli = " +
                                      StrToSQL(l.chave.cliente) + " and Doc.Operacao_Doc = " + StrToSQL(l.operacao) +
                                      " and Doc.Local_Doc = " + StrToSQL(l.chave.filial) + " ";
                // a title without an operation or with a number that is no document number came from no exit
                // document (whose number and operation are numbers): nothing to mark
                bool numerico = false;
                // 000123 converts and its exit document is marked; 123-A or an empty number does
                // not convert, and the updates are skipped.
                l.chave.documento.toLongLong(&numerico);
                if (numerico && !l.operacao.trimmed().isEmpty()) {
                    reuExige(dmGlobal->UpdateCampo("acem1401 Doc ", "Ordem_Compra", StrToSQL(documento), saida), "acem1401");
                    reuExige(dmGlobal->UpdateCampo("acem1401 Doc", "Operacaop", StrToSQL("F"), saida), "acem1401");
                }
                curta += ";" + l.chave.documento + l.emissao.toString("-dd/MM");
                longa += " Documento: " + l.chave.documento + "/" + QString::number(l.chave.sequencia) +
                         " Emissão: " + l.emissao.toString("dd/MM/yy") + " Vencimento: " +
                         l.vencimento.toString("dd/MM/yy") + "\r";
            }
            // Drops the leading semicolon and keeps 80 characters for OBS10. With six-digit
            // numbers a piece such as 000123-05/03 takes 12 characters plus a separator, so six
            // titles fill 77 and a seventh is cut after ";00". The note written from longa is not
            // shortened here.
            curta = curta.mid(1).left(80);
            TdmFinanceiro& fin = ParteFinanceiro("ReuneContasReceber");
            TdmVendas* vendas = dmVendas();
            // The key joins branch, document, customer and sequence in that order, without
            // separators. Without the sales module no note is written and the merge goes on.
            const auto nota = [&](int seq) {
                if (vendas)
                    vendas->InserirObservacaoAdicionalTabela(filial + documento + cliente + QString::number(seq), "4",
                                                             "R", longa);
            };
            if (!o.tabelaVencimento) {
                // 10: one title with the selection's sums
                ParcelaReceber p;
                p.cliente = cliente;
                p.documento = documento;
                p.serie = primeira.serie;
                p.filial = filial;
                p.tipoDocumento = primeira.tipo;
                p.situacao = situacao;
                p.vendedor = vendedor;
                p.banco = primeira.banco;
                p.sequencia = sequencia;
                // The five amounts are the selection's totals, so what was already paid,
                // discounted, returned or charged as interest is carried into the new title.
                p.valorDocumento = rValTotSel;
                p.valorPago = rValPagSel;
                p.desconto = rValDesSel;
                p.devolucao = rValDevSel;
                p.juros = rValJurSel;
                p.emissao = emissao;
                p.vencimento = vencimento;
                p.data10 = QDate::currentDate();
                p.ordemServico = ordemServico;
                p.obs10 = curta;
                p.origem = "A";
                reuExige(fin.InseriParcelaReceber(p), "InseriParcelaReceber");
                nota(sequencia);
                db::Query& c = dmGlobal->quTmp;
                c.Close();
                c.SetSQLText(reuContasCliente);
                c.ParamByName("L").SetAsString(filial);
                c.ParamByName("C").SetAsString(cliente);
                c.Open();
                // A customer without such a row gets account 0 on both sides.
                const int credito = c.IsEmpty() ? 0 : c.FieldByName("PCCODIGOCREDITO").AsInteger();
                const int debito = c.IsEmpty() ? 0 : c.FieldByName("PCCODIGODEBITO").AsInteger();
                c.Close();
                db::Query& x = dmGlobal->quExec;
                // Writes one forecast per summed row, all tied to the new title by document,
                // customer, branch and sequence.
                for (provisao.First(); !provisao.Eof(); provisao.Next()) {
                    x.Close();
                    x.SetSQLText(reuPrevisao);
                    x.ParamByName("CRSEQUENCIA").SetAsInteger(sequencia);
                    x.ParamByName("XCCODIGO").SetAsString(provisao.FieldByName("XCCODIGO").AsString());
                    x.ParamByName("XPDOCUMENTO").SetAsString(documento);
                    x.ParamByName("XPEMITENTE").SetAsString(cliente);
                    x.ParamByName("XPLOCAL").SetAsString(filial);
                    x.ParamByName("XPVALOR").SetAsFloat(Trunc2Casas(provisao.FieldByName("XPVALOR").AsFloat()));
                    x.ParamByName("PCCODIGOCREDITO").SetAsInteger(credito);
                    x.ParamByName("PCCODIGODEBITO").SetAsInteger(debito);
                    x.ExecSQL();
                }
                x.Close();
            } else {
                // 11: the instalments of the table
                const QString doDocumento = " And numero_documento = " + StrToSQL(documento);
                // Read after the deletes and before the split, so that the new instalments are
                // those above it: with 2 as the highest and three instalments written after it,
                // iSeqFim is 5 and the new ones are 3, 4 and 5.
                const int iSeqIni = dmGlobal->MaximoDado("sequencia", "acrc5001", "codigo_cliente", cliente, doDocumento);
                ArgumentosDesdobra a;
                // Only the open balance is split: titles of 1000 with 300 paid give 700 to divide,
                // while totalDocumento still states 1000.
                a.valor = rValTotSel - rValPagSel;
                a.tabela = tabela;
                a.documento = documento;
                a.cliente = cliente;
                a.representante = vendedor;
                a.banco = primeira.banco;
                a.dataDocumento = QDateTime(QDate::currentDate(), QTime(0, 0));
                a.perguntar = true;
                a.totalDocumento = rValTotSel;
                a.serie = primeira.serie;
                a.filial = filial;
                a.ordemServico = ordemServico;
                fin.DesdobraContasReceber(a);
                const int iSeqFim = dmGlobal->MaximoDado("sequencia", "acrc5001", "codigo_cliente", cliente, doDocumento);
                // The lower bound keeps instalments that already existed under this number out of
                // the updates below; the branch narrows the range further, as the two maximums do
                // not test it.
                const QString novos = "Where Numero_Documento = " + StrToSQL(documento) + "  and CODIGO_CLIENTE   = " +
                                      StrToSQL(cliente) + "  and CODIGO_FILIAL    = " + StrToSQL(filial) +
                                      "  and SEQUENCIA       > " + QString::number(iSeqIni) +
                                      "  and SEQUENCIA       <= " + QString::number(iSeqFim);
                db::Query& l = dmGlobal->quLaco;
                l.Close();
                l.SetSQLText("select SEQUENCIA from acrc5001 " + novos + " order by SEQUENCIA");
                l.Open();
                // The sequences are copied out and the shared query closed before the notes are
                // written.
                std::vector<int> criadas;
                for (; !l.Eof(); l.Next())
                    criadas.push_back(l.FieldByName("SEQUENCIA").AsInteger());
                l.Close();
                // An empty list means the split produced nothing. Failing here keeps the old
                // titles from being deleted for no replacement, and front() below needs an
                // element.
                reuExige(!criadas.empty(), "DesdobraContasReceber");
                for (int s : criadas)
                    nota(s);
                // The split is given neither the observation nor the situation, so they are
                // written on the new rows afterwards.
                reuExige(dmGlobal->UpdateCampo("ACRC5001", "OBS10", StrToSQL(curta), novos), "OBS10");
                if (o.situacaoProvisao)
                    reuExige(dmGlobal->UpdateCampo("ACRC5001", "SITUACAO_DOCUMENTO", StrToSQL(situacao), novos),
                             "SITUACAO_DOCUMENTO");
                // The rows were read in ascending order, so the first instalment is the one logged
                // and returned.
                sequencia = criadas.front();
            }
            // Comes last because it needs the final sequence. The count printed is the caller's
            // documentos, not the size of chaves.
            dmGlobal->GravaLog(IbUserName, "Acerto de Contas à Receber",
                               "Reuniu " + QString::number(documentos) + " documentos na parcela nº " + documento + "/" +
                                   QString::number(sequencia) + " Cliente " + cliente,
                               "ACRC5001", QDate::currentDate(), QTime::currentTime());
        });
    } catch (const db::EAbort&) {
        MostraErro("Não foi possível inserir parcela no contas à receber.");
    } catch (const std::exception& e) {
        TratarExcecaoBanco("TfmReceberAcerto.bbReunirClick", e);
        MostraErro("Não foi possível inserir parcela no contas à receber.");
    }
    const QString criado = documento + "/" + QString::number(sequencia);
    MostraAviso("Operação efetuada com sucesso! Criado documento " + criado);
    return criado;
}
