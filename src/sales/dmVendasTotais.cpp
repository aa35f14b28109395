// Order totals to the cent: the header values from the item aggregates, the item total, and the calculated
// fields of the header and item datasets.
//
// Which rounding each value takes:
//   VALOR_TOTAL (normal), VALOR_ICMS, VALOR_IPI, VEVALORTOTALCMV, VEVALORTOTALDESCONTO,
//     VEVALORTOTALBRUTOITEM, the copied FCP and share values                 Arredonda2Monetario
//   VALOR_TOTAL with complete taxes (PVIMPOSTO "S")                          Trunc2Casas
//   VALOR_IPI, VALOR_ICMS under PVIMPOSTO "S"; VEVALORTOTALCMV with the
//     profitability block                                                    as summed (four places)
//   VEVALORRENTABILIDADE, VEVALORRENTABILIDADEPERC                           Corta2Casas
//   item total by PVTRUNCAVALOR                                              the rule table of the item
//     total, then Arredonda2Monetario under NFE "S"
//   tributary unit value                                                     Arredonda4Monetario
//   every sum of the aggregates                                              Arredonda4Monetario (read)
#include "sales/dmVendas.h"
#include "sales/dmVendasInterno.h"
#include "fiscal/dmFiscal.h"
#include "sales/dmVendasSomasItens.h"
#include "sales/uServicosVendas.h"
#include "core/uExcecao.h"
#include "core/uSQL.h"
#include <QString>
#include <QStringList>
#include <QVariant>
#include <exception>
#include <utility>
#include <QStringLiteral>

// ---------------------------------------------------------------- values of an order
void ValoresPedido::Define(const QString& coluna, double valor)
{
    // One entry is kept per column, so a later Define replaces the value in place while the column
    // keeps its position. CalculaTotaisPedido relies on this: a block further down overrides what
    // an earlier one stored, and the dataset receives just the last value.
    for (auto& [c, v] : valores_)
        if (c == coluna) {
            v = valor;
            return;
        }
    valores_.emplace_back(coluna, valor);
}

// A column that was never defined reads as 0, without an error. A sum built from Valor therefore
// depends on the Define having run first; a misspelt column name would add nothing and go
// unnoticed.
double ValoresPedido::Valor(const QString& coluna) const
{
    for (const auto& [c, v] : valores_)
        if (c == coluna)
            return v;
    return 0;
}

// Tells a column defined as 0 from one that was not defined, which Valor returns alike.
bool ValoresPedido::Tem(const QString& coluna) const
{
    for (const auto& p : valores_)
        if (p.first == coluna)
            return true;
    return false;
}

// ---------------------------------------------------------------- operation rules of the totals
bool vendas::RetornaFreteCobrar(const QString& operacao, const QString& frete)
{
    if (operacao.trimmed().isEmpty())
        return true;   // no operation, no OFSOMARFRETE to say otherwise
    const QString somar = dmGlobal->CarregaDado("OFSOMARFRETE", "AFVC0901", "where COD_OP = " + StrToSQL(operacao))
                              .trimmed()
                              .toUpper();
    // "N" leaves the freight out whatever the order says. "V" lets the order decide: FRETE "1" or
    // "C" is not charged, while "0" or "F" is. Any other content, including an empty one, charges
    // it.
    if (somar == "N")
        return false;
    if (somar == "V")
        return !(frete == "1" || frete.toUpper() == "C");
    return true;
}

namespace {

bool OperacaoZeraICMS(const QString& operacao)
{
    // Without an operation there is no rule to look up, so the ICMS stays as calculated.
    if (operacao.trimmed().isEmpty())
        return false;
    const bool zera = dmGlobal->CarregaDado("OFICMSZERO", "AFVC0901", "where COD_OP = " + StrToSQL(operacao))
                          .trimmed()
                          .toUpper() == "T";
    // The notice depends on bDetectarErroSQL, but the result does not: the ICMS is zeroed with or
    // without it.
    if (zera && bDetectarErroSQL)
        MostraAviso("OFICMSZERO = T\nZerou base e valor do icms");
    return zera;
}

} // namespace

