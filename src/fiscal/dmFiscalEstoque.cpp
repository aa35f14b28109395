// Stock position: the latest count plus the entries minus the exits after it, recomputed through the count
// and movement procedures, or read from the positions the triggers keep (PRSALVARPOSICAO "S"); the
// collection position, the location balances, the stock column builders, kits and hidden compositions.
#include "fiscal/dmFiscal.h"
#include "fiscal/uOperacoes.h"
#include "fiscal/uServicosFiscal.h"
#include "core/uDataSetAcima.h"
#include "core/uDataModInterno.h"
#include "core/uExcecao.h"
#include "core/uSQL.h"
#include "core/uSessao.h"
#include "platform/db/Errors.h"
#include "platform/os/Settings.h"
#include "platform/siblings/Siblings.h"
#include <QDate>
#include <QElapsedTimer>
#include <QThread>
#include <QDateTime>
#include <QLocale>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTime>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>
#include <algorithm>
#include <exception>
#include <optional>
#include <vector>

namespace {

// A column that is absent or null reads as an empty text, and the trim lets padded database values
// match the one-letter comparisons used below.
QString EstTx(const QVariantMap& m, const char* coluna) { return m.value(coluna).toString().trimmed(); }
// Absent, null and zero all read as 0, so a caller that must tell "no count" from "count of zero"
// tests DATABALANCO for null instead.
double EstNr(const QVariantMap& m, const char* coluna) { return m.value(coluna).toDouble(); }

// Day zero of the Delphi date-time scale: it is the date part of a pure time, and the stand-by
// moment for a location that has no count.
const QDate diaZero(1899, 12, 30);

// The moment of a count as the procedures take it: the date at midnight and the time on the day zero.
QDateTime DataDoBalanco(const QVariant& v) { return QDateTime(v.toDateTime().date(), QTime(0, 0)); }
// A null time becomes midnight, so a count without an hour is taken as made at the start of its
// day.
QDateTime HoraDoBalanco(const QVariant& v)
{
    const QTime h = v.isNull() ? QTime(0, 0) : v.toDateTime().time();
    return QDateTime(diaZero, h);
}

// The Brazilian format groups thousands and uses a decimal comma (1234.5 becomes 1.234,500000), so
// the text suits the trace and must not be pasted into SQL; quantities go there as parameters.
QString Quantidade6(double v) { return QLocale(QLocale::Portuguese, QLocale::Brazil).toString(v, 'f', 6); }

// The codes of a list of quoted codes separated by commas ("'01','02'").
QStringList CodigosDaLista(const QString& lista)
{
    QStringList r;
    // The split comes before the quotes are looked at, so a code must not contain a comma.
    for (QString c : lista.split(',', Qt::SkipEmptyParts)) {
        c = c.trimmed();
        // The size test keeps a lone quote, which both starts and ends with itself, from being
        // taken for a quoted code. Doubled quotes inside are undone: 'A''B' gives A'B.
        if (c.startsWith('\'') && c.endsWith('\'') && c.size() >= 2)
            c = c.mid(1, c.size() - 2).replace("''", "'");
        // An empty pair of quotes leaves nothing after the step above and is dropped, so a list
        // made of such pairs counts as empty.
        if (!c.isEmpty())
            r << c;
    }
    return r;
}

} // namespace

// Runs a procedure on the shared query spOutros and copies the returned row into a map before
// closing it, so the result outlives the next call. Keys are upper case, as EstTx and EstNr
// callers expect. No row gives an empty map, which those helpers read as zeros and empty texts.
QVariantMap TdmFiscal::ExecutaProcedimentoEstoque(const QString& sql, const QVariantList& valores)
{
    db::Query& sp = dm_.spOutros;
    sp.Close();
    sp.SetSQLText(sql);
    QVariantMap r;
    try {
        sp.Prepare();
        // Values are bound by position, not by name: their order must follow the markers in the
        // SQL. The loop stops at the shorter of the two lists, so a forgotten value raises no
        // error here.
        for (int i = 0; i < sp.GetParams().Count() && i < valores.size(); ++i)
            sp.GetParams()[i].SetValue(valores[i]);
        sp.ExecSQL();
        if (sp.Active()) {
            if (!sp.IsEmpty())
                for (int i = 0; i < sp.FieldCount(); ++i)
                    r.insert(sp.Fields(i).FieldName.toUpper(), sp.Fields(i).Value());
            sp.Close();
        }
    } catch (...) {
        // The query is shared, so it is closed and unprepared before the error goes on; the retry
        // in GravaEstoqueProduto then prepares the statement afresh.
        sp.Close();
        sp.Unprepare();
        throw;
    }
    return r;
}

// ---------------------------------------------------------------- running totals
int TdmFiscal::EsperaTravaProdutoMs()
{
    // Milliseconds, 5000 when the setting is absent. A text that is not a number converts to 0,
    // which makes the first lock conflict final.
    return os::ReadSetting("Software/Drave/Mor3/Estoque\\EsperaTravaProduto", 5000).toInt();
}

