/*
 * Builds the ABC curve reports of the product centre: the customer, supplier, seller, manufacturer
 * and group curves, the economic group curve, the three-level curve and the discount ranking. For
 * each report one function turns the filter state into SQL text, a loader runs it and works out
 * the total, and rows are written to a result table, in most cases by a separate builder. The
 * partner and economic group curves walk the detail query twice, first to learn the class sums and
 * then to write rows, so the query order and the total must stay the same between the passes. The
 * loaders are registered by name for the dispatch, and the statements are also registered with all
 * filters filled so that a test can prepare them.
 */
#include "reportcentres/uProdutoRelatoriosCurvasABC.h"
#include "reportcentres/uProdutoRelatoriosApoio.h"
#include "core/uDataMod.h"
#include "core/uExcecao.h"
#include "core/uInstrucoes.h"
#include "core/uSQL.h"
#include "core/uSessao.h"
#include "platform/db/Errors.h"
#include "platform/db/Field.h"
#include "platform/db/FieldFormat.h"
#include "platform/db/MemTable.h"
#include "platform/db/Query.h"
#include "platform/ui/DBGrid.h"
#include "shared/uGlobal.h"
#include <QColor>
#include <memory>

namespace {

// The share of the grand total keeps every digit, but never shows fewer than two decimals ("70,00").
QString CvParteTotal(double v)
{
    // Traced with "12,5": the comma is at index 2 and one digit follows it, so one zero is added
    // and "12,50" returns. "12,3456" already has two or more decimals and passes unchanged.
    QString t = TextoNumeroRelatorio(v);
    const qsizetype virgula = t.indexOf(',');
    if (virgula < 0) return t + ",00";
    while (t.size() - virgula - 1 < 2) t += '0';
    return t;
}

// Mask of the amounts and percentages written as text; the economic group table holds numbers
// instead and formats them through its own field mask.
const QString kCvMascara = "###,###,##0.00";
// These names are compared with the filter state's relatorio as whole text and are also the keys
// of the CvPartes table. A name changed here but not where the report is chosen would silently
// fall back to the customer curve in CvParteDe.
const QString kCvPorCliente = "Curva ABC > Por Cliente";
const QString kCvPorFornecedor = "Curva ABC > Por Fornecedor";
const QString kCvPorVendedor = "Curva ABC > Por Vendedor";
const QString kCvPorFabricante = "Curva ABC > Por Fabricante";
const QString kCvPorGrupo = "Curva ABC > Por Grupo";

QString CvNum(double v) { return db::FormatFloat(kCvMascara, v); }

// A column the query does not have reads as 0. The builders share this reader across queries with
// different select lists, so a misspelled column name shows up as zeros and not as an error.
double CvCampo(db::DataSet& q, const char* nome)
{
    const db::Field* c = q.FindField(nome);
    return c ? c->AsFloat() : 0.0;
}

// An absent column gives a blank text, as a column holding only spaces does after the trim.
// Callers that must tell the two apart, such as for VENDEDOR and CIDADE, test FindField first.
QString CvTexto(db::DataSet& q, const char* nome)
{
    const db::Field* c = q.FindField(nome);
    return c ? c->AsString().trimmed() : QString();
}

// The value terms of options 2 to 5, in index order.
QString CvTermos(const TFiltrosProdutoRelatorio& f)
{
    // Each term starts with its own operator because it is spliced straight after the item value
    // inside a sum. The first one is subtracted and the other three are added.
    static const char* const termos[] = {" - coalesce(ite.meitdescontorateado,0) ", " + coalesce(ite.MEITDESPESASRATEADO,0) ",
                                         " + coalesce(ite.MEITSEGURORATEADO,0) ", " + coalesce(ite.meitfreterateado,0) "};
    QString t;
    // Index i of the table answers to option 2 + i. With options 2 and 4 ticked the result
    // subtracts the apportioned discount and adds the apportioned insurance; with none ticked it
    // is empty and the plain item value is summed.
    for (int i = 0; i < 4; ++i)
        if (f.Opcao(2 + i)) t += termos[i];
    return t;
}

// Items belong to a note only when all five columns agree: document, partner, series, operation
// and place. Dropping one would join items of other notes that share the rest, and their values
// would be counted more than once.
const QString kCvJuncaoItens = "ite.documento = nf.documento and ite.cod_cli = nf.cod_cli and ite.serie = nf.serie_doc "
                               "and ite.cod_op = nf.operacao_doc and ite.melocal = nf.local_doc";

// Each city bound alone, when the report joins the city.
QString CvCidade(const TFiltrosProdutoRelatorio& f)
{
    QString s;
    if (!f.cidadeIni.trimmed().isEmpty()) s += " and cd.codigo >= " + StrToSQL(f.cidadeIni.trimmed()) + "\n";
    if (!f.cidadeFin.trimmed().isEmpty()) s += " and cd.codigo <= " + StrToSQL(f.cidadeFin.trimmed()) + "\n";
    return s;
}

// Call it after the statement text is set and before Open, so that a statement the database
// refuses has already been shown. It does nothing unless bDetectarErroSQL is on.
void CvMostraSQL(const QString& rotulo, db::Query& q)
{
    if (bDetectarErroSQL) MostraAvisoExtenso(rotulo, GetSQLtextComParametros(q), false, "Confirmação");
}

// Edits and posts the current row of the filter table without changing a value. A missing, closed
// or empty table is skipped, since there is then no row to edit.
void CvPostaFiltros(TResultadosProdutoRelatorio& r)
{
    if (r.jvmdFiltros && r.jvmdFiltros->Active() && !r.jvmdFiltros->IsEmpty()) {
        r.jvmdFiltros->Edit();
        r.jvmdFiltros->Post();
    }
}

// Position of the last class reached, used as the number of classes when the class percentages are
// averaged in the last total row. A blank class counts as 1, so the result can always be a
// divisor.
int CvNumeroClasse(const QString& c) { return c == "A" ? 1 : c == "B" ? 2 : c == "C" ? 3 : 1; }

// Picks the class sum of the first pass as the divisor of a row's share. A class that is none of
// the three letters gives 1, which keeps the division defined.
double CvTotalClasse(const ClassesCurva& c, const QString& classe)
{
    if (classe == "A") return c.somaA;
    if (classe == "B") return c.somaB;
    if (classe == "C") return c.somaC;
    return 1;
}

// A share that must not divide by 0: the class totals of the pre-pass can be 0 when every row of a class is.
double CvParte(double valor, double total) { return total != 0 ? valor / total * 100 : 0.0; }

// ---- the partner and group curves as data

struct CvParteRelatorio {
    QString relatorio, chave, juncoes, sentido, estado, extras, vendedorExtra, agrupa, ordemValor, ordemQtde;
    // `pessoa` adds the person type filter, `cidade` the city bounds, and `cliente` the activity
    // and economic group filters. Set one only where `juncoes` brings in the tables its conditions
    // name.
    bool pessoa = false, cidade = false, cliente = false;
};

const QString kCvJuncaoCliente = " left join augc0301 cl on cl.codigo_cliente = nf.cod_cli\n";
const QString kCvJuncaoRamo = " left join ramo rm on cl.ramo = rm.cod_ramo\n";
// Stands in for the state and activity columns where a curve does not show them, so that the
// columns after it keep their positions and the builder still finds UF and RAMO.
const QString kCvExtrasVazios = " ,cast('' as varchar(2)) as UF,\r cast('' as varchar(35)) as RAMO";

const std::vector<CvParteRelatorio>& CvPartes()
{
    // Positions traced for the customer curve: 1 to 3 are code, name and seller, 4 is the value, 5
    // the quantity, 6 to 8 state, activity and city, 9 the seller code. Hence it groups by all but
    // 4 and 5 and orders by 4 or 5. The other curves have two leading columns, which puts value
    // and quantity at 3 and 4. The group curve has no direction condition, so incoming and
    // outgoing notes both enter it.
    static const std::vector<CvParteRelatorio> p = {
        {kCvPorCliente, " cl.codigo_cliente as CODIGO, \r cl.nome as NOME, \r vend.fnome as vendedor,\r",
         kCvJuncaoCliente + " left join augc1601 cd on cd.codigo = cl.rccodigo\n"
                            " left join augc0501 vend on vend.fcod = cl.codigo_representacao and vend.ftipo = 'V'\n" +
             kCvJuncaoRamo,
         " and nf.entrada_saida = 'S' ", "cl.estado", " ,cl.estado as UF,\r coalesce(rm.desc_ramo,'') as RAMO, \r cl.cidade as cidade",
         ",\r vend.fcod as cod_vend", " Group by 1, 2, 3, 6, 7, 8 ,9", " Order by 4 desc, 1 ", " Order by 5 desc, 1 ", true, true,
         true},
        {kCvPorFornecedor, " fo.fcod as CODIGO, \r fo.fnome as NOME, \r",
         " left join augc0501 fo on fo.fcod = nf.cod_cli\n" + kCvJuncaoCliente +
             " left join augc1601 cd on fo.rccodigo = cd.codigo\n" + kCvJuncaoRamo,
         " and nf.entrada_saida = 'E' ", "fo.fuf", kCvExtrasVazios, ",\r ve.fcod as cod_vend", " Group by 1, 2, 5, 6, 7 ",
         " Order by 3 desc, 1 ", " Order by 4 desc, 1 ", true, true, false},
        {kCvPorVendedor, " ve.fcod as CODIGO, \r ve.fnome as NOME, \r", kCvJuncaoCliente + kCvJuncaoRamo,
         " and nf.entrada_saida = 'S' ", "ve.fuf", kCvExtrasVazios, ",\r ve.fcod as cod_vend", " Group by 1, 2, 5, 6 ",
         " Order by 3 desc, 1 desc", " Order by 4 desc, 1 desc", false, false, false},
        {kCvPorGrupo, " grup.codigo as CODIGO, \r grup.descricao as NOME, \r", kCvJuncaoCliente + kCvJuncaoRamo, "", "ve.fuf",
         kCvExtrasVazios, ",\r cast('' as varchar(5)) as cod_vend", " Group by 1, 2, 5, 6, 7 ", " Order by 3 desc, 1 desc",
         " Order by 4 desc, 1 desc", false, false, false},
        {kCvPorFabricante, " fo.fcod as CODIGO, \r fo.fnome as NOME, \r",
         " left join augc0501 fo on fo.fcod = prod.fofabricante\n" + kCvJuncaoCliente + kCvJuncaoRamo,
         " and nf.entrada_saida = 'S' ", "fo.fuf", kCvExtrasVazios, ",\r cast('' as varchar(5)) as cod_vend",
         " Group by 1, 2, 5, 6, 7 ", " Order by 3 desc, 1 desc", " Order by 4 desc, 1 desc", false, false, false},
    };
    return p;
}

// The reference points into the static table and stays valid for the whole run. An unknown report
// name gets the first entry, the customer curve, so that entry must remain first.
const CvParteRelatorio& CvParteDe(const QString& relatorio)
{
    for (const CvParteRelatorio& p : CvPartes())
        if (p.relatorio == relatorio) return p;
    return CvPartes().front();
}

} // namespace

