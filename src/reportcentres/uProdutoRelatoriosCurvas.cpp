/*
 * Builds the ABC curves by item and by fiscal classification, writes the filter conditions of
 * their SQL and maps report names to loader routines. CarregaDadosCurvaABCPorItem opens a
 * statement for the grand total, then one for the detail, and hands the rows to
 * MontarRelatorioCurvaABCPorItem. That routine gives each row a class through ClassificacaoCurva
 * and writes headings, rows and totals as formatted text into the memory table. The total has to
 * be known first, since the class limits come from it, and the detail has to arrive in descending
 * order of the same measure. The row count travels from loader to builder in the global
 * iContSplashForm.
 */
#include "reportcentres/uProdutoRelatoriosCurvas.h"
#include "core/uChaves.h"
#include "reportcentres/dmRelUG.h"
#include "reportcentres/uProdutoRelatoriosApoio.h"
#include "core/uDataMod.h"
#include "core/uExcecao.h"
#include "core/uInstrucoes.h"
#include "core/uJanelasModulo.h"
#include "core/uSQL.h"
#include "core/uSessao.h"
#include "platform/db/Errors.h"
#include "platform/db/Field.h"
#include "platform/db/FieldFormat.h"
#include "platform/db/MemTable.h"
#include "platform/db/Query.h"
#include "shared/uGlobal.h"
#include <QRegularExpression>
#include <array>
#include <map>

// Row count of the last listing opened. The loader sets it before the builder runs, and the
// builder uses it as the length of its progress bar.
int iContSplashForm = 0;

namespace {

// Amounts live in the memory table as text under this mask, 1234.5 as "1.234,50", and Mostrado
// parses them back. A change of separators here must be matched there.
const QString kMascara = "###,###,##0.00";
// These names are compared with the filter's report name and also appear in kDespacho, so the
// spellings must stay identical.
const QString kCurvaPorItem = "Curva ABC > Por Item";
const QString kCurvaPorCF = "Curva ABC > Por Classificação Fiscal";

QString Num(double v, const QString& mascara = kMascara) { return db::FormatFloat(mascara, v); }

} // namespace

// ---- ABC classification

ClassificacaoCurva::ClassificacaoCurva(double totalGeral, ArredondaCurva arredonda) : total_(totalGeral), r_(arredonda)
{
    // Each class has its own allowance, not a cumulative bound: a total of 1000 gives 800 for A,
    // 150 for B and 50 for C.
    c_.limiteA = r_(0.80 * total_);
    c_.limiteB = r_(0.15 * total_);
    c_.limiteC = r_(0.05 * total_);
}

// Expects the rows from largest to smallest. With a total of 1000, rows of 500 and 290 bring A to
// 790. A row of 150 is tested as 0.15 + 790, still within 800, so it is an A and the sum becomes
// 940. The next row, 40, no longer fits A and opens B with a sum of 40.
QString ClassificacaoCurva::Classifica(double valor)
{
    // The row's share of the total, not its amount, is added to the class's sum before it: the row that carries
    // a class past its limit still belongs to it.
    const double v = r_(valor);
    if (r_(v / total_ + c_.somaA) <= c_.limiteA) {
        c_.somaA += v;
        anterior_ = "A";
    } else if (r_(v / total_ + c_.somaB) <= c_.limiteB) {
        c_.somaB += v;
        anterior_ = "B";
    } else if (r_(v / total_ + c_.somaC) <= c_.limiteC) {
        c_.somaC += v;
        anterior_ = "C";
    }
    // A row that fits none of the three allowances keeps the letter of the row before it, so it
    // joins the class already open.
    return anterior_;
}

// The result is a divisor in Classifica and must not be zero: a total that is not above 0 after
// Trunc2Casas becomes 1.
double TotalGeralCurva(double total) { return Trunc2Casas(total) > 0 ? total : 1; }

// ---- filters

namespace {

QString Aspas(const QString& v) { return StrToSQL(v.trimmed()); }

// A typed list of codes as SQL literals; a list that names none matches nothing.
QString Lista(const QString& texto)
{
    const QString l = ListaSeriesSQL(texto);
    return l.isEmpty() ? QString("null") : l;
}

qint64 GrupoEconomico(const QString& texto)
{
    // Up to fifteen digits always fit a 64-bit integer. The value goes into the SQL as a bare
    // number, so " 007 " becomes 7.
    static const QRegularExpression inteiro("^[0-9]{1,15}$");
    if (!inteiro.match(texto.trimmed()).hasMatch())
        MostraAviso("Grupo econômico inválido: informe apenas números.", true);
    return texto.trimmed().toLongLong();
}

bool Preenchido(const QString& v) { return !v.trimmed().isEmpty(); }

} // namespace

