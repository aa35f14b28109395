// The totals of one quotation revision of 500 items (OrcamentoAtualizaTotal: the item and weight aggregates,
// the operation and payment-term lookups, the writes into quOrcamento) against the two bare aggregate
// statements on the same rows, in the same run. Aim: within 2x the baseline.
#include "ApoioBench.h"
#include "quotations/dmOrcamento.h"

namespace {

constexpr int kItens = 500;
std::unique_ptr<TdmGlobal> dm;

// Fills one revision through a connection of its own, commits and closes it, and only then opens
// the session on that file. Loading the quotation is part of the preparation, so neither benchmark
// pays for it.
void Prepara(const QString& pasta)
{
    const QString arquivo = CopiaParaBench(test::ModeloNovoBanco(3).arquivo, pasta);
    {
        db::Database banco;
        AbreBench(banco, arquivo);
        db::Transaction tr(&banco);
        db::Query q(&banco, &tr);
        q.SetSQLText("insert into AFVC0901 (COD_OP, OFSOMARFRETE) values (1, 'S')");
        q.ExecSQL();
        q.SetSQLText("insert into AVEC85OR (NUMERO_PEDIDO, NUMERO_REVISAO, OPERACAO, FRETE, DESCONTO_GERAL, AUX1, VELOCAL) "
                     "values ('00001', 1, '00001', '1', 5, 15, '01')");
        q.ExecSQL();
        // Each item carries 2 x 10.5 = 21, so the 500 items total 10,500; at 10 percent IPI an
        // item adds 2.10, or 1,050 in all.
        q.SetSQLText("insert into AVEC85ORIT (NUMERO_PEDIDO, NUMERO_REVISAO, COD, CODIGO, QUANTIDADE, VALOR, TOTAL_UNIT, "
                     "IPI, ICMS, VEITCMV) values ('00001', 1, :C, :P, 2, 10.5, 21, 10, 18, 6)");
        for (int i = 1; i <= kItens; ++i) {
            q.ParamByName("C").SetAsInteger(i);
            q.ParamByName("P").SetAsString(QString("P%1").arg(i));
            q.ExecSQL();
        }
        tr.Commit();
        banco.Close();
    }
    dm = test::AbreSessaoSysdba(pasta, arquivo);
    // Totais needs this quotation already loaded in quOrcamento, since it recalculates without
    // loading anything itself.
    dmOrcamento()->CarregaOrcamento("00001");
}

// Recalculates the same loaded quotation in every pass; reading VALOR_TOTAL back makes the result
// count as used.
void Totais(benchmark::State& state)
{
    for (auto _ : state) {
        dmOrcamento()->OrcamentoAtualizaTotal();
        benchmark::DoNotOptimize(dmOrcamento()->quOrcamento.FieldByName("VALOR_TOTAL").AsFloat());
    }
    // Drops any edit the passes left pending in the record, so the next run of this function does
    // not start in the middle of one.
    dmOrcamento()->quOrcamento.Cancel();
}

// Builds, prepares and opens a new query for each statement in each pass, so that cost is part of
// the baseline.
void Agregados(benchmark::State& state)
{
    const QString itens =
        "select sum(it.total_unit), sum(it.veitentregatotal * it.valor * (1 - it.desconto / 100)), "
        "sum(it.quantidade * it.valor * it.desconto / 100), sum(it.quantidade * it.veitcmv), "
        "sum(it.veitvaloricmsfcpdest), sum(it.veitvaloricmsdif), sum(it.veitvaloricmsufdest), "
        "sum(it.veitvaloricmsufremet), sum(it.veitvaloricms), sum(it.veitvaloripi), sum(it.veitvalorsubst), "
        "sum(it.veitbasesubst), sum(it.veitbaseicms), sum(it.veitbaseipi), sum(it.veitvalorrentabilidade), "
        "sum(it.veitvaloricmsrentabilidade), sum(it.total_unit * it.icms / 100), "
        "sum(cast(it.total_unit * it.ipi / 100 as numeric(11, 2))), sum(coalesce(it.total_unit * it.veitcomissao / 100, 0)), "
        "sum(it.veitpis), sum(it.veitir), sum(it.veitinss), sum(it.veitcsll), sum(it.veitcofins), "
        "sum(it.veitpissub + it.veitirsub + it.veitinsssub + it.veitcsllsub + it.veitcofinssub), "
        "sum(it.veitvalordesconto), sum(it.veitvalorbrutoitem) from avec85orit it "
        "where it.numero_pedido = :N and it.numero_revisao = 1";
    // With the inner join, an item whose code has no row in acec1101 drops out of all three sums,
    // the quantity included.
    const QString pesos = "select sum(pr.peso_mercadoria * it.quantidade), sum(pr.peso_bruto * it.quantidade), "
                          "sum(it.quantidade) from avec85orit it join acec1101 pr on pr.codigo = it.codigo "
                          "where it.numero_pedido = :N and it.numero_revisao = 1";
    for (auto _ : state)
        for (const QString& sql : {itens, pesos}) {
            db::Query q(&dm->Database1, &dm->IBTransaction1);
            q.SetSQLText(sql);
            q.ParamByName("N").SetAsString("00001");
            q.Open();
            // An aggregate without "group by" returns exactly one row, even when nothing matches,
            // so the field is read without testing Eof; a null sum is possible.
            benchmark::DoNotOptimize(q.Fields(0).AsFloat());
        }
}

} // namespace

int main(int argc, char** argv)
{
    // The ratio puts the full recalculation over the two statements together: 30 ms against 20 ms
    // would give 1.5, within the limit of 2.
    return ProgramaBench(
        argc, argv, [](const QString& pasta) { Prepara(pasta); },
        {{"Totais/500_itens", Totais},
         {"Agregados/500_itens", Agregados}},
        [](const TemposDasRodadas& relatorio, Metas& metas) {
            metas.Razao("totais/agregados", relatorio.Razao("Totais", "Agregados"), 2);
        },
        [] { dm.reset(); });
}