// ---- partner and group curves

InstrucoesCurvaParceiro InstrucoesCurvaABCPorClienteFornecedor(const TFiltrosProdutoRelatorio& f)
{
    const CvParteRelatorio& p = CvParteDe(f.relatorio);
    // Option 1 ranks by quantity instead of value. It has to change the total statement and the
    // detail order together, and the builder reads the same option to pick its ranking column;
    // otherwise the shares would divide one measure by the other.
    const bool quantidade = f.Opcao(1);
    const QString termos = CvTermos(f);
    QString sentido = p.sentido + " and nf.serie_doc <> 'AC' ";
    unsigned conjunto = fcPeriodo | fcProduto | fcFilial | fcEstado | fcCliente | fcFornecedor | fcGrupo | fcVendedor |
                        fcComprador | fcTiposOperacao | fcSeries | fcCancelados;
    // These two filters are left to the customer curve, the one whose entry sets `cliente`.
    if (p.cliente) conjunto |= fcRamo | fcGrupoEconomico;
    // The person type belongs to the direction condition of the two partner curves.
    if (p.pessoa) sentido += FiltrosCurvaSQL(f, fcTipoPessoa, p.estado);
    // The state filter follows the partner being ranked: `p.estado` is the state column of the
    // customer, supplier or seller, depending on the entry.
    const QString filtros = FiltrosCurvaSQL(f, conjunto, p.estado) + (p.cidade ? CvCidade(f) : QString());
    const QString filial = dmGlobal->SQLFiltroFilial("acem1401", "nf");
    const QString comuns = "from acem1401 nf\n left join acem14it ite on " + kCvJuncaoItens + "\n";

    InstrucoesCurvaParceiro r;
    // Returns one number, the divisor of the percentages: the quantity sum with option 1, else the
    // value sum with the ticked terms. `p.juncoes` comes after the product and seller joins
    // because the manufacturer entry joins through prod.fofabricante.
    r.total = "select sum(" +
              (quantidade ? QString("coalesce(ite.qunatidadeproduto, 0)") : "coalesce(ite.valor_total_unit, 0)" + termos) +
              ")\n" + comuns +
              " left join afvc0901 op on op.cod_op = nf.operacao_doc\n"
              " left join acec1101 prod on prod.codigo = ite.codigoproduto\n"
              " left join augc0501 ve on ve.fcod = ite.vendedor\n" +
              p.juncoes + " left join acec1201 grup on grup.codigo = prod.grupo\n where nf.data is not null " + filial +
              sentido + "\n" + filtros;
    // Value and quantity are both selected whatever the ranking, because the report shows both;
    // only the closing order clause differs. The coalesce around ite.baixa keeps items where it is
    // null, as a null compared with <> is not true and would drop the row.
    r.detalhe = "select " + p.chave + " sum(coalesce(ite.valor_total_unit, 0)" + termos + ") as MVTOVALOR,\r" +
                " sum(coalesce(ite.qunatidadeproduto, 0)) as MVTOQTDE\r" + p.extras + p.vendedorExtra + "\n" + comuns +
                " left join acec1101 prod on prod.codigo = ite.codigoproduto\n"
                " left join acec1201 grup on grup.codigo = prod.grupo\n"
                " left join afvc1201 cls on cls.codigo = coalesce(prod.classificacao_fiscal, '0')\n"
                " left join afvc0901 op on op.cod_op = nf.operacao_doc\n"
                " left join augc0501 ve on ve.fcod = ite.vendedor\n" +
                p.juncoes + " where nf.data is not null " + filial + " and prod.codigo is not null " +
                " and coalesce(ite.baixa, '') <> 'C' " + sentido + "\n" + filtros + p.agrupa +
                (quantidade ? p.ordemQtde : p.ordemValor);
    return r;
}