// Each bit of c admits one filter, and a blank filter adds nothing even when its bit is set. The
// pieces refer to the aliases nf, ite, op, prod, grup, ve and cl, so a statement must join the
// ones its bits need. They start with " and ", so the where clause must already hold a condition.
QString FiltrosCurvaSQL(const TFiltrosProdutoRelatorio& f, unsigned c, const QString& colunaEstado)
{
    QString s;
    const auto quer = [c](unsigned b) { return (c & b) != 0; };
    // Each bound stands alone: "5" with a blank end gives just the >= condition.
    const auto limite = [&](const QString& coluna, const QString& de, const QString& ate) {
        if (Preenchido(de)) s += " and " + coluna + " >= " + Aspas(de) + "\n";
        if (Preenchido(ate)) s += " and " + coluna + " <= " + Aspas(ate) + "\n";
    };
    // An invalid date becomes an empty text, that is, a bound left blank.
    const auto data = [](const QDate& d) { return d.isValid() ? d.toString("dd/MM/yyyy") : QString(); };
    if (quer(fcPeriodo))
        s += dmGlobal->AdicionaFiltro("nf.data", data(f.dataDe), data(f.dataAte), db::FieldType::ftDate, "F");
    if (quer(fcProduto))
        s += dmGlobal->AdicionaFiltro("ite.codigoproduto", f.produtoDe, f.produtoAte, db::FieldType::ftString, "F");
    // Branch and state are single choices, so the same text is passed as both bounds.
    if (quer(fcFilial)) s += dmGlobal->AdicionaFiltro("nf.local_doc", f.filial, f.filial, db::FieldType::ftString, "I");
    if (quer(fcEstado)) s += dmGlobal->AdicionaFiltro(colunaEstado, f.estado, f.estado, db::FieldType::ftString, "I");
    if (quer(fcLocalEstoque) && Preenchido(f.localEstoque)) s += " and ite.lecodigo = " + Aspas(f.localEstoque) + "\n";
    if (quer(fcTiposOperacao) && Preenchido(f.tiposOperacao)) s += " and op.tipo_op in(" + Lista(f.tiposOperacao) + ") \n";
    if (quer(fcSeries) && Preenchido(f.series)) {
        if (f.rotuloSerie == "Série:") s += " and nf.serie_doc in(" + Lista(f.series) + ") \n";
        else if (f.rotuloSerie == "Exceto Série:") s += " and not(nf.serie_doc in(" + Lista(f.series) + ")) \n";
    }
    if (quer(fcCliente)) {
        // The label decides which documents the code applies to: 'S' under the customer label, 'E'
        // under any other. The direction is tied to the code bounds, so with both codes blank
        // documents of either direction remain.
        const QString sentido = f.rotuloCliente == "Código Cliente de:" ? "'S'" : "'E'";
        if (Preenchido(f.clienteDe))
            s += " and (nf.entrada_saida = " + sentido + " and ite.cod_cli >= " + Aspas(f.clienteDe) + ")\n";
        if (Preenchido(f.clienteAte))
            s += " and (nf.entrada_saida = " + sentido + " and ite.cod_cli <= " + Aspas(f.clienteAte) + ")\n";
    }
    if (quer(fcFornecedor)) limite("prod.cod_fornecedor", f.fornecedorDe, f.fornecedorAte);
    // Only the first character of the chosen text is compared with the column.
    if (quer(fcOrigem) && Preenchido(f.origem)) s += " and prod.com_fab_s_fs = " + Aspas(f.origem.trimmed().left(1)) + "\n";
    if (quer(fcRamo)) limite("cl.ramo", f.ramoIni, f.ramoFin);
    // Under "Grupo:" the range applies to the product's own group; under any other label it
    // applies to the parent code of that group.
    if (quer(fcGrupo)) limite(f.rotuloGrupo == "Grupo:" ? "prod.grupo" : "grup.grcodigopai", f.grupoDe, f.grupoAte);
    if (quer(fcVendedor)) {
        if (f.vendedorAteVisivel) limite("ve.fcod", f.vendedorDe, f.vendedorAte);
        else if (Preenchido(f.vendedorDe)) s += " and ve.fcod in (" + Lista(f.vendedorDe) + ")\n";
    }
    // Firebird's "containing" matches the text anywhere in the column and ignores case, so part of
    // a buyer's name is enough.
    if (quer(fcComprador) && Preenchido(f.comprador)) s += " and nf.mecomprador containing " + Aspas(f.comprador) + "\n";
    if (quer(fcColecao) && Preenchido(f.colecao)) s += " and prod.cod_emb_colecao = " + Aspas(f.colecao) + "\n";
    // The null test is needed because comparing null with a text gives unknown, and "not" leaves
    // it unknown; without it products with no remark would vanish.
    if (quer(fcColecaoFechada) && f.ocultaColecaoFechada)
        s += " and (not(ite.observacao_produto  = " + StrToSQL("COLECAO FECHADA") +
             ")     or ite.observacao_produto is null)  \n";
    if (quer(fcGrupoEconomico)) {
        if (Preenchido(f.grupoEconomicoIni))
            s += " and cl.cllccodigo >= " + QString::number(GrupoEconomico(f.grupoEconomicoIni)) + "\n";
        if (Preenchido(f.grupoEconomicoFin))
            s += " and cl.cllccodigo <= " + QString::number(GrupoEconomico(f.grupoEconomicoFin)) + "\n";
    }
    // The coalesce keeps documents whose operacaop is null; "null <> 'CA'" is unknown and would
    // drop them along with the cancelled ones.
    if (quer(fcCancelados) && !f.mostrarCancelados) s += " and coalesce(nf.operacaop, ' ') <> 'CA'\n";
    if (quer(fcTipoPessoa)) {
        QString tipo;
        if (f.tipoPessoa == "Física") tipo = "'F'";
        else if (f.tipoPessoa == "Jurídica") tipo = "'J'";
        // The register tested depends on the document's direction: the cl row for 'S', the ve row
        // for 'E'. Any other choice of person type leaves tipo empty and adds no condition.
        if (!tipo.isEmpty())
            s += " and ((Cl.PESSOA_FISICAOUJURIDICA = " + tipo + " and nf.ENTRADA_SAIDA='S') or (ve.FJUR_FIS = " + tipo +
                 " and nf.ENTRADA_SAIDA='E')) \n";
    }
    return s;
}

// ---- rows

