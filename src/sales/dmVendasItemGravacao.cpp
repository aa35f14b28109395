// The item save of the sales order (every post of quVendaItem passes here) and the typing of the item's
// quantity, price, total and discount.
#include "sales/dmVendas.h"
#include "finance/dmFinanceiro.h"
#include "sales/dmVendasInterno.h"
#include "sales/uServicosVendas.h"
#include "core/uDrvDev.h"
#include "core/uExcecao.h"
#include "core/uSQL.h"
#include "fiscal/dmFiscal.h"
#include "fiscal/uDocumentos.h"
#include "products/dmProdutos.h"
#include "platform/db/Errors.h"
#include "platform/db/FieldFormat.h"
#include "platform/os/Protect.h"
#include "prompts/uAutorizacao.h"
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QTime>
#include <QVariant>
#include <QVariantList>
#include <QStringLiteral>
#include <QLatin1String>
#include <exception>
#include <functional>

using vendas::Desligado;
using vendas::EmEdicao;
using vendas::NumeroDe;
using vendas::TextoDe;
using vendas::Valor;
using FieldEvento = std::function<void(db::Field&)>;

namespace {


// A number typed with the Brazilian decimal comma, thousands points dropped.
bool NumeroDigitado(const QString& texto, double& valor)
{
    // Points are dropped before the comma becomes the decimal point, so "1.234,56" reads as
    // 1234.56. The order matters: swapping the comma first would delete the new decimal point as
    // well. A lone point counts as a thousands mark too, so "2.5" reads as 25. Empty or
    // non-numeric text returns false with valor at 0, so callers must test the result before they
    // use the number.
    QString t = texto.trimmed();
    t.remove('.');
    t.replace(',', '.');
    bool ok = false;
    valor = t.toDouble(&ok);
    return ok;
}


} // namespace

// ---------------------------------------------------------------- item save
void TdmVendas::quVendaItemBeforePost(db::DataSet& ds)
{
    // The checks from here to the commission call run outside the try block below, so an exception
    // from them leaves this handler directly and does not pass through TratarExcecaoBanco.
    TraceScope t("[quVendaItemBeforePost]");
    if (NumeroCliente() == 17 && TipoOperacao(quVenda.FieldByName("OPERACAO").AsString()) != "B" &&
        Valor(dm_, "select AMVEDESCRICAO from AVEC85AMVE where AMVECODIGO = ?", {ds.FieldByName("VEITCAMPOFILTRO").AsString()})
            .isNull())
        MostraAviso(QStringLiteral("Você deve informar um dos ambientes."), true);
    // the quantity changes of the steps do not count as typed; back in every case
    Desligado<FieldEvento> validacao(ds.FieldByName("QUANTIDADE").OnValidate);
    if (NumeroCliente() == 11 && dmProdutos())
        dmProdutos()->BloquearAlteracaoValorPorFaixaPreco();
    // The commission range is looked up with VALOR as it stands before GravacaoItem, whose steps
    // may still change the price. The two generic product codes set in the options are left out.
    if (Opcao("PVUSUARIOVENDEDOR").toUpper() == "F") {
        const QString codigo = ds.FieldByName("CODIGO").AsString().trimmed();
        if (codigo != Opcao("PRGENERICO1") && codigo != Opcao("PRGENERICO2"))
            RetornaPercentualComissaoVendedorFaixa(codigo, ds.FieldByName("PXCODIGO").AsInteger(),
                                                   ds.FieldByName("VALOR").AsFloat());
    }
    // The failure is only noted inside the catch, and EAbort is thrown once the handler is done.
    // The database layer therefore gets one kind of exception whatever step failed, after the real
    // cause has gone through TratarExcecaoBanco.
    bool abortado = false;
    try {
        GravacaoItem(ds);
    } catch (const std::exception& e) {
        // a failed step must not store an unchecked item: every failure cancels the post
        abortado = true;
        TratarExcecaoBanco("quVendaItemBeforePost", e);
    }
    if (abortado)
        throw db::EAbort();
    // Reached only when every step has passed. The event runs before the log line, so the logged
    // fields are those left by the steps and the event together.
    DrvDevVerificarEvento(ds, "BEFOREPOST");
    Log("quVendaItemBeforePost", GetSQLtextComFields(quVendaItem));
}