void CarregaDadosCurvaABCPorClienteFornecedor(const TFiltrosProdutoRelatorio& f, TResultadosProdutoRelatorio& r)
{
    TraceScope t("[TfmProdutosRelatorios64.CarregaDadosCurvaABCPorClienteFornecedor]");
    const InstrucoesCurvaParceiro sql = InstrucoesCurvaABCPorClienteFornecedor(f);
    db::Query& total = *r.quExec;
    total.Close();
    total.SetSQLText(sql.total);
    CvMostraSQL("SQL Curva ABC Total do movimento", total);
    total.Open();
    double totalGeral = total.Fields(0).AsFloat();
    // A total that vanishes at two decimals becomes 1, since the builder divides every row by it.
    // A total of 0.004, for instance, is replaced by 1.
    if (Trunc2Casas(totalGeral) == 0) totalGeral = 1;

    std::unique_ptr<db::Query> detalhe = CriarIBQueryComNomeePai("quABCTmp");
    detalhe->SetSQLText(sql.detalhe);
    CvMostraSQL("SQL Curva ABC movimento detalhado", *detalhe);
    // Must come before the detail query is opened and the builder starts; only the customer and
    // group curves post the filter row here.
    if (f.relatorio == kCvPorCliente || f.relatorio == kCvPorGrupo) CvPostaFiltros(r);
    detalhe->Open();
    // All rows are fetched before the count is taken, so that the progress maximum covers the
    // whole result and not just the rows read so far.
    detalhe->FetchAll();
    iContSplashForm = detalhe->RecordCount();
    detalhe->First();
    // The builder relies on having at least one row, so an empty search stops here and leaves the
    // result table untouched.
    if (!detalhe->IsEmpty()) MontarRelatorioCurvaABCPorClienteFornecedor(f, *detalhe, totalGeral, *r.jvmdVertical);
}

// Writes a totals row into columns 1 to 22; index i of `totais` goes to column i and index 0 is
// ignored because column 0 holds the label. A class that is not blank first appends a "TOTAL" row.
// With a blank class the caller must have just appended its own row, as the totals go into the
// current one.
void TotalizarCurva(const TFiltrosProdutoRelatorio& f, db::DataSet& t, const QString& classe, bool flag,
                    const std::vector<double>& totais)
{
    try {
        if (!classe.trimmed().isEmpty()) AdicionaRegistroClientDataSet(t, "TOTAL", 0);
        const bool porCliente = f.relatorio == kCvPorCliente;
        for (int i = 1; i <= 22 && i < int(totais.size()); ++i) {
            // In the customer curve columns 7 to 10 hold texts (state, activity, seller code,
            // city), so no number is written there. The discount ranking depends on this test
            // being tied to the customer report, as its totals use columns 8 and 9.
            if (porCliente && i >= 7 && i <= 10) continue;
            // Column 11 is filled only when the caller asks for it through `flag`.
            if (i == 11 && !flag) continue;
            Log("[TfmProdutosRelatorios64.TotalizarCurva]", "Coluna " + QString::number(i) + ": " + CvNum(totais[i]));
            EditaRegistroClientDataSet(t, CvNum(totais[i]), i);
        }
    } catch (const db::EAbort&) {
        // An EAbort goes on to the caller, so the whole build stops; other exceptions are handed
        // to TratarExcecaoBanco with this routine's name.
        throw;
    } catch (const std::exception& e) {
        TratarExcecaoBanco("TfmProdutosRelatorios64.TotalizarCurva", e);
    }
}

// Needs the query sorted by the ranking column in descending order, since classes are given by
// running sums, and needs at least one row: with none, the last class would stay blank and the
// closing totals would have no row of their own.
void MontarRelatorioCurvaABCPorClienteFornecedor(const TFiltrosProdutoRelatorio& f, db::DataSet& q, double totalGeral,
                                                 db::DataSet& t)
{
    TraceScope rastro("[TfmProdutosRelatorios64.MontarRelatorioCurvaABCPorClienteFornecedor]");
    const auto R = &Trunc2Casas;
    const char* ranking = f.Opcao(1) ? "MVTOQTDE" : "MVTOVALOR";
    const MontagemTabelaRelatorio fim(t);
    if (!t.Active()) t.Open();

    // First pass: only the class sums are wanted. A row's share of its class can be written only
    // when the sum of the whole class is known, and that includes rows still to come.
    ClassificacaoCurva previa(totalGeral, R);
    for (q.First(); !q.Eof(); q.Next()) previa.Classifica(CvCampo(q, ranking));
    const ClassesCurva totaisClasse = previa.Classes();

    // The second pass starts a fresh classifier with the same total and rounding, so it repeats
    // the decisions of the first. If the two differed, rows would be divided by the sum of a class
    // they are not in.
    ClassificacaoCurva classes(totalGeral, R);
    std::vector<double> classe(23, 0.0), geral(23, 0.0);
    // Closes a class: writes its totals, adds them to the grand totals, then clears them for the
    // next class. The order matters, as clearing first would lose the class. The letter serves
    // only to ask for a new "TOTAL" row.
    const auto fecha = [&](const QString& letra) {
        TotalizarCurva(f, t, letra, false, classe);
        for (int i = 1; i <= 22; ++i) geral[i] += classe[i];
        std::fill(classe.begin(), classe.end(), 0.0);
    };
    const bool exibirCidade = f.relatorio == kCvPorCliente && f.Opcao(7);
    QString anterior;
    for (q.First(); !q.Eof(); q.Next()) {
        const double valor = CvCampo(q, ranking);
        const QString atual = classes.Classifica(valor);
        if (atual != anterior) {
            // On entering B or C the sums still belong to the class before, so they are closed
            // before the new heading is added. Class A opens the report and has nothing before it
            // to close.
            if (atual != "A") fecha(atual);
            AdicionaRegistroClientDataSet(t, "CURVA " + atual, 0);
        }
        const double totalClasse = CvTotalClasse(totaisClasse, atual);
        // Example: a row of 200 in a class adding up to 800, with a grand total of 1000, shows 25
        // % of its class and 20 % of the total. The class share is passed through R, while the
        // share of the total keeps its digits.
        const double parte = R(CvParte(valor, totalClasse));
        const double parteTotal = valor / totalGeral * 100;
        AdicionaRegistroClientDataSet(t, CvTexto(q, "CODIGO") + " - " + CvTexto(q, "NOME"), 0);
        // Only the customer curve selects this column; in the others the cell is left unwritten.
        if (q.FindField("VENDEDOR")) EditaRegistroClientDataSet(t, CvTexto(q, "VENDEDOR"), 1);
        EditaRegistroClientDataSet(t, CvNum(CvCampo(q, "MVTOVALOR")), 2);
        EditaRegistroClientDataSet(t, CvNum(CvCampo(q, "MVTOQTDE")), 3);
        EditaRegistroClientDataSet(t, CvNum(parte), 4);
        EditaRegistroClientDataSet(t, CvParteTotal(parteTotal) + "   ", 5);
        EditaRegistroClientDataSet(t, CvTexto(q, "UF"), 7);
        EditaRegistroClientDataSet(t, CvTexto(q, "RAMO"), 8);
        EditaRegistroClientDataSet(t, CvTexto(q, "COD_VEND"), 9);
        if (exibirCidade && q.FindField("CIDADE")) EditaRegistroClientDataSet(t, CvTexto(q, "CIDADE"), 10);
        classe[2] = R(classe[2] + CvCampo(q, "MVTOVALOR"));
        classe[3] = R(classe[3] + CvCampo(q, "MVTOQTDE"));
        // The sum takes the share before R is applied to it, unlike the economic group curve,
        // which adds the shares as shown. R is then applied to each running sum.
        classe[4] = R(classe[4] + CvParte(valor, totalClasse));
        classe[5] = R(classe[5] + valor / totalGeral * 100);
        anterior = atual;
    }
    // The last class has no following row to trigger its closing, so it is closed after the loop.
    // This must precede the "TOTAL CURVAS" row, which needs its figures in `geral`.
    fecha(anterior);
    AdicionaRegistroClientDataSet(t, "TOTAL CURVAS ", 0);
    // Each class sums to about 100 % of itself, so the grand sum is divided by the number of
    // classes reached: with A, B and C, 300 / 3 = 100. The share of the total in index 5 needs no
    // such step, as it adds up across classes.
    geral[4] = geral[4] / CvNumeroClasse(anterior);
    TotalizarCurva(f, t, {}, false, geral);
}

