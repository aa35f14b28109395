// Cash forecasts: the forecast rows of an instalment inserted by the accounts the company's mode picks, kept
// in step with the saved title, loaded by kind, checked against the title and confirmed into cash entries,
// and the cash-flow account of each product origin.
#include "finance/dmFinanceiro.h"
#include "finance/dmFinanceiroInterno.h"
#include "core/uExcecao.h"
#include "core/uSQL.h"
#include "search/uPesquisaFinanceiro.h"
#include "search/uPesquisaGeral.h"
#include "shared/uGlobal.h"
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <cmath>

using namespace financeiro;

namespace {

// The kind letter of each tag of quCXPrev, and back; "F" and "O" keep the tag the caller set.
struct TipoTag {
    // Value stored in XPID. It is compared as text, so a letter must match exactly, upper case
    // included.
    const char* tipo;
    // Value held in quCXPrev.Tag. RetornaAcumuladoPrevisaoCorrente and quCXPrevNewRecord switch on
    // these numbers, and the save check treats 4 to 9 as one range, so renumbering a kind means
    // changing those places too.
    int tag;
};
// Tags 0 to 3 are the kinds that must carry a value; 4 to 9 may be saved without one.
const TipoTag tiposTag[] = {{"R", 0}, {"P", 1}, {"C", 2}, {"X", 3}, {"F", 4}, {"O", 5},
                            {"T", 6}, {"S", 7}, {"E", 8}, {"I", 9}};

// The items of the document, as modes "S", "O" and "P" group them (all five values bound).
const QString itensDocumento =
    " from ACEM14IT It left outer join ACEC1101 Pr on Pr.CODIGO = It.CODIGOPRODUTO where It.DOCUMENTO = :D and "
    "It.SERIE = :S and It.COD_CLI = :C and It.COD_OP = :O and It.MELOCAL = :F";

// QString::number ignores the locale, so 1234.5 is shown as 1234.50 in the messages.
QString TextoNumero(double v) { return QString::number(Corta2Casas(v), 'f', 2); }

} // namespace

// A letter outside the table leaves the tag as it is, so asking for an unknown kind does not
// switch the dataset to another one.
int TdmFinanceiro::TagPrevisao(const QString& tipo)
{
    for (const TipoTag& t : tiposTag)
        if (tipo == t.tipo)
            return t.tag;
    return quCXPrev.Tag;
}

// The reverse lookup falls back to "P" for a number outside the table, the same kind that the
// default branch of quCXPrevNewRecord gives.
QString TdmFinanceiro::TipoPrevisao(int tag)
{
    for (const TipoTag& t : tiposTag)
        if (tag == t.tag)
            return t.tipo;
    return "P";
}

// Net forecast of one title: rows on accounts of type D are deducted from the rest, so 500.00 on
// ordinary accounts and 30.00 on a D account give 470.00. The condition must use the alias x, and
// the values must follow the order of its parameters.
double TdmFinanceiro::SomaPrevisaoTitulo(const QString& condicao, const QVariantList& valores)
{
    // A row whose account is missing from ACXC9001 has a null type, which iif sends to the other
    // branch, so it counts as an ordinary amount. The coalesce turns a title without rows into two
    // zeros.
    const QVariantList s = Linha(dm_,
                                 "select coalesce(sum(iif(c.TIPO_CONTA = 'D', 0, x.XPVALOR)), 0), "
                                 "coalesce(sum(iif(c.TIPO_CONTA = 'D', x.XPVALOR, 0)), 0) from ACXC94XP x left outer "
                                 "join ACXC9001 c on c.CONTA = x.XCCODIGO where " + condicao,
                                 valores);
    // A negative total of D rows is ignored rather than added, and deductions larger than the rest
    // end at zero: 20.00 less 50.00 gives 0, not -30.00.
    const double outras = s.value(0).toDouble(), descontos = s.value(1).toDouble();
    return std::max(0.0, outras - (descontos > 0 ? descontos : 0));
}

