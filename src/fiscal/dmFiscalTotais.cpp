// The document totals: the header's sums recomputed from its items, the tax totaliser, the base summers,
// the ISSQN to subtract, the apportioned re-post of the items and the freight predicates.
#include "dmFiscal.h"
#include "dmFiscalDocumentoInterno.h"
#include "core/uChaves.h"
#include "core/uExcecao.h"
#include "core/uSessao.h"
#include "platform/db/Errors.h"
#include <QApplication>
#include <QCursor>
#include <QString>
#include <QVariant>
#include <exception>

using documento::ChaveItens;
using documento::CondicaoItens;
using documento::GravaNumero;
using documento::Numero;
using documento::NumeroM;
using documento::Texto;
using documento::TextoM;

namespace {

// Cancelled items and the closed collections' hidden lines are not part of the document's value.
const char* const itemContado =
    " and coalesce(It.BAIXA, '') <> 'C' and (upper(It.OBSERVACAO_PRODUTO) <> 'COLECAO FECHADA' or"
    " It.OBSERVACAO_PRODUTO is null) ";

// The freight switch of the operation against the freight type: charged in the total, printed on the invoice.
struct RegraFrete {
    const char* somarFrete;     // OFSOMARFRETE; nullptr: any other value
    const char* tiposFrete;     // freight types of the row; nullptr: any
    bool cobrar, imprimir;
};
// The first row that matches wins, so the "V" row limited to types 1 and C must stay before the
// "V" row for other types. With "V", type "1" is neither charged nor printed, while type "0" is
// both; with "N" the freight is printed but not charged.
const RegraFrete regrasFrete[] = {
    {"N", nullptr, false, true},
    {"V", "1C", false, false},
    {"V", nullptr, true, true},
    {nullptr, nullptr, true, true},
};

// Reads the operation's switch and walks the table. Without a data module the switch stays empty
// and the last row answers: charged and printed.
const RegraFrete& RegraDoFrete(const QString& sOperacao, const QString& sTipoFrete)
{
    QString somar;
    if (TdmFiscal* f = dmFiscal())
        somar = TextoM(f->Ler("select OFSOMARFRETE from AFVC0901 where COD_OP = :COD_OP",
                           {documento::Codigo(sOperacao)}),
                    "OFSOMARFRETE");
    // Only the first character of the type counts, so "1-abc" is treated as "1".
    const QString tipo = sTipoFrete.trimmed().left(1);
    for (const RegraFrete& r : regrasFrete) {
        if (r.somarFrete && somar != QLatin1String(r.somarFrete))
            continue;
        // The empty test is needed because Qt finds an empty string inside every string; without
        // it a document with no freight type would match the "1C" row.
        if (r.tiposFrete && (tipo.isEmpty() || !QString::fromLatin1(r.tiposFrete).contains(tipo)))
            continue;
        return r;
    }
    // The last row accepts everything, so the loop returns before this point. If rows are added,
    // the index must still point at that general row.
    return regrasFrete[3];
}

// Shows the wait cursor for as long as the object lives. Qt stacks override cursors, so each one
// set needs one restore, and the destructor gives it on early returns and exceptions too. Without
// an application object it does nothing.
class CursorEspera {
public:
    CursorEspera()
    {
        if (qApp)
            QApplication::setOverrideCursor(Qt::WaitCursor);
    }
    ~CursorEspera()
    {
        if (qApp)
            QApplication::restoreOverrideCursor();
    }
};

} // namespace

// Each call queries AFVC0901, here as in RetornaFreteImprimir, so keep the answer when it is
// needed more than once.
bool RetornaFreteCobrar(const QString& sOperacao, const QString& sTipoFrete)
{
    return RegraDoFrete(sOperacao, sTipoFrete).cobrar;
}

bool RetornaFreteImprimir(const QString& sOperacao, const QString& sTipoFrete)
{
    return RegraDoFrete(sOperacao, sTipoFrete).imprimir;
}

