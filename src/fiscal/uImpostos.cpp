/*
 * Computes the taxes of a fiscal document, item by item or for the whole document: rates first,
 * then ISSQN, IPI, ICMS with its substitution, DIFAL and FCP, and the withheld contributions. The
 * public functions take an input struct and the settings already loaded, and hand back results
 * without reading or storing anything themselves. ICMS is the long one: CalculaBaseValorICMS
 * builds a CalculoICMS and runs its steps in a fixed order, because later steps read bases and
 * values left by earlier ones. Running totals come in with the input and go out updated, so a
 * caller feeds them from item to item.
 */
#include "uImpostos.h"
#include "core/uSessao.h"
#include <QLocale>
#include <QString>
#include <QStringList>
#include <QDate>
#include <QLatin1String>
#include <QStringLiteral>
#include <initializer_list>

namespace impostos {
namespace {

// Six fixed decimals with a point, whatever the locale, so the log also shows what rounding to
// cents would hide.
QString Num(double v) { return QString::number(v, 'f', 6); }

// Brazilian separators for text shown to the user: 1234.5 becomes "1.234,50". The result is not
// meant to be parsed back.
QString Moeda(double v) { return QLocale(QLocale::Portuguese, QLocale::Brazil).toString(v, 'f', 2); }

// Both halves are needed: an immune product sold to a customer whose inscricaoGP is blank is taxed
// as usual.
bool Imune(const QString& imune, const QString& inscricaoGP)
{
    return imune == "S" && !inscricaoGP.trimmed().isEmpty();
}

// These operation types take the product's entry IPI rate even when CalculaPercentuais is called
// with bEntrada false.
bool TipoEntrada(const QString& tipo)
{
    return tipo == "5" || tipo == "0" || tipo == "A" || tipo == "D";
}

// The comparison is exact and case-sensitive, so a lower-case or padded code does not match, and
// an empty value matches none of the lists used here.
bool Em(const QString& v, std::initializer_list<const char*> lista)
{
    for (const char* s : lista)
        if (v == QLatin1String(s))
            return true;
    return false;
}

} // namespace

// The flag alone is not enough: an item without its own operation code falls back to the
// document's rules.
bool PorItem(const QString& sCalculaPorItem, const QString& sCodOpIt)
{
    return sCalculaPorItem == "S" && !sCodOpIt.trimmed().isEmpty();
}

// ---------------------------------------------------------------- rates
SaidaPercentuais CalculaPercentuais(const EntradaPercentuais& e, const ConfigPercentuais& c, bool bEntrada,
                                    const QString& tag)
{
    SaidaPercentuais s;
    // An outgoing service leaves with the result untouched, before the IPI and ICMS rates are
    // looked at. On an entry the same item goes through the whole routine.
    if (!bEntrada && e.sServico == "S") {
        Log(tag, "Sai do procedimento pois é um serviço");
        return s;
    }
    const bool imune = Imune(e.sProdutoImune, e.sClienteInscricaoGP);
    // A negative rate counts as none, and immunity clears a positive one. The item's operation may
    // still replace this value further down.
    s.rPercentualIPI = e.rIPIItem < 0 ? 0 : (imune ? 0 : e.rIPIItem);

    // An order rate of 0 is a valid rate and enters this branch, so the substitution margin and
    // rate are filled too. Only a negative rate, immunity or tributation "I" leads to the other
    // one.
    if (e.rICMSPedido >= 0 && !imune && e.sTipoTributacao != "I") {
        s.rPercentualICMS = e.rICMSPedido;
        if (e.rItRedICMSItem > 0)
            s.rItRedICMS = e.rItRedICMSItem;
        s.rItSubst = c.rMVADocumento;
        s.rPercentualSubstICMS = c.rSubstDocumento;
    } else {
        s.rPercentualICMS = 0;
        if (!bEntrada && bDetectarErroSQL)
            MostraAviso("icms menor que 0 ou Produto Imune ou ClienteInscricaoGP Diferente de vazio ou sTipoTributacao='I'\r rICMSPedido= " + Moeda(e.rICMSPedido) +
                        "\r sProdutoImune= " + e.sProdutoImune + "\r sClienteInscricaoGP= " +
                        e.sClienteInscricaoGP + "\r sTipoTributacao= " + e.sTipoTributacao);
    }
    // Runs after the block above so that the header's rate and reduction win over the item's,
    // including for tributation "I". Immunity still blocks it.
    if (e.sAssumeICMS.toUpper() == "N" && !imune) {
        s.rPercentualICMS = e.rICMSCabecalho;
        s.rItRedICMS = e.rItRedICMSCabecalho;
    }
    const double icmsCadastro = bEntrada ? c.PRICMSENTRADA : c.PERCENTUAL_ICMS;
    if (c.sIsentoIEDocumento == "C" && e.sInscricaoEstadual.toUpper() == "ISENTO")
        s.rPercentualICMS = icmsCadastro;

    // Everything below belongs to the item's own operation and overrides what was set so far. A
    // missing operation record ends here with the document's rates.
    if (!PorItem(e.sCalculaPorItem, e.sCodOpIt) || !c.operacaoItem)
        return s;
    if (!bEntrada)
        Log(tag, "Vai Calcular Operação por item");
    const OperacaoItemPercentuais& op = *c.operacaoItem;
    s.rItSubst = op.OFICMSSUBSTBASE;
    s.rPercentualSubstICMS = op.OFICMSSUBST;
    // The reduction is relative to the margin, not taken off in points: a margin of 40 with a
    // reduction of 10 gives 36.
    if (op.OFPERCREDUCAOMVA > 0)
        s.rItSubst = s.rItSubst - op.OFPERCREDUCAOMVA * s.rItSubst / 100;
    double icmsOperacao = op.icms;
    // The FCP rate goes into one place only. With a substitution rate of 18 and an FCP of 2 the
    // substitution becomes 20 and the own rate stays; without substitution the operation's ICMS
    // rate takes the 2, which counts only if that rate is chosen below.
    if (op.OFSOMARFCPNOICMS == "S") {
        if (s.rPercentualSubstICMS > 0)
            s.rPercentualSubstICMS = s.rPercentualSubstICMS + op.OFICMSALIQCPDEST;
        else
            icmsOperacao = icmsOperacao + op.OFICMSALIQCPDEST;
    }
    // "S" takes the rate from the product's record, and "N" clears it on the way out. Other
    // values, and "N" on an entry, keep the item's rate set at the top.
    if (op.VAL_ITEM_IPI == "S") {
        if (!bEntrada)
            Log(tag, "Vai verificar IPI");
        s.rPercentualIPI = (bEntrada || TipoEntrada(op.TIPO_OP)) ? c.PRIPIENTRADA : c.AIQ_IPI;
        if (imune) {
            s.rPercentualIPI = 0;
            if (!bEntrada)
                Log(tag, "Zerou IPI pois Produto IMUNE ou ClienteInscricaoGP");
        }
    } else if (op.VAL_ITEM_IPI == "N" && !bEntrada) {
        s.rPercentualIPI = 0;
    }
    // Unless the operation says "N", the rate comes from the product or the order, in this order
    // of preference: the coupon rate for outgoing series "03", the product's rate when
    // bICMSProduto is set, then the order's rate. With "N" the operation supplies both the rate
    // and the reduction.
    if (op.ASSUME_ICMS_SN != "N") {
        if (!bEntrada)
            Log(tag, "Vai Carregar ICMS do cadastro do produto");
        if (!bEntrada && e.sSerie == "03" && c.PRICMSCUPOMFISCAL > 0)
            s.rPercentualICMS = c.PRICMSCUPOMFISCAL;
        else if (e.bICMSProduto)
            s.rPercentualICMS = icmsCadastro;
        else
            s.rPercentualICMS = e.rICMSPedido;
        s.rItRedICMS = e.rItRedICMSItem;
    } else {
        if (!bEntrada)
            Log(tag, "Vai Carregar ICMS da operação");
        s.rPercentualICMS = icmsOperacao;
        s.rItRedICMS = op.PERC_CALC;
    }
    // Kept last so that a customer whose state registration reads ISENTO gets the product's
    // registered rate whatever the branches above chose.
    if (op.OFISENTOIE == "C" && e.sInscricaoEstadual.toUpper() == "ISENTO")
        s.rPercentualICMS = icmsCadastro;
    return s;
}

// ---------------------------------------------------------------- ISSQN
SaidaISSQN CalculaISSQN(const EntradaISSQN& e, const ConfigISSQN& c, const QString& tag)
{
    SaidaISSQN s;
    Log(tag, "CodigoProduto:" + e.sCodigoProduto);
    if (c.sTipoSubTrib == "I") {
        Log(tag, "Zerou pois produto É isento");
        return s;
    }
    Log(tag, "Produto NÃO é isento");
    // The calculation letter picks between the document's rate and the item's. An item with its
    // own operation then replaces either of them, even with a rate of 0, which leaves the item
    // without ISSQN.
    s.rPercentualISSQN = Em(e.sCalculoISSQN, {"D", "S", "R", "A"}) ? e.rISSQNDocumento : e.rISSQNItem;
    int tipoCalculo = 0;
    if (PorItem(e.sCalculaPorItem, e.sCodOpIt)) {
        s.rPercentualISSQN = c.OFISSQN;
        tipoCalculo = c.OFTIPOCALCISSQN;
    }
    if (s.rPercentualISSQN > 0) {
        // The discount comes off together with the deduction: 1000 less 100 of deduction and 50 of
        // discount gives 850, and 5% of it is 42.50.
        s.rBaseISSQN = e.rValorTotal - e.rValorDeducao - e.rDescontoRateado;
        s.rValorISSQN = Arredonda2Monetario(s.rPercentualISSQN / 100 * s.rBaseISSQN);
        // Type 1 drops the value but keeps the base and the rate in the result.
        if (tipoCalculo == 1)
            s.rValorISSQN = 0;
    }
    return s;
}

// ---------------------------------------------------------------- IPI
double RetornaRateio(double rValorItem, double rValorRatear, double rValorTotal)
{
    const QString tag = "[TdmGlobal.RetornaRateio]";
    Log(tag, "Valor do Item:" + Num(rValorItem));
    Log(tag, "Valor A Ratear:" + Num(rValorRatear));
    Log(tag, "Valor Total:" + Num(rValorTotal));
    // The item's proportional share: an item of 200 in a total of 1000 takes 10 of a freight of
    // 50. A total that is not above 0 yields 0 instead of a division by zero, and so does an
    // amount that is not above 0, which is why callers pass discounts as positive and subtract the
    // share themselves.
    const double r = (rValorRatear > 0 && rValorTotal > 0) ? rValorItem * (rValorRatear / rValorTotal) : 0;
    Log(tag, "Resultado:" + Num(r));
    return r;
}

// The totals received are copied first and the item is added at the end, so an item without IPI
// returns them unchanged and the caller can always carry them on to the next item.
SaidaIPI CalculaBaseValorIPI(const EntradaIPI& e, const ConfigIPI& c, const QString& tag)
{
    SaidaIPI s;
    s.rTotalIPI = e.rTotalIPI;
    s.rTotalBCIIPI = e.rTotalBCIIPI;
    Log(tag, "rIPISelo:" + Num(c.rIPISelo));
    Log(tag, "rPercentualIPI:" + Num(e.rPercentualIPI));
    if (!(e.rPercentualIPI > 0 || c.rIPISelo > 0))
        return s;
    Log(tag, "((rPercentualIPI>0) or (rIPISelo>0))");
    s.rItBaseIPI = e.rValorTotal;
    Log(tag, "rValorTotal:" + Num(e.rValorTotal));
    QString sIPISelo;
    if (c.bPorItem) {
        // a document total of 0 gives no share (the item keeps its own base)
        auto parte = [&](double valor) { return RetornaRateio(e.rValorLiquidoItem, valor, e.rTotalDocumento); };
        // Charges are gathered here with their sign before touching the base. A share already
        // worked out for the item is preferred to a new proportion, so the cents match the earlier
        // apportionment. An item of 100 with a freight share of 10 and a discount share of 5 gets
        // a base of 105.
        double rValorAdicional = 0;
        if (c.ofIPIFrete == "S" && (e.rValorFrete > 0 || e.rItValorFreteRateado > 0)) {
            Log(tag, "rItValorFreteRateado:" + Num(e.rItValorFreteRateado));
            Log(tag, "rValorFrete:" + Num(e.rValorFrete));
            rValorAdicional += e.rItValorFreteRateado > 0 ? e.rItValorFreteRateado : parte(e.rValorFrete);
        }
        if (c.ofIPIDesconto == "S" && (e.rValorDesconto > 0 || e.rItValorDescontoRateado > 0))
            rValorAdicional -= e.rItValorDescontoRateado > 0 ? e.rItValorDescontoRateado : parte(e.rValorDesconto);
        if (c.ofIPISeguro == "S" && (e.rValorSeguro > 0 || e.rItValorSeguroRateado > 0))
            rValorAdicional += e.rItValorSeguroRateado > 0 ? e.rItValorSeguroRateado : parte(e.rValorSeguro);
        if (c.ofIPIOutros == "S" && (e.rValorOutros > 0 || e.rItValorOutrosRateado > 0))
            rValorAdicional += e.rItValorOutrosRateado > 0 ? e.rItValorOutrosRateado : parte(e.rValorOutros);
        Log(tag, "rValorAdicional:" + Num(rValorAdicional));
        if (c.ofIPIFrete == "S" || c.ofIPIDesconto == "S" || c.ofIPISeguro == "S" || c.ofIPIOutros == "S")
            s.rItBaseIPI = e.rValorTotal + rValorAdicional;
        // Filled only for an item with its own operation; otherwise it stays empty and the value
        // below is taken by percentage.
        sIPISelo = c.VAL_ITEM_IPI;
    }
    Log(tag, "rItBaseIPI:" + Num(s.rItBaseIPI));
    // With "P" the tax is a fixed amount per unit: 12 units at 0.50 give 6.00, whatever the price.
    // The base is still reported and added to the running total.
    if (sIPISelo != "P") {
        Log(tag, "rItValorIPI=arredonda2monetario((rPercentualIPI/100)* (rItBaseIPI))");
        s.rItValorIPI = Arredonda2Monetario((e.rPercentualIPI / 100) * s.rItBaseIPI);
    } else {
        Log(tag, "rQuantidade:" + Num(e.rQuantidade));
        Log(tag, "rItValorIPI=arredonda2monetario(rQuantidade*rIPISelo)");
        s.rItValorIPI = Arredonda2Monetario(e.rQuantidade * c.rIPISelo);
    }
    // The total grows by the value already rounded to cents, so it equals the sum of the items'
    // values.
    s.rTotalIPI += s.rItValorIPI;
    s.rTotalBCIIPI += s.rItBaseIPI;
    Log(tag, "rItValorIPI:" + Num(s.rItValorIPI));
    Log(tag, "rTotalIPI:" + Num(s.rTotalIPI));
    Log(tag, "rTotalBCIIPI:" + Num(s.rTotalBCIIPI));
    return s;
}

// ---------------------------------------------------------------- ICMS
double PercentualPartilha(int ano)
{
    // The percentage of the DIFAL due to the destination state by year; PartilhaOuSubstituicao
    // gives the remainder to the origin. Years before 2016 give 0, so the whole difference would
    // fall to the origin.
    if (ano >= 2019)
        return 100;
    if (ano == 2018)
        return 80;
    if (ano == 2017)
        return 60;
    if (ano == 2016)
        return 40;
    return 0;
}

namespace {

// One item's ICMS as CalculaBaseValorICMS reckons it: its inputs, what it answers and the bases one step hands to
// the next, in the routine's order.
struct CalculoICMS {
    // Members are initialised in the order they are declared, not in the order of this list. op
    // must therefore stay declared before sSomarBaseIPI, sST, rCreditoICMS and sSTRedProp, which
    // read it. Without an item operation op holds its default values, the IPI rule comes from the
    // input and the credit rate is 0.
    CalculoICMS(const EntradaICMS& e_, const ConfigICMS& c_, const QString& tag_)
        : e(e_), c(c_), tag(tag_), op(c_.operacaoItem ? *c_.operacaoItem : OperacaoItemICMS{}),
          sSomarBaseIPI(c_.operacaoItem ? op.BASE_CALC_IPI : e_.sSomarBaseIPI), sST(op.COD_TRIB),
          rCreditoICMS(!c_.operacaoItem ? 0 : (op.OFPERMITEICMSCREDITO == "N" ? op.OFICMSCREDITO : c_.UGICMSCREDITO)),
          rItSubstRed(c_.rItSubstRed), sSTRedProp(op.OFICMSSUBSTREDTIPO), rValorTotal(e_.rValorTotal),
          nf(e_.rValorTotalNFBruto), it(e_.rValorTotalITBruto), pICMS(e_.rPercentualICMS),
          pST(e_.rPercentualSubstICMS), mva(e_.rItSubst), red(e_.rItRedICMS)
    {
        // Seeded from the input so that what is returned is the running total including this item.
        s.rTotalICMS = e.rTotalICMS;
        s.rTotalBCIICMS = e.rTotalBCIICMS;
        if (!c.operacaoItem)
            Log(tag, "Não Populou variaveis, pois não é para calcular por item");
    }

