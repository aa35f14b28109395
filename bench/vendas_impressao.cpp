// The personalised print of one order of 500 items on the seeded order layout (the statement, the layout
// rows, the band rules and the engine's preparation of every page) against opening and fetching the bare
// item statement of the same order, in the same run. Aim: within 5x the baseline.
#include "ApoioBench.h"
#include "admin/dmAdmin.h"
#include "core/uJanelasModulo.h"
#include "sales/uVendas.h"
#include "sales/uVendasImpressaoPersonalizada.h"
#include <cstdio>

namespace {

constexpr int kItens = 500;
// Opened by Prepara on the seeded file, used by the baseline query, and released by the last step
// in main rather than at static destruction.
std::unique_ptr<TdmGlobal> dm;

// Seeds a copy of the model database over a connection of its own, then opens the session on that
// file. The inner block ends the query, transaction and connection before the session starts.
void Prepara(const QString& pasta)
{
    const QString arquivo = CopiaParaBench(test::ModeloNovoBanco(3).arquivo, pasta);
    {
        db::Database banco;
        AbreBench(banco, arquivo);
        db::Transaction tr(&banco);
        db::Query q(&banco, &tr);
        q.SetSQLText("insert into AUGC0301 (CODIGO_CLIENTE, NOME, CIDADE, CEP) values ('00001', 'Ana Lima', "
                     "'Porto Alegre', '91350000')");
        q.ExecSQL();
        // The total agrees with the items inserted below: 500 items of 2 x 10.5 = 21 make 10500.
        q.SetSQLText("insert into AVEC8501 (NUMERO_PEDIDO, CODIGO_CLIENTE, VALOR_TOTAL) values ('0000000001', '00001', 10500)");
        q.ExecSQL();
        q.SetSQLText("insert into ACEC1101 (CODIGO, DESCRICAO, UNIDADE_MEDIDA, QTDE_EMBALAGEM) values (:P, :D, 'UN', 12)");
        // Makes products P1 to P500; the item loop below builds the same codes, so each item finds
        // a product of its own.
        for (int i = 1; i <= kItens; ++i) {
            q.ParamByName("P").SetAsString(QString("P%1").arg(i));
            q.ParamByName("D").SetAsString(QString("Produto de número %1").arg(i));
            q.ExecSQL();
        }
        q.SetSQLText("insert into AVEC85IT (NUMERO_PEDIDO, COD, CODIGO, QUANTIDADE, VALOR, TOTAL_UNIT, IPI, ICMS) "
                     "values ('0000000001', :C, :P, 2, 10.5, 21, 10, 18)");
        for (int i = 1; i <= kItens; ++i) {
            q.ParamByName("C").SetAsInteger(i);
            q.ParamByName("P").SetAsString(QString("P%1").arg(i));
            q.ExecSQL();
        }
        // The session reads through other transactions, so the rows must be committed before it
        // opens.
        tr.Commit();
        banco.Close();
    }
    dm = test::AbreSessaoSysdba(pasta, arquivo);
    // Needs the session opened just above, and runs here so that its cost stays out of the timing.
    ExecutarPassoAtualizacao("Atualizacao01032004");
}

// Builds a new report on each pass, so its construction, the order's statement, the preparation of
// the pages and its destruction are all timed. The page count of the last pass is reported beside
// the time, which shows how much output that time paid for.
void Impressao(benchmark::State& state)
{
    int paginas = 0;
    for (auto _ : state) {
        TqrVendasImpressaoPersonalizada r;
        r.GerarImpressaoPedidoVenda("0000000001", "", "PV");
        paginas = r.Prepare().PageCount();
        benchmark::DoNotOptimize(paginas);
    }
    state.counters["paginas"] = paginas;
}

// Reads the order's items with nothing laid out. The query is created anew on each pass, as the
// report is, so setting up the statement counts as well as the fetch.
void Itens(benchmark::State& state)
{
    for (auto _ : state) {
        db::Query q(&dm->Database1, &dm->IBTransaction1);
        q.SetSQLText("select * from AVEC85IT where NUMERO_PEDIDO = :N order by COD");
        // The number is text and must keep the ten digits it was stored with.
        q.ParamByName("N").SetAsString("0000000001");
        q.Open();
        int n = 0;
        while (!q.Eof()) {
            // Only the first field is turned into text; the other columns are fetched but not
            // converted.
            benchmark::DoNotOptimize(q.Fields(0).AsString());
            q.Next();
            ++n;
        }
        benchmark::DoNotOptimize(n);
    }
}

} // namespace

int main(int argc, char** argv)
{
    return ProgramaBench(
        argc, argv, [](const QString& pasta) { Prepara(pasta); },
        {{"ImpressaoPersonalizada/500_itens", Impressao},
         {"ItensDoPedido/500_itens", Itens}},
        [](const TemposDasRodadas& relatorio, Metas& metas) {
            // With a limit of 5, a fetch of 4 ms allows the print 20 ms.
            metas.Razao("impressao_personalizada/itens", relatorio.Razao("ImpressaoPersonalizada", "ItensDoPedido"), 5);
        },
        [] { dm.reset(); });
}
