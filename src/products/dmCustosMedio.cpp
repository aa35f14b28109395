// The average cost of one entry in its four modes, the change log of the cost, the history lookups the modes
// start from, the considered cost of an item and the fixed-cost markup.
#include "products/dmCustos.h"
#include "products/dmCustosInterno.h"
#include "core/uExcecao.h"
#include "fiscal/dmFiscal.h"
#include "platform/db/Errors.h"
#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QVariantMap>
#include <vector>

namespace {

// Purchases of any series but "AC" that moved stock, newest first.
QString SqlEntradasCusto(bool bLocal)
{
    // Two rows are enough: callers take the first as the entry being costed and the second as the
    // one before it. HORAMOVIMENTO decides between entries of the same date, and a null BAIXA is
    // accepted like a blank one.
    return QStringLiteral("select first 2 it.MEITCUSTOMEDIO, it.VALOR_TOTAL_UNIT, it.TOTAL_IPI_ITEM, "
                          "it.QUNATIDADEPRODUTO from ACEM14IT it join AFVC0901 op on op.COD_OP = it.COD_OP "
                          "where it.CODIGOPRODUTO = :PRODUTO and op.TIPO_OP = '5' and it.SERIE <> 'AC' "
                          "and coalesce(it.BAIXA, '') in ('S', '')") +
           (bLocal ? " and it.LECODIGO = :LOCAL" : "") + " order by it.DATA desc, it.HORAMOVIMENTO desc";
}

// The entries that make the cost history: purchases and returns of operations that count for the cost.
const QString sqlHistorico = QStringLiteral(
    " from ACEM14IT it join AFVC0901 op on op.COD_OP = it.COD_OP where it.CODIGOPRODUTO = :PRODUTO"
    " and op.TIPO_OP in ('5', 'D') and coalesce(op.OFPERMITECALCCUSTOMEDIO, 'N') <> 'N'"
    " and it.SERIE not in ('AC', 'A')");

// For messages and traces only; its two decimals play no part in the calculations.
QString Fmt(double v) { return QLocale(QLocale::Portuguese, QLocale::Brazil).toString(v, 'f', 2); }

// "000" counts as no location, just as a blank does.
bool LocalInformado(const QString& sLocal) { return !sLocal.trimmed().isEmpty() && sLocal.trimmed() != "000"; }

// The cost to start from when the entry history is too short: the location's own when one is
// informed, otherwise the product's. A missing row or a null gives 0.
double CustoAbertura(const QString& sProduto, const QString& sLocal)
{
    if (LocalInformado(sLocal))
        return custos::Numero("select POCUSTOMEDIOCONVERSAO from ACEC11PO where PRCODIGO = :PRODUTO and LECODIGO = :LOCAL",
                              {{"PRODUTO", sProduto}, {"LOCAL", sLocal.trimmed()}});
    return custos::Numero("select PRCUSTOMEDIOCONVERSAO from ACEC1101 where CODIGO = :PRODUTO", {{"PRODUTO", sProduto}});
}

// An exception of another type makes the cast null and answers false, so only the two key
// violations lead to a retry in GravaLogCustoMedio.
bool ChaveDuplicada(const std::exception& e)
{
    const auto* ib = dynamic_cast<const db::EIBError*>(&e);
    // unique key violation (335544665) or primary/unique violation (335544349)
    return ib && (ib->HasCode(335544665) || ib->HasCode(335544349));
}

} // namespace

// The MEITCUSTOMEDIO of the second-newest cost-mode entry, or the product's PRCUSTOMEDIO when not above 0.
double TdmCustos::CustoAnteriorEntrada(const QString& sProduto, const QString& sLocal)
{
    const bool bLocal = !sLocal.trimmed().isEmpty();
    const auto linhas = custos::Linhas(SqlEntradasCusto(bLocal), {{"PRODUTO", sProduto}, {"LOCAL", sLocal.trimmed()}});
    // With fewer than two entries there is no previous one, and the product's own cost takes over
    // below.
    double p = linhas.size() > 1 ? linhas[1].value("MEITCUSTOMEDIO").toDouble() : 0;
    if (p <= 0)
        p = custos::Numero("select PRCUSTOMEDIO from ACEC1101 where CODIGO = :PRODUTO", {{"PRODUTO", sProduto}});
    return p;
}

