// The product search window's search over 100,000 products (with groups, stock locations and their position
// rows, supplier relations and stock movement rows), every criterion empty and the per-row calculations on,
// against the bare "select * from ACEC1101" fetched whole by the same query class in the same process.
// Aim: within 2x the baseline. It also prints, with no aim, the ratios of a "Contendo" description search
// and of a search with one stock-location field set.
#include "ApoioBench.h"
#include "platform/ui/Edits.h"
#include "products/uPesquisaProdutos.h"
#include <cstdio>

namespace {

constexpr int kProdutos = 100000;
constexpr int kGrupos = 50;
constexpr int kLocais = 5;
constexpr int kFornecedores = 20;
std::unique_ptr<TdmGlobal> dm;

void Prepara(const QString& pasta)
{
    const QString arquivo = CopiaParaBench(test::ModeloNovoBanco(3).arquivo, pasta);
    {
        db::Database banco;
        AbreBench(banco, arquivo);
        db::Transaction tr(&banco);
        db::Query q(&banco, &tr);
        auto exec = [&](const QString& sql) {
            q.SetSQLText(sql);
            q.ExecSQL();
        };
        for (int g = 1; g <= kGrupos; ++g)
            exec(QString("insert into ACEC1201 (CODIGO, DESCRICAO) values ('%1', 'GRUPO %1')").arg(g, 3, 10, QChar('0')));
        for (int l = 1; l <= kLocais; ++l)
            exec(QString("insert into ACEC1401 (CODIGO, DESCRICAO) values ('%1', 'LOCAL %1')").arg(l, 2, 10, QChar('0')));
        for (int f = 1; f <= kFornecedores; ++f)
            exec(QString("insert into AUGC0501 (FCOD, FNOME, FTIPO) values ('%1', 'FORNECEDOR %1', 'F')")
                     .arg(f, 5, 10, QChar('0')));
        db::Query produto(&banco, &tr), posicao(&banco, &tr), relacao(&banco, &tr);
        produto.SetSQLText("insert into ACEC1101 (CODIGO, DESCRICAO, GRUPO, COD_FORNECEDOR, PRATIVO, ESTOQUE, "
                           "PCO_VENDA, PCO_CUSTO, COM_FAB_S_FS, UNIDADE_MEDIDA) values (:C, :D, :G, :F, 'S', :E, :V, "
                           ":U, '4', 'UN')");
        posicao.SetSQLText("insert into ACEC11PO (PRCODIGO, LECODIGO, POENTRADA, POSAIDA) values (:C, :L, :E, 0)");
        relacao.SetSQLText("insert into AUGM2101 (FORNECEDOR, PRODUTO, PCO_VENDA) values (:F, :C, :V)");
        for (int i = 0; i < kProdutos; ++i) {
            const QString codigo = QString::number(i + 1).rightJustified(7, '0');
            const QString fornecedor = QString::number(i % kFornecedores + 1).rightJustified(5, '0');
            produto.ParamByName("C").SetAsString(codigo);
            produto.ParamByName("D").SetAsString((i % 100 == 7 ? "PARAFUSO " : "PRODUTO ") + QString::number(i));
            produto.ParamByName("G").SetAsString(QString::number(i % kGrupos + 1).rightJustified(3, '0'));
            produto.ParamByName("F").SetAsString(fornecedor);
            produto.ParamByName("E").SetAsFloat(i % 37);
            produto.ParamByName("V").SetAsFloat(10 + i % 90);
            produto.ParamByName("U").SetAsFloat(5 + i % 40);
            produto.ExecSQL();
            posicao.ParamByName("C").SetAsString(codigo);
            posicao.ParamByName("L").SetAsString(QString::number(i % kLocais + 1).rightJustified(2, '0'));
            posicao.ParamByName("E").SetAsFloat(i % 37);
            posicao.ExecSQL();
            if (i % 4 == 0) {
                relacao.ParamByName("F").SetAsString(fornecedor);
                relacao.ParamByName("C").SetAsString(codigo);
                relacao.ParamByName("V").SetAsFloat(5 + i % 40);
                relacao.ExecSQL();
            }
        }
        tr.Commit();
        banco.Close();
    }
    dm = test::AbreSessaoSysdba(pasta, arquivo);
}

ui::MaskEdit& Edit(TfmPesquisaProdutos& f, const char* nome) { return *f.findChild<ui::MaskEdit*>(nome); }

// The window's own search (statement, open, fetch of every row, the per-row calculations of the first page).
void Janela(benchmark::State& state, const char* descricao, const char* local)
{
    TfmPesquisaProdutos f;
    Edit(f, "edDescricao").SetText(descricao);
    Edit(f, "edEstoqueLocal01").SetText(local);
    std::size_t linhas = 0;
    for (auto _ : state) {
        f.bbPesquisaClick();
        // what the user waits for: the statement, every row fetched, the grid's first page with its figures
        db::Query& q = f.quConsulta();
        linhas = std::size_t(q.RecordCount());
        int i = 0;
        for (q.First(); !q.Eof() && i < 64; q.Next(), ++i)
            benchmark::DoNotOptimize(q.FieldByName("EstoqueReal").AsFloat());
    }
    state.counters["linhas"] = double(linhas);
}

void Base(benchmark::State& state) { LeTudo(state, dm->Database1, dm->IBTransaction1, "select * from ACEC1101"); }

} // namespace

int main(int argc, char** argv)
{
    return ProgramaBench(
        argc, argv, [](const QString& pasta) { Prepara(pasta); },
        {{"Base/select_todos", Base},
         {"Pesquisar/tudo_vazio", [](benchmark::State& s) { Janela(s, "", ""); }},
         {"Pesquisar/contendo", [](benchmark::State& s) { Janela(s, "PARAFUSO", ""); }},
         {"Pesquisar/um_local", [](benchmark::State& s) { Janela(s, "", "01"); }}},
        [](const TemposDasRodadas& relatorio, Metas& metas) {
            std::printf("Pesquisar contendo / select *: %.2fx (no aim)\n", relatorio.Razao("Pesquisar/contendo", "Base/select_todos"));
            std::printf("Pesquisar um local / select *: %.2fx (no aim)\n", relatorio.Razao("Pesquisar/um_local", "Base/select_todos"));
            metas.Razao("pesquisar_tudo_vazio/select", relatorio.Razao("Pesquisar/tudo_vazio", "Base/select_todos"), 2);
        },
        [] { dm.reset(); });
}
