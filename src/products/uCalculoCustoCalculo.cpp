// The calculation of cost (CMV), break-even, sale price and profit over the user's work rows: one table of steps,
// each a statement over the rows with the condition under which it runs, run in order by one loop. The few steps
// that read row by row (the purchase totals, the average cost, the rounding, the totals) are code.
#include "products/uCalculoCusto.h"
#include "products/uCalculoCustoInterno.h"
#include "core/uDataMod.h"
#include "core/uExcecao.h"
#include "core/uInstrucoes.h"
#include "core/uSessao.h"
#include "fiscal/dmFiscal.h"
#include <QDateTime>
#include <functional>
#include <vector>

namespace {


// What the steps read while they run: the options, the fragments and the totals found so far.
struct Contexto {
    // Held by reference: the conditions and fragments read the session's live options and flags,
    // so the session must outlive the context.
    const TCalculoCusto& c;
    // Filled in two stages: the options are bound before the loop and the apportioning rates by
    // TotaisCompra. A step that binds a rate therefore has to stand after step 9-10.
    QVariantMap valores;        // the bound values (:USUARIO, :MARGEMGERAL, …)
    // Stays 0 until step 9-10 has run. It is the divisor that turns typed amounts into rates.
    double T = 0;               // purchase total
    // Remains 0 when no row falls under kSTTipo, and that switches steps 15a and 15b off.
    double S = 0;               // ST base total
    const OpcoesCalculoCusto& op() const { return c.op; }
};

// A row of the table has either a statement or a function: where codigo is set, sql is null and
// the loop never looks at it, nor at comitar or diagnostico. The table fills the members by
// position, so a new member belongs at the end with a default value.
struct PassoCalculo {
    const char* passo;
    std::function<bool(const Contexto&)> condicao;   // empty: always
    const char* sql;                                 // with the fragments {C}, {A}, {F}, {Q}, {TAX}, {K}, {M} …
    bool comitar = false;                            // commit-retain after it
    const char* diagnostico = nullptr;               // shown before it under bDetectarErroSQL
    std::function<void(Contexto&)> codigo = {};      // a step that reads row by row instead of a statement
};

// Destination of the row's price band ("D" inside the state, "F" outside), empty when none.
const char* const kDestino =
    "Coalesce((select X.PXDESTINO from ACEC11PX X where X.PXCODIGO = ACEM14MC.PXCODIGO), '')";
// The sale-side percentages as one fraction of the sale price, nulls counted as 0: ICMS 18, PIS 1
// and commission 3 give 0.22. The price divides by 1 minus this value, so it has to stay below 1,
// which step 21 checks. The same text serves that check and the price formulas, so a percentage
// added here reaches both.
const char* const kTAX =
    "((Coalesce(MCICMSSAIPER, 0) + Coalesce(MCPIS, 0) + Coalesce(MCCOFINS, 0) + Coalesce(MCIR, 0) + "
    "Coalesce(MCCSLL, 0) + Coalesce(MCIS, 0) + Coalesce(MCOUTROS, 0) + Coalesce(MCCOMISSAOPER, 0) + "
    "Coalesce(MCFRETESAIPER, 0) + Coalesce(MCDESPESASAIPER, 0) + Coalesce(MCCUSTOFINSAIPER, 0) + "
    "Coalesce(MCRISCOSAIPER, 0)) / 100)";
// Selects rows by the product register, not by a column of the work row. The ST base S and the
// spreading in step 15a use this same condition, so the total and the shares cover the same rows.
const char* const kSTTipo = "PRCODIGO in (select P.CODIGO from ACEC1101 P where P.TIPO_SUB_TRIB = 'F')";

// Turns a step's template into SQL for the current options. Options that change the formula become
// text here, while amounts stay as bound names. It works on its own copy of the template and
// leaves {T} untouched, which the callers replace themselves.
QString Fragmentos(const Contexto& x, QString sql)
{
    const OpcoesCalculoCusto& op = x.op();
    // In line-total mode the tax columns hold the amount of the whole row, so it is divided before
    // it joins a unit cost: an IPI of 30 on 10 units adds 3. The check for quantities of 0 or
    // below, made before the loop, keeps this division valid.
    const QString q = x.c.ModoTotalLinha() ? " / MCQUANTIDADE" : "";
    // credit C: the PIS/COFINS credit and, unless switched off, the ICMS credit
    QString C = " - Coalesce(MCCREDPISVAL, 0)" + q;
    // Switching the credit off only drops it from the cost formula; the amount in MCICMSENTVAL
    // stays on the row.
    if (!op.naoCreditarICMS)
        C += " - Coalesce(MCICMSENTVAL, 0)" + q;
    // apportioning addend A
    QString A = " + Coalesce(MCIPIVAL, 0)";
    // With the option on, the weight of a row in the apportioning also includes its ST, so rows
    // with more tax take a larger part of the freight and expenses.
    if (op.somarIPISTFrete)
        A = " + Coalesce(MCIPIVAL, 0) + Coalesce(MCISSPER, 0)";
    // Tested last, so it wins over somarIPISTFrete: with both options on, the shares follow the
    // purchase price alone.
    if (op.ignorarIPIRateio)
        A.clear();
    // Under band pricing, step 5 must not clear the taxes of rows whose band lies outside the
    // state. A row with no band yields an empty destination and is still cleared.
    const QString F = op.atualizaPrecoFaixa ? QString(" and ") + kDestino + " <> 'F'" : QString();
    // Marks a cost up so that the percentages, taken on the resulting price, leave the cost whole;
    // it equals 1 / (1 - t). With t = 0.20 the factor is 1.25: a cost of 100 gives 125, 20% of
    // that is 25, and 100 remains.
    const QString K = QString("(1 + %1 / (1 - %1))").arg(kTAX);
    // The effective margin is a share of the price, the ordinary one a share of the cost. A margin
    // of 20 gives 0.25 in the first case (20 / 80) and 0.20 in the second, so a cost of 100 yields
    // a margin value of 25 or 20.
    const QString M = op.margemLucroEfetiva
                          ? "((Coalesce(MCMARGEMPER, 0) / 100) / (1 - Coalesce(MCMARGEMPER, 0) / 100))"
                          : "(Coalesce(MCMARGEMPER, 0) / 100)";
    // The value of one unit on which the ST is spread. It is used for both the total S and the
    // share of each row, so the two must keep the same terms.
    const QString B = QString("(Coalesce(MCVALORCOMPRA, 0) + Coalesce(MCIPIVAL, 0)") +
                      (op.somarFreteST ? " + Coalesce(MCFRETE, 0))" : ")");
    // step 12's columns: each of the three whose value is above 0
    QStringList rateio;
    // An amount of 0 adds no assignment, so the column keeps what the row already holds, for
    // instance freight loaded with the row. Clearing the three columns is the job of step 11.
    if (op.outrasDespesas > 0)
        rateio << "MCDESPESAS = (Coalesce(MCVALORCOMPRA, 0)" + A + ") * :TAXADESPESAS";
    if (op.frete > 0)
        rateio << "MCFRETE = (Coalesce(MCVALORCOMPRA, 0)" + A + ") * :TAXAFRETE";
    if (op.seguro > 0)
        rateio << "MCSEGURO = (Coalesce(MCVALORCOMPRA, 0)" + A + ") * :TAXASEGURO";
    // The base of the PIS/COFINS credit in step 13, which runs after step 12 and so sees the
    // freight just apportioned. A price of 100 with freight of 10 and a credit of 10% gives 11
    // instead of 10. With both options off step 13 is skipped and the credit on the row stays.
    QString credito = "Coalesce(MCVALORCOMPRA, 0)";
    if (op.creditoPISFrete)
        credito += " + Coalesce(MCFRETE, 0)";
    if (op.creditoPISIPI)
        credito += " + Coalesce(MCIPIVAL, 0)";
    // A new fragment needs its replacement in this chain, otherwise the braces reach Firebird and
    // the statement fails to prepare. The pasted texts are already expanded and hold no fragment
    // of their own, so the order of the replacements has no effect.
    return sql.replace("{C}", C)
        .replace("{A}", A)
        .replace("{F}", F)
        .replace("{Q}", q)
        .replace("{TAX}", kTAX)
        .replace("{K}", K)
        .replace("{M}", M)
        .replace("{B}", B)
        .replace("{DESTINO}", kDestino)
        .replace("{STTIPO}", kSTTipo)
        .replace("{RATEIO}", rateio.join(", "))
        .replace("{CREDITO}", credito);
}

// The purchase total T and the ST base S (steps 9 and 10).
void TotaisCompra(Contexto& x)
{
    // Uses the same addend {A} as step 12, so that the shares add up to the typed amount. Rows
    // marked 'S' in MCFAIXACOMPLEMENTAR are left out of the total, yet step 12 still writes them
    // their own freight and expenses at the common rate.
    const QString t = Fragmentos(x, "select sum((Coalesce(MCVALORCOMPRA, 0){A}) * MCQUANTIDADE) from ACEM14MC "
                                    "where MCUSUARIO = :USUARIO and Coalesce(MCFAIXACOMPLEMENTAR, '') <> 'S'");
    if (bDetectarErroSQL)
        MostraAviso(t);
    x.T = calculo::Numero(t, x.valores);
    // T is a divisor just below, so a total of 0 is refused here instead of failing later in a
    // rate.
    if (x.T == 0)
        MostraErro("Valor de compra do(s) produto(s) inválido(s).");
    // No refusal for a zero here: a calculation with no ST product is normal, and the steps that
    // divide by S test it first.
    x.S = calculo::Numero(Fragmentos(x, "select sum({B} * MCQUANTIDADE) from ACEM14MC where MCUSUARIO = :USUARIO and {STTIPO}"),
                 x.valores);
    const OpcoesCalculoCusto& op = x.op();
    // Both kinds of input become a factor on the unit value. Two rows of 10 x 2 and 30 x 1 give T
    // = 50; typed freight of 5 is a rate of 0.1, hence 1 and 3 per unit, and 1 x 2 + 3 x 1 = 5
    // again. With the "%" box on, 5 is simply 0.05.
    auto taxa = [&](double valor, bool percentual) { return percentual ? valor / 100 : valor / x.T; };
    // The three rates are bound even when their amount is 0; whether a column is written is
    // decided in the {RATEIO} fragment.
    x.valores["TAXADESPESAS"] = taxa(op.outrasDespesas, op.despesasPercentual);
    x.valores["TAXAFRETE"] = taxa(op.frete, op.fretePercentual);
    x.valores["TAXASEGURO"] = taxa(op.seguro, op.seguroPercentual);
    x.valores["STTOTAL"] = op.valorICMSSubstituicao;
    x.valores["STBASE"] = x.S;
    // Step 19b takes this off the simulated ST of each row. ICMS on freight of 12 over a total of
    // 600 gives 0.02, so a unit worth 50 deducts 1.
    x.valores["TAXAFRETEICMS"] = op.icmsSobreFrete / x.T;
}

// Apportioning of expenses, freight and insurance (step 12): under the band pricing a failure is shown and the
// calculation goes on.
void Rateio(Contexto& x)
{
    const QString sql = Fragmentos(x, "update ACEM14MC set {RATEIO} where MCUSUARIO = :USUARIO");
    if (bDetectarErroSQL) {
        MostraAviso(sql);
        MostraAviso("Frete: " + QString::number(x.op().frete) + "\nValorTotalProdutos :" + QString::number(x.T));
    }
    // Without band pricing an error goes up to the caller and ends the whole calculation.
    if (!x.op().atualizaPrecoFaixa) {
        calculo::Executa(sql, x.valores);
        return;
    }
    try {
        calculo::Executa(sql, x.valores);
    } catch (const db::EAbort&) {
        // This handler stands before the general one so that an abort still stops the calculation
        // instead of being shown as a message and passed over.
        throw;
    } catch (const std::exception& e) {
        MostraAviso("Erro: " + QString::fromUtf8(e.what()));
    }
}

// The average cost from the stock before the imported document (step 20).
void CustoMedio(Contexto& x)
{
    // Weighs the cost of the imported items against the stock held just before them. It reads
    // MCCMV, so it has to follow the step 19 group, and it writes only MCCUSTOMEDIO: the price
    // steps after it go on using MCCMV.
    TraceScope t("[TfmProdutoAquisicao.CustoMedio]");
    const OpcoesCalculoCusto& op = x.op();
    auto linhas = calculo::Consulta("select PRCODIGO, MCQUANTIDADE, MCCMV from ACEM14MC where MCUSUARIO = :USUARIO "
                                    "order by MCSEQUENCIA",
                                    x.valores);
    // Chooses which stock position function is asked below. The field is looked up first because
    // the company query may not carry it; without it the plain position is used.
    const bool somatorio = dmGlobal->quEmpresa.FindField("PRSALVARPOSICAO") &&
                           dmGlobal->quEmpresa.FieldByName("PRSALVARPOSICAO").AsString() == "S";
    for (; !linhas->Eof(); linhas->Next()) {
        const QString produto = linhas->FieldByName("PRCODIGO").AsString();
        const double q = linhas->FieldByName("MCQUANTIDADE").AsFloat();
        const double c = linhas->FieldByName("MCCMV").AsFloat();
        // The last known average cost of the product: the newest movement whose operation type is
        // '5' or 'D' and whose operation is flagged for average cost. The descending order by date
        // and time together with "first 1" picks that one.
        double L = calculo::Numero("select first 1 It.MEITCUSTOMEDIO from ACEM14IT It "
                          "join AFVC0901 Op on Op.COD_OP = It.COD_OP "
                          "where It.CODIGOPRODUTO = :PRODUTO and Op.TIPO_OP in ('5', 'D') "
                          "and Coalesce(Op.OFPERMITECALCCUSTOMEDIO, 'N') <> 'N' "
                          "and It.SERIE not in ('AC', 'A') and Coalesce(It.BAIXA, '') in ('S', '') "
                          "order by It.DATA desc, It.HORAMOVIMENTO desc",
                          {{"PRODUTO", produto}});
        // Finds the imported document's own movement of this product, for its date and time.
        // Without it the stock stays 0 and the average becomes the new CMV.
        auto item = calculo::Consulta("select first 1 DATA, LECODIGO, HORAMOVIMENTO from ACEM14IT "
                                      "where CODIGOPRODUTO = :PRODUTO and DOCUMENTO = :DOCUMENTO and SERIE = :SERIE "
                                      "and COD_CLI = :FORNECEDOR and COD_OP = :OPERACAO and MELOCAL = :FILIAL",
                                      {{"PRODUTO", produto}, {"DOCUMENTO", op.documento.toInt()},
                                       {"SERIE", op.serie}, {"FORNECEDOR", op.fornecedor},
                                       {"OPERACAO", op.operacao.toInt()}, {"FILIAL", op.filial}});
        double E = 0;
        if (!item->IsEmpty()) {
            const QDate data = item->FieldByName("DATA").AsDateTime().date();
            // One second earlier, so that the position does not already contain the quantity of
            // this very document.
            const QTime hora = item->FieldByName("HORAMOVIMENTO").AsDateTime().time().addSecs(-1);
            E = somatorio ? dmFiscal()->PosicaoEstoquePassadoLocalSomatorioHora(produto, data, hora, false, {}, false,
                                                                               false, false, false)
                          : dmFiscal()->PosicaoEstoquePassadoHora(produto, data, hora, false, {}, false, false, false,
                                                                 false, {});
            if (bDetectarErroSQL)
                MostraAviso("Produto: " + produto + "\nEstoque Posição: " + QString::number(E) + "\nData Nota: " +
                            data.toString("dd/MM/yyyy") + "\nHora Movimento: " +
                            item->FieldByName("HORAMOVIMENTO").AsDateTime().time().toString("HH:mm:ss") + " / " +
                            hora.toString("HH:mm:ss"));
        }
        // A negative position would distort the weighted mean, so it counts as no stock.
        if (E < 0)
            E = 0;
        // With nothing in stock the old cost carries no weight, so the CMV of this document takes
        // its place and becomes the result.
        if (E == 0)
            L = c;
        // The mean weighted by quantity: 10 units at 12 entering a stock of 30 units at 8 give
        // (120 + 240) / 40 = 9. The tests leave L as the result where there is no stock to weigh.
        const double media = E > 0 && q + E > 0 ? (q * c + E * L) / (q + E) : L;
        if (bDetectarErroSQL)
            MostraAviso("Estoque Atual: " + QString::number(E) + "\nQtde NF: " + QString::number(q) +
                        "\nCusto Médio Última Nota: " + QString::number(L) + "\nCMV NF: " + QString::number(c) +
                        "\nLocal Estoque: " + (item->IsEmpty() ? QString() : item->FieldByName("LECODIGO").AsString()) +
                        "\nData Estoque: " +
                        (item->IsEmpty() ? QString() : item->FieldByName("DATA").AsDateTime().toString("dd/MM/yyyy")));
        calculo::Executa("update ACEM14MC set MCCUSTOMEDIO = :MEDIA where MCUSUARIO = :USUARIO and PRCODIGO = :PRODUTO",
                {{"MEDIA", Arredonda2Monetario(media)}, {"USUARIO", x.c.Usuario()}, {"PRODUTO", produto}});
    }
}

// The sale percentages of a row adding up to 100 % or more leave no price (step 21).
void VerificaPercentuais(Contexto& x)
{
    // Must run before step 22, the first to divide by 1 minus the percentages. At exactly 100% the
    // divisor is 0; at 120% the factor would be 1 + 1.2 / -0.2 = -5, a negative price. One
    // offending product is enough to refuse, and its code goes into the message.
    const QVariant produto = calculo::Valor(
        QString("select first 1 PRCODIGO from ACEM14MC where MCUSUARIO = :USUARIO and %1 >= 1").arg(kTAX), x.valores);
    if (!produto.isNull())
        MostraErro("Os percentuais de venda do produto " + produto.toString().trimmed() +
                   " somam 100% ou mais; não é possível calcular o preço.");
}

// Rounding of the sale price, row by row (step 29).
void Arredonda(Contexto& x)
{
    // Last in the table, because steps 23 and 26 write the price anew and would undo the rounding.
    // The profit and ICMS amounts are already on the rows by then and are not recomputed, while
    // the total of the sale value sums the rounded prices.
    auto linhas = calculo::Consulta(
        "select MCSEQUENCIA, PRCODIGO, MCVALORVENDA from ACEM14MC where MCUSUARIO = :USUARIO", x.valores);
    for (; !linhas->Eof(); linhas->Next())
        calculo::Executa("update ACEM14MC set MCVALORVENDA = :VALOR where MCUSUARIO = :USUARIO and MCSEQUENCIA = :SEQUENCIA "
                "and PRCODIGO = :PRODUTO",
                {{"VALOR", Arredondamento(x.op().arredondamento, linhas->FieldByName("MCVALORVENDA").AsFloat())},
                 {"USUARIO", x.c.Usuario()},
                 {"SEQUENCIA", linhas->FieldByName("MCSEQUENCIA").AsInteger()},
                 {"PRODUTO", linhas->FieldByName("PRCODIGO").AsString()}});
}

using O = const Contexto&;

// The steps in order. Within one statement Firebird reads every column as it was before the statement, so a
// column that a later assignment reads after it changed is set by a statement of its own.
const std::vector<PassoCalculo>& Passos()
{
    // Built once, on the first call. The order carries the result: step 3 finds the net price that
    // 9-10 total, the 19 group builds MCCMV from the amounts before it, and 22 to 24 price from
    // MCCMV. With a purchase of 100, freight of 10, no credits or other costs, percentages of 20%
    // and an ordinary margin of 10%: MCCMV = 110, MCPE = 110 x 1.25 = 137.50, MCVALORVENDA = 110 x
    // 1.1 x 1.25 = 151.25 and MCLUCROREAL = 13.75.
    static const std::vector<PassoCalculo> passos{
        {"1", [](O x) { return x.op().margemGeral > 0; },
         "update ACEM14MC set MCMARGEMPER = :MARGEMGERAL where MCUSUARIO = :USUARIO"},
        {"2", [](O x) { return x.op().desconto > 0 && !x.op().carregarDadosUltimaNF; },
         "update ACEM14MC set MCDESCONTOPER = :DESCONTO where MCUSUARIO = :USUARIO"},
        {"3", {},
         "update ACEM14MC set MCVALORCOMPRA = Coalesce(MCVALORCOMPRASEMDESCONTO, 0) * (1 - Coalesce(MCDESCONTOPER, 0) "
         "/ 100), MCDESCONTOVAL = Coalesce(MCVALORCOMPRASEMDESCONTO, 0) * Coalesce(MCDESCONTOPER, 0) / 100 "
         "where MCUSUARIO = :USUARIO"},
        {"4", [](O x) { return x.op().ignorarICMS; },
         "update ACEM14MC set MCICMSENTPER = 0, MCICMSSAIPER = 0 where MCUSUARIO = :USUARIO"},
        {"5", [](O x) { return x.op().ignorarICMSST; },
         "update ACEM14MC set MCISSPER = 0, MCICMSENTPER = 0, MCICMSSAIPER = 0 where MCUSUARIO = :USUARIO "
         "and MCISSPER > 0{F}"},
        {"6", [](O x) { return x.op().ignorarIPI; },
         "update ACEM14MC set MCIPIVAL = 0, MCIPIPER = 0 where MCUSUARIO = :USUARIO"},
        {"7", [](O x) { return x.c.bNotaEntrada && !x.c.bCustoRecuperado; },
         "update ACEM14MC set MCIPIVAL = MCVALORCOMPRA * MCIPIPER / 100, MCICMSENTVAL = MCVALORCOMPRA * MCICMSENTPER "
         "/ 100, MCCREDPISVAL = MCVALORCOMPRA * MCCREDPISPER / 100 where MCUSUARIO = :USUARIO",
         true},
        {"9-10", {}, nullptr, false, nullptr, TotaisCompra},
        {"11", [](O x) { return x.op().ignorarDespesaFreteSeguro; },
         "update ACEM14MC set MCDESPESAS = 0, MCFRETE = 0, MCSEGURO = 0 where MCUSUARIO = :USUARIO"},
        {"12",
         [](O x) {
             // Repeats the three tests that fill {RATEIO}. If they differed, the list could come
             // out empty and leave an update with nothing after "set".
             return !x.op().ignorarDespesaFreteSeguro &&
                    (x.op().outrasDespesas > 0 || x.op().frete > 0 || x.op().seguro > 0);
         },
         nullptr, false, nullptr, Rateio},
        {"13", [](O x) { return x.op().creditoPISFrete || x.op().creditoPISIPI; },
         "update ACEM14MC set MCCREDPISVAL = ({CREDITO}) * Coalesce(MCCREDPISPER, 0) / 100 where MCUSUARIO = :USUARIO",
         true},
        {"14", {},
         "update ACEM14MC set MCICMSENTVAL = (MCVALORCOMPRA * MCICMSENTRED / 100) * MCICMSENTPER / 100 "
         "where MCUSUARIO = :USUARIO and MCICMSENTRED > 0"},
        {"15a",
         [](O x) {
             // S above 0 protects the division in the statement. A simulated ST is computed in
             // step 19b instead, and with ratearST off the rows keep the ST they came with. An ST
             // total of 30 over a base of 200 gives 0.15, so a unit with a base of 20 receives 3.
             return x.S > 0 && !x.op().simularST && x.op().valorICMSSubstituicao > 0 && x.op().ratearST;
         },
         "update ACEM14MC set MCISSPER = {B} * (cast(:STTOTAL as double precision) / cast(:STBASE as double precision)) "
         "where MCUSUARIO = :USUARIO and {STTIPO}"},
        {"15b", [](O x) { return x.S > 0 && !x.op().simularST && x.op().valorICMSSubstituicao > 0; },
         "update ACEM14MC set MCICMSENTVAL = 0 where MCUSUARIO = :USUARIO and MCISSPER > 0"},
        {"16", [](O x) { return x.op().naoCreditarPISCofins; },
         "update ACEM14MC set MCPIS = 0, MCCREDPISPER = 0, MCCREDPISVAL = 0, MCCOFINS = 0 where MCUSUARIO = :USUARIO"},
        {"17a", [](O x) { return x.op().atualizaPrecoFaixa; },
         "update ACEM14MC set MCICMSENTPER = 0 where MCUSUARIO = :USUARIO and MCISSPER > 0 and MCICMSENTPER > 0 "
         "and {DESTINO} = 'D'",
         true},
        {"17b", [](O x) { return x.op().atualizaPrecoFaixa && !x.op().sempreSTnoCMV; },
         "update ACEM14MC set MCISSPER = 0 where MCUSUARIO = :USUARIO and MCISSPER > 0 and {DESTINO} = 'F'", true},
        {"17c", [](O x) { return x.op().atualizaPrecoFaixa; },
         "update ACEM14MC set MCICMSENTPER = Coalesce((select O.ICMS from AFVC0901 O where O.COD_OP = "
         "(select first 1 cast(F.OFCODIGO as integer) from AUGC0501 F where F.FCOD = :FORNECEDOR)), 0) "
         "where MCUSUARIO = :USUARIO and MCST = '60' and {DESTINO} = 'F'",
         true},
        {"17d", [](O x) { return x.op().atualizaPrecoFaixa; },
         "update ACEM14MC set MCICMSENTVAL = MCVALORCOMPRA * MCICMSENTPER / 100 where MCUSUARIO = :USUARIO", true},
        {"18 Outros", [](O x) { return x.valores.value("VOUTROS").toDouble() > 0; },
         "update ACEM14MC set MCOUTROS = :VOUTROS where MCUSUARIO = :USUARIO"},
        {"18 ICMS", [](O x) { return x.op().vendaICMS > 0; },
         "update ACEM14MC set MCICMSSAIPER = :VICMS where MCUSUARIO = :USUARIO"},
        {"18 Comissão", [](O x) { return x.op().vendaComissao > 0; },
         "update ACEM14MC set MCCOMISSAOPER = :VCOMISSAO where MCUSUARIO = :USUARIO"},
        {"18 Risco", [](O x) { return x.op().vendaRisco > 0; },
         "update ACEM14MC set MCRISCOSAIPER = :VRISCO where MCUSUARIO = :USUARIO"},
        {"18 Despesa", [](O x) { return x.op().vendaDespesa > 0; },
         "update ACEM14MC set MCDESPESASAIPER = :VDESPESA where MCUSUARIO = :USUARIO"},
        {"19a", [](O x) { return !x.op().fixarCMV; },
         "update ACEM14MC set MCCMV = Coalesce(MCVALORCOMPRA, 0) + Coalesce(MCFRETE, 0) + Coalesce(MCSEGURO, 0) + "
         "Coalesce(MCDESPESAS, 0) + Coalesce(MCIPIVAL, 0){Q} + Coalesce(MCDESPESAUNITARIA, 0) + "
         "Coalesce(MCIMPIMPOSTO, 0){Q}{C} where MCUSUARIO = :USUARIO",
         false, "Calculando CMV: "},
        {"19a", [](O x) { return !x.op().fixarCMV; },
         "update ACEM14MC set MCFUNDAPCMV = MCCMV where MCUSUARIO = :USUARIO"},
        {"19b", [](O x) { return !x.op().fixarCMV && x.op().simularST; },
         "update ACEM14MC set MCCMV = Coalesce(MCVALORCOMPRA, 0) + Coalesce(MCFRETE, 0) + Coalesce(MCSEGURO, 0) + "
         "Coalesce(MCDESPESAS, 0) + Coalesce(MCIPIVAL, 0) + Coalesce(MCDESPESAUNITARIA, 0) + "
         "Coalesce(MCIMPIMPOSTO, 0) / MCQUANTIDADE where MCUSUARIO = :USUARIO"},
        {"19b", [](O x) { return !x.op().fixarCMV && x.op().simularST; },
         "update ACEM14MC set MCISSPER = MCCMV * (1 + cast(:MVA as double precision)) * cast(:ALIQST as double precision)"
         "{C} - (Coalesce(MCVALORCOMPRA, 0){A}) * cast(:TAXAFRETEICMS as double precision) where MCUSUARIO = :USUARIO"},
        {"19b", [](O x) { return !x.op().fixarCMV && x.op().simularST; },
         "update ACEM14MC set MCCMV = MCCMV + MCISSPER where MCUSUARIO = :USUARIO"},
        {"19b", [](O x) { return !x.op().fixarCMV && x.op().simularST; },
         "update ACEM14MC set MCFUNDAPCMV = MCCMV where MCUSUARIO = :USUARIO"},
        {"19c", [](O x) { return !x.op().fixarCMV && !x.op().simularST; },
         "update ACEM14MC set MCCMV = MCCMV + Coalesce(MCISSPER, 0){Q} where MCUSUARIO = :USUARIO", false,
         "Atualiza CMV: "},
        {"19c", [](O x) { return !x.op().fixarCMV && !x.op().simularST; },
         "update ACEM14MC set MCFUNDAPCMV = MCCMV where MCUSUARIO = :USUARIO"},
        {"19d", [](O x) { return !x.op().fixarCMV && x.op().baseICMSComoCMV; },
         "update ACEM14MC set MCCMV = Coalesce(MCICMSBASE, 0) / MCQUANTIDADE where MCUSUARIO = :USUARIO", false,
         "Atualiza CMV: "},
        {"19d", [](O x) { return !x.op().fixarCMV && x.op().baseICMSComoCMV; },
         "update ACEM14MC set MCFUNDAPCMV = MCCMV where MCUSUARIO = :USUARIO"},
        {"19e", [](O x) { return !x.op().fixarCMV && !x.op().naoCreditarICMS; },
         "update ACEM14MC set MCFUNDAPCMV = MCFUNDAPCMV + Coalesce(MCICMSENTVAL, 0) where MCUSUARIO = :USUARIO "
         "and MCFUNDAP = 'N'"},
        {"20", [](O x) { return x.op().considerarCMVAnterior; }, nullptr, false, nullptr, CustoMedio},
        {"21", {}, nullptr, false, nullptr, VerificaPercentuais},
        {"22", {},
         "update ACEM14MC set MCMARGEMVAL = Coalesce(MCCMV, 0) * {M}, MCPE = Coalesce(MCCMV, 0) * {K} "
         "where MCUSUARIO = :USUARIO"},
        {"23", [](O x) { return !x.op().fixarValorVenda && x.op().margemLucroEfetiva; },
         "update ACEM14MC set MCVALORVENDA = Coalesce(MCCMV, 0) * (1 + ({TAX} + Coalesce(MCMARGEMPER, 0) / 100) / "
         "(1 - ({TAX} + Coalesce(MCMARGEMPER, 0) / 100))) where MCUSUARIO = :USUARIO"},
        {"23", [](O x) { return !x.op().fixarValorVenda && !x.op().margemLucroEfetiva; },
         "update ACEM14MC set MCVALORVENDA = Coalesce(MCCMV, 0) * (1 + Coalesce(MCMARGEMPER, 0) / 100) * {K} "
         "where MCUSUARIO = :USUARIO"},
        {"24", {},
         "update ACEM14MC set MCICMSSAIVAL = Coalesce(MCICMSSAIPER, 0) / 100 * MCVALORVENDA, "
         "MCLUCROREAL = MCVALORVENDA - MCPE where MCUSUARIO = :USUARIO"},
        {"25a", [](O x) { return x.op().avaliacaoValorVenda; },
         "update ACEM14MC set MCIPIVAL = MCVALORVENDA * Coalesce(MCIPIPER, 0) / 100, MCICMSSAIVAL = MCVALORVENDA * "
         "Coalesce(MCICMSSAIPER, 0) / 100 where MCUSUARIO = :USUARIO and MCPE > 0"},
        {"25a", [](O x) { return x.op().avaliacaoValorVenda; },
         "update ACEM14MC set MCLUCROREAL = MCVALORVENDA * (1 - {T}) - MCCMV - MCICMSSAIVAL, "
         "MCMARGEMPER = ((MCVALORVENDA * (1 - {T}) - MCICMSSAIVAL) * 100 / MCCMV) - 100 "
         "where MCUSUARIO = :USUARIO and MCPE > 0"},
        {"25a", [](O x) { return x.op().avaliacaoValorVenda; },
         "update ACEM14MC set MCMARGEMVAL = MCLUCROREAL where MCUSUARIO = :USUARIO and MCPE > 0"},
        {"25b", [](O x) { return !x.op().avaliacaoValorVenda && x.op().fixarValorVenda; },
         "update ACEM14MC set MCLUCROREAL = MCVALORVENDA - MCPE, MCMARGEMPER = (MCVALORVENDA * 100 / MCPE) - 100 "
         "where MCUSUARIO = :USUARIO and MCPE > 0"},
        {"25b", [](O x) { return !x.op().avaliacaoValorVenda && x.op().fixarValorVenda; },
         "update ACEM14MC set MCMARGEMVAL = MCCMV * {M} where MCUSUARIO = :USUARIO and MCPE > 0"},
        {"26", [](O x) { return x.op().consumoBaseICMSIPI && x.op().atualizaPrecoFaixa; },
         "update ACEM14MC set MCVALORVENDA = MCCMV * (1 / (1 - (Coalesce(MCICMSSAIPER, 0) / 100) * (1 + MCIPISAIPER / "
         "100))) * (1 + Coalesce(MCMARGEMPER, 0) / 100) * {K} where MCUSUARIO = :USUARIO and MCIPISAIPER > 0 and "
         "Coalesce((select X.PXCONSUMO from ACEC11PX X where X.PXCODIGO = ACEM14MC.PXCODIGO), 'N') = 'S'",
         false, "Calculo Base ICMS com IPI: "},
        {"27", [](O x) { return x.op().margemLucroEfetiva; },
         "update ACEM14MC set MCLUCROREAL = MCVALORVENDA * Coalesce(MCMARGEMPER, 0) / 100 where MCUSUARIO = :USUARIO"},
        {"28", {},
         "update ACEM14MC set MCICMSSAIVAL = (MCVALORVENDA * MCICMSSAIRED / 100) * Coalesce(MCICMSSAIPER, 0) / 100 "
         "where MCUSUARIO = :USUARIO and MCICMSSAIRED > 0"},
        {"29", [](O x) { return x.op().arredondamento > 0; }, nullptr, false, nullptr, Arredonda},
    };
    return passos;
}

// The step 25 share t of the sale-side percentages less the IPI.
const char* const kT25 = "((Coalesce(MCPIS, 0) + Coalesce(MCCOFINS, 0) + Coalesce(MCIR, 0) + Coalesce(MCCSLL, 0) + "
                         "Coalesce(MCIS, 0) + Coalesce(MCOUTROS, 0) + Coalesce(MCCOMISSAOPER, 0) - "
                         "Coalesce(MCIPIPER, 0)) / 100)";

// The step table's statements with the default options, for the test that prepares every statement.
const RegistroInstrucoes instrucoesCalculo{"TfmProdutoAquisicao.CalcularProdutoTabelaTempoaria", [] {
    // The conditions are not evaluated here, so statements of options that are off by default are
    // listed too. Their fragments take the default form, however: a text that appears only under
    // another option is not part of this list.
    TCalculoCusto c;
    Contexto x{c, {}};
    QStringList l;
    // Steps written as functions have no sql and are passed over. Passos() holds its table in a
    // local static, so the table is ready whenever this lambda is called.
    for (const PassoCalculo& p : Passos())
        if (p.sql)
            l << Fragmentos(x, p.sql).replace("{T}", kT25);
    return l;
}};

} // namespace