// Steps 7 to 57 of the item save, in their order.
void TdmVendas::GravacaoItem(db::DataSet& ds)
{
    // The steps build on one another's results: quantity and price are settled first, then the
    // total, then the checks that read the total, then the derived columns. Moving a step can make
    // a later one judge an old figure.
    TraceScope t("[quVendaItemBeforePost.Passos]");
    // item() works on the dataset passed in, while the total calculation further down in this
    // document reads and writes the member quVendaItem.
    auto item = [&ds](const char* c) -> db::Field& { return ds.FieldByName(c); };
    auto pedido = [this](const char* c) -> db::Field& { return quVenda.FieldByName(c); };
    // The state is read once, at the start, and the steps use this copy. The shared loop state is
    // updated only for the form's own item dataset, so a save through another dataset leaves it
    // alone.
    const bool inserindo = ds.State() == db::DataSetState::dsInsert;
    if (&ds == &quVendaItem)
        laco_.inserindo = inserindo;
    const QDate hoje = QDate::currentDate();
    // ---- identity, quantity and value
    if (Opcao("PRDESCONTOPROMOCAO").toUpper() == "S" &&
        (item("DESCONTO").AsFloat() > 0 || item("VEITVALORDESCONTO").AsFloat() > 0)) {
        t("PRDESCONTOPROMOCAO = " + Opcao("PRDESCONTOPROMOCAO"));
        if (Valor(dm_, "select count(*) from ACEC1101 where CODIGO = ? and PRINICIOPROMOCAO <= ? and PRDATAPROMOCAO >= ?",
                  {item("CODIGO").AsString(), QDateTime(hoje, QTime(0, 0)), QDateTime(hoje, QTime(23, 59, 59))})
                .toInt() > 0) {
            t("Produto " + item("CODIGO").AsString() + " em promõção");
            t("Desconto zerado por item estar em período de promoção.");
            // Both forms of the discount, the percentage and the amount, are cleared together and
            // this early, so that the total calculation and the discount ceilings below already
            // work without them.
            item("DESCONTO").SetAsFloat(0);
            item("VEITVALORDESCONTO").SetAsFloat(0);
        }
    }
    // Kept because the recalculation below may overwrite TOTAL_UNIT. It is put back after the
    // first group of discount ceilings when VEITTOTALALTERADO says that the total was typed.
    const double totalDigitado = item("TOTAL_UNIT").AsFloat();
    if (Opcao("PVPARCIALUNICO").toUpper() == "S") {
        // A requested total of 0 turns both checks off. With 10 requested, 4 already delivered and
        // 7 typed, the first check passes (7 is not above 10), but for VEITENTREGA "I" the second
        // one objects, since 7 + 4 = 11.
        const double requisitado = item("VEITENTREGATOTAL").AsFloat();
        if (requisitado > 0 && item("QUANTIDADE").AsFloat() > requisitado)
            MostraAviso(QStringLiteral("Quantidade deve ser menor ou igual a quantidade total requisitada"), true);
        if (requisitado > 0 && item("VEITENTREGA").AsString() == "I" &&
            item("QUANTIDADE").AsFloat() + item("VEITENTREGAQUANTIDADE").AsFloat() > requisitado)
            MostraAviso(QStringLiteral("(Quantidade+Quantidade Entregue) deve ser menor ou igual a quantidade total requisitada"),
                        true);
    }
    if (item("CODIGO").IsNull())
        MostraAviso(QStringLiteral("Produto Inválido!"), true);
    PVVerificaSenhaCancelamentoItemCorrente();
    if (Opcao("NFDEVOLUCAOOBRIGATORIO").toUpper() == "S" && pedido("TIPO_OP").AsString() == "9" &&
        (item("VEITREFERENCIADOCUMENTO").AsString().isEmpty() || item("VEITREFERENCIASERIE").AsString().isEmpty()))
        MostraErro(QStringLiteral("Informe o número e série do documento referente à devolução."));
    // A new item has no order number until this point. It has to be filled in before the steps
    // below, which use it to find the order's other rows and to build the deleted-row key.
    if (item("NUMERO_PEDIDO").AsString().isEmpty())
        item("NUMERO_PEDIDO").SetAsString(pedido("NUMERO_PEDIDO").AsString());
    if (item("NUMERO_PEDIDO").IsNull())
        MostraErro(QString("Campo '%1' não informado.").arg("Numero Documento"));
    if (item("CODIGO").IsNull())
        MostraErro(QString("Campo '%1' não informado.").arg("Código"));
    // A COD below 1 means that the item has no sequence number yet. It must get one here, because
    // later queries tell this item from the order's other rows by COD, and VEITORDEM takes its
    // default from it.
    if (item("COD").AsInteger() < 1)
        item("COD").SetAsInteger(SequenciaVendasItem(pedido("NUMERO_PEDIDO").DisplayText()));
    const QString produto = item("CODIGO").AsString();
    if (Opcao("PVPESQAPOSSALVO").toUpper() == "A" &&
        TextoDe(Valor(dm_, "select coalesce(PRATIVO, '') from ACEC1101 where CODIGO = ?", {produto})).trimmed() == "N")
        MostraAviso(QStringLiteral("O produto está inativo, verifique o cadastro."), true);
    // An empty group is accepted; only a group that is filled in has to exist in ACEC1201.
    const QString grupo = item("GRCODIGO").AsString().trimmed();
    if (!grupo.isEmpty() && Valor(dm_, "select count(*) from ACEC1201 where CODIGO = ?", {grupo}).toInt() == 0)
        MostraAviso(QStringLiteral("Grupo não cadastrado!"), true);
    // PVQUANTIDADE decides what happens to a zero or negative quantity: "P" turns it into 1, "N"
    // objects, and with other values the quantity goes on unchanged.
    if (item("QUANTIDADE").AsFloat() <= 0) {
        const QString q = Opcao("PVQUANTIDADE").toUpper();
        if (q == "P")
            item("QUANTIDADE").SetAsFloat(1);
        else if (q == "N")
            MostraAviso(QStringLiteral("Quantidade deve ser maior que zero!"), true);
    }
    // A price of zero or less passes without a message only when PVOBRIGATORIOVALOR is "N"; an
    // unset option counts as obligatory.
    if (item("VALOR").AsFloat() <= 0 && Opcao("PVOBRIGATORIOVALOR").toUpper() != "N")
        MostraAviso(QString("Campo '%1' não informado.").arg("Valor"), true);
    PVVerificaQuantidadeLimite();
    PVVerificaEstoqueMinimo();
    if (dmFiscal())
        dmFiscal()->PVLancamentoDeLoteAutomatico(quVenda, ds);
    // The order's percentage is taken off only on insert and only while the price still equals the
    // list price, so a price typed by hand is respected and a later edit does not discount it
    // again. With a list price of 19.99 and CLDESCONTO 5, 19.99 * 0.95 = 18.9905, which is cut to
    // 18.99.
    const double clDesconto = pedido("CLDESCONTO").AsFloat();
    if (Opcao("AT_PRECO_VENDA").toUpper() == "7" && clDesconto != 0 && inserindo &&
        item("PCO_VENDA").AsFloat() == item("VALOR").AsFloat())
        item("VALOR").SetAsFloat(Trunc2Casas(item("VALOR").AsFloat() * (1 - clDesconto / 100)));
    // Rounded after the discount above, so that the rounding applies to the price that the
    // following steps will use.
    if (NumeroCliente() == 48)
        item("VALOR").SetAsFloat(ArredondaValorUnitario(item("VALOR").AsFloat()));
    PVVerificaMedidaItem(inserindo);
    PVVerificaQuantidadeImpressa(true, true, true, true, true, true, true);
    PVVerificaCalculoFormula();
    const QString generico = Opcao("GPITEMGENERICO").toUpper();
    if ((generico == "V" || generico == "A") && ProdutoGenerico(produto))
        PVItemVerificaComposicaoVariavel();
    // Must come after the steps that change quantity or price and before the credit checks, which
    // read TOTAL_UNIT.
    PVVerificaValorTotalItem();
    if (Opcao("PVDESCONTOCOLUNA").toUpper() == "I" && pedido("AUX2").AsString() == "0" && item("DESCONTO").AsFloat() > 0 &&
        NumeroDe(Valor(dm_, "select PCO_VENDA from ACEC1101 where CODIGO = ?", {produto})) == 0)
        MostraAviso(QStringLiteral("Não é permitido o desconto para produtos com preço de venda zerado no cadastro, opreção abortada!"),
                    true);
    ComposicoesAutomaticasItem(ds, inserindo);
    // Only a price that was changed and lies below the suggested one gets here. With a suggested
    // price of 100 and a lowest price of 80 in ACEC11PD, 90 brings just a warning and the save
    // goes on, while 75 asks for the special operations password. Exactly 80 still counts as the
    // warning case.
    if (Opcao("PVDESCONTOPRCL").toUpper() == "Q" && pedido("ORCTCODIGO").AsInteger() > 0 &&
        item("VALOR").AsVariant() != item("VALOR").OldValue() &&
        item("VALOR").AsFloat() < item("VEITVALORSUGERIDO").AsFloat()) {
        const double menor = NumeroDe(Valor(dm_, "select first 1 PDVALOR from ACEC11PD where PRCODIGO = ? order by PDVALOR",
                                          {produto}));
        if (item("VALOR").AsFloat() < menor) {
            if (!VerificaValidadeSenha(Opcao("SENHAMORREL"), QStringLiteral("Senha para operações especiais!")))
                MostraAviso(QStringLiteral("Senha inválida"), true);
        } else {
            MostraAviso(QStringLiteral("Preço abaixo do sugerido, reveja o preço."));
        }
    }
    GradeItem(ds);
    // The customer's limit is compared with TOTAL_UNIT, so this has to follow the total
    // calculation above.
    LimiteCreditoItem(ds);
    PVVerificaSenhaPreco();
    // Only an item that refers to a credit document is checked against that document's balance.
    // The order number and COD are passed along with the item's total, so both must have been
    // filled in by now.
    if (!item("VEITCREDOCUMENTO").AsString().isEmpty())
        VerificaSaldoNFCredito(item("VEITCREDOCUMENTO").AsString(), item("VEITCRECLCODIGO").AsString(),
                               item("VEITCREOFCODIGO").AsString(), item("VEITCRELOCAL").AsString(),
                               item("VEITCRESERIE").AsString(), item("NUMERO_PEDIDO").AsString(), item("COD").AsString(),
                               item("TOTAL_UNIT").AsFloat());
    if (SituacaoValidaEstoque()) {
        t("Vai validar o estoque");
        PVVerificaEstoquePendencia(PVItemRetornaQtdeDisponivel());
    }
    // The item's own operation is checked here, not the one in the order header: it has to be
    // present and has to exist in AFVC0901.
    if (Opcao("NFBLOQUEARUFOPERACAO").toUpper() == "V") {
        const QString cfop = item("VEITCFOP").AsString();
        if (cfop.isEmpty())
            MostraAviso(QStringLiteral("Não foi informada operação no Item.\rOperação Abortada."), true);
        if (Valor(dm_, "select count(*) from AFVC0901 where COD_OP = ?", {cfop}).toInt() == 0)
            MostraAviso(QStringLiteral("Operação informada não cadastrada.\rOperação Abortada."), true);
    }
    // ---- discount ceilings and releases
    TetosDescontoItem(ds, 1, 14);
    // The ceilings above were checked against the figures left by the calculation. From here on a
    // typed total counts again, and it is this one that gets stored unless a later step replaces
    // it.
    if (item("VEITTOTALALTERADO").AsString() == "S")
        item("TOTAL_UNIT").SetAsFloat(totalDigitado);
    // ---- compositions, quantities and derived columns
    if (generico == "M" && inserindo)
        PVItemVerificaComposicao(false);
    else if (generico == "A" && item("UNIDADE_MEDIDA").AsString() == "CJ")
        PVItemVerificaComposicao(true);
    if (generico == "E")
        ComposicaoEspecificaItem(ds);
    // The quantity is fitted to the product's multiple only on insert or when it was changed, so
    // editing another field of an old item leaves its quantity alone. The total is calculated
    // again because the quantity may have moved.
    if (Opcao("PRMULTIPLA").toUpper() == "S" && (inserindo || item("QUANTIDADE").AsVariant() != item("QUANTIDADE").OldValue())) {
        if (dmProdutos())
            item("QUANTIDADE").SetAsFloat(
                dmProdutos()->VerificaQuantidadeMultiplaProduto(produto, item("QUANTIDADE").AsFloat(), false, true, true));
        PVVerificaValorTotalItem();
    }
    // The item moves to the preferred stock location only if its own location cannot cover the
    // quantity and the preferred one can. For a quantity of 5 with 3 in its own location, it moves
    // when the preferred one holds 8 and stays where it is when that holds 4.
    const QString cadastro = Opcao("PRCADASTRO").toUpper();
    const QString preferido = Opcao("LECODIGOPREF");
    if (cadastro != "I" && cadastro != "L" && cadastro != "2" && !preferido.isEmpty() && item("QUANTIDADE").AsFloat() > 0 &&
        dmFiscal()) {
        const double q = item("QUANTIDADE").AsFloat();
        if (q > dmFiscal()->QuantidadeLocal(produto, item("LECODIGO").AsString()) &&
            q <= dmFiscal()->QuantidadeLocal(produto, preferido))
            item("LECODIGO").SetAsString(preferido);
    }
    // The calculated total follows TOTAL_UNIT only while no total was typed. With a typed total
    // the last calculated figure stays, so the two can still be compared.
    if (item("VEITTOTALALTERADO").AsString() != "S")
        item("VEITTOTALCALCULADO").SetAsFloat(item("TOTAL_UNIT").AsFloat());
    // The product code is part of the key handed over here. When an edit swaps the product, the
    // row under the old code no longer exists, so its old key is recorded as deleted. OldValue is
    // needed because CODIGO already holds the new product.
    if (Opcao("UGUTILIZAINTEGRA").toUpper() == "S" && !inserindo && item("CODIGO").OldValue().toString() != produto) {
        QString chave = "NUMERO_PEDIDO = " + StrToSQL(pedido("NUMERO_PEDIDO").AsString()) + " and COD = " +
                        item("COD").AsString() + " and CODIGO = " + StrToSQL(item("CODIGO").OldValue().toString());
        dm_.GravaChavePrimariaExcluida(chave, "AVEC85IT");
    }
    // The outer condition says when serial numbers are demanded at all. The inner one then exempts
    // operation type "C", and type "2" as well when UGNSESPECIFICO is "O" or "1".
    const QString nsUnidade = Opcao("UGNSPORUNIDADE").toUpper(), nsEspecifico = Opcao("UGNSESPECIFICO").toUpper();
    if (nsUnidade == "O" || nsEspecifico == "P" || (nsEspecifico == "2" && pedido("AUX2").AsString() == "0") ||
        Opcao("PRDESABILITAVALIDACAONS").toUpper() == "D") {
        const QString k = TipoOperacao(pedido("OPERACAO").AsString());
        if (k != "C" && !(k == "2" && (nsEspecifico == "O" || nsEspecifico == "1")) && dmFiscal()) {
            LinhaNumeroSerie l;
            l.pedidoVenda = item("NUMERO_PEDIDO").AsString();
            l.sequencia = item("COD").AsInteger();
            dmFiscal()->NumeroSerieProdutoObrigatorio(produto, l, item("QUANTIDADE").AsFloat(), false);
        }
    }
    // The last two ceilings wait until here because the steps in between can still change the
    // quantity, the total and the stock location.
    TetosDescontoItem(ds, 15, 16);
    // The extra filter narrows the comparison to the rows of this order. The COD goes along so
    // that this item can be told from the others.
    VerificaVendaProdutoPrecoRepetido(produto, "CODIGO", "AVEC85IT", " and numero_pedido = " + StrToSQL(item("NUMERO_PEDIDO").AsString()),
                                      "QUANTIDADE", "VALOR", "COD", item("VALOR").AsFloat(), item("COD").AsInteger());
    // the warranty check warns; the item is stored all the same
    if (Opcao("DVVERITEM").toUpper() == "V" && !item("VEITGARANTIADOCUMENTO").AsString().isEmpty() && dmFiscal())
        dmFiscal()->NFVerificaDocumentoGarantia(item("VEITGARANTIASEQUENCIA").AsInteger(), produto,
                                                item("VEITGARANTIADOCUMENTO").AsString(), item("VEITGARANTIASERIE").AsString(),
                                                item("VEITGARANTIAFOCODIGO").AsString(),
                                                item("VEITGARANTIAOFCODIGO").AsString(), item("VEITGARANTIALOCAL").AsString(),
                                                item("NUMERO_PEDIDO").AsString(), QString(), false);
    // Checked this late so that the promotion is judged by the quantity after it was fitted to the
    // product's multiple.
    if (item("VEITPROMOCAO").AsString() == "S")
        PVVerificaItemPromocao(produto, item("QUANTIDADE").AsFloat());
    if (dmProdutos())
        dmProdutos()->ProdutoVerificaFilialPermitida(produto, dm_.ParamEmpresa("CODIGO"), Opcao("UGFILTRAFILIAL"));
    if (Opcao("PVIMPOSTO").toUpper() == "S" && dmFiscal())
        dmFiscal()->PVItemCalculaImpostoCorrente(quVenda, ds);
    // A filled sPVProdutoReferente marks this item as part of another product's closed collection.
    // It is linked to that product and sequence, and whatever OBS held is replaced. The two
    // members are only read here; clearing them is left to the code that sets them.
    if (!sPVProdutoReferente.isEmpty()) {
        item("VEITCODIGOGENERICO").SetAsString(sPVProdutoReferente);
        item("VEITSEQUENCIAGENERICO").SetAsInteger(iPVSequenciaReferente);
        item("OBS").SetAsString("COLECAO FECHADA");
    }
    PVVerificaItemRentabilidade();
    // Calculated again from the final quantity, since the change handler leaves the weight alone
    // when the price is zero or the total was typed.
    item("VEITPESOTOTAL").SetAsFloat(item("QUANTIDADE").AsFloat() * item("PESO_BRUTO").AsFloat());
    if (TdmFinanceiro* f = dmFinanceiro())
        f->ValidaCreditoDesconto(quVenda.FieldByName("CODIGO_VENDEDOR").AsString(),
                                 quVenda.FieldByName("NUMERO_PEDIDO").AsString(),
                                 quVenda.FieldByName("DATA_EMISSAO").AsDateTime().date(), false);
    // The price is rebuilt from VEITVALORORIGINAL, not from VALOR, so saving the item twice does
    // not apply the discount twice. With an original of 100, a discount of 12.5 and a quantity of
    // 3, the price becomes 87.50 and the total 262.50.
    if (NumeroCliente() == 22) {
        const double original = item("VEITVALORORIGINAL").AsFloat();
        item("VALOR").SetAsFloat(Arredonda2Monetario(original - original * item("DESCONTO").AsFloat() / 100));
        item("TOTAL_UNIT").SetAsFloat(
            Arredonda2Monetario(item("QUANTIDADE").AsFloat() * Arredonda2Monetario(item("VALOR").AsFloat())));
    } else if (NumeroCliente() == 3 && item("AUX2").AsFloat() > 0) {
        // Two discounts in a row, of which VALOR holds only the first. With an original of 200,
        // VEITDESCORIGINAL 10, AUX2 5 and a quantity of 2, VALOR becomes 180, VEITVALORCOMDESCONTO
        // 171 and the total 342.
        const double original = item("VEITVALORORIGINAL").AsFloat();
        item("VALOR").SetAsFloat(original - original * item("VEITDESCORIGINAL").AsFloat() / 100);
        item("VEITVALORCOMDESCONTO").SetAsFloat(item("VALOR").AsFloat() - item("VALOR").AsFloat() * item("AUX2").AsFloat() / 100);
        item("TOTAL_UNIT").SetAsFloat(Arredonda2Monetario(item("VEITVALORCOMDESCONTO").AsFloat() * item("QUANTIDADE").AsFloat()));
    }
    item("UGMODIFICADO").SetAsDateTime(QDateTime::currentDateTime());
    // An item without a position takes its COD. A changed position that another row of the order
    // already holds goes back to the old one with a warning, and the save goes on. Customer number
    // 55 may repeat positions.
    if (item("VEITORDEM").IsNull()) {
        item("VEITORDEM").SetAsInteger(item("COD").AsInteger());
    } else if (NumeroCliente() != 55 && item("VEITORDEM").AsVariant() != item("VEITORDEM").OldValue() &&
               Valor(dm_, "select count(*) from AVEC85IT where NUMERO_PEDIDO = ? and VEITORDEM = ? and COD <> ?",
                     {item("NUMERO_PEDIDO").AsString(), item("VEITORDEM").AsInteger(), item("COD").AsInteger()})
                       .toInt() > 0) {
        MostraAviso(QStringLiteral("Já existe um produto com esta ordenção!"));
        item("VEITORDEM").SetValue(item("VEITORDEM").OldValue());
    }
}