QString TdmFiscal::ProdutoEmUso(const QString& sCodigo)
{
    return "O produto código \"" + sCodigo.toUpper() + "\" está sendo usado por outro usuário!";
}

// Repeats the write while it fails on a lock conflict, until the time limit turns the conflict
// into the "product in use" error. The callback may run several times, so it must set up its whole
// statement on each run and do nothing that cannot be repeated after a failed attempt.
void TdmFiscal::GravaEstoqueProduto(const QString& sCodigo, const std::function<void()>& escrita)
{
    // the other station commits its document within moments: wait a little longer each time
    QElapsedTimer relogio;
    // Started before the first attempt, so time spent inside the write itself counts toward the
    // limit.
    relogio.start();
    int espera = -1;   // read at the first conflict: reading the setting cost more than the write itself
    // Pauses run 20, 40, 80, 160 and then 250 ms. The first four add up to 300 ms, so with the
    // default limit of 5000 ms about 23 pauses fit if each attempt fails at once.
    for (int pausa = 20;; pausa = std::min(2 * pausa, 250)) {
        try {
            escrita();
            return;
        } catch (const db::EIBError& e) {
            // Errors other than a lock conflict leave at once and unchanged; waiting would not
            // cure them.
            if (!ConflitoDeTrava(e))
                throw;
            Log("[TdmGlobal.GravaEstoqueProduto]", "Produto em uso por outra estação: " + sCodigo);
            if (espera < 0)
                espera = EsperaTravaProdutoMs();
            // Tested after a failed attempt and before the pause, so the write is tried at least
            // once even with a limit of 0, and the total wait can pass the limit by about one
            // pause.
            if (relogio.elapsed() >= espera)
                throw db::EDatabaseError(ProdutoEmUso(sCodigo));
            QThread::msleep(static_cast<unsigned long>(pausa));
        }
    }
}

void TdmFiscal::SomaEstoque(const QString& sCodigo, double rQuantidade)
{
    TraceScope t("TdmGlobal.SomaEstoque");
    // With "S" the triggers already move the stock; adding here as well would count the same entry
    // twice.
    if (dm_.ParamEmpresa("PRSALVARPOSICAO") == "S") {
        t("Estoque controlado por trigger");
        return;
    }
    GravaEstoqueProduto(sCodigo, [&] {
        ExecutaProcedimentoEstoque("execute procedure SPSOMAESTOQUE(:SCODIGO, :RQUANTIDADE)",
                                   {sCodigo.toUpper(), rQuantidade});
    });
    // Reached after a successful write; when GravaEstoqueProduto gives up, its exception skips the
    // commit and the trace lines.
    dm_.ConfirmaRetendo();
    t("Executou SPSOMAESTOQUE");
    t("Produto:" + sCodigo);
    t("Quantidade:" + Quantidade6(rQuantidade));
}

// Mirror of SomaEstoque: the quantity is passed with its sign unchanged and the procedure does the
// subtraction. BaixaCompostoOcultoDocumento calls it after each component line it inserts.
void TdmFiscal::SubtraiEstoque(const QString& sCodigo, double rQuantidade)
{
    TraceScope t("TdmGlobal.SubtraiEstoque");
    if (dm_.ParamEmpresa("PRSALVARPOSICAO") == "S") {
        t("Estoque controlado por trigger");
        return;
    }
    GravaEstoqueProduto(sCodigo, [&] {
        ExecutaProcedimentoEstoque("execute procedure SPSUBTRAIESTOQUE(:SCODIGO, :RQUANTIDADE)",
                                   {sCodigo.toUpper(), rQuantidade});
    });
    dm_.ConfirmaRetendo();
    t("Executou SPSUBTRAIESTOQUE");
    t("Produto:" + sCodigo);
    t("Quantidade:" + Quantidade6(rQuantidade));
}

// ---------------------------------------------------------------- position of a product
double TdmFiscal::PosicaoEstoque(const QString& sCodigo)
{
    // More than a read: it commits before and after, and a recomputed position is stored in
    // ACEC1101. A caller with uncommitted work of its own uses CalculaPosicaoEstoque with false.
    return CalculaPosicaoEstoque(sCodigo, true);
}

// Also stores the result and commits it; see CalculaPosicaoColecao for codes that are not
// collections.
double TdmFiscal::PosicaoColecao(const QString& sCodigo)
{
    return CalculaPosicaoColecao(sCodigo, true);
}

