// Quotation totals to the cent and the taxes of the current item.
//
// Which rounding each header value takes:
//   VEVALORICMSUFDEST, VEVALORICMSUFREMET, VEVALORFCPICMS, VALOR_ICMS, VALOR_IPI, VEVALORTOTALCMV,
//     VEVALORTOTALDESCONTO, VEVALORTOTALBRUTOITEM, the bracket of VALOR_TOTAL       Arredonda2Monetario
//   VALOR_TOTAL under PVIMPOSTO "S"                                                 Trunc2Casas
//   VEVALORRENTABILIDADE, VEVALORRENTABILIDADEPERC                                  Corta2Casas
//   the PVIMPOSTO "S" copies and the other profitability values                     as computed
//   every sum of the aggregates                                                     Arredonda4Monetario (read)
//   TOTALIPI: each item's IPI to the cent (Trunc2Casas), summed in whole cents
#include "quotations/uDmOutOrcamentoInterno.h"
#include "sales/dmVendasSomasItens.h"
#include "core/uSQL.h"
#include "core/uSessao.h"
#include "fiscal/dmFiscal.h"
#include <QString>
#include <QStringList>
#include <cmath>
#include <map>
#include <typeinfo>

namespace {


// The item aggregate of the totals: name and term.
const std::pair<const char*, const char*> somasItens[] = {
    {"TOTAL", "it.total_unit"},
    {"TOTALPARCIAL", "it.veitentregatotal * it.valor * (1 - it.desconto / 100)"},
    {"TOTDESC", "it.quantidade * it.valor * it.desconto / 100"},
    {"TOTCMV", "it.quantidade * it.veitcmv"},
    {"VEITVALORICMSFCPDEST", "it.veitvaloricmsfcpdest"},
    {"VEITVALORICMSDIF", "it.veitvaloricmsdif"},
    {"VEITVALORICMSUFDEST", "it.veitvaloricmsufdest"},
    {"VEITVALORICMSUFREMET", "it.veitvaloricmsufremet"},
    {"TOTICMSPORITEM", "it.veitvaloricms"},
    {"TOTIPIPORITEM", "it.veitvaloripi"},
    {"VEITVALORSUBST", "it.veitvalorsubst"},
    {"VEITBASESUBST", "it.veitbasesubst"},
    {"VEITBASEICMS", "it.veitbaseicms"},
    {"VEITBASEIPI", "it.veitbaseipi"},
    {"VEITVALORRENTABILIDADE", "it.veitvalorrentabilidade"},
    {"VEITVALORICMSRENTABILIDADE", "it.veitvaloricmsrentabilidade"},
    {"TOTALICMS", "it.total_unit * it.icms / 100"},
    {"VEITCOMISSAO", "coalesce(it.total_unit * it.veitcomissao / 100, 0)"},
    {"VEITPIS", "it.veitpis"},
    {"VEITIR", "it.veitir"},
    {"VEITINSS", "it.veitinss"},
    {"VEITCSLL", "it.veitcsll"},
    {"VEITCOFINS", "it.veitcofins"},
    {"VEITIMPOSTOSUB", "it.veitpissub + it.veitirsub + it.veitinsssub + it.veitcsllsub + it.veitcofinssub"},
    {"VALORTOTALDESCONTO", "it.veitvalordesconto"},
    {"VALORTOTALBRUTOITEM", "it.veitvalorbrutoitem"},
};

// The header copies of the sums under PVIMPOSTO "S", unrounded.
const std::pair<const char*, const char*> copiasImposto[] = {
    {"VEVALORSUBST", "VEITVALORSUBST"}, {"VEBASESUBST", "VEITBASESUBST"}, {"VEBASEICMS", "VEITBASEICMS"},
    {"VEBASEIPI", "VEITBASEIPI"},       {"VEPIS", "VEITPIS"},             {"VEIR", "VEITIR"},
    {"VEINSS", "VEITINSS"},             {"VECSLL", "VEITCSLL"},           {"VECOFINS", "VEITCOFINS"},
};

// The null test keeps items without a delivery mark: in SQL a null compared by <> 'C' is neither
// true nor false, so without it those rows would drop out of the sums.
const char* const semCanceladosSQL = " and ((it.veitentrega <> 'C') or (it.veitentrega is null))";

// The from and where parts shared by the aggregate and the IPI list, so that TOTAL and TOTALIPI
// are taken over the same items. The text leaves :N and :R for the caller to bind, and each filter
// starts with " and" because the where is already open.
QString ItensDaRevisao(bool semCancelados, bool semColecao)
{
    return QString(" from avec85orit it where it.numero_pedido = :N and it.numero_revisao = :R") +
           (semCancelados ? semCanceladosSQL : "") +
           (semColecao ? " and ((it.obs <> 'COLECAO FECHADA') or (it.obs is null))" : "");
}

} // namespace

