// The purchase order items: the defaults of a new item, what a typed product code copies, the typed quantity
// and total, the save with its total by the calculation mode, collections, the value limit and the item taxes,
// the delete, and the calculated fields.
#include "products/dmCompras.h"
#include "core/uChaves.h"
#include "products/dmComprasInterno.h"
#include "products/dmProdutosInterno.h"
#include "products/dmProdutos.h"
#include "core/uDataModProdutos.h"
#include "core/uDrvDev.h"
#include "core/uExcecao.h"
#include "core/uSQL.h"
#include "fiscal/dmFiscal.h"
#include "products/uServicosProdutos.h"
#include "prompts/uAutorizacao.h"
#include "search/uPesquisaProdutos.h"
#include "shared/uGlobal.h"
#include <QApplication>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QWidget>
#include <QAbstractItemView>
#include <optional>

namespace {

// Keeps the items of a purchase order in ACOC80IT, from the typed product code to the stored
// total. LigarCompraItem ties the query's events to the handlers below. A typed code is resolved
// first, and the resulting change copies price, discount and taxes from the product. Saving then
// settles number, quantity and total in that order before it checks the value limit. After a save
// or a delete the order is summed again through SomaCompraItem. The handlers read the order itself
// from quCompra, which must stand on the order that owns the item.
const QString selecaoItens = QStringLiteral(
    "select item.*, p.DESCRICAO as DESCRICAOPRODUTO, p.UNIDADE_MEDIDA, p.OUTRO_CODIGO, p.ESTOQUE, "
    "(p.ESTOQUE - p.QTDE_PRODUCAO) as DISPONIVEL, p.PRPRAZOCOMPRA, p.PRDESCRICAOCOMERCIAL, p.COMPLEMENTO_DESC, "
    "p.PRCODIGOFORNECEDOR, p.COD_FORNECEDOR, p.TIPO_SUB_TRIB, p.PRPOSICIONAMENTO, le.DESCRICAO as LOCALESTOQUE, "
    "col.MARCA, g.DESCRICAO as DESCRICAOGRUPO, f.FNOME as NOMEFORNECEDOR from ACOC80IT item "
    "left outer join ACEC1101 p on p.CODIGO = item.CODIGO "
    "left outer join ACEC1401 le on le.CODIGO = item.LECODIGO "
    "left outer join ACEC1301 col on col.CODIGO = p.COD_EMB_COLECAO "
    "left outer join ACEC1201 g on g.CODIGO = p.GRUPO "
    "left outer join AUGC0501 f on f.FCOD = p.COD_FORNECEDOR");

// The item total by OCTOTALITEM (q quantity, u unit price, d discount, cf financial cost, icms and ipi rates).
enum class ModoTotal { Simples, Liquido, CustoFinanceiro, Bruto };
struct RegraTotal {
    const char* modo;
    ModoTotal regra;
};
// Modes absent from this table fall through to Bruto in RegraDoModo, so a new mode needs a row
// here as well as a case in CalculaTotalItem.
const RegraTotal regrasTotal[] = {
    {"S", ModoTotal::Simples}, {"L", ModoTotal::Liquido}, {"D", ModoTotal::CustoFinanceiro}};

ModoTotal RegraDoModo(const QString& modo)
{
    for (const RegraTotal& r : regrasTotal)
        if (modo == QString::fromLatin1(r.modo))
            return r.regra;
    return ModoTotal::Bruto;   // "B", "E", "I" and empty
}

// The column text goes straight into the SQL and must be a fixed name from the code, while the two
// keys travel as parameters. Callers read value(0), which on an empty list gives a null variant,
// so a missing relation counts as 0 or as empty text.
QVariantList Relacao(const QString& colunas, const QString& fornecedor, const QString& produto)
{
    return dmprod::Linha("select " + colunas + " from AUGM2101 where FORNECEDOR = :F and PRODUTO = :P",
                         {{"F", fornecedor}, {"P", produto}});
}

} // namespace

