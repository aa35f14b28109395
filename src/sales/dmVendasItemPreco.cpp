// Prices, discounts and the fiscal operation of an order item: the base price, promotions, the price source
// of the company's scheme (one table of rows), the payment-term surcharge, the collection price, the computed
// and greatest discounts, the chain "G", the rounding of unit prices and the item's operation.
#include "sales/dmVendas.h"
#include "sales/dmVendasInterno.h"
#include "fiscal/dmFiscal.h"
#include "core/uExcecao.h"
#include "core/uSQL.h"
#include "platform/db/FieldFormat.h"
#include "products/dmProdutos.h"
#include "search/uPesquisaProdutos.h"
#include "platform/ui/Interaction.h"
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QTime>
#include <QVariant>
#include <QVariantList>
#include <QStringLiteral>
#include <QLatin1String>
#include <cmath>
#include <exception>
#include <functional>
#include <optional>
#include <vector>

using vendas::EmEdicao;
using vendas::NumeroDe;
using vendas::TextoDe;
using vendas::Valor;

namespace {


// The first row's columns of a statement; empty when there is none.
std::optional<QVariantList> Linha(TdmGlobal& dm, const QString& sql, const QVariantList& valores)
{
    // Callers read the columns by position, so the list keeps the order of the select; changing a
    // select means changing the indexes used on its result.
    db::Query q(&dm.Database1, &dm.IBTransaction1, "quLinhaPreco");
    vendas::Abre(q, sql, valores);
    // Returning no list at all lets callers tell a missing row from a row whose columns are null.
    if (q.IsEmpty())
        return std::nullopt;
    QVariantList r;
    for (int i = 0; i < q.FieldCount(); ++i)
        r << (q.Fields(i).IsNull() ? QVariant() : q.Fields(i).AsVariant());
    return r;
}

// ---------------------------------------------------------------- computed discount, schemes "1" and "2"
// Scheme "1": the first row that fits gives the result (line, groups "001" to "005", kind, product discount).
struct LinhaEsquema1 {
    QStringList ramos;        // empty: any line
    bool grupos001a005;       // only groups "001" to "005"
    QStringList tipos;        // empty: any kind
    QList<double> descontos;  // empty: any product discount
    double resultado;
};
// The order of the rows is part of the rule, as the caller stops at the first that fits. Line
// "023" with discount 43 gives 30; with discount 10 it drops to the fourth row and gives 0, which
// keeps it away from the general rows below. A new row must stand before any broader one.
const std::vector<LinhaEsquema1>& Esquema1()
{
    static const std::vector<LinhaEsquema1> l{
        {{"023"}, false, {}, {43}, 30},
        {{"023"}, false, {}, {47}, 35},
        {{"023"}, false, {}, {50, 53}, 50},
        {{"023"}, false, {}, {}, 0},
        {{"2", "002", "3", "003"}, false, {}, {}, 20},
        {{}, true, {"2", "4"}, {}, 27},
        {{}, true, {"1"}, {}, 30},
        {{}, false, {"1"}, {43}, 30},
        {{}, false, {"2"}, {43}, 20},
        {{}, false, {}, {43}, 27},
        {{}, false, {}, {47}, 30},
        {{}, false, {}, {50, 53}, 35},
    };
    return l;
}

// Scheme "2" on line "007": kind "1" or "4" and the group's product kind "P" -> result.
struct LinhaEsquema2 {
    bool tipo1ou4;
    bool tipoProdutoP;
    double resultado;
};
// The four rows cover each combination of the two flags once, so exactly one fits. Kind "1" with
// another product kind gives 30, and with "P" it gives 35.
const std::vector<LinhaEsquema2>& Esquema2Ramo007()
{
    static const std::vector<LinhaEsquema2> l{
        {false, false, 27}, {false, true, 35}, {true, false, 30}, {true, true, 35}};
    return l;
}
// Used for lines other than "007", unless the order's first item already has a discount above 0.
constexpr double esquema2Outros = 20;

// ---------------------------------------------------------------- price source by PVDESCONTOPRCL
// What a row of the price source reads and writes.
struct Fonte {
    // The references point at the live data module, so a rule that writes through item() changes
    // the current order item at once. The object is meant to last for one run of OrigemDoPreco.
    TdmVendas& s;
    TdmGlobal& dm;
    QString produto, cliente, atPreco;
    db::Field& item(const char* c) { return s.quVendaItem.FieldByName(c); }
    db::Field& pedido(const char* c) { return s.quVenda.FieldByName(c); }
    // the customer row of the product (PDDESCONTO, PDVALOR, PDACRESCIMO)
    std::optional<QVariantList> LinhaCliente()
    {
        // The product code is put in upper case here, while the other lookups of this struct use
        // it as it stands on the item.
        return Linha(dm, "select first 1 PDDESCONTO, PDVALOR, PDACRESCIMO from ACEC11PD where PRCODIGO = ? and CLCODIGO = ?",
                     {produto.toUpper(), cliente});
    }
    // discount, then the price when the discount is not above 0
    void DescontoOuValor(const QVariantList& linha)
    {
        // The discount is written even when it is 0, replacing any earlier one. A row (10, 12.5)
        // sets DESCONTO 10 and leaves VALOR; a row (0, 12.5) sets DESCONTO 0 and VALOR 12.5.
        item("DESCONTO").SetAsFloat(NumeroDe(linha.value(0)));
        if (item("DESCONTO").AsFloat() <= 0)
            item("VALOR").SetAsFloat(NumeroDe(linha.value(1)));
    }
    double ValorFaixa(const QVariant& faixa)
    {
        // A null or blank band answers 0 without a query, and callers take 0 as "no band price".
        if (faixa.isNull() || faixa.toString().trimmed().isEmpty())
            return 0;
        return NumeroDe(Valor(dm, "select first 1 PDVALOR from ACEC11PD where PXCODIGO = ? and PRCODIGO = ?", {faixa, produto}));
    }
    // A price of 0 or less means none was found, so the item falls back to its own sale price.
    void ValorOuPrecoVenda(double p) { item("VALOR").SetAsFloat(p > 0 ? p : item("PCO_VENDA").AsFloat()); }
    QString FaixaCliente()
    {
        return TextoDe(Valor(dm, "select CLFAIXAVENDA from AUGC0301 where CODIGO_CLIENTE = ?", {cliente}));
    }
    void PorUF()
    {
        // Without a row for the order's state, VALOR keeps the price it already had.
        if (auto l = Linha(dm, "select first 1 PDVALOR from ACEC11PD where PRCODIGO = ? and PDUF = ?",
                           {produto, pedido("ESTADO").AsString()}))
            item("VALOR").SetAsFloat(NumeroDe(l->value(0)));
    }
};

// One line of the price source table: the codes that select it and the code that fills the item.
// The rule returns nothing; its whole effect is what it writes through Fonte.
struct RegraFonte {
    QStringList codigos;            // PVDESCONTOPRCL codes of the row
    bool tambemVR;                  // the row applies also under AT_PRECO_VENDA "V" or "R"
    std::function<void(Fonte&)> regra;
};

// OrigemDoPreco runs the first row that fits, so the order counts. The row "0" also answers for
// AT_PRECO_VENDA "V" and "R": under these, code "L" is still met first and uses its own rule,
// while "T" comes later and so ends in row "0".
const std::vector<RegraFonte>& FontesPreco()
{
    static const std::vector<RegraFonte> l{
        {{"L"}, false,
         [](Fonte& f) {
             const double p = NumeroDe(Valor(f.dm, "select first 1 POPRECOVENDA from ACEC11PO where LECODIGO = ? and PRCODIGO = ?",
                                           {f.item("LECODIGO").AsString(), f.produto}));
             // Without a price above 0 in the list, the price already on the item stays.
             if (p > 0)
                 f.item("VALOR").SetAsFloat(p);
         }},
        {{"F"}, false,
         [](Fonte& f) {
             double d = NumeroDe(Valor(f.dm, "select first 1 PDDESCONTO from ACEC11PD where PDFAIXAVENDA = ? and PRCODIGO = ?",
                                     {f.FaixaCliente(), f.produto}));
             const QString acresc = f.s.Opcao("PVDESCACRESCTV").toUpper();
             // With "A" or "E" the payment table's discount is added as plain points: a band
             // discount of 5 and a table discount of 3 give 8.
             if (acresc == "A" || acresc == "E")
                 d += NumeroDe(Valor(f.dm, "select DESCONTO from AFVT0101 where CODIGO = ?",
                                   {f.pedido("TABELA_VENCIMENTO").AsString()}));
             f.item("DESCONTO").SetAsFloat(d);
         }},
        {{"P", "Z"}, false,
         [](Fonte& f) {
             const QString faixa = f.FaixaCliente();
             // The band may belong to one branch. This finds its PXLOCAL through the price rows
             // that carry the customer's band.
             const QString local = TextoDe(Valor(f.dm, "select first 1 px.PXLOCAL from ACEC11PD pd join ACEC11PX px on "
                                                     "px.PXCODIGO = pd.PXCODIGO where pd.PDFAIXAVENDA = ?",
                                               {faixa}))
                                       .trimmed();
             double p = 0;
             // A blank branch serves every order. When the band belongs to another branch, p stays
             // 0 and the item takes PCO_VENDA.
             if (local.isEmpty() || local == f.pedido("VELOCAL").AsString())
                 p = NumeroDe(Valor(f.dm, "select first 1 PDVALOR from ACEC11PD where PDFAIXAVENDA = ? and PRCODIGO = ?",
                                  {faixa, f.produto}));
             f.ValorOuPrecoVenda(p);
         }},
        {{"0"}, true,
         [](Fonte& f) {
             // The row can be reached in two ways, so the option is read again: with code "0" the
             // band is the customer's own, and through AT_PRECO_VENDA "V" or "R" it is the one set
             // on the order.
             const QVariant faixa = f.s.Opcao("PVDESCONTOPRCL").toUpper() == "0"
                                        ? Valor(f.dm, "select PXCODIGO from AUGC0301 where CODIGO_CLIENTE = ?", {f.cliente})
                                        : f.pedido("PXCODIGO").AsVariant();
             double p = f.ValorFaixa(faixa);
             if (p > 0) {
                 const double cl = f.pedido("CLDESCONTO").AsFloat();
                 // Under "7" the customer's discount goes into the price itself: a band price of
                 // 200 with CLDESCONTO 5 gives 190. The fallback to PCO_VENDA below does not get
                 // this reduction.
                 if (f.atPreco == "7" && cl != 0)
                     p = Trunc2Casas((1 - cl / 100) * p);
                 f.item("VALOR").SetAsFloat(p);
             } else {
                 f.item("VALOR").SetAsFloat(f.item("PCO_VENDA").AsFloat());
             }
         }},
        {{"T"}, false,
         [](Fonte& f) {
             // The band is found by its description, which has to equal the customer's
             // CLFAIXAVENDA, and by the order's payment table. The same band name can therefore
             // have one price per payment table.
             f.ValorOuPrecoVenda(NumeroDe(Valor(f.dm, "select first 1 pd.PDVALOR from ACEC11PD pd join ACEC11PX px on px.PXCODIGO "
                                                    "= pd.PXCODIGO where px.PXDESCRICAO = ? and pd.PRCODIGO = ? and "
                                                    "px.TVCODIGO = ?",
                                              {f.FaixaCliente(), f.produto, f.pedido("TABELA_VENCIMENTO").AsString()})));
         }},
        {{"I"}, false,
         [](Fonte& f) {
             // Promotional items and operations of kind "6" keep the price and discount they came
             // with.
             if (f.item("VEITPROMOCAO").AsString() == "S" || f.pedido("TIPO_OP").AsString() == "6")
                 return;
             // RetornarPrecoFaixaClienteDesconto already takes the customer's discount off the
             // price, so leaving a discount on the item would apply one twice.
             f.item("DESCONTO").SetAsFloat(0);
             f.item("VALOR").SetAsFloat(f.s.RetornarPrecoFaixaClienteDesconto(f.cliente, f.produto));
         }},
        {{"M"}, false,
         [](Fonte& f) {
             const double custoMoeda = NumeroDe(Valor(f.dm, "select PRCMVMOEDA from ACEC1101 where CODIGO = ?", {f.produto}));
             // The present VALOR is passed as the base to use when the product has no cost in
             // currency, so a base price must already be on the item.
             f.item("VALOR").SetAsFloat(f.s.PVValorMaximoFaixaCliente(f.cliente, f.produto, custoMoeda,
                                                                      f.item("VALOR").AsFloat(),
                                                                      f.item("MOCODIGO").AsString(),
                                                                      f.pedido("DATA_EMISSAO").AsDateTime().date()));
             f.item("TOTAL_UNIT").SetAsFloat(f.item("VALOR").AsFloat());
         }},
        {{"B"}, false,
         [](Fonte& f) {
             const QVariant faixa = f.pedido("PXCODIGO").AsVariant();
             const QString moeda = TextoDe(Valor(f.dm, "select MOCODIGO from ACEC11PX where PXCODIGO = ?", {faixa}));
             double p = NumeroDe(Valor(f.dm, "select first 1 PDVALOR from ACEC11PD where PXCODIGO = ? and CLCODIGO = ? and "
                                           "PRCODIGO = ?",
                                     {faixa, f.cliente, f.produto}));
             if (p == 0) {
                 // band rule 7: the item's changes go and the price stays 0, as the rule has always answered
                 const QString nome = TextoDe(Valor(f.dm, "select NOME from AUGC0301 where CODIGO_CLIENTE = ?", {f.cliente}));
                 // The customer's name is read before this call, and the return below keeps the
                 // later writes away from an item whose changes have just been cancelled.
                 f.dm.CancelarAlteracoes(f.s.quVendaItem);
                 MostraAviso("O Produto " + f.produto + " não esta vinculado a faixa de preço " + faixa.toString() +
                             " que pertence ao cliente " + nome);
                 return;
             }
             // A band without a currency is used as it is. With one, a price of 10 and a rate of 5
             // give 50; when no rate above 0 is found the price is not converted.
             if (!moeda.trimmed().isEmpty()) {
                 const double cotacao = f.dm.CotacaoMoeda(moeda, f.pedido("DATA_EMISSAO").AsDateTime().date(), false);
                 if (cotacao > 0)
                     p *= cotacao;
             }
             f.item("VALOR").SetAsFloat(p);
             f.item("MOCODIGO").SetAsString(moeda);
             f.item("TOTAL_UNIT").SetAsFloat(f.item("VALOR").AsFloat());
         }},
        {{"S", "K"}, false,
         [](Fonte& f) {
             // Follows the same choice as DescontoOuValor but also marks the item with "C",
             // whether the row gave a discount or a price. Without a customer row nothing is
             // written.
             if (auto l = f.LinhaCliente()) {
                 f.item("DESCONTO").SetAsFloat(NumeroDe(l->value(0)));
                 f.item("VEITPROMOCAO").SetAsString("C");
                 if (f.item("DESCONTO").AsFloat() <= 0)
                     f.item("VALOR").SetAsFloat(NumeroDe(l->value(1)));
             }
         }},
        {{"E"}, false,
         [](Fonte& f) {
             // A promotional price is kept; the customer's terms are not applied over it.
             if (f.item("VEITPROMOCAO").AsString() == "S")
                 return;
             if (auto l = f.LinhaCliente())
                 f.DescontoOuValor(*l);
         }},
        {{"A"}, false,
         [](Fonte& f) {
             // The price is built from the cost: PCO_CUSTO 80 with PDACRESCIMO 25 gives 100.
             // Without a customer row the earlier price stays.
             if (auto l = f.LinhaCliente())
                 f.item("VALOR").SetAsFloat(f.item("PCO_CUSTO").AsFloat() * (1 + NumeroDe(l->value(2)) / 100));
         }},
        {{"Q"}, false,
         [](Fonte& f) {
             // This source does not touch VALOR; it records the band and a suggested price taken
             // from the order's ORCTCODIGO condition.
             const int condicao = f.pedido("ORCTCODIGO").AsInteger();
             if (condicao <= 0)
                 return;
             const auto l = Linha(f.dm, "select first 1 ct.PXCODIGO, pd.PDVALOR from AFVC10ORCT ct join ACEC11PD pd on "
                                        "pd.PXCODIGO = ct.PXCODIGO where ct.ORCTCODIGO = ? and pd.PRCODIGO = ?",
                                  {condicao, f.produto});
             // When the condition has no price for the product both fields are set to 0, so that
             // values from an earlier product do not linger.
             f.item("PXCODIGO").SetAsInteger(l ? int(NumeroDe(l->value(0))) : 0);
             f.item("VEITVALORSUGERIDO").SetAsFloat(l ? NumeroDe(l->value(1)) : 0);
         }},
        {{"G"}, false,
         [](Fonte& f) {
             // In rows with PDID 'G' the PRCODIGO column holds a group code, which is why the
             // item's group is bound to it.
             if (auto l = Linha(f.dm, "select first 1 PDDESCONTO, PDVALOR from ACEC11PD where PDID = 'G' and PRCODIGO = ? and "
                                      "CLCODIGO = ?",
                                {f.item("GRUPO").AsString().toUpper(), f.cliente})) {
                 f.item("DESCONTO").SetAsFloat(NumeroDe(l->value(0)));
                 // The test is for exactly 0, so a negative discount is kept as it is and does not
                 // bring in the row's price.
                 if (f.item("DESCONTO").AsFloat() == 0)
                     f.item("VALOR").SetAsFloat(NumeroDe(l->value(1)));
             }
         }},
        {{"V", "D"}, false,
         [](Fonte& f) {
             const auto l = Linha(f.dm, "select first 1 DAVALOR, DADESCONTO from ACEC11DA where DAIDENTIFICADOR = 'C' and "
                                        "PRCODIGO = ? and DACODIGOEMITENTE = ?",
                                  {f.produto, f.cliente});
             if (!l)
                 return;
             // The two codes share one row: "D" takes its discount, even 0, while "V" takes its
             // price only when it is above 0.
             if (f.s.Opcao("PVDESCONTOPRCL").toUpper() == "D")
                 f.item("DESCONTO").SetAsFloat(NumeroDe(l->value(1)));
             else if (NumeroDe(l->value(0)) > 0)
                 f.item("VALOR").SetAsFloat(NumeroDe(l->value(0)));
         }},
        {{"U"}, false, [](Fonte& f) { f.PorUF(); }},
        {{"C"}, false,
         [](Fonte& f) {
             // The state price is used when the customer has no row at all. A customer row with
             // discount 0 sets the price from that row and does not go on to the state.
             if (auto l = f.LinhaCliente())
                 f.DescontoOuValor(*l);
             else
                 f.PorUF();
         }},
        {{"R"}, false,
         [](Fonte& f) {
             // A column name cannot be a bound value, so it is chosen between two literals by the
             // item's ORIGEM.
             const QString coluna = f.item("ORIGEM").AsString() == "7" ? "RADESCONTOSERV" : "RADESCONTOPROD";
             f.item("DESCONTO").SetAsFloat(
                 NumeroDe(Valor(f.dm, "select r." + coluna + " from AUGC0301 c join RAMO r on r.COD_RAMO = c.RAMO where "
                                                           "c.CODIGO_CLIENTE = ?",
                              {f.cliente})));
         }},
    };
    return l;
}

} // namespace

