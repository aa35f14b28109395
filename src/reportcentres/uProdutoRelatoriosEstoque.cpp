/*
 * Builds the stock reports of the product centre: consumption by code, items without movement,
 * average-cost changes, products by origin and an inventory analysis. A loader turns the filter
 * state into SQL, runs it and hands the open query to a builder, which writes formatted text cells
 * by column number into a result table. The inventory analysis does both jobs in its loader,
 * because it replays the movements in date order and carries stock and costs from one line to the
 * next. That analysis and the origin report work on shared query objects, which are closed before
 * their text is replaced. The loaders are registered by name during static initialisation.
 */
#include "reportcentres/uProdutoRelatoriosEstoque.h"
#include "reportcentres/uProdutoRelatoriosApoio.h"
#include "reportcentres/dmRelUG.h"
#include "core/uDataMod.h"
#include "core/uExcecao.h"
#include "core/uInstrucoes.h"
#include "core/uSQL.h"
#include "core/uSessao.h"
#include "fiscal/dmFiscal.h"
#include "platform/db/Errors.h"
#include "platform/db/Field.h"
#include "platform/db/FieldFormat.h"
#include "platform/db/MemTable.h"
#include "platform/db/Query.h"
#include "products/dmCustos.h"
#include "shared/uGlobal.h"
#include <memory>

namespace {

const QString kEsMascara = "###,###,##0.00";
QString EsNum(double v, const QString& m = kEsMascara) { return db::FormatFloat(m, v); }
// An invalid date gives a null string, so the caller passes on an empty bound rather than a
// formatted one.
QString EsData(const QDate& d) { return d.isValid() ? d.toString("dd/MM/yyyy") : QString(); }

// Adds one row and fills it from left to right. Column 0 goes through the call that appends the
// row, and the others edit the row just added, so that call has to come first. A null string skips
// its column while an empty one is still written: {"TOTAL >>", {}, {}, {}, x} touches only columns
// 0 and 4.
void EsLinha(db::DataSet& t, const QStringList& colunas)
{
    AdicionaRegistroClientDataSet(t, colunas.value(0), 0);
    for (int i = 1; i < colunas.size(); ++i)
        if (!colunas[i].isNull()) EditaRegistroClientDataSet(t, colunas[i], i);
}

// Returns nothing, so a caller goes on to use both dates unless MostraAviso, called with true,
// leaves by an exception.
void EsExigeDatas(const TFiltrosProdutoRelatorio& f)
{
    if (!f.dataDe.isValid()) MostraAviso("Informe a data Inicial.", true);
    if (!f.dataAte.isValid()) MostraAviso("Informe a data Final.", true);
}

} // namespace

// ---- "Por Código (Consumo)"

QString InstrucaoPorCodigo(const TFiltrosProdutoRelatorio& f)
{
    // Builds a correlated subselect that sums one product's quantities for a list of operation
    // types, giving 0 when there are none. It follows the product, the period and the branch
    // filter only; the group, customer, seller and series limits further down apply to the outer
    // query. Cancelled lines stay out of these sums even when mostrarCancelados lets them into the
    // outer query.
    const auto movimento = [&](const QString& nome, const QString& tipos) {
        // The column really is spelled qunatidadeproduto, here and in the inventory statement, so
        // the spelling has to stay.
        return "  (select coalesce(sum(sdoc.qunatidadeproduto), 0) from acem14it sdoc"
               " inner join afvc0901 sop on sop.cod_op = sdoc.cod_op where sdoc.codigoproduto = pr.codigo"
               " and sop.tipo_op in (" + tipos + ") and sdoc.data between :DATAINI and :DATAFIM"
               " and coalesce(sdoc.baixa, ' ') <> 'C'" + dmGlobal->SQLFiltroFilial("acem14it", "sdoc") + ") as " + nome;
    };
    // The condition on doc.data makes the left join to acem14it act as an inner one: a product
    // with no line in the period has a null date and drops out. The average price is taken over
    // the lines that pass the outer filters, so narrowing the customer or the series changes it.
    QString s = "select pr.codigo, pr.unidade_medida, pr.descricao, pr.estoque,\n"
                "  avg(doc.valor_unitarioproduto) as valor_unitarioproduto,\n" +
                movimento("Entrada", "'5', 'A', 'D'") + ",\n" + movimento("Saida", "'1', '2', '4', '7', '8'") +
                "\nfrom acec1101 pr\n"
                "  left join acem14it doc on doc.codigoproduto = pr.codigo\n"
                "  left join afvc0901 op on op.cod_op = doc.cod_op\n"
                "where doc.data between :DATAINI and :DATAFIM" + dmGlobal->SQLFiltroFilial("acem14it", "doc") + "\n";
    // Each bound alone, as elsewhere.
    s += LimiteRelatorio("pr.codigo", f.produtoDe, f.produtoAte);
    // The same value serves as lower and upper bound, which turns the range filter into a match on
    // one branch.
    s += dmGlobal->AdicionaFiltro("doc.melocal", f.filial, f.filial, db::FieldType::ftString, "I");
    s += LimiteRelatorio("doc.cod_cli", f.clienteDe, f.clienteAte);
    // The label shown on the form decides what the group bounds are compared with: under "Grupo
    // Pai:" it is the parent code looked up in acec1201, otherwise the product's own group.
    s += LimiteRelatorio(f.rotuloGrupo == "Grupo Pai:" ? "(select gp.grcodigopai from acec1201 gp where gp.codigo = pr.grupo)"
                                                       : "pr.grupo",
                         f.grupoDe, f.grupoAte);
    s += VendedoresRelatorio(f, "doc.vendedor");
    if (!f.tiposOperacao.trimmed().isEmpty()) s += " and op.tipo_op in (" + ListaCodigosRelatorio(f.tiposOperacao) + ")\n";
    s += SeriesRelatorio(f, "doc.serie");
    // A null baixa counts as not cancelled; without the coalesce the comparison would be null and
    // the line would be lost.
    if (!f.mostrarCancelados) s += "and coalesce(doc.baixa, ' ') <> 'C'\n";
    // Groups by position, so the first four selected columns must remain the plain product
    // columns. A new column placed among them would shift the grouping.
    return s + "group by 1,2,3,4";
}