namespace compras {

QString SelecaoItens() { return selecaoItens; }

// The handlers capture m by reference and are stored in one of its own queries, so m must stay at
// the same address for as long as the query is used.
void LigarCompraItem(TdmCompras& m)
{
    db::Query& q = m.quCompraItem;
    q.SetSQLText(selecaoItens + " where item.NUMERO_PEDIDO = :NUMERO_PEDIDO order by item.SEQ");
    dmprod::LigarTraceAbertura(q, [](db::DataSet& ds) { dmGlobal->SetaMascaraField(ds); });
    // NUMERO_PEDIDO and SEQ together identify one item. The second statement repeats the joined
    // select for exactly that key, so a re-read row has the same columns as the opened list.
    dmprod::LigarAtualizacao(q, m.usCompraItem, "ACOC80IT", {"NUMERO_PEDIDO", "SEQ"},
                             {selecaoItens, "where item.NUMERO_PEDIDO = :NUMERO_PEDIDO and item.SEQ = :SEQ"});
    for (const char* c :
         {"CODIGO", "LECODIGO", "OCITFOTO", "OCITBAIXA", "OCITAPROVADOC", "OCITBAIXADO", "PRCODIGOFORNECEDOR"})
        q.AddField(c, db::FieldType::ftString);
    for (const char* c : {"QUANTIDADE", "VALOR_TOTAL"})
        q.AddField(c, db::FieldType::ftFloat);
    q.AddField("ValorUnitarioComDesconto", db::FieldType::ftFloat, 0, db::FieldKind::fkCalculated);
    q.AddField("Transito", db::FieldType::ftFloat, 0, db::FieldKind::fkCalculated);
    q.AddField("codigonofornecedor", db::FieldType::ftString, 30, db::FieldKind::fkCalculated);

    q.OnNewRecord = [&m](db::DataSet& ds) { m.quCompraItemNewRecord(ds); };
    q.BeforePost = [&m](db::DataSet& ds) { m.quCompraItemBeforePost(ds); };
    NumeraAoGravar(q, [](db::DataSet& ds) {
        // The coalesce gives the first item of an order SEQ 1. With 1, 2 and 5 stored the next is
        // 6, so gaps are not filled again.
        ds.FieldByName("SEQ").SetAsInteger(
            dmprod::Valor("select coalesce(max(SEQ), 0) + 1 from ACOC80IT where NUMERO_PEDIDO = :N", {{"N", Pedido(ds)}})
                .toInt());
    }, 5);
    q.AfterPost = [&m](db::DataSet& ds) { m.quCompraItemAfterPost(ds); };
    q.BeforeDelete = [&m](db::DataSet& ds) { m.quCompraItemBeforeDelete(ds); };
    q.AfterDelete = [&m](db::DataSet& ds) { m.quCompraItemAfterDelete(ds); };
    q.OnCalcFields = [&m](db::DataSet& ds) { m.quCompraItemCalcFields(ds); };
    q.AfterInsert = [&m](db::DataSet& ds) { m.quCompraItemAfterInsert(ds); };
    q.AfterScroll = [](db::DataSet& ds) {
        Log("[TdmGlobal.quCompraItemAfterScroll]", "SEQ: " + ds.FieldByName("SEQ").AsString());
        DrvDevVerificarEvento(ds, "AFTERSCROLL");
    };
    q.FieldByName("CODIGO").OnSetText = [&m](db::Field& f, const QString& t) { m.quCompraItemCODIGOSetText(f, t); };
    q.FieldByName("CODIGO").OnChange = [&m](db::Field& f) { m.quCompraItemCODIGOChange(f); };
    q.FieldByName("QUANTIDADE").OnSetText = [&m](db::Field& f, const QString& t) {
        m.quCompraItemQUANTIDADESetText(f, t);
    };
    q.FieldByName("VALOR_TOTAL").OnSetText = [&m](db::Field& f, const QString& t) {
        m.quCompraItemVALOR_TOTALSetText(f, t);
    };
    q.FieldByName("LECODIGO").OnChange = [&m](db::Field& f) { m.quCompraItemLECODIGOChange(f); };
    q.FieldByName("PRCODIGOFORNECEDOR").OnChange = dmprod::CodigoFornecedorDigitado;
    dmprod::DominioExibicao(q.FieldByName("OCITFOTO"), "SIMNAO");
    // Any value other than "S", an empty one included, is shown as "Não".
    q.FieldByName("OCITBAIXA").OnGetText = [](db::Field& f, QString& texto, bool) {
        texto = f.AsString() == "S" ? QStringLiteral("Sim") : QStringLiteral("Não");
    };
    dmprod::ListaExibicao(q.FieldByName("OCITAPROVADOC"), {{"A", "Aprovado"}, {"N", "Não Aprovado"}});
    dmprod::ListaExibicao(q.FieldByName("OCITBAIXADO"),
                          {{"O", "Ordem de Compra"}, {"C", "Cotação de Preços"}, {"E", "Encomenda"}});
}

} // namespace compras

void TdmCompras::quCompraItemNewRecord(db::DataSet& ds)
{
    TraceScope t("TdmGlobal.quCompraItemNewRecord");
    // Must come before the defaults below, since zeroing the float fields later would wipe the
    // initial quantity of 1.
    TdmGlobal::ZerarFloatField(ds);
    const int numero = quCompra.Active() ? compras::Pedido(quCompra) : 0;
    // Provisional number for display: quCompraItemBeforePost works it out again when the item is
    // inserted. An order that is closed or has no number yet is looked up as 0.
    ds.FieldByName("SEQ").SetAsInteger(
        dmprod::Valor("select first 1 SEQ from ACOC80IT where NUMERO_PEDIDO = :N order by SEQ desc", {{"N", numero}})
            .toInt() +
        1);
    ds.FieldByName("QUANTIDADE").SetAsFloat(1);
    ds.FieldByName("OCITFOTO").SetAsString("N");
    // Suggests the first stock location found for the order's branch. The OnChange handler of
    // LECODIGO then fills in the location's description.
    if (compras::Opcao("LOCALESTOQUE") == "S")
        ds.FieldByName("LECODIGO").SetValue(dmprod::Valor(
            "select first 1 CODIGO from ACEC1401 where LEFILIAL = :F",
            {{"F", quCompra.Active() ? quCompra.FieldByName("LOCAL_PEDIDO").AsString() : QString()}}));
    if (compras::Opcao("OCOPCAO") == "G")
        ds.FieldByName("CCCODIGO").Clear();
    DrvDevVerificarEvento(ds, "ONNEWRECORD");
}

