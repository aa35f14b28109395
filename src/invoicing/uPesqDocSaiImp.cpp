// The exit document search's print: documents grouped by number and series, their items read per document.
#include "invoicing/uPesqDocSaiImp.h"
#include "invoicing/uPesqDocInterno.h"
#include "invoicing/uPesqDocSai.h"
#include "core/uDataMod.h"
#include "core/uSessao.h"
#include "platform/db/FieldFormat.h"
#include "platform/ui/DBGrid.h"
#include "reports/uVisualizadorRelatorio.h"
#include <QDate>
#include <QTime>

using namespace pesqdoc;
using report::BandKind;
using report::ObjectKind;

namespace pesqdoc {

// Builds the printed list of exit documents and opens it in the viewer. The report's constructor
// lays out the bands and hangs callbacks on them; MontaImpressaoDocumentosSaida then runs the
// window's search into the list query, and Imprime shows the result. For a list row the detail
// callback keeps the document's totals, the item band's OnMasterRow reopens the item query for
// that document, and the item callback adds up quantities and values. The group footer and the
// summary write those sums into labels that were created empty. The helpers in pesqdoc work on a
// plain Report or Band and know nothing of this form.
QString ValorImpresso(double v) { return db::FormatFloat("###,###,###,###,##0.00", v); }

// Paper and margins are set first, because the printable width, and from it the three columns of
// the title band, is read back from them. With a printable width of 195 each third is 65, so the
// columns start at 1, 66 and 131. Changing the paper or the margins afterwards would not move
// these labels.
void BandaTituloPesquisa(report::Report& r, const QString& titulo)
{
    r.Page.SetPaper("Letter");
    r.Page.Landscape = false;
    r.Page.TopMargin = r.Page.BottomMargin = r.Page.LeftMargin = r.Page.RightMargin = 10;
    r.Title = titulo;
    const double w = r.Page.Width - r.Page.LeftMargin - r.Page.RightMargin;
    const double terco = w / 3;
    // Without the global data module the company name and number come out blank instead of
    // dereferencing null.
    const auto empresa = [](const char* c) { return dmGlobal ? dmGlobal->ParamEmpresa(c) : QString(); };
    report::Band& ti = r.AddBand(BandKind::Title, "qrbnTitulo", 24);
    ti.FrameSides = 0xF;
    ti.AddLabel("qrlaEmpresaTitulo", 1, 2, " Empresa:", 18);
    ti.AddLabel("qrlaEmpresa", 19, 2, empresa("NOME"), terco - 20);
    ti.AddLabel("qrlaCNPJTitulo", 1, 9, "CNPJ:", 18);
    ti.AddLabel("qrlaCNPJ", 19, 9, empresa("CICCGC"), terco - 20);
    ti.AddLabel("qrlaSistemaTitulo", 1, 16, "Sistema:", 18);
    ti.AddLabel("qrlaNomeSistema", 19, 16, "Dravento Morvanto 3", terco - 20);
    report::ReportObject& t = ti.AddLabel("qrlaTitulo", terco + 1, 9, titulo, terco - 2);
    t.Alignment = report::HAlign::Center;
    t.Font.Bold = true;
    const double d = terco * 2 + 1;
    ti.AddLabel("qrlaProgramaTitulo", d, 2, "Programa:      ", 22);
    ti.AddLabel("qrlaNomePrograma", d + 23, 2, "Controle de Estoque", terco - 25);
    ti.AddLabel("qrlaDataTitulo", d, 9, "Data Emissão:", 25);
    ti.Add(ObjectKind::SystemData, "qrsdData", d + 26, 9, terco - 28, 5).System = report::SystemKind::Date;
    ti.AddLabel("qrlaHoraTitulo", d, 16, "Hora Emissão:", 25);
    ti.Add(ObjectKind::SystemData, "qrsdHora", d + 26, 16, terco - 28, 5).System = report::SystemKind::Time;
}

// Both queries are registered by address under the names that the printed fields and the group key
// use, so they must live as long as the report, and the names must stay "quConsulta" and
// "quItens".
void IniciaImpressao(report::Report& r, db::Query& consulta, db::Query& itens, const QString& titulo)
{
    if (dmGlobal) {
        dmGlobal->LigarTrace(consulta);
        dmGlobal->LigarTrace(itens);
    }
    BandaTituloPesquisa(r, titulo);
    r.SetDataSet("quConsulta", &consulta);
    r.SetDataSet("quItens", &itens);
}

// The column list goes into the statement as it stands, so it must be fixed text from the code,
// with columns prefixed by It or Prod. The left join keeps items whose product is not registered.
// The "is null" branch is needed because comparing a null remark with <> gives unknown, which
// would drop every item without a remark.
QString SQLItensImpressao(const QString& colunas)
{
    return "select " + colunas +
           " from ACEM14IT It left join ACEC1101 Prod on Prod.CODIGO = It.CODIGOPRODUTO where "
           "It.COD_CLI = :cod_cli and It.DOCUMENTO = :documento and It.SERIE = :serie_doc and "
           "It.COD_OP = :operacao_doc and (upper(It.OBSERVACAO_PRODUTO) <> 'COLECAO FECHADA' or "
           "It.OBSERVACAO_PRODUTO is null) order by It.SEQUENCIA";
}

// Fills the four parameters of SQLItensImpressao; the names must match in both. The number comes
// separately from the row so that the caller can replace it while the other keys still come from
// the current document.
void ParametrosItensImpressao(db::Query& itens, const db::DataSet& doc, int documento)
{
    itens.ParamByName("cod_cli").SetAsString(doc.FieldByName("COD_CLI").AsString());
    itens.ParamByName("documento").SetAsInteger(documento);
    itens.ParamByName("serie_doc").SetAsString(doc.FieldByName("SERIE_DOC").AsString());
    itens.ParamByName("operacao_doc").SetAsString(doc.FieldByName("OPERACAO_DOC").AsString());
}

// A mask also right-aligns the field, as amounts need; an empty mask leaves the alignment alone.
// The returned reference lets the caller adjust the field further.
report::ReportObject& CampoImpresso(report::Band& b, const QString& nome, double x, double y, double w,
                                    const QString& ds, const QString& campo, const QString& mascara)
{
    report::ReportObject& o = b.AddDataText(nome, x, y, w, ds, campo);
    o.Mask = mascara;
    if (!mascara.isEmpty())
        o.Alignment = report::HAlign::Right;
    return o;
}

void CabecalhoDocumentoData(report::Band& g)
{
    g.AddLabel("qrlaDocumento", 0, 1, "Documento", 18).Font.Bold = true;
    // The mask is set after the call, not passed in, so the number is zero-filled (123 prints as
    // 000123) without being moved to the right.
    CampoImpresso(g, "qrdbDocumento", 19, 1, 16, "quConsulta", "DOCUMENTO").Mask = "000000";
    g.AddLabel("qrlaData", 37, 1, "Data", 9).Font.Bold = true;
    CampoImpresso(g, "qrdbData", 47, 1, 18, "quConsulta", "DATA");
}

// The width of the payment terms column is left to the caller, since the room to the right differs
// by form; the operation field is returned for further adjustment.
report::ReportObject& CabecalhoOperacao(report::Band& g, double larguraTabela)
{
    g.AddLabel("qrlaOperacao", 0, 6, "Operação", 18).Font.Bold = true;
    report::ReportObject& operacao = CampoImpresso(g, "qrdbOperacao", 19, 6, 60, "quConsulta", "DESCRICAOOPERACAO");
    g.AddLabel("qrlaTabVenc", 85, 6, "Tab.Venc.", 18).Font.Bold = true;
    CampoImpresso(g, "qrdbTabVenc", 104, 6, larguraTabela, "quConsulta", "CONDICAOPAGAMENTO");
    return operacao;
}

void RodapePaginaPesquisa(report::Report& r)
{
    report::Band& p = r.AddBand(BandKind::PageFooter, "qrbnRodape", 6);
    p.AddLabel("qrlaPagina", 150, 1, "Página:  ", 18);
    p.Add(ObjectKind::SystemData, "qrsdPagina", 168, 1, 20, 5).System = report::SystemKind::PageNumber;
}

} // namespace pesqdoc