// Step 30: the customer's credit for a term sale.
void TdmVendas::LimiteCreditoItem(db::DataSet& ds)
{
    // A limit of -1 means that no limit is checked. All these exits come before laco_ is touched,
    // so creditoVerificado is set only when the comparison was really made.
    if (rLimitePedido == -1 || quVenda.FieldByName("AUX2").AsString() == "1" || Opcao("CLDEFAULT").toUpper() == "D" ||
        Opcao("PVIMPEDIRVENDEDOROP").toUpper() == "U" || NumeroCliente() == 25)
        return;
    auto item = [&ds](const char* c) -> db::Field& { return ds.FieldByName(c); };
    const QString numero = quVenda.FieldByName("NUMERO_PEDIDO").AsString();
    // This item's stored row is left out and its current total added instead, so an edit is not
    // counted twice. With 700 in other rows and a limit of 1000, a total of 200 passes (900) and
    // one of 350 does not (1050).
    const double outros = NumeroDe(Valor(dm_, "select sum(TOTAL_UNIT) from AVEC85IT where NUMERO_PEDIDO = ? and COD <> ?",
                                       {numero, item("COD").AsInteger()}));
    const double total = item("TOTAL_UNIT").AsFloat();
    // Recorded before the limit can refuse the item, so the loop state shows that the check ran,
    // and for which total, even when this method ends in an error.
    laco_.creditoVerificado = true;
    laco_.totalVerificado = total;
    if (outros + total <= rLimitePedido)
        return;
    laco_.creditoAgiu = true;
    const QString operacao = quVenda.FieldByName("OPERACAO").AsString();
    const QString tipo = TipoOperacao(operacao);
    // An "N" on the operation settles the matter. With any other value there, the answer comes
    // from the due-date table chosen in the order.
    QString credito = TextoDe(Valor(dm_, "select OFCREDITO from AFVC0901 where COD_OP = ?", {operacao}));
    if (credito != "N")
        credito = TextoDe(Valor(dm_, "select TVCREDITO from AFVT0101 where CODIGO = ?",
                              {quVenda.FieldByName("TABELA_VENCIMENTO").AsString()}));
    // An item already delivered, in an order already invoiced, whose total has not changed to the
    // cent takes up no new credit, so saving it again must not be blocked by the limit.
    const double gravado = NumeroDe(Valor(dm_, "select TOTAL_UNIT from AVEC85IT where NUMERO_PEDIDO = ? and COD = ?",
                                        {numero, item("COD").AsInteger()}));
    if (item("VEITENTREGA").AsString() == "E" && Corta2Casas(gravado) == Corta2Casas(total) &&
        quVenda.FieldByName("IMPRESSO_NF").AsString() == "S")
        credito = "N";
    // Operation types "2" and "4" are held to the limit even when the due-date table says nothing,
    // but "N" overrides them. Other types are held to it only with "S".
    if ((tipo == "2" || tipo == "4" || credito == "S") && credito != "N") {
        // Without the finance module nobody can grant the release, so the sale is refused and not
        // let through.
        const bool liberado = dmFinanceiro() && dmFinanceiro()->ValidaLimCredPorUsuario();
        if (!liberado)
            MostraErro("Não há mais Crédito para venda à prazo para o cliente!\rLimite de crédito disponível: " +
                       vendas::TextoMoeda(rLimitePedido));
    }
}