// Turns what was typed into a product code, with the order's supplier as context. Assigning the
// result to the field is what leads on to quCompraItemCODIGOChange.
void TdmCompras::quCompraItemCODIGOSetText(db::Field& f, const QString& texto)
{
    QString produto;
    double quantidade = 0;
    RetornaCodigoProduto(texto, quCompra.Active() ? quCompra.FieldByName("CODIGO_FORNECEDOR").AsString() : QString(),
                         produto, quantidade);
    f.SetAsString(produto);
}

// Copies the product into the item and settles discount, taxes, price and quantity. Several
// sources may set the same field and the last one wins, so the order of the blocks is their
// priority and must not be shuffled. An empty code or an unknown product returns before anything
// is copied.
void TdmCompras::quCompraItemCODIGOChange(db::Field& f)
{
    TraceScope t("TdmGlobal.quCompraItemCODIGOChange");
    const QString codigo = f.AsString().trimmed();
    if (codigo.isEmpty())
        return;
    db::DataSet& ds = f.Owner();
    const QString fornecedor = quCompra.FieldByName("CODIGO_FORNECEDOR").AsString().trimmed();
    // This service is a hook that may be unset, so it is tested before the call. The extra
    // condition limits the stored rows it looks at to the current order.
    if (ServicosProdutos().VerificaVendaProdutoRepetido)
        ServicosProdutos().VerificaVendaProdutoRepetido(
            codigo, "codigo", ds, "QUANTIDADE",
            " and numero_pedido = " + StrToSQL(quCompra.FieldByName("NUMERO_PEDIDO").AsString()), "acoc80it");
    db::Query p(&dm_.Database1, &dm_.IBTransaction1, "quProdutoCompra");
    p.SetSQLText("select p.*, g.GRDESCONTOCOMPRA, col.MARCA, f.FNOME from ACEC1101 p "
                 "left outer join ACEC1201 g on g.CODIGO = p.GRUPO "
                 "left outer join ACEC1301 col on col.CODIGO = p.COD_EMB_COLECAO "
                 "left outer join AUGC0501 f on f.FCOD = p.COD_FORNECEDOR where p.CODIGO = :C");
    p.ParamByName("C").SetAsString(codigo.toUpper());
    p.Open();
    if (p.IsEmpty()) {
        p.Close();
        return;
    }
    auto v = [&p](const char* c) { return p.FieldByName(c).Value(); };
    auto n = [&p](const char* c) { return p.FieldByName(c).AsFloat(); };
    auto campo = [&ds](const char* c) -> db::Field& { return ds.FieldByName(c); };
    campo("OUTRO_CODIGO").SetValue(v("OUTRO_CODIGO"));
    campo("DESCRICAOPRODUTO").SetValue(v("DESCRICAO"));
    campo("PRDESCRICAOCOMERCIAL").SetValue(v("PRDESCRICAOCOMERCIAL"));
    campo("PRPOSICIONAMENTO").SetValue(v("PRPOSICIONAMENTO"));
    campo("ESTOQUE").SetValue(v("ESTOQUE"));
    // Same formula as DISPONIVEL in selecaoItens, so a freshly typed item shows the figure it will
    // show after being re-read: stock 100 with 30 in QTDE_PRODUCAO gives 70.
    campo("DISPONIVEL").SetAsFloat(n("ESTOQUE") - n("QTDE_PRODUCAO"));
    campo("UNIDADE_MEDIDA").SetValue(v("UNIDADE_MEDIDA"));
    // Only the first two characters are kept in the item, so "UNID" is stored as "UN".
    campo("OCITUNIDADE").SetAsString(p.FieldByName("UNIDADE_MEDIDA").AsString().left(2));
    campo("TIPO_SUB_TRIB").SetValue(v("TIPO_SUB_TRIB"));
    campo("COD_FORNECEDOR").SetValue(v("COD_FORNECEDOR"));
    campo("NOMEFORNECEDOR").SetValue(v("FNOME"));
    // This field has an OnChange handler of its own for typed supplier codes, so it is filled
    // through the helper and not with SetValue like its neighbours.
    dmprod::AtribuiSemMudanca(campo("PRCODIGOFORNECEDOR"), v("PRCODIGOFORNECEDOR"));
    campo("MOCODIGO").SetValue(v("MOMOEDA"));
    campo("OCITVALORMOEDA").SetAsFloat(n("PCO_MOEDA"));
    campo("VALOR_UNITARIO").SetAsFloat(n("PCO_CUSTO"));
    const QString importa = compras::Opcao("OCIMPORTAOBSITEM");
    if ((importa == "S" || importa == "A") && ServicosProdutos().ImportaObservacaoAdicional)
        ServicosProdutos().ImportaObservacaoAdicional(codigo, "0", "C", ds.FieldByName("SEQ").AsString(),
                                                      quCompra.FieldByName("NUMERO_PEDIDO").AsString(), "P");
    // First of three discount sources: the product, then the supplier relation, then the product
    // group. With 5, 8 and 10 the item gets 10 when the PRDESCONTOCOMPRA option is "S", otherwise
    // 8.
    campo("DESCONTO").SetAsFloat(n("PRDESCONTOCOMPRA"));
    const double descontoRelacao = Relacao("FIPRODUTODESCONTO", fornecedor, codigo).value(0).toDouble();
    const int especifico = dm_.ParamEmpresa("UGESPECIFICOEMPRESA").trimmed().toInt();
    // For the company values 3 and 34 the relation's discount replaces the product's even when it
    // is 0; elsewhere it must be positive.
    if (descontoRelacao > 0 || especifico == 3 || especifico == 34)
        campo("DESCONTO").SetAsFloat(descontoRelacao);
    if (compras::Opcao("PRDESCONTOCOMPRA") == "S" && n("GRDESCONTOCOMPRA") > 0)
        campo("DESCONTO").SetAsFloat(n("GRDESCONTOCOMPRA"));
    const QString operacao = quCompra.FieldByName("OFCODIGO").AsString().trimmed();
    const QString ipiOperacao =
        dmprod::Valor("select VAL_ITEM_IPI from AFVC0901 where COD_OP = :O", {{"O", chaves::ValorOperacao(operacao)}})
            .toString()
            .trimmed();
    // Only an explicit "N" on the operation leaves IPI out; an empty answer or an operation that
    // is not found still applies it. A positive rate in the supplier relation beats the product's:
    // 5 on the product and 8 in the relation give 8.
    if (ipiOperacao != "N") {
        campo("IPI").SetAsFloat(n("PRIPIENTRADA"));
        const double ipiRelacao = Relacao("FIPRODUTOIPI", fornecedor, codigo).value(0).toDouble();
        if (ipiRelacao > 0)
            campo("IPI").SetAsFloat(ipiRelacao);
    }
    campo("ICMS").SetAsFloat(n("PRICMSENTRADA"));
    double icms = campo("ICMS").AsFloat(), ipi = campo("IPI").AsFloat();
    // Has to follow both rate assignments, because a positive answer sets ICMS and IPI back to 0
    // whatever the product or the relation supplied.
    if (FornecedorVerificaSimplesNacional(fornecedor, icms, ipi)) {
        campo("ICMS").SetAsFloat(0);
        campo("IPI").SetAsFloat(0);
    }
    const QString base = quCompra.FieldByName("AUX2").AsString().trimmed().toUpper();
    // The price base chosen on the order replaces the cost copied earlier. An empty or unlisted
    // AUX2 means PCO_CUSTO.
    campo("VALOR_UNITARIO").SetAsFloat(base == "FACE"       ? n("PRCUSTOFACE")
                                       : base == "MOEDA"    ? n("PCO_MOEDA")
                                       : base == "ANTERIOR" ? n("PCO_VDA_ANTERIOR")
                                                            : n("PCO_CUSTO"));
    const QString precoFornecedor = compras::Opcao("OCPRECOFORNECEDOR");
    const double precoRelacao = Relacao("PCO_VENDA", fornecedor, codigo).value(0).toDouble();
    // "S" and "1" accept the relation's price only when it is above 0, while "U" takes it as it
    // is. For a product costing 12 with no relation price, "S" keeps 12 and "U" gives 0.
    if ((precoRelacao > 0 && (precoFornecedor == "S" || precoFornecedor == "1")) || precoFornecedor == "U")
        campo("VALOR_UNITARIO").SetAsFloat(precoRelacao);
    // With "T" the price and discount come from a selection. If it returns false, the values
    // settled so far stay.
    if (precoFornecedor == "T") {
        QString descricao;
        double valor = 0, desconto = 0;
        if (SelecionaProdutoDescAlt(codigo, fornecedor, descricao, valor, desconto)) {
            campo("VALOR_UNITARIO").SetAsFloat(valor);
            campo("DESCONTO").SetAsFloat(desconto);
        }
    }
    // Runs after the supplier price, so a choice made here overrides it, and it also sets the
    // quantity.
    if (dm_.ParamEmpresa("I_CC").trimmed() == "3") {
        QString descricao;
        double valor = 0, quantidade = 0, desconto = 0;
        if (SelecionaProdutoQuantidadeCusto(codigo, descricao, valor, quantidade, desconto, false)) {
            campo("VALOR_UNITARIO").SetAsFloat(valor);
            campo("QUANTIDADE").SetAsFloat(quantidade);
            campo("DESCONTO").SetAsFloat(desconto);
        }
    }
    // Orders of FTIPO "I" drop every discount and price settled above, including those picked in a
    // selection. An active special price comes first, then PCO_MOEDA under option "P", and
    // PRCMVMOEDA otherwise.
    if (quCompra.FieldByName("FTIPO").AsString() == "I") {
        campo("DESCONTO").SetAsFloat(0);
        campo("VALOR_UNITARIO").SetAsFloat(p.FieldByName("PRPRECOESPECIALATIVO").AsString() == "S" ? n("PRPRECOSUGERIDO")
                                           : precoFornecedor == "P"                                  ? n("PCO_MOEDA")
                                                                                                     : n("PRCMVMOEDA"));
    }
    // Without the fiscal module OCITCFOP is left untouched. The save later reads that field to
    // find the income tax flags of the operation.
    const QString bloqueio = compras::Opcao("NFBLOQUEARUFOPERACAO");
    if ((bloqueio == "R" || bloqueio == "V") && dmFiscal()) {
        // a purchase is the supplier's entry; the rule's answer is stored as it comes
        QString mensagem;
        campo("OCITCFOP").SetAsString(dmFiscal()->RetornaOperacaoRegraFiscal(
            dm_.ParamEmpresa("ESTADO"), fornecedor, operacao, codigo, mensagem, false,
            quCompra.FieldByName("LOCAL_PEDIDO").AsString(), quCompra.FieldByName("ORCTCODIGO").AsInteger()));
    }
    // Placed last so that a positive factor replaces the default quantity and also one chosen in
    // the selection above.
    if (compras::Opcao("PRMULTCODBARRAS") == "S" && rFatorCodigoBarras > 0)
        campo("QUANTIDADE").SetAsFloat(rFatorCodigoBarras);
    p.Close();
}

