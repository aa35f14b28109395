// The approximate tax burden of an item (IBPT rates by classification or by branch) and the sentence the
// invoice prints with the document's sums; the company parameter UGMSGIBPT chooses the way.
#include "fiscal/dmFiscal.h"
#include "core/uExcecao.h"
#include "core/uSessao.h"
#include "platform/db/Errors.h"
#include "platform/os/Settings.h"
#include <QLatin1String>
#include <QString>
#include <QVariantMap>
#include <exception>

namespace {

// Outra stands for a code absent from the table below; both calculation modes give it a national
// or import rate of 0.
enum class Origem { Nacional, Importada, Outra };

// the goods origins of the national tax tables
Origem OrigemMercadoria(const QString& codigo)
{
    static const struct {
        const char* codigo;
        Origem origem;
    } origens[] = {{"0", Origem::Nacional},  {"3", Origem::Nacional},  {"4", Origem::Nacional},
                   {"5", Origem::Nacional},  {"8", Origem::Nacional},  {"1", Origem::Importada},
                   {"2", Origem::Importada}, {"6", Origem::Importada}, {"7", Origem::Importada}};
    // The match is exact after trimming: " 3 " is Nacional, while "03" or an empty code falls
    // through to Outra.
    const QString c = codigo.trimmed();
    for (const auto& o : origens)
        if (c == QLatin1String(o.codigo))
            return o.origem;
    return Origem::Outra;
}

// the sale kinds that carry the approximate taxes, as the operation's kind or as its kind of other movements
bool TipoDeVenda(const QString& tipo, bool incluiSemBaixa)
{
    // "C" counts just when incluiSemBaixa is set. The caller sets it for the operation's own kind
    // and clears it for OFTIPOOUTRO, so a "C" there does not make a sale.
    const QString t = tipo.trimmed();
    return t == "1" || t == "2" || t == "4" || t == "7" || (incluiSemBaixa && t == "C");
}

double Taxa(const QVariantMap& m, const char* coluna) { return m.value(coluna).toDouble(); }   // null as 0

// two decimals, comma, no grouping
QString Valor2(double v) { return QString::number(v, 'f', 2).replace('.', ','); }

// Empty and "1" mean the same to both callers, "2" takes the rates by branch, and another value
// gives neither amounts nor text.
QString Modo(TdmGlobal& dm) { return dm.ParamEmpresa("UGMSGIBPT").trimmed(); }

} // namespace