    // The input, the settings and the tag are held by reference, so the object must not outlive
    // the call that built it.
    const EntradaICMS& e;
    const ConfigICMS& c;
    const QString& tag;
    SaidaICMS s;
    const OperacaoItemICMS op;
    // The letter says where the IPI enters: "S" the own base, "A" the substitution's base after
    // its reduction, "B" the substitution's base before the margin, and also the own base when
    // that is reduced.
    const QString sSomarBaseIPI, sST;
    const double rCreditoICMS, rItSubstRed;
    const QString sSTRedProp;
    // Starts as the item's total and grows with each charge. rValorRateio holds only the charges,
    // because the reduced base starts again from the gross item value (it) instead of from this
    // total.
    double rValorTotal;
    double rValorRateio = 0, rItBaseICMSParaST = 0, rValorBaseSemReducao = 0;
    // nf is the document's gross total and it the item's; a document-level charge is shared as
    // charge / nf * it.
    const double nf, it;
    const double pICMS, pST, mva, red;
    // the DIFAL's and the sharing's settings
    double rAliqICMSDest = 0, rAliqFCPST = 0;
    int tipo = 1;
    bool bPartilha = false, bDifal = false, beneficio = false;
    // Set by base type 7 alone: the own ICMS taken out of that base, which must be subtracted
    // again from the destination's value.
    double rValICMSDuasBase = 0;