void TdmCompras::quCompraItemQUANTIDADESetText(db::Field& f, const QString& texto)
{
    QString t = texto.trimmed();
    // Without fraction control a dot can only be a thousands separator and is removed, so "1.234"
    // is read as 1234. With control the dots are left for TextoParaNumero, and the number is then
    // adjusted to the item's unit.
    const bool controla = compras::Opcao("UGCONTROLEFRACAO") == "S";
    if (!controla)
        t.remove('.');
    const std::optional<double> valor = TextoParaNumero(t);
    if (!valor)
        MostraAviso("Valor informado não trata-se de um número real.", true);
    double quantidade = *valor;
    if (controla)
        quantidade = dm_.VerificaUnidadeFracionamento(f.Owner().FieldByName("UNIDADE_MEDIDA").AsString(), true, true,
                                                      quantidade);
    f.SetAsFloat(quantidade);
}

// Accepts a typed total and, if the user agrees, works the unit price back from it. This matters
// because the save calculates the total again from quantity and price, so a total typed without a
// matching price does not last.
void TdmCompras::quCompraItemVALOR_TOTALSetText(db::Field& f, const QString& texto)
{
    const std::optional<double> valor = TextoParaNumero(texto.trimmed());
    if (!valor)
        MostraAviso("Valor informado não trata-se de um número real.", true);
    db::DataSet& ds = f.Owner();
    f.SetAsFloat(Trunc2Casas(*valor));
    if (compras::Numero(ds, "VALOR_UNITARIO") <= 0)
        return;
    const QString resposta = MostraPergunta("Deseja recalcular valor unitário?", {"Sim", "Não", "Preciso"});
    if (resposta != "Sim" && resposta != "Preciso")
        return;
    const double quantidade = compras::Numero(ds, "QUANTIDADE");
    // Nothing can be divided by a zero quantity; the typed total stays in the field and the unit
    // price is left alone.
    if (quantidade == 0)
        return;
    const double total = compras::Numero(ds, "VALOR_TOTAL");
    double unitario = total / quantidade;
    // "Sim" keeps two decimals and "Preciso" the full quotient: a total of 100 for 3 units gives
    // 33.33 or 33.333... The discount is added back afterwards, so even the "Sim" price may end
    // with more decimals.
    if (resposta == "Sim")
        unitario = Trunc2Casas(unitario);
    const double desconto = compras::Numero(ds, "DESCONTO");
    if (desconto > 0) {
        const double d = desconto / 100;
        // Undoes the discount so that applying it again leads back to the typed total. For a total
        // of 90, quantity 2 and 10%, 45 grows by (90 * 0.1 / 0.9) / 2 = 5 to 50, and 2 * 50 less
        // 10% is 90.
        unitario += (total * d / (1 - d)) / quantidade;
    }
    ds.FieldByName("VALOR_UNITARIO").SetAsFloat(unitario);
}