// Binds the options, checks the quantities, runs the steps over the rows of the current user and
// sums the result. Work rows must have been filled before. A refusal leaves by exception, and as
// the totals are assigned only at the very end, they are then still zero.
bool TCalculoCusto::CalcularProdutoTabelaTempoaria(TotaisCalculoCusto& totais)
{
    TraceScope t("[TfmProdutoAquisicao.CalcularProdutoTabelaTempoaria]");
    totais = {};
    // One map serves all the statements, so each name here must match the ":NAME" used in the step
    // table.
    Contexto x{*this, {{"USUARIO", Usuario()}}};
    x.valores["MARGEMGERAL"] = op.margemGeral;
    x.valores["DESCONTO"] = op.desconto;
    x.valores["FORNECEDOR"] = op.fornecedor;
    // Freight, default and other percentages normally share the single column MCOUTROS: 3, 1 and 2
    // are stored as 6. With the individual option only the 2 is stored. Step 18 tests this bound
    // value, not the option, so freight alone is enough to make it run.
    x.valores["VOUTROS"] =
        op.calcularOutrosIndividualmente ? op.vendaOutros : op.vendaFrete + op.vendaInadimplencia + op.vendaOutros;
    x.valores["VICMS"] = op.vendaICMS;
    x.valores["VCOMISSAO"] = op.vendaComissao;
    x.valores["VRISCO"] = op.vendaRisco;
    x.valores["VDESPESA"] = op.vendaDespesa;
    // Bound as fractions for step 19b. A base of 40 and a rate of 18 on a cost of 100 give 100 x
    // 1.40 x 0.18 = 25.20, from which the credits and the ICMS on freight are then taken.
    x.valores["MVA"] = op.baseSubstituicao / 100;
    x.valores["ALIQST"] = op.icmsSubstituicao / 100;

    // a quantity of 0 or below has no unit cost: refused before anything is written
    const QVariant semQuantidade = calculo::Valor(
        "select first 1 PRCODIGO from ACEM14MC where MCUSUARIO = :USUARIO and Coalesce(MCQUANTIDADE, 0) <= 0",
        x.valores);
    // A null quantity counts as 0 and is refused as well. Steps 19b and 19d divide by MCQUANTIDADE
    // whatever the mode, so this check is needed even when the rows carry unit values.
    if (!semQuantidade.isNull())
        MostraErro("Quantidade inválida no produto " + semQuantidade.toString().trimmed() +
                   ": informe uma quantidade maior que zero.");

    // one unit: a refusal half-way leaves the rows as they were
    dmGlobal->UmaUnidade("SP_CALCULO_CUSTO", [&] {
        // Conditions are evaluated when their step is reached, not beforehand, because steps 15a
        // and 15b depend on the base that step 9-10 stores in the context.
        for (const PassoCalculo& p : Passos()) {
            // An empty std::function tests as false, which is how a step without a condition
            // always runs.
            if (p.condicao && !p.condicao(x))
                continue;
            t(QString("Passo ") + p.passo);
            // A step of this kind goes straight to the next one, so AoExecutarPasso is not told
            // about it: a replay made from that callback lacks the apportioning, the average cost
            // and the rounding.
            if (p.codigo) {
                p.codigo(x);
                continue;
            }
            // {T} is filled in here because Fragmentos does not know it. Step 25a uses this share
            // without the outgoing ICMS, which it deducts as an amount of its own.
            const QString sql = Fragmentos(x, p.sql).replace("{T}", kT25);
            if (bDetectarErroSQL && p.diagnostico)
                MostraAviso(p.diagnostico + sql);
            calculo::Executa(sql, x.valores);
            // Called after the statement has succeeded, with the expanded text and the full map,
            // including names this statement does not use.
            if (AoExecutarPasso)
                AoExecutarPasso(sql, x.valores);
            if (p.comitar)
                dmGlobal->ConfirmaRetendo();
        }
        // totals of the rows, each value times the quantity
        auto s = calculo::Consulta(
            "select sum(MCICMSSAIVAL * MCQUANTIDADE), sum(MCICMSENTVAL * MCQUANTIDADE), "
            "sum(MCIPIVAL * MCQUANTIDADE), sum(MCLUCROREAL * MCQUANTIDADE), sum(MCVALORVENDA * MCQUANTIDADE), "
            "sum(MCVALORVENDA * Coalesce(MCOUTROS, 0) / 100 * MCQUANTIDADE), "
            "sum(MCVALORVENDA * Coalesce(MCPIS, 0) / 100 * MCQUANTIDADE), "
            "sum(MCVALORVENDA * Coalesce(MCCOFINS, 0) / 100 * MCQUANTIDADE), "
            "sum(MCVALORVENDA * Coalesce(MCCSLL, 0) / 100 * MCQUANTIDADE), "
            "sum(MCVALORVENDA * Coalesce(MCIR, 0) / 100 * MCQUANTIDADE), "
            "sum(MCVALORVENDA * Coalesce(MCIS, 0) / 100 * MCQUANTIDADE), sum(MCPE * MCQUANTIDADE) "
            "from ACEM14MC where MCUSUARIO = :USUARIO",
            x.valores);
        // Reads the sums by position, so the order of the select list and the indexes below must
        // change together; outgoing ICMS comes before incoming.
        auto v = [&](int i) { return s->Fields(i).AsFloat(); };
        totais.icmsSaida = v(0);
        totais.icmsEntrada = v(1);
        totais.ipi = v(2);
        totais.lucroLiquido = v(3);
        totais.valorTotal = v(4);
        totais.outros = v(5);
        totais.pis = v(6);
        totais.cofins = v(7);
        totais.csll = v(8);
        totais.ir = v(9);
        totais.impostoSimples = v(10);
        totais.pontoEquilibrio = v(11);
        // Leaves the profitability at the 0 set on entry when there is no break-even to divide by.
        // A profit of 30 on a break-even of 120 gives 25.
        if (totais.pontoEquilibrio > 0)
            totais.lucratividade = totais.lucroLiquido * 100 / totais.pontoEquilibrio;
    });
    return true;
}

