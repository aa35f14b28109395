// Services on whole purchase orders: opening an order and its items, the totals and order-level taxes, the
// receipts taken from entry documents, inserting a product for other modules, cancelling and copying, the
// delivery delay and a customer's last purchases.
#include "products/dmCompras.h"
#include "core/uNumeracao.h"
#include "core/uChaves.h"
#include "products/dmComprasInterno.h"
#include "products/dmProdutosInterno.h"
#include "core/uExcecao.h"
#include "core/uSQL.h"
#include "core/uSQLTrace.h"
#include "fiscal/dmFiscal.h"
#include "fiscal/uImpostos.h"
#include "prompts/uAutorizacao.h"
#include "shared/uGlobal.h"
#include <QDate>
#include <QLocale>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <cmath>
#include <exception>

namespace {

// The order's sums over its items (the item's operation decides whether its ICMS counts).
const QString sqlSomaCompra = R"(select sum(i.VALOR_TOTAL) as Total, sum(i.OCITIR) as TotIR,
 sum(i.OCITINSS) as TotINSS, sum(i.OCITCSLL) as TotCSLL, sum(i.OCITPIS) as TotPIS, sum(i.OCITCOFINS) as TotCofins,
 sum(coalesce(i.OCITVALORFCPST, 0)) as OCITVALORFCPST, sum(coalesce(i.OCITBASEFCPST, 0)) as OCITBASEFCPST,
 sum(i.CUSTO_FINANCEIRO) as custo_financeiro,
 sum(case when o.OFICMSZERO = 'T' then 0 else coalesce(i.OCITVALORICMS, 0) end) as TotalICMSItem,
 sum(coalesce(i.OCITVALORIPI, 0)) as TotalIPIItem,
 sum(case when o.OFICMSZERO = 'T' then 0
     else i.QUANTIDADE * (i.VALOR_UNITARIO + i.VALOR_UNITARIO * i.IPI / 100) * i.ICMS / 100 end) as TotalICMS,
 sum(i.QUANTIDADE * (i.VALOR_UNITARIO * (1 - i.DESCONTO / 100)) * i.IPI / 100) as TotalIPI,
 sum(i.OCITVALORSUBST) as TotalST
 from ACOC80IT i left join AFVC0901 o on o.COD_OP = )" + chaves::SQLOperacao("i.OCITCFOP") + R"(
 where i.numero_pedido = :NUMERO_PEDIDO)";

// Entry operations that receive: kinds 5, A and D unless OFBAIXAROC is "N"; kind 0 only when it is empty or "S".
const char* const filtroOperacaoRecebe =
    " ope.tipo_op in ('5', 'A','0','D') and (ope.tipo_op <>'0' or coalesce(ope.OFBAIXAROC,'S')='S') and "
    "coalesce(ope.OFBAIXAROC,'V') <>'N' ";

// Fixed-point sum of money terms at four decimals, then the monetary rounding.
double SomaMonetaria(std::initializer_list<double> termos)
{
    // Scaling each term to whole ten-thousandths before adding keeps binary fractions from piling
    // up: 0.1 and 0.2 become 1000 and 2000, and 3000 gives back exactly 0.3. A term is rounded on
    // its own first, so 0.00004 counts as 0.
    qint64 soma = 0;
    for (double t : termos)
        soma += std::llround(t * 10000);
    return Arredonda2Monetario(static_cast<double>(soma) / 10000);
}

// The quantity wanted of an order line: asked when the caller wants it (a cancelled prompt aborts), 1 when 0.
void QuantidadeDesejada(bool perguntar, double& quantidade)
{
    // The prompt runs only when the caller asks for it, and the typed number is written through
    // the reference, so the caller sees it too.
    if (perguntar &&
        !SelecionaValorNumerico("Quantidade", "Informe a quantidade desejada do produto: ", quantidade))
        MostraErro("Quantidade inválida! Operação Abortada.");
    // Applies both to a typed zero and to a zero passed in without a prompt.
    if (quantidade == 0)
        quantidade = 1;
}

// A new order header of the supplier, posted; issue and delivery dated by the text unless semDatas.
void NovaOrdemCompra(TdmCompras& c, const QString& fornecedor, const QString& data, bool semDatas,
                     const QString& operacao)
{
    // Insert needs an open dataset. When none is open, loading number -1 opens it; when one is
    // already open, the new header is inserted into it as it stands.
    if (!c.quCompra.Active())
        c.CarregarCompras(-1);
    c.quCompra.Insert();
    c.quCompra.FieldByName("CODIGO_FORNECEDOR").SetAsString(fornecedor);
    // With semDatas the header gets neither date here, and the text in data is not even parsed.
    if (!semDatas) {
        const QDate d = TextoParaData(data);
        c.quCompra.FieldByName("DATA_EMISSAO").SetAsDateTime(QDateTime(d, QTime()));
        c.quCompra.FieldByName("DATA_ENTREGA").SetAsDateTime(QDateTime(d, QTime()));
    }
    // A blank operation leaves OFCODIGO as Insert set it, rather than writing an empty code.
    if (!operacao.trimmed().isEmpty())
        c.quCompra.FieldByName("OFCODIGO").SetAsString(operacao.trimmed());
    // Both callers read the new order's number from quCompra right after this Post, so the dataset
    // must stay on the posted row.
    c.quCompra.Post();
}

} // namespace