// Without bComitar the writes wait for the caller's commit (a delete that has not committed yet).
double TdmFiscal::CalculaPosicaoEstoque(const QString& sCodigo, bool bComitar)
{
    // Takes one of three ways: a "COL" code goes to the collection calculation, trigger-kept stock
    // is just read, and otherwise the position is rebuilt from the last count and stored. The last
    // way also refreshes the collection the product belongs to.
    TraceScope t("TdmGlobal.PosicaoEstoque");
    // the product grid does not repaint while a position is computed
    db::ControlsOff controles(DataSetAcima(ServicosFiscal().Produtos));
    if (bComitar)
        dm_.ConfirmaRetendo();
    const QString codigo = sCodigo.toUpper();
    double resultado = 0;
    // The length test leaves a product whose whole code is "COL" to the ordinary path; "COL012" is
    // a collection.
    if (sCodigo.size() > 3 && codigo.left(3) == "COL") {
        resultado = CalculaPosicaoColecao(codigo, bComitar);
    } else if (dm_.ParamEmpresa("PRSALVARPOSICAO") == "S") {
        resultado = EstNr(Ler("select ESTOQUE from ACEC1101 where CODIGO = :CODIGO", {sCodigo}), "ESTOQUE");
    } else {
        const QVariantMap balanco = ExecutaProcedimentoEstoque(
            "execute procedure SPULTIMOBALANCOGERAL(:CODIGO)", {codigo});
        resultado = EstNr(balanco, "QUANTIDADE");
        const QVariant data = balanco.value("DATABALANCO");
        t("Último Balanço....");
        t("Total: " + Quantidade6(resultado));
        t("Data Balanço: " + (data.isNull() ? QString() : data.toDateTime().toString("dd/MM/yyyy")));
        t("Hora Balanço: " + (data.isNull() ? QString() : balanco.value("HORABALANCO").toDateTime().toString("hh:mm")));
        // Without a count date the movements are not read and ESTOQUE is not written: the result
        // is just the quantity the count procedure returned, 0 if it returned no row.
        if (!data.isNull()) {
            // One list of values serves both movement procedures, so entries and exits are cut at
            // the same instant. The order code, date, time follows the markers in both statements.
            const QVariantList momento{codigo, DataDoBalanco(data), HoraDoBalanco(balanco.value("HORABALANCO"))};
            const double entradas = EstNr(ExecutaProcedimentoEstoque(
                "execute procedure SPENTRADAMERCADORIA(:CODIGO, :DATABALANCO, :HORABALANCO)", momento), "QUANTIDADE");
            t("Total de entrada: " + Quantidade6(entradas));
            // The product is queried last, after the parameter and the entry total have passed, so
            // most of the cost is avoided when either rules the step out.
            if (dm_.ParamEmpresa("PRAPLICACAO") == "C" && Trunc2Casas(entradas) > 0 &&
                EstTx(Ler("select PRGERANS from ACEC1101 where CODIGO = :CODIGO", {codigo}), "PRGERANS") == "O") {
                // A position can be asked for while no document is open; the document fields then
                // go out as empty texts instead of failing on a closed query.
                auto campo = [this](const char* nome) {
                    const db::Field* f = quMov.Active() ? quMov.FindField(nome) : nullptr;
                    return f ? f->AsString() : QString();
                };
                // as many units as the whole entry total, registered for the current document
                QVariantList args{QString(), codigo, QString(), QString(), QString(), QString(), QString(), 0, 0,
                                  QString(), false, int(entradas), campo("DOCUMENTO"), campo("COD_CLI"),
                                  campo("OPERACAO_DOC"), campo("SERIE_DOC"), campo("LOCAL_DOC"), false};
                // The arguments are positional, so their order is a contract with the called
                // module. The entry total loses its fraction on the way: 12.7 is sent as 12.
                siblings::Call("Mor3Out70", "SelecionaNumerosSerie", args);
            }
            const double saidas = EstNr(ExecutaProcedimentoEstoque(
                "execute procedure SPSAIDAMERCADORIA(:CODIGO, :DATABALANCO, :HORABALANCO)", momento), "QUANTIDADE");
            t("Total de Saída: " + Quantidade6(saidas));
            // Count 100, entries 30 and exits 45 since then give 85. The figure is computed in
            // full each time, so an earlier wrong ESTOQUE does not carry over.
            resultado = resultado + entradas - saidas;
            const QString sql = "update ACEC1101 set ESTOQUE = :qtde where CODIGO = :CODIGO";
            t(sql + " -- qtde=" + Quantidade6(resultado) + " CODIGO=" + codigo);
            try {
                GravaEstoqueProduto(codigo, [&] {
                    // Writes an absolute value rather than a difference, so a repeated attempt
                    // after a lock conflict ends in the same stock.
                    db::Query& q = dm_.quExec;
                    q.Close();
                    q.SetSQLText(sql);
                    q.ParamByName("qtde").SetAsFloat(resultado);
                    q.ParamByName("CODIGO").SetAsString(codigo);
                    q.ExecSQL();
                });
            } catch (const db::EAbort&) {
                throw;
            } catch (const std::exception& e) {
                // inside a unit the position is one of its figures: the unit goes back whole
                if (dm_.EmUnidade())
                    throw;
                // Outside a unit a failed update goes to the common handler; if that returns, the
                // method still gives the computed position although the stored ESTOQUE was not
                // changed.
                TratarExcecaoBanco("TdmGlobal.PosicaoEstoque", e, sql);
            }
        }
        // A product's new stock can change the minimum its collection is based on, so that is
        // recomputed now. An unset parameter counts as enabled, since just "N" turns this off.
        // CalculaPosicaoColecao does not call back here, so there is no loop.
        if (dm_.ParamEmpresa("PRUTILIZACOLECAO") != "N") {
            const QString colecao = EstTx(Ler("select COD_EMB_COLECAO from ACEC1101 where CODIGO = :CODIGO", {codigo}),
                                          "COD_EMB_COLECAO");
            if (!colecao.isEmpty())
                CalculaPosicaoColecao("COL" + colecao, bComitar);
        }
    }
    // This last commit covers the product's update; without bComitar both it and the collection's
    // update stay pending for the caller.
    if (bComitar)
        dm_.ConfirmaRetendo();
    return resultado;
}

