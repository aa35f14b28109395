// "&Calcular" of the cost calculation over 2,000 rows of one user, with 20,000 rows of other users in the work
// table, against the engine work its steps require: every statement one run sends (the step table's updates, the
// purchase and substitution totals the steps read between them, the closing totals, and the unit the run is one
// of), recorded once and replayed bare in the same process. Aim: within 1.5x. Beside it, the old ratio against
// the step table's updates alone (old aim 2x: that baseline leaves out the totals the steps must read).
#include "ApoioBench.h"
#include "Reproducao.h"
#include "products/uCalculoCusto.h"
#include <cstdio>
#include <utility>

namespace {

constexpr int kLinhas = 2000, kOutros = 20000;
std::unique_ptr<TdmGlobal> dm;
std::vector<std::pair<QString, QVariantMap>> passos;
std::unique_ptr<Reproducao> motor;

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
            // the statements one run executes, recorded once: the step table's alone, and every one
            Calculo().AoExecutarPasso = [](const QString& sql, const QVariantMap& v) { passos.emplace_back(sql, v); };
            motor = std::make_unique<Reproducao>(dm->Database1, Reproducao::Grava([] {
                TotaisCalculoCusto t;
                Calculo().CalcularProdutoTabelaTempoaria(t);
            }));
            Calculo().AoExecutarPasso = nullptr;
        },
        {{"Base/passos_sem_regras", Base},
         {"Motor/2000_linhas", [](benchmark::State& s) { motor->Mede(s); }},
         {"Calcular/2000_linhas", Calcular}},
        [](const TemposDasRodadas& relatorio, Metas& metas) {
            motor->Imprime("calculo");
            metas.Razao("calcular/motor", relatorio.Razao("Calcular/", "Motor/"), 1.5);
            metas.Antiga("calcular/passos", relatorio.Razao("Calcular/", "Base/"), 2);
        },
        [] {
            motor.reset();
            dm.reset();
        });
}