// The callbacks installed here capture this object and references to its labels, so the report
// must stay at one address: it is created on the heap and handed around by unique_ptr, never
// copied.
TqrPesquisaDocumentosSaidaImpressao::TqrPesquisaDocumentosSaidaImpressao()
    : report::Report("qrPesquisaDocumentosSaidaImpressao"),
      quConsulta(dmGlobal ? &dmGlobal->Database1 : nullptr, dmGlobal ? &dmGlobal->IBTransaction1 : nullptr, "quConsulta"),
      quItens(dmGlobal ? &dmGlobal->Database1 : nullptr, dmGlobal ? &dmGlobal->IBTransaction1 : nullptr, "quItens")
{
    IniciaImpressao(*this, quConsulta, quItens, "Impressão de Documentos de Saída");
    // the exit form leaves the page footer off the last page
    Page.LastPageFooter = false;
    quItens.SetSQLText(SQLItensImpressao("It.SEQUENCIA, It.CODIGOPRODUTO, Prod.DESCRICAO, Prod.PRDESCRICAOCOMERCIAL, "
                                         "It.QUNATIDADEPRODUTO, It.VALOR_UNITARIOPRODUTO, It.DESCONTOPRODUTO, "
                                         "It.VALOR_TOTAL_UNIT"));

    report::Band& g = AddBand(BandKind::GroupHeader, "qrgrDocumento", 16);
    // Consecutive rows with the same number and series share one header and one footer, which also
    // holds in item mode, where a document fills several rows.
    g.GroupKey = "quConsulta.DOCUMENTO + quConsulta.SERIE_DOC";
    CabecalhoDocumentoData(g);
    g.AddLabel("qrlaCliente", 67, 1, "Cliente", 13).Font.Bold = true;
    CampoImpresso(g, "qrdbCliente", 81, 1, 60, "quConsulta", "NOMECLIENTE");
    g.AddLabel("qrlaSerie", 145, 1, "Série", 10).Font.Bold = true;
    CampoImpresso(g, "qrdbSerie", 156, 1, 10, "quConsulta", "SERIE_DOC");
    CabecalhoOperacao(g, 60);
    // These positions and widths repeat those of the item fields below; a column moved here must
    // be moved there too.
    const struct { const char* nome; const char* texto; double x, w; } titulos[] = {
        {"qrlaSeq", "Seq", 0, 10},        {"qrlaCodigo", "Código", 11, 25},  {"qrlaDescricao", "Descrição Produto", 37, 70},
        {"qrlaQtde", "Qtde", 108, 20},    {"qrlaValor", "Valor", 129, 20},   {"qrlaDesconto", "Desconto", 150, 18},
        {"qrlaTotal", "Total", 169, 26}};
    for (const auto& t : titulos)
        g.AddLabel(t.nome, t.x, 11, t.texto, t.w).Font.Bold = true;

    report::Band& d = AddBand(BandKind::Detail, "qrbnDocumento", 0);
    d.DataSet = &quConsulta;
    // the group footer prints once the list has moved on: it reads the document it closes from here
    d.BeforePrint = [this](report::Band&, bool&) {
        desconto_ = quConsulta.FieldByName("DESCONTO_GERAL").AsFloat();
        total_ = quConsulta.FieldByName("TOTAL_DOC").AsFloat();
        observacao_ = quConsulta.FieldByName("OBSERVACAO_NF").AsString();
    };

    report::Band& it = AddBand(BandKind::SubDetail, "qrbnItens", 5);
    qrbnItens = &it;
    it.DataSet = &quItens;
    it.Master = &d;
    CampoImpresso(it, "qrdbSeq", 0, 0, 10, "quItens", "SEQUENCIA");
    CampoImpresso(it, "qrdbCodigo", 11, 0, 25, "quItens", "CODIGOPRODUTO");
    // Kept by reference because the report's BeforePrint may switch it to another column.
    report::ReportObject& desc = CampoImpresso(it, "qrdbDescricao", 37, 0, 70, "quItens", "DESCRICAO");
    // Two decimals are always printed and up to five when present: 1.5 shows two, 1.23456 shows
    // five.
    CampoImpresso(it, "qrdbQtde", 108, 0, 20, "quItens", "QUNATIDADEPRODUTO", "###,###,##0.00###");
    CampoImpresso(it, "qrdbValor", 129, 0, 20, "quItens", "VALOR_UNITARIOPRODUTO", "###,###,##0.00");
    CampoImpresso(it, "qrdbDesconto", 150, 0, 18, "quItens", "DESCONTOPRODUTO", "0.00");
    CampoImpresso(it, "qrdbTotal", 169, 0, 26, "quItens", "VALOR_TOTAL_UNIT", "###,###,##0.00");
    // the items of the document the group header printed
    it.OnMasterRow = [this](report::Band&) {
        // The item query is closed before its parameters change and opened again for the new
        // document.
        quItens.Close();
        // in item mode the list holds a row per item: a document's items print under its first row only
        const QString chave = quConsulta.FieldByName("DOCUMENTO").AsString() + "|" +
                              quConsulta.FieldByName("SERIE_DOC").AsString() + "|" +
                              quConsulta.FieldByName("COD_CLI").AsString() + "|" +
                              quConsulta.FieldByName("OPERACAO_DOC").AsString();
        // Only the previous row's key is compared, so this relies on a document's rows standing
        // together in the list. The separator keeps document 12 of series 3 apart from document 1
        // of series 23.
        const bool repetido = chave == ultimoDocumento_;
        ultimoDocumento_ = chave;
        // On a repeated row -1 takes the place of the number, so that no items are found and
        // nothing is printed or summed a second time.
        ParametrosItensImpressao(quItens, quConsulta, repetido ? -1 : quConsulta.FieldByName("DOCUMENTO").AsInteger());
        quItens.Open();
        quItens.First();
    };
    it.BeforePrint = [this](report::Band&, bool& imprime) {
        // Hiding the line does not skip the sums below, so the documents-only print shows the same
        // totals. Items of 2 x 10.50 and 3 x 4.00 add 33.00 to the product total and 5 to both
        // quantities; the item discount is not taken off.
        imprime = !bSoDocumentos;
        const double q = quItens.FieldByName("QUNATIDADEPRODUTO").AsFloat();
        rTotalProdutos += q * quItens.FieldByName("VALOR_UNITARIOPRODUTO").AsFloat();
        qtdeDocumento_ += q;
        qtdeGeral_ += q;
    };

    report::Band& r = AddBand(BandKind::GroupFooter, "qrbnRodapeDocumento", 12);
    g.Footer = &r;
    r.AddLabel("qrlaDescontoGeral", 0, 1, "Desconto", 18).Font.Bold = true;
    report::ReportObject& desconto = r.AddLabel("qrlaDescontoGeralValor", 19, 1, {}, 25);
    desconto.Alignment = report::HAlign::Right;
    r.AddLabel("qrlaValorTotal", 50, 1, "Valor Total", 22).Font.Bold = true;
    report::ReportObject& total = r.AddLabel("qrlaValorTotalValor", 73, 1, {}, 25);
    total.Alignment = report::HAlign::Right;
    r.AddLabel("qrlaTotalItens", 105, 1, "Total Itens", 22).Font.Bold = true;
    report::ReportObject& qtde = r.AddLabel("qrlaQtdeDocumento", 128, 1, {}, 25);
    qtde.Alignment = report::HAlign::Right;
    r.AddLabel("qrlaObservacoes", 0, 6, "Observações:", 25).Font.Bold = true;
    report::ReportObject& observacao = r.AddLabel("qrlaObservacoesValor", 26, 6, {}, 160);
    r.BeforePrint = [this, &qtde, &desconto, &total, &observacao](report::Band&, bool&) {
        desconto.Text = db::FormatFloat("###,###,##0.00", desconto_);
        total.Text = db::FormatFloat("###,###,##0.00", total_);
        observacao.Text = observacao_;
        // The total is added here, in the footer, and not in the detail callback, which would
        // count a document once per item in item mode.
        rTotalDocumentos += total_;
        qtde.Text = db::FormatFloat("###,###,##0.00", qtdeDocumento_);
        // Cleared only after its text is written, so the next document starts counting from zero.
        qtdeDocumento_ = 0;
    };

    report::Band& s = AddBand(BandKind::Summary, "qrbnResumo", 18);
    s.AddLabel("qrlaTotalItensGeral", 0, 1, "Total Itens", 22).Font.Bold = true;
    report::ReportObject& qtdeGeral = s.AddLabel("qrlaQtdeGeral", 23, 1, {}, 30);
    report::ReportObject& produtos = s.AddLabel("qrlaTotalGeralProduto", 0, 7, {}, 120);
    report::ReportObject& documentos = s.AddLabel("qrlaTotalGeralDocumento", 0, 12, {}, 120);
    // The two grand totals come from different sources and need not agree: one sums quantity times
    // unit price of the items, the other the TOTAL_DOC values the footers printed.
    s.BeforePrint = [this, &qtdeGeral, &produtos, &documentos](report::Band&, bool&) {
        qtdeGeral.Text = db::FormatFloat("###,###,##0.00###", qtdeGeral_);
        produtos.Text = "Total Geral Produto: R$ " + ValorImpresso(rTotalProdutos);
        documentos.Text = "Total Geral Documento: R$ " + ValorImpresso(rTotalDocumentos);
    };
    RodapePaginaPesquisa(*this);

    // Starts each run from zero, so that running the same report again does not double the sums.
    // The last document key must go too: if the first document equalled the one that ended the
    // previous run, it would be taken for a repeated row and lose its items.
    BeforePrint = [this, &desc](report::Report&) {
        rTotalProdutos = rTotalDocumentos = qtdeDocumento_ = qtdeGeral_ = 0;
        ultimoDocumento_.clear();
        // Both descriptions are already in the item statement, so changing the field name is
        // enough; the text may then wrap and stretch.
        if (ParametroEmpresa("PRSALVARDESCCOM") == "S") {
            desc.DataField = "PRDESCRICAOCOMERCIAL";
            desc.WordWrap = desc.AutoStretch = true;
        }
    };
}