// A collection is worth as many units as its scarcest member: stocks of 12, 5 and 8 give 5. The
// result is stored as the ESTOQUE of the "COL" product itself. With no members the minimum is
// null, and 0 is stored.
double TdmFiscal::CalculaPosicaoColecao(const QString& sCodigo, bool bComitar)
{
    TraceScope t("TdmGlobal.PosicaoColecao");
    const QString codigo = sCodigo.toUpper();
    // A code without the prefix gives 0 and leaves the database untouched.
    if (codigo.left(3) != "COL")
        return 0;
    const QString sql = "select min(ESTOQUE) as POSICAO from ACEC1101 where COD_EMB_COLECAO = :COLECAO";
    t(sql + " -- COLECAO=" + codigo.mid(3, 3));
    // The three characters after the prefix are the collection code: COL012 looks for members with
    // 012. Members whose ESTOQUE is null do not take part in min.
    const double posicao = EstNr(Ler(sql, {codigo.mid(3, 3)}), "POSICAO");
    dm_.ExecutaNaQuery("TdmGlobal.PosicaoColecao", "update ACEC1101 set ESTOQUE = :ESTOQUE where CODIGO = :CODIGO",
                       dm_.quExec, {posicao, codigo}, bComitar);
    t("Resultado:" + Quantidade6(posicao));
    return posicao;
}

