// The serial-number and lot routines over AUGC50NS: balance of a lot, availability of a number, registering,
// deleting and loading numbers, the next free number, the row rules and the condition of a document line.
#include "auxiliary/uDataOut.h"
#include "core/uChaves.h"
#include "auxiliary/uDmOut.h"
#include "core/uContextoNS.h"
#include "core/uDataMod.h"
#include "core/uDataModInterno.h"
#include "core/uExcecao.h"
#include "core/uSQL.h"
#include "core/uSQLTrace.h"
#include "core/uSessao.h"
#include "platform/db/db.h"
#include "platform/ui/Busy.h"
#include <QRegularExpression>
#include <algorithm>

namespace {

// Keeps the rows of AUGC50NS, where a number can have several rows and the one with the highest
// NSCODIGO is its current state. Registering and deleting both end in
// AtualizaDisponibilidadeNumeroSerieProduto, which works out the status from what the table then
// holds and writes it through GravaStatusNS. Prepara and Comando bind the values of the
// statements; the queries they use are shared, so a result has to be read before the same query is
// used again. LinhaNS carries a document line as a positional list or as named fields, and
// NSRetornaCondicaoSQL turns it into a condition on the rows.
const std::vector<CodigoNS> statusNS = {
    {"D", "Disponível"}, {"I", "Indisponível"}, {"E", "Em Devolução"}, {"R", "Reserva"}};
const std::vector<CodigoNS> movimentosNS = {{"E", "Entrada"}, {"S", "Saída"}, {"B", "Reserva"}};

// Returns the text of the first matching code, or the caller's fallback: an unknown status gives
// an empty text, an unknown movement gives "Nenhum".
QString TextoDoCodigo(const std::vector<CodigoNS>& codigos, const QString& codigo, const QString& outro)
{
    for (const CodigoNS& c : codigos)
        if (codigo == QLatin1String(c.codigo))
            return QString::fromUtf8(c.texto);
    return outro;
}

TdmGlobal& G() { return *dmGlobal; }

// A statement of this file with its values bound, on one of the toolbox's queries.
db::Query& Prepara(db::Query& q, const QString& sql, const QVariantMap& valores = {})
{
    // Closes the query before its text is replaced, so any rows still being read from it are lost.
    // A loop that calls other routines needs a query they don't touch.
    q.Close();
    q.SetSQLText(sql);
    for (auto it = valores.cbegin(); it != valores.cend(); ++it)
        q.ParamByName(it.key()).Value = it.value();
    return q;
}

// A statement run for every number of a registration, prepared once for the session, with its values bound.
db::Query& Comando(const QString& sql, const QVariantMap& valores)
{
    // The text selects the prepared statement, so values must be bound and never written into it,
    // or each number would prepare one more. Close a result before running the same text again.
    db::Query& q = dm::ComandoDoModulo(G(), sql, G().IBTransaction1);
    for (auto it = valores.cbegin(); it != valores.cend(); ++it)
        q.ParamByName(it.key()).Value = it.value();
    return q;
}

// UpdateCampoCommit of one number's status, with the key bound on a statement prepared once for the session
// instead of written into a text of its own for each number: the same commits, trace and failure report.
bool GravaStatusNS(const QString& produto, const QString& numero, const QString& status)
{
    TraceScope t("[UpdateCampoCommit]");
    static const QString sql =
        QStringLiteral("update AUGC50NS set NSSTATUS = :VALOR where PRCODIGO = :PRCODIGO and NSNUMERO = :NSNUMERO");
    if (bGravaLog)
        t("update AUGC50NS set NSSTATUS = :VALOR where PRCODIGO = " + StrToSQL(produto) +
          " and NSNUMERO = " + StrToSQL(numero));
    TdmGlobal& dm = G();
    db::Transaction& comitando = dm.TransacaoComitando();
    // Only when the update runs on Trans_up is it committed or rolled back here. In any other
    // transaction the change stays pending for whoever opened it.
    const bool propria = &comitando == &dm.Trans_up;
    db::Query* q = nullptr;
    try {
        dm.ConfirmaRetendo();
        if (!comitando.InTransaction())
            comitando.StartTransaction();
        q = &dm::ComandoDoModulo(dm, sql, comitando);
        q->ParamByName("VALOR").SetAsString(status.trimmed());
        q->ParamByName("PRCODIGO").SetAsString(produto);
        q->ParamByName("NSNUMERO").SetAsString(numero);
        q->ExecSQL();
        if (propria)
            dm.Trans_up.Commit();
        return true;
    } catch (const std::exception& e) {
        // The report falls back on the text with its parameter names when the failure came before
        // the statement was obtained.
        QString texto = sql;
        // A second failure while building the text or rolling back is swallowed, so that the first
        // one is still the one reported.
        try {
            if (q)
                texto = GetSQLtextComParametros(*q, true);
            if (propria && dm.Trans_up.InTransaction())
                dm.Trans_up.Rollback();
        } catch (...) {
        }
        TratarExcecaoBanco("UpdateCampoCommit", e, texto);
        const QString permissao = TdmGlobal::TratarSemPermissao(e);
        if (!permissao.isEmpty())
            MostraAviso(permissao);
        // The failure has been reported by now; the callers in this file ignore the result and go
        // on with the next number.
        return false;
    }
}

bool SoDigitos(const QString& s)
{
    // Requires at least one digit and nothing else, so an empty text, a sign or an inner space
    // fails.
    static const QRegularExpression digitos("^[0-9]+$");
    return digitos.match(s).hasMatch();
}

// "" for an empty text: the integer columns take null.
QVariant TextoOuNulo(const QString& s) { return s.trimmed().isEmpty() ? QVariant() : QVariant(s.trimmed()); }

} // namespace

