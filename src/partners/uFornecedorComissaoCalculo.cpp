// The seller commission calculation: sold amount, rates by rule kind, returns, payments and the per-seller rows.
#include "partners/uFornecedorComissaoCalculo.h"
#include "core/uChaves.h"
#include "platform/db/FieldFormat.h"
#include "partners/uServicosParceiros.h"
#include "core/uDataSetAcima.h"
#include "core/uJanelasModulo.h"
#include "core/uDataMod.h"
#include "core/uSQL.h"
#include "core/uSessao.h"
#include "platform/ui/Busy.h"
#include <QLocale>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <cmath>
#include <exception>
#include <memory>
#include <optional>

namespace {

// The bracket stays open here because Tag adds the routine name and closes it: "CalcularComissao"
// becomes "[TfmFornecedorComissao.CalcularComissao]". RateioFatura logs under the name of
// DescontarDocumentoAberto, so its lines appear among those of the payments step.
const char* const tag = "[TfmFornecedorComissao.";

QString Tag(const char* rotina) { return QString::fromLatin1(tag) + rotina + "]"; }

// The kind chosen for each CVALIQUOTA (and, under "D", CVVARTIPO); an empty CVVARTIPO here matches any other.
struct TipoRegra {
    const char* aliquota;
    const char* varTipo;
    TTipoPesquisaComissao tipo;
};
// The order of the rows matters, since TipoPesquisaDaRegra stops at the first match. The "D" row
// with an empty second text matches whatever CVVARTIPO holds, so it must stay after the four
// specific "D" rows: "D" with "Q" gives the quantity kind, "D" with any letter not listed gives
// the discount kind.
const TipoRegra tiposRegra[] = {
    {"V", "", TTipoPesquisaComissao::tpcVendedor},
    {"P", "", TTipoPesquisaComissao::tpcPorProduto},
    {"I", "", TTipoPesquisaComissao::tpcPorItem},
    {"C", "", TTipoPesquisaComissao::tpcPorCliente},
    {"D", "Q", TTipoPesquisaComissao::tpcPorQuantidade},
    {"D", "V", TTipoPesquisaComissao::tpcPorValorVenda},
    {"D", "T", TTipoPesquisaComissao::tpcPorTotalVenda},
    {"D", "M", TTipoPesquisaComissao::tpcPorMeta},
    {"D", "", TTipoPesquisaComissao::tpcPorDesconto},
};

// The first text of a row is the key that filtros.ck and Marca use, so a changed name must change
// at every ck call too. The flag at the end is the state in which a new TFiltrosComissao starts.
const std::vector<OpcaoComissao> opcoes = {
    {"ckApenasVendedor", "Carregar Apenas Vendedores", true},
    {"ckVendedorCliente", "Carregar Vendedor do Cadastro do Cliente", false},
    {"ckCalcOperador", "Calcular Comissão Sobre Operador do Pedido", false},
    {"ckCalcVendedorAux", "Calcular Comissão Sobre Vendedor Auxiliar", false},
    {"ckDescontoPrecoCadastro", "Calcular Desconto Pelo Preço de Venda do Cadastro", true},
    {"ckDescontoPrecoCadastroNF", "Calcular Desconto Pelo Preço de Venda na Emissão NF", false},
    {"ckSemBaixa", "Calcular Comissão Sobre Operações Sem Baixa de Estoque", false},
    {"ckOutrasSaidas", "Calcular Comissão Sobre Operações Tipo \"Outras Saídas\"", false},
    {"ckCalcValUnitOriginal", "Calcular Pelo Valor Unitário Original", false},
    {"ckCalcFrete", "Calcular Comissão Sobre Frete (Rateado nos Itens)", false},
    {"ckSomaSt", "Soma ST", false},
    {"ckCortaCasa3", "Cortar Terceira casa decimal do valor calculado no item", false},
    {"ckReceberPeloPedido", "Vincular Venda e Conta Pelo Pedido de Venda", false},
    {"ckRateioPagamentosFaturas", "Rateio de pagamentos pelo controle de faturas", false},
    {"ckNaoAlterarVendedorCR", "Não alterar vendedor do CR", false},
    {"ckOcultarSemComissao", "Ocultar Vendedores Sem Comissão", false},
    {"ckDiscriminarDevolucoes", "Discriminar Devoluções", false},
};

// The select list of the sales statement by kind: {VALOR} the item value, {TAXA} the kind's rate column, {PRECO}
// the price column. Every list names its columns so that the loops read them by name.
enum class Lista { Taxa, Desconto, Outros };
// VALOR_TOTAL_UNIT is selected raw beside VALORITEM, which carries discounts and the rule's
// percentage. The band kinds take their values from the raw column, the rate kinds from VALORITEM.
// CamposVenda looks these columns up by name, so a column dropped here breaks all the kinds at
// once.
const char* const colunasComuns =
    "Item.COD_OP, Item.COD_CLI, Item.MELOCAL, Item.SEQUENCIA, Item.QUNATIDADEPRODUTO, Item.VALOR_TOTAL_UNIT, "
    "Item.VEITCOMISSAOPER, Cli.CLCOMISSAO as CLIENTECOMISSAO, Prod.COMISSAO as PRODUTOCOMISSAO, {PRECO} as PRECOVENDA";
// The select list is put together as the start, the common columns and the end of one row. The
// placeholders are replaced after that, because {PRECO} sits in the common part and {VALOR} in the
// start.
const struct {
    Lista lista;
    const char* inicio;
    const char* fim;
} listasSelect[] = {
    {Lista::Taxa,
     "{VALOR} * Cli.CLCOMISSAO / 100 as VALORCLIENTE, {VALOR} as VALORITEM, Item.DOCUMENTO, Item.CODIGOPRODUTO, "
     "{TAXA} as TAXA, Item.SERIE",
     "Doc.COD_PEDIDO"},
    {Lista::Desconto, "{VALOR} as VALORITEM, Item.DESCONTOPRODUTO, Item.DOCUMENTO, Item.CODIGOPRODUTO, Item.SERIE",
     "Doc.COD_PEDIDO"},
    {Lista::Outros, "{VALOR} as VALORITEM, Item.DOCUMENTO, Item.CODIGOPRODUTO, Item.SERIE", "Doc.TOTAL_DOC, Doc.COD_PEDIDO"},
};

// The answer is used twice: to pick the select list, and in the item loop to decide whether a TAXA
// column exists to be read. A new kind with a rate column of its own must be added here, or the
// loop takes another source for its rate.
Lista ListaDoTipo(TTipoPesquisaComissao t)
{
    using T = TTipoPesquisaComissao;
    if (t == T::tpcPorCliente || t == T::tpcPorProduto || t == T::tpcPorItem)
        return Lista::Taxa;
    return t == T::tpcPorDesconto ? Lista::Desconto : Lista::Outros;
}

// The aliases Doc, Op, Item, Prod and Cli are what the seller column, the value expression and the
// filters are written against. The customer is a left join, so a sale without a customer record
// still counts. The text must begin with exactly " from ", because the descendants' sum cuts those
// six characters off to get the bare table list.
const char* const tabelasVenda =
    " from ACEM1401 Doc"
    " join AFVC0901 Op on Op.COD_OP = Doc.OPERACAO_DOC"
    " join ACEM14IT Item on Item.DOCUMENTO = Doc.DOCUMENTO and Item.COD_CLI = Doc.COD_CLI"
    " and Item.COD_OP = Doc.OPERACAO_DOC and Item.SERIE = Doc.SERIE_DOC and Item.MELOCAL = Doc.LOCAL_DOC"
    " join ACEC1101 Prod on Prod.CODIGO = Item.CODIGOPRODUTO"
    " left join AUGC0301 Cli on Cli.CODIGO_CLIENTE = Doc.COD_CLI";

// The extras are pasted inside the first IN list, so they must be empty or begin with a comma, as
// TiposVendaExtras builds them: ", 'C' " gives in ('1', '2', '4', '7' , 'C' ). The leading blank
// is also relied on, since the descendants' sum drops it with mid(1).
QString CondicoesFixasVenda(const QString& extras)
{
    // The test for null beside OPERACAOP <> 'CA' is needed because a comparison with null is not
    // true in SQL, and documents without a value there would drop out.
    return " where (Op.TIPO_OP in ('1', '2', '4', '7' " + extras +
           ") or (Op.TIPO_OP = '8' and Op.OFTIPOOUTRO in ('1', '2', '4', '7')))"
           " and Item.SERIE <> 'AC' and Item.VALOR_TOTAL_UNIT > 0"
           " and (Doc.OPERACAOP <> 'CA' or Doc.OPERACAOP is null)";
}

// A blank COMISSAO becomes null through nullif and then '0' through coalesce, so the text can be
// read as a number. "first 1" keeps the subselect to one row. The column is added only under
// precedence "M", which is why CamposVenda looks for it with FindField.
const char* const subgrupoComissao =
    ", coalesce((select first 1 nullif(trim(Gr.COMISSAO), '') from ACEC1201 Gr where Gr.CODIGO = Prod.GRCODIGOSUBGRUPO), "
    "'0') as SUBGRUPOCOMISSAO";

// Rounds to the nearest cent, halves away from zero: 7.5 gives 750. Amounts and percentages go
// into the statements as such whole numbers, so no decimal separator or floating tail reaches the
// SQL text.
qint64 Centavos(double v) { return std::llround(v * 100.0); }

// The percentage keeps two decimals and is turned into a fraction by the engine: 50 gives
// (5000/10000.00) and 2.5 gives (250/10000.00).
QString PercentualSQL(double percentual) { return "(" + QString::number(Centavos(percentual)) + "/10000.00)"; }

// The subgroup rate as the register keeps it (text in the regional number form); nullopt when it is no number.
std::optional<double> NumeroRegional(const QString& texto)
{
    // "2,5" is read as 2.5, while an empty text or a word clears ok and gives nullopt. The caller
    // then leaves the subgroup out of the comparison instead of taking it as a rate of 0.
    bool ok = false;
    const double v = QLocale(QLocale::Portuguese, QLocale::Brazil).toDouble(texto.trimmed(), &ok);
    if (ok)
        return v;
    return std::nullopt;
}

// Callers run this before Open, so a statement the engine refuses is already in the log, with its
// parameter values filled in. The window with the text appears only while bDetectarErroSQL is set.
void TraceSQL(db::Query& q, const QString& rotuloTag, const QString& titulo)
{
    const QString texto = GetSQLtextComParametros(q, true);
    Log(rotuloTag, texto);
    if (bDetectarErroSQL)
        MostraAvisoExtenso(titulo, texto, false, "Confirmação");
}

// The rate of rules "S", "P" and "M" of an item, when one applies.
struct Precedencia {
    QString tipo;            // CVALIQUOTAMANUAL
    bool vendedor = false;   // tpcVendedor: the seller's own rate takes part in "P"
};

// The columns of the sales statement that every kind's loop reads, found once per statement.
struct CamposVenda {
    // The members refer to the fields of q itself, so they read whatever row q stands on at that
    // moment. The statement must already have its columns when this is built, and q must stay open
    // for as long as the object is used.
    explicit CamposVenda(db::DataSet& q)
        : documento(q.FieldByName("DOCUMENTO")), produto(q.FieldByName("CODIGOPRODUTO")), serie(q.FieldByName("SERIE")),
          operacao(q.FieldByName("COD_OP")), cliente(q.FieldByName("COD_CLI")), filial(q.FieldByName("MELOCAL")),
          sequencia(q.FieldByName("SEQUENCIA")), valorItem(q.FieldByName("VALORITEM")),
          valorTotal(q.FieldByName("VALOR_TOTAL_UNIT")), quantidade(q.FieldByName("QUNATIDADEPRODUTO")),
          taxaPedido(q.FieldByName("VEITCOMISSAOPER")), taxaCliente(q.FieldByName("CLIENTECOMISSAO")),
          taxaProduto(q.FieldByName("PRODUTOCOMISSAO")), subgrupo(q.FindField("SUBGRUPOCOMISSAO"))
    {
    }
    db::Field &documento, &produto, &serie, &operacao, &cliente, &filial, &sequencia;
    db::Field &valorItem, &valorTotal, &quantidade, &taxaPedido, &taxaCliente, &taxaProduto;
    // Null unless the rule's precedence is "M", the one case in which the statement selects this
    // column.
    db::Field* subgrupo;
};

// A value, even 0, settles the item's rate; nullopt tells the caller to go on with the kind's own
// rate or band. That difference must be kept: "S" with an order rate of 0 gives nullopt and falls
// through to the kind, while "M" answers with a number in every case.
std::optional<double> TaxaPorPrecedencia(const Precedencia& p, const CamposVenda& c, double comissaoVendedor)
{
    if (p.tipo != "S" && p.tipo != "P" && p.tipo != "M")   // no precedence: the item's rates are not read
        return std::nullopt;
    const double pedido = c.taxaPedido.AsFloat();
    const double cliente = c.taxaCliente.AsFloat();
    const double produto = c.taxaProduto.AsFloat();
    if (p.tipo == "S" && pedido > 0)
        return pedido;
    // Under "P" the first positive rate wins in the order product, order, customer, seller. With
    // product 0, order 5 and customer 3 the result is 5. The seller's rate takes part only when
    // p.vendedor is set; without it an item whose other three rates are 0 gives nullopt.
    if (p.tipo == "P" && (cliente > 0 || pedido > 0 || produto > 0 || (p.vendedor && comissaoVendedor > 0))) {
        if (produto > 0)
            return produto;
        if (pedido > 0)
            return pedido;
        if (p.vendedor)
            return cliente > 0 ? cliente : comissaoVendedor;
        return cliente;
    }
    // Under "M" the product rate is the ceiling, and a positive subgroup or seller rate can only
    // lower it: product 5, subgroup 3 and seller 4 give 3. A positive order rate is tested last
    // and replaces the result, so the same item with an order rate of 6 gives 6.
    if (p.tipo == "M") {
        double r = produto;
        if (const auto sub = NumeroRegional(c.subgrupo ? c.subgrupo->AsString() : QString()); sub && *sub > 0 && *sub < r)
            r = *sub;
        if (comissaoVendedor > 0 && comissaoVendedor < r)
            r = comissaoVendedor;
        if (pedido > 0)
            r = pedido;
        return r;
    }
    return std::nullopt;
}

// The rows of the sales statement that one seller's loops walk: every row of the query, or those numbered in
// `linhas` (the seller's rows of a statement read whole for the run).
class LinhasVenda {
public:
    // A null pointer means all rows of q; a pointer to an empty list means a seller without sales.
    // The two must not be mixed up, or such a seller would be given everybody's rows.
    LinhasVenda(db::Query& q, const std::vector<int>* linhas) : q_(q), linhas_(linhas) {}
    void First()
    {
        i_ = 0;
        if (!linhas_)
            q_.First();
        else if (!linhas_->empty())
            q_.SetRecNo(linhas_->front());
    }
    // With a list the end is judged by the index, since q holds the rows of other sellers too and
    // its own end says nothing about this seller's.
    bool Eof() const { return linhas_ ? i_ >= linhas_->size() : q_.Eof(); }
    void Next()
    {
        // After the last listed row the index moves on but q stays where it is. The row numbers
        // count from 1, as VendasDoPeriodo numbers them for SetRecNo.
        if (!linhas_)
            q_.Next();
        else if (++i_ < linhas_->size())
            q_.SetRecNo((*linhas_)[i_]);
    }
    bool IsEmpty() const { return linhas_ ? linhas_->empty() : q_.IsEmpty(); }

private:
    db::Query& q_;
    // Not owned. It points into the run's vendasDoPeriodo_ or to the static empty list of
    // VendasDoPeriodo, and so must not be used after the run clears that map.
    const std::vector<int>* linhas_;
    size_t i_ = 0;
};

// The key of an item row of the sales statement.
struct ItemVenda {
    QString documento, produto, serie, operacao, cliente, filial, sequencia;
};

// Copies the key as text, so it remains the same when the query moves to another row, unlike the
// field references in CamposVenda.
ItemVenda ChaveItem(const CamposVenda& c)
{
    ItemVenda i;
    i.documento = c.documento.AsString();
    i.produto = c.produto.AsString();
    i.serie = c.serie.AsString();
    i.operacao = c.operacao.AsString();
    i.cliente = c.cliente.AsString();
    i.filial = c.filial.AsString();
    i.sequencia = c.sequencia.AsString();
    return i;
}

// A sold item's reference as a return holds it (document, series, operation, customer, branch, product), in a
// form where the texts the statement's equality takes as equal are equal (trailing blanks, case).
QString ChaveReferencia(const QStringList& partes)
{
    // The parts must come in the same order when the set is filled and when an item is looked up,
    // or no sold item would be found in it. "A1  " and "a1" give the same key, while leading
    // blanks still make a difference.
    QStringList r;
    for (const QString& p : partes) {
        qsizetype n = p.size();
        while (n > 0 && p.at(n - 1) == QLatin1Char(' '))
            --n;
        r << p.left(n).toCaseFolded();
    }
    // The separator is a control character that keeps the parts apart: "1" with "23" and "12" with
    // "3" would otherwise join into the same key.
    return r.join(QChar(0x1f));
}

} // namespace