// ---- economic group

void DefineCurvaAbcGrpEco(db::MemTable& t, ui::DBGrid& g)
{
    t.AddField("REG_TIPO", db::FieldType::ftInteger);
    t.AddField("REG_AGRUP", db::FieldType::ftInteger);
    t.AddField("CODIGO_NOME", db::FieldType::ftString, 70);
    for (const char* n : {"VLR_MVTO", "QDTE", "PERC", "PERC_TOTAL", "TRANSPORTE", "MRG_CONTRIB", "MRG_CONTRIB_PERC"})
        t.AddField(n, db::FieldType::ftFloat).DisplayFormat = "#0.00";
    t.CreateDataSet();
    const struct { const char* campo; const char* titulo; int largura; bool visivel; } colunas[] = {
        {"CODIGO_NOME", "Código/Nome", -1, true},       {"VLR_MVTO", "Vlr. Mvto. R$", -1, true},
        {"QDTE", "Qtde", -1, true},                     {"PERC", "%", 70, true},
        {"PERC_TOTAL", "% Total", 80, true},            {"TRANSPORTE", "Transporte", -1, false},
        {"MRG_CONTRIB", "Margem Contribuição", -1, false}, {"MRG_CONTRIB_PERC", "% Margem Contribuição", -1, false},
    };
    g.BeginUpdateColumns();
    for (const auto& c : colunas) {
        ui::GridColumn& col = g.AddColumn(c.campo, QString::fromUtf8(c.titulo), c.largura);
        col.Visible = c.visivel;
        // Titles of the number columns are aligned right, leaving the name column with its
        // default.
        if (QString(c.campo) != "CODIGO_NOME") col.TitleAlignment = Qt::AlignRight | Qt::AlignVCenter;
    }
    g.EndUpdateColumns();
    // dbgCurvaAbcGrupoEconomicoDrawColumnCell: headings and totals silver and bold.
    g.OnCellColor = [&g](int, ui::GridColumn&, ui::CellStyle& estilo) {
        db::DataSet* d = g.DataSet();
        // REG_TIPO tells the rows apart: the builder writes 0 in a class heading, 1 in a detail
        // row and 3 in a class total, so anything but 1 gets the heading style.
        if (d && d->FieldByName("REG_TIPO").AsInteger() != 1) {
            estilo.Background = QColor(0xC0, 0xC0, 0xC0);
            estilo.Bold = true;
        }
    };
}

QString InstrucaoCurvaABCGrupoEco(const TFiltrosProdutoRelatorio& f)
{
    const auto data = [](const QDate& d) { return StrToSQL(d.toString("dd.MM.yyyy")); };
    // Groups by economic group code and by a name that falls back to the customer's own when no
    // group is found, so customers without a group still appear under their names. Cancelled notes
    // are always excluded; the coalesce keeps notes whose operacaop is null, which a bare
    // comparison would drop.
    QString s = "select sum(coalesce(ite.valor_total_unit, 0)" + CvTermos(f) + ") as MVTOVALOR,\r"
                "sum(coalesce(ite.qunatidadeproduto, 0)) as MVTOQTDE,\rCL.cllccodigo,\r"
                "Coalesce(GrEco.cllcnome, cl.nome) as cllcnome\r"
                "from acem1401 nf\n left join acem14it ite on " + kCvJuncaoItens + "\n"
                " left join acec1101 prod on prod.codigo = ite.codigoproduto\n"
                " left join acec1201 grup on grup.codigo = prod.grupo\n"
                " left join afvc1201 cls on cls.codigo = coalesce(prod.classificacao_fiscal, '0')\n"
                " left join afvc0901 op on op.cod_op = nf.operacao_doc\n"
                " left join augc0501 ve on ve.fcod = ite.vendedor\n"
                " left join augc0301 cl on cl.codigo_cliente = nf.cod_cli\n"
                " left join augc1601 cd on cd.codigo = cl.rccodigo\n"
                " left join augc0501 vend on vend.fcod = cl.codigo_representacao and vend.ftipo = 'V'\n"
                " left join augc03cllc GrEco on grEco.cllccodigo = cl.cllccodigo\n"
                "where nf.data is not null and prod.codigo is not null and coalesce(ite.baixa,'') <> 'C'"
                " and nf.entrada_saida = 'S'  and nf.serie_doc <> 'AC'and coalesce(nf.operacaop, ' ') <> 'CA'" +
                dmGlobal->SQLFiltroFilial("acem1401", "nf") + "\n";
    // Each date bound is added alone, so a search may leave either end open.
    if (f.dataDe.isValid()) s += " and nf.data >= " + data(f.dataDe);
    if (f.dataAte.isValid()) s += " and nf.data <= " + data(f.dataAte);
    // Positions again: 1 is the value, 2 the quantity, 3 the group code and 4 the name. Option 1
    // changes the order from value to quantity, which the builder's ranking must match; the name
    // breaks ties.
    s += "\n" + dmGlobal->AdicionaFiltro("ite.codigoproduto", f.produtoDe, f.produtoAte, db::FieldType::ftString, "F") +
         dmGlobal->AdicionaFiltro("ite.cod_cli", f.clienteDe, f.clienteAte, db::FieldType::ftString, "F") +
         FiltrosCurvaSQL(f, fcTiposOperacao | fcSeries | fcFilial | fcRamo | fcGrupoEconomico | fcEstado | fcTipoPessoa,
                         "cl.estado") +
         CvCidade(f) + " Group by 3,4" + (f.Opcao(1) ? " Order by 2 desc, 4" : " Order by 1 desc, 4");
    return s;
}

