// The characteristic tree of a parent with 1,000 variants (20 colours x 50 sizes under 20 intermediate
// products), built on the worker's own attachment, against its statement (the parent's rows, read once) run
// bare on one attachment with the same transaction settings. Aim: within 2x the baseline.
#include "ApoioBench.h"
#include "ApoioBenchVariantes.h"
#include "catalogue/uProdutoArvoreVariantes.h"
#include <cstdio>

namespace {

std::unique_ptr<TdmGlobal> dm;
// Filled by the setup step in main; both benchmarks open their own attachment on this path.
QString arquivo;
const QString kPai = "PT1";

void Proposta(benchmark::State& state)
{
    // The attachment is made outside the timed loop, so connecting is not part of the measured
    // time.
    AnexoBench a(arquivo);
    ConexaoVariantes c{&a.banco, a.tr.get(), 3};
    std::size_t nos = 0;
    for (auto _ : state) {
        // Resetting here makes the check after the loop judge the last tree alone and not the sum
        // of all passes.
        nos = 0;
        SaidaVariantes saida;
        saida.No = [&](const NoArvoreVariante&) { ++nos; };
        MontaArvoreCaracteristica(true, kPai, QString(), "S", false, c, saida);
    }
    // One root, one node per colour and one per variant: 1 + 20 + 20 x 50 = 1,021.
    if (nos != 1 + kCores + kCores * kTamanhos)
        state.SkipWithError(("nodes " + std::to_string(nos)).c_str());
}

// The tree's statement run bare: the parent's rows read once, every column fetched.
void Base(benchmark::State& state)
{
    AnexoBench a(arquivo);
    db::Transaction& tr = *a.tr;
    std::size_t linhas = 0;
    for (auto _ : state) {
        if (!tr.InTransaction())
            tr.StartTransaction();
        // The query is created inside the loop, so each pass also pays for setting up and
        // preparing the statement.
        db::Query q(&a.banco, &tr);
        q.SetSQLText(" select cp.cpnivel, tp.tpdescricao, tp.tpordem, car.cardescricao, car.carcodigo, cp.PRCODIGONOVO, \r"
                     "        pr.prativo, pr.codigo \r from ACEC11CP cp \r join augc11car car on car.carcodigo=cp.carcodigo \r"
                     " join augc11ct tp on tp.tpcodigo=car.tpcodigo \r left join acec1101 pr on pr.codigo=cp.PRCODIGONOVO \r"
                     " where cp.prcodigo= :PAI \r order by tp.tpordem, tp.tpdescricao, car.cardescricao, car.carcodigo, \r"
                     "          cp.PRCODIGONOVO, cp.cpnivel ");
        q.ParamByName("PAI").SetAsString(kPai);
        q.Open();
        linhas = 0;
        // Every column of each row is converted to text, so the time covers the delivery of the
        // data and not just the opening of the cursor.
        for (; !q.Eof(); q.Next()) {
            for (int i = 0; i < q.FieldCount(); ++i)
                benchmark::DoNotOptimize(q.Fields(i).AsString());
            ++linhas;
        }
        q.Close();
    }
    state.counters["linhas"] = double(linhas);
}

} // namespace

int main(int argc, char** argv)
{
    return ProgramaBench(
        argc, argv, [](const QString& pasta) {
            arquivo = CopiaParaBench(test::ModeloNovoBanco(3).arquivo, pasta);
            {
                db::Database banco;
                AbreBench(banco, arquivo);
                PreparaGradesBench(banco);
                int sequencia = 0;
                PaiBench(banco, kPai, "300", sequencia);
                banco.Close();
            }
            dm = test::AbreSessaoSysdba(pasta, arquivo);
            {
                // The grid can be generated only once the parent is stored and the setup
                // connection closed. It happens here, outside both benchmarks, because they only
                // read the rows it leaves. The printed count should be 20 x 50 = 1,000.
                AnexoBench a(arquivo);
                ConexaoVariantes c{&a.banco, a.tr.get(), 3};
                const ResumoGrade r = InserirGrade(kPai, "300", {1, 2}, c, SaidaVariantes{});
                std::printf("variants generated: %d\n", r.criadas);
            }
        },
        {{"Base/leitura", Base, 1},
         {"Proposta/monta_arvore", Proposta, 1}},
        [](const TemposDasRodadas& relatorio, Metas& metas) {
            metas.Razao("monta_arvore/leitura", relatorio.Razao("Proposta/monta_arvore", "Base/leitura"), 2);
        },
        [] { dm.reset(); });
}