void TotalizarCurvaJV(db::MemTable& tabela, const QString& classe, const std::vector<double>& totais, bool)
{
    try {
        // A letter adds a "TOTAL" row to receive the amounts. A blank classe writes into the row
        // the table already stands on, which is how the closing total lands in the row its caller
        // has just added.
        if (!classe.trimmed().isEmpty()) AdicionaRegistroMemoryTable(tabela, "TOTAL", 0);
        // totais[i] belongs to column i. Index 0 is skipped because column 0 holds the
        // description.
        for (int i = 1; i <= 29 && i < int(totais.size()); ++i) EditaRegistroMemoryTable(tabela, Num(totais[i]), i);
    } catch (const db::EAbort&) {
        // The abort must reach the caller untouched, otherwise the clerk's stop would be handled
        // as a database error.
        throw;
    } catch (const std::exception& e) {
        TratarExcecaoBanco("TfmProdutosRelatorios64.TotalizarCurvaJV", e);
    }
}

// ---- the item and fiscal-classification curves

namespace {

// The options each of the two reports reads, by index (-1: the report has none).
struct OpcoesCurvaItem {
    int quantidade, pcoCusto, pcoMedio, cmv, ptoEquilibrio, freteIPI, totalMargemCMV, desconto, despesa, seguro,
        creditoICMS, icmsST, cmvCadastro, codigoFornecedor, incidencia;
};
// The same index can mean different options: 9 is the discount by item and the incidence by
// classification. Ticks are therefore read through these tables and not by raw number. An entry of
// -1 relies on f.Opcao answering false for it.
constexpr OpcoesCurvaItem kOpcoesPorItem{1, 2, 3, 4, 5, 7, 8, 9, 10, 11, 12, 13, 14, 15, -1};
constexpr OpcoesCurvaItem kOpcoesPorCF{1, 2, 3, 4, 5, 7, 8, 10, 11, 12, 13, -1, -1, -1, 9};

struct CurvaItem {
    const TFiltrosProdutoRelatorio& f;
    // Must stay declared before o: members are initialised in declaration order, and the
    // initialiser of o reads porItem. Any report other than the classification curve counts as by
    // item.
    bool porItem;
    const OpcoesCurvaItem& o;
    explicit CurvaItem(const TFiltrosProdutoRelatorio& filtros)
        : f(filtros), porItem(filtros.relatorio != kCurvaPorCF), o(porItem ? kOpcoesPorItem : kOpcoesPorCF)
    {
    }
    bool Tem(int indice) const { return f.Opcao(indice); }
    bool Quantidade() const { return Tem(o.quantidade); }
    bool EstoqueFilial() const
    {
        // The statement and the builder both ask this question, so column 25 is filled exactly
        // when the detail selects estoque_filial.
        return porItem && Preenchido(f.filial) && dmGlobal->ParamEmpresa("PRSALVARPOSICAO") == "S";
    }
    // The option terms of the movement value, in their order.
    QString Termos() const
    {
        // Each ticked option adjusts the value of a line: 100 with freight 5, IPI 10 and discount
        // 3 becomes 112 when freteIPI and desconto are ticked. Every term has its own coalesce, so
        // one null charge does not turn the whole sum into null.
        QString t;
        if (Tem(o.freteIPI)) t += " + coalesce(ite.meitfreterateado,0) + coalesce(ite.total_ipi_item,0) ";
        if (Tem(o.desconto)) t += " - coalesce(ite.meitdescontorateado,0) ";
        if (Tem(o.despesa)) t += " + coalesce(ite.MEITDESPESASRATEADO,0) ";
        if (Tem(o.seguro)) t += " + coalesce(ite.MEITSEGURORATEADO,0) ";
        return t;
    }
    QString Valor() const
    {
        // By item, a null unit total makes the whole expression null, and the coalesce around it
        // in the detail counts the line as 0. By classification the unit total alone becomes 0 and
        // the ticked terms still count.
        return porItem ? "(ite.valor_total_unit " + Termos() + ")" : " (coalesce(ite.valor_total_unit,0) " + Termos() + " )";
    }
    // The cost comes from the product register when that option is ticked, otherwise from the
    // document line.
    QString Cmv() const { return porItem && Tem(o.cmvCadastro) ? "prod.prcmv" : "ite.meitcmv"; }
};

// An item belongs to its document by all five columns. Dropping one, such as the series, would
// attach items of another document with the same number and inflate the sums.
const QString kJuncaoItens = "ite.documento = nf.documento and ite.cod_cli = nf.cod_cli and ite.serie = nf.serie_doc "
                             "and ite.cod_op = nf.operacao_doc and ite.melocal = nf.local_doc";

// A date of the average's month count, as a literal of four-digit year.
QString DataMedia(const QDate& d) { return d.isValid() ? "'" + d.toString("dd.MM.yyyy") + "'" : QString("null"); }

} // namespace