// ---------------------------------------------------------------- promotions
bool TdmVendas::ProdutoEmPromocao(double precoPromocional, const QDateTime& fim, const QDateTime& inicio)
{
    // Dates are compared without the time, so the first and the last day both count in full: a
    // promotion ending today is still on. An invalid date leaves that end open, and a price of 0
    // or less means no promotion. Note that the end comes before the start in the arguments.
    const QDate hoje = QDate::currentDate();
    return precoPromocional > 0 && (!fim.isValid() || hoje <= fim.date()) && (!inicio.isValid() || hoje >= inicio.date());
}

// Returns the promotional price, or 0 when the promotional quantity has been used up, which
// PrecoBase reads as "no promotion". A quantity of 0 or less means there is no limit.
double TdmVendas::RetornaValorProdutoEmPromocao(const QString& produto, double quantidade, double preco,
                                                const QDateTime& inicio)
{
    TraceScope t("[TdmGlobal.RetornaValorProdutoEmPromocao]");
    if (quantidade > 0) {
        // Sales count from the promotion's start; without one, a very early date makes all earlier
        // promotional sales count.
        const double vendida = NumeroDe(Valor(dm_, "select sum(QUANTIDADE) from AVEC85IT where VEITPROMOCAO = 'S' and CODIGO = ? "
                                                 "and DATA_EMISSAO >= ?",
                                            {produto, QDateTime(inicio.isValid() ? inicio.date() : QDate(1899, 12, 30),
                                                                QTime(0, 0))}));
        // The item being typed is not considered, only what is already stored. With a limit of
        // 100, 99 sold still gives the price and 100 sold gives 0.
        if (quantidade <= vendida)
            return 0;
    }
    return Trunc2Casas(preco);
}

