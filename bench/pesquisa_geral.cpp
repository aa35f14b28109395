// The customer search of the generic search window over 100,000 customers ("Contendo" on Nome, a rare and
// a common word, with and without the count), through the search button with the grid attached (building,
// opening, the grid's first page, the count) on a window already open on its kind, against the same final
// statement and count on plain queries fetching the same rows, in the same run. Aim: within 2x the baseline.
#include "ApoioBench.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Edits.h"
#include "search/uPesquisaGeral.h"
#include "search/uPesquisaGeralSQL.h"
#include <QString>
#include <benchmark/benchmark.h>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr int kClientes = 100000;
std::unique_ptr<TdmGlobal> dm;

void Prepara(const QString& pasta)
{
    const QString arquivo = BancoBench(pasta, [](db::Database& banco, db::Transaction& tr) {
        InsereLinhas(banco, tr,
                     "insert into AUGC0301 (CODIGO_CLIENTE, NOME, CIDADE, TIPO_CLIENTE) values (:C, :N, 'CIDADE', 'F')",
                     kClientes, [](int i, db::Query& q) {
                         q.ParamByName("C").SetAsString(QString::number(i).rightJustified(5, '0').right(5));
                         QString nome = "CLIENTE " + QString::number(i);
                         if (i % 2 == 0)
                             nome += " SILVA";
                         if (i % 10000 == 7)
                             nome += " ZEBRA";
                         q.ParamByName("N").SetAsString(nome);
                     });
    });
    dm = SessaoBench(pasta, arquivo, false);
}

void Conta(bool semContagem)
{
    dm->quEmpresa.Close();
    dm->ExecutaSQLComita(QString("update EA set UGCONTAREGISTROPESQ = '") + (semContagem ? "S" : "N") + "'");
    dm->quEmpresa.Open();
}

void Janela(benchmark::State& state, const char* palavra, bool semContagem)
{
    Conta(semContagem);
    TfmPesquisaGeral f;
    f.PreencherArraysPesquisa(tpCliente, true);   // as the window opens on its kind
    for (auto _ : state) {
        f.mdCampo[1]->SetText(palavra);
        f.bbPesquisaClick();
        benchmark::DoNotOptimize(f.dbgdPesquisaGeral->model()->rowCount());
    }
}

void Base(benchmark::State& state, const char* palavra, bool semContagem)
{
    Conta(semContagem);
    TfmPesquisaGeral f;
    f.PreencherArraysPesquisa(tpCliente, false);
    f.mdCampo[1]->SetText(palavra);
    const TSQLPesquisa sql = MontaSQLPesquisa(f.Estado());
    for (auto _ : state) {
        db::Query q(&dm->Database1, &dm->IBTransaction1);
        q.SetSQLText(sql.Texto());
        for (const auto& [n, v] : sql.parametros)
            q.ParamByName(n).SetValue(v);
        q.Open();
        for (int i = 0; i < ui::DataSetModel::InitialRows && !q.Eof(); ++i)
            q.Next();
        if (!semContagem) {
            db::Query c(&dm->Database1, &dm->IBTransaction1);
            c.SetSQLText(sql.TextoContagem());
            for (const auto& [n, v] : sql.parametros)
                c.ParamByName(n).SetValue(v);
            c.Open();
            benchmark::DoNotOptimize(c.Fields(0).AsString());
        }
    }
}

} // namespace

int main(int argc, char** argv)
{
    std::vector<Lado> lados;
    for (const auto& [nome, palavra] : {std::pair{"rara", "ZEBRA"}, std::pair{"comum", "SILVA"}})
        for (bool semContagem : {false, true}) {
            const std::string sufixo = std::string(nome) + (semContagem ? "/sem_contagem" : "/com_contagem");
            lados.push_back({"Janela/" + sufixo, [p = palavra, semContagem](benchmark::State& s) { Janela(s, p, semContagem); }});
            lados.push_back({"Base/" + sufixo, [p = palavra, semContagem](benchmark::State& s) { Base(s, p, semContagem); }});
        }
    return ProgramaBench(
        argc, argv, Prepara, lados,
        [](const TemposDasRodadas& relatorio, Metas& metas) {
            for (const char* caso : {"rara/com_contagem", "rara/sem_contagem", "comum/com_contagem", "comum/sem_contagem"})
                metas.Razao(caso, relatorio.Razao(std::string("Janela/") + caso, std::string("Base/") + caso), 2);
        },
        [] { dm.reset(); });
}