// ---------------------------------------------------------------- insertion
void TdmFinanceiro::InserirCXPrevisao(const PrevisaoTitulo& p)
{
    // Picks the account or accounts by CXPELAORIGEM and leaves the writing to
    // InserirCXLancamentoPrevisao. Modes "C" and "F" finish on their own; the other branches
    // either return or drop to the general step at the end, which uses one account for the whole
    // value.
    TraceScope t("[TdmGlobal.InserirCXPrevisao]");
    auto P = [this](const char* c) { return dm_.ParamEmpresa(c); };
    const QString cadastro = P("CXPREVISAOCONTACAD");
    // Nothing is forecast unless CRPREVISAOCX is "S" or the account-register setting is "S", "P"
    // or "R". Either setting alone is enough.
    if (P("CRPREVISAOCX") != "S" && cadastro != "S" && cadastro != "P" && cadastro != "R")
        return;
    const QString modo = P("CXPELAORIGEM");
    // Kept as a lambda so that the lookup runs in modes "C" and "R" alone. Kind "R" reads the
    // customer table; every other kind reads the supplier table.
    const auto contaEmitente = [&] {
        return p.tipo == "R"
                   ? Valor(dm_, "select CONTA_CONTABIL from AUGC0301 where CODIGO_CLIENTE = :C", {p.emitente}).toString()
                   : Valor(dm_, "select FCTACTB from AUGC0501 where FCOD = :C", {p.emitente}).toString();
    };
    // Modes "O" and "P" need the full key of the document to find its items. With a field missing
    // they skip the split and reach the general step.
    const bool cincoDados = Preenchido(p.documento) && Preenchido(p.serie) && Preenchido(p.emitente) &&
                            Preenchido(p.operacao) && Preenchido(p.filial);
    // The order follows the parameters of itensDocumento: document, series, issuer, operation,
    // branch. Document and operation pass through NumeroDocumento first, unlike the text fields.
    const QVariantList itens{NumeroDocumento(p.documento), p.serie, p.emitente, NumeroDocumento(p.operacao), p.filial};
    // modes "O" and "P": each group's share of the value; a document without item values goes to the general step
    const auto rateia = [&](const QString& grupo, bool contaDaOperacao) {
        // "group by 1" groups by the first selected column, so the expression passed in must stay
        // first and the sum second; the loops below read them by position.
        const QList<QVariantList> grupos =
            Todas(dm_, "select " + grupo + ", sum(It.VALOR_TOTAL_UNIT)" + itensDocumento + " group by 1", itens);
        double total = 0;
        for (const QVariantList& g : grupos)
            total += g.value(1).toDouble();
        // Written as a negated test so that a total of zero or less is turned away before the
        // division.
        if (!(total > 0))
            return false;
        // The items set the proportions, the title sets the amount. With items of 600.00 and
        // 400.00 and an instalment of 300.00 the ratio is 0.3 and the groups receive 180.00 and
        // 120.00.
        const double razao = p.valor / total;
        for (const QVariantList& g : grupos) {
            const QString conta =
                contaDaOperacao
                    ? Valor(dm_, "select XCCODIGO from AFVC0901 where COD_OP = :O", {g.value(0)}).toString()
                    : g.value(0).toString();
            // A group without an account is passed over and its share is not moved to the others.
            // Each share is cut to cents on its own: 100.00 over three equal groups gives 33.33
            // each.
            if (Preenchido(conta))
                InserirCXLancamentoPrevisao(p, conta, Trunc2Casas(g.value(1).toDouble() * razao));
        }
        // True means the split was carried out, and the caller then skips the general step, which
        // would forecast the whole value a second time.
        return true;
    };
    // The full value goes to the account registered for the customer or supplier. If there is
    // none, InserirCXLancamentoPrevisao returns without writing.
    if (modo == "C") {
        InserirCXLancamentoPrevisao(p, contaEmitente(), p.valor);
        return;
    }
    if (modo == "F") {
        // The account comes from the issuer's configuration row in the same table: kind "S" for a
        // customer, "E" for a supplier, matched by branch. Those kinds are kept unique per issuer
        // and branch by the save check of quCXPrev.
        const QString conta =
            p.tipo == "R"
                ? Valor(dm_, "select XCCODIGO from ACXC94XP where XPID = 'S' and CLCODIGO = :C and XPLOCAL = :F",
                        {p.emitente, p.filial})
                      .toString()
                : Valor(dm_, "select XCCODIGO from ACXC94XP where XPID = 'E' and FOCODIGO = :C and XPLOCAL = :F",
                        {p.emitente, p.filial})
                      .toString();
        InserirCXLancamentoPrevisao(p, conta, p.valor);
        return;
    }
    if (modo == "S") {
        // Groups the item totals by the product's origin code.
        for (const QVariantList& g :
             Todas(dm_, "select Pr.COM_FAB_S_FS, sum(It.VALOR_TOTAL_UNIT)" + itensDocumento + " group by 1", itens)) {
            // These are the rows that EspecificarCXPrevisaoPorOrigem writes, one account for each
            // origin. An origin without a row yields an empty account and is passed over.
            const QString conta = Valor(dm_, "select first 1 XCCODIGO from ACXC94XP where XPID = 'O' and PRORIGEM = :O",
                                        {g.value(0).toString()})
                                      .toString();
            if (Preenchido(conta))
                InserirCXLancamentoPrevisao(p, conta, g.value(1).toDouble());
        }
    } else if (modo == "O" && cincoDados) {
        // Groups by the operation of each item, whose account is then looked up in AFVC0901.
        if (rateia("It.MEITCFOP", true))
            return;
    } else if (modo == "P" && cincoDados) {
        // Groups by the account stored on the product itself, so the group value already is the
        // account and no further lookup is needed.
        if (rateia("Pr.XCCODIGO", false))
            return;
    } else if (modo == "R" && (p.tipo == "R" || p.tipo == "P") && Preenchido(p.emitente) && p.valor > 0) {
        // The issuer's account acts as the origin of a percentage split: the accounts that name it
        // in XCCODIGOORIGEM share the value.
        const QString origem = contaEmitente();
        // Without an origin there is nothing to split, and the method ends here without trying the
        // general step.
        if (!Preenchido(origem))
            return;
        const QList<QVariantList> contas = Todas(dm_,
                                                 "select CONTA, coalesce(XCRATEIOPERC, 0) from ACXC9001 where "
                                                 "XCCODIGOORIGEM = :O and XCRATEIOPERC > 0 order by CONTA",
                                                 {origem});
        // XCRATEIOPERC is a percentage of the instalment, so 25 on a value of 400.00 inserts
        // 100.00. The percentages are used as registered and are not scaled to add up to 100.
        for (const QVariantList& c : contas)
            if (Preenchido(c.value(0).toString()) && c.value(1).toDouble() > 0)
                InserirCXLancamentoPrevisao(p, c.value(0).toString(), Trunc2Casas(c.value(1).toDouble() / 100 * p.valor));
        // Leaves even when no account has a percentage, so mode "R" with a known origin does not
        // use the default account.
        return;
    }
    // 3. the general step
    const QString conta = p.contaDaOperacao && Preenchido(p.operacao)
                              ? Valor(dm_, "select XCCODIGO from AFVC0901 where COD_OP = :O",
                                      {NumeroDocumento(p.operacao)})
                                    .toString()
                              : p.contaPadrao;
    // An operation that was asked for but has no account is not replaced by contaPadrao: the
    // choice depends on the flag and on the operation being filled, not on what the lookup finds.
    if (Preenchido(conta))
        InserirCXLancamentoPrevisao(p, conta, p.valor);
}

