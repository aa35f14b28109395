// The entry document search's print: documents grouped by number and series, their items (or only their
// quantities), the weight in kg/l of each, the freight document's expenses, and the totals.
#include "invoicing/uPesqDocEntImp.h"
#include "invoicing/uPesqDocEnt.h"
#include "invoicing/uPesqDocInterno.h"
#include "core/uDataMod.h"
#include "core/uSessao.h"
#include "platform/db/FieldFormat.h"
#include "reports/uVisualizadorRelatorio.h"

using namespace pesqdoc;
using report::BandKind;
using report::ObjectKind;

namespace {

// Builds the printed list as a banded report over two queries of its own: one row per document,
// and that document's items, reopened for each of them. The constructor wires the bands. While
// rows are read, CalculaDocumento fills two calculated columns; while they print, the detail and
// item bands collect numbers that the group footer and the summary turn into text.
// MontaImpressaoDocumentosEntrada gives the report the window's statement and opens it, and
// Imprime sends it to the viewer. The band handlers share the accumulators and linha_, so their
// order of running matters.
const char* const dinheiro = "###,###,##0.00";

} // namespace

// The queries accept a null data module here, so the object can be built without a database;
// opening and calculating need dmGlobal.
TqrPesquisaDocumentosEntradaImpressao::TqrPesquisaDocumentosEntradaImpressao()
    : report::Report("qrPesquisaDocumentosEntradaImpressao"),
      quConsulta(dmGlobal ? &dmGlobal->Database1 : nullptr, dmGlobal ? &dmGlobal->IBTransaction1 : nullptr, "quConsulta"),
      quItens(dmGlobal ? &dmGlobal->Database1 : nullptr, dmGlobal ? &dmGlobal->IBTransaction1 : nullptr, "quItens")
{
    IniciaImpressao(*this, quConsulta, quItens, "Impressão de Documentos de Entrada");
    // Neither column exists in the window's statement. Both are calculated fields, so they have to
    // be declared on the query here and are filled by OnCalcFields for each row.
    quConsulta.AddField("Litragem", db::FieldType::ftFloat, 0, db::FieldKind::fkCalculated);
    quConsulta.AddField("ValorOutros", db::FieldType::ftFloat, 0, db::FieldKind::fkCalculated);
    quConsulta.OnCalcFields = [this](db::DataSet& ds) { CalculaDocumento(ds); };
    quItens.SetSQLText(SQLItensImpressao("It.CODIGOPRODUTO, Prod.DESCRICAO, Prod.PRDESCRICAOCOMERCIAL, "
                                         "It.QUNATIDADEPRODUTO, It.UNIDADE_MEDIDA, It.VALOR_UNITARIOPRODUTO, "
                                         "It.DESCONTOPRODUTO, It.VALOR_TOTAL_UNIT, Prod.PRCMV, Prod.PCO_CUSTO"));

    report::Band& g = AddBand(BandKind::GroupHeader, "qrgrDocumento", 17);
    // A change of CHAVE closes one group and starts the next, so rows of one document have to come
    // together in the statement's order.
    g.GroupKey = "quConsulta.CHAVE";
    CabecalhoDocumentoData(g);
    g.AddLabel("qrlaFornecedor", 67, 1, "Fornecedor", 18).Font.Bold = true;
    CampoImpresso(g, "qrdbFornecedor", 86, 1, 70, "quConsulta", "NOMEFORNECEDOR");
    report::ReportObject& situacao = g.AddLabel("qrlaSituacao", 160, 1, {}, 35);
    situacao.FrameSides = 0xF;
    situacao.Alignment = report::HAlign::Center;
    report::ReportObject& operacao = CabecalhoOperacao(g, 50);
    CampoImpresso(g, "qrdbCFOP", 160, 6, 30, "quConsulta", "CFOP");
    const struct { const char* nome; const char* texto; double x, w; } titulos[] = {
        {"qrlaCodigo", "Código", 0, 25},  {"qrlaDescricao", "Descrição Produto", 26, 62}, {"qrlaQtde", "Qtde", 89, 18},
        {"qrlaUn", "Un.", 108, 9},        {"qrlaValor", "Valor", 118, 20}, {"qrlaDesconto", "Desconto", 139, 16},
        {"qrlaTotal", "Total", 156, 20},  {"qrlaCustoCad", "Custo Cad.", 177, 18}};
    for (const auto& t : titulos)
        g.AddLabel(t.nome, t.x, 12, t.texto, t.w).Font.Bold = true;
    report::ReportObject& custoTitulo = *FindObject("qrlaCustoCad");
    // The header prints while quConsulta still stands on the document it opens, so it can read the
    // query directly, unlike the footer.
    g.BeforePrint = [this, &situacao, &operacao](report::Band&, bool&) {
        situacao.Text = quConsulta.FieldByName("OPERACAOP").AsString().trimmed().toUpper() == "CA" ? "CANCELADO" : QString();
        operacao.Font.Bold = quConsulta.FieldByName("TIPO_OP").AsString().trimmed().toUpper() == "D";
    };

    // The band has no height and prints nothing. It is there to walk the documents, to be the
    // master of the item band and to take the copy of the row below.
    report::Band& d = AddBand(BandKind::Detail, "qrbnDocumento", 0);
    d.DataSet = &quConsulta;
    // the group footer prints once the list has moved on: it reads the document it closes from here
    d.BeforePrint = [this](report::Band&, bool&) {
        // Cleared first so that no number of the previous document survives. Only numeric columns
        // are kept, under upper-case names, which is why the footer asks for VALOROUTROS and
        // LITRAGEM; a name that is not there reads as 0.
        linha_.clear();
        for (const QString& nome : quConsulta.FieldNames())
            if (const db::Field& f = quConsulta.FieldByName(nome); f.IsNumeric())
                linha_[nome.toUpper()] = f.AsFloat();
    };
    report::Band& it = AddBand(BandKind::SubDetail, "qrbnItens", 5);
    it.DataSet = &quItens;
    it.Master = &d;
    CampoImpresso(it, "qrdbCodigo", 0, 0, 25, "quItens", "CODIGOPRODUTO");
    report::ReportObject& desc = CampoImpresso(it, "qrdbDescricao", 26, 0, 62, "quItens", "DESCRICAO");
    CampoImpresso(it, "qrdbQtde", 89, 0, 18, "quItens", "QUNATIDADEPRODUTO", "0.###");
    CampoImpresso(it, "qrdbUn", 108, 0, 9, "quItens", "UNIDADE_MEDIDA");
    CampoImpresso(it, "qrdbValor", 118, 0, 20, "quItens", "VALOR_UNITARIOPRODUTO", dinheiro);
    CampoImpresso(it, "qrdbDesconto", 139, 0, 16, "quItens", "DESCONTOPRODUTO", dinheiro);
    CampoImpresso(it, "qrdbTotal", 156, 0, 20, "quItens", "VALOR_TOTAL_UNIT", dinheiro);
    report::ReportObject& custo = CampoImpresso(it, "qrdbCusto", 177, 0, 18, "quItens", "PCO_CUSTO", dinheiro);
    // Runs once for each document: the items have to be closed before their parameters change,
    // then opened again for the current master row.
    it.OnMasterRow = [this](report::Band&) {
        quItens.Close();
        ParametrosItensImpressao(quItens, quConsulta, quConsulta.FieldByName("DOCUMENTO").AsInteger());
        quItens.Open();
    };
    // With bItens false the item line is suppressed but its quantity is still added, so the
    // documents-only print shows the same quantity totals as the full one.
    it.BeforePrint = [this](report::Band&, bool& imprime) {
        imprime = bItens;
        const double q = quItens.FieldByName("QUNATIDADEPRODUTO").AsFloat();
        qtdeDocumento_ += q;
        qtdeGeral_ += q;
    };

    report::Band& r = AddBand(BandKind::GroupFooter, "qrbnRodapeDocumento", 17);
    g.Footer = &r;
    const struct { const char* rotulo; const char* campo; double x, y; } totais[] = {
        {"Desconto", "DESCONTO_GERAL", 0, 1},      {"Valor Total", "TOTAL_DOC", 50, 1},
        {"ICMS:", "TOTAL_ICMS", 100, 1},           {"IPI:", "TOTAL_IPI", 150, 1},
        {"Total Kg/Lt", "Litragem", 0, 6},         {"Base Cálc. ICMS", "BCI", 50, 6},
        {"Base Calc. IPI", "RBCIIPI", 100, 6}};
    // Pairs each upper-case column name with the label that will show it. The footer's handler
    // outlives the constructor, so it captures this vector by value.
    std::vector<std::pair<QString, report::ReportObject*>> valores;
    int n = 0;
    for (const auto& t : totais) {
        r.AddLabel(QString("qrlaTotal%1").arg(n), t.x, t.y, t.rotulo, 24).Font.Bold = true;
        report::ReportObject& v = r.AddLabel(QString("qrlaValorTotal%1").arg(n++), t.x + 25, t.y, {}, 22);
        v.Alignment = report::HAlign::Right;
        valores.emplace_back(QString(t.campo).toUpper(), &v);
    }
    r.AddLabel("qrlaIsento", 150, 6, "Isento ICMS:", 24).Font.Bold = true;
    report::ReportObject& isento = r.AddLabel("qrlaIsentoValor", 175, 6, {}, 22);
    isento.Alignment = report::HAlign::Right;
    report::ReportObject& qtde = r.AddLabel("qrlaQtdeDocumento", 0, 11, {}, 60);
    report::ReportObject& outrosTitulo = r.AddLabel("qrlaOutros", 100, 11, "Outros:", 24);
    report::ReportObject& outros = r.AddLabel("qrlaOutrosValor", 125, 11, {}, 22);
    outros.Alignment = report::HAlign::Right;
    report::Band& s = AddBand(BandKind::Summary, "qrbnResumo", 12);
    report::ReportObject& geral = s.AddLabel("qrlaTotalGeral", 0, 1, {}, 70);
    report::ReportObject& kg = s.AddLabel("qrlaTotalKg", 70, 1, {}, 60);
    report::ReportObject& qtdeGeral = s.AddLabel("qrlaQtdeGeral", 130, 1, {}, 65);
    // Works from linha_ alone, since the query may already be on the next document. It also closes
    // the running totals: the document's quantity goes back to 0 for the next group and TOTAL_DOC
    // joins the grand total.
    r.BeforePrint = [this, valores, &isento, &qtde, &qtdeGeral, &outrosTitulo, &outros](report::Band&, bool&) {
        for (const auto& [campo, objeto] : valores)
            objeto->Text = db::FormatFloat(dinheiro, linha_.value(campo));
        // The exempt amount is derived, not read: a total of 1000.00 with an ICMS base of 820.00
        // prints 180.00.
        isento.Text = db::FormatFloat(dinheiro, linha_.value("TOTAL_DOC") - linha_.value("BCI"));
        qtde.Text = "Qtde Total: " + ValorImpresso(qtdeDocumento_);
        // The summary's quantity label is rewritten at each footer and the last one stands:
        // documents of 10 and 5 units leave first 10, then 15.
        qtdeGeral.Text = "Qtde Total: " + ValorImpresso(qtdeGeral_);
        qtdeDocumento_ = 0;
        totalGeral_ += linha_.value("TOTAL_DOC");
        const double outrosValor = linha_.value("VALOROUTROS");
        outros.Text = db::FormatFloat(dinheiro, outrosValor);
        // Title and value appear together, and only when the freight document brought expenses
        // above zero.
        outrosTitulo.Enabled = outros.Enabled = outrosValor > 0;
    };
    r.AfterPrint = [this](report::Band&) { totalLitragem_ += linha_.value("LITRAGEM"); };
    s.BeforePrint = [this, &geral, &kg](report::Band&, bool&) {
        geral.Text = "Total Geral: " + ValorImpresso(totalGeral_);
        kg.Text = "Total Kg/Lt: " + ValorImpresso(totalLitragem_);
    };
    RodapePaginaPesquisa(*this);

    // The totals start from zero at each run, so printing the same object again does not add to
    // the previous run. The company parameters are read here too: one swaps the description for
    // the commercial one, which may wrap and stretch, the other shows the cost column and its
    // title.
    BeforePrint = [this, &desc, &custo, &custoTitulo](report::Report&) {
        qtdeDocumento_ = qtdeGeral_ = totalGeral_ = totalLitragem_ = 0;
        if (ParametroEmpresa("PRSALVARDESCCOM") == "S") {
            desc.DataField = "PRDESCRICAOCOMERCIAL";
            desc.WordWrap = desc.AutoStretch = true;
        }
        custo.Enabled = custoTitulo.Enabled = ParametroEmpresa("PRUSACMV") == "S";
    };
}