// ---------------------------------------------------------------- item total and values
void TdmVendas::PVVerificaValorTotalItem()
{
    TraceScope t("[TdmGlobal.PVVerificaValorTotalItem]");
    // The calculation is skipped when the total belongs to someone else: to the printed quantity,
    // to the user in general ("R"), or to the user for this item ("S" with VEITTOTALALTERADO "S").
    // With "S" and no typed total it still runs.
    const QString libera = Opcao("PVLIBERATOTALITEM").toUpper();
    if (Opcao("NFQTDEIMPRESSA").toUpper() == "S" || libera == "R" ||
        (libera == "S" && quVendaItem.FieldByName("VEITTOTALALTERADO").AsString() == "S"))
        return;
    try {
        RecalculaValoresItem(true);
    } catch (const std::exception& e) {
        // A cancelled operation has to reach the caller as it is; handled as a failure it would be
        // reported as a calculation error and the cancellation would be lost.
        if (OperacaoAbortada(e))
            throw;
        TratarExcecaoBanco("TdmGlobal.PVVerificaValorTotalItem", e);
        MostraAviso("Falha ao calcular total do item.\r" + TratarExcecao(e));
    }
}

// Reads the item's fields, lets CalculaValorTotalUnitarioPed work out the figures and writes them
// back. With comDesconto false only the total and VEITVALORDESCCOND are written, and the gross,
// discount and taxable unit values keep what they had.
void TdmVendas::RecalculaValoresItem(bool comDesconto)
{
    db::DataSet& i = quVendaItem;
    auto num = [&i](const char* c) { return i.FieldByName(c).AsFloat(); };
    // The change handlers must be off while the results are written. Otherwise the total's handler
    // could take the calculated total for a typed one, derive VALOR from it and set
    // VEITTOTALALTERADO to "S", which stops later recalculations.
    Desligado<FieldEvento> total(i.FieldByName("TOTAL_UNIT").OnChange);
    Desligado<FieldEvento> valorDesconto(i.FieldByName("VEITVALORDESCONTO").OnChange);
    // These five start with the fields' present values and are handed over as variables, since the
    // calculation updates them. Nothing reaches the dataset until it has returned, so a
    // calculation that throws leaves the fields as they were.
    double bruto = num("VEITVALORBRUTOITEM"), comDesc = num("VEITVALORCOMDESCONTO"), desconto = num("VEITVALORDESCONTO"),
           unitTrib = num("VEITVALORUNITTRIB"), descCond = num("VEITVALORDESCCOND");
    const double resultado = ::CalculaValorTotalUnitarioPed(
        num("QUANTIDADE"), num("VALOR"), num("DESCONTO"), num("VEQUANTIDADEIMPRESSA"), num("TOTAL_UNIT"),
        i.FieldByName("VEITTOTALALTERADO").AsString(), bruto, comDesc, desconto, i.FieldByName("VEITOPCAOMANUAL").AsString(),
        num("VEITVALORMANUAL"), num("VEITQUANTIDADETRIB"), unitTrib, descCond, num("VEITPERCDESCCOND"));
    i.FieldByName("TOTAL_UNIT").SetAsFloat(resultado);
    i.FieldByName("VEITVALORDESCCOND").SetAsFloat(descCond);
    if (!comDesconto)
        return;
    i.FieldByName("VEITVALORBRUTOITEM").SetAsFloat(bruto);
    i.FieldByName("VEITVALORDESCONTO").SetAsFloat(desconto);
    i.FieldByName("VEITVALORCOMDESCONTO").SetAsFloat(comDesc);
    i.FieldByName("VEITVALORUNITTRIB").SetAsFloat(unitTrib);
}