// The modes exclude each other and are tested in this order: bPEPS, bMediaGeral,
// bCustoConsiderado, then the current stock. Whichever runs, its result goes to GravaLogCustoMedio
// before being returned. This method does not store the cost in the product or the entry.
double TdmCustos::RetornaCustoMedioProduto(const QString& sProduto, const QDate& dDataDocumento,
                                           double rQuantidadeComprada, double rValorComprado, bool bEstoqueSemEntrada,
                                           bool bMediaGeral, const QString& sLocal, bool bPEPS, double rValorAdicional,
                                           bool bCustoConsiderado, double rValorCustoConsiderado,
                                           const QTime& tHoraMovimento, const QString& sFilial)
{
    TraceScope t("TdmGlobal.RetornaCustoMedioProduto");
    const QString local = sLocal.trimmed();
    const bool bLocal = !local.isEmpty();
    double resultado = 0;
    if (bPEPS) {
        t("Vai calcular por PEPS");
        const double s0 = dmFiscal()->PosicaoEstoque(sProduto);
        const auto linhas = custos::Linhas(SqlEntradasCusto(bLocal), {{"PRODUTO", sProduto}, {"LOCAL", local}});
        double p = linhas.size() > 1 ? linhas[1].value("MEITCUSTOMEDIO").toDouble() : 0;
        if (p <= 0)
            p = custos::Numero("select PRCUSTOMEDIO from ACEC1101 where CODIGO = :PRODUTO", {{"PRODUTO", sProduto}});
        // The position is taken as already holding the entry, so the purchased quantity comes off
        // before the old cost is applied. With a position of 100, 20 purchased, a previous cost of
        // 5 and an entry worth 130 with its tax, the result is (80 * 5 + 130) / 100 = 5.3.
        const double b = (s0 - rQuantidadeComprada) * p;
        const double l = linhas.empty() ? rValorAdicional
                                        : linhas[0].value("VALOR_TOTAL_UNIT").toDouble() +
                                              linhas[0].value("TOTAL_IPI_ITEM").toDouble() + rValorAdicional;
        // Without a positive position there is nothing to divide by, and the result is 0.
        resultado = s0 > 0 ? (b + l) / s0 : 0;
    } else if (bMediaGeral) {
        t("Vai calcular pela média geral");
        const QVariantMap somas = custos::Linha(
            "select sum(it.VALOR_TOTAL_UNIT) as VALOR, sum(it.QUNATIDADEPRODUTO) as QUANTIDADE from ACEM14IT it "
            "join AFVC0901 op on op.COD_OP = it.COD_OP where it.CODIGOPRODUTO = :PRODUTO and op.TIPO_OP = '5' "
            "and it.SERIE <> 'AC' and coalesce(it.BAIXA, '') in ('S', '')" +
                QString(bLocal ? " and it.LECODIGO = :LOCAL" : ""),
            {{"PRODUTO", sProduto}, {"LOCAL", local}});
        // entries whose quantities cancel out have no average: 0, and the caller keeps the cost it had
        const double q = somas.value("QUANTIDADE").toDouble();
        resultado = q != 0 ? somas.value("VALOR").toDouble() / q : 0;
    } else if (bCustoConsiderado) {
        t("Vai calcular pelo Custo Considerado");
        const QDateTime momento(dDataDocumento, tHoraMovimento.isValid() ? tHoraMovimento : QTime(0, 0));
        // Stock is read one second before the movement, to leave this entry out. Costs are looked
        // up to one second after it, because that lookup compares with "<" and must include the
        // entry. Whole date-times are shifted so that a movement at midnight looks at the day
        // before.
        const QDateTime antes = momento.addSecs(-1), depois = momento.addSecs(1);
        double s = 0;
        // The setting decides how the past position is narrowed: by location for client 27, by
        // branch for the others, and by neither when positions are not saved.
        if (custos::Param("PRSALVARPOSICAO") == "S") {
            if (custos::Cliente(27))
                s = dmFiscal()->PosicaoEstoquePassadoHora(sProduto, antes.date(), antes.time(), false, {}, false,
                                                          false, false, false, local);
            else
                s = dmFiscal()->PosicaoEstoquePassadoLocalSomatorioHora(sProduto, antes.date(), antes.time(), false,
                                                                        sFilial, false, false, true, false);
        } else {
            s = dmFiscal()->PosicaoEstoquePassadoHora(sProduto, antes.date(), antes.time(), false, {}, false, false,
                                                      false, false, {});
        }
        if (bDetectarErroSQL)
            MostraAviso("Produto: " + sProduto + "\nEstoque Posição: " + Fmt(s) + "\nData Nota: " +
                        dDataDocumento.toString("dd/MM/yy") + "\nHora Movimento: " + antes.toString("HH:mm:ss") +
                        " / " + depois.toString("HH:mm:ss"));
        // The signed position is kept for the message below; the calculation treats a negative
        // stock as none.
        const double estoquePosicao = s;
        if (s < 0)
            s = 0;
        double ultimo = 0, r = 0, ultimoConsiderado = 0, penultimoConsiderado = 0;
        // Since the lookup reaches past this entry, the newest cost is expected to be its own. The
        // average before it is the second one, which lands in r; the other three outputs are not
        // used here.
        RetornaUltimos2CustosMedioProduto(sProduto, {}, local, depois.date(), depois.time(), ultimo, r,
                                          ultimoConsiderado, penultimoConsiderado);
        // With no stock or no earlier cost the result is simply the entry's considered cost:
        // either there is no old stock to weigh, or the old stock is valued at that same cost.
        if (s == 0 || r == 0) {
            if (bDetectarErroSQL)
                MostraAviso("Estoque atual do Produto " + sProduto + " está zerado.\n"
                            "O sistema irá utilizar o Custo Considerado da Nota de Entrada Corrente para o calculo de Custo Médio.\n* Para corrigir você deve verificar o estoque do produto.");
            r = rValorCustoConsiderado;
        }
        const double valorEstoque = s * r;
        // 40 in stock at 5 plus 10 purchased at 7.5 gives (200 + 75) / 50 = 5.5. The second test
        // covers a negative quantity that uses up the stock: the divisor would be 0 or less, so r
        // is kept.
        if (s > 0 && s + rQuantidadeComprada > 0)
            resultado = (valorEstoque + rQuantidadeComprada * rValorCustoConsiderado) / (s + rQuantidadeComprada);
        else
            resultado = r;
        if (bDetectarErroSQL)
            MostraAviso("[MÉDIA --> Custo Considerado]\nrEstoqueAtual: " + Fmt(s) + "\nEstoque_Posicao: " +
                        Fmt(estoquePosicao) + "\nrQuantidadeComprada: " + Fmt(rQuantidadeComprada) +
                        "\nrValorEstoque: " + Fmt(valorEstoque) + "\n(" + Fmt(valorEstoque) + " + " +
                        Fmt(rQuantidadeComprada) + " * " + Fmt(rValorCustoConsiderado) + ") / (" + Fmt(s) + " + " +
                        Fmt(rQuantidadeComprada) + ") = " + Fmt(resultado));
        // Only this mode rounds what it returns; the log rounds its own copy in every mode.
        resultado = ArredondaCusto(resultado);
    } else {
        t("Caiu no ELSE valor do estoque = (estoque * pco_custo)");
        const QVariantMap p =
            custos::Linha("select ESTOQUE, PCO_CUSTO, PRCUSTOMEDIO from ACEC1101 where CODIGO = :PRODUTO",
                          {{"PRODUTO", sProduto}});
        // The value covers the stock as recorded, so it is worked out before the purchase is added
        // to the quantity.
        const double valorEstoque = p.value("ESTOQUE").toDouble() * p.value("PCO_CUSTO").toDouble();
        double q = p.value("ESTOQUE").toDouble();
        // The flag says that the recorded stock does not yet hold this purchase. With 30 in stock
        // at 4 and 10 purchased for 60, the result is (120 + 60) / 40 = 4.5; without the addition
        // the divisor would stay at 30.
        if (bEstoqueSemEntrada)
            q += rQuantidadeComprada;
        if (q > 0)
            resultado = (valorEstoque + rValorComprado) / q;
        // no stock to spread the value over: the entry's own unit cost, else the cost the product had
        else if (rQuantidadeComprada > 0)
            resultado = rValorComprado / rQuantidadeComprada;
        else
            resultado = p.value("PRCUSTOMEDIO").toDouble();
    }
    GravaLogCustoMedio(sProduto, local, resultado);
    t("Resultado:" + QString::number(resultado, 'f', 6));
    return resultado;
}

