// "&Calcular" of the cost calculation over 2,000 rows of one user, with 20,000 rows of other users in the work
// table, against the same statements of the step table run bare on a plain query in the same process (each
// prepared, bound and executed once per run). Aim: within 2x the baseline.
#include "ApoioBench.h"
#include "products/uCalculoCusto.h"
#include <cstdio>
#include <utility>

namespace {

constexpr int kLinhas = 2000, kOutros = 20000;
std::unique_ptr<TdmGlobal> dm;
std::vector<std::pair<QString, QVariantMap>> passos;

void Prepara(const QString& pasta)
{
    const QString arquivo = CopiaParaBench(test::ModeloNovoBanco(3).arquivo, pasta);
    {
        db::Database banco;
        AbreBench(banco, arquivo);
        db::Transaction tr(&banco);
        db::Query linha(&banco, &tr);
        linha.SetSQLText("insert into ACEM14MC (MCUSUARIO, PRCODIGO, MCSEQUENCIA, MCQUANTIDADE, "
                         "MCVALORCOMPRASEMDESCONTO, MCDESCONTOPER, MCIPIPER, MCICMSENTPER, MCICMSSAIPER, MCMARGEMPER, "
                         "MCPIS, MCCOFINS, MCFRETE, MCDESPESAS, MCSEGURO) "
                         "values (:U, :P, :S, 1, 100, 10, 10, 12, 18, 30, 1.65, 7.6, 0, 0, 0)");
        for (int i = 1; i <= kLinhas + kOutros; ++i) {
            linha.ParamByName("U").SetAsString(i <= kLinhas ? "SYSDBA" : QString("OUTRO%1").arg(i % 10));
            linha.ParamByName("P").SetAsString(QString::number(i).rightJustified(11, '0'));
            linha.ParamByName("S").SetAsInteger(i);
            linha.ExecSQL();
        }
        tr.Commit();
        banco.Close();
    }
    dm = test::AbreSessaoSysdba(pasta, arquivo);
}

TCalculoCusto& Calculo()
{
    static TCalculoCusto c;
    c.op.frete = 20;
    c.op.arredondamento = 0;
    return c;
}

void Calcular(benchmark::State& state)
{
    TotaisCalculoCusto t;
    for (auto _ : state)
        Calculo().CalcularProdutoTabelaTempoaria(t);
    if (t.valorTotal <= 0)
        state.SkipWithError("nothing priced");
}

void Base(benchmark::State& state)
{
    for (auto _ : state) {
        for (const auto& [sql, valores] : passos) {
            db::Query q(&dm->Database1, &dm->IBTransaction1);
            q.SetSQLText(sql);
            for (const QString& n : q.GetParams().Names())
                q.ParamByName(n).SetValue(valores.value(n.toUpper()));
            q.ExecSQL();
        }
        dm->IBTransaction1.CommitRetaining();
    }
}

} // namespace

int main(int argc, char** argv)
{
    return ProgramaBench(
        argc, argv, [](const QString& pasta) {
            Prepara(pasta);
            bDesligarMensagens = true;
            // the statements one run executes, recorded once
            Calculo().AoExecutarPasso = [](const QString& sql, const QVariantMap& v) { passos.emplace_back(sql, v); };
            TotaisCalculoCusto t;
            Calculo().CalcularProdutoTabelaTempoaria(t);
            Calculo().AoExecutarPasso = nullptr;
        },
        {{"Base/passos_sem_regras", Base},
         {"Calcular/2000_linhas", Calcular}},
        [](const TemposDasRodadas& relatorio, Metas& metas) {
            metas.Razao("calcular/passos", relatorio.Razao("Calcular/", "Base/"), 2);
        },
        [] { dm.reset(); });
}
