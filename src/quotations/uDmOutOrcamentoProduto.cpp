// The product typed into a quotation item (its data, rates, price and discount, the item's operation) and the
// unit value typed over the base price.
#include "quotations/uDmOutOrcamentoInterno.h"
#include "core/uSQL.h"
#include "core/uSessao.h"
#include "fiscal/dmFiscal.h"
#include "platform/db/FieldFormat.h"
#include "platform/os/Protect.h"
#include "products/dmProdutos.h"
#include "prompts/uAutorizacao.h"
#include "sales/dmVendas.h"
#include <QDate>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

using namespace orcamento;

namespace {



// A statement whose "?" marks take the values in order (as :P0, :P1 ...).
void Prepara(db::Query& q, QString sql, const QVariantList& valores)
{
    // Each "?" is swapped in turn, the first for :P0 and the next for :P1. The search resumes at
    // the spot just replaced, which no longer holds a "?", so no mark is visited twice. Every "?"
    // in the text counts as a mark, including one inside a quoted literal, so statements passed
    // here must not carry any other.
    for (int i = 0, pos = 0; i < valores.size() && (pos = int(sql.indexOf('?', pos))) >= 0; ++i)
        sql.replace(pos, 1, ":P" + QString::number(i));
    q.SetSQLText(sql);
    for (int i = 0; i < valores.size(); ++i)
        q.ParamByName("P" + QString::number(i)).SetValue(valores[i]);
}

// The first row of a statement with bound values: its first column (null when there is no row).
QVariant Primeiro(TdmGlobal& dm, const QString& sql, const QVariantList& valores)
{
    auto q = dm.CriarIbQuery();
    Prepara(*q, sql, valores);
    q->Open();
    // No row and a null first column give the same null result. Numero turns that into 0, which is
    // why the price lookups test for > 0 before they trust a figure.
    return q->IsEmpty() || q->Fields(0).IsNull() ? QVariant() : q->Fields(0).Value();
}
double Numero(TdmGlobal& dm, const QString& sql, const QVariantList& valores)
{
    return Primeiro(dm, sql, valores).toDouble();
}

// What a price row sees: the header, the item, the product code.
struct Fonte {
    // The references point at the handler's own datasets, so an effect reads what earlier steps
    // wrote to the item and writes straight back to it. A Fonte must not outlive the call that
    // built it.
    TdmGlobal& dm;
    db::DataSet& cab;
    db::DataSet& it;
    QString produto;
    db::Field& c(const char* n) const { return cab.FieldByName(n); }
    db::Field& i(const char* n) const { return it.FieldByName(n); }
    double Valor() const { return i("VALOR").AsFloat(); }
    // Copies the price as it stands at the moment of the call. Called before VALOR is written it
    // keeps the earlier price, called after it keeps the new one, so its place in each effect
    // matters.
    void Original() const { i("VEITVALORORIGINAL").SetAsFloat(Valor()); }
    QString FaixaCliente() const
    {
        // Runs a query on each call and gives an empty text when the customer has no band or no
        // row.
        return Primeiro(dm, "select CLFAIXAVENDA from AUGC0301 where CODIGO_CLIENTE = ?", {c("CODIGO_CLIENTE").AsString()})
            .toString();
    }
};

// One price row: which options it answers (AT_PRECO_VENDA first, then PVDESCONTOPRCL), and its effect.
struct LinhaPreco {
    // A row is matched on one option only: when atPreco is filled descontoPrcl is not looked at,
    // and when it is empty descontoPrcl must match.
    const char* atPreco;     // "" = any
    const char* descontoPrcl;// "" = any
    // An empty function means the row applies without further test.
    std::function<bool(const Fonte&)> condicao;
    std::function<void(const Fonte&)> efeito;
};

// Prices the product from one price table and falls back to the item's PCO_VENDA when the table
// gives nothing. PCO_VENDA must therefore be on the item before this runs.
void PrecoTabela(const Fonte& f, const QVariant& tabela)
{
    // A blank table code skips the query and counts as price 0, which leads to the fallback.
    const double preco = tabela.toString().trimmed().isEmpty()
                             ? 0
                             : Numero(f.dm, "select PDVALOR from ACEC11PD where PXCODIGO = ? and PRCODIGO = ?",
                                      {tabela, f.produto});
    f.Original();
    double p = preco;
    const double desconto = f.c("CLDESCONTO").AsFloat();
    // The "V" and "R" rows call this with AT_PRECO_VENDA holding those letters, so the discount
    // can only apply through the "0" row. A table price of 200 with CLDESCONTO 10 becomes (1 -
    // 0.10) * 200 = 180.
    if (p > 0 && Opcao("AT_PRECO_VENDA") == "7" && desconto != 0)
        p = Trunc2Casas((1 - desconto / 100) * p);
    f.i("VALOR").SetAsFloat(p > 0 ? p : f.i("PCO_VENDA").AsFloat());
}

// The band price of the branch: the band's branch the quotation's own or none, else the product's price.
void PrecoFaixaFilial(const Fonte& f)
{
    // The band code is looked up once and used in both statements, first to find the band's branch
    // and then its price.
    const QString faixa = f.FaixaCliente();
    const QString local = Primeiro(f.dm, "select first 1 px.PXLOCAL from ACEC11PD pd join ACEC11PX px on "
                                         "px.PXCODIGO = pd.PXCODIGO where pd.PDFAIXAVENDA = ?",
                                   {faixa})
                              .toString()
                              .trimmed();
    // A band with no price table also gives an empty branch, so the price query still runs, finds
    // nothing and yields 0. A band of another branch yields 0 without a query. Both end in the
    // product's PCO_VENDA.
    const double preco = local.isEmpty() || local == f.c("VELOCAL").AsString()
                             ? Numero(f.dm, "select PDVALOR from ACEC11PD where PDFAIXAVENDA = ? and PRCODIGO = ?",
                                      {faixa, f.produto})
                             : 0;
    f.Original();
    f.i("VALOR").SetAsFloat(preco > 0 ? preco : f.i("PCO_VENDA").AsFloat());
}

const std::vector<LinhaPreco>& LinhasPreco()
{
    // The list is built on the first call and kept. Its functions capture nothing, so all state
    // comes in through the Fonte. The order of rows is the priority: with AT_PRECO_VENDA "V" and
    // PVDESCONTOPRCL "L", the "L" row comes earlier and wins. The "C" row does nothing on purpose
    // of its place: matching it ends the search and keeps the price already on the item.
    static const std::vector<LinhaPreco> l{
        {"U", "", {}, [](const Fonte& f) { f.i("VALOR").SetAsFloat(Trunc2Casas(f.i("PCO_VENDA").AsFloat())); }},
        {"C", "", {}, [](const Fonte&) {}},
        {"", "L", {},
         [](const Fonte& f) {
             // Reads LECODIGO from the item, so the preferred location has to be settled before
             // the price rows are applied. Without a positive price VALOR stays as it was.
             const double p = Numero(f.dm, "select POPRECOVENDA from ACEC11PO where LECODIGO = ? and PRCODIGO = ?",
                                     {f.i("LECODIGO").AsString(), f.produto});
             if (p > 0)
                 f.i("VALOR").SetAsFloat(p);
         }},
        {"", "F", {},
         [](const Fonte& f) {
             // This row sets a discount, not a price. A band discount of 5 and a payment-term
             // discount of 2 give 7 under "A" or "E", and 5 otherwise. When nothing is found the
             // item's discount becomes 0.
             double d = Numero(f.dm, "select PDDESCONTO from ACEC11PD where PDFAIXAVENDA = ? and PRCODIGO = ?",
                               {f.FaixaCliente(), f.produto});
             const QString acresc = Opcao("PVDESCACRESCTV");
             if (acresc == "A" || acresc == "E")
                 d += Numero(f.dm, "select DESCONTO from AFVT0101 where CODIGO = ?", {f.c("TABELA_VENCIMENTO").AsString()});
             f.i("DESCONTO").SetAsFloat(d);
         }},
        {"", "P", {}, PrecoFaixaFilial},
        {"", "Z", {}, PrecoFaixaFilial},
        {"", "0", {},
         [](const Fonte& f) {
             // The table comes from the customer's record here, while the "V" and "R" rows take
             // the one in the quotation header.
             PrecoTabela(f, Primeiro(f.dm, "select PXCODIGO from AUGC0301 where CODIGO_CLIENTE = ?",
                                     {f.c("CODIGO_CLIENTE").AsString()}));
         }},
        {"V", "", {}, [](const Fonte& f) { PrecoTabela(f, f.c("PXCODIGO").Value()); }},
        {"R", "", {}, [](const Fonte& f) { PrecoTabela(f, f.c("PXCODIGO").Value()); }},
        {"", "T", {},
         [](const Fonte& f) {
             // The customer's band is matched against the table's description, not its code, and
             // the table must also belong to the header's payment term.
             const double preco = Numero(f.dm, "select first 1 pd.PDVALOR from ACEC11PD pd join ACEC11PX px on "
                                               "px.PXCODIGO = pd.PXCODIGO where px.PXDESCRICAO = ? and pd.PRCODIGO = ? "
                                               "and px.TVCODIGO = ?",
                                         {f.FaixaCliente(), f.produto, f.c("TABELA_VENCIMENTO").AsString()});
             f.Original();
             f.i("VALOR").SetAsFloat(preco > 0 ? preco : f.i("PCO_VENDA").AsFloat());
         }},
        {"", "I",
         [](const Fonte& f) {
             // Depends on VEITPROMOCAO having been set by the promotion step of the code handler.
             // When the condition fails the search goes on, but the rows after it ask for other
             // options, so price and discount stay as they are.
             return f.i("VEITPROMOCAO").AsString() != "S" && f.c("TIPO_OP").AsString() != "6";
         },
         [](const Fonte& f) {
             TdmVendas* v = dmVendas();
             if (!v)
                 return;
             // The discount is cleared and the former price kept before the new one is written.
             // All three are skipped when dmVendas() gives nothing.
             f.i("DESCONTO").SetAsFloat(0);
             f.Original();
             f.i("VALOR").SetAsFloat(v->RetornarPrecoFaixaClienteDesconto(f.c("CODIGO_CLIENTE").AsString(), f.produto));
         }},
        {"", "M", {},
         [](const Fonte& f) {
             TdmVendas* v = dmVendas();
             if (!v)
                 return;
             const double custoMoeda = Numero(f.dm, "select PRCMVMOEDA from ACEC1101 where CODIGO = ?", {f.produto});
             // The price already chosen for the item goes in as an argument, so this row refines
             // the base price instead of starting afresh.
             f.i("VALOR").SetAsFloat(v->PVValorMaximoFaixaCliente(f.c("CODIGO_CLIENTE").AsString(), f.produto, custoMoeda,
                                                                  f.Valor(), f.i("MOCODIGO").AsString(),
                                                                  f.c("DATA_EMISSAO").AsDateTime().date()));
             // Called after the write, unlike in the other rows, so VEITVALORORIGINAL holds the
             // new price. With PVDESCONTOPRCL "M" that field is the base against which a typed
             // value is compared.
             f.Original();
             f.i("TOTAL_UNIT").SetAsFloat(f.Valor());
         }},
    };
    return l;
}

// The price source: the first row whose options and condition match.
void AplicaLinhaPreco(const Fonte& f)
{
    const QString at = Opcao("AT_PRECO_VENDA"), prcl = Opcao("PVDESCONTOPRCL");
    for (const LinhaPreco& l : LinhasPreco()) {
        const bool casa = *l.atPreco ? at == QLatin1String(l.atPreco) : prcl == QLatin1String(l.descontoPrcl);
        // A row whose options match but whose condition fails does not end the search. Once an
        // effect has run, no later row is tried, even if the effect changed nothing.
        if (casa && (!l.condicao || l.condicao(f))) {
            l.efeito(f);
            return;
        }
    }
}

// The typed number in the Brazilian form ("1.234,56"): thousands dots dropped, the comma is the decimal point.
double NumeroDigitado(const QString& texto)
{
    // Every dot is dropped, wherever it stands: "1.234,56" is read as 1234.56, and "12.50" as
    // 1250. Empty text does not convert and ends in the exception below.
    QString t = texto.trimmed();
    t.remove('.');
    bool ok = false;
    const double v = QLocale(QLocale::Portuguese, QLocale::Brazil).toDouble(t, &ok);
    if (!ok)
        throw std::runtime_error(QString("'%1' não é um valor válido").arg(texto).toStdString());
    // Passing through ten decimals gives the typed number the same form as the PCO_VENDA base it
    // is compared with, so tiny binary differences do not make equal prices look lower or higher.
    return QString::number(v, 'f', 10).toDouble();
}

} // namespace