void TdmCompras::quCompraItemLECODIGOChange(db::Field& f)
{
    const QString codigo = f.AsString().trimmed();
    // LOCALESTOQUE comes from a join and would keep the old description until the row is read
    // again, so it is looked up here. An empty code leaves it as it was.
    if (!codigo.isEmpty())
        f.Owner().FieldByName("LOCALESTOQUE").SetValue(
            dmprod::Valor("select DESCRICAO from ACEC1401 where CODIGO = :C", {{"C", codigo}}));
}

double TdmCompras::CalculaTotalItem(db::DataSet& ds)
{
    const double q = compras::Numero(ds, "QUANTIDADE"), u = compras::Numero(ds, "VALOR_UNITARIO"),
                 d = compras::Numero(ds, "DESCONTO"), cf = compras::Numero(ds, "CUSTO_FINANCEIRO"),
                 icms = compras::Numero(ds, "ICMS"), ipi = compras::Numero(ds, "IPI");
    // For quantity 2, price 100, discount 10 and IPI 5, Simples gives 180 and ignores IPI. Liquido
    // charges IPI on the discounted value: 180 * 1.05 = 189.
    switch (RegraDoModo(compras::Opcao("OCTOTALITEM"))) {
    case ModoTotal::Simples:
        return Trunc2Casas(q * u - d / 100 * q * u);
    case ModoTotal::Liquido:
        return Trunc2Casas(q * u * (1 - d / 100) * (1 + ipi / 100));
    case ModoTotal::CustoFinanceiro:
        // Dividing by (1 - icms / 100) puts the ICMS inside the price, and the discount plays no
        // part. With price 100, cost 8, ICMS 10 and IPI 5, 108 / 0.9 = 120, and two units come to
        // 240 * 1.05 = 252.
        return Trunc2Casas(q * ((u + cf) / (1 - icms / 100)) * (1 + ipi / 100));
    case ModoTotal::Bruto:
        break;
    }
    Log("[TdmGlobal.quCompraItemBeforePost]", " VALOR_UNITARIO:" + QString::number(u) + " QUANTIDADE:" +
                                                  QString::number(q) + " DESCONTO:" + QString::number(d) +
                                                  " IPI:" + QString::number(ipi));
    // Here both the discount and the IPI are taken on the full value: 200 - 20 + 10 = 190 for the
    // same figures that give 189 under Liquido.
    return Trunc2Casas(q * u - d / 100 * q * u + ipi / 100 * q * u);
}