// Sums come from the items of the document named by the five keys, while header values are read
// from and written to quMov's current record, so both must be the same document. The record is
// left in edit state for the caller to post. Without bRecalcular the item sums are refreshed, but
// the document total and the taxes are not recomputed.
void TdmFiscal::SomaMovItem(const QString& sDocumento, const QString& sSerie, const QString& sCliente,
                            const QString& sOperacao, const QString& sFilial, bool bRecalcular)
{
    TraceScope t("[SomaMovItem]");
    auto P = [this](const char* c) { return dm_.ParamEmpresa(c); };
    if (P("NFCALCULAIMPORTACAO") == "A" && !bRecalcular) {
        t("NFCALCULAIMPORTACAO = \"A\" e sem recálculo");
        return;
    }
    CursorEspera cursor;
    const QVariantList chave = ChaveItens(sDocumento, sSerie, sCliente, sOperacao, sFilial);
    // The freight is zeroed in this local copy alone when the operation does not charge it; the
    // header's FRETE keeps its value.
    double frete = Numero(quMov, "FRETE");
    if (!RetornaFreteCobrar(sOperacao, Texto(quMov, "FRETE1_2")))
        frete = 0;
    // The field writes below need an open edit. A document being inserted is left in that state.
    if (quMov.State() != db::DataSetState::dsEdit && quMov.State() != db::DataSetState::dsInsert)
        quMov.Edit();
    auto cab = [this](const char* c, double v) { GravaNumero(quMov, c, v); };
    // These two parameters choose the route. With porItem the taxes are summed from the items,
    // otherwise they come from the operation. With porItem, outros "I" takes the other
    // contributions from the items too, and "S" leaves them to the operation's calculation.
    const bool porItem = P("NFCALCULAPORITEM") == "S";
    const QString outros = P("NFCALCULAPORITEMOUTROS");
    if (porItem && outros == "I" && bRecalcular) {
        // Gives the header a plain total, the items less the general discount, before the items
        // are posted again. The final total is rebuilt below, once the items hold their new
        // values.
        cab("TOTAL_DOC", NumeroM(Ler(QString("select sum(It.VALOR_TOTAL_UNIT) as T from ACEM14IT It where") +
                                     CondicaoItens(),
                                 chave),
                             "T") -
                             Numero(quMov, "DESCONTO_GERAL"));
        NFItemCalculoImpostosComRateio();
    }

    // Covers the service lines: the product is of type '7' or the item itself is marked. The left
    // join keeps a marked item whose product is not registered. It has to run after the
    // apportioning above, which may change the stored values.
    const QVariantMap srv = Ler(
        QString("select sum(It.VALOR_TOTAL_UNIT) as TOTAL, sum(It.VALOR_TOTAL_UNIT * Pr.SERV_ISSQN / 100.00) as ISSQN,"
                " max(It.ISSQN_ITEM) as ISSQN_ITEM, sum(It.MEITBASEISSQN) as BASEISSQN,"
                " sum(It.MEITVALORISSQN) as VALORISSQN, sum(It.MEITBASESUBST) as BASESUBST,"
                " sum(It.MEITVALORSUBST) as VALORSUBST, sum(It.MEITVALOROUTRASRETENCOES) as OUTRAS"
                " from ACEM14IT It left join ACEC1101 Pr on Pr.CODIGO = It.CODIGOPRODUTO where") +
            CondicaoItens() + itemContado + " and (Pr.COM_FAB_S_FS = '7' or It.MEITSERVICO = 'S')",
        chave);
    if (bRecalcular) {
        cab("MEVALORSERVICO", Arredonda2Monetario(NumeroM(srv, "TOTAL")));
        cab("METOTALISSQN", Arredonda2Monetario(NumeroM(srv, "VALORISSQN")));
        cab("MEBASEISSQN", Arredonda2Monetario(NumeroM(srv, "BASEISSQN")));
        // These two substitution fields hold the service lines' sums only for a while:
        // NFTotalizadorImpostosCorrente writes them again further down from its own sums.
        cab("SUBST_TRIB", Arredonda2Monetario(NumeroM(srv, "BASESUBST")));
        cab("ICMS_SUBST", Arredonda2Monetario(NumeroM(srv, "VALORSUBST")));
        cab("METOTALOUTRASRETENCOES", Arredonda2Monetario(NumeroM(srv, "OUTRAS")));
        // Used when the items carry an ISSQN rate but no stored value: the tax then comes from the
        // product's rate and is cut to the cent. A service of 133.33 at 5% is 6.6665 and gives
        // 6.66.
        if (NumeroM(srv, "VALORISSQN") == 0 && NumeroM(srv, "ISSQN_ITEM") > 0 && NumeroM(srv, "ISSQN") > 0)
            cab("METOTALISSQN", Trunc2Casas(NumeroM(srv, "ISSQN")));
    }

    double total = 0, descontos = 0;
    try {
        // TOTAL takes in all counted lines, while PRODUTOS leaves out those whose operation has
        // OFCUPOMFISCAL 'O'. The left join keeps lines whose CFOP finds no operation.
        const QVariantMap s = Ler(
            QString("select sum(It.VALOR_TOTAL_UNIT) as TOTAL,"
                    " sum(case when coalesce(Op.OFCUPOMFISCAL, '') <> 'O' then It.VALOR_TOTAL_UNIT else 0 end) as PRODUTOS,"
                    " sum(It.MEITVALORDESCONTO) as MEITVALORDESCONTO, sum(It.MEITVALORBRUTOITEM) as MEITVALORBRUTOITEM,"
                    " sum(It.MEITVALORBRUTOSERVICO) as MEITVALORBRUTOSERVICO,"
                    " sum(It.MEITVALORTOTALIMPOSTOS) as MEITVALORTOTALIMPOSTOS,"
                    " sum(It.MEITVALORIBPTFED) as MEITVALORIBPTFED, sum(It.MEITVALORIBPTEST) as MEITVALORIBPTEST,"
                    " sum(It.MEITVALORIBPTMUN) as MEITVALORIBPTMUN, sum(It.MEITVALORICMSUFDEST) as MEITVALORICMSUFDEST,"
                    " sum(It.MEITVALORICMSUFREMET) as MEITVALORICMSUFREMET, sum(It.MEITBASEICMSUFDEST) as MEITBASEICMSUFDEST,"
                    " sum(It.MEITVALORICMSFCPDEST) as MEITVALORICMSFCPDEST, sum(It.MEITVALORDEDUCAO) as MEITVALORDEDUCAO,"
                    " sum(It.MEITBASEFCP) as MEITBASEFCP, sum(It.MEITBASEFCPST) as MEITBASEFCPST,"
                    " sum(It.MEITVALORFCPST) as MEITVALORFCPST, sum(It.MEITBASEFCPENT) as MEITBASEFCPENT,"
                    " sum(It.MEITVALORFCPSTENT) as MEITVALORFCPSTENT, sum(It.MEITIPIDEVOLVIDO) as MEITIPIDEVOLVIDO,"
                    " sum(It.MEITVALORDESCCOND) as MEITVALORDESCCOND"
                    " from ACEM14IT It left join AFVC0901 Op on Op.COD_OP = " + chaves::SQLOperacao("It.MEITCFOP") + " where") +
                CondicaoItens() + itemContado,
            chave);
        total = NumeroM(s, "TOTAL");
        descontos = NumeroM(s, "MEITVALORDESCONTO");
        const QString cfop = Texto(quMov, "CFOP").trimmed();
        // The second character of the CFOP decides, as in "E3102". When the document already has a
        // total and the parameter is not "S", the header's product and gross totals are left as
        // they are.
        const bool importacao = !cfop.isEmpty() && Numero(quMov, "TOTAL_DOC") > 0 && cfop.mid(1, 1) == "3" &&
                                P("NFCALCULAIMPORTACAO") != "S";
        if (!importacao) {
            // PRODUTOS includes the service lines, so they come off here: 500 with 200 of services
            // leaves 300. Without recalculation the service value is the one already in the
            // header.
            cab("TOTAL_PRODUTOS", Arredonda2Monetario(NumeroM(s, "PRODUTOS") - Numero(quMov, "MEVALORSERVICO")));
            cab("MEVALORTOTALBRUTOITEM", Arredonda2Monetario(NumeroM(s, "MEITVALORBRUTOITEM")));
            cab("MEVALORTOTALBRUTOSERVICO", Arredonda2Monetario(NumeroM(s, "MEITVALORBRUTOSERVICO")));
            cab("MEVALORTOTALIMPOSTOS", Arredonda2Monetario(NumeroM(s, "MEITVALORTOTALIMPOSTOS")));
        }
        // Pairs of header field and item sum, written in both modes and for imports too. A new
        // pair also needs its sum in the query above.
        static const char* const sempre[][2] = {
            {"MEVALORDESCCOND", "MEITVALORDESCCOND"},     {"MEIPIDEVOLVIDO", "MEITIPIDEVOLVIDO"},
            {"MEBASEFCP", "MEITBASEFCP"},                 {"MEBASEFCPST", "MEITBASEFCPST"},
            {"MEVALORFCPST", "MEITVALORFCPST"},           {"MEBASEFCPENT", "MEITBASEFCPENT"},
            {"MEVALORFCPSTENT", "MEITVALORFCPSTENT"},     {"MEVALORDEDUCAO", "MEITVALORDEDUCAO"},
            {"MEVALORFCPICMS", "MEITVALORICMSFCPDEST"},   {"MEVALORICMSUFDEST", "MEITVALORICMSUFDEST"},
            {"MEVALORICMSUFREMET", "MEITVALORICMSUFREMET"}, {"MEBASEICMSUFDEST", "MEITBASEICMSUFDEST"},
            {"MEVALORIBPTFED", "MEITVALORIBPTFED"},       {"MEVALORIBPTEST", "MEITVALORIBPTEST"},
            {"MEVALORIBPTMUN", "MEITVALORIBPTMUN"},
        };
        for (const auto& c : sempre)
            cab(c[0], Arredonda2Monetario(NumeroM(s, c[1])));
        // The subtraction can fall below zero, for instance 100 of products against 150 of
        // services; the header then gets 0 instead of -50.
        for (const char* c : {"TOTAL_PRODUTOS", "MEVALORTOTALBRUTOITEM", "MEVALORTOTALBRUTOSERVICO"})
            if (Numero(quMov, c) < 0)
                cab(c, 0);
    } catch (const db::EAbort&) {
        // An abort goes on as it is, without becoming an error message.
        throw;
    } catch (const std::exception& e) {
        // a header summed without its lines would keep a wrong total: the save stops and its unit goes back
        TratarExcecaoBanco("SomaMovItem", e);
        MostraErro("Não foi possível totalizar os itens do documento; nada foi gravado.\n" + TraduzirExcecao(e));
    }

    double baseICMS = 0, valorICMS = 0, baseST = 0, valorST = 0, baseIPI = 0, valorIPI = 0;
    if (bRecalcular) {
        const QString cfop = Texto(quMov, "CFOP").trimmed();
        // Close to the import test above, but a document of series "AC" does not count as import
        // here, so its total is recomputed. When the test holds, the total in the header is kept
        // as the starting point for the steps that follow.
        if (!(Numero(quMov, "TOTAL_DOC") > 0 && Texto(quMov, "SERIE_DOC").toUpper() != "AC" && cfop.size() > 2 &&
              cfop.mid(1, 1) == "3" && P("NFCALCULAIMPORTACAO") != "S"))
        {
            // by document the sum is rounded once, after the operation's additions below, as the invoicing run's
            // close rounds it
            const double soma = total + frete + Numero(quMov, "DESPESAS") + Numero(quMov, "VALOR_SEGURO") -
                                Numero(quMov, "DESCONTO_GERAL");
            // Items 100, freight 10, expenses 5, insurance 2 and discount 7 give 110. IPI and ICMS
            // substitution are not in this sum; they come in later, through the totaliser or the
            // operation's calculation.
            cab("TOTAL_DOC", porItem ? Arredonda2Monetario(soma) : soma);
        }
        // When everything comes from the items, the amounts withheld and the desoneration come off
        // here, before the totaliser adds IPI and substitution to the same field.
        if (porItem && outros == "I") {
            // the desoneration of this run's counted items, not what the previous run left in the header
            const double desoneracao = NumeroM(Ler(QString("select sum(It.MEITVALORDESONERACAO) as D from ACEM14IT It where") +
                                                   CondicaoItens() + itemContado,
                                               chave),
                                           "D");
            cab("TOTAL_DOC", Numero(quMov, "TOTAL_DOC") - NFRetornaISSQNSubtrair(sDocumento, sSerie, sCliente, sOperacao, sFilial) -
                                 Numero(quMov, "METOTALOUTRASRETENCOES") - desoneracao);
        }
        // Each step reads back the total the step before it wrote. The conditional discount,
        // FCP-ST and returned IPI were put in the header by the table of pairs above, so that loop
        // has to run first.
        cab("TOTAL_DOC", Numero(quMov, "TOTAL_DOC") - Numero(quMov, "MEVALORDESCCOND"));
        cab("TOTAL_DOC", Numero(quMov, "TOTAL_DOC") + Numero(quMov, "MEVALORFCPST"));
        cab("TOTAL_DOC", Numero(quMov, "TOTAL_DOC") + Numero(quMov, "MEIPIDEVOLVIDO"));
        // The floor is applied before the totaliser, so what it adds starts from zero and not from
        // a negative total.
        if (Numero(quMov, "TOTAL_DOC") < 0)
            cab("TOTAL_DOC", 0);
        // The discounts given on the items plus the general one of the header.
        cab("MEVALORTOTALDESCONTO", Arredonda2Monetario(descontos + Numero(quMov, "DESCONTO_GERAL")));
        NFTotalizadorImpostosCorrente(sDocumento, sSerie, sCliente, sOperacao, sFilial, baseICMS, valorICMS, baseST,
                                      valorST, baseIPI, valorIPI);
        double imune = 0;
        CalcularBaseCalculoImune(sFilial, sDocumento, sSerie, sCliente, sOperacao, imune);
        cab("MEVALORIMUNE", imune);
        // The header's values are loaded into v, the operation's calculation changes them, and
        // they are written back. This has to come after the totaliser, which has just written the
        // bases and taxes read here.
        if (!porItem || outros == "S") {
            impostos::EntradaImpostoOperacao v;
            v.v.rTotal = Numero(quMov, "TOTAL_DOC");
            v.rTotalProdutos = Numero(quMov, "TOTAL_PRODUTOS");
            v.rBaseICMS = Numero(quMov, "BCI");
            v.rBaseIPI = Numero(quMov, "RBCIIPI");
            v.rValorICMS = Numero(quMov, "TOTAL_ICMS");
            v.rValorIPI = Numero(quMov, "TOTAL_IPI");
            v.v.rISSQN = Numero(quMov, "METOTALISSQN");
            v.v.rCOFINS = Numero(quMov, "MEVALORCOFINS");
            v.v.rCSLL = Numero(quMov, "MEVALORCSLL");
            v.v.rPIS = Numero(quMov, "MEVALORPIS");
            v.v.rINSS = Numero(quMov, "MEVALORINSS");
            v.v.rIRRF = Numero(quMov, "MEVALORIR");
            // Starts at zero instead of at the header's value, so MEFUNRURAL is replaced by what
            // the calculation returns.
            v.v.rFunrural = 0;
            v.rValorSubst = Numero(quMov, "ICMS_SUBST");
            v.rBaseSubst = Numero(quMov, "SUBST_TRIB");
            if (!porItem) {
                // the base starts from the total before the general discount: the operation's OFICMSDESCONTO
                // alone takes the discount off it (CalculoImpostoPelaOperacao), as at the invoicing run's close
                double icms = v.rValorICMS, base = v.rBaseICMS;
                // TOTAL_DOC already has the general discount taken off, so it is added back for
                // this call: a total of 90 after a discount of 10 goes in as 100. The two local
                // copies carry the changed ICMS value and base back.
                VerificaBCIeICMSPelaOperacao(Texto(quMov, "ASSUMEICMSOPERACAO"), Texto(quMov, "BASE_CALC_IPI"), icms, base,
                                             Numero(quMov, "ICMSOPERACAO"), Numero(quMov, "PERC_CALC"),
                                             v.v.rTotal + Numero(quMov, "DESCONTO_GERAL"), v.rValorIPI,
                                             Numero(quMov, "MEVALORSERVICO"), imune, Numero(quMov, "DESPESAS"), frete,
                                             Texto(quMov, "OPERACAO_DOC"));
                v.rValorICMS = icms;
                v.rBaseICMS = base;
            }
            v.rValorSeguro = Numero(quMov, "VALOR_SEGURO");
            v.rValorFrete = frete;
            v.rValorOutros = Numero(quMov, "DESPESAS");
            v.rDescontoGeral = Numero(quMov, "DESCONTO_GERAL");
            v.rValorServico = Numero(quMov, "MEVALORSERVICO");
            v.rICMS = Numero(quMov, "ICMSOPERACAO");
            v.rIPI = 0;
            // v goes in with the header's values and comes out with the results, so the fields
            // below must be written after this call.
            CalculoImpostoPelaOperacao(Texto(quMov, "LOCAL_DOC"), Texto(quMov, "OPERACAO_DOC"), Texto(quMov, "DOCUMENTO"),
                                       Texto(quMov, "SERIE_DOC"), Texto(quMov, "COD_CLI"), v);
            // the total the receivables are split from, and the contributions the invoice declares, to the cent
            cab("TOTAL_DOC", Trunc2Casas(v.v.rTotal));
            cab("TOTAL_PRODUTOS", v.rTotalProdutos);
            // the base and the value the invoice declares, prints and shows, to the cent
            cab("BCI", Arredonda2Monetario(v.rBaseICMS));
            cab("RBCIIPI", v.rBaseIPI);
            cab("TOTAL_ICMS", Arredonda2Monetario(v.rValorICMS));
            cab("TOTAL_IPI", v.rValorIPI);
            // The contributions are cut to the cent, not rounded like the ICMS pair: 6.666 gives
            // 6.66 here and would give 6.67 there.
            cab("METOTALISSQN", Trunc2Casas(v.v.rISSQN));
            cab("MEVALORCOFINS", Trunc2Casas(v.v.rCOFINS));
            cab("MEVALORPIS", Trunc2Casas(v.v.rPIS));
            cab("MEVALORCSLL", Trunc2Casas(v.v.rCSLL));
            cab("MEVALORINSS", Trunc2Casas(v.v.rINSS));
            cab("MEVALORIR", Trunc2Casas(v.v.rIRRF));
            cab("MEFUNRURAL", Trunc2Casas(v.v.rFunrural));
            cab("ICMS_SUBST", v.rValorSubst);
            cab("SUBST_TRIB", v.rBaseSubst);
        }
    }
    // Runs without recalculation as well, and the ICMS base and value passed are then zero.
    NFOperacaoPrincipal(Texto(quMov, "OPERACAO_DOC"), baseICMS, valorICMS, &quMov);
    const QString romaneio = P("USOREMANEIO");
    const QString tipo = Texto(quMov, "TIPO_OP");
    // For these operation types the item quantities are taken as weights. Net is the quantity and
    // gross adds QTDE_POSTERIOR_BALANCO, with null as 0: a quantity of 100 and 3 more give 100 net
    // and 103 gross.
    if ((romaneio == "S" || romaneio == "P") && (tipo == "5" || tipo == "A" || tipo == "D")) {
        const QVariantMap w = Ler(QString("select sum(It.qunatidadeproduto) as LIQ,"
                                          " sum(It.qunatidadeproduto + coalesce(It.QTDE_POSTERIOR_BALANCO, 0)) as BRUTO"
                                          " from ACEM14IT It where") +
                                      CondicaoItens(),
                                  chave);
        cab("PESO_LIQ", NumeroM(w, "LIQ"));
        cab("PESO_BRUTO", NumeroM(w, "BRUTO"));
    }
}

