// Lots and serial numbers (AUGC50NS): the control's name, the row writer, the mandatory entry of one line's
// lots, automatic lots of entries and exits, the key-change guard, the expiry text, and the entries of the
// auxiliary package these reach.
#include "fiscal/dmFiscal.h"
#include "core/uChaves.h"
#include "core/uContextoNS.h"
#include "core/uDataModInterno.h"
#include "core/uExcecao.h"
#include "core/uSQL.h"
#include "core/uSessao.h"
#include "core/uSQLTrace.h"
#include "core/uPedidoVendaAberto.h"
#include "platform/db/Errors.h"
#include "platform/siblings/Siblings.h"
#include "fiscal/uServicosFiscal.h"
#include "search/uPesquisaNumeroSerie.h"
#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QTime>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>
#include <cmath>
#include <exception>
#include <vector>
#include <QStringLiteral>
#include <utility>

namespace {

// Formats a quantity in Brazilian notation with up to four decimals: 1234.5 becomes "1.234,5000",
// then "1.234,5". NumeroSerieProdutoObrigatorio also compares quantities through this text, so
// changing the decimals here changes which differences it accepts.
QString QuantidadeLote(double v)
{
    // "###,###,###,###,##0.####"
    QString s = QLocale(QLocale::Portuguese, QLocale::Brazil).toString(v, 'f', 4);
    // Zeros can be cut without harming the integer part because four decimals are always present:
    // "100,0000" stops at the comma, giving "100," and never reaching the zeros of 100.
    while (s.endsWith('0'))
        s.chop(1);
    if (s.endsWith(','))
        s.chop(1);
    return s;
}

// Cuts to two decimals without rounding. The tiny nudge away from zero makes up for binary
// fractions: 0.29 * 100 gives 28.999999999999996, which would be cut to 0.28 without it. The sign
// test makes negative values behave the same way.
double Trunca2(double v) { return std::trunc(v * 100 + (v >= 0 ? 1e-9 : -1e-9)) / 100; }

} // namespace

// ---------------------------------------------------------------- the auxiliary package's entries
double AbreNumeroSerie(const LinhaNumeroSerie& l, const QString& sProduto, double)
{
    // the line's item is the document's, else the return's, else the order's
    const auto outra = [&l](const char* chave) { return l.outras.value(chave); };
    // The presence of DECODIGO marks the line as belonging to a return. It only counts when there
    // is no document, since the three item numbers below are mutually exclusive.
    const bool devolucao = !outra("DECODIGO").toString().trimmed().isEmpty();
    const bool documento = !l.documento.trimmed().isEmpty();
    // An absent document item is passed as -1, while an absent return or order item is passed as
    // 0. For an order line with sequence 3 and neither document nor return, the three values are
    // -1, 0 and 3.
    const int itemDocumento = documento ? l.sequencia : -1;
    const int itemDevolucao = !documento && devolucao ? l.sequencia : 0;
    const int itemPedido = !documento && !devolucao && !l.pedidoVenda.trimmed().isEmpty() ? l.sequencia : 0;
    // product, order, purchase order, production order, document, series, operation, customer, branch, service
    // order, return order; production item, contract, composite sequence, contract item, document item, order
    // item; date; return item, component sequence; composite
    const QVariant r = siblings::Call(
        "Mor3Out70", "AbreNumeroSerie",
        {sProduto, l.pedidoVenda, outra("OCCODIGO").toString(), outra("OPCODIGO").toString(), l.documento, l.serie,
         l.operacao, l.cliente, l.filial, outra("AOCODIGO").toString(), outra("DECODIGO").toString(),
         outra("OPITSEQUENCIA").toInt(), outra("ACCODIGO").toInt(), outra("CMSEQUENCIA").toInt(),
         outra("ACITCODIGO").toInt(), itemDocumento, itemPedido,
         l.data.isValid() ? QVariant(QDateTime(l.data, QTime(0, 0))) : QVariant(), itemDevolucao,
         outra("CMPRSEQUENCIA").toInt(), outra("CMCODIGO").toString()});
    // The result is the quantity the user informed; NumeroSerieProdutoObrigatorio compares it with
    // the quantity being moved.
    return r.toDouble();
}

// Changes shared state: the context's product stays set to sProduto after the call. The assignment
// has to come before the call, which receives no arguments and so has no other way to learn the
// product.
QString RetornaProxNSDisponivel(const QString& sProduto)
{
    ContextoNS().PRCODIGO = sProduto;   // the entry numbers after the context's product
    return siblings::Call("Mor3Out70", "RetornaProxNSDisponivel", {}).toString();
}

// The first two parameters are unnamed and unused; the product and number reach the entry through
// the dataset named "quNSProduto". The answer is a text of broken rules, and the caller in
// quNSProdutoBeforePost takes an empty text as approval.
QString RetornaRegrasValidacaoNumeroSerie(const QString&, const QString&, const QString& sLocal, const QString& sStatus)
{
    // the entry reads the row being saved from the dataset it is given
    return siblings::Call("Mor3Out70", "RetornaRegrasValidacaoNumeroSerie", {sLocal, sStatus, QString("quNSProduto")})
        .toString();
}