// Builds one select from the somasItens table, giving each sum the name by which
// CalculaTotaisOrcamento reads it back. A new total therefore needs one row in that table and no
// change here. There is no group by, so the query returns a single row even for a revision without
// items.
QString orcamento::SQLSomasItens(bool semCancelados, bool semColecao)
{
    QStringList termos;
    for (const auto& [nome, termo] : somasItens)
        termos << QString("sum(%1) as %2").arg(termo, nome);
    return "select " + termos.join(", ") + ItensDaRevisao(semCancelados, semColecao);
}

// Returns one row per item, unrounded, instead of a sum, because the rounding to the cent has to
// happen item by item in SomaIPIItens. A sum() in this statement would take that step away.
QString orcamento::SQLIPIItens(bool semCancelados, bool semColecao)
{
    return "select it.total_unit * it.ipi / 100 as IPI" + ItensDaRevisao(semCancelados, semColecao);
}

// Expects a query already opened on SQLIPIItens; CalculaTotaisOrcamento opens it before the call
// and closes it afterwards.
double orcamento::SomaIPIItens(db::Query& q)
{
    // each item's IPI to the cent on its decimal value, half away from zero, before the sum: the engine's
    // numeric(11, 2) cast rounds the binary value (2,135 gives 2,13) and, in dialect 1, does not round at all
    return vendas::SomaAoCentavo(q);
}

// Weights and quantity of the revision. The join is an inner one, so an item whose code has no row
// in the product table counts in none of the three sums, QTDE included. Only the filter for
// cancelled items applies here; items with the remark 'COLECAO FECHADA' are weighed even when the
// money totals leave them out.
QString orcamento::SQLPesos(bool semCancelados)
{
    return QString("select sum(pr.peso_mercadoria * it.quantidade) as PL, sum(pr.peso_bruto * it.quantidade) as PB, "
                   "sum(it.quantidade) as QTDE from avec85orit it join acec1101 pr on pr.codigo = it.codigo "
                   "where it.numero_pedido = :N and it.numero_revisao = :R") +
           (semCancelados ? semCanceladosSQL : "");
}

