// The acquisition-cost loop of the price update (options "7", "E", "8", "M" and "A"): the unit cost of an entry
// with its share of the document's amounts and its recoverable credit, the sale price by tax-based price
// formation or by markup, and the one product update.
#include "products/dmCustos.h"
#include "products/dmCustosInterno.h"
#include "core/uExcecao.h"
#include "products/uServicosProdutos.h"
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariantMap>

namespace {

// A column the dataset doesn't carry counts as 0, so an amount absent from a query drops out of
// the sums below.
double ItemNr(db::DataSet& ds, const char* campo)
{
    db::Field* f = ds.FindField(campo);
    return f ? f->AsFloat() : 0;
}

// Text twin of ItemNr: a missing column reads as an empty string, the same as a blank one.
QString ItemTx(db::DataSet& ds, const char* campo)
{
    db::Field* f = ds.FindField(campo);
    return f ? f->AsString().trimmed() : QString();
}

// The "DEFAULT" cost-formation row through the sales part that owns it (the same statement while it is absent).
QVariantMap ImpostosDefault()
{
    db::Query q(&dmGlobal->Database1, &dmGlobal->IBTransaction1, "quImpostosDefault");
    // The registered service, when there is one, must leave q open on the row, because the code
    // below reads q without opening it.
    if (ServicosProdutos().CarregaImpostosDefault)
        ServicosProdutos().CarregaImpostosDefault(q);
    else {
        q.SetSQLText("select * from ACEM14MC where PRCODIGO = 'DEFAULT' and MCUSUARIO = 'DEFAULT'");
        q.Open();
    }
    // Keys are upper-cased so that the lookups by name, such as "MCPIS", don't depend on the case
    // the driver reports. Without a row the map stays empty and each percentage read from it is 0.
    QVariantMap r;
    if (!q.IsEmpty())
        for (int i = 0; i < q.FieldCount(); ++i)
            r.insert(q.Fields(i).FieldName.toUpper(), q.Fields(i).Value());
    q.Close();
    return r;
}

} // namespace