// Writes the tax sums into quMov, which must already be in edit state. When not calculating by
// item it also returns them through the six references and leaves TOTAL_DOC alone, since the
// operation's calculation comes next. By item it writes to the header alone: the references keep
// the caller's values and, unless NFCALCULAPORITEMOUTROS is "S", TOTAL_DOC changes too.
void TdmFiscal::NFTotalizadorImpostosCorrente(const QString& sDocumento, const QString& sSerie,
                                              const QString& sCliente, const QString& sOperacao,
                                              const QString& sFilial, double& rBaseICMS, double& rValorICMS,
                                              double& rBaseST, double& rValorST, double& rBaseIPI, double& rValorIPI)
{
    TraceScope t("[TdmGlobal.NFTotalizadorImpostosCorrente]");
    auto cab = [this](const char* c, double v) { GravaNumero(quMov, c, v); };
    if (dm_.ParamEmpresa("NFCALCULAPORITEM") != "S") {
        t("NFCALCULAPORITEM <> \"S\": somadores de base");
        CalcularBaseCalculoEICMS(sDocumento, sSerie, sCliente, sOperacao, rBaseICMS, rValorICMS, rBaseST, rValorST);
        cab("BCI", rBaseICMS);
        cab("TOTAL_ICMS", rValorICMS);
        cab("SUBST_TRIB", rBaseST);
        cab("ICMS_SUBST", rValorST);
        CalcularBaseCalculoEIPI(sDocumento, sSerie, sCliente, sOperacao, rBaseIPI, rValorIPI);
        cab("RBCIIPI", rBaseIPI);
        cab("TOTAL_IPI", rValorIPI);
        return;
    }
    t("NFCALCULAPORITEM = \"S\"");
    // Builds a sum that counts 0 for items whose operation has OFICMSZERO 'T'. The result keeps
    // the item column's name, under which it is read below. The text ends in a comma, so another
    // column must follow it.
    const auto zero = [](const char* c) {
        return QString(" sum(case when coalesce(Op.OFICMSZERO, '') = 'T' then 0 else It.%1 end) as %1,").arg(c);
    };
    // PIS and COFINS are brought to two decimals on each line before being summed: three lines of
    // 0.333 give 0.99, where the plain sum would be 0.999.
    QString sql = "select" + zero("MEITVALORSUBST") + zero("MEITVALORSUBSTSELO") + zero("MEITBASESUBST") +
                  zero("MEITBASESUBSTSELO") + zero("MEITVALORICMS") + zero("MEITBASEICMS") +
                  " sum(It.MEITVALORDESONERACAO) as MEITVALORDESONERACAO, sum(It.TOTAL_IPI_ITEM) as TOTAL_IPI_ITEM,"
                  " sum(It.MEITBASEIPI) as MEITBASEIPI, sum(cast(It.MEITPIS as numeric(9,2))) as MEITPIS,"
                  " sum(cast(It.MEITCOFINS as numeric(9,2))) as MEITCOFINS, sum(It.MEITIR) as MEITIR,"
                  " sum(It.MEITINSS) as MEITINSS, sum(It.MEITCSLL) as MEITCSLL, sum(It.MEITFUNRURAL) as MEITFUNRURAL,"
                  " sum(It.MEITPISSUB) as MEITPISSUB, sum(It.MEITIRSUB) as MEITIRSUB, sum(It.MEITINSSSUB) as MEITINSSSUB,"
                  " sum(It.MEITCSLLSUB) as MEITCSLLSUB, sum(It.MEITCOFINSSUB) as MEITCOFINSSUB"
                  " from ACEM14IT It left join AFVC0901 Op on Op.COD_OP = " + chaves::SQLOperacao("It.MEITCFOP") + " where" +
                  QString(CondicaoItens()) + itemContado;
    const QVariantMap s = Ler(sql, ChaveItens(sDocumento, sSerie, sCliente, sOperacao, sFilial));
    // From here to RBCIIPI the fields are written for each value of NFCALCULAPORITEMOUTROS. The
    // total below reads ICMS_SUBST and TOTAL_IPI back from the header, so they have to be in place
    // first.
    cab("ICMS_SUBST", NumeroM(s, "MEITVALORSUBST"));
    cab("SUBSTVALORSELO", NumeroM(s, "MEITVALORSUBSTSELO"));
    cab("SUBST_TRIB", NumeroM(s, "MEITBASESUBST"));
    cab("SUBSTBASESELO", NumeroM(s, "MEITBASESUBSTSELO"));
    cab("TOTAL_ICMS", NumeroM(s, "MEITVALORICMS"));
    cab("BCI", NumeroM(s, "MEITBASEICMS"));
    cab("MEVALORDESONERACAO", NumeroM(s, "MEITVALORDESONERACAO"));
    cab("TOTAL_IPI", NumeroM(s, "TOTAL_IPI_ITEM"));
    cab("RBCIIPI", NumeroM(s, "MEITBASEIPI"));
    const QString outros = dm_.ParamEmpresa("NFCALCULAPORITEMOUTROS");
    if (outros == "I") {
        t("NFCALCULAPORITEMOUTROS = \"I\"");
        cab("MEVALORPIS", NumeroM(s, "MEITPIS"));
        cab("MEVALORCOFINS", NumeroM(s, "MEITCOFINS"));
        cab("MEVALORCSLL", NumeroM(s, "MEITCSLL"));
        cab("MEVALORINSS", NumeroM(s, "MEITINSS"));
        cab("MEVALORIR", NumeroM(s, "MEITIR"));
        cab("MEFUNRURAL", NumeroM(s, "MEITFUNRURAL"));
        // Each withheld contribution is rounded by itself before the addition, so the amount taken
        // off matches the sum of the parts in cents.
        const double retido = Arredonda2Monetario(NumeroM(s, "MEITPISSUB")) + Arredonda2Monetario(NumeroM(s, "MEITIRSUB")) +
                              Arredonda2Monetario(NumeroM(s, "MEITINSSSUB")) + Arredonda2Monetario(NumeroM(s, "MEITCSLLSUB")) +
                              Arredonda2Monetario(NumeroM(s, "MEITCOFINSSUB"));
        // A total of 1000 with 50 withheld, IPI 100 and substitution 30 gives 1080. With a
        // Funrural of 15 it ends at 1065, unless CPOPCAO is "U", which leaves it in.
        double total = Numero(quMov, "TOTAL_DOC") - Arredonda2Monetario(retido) + Arredonda2Monetario(Numero(quMov, "TOTAL_IPI")) +
                       Arredonda2Monetario(Numero(quMov, "ICMS_SUBST"));
        if (dm_.ParamEmpresa("CPOPCAO") != "U")
            total -= Arredonda2Monetario(Numero(quMov, "MEFUNRURAL"));
        cab("TOTAL_DOC", total);
    } else if (outros != "S") {
        t("NFCALCULAPORITEMOUTROS diferente de \"I\" e \"S\"");
        // Here the total gets IPI and substitution alone, with nothing withheld. With "S" neither
        // branch runs, because SomaMovItem then passes the total to the operation's calculation.
        cab("TOTAL_DOC", Numero(quMov, "TOTAL_DOC") + Numero(quMov, "TOTAL_IPI") + Numero(quMov, "ICMS_SUBST"));
    }
}