// Computes the header's figures from cab and the stored items and hands them back as column and
// value pairs; it writes to no dataset. The items come from the database, so a change not yet
// posted is not in the sums. The steps depend on their order: later ones define some columns
// again, or read with v.Valor what earlier ones left.
ValoresOrcamento TdmOrcamento::CalculaTotaisOrcamento(const CabecalhoOrcamento& cab)
{
    ValoresOrcamento v;
    // Cancelled items leave the totals only when this option is "C"; with other values they are
    // added like the rest.
    const bool semCancelados = Opcao("PVLIBERATOTALITEM") == "C";
    const QString generico = Opcao("GPITEMGENERICO");
    // One of three settings is enough to leave out the items of a closed collection: the footer
    // option "Z", the generic item option "1" to "3", or company number 29.
    const bool semColecao = Opcao("NFDADOSRODAPE") == "Z" || generico == "1" || generico == "2" || generico == "3" ||
                            dm_.ParamEmpresa("UGESPECIFICOEMPRESA").toInt() == 29;

    // 1. one aggregate over the revision's items
    auto q = dm_.CriarIbQuery();
    q->SetSQLText(orcamento::SQLSomasItens(semCancelados, semColecao));
    q->ParamByName("N").SetAsString(cab.numero);
    q->ParamByName("R").SetAsInteger(cab.revisao);
    q->Open();
    // Sums by aggregate name. operator[] creates a missing key with 0, so a misspelt name in the
    // lines below would give a zero total and no error.
    std::map<QString, double> s;
    // The same table that built the select drives the reading, so the names match. Four decimals
    // are kept here, and the cut to cents comes later, column by column.
    for (const auto& [nome, termo] : somasItens)
        s[nome] = Arredonda4Monetario(q->FieldByName(nome).AsFloat());
    q->Close();
    // The same two flags as in the aggregate: with other ones the IPI would belong to a different
    // set of items than TOTAL.
    q->SetSQLText(orcamento::SQLIPIItens(semCancelados, semColecao));
    q->ParamByName("N").SetAsString(cab.numero);
    q->ParamByName("R").SetAsInteger(cab.revisao);
    q->Open();
    // TOTALIPI is not in the table of aggregates; it joins the map here, already in cents, and
    // skips the rounding to four decimals.
    s["TOTALIPI"] = orcamento::SomaIPIItens(*q);
    q->Close();

    // 2. freight charged or not
    const bool cobrar = RetornaFreteCobrar(cab.operacao, cab.frete);
    // The freight goes to one side only. With a freight of 50, charged gives 50 and 0, not charged
    // gives 0 and 50. The charged part raises VALOR_TOTAL, the other counts as a cost of the
    // company in the CMV and the profitability.
    const double freteCobrado = cobrar ? cab.valorFrete : 0, freteNaoCobrado = cobrar ? 0 : cab.valorFrete;
    const double desconto = Arredonda4Monetario(cab.descontoGeral);
    v.Define("VEVALORICMSUFDEST", Arredonda2Monetario(s["VEITVALORICMSUFDEST"]));
    v.Define("VEVALORICMSUFREMET", Arredonda2Monetario(s["VEITVALORICMSUFREMET"]));
    v.Define("VEVALORFCPICMS", Arredonda2Monetario(s["VEITVALORICMSFCPDEST"]));
    // The expense stays outside the rounded bracket and is added as it is. Items of 100, a
    // discount of 10, a charged freight of 5, IPI of 3.25 and an expense of 2 give 2 + 98.25 =
    // 100.25.
    v.Define("VALOR_TOTAL", cab.valorDespesa + Arredonda2Monetario(s["TOTAL"] - desconto + freteCobrado + s["TOTALIPI"]));
    v.Define("VALOR_ICMS", Arredonda2Monetario(s["TOTALICMS"]));
    v.Define("VALOR_IPI", Arredonda2Monetario(s["TOTALIPI"]));
    // A first value, kept only when the profitability step is skipped; that step defines the
    // column again with the plain sum of item costs.
    v.Define("VEVALORTOTALCMV", Arredonda2Monetario(s["TOTCMV"] - desconto + freteNaoCobrado + s["TOTALIPI"]));
    // Also the starting point of step 9, which reads it back and takes the financial cost, the
    // freight not charged and the fixed cost from it.
    v.Define("VEVALORRENTABILIDADE", Corta2Casas(s["VEITVALORRENTABILIDADE"]));
    // Joins the discounts given item by item with the general discount of the header.
    v.Define("VEVALORTOTALDESCONTO", Arredonda2Monetario(s["VALORTOTALDESCONTO"] + desconto));
    v.Define("VEVALORTOTALBRUTOITEM", Arredonda2Monetario(s["VALORTOTALBRUTOITEM"]));

    // 8. taxes per item
    double subst = cab.valorSubst, pis = cab.pis, ir = cab.ir, inss = cab.inss, csll = cab.csll, cofins = cab.cofins;
    // Under "S" the taxes stored on each item replace both the header's own taxes and the figures
    // computed above from the rates. Otherwise the header's taxes, taken from cab, go into the
    // profitability step unchanged.
    if (Opcao("PVIMPOSTO") == "S") {
        v.Define("VALOR_IPI", s["TOTIPIPORITEM"]);
        v.Define("VALOR_ICMS", s["TOTICMSPORITEM"]);
        // These columns are among those CabecalhoAtual reads, so what is copied here comes back as
        // header taxes in the next calculation if the option is no longer "S".
        for (const auto& [coluna, soma] : copiasImposto)
            v.Define(coluna, s[soma]);
        // Step 9 works with these variables and not with the columns just defined, so they have to
        // follow the item sums too.
        subst = s["VEITVALORSUBST"];
        pis = s["VEITPIS"], ir = s["VEITIR"], inss = s["VEITINSS"], csll = s["VEITCSLL"], cofins = s["VEITCOFINS"];
        double total = s["TOTAL"];
        // Under "I" the sum of the five item taxes ending in SUB is taken off the items before the
        // total is formed.
        if (Opcao("NFCALCULAPORITEMOUTROS") == "I")
            total -= s["VEITIMPOSTOSUB"];
        // Unlike the first formula, this one adds the substitution tax, and the expense is inside
        // the rounding. Items of 1000, a discount of 50, freight 30, substitution 20, expense 10
        // and IPI 100 give 1110. VALOR_IPI is read back, so it is the item sum defined a few lines
        // above.
        v.Define("VALOR_TOTAL", Trunc2Casas(total - desconto + freteCobrado + subst + cab.valorDespesa +
                                            v.Valor("VALOR_IPI")));
        // the operation's zeroed ICMS applies to sales and documents, not to the quotation's fields
    }

    // 9. profitability
    const QString cadastro = Opcao("PRCADASTRO"), comissao = Opcao("PVCONTACOMISSAO");
    // When no condition holds, VEVALORRENTABILIDADE keeps its first value and the other
    // profitability columns are not in the result, so the header keeps what it had in them.
    if (cadastro == "I" || cadastro.isEmpty() || comissao == "U" || comissao == "J") {
        const double total = v.Valor("VALOR_TOTAL");
        // Turns an amount into a percentage of the total: with a total of 400, f is 0.25 and a tax
        // of 60 becomes 15. A total of zero or less gives 0, which avoids the division and makes
        // each percentage built on f zero.
        const double f = total > 0 ? 100 / total : 0;
        const double imposto =
            s["VEITVALORICMSRENTABILIDADE"] + v.Valor("VALOR_IPI") + pis + ir + inss + csll + cofins + subst;
        v.Define("VEVALORIMPOSTO", imposto);
        v.Define("VEVALORIMPOSTOPERC", imposto * f);
        v.Define("VEVALORTOTALCOMISSAO", s["VEITCOMISSAO"]);
        v.Define("VEVALORTOTALCOMISSAOPERC", s["VEITCOMISSAO"] * f);
        // The charged freight is part of VALOR_TOTAL but is no revenue of the goods, so it comes
        // off together with the taxes.
        const double liquido = total - imposto - freteCobrado;
        v.Define("VEVALORTOTALLIQUIDO", liquido);
        v.Define("VEVALORTOTALCMV", s["TOTCMV"]);
        v.Define("VEVALORTOTALCMVPERC", s["TOTCMV"] * f);
        // The contribution is what the net value leaves after the item costs: a total of 400 with
        // taxes of 60, charged freight of 20 and costs of 200 gives a net of 320 and a
        // contribution of 120, or 30 percent.
        v.Define("VEVALORCONTRIBUICAO", liquido - s["TOTCMV"]);
        v.Define("VEVALORCONTRIBUICAOPERC", (liquido - s["TOTCMV"]) * f);
        double rentabilidade = v.Valor("VEVALORRENTABILIDADE");
        // A percentage kept on the payment terms table; a blank code skips the query and counts as
        // no cost.
        const double custoFinanceiro =
            cab.tabelaVencimento.trimmed().isEmpty()
                ? 0
                : dm_.CarregaNumero("TVCUSTOFINANCEIRO", "AFVT0101", "where CODIGO = " + StrToSQL(cab.tabelaVencimento));
        // a value left from an earlier table or fixed cost would stay otherwise
        v.Define("VEVALORCUSTOFINANCEIRO", 0);
        // Left standing only when the percentage is 0. Otherwise it is defined again from the
        // amount, so that a total of zero or less shows 0 here: at 400 and 2.5 percent the amount
        // is 10 and the share is 2.5 again.
        v.Define("VEVALORCUSTOFINANCEIROPERC", custoFinanceiro);
        if (custoFinanceiro != 0) {
            const double valor = total * custoFinanceiro / 100;
            v.Define("VEVALORCUSTOFINANCEIRO", valor);
            v.Define("VEVALORCUSTOFINANCEIROPERC", valor * f);
            rentabilidade -= valor;
        }
        v.Define("VEVALORFRETEPERC", f * freteNaoCobrado);
        // Only freight the customer does not pay lowers the profit; the charged part was already
        // left out of the net value.
        rentabilidade -= freteNaoCobrado;
        const double custoFixo = dm_.ParamEmpresa("PVMARKUPCOLORIR").toDouble();
        v.Define("VEVALORCUSTOFIXO", 0);
        v.Define("VEVALORCUSTOFIXOPERC", 0);
        // The fixed cost is a percentage of the total as well, but it counts only when positive,
        // while the financial cost above is applied whenever it is not zero.
        if (custoFixo > 0) {
            const double valor = total * custoFixo / 100;
            v.Define("VEVALORCUSTOFIXO", valor);
            v.Define("VEVALORCUSTOFIXOPERC", valor * f);
            rentabilidade -= valor;
        }
        // Cut before the percentage is taken, so that the stored percentage belongs to the stored
        // amount and not to its hidden decimals.
        rentabilidade = Corta2Casas(rentabilidade);
        v.Define("VEVALORRENTABILIDADE", rentabilidade);
        v.Define("VEVALORRENTABILIDADEPERC", Corta2Casas(rentabilidade * f));
    }

    // 10. weights
    const QString peso = Opcao("NFPESOQUANTIDADE");
    // Under "M" neither weight is in the result, so the values in the header stay as they are.
    if (peso != "M") {
        q->SetSQLText(orcamento::SQLPesos(semCancelados));
        q->ParamByName("N").SetAsString(cab.numero);
        q->ParamByName("R").SetAsInteger(cab.revisao);
        q->Open();
        // Under "S" or "Q" both weights receive the total quantity: two items of 3 and 4 units
        // give 7 as net and as gross weight.
        const bool quantidade = peso == "S" || peso == "Q";
        v.Define("VEPESOLIQUIDO", q->FieldByName(quantidade ? "QTDE" : "PL").AsFloat());
        v.Define("VEPESOBRUTO", q->FieldByName(quantidade ? "QTDE" : "PB").AsFloat());
    }
    return v;
}