// ---------------------------------------------------------------- locations
double TdmFiscal::QuantidadeLocalProduto(const QString& sLocal, const QString& sProduto, double& rSaldo,
                                         double& rEntrada, double& rSaida)
{
    // The balance is added to what rSaldo holds on entry. The recomputing branch also adds to
    // rEntrada and rSaida, while the trigger branch overwrites them, so a caller should pass all
    // three as zero to get the same meaning from both.
    TraceScope t("TdmGlobal.QuantidadeLocalProduto");
    if (dm_.ParamEmpresa("PRSALVARPOSICAO") != "S") {
        const QString produto = sProduto.toUpper(), local = sLocal.toUpper();
        const QVariantMap balanco = ExecutaProcedimentoEstoque(
            "execute procedure SPULTIMOBALANCOLOCAL(:PRCODIGO, :LECODIGO)", {produto, local});
        const QVariant data = balanco.value("DATABALANCO");
        // With no count at this location the moment falls back to 1899-12-30, so the movements are
        // taken from the very beginning instead of being skipped.
        const QDateTime dataBalanco = data.isNull() ? QDateTime(diaZero, QTime(0, 0)) : DataDoBalanco(data);
        const QDateTime horaBalanco = data.isNull() ? QDateTime(diaZero, QTime(0, 0))
                                                    : HoraDoBalanco(balanco.value("HORABALANCO"));
        const QVariantMap mov = ExecutaProcedimentoEstoque(
            "execute procedure SPMOVIMENTOESTOQUELOCAL(:CODIGO, :LECODIGO, :DATABALANCO, :HORABALANCO)",
            {produto, local, dataBalanco, horaBalanco});
        const double entradas = EstNr(mov, "QUANTIDADEENTRADA"), saidas = EstNr(mov, "QUANTIDADESAIDA");
        rEntrada += entradas;
        rSaida += saidas;
        // The counted quantity joins in when the count has a date. From a zero rSaldo, a count of
        // 40 with 10 in and 15 out gives 35.
        rSaldo = rSaldo + entradas - saidas + (data.isNull() ? 0.0 : EstNr(balanco, "QUANTIDADE"));
    } else {
        // ACEC11PO keeps running totals per product and location, so no count is needed here. If
        // the read fails, the user is warned and rSaldo stays as it was passed in.
        try {
            const QVariantMap po = Ler("select POENTRADA, POSAIDA from ACEC11PO where PRCODIGO = :P and LECODIGO = :L",
                                       {sProduto, sLocal});
            rEntrada = EstNr(po, "POENTRADA");
            rSaida = EstNr(po, "POSAIDA");
            rSaldo = rSaldo + rEntrada - rSaida;
        } catch (const db::EAbort&) {
            throw;
        } catch (const std::exception& e) {
            TratarExcecaoBanco("dmGlobal.QuantidadeLocalProduto", e);
            MostraAviso("Não foi possível verificar estoque do local.\rVerifique atualização de tabelas necessárias para usar parâmetro \"Salvar Posição de Estoques\".\r" + TratarExcecao(e));
        }
        if (bDetectarErroSQL) {
            MostraAviso("rSaldo:   " + QString::number(rSaldo, 'g', 15) + "\r" + "rEntrada: " +
                        QString::number(rEntrada, 'g', 15) + "\r" + "rSaida:   " + QString::number(rSaida, 'g', 15));
        }
        const QVariantMap pr = Ler("select UNIDADE_MEDIDA, COM_FAB_S_FS from ACEC1101 where CODIGO = :C", {sProduto});
        // For a set ("CJ") of type 2 or 3 the balance is replaced, not increased, by the number of
        // sets its components could make.
        if (dm_.ParamEmpresa("GPPESQPRODCALCULO") == "M" && EstTx(pr, "UNIDADE_MEDIDA").toUpper() == "CJ" &&
            (EstTx(pr, "COM_FAB_S_FS") == "2" || EstTx(pr, "COM_FAB_S_FS") == "3")) {
            // Each component's free stock is divided by what one set takes, and the lowest wins:
            // (20 - 2) / 3 = 6 and 50 / 10 = 5 give 5 sets. The CMQUANTIDADE > 0 filter prevents a
            // division by zero.
            const QVariantMap conjuntos = Ler(
                "select min((coalesce(c.ESTOQUE, 0) - coalesce(c.QTDE_PRODUCAO, 0)) / cm.CMQUANTIDADE) as CONJUNTOS"
                " from AGPC03CM cm join ACEC1101 c on c.CODIGO = cm.CMCODIGO"
                " where cm.PRCODIGO = :P and cm.CMQUANTIDADE > 0", {sProduto});
            // A set with no usable component gives null, and the balance from ACEC11PO then
            // stands.
            if (!conjuntos.value("CONJUNTOS").isNull())
                rSaldo = EstNr(conjuntos, "CONJUNTOS");
        }
    }
    t("Result:" + Quantidade6(rSaldo));
    return rSaldo;
}


// The product's quantity summed over the stock locations the open query lists (their codes first).
static double SomaLocais(TdmFiscal& f, db::Query& locaisAbertos, const QString& sProduto)
{
    // The codes are gathered and the query closed before the sums start, because each
    // QuantidadeLocalProduto runs queries of its own.
    QStringList locais;
    for (; !locaisAbertos.Eof(); locaisAbertos.Next())
        locais << locaisAbertos.Fields(0).AsString();
    locaisAbertos.Close();
    double total = 0;
    for (const QString& l : locais) {
        // Fresh zeros for each location, since the call adds to what it receives. Carried over,
        // locations holding 10 and 5 would give 10 + 15 = 25 instead of 15.
        double saldo = 0, entrada = 0, saida = 0;
        total += f.QuantidadeLocalProduto(l, sProduto, saldo, entrada, saida);
    }
    return total;
}

// Takes the locations as a quoted list and binds each code as a parameter: "'01','02'" becomes in
// (:L0, :L1). A code missing from ACEC1401 adds nothing, and a repeated one does not fetch its
// location twice.
double TdmFiscal::QuantidadeLocalProdutoMultiplos(const QString& sLocais, const QString& sProduto)
{
    TraceScope t("TdmGlobal.QuantidadeLocalProdutoMultiplos");
    const QStringList codigos = CodigosDaLista(sLocais);
    // An empty list would build "in ()", which is not valid SQL.
    if (codigos.isEmpty())
        return 0;
    QStringList marcas;
    QVariantList valores;
    for (int i = 0; i < codigos.size(); ++i) {
        marcas << ":L" + QString::number(i);
        valores << codigos[i];
    }
    auto q = dm_.CriarIbQuery();
    q->SetSQLText("select CODIGO from ACEC1401 where CODIGO in (" + marcas.join(", ") + ")");
    // Markers and values were appended in the same loop, so the position matches each value to its
    // marker.
    for (int i = 0; i < valores.size(); ++i)
        q->GetParams()[i].SetValue(valores[i]);
    q->Open();
    return SomaLocais(*this, *q, sProduto);
}