// ---------------------------------------------------------------- entry steps
// Base price: the previous price, the cost, a promotion or the sale price.
void TdmVendas::PrecoBase(db::DataSet& produto)
{
    auto item = [this](const char* c) -> db::Field& { return quVendaItem.FieldByName(c); };
    auto prod = [&produto](const char* c) -> db::Field& { return produto.FieldByName(c); };
    const QString trunca = Opcao("PVTRUNCAVALOR").toUpper();
    const double venda = prod("PCO_VENDA").AsFloat();
    // The cases are tried in order and each one ends the method, so orders with BAIXA "T" take the
    // previous price without looking at cost or promotion.
    if (quVenda.FieldByName("BAIXA").AsString() == "T") {
        item("VALOR").SetAsFloat(Trunc2Casas(prod("PCO_VDA_ANTERIOR").AsFloat()));
        return;
    }
    if (quVenda.FieldByName("TIPO_OP").AsString() == "6" && Opcao("PVCUSTOSR").toUpper() == "S") {
        item("VALOR").SetAsFloat(Trunc2Casas(prod("PCO_CUSTO").AsFloat()));
        return;
    }
    // A null date becomes an invalid QDateTime, which ProdutoEmPromocao takes as an open end.
    auto data = [&prod](const char* c) { return prod(c).IsNull() ? QDateTime() : prod(c).AsDateTime(); };
    if (ProdutoEmPromocao(prod("PRPRECOPROMOCIONAL").AsFloat(), data("PRDATAPROMOCAO"), data("PRINICIOPROMOCAO"))) {
        const double promocional =
            RetornaValorProdutoEmPromocao(prod("CODIGO").AsString(), prod("PRQUANTIDADEPROMOCAO").AsFloat(),
                                          prod("PRPRECOPROMOCIONAL").AsFloat(), data("PRINICIOPROMOCAO"));
        if (promocional > 0) {
            // The question is asked only when PVDESCONTOCOLUNA is "P"; with any other value the
            // promotional price is used straight away.
            const bool usar = Opcao("PVDESCONTOCOLUNA").toUpper() != "P" ||
                              MostraPergunta("O produto está com preço promocional de R$ " + vendas::TextoMoeda(promocional) +
                                                 "\r" + "Deseja utilizá-lo?",
                                             {"Não", "Sim"}) == "Sim";
            if (usar) {
                item("VALOR").SetAsFloat(promocional);
                // This mark is what RetornaValorProdutoEmPromocao sums to find the quantity
                // already sold, and it makes the price sources "I" and "E" leave the item alone.
                item("VEITPROMOCAO").SetAsString("S");
            } else {
                // A refused promotion leaves VEITPROMOCAO untouched, so the item is priced as an
                // ordinary sale.
                item("VALOR").SetAsFloat(trunca == "U" ? venda : Trunc2Casas(venda));
            }
            return;
        }
        // Reached when the promotion is within its dates but its quantity is used up.
        item("VALOR").SetAsFloat(Arredonda2Monetario(venda));
        return;
    }
    // PVTRUNCAVALOR picks the treatment of decimals: "U" keeps the price as stored, "A" uses
    // Arredonda2Monetario and other values use Trunc2Casas.
    item("VALOR").SetAsFloat(trunca == "U" ? venda : trunca == "A" ? Arredonda2Monetario(venda) : Trunc2Casas(venda));
}