// Takes the header from the current row of the open dataset, so values typed and not yet saved
// take part in the calculation. The dataset has to be open, since the fields are read without a
// test.
CabecalhoOrcamento TdmOrcamento::CabecalhoAtual() const
{
    CabecalhoOrcamento c;
    auto tx = [this](const char* n) { return quOrcamento.FieldByName(n).AsString(); };
    auto nr = [this](const char* n) { return quOrcamento.FieldByName(n).AsFloat(); };
    c.numero = tx("NUMERO_PEDIDO");
    c.revisao = quOrcamento.FieldByName("NUMERO_REVISAO").AsInteger();
    c.operacao = tx("OPERACAO");
    c.frete = tx("FRETE");
    c.tabelaVencimento = tx("TABELA_VENCIMENTO");
    c.descontoGeral = nr("DESCONTO_GERAL");
    // AUX1 is the column that holds the freight value; the item taxes read it from the same place.
    c.valorFrete = nr("AUX1");
    c.valorDespesa = nr("VEVALORDESPESA");
    c.valorSubst = nr("VEVALORSUBST");
    c.pis = nr("VEPIS");
    c.ir = nr("VEIR");
    c.inss = nr("VEINSS");
    c.csll = nr("VECSLL");
    c.cofins = nr("VECOFINS");
    c.pesoLiquido = nr("VEPESOLIQUIDO");
    c.pesoBruto = nr("VEPESOBRUTO");
    return c;
}