// Writes one forecast row. The accounting accounts are copied from the issuer's configuration row
// for the branch, so a later change to that configuration does not reach rows already inserted
// here.
void TdmFinanceiro::InserirCXLancamentoPrevisao(const PrevisaoTitulo& p, const QString& conta, double valor)
{
    // Covers modes "C" and "F", which call without testing the account they found.
    if (!Preenchido(conta))
        return;
    // Decides the sequence column as well as the configuration kind: a receivable fills
    // CRSEQUENCIA and leaves CPSEQUENCIA null, any other kind fills CPSEQUENCIA and puts zero in
    // CRSEQUENCIA. The sums by title rely on that pairing.
    const bool receber = p.tipo == "R";
    const QVariantList contas =
        receber ? Linha(dm_,
                        "select first 1 PCCODIGOCREDITO, PCCODIGODEBITO from ACXC94XP where XPID = 'S' and CLCODIGO = :C "
                        "and XPLOCAL = :F",
                        {p.emitente, p.filial})
                : Linha(dm_,
                        "select first 1 PCCODIGOCREDITO, PCCODIGODEBITO from ACXC94XP where XPID = 'E' and FOCODIGO = :C "
                        "and XPLOCAL = :F",
                        {p.emitente, p.filial});
    db::Query& q = dm_.quExec;
    try {
        // The key is drawn from GEN_XPCODIGO inside the statement, the same generator used for
        // rows typed into quCXPrev, so the two ways of inserting share one numbering. Without a
        // configuration row the accounting accounts are stored as zero.
        Prepara(q,
                "insert into ACXC94XP (CPSEQUENCIA, CRSEQUENCIA, XCCODIGO, XPCODIGO, XPDOCUMENTO, XPEMITENTE, XPID, "
                "XPLOCAL, XPOBSERVACAO, XPVALOR, ACCODIGO, PCCODIGOCREDITO, PCCODIGODEBITO, XMCONTROLE) values (:CP, :CR, "
                ":XC, gen_id(GEN_XPCODIGO, 1), :D, :E, :I, :F, null, :V, :A, :PC, :PD, :XM)",
                {receber ? QVariant() : QVariant(p.sequenciaPagar), receber ? p.sequenciaReceber : 0.0, conta,
                 p.documento, p.emitente, p.tipo, p.filial, Trunc2Casas(valor), p.contrato,
                 int(contas.value(0).toDouble()), int(contas.value(1).toDouble()), p.movimento});
        q.ExecSQL();
        q.Close();
        // Runs once for each row, so an instalment split over three accounts passes here three
        // times.
        ConfirmaRetendo(dm_);
    } catch (const db::EAbort&) {
        // An abort passes through untouched, ahead of the general handler, which would report it
        // as a database failure.
        throw;
    } catch (const std::exception& e) {
        // The query object belongs to dm_ and is shared, so it is closed on the failure path as
        // well. This handler reports the failure without rethrowing it.
        q.Close();
        TratarExcecaoBanco("InserirCXLancamentoPrevisao", e, TextoComValores(q));
        dm_.MostraAviso("Falha ao Inserir CXPrevisao.\r" + TratarExcecao(e) + "\r\rID:" + p.tipo + "\rConta Lançamento" +
                        conta);
    }
}