ValorImpostosItem TdmFiscal::NFVerificaValorTotalImpostos(const QString& sProduto, const QString& sClassificacao,
                                                          const QString& sOrigem, const QString& sTipoOp,
                                                          const QString& sOperacao, double rValor,
                                                          const QString& sFilial)
{
    TraceScope t("[TdmGlobal.NFVerificaValorTotalImpostos]");
    // Declared outside the try so that the handler can report the sums reached so far, and the
    // early returns can hand it back before an amount is written.
    ValorImpostosItem r;
    try {
        // An empty or non-numeric classification leaves the flag false and skips the query; the
        // empty map then leads to the same warning as a classification that is not found.
        bool numero = false;
        const double classificacao = sClassificacao.trimmed().toDouble(&numero);
        const QVariantMap cf =
            numero ? Ler("select NUMERO_CF, FLALIQIMPOSTONAC, FLALIQIMPOSTOIMP from AFVC1201 where CODIGO = :CODIGO",
                         {classificacao})
                   : QVariantMap();
        const QString ncm = cf.value("NUMERO_CF").toString().trimmed();
        if (ncm.isEmpty()) {
            MostraAviso("Classificação Fiscal do Produto Cód.: " + sProduto + " não informada ou não encontrada.");
            return r;
        }
        const QVariantMap op = Operacao(sOperacao, "OFCALCAPROXIMP, OFTIPOOUTRO");
        // Just "N" switches the calculation off; a null or another value lets it go on.
        if (op.value("OFCALCAPROXIMP").toString().trimmed() == "N") {
            MostraAviso(QStringLiteral("Operação marcada para não calcular valor aproximado dos tributos."));
            return r;
        }
        // Either kind is enough: the one passed in or the operation's kind of other movements.
        if (!TipoDeVenda(sTipoOp, true) && !TipoDeVenda(op.value("OFTIPOOUTRO").toString(), false)) {
            t("Operação não é de venda");
            return r;
        }
        const Origem origem = OrigemMercadoria(sOrigem);
        const QString modo = Modo(dm_);
        if (modo.isEmpty() || modo == "1") {
            // The rates are percentages: 31.45 on an item of 200.00 gives 31.45 / 100 * 200 =
            // 62.90. This mode fills the total alone and leaves the three shares as they were.
            const double taxa = origem == Origem::Nacional    ? Taxa(cf, "FLALIQIMPOSTONAC")
                                : origem == Origem::Importada ? Taxa(cf, "FLALIQIMPOSTOIMP")
                                                              : 0;
            if (taxa > 0)
                r.total = Arredonda2Monetario(taxa / 100 * rValor);
        } else if (modo == "2") {
            // The table is searched by the classification without dots, so "1234.56.78" is looked
            // up as "12345678". The copy is needed because remove changes the string in place, and
            // the ordering fixes which row wins when several match.
            const QVariantMap ibpt =
                Ler("select first 1 IBPTNACIONAL, IBPTIMPORTADO, IBPTESTADUAL, IBPTMUNICIPAL from AFVC1201IBPT"
                    " where IBPTFILIAL = :FILIAL and IBPTCLASSIFICACAO = :NCM order by IBPTCODIGO",
                    {sFilial, QString(ncm).remove('.')});
            const double federal = origem == Origem::Nacional    ? Taxa(ibpt, "IBPTNACIONAL")
                                   : origem == Origem::Importada ? Taxa(ibpt, "IBPTIMPORTADO")
                                                                 : 0;
            // Each share is rounded before the sum, so the total agrees with the shares returned
            // beside it: 13.45% and 18% of 100.00 give 13.45 + 18.00 = 31.45. Without a row for
            // the branch the rates read as 0.
            r.federal = Arredonda2Monetario(federal / 100 * rValor);
            r.estadual = Arredonda2Monetario(Taxa(ibpt, "IBPTESTADUAL") / 100 * rValor);
            r.municipal = Arredonda2Monetario(Taxa(ibpt, "IBPTMUNICIPAL") / 100 * rValor);
            r.total = r.municipal + r.estadual + r.federal;
        }
    } catch (const db::EAbort&) {
        // A refusal already raised has to reach the caller as it is; the handler below would treat
        // it as a database error.
        throw;
    } catch (const std::exception& e) {
        TratarExcecaoBanco("TdmGlobal.NFVerificaValorTotalImpostos", e,
                           QString("Total:%1 Federal:%2 Estadual:%3 Municipal:%4")
                               .arg(r.total)
                               .arg(r.federal)
                               .arg(r.estadual)
                               .arg(r.municipal));
    }
    t("Resultado:" + QString::number(r.total));
    return r;
}

QString TdmFiscal::RetornaMensagemIBPT(double rFederal, double rEstadual, double rMunicipal, double rTotalImpostos,
                                       double rBase)
{
    TraceScope t("[TdmGlobal.RetornaMensagemIBPT]");
    const QString modo = Modo(dm_);
    if (modo.isEmpty() || modo == "1") {
        // The base is tested to avoid dividing by zero; 62.90 on a base of 200.00 prints as
        // 31,45%.
        const double percentual = rBase > 0 ? Arredonda2Monetario(rTotalImpostos / rBase * 100) : 0;
        return "Valor Total Aprox. dos Tributos: R$" + Valor2(rTotalImpostos) + "(" + Valor2(percentual) +
               "%) - Fonte IBPT. " + "|";
    }
    if (modo != "2")
        return {};
    // Blank versions are skipped and the row changed last wins; rows without a change date come
    // after the dated ones, and IBPTCODIGO settles ties.
    QString versao = LerConsulta("TdmGlobal.RetornaMensagemIBPT",
                                 "select first 1 IBPTVERSAO from AFVC1201IBPT where coalesce(trim(IBPTVERSAO), '') <> ''"
                                 " order by UGMODIFICADOREG desc nulls last, IBPTCODIGO")
                         .value("IBPTVERSAO")
                         .toString()
                         .trimmed();
    if (versao.isEmpty())
        versao = os::ReadSettingString("Fiscal/VersaoIBPTPadrao", "000000");
    // A share of 0 is left out, so 13.45 federal, 18.00 state and no municipal tax print " Fed:R$
    // 13,45 Est:R$ 18,00". With no share at all the source and version are still printed.
    QString texto = "Valor Aprox. Trib.:";
    if (rFederal > 0)
        texto += " Fed:R$ " + Valor2(rFederal);
    if (rEstadual > 0)
        texto += " Est:R$ " + Valor2(rEstadual);
    if (rMunicipal > 0)
        texto += " Mun:R$ " + Valor2(rMunicipal);
    return texto + " - Fonte IBPT. (" + versao + ")|";
}