// Recalculates and puts the result into the header's fields without posting, so the row is left in
// edit for the save to store. Failures are only traced and the caller goes on; an EAbort still
// passes through.
void TdmOrcamento::OrcamentoAtualizaTotal()
{
    TraceScope t("[TdmOut.OrcamentoAtualizaTotal]");
    try {
        if (!quOrcamento.Active() || quOrcamento.IsEmpty())
            return;
        // The calculation comes before Edit: if it fails, the header has not been put into edit by
        // this method.
        const ValoresOrcamento v = CalculaTotaisOrcamento(CabecalhoAtual());
        // A header being inserted or edited keeps its state; Edit is called only when it is in
        // neither.
        if (quOrcamento.State() != db::DataSetState::dsEdit && quOrcamento.State() != db::DataSetState::dsInsert)
            quOrcamento.Edit();
        for (const auto& [coluna, valor] : v.Lista())
            quOrcamento.FieldByName(coluna).SetAsFloat(valor);
    } catch (const db::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        t(QString(typeid(e).name()) + ": " + QString::fromUtf8(e.what()));
    }
}

// Same figures, but for a dataset chosen by the caller, which must already accept writes. The
// inputs still come from quOrcamento, whatever ds is. Nothing is caught here, so a failure reaches
// the caller, unlike in OrcamentoAtualizaTotal.
void TdmOrcamento::GravaTotaisOrcamento(db::DataSet& ds)
{
    TraceScope t("[TdmOut.GravaTotaisOrcamento]");
    const ValoresOrcamento v = CalculaTotaisOrcamento(CabecalhoAtual());
    for (const auto& [coluna, valor] : v.Lista())
        ds.FieldByName(coluna).SetAsFloat(valor);
}

