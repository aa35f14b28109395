/*
 * Turns the rows of a figure table into SQL totals for the purchase-versus-sale print. A figure is
 * looked up by name, Monta joins the SQL terms its row selects, adds the window's conditions and
 * binds the parameters, and Executa runs the result and reads one number. Figura does this for a
 * single total, Dia for the five columns of one day, which it then remembers, and Instrucao stops
 * at the text. They share the query q_, so a statement has to be executed before the next Monta
 * overwrites it. PreparaListagem works on the caller's query instead and leaves opening it to the
 * caller.
 */
#include "followup/uFaturamentoRelatorioCompraVendaFiguras.h"
#include "core/uDataMod.h"
#include "core/uSessao.h"
#include "platform/db/FieldFormat.h"
#include <stdexcept>

namespace {

using S = SomaFigura;
using I = ItemFigura;
using V = ValidadeFigura;
using C = CanalFigura;
using K = ConsignacaoFigura;
using N = InternetFigura;
using J = JanelaFigura;

// In the order the standard print runs them (its numbers), then the report module's routines. Each A − B figure
// is two rows ("…Tot" and "…Dev"); the blocks differ only by their rows.
const QList<FiguraCompraVenda> figuras = {
    // the calendar year of the period's first day, no other condition
    {"AnDevVenda", "Anual", S::Itens, I::DevolucaoVenda, V::Valido, C::Todos, K::Qualquer, true, N::Nenhuma, false, J::Nenhuma, "qrlaMovAnDevVenda", false, 1},
    {"AnServ", "Anual", S::Itens, I::Venda, V::Valido, C::Servico, K::Qualquer, false, N::Exclusao, false, J::Nenhuma, "qrlaMovAnServ", false, 2},
    {"AnInternetTot", "Anual", S::Itens, I::Venda, V::Valido, C::Todos, K::Larga, true, N::Produto, true, J::Nenhuma, nullptr, false, 3},
    {"AnInternetDev", "Anual", S::Itens, I::DevolucaoVenda, V::Valido, C::Todos, K::Qualquer, true, N::Produto, true, J::Nenhuma, nullptr, false, 4},
    {"AnOficinaTot", "Anual", S::Itens, I::Venda, V::Valido, C::Oficina, K::Larga, true, N::Exclusao, false, J::Nenhuma, "qrlaMovAnProdOficinaTot", false, 5},
    {"AnOficinaDev", "Anual", S::Itens, I::DevolucaoVenda, V::Valido, C::Oficina, K::Qualquer, true, N::Exclusao, false, J::Nenhuma, "qrlaMovAnProdOficinaDev", false, 6},
    {"AnBalcaoTot", "Anual", S::Itens, I::Venda, V::Valido, C::Balcao, K::Larga, true, N::Exclusao, false, J::Nenhuma, "qrlaMovAnProdBalcaoTot", false, 7},
    {"AnBalcaoDev", "Anual", S::Itens, I::DevolucaoVenda, V::Valido, C::Balcao, K::Qualquer, true, N::Exclusao, false, J::Nenhuma, "qrlaMovAnProdBalcaoDev", false, 8},
    {"AnCompraInternet", "Anual", S::Itens, I::Compra, V::Valido, C::Todos, K::Qualquer, true, N::Produto, true, J::Nenhuma, nullptr, false, 9},
    {"AnCompBruta", "Anual", S::Itens, I::Compra, V::Valido, C::Todos, K::Qualquer, true, N::Nenhuma, false, J::Nenhuma, "qrlaMovAnCompBruta", false, 10},
    {"AnDevCompra", "Anual", S::Itens, I::DevolucaoCompra, V::Valido, C::Todos, K::Qualquer, true, N::Nenhuma, false, J::Nenhuma, "qrlaMovAnDevCompra", false, 11},
    {"AnFrete", "Anual", S::Documentos, I::Compra, V::SerieCN, C::Todos, K::Qualquer, true, N::Nenhuma, false, J::Nenhuma, "qrlaMovPerFreteComAno", false, 12},
    // the period with every condition of the window
    {"PerDevVenda", "Periodo", S::Itens, I::DevolucaoVenda, V::Valido, C::Todos, K::Qualquer, true, N::Nenhuma, false, J::Todas, "qrlaMovPerDevVenda", false, 13},
    {"PerServ", "Periodo", S::Itens, I::Venda, V::Valido, C::Servico, K::Qualquer, false, N::Exclusao, false, J::Todas, "qrlaMovPerServ", true, 14},
    {"PerInternetTot", "Periodo", S::Itens, I::Venda, V::Valido, C::Todos, K::Estreita, true, N::Produto, true, J::Todas, nullptr, false, 15},
    // the period's internet returns count workshop items only (kept as the original counts them)
    {"PerInternetDev", "Periodo", S::Itens, I::DevolucaoVenda, V::Valido, C::Oficina, K::Qualquer, true, N::Produto, true, J::Todas, nullptr, false, 16},
    {"PerOficinaTot", "Periodo", S::Itens, I::Venda, V::Valido, C::Oficina, K::Estreita, true, N::Exclusao, false, J::Todas, "qrlaMovPerProdOficinaTot", true, 17},
    {"PerOficinaDev", "Periodo", S::Itens, I::DevolucaoVenda, V::Valido, C::Oficina, K::Qualquer, true, N::Exclusao, false, J::Todas, "qrlaMovPerProdOficinaDev", false, 18},
    {"PerBalcaoTot", "Periodo", S::Itens, I::Venda, V::Valido, C::Balcao, K::Estreita, true, N::Exclusao, false, J::Todas, "qrlaMovPerProdBalcaoTot", false, 19},
    {"PerBalcaoDev", "Periodo", S::Itens, I::DevolucaoVenda, V::Valido, C::Balcao, K::Qualquer, true, N::Exclusao, false, J::Todas, "qrlaMovPerProdBalcaoDev", false, 20},
    {"PerCompraInternet", "Periodo", S::Itens, I::Compra, V::Valido, C::Todos, K::Qualquer, true, N::Produto, false, J::Todas, nullptr, false, 21},
    {"PerCompBruta", "Periodo", S::Documentos, I::Compra, V::Valido, C::Todos, K::Qualquer, true, N::Nenhuma, false, J::Todas, "qrlaMovPerCompBruta", false, 22},
    {"PerFrete", "Periodo", S::Documentos, I::Compra, V::SerieCN, C::Todos, K::Qualquer, true, N::Nenhuma, false, J::Todas, "qrlaMovPerFreteCom", false, 23},
    {"PerDevCompra", "Periodo", S::Itens, I::DevolucaoCompra, V::Valido, C::Todos, K::Qualquer, true, N::Nenhuma, false, J::Todas, "qrlaMovPerDevCompra", false, 24},
    // the daily line: every condition and the day; the channels not net of their returns
    {"DiaDevolucao", "Dia", S::Itens, I::DevolucaoVenda, V::Valido, C::Todos, K::Qualquer, true, N::Exclusao, false, J::Todas, "qrlaDevolucoes", true, 25},
    {"DiaServico", "Dia", S::Itens, I::Venda, V::Valido, C::Servico, K::Qualquer, false, N::Exclusao, false, J::Todas, "qrlaServicos", true, 26},
    {"DiaOficina", "Dia", S::Itens, I::Venda, V::Valido, C::Oficina, K::Estreita, true, N::Exclusao, false, J::Todas, "qrlaProdOficina", true, 27},
    {"DiaBalcao", "Dia", S::Itens, I::Venda, V::Valido, C::Balcao, K::Estreita, true, N::Exclusao, false, J::Todas, "qrlaProdBalcao", true, 28},
    {"DiaInternet", "Dia", S::Itens, I::Venda, V::Valido, C::Balcao, K::Estreita, true, N::Produto, true, J::Todas, nullptr, false, 29},
    // the report module's routines: the dates given and the window's other conditions
    {"CalculaDevolucaoVenda", "Rotina", S::Itens, I::DevolucaoVenda, V::Valido, C::Todos, K::Qualquer, true, N::Nenhuma, false, J::SemPeriodo, nullptr, false, 0},
    {"CalculaServico", "Rotina", S::Itens, I::Venda, V::SerieVenda, C::Servico, K::Qualquer, false, N::Exclusao, false, J::SemPeriodo, nullptr, false, 0},
    {"CalculaProdutosInternetTot", "Rotina", S::Itens, I::Venda, V::Valido, C::Todos, K::Larga, true, N::Produto, true, J::SemPeriodo, nullptr, false, 0},
    {"CalculaProdutosInternetDev", "Rotina", S::Itens, I::DevolucaoVenda, V::Valido, C::Todos, K::Qualquer, true, N::Produto, true, J::SemPeriodo, nullptr, false, 0},
    {"CalculaProdutosOficina", "Rotina", S::Itens, I::Venda, V::SerieVenda, C::OficinaSemOrigem, K::Qualquer, false, N::Exclusao, false, J::SemPeriodo, nullptr, false, 0},
    {"CalculaProdutosBalcao", "Rotina", S::Itens, I::Venda, V::Valido, C::Balcao, K::Larga, true, N::Exclusao, false, J::SemPeriodo, nullptr, false, 0},
    {"CalculaCompraInternet", "Rotina", S::Itens, I::Compra, V::Valido, C::Todos, K::Qualquer, true, N::Produto, true, J::SemPeriodo, nullptr, false, 0},
    {"CalculaCompraBruta", "Rotina", S::Itens, I::Compra, V::Valido, C::Todos, K::Qualquer, true, N::Nenhuma, false, J::SemPeriodo, nullptr, false, 0},
    {"CalculaDevolucaoCompraBruta", "Rotina", S::Itens, I::DevolucaoCompra, V::Valido, C::Todos, K::Qualquer, true, N::Nenhuma, false, J::SemPeriodo, nullptr, false, 0},
    {"CalculaFreteCompra", "Rotina", S::Documentos, I::Compra, V::SerieCN, C::Todos, K::Qualquer, true, N::Nenhuma, false, J::SemPeriodo, nullptr, false, 0},
};

// The terms, written once.
const char* const kJuncoes =
    " from ACEM14IT it"
    " inner join AFVC0901 Op on Op.COD_OP = it.COD_OP"
    " left outer join ACEC1101 Prod on Prod.CODIGO = it.CODIGOPRODUTO"
    " left outer join ACEC1201 Grupo on Grupo.CODIGO = Prod.GRUPO";

// Each part is coalesced by itself because a null in a SQL addition makes the whole sum null: an
// item of 100 with a null second part counts 100 instead of dropping out. The freight share enters
// only on request, and only in item sums; document sums use the document's own total.
QString ValorItem(bool frete)
{
    return QString("coalesce(it.VALOR_TOTAL_UNIT, 0) + coalesce(it.MEITVALORSUBST, 0)") +
           (frete ? " + coalesce(it.MEITFRETERATEADO, 0)" : "");
}

QString TermoItem(ItemFigura i)
{
    // The sale term keeps its outer parentheses because Monta joins terms with "and", which binds
    // tighter than "or"; without them the later conditions would restrict just the second half. In
    // the sales-return term the coalesce keeps items with a null series, since null <> 'A' is not
    // true in SQL.
    switch (i) {
    case I::Venda:
        return "(Op.TIPO_OP in ('1', '2', '4', '7') or Op.OFTIPOOUTRO in ('1', '2', '4', '7'))";
    case I::DevolucaoVenda:
        return "Op.TIPO_OP = 'D' and coalesce(it.SERIE, '') <> 'A'";
    case I::Compra:
        return "Op.TIPO_OP = '5'";
    case I::DevolucaoCompra:
        return "Op.TIPO_OP = '9'";
    }
    return {};
}

QString TermoValidade(ValidadeFigura v)
{
    // The coalesces let items with a null SERIE or BAIXA pass the exclusions. SerieCN needs none
    // on the series, as a null there must fail the equality.
    switch (v) {
    case V::Valido:
        return "coalesce(it.SERIE, '') <> 'AC' and coalesce(it.BAIXA, '') <> 'C'";
    case V::SerieVenda:
        return "coalesce(it.SERIE, '') not in ('AC', 'A', 'PR') and coalesce(it.BAIXA, '') <> 'C'";
    case V::SerieCN:
        return "it.SERIE = 'CN' and coalesce(it.BAIXA, '') <> 'C'";
    }
    return {};
}

QString TermoCanal(CanalFigura c)
{
    switch (c) {
    case C::Todos:
        return {};
    case C::Servico:
        return "Prod.COM_FAB_S_FS = '7'";
    case C::Oficina:
        return "coalesce(Prod.COM_FAB_S_FS, '') not in ('', '7') and it.AOCODIGO > 0";
    case C::Balcao:
        return "coalesce(Prod.COM_FAB_S_FS, '') not in ('', '7') and coalesce(it.AOCODIGO, 0) <= 0";
    case C::OficinaSemOrigem:   // an existing product with an empty origin counts
        // The product table is left-joined, so an item without a product has a null origin that
        // the coalesce would let through; the test on Prod.CODIGO keeps such items out.
        return "Prod.CODIGO is not null and coalesce(Prod.COM_FAB_S_FS, '') <> '7' and it.AOCODIGO > 0";
    }
    return {};
}

QString TermoConsignacao(ConsignacaoFigura k)
{
    // Larga and Estreita differ by one value: an item with AUX1 = '0' counts under Larga and not
    // under Estreita. Null is treated as empty in both.
    switch (k) {
    case K::Qualquer:
        return {};
    case K::Larga:
        return "coalesce(it.AUX1, '') in ('000000', '0', '')";
    case K::Estreita:
        return "coalesce(it.AUX1, '') in ('000000', '')";
    }
    return {};
}

// Written as "not N" over a coalesce so that items with no group, or a group with a null flag,
// still count.
const char* const kInventario = "coalesce(Grupo.GRINVENTARIO, '') <> 'N'";
// The counterpart of SQLAdicionaFiltroInternet: a null flag, or an item without a product, fails
// here and passes there, so an item satisfies exactly one of the two.
const char* const kProdutoInternet = "Prod.PRINTERNET = 'S'";

QString Timestamp(const QDate& d, const char* hora) { return "'" + d.toString("yyyy-MM-dd") + " " + hora + "'"; }

// Both ends are inclusive, from the first second of ini to 23:59:59 of fim. Passing the same day
// twice selects that day: 2024-03-05 gives '2024-03-05 00:00:00' to '2024-03-05 23:59:59'. Both
// dates must be valid, because an invalid QDate formats as empty text.
QString EntreDatas(const QDate& ini, const QDate& fim)
{
    return "it.DATA >= " + Timestamp(ini, "00:00:00") + " and it.DATA <= " + Timestamp(fim, "23:59:59");
}

// A condition after the statement's last part: into its WHERE, or as its WHERE (a replacement may have none).
void Acrescenta(QString& sql, const QString& condicao)
{
    // Condicoes returns text that starts with " and ", while the term builders return bare
    // conditions; stripping one leading "and" lets both be joined the same way. For example " and
    // it.MELOCAL like :FILIAL" becomes " where it.MELOCAL like :FILIAL" on a statement without a
    // WHERE. An empty condition leaves the statement untouched.
    QString c = condicao.trimmed();
    if (c.startsWith("and ", Qt::CaseInsensitive)) c = c.mid(4).trimmed();
    if (c.isEmpty()) return;
    sql += (sql.contains(" where ", Qt::CaseInsensitive) || sql.contains("\nwhere ", Qt::CaseInsensitive)
                ? " and "
                : " where ") +
           c;
}

// The display's heading: the statement's number, or the routine's name (an A − B routine's two rows share it).
QString Cabecalho(const FiguraCompraVenda& f)
{
    // Rows numbered 0 are the routines and go by name, so CalculaProdutosInternetTot is shown as
    // CalculaProdutosInternet.
    if (f.numero) return "[BeforePrint] SQL " + QString::number(f.numero);
    QString rotina = f.nome;
    if (rotina.endsWith("Tot") || rotina.endsWith("Dev")) rotina.chop(3);
    return "[BeforePrint] SQL " + rotina;
}

} // namespace

