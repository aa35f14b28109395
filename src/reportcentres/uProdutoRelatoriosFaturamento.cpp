/*
 * Builds three billing reports of the product centre: totals by calendar month, sellers' sales
 * against their goals, and a daily listing of invoice items set beside their receivable
 * instalments. For each report an Instrucao function assembles the SQL from the filters, a
 * CarregaDados function runs it and a Montar function turns the rows into result records. The
 * daily listing has one more stage, in which the computed rows are drawn as fixed-width text, one
 * string per grid line. Its document totals stay in a static list that TotaisDiarioNF exposes
 * until the next search. At load time the three loaders are registered by name, and so is a
 * provider of sample statements.
 */
#include "reportcentres/uProdutoRelatoriosFaturamento.h"
#include "core/uChaves.h"
#include "reportcentres/uProdutoRelatoriosApoio.h"
#include "reportcentres/dmRelUG.h"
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
#include "platform/ui/Guard.h"
#include "platform/ui/Interaction.h"
#include "shared/uGlobal.h"
#include <QColor>
#include <QFont>
#include <QHeaderView>
#include <QKeyEvent>
#include <cmath>
#include <map>
#include <memory>
#include <optional>

namespace {

const QString kFtMascara = "###,###,##0.00";
QString FtNum(double v, const QString& m = kFtMascara) { return db::FormatFloat(m, v); }
// An invalid date gives a null string, which is how an open end of a date range reaches
// AdicionaFiltro.
QString FtData(const QDate& d) { return d.isValid() ? d.toString("dd/MM/yyyy") : QString(); }

// The clause names the aliases Cl, nf and ve, so the statement that takes it must join all three.
// An outgoing document is tested by its customer's person type and an incoming one by ve. Any
// other choice of person type adds nothing to the statement.
QString FtPessoa(const TFiltrosProdutoRelatorio& f)
{
    QString tipo;
    if (f.tipoPessoa == "Física") tipo = "'F'";
    else if (f.tipoPessoa == "Jurídica") tipo = "'J'";
    if (tipo.isEmpty()) return {};
    return "and ((Cl.PESSOA_FISICAOUJURIDICA = " + tipo + " and nf.ENTRADA_SAIDA='S') or (ve.FJUR_FIS = " + tipo +
           " and nf.ENTRADA_SAIDA='E'))\n";
}

// Column 0 creates the record and the others are then written into it by position, so the list
// must follow the table's column order. A null entry leaves its column untouched, while an empty
// but non-null string is written. An empty list still adds a record with a null label.
void FtAdiciona(db::DataSet& t, const QStringList& colunas)
{
    AdicionaRegistroClientDataSet(t, colunas.value(0), 0);
    for (int i = 1; i < colunas.size(); ++i)
        if (!colunas[i].isNull()) EditaRegistroClientDataSet(t, colunas[i], i);
}

} // namespace

// ---- month by month

namespace {

// One way of grouping the month report: the option's name and the SQL expressions for the group's
// code and its label. The expressions go into the statement as they stand, so their aliases must
// be among its joins.
struct FtAgrupamento {
    const char* opcao;
    const char* codigo;
    const char* agrupador;
};
// The position in this table is the option index that FtAgrupamentoDe tests, so reordering the
// rows changes what each option groups by. The text "Fornecedor" is also compared in
// InstrucaoMesAMes and has to be changed there as well.
const FtAgrupamento kFtAgrupamentos[] = {
    {"Produto", "pd.codigo", "pd.descricao"},
    {"Cliente", "cl.codigo_cliente", "cl.nome"},
    {"Grupo", "g.codigo", "g.descricao"},
    {"Fornecedor Preferencial", "fo.fcod", "fo.fnome"},
    {"Vendedor", "ve.fcod", "ve.fnome"},
    {"Fornecedor", "it.cod_cli", "forn.fnome"},
    {"Comprador", "nf.mecomprador", "nf.mecomprador"},
};

// The first marked option wins when several are set, and null means that none is marked.
const FtAgrupamento* FtAgrupamentoDe(const TFiltrosProdutoRelatorio& f)
{
    // The bound 7 is the number of rows in kFtAgrupamentos and has to grow with it.
    for (int i = 0; i < 7; ++i)
        if (f.Opcao(i)) return &kFtAgrupamentos[i];
    return nullptr;
}

} // namespace

// Divides the days by the mean month of 30.4375 days, drops the fraction and adds one. From 1
// January to 31 March 2023 there are 89 days, 89 / 30.4375 = 2.92, so the result is 3. From 1
// January to 1 February it is 31 days, 1.02, and so 2. With de not after ate the result is at
// least 1, which lets MontarRelatorioMesAMes divide by it.
int MesesDoPeriodo(const QDate& de, const QDate& ate) { return int(std::trunc(de.daysTo(ate) / 30.4375)) + 1; }