// Closes and reopens even when the same number is already loaded, so a call also serves to reread
// the header from the database.
void TdmCompras::CarregarCompras(int iNumero)
{
    TraceScope t("TdmGlobal.CarregarCompras");
    quCompra.Close();
    quCompra.ParamByName("NUMERO_PEDIDO").SetAsInteger(iNumero);
    quCompra.Open();
}

// The SQL text is rebuilt at each call because the filter depends on bOcultarGrade. With it, rows
// whose OCITCOLECAOFECHADA is 'S' are left out; null is turned into '' first, so unmarked rows
// still show.
void TdmCompras::CarregaCompraItem(int iNumero, bool bOcultarGrade)
{
    TraceScope t("TdmGlobal.CarregaCompraItem");
    quCompraItem.Close();
    quCompraItem.SetSQLText(compras::SelecaoItens() + " where item.NUMERO_PEDIDO = :NUMERO_PEDIDO" +
                            (bOcultarGrade ? " and coalesce(item.OCITCOLECAOFECHADA,'')<>'S'" : "") +
                            " order by item.SEQ");
    quCompraItem.ParamByName("NUMERO_PEDIDO").SetAsInteger(iNumero);
    TraceSQL(t, quCompraItem);
    quCompraItem.Open();
}

// Recomputes the header's totals from its items and leaves them in quCompra. There is no Post
// here: the header is left in edit or insert state and the caller decides when to save it.
void TdmCompras::SomaCompraItem(int iNumero)
{
    TraceScope t("TdmGlobal.SomaCompraItem");
    // A header being inserted is used whatever its number, since reloading would replace the row
    // under construction. Otherwise the header is loaded unless this very order is already there.
    if (!quCompra.Active() || (compras::Pedido(quCompra) != iNumero && quCompra.State() != db::DataSetState::dsInsert))
        CarregarCompras(iNumero);
    // The values are read by position, so indexes 0 to 13 must follow the column order of
    // sqlSomaCompra; a column added in the middle shifts everything after it. An order without
    // items gives null sums, which read as 0.
    const QVariantList s = dmprod::Linha(sqlSomaCompra, {{"NUMERO_PEDIDO", iNumero}});
    auto soma = [&s](int i) { return s.value(i).toDouble(); };
    const double total = soma(0), ir = soma(1), inss = soma(2), csll = soma(3), pis = soma(4), cofins = soma(5),
                 fcpST = soma(6), baseFcpST = soma(7), custoFinanceiro = soma(8), icmsItem = soma(9),
                 ipiItem = soma(10), icms = soma(11), ipi = soma(12), st = soma(13);
    db::Query& c = quCompra;
    // A header already in edit or insert state is kept as it is, with the user's pending values.
    if (!compras::Editando(c))
        c.Edit();
    auto campo = [&c](const char* n) -> db::Field& { return c.FieldByName(n); };
    auto valor = [&c](const char* n) { return c.FieldByName(n).AsFloat(); };
    const QString modo = compras::Opcao("OCTOTALITEM");
    if (modo == "I" || modo == "S") {
        // three decimals, the third dropped: 1.2345 gives 1.23, 1.2396 gives 1.24
        campo("OCVALORIR").SetAsFloat(Corta2Casas(ir));
        campo("OCVALORINSS").SetAsFloat(Corta2Casas(inss));
        campo("OCVALORCSLL").SetAsFloat(Corta2Casas(csll));
        campo("OCVALORPIS").SetAsFloat(Corta2Casas(pis));
        campo("OCVALORCOFINS").SetAsFloat(Corta2Casas(cofins));
    }
    campo("OCVALORFCPST").SetAsFloat(Arredonda2Monetario(fcpST));
    campo("OCBASEFCPST").SetAsFloat(Arredonda2Monetario(baseFcpST));
    // This IPI is worked out from rate and discounted price: 10 units at 100 with 10% discount and
    // 5% IPI give 10 * 90 * 5% = 45. Mode S replaces it further down with the amounts stored on
    // the items.
    campo("TOTAL_IPI").SetAsFloat(Arredonda2Monetario(ipi));
    // The ICMS base here is the price plus IPI, before discount: 10 units at 100 with 5% IPI and
    // 18% ICMS give 10 * 105 * 18% = 189.
    campo("TOTAL_ICMS").SetAsFloat(Arredonda2Monetario(icms));
    // Reads INSS and IR back from the header, so it must come after the block that may have just
    // rewritten them. This is the default total; modes S and E overwrite it, and the operation's
    // taxes may adjust it.
    campo("TOTAL_DOCUMENTO").SetAsFloat(
        SomaMonetaria({total, valor("OCVALORINSS"), valor("OCVALORIR"), valor("AUX1"), -valor("TOTAL_DESCONTO")}));
    // Must be written before the mode S total, which reads OCTOTALST back from the field.
    campo("OCTOTALST").SetAsFloat(Arredonda2Monetario(st));
    const QString operacao = c.FieldByName("OFCODIGO").AsString().trimmed();
    // In mode S the total also carries IPI and substitution tax, and the already rounded FCP is
    // added after the sum. With items 1000, IPI 50, ST 20, discount 10, FCP 5 and the rest zero,
    // the total is 1060 + 5 = 1065.
    if (modo == "S") {
        campo("TOTAL_IPI").SetAsFloat(Arredonda2Monetario(ipiItem));
        campo("TOTAL_ICMS").SetAsFloat(Arredonda2Monetario(icmsItem));
        campo("TOTAL_DOCUMENTO").SetAsFloat(SomaMonetaria({total, valor("TOTAL_IPI"), valor("OCVALORINSS"),
                                                          valor("OCVALORIR"), valor("AUX1"), -valor("TOTAL_DESCONTO"),
                                                          valor("OCTOTALST")}) +
                                            valor("OCVALORFCPST"));
    } else if (modo == "E") {
        // Mode E builds the total from the items, their finance cost and the ICMS, less the
        // discount. TOTAL_ICMS is the rate-based figure written above.
        campo("TOTAL_DOCUMENTO").SetAsFloat(
            SomaMonetaria({total, custoFinanceiro, valor("TOTAL_ICMS"), -valor("TOTAL_DESCONTO")}));
    } else if (!operacao.isEmpty()) {
        // Reached in every mode but S and E, and only when the order has an operation. Without a
        // fiscal module the default total stands.
        if (TdmFiscal* f = dmFiscal()) {
            db::Query op(&dm_.Database1, &dm_.IBTransaction1, "quOperacaoCompra");
            // by its integer value: a code that is not a number finds no operation instead of failing
            op.SetSQLText("Select * from Afvc0901 where cod_op = :COD_OP");
            op.ParamByName("COD_OP").SetValue(chaves::ValorOperacao(operacao));
            op.Open();
            if (!op.IsEmpty()) {
                impostos::Contribuicoes v;
                // v is filled from the header, handed to the fiscal calculation and then written
                // back field by field, so a tax added to this exchange must appear on both sides
                // of the call.
                v.rTotal = valor("TOTAL_DOCUMENTO");
                v.rCOFINS = valor("OCVALORCOFINS");
                v.rCSLL = valor("OCVALORCSLL");
                v.rPIS = valor("OCVALORPIS");
                v.rINSS = valor("OCVALORINSS");
                v.rIRRF = valor("OCVALORIR");
                v.rFunrural = valor("OCVALORFUNRURAL");
                impostos::BasesContribuicao b;
                b.rBaseServico = 0;
                // The bases are copied from the document total before the calculation runs, so
                // they hold the total without freight, which is added only at the end.
                b.rBaseFunrural = v.rTotal;
                b.rBaseGeral = v.rTotal;
                b.rDeducaoISSQN = valor("TOTAL_DESCONTO");
                f->CalculoImpostoPelaOperacaoContribuicao(op, v, b);
                campo("TOTAL_DOCUMENTO").SetAsFloat(v.rTotal);
                campo("OCVALORINSS").SetAsFloat(v.rINSS);
                campo("OCVALORIR").SetAsFloat(v.rIRRF);
                campo("OCVALORCOFINS").SetAsFloat(v.rCOFINS);
                campo("OCVALORCSLL").SetAsFloat(v.rCSLL);
                campo("OCVALORPIS").SetAsFloat(v.rPIS);
                campo("OCVALORFUNRURAL").SetAsFloat(v.rFunrural);
            }
            op.Close();
            // Runs whether or not the operation's row was found. TOTAL_ICMS goes in as a local
            // copy, while the header dataset itself is passed along.
            double base = 0, totalICMS = valor("TOTAL_ICMS");
            f->NFOperacaoPrincipal(operacao, base, totalICMS, &c);
        }
    }
    // Freight must come last: every branch above sets TOTAL_DOCUMENTO afresh or works on it as a
    // tax base. Because the total is rebuilt from the items each time, calling the method again
    // does not add the freight twice.
    if (c.FieldByName("FRETE_CF").AsString() == "F")
        campo("TOTAL_DOCUMENTO").SetAsFloat(valor("TOTAL_DOCUMENTO") + valor("VALOR_FRETE"));
}