// Fills only the keys of a document line, plus its order; the other keys go as blanks or zeros.
// Arguments are positional, so every unused place must still be sent. Unlike AbreNumeroSerie, it
// passes l.sequencia as the document item without looking at whether a document is present.
QString NSRetornaCondicaoSQL(const LinhaNumeroSerie& l)
{
    // product, order, purchase order, production order, document, series, operation, customer, branch, service
    // order, return order; contract, composite sequence, contract item, production item, document item, order
    // item; date; return item, component sequence; composite
    return siblings::Call("Mor3Out70", "NSRetornaCondicaoSQL",
                          {QString(), l.pedidoVenda, QString(), QString(), l.documento, l.serie, l.operacao, l.cliente,
                           l.filial, QString(), QString(), 0, 0, 0, 0, l.sequencia, 0, QDateTime(l.data, QTime(0, 0)),
                           0, 0, QString()})
        .toString();
}

// sLista works in both directions: it goes in as the current list and comes back replaced by what
// the entry leaves in its argument. The integer returned is the entry's own result.
int SelecionaNumerosSerie(const QString& sStatus, const QString& sProduto, const QString& sCondicao,
                          const QString& sPedido, const QString& sOrdemCompra, const QString& sOrdemProducao,
                          const QString& sTextoExtra, int iOrdemServico, int iNumeroExtra, QString& sLista,
                          bool bQualquerStatus, int iRegistrar, const QString& sDocumento, const QString& sCliente,
                          const QString& sOperacao, const QString& sSerie, const QString& sFilial, bool bAutomatico)
{
    // The arguments are kept in a named list because the entry can write back into it; a temporary
    // list would lose the new value of sLista.
    QVariantList args{sStatus,    sProduto,     sCondicao,     sPedido,     sOrdemCompra, sOrdemProducao,
                      sTextoExtra, iOrdemServico, iNumeroExtra, sLista,      bQualquerStatus, iRegistrar,
                      sDocumento, sCliente,     sOperacao,     sSerie,      sFilial,      bAutomatico};
    const QVariant r = siblings::Call("Mor3Out70", "SelecionaNumerosSerie", args);
    // Index 9 is the position of sLista in the list above. Inserting or removing an argument
    // before it requires changing this index as well.
    sLista = args.value(9).toString();
    return r.toInt();
}

QString SQLExpressaoQuantidadeLote()
{
    // Balance of available rows: entries 'E' minus movements 'S' and 'B'. With available rows of E
    // 10, S 3 and B 2 the result is 5. Rows in another status add nothing on either side, so
    // deactivating an entry takes its quantity out of the balance. It is an aggregate, so the
    // query around it must group by whatever else it selects.
    return QStringLiteral(
        "sum(case when NSSTATUS = 'D' and NSMOVIMENTO = 'E' then coalesce(NSQUANTIDADE, 0) else 0 end)"
        " - sum(case when NSSTATUS = 'D' and NSMOVIMENTO in ('S', 'B') then coalesce(NSQUANTIDADE, 0) else 0 end)");
}

QString SQLQuantidadeLoteEstoque()
{
    // The caller must bind :PRODUTO. Rows with a null movement or 'N' are left out so that a
    // number having only such rows does not appear as a lot of zero. Lots whose movements cancel
    // out are still listed, with quantity 0.
    return "select NSNUMERO, " + SQLExpressaoQuantidadeLote() +
           " as QUANTIDADE from AUGC50NS where PRCODIGO = :PRODUTO and coalesce(NSMOVIMENTO, 'N') <> 'N'"
           " group by NSNUMERO";
}

// ---------------------------------------------------------------- the part's routines
QString TdmFiscal::RetornaDescricaoLoteOuNs()
{
    // 'L' and 'V' are also the two values for which NumeroSerieProdutoObrigatorio sums lot
    // quantities instead of counting serial numbers.
    const QString p = dm_.ParamEmpresa("UGNSPORUNIDADE");
    return (p == "L" || p == "V") ? QStringLiteral("Lote") : QStringLiteral("Número de Série");
}

