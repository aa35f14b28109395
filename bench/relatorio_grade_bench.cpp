// The run-time list report of a grid over 50,000 rows of an embedded Firebird query, written to PDF from the
// viewer, against the same rows copied into a memory table and printed to PDF by a report built straight with
// the engine, in the same run. Prints the ratio; aim: within 1.2x (the builder adds layout work only).
#include "ApoioBench.h"
#include "core/uExcecao.h"
#include "platform/db/MemTable.h"
#include "platform/report/Export.h"
#include "platform/report/Report.h"
#include "platform/ui/DBGrid.h"
#include "reports/uRelatorio.h"
#include "reports/uVisualizadorRelatorio.h"
#include <QEvent>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <cstdio>

namespace {

constexpr int kLinhas = 50000;
std::unique_ptr<TdmGlobal> dm;
// Receives the PDFs of both sides. main sets it before Prepara, which also copies the database
// into it.
QString pasta;

void Prepara()
{
    const QString arquivo = CopiaParaBench(test::ModeloNovoBanco(3).arquivo, pasta);
    {
        db::Database banco;
        AbreBench(banco, arquivo);
        db::Transaction tr(&banco);
        db::Query q(&banco, &tr);
        q.SetSQLText("insert into ACEC1101 (CODIGO, DESCRICAO, PCO_VENDA) values (:C, :D, :P)");
        for (int i = 0; i < kLinhas; ++i) {
            // The padding to six digits makes the text order of CODIGO the same as the numeric
            // one: without it "10" would sort before "9".
            q.ParamByName("C").SetAsString(QString::number(i).rightJustified(6, '0'));
            q.ParamByName("D").SetAsString("PRODUTO " + QString::number(i));
            q.ParamByName("P").SetAsFloat(i * 0.37);
            q.ExecSQL();
        }
        tr.Commit();
        banco.Close();
    }
    dm = test::AbreSessaoSysdba(pasta, arquivo);
}

// Shared by both sides so that they print the same rows in the same order.
const char* const kSQL = "select CODIGO, DESCRICAO, PCO_VENDA from ACEC1101 order by CODIGO";

void Grade(benchmark::State& state)
{
    db::Query q(&dm->Database1, &dm->IBTransaction1, "quProdutos");
    q.SetSQLText(kSQL);
    ui::DBGrid grade(&q);
    grade.setObjectName("dbgProdutos");
    grade.AddColumn("CODIGO", "Código", 80);
    grade.AddColumn("DESCRICAO", "Descrição", 300);
    grade.AddColumn("PCO_VENDA", "Preço", 100);
    grade.ApplyColumns();
    for (auto _ : state) {
        // Puts each iteration at the same start; a query left open could hand the next report rows
        // that were already fetched.
        q.Close();
        // The viewer is driven from the event loop while GridtoRelatorio is still running, so the
        // timer has to be started before that call. With interval 0 it fires whenever the loop has
        // no other events waiting, which adds little delay to the measured time.
        QTimer vigia;
        vigia.setInterval(0);
        QObject::connect(&vigia, &QTimer::timeout, [&] {
            for (QWidget* t : QApplication::topLevelWidgets())
                if (auto* v = dynamic_cast<TfmVisualizadorRelatorio*>(t); v && v->isVisible()) {
                    // Stopped before saving, so that events processed during the export cannot
                    // start a second save of the same report.
                    vigia.stop();
                    v->SalvarRelatorio(pasta + "/grade", 8);
                    // Leaves the viewer through its own exit button, as a user would.
                    v->bbSair->click();
                }
        });
        vigia.start();
        GridtoRelatorio(grade, true);
        // Objects released with deleteLater wait for the event loop. Sending their deletion here
        // destroys them within the iteration, so reports and viewers do not pile up from one to
        // the next.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

void Base(benchmark::State& state)
{
    // Everything from the query to the PDF is built again per iteration, so the copy into the
    // memory table counts in the base's time.
    for (auto _ : state) {
        db::Query q(&dm->Database1, &dm->IBTransaction1);
        q.SetSQLText(kSQL);
        q.Open();
        db::MemTable t("quCopia");
        // The fields must keep the order of the select, because the copy below goes by position.
        t.AddField("CODIGO", db::FieldType::ftString, 20);
        t.AddField("DESCRICAO", db::FieldType::ftString, 60);
        t.AddField("PCO_VENDA", db::FieldType::ftFloat, 0);
        t.CreateDataSet();
        for (; !q.Eof(); q.Next()) {
            t.Append();
            for (int i = 0; i < 3; ++i) t.Fields(i).SetValue(q.Fields(i).AsVariant());
            t.Post();
        }
        // After the last Post the cursor stands at the end of the table; the report should start
        // from the first row.
        t.First();
        report::Report r("qrBase");
        r.Page.SetCustom(215.9, 279.4);
        // Band heights are pixels at 96 per inch turned into millimetres: 21 gives about 5.6 mm
        // and 19 about 5.0 mm.
        report::Band& cab = r.AddBand(report::BandKind::ColumnHeader, "cab", 21 * 25.4 / 96);
        report::Band& reg = r.AddBand(report::BandKind::Detail, "reg", 19 * 25.4 / 96);
        reg.DataSet = &t;
        // Positions and widths in millimetres. The widths are close to the grid's 80, 300 and 100
        // pixels at 96 per inch (21.2, 79.4 and 26.5 mm), so both reports lay out columns of
        // similar size.
        const struct { const char* campo; const char* titulo; double x, w; } cols[] = {
            {"CODIGO", "Código", 0, 21}, {"DESCRICAO", "Descrição", 26, 79}, {"PCO_VENDA", "Preço", 111, 26}};
        for (const auto& c : cols) {
            // Title and value take the same x and width, which keeps each heading above its
            // column.
            cab.AddLabel({}, c.x, 0, QString::fromUtf8(c.titulo), c.w).Font.Bold = true;
            reg.AddDataText({}, c.x, 0, c.w, "", c.campo);
        }
        r.Prepare();
        report::ExportPdf(r.Prepared(), pasta + "/base.pdf");
    }
}

} // namespace

int main(int argc, char** argv)
{
    return ProgramaBench(
        argc, argv,
        [](const QString& dir) {
            // Must come first: Prepara reads the folder from this variable.
            pasta = dir;
            Prepara();
        },
        {{"Grade/GridtoRelatorio_pdf", Grade, 2},
         {"Base/relatorio_direto_pdf", Base, 2}},
        [](const TemposDasRodadas& relatorio, Metas& metas) {
            metas.Razao("grade/base", relatorio.Razao("Grade", "Base"), 1.2);
        },
        [] { dm.reset(); });
}