// Returns the two sums and leaves the subtraction to the caller: 100 ordered and 60 received come
// back as they are, not as 40. The aggregate gives one row even for an order without items, so no
// empty check is needed before reading.
void TdmCompras::RetornaSaldoFaltanteOrdemCompra(int iNumero, double& rPedida, double& rRecebida)
{
    QuCalcCompras.Close();
    QuCalcCompras.SetSQLText("select sum(QUANTIDADE) as PEDIDA, sum(QUANTIDADE_RECEBIDA) as RECEBIDA from ACOC80IT "
                             "where NUMERO_PEDIDO = :NUMERO_PEDIDO");
    QuCalcCompras.ParamByName("NUMERO_PEDIDO").SetAsInteger(iNumero);
    QuCalcCompras.Open();
    rPedida = QuCalcCompras.FieldByName("PEDIDA").AsFloat();
    rRecebida = QuCalcCompras.FieldByName("RECEBIDA").AsFloat();
    QuCalcCompras.Close();
}

void TdmCompras::VerificaOCAtrasoEntrega(const QString& sProduto, const QDate& dChegada, const QDate& dPrevista)
{
    TraceScope t("TdmGlobal.VerificaOCAtrasoEntrega");
    const int atraso = dm_.ParamEmpresa("OCATRASOMAXIMO").trimmed().toInt();
    // A limit that is missing, not a number or not above zero turns the check off. With a limit of
    // 5 days and delivery due on the 10th, arrival on the 15th passes and arrival on the 16th
    // warns.
    if (atraso <= 0 || !dPrevista.isValid() || !(dPrevista.addDays(atraso) < dChegada))
        return;
    const QString descricao = dmprod::Valor("select DESCRICAO from ACEC1101 where CODIGO = :P", {{"P", sProduto}}).toString();
    MostraAviso("Produto " + sProduto + " - " + descricao + " excedeu o limite de atraso da ordem de compra",
                !UsuarioMestre());
}