void CarregaDadosPorCodigo(const TFiltrosProdutoRelatorio& f, TResultadosProdutoRelatorio& r)
{
    TraceScope t("[TfmProdutosRelatorios64.CarregaDadosPorCodigo]");
    try {
        if (!f.dataDe.isValid() || !f.dataAte.isValid()) MostraAviso("Período não Informado!", true);
        const FaseRelatorio fase("Aguarde. Consultando Dados do Relatório... ");
        std::unique_ptr<db::Query> q = CriarIBQueryComNomeePai("quPorCodigoTmp");
        q->SetSQLText(InstrucaoPorCodigo(f));
        // The period parameters occur in both subselects as well as in the main condition, so all
        // three cover the same days.
        PeriodoRelatorio(*q, f.dataDe, f.dataAte);
        AbreContandoRelatorio(*q);
        // An empty result leaves the table as it was and only shows the notice; the builder, with
        // its leading row and total line, runs only when there is data.
        if (q->IsEmpty()) MostraAviso("Nenhum registro encontrado.");
        else MontarRelatorioPorCodigo(f, *q, *r.jvmdHorizontal);
    } catch (const std::exception& e) {
        // A failing statement must not look like an empty result.
        ErroBuscaRelatorio(e);
    }
}

void MontarRelatorioPorCodigo(const TFiltrosProdutoRelatorio& f, db::DataSet& q, db::DataSet& t)
{
    TraceScope rastro("[TfmProdutosRelatorios64.MontarRelatorioPorCodigo]");
    AvancaFaseRelatorio();
    if (!t.Active()) t.Open();
    // The report starts with a blank row ahead of the first product.
    AdicionaRegistroClientDataSet(t, "", 0);
    // This company parameter decides which stock routine supplies the opening balance: the one
    // that adds up the stock locations, or the one for the product as a whole.
    const bool porLocal = dmGlobal->ParamEmpresa("PRSALVARPOSICAO") == "S";
    // The opening balance is the position on the day before the period, so movements of the first
    // day are counted once, as entries or exits. A period starting on 01/03/2024 takes the
    // position of 29/02/2024.
    const QDate vespera = f.dataDe.addDays(-1);
    double entradas = 0, saidas = 0, saldos = 0, unitarios = 0, consumos = 0;
    for (q.First(); !q.Eof(); q.Next()) {
        AvancaFaseRelatorio();
        const QString codigo = q.FieldByName("CODIGO").AsString();
        const double anterior =
            porLocal ? dmFiscal()->PosicaoEstoquePassadoLocalSomatorio(codigo, vespera, true, {}, false, false, true, false)
                     : dmFiscal()->PosicaoEstoquePassado(codigo, vespera, true, {}, false, false, false, {});
        const double entrada = q.FieldByName("ENTRADA").AsFloat(), saida = q.FieldByName("SAIDA").AsFloat();
        const double unitario = q.FieldByName("VALOR_UNITARIOPRODUTO").AsFloat();
        // With an opening balance of 10, entries of 5, exits of 3 and an average price of 2.50,
        // the balance is 10 + 5 - 3 = 12 and the consumption is 3 * 2.50 = 7.50. Only exits count
        // as consumption.
        const double saldo = anterior + entrada - saida, consumo = saida * unitario;
        // The two spaces after the balance and the consumption are part of the cell text, so code
        // that reads these cells back as numbers has to trim them.
        EsLinha(t, {codigo.trimmed(), q.FieldByName("DESCRICAO").AsString().trimmed(),
                    q.FieldByName("UNIDADE_MEDIDA").AsString().trimmed(), EsNum(anterior), EsNum(entrada), EsNum(saida),
                    EsNum(saldo) + "  ", EsNum(unitario), EsNum(consumo) + "  "});
        // The totals add the unformatted values, so the two-decimal text of the cells does not
        // affect them.
        entradas += entrada;
        saidas += saida;
        saldos += saldo;
        unitarios += unitario;
        consumos += consumo;
    }
    const QString m = "###,###,##0";
    // The null entries leave description, unit and opening balance unwritten in the total row, so
    // no total is shown for the opening balance. The remaining totals use the mask without
    // decimals.
    EsLinha(t, {"TOTAL >>", {}, {}, {}, EsNum(entradas, m), EsNum(saidas, m), EsNum(saldos, m), EsNum(unitarios, m),
                EsNum(consumos, m)});
}

// ---- "Itens Sem Movimento"