// Returns one row per document item with CODIGO, AGRUPADOR, TOTAL, QTDE and DATA. Nothing is
// summed in SQL; MontarRelatorioMesAMes adds the rows up and depends on the order set at the end.
QString InstrucaoMesAMes(const TFiltrosProdutoRelatorio& f)
{
    const FtAgrupamento* a = FtAgrupamentoDe(f);
    // The pointer is used right below, so this relies on MostraAviso not returning when its second
    // argument is true.
    if (!a) MostraAviso("Selecione uma opção de agrupamento.", true);
    // The caption of the partner box decides the mode: customers go with outgoing documents ('S'),
    // anything else means suppliers and incoming ones ('E'). A changed caption on the form would
    // silently switch the report to supplier mode.
    const bool modoCliente = f.rotuloCliente == "Código Cliente de:";
    const QString sentido = modoCliente ? "'S'" : "'E'";
    // The grouping "Fornecedor" names the supplier in either mode; the customer stays for "Cliente".
    const bool fornecedor = QString(a->opcao) == "Fornecedor";
    // The city comes from the customer in customer mode and from the supplier otherwise, so cd
    // must be joined after the table it reads. In customer mode forn is joined only for the
    // grouping that names it, because nothing else in that mode refers to it. The left joins keep
    // items whose partner has no match.
    const QString parceiro = modoCliente ? " left join augc0301 cl on cl.codigo_cliente = it.cod_cli\n"
                                           " left join augc1601 cd on cl.rccodigo = cd.codigo\n" +
                                               QString(fornecedor ? " left join augc0501 forn on forn.fcod = it.cod_cli\n" : "")
                                         : " left join augc0501 forn on forn.fcod = it.cod_cli\n"
                                           " left join augc0301 cl on cl.codigo_cliente = it.cod_cli\n"
                                           " left join augc1601 cd on forn.rccodigo = cd.codigo\n";
    // Items whose grouping label is null are dropped by the where clause. Grouping by preferred
    // supplier, for instance, leaves out products that have none.
    QString s = QString("select %1 as CODIGO, %2 as AGRUPADOR, it.valor_total_unit as TOTAL, it.qunatidadeproduto as QTDE,"
                        " it.data as DATA\nfrom acem14it it\n")
                    .arg(a->codigo, a->agrupador) +
                " left join augc0501 ve on ve.fcod = it.vendedor\n"
                " left join acec1101 pd on pd.codigo = it.codigoproduto\n"
                " left join augc0501 fo on fo.fcod = pd.cod_fornecedor\n"
                " left join acec1201 g on g.codigo = pd.grupo\n"
                " left join afvc0901 op on op.cod_op = it.cod_op\n"
                " inner join acem1401 nf on nf.documento = it.documento and nf.cod_cli = it.cod_cli and nf.serie_doc = it.serie"
                " and nf.operacao_doc = it.cod_op and nf.local_doc = it.melocal\n" +
                parceiro + " where not(" + a->agrupador + " is null)" + dmGlobal->SQLFiltroFilial("acem1401", "nf") + "\n";
    s += dmGlobal->AdicionaFiltro("nf.data", FtData(f.dataDe), FtData(f.dataAte), db::FieldType::ftDate, "F");
    s += dmGlobal->AdicionaFiltro("it.codigoproduto", f.produtoDe, f.produtoAte, db::FieldType::ftString, "F");
    s += dmGlobal->AdicionaFiltro("nf.local_doc", f.filial, f.filial, db::FieldType::ftString, "I");
    s += dmGlobal->AdicionaFiltro(modoCliente ? "cl.estado" : "forn.fuf", f.estado, f.estado, db::FieldType::ftString, "I");
    // The direction is tied to the partner code: with a code given, only documents of the mode's
    // direction pass, and with both codes blank neither condition is added.
    if (!f.clienteDe.trimmed().isEmpty())
        s += " and (nf.entrada_saida = " + sentido + " and it.cod_cli >= " + StrToSQL(f.clienteDe.trimmed()) + ")\n";
    if (!f.clienteAte.trimmed().isEmpty())
        s += " and (nf.entrada_saida = " + sentido + " and it.cod_cli <= " + StrToSQL(f.clienteAte.trimmed()) + ")\n";
    // The same two limits work on the product's own group or on the parent group, again chosen by
    // the caption of the box.
    const QString grupo = f.rotuloGrupo == "Grupo Pai:" ? "g.grcodigopai" : "pd.grupo";
    s += LimiteRelatorio(grupo, f.grupoDe, {});
    if (!f.colecao.trimmed().isEmpty()) s += "    and pd.cod_emb_colecao = " + StrToSQL(f.colecao.trimmed()) + "\n";
    s += LimiteRelatorio(grupo, {}, f.grupoAte);
    s += LimiteRelatorio("cd.codigo", f.cidadeIni, f.cidadeFin);
    s += VendedoresRelatorio(f, "ve.fcod");
    if (!f.comprador.trimmed().isEmpty()) s += " and nf.mecomprador containing " + StrToSQL(f.comprador.trimmed()) + "\n";
    if (!f.tiposOperacao.trimmed().isEmpty()) s += " and op.tipo_op in (" + ListaCodigosRelatorio(f.tiposOperacao) + ")\n";
    s += SeriesRelatorio(f, "nf.serie_doc");
    if (!f.mostrarCancelados) s += "and coalesce(nf.operacaop, ' ') <> 'CA'\n";
    // The first sort key keeps the rows of a group together, by label (column 2) or by code
    // (column 1). MontarRelatorioMesAMes closes a group as soon as the label changes, so without
    // this order one group would appear in several pieces.
    s += f.ordenacao == "Nome / Descrição" ? " order by 2, it.data" : " order by 1, it.data";
    return s;
}

// Checks the period first because both the filters and the number of months need valid dates. When
// the query has no rows the result table is left as it was.
void CarregaDadosMesAMes(const TFiltrosProdutoRelatorio& f, TResultadosProdutoRelatorio& r)
{
    TraceScope t("[TfmProdutosRelatorios64.CarregaDadosMesAMes]");
    if (!f.dataDe.isValid() || !f.dataAte.isValid()) MostraAviso("Período não Informado!", true);
    FaseRelatorio fase("Aguarde. Consultando Dados do Relatório... ");
    std::unique_ptr<db::Query> q = CriarIBQueryComNomeePai("quMesAMesTmp");
    q->SetSQLText(InstrucaoMesAMes(f));
    if (bDetectarErroSQL) MostraAviso(q->SQLText());
    fase.Atualiza("Aguarde. Preparando Dados do Relatório... ", iContSplashForm);
    q->Open();
    // All rows are fetched before RecordCount is read, so the count that feeds the progress
    // display covers the whole result.
    q->FetchAll();
    iContSplashForm = q->RecordCount();
    fase.Atualiza("Aguarde. Organizando Dados do Relatório... ", iContSplashForm);
    q->First();
    if (!q->IsEmpty()) MontarRelatorioMesAMes(*q, MesesDoPeriodo(f.dataDe, f.dataAte), *r.jvmdHorizontal);
}

// Adds the rows into the current group and writes that group when the label changes. Each group
// takes a quantity record, a "Valor:" record and a blank one, and the grand total closes the
// table. The rows must arrive grouped by AGRUPADOR, and meses must not be zero because the
// averages divide by it.
void MontarRelatorioMesAMes(db::DataSet& q, int meses, db::DataSet& t)
{
    TraceScope rastro("[TfmProdutosRelatorios64.MontarRelatorioMesAMes]");
    // Index 0 holds the total of the period and 1 to 12 the calendar months. The same month of two
    // different years therefore shares one slot.
    struct Somas {
        double qtde[13] = {}, valor[13] = {};
    };
    Somas grupo, geral;
    // Each record has 16 columns: the label, twelve months, the total, the average over the months
    // of the period and the average over a full year. A quantity of 300 over 3 months gives 100 in
    // the first average and 25.0 in the second.
    const auto escreve = [&](const QString& rotulo, const Somas& s) {
        QStringList l{rotulo};
        for (int m = 1; m <= 12; ++m) l << FtNum(s.qtde[m], "#,##0");
        l << FtNum(s.qtde[0], "#,##0") << FtNum(s.qtde[0] / meses, "#,##0") << FtNum(s.qtde[0] / 12, "###0.0");
        FtAdiciona(t, l);
        QStringList v{"Valor:"};
        for (int m = 1; m <= 12; ++m) v << FtNum(s.valor[m], "#,##0.00");
        v << FtNum(s.valor[0], "#,##0.00") << FtNum(s.valor[0] / meses, "#,##0.00") << FtNum(s.valor[0] / 12, "#,##0.00");
        FtAdiciona(t, v);
    };
    const auto acumula = [](Somas& a, const Somas& b) {
        for (int m = 0; m <= 12; ++m) {
            a.qtde[m] += b.qtde[m];
            a.valor[m] += b.valor[m];
        }
    };
    QString agrupador, codigo;
    // A grouping whose code and label are the same, such as the buyer, shows the text once.
    const auto rotulo = [&] { return codigo == agrupador ? codigo : codigo + " " + agrupador; };
    // The group is added to the grand total only when it closes, so every group written has to
    // pass through acumula once.
    const auto fechaGrupo = [&] {
        escreve(rotulo(), grupo);
        AdicionaRegistroClientDataSet(t, "", 0);
        acumula(geral, grupo);
    };
    if (!t.Active()) t.Open();
    const int total = q.RecordCount();
    for (q.First(); !q.Eof(); q.Next()) {
        const QString atual = q.FieldByName("AGRUPADOR").AsString();
        if (atual != agrupador) {
            // An empty label means that no group is open yet, so the first change of label writes
            // nothing.
            if (!agrupador.isEmpty()) fechaGrupo();
            agrupador = atual;
            codigo = q.FieldByName("CODIGO").AsString();
            grupo = Somas();
        }
        const int mes = q.FieldByName("DATA").AsDateTime().date().month();
        const double qtde = q.FieldByName("QTDE").AsFloat(), valor = q.FieldByName("TOTAL").AsFloat();
        // month() gives 0 for an invalid date, and slot 0 is the total. Without this test such a
        // row would count twice in the total; with it, the row enters the total but no month.
        if (mes >= 1 && mes <= 12) {
            grupo.qtde[mes] += qtde;
            grupo.valor[mes] += valor;
        }
        grupo.qtde[0] += qtde;
        grupo.valor[0] += valor;
        if (q.RecNo() % 20 == 0)
            PosicionaFaseRelatorio(q.RecNo(), "Aguarde. Ordenando Dados do Relatório... [Registro " +
                                                  QString::number(q.RecNo()) + " de " + QString::number(total) + "]");
    }
    // Inside the loop a group closes only when the next one begins, so the last one is closed
    // here, before the grand total is written.
    if (!agrupador.isEmpty()) {
        escreve(rotulo(), grupo);
        AdicionaRegistroClientDataSet(t, "", 0);
        acumula(geral, grupo);
    }
    escreve("TOTALIZADOR GERAL", geral);
}