// ---------------------------------------------------------------- kept in step with the saved title
void TdmFinanceiro::AtualizaCXPrevCadastroConta(const PrevisaoTitulo& p, db::DataSet& titulo)
{
    // Brings the forecast of a saved title up to date in three cases: no row yet, one row that can
    // take the new value, or several rows whose division the code cannot decide and passes to
    // SelecionaCXPrevisao.
    TraceScope t("[TdmGlobal.AtualizaCXPrevCadastroConta]");
    const QString contaEmitente =
        p.tipo == "R"
            ? Valor(dm_, "select CONTA_CONTABIL from AUGC0301 where CODIGO_CLIENTE = :C", {p.emitente}).toString()
            : Valor(dm_, "select FCTACTB from AUGC0501 where FCOD = :C", {p.emitente}).toString();
    // Without an account for the issuer there is nothing to insert on. Mode "F" goes on because it
    // takes its account from the configuration rows instead.
    if (!Preenchido(contaEmitente) && dm_.ParamEmpresa("CXPELAORIGEM") != "F")
        return;
    // The condition and its values are built side by side and used by both the count and the
    // update, so a term added to one must be added to the other in the same order.
    QString condicao = "XPID = :I and XPDOCUMENTO = :D and XPEMITENTE = :E and XPLOCAL = :F";
    QVariantList valores{p.tipo, p.documento, p.emitente, p.filial};
    // Receivables are told apart by CRSEQUENCIA and payables by CPSEQUENCIA, matching the column
    // that the insertion fills for each kind.
    if (p.tipo == "R") {
        condicao += " and CRSEQUENCIA = :S";
        valores << p.sequenciaReceber;
    } else {
        condicao += " and CPSEQUENCIA = :S";
        valores << p.sequenciaPagar;
    }
    // A lambda because the count is needed twice: the insertion in between may add no row, one row
    // or several, depending on the mode.
    const auto conta = [&] { return Valor(dm_, "select count(*) from ACXC94XP where " + condicao, valores).toInt(); };
    if (conta() == 0) {
        // Works on a copy so that the caller's title stays unchanged. The issuer's account becomes
        // the default and the operation's account is switched off, which makes the general step
        // use the issuer's account.
        PrevisaoTitulo nova = p;
        nova.contaPadrao = contaEmitente;
        nova.contaDaOperacao = false;
        nova.contrato = 0;
        nova.movimento = 0;
        InserirCXPrevisao(nova);
    }
    // One row receives the full value of the title; with none the update touches nothing. Several
    // rows must not take this path: a title of 300.00 divided into 180.00 and 120.00 would end
    // with 300.00 on each.
    if (conta() <= 1) {
        // The new value is put in front of the list because :V comes before the parameters of the
        // condition.
        Executa(dm_, "update ACXC94XP set XPVALOR = :V where " + condicao, QVariantList{p.valor} + valores);
        ConfirmaRetendo(dm_);
    } else {
        // The title's dataset goes along so that the division can be settled against it.
        SelecionaCXPrevisao(p.tipo, &titulo);
    }
}