// Writes one row per branch holding stock, and only when the rounded cost differs both from the
// last one logged and from that of the previous entry.
void TdmCustos::GravaLogCustoMedio(const QString& sProduto, const QString& sLocal, double rResultado)
{
    // 0 stands for no log yet as well as for a logged cost of 0; neither is used for comparison.
    const double g = custos::Numero("select first 1 CUSTOMEDIOATUAL from ACEC11LOG where ACPRODUTO = :PRODUTO "
                                    "order by ACDATA desc",
                                    {{"PRODUTO", sProduto}});
    // Both sides of each comparison are rounded the same way, so that digits lost in rounding do
    // not count as a change.
    const double resultado = ArredondaCusto(rResultado);
    // the cost logged last already: the entries need not be read
    if (g != 0 && ArredondaCusto(g) == resultado)
        return;
    double p = CustoAnteriorEntrada(sProduto, sLocal);
    if (resultado == ArredondaCusto(p))
        return;
    // The last logged cost takes precedence over the previous entry's, so that each change starts
    // from the cost where the logged one before it ended.
    if (g != 0)
        p = g;
    p = ArredondaCusto(p);
    // The quantity of a branch is entries minus exits summed over all its locations, with nulls as
    // 0.
    const auto filiais = custos::Linhas(
        "select l.LEFILIAL, sum(coalesce(po.POENTRADA, 0) - coalesce(po.POSAIDA, 0)) as QUANTIDADE from ACEC11PO po "
        "join ACEC1401 l on l.CODIGO = po.LECODIGO where po.PRCODIGO = :PRODUTO group by l.LEFILIAL",
        {{"PRODUTO", sProduto}});
    const QString sql = QStringLiteral(
        "insert into ACEC11LOG (ACDATA, ACFILIAL, ACPRODUTO, QUANTIDADE, CUSTOMEDIOANTERIOR, CUSTOMEDIOATUAL, "
        "DIFERENCA, DIFERENCATOTAL) values (:ACDATA, :ACFILIAL, :ACPRODUTO, :QUANTIDADE, :CUSTOMEDIOANTERIOR, "
        ":CUSTOMEDIOATUAL, :DIFERENCA, :DIFERENCATOTAL)");
    // one moment for every branch of this change; a moment an earlier change of the product took moves on a
    // millisecond, so that no change is lost
    QDateTime momento = QDateTime::currentDateTime();
    for (const QVariantMap& f : filiais) {
        const double quantidade = f.value("QUANTIDADE").toDouble();
        // A branch without stock has no value to adjust. If every branch is at 0, the change
        // leaves no row at all.
        if (quantidade == 0)
            continue;
        // The log uses Trans_up, while the custos helpers read through the main transaction.
        // Committing a row here therefore does not commit the caller's pending work.
        db::Query q(&dm_.Database1, &dm_.Trans_up, "quLogCustoMedio");
        for (int tentativa = 0;; ++tentativa) {
            try {
                if (!dm_.Trans_up.InTransaction())
                    dm_.Trans_up.StartTransaction();
                // The unrounded difference feeds the total: 40 units going from 5 to 5.5 log a
                // difference of 0.5 and a total of 20. A negative quantity reverses the sign of
                // the total.
                custos::Liga(q, sql,
                             {{"ACDATA", momento}, {"ACFILIAL", f.value("LEFILIAL").toString().trimmed()},
                              {"ACPRODUTO", sProduto}, {"QUANTIDADE", ArredondaCusto(quantidade)},
                              {"CUSTOMEDIOANTERIOR", p}, {"CUSTOMEDIOATUAL", resultado},
                              {"DIFERENCA", ArredondaCusto(resultado - p)},
                              {"DIFERENCATOTAL", ArredondaCusto(quantidade * (resultado - p))}});
                q.ExecSQL();
                // Each branch is committed on its own, so a later failure does not undo the rows
                // already written.
                dm_.Trans_up.Commit();
                break;
            } catch (const std::exception& e) {
                // The failed transaction is closed before the retry or the report, so that the
                // next attempt or branch starts a new one.
                if (dm_.Trans_up.InTransaction())
                    dm_.Trans_up.Rollback();
                // The limit of 1000 applies to each branch, so the search moves at most one second
                // ahead. The shifted moment is kept for the branches that follow.
                if (ChaveDuplicada(e) && tentativa < 1000) {
                    momento = momento.addMSecs(1);
                    continue;
                }
                // Any other error, or running out of attempts, is reported and ends this branch
                // only; when the handler returns, the loop goes on with the next one.
                TratarExcecaoBanco("ExecutaSQLComita", e, sql);
                break;
            }
        }
    }
}