InstrucoesCurvaItem InstrucoesCurvaABCPorItem(const TFiltrosProdutoRelatorio& f)
{
    const CurvaItem c(f);
    const QString filial = dmGlobal->SQLFiltroFilial("acem1401", "nf");
    InstrucoesCurvaItem r;

    // The total must use the measure the rows are ranked by, quantity or value with the ticked
    // terms, because the class limits are shares of it.
    const QString x = c.Quantidade() ? "ite.qunatidadeproduto" : "(coalesce(ite.valor_total_unit,0) " + c.Termos() + ")";
    r.total = "select sum(coalesce(" + x + ", 0)) as TOTAL\nfrom acem1401 nf\n"
              "  left join acem14it ite on " + kJuncaoItens + "\n"
              "  left join afvc0901 op on op.cod_op = nf.operacao_doc\n"
              "  left join acec1101 prod on prod.codigo = ite.codigoproduto\n"
              "  left join acec1201 grup on grup.codigo = prod.grupo\n"
              "  left join augc0501 ve on ve.fcod = ite.vendedor\n"
              "  left join augc0301 cl on cl.codigo_cliente = ite.cod_cli\n"
              "where nf.data is not null" + filial + " and nf.serie_doc <> 'AC'\n" +
              FiltrosCurvaSQL(f, fcTodos & ~(fcColecao | fcColecaoFechada | fcTipoPessoa));

    const QString q = "coalesce(ite.qunatidadeproduto, 0)";
    // nullif turns a quantity sum of 0 into null, so the division gives null instead of a database
    // error.
    const QString porQtde = " / nullif(sum(" + q + "), 0)";
    const QString cmv = "coalesce(" + c.Cmv() + ", 0)";
    QString chaves;
    // Position of mvtovalor in the select list, used by the order by. The four key columns put it
    // at 5, and each column inserted before it must add 1. By item with branch stock it is 7, and
    // ranking by quantity sorts by 8. The group by names columns 1 to 4, so every variant of
    // chaves has to begin with its four keys.
    int posicaoValor = 5;
    if (c.porItem) {
        chaves = QString(c.Tem(c.o.codigoFornecedor) ? "prod.prcodigofornecedor" : "prod.codigo") + " as produtocodigo,\n  " +
                 (dmGlobal->ParamEmpresa("PRSALVARDESCCOM") == "S" ? "prod.PRDESCRICAOCOMERCIAL" : "prod.descricao") +
                 " as produtodescricao,\n  prod.prcodigofornecedor as prcodigofornecedor,\n  prod.estoque as estoque,\n";
        if (c.EstoqueFilial()) {
            // The branch balance is entries minus exits over the branch's stock places, optionally
            // limited to one place. The branch is compared as a two-digit text, so a typed "3"
            // becomes "03".
            chaves += "  (select sum(coalesce(po.poentrada, 0) - coalesce(po.posaida, 0)) from acec11po po\n"
                      "     inner join acec1401 loc on loc.codigo = po.lecodigo\n"
                      "   where po.prcodigo = prod.codigo and loc.lefilial = " +
                      StrToSQL(QString("%1").arg(f.filial.trimmed().toInt(), 2, 10, QChar('0'))) +
                      (Preenchido(f.localEstoque) ? " and po.lecodigo = " + Aspas(f.localEstoque) : QString()) +
                      ") as estoque_filial,\n";
            ++posicaoValor;
        }
        // Months of the period: whole 30-day spans; no average under one.
        const QString meses = "floor(datediff(day from cast(--#DataIni# as date) to cast(--#DataFim# as date)) / 30.0)";
        const QString media = c.Quantidade() ? "sum(" + q + ")" : "sum(coalesce(ite.valor_total_unit, 0) " + c.Termos() + ")";
        // From 01/01/2024 to 31/03/2024 there are 90 days, so three months: a movement of 900
        // shows an average of 300. Twenty days give 0 months, and the case without an else leaves
        // the average null.
        chaves += "  case when " + meses + " > 0 then " + media + " / " + meses + " end as mvtoMedia,\n";
        // The month expression occurs twice in the column, and replace changes every occurrence.
        // An invalid date becomes null, which makes the comparison unknown and the average null.
        chaves.replace("--#DataIni#", DataMedia(f.dataDe)).replace("--#DataFim#", DataMedia(f.dataAte));
        ++posicaoValor;
    } else if (c.Tem(c.o.incidencia)) {
        // The incidence percentage takes the second key position, so products of one
        // classification still fall into one row. The builder finds it by name, not by position.
        chaves = "cls.numero_cf as produtocodigo,\n  coalesce(cls.flpercincidenciaprev, 0) as flpercincidenciaprev,\n"
                 "  cls.descricao_cf as produtodescricao,\n  0 as estoque,\n";
    } else {
        chaves = "cls.numero_cf as produtocodigo,\n  cls.descricao_cf as produtodescricao,\n"
                 "  0 as prcodigofornecedor,\n  0 as estoque,\n";
    }
    // Only lines whose operation has OFENQUADRAICMS = 'O' contribute their ICMS to the credit
    // columns; the others add 0.
    const QString creditoO = "case when opit.OFENQUADRAICMS = 'O' then ";
    // The branch stock is read per product: under the supplier's code the product stays a key of its own.
    const QString porCodigoProduto = c.EstoqueFilial() && c.Tem(c.o.codigoFornecedor) ? ", prod.codigo" : "";
    // One row per key, with the aliases the builder looks up by name, so renaming one here means
    // renaming it there. The cost total is the summed quantity times the plain average of the line
    // costs: 10 units at 2 and 30 units at 4 give 40 * 3 = 120.
    r.detalhe =
        "select " + chaves +
        "  sum(coalesce(" + c.Valor() + ", 0)) as mvtovalor,\n"
        "  sum(" + q + ") as mvtoqtde,\n"
        "  sum(" + q + ") * avg(" + cmv + ") as mvtocmvtotal,\n"
        "  avg(" + cmv + ") as produtocmv,\n"
        "  max(coalesce(prod.prprecoequilibrio, 0)) as produtoptoequilibrio,\n"
        "  max(coalesce(prod.prcustomedio, 0)) as produtopcomedio,\n"
        "  sum(coalesce(ITE.meitpis, 0))" + porQtde + " as mvtopis,\n"
        "  sum(coalesce(ITE.meitpis, 0)) as mvtototalpis,\n"
        "  sum(coalesce(ITE.meitcofins, 0)) / nullif(sum(coalesce(ite.qunatidadeproduto, 1)), 0) as mvtocofins,\n"
        "  sum(coalesce(ITE.meitcofins, 0)) as mvtototalcofins,\n"
        "  sum(coalesce(ite.meitvaloricms, 0))" + porQtde + " as mvtoicms,\n"
        "  sum(coalesce(ite.meitvaloricms, 0)) as mvtototalicms,\n"
        "  sum(coalesce(ite.meitvalorsubst, 0))" + porQtde + " as totalicmsst,\n"
        "  sum(coalesce(ite.meitvalorsubst, 0)) as mvtototalicmsst,\n"
        "  avg(coalesce(ite.meitvalorsubst, 0))" + porQtde + " as mediatotalicmsst,\n"
        "  sum(coalesce(ite.meitvalorissqn, 0))" + porQtde + " as mvtoissqn,\n"
        "  sum(coalesce(ite.pco_venda, 0))" + porQtde + " as itempcovenda,\n"
        "  sum(coalesce(ite.pco_custo, 1))" + porQtde + " as itempcocusto,\n"
        "  max(" + c.Cmv() + ") as itemcmv,\n"
        "  sum(coalesce(ite.total_ipi_item,0))" + porQtde + " as TOTALIPI,\n"
        "  sum(coalesce(ite.total_ipi_item,0)) as TOTALSOMAIPI,\n"
        "  sum(" + creditoO + "coalesce(ite.meitvaloricms, 0) else 0 end) / nullif(sum(" + creditoO + q +
        " else 1 end), 0) as credito_ICMS,\n"
        "  sum(" + creditoO + "coalesce(ite.meitvaloricms, 0) else 0 end) as credito_ICMSTOTAL\n"
        "from acem1401 nf\n"
        "  inner join acem14it ite on " + kJuncaoItens + "\n"
        "  inner join acec1101 prod on prod.codigo = ite.codigoproduto\n"
        "  inner join afvc0901 op on op.cod_op = ite.cod_op\n"
        // a line with no operation of its own goes under the document's
        "  inner join afvc0901 opit on opit.COD_OP = coalesce(" + chaves::SQLOperacao("ite.meitcfop") + ", ite.cod_op)\n"
        "  left join acec1201 grup on grup.codigo = prod.grupo\n"
        "  left join augc0501 ve on ve.fcod = ite.vendedor\n"
        "  left join afvc1201 cls on cls.codigo = coalesce(prod.classificacao_fiscal, '0')\n"
        "  left join augc0301 cl on cl.codigo_cliente = ite.cod_cli\n"
        "where nf.data is not null" + filial + " and prod.codigo is not null and coalesce(ite.baixa, '') <> 'C'"
        " and nf.serie_doc <> 'AC'\n" + FiltrosCurvaSQL(f, fcTodos) +
        "group by 1, 2, 3, 4" + porCodigoProduto + "\norder by " + QString::number(posicaoValor + (c.Quantidade() ? 1 : 0)) + " desc, 1";
    return r;
}