const QList<FiguraCompraVenda>& FigurasCompraVenda() { return figuras; }

// The match is exact and case-sensitive, and an unknown name gives nullptr. Figura and Instrucao
// turn that into an exception; Dia dereferences the result directly, so its names must remain rows
// of the table.
const FiguraCompraVenda* FiguraPorNome(const QString& nome)
{
    for (const FiguraCompraVenda& f : figuras)
        if (nome == QLatin1String(f.nome)) return &f;
    return nullptr;
}

QString ValorCompraVenda(double v) { return db::FormatFloat("###,###,###,###,##0.00", v); }

// A zero or negative base gives the fixed text "0,00", which avoids a division by zero and
// percentages of a negative total. A valor of 250 on a base of 1000 is formatted from 25.
QString PercentualCompraVenda(double valor, double base)
{
    return base > 0 ? ValorCompraVenda(valor * 100 / base) : QString("0,00");
}

// dmGlobal must already exist, since the query is created from it. The operation list is parsed
// once here, and the later statements use just the parsed codes.
MotorCompraVenda::MotorCompraVenda(const FiltroCompraVenda& filtro)
    : filtro_(filtro), q_(dmGlobal->CriarIbQuery())
{
    // the operation list: quoted codes split at commas; only numbers are codes, bound one by one
    for (const QString& parte : filtro_.operacao.split(',', Qt::SkipEmptyParts)) {
        // A list such as "'10', '020'" yields the codes 10 and 20, as the conversion to a number
        // drops quotes, blanks and leading zeros. A piece that is empty once its quotes are
        // removed is skipped without marking the list invalid; a piece such as "abc" marks it.
        const QString codigo = QString(parte).remove('\'').trimmed();
        if (codigo.isEmpty()) continue;
        bool ok = false;
        const qlonglong n = codigo.toLongLong(&ok);
        if (ok)
            operacoes_ << QString::number(n);
        else
            operacaoInvalida_ = true;
    }
}

