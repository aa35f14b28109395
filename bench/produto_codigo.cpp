// "Procurar Último Código" of the product register over 100,000 products, under the lowest-free scheme "L"
// (every code taken, so the search walks them all) and under the default scheme (the highest plus one),
// against the same select of the codes ("select codigo from acec1101 Where codigo <> '999'") opened and
// fetched bare in the same process. Aim: within 2x the baseline.
#include "ApoioBench.h"
#include "catalogue/uProduto.h"
#include "products/dmProdutos.h"
#include <cstdio>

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
    return ProgramaBench(
        argc, argv, [](const QString& pasta) { Prepara(pasta); },
        {{"Base/select_codigos", Base},
         {"Proposta/menor_livre", [](benchmark::State& s) { Proposta(s, "L", "00000100001"); }},
         {"Proposta/maior_mais_um", [](benchmark::State& s) { Proposta(s, " ", "00000100001"); }}},
        [](const TemposDasRodadas& relatorio, Metas& metas) {
            metas.Razao("menor_livre/select_codigos", relatorio.Razao("Proposta/menor_livre", "Base/select_codigos"), 2);
            metas.Razao("maior_mais_um/select_codigos", relatorio.Razao("Proposta/maior_mais_um", "Base/select_codigos"), 2);
        },
        [] { dm.reset(); });
}
