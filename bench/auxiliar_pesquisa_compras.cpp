// The purchase-order search with "Situação" "Parcialmente Entregue" over 20,000 orders of 5 items each, the first
// 100 rows the grid shows with their delivery status, against, in the same process, the same final statement
// fetched bare for the same 100 rows plus the status aggregate run bare for each of them. Prints the ratio;
// aim: within 2x.
#include "ApoioBench.h"
#include "RazaoDeTempos.h"
#include "auxwindows/uPesqComp.h"
#include "core/uDataMod.h"
#include "core/uSessao.h"
#include "platform/db/db.h"
#include "support/ModeloNovoBanco.h"
#include "support/SessaoTeste.h"
#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

constexpr int kOrdens = 20000;
constexpr int kItens = 5;
constexpr int kMostradas = 100;
// Opened by Prepara and shared by both sides, which only read, so one database serves them.
std::unique_ptr<TdmGlobal> dm;

void Prepara(const QString& pasta)
{
    const QString arquivo = CopiaModeloNovoParaBench(pasta);
    {
        db::Database banco;
        AbreBench(banco, arquivo);
        ExecutaBench(banco, "insert into AUGC0501 (FCOD, FNOME, FTIPO) values ('00003', 'RECICLA LTDA', 'F')");
        db::Transaction tr(&banco);
        tr.StartTransaction();
        db::Query ordem(&banco, &tr), item(&banco, &tr);
        ordem.SetSQLText("insert into ACOC8001 (NUMERO_PEDIDO, BAIXADO, CODIGO_FORNECEDOR, LOCAL_PEDIDO) "
                         "values (:N, 'O', '00003', '01')");
        item.SetSQLText("insert into ACOC80IT (NUMERO_PEDIDO, SEQ, CODIGO, QUANTIDADE, QUANTIDADE_RECEBIDA) "
                        "values (:N, :S, 'P1', 10, :R)");
        for (int n = 1; n <= kOrdens; ++n) {
            ordem.ParamByName("N").SetAsInteger(n);
            ordem.ExecSQL();
            // a quarter of the orders partly received, a quarter received, the rest open
            for (int s = 1; s <= kItens; ++s) {
                item.ParamByName("N").SetAsInteger(n);
                item.ParamByName("S").SetAsInteger(s);
                // For n % 4 == 0 only the first item is received, 10 of the order's 50 units. For
                // n % 4 == 1 all 50 are, and for 2 and 3 none. That leaves 5,000 partly delivered
                // orders for the filter to find, well above the 100 rows read.
                item.ParamByName("R").SetAsFloat(n % 4 == 0 ? (s == 1 ? 10 : 0) : n % 4 == 1 ? 10 : 0);
                item.ExecSQL();
            }
        }
        tr.Commit();
        banco.Close();
    }
    dm = test::AbreSessaoSysdba(pasta, arquivo);
    bDesligarMensagens = true;
}

// One source for both sides, so the window and the bare statement search by the same condition.
FiltroCompras Filtro()
{
    FiltroCompras f;
    f.situacao = "Parcialmente Entregue";
    return f;
}

void Pesquisa(benchmark::State& state)
{
    // Built, and given its filter, before the loop: only the search itself is timed.
    TfmPesquisaCompras janela;
    janela.SetFiltro(Filtro());
    for (auto _ : state) {
        janela.BitBtn1Click();
        db::Query& q = janela.quConsulta;
        int n = 0;
        // Reading the "Entrega" column of each row is what brings the delivery status into the
        // timing; the base pays for the same thing with its aggregate.
        for (q.First(); !q.Eof() && n < kMostradas; q.Next(), ++n)
            benchmark::DoNotOptimize(q.FieldByName("Entrega").AsString());
        if (n != kMostradas)
            state.SkipWithError("fewer rows than the grid shows");
        q.Close();
    }
}

void Base(benchmark::State& state)
{
    db::Transaction leitura(&dm->Database1);
    leitura.Params = {"read", "read_committed", "rec_version", "nowait"};
    db::Query q(&dm->Database1, &leitura, "quBase"), status(&dm->Database1, &leitura, "quBaseStatus");
    // Only prepares the statement and its filter in q; the opening is done inside the loop, under
    // the base's own transaction.
    MontaPesquisaCompras(q, Filtro());
    // Order 4, for instance, gives 50 ordered, 10 received and 4 items still pending. The coalesce
    // makes an item with no received quantity count as pending, where a null comparison would
    // leave it out.
    status.SetSQLText("select sum(QUANTIDADE), sum(QUANTIDADE_RECEBIDA), "
                      "sum(case when QUANTIDADE > coalesce(QUANTIDADE_RECEBIDA, 0) then 1 else 0 end) "
                      "from ACOC80IT where NUMERO_PEDIDO = :NUMERO");
    for (auto _ : state) {
        leitura.StartTransaction();
        q.Open();
        int n = 0;
        // The aggregate runs once per row shown, 100 times a run, while q stays open. It is closed
        // after each reading so that the next order number can be bound.
        for (q.First(); !q.Eof() && n < kMostradas; q.Next(), ++n) {
            status.ParamByName("NUMERO").SetAsInteger(q.FieldByName("NUMERO_PEDIDO").AsInteger());
            status.Open();
            benchmark::DoNotOptimize(status.Fields(1).AsFloat());
            status.Close();
        }
        if (n != kMostradas)
            state.SkipWithError("fewer rows than the grid shows");
        q.Close();
        // Commits only after both queries are closed, and the next run starts the transaction
        // again.
        leitura.Commit();
    }
}

} // namespace

int main(int argc, char** argv)
{
    return ComparaComBase(argc, argv, Prepara, {"Pesquisa/20000", Pesquisa}, {"Base/20000", Base}, 3, "pesquisa/base", 2,
                          [] { dm.reset(); });
}