MotorCompraVenda::~MotorCompraVenda() = default;

// A text that does not give a valid date returns a null QDate, which Monta takes as "no start
// date" when it picks the calendar year.
QDate MotorCompraVenda::DataIni() const
{
    const QDate d = TextoParaData(filtro_.dataIni);
    return d.isValid() ? d : QDate();
}

QDate MotorCompraVenda::DataFim() const
{
    const QDate d = TextoParaData(filtro_.dataFim);
    return d.isValid() ? d : QDate();
}

// Builds the window's conditions as one string in which the branch and operation parts begin with
// " and ", ready to follow an existing WHERE. Callers that set their own dates pass periodo as
// false. filialIgual chooses between an exact branch and a LIKE pattern. The text refers to the
// aliases it and Prod, so the statement receiving it must define both.
QString MotorCompraVenda::Condicoes(bool periodo, bool filialIgual) const
{
    using db::FieldType;
    TdmGlobal& dm = *dmGlobal;
    QString r;
    if (periodo) r += dm.AdicionaFiltro("it.DATA", filtro_.dataIni, filtro_.dataFim, FieldType::ftDate, "F");
    r += dm.AdicionaFiltro("it.CODIGOPRODUTO", filtro_.prodIni, filtro_.prodFim, FieldType::ftString, "F");
    r += dm.AdicionaFiltro("Prod.GRUPO", filtro_.grupoIni, filtro_.grupoFim, FieldType::ftString, "F");
    r += dm.AdicionaFiltro("it.COD_CLI", filtro_.clienteIni, filtro_.clienteFim, FieldType::ftString, "F");
    r += dm.AdicionaFiltro("it.VENDEDOR", filtro_.vendedorIni, filtro_.vendedorFim, FieldType::ftString, "F");
    r += dm.AdicionaFiltro("it.DOCUMENTO", filtro_.docIni, filtro_.docFim, FieldType::ftInteger, "F");
    if (!filtro_.filial.trimmed().isEmpty())
        r += filialIgual ? " and it.MELOCAL = :FILIAL" : " and it.MELOCAL like :FILIAL";
    if (!operacoes_.isEmpty()) {
        // One placeholder per code, numbered from 0, so two codes give "it.COD_OP in (:OPERACAO0,
        // :OPERACAO1)". LigaParametros rebuilds the same names from the same list, so the
        // numbering must stay equal in both places.
        QStringList p;
        for (int i = 0; i < operacoes_.size(); ++i)
            p << ":OPERACAO" + QString::number(i);
        // When at least one code is valid, invalid ones beside it are ignored. If none is valid,
        // an "in" list matches nothing through the branch below, while an "except" list excludes
        // nothing.
        r += QString(filtro_.excetoOperacao ? " and it.COD_OP not in (" : " and it.COD_OP in (") + p.join(", ") + ")";
    } else if (operacaoInvalida_ && !filtro_.excetoOperacao) {
        r += " and 1 = 0";   // codes that are no operation's: nothing matches
    }
    return r;
}