// Fills the item from the product and then settles its price in layers, each able to overwrite the
// one before: base price, customer's discount, price row, the blocks for single options, final
// rounding. Tax, operation, measures and reservation follow once the price is known. A refusal
// inside the try cancels the row and skips all the rest.
void TdmOrcamento::quOrcamentoItemCODIGOChange(db::Field& campo)
{
    TraceScope t("[TdmOut.quOrcamentoItemCODIGOChange]");
    db::DataSet& it = quOrcamentoItem;
    db::DataSet& cab = quOrcamento;
    const QString codigo = campo.AsString();
    auto i = [&it](const char* n) -> db::Field& { return it.FieldByName(n); };
    if (!codigo.trimmed().isEmpty()) {
        try {
            // The kit is offered before the product is looked up, so this happens even for a code
            // that is refused a few lines later. The result is left in the shared sAuxiliarGeral2.
            if (Opcao("UGOFERECEKIT") == "S" && dmProdutos()) {
                QString kit;
                dmProdutos()->OferecerKit(codigo, kit);
                sAuxiliarGeral2 = kit;
            }
            // quTmp is a shared member and holds the product row until the end of the try. The p()
            // reads below all depend on it, so nothing called in between may reopen it for another
            // statement.
            quTmp.Close();
            quTmp.SetSQLText(
                "select Prod.*, mar.Marca from ACEC1101 Prod left outer join ACEC1301 mar on mar.CODIGO = "
                "Prod.COD_EMB_COLECAO where Prod.CODIGO = :CODIGO");
            quTmp.ParamByName("CODIGO").SetAsString(codigo);
            quTmp.Open();
            auto p = [this](const char* n) -> db::Field& { return quTmp.FieldByName(n); };
            // The checks with true as last argument count on leaving the try by an exception. The
            // code after them reads the product row without testing again.
            if (quTmp.IsEmpty())
                MostraAviso(QStringLiteral("Produto não cadastrado."), true);
            if (p("PRATIVO").AsString().trimmed().toUpper() == "N")
                MostraAviso(QStringLiteral("Produto está inativo."), true);
            // A product marked "S" here can only go to a customer whose clInscricaoGp is filled.
            if (p("PRIMUNE").AsString().trimmed().toUpper() == "S") {
                sAuxiliarGeral = dm_.CarregaDado("clInscricaoGp", "AUGC0301",
                                                 "where CODIGO_CLIENTE = " + StrToSQL(cab.FieldByName("CODIGO_CLIENTE").AsString()));
                if (sAuxiliarGeral.trimmed().isEmpty())
                    MostraAviso(QStringLiteral("Cliente não possui inscrição GP para venda de produtos com imunidade!"), true);
            }
            // Pairs of item field and product column. Some columns feed two fields, such as GRUPO
            // and ESTOQUE. GRUPO is read again when a unit value is typed, to find the group's
            // sales rule.
            const std::pair<const char*, const char*> copias[] = {
                {"VEITFATORPONTUACAO", "PRFATORPONTUCAOTROCA"}, {"ICMS_PARA_REDUCAO", "ICMS_PARA_REDUCAO"},
                {"ORIGEM", "COM_FAB_S_FS"}, {"OUTRO_CODIGO", "OUTRO_CODIGO"}, {"VEITUNIDADE", "UNIDADE_MEDIDA"},
                {"MARCA", "MARCA"}, {"GRUPO", "GRUPO"}, {"GRCODIGO", "GRUPO"}, {"PRCOR", "PRCOR"},
                {"PRGARANTIA", "PRGARANTIA"}, {"PRTAMANHO", "PRTAMANHO"}, {"PRPOSICIONAMENTO", "PRPOSICIONAMENTO"},
                {"PRTIPOGIRO", "PRTIPOGIRO"}, {"COD_LISTA_PRECO", "COD_LISTA_PRECO"}, {"ESTOQUE_MINIMO", "ESTOQUE_MINIMO"},
                {"PCO_VDA_ANTERIOR", "PCO_VDA_ANTERIOR"}, {"PRPRECOSUGERIDO", "PRPRECOSUGERIDO"},
                {"ESTOQUE_TOTAL", "ESTOQUE"}, {"ESTOQUE_LOCAL", "ESTOQUE"}, {"VEITCUSTO", "PCO_CUSTO"},
                {"VEITVALORMOEDA", "PCO_MOEDA"}, {"PRDESCRICAOCOMERCIAL", "PRDESCRICAOCOMERCIAL"},
                {"UNIDADE_MEDIDA", "UNIDADE_MEDIDA"}, {"PRCODIGOFORNECEDOR", "PRCODIGOFORNECEDOR"}};
            // A source column absent from the result is skipped and the item field keeps its
            // value.
            for (const auto& [destino, origem] : copias)
                if (quTmp.FindField(origem))
                    i(destino).SetValue(p(origem).Value());
            // A product without a currency leaves the item's MOCODIGO untouched.
            if (!p("MOMOEDA").AsString().trimmed().isEmpty())
                i("MOCODIGO").SetAsString(p("MOMOEDA").AsString().trimmed());
            const QString alternativo = p("PRCODIGOALTERNATIVO").AsString().trimmed();
            i("VEITCUSTOALTERNATIVO").SetAsFloat(
                alternativo.isEmpty() ? 0 : Numero(dm_, "select PCO_CUSTO from ACEC1101 where CODIGO = ?", {alternativo}));
            if (!p("OFCODIGO").AsString().trimmed().isEmpty())
                i("VEITCFOP").SetAsString(p("OFCODIGO").AsString());
            if (Opcao("PRCADASTRO") == "P") {
                sAuxiliarGeral = Primeiro(dm_, "select substring(obTexto from 1 for 400) from AUGC70OB where obid = 'P' "
                                               "and obsequencia = 0 and obCodigo = ?",
                                          {codigo})
                                     .toString();
                // Shown without the stopping argument: it only informs and the fill goes on.
                if (!sAuxiliarGeral.trimmed().isEmpty())
                    MostraAviso("Observações do Produto:\n" + sAuxiliarGeral);
            }
            const QString preferido = dm_.ParamEmpresa("LECODIGOPREF").trimmed();
            if (!preferido.isEmpty() && dmFiscal()) {
                double saldo = 0, entrada = 0, saida = 0;
                dmFiscal()->QuantidadeLocalProduto(preferido, codigo, saldo, entrada, saida);
                // The preferred location is taken only when it has stock of the product. Otherwise
                // the item keeps the location it had.
                if (saldo > 0)
                    i("LECODIGO").SetAsString(preferido);
            }
            // Starts from the product's rate, lets the header's rate replace it, then may go back.
            // With product 18 and header 12, ASSUME_ICMS_SN "N" gives 12, but an "ISENTO" customer
            // under an operation with OFISENTOIE "C" gets 18 again. The order of the two tests
            // decides.
            double icms = p("PERCENTUAL_ICMS").AsFloat();
            if (cab.FieldByName("ASSUME_ICMS_SN").AsString().toUpper() == "N")
                icms = cab.FieldByName("ICMS").AsFloat();
            if (cab.FieldByName("CLIE").AsString().trimmed().toUpper() == "ISENTO" &&
                cab.FieldByName("OFISENTOIE").AsString().toUpper() == "C")
                icms = p("PERCENTUAL_ICMS").AsFloat();
            i("ICMS").SetAsFloat(icms);
            if (cab.FieldByName("VAL_ITEM_IPI").AsString().toUpper() != "N")
                i("IPI").SetAsFloat(p("AIQ_IPI").AsFloat());
            i("DESCRICAO").SetAsString(p("DESCRICAO").AsString());
            const int especifico = dm_.ParamEmpresa("UGESPECIFICOEMPRESA").toInt();
            if (Opcao("PRGRUPODESCONTO") != "D" && especifico != 2)
                i("DESCONTO").SetAsFloat(p("DESCONTO").AsFloat());
            // Must be written before the price rows run, since several of them fall back to it. It
            // is also the usual base when a unit value is typed.
            i("PCO_VENDA").SetAsFloat(p("PCO_VENDA").AsFloat());
            i("PCO_CUSTO").SetAsFloat(p("PCO_CUSTO").AsFloat());
            i("PRCMV").SetAsFloat(p("PRCMV").AsFloat());
            i("VEITCMV").SetAsFloat(p("PRCMV").AsFloat());
            i("COMPLEMENTO").SetValue(p("COMPLEMENTO_DESC").Value());
            // Quantity in production is taken out of the stock shown and reported apart: stock 100
            // with 30 in production gives ESTOQUE 70 and RESERVADO 30.
            i("ESTOQUE").SetAsFloat(p("ESTOQUE").AsFloat() - p("QTDE_PRODUCAO").AsFloat());
            i("RESERVADO").SetAsFloat(p("QTDE_PRODUCAO").AsFloat());
            // the base price
            const double venda = p("PCO_VENDA").AsFloat();
            const QString trunca = Opcao("PVTRUNCAVALOR");
            // Only "U" keeps the sale price with all its decimals. Any setting other than "U" or
            // "A" goes through Trunc2Casas.
            auto precoVenda = [&] {
                return trunca == "U" ? venda : trunca == "A" ? Arredonda2Monetario(venda) : Trunc2Casas(venda);
            };
            TdmVendas* vendas = dmVendas();
            // The first case that holds gives the base price: the previous price, then the cost,
            // then the promotion, then the normal sale price. An item priced by one of the first
            // two is therefore never marked as promotional in this pass.
            if (cab.FieldByName("BAIXA").AsString() == "T") {
                i("VALOR").SetAsFloat(Trunc2Casas(p("PCO_VDA_ANTERIOR").AsFloat()));
            } else if (cab.FieldByName("TIPO_OP").AsString() == "6" && Opcao("PVCUSTOSR") == "S") {
                i("VALOR").SetAsFloat(Trunc2Casas(p("PCO_CUSTO").AsFloat()));
            } else if (vendas && TdmVendas::ProdutoEmPromocao(p("PRPRECOPROMOCIONAL").AsFloat(),
                                                                p("PRDATAPROMOCAO").AsDateTime(),
                                                                p("PRINICIOPROMOCAO").AsDateTime())) {
                const double promocional = vendas->RetornaValorProdutoEmPromocao(
                    codigo, p("PRQUANTIDADEPROMOCAO").AsFloat(), p("PRPRECOPROMOCIONAL").AsFloat(),
                    p("PRINICIOPROMOCAO").AsDateTime());
                if (promocional > 0) {
                    QString resposta;
                    // The user is asked only under "P". Otherwise the answer stays empty, differs
                    // from "Não", and the promotional price is applied without a question.
                    if (Opcao("PVDESCONTOCOLUNA") == "P")
                        resposta = MostraPergunta(
                            "O produto está com preço promocional de R$ " +
                                db::FormatFloat("###,###,###,###,##0.00", promocional) + "\nDeseja utilizá-lo?",
                            {"Não", "Sim"});
                    if (resposta == "Não") {
                        i("VALOR").SetAsFloat(trunca == "U" ? venda : Trunc2Casas(venda));
                    } else {
                        i("VALOR").SetAsFloat(promocional);
                        // This mark has later effects: it switches off the "I" price row and makes
                        // a typed value be compared with the promotional price.
                        i("VEITPROMOCAO").SetAsString("S");
                    }
                } else {
                    i("VALOR").SetAsFloat(Arredonda2Monetario(venda));
                }
            } else {
                i("VALOR").SetAsFloat(precoVenda());
            }
            // the customer's discount
            const QString at = Opcao("AT_PRECO_VENDA");
            const double descontoCliente = cab.FieldByName("CLDESCONTO").AsFloat();
            // Three ways to treat the discount. With CLDESCONTO 10 and a sale price of 200, "7"
            // puts it into the price (VALOR 180, DESCONTO 0), while most other settings leave the
            // price and set DESCONTO 10. Under "P" the product's own discount wins even if the
            // customer has one.
            if (at == "P") {
                i("DESCONTO").SetAsFloat(p("DESCONTO").AsFloat());
            } else if (at == "7" && descontoCliente != 0) {
                i("DESCONTO").SetAsFloat(0);
                i("VEITVALORORIGINAL").SetAsFloat(i("VALOR").AsFloat());
                // Calculated from the sale price, not from VALOR, so it replaces a previous-price,
                // cost or promotional value chosen above.
                i("VALOR").SetAsFloat(Trunc2Casas((1 - descontoCliente / 100) * venda));
            } else if (descontoCliente != 0) {
                i("DESCONTO").SetAsFloat(descontoCliente);
            }
            if (at == "D") {
                const double grupo = Numero(dm_, "select DESCONTO from ACEC1201 where CODIGO = ?", {p("GRUPO").AsString()});
                // A group without a discount leaves the one already set.
                if (grupo > 0)
                    i("DESCONTO").SetAsFloat(grupo);
            }
            // the price source
            const Fonte fonte{dm_, cab, it, codigo};
            // Runs after base price and discount, because its rows read and override both. The
            // PVDESCONTOPRCL letters handled further down (G, V, D, U, C, R, O, H) have no row in
            // the list, so those blocks still run when an AT_PRECO_VENDA row has matched.
            AplicaLinhaPreco(fonte);
            const QString prcl = Opcao("PVDESCONTOPRCL");
            const QString cliente = cab.FieldByName("CODIGO_CLIENTE").AsString();
            // the group price of the customer
            if (prcl == "G") {
                // For PDID 'G' the PRCODIGO column holds a group code, hence the search by the
                // product's group.
                auto q = dm_.CriarIbQuery();
                Prepara(*q, "select first 1 PDDESCONTO, PDVALOR from ACEC11PD where PDID = 'G' and upper(PRCODIGO) = ? "
                              "and CLCODIGO = ?", {p("GRUPO").AsString().toUpper(), cliente});
                q->Open();
                if (!q->IsEmpty()) {
                    i("DESCONTO").SetAsFloat(q->Fields(0).AsFloat());
                    fonte.Original();
                    // Discount and price exclude each other: a row with discount 8 leaves VALOR
                    // alone, and a row with discount 0 supplies its PDVALOR as the price.
                    if (q->Fields(0).AsFloat() == 0)
                        i("VALOR").SetAsFloat(q->Fields(1).AsFloat());
                }
            }
            // the customer's own descriptions and prices
            if (prcl == "V" || prcl == "D") {
                // One row serves both options: "D" takes its discount, even if 0, and "V" takes
                // its price, only if positive.
                auto q = dm_.CriarIbQuery();
                Prepara(*q, "select first 1 DADESCONTO, DAVALOR from ACEC11DA where DAIDENTIFICADOR = 'C' and "
                              "DACODIGOEMITENTE = ? and upper(PRCODIGO) = ?", {cliente, codigo.toUpper()});
                q->Open();
                if (!q->IsEmpty()) {
                    if (prcl == "D")
                        i("DESCONTO").SetAsFloat(q->Fields(0).AsFloat());
                    else if (q->Fields(1).AsFloat() > 0) {
                        fonte.Original();
                        i("VALOR").SetAsFloat(q->Fields(1).AsFloat());
                    }
                }
            }
            // the state, the customer's row, the line of business
            auto precoEstado = [&] {
                // Primeiro is used instead of Numero so that a missing price can be told from a
                // stored zero: a row holding 0 does set VALOR to 0.
                const QVariant v = Primeiro(dm_, "select first 1 PDVALOR from ACEC11PD where PRCODIGO = ? and PDUF = ?",
                                            {codigo, cab.FieldByName("ESTADO").AsString()});
                if (!v.isNull()) {
                    fonte.Original();
                    i("VALOR").SetAsFloat(v.toDouble());
                }
            };
            if (prcl == "U") {
                precoEstado();
            } else if (prcl == "C") {
                auto q = dm_.CriarIbQuery();
                Prepara(*q, "select first 1 PDDESCONTO, PDVALOR from ACEC11PD where PRCODIGO = ? and CLCODIGO = ?", {codigo, cliente});
                q->Open();
                // The customer's row has priority, and the state price is tried only when there is
                // none. A row with a positive discount keeps the current VALOR.
                if (q->IsEmpty()) {
                    precoEstado();
                } else {
                    i("DESCONTO").SetAsFloat(q->Fields(0).AsFloat());
                    fonte.Original();
                    if (q->Fields(0).AsFloat() <= 0)
                        i("VALOR").SetAsFloat(q->Fields(1).AsFloat());
                }
            } else if (prcl == "R") {
                sAuxiliarGeral = dm_.CarregaDado("RAMO", "AUGC0301", "where CODIGO_CLIENTE = " + StrToSQL(cliente));
                // Products whose COM_FAB_S_FS is "7" take the service discount of the line of
                // business, the others the product discount. A missing line gives 0 and overwrites
                // an earlier discount.
                i("DESCONTO").SetAsFloat(Numero(dm_,
                                                p("COM_FAB_S_FS").AsString() == "7"
                                                    ? "select RADESCONTOSERV from RAMO where COD_RAMO = ?"
                                                    : "select RADESCONTOPROD from RAMO where COD_RAMO = ?",
                                                {sAuxiliarGeral}));
            }
            // the quantity price band the user picks
            if ((prcl == "O" || prcl == "H") && vendas)
                vendas->PesquisaValorPorQuantidade(false, false, cab, it);
            // the seller's band price
            if (Opcao("PVUSUARIOVENDEDOR") == "F" && codigo != dm_.ParamEmpresa("PRGENERICO1") &&
                codigo != dm_.ParamEmpresa("PRGENERICO2")) {
                const QString faixa = fonte.FaixaCliente();
                // The band is found by its description and gives 0 when there is none. Both
                // results stay in shared members, not in locals.
                iAuxiliarGeral = Primeiro(dm_, "select first 1 PXCODIGO from ACEC11PX where PXDESCRICAO = ?", {faixa}).toInt();
                rAuxiliarGeral = Numero(dm_, "select first 1 PDVALOR from ACEC11PD where PXCODIGO = ? and PRCODIGO = ?",
                                        {iAuxiliarGeral, codigo});
                // Price and table code are written only while the row is being inserted, so
                // changing the product of an existing item does not take the band price here.
                if (it.State() == db::DataSetState::dsInsert) {
                    i("VALOR").SetAsFloat(Trunc2Casas(rAuxiliarGeral));
                    i("PXCODIGO").SetAsInteger(iAuxiliarGeral);
                }
                t(iAuxiliarGeral >= 1 ? "Vai calcular comissão" : "NÃO calculou comissão, pois não informou faixa");
            }
            // the best discount, of rows valid today
            if (at == "S") {
                const QDate hoje = QDate::currentDate();
                // A null end date means the row does not expire, while a row with a null start
                // date never matches. Each query binds today twice, once for each end of the
                // period.
                const QString validas = " and PDVALIDADEINICIAL <= ? and (PDVALIDADEFINAL >= ? or PDVALIDADEFINAL is null)";
                const double porProduto = Numero(dm_, "select max(PDDESCONTO) from ACEC11PD where PDID = 'P' and "
                                                      "PRCODIGO = ? and CLCODIGO = ?" + validas,
                                                 {codigo, cliente, hoje, hoje});
                const double porGrupo = Numero(dm_, "select max(PDDESCONTO) from ACEC11PD where PDID = 'G' and "
                                                    "PRCODIGO = ? and CLCODIGO = ?" + validas,
                                               {p("GRUPO").AsString(), cliente, hoje, hoje});
                const double porSubgrupo = Numero(dm_, "select max(PDDESCONTO) from ACEC11PD where PDID = 'S' and "
                                                       "PRCODIGO = ? and CLCODIGO = ?" + validas,
                                                  {p("GRCODIGOSUBGRUPO").AsString(), cliente, hoje, hoje});
                const double ramo = Numero(dm_, "select r.RADESCONTOPROD from AUGC0301 c join RAMO r on r.COD_RAMO = "
                                                "c.RAMO where c.CODIGO_CLIENTE = ?",
                                           {cliente});
                // The discounts compete and are not added up: 5 by product, 8 by group, 3 from the
                // customer and 4 from the line of business give 8. A max() over no rows is null
                // and arrives as 0, and the leading 0.0 keeps the result from going negative.
                const double melhor = std::max({0.0, porProduto, porGrupo, porSubgrupo, descontoCliente,
                                                p("DESCONTO").AsFloat(), ramo});
                i("DESCONTO").SetAsFloat(melhor);
                i("VEITDESCORIGINAL").SetAsFloat(melhor);
            }
            // Applied after the price sources above so that whichever one set VALOR ends in the
            // configured form. Other settings leave it as it is.
            if (trunca == "A")
                i("VALOR").SetAsFloat(Arredonda2Monetario(i("VALOR").AsFloat()));
            else if (trunca == "T")
                i("VALOR").SetAsFloat(Trunc2Casas(i("VALOR").AsFloat()));
        } catch (const std::exception& e) {
            // refused: the code goes and the new row or the edit with it
            t(QString::fromUtf8(e.what()));
            t("Abortou procedimento");
            // Closed here as well because the return skips the normal close after the try. It also
            // skips tax, operation and reservation, which would otherwise work on a cancelled row.
            quTmp.Close();
            it.Cancel();
            return;
        }
        quTmp.Close();
    }
    // a collection code prices the whole collection
    const QString texto = campo.Text();
    // "COL123" sums the prices of the products whose COD_EMB_COLECAO is "123" and replaces the
    // price found above. The code has also been through the product lookup like any other.
    if (texto.length() == 6 && texto.toUpper().startsWith("COL")) {
        // A column name cannot be a bound value, so it is chosen between two fixed names.
        const QString coluna = cab.FieldByName("BAIXA").AsString() == "T" ? "PCO_VDA_ANTERIOR" : "PCO_VENDA";
        i("VALOR").SetAsFloat(Trunc2Casas(
            Numero(dm_, "select sum(" + coluna + ") from ACEC1101 where COD_EMB_COLECAO = ?", {texto.mid(3, 3)})));
    }
    const double ipi = i("IPI").AsFloat();
    // A price of 200 with IPI 10 gives 220, and without IPI the field simply repeats the price.
    // The same formula is used when the unit value is typed, and the two must stay alike.
    i("VEITVALORUNITARIOIPI").SetAsFloat(ipi > 0 ? i("VALOR").AsFloat() * (1 + ipi / 100) : i("VALOR").AsFloat());
    const QString regra = Opcao("NFBLOQUEARUFOPERACAO");
    TdmVendas* vendas = dmVendas();
    if (regra == "U" && vendas) {
        vendas->PVVerificaOperacaoClienteFilialUF(cab, it);
    } else if (regra == "P" || regra == "C") {
        const QString operacao = cab.FieldByName("OPERACAO").AsString();
        // Under "C" the rule applies without a query. Under "P" only an explicit "N" on the
        // operation turns it off, so an operation that is not found still counts as ruled.
        const bool porRegra =
            regra == "C" ||
            Primeiro(dm_, "select OFREGRAFISCAL from AFVC0901 where COD_OP = ?", {operacao}).toString() != "N";
        QString op;
        if (porRegra && vendas)
            op = vendas->OperacaoItemPorRegra(regra, cab, codigo);
        // A blank result from the rule falls back to the operation of the header.
        i("VEITCFOP").SetAsString(op.trimmed().isEmpty() ? operacao : op);
    } else if (regra == "R" || regra == "V") {
        // The next statement uses dmFiscal() without another test, so this notice has to leave the
        // method. It stands outside the try, so the exception goes to the caller and the row is
        // not cancelled here.
        if (!dmFiscal())
            MostraAviso(QStringLiteral("RetornaOperacaoRegraFiscal: rotina não disponível neste módulo"), true);
        QString grupo;
        i("VEITCFOP").SetAsString(dmFiscal()->RetornaOperacaoRegraFiscal(
            dm_.ParamEmpresa("ESTADO"), cab.FieldByName("CODIGO_CLIENTE").AsString(), cab.FieldByName("OPERACAO").AsString(),
            codigo, grupo, true, cab.FieldByName("VELOCAL").AsString(), cab.FieldByName("ORCTCODIGO").AsInteger()));
        // grupo is filled by the call above through its reference. When it comes back empty the
        // item's MGCODIGO is kept.
        if (!grupo.isEmpty())
            i("MGCODIGO").SetAsString(grupo);
    } else if (Opcao("PVIMPOSTO") == "S" && i("VEITCFOP").AsString().isEmpty()) {
        // Reached only with the item's operation still empty, so one copied from the product's
        // OFCODIGO is not replaced.
        i("VEITCFOP").SetAsString(cab.FieldByName("OPERACAO").AsString());
    }
    // c
    if (Opcao("AT_PRECO_VENDA") == "G" && vendas && !codigo.trimmed().isEmpty())
        vendas->PVItemCalculaPrecoVendaParametroG(codigo, cab, it);
    // the measures typed for the item follow the new product
    if (it.State() == db::DataSetState::dsEdit && !i("COD").IsNull() &&
        dm_.CarregaNumeroInteiro("count(*)", "AVEC85VEME",
                                 "where veCodigo = " + StrToSQL(NumeroCabecalho()) + " and veitCodigo = " +
                                     QString::number(i("COD").AsInteger())) > 0 &&
        MostraPergunta("Deseja aproveitar medidas digitadas?", {"Sim", "Não"}) == "Sim") {
        // Runs directly against the table, apart from the item row, which is still being edited.
        // Cancelling that row afterwards does not undo it.
        auto q = dm_.CriarIbQuery();
        q->SetSQLText("update AVEC85VEME set PRCODIGO = :P where veCodigo = :N and veitCodigo = :C");
        q->ParamByName("P").SetAsString(codigo);
        q->ParamByName("N").SetAsString(NumeroCabecalho());
        q->ParamByName("C").SetAsInteger(i("COD").AsInteger());
        q->ExecSQL();
        dm_.ConfirmaRetendo();
    }
    // Whatever the steps above saved in VEITVALORORIGINAL, it ends equal to the final VALOR. This
    // is the base used for a typed value under PVDESCONTOPRCL "M".
    if (i("VEITVALORORIGINAL").AsFloat() != i("VALOR").AsFloat())
        i("VEITVALORORIGINAL").SetAsFloat(i("VALOR").AsFloat());
    if (Opcao("UGDESABILITARESERVA") != "A" && dmFiscal() && !codigo.trimmed().isEmpty())
        dmFiscal()->Reservado(codigo, true, i("COD_EMB_COLECAO").AsString());
}