// ---- goals

QString InstrucaoRelatorioMetas(const TFiltrosProdutoRelatorio& f)
{
    // With the first option marked, TOTALVENDA is taken without the IPI.
    const QString venda = f.Opcao(0) ? "nt.total_doc - nt.total_ipi" : "nt.total_doc";
    // The customer and city joins are added only when a city limit is given. Being inner joins,
    // they would otherwise drop documents whose customer has no city record.
    const bool cidade = !f.cidadeIni.trimmed().isEmpty() || !f.cidadeFin.trimmed().isEmpty();
    // The returns of the seller in the period, to the cent.
    const QString devolucoes =
        "(select coalesce(cast(sum(nt2.total_doc) as numeric(16,2)), 0) from acem1401 nt2"
        " inner join afvc0901 op2 on op2.cod_op = nt2.operacao_doc where nt2.entrada_saida = 'E'" +
        dmGlobal->SQLFiltroFilial("acem1401", "nt2") +
        " and nt2.data between :DATAINI and :DATAFIM and nt2.vendedor_doc = vend.fcod and op2.tipo_op = 'D'"
        " and nt2.total_doc > 0)";
    // Returns are a subquery tied to the seller and not a join, so they come off the seller's sum
    // once instead of once per sales document. Sales of 12,000 with returns of 2,000 against a
    // goal of 20,000 give 10,000 * 100 / 20,000, shown as '50%'. A null or zero goal takes the
    // '0%' branch and avoids the division. The inner join to acem1401 means that a seller without
    // a matching sale does not appear.
    QString s = "select vend.fcod as CODVENDEDOR, vend.fnome as NOME,\n"
                "  coalesce(cast(vend.objetivo as numeric(9,0)), 0) as META,\n"
                "  sum(" + venda + ") - " + devolucoes + " as TOTALVENDA,\n"
                "  count(nt.documento) as NUMDOCS,\n"
                "  case when coalesce(max(vend.objetivo), 0) = 0 then '0%' else\n"
                "    coalesce(cast((sum(nt.total_doc) - " + devolucoes +
                ") * 100 / max(vend.objetivo) as numeric(9,0)), 0) || '%' end as PRCMETA,\n"
                "  " + devolucoes + " as TOTALDEV\n"
                "from augc0501 vend\n"
                "  inner join acem1401 nt on nt.vendedor_doc = vend.fcod\n"
                "  inner join afvc0901 op on op.cod_op = nt.operacao_doc\n";
    if (cidade)
        s += "  inner join augc0301 cl on nt.cod_cli = cl.codigo_cliente\n"
             "  inner join augc1601 cd on cd.codigo = cl.rccodigo\n";
    // Sales are outgoing documents whose operation type is not 'D', the type that the returns
    // subquery looks for among incoming ones. Both parts use DATAINI and DATAFIM, so the period
    // has to be bound before the query opens.
    s += "where nt.entrada_saida = 'S'" + dmGlobal->SQLFiltroFilial("acem1401", "nt") +
         " and vend.ftipo = 'V' and nt.data between :DATAINI and :DATAFIM and op.tipo_op <> 'D' and nt.total_doc > 0\n";
    s += LimiteRelatorio("vend.fcod", f.vendedorDe, f.vendedorAte);
    s += dmGlobal->AdicionaFiltro("nt.local_doc", f.filial, f.filial, db::FieldType::ftString, "I");
    s += SeriesRelatorio(f, "nt.serie_doc");
    if (cidade) s += LimiteRelatorio("cd.codigo", f.cidadeIni, f.cidadeFin);
    // The positions refer to seller code, name and goal. The raw objetivo is not among them, which
    // is why the percentage reads it through max().
    return s + "group by 1,2,3\norder by 1";
}

// Runs the goals query and fills the horizontal table. An error stops here: its message is shown
// only while bDetectarErroSQL is on, and never for EAbort.
void CarregaDadosRelatorioMetas(const TFiltrosProdutoRelatorio& f, TResultadosProdutoRelatorio& r)
{
    TraceScope t("[TfmProdutosRelatorios64.CarregaDadosRelatorioMetas]");
    std::unique_ptr<db::Query> q;
    try {
        if (!f.dataDe.isValid() || !f.dataAte.isValid()) MostraAviso("Período não informado!", true);
        const FaseRelatorio fase("Aguarde. Consultando Dados do Relatório... ");
        q = CriarIBQueryComNomeePai("quRelMeta");
        q->SetSQLText(InstrucaoRelatorioMetas(f));
        PeriodoRelatorio(*q, f.dataDe, f.dataAte);
        AbreContandoRelatorio(*q);
        if (q->IsEmpty()) MostraAviso("Nenhum registro encontrado.");
        else MontarRelatorioMetas(*q, *r.jvmdHorizontal);
    } catch (const std::exception& e) {
        if (bDetectarErroSQL && !dynamic_cast<const db::EAbort*>(&e))
            MostraAviso("Erro ao buscar informações do relatório: " + TratarExcecao(e));
    }
}

// Writes a blank record, one record per seller and a final total. The order of the values in the
// list is the column order of the table.
void MontarRelatorioMetas(db::DataSet& q, db::DataSet& t)
{
    TraceScope rastro("[TfmProdutosRelatorios64.MontarRelatorioMetas]");
    AvancaFaseRelatorio();
    if (!t.Active()) t.Open();
    AdicionaRegistroClientDataSet(t, "", 0);
    double venda = 0, meta = 0, devolucao = 0, documentos = 0;
    for (q.First(); !q.Eof(); q.Next()) {
        AvancaFaseRelatorio();
        const double v = q.FieldByName("TOTALVENDA").AsFloat(), m = q.FieldByName("META").AsFloat();
        const double d = q.FieldByName("TOTALDEV").AsFloat();
        const int n = q.FieldByName("NUMDOCS").AsInteger();
        FtAdiciona(t, {q.FieldByName("CODVENDEDOR").AsString().trimmed(), q.FieldByName("NOME").AsString().trimmed(), FtNum(v),
                       FtNum(m), q.FieldByName("PRCMETA").AsString().trimmed(), QString::number(n), FtNum(d)});
        venda += v;
        meta += m;
        devolucao += d;
        documentos += n;
    }
    // The null entries leave the name and percentage of the total line unset, since percentages of
    // different sellers do not add up.
    FtAdiciona(t, {"TOTAL >>", {}, FtNum(venda), FtNum(meta), {}, FtNum(documentos, "###,###,##0"), FtNum(devolucao)});
}

// ---- daily billing with receivables

