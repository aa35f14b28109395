// A 1,000-page report (50,000 rows of 8 columns, a group every 100 rows with sums, page header and footer with
// "Página n de N") prepared and written to PDF, against the same strings drawn at the same positions straight
// with QPainter on a QPdfWriter (positions precomputed: the baseline does no layout). A second pair prints the
// preparation alone and the page painter on a QImage per page (the preview's cost).
#include "ApoioBench.h"
#include "platform/db/MemTable.h"
#include "platform/db/Field.h"
#include "platform/report/Export.h"
#include "platform/report/Painter.h"
#include "platform/report/Report.h"
#include <QDateTime>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <sys/resource.h>
#include <cstdio>
#include <map>
#include <QChar>
#include <QDate>
#include <QFont>
#include <QMarginsF>
#include <QPointF>
#include <QTime>
#include <utility>

namespace {

using namespace report;

// Filled once in the setup and read by each report that Build makes. The detail band keeps a raw
// pointer to it, so it has to outlive them.
std::unique_ptr<db::MemTable> table;
QString folder;
int pagesMade = 0;

void Fill()
{
    table = std::make_unique<db::MemTable>("quBench");
    table->AddField("GRUPO", db::FieldType::ftString, 10);
    table->AddField("NOME", db::FieldType::ftString, 40);
    table->AddField("CIDADE", db::FieldType::ftString, 30);
    table->AddField("UF", db::FieldType::ftString, 2);
    table->AddField("QTD", db::FieldType::ftFloat);
    table->AddField("VALOR", db::FieldType::ftFloat);
    table->AddField("DATA", db::FieldType::ftDateTime);
    table->AddField("OBS", db::FieldType::ftString, 40);
    table->CreateDataSet();
    const QDateTime base(QDate(2024, 1, 1), QTime(0, 0));
    for (int i = 0; i < 50000; ++i) {
        table->Append();
        // The rows must arrive already ordered by GRUPO, since a new group starts where the key
        // changes: rows 0 to 99 are G0000 and row 49999 is G0499, 500 groups in all.
        table->Fields(0).SetAsString(QString("G%1").arg(i / 100, 4, 10, QChar('0')));
        table->Fields(1).SetAsString(QString("Cliente número %1").arg(i));
        table->Fields(2).SetAsString("São Paulo");
        table->Fields(3).SetAsString("SP");
        table->Fields(4).SetAsFloat(i % 17);
        table->Fields(5).SetAsFloat((i % 1000) * 1.25);
        table->Fields(6).SetAsDateTime(base.addDays(i % 365));
        table->Fields(7).SetAsString("observação");
        table->Post();
    }
    table->First();
}

// Makes a fresh, unprepared report over the shared table, so a timed round never starts from pages
// laid out by an earlier one. Fill must have run before.
std::unique_ptr<Report> Build()
{
    auto r = std::make_unique<Report>("rlBench");
    r->ProcessEventsWhilePreparing = false;
    Band& h = r->AddBand(BandKind::PageHeader, "bnCab", 6);
    h.AddLabel("lbCab", 0, 0, "Relatório de desempenho");
    Band& g = r->AddBand(BandKind::GroupHeader, "bnGrupo", 5);
    g.GroupKey = "GRUPO";
    g.AddDataText("dtGrupo", 0, 0, 30, "", "GRUPO");
    Band& d = r->AddBand(BandKind::Detail, "bnDet", 5);
    d.DataSet = table.get();
    const char* fields[] = {"NOME", "CIDADE", "UF", "QTD", "VALOR", "DATA", "OBS"};
    const double widths[] = {45, 30, 8, 12, 22, 20, 40};
    // Running left edge: each column starts where the previous one ends, which gives 0, 45, 75,
    // 83, 95, 117 and 137, with the last column ending at 177.
    double x = 0;
    for (int i = 0; i < 7; ++i) {
        ReportObject& o = d.AddDataText(QString("dt%1").arg(fields[i]), x, 0, widths[i], "", fields[i]);
        if (i == 4) o.Mask = "###,##0.00";
        if (i == 5) o.Mask = "dd/mm/yyyy";
        x += widths[i];
    }
    Band& gf = r->AddBand(BandKind::GroupFooter, "bnRodGrupo", 5);
    g.Footer = &gf;
    ReportObject& s = gf.Add(ObjectKind::Expression, "exSoma", 115, 0, 22, 5);
    s.Text = "Sum(VALOR)";
    s.Mask = "###,##0.00";
    // The sum starts again after each footer. G0000 adds up to 6,187.50 and G0001 to 18,687.50;
    // without the reset the second footer would show 24,875.00.
    s.ResetAfterPrint = true;
    r->AddBand(BandKind::PageFooter, "bnRod", 6).AddLabel("lbPag", 0, 0, "Página [Page#] de [TotalPages#]");
    return r;
}

void EnginePdf(benchmark::State& state)
{
    for (auto _ : state) {
        auto r = Build();
        r->Prepare();
        pagesMade = r->Prepared().PageCount();
        ExportPdf(r->Prepared(), folder + "/engine.pdf");
    }
    state.counters["pages"] = pagesMade;
}

// A text ready to draw. The baseline is in device units at 1200 dots per inch, so it fits only a
// writer set to that resolution.
struct Placed { QString text; QPointF baseline; QFont font; };
std::vector<std::vector<Placed>> placed;

void StraightPdf(benchmark::State& state)
{
    for (auto _ : state) {
        QPdfWriter pdf(folder + "/straight.pdf");
        // Has to equal the 1200 used for the factor in main, or every text lands at the wrong
        // place. The zero margins below likewise keep the origin at the corner of the sheet.
        pdf.setResolution(1200);
        pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
        QPainter p(&pdf);
        for (size_t i = 0; i < placed.size(); ++i) {
            // The writer already starts on a first page, so a new one is asked for only from the
            // second entry on; otherwise the file would open with a blank page.
            if (i) pdf.newPage();
            for (const Placed& t : placed[i]) {
                p.setFont(t.font);
                p.drawText(t.baseline, t.text);
            }
        }
    }
}

void PrepareOnly(benchmark::State& state)
{
    for (auto _ : state) {
        auto r = Build();
        r->Prepare();
        benchmark::DoNotOptimize(r->Prepared().PageCount());
    }
}

// One report prepared in the setup and only read afterwards, so PaintImages measures painting
// without any preparation.
std::unique_ptr<Report> kept;
void PaintImages(benchmark::State& state)
{
    for (auto _ : state)
        for (const Page& page : kept->Prepared().Pages) benchmark::DoNotOptimize(RenderPage(page, 96).width());
}

} // namespace