// ---------------------------------------------------------------- load, sums, check
void TdmFinanceiro::CarregaCXPrevisao(const QString& documento, const QString& emitente, const QString& sequencia,
                                      const QString& tipo, const QString& filial, const QString& contrato,
                                      const QString& conta, const QString& condicao)
{
    // Rebuilds the SQL of quCXPrev for one kind and opens it. Arguments that the kind does not use
    // are ignored, which is why callers may pass them empty.
    TraceScope t("[TdmGlobal.CarregaCXPrevisao]");
    try {
        // Set before anything is opened, because the new-row defaults, the sums and the check on
        // closing all go by the tag.
        quCXPrev.Tag = TagPrevisao(tipo);
        // The tax rows are created on first use. The test covers all branches together, so once a
        // single "I" row exists the seeding is no longer started from here.
        if (tipo == "I" && Valor(dm_, "select count(*) from ACXC94XP where XPID = 'I'").toInt() == 0)
            SemeiaImpostos();
        QStringList sql = SelecaoCXPrev();
        sql << "Where xp.xpID = " + StrToSQL(tipo);
        // Appended as written after the kind filter, so the text has to bring its own leading
        // "and" and use the alias xp or cx.
        if (Preenchido(condicao))
            sql << condicao;
        if (Preenchido(filial))
            sql << " and xp.xpLocal = " + StrToSQL(filial);
        // Document and issuer identify a title; the sequence that completes the key follows below,
        // in the form its column needs.
        if (tipo == "R" || tipo == "P")
            sql << " and xp.xpDocumento = " + StrToSQL(documento) + " and xp.xpEmitente = " + StrToSQL(emitente);
        // The receivable sequence is a number, so " 003" becomes 3 and an empty text becomes 0.
        // The payable sequence stays quoted text, where "01" and "1" are different.
        if (tipo == "R")
            sql << " and xp.crSequencia = " + QString::number(sequencia.trimmed().toDouble());
        else if (tipo == "P")
            sql << " and xp.cpSequencia = " + StrToSQL(sequencia);
        else if (tipo == "C")
            sql << " and xp.acCodigo = " + QString::number(contrato.trimmed().toInt());
        else if (tipo == "X") {
            // Kind "X" is found by issuer alone, and the sequence narrows it further when given.
            sql << " and xp.xpEmitente = " + StrToSQL(emitente);
            if (Preenchido(sequencia))
                sql << " and xp.cpSequencia = " + StrToSQL(sequencia);
        } else if (tipo == "F")
            sql << " and xp.xcCodigo = " + StrToSQL(conta);
        // The closing handler would save and check the old rows, but the tag has already been
        // changed to the new kind, so that check would run against the wrong title. It is detached
        // for this one Close and put back straight after.
        const auto antes = quCXPrev.BeforeClose;
        quCXPrev.BeforeClose = nullptr;
        quCXPrev.Close();
        quCXPrev.BeforeClose = antes;
        quCXPrev.SQL = sql;
        if (bDetectarErroSQL)
            dm_.MostraAviso(quCXPrev.SQLText());
        // If opening fails, the handler below reports it and the method ends normally, so callers
        // get no return value that tells of the failure.
        quCXPrev.Open();
    } catch (const db::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        TratarExcecaoBanco("CarregaCXPrevisao", e);
    }
}

// Adds the missing combinations of branch and tax, one row each. Existing ones are counted first,
// so running it again adds no duplicates.
void TdmFinanceiro::SemeiaImpostos()
{
    quCXPrev.Close();
    quCXPrev.SQL = SelecaoCXPrev() + QStringList{"Where xp.xpID = 'I'"};
    quCXPrev.Open();
    // The save handler is detached because these rows start without accounting accounts, and the
    // rule for kind "I" refuses an account left at zero. The user fills them in afterwards.
    const auto antes = quCXPrev.BeforePost;
    quCXPrev.BeforePost = nullptr;
    // Puts the handler back in its destructor, so it returns even when a Post or a query throws
    // halfway through the loops.
    struct Volta {
        db::Query& q;
        std::function<void(db::DataSet&)> antes;
        ~Volta() { q.BeforePost = antes; }
    } volta{quCXPrev, antes};
    for (const QVariantList& filial : Todas(dm_, "select CODIGO from EA order by CODIGO"))
        for (const QString& imposto : Impostos)
            if (Valor(dm_, "select count(*) from ACXC94XP where XPID = 'I' and XPOBSERVACAO = :O and XPLOCAL = :F",
                      {imposto, filial.value(0)})
                    .toInt() == 0) {
                // Append runs quCXPrevNewRecord, so the fields set below replace its defaults.
                quCXPrev.Append();
                quCXPrev.FieldByName("XPID").SetAsString("I");
                quCXPrev.FieldByName("XPCODIGO").SetAsInteger(Valor(dm_, "select gen_id(GEN_XPCODIGO, 1) from "
                                                                         "rdb$database")
                                                                  .toInt());
                // Necessary because the defaults use the current company's branch, while this loop
                // visits every branch in EA.
                quCXPrev.FieldByName("XPLOCAL").SetAsString(filial.value(0).toString());
                quCXPrev.FieldByName("XPOBSERVACAO").SetAsString(imposto);
                quCXPrev.Post();
            }
}