// Binds just the placeholders present in the query's text, because the annual statements, for
// instance, take no window conditions. It reads the text from the query, so it has to run after
// the final SetSQLText.
void MotorCompraVenda::LigaParametros(db::Query& q) const
{
    const QString sql = q.SQLText();
    if (sql.contains(":FILIAL")) q.ParamByName("FILIAL").SetAsString(filtro_.filial.trimmed());
    for (int i = 0; i < operacoes_.size(); ++i)
        if (sql.contains(":OPERACAO" + QString::number(i)))
            q.ParamByName("OPERACAO" + QString::number(i)).SetAsInteger(operacoes_[i].toInt());
}

void MotorCompraVenda::PreparaListagem(db::Query& q, bool filialIgual) const
{
    // Indexed by the filter's ordenacao, clamped to 0..3: a value of 7 sorts by it.VENDEDOR and -1
    // by it.CODIGOPRODUTO.
    static const char* const ordem[] = {"it.CODIGOPRODUTO", "Prod.GRUPO", "it.COD_CLI", "it.VENDEDOR"};
    QString sql = "select it.*"
                  " from ACEM14IT it"
                  " left outer join ACEC1101 Prod on Prod.CODIGO = it.CODIGOPRODUTO"
                  " left outer join ACEC1201 Grupo on Grupo.CODIGO = Prod.GRUPO"
                  " where coalesce(it.SERIE, '') <> 'AC' and coalesce(it.BAIXA, '') <> 'C' and it.DOCUMENTO > 0";
    sql += Condicoes(true, filialIgual);
    // The date comes first so that the items of one day stay together; the chosen column orders
    // them within the day. This has to follow Condicoes, as nothing can be added to the WHERE
    // after the ORDER BY.
    sql += QString(" order by it.DATA, ") + ordem[qBound(0, filtro_.ordenacao, 3)];
    q.Close();
    q.SetSQLText(sql);
    LigaParametros(q);
}