// The discount proposed at entry.
void TdmVendas::DescontoEntrada(db::DataSet& produto)
{
    auto item = [this](const char* c) -> db::Field& { return quVendaItem.FieldByName(c); };
    const QString esquema = Opcao("AT_PRECO_VENDA").toUpper();
    const double descontoProduto = produto.FieldByName("DESCONTO").AsFloat();
    // This is the starting proposal. The steps below may replace it, and the last one that writes
    // wins, so their order sets the precedence.
    item("DESCONTO").SetAsFloat(DescontoCalculado(quVenda.FieldByName("CODIGO_CLIENTE").AsString(),
                                                  quVenda.FieldByName("OPERACAO").AsString(),
                                                  quVenda.FieldByName("TABELA_VENCIMENTO").AsString(),
                                                  produto.FieldByName("GRUPO").AsString(), descontoProduto,
                                                  produto.FieldByName("CODIGO").AsString()));
    const double cliente = quVenda.FieldByName("CLDESCONTO").AsFloat();
    // Under "7" the discount goes into the price and the field is zeroed, so that it is not taken
    // twice. The price starts again from PCO_VENDA, replacing what PrecoBase set: 50 with 10
    // percent gives 45.
    if (esquema == "7" && cliente != 0) {
        item("DESCONTO").SetAsFloat(0);
        item("VALOR").SetAsFloat(Trunc2Casas(produto.FieldByName("PCO_VENDA").AsFloat() * (1 - cliente / 100)));
    } else if (esquema == "P") {
        item("DESCONTO").SetAsFloat(descontoProduto);
    } else if (cliente != 0) {
        item("DESCONTO").SetAsFloat(cliente);
    }
    // A separate test, not part of the chain above, so under "D" the group beats the customer:
    // customer 5 and group 12 give 12, while a group with 0 leaves 5.
    if (esquema == "D") {
        const double grupo = NumeroDe(Valor(dm_, "select DESCONTO from ACEC1201 where CODIGO = ?", {item("GRUPO").AsString()}));
        if (grupo > 0)
            item("DESCONTO").SetAsFloat(grupo);
    }
}

// Works out a discount percentage from the scheme in AT_PRECO_VENDA without writing to the item.
// An unlisted scheme gives 0, and d is the product's own discount, which some schemes return or
// match against.
double TdmVendas::DescontoCalculado(const QString& cliente, const QString& operacao, const QString& tabela,
                                    const QString& grupo, double d, const QString& produto)
{
    TraceScope t("[TdmGlobal.DescontoCalculado]");
    double resultado = 0;
    try {
        const QString esquema = Opcao("AT_PRECO_VENDA").toUpper();
        QString tipo = TipoOperacao(operacao);
        // For this operation the kind may come from the payment table: when QUANTAS_VEZES is blank
        // or "0" the kind is "1"; otherwise the one from TipoOperacao stands.
        if (operacao == "00000") {
            const QString vezes = TextoDe(Valor(dm_, "select QUANTAS_VEZES from AFVT0101 where CODIGO = ?", {tabela})).trimmed();
            if (vezes.isEmpty() || vezes == "0")
                tipo = "1";
        }
        const QString ramo = RamoCliente(cliente);
        // A code typed for a whole collection carries the collection in its fourth to sixth
        // characters, so "COL012" gives "012" without a query. Other products are looked up.
        auto colecao = [&]() {
            const QString c = produto.toUpper();
            return c.left(3) == "COL" ? c.mid(3, 3)
                                      : TextoDe(Valor(dm_, "select COD_EMB_COLECAO from ACEC1101 where CODIGO = ?", {produto}));
        };
        auto descontoColecao = [&](const QString& c) {
            return NumeroDe(Valor(dm_, "select DESCONTO_NA_COLECAO from ACEC1301 where CODIGO = ?", {c}));
        };
        // The customer's discount comes first; the product's is read only when that is 0 or no
        // customer was given.
        auto clienteOuProduto = [&]() {
            if (!cliente.isEmpty())
                resultado = NumeroDe(Valor(dm_, "select CLDESCONTO from AUGC0301 where CODIGO_CLIENTE = ?", {cliente}));
            if (resultado == 0 && !produto.isEmpty())
                resultado = NumeroDe(Valor(dm_, "select DESCONTO from ACEC1101 where CODIGO = ?", {produto}));
        };
        if (esquema == "2") {
            if (ramo != "007") {
                resultado = esquema2Outros;
                // The method takes its data as arguments and may run with no order open, so the
                // dataset is checked before its number is read.
                const QString numero = quVenda.Active() && !quVenda.IsEmpty() ? quVenda.FieldByName("NUMERO_PEDIDO").AsString()
                                                                              : QString();
                if (!numero.isEmpty()) {
                    // Later items follow the first item of the order: if that one has 15, the
                    // result is 15 and not 20.
                    const double primeiro = NumeroDe(Valor(dm_, "select first 1 DESCONTO from AVEC85IT where NUMERO_PEDIDO = ? "
                                                              "order by COD",
                                                         {numero}));
                    if (primeiro > 0)
                        resultado = primeiro;
                }
            } else {
                const bool p = TextoDe(Valor(dm_, "select TIPO_PRODUTO from ACEC1201 where CODIGO = ?", {grupo})) == "P";
                const bool k = tipo == "1" || tipo == "4";
                // The table has one row for each pair of flags, so the loop needs no break.
                for (const LinhaEsquema2& l : Esquema2Ramo007())
                    if (l.tipo1ou4 == k && l.tipoProdutoP == p)
                        resultado = l.resultado;
            }
        } else if (esquema == "1") {
            const bool grupoBaixo = QStringList{"001", "002", "003", "004", "005"}.contains(grupo);
            for (const LinhaEsquema1& l : Esquema1()) {
                // An empty list in a row means "no condition"; the row is passed over as soon as
                // one stated condition fails. Discounts are matched for equality, so 43 fits and
                // 43.5 does not.
                if ((!l.ramos.isEmpty() && !l.ramos.contains(ramo)) || (l.grupos001a005 && !grupoBaixo) ||
                    (!l.tipos.isEmpty() && !l.tipos.contains(tipo)) || (!l.descontos.isEmpty() && !l.descontos.contains(d)))
                    continue;
                resultado = l.resultado;
                // Without the break a later, broader row would replace the result of the specific
                // one.
                break;
            }
        } else if (esquema == "0") {
            resultado = d;
        } else if (esquema == "4") {
            clienteOuProduto();
        } else if (esquema == "E") {
            // Both returns of 0 in this scheme keep a cost price or a promotional price from being
            // discounted again.
            if (tipo == "6" && Opcao("PVCUSTOSR").toUpper() == "S")
                return 0;
            db::Query q(&dm_.Database1, &dm_.IBTransaction1, "quPromocao");
            vendas::Abre(q, "select PRPRECOPROMOCIONAL, PRDATAPROMOCAO, PRINICIOPROMOCAO from ACEC1101 where CODIGO = ?",
                         {produto});
            if (!q.IsEmpty() &&
                ProdutoEmPromocao(q.Fields(0).AsFloat(), q.Fields(1).IsNull() ? QDateTime() : q.Fields(1).AsDateTime(),
                                  q.Fields(2).IsNull() ? QDateTime() : q.Fields(2).AsDateTime()))
                return 0;
            clienteOuProduto();
        } else if (esquema == "5") {
            resultado = ramo == "1" ? descontoColecao(colecao()) : 20;
        } else if (esquema == "8") {
            // The collection is read from the product's record here, without the "COL" shortcut of
            // scheme "5"; a collection discount of 0 gives way to the product's.
            const double c = descontoColecao(TextoDe(Valor(dm_, "select COD_EMB_COLECAO from ACEC1101 where CODIGO = ?", {produto})));
            resultado = c > 0 ? c : d;
        }
    } catch (const std::exception& e) {
        // An aborted operation is not reported. In either case, once control comes back here, the
        // result is whatever had been reached, which is 0 if the first lookups failed.
        if (!OperacaoAbortada(e))
            TratarExcecaoBanco("TdmGlobal.DescontoCalculado", e);
    }
    return resultado;
}