namespace {

// Holds one entry per closed document of the last daily report. Callers of TotaisDiarioNF receive
// a reference to this very list, so its contents change with the next search.
std::vector<TTotais>& FtTotais()
{
    static std::vector<TTotais> t;
    return t;
}

// Describes one field of the daily item table: name, type, string size, display width and number
// or date format. The size is 0 for types that have no length.
struct FtCampoDiario {
    const char* nome;
    db::FieldType tipo;
    int tamanho, largura;
    const char* formato;
};
// MontarRelatorioDiarioNFContasReceber and DesenhaRelatorioDiarioNFComContasReceb reach these
// fields by name, so a renamed entry must be changed there too. Identificador has room for two
// characters, enough for its values "NF", "CR" and "F".
const FtCampoDiario kFtCamposDiario[] = {
    {"Documento", db::FieldType::ftString, 20, 11, ""},
    {"Serie", db::FieldType::ftString, 10, 5, ""},
    {"Data", db::FieldType::ftDate, 0, 12, "dd/mm/yyyy"},
    {"Pedido", db::FieldType::ftString, 50, 10, ""},
    {"Codigo", db::FieldType::ftString, 50, 11, ""},
    {"Descricao", db::FieldType::ftString, 200, 19, ""},
    {"Qtde", db::FieldType::ftInteger, 0, 5, ""},
    {"Desconto", db::FieldType::ftFloat, 0, 9, "#,##0.00"},
    {"VlrVenda", db::FieldType::ftFloat, 0, 12, "#,##0.00"},
    {"VlrCusto", db::FieldType::ftFloat, 0, 12, "#,##0.00"},
    {"CsFin", db::FieldType::ftFloat, 0, 12, "#,##0.00"},
    {"CsFinSobreVlrVenda", db::FieldType::ftFloat, 0, 20, "#,##0.00"},
    {"VlrMargem", db::FieldType::ftFloat, 0, 12, "#,##0.00"},
    {"VlrMargemCsFin", db::FieldType::ftFloat, 0, 15, "#,##0.00"},
    {"VlrMargemPerc", db::FieldType::ftFloat, 0, 15, "#,##0.00"},
    {"VlrMargemPercCsFin", db::FieldType::ftFloat, 0, 20, "#,##0.00"},
    {"ContasAReceber", db::FieldType::ftString, 50, 40, ""},
    {"Vendedor", db::FieldType::ftString, 50, 30, ""},
    {"Cliente", db::FieldType::ftString, 50, 28, ""},
    {"VlrDocumento", db::FieldType::ftFloat, 0, 14, "#,##0.00"},
    {"Dias", db::FieldType::ftInteger, 0, 12, ""},
    {"Juros", db::FieldType::ftFloat, 0, 12, "#,##0.00"},
    {"TotCs", db::FieldType::ftFloat, 0, 12, "#,##0.00"},
    {"VlrCustoTot", db::FieldType::ftFloat, 0, 12, "#,##0.00"},
    {"VlrVendaTot", db::FieldType::ftFloat, 0, 12, "#,##0.00"},
    {"Identificador", db::FieldType::ftString, 2, 12, ""},
};

// The instalments of one document, in sequence and due-date order.
const QString kFtSqlParcelas =
    "select cr.data_vencimento, coalesce(cr.valor_documento, 0.00) as valor_documento from acrc5001 cr"
    " where cr.codigo_filial = :FILIAL and cr.codigo_cliente = :CLIENTE and cr.numero_documento = :DOCUMENTO"
    " and cr.ofcodigo = :OPERACAO and cr.crserie = :SERIE Order by cr.sequencia, cr.data_vencimento ";

QString FtDinheiro(double v) { return db::FormatFloat("##,###,##0.00", v); }
// In the listing FtE fits the descriptive columns and FtD the numbers and totals; n is the column
// width that the line layout counts on.
QString FtE(const QString& t, int n) { return RetornaCampoTamanho(t, n); }
QString FtD(const QString& t, int n) { return RetornaCampoTamanhoDireita(t, n); }
// Gives 0 for a zero divisor or a result that is not finite, so a document without sales gets no
// share of financial cost instead of a NaN in the table.
double FtDivide(double a, double b) { return b != 0 && std::isfinite(a / b) ? a / b : 0.0; }

// DbGdDiarioComContasRecebKeyDown: the developer's search in the listing.
void FtPesquisaDesenvolvedor(ui::DBGrid& g, QKeyEvent* e)
{
    // The modifiers are compared for equality, so Ctrl+F pressed together with Shift or Alt is
    // ignored.
    if (!(e->modifiers() == Qt::ControlModifier && e->key() == Qt::Key_F)) return;
    if (IbUserName.toUpper() != "SYSDBA" || !bDetectarErroSQL) return;
    ui::GridColumn* c = g.CurrentColumn();
    db::DataSet* t = g.DataSet();
    if (!c || !t) return;
    // A cancelled prompt or an empty text leaves the current record where it is.
    const std::optional<QString> texto = ui::interaction().PromptText("Pesquisar " + c->FieldName, "Digite o conteúdo");
    if (!texto || texto->isEmpty()) return;
    db::LocateOptions o;
    o.CaseInsensitive = true;
    o.PartialKey = true;
    t->Locate(c->FieldName, *texto, o);
}

} // namespace

const std::vector<TTotais>& TotaisDiarioNF() { return FtTotais(); }

// Sets up the two tables and the grid of the daily report: itens keeps the computed rows, tela the
// drawn lines. The fields have to be added before CreateDataSet, which makes this a one-time
// preparation ahead of the first search.
void DefineFatDiarioComContasReceb(db::MemTable& itens, db::MemTable& tela, ui::DBGrid& g)
{
    for (const FtCampoDiario& c : kFtCamposDiario) {
        db::Field& campo = itens.AddField(c.nome, c.tipo, c.tamanho);
        campo.DisplayWidth = c.largura;
        campo.DisplayFormat = c.formato;
    }
    // Both handlers are in place before the table is created, so its first opening already goes
    // through them.
    itens.AfterOpen = [](db::DataSet& ds) { dmGlobal->SetaMascaraField(ds); };
    itens.OnNewRecord = [](db::DataSet& ds) { TdmGlobal::ZerarNumericField(ds); };
    itens.CreateDataSet();
    // A drawn line takes 188 characters when every column keeps its width, so 1000 leaves ample
    // room for a longer instalment text.
    tela.AddField("TheBigLine", db::FieldType::ftString, 1000);
    tela.CreateDataSet();
    g.BeginUpdateColumns();
    ui::GridColumn& c = g.AddColumn("TheBigLine", {}, 1700);
    c.Font = QFont("Lucida Console", 8);
    c.Font.setStyleHint(QFont::Monospace);   // a fixed-width listing wherever that font is missing
    c.ParentFont = false;
    g.EndUpdateColumns();
    g.horizontalHeader()->setVisible(false);
    g.setShowGrid(true);
    g.SetMultiSelect(true);
    // DbGdDiarioComContasRecebDrawColumnCell: the last rule that matches the line wins.
    g.OnCellColor = [&g](int, ui::GridColumn&, ui::CellStyle& estilo) {
        db::DataSet* d = g.DataSet();
        if (!d) return;
        const QString linha = d->FieldByName("TheBigLine").AsString().trimmed().toLower();
        // The colours follow words found anywhere in the drawn line: the title line has
        // "documento", document totals have "total:", seller headings and seller totals have
        // "vendedor:". "TOTAL VENDEDOR: " contains only the last of these. Changing the wording in
        // DesenhaRelatorioDiarioNFComContasReceb changes the colours here.
        if (linha.contains("documento")) estilo.Background = QColor(0xC0, 0xC0, 0xC0);
        if (linha.contains("total:")) estilo.Background = QColor(0xC0, 0xDC, 0xC0);
        if (linha.contains("vendedor:")) estilo.Background = QColor(0x80, 0x80, 0x80);
    };
    g.OnKeyDown = [&g](QKeyEvent* e) { FtPesquisaDesenvolvedor(g, e); };
}

