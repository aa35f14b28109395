/*
 * Produces three listings: sales by manufacturer, orders by seller and quantities by product with
 * its group. For each, one function composes the SQL from the filters, a loader opens it and a
 * builder turns the sorted rows into text rows of the shared result table, adding headings and
 * totals as it goes. The builders detect a new group by comparing neighbouring rows, so they rely
 * on the order the SQL asks for. Static objects at the end register the loaders by name and
 * contribute the statements to a common list.
 */
#include "reportcentres/uProdutoRelatoriosListagens.h"
#include "reportcentres/uProdutoRelatoriosApoio.h"
#include "core/uDataMod.h"
#include "core/uExcecao.h"
#include "core/uInstrucoes.h"
#include "core/uSQL.h"
#include "core/uSessao.h"
#include "platform/db/Errors.h"
#include "platform/db/Field.h"
#include "platform/db/FieldFormat.h"
#include "platform/db/Query.h"
#include "shared/uGlobal.h"
#include <QElapsedTimer>
#include <memory>
#include <optional>

namespace {

// One mask for quantities, prices and totals, so the figures reach the result table as text with
// two decimals.
const QString kLsMascara = "###,###,##0.00";
QString LsNum(double v) { return db::FormatFloat(kLsMascara, v); }

// The first text creates the record and the others edit that same record. A null QString, written
// {} by the callers, leaves its column untouched, whereas QString("") is written as an empty text.
void LsLinha(db::DataSet& t, const QStringList& colunas)
{
    AdicionaRegistroClientDataSet(t, colunas.value(0), 0);
    for (int i = 1; i < colunas.size(); ++i)
        if (!colunas[i].isNull()) EditaRegistroClientDataSet(t, colunas[i], i);
}

// The loaders that swallow nothing but the silent abort: the period, the statement, the count, the builder.
template <class Montar>
void LsCarregaGuardado(const TFiltrosProdutoRelatorio& f, const char* nome, const QString& sql, const QString& semPeriodo,
                       Montar montar)
{
    try {
        // Both dates are required because the statements passed in compare against :DATAINI and
        // :DATAFIM.
        if (!f.dataDe.isValid() || !f.dataAte.isValid()) MostraAviso(semPeriodo, true);
        // Lives until the end of the try block, so the phase spans the query and the builder,
        // which advances it row by row.
        const FaseRelatorio fase("Aguarde. Consultando Dados do Relatório... ");
        std::unique_ptr<db::Query> q = CriarIBQueryComNomeePai(nome);
        q->SetSQLText(sql);
        // The parameters come from the statement's text, so they are filled after SetSQLText and
        // before the query is opened.
        PeriodoRelatorio(*q, f.dataDe, f.dataAte);
        AbreContandoRelatorio(*q);
        // With no rows the builder is not called, so the result table gets neither a blank row nor
        // a zero total.
        if (q->IsEmpty()) MostraAviso("Nenhum registro encontrado.");
        else montar(*q);
    } catch (const std::exception& e) {
        // A failing statement must not look like an empty result.
        ErroBuscaRelatorio(e);
    }
}

} // namespace

// ---- "Faturamento > Por Fabricante"