// ---------------------------------------------------------------- header totals
ValoresPedido TdmVendas::CalculaTotaisPedido(const CabecalhoTotais& cab)
{
    TraceScope t("[TdmGlobal.PedidoVendaAtualizarTotalizador]");
    ValoresPedido v;
    // The empty list returned here defines no column, so a caller that writes the list to a
    // dataset changes nothing.
    if (cab.numero.trimmed().isEmpty()) {
        t("Sem número do pedido");
        return v;
    }
    // Parameters are trimmed and put in upper case because they are compared with single letters
    // below; "s " must count as "S".
    auto emp = [this](const char* c) { return dm_.ParamEmpresa(c).trimmed().toUpper(); };
    // The freight goes whole to one side. With a freight of 30, a charging operation gives 30 and
    // 0, and the charged part enters the order total. Otherwise it gives 0 and 30, and the
    // uncharged part weighs on the cost and on the profitability instead.
    const bool cobrar = vendas::RetornaFreteCobrar(cab.operacao, cab.frete);
    const double freteCobrado = cobrar ? cab.valorFrete : 0;
    const double freteNaoCobrado = cobrar ? 0 : cab.valorFrete;
    const vendas::FiltrosSomas filtros = vendas::FiltrosDaEmpresa(dm_);

    const QString pesoQuantidade = emp("NFPESOQUANTIDADE");
    // the order being typed keeps its sums between item saves; any other order is summed by the statements
    const bool aberto = quVenda.Active() && !quVenda.IsEmpty() && quVenda.FieldByName("NUMERO_PEDIDO").AsString() == cab.numero;
    const vendas::SomasItens somas =
        aberto ? somasItens_->Calcula(cab.numero, filtros.semCancelados, filtros.semColecaoFechada, filtros.comPesos)
               : vendas::SomasPorAgregado(QuTotalizaVenda, cab.numero, filtros.semCancelados,
                                          filtros.semColecaoFechada);
    auto soma = [&somas](const char* c) { return Arredonda4Monetario(somas.Soma(c)); };
    const double TOTAL = soma("TOTAL"), TOTCMV = soma("TOTCMV"), TOTALICMS = soma("TOTALICMS"),
                 TOTALIPI = soma("TOTALIPI");

    // 4. copies of the item sums
    const std::pair<const char*, const char*> copias[] = {
        {"VEVALORDESCCOND", "VEITVALORDESCCOND"},       {"VEBASEFCP", "VEITBASEFCP"},
        {"VEBASEFCPST", "VEITBASEFCPST"},               {"VEVALORFCPST", "VEITVALORFCPST"},
        {"VEIPIDEVOLVIDO", "VEITIPIDEVOLVIDO"},         {"VEVALORICMSUFDEST", "VEITVALORICMSUFDEST"},
        {"VEVALORICMSUFREMET", "VEITVALORICMSUFREMET"}, {"VEVALORFCPICMS", "VEITVALORICMSFCPDEST"}};
    // VEVALORFCPST and VEIPIDEVOLVIDO are read back from the list when the total is built, so
    // these copies have to be defined before it.
    for (const auto& [coluna, somaItem] : copias)
        v.Define(coluna, Arredonda2Monetario(soma(somaItem)));
    // The expense is added after the rounding, so it enters as it is in the header. TOTAL 100,
    // discount 10, charged freight 5, IPI 8 and expense 2 give 103 rounded, then 105.
    double valorTotal = Arredonda2Monetario(TOTAL - cab.descontoGeral + freteCobrado + TOTALIPI) + cab.valorDespesa;
    v.Define("VALOR_ICMS", Arredonda2Monetario(TOTALICMS));
    v.Define("VALOR_IPI", Arredonda2Monetario(TOTALIPI));
    // Here the cost takes the general discount, the uncharged freight and the IPI. The
    // profitability block, when it runs, replaces it with the plain TOTCMV.
    v.Define("VEVALORTOTALCMV", Arredonda2Monetario(TOTCMV - cab.descontoGeral + freteNaoCobrado + TOTALIPI));
    // Kept in a variable as well as in the list, because the profitability block goes on
    // subtracting costs from this starting value.
    double rentabilidade = Corta2Casas(soma("VEITVALORRENTABILIDADE"));
    v.Define("VEVALORRENTABILIDADE", rentabilidade);
    v.Define("VEVALORTOTALDESCONTO", Arredonda2Monetario(soma("VALORTOTALDESCONTO") + cab.descontoGeral));
    v.Define("VEVALORTOTALBRUTOITEM", Arredonda2Monetario(soma("VALORTOTALBRUTOITEM")));
    // The additions use the copies already rounded to the cent, so the total agrees with the two
    // columns stored beside it.
    valorTotal += v.Valor("VEVALORFCPST");
    valorTotal += v.Valor("VEIPIDEVOLVIDO");

    // 11. complete tax calculation
    double valorSubst = cab.valorSubst, pis = cab.pis, ir = cab.ir, inss = cab.inss, csll = cab.csll,
           cofins = cab.cofins;
    if (emp("PVIMPOSTO") == "S") {
        // Overwrites the IPI rounded to the cent above. It must come before the new total, which
        // reads VALOR_IPI back from the list.
        v.Define("VALOR_IPI", soma("TOTIPIPORITEM"));
        v.Define("VALOR_ICMS", soma("TOTICMSPORITEM"));
        valorSubst = soma("VEITVALORSUBST");
        v.Define("VEVALORSUBST", valorSubst);
        v.Define("VEBASESUBST", soma("VEITBASESUBST"));
        v.Define("VEBASEICMS", soma("VEITBASEICMS"));
        v.Define("VEBASEIPI", soma("VEITBASEIPI"));
        pis = soma("VEITPIS");
        ir = soma("VEITIR");
        inss = soma("VEITINSS");
        csll = soma("VEITCSLL");
        cofins = soma("VEITCOFINS");
        v.Define("VEPIS", pis);
        v.Define("VEIR", ir);
        v.Define("VEINSS", inss);
        v.Define("VECSLL", csll);
        v.Define("VECOFINS", cofins);
        // VEITIMPOSTOSUB is taken out of the total just when NFCALCULAPORITEMOUTROS is "I"; with
        // any other setting nothing is subtracted.
        const double subtrair = emp("NFCALCULAPORITEMOUTROS") == "I" ? soma("VEITIMPOSTOSUB") : 0.0;
        // The total is rebuilt from zero, not adjusted, which is why the FCP ST and the returned
        // IPI are added again right after it. Unlike the normal total, this one includes the
        // substitution tax, and the expense goes through Trunc2Casas with the rest. TOTAL 100,
        // discount 10, freight 5, substitution 12, expense 2 and IPI 8 give 117.
        valorTotal = Trunc2Casas(TOTAL - subtrair - cab.descontoGeral + freteCobrado + valorSubst + cab.valorDespesa +
                                 v.Valor("VALOR_IPI"));
        valorTotal += v.Valor("VEVALORFCPST");
        valorTotal += v.Valor("VEIPIDEVOLVIDO");
        // Has to follow the Defines of VEBASEICMS and VALOR_ICMS, or they would overwrite the
        // zeros. The order total is not affected, since ICMS is not one of its terms.
        if (OperacaoZeraICMS(cab.operacao)) {
            v.Define("VEBASEICMS", 0);
            v.Define("VALOR_ICMS", 0);
        }
    }
    v.Define("VALOR_TOTAL", valorTotal);

    // 12. profitability
    const QString pvConta = emp("PVCONTACOMISSAO");
    const QString prCadastro = emp("PRCADASTRO");
    // When none of these settings applies, the columns of this block stay out of the list, apart
    // from VEVALORTOTALCMV and VEVALORRENTABILIDADE, which keep the values defined above.
    if (prCadastro == "I" || prCadastro.isEmpty() || pvConta == "U" || pvConta == "J") {
        // F turns an amount into a percentage of the order total: with a total of 200 it is 0.5,
        // so a tax of 30 becomes 15 percent. A total of zero or less makes F 0, which avoids the
        // division and leaves the percentages at 0.
        const double F = valorTotal > 0 ? 100.0 / valorTotal : 0.0;
        // The ICMS comes from its own item sum, not from VALOR_ICMS, so zeroing that column by
        // operation does not change this tax amount.
        const double imposto = soma("VEITVALORICMSRENTABILIDADE") + v.Valor("VALOR_IPI") + pis + ir + inss + csll +
                               cofins + valorSubst;
        v.Define("VEVALORIMPOSTO", imposto);
        v.Define("VEVALORIMPOSTOPERC", imposto * F);
        const double comissao = soma("VEITCOMISSAO");
        v.Define("VEVALORTOTALCOMISSAO", comissao);
        v.Define("VEVALORTOTALCOMISSAOPERC", comissao * F);
        // The charged freight is part of valorTotal and is taken out again, so that it does not
        // count as revenue. Total 200, tax 30 and freight 10 leave 160; with a TOTCMV of 100 the
        // contribution is 60, or 30 percent.
        const double liquido = valorTotal - imposto - freteCobrado;
        v.Define("VEVALORTOTALLIQUIDO", liquido);
        v.Define("VEVALORTOTALCMV", TOTCMV);
        v.Define("VEVALORTOTALCMVPERC", TOTCMV * F);
        const double contribuicao = liquido - TOTCMV;
        v.Define("VEVALORCONTRIBUICAO", contribuicao);
        v.Define("VEVALORCONTRIBUICAOPERC", contribuicao * F);
        // An order without a due-date table has no financial cost, and the query is skipped.
        const double percFinanceiro =
            cab.tabelaVencimento.trimmed().isEmpty()
                ? 0.0
                : dm_.CarregaNumero("TVCUSTOFINANCEIRO", "AFVT0101", "where CODIGO = " + StrToSQL(cab.tabelaVencimento));
        if (percFinanceiro != 0) {
            const double custo = valorTotal * percFinanceiro / 100;
            v.Define("VEVALORCUSTOFINANCEIRO", custo);
            v.Define("VEVALORCUSTOFINANCEIROPERC", custo * F);
            rentabilidade -= custo;
        } else {
            // a table without financial cost leaves none of the previous table's behind
            v.Define("VEVALORCUSTOFINANCEIROPERC", 0);
            v.Define("VEVALORCUSTOFINANCEIRO", 0);
        }
        v.Define("VEVALORFRETEPERC", F * freteNaoCobrado);
        // Charged freight is not deducted here, because freteNaoCobrado is then 0; only freight
        // the customer does not pay lowers the profitability.
        rentabilidade -= freteNaoCobrado;
        const double custoFixo = dm_.ParamEmpresa("PVMARKUPCOLORIR").toDouble();
        if (custoFixo > 0) {
            // The fixed cost is a percentage of the order total, not of the profitability: 5
            // percent of 200 is 10.
            const double valorFixo = valorTotal * custoFixo / 100;
            v.Define("VEVALORCUSTOFIXO", valorFixo);
            v.Define("VEVALORCUSTOFIXOPERC", valorFixo * F);
            rentabilidade -= valorFixo;
        }
        // Cut before the percentage is taken, so that the percentage matches the stored amount.
        // Starting from 50 on a total of 200, a financial cost of 4, uncharged freight of 10 and
        // fixed cost of 10 leave 26, which is 13 percent.
        rentabilidade = Corta2Casas(rentabilidade);
        v.Define("VEVALORRENTABILIDADE", rentabilidade);
        v.Define("VEVALORRENTABILIDADEPERC", Corta2Casas(rentabilidade * F));
    }

    // 13. weights
    if (pesoQuantidade != "M") {
        v.Define("VEPESOLIQUIDO", soma("PL"));
        v.Define("VEPESOBRUTO", soma("PB"));
        if (pesoQuantidade == "S" || pesoQuantidade == "Q") {
            v.Define("VEPESOLIQUIDO", soma("QTDE"));
            v.Define("VEPESOBRUTO", soma("QTDE"));
        }
    }
    return v;
}

