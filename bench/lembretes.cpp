// The products reminder of the main window over 100,000 products (a thousand of them out of stock): the
// "Produtos" label until its reminder window is up (closed at once), against the three bare queries of the
// digest fetched on a plain query, in the same run. Prints the ratio; aim: within 2x the baseline.
#include "ApoioBench.h"
#include "principal/uPrincipal.h"
#include "core/uExcecao.h"
#include "search/uLembrete.h"
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>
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
        db::Query q(&banco, &tr);
        q.SetSQLText("insert into ACEC1101 (CODIGO, DESCRICAO, ESTOQUE, ESTOQUE_MINIMO, ESTOQUE_MAXIMO, PRATIVO)"
                     " values (:C, :D, :E, 0, 100, 'S')");
        for (int i = 0; i < kProdutos; ++i) {
            q.ParamByName("C").SetAsString(QString::number(i).rightJustified(6, '0'));
            q.ParamByName("D").SetAsString("PRODUTO " + QString::number(i));
            q.ParamByName("E").SetAsFloat(i % 100 == 0 ? 0 : 10);
            q.ExecSQL();
        }
        tr.Commit();
        banco.Close();
    }
    dm = test::AbreSessaoSysdba(pasta, arquivo);
}

void Digesto(benchmark::State& state)
{
    TfmPrincipal* janela = CriarFmPrincipal();
    for (auto _ : state) {
        QTimer::singleShot(0, [] {
            if (fmLembrete) {
                benchmark::DoNotOptimize(fmLembrete->meLembrete->document()->blockCount());
                fmLembrete->Close();
            }
        });
        janela->laEstoqueClick();
    }
}

void Base(benchmark::State& state)
{
    const char* condicoes[] = {"ESTOQUE <= 0", "ESTOQUE < ESTOQUE_MINIMO", "ESTOQUE > ESTOQUE_MAXIMO"};
    for (auto _ : state) {
        for (const char* c : condicoes) {
            db::Query q(&dm->Database1, &dm->IBTransaction1);
            q.SetSQLText(QString("select CODIGO, DESCRICAO from ACEC1101 where (PRATIVO <> 'N' or PRATIVO is null) and ") +
                         c + " order by CODIGO");
            q.Open();
            for (; !q.Eof(); q.Next())
                benchmark::DoNotOptimize(q.Fields(1).AsString());
        }
    }
}

} // namespace

int main(int argc, char** argv)
{
    return ProgramaBench(
        argc, argv, [](const QString& pasta) { Prepara(pasta); },
        {{"Digesto/lembrete_produtos", Digesto},
         {"Base/lembrete_produtos", Base}},
        [](const TemposDasRodadas& relatorio, Metas& metas) {
            metas.Razao("digesto/base", relatorio.Razao("Digesto", "Base"), 2);
        },
        [] {
            delete fmPrincipal;
            dm.reset();
        });
}