QString InstrucaoPorFabricante(const TFiltrosProdutoRelatorio& f)
{
    // The caption of the filter on screen decides whether partner codes mean clients or suppliers.
    // The comparison is exact: any other caption selects suppliers.
    const bool modoCliente = f.rotuloCliente == "Código Cliente de:";
    // Both variants give their columns the same aliases, so the builder need not know which mode
    // ran. The join below has to switch together with this choice.
    const QString parceiro = modoCliente ? "cl.codigo_cliente as CODCLIFORN, cl.nome as NOMECLIFORN"
                                         : "forn.fcod as CODCLIFORN, forn.FNOME as NOMECLIFORN";
    const QString juncao = modoCliente ? "  left outer join augc0301 cl on (cl.codigo_cliente = itens.cod_cli)\n"
                                       : "  left outer join augc0501 forn on (forn.fcod = itens.cod_cli)\n";
    // The first nine columns are the grouping key and the last two are sums, which is what "group
    // by 1,...,9" at the end relies on; a new plain column must extend that list. The unit price
    // belongs to the key, so one product sold at two prices on the same document gives two rows.
    // An invoice is matched on five columns, not on its number alone. The spelling
    // qunatidadeproduto is the column's name in the queries here and has to stay.
    QString s = "select " + parceiro + ", fo.fnome as FABRICANTE, '('||pr.codigo||') '||pr.descricao as PRODUTO,\n"
                "  itens.DATA, ve.fnome as VENDEDOR, itens.valor_unitarioproduto as VLR_UNITARIO, nf.documento,\n"
                "  pr.prcodigofornecedor as CODNOFORN, sum(itens.valor_total_unit) as VALOR_TOTAL,\n"
                "  sum(itens.qunatidadeproduto) as QTDE_TOTAL\n"
                "from acec1101 pr\n"
                "  left outer join acem14it itens on (itens.codigoproduto = pr.codigo)\n" +
                juncao +
                "  left outer join augc0501 fo on (fo.fcod = pr.fofabricante)\n"
                "  left outer join augc0501 ve on (ve.fcod = itens.vendedor)\n"
                "  left outer join acec1201 g on (g.codigo = pr.grupo)\n"
                "  left outer join afvc0901 op on (op.cod_op = itens.cod_op)\n"
                "  inner join acem1401 nf on (nf.documento = itens.documento and nf.cod_cli = itens.cod_cli"
                " and nf.serie_doc = itens.serie and nf.operacao_doc = itens.cod_op and nf.local_doc = itens.melocal)\n"
                "where itens.data between :DATAINI and :DATAFIM" + dmGlobal->SQLFiltroFilial("acem1401", "nf") + "\n";
    s += dmGlobal->AdicionaFiltro("pr.codigo", f.produtoDe, f.produtoAte, db::FieldType::ftString, "F");
    s += dmGlobal->AdicionaFiltro("nf.local_doc", f.filial, f.filial, db::FieldType::ftString, "I");
    // The state is looked up in whichever partner table was joined above; naming the other alias
    // would make the statement invalid.
    s += dmGlobal->AdicionaFiltro(modoCliente ? "cl.estado" : "forn.fuf", f.estado, f.estado, db::FieldType::ftString, "I");
    s += LimiteRelatorio("itens.cod_cli", f.clienteDe, f.clienteAte);
    // The same pair of bounds limits either the group itself or its parent, again depending on the
    // caption shown.
    s += LimiteRelatorio(f.rotuloGrupo == "Grupo Pai:" ? "g.grcodigopai" : "pr.grupo", f.grupoDe, f.grupoAte);
    s += VendedoresRelatorio(f, "ve.fcod");
    // CONTAINING matches the text anywhere in the buyer field, without regard to case. The text is
    // trimmed first, so a filter of blanks adds no condition.
    if (!f.comprador.trimmed().isEmpty()) s += " and nf.mecomprador containing " + StrToSQL(f.comprador.trimmed()) + "\n";
    if (!f.tiposOperacao.trimmed().isEmpty()) s += " and op.tipo_op in (" + ListaCodigosRelatorio(f.tiposOperacao) + ")\n";
    s += SeriesRelatorio(f, "nf.serie_doc");
    // A null operacaop compared with 'CA' would be unknown and drop the row; coalesce turns it
    // into a blank, so such invoices stay in the listing.
    if (!f.mostrarCancelados) s += "and coalesce(nf.operacaop, ' ') <> 'CA'\n";
    // The sort by manufacturer name keeps each manufacturer's rows together, which the subtotals
    // of MontarRelatorioPorFabricante depend on.
    return s + " group by 1,2,3,4,5,6,7,8,9 order by fo.fnome";
}

void CarregaDadosPorFabricante(const TFiltrosProdutoRelatorio& f, TResultadosProdutoRelatorio& r)
{
    TraceScope t("[TfmProdutosRelatorios64.CarregaDadosPorFabricante]");
    LsCarregaGuardado(f, "quPorFabricanteTmp", InstrucaoPorFabricante(f), "Período não Informado!",
                      [&](db::DataSet& q) { MontarRelatorioPorFabricante(q, *r.jvmdHorizontal); });
}