const std::vector<CodigoNS>& StatusNS() { return statusNS; }
const std::vector<CodigoNS>& MovimentosNS() { return movimentosNS; }
QString TextoStatusNS(const QString& codigo) { return TextoDoCodigo(statusNS, codigo, {}); }
QString TextoMovimentoNS(const QString& codigo) { return TextoDoCodigo(movimentosNS, codigo, "Nenhum"); }
// Only "Reserva" is turned into its code, B; any other text comes back unchanged.
QString CodigoMovimentoNS(const QString& texto) { return texto == QLatin1String("Reserva") ? QString("B") : texto; }

// Reads 21 consecutive values starting at i. A position past the end of the list gives an empty
// text or 0, so a short list is accepted. The order is the one Lista writes, and the two have to
// change together.
LinhaNS LinhaNS::DeLista(const QVariantList& a, int i)
{
    LinhaNS l;
    const auto t = [&](int k) { return a.value(i + k).toString(); };
    const auto n = [&](int k) { return a.value(i + k).toInt(); };
    l.produto = t(0), l.pedido = t(1), l.ordemCompra = t(2), l.ordemProducao = t(3), l.documento = t(4);
    l.serie = t(5), l.operacao = t(6), l.cliente = t(7), l.filial = t(8), l.ordemServico = t(9);
    l.ordemDevolucao = t(10);
    l.contrato = n(11), l.sequenciaComposto = n(12), l.itemContrato = n(13), l.itemOrdemProducao = n(14);
    // A missing item becomes -1 rather than 0, because 0 counts as a given item in the document
    // condition.
    l.itemDocumento = a.value(i + 15).isValid() ? n(15) : -1;
    l.itemPedido = n(16);
    l.data = a.value(i + 17).toDateTime();
    l.itemDevolucao = n(18), l.sequenciaComponente = n(19);
    l.composto = t(20);
    return l;
}

// Accepts the argument order of the window call, which differs from Lista only in positions 11 to
// 14.
LinhaNS LinhaNS::DeAbreNumeroSerie(const QVariantList& a)
{
    QVariantList v = a;
    // Padding keeps the indexes up to 14 valid for the exchange below; the added values are
    // invalid, so a missing document item still ends as -1.
    while (v.size() < 21)
        v << QVariant();
    // production-order item, contract, composite sequence, contract item -> contract, composite sequence,
    // contract item, production-order item
    const QVariant item = v[11];
    // Rotates four values one place to the left. With 3, 50, 0, 2 (production item, contract,
    // composite sequence, contract item) the result is 50, 0, 2, 3. The first one is saved
    // beforehand because it is overwritten at once.
    v[11] = v[12], v[12] = v[13], v[13] = v[14], v[14] = item;
    return DeLista(v);
}

QVariantList LinhaNS::Lista() const
{
    return {produto,      pedido,         ordemCompra,  ordemProducao,     documento,     serie,      operacao,
            cliente,      filial,         ordemServico, ordemDevolucao,    contrato,      sequenciaComposto,
            itemContrato, itemOrdemProducao, itemDocumento, itemPedido,    data,          itemDevolucao,
            sequenciaComponente, composto};
}

// ---------------------------------------------------------------- balance and availability

