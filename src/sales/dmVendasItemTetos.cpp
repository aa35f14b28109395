// The discount ceilings, price floors and release passwords of an order item's save, as one table of steps:
// each row says when it applies, where its ceiling comes from, how the item is compared with it, and what
// follows (a refusal, or the margin, special or user release). The adjusting steps (discount from the
// customer's band or package, price by quantity, flex table) are rows of their own.
#include "sales/dmVendas.h"
#include "finance/dmFinanceiro.h"
#include "sales/dmVendasInterno.h"
#include "sales/uServicosVendas.h"
#include "admin/uPermissoes.h"
#include "core/uSQL.h"
#include "platform/db/Errors.h"
#include "platform/db/FieldFormat.h"
#include "platform/os/Protect.h"
#include "prompts/uAutorizacao.h"
#include <QDate>
#include <QString>
#include <QTime>
#include <QVariant>
#include <QVariantList>
#include <QStringLiteral>
#include <cmath>
#include <functional>
#include <limits>
#include <vector>

using vendas::NumeroDe;
using vendas::TextoDe;
using vendas::Valor;

namespace {

// How a row ends once its comparison says the item is over. Margem and Especial ask for a company
// password and differ in the option it is checked against; Usuario asks for a user's login and
// leaves an audit row. Ajuste rows have no ceiling or comparison: they write to the item
// themselves.
enum class Forma { Recusa, Margem, Especial, Usuario, Ajuste };

// What a step reads of the item being saved.
struct ItemTeto {
    // Both references are borrowed for one run of TetosDescontoItem. The item is the live dataset,
    // so a value written by an adjusting step is what the rows after it read.
    TdmVendas& s;
    db::DataSet& item;
    // Const here covers the references, not the fields: the adjusting steps write to the item
    // through this same call.
    db::Field& Campo(const char* c) const { return item.FieldByName(c); }
    double Num(const char* c) const { return item.FieldByName(c).AsFloat(); }
    // Reads the order's header (quVenda), not the item; customer, seller, state and branch come
    // from there.
    QString Pedido(const char* c) const { return s.quVenda.FieldByName(c).AsString(); }
    QString Produto() const { return Campo("CODIGO").AsString(); }
    // Compares the field with its value before the edit, so D5, D6 and D7 stay quiet when an item
    // is saved again with the figures they watch unchanged.
    bool Mudou(const char* c) const { return Campo(c).AsVariant() != Campo(c).OldValue(); }
    // Gives the raw answer, for steps that must tell a null from a number, as D1 does; Numero is
    // for those that need just the figure.
    QVariant Le(const QString& sql, const QVariantList& v) const { return Valor(s.Dm(), sql, v); }
    double Numero(const QString& sql, const QVariantList& v) const { return NumeroDe(Le(sql, v)); }
};

// NaN is unequal to everything, itself included, so a comparison with this constant can't find it;
// test with std::isnan.
constexpr double semTetoDefinido = std::numeric_limits<double>::quiet_NaN();

// One row of the table. For a row that applies, teto runs once and its number is handed to excede,
// aviso and texto, so the ceiling shown to the user is the one the item was compared with. Fields
// with defaults stand last so that most rows can leave them out.
struct PassoTeto {
    // A letter followed by the step's number, which TetosDescontoItem parses to select rows. Rows
    // may share a number, as the pairs of D3, D4 and D9 do; they are then selected together and
    // run in table order.
    const char* passo;
    std::function<bool(const ItemTeto&)> aplica;                 // the option or customer
    std::function<double(const ItemTeto&)> teto;                 // the ceiling's source (NaN: no row)
    std::function<bool(const ItemTeto&, double)> excede;         // the comparison
    Forma forma;
    // Null in refusals and adjusting steps, which open no password prompt.
    const char* titulo;
    std::function<QString(const ItemTeto&, double)> texto;       // refusal, or the release prompt
    // Goes between the releasing user's name and the order number in the audit row, hence the
    // spaces at both ends of the texts.
    const char* acao = nullptr;                                  // audit text of a user release
    // Read for Forma::Margem alone; setting it on a row of another form has no effect.
    std::function<QString(const ItemTeto&, double)> aviso = {};  // notice shown before the release
    std::function<void(ItemTeto&)> ajuste = {};                  // the adjusting steps
};

// The shortest decimal text of a number, as the messages show ceilings.
QString TextoTeto(double v) { return QString::number(v, 'g', 15).replace('.', ','); }
QString MoedaTeto(double v) { return vendas::TextoMoeda(v); }

// Upper case lets the rows compare with capital letters whatever case the option was stored in.
QString OpcaoTeto(const ItemTeto& i, const char* o) { return i.s.Opcao(o).toUpper(); }
double DescontoTeto(const ItemTeto& i) { return i.Num("DESCONTO"); }

// The product's own discount: a ceiling in D5 and D7, but in D14 the discount to be given.
double DescontoProdutoTeto(const ItemTeto& i)
{
    return i.Numero("select DESCONTO from ACEC1101 where CODIGO = ?", {i.Produto()});
}
// Serves both D9 rows. The first passes over a maximum of 0, and the second refuses any discount
// above 0 when the maximum truncates to 0, so between them a band with 0 allows no discount.
double MaximoFaixaTeto(const ItemTeto& i)
{
    return i.Numero("select PXDESCONTOMAXIMO from ACEC11PX where PXCODIGO = ?", {i.Campo("PXCODIGO").AsInteger()});
}

// The lambdas capture nothing and reach all state through ItemTeto, so one table, built on the
// first call, serves every data module. Row order is running order: in a single call, a discount
// written by D12 or D14 comes after the comparisons of D1 to D11 and is not measured against them.
const std::vector<PassoTeto>& PassosTeto()
{
    static const std::vector<PassoTeto> p{
        {"D1", [](const ItemTeto& i) { return i.s.NumeroCliente() == 21; },
         [](const ItemTeto& i) {
             const QVariant m = i.Le(" select PFDESCONTOPERC from ACEC11PF \r where PRCODIGO = ? and PFUF = ? and PFID = 'D'",
                                     {i.Produto(), i.Pedido("ESTADO")});
             // A null answer means no ceiling for this product and state, while a stored 0 is a
             // ceiling that any discount exceeds.
             return m.isNull() ? semTetoDefinido : m.toDouble();
         },
         [](const ItemTeto& i, double m) {
             // The user's flag is queried only when the discount is already over. With a ceiling
             // of 5 and a discount of 7, the item is refused unless the logged-in user has
             // USERLIBERADESCONTO "S".
             return !std::isnan(m) && DescontoTeto(i) > m &&
                    TextoDe(i.Le("select USERLIBERADESCONTO from AUGC01USER where upper(USERNOME) = ?",
                                 {IbUserName.trimmed().toUpper()})) != "S";
         },
         Forma::Recusa, nullptr,
         [](const ItemTeto& i, double m) {
             return "Operação Abortada!\r Desconto máximo permitido para este produto no estado de " + i.Pedido("ESTADO") +
                    " é de: " + TextoTeto(m) + " %";
         }},
        {"D2", [](const ItemTeto& i) { return i.s.NumeroCliente() == 23; },
         [](const ItemTeto& i) {
             // The seller type is that of the logged-in user, not of the seller written on the
             // order; with the product and the order's branch it picks the ceiling.
             const QString tipo = TextoDe(i.Le("select first 1 FOVENDEDORTIPO from AUGC0501 where upper(FOUSUARIO) = ?",
                                               {IbUserName.trimmed().toUpper()}));
             return i.Numero("select PFDESCONTOPERC from ACEC11PF where PRCODIGO = ? and PFTIPOVENDEDOR = ? and "
                             "PFID = 'DV' and PFFILIAL = ?",
                             {i.Produto(), tipo, i.Pedido("VELOCAL")});
         },
         [](const ItemTeto& i, double m) { return DescontoTeto(i) > m; }, Forma::Recusa, nullptr,
         [](const ItemTeto&, double m) {
             return "Operação Abortada!\r Desconto máximo permitido para este produto por este vendedor é de: " + TextoTeto(m) +
                    " %";
         }},
        {"D3", [](const ItemTeto& i) { return OpcaoTeto(i, "AT_PRECO_VENDA") == "9" && OpcaoTeto(i, "CLDEFAULT") != "B"; },
         [](const ItemTeto& i) {
             return i.Numero("select FODESCONTOMAXIMO from AUGC0501 where FCOD = ?", {i.Pedido("CODIGO_VENDEDOR")});
         },
         [](const ItemTeto& i, double m) { return DescontoTeto(i) > m; }, Forma::Recusa, nullptr,
         [](const ItemTeto&, double m) { return "Operação Abortada! Desconto máximo permitido ao vendedor: " + TextoTeto(m) + " %"; }},
        {"D3", [](const ItemTeto& i) { return OpcaoTeto(i, "AT_PRECO_VENDA") == "9" && OpcaoTeto(i, "CLDEFAULT") == "B"; },
         [](const ItemTeto& i) {
             // Same ceiling as the D3 row above, whose CLDEFAULT test is the exact opposite, so
             // one of the two applies at most: there the item is refused, here the user sees a
             // notice and may go on with the margin password.
             return i.Numero("select FODESCONTOMAXIMO from AUGC0501 where FCOD = ?", {i.Pedido("CODIGO_VENDEDOR")});
         },
         [](const ItemTeto& i, double m) { return DescontoTeto(i) > m; }, Forma::Margem, "Senha para desconto",
         [](const ItemTeto&, double m) {
             return "Desconto maior que o permitido no vendedor " + MoedaTeto(m) + ". Informe a senha para continuar:";
         },
         nullptr, [](const ItemTeto&, double m) { return "Desconto máximo permitido ao vendedor: " + TextoTeto(m) + " %"; }},
        {"D4", [](const ItemTeto& i) { return OpcaoTeto(i, "PRGRUPODESCONTO") == "C"; },
         [](const ItemTeto& i) {
             return i.Numero("select CLDESCONTO from AUGC0301 where CODIGO_CLIENTE = ?", {i.Pedido("CODIGO_CLIENTE")});
         },
         [](const ItemTeto& i, double k) { return DescontoTeto(i) > k; }, Forma::Margem, "Senha para desconto",
         [](const ItemTeto&, double k) {
             return "Desconto maior que o permitido pelo cadastro do Cliente " + MoedaTeto(k) + ". Informe a senha para continuar:";
         }},
        {"D4", [](const ItemTeto& i) { return OpcaoTeto(i, "PRGRUPODESCONTO") == "C"; },
         [](const ItemTeto& i) {
             return i.Numero("select DESCONTO from AFVT0101 where CODIGO = ?", {i.Pedido("TABELA_VENCIMENTO")});
         },
         [](const ItemTeto& i, double t) {
             // The due-date table's ceiling counts only for a customer whose CLDESCONTO is 0. With
             // a customer at 10, a table at 3 and a discount of 5, neither D4 row asks: 5 is under
             // 10, and the 10 rules out the table.
             return DescontoTeto(i) > t &&
                    i.Numero("select CLDESCONTO from AUGC0301 where CODIGO_CLIENTE = ?", {i.Pedido("CODIGO_CLIENTE")}) == 0;
         },
         Forma::Margem, "Senha para desconto",
         [](const ItemTeto&, double t) {
             return "Desconto maior que o permitido pela tabela de vencimento " + MoedaTeto(t) +
                    ". Informe a senha para continuar:";
         }},
        {"D5",
         [](const ItemTeto& i) { return OpcaoTeto(i, "PRGRUPODESCONTO") == "U" && i.item.Tag != 998 && i.Mudou("DESCONTO"); },
         DescontoProdutoTeto,
         [](const ItemTeto& i, double m) { return Arredonda2Monetario(m) < Arredonda2Monetario(DescontoTeto(i)); },
         Forma::Usuario, "Senha para desconto",
         [](const ItemTeto&, double m) {
             return "Desconto maior que o permitido pelo cadastro do Produto " + MoedaTeto(m) + ". Informe a senha para continuar:";
         },
         " - Liberou desconto no pedido "},
        {"D6", [](const ItemTeto& i) { return OpcaoTeto(i, "PRGRUPODESCONTO") == "U" && i.item.Tag != 998 && i.Mudou("VALOR"); },
         [](const ItemTeto& i) { return i.Numero("select PCO_VENDA from ACEC1101 where CODIGO = ?", {i.Produto()}); },
         [](const ItemTeto& i, double p) { return Arredonda2Monetario(p) > Arredonda2Monetario(i.Num("VALOR")); },
         Forma::Usuario, "Senha para valor",
         [](const ItemTeto&, double p) {
             // In D6 the number is a floor, not a ceiling: the row asks when the item's price,
             // rounded to two places, is below the product's PCO_VENDA.
             return "Valor menor que o permitido pelo cadastro do Produto " + MoedaTeto(p) + ". Informe a senha para continuar:";
         },
         "  - Liberou Valor no pedido "},
        {"D7",
         [](const ItemTeto& i) {
             // Any of the three fields changing brings the question back, even if the discount
             // itself stayed the same. A product discount of 0 means no ceiling here, whereas D5
             // compares with 0 like any other figure.
             return OpcaoTeto(i, "PRGRUPODESCONTO") == "M" && (i.Mudou("DESCONTO") || i.Mudou("QUANTIDADE") || i.Mudou("VALOR"));
         },
         DescontoProdutoTeto, [](const ItemTeto& i, double m) { return DescontoTeto(i) > m && DescontoTeto(i) > 0 && m != 0; },
         Forma::Margem, "Senha para desconto",
         [](const ItemTeto&, double m) {
             return "Desconto maior que o permitido do produto:" + MoedaTeto(m) + ". Informe a senha para continuar:";
         }},
        {"D8", [](const ItemTeto& i) { return OpcaoTeto(i, "PRGRUPODESCONTO") == "D"; },
         [](const ItemTeto& i) {
             return i.Numero("select coalesce(PRDESCONTOMAXIMO, 0) from ACEC1101 where CODIGO = ?", {i.Produto()});
         },
         [](const ItemTeto& i, double m) {
             // Measures the discount by price, not by the DESCONTO field. With a list price of 100
             // and a maximum of 10 the floor is 90: a price of 89 asks for the password, 90
             // passes. A maximum of 0 never asks.
             const double v = i.Num("VALOR"), p = i.Num("PCO_VENDA");
             return v < p && m > 0 && v < p * (1 - m / 100);
         },
         Forma::Margem, "Senha para desconto",
         [](const ItemTeto&, double m) {
             return "Desconto maior que o permitido do produto:" + MoedaTeto(m) + "%. Informe a senha para continuar:";
         }},
        {"D9", [](const ItemTeto& i) { return OpcaoTeto(i, "AT_PRECO_VENDA") == "V"; }, MaximoFaixaTeto,
         [](const ItemTeto& i, double m) { return DescontoTeto(i) > m && DescontoTeto(i) > 0 && m != 0; }, Forma::Recusa, nullptr,
         [](const ItemTeto&, double m) { return "Operação Abortada! Desconto máximo permitido para a faixa: " + TextoTeto(m) + " %"; }},
        {"D9", [](const ItemTeto& i) { return OpcaoTeto(i, "AT_PRECO_VENDA") == "V"; }, MaximoFaixaTeto,
         [](const ItemTeto& i, double m) { return Trunc2Casas(m) == 0 && DescontoTeto(i) > 0; }, Forma::Recusa, nullptr,
         [](const ItemTeto&, double) { return QStringLiteral("Aviso: operação abortada.\rDesconto não permitido para a Faixa!"); }},
        {"D10", [](const ItemTeto& i) { return OpcaoTeto(i, "AT_PRECO_VENDA") == "V" || OpcaoTeto(i, "AT_PRECO_VENDA") == "R"; },
         [](const ItemTeto& i) {
             // D10 reads PXDESCONTO of the same band whose PXDESCONTOMAXIMO D9 reads: D9's figure
             // is a hard limit, this one can be passed while the seller has credit.
             return i.Numero("select PXDESCONTO from ACEC11PX where PXCODIGO = ?", {i.Campo("PXCODIGO").AsInteger()});
         },
         [](const ItemTeto& i, double b) {
             // Leaving here for a discount within the band spares the finance module's credit
             // calculation on ordinary items.
             if (!(DescontoTeto(i) > b))
                 return false;
             const double credito =
                 ParteFinanceiro("RetornaCreditoDisponivelVendedor")
                     .RetornaCreditoDisponivelVendedor(i.Pedido("CODIGO_VENDEDOR"),
                                                       i.s.quVenda.FieldByName("DATA_EMISSAO").AsDateTime().date());
             // A credit of exactly 0 still passes; only a negative one refuses the item.
             return credito < 0;
         },
         Forma::Recusa, nullptr,
         [](const ItemTeto&, double b) {
             return "Operação Abortada! O Vendedor não possui crédito disponível \rDesconto máximo permitido: " + TextoTeto(b) +
                    " %";
         }},
        {"D11",
         [](const ItemTeto& i) { return OpcaoTeto(i, "PVDESCONTOQTDE") == "S" && i.item.Tag != 999 && i.item.Tag != 998; },
         [](const ItemTeto&) { return 0.0; },
         [](const ItemTeto& i, double) { return i.Campo("ORIGEM").AsString() != "7" && DescontoTeto(i) > 0; }, Forma::Recusa,
         nullptr, [](const ItemTeto&, double) { return QStringLiteral("Desconto abortado!"); }},
        {"D12", [](const ItemTeto& i) { return OpcaoTeto(i, "PVDESCONTOPRCL") == "J"; }, {}, {}, Forma::Ajuste, nullptr, {},
         nullptr, {},
         [](ItemTeto& i) {
             const QString faixa = TextoDe(i.Le("select PXCODIGO from AUGC0301 where CODIGO_CLIENTE = ?",
                                                {i.Pedido("CODIGO_CLIENTE")}));
             const double d = i.Numero("select first 1 PDDESCONTO from ACEC11PD where PRCODIGO = ? and PDID = 'P' and "
                                       "PXCODIGO = ?",
                                       {i.Produto(), faixa});
             // Written without a test, so it replaces whatever discount was typed, whatever the
             // band's query answered.
             i.Campo("DESCONTO").SetAsFloat(d);
             // A diagnostic notice, shown only while bDetectarErroSQL is on; the discount is
             // already set by then.
             if (bDetectarErroSQL)
                 MostraAviso("Buscou % de Desconto do Item da Faixa de Preço vinculado ao cliente.\rCód. Faixa = " + faixa +
                             "\r" + "% Desconto = " + TextoTeto(d));
         }},
        {"D13", [](const ItemTeto& i) { return OpcaoTeto(i, "PVCONTACOMISSAO") == "Q"; },
         [](const ItemTeto& i) {
             // The number is a link between the product's group and the seller, not a ceiling. A
             // null or 0 PRFOCODIGO counts as no permission and leads to the special password.
             return i.Numero("select coalesce(PRFOCODIGO, 0) from ACEC11PRFO where GRCODIGO = ? and FOCODIGO = ?",
                             {i.Campo("GRUPO").AsString(), i.Pedido("CODIGO_VENDEDOR")});
         },
         [](const ItemTeto&, double g) { return g == 0; }, Forma::Especial, "Senha para Liberação",
         [](const ItemTeto&, double) {
             return QStringLiteral("Vendedor sem permissão para vender o produto. Informe a senha para Liberar a Venda:");
         }},
        {"D14", [](const ItemTeto& i) { return i.s.NumeroCliente() == 2; }, {}, {}, Forma::Ajuste, nullptr, {}, nullptr, {},
         [](ItemTeto& i) {
             // The customer's own discount for the product wins: when it is above 0 the package
             // rule below is not looked at.
             const double d = i.Numero("select PDDESCONTO from ACEC11PD where PRCODIGO = ? and CLCODIGO = ?",
                                       {i.Produto(), i.Pedido("CODIGO_CLIENTE")});
             if (d > 0) {
                 i.Campo("DESCONTO").SetAsFloat(d);
                 return;
             }
             // With a package of 12, a quantity of 12 gets the product's discount and 11 gets 0,
             // replacing what was typed. A product with no package size keeps the discount it had.
             const double e = i.Numero("select QTDE_EMBALAGEM from ACEC1101 where CODIGO = ?", {i.Produto()});
             if (e > 0)
                 i.Campo("DESCONTO").SetAsFloat(i.Num("QUANTIDADE") >= e ? DescontoProdutoTeto(i) : 0);
         }},
        {"D15", [](const ItemTeto& i) { return OpcaoTeto(i, "PVDESCONTOPRCL") == "O" || OpcaoTeto(i, "PVDESCONTOPRCL") == "H"; }, {}, {},
         Forma::Ajuste, nullptr, {}, nullptr, {}, [](ItemTeto& i) { i.s.PrecoPorQuantidade(i.item); }},
        {"D16", [](const ItemTeto& i) { return OpcaoTeto(i, "AT_PRECO_VENDA") == "F"; }, {}, {}, Forma::Ajuste, nullptr, {},
         nullptr, {}, [](ItemTeto& i) { i.s.TabelaFlexItem(i.item); }},
    };
    return p;
}

// The password of a company option (kept as a hash) asked under the title with the text.
void LiberacaoEmpresaTeto(TdmVendas& s, const QString& opcao, const QString& titulo, const QString& texto)
{
    // Nothing is returned to test: callers take a normal return as the release. Cancelling the
    // prompt throws EAbort, which also leaves TetosDescontoItem, so later rows don't run.
    QString senha;
    if (!SelecionaSenha(titulo, texto, senha))
        throw db::EAbort();
    // The argument opcao is the option's name; its stored value is read here and checked against
    // the typed password.
    if (!os::VerifyPassword(senha, s.Opcao(opcao)))
        MostraErro(QStringLiteral("Senha inválida."));
}

} // namespace

