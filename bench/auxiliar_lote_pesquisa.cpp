// The lot balance search (no filter, available or not) over 100,000 lot rows of 2,000 products, fetching the
// first 100 rows the grid shows, against the same grouped statement opened on a bare read-only query fetching
// the same rows in the same process. Prints the ratio; aim: within 2x.
#include "ApoioBench.h"
#include "RazaoDeTempos.h"
#include "auxwindows/uProdutoLote.h"
#include "core/uDataMod.h"
#include "core/uSessao.h"
#include "platform/db/db.h"
#include "support/ModeloNovoBanco.h"
#include "support/SessaoTeste.h"
#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

constexpr int kProdutos = 2000;
constexpr int kLinhas = 100000;
// Both sides stop after this many rows, so the cost compared is that of reaching the first screen,
// not of reading the full result.
constexpr int kMostradas = 100;
std::unique_ptr<TdmGlobal> dm;

void Prepara(const QString& pasta)
{
    const QString arquivo = CopiaModeloNovoParaBench(pasta);
    {
        db::Database banco;
        AbreBench(banco, arquivo);
        ExecutaBench(banco, "update EA set UGNSPORUNIDADE = 'L' where CODIGO = '01'");
        db::Transaction tr(&banco);
        tr.StartTransaction();
        db::Query produto(&banco, &tr), lote(&banco, &tr);
        produto.SetSQLText("insert into ACEC1101 (CODIGO, DESCRICAO) values (:C, :D)");
        lote.SetSQLText("insert into AUGC50NS (NSCODIGO, PRCODIGO, NSNUMERO, NSMOVIMENTO, NSSTATUS, NSQUANTIDADE) "
                        "values (:K, :P, :N, :M, 'D', :Q)");
        for (int p = 1; p <= kProdutos; ++p) {
            produto.ParamByName("C").SetAsString(QString("P%1").arg(p, 5, 10, QChar('0')));
            produto.ParamByName("D").SetAsString(QString("PRODUTO %1").arg(p));
            produto.ExecSQL();
        }
        // 50 rows a product: 10 lots, each with entries, exits and a reservation
        for (int i = 0; i < kLinhas; ++i) {
            // The product changes fastest and the lot moves on every 2,000 rows. Row i = 43,210
            // gives product 1,211, and 43,210 / 2,000 = 21 gives lot 1, so its number is L1211-1.
            const int p = i % kProdutos + 1, n = (i / kProdutos) % 10;
            lote.ParamByName("K").SetAsInteger(i + 1);
            lote.ParamByName("P").SetAsString(QString("P%1").arg(p, 5, 10, QChar('0')));
            lote.ParamByName("N").SetAsString(QString("L%1-%2").arg(p).arg(n));
            // The rows fall into five blocks of 20,000: blocks 0 to 2 are 'E', block 3 is 'S' and
            // block 4 is 'B'. Each block covers all ten lots of every product once, so a lot has
            // three 'E' rows, one 'S' and one 'B'.
            lote.ParamByName("M").SetAsString(i / (kProdutos * 10) == 4 ? "B" : i / (kProdutos * 10) == 3 ? "S" : "E");
            lote.ParamByName("Q").SetAsFloat(1 + i % 7);
            lote.ExecSQL();
        }
        tr.Commit();
        banco.Close();
    }
    dm = test::AbreSessaoSysdba(pasta, arquivo);
    bDesligarMensagens = true;
}

// Reads the available balance of up to 100 rows and returns how many there were; a smaller number
// means the result ended early, which both callers report as an error.
int Le(db::Query& q)
{
    int n = 0;
    for (q.First(); !q.Eof() && n < kMostradas; q.Next(), ++n)
        benchmark::DoNotOptimize(q.FieldByName("DISPONIVEL").AsFloat());
    return n;
}

void Pesquisa(benchmark::State& state)
{
    db::Query q(&dm->Database1, &dm->IBTransaction1, "quLote");
    for (auto _ : state) {
        AbreSaldoLote(q, {});
        if (Le(q) != kMostradas)
            state.SkipWithError("fewer rows than the grid shows");
        q.Close();
    }
}

// Uses a read-only transaction of its own that sees the latest committed rows and does not wait on
// locks. Its start and commit are inside the loop, so they count towards the base's time.
void Base(benchmark::State& state)
{
    db::Transaction leitura(&dm->Database1);
    leitura.Params = {"read", "read_committed", "rec_version", "nowait"};
    db::Query q(&dm->Database1, &leitura, "quBase");
    // Built with the same empty filter that the search is given. The text is set once, so the runs
    // only open, read and close it.
    q.SetSQLText(SQLSaldoLote({}, nullptr));
    for (auto _ : state) {
        leitura.StartTransaction();
        q.Open();
        if (Le(q) != kMostradas)
            state.SkipWithError("fewer rows than the grid shows");
        q.Close();
        leitura.Commit();
    }
}

} // namespace

int main(int argc, char** argv)
{
    // The closing step releases the session, which lives outside both benchmark functions.
    return ComparaComBase(argc, argv, Prepara, {"Pesquisa/100000", Pesquisa}, {"Base/100000", Base}, 5, "pesquisa/base", 2,
                          [] { dm.reset(); });
}