// Sums over the locations whose LEFILIAL is the given branch; a branch with none gives 0.
double TdmFiscal::QuantidadeLocalProdutoFilial(const QString& sFilial, const QString& sProduto)
{
    TraceScope t("TdmGlobal.QuantidadeLocalProdutoFilial");
    auto q = dm_.CriarIbQuery();
    q->SetSQLText("select CODIGO from ACEC1401 where LEFILIAL = :FILIAL");
    q->ParamByName("FILIAL").SetAsString(sFilial);
    q->Open();
    return SomaLocais(*this, *q, sProduto);
}

double TdmFiscal::QuantidadeLocal(const QString& sProduto, const QString& sLocal)
{
    // Reads the running totals whatever PRSALVARPOSICAO says, with no recount, unlike
    // QuantidadeLocalProduto. The coalesce keeps a null on one side from turning the whole
    // difference into null; no row gives 0.
    return EstNr(Ler("select coalesce(POENTRADA, 0) - coalesce(POSAIDA, 0) as SALDO from ACEC11PO"
                     " where PRCODIGO = :P and LECODIGO = :L", {sProduto, sLocal}), "SALDO");
}

// Builds the text that goes between the parentheses of an IN, each code made a literal by
// StrToSQL. It is empty when the branch has no location or there is no data module, so callers
// must test for that before building the IN.
QString LocaisEstoqueFilial(const QString& sFilial)
{
    if (!dmGlobal)
        return {};
    QStringList r;
    auto q = dmGlobal->CriarIbQuery();
    if (!q)
        return {};
    q->SetSQLText("select CODIGO from ACEC1401 where LEFILIAL = :FILIAL order by CODIGO");
    q->ParamByName("FILIAL").SetAsString(sFilial);
    q->Open();
    for (; !q->Eof(); q->Next())
        r << StrToSQL(q->Fields(0).AsString().trimmed());
    q->Close();
    return r.join(',');
}

QString RetornaSQLCampoEstoque(const QString& sProduto, const QString& sAlias)
{
    // Depends on sEstCodigoLocaisFilial, which RetornaSQLCampoPosicionamento fills; while it is
    // empty no column is produced.
    if (!dmGlobal || dmGlobal->ParamEmpresa("PRMOSTRAESTOQUE") != "S" || sEstCodigoLocaisFilial.trimmed().isEmpty())
        return {};
    // The text starts with a comma, so it is appended after an existing column. sProduto is pasted
    // in as it is and must be an SQL expression, such as a column of the outer query. A product
    // with no rows in these locations shows null, not 0.
    return ",  (select sum(p.poentrada)-sum(p.posaida) from acec11po p where P.lecodigo IN (" + sEstCodigoLocaisFilial +
           ") AND  p.prcodigo=" + sProduto + ") as " + sAlias + "  ";
}

QString RetornaSQLCampoPosicionamento(const QString& sProduto, const QString& sAlias, const QString& sPadrao)
{
    if (!dmGlobal)
        return sPadrao;
    // Refreshed before the parameter is tested, so the list RetornaSQLCampoEstoque uses is renewed
    // even when the default column is returned.
    sEstCodigoLocaisFilial = LocaisEstoqueFilial(dmGlobal->FilialAtual());
    if (dmGlobal->ParamEmpresa("PVLOCALIZACAO") != "E" || sEstCodigoLocaisFilial.trimmed().isEmpty())
        return sPadrao;
    QString r = " (select max(poPosicionamento) from acec11po p where P.lecodigo IN (" + sEstCodigoLocaisFilial +
                ") AND  p.prcodigo=" + sProduto + ") ";
    // Without an alias the result is a bare expression. Neither form starts with a comma, and
    // sPadrao goes back exactly as given, without the alias.
    if (!sAlias.isEmpty())
        r += " as " + sAlias + "  ";
    return r;
}

// ---------------------------------------------------------------- kits and hidden compositions
bool TdmFiscal::BaixaKitHabilitada(const QString& sProduto)
{
    // The mode is tested first, so the product is not queried when kits are not in use.
    if (dm_.ParamEmpresa("GPGERAPV") != "K")
        return false;
    return EstTx(Ler("select UNIDADE_MEDIDA from ACEC1101 where CODIGO = :C", {sProduto}), "UNIDADE_MEDIDA").toUpper() ==
           "CJ";
}