// Runs the rows numbered from primeiro to ultimo, both included, so a caller can take the table in
// parts: 3 to 4 runs the two D3 and the two D4 rows. Each row sees the item as the rows before it
// left it, and an exception from one ends the run.
void TdmVendas::TetosDescontoItem(db::DataSet& ds, int primeiro, int ultimo)
{
    TraceScope t("[quVendaItemBeforePost.Tetos]");
    ItemTeto i{*this, ds};
    for (const PassoTeto& p : PassosTeto()) {
        // Skips the letter and compares as a number; as text, "D10" would sort before "D2".
        const int n = QString::fromLatin1(p.passo + 1).toInt();
        if (n < primeiro || n > ultimo || !p.aplica(i))
            continue;
        t(QString::fromLatin1(p.passo));
        // Must come before the ceiling is read: these rows leave teto and excede empty, and
        // calling an empty std::function throws std::bad_function_call.
        if (p.forma == Forma::Ajuste) {
            p.ajuste(i);
            continue;
        }
        const double m = p.teto(i);
        if (!p.excede(i, m))
            continue;
        const QString texto = p.texto(i, m);
        switch (p.forma) {
        case Forma::Recusa:
            // A refusal passes true, which the notices leading on to a password prompt leave out.
            MostraAviso(texto, true);
            break;
        case Forma::Margem:
            if (p.aviso)
                MostraAviso(p.aviso(i, m));
            LiberacaoEmpresaTeto(*this, "MARGEMMINIMASENHA", QString::fromUtf8(p.titulo), texto);
            break;
        case Forma::Especial:
            // Differs from the margin release only in the option checked, the same one
            // TabelaFlexItem uses for an uncovered debit.
            LiberacaoEmpresaTeto(*this, "SENHAMORREL", QString::fromUtf8(p.titulo), texto);
            break;
        case Forma::Usuario:
            LiberacaoUsuario(QString::fromUtf8(p.titulo), texto, QString::fromUtf8(p.acao));
            break;
        // Adjusting rows have already left by the continue above; the case is here so that each
        // value of Forma is named.
        case Forma::Ajuste:
            break;
        }
    }
}