// Sum already stored for the title or contract of the current row. quCXPrevNewRecord calls it
// after filling the key fields, since those fields are what the queries search by.
double TdmFinanceiro::RetornaAcumuladoPrevisaoCorrente()
{
    auto c = [this](const char* n) { return quCXPrev.FieldByName(n).Value(); };
    switch (quCXPrev.Tag) {
    case 0:
        return SomaPrevisaoTitulo("x.XPID = 'R' and x.XPDOCUMENTO = :D and x.XPEMITENTE = :E and x.XPLOCAL = :F and "
                                  "x.CRSEQUENCIA = :S",
                                  {c("XPDOCUMENTO"), c("XPEMITENTE"), c("XPLOCAL"), c("CRSEQUENCIA")});
    case 1:
        return SomaPrevisaoTitulo("x.XPID = 'P' and x.XPDOCUMENTO = :D and x.XPEMITENTE = :E and x.XPLOCAL = :F and "
                                  "x.CPSEQUENCIA = :S",
                                  {c("XPDOCUMENTO"), c("XPEMITENTE"), c("XPLOCAL"), c("CPSEQUENCIA")});
    case 2:
        // A contract is a plain sum, without the deduction of D accounts that titles have.
        return Valor(dm_, "select coalesce(sum(XPVALOR), 0) from ACXC94XP where ACCODIGO = :A and XPLOCAL = :F",
                     {c("ACCODIGO"), c("XPLOCAL")})
            .toDouble();
    // The remaining kinds have no title to measure against, so they report nothing accumulated.
    default: return 0;
    }
}