// Counts the lines with an IPI rate above zero. The base is their full value and the tax is what
// they have stored: a line of 100 at 5% and one of 50 at 0% give a base of 100.
void TdmFiscal::CalcularBaseCalculoEIPI(const QString& sDocumento, const QString& sSerie, const QString& sCliente,
                                        const QString& sOperacao, double& rBaseIPI, double& rValorIPI)
{
    TraceScope t("[TdmGlobal.CalcularBaseCalculoEIPI]");
    // the value is the lines' own stored IPI summed: the lines' values at their rates would round otherwise
    const QVariantMap s = Ler("select sum(It.valor_total_unit) as BASE,"
                              " sum(It.TOTAL_IPI_ITEM) as VALOR from ACEM14IT It"
                              " where It.DOCUMENTO = :DOCUMENTO and It.SERIE = :SERIE and It.COD_CLI = :COD_CLI and"
                              " It.COD_OP = :COD_OP and It.ipi_item > 0" + QString(itemContado),
                              {documento::Codigo(sDocumento), sSerie, sCliente, documento::Codigo(sOperacao)});
    // Both results are cut to the cent, not rounded: 10.019 becomes 10.01.
    rBaseIPI = Trunc2Casas(NumeroM(s, "BASE"));
    rValorIPI = Trunc2Casas(NumeroM(s, "VALOR"));
}