// Makes one pass with a control break: a change of manufacturer writes the subtotal of the
// previous one and clears its sums, while the general sums keep growing until the end.
void MontarRelatorioPorFabricante(db::DataSet& q, db::DataSet& t)
{
    TraceScope rastro("[TfmProdutosRelatorios64.MontarRelatorioPorFabricante]");
    AvancaFaseRelatorio();
    if (!t.Active()) t.Open();
    AdicionaRegistroClientDataSet(t, "", 0);
    // Empty until the first row has been read. A plain string could not tell "no row yet" from a
    // manufacturer without a name, and the first row would then be handled wrongly.
    std::optional<QString> fabricante;
    QString parceiro;
    double qtde = 0, unitario = 0, total = 0, gQtde = 0, gUnitario = 0, gTotal = 0;
    // The six {} skip columns 1 to 6, putting the three sums in columns 7, 8 and 9, under the
    // figures of the detail rows.
    const auto subtotal = [&](const QString& rotulo, double a, double b, double c) {
        LsLinha(t, {rotulo, {}, {}, {}, {}, {}, {}, LsNum(a), LsNum(b), LsNum(c) + "  "});
    };
    for (q.First(); !q.Eof(); q.Next()) {
        AvancaFaseRelatorio();
        const QString atual = q.FieldByName("FABRICANTE").AsString();
        // Rows without a manufacturer close with a subtotal of their own too.
        if (fabricante && atual != *fabricante) {
            parceiro.clear();
            subtotal("TOTAL >>", qtde, unitario, total);
            qtde = unitario = total = 0;
        }
        const QString nome = q.FieldByName("NOMECLIFORN").AsString();
        // The partner is shown when it changes or when a new manufacturer begins: rows for
        // partners A, A, B show A, nothing, B.
        const bool mostraParceiro = nome != parceiro || !fabricante || atual != *fabricante;
        const db::Field& data = q.FieldByName("DATA");
        const double a = q.FieldByName("QTDE_TOTAL").AsFloat(), b = q.FieldByName("VLR_UNITARIO").AsFloat();
        const double c = q.FieldByName("VALOR_TOTAL").AsFloat();
        // A repeated partner leaves the code column unwritten and the name empty. A null date
        // becomes an empty text, as there is no date to format.
        LsLinha(t, {atual.trimmed(), mostraParceiro ? q.FieldByName("CODCLIFORN").AsString().trimmed() : QString(),
                    mostraParceiro ? nome.trimmed() : QString(""),
                    data.IsNull() ? QString("") : data.AsDateTime().date().toString("dd/MM/yyyy"),
                    q.FieldByName("PRODUTO").AsString().trimmed(), q.FieldByName("DOCUMENTO").AsString().trimmed(),
                    q.FieldByName("VENDEDOR").AsString().trimmed(), LsNum(a), LsNum(b), LsNum(c) + "  ",
                    q.FieldByName("CODNOFORN").AsString().trimmed()});
        // For rows of 2 at 10,00 and 3 at 12,00 the subtotal shows 5,00, then 22,00 as the plain
        // sum of the unit prices, then 56,00.
        qtde += a;
        unitario += b;
        total += c;
        gQtde += a;
        gUnitario += b;
        gTotal += c;
        // Remembered at the end of the step, because the comparisons above need the values of the
        // previous row.
        parceiro = nome;
        fabricante = atual;
    }
    // The loop writes a subtotal just when the manufacturer changes, so the last one is closed
    // here, before the general total.
    subtotal("TOTAL >>", qtde, unitario, total);
    AdicionaRegistroClientDataSet(t, "", 0);
    subtotal("GERAL>>", gQtde, gUnitario, gTotal);
}

// ---- "Pedidos > Por Vendedor"