// Adds up the same product in the order's other rows. The item's own COD is left out because
// callers add the quantity being typed themselves: with rows of 3 and 4, editing the second one
// gives 3.
double TdmVendas::PVItemQuantidadeJaLancada()
{
    db::DataSet& i = quVendaItem;
    const QString local = i.FieldByName("LECODIGO").AsString();
    const QString reserva = Opcao("UGDESABILITARESERVA").toUpper(), avisa = Opcao("PRAVISALOCAL").toUpper();
    // Counting per stock location needs a location on the item and an option that asks for it. The
    // PRAVISALOCAL options do not apply to items with ORIGEM "7", whereas reserve mode "E" applies
    // to any origin.
    const bool porLocal = !local.trimmed().isEmpty() &&
                          (reserva == "E" || ((avisa == "S" || avisa == "B" || avisa == "L") &&
                                              i.FieldByName("ORIGEM").AsString() != "7"));
    QString sql = QStringLiteral("select sum(coalesce(QUANTIDADE, 0)) from AVEC85IT where NUMERO_PEDIDO = ? and CODIGO = ? and "
                                 "COD <> ? and QUANTIDADE > 0");
    // a new item takes the order's number only when it is saved
    const QString numero = i.FieldByName("NUMERO_PEDIDO").AsString().isEmpty()
                               ? quVenda.FieldByName("NUMERO_PEDIDO").AsString()
                               : i.FieldByName("NUMERO_PEDIDO").AsString();
    QVariantList v{numero, i.FieldByName("CODIGO").AsString(), i.FieldByName("COD").AsInteger()};
    // The placeholders are matched by position, so the condition and its value have to be appended
    // together and last.
    if (porLocal) {
        sql += " and LECODIGO = ?";
        v << local;
    }
    // a new item of the import's loop: the order's figure so far, read once per product
    if (!laco_.ativo || numero != laco_.pedido || i.State() != db::DataSetState::dsInsert)
        return NumeroDe(Valor(dm_, sql, v));
    // The \x01 stands in for the location when the whole order is counted, so that figure cannot
    // be mistaken for one location's. The key holds neither order nor COD; the guard above makes
    // up for that by allowing the cache only for new items of the loop's own order.
    const QString chave = i.FieldByName("CODIGO").AsString() + '\n' + (porLocal ? local : QStringLiteral("\x01"));
    const auto it = laco_.jaLancada.find(chave);
    if (it != laco_.jaLancada.end())
        return it->second;
    // The first query for a product fills the cache and later calls return that figure without
    // asking the database. Code that saves items inside the loop has to keep jaLancada up to date,
    // as nothing here adds to it.
    return laco_.jaLancada[chave] = NumeroDe(Valor(dm_, sql, v));
}