// Takes a copy of the header fields the totals need. With quVenda closed or empty it returns a
// default structure, whose blank number makes the callers stop.
CabecalhoTotais TdmVendas::CabecalhoAtual() const
{
    CabecalhoTotais c;
    if (!quVenda.Active() || quVenda.IsEmpty())
        return c;
    auto txt = [this](const char* n) { return quVenda.FieldByName(n).AsString(); };
    auto num = [this](const char* n) { return quVenda.FieldByName(n).AsFloat(); };
    c.numero = txt("NUMERO_PEDIDO");
    c.operacao = txt("OPERACAO");
    c.frete = txt("FRETE");
    c.tabelaVencimento = txt("TABELA_VENCIMENTO");
    c.descontoGeral = num("DESCONTO_GERAL");
    // The freight amount of the order is stored in the column AUX1.
    c.valorFrete = num("AUX1");
    c.valorDespesa = num("VEVALORDESPESA");
    c.valorSubst = num("VEVALORSUBST");
    c.pis = num("VEPIS");
    c.ir = num("VEIR");
    c.inss = num("VEINSS");
    c.csll = num("VECSLL");
    c.cofins = num("VECOFINS");
    c.pesoLiquido = num("VEPESOLIQUIDO");
    c.pesoBruto = num("VEPESOBRUTO");
    return c;
}