// Takes the text typed as unit value, checks it against a base price and the permission settings,
// and only then writes the field and the amounts that depend on it. A refusal leaves by exception
// before anything is written.
void TdmOrcamento::quOrcamentoItemVALORSetText(db::Field& campo, const QString& texto)
{
    TraceScope t("[TdmOut.quOrcamentoItemVALORSetText]");
    // Works on the dataset that owns the field, not on a fixed one, while the header is read from
    // quOrcamento.
    db::DataSet& it = campo.Owner();
    auto i = [&it](const char* n) -> db::Field& { return it.FieldByName(n); };
    // Both guards must stay named locals declared before the try: they then last until the method
    // ends, on a normal exit or an exception, and cover every write below.
    Desligado<Mudanca> total(i("TOTAL_UNIT").OnChange);
    Desligado<Mudanca> desconto(i("VEITVALORDESCONTO").OnChange);
    try {
        const double digitado = NumeroDigitado(texto);
        // The base is normally the item's sale price. A promotional item is compared with the
        // promotional price currently on the product, and option "M" uses the item's original
        // value.
        double base = QString::number(i("PCO_VENDA").AsFloat(), 'f', 10).toDouble();
        if (i("VEITPROMOCAO").AsString() == "S")
            base = Numero(dm_, "select PRPRECOPROMOCIONAL from ACEC1101 where CODIGO = ?", {i("CODIGO").AsString()});
        else if (Opcao("PVDESCONTOPRCL") == "M")
            base = i("VEITVALORORIGINAL").AsFloat();
        const QString repouso = Opcao("REPOUSO");
        bool aceito = false;
        // "T" leaves the decision to the product group. An item without a group is not accepted
        // here and goes on to the general checks.
        if (repouso == "T" && !i("GRUPO").AsString().trimmed().isEmpty()) {
            const QString tipo =
                Primeiro(dm_, "select GRTIPOVENDA from ACEC1201 where CODIGO = ?", {i("GRUPO").AsString()}).toString().toUpper();
            // "P" refuses any typed value, even one equal to the base. This test comes before
            // UsuarioMestre(), so it binds the master user too.
            if (tipo == "P")
                MostraAviso(QStringLiteral("Nos Dados da Empresa está configurado para não permitir alteração de valor!"), true);
            if (tipo == "N" && digitado < base)
                MostraAviso(QStringLiteral("Nos Dados da Empresa está configurado para não permitir alteração de valor "
                                           "para menos!"),
                            true);
            // Passing the group's rule settles the matter: the PVVALORINFERIOR check below is then
            // skipped as well.
            aceito = true;
        }
        if (!aceito && !UsuarioMestre()) {
            // Comes before the passwords, so with PVVALORINFERIOR "N" a lower value is refused
            // outright, even where "A" or "B" would have asked for a password.
            if ((repouso == "M" || Opcao("PVVALORINFERIOR") == "N") && digitado < base)
                MostraAviso(QStringLiteral("Nos Dados da Empresa está configurado para não permitir alteração de valor "
                                           "para menos!"),
                            true);
            // the margin password, kept as a hash
            auto senhaMargem = [&](const QString& titulo, const QString& rotulo) {
                QString senha;
                // Giving up the dialog raises EAbort, which passes through the handler below
                // without a second message and leaves the field unchanged.
                if (!SelecionaSenha(titulo, rotulo, senha))
                    throw db::EAbort();
                const QString gravada = dm_.ParamEmpresa("MARGEMMINIMASENHA");
                // IsPasswordHash decides how the typed password is compared: a hash goes to
                // VerifyPassword, any other stored value is matched byte by byte in UTF-8.
                const bool certa = os::IsPasswordHash(gravada) ? os::VerifyPassword(senha, gravada)
                                                               : os::ConstantTimeEquals(senha.toUtf8(), gravada.toUtf8());
                if (!certa)
                    MostraAviso(QStringLiteral("Senha inválida."), true);
            };
            // With a base of 100, typing 95 asks for the password under "A" and "B", typing 105
            // only under "B", and typing 100 under neither.
            if ((repouso == "A" || repouso == "B") && digitado < base)
                senhaMargem("Senha para valor menor",
                            "Informe a senha para permitir venda de itens com valor menor que o permitido:");
            else if (repouso == "B" && digitado > base)
                senhaMargem("Senha para valor maior",
                            "Informe a senha para permitir venda de itens com valor maior que o permitido:");
        }
        campo.SetAsFloat(digitado);
        // The field itself is handed over, and the lines below read campo again instead of
        // digitado, so the amounts follow what the field holds after this call.
        if (TdmVendas* v = dmVendas())
            v->PVVerificaItemFreteAcrescimo(campo, i("VEITVALORORIGINAL"), quOrcamento.FieldByName("RCCODIGOREDESPACHO").AsString(),
                                            quOrcamento.FieldByName("CODIG_TRANSPORTADORA").AsString(),
                                            quOrcamento.FieldByName("VEREDESPACHOTIPO").AsString(),
                                            quOrcamento.FieldByName("CIDADE").AsString(), quOrcamento);
        // Must be set before the discount amount, which is taken from it.
        i("VEITVALORBRUTOITEM").SetAsFloat(Arredonda2Monetario(campo.AsFloat() * i("QUANTIDADE").AsFloat()));
        if (i("DESCONTO").AsFloat() != 0) {
            // With 3 units at 10 the gross is 30, and a TOTAL_UNIT of 27 gives a discount amount
            // of 3. A negative discount or a quantity of zero leaves the amount as it was.
            if (i("QUANTIDADE").AsFloat() > 0 && i("DESCONTO").AsFloat() > 0)
                i("VEITVALORDESCONTO").SetAsFloat(
                    Arredonda2Monetario(i("VEITVALORBRUTOITEM").AsFloat() - i("TOTAL_UNIT").AsFloat()));
        } else {
            i("VEITVALORDESCONTO").SetAsFloat(0);
        }
        const double ipi = i("IPI").AsFloat();
        i("VEITVALORUNITARIOIPI").SetAsFloat(ipi > 0 ? campo.AsFloat() * (1 + ipi / 100) : campo.AsFloat());
    } catch (const db::EAbort&) {
        throw;   // a refusal already said why
    } catch (const std::exception& e) {
        // Text that is not a number arrives here from NumeroDigitado, along with other failures of
        // the block, and is reported under the same message.
        t(" EXCEPTION --> " + QString::fromUtf8(e.what()));
        MostraAviso("Valor Unitário Inválido.\n" + QString::fromUtf8(e.what()), true);
    }
}
