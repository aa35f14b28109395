// The product list window over 100,000 products: AbreCadastroListagem until the window shows its first rows
// (closed as soon as it is up), against the bare "Select tabtemp.* from ACEC1101 tabtemp" on a plain query
// fetching the same first page, in the same run. Prints the ratio; aim: within 2x the baseline.
#include "ApoioBench.h"
#include "core/uExcecao.h"
#include "platform/ui/DBGrid.h"
#include "search/uPesquisa.h"
#include "search/uPesquisaListas.h"
#include <QTimer>
#include <QWidget>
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
        q.SetSQLText("insert into ACEC1101 (CODIGO, DESCRICAO) values (:C, :D)");
        for (int i = 0; i < kProdutos; ++i) {
            q.ParamByName("C").SetAsString(QString::number(i).rightJustified(6, '0'));
            q.ParamByName("D").SetAsString("PRODUTO " + QString::number(i));
            q.ExecSQL();
        }
        tr.Commit();
        banco.Close();
    }
    dm = test::AbreSessaoSysdba(pasta, arquivo);
}

void Janela(benchmark::State& state)
{
    db::Query produtos(&dm->Database1, &dm->IBTransaction1, "quProdutos");
    produtos.SetSQLText("select CODIGO, DESCRICAO from ACEC1101 where CODIGO = '000001'");
    produtos.Open();
    for (auto _ : state) {
        // closed once the list is up and its first page drawn
        QTimer::singleShot(0, [] {
            if (fmPesquisa) {
                benchmark::DoNotOptimize(fmPesquisa->dbgdPesquisa->model()->rowCount());
                fmPesquisa->Close();
            }
        });
        AbreCadastroListagem("Produtos", "ACEC1101", "", produtos);
    }
}

void Base(benchmark::State& state)
{
    for (auto _ : state) {
        db::Query q(&dm->Database1, &dm->IBTransaction1);
        q.SetSQLText("Select tabtemp.* from ACEC1101 tabtemp");
        q.Open();
        for (int i = 0; i < ui::DataSetModel::InitialRows && !q.Eof(); ++i)
            q.Next();
    }
}

} // namespace

int main(int argc, char** argv)
{
    return ProgramaBench(
        argc, argv, [](const QString& pasta) { Prepara(pasta); },
        {{"Janela/lista_produtos", Janela},
         {"Base/lista_produtos", Base}},
        [](const TemposDasRodadas& relatorio, Metas& metas) {
            metas.Razao("janela/base", relatorio.Razao("Janela", "Base"), 2);
        },
        [] { dm.reset(); });
}