int main(int argc, char** argv)
{
    return ProgramaBench(
        argc, argv,
        [](const QString& pasta) {
            folder = pasta;
            Fill();
            // the baseline's positions, precomputed from one preparation
            auto r = Build();
            r->Prepare();
            // Millimetres to device units, about 47.24 per millimetre: an item 10 mm from the left
            // is drawn at about 472.4.
            const double k = 1200 / 25.4;
            for (const Page& page : r->Prepared().Pages) {
                placed.emplace_back();
                // Only text items are kept. An item's rectangle gives its top edge while drawText
                // expects the baseline, hence the font's ascent added before scaling.
                for (const PageItem& it : page.items)
                    if (it.type == PageItem::Type::Text)
                        placed.back().push_back({it.text, QPointF(it.rect.left() * k, (it.rect.top() + AscentMm(it.font)) * k),
                                                 it.font.ToQFont()});
            }
            kept = std::move(r);
        },
        {{"StraightPdf", StraightPdf, 1}, {"EnginePdf", EnginePdf, 1}, {"PrepareOnly", PrepareOnly, 1},
         {"PaintImages", PaintImages, 1}},
        [](const TemposDasRodadas& rep, Metas& metas) {
            rusage u{};
            getrusage(RUSAGE_SELF, &u);
            // The peak covers the whole process, setup and baseline included, not the engine
            // alone. Linux gives it in kilobytes, hence the division. The page count stays 0 if
            // EnginePdf has not run.
            std::printf("\n%d pages; preparation %.0f ms, page painter on images %.0f ms; peak memory %.0f MB\n", pagesMade,
                        rep.Tempo("PrepareOnly"), rep.Tempo("PaintImages"), u.ru_maxrss / 1024.0);
            metas.Razao("engine/straight_pdf", rep.Razao("EnginePdf", "StraightPdf"), 1.5);
        },
        [] {
            // The report goes before the table its detail band points to.
            kept.reset();
            table.reset();
        });
}