// Turns the typed text into a quantity, compares it with the stock together with what the order
// already holds, and asks for confirmation or a password where the options demand it. The field is
// written only at the end.
void TdmVendas::quVendaItemQUANTIDADESetText(db::Field& campo, const QString& texto)
{
    TraceScope t("[TdmGlobal.quVendaItemQUANTIDADESetText]");
    auto item = [this](const char* c) -> db::Field& { return quVendaItem.FieldByName(c); };
    double q = 0;
    // a quantity typed with letters is the user's to correct: said, never recorded as a failure
    if (!NumeroDigitado(texto, q))
        MostraAviso(TratarExcecao(db::EDatabaseError("'" + texto + "' is not a valid floating point value")), true);
    try {
        if (!EmEdicao(quVendaItem))
            quVendaItem.Edit();
        const QString reserva = Opcao("UGDESABILITARESERVA").toUpper();
        const QString produto = item("CODIGO").AsString();
        // The reserved quantity comes from the fiscal module unless the reserve option is "A" or
        // the module is absent; then the item's own field is used.
        const double r = reserva != "A" && dmFiscal() ? dmFiscal()->Reservado(produto, false, item("COD_EMB_COLECAO").AsString())
                                                      : item("RESERVADO").AsFloat();
        // The reserve is added before negative stock is raised to 0, so it first makes up for the
        // deficit. With stock -2 and a reserve of 5, option "L" gives 3 available; without it the
        // result is 0.
        double a = item("ESTOQUE").AsFloat();
        if (reserva == "L")
            a += r;
        if (a < 0)
            a = 0;
        // An operation whose OFGARANTIA is "I" switches the stock check off for this item,
        // whatever the order's situation says.
        bool verifica = SituacaoValidaEstoque();
        const QString cfop = item("VEITCFOP").AsString();
        if (Opcao("OFVERIFICA").toUpper() == "V" && !cfop.trimmed().isEmpty() &&
            TextoDe(Valor(dm_, "select OFGARANTIA from AFVC0901 where COD_OP = ?", {cfop})) == "I")
            verifica = false;
        const double j = PVItemQuantidadeJaLancada();
        const QString numero = item("NUMERO_PEDIDO").AsString().isEmpty() ? quVenda.FieldByName("NUMERO_PEDIDO").AsString()
                                                                          : item("NUMERO_PEDIDO").AsString();
        // The whole order counts, not just this row. With 10 available, 2 more granted by the
        // location check, 5 in other rows and 8 typed, 12 is less than 13 and the stock is short.
        // When nothing is to be verified the location is not consulted.
        const double l = verifica ? VerificaVendaEstoqueLocal(produto, item("LECODIGO").AsString(), numero, q + j) : 0;
        const bool curto = a + l < q + j;
        // In these cases a shortage is no obstacle: it is worked out but raises no question.
        const bool aceito = item("ORIGEM").AsString() == "7" || quVenda.FieldByName("TIPO_OP").AsString() == "C" ||
                            quVenda.FieldByName("OPERACAO").DisplayText() == "00000" ||
                            quVenda.FieldByName("AUX2").AsString() == "1" || !verifica;
        if (curto && !aceito) {
            const QString m = "Quantidade insuficiente disponível de \"" + item("DESCRICAO").DisplayText() +
                              "\". Total do produto disponível: " + db::FormatFloat("0.00", a) + ".\rQuantidade Reservada: " +
                              db::FormatFloat("0.##", r) + ".\rTotal Lançado no Pedido: " + db::FormatFloat("0.##", q + j) +
                              ".";
            // "N" objects only together with reserve mode "P". "A" asks the user, and "C" asks and
            // then wants the password too. With other values the quantity is stored without a
            // message.
            const QString negativo = Opcao("ACEITA_NEGATIVO").toUpper();
            if (negativo == "N" && reserva == "P") {
                MostraAviso(m, true);
            } else if (negativo == "A" || negativo == "C") {
                if (MostraPergunta(m + "\rDeseja continuar?", {"Sim", "Não"}) != "Sim")
                    throw db::EAbort();
                if (negativo == "C") {
                    QString senha;
                    // Closing the password box is a cancellation and leaves silently through
                    // EAbort; a wrong password gets an error message.
                    if (!SelecionaSenha(QStringLiteral("Senha para liberação"),
                                        QStringLiteral("Informe senha para liberação de Estoque Negativo"), senha))
                        throw db::EAbort();
                    if (!os::VerifyPassword(senha, Opcao("SENHAMORREL")))
                        MostraErro(QStringLiteral("Senha inválida."));
                    // The log is written only after the password was accepted. The released
                    // quantity is what exceeds the available stock: 8 typed plus 5 in other rows
                    // less 10 available gives 3.
                    dm_.GravaLogComChaveFuncao(IbUserName, QStringLiteral("Liberação de Estoque Indisponível com senha"),
                                               "Qtde Liberada: " + vendas::TextoMoeda(q + j - a), "AVEC8501",
                                               QDate::currentDate(), QTime::currentTime(), produto,
                                               quVenda.FieldByName("NUMERO_PEDIDO").AsString(), "V");
                }
            }
        }
        // A cancelled question or password box leaves before this line, so the field keeps its
        // earlier quantity. With fraction control on, the value is then replaced by the one the
        // unit of measure allows.
        campo.SetAsFloat(q);
        if (Opcao("UGCONTROLEFRACAO").toUpper() == "S")
            campo.SetAsFloat(dm_.VerificaUnidadeFracionamento(item("UNIDADE_MEDIDA").AsString(), true, true, q));
    } catch (const std::exception& e) {
        // A cancellation was the user's own choice, so it goes on unchanged and is neither
        // recorded as a failure nor shown as a message.
        if (OperacaoAbortada(e))
            throw;
        // the quantity typed before stays: a failed typing never stores 0
        TratarExcecaoBanco("TdmGlobal.quVendaItemQUANTIDADESetText", e);
        MostraAviso(TratarExcecao(e), true);
    }
}

