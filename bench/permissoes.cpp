// The completion list of the menu permissions on a user who already has every row, against one select of
// that user's rows fetched on a plain query, in the same run. Prints the ratio; aim: within 3x the baseline.
#include "admin/uUsuarioPermissaoMenu.h"
#include "core/uDataMod.h"
#include "platform/db/db.h"
#include "support/ModeloNovoBanco.h"
#include "support/SessaoTeste.h"
#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QString>
#include "RazaoDeTempos.h"
#include <benchmark/benchmark.h>
#include <cstdio>
#include <memory>

namespace {

std::unique_ptr<TdmGlobal> dm;

void Prepara(const QString& pasta)
{
    const QString arquivo = pasta + "/bench.fdb";
    QFile::copy(test::ModeloNovoBanco(3).arquivo, arquivo);
    dm = test::AbreSessaoSysdba(pasta, arquivo);
    GarantePermissoesMenu("ANA");
}

void Garantia(benchmark::State& state)
{
    for (auto _ : state)
        GarantePermissoesMenu("ANA");
}

void Base(benchmark::State& state)
{
    for (auto _ : state) {
        db::Query q(&dm->Database1, &dm->IBTransaction1);
        q.SetSQLText("select PEID, PENOMEOBJETO from AUGC71PE where PEUSUARIO = :SUJEITO");
        q.ParamByName("SUJEITO").SetAsString("ANA");
        q.Open();
        for (; !q.Eof(); q.Next())
            benchmark::DoNotOptimize(q.Fields(1).AsString());
    }
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir pasta;
    Prepara(pasta.path());
    benchmark::RegisterBenchmark("Garantia/permissoes_menu", Garantia)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("Base/permissoes_menu", Base)->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    TemposDasRodadas relatorio;
    benchmark::RunSpecifiedBenchmarks(&relatorio);
    Metas metas;
    metas.Razao("garantia/base", relatorio.Razao("Garantia", "Base"), 3);
    benchmark::Shutdown();
    dm.reset();
    return metas.Final();
}