// Runs the two statements of the curve and fills jvmdHorizontal. r must supply quExec and
// jvmdHorizontal, which are used without a test; jvmdFiltros may be null.
void CarregaDadosCurvaABCPorItem(const TFiltrosProdutoRelatorio& f, TResultadosProdutoRelatorio& r)
{
    TraceScope t("[TfmProdutosRelatorios64.CarregaDadosCurvaABCPorItem]");
    const InstrucoesCurvaItem sql = InstrucoesCurvaABCPorItem(f);
    db::Query& total = *r.quExec;
    total.Close();
    total.SetSQLText(sql.total);
    if (bDetectarErroSQL) MostraAviso(sql.total);
    // Lives until the loader returns, so the builder's own phase is nested inside it and shares
    // its bar.
    const FaseRelatorio fase("Aguarde. Preparando Dados do Relatório... ");
    total.Open();
    // The statement has no group by, so it returns exactly one row; when nothing matches, its sum
    // is null.
    const double totalGeral = TotalGeralCurva(total.Fields(0).AsFloat());

    std::unique_ptr<db::Query> detalhe = CriarIBQueryComNomeePai("quABCTmp");
    detalhe->SetSQLText(sql.detalhe);
    if (bDetectarErroSQL) MostraAviso(sql.detalhe);
    detalhe->Open();
    detalhe->FetchAll();
    // Read after FetchAll, since the builder takes this number as the count of rows it will walk.
    iContSplashForm = detalhe->RecordCount();
    if (f.relatorio == kCurvaPorItem && r.jvmdFiltros && r.jvmdFiltros->Active() && !r.jvmdFiltros->IsEmpty()) {
        r.jvmdFiltros->Edit();
        r.jvmdFiltros->Post();
    }
    detalhe->First();
    // With no detail rows the builder is not called, so no headings or zero totals are written.
    if (!detalhe->IsEmpty()) MontarRelatorioCurvaABCPorItem(f, *detalhe, totalGeral, *r.jvmdHorizontal);
}

namespace {

double Campo(db::DataSet& q, const char* nome)
{
    // The two reports select different columns: MVTOMEDIA exists by item only, and
    // FLPERCINCIDENCIAPREV only with the incidence option. A column that is absent reads as 0.
    const db::Field* c = q.FindField(nome);
    return c ? c->AsFloat() : 0.0;
}

// Reads a shown amount back ("1.234,56").
double Mostrado(db::DataSet& t, int coluna)
{
    QString s = t.Fields(coluna).AsString().trimmed();
    s.remove('.');
    s.replace(',', '.');
    bool ok = false;
    const double v = s.toDouble(&ok);
    // A blank cell, or one that does not parse, counts as 0, so columns never written do not
    // disturb the margin.
    return ok ? v : 0.0;
}

// Margin and percentage of the current row rebuilt from its shown values.
void ReescreveMargem(db::MemTable& t)
{
    // Value less cost, PIS, COFINS, ICMS, ICMS ST and IPI, plus the ICMS credit, all from the
    // total columns. For example, 1000 - 600 - 10 - 40 - 100 - 50 - 30 + 20 = 190, which is 19,00
    // percent of 1000. Reading the shown text makes the margin agree with the rounded amounts in
    // the grid.
    const double margem = Mostrado(t, 1) - Mostrado(t, 3) - Mostrado(t, 6) - Mostrado(t, 8) - Mostrado(t, 10) -
                          Mostrado(t, 12) - Mostrado(t, 20) + Mostrado(t, 15);
    const double col1 = Mostrado(t, 1);
    t.Edit();
    t.Fields(17).SetAsString(Num(margem));
    t.Fields(18).SetAsString(Num(col1 > 0 ? margem / col1 * 100 : 0));
    t.Post();
}

// Accumulator 18: the margin percentage of the sums.
double PercentualMargem(const std::vector<double>& a, bool totalMargemCMV)
{
    // With a value of 1000 and a margin of 190 the result is 19. Without a positive value, and
    // with the total-margin option ticked, the percentage is taken on the cost: a value of 0
    // against a cost of 200 gives -100.
    if (a[1] > 0) return a[17] * 100 / a[1];
    if (totalMargemCMV && a[3] > 0) return (a[1] - a[3]) * 100 / a[3];
    return 0;
}

} // namespace