// An unknown pair returns false and leaves tipo as it was, so the caller must test the answer
// before using it. An empty text in the table's second column is recognised by its first character
// being the terminator.
bool TipoPesquisaDaRegra(const QString& aliquota, const QString& varTipo, TTipoPesquisaComissao& tipo)
{
    for (const TipoRegra& r : tiposRegra)
        if (aliquota == r.aliquota && (!*r.varTipo || varTipo == r.varTipo)) {
            tipo = r.tipo;
            return true;
        }
    return false;
}

const std::vector<OpcaoComissao>& OpcoesComissao() { return opcoes; }

TFiltrosComissao::TFiltrosComissao()
{
    // A new filter object starts with the options marked as initially on, so a calculation started
    // without the window uses the same starting options as the table states.
    for (const OpcaoComissao& o : opcoes)
        if (o.inicial)
            marcadas.insert(o.nome);
}

// The name is not checked against the option table: a misspelt one is stored without complaint and
// has no effect on the calculation.
void TFiltrosComissao::Marca(const char* nome, bool valor)
{
    if (valor)
        marcadas.insert(QString::fromLatin1(nome));
    else
        marcadas.remove(QString::fromLatin1(nome));
}

// Only text between single quotes counts as a code. "'5101', '5102 '" gives 5101 and 5102, while
// 5101 typed without quotes gives an empty list, and '' is skipped.
QStringList CodigosListaComissao(const QString& lista)
{
    static const QRegularExpression codigo("'([^']*)'");
    QStringList r;
    for (auto it = codigo.globalMatch(lista); it.hasNext();) {
        const QString c = it.next().captured(1).trimmed();
        if (!c.isEmpty())
            r << c;
    }
    return r;
}

QString CondicaoListaComissao(const QString& coluna, const QString& lista, bool excluir)
{
    QStringList literais;
    for (const QString& c : CodigosListaComissao(lista))
        literais << StrToSQL(c);
    // Without codes no condition is added, as "in ()" is not valid SQL. A list typed without
    // quotes therefore filters nothing, whether it is meant to include or to exclude.
    if (literais.isEmpty())
        return {};
    return " and " + coluna + (excluir ? " not in (" : " in (") + literais.join(",") + ")";
}

QString FiltroPeriodo(TdmGlobal&, const QString& campo, const QDate& de, const QDate& ate)
{
    // the whole days of the range, as AdicionaFiltro ("F") bounds them, written as timestamp literals: a bound
    // in text would be converted again for every row the engine compares
    QString r;
    // Each bound stands alone: an invalid date leaves that side open, and two invalid dates give
    // an empty text. The result begins with " and", so it has to follow an existing condition.
    if (de.isValid())
        r += " and " + campo + " >= timestamp '" + de.toString("yyyy-MM-dd") + " 00:00:00'";
    if (ate.isValid())
        r += " and " + campo + " <= timestamp '" + ate.toString("yyyy-MM-dd") + " 23:59:59'";
    return r;
}

// The zeros are added before the sign, so the digits keep their width: 12.5 with 11 digits gives
// (00000001250/100.00), and -3.1 with 0 digits gives (-310/100.00).
QString ValorCentavosSQL(double valor, int digitos)
{
    const qint64 c = Centavos(valor);
    QString n = QString::number(std::llabs(c));
    if (digitos > 0)
        n = n.rightJustified(digitos, '0');
    return "(" + (c < 0 ? "-" + n : n) + "/100.00)";
}

// ---------------------------------------------------------------- the calculation
TCalculoComissao::TCalculoComissao(TdmGlobal& dm) : cdsComissao("cdsComissao"), dm_(dm)
{
    struct CampoResultado {
        const char* nome;
        db::FieldType tipo;
        int tamanho;
    };
    static const CampoResultado campos[] = {
        {"foCodigo", db::FieldType::ftString, 5},      {"foNome", db::FieldType::ftString, 50},
        {"cvCodigo", db::FieldType::ftInteger, 0},     {"cvDescricao", db::FieldType::ftString, 50},
        {"cvItens", db::FieldType::ftInteger, 0},      {"cvValor", db::FieldType::ftFloat, 0},
        {"cvMontante", db::FieldType::ftFloat, 0},     {"cvMontanteServico", db::FieldType::ftFloat, 0},
        {"cvPercentual", db::FieldType::ftFloat, 0},   {"cvPagamento", db::FieldType::ftString, 1},
        {"cvComissaoEmPagamento", db::FieldType::ftFloat, 0}, {"cvComissaoPaga", db::FieldType::ftFloat, 0},
        {"cvValorDevolvido", db::FieldType::ftFloat, 0},
    };
    // The money and percentage columns get one shared mask for display and for editing; the stored
    // value keeps its full precision.
    for (const CampoResultado& c : campos) {
        db::Field& f = cdsComissao.AddField(c.nome, c.tipo, c.tamanho);
        if (c.tipo == db::FieldType::ftFloat)
            f.DisplayFormat = f.EditFormat = "###,###,##0.00";
    }
    cdsComissao.FieldByName("cvPagamento").OnGetText = [](db::Field& f, QString& texto, bool) {
        const QString v = f.AsString();
        texto = v == "V" ? QString("V - Á Vista") : v == "P" ? QString("P - Pelos Pagamentos do Cliente") : QString();
    };
    // Hides sellers without a commission, but only while the table is filtered. CalcularComissao
    // switches that on or off from the option "ckOcultarSemComissao" once all rows are in.
    cdsComissao.OnFilterRecord = [](db::DataSet& ds) { return ds.FieldByName("cvValor").AsFloat() > 0; };
    cdsComissao.CreateDataSet();
}

// When several options are ticked the first in this order wins: auxiliary seller, operator, seller
// of the customer's record, then the document's own. The column is written with the alias Doc or
// Cli, so a statement that uses it must join both tables under those names.
QString TCalculoComissao::SetarCampoVendedor() const
{
    if (filtros.ck("ckCalcVendedorAux"))
        return "Doc.FOVENDEDORAUX";
    if (filtros.ck("ckCalcOperador"))
        return "Doc.meOperador";
    if (filtros.ck("ckVendedorCliente"))
        return "Cli.CODIGO_REPRESENTACAO";
    return "Doc.VENDEDOR_DOC";
}

QString TCalculoComissao::SetarCampoPrecoVenda() const
{
    return filtros.ck("ckDescontoPrecoCadastroNF") ? "Item.pco_venda" : "prod.pco_venda";
}

// The discount is wrapped in coalesce because a null there would make the whole value null and
// lose the item from the sums. A total of 100 with a spread discount of 10 and "ckSomaSt" adding 5
// gives 95. The form by the original unit value has no outer brackets, so a caller that multiplies
// it must add its own, as the callers here do.
QString TCalculoComissao::ComissaoRetornarCampoValorItem() const
{
    QString extras;
    if (filtros.ck("ckCalcFrete"))
        extras += " - Coalesce(Item.meitFreteRateado,0) ";
    if (filtros.ck("ckSomaSt"))
        extras += " + coalesce(item.meitvalorsubst,0) ";
    if (filtros.ck("ckCalcValUnitOriginal"))
        return "(Item.MEITVALORORIGINAL * Item.QUNATIDADEPRODUTO)  - Coalesce(Item.meitDescontoRateado,0) " + extras;
    return "(item.valor_total_unit  - Coalesce(Item.meitDescontoRateado,0) " + extras + ")";
}

// Leaves the base unchanged. It is called for each item after the return is taken off and before
// the sums, so a change made to the base here would reach the sold amount, the commission by rate
// and the returned value together.
void TCalculoComissao::ComissaoValidacaoBaseItem(double&, db::Query&) const {}

// Both pieces start with a comma because they are pasted at the end of an IN list that already has
// members. The same text is passed on to DescontarDocumentoAberto, so sales and instalments accept
// the same operation kinds.
QString TCalculoComissao::TiposVendaExtras() const
{
    QString r;
    if (filtros.ck("ckSemBaixa"))
        r += ", 'C' ";
    if (filtros.ck("ckOutrasSaidas"))
        r += ", '8' ";
    return r;
}

// Reads the rule through the seller's record. CalcularComissaoVendedor treats "V" in this column
// as "only the seller's own sales" and any other value as the sales of everybody.
QString TCalculoComissao::RetornaTipoMontanteVendedor(const QString& vendedor)
{
    return dm_.CarregaDado("Cv.CVMONTIPO",
                           "AUGC0501 Forn left join AUGC05CV Cv on Cv.CVCODIGO = Forn.CVCODIGO and Cv.CVSEQUENCIA = 0",
                           "where Forn.FCOD = " + StrToSQL(vendedor));
}

QString TCalculoComissao::FiltroPeriodoItem(const QString& campo) const
{
    return FiltroPeriodo(dm_, campo, filtros.dataInicial, filtros.dataFinal);
}


// The lower limit of 0 matters where a return exceeds the item's value. A rate by precedence is
// applied without looking at the sign of the base, so a base of -20 at 5 % would otherwise give -1
// and reduce the commission of other items.
double TCalculoComissao::TrataValorComissao(double valor) const
{
    const double r = filtros.ck("ckCortaCasa3") ? Corta2Casas(valor) : Trunc2Casas(valor);
    return r < 0 ? 0 : r;
}