// The price source of the company's scheme: the first row of the table that names the code.
void TdmVendas::OrigemDoPreco()
{
    auto item = [this](const char* c) -> db::Field& { return quVendaItem.FieldByName(c); };
    Fonte f{*this, dm_, item("CODIGO").AsString(), quVenda.FieldByName("CODIGO_CLIENTE").AsString(),
            Opcao("AT_PRECO_VENDA").toUpper()};
    // "U" and "C" are complete on their own and return before the table is searched, so
    // PVDESCONTOPRCL has no effect under them.
    if (f.atPreco == "U") {
        const double preco = VendaPrazoTabela(quVenda.FieldByName("TABELA_VENCIMENTO").AsString())
                                 ? item("PCO_VDA_ANTERIOR").AsFloat()
                                 : item("PCO_VENDA").AsFloat();
        item("VALOR").SetAsFloat(Trunc2Casas(preco));
        return;
    }
    if (f.atPreco == "C") {
        if (auto l = Linha(dm_, "select first 1 PDDESCONTO, PDVALOR from ACEC11PD where PRCODIGO = ? and CLCODIGO = ? and "
                                "PXCODIGO = ?",
                           {f.produto.toUpper(), f.cliente, quVenda.FieldByName("PXCODIGO").AsVariant()})) {
            f.DescontoOuValor(*l);
            // Must follow DescontoOuValor, because the payment table's surcharge or discount
            // replaces the DESCONTO just written.
            PVVerificaItemTabelaVencimentoDesconto(quVenda.FieldByName("TABELA_VENCIMENTO").AsString());
        }
        // Also reached when there is no matching row; the item then keeps the price and discount
        // it had.
        return;
    }
    const QString codigo = Opcao("PVDESCONTOPRCL").toUpper();
    // These two schemes bring in the row marked tambemVR even when the code in PVDESCONTOPRCL does
    // not name it.
    const bool vr = f.atPreco == "V" || f.atPreco == "R";
    for (const RegraFonte& r : FontesPreco())
        if (r.codigos.contains(codigo) || (r.tambemVR && vr)) {
            r.regra(f);
            // One source per item: stopping here keeps a later row from overwriting the price. A
            // code found in no row changes nothing.
            return;
        }
}

// The greatest of the discounts in force (scheme "S").
void TdmVendas::MaiorDesconto(db::DataSet& produto)
{
    auto item = [this](const char* c) -> db::Field& { return quVendaItem.FieldByName(c); };
    const QString codigo = produto.FieldByName("CODIGO").AsString();
    const QString cliente = quVenda.FieldByName("CODIGO_CLIENTE").AsString();
    double maior = 0;
    // The search starts at 0 and takes strictly greater values, so negative discounts drop out and
    // the order of the candidates does not matter.
    auto candidato = [&maior](double d) {
        if (d > maior)
            maior = d;
    };
    // A row without a final date counts as in force whatever its initial date. With a final date,
    // today must lie between the two, both included.
    const QString vigente = QStringLiteral(" and ((PDVALIDADEINICIAL <= current_date and PDVALIDADEFINAL >= current_date) or "
                                           "PDVALIDADEFINAL is null)");
    const QString linha = "select max(PDDESCONTO) from ACEC11PD where PDID = ? and PRCODIGO = ? and CLCODIGO = ?" + vigente;
    // PRCODIGO holds a different key for each PDID: the product for "P", the group for "G" and the
    // subgroup for "S".
    candidato(NumeroDe(Valor(dm_, linha, {"P", codigo, cliente})));
    candidato(NumeroDe(Valor(dm_, linha, {"G", item("GRUPO").AsString(), cliente})));
    candidato(NumeroDe(Valor(dm_, linha, {"S", produto.FieldByName("GRCODIGOSUBGRUPO").AsString(), cliente})));
    db::Query c(&dm_.Database1, &dm_.IBTransaction1, "quClienteDesconto");
    // The outer join keeps a customer whose RAMO has no match. A missing RAPERGUNTARDESCONTO
    // becomes 'N', so the price list is then used without asking.
    vendas::Abre(c, "select c.CLDESCONTO, c.RAMO, c.RACODIGOSUBRAMO, c.ESTADO, r.RADESCONTOPROD, "
                    "coalesce(r.RAPERGUNTARDESCONTO, 'N') from AUGC0301 c left outer join RAMO r on r.COD_RAMO = c.RAMO "
                    "where c.CODIGO_CLIENTE = ?",
                 {cliente});
    if (!c.IsEmpty())
        candidato(c.Fields(0).AsFloat());
    candidato(produto.FieldByName("DESCONTO").AsFloat());
    if (!c.IsEmpty())
        candidato(c.Fields(4).AsFloat());
    if (NumeroCliente() == 3 && !c.IsEmpty() && dmProdutos()) {
        const QString ramo = c.Fields(1).AsString(), subRamo = c.Fields(2).AsString();
        const double lista = dmProdutos()->RetornaDescontoListaPreco(codigo, ramo, subRamo, cliente);
        if (c.Fields(5).AsString().trimmed().toUpper() == "N") {
            // Offered as one more candidate: the list's discount counts only if it beats those
            // found above.
            candidato(lista);
        } else if (Valor(dm_, "select count(*) from ACEC11LPIT lpi join ACEC11LP lp on lp.LPCODIGO = lpi.LPCODIGO "
                              "where cast(lp.LPDATAINICIO as date) <= ? and cast(lp.LPDATAFIM as date) >= ? and "
                              "(lp.RACODIGO = ? or coalesce(lp.RACODIGO, '') = '') and (lp.RACODIGOSUBRAMO = ? or "
                              "coalesce(lp.RACODIGOSUBRAMO, '') = '') and lpi.PRCODIGO = ? and "
                              "(coalesce(lp.LPEXCETOUF, '') = '' or not (lp.LPEXCETOUF containing ?))",
                         {QDate::currentDate(), QDate::currentDate(), ramo.trimmed(), subRamo.trimmed(), codigo.trimmed(),
                          c.Fields(3).AsString()})
                       .toInt() > 0 &&
                   MostraPergunta(QStringLiteral("Deseja carregar o desconto da Lista de Preços?"), {"Sim", "Não"}) == "Sim") {
            // The count in the condition comes before the question, so the user is not asked when
            // no list in force covers the product. Even after "Sim" the list's discount must still
            // be the greatest to be used.
            candidato(lista);
        }
    }
    // Written even when nothing was found, so an earlier discount is reset to 0. The next field
    // keeps a copy of the same figure.
    item("DESCONTO").SetAsFloat(maior);
    item("VEITDESCORIGINAL").SetAsFloat(maior);
}

void TdmVendas::PVVerificaItemTabelaVencimento(const QString& tabela) { PVVerificaItemTabelaVencimento(tabela, quVendaItem); }

// Applies the payment table to the price itself. It starts from the current VALOR, so running it
// twice applies the terms twice; the price has to be set afresh before each call.
void TdmVendas::PVVerificaItemTabelaVencimento(const QString& tabela, db::DataSet& item)
{
    TraceScope t("[TdmGlobal.PVVerificaItemTabelaVencimento]");
    if (!TabelaVencimentoValida(tabela))
        return;
    if (!EmEdicao(item))
        item.Edit();
    db::Field& valor = item.FieldByName("VALOR");
    const auto l = Linha(dm_, "select ACRESCIMO, DESCONTO from AFVT0101 where CODIGO = ?", {tabela});
    const double acrescimo = l ? NumeroDe(l->value(0)) : 0, desconto = l ? NumeroDe(l->value(1)) : 0;
    // With PVPCOANTERIOR "A" the price keeps all its decimals; otherwise Trunc2Casas is applied
    // after each of the two steps.
    const bool semArredondar = Opcao("PVPCOANTERIOR").toUpper() == "A";
    auto ajusta = [semArredondar](double v) { return semArredondar ? v : Trunc2Casas(v); };
    if (acrescimo > 0)
        valor.SetAsFloat(ajusta(valor.AsFloat() * (1 + acrescimo / 100)));
    // Works on the price already raised when both are filled: 100 with a surcharge of 10 and a
    // discount of 5 goes to 110 and then to 104.5.
    if (desconto > 0)
        valor.SetAsFloat(ajusta(valor.AsFloat() * (1 - desconto / 100)));
}

// Unlike PVVerificaItemTabelaVencimento, this leaves VALOR alone and states the payment terms
// through DESCONTO, replacing what was there.
void TdmVendas::PVVerificaItemTabelaVencimentoDesconto(const QString& tabela)
{
    if (!TabelaVencimentoValida(tabela))
        return;
    if (!EmEdicao(quVendaItem))
        quVendaItem.Edit();
    const auto l = Linha(dm_, "select ACRESCIMO, DESCONTO from AFVT0101 where CODIGO = ?", {tabela});
    if (!l)
        return;
    // A surcharge is stored as a negative discount: ACRESCIMO 4 gives DESCONTO -4.
    if (NumeroDe(l->value(0)) > 0)
        quVendaItem.FieldByName("DESCONTO").SetAsFloat(-NumeroDe(l->value(0)));
    // Written last, so the discount prevails in a table that has both.
    if (NumeroDe(l->value(1)) > 0)
        quVendaItem.FieldByName("DESCONTO").SetAsFloat(NumeroDe(l->value(1)));
}