// Recomputes the received figures from the entry documents instead of adding to them, so it can be
// run again after an entry is added, changed or cancelled. A document selects all the orders it
// names; failing that, one product of one order is updated.
void TdmCompras::AtualizaQuantidadeRecebidaOC(const QString& sDocumento, const QString& sSerie,
                                              const QString& sOperacao, const QString& sCliente,
                                              const QString& sFilial, const QString& sProduto, int iOrdem)
{
    TraceScope t("TdmGlobal.AtualizaQuantidadeRecebidaOC");
    const QString opcao = compras::Opcao("OCOPCAO");
    // Under options U, E and G a receipt is tied to one order line through its sequence. Otherwise
    // the match is by product and order alone, so lines repeating a product in an order get the
    // same sums.
    const QString sequencia = (opcao == "U" || opcao == "E" || opcao == "G") ? " and ( m.OCITSEQUENCIA = i.SEQ ) "
                                                                              : "";
    QString onde, pedidos;
    bool porDocumento = false;
    if (!sDocumento.trimmed().isEmpty()) {
        // Number, series, customer, operation and branch together pick the document; lines with no
        // purchase order are left out by OCCODIGO > 0.
        const QString condicao = "where DOCUMENTO = " + StrToSQL(sDocumento) + " and SERIE = " + StrToSQL(sSerie) +
                                 " and COD_CLI = " + StrToSQL(sCliente) + " and COD_OP = " + StrToSQL(sOperacao) +
                                 " and MELOCAL = " + StrToSQL(sFilial) + " and OCCODIGO > 0";
        QStringList numeros;
        // Each number goes through an integer and back, so only positive whole numbers reach the
        // SQL text; anything else in the list is dropped.
        for (const QString& n : dm_.CarregaVariosDados("distinct OCCODIGO", "ACEM14IT", condicao).split(',', Qt::SkipEmptyParts))
            if (const int v = n.trimmed().toInt(); v > 0)
                numeros << QString::number(v);
        // A document that names no order leaves porDocumento false, and the product and order
        // given by the caller are tried instead.
        if (!numeros.isEmpty()) {
            porDocumento = true;
            pedidos = numeros.join(',');
            onde = "WHERE i.numero_pedido in (" + pedidos + ")";
        }
    }
    if (!porDocumento) {
        // Both are needed here: without a product or a positive order number there is no line to
        // update.
        if (sProduto.trimmed().isEmpty() || iOrdem <= 0) {
            t("nada a atualizar");
            return;
        }
        pedidos = QString::number(iOrdem);
        onde = "WHERE i.Codigo = " + StrToSQL(sProduto) + "  and i.Numero_Pedido = " + pedidos;
    }
    // A correlated subquery on the outer item i, shared by the four updates so that they all count
    // the same receipts. Lines marked 'C' in baixa are excluded; the null test is needed because
    // null <> 'C' would not be true and would drop open lines.
    const QString origem = " from ACEM14IT m join AFVC0901 ope on ope.COD_OP = m.COD_OP where m.codigoproduto = "
                           "i.codigo and " +
                           QString::fromLatin1(filtroOperacaoRecebe) + " and m.occodigo = i.numero_pedido " + sequencia +
                           " and (m.baixa is null or m.baixa <> 'C')";
    // When working by document in mode S, IPI and substitution tax join the received value, as
    // they do in that mode's order total. The product and order path takes the goods value alone.
    const QString valorRecebido = porDocumento && compras::Opcao("OCTOTALITEM") == "S"
                                      ? "coalesce(sum(m.VALOR_TOTAL_UNIT + coalesce(m.TOTAL_IPI_ITEM, 0) + "
                                        "coalesce(m.MEITVALORSUBST, 0)), 0)"
                                      : "coalesce(sum(m.VALOR_TOTAL_UNIT), 0)";
    // When no receipt is left, quantity and value return to 0 through coalesce, while date and
    // document number become null, so the traces of a removed entry are cleared.
    const QStringList comandos{
        "update ACOC80IT i set QUANTIDADE_RECEBIDA = (select coalesce(sum(m.QUNATIDADEPRODUTO), 0)" + origem + ") " + onde,
        "update ACOC80IT i set OCITVALORTOTALRECEBIDO = (select " + valorRecebido + origem + ") " + onde,
        "update ACOC80IT i set DATA_RECEBIMENTO = (select max(m.DATA)" + origem + ") " + onde,
        "update ACOC80IT i set NO_DOCUMENTO_RECEBIDO = (select first 1 m.DOCUMENTO" + origem + " order by m.DATA desc) " +
            onde};
    for (const QString& sql : comandos)
        dm_.ExecutaSQLComita(sql);
    // The order numbers are put through StrToSQL one by one here, unlike in the item updates,
    // where the same list is used as plain integers.
    QStringList citados;
    for (const QString& n : pedidos.split(','))
        citados << StrToSQL(n);
    // Purchase requests linked to these orders get BAIXADO 'F' on every run that gets this far,
    // whatever quantity was received.
    dm_.ExecutaSQLComita("update ACOC8001SO set BAIXADO = 'F' where NUMERO_PEDIDO in (select SONUMEROSOLICITACAO "
                         "from ACOC8001CO where CODOCUMENTORECEBIDO in (" +
                         citados.join(',') + "))");
}