// Writes one row by one of three routes: by code when iNSCodigo is positive, by number when the
// number is meant to identify the row, or as a new row on each call. colunas and valores are
// parallel lists. On the insert route sNSNumero is not used, so NSNUMERO must be among the columns
// if the row is to have a number.
void TdmFiscal::AtualizarNumeroSerieTabela(int iNSCodigo, const QString& sNSNumero, const QStringList& colunas,
                                           const QVariantList& valores, bool bRegistroCompleto)
{
    TraceScope t("AtualizarNumeroSerieTabela");
    try {
        if (colunas.size() != valores.size())
            throw db::EDatabaseError("Colunas e valores de tamanhos diferentes");
        // Column names are joined into the SQL text, where they cannot be bound as parameters, so
        // each must be a plain identifier: a letter or underscore, then letters, digits or
        // underscores. The values are passed separately.
        for (const QString& c : colunas)
            if (!QRegularExpression("^[A-Za-z_][A-Za-z0-9_]*$").match(c).hasMatch())
                throw db::EDatabaseError("Coluna inválida: " + c);
        const QString gp = dm_.ParamEmpresa("GPGERANS");
        const QString ns = dm_.ParamEmpresa("UGNSESPECIFICO");
        // Decides whether the same number may occur in several rows. When any of these settings
        // holds, each call inserts a new row; otherwise the number is looked up and its row is
        // reused.
        const bool especial = bRegistroCompleto || dm_.ParamEmpresa("UGNSPORUNIDADE") == "V" || ns == "A" || ns == "3" ||
                              dm_.ParamEmpresa("UGESPECIFICOEMPRESA") == "8" ||
                              QStringList{"L", "Q", "T", "B"}.contains(gp);
        db::Query& q = dm_.quExec;
        if (iNSCodigo > 0) {
            // With GPGERANS at L, Q, B or T, a call that brings a code writes nothing and still
            // returns normally.
            if (!QStringList{"L", "Q", "B", "T"}.contains(gp))
                dm_.EditTable("AUGC50NS", "where NSCODIGO = " + QString::number(iNSCodigo), colunas, valores, &q, true);
            return;
        }
        if (!especial) {
            // Makes sure a row with this number exists, holding only code and number, so that the
            // update below has something to hit. A repeated call with the same number finds the
            // row and goes straight to the update.
            if (Ler("select first 1 1 as EXISTE from AUGC50NS where NSNUMERO = :N", {sNSNumero}).isEmpty())
                dm_.ExecutaNaQuery("AtualizarNumeroSerieTabela",
                                   "insert into AUGC50NS (NSCODIGO, NSNUMERO) values (gen_id(GEN_NSCODIGO, 1), :N)", q,
                                   {sNSNumero}, true);
            dm_.EditTable("AUGC50NS", "where NSNUMERO = " + StrToSQL(sNSNumero), colunas, valores, &q, true);
            return;
        }
        // One named marker per column, in the same order as valores: columns A and B give ":A,
        // :B". The code itself comes from the generator and has no marker.
        QStringList marcas;
        for (const QString& c : colunas)
            marcas << ":" + c;
        const QString sql = "insert into AUGC50NS (NSCODIGO, " + colunas.join(", ") + ") values (gen_id(GEN_NSCODIGO, 1), " +
                            marcas.join(", ") + ")";
        if (bDetectarErroSQL)
            MostraAviso("[AtualizarNumeroSerieTabela] Insert de NS/Lotes:" + sql);
        dm_.ExecutaNaQuery("AtualizarNumeroSerieTabela", sql, q, valores, true);
    } catch (const db::EAbort&) {
        // An abort is the user's or the program's deliberate stop, so it passes through untouched
        // instead of being handled as a database failure.
        throw;
    } catch (const std::exception& e) {
        TratarExcecaoBanco("AtualizarNumeroSerieTabela", e);
    }
}

// Makes the lots informed for one line match the quantity moved, asking again until they agree or
// the user aborts. For series 'AC' it can also deactivate the product's older available rows. It
// returns without asking for lots when the quantity is not positive, apart from the 'AC' case, or
// when the product does not require them.
void TdmFiscal::NumeroSerieProdutoObrigatorio(const QString& sProduto, const LinhaNumeroSerie& l, double rQuantidade,
                                              bool bApenasDisponiveis)
{
    TraceScope t("TdmGlobal.NumeroSerieProdutoObrigatorio");
    // Available rows of the product that do not belong to the current document and series. The
    // coalesce matters: a row with a null document would make the comparison null, and the "not"
    // of null would drop it from the result.
    const QString disponiveis = "from AUGC50NS where PRCODIGO = :P and NSSTATUS = 'D'"
                                " and not (coalesce(MEDOCUMENTO, '') = :D and coalesce(MESERIE, '') = :S)";
    // The order follows the markers of the fragment above: product, document, series. Both the
    // existence test and the deactivation use this same list with the same fragment.
    const QVariantList chave{sProduto, l.documento, l.serie};
    // Sets the selected rows to 'I' and logs the document and product. Rows of the current
    // document stay as they are, because the shared fragment excludes them.
    const auto desativa = [&] {
        dm_.ExecutaNaQuery("NumeroSerieProdutoObrigatorio", "update AUGC50NS set NSSTATUS = 'I' where NSCODIGO in"
                           " (select NSCODIGO " + disponiveis + ")", dm_.quExec, chave, true);
        dm_.GravaLog(IbUserName, "Desativou Lote/Número de série",
                     "Inativo automaticamente pelo Balanço " + l.documento + " - Produto " + sProduto, "AUGC50NS",
                     QDate::currentDate(), QTime::currentTime());
    };
    // "OK" on a difference asks the line again: a loop, never a recursion
    for (;;) {
        // Taken before the lot entry opens, and again on each pass, so it tells whether older rows
        // existed before the user's work in this pass.
        const bool haDisponiveis = !Ler("select first 1 1 as EXISTE " + disponiveis, chave).isEmpty();
        if (dm_.ParamEmpresa("UGESPECIFICOEMPRESA") == "39" && TipoOperacaoEntrada(l.operacao))
            return;
        // Zero is meaningful for 'AC': it says that nothing of the product is left. All older
        // available rows are therefore deactivated, but only after the user confirms. For other
        // lines zero or less ends the check at the next branch.
        if (l.serie == "AC" && rQuantidade == 0 && haDisponiveis) {
            if (MostraPergunta("Você esta lançando o item com quantidade zero.\rTodos os registros de lote existentes serão INDISPONIBILIZADOS.\rEsta operação é irreversível.\r\rDeseja continuar com a operação?", {"Não", "Sim"}) == "Sim") {
                desativa();
                return;
            }
        } else if (rQuantidade <= 0) {
            return;
        }
        // Only products whose PRGERANS is 'O' are held to this check; a missing product yields an
        // empty value and also returns.
        if (Ler("select PRGERANS from ACEC1101 where CODIGO = :C", {sProduto}).value("PRGERANS").toString().trimmed() != "O")
            return;
        double informado = AbreNumeroSerie(l, sProduto, rQuantidade);
        const bool porLote = QStringList{"L", "V"}.contains(dm_.ParamEmpresa("UGNSPORUNIDADE"));
        // For an order, what counts is what is stored under its number, not the answer of the
        // entry. The entry still has to run first, since that is where the user changes the rows.
        if (bApenasDisponiveis && !l.pedidoVenda.trimmed().isEmpty())
            informado = porLote ? std::trunc(Ler("select sum(NSQUANTIDADE) as Q from AUGC50NS where VECODIGO = :V",
                                                 {l.pedidoVenda}).value("Q").toDouble())
                                : Ler("select count(*) as Q from AUGC50NS where VECODIGO = :V and NSSTATUS in ('D', 'E')",
                                      {l.pedidoVenda}).value("Q").toDouble();
        // Comparing the formatted texts ignores differences beyond the fourth decimal: 2.00001 and
        // 2 both become "2", while 2.5 and 2 differ. A direct comparison of doubles could keep
        // asking over binary noise.
        if (QuantidadeLote(informado) != QuantidadeLote(rQuantidade)) {
            if (MostraPergunta("Quantidade de " + RetornaDescricaoLoteOuNs() +
                                   " informado é diferente da quantidade de produto movimentada!\r\nInformada: " +
                                   QuantidadeLote(informado) + "\r\nRequisitada: " + QuantidadeLote(rQuantidade),
                               {"OK", "Abortar"}) != "OK")
                db::Abort();
            continue;
        }
        // Reached only once the quantities agree, so older rows are not deactivated for a line the
        // user has aborted.
        if (l.serie == "AC" && haDisponiveis) {
            const QString ultimo = Ler("select first 1 DOCUMENTO from ACEM1401 where SERIE_DOC = 'AC'"
                                       " order by DATA desc, HORA_SAIDA desc").value("DOCUMENTO").toString().trimmed();
            // Only the latest 'AC' document, by date and time, may deactivate older rows; redoing
            // an earlier one leaves them active. The numbers are compared as integers so that
            // padding does not matter: "000123" equals "123".
            if (!ultimo.isEmpty() && ultimo.toLongLong() == l.documento.trimmed().toLongLong()) {
                desativa();
                MostraAviso("Atenção: Os NS/Lotes encontrados ativos antes do balanço corrente foram desativados! Essa operação foi gravada no log de registros.");
            }
        }
        return;
    }
}

