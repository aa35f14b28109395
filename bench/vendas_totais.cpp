// The header totals of one order of 500 items (PedidoVendaAtualizarTotalizador: the item and weight
// aggregates, the lookups of the operation and the company options, the writes into quVenda) against the
// two bare aggregate statements on the same rows, in the same run. Aim: within 2x the baseline.
#include "ApoioBench.h"
#include "core/uExcecao.h"
#include "sales/dmVendas.h"

namespace {

// Every item is 2 x 10.5 = 21 with 10% IPI and 18% ICMS, so 500 items give a TOTAL_UNIT sum of
// 10,500, an IPI sum of 1,050 and an ICMS sum of 1,890.
constexpr int kItens = 500;
std::unique_ptr<TdmGlobal> dm;

void Prepara(const QString& pasta)
{
    const QString arquivo = CopiaParaBench(test::ModeloNovoBanco(3).arquivo, pasta);
    {
        // The rows are committed and this connection is closed before the session opens the same
        // file, so the session starts on finished data.
        db::Database banco;
        AbreBench(banco, arquivo);
        db::Transaction tr(&banco);
        db::Query q(&banco, &tr);
        q.SetSQLText("insert into AFVC0901 (COD_OP, OFSOMARFRETE) values (1, 'S')");
        q.ExecSQL();
        q.SetSQLText("insert into AVEC8501 (NUMERO_PEDIDO, OPERACAO, FRETE, DESCONTO_GERAL, AUX1, VELOCAL) "
                     "values ('0000000001', '00001', '1', 5, 15, '01')");
        q.ExecSQL();
        q.SetSQLText("insert into AVEC85IT (NUMERO_PEDIDO, COD, CODIGO, QUANTIDADE, VALOR, TOTAL_UNIT, IPI, ICMS, VEITCMV) "
                     "values ('0000000001', :C, :P, 2, 10.5, 21, 10, 18, 6)");
        // One statement serves all the items. Only the line number and the product code change,
        // from 1 and P1 to 500 and P500.
        for (int i = 1; i <= kItens; ++i) {
            q.ParamByName("C").SetAsInteger(i);
            q.ParamByName("P").SetAsString(QString("P%1").arg(i));
            q.ExecSQL();
        }
        tr.Commit();
        banco.Close();
    }
    dm = test::AbreSessaoSysdba(pasta, arquivo);
    dmVendas()->CarregaPedidoVenda("0000000001");
}

// Recalculates the same loaded order in each round, so Prepara must have left it current in
// quVenda. The Cancel after the loop drops the pending values instead of posting them.
void Totalizador(benchmark::State& state)
{
    for (auto _ : state) {
        dmVendas()->PedidoVendaAtualizarTotalizador();
        benchmark::DoNotOptimize(dmVendas()->quVenda.FieldByName("VALOR_TOTAL").AsFloat());
    }
    dmVendas()->quVenda.Cancel();
}

void Agregados(benchmark::State& state)
{
    // The cast rounds the IPI of each item to cents before it is summed: 21 x 10 / 100 = 2.10.
    const QString itens =
        "select sum(it.TOTAL_UNIT), sum(it.QUANTIDADE * it.VEITCMV), sum(it.TOTAL_UNIT * it.ICMS / 100), "
        "sum(cast(it.TOTAL_UNIT * it.IPI / 100 as numeric(11,2))), sum(it.VEITVALORICMS), sum(it.VEITBASEICMS), "
        "sum(it.VEITVALORIPI), sum(it.VEITVALORSUBST), sum(it.VEITBASESUBST), sum(it.VEITBASEIPI), sum(it.VEITPIS), "
        "sum(it.VEITIR), sum(it.VEITINSS), sum(it.VEITCSLL), sum(it.VEITCOFINS), sum(it.VEITVALORDESCCOND), "
        "sum(it.VEITBASEFCP), sum(it.VEITBASEFCPST), sum(it.VEITVALORFCPST), sum(it.VEITIPIDEVOLVIDO), "
        "sum(it.VEITVALORICMSUFDEST), sum(it.VEITVALORICMSUFREMET), sum(it.VEITVALORICMSFCPDEST), "
        "sum(it.VEITVALORRENTABILIDADE), sum(it.VEITVALORICMSRENTABILIDADE), sum(it.TOTAL_UNIT * "
        "coalesce(it.VEITCOMISSAO, 0) / 100), sum(it.VEITVALORDESCONTO), sum(it.VEITVALORBRUTOITEM) "
        "from AVEC85IT it left outer join AFVC0901 op on op.COD_OP = it.VEITCFOP where it.NUMERO_PEDIDO = :N";
    // The left join keeps an item without a product row: its weights are null and sum skips them,
    // while its quantity still counts.
    const QString pesos = "select sum(prod.PESO_MERCADORIA * it.QUANTIDADE), sum(prod.PESO_BRUTO * it.QUANTIDADE), "
                          "sum(it.QUANTIDADE) from AVEC85IT it left outer join ACEC1101 prod on prod.CODIGO = it.CODIGO "
                          "where it.NUMERO_PEDIDO = :N";
    for (auto _ : state)
        for (const QString& sql : {itens, pesos}) {
            // A new query in each pass puts creating and opening it inside the measured time. An
            // aggregate without group by returns exactly one row, so the first field can be read
            // at once.
            db::Query q(&dm->Database1, &dm->IBTransaction1);
            q.SetSQLText(sql);
            q.ParamByName("N").SetAsString("0000000001");
            q.Open();
            benchmark::DoNotOptimize(q.Fields(0).AsFloat());
        }
}

} // namespace

int main(int argc, char** argv)
{
    return ProgramaBench(
        argc, argv, [](const QString& pasta) { Prepara(pasta); },
        {{"Totalizador/500_itens", Totalizador},
         {"Agregados/500_itens", Agregados}},
        [](const TemposDasRodadas& relatorio, Metas& metas) {
            // 3 ms for the totals against 2 ms for the statements is a ratio of 1.5, within the
            // limit of 2.
            metas.Razao("totalizador/agregados", relatorio.Razao("Totalizador", "Agregados"), 2);
        },
        [] { dm.reset(); });
}