QString InstrucaoParcelasDiarioNF() { return kFtSqlParcelas; }

// The value is padded to 10 characters, then come two spaces and an 8-character date: 20 in all,
// the width of the receivables column in the listing. A longer value is not cut, so the text grows
// past 20 and the drawing takes it as it is.
QString TextoParcelaDiario(double valor, const QDate& vencimento)
{
    QString v = FtNum(valor);
    if (v.size() < 10) v = RetornaCampoTamanhoDireita(v, 10);
    return v + "  " + vencimento.toString("dd/MM/yy");
}

QString InstrucaoDiarioNFContasReceber(const TFiltrosProdutoRelatorio& f)
{
    QString s = "select nf.cod_cli as CLI, nf.local_doc as LOC, nf.operacao_doc as OPE, nf.documento as DOCUMENTO,\n"
                "  coalesce(nf.serie_doc, '') as SERIE, cl.nome as CLIENTE, vd.fnome as VENDEDOR, nf.data as DATA,\n"
                "  coalesce(nf.cod_pedido, '') as PEDIDO, coalesce(ite.codigoproduto, '') as PRODUTO_CODIGO,\n"
                "  coalesce(ite.qunatidadeproduto, 0.00) as QTDE,\n"
                // MEITVALORDESCONTO is the line's whole discount, not a unit's
                "  coalesce(ite.valor_unitarioproduto, 0.00) * coalesce(ite.qunatidadeproduto, 1)"
                " - coalesce(ite.meitvalordesconto, 0.00) as VLR_VENDA,\n"
                "  coalesce(pr.descricao, '') as PRODUTO_DESCRICAO,\n"
                "  coalesce(pr.pco_custo, 0.00) * coalesce(ite.qunatidadeproduto, 1) as VLR_CUSTO,\n"
                "  coalesce(ite.meitdescontorateado, 0.00) as DESCONTO\n"
                "from acem1401 nf\n"
                "  inner join acem14it ite on ite.documento = nf.documento and ite.cod_cli = nf.cod_cli"
                " and ite.serie = nf.serie_doc and ite.cod_op = nf.operacao_doc and ite.melocal = nf.local_doc\n"
                "  inner join acec1101 pr on pr.codigo = ite.codigoproduto\n"
                "  inner join afvc0901 op on op.cod_op = nf.operacao_doc\n"
                "  inner join augc0301 cl on cl.codigo_cliente = nf.cod_cli\n"
                "  left join augc0501 vd on vd.fcod = nf.vendedor_doc\n"
                "  left join augc0501 ve on ve.fcod = ite.vendedor\n"
                "where 1=1" + dmGlobal->SQLFiltroFilial("acem1401", "nf") + "\n";
    s += dmGlobal->AdicionaFiltro("nf.data", FtData(f.dataDe), FtData(f.dataAte), db::FieldType::ftDate, "F");
    s += dmGlobal->AdicionaFiltro("ite.codigoproduto", f.produtoDe, f.produtoAte, db::FieldType::ftString, "F");
    s += dmGlobal->AdicionaFiltro("ite.cod_cli", f.clienteDe, f.clienteAte, db::FieldType::ftString, "F");
    s += dmGlobal->AdicionaFiltro("nf.local_doc", f.filial, f.filial, db::FieldType::ftString, "I");
    s += dmGlobal->AdicionaFiltro("nf.vendedor_doc", f.vendedorDe, f.vendedorAte, db::FieldType::ftString, "F");
    s += dmGlobal->AdicionaFiltro("cl.estado", f.estado, f.estado, db::FieldType::ftString, "I");
    // With no operation type chosen the report falls back to types 1, 2, 4 and 7.
    s += " and op.tipo_op in (" + (f.tiposOperacao.trimmed().isEmpty() ? QString("'1', '2', '4', '7'") : ListaCodigosRelatorio(f.tiposOperacao)) +
         ")\n";
    s += SeriesRelatorio(f, "nf.serie_doc");
    if (!f.mostrarCancelados) s += "and coalesce(nf.operacaop, ' ') <> 'CA'\n";
    // The person clause is what needs the join of ve, the seller of the item; the seller shown and
    // filtered is vd, the one of the document.
    s += FtPessoa(f);
    // The items of a document must come together, since a change of number closes it, and the
    // documents of a seller must too, since the listing prints headings and totals at each change
    // of seller.
    return s + " Order by nf.vendedor_doc, nf.documento, nf.serie_doc, ite.sequencia";
}

// Runs the item query, notes the display options in the filter table and hands the rows on. The
// inner block ends the first progress phase before the report building starts its own.
void CarregaDadosDiarioNFContasReceber(const TFiltrosProdutoRelatorio& f, TResultadosProdutoRelatorio& r)
{
    TraceScope t("[TfmProdutosRelatorios64.CarregaDadosDiarioNFContasReceber]");
    std::unique_ptr<db::Query> q;
    {
        const FaseRelatorio fase("Carregando informações");
        q = CriarIBQueryComNomeePai("quFatTmp");
        q->SetSQLText(InstrucaoDiarioNFContasReceber(f));
        if (bDetectarErroSQL) {
            MostraAviso(q->SQLText());
            MostraAvisoExtenso("SQL", GetSQLtextComParametros(*q), false, "Confirmação");
        }
        q->Open();
        q->First();
        // The options are kept as "S" or "N" in a single record, created the first time and edited
        // afterwards. A missing or closed filter table is passed over.
        if (db::MemTable* filtros = r.jvmdFiltros; filtros && filtros->Active()) {
            if (filtros->IsEmpty()) filtros->Append();
            else filtros->Edit();
            const auto sn = [&](int i) { return f.Opcao(i) ? QString("S") : QString("N"); };
            filtros->FieldByName("ExibirVendedor").SetAsString(sn(0));
            filtros->FieldByName("ExibirTotalizador").SetAsString(sn(1));
            filtros->FieldByName("ExibirCsFinSobreVlrVenda").SetAsString(sn(2));
            filtros->Post();
        }
    }
    if (!q->IsEmpty()) {
        MontarRelatorioDiarioNFContasReceber(f, *q, r);
        return;
    }
    // A search without rows leaves nothing of the previous one on screen.
    r.JvMdFatDiarioComContasReceb->EmptyTable();
    r.JvMdFatDiarioComContasRecebTela->EmptyTable();
    // The totals go with the rows, otherwise TotaisDiarioNF would still give those of the previous
    // search.
    FtTotais().clear();
}