// Writes one lot for one document. If the row already exists its quantity is replaced, not added
// to, so repeating the call with the same quantity leaves the same result. sMovimento and the
// order are used only for a new row; an existing one keeps its own.
void TdmFiscal::NumeroSerieAutomaticoInserirRegistro(const QString& sProduto, const QString& sNumero,
                                                     const LinhaNumeroSerie& l, const QString& sMovimento,
                                                     double rQuantidade)
{
    TraceScope t("TdmGlobal.NumeroSerieAutomaticoInserirRegistro");
    db::Query& q = dm_.quExec;
    try {
        // Product, number, document, series, branch, operation and customer together identify the
        // row. The order must follow the markers in the condition below, because the values are
        // bound by position.
        const QVariantList chave{sProduto, sNumero, l.documento, l.serie, l.filial, l.operacao, l.cliente};
        const QString onde = " where PRCODIGO = :P and NSNUMERO = :N and MEDOCUMENTO = :D and MESERIE = :S"
                             " and MELOCAL = :F and OFCODIGO = :O and CLCODIGO = :C";
        q.Close();
        if (!Ler("select first 1 1 as EXISTE from AUGC50NS" + onde, chave).isEmpty()) {
            q.SetSQLText("update AUGC50NS set NSQUANTIDADE = :Q" + onde);
            q.GetParams()[0].SetValue(rQuantidade);
            // The quantity is the first marker of the update, so each key value sits one place
            // further on than in the list.
            for (int i = 0; i < chave.size(); ++i)
                q.GetParams()[i + 1].SetValue(chave[i]);
        } else {
            q.SetSQLText("insert into AUGC50NS (NSCODIGO, NSNUMERO, PRCODIGO, VECODIGO, MEDOCUMENTO, MESERIE, OFCODIGO,"
                         " CLCODIGO, MELOCAL, NSMOVIMENTO, NSQUANTIDADE) values (gen_id(GEN_NSCODIGO, 1), :N, :P, :V,"
                         " :D, :S, :O, :C, :F, :M, :Q)");
            // Same order as the markers after the generator call: number comes before product
            // here, the reverse of the key list above.
            const QVariantList v{sNumero, sProduto, l.pedidoVenda, l.documento, l.serie, l.operacao, l.cliente,
                                 l.filial, sMovimento, rQuantidade};
            for (int i = 0; i < v.size(); ++i)
                q.GetParams()[i].SetValue(v[i]);
        }
        TraceSQL(t, q);
        q.ExecSQL();
        dm_.ConfirmaRetendo();
    } catch (const db::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        MostraErro("Falha ao registrar " + RetornaDescricaoLoteOuNs() + " automático.\r\n" + TratarExcecao(e));
    }
}