void CarregaDadosCurvaABCGrupoEco(const TFiltrosProdutoRelatorio& f, TResultadosProdutoRelatorio& r)
{
    TraceScope t("[TfmProdutosRelatorios64.CarregaDadosCurvaABCGrupoEco]");
    db::Query& q = *r.quExec;
    q.Close();
    q.SetSQLText(InstrucaoCurvaABCGrupoEco(f));
    if (bDetectarErroSQL) MostraAvisoExtenso("Morvanto 3", q.SQLText(), false, "Confirmação");
    CvPostaFiltros(r);
    q.Open();
    q.FetchAll();
    const char* ranking = f.Opcao(1) ? "MVTOQTDE" : "MVTOVALOR";
    double total = 0;
    // The total comes from the detail rows themselves and not from a second statement, so the
    // shares are measured against exactly what is listed. It adds the ranking column, so option 1
    // makes it a quantity.
    for (q.First(); !q.Eof(); q.Next()) total += CvCampo(q, ranking);
    // Rows whose values sum to 0 would divide every share by 0.
    if (total == 0) total = 1;
    // The summing loop leaves the cursor at the end, so it is put back before the builder takes
    // over.
    q.First();
    MontarRelatorioCurvaABCGrupoEco(f, q, total, *r.mtCurvaAbcGrpEco);
}

// Counterpart of TotalizarCurva for the numeric table. Index 0 goes to column 1 and indexes 2 to 8
// to columns 3 to 9; index 1 is skipped because column 2 holds the name. A blank class adds no
// row, so the caller's last added row receives the figures.
void TotalizarCurvaJvMt(db::MemTable& t, const QString& classe, const std::vector<double>& n, bool)
{
    try {
        if (!classe.trimmed().isEmpty()) {
            AdicionaRegistroMemoryTable(t, "TOTAL", 2);
            EditaRegistroMemoryTable(t, 3, 0);
        }
        // A vector shorter than nine entries is read as if filled up with zeros.
        const auto v = [&](int i) { return i < int(n.size()) ? Arredonda2Monetario(n[i]) : 0.0; };
        EditaRegistroMemoryTable(t, int(v(0)), 1);
        for (int i = 2; i <= 8; ++i) EditaRegistroMemoryTable(t, v(i), i + 1);
    } catch (const db::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        TratarExcecaoBanco("TfmProdutosRelatorios64.TotalizarCurvaJvMt", e);
        // Unlike TotalizarCurva, a failure here is also shown to the user after it has been
        // handled.
        MostraAviso("Falha ao totalizar curva\r" + TratarExcecao(e));
    }
}

void MontarRelatorioCurvaABCGrupoEco(const TFiltrosProdutoRelatorio& f, db::DataSet& q, double total, db::MemTable& t)
{
    TraceScope rastro("[TfmProdutosRelatorios64.MontarRelatorioCurvaABCGrupoEco]");
    const auto R2 = &Arredonda2Monetario;
    if (!t.Active()) t.Open();
    // Rows of an earlier search are removed first; the table must be open by then, hence the order
    // of these two lines.
    t.EmptyTable();
    const char* ranking = f.Opcao(1) ? "MVTOQTDE" : "MVTOVALOR";
    const MontagemTabelaRelatorio fim(t);

    // Same two passes as in the partner curves: the class sums are gathered here so that the
    // shares can be written below, and both passes must see the same rows, total and rounding.
    ClassificacaoCurva previa(total, R2);
    for (q.First(); !q.Eof(); q.Next()) previa.Classifica(CvCampo(q, ranking));
    const ClassesCurva totaisClasse = previa.Classes();

    ClassificacaoCurva classes(total, R2);
    // REG_AGRUP, (unused), VLR_MVTO, QDTE, PERC, PERC_TOTAL, TRANSPORTE, MRG_CONTRIB, MRG_CONTRIB_PERC
    std::vector<double> soma(9, 0.0), geral(9, 0.0);
    // Writes the class, carries it into the grand totals and clears it, in that order.
    const auto fecha = [&](const QString& letra) {
        TotalizarCurvaJvMt(t, letra, soma);
        for (int i = 0; i < 9; ++i) geral[i] += soma[i];
        std::fill(soma.begin(), soma.end(), 0.0);
    };
    QString anterior;
    for (q.First(); !q.Eof(); q.Next()) {
        const double valor = CvCampo(q, ranking);
        const QString atual = classes.Classifica(valor);
        if (atual != anterior) {
            if (atual != "A") fecha(atual);
            AdicionaRegistroMemoryTable(t, "CURVA " + atual, 2);
            EditaRegistroMemoryTable(t, 0, 0);
        }
        const double totalClasse = CvTotalClasse(totaisClasse, atual);
        const double perc = R2(CvParte(valor, totalClasse)), percTotal = R2(valor / total * 100);
        const double mvto = CvCampo(q, "MVTOVALOR"), qtde = CvCampo(q, "MVTOQTDE");
        AdicionaRegistroMemoryTable(t, CvTexto(q, "CLLCNOME"), 2);
        EditaRegistroMemoryTable(t, 1, 0);
        EditaRegistroMemoryTable(t, mvto, 3);
        EditaRegistroMemoryTable(t, qtde, 4);
        EditaRegistroMemoryTable(t, perc, 5);
        EditaRegistroMemoryTable(t, percTotal, 6);
        // Vector indexes lie one below the table columns: index 2 feeds column 3, and so on. The
        // percentages add the rounded figures, so the total agrees with the rows above it: three
        // equal rows of 33.33 give 99.99 and not 100.
        soma[2] = R2(soma[2] + mvto);
        soma[3] = R2(soma[3] + qtde);
        soma[4] = R2(soma[4] + perc);
        soma[5] = R2(soma[5] + percTotal);
        anterior = atual;
    }
    fecha(anterior);
    AdicionaRegistroMemoryTable(t, "TOTAL CURVAS ", 2);
    // Averages the class percentages over the classes reached, as in the partner curves, so A and
    // B alone give 200 / 2 = 100.
    geral[4] = geral[4] / CvNumeroClasse(anterior);
    TotalizarCurvaJvMt(t, {}, geral);
}

// ---- three levels