// Validates and completes the item before it is stored. The steps depend on each other: the order
// number is needed for SEQ, SEQ for the grid rows, the final quantity for the total, and the total
// for the limit and the taxes.
void TdmCompras::quCompraItemBeforePost(db::DataSet& ds)
{
    TraceScope t("TdmGlobal.quCompraItemBeforePost");
    const bool inserindo = ds.State() == db::DataSetState::dsInsert;
    // an item typed into a new order that has no number yet: the order is saved (and numbered) first, so that the
    // item is stored under it and never under number 0, where no order would find it
    if (compras::Pedido(quCompra) <= 0 &&
        (quCompra.State() == db::DataSetState::dsInsert || quCompra.State() == db::DataSetState::dsEdit))
        dm_.SalvarAlteracoes(quCompra);
    // Read again because the save above may just have numbered the order. If there is still no
    // number, the item is refused.
    const int numero = compras::Pedido(quCompra);
    if (numero <= 0)
        dmprod::Recusa("Salve a Ordem de Compra antes de incluir os itens.");
    // Replaces the provisional number from quCompraItemNewRecord, so items stored since then are
    // counted. An edited item keeps its SEQ, which is part of its key.
    if (inserindo)
        ds.FieldByName("SEQ").SetAsInteger(
            dmprod::Valor("select coalesce(max(SEQ), 0) + 1 from ACOC80IT where numero_pedido = :N", {{"N", numero}})
                .toInt());
    const QString codigo = ds.FieldByName("CODIGO").AsString().trimmed();
    if (codigo.isEmpty())
        dmprod::Recusa("Código Produto não informado.");
    if (compras::Numero(ds, "QUANTIDADE") <= 0)
        MostraErro("Quantidade Inválida");
    const int seq = ds.FieldByName("SEQ").AsInteger();
    // When the grid selection is confirmed, the quantity becomes the sum of the rows whose
    // OCITSEQREFERENTE points at this item: rows of 3, 4 and 5 give 12. Otherwise the typed
    // quantity stands.
    if (compras::Opcao("PRGRADE") == "S" && SelecionaGradeCompra &&
        SelecionaGradeCompra(codigo, numero, seq, compras::Numero(ds, "VALOR_UNITARIO")))
        ds.FieldByName("QUANTIDADE").SetAsFloat(
            dmprod::Valor("select coalesce(sum(QUANTIDADE), 0) from ACOC80IT where NUMERO_PEDIDO = :N and "
                          "OCITSEQREFERENTE = :S",
                          {{"N", numero}, {"S", seq}})
                .toDouble());
    // Comes after the grid sum and before the total, so the total is calculated from the adjusted
    // quantity.
    if (compras::Opcao("PRMULTIPLA") == "S" && dmProdutos())
        ds.FieldByName("QUANTIDADE").SetAsFloat(dmProdutos()->VerificaQuantidadeMultiplaProduto(
            codigo, compras::Numero(ds, "QUANTIDADE"), true, false, false));
    ds.FieldByName("VALOR_TOTAL").SetAsFloat(CalculaTotalItem(ds));
    const double impressa = compras::Numero(ds, "OCITQUANTIDADEIMPRESSA");
    // A printed quantity replaces the total of the chosen mode, leaving out QUANTIDADE and IPI: 50
    // printed at 2 with a 10% discount gives 100 * 0.9 = 90.
    if (compras::Opcao("NFDIVIDEVOLUME") == "S" && impressa > 0)
        ds.FieldByName("VALOR_TOTAL").SetAsFloat(Trunc2Casas(impressa * compras::Numero(ds, "VALOR_UNITARIO")) *
                                                 (1 - compras::Numero(ds, "DESCONTO") / 100));
    ds.FieldByName("NUMERO_PEDIDO").SetAsInteger(numero);
    ds.FieldByName("OCITBAIXADO").SetAsString(quCompra.FieldByName("BAIXADO").AsString());
    // A new item with a six-character code starting with "COL", such as "COL001", can be opened as
    // a collection. The item itself is then not stored.
    if (inserindo && codigo.size() == 6 && codigo.left(3).toUpper() == "COL" &&
        MostraPergunta("Deseja abrir coleção?", {"OK", "Cancel"}) == "OK") {
        // The quantity has to be read before Cancel, which discards the row being inserted.
        const double quantidade = compras::Numero(ds, "QUANTIDADE");
        const QString base = quCompra.FieldByName("AUX2").AsString();
        ds.Cancel();
        // The cancelled item gives its number back: seq was the highest stored SEQ plus 1, so seq
        // - 1 is that highest number, or 0 in an empty order.
        if (TdmFiscal* f = dmFiscal())
            f->AbreColecaoCompras(codigo, numero, seq - 1, quantidade, base);
        // Stops the post that is under way, since its row was cancelled above.
        throw db::EAbort();
    }
    const double limite = dm_.ParamEmpresa("OCVALORMAXIMO").trimmed().toDouble();
    // A limit of 0, or text that is not a number, switches the check off, and master users are
    // exempt. With an order of 1000, an item going from 200 to 350 makes 1150, which a limit of
    // 1100 refuses. The total compared is the one before the income tax deduction below.
    if (!UsuarioMestre() && limite > 0) {
        const double totalOrdem = compras::Numero(quCompra, "TOTAL_DOCUMENTO");
        const double novo = compras::Numero(ds, "VALOR_TOTAL");
        // the order as it would stand: the edited item's stored total replaced by its new one
        const double anterior = inserindo ? 0 : ds.FieldByName("VALOR_TOTAL").OldValue().toDouble();
        if (Arredonda2Monetario(totalOrdem - anterior + novo) > limite)
            dmprod::Recusa("Valor da Ordem de Compra Excede o Limite Permitido!");
    }
    ds.FieldByName("UGMODIFICADO").SetAsDateTime(QDateTime::currentDateTime());
    const QString modo = compras::Opcao("OCTOTALITEM");
    if (modo == "S") {
        if (TdmFiscal* f = dmFiscal())
            f->OCItemCalculaImpostoCorrente(quCompra, ds);
        const QVariantList op = dmprod::Linha("select OFSRVIRRF, OFCALCIRRF from AFVC0901 where cast(COD_OP as "
                                              "varchar(5)) = :O",
                                              {{"O", ds.FieldByName("OCITCFOP").AsString().trimmed()}});
        const QString tipo = dmprod::Valor("select COM_FAB_S_FS from ACEC1101 where CODIGO = :P", {{"P", codigo}})
                                 .toString()
                                 .trimmed();
        // OCITIR is read after the fiscal calculation has run. It is deducted only when the
        // product type is "7" and both operation flags are "S": a total of 1000 with 15 of OCITIR
        // is stored as 985.
        if (tipo == "7" && compras::Numero(ds, "OCITIR") > 0 && op.value(0).toString().trimmed() == "S" &&
            op.value(1).toString().trimmed() == "S")
            ds.FieldByName("VALOR_TOTAL").SetAsFloat(compras::Numero(ds, "VALOR_TOTAL") - compras::Numero(ds, "OCITIR"));
    } else if (modo == "I") {
        const double total = compras::Numero(ds, "VALOR_TOTAL");
        // Each tax field is paired with a percentage field of the same name plus "PERC", so a tax
        // added to this list needs both. A total of 1000 at 1.65 gives 16.5; the item total itself
        // does not change in this mode.
        for (const char* c : {"OCITPIS", "OCITCSLL", "OCITINSS", "OCITCOFINS", "OCITIR"})
            ds.FieldByName(c).SetAsFloat(total * compras::Numero(ds, (QByteArray(c) + "PERC").constData()) / 100);
    }
    // Under option "I" the items of an approved order are locked; quCompraItemBeforeDelete applies
    // the same rule.
    if (quCompra.FieldByName("OCAPROVADO").AsString() == "S" && compras::Opcao("OCOPCAO") == "I")
        dmprod::Recusa(compras::MensagemBloqueioAprovada());
    DrvDevVerificarEvento(ds, "BEFOREPOST");
}

