// The print of the analysis by location (Letter, portrait, millimetres) over the calculated lines.
#include "catalogue/uProdutoRelatorioAnaliseLocal.h"
#include "core/uDataMod.h"
#include "platform/db/FieldFormat.h"
#include "platform/db/MemTable.h"
#include "platform/db/db.h"
#include "platform/report/Printing.h"
#include "platform/report/Report.h"
#include "reports/uVisualizadorRelatorio.h"
#include <QApplication>

namespace {

using report::BandKind;
using report::ObjectKind;

// The line columns: name, title, x, width, the line's field.
struct alColuna {
    const char* nome;
    const char* titulo;
    double x, largura;
    const char* campo;
};
// Positions are in millimetres and leave a gap of 1 between neighbours: LOC1 covers 98 to 107 and
// LOC2 starts at 108. An entry with a null field gets a heading but no cell from this table; the
// purchase and the supplier are placed by hand on the second line of the detail band.
const alColuna alColunas[] = {
    {"qrdbCodigo", "Código", 0, 18, "CODIGO"},          {"qrdbDescricao", "Descrição", 19, 48, "DESCRICAO"},
    {"qrdbEstMin", "Est.Mín.", 68, 12, "ESTMIN"},        {"qrdbCodFornec", "Cód.Fornec.", 81, 16, "CODFORNEC"},
    {"qrdbLoc1", "Loc1", 98, 9, "LOC1"},                {"qrdbLoc2", "Loc2", 108, 9, "LOC2"},
    {"qrdbLoc3", "Loc3", 118, 9, "LOC3"},               {"qrdbLoc4", "Loc4", 128, 9, "LOC4"},
    {"qrdbLoc5", "Loc5", 138, 9, "LOC5"},               {"qrdbLoc6", "Loc6", 148, 9, "LOC6"},
    {"qrdbEstoque", "Estoque", 158, 12, "ESTOQUE"},     {"qrdbCusto", "Custo", 171, 14, "CUSTO"},
    {"qrdbUltCompra", "Últ.Compra", 186, 0, nullptr},   {"qrdbFornec", "Fornec.", 186, 0, nullptr},
};

// Copies the calculated lines into a memory table and lays out the bands over it, all in the
// constructor, so the caller has just to preview or print. No stock figures are calculated here.
class TqrProdutoRelatorioAnaliseLocalImpressao final : public report::Report {
public:
    TqrProdutoRelatorioAnaliseLocalImpressao(const FiltroAnaliseLocal& f, const ResultadoAnaliseLocal& r)
        : report::Report("qrProdutoRelatorioAnaliseLocalImpressao"), linhas_("jvLinhas")
    {
        Page.SetPaper("Letter");
        Title = "Análise de Estoque Por Local";
        // The fields are all text because the numbers are formatted while the table is filled, and
        // the report prints them as they stand. A name used in the fill or in alColunas must also
        // be in this list.
        for (const char* c : {"CODIGO", "DESCRICAO", "ESTMIN", "CODFORNEC", "LOC1", "LOC2", "LOC3", "LOC4", "LOC5",
                              "LOC6", "ESTOQUE", "CUSTO", "ULTIMACOMPRA", "FORNECEDOR"})
            linhas_.AddField(c, db::FieldType::ftString, 120);
        linhas_.CreateDataSet();
        for (const LinhaAnaliseLocal& l : r.linhas) {
            linhas_.Append();
            const std::pair<const char*, QString> valores[] = {
                {"CODIGO", l.codigo}, {"DESCRICAO", l.descricao},
                {"ESTMIN", db::FormatFloat("0.00", l.estoqueMinimo)}, {"CODFORNEC", l.codigoFornecedor},
                {"ESTOQUE", db::FormatFloat("0.00", l.estoque)}, {"CUSTO", db::FormatFloat("###,##0.00", l.custo)},
                {"ULTIMACOMPRA", l.ultimaCompra}, {"FORNECEDOR", l.fornecedor}};
            for (const auto& [campo, valor] : valores)
                linhas_.FieldByName(campo).SetAsString(valor);
            // Quantity index 0 goes to LOC1 and index 5 to LOC6.
            for (int k = 0; k < 6; ++k)
                linhas_.FieldByName(QString("LOC%1").arg(k + 1)).SetAsString(l.Celula(k));
            linhas_.Post();
        }
        // Appending leaves the table on its last line, so it is moved back to the start before the
        // report reads it.
        linhas_.First();
        // The name is how the data objects below find their table. Here it means the memory table,
        // not the query that has the same name in the calculation.
        SetDataSet("quRelEstLoc", &linhas_);
        SetDataSet("quEmpresa", &dmGlobal->quEmpresa);

        report::Band& ti = AddBand(BandKind::Title, "qrbnTitulo", 24);
        ti.AddLabel("qrlaTitulo", 60, 1, "Análise de Estoque Por Local", 90).Font.Bold = true;
        ti.AddLabel("qrlaEmpresa", 0, 8, " Empresa:", 16);
        ti.AddDataText("qrdbEmpresa", 17, 8, 100, "quEmpresa", "NOME");
        ti.AddLabel("qrlaCNPJ", 0, 13, "CNPJ:", 16);
        ti.AddDataText("qrdbCNPJ", 17, 13, 60, "quEmpresa", "CICCGC");
        ti.AddLabel("qrlaSistema", 0, 18, "Sistema:  ", 16);
        ti.AddLabel("qrlaNomeSistema", 17, 18, "Dravento Morvanto 3", 50);
        ti.AddLabel("qrlaPrograma", 140, 8, "Programa : ", 20);
        ti.AddLabel("qrlaEstoque", 161, 8, "Estoque", 30);
        ti.AddLabel("qrlaDataEmissao", 140, 13, "Data Emissão", 24);
        ti.Add(ObjectKind::SystemData, "qrsdData", 165, 13, 25, 5).System = report::SystemKind::Date;
        ti.AddLabel("qrlaHoraEmissao", 140, 18, "Hora Emissão", 24);
        ti.Add(ObjectKind::SystemData, "qrsdHora", 165, 18, 25, 5).System = report::SystemKind::Time;

        report::Band& cab = AddBand(BandKind::ColumnHeader, "qrbnCabecalho", 6);
        report::Band& det = AddBand(BandKind::Detail, "qrbnDetalhe", 5);
        // Ties the detail band to the lines, so that it is repeated for each of them.
        det.DataSet = &linhas_;
        // Heading and cell are made in the same pass from the same entry, which keeps them aligned
        // when a position changes.
        for (const alColuna& c : alColunas) {
            QString titulo = QString::fromUtf8(c.titulo);
            const QString campo = c.campo ? QString::fromLatin1(c.campo) : QString();
            // The heading shows the location the user typed in place of the table's title. The
            // digit gives the index: "LOC3" reads locais[2]. A blank location leaves the heading
            // empty.
            if (campo.startsWith("LOC"))
                titulo = f.locais[size_t(campo.mid(3).toInt() - 1)].trimmed();
            // The label's name is derived from the cell's, qrdbCodigo giving qrlaCodigo. A width
            // of 0 in the table falls back to 12.
            cab.AddLabel(QString(c.nome).replace("qrdb", "qrla"), c.x, 1, titulo, c.largura ? c.largura : 12).Font.Bold = true;
            if (!c.campo)
                continue;
            report::ReportObject& o = det.AddDataText(c.nome, c.x, 0, c.largura, "quRelEstLoc", campo);
            // a location cell only for a configured column
            if (campo.startsWith("LOC"))
                o.Enabled = !f.locais[size_t(campo.mid(3).toInt() - 1)].trimmed().isEmpty();
        }
        // The band was created 5 high; it is raised to 9 to make room for a second row at 4.5,
        // which holds the last purchase under the description and the supplier further right.
        det.Height = 9;
        det.AddDataText("qrdbUltimaCompra", 19, 4.5, 40, "quRelEstLoc", "ULTIMACOMPRA");
        det.AddDataText("qrdbFornecedor", 68, 4.5, 80, "quRelEstLoc", "FORNECEDOR");

        // summary: the totals and, with "Por Local", one line per configured column
        int maior = 0;
        // Ends as the number of the last filled column, not as a count: with just columns 1 and 4
        // filled it is 4.
        for (int k = 0; k < 6; ++k)
            if (!f.locais[size_t(k)].trimmed().isEmpty())
                maior = k + 1;
        // Heights in pixels, indexed by maior from 0 to 6, and turned into millimetres by 25.4 /
        // 96 before 6 is added. With maior 2 that is 66 * 25.4 / 96 + 6, about 23.5 mm. Without
        // porLocal the first height is used.
        const int alturas[] = {23, 44, 66, 88, 111, 132, 154};
        report::Band& so = AddBand(BandKind::Summary, "qrbnSumario",
                                   (f.porLocal ? alturas[maior] : 23) * 25.4 / 96.0 + 6);
        so.AddLabel("qrlaTotalRegistros", 0, 1, "Total Registros", 30).Font.Bold = true;
        so.AddLabel("qrlaTotalRegistrosValor", 31, 1, QString::number(r.linhas.size()), 20);
        so.AddLabel("qrlaTotalEstoque", 60, 1, "Total em Estoque", 30).Font.Bold = true;
        so.AddLabel("qrlaTotalEstoqueValor", 91, 1, db::FormatFloat("0.00", r.totalEstoque), 25);
        so.AddLabel("qrlaCustoTotal", 120, 1, "Custo Total", 25).Font.Bold = true;
        so.AddLabel("qrlaCustoTotalValor", 146, 1, db::FormatFloat("0.0000", r.custoTotal), 30);
        if (f.porLocal) {
            double y = 7;
            for (int k = 0; k < 6; ++k) {
                // A blank column is passed over without moving y, so the rows stay close together,
                // while the object names keep the column's own number.
                if (f.locais[size_t(k)].trimmed().isEmpty())
                    continue;
                so.AddLabel(QString("qrlaLocal%1").arg(k + 1), 0, y, "Local " + f.locais[size_t(k)].trimmed(), 30).Font.Bold = true;
                so.AddLabel(QString("qrlaLocalQtde%1").arg(k + 1), 31, y,
                            db::FormatFloat("###,###,###,###,##0.00", r.totalQuantidade[size_t(k)]), 30);
                so.AddLabel(QString("qrlaLocalCusto%1").arg(k + 1), 62, y,
                            db::FormatFloat("###,###,###,###,##0.00", r.totalCusto[size_t(k)]), 30);
                y += 5;
            }
        }
        report::Band& rod = AddBand(BandKind::PageFooter, "qrbnRodape", 6);
        report::ReportObject& pagina = rod.Add(ObjectKind::SystemData, "qrsdPagina", 160, 1, 30, 5);
        pagina.System = report::SystemKind::PageNumber;
        pagina.Text = "Página: ";
        UsaVisualizador(*this);
    }

private:
    // The report is given the address of this table, so it is a member and lives as long as the
    // report object does.
    db::MemTable linhas_;
};

} // namespace

// Calculates first and builds the report afterwards from the finished result. A result without
// lines is still previewed or printed.
void GerarRelatorioAnaliseLocal(const FiltroAnaliseLocal& f, bool visualizar)
{
    // Qt keeps override cursors on a stack, so this one has to be removed on both ways out. The
    // catch does it for a failed calculation and passes the original exception on. On success it
    // is removed before the report opens, so the preview does not show the wait cursor.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    ResultadoAnaliseLocal r;
    try {
        r = GerarAnaliseLocal(f);
    } catch (...) {
        QApplication::restoreOverrideCursor();
        throw;
    }
    QApplication::restoreOverrideCursor();
    TqrProdutoRelatorioAnaliseLocalImpressao imp(f, r);
    if (visualizar)
        imp.Preview();
    else
        imp.Print(ui::PrintOptions{});
}