// Works in stages. The first pass pairs the items of each document with its instalments and sums
// the document; the second writes those sums back into every row; an optional third spreads the
// financial cost over the sale values; then the listing is drawn. The sums are known only once a
// document ends, hence the later passes over the same table.
void MontarRelatorioDiarioNFContasReceber(const TFiltrosProdutoRelatorio& f, db::DataSet& q, TResultadosProdutoRelatorio& r)
{
    TraceScope rastro("[TfmProdutosRelatorios64.MontarRelatorioDiarioNFContasReceber]");
    db::MemTable& t = *r.JvMdFatDiarioComContasReceb;
    db::MemTable& tela = *r.JvMdFatDiarioComContasRecebTela;
    db::Query& cr = *r.quExec;
    std::vector<TTotais>& totais = FtTotais();
    FaseRelatorio fase("Buscando informações...");
    // Its destructor moves the listing to the top and re-enables its controls on a normal end and
    // on an exception alike. Without it, an error midway would leave the grid detached from its
    // table.
    struct Fim {
        db::MemTable& tela;
        ~Fim()
        {
            ui::Guard([&] {
                if (tela.Active()) tela.First();
            });
            tela.EnableControls();
        }
    } fim{tela};
    totais.clear();
    tela.DisableControls();
    // Closing and creating the table again starts the report without rows of the previous search.
    t.Close();
    t.CreateDataSet();
    if (!q.Active()) q.Open();
    const int contagem = q.RecordCount();
    fase.Atualiza("Buscando informações...", contagem);
    // Counts the rows already finished: at row 20 of 200 it gives 19 / 200 * 100 = 9.5. An empty
    // set gives 0 instead of dividing by zero.
    const auto pct = [&](int n, int de) { return FtNum(de > 0 ? double(n - 1) / de * 100 : 0.0); };

    // The daily rate of each document's branch, read once per branch.
    std::map<QString, double> taxas;
    const auto taxa = [&](const QString& filial) {
        auto it = taxas.find(filial);
        if (it == taxas.end())
            it = taxas.emplace(filial, dmGlobal->CarregaNumero("coalesce(JMD, 0.00)", "EA", " where CODIGO = " + StrToSQL(filial)))
                     .first;
        return it->second;
    };

    // Keeps the heading data of the last item read. Leftover instalments are written when the
    // query already stands on the next document, so they cannot take these values from it.
    struct Anterior {
        QString documento, serie, pedido, vendedor, filial;
        QDate data;
    } ant;
    // Stays empty until the first item is read, which separates "no document yet" from a document
    // with an empty number.
    std::optional<QString> atual;
    double somaCs = 0, somaVenda = 0, somaCusto = 0;
    const auto vendedor = [](const QString& v) { return v.trimmed().isEmpty() ? QString("SEM VENDEDOR") : v; };
    // Writes the instalments of the current document that had no item to sit beside, starting
    // where the cursor stands and leaving it at the end. These rows carry no product code,
    // customer or sale value, and the drawing recognises them by the empty code. The identifier is
    // "CR" between documents and "F" for the last one.
    const auto parcelasRestantes = [&](const QString& identificador) {
        const double juros = taxa(ant.filial);
        int n = 0;
        for (; cr.Active() && !cr.Eof(); cr.Next()) {
            const QDate venc = cr.FieldByName("DATA_VENCIMENTO").AsDateTime().date();
            const double valor = cr.FieldByName("VALOR_DOCUMENTO").AsFloat();
            // Financial cost is days to the due date times value times the daily percentage: 30
            // days on 1,000.00 at 0.1 gives 30 * 1000 * 0.1 / 100 = 30.00. An instalment due
            // before the document's date gives a negative cost.
            const double cs = ant.data.daysTo(venc) * valor * juros / 100;
            t.Append();
            t.FieldByName("Identificador").SetAsString(identificador);
            t.FieldByName("Documento").SetAsString(ant.documento);
            t.FieldByName("Serie").SetAsString(ant.serie);
            t.FieldByName("Data").SetAsDateTime(QDateTime(ant.data, QTime(0, 0)));
            t.FieldByName("Pedido").SetAsString(ant.pedido);
            t.FieldByName("Vendedor").SetAsString(vendedor(ant.vendedor));
            t.FieldByName("ContasAReceber").SetAsString(TextoParcelaDiario(valor, venc));
            t.FieldByName("CsFin").SetAsFloat(cs);
            t.Post();
            somaCs += cs;
            if (identificador == "F" && ++n % 20 == 0)
                fase.Posiciona(n, "Filtrando relatório - " + pct(n, cr.RecordCount()) + "%");
        }
    };
    const auto fechaDocumento = [&] { totais.push_back({ant.documento, somaCs, somaVenda, somaCusto}); };

    for (q.First(); !q.Eof(); q.Next()) {
        const int n = q.RecNo();
        if (n % 20 == 0) fase.Posiciona(n, "Montando relatório - " + pct(n, contagem) + "%");
        const QString documento = q.FieldByName("DOCUMENTO").AsString().trimmed();
        if (!atual || documento != *atual) {
            // The order matters: the leftover instalments still add to the old document's cost,
            // then its sums are stored, then they are zeroed, and only then is the instalment
            // query reopened for the new document. Storing first would lose the cost of the
            // leftovers.
            parcelasRestantes("CR");
            if (atual) fechaDocumento();
            somaCs = somaVenda = somaCusto = 0;
            cr.Close();
            cr.SetSQLText(kFtSqlParcelas);
            cr.ParamByName("FILIAL").SetAsString(q.FieldByName("LOC").AsString());
            cr.ParamByName("CLIENTE").SetAsString(q.FieldByName("CLI").AsString());
            cr.ParamByName("DOCUMENTO").SetAsString(chaves::TextoDocumento(q.FieldByName("DOCUMENTO").AsInteger()));
            cr.ParamByName("OPERACAO").SetAsInteger(q.FieldByName("OPE").AsInteger());
            cr.ParamByName("SERIE").SetAsString(q.FieldByName("SERIE").AsString());
            cr.Open();
            cr.First();
        }
        // Set only after the change of document has been handled, because parcelasRestantes still
        // needed the previous values.
        ant = {documento, q.FieldByName("SERIE").AsString().trimmed(), q.FieldByName("PEDIDO").AsString().trimmed(),
               q.FieldByName("VENDEDOR").AsString(), q.FieldByName("LOC").AsString(),
               q.FieldByName("DATA").AsDateTime().date()};
        const double juros = taxa(ant.filial);
        int dias = 0;
        double valor = 0;
        QDate venc;
        // The first item takes the first instalment, the second item the second, and so on. Three
        // items and five instalments give three "NF" rows and two "CR" rows. With three items and
        // one instalment, the last two items keep days, value and cost at 0.
        if (!cr.Eof()) {
            venc = cr.FieldByName("DATA_VENCIMENTO").AsDateTime().date();
            dias = int(ant.data.daysTo(venc));
            valor = cr.FieldByName("VALOR_DOCUMENTO").AsFloat();
        }
        // Takes the apportioned discount off as well: 47.00 less 2.00 leaves 45.00. This net value
        // is the base for margins and totals.
        const double venda = q.FieldByName("VLR_VENDA").AsFloat() - q.FieldByName("DESCONTO").AsFloat();
        const double custo = q.FieldByName("VLR_CUSTO").AsFloat();
        const double cs = dias * valor * juros / 100;
        t.Append();
        t.FieldByName("Identificador").SetAsString("NF");
        t.FieldByName("Dias").SetAsInteger(dias);
        t.FieldByName("Juros").SetAsFloat(juros);
        t.FieldByName("Documento").SetAsString(documento);
        t.FieldByName("Serie").SetAsString(ant.serie);
        t.FieldByName("Pedido").SetAsString(ant.pedido);
        t.FieldByName("Codigo").SetAsString(q.FieldByName("PRODUTO_CODIGO").AsString().trimmed());
        t.FieldByName("Descricao").SetAsString(q.FieldByName("PRODUTO_DESCRICAO").AsString().trimmed());
        t.FieldByName("Data").SetAsDateTime(QDateTime(ant.data, QTime(0, 0)));
        // The field is an integer, so fractions are rounded to the nearest whole number, with
        // halves away from zero: 2.5 becomes 3 and 0.4 becomes 0.
        t.FieldByName("Qtde").SetAsInteger(int(std::lround(q.FieldByName("QTDE").AsFloat())));
        t.FieldByName("VlrVenda").SetAsFloat(venda);
        t.FieldByName("Desconto").SetAsFloat(q.FieldByName("DESCONTO").AsFloat());
        t.FieldByName("VlrCusto").SetAsFloat(custo);
        t.FieldByName("CsFin").SetAsFloat(std::isfinite(cs) ? cs : 0.0);
        t.FieldByName("VlrMargem").SetAsFloat(venda - custo);
        // The percentage is a markup on cost: a sale of 150 over a cost of 100 gives 50. A zero
        // cost gives 0, avoiding the division.
        t.FieldByName("VlrMargemPerc").SetAsFloat(custo != 0 ? (venda / custo - 1) * 100 : 0.0);
        t.FieldByName("VlrDocumento").SetAsFloat(valor);
        t.FieldByName("ContasAReceber").SetAsString(valor > 0 ? TextoParcelaDiario(valor, venc) : QString());
        t.FieldByName("Cliente").SetAsString(q.FieldByName("CLIENTE").AsString());
        t.FieldByName("Vendedor").SetAsString(vendedor(ant.vendedor));
        t.Post();
        somaVenda += venda;
        somaCusto += custo;
        somaCs += std::isfinite(cs) ? cs : 0.0;
        atual = documento;
        // Moves on to the instalment for the next item; what is left when the document ends goes
        // to parcelasRestantes.
        if (!cr.Eof()) cr.Next();
    }
    fase.Atualiza("Filtrando relatório");
    // No further change of document comes after the last row, so its leftovers and sums are closed
    // here, in the same order as inside the loop.
    parcelasRestantes("F");
    if (atual) fechaDocumento();

    // The last entry of a document number wins, as the scan of the list gives.
    std::map<QString, const TTotais*> porDocumento;
    // The map keeps pointers into the list of totals, so nothing may be added to or removed from
    // that list while the passes below use it.
    for (const TTotais& e : totais) porDocumento[e.Documento] = &e;
    const int linhas = t.RecordCount();
    fase.Atualiza("Calculando Cs. Fin.", linhas);
    for (t.First(); !t.Eof(); t.Next()) {
        if (t.RecNo() % 20 == 0)
            fase.Posiciona(t.RecNo(), "Calculando Cs. Fin. - " + pct(t.RecNo(), linhas) + "%");
        const auto it = porDocumento.find(t.FieldByName("Documento").AsString());
        if (it == porDocumento.end()) continue;
        t.Edit();
        // Every row carries its document's totals, so the drawing can print them without searching
        // the list again.
        t.FieldByName("TotCs").SetAsFloat(it->second->TotCs);
        t.FieldByName("VlrVendaTot").SetAsFloat(it->second->VlrVenda);
        t.FieldByName("VlrCustoTot").SetAsFloat(it->second->VlrCusto);
        t.Post();
    }
    // The instalment paired with an item says nothing about that item, so this option divides the
    // document's whole financial cost by share of sale. With a cost of 30 on sales of 600, an item
    // sold for 200 takes 200 * 30 / 600 = 10. If that item cost 120, its margin is 200 - 10 - 120
    // = 70. Instalment rows have no sale and take 0.
    if (f.Opcao(2)) {
        fase.Atualiza("Calculando Cs. Fin. Sobre Vlr Venda", linhas);
        for (t.First(); !t.Eof(); t.Next()) {
            if (t.RecNo() % 20 == 0)
                fase.Posiciona(t.RecNo(), "Calculando Cs. Fin. Sobre Vlr Venda - " + pct(t.RecNo(), linhas) + "%");
            const auto it = porDocumento.find(t.FieldByName("Documento").AsString());
            if (it == porDocumento.end()) continue;
            const double venda = t.FieldByName("VlrVenda").AsFloat(), custo = t.FieldByName("VlrCusto").AsFloat();
            const double sobre = venda * FtDivide(it->second->TotCs, it->second->VlrVenda);
            t.Edit();
            t.FieldByName("CsFinSobreVlrVenda").SetAsFloat(sobre);
            t.FieldByName("VlrMargemCsFin").SetAsFloat(venda - sobre - custo);
            t.FieldByName("VlrMargemPercCsFin").SetAsFloat(custo != 0 ? ((venda - sobre) / custo - 1) * 100 : 0.0);
            t.Post();
        }
    }
    fase.Atualiza("Calculando Cs. Fin. Sobre Vlr Venda - " + FtNum(100) + "%");
    if (!t.Active()) t.Open();
    DesenhaRelatorioDiarioNFComContasReceb(f, t, tela);
}

