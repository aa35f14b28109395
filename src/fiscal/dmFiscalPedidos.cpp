// The tax sequence on the current sales-order and purchase-order item, run from their before-post rules.
#include "dmFiscal.h"
#include "core/uExcecao.h"
#include "core/uSessao.h"
#include <QString>
#include <QVariant>
#include <exception>
#include <QVariantMap>

namespace {

// Used for the columns both routines count on. Those a statement may leave out, such as
// DATA_EMISSAO, are fetched with FindField and tested for null instead.
QString TxP(db::DataSet& ds, const char* c) { return ds.FieldByName(c).AsString(); }
double NrP(db::DataSet& ds, const char* c) { return ds.FieldByName(c).AsFloat(); }
// Changes the field in the current record and does not post. Later steps can therefore read back
// what an earlier one wrote, and an exception halfway leaves the earlier writes in the record.
void Grava(db::DataSet& ds, const char* c, double v) { ds.FieldByName(c).SetAsFloat(v); }

// An exception leaves half-written taxes: the caller's post must not go on with them.
[[noreturn]] void FalhaImpostos(const QString& rotina, const std::exception& e)
{
    // The bare throw passes the exception on unchanged, without logging or a message. It needs an
    // exception being handled at that moment, so this function may be called just from inside a
    // catch block.
    if (OperacaoAbortada(e))
        throw;
    TratarExcecaoBanco(rotina, e);
    // The function is declared [[noreturn]], so MostraErro has to leave by an exception; coming
    // back from it would be undefined behaviour. The logging stands before it because nothing
    // after this line would run.
    MostraErro("Falha ao calcular impostos do item.\n" + TratarExcecao(e));
}

} // namespace