bool TdmFinanceiro::CXPrevValidaValorLancado(bool abortar, bool fechar)
{
    // Compares the stored forecast with the value of its title and returns false when they differ.
    // With abortar set, the warning is asked to stop the operation; with fechar set, the dataset
    // is closed after the checks.
    TraceScope t("[TdmGlobal.CXPrevValidaValorLancado]");
    auto P = [this](const char* c) { return dm_.ParamEmpresa(c); };
    bool resultado = true;
    const int tag = quCXPrev.Tag;
    double f = 0;
    auto r = [this](const char* c) -> db::Field& { return quReceber.FieldByName(c); };
    auto p = [this](const char* c) -> db::Field& { return quPagar.FieldByName(c); };
    // A field may be read only with a current record, so each title is used just when its dataset
    // is open and not empty.
    const bool receberAberto = quReceber.Active() && !quReceber.IsEmpty();
    const bool pagarAberto = quPagar.Active() && !quPagar.IsEmpty();
    // The key comes from the open title and not from the forecast row, so the sum also works when
    // the title has no forecast yet.
    if (tag == 0 && receberAberto)
        f = SomaPrevisaoTitulo("x.XPID = 'R' and x.XPDOCUMENTO = :D and x.XPEMITENTE = :E and x.XPLOCAL = :F and "
                               "x.CRSEQUENCIA = :S",
                               {r("NUMERO_DOCUMENTO").AsString(), r("CODIGO_CLIENTE").AsString(),
                                r("CODIGO_FILIAL").AsString(), r("SEQUENCIA").IsNull() ? 0.0 : r("SEQUENCIA").AsFloat()});
    else if (tag == 1 && pagarAberto)
        f = SomaPrevisaoTitulo("x.XPID = 'P' and x.XPDOCUMENTO = :D and x.XPEMITENTE = :E and x.XPLOCAL = :F and "
                               "x.CPSEQUENCIA = :S",
                               {p("NUMERO_DOCUMENTO").AsString(), p("CODIGO_FORNECEDOR").AsString(),
                                p("PGLOCAL").AsString(), p("SEQUENCIA_DOCUMENTO").AsString()});
    else if (tag == 2 && quCXPrev.Active() && !quCXPrev.IsEmpty())
        f = Valor(dm_, "select coalesce(sum(XPVALOR), 0) from ACXC94XP where XPID = 'C' and ACCODIGO = :A and XPLOCAL = :F",
                  {quCXPrev.FieldByName("ACCODIGO").Value(), quCXPrev.FieldByName("XPLOCAL").Value()})
                .toDouble();
    f = std::max(0.0, f);
    // Decides what a forecast of zero means. Receivables accept it unless the setting is "V";
    // payables accept it unless the setting is "V" or "G". In the other cases a missing forecast
    // counts as a difference.
    const QString verifica = P("UGVERVALORDESDOBRE");
    // 2. the receivable
    if (tag == 0 && receberAberto && !(f == 0 && verifica != "V") && P("CRPREVISAOCX") != "A" &&
        r("VALOR_DOCUMENTO").AsFloat() > 0) {
        // Amount expected after interest, discount and returns: 1000.00 + 20.00 - 50.00 - 0.00
        // gives 970.00. Both sides pass through Corta2Casas before they are compared, so binary
        // fractions below a cent do not count as a difference.
        const double esperado = Corta2Casas(r("VALOR_DOCUMENTO").AsFloat() + r("VALOR_JUROS").AsFloat() -
                                            r("VALOR_DESCONTO").AsFloat() - r("VALOR_DEVOLUCAO").AsFloat());
        if (Corta2Casas(f) != esperado) {
            resultado = false;
            // With AV_BANDEIRA "S" and a positive IDCODIGO the difference is still returned as
            // false, but no message is shown.
            if (!(P("AV_BANDEIRA") == "S" && r("IDCODIGO").AsInteger() > 0))
                dm_.MostraAviso("Valor do lançamento no fluxo de caixa difere do valor da parcela (+ Juros - Desconto)!\rInformado: " + TextoNumero(f) + "\rConta a Receber: " + TextoNumero(esperado) +
                                    "\rParcela: " + r("NUMERO_DOCUMENTO").AsString() + "/" +
                                    TextoSequencia(r("SEQUENCIA").AsFloat()),
                                abortar);
        }
    }
    // 3. the contract
    if (tag == 2 && f > 0 && quCXPrev.Active() && quCXPrev.FieldByName("ACCODIGO").AsInteger() > 0) {
        // A contract is compared with its net instalment. Contracts without any forecast were
        // already let through by f > 0, whatever the setting says.
        const double parcela = Valor(dm_, "select ACVALORPARCELALIQUIDO from AATC05AC where ACCODIGO = :A",
                                     {quCXPrev.FieldByName("ACCODIGO").AsInteger()})
                                   .toDouble();
        // An instalment of zero or a contract that was not found gives no basis for comparison, so
        // the check passes.
        if (parcela > 0 && Corta2Casas(f) != Corta2Casas(parcela)) {
            resultado = false;
            dm_.MostraAviso("Valor do lançamento no fluxo de caixa difere do valor da parcela !\rInformado: " +
                                TextoNumero(f) + "\rContrato: " + TextoNumero(parcela),
                            abortar);
        }
    }
    // 4. the payable
    if (tag == 1 && pagarAberto && !(f == 0 && verifica != "V" && verifica != "G") && p("VALOR_DCTO").AsFloat() > 0) {
        // Same calculation as for the receivable, on the columns of the payable.
        const double esperado = Corta2Casas(p("VALOR_DCTO").AsFloat() + p("VALOR_JURO").AsFloat() -
                                            p("VALOR_DESCONTO").AsFloat() - p("VALOR_DEVOLUCAO").AsFloat());
        if (Corta2Casas(f) != esperado) {
            resultado = false;
            dm_.MostraAviso("Valor do lançamento no fluxo de caixa difere do valor da parcela (+ Juros)!\rInformado: " +
                                TextoNumero(f) + "\rConta a Pagar: " + TextoNumero(esperado),
                            abortar);
        }
    }
    // Closing with the handler attached would call quCXPrevBeforeClose, which runs this very check
    // again. If a warning above aborts, this step is not reached and the dataset stays open.
    if (fechar) {
        const auto antes = quCXPrev.BeforeClose;
        quCXPrev.BeforeClose = nullptr;
        quCXPrev.Close();
        quCXPrev.BeforeClose = antes;
    }
    return resultado;
}