TqrPesquisaDocumentosSaidaImpressao::~TqrPesquisaDocumentosSaidaImpressao()
{
    quItens.Close();
    quConsulta.Close();
}

// The search runs into the report's own query, so the report is built first. It is returned even
// when the search left the query closed, and the caller gets a form without rows rather than null.
std::unique_ptr<TqrPesquisaDocumentosSaidaImpressao> MontaImpressaoDocumentosSaida(TfmPesquisaDocumentosSaida& j,
                                                                                    bool soDocumentos)
{
    auto r = std::make_unique<TqrPesquisaDocumentosSaidaImpressao>();
    j.PesquisarImpressao(r->quConsulta);
    if (r->quConsulta.Active()) {
        // All rows are read up front, then the cursor goes back to the first, where printing has
        // to begin.
        r->quConsulta.FetchAll();
        r->quConsulta.First();
    }
    if (soDocumentos) {
        // The item band shrinks to almost nothing but stays in the report, because its callback
        // still has to feed the totals.
        r->qrbnItens->Height = 0.00001;
        r->bSoDocumentos = true;
    }
    return r;
}

void TfmPesquisaDocumentosSaida::Imprime(bool soDocumentos)
{
    TraceScope t("[TfmPesquisaDocumentosSaida.Imprime]");
    // The report and its queries are destroyed when this method returns, so the viewer must be
    // done with them by then.
    auto r = MontaImpressaoDocumentosSaida(*this, soDocumentos);
    VisualizaRelatorio(*r);
}