// Adds the item through the datasets. An iNumero of -1 asks for a new order, whose number is
// returned in the same variable, so a caller can pass it on to put further products in that order.
// rQuantidade also returns the quantity used.
void TdmCompras::InserirProdutoOC(double& rQuantidade, int& iNumero, const QString& sProduto,
                                  const QString& sFornecedor, const QString& sData, const QString& sOperacao,
                                  double rValorUnitario, bool bPerguntarQuantidade, bool bPrazo,
                                  bool bMostrarMensagem, bool bZerarIPI, double rDesconto)
{
    TraceScope t("TdmGlobal.InserirProdutoOC");
    // Shown before the prompt, so the quantity displayed is the one the caller passed.
    if (bDetectarErroSQL) {
        const QLocale br(QLocale::Portuguese, QLocale::Brazil);
        MostraAviso("[InserirProdutoOC]\rrQtdeDesejada: " + br.toString(rQuantidade, 'f', 2) +
                    "\riNumeroOrdemCompra: " + QString::number(iNumero) + "\rsCodigoProduto: " + sProduto +
                    "\rsCodigoFornecedor: " + sFornecedor + "\rrValorUnitario: " + br.toString(rValorUnitario, 'f', 2) +
                    "\rrDesconto: " + br.toString(rDesconto, 'f', 2));
    }
    // Asked before any order is created, so a cancelled prompt leaves no empty order behind.
    QuantidadeDesejada(bPerguntarQuantidade, rQuantidade);
    if (iNumero == -1) {
        // bPrazo takes the place of semDatas: the header then gets no dates here, and the item
        // gets one from the product's purchase term instead.
        NovaOrdemCompra(*this, sFornecedor, sData, bPrazo, sOperacao);
        // The new header is committed ahead of its item, and iNumero is set before the item is
        // tried, so the caller knows the number even if the item then fails.
        dmprod::CommitRetem();
        iNumero = compras::Pedido(quCompra);
    }
    CarregarCompras(iNumero);
    if (!quCompraItem.Active())
        CarregaCompraItem(iNumero, true);
    quCompraItem.Append();
    quCompraItem.FieldByName("CODIGO").SetAsString(sProduto);
    quCompraItem.FieldByName("QUANTIDADE").SetAsFloat(rQuantidade);
    quCompraItem.FieldByName("VALOR_UNITARIO").SetAsFloat(rValorUnitario);
    quCompraItem.FieldByName("DESCONTO").SetAsFloat(rDesconto);
    // The date is today plus PRPRAZOCOMPRA days: a term of 7 on 3 May gives 10 May. A product not
    // found or without a term reads as 0, which gives today.
    if (bPrazo)
        quCompraItem.FieldByName("DATA_RECEBIMENTO")
            .SetAsDateTime(QDateTime(QDate::currentDate().addDays(
                                         dmprod::Valor("select PRPRAZOCOMPRA from ACEC1101 where CODIGO = :P",
                                                       {{"P", sProduto}})
                                             .toInt()),
                                     QTime()));
    // Written after the product code and the values, so the zero is the last word on IPI before
    // the Post. Without the flag this method leaves IPI alone.
    if (bZerarIPI)
        quCompraItem.FieldByName("IPI").SetAsFloat(0);
    quCompraItem.Post();
    dm_.SalvarAlteracoes(quCompra);
    dmprod::CommitRetem();
    if (bMostrarMensagem)
        MostraAviso("Operação efetuada com sucesso! Número da OC: " + QString::number(iNumero));
}

