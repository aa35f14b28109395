// The completion list of the menu permissions on a user who already has every row, against one select of
// that user's rows fetched on a plain query, in the same run. Prints the ratio; aim: within 3x the baseline.
#include "ApoioBench.h"
#include "admin/uUsuarioPermissaoMenu.h"
#include <cstdio>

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
    return ProgramaBench(
        argc, argv, [](const QString& pasta) { Prepara(pasta); },
        {{"Garantia/permissoes_menu", Garantia},
         {"Base/permissoes_menu", Base}},
        [](const TemposDasRodadas& relatorio, Metas& metas) {
            metas.Razao("garantia/base", relatorio.Razao("Garantia", "Base"), 3);
        },
        [] { dm.reset(); });
}
