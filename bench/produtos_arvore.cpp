// The characteristic tree of a parent with 1,000 variants (20 colours x 50 sizes under 20 intermediate
// products), built on the worker's own attachment, against the same level queries run bare in the same order
// on one attachment with the same transaction settings. Aim: within 2x the baseline.
#include "ApoioBenchVariantes.h"
#include "RazaoDeTempos.h"
#include "catalogue/uProdutoArvoreVariantes.h"
#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <functional>

namespace {

std::unique_ptr<TdmGlobal> dm;
QString arquivo;
const QString kPai = "PT1";

void Proposta(benchmark::State& state)
{
    AnexoBench a(arquivo);
    ConexaoVariantes c{&a.banco, a.tr.get(), 3};
    std::size_t nos = 0;
    for (auto _ : state) {
        nos = 0;
        SaidaVariantes saida;
        saida.No = [&](const NoArvoreVariante&) { ++nos; };
        MontaArvoreCaracteristica(true, kPai, QString(), "S", false, c, saida);
    }
    if (nos != 1 + kCores + kCores * kTamanhos)
        state.SkipWithError(("nodes " + std::to_string(nos)).c_str());
}

void Base(benchmark::State& state)
{
    AnexoBench a(arquivo);
    db::Transaction& tr = *a.tr;
    const QString S = "'" + kPai + "'";
    std::size_t nos = 0;
    auto abre = [&](db::Query& q, const QString& sql) {
        if (!tr.InTransaction())
            tr.StartTransaction();
        q.Close();
        q.SetSQLText(sql);
        q.Open();
    };
    std::function<void(int, const QList<int>&)> niveis = [&](int anterior, const QList<int>& caminho) {
        QString condicoes;
        for (int car : caminho)
            condicoes += " and cp.cpnivel in ( \r                   select cp1.cpnivel from ACEC11CP cp1 \r"
                         "                   where cp1.carcodigo = " + QString::number(car) + "\r                   and cp1.prcodigo=cp.prcodigo )\r";
        db::Query q(&a.banco, &tr);
        abre(q, " select tp.tpdescricao, tp.tpordem, car.cardescricao, car.carcodigo, cp.PRCODIGONOVO, pr.prativo \r from ACEC11CP cp \r"
                " join augc11car car on car.carcodigo=cp.carcodigo \r join augc11ct tp on tp.tpcodigo=car.tpcodigo \r"
                " join acec1101 pr on pr.codigo=cp.PRCODIGONOVO \r where cp.prcodigo= " + S + "\r and  tp.tpordem>" +
                QString::number(anterior) + "\r" + condicoes + "\r group by 1,2,3,4,5,6 \r order by 2,1,3 ");
        std::vector<std::pair<int, int>> linhas;
        for (; !q.Eof(); q.Next())
            linhas.emplace_back(q.Fields(1).AsInteger(), q.Fields(3).AsInteger());
        q.Close();
        for (auto [ordem, car] : linhas) {
            if (ordem != linhas.front().first)
                continue;
            ++nos;
            QList<int> proximo = caminho;
            proximo << car;
            niveis(ordem, proximo);
        }
    };
    for (auto _ : state) {
        nos = 1;
        db::Query q(&a.banco, &tr), consulta(&a.banco, &tr);
        abre(q, " select tp.tpdescricao, tp.tpordem, car.cardescricao, car.carcodigo \r from ACEC11CP cp \r"
                " join augc11car car on car.carcodigo=cp.carcodigo \r join augc11ct tp on tp.tpcodigo=car.tpcodigo \r"
                " where cp.prcodigo= " + S + "\r group by 1,2,3,4 \r order by 2,1,3 ");
        std::vector<std::pair<int, int>> linhas;
        for (; !q.Eof(); q.Next())
            linhas.emplace_back(q.Fields(1).AsInteger(), q.Fields(3).AsInteger());
        q.Close();
        for (auto [ordem, car] : linhas) {
            if (ordem != linhas.front().first)
                break;
            abre(consulta, "select PRCODIGONOVO from ACEC11CP where prcodigo=" + S + " and cpnivel=-1 and CARCODIGO=" + QString::number(car));
            const QString inter = consulta.Fields(0).AsString();
            abre(consulta, "select PRATIVO from ACEC1101 where codigo='" + inter + "'");
            benchmark::DoNotOptimize(consulta.Fields(0).AsString());
            consulta.Close();
            ++nos;
            niveis(ordem, {car});
        }
    }
    state.counters["nos"] = double(nos);
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir pasta;
    arquivo = CopiaParaBench(test::ModeloNovoBanco(3).arquivo, pasta.path());
    {
        db::Database banco;
        AbreBench(banco, arquivo);
        PreparaGradesBench(banco);
        int sequencia = 0;
        PaiBench(banco, kPai, "300", sequencia);
        banco.Close();
    }
    dm = test::AbreSessaoSysdba(pasta.path(), arquivo);
    {
        AnexoBench a(arquivo);
        ConexaoVariantes c{&a.banco, a.tr.get(), 3};
        const ResumoGrade r = InserirGrade(kPai, "300", {1, 2}, c, SaidaVariantes{});
        std::printf("variants generated: %d\n", r.criadas);
    }
    benchmark::RegisterBenchmark("Base/niveis", Base)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(2);
    benchmark::RegisterBenchmark("Proposta/monta_arvore", Proposta)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(2);
    benchmark::Initialize(&argc, argv);
    TemposDasRodadas relatorio;
    benchmark::RunSpecifiedBenchmarks(&relatorio);
    Metas metas;
    metas.Razao("monta_arvore/niveis", relatorio.Razao("Proposta/monta_arvore", "Base/niveis"), 2);
    benchmark::Shutdown();
    dm.reset();
    return metas.Final();
}