// Runs the taxes in a fixed order, because each step feeds the next: percentages, then IPI, then
// ICMS with substitution, then the remaining taxes. Results are written to the item as they come.
// ICMS and IPI are both input and output on the item, so a second run starts from the percentages
// the first one wrote.
void TdmFiscal::PVItemCalculaImpostoCorrente(db::DataSet& quVenda, db::DataSet& quVendaItem)
{
    const QString tag = "[TdmGlobal.PVItemCalculaImpostoCorrente]";
    TraceScope t(tag);
    try {
        // Without a current item or an order number on both records there is nothing to compute,
        // and the item keeps the values it had. IsEmpty is tested first, so no item field is read
        // from an empty dataset.
        if (quVendaItem.IsEmpty() || TxP(quVendaItem, "NUMERO_PEDIDO").trimmed().isEmpty() ||
            TxP(quVenda, "NUMERO_PEDIDO").trimmed().isEmpty()) {
            Log(tag, "Sem número do pedido ou query vazia");
            return;
        }
        const QString pedido = TxP(quVenda, "NUMERO_PEDIDO");
        const QString calculaPorItem = dm_.ParamEmpresa("NFCALCULAPORITEM");

        // Item and header candidates travel side by side (ICMS, reduction, operation code);
        // NFCarregaPercentualIPIeICMS settles which apply. The steps below take the percentages
        // from its result r, not from these inputs.
        impostos::EntradaPercentuais p;
        p.rIPIItem = NrP(quVendaItem, "IPI");
        p.rICMSPedido = NrP(quVendaItem, "ICMS");
        p.rICMSCabecalho = NrP(quVenda, "ICMS");
        p.rItRedICMSItem = NrP(quVendaItem, "ICMS_PARA_REDUCAO");
        p.rItRedICMSCabecalho = NrP(quVenda, "PERC_CALC");
        p.sCodigoProduto = TxP(quVendaItem, "CODIGO");
        p.sAssumeICMS = TxP(quVenda, "ASSUME_ICMS_SN");
        p.sTipoTributacao = TxP(quVendaItem, "TIPO_SUB_TRIB");
        p.sProdutoImune = TxP(quVendaItem, "PRIMUNE");
        p.sClienteInscricaoGP = TxP(quVenda, "CLINSCRICAOGP");
        p.sInscricaoEstadual = TxP(quVenda, "CLIE");
        p.sCodOpIt = TxP(quVendaItem, "VEITCFOP");
        p.sCodOpDoc = TxP(quVenda, "OPERACAO");
        p.sCalculaPorItem = calculaPorItem;
        p.sServico = TxP(quVendaItem, "VEITSERVICO");
        const impostos::SaidaPercentuais r = NFCarregaPercentualIPIeICMS(p);
        Grava(quVendaItem, "ICMS", r.rPercentualICMS);
        Grava(quVendaItem, "IPI", r.rPercentualIPI);
        Grava(quVendaItem, "VEITSUBST", r.rItSubst);
        Grava(quVendaItem, "VEITICMSSUBST", r.rPercentualSubstICMS);

        // apportionment of the order's freight for the ICMS step
        const double valor = NrP(quVendaItem, "VALOR"), quantidade = NrP(quVendaItem, "QUANTIDADE");
        // Net value of the item after its own discount: 10.00 x 3 with 10 % gives 30 x 0.9 =
        // 27.00.
        const double liquido = valor * quantidade * (1 - NrP(quVendaItem, "DESCONTO") / 100);
        // Adds up the order's items as stored in the table, with an optional extra condition that
        // must begin with a space and "and". The item's edits still pending in the dataset are not
        // part of the sum. No matching rows give a null sum, which reads as 0.
        auto soma = [&](const QString& condicao) {
            return Ler("select sum(TOTAL_UNIT) as TOTAL from avec85it where  numero_pedido = :NUMERO_PEDIDO" +
                           condicao, {pedido}).value("TOTAL").toDouble();
        };
        double rTotal = 0, rParte = 0;
        bool calcula = true;
        // With "S" the freight is spread over the items that have ICMS, and the total is filtered
        // to match. Items of 100 with ICMS and 50 without give a total of 100; with any other
        // setting it is 150.
        if (dm_.ParamEmpresa("NFFRETEINTEGRAL") == "S") {
            // An item without ICMS keeps rTotal and rParte at 0, and these zeros go on to the ICMS
            // step and to both RetornaRateio calls below.
            calcula = r.rPercentualICMS > 0;
            if (calcula)
                rTotal = soma(" and icms>0 ");
        } else {
            rTotal = soma({});
        }
        if (calcula) {
            // The item's part is its net value, or the value before discount when the parameter is
            // 22: 30.00 instead of 27.00 in the example above.
            rParte = dm_.ParamEmpresa("UGESPECIFICOEMPRESA").toInt() == 22 ? valor * quantidade : liquido;
            // "S" and "A" bring the part to two decimals in different ways; any other setting
            // leaves it at full precision.
            const QString trunca = dm_.ParamEmpresa("PVTRUNCAVALOR");
            if (trunca == "S")
                rParte = Trunc2Casas(rParte);
            else if (trunca == "A")
                rParte = Arredonda2Monetario(rParte);
        }

        impostos::EntradaIPI i;
        i.rPercentualIPI = r.rPercentualIPI;
        i.rValorTotal = NrP(quVendaItem, "TOTAL_UNIT");
        i.rValorFrete = NrP(quVenda, "AUX1");
        i.rValorDesconto = NrP(quVenda, "DESCONTO_GERAL");
        i.rValorOutros = NrP(quVenda, "VEVALORDESPESA");
        // Summed again without a condition, because rTotal may cover just the items with ICMS or
        // be 0.
        i.rTotalDocumento = soma({});
        i.rValorLiquidoItem = liquido;
        i.sCodOpIt = p.sCodOpIt;
        i.sCodigoProduto = p.sCodigoProduto;
        i.rQuantidade = quantidade;
        i.rItValorFreteRateado = NrP(quVendaItem, "VEITFRETERATEADO");
        i.rItValorDescontoRateado = NrP(quVendaItem, "VEITDESCONTORATEADO");
        const impostos::SaidaIPI ipi = NFCarregaBaseValorIPI(i);
        // The stored IPI figures go through Trunc2Casas, while the ICMS amounts below go through
        // Arredonda2Monetario. Using one for the other can change the last cent.
        Grava(quVendaItem, "VEITVALORIPI", Trunc2Casas(ipi.rItValorIPI));
        Grava(quVendaItem, "VEITBASEIPI", Trunc2Casas(ipi.rItBaseIPI));

        impostos::EntradaICMS c;
        c.rPercentualICMS = r.rPercentualICMS;
        c.rValorTotal = i.rValorTotal;
        c.rItRedICMS = r.rItRedICMS;
        c.sSomarBaseIPI = TxP(quVenda, "BASE_CALC_IPI");
        // Takes the IPI as computed, not the truncated figure just written to the item, so the cut
        // does not carry into the ICMS base.
        c.rItValorIPI = ipi.rItValorIPI;
        c.rPercentualSubstICMS = r.rPercentualSubstICMS;
        c.rItSubst = r.rItSubst;
        c.sCodOpDoc = p.sCodOpDoc;
        c.sCodOpIt = p.sCodOpIt;
        c.rValorFrete = i.rValorFrete;
        // This pair must describe the same set of items: rTotal is the whole and rParte this
        // item's piece of it, both chosen by the freight setting above.
        c.rValorTotalNFBruto = rTotal;
        c.rValorTotalITBruto = rParte;
        c.rValorOutros = i.rValorOutros;
        c.rValorDescontoGeral = i.rValorDesconto;
        c.rQuantidade = quantidade;
        c.sCodigoProduto = p.sCodigoProduto;
        c.sEstado = TxP(quVenda, "ESTADO");
        c.bConsumidorFinal = TxP(quVenda, "VECONSUMIDORFINAL") == "S";
        c.sCodigoParceiro = TxP(quVenda, "CODIGO_CLIENTE");
        c.sFilial = TxP(quVenda, "VELOCAL");
        c.rItValorDescontoRateado = i.rItValorDescontoRateado;
        c.rItValorFreteRateado = i.rItValorFreteRateado;
        // The date is optional in the statement; without the column the input keeps its default.
        if (db::Field* f = quVenda.FindField("DATA_EMISSAO"))
            c.dDataDocumento = f->AsDate();
        const impostos::SaidaICMS s = NFCarregaBaseValorICMS(c);
        Grava(quVendaItem, "VEITBASEICMS", Arredonda2Monetario(s.rItBaseICMS));
        Grava(quVendaItem, "VEITVALORICMS", Arredonda2Monetario(s.rItValorICMS));
        Grava(quVendaItem, "VEITBASESUBST", Arredonda2Monetario(s.rItBaseSubst));
        Grava(quVendaItem, "VEITVALORSUBST", Arredonda2Monetario(s.rItValorSubst));
        // Percentages are written as they come, unlike the amounts around them, which are rounded
        // for money.
        Grava(quVendaItem, "VEITICMSPERCDIF", s.rPercDifICMS);
        Grava(quVendaItem, "VEITICMSVALOROP", Arredonda2Monetario(s.rValorICMSOperacao));
        Grava(quVendaItem, "VEITICMSVALORDIF", Arredonda2Monetario(s.rValorICMSDif));
        Grava(quVendaItem, "VEITVALORICMSUFDEST", Arredonda2Monetario(s.rValorICMSDestino));
        Grava(quVendaItem, "VEITVALORICMSUFREMET", Arredonda2Monetario(s.rValorICMSOrigem));
        Grava(quVendaItem, "VEITBASEICMSUFDEST", Arredonda2Monetario(s.rBaseICMSUFDest));
        Grava(quVendaItem, "VEITALIQICMSUFDEST", s.rAliqICMSUFDest);
        Grava(quVendaItem, "VEITALIQFCPICMSUFDEST", s.rAliqFCPUFDest);
        Grava(quVendaItem, "VEITVALORICMSFCPDEST", Arredonda2Monetario(s.rValorFCP));
        Grava(quVendaItem, "VEITBASEFCP", Arredonda2Monetario(s.rBaseFCP));
        Grava(quVendaItem, "VEITVALORFCPST", Arredonda2Monetario(s.rValorFCPST));
        Grava(quVendaItem, "VEITBASEFCPST", Arredonda2Monetario(s.rBaseFCPST));
        Grava(quVendaItem, "VEITPERCFCPST", s.rPercFCPST);
        // Derived here from the unrounded base and rate and rounded once at the end: 1000.00 at 18
        // % gives 180.00.
        Grava(quVendaItem, "VEITVALORICMSDEST", Arredonda2Monetario(s.rBaseICMSUFDest * s.rAliqICMSUFDest / 100));
        // The destination and origin amounts are added before rounding, so the result can differ
        // by a cent from the sum of the two stored fields.
        Grava(quVendaItem, "VEITVALORICMSDIF", Arredonda2Monetario(s.rValorICMSDestino + s.rValorICMSOrigem));
        // Replaces the substitution percentage written after the first step, so it has to stay
        // below the ICMS calculation.
        if (s.bSubstituicaoMovida)
            Grava(quVendaItem, "VEITICMSSUBST", s.rAliqICMSUFDest);

        double naoUsado = 0;
        // Gets the item dataset itself and runs once the ICMS fields are filled. The last argument
        // is there because the call requires it; its result is not read.
        NFVerificaSubstituicaoFE(p.sCodOpDoc, p.sCodOpIt, &quVendaItem, s.rItValorSubst, naoUsado);

        impostos::EntradaOutros o;
        o.sCodigoProduto = p.sCodigoProduto;
        o.sCalculaPorItem = calculaPorItem;
        o.sCodOpIt = p.sCodOpIt;
        o.sOrigemItem = TxP(quVendaItem, "ORIGEM");
        o.rValorTotalItem = i.rValorTotal;
        o.rItValorIPI = ipi.rItValorIPI;
        // Freight, and the discount two lines down, are apportioned with the same rParte and
        // rTotal as the ICMS step, so the taxes share one basis.
        o.rFreteRateado = RetornaRateio(rParte, i.rValorFrete, rTotal);
        o.sCodigoCliente = c.sCodigoParceiro;
        o.rDescontoRateado = RetornaRateio(rParte, i.rValorDesconto, rTotal);
        // Read back from the item, so the remaining taxes work with the rounded ICMS held in the
        // record and not with s.rItValorICMS.
        o.rItValorICMS = NrP(quVendaItem, "VEITVALORICMS");
        if (db::Field* f = quVendaItem.FindField("VEITREDUCAOBASEINSS"))
            o.rReducaoBaseINSS = f->AsFloat();
        const impostos::SaidaOutros x = NFCarregaOutrosImpostosItem(o);
        Grava(quVendaItem, "VEITCOFINS", x.rValorCOFINS);
        Grava(quVendaItem, "VEITIR", x.rValorIRRF);
        Grava(quVendaItem, "VEITINSS", x.rValorINSS);
        Grava(quVendaItem, "VEITCSLL", x.rValorCSLL);
        Grava(quVendaItem, "VEITPIS", x.rValorPIS);
        Grava(quVendaItem, "VEITCOFINSSUB", x.rCOFINSSub);
        Grava(quVendaItem, "VEITIRSUB", x.rIRRFSub);
        Grava(quVendaItem, "VEITINSSSUB", x.rINSSSub);
        Grava(quVendaItem, "VEITCSLLSUB", x.rCSLLSub);
        Grava(quVendaItem, "VEITPISSUB", x.rPISSub);
    } catch (const std::exception& e) {
        FalhaImpostos("TdmGlobal.PVItemCalculaImpostoCorrente", e);
    }
}