// ---------------------------------------------------------------- item taxes
EntradaImpostoOrc TdmOrcamento::EntradasImpostoItem()
{
    // Gathers the values with which freight and general discount are shared out to the current
    // item. It reads the item's ICMS rate from the field, so the rate must have been written
    // before the call.
    db::DataSet& it = quOrcamentoItem;
    EntradaImpostoOrc e;
    auto nr = [&it](const char* c) { return it.FieldByName(c).AsFloat(); };
    const QString numero = it.FieldByName("NUMERO_PEDIDO").AsString();
    const int revisao = it.FieldByName("NUMERO_REVISAO").AsInteger();
    // Sums the stored items of the current item's own number and revision. The current item takes
    // part with its stored TOTAL_UNIT, not with a value still being typed. The condition is
    // appended to an open where and must begin with " and".
    auto soma = [&](const QString& condicao) {
        auto q = dm_.CriarIbQuery();
        q->SetSQLText("select sum(TOTAL_UNIT) from AVEC85ORIT where NUMERO_PEDIDO = :N and NUMERO_REVISAO = :R" +
                      condicao);
        q->ParamByName("N").SetAsString(numero);
        q->ParamByName("R").SetAsInteger(revisao);
        q->Open();
        return q->Fields(0).AsFloat();
    };
    const double valor = nr("VALOR"), quantidade = nr("QUANTIDADE");
    // A price of 10, a quantity of 3 and a discount of 10 percent give 27.
    e.valorComDesconto = valor * quantidade * (1 - nr("DESCONTO") / 100);
    bool calcula = true;
    e.somaTotalItens = soma({});
    // Under "S" the freight is carried only by items with an ICMS rate above 0, and the base is
    // the sum of those items alone. An item at rate 0 gets neither an item value nor a base, so
    // both stay as the structure starts them.
    if (Opcao("NFFRETEINTEGRAL") == "S") {
        calcula = nr("ICMS") > 0;
        if (calcula)
            e.baseFrete = soma(" and ICMS > 0");
    } else {
        e.baseFrete = e.somaTotalItens;
    }
    if (calcula) {
        // For company number 22 the share is measured on the value before the item discount,
        // otherwise on the discounted one.
        e.valorItem = dm_.ParamEmpresa("UGESPECIFICOEMPRESA").toInt() == 22 ? valor * quantidade : e.valorComDesconto;
        const QString trunca = Opcao("PVTRUNCAVALOR");
        if (trunca == "S")
            e.valorItem = Trunc2Casas(e.valorItem);
        else if (trunca == "A")
            e.valorItem = Arredonda2Monetario(e.valorItem);
    }
    // Freight and general discount are shared with the same item value and the same base, so both
    // follow one proportion.
    e.rateioFrete = TdmFiscal::RetornaRateio(e.valorItem, quOrcamento.FieldByName("AUX1").AsFloat(), e.baseFrete);
    e.rateioDesconto =
        TdmFiscal::RetornaRateio(e.valorItem, quOrcamento.FieldByName("DESCONTO_GERAL").AsFloat(), e.baseFrete);
    return e;
}