// Draws the computed rows as text, breaking by document and, when asked, by seller. It reads only
// the table and the options, and it empties the listing first. The rows must already have their
// document totals and, with the third option, their shares of financial cost.
void DesenhaRelatorioDiarioNFComContasReceb(const TFiltrosProdutoRelatorio& f, db::DataSet& t, db::MemTable& tela)
{
    TraceScope rastro("[TfmProdutosRelatorios64.DesenhaRelatorioDiarioNFComContasReceb]");
    if (!tela.Active()) tela.Open();
    tela.EmptyTable();
    const auto linha = [&](const QString& texto) {
        tela.Append();
        tela.FieldByName("TheBigLine").SetAsString(texto);
        tela.Post();
    };
    const bool porVendedor = f.Opcao(0), totalizador = f.Opcao(1), sobreVenda = f.Opcao(2);
    // These widths are the layout of the whole listing. The descriptive columns take 100
    // characters, the six number columns 68 and the receivables 20; the blanks and totals below
    // are counted from them.
    linha(FtE("Documento", 11) + FtE("Série", 7) + FtE("Data", 10) + FtE("Pedido", 12) + FtE("Código", 15) +
          FtE("Descrição", 45) + FtD("Qtde.", 8) + FtD("Valor", 14) + FtD("Custo", 13) + FtD("Cs. Fin.", 13) +
          FtD("Margem", 10) + FtD("Margem %", 10) + FtD("Contas à Receber", 20));
    // Remembers the previous row, because a change of document is noticed only when the next one
    // is already current and its totals are no longer at hand.
    struct Linha {
        QString documento, vendedor;
        double vendaTot = 0, custoTot = 0, totCs = 0;
    };
    std::optional<Linha> anterior;
    std::optional<QString> impresso, pedido, parcela, cliente, vendedorAnterior;
    double sVenda = 0, sCusto = 0, sCs = 0;
    // The label and sale widths add up to 122, as 109 + 13 for a document and 108 + 14 for a
    // seller. That is where the "Valor" column ends, 100 + 8 + 14, so the amounts stand under
    // their titles. With sobreVenda the margins are also net of the financial cost.
    const auto totais = [&](const QString& rotulo, int largura, int larguraValor, double venda, double custo, double cs) {
        const double margem = sobreVenda ? venda - cs - custo : venda - custo;
        const double perc = sobreVenda ? (custo != 0 ? ((venda - cs) / custo - 1) * 100 : 0.0)
                                       : (custo != 0 ? (venda / custo - 1) * 100 : 0.0);
        linha(FtD(rotulo, largura) + FtD(FtDinheiro(venda), larguraValor) + FtD(FtDinheiro(custo), 13) +
              FtD(FtDinheiro(cs), 13) + FtD(FtDinheiro(margem), 10) + FtD(FtDinheiro(perc), 10));
    };
    const auto semVendedor = [](const QString& v) { return v.trimmed().isEmpty() ? QString("SEM VENDEDOR") : v; };
    for (t.First(); !t.Eof(); t.Next()) {
        const QString documento = t.FieldByName("Documento").AsString();
        const QString vendedor = t.FieldByName("Vendedor").AsString();
        if (anterior && documento != anterior->documento) {
            linha({});
            if (totalizador) {
                totais("TOTAL: ", 109, 13, anterior->vendaTot, anterior->custoTot, anterior->totCs);
                // The row at hand belongs to the next document. If its seller differs from the one
                // last announced, the previous seller's total is printed before the new heading
                // and the sums start again.
                if (!vendedorAnterior || vendedor != *vendedorAnterior) {
                    if (porVendedor) {
                        totais("TOTAL VENDEDOR: " + semVendedor(anterior->vendedor), 108, 14, sVenda, sCusto, sCs);
                        vendedorAnterior = anterior->vendedor;
                    }
                    sVenda = sCusto = sCs = 0;
                }
            }
            linha({});
            linha({});
        }
        // A seller heading appears only where a document begins, so it cannot split the lines of
        // one document.
        if (porVendedor && (!vendedorAnterior || vendedor != *vendedorAnterior) &&
            (!anterior || documento != anterior->documento)) {
            linha("VENDEDOR: " + semVendedor(vendedor));
            vendedorAnterior = vendedor;
            sVenda = sCusto = sCs = 0;
        }
        anterior = Linha{documento, vendedor, t.FieldByName("VlrVendaTot").AsFloat(), t.FieldByName("VlrCustoTot").AsFloat(),
                         t.FieldByName("TotCs").AsFloat()};
        // Both choices reach the same cost for a seller when the documents have sales. CsFin is
        // added from item and instalment rows, while the shares on the item rows already spread
        // the whole document cost and the instalment rows add 0.
        const double csLinha = t.FieldByName(sobreVenda ? "CsFinSobreVlrVenda" : "CsFin").AsFloat();
        sVenda += t.FieldByName("VlrVenda").AsFloat();
        sCusto += t.FieldByName("VlrCusto").AsFloat();
        sCs += csLinha;
        const QString nomeCliente = t.FieldByName("Cliente").AsString();
        // Instalment rows have no customer name. They neither print a heading nor reset the
        // remembered one, so the next item of the same customer does not repeat it.
        if ((!cliente || nomeCliente != *cliente) && !nomeCliente.isEmpty()) {
            linha("CLIENTE: " + nomeCliente);
            cliente = nomeCliente;
        }
        QString l;
        // Number, series and date appear on the first line of a document; later lines leave 11 + 7
        // + 10 = 28 blanks in their place.
        if (!impresso || documento != *impresso)
            l += FtE(documento, 11) + FtE(t.FieldByName("Serie").AsString(), 7) +
                 FtE(t.FieldByName("Data").AsDateTime().date().toString("dd/MM/yy"), 10);
        else
            l += QString(28, ' ');
        const QString ped = t.FieldByName("Pedido").AsString();
        l += (!pedido || ped != *pedido) ? FtE(ped, 12) : QString(12, ' ');
        const QString codigo = t.FieldByName("Codigo").AsString();
        l += FtE(codigo, 15) + FtE(t.FieldByName("Descricao").AsString(), 45);
        if (!codigo.isEmpty()) {
            const int qtde = t.FieldByName("Qtde").AsInteger();
            // Sale and cost are shown per unit, while financial cost and margin stay those of the
            // whole line: 45.00 for 10 units prints as 4.50. A quantity of zero or less divides by
            // 1.
            const double divisor = qtde > 0 ? qtde : 1;
            l += FtD(QString::number(qtde), 8) + FtD(FtDinheiro(t.FieldByName("VlrVenda").AsFloat() / divisor), 14) +
                 FtD(FtDinheiro(t.FieldByName("VlrCusto").AsFloat() / divisor), 13) + FtD(FtDinheiro(csLinha), 13) +
                 FtD(FtDinheiro(t.FieldByName(sobreVenda ? "VlrMargemCsFin" : "VlrMargem").AsFloat()), 10) +
                 FtD(FtDinheiro(t.FieldByName(sobreVenda ? "VlrMargemPercCsFin" : "VlrMargemPerc").AsFloat()), 10);
        } else {
            // The instalment rows keep the number columns blank, so their text stands under its title.
            l += QString(68, ' ');
        }
        const QString contas = t.FieldByName("ContasAReceber").AsString();
        // An instalment text equal to that of the line before is not repeated. One of 20
        // characters or more goes in whole, so a large value keeps its date.
        if (!parcela || contas != *parcela) l += contas.size() >= 20 ? contas : FtD(contas, 20);
        linha(l);
        impresso = documento;
        pedido = ped;
        parcela = contas;
    }
    // The last document has no following row to trigger its totals, so they are printed here,
    // together with those of the last seller.
    if (anterior && totalizador) {
        linha({});
        totais("TOTAL: ", 109, 13, anterior->vendaTot, anterior->custoTot, anterior->totCs);
        if (porVendedor)
            totais("TOTAL VENDEDOR: " + semVendedor(vendedorAnterior.value_or(QString())), 108, 14, sVenda, sCusto, sCs);
    }
    tela.First();
}