// Walks q from its current row to the end, so it must stand on the first row and hold at least
// one. The rows must come in descending order of the ranking column, and totalGeral must be the
// total of that same column and not zero.
void MontarRelatorioCurvaABCPorItem(const TFiltrosProdutoRelatorio& f, db::DataSet& q, double totalGeral,
                                    db::MemTable& t)
{
    TraceScope rastro("[TfmProdutosRelatorios64.MontarRelatorioCurvaABCPorItem]");
    const CurvaItem c(f);
    const auto R = &Arredonda2Monetario;
    // The margin is rebuilt from the shown values only by item and with ICMS ST, ICMS credit and
    // freight/IPI all ticked.
    const bool reescreve = c.porItem && c.Tem(c.o.icmsST) && c.Tem(c.o.creditoICMS) && c.Tem(c.o.freteIPI);
    const bool totalMargemCMV = c.Tem(c.o.totalMargemCMV);
    const bool incidencia = c.Tem(c.o.incidencia);
    const bool estoqueFilial = c.EstoqueFilial();
    const char* ranking = c.Quantidade() ? "MVTOQTDE" : "MVTOVALOR";
    FaseRelatorio fase("Aguarde. Organizando Dados do Relatório... ", iContSplashForm);
    ClassificacaoCurva classes(totalGeral, R);
    // Indexes are grid columns, so index 0, the description, stays unused. classe is emptied at
    // each change of class, while geral gathers the closed classes.
    std::vector<double> classe(30, 0.0), geral(30, 0.0);
    // Its destructor also runs when an abort or an error leaves the loop, so the grid does not
    // stay with its controls disabled.
    struct Fim {
        db::MemTable& t;
        ~Fim()
        {
            if (t.Active()) t.First();
            t.EnableControls();
        }
    } fim{t};
    t.DisableControls();
    if (!t.Active()) t.Open();

    // Order matters: the total row is added first, ReescreveMargem then works on that current row,
    // and the sums move to geral before they are cleared. Entry 18 is carried along as well, but a
    // sum of percentages has no meaning and is replaced before the final total.
    const auto fecha = [&](const QString& letra) {
        TotalizarCurvaJV(t, letra, classe);
        if (reescreve) ReescreveMargem(t);
        for (int i = 1; i <= 29; ++i) geral[i] += classe[i];
        std::fill(classe.begin(), classe.end(), 0.0);
    };
    QString anterior;
    const db::Field* fornecedor = q.FindField("PRCODIGOFORNECEDOR");
    for (; !q.Eof(); q.Next()) {
        fase.Avanca();
        const double credito = c.Tem(c.o.creditoICMS) ? Campo(q, "CREDITO_ICMSTOTAL") : 0.0;
        const QString atual = classes.Classifica(Campo(q, ranking));
        if (atual != anterior) {
            // A opens the curve, so there is nothing to close before it. At B or C the previous
            // class receives its total row before the new heading is added.
            if (atual != "A") fecha(anterior);
            AdicionaRegistroMemoryTable(t, "CURVA " + atual, 0);
        }

        std::array<double, 27> v{};
        // Marks the columns this report really fills. The unmarked ones stay blank in the grid and
        // out of the sums.
        std::array<bool, 27> soma{};
        const auto col = [&](int i, double valor) {
            v[i] = valor;
            soma[i] = true;
        };
        const double mvtoValor = Campo(q, "MVTOVALOR"), cmvTotal = Campo(q, "MVTOCMVTOTAL");
        // With the ICMS ST option the tax is added to the shown value, while mvtoValor itself
        // stays without it for the margin below.
        col(1, mvtoValor + (c.porItem && c.Tem(c.o.icmsST) ? Campo(q, "MVTOTOTALICMSST") : 0.0));
        col(2, Campo(q, "MVTOQTDE"));
        col(3, cmvTotal);
        col(4, Campo(q, "ITEMCMV"));
        // The order of this list is the column layout: the names go to columns 5 to 16, so
        // MVTOTOTALPIS lands in 6 and CREDITO_ICMSTOTAL in 15, where ReescreveMargem expects them.
        const char* const impostos[] = {"MVTOPIS", "MVTOTOTALPIS", "MVTOCOFINS", "MVTOTOTALCOFINS", "MVTOICMS",
                                        "MVTOTOTALICMS", "TOTALICMSST", "MVTOTOTALICMSST", "MEDIATOTALICMSST",
                                        "CREDITO_ICMS", "CREDITO_ICMSTOTAL", "MVTOISSQN"};
        for (int i = 0; i < 12; ++i) col(5 + i, Campo(q, impostos[i]));

        // Gross margin: the first rule that applies; a unit margin whose divisor rounds to 0 falls through.
        const double pcoVenda = Campo(q, "ITEMPCOVENDA");
        double margem = 0;
        bool feita = false;
        // When several of these options are ticked the order of the list decides, starting with
        // the item's cost price.
        const std::pair<int, const char*> unitarias[] = {{c.o.pcoCusto, "ITEMPCOCUSTO"},
                                                         {c.o.pcoMedio, "PRODUTOPCOMEDIO"},
                                                         {c.o.cmv, "ITEMCMV"},
                                                         {c.o.ptoEquilibrio, "PRODUTOPTOEQUILIBRIO"}};
        for (const auto& [opcao, divisor] : unitarias)
            if (!feita && c.Tem(opcao) && R(Campo(q, divisor)) > 0) {
                // The unit margin is a quotient, not a difference: a sale price of 15 over a cost
                // of 10 gives 1,5.
                margem = R(pcoVenda / Campo(q, divisor));
                feita = true;
            }
        if (!feita && c.porItem && c.Tem(c.o.icmsST))
            margem = R(mvtoValor - cmvTotal - Campo(q, "MVTOTOTALPIS") - Campo(q, "MVTOTOTALCOFINS") -
                       Campo(q, "TOTALSOMAIPI") - Campo(q, "MVTOTOTALICMS") - Campo(q, "MVTOTOTALICMSST") + credito);
        else if (!feita)
            margem = R(mvtoValor - cmvTotal - Campo(q, "MVTOTOTALICMS") - Campo(q, "MVTOTOTALPIS") -
                       Campo(q, "MVTOTOTALCOFINS") + credito);
        col(17, margem);
        double percentual = 0;
        // Without a positive value there is nothing to take a percentage of, so the total-margin
        // option falls back to the cost, as in PercentualMargem.
        if (R(mvtoValor) > 0) percentual = R(margem / mvtoValor * 100);
        else if (totalMargemCMV && cmvTotal > 0) percentual = (mvtoValor - cmvTotal) * 100 / cmvTotal;
        // Set directly and not through col, so it is written to the row but not summed; the class
        // percentage is worked out from the summed amounts.
        v[18] = percentual;

        const double perc = Campo(q, "FLPERCINCIDENCIAPREV");
        // Columns 19 and 21 change meaning with the incidence option: the percentage and its
        // amount on the cost, so 200 at 4.5 gives 9, instead of the unit IPI and the unit cost
        // price.
        col(19, incidencia ? perc : Campo(q, "TOTALIPI"));
        col(20, Campo(q, "TOTALSOMAIPI"));
        col(21, incidencia ? (cmvTotal != 0 && perc != 0 ? cmvTotal * perc / 100 : 0.0) : Campo(q, "ITEMPCOCUSTO"));
        if (c.porItem) {
            col(22, pcoVenda);
            col(23, Campo(q, "ESTOQUE"));
            col(24, Campo(q, "MVTOMEDIA"));
            if (estoqueFilial) col(25, Campo(q, "ESTOQUE_FILIAL"));
        }

        try {
            t.Append();
            t.Fields(0).SetAsString(q.FieldByName("PRODUTOCODIGO").AsString().trimmed() + " - " +
                                    q.FieldByName("PRODUTODESCRICAO").AsString().trimmed());
            // Column 4, the unit cost, shows up to four decimals, 1.2345 as "1,2345"; the others
            // show two.
            for (int i = 1; i <= 25; ++i)
                if (soma[i] || i == 18) t.Fields(i).SetAsString(Num(v[i], i == 4 ? "###,###,##0.00##" : kMascara));
            // The classification curve with incidence selects no supplier code, so the field may
            // be null and column 26 stays blank.
            if (fornecedor) t.Fields(26).SetAsString(fornecedor->AsString().trimmed());
            t.Post();
        } catch (const db::EAbort&) {
            throw;
        } catch (const std::exception& e) {
            // Drops the half-filled row, so the table is back in browse state before the loop goes
            // on.
            if (t.State() != db::DataSetState::dsBrowse) t.Cancel();
            MostraAviso(QStringLiteral("Falha ao adicionar registro no MemoryTable") + "\n" + TratarExcecao(e));
        }
        for (int i = 1; i <= 25; ++i)
            if (soma[i]) classe[i] += R(v[i]);
        // Recomputed from the running sums after each row, so the value is ready whenever the
        // class closes.
        classe[18] = PercentualMargem(classe, totalMargemCMV);
        // The row's shown margin is rebuilt after the sums have taken the computed one; the total
        // row gets its own rebuild in fecha.
        if (reescreve) ReescreveMargem(t);
        anterior = atual;
    }
    // No change of class follows the last row, so its class is closed here. This has to come
    // before the overall total, because fecha is what adds the class to geral.
    fecha(anterior);
    AdicionaRegistroMemoryTable(t, "TOTAL CURVAS ", 0);
    if (reescreve && geral[1] > 0) {
        // The same columns and signs as in ReescreveMargem, but taken from the summed numbers
        // instead of the shown text.
        geral[17] = geral[1] - geral[3] - geral[6] - geral[8] - geral[10] - geral[12] - geral[20] + geral[15];
        geral[18] = geral[17] / geral[1] * 100;
    } else {
        geral[18] = PercentualMargem(geral, totalMargemCMV);
    }
    // The blank class makes the amounts go into the "TOTAL CURVAS " row added above, not into a
    // new one.
    TotalizarCurvaJV(t, {}, geral);
}