// Recalculates the current order and writes the result into its record. The record is left in edit
// or insert state: nothing is posted here, so saving it remains with the caller.
void TdmVendas::PedidoVendaAtualizarTotalizador()
{
    const CabecalhoTotais cab = CabecalhoAtual();
    if (cab.numero.trimmed().isEmpty()) {
        Log("[TdmGlobal.PedidoVendaAtualizarTotalizador]", "Sem número do pedido");
        return;
    }
    // the many writes below must not run the calculated fields nor the window's refresh each time
    const auto calculados = quVenda.OnCalcFields;
    const auto janela = dsvendaDataChange;
    quVenda.OnCalcFields = nullptr;
    dsvendaDataChange = nullptr;
    // Puts both handlers back and then runs each once, so the calculated fields and the window see
    // the finished values. It is used on success and on failure alike; leaving without it would
    // keep both handlers detached.
    auto religa = [&] {
        quVenda.OnCalcFields = calculados;
        dsvendaDataChange = janela;
        if (calculados && quVenda.Active() && !quVenda.IsEmpty())
            calculados(quVenda);
        if (janela)
            janela(quVenda);
    };
    try {
        // The calculation comes before Edit, so an error in it does not put the record in edit
        // state.
        const ValoresPedido valores = CalculaTotaisPedido(cab);
        if (quVenda.State() != db::DataSetState::dsEdit && quVenda.State() != db::DataSetState::dsInsert)
            quVenda.Edit();
        for (const auto& [coluna, valor] : valores.Lista())
            quVenda.FieldByName(coluna).SetAsFloat(valor);
    } catch (...) {
        QuTotalizaVenda.Close();
        religa();
        throw;
    }
    QuTotalizaVenda.Close();
    religa();
}