// Spreads an exit over the lots received from the customer's matching supplier code, in order of
// entry code, and records one 'S' row per lot used. For operation type '9' it also adds a note per
// lot to the document line.
void TdmFiscal::NumeroSerieAutomaticoRegistrarSaidas(const QString& sProduto, const LinhaNumeroSerie& l,
                                                     double rQuantidade)
{
    TraceScope t("TdmGlobal.NumeroSerieAutomaticoRegistrarSaidas");
    const QString tipo = Operacao(l.operacao, "TIPO_OP").value("TIPO_OP").toString().trimmed();
    // Entries store their supplier in CLCODIGO, so the exit's customer is first translated to its
    // FCOD. If there is none, the empty text matches only the entries without a CLCODIGO, through
    // the coalesce in the query.
    const QString fornecedor = Ler("select FCOD from AUGC0501 where CLCODIGO = :C", {l.cliente}).value("FCOD").toString();
    struct Lote { QString numero, documento; double resta; };
    std::vector<Lote> lotes;
    {
        auto q = dm_.CriarIbQuery();
        // RESTA is the entry's quantity minus the exits 'S' already recorded for the same product
        // and number, whoever the customer was. An entry of 10 with exits of 3 and 4 leaves 3.
        q->SetSQLText("select e.NSNUMERO, e.MEDOCUMENTO, coalesce(e.NSQUANTIDADE, 0) - coalesce((select sum(s.NSQUANTIDADE)"
                      " from AUGC50NS s where s.PRCODIGO = e.PRCODIGO and s.NSNUMERO = e.NSNUMERO"
                      " and s.NSMOVIMENTO = 'S'), 0) as RESTA from AUGC50NS e where e.PRCODIGO = :P"
                      " and e.NSMOVIMENTO = 'E' and coalesce(e.CLCODIGO, '') = :F order by e.NSCODIGO");
        q->ParamByName("P").SetAsString(sProduto);
        q->ParamByName("F").SetAsString(fornecedor);
        q->Open();
        // The list is read to its end before any exit is written, so the new 'S' rows cannot alter
        // the balances being read. Used-up lots are skipped here.
        for (; !q->Eof(); q->Next())
            if (q->FieldByName("RESTA").AsFloat() > 0)
                lotes.push_back({q->Fields(0).AsString(), q->Fields(1).AsString(), q->FieldByName("RESTA").AsFloat()});
        q->Close();
    }
    double tomado = 0;
    for (const Lote& lote : lotes) {
        // Comparing at two decimals ends the loop when only a trace is missing: with 10 taken of
        // 10.004, both sides are 10.00 and no further lot is opened for 0.004.
        if (Trunca2(tomado) >= Trunca2(rQuantidade))
            break;
        const double falta = rQuantidade - tomado;
        // Takes the whole lot or just what is missing. For an exit of 10 with lots of 4 and 8, the
        // first gives 4 as TOTAL and the second gives 6 as PARCIAL. A lot that exactly covers the
        // rest counts as TOTAL.
        const bool total = lote.resta <= falta;
        const double quantidade = total ? lote.resta : falta;
        NumeroSerieAutomaticoInserirRegistro(sProduto, lote.numero, l, "S", quantidade);
        tomado += quantidade;
        if (tipo == "9") {
            // The note names the document of the entry, not of the exit. A partial use of 6 reads
            // "quantidade PARCIAL: 6,00", followed by that document's number.
            const QString nota = "Produto: " + sProduto + (total ? ", quantidade TOTAL: " : ", quantidade PARCIAL: ") +
                                 QLocale(QLocale::Portuguese, QLocale::Brazil).toString(quantidade, 'f', 2) +
                                 " REF. NF.: " + lote.documento;
            // The note's key is branch, document, series, operation and customer joined without
            // separators. Order and padding are part of the key; a different form would start
            // another note instead of finding this one.
            const QString codigo = l.filial + l.documento + l.serie + l.operacao + l.cliente;
            // Read again for each lot, since the previous turn of the loop may have created or
            // extended the same note. The first lot inserts it and the following ones append a
            // line, keeping any text already there.
            const QVariantMap obs = Ler("select OBTEXTO from AUGC70OB where OBID = 'M' and OBCODIGO = :C and OBSEQUENCIA = :S",
                                        {codigo, l.sequencia});
            if (obs.isEmpty())
                dm_.ExecutaNaQuery("NumeroSerieAutomatico", "insert into AUGC70OB (OBID, OBCODIGO, OBSEQUENCIA, OBTEXTO)"
                                   " values ('M', :C, :S, :T)", dm_.quExec, {codigo, l.sequencia, nota}, true);
            else
                dm_.ExecutaNaQuery("NumeroSerieAutomatico", "update AUGC70OB set OBTEXTO = :T where OBID = 'M'"
                                   " and OBCODIGO = :C and OBSEQUENCIA = :S", dm_.quExec,
                                   {obs.value("OBTEXTO").toString() + "\r\n" + nota, codigo, l.sequencia}, true);
        }
    }
}

