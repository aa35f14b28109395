// The card control's search statement, and the settlement and undo of its rows.
#include "treasury/uBandeiraBaixa.h"
#include "treasury/uFiltrosTesouraria.h"
#include "core/uDataMod.h"
#include "core/uExcecao.h"
#include "core/uSessao.h"
#include "finance/dmFinanceiro.h"
#include "platform/db/FieldFormat.h"
#include "platform/ui/Busy.h"
#include <QDateTime>
#include <QSet>
#include <QVariantMap>
#include <stdexcept>

namespace bandeira {

namespace {

// The forecast whose value is the card row's moved value; the first one when several match, so that a
// card row is listed once.
const char* const bandeiraContaPrevisao =
    "(select first 1 XP.XCCODIGO from ACXC94XP XP where XP.XPID = 'R' and XP.XPDOCUMENTO = crba.NUMERO_DOCUMENTO"
    " and XP.XPLOCAL = crba.CODIGO_FILIAL and XP.CRSEQUENCIA = crba.SEQUENCIA and XP.XPVALOR = crba.CRBAVALORCR"
    " and XP.XPEMITENTE = crba.CODIGO_CLIENTE order by XP.XPCODIGO)";

// Builds the search up to "where 1=1", so that each filter can be appended as " and ...".
// CONTAMOV, the account that the settlement posts against, is the forecast's account when
// `pelaOrigem` is true and the payment type's credit account otherwise, while CONTAMOVXP is the
// forecast's in both cases. The plain join leaves out a card row without its instalment; the outer
// joins keep one without a brand, payment type or customer. STRPARCELA reads like "2 de 3", where
// 3 is the document's highest sequence.
QString BandeiraSelect(bool pelaOrigem)
{
    return QStringLiteral(
               "select crba.*, cast(crba.SEQUENCIA as varchar(10)) || ' de ' || (select cast(max(r2.SEQUENCIA) as "
               "integer) from ACRC5001 r2 where r2.CODIGO_CLIENTE = crba.CODIGO_CLIENTE and r2.NUMERO_DOCUMENTO = "
               "crba.NUMERO_DOCUMENTO and r2.CODIGO_FILIAL = crba.CODIGO_FILIAL) as STRPARCELA,\n"
               " ba.BANOME, cast(crba.IDCODIGO as varchar(10)) || ' ' || cast(cast(crba.CRBADATAVENCIMENTO as date) "
               "as varchar(10)) as TIPOPAGVENCIMENTO, id.IDTEXTO as TIPOPAGAMENTO, id.SIGLA as TIPOPAGSIGLA,\n ") +
           (pelaOrigem ? QString(bandeiraContaPrevisao) : QStringLiteral("id.CXCONTACREDITO")) + " as CONTAMOV, " +
           bandeiraContaPrevisao +
           " as CONTAMOVXP, id.CXCONTA as CONTADESPESA,\n"
           " rec.CCCODIGO, rec.CRTEFAUTORIZACAO, cl.NOME, cl.NOME_FANTASIA\n"
           "from ACRC50CRBA crba\n"
           "join ACRC5001 rec on rec.NUMERO_DOCUMENTO = crba.NUMERO_DOCUMENTO and rec.CODIGO_CLIENTE = "
           "crba.CODIGO_CLIENTE and rec.CODIGO_FILIAL = crba.CODIGO_FILIAL and rec.SEQUENCIA = crba.SEQUENCIA\n"
           "left outer join ACRC50BA ba on ba.BACODIGO = crba.BACODIGO\n"
           "left outer join AUGC72ID id on id.IDCODIGO = crba.IDCODIGO\n"
           "left outer join AUGC0301 cl on cl.CODIGO_CLIENTE = crba.CODIGO_CLIENTE\n"
           "where 1=1";
}

// The keys and values of the current row that the settlement reads.
struct LinhaBandeira {
    QString documento, cliente, filial, banome, sigla, contaMov, contaDespesa, nome;
    int sequencia = 0, bandeira = 0, tipoPagamento = 0, centroCusto = 0;
    QDate vencimento, emissao;
    double movimentado = 0, despesa = 0;
    bool baixada = false;
};

// Copies the current row into plain values, so the callbacks of PercorreBandeira work without
// going back to the dataset's fields.
LinhaBandeira LeLinha(const db::DataSet& q)
{
    LinhaBandeira l;
    l.documento = q.FieldByName("NUMERO_DOCUMENTO").AsString();
    l.cliente = q.FieldByName("CODIGO_CLIENTE").AsString();
    l.filial = q.FieldByName("CODIGO_FILIAL").AsString();
    l.banome = q.FieldByName("BANOME").AsString();
    l.sigla = q.FieldByName("TIPOPAGSIGLA").AsString();
    l.contaMov = q.FieldByName("CONTAMOV").AsString();
    // Trimmed because the settlement tests this account for empty: a field of blanks must count as
    // no expense account.
    l.contaDespesa = q.FieldByName("CONTADESPESA").AsString().trimmed();
    l.nome = q.FieldByName("NOME").AsString();
    l.sequencia = q.FieldByName("SEQUENCIA").AsInteger();
    l.bandeira = q.FieldByName("BACODIGO").AsInteger();
    l.tipoPagamento = q.FieldByName("IDCODIGO").AsInteger();
    l.centroCusto = q.FieldByName("CCCODIGO").AsInteger();
    l.vencimento = q.FieldByName("CRBADATAVENCIMENTO").AsDate();
    l.emissao = q.FieldByName("CRBADATAEMISSAO").AsDate();
    l.movimentado = q.FieldByName("CRBAVALORCR").AsFloat();
    l.despesa = q.FieldByName("CRBAVALORDESPESAS").AsFloat();
    // A payment date is what makes a row settled; the undo skips the rows without one.
    l.baixada = !q.FieldByName("CRBADATAPAGAMENTO").IsNull();
    return l;
}

// The names are those of the parameters in the where clauses below; a key renamed here must be
// renamed in them too.
QVariantMap ChavesBandeira(const LinhaBandeira& l)
{
    return {{"DOC", l.documento}, {"CLI", l.cliente}, {"FIL", l.filial}, {"SEQ", l.sequencia},
            {"BA", l.bandeira}, {"ID", l.tipoPagamento}, {"VENC", l.vencimento}};
}

// The statement on the finance part's query kept for its text: prepared once for every row of the run.
db::Query& ComandoBandeira(const QString& sql)
{
    db::Query& q = dmFinanceiro()->Comando(sql);
    // The query object is reused from row to row, so a result left open is closed before the
    // parameters change.
    q.Close();
    if (q.SQLText() != sql)
        q.SetSQLText(sql);
    return q;
}

void ExecutaBandeira(const QString& sql, const QVariantMap& valores)
{
    db::Query& q = ComandoBandeira(sql);
    // Sets only the parameters the statement has, so one map serves statements that use different
    // parts of it: DATA, for one, is absent when settling by due date. The reverse is not checked:
    // a parameter missing from the map is simply not set here.
    for (auto it = valores.cbegin(); it != valores.cend(); ++it)
        if (q.GetParams().FindParam(it.key()))
            q.ParamByName(it.key()).SetValue(it.value());
    q.ExecSQL();
}

// The card rows of the group (brand, document, customer, payment type, branch and due date) and those of the
// row's own instalment, whatever due date the triggers gave them when they rebuilt its rows.
const char* const bandeiraGrupoCartao =
    " where BACODIGO = :BA and NUMERO_DOCUMENTO = :DOC and CODIGO_CLIENTE = :CLI and IDCODIGO = :ID and "
    "CODIGO_FILIAL = :FIL and (CRBADATAVENCIMENTO = :VENC or SEQUENCIA = :SEQ)";
// Their forecasts: the cash forecasts have no payment type, so they are found through the group's sequences.
const char* const bandeiraGrupoPrevisao =
    " where XPID = 'R' and XPDOCUMENTO = :DOC and XPEMITENTE = :CLI and XPLOCAL = :FIL and (CRSEQUENCIA = :SEQ or "
    "(XPDATA = :VENC and CRSEQUENCIA in (select c.SEQUENCIA from ACRC50CRBA c where c.BACODIGO = :BA and "
    "c.NUMERO_DOCUMENTO = :DOC and c.CODIGO_CLIENTE = :CLI and c.IDCODIGO = :ID and c.CODIGO_FILIAL = :FIL and "
    "c.CRBADATAVENCIMENTO = :VENC)))";

// Identifies one instalment by its four keys, with no brand or payment type, so the updates that
// use it reach the whole instalment and not just a card share of it.
const char* const bandeiraParcela =
    " where NUMERO_DOCUMENTO = :DOC and SEQUENCIA = :SEQ and CODIGO_CLIENTE = :CLI and CODIGO_FILIAL = :FIL";

QString DinheiroBandeira(double v) { return db::FormatFloat("###,###,###,###,##0.00", v); }

// The text joins brand, payment type and due date with backslashes, in the order that the action's
// own caption announces.
void AuditoriaBandeira(const QString& acao, const LinhaBandeira& l)
{
    dmGlobal->GravaLogComChave(IbUserName, acao,
                               l.banome + " \\ " + l.sigla + " \\ " + l.vencimento.toString("dd/MM/yyyy"),
                               "ACRC50CRBA", QDate::currentDate(), QTime::currentTime(), QString());
}

// The instalment paid with the moved values of its card rows of the brand and payment type (one share of a
// split instalment alone would leave it short).
double PagoDaParcela(const LinhaBandeira& l)
{
    db::Query& q = ComandoBandeira("select coalesce(sum(CRBAVALORCR), 0) from ACRC50CRBA where NUMERO_DOCUMENTO = :DOC "
                                   "and CODIGO_CLIENTE = :CLI and CODIGO_FILIAL = :FIL and SEQUENCIA = :SEQ and "
                                   "BACODIGO = :BA and IDCODIGO = :ID");
    const QVariantMap v = ChavesBandeira(l);
    // VENC is left out because the sum runs over all due dates of the instalment and its statement
    // has no such parameter.
    for (const char* p : {"DOC", "CLI", "FIL", "SEQ", "BA", "ID"})
        q.ParamByName(p).SetValue(v.value(p));
    q.Open();
    const double soma = q.Fields(0).AsFloat();
    q.Close();
    // With shares of 60 and 40 in the same brand and payment type, either row gives 100. A sum of
    // zero or less falls back to the row's own moved value.
    return soma > 0 ? soma : l.movimentado;
}

// Posts one cash movement, in or out, on the account chosen in the options against `contra`.
// Document, branch, sequence, customer and payment type must be filled, as the undo finds the
// movements to delete by these values.
void LancaCaixaBandeira(const LinhaBandeira& l, const OpcoesBaixaBandeira& o, const QDate& data, const QString& contra,
                        double entrada, double saida)
{
    LancamentoCompleto c;
    c.conta = o.conta;
    c.contaPartida = contra;
    c.filial = l.filial;
    c.documento = l.documento;
    // When settling by due date the history goes empty; otherwise it carries the customer's name.
    c.historico = o.porVencimento ? QString() : l.nome;
    c.data = QDateTime(data, QTime(0, 0));
    c.entrada = entrada;
    c.saida = saida;
    c.crSequencia = l.sequencia;
    c.cpSequencia = "0";
    c.clfoCodigo = l.cliente;
    c.centroCusto = l.centroCusto;
    c.emissaoConta = QDateTime(l.emissao, QTime(0, 0));
    c.tipoPagamento = l.tipoPagamento;
    // A result of zero or less becomes an exception, which leaves the unit of work and reaches the
    // row's catch in BaixaBandeira; otherwise the row would count as settled without its cash
    // movement.
    if (dmFinanceiro()->InseriCXLancamentoCompleto(c) <= 0)
        throw std::runtime_error(QString("Lançamento de caixa não gravado: conta " + o.conta + ".").toStdString());
}

// Walks the rows (the selected ones when given) from the first, and goes back to the first one at the end.
template <class Fn> void PercorreBandeira(db::DataSet& consulta, const QList<db::Bookmark>* selecionados, Fn&& fn)
{
    // A null list means every row, while an empty list means none, since no bookmark is then found
    // in the set.
    QSet<db::Bookmark> marcados;
    if (selecionados)
        for (db::Bookmark b : *selecionados)
            marcados.insert(b);
    consulta.DisableControls();
    try {
        for (consulta.First(); !consulta.Eof(); consulta.Next())
            if (!selecionados || marcados.contains(consulta.GetBookmark()))
                fn(LeLinha(consulta));
    } catch (...) {
        // The controls must be enabled again on this path too, or the grid would stay frozen after
        // an exception. The cursor then stays on the row that failed.
        consulta.EnableControls();
        throw;
    }
    consulta.First();
    consulta.EnableControls();
}

} // namespace

// Only prepares the query: it is left closed with its text and values set, and the caller opens
// it.
void MontaPesquisaBandeira(db::Query& q, const FiltroBandeira& f)
{
    using tesouraria::ListaDeCodigos;
    tesouraria::ValoresSQL v;
    QString sql = BandeiraSelect(dmGlobal->ParamEmpresa("CXPELAORIGEM") == "P");
    const std::pair<const char*, QDate> datas[] = {
        {" and crba.CRBADATAEMISSAO >= ", f.emissaoInicial},   {" and crba.CRBADATAEMISSAO <= ", f.emissaoFinal},
        {" and crba.CRBADATAVENCIMENTO >= ", f.vencimentoInicial}, {" and crba.CRBADATAVENCIMENTO <= ", f.vencimentoFinal},
        {" and crba.CRBADATAPAGAMENTO >= ", f.pagamentoInicial}, {" and crba.CRBADATAPAGAMENTO <= ", f.pagamentoFinal}};
    // An invalid date adds no condition, so each bound of a period can be given alone.
    for (const auto& [condicao, data] : datas)
        if (data.isValid())
            sql += condicao + v.Valor(data);
    sql += v.Lista("crba.IDCODIGO", ListaDeCodigos(f.tipoPagamento), true);
    sql += v.Lista("crba.BACODIGO", ListaDeCodigos(f.bandeira), true);
    sql += v.Lista("crba.CODIGO_FILIAL", ListaDeCodigos(f.filial), false, false, 2);
    sql += v.Lista("rec.CCCODIGO", ListaDeCodigos(f.centroCusto), true);
    const QString situacao = f.situacao.trimmed().toUpper();
    // Open covers null, blank and 'P'; paid is '*', the mark that BaixaBandeira writes. Any other
    // text of the filter adds no condition.
    if (situacao == "ABERTO")
        sql += " and (rec.SITUACAO_DOCUMENTO is null or rec.SITUACAO_DOCUMENTO in (' ', '', 'P'))";
    else if (situacao == "PAGO")
        sql += " and rec.SITUACAO_DOCUMENTO = '*'";
    // Only the first two characters of the filter are compared with the type; the rest may be a
    // description.
    const QString tipo = f.tipoDocumento.left(2).trimmed();
    if (!tipo.isEmpty())
        sql += " and rec.TIPO_DOCUMENTO = " + v.Valor(tipo);
    sql += dmGlobal->SQLFiltroFilial("ACRC5001", "Rec");
    sql += "\norder by ba.BANOME, crba.NUMERO_DOCUMENTO, crba.SEQUENCIA, crba.CRBADATAVENCIMENTO";
    q.Close();
    q.SetSQLText(sql);
    // Comes last because the values go into the parameters of the finished text, so every filter
    // must be collected and the text set by then.
    v.Aplica(q);
}

// Settles row by row, each in a unit of work of its own: the instalment, its card rows, their
// forecasts and, when asked, the cash movements, then the logs. A standard exception in one row is
// reported to the user and the run goes on with the next, so a run can end partly settled.
void BaixaBandeira(db::DataSet& consulta, const OpcoesBaixaBandeira& o, const QList<db::Bookmark>* selecionados)
{
    TraceScope t("[TfmBandeiraControle.Baixar]");
    ui::BusyCursor ampulheta;
    PercorreBandeira(consulta, selecionados, [&](const LinhaBandeira& l) {
        const QDate data = o.porVencimento ? l.vencimento : o.data;
        // True until the instalment's update has gone through; the catch uses it to choose which
        // of the two messages the user gets.
        bool naParcela = true;
        try {
            // Summed before the instalment is updated, since that update makes the triggers
            // rebuild the very rows being added up.
            const double pago = PagoDaParcela(l);
            QVariantMap v = ChavesBandeira(l);
            v.insert("DATA", data);
            dmGlobal->UmaUnidade("SP_BAIXABANDEIRA", [&] {
                // first: its change of situation makes the triggers rebuild the instalment's card rows
                v.insert("ValPag", pago);
                v.insert("Sit", QStringLiteral("*"));
                v.insert("Hoje", data);
                ExecutaBandeira(QString("update ACRC5001 set VALOR_PAGO = :ValPag, SITUACAO_DOCUMENTO = :Sit, "
                                        "DATA_PAGAMENTO = :Hoje") + bandeiraParcela, v);
                naParcela = false;
                // By due date the column itself is the source, not a parameter: the group also
                // takes in rows of the same instalment with other due dates, and each then gets
                // its own. The same holds for XPDATA in the forecasts.
                ExecutaBandeira(QString("update ACRC50CRBA set CRBADATAPAGAMENTO = ") +
                                    (o.porVencimento ? "CRBADATAVENCIMENTO" : ":DATA") + bandeiraGrupoCartao, v);
                ExecutaBandeira(QString("update ACXC94XP set XPDATAPAGAMENTO = ") +
                                    (o.porVencimento ? "XPDATA" : ":DATA") + bandeiraGrupoPrevisao, v);
                if (o.comCaixa) {
                    // The moved value goes in and the expense goes out as two separate movements:
                    // with 100 moved and 3 of expenses, one entry of 100 and one exit of 3.
                    // Without an expense account, or with no expense, the second is not posted.
                    LancaCaixaBandeira(l, o, data, l.contaMov, l.movimentado, 0);
                    if (!l.contaDespesa.isEmpty() && l.despesa > 0)
                        LancaCaixaBandeira(l, o, data, l.contaDespesa, 0, l.despesa);
                }
                // The logs come last in the unit, so a row whose updates or cash movements fail
                // never gets to them.
                AuditoriaBandeira(R"(Baixa Bandeira: Band\Tipo Pag\Vencimento)", l);
                dmGlobal->GravaLog(IbUserName,
                                   "Baixou Documento a Receber " + l.documento + "/" + QString::number(l.sequencia),
                                   " Valor:" + DinheiroBandeira(l.movimentado) + " Pago:" + DinheiroBandeira(l.movimentado),
                                   "ACRC5001", QDate::currentDate(), QTime::currentTime());
            });
        } catch (const std::exception& e) {
            TratarExcecaoBanco("TfmBandeiraControle.Baixar", e);
            dmGlobal->MostraErro((naParcela ? QString("Não Foi Possivel Fazer Baixa no Contas a Receber. Erro: ")
                                            : QString("Não Foi Possivel Fazer Baixa. Erro: ")) +
                                 TratarExcecao(e));
        }
    });
}

// Reverses a settlement in the same order, instalment first, with the same group clauses, so it
// reaches the same card rows and forecasts even if the triggers gave them other due dates. Here
// too each row is a unit of its own, and a failure does not stop the others.
void DesfazBaixaBandeira(db::DataSet& consulta, const QList<db::Bookmark>* selecionados)
{
    TraceScope t("[TfmBandeiraControle.Desfazer]");
    ui::BusyCursor ampulheta;
    PercorreBandeira(consulta, selecionados, [&](const LinhaBandeira& l) {
        if (!l.baixada)
            return;   // never settled: its instalment and cash movements are not this run's
        try {
            const QVariantMap v = ChavesBandeira(l);
            dmGlobal->UmaUnidade("SP_DESFAZBANDEIRA", [&] {
                // The blank situation puts the instalment back among those that the search lists
                // as open.
                ExecutaBandeira(QString("update ACRC5001 set VALOR_PAGO = 0, DATA_PAGAMENTO = null, "
                                        "SITUACAO_DOCUMENTO = ' '") + bandeiraParcela, v);
                ExecutaBandeira(QString("update ACRC50CRBA set CRBADATAPAGAMENTO = null") + bandeiraGrupoCartao, v);
                ExecutaBandeira(QString("update ACXC94XP set XPDATAPAGAMENTO = null") + bandeiraGrupoPrevisao, v);
                // Takes out the entry and the expense exit together, as neither account nor value
                // is in the condition: whatever movement carries these five keys goes. A row
                // settled without cash movements may simply have nothing to delete.
                ExecutaBandeira("delete from ACXM9201 where NUMERO_DOCUMENTO = :DOC and LOCAL = :FIL and CRSEQUENCIA "
                                "= :SEQ and CLFOCODIGO = :CLI and IDCODIGO = :ID", v);
                AuditoriaBandeira(R"(Desfez Baixa Bandeira: Band\Tipo Pag\Vencimento)", l);
            });
        } catch (const std::exception& e) {
            TratarExcecaoBanco("TfmBandeiraControle.Desfazer", e);
            dmGlobal->MostraErro("Não Foi Possivel Desfazer Baixas. Erro: " + TratarExcecao(e));
        }
    });
}

} // namespace bandeira