void TdmFiscal::BaixaCompostoOcultoDocumento(const QString& sFilial, const QString& sDocumento, const QString& sCliente,
                                             const QString& sSerie, const QString& sOperacao, const QString& sLocal,
                                             const QString& sProduto, const QDate& dData, const QTime& tHora,
                                             double rQuantidade, double rQuantidadeBase, int iSequenciaOrigem)
{
    TraceScope t("TdmGlobal.BaixaCompostoOcultoDocumento");
    (void)rQuantidadeBase;
    // a component that is itself composed writes its own lines; a product met again in one run is skipped
    static QSet<QString> emCurso;
    if (emCurso.contains(sProduto.toUpper())) {
        t("Produto já baixado nesta composição: " + sProduto);
        return;
    }
    // Entered before the checks that may leave early, so the removal is tied to scope exit: the
    // destructor frees the code on each return and on exceptions. A code left behind would block
    // the product's later documents.
    emCurso.insert(sProduto.toUpper());
    struct Saida { QString p; ~Saida() { emCurso.remove(p); } } saida{sProduto.toUpper()};
    const QString modo = dm_.ParamEmpresa("GPGERAPV");
    QString tipo = EstTx(Operacao(sOperacao, "TIPO_OP"), "TIPO_OP");
    // In mode "U" type "D" is treated as "1" and so passes the exit test below.
    if (modo == "U" && tipo == "D")
        tipo = "1";
    // An operation that is not found has an empty type, which is not in the list, so nothing is
    // written for it.
    if (!QStringList{"1", "2", "4", "6", "7", "8", "9", "B"}.contains(tipo)) {
        t("Saiu do procedimento pois não é uma saída");
        return;
    }
    if (sSerie == "PR")
        return;
    const QVariantMap composto = Ler("select COM_FAB_S_FS, UNIDADE_MEDIDA from ACEC1101 where CODIGO = :C", {sProduto});
    // With PRAPLICACAO "E" any product goes on to the component search; otherwise it must be of
    // type 2 or 3.
    if (dm_.ParamEmpresa("PRAPLICACAO") != "E" && EstTx(composto, "COM_FAB_S_FS") != "2" &&
        EstTx(composto, "COM_FAB_S_FS") != "3")
        return;
    QString operacaoLinha = sOperacao, observacao = "COLECAO FECHADA";
    // Both parameters are needed. They change the line's MEITCFOP, its note and its values, but
    // the line keeps the document's own operation, so the sequence search still finds it.
    const bool devolucao = dm_.ParamEmpresa("NFDADOSRODAPE") == "T" && !dm_.ParamEmpresa("NFOPERACAOSRV").isEmpty();
    if (devolucao) {
        operacaoLinha = dm_.ParamEmpresa("NFOPERACAOSRV");
        observacao = "Devolução";
    }
    struct Componente { QString codigo, unidade; double volumes, peso, quantidade, valor, total; };
    // The components are read into memory and the query closed before the first line is written.
    // The SQL leaves out a product listed as its own component.
    std::vector<Componente> componentes;
    {
        auto q = dm_.CriarIbQuery();
        q->SetSQLText("select cm.CMCODIGO, cm.CMQUANTIDADE, cm.CMVALOR, cm.CMTOTAL, c.NO_VOLUMES, c.PESO_MERCADORIA,"
                      " c.UNIDADE_MEDIDA from AGPC03CM cm join ACEC1101 c on c.CODIGO = cm.CMCODIGO"
                      " where cm.PRCODIGO = :P and cm.CMCODIGO <> :P2");
        q->ParamByName("P").SetAsString(sProduto);
        q->ParamByName("P2").SetAsString(sProduto);
        q->Open();
        for (; !q->Eof(); q->Next())
            componentes.push_back({q->FieldByName("CMCODIGO").AsString(), q->FieldByName("UNIDADE_MEDIDA").AsString(),
                                   q->FieldByName("NO_VOLUMES").AsFloat(), q->FieldByName("PESO_MERCADORIA").AsFloat(),
                                   q->FieldByName("CMQUANTIDADE").AsFloat(), q->FieldByName("CMVALOR").AsFloat(),
                                   q->FieldByName("CMTOTAL").AsFloat()});
        q->Close();
    }
    const bool conjunto = EstTx(composto, "UNIDADE_MEDIDA").toUpper() == "CJ";
    for (const Componente& c : componentes) {
        // For 3 sold and a component quantity of 4, modes "U", "Q" and "K" give 12. Other modes
        // divide by the component's volumes (with 6: 3 * 4 / 6 = 2), or failing that by its weight
        // (with 0.5: 24). With neither above zero the sold quantity, 3, is used as it is.
        double quantidade = rQuantidade;
        if (modo == "U" && conjunto)
            quantidade = c.quantidade * rQuantidade;
        else if (modo == "Q" || modo == "U" || modo == "K")
            quantidade = rQuantidade * c.quantidade;
        else if (c.volumes > 0)
            quantidade = rQuantidade * c.quantidade / c.volumes;
        else if (c.peso > 0)
            quantidade = rQuantidade * c.quantidade / c.peso;
        // Read again for each component, because the line just inserted has raised the maximum. A
        // document without lines gives null, read as 0, so numbering starts at 1.
        const int sequencia = Ler("select max(SEQUENCIA) as MAIOR from ACEM14IT where DOCUMENTO = :D and SERIE = :S"
                                  " and COD_CLI = :C and COD_OP = :O and MELOCAL = :F",
                                  {sDocumento, sSerie, sCliente, sOperacao, sFilial}).value("MAIOR").toInt() + 1;
        ItemDocumentoNovo i;
        i.filial = sFilial;
        i.documento = sDocumento;
        i.cliente = sCliente;
        i.serie = sSerie;
        i.data = dData;
        i.hora = tHora;
        i.local = sLocal;
        i.operacao = sOperacao;
        i.produto = c.codigo;
        i.quantidade = quantidade;
        i.unidade = c.unidade;
        i.sequencia = sequencia;
        i.sequenciaOrigem = iSequenciaOrigem;
        i.observacao = observacao;
        // Unit value and total come from the composition for a return and are zero otherwise. The
        // total is taken as stored, not multiplied by the quantity.
        i.valorUnitario = devolucao ? c.valor : 0.0;
        i.total = devolucao ? c.total : 0.0;
        i.colunasExtras = ",MEITCFOP";
        // The leading commas let both texts be appended to the insert, so extra columns and values
        // must stay in the same number and order. An empty operation is written as null.
        i.valoresExtras = "," + (operacaoLinha.trimmed().isEmpty() ? QString("null") : StrToSQL(operacaoLinha));
        InseriItemAcem14it(i);
        // Does nothing when the triggers keep the stock; the inserted line is then what moves it.
        SubtraiEstoque(c.codigo, quantidade);
    }
}