// Finds the two newest history entries strictly before the given date and time. A blank branch, or
// a location that is blank or "000", does not filter. The considered costs have no opening value
// to fall back on and stay 0 when the entry is missing.
void RetornaUltimos2CustosMedioProduto(const QString& sProduto, const QString& sFilial, const QString& sLocal,
                                       const QDate& dData, const QTime& tHora, double& rUltimo, double& rPenultimo,
                                       double& rUltimoConsiderado, double& rPenultimoConsiderado)
{
    TraceScope t("RetornaUltimos2CustosMedioProduto");
    rUltimo = rPenultimo = rUltimoConsiderado = rPenultimoConsiderado = 0;
    // Only BAIXA "C" is left out here. The time is compared just for entries of the same date,
    // since the column does not carry the movement's real date.
    QString sql = "select first 2 it.MEITCUSTOMEDIO, it.MEITCUSTOCONSIDERADO" + sqlHistorico +
                  " and coalesce(it.BAIXA, '') <> 'C'"
                  " and (it.DATA < :DATA or (it.DATA = :DATA and it.HORAMOVIMENTO < :HORA))";
    if (LocalInformado(sLocal))
        sql += " and it.LECODIGO = :LOCAL";
    if (!sFilial.trimmed().isEmpty())
        sql += " and it.MELOCAL = :FILIAL";
    sql += " order by it.DATA desc, it.HORAMOVIMENTO desc";
    // All values are passed even when a filter was not added, because Liga looks up only the
    // parameters present in the statement. The time goes through custos::Hora to get the fixed
    // date the column is stored with.
    const auto linhas = custos::Linhas(sql, {{"PRODUTO", sProduto}, {"DATA", dData}, {"HORA", custos::Hora(tHora)},
                                             {"LOCAL", sLocal.trimmed()}, {"FILIAL", sFilial.trimmed()}});
    // The opening cost stands in for the first entry missing. With no entries it is the last cost
    // and the one before stays 0; with one entry it is the one before.
    if (linhas.empty()) {
        rUltimo = CustoAbertura(sProduto, sLocal);
    } else {
        rUltimo = linhas[0].value("MEITCUSTOMEDIO").toDouble();
        rUltimoConsiderado = linhas[0].value("MEITCUSTOCONSIDERADO").toDouble();
        if (linhas.size() > 1) {
            rPenultimo = linhas[1].value("MEITCUSTOMEDIO").toDouble();
            rPenultimoConsiderado = linhas[1].value("MEITCUSTOCONSIDERADO").toDouble();
        } else {
            rPenultimo = CustoAbertura(sProduto, sLocal);
        }
    }
    t("Último Custo:" + Fmt(rUltimo));
    t("Penultimo Custo:" + Fmt(rPenultimo));
    t("Último Custo Considerado:" + Fmt(rUltimoConsiderado));
    t("Penultimo Custo Considerado:" + Fmt(rPenultimoConsiderado));
}