void TdmVendas::quVendaItemQUANTIDADEChange(db::Field&)
{
    auto item = [this](const char* c) -> db::Field& { return quVendaItem.FieldByName(c); };
    // Without a positive quantity and price there is nothing to calculate, and a typed total must
    // survive a change of quantity.
    if (item("QUANTIDADE").AsFloat() <= 0 || item("VALOR").AsFloat() <= 0 || item("VEITTOTALALTERADO").AsString() == "S")
        return;
    item("VEITPESOTOTAL").SetAsFloat(item("QUANTIDADE").AsFloat() * item("PESO_BRUTO").AsFloat());
    RecalculaValoresItem(true);
}

// Takes the typed price through the permission rules, stores it, lets the freight surcharge raise
// it and then refreshes the columns that depend on it.
void TdmVendas::quVendaItemVALORSetText(db::Field& campo, const QString& texto)
{
    TraceScope t("[TdmGlobal.quVendaItemVALORSetText]");
    auto item = [this](const char* c) -> db::Field& { return quVendaItem.FieldByName(c); };
    // Read before anything is written, so a failure after the surcharge also brings back the price
    // from before the typing, not the net price stored halfway.
    const QVariant anterior = campo.AsVariant();
    Desligado<FieldEvento> total(item("TOTAL_UNIT").OnChange);
    Desligado<FieldEvento> valorDesconto(item("VEITVALORDESCONTO").OnChange);
    try {
        double p = 0;
        if (!NumeroDigitado(texto, p))
            throw db::EDatabaseError("'" + texto + "' is not a valid floating point value");
        p = db::FormatFloat("0.0000000000", p).replace(',', '.').toDouble();
        // b is the price that "lower" and "higher" are measured against: the list price, the
        // promotional price for a promotion item, or the item's original price with option "M".
        // The promotion goes before the option.
        double b = item("PCO_VENDA").AsFloat();
        if (item("VEITPROMOCAO").AsString() == "S")
            b = NumeroDe(Valor(dm_, "select PRPRECOPROMOCIONAL from ACEC1101 where CODIGO = ?", {item("CODIGO").AsString()}));
        else if (Opcao("PVDESCONTOPRCL").toUpper() == "M")
            b = item("VEITVALORORIGINAL").AsFloat();
        const QString repouso = Opcao("REPOUSO").toUpper();
        const QString grupo = item("GRUPO").AsString();
        const QString semAlteracao = QStringLiteral("Nos Dados da Empresa está configurado para não permitir alteração de valor!");
        const QString paraMenos =
            QStringLiteral("Nos Dados da Empresa está configurado para não permitir alteração de valor para menos!");
        auto senha = [this](const QString& titulo, const QString& rotulo) {
            QString s;
            if (!SelecionaSenha(titulo, rotulo, s))
                throw db::EAbort();
            if (!os::VerifyPassword(s, Opcao("MARGEMMINIMASENHA")))
                MostraErro(QStringLiteral("Senha inválida."));
        };
        // With "T" the product group decides, and this holds for the master user too. "P" refuses
        // whatever price is typed, even the same one; "N" refuses only a lower one. An item
        // without a group falls to the general rules below.
        if (repouso == "T" && !grupo.isEmpty()) {
            const QString tipo = TextoDe(Valor(dm_, "select GRTIPOVENDA from ACEC1201 where CODIGO = ?", {grupo}));
            if (tipo == "P")
                MostraErro(semAlteracao);
            if (tipo == "N" && p < b)
                MostraErro(paraMenos);
        } else if (!UsuarioMestre()) {
            // Flat refusal is tested before the password. With a reference price of 100 and option
            // "A", 95 needs the password and 105 does not; with "B" both need it. A price equal to
            // the reference passes in every mode here.
            if ((repouso == "M" || Opcao("PVVALORINFERIOR").toUpper() == "N") && p < b)
                MostraErro(paraMenos);
            if ((repouso == "A" || repouso == "B") && p < b)
                senha(QStringLiteral("Senha para valor menor"),
                      QStringLiteral("Informe a senha para permitir venda de itens com valor menor que o permitido:"));
            else if (repouso == "B" && p > b)
                senha(QStringLiteral("Senha para valor maior"),
                      QStringLiteral("Informe a senha para permitir venda de itens com valor maior que o permitido:"));
        }
        campo.SetAsFloat(p);
        // The surcharge may raise VALOR and rewrite VEITVALORORIGINAL, so it has to come after the
        // typed price is stored and before the columns below, which read VALOR again.
        PVVerificaItemFreteAcrescimo(campo, item("VEITVALORORIGINAL"), quVenda.FieldByName("RCCODIGOREDESPACHO").AsString(),
                                     quVenda.FieldByName("CODIG_TRANSPORTADORA").AsString(),
                                     quVenda.FieldByName("VEREDESPACHOTIPO").AsString(),
                                     quVenda.FieldByName("CIDADE").AsString());
        item("VEITVALORBRUTOITEM").SetAsFloat(Arredonda2Monetario(item("VALOR").AsFloat() * item("QUANTIDADE").AsFloat()));
        if (item("DESCONTO").AsFloat() != 0 && item("QUANTIDADE").AsFloat() > 0 && item("DESCONTO").AsFloat() > 0)
            item("VEITVALORDESCONTO")
                .SetAsFloat(Arredonda2Monetario(item("VEITVALORBRUTOITEM").AsFloat() - item("TOTAL_UNIT").AsFloat()));
        const double ipi = item("IPI").AsFloat();
        // The IPI percentage goes on top of the unit price: 200 at 5 % gives 210. Without IPI the
        // column simply repeats the price.
        item("VEITVALORUNITARIOIPI").SetAsFloat(ipi > 0 ? item("VALOR").AsFloat() * (1 + ipi / 100) : item("VALOR").AsFloat());
    } catch (const std::exception& e) {
        TratarExcecaoBanco("quVendaItemVALORSetText", e);
        // a refused price leaves the one before
        if (campo.AsVariant() != anterior)
            campo.SetValue(anterior);
        MostraAviso("Valor Unitário Inválido.\r" + TratarExcecao(e), true);
    }
}