// The planning variant writes the item straight into ACOC80IT with its stock and demand figures,
// without going through quCompraItem. Everything the row needs must therefore be worked out here:
// sequence, taxes, unit and total.
void TdmCompras::InserirProdutoOC(double& rQuantidade, double rEstimada, int& iNumero, const QString& sProduto,
                                  const QString& sFornecedor, const QString& sData, double rValorUnitario,
                                  bool bPerguntarQuantidade, bool bSemDatas, bool bMostrarMensagem, bool bZerarIPI,
                                  double rEstoque, double rBruta, double rAberta, double rPonderada, double rMedia)
{
    TraceScope t("TdmGlobal.InserirProdutoOC");
    QuantidadeDesejada(bPerguntarQuantidade, rQuantidade);
    if (iNumero == -1) {
        NovaOrdemCompra(*this, sFornecedor, sData, bSemDatas, {});
        // The number has to be read before the Close that follows, while the posted row is still
        // current.
        iNumero = compras::Pedido(quCompra);
        quCompra.Close();
    }
    // Read by position: 0 is the IPI rate, 1 the ICMS rate, 2 the unit. A product not found yields
    // zeros and an empty unit.
    const QVariantList p = dmprod::Linha("select PRIPIENTRADA, PRICMSENTRADA, UNIDADE_MEDIDA from ACEC1101 where "
                                         "CODIGO = :P",
                                         {{"P", sProduto}});
    double ipi = 0;
    if (!bZerarIPI) {
        const double relacao = dmprod::Valor("select FIPRODUTOIPI from AUGM2101 where FORNECEDOR = :F and PRODUTO = :P",
                                             {{"F", sFornecedor}, {"P", sProduto}})
                                   .toDouble();
        // The rate agreed for this supplier and product wins when above zero: 5 there against 10
        // on the product gives 5. A missing or zero rate falls back to the product's 10, so only
        // bZerarIPI forces zero.
        ipi = relacao > 0 ? relacao : p.value(0).toDouble();
    }
    // The next sequence within the order: after 3 comes 4, and an order without items starts at 1
    // because coalesce turns the null maximum into 0.
    const int seq = dmprod::Valor("select coalesce(max(SEQ), 0) + 1 from ACOC80IT where NUMERO_PEDIDO = :N",
                                  {{"N", iNumero}})
                        .toInt();
    // Names and values are parallel lists matched by position, so a column added here needs its
    // value at the same place in valores.
    QStringList colunas{"NUMERO_PEDIDO", "SEQ", "CODIGO", "QUANTIDADE", "QUANTIDADE_RECEBIDA", "OCITESTIMADA",
                        "VALOR_UNITARIO", "VALOR_TOTAL", "DESCONTO", "IPI", "ICMS", "OCITUNIDADE", "OCITFOTO",
                        "OCITINSESTOQUE", "OCITINSBRUTA", "OCITINSABERTA", "OCITINSPONDERADA", "OCITINSMEDIA"};
    // The line total is price times quantity with the discount fixed at zero. The unit is cut to
    // its first two characters, so "UNID" would be stored as "UN".
    QVariantList valores{iNumero, seq, sProduto, rQuantidade, 0.0, rEstimada, rValorUnitario,
                         rValorUnitario * rQuantidade, 0.0, ipi, p.value(1).toDouble(), p.value(2).toString().left(2),
                         "N", rEstoque, rBruta, rAberta, rPonderada, rMedia};
    // Here the item is dated today, not by the product's purchase term as in the other overload.
    if (bSemDatas) {
        colunas << "DATA_RECEBIMENTO";
        valores << QDateTime(QDate::currentDate(), QTime());
    }
    // A refused insert is turned into an abort, so the success notice below is not reached.
    if (!dm_.InsertTable("ACOC80IT", colunas, valores, nullptr, true))
        throw db::EAbort();
    if (bMostrarMensagem)
        MostraAviso("Operação efetuada com sucesso! Número da OC: " + QString::number(iNumero));
}

// Cancelling marks the items, not the header: each gets OCITBAIXA 'S' and no row is deleted. Any
// answer but "Sim" leaves the order untouched.
void TdmCompras::CancelaOrdemDeCompra(int iNumero)
{
    TraceScope t("TdmGlobal.CancelaOrdemDeCompra");
    if (MostraPergunta("Você deseja cancelar esta ordem de compra?", {"Sim", "Não"}) != "Sim")
        return;
    CarregarCompras(iNumero);
    // Loaded with false so that lines of closed collections are marked too; with the filter on
    // they would stay open.
    CarregaCompraItem(iNumero, false);
    for (quCompraItem.First(); !quCompraItem.Eof(); quCompraItem.Next()) {
        quCompraItem.Edit();
        quCompraItem.FieldByName("OCITBAIXA").SetAsString("S");
        quCompraItem.Post();
    }
    // If the header is in edit or insert state after the item posts, it is saved before the reload
    // below, which would otherwise replace it.
    if (compras::Editando(quCompra))
        quCompra.Post();
    CarregarCompras(iNumero);
}