QString InstrucaoItensSemMovimento(const TFiltrosProdutoRelatorio& f)
{
    // Template for one column of the product's latest type '5' entry, with %1 as the column name.
    // It is filled once for the document and once for its date, and both copies sort by the same
    // date and time, which is what makes the two values describe the same entry. The entry is not
    // limited to the report period, so it may be older or newer.
    const QString ultimaEntrada = "(select first 1 ue.%1 from acem14it ue inner join afvc0901 uop on uop.cod_op = ue.cod_op"
                                  " where ue.codigoproduto = pd.codigo and uop.tipo_op = '5' and coalesce(ue.serie, '') <> 'AC'" +
                                  dmGlobal->SQLFiltroFilial("acem14it", "ue") +
                                  " order by ue.data desc, ue.horamovimento desc)";
    // A product is listed when the count of its movements in the period is not above zero. Lines
    // of series 'AC' are left out of the count, so a product with nothing but those still appears.
    // The inner group and supplier limits refer to the same product as the outer ones, because
    // prod is joined on the code already tied to pd.codigo.
    QString s = "select pd.Codigo, pd.descricao, pd.PCO_CUSTO, pd.PCO_VENDA, pd.UNIDADE_MEDIDA, pd.ESTOQUE,\n  " +
                ultimaEntrada.arg("documento") + " as Documento,\n  " + ultimaEntrada.arg("data") + " as DataDocumento\n"
                "from acec1101 pd\n"
                "where not ((select count(*) from acem14it It inner join acec1101 prod on prod.codigo = It.codigoproduto"
                " where It.codigoproduto = pd.codigo and coalesce(It.serie, '') <> 'AC'" +
                dmGlobal->SQLFiltroFilial("acem14it", "It") + " and It.data >=:DataIni and It.data <=:DataFim\n" +
                LimiteRelatorio("prod.grupo", f.grupoDe, f.grupoAte) +
                LimiteRelatorio("prod.cod_fornecedor", f.fornecedorDe, f.fornecedorAte) + ") > 0)\n" +
                LimiteRelatorio("pd.grupo", f.grupoDe, f.grupoAte) +
                LimiteRelatorio("pd.cod_fornecedor", f.fornecedorDe, f.fornecedorAte) +
                LimiteRelatorio("pd.codigo", f.produtoDe, f.produtoAte);
    // Only an explicit 'N' excludes a product; a null PRATIVO is read as 'S'.
    if (f.movAtivos) s += " and coalesce(pd.PRATIVO,'S') <> 'N' ";
    // A null stock is read as 0, so it is dropped together with zero and negative stock.
    if (f.movComEstoque) s += " and coalesce(pd.ESTOQUE,0) > 0 ";
    return s + "order by pd.codigo";
}

void CarregaDadosItensSemMovimento(const TFiltrosProdutoRelatorio& f, TResultadosProdutoRelatorio& r)
{
    TraceScope t("[TfmProdutosRelatorios64.CarregaDadosItensSemMovimento]");
    EsExigeDatas(f);
    std::unique_ptr<db::Query> q = CriarIBQueryComNomeePai("quItensSemMovimento");
    q->SetSQLText(InstrucaoItensSemMovimento(f));
    q->ParamByName("DataIni").SetAsDateTime(QDateTime(f.dataDe, QTime(0, 0)));
    // The upper bound runs to 23:59:59, so movements stored with a time on the last day still
    // count as movement.
    q->ParamByName("DataFim").SetAsDateTime(QDateTime(f.dataAte, QTime(23, 59, 59)));
    // In diagnostic mode the statement is shown before it is opened, so its text can be seen even
    // when opening it fails.
    if (bDetectarErroSQL) MostraAviso(q->SQLText());
    q->Open();
    // With no rows the result table is not touched and no notice is given.
    if (!q->IsEmpty()) MontarRelatorioItensSemMovimento(*q, *r.jvmdHorizontal);
}

void MontarRelatorioItensSemMovimento(db::DataSet& q, db::DataSet& t)
{
    if (!t.Active()) t.Open();
    AdicionaRegistroClientDataSet(t, " ", 0);
    for (q.First(); !q.Eof(); q.Next()) {
        // A product without an entry shows no date rather than the zero date.
        const db::Field& data = q.FieldByName("DATADOCUMENTO");
        // The text for a missing date is an empty string rather than a null one, so EsLinha still
        // writes the last cell.
        EsLinha(t, {q.FieldByName("CODIGO").AsString().trimmed(), q.FieldByName("DESCRICAO").AsString().trimmed(),
                    EsNum(q.FieldByName("PCO_CUSTO").AsFloat()), EsNum(q.FieldByName("PCO_VENDA").AsFloat()),
                    q.FieldByName("UNIDADE_MEDIDA").AsString().trimmed(), EsNum(q.FieldByName("ESTOQUE").AsFloat()),
                    q.FieldByName("DOCUMENTO").AsString().trimmed(),
                    data.IsNull() ? QString("") : data.AsDateTime().date().toString("dd/MM/yyyy")});
    }
}

// ---- "Alterações de Custo Médio (Log)"

QString InstrucaoItensLogCustos(const TFiltrosProdutoRelatorio& f)
{
    // The "where 1=1" lets each optional filter start with "and". The left join keeps log entries
    // whose product is no longer in acec1101; their description is then null. The total difference
    // is worked out by the database: a quantity of 10 with a difference of 0.25 gives 2.50.
    QString s = "select prlog.acdata, prlog.acfilial, prlog.acproduto, prod.descricao, prlog.quantidade,\n"
                "  prlog.customedioanterior, prlog.customedioatual, prlog.diferenca,\n"
                "  prlog.quantidade * prlog.diferenca as diferencatotal\n"
                "from acec11log prlog\n"
                "  left join acec1101 prod on prod.codigo = prlog.acproduto\n"
                "where 1=1" +
                dmGlobal->AdicionaFiltro("prlog.acdata", EsData(f.dataDe), EsData(f.dataAte), db::FieldType::ftDateTime, "F") + "\n";
    // Both product bounds are inclusive and independent, so either one may be given alone to leave
    // the other side open.
    if (!f.produtoDe.trimmed().isEmpty()) s += "and (prlog.acproduto >= " + StrToSQL(f.produtoDe.trimmed()) + ")\n";
    if (!f.produtoAte.trimmed().isEmpty()) s += " and(prlog.acproduto <= " + StrToSQL(f.produtoAte.trimmed()) + ")\n";
    if (!f.filial.trimmed().isEmpty()) s += " and(prlog.acfilial= " + StrToSQL(f.filial.trimmed()) + ")\n";
    // Newest changes come first; entries with the same timestamp are put in product order.
    return s + "order by prlog.acdata desc, prlog.acproduto";
}