// Commits the item first, then has the order summed, and refreshes last so that the row shows the
// stored values and the joined columns.
void TdmCompras::quCompraItemAfterPost(db::DataSet& ds)
{
    TraceScope t("TdmGlobal.quCompraItemAfterPost");
    DrvDevVerificarEvento(ds, "AFTERPOST");
    dmprod::CommitRetem();
    const QString produto = ds.FieldByName("CODIGO").AsString().trimmed();
    const QString fornecedor = quCompra.FieldByName("CODIGO_FORNECEDOR").AsString().trimmed();
    // This is only a notice: the item is already committed and stays in the order even when the
    // supplier relation is missing.
    if (compras::Opcao("OCOPCAO") == "F" &&
        dmprod::Valor("select count(*) from AUGM2101 where PRODUTO = :P and FORNECEDOR = :F",
                      {{"P", produto}, {"F", fornecedor}})
                .toInt() == 0)
        MostraAviso("Este produto ainda não está vinculado a este fornecedor");
    SomaCompraItem(compras::Pedido(ds));
    ds.Refresh();
}

void TdmCompras::quCompraItemBeforeDelete(db::DataSet& ds)
{
    TraceScope t("TdmGlobal.quCompraItemBeforeDelete");
    DrvDevVerificarEvento(ds, "BEFOREDELETE");
    // The password comes before the approval lock and before anything is deleted, so a refusal
    // leaves the item and its grid rows intact.
    if (!VerificaValidadeSenha(dm_.ParamEmpresa("SENHAEXCLUSAOCOMPRAS").trimmed(),
                               "Senha de Exclusão de Ordem de Compra"))
        throw db::EAbort();
    if (quCompra.FieldByName("OCAPROVADO").AsString() == "S" && compras::Opcao("OCOPCAO") == "I")
        dmprod::Recusa(compras::MensagemBloqueioAprovada());
    sCodigoExcluidoItem_.clear();
    // The key has to be built while the row still exists; quCompraItemAfterDelete records it once
    // the delete has gone through.
    dm_.MontaChavePrimariaExcluida(sCodigoExcluidoItem_, ds);
    // Removes the closed-collection rows that refer to this item, which would otherwise point at a
    // SEQ that no longer exists. It is done before the delete because SEQ can still be read from
    // the row.
    if (compras::Opcao("PRGRADE") == "S")
        dmprod::Executa("delete from ACOC80IT where NUMERO_PEDIDO = :N and OCITSEQREFERENTE = :S and "
                        "coalesce(OCITCOLECAOFECHADA,'') = 'S'",
                        {{"N", compras::Pedido(ds)}, {"S", ds.FieldByName("SEQ").AsInteger()}});
}