// Builds the statement for one row and leaves it in q_, bound but not opened. How the dates are
// used depends on the row's window: with no window ini supplies just the year, with the full
// window the filter's own period applies and ini and fim are ignored, and without the period both
// are used. A valid dia narrows the result further.
void MotorCompraVenda::Monta(const FiguraCompraVenda& f, const QDate& ini, const QDate& fim, const QDate& dia)
{
    QStringList termos{TermoItem(f.item), TermoValidade(f.validade), TermoCanal(f.canal),
                       TermoConsignacao(f.consignacao)};
    if (f.inventario) termos << kInventario;
    if (f.internet == N::Produto) termos << kProdutoInternet;
    // Internet items leave the other channels only when the filter asks for the internet split.
    // Without it they stay in their channels, and the figures reserved for internet count 0, so
    // their value is neither lost nor counted twice.
    const QString exclusao = f.internet == N::Exclusao && filtro_.internet ? SQLAdicionaFiltroInternet() : QString();
    if (f.exclusaoAntes && !exclusao.isEmpty()) termos << exclusao;
    // The whole calendar year of ini: 2024-05-10 gives 2024-01-01 to 2024-12-31. Without a start
    // date the current year is used.
    if (f.janela == J::Nenhuma) {
        const int ano = (ini.isValid() ? ini : QDate::currentDate()).year();
        termos << EntreDatas(QDate(ano, 1, 1), QDate(ano, 12, 31));
    }
    // Builders return an empty string for "no condition"; left in the list, it would put two
    // "and"s in a row in the joined text.
    termos.removeAll(QString());
    QString sql;
    QString fecho;
    if (f.soma == S::Itens) {
        sql = "select coalesce(sum(" + ValorItem(filtro_.frete) + "), 0)" + kJuncoes + " where " + termos.join(" and ");
    } else {
        // each matching document once, with its total
        sql = QString("select coalesce(sum(Doc.TOTAL_DOC), 0) from ACEM1401 Doc where exists (select 1") + kJuncoes +
              " where it.DOCUMENTO = Doc.DOCUMENTO and it.COD_CLI = Doc.COD_CLI and it.COD_OP = Doc.OPERACAO_DOC"
              " and it.SERIE = Doc.SERIE_DOC and it.MELOCAL = Doc.LOCAL_DOC and " +
              termos.join(" and ");
        // The parenthesis is held back so that the conditions added further down land inside the
        // EXISTS, where the aliases it and Prod can be seen.
        fecho = ")";
    }
    q_->Close();
    q_->SetSQLText(sql);
    // Loading happens between the base text and the window's conditions. The text is read back
    // from q_ afterwards, so the period, filter and day conditions are added to whatever statement
    // q_ then holds, while the terms joined above belong to the built-in text alone.
    if (f.substituivel) dmGlobal->SQLCarregaInstrucaoBase("qrFaturamentoRelatorioCompraVenda_" + QString(f.substituivel), *q_);
    sql = q_->SQLText();
    if (f.janela == J::Todas) Acrescenta(sql, Condicoes(true, false));
    // These rows take their dates from the caller, so the filter's period is left out and the
    // branch is compared for equality instead of with LIKE.
    if (f.janela == J::SemPeriodo) {
        Acrescenta(sql, EntreDatas(ini, fim));
        Acrescenta(sql, Condicoes(false, true));
    }
    // Added on top of the window, not in place of it: for the daily rows, a day outside the
    // filter's period totals 0.
    if (dia.isValid()) Acrescenta(sql, EntreDatas(dia, dia));
    // Rows without exclusaoAntes get the internet exclusion here, after any loaded statement, so
    // it applies to that statement too. Rows with the flag had it among the base terms.
    if (!f.exclusaoAntes && !exclusao.isEmpty()) Acrescenta(sql, exclusao);
    q_->SetSQLText(sql + fecho);
    LigaParametros(*q_);
}