namespace {

// Shared by the listing and its count. The text must go on starting with "from " in exactly five
// characters, because the count cuts them off with mid(5). Left joins keep orders that have no
// items, client or seller.
const QString kLsJuncoesPedido = "from avec8501 ped\n"
                                 "  left join avec85it ite on ite.numero_pedido = ped.numero_pedido\n"
                                 "  left join acec1101 pr on pr.codigo = ite.codigo\n"
                                 "  left join augc0301 cl on cl.codigo_cliente = ped.codigo_cliente\n"
                                 "  left join augc0501 vd on vd.fcod = ped.codigo_vendedor\n";

// Serves both the listing and the count, so a filter added here reaches the two. The parameter
// leaves the state out for the count.
QString LsFiltrosPedido(const TFiltrosProdutoRelatorio& f, bool estado)
{
    // An invalid date becomes a null text, so an open end of the period is handed on as a bound
    // without content.
    const auto data = [](const QDate& d) { return d.isValid() ? d.toString("dd/MM/yyyy") : QString(); };
    QString s = dmGlobal->AdicionaFiltro("ped.data_emissao", data(f.dataDe), data(f.dataAte), db::FieldType::ftDate, "F");
    s += dmGlobal->AdicionaFiltro("ite.codigo", f.produtoDe, f.produtoAte, db::FieldType::ftString, "F");
    s += dmGlobal->AdicionaFiltro("ped.codigo_cliente", f.clienteDe, f.clienteAte, db::FieldType::ftString, "F");
    s += dmGlobal->AdicionaFiltro("ped.velocal", f.filial, f.filial, db::FieldType::ftString, "I");
    if (estado) s += dmGlobal->AdicionaFiltro("cl.estado", f.estado, f.estado, db::FieldType::ftString, "I");
    return s;
}

// An order may have several invoices; "first 1" limits the answer to one document number.
const QString kLsSqlDocumentoPedido = "select first 1 DOCUMENTO from ACEM1401 where COD_PEDIDO = :PEDIDO";
// Finds the invoiced quantity of one order item by order, item sequence and product; the sequence
// separates two items with the same product. It takes one matching row and does not add up
// several.
const QString kLsSqlFaturado =
    "select first 1 coalesce(ite.qunatidadeproduto, 0.00) from acem14it ite\n"
    "  inner join acem1401 nf on nf.documento = ite.documento and nf.cod_cli = ite.cod_cli"
    " and nf.serie_doc = ite.serie and nf.operacao_doc = ite.cod_op and nf.local_doc = ite.melocal\n"
    "where nf.COD_PEDIDO = :PEDIDO and ite.veitsequencia = :SEQ and ite.codigoproduto = :PRODUTO";

} // namespace

QString InstrucaoPedidoPorVendedor(const TFiltrosProdutoRelatorio& f)
{
    // The coalesce calls turn missing products, clients and sellers from the left joins into empty
    // texts or zeros, so the builder can read them without null tests. The order by seller code
    // and then order number supplies the breaks that the builder looks for.
    return "select ped.numero_pedido as PEDIDO, coalesce(pr.codigo, '') as PRODUTO_CODIGO,\n"
           "  coalesce(pr.descricao, '') as PRODUTO_DESCRICAO, coalesce(pr.pco_custo, 0.00) as PRECO_CUSTO,\n"
           "  coalesce(ite.quantidade, 0.00) as PEDIDO_QTDE, coalesce(ite.valor, 0.00) as PEDIDO_VALOR,\n"
           "  coalesce(ite.total_unit, 0.00) as PEDIDO_TOTAL, coalesce(cl.nome, '') as CLIENTE_NOME,\n"
           "  coalesce(ped.codigo_vendedor, '') as VENDEDOR_CODIGO, coalesce(vd.fnome, '') as VENDEDOR_NOME,\n"
           "  ped.data_emissao as PEDIDO_EMISSAO, ite.cod as SEQ\n" +
           kLsJuncoesPedido + "where  ped.numero_pedido is not null \n" + LsFiltrosPedido(f, true) +
           " Order by ped.codigo_vendedor, ped.numero_pedido ";
}

void CarregaDadosPedidoPorVendedor(const TFiltrosProdutoRelatorio& f, TResultadosProdutoRelatorio& r)
{
    TraceScope t("[TfmProdutosRelatorios64.CarregaDadosPedidoPorVendedor]");
    std::unique_ptr<db::Query> q = CriarIBQueryComNomeePai("quPedTmp");
    q->SetSQLText(InstrucaoPedidoPorVendedor(f));
    q->Open();
    // Reads the whole result before building, since the progress text shows the current record
    // against RecordCount.
    q->FetchAll();
    // An empty result skips the builder, so not even a TOTAL row is written.
    if (!q->IsEmpty()) MontarRelatorioPedidoPorVendedor(f, *q, *r.jvmdHorizontal);
}