double TdmVendas::PVValorMaximoFaixaCliente(const QString& cliente, const QString& produto, double custoMoeda,
                                            double valorBase, const QString& moeda, const QDate& data)
{
    // the band surcharge over the cost in currency, in local currency
    double base = custoMoeda > 0 ? custoMoeda : valorBase;
    const QString faixa = TextoDe(Valor(dm_, "select CLFAIXAVENDA from AUGC0301 where CODIGO_CLIENTE = ?", {cliente}));
    const double acrescimo = NumeroDe(Valor(dm_, "select first 1 PDACRESCIMO from ACEC11PD where PDFAIXAVENDA = ? and "
                                                 "PRCODIGO = ?",
                                           {faixa, produto}));
    // The surcharge comes before the conversion: a cost of 10 with 20 percent gives 12, and a rate
    // of 5 then gives 60.
    if (acrescimo > 0)
        base *= 1 + acrescimo / 100;
    if (!moeda.trimmed().isEmpty()) {
        const double cotacao = dm_.CotacaoMoeda(moeda.trimmed(), data, false);
        // A rate of 0 or less is ignored, as multiplying by it would destroy the price.
        if (cotacao > 0)
            base *= cotacao;
    }
    return base;
}

// Returns a price with the customer's discount already taken off, so callers should not apply that
// discount again.
double TdmVendas::RetornarPrecoFaixaClienteDesconto(const QString& cliente, const QString& produto)
{
    const auto c = Linha(dm_, "select PXCODIGO, CLDESCONTO from AUGC0301 where CODIGO_CLIENTE = ?", {cliente});
    const QString faixa = c ? TextoDe(c->value(0)).trimmed() : QString();
    double p = faixa.isEmpty() ? 0
                               : NumeroDe(Valor(dm_, "select first 1 PDVALOR from ACEC11PD where PXCODIGO = ? and PRCODIGO = ?",
                                              {faixa, produto}));
    // Covers a customer without a band, a band without this product and a band price of 0.
    if (p <= 0)
        p = NumeroDe(Valor(dm_, "select PCO_VENDA from ACEC1101 where CODIGO = ?", {produto}));
    const double desconto = c ? NumeroDe(c->value(1)) : 0;
    // The discount applies to the band price and to the fallback alike: 80 with 25 percent gives
    // 60.
    if (desconto > 0)
        p = Trunc2Casas((1 - desconto / 100) * p);
    return p;
}

// A whole collection typed as "COL" + its code: the sum of its products' prices.
void TdmVendas::PrecoColecao()
{
    const QString codigo = quVendaItem.FieldByName("CODIGO").DisplayText();
    // The code must be exactly "COL" plus three characters; with any other code the price on the
    // item is left as it is.
    if (codigo.size() != 6 || codigo.left(3).toUpper() != "COL")
        return;
    // Orders with BAIXA "T" use the previous price here as they do in PrecoBase. The column is one
    // of two literals because it cannot be bound.
    const QString coluna = quVenda.FieldByName("BAIXA").AsString() == "T" ? "PCO_VDA_ANTERIOR" : "PCO_VENDA";
    quVendaItem.FieldByName("VALOR").SetAsFloat(
        Trunc2Casas(NumeroDe(Valor(dm_, "select sum(" + coluna + ") from ACEC1101 where COD_EMB_COLECAO = ?", {codigo.mid(3, 3)}))));
}

// The seller's price band and its commission (PVUSUARIOVENDEDOR "F").
void TdmVendas::FaixaVendedor()
{
    // The method does not open the edit itself; an item that is just being browsed is left alone.
    if (Opcao("PVUSUARIOVENDEDOR").toUpper() != "F" || !EmEdicao(quVendaItem))
        return;
    auto item = [this](const char* c) -> db::Field& { return quVendaItem.FieldByName(c); };
    const QString codigo = item("CODIGO").AsString().trimmed();
    // The two generic products have no band price to look up, so the price on the item stays.
    if (codigo == Opcao("PRGENERICO1") || codigo == Opcao("PRGENERICO2"))
        return;
    const QString faixaCliente = TextoDe(Valor(dm_, "select CLFAIXAVENDA from AUGC0301 where CODIGO_CLIENTE = ?",
                                             {quVenda.FieldByName("CODIGO_CLIENTE").AsString()}))
                                     .trimmed();
    // The customer's record holds the band's description, while prices and commissions are keyed
    // by its number, hence this step.
    const int faixa = int(NumeroDe(Valor(dm_, "select first 1 PXCODIGO from ACEC11PX where PXDESCRICAO = ?", {faixaCliente})));
    const double preco = NumeroDe(Valor(dm_, "select first 1 PDVALOR from ACEC11PD where PRCODIGO = ? and PXCODIGO = ?",
                                      {codigo, faixa}));
    // Price and band are filled in on a new item only, so changing an existing one does not
    // overwrite the price it was sold at.
    if (quVendaItem.State() == db::DataSetState::dsInsert) {
        item("VALOR").SetAsFloat(Trunc2Casas(preco));
        item("PXCODIGO").SetAsInteger(faixa);
    }
    // Uses the band on the item and not the one just looked up, since an existing item may carry
    // another. It comes after VALOR is set because the commission depends on the price.
    if (item("PXCODIGO").AsInteger() >= 1)
        item("VEITCOMISSAO").SetAsFloat(
            RetornaPercentualComissaoVendedorFaixa(codigo, item("PXCODIGO").AsInteger(), item("VALOR").AsFloat()));
}

// The discount chain "G": the discounts into the unit price, then the table's and the region's as the discount.
void TdmVendas::PVItemCalculaPrecoVendaParametroG(const QString& produto)
{
    PVItemCalculaPrecoVendaParametroG(produto, quVenda, quVendaItem);
}

// Looks for discounts from the product outwards: the product, then its group, then the parent
// group, going on while the total is 0. The result is taken off VALOR, so a second run on the same
// item would discount it again.
void TdmVendas::PVItemCalculaPrecoVendaParametroG(const QString& produto, db::DataSet& cabecalho, db::DataSet& itens)
{
    TraceScope t("[TdmGlobal.PVItemCalculaPrecoVendaParametroG]");
    auto item = [&itens](const char* c) -> db::Field& { return itens.FieldByName(c); };
    const QString cliente = cabecalho.FieldByName("CODIGO_CLIENTE").AsString();
    const QString grupo = item("GRUPO").AsString();
    const QString pai = TextoDe(Valor(dm_, "select GRCODIGOPAI from ACEC1201 where CODIGO = ?", {grupo}));
    // A group's discount counts only between its start and end times; a group with either of them
    // null gives no match.
    auto janela = [this](const QString& g) {
        return NumeroDe(Valor(dm_, "select DESCONTO from ACEC1201 where CODIGO = ? and GRDESCONTOINICIO <= current_timestamp and "
                                 "GRDESCONTOFIM >= current_timestamp",
                            {g}));
    };
    // The customer's own discount for a product or a group, told apart by PDID.
    auto linha = [this, &cliente](const char* id, const QString& codigo) {
        return NumeroDe(Valor(dm_, "select first 1 PDDESCONTO from ACEC11PD where PDID = ? and PRCODIGO = ? and CLCODIGO = ?",
                            {QString::fromLatin1(id), codigo, cliente}));
    };
    const double descontoProduto = NumeroDe(Valor(dm_, "select DESCONTO from ACEC1101 where CODIGO = ?", {produto}));
    double d = linha("P", produto) + descontoProduto;
    // When only the customer's row gave a discount, the group's is added, or the parent's if the
    // group has none. A customer row of 5 and a group of 3 give 8. A product discount of 2 gives 7
    // instead, with no group added.
    if (d > 0 && descontoProduto == 0) {
        const double g = janela(grupo);
        d += g != 0 ? g : janela(pai);
    }
    if (d == 0) {
        const double g = janela(grupo);
        double linhaGrupo = linha("G", grupo);
        // The parent's customer row steps in only when the group has a current discount but no
        // customer row of its own.
        if (g > 0 && linhaGrupo == 0)
            linhaGrupo = linha("G", pai);
        d = g + linhaGrupo;
    }
    // Last resort: the parent group's current discount plus the customer's row for it. If this is
    // also 0, the price keeps its base.
    if (d == 0)
        d = janela(pai) + linha("G", pai);
    // A price already on the item takes precedence; PCO_VENDA serves when there is none.
    const double base = item("VALOR").AsFloat() > 0 ? item("VALOR").AsFloat() : item("PCO_VENDA").AsFloat();
    item("VALOR").SetAsFloat((1 - d / 100) * base);
    const double tabela = NumeroDe(Valor(dm_, "select DESCONTO from AFVT0101 where CODIGO = ?",
                                       {cabecalho.FieldByName("TABELA_VENCIMENTO").AsString()}));
    const double regiao = NumeroDe(Valor(dm_, "select first 1 RCDESCONTO from AUGC1601 where RCID = 'R' and NOME = ?",
                                       {cabecalho.FieldByName("ESTADO").AsString()}));
    item("DESCONTO").SetAsFloat(0);
    // The two discounts are chained and not added: 10 for the table and 5 for the region give 100
    // - 0.9 * 0.95 * 100 = 14.5.
    if (tabela + regiao > 0)
        item("DESCONTO").SetAsFloat(100 - (1 - tabela / 100) * (1 - regiao / 100) * 100);
}