// ---------------------------------------------------------------- bands
double TCalculoComissao::RetornaCotaEquivalente(int codigo, double valor)
{
    // Sequence 0 is the rule's head row and the bands start at 1. Both limits are inclusive, so a
    // value on the border of two bands takes the one with the lower sequence: with 0 to 100 and
    // 100 to 200, the value 100 gets the first. A value in no band gives 0. The query quLaco is
    // used and closed here, so a caller must not be walking it.
    const QString t = QString::number(Centavos(valor));
    db::Query& q = dm_.quLaco;
    q.Close();
    q.SetSQLText("Select cvVarComissao from augc05cv  Where CVVARMAIORQUE <= (" + t + "/100.00) " +
                 "  and CVVARMENORQUE >= (" + t + "/100.00) " + "  and cvCodigo       =  " + QString::number(codigo) +
                 "  and cvSequencia    > 0 order by cvSequencia");
    q.Open();
    const double r = q.IsEmpty() ? 0 : q.Fields(0).AsFloat();
    q.Close();
    return r > 0 ? r : 0;
}

double TCalculoComissao::RetornaComissaoEquivalente(int codigo, double valorCadastro, double totalItem,
                                                    bool descontoPrecoCadastro, double descontoItem)
{
    // With the register price the discount is worked out from the two values: 200 in the register
    // and 180 sold give 100 - 180 * 100 / 200 = 10, and the band for 10 is looked up. A sale at or
    // above the register price, or a register price of 0, counts as a discount of 0.
    double desconto = descontoItem;
    if (descontoPrecoCadastro)
        desconto = valorCadastro > 0 && valorCadastro > totalItem ? 100 - totalItem * 100 / valorCadastro : 0;
    return RetornaCotaEquivalente(codigo, desconto);
}

// ---------------------------------------------------------------- returns
QString TCalculoComissao::CondicoesDevolucao(bool abater, bool operacao) const
{
    // With operacao the text is a complete "where" on the alias Op; without it the text begins
    // with " and", for a statement that restricts the operation by a list of codes and does not
    // join Op.
    QString r = operacao ? " where Op.TIPO_OP in ('5', 'A', 'D') and coalesce(Item.BAIXA, '') <> 'C'"
                         : " and coalesce(Item.BAIXA, '') <> 'C'";
    // abater leaves out the returns marked 'N', which do not reduce a commission. The sums ask for
    // it; the search for the sold items that have returns does not, because those returns still
    // have to be marked as seen.
    if (abater)
        r += " and (Item.MEITDEVABATERCOMISSAO is null or Item.MEITDEVABATERCOMISSAO <> 'N')";
    r += " and (Prod.COM_FAB_S_FS <> '7' or Prod.COM_FAB_S_FS is null)";
    return r + FiltroPeriodoItem("Item.DATA");
}

QString TCalculoComissao::CondicaoOperacaoDevolucao(const QString& coluna)
{
    // The list is kept for the length of one run and read again at each call outside a run, so a
    // change in the operations is noticed by the next use. CalcularComissao clears the flag at its
    // start.
    if (!calculando_ || !operacoesDevolucaoLidas_) {
        QStringList codigos;
        std::unique_ptr<db::Query> q = dm_.CriarIbQuery();
        q->SetSQLText("select COD_OP from AFVC0901 where TIPO_OP in ('5', 'A', 'D')");
        q->Open();
        for (; !q->Eof(); q->Next())
            codigos << QString::number(q->Fields(0).AsLargeInt());
        q->Close();
        // a list the statement could not take is left to the engine
        operacoesDevolucao_ = codigos.size() <= 500 ? codigos.join(", ")
                                                    : QString("select COD_OP from AFVC0901 where TIPO_OP in ('5', 'A', 'D')");
        operacoesDevolucaoLidas_ = true;
    }
    // An empty text means that no return operation exists, and the caller must test for it, since
    // "in ()" cannot be run. The list and the subselect both fit between the same brackets: COD_OP
    // in (5, 12).
    return operacoesDevolucao_.isEmpty() ? QString() : coluna + " in (" + operacoesDevolucao_ + ")";
}

namespace {
// Supplies the aliases Item, Doc, Prod and Op that CondicoesDevolucao refers to. There is no
// customer table here, as the value expression of a returned item does not need one.
const char* const tabelasDevolucao =
    " from ACEM14IT Item"
    " left join ACEM1401 Doc on Doc.DOCUMENTO = Item.DOCUMENTO and Doc.COD_CLI = Item.COD_CLI"
    " and Doc.OPERACAO_DOC = Item.COD_OP and Doc.SERIE_DOC = Item.SERIE and Doc.LOCAL_DOC = Item.MELOCAL"
    " left join ACEC1101 Prod on Prod.CODIGO = Item.CODIGOPRODUTO"
    " left join AFVC0901 Op on Op.COD_OP = Item.COD_OP";

QString ReferenciaAoItem(const QString& a, const QString& documento, const QString& serie, const QString& operacao,
                         const QString& cliente, const QString& filial, const QString& produto)
{
    // The prefix is "Item." in a select and empty in the update, where the table has no alias. The
    // product is compared with the returned item's own code, as the reference columns hold the
    // document, series, operation, customer and branch only.
    return " and " + a + "MEITREFERENCIADOCUMENTO = " + StrToSQL(documento) + " and " + a +
           "MEITREFERENCIASERIE = " + StrToSQL(serie) + " and " + a + "MEITREFERENCIAOFCODIGO = " +
           StrToSQL(operacao) + " and " + a + "MEITREFERENCIACLCODIGO = " + StrToSQL(cliente) + " and " + a +
           "MEITREFERENCIALOCAL = " + StrToSQL(filial) + " and " + a + "CODIGOPRODUTO = " + StrToSQL(produto);
}
} // namespace

// Adds up what was returned of one sold item in the period, in the same terms as the item's own
// value: with a rule percentage of 50 a return worth 80 counts as 40. It also marks those returns
// with 'S', and RetornaDevolucaoPosterior skips marked ones, so no return is taken off twice.
double TCalculoComissao::RetornaDevolucaoItem(const QString& documento, const QString& produto,
                                              double percentualMontante, const QString& serie,
                                              const QString& cliente, const QString& operacao, const QString& filial)
{
    const QString t = Tag("RetornaDevolucaoItem");
    TraceScope escopo(t);
    const QString referencia = ReferenciaAoItem("Item.", documento, serie, operacao, cliente, filial, produto);
    db::Query& q = dm_.quExec;
    // quExec is shared by the helper reads of this class. Its value is copied out and the query
    // closed before the update runs.
    q.Close();
    q.SetSQLText("select coalesce(sum((" + ComissaoRetornarCampoValorItem() + ") * " +
                 PercentualSQL(percentualMontante) + "), 0)" + tabelasDevolucao + CondicoesDevolucao(true) +
                 referencia);
    TraceSQL(q, t, "RetornaDevolucaoItem");
    q.Open();
    const double r = q.IsEmpty() ? 0 : q.Fields(0).AsFloat();
    q.Close();
    Log(t, "Resultado:" + QString::number(r));
    // every return of the sold item counts as seen in this run, also those kept out of the commission
    marcasDevolucao_ = true;
    dm_.UpdateCampo("ACEM14IT", "MEITCOMISSAODEV", StrToSQL("S"),
                    "where COD_OP in (select COD_OP from AFVC0901 where TIPO_OP in ('5', 'A', 'D'))"
                    " and CODIGOPRODUTO in (select CODIGO from ACEC1101 where COM_FAB_S_FS <> '7' or COM_FAB_S_FS is null)"
                    " and coalesce(BAIXA, '') <> 'C'" +
                        FiltroPeriodoItem("DATA") +
                        ReferenciaAoItem("", documento, serie, operacao, cliente, filial, produto));
    // A retaining commit saves the marks but keeps the transaction's context, so the sales
    // statement the caller is walking stays open.
    dm_.IBTransaction1.CommitRetaining();
    return r;
}

void TCalculoComissao::RetornaDevolucaoPosterior(const QString& vendedor, const QString& campoVendedor,
                                                 double percentualMontante, double& valor, double& comissao,
                                                 QStringList* linhas)
{
    // Handles the returns in the period whose sale was not among the items just walked, for
    // instance a sale of an earlier month. It depends on the marks: the old ones must have been
    // reset and the item loop must have set the new ones before this runs.
    const QString t = Tag("RetornaDevolucaoPosterior");
    TraceScope escopo(t);
    valor = 0;
    comissao = 0;
    std::unique_ptr<db::Query> q = dm_.CriarIbQuery();
    if (!q)
        return;
    // Returns without a reference (null, blank or '0') cannot be tied to a sale and are left out.
    // A null mark counts as not yet seen.
    q->SetSQLText("select Item.AUX1, Item.MEITREFERENCIADOCUMENTO, Item.MEITREFERENCIASERIE, "
                  "Item.MEITREFERENCIAOFCODIGO, Item.MEITREFERENCIACLCODIGO, Item.MEITREFERENCIALOCAL, "
                  "Item.CODIGOPRODUTO, Item.DOCUMENTO, Item.COD_CLI, Item.COD_OP, Item.SERIE, Item.MELOCAL, "
                  "((" + ComissaoRetornarCampoValorItem() + ") * " + PercentualSQL(percentualMontante) +
                  ") as ValDev" + tabelasDevolucao + CondicoesDevolucao(true) +
                  " and Item.MEITREFERENCIADOCUMENTO is not null and trim(Item.MEITREFERENCIADOCUMENTO) <> ''"
                  " and Item.MEITREFERENCIADOCUMENTO <> '0'"
                  " and (Item.MEITCOMISSAODEV is null or Item.MEITCOMISSAODEV <> 'S')");
    TraceSQL(*q, t, "[RetornaDevolucaoPosterior]");
    q->Open();
    // The customer table is joined because the seller column may be the one from the customer's
    // record.
    const QString tabelas = "ACEM14IT Item join ACEM1401 Doc on Doc.DOCUMENTO = Item.DOCUMENTO and Doc.COD_CLI = "
                            "Item.COD_CLI and Doc.OPERACAO_DOC = Item.COD_OP and Doc.SERIE_DOC = Item.SERIE and "
                            "Doc.LOCAL_DOC = Item.MELOCAL join AFVC0901 Op on Op.COD_OP = Item.COD_OP"
                            " left join AUGC0301 Cli on Cli.CODIGO_CLIENTE = Doc.COD_CLI";
    for (; !q->Eof(); q->Next()) {
        // The whole key of the original item is matched, together with the seller. A return whose
        // sale belongs to somebody else therefore finds no row for this seller.
        const QString condicao =
            "where Item.CODIGOPRODUTO = " + StrToSQL(q->FieldByName("CODIGOPRODUTO").AsString()) +
            " and Item.DOCUMENTO = " + StrToSQL(q->FieldByName("MEITREFERENCIADOCUMENTO").AsString()) +
            " and Item.SERIE = " + StrToSQL(q->FieldByName("MEITREFERENCIASERIE").AsString()) +
            " and Item.COD_OP = " + StrToSQL(q->FieldByName("MEITREFERENCIAOFCODIGO").AsString()) +
            " and Item.COD_CLI = " + StrToSQL(q->FieldByName("MEITREFERENCIACLCODIGO").AsString()) +
            " and Item.MELOCAL = " + StrToSQL(q->FieldByName("MEITREFERENCIALOCAL").AsString()) +
            " and Op.TIPO_OP not in ('5', 'A', 'D') and " + campoVendedor + " = " + StrToSQL(vendedor);
        if (bDetectarErroSQL)
            MostraAvisoExtenso("[rComPer]", "select Item.MEITCOMISSAOPER from " + tabelas + " " + condicao, false,
                               "Confirmação");
        const double taxa = dm_.CarregaNumero("Item.MEITCOMISSAOPER", tabelas, condicao, &dm_.quExec);
        // The commission goes back at the rate stored on the original item, not at today's rate: a
        // return of 200 from a sale made at 5 adds 200 to valor and 10 to comissao. Without a
        // positive rate neither sum changes.
        if (taxa > 0) {
            const double v = q->FieldByName("ValDev").AsFloat();
            comissao += v * taxa / 100;
            valor += v;
            // The list is optional. A caller that passes one gets a printable row for each return
            // that was counted; the calculation passes none.
            if (linhas)
                *linhas << "Doc:" + q->FieldByName("DOCUMENTO").AsString().trimmed() + "     Valor Dev: " +
                               db::FormatFloat("#,##0.00", v) + "       Valor Com. Dev: " +
                               db::FormatFloat("#,##0.00", v * taxa / 100);
        }
    }
    q->Close();
}

double TCalculoComissao::RetornaValorDevolucaoItemImpressao(const QString& documentoConsignacao,
                                                            const QString& produto)
{
    // This sum is tied to the document by AUX1 and not by the reference columns, and it has no
    // period and no percentage of the rule. It marks nothing and commits nothing, so it can be
    // called while printing without touching a later calculation.
    const QString t = Tag("RetornaValorDevolucaoItemImpressao");
    TraceScope escopo(t);
    db::Query& q = dm_.quExec;
    q.Close();
    q.SetSQLText("select coalesce(sum(" + ComissaoRetornarCampoValorItem() + "), 0) from ACEM14IT Item"
                 " join AFVC0901 Op on Op.COD_OP = Item.COD_OP left join ACEC1101 Prod on Prod.CODIGO = Item.CODIGOPRODUTO"
                 " where Op.TIPO_OP in ('5', 'A', 'D') and Item.AUX1 = " + StrToSQL(documentoConsignacao) +
                 " and Item.CODIGOPRODUTO = " + StrToSQL(produto) +
                 " and (Prod.COM_FAB_S_FS <> '7' or Prod.COM_FAB_S_FS is null)");
    if (bDetectarErroSQL)
        dm_.MostraAviso(q.SQLText());
    q.Open();
    const double r = q.IsEmpty() ? 0 : q.Fields(0).AsFloat();
    q.Close();
    return r;
}