// Recalculates the total of the current item and the values derived from it, writing them into
// quVendaItem. The item must already be in a state that accepts writes, as no Edit is called here.
void TdmVendas::CalculaValorTotalItemCorrente()
{
    db::DataSet& i = quVendaItem;
    auto num = [&i](const char* c) { return i.FieldByName(c).AsFloat(); };
    // These variables start with the present field values, go into the calculation and are written
    // back afterwards with what it left in them.
    double bruto = num("VEITVALORBRUTOITEM"), comDesconto = num("VEITVALORCOMDESCONTO"),
           valorDesconto = num("VEITVALORDESCONTO"), unitTrib = num("VEITVALORUNITTRIB"),
           descCond = num("VEITVALORDESCCOND");
    const double total = ::CalculaValorTotalUnitarioPed(
        num("QUANTIDADE"), num("VALOR"), num("DESCONTO"), num("VEQUANTIDADEIMPRESSA"), num("TOTAL_UNIT"),
        i.FieldByName("VEITTOTALALTERADO").AsString(), bruto, comDesconto, valorDesconto,
        i.FieldByName("VEITOPCAOMANUAL").AsString(), num("VEITVALORMANUAL"), num("VEITQUANTIDADETRIB"), unitTrib,
        descCond, num("VEITPERCDESCCOND"));
    // A total marked as altered is kept: the results of the calculation are dropped and no field
    // of the item changes.
    if (i.FieldByName("VEITTOTALALTERADO").AsString() == "S")
        return;
    i.FieldByName("TOTAL_UNIT").SetAsFloat(total);
    i.FieldByName("VEITVALORBRUTOITEM").SetAsFloat(bruto);
    i.FieldByName("VEITVALORCOMDESCONTO").SetAsFloat(comDesconto);
    i.FieldByName("VEITVALORDESCONTO").SetAsFloat(valorDesconto);
    i.FieldByName("VEITVALORUNITTRIB").SetAsFloat(unitTrib);
    i.FieldByName("VEITVALORDESCCOND").SetAsFloat(descCond);
}