// The user release: a user of AUGC01USER whose stored release password matches; the audit row; a bulk run
// (Tag 999) is not asked again.
void TdmVendas::LiberacaoUsuario(const QString& titulo, const QString& texto, const QString& acao)
{
    QString usuario, senha;
    if (!SelecionaLogin(titulo + " - " + texto, usuario, senha))
        throw db::EAbort();
    // The coalesce turns a missing password into text, so a null answer means that no user has
    // this name. Trimming and upper case on both sides make blanks and letter case in the typed
    // name irrelevant.
    const QVariant gravada = Valor(dm_, "select coalesce(USERSENHA1, '') from AUGC01USER where upper(trim(USERNOME)) = ?",
                                   {usuario.trimmed().toUpper()});
    if (gravada.isNull() || !ConfereSenhaLiberacao(senha, gravada.toString()))
        MostraErro(QStringLiteral("Senha inválida."));
    // Written only after the password check, and holds both the logged-in user and the one who
    // released, who may differ. For user CAIXA, order 120 and step D5 the text is "Usuario:CAIXA -
    // Liberou desconto no pedido 120".
    dm_.GravaLogComChave(IbUserName, "Usuario:" + usuario.trimmed() + acao + quVenda.FieldByName("NUMERO_PEDIDO").AsString(),
                         "Produto:" + quVendaItem.FieldByName("CODIGO").AsString(), "AVEC85it", QDate::currentDate(),
                         QTime::currentTime(), {});
    // D5 and D6 don't apply at Tag 998, so one release in a bulk run covers both the discount and
    // the price questions. Other Tag values stay as they are, and there each item asks for itself.
    // D11 treats 998 and 999 alike, so this change doesn't wake it.
    if (quVendaItem.Tag == 999)
        quVendaItem.Tag = 998;
}