double RetornaLoteEmEstoque(const QString& produto, const QString& numero, const QString& condicaoExtra)
{
    TraceScope t("[RetornaLoteEmEstoque]");
    try {
        // Entries count up, exits and reservations count down, and only rows with status D take
        // part: 10 in, 3 out and 2 reserved give 5. The extra condition goes after the where
        // clause, so it has to begin with "and".
        db::Query& q = Prepara(G().quExec,
                               "select sum(case when NSSTATUS = 'D' and NSMOVIMENTO = 'E' then NSQUANTIDADE else 0 end) -\n"
                               "       sum(case when NSSTATUS = 'D' and NSMOVIMENTO in ('S', 'B') then NSQUANTIDADE else 0 end)\n"
                               "from AUGC50NS\n"
                               "where PRCODIGO = :PRCODIGO and NSNUMERO = :NSNUMERO\n" +
                                   condicaoExtra,
                               {{"PRCODIGO", produto}, {"NSNUMERO", numero}});
        q.Open();
        // The sums are null when no row matches, which counts as a balance of 0.
        const double saldo = q.Eof() || q.Fields(0).IsNull() ? 0 : q.Fields(0).AsFloat();
        q.Close();
        return saldo;
    } catch (const db::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        TratarExcecaoBanco("RetornaLoteEmEstoque", e);
        MostraAviso("Não foi possível carregar corretamente o lote em estoque.\n" + TratarExcecao(e));
        return 0;
    }
}

// Recomputes the status from the latest location and order, then writes it to the number's rows.
// It has to run after the insert or delete it follows, since it reads the table and not the
// caller's values.
void AtualizaDisponibilidadeNumeroSerieProduto(const QString& produto, const QString& numero)
{
    TraceScope t("[AtualizaDisponibilidadeNumeroSerieProduto]");
    const QVariantMap chave{{"PRCODIGO", produto}, {"NSNUMERO", numero}};
    QString novo;
    // a component takes the availability of its composite's latest location
    db::Query* q = &Comando("select first 1 ns.CMCODIGO from AUGC50NS ns\n"
                            "where ns.PRCODIGO = :PRCODIGO and ns.NSNUMERO = :NSNUMERO and coalesce(ns.CMCODIGO, '') <> ''\n"
                            "order by ns.NSCODIGO desc",
                            chave);
    q->Open();
    // One row with a composite code is enough, even an old one: the number then follows the
    // composite and its own location and order are not looked at.
    const bool componente = !q->Eof();
    const QString composto = componente ? q->Fields(0).AsString() : QString();
    q->Close();
    if (componente) {
        // Looks for the composite by product code alone. A composite without rows, or without a
        // location, counts as available.
        q = &Comando("select first 1 coalesce(le.LEDISPONIVEL, 'S') from AUGC50NS ns\n"
                     "left join ACEC1401 le on le.CODIGO = ns.LECODIGO\n"
                     "where ns.PRCODIGO = :CMCODIGO order by ns.NSCODIGO desc",
                     {{"CMCODIGO", composto}});
        q->Open();
        const QString disponivel = q->Eof() ? QString("S") : q->Fields(0).AsString();
        q->Close();
        // S becomes D and N becomes I; any other flag leaves the status empty, and that empty
        // value is written below.
        novo = disponivel == "S" ? "D" : disponivel == "N" ? "I" : "";
    } else {
        // Here a missing location counts as not available, the opposite of the component branch.
        q = &Comando("select first 1 coalesce(le.LEDISPONIVEL, 'N'), coalesce(ns.VECODIGO, ''), le.LESTATUSPEDIDO\n"
                     "from AUGC50NS ns left join ACEC1401 le on le.CODIGO = ns.LECODIGO\n"
                     "where ns.PRCODIGO = :PRCODIGO and ns.NSNUMERO = :NSNUMERO order by ns.NSCODIGO desc",
                     chave);
        q->Open();
        const bool existe = !q->Eof();
        const QString disponivel = existe ? q->Fields(0).AsString() : QString();
        const bool pedido = existe && !q->Fields(1).AsString().trimmed().isEmpty();
        const QString statusPedido = existe ? q->Fields(2).AsString() : QString();
        q->Close();
        if (!existe)
            novo = "D";
        else if (statusPedido == "2")   // a location that holds pending orders
            novo = "I";
        else if (disponivel == "S" && !pedido)
            novo = "D";
        else if (disponivel == "N" || pedido)
            novo = "I";
        if (existe) {
            // the components built into this number are no longer available
            db::Query& laco = Prepara(G().quLacoAux,
                                      "select distinct PRCODIGO, NSNUMERO from AUGC50NS where CMCODIGO = :PRCODIGO",
                                      {{"PRCODIGO", produto}});
            // The loop reads quLacoAux while GravaStatusNS writes through a statement of its own,
            // so the rows being walked are not replaced.
            for (laco.Open(); !laco.Eof(); laco.Next())
                GravaStatusNS(laco.Fields(0).AsString(), laco.Fields(1).AsString(), "I");
            laco.Close();
        }
    }
    GravaStatusNS(produto, numero, novo);
    t("Resultado: " + novo);
}