void CarregaDadosItensLogCustos(const TFiltrosProdutoRelatorio& f, TResultadosProdutoRelatorio& r)
{
    TraceScope t("[TfmProdutosRelatorios64.CarregaDadosItensLogCustos]");
    EsExigeDatas(f);
    std::unique_ptr<db::Query> q = CriarIBQueryComNomeePai("quItensLogCustos");
    q->SetSQLText(InstrucaoItensLogCustos(f));
    if (bDetectarErroSQL) MostraAviso(q->SQLText());
    q->Open();
    if (!q->IsEmpty()) MontarRelatorioItensLogCustos(*q, *r.jvmdHorizontal);
}

void MontarRelatorioItensLogCustos(db::DataSet& q, db::DataSet& t)
{
    if (!t.Active()) t.Open();
    AdicionaRegistroClientDataSet(t, " ", 0);
    for (q.First(); !q.Eof(); q.Next()) {
        // One timestamp fills two columns, the date and the time of the change.
        const QDateTime quando = q.FieldByName("ACDATA").AsDateTime();
        EsLinha(t, {quando.date().toString("dd/MM/yy"), quando.time().toString("hh:mm"),
                    q.FieldByName("ACFILIAL").AsString().trimmed(), q.FieldByName("ACPRODUTO").AsString().trimmed(),
                    q.FieldByName("DESCRICAO").AsString().trimmed(), EsNum(q.FieldByName("QUANTIDADE").AsFloat()),
                    TextoNumeroRelatorio(q.FieldByName("CUSTOMEDIOANTERIOR").AsFloat()),
                    EsNum(q.FieldByName("CUSTOMEDIOATUAL").AsFloat()), EsNum(q.FieldByName("DIFERENCA").AsFloat()),
                    EsNum(q.FieldByName("DIFERENCATOTAL").AsFloat())});
    }
}

// ---- "Por Origem"

int PosicaoOrigem(const QString& texto)
{
    // The position in this array yields the stored code, so the order must not change: "3 -
    // MATÉRIA PRIMA PRODUZIDA" sits at index 2 and returns 3. The whole text has to match after
    // trimming, accents and case included. The loop bound of 9 must follow the size of the array.
    static const char* const origens[] = {"1 - MATÉRIA PRIMA COMPRADA", "2 - PRODUTO ACABADO PRODUZIDO",
                                          "3 - MATÉRIA PRIMA PRODUZIDA", "4 - PRODUTO ACABADO COMPRADO",
                                          "5 - CONTROLES FÍSICOS",       "6 - OUTROS",
                                          "7 - SERVIÇO",                 "8 - ATIVO IMOBILIZADO",
                                          "9 - EMBALAGEM"};
    for (int i = 0; i < 9; ++i)
        if (texto.trimmed() == QString::fromUtf8(origens[i])) return i + 1;
    // Zero stands for an unknown or blank origin. InstrucaoPorOrigem then adds no origin filter
    // and products of different origins are listed together.
    return 0;
}

QString InstrucaoPorOrigem(const TFiltrosProdutoRelatorio& f)
{
    // The condition on CODIGO gives the statement a "where" to which the filters below can attach.
    QString s = "select * from ACEC1101 where CODIGO is not null\n";
    if (const int origem = PosicaoOrigem(f.origem))
        s += dmGlobal->AdicionaFiltro("com_fab_s_fs", QString::number(origem), QString::number(origem),
                                      db::FieldType::ftString, "I") + "\n";
    s += dmGlobal->AdicionaFiltro("CODIGO", f.produtoDe, f.produtoAte, db::FieldType::ftString, "F") + "\n";
    s += dmGlobal->AdicionaFiltro("GRUPO", f.grupoDe, f.grupoAte, db::FieldType::ftString, "F") + "\n";
    s += dmGlobal->AdicionaFiltro("COD_FORNECEDOR", f.fornecedorDe, f.fornecedorAte, db::FieldType::ftString, "F") + "\n";
    // Sorting by origin keeps products of one origin together; the order within an origin is left
    // to the database.
    return s + "Order by com_fab_s_fs";
}

void CarregaDadosPorOrigem(const TFiltrosProdutoRelatorio& f, TResultadosProdutoRelatorio& r)
{
    TraceScope t("[TfmProdutosRelatorios64.CarregaDadosPorOrigem]");
    try {
        // The data module is created on first use and kept in the global pointer, so later runs
        // reuse it and its query.
        if (!dmRelUG) dmRelUG = new TdmRelUG();
        db::Query& q = dmRelUG->quProdPorOrigem;
        q.Close();
        q.SetSQLText(InstrucaoPorOrigem(f));
        q.Open();
        if (!q.IsEmpty()) MontarRelatorioPorOrigem(q, *r.jvmdHorizontal);
    } catch (const db::EAbort&) {
        // An abort is passed on to the caller untouched. This clause has to precede the general
        // one, or the abort would be reported as a loading failure.
        throw;
    } catch (const std::exception& e) {
        // Other errors are logged and shown, and the function then returns normally, so a caller
        // cannot tell a failure from an empty report. Errors raised while the rows are being
        // written are already handled inside the builder and do not arrive here.
        TratarExcecaoBanco("TfmProdutosRelatorios64.CarregaDadosPorOrigem", e);
        MostraAviso("Falha ao carregar dados para o relatório.\r" + TratarExcecao(e));
    }
}