// The ICMS rate filter applies to the substitution sums as well, so a line with icms_item at zero
// adds nothing to the four results. They go back unrounded, unlike the IPI ones; SomaMovItem
// rounds the ICMS pair when it writes the final values.
void TdmFiscal::CalcularBaseCalculoEICMS(const QString& sDocumento, const QString& sSerie, const QString& sCliente,
                                         const QString& sOperacao, double& rBaseICMS, double& rValorICMS,
                                         double& rBaseST, double& rValorST)
{
    TraceScope t("[TdmGlobal.CalcularBaseCalculoEICMS]");
    // the lines' own stored bases and values summed, as the invoicing run's close sums them: the lines' values at
    // their rates would leave out what the line's base holds (its IPI) and round apart from the stored lines
    const QVariantMap s = Ler("select sum(It.MEITBASEICMS) as BASE, sum(It.MEITVALORICMS) as VALOR,"
                              " sum(It.MEITBASESUBST) as BASEST, sum(It.MEITVALORSUBST) as VALORST from ACEM14IT It"
                              " where It.DOCUMENTO = :DOCUMENTO and It.SERIE = :SERIE and It.COD_CLI = :COD_CLI and"
                              " It.COD_OP = :COD_OP and It.icms_item > 0" + QString(itemContado),
                              {documento::Codigo(sDocumento), sSerie, sCliente, documento::Codigo(sOperacao)});
    rBaseICMS = NumeroM(s, "BASE");
    rValorICMS = NumeroM(s, "VALOR");
    rBaseST = NumeroM(s, "BASEST");
    rValorST = NumeroM(s, "VALORST");
    // "N" clears the ICMS value but keeps its base and the substitution sums. This differs from
    // the calculation by item, where 'T' takes both the base and the value of the line out of the
    // sums.
    if (TextoM(Ler("select OFICMSZERO from AFVC0901 where COD_OP = :COD_OP", {documento::Codigo(sOperacao)}),
            "OFICMSZERO") == "N")
        rValorICMS = 0;
}