// ---------------------------------------------------------------- the item update
void TCalculoComissao::AtualizaComissaoItem(const QString& documento, const QString& produto, const QString& serie,
                                            const QString& operacao, const QString& cliente, const QString& filial,
                                            const QString& sequencia, double comissao, double percentual,
                                            double devolucao, bool vendedorAux)
{
    // Takes the key as text, for a caller that no longer stands on the item's row. The parameters
    // keep their last values between calls, so all seven parts of the key have to be set before
    // the write.
    AtualizacaoItem& a = AtualizacaoItemPreparada(vendedorAux);
    a.documento->SetAsString(documento);
    a.serie->SetAsString(serie);
    a.operacao->SetAsString(operacao);
    a.cliente->SetAsString(cliente);
    a.filial->SetAsString(filial);
    a.sequencia->SetAsString(sequencia);
    a.produto->SetAsString(produto);
    GravaAtualizacaoItem(a, comissao, percentual, devolucao);
}

TCalculoComissao::AtualizacaoItem& TCalculoComissao::AtualizacaoItemPreparada(bool vendedorAux)
{
    // one prepared statement per seller column kind: the values go in as whole cents over 100.00, the keys bound
    AtualizacaoItem& a = vendedorAux ? atualizaItemAux_ : atualizaItem_;
    if (!a.query) {
        auto q = std::make_unique<db::Query>(&dm_.Database1, &dm_.IBTransaction1, "quAtualizaComissaoItem");
        // an item already holding these values is left alone: rewriting it would change nothing but still
        // run the item table's update triggers
        const QString taxa = vendedorAux ? "MEITCOMISSAOAUX" : "MEITCOMISSAOPER";
        // "is distinct from" treats null as a value, so an item that has no commission yet is
        // still written, while a repeated run with the same results touches no row.
        q->SetSQLText("update ACEM14IT set COMISSAO = (:COMISSAO/100.00), " + taxa +
                      " = (:PERCENTUAL/100.00), MEITCOMISSAODEVVALOR = (:DEVOLUCAO/100.00) where DOCUMENTO = :DOCUMENTO"
                      " and SERIE = :SERIE and COD_OP = :COD_OP and COD_CLI = :COD_CLI and MELOCAL = :MELOCAL"
                      " and SEQUENCIA = :SEQUENCIA and CODIGOPRODUTO = :PRODUTO"
                      " and (COMISSAO is distinct from (:COMISSAO/100.00) or " + taxa +
                      " is distinct from (:PERCENTUAL/100.00) or MEITCOMISSAODEVVALOR is distinct from (:DEVOLUCAO/100.00))");
        // the statement never changes, so its parameters are found once
        a.comissao = &q->ParamByName("COMISSAO");
        a.percentual = &q->ParamByName("PERCENTUAL");
        a.devolucao = &q->ParamByName("DEVOLUCAO");
        a.documento = &q->ParamByName("DOCUMENTO");
        a.serie = &q->ParamByName("SERIE");
        a.operacao = &q->ParamByName("COD_OP");
        a.cliente = &q->ParamByName("COD_CLI");
        a.filial = &q->ParamByName("MELOCAL");
        a.sequencia = &q->ParamByName("SEQUENCIA");
        a.produto = &q->ParamByName("PRODUTO");
        // The query is stored last, after all the parameters are found. If something above throws,
        // a.query stays empty and the next call builds the statement again instead of using
        // half-filled pointers. Moving the owner does not move the query, so the pointers stay
        // good.
        a.query = std::move(q);
    }
    return a;
}

// Expects the key parameters of a to be set already. The three values are rounded to cents here,
// so 12.5 is sent as 1250.
void TCalculoComissao::GravaAtualizacaoItem(AtualizacaoItem& a, double comissao, double percentual, double devolucao)
{
    db::Query* q = a.query.get();
    a.comissao->SetAsLargeInt(Centavos(comissao));
    a.percentual->SetAsLargeInt(Centavos(percentual));
    a.devolucao->SetAsLargeInt(Centavos(devolucao));
    if (bGravaLog)   // the statement text is built only for a log that is written
        Log(Tag("AtualizaComissaoItem"), GetSQLtextComParametros(*q));
    q->ExecSQL();
    // Each changed item is committed by itself. That is what lets a run stopped between two
    // sellers keep the work done so far.
    if (q->RowsAffected() > 0)   // an item left alone has nothing to commit
        dm_.IBTransaction1.CommitRetaining();
}