void MontarRelatorioPorOrigem(db::DataSet& q, db::DataSet& t)
{
    TraceScope rastro("[TfmProdutosRelatorios64.MontarRelatorioPorOrigem]");
    // Runs on every way out, the rethrown abort included. It is declared outside the try block, so
    // the controls come back only after the handlers below have shown their message.
    struct Fim {
        db::DataSet& t;
        ~Fim()
        {
            // The table may still be closed if the failure came before it was opened, hence the
            // test before moving the cursor.
            if (t.Active()) t.First();
            t.EnableControls();
        }
    } fim{t};
    try {
        const int n = q.RecordCount();
        if (bDetectarErroSQL)
            MostraAviso("Montando dados para o relatório.\rQtde de Registros encontrados: " + QString::number(n));
        FaseRelatorio fase("Aguarde. Consultando Dados do Relatório... ", n);
        // This report has no blank leading row: the first product is the first row added.
        if (!t.Active()) t.Open();
        for (q.First(); !q.Eof(); q.Next()) {
            EsLinha(t, {q.FieldByName("CODIGO").AsString().trimmed(), q.FieldByName("DESCRICAO").AsString().trimmed(),
                        q.FieldByName("COMPLEMENTO_DESC").AsString().trimmed(),
                        TextoNumeroRelatorio(q.FieldByName("ESTOQUE_MINIMO").AsFloat()),
                        TextoNumeroRelatorio(q.FieldByName("ESTOQUE").AsFloat())});
            fase.Avanca("Aguarde. Consultando Dados do Relatório [registro " + QString::number(q.RecNo()) + " de " +
                        QString::number(n) + "]... ");
        }
    } catch (const db::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        TratarExcecaoBanco("TfmProdutosRelatorios64.MontarRelatorioPorOrigem", e);
        MostraAviso("Falha ao montar dados do relatório.\r" + TratarExcecao(e));
    }
}

// ---- "Análise de Inventário"

namespace {

// Goes through the first day of the month, so the length of the month does not matter: 15/02/2024
// becomes 01/02, then 01/03, then 29/02/2024.
QDate EsFimDoMes(const QDate& d) { return QDate(d.year(), d.month(), 1).addMonths(1).addDays(-1); }
QString EsInv(double v) { return db::FormatFloat("#,##0.00", v); }

// Finds the costs in force when the period opens: those of the latest type '5' or 'D' line
// strictly before :INICIO whose operation allows the average cost calculation. A null permission
// is read as 'N' and excludes the line. %1 takes the optional location and branch conditions.
const QString kEsSqlCustoAnterior =
    "select first 1 it.meitcustomedio, it.meitcustoconsiderado from acem14it it\n"
    "  inner join afvc0901 op on op.cod_op = it.cod_op\n"
    "where it.codigoproduto = :PRODUTO and op.tipo_op in ('5', 'D')"
    " and Coalesce(op.ofpermitecalccustomedio,'N') <> 'N' and coalesce(it.serie, '') not in ('AC', 'A')"
    " and coalesce(it.baixa, '') <> 'C' and it.data < :INICIO%1\n"
    "order by it.Data desc, it.HORAMOVIMENTO desc";

// Lists the movements that the analysis replays. The order by date and time is essential, because
// the stock and cost of one line are the starting point of the next. Items are tied to their
// header by document, partner, series, operation and branch together. %1 takes the general branch
// filter and %2 the optional location and branch conditions.
const QString kEsSqlMovimentos =
    "select doc.documento, doc.data, item.qunatidadeproduto, op.tipo_op, item.meitcustomedio,\n"
    "  item.meitcustoconsiderado, item.horamovimento, doc.serie_doc, op.ofpermitecalccustomedio, item.lecodigo,\n"
    "  doc.local_doc, item.meitcmv\n"
    "from acem1401 doc\n"
    "  inner join afvc0901 op on op.cod_op = doc.operacao_doc\n"
    "  inner join acem14it item on item.documento = doc.documento and item.cod_cli = doc.cod_cli"
    " and item.serie = doc.serie_doc and item.cod_op = doc.operacao_doc and item.melocal = doc.local_doc\n"
    "where doc.data between :INICIO and :FIM%1 and coalesce(item.baixa, '') <> 'C'"
    " and op.tipo_op not in ('0', 'C') and item.codigoproduto = :PRODUTO%2\n"
    "order by doc.data, item.horamovimento ";

QString EsInventarioProdutos(const TFiltrosProdutoRelatorio& f)
{
    // These conditions go into the "on" part of each join, not into the "where". A product with an
    // inventory record at only one of the two dates would otherwise be lost instead of showing a
    // null price on the other side. Here produtoDe is an exact match, not the start of a range.
    const auto condicoes = [&](const QString& a) {
        QString c;
        if (!f.localEstoque.trimmed().isEmpty()) c += " and " + a + ".lecodigo = " + StrToSQL(f.localEstoque.trimmed());
        if (!f.produtoDe.trimmed().isEmpty()) c += " and " + a + ".blcodigoproduto = " + StrToSQL(f.produtoDe.trimmed());
        if (!f.filial.trimmed().isEmpty()) c += " and " + a + ".bllocal = " + StrToSQL(f.filial.trimmed());
        return c;
    };
    // Each side reads the inventory record dated the last day of a month, that of dataAte for the
    // final price and that of dataDe for the previous one. Products lacking both prices are left
    // out. A missing price compares as 0, so 10.00 against no record gives 'Diferença', while 0
    // against no record gives 'Igual'.
    return "select pr.codigo, pr.descricao, bl.blprecomedio as precomedioInventario,\n"
           "  blAnt.blprecomedio as precomedioInventarioAnterior,\n"
           "  case when coalesce(bl.blprecomedio, 0) = coalesce(blAnt.blprecomedio, 0) then 'Igual' else 'Diferença' end as dif\n"
           "from acec1101 pr\n"
           "  left join acec11bl bl on bl.blcodigoproduto = pr.codigo and bl.bldata = " + DateToSQL(EsFimDoMes(f.dataAte)) +
           condicoes("bl") + "\n  left join acec11bl blAnt on blAnt.blcodigoproduto = pr.codigo and blAnt.bldata = " +
           DateToSQL(EsFimDoMes(f.dataDe)) + condicoes("blAnt") +
           "\nwhere  ((blAnt.blprecomedio is not null) or (bl.blprecomedio is not null))\norder by pr.codigo";
}

QString EsLocalFilial(const TFiltrosProdutoRelatorio& f, const QString& local, const QString& filial)
{
    // Adds a parameter only for a filter that is filled in. EsLocalFilialParametros has to test
    // the same conditions, since it sets these parameters by name.
    QString s;
    if (!f.localEstoque.trimmed().isEmpty()) s += " and " + local + " = :LOCAL";
    if (!f.filial.trimmed().isEmpty()) s += " and " + filial + " = :FILIAL";
    return s;
}

void EsLocalFilialParametros(const TFiltrosProdutoRelatorio& f, db::Query& q)
{
    // To be called after the statement text is set, because the parameters exist only if
    // EsLocalFilial put them there.
    if (!f.localEstoque.trimmed().isEmpty()) q.ParamByName("LOCAL").SetAsString(f.localEstoque.trimmed());
    if (!f.filial.trimmed().isEmpty()) q.ParamByName("FILIAL").SetAsString(f.filial.trimmed());
}

} // namespace