// ---- dispatch

namespace {

// Ties a report name, compared in full as UTF-8, to the name of its loader. Several reports may
// share a loader, which then tells them apart by the report name in the filters.
struct LinhaDespacho {
    const char* relatorio;
    const char* carregador;
};
// Report name -> loader; the routines of the loaders that land later are registered by name.
const LinhaDespacho kDespacho[] = {
    {"Análise de Inventário", "CarregaDadosAnaliseInventario"},
    {"Curva ABC > Por Item", "CarregaDadosCurvaABCPorItem"},
    {"Curva ABC > Por Classificação Fiscal", "CarregaDadosCurvaABCPorItem"},
    {"Por Percentual de Desconto", "CarregaDadosCurvaABCPercentualDesconto"},
    {"Curva ABC > Por Cliente", "CarregaDadosCurvaABCPorClienteFornecedor"},
    {"Curva ABC > Por Vendedor", "CarregaDadosCurvaABCPorClienteFornecedor"},
    {"Curva ABC > Por Fornecedor", "CarregaDadosCurvaABCPorClienteFornecedor"},
    {"Curva ABC > Por Fabricante", "CarregaDadosCurvaABCPorClienteFornecedor"},
    {"Curva ABC > Por Grupo", "CarregaDadosCurvaABCPorClienteFornecedor"},
    {"Curva ABC > Grupo Econômico", "CarregaDadosCurvaABCGrupoEco"},
    {"Curva ABC > Em 3 Níveis", "CarregaDadosCurvaABC3Niveis"},
    {"Faturamento > Diário com Contas a Receber", "CarregaDadosDiarioNFContasReceber"},
    {"Faturamento > Mês a Mês", "CarregaDadosMesAMes"},
    {"Faturamento > Por Fabricante", "CarregaDadosPorFabricante"},
    {"Por Código (Consumo)", "CarregaDadosPorCodigo"},
    {"Pedidos > Por Vendedor", "CarregaDadosPedidoPorVendedor"},
    {"Itens Sem Movimento", "CarregaDadosItensSemMovimento"},
    {"Alterações de Custo Médio (Log)", "CarregaDadosItensLogCustos"},
    {"Relatório de Metas", "CarregaDadosRelatorioMetas"},
    {"Por Origem", "CarregaDadosPorOrigem"},
    {"Por Código Total Grupo", "CarregarDadosRelatorioPorCodigoTotalGrupo"},
};

std::map<QString, CarregadorProdutoRelatorio>& Rotinas()
{
    // Being local to the function, the map is built on the first call, so a registration made
    // during static initialisation already finds it.
    static std::map<QString, CarregadorProdutoRelatorio> r = {{"CarregaDadosCurvaABCPorItem", &CarregaDadosCurvaABCPorItem}};
    return r;
}

} // namespace