// Goes through the items once, and for each one builds the unit cost c, derives the sale price v
// by the rule of the chosen option, then updates and commits the product. Shares of the document's
// amounts are worked out for the whole item line first and divided by the quantity only when they
// enter c.
void TdmCustos::LacoCustoAquisicao(db::DataSet& itens, db::DataSet& mov, const QString& sICE)
{
    TraceScope t("I_CE=\"7\" ou \"E\" ou \"8\" ou \"M\" ou \"A\"");
    const bool b7 = sICE == "7", bE = sICE == "E", bA = sICE == "A", b8 = sICE == "8", bM = sICE == "M";
    itens.DisableControls();
    // The destructor runs on normal exit and on an exception, so the controls don't stay disabled.
    // First() comes before EnableControls() so that bound controls wake up on the first row.
    // Errors are caught here because an exception leaving a destructor ends the program.
    struct Final {
        db::DataSet& itens;
        ~Final()
        {
            try {
                if (itens.Active())
                    itens.First();
                itens.EnableControls();
            } catch (const std::exception& e) {
                TratarExcecaoBanco("TdmGlobal.AtualizaPrecoProdutos", e);
            }
        }
    } final{itens};
    const double totalProdutos = ItemNr(mov, "TOTAL_PRODUTOS");
    // Base for sharing the document's amounts: products plus IPI. The item's side, it, is built
    // the same way, so the shares of all items add up to the whole amount when the item totals add
    // up to the document's.
    const double dt = totalProdutos + ItemNr(mov, "TOTAL_IPI");
    for (itens.First(); !itens.Eof(); itens.Next()) {
        const QString produto = ItemTx(itens, "CODIGOPRODUTO");
        double s = 0, y = 0;
        const QString freteDocumento = ItemTx(mov, "MEFRETEDOCUMENTO");
        // When the document names a freight document, the sum of that carrier's 'CN' documents
        // replaces the FRETE typed in the header.
        const double frete =
            !freteDocumento.isEmpty()
                ? custos::Numero("select sum(TOTAL_DOC) from ACEM1401 where DOCUMENTO = :DOCUMENTO and SERIE_DOC = 'CN' "
                                 "and COD_CLI = :TRANSPORTADORA",
                                 {{"DOCUMENTO", freteDocumento}, {"TRANSPORTADORA", ItemTx(mov, "TRANSPORTADORA")}})
                : ItemNr(mov, "FRETE");
        const double q = ItemNr(itens, "QUNATIDADEPRODUTO");
        const double totalItem = ItemNr(itens, "VALOR_TOTAL_UNIT");
        // an item without quantity has no unit to carry a cost
        if (totalItem <= 0 || totalProdutos <= 0 || q <= 0)
            continue;
        const double it = totalItem + ItemNr(itens, "TOTAL_IPI_ITEM");
        // With dt = 1100, it = 110 and a freight of 50, the line carries 50 / 1100 * 110 = 5.
        // Options 8 and M leave the freight out here, since they add a freight percentage to the
        // cost further down.
        if (b7 || bE || bA)
            s = frete / dt * it;
        for (const char* c : {"VALOR_SEGURO", "DESPESAS", "MEVALORENCARGOS", "MEVALOREMBALAGEM"})
            s += ItemNr(mov, c) / dt * it;
        // These tax amounts of the header are spread in the same proportion, for every option of
        // this loop.
        s += (ItemNr(mov, "MEVALORCOFINS") + ItemNr(mov, "MEVALORINSS") + ItemNr(mov, "MEVALORIR") +
              ItemNr(mov, "MEVALORCSLL") + ItemNr(mov, "MEVALORPIS")) / dt * it;
        const double unitario = ItemNr(itens, "VALOR_UNITARIOPRODUTO");
        const double substituicao = ItemNr(itens, "MEITVALORSUBST");
        double k = 0;
        // k is the credit per unit that comes off the cost. A unit price of 10 with 18% ICMS gives
        // 1.80; an item with tax substitution gets no ICMS credit.
        if (substituicao <= 0)
            k = ItemNr(itens, "ICMS_ITEM") / 100 * unitario;
        // Only 7 and E take the PIS and COFINS credit, on the unit price plus the unit's share of
        // the freight, hence the division by q.
        if ((b7 || bE) && ItemNr(itens, "MEITPIS") > 0)
            k += (ItemNr(itens, "MEITPIS") + ItemNr(itens, "MEITCOFINS")) / 100 * (unitario + frete / dt * it / q);
        double c = unitario + ItemNr(itens, "IPI_ITEM") / 100 * unitario - k;
        if (s > 0)
            c += s / q;
        // Substitution replaces the cost instead of adjusting it: nothing is deducted as credit,
        // so k has no effect, and s / q must be added again. For a unit price of 10, 5% IPI, q =
        // 10, a substitution of 20 and s = 10, c is 10 + 0.50 + 2 + 1 = 13.50.
        if (substituicao > 0)
            c = unitario + ItemNr(itens, "IPI_ITEM") / 100 * unitario + substituicao / q + s / q;
        // This expense is already per unit, so it isn't divided by q. It comes after the
        // substitution branch, which would otherwise overwrite it.
        if (ItemNr(itens, "MEITDESPESAUNITARIA") > 0)
            c += ItemNr(itens, "MEITDESPESAUNITARIA");
        const QVariantMap pr = custos::Linha(
            "select MARGEM_LUCRO, GRUPO, PRFUNDAP, CLASSIFICACAO_FISCAL, PCO_VENDA, PERCENTUAL_ICMS, ESTOQUE "
            "from ACEC1101 where CODIGO = :PRODUTO",
            {{"PRODUTO", produto}});
        // Option A averages the entry with the stock held before it; p is the position less this
        // entry. With a position of 30, q = 10, c = 11 and a previous cost of 8, the result is
        // (110 + 160) / 30 = 9. When p is zero or negative the divisor stays q, which is above
        // zero here.
        if (bA) {
            const double posicao = itens.FindField("POSICAOESTOQUE") ? ItemNr(itens, "POSICAOESTOQUE")
                                                                      : pr.value("ESTOQUE").toDouble();
            const double p = posicao - q;
            const double cmv = ItemNr(itens, "MEITCMV");
            double valor = q * c, quantidade = q;
            if (p * cmv > 0)
                valor += p * cmv;
            if (p > 0)
                quantidade += p;
            c = Corta2Casas(valor / quantidade);
        }
        // cf is taken before options 8 and M add their freight percentage to c, so PRFUNDAPCMV
        // never includes it. Moving this below the price step would change that column.
        double cf = c;
        if (pr.value("PRFUNDAP").toString().trimmed() == "N")
            cf += ItemNr(itens, "ICMS_ITEM") / 100 * unitario;
        double v = 0, pe = 0;
        QString validarData;
        bool bCalculado = true;
        if (b7 || bE) {
            const QVariantMap padrao = ImpostosDefault();
            validarData = padrao.value("MCVALIDARDATA").toString().trimmed();
            double pis = padrao.value("MCPIS").toDouble(), cofins = padrao.value("MCCOFINS").toDouble();
            // With this setting the two rates come from the product's fiscal classification and
            // replace the default ones entirely, even when they read as 0.
            if (padrao.value("MCIMPOSTOCF").toString().trimmed() == "True") {
                const QVariantMap cf2 = custos::Linha("select FLPIS, FLCOFINS from AFVC1201 where CODIGO = :CF",
                                                      {{"CF", pr.value("CLASSIFICACAO_FISCAL")}});
                pis = cf2.value("FLPIS").toDouble();
                cofins = cf2.value("FLCOFINS").toDouble();
            }
            // The item's column wins whenever the dataset has it, even with a value of 0; the
            // product's rate serves only when the column is absent.
            const double icms = itens.FindField("PERCENTUAL_ICMS") ? ItemNr(itens, "PERCENTUAL_ICMS")
                                                                    : pr.value("PERCENTUAL_ICMS").toDouble();
            const double tt = icms + cofins + padrao.value("MCCSLL").toDouble() + padrao.value("MCIR").toDouble() +
                              padrao.value("MCIS").toDouble() + padrao.value("MCOUTROS").toDouble() + pis;
            // At 100% or more the divisor 1 - tt / 100 would be zero or negative, so no price is
            // formed.
            if (tt >= 100) {
                bCalculado = false;
            } else {
                // pe is the price that covers just cost and taxes: a cost of 70 with tt = 30 gives
                // 70 / 0.70 = 100, of which 30 goes to taxes.
                pe = Trunc2Casas(c / (1 - tt / 100));
                // This factor equals 1 / (1 - tt / 100). With the same cost of 70 and a margin of
                // 10%, v is 77 / 0.70 = 110.
                const double fator = (tt / 100) / (1 - tt / 100) + 1;
                v = (pr.value("MARGEM_LUCRO").toDouble() / 100 + 1) * c * fator;
            }
        } else if (bA) {
            // Option A changes only the cost; the current sale price is carried through so that
            // the common update writes it back.
            v = pr.value("PCO_VENDA").toDouble();
        } else if (b8 || bM) {
            const double freteMarkup = custos::Numero(
                "select MCFRETE from ACEM14MC where PRCODIGO = 'MARKUPDEF' and MCUSUARIO = 'MARKUPDEF'");
            if (freteMarkup > 0)
                c += unitario * freteMarkup / 100;
            y += RetornaCustoFixoMarkup();
            double margem = 0;
            if (b8) {
                margem = custos::Numero("select max(INDICE) from MARGENS where CDV = 'M'");
            } else {
                // Option M starts from the product's own margin and turns to the group's only when
                // that is 0. The margin then has to match an INDICE in MARGENS, whereas option 8
                // takes the highest one for any product.
                double margemProduto = pr.value("MARGEM_LUCRO").toDouble();
                const QString grupo = pr.value("GRUPO").toString().trimmed();
                if (margemProduto == 0 && !grupo.isEmpty())
                    margemProduto = custos::Numero("select GRMARGEMLUCRO from ACEC1201 where CODIGO = :GRUPO",
                                                   {{"GRUPO", grupo}});
                margem = custos::Numero("select max(INDICE) from MARGENS where CDV = 'M' and INDICE = :MargemProduto",
                                        {{"MARGEMPRODUTO", margemProduto}});
            }
            y += margem;
            if (y >= 100) {
                bCalculado = false;
            } else {
                // y is a percentage of the sale price, not of the cost: c = 60 and y = 40 give a
                // price of 100, not 84.
                const double fator = (y / 100) / (1 - y / 100) + 1;
                v = c * fator;
            }
        }
        // taxes or a markup of the whole price leave no price to form: the product is left as it was
        if (!bCalculado) {
            MostraAviso("Soma dos percentuais de venda igual ou acima de 100%: preço de venda do produto " + produto +
                        " não calculado.");
            continue;
        }
        // The two "previous" columns come before the assignments to PCO_CUSTO and PCO_VENDA, so
        // they receive the old values even if the engine applies assignments from left to right.
        QStringList atribuicoes{"PCO_VDA_ANTERIOR = PCO_VENDA", "PRCUSTOANTERIOR = PCO_CUSTO",
                                "PRICMSENTRADA = :ICMS", "PRIPIENTRADA = :IPI", "PRCMV = :CMV",
                                "PRFUNDAPCMV = :FUNDAP", "PCO_CUSTO = :CUSTO",
                                "PRDATADOCUMENTOVENDA = :DATA"};
        // PCO_CUSTO receives the bare unit price of the document, while the cost built up above
        // goes to PRCMV.
        QVariantMap valores{{"ICMS", ItemNr(itens, "ICMS_ITEM")}, {"IPI", ItemNr(itens, "IPI_ITEM")},
                            {"CMV", Trunc2Casas(c)},            {"FUNDAP", Trunc2Casas(cf)},
                            {"CUSTO", Trunc2Casas(unitario)},    {"DATA", itens.FieldByName("DATA").AsDateTime()},
                            {"PRODUTO", produto}};
        // Option E works out v but leaves the sale price column alone.
        if (!bE) {
            atribuicoes << "PCO_VENDA = :VENDA";
            valores.insert("VENDA", Trunc2Casas(v));
        }
        if (custos::Param("NFALIQUOTAUNICA") == "I")
            atribuicoes << "PERCENTUAL_ICMS = :ICMS";
        if (b7) {
            atribuicoes << "PRPRECOEQUILIBRIO = :EQUILIBRIO";
            valores.insert("EQUILIBRIO", pe);
        }
        QString sql = "update ACEC1101 set " + atribuicoes.join(", ") + " where CODIGO = :PRODUTO";
        // Keeps an older document from overwriting what a newer one wrote. An equal or empty date
        // passes, so the same document can be run again. A refused product updates no row and
        // raises no error.
        if ((b7 || bE) && validarData == "True")
            sql += " and (PRDATADOCUMENTOVENDA is null or PRDATADOCUMENTOVENDA <= :DATA)";
        try {
            custos::Executa(sql, valores);
        } catch (const std::exception& e) {
            if (OperacaoAbortada(e))
                throw;
            // the product keeps its values and the loop goes on
            t("Não atualizou o produto " + produto + ": " + TraduzirExcecao(e));
        }
        // One commit for each product: if a later item aborts the loop, the products before it
        // stay updated.
        custos::ComitaPrincipal();
    }
    // Reached only when the loop ends normally, so an aborted run doesn't mark the document. The
    // row is left in edit state, with no Post here.
    if (mov.Active() && !mov.IsEmpty()) {
        if (mov.State() == db::DataSetState::dsBrowse)
            mov.Edit();
        mov.FieldByName("MEPRECOATUALIZADO").SetAsString("S");
    }
}
