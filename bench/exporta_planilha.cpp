// GeraExcelFile over 20,000 rows of ten fields against writing the same cells with report::XlsxBook directly,
// in the same run (each part of a thousand records its own file, as the routine writes). Prints the ratio;
// aim: within 1.5x the direct writer.
#include "ApoioBench.h"
#include "platform/db/MemTable.h"
#include "platform/report/XlsxBook.h"
#include "search/uPlanilhaExporta.h"
#include <cstdio>

namespace {

// Builds one memory table and has both benchmarks write it out, one through the export routine and
// one cell by cell. The table and the target folder are shared, so set-up must fill them first;
// the measured code only moves the table's cursor.
constexpr int kLinhas = 20000, kCampos = 10;
db::MemTable* dados = nullptr;
QString pasta;

void Prepara()
{
    // Static because dados keeps pointing at it after the function returns.
    static db::MemTable mem("quExporta");
    // Even columns are text and odd ones numbers, and the filling below must follow the same
    // split. Row 2 of CAMPO1, for instance, holds 2 * 1.25 + 1 = 3.5.
    for (int c = 0; c < kCampos; ++c)
        mem.AddField(QString("CAMPO%1").arg(c), c % 2 ? db::FieldType::ftFloat : db::FieldType::ftString, 20);
    mem.CreateDataSet();
    for (int i = 0; i < kLinhas; ++i) {
        mem.Append();
        for (int c = 0; c < kCampos; ++c)
            if (c % 2)
                mem.Fields(c).SetAsFloat(i * 1.25 + c);
            else
                mem.Fields(c).SetAsString(QString("TEXTO %1 %2").arg(i).arg(c));
        mem.Post();
    }
    dados = &mem;
}

void Rotina(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(GeraExcelFile(dados, pasta + "/rotina.xls"));
}

void Direto(benchmark::State& state)
{
    for (auto _ : state) {
        auto livro = std::make_unique<report::XlsxBook>(pasta + "/direto.xlsx");
        int linha = 0, parte = 0;
        for (int c = 0; c < kCampos; ++c)
            livro->WriteText(0, c, dados->Fields(c).Caption(), {true, {}, 0xFF0000});
        // The previous iteration leaves the cursor at the end, so without First nothing more would
        // be written.
        for (dados->First(); !dados->Eof();) {
            ++linha;
            for (int c = 0; c < kCampos; ++c)
                livro->WriteText(linha, c, dados->Fields(c).AsString());
            dados->Next();
            // Tested after Next, so it looks at the record about to be written, not the one just
            // written.
            if (dados->RecNo() % 1000 == 0) {
                livro->Close();
                livro = std::make_unique<report::XlsxBook>(pasta + QString("/direto_%1.xlsx").arg(++parte));
                // Row counting restarts, so the next record lands in row 1 of the new book.
                linha = 0;
            }
        }
        livro->Close();
    }
}

} // namespace

int main(int argc, char** argv)
{
    return ProgramaBench(
        argc, argv,
        [](const QString& dir) {
            pasta = dir;
            Prepara();
        },
        {{"Rotina/GeraExcelFile", Rotina},
         {"Direto/XlsxBook", Direto}},
        [](const TemposDasRodadas& relatorio, Metas& metas) {
            metas.Razao("GeraExcelFile/XlsxBook", relatorio.Razao("Rotina", "Direto"), 1.5);
        });
}