// Each row of the query is one order item. A new order writes its number, client and date once,
// the items after it leave those blank, and a new seller first closes the sums of the previous
// one. Two small queries per item look up what has been invoiced.
void MontarRelatorioPedidoPorVendedor(const TFiltrosProdutoRelatorio& f, db::DataSet& q, db::DataSet& t)
{
    TraceScope rastro("[TfmProdutosRelatorios64.MontarRelatorioPedidoPorVendedor]");
    // The dates of the count are the edits' dates, written with four-digit years.
    const int contagem = dmGlobal->CarregaNumeroInteiro("count(ped.numero_pedido)", kLsJuncoesPedido.mid(5),
                                                        " where ped.numero_pedido is not null " + LsFiltrosPedido(f, false));
    // Held in an optional so the phase can be ended before the closing row; if an exception leaves
    // the method, the destructor ends it.
    std::optional<FaseRelatorio> fase;
    fase.emplace("Aguarde. Consultando Dados do Relatório... ", contagem);
    const MontagemTabelaRelatorio fim(t);
    if (!t.Active()) t.Open();
    // The lookup queries get their text once, outside the loop; each use then closes the query,
    // sets the parameters and opens it again.
    std::unique_ptr<db::Query> documento = CriarIBQueryComNomeePai("quPedTmpDocumento");
    documento->SetSQLText(kLsSqlDocumentoPedido);
    std::unique_ptr<db::Query> faturado = CriarIBQueryComNomeePai("quPedTmpFaturado");
    faturado->SetSQLText(kLsSqlFaturado);
    double s[5] = {};   // ordered, invoiced, pending, values, totals
    // Sums go to columns 3, 4, 5, 7 and 8; column 6, the cost price, is not totalled. The row
    // starts as "TOTAL" and any other label is written over that, which is how the seller break,
    // passing an empty text, differs from the closing call.
    const auto subtotal = [&](const QString& rotulo) {
        AdicionaRegistroClientDataSet(t, "TOTAL", 0);
        const int colunas[] = {3, 4, 5, 7, 8};
        for (int i = 0; i < 5; ++i) EditaRegistroClientDataSet(t, LsNum(s[i]), colunas[i]);
        if (rotulo != "TOTAL") EditaRegistroClientDataSet(t, rotulo, 0);
    };
    std::optional<QString> pedidoAnterior, vendedorAnterior;
    // Not started yet, hence invalid, which makes the first row paint its progress text without
    // waiting.
    QElapsedTimer desdeOTexto;
    try {
        for (q.First(); !q.Eof(); q.Next()) {
            const QString pedido = q.FieldByName("PEDIDO").AsString();
            const QString vendedor = q.FieldByName("VENDEDOR_NOME").AsString();
            // Declared inside the loop, so it is null again for each item: the document number
            // appears on the first row of an order and the following ones get none.
            QString numeroDocumento;
            if (!pedidoAnterior || pedido != *pedidoAnterior) {
                // The seller is compared just when the order changes, since an order belongs to
                // one seller.
                if (!vendedorAnterior || vendedor != *vendedorAnterior) {
                    // Orders without a seller's name close with their own subtotal too.
                    if (vendedorAnterior) subtotal("");
                    // Comes after the subtotal, which still needs the old sums, and before the
                    // first item of the new seller is added.
                    std::fill(std::begin(s), std::end(s), 0.0);
                    // The first orders of the listing, when they have no seller, come without a heading.
                    if (vendedorAnterior || !vendedor.isEmpty())
                        AdicionaRegistroClientDataSet(
                            t, "VENDEDOR: " + q.FieldByName("VENDEDOR_CODIGO").AsString().trimmed() + " - " + vendedor, 0);
                }
                AdicionaRegistroClientDataSet(t, pedido, 0);
                // The query must be closed before it can run again with the next order number.
                documento->Close();
                documento->ParamByName("PEDIDO").SetAsString(pedido);
                documento->Open();
                numeroDocumento = documento->IsEmpty() ? QString() : documento->Fields(0).AsString();
                EditaRegistroClientDataSet(t, q.FieldByName("CLIENTE_NOME").AsString(), 9);
                EditaRegistroClientDataSet(t, q.FieldByName("PEDIDO_EMISSAO").AsDateTime().date().toString("dd/MM/yy"), 10);
            } else {
                AdicionaRegistroClientDataSet(t, "", 0);
            }
            const QString produto = q.FieldByName("PRODUTO_CODIGO").AsString();
            EditaRegistroClientDataSet(t, numeroDocumento, 1);
            EditaRegistroClientDataSet(t, produto + " - " + q.FieldByName("PRODUTO_DESCRICAO").AsString(), 2);
            const double pedida = q.FieldByName("PEDIDO_QTDE").AsFloat();
            faturado->Close();
            faturado->ParamByName("PEDIDO").SetAsString(pedido);
            faturado->ParamByName("SEQ").SetAsInteger(q.FieldByName("SEQ").AsInteger());
            faturado->ParamByName("PRODUTO").SetAsString(produto);
            faturado->Open();
            // An item without an invoice counts as zero, so its pending quantity equals the
            // ordered one. With 10 ordered and 4 invoiced, 6 are pending.
            const double fat = faturado->IsEmpty() ? 0.0 : faturado->Fields(0).AsFloat();
            const double valores[5] = {pedida, fat, pedida - fat, q.FieldByName("PEDIDO_VALOR").AsFloat(),
                                       q.FieldByName("PEDIDO_TOTAL").AsFloat()};
            EditaRegistroClientDataSet(t, LsNum(valores[0]), 3);
            EditaRegistroClientDataSet(t, LsNum(valores[1]), 4);
            EditaRegistroClientDataSet(t, LsNum(valores[2]), 5);
            // Column 6 stays unwritten without this option; the landscape print hides that column
            // when it is not asked to show the cost price.
            if (f.Opcao(0)) EditaRegistroClientDataSet(t, LsNum(q.FieldByName("PRECO_CUSTO").AsFloat()), 6);
            EditaRegistroClientDataSet(t, LsNum(valores[3]), 7);
            EditaRegistroClientDataSet(t, LsNum(valores[4]), 8);
            // Trunc2Casas is applied to the running sum after each item, not once at the end, so
            // the subtotal is built from values already reduced.
            for (int i = 0; i < 5; ++i) s[i] = Trunc2Casas(s[i] + valores[i]);
            pedidoAnterior = pedido;
            vendedorAnterior = vendedor;
            // the bar moves with every row; the text repaints the whole window: at most ten times a second, and the
            // last row's always (painting it at every row took most of a long listing's time)
            fase->Posiciona(q.RecNo());
            if (!desdeOTexto.isValid() || desdeOTexto.elapsed() >= 100 || q.RecNo() == q.RecordCount()) {
                fase->Atualiza("Aguarde. Consultando Dados do Relatório [registro " + QString::number(q.RecNo()) +
                               " de " + QString::number(q.RecordCount()) + "]... ");
                desdeOTexto.start();
            }
        }
    } catch (const db::EAbort&) {
        // This handler has to stand before the general one, which would otherwise treat a
        // deliberate abort as an error. An abort leaves at once, without the closing row.
        throw;
    } catch (const std::exception& e) {
        // The listing stops at the failing row, says why, and still closes with its total.
        TratarExcecaoBanco("TfmProdutosRelatorios64.MontarRelatorioPedidoPorVendedor", e);
        MostraAviso(TratarExcecao(e));
    }
    fase.reset();
    subtotal("TOTAL");
}