// ---------------------------------------------------------------- the sold amount
double TCalculoComissao::RetornaMontanteVendido(const QString& vendedor, bool servicos, TTipoPesquisaComissao tipo,
                                                int codigo, int& itens, double& comissao, double percentualMontante,
                                                double comissaoVendedor, bool montanteVendedor, bool servicoVariavel,
                                                double comissaoServico, double& devolucao, bool descontoPrecoCadastro)
{
    using T = TTipoPesquisaComissao;
    // One pass over the sales of either goods or services. It finds the sales, fixes a rate for
    // each item, writes it to the item, takes off returns made later, replaces the result under a
    // rule by payments and finally adds the share from the descendants. The order counts, because
    // the later steps read what the earlier ones have written.
    const QString t = Tag("RetornaMontanteVendido");
    TraceScope escopo(t);
    itens = 0;
    devolucao = 0;

    // 2. the rule's head row
    QString pagamento, precedencia, aliquota, varTipo;
    {
        // A query of its own is used, so the shared ones stay free. Without a head row the four
        // texts stay empty, which means no precedence and no commission by payments.
        std::unique_ptr<db::Query> r = dm_.CriarIbQuery();
        r->SetSQLText("select CVPAGAMENTO, CVALIQUOTAMANUAL, CVALIQUOTA, CVVARTIPO from AUGC05CV "
                      "where CVSEQUENCIA = 0 and CVCODIGO = :CVCODIGO");
        r->ParamByName("CVCODIGO").SetAsInteger(codigo);
        r->Open();
        if (!r->IsEmpty()) {
            pagamento = r->Fields(0).AsString().trimmed();
            precedencia = r->Fields(1).AsString().trimmed();
            aliquota = r->Fields(2).AsString().trimmed();
            varTipo = r->Fields(3).AsString().trimmed();
        }
        r->Close();
    }
    // These are the same two letters that DescontarDocumentoAberto accepts; with any other it
    // returns at once. A new kind of payment rule has to be added in both places.
    const bool pelosPagamentos = pagamento == "C" || pagamento == "F";
    const bool vendedorAux = filtros.ck("ckCalcVendedorAux");

    const QString campoVendedor = SetarCampoVendedor();
    const QString campoPreco = SetarCampoPrecoVenda();
    const QString extras = TiposVendaExtras();

    // 4. the return marks of the period start again; within one run that is needed only while some seller
    // has marked returns since the last time (otherwise every mark of the period is already "N"), and never
    // without a return operation
    const QString operacoesDevolucao = CondicaoOperacaoDevolucao("COD_OP");
    // Only returns that name a sold document are reset; blank and null references count as 0. With
    // an empty operation list this text is not usable as a condition, and the test below keeps it
    // from being run.
    const QString condicaoMarcas = "where " + operacoesDevolucao +
                                   " and cast(coalesce(nullif(trim(MEITREFERENCIADOCUMENTO), ''), '0') as bigint) > 0" +
                                   FiltroPeriodoItem("DATA");
    if (!operacoesDevolucao.isEmpty() && (!calculando_ || marcasDevolucao_ || condicaoMarcas != condicaoMarcas_)) {
        dm_.UpdateCampo("ACEM14IT", "MEITCOMISSAODEV", StrToSQL("N"), condicaoMarcas);
        dm_.IBTransaction1.CommitRetaining();
        condicaoMarcas_ = condicaoMarcas;
        marcasDevolucao_ = false;
    }
    // the sold items the period's returns refer to: any other item has no returned value and nothing to mark
    // (with no return of the period at all, no item has; without a return operation there is none)
    const QString condicaoDevolucoes = CondicoesDevolucao(false).mid(1);
    if (!calculando_ || condicaoDevolucoes != condicaoDevolucoes_) {
        referenciasDevolucao_.clear();
        haDevolucoes_ = false;
        const QString operacoesItem = CondicaoOperacaoDevolucao("Item.COD_OP");
        if (!operacoesItem.isEmpty()) {
            std::unique_ptr<db::Query> d = dm_.CriarIbQuery();
            // The returns marked 'N' are included here on purpose of the marking: an item found in
            // this set goes through RetornaDevolucaoItem, which leaves them out of the sum but
            // marks them as seen.
            d->SetSQLText("select distinct Item.MEITREFERENCIADOCUMENTO, Item.MEITREFERENCIASERIE, "
                          "Item.MEITREFERENCIAOFCODIGO, Item.MEITREFERENCIACLCODIGO, Item.MEITREFERENCIALOCAL, "
                          "Item.CODIGOPRODUTO from ACEM14IT Item"
                          " left join ACEC1101 Prod on Prod.CODIGO = Item.CODIGOPRODUTO where " + operacoesItem +
                          CondicoesDevolucao(false, false));
            d->Open();
            for (; !d->Eof(); d->Next()) {
                haDevolucoes_ = true;
                // The columns are in the order document, series, operation, customer, branch,
                // product, the same as the lookup in comum uses.
                referenciasDevolucao_.insert(ChaveReferencia({d->Fields(0).AsString(), d->Fields(1).AsString(),
                                                              d->Fields(2).AsString(), d->Fields(3).AsString(),
                                                              d->Fields(4).AsString(), d->Fields(5).AsString()}));
            }
            d->Close();
        }
        condicaoDevolucoes_ = condicaoDevolucoes;
    }
    const bool haDevolucoes = haDevolucoes_;

    // 5. to 7. the statement
    const QString valorItem = "((" + ComissaoRetornarCampoValorItem() + ") * " + PercentualSQL(percentualMontante) + ")";
    // The rate column matters only to the list that contains {TAXA}. For the other kinds the
    // replacement finds nothing to replace.
    QString taxa = "Prod.COMISSAO";
    if (tipo == T::tpcPorItem)
        taxa = vendedorAux ? "Item.MEITCOMISSAOAUX" : "Item.MEITCOMISSAOPER";
    else if (tipo == T::tpcPorCliente)
        taxa = "Cli.CLCOMISSAO";
    QString select;
    for (const auto& l : listasSelect)
        if (l.lista == ListaDoTipo(tipo))
            select = QString::fromLatin1(l.inicio) + ", " + colunasComuns + ", " + l.fim;
    select.replace("{VALOR}", valorItem).replace("{TAXA}", taxa).replace("{PRECO}", campoPreco);
    if (precedencia == "M")
        select += subgrupoComissao;

    // 8. the variable conditions
    QString condicoes = servicos ? " and Prod.COM_FAB_S_FS = '7'" : " and (Prod.COM_FAB_S_FS <> '7' or Prod.COM_FAB_S_FS is null)";
    // A document whose commission has already been turned into a payable drops out. The auxiliary
    // seller has a column of his own, so paying one of the two does not hide the document from the
    // other.
    condicoes += vendedorAux ? " and Doc.MECOMISSAODOCUMENTOAUX is null" : " and Doc.MECOMISSAODOCUMENTO is null";
    condicoes += dm_.AdicionaFiltro("Doc.DOCUMENTO", filtros.docIni, filtros.docFim, db::FieldType::ftString, "F");
    condicoes += dm_.AdicionaFiltro("Doc.LOCAL_DOC", filtros.filialDocIni, filtros.filialDocFim, db::FieldType::ftString, "F");
    condicoes += dm_.AdicionaFiltro("Doc.COD_CLI", filtros.cliIni, filtros.cliFim, db::FieldType::ftString, "F");
    condicoes += dm_.AdicionaFiltro("Item.CODIGOPRODUTO", filtros.prodIni, filtros.prodFim, db::FieldType::ftString, "F");
    if (!filtros.campoItem.trimmed().isEmpty())
        condicoes += dm_.AdicionaFiltro("Item." + filtros.campoItem.trimmed(), filtros.altIni, filtros.altFim,
                                        filtros.tipoCampoItem, "F");
    // The same list works both ways: with apenasOperacoes the sales of those operations are kept,
    // without it they are excluded.
    if (!filtros.codOp.trimmed().isEmpty())
        condicoes += CondicaoListaComissao("Item.COD_OP", filtros.codOp, !filtros.apenasOperacoes);
    // Under a payment rule the calculation period is applied to the payment date of the
    // instalments instead of the sale date. The exceptions are the "D"/"T" kind, which is banded
    // on the total sold, and aliquota "V", which both stay with the sale date.
    const bool baseadaPagamento = pelosPagamentos && !(aliquota == "D" && varTipo == "T");
    QString parcela;
    if (baseadaPagamento && aliquota != "V")
        parcela += FiltroPeriodo(dm_, "Rec.DATA_PAGAMENTO", filtros.dataInicial, filtros.dataFinal);
    else
        condicoes += FiltroPeriodoItem("Item.DATA");
    if (baseadaPagamento) {
        parcela += FiltroPeriodo(dm_, "Rec.DATA_VENCIMENTO", filtros.vencIni, filtros.vencFim);
        parcela += FiltroPeriodo(dm_, "Rec.DATA_PAGAMENTO", filtros.pagIni, filtros.pagFim);
    }
    // The instalments are tested with exists and not joined, because a sale with three matching
    // instalments would otherwise return each item three times and triple the amounts. All the
    // date limits must be met by one and the same instalment.
    if (!parcela.isEmpty())
        condicoes += " and exists (select 1 from ACRC5001 Rec where Rec.NUMERO_DOCUMENTO = " + chaves::SQLTextoDocumento("Doc.DOCUMENTO") +
                     " and Rec.CODIGO_CLIENTE = Doc.COD_CLI and Rec.CODIGO_FILIAL = Doc.LOCAL_DOC"
                     " and (Rec.CRSERIE is null or Rec.CRSERIE = Doc.SERIE_DOC)" + parcela + ")";
    if (!filtros.series.trimmed().isEmpty())
        condicoes += CondicaoListaComissao("Item.SERIE", filtros.series, false);
    if (!filtros.exetoSeries.trimmed().isEmpty())
        condicoes += CondicaoListaComissao("Item.SERIE", filtros.exetoSeries, true);
    // Copied before the seller condition is added: the descendants' sum and the statement shared
    // by the run need all the other filters, but set the seller themselves.
    const QString condicoesDescendentes = condicoes;
    const QString condicaoVendedor =
        montanteVendedor ? dm_.AdicionaFiltro(campoVendedor, vendedor, {}, db::FieldType::ftString, "I") : QString();
    condicoes += condicaoVendedor;
    QString ordem;
    // This kind adds up the sales one after another and takes the band reached so far, so the
    // order of the rows changes the result. The insertion stamp puts sales of the same day in a
    // fixed order.
    if (tipo == T::tpcPorMeta)
        ordem = " order by Item.Data, Item.UGINSERIDO ";

    db::Query& aux = dm_.quAux;
    aux.Close();
    // The seller's own statement is prepared and logged even when the rows come from the shared
    // one, so the log shows what was calculated for him.
    aux.SetSQLText("select " + select + tabelasVenda + CondicoesFixasVenda(extras) + condicoes + ordem);
    TraceSQL(aux, t, "Consulta");
    // the run's sellers of one rule read the same statement but for the seller condition: it is read once
    // and each seller takes his rows from it; not when the statement reads what the run writes (the item's
    // own rate, a chosen item column) nor when the seller condition is a pattern
    db::Query* vendas = nullptr;
    const std::vector<int>* linhasVendedor = nullptr;
    const QString codigoVendedor = vendedor.trimmed();
    if (calculando_ && tipo != T::tpcPorItem && filtros.campoItem.trimmed().isEmpty() &&
        (condicaoVendedor.isEmpty() || (!codigoVendedor.contains('%') && !codigoVendedor.contains('_'))))
        vendas = VendasDoPeriodo("select " + select + ", " + campoVendedor + " as VENDEDOR_CHAVE" + tabelasVenda +
                                     CondicoesFixasVenda(extras) + condicoesDescendentes + ordem,
                                 condicaoVendedor.isEmpty() ? std::optional<QString>() : codigoVendedor,
                                 regrasRepetidas_.contains(codigo), linhasVendedor);
    // No shared statement was offered, so the seller's own is opened. An error is logged with this
    // routine's tag and passed on to CalcularComissao, which reports it for this seller and goes
    // on with the next.
    if (!vendas) {
        try {
            aux.Open();
        } catch (const std::exception& e) {
            Log(t, " EXCEPTION -->" + QString::fromUtf8(e.what()));
            throw;
        }
    }
    db::Query& q = vendas ? *vendas : aux;
    LinhasVenda linhas(q, linhasVendedor);

    // 10. the kind's loop
    double montante = 0;
    Log(t, "Calculando...");
    // A payment rule needs the item commissions stored even when the amount covers all sellers,
    // because DescontarDocumentoAberto adds up COMISSAO from the item table. Without either
    // condition the items are left as they are.
    const bool gravaItem = montanteVendedor || pelosPagamentos;
    int ultimaLinha = 0;                    // the row of the last item update, and what it wrote
    double ultimaComissao = 0, ultimoPercentual = 0;
    std::vector<double> devolucoesItens;
    // Must come after the open, since it looks up the columns of the statement that is really
    // walked, shared or not.
    const CamposVenda campos(q);
    // Takes one item into the sums and returns its base. An item value of 100 with 20 returned
    // gives a base of 80, adds 80 to montante and 20 to devolucao. It must run once per item, or
    // the sums and the item count double.
    auto comum = [&](bool valorTotal, double& devItem) {
        devItem = 0;
        if (haDevolucoes) {
            const ItemVenda k = ChaveItem(campos);
            // The lookup in memory saves a select and an update for every item without a return,
            // which could change nothing.
            if (referenciasDevolucao_.contains(
                    ChaveReferencia({k.documento, k.serie, k.operacao, k.cliente, k.filial, k.produto})))
                devItem = RetornaDevolucaoItem(k.documento, k.produto, percentualMontante, k.serie, k.cliente,
                                               k.operacao, k.filial);
        }
        const double valor = campos.valorItem.AsFloat();
        double base = (valorTotal ? campos.valorTotal.AsFloat() : valor) - devItem;
        ComissaoValidacaoBaseItem(base, q);
        devolucao += valor - base;
        ++itens;
        montante += base;
        return base;
    };
    // The row and its values are remembered even when nothing is written, because a later return
    // is taken off the last item after the loop has ended.
    auto grava = [&](double comissaoItem, double percentual, double devItem) {
        ultimaLinha = q.RecNo();
        ultimaComissao = comissaoItem;
        ultimoPercentual = percentual;
        if (gravaItem) {
            // the item's key goes in as the row holds it (AtualizaComissaoItem takes it as text)
            AtualizacaoItem& a = AtualizacaoItemPreparada(vendedorAux);
            a.documento->SetValue(campos.documento.Value());
            a.serie->SetValue(campos.serie.Value());
            a.operacao->SetValue(campos.operacao.Value());
            a.cliente->SetValue(campos.cliente.Value());
            a.filial->SetValue(campos.filial.Value());
            a.sequencia->SetValue(campos.sequencia.Value());
            a.produto->SetValue(campos.produto.Value());
            GravaAtualizacaoItem(a, comissaoItem, percentual, devItem);
        }
    };
    // The band kinds need the total before they know any rate, hence two walks. The returned value
    // of each item is kept from the first walk, as calling comum again would count the item twice.
    auto primeiraPassada = [&](bool valorTotal, const std::function<void()>& porItem) {
        devolucoesItens.clear();
        for (linhas.First(); !linhas.Eof(); linhas.Next()) {
            double devItem = 0;
            comum(valorTotal, devItem);
            devolucoesItens.push_back(devItem);
            if (porItem)
                porItem();
        }
    };
    // Relies on walking the same rows in the same order as the first pass, since the returned
    // values are matched by position.
    auto segundaPassada = [&](const std::function<void(double devItem)>& porItem) {
        size_t i = 0;
        for (linhas.First(); !linhas.Eof(); linhas.Next(), ++i)
            porItem(i < devolucoesItens.size() ? devolucoesItens[i] : 0);
    };
    const Precedencia semVendedor{precedencia, false};
    // "S", "P" and "M" of the band kinds' second pass: the rate found, else nullopt
    auto comissaoPrecedencia = [&](double v, double& percentual) -> std::optional<double> {
        // percentual is filled only when a precedence applies. The commission is then the rate on
        // the item's value, trimmed to cents by TrataValorComissao.
        if (const auto p = TaxaPorPrecedencia(semVendedor, campos, comissaoVendedor)) {
            percentual = *p;
            return TrataValorComissao(*p / 100 * v);
        }
        return std::nullopt;
    };

    switch (tipo) {
    // The band is chosen by the total quantity and holds an amount per unit, not a percentage, so
    // there is no division by 100: 120 units in a band of 0.5 give 60, and an item of 10 units
    // gets 5.
    case T::tpcPorQuantidade: {
        Log(t, "tpcTipo = tpcPorQuantidade");
        double quantidade = 0;
        primeiraPassada(false, [&] { quantidade += campos.quantidade.AsFloat(); });
        const double banda = RetornaCotaEquivalente(codigo, quantidade);
        comissao = quantidade * banda;
        segundaPassada([&](double devItem) {
            grava(campos.quantidade.AsFloat() * banda, banda, devItem);
        });
        break;
    }
    // The seller's commission uses the band of the total, while the value stored on an item uses
    // the band of that item alone. With 2 % up to 1000 and 3 % above, two items of 600 give 36 for
    // the seller and 12 on each item.
    case T::tpcPorValorVenda: {
        Log(t, "tpcTipo = tpcPorValorVenda");
        primeiraPassada(true, {});
        comissao = RetornaCotaEquivalente(codigo, montante) / 100 * montante;
        segundaPassada([&](double devItem) {
            const double v = campos.valorTotal.AsFloat();
            const double percentual = RetornaCotaEquivalente(codigo, v);
            grava(v * percentual / 100, percentual, devItem);
        });
        break;
    }
    // With 2 % up to 1000 and 3 % above, and items of 800 and 400, the total kind applies the 3 %
    // of 1200 to both and gives 36. The target kind pays 16 for the first, and for the second the
    // 3 % reached at 1200, which is 12, so 28 in all.
    case T::tpcPorTotalVenda:
    case T::tpcPorMeta: {
        const bool meta = tipo == T::tpcPorMeta;
        Log(t, meta ? "tpcTipo = tpcPorMeta" : "tpcTipo = tpcPorTotalVenda");
        primeiraPassada(true, {});
        const double taxaTotal = meta ? 0 : RetornaCotaEquivalente(codigo, montante);
        comissao = 0;
        double meta_ = 0;
        segundaPassada([&](double devItem) {
            const double v = campos.valorTotal.AsFloat();
            double percentual = 0;
            double comissaoItem = 0;
            if (const auto c = comissaoPrecedencia(v, percentual)) {
                comissaoItem = *c;
            } else if (meta) {
                // An item settled by precedence does not come here, so its value does not help to
                // reach the next band. The item's own value is added before the lookup, so the
                // item that crosses a limit already earns the higher rate in full.
                meta_ += v;
                percentual = RetornaCotaEquivalente(codigo, meta_);
                comissaoItem = v * percentual / 100;
            } else {
                percentual = taxaTotal;
                comissaoItem = v * percentual / 100;
            }
            comissao += comissaoItem;
            grava(comissaoItem, percentual, devItem);
        });
        break;
    }
    default: {
        Log(t, tipo == T::tpcVendedor ? "Else = PorVendedor" : "tpcTipo = taxa por item");
        // Only for the kind by seller does the seller's own rate join the "P" precedence; the
        // kinds by customer, product, item and discount look at the item's rates alone.
        const Precedencia prec{precedencia, tipo == T::tpcVendedor};
        for (linhas.First(); !linhas.Eof(); linhas.Next()) {
            double devItem = 0;
            const double base = comum(false, devItem);
            double percentual = 0;
            // The sources are tried in a fixed order: precedence, then the variable service rate,
            // then the kind's own rate. The last is used only for a positive base, so an item
            // returned in full gets a percentage of 0.
            if (const auto p = TaxaPorPrecedencia(prec, campos, comissaoVendedor)) {
                percentual = *p;
            } else if (servicoVariavel) {
                Log(t, "bSrvVariavel");
                percentual = comissaoServico;
            } else if (base > 0) {
                Log(t, "rValorBaseCalculo>0");
                // TAXA exists only in the lists for which ListaDoTipo answers Taxa. For the
                // discount kind the register price is per unit and has to be multiplied by the
                // quantity first: 20 for each of 5 units is 100, and against an item total of 90
                // that is a discount of 10.
                if (ListaDoTipo(tipo) == Lista::Taxa)
                    percentual = q.FieldByName("TAXA").AsFloat();
                else if (tipo == T::tpcPorDesconto)
                    percentual = RetornaComissaoEquivalente(
                        codigo, q.FieldByName("PRECOVENDA").AsFloat() * campos.quantidade.AsFloat(),
                        campos.valorTotal.AsFloat(), descontoPrecoCadastro,
                        q.FieldByName("DESCONTOPRODUTO").AsFloat());
                else
                    percentual = comissaoVendedor;
            }
            // Cents are trimmed per item and then added, so the seller's total agrees with the sum
            // of what is written on his items.
            const double comissaoItem = TrataValorComissao(percentual / 100 * base);
            comissao += comissaoItem;
            if (bGravaLog)
                Log(t, "rPercentualComissaoItem=" + QString::number(percentual) + " rValorComissaoItem=" +
                           QString::number(comissaoItem) + " rValorComissao=" + QString::number(comissao) +
                           " rValorBaseCalculo=" + QString::number(base) + " rDevolucaoItem=" + QString::number(devItem) +
                           " rValorDevolucao=" + QString::number(devolucao));
            grava(comissaoItem, percentual, devItem);
        }
        break;
    }
    }

    // 11. later returns; the services pass never looks them up again: they are goods returns, which the goods
    // pass of the same seller has already counted
    if (pagamento != "C" && !servicos) {
        double valorPosterior = 0, comissaoPosterior = 0;
        // a period without returns has no later return either (the same conditions and more)
        if (haDevolucoes)
            RetornaDevolucaoPosterior(vendedor, campoVendedor, percentualMontante, valorPosterior, comissaoPosterior);
        // Without a sold item there is no row to carry the deduction, so amount and commission are
        // not reduced. Otherwise it all goes to the last item walked: with 10 on that item and 4
        // to give back, 6 is stored.
        if (valorPosterior > 0 && !linhas.IsEmpty()) {
            Log(t, "(rDevolucaoPosterior>0) and (quAux.IsEmpty=false)");
            montante -= valorPosterior;
            comissao -= comissaoPosterior;
            // The loop has left the query behind the last row. Going back to it makes the field
            // references in campos read that item's key again.
            q.SetRecNo(ultimaLinha);
            const ItemVenda ultimo = ChaveItem(campos);
            AtualizaComissaoItem(ultimo.documento, ultimo.produto, ultimo.serie, ultimo.operacao, ultimo.cliente,
                                 ultimo.filial, ultimo.sequencia, ultimaComissao - comissaoPosterior,
                                 ultimoPercentual, valorPosterior, vendedorAux);
        }
        devolucao += valorPosterior;
    }

    // Has to be closed here because the next step is handed this same query and opens another
    // statement in it. From here on campos and linhas must not be used.
    aux.Close();
    Log(t, "rValorComissao:" + QString::number(comissao));

    // 14. commission by the customers' payments
    double baseParcelas = 0;
    // Under "C" or "F" this throws the commission found so far away and builds it again from the
    // instalments. It must follow the item loop, whose stored commissions it reads for "C". With
    // any other letter it leaves comissao alone.
    DescontarDocumentoAberto(codigo, {}, campoVendedor, comissao, baseParcelas, percentualMontante, vendedor, extras,
                             pagamento, dm_.quAux, false, false, true, montanteVendedor);
    Log(t, "rValorComissao:" + QString::number(comissao));

    // 15. the descendants
    const double grupo = dm_.CarregaNumero("CVALIQUOTAGRUPO", "AUGC05CV",
                                           "where CVCODIGO = " + QString::number(codigo) + " and CVSEQUENCIA = 0",
                                           &dm_.quExec);
    // The group rate is paid on what the descendants sold: 1 % on 5000 adds 50. It is added after
    // the payments step, which would otherwise have set it back to 0.
    if (grupo > 0) {
        const QString descendentes = dm_.CarregaVariosDadosAspas(
            "FOCODIGODESCENDENTE", "AUGC05VD", "where FOCODIGO = " + StrToSQL(vendedor), ",", &dm_.quExec);
        if (!descendentes.trimmed().isEmpty()) {
            // The pieces of the sales statement are reused without their leading words, as the
            // helper takes the expression, the tables and the condition separately. The seller
            // condition is missing from condicoesDescendentes and the list of descendants takes
            // its place.
            const double soma = dm_.CarregaNumero(
                "SUM(item.valor_total_unit * (" + QString::number(Centavos(percentualMontante)) + "/10000.00))",
                QString(tabelasVenda).mid(6),
                CondicoesFixasVenda(extras).mid(1) + condicoesDescendentes + " and " + campoVendedor + " IN (" +
                    descendentes + ")",
                &dm_.quExec);
            const double antes = comissao;
            comissao += grupo / 100 * soma;
            Log(t, "Comissão descendentes:" + QString::number(grupo / 100 * soma) + " antes:" +
                       QString::number(antes) + " depois:" + QString::number(comissao));
        }
    }
    return montante;
}