// Searches in four steps, from the most to the least specific: entries of the month up to dData,
// stock counts of the same period, entries before the month, then counts before the month. The
// first cost above 0 wins, so a newer entry with a zero cost can give way to an older source.
double RetornaUltimoCustoMedioPeriodo(const QString& sProduto, const QString& sFilial, bool bFiltraFilial,
                                      const QDate& dData, const QString& sLocal)
{
    TraceScope t("RetornaUltimoCustoMedioPeriodo");
    // For the 17th, the first two steps cover the 1st to the 17th and the last two everything
    // before the 1st.
    const QDate inicio(dData.year(), dData.month(), 1);
    // For client 3 the location is ignored even when informed.
    const bool bLocal = LocalInformado(sLocal) && !custos::Cliente(3);
    const QString filial = sFilial.trimmed();
    QString entradas = "select first 1 coalesce(it.MEITCUSTOMEDIO, 0)" + sqlHistorico +
                       " and coalesce(it.BAIXA, '') in ('S', '')";
    if (bFiltraFilial)
        entradas += " and it.MELOCAL = :FILIAL";
    if (bLocal)
        entradas += " and it.LECODIGO = :LOCAL";
    QString contagens = "select first 1 BLPRECOMEDIO from ACEC11BL where BLCODIGOPRODUTO = :CODIGO";
    if (bFiltraFilial && !filial.isEmpty())
        contagens += " and BLLOCAL = :FILIAL";
    if (bLocal)
        contagens += " and LECODIGO = :LOCAL";
    const QString passos[] = {
        entradas + " and it.DATA between :INICIO and :DATA order by it.DATA desc, it.HORAMOVIMENTO desc",
        contagens + " and BLDATA between :INICIO and :DATA order by BLDATA desc",
        entradas + " and it.DATA < :INICIO order by it.DATA desc, it.HORAMOVIMENTO desc",
        contagens + " and BLDATA < :INICIO order by BLDATA desc",
    };
    // The counts use their own parameter, CODIGO, because they are searched by the product code in
    // upper case, while the entries take it as received.
    const QVariantMap valores{{"PRODUTO", sProduto}, {"CODIGO", sProduto.toUpper()}, {"FILIAL", filial},
                              {"LOCAL", sLocal.trimmed()}, {"INICIO", inicio}, {"DATA", dData}};
    double r = 0;
    for (const QString& sql : passos) {
        try {
            r = custos::Numero(sql, valores);
        } catch (const std::exception& e) {
            // An abort ends the whole search; any other failure is reported and counts as 0, so
            // the next source is still tried.
            if (OperacaoAbortada(e))
                throw;
            TratarExcecaoBanco("RetornaUltimoCustoMedioPeriodo", e, sql);
            r = 0;
        }
        if (r > 0)
            break;
    }
    // Without a dmCustos instance the rounding falls back to the two-decimal monetary one. A cost
    // that is not above 0 is answered as 0.
    r = r > 0 && dmCustos() ? dmCustos()->ArredondaCusto(r) : (r > 0 ? Arredonda2Monetario(r) : 0);
    t("Resultado:" + Fmt(r));
    return r;
}