// ---------------------------------------------------------------- registering, deleting, loading

void InserirRegistroNumerosSerieProduto(const QString& numeros, const QString& produto, const QString& status,
                                        const QString& pedido, const QString& ordemCompra,
                                        const QString& ordemProducao, const QString& ordemServico,
                                        const QString& contrato, const QString& composto, const QString& local,
                                        const QString& situacao, const QString& documento, const QString& cliente,
                                        const QString& operacao, const QString& serie, const QString& filial)
{
    TraceScope t("[InserirRegistroNumerosSerieProduto]");
    // Blank or non-numeric text becomes 0 for the service order and contract, while blank purchase
    // and production orders are stored as null. The count in RetornaRegrasValidacaoNumeroSerie
    // relies on both forms to recognise a free row.
    const int os = ordemServico.trimmed().toInt(), ct = contrato.trimmed().toInt();
    // Accepts a list in SQL style: 'A1','A2' loses its quotes and gives the numbers A1 and A2. A
    // number can therefore contain neither a quote nor a comma.
    const QString lista = QString(numeros).remove('\'');
    if (lista.trimmed().isEmpty())
        return;
    QStringList inseridos;
    db::Query* ultimaInsercao = nullptr;   // the failure names the last insert, as its trace would
    try {
        G().UmaUnidade("SP_INSERENS", [&] {
            for (const QString& item : lista.split(',')) {
                const QString numero = item.trimmed();
                // Reads the number's latest row before the new one is inserted, because the new
                // row becomes the latest.
                db::Query& q = Comando("select first 1 LECODIGO, NSPOSICIONAMENTO from AUGC50NS\n"
                                       "where PRCODIGO = :PRCODIGO and NSNUMERO = :NSNUMERO order by NSCODIGO desc",
                                       {{"PRCODIGO", produto}, {"NSNUMERO", numero}});
                q.Open();
                // A given location wins; without one the number stays where its last row had it.
                // The positioning is always carried over, and a number seen for the first time
                // gets an empty one.
                const QString localNumero = local.isEmpty() && !q.Eof() ? q.Fields(0).AsString() : local;
                const QString posicao = q.Eof() ? QString() : q.Fields(1).AsString();
                q.Close();
                db::Query& insere = Comando(
                        "insert into AUGC50NS (NSCODIGO, NSNUMERO, PRCODIGO, VECODIGO, OCCODIGO, OPCODIGO, AOCODIGO, "
                        "ACCODIGO, CMCODIGO, LECODIGO, NSSTATUS, NSPOSICIONAMENTO, VESTATUS, MEDOCUMENTO, CLCODIGO, "
                        "OFCODIGO, MESERIE, MELOCAL)\n"
                        "values (gen_id(GEN_NSCODIGO, 1), :NSNUMERO, :PRCODIGO, :VECODIGO, :OCCODIGO, :OPCODIGO, "
                        ":AOCODIGO, :ACCODIGO, :CMCODIGO, :LECODIGO, :NSSTATUS, :NSPOSICIONAMENTO, :VESTATUS, "
                        ":MEDOCUMENTO, :CLCODIGO, :OFCODIGO, :MESERIE, :MELOCAL)",
                        {{"NSNUMERO", numero},        {"PRCODIGO", produto},
                         {"VECODIGO", pedido},        {"OCCODIGO", TextoOuNulo(ordemCompra)},
                         {"OPCODIGO", TextoOuNulo(ordemProducao)}, {"AOCODIGO", os},
                         {"ACCODIGO", ct},            {"CMCODIGO", composto},
                         {"LECODIGO", localNumero},   {"NSSTATUS", status},
                         {"NSPOSICIONAMENTO", posicao}, {"VESTATUS", situacao},
                         {"MEDOCUMENTO", documento},  {"CLCODIGO", cliente},
                         {"OFCODIGO", operacao},      {"MESERIE", serie},
                         {"MELOCAL", filial}});
                ultimaInsercao = &insere;
                TraceSQL(t, insere);
                insere.ExecSQL();
                // Noted only after its insert has run, so the recalculation below covers just the
                // numbers that got that far.
                inseridos << numero;
            }
        });
    } catch (const db::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        TratarExcecaoBanco("InserirRegistroNumerosSerieProduto", e,
                           ultimaInsercao ? GetSQLtextComParametros(*ultimaInsercao, true) : QString());
        MostraErro("Falha ao inserir numero de série\n" + TratarExcecao(e));
    }
    // Recalculated after the whole list has been inserted. The status passed by the caller is thus
    // only a starting value, which the location and order of the new row replace.
    for (const QString& numero : inseridos)
        AtualizaDisponibilidadeNumeroSerieProduto(produto, numero);
    G().ConfirmaRetendo();
}