InstrucoesCurva3Niveis InstrucoesCurvaABC3Niveis(const TFiltrosProdutoRelatorio& f)
{
    const QString valor = "sum((coalesce(ite.valor_total_unit, 0)" + CvTermos(f) + "))";
    const QString base = " and nf.entrada_saida = 'S' \r and nf.serie_doc <> 'AC' ";
    const QString filial = dmGlobal->SQLFiltroFilial("acem1401", "nf");
    const unsigned conjunto = fcPeriodo | fcProduto | fcFilial | fcEstado | fcTiposOperacao | fcSeries | fcCliente |
                              fcFornecedor | fcRamo | fcGrupo | fcVendedor | fcComprador | fcCancelados;
    // The filter set names the product table prod, but the detail statements join it as pr, so the
    // alias is replaced in the text. Only the supplier and group columns are covered; a filter
    // added to `conjunto` that names another prod column needs its own replacement here.
    const auto porPr = [](QString s) {
        return s.replace("prod.cod_fornecedor", "pr.cod_fornecedor").replace("prod.grupo", "pr.grupo");
    };
    const QString juncoes = "from acem1401 nf\n left join acem14it ite on " + kCvJuncaoItens + "\n"
                            " left join afvc0901 op on op.cod_op = nf.operacao_doc\n";
    InstrucoesCurva3Niveis r;
    // Selects value first and quantity second, and the loader reads them by position. This
    // statement joins the product as prod, so its filters go in unchanged.
    r.total = "select " + valor + ",  sum(coalesce(ite.qunatidadeproduto, 0))\n" + juncoes +
              " left join acec1101 prod on prod.codigo = ite.codigoproduto\n"
              " left join acec1201 grup on grup.codigo = prod.grupo\n"
              " left join augc0501 ve on ve.fcod = ite.vendedor\n"
              " left join augc0301 cl on cl.codigo_cliente = nf.cod_cli\n"
              "where nf.data is not null " + filial + base + "\n" + FiltrosCurvaSQL(f, conjunto, "cl.estado");
    const QString fontes = juncoes + " left join acec1101 pr on pr.codigo = ite.codigoproduto\n"
                                     " left join acec1201 grup on grup.codigo = pr.grupo\n"
                                     " left join afvc1201 cls on cls.codigo = coalesce(pr.classificacao_fiscal, '0')\n"
                                     " left join augc0501 ve on ve.fcod = ite.vendedor\n"
                                     " left join augc0301 cl on cl.codigo_cliente = nf.cod_cli\n"
                                     "where nf.data is not null " + filial + base +
                           " and pr.codigo is not null  and coalesce(ite.baixa, '') <> 'C' \n" +
                           porPr(FiltrosCurvaSQL(f, conjunto, "cl.estado"));
    const QString somas = valor + " as MVTOVALOR, sum(coalesce(ite.qunatidadeproduto, 0)) as MVTOQTDE\n";
    r.clientes = "select cl.codigo_cliente as CODIGO, \rcl.nome as NOME, \rcl.cgc_cnpj as CNPJ, \r" + somas + fontes +
                 porPr(FiltrosCurvaSQL(f, fcTipoPessoa, "cl.estado")) + " Group by 1, 2, 3 \r Order by 4 desc, 1 ";
    // The %1 is a slot for an extra condition: empty to read all customers, or the bound customer.
    // "group by" follows it directly, so a condition put there must end with a space.
    r.produtos = "select \rcl.codigo_cliente as CLIENTE, pr.codigo as CODIGO, pr.descricao as PRODDESCRICAO,\rcls.numero_cf, \r" +
                 somas + fontes + "%1group by 1, 2, 3, 4 order by 5 desc, 1, 2, 3, 4";
    r.resumo = "select \rpr.codigo as CODIGO, pr.descricao as PRODDESCRICAO,\rcls.numero_cf, \r" + somas + fontes +
               "group by 1, 2, 3 order by 4 desc, 1, 2, 3 ";
    return r;
}

void CarregaDadosCurvaABC3Niveis(const TFiltrosProdutoRelatorio& f, TResultadosProdutoRelatorio& r)
{
    TraceScope rastro("[TfmProdutosRelatorios64.CarregaDadosCurvaABC3Niveis]");
    const InstrucoesCurva3Niveis sql = InstrucoesCurvaABC3Niveis(f);
    db::Query& total = *r.quExec;
    total.Close();
    total.SetSQLText(sql.total);
    if (bDetectarErroSQL) MostraAviso(sql.total);
    total.Open();
    double valorGeral = total.Fields(0).AsFloat();
    const double qtdeGeral = total.Fields(1).AsFloat();
    // Only the value is protected here; a zero quantity is tested where its percentage is written.
    if (Trunc2Casas(valorGeral) == 0) valorGeral = 1;

    std::unique_ptr<db::Query> clientes = CriarIBQueryComNomeePai("quABCTmp");
    std::unique_ptr<db::Query> produtos = CriarIBQueryComNomeePai("quABCProdTmp");
    std::unique_ptr<db::Query> resumo = CriarIBQueryComNomeePai("quABCProdResTmp");
    clientes->SetSQLText(sql.clientes);
    if (bDetectarErroSQL) MostraAviso(sql.clientes);
    clientes->Open();
    clientes->FetchAll();
    // The progress counts every product row of every customer.
    produtos->SetSQLText(sql.produtos.arg(QString()));
    produtos->Open();
    produtos->FetchAll();
    FaseRelatorio fase("Aguarde. Consultando Dados do Relatório... ", produtos->RecordCount());
    produtos->Close();
    // One statement per customer, the customer bound.
    produtos->SetSQLText(sql.produtos.arg(" and nf.cod_cli = :CLIENTE "));
    produtos->Prepare();
    resumo->SetSQLText(sql.resumo);
    resumo->Prepare();
    // With no customers nothing is written, not even the headings.
    if (clientes->IsEmpty()) return;

    db::DataSet& t = *r.jvmdVertical;
    const MontagemTabelaRelatorio fim(t);
    if (!t.Active()) t.Open();
    double somaValor = 0, somaQtde = 0;
    // The total shown at the top must be known before any customer row is written, so the
    // customers are walked once just to add them up. The percentages below divide by the figures
    // of the total statement instead.
    for (clientes->First(); !clientes->Eof(); clientes->Next()) {
        somaValor += CvCampo(*clientes, "MVTOVALOR");
        somaQtde += CvCampo(*clientes, "MVTOQTDE");
    }
    const auto totalGeral = [&](double v, double q) {
        AdicionaRegistroClientDataSet(t, "Total Geral:", 0);
        EditaRegistroClientDataSet(t, CvNum(v), 1);
        EditaRegistroClientDataSet(t, CvNum(q), 2);
    };
    totalGeral(somaValor, somaQtde);
    AdicionaRegistroClientDataSet(t, "", 0);
    const char* const titulos[] = {"Razão Social", "Valor", "Qtde", "%Vlr.", "%Qtde", "Class. Fiscal", "C.N.P.J."};
    AdicionaRegistroClientDataSet(t, QString::fromUtf8(titulos[0]), 0);
    for (int i = 1; i < 7; ++i) EditaRegistroClientDataSet(t, QString::fromUtf8(titulos[i]), i);
    AdicionaRegistroClientDataSet(t, "", 0);
    // Writes one product row for both blocks. The fiscal classification goes to column 5 below a
    // customer and to column 3 in the closing summary, hence the parameter.
    const auto produto = [&](db::DataSet& p, int colunaCF) {
        AdicionaRegistroClientDataSet(t, p.FieldByName("PRODDESCRICAO").AsString(), 0);
        EditaRegistroClientDataSet(t, CvNum(CvCampo(p, "MVTOVALOR")), 1);
        EditaRegistroClientDataSet(t, CvNum(CvCampo(p, "MVTOQTDE")), 2);
        EditaRegistroClientDataSet(t, p.FieldByName("NUMERO_CF").AsString(), colunaCF);
    };
    for (clientes->First(); !clientes->Eof(); clientes->Next()) {
        // Kept as read, without trimming, since it is bound to the statement and compared with
        // CLIENTE below; a trimmed copy of a padded code would match neither text. Only the label
        // uses the trimmed form.
        const QString codigo = clientes->FieldByName("CODIGO").AsString();
        const double v = CvCampo(*clientes, "MVTOVALOR"), q = CvCampo(*clientes, "MVTOQTDE");
        AdicionaRegistroClientDataSet(t, ">>>" + codigo.trimmed() + " - " + CvTexto(*clientes, "NOME"), 0);
        EditaRegistroClientDataSet(t, CvNum(v), 1);
        EditaRegistroClientDataSet(t, CvNum(q), 2);
        // A customer with 250 of a total of 1000 shows 25 here. The next line does the same for
        // quantities and shows 0 when the overall quantity is 0.
        EditaRegistroClientDataSet(t, CvNum(Trunc2Casas(v / valorGeral * 100)), 3);
        EditaRegistroClientDataSet(t, CvNum(qtdeGeral != 0 ? Trunc2Casas(q / qtdeGeral * 100) : 0.0), 4);
        EditaRegistroClientDataSet(t, CvTexto(*clientes, "CNPJ"), 6);
        // The query is closed before the parameter changes, because an open result still belongs
        // to the customer before.
        produtos->Close();
        produtos->ParamByName("CLIENTE").SetAsString(codigo);
        produtos->Open();
        for (; !produtos->Eof(); produtos->Next()) {
            // Accepts only rows whose customer code is exactly the one bound; a skipped row does
            // not advance the progress.
            if (produtos->FieldByName("CLIENTE").AsString() != codigo) continue;
            produto(*produtos, 5);
            fase.Avanca();
        }
    }
    // Option 1 has another meaning here than in the other curves: it appends the product summary
    // over all customers instead of changing the ranking.
    if (f.Opcao(1)) {
        AdicionaRegistroClientDataSet(t, "", 0);
        AdicionaRegistroClientDataSet(t, QString::fromUtf8("RELATÓRIO TOTAL DE PRODUTOS"), 0);
        totalGeral(somaValor, somaQtde);
        resumo->Open();
        for (; !resumo->Eof(); resumo->Next()) produto(*resumo, 3);
    }
}