void TdmCompras::quCompraItemAfterDelete(db::DataSet& ds)
{
    DrvDevVerificarEvento(ds, "AFTERDELETE");
    // The number comes from the order and not from ds, because the deleted row is gone and an
    // emptied dataset has none to offer. The commit follows the new sum and the record of the
    // deleted key.
    SomaCompraItem(compras::Pedido(quCompra));
    dm_.GravaChavePrimariaExcluida(sCodigoExcluidoItem_, "ACOC80IT");
    dmprod::CommitRetem();
}

void TdmCompras::quCompraItemCalcFields(db::DataSet& ds)
{
    // An item without an order number gets zeros and returns early, which also avoids the queries
    // below.
    if (compras::Pedido(ds) <= 0) {
        ds.FieldByName("ValorUnitarioComDesconto").SetAsFloat(0);
        ds.FieldByName("Transito").SetAsFloat(0);
        Log("[TdmGlobal.quCompraItemCalcFields]", "Saiu pois não possui numero do pedido");
        return;
    }
    const double u = compras::Numero(ds, "VALOR_UNITARIO"), d = compras::Numero(ds, "DESCONTO");
    // A price of 50 with a 10% discount shows 45.
    ds.FieldByName("ValorUnitarioComDesconto").SetAsFloat(d > 0 ? u * (1 - d / 100) : u);
    const QString produto = ds.FieldByName("CODIGO").AsString().trimmed();
    // This sum covers all orders, not just the current one: ordered 10 with 4 received plus
    // ordered 5 with none received gives 6 + 5 = 11. It costs a query for each calculated row, so
    // it runs only under option "M".
    if (compras::Opcao("OCOPCAO") == "M" && !produto.isEmpty())
        ds.FieldByName("Transito").SetAsFloat(
            dmprod::Valor("select sum(coalesce(quantidade,0) - coalesce(QUANTIDADE_RECEBIDA,0)) from ACOC80IT "
                          "where CODIGO = :P and DATA_RECEBIMENTO is null",
                          {{"P", produto}})
                .toDouble());
    // Shows the code this order's supplier uses for the product; it stays empty when there is no
    // relation.
    ds.FieldByName("codigonofornecedor")
        .SetValue(Relacao("FICODIGOFORNECEDOR",
                          quCompra.Active() ? quCompra.FieldByName("CODIGO_FORNECEDOR").AsString().trimmed() : QString(),
                          produto)
                      .value(0));
}

void TdmCompras::quCompraItemAfterInsert(db::DataSet&)
{
    QWidget* foco = QApplication::focusWidget();
    // Moves the cursor only when the focused widget is the purchase grid itself, so an insert
    // started elsewhere does not disturb other grids.
    if (auto* grade = qobject_cast<QAbstractItemView*>(foco); grade && grade->objectName() == "dbgdCompras") {
        const QModelIndex i = grade->currentIndex();
        // Goes to the first column of the current row, ready for typing, or to row 0 when the grid
        // has no current cell.
        if (grade->model())
            grade->setCurrentIndex(grade->model()->index(i.isValid() ? i.row() : 0, 0));
    }
}
