// The transfer files: exporting a 100,000-row table as a script against the bare select fetched in the same
// process (aim: within 3x), and importing a 10,000-row script against running its statements directly
// (aim: within 1.5x). Prints both ratios.
#include "ApoioBench.h"
#include "principal/uBancoDados.h"
#include <QDate>
#include <cstdio>
#include <map>

namespace {

// Shared by every run. Prepara opens the session first and then creates the window that works on
// it, and the closing step in main releases them in the reverse order.
std::unique_ptr<TdmGlobal> dm;
std::unique_ptr<TfmBancoDados> janela;
// Ends with a slash, so file names are appended to it directly.
QString pastaBench;

// Runs one statement and commits it at once, so a table made here is already committed when Tabela
// prepares its insert.
void Executa(const QString& sql)
{
    db::Query q(&dm->Database1, &dm->IBTransaction1);
    q.SetSQLText(sql);
    q.ExecSQL();
    dm->IBTransaction1.CommitRetaining();
}

// Fills a new table with rows numbered from 0 to linhas - 1, all in one commit. Row 9 gets 'NOME
// 9', V = 1.125 and 10 January 2026; the dates start again at row 300, so they stay within 2026.
void Tabela(const QString& nome, int linhas)
{
    Executa("create table " + nome + " (N integer not null primary key, NOME varchar(40), V double precision, D date)");
    db::Query q(&dm->Database1, &dm->IBTransaction1);
    q.SetSQLText("insert into " + nome + " values (:N, :NOME, :V, :D)");
    for (int i = 0; i < linhas; ++i) {
        q.ParamByName("N").SetAsInteger(i);
        q.ParamByName("NOME").SetAsString("NOME " + QString::number(i));
        // Eighths are exact in binary, so no value carries a rounding error into the script.
        q.ParamByName("V").SetAsFloat(i / 8.0);
        q.ParamByName("D").SetAsDate(QDate(2026, 1, 1).addDays(i % 300));
        q.ExecSQL();
    }
    dm->IBTransaction1.CommitRetaining();
}

void Prepara(const QString& pasta)
{
    pastaBench = pasta + "/";
    const QString arquivo = pasta + "/bench.fdb";
    QFile::copy(test::ModeloNovoBanco(3).arquivo, arquivo);
    dm = test::AbreSessaoSysdba(pasta, arquivo);
    Tabela("GRANDE", 100000);
    Tabela("PEQUENA", 10000);
    janela = std::make_unique<TfmBancoDados>();
    // Written while PEQUENA still holds its rows: both import runs empty the table before reading
    // this file back.
    janela->ExportarArquivoTranferencia("PEQUENA", {}, pastaBench + "pequena.sql", nullptr);
}

void Exporta(benchmark::State& state)
{
    for (auto _ : state)
        janela->ExportarArquivoTranferencia("GRANDE", {}, pastaBench + "grande.sql", nullptr);
}

// Turns every field of every row into text but writes no file; DoNotOptimize keeps the compiler
// from dropping the unused strings.
void BaseExporta(benchmark::State& state)
{
    for (auto _ : state) {
        db::Query q(&dm->Database1, &dm->TransSel);
        q.SetSQLText("Select * from GRANDE");
        q.Open();
        for (; !q.Eof(); q.Next())
            for (int i = 0; i < q.FieldCount(); ++i)
                benchmark::DoNotOptimize(q.Fields(i).AsString());
    }
}

void Importa(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        // Untimed. The table is full after Prepara and after each pass, and the script brings the
        // same rows back.
        Executa("delete from PEQUENA");
        state.ResumeTiming();
        janela->ExecutarScriptInsertUpdate(pastaBench + "pequena.sql", nullptr);
    }
}

void BaseImporta(benchmark::State& state)
{
    // The script is read and cut into statements before the loop, so the baseline times their
    // execution alone.
    QFile f(pastaBench + "pequena.sql");
    f.open(QIODevice::ReadOnly);
    QStringList insercoes;
    // Only lines beginning with "Insert" count, cut at their last semicolon: a semicolon inside a
    // value survives, and the terminator goes.
    for (const QString& l : QString::fromUtf8(f.readAll()).split("\r\n", Qt::SkipEmptyParts))
        if (l.startsWith("Insert"))
            insercoes << l.left(l.lastIndexOf(';'));
    for (auto _ : state) {
        state.PauseTiming();
        // N is the primary key, so inserting the same rows again would fail without this.
        Executa("delete from PEQUENA");
        state.ResumeTiming();
        db::Query q(&dm->Database1, &dm->IBTransaction1);
        for (const QString& sql : insercoes) {
            // Each statement has its own literal values and so its own text; the previous one is
            // dropped before the next is set.
            q.Close();
            q.Unprepare();
            q.SetSQLText(sql);
            q.ExecSQL();
            // One commit per row, so 10,000 commits are part of the baseline's time.
            dm->IBTransaction1.CommitRetaining();
        }
    }
}

} // namespace

int main(int argc, char** argv)
{
    return ProgramaBench(
        argc, argv, [](const QString& pasta) { Prepara(pasta); },
        {{"Exporta/script_100000", Exporta, 3},
         {"BaseExporta/select_100000", BaseExporta, 3},
         {"Importa/script_10000", Importa, 3},
         {"BaseImporta/direto_10000", BaseImporta, 3}},
        [](const TemposDasRodadas& relatorio, Metas& metas) {
            metas.Razao("exportacao/select", relatorio.Razao("Exporta/", "BaseExporta/"), 3);
            metas.Razao("importacao/direto", relatorio.Razao("Importa/", "BaseImporta/"), 1.5);
        },
        [] {
            janela.reset();
            dm.reset();
        });
}