void ExcluirRegistroNumerosSerieProduto(const QString& condicao)
{
    TraceScope t("[ExcluirRegistroNumerosSerieProduto]");
    // Without a condition the selection would take in the whole table, so an empty one deletes
    // nothing. The text has to bring its own "where".
    if (condicao.trimmed().isEmpty())
        return;
    try {
        struct Linha {
            int codigo;
            QString produto, numero;
        };
        // The rows are copied first because each delete reuses quAux, which would close the
        // selection being read.
        std::vector<Linha> linhas;
        db::Query& q = Prepara(G().quAux, "select NSCODIGO, PRCODIGO, NSNUMERO from AUGC50NS\n" + condicao);
        for (q.Open(); !q.Eof(); q.Next())
            linhas.push_back({q.Fields(0).AsInteger(), q.Fields(1).AsString(), q.Fields(2).AsString()});
        q.Close();
        for (const Linha& l : linhas) {
            Prepara(G().quAux, "delete from AUGC50NS where NSCODIGO = :NSCODIGO", {{"NSCODIGO", l.codigo}}).ExecSQL();
            // Runs after each delete and before the availability is recalculated, so the row is
            // already gone when the number's remaining history is read.
            G().ConfirmaRetendo();
            // Rows without a product or a number are deleted too, but have no key to recalculate.
            if (!l.produto.isEmpty() && !l.numero.isEmpty())
                AtualizaDisponibilidadeNumeroSerieProduto(l.produto, l.numero);
        }
    } catch (const db::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        MostraErro("Erro: " + TraduzirExcecao(e));
    }
}

int CarregaNumerosSerieProduto(const QString& produto, const QString& status, const QString& condicaoExtra,
                               db::Query& query, const QString&)
{
    TraceScope t("[CarregaNumerosSerieProduto]");
    try {
        query.Close();
        // Only the latest row of each number is listed: with NSCODIGO 10 and 15 for one number,
        // row 15 appears, and the status filter looks at that row alone. A number whose older row
        // had the wanted status is left out. The left joins keep numbers without a contract,
        // location or document.
        QString sql = "select ns.NSCODIGO, ns.PRCODIGO, ns.NSNUMERO, ns.NSSTATUS, ns.LECODIGO, ns.NSPOSICIONAMENTO,\n"
                      "       ns.NSNUMEROFABRICANTE, ac.ACNUMEROCONTRATO, cl.NOME as CONTRATANTE,\n"
                      "       le.DESCRICAO as DESCRICAOLOCAL, ns.MEDOCUMENTO,\n"
                      "       me.DATA as DTEMISSAO\n"
                      "from AUGC50NS ns\n"
                      "left join AATC05AC ac on ac.ACCODIGO = ns.ACCODIGO\n"
                      "left join AUGC0301 cl on cl.CODIGO_CLIENTE = ac.ACCONTRATANTE\n"
                      "left join ACEC1401 le on le.CODIGO = ns.LECODIGO\n"
                      "left join ACEM1401 me on ns.MEDOCUMENTO = " + chaves::SQLTextoDocumento("me.DOCUMENTO") + " and\n"
                      "     me.COD_CLI = ns.CLCODIGO and me.OPERACAO_DOC = " + chaves::SQLOperacao("ns.OFCODIGO") + " and\n"
                      "     me.SERIE_DOC = ns.MESERIE and me.LOCAL_DOC = ns.MELOCAL\n"
                      "where ns.PRCODIGO = :PRCODIGO and ns.NSCODIGO = (select max(x.NSCODIGO) from AUGC50NS x\n"
                      "     where x.PRCODIGO = ns.PRCODIGO and x.NSNUMERO = ns.NSNUMERO)\n";
        if (!status.isEmpty())
            sql += "and ns.NSSTATUS = :NSSTATUS\n";
        // Appended to an existing where clause, so it has to begin with "and" and can use the
        // aliases of this statement.
        if (!condicaoExtra.isEmpty())
            sql += condicaoExtra + "\n";
        // Groups by the selected columns, which merges the identical rows that several matching
        // document lines would produce. A column added to the select has to be added here as well.
        sql += "group by ns.NSCODIGO, ns.PRCODIGO, ns.NSNUMERO, ns.NSSTATUS, ns.LECODIGO, ns.NSPOSICIONAMENTO,\n"
               "         ns.NSNUMEROFABRICANTE, ac.ACNUMEROCONTRATO, cl.NOME, le.DESCRICAO, ns.MEDOCUMENTO, me.DATA\n"
               "order by ns.NSNUMERO desc, ns.NSCODIGO desc";
        query.SetSQLText(sql);
        query.ParamByName("PRCODIGO").SetAsString(produto);
        // The parameter exists only when the status line was added to the text, so the same test
        // guards the binding.
        if (!status.isEmpty())
            query.ParamByName("NSSTATUS").SetAsString(status);
        query.Open();
        // Fetches the rest so that RecordCount is the full number of rows and not just those read
        // so far.
        query.FetchAll();
        return query.RecordCount();
    } catch (const db::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        MostraAviso("Erro: " + TraduzirExcecao(e), true);
        return 0;
    }
}