// The cost is worked out by the stored procedure SPCUSTOMEDIO; here it is only called and its
// answer rounded. A result of 0 may mean a cost of 0, no row returned or a failure already
// reported.
double TdmCustos::RetornaCustoMedioItemSP(const QString& sDocumento, const QString& sSerie, const QString& sCliente,
                                          const QString& sOperacao, const QString& sFilial, int iSequencia)
{
    TraceScope t("TdmGlobal.RetornaCustoMedioItemSP");
    t("Documento:" + sDocumento);
    t("Série:" + sSerie);
    t("Cliente:" + sCliente);
    t("Operacao:" + sOperacao);
    t("Local:" + sFilial);
    t("Sequencia:" + QString::number(iSequencia));
    // This query object belongs to dm_ and is not local, so it is closed before use and left
    // closed and unprepared on every way out.
    db::Query& sp = dm_.spOutros;
    double r = 0;
    try {
        sp.Close();
        sp.SetSQLText("execute procedure SPCUSTOMEDIO(:NUMERO_DOCUMENTO, :SERIE, :CODIGO_CLIENTE, :CODIGO_OPERACAO, "
                      ":LOCAL, :SEQUENCIA)");
        sp.Prepare();
        sp.ParamByName("NUMERO_DOCUMENTO").SetAsString(sDocumento);
        sp.ParamByName("SERIE").SetAsString(sSerie);
        sp.ParamByName("CODIGO_CLIENTE").SetAsString(sCliente);
        sp.ParamByName("CODIGO_OPERACAO").SetAsString(sOperacao);
        sp.ParamByName("LOCAL").SetAsString(sFilial);
        sp.ParamByName("SEQUENCIA").SetAsInteger(iSequencia);
        sp.ExecSQL();
        // The field is read only when the execution left a row open; otherwise the cost is 0.
        const double valor = sp.Active() && !sp.IsEmpty() ? sp.FieldByName("VALOR_CUSTO").AsFloat() : 0;
        t("Retornou:" + QString::number(valor, 'f', 6));
        r = ArredondaCusto(valor);
    } catch (const std::exception& e) {
        if (OperacaoAbortada(e)) {
            // Rethrowing skips the clean-up at the end of the method, so it is repeated here.
            sp.Close();
            sp.Unprepare();
            throw;
        }
        TratarExcecaoBanco("TdmGlobal.RetornaCustoMedioItemSP", e);
        r = 0;
    }
    sp.Close();
    sp.Unprepare();
    return r;
}

// Adds up the rows kept under the fixed user and product key 'MARKUP'; with no such rows the sum
// is null and the answer 0.
double TdmCustos::RetornaCustoFixoMarkup()
{
    TraceScope t("TdmGlobal.RetornaCustoFixoMarkup");
    return custos::Numero("select sum(MCMARGEMPER) from ACEM14MC where MCUSUARIO = 'MARKUP' and PRCODIGO = 'MARKUP'");
}