// ---------------------------------------------------------------- confirmed into cash entries
double TdmFinanceiro::GerarCXPrevisaoLancamento(const QString& documento, const QString& emitente,
                                                const QString& sequencia, const QString& tipo, const QString& filial,
                                                const QString& contaCaixa, const QDateTime& data,
                                                const QDateTime& emissao, const QString& condicao, double lancado,
                                                double totalConta)
{
    // Turns the forecast of one title into cash entries, one for each forecast row, by loading the
    // rows through CarregaCXPrevisao and posting them with InseriCXLancamentoCompleto.
    TraceScope t("[TdmGlobal.GerarCXPrevisaoLancamento]");
    double indice = 1;
    // Scales the forecast when the amount posted differs from the account's total: 300.00 posted
    // of 1200.00 gives 0.25, and a row of 400.00 becomes an entry of 100.00. Unless both amounts
    // are positive the factor stays 1, which also avoids dividing by zero.
    if (dm_.ParamEmpresa("CXBANCODEFAULT") == "X" && totalConta > 0 && lancado > 0)
        indice = lancado / totalConta;
    CarregaCXPrevisao(documento, emitente, sequencia, tipo, filial, {}, {}, condicao);
    // Inside this method the name hides the query helper Linha used elsewhere, so single lookups
    // here go through Valor.
    struct Linha {
        QString conta, observacao;
        double valor;
        int centro, veiculo;
    };
    // The rows are copied out before any entry is written, so the second loop does not depend on
    // the position or state of quCXPrev.
    std::vector<Linha> linhas;
    for (quCXPrev.First(); !quCXPrev.Eof(); quCXPrev.Next())
        linhas.push_back({quCXPrev.FieldByName("XCCODIGO").AsString(), quCXPrev.FieldByName("XPOBSERVACAO").AsString(),
                          quCXPrev.FieldByName("XPVALOR").AsFloat(), quCXPrev.FieldByName("CCCODIGO").AsInteger(),
                          quCXPrev.FieldByName("EVCODIGO").AsInteger()});
    double soma = 0;
    for (const Linha& l : linhas) {
        // The history text is the row's own note, then the history of the open cash movement, then
        // a fixed phrase, so an entry is not left without one.
        QString historico = l.observacao.trimmed();
        if (historico.isEmpty() && quCXMov.Active() && !quCXMov.IsEmpty() &&
            Preenchido(quCXMov.FieldByName("HISTORICO").AsString()))
            historico = quCXMov.FieldByName("HISTORICO").AsString().trimmed();
        if (historico.isEmpty())
            historico = "Previsão confirmada";
        const double valor = Trunc2Casas(l.valor * indice);
        LancamentoCompleto c;
        c.conta = l.conta;
        c.contaPartida = contaCaixa;
        c.filial = filial;
        c.documento = documento;
        c.historico = historico;
        c.data = data;
        // A receivable enters as income with a whole-number sequence; every other kind leaves as
        // an expense and keeps its sequence as text, so leading zeros survive.
        if (tipo == "R") {
            c.entrada = valor;
            c.crSequencia = double(sequencia.trimmed().toInt());
        } else {
            c.saida = valor;
            c.cpSequencia = sequencia;
        }
        c.clfoCodigo = emitente;
        c.centroCusto = l.centro;
        c.veiculo = l.veiculo;
        c.emissaoConta = emissao;
        const int n = InseriCXLancamentoCompleto(c);
        Executa(dm_, "update ACXM9201 set XMPREVISAOCONTA = 'L' WHERE  LANCAMENTO = :N", {QString::number(n)});
        Executa(dm_, "update ACXM9201 set XMPREVISAOCONTA = 'L' WHERE  CONTROLE = :N", {n});
        if (Valor(dm_, "select CONTA_DE_DESPESA from ACXC9001 where CONTA = :C", {l.conta}).toString() == "T")
            soma = 0;
        else
            soma += Trunc2Casas(indice * l.valor);
    }
    return soma;
}

// ---------------------------------------------------------------- the account of each product origin
void TdmFinanceiro::EspecificarCXPrevisaoPorOrigem()
{
    // Asks for the account of each product origin in turn. The resulting "O" rows are what mode
    // "S" of InserirCXPrevisao reads.
    TraceScope t("[TdmGlobal.EspecificarCXPrevisaoPorOrigem]");
    for (int origem = 1; origem <= 7; ++origem) {
        const QString o = QString::number(origem);
        const QString atual =
            Valor(dm_, "select first 1 XCCODIGO from ACXC94XP where XPID = 'O' and PRORIGEM = :O", {o}).toString();
        // Any answer other than "Sim" keeps the present account and moves on to the next origin.
        if (MostraPergunta("A origem " + o + " está previsionada para conta código \"" + atual + "\".\nDeseja alterar conta?",
                           {"Sim", "Não"}) != "Sim")
            continue;
        QString conta, r2, r3;
        // Leaving the search without a choice also moves on, before anything has been deleted.
        if (!SelecionaPesquisaGeral(tpCXConta, conta, r2, r3, "conta"))
            continue;
        // numbered by the generator and kept under the company code, so that its own deletion finds it and no
        // budget row of the same kind meets its number
        const QString empresa = dm_.FilialAtual();
        // The old row goes and the new one comes within a single unit, because an origin between
        // the two statements has no account at all.
        UmaUnidade(dm_, "SP_PREVISAO_ORIGEM", [&] {
            Executa(dm_, "delete from ACXC94XP where XPID = 'O' and PRORIGEM = :O and XPLOCAL = :F", {o, empresa});
            Executa(dm_,
                    "insert into ACXC94XP (XCCODIGO, PRORIGEM, XPID, XPCODIGO, XPLOCAL) values (:C, :O, 'O', "
                    "gen_id(GEN_XPCODIGO, 1), :F)",
                    {conta, o, empresa});
        });
    }
}