void CarregaDadosAnaliseInventario(const TFiltrosProdutoRelatorio& f, TResultadosProdutoRelatorio& r)
{
    TraceScope rastro("[TfmProdutosRelatorios64.CarregaDadosAnaliseInventario]");
    const bool porLocal = dmGlobal->ParamEmpresa("PRSALVARPOSICAO") == "S";
    // When positions are kept per location, the analysis needs one particular location to replay.
    if (porLocal && f.localEstoque.trimmed().isEmpty()) MostraAviso("Você deve informar o local de estoque.", true);
    db::MemTable& t = *r.jvmdVertical;
    if (!t.Active()) t.Open();
    // Rows of an earlier run are removed before anything is read, so a run that finds nothing
    // leaves the table empty.
    t.EmptyTable();
    // Enables the controls again on each way out: the normal end, the early return when no
    // inventory is found, and an abort.
    struct Fim {
        db::MemTable& t;
        ~Fim() { t.EnableControls(); }
    } fim{t};
    t.DisableControls();
    try {
        // The analysis covers whole months whatever days were chosen. From 10/03/2024 to
        // 15/04/2024 it replays 01/03 to 30/04 and takes the opening stock at the end of 29/02.
        const QDate inicio(f.dataDe.year(), f.dataDe.month(), 1);
        const QDate fim = EsFimDoMes(f.dataAte);
        const QDate vespera = inicio.addDays(-1);
        const QTime ultimaHora(23, 59, 59);
        const bool especifico27 = dmGlobal->ParamEmpresa("UGESPECIFICOEMPRESA").toInt() == 27;
        // This shared query stays open as the cursor of the outer loop, so nothing called inside
        // the loop may reuse it. That is why the two inner statements run on other query objects.
        db::Query& produtos = dmGlobal->quTmp;
        produtos.Close();
        produtos.SetSQLText(EsInventarioProdutos(f));
        produtos.Open();
        // Fetches all rows first so that the count covers the whole result; the count drives the
        // progress display and the "item n de total" texts.
        produtos.FetchAll();
        const int total = produtos.RecordCount();
        if (total == 0) {
            MostraAviso("Não foi encontrado registro de inventário no início nem no final do período informado.");
            return;
        }
        FaseRelatorio fase("Iniciando a Análise.", total);
        db::Query& anterior = dmGlobal->quExec;
        db::Query& movimentos = dmGlobal->quLacoAux2;
        const QString contagem = QString::number(total);
        int n = 0;
        for (produtos.First(); !produtos.Eof(); produtos.Next()) {
            ++n;
            Log("[TfmProdutosRelatorios64.CarregaDadosAnaliseInventario]", "Produto " + QString::number(n) + " de " + contagem);
            fase.Avanca("Análisando item " + QString::number(n) + " de " + contagem);
            const QString produto = produtos.FieldByName("CODIGO").AsString();
            const double precoAnterior = produtos.FieldByName("PRECOMEDIOINVENTARIOANTERIOR").AsFloat();
            const double precoFinal = produtos.FieldByName("PRECOMEDIOINVENTARIO").AsFloat();
            // The product's summary row, written whether or not its prices differ. Column 16 holds
            // the kind of row: "1" here, "E" or "S" on the movement rows below.
            AdicionaRegistroClientDataSet(t, produto.trimmed() + " - " + produtos.FieldByName("DESCRICAO").AsString().trimmed(), 0);
            EditaRegistroClientDataSet(t, EsInv(precoAnterior), 3);
            EditaRegistroClientDataSet(t, EsInv(precoFinal), 4);
            EditaRegistroClientDataSet(t, produtos.FieldByName("DIF").AsString(), 5);
            EditaRegistroClientDataSet(t, "1", 16);
            // Only products whose inventory price changed are replayed. The comparison uses the
            // full values, not the displayed ones: 10.001 and 10.004 both appear as 10.00 and
            // still lead to a replay.
            if (precoFinal != precoAnterior) {
                anterior.Close();
                anterior.SetSQLText(kEsSqlCustoAnterior.arg(EsLocalFilial(f, "it.lecodigo", "it.MELOCAL")));
                anterior.ParamByName("PRODUTO").SetAsString(produto);
                anterior.ParamByName("INICIO").SetAsDateTime(QDateTime(inicio, QTime(0, 0)));
                EsLocalFilialParametros(f, anterior);
                anterior.Open();
                // Without an earlier costed entry the replay starts from a cost of 0.
                double custoMedio = anterior.IsEmpty() ? 0.0 : anterior.FieldByName("MEITCUSTOMEDIO").AsFloat();
                double considerado = anterior.IsEmpty() ? 0.0 : anterior.FieldByName("MEITCUSTOCONSIDERADO").AsFloat();
                anterior.Close();

                // The opening stock is the position at 23:59:59 on the eve of the first month,
                // taken from one of three routines according to the company's parameters. It must
                // match the start of the movement query, or movements would be counted twice or
                // missed.
                double estoque = 0;
                if (!porLocal) {
                    estoque = dmFiscal()->PosicaoEstoquePassadoHora(produto, vespera, ultimaHora, true, {}, false, false,
                                                                    false, false, {});
                } else if (especifico27) {
                    // The call requires these three variables for its figures; the replay uses
                    // only the returned quantity.
                    double saldo = 0, entrada = 0, saida = 0;
                    estoque = dmFiscal()->QuantidadeLocalProdutoPassado(QDateTime(vespera, ultimaHora), f.localEstoque.trimmed(),
                                                                        produto, saldo, entrada, saida);
                } else {
                    estoque = dmFiscal()->PosicaoEstoquePassadoLocalSomatorioHora(produto, vespera, ultimaHora, true,
                                                                                  f.filial.trimmed(), false, false, true, true);
                }

                movimentos.Close();
                // The two-argument form of arg fills both places in one pass, so a percent sign in
                // the first text is not taken for a placeholder by the second.
                movimentos.SetSQLText(kEsSqlMovimentos.arg(dmGlobal->SQLFiltroFilial("acem1401", "DOC"),
                                                           EsLocalFilial(f, "item.lecodigo", "doc.local_doc")));
                movimentos.ParamByName("INICIO").SetAsDateTime(QDateTime(inicio, QTime(0, 0)));
                movimentos.ParamByName("FIM").SetAsDateTime(QDateTime(fim, ultimaHora));
                movimentos.ParamByName("PRODUTO").SetAsString(produto);
                EsLocalFilialParametros(f, movimentos);
                movimentos.Open();
                bool cabecalho = false;
                // The query has just been opened and stands on its first row, so no First is
                // needed.
                for (; !movimentos.Eof(); movimentos.Next()) {
                    // The title row is written with the first movement, so a product without
                    // movements in the period gets none. It is marked "CAB" in column 15.
                    if (!cabecalho) {
                        const char* const titulos[] = {"Estoque Anterior", "Custo Considerado Anterior", "Custo Médio Anterior",
                                                       "Quantidade Movimentada", "Custo Considerado", "Estoque Posterior",
                                                       "Custo Médio Posterior", "CMV", "Cálculo    "};
                        AdicionaRegistroClientDataSet(t, "Filial - Série - Documento - Data - Local Est. - Tipo OP", 0);
                        for (int i = 0; i < 9; ++i) EditaRegistroClientDataSet(t, QString::fromUtf8(titulos[i]), i + 1);
                        EditaRegistroClientDataSet(t, "CAB", 15);
                        cabecalho = true;
                    }
                    const QString tipo = movimentos.FieldByName("TIPO_OP").AsString().trimmed();
                    // These types add to the stock and any other type takes from it. The flag also
                    // decides the row text, the marker in column 16 and whether the considered
                    // cost is carried on.
                    const bool entrada = tipo == "0" || tipo == "5" || tipo == "A" || tipo == "D";
                    const QString serie = movimentos.FieldByName("SERIE_DOC").AsString().trimmed();
                    const QString local = movimentos.FieldByName("LECODIGO").AsString().trimmed();
                    const QString permite = movimentos.FieldByName("OFPERMITECALCCUSTOMEDIO").AsString().trimmed();
                    const QDateTime data = movimentos.FieldByName("DATA").AsDateTime();
                    const QTime hora = movimentos.FieldByName("HORAMOVIMENTO").AsDateTime().time();
                    const QString onde = movimentos.FieldByName("LOCAL_DOC").AsString().trimmed() + "-" + serie + "-" +
                                         movimentos.FieldByName("DOCUMENTO").AsString().trimmed() + "(" +
                                         data.date().toString("dd/MM/yy") + " " + hora.toString("hh:mm") + ")" + "Local:" + local;
                    AdicionaRegistroClientDataSet(
                        t, entrada ? "Entrada:" + onde + "-(" + tipo + ")C. Méd.:" + permite : "Saída:  " + onde, 0);
                    EditaRegistroClientDataSet(t, entrada ? "E" : "S", 16);
                    // For an entry that takes part in the average cost calculation, the carried
                    // costs are replaced by the latest ones found for the product at this location
                    // and moment. Other movements use what the previous line left behind. The two
                    // penultimate values are only required by the call.
                    if (entrada && permite == "S") {
                        double ultimo = 0, penultimo = 0, ultimoConsiderado = 0, penultimoConsiderado = 0;
                        RetornaUltimos2CustosMedioProduto(produto, {}, local, data.date(), hora, ultimo, penultimo,
                                                          ultimoConsiderado, penultimoConsiderado);
                        custoMedio = ultimo;
                        considerado = ultimoConsiderado;
                    }
                    const double qtde = movimentos.FieldByName("QUNATIDADEPRODUTO").AsFloat();
                    const double custoItem = movimentos.FieldByName("MEITCUSTOCONSIDERADO").AsFloat();
                    // Columns 1 to 3 show the state before the movement, so they have to be
                    // written before the stock and the costs are updated below.
                    EditaRegistroClientDataSet(t, EsInv(estoque), 1);
                    EditaRegistroClientDataSet(t, EsInv(considerado), 2);
                    EditaRegistroClientDataSet(t, EsInv(custoMedio), 3);
                    EditaRegistroClientDataSet(t, EsInv(qtde), 4);
                    EditaRegistroClientDataSet(t, EsInv(custoItem), 5);
                    EditaRegistroClientDataSet(t, EsInv(movimentos.FieldByName("MEITCMV").AsFloat()), 8);
                    // Entries of series 'AC' get no average in column 9, because they set the
                    // stock instead of adding to it.
                    if (entrada && serie != "AC") {
                        // The divisor is zero when an entry exactly offsets a negative stock, for
                        // example 5 units arriving on a stock of -5.
                        const double divisor = qtde + estoque;
                        // Nothing in stock after the entry: no average to show, the replay goes on.
                        if (divisor == 0) {
                            EditaRegistroClientDataSet(t, QString::fromUtf8("—"), 9);
                        } else {
                            // Weighted average of the stock on hand and the entry. With 10 in
                            // stock at 2.00 and 5 arriving at 3.50, it is (3.50 * 5 + 10 * 2.00) /
                            // 15 = 2.50, and the cell reads
                            // "2.50=((10.00*2.00)+(5.00*3.50))/(5.00+10.00)". The figure is for
                            // display only and is not carried to the next line.
                            const double novo = (custoItem * qtde + estoque * custoMedio) / divisor;
                            EditaRegistroClientDataSet(t, EsInv(novo) + "=" + "((" + EsInv(estoque) + "*" + EsInv(custoMedio) +
                                                              ")+(" + EsInv(qtde) + "*" + EsInv(custoItem) + "))/(" +
                                                              EsInv(qtde) + "+" + EsInv(estoque) + ")    ",
                                                       9);
                        }
                    }
                    // A line of series 'AC' replaces the stock with its own quantity: with 12 on
                    // hand and a line of 20, the result is 20, not 32. Other lines add or
                    // subtract.
                    if (serie == "AC") {
                        estoque = qtde;
                        EditaRegistroClientDataSet(t, "AC", 15);
                    } else {
                        estoque += entrada ? qtde : -qtde;
                    }
                    EditaRegistroClientDataSet(t, EsInv(estoque), 6);
                    EditaRegistroClientDataSet(t, EsInv(movimentos.FieldByName("MEITCUSTOMEDIO").AsFloat()) + "    ", 7);
                    // The next line starts from the average cost stored with this movement, not
                    // from the one calculated in column 9, so a difference between the two shows
                    // on the row where it arises and does not spread.
                    custoMedio = movimentos.FieldByName("MEITCUSTOMEDIO").AsFloat();
                    // An exit leaves the considered cost as it was; only an entry brings a new
                    // one.
                    if (entrada) considerado = custoItem;
                }
                movimentos.Close();
            }
            TrimAppMemorySize();
        }
    } catch (const db::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        // Rows written before the failure stay in the table, so the grid may show a partial
        // analysis after this message.
        Log("[TfmProdutosRelatorios64.CarregaDadosAnaliseInventario]", " EXCEPTION --> " + TratarExcecao(e));
        MostraAviso("Falha ao análisar inventário\r" + TratarExcecao(e));
    }
}