// ---- discount ranking

QString InstrucaoCurvaABCPercentualDesconto(const TFiltrosProdutoRelatorio& f)
{
    // PERCDESCONTO compares the summed unit prices with the summed sale prices: 80 against 100
    // gives 100 - 80 = 20 %. It must stay the first aggregate, because the order clause refers to
    // it as column 3, after code and description.
    const struct { const char* expressao; const char* nome; } agregados[] = {
        {"100-((sum(coalesce(ite.valor_unitarioproduto, 0))/Sum(Coalesce(ite.pco_venda,0.1)))*100)", "PERCDESCONTO"},
        {"sum(ite.valor_unitarioproduto)", "VALORBRUTO"},
        {"sum(coalesce(ite.pco_venda, 0))", "ITEMPCOVENDA"},
        {"sum(ite.valor_total_unit)", "VALORTOTAL"},
        {"sum(coalesce(ite.valor_total_unit, 0))", "MVTOVALOR"},
        {"sum(coalesce(ite.qunatidadeproduto, 0))", "MVTOQTDE"},
        {"sum(coalesce(ite.qunatidadeproduto, 0) * coalesce(prod.prcmv, 0))", "MVTOCMVTOTAL"},
        {"max(coalesce(prod.prcmv, 0))", "PRODUTOCMV"},
        {"max(coalesce(prod.prprecoequilibrio, 0))", "PRODUTOPTOEQUILIBRIO"},
        {"max(coalesce(prod.prcustomedio, 0))", "PRODUTOPCOMEDIO"},
        {"sum(ite.meitpis)", "MVTOPIS"},
        {"sum(ite.meitcofins)", "MVTOCOFINS"},
        {"sum(ite.meitvaloricms)", "MVTOICMS"},
        {"sum(coalesce(ite.pco_custo, 1))", "ITEMPCOCUSTO"},
        {"sum(coalesce(ite.meitcmv, 1))", "ITEMCMV"},
    };
    QStringList colunas;
    for (const auto& a : agregados) colunas << QString(" %1 as %2").arg(a.expressao, a.nome);
    // Only items sold at or below their sale price take part, so surcharges do not offset
    // discounts. The having clause drops products whose sale prices do not sum above 0, and the
    // rows come in ascending order of discount, then by code.
    return "select prod.codigo as PRODUTOCODIGO, \rprod.descricao as PRODUTODESCRICAO, \r" + colunas.join(",\r") +
           "\rfrom acem1401 nf\n left join acem14it ite on " + kCvJuncaoItens + "\n"
           " left join acec1101 prod on prod.codigo = ite.codigoproduto\n"
           " left join acec1201 grup on grup.codigo = prod.grupo\n"
           " left join augc0501 ve on ve.fcod = ite.vendedor\n"
           " left join afvc1201 cls on cls.codigo = coalesce(prod.classificacao_fiscal, '0')\n"
           " left join afvc0901 op on op.cod_op = nf.operacao_doc\n"
           " left join augc0301 cl on cl.codigo_cliente = ite.cod_cli\n"
           " where nf.data is not null  and prod.codigo is not null " + dmGlobal->SQLFiltroFilial("acem1401", "nf") +
           " and coalesce(ite.baixa, '') <> 'C'  and ite.valor_unitarioproduto <= ite.pco_venda and nf.serie_doc <> 'AC' \n" +
           FiltrosCurvaSQL(f, fcPeriodo | fcProduto | fcFilial | fcEstado | fcTiposOperacao | fcSeries | fcCliente | fcRamo |
                                  fcFornecedor | fcGrupo | fcVendedor | fcComprador | fcCancelados | fcTipoPessoa,
                           "cl.estado") +
           " Group by 1, 2 \r having sum(coalesce(ite.pco_venda, 0)) >0 \r Order by 3, 1";
}

void CarregaDadosCurvaABCPercentualDesconto(const TFiltrosProdutoRelatorio& f, TResultadosProdutoRelatorio& r)
{
    TraceScope rastro("[TfmProdutosRelatorios64.CarregaDadosCurvaABCPercentualDesconto]");
    std::unique_ptr<db::Query> q = CriarIBQueryComNomeePai("quABCTmp");
    q->SetSQLText(InstrucaoCurvaABCPercentualDesconto(f));
    if (bDetectarErroSQL) MostraAviso(q->SQLText());
    q->Open();
    q->FetchAll();
    double w = 0;
    // Adds discount times value over all rows: 20 % on 200 and 10 % on 600 give 4000 + 6000 =
    // 10000. The builder divides by it, so 0 becomes 1.
    for (q->First(); !q->Eof(); q->Next()) w += CvCampo(*q, "PERCDESCONTO") * CvCampo(*q, "MVTOVALOR");
    if (w == 0) w = 1;
    q->First();
    if (!q->IsEmpty()) MontarRelatorioCurvaABCPercentualDesconto(f, *q, w, *r.jvmdHorizontal);
}