void RegistrarCarregadorProdutoRelatorio(const QString& carregador, CarregadorProdutoRelatorio rotina)
{
    // Registering a name again replaces the earlier routine.
    Rotinas()[carregador] = std::move(rotina);
}

const DespachoProdutoRelatorio* DespachoDoRelatorio(const QString& relatorio)
{
    // The result points to one record per thread, and the next successful lookup on that thread
    // overwrites it. A caller that needs it longer must copy it.
    static thread_local DespachoProdutoRelatorio d;
    for (const LinhaDespacho& l : kDespacho)
        if (relatorio == QString::fromUtf8(l.relatorio)) {
            d.carregador = QString::fromLatin1(l.carregador);
            const auto it = Rotinas().find(d.carregador);
            // A report in the table whose loader was not registered comes back with an empty
            // rotina, so callers must test that as well as the nullptr of an unknown report.
            d.rotina = it == Rotinas().end() ? CarregadorProdutoRelatorio() : it->second;
            return &d;
        }
    return nullptr;
}

namespace {

// The two statements under every option that changes their text, for the test that prepares them.
const RegistroInstrucoes instrucoesCurvas{"TfmProdutosRelatorios64.CurvaABCPorItem", [] {
    QStringList l;
    TFiltrosProdutoRelatorio f;
    f.dataDe = QDate(2024, 1, 1);
    f.dataAte = QDate(2024, 3, 31);
    for (QString* s : {&f.produtoDe, &f.produtoAte, &f.clienteDe, &f.clienteAte, &f.filial, &f.ramoIni, &f.ramoFin,
                       &f.estado, &f.grupoDe, &f.grupoAte, &f.fornecedorDe, &f.fornecedorAte, &f.vendedorDe,
                       &f.vendedorAte, &f.comprador, &f.colecao, &f.localEstoque, &f.origem, &f.grupoEconomicoIni,
                       &f.grupoEconomicoFin})
        *s = "1";
    f.tiposOperacao = "'1', '2'";
    f.series = "'1'";
    f.ocultaColecaoFechada = true;
    f.tipoPessoa = "Física";
    // Two reports, two variants and two statements give eight texts.
    for (const QString& r : {kCurvaPorItem, kCurvaPorCF})
        for (int variante = 0; variante < 2; ++variante) {
            f.relatorio = r;
            // Sixteen entries cover the highest index in use, 15. Variant 0 ticks just option 0,
            // which neither option table names, so it yields the plain statements; variant 1 ticks
            // all the others.
            f.opcoes.assign(16, variante == 1);
            f.opcoes[0] = variante == 0;
            f.rotuloSerie = variante ? "Exceto Série:" : "Série:";
            f.rotuloGrupo = variante ? "Grupo Pai:" : "Grupo:";
            f.rotuloCliente = variante ? "Código Fornecedor de:" : "Código Cliente de:";
            // Variant 0 prepares the seller filter as a range, variant 1 as a list of codes.
            f.vendedorAteVisivel = variante == 0;
            const InstrucoesCurvaItem i = InstrucoesCurvaABCPorItem(f);
            l << i.total << i.detalhe;
        }
    return l;
}};

} // namespace