// Null tells the caller to open the seller's own statement. Otherwise the whole statement comes
// back, with linhas pointing to the seller's row numbers, or left null when no seller is given and
// all rows count. Both pointers stay good until the run clears the map, as std::map does not move
// its entries.
db::Query* TCalculoComissao::VendasDoPeriodo(const QString& sql, const std::optional<QString>& vendedor,
                                             bool regraRepetida, const std::vector<int>*& linhas)
{
    // a statement asked for once is left to the seller's own (unless more sellers of the run share his rule);
    // from the second seller on it is read whole
    linhas = nullptr;
    auto it = vendasDoPeriodo_.find(sql);
    if (it == vendasDoPeriodo_.end()) {
        // At most 16 statement texts are remembered and, further down, at most 4 are held open
        // with their rows in memory. Beyond those limits the sellers are simply read one by one,
        // with the same result.
        if (vendasDoPeriodo_.size() >= 16)
            return nullptr;
        it = vendasDoPeriodo_.emplace(sql, VendasLidas{}).first;
        if (!regraRepetida)
            return nullptr;
    }
    VendasLidas& lidas = it->second;
    std::unique_ptr<db::Query>& q = lidas.query;
    if (q && !q->Active())   // closed under the run (the transaction ended): read again
        q.reset();
    if (!q) {
        int abertas = 0;
        for (const auto& [texto, v] : vendasDoPeriodo_)
            abertas += v.query ? 1 : 0;
        if (abertas >= 4)
            return nullptr;
        // The row numbers belong to the reading before, so they go when the statement is opened
        // again.
        lidas.linhasVendedor.clear();
        q = std::make_unique<db::Query>(&dm_.Database1, &dm_.IBTransaction1, "quVendasPeriodo");
        q->SetSQLText(sql);
        try {
            q->Open();
            q->FetchAll();
        } catch (const std::exception& e) {
            Log(Tag("RetornaMontanteVendido"), " EXCEPTION -->" + QString::fromUtf8(e.what()));
            // The entry stays in the map without a query, so a later seller with the same
            // statement tries the reading again.
            q.reset();
            throw;
        }
        // each seller's rows, in the statement's order, found once for the run
        const db::Field& chave = q->FieldByName("VENDEDOR_CHAVE");
        // Numbered from 1 in step with the record numbers that LinhasVenda passes to SetRecNo. All
        // rows are fetched before this, so each number can be reached later.
        int n = 0;
        for (q->First(); !q->Eof(); q->Next())
            lidas.linhasVendedor[chave.AsString()].push_back(++n);
    }
    if (vendedor) {
        // A seller without sales gets an empty list and not null, because null would mean all the
        // rows.
        static const std::vector<int> nenhuma;
        const auto l = lidas.linhasVendedor.find(*vendedor);
        linhas = l != lidas.linhasVendedor.end() ? &l->second : &nenhuma;
    }
    return q.get();
}

// ---------------------------------------------------------------- commission by the customers' payments
double TCalculoComissao::RateioFatura(int fatura, const QString& vendedor)
{
    // Gives the rate of an invoice that covers several documents: the commissions of the seller's
    // documents in it over their total, so 30 on documents worth 1000 gives 0.03. It is a
    // fraction, ready to multiply a payment, and not a percentage.
    const QString t = Tag("DescontarDocumentoAberto");
    Log(t, "Tem Controle de Fatura");
    std::unique_ptr<db::Query> q = dm_.CriarIbQuery();
    q->SetSQLText(
        "select coalesce(sum((select coalesce(sum(I.COMISSAO), 0) from ACEM14IT I where I.DOCUMENTO = D.DOCUMENTO"
        " and I.COD_CLI = D.COD_CLI and I.COD_OP = D.OPERACAO_DOC and I.SERIE = D.SERIE_DOC and I.MELOCAL = D.LOCAL_DOC)), 0),"
        " coalesce(sum(D.TOTAL_DOC), 0) from ACEM1401 D where D.VENDEDOR_DOC = :VENDEDOR and exists (select 1 from"
        " ACRC50FAIT F join ACRC5001 R on R.CODIGO_CLIENTE = F.FAITCRCODIGOCLIENTE and R.NUMERO_DOCUMENTO ="
        " F.FAITCRNUMERODOCUMENTO and R.SEQUENCIA = F.FAITCRSEQUENCIA and R.CODIGO_FILIAL = F.FAITCRLOCAL"
        " where F.FACODIGO = :FACODIGO and R.NUMERO_DOCUMENTO = " + chaves::SQLTextoDocumento("D.DOCUMENTO") + " and R.CODIGO_CLIENTE = D.COD_CLI"
        " and R.CODIGO_FILIAL = D.LOCAL_DOC and (R.CRSERIE is null or R.CRSERIE = D.SERIE_DOC))");
    q->ParamByName("VENDEDOR").SetAsString(vendedor);
    q->ParamByName("FACODIGO").SetAsInteger(fatura);
    Log(t, GetSQLtextComParametros(*q, true));
    q->Open();
    // The statement has only aggregates and no grouping, so it returns one row even when nothing
    // matches, and the coalesce makes both columns 0. The division is then skipped.
    const double comissao = q->Fields(0).AsFloat(), total = q->Fields(1).AsFloat();
    q->Close();
    return total != 0 ? comissao / total : 0;
}