namespace {

// The constant exists so that the lambda runs during static initialisation. The names are the keys
// under which the loaders are registered, so renaming a function does not change its key.
const bool kEsRegistrados = [] {
    RegistrarCarregadorProdutoRelatorio("CarregaDadosPorCodigo", &CarregaDadosPorCodigo);
    RegistrarCarregadorProdutoRelatorio("CarregaDadosItensSemMovimento", &CarregaDadosItensSemMovimento);
    RegistrarCarregadorProdutoRelatorio("CarregaDadosItensLogCustos", &CarregaDadosItensLogCustos);
    RegistrarCarregadorProdutoRelatorio("CarregaDadosPorOrigem", &CarregaDadosPorOrigem);
    RegistrarCarregadorProdutoRelatorio("CarregaDadosAnaliseInventario", &CarregaDadosAnaliseInventario);
    return true;
}();

// Supplies this unit's statements, built from filled-in sample filters, without running them. A
// new statement has to be added to the list to be included.
const RegistroInstrucoes kEsInstrucoes{"TfmProdutosRelatorios64.Estoque", [] {
    QStringList l;
    TFiltrosProdutoRelatorio f = FiltrosPreenchidosRelatorio();
    // Must be one of the texts known to PosicaoOrigem, otherwise the origin filter would be
    // missing from the sample statement.
    f.origem = "3 - MATÉRIA PRIMA PRODUZIDA";
    f.movAtivos = f.movComEstoque = true;
    l << InstrucaoPorCodigo(f) << InstrucaoItensSemMovimento(f) << InstrucaoItensLogCustos(f) << InstrucaoPorOrigem(f)
      << EsInventarioProdutos(f) << kEsSqlCustoAnterior.arg(EsLocalFilial(f, "it.lecodigo", "it.MELOCAL"))
      << kEsSqlMovimentos.arg(dmGlobal->SQLFiltroFilial("acem1401", "DOC"), EsLocalFilial(f, "item.lecodigo", "doc.local_doc"));
    // Changes the filters after the first batch is built, so that InstrucaoPorCodigo is also
    // produced with the parent group comparison and with other series and seller settings.
    f.rotuloGrupo = "Grupo Pai:";
    f.rotuloSerie = "Exceto Série:";
    f.vendedorAteVisivel = false;
    l << InstrucaoPorCodigo(f);
    return l;
}};

} // namespace