// D15: the price by quantity of the product's table, its floor released by the margin password, and the
// commission of the price.
void TdmVendas::PrecoPorQuantidade(db::DataSet& ds)
{
    auto item = [&ds](const char* c) -> db::Field& { return ds.FieldByName(c); };
    const QString produto = item("CODIGO").AsString();
    // Rounding to two places keeps a floating-point tail from missing a band: 9.9999999 becomes 10
    // and reaches the band that starts at 10.
    const double quantidade = std::llround(item("QUANTIDADE").AsFloat() * 100) / 100.0;
    // Takes the highest band not above the quantity: with bands at 1, 10 and 50, a quantity of 12
    // gets the price of band 10.
    double p = NumeroDe(Valor(dm_,
                              "select first 1 DAVALOR from ACEC11DA where PRCODIGO = ? and DAQUANTIDADE <= ? and "
                              "DAIDENTIFICADOR = 'Q' order by DAQUANTIDADE desc",
                              {produto, quantidade}));
    // A quantity below the first band falls back to the product's lowest band price. For customer
    // number 1 that lowest price is the floor at any quantity.
    if (p == 0 || NumeroCliente() == 1)
        p = NumeroDe(Valor(dm_, "select first 1 DAVALOR from ACEC11DA where PRCODIGO = ? and DAIDENTIFICADOR = 'Q' "
                                "order by DAVALOR",
                           {produto}));
    // The table's price serves as a floor only: a higher price is left alone, and a lower one is
    // kept as typed once released, not raised to the floor.
    if (item("VALOR").AsFloat() < p) {
        LiberacaoEmpresaTeto(*this, "MARGEMMINIMASENHA", QStringLiteral("Senha para diminuição de valor"),
                         "Não é possível alteração do valor para menos (Preço mínimo:" +
                             db::FormatFloat("###,###,###,###,##0.00##", p) + ")! Informe a senha para continuar:");
        // Reached only when the prompt was not cancelled, as cancelling throws; it marks the item
        // as sold below the floor by password.
        item("VEITLIBERADOSENHA").SetAsString("S");
    }
    // The commission follows the price charged, not the quantity: it comes from the highest band
    // price not above VALOR. With bands at 10.00 and 12.00, a price of 11.50 earns the commission
    // of 10.00. Comparing whole thousandths keeps two equal prices equal despite their binary
    // fractions.
    item("VEITCOMISSAO").SetAsFloat(NumeroDe(Valor(dm_,
                                                   "select first 1 DACOMISSAO from ACEC11DA where PRCODIGO = ? and "
                                                   "DAIDENTIFICADOR = 'Q' and cast(DAVALOR * 1000 as integer) <= "
                                                   "cast(cast(? as double precision) * 1000 as integer) order by DAVALOR desc",
                                                   {produto, item("VALOR").AsFloat()})));
}