void TCalculoComissao::DescontarDocumentoAberto(int codigo, const QString& sqlDoc, const QString& campoVendedor,
                                                double& comissao, double& base, double percentualMontante,
                                                const QString& vendedor, const QString& tipoOp,
                                                const QString& tipoFaixa, db::Query& query, bool apenasPesquisar,
                                                bool ocultarComissaoPaga, bool ocultarComissaoGerada,
                                                bool montanteVendedor)
{
    // Has two uses. As a search it leaves the instalments open in query for display and writes
    // nothing. As a calculation it shares the commission over the instalments by what was paid,
    // stores it on instalment and document, and returns the sum in comissao.
    const QString t = Tag("DescontarDocumentoAberto");
    TraceScope escopo(t);
    auto simNao = [](bool b) { return b ? QString("True") : QString("False"); };
    Log(t, "iCodigoComissao:" + QString::number(codigo));
    Log(t, "sSQLDoc:" + sqlDoc);
    Log(t, "sCampoVendedor:" + campoVendedor);
    Log(t, "sTipoOp:" + tipoOp);
    Log(t, "sTipoFaixa:" + tipoFaixa);
    Log(t, "sCodigoVendedor:" + vendedor);
    Log(t, "bApenasPesquisar:" + simNao(apenasPesquisar));
    Log(t, "bOcultarComissaoPaga:" + simNao(ocultarComissaoPaga));
    Log(t, "bOcultarComissaoGerada:" + simNao(ocultarComissaoGerada));
    Log(t, "bMontanteVendedor:" + simNao(montanteVendedor));
    if (tipoFaixa != "C" && tipoFaixa != "F") {
        Log(t, "Saiu: pagamento não é C nem F");
        return;
    }
    // Placed after the test of the rule's letter, so a rule not paid by the customers' payments
    // keeps the commission the caller already has.
    comissao = 0;
    base = 0;

    const bool peloPedido = filtros.ck("ckReceberPeloPedido");
    const bool vendedorAux = filtros.ck("ckCalcVendedorAux");
    // "S" takes the taxes off the amount paid and the substitution tax off the document's total,
    // so both sides of the ratio are measured alike. "L" uses the instalment's face value in place
    // of what was paid.
    const QString pagamentoValor =
        dm_.CarregaDado("CVPAGAMENTOVALOR", "AUGC05CV",
                        "where CVCODIGO = " + QString::number(codigo) + " and CVSEQUENCIA = 0", &dm_.quExec).trimmed();
    const bool semImpostos = pagamentoValor == "S";
    const QString colunaPago =
        semImpostos ? "COALESCE(Rec.VALOR_PAGO, 0) - COALESCE(Rec.CRIMPOSTOS, 0)" : "COALESCE(Rec.VALOR_PAGO, 0)";
    // Linked by order, an instalment may carry another document number than the sale.
    // DOCUMENTO_CHAVE therefore comes from the receivable in that case, and the writes further
    // down use it as their key.
    const QString ligacao = peloPedido ? "Rec.PEDIDO = Doc.COD_PEDIDO" : "Rec.NUMERO_DOCUMENTO = " + chaves::SQLTextoDocumento("Doc.DOCUMENTO");
    const QString chaveDoc = peloPedido ? "Rec.NUMERO_DOCUMENTO" : "Doc.DOCUMENTO";
    // Correlated with Doc and used in three subselects, so the items are summed per document
    // without multiplying the instalment rows.
    const QString itensDoc = " from ACEM14IT Item where Item.DOCUMENTO = Doc.DOCUMENTO and Item.COD_CLI = Doc.COD_CLI"
                             " and Item.COD_OP = Doc.OPERACAO_DOC and Item.SERIE = Doc.SERIE_DOC and Item.MELOCAL = Doc.LOCAL_DOC";

    // the seller, his descendants under a group rate
    QString condicaoVendedor, ligacaoParceiro = "Forn.FCOD = " + campoVendedor;
    if (!vendedor.trimmed().isEmpty() && montanteVendedor) {
        // A code of 0 means the caller does not know the rule, and it is then found through the
        // seller's record.
        const double grupo =
            codigo != 0 ? dm_.CarregaNumero("CVALIQUOTAGRUPO", "AUGC05CV",
                                            "where CVCODIGO = " + QString::number(codigo) + " and CVSEQUENCIA = 0", &dm_.quExec)
                        : dm_.CarregaNumero("Cv.CVALIQUOTAGRUPO",
                                            "AUGC0501 F join AUGC05CV Cv on Cv.CVCODIGO = F.CVCODIGO and Cv.CVSEQUENCIA = 0",
                                            "where F.FCOD = " + StrToSQL(vendedor), &dm_.quExec);
        const QString descendentes =
            grupo > 0 ? dm_.CarregaVariosDadosAspas("FOCODIGODESCENDENTE", "AUGC05VD",
                                                    "where FOCODIGO = " + StrToSQL(vendedor), ",", &dm_.quExec)
                      : QString();
        if (!descendentes.trimmed().isEmpty()) {
            condicaoVendedor = " and " + campoVendedor + " IN (" + StrToSQL(vendedor) + "," + descendentes + ")";
            // The name is tied to the seller himself here, so documents sold by his descendants
            // are listed under him.
            ligacaoParceiro = "Forn.FCOD = " + StrToSQL(vendedor);
        } else {
            condicaoVendedor = " and " + campoVendedor + " = " + StrToSQL(vendedor);
        }
    }

    // ValCom is the sum of the commissions the item loop has just stored, and ValDEV the returned
    // values stored with them. ValTot applies the rule's percentage to the item values and is what
    // the "F" rule is based on. ValorPagoParcial comes from a procedure given the payment dates of
    // the filter.
    QString sql =
        "select " + colunaPago + " as Valor_Pago, Doc.Documento, Doc.Serie_doc, Doc.Operacao_Doc, Doc.Cod_Cli, Doc.Data,"
        " Forn.Fnome, Cli.Nome, Doc.TOTAL_PRODUTOS, Doc.MEVALORSERVICO, Doc.Local_Doc, Rec.Sequencia,"
        " Rec.Valor_Documento, Rec.VALOR_PAGO as VALOR_PAGO_PARCELA, Rec.VALOR_DEVOLUCAO, Rec.CRCOMISSAODOCUMENTO,"
        " Rec.CRCOMISSAODOCUMENTOAUX, Rec.CRVALORCOMISSAO, Rec.crImpostos, Rec.DATA_PAGAMENTO, Rec.data_vencimento, " +
        campoVendedor + " as VENDEDOR, " + chaveDoc + " as DOCUMENTO_CHAVE, Rec.NUMERO_DOCUMENTO, Rec.CRVALOROS,"
        " Rec.PEDIDO, Rec.FACODIGO,"
        " (select coalesce(sum(Item.MEITCOMISSAODEVVALOR), 0)" + itensDoc + ") as ValDEV,"
        " (select coalesce(sum(Item.COMISSAO), 0)" + itensDoc + ") as ValCom,"
        " (select coalesce(sum((" + ComissaoRetornarCampoValorItem() + ") * " + PercentualSQL(percentualMontante) +
        "), 0)" + itensDoc + ") as ValTot,"
        " coalesce(Rec.CRVALORCOMISSAO, 0) as COMISSAOCALCULADA, " +
        (semImpostos ? "coalesce(Doc.TOTAL_DOC, 0) - coalesce(Doc.ICMS_SUBST, 0)" : "coalesce(Doc.TOTAL_DOC, 0)") +
        " as Total_Doc, Doc.ICMS_SUBST,"
        " (select VALOR from SP_ACRC5001_DATABASE(Rec.CODIGO_CLIENTE, Rec.NUMERO_DOCUMENTO, Rec.SEQUENCIA,"
        " Rec.CODIGO_FILIAL, :DATAFIM, :DATAINI)) as ValorPagoParcial"
        " from ACEM1401 Doc"
        " left join ACRC5001 Rec on " + ligacao + " and Rec.CODIGO_CLIENTE = Doc.COD_CLI and Rec.CODIGO_FILIAL = Doc.LOCAL_DOC"
        " left join AUGC0301 Cli on Cli.CODIGO_CLIENTE = Doc.COD_CLI"
        " left join AFVC0901 Op on Op.COD_OP = Doc.OPERACAO_DOC"
        " left join AUGC0501 Forn on " + ligacaoParceiro + " and " + campoVendedor + " is not null"
        " where (Op.TIPO_OP in ('1', '2', '4', '7' " + tipoOp +
        ") or (Op.TIPO_OP = '8' and Op.OFTIPOOUTRO in ('1', '2', '4', '7')))"
        " and Doc.SERIE_DOC <> 'AC' and (Doc.OPERACAOP <> 'CA' or Doc.OPERACAOP is null)";
    if (dm_.ParamEmpresa("UGESPECIFICOEMPRESA").trimmed() != "27")
        sql += " and (Rec.VALOR_PAGO > 0 or Rec.VALOR_DEVOLUCAO > 0)";
    // The receivables are a left join, and this condition drops the documents that have none.
    sql += " and Rec.NUMERO_DOCUMENTO is not null";
    sql += condicaoVendedor;
    sql += dm_.AdicionaFiltro("Doc.COD_CLI", filtros.cliIni, filtros.cliFim, db::FieldType::ftString, "F");
    sql += dm_.AdicionaFiltro("Doc.DOCUMENTO", filtros.docIni, filtros.docFim, db::FieldType::ftString, "F");
    sql += dm_.AdicionaFiltro("Doc.LOCAL_DOC", filtros.filialDocIni, filtros.filialDocFim, db::FieldType::ftString, "F");
    // The calculation period limits the document date only in a search. When calculating, the
    // instalments are limited by the due and payment dates of the filter.
    if (apenasPesquisar)
        sql += FiltroPeriodo(dm_, "Doc.DATA", filtros.dataInicial, filtros.dataFinal);
    sql += FiltroPeriodo(dm_, "Rec.DATA_VENCIMENTO", filtros.vencIni, filtros.vencFim);
    sql += FiltroPeriodo(dm_, "Rec.DATA_PAGAMENTO", filtros.pagIni, filtros.pagFim);
    const QString sufixo = vendedorAux ? "AUX" : "";
    // An instalment with a returned value stays in the list even when its commission has been
    // paid, and the same holds for the document condition below.
    if (ocultarComissaoPaga)
        sql += " and (Rec.CRCOMISSAODOCUMENTO" + sufixo + " is null or Rec.VALOR_DEVOLUCAO > 0)";
    if (ocultarComissaoGerada)
        sql += " and (Doc.MECOMISSAODOCUMENTO" + sufixo + " is null or Rec.VALOR_DEVOLUCAO > 0)";
    if (!filtros.codOp.trimmed().isEmpty())
        sql += CondicaoListaComissao("Doc.OPERACAO_DOC", filtros.codOp, !filtros.apenasOperacoes);

    query.Close();
    query.SetSQLText(sql);
    // the window of partial payments, bound as dates
    auto data = [](db::Param& p, const QDate& d) {
        // An open side of the filter goes to the procedure as null. It is set explicitly, as the
        // query object is reused and could still hold an earlier date.
        if (d.isValid())
            p.SetAsDate(d);
        else
            p.Clear();
    };
    data(query.ParamByName("DATAFIM"), filtros.pagFim);
    data(query.ParamByName("DATAINI"), filtros.pagIni);
    Log(t, GetSQLtextComParametros(query, true));
    query.Open();
    // The query is left open on purpose here, as the caller shows its rows; the calculation closes
    // it at the end.
    if (apenasPesquisar) {
        if (db::Field* f = query.FindField("SEQUENCIA"))
            f->DisplayFormat = "0";
        dm_.SetaMascaraFieldSemDisplay(query);
        Log(t, "Saiu do procedimento pois é apenas para pesquisar");
        return;
    }

    auto chaveDocumento = [&](db::Query& q) {
        return "where DOCUMENTO = " + StrToSQL(q.FieldByName("DOCUMENTO_CHAVE").AsString()) +
               " and COD_CLI = " + StrToSQL(q.FieldByName("COD_CLI").AsString()) +
               " and LOCAL_DOC = " + StrToSQL(q.FieldByName("LOCAL_DOC").AsString()) +
               " and SERIE_DOC = " + StrToSQL(q.FieldByName("SERIE_DOC").AsString()) +
               " and OPERACAO_DOC = " + StrToSQL(q.FieldByName("OPERACAO_DOC").AsString());
    };
    // 6. the documents' sum starts again
    for (query.First(); !query.Eof(); query.Next()) {
        // Done in a walk of its own before any write. A document appears once for each instalment,
        // so setting it to 0 inside the writing loop would wipe out what its earlier instalments
        // had added.
        Log(t, "Zerando campo MECOMISSAOTMP para receber novos valores");
        dm_.UpdateCampoCommit("ACEM1401", "MECOMISSAOTMP", "0", chaveDocumento(query));
    }

    // 9. the writes of one instalment
    auto grava = [&](double comissaoParcela) {
        // The value is written as cents over 100.00 and the same text is used in all the places,
        // so instalment and document cannot differ by a rounding.
        const QString valor = ValorCentavosSQL(comissaoParcela, 11);
        QString sets = QString(vendedorAux ? "CRVLRCOMVENDAUX" : "CRVLRCOMVEND") + " = " + valor +
                       ", CRVALORCOMISSAO = " + valor;
        // The receivable takes over the calculated seller only when the rule counts his own sales;
        // otherwise the rows belong to several sellers and would all end up with this one.
        if (!filtros.ck("ckNaoAlterarVendedorCR") && montanteVendedor)
            sets += ", CODIGO_VENDEDOR = " + StrToSQL(vendedor);
        dm_.ExecutaSQL("update ACRC5001 set " + sets + " where NUMERO_DOCUMENTO = " +
                       StrToSQL(chaves::TextoDocumento(query.FieldByName("DOCUMENTO_CHAVE").AsString())) +
                       " and CODIGO_CLIENTE = " +
                       StrToSQL(query.FieldByName("COD_CLI").AsString()) + " and CODIGO_FILIAL = " +
                       StrToSQL(query.FieldByName("LOCAL_DOC").AsString()) + " and SEQUENCIA = " +
                       StrToSQL(query.FieldByName("SEQUENCIA").AsString()));
        // Added up rather than set, since a document has one row per instalment: 15 and then 10
        // leave 25.
        dm_.ExecutaSQL("update ACEM1401 set MECOMISSAOTMP = coalesce(MECOMISSAOTMP, 0) + " + valor + " " +
                       chaveDocumento(query));
        dm_.IBTransaction1.CommitRetaining();
        comissao += comissaoParcela;
    };
    // The whole amount of the instalment, paid or at face value under "L". valorW is the same for
    // "L", but otherwise gives the part paid inside the payment dates of the filter.
    auto valorV = [&](db::Query& q) {
        return pagamentoValor == "L" ? q.FieldByName("VALOR_DOCUMENTO").AsFloat() : q.FieldByName("VALOR_PAGO").AsFloat();
    };
    auto valorW = [&](db::Query& q) {
        return pagamentoValor == "L" ? q.FieldByName("VALOR_DOCUMENTO").AsFloat()
                                     : q.FieldByName("VALORPAGOPARCIAL").AsFloat();
    };

    if (tipoFaixa == "F") {
        // 7. proportional bases, one band for their total; a document of total 0 has no base
        std::vector<double> bases;
        double total = 0;
        for (query.First(); !query.Eof(); query.Next()) {
            const double totalDoc = query.FieldByName("TOTAL_DOC").AsFloat();
            // The share of the document's item value that this payment stands for: items of 800 in
            // a document of 1000 with 500 paid give a base of 400.
            const double b = totalDoc != 0 ? query.FieldByName("VALTOT").AsFloat() * valorV(query) / totalDoc : 0;
            bases.push_back(b);
            total += b;
        }
        // The band can be chosen only when all the bases are added up. Bases of 400 and 600 reach
        // the band of 1000, and at 3 % the instalments get 12 and 18.
        const double taxa = RetornaCotaEquivalente(codigo, total) / 100;
        size_t i = 0;
        // Walks the rows in the same order as above, as the bases are matched by position. The
        // rate is applied to each base and trimmed to cents, so the commission is the sum of the
        // trimmed parts.
        for (query.First(); !query.Eof(); query.Next(), ++i)
            grava(TrataValorComissao(taxa * bases[i]));
        base = total;
    } else {
        // 8. the document's rate of commission over the instalment's value
        for (query.First(); !query.Eof(); query.Next()) {
            double taxa = 0;
            const int fatura = query.FieldByName("FACODIGO").AsInteger();
            // An instalment that belongs to an invoice takes the common rate of the documents in
            // it; the others, or all of them without the option, use their own document's rate.
            if (filtros.ck("ckRateioPagamentosFaturas") && fatura > 0) {
                taxa = RateioFatura(fatura, vendedor);
            } else {
                const double valCom = query.FieldByName("VALCOM").AsFloat();
                const double totalDoc = query.FieldByName("TOTAL_DOC").AsFloat();
                const double valDev = query.FieldByName("VALDEV").AsFloat();
                Log(t, "ELSE (procedimento NORMAL) ValCom:" + QString::number(valCom) + " total_doc:" +
                           QString::number(totalDoc) + " ValDEV:" + QString::number(valDev));
                // Returned value is taken off the total, because the item commissions were already
                // worked out without it. A commission of 30 on a total of 1100 with 100 returned
                // gives 0.03, and a payment of 500 then earns 15. When nothing is left of the
                // document the rate is 0 and the division is avoided.
                taxa = totalDoc - valDev != 0 ? valCom / (totalDoc - valDev) : 0;
                if (peloPedido) {
                    Log(t, "ckReceberPeloPedido=True");
                    // Linked by order, the value stored with the order's receivables replaces the
                    // document total as the divisor. The newest positive one is taken, and without
                    // any the rate above stays.
                    const double os = dm_.CarregaNumero(
                        "first 1 CRVALOROS", "ACRC5001",
                        "where PEDIDO = " + StrToSQL(query.FieldByName("PEDIDO").AsString()) +
                            " and CRVALOROS > 0 order by DATA_EMISSAO desc",
                        &dm_.quExec);
                    if (os > 0)
                        taxa = valCom / os;
                }
            }
            Log(t, "rRecRateio:" + QString::number(taxa));
            const double w = valorW(query);
            double comissaoParcela = 0;
            // The part paid inside the filter's dates is preferred, so an instalment paid in
            // several months earns commission for this period's part. Where the procedure finds
            // none, the whole amount counts.
            if (w > 0) {
                Log(t, "sCampoValorParcial>0 Valor Parcial:" + QString::number(w));
                comissaoParcela = TrataValorComissao(w * taxa);
            } else {
                Log(t, "sCampoValorParcial<=0 Valor:" + QString::number(valorV(query)));
                comissaoParcela = TrataValorComissao(valorV(query) * taxa);
            }
            Log(t, "rRecValCom:" + QString::number(comissaoParcela));
            base += valorV(query);
            grava(comissaoParcela);
        }
    }
    query.Close();
}