TqrPesquisaDocumentosEntradaImpressao::~TqrPesquisaDocumentosEntradaImpressao()
{
    // The items go first, as they depend on the current row of the document query.
    quItens.Close();
    quConsulta.Close();
}

// ValorOutros: the expenses of the linked freight document (series "CN"); Litragem: the items' quantities in
// kg/l by their packaging, or the plain quantities when none has a weight.
void TqrPesquisaDocumentosEntradaImpressao::CalculaDocumento(db::DataSet& ds)
{
    TdmGlobal& dm = *dmGlobal;
    db::Query& q = dm.quAux;
    // Runs a one-value statement on the shared quAux and closes it again. Values bind by position,
    // the first to P0, the second to P1, so the order of each list has to follow the numbering in
    // its SQL.
    const auto le = [&q](const QString& sql, const QVariantList& v) {
        q.Close();
        q.SetSQLText(sql);
        for (int i = 0; i < v.size(); ++i)
            q.ParamByName(QString("P%1").arg(i)).SetValue(v[i]);
        q.Open();
        const double r = q.Fields(0).AsFloat();
        q.Close();
        return r;
    };
    try {
        // A blank or non-numeric freight number converts to 0, so the lookup then asks for
        // document 0.
        ds.FieldByName("ValorOutros").SetAsFloat(
            le("select first 1 DESPESAS from ACEM1401 where DOCUMENTO = :P0 and SERIE_DOC = 'CN'",
               {ds.FieldByName("MEFRETEDOCUMENTO").AsString().trimmed().toInt()}));
        const QVariantList chave{ds.FieldByName("DOCUMENTO").AsInteger(), ds.FieldByName("SERIE_DOC").AsString(),
                                 ds.FieldByName("COD_CLI").AsString(), ds.FieldByName("OPERACAO_DOC").AsString()};
        // An item without packaging weight counts as 0 here. With 10 units of 20 kg and 5 units
        // without weight the result is 200; only when the whole sum is not above zero does the
        // next statement add plain quantities, giving 15 if neither had a weight.
        double litragem = le("select sum(It.QUNATIDADEPRODUTO * coalesce(Emb.KG_POR_VOLUME_EMBALAGEM, 0)) from ACEM14IT It "
                             "left join ACEC1101 Prod on Prod.CODIGO = It.CODIGOPRODUTO left join ACEC1301 Emb on "
                             "Emb.CODIGO = Prod.COD_EMB_COLECAO where It.DOCUMENTO = :P0 and It.SERIE = :P1 and "
                             "It.COD_CLI = :P2 and It.COD_OP = :P3",
                             chave);
        if (!(litragem > 0))
            litragem = le("select sum(QUNATIDADEPRODUTO) from ACEM14IT where DOCUMENTO = :P0 and SERIE = :P1 and "
                          "COD_CLI = :P2 and COD_OP = :P3",
                          chave);
        ds.FieldByName("Litragem").SetAsFloat(litragem);
    } catch (...) {
        // quAux belongs to the global data module and is used by others, so it is closed before
        // the error goes on.
        q.Close();
        throw;
    }
}