QString MotorCompraVenda::SQLAdicionaFiltroInternet() { return "coalesce(Prod.PRINTERNET, '') <> 'S'"; }

// Runs whatever Monta last left in q_, so the two calls must come in pairs for the same row. No
// row or no column gives 0, as does a value that does not convert to a number. The query is closed
// again for the next figure.
double MotorCompraVenda::Executa(const FiguraCompraVenda& f)
{
    if (bDetectarErroSQL) MostraAviso(Cabecalho(f) + ":\n" + q_->SQLText());
    q_->Open();
    double v = 0;
    if (!q_->IsEmpty() && q_->FieldCount() > 0) {
        bool ok = false;
        v = q_->Fields(0).AsVariant().toDouble(&ok);
        if (!ok) v = 0;   // a result that cannot be read counts 0
    }
    q_->Close();
    return v;
}

// Returns the text with its placeholders still in it and runs nothing. Unlike Figura, it builds
// the internet statements even when the filter has the internet split off. An unknown name throws
// std::invalid_argument.
QString MotorCompraVenda::Instrucao(const QString& nome, const QDate& ini, const QDate& fim, const QDate& dia)
{
    const FiguraCompraVenda* f = FiguraPorNome(nome);
    if (!f) throw std::invalid_argument(("figura desconhecida: " + nome).toStdString());
    Monta(*f, ini.isValid() ? ini : DataIni(), fim, dia);
    return q_->SQLText();
}