// ---------------------------------------------------------------- numbering and rules

QString RetornaProxNSDisponivel()
{
    TraceScope t("[RetornaProxNSDisponivel]");
    // The product comes from the shared context, which the serial-number window writes before it
    // is shown. Its first letter chooses between two separate number series.
    const QString produto = ContextoNS().PRCODIGO;
    QString r;
    try {
        if (produto.startsWith('I')) {
            qint64 maior = 0;
            db::Query& q = Prepara(G().quTmp, "select NSNUMERO from AUGC50NS where upper(NSNUMERO) starting with 'I'");
            for (q.Open(); !q.Eof(); q.Next()) {
                bool ok = false;
                // Skips the leading letter and reads at most eleven characters; a rest that is not
                // a number is passed over.
                const qint64 v = q.Fields(0).AsString().mid(1, 11).trimmed().toLongLong(&ok);
                if (ok)
                    maior = std::max(maior, v);
            }
            q.Close();
            // Pads to seven digits: with I0000041 as the highest number the next is I0000042, and
            // with none it is I0000001. Longer values are not cut.
            r = "I" + QString::number(maior + 1).rightJustified(7, '0');
        } else {
            // only the numbers made of digits count: a lot named "L0001" does not stop the numbering
            qint64 maior = 0;
            db::Query& q = Prepara(G().quTmp, "select NSNUMERO from AUGC50NS where not (upper(NSNUMERO) starting with 'I')");
            for (q.Open(); !q.Eof(); q.Next()) {
                const QString n = q.Fields(0).AsString().trimmed();
                // Compared as numbers, not as text, so 100 ranks above 99.
                if (SoDigitos(n))
                    maior = std::max(maior, n.toLongLong());
            }
            q.Close();
            // The plain series is not padded, and it starts at 1 when no number exists.
            r = QString::number(maior + 1);
        }
    } catch (const db::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        MostraErro("Erro: " + TraduzirExcecao(e));
    }
    t("Resultado: " + r);
    return r;
}

QString RetornaRegrasValidacaoNumeroSerie(const QString& local, const QString& status, db::DataSet* ds)
{
    TraceScope t("[RetornaRegrasValidacaoNumeroSerie]");
    QString r;
    db::DataSet* produtos = G().DataSetPorNome("quProdutos");
    // The first rule that applies gives the message; an empty result means the row is accepted.
    if (local.trimmed().isEmpty())
        r = "Local não informado!";
    else if (status == "I")
        r = "Número de Série com Status \"Indisponível\" não pode ser alterado!";
    else if (ds && ds->State() == db::DataSetState::dsInsert && produtos && produtos->Active()) {
        // Counts the product's rows in its own location that belong to no order, composite or
        // contract. This is checked only while a row is being inserted and quProdutos is open.
        db::Query& q = Prepara(G().quTmp,
                               "select count(*) from AUGC50NS where PRCODIGO = :PRCODIGO and LECODIGO = :LECODIGO and\n"
                               "coalesce(VECODIGO, '') = '' and OCCODIGO is null and OPCODIGO is null and\n"
                               "coalesce(CMCODIGO, '') = '' and coalesce(AOCODIGO, 0) = 0 and coalesce(ACCODIGO, 0) = 0",
                               {{"PRCODIGO", produtos->FieldByName("CODIGO").AsString()},
                                {"LECODIGO", produtos->FieldByName("LOCALIZACAO").AsString()}});
        q.Open();
        const int livres = q.Fields(0).AsInteger();
        q.Close();
        // The new row is not in the count yet, so equality already refuses it: with a stock of 5,
        // the fifth free number is accepted after four and a sixth is refused. A fractional stock
        // is cut down, so 5.9 counts as 5.
        if (livres >= int(produtos->FieldByName("ESTOQUE").AsFloat()))
            r = "Quantidade em Estoque é menor que o(s) número(s) de série registrado(s) para o produto!";
    }
    return r.trimmed();
}

