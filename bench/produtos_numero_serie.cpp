// The serial-number movements search with "Último Mvto." over 50,000 AUGC50NS rows of 500 products (100 rows,
// 20 numbers of five movements each, per product), against the same statement opened bare on a plain query
// with a full fetch. Prints the ratio; aim: within 2x.
#include "ApoioBench.h"
#include "RazaoDeTempos.h"
#include "catalogue/uNumeroSerieMvto.h"
#include "core/uDataMod.h"
#include "core/uSessao.h"
#include "platform/db/db.h"
#include "support/ModeloNovoBanco.h"
#include "support/SessaoTeste.h"
#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

constexpr int kProdutos = 500, kNumeros = 20, kMovimentos = 5;
std::unique_ptr<TdmGlobal> dm;

CriteriosNS Ultimos()
{
    CriteriosNS c;
    c.movimento = 7;
    return c;
}

void Pesquisa(benchmark::State& state)
{
    db::Query q(&dm->Database1, &dm->IBTransaction1, "quMvtoSerie");
    int linhas = 0;
    for (auto _ : state)
        linhas = CarregaPesquisaNS(q, Ultimos());
    state.counters["linhas"] = linhas;
}

void Base(benchmark::State& state)
{
    LeTudo(state, dm->Database1, dm->IBTransaction1, SQLPesquisaNS(Ultimos()),
           [](db::Query& q) { LigaPesquisaNS(q, Ultimos()); });
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir pasta;
    const QString arquivo = pasta.path() + "/bench.fdb";
    if (!test::CopiaBanco(test::ModeloNovoBanco(3).arquivo, arquivo))
        qFatal("no copy of the new-database template");
    {
        db::Database banco;
        AbreBench(banco, arquivo);
        ExecutaBench(banco, "insert into ACEC1401 (CODIGO, DESCRICAO, LEDISPONIVEL) values ('01', 'LOJA', 'S')");
        ExecutaBench(banco, QString("execute block as declare p integer = 1; declare n integer; declare m integer; "
                                    "declare c integer = 0; begin "
                                    "while (p <= %1) do begin "
                                    "  insert into ACEC1101 (CODIGO, DESCRICAO) values ('P' || :p, 'PRODUTO ' || :p); "
                                    "  n = 1; while (n <= %2) do begin m = 1; while (m <= %3) do begin c = c + 1; "
                                    "    insert into AUGC50NS (NSCODIGO, PRCODIGO, NSNUMERO, LECODIGO, NSSTATUS) values "
                                    "    (:c, 'P' || :p, 'N' || :n, '01', 'D'); m = m + 1; end n = n + 1; end "
                                    "  p = p + 1; end end")
                                .arg(kProdutos)
                                .arg(kNumeros)
                                .arg(kMovimentos));
        banco.Close();
    }
    dm = test::AbreSessaoSysdba(pasta.path(), arquivo);
    bDesligarMensagens = true;
    benchmark::RegisterBenchmark("Pesquisa/50000", Pesquisa)->Unit(benchmark::kMillisecond)->Iterations(3);
    benchmark::RegisterBenchmark("Base/50000", Base)->Unit(benchmark::kMillisecond)->Iterations(3);
    benchmark::Initialize(&argc, argv);
    TemposDasRodadas relatorio;
    benchmark::RunSpecifiedBenchmarks(&relatorio);
    Metas metas;
    metas.Razao("pesquisa/base", relatorio.Razao("Pesquisa/", "Base/"), 2);
    benchmark::Shutdown();
    dm.reset();
    return metas.Final();
}