// Both conditions are needed: the product marked PRIMUNE 'S' and the client with CLINSCRICAOGP
// filled in. The inner joins drop lines without a product or client row. The branch comes first in
// the arguments, unlike in the other summers, and as they are all strings a swapped order would
// still compile.
void TdmFiscal::CalcularBaseCalculoImune(const QString& sFilial, const QString& sDocumento, const QString& sSerie,
                                         const QString& sCliente, const QString& sOperacao, double& rValor)
{
    rValor = NumeroM(Ler(QString("select sum(It.valor_total_unit) as V from ACEM14IT It"
                             " join ACEC1101 Pr on Pr.CODIGO = It.CODIGOPRODUTO"
                             " join AUGC0301 Cl on Cl.CODIGO_CLIENTE = It.COD_CLI where") +
                         CondicaoItens() + itemContado +
                         " and Pr.PRIMUNE = 'S' and coalesce(Cl.CLINSCRICAOGP, '') <> ''",
                     ChaveItens(sDocumento, sSerie, sCliente, sOperacao, sFilial)),
                 "V");
}

double TdmFiscal::NFRetornaISSQNSubtrair(const QString& sDocumento, const QString& sSerie, const QString& sCliente,
                                         const QString& sOperacao, const QString& sFilial)
{
    TraceScope t("[TdmGlobal.NFRetornaISSQNSubtrair]");
    try {
        // An operation with OFISSQNACIMA null or 0 has no minimum. Otherwise the line must be
        // worth more than it: with 1000, a line of 1000.00 stays out and one of 1000.01 counts.
        // The limit is compared with each line, not with the document's sum.
        return NumeroM(Ler(QString("select sum(It.MEITVALORISSQN) as V from ACEM14IT It"
                               " join AFVC0901 Op on Op.COD_OP = " + chaves::SQLOperacao("It.MEITCFOP") + " where") +
                           CondicaoItens() + itemContado +
                           " and coalesce(It.MEITSERVICO, '') = 'S' and Op.OFCALCISSQN = 'S' and"
                           " (coalesce(Op.OFISSQNACIMA, 0) = 0 or Op.OFISSQNACIMA < It.valor_total_unit)",
                       ChaveItens(sDocumento, sSerie, sCliente, sOperacao, sFilial)),
                   "V");
    } catch (const db::EAbort&) {
        // An abort passes through without the error message below.
        throw;
    } catch (const std::exception& e) {
        // without the ISSQN to subtract the document's total would be wrong
        TratarExcecaoBanco("TdmGlobal.NFRetornaISSQNSubtrair", e);
        MostraErro("Não foi possível calcular o ISSQN retido do documento; nada foi gravado.\n" + TraduzirExcecao(e));
    }
}

