// The considered-cost average of a product's newest entry: its past position at the entry's moment, the last two
// history costs and the change log, on a product with 100,000 movement rows (entries and exits over two years after
// one general count, five locations). Baseline: the bare query that sums the product's entries and exits after the
// count, in the same process. Aim: within 3x the bare query; the ratio is printed.
#include "ApoioBench.h"
#include "fiscal/dmFiscal.h"
#include "platform/ui/ScriptedInteraction.h"
#include "products/dmCustos.h"
#include <QDate>
#include <QTime>
#include <cstdio>

namespace {

// Set up before the session opens and released after it closes, so it is there for the session's
// whole life.
std::unique_ptr<ui::ScriptedInteraction> tela;

// Feeds both the loading block and the calculation of dataUltima; the benchmark labels repeat the
// figure as text.
constexpr int kMovimentos = 100000;
std::unique_ptr<TdmGlobal> dm;
// Must match the date of the general count row inserted in Prepara, because Base sums what comes
// after it.
const QDate dataContagem(2024, 1, 1);
// Date of the newest movement, worked out in Prepara and used by the three measurements that ask
// for a moment in time.
QDate dataUltima;

void Prepara(const QString& pasta)
{
    const QString arquivo = CopiaParaBench(test::ModeloNovoBanco(3).arquivo, pasta);
    {
        db::Database banco;
        AbreBench(banco, arquivo);
        db::Transaction tr(&banco);
        tr.StartTransaction();
        // Operation 10 has type '5', which Base adds up as an entry, and operation 20 has type
        // '1', which it adds up as an exit. The movements below use these two codes.
        for (const char* sql :
             {"insert into AFVC0901 (COD_OP, TIPO_OP, OFPERMITECALCCUSTOMEDIO) values (10, '5', 'S')",
              "insert into AFVC0901 (COD_OP, TIPO_OP, OFPERMITECALCCUSTOMEDIO) values (20, '1', 'S')",
              "insert into ACEC1101 (CODIGO, DESCRICAO, PRCUSTOMEDIO) values ('P1', 'PRODUTO', 5)"})
            banco.ExecuteImmediate(sql, &tr);
        for (int l = 1; l <= 5; ++l) {
            banco.ExecuteImmediate(QString("insert into ACEC1401 (CODIGO, DESCRICAO, LEFILIAL) values ('00%1', 'L', '01')")
                                       .arg(l),
                                   &tr);
            // These balances agree with the movements loaded below: each location gets 10,000
            // entries of 3 and 10,000 exits of 2, which makes 30,000 in and 20,000 out.
            banco.ExecuteImmediate(QString("insert into ACEC11PO (PRCODIGO, LECODIGO, POENTRADA, POSAIDA) "
                                           "values ('P1', '00%1', 30000, 20000)").arg(l),
                                   &tr);
        }
        // The general count: series 'AC', 1,000 units, one second into 1 January. The movements
        // start on the following day, so none of them shares its date.
        banco.ExecuteImmediate("insert into ACEM14IT (DOCUMENTO, COD_CLI, COD_OP, SERIE, SEQUENCIA, MELOCAL, "
                               "CODIGOPRODUTO, DATA, HORAMOVIMENTO, QUNATIDADEPRODUTO, BAIXA) values (1, '00001', 99, "
                               "'AC', 1, '01', 'P1', '2024-01-01', '1899-12-30 00:00:01', 1000, 'S')",
                               &tr);
        // entries and exits alternate, a few an hour, over two years, across the five locations
        banco.ExecuteImmediate(QString(R"(execute block as
declare i integer = 0;
declare entrada integer;
begin
  while (i < %1) do
  begin
    entrada = mod(i, 2);
    insert into ACEM14IT (DOCUMENTO, COD_CLI, COD_OP, SERIE, SEQUENCIA, MELOCAL, LECODIGO, CODIGOPRODUTO, DATA,
      HORAMOVIMENTO, QUNATIDADEPRODUTO, VALOR_TOTAL_UNIT, VALOR_UNITARIOPRODUTO, MEITCUSTOMEDIO, BAIXA)
    values (100 + :i, '00001', iif(:entrada = 1, 10, 20), '01', 1, '01', '00' || (1 + mod(:i, 5)), 'P1',
      dateadd(day, 1 + :i * 729 / %1, date '2024-01-01'), dateadd(second, mod(:i, 86000), timestamp '1899-12-30 00:00:00'),
      iif(:entrada = 1, 3, 2), iif(:entrada = 1, 15 + mod(:i, 7), 0), iif(:entrada = 1, 5 + mod(:i, 7) / 3.0, 0),
      iif(:entrada = 1, 5 + mod(:i, 11) / 10.0, 0), 'S');
    i = i + 1;
  end
end)")
                                   .arg(kMovimentos),
                               &tr);
        tr.Commit();
        banco.Close();
    }
    // Repeats the date formula of the block above for its last row, and the two must change
    // together. With integer division, 99,999 * 729 / 100,000 is 728, so the date is 729 days
    // after the count, 30 December 2025. That last row has an odd index, so the newest movement is
    // an entry.
    dataUltima = dataContagem.addDays(1 + (kMovimentos - 1) * 729 / kMovimentos);
    dm = test::AbreSessaoSysdba(pasta, arquivo);
}

void CustoConsiderado(benchmark::State& state)
{
    TdmCustos& c = *dmCustos();
    for (auto _ : state) {
        // The rows of the last day carry times before 04:00, so asking at 23:50 places all the
        // movements before the moment of the calculation.
        const double r = c.RetornaCustoMedioProduto("P1", dataUltima, 3, 18, true, false, "001", false, 0, true, 6,
                                                    QTime(23, 50), "01");
        benchmark::DoNotOptimize(r);
        // Each of the four measurements ends its iteration with the same commit, which keeps that
        // cost equal when their times are compared.
        dm->IBTransaction1.CommitRetaining();
    }
}

// The share of the past position (the stock part's routine) in the average.
void PosicaoPassada(benchmark::State& state)
{
    for (auto _ : state) {
        // Asks for the position one second before the moment used in CustoConsiderado.
        benchmark::DoNotOptimize(dmFiscal()->PosicaoEstoquePassadoHora("P1", dataUltima, QTime(23, 49, 59), false, {},
                                                                        false, false, false, false, {}));
        dm->IBTransaction1.CommitRetaining();
    }
}

void UltimosCustos(benchmark::State& state)
{
    double a = 0, b = 0, c = 0, d = 0;
    for (auto _ : state) {
        // Uses the same day as the other two, one second after the moment used in
        // CustoConsiderado.
        RetornaUltimos2CustosMedioProduto("P1", {}, "001", dataUltima, QTime(23, 50, 1), a, b, c, d);
        dm->IBTransaction1.CommitRetaining();
    }
}

void Base(benchmark::State& state)
{
    db::Query q(&dm->Database1, &dm->IBTransaction1);
    // Column 0 adds up the entry types and column 1 the exit types. Over this data they give
    // 150,000 and 100,000, a difference of 50,000; the 1,000 units of the count are left out by
    // both the series and the date condition.
    q.SetSQLText("select sum(iif(op.TIPO_OP in ('5', 'A', 'D'), it.QUNATIDADEPRODUTO, 0)), "
                 "sum(iif(op.TIPO_OP in ('1', '2', '3', '4', '6', '7', '8', '9', 'B'), it.QUNATIDADEPRODUTO, 0)) "
                 "from ACEM14IT it join AFVC0901 op on op.COD_OP = it.COD_OP where it.CODIGOPRODUTO = :P "
                 "and it.SERIE <> 'AC' and it.DATA > :D");
    for (auto _ : state) {
        // The text is set once outside the loop; each iteration closes the query, binds it and
        // runs it again.
        q.Close();
        q.ParamByName("P").SetAsString("P1");
        // The comparison is strictly later than this date, and since the movements start on 2
        // January all 100,000 are read.
        q.ParamByName("D").SetAsDate(dataContagem);
        q.Open();
        benchmark::DoNotOptimize(q.Fields(0).AsFloat() - q.Fields(1).AsFloat());
        q.Close();
        dm->IBTransaction1.CommitRetaining();
    }
}

} // namespace

int main(int argc, char** argv)
{
    return ProgramaBench(
        argc, argv, [](const QString& pasta) {
            tela = std::make_unique<ui::ScriptedInteraction>();
            Prepara(pasta);
        },
        {{"CustoMedio/considerado_100000_movimentos", CustoConsiderado, 3},
         {"Posicao/passada_100000_movimentos", PosicaoPassada},
         {"Historico/ultimos_2", UltimosCustos},
         {"Base/soma_movimentos_apos_contagem", Base}},
        [](const TemposDasRodadas& relatorio, Metas& metas) {
            // Only the complete average is held to a limit. The position and history figures show
            // how its time is divided and have no target of their own.
            metas.Razao("custo_medio/base", relatorio.Razao("CustoMedio", "Base"), 3);
        },
        [] {
            // The reverse of the setup order: the session goes first, then the interaction object.
            dm.reset();
            tela.reset();
        });
}