// Returns the number of the new order, or -1 when the given number is below 1 or the copy fails.
// Errors are reported here and not passed on to the caller.
int TdmCompras::DuplicaCadastroOrdemCompra(int iNumero)
{
    TraceScope t("TdmGlobal.DuplicaCadastroOrdemCompra");
    if (iNumero < 1) {
        MostraAviso("Aviso: operação abortada.\rCódigo da Ordem de Compra é inválido!", true);
        return -1;
    }
    QString sql;
    try {
        const QString cabecalho = dm_.RetornarCamposVariosExceto("ACOC8001", ",", {"NUMERO_PEDIDO"});
        // a copy is a new order, approved only through the approval password
        QString selecao = cabecalho;
        // The column list stays intact for the insert side, and only the select side has the
        // approval column replaced by 'N'. The word boundaries keep a longer column name that
        // merely contains OCAPROVADO from being altered.
        selecao.replace(QRegularExpression("\\bOCAPROVADO\\b"), "'N'");
        // the number after the highest, or after the one another station's order took meanwhile
        const int novo = int(InsereAposMaior(dm_, "select max(NUMERO_PEDIDO) from ACOC8001", {}, [&](qint64 n) {
            // sql lives outside the try and is captured by reference, so the handler below can
            // report the last statement attempted.
            sql = "insert into ACOC8001 (" + cabecalho + ",numero_pedido) select " + selecao + "," +
                  StrToSQL(QString::number(n)) + " from ACOC8001 where numero_pedido = " + QString::number(iNumero);
            t(sql);
            dmprod::Executa(sql);
        }));
        // The receipt columns and OCITBAIXA are left out, so the copied items start with nothing
        // received and not cancelled, even when the source order was.
        const QString itens = dm_.RetornarCamposVariosExceto(
            "ACOC80IT", ",",
            {"NUMERO_PEDIDO", "QUANTIDADE_RECEBIDA", "DATA_RECEBIMENTO", "NO_DOCUMENTO_RECEBIDO", "OCITULTIMAQTDE",
             "OCITVALORTOTALRECEBIDO", "OCITBAIXA"});
        sql = "insert into ACOC80IT (" + itens + ",numero_pedido) select " + itens + "," +
              StrToSQL(QString::number(novo)) + " from ACOC80IT where numero_pedido = " + QString::number(iNumero);
        t(sql);
        dmprod::Executa(sql);
        // The commit waits for both inserts; an error in the items goes to the rollback in the
        // handler instead.
        dmprod::CommitRetem();
        return novo;
    } catch (const std::exception& e) {
        if (dm_.IBTransaction1.InTransaction())
            dm_.IBTransaction1.RollbackRetaining();
        TratarExcecaoBanco("TdmGlobal.DuplicaCadastroOrdemCompra", e, sql);
        MostraAviso("Falha ao duplicar cadastro de Ordem de Compra.\r" + TratarExcecao(e));
        return -1;
    }
}

void TdmCompras::ListaUltimasCompras(const QString& sCliente)
{
    TraceScope t("TdmGlobal.ListaUltimasCompras");
    // For the default customer the method leaves at once and does not touch the query, so a list
    // opened earlier stays open.
    if (sCliente == dm_.ParamEmpresa("PVCLIENTEPADRAO").trimmed())
        return;
    const int especifico = dm_.ParamEmpresa("UGESPECIFICOEMPRESA").trimmed().toInt();
    QString sql = " Select first 20 Distinct Prod.Codigo, Prod.Descricao,Prod.Unidade_Medida, Prod.Pco_venda,Prod.prCodigoFornecedor ";
    // Variant 2 lists each product once with its latest date. The others group by date as well, so
    // a product can appear once per sale date: sales of 10 for 50 and 5 for 40 on one day give 15,
    // 90 and an average of 6.
    if (especifico == 2)
        sql += " ,max(IT.Data) ";
    else
        sql += " ,Sum(QUNATIDADEPRODUTO) as QtdeTotal  ,Sum(VALOR_TOTAL_UNIT) as ValorTotal "
               " ,(Sum(VALOR_TOTAL_UNIT)/  coalesce(Sum(QUNATIDADEPRODUTO),1))  as ValorMedio  ,IT.Data  ";
    // The kinds excluded here are the entry operations, which leaves the goods going out to the
    // customer. Rows with a null Serie also drop out, since null <> 'AC' is not true.
    sql += " from ACEM14IT IT join ACEC1101 Prod on Prod.Codigo = IT.CodigoProduto "
           " join AFVC0901 Ope on Ope.COD_OP = IT.COD_OP "
           " where IT.cod_cli = " + StrToSQL(sCliente) +
           " and Prod.Descricao is not null and IT.Serie <> 'AC' and Ope.TIPO_OP not in ('5','A','0','D') ";
    if (especifico == 25)
        sql += " and Prod.COM_FAB_S_FS in ('1','2','4') ";
    else if (especifico == 2)
        sql += " and coalesce(Prod.prativo,'') <> 'N' and Prod.COM_FAB_S_FS = '1' ";
    // "order by 6" points at max(IT.Data), the sixth column selected, so adding a column before it
    // changes the sort. In the other branch HAVING drops groups whose quantity is zero or
    // negative.
    if (especifico == 2)
        sql += " group by Prod.Codigo, Prod.Descricao, Prod.Unidade_Medida, Prod.Pco_venda, Prod.prCodigoFornecedor "
               " order by 6 desc";
    else
        sql += " group by Prod.Codigo, Prod.Descricao, Prod.Unidade_Medida, Prod.Pco_venda, Prod.prCodigoFornecedor, "
               "IT.Data HAVING Sum(QUNATIDADEPRODUTO)>0 order by IT.Data desc";
    try {
        QuUltimasCompras.Close();
        QuUltimasCompras.SetSQLText(sql);
        // Tested after the Close, so a blank customer leaves the list closed instead of showing
        // the previous customer's purchases.
        if (sCliente.trimmed().isEmpty()) {
            t("Não abriu pois cliente está em branco");
            return;
        }
        QuUltimasCompras.Open();
    } catch (const std::exception& e) {
        TratarExcecaoBanco("TdmGlobal.ListaUltimasCompras", e, sql);
        MostraAviso("Falha ao listar últimas compras.\r" + TratarExcecao(e));
    }
}