// Runs the window's statement again on the report's own query, so printing does not move the
// window's cursor. The text is set before the values, because parameters are found by name in it.
// With an empty statement the query stays closed.
std::unique_ptr<TqrPesquisaDocumentosEntradaImpressao> MontaImpressaoDocumentosEntrada(TfmPesquisaDocumentosEntrada& j,
                                                                                        bool itens)
{
    auto r = std::make_unique<TqrPesquisaDocumentosEntradaImpressao>();
    r->quConsulta.SetSQLText(j.quConsulta.SQLText());
    for (int i = 0; i < j.quConsulta.ParamCount(); ++i)
        r->quConsulta.ParamByName(j.quConsulta.GetParams()[i].Name).SetValue(j.quConsulta.GetParams()[i].Value);
    if (!r->quConsulta.SQLText().trimmed().isEmpty()) {
        r->quConsulta.Open();
        // All rows are fetched, which also calculates their extra columns, and the cursor returns
        // to the first document before printing starts.
        r->quConsulta.FetchAll();
        r->quConsulta.First();
    }
    r->bItens = itens;
    return r;
}

// The report object is owned here and lives until the viewer call returns.
void TfmPesquisaDocumentosEntrada::Imprime(bool itens)
{
    TraceScope t("[TfmPesquisaDocumentosEntrada.Imprime]");
    auto r = MontaImpressaoDocumentosEntrada(*this, itens);
    VisualizaRelatorio(*r);
}