// Follows the same sequence as the sales item, with its own sources. The operation, product and
// supplier data are read from their tables, the percentages come from the entry routine
// NFCarregaPercentualIPIeICMSEntrada, and the results go to the OCIT columns. ICMS and IPI on the
// item are again both input and output.
void TdmFiscal::OCItemCalculaImpostoCorrente(db::DataSet& quCompra, db::DataSet& quCompraItem)
{
    const QString tag = "[TdmGlobal.OCItemCalculaImpostoCorrente]";
    TraceScope t(tag);
    try {
        const QString pedido = TxP(quCompra, "NUMERO_PEDIDO");
        const QString operacao = TxP(quCompra, "OFCODIGO");
        const QString calculaPorItem = dm_.ParamEmpresa("OCTOTALITEM");
        // A code that is empty or not numeric turns into 0 in the search. The results are read
        // with upper-case keys, although the statement writes icms in lower case; QVariantMap
        // tells the cases apart, and a missing key reads as 0 or as empty text.
        const QVariantMap op = Ler("select icms, PERC_CALC, ASSUME_ICMS_SN, BASE_CALC_IPI from afvc0901"
                                   " where cod_op=:COD_OP", {operacao.trimmed().toInt()});
        const QString produto = TxP(quCompraItem, "CODIGO");
        const QVariantMap pr = Ler("select ICMS_PARA_REDUCAO, COM_FAB_S_FS from acec1101 where CODIGO = :CODIGO",
                                   {produto});
        const QVariantMap fornecedor = Ler("select FIE, FUF from AUGC0501 where FCOD=:FCOD",
                                           {TxP(quCompra, "CODIGO_FORNECEDOR")});

        impostos::EntradaPercentuais p;
        p.rIPIItem = NrP(quCompraItem, "IPI");
        p.rICMSPedido = NrP(quCompraItem, "ICMS");
        p.rICMSCabecalho = op.value("ICMS").toDouble();
        // The reduction comes from the product's record here, whereas the sales item carries its
        // own copy.
        p.rItRedICMSItem = pr.value("ICMS_PARA_REDUCAO").toDouble();
        p.rItRedICMSCabecalho = op.value("PERC_CALC").toDouble();
        p.sCodigoProduto = produto;
        p.sAssumeICMS = op.value("ASSUME_ICMS_SN").toString().trimmed();
        p.sTipoTributacao = TxP(quCompraItem, "TIPO_SUB_TRIB");
        p.sInscricaoEstadual = fornecedor.value("FIE").toString().trimmed();
        p.sCodOpIt = TxP(quCompraItem, "OCITCFOP");
        p.sCodOpDoc = operacao;
        p.sCalculaPorItem = calculaPorItem;
        const impostos::SaidaPercentuais r = NFCarregaPercentualIPIeICMSEntrada(p);
        Grava(quCompraItem, "ICMS", r.rPercentualICMS);
        Grava(quCompraItem, "IPI", r.rPercentualIPI);
        Grava(quCompraItem, "OCITSUBST", r.rItSubst);
        Grava(quCompraItem, "OCITICMSSUBST", r.rPercentualSubstICMS);

        const double quantidade = NrP(quCompraItem, "QUANTIDADE");
        // Same net value as in the sales routine: 20.00 x 5 with 4 % discount gives 96.00.
        const double liquido =
            NrP(quCompraItem, "VALOR_UNITARIO") * quantidade * (1 - NrP(quCompraItem, "DESCONTO") / 100);
        impostos::EntradaIPI i;
        i.rPercentualIPI = r.rPercentualIPI;
        i.rValorTotal = NrP(quCompraItem, "VALOR_TOTAL");
        i.rValorFrete = NrP(quCompra, "VALOR_FRETE");
        i.rValorDesconto = NrP(quCompra, "TOTAL_DESCONTO");
        // The document total is taken from the order header here, not summed from the items as on
        // the sales side.
        i.rTotalDocumento = NrP(quCompra, "TOTAL_DOCUMENTO");
        i.rValorLiquidoItem = liquido;
        i.sCodOpIt = p.sCodOpIt;
        i.sCodigoProduto = produto;
        i.rQuantidade = quantidade;
        i.rItValorFreteRateado = NrP(quCompraItem, "OCITFRETERATEADO");
        const impostos::SaidaIPI ipi = NFCarregaBaseValorIPI(i);
        Grava(quCompraItem, "OCITVALORIPI", Trunc2Casas(ipi.rItValorIPI));
        Grava(quCompraItem, "OCITBASEIPI", Trunc2Casas(ipi.rItBaseIPI));

        // Sums the stored items, so pending edits of the current one are left out. The order
        // number is bound as an integer, unlike the text used for the sales table.
        auto soma = [&](const QString& condicao) {
            return Ler("select sum(VALOR_TOTAL) as TOTAL from acoc80it where numero_pedido = :NUMERO_PEDIDO" + condicao,
                       {pedido.toInt()}).value("TOTAL").toDouble();
        };
        double rTotal = 0, rParte = 0;
        bool calcula = true;
        // Same freight rule as for sales: with "S" an item without ICMS keeps both total and part
        // at 0, and the others are measured against the items with ICMS.
        if (dm_.ParamEmpresa("NFFRETEINTEGRAL") == "S") {
            calcula = r.rPercentualICMS > 0;
            if (calcula)
                rTotal = soma(" and icms>0 ");
        } else {
            rTotal = soma({});
        }
        // The net value is used as it is; the sales parameters for a gross part and for two
        // decimals are not applied to purchases.
        if (calcula)
            rParte = liquido;

        impostos::EntradaICMS c;
        c.rPercentualICMS = r.rPercentualICMS;
        c.rValorTotal = i.rValorTotal;
        c.rItRedICMS = r.rItRedICMS;
        c.sSomarBaseIPI = op.value("BASE_CALC_IPI").toString().trimmed();
        c.rItValorIPI = ipi.rItValorIPI;
        c.rPercentualSubstICMS = r.rPercentualSubstICMS;
        c.rItSubst = r.rItSubst;
        c.sCodOpDoc = operacao;
        c.sCodOpIt = p.sCodOpIt;
        c.rValorFrete = i.rValorFrete;
        c.rValorTotalNFBruto = rTotal;
        c.rValorTotalITBruto = rParte;
        c.rValorDescontoGeral = i.rValorDesconto;
        c.rQuantidade = quantidade;
        c.sCodigoProduto = produto;
        // The state is the supplier's, read from its record, where the sales routine uses the
        // state on the order.
        c.sEstado = fornecedor.value("FUF").toString().trimmed();
        c.sFilial = TxP(quCompra, "LOCAL_PEDIDO");
        c.rItValorFreteRateado = i.rItValorFreteRateado;
        if (db::Field* f = quCompra.FindField("DATA_EMISSAO"))
            c.dDataDocumento = f->AsDate();
        // Needs the IPI value and the apportionment figures, so it cannot move above either of
        // them.
        const impostos::SaidaICMS s = NFCarregaBaseValorICMS(c);
        Grava(quCompraItem, "OCITBASEICMS", Arredonda2Monetario(s.rItBaseICMS));
        Grava(quCompraItem, "OCITVALORICMS", Arredonda2Monetario(s.rItValorICMS));
        Grava(quCompraItem, "OCITBASESUBST", Arredonda2Monetario(s.rItBaseSubst));
        Grava(quCompraItem, "OCITVALORSUBST", Arredonda2Monetario(s.rItValorSubst));
        Grava(quCompraItem, "OCITICMSVALOROP", Arredonda2Monetario(s.rValorICMSOperacao));
        Grava(quCompraItem, "OCITICMSVALORDIF", Arredonda2Monetario(s.rValorICMSDif));
        Grava(quCompraItem, "OCITVALORFCPST", Arredonda2Monetario(s.rValorFCPST));
        Grava(quCompraItem, "OCITBASEFCPST", Arredonda2Monetario(s.rBaseFCPST));
        Grava(quCompraItem, "OCITICMSPERCDIF", s.rPercDifICMS);
        Grava(quCompraItem, "OCITPERCFCPST", s.rPercFCPST);

        impostos::EntradaOutros o;
        o.sCodigoProduto = produto;
        o.sCalculaPorItem = calculaPorItem;
        o.sCodOpIt = p.sCodOpIt;
        o.sOrigemItem = pr.value("COM_FAB_S_FS").toString().trimmed();
        o.rValorTotalItem = i.rValorTotal;
        o.rItValorIPI = ipi.rItValorIPI;
        o.rFreteRateado = RetornaRateio(rParte, i.rValorFrete, rTotal);
        o.rDescontoRateado = RetornaRateio(rParte, i.rValorDesconto, rTotal);
        // Taken from the field written above, so the remaining taxes start from the rounded ICMS.
        o.rItValorICMS = NrP(quCompraItem, "OCITVALORICMS");
        const impostos::SaidaOutros x = NFCarregaOutrosImpostosItem(o);

        // Searches by the item's own operation code, while the first query used the order's; the
        // two can lead to different rows of the same table.
        const QVariantMap retidos = Ler("select ofcsll, ofinss, ofirrf from afvc0901 where cod_op = :COD_OP",
                                        {p.sCodOpIt.trimmed().toInt()});
        // The CSLL, INSS and IRRF percentages come straight from that row, and 0 is stored when it
        // is not found. PIS and COFINS percentages come from the calculation result instead, next
        // to their amounts.
        Grava(quCompraItem, "OCITCSLLPERC", retidos.value("OFCSLL").toDouble());
        Grava(quCompraItem, "OCITINSSPERC", retidos.value("OFINSS").toDouble());
        Grava(quCompraItem, "OCITIRPERC", retidos.value("OFIRRF").toDouble());
        Grava(quCompraItem, "OCITPIS", x.rValorPIS);
        Grava(quCompraItem, "OCITPISPERC", x.rItPISPerc);
        Grava(quCompraItem, "OCITCSLL", x.rValorCSLL);
        Grava(quCompraItem, "OCITINSS", x.rValorINSS);
        Grava(quCompraItem, "OCITCOFINS", x.rValorCOFINS);
        Grava(quCompraItem, "OCITCOFINSPERC", x.rItCOFINSPerc);
        Grava(quCompraItem, "OCITIR", x.rValorIRRF);
    } catch (const std::exception& e) {
        FalhaImpostos("TdmGlobal.OCItemCalculaImpostoCorrente", e);
    }
}