double MotorCompraVenda::Figura(const QString& nome, const QDate& ini, const QDate& fim)
{
    const FiguraCompraVenda* f = FiguraPorNome(nome);
    if (!f) throw std::invalid_argument(("figura desconhecida: " + nome).toStdString());
    // Figures that belong to the internet split are 0 without touching the database when the split
    // is off.
    if (f->soComInternet && !filtro_.internet) return 0;
    // An invalid ini falls back to the filter's start date; fim has no such fallback, so a figure
    // that uses the caller's dates needs a valid one.
    Monta(*f, ini.isValid() ? ini : DataIni(), fim, {});
    return Executa(*f);
}

// Computes a day's five columns on the first request and answers later ones from dias_, so asking
// again for the same day runs no queries. The returned reference points into that store.
const DiaCompraVenda& MotorCompraVenda::Dia(const QDate& dia)
{
    auto it = dias_.find(dia);
    if (it != dias_.end()) return *it;
    DiaCompraVenda d;
    // Pairs each figure name with the member that receives it, so one loop fills the columns; a
    // new column needs a line here and a row of that name in the table.
    const struct {
        const char* nome;
        double DiaCompraVenda::*valor;
    } colunas[] = {{"DiaDevolucao", &DiaCompraVenda::devolucao},
                   {"DiaServico", &DiaCompraVenda::servico},
                   {"DiaOficina", &DiaCompraVenda::oficina},
                   {"DiaBalcao", &DiaCompraVenda::balcao},
                   {"DiaInternet", &DiaCompraVenda::internet}};
    for (const auto& c : colunas) {
        const FiguraCompraVenda& f = *FiguraPorNome(c.nome);
        // The column is skipped and keeps its starting value, in step with the 0 that Figura
        // returns in this case.
        if (f.soComInternet && !filtro_.internet) continue;
        Monta(f, DataIni(), {}, dia);
        d.*c.valor = Executa(f);
    }
    // Stored only after the loop has finished, so an exception from one of the queries leaves no
    // half-filled day behind and the next call computes it anew.
    return *dias_.insert(dia, d);
}
