// "&Visualizar" of the count window: the details chosen by status, the totals of the count's first detail
// and the count print with its four datasets.
#include "catalogue/uProdutoContagemLocal.h"
#include "auxiliary/uDmOut.h"
#include "catalogue/uProdutoContagemLocalImp.h"
#include "catalogue/uProdutoContagemTotais.h"
#include "catalogue/uServicosCatalogo.h"
#include "core/uDataMod.h"
#include "core/uInstrucoes.h"
#include "core/uSQL.h"
#include "core/uSessao.h"
#include "platform/db/MemTable.h"
#include "platform/db/db.h"
#include "platform/report/Report.h"
#include "reports/uVisualizadorRelatorio.h"
#include "reports/uVisualizadorRelatorioFR.h"
#include <QDate>
#include <memory>

namespace {

// Ends inside the where clause so that a status filter can follow. The same text without a filter
// lists the statuses offered to the user.
const char* const crDetalhes = "select dt.*, le.DESCRICAO as DESCLOCALESTOQUE from ACEM16CTDT dt\n"
                               "left join ACEC1401 le on le.CODIGO = dt.CTDTLOCALESTOQUE\n"
                               "where dt.CTCODIGO = :CTCODIGO\n";
const char* const crPrimeiroDetalhe = "select min(CTDTCODIGO) from ACEM16CTDT where CTCODIGO = :CTCODIGO\n";

// One filtered form stands for the three, which differ only in the status letter.
const RegistroInstrucoes crInstrucoes{"TFmProdutoContagemLocal.RelatorioNormal", [] {
    return QStringList{crDetalhes, QString(crDetalhes) + " and ctdtstatus = 'F'", crPrimeiroDetalhe};
}};

// The status captions of the details and the filter each one gives.
struct crStatus {
    const char* codigo;
    const char* legenda;
    const char* filtro;
};
// The filters begin with "and" and name ctdtstatus without an alias, because they are appended
// both to crDetalhes, where the table is dt, and to crPrimeiroDetalhe, where it has no alias.
const crStatus crStatusDetalhe[] = {{"A", "Aberta", " and ctdtstatus = 'A'"},
                                    {"F", "Finalizada", " and ctdtstatus = 'F'"},
                                    {"G", "Gerou Acerto", " and ctdtstatus = 'G'"}};

// Grouped orders of company 3's print, by the answer.
struct crAgrupamento {
    const char* resposta;
    const char* ordem;
};
// The order replaces the one at the end of the item query, so that query has to define the aliases
// gr, fo and pr.
const crAgrupamento crAgrupamentos[] = {{"Grupo", "order by gr.CODIGO, pr.DESCRICAO"},
                                        {"Fornecedor", "order by fo.FNOME, pr.DESCRICAO"},
                                        {"Grupo/Fornecedor", "order by gr.CODIGO, fo.FNOME, pr.DESCRICAO"},
                                        {"Alfabética", ""}};

// The summary's label and field pairs, in print order.
const std::pair<const char*, const char*> crResumo[] = {
    {"Produtos Ativos", "PRODUTOSINVENTARIO"},   {"Produtos Contados", "PRODCONT"},
    {"Custo Médio Atual", "CUSTOMEDIOATUAL"},     {"Custo Médio Contado", "PRODBAL"},
    {"Preço Venda Contado", "PRODVENDA"},         {"Diferença Custo Médio", "DIFERENCACUSTOMEDIO"},
    {"% Variação", "PRODVAR"},                    {"Diferença", "PRODDIF"},
    {"% Variação Custo Médio", "VARCUSTOMEDIO"},  {"Produtos com Diferença", "ITENSCOMDIF"},
    {"% Acuracidade", "ACURACIDADE"},             {"Estoque Atual", "ESTOQUETOTAL"},
    {"Contagem", "CONTAGEMTOTAL"},                {"Preço Venda Atual", "VENDAESTOQUE"},
    {"Diferença Preço Venda", "DIFERENCAVENDA"},  {"% Variação Preço Venda", "VENDAVAR"},
};

// Only "A" and "G" are tested; "F" and whatever else the field holds, an empty value included,
// read "Finalizada".
QString crStatusNumero(const QString& s)
{
    return s == "A" ? QString("ABERTA") : s == "G" ? QString("Gerou Acerto") : QString("Finalizada");
}

// Reloads the items of one detail with whatever statement the query holds at the moment, so a
// changed order stays in force from detail to detail. The statement must keep its :CTDTCODIGO
// parameter.
void crReabreItens(int detalhe)
{
    db::Query& it = dmOut->QuContProdIT;
    it.Close();
    it.ParamByName("CTDTCODIGO").SetAsInteger(detalhe);
    it.Open();
    it.FetchAll();
}

// The count print of the loaded count: a band per detail, its items under it, the totals at the end.
class crFrxContagem final : public report::Report {
public:
    // Needs the totals already calculated, since the summary copies their values while the layout
    // is built. The other bands read the data module's queries during printing and move their
    // cursors; RelatorioNormal puts them back.
    explicit crFrxContagem(db::MemTable& totais) : report::Report("FrxContagem")
    {
        using report::BandKind;
        TdmOut& o = *dmOut;
        Page.SetPaper("A4");
        Title = "Contagem de Estoque";
        // The names given here are the ones the data texts below refer to; the two must change
        // together.
        SetDataSet("Contagem", &o.QuContProd);
        SetDataSet("Contagem Detalhe", &o.QuContProdDT);
        SetDataSet("Contagem Item", &o.QuContProdIT);
        SetDataSet("Contagem Totalizadores", &totais);
        report::Band& ph = AddBand(BandKind::PageHeader, "PageHeader1", 22);
        ph.AddLabel("Memo1", 0, 1, "Contagem de Estoque", 100).Font.Bold = true;
        ph.AddLabel("mmDataStatus", 0, 8, {}, 100);
        ph.AddDataText("mmMotivo", 0, 14, 150, "Contagem", "CTMOTIVO");
        ph.AddLabel("mmEmissao", 150, 1, "Emissão: " + QDate::currentDate().toString("dd/MM/yyyy"), 40);
        // Filled when the band prints, from the count's current record. Only status "A" reads
        // "Aberta".
        ph.BeforePrint = [this](report::Band&, bool&) {
            db::DataSet& ct = dmOut->QuContProd;
            FindObject("mmDataStatus")->Text =
                ct.FieldByName("CTDATACADASTRO").AsDateTime().toString("dd/MM/yyyy") + " (" +
                (ct.FieldByName("CTSTATUS").AsString() == "A" ? "Aberta" : "Finalizada") + ")";
        };
        report::Band& md = AddBand(BandKind::Detail, "MasterData1", 18);
        md.DataSet = &o.QuContProdDT;
        md.AddDataText("mmDataDetalhe", 0, 1, 30, "Contagem Detalhe", "CTDTDATA");
        md.AddLabel("mmNumero", 32, 1, {}, 80).Font.Bold = true;
        md.AddDataText("mmLocal", 115, 1, 20, "Contagem Detalhe", "CTDTLOCALESTOQUE");
        md.AddDataText("mmObs", 0, 6, 190, "Contagem Detalhe", "CTDTOBS");
        md.AddLabel("mmTitProduto", 0, 12, "Produto - Descrição", 100).Font.Bold = true;
        md.AddLabel("mmTitContagem", 110, 12, "Contagem", 25).Font.Bold = true;
        md.AddLabel("mmTitEstoque", 137, 12, "Estoq. Comp.", 25).Font.Bold = true;
        md.AddLabel("mmTitDiferenca", 164, 12, "Diferença", 25).Font.Bold = true;
        // Runs once per detail, so the number and status follow the current row of QuContProdDT.
        md.BeforePrint = [this](report::Band&, bool&) {
            db::DataSet& dt = dmOut->QuContProdDT;
            FindObject("mmNumero")->Text = "Contagem Número " + dt.FieldByName("CTDTNUMERO").AsString() + " (" +
                                           crStatusNumero(dt.FieldByName("CTDTSTATUS").AsString()) + ")";
        };
        report::Band& dd = AddBand(BandKind::SubDetail, "DetailData1", 5);
        dd.DataSet = &o.QuContProdIT;
        dd.Master = &md;
        // The item query is not linked to the detail query by itself: it is reopened for each
        // detail row. Without this, every detail would list the items loaded last.
        dd.OnMasterRow = [](report::Band&) { crReabreItens(dmOut->QuContProdDT.FieldByName("CTDTCODIGO").AsInteger()); };
        dd.AddLabel("mmProduto", 0, 0, {}, 108);
        for (const auto& [nome, campo, x] : {std::tuple{"mmContagem", "CONTAGEM", 110.0},
                                             std::tuple{"mmEstoque", "ESTOQUEATUAL", 137.0},
                                             std::tuple{"mmDiferenca", "DIFERENCA", 164.0}}) {
            report::ReportObject& t = dd.AddDataText(nome, x, 0, 25, "Contagem Item", campo);
            t.Mask = "#,##0.00";
            t.Alignment = report::HAlign::Right;
        }
        dd.BeforePrint = [this](report::Band&, bool&) {
            db::DataSet& it = dmOut->QuContProdIT;
            FindObject("mmProduto")->Text =
                it.FieldByName("PRCODIGO").AsString() + " - " + it.FieldByName("DESCPRODUTO").AsString();
        };
        report::Band& su = AddBand(BandKind::Summary, "ReportSummary1", 60);
        int i = 0;
        for (const auto& [rotulo, campo] : crResumo) {
            // Pairs fill left, then right, then the next row. The 16 pairs end at index 15, x =
            // 95, y = 51, inside the band's 60; a 17th would start at 58, so more pairs need a
            // taller band.
            const double x = (i % 2) * 95, y = 2 + (i / 2) * 7;
            su.AddLabel(QString("mmRotulo%1").arg(i), x, y, QString::fromUtf8(rotulo), 50).Font.Bold = true;
            // The value becomes fixed text here, so later changes to the totals table do not reach
            // the print.
            su.AddLabel(QString("mmValor%1").arg(i), x + 50, y, totais.FieldByName(campo).AsString(), 35).Alignment =
                report::HAlign::Right;
            ++i;
        }
        report::Band& pf = AddBand(BandKind::PageFooter, "PageFooter1", 6);
        pf.AddLabel("mmSistema", 0, 1, "Morvanto 3", 40);
        report::ReportObject& pg = pf.Add(report::ObjectKind::SystemData, "mmPagina", 160, 1, 30, 5);
        pg.System = report::SystemKind::PageOfTotal;
        UsaVisualizador(*this);
    }
};

// The report module's template when it is built in, else the layout above; the totals bound either way.
void crMostra(bool agrupado, const QString& agrupamento, db::MemTable& totais)
{
    // Owns the report from either source and frees it when the method returns, after it has been
    // shown.
    std::unique_ptr<report::Report> r;
    // The service is an optional hook: when it is not set, the layout of this unit is used.
    if (ServicosCatalogo().RelatorioContagem) {
        r = ServicosCatalogo().RelatorioContagem(agrupado);
    } else {
        r = std::make_unique<crFrxContagem>(totais);
        if (agrupado)
            r->Name = "frxContagemVinhos";
    }
    // A template from the service gets its totals only through this call; the layout above has
    // already bound the same table under this name.
    r->SetDataSet("Contagem Totalizadores", &totais);
    // the engine's variables are values: the answer itself, not a quoted expression
    if (agrupado)
        r->SetVariable("Agrupamento", agrupamento);
    ExibirRelatorioFR(*r);
}

} // namespace