// An entry creates a new lot with the next number; any movement other than "E" is handled as an
// exit over existing lots.
void TdmFiscal::NumeroSerieAutomatico(const QString& sProduto, const QString& sMovimento, const LinhaNumeroSerie& l,
                                      double rQuantidade)
{
    TraceScope t("TdmGlobal.NumeroSerieAutomatico");
    // the lots an exit takes go together, or none of them
    try {
        dm_.UmaUnidade("SP_NUMERO_SERIE", [&] {
            if (sMovimento == "E") {
                // numerically greatest: "10" follows "9"
                const QVariantMap r = Ler("select max(cast(NSNUMERO as bigint)) as M from AUGC50NS where PRCODIGO = :P"
                                          " and NSNUMERO similar to '[0-9]+'", {sProduto});
                const QString numero = QString::number(r.value("M").toLongLong() + 1);
                NumeroSerieAutomaticoInserirRegistro(sProduto, numero, l, "E", rQuantidade);
            } else {
                NumeroSerieAutomaticoRegistrarSaidas(sProduto, l, rQuantidade);
            }
        });
    } catch (const db::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        MostraErro("Falha ao registrar " + RetornaDescricaoLoteOuNs() + " Automático.\r\n" + TratarExcecao(e));
    }
}

// Tells whether rows already exist for the given keys, and applies only when UGNSPORUNIDADE is 'L'
// or 'O'; otherwise the answer is false without a query. Blank keys are ignored rather than
// matched, so each key left out widens the search. With all six blank, any row in the table gives
// true.
bool TdmFiscal::VerificaNSLancado(const QString& sDocumento, const QString& sSerie, const QString& sOperacao,
                                  const QString& sCliente, const QString& sFilial, const QString& sPedido)
{
    const QString p = dm_.ParamEmpresa("UGNSPORUNIDADE");
    if (p != "L" && p != "O")
        return false;
    QString sql = "select first 1 1 as EXISTE from AUGC50NS where 1 = 1";
    QVariantList v;
    const std::pair<const char*, QString> chaves[] = {{"MEDOCUMENTO", sDocumento}, {"MESERIE", sSerie},
                                                      {"OFCODIGO", sOperacao},     {"CLCODIGO", sCliente},
                                                      {"MELOCAL", sFilial},        {"VECODIGO", sPedido}};
    for (const auto& c : chaves)
        if (!c.second.trimmed().isEmpty()) {
            // Both %1 places receive the same name, so MEDOCUMENTO becomes " and MEDOCUMENTO =
            // :MEDOCUMENTO". The value is added in the same step, which keeps the markers and the
            // list aligned when some keys are skipped.
            sql += QString(" and %1 = :%1").arg(c.first);
            v << c.second.trimmed();
        }
    return !Ler(sql, v).isEmpty();
}

QString TdmFiscal::RetornaGetTextVencimentoLoteNs(const QString& sProduto, const QDateTime& dVencimento,
                                                  const QString& sIndeterminado)
{
    // The row's own flag is tested first, so the product is queried only when that flag is not
    // "S".
    if (sIndeterminado == "S" ||
        Ler("select PRVCTOINDETERMINADO from ACEC1101 where CODIGO = :C", {sProduto})
                .value("PRVCTOINDETERMINADO").toString().trimmed() == "S")
        return QStringLiteral("Indeterminado");
    // An invalid date is given the same text as the empty date, so both end in the single
    // comparison below and show as blank.
    const QString r = dVencimento.isValid() ? dVencimento.toString("dd/MM/yy") : QString("30/12/99");
    return r == "30/12/99" ? QString() : r;
}