// ---------------------------------------------------------------- calculated fields
QString TdmVendas::TextoSituacao(db::DataSet& ds)
{
    // The order of the tests decides the text. The pending operation comes before the merge, and
    // the merge before the print status: a cancelled order with operation "00000" still shows as
    // pending, and one with a destination shows as merged.
    const QString operacao = ds.FieldByName("OPERACAO").AsString();
    const QString impresso = ds.FieldByName("IMPRESSO_NF").AsString();
    const QString destino = ds.FieldByName("VECODIGODESTINO").AsString().trimmed();
    if (operacao == "00000" && impresso == "N")
        return QStringLiteral("Pedido de Pendência Reservado");
    if (operacao == "00000")
        return QStringLiteral("Pedido de Pendência");
    if (!destino.isEmpty())
        return "Pedido Unido no " + destino;
    if (impresso.trimmed().isEmpty())
        return QStringLiteral("Pedido Não Impresso");
    if (impresso == "C")
        return QStringLiteral("Pedido Cancelado");
    if (impresso == "N")
        return QStringLiteral("Pedido na Fila de Impressão");
    if (impresso == "S") {
        // the latest document generated from the order
        db::Query q(&dm_.Database1, &dm_.IBTransaction1, "quLacoAux");
        // Date and departure time put the newest document first; SERIE_DOC settles a tie between
        // documents of the same moment.
        q.SetSQLText("select first 1 DOCUMENTO, SERIE_DOC from ACEM1401 where COD_PEDIDO = :PEDIDO "
                     "order by DATA desc, HORA_SAIDA desc, SERIE_DOC");
        q.ParamByName("PEDIDO").SetAsString(ds.FieldByName("NUMERO_PEDIDO").AsString());
        q.Open();
        // document numbers are six digits wherever the module shows them
        QString documento = q.IsEmpty() ? QString() : q.FieldByName("DOCUMENTO").AsString();
        // Padding applies to numeric content alone: "1234" becomes "001234", and a number longer
        // than six digits is not shortened. Without a document the text ends after the fixed
        // words.
        if (!q.IsEmpty() && q.FieldByName("DOCUMENTO").IsNumeric())
            documento = documento.rightJustified(6, '0');
        QString r = "Impresso Documento " + documento;
        if (!q.IsEmpty() && q.FieldByName("SERIE_DOC").AsString().startsWith('F'))
            r += QStringLiteral(". Pendente de emissão de NF.");
        q.Close();
        return r;
    }
    // A print status outside the ones tested above gives an empty text.
    return {};
}

// Fills the display fields of the header. For a printed order TextoSituacao runs a query, so each
// run of this handler may cost a database access.
void TdmVendas::quVendaCalcFields(db::DataSet& ds)
{
    ds.FieldByName("Info").SetAsString(TextoSituacao(ds));
    const QString modo = dm_.ParamEmpresa("MODOPROCURAOPERACAO").trimmed().toUpper();
    const QString op = ds.FieldByName("COD_OP").AsString(), natureza = ds.FieldByName("COD_NATUREZA").AsString(),
                  descricao = ds.FieldByName("DESC_OP_NF").AsString();
    // "I" puts the codes first and "D" the description first; any other mode shows the description
    // alone.
    if (modo == "I")
        ds.FieldByName("DESC_OPERACAO").SetAsString(RetornaCampoTamanho(op, 5) + "-" + RetornaCampoTamanho(natureza, 5) +
                                                    "-" + descricao);
    else if (modo == "D")
        ds.FieldByName("DESC_OPERACAO").SetAsString(RetornaCampoTamanho(descricao, 45) + "-" +
                                                    RetornaCampoTamanho(op, 5) + "-" + RetornaCampoTamanho(natureza, 5));
    else
        ds.FieldByName("DESC_OPERACAO").SetAsString(descricao);
    const QString mostraCMV = dm_.ParamEmpresa("PVMOSTRACMV").trimmed().toUpper();
    if (mostraCMV == "S" || mostraCMV == "M") {
        const double total = ds.FieldByName("VALOR_TOTAL").AsFloat(), cmv = ds.FieldByName("VEVALORTOTALCMV").AsFloat();
        ds.FieldByName("VEVALORCMVDIFERENCA").SetAsFloat(total - cmv);
        // The markup is a ratio, not a percentage: a total of 150 over a cost of 100 gives 1.5,
        // next to a difference of 50. The test also prevents a division by zero.
        if (cmv > 0 && total > 0)
            ds.FieldByName("VEVALORCMVMARKUP").SetAsFloat(total / cmv);
    }
}