    void BasePropria();
    void ValorProprio();
    void Diferimento();
    void Substituicao();
    void CreditoELimites();
    void DadosDIFAL();
    void BaseDIFAL();
    void PartilhaOuSubstituicao();
    void FCP();
    double Divisor(double aliquota) const;
};

// The item's own base with the freight, expenses, insurance and discount the operation adds, the reduction, and
// the guideline value that may stand as the substitution's base.
void CalculoICMS::BasePropria()
{
    Log(tag, "(rPercentualICMS>0) or (rCreditoICMS>0) or ( sST = \"30\" )");
    // Feeds both accumulators together, so the reduced and the unreduced path see the same
    // charges.
    auto soma = [&](double v) { rValorTotal += v; rValorRateio += v; };
    // "S" and "I" bring the freight into the own base. "A" is left for Substituicao, which adds it
    // to the substitution's base only. The test on nf also protects the division below.
    if ((op.OFICMSFRETE == "S" || op.OFICMSFRETE == "I") && (e.rValorFrete > 0 || e.rItValorFreteRateado > 0) &&
        nf > 0) {
        if (e.rItValorFreteRateado > 0) {
            Log(tag, "Passou o frete rateado já calculado no item");
            soma(e.rItValorFreteRateado);
        } else {
            Log(tag, "Não tem frete rateado calculado no item...vai calcular rValorFrete/(rValorTotalNFBruto)");
            // A freight of 50 in a document of 1000 adds 10 to an item of 200.
            soma(e.rValorFrete / nf * it);
        }
    }
    if (op.OFICMSOUTROS == "S" && e.rValorOutros > 0 && nf > 0)
        soma(e.rValorOutros / nf * it);
    if (bDetectarErroSQL)
        MostraAviso("Valor total com outros: " + Num(rValorTotal));
    if (op.OFICMSSEGURO == "S" && e.rItValorSeguroRateado > 0 && nf > 0)
        soma(e.rItValorSeguroRateado);
    // The general discount must be above 0 even when the item already has its share; the share
    // only decides the amount. It enters negative, lowering both accumulators.
    if (op.OFICMSDESCONTO == "S" && e.rValorDescontoGeral > 0 && nf > 0)
        soma(-(e.rItValorDescontoRateado > 0 ? e.rItValorDescontoRateado : e.rValorDescontoGeral / nf * it));
    if (bDetectarErroSQL)
        MostraAviso("Valor total : " + Num(rValorTotal) + "\rValor rValorTotalITBruto: " + Num(it) +
                    "\rValor rValorDescontoGeral: " + Num(e.rValorDescontoGeral) +
                    "\rValor rValorTotalNFBruto: " + Num(nf) + "\rValor total Rateio: " + Num(rValorRateio) +
                    "\rValor total subtraído : " + Num(rValorTotal));
    // Only rValorTotal takes the IPI here. The reduced path does not use that total, so it adds
    // the IPI to rValorRateio on its own account below.
    if (sSomarBaseIPI == "S")
        rValorTotal += e.rItValorIPI;
    // With "30" the item gets no own base; the full amount goes only to the base the substitution
    // starts from.
    if (sST != "30") {
        if (e.rItRedICMS > 0) {
            Log(tag, "Vai Calcular Redução");
            if (sSomarBaseIPI == "S" || sSomarBaseIPI == "B")
                rValorRateio += e.rItValorIPI;
            // rItRedICMS is the percentage of the base that remains, not the part removed: 1000 at
            // 60 gives a base of 600. The substitution's base keeps the full 1000, since
            // Substituicao decides whether to reduce it.
            s.rTotalBCIICMS += (it + rValorRateio) * (e.rItRedICMS / 100);
            rValorBaseSemReducao = it + rValorRateio;
            s.rItBaseICMS = (it + rValorRateio) * (e.rItRedICMS / 100);
            rItBaseICMSParaST = it + rValorRateio;
            if (bDetectarErroSQL)
                MostraAviso("Tratando redução - BCI Tot Item com Rateio: " + Num(it + rValorRateio) +
                            "\r% Red Base:" + Num(e.rItRedICMS) + "\rTratando redução - BCI Tot Red: " +
                            Num(s.rTotalBCIICMS) + "\rBCI Item:" + Num(s.rItBaseICMS) + "\rBCI ST " +
                            Num(rItBaseICMSParaST));
        } else {
            Log(tag, "rItRedICMS =0");
            s.rTotalBCIICMS += rValorTotal;
            s.rItBaseICMS = rValorTotal;
            rItBaseICMSParaST = rValorTotal;
        }
    } else {
        rItBaseICMSParaST = rValorTotal;
    }
    if (op.OFPAUTAFISCAL == "S" && !e.sCodigoProduto.isEmpty()) {
        Log(tag, "Verificando Pauta Fiscal");
        const double unitario = (rValorTotal > 0 && e.rQuantidade > 0) ? rValorTotal / e.rQuantidade : 0;
        if (bDetectarErroSQL)
            MostraAviso("Pauta Fiscal\rValor Unit Item: " + Num(unitario) + "\rprPautaFiscalValor:" +
                        Num(c.rPFiscalValor) + "\rPRPAUTAFISCALPERC:" + Num(c.rPFiscalPerc) +
                        "\rBase ICMS para ST:" + Num(rItBaseICMSParaST));
        // The guideline replaces the substitution's base when its percentage reaches the item's
        // unit value. With a guideline of 10 at 80% the limit is 8: a unit value of 7.50 is
        // replaced by 10 x quantity, while one of 9 stands.
        if (c.rPFiscalPerc / 100 * c.rPFiscalValor >= unitario) {
            Log(tag, "rItBaseICMSParaST := rPFiscalValor * rQuantidade");
            rItBaseICMSParaST = c.rPFiscalValor * e.rQuantidade;
        }
    }
}

// The own value, or its desoneration.
void CalculoICMS::ValorProprio()
{
    // Rounded before the value is taken, so a reduced item's value can be rechecked from the base
    // and rate it is stored with.
    s.rItBaseICMS = Arredonda2Monetario(s.rItBaseICMS);
    if (e.rPercentualICMS > 0) {
        if (e.rItRedICMS > 0) {
            Log(tag, "Reduzindo ICMS");
            s.rItValorICMS = Arredonda2Monetario((e.rPercentualICMS / 100) * s.rItBaseICMS);
            s.rTotalICMS += s.rItValorICMS;
        } else {
            Log(tag, "Sem Redução de ICMS");
            s.rItValorICMS = Arredonda2Monetario((e.rPercentualICMS / 100) * rValorTotal);
            s.rTotalICMS += s.rItValorICMS;
            if (c.sICMSZeroItem == "D") {
                Log(tag, "Desoneração de ICMS vai zera icms e colocar o valor no valor de desoneração");
                // The value has to be copied before it is cleared two lines below.
                s.rValorDesoneracao = s.rItValorICMS;
                s.rTotalICMS = 0;
                s.rItValorICMS = 0;
                s.rItBaseICMS = 0;
            }
        }
        if (bDetectarErroSQL)
            MostraAviso("Tratando % ICMS - rItBaseICMS: " + Num(s.rItBaseICMS) + "\rrPercentualICMS:" +
                        Num(e.rPercentualICMS) + "\rrItValorICMS:" + Num(s.rItValorICMS));
    }
}

// The deferred part (unrounded).
void CalculoICMS::Diferimento()
{
    // Only "51" with a value left to defer. An ICMS of 180 with 40% deferred keeps 180 as the
    // operation's value, defers 72 and leaves 108, and it is the 108 that the later steps
    // subtract.
    if (sST == "51" && op.OFPERCDIFERIMENTO > 0 && s.rItValorICMS > 0) {
        Log(tag, "Calculando Diferimento");
        s.rPercDifICMS = op.OFPERCDIFERIMENTO;
        s.rValorICMSOperacao = s.rItValorICMS;
        s.rValorICMSDif = s.rItValorICMS * s.rPercDifICMS / 100;
        s.rItValorICMS = s.rItValorICMS - s.rValorICMSDif;
    }
}

// The substitution's base and value.
void CalculoICMS::Substituicao()
{
    // The "A" charges join the substitution's base without having touched the own one. This has to
    // come before the margin so that they are marked up as well.
    if (nf > 0) {
        if (op.OFICMSFRETE == "A" && (e.rValorFrete > 0 || e.rItValorFreteRateado > 0))
            rItBaseICMSParaST += e.rItValorFreteRateado > 0 ? e.rItValorFreteRateado : it * (e.rValorFrete / nf);
        if (op.OFICMSOUTROS == "A" && e.rValorOutros > 0)
            rItBaseICMSParaST += it * (e.rValorOutros / nf);
        if (op.OFICMSSEGURO == "A" && e.rItValorSeguroRateado > 0)
            rItBaseICMSParaST += e.rItValorSeguroRateado;
    }
    s.rItBaseSubst = 0;
    s.rItValorSubst = 0;
    rItBaseICMSParaST = Arredonda2Monetario(rItBaseICMSParaST);
    if (pST != 0 || sST == "30") {
        // The reduction is applied first so that the IPI stays whole: 1000 at 60 with an IPI of 50
        // gives 650, not 630.
        if (sSomarBaseIPI == "A") {
            if (red > 0 && !(rItSubstRed > 0) && rItBaseICMSParaST > 0 && sSTRedProp != "N") {
                Log(tag, "Vai aplicar redução");
                rItBaseICMSParaST = Arredonda2Monetario(rItBaseICMSParaST * (red / 100));
            }
            rItBaseICMSParaST += e.rItValorIPI;
        }
        // With "B" and a reduction the IPI already came in through rValorRateio in BasePropria, so
        // adding it again would count it twice. Only the unreduced "B" adds it here. A margin of
        // 40 turns 1000 into 1400.
        if (sSomarBaseIPI != "B" || red > 0)
            s.rItBaseSubst = Arredonda2Monetario(rItBaseICMSParaST * (1 + mva / 100));
        else
            s.rItBaseSubst = Arredonda2Monetario((rItBaseICMSParaST + e.rItValorIPI) * (1 + mva / 100));
        // "A" was reduced before its IPI was added, hence its exclusion. The own reduction also
        // gives way when the substitution has a reduction of its own or the operation says "N".
        if (sSomarBaseIPI != "A" && red > 0 && !(rItSubstRed > 0) && s.rItBaseSubst > 0 && sSTRedProp != "N")
            s.rItBaseSubst = Arredonda2Monetario(s.rItBaseSubst * (red / 100));
        // Here the substitution's own reduction cuts the base but the own ICMS is subtracted in
        // full: 1400 at 50 is 700, 18% of it is 126, and less an own value of 120 leaves 6.
        if (rItSubstRed > 0 && s.rItBaseSubst > 0 && sSTRedProp == "N") {
            s.rItBaseSubst = s.rItBaseSubst * (rItSubstRed / 100);
            s.rItValorSubst = Arredonda2Monetario(s.rItBaseSubst * (pST / 100) - s.rItValorICMS);
        } else if (rItSubstRed > 0 && mva > 0 && pICMS > 0) {
            // The own ICMS is subtracted only in proportion to the reduced base and the two rates:
            // a reduction of 60 with rates of 18 and 12 gives 90, so 90% of the own value comes
            // off. The condition on pICMS keeps this from dividing by zero.
            const double rAuxiliar = rItSubstRed * pST / pICMS;
            s.rItValorSubst = Arredonda2Monetario(s.rItBaseSubst * (pST / 100) * (rItSubstRed / 100) -
                                                  s.rItValorICMS * (rAuxiliar / 100));
            // The base is reduced only after the value, whose formula already applies the
            // reduction; swapping the two lines would reduce it twice.
            s.rItBaseSubst = Arredonda2Monetario(s.rItBaseSubst * (rItSubstRed / 100));
        } else if (mva >= 0) {
            // The plain case: a base of 1400 at 18% is 252, less an own ICMS of 120, gives 132. A
            // negative result is raised to 0 in CreditoELimites.
            s.rItValorSubst = Arredonda2Monetario(s.rItBaseSubst * (pST / 100) - s.rItValorICMS);
        } else {
            s.rItValorSubst = Arredonda2Monetario(s.rItBaseSubst * (pST / 100));
            // shown to every user, debug switch or not
            MostraAviso("*** rItValorSubst[" + Num(s.rItValorSubst) + "] :=Trunc2Casas(  rItBaseSubst[" +
                        Num(s.rItBaseSubst) + "] * (rPercentualSubstICMS[" + Num(pST) + "]/100) ) ***");
        }
    }
    // An average tax burden replaces the value found above, and the base is then worked backwards
    // so that base x rate equals own ICMS plus substitution. A base of 1000 at a burden of 5 gives
    // 50; with an own value of 120 and a rate of 17 the new base is 170 / 0.17 = 1000.
    if (op.OFCARGATRIBUTARIAMEDIA > 0 && pST > 0) {
        s.rItValorSubst = Arredonda2Monetario(s.rItBaseSubst * (op.OFCARGATRIBUTARIAMEDIA / 100));
        s.rItBaseSubst = Arredonda2Monetario((s.rItValorICMS + s.rItValorSubst) / (pST / 100));
    }
}

// The credit (unrounded), then no base or value below zero.
void CalculoICMS::CreditoELimites()
{
    s.rCreditoICMSPerc = rCreditoICMS;
    if (rCreditoICMS > 0 && s.rItBaseICMS > 0)
        s.rCreditoICMSValor = s.rItBaseICMS * rCreditoICMS / 100;
    // The subtractions above can go below zero when the own ICMS exceeds the substitution's tax.
    // The limits come before the DIFAL steps, which read these bases and values.
    s.rItBaseSubst = qMax(0.0, s.rItBaseSubst);
    s.rItValorSubst = qMax(0.0, s.rItValorSubst);
    s.rItValorICMS = qMax(0.0, s.rItValorICMS);
    s.rTotalICMS = qMax(0.0, s.rTotalICMS);
}

void CalculoICMS::DadosDIFAL()
{
    rAliqICMSDest = op.OFICMSALIQINTDEST;
    rAliqFCPST = op.OFPERCFCPST;
    // An operation with type 0 is treated as type 1, the single base.
    tipo = op.OFTIPOCALCBASEDIFAL == 0 ? 1 : op.OFTIPOCALCBASEDIFAL;
    s.rAliqFCPUFDest = op.OFICMSALIQCPDEST;
    // The operation decides the sharing when it has the setting at all, even to turn it off; the
    // general setting is used only when there is no operation or its setting is absent.
    bPartilha = (c.operacaoItem && op.OFCALCULARPARTILHA) ? *op.OFCALCULARPARTILHA == 1 : c.bPartilhar;
    bDifal = op.OFCALCULARDIFAL == 1;
    Log(tag, QString("Calcular DIFAL:") + (bDifal ? "True" : "False"));
    Log(tag, QString("Calcular Partilha:") + (bPartilha ? "True" : "False"));
    Log(tag, "Tipo da Base do DIFAL:" + QString::number(tipo));
    beneficio = op.OFBENEFICIOFISCALDEST == 1 && op.OFPERCBENEFICIOFISCALDEST > 0;
    rValICMSDuasBase = 0;
}

// Turns a rate into the divisor that puts the tax inside its own base: 18 gives 0.82. A rate of
// 100 would give 0, hence the error.
double CalculoICMS::Divisor(double aliquota) const
{
    if (aliquota == 100)
        MostraErro(QStringLiteral("Alíquota interna do estado de destino de 100%: não é possível calcular o DIFAL."));
    return 1 - aliquota / 100;
}

// The destination's base and value by the operation's type of base.
void CalculoICMS::BaseDIFAL()
{
    double base = 0;
    // the destination's rate is the item's for every base type (the DIFAL moved into ST is stored with it)
    s.rAliqICMSUFDest = rAliqICMSDest;
    switch (tipo) {
    case 2:
        // The own ICMS comes out and the destination's rate plus FCP goes in: 1000 less 120 is
        // 880, and at 18 + 2 it becomes 880 / 0.80 = 1100. The raised rate stays in rAliqICMSDest,
        // so the value here and the sharing later also use 20.
        Log(tag, "duas bases");
        base = Arredonda2Monetario(s.rItBaseICMS - s.rItValorICMS);
        rAliqICMSDest = rAliqICMSDest + s.rAliqFCPUFDest;
        base = Arredonda2Monetario(base / Divisor(rAliqICMSDest));
        break;
    case 4:
        // Uses the difference between the rates: 18 + 2 - 12 = 8, so 1000 becomes 1000 / 0.92 =
        // 1086.96. As the rate is already a difference, the value below subtracts nothing more.
        base = Arredonda2Monetario(s.rItBaseICMS);
        rAliqICMSDest = rAliqICMSDest + s.rAliqFCPUFDest - pICMS;
        base = Arredonda2Monetario(base / Divisor(rAliqICMSDest));
        break;
    case 3:
    case 6:
        // Prefers the substitution's base, then the base before the reduction, then the own base.
        // The middle one is filled only when BasePropria applied a reduction.
        base = s.rItBaseSubst > 0 ? s.rItBaseSubst : (rValorBaseSemReducao > 0 ? rValorBaseSemReducao : s.rItBaseICMS);
        break;
    case 5:
        Log(tag, "Duas Bases (SN)");
        // Takes out the credit rate instead of the ICMS: 1000 with a credit of 2 is 980, which at
        // a destination rate of 18 becomes 1195.12.
        base = s.rItBaseICMS - s.rItBaseICMS * rCreditoICMS / 100;
        base = Arredonda2Monetario(base / Divisor(rAliqICMSDest));
        break;
    case 7: {
        Log(tag, "7 - Duas Bases (Sem Redução)");
        // Starts from the unreduced item with its charges. For 1000 at an own rate of 12, 120 is
        // set aside, 880 / 0.82 gives 1073.17, and 18% of that less the 120 is 73.17.
        base = it + rValorRateio;
        // the IPI that entered the own base without a reduction belongs to the consumer's base too
        if (sSomarBaseIPI == "S" && !(red > 0))
            base += e.rItValorIPI;
        // The benefit has to come before the own ICMS is taken out, so that both are reckoned on
        // the reduced amount. The common reduction after the switch skips type 7 for this reason.
        if (beneficio)
            base = Arredonda2Monetario(base * (1 - op.OFPERCBENEFICIOFISCALDEST / 100));
        rValICMSDuasBase = pICMS * base / 100;
        base = base - base * pICMS / 100;
        base = base / Divisor(rAliqICMSDest);
        break;
    }
    default:
        Log(tag, "Base única");
        // Type 1 and unlisted types use one base for both states, the substitution's when there is
        // one.
        base = s.rItBaseSubst > 0 ? s.rItBaseSubst : s.rItBaseICMS;
    }
    if (tipo != 7 && beneficio) {
        Log(tag, "Vai reduzir a base do DIFAL por beneficio fiscal em " + Num(op.OFPERCBENEFICIOFISCALDEST) + "%");
        // Unlike rItRedICMS, this percentage is the part removed: 1000 with a benefit of 10 gives
        // 900.
        base = Arredonda2Monetario(base * (1 - op.OFPERCBENEFICIOFISCALDEST / 100));
    }
    s.rBaseICMSUFDest = base;
    // The base is the same field for all types, but what is subtracted differs: nothing for 4, the
    // own rate for 5, the ICMS set aside for 7 and the item's own ICMS for the rest.
    if (tipo == 4)
        s.rValorICMSDestino = Arredonda2Monetario(base * rAliqICMSDest / 100);
    else if (tipo == 5)
        s.rValorICMSDestino = (rAliqICMSDest - pICMS) * base / 100;
    else if (tipo == 7)
        s.rValorICMSDestino = Arredonda2Monetario(Arredonda2Monetario(base * rAliqICMSDest / 100)) - rValICMSDuasBase;
    else
        s.rValorICMSDestino = Arredonda2Monetario(Arredonda2Monetario(base * rAliqICMSDest / 100) - s.rItValorICMS);
    s.rValorICMSOrigem = 0;
}

// The sharing between the states, or, without it, the DIFAL moved into the substitution.
void CalculoICMS::PartilhaOuSubstituicao()
{
    if (bPartilha) {
        // In this case the destination's value and base stay as BaseDIFAL left them, neither split
        // nor moved into the substitution.
        if (sST == "10" && c.UGCRT != "1" && c.sUFOrigem == "RS") {
            Log(tag, "NÃO Vai calcular partilha de icms, pois a ST é 10 e o emitente é do RS");
        } else {
            if (!e.sChaveReferente.trimmed().isEmpty())
                Log(tag, "Vai calcular pela data da chave referente");
            // Without a valid reference date the split depends on the day the calculation runs, so
            // recalculating an older document needs its date passed in.
            const QDate referencia = c.dDataReferencia.isValid() ? c.dDataReferencia : QDate::currentDate();
            const double rPercPartilhaICMS = PercentualPartilha(referencia.year());
            s.rAliqICMSUFDest = rAliqICMSDest;
            double rValICMSDest = s.rBaseICMSUFDest * s.rAliqICMSUFDest / 100;
            // the interstate ICMS is the item's own: a grossed-up base (type 2) would retain more than was charged
            double rValICMSInterestadualRetido =
                (red > 0 || tipo == 2) ? s.rItValorICMS : s.rBaseICMSUFDest * pICMS / 100;
            // For types 6 and 7 BaseDIFAL has already subtracted the own ICMS, so its result is
            // taken as it is; subtracting again would count it twice.
            if (tipo == 6 || tipo == 7) {
                Log(tag, "Zerou o ValICMSInterestadualRetido");
                rValICMSInterestadualRetido = 0;
                rValICMSDest = s.rValorICMSDestino;
            }
            // The difference is rounded before it is split. In a 2018 document a difference of 60
            // gives 48 to the destination and 12 to the origin; from 2019 on the destination takes
            // it all.
            if (pICMS > 0)
                s.rValorICMSDestino =
                    Arredonda2Monetario(rValICMSDest - rValICMSInterestadualRetido) * rPercPartilhaICMS / 100;
            if (pICMS < 100)
                s.rValorICMSOrigem =
                    Arredonda2Monetario(rValICMSDest - rValICMSInterestadualRetido) * ((100 - rPercPartilhaICMS) / 100);
            Log(tag, "Arredonda valores");
            s.rValorICMSDestino = Arredonda2Monetario(s.rValorICMSDestino);
            s.rValorICMSOrigem = Arredonda2Monetario(s.rValorICMSOrigem);
            // The origin's share is dropped only after the split, so the destination's part does
            // not grow to make up for it. Options 1 and 3 keep the share.
            if (c.UGCRT == "1" && op.OFOPCOESGERAIS != 1 && op.OFOPCOESGERAIS != 3) {
                Log(tag, "Zerou partilha de ICMS de Origem pois é simples nacional");
                s.rValorICMSOrigem = 0;
            }
        }
    } else if (bDifal && !(rAliqFCPST > 0) && op.OFSOMARFCPNOICMS != "S") {
        Log(tag, "Tem calculo do DIFAL mas NÃO tem Partilha");
        Log(tag, "Valor do DIFAL vai ser jogado para ST");
        // The DIFAL replaces whatever Substituicao found, and the destination's fields are cleared
        // so the same tax is not reported twice. The flag tells the caller that the substitution
        // now holds the DIFAL.
        s.rItValorSubst = s.rValorICMSDestino;
        s.rItBaseSubst = s.rBaseICMSUFDest;
        s.rValorICMSDestino = 0;
        s.rBaseICMSUFDest = 0;
        s.bSubstituicaoMovida = true;
    }
}

// FCP and FCP-ST.
void CalculoICMS::FCP()
{
    if (rAliqFCPST > 0) {
        s.rBaseFCPST = s.rItBaseSubst;
        s.rPercFCPST = rAliqFCPST;
        s.rValorFCPST = Arredonda2Monetario(s.rBaseFCPST * s.rPercFCPST / 100);
    }
    // Reads the substitution's base after the previous step, which may have just moved the DIFAL
    // into it; an item with such a base keeps its FCP rate. This must also come before the FCP
    // value below, which uses the rate cleared here.
    if (c.UGCRT == "1" && !(s.rItBaseSubst > 0) && op.OFOPCOESGERAIS != 2 && op.OFOPCOESGERAIS != 3) {
        Log(tag, "Zerou base de destino e aliquota FCP pois é simples nacional");
        s.rBaseICMSUFDest = 0;
        s.rAliqFCPUFDest = 0;
    }
    s.rValorICMSDestino = qMax(0.0, s.rValorICMSDestino);
    s.rValorICMSOrigem = qMax(0.0, s.rValorICMSOrigem);
    // The FCP is taken on the item's own base, not on the destination's, and without a rate the
    // base is cleared too.
    s.rBaseFCP = s.rItBaseICMS;
    s.rValorFCP = Arredonda2Monetario(s.rItBaseICMS * s.rAliqFCPUFDest / 100);
    if (!(s.rAliqFCPUFDest > 0))
        s.rBaseFCP = 0;
    // The substitution's FCP is charged net of the own one: 2% of 1400 is 28, less 2% of 1000,
    // which is 20, leaves 8. It has to follow the own FCP just calculated.
    if (rAliqFCPST > 0) {
        Log(tag, "Vai diminuir o valor do FCP do FCP-ST (Rejeição 860)");
        s.rValorFCPST = s.rValorFCPST - s.rValorFCP;
    }
}

} // namespace

SaidaICMS CalculaBaseValorICMS(const EntradaICMS& e, const ConfigICMS& c, const QString& tag)
{
    CalculoICMS k(e, c, tag);
    // The credit rate and "30" also need this step at a rate of 0, because it fills the base for
    // the credit and the one for the substitution. When it is skipped those start from 0 and the
    // remaining steps still run.
    if (e.rPercentualICMS > 0 || k.rCreditoICMS > 0 || k.sST == "30")
        k.BasePropria();
    // OFICMSZERO "N" ends the routine
    const QString icmsZero = c.operacaoItem ? c.sICMSZeroItem : c.sICMSZeroDocumento;
    // Stops after the base: no value, substitution, DIFAL or FCP is calculated, and the flag lets
    // the caller tell this from an ordinary result of zero.
    if (icmsZero == "N") {
        k.s.bEncerrouICMSZero = true;
        return k.s;
    }
    k.ValorProprio();
    k.Diferimento();
    k.Substituicao();
    k.CreditoELimites();
    k.DadosDIFAL();
    // Either setting needs the destination's base: the sharing splits it and the DIFAL without
    // sharing moves it into the substitution.
    if (k.bDifal || k.bPartilha)
        k.BaseDIFAL();
    k.PartilhaOuSubstituicao();
    k.FCP();
    return k.s;
}

// ---------------------------------------------------------------- other taxes
SaidaOutros CalculaOutrosImpostosItem(const EntradaOutros& e, const ConfigOutros& c, const QString& tag)
{
    SaidaOutros s;
    // Goes down with each tax withheld from the payment; taxes that are only calculated leave it
    // alone.
    s.rTotalDocumento = e.rTotalDocumento;
    const bool porItem = PorItem(e.sCalculaPorItem, e.sCodOpIt) && c.operacaoItem;
    Log(tag, "Utiliza operação por item: " + e.sCalculaPorItem);
    if (porItem) {
        const OperacaoItemOutros& op = *c.operacaoItem;
        const double total = e.rValorTotalItem, ipi = e.rItValorIPI, frete = e.rFreteRateado;
        // For a service each tax needs its own OFSRV flag set to "S"; goods ignore those flags.
        const bool servico = e.sOrigemItem == "7";
        if (op.OFCALCPISBASE == "D")
            s.rPercPISNC = op.OFPERCPISDESQNAOCUMULATIVO;
        if (op.OFCALCCOFINSBASE == "D")
            s.rPercCOFINSNC = op.OFPERCCOFINSDESQNAOCUMULATIVO;

        // PIS and COFINS share one rule
        auto contribuicao = [&](const QString& nome, const QString& baseTipo, const QString& calc, double aliquota,
                                double acima, double& valor, double& base, double& retido, double& perc) {
            double rBaseComplemento = 0;
            // These base types start from the charges and the IPI less the discount, and "R" takes
            // the ICMS out as well. An item of 1000 with a freight of 50, a discount of 30 and an
            // ICMS of 180 is taxed on 840 with "R" and on 1020 with the other two.
            if (Em(baseTipo, {"C", "D", "R"})) {
                rBaseComplemento = frete + e.rSeguroRateado + e.rOutrosRateado;
                if (op.OFENQUADRAIPI != "A" && Trunc2Casas(ipi) > 0)
                    rBaseComplemento += ipi;
                if (e.rDescontoRateado > 0)
                    rBaseComplemento -= e.rDescontoRateado;
                if (baseTipo == "R")
                    rBaseComplemento -= e.rItValorICMS;
            } else {
                if (baseTipo == "I")
                    rBaseComplemento = ipi;
                // Placed after the "I" case because it replaces that amount, with the IPI already
                // included, rather than adding to it.
                if (calc == "B")
                    rBaseComplemento = ipi + frete;
            }
            perc = aliquota;
            if (Em(calc, {"S", "D", "R", "B"})) {
                Log(tag, "rValor" + nome + ":= ((rValorTotalItem+rBaseComplemento) * (rIt" + nome + "Perc/100))");
                valor = (total + rBaseComplemento) * (aliquota / 100);
            }
            // Only "S" withholds. A limit of 0 means there is none; otherwise the item's total
            // must be strictly above it, so a total equal to the limit is not withheld.
            if (calc == "S" && (acima == 0 || total > acima)) {
                s.rTotalDocumento -= (total + rBaseComplemento) * (aliquota / 100);
                retido = valor;
            }
            if (valor > 0)
                base = total + rBaseComplemento;
            // "V" discards the base found above and taxes the gain over the cost: a total of 100
            // with a cost of 70 at 2% gives a base of 30 and a value of 0.60.
            if (baseTipo == "V") {
                // PIS takes its rate on the rounded difference, COFINS on the difference itself
                const double diferenca = nome == "PIS" ? Arredonda2Monetario(total - c.Pco_Custo) : total - c.Pco_Custo;
                base = diferenca;
                valor = aliquota / 100 * diferenca;
            }
            base = Arredonda2Monetario(base);
            valor = Arredonda2Monetario(valor);
        };
        if (op.OFSRVPIS == "S" || !servico)
            contribuicao("PIS", op.OFCALCPISBASE, op.OFCALCPIS, op.OFPIS, op.OFPISACIMA, s.rValorPIS, s.rBasePIS,
                         s.rPISSub, s.rItPISPerc);
        // CSLL
        if (op.OFSRVCSLL == "S" || !servico) {
            const double rBaseComplemento = (op.OFCALCCSLL == "B" || op.OFCUPOMFISCAL == "1") ? ipi + frete : 0;
            if (Em(op.OFCALCCSLL, {"S", "D", "L", "R", "B"}))
                s.rValorCSLL = op.OFCSLL / 100 * (total + rBaseComplemento);
            if (op.OFCALCCSLL == "S" && (op.OFCSLLACIMA == 0 || total > op.OFCSLLACIMA)) {
                s.rTotalDocumento -= total * op.OFCSLL / 100;
                s.rCSLLSub = s.rValorCSLL;
            }
        }
        // IRRF
        if (op.OFSRVIRRF == "S" || !servico) {
            const double rBaseComplemento = (op.OFCALCIRRF == "B" || op.OFCUPOMFISCAL == "1") ? ipi + frete : 0;
            // Remembers exactly what was taken off the document total, so it can be given back if
            // the IRRF turns out too small to charge.
            double descontado = 0;
            if (Em(op.OFCALCIRRF, {"S", "D", "L", "R", "B"}))
                s.rValorIRRF = op.OFIRRF / 100 * (total + rBaseComplemento);
            if (op.OFCALCIRRF == "S" && (op.OFIRACIMA == 0 || total > op.OFIRACIMA)) {
                descontado = total * op.OFIRRF / 100;
                s.rTotalDocumento -= descontado;
                s.rIRRFSub = s.rValorIRRF;
            }
            if (s.rValorIRRF > 0) {
                Log(tag, "rItIRRFBase := (rValorTotalItem+rBaseComplemento)");
                s.rItIRRFBase = total + rBaseComplemento;
            }
            if (op.OFCUPOMFISCAL == "R" && s.rValorIRRF <= 10) {
                // an IRRF that is not charged is not withheld either: the document total gets it back
                s.rValorIRRF = 0;
                s.rItIRRFBase = 0;
                s.rIRRFSub = 0;
                s.rTotalDocumento += descontado;
            }
        }
        // INSS
        if (op.OFSRVINSS == "S" || !servico) {
            const double rBaseComplemento = (op.OFSRVINSS == "B" || op.OFCUPOMFISCAL == "1") ? ipi + frete : 0;
            // The deductions may exceed the item, so the base stops at 0: 1000 less 200 and 100
            // gives 700, while 200 less 300 gives 0.
            s.rItINSSBase = qMax(0.0, total + rBaseComplemento - e.rValorDeducao - e.rReducaoBaseINSS);
            if (Em(op.OFCALCINSS, {"S", "D", "R", "B"}))
                s.rValorINSS = op.OFINSS / 100 * s.rItINSSBase;
            if (op.OFCALCINSS == "S" && (op.OFINSSACIMA == 0 || total > op.OFINSSACIMA)) {
                s.rTotalDocumento -= s.rValorINSS;
                s.rINSSSub = s.rValorINSS;
            }
        }
        if (op.OFSRVCOFINS == "S" || !servico)
            contribuicao("COFINS", op.OFCALCCOFINSBASE, op.OFCALCCOFINS, op.OFCOFINS, op.OFCOFINSACIMA,
                         s.rValorCOFINS, s.rBaseCOFINS, s.rCOFINSSub, s.rItCOFINSPerc);
        if (op.FUNRURAL > 0) {
            s.rValorFunrural = total * op.FUNRURAL / 100;
            // The value is reported in either case; only the deduction from the document total
            // depends on the option.
            if (c.CPOPCAO != "U")
                s.rTotalDocumento -= s.rValorFunrural;
        }
        // Comes after the common PIS and COFINS rule so that the FL rates on the plain item total
        // overwrite its values and bases.
        if (op.OFCUPOMFISCAL == "G") {
            s.rValorCOFINS = total * c.FLCOFINS / 100;
            if (s.rValorCOFINS > 0)
                s.rBaseCOFINS = total;
            s.rValorPIS = total * c.FLPIS / 100;
            if (c.FLPIS > 0)
                s.rBasePIS = total;
        }
        // Looks at the month's sales plus this document, after the item's own deductions. Past
        // 5000, the tax earlier documents left unwithheld is collected here.
        if (c.NFTRANSACAO == "S" && c.servicoMes.rVendido + s.rTotalDocumento > 5000) {
            const ServicoMes& m = c.servicoMes;
            auto mes = [&](double semRetencao, double retido, const QString& calc, double& valor, double& sub) {
                if (semRetencao > retido && calc == "S") {
                    // What can be collected is limited to what is left of the document, and each
                    // call lowers it for the next, so PIS is served first, then COFINS, then CSLL.
                    // With 65 due, 20 withheld and 30 left in the total, 30 is taken instead of
                    // 45.
                    const double diferenca = qMin(semRetencao - retido, s.rTotalDocumento);
                    valor += diferenca;
                    sub += diferenca;
                    s.rTotalDocumento -= diferenca;
                }
            };
            mes(m.rPISSemRetencao, m.rPISRetido, op.OFCALCPIS, s.rValorPIS, s.rPISSub);
            mes(m.rCOFINSSemRetencao, m.rCOFINSRetido, op.OFCALCCOFINS, s.rValorCOFINS, s.rCOFINSSub);
            mes(m.rCSLLSemRetencao, m.rCSLLRetido, op.OFCALCCSLL, s.rValorCSLL, s.rCSLLSub);
            s.rTotalDocumento = qMax(0.0, s.rTotalDocumento);
        }
    }
    // Outside the per-item block, yet the rates are set only inside it, so it must follow the last
    // change to the two bases.
    s.rValorPISNC = s.rPercPISNC / 100 * s.rBasePIS;
    s.rValorCOFINSNC = s.rPercCOFINSNC / 100 * s.rBaseCOFINS;
    return s;
}

SaidaPercentuaisOutros RetornaPercentuaisOutros(const QString& sOrigem, const OperacaoItemOutros& op,
                                                double FLPIS, double FLCOFINS)
{
    SaidaPercentuaisOutros s;
    const bool servico = sOrigem == "7";
    // Gives rates, not values: a tax counts only with "S" or "D", so the "R" and "B" that
    // CalculaOutrosImpostosItem also accepts give 0 here, and the amount limits are not looked at.
    auto taxa = [&](const QString& srv, const QString& calc, double aliquota) {
        return (srv == "S" || !servico) && (calc == "S" || calc == "D") ? aliquota : 0.0;
    };
    s.rPIS = taxa(op.OFSRVPIS, op.OFCALCPIS, op.OFPIS);
    s.rCSLL = taxa(op.OFSRVCSLL, op.OFCALCCSLL, op.OFCSLL);
    s.rIRRF = taxa(op.OFSRVIRRF, op.OFCALCIRRF, op.OFIRRF);
    s.rINSS = taxa(op.OFSRVINSS, op.OFCALCINSS, op.OFINSS);
    s.rCOFINS = taxa(op.OFSRVCOFINS, op.OFCALCCOFINS, op.OFCOFINS);
    // As in the item calculation, "G" has the last word on PIS and COFINS, even for a service
    // whose flags gave 0.
    if (op.OFCUPOMFISCAL == "G") {
        s.rCOFINS = FLCOFINS;
        s.rPIS = FLPIS;
    }
    return s;
}

// ---------------------------------------------------------------- document level
SaidaBCIeICMS VerificaBCIeICMS(const EntradaBCIeICMS& e, const QString& OFICMSZERO)
{
    SaidaBCIeICMS s{e.rValorICMS, e.rBaseICMS};
    // With any other setting the value and base received go through as they came. With "N" both
    // are rebuilt from the document's totals.
    if (e.sAssumeICMS.toUpper() == "N") {
        if (e.rICMSOperacao > 0) {
            const double liquido = e.rTotalDocumento - e.rValorServico - e.rValorImune - e.rValorOutros - e.rValorFrete;
            // rPercCalc is the part of the base that stays, and 0 means no reduction, not a base
            // of 0: 900 at 60 gives 540. The IPI is added afterwards, so it is not reduced.
            s.rBaseICMS = e.rPercCalc > 0 ? liquido * e.rPercCalc / 100 : liquido;
            if (e.sSomarIPI == "S")
                s.rBaseICMS += e.rValorIPI;
        } else {
            s.rBaseICMS = 0;
        }
        s.rValorICMS = e.rICMSOperacao / 100 * s.rBaseICMS;
    }
    // Clears the value only; the base is still returned.
    if (OFICMSZERO == "N")
        s.rValorICMS = 0;
    return s;
}

void CalculaContribuicao(const OperacaoDocumento& op, const QString& CPOPCAO, double NFISENTOIR,
                         const BasesContribuicao& b, Contribuicoes& v, const QString& tag)
{
    auto imposto = [&](const char* nome, const QString& calc, double aliquota, const QString& srv, double& valor,
                       bool irrf) {
        // A tax with another setting keeps the value it came with and does not change the total.
        if (!Em(calc, {"D", "S", "R"}))
            return;
        // A rate of 0 keeps the value received instead of clearing it, and with "S" that value is
        // still withheld below.
        if (aliquota > 0)
            valor = aliquota / 100 * (srv == "S" ? b.rBaseServico : b.rBaseGeral);
        // The exemption limit is tested before the deduction, so an IRRF cleared here is not taken
        // from the total. It applies to services only and is strict: a base equal to the limit is
        // taxed.
        if (irrf && NFISENTOIR > 0 && b.rBaseServico < NFISENTOIR && op.OFSRVIRRF == "S")
            valor = 0;
        if (calc == "S")
            v.rTotal -= valor;
        Log(tag, QString(nome) + ":" + QString::number(valor, 'f', 6));
    };
    imposto("IRRF", op.OFCALCIRRF, op.OFIRRF, op.OFSRVIRRF, v.rIRRF, true);
    imposto("COFINS", op.OFCALCCOFINS, op.OFCOFINS, op.OFSRVCOFINS, v.rCOFINS, false);
    imposto("CSLL", op.OFCALCCSLL, op.OFCSLL, op.OFSRVCSLL, v.rCSLL, false);
    imposto("PIS", op.OFCALCPIS, op.OFPIS, op.OFSRVPIS, v.rPIS, false);
    imposto("INSS", op.OFCALCINSS, op.OFINSS, op.OFSRVINSS, v.rINSS, false);
    // "T" withholds the tax on the whole service base. "C" takes the deduction off the base first
    // and leaves the total untouched: 1000 less 200 at 5% gives 40, with nothing withheld.
    if (op.OFCALCISSQN == "T" && op.OFISSQN > 0) {
        v.rISSQN = op.OFISSQN / 100 * b.rBaseServico;
        v.rTotal -= v.rISSQN;
    } else if (op.OFCALCISSQN == "C" && op.OFISSQN > 0) {
        v.rISSQN = op.OFISSQN / 100 * (b.rBaseServico - b.rDeducaoISSQN);
    }
    if (op.FUNRURAL > 0) {
        v.rFunrural = op.FUNRURAL / 100 * b.rBaseFunrural;
        if (CPOPCAO != "U")
            v.rTotal = b.rBaseFunrural - v.rFunrural;
    }
}

EntradaImpostoOperacao CalculaImpostoOperacao(const EntradaImpostoOperacao& e, const ConfigImpostoOperacao& c,
                                              const QString& tag)
{
    // Works on a copy: amounts accumulate in s while the charges are read from e, so fields not
    // touched below return as received.
    EntradaImpostoOperacao s = e;
    const OperacaoDocumento& op = c.op;
    // When items already carry their charges, by either setting, adding them again at document
    // level would count them twice.
    const bool porDocumento = c.NFCALCULAPORITEM != "S" && c.NFCALCULAPORITEMOUTROS != "I";
    // Without a document rate the highest item rate stands in for it, and the same goes for the
    // IPI. A freight of 50 at 18 then adds 50 to the base and 9 to the value.
    const double fICMS = e.rICMS > 0 ? e.rICMS / 100 : c.rMaiorICMSItem / 100;
    const double fIPI = e.rIPI > 0 ? e.rIPI / 100 : c.rMaiorIPIItem / 100;
    if (porDocumento && (op.OFICMSFRETE == "S" || op.OFICMSFRETE == "I")) {
        s.rBaseICMS += e.rValorFrete;
        s.rValorICMS += fICMS * e.rValorFrete;
    }
    if (op.OFICMSDESCONTO == "S") {
        // Base and value are limited to 0 separately, since a discount can exceed what was
        // accumulated.
        s.rBaseICMS = qMax(0.0, s.rBaseICMS - e.rDescontoGeral);
        s.rValorICMS = qMax(0.0, s.rValorICMS - fICMS * e.rDescontoGeral);
    }
    if (op.OFICMSSEGURO == "S") {
        s.rBaseICMS += e.rValorSeguro;
        s.rValorICMS += fICMS * e.rValorSeguro;
    }
    if (bDetectarErroSQL)
        MostraAviso("Outras despesas na Operação" + op.OFICMSOUTROS + "\rParâmetro cálculo por item: " +
                    c.NFCALCULAPORITEM + "\rParâmetro cálculo outros por item: " + c.NFCALCULAPORITEMOUTROS + "\r");
    if (porDocumento && (op.OFICMSOUTROS == "S" || op.OFICMSOUTROS == "I")) {
        s.rBaseICMS += e.rValorOutros;
        s.rValorICMS += fICMS * e.rValorOutros;
    }
    if (porDocumento) {
        // The discount goes through the same rule with a negative amount, so the base may pass
        // below zero for a moment; the final value is limited further down, after all four.
        auto ipi = [&](const QString& chave, double valor) {
            if (chave == "S") {
                s.rBaseIPI += valor;
                s.rValorIPI += fIPI * valor;
            }
        };
        ipi(op.OFIPIFRETE, e.rValorFrete);
        ipi(op.OFIPIDESCONTO, -e.rDescontoGeral);
        ipi(op.OFIPISEGURO, e.rValorSeguro);
        ipi(op.OFIPIOUTROS, e.rValorOutros);
    }
    if (c.NFCALCULAPORITEMOUTROS != "I") {
        const BasesContribuicao b{e.rValorServico, e.rTotalProdutos, s.v.rTotal, e.rDescontoGeral};
        CalculaContribuicao(op, c.CPOPCAO, c.NFISENTOIR, b, s.v, "[TdmGlobal.CalculoImpostoPelaOperacaoContribuicao]");
    }
    if (porDocumento) {
        const bool ipiNaBase = op.BASE_CALC_IPI == "B" || op.BASE_CALC_IPI == "A";
        // each block replaces the one before it
        auto bloco = [&](const QString& chave, double valorA, bool frete) {
            // Leaving before the reset matters: an operation without "I" or "A" for this charge
            // keeps the substitution received or found by the previous block.
            if (chave != "I" && chave != "A")
                return;
            s.rValorSubst = 0;
            s.rBaseSubst = 0;
            if (op.OFICMSSUBST != 0 && op.OFICMSSUBSTBASE != 0) {
                // with "I" the freight already stands in the ICMS base (above): its substitution is taken on that
                // base, as the other blocks take theirs, instead of on nothing, which wiped the items' substitution
                const double k = chave == "A" ? valorA : frete ? s.rBaseICMS : 0;
                // The freight block's k already contains the ICMS base, while the others add the
                // base themselves. A base of 1000 with a freight of 50 and a margin of 40 gives
                // 1470; at 18% that is 264.60, less an ICMS of 120 leaves 144.60.
                const double m = 1 + op.OFICMSSUBSTBASE / 100;
                if (frete)
                    s.rBaseSubst = Trunc2Casas(ipiNaBase ? (s.rValorIPI + k) * m : k * m);
                else
                    s.rBaseSubst = Trunc2Casas(ipiNaBase ? (s.rBaseICMS + s.rValorIPI + k) * m : (s.rBaseICMS + k) * m);
                s.rValorSubst = op.OFICMSSUBST > 0 ? Trunc2Casas(op.OFICMSSUBST / 100 * s.rBaseSubst - s.rValorICMS)
                                                   : Trunc2Casas(op.OFICMSSUBST / 100 * s.rBaseSubst);
            }
        };
        bloco(op.OFICMSFRETE, s.rBaseICMS + e.rValorFrete, true);
        bloco(op.OFICMSSEGURO, e.rValorSeguro, false);
        bloco(op.OFICMSOUTROS, e.rValorOutros, false);
    }
    // The limits come before the additions to the total, so a negative tax cannot lower what the
    // customer pays.
    s.rBaseSubst = qMax(0.0, s.rBaseSubst);
    s.rValorSubst = qMax(0.0, s.rValorSubst);
    s.rValorIPI = qMax(0.0, s.rValorIPI);
    s.v.rTotal = qMax(0.0, s.v.rTotal);
    // IPI and substitution are charged on top, so they join after the withheld taxes came off and
    // the total was limited to 0. Only whole cents are added, though s.rValorIPI itself keeps its
    // extra decimals.
    if (Trunc2Casas(s.rValorIPI) > 0)
        s.v.rTotal += Trunc2Casas(s.rValorIPI);
    if (Trunc2Casas(s.rValorSubst) > 0)
        s.v.rTotal += Trunc2Casas(s.rValorSubst);
    Log(tag, "Total:" + QString::number(s.v.rTotal, 'f', 6));
    return s;
}

} // namespace impostos