namespace {

// The initialiser runs at program load for its side effect; the constant itself carries no
// information. The texts are the keys under which the loaders are registered and must match the
// names used to request them.
const bool kFtRegistrados = [] {
    RegistrarCarregadorProdutoRelatorio("CarregaDadosMesAMes", &CarregaDadosMesAMes);
    RegistrarCarregadorProdutoRelatorio("CarregaDadosRelatorioMetas", &CarregaDadosRelatorioMetas);
    RegistrarCarregadorProdutoRelatorio("CarregaDadosDiarioNFContasReceber", &CarregaDadosDiarioNFContasReceber);
    return true;
}();

// Supplies sample statements under one name, built with filled-in filters so that the optional
// conditions appear. Seven groupings in two partner modes give 14 month statements; two goals, two
// daily and the instalment statement make 19.
const RegistroInstrucoes kFtInstrucoes{"TfmProdutosRelatorios64.Faturamento", [] {
    QStringList l;
    TFiltrosProdutoRelatorio f = FiltrosPreenchidosRelatorio();
    for (const char* rotulo : {"Código Cliente de:", "Código Fornecedor de:"})
        for (int i = 0; i < 7; ++i) {
            // Exactly one option is marked each time, since FtAgrupamentoDe stops at the first one
            // it finds.
            f.opcoes.assign(7, false);
            f.opcoes[i] = true;
            f.rotuloCliente = rotulo;
            l << InstrucaoMesAMes(f);
        }
    f.rotuloCliente = "Código Cliente de:";
    l << InstrucaoRelatorioMetas(f) << InstrucaoDiarioNFContasReceber(f);
    // The goals and daily statements are built a second time with the series box in its excluding
    // form and no option marked.
    f.rotuloSerie = "Exceto Série:";
    f.opcoes.assign(7, false);
    l << InstrucaoRelatorioMetas(f) << InstrucaoDiarioNFContasReceber(f);
    l << kFtSqlParcelas;
    return l;
}};

} // namespace