// ---------------------------------------------------------------- ranges

QString DigitoVerificadorNS(const QString& digitos)
{
    int soma = 0;
    for (int i = 0; i < digitos.size(); ++i) {
        // A character that is not a digit shows a warning and gives an empty check digit.
        if (!digitos[i].isDigit()) {
            MostraAviso("Erro ao gerar dígito verificador do número de série " + digitos + " .");
            return {};
        }
        // The weights run from 2 to 8 from the left and start again after seven digits.
        soma += digitos[i].digitValue() * (2 + i % 7);
    }
    const int resto = soma % 11;
    // A remainder of 10 would need two characters and becomes 0. For 25 the sum is 2*2 + 5*3 = 19
    // and the digit is 8; for 5 the sum is 10 and the digit is 0.
    return resto == 10 ? QString("0") : QString::number(resto);
}

void NSGerarNumeroPorFaixaCorrente(const QString& inicial, const QString& final)
{
    TraceScope t("[NSGerarNumeroPorFaixaCorrente]");
    if (final.size() < inicial.size())
        MostraAviso("Número de série Inicial não pode possuir mais caracteres do que o número Final!", true);
    CriarDataOut();
    ui::BusyCursor ampulheta;
    const QString especifico = G().ParamEmpresa("UGNSESPECIFICO");
    // With the setting D or S both ends must be plain numbers; otherwise the range may carry a
    // fixed beginning, worked out below.
    const bool numerico = especifico == "D" || especifico == "S";
    QString fixo, mascara;
    qint64 inicio = 0, fim = 0;
    if (numerico) {
        for (const QString& n : {inicial, final})
            if (!SoDigitos(n.trimmed()))
                MostraAviso("Número de série inválido: " + n, true);
        inicio = inicial.trimmed().toLongLong();
        fim = final.trimmed().toLongLong();
    } else if (inicial == final && !inicial.isEmpty()) {
        fixo = inicial;   // one number: the range is that number
        inicio = fim = 1;
        mascara = "";
    } else {
        // The characters shared by both ends become the fixed part and only the rest is counted.
        // AB08 to AB12 splits into AB with 08 and 12, so the count runs from 8 to 12.
        int comum = 0;
        while (comum < inicial.size() && comum < final.size() && inicial[comum] == final[comum])
            ++comum;
        fixo = inicial.left(comum);
        const QString parteFinal = final.mid(comum);
        // The mask has the width of the final number's remaining part, and the counter is padded
        // to it.
        mascara = parteFinal.isEmpty() ? QString("0") : QString(parteFinal.size(), '0');
        // The conversion gives 0 for an empty or non-numeric rest, which the test for 0 below
        // picks up.
        inicio = inicial.mid(comum).toLongLong();
        fim = parteFinal.toLongLong();
    }
    if (inicio == 0)
        MostraAviso("Não foi possível localiza sequência do número de série!", true);
    db::Query& ns = dmOut->quNumSer;
    // Both ends are included, and an end below the start adds nothing.
    for (qint64 v = inicio; v <= fim; ++v) {
        QString numero;
        if (especifico == "S")
            numero = QString::number(v);
        else if (especifico == "D")
            numero = QString::number(v).rightJustified(7, '0') + "-" + DigitoVerificadorNS(QString::number(v));
        else
            numero = mascara.isEmpty() ? fixo : fixo + QString::number(v).rightJustified(mascara.size(), '0');
        // Goes into quNumSer, the same dataset the serial-number window shows and counts when it
        // closes. Only the number is filled in here.
        ns.Append();
        ns.FieldByName("NSNUMERO").SetAsString(numero);
        ns.Post();
    }
}

// ---------------------------------------------------------------- the condition of a document line