double TdmVendas::ArredondaValorUnitario(double valor) const
{
    const double quatro = Arredonda4Monetario(valor);
    bool ok = false;
    // A blank or non-numeric setting leaves ok false, and the value with four decimals is then
    // returned.
    const int casas = dm_.ParamEmpresa("CASASVALORUNITARIO").trimmed().toInt(&ok);
    if (!ok || casas <= 0)
        return quatro;
    return db::FormatFloat("0." + QString(casas, '0'), quatro).replace(',', '.').toDouble();
}

// ---------------------------------------------------------------- the item's operation
namespace {

// An exception row of AFVC09OU for the product: the conditions of one try, in the order the rules try them.
struct CondicaoExcecao {
    // The question marks in this text must agree in number and order with the values the function
    // below returns.
    const char* sql;                            // the conditions after the product's
    std::function<QVariantList(TdmGlobal&, db::DataSet&)> valores;
};

QString ExcecaoOperacao(TdmGlobal& dm, db::DataSet& cab, const QString& produto, const CondicaoExcecao& c)
{
    // The product goes first because its condition opens the statement, ahead of those of the try.
    QVariantList v{produto};
    v << c.valores(dm, cab);
    // A row with a blank OFCODIGO ends up as an empty text after trimming, the same as no row, so
    // the caller moves on to its next try.
    return TextoDe(Valor(dm, QStringLiteral("select first 1 OFCODIGO from AFVC09OU where PRCODIGO = ? and OUID = 'P' and "
                                              "OUMOVIMENTO = 'S' and ") +
                                   QLatin1String(c.sql),
                       v))
        .trimmed();
}

QVariant Pedido(db::DataSet& cab, const char* c) { return cab.FieldByName(c).AsVariant(); }
// The state of the order's own branch (VELOCAL), used as the origin in the "U" tries.
QString EstadoFilial(TdmGlobal& dm, db::DataSet& cab)
{
    return TextoDe(Valor(dm, "select ESTADO from EA where CODIGO = ?", {cab.FieldByName("VELOCAL").AsString()}));
}

// NFBLOQUEARUFOPERACAO -> the exception tries in order; the product's own operation and the order's close the list.
struct RegraOperacao {
    // The code is matched exactly as written here; OperacaoItemNaEntrada puts the option in upper
    // case before looking it up.
    const char* codigo;
    std::vector<CondicaoExcecao> excecoes;
    bool operacaoProduto;                       // the product's OFCODIGO before the order's operation
};

// The tries run from the narrowest to the broadest. The state tries of "P" and "C" ask for
// CLCODIGO null, so that a row made for another customer in the same state is not picked. "C" uses
// the current branch, while "U" uses the branch of the order.
const std::vector<RegraOperacao>& RegrasOperacao()
{
    static const std::vector<RegraOperacao> l{
        {"P",
         {{"CLCODIGO = ?", [](TdmGlobal&, db::DataSet& c) { return QVariantList{Pedido(c, "CODIGO_CLIENTE")}; }},
          {"OUUF = ? and CLCODIGO is null", [](TdmGlobal&, db::DataSet& c) { return QVariantList{Pedido(c, "ESTADO")}; }}},
         false},
        {"C",
         {{"CLCODIGO = ? and OULOCAL = ?",
           [](TdmGlobal& dm, db::DataSet& c) { return QVariantList{Pedido(c, "CODIGO_CLIENTE"), dm.FilialAtual()}; }},
          {"OUUF = ? and CLCODIGO is null and OULOCAL = ?",
           [](TdmGlobal& dm, db::DataSet& c) { return QVariantList{Pedido(c, "ESTADO"), dm.FilialAtual()}; }}},
         true},
        {"U",
         {{"OUUF = ? and OUUFORIGEM = ? and OULOCAL = ?",
           [](TdmGlobal& dm, db::DataSet& c) {
               return QVariantList{Pedido(c, "ESTADO"), EstadoFilial(dm, c), Pedido(c, "VELOCAL")};
           }},
          {"OUUFORIGEM = ? and OULOCAL = ?",
           [](TdmGlobal& dm, db::DataSet& c) { return QVariantList{EstadoFilial(dm, c), Pedido(c, "VELOCAL")}; }},
          {"OUUF = ? and OULOCAL = ?",
           [](TdmGlobal&, db::DataSet& c) { return QVariantList{Pedido(c, "ESTADO"), Pedido(c, "VELOCAL")}; }}},
         false},
    };
    return l;
}

// The pointer refers to the static table, so it stays valid and must not be freed. An unknown code
// gives null.
const RegraOperacao* RegraDe(const QString& codigo)
{
    for (const RegraOperacao& r : RegrasOperacao())
        if (codigo == QLatin1String(r.codigo))
            return &r;
    return nullptr;
}

// The first operation found by the rule's tries, else the product's own (when the rule says so), else the order's.
QString OperacaoPelaRegra(TdmGlobal& dm, db::DataSet& cab, const RegraOperacao& r, const QString& produto)
{
    // The first try that finds an operation ends the search, and the later queries are not run.
    for (const CondicaoExcecao& c : r.excecoes) {
        const QString op = ExcecaoOperacao(dm, cab, produto, c);
        if (!op.isEmpty())
            return op;
    }
    if (r.operacaoProduto) {
        const QString op = TextoDe(Valor(dm, "select OFCODIGO from ACEC1101 where CODIGO = ?", {produto})).trimmed();
        if (!op.isEmpty())
            return op;
    }
    // With no exception found the item follows the order, so the result is blank only when the
    // order's operation is.
    return cab.FieldByName("OPERACAO").AsString();
}

} // namespace

void TdmVendas::OperacaoItemNaEntrada() { OperacaoItemNaEntrada(quVenda, quVendaItem); }