double TdmFiscal::MovRetornaCustoPEPS(const QString& sProduto, double rQuantidade)
{
    TraceScope t("TdmGlobal.MovRetornaCustoPEPS");
    // Called for its effect: it brings ESTOQUE up to date before the next line reads it.
    PosicaoEstoque(sProduto);
    const QVariantMap pr = Ler("select ESTOQUE, PCO_CUSTO from ACEC1101 where CODIGO = :C", {sProduto});
    const double estoque = EstNr(pr, "ESTOQUE");
    if (estoque <= 0)
        return EstNr(pr, "PCO_CUSTO");
    struct Entrada { QString documento; double quantidade, total; };
    std::vector<Entrada> entradas;
    {
        auto q = dm_.CriarIbQuery();
        // Newest first, since the walk below assumes the stock on hand comes from the latest
        // entries. The explicit null test is needed because in SQL a null BAIXA does not satisfy
        // <> 'C'.
        q->SetSQLText("select It.DOCUMENTO, It.QUNATIDADEPRODUTO, It.VALOR_TOTAL_UNIT from ACEM14IT It"
                      " join AFVC0901 Ope on Ope.COD_OP = It.COD_OP where It.CODIGOPRODUTO = :P"
                      " and (It.BAIXA <> 'C' or It.BAIXA is null) and Ope.TIPO_OP in ('5', '0')"
                      " order by It.DATA desc, It.HORAMOVIMENTO desc, It.SEQUENCIA desc");
        q->ParamByName("P").SetAsString(sProduto);
        q->Open();
        for (; !q->Eof(); q->Next())
            entradas.push_back({q->Fields(0).AsString(), q->Fields(1).AsFloat(), q->Fields(2).AsFloat()});
        q->Close();
    }
    if (entradas.empty()) {
        MostraAviso("Não foi possível localizar nenhuma entrada de mercadoria para cálculo de PEPS do produto " +
                    sProduto);
        return 0;
    }
    double acumulado = 0, coberto = 0, custo = 0;
    // Stock 10, quantity 5, entries from the newest: 8, then 6 costing 48, then 10 costing 70. The
    // first lies within the stock. The second reaches 14, so 4 units lie beyond it at 8 each. The
    // third supplies the last unit at 7. The cost is 32 + 7 = 39.
    for (const Entrada& e : entradas) {
        if (coberto >= rQuantidade)
            break;
        const double antes = acumulado;
        acumulado += e.quantidade;
        if (bDetectarErroSQL)
            MostraAviso("Estoque: " + QString::number(estoque) + "\rDocumento Entrada: " + e.documento +
                        "\rQuantidade Documento: " + QString::number(e.quantidade));
        // An entry wholly within the stock has no units to price. One with zero or negative
        // quantity still moves the running sum but is not priced, which also keeps the division
        // below from meeting zero.
        if (acumulado <= estoque || e.quantidade <= 0)
            continue;
        // the units of this entry that lie beyond the stock
        const double alem = acumulado - std::max(antes, estoque);
        const double usado = std::min(alem, rQuantidade - coberto);
        const double unitario = e.total / e.quantidade;
        if (bDetectarErroSQL)
            MostraAviso("Utilizado do Documento: " + QString::number(usado) + "\rCusto Unitário: " +
                        QString::number(unitario));
        custo += usado * unitario;
        coberto += usado;
    }
    t("Resultado:" + QString::number(custo, 'f', 6));
    // A total for the units covered, not a unit cost. If the entries run out first, the units left
    // over add nothing.
    return custo;
}