// Created on first use and kept as long as the window. Later calls return the same table with its
// old rows, so whoever fills it has to empty it first.
db::MemTable& TFmProdutoContagemLocal::Totais()
{
    if (!jvmdContIT) {
        jvmdContIT = std::make_unique<db::MemTable>("jvmdContIT");
        CriaTabelaTotaisContagem(*jvmdContIT);
    }
    return *jvmdContIT;
}

// Leaves the detail query of the window with the filtered statement, placed on its first row; the
// caller has to restore it. filtro is either empty or a continuation that starts with "and".
void TFmProdutoContagemLocal::PrepararRelatorio(const QString& filtro)
{
    db::Query& dt = dmOut->QuContProdDT;
    const int contagem = dmOut->QuContProd.FieldByName("CTCODIGO").AsInteger();
    // Closed before the text is replaced, and the parameter is bound again because it belongs to
    // the new statement.
    dt.Close();
    dt.SetSQLText(QString(crDetalhes) + filtro);
    dt.ParamByName("CTCODIGO").SetAsInteger(contagem);
    dt.Open();
    dt.First();
}

void TFmProdutoContagemLocal::RelatorioDetalhes()
{
    AbreDetalhesContagem();
}

void TFmProdutoContagemLocal::RelatorioNormal()
{
    TraceScope t("[TFmProdutoContagemLocal.RelatorioNormal]");
    TdmOut& o = *dmOut;
    db::Query& ct = o.QuContProd;
    db::Query& dt = o.QuContProdDT;
    db::Query& it = o.QuContProdIT;
    if (!ct.Active() || ct.IsEmpty()) {
        MostraAviso("Nenhuma contagem foi carregada.");
        return;
    }
    // This query holds the items of a single detail, the one last opened, so the test concerns
    // that detail and not the whole count.
    if (!it.Active() || it.IsEmpty()) {
        MostraAviso("Não há produtos contados.");
        return;
    }
    // The count, the detail and both statements are noted before anything below changes them;
    // Restaura works from these copies.
    const int contagem = ct.FieldByName("CTCODIGO").AsInteger();
    const int detalheAtual = dt.FieldByName("CTDTCODIGO").AsInteger();
    const QString sqlDetalhes = dt.SQLText();
    const QString sqlItens = it.SQLText();
    // the window's grids show what they showed before, whatever happens
    struct Restaura {
        // References to the shared queries, but copies of the texts and codes, since the queries
        // themselves are altered before the destructor runs.
        db::Query &dt, &it;
        QString sqlDt, sqlIt;
        int contagem, detalhe;
        ~Restaura()
        {
            // An exception leaving a destructor would end the program, so a failed restore is only
            // written to the log.
            try {
                dt.Close();
                dt.SetSQLText(sqlDt);
                dt.ParamByName("CTCODIGO").SetAsInteger(contagem);
                dt.Open();
                dt.FetchAll();
                // Puts the grid back on the detail the user was on; the items are then reopened
                // for that same detail.
                dt.Locate("CTDTCODIGO", detalhe);
                it.Close();
                it.SetSQLText(sqlIt);
                crReabreItens(detalhe);
            } catch (const std::exception& e) {
                Log("[TFmProdutoContagemLocal.RelatorioNormal]", QString::fromUtf8(e.what()));
            }
        }
    } restaura{dt, it, sqlDetalhes, sqlItens, contagem, detalheAtual};

    // Company 3 is asked which details to print and how to group them; the others print every
    // detail in the window's own order.
    const bool empresa3 = dmGlobal->ParamEmpresa("UGESPECIFICOEMPRESA").toInt() == 3;
    QString filtro;
    if (empresa3) {
        QStringList legendas;
        db::Query q(&dmGlobal->Database1, &dmGlobal->IBTransaction1, "quStatusDetalhes");
        q.SetSQLText(crDetalhes);
        q.ParamByName("CTCODIGO").SetAsInteger(contagem);
        for (q.Open(); !q.Eof(); q.Next())
            for (const crStatus& s : crStatusDetalhe)
                if (q.FieldByName("CTDTSTATUS").AsString() == QLatin1String(s.codigo) &&
                    !legendas.contains(QString::fromUtf8(s.legenda)))
                    legendas << QString::fromUtf8(s.legenda);
        // With a single status there is nothing to choose, and no filter is needed.
        if (legendas.size() > 1) {
            legendas << "Todos";
            const QString resposta = MostraPergunta("Quais Detalhes você deseja Visualizar?", legendas);
            for (const crStatus& s : crStatusDetalhe)
                if (resposta == QString::fromUtf8(s.legenda))
                    filtro = QString::fromLatin1(s.filtro);
        }
    }
    // The same filter goes to the detail query and to the search for the first detail, so the
    // totals come from a detail that is printed. With detail 7 open and 9 finished, choosing
    // "Finalizada" gives 9.
    PrepararRelatorio(filtro);
    int detalhe = 0;
    {
        db::Query q(&dmGlobal->Database1, &dmGlobal->IBTransaction1, "quPrimeiroDetalhe");
        q.SetSQLText(QString(crPrimeiroDetalhe) + filtro);
        q.ParamByName("CTCODIGO").SetAsInteger(contagem);
        q.Open();
        detalhe = q.Fields(0).AsInteger();
    }
    db::MemTable& totais = Totais();
    // The table outlives each print, and rows from an earlier one would remain in it.
    totais.EmptyTable();
    // Leaving here, as on the other exits below, still runs Restaura, so the grids return to their
    // former state.
    if (!CalcularContagemBalanco(contagem, detalhe, totais))
        return;
    if (empresa3) {
        QStringList respostas;
        for (const crAgrupamento& a : crAgrupamentos)
            respostas << QString::fromUtf8(a.resposta);
        const QString resposta = MostraPergunta("Deseja algum agrupamento específico?", respostas);
        QString ordem;
        for (const crAgrupamento& a : crAgrupamentos)
            if (resposta == QString::fromUtf8(a.resposta))
                ordem = QString::fromLatin1(a.ordem);
        QString sql = sqlItens;
        // The last "order by" is the one cut, so an earlier one inside a subselect survives. The
        // search is case-sensitive, and a statement without a match is kept whole.
        const int corte = sql.lastIndexOf("order by");
        if (corte > 0)
            sql.truncate(corte);
        it.Close();
        it.SetSQLText(sql + ordem);
        // The detail query stands on its first printed row, so the items open for that one; the
        // layout's master callback then reopens them with the new order for each detail.
        crReabreItens(dt.FieldByName("CTDTCODIGO").AsInteger());
        // The print has to finish inside this call: on return Restaura replaces the statements the
        // report reads from.
        crMostra(true, resposta, totais);
        return;
    }
    crMostra(false, {}, totais);
}