void TdmVendas::quVendaItemCalcFields(db::DataSet& ds)
{
    try {
        auto num = [&ds](const char* c) { return ds.FieldByName(c).AsFloat(); };
        auto define = [&ds](const char* c, double v) { ds.FieldByName(c).SetAsFloat(v); };
        const double quantidade = num("QUANTIDADE"), total = num("TOTAL_UNIT"), impressa = num("VEQUANTIDADEIMPRESSA");
        // Net unit price, taken from the item total after its discounts: 90 for 4 units gives
        // 22.5. A quantity of zero gives 0 instead of a division error.
        define("veitValorLiquido", quantidade > 0 ? total / quantidade : 0.0);
        define("veitValorLiquidoImpresso", impressa > 0 ? total / impressa : 0.0);
        if (num("VEITENTREGATOTAL") > 0)
            define("veitEntregaSaldo", num("VEITENTREGATOTAL") - num("VEITENTREGAQUANTIDADE"));
        // Must run before the difference and the markup below, which read veitValorCMVTotal back
        // from the dataset.
        if (num("VEITCMV") > 0)
            define("veitValorCMVTotal", num("VEITCMV") * quantidade);
        const QString mostraCMV = dm_.ParamEmpresa("PVMOSTRACMV").trimmed().toUpper();
        if (mostraCMV == "S" || mostraCMV == "M") {
            define("veitValorCMVDiferenca", total - num("veitValorCMVTotal"));
            if (mostraCMV == "M" && !ds.FieldByName("PRCODIGOALTERNATIVO").AsString().trimmed().isEmpty() &&
                num("VEITCUSTOALTERNATIVO") > 0 && quantidade > 0 && num("VEITTOTALIMPRESSO") > 0)
                define("veitValorCMVMarkup", num("VEITCUSTOALTERNATIVO") * quantidade / num("VEITTOTALIMPRESSO"));
            else if (num("veitValorCMVTotal") > 0 && total > 0)
                define("veitValorCMVMarkup", total / num("veitValorCMVTotal"));
        }
        if (quantidade > 0 && total > 0)
            define("veitPrecoComIPIST", (total + num("VEITVALORIPI") + num("VEITVALORICMS")) / quantidade);
        // Percentage of the price over the cost: a VALOR of 12 with a PCO_CUSTO of 10 gives 20. A
        // price below cost gives a negative figure.
        if (num("PCO_CUSTO") > 0)
            define("veitValorCustoDif", (num("VALOR") / num("PCO_CUSTO") - 1) * 100);
        if (dm_.ParamEmpresa("UGESPECIFICOEMPRESA").toInt() == 20) {
            const QString produto = ds.FieldByName("CODIGO").AsString();
            // The purchase taxes count as 0 when the item has no product code or the fiscal module
            // is not available, so the margin is still calculated.
            const double B = !produto.isEmpty() && dmFiscal()
                                 ? dmFiscal()->RetornaImpostosUltimaCompra(produto, "item.total_ipi_item + item.meitvalorsubst")
                                 : 0.0;
            const double X = (num("VEITCUSTO") + num("VEITVALORIPI") + num("VEITVALORSUBST")) * 1.21;
            // The margin is what remains of the discounted value after costs, in percent. Cost
            // 100, IPI 10 and substitution 5 give an X of 139.15; with B at 0 and a discounted
            // value of 200, the margin is 30.425.
            if (num("VEITVALORCOMDESCONTO") > 0)
                define("MARGEM_LUCRO", 100 - (X + B) * 100 / num("VEITVALORCOMDESCONTO"));
        }
    } catch (const std::exception& e) {
        // A deliberate abort ends quietly. Other standard exceptions become a notice and do not
        // leave the handler, so the fields after the failing step are not filled in for that item.
        if (OperacaoAbortada(e))
            return;
        MostraAviso(QStringLiteral("Ocorreu um problema ao entrar no procedimento de Campos Calculados do item.") +
                    "\n" + TratarExcecao(e));
    }
}

// Leaves the caller's query open on the DEFAULT product and DEFAULT user taxes, ready to be read;
// closing it is up to the caller. Whatever the query held before is closed first, because its SQL
// text is replaced.
void TdmVendas::CarregaImpostosDefault(db::Query& query)
{
    query.Close();
    query.SetSQLText("select * from ACEM14MC where PRCODIGO = 'DEFAULT' and MCUSUARIO = 'DEFAULT'");
    query.Open();
}
