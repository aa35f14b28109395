// "Procurar Último Código" of the product register over 100,000 products, under the lowest-free scheme "L"
// (every code taken, so the search walks them all) and under the default scheme (the highest plus one),
// against the same select of the codes ("select codigo from acec1101 Where codigo <> '999'") opened and
// fetched bare in the same process. Aim: within 2x the baseline.
#include "ApoioBench.h"
#include "RazaoDeTempos.h"
#include "catalogue/uProduto.h"
#include "core/uDataMod.h"
#include "platform/db/db.h"
#include "products/dmProdutos.h"
#include "support/ModeloNovoBanco.h"
#include "support/SessaoTeste.h"
#include <QApplication>
#include <QString>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <memory>

namespace {

constexpr int kProdutos = 100000;
std::unique_ptr<TdmGlobal> dm;

void Prepara(const QString& pasta)
{
    const QString arquivo = CopiaParaBench(test::ModeloNovoBanco(3).arquivo, pasta);
    {
        db::Database banco;
        AbreBench(banco, arquivo);
        db::Transaction tr(&banco);
        db::Query produto(&banco, &tr);
        produto.SetSQLText("insert into ACEC1101 (CODIGO, DESCRICAO, UNIDADE_MEDIDA) values (:C, :D, 'UN')");
        for (int i = 1; i <= kProdutos; ++i) {
            produto.ParamByName("C").SetAsString(QString::number(i).rightJustified(11, '0'));
            produto.ParamByName("D").SetAsString("PRODUTO " + QString::number(i));
            produto.ExecSQL();
        }
        tr.Commit();
        banco.Close();
    }
    dm = test::AbreSessaoSysdba(pasta, arquivo);
}

void Esquema(const char* esquema)
{
    dm->quEmpresa.Close();
    ExecutaBench(dm->Database1, QString("update EA set PRGRUPOPREFIXO = '%1'").arg(esquema));
    dm->quEmpresa.Open();
}

void Proposta(benchmark::State& state, const char* esquema, const char* esperado)
{
    Esquema(esquema);
    db::Query& q = dmProdutos()->quProdutos;
    QString codigo;
    for (auto _ : state)
        benchmark::DoNotOptimize(codigo = ProximoCodigoProduto(q));
    if (codigo != esperado)
        state.SkipWithError(("proposed " + codigo.toStdString()).c_str());
}

void Base(benchmark::State& state)
{
    LeTudo(state, dm->Database1, dm->IBTransaction1, "select codigo from acec1101 Where codigo <> '999'");
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir pasta;
    Prepara(pasta.path());
    benchmark::RegisterBenchmark("Base/select_codigos", Base)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("Proposta/menor_livre", Proposta, "L", "00000100001")->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("Proposta/maior_mais_um", Proposta, " ", "00000100001")->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    TemposDasRodadas relatorio;
    benchmark::RunSpecifiedBenchmarks(&relatorio);
    Metas metas;
    metas.Razao("menor_livre/select_codigos", relatorio.Razao("Proposta/menor_livre", "Base/select_codigos"), 2);
    metas.Razao("maior_mais_um/select_codigos", relatorio.Razao("Proposta/maior_mais_um", "Base/select_codigos"), 2);
    benchmark::Shutdown();
    dm.reset();
    return metas.Final();
}