// Chooses how VEITCFOP is filled according to NFBLOQUEARUFOPERACAO. The branches exclude one
// another, and the last applies when none of the rules named above it does.
void TdmVendas::OperacaoItemNaEntrada(db::DataSet& cabecalho, db::DataSet& item)
{
    TraceScope t("[TdmGlobal.OperacaoItemNaEntrada]");
    db::Field& cfop = item.FieldByName("VEITCFOP");
    const QString produto = item.FieldByName("CODIGO").AsString();
    const QString operacao = cabecalho.FieldByName("OPERACAO").AsString();
    const QString regra = Opcao("NFBLOQUEARUFOPERACAO").toUpper();
    try {
        if (regra == "U") {
            PVVerificaOperacaoClienteFilialUF(cabecalho, item);
        } else if (regra == "P" &&
                   TextoDe(Valor(dm_, "select OFREGRAFISCAL from AFVC0901 where COD_OP = ?", {operacao})) == "N") {
            // Under "P", an operation marked "N" in OFREGRAFISCAL takes no exceptions: the item
            // gets the order's operation directly.
            cfop.SetAsString(operacao);
        } else if (const RegraOperacao* r = regra == "U" ? nullptr : RegraDe(regra)) {
            // In practice this serves "C" and those "P" orders whose operation was not marked "N";
            // "U" was dealt with above.
            cfop.SetAsString(OperacaoPelaRegra(dm_, cabecalho, *r, produto));
        } else if (regra == "R" || regra == "V") {
            // These two rules leave the choice to the fiscal module. Without it the item's
            // operation is left as it was and only a trace line is written.
            if (!dmFiscal()) {
                t("RetornaOperacaoRegraFiscal: rotina não disponível neste módulo");
                return;
            }
            QString mensagem;
            cfop.SetAsString(dmFiscal()->RetornaOperacaoRegraFiscal(
                dm_.ParamEmpresa("ESTADO"), cabecalho.FieldByName("CODIGO_CLIENTE").AsString(), operacao, produto, mensagem,
                true, cabecalho.FieldByName("VELOCAL").AsString(), cabecalho.FieldByName("ORCTCODIGO").AsInteger()));
            // The fiscal routine fills mensagem during the call above, so this has to come after
            // it.
            item.FieldByName("MGCODIGO").SetAsString(mensagem);
        } else if (Opcao("PVIMPOSTO").toUpper() == "S" && cfop.AsString().trimmed().isEmpty()) {
            // Fills a blank only; an operation already on the item is kept.
            cfop.SetAsString(operacao);
        }
    } catch (const std::exception& e) {
        // a failed lookup counts as not found: at worst the order's operation
        if (OperacaoAbortada(e))
            throw;
        // An abort has been passed on to the caller above, unlike in DescontoCalculado; other
        // errors are handled here and the item still receives an operation.
        TratarExcecaoBanco("TdmGlobal.OperacaoItemNaEntrada", e);
        cfop.SetAsString(operacao);
    }
}

void TdmVendas::PVVerificaOperacaoClienteFilialUF() { PVVerificaOperacaoClienteFilialUF(quVenda, quVendaItem); }

void TdmVendas::PVVerificaOperacaoClienteFilialUF(db::DataSet& cabecalho, db::DataSet& item)
{
    TraceScope t("[TdmGlobal.PVVerificaOperacaoClienteFilialUF]");
    // The pointer is used without a test because the table has a "U" row; removing that row would
    // break this call.
    const QString op = OperacaoPelaRegra(dm_, cabecalho, *RegraDe("U"), item.FieldByName("CODIGO").AsString());
    // If even the order has no operation, the field keeps its value.
    if (!op.trimmed().isEmpty())
        item.FieldByName("VEITCFOP").SetAsString(op);
}

// Gives the answer for a rule without writing to an item, so a caller can ask first. An unknown
// rule returns the order's operation.
QString TdmVendas::OperacaoItemPorRegra(const QString& regra, db::DataSet& cabecalho, const QString& produto)
{
    const RegraOperacao* r = RegraDe(regra);
    return r ? OperacaoPelaRegra(dm_, cabecalho, *r, produto) : cabecalho.FieldByName("OPERACAO").AsString();
}

void TdmVendas::PVVerificaAlteracaoOperacaoItem()
{
    TraceScope t("[TdmGlobal.PVVerificaAlteracaoOperacaoItem]");
    db::Field& operacao = quVenda.FieldByName("OPERACAO");
    const QVariant anterior = operacao.OldValue();
    // A new order has no earlier operation, and an unchanged one needs no update.
    if (anterior.isNull() || anterior.toString() == operacao.AsString())
        return;
    const QString numero = quVenda.FieldByName("NUMERO_PEDIDO").AsString();
    // Only items that still carry the order's previous operation are concerned; those given
    // another one by a rule or by hand are neither counted nor updated.
    if (Valor(dm_, "select count(*) from AVEC85IT where NUMERO_PEDIDO = ? and VEITCFOP = ?", {numero, anterior.toString()})
            .toInt() < 1)
        return;
    if (MostraPergunta(QStringLiteral("Tem certeza de que deseja alterar operação dos itens? "), {"Sim", "Não"}) != "Sim")
        return;
    dm_.UpdateCampoVariavelCommit("AVEC85IT", "VEITCFOP", operacao.AsString(),
                                  " where NUMERO_PEDIDO = " + StrToSQL(numero) + " and VEITCFOP = " +
                                      StrToSQL(anterior.toString()));
    // The update went straight to the table, so the items are loaded again for the screen to show
    // the new operation.
    CarregaPedidoVendaItem(numero, Opcao("PVOCULTAENTREGUE"), {}, true);
}

void TdmVendas::PVComparaOperacaoItemCabecalho(const QString& numero, const QString&)
{
    TraceScope t("[TdmGlobal.PVComparaOperacaoItemCabecalho]");
    // The operation is read from the stored order and not from the open dataset, so a change not
    // yet saved is not seen.
    const QString operacao = TextoDe(Valor(dm_, "select OPERACAO from AVEC8501 where NUMERO_PEDIDO = ?", {numero}));
    // One matching item is enough. The method only shows the message; it changes nothing and
    // returns no result to the caller.
    if (Valor(dm_, "select count(*) from AVEC85IT where NUMERO_PEDIDO = ? and VEITCFOP = ?", {numero, operacao}).toInt() == 0)
        MostraErro(QStringLiteral("Não há itens inseridos com operação selecionada no pedido de vendas!"));
}

void TdmVendas::PesquisaValorPorQuantidade(bool soDesconto, bool perguntarQuantidade)
{
    PesquisaValorPorQuantidade(soDesconto, perguntarQuantidade, quVenda, quVendaItem);
}

// Lets the user pick a quantity band of the product and copies its terms to the item. The discount
// is written first, and price and quantity follow only if they were asked for.
void TdmVendas::PesquisaValorPorQuantidade(bool soDesconto, bool perguntarQuantidade, db::DataSet& cabecalho,
                                           db::DataSet& it)
{
    TraceScope t("[TdmGlobal.PesquisaValorPorQuantidade]");
    const QString produto = it.FieldByName("CODIGO").AsString();
    // With "H", a product without 'Q' rows is skipped before the selection opens. With other codes
    // the selection is called without this check.
    if (Opcao("PVDESCONTOPRCL").toUpper() == "H" &&
        Valor(dm_, "select count(*) from ACEC11DA where PRCODIGO = ? and DAIDENTIFICADOR = 'Q'", {produto}).toInt() == 0)
        return;
    QString descricao, unidade;
    double valor = 0, quantidade = 0, desconto = 0, comissao = 0;
    // Leaving the selection without a choice returns before the edit, so the item is not touched.
    if (!SelecionaProdutoQuantidade(produto, descricao, valor, quantidade, desconto, comissao, false, unidade))
        return;
    if (!vendas::EmEdicao(it))
        it.Edit();
    const QString acresc = Opcao("PVDESCACRESCTV").toUpper();
    // The payment table's discount is added as points, as in price source "F": 5 and 3 give 8.
    if (acresc == "A" || acresc == "E")
        desconto += NumeroDe(Valor(dm_, "select DESCONTO from AFVT0101 where CODIGO = ?",
                                   {cabecalho.FieldByName("TABELA_VENCIMENTO").AsString()}));
    it.FieldByName("DESCONTO").SetAsFloat(desconto);
    // Besides serving soDesconto, this keeps a quantity of 0 from reaching the division below.
    if (soDesconto || quantidade <= 0)
        return;
    double q = quantidade;
    if (perguntarQuantidade && NumeroCliente() != 2) {
        const std::optional<double> digitada =
            ui::interaction().PromptNumber("Quantidade Produto", "Informe a quantidade desejada:", quantidade);
        // Cancelling here keeps the discount already written and leaves price and quantity as they
        // were.
        if (!digitada)
            return;
        q = *digitada;
    }
    // the band's value is the price of its whole quantity
    const double unitario = valor / quantidade;
    // A band of 10 pieces for 120 gives a unit price of 12; if the user then types 15, QUANTIDADE
    // is 15 and TOTAL_UNIT is 180.
    it.FieldByName("VALOR").SetAsFloat(unitario);
    it.FieldByName("QUANTIDADE").SetAsFloat(q);
    it.FieldByName("TOTAL_UNIT").SetAsFloat(Arredonda2Monetario(unitario * q));
}