// Shorthand for the current order: quVenda serves as the header. The longer form lets the caller
// supply another header dataset, from which it reads only the financial cost percentage.
void TdmVendas::PVVerificaItemFreteAcrescimo(db::Field& preco, db::Field& original, const QString& regiao,
                                             const QString& transportador, const QString& tipo, const QString& cidade)
{
    PVVerificaItemFreteAcrescimo(preco, original, regiao, transportador, tipo, cidade, quVenda);
}

void TdmVendas::PVVerificaItemFreteAcrescimo(db::Field& preco, db::Field& original, const QString& regiao,
                                             const QString& transportador, const QString&, const QString& cidade,
                                             db::DataSet& cabecalho)
{
    TraceScope t("[TdmGlobal.PVVerificaItemFreteAcrescimo]");
    // The surcharge is added to whatever price is passed in, so a price that already contains it
    // would be charged twice; callers must pass the net price. With options other than "3" and "4"
    // both fields stay as they are.
    const QString frete = Opcao("UGFRETE").toUpper();
    if (frete == "3") {
        // The net price is kept as the original before the city's percentage goes on top: a price
        // of 100 with 4 % becomes 104 and the original stays 100.
        original.SetAsFloat(preco.AsFloat());
        const double s = NumeroDe(Valor(dm_, "select first 1 RCFRETEPERC from AUGC1601 where NOME = ?", {cidade}));
        if (s > 0)
            preco.SetAsFloat(preco.AsFloat() * (1 + s / 100));
    } else if (frete == "4") {
        const double f = NumeroDe(
            Valor(dm_, "select first 1 RTVALOR from AUGC16RT where RCCODIGO = ? and FOCODIGO = ?", {regiao, transportador}));
        // Financial cost and freight are added up and taken as a share of the final price. The sum
        // is tested before either field is written, so a refused percentage changes nothing.
        const double financeiro = cabecalho.FieldByName("VEVALORCUSTOFINANCEIROPERC").AsFloat();
        const double c = financeiro + f;
        // the surcharge is taken out of the price: 100 % or more would leave nothing to divide by
        if (c >= 100)
            throw db::EDatabaseError(QStringLiteral("Percentual de acréscimo de frete inválido."));
        original.SetAsFloat(preco.AsFloat());
        if (c > 0) {
            // Dividing makes the surcharge a percentage of the new price, not of the old one. With
            // 100, a financial cost of 5 and freight of 15, 100 / 0.80 = 125, and 20 % of 125 is
            // the 25 added.
            const double p = preco.AsFloat() / (1 - c / 100);
            preco.SetAsFloat(Opcao("CASASVALORUNITARIO").trimmed() == "4" ? Trunc4Casas(p) : Trunc2Casas(p));
        }
        // When both parts are present the original is the new price less the freight only, so it
        // still contains the financial cost: 125 * 0.85 = 106.25. With just one of them it stays
        // the net price.
        if (financeiro > 0 && f > 0)
            original.SetAsFloat(preco.AsFloat() * (1 - f / 100));
    }
}

void TdmVendas::quVendaItemTOTAL_UNITChange(db::Field& campo)
{
    // The field is written inside its own change event; with the handler still attached the
    // rounding would call this method again.
    Desligado<FieldEvento> propria(campo.OnChange);
    campo.SetAsFloat(Arredonda2Monetario(campo.AsFloat()));
    const QString libera = Opcao("PVLIBERATOTALITEM").toUpper();
    const double q = quVendaItem.FieldByName("QUANTIDADE").AsFloat();
    // A typed total sets the unit price, which is not rounded here: 100 for 3 units gives
    // 33.333... A quantity of 0 is skipped because it cannot be divided by. The "S" makes later
    // quantity changes leave the total alone, and a total of 0 sets "N" and so hands it back to
    // the calculation.
    if ((libera == "S" || libera == "R") && q > 0) {
        quVendaItem.FieldByName("VALOR").SetAsFloat(campo.AsFloat() / q);
        quVendaItem.FieldByName("VEITTOTALALTERADO").SetAsString(campo.AsFloat() != 0 ? "S" : "N");
    }
}

// The limits are checked on the number read from the text, before the field is written, so a check
// that throws leaves the earlier discount in place. Text that is not a number skips them and goes
// straight to the error.
void TdmVendas::quVendaItemDESCONTOSetText(db::Field& campo, const QString& texto)
{
    double d = 0;
    const bool numero = NumeroDigitado(texto, d);
    if (numero && Opcao("PRGRUPODESCONTO").toUpper() == "S")
        VerificaGrupoDescontoMaximo(quVendaItem.FieldByName("GRUPO").AsString(), d);
    if (numero && Opcao("AT_PRECO_VENDA").toUpper() == "6")
        VerificaDescontoVendaItemForaEstado(d);
    if (!numero)
        MostraErro(QStringLiteral("Valor %s inválido."));
    campo.SetAsFloat(d);
}