// Recalculates the taxes of the current item and writes them to its fields without posting, so the
// item must be in edit or insert. Each step feeds the next: rates, then IPI, then ICMS, then the
// other federal taxes. If a step fails the error is traced and the fields already written keep
// their new values.
void TdmOrcamento::PVItemCalculaImpostoCorrenteOrc()
{
    TraceScope t("[TdmOut.PVItemCalculaImpostoCorrenteOrc]");
    db::DataSet& it = quOrcamentoItem;
    db::DataSet& cab = quOrcamento;
    if (it.IsEmpty() || it.FieldByName("NUMERO_PEDIDO").AsString().trimmed().isEmpty()) {
        t("Sem número do pedido ou query vazia");
        return;
    }
    // Without the fiscal module nothing is calculated and the item keeps its taxes.
    TdmFiscal* fiscal = dmFiscal();
    if (!fiscal)
        return;
    auto tx = [](db::DataSet& ds, const char* c) { return ds.FieldByName(c).AsString(); };
    auto nr = [](db::DataSet& ds, const char* c) { return ds.FieldByName(c).AsFloat(); };
    auto grava = [&it](const char* c, double v) { it.FieldByName(c).SetAsFloat(v); };
    try {
        // 2. rates
        impostos::EntradaPercentuais p;
        p.rIPIItem = nr(it, "IPI");
        p.rICMSPedido = nr(it, "ICMS");
        p.rICMSCabecalho = nr(cab, "ICMS");
        p.rItRedICMSItem = nr(it, "ICMS_PARA_REDUCAO");
        p.rItRedICMSCabecalho = nr(cab, "PERC_CALC");
        p.sCodigoProduto = tx(it, "CODIGO");
        p.sAssumeICMS = tx(cab, "ASSUME_ICMS_SN");
        p.sTipoTributacao = tx(it, "TIPO_SUB_TRIB");
        p.sProdutoImune = tx(it, "PRIMUNE");
        p.sClienteInscricaoGP = tx(cab, "CLINSCRICAOGP");
        p.sInscricaoEstadual = tx(cab, "CLIE");
        p.sCodOpIt = tx(it, "VEITCFOP");
        p.sCodOpDoc = tx(cab, "OPERACAO");
        p.sCalculaPorItem = dm_.ParamEmpresa("NFCALCULAPORITEM");
        p.sServico = tx(it, "VEITSERVICO");
        const impostos::SaidaPercentuais r = fiscal->NFCarregaPercentualIPIeICMS(p);
        // Has to be written before EntradasImpostoItem, which reads this field again to decide
        // whether the item carries freight.
        grava("ICMS", r.rPercentualICMS);
        grava("IPI", r.rPercentualIPI);
        grava("VEITSUBST", r.rItSubst);
        grava("VEITICMSSUBST", r.rPercentualSubstICMS);
        // 3. the base and the item value (the rate just written decides under NFFRETEINTEGRAL "S")
        const EntradaImpostoOrc e = EntradasImpostoItem();
        // 4. IPI
        impostos::EntradaIPI i;
        i.rPercentualIPI = r.rPercentualIPI;
        i.rValorTotal = nr(it, "TOTAL_UNIT");
        i.rValorFrete = nr(cab, "AUX1");
        i.rValorDesconto = nr(cab, "DESCONTO_GERAL");
        i.rValorOutros = nr(cab, "VEVALORDESPESA");
        i.rTotalDocumento = e.somaTotalItens;
        i.rValorLiquidoItem = e.valorComDesconto;
        i.sCodOpIt = p.sCodOpIt;
        i.sCodigoProduto = p.sCodigoProduto;
        i.rQuantidade = nr(it, "QUANTIDADE");
        i.rItValorFreteRateado = nr(it, "VEITFRETERATEADO");
        i.rItValorDescontoRateado = nr(it, "VEITDESCONTORATEADO");
        const impostos::SaidaIPI ipi = fiscal->NFCarregaBaseValorIPI(i);
        // Only the stored copy is brought to two decimals; the ICMS and the other taxes below
        // receive the IPI exactly as it was returned.
        grava("VEITVALORIPI", Trunc2Casas(ipi.rItValorIPI));
        grava("VEITBASEIPI", Trunc2Casas(ipi.rItBaseIPI));
        // 5. ICMS
        impostos::EntradaICMS c;
        c.rPercentualICMS = r.rPercentualICMS;
        c.rValorTotal = i.rValorTotal;
        c.rItRedICMS = r.rItRedICMS;
        c.sSomarBaseIPI = tx(cab, "BASE_CALC_IPI");
        c.rItValorIPI = ipi.rItValorIPI;
        c.rPercentualSubstICMS = r.rPercentualSubstICMS;
        c.rItSubst = r.rItSubst;
        c.sCodOpDoc = p.sCodOpDoc;
        c.sCodOpIt = p.sCodOpIt;
        c.rValorFrete = i.rValorFrete;
        // Base and item value come as a pair from EntradasImpostoItem, so the ICMS works on the
        // same proportion as the freight and discount shares.
        c.rValorTotalNFBruto = e.baseFrete;
        c.rValorTotalITBruto = e.valorItem;
        c.rValorOutros = i.rValorOutros;
        c.rValorDescontoGeral = i.rValorDesconto;
        c.rQuantidade = i.rQuantidade;
        c.sCodigoProduto = p.sCodigoProduto;
        c.sEstado = tx(cab, "ESTADO");
        c.bConsumidorFinal = tx(cab, "VECONSUMIDORFINAL") == "S";
        c.sCodigoParceiro = tx(cab, "CODIGO_CLIENTE");
        c.sFilial = tx(cab, "VELOCAL");
        c.rItValorDescontoRateado = i.rItValorDescontoRateado;
        c.rItValorFreteRateado = i.rItValorFreteRateado;
        c.dDataDocumento = cab.FieldByName("DATA_EMISSAO").AsDate();
        const impostos::SaidaICMS s = fiscal->NFCarregaBaseValorICMS(c);
        grava("VEITVALORICMSFCPDEST", Arredonda2Monetario(s.rValorFCP));
        grava("VEITVALORICMSUFDEST", Arredonda2Monetario(s.rValorICMSDestino));
        grava("VEITVALORICMSUFREMET", Arredonda2Monetario(s.rValorICMSOrigem));
        // Adds the three parts after rounding, so the column equals the sum of the three stored
        // above. Parts of 1.234, 2.344 and 3.344 give 1.23 + 2.34 + 3.34 = 6.91, while rounding
        // their sum would give 6.92.
        grava("VEITVALORICMSDIF",
              Arredonda2Monetario(s.rValorFCP) + Arredonda2Monetario(s.rValorICMSDestino) +
                  Arredonda2Monetario(s.rValorICMSOrigem));
        grava("VEITBASEICMS", Arredonda2Monetario(s.rItBaseICMS));
        grava("VEITVALORICMS", Arredonda2Monetario(s.rItValorICMS));
        grava("VEITBASESUBST", Arredonda2Monetario(s.rItBaseSubst));
        grava("VEITVALORSUBST", Arredonda2Monetario(s.rItValorSubst));
        grava("VEITICMSPERCDIF", s.rPercDifICMS);
        grava("VEITICMSVALOROP", Arredonda2Monetario(s.rValorICMSOperacao));
        grava("VEITICMSVALORDIF", Arredonda2Monetario(s.rValorICMSDif));
        // 6. the FE move acts on sales and document items only: the quotation keeps its figures
        double naoUsado = 0;
        fiscal->NFVerificaSubstituicaoFE(p.sCodOpDoc, p.sCodOpIt, &it, s.rItValorSubst, naoUsado);
        // 7 and 8. shares and the other federal taxes
        impostos::EntradaOutros o;
        o.sCodigoProduto = p.sCodigoProduto;
        o.sCalculaPorItem = p.sCalculaPorItem;
        o.sCodOpIt = p.sCodOpIt;
        o.sOrigemItem = tx(it, "ORIGEM");
        o.rValorTotalItem = i.rValorTotal;
        o.rItValorIPI = ipi.rItValorIPI;
        o.rFreteRateado = e.rateioFrete;
        o.sCodigoCliente = c.sCodigoParceiro;
        o.rDescontoRateado = e.rateioDesconto;
        // Read back from the item, so the other taxes use the rounded ICMS; this step must stay
        // after the one that writes it.
        o.rItValorICMS = nr(it, "VEITVALORICMS");
        const impostos::SaidaOutros x = fiscal->NFCarregaOutrosImpostosItem(o);
        grava("VEITPIS", x.rValorPIS);
        grava("VEITCOFINS", x.rValorCOFINS);
        grava("VEITCSLL", x.rValorCSLL);
        grava("VEITIR", x.rValorIRRF);
        grava("VEITINSS", x.rValorINSS);
        // This and the other four SUB fields make up the aggregate VEITIMPOSTOSUB, which the
        // totals deduct when NFCALCULAPORITEMOUTROS is "I".
        grava("VEITPISSUB", x.rPISSub);
        grava("VEITCOFINSSUB", x.rCOFINSSub);
        grava("VEITCSLLSUB", x.rCSLLSub);
        grava("VEITIRSUB", x.rIRRFSub);
        grava("VEITINSSSUB", x.rINSSSub);
    } catch (const db::EAbort&) {
        throw;
    } catch (const std::exception& ex) {
        t(" EXCEPTION --> " + QString::fromUtf8(ex.what()));
    }
}