// ---- "Por Código Total Grupo"

QString InstrucaoRelatorioPorCodigoTotalGrupo(const TFiltrosProdutoRelatorio& f)
{
    // The conditions on op.tipo_op and it.data discard rows where those left joins found nothing,
    // so products without movement in the period do not appear. A product without a group still
    // does, as nothing requires gr to match.
    QString s = "select pr.codigo, pr.descricao, gr.codigo as codigoGrupo, gr.descricao as descricaoGrupo,\n"
                "  sum(it.qunatidadeproduto) as Quantidade, sum(it.valor_unitarioproduto) as ValorUnit,\n"
                "  sum(it.valor_total_unit) as TotalUnit\n"
                "from acec1101 pr\n"
                "  left join acec1201 gr on gr.codigo = pr.grupo\n"
                "  left join acem14it it on it.codigoproduto = pr.codigo\n"
                "  left join augc0301 cl on cl.codigo_cliente = it.cod_cli\n"
                "  left join afvc0901 op on it.cod_op = op.cod_op\n"
                " where op.tipo_op in ('1','2','4','7') and it.data between :DATAINI and :DATAFIM" +
                dmGlobal->SQLFiltroFilial("acem14it", "it") + "\n";
    s += SeriesRelatorio(f, "it.serie");
    s += dmGlobal->AdicionaFiltro("cl.estado", f.estado, f.estado, db::FieldType::ftString, "I");
    // Each bound of the group range alone, as the print applies it.
    s += LimiteRelatorio("pr.grupo", f.grupoDe, f.grupoAte);
    // Sorts by group description and then by product code; the positions refer to the select list,
    // so inserting a column there shifts both clauses.
    return s + "group by 1,2,3,4\norder by 4,1";
}