// One row per product with no ABC classes. Options 2 to 5 here choose the divisor of the unit
// margin; in the other curves the same indexes choose the value terms.
void MontarRelatorioCurvaABCPercentualDesconto(const TFiltrosProdutoRelatorio& f, db::DataSet& q, double w,
                                               db::DataSet& t)
{
    TraceScope rastro("[TfmProdutosRelatorios64.MontarRelatorioCurvaABCPercentualDesconto]");
    const auto R = &Trunc2Casas;
    const MontagemTabelaRelatorio fim(t);
    if (!t.Active()) t.Open();
    std::vector<double> soma(23, 0.0);
    for (q.First(); !q.Eof(); q.Next()) {
        const double valor = CvCampo(q, "MVTOVALOR"), cmvTotal = CvCampo(q, "MVTOCMVTOTAL");
        const double desconto = CvCampo(q, "PERCDESCONTO");
        std::vector<double> v(13, 0.0);
        v[1] = valor;
        v[2] = CvCampo(q, "MVTOQTDE");
        v[3] = cmvTotal;
        v[4] = CvCampo(q, "ITEMCMV");
        v[5] = desconto;
        v[6] = CvCampo(q, "VALORBRUTO");
        AdicionaRegistroClientDataSet(t, CvTexto(q, "PRODUTOCODIGO") + " - " + CvTexto(q, "PRODUTODESCRICAO"), 0);
        for (int i = 1; i <= 6; ++i) EditaRegistroClientDataSet(t, CvNum(v[i]), i);
        // The weighted total is repeated in column 12 of each product row.
        EditaRegistroClientDataSet(t, CvNum(w), 12);
        // The first unit margin whose divisor rounds above 0, else the row's share of the weighted total.
        const std::pair<int, const char*> unitarias[] = {
            {2, "ITEMPCOCUSTO"}, {3, "PRODUTOPCOMEDIO"}, {4, "ITEMCMV"}, {5, "PRODUTOPTOEQUILIBRIO"}};
        bool feita = false;
        // The options are tried in index order and the first usable one wins, so with several
        // ticked the lowest index decides. A ticked option whose divisor rounds to 0 is passed
        // over and the next one gets its turn.
        for (const auto& [opcao, divisor] : unitarias)
            if (!feita && f.Opcao(opcao) && R(CvCampo(q, divisor)) > 0) {
                v[8] = R(CvCampo(q, "ITEMPCOVENDA") / CvCampo(q, divisor));
                feita = true;
            }
        // With value 200, discount 20 and a weighted total of 10000 this gives 4000 * 100 / 10000
        // = 40, the row's percentage of all weighted discount.
        if (!feita) v[8] = R(valor / 100 * desconto * 100) * 100 / w;
        v[9] = R(valor) > 0 ? R(v[8] / valor * 100) : 0.0;
        // Option 8 replaces the figure by the gain over cost: value 150 and cost 120 give 30 * 100
        // / 120 = 25. Without a positive cost the earlier figure stays.
        if (f.Opcao(8) && cmvTotal > 0) v[9] = (valor - cmvTotal) * 100 / cmvTotal;
        EditaRegistroClientDataSet(t, CvNum(v[8]), 8);
        EditaRegistroClientDataSet(t, CvNum(v[9]), 9);
        // Index 7 is left out because no row fills it; its total stays 0.
        for (int i : {1, 2, 3, 4, 5, 6, 8, 9}) soma[i] = R(soma[i] + v[i]);
    }
    AdicionaRegistroClientDataSet(t, "TOTAL ", 0);
    // A total whose divisor is 0 shows 0 instead of failing.
    if (f.Opcao(6)) soma[9] = soma[1] != 0 ? soma[8] / soma[1] * 100 : 0.0;
    else if (f.Opcao(8)) soma[9] = soma[3] != 0 ? (soma[1] - soma[3]) * 100 / soma[3] : 0.0;
    // The blank class makes the totals go into the "TOTAL " row added above.
    TotalizarCurva(f, t, {}, false, soma);
}

namespace {

// The constant exists for the effect of its initialiser, which runs the registrations at program
// start. The names are the keys by which the dispatch finds the loaders, so they must match its
// entries letter by letter.
const bool kCvRegistrados = [] {
    RegistrarCarregadorProdutoRelatorio("CarregaDadosCurvaABCPorClienteFornecedor", &CarregaDadosCurvaABCPorClienteFornecedor);
    RegistrarCarregadorProdutoRelatorio("CarregaDadosCurvaABCGrupoEco", &CarregaDadosCurvaABCGrupoEco);
    RegistrarCarregadorProdutoRelatorio("CarregaDadosCurvaABC3Niveis", &CarregaDadosCurvaABC3Niveis);
    RegistrarCarregadorProdutoRelatorio("CarregaDadosCurvaABCPercentualDesconto", &CarregaDadosCurvaABCPercentualDesconto);
    return true;
}();

// Every statement of these curves with every filter filled, for the test that prepares them.
TFiltrosProdutoRelatorio CvFiltrosCheios(const QString& relatorio, bool variante)
{
    TFiltrosProdutoRelatorio f = FiltrosPreenchidosRelatorio();
    f.relatorio = relatorio;
    // Nine entries cover option indexes 0 to 8, the highest these curves read. All are on or all
    // off, so the two variants together reach both sides of each option test in the statements.
    f.opcoes.assign(9, variante);
    f.rotuloGrupo = variante ? "Grupo Pai:" : "Grupo:";
    return f;
}

const RegistroInstrucoes kCvInstrucoes{"TfmProdutosRelatorios64.CurvasABC", [] {
    QStringList l;
    // Each variant yields 16 statements: two for each of the five partner curves, one each for the
    // economic group and discount curves, and four for the three levels, 32 in all. A new entry in
    // CvPartes is included without a change here.
    for (int variante = 0; variante < 2; ++variante) {
        for (const CvParteRelatorio& p : CvPartes()) {
            const InstrucoesCurvaParceiro i = InstrucoesCurvaABCPorClienteFornecedor(CvFiltrosCheios(p.relatorio, variante));
            l << i.total << i.detalhe;
        }
        const TFiltrosProdutoRelatorio f = CvFiltrosCheios("Curva ABC > Grupo Econômico", variante);
        l << InstrucaoCurvaABCGrupoEco(f) << InstrucaoCurvaABCPercentualDesconto(f);
        const InstrucoesCurva3Niveis n = InstrucoesCurvaABC3Niveis(f);
        // The slot in the product statement has to be filled, as a literal %1 is not valid SQL;
        // the customer condition is used so that the parameter is prepared too.
        l << n.total << n.clientes << n.produtos.arg(" and nf.cod_cli = :CLIENTE ") << n.resumo;
    }
    return l;
}};

} // namespace