// ---------------------------------------------------------------- entries offered to the sibling packages
namespace {
// A null pointer becomes empty text, so the entries below can take null for any string; the bytes
// are read as UTF-8.
QString Texto(const char* s) { return QString::fromUtf8(s ? s : ""); }
} // namespace

extern "C" void AtualizaQuantidadeRecebidaOC(const char* sDocumento, const char* sSerie, const char* sOperacao,
                                             const char* sCliente, const char* sFilial, const char* sProduto,
                                             int iOrdem)
{
    // Does nothing when there is no purchase module. An empty or null document leads to the
    // product and order path of the method.
    if (TdmCompras* c = dmCompras())
        c->AtualizaQuantidadeRecebidaOC(Texto(sDocumento), Texto(sSerie), Texto(sOperacao), Texto(sCliente),
                                        Texto(sFilial), Texto(sProduto), iOrdem);
}

extern "C" void InserirProdutoOC(double* rQuantidade, int* iNumero, const char* sProduto, const char* sFornecedor,
                                 const char* sData, const char* sOperacao, double rValorUnitario,
                                 bool bPerguntarQuantidade, bool bPrazo, bool bMostrarMensagem, bool bZerarIPI,
                                 double rDesconto)
{
    TdmCompras* c = dmCompras();
    // Quantity and order number are in and out parameters, so both pointers are required; without
    // them or the module the call returns with nothing done.
    if (!c || !rQuantidade || !iNumero)
        return;
    try {
        c->InserirProdutoOC(*rQuantidade, *iNumero, Texto(sProduto), Texto(sFornecedor), Texto(sData),
                            Texto(sOperacao), rValorUnitario, bPerguntarQuantidade, bPrazo, bMostrarMensagem,
                            bZerarIPI, rDesconto);
    } catch (const std::exception& e) {
        // nothing crosses into the caller's package
        if (!OperacaoAbortada(e))
            TratarExcecaoBanco("TdmGlobal.InserirProdutoOC", e);
    }
}

// Functions with C linkage cannot be overloaded, so the planning variant needs a name of its own.
extern "C" void InserirProdutoOCPlanejamento(double* rQuantidade, double rEstimada, int* iNumero,
                                             const char* sProduto, const char* sFornecedor, const char* sData,
                                             double rValorUnitario, bool bPerguntarQuantidade, bool bSemDatas,
                                             bool bMostrarMensagem, bool bZerarIPI, double rEstoque, double rBruta,
                                             double rAberta, double rPonderada, double rMedia)
{
    TdmCompras* c = dmCompras();
    if (!c || !rQuantidade || !iNumero)
        return;
    try {
        c->InserirProdutoOC(*rQuantidade, rEstimada, *iNumero, Texto(sProduto), Texto(sFornecedor), Texto(sData),
                            rValorUnitario, bPerguntarQuantidade, bSemDatas, bMostrarMensagem, bZerarIPI, rEstoque,
                            rBruta, rAberta, rPonderada, rMedia);
    } catch (const std::exception& e) {
        // An aborted operation, such as a cancelled prompt, ends quietly; other errors are
        // reported. Either way the caller gets no result code and can only look at the two
        // variables it passed.
        if (!OperacaoAbortada(e))
            TratarExcecaoBanco("TdmGlobal.InserirProdutoOC", e);
    }
}