// ---------------------------------------------------------------- the product's serial-number list
void TdmFiscal::PreparaNSProduto()
{
    // Must run before quNSProduto is opened. The left joins keep numbers that have no contract,
    // location or document. The status filter works on the stored column, while the status
    // selected is the result of the case expression.
    quNSProduto.SetSQLText(
        "select ns.NSCODIGO, ns.PRCODIGO, ns.NSNUMERO,\n"
        " case when ns.VECODIGO = '' then 'D' else ns.NSSTATUS end as NSSTATUS,\n"
        " ns.LECODIGO, ns.NSPOSICIONAMENTO, ns.NSNUMEROFABRICANTE, ac.ACNUMEROCONTRATO, cli.NOME as CONTRATANTE,\n"
        " le.DESCRICAO as DESCRICAOLOCAL, ns.MEDOCUMENTO, mov.DATA as DATADOCUMENTO\n"
        "from AUGC50NS ns\n"
        "left outer join AATC05AC ac on ac.ACCODIGO = ns.ACCODIGO\n"
        "left outer join AUGC0301 cli on cli.CODIGO_CLIENTE = ac.CLCODIGO\n"
        "left outer join ACEC1401 le on le.CODIGO = ns.LECODIGO\n"
        "left outer join ACEM1401 mov on ns.MEDOCUMENTO = " + chaves::SQLTextoDocumento("mov.DOCUMENTO") +
        " and mov.SERIE_DOC = ns.MESERIE and mov.OPERACAO_DOC = " + chaves::SQLOperacao("ns.OFCODIGO") +
        " and mov.COD_CLI = ns.CLCODIGO and mov.LOCAL_DOC = ns.MELOCAL\n"
        "where ns.PRCODIGO = :PRCODIGO and ns.NSSTATUS = :STATUS\n"
        "order by ns.NSCODIGO desc");
    // Because the select joins several tables, the writes are spelled out here and touch only
    // columns of AUGC50NS. The contract, location name and document columns are for display and
    // are never saved.
    usNSProduto.InsertSQL = {"insert into AUGC50NS (NSCODIGO, PRCODIGO, NSNUMERO, NSSTATUS, LECODIGO, NSPOSICIONAMENTO,"
                             " NSNUMEROFABRICANTE)",
                             "values (:NSCODIGO, :PRCODIGO, :NSNUMERO, :NSSTATUS, :LECODIGO, :NSPOSICIONAMENTO,"
                             " :NSNUMEROFABRICANTE)"};
    // The row is found by OLD_NSCODIGO, its code as it was read, so the update still hits it if
    // the code itself is edited.
    usNSProduto.ModifySQL = {"update AUGC50NS set NSCODIGO = :NSCODIGO, PRCODIGO = :PRCODIGO, NSNUMERO = :NSNUMERO,"
                             " NSSTATUS = :NSSTATUS, LECODIGO = :LECODIGO, NSPOSICIONAMENTO = :NSPOSICIONAMENTO,"
                             " NSNUMEROFABRICANTE = :NSNUMEROFABRICANTE",
                             "where NSCODIGO = :OLD_NSCODIGO"};
    usNSProduto.DeleteSQL = {"delete from AUGC50NS where NSCODIGO = :OLD_NSCODIGO"};
    quNSProduto.UpdateObject = &usNSProduto;
    // The handler needs a field object to attach to, and there may be none before the first
    // opening; in that case the field is created here.
    db::Field* status = quNSProduto.FindField("NSSTATUS");
    if (!status)
        status = &quNSProduto.AddField("NSSTATUS", db::FieldType::ftString, 1);
    status->OnGetText = [this](db::Field& f, QString& texto, bool) { quNSProdutoNSSTATUSGetText(f, texto); };
    quNSProduto.AfterOpen = [this](db::DataSet& ds) { quNSProdutoAfterOpen(ds); };
    quNSProduto.OnNewRecord = [this](db::DataSet& ds) { quNSProdutoNewRecord(ds); };
    quNSProduto.BeforePost = [this](db::DataSet& ds) { quNSProdutoBeforePost(ds); };
}

void TdmFiscal::quNSProdutoNewRecord(db::DataSet& ds)
{
    // The product comes from the query's parameter, not from a row, so a new record also works
    // when the list is empty.
    const QString produto = quNSProduto.ParamByName("PRCODIGO").AsString();
    ds.FieldByName("PRCODIGO").SetAsString(produto);
    // This call also sets the product of the shared context, as described at
    // RetornaProxNSDisponivel.
    ds.FieldByName("NSNUMERO").SetAsString(RetornaProxNSDisponivel(produto));
    ds.FieldByName("NSSTATUS").SetAsString("D");
    ds.FieldByName("LECODIGO").SetAsString(
        Ler("select LOCALIZACAO from ACEC1101 where CODIGO = :C", {produto}).value("LOCALIZACAO").toString());
}

void TdmFiscal::quNSProdutoBeforePost(db::DataSet& ds)
{
    const QString numero = ds.FieldByName("NSNUMERO").AsString().trimmed();
    if (numero.isEmpty())
        MostraErro(QStringLiteral("Número de Série é inválido!"));
    // The extra rules apply only when PRAPLICACAO is 'C'. They are asked before the code is
    // generated, and their text is shown to the user as it comes.
    if (dm_.ParamEmpresa("PRAPLICACAO").trimmed() == "C") {
        const QString regras = RetornaRegrasValidacaoNumeroSerie(ds.FieldByName("PRCODIGO").AsString(), numero,
                                                                 ds.FieldByName("LECODIGO").AsString(),
                                                                 ds.FieldByName("NSSTATUS").AsString());
        if (!regras.isEmpty())
            MostraErro(QStringLiteral("Aviso: operação abortada.") + "\r\n" + regras);
    }
    // InsertSQL writes NSCODIGO explicitly, so a new row must have its code by now. A code already
    // filled in is kept, and edits never draw a new one.
    if (ds.State() == db::DataSetState::dsInsert && ds.FieldByName("NSCODIGO").IsNull())
        ds.FieldByName("NSCODIGO").SetAsInteger(
            Ler("select gen_id(GEN_NSCODIGO, 1) as CODIGO from RDB$DATABASE").value("CODIGO").toInt());
}

void TdmFiscal::quNSProdutoNSSTATUSGetText(db::Field& f, QString& texto)
{
    // Only 'I' reads as unavailable; every other status, including an empty one, is shown as
    // "Disponível". The stored value is not changed.
    texto = f.AsString().trimmed() == "I" ? QStringLiteral("Indisponível") : QStringLiteral("Disponível");
}

void TdmFiscal::quNSProdutoAfterOpen(db::DataSet&)
{
    Log("[quNSProdutoAfterOpen]", GetSQLtextComParametros(quNSProduto, true));
}