// Posts each item again so that the data set's own events recompute it. It runs only when
// bMovItemImpostoRatear was set beforehand and clears the flag at the end, so one request gives
// one pass. The exit just below comes before anything is changed and has nothing to restore.
void TdmFiscal::NFItemCalculoImpostosComRateio()
{
    TraceScope t("[TdmGlobal.NFItemCalculoImpostosComRateio]");
    if (!bMovItemImpostoRatear) {
        t("Saiu do procedimento pois bMovItemImpostoRatear = False");
        return;
    }
    // Puts the data set back on any way out, including the early return below and an exception
    // from a post. It must be created before AfterPost is cleared, because it keeps the handler
    // found at that moment.
    struct Restaura {
        TdmFiscal& f;
        db::DataSet::Event guardado;
        ~Restaura()
        {
            f.quMovItem.EnableControls();
            f.quMovItem.AfterPost = guardado;
            f.bMovItemImpostoRatear = false;
            f.respostasRateio_.reset();
        }
    } r{*this, quMovItem.AfterPost};
    // Starts empty for this pass and is dropped at its end, so nothing is carried over to the next
    // one.
    respostasRateio_.emplace();
    quMovItem.DisableControls();
    // Otherwise the handler would run once for each item posted in the loop; the data set's other
    // events stay active.
    quMovItem.AfterPost = nullptr;
    // a header saved from a new item's defaults has no items to re-post, and moving would drop the new one
    if (!quMovItem.Active() || quMovItem.State() != db::DataSetState::dsBrowse)
        return;
    // The walk leaves the cursor after the last item and does not return to the one that was
    // current.
    for (quMovItem.First(); !quMovItem.Eof(); quMovItem.Next()) {
        // Brings in the row as it is in the database before editing. No field is assigned in this
        // loop, so what changes in the item comes from the edit and post events.
        quMovItem.Refresh();
        quMovItem.Edit();
        quMovItem.Post();
    }
}