// Spreads a tax total over the rows in proportion to their purchase value, then redoes cost,
// margin, price and break-even from it without going through the step table. Options such as
// fixarCMV and fixarValorVenda are not consulted here.
void TCalculoCusto::RateioValorImpostos(const QString& coluna, double total)
{
    TraceScope t("[TfmProdutoAquisicao.RateioValorImpostos]");
    // The column name is joined into the SQL text, so only these two names are accepted; for
    // another one the method returns without touching the rows.
    if (coluna != "MCICMSENTVAL" && coluna != "MCIPIVAL")
        return;
    const QVariantMap u{{"USUARIO", Usuario()}};
    const double P = calculo::Numero("select sum(Coalesce(MCVALORCOMPRA, 0) * MCQUANTIDADE) from ACEM14MC "
                            "where MCUSUARIO = :USUARIO",
                            u);
    // Without a purchase value there is no proportion to spread by. Unlike the full calculation,
    // this ends quietly and changes nothing.
    if (P == 0)
        return;
    const QString q = ModoTotalLinha() ? " / MCQUANTIDADE" : "";
    // Follows the same option as the credit in Fragmentos, but the PIS/COFINS credit is not
    // deducted in this shorter cost formula.
    const QString icms = op.naoCreditarICMS ? QString() : " - Coalesce(MCICMSENTVAL, 0)" + q;
    // A list of its own, shorter than kTAX: commission, outgoing freight, expenses, financial cost
    // and risk are not in it. A percentage added to one list does not reach the other.
    const QString t1 = "((Coalesce(MCICMSSAIPER, 0) + Coalesce(MCPIS, 0) + Coalesce(MCCOFINS, 0) + Coalesce(MCIR, 0) + "
                       "Coalesce(MCCSLL, 0) + Coalesce(MCIS, 0) + Coalesce(MCOUTROS, 0)) / 100)";
    const QString K = QString("(1 + %1 / (1 - %1))").arg(t1);
    // The three updates build on each other, so they are kept or undone together.
    dmGlobal->UmaUnidade("SP_RATEIO_IMPOSTOS", [&] {
        // Rows of 20 x 3 and 40 x 1 give P = 100; a typed total of 10 writes 2 and 4, and 2 x 3 +
        // 4 x 1 = 10. The casts give both parameters a type, which Firebird cannot infer from a
        // division of one parameter by another.
        calculo::Executa("update ACEM14MC set " + coluna + " = Coalesce(MCVALORCOMPRA, 0) * (cast(:TOTAL as double precision) / "
                "cast(:P as double precision)) "
                "where MCUSUARIO = :USUARIO",
                {{"TOTAL", total}, {"P", P}, {"USUARIO", Usuario()}});
        // nulls as 0: rows just inserted have no freight yet
        calculo::Executa("update ACEM14MC set MCCMV = Coalesce(MCVALORCOMPRA, 0) + Coalesce(MCFRETE, 0) + Coalesce(MCSEGURO, 0) "
                "+ Coalesce(MCDESPESAS, 0) + Coalesce(MCISSPER, 0) + Coalesce(MCIPIVAL, 0)" + icms +
                    " where MCUSUARIO = :USUARIO",
                u);
        // Needs the MCCMV written by the statement before it, so the two cannot be merged: within
        // one update the old cost would be read. A cost of 100, a margin of 20 and percentages of
        // 25% give a margin value of 20, a break-even of 133.33 and a price of 160.
        calculo::Executa("update ACEM14MC set MCMARGEMVAL = MCCMV * Coalesce(MCMARGEMPER, 0) / 100, "
                "MCVALORVENDA = MCCMV * (1 + Coalesce(MCMARGEMPER, 0) / 100) * " + K + ", MCPE = MCCMV * " + K +
                    " where MCUSUARIO = :USUARIO",
                u);
    });
}