// D16: the item's flex entry made again: a credit above the list price, a debit below it (released by the
// security password when the seller's balance does not cover it).
void TdmVendas::TabelaFlexItem(db::DataSet& ds)
{
    auto item = [&ds](const char* c) -> db::Field& { return ds.FieldByName(c); };
    const QString produto = item("CODIGO").AsString();
    // A product outside the flex table leaves before anything is deleted or inserted.
    if (TextoDe(Valor(dm_, "select coalesce(PRTABELAFLEX, 'N') from ACEC1101 where CODIGO = ?", {produto})) != "S")
        return;
    const QString vendedor = quVenda.FieldByName("CODIGO_VENDEDOR").AsString();
    // The old entry goes first, so that saving an item again does not add a second one, and so
    // that the balance read next already reflects whatever the delete did to it.
    PVDeletaItemTabelaFlex();
    const double saldo = NumeroDe(Valor(dm_, "select coalesce(FOSALDOTABELAFLEX, 0) from AUGC0501 where FCOD = ?", {vendedor}));
    const double valor = item("VALOR").AsFloat(), lista = item("PCO_VENDA").AsFloat(), q = item("QUANTIDADE").AsFloat();
    const QString numero = item("NUMERO_PEDIDO").AsString(), sequencia = item("COD").AsString();
    // The credit is the gain over the list price times the quantity: list 10, price 12 and
    // quantity 5 give 10.
    if (valor > lista) {
        InsereTabelaFlex("C", numero, sequencia, vendedor, produto, (valor - lista) * q, 0, valor, 0, 0);
        return;
    }
    // At list price no entry is made, and the delete above has already removed any earlier one.
    if (valor == lista)
        return;
    // List 10, price 8 and quantity 5 need 10. A balance of exactly 10 covers it; 9.99 leads to
    // the password.
    const double n = (lista - valor) * q;
    if (saldo - n < 0) {
        // Despite its wording this notice doesn't end the sale: the password prompt that follows
        // can still release it.
        MostraAviso("Vendedor sem saldo na Tabela Flex. Saldo Atual: " + db::FormatFloat("0.00", saldo) + "\r" +
                    "Saldo Necessário: " + db::FormatFloat("0.00", n) + "\r" + "Venda Abortada!");
        QString senha;
        if (!SelecionaSenha(QStringLiteral("Senha de Segurança"), QStringLiteral("Informe a Senha para Liberar Venda."), senha))
            MostraAviso(QStringLiteral("Aviso: Operação Abortada."), true);
        // The typed password is trimmed here, which LiberacaoEmpresaTeto does not do.
        if (!os::VerifyPassword(senha.trimmed(), Opcao("SENHAMORREL")))
            MostraAviso(QStringLiteral("Aviso: Operação Abortada.\rA Senha Informada não é Válida!"), true);
    }
    // The debit is entered for the full amount, whether the balance covered it or the password
    // released it.
    InsereTabelaFlex("D", numero, sequencia, vendedor, produto, 0, n, valor, 0, 0);
}