// ---------------------------------------------------------------- per seller
double TCalculoComissao::TotalPagoComissaoVendedor(const QString& vendedor, bool apenasPagas)
{
    // Payables of kind 'O' issued to the seller in the period. With apenasPagas only those whose
    // situation is '*' are summed; without it all of them are, settled ones included.
    QString condicao = "where CODIGO_FORNECEDOR = " + StrToSQL(vendedor) + " and TIPO_DCTO = 'O'";
    if (apenasPagas)
        condicao += " and SITUACAO like '*'";
    condicao += FiltroPeriodo(dm_, "DATA_EMISSAO", filtros.dataInicial, filtros.dataFinal);
    return dm_.CarregaNumero("coalesce(sum(VALOR_DCTO), 0)", "ACPC6001", condicao, &dm_.quExec);
}

void TCalculoComissao::CalcularComissaoVendedor(const QString& vendedor, int codigo, double comissaoVendedor,
                                                double& montante, double& montanteServico, double& comissao,
                                                double& percentual, double& devolucao, int& itens,
                                                bool descontoPrecoCadastro)
{
    const QString t = Tag("CalcularComissaoVendedor");
    TraceScope escopo(t);
    Log(t, "Vendedor:" + vendedor);
    Log(t, "Código Comissão:" + QString::number(codigo));
    Log(t, "Comissão Vendedor:" + QString::number(comissaoVendedor));
    Log(t, "DescontoCadastro:" + QString(descontoPrecoCadastro ? "True" : "False"));
    // The rules dataset is borrowed from the partners' services and may be absent. The dereference
    // below relies on RotinaNaoDisponivel leaving this function.
    db::Query* regras = DataSetAcima(ServicosParceiros().RegrasComissao);
    if (!regras)
        RotinaNaoDisponivel("quComissao");
    db::Query& regra = *regras;
    regra.Close();
    regra.SetSQLText("select * from AUGC05CV where CVCODIGO = " + QString::number(codigo) + " and CVSEQUENCIA = 0");
    montante = montanteServico = comissao = devolucao = 0;
    itens = 0;
    // The destructor puts the dataset's usual statement back on every way out, the early return
    // and exceptions included, as the dataset does not belong to this calculation. It is left
    // closed.
    struct Restaura {
        db::Query& q;
        ~Restaura()
        {
            q.Close();
            q.SetSQLText("select * From AUGC05CV where cvsequencia =0");
        }
    } restaura{regra};
    regra.Open();
    const QString aliquota = regra.FieldByName("CVALIQUOTA").AsString().trimmed();
    const QString varTipo = regra.FieldByName("CVVARTIPO").AsString().trimmed();
    Log(t, "CVALIQUOTA=\"" + aliquota + "\"");
    TTipoPesquisaComissao tipo{};
    // A seller without a rule, or with a letter not in the table, keeps the zeros set above. The
    // caller still adds a row for him, which the option "ckOcultarSemComissao" can hide.
    if (regra.IsEmpty() || !TipoPesquisaDaRegra(aliquota, varTipo, tipo))
        return;
    percentual = comissaoVendedor;
    const double percentualMontante = regra.FieldByName("CVMONPERCENTUAL").AsFloat();
    const bool montanteVendedor = regra.FieldByName("CVMONTIPO").AsString().trimmed() == "V";
    montante = RetornaMontanteVendido(vendedor, false, tipo, codigo, itens, comissao, percentualMontante,
                                      comissaoVendedor, montanteVendedor, false, 0, devolucao, descontoPrecoCadastro);
    const QString servico = regra.FieldByName("CVSERVICO").AsString().trimmed();
    // Any value other than "N", an empty one included, runs the services pass. "V" gives the
    // services the rate in CVSERVICOCOM, but only in the kinds by rate and where no precedence
    // applies; the band kinds do not look at it.
    if (servico != "N") {
        int itensServico = 0;
        montanteServico = RetornaMontanteVendido(vendedor, true, tipo, codigo, itensServico, comissao,
                                                 percentualMontante, comissaoVendedor, montanteVendedor, servico == "V",
                                                 regra.FieldByName("CVSERVICOCOM").AsFloat(), devolucao,
                                                 descontoPrecoCadastro);
        itens += itensServico;
    }
}

void TCalculoComissao::CalcularComissao()
{
    const QString t = Tag("CalcularComissao");
    TraceScope escopo(t);
    ui::BusyCursor ampulheta;
    cdsComissao.Close();
    cdsComissao.Open();
    cdsComissao.EmptyTable();
    // the module's progress window, modal while it runs; its stop ends the run between two sellers: those
    // calculated keep their rows and their items' commissions (each item is committed as it is written), the
    // sellers not reached are left as they were
    ui::ProgressWindow& progresso = ui::progress();
    // Declared before the flag is set, so no way out of the run, by error or by stop, can leave
    // calculando_ on. While it is on, the return operations, marks and references are trusted from
    // one seller to the next, which is right only within a run.
    struct Encerra {
        TdmGlobal& dm;
        bool& calculando;
        std::map<QString, VendasLidas>& vendas;
        ui::ProgressWindow& progresso;
        ~Encerra()
        {
            calculando = false;
            vendas.clear();
            progresso.Finish();
            dm.quTmp.Close();
        }
    } encerra{dm_, calculando_, vendasDoPeriodo_, progresso};
    calculando_ = true;
    // What an earlier run remembered is dropped. The empty condition texts differ from any real
    // one, so the first seller resets the return marks and reads the references again.
    operacoesDevolucaoLidas_ = false;
    condicaoDevolucoes_.clear();
    condicaoMarcas_.clear();
    marcasDevolucao_ = false;
    vendasDoPeriodo_.clear();
    progresso.Start(1, "Efetuando Pesquisa. Aguarde...");
    QString sql = "select Forn.FCOD, Forn.FNOME, Forn.CVCODIGO, Cv.CVDESCRICAO, Forn.FCOMISSAO, Cv.CVPAGAMENTO"
                  " from AUGC0501 Forn left join AUGC05CV Cv on Cv.CVCODIGO = Forn.CVCODIGO and Cv.CVSEQUENCIA = 0"
                  " where Forn.FCOD is not null";
    if (filtros.ck("ckApenasVendedor"))
        sql += " and Forn.FTIPO = 'V'";
    // Either a range of codes or a list of quoted codes selects the sellers. A list without a
    // single quoted code adds no condition, so all the sellers are calculated.
    if (!filtros.vendedorAleatorio)
        sql += dm_.AdicionaFiltro("Forn.FCOD", filtros.vendIni, filtros.vendFim, db::FieldType::ftString, "F");
    else
        sql += CondicaoListaComissao("Forn.FCOD", filtros.vendAleatorio, false);
    sql += dm_.AdicionaFiltro("Forn.FOVENDEDORFUNCAO", filtros.vendedorFuncao, {}, db::FieldType::ftString, "I");
    sql += " Order by Forn.fNome";
    // quTmp stays open under the whole loop. Nothing called for a seller may use it, or the list
    // of sellers would be lost in the middle of the run.
    db::Query& v = dm_.quTmp;
    v.Close();
    v.SetSQLText(sql);
    Log(t, GetSQLtextComParametros(v, true));
    v.Open();
    progresso.Step();
    v.FetchAll();
    regrasRepetidas_.clear();
    {
        // Finds the rules shared by two or more sellers: rules 1, 2 and 1 give the set with 1 in
        // it. For those VendasDoPeriodo reads the sales whole at the first request. Code 0, a
        // seller without a rule, is not counted as shared.
        QSet<int> regras;
        for (v.First(); !v.Eof(); v.Next())
            if (const int r = v.FieldByName("CVCODIGO").AsInteger(); r != 0 && regras.contains(r))
                regrasRepetidas_.insert(r);
            else
                regras.insert(r);
    }
    // The rows were all fetched above, so the count is complete and can set the length of the
    // progress bar.
    const int vendedores = v.RecordCount();
    progresso.Start(vendedores, "Efetuando Cálculo das Comissões. Aguarde...");
    int calculados = 0;
    for (v.First(); !v.Eof(); v.Next(), ++calculados) {
        // Tested between two sellers and not inside one, so a seller is either calculated in full
        // or left untouched.
        if (progresso.AbortRequested()) {
            Log(t, "Interrompido pelo usuário depois de " + QString::number(calculados) + " vendedores");
            dm_.MostraAviso("Cálculo das comissões interrompido pelo usuário: " + QString::number(calculados) +
                            " de " + QString::number(vendedores) + " vendedores calculados.");
            break;
        }
        const QString nome = v.FieldByName("FNOME").AsString();
        // The errors are caught per seller: one whose data cannot be calculated is reported by
        // name, and the run goes on with the next.
        try {
            double montante = 0, montanteServico = 0, comissao = 0, percentual = 0, devolucao = 0;
            int itens = 0;
            const QString vendedor = v.FieldByName("FCOD").AsString();
            CalcularComissaoVendedor(vendedor, v.FieldByName("CVCODIGO").AsInteger(),
                                     v.FieldByName("FCOMISSAO").AsFloat(), montante, montanteServico, comissao,
                                     percentual, devolucao, itens, filtros.ck("ckDescontoPrecoCadastro"));
            // The row is added after the calculation has succeeded, so a seller that fails there
            // leaves no half-filled row behind.
            cdsComissao.Append();
            cdsComissao.FieldByName("cvCodigo").SetAsInteger(v.FieldByName("CVCODIGO").AsInteger());
            cdsComissao.FieldByName("cvDescricao").SetAsString(v.FieldByName("CVDESCRICAO").AsString());
            cdsComissao.FieldByName("cvPagamento").SetAsString(v.FieldByName("CVPAGAMENTO").AsString());
            cdsComissao.FieldByName("cvItens").SetAsInteger(itens);
            cdsComissao.FieldByName("cvComissaoPaga").SetAsFloat(TotalPagoComissaoVendedor(vendedor, true));
            cdsComissao.FieldByName("cvComissaoEmPagamento").SetAsFloat(TotalPagoComissaoVendedor(vendedor, false));
            cdsComissao.FieldByName("cvValor").SetAsFloat(comissao);
            cdsComissao.FieldByName("cvPercentual").SetAsFloat(percentual);
            cdsComissao.FieldByName("cvMontante").SetAsFloat(montante);
            cdsComissao.FieldByName("cvMontanteServico").SetAsFloat(montanteServico);
            cdsComissao.FieldByName("foCodigo").SetAsString(vendedor);
            cdsComissao.FieldByName("foNome").SetAsString(nome);
            cdsComissao.FieldByName("cvValorDevolvido").SetAsFloat(devolucao);
            cdsComissao.Post();
            progresso.Step();
        } catch (const std::exception& e) {
            // The two totals of payables are read while the new row is still being filled. If one
            // of them fails, the row is cancelled here so that the next Append starts from a
            // settled table.
            if (cdsComissao.State() != db::DataSetState::dsBrowse)
                cdsComissao.Cancel();
            Log(t, " EXCEPTION -->" + QString::fromUtf8(e.what()));
            dm_.MostraAviso("Não foi possível calcular comissão do vendedor " + nome + ". Erro:" +
                            QString::fromUtf8(e.what()));
        }
    }
    // Applied after the last row is in, so that sellers without a commission are stored and only
    // hidden; the filter is also cleared here when the option is off.
    cdsComissao.SetFiltered(filtros.ck("ckOcultarSemComissao"));
}