namespace {

QString S(const QString& v) { return StrToSQL(v.trimmed()); }
QString N(int v) { return QString::number(v); }
bool Dado(const QString& v) { return !v.trimmed().isEmpty(); }

// When the value is given, the condition it adds, in this order.
struct CondicaoNS {
    // Plain function pointers, so the lambdas of the table cannot capture anything and work from
    // the line alone.
    bool (*dado)(const LinhaNS&);
    QString (*condicao)(const LinhaNS&);
};
// Each entry returns its condition without a leading "and", which NSRetornaCondicaoSQL adds. An
// entry that combines alternatives with "or" has to bracket them, or the conditions around it
// would be split.
const CondicaoNS condicoesNS[] = {
    {[](const LinhaNS& l) { return Dado(l.produto); }, [](const LinhaNS& l) { return "ns.prCodigo = " + S(l.produto); }},
    {[](const LinhaNS& l) { return Dado(l.pedido); },
     [](const LinhaNS& l) {
         QString c = "ns.veCodigo = " + S(l.pedido) + " and ns.NSMOVIMENTO in ('N', 'B')";
         // Rows of the order that carry no item, or item 0, are accepted for every item of it.
         if (l.itemPedido > 0)
             c += " and (coalesce(ns.veitsequencia, 0) = 0 or ns.veitsequencia = " + N(l.itemPedido) + ")";
         return c;
     }},
    {[](const LinhaNS& l) { return Dado(l.ordemServico); },
     [](const LinhaNS& l) { return "ns.aoCodigo = " + S(l.ordemServico); }},
    {[](const LinhaNS& l) { return Dado(l.ordemDevolucao); },
     [](const LinhaNS& l) { return "ns.deCodigo = " + S(l.ordemDevolucao); }},
    {[](const LinhaNS& l) { return l.itemDevolucao > 0; },
     [](const LinhaNS& l) {
         // Rows without an item in the return order match too; a null counts as -1.
         return "(coalesce(ns.deitsequencia, -1) = -1 or ns.deitsequencia = " + N(l.itemDevolucao) + ")";
     }},
    {[](const LinhaNS& l) { return Dado(l.ordemCompra); },
     [](const LinhaNS& l) { return "ns.ocCodigo = " + S(l.ordemCompra); }},
    {[](const LinhaNS& l) { return Dado(l.documento); },
     [](const LinhaNS& l) { return "ns.meDocumento = " + S(l.documento); }},
    {[](const LinhaNS& l) { return Dado(l.serie); }, [](const LinhaNS& l) { return "ns.meSerie = " + S(l.serie); }},
    {[](const LinhaNS& l) { return Dado(l.operacao); }, [](const LinhaNS& l) { return "ns.ofCodigo = " + S(l.operacao); }},
    {[](const LinhaNS& l) { return Dado(l.cliente); }, [](const LinhaNS& l) { return "ns.clCodigo = " + S(l.cliente); }},
    {[](const LinhaNS& l) { return Dado(l.filial); }, [](const LinhaNS& l) { return "ns.meLocal = " + S(l.filial); }},
    {[](const LinhaNS& l) { return l.contrato > 0; }, [](const LinhaNS& l) { return "ns.accodigo = " + N(l.contrato); }},
    {[](const LinhaNS& l) { return Dado(l.ordemProducao); },
     [](const LinhaNS& l) {
         // Without a composite sequence only rows that have none either are wanted, so null, 0 and
         // negative values are treated alike. The item, when given, must match exactly, unlike the
         // item of a sales order.
         QString c = "ns.opCodigo = " + S(l.ordemProducao) +
                     (l.sequenciaComposto <= 0 ? QString(" and coalesce(ns.cmsequencia, 0) <= 0")
                                               : " and ns.cmsequencia = " + N(l.sequenciaComposto));
         if (l.itemOrdemProducao > 0)
             c += " and ns.opitsequencia = " + N(l.itemOrdemProducao);
         return c;
     }},
    {[](const LinhaNS& l) { return Dado(l.composto); },
     [](const LinhaNS& l) {
         // The component's sequence follows the same rule: 0 or less selects only rows without a
         // sequence, while 3 selects just those with 3.
         return "ns.CMCodigo = " + S(l.composto) +
                (l.sequenciaComponente <= 0 ? QString(" and coalesce(ns.CMPRSEQUENCIA, 0) <= 0")
                                            : " and ns.CMPRSEQUENCIA = " + N(l.sequenciaComponente));
     }},
    {[](const LinhaNS& l) { return l.itemContrato > 0; },
     [](const LinhaNS& l) { return "ns.acitcodigo = " + N(l.itemContrato); }},
    {[](const LinhaNS& l) { return l.itemDocumento >= 0; },
     [](const LinhaNS& l) {
         // Item 0 is a real item and filters; only a negative value, which DeLista sets for a
         // missing one, leaves this condition out.
         return "(coalesce(ns.meitsequencia, -1) = -1 or ns.meitsequencia = " + N(l.itemDocumento) + ")";
     }},
};

} // namespace

QString NSRetornaCondicaoSQL(const LinhaNS& l)
{
    TraceScope t("[NSRetornaCondicaoSQL]");
    QString r;
    // The result starts with " and " and has to follow an existing condition. Product P1 with
    // contract 7, and nothing else given, yields " and ns.prCodigo = 'P1' and ns.accodigo = 7". A
    // line with nothing given yields an empty text and so restricts nothing.
    for (const CondicaoNS& c : condicoesNS)
        if (c.dado(l))
            r += " and " + c.condicao(l);
    t("Resultado:" + r);
    return r;
}