void CarregarDadosRelatorioPorCodigoTotalGrupo(const TFiltrosProdutoRelatorio& f, TResultadosProdutoRelatorio& r)
{
    TraceScope t("[TfmProdutosRelatorios64.CarregarDadosRelatorioPorCodigoTotalGrupo]");
    LsCarregaGuardado(f, "quRelCodigoTotalGrupo", InstrucaoRelatorioPorCodigoTotalGrupo(f), "Período não informado!",
                      [&](db::DataSet& q) { MontarRelatorioCodigoTotalGrupo(q, *r.jvmdHorizontal); });
}

// Writes one row per product and a single total at the end; the group is shown on each row but
// causes no break or subtotal.
void MontarRelatorioCodigoTotalGrupo(db::DataSet& q, db::DataSet& t)
{
    TraceScope rastro("[TfmProdutosRelatorios64.MontarRelatorioCodigoTotalGrupo]");
    if (!t.Active()) t.Open();
    double quantidade = 0, total = 0;
    for (q.First(); !q.Eof(); q.Next()) {
        AvancaFaseRelatorio();
        const double a = q.FieldByName("QUANTIDADE").AsFloat(), c = q.FieldByName("TOTALUNIT").AsFloat();
        LsLinha(t, {q.FieldByName("CODIGO").AsString().trimmed(), q.FieldByName("DESCRICAO").AsString().trimmed(),
                    q.FieldByName("CODIGOGRUPO").AsString().trimmed(), q.FieldByName("DESCRICAOGRUPO").AsString().trimmed(),
                    LsNum(a), LsNum(q.FieldByName("VALORUNIT").AsFloat()), LsNum(c)});
        quantidade += a;
        total += c;
    }
    // The sum of the unit prices is shown per product but not totalled, so its column 5 is
    // skipped. Products with quantities 2 and 3 and totals 20,00 and 36,00 close with 5,00 and
    // 56,00.
    LsLinha(t, {"TOTAL >>", {}, {}, {}, LsNum(quantidade), {}, LsNum(total)});
}

namespace {

// Runs during static initialisation and makes the loaders available by name. These texts are the
// lookup keys, so renaming a function does not require changing them, but altering a text breaks
// whoever asks for the old one.
const bool kLsRegistrados = [] {
    RegistrarCarregadorProdutoRelatorio("CarregaDadosPorFabricante", &CarregaDadosPorFabricante);
    RegistrarCarregadorProdutoRelatorio("CarregaDadosPedidoPorVendedor", &CarregaDadosPedidoPorVendedor);
    RegistrarCarregadorProdutoRelatorio("CarregarDadosRelatorioPorCodigoTotalGrupo", &CarregarDadosRelatorioPorCodigoTotalGrupo);
    return true;
}();

// Supplies the statements of this unit as a list of texts, built from sample filters. A new
// statement has to be added here by hand to be part of it.
const RegistroInstrucoes kLsInstrucoes{"TfmProdutosRelatorios64.Listagens", [] {
    QStringList l;
    TFiltrosProdutoRelatorio f = FiltrosPreenchidosRelatorio();
    // The count is composed again here, with the "from" that the builder cuts off, so a change to
    // the count in MontarRelatorioPedidoPorVendedor has to be repeated in this text.
    l << InstrucaoPorFabricante(f) << InstrucaoPedidoPorVendedor(f) << InstrucaoRelatorioPorCodigoTotalGrupo(f)
      << kLsSqlDocumentoPedido << kLsSqlFaturado
      << "select count(ped.numero_pedido) " + kLsJuncoesPedido + " where ped.numero_pedido is not null " +
             LsFiltrosPedido(f, false);
    // Switches the captions so that the second manufacturer statement takes the supplier join and
    // the parent-group condition, branches that depend on these exact texts.
    f.rotuloCliente = "Código Fornecedor de:";
    f.rotuloGrupo = "Grupo Pai:";
    f.vendedorAteVisivel = false;
    l << InstrucaoPorFabricante(f);
    return l;
}};

} // namespace