// ---------------------------------------------------------------- the lots of a sales order
namespace {
// The operation's kind and warranty flag, or the warning and false when it moves no stock (no lots then).
bool OperacaoRegistraLotes(TdmGlobal& dm, const QVariantMap& operacao)
{
    const QString porUnidade = dm.ParamEmpresa("UGNSPORUNIDADE").trimmed();
    const bool semValidacao = dm.ParamEmpresa("PRDESABILITAVALIDACAONS").trimmed() == "D";
    // The operation's type is checked when lots are kept as 'L' or 'A', or when validation is not
    // disabled. With validation disabled and another setting, the result is true without looking
    // at the type. An operation that was not found has an empty type and also passes.
    if (porUnidade == "L" || porUnidade == "A" || !semValidacao) {
        const QString tipo = operacao.value("TIPO_OP").toString().trimmed();
        if (tipo == "0" || tipo == "C") {
            MostraAviso(QStringLiteral("Atenção! Operação sem Baixa de Estoque. Os Lotes não serão registrados."));
            return false;
        }
    }
    return true;
}
} // namespace

// Checks the lots of a stored order, given only its number: it finds the operation through the
// order, loads the order's datasets, walks the items and closes the datasets. The overload below
// serves callers that already have the items open.
void TdmFiscal::PVValidaNumeroSerie(const QString& sPedido)
{
    TraceScope t("TdmGlobal.PVValidaNumeroSerie");
    QVariantMap operacao;
    try {
        operacao = Ler("select Ope.TIPO_OP, Ope.OFGARANTIA from AVEC8501 Ped join AFVC0901 Ope"
                       " on Ope.COD_OP = " + chaves::SQLOperacao("Ped.OPERACAO") + " where Ped.NUMERO_PEDIDO = :P", {sPedido});
    } catch (const db::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        TratarExcecaoBanco("PVValidaNumeroSerie", e, sPedido);
    }
    if (!OperacaoRegistraLotes(dm_, operacao))
        return;
    const TServicosFiscal& vendas = ServicosFiscal();
    db::DataSet* venda = PedidoVendaCabecalho();
    db::DataSet* itensVenda = PedidoVendaItens();
    // The datasets and the loading functions are supplied by another part of the program and may
    // not be set. Then the check is only traced and skipped.
    if (!venda || !itensVenda || !vendas.CarregaPedidoVenda || !vendas.CarregaPedidoVendaItem) {
        t("Pedidos de venda indisponíveis");
        return;
    }
    // the order's datasets are closed again whatever happens
    struct Fecha {
        db::DataSet& venda;
        db::DataSet& itens;
        ~Fecha()
        {
            itens.Close();
            venda.Close();
        }
    } fecha{*venda, *itensVenda};
    vendas.CarregaPedidoVenda(sPedido);
    vendas.CarregaPedidoVendaItem(sPedido, {}, {}, false);
    ValidaNumeroSerieItens(sPedido, operacao.value("OFGARANTIA").toString().trimmed() == "G", *itensVenda);
}

// The operation's code comes from the caller, so the order need not be read. The caller keeps
// ownership of itens: it must be open already, and is left open with its cursor past the last
// item.
void TdmFiscal::PVValidaNumeroSerie(const QString& sPedido, const QString& codigoOperacao, db::DataSet& itens)
{
    TraceScope t("TdmGlobal.PVValidaNumeroSerie");
    QVariantMap operacao;
    try {
        operacao = Ler("select TIPO_OP, OFGARANTIA from AFVC0901 where COD_OP = :P", {codigoOperacao});
    } catch (const db::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        TratarExcecaoBanco("PVValidaNumeroSerie", e, sPedido);
    }
    if (!OperacaoRegistraLotes(dm_, operacao))
        return;
    ValidaNumeroSerieItens(sPedido, operacao.value("OFGARANTIA").toString().trimmed() == "G", itens);
}

// Walks every item, asking for its lots unless validation is disabled, and then checks its
// warranty document. Disabling validation does not disable the warranty check.
void TdmFiscal::ValidaNumeroSerieItens(const QString& sPedido, bool garantia, db::DataSet& itens)
{
    const bool semValidacao = dm_.ParamEmpresa("PRDESABILITAVALIDACAONS").trimmed() == "D";
    for (itens.First(); !itens.Eof(); itens.Next()) {
        const QString produto = itens.FieldByName("CODIGO").AsString();
        const int sequencia = itens.FieldByName("COD").AsInteger();
        if (!semValidacao) {
            if (dm_.ParamEmpresa("UGESPECIFICOEMPRESA").toInt() == 39) {
                // Only the order and the sequence are filled, so AbreNumeroSerie treats the line
                // as an order item. The returned quantity is not compared with the item's here.
                LinhaNumeroSerie l;
                l.pedidoVenda = sPedido;
                l.sequencia = sequencia;
                AbreNumeroSerie(l, produto, itens.FieldByName("QUANTIDADE").AsFloat());
            } else {
                InformaNumeroSerieNF(produto, sPedido, sequencia, itens.FieldByName("QUANTIDADE").AsFloat());
            }
        }
        // FindField gives null when the dataset lacks the column, and the item then skips the
        // warranty check. This matters because itens may come from different callers.
        db::Field* documentoGarantia = itens.FindField("VEITGARANTIADOCUMENTO");
        if (garantia && documentoGarantia && !documentoGarantia->AsString().trimmed().isEmpty()) {
            // Receives the whole dataset positioned on the current item. The loop depends on that
            // position to advance, so the cursor must still be on this item afterwards.
            NFVerificaDocumentoGarantia(itens);
        }
    }
}
