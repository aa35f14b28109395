// "Finalizar Contagem" of an open 2,000-item count detail through the plain function (each item edited with
// its comparison stock and posted through the count datasets' rules, then the detail closed), against the
// statements those item rules run per item, bare on prepared queries of the same transaction: the product
// check, the item update, the commit-retain and the item's refresh; then the detail's status update. The
// detail is opened again between runs, untimed. Prints the ratio; aim: within 2x.
#include "ApoioBench.h"
#include "RazaoDeTempos.h"
#include "auxiliary/uDataOut.h"
#include "auxiliary/uDmOut.h"
#include "catalogue/uProdutoContagemLocal.h"
#include "core/uDataMod.h"
#include "core/uSessao.h"
#include "platform/db/db.h"
#include "support/ModeloNovoBanco.h"
#include "support/SessaoTeste.h"
#include <QApplication>
#include <QString>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

constexpr int kItens = 2000;
std::unique_ptr<TdmGlobal> dm;

// Padding to five digits, as in "P00042", keeps text order and numeric order the same.
QString Codigo(int p) { return QString("P%1").arg(p, 5, 10, QChar('0')); }

void Prepara(const QString& pasta)
{
    const QString arquivo = CopiaModeloNovoParaBench(pasta);
    {
        db::Database banco;
        AbreBench(banco, arquivo);
        ExecutaBench(banco, "update EA set PRCONTAGEM = 'P', UGESPECIFICOEMPRESA = 0 where CODIGO = '01'");
        ExecutaBench(banco, "insert into ACEM16CT (CTCODIGO, CTDATACADASTRO, CTSTATUS) values (1, '2025-03-10', 'A')");
        ExecutaBench(banco, "insert into ACEM16CTDT (CTDTCODIGO, CTCODIGO, CTDTDATA, CTDTNUMERO, CTDTSTATUS) "
                            "values (1, 1, '2025-03-10 10:00:00', 1, 'A')");
        db::Transaction tr(&banco);
        tr.StartTransaction();
        db::Query produto(&banco, &tr), item(&banco, &tr);
        produto.SetSQLText("insert into ACEC1101 (CODIGO, DESCRICAO, ESTOQUE, PRCUSTOMEDIO, PCO_VENDA, UNIDADE_MEDIDA) "
                           "values (:C, :D, :E, 2, 5, 'UN')");
        // ESTOQUEATUAL and DIFERENCA start at zero. Both benchmarks fill them, so the setup needs
        // to supply only the counted quantity.
        item.SetSQLText("insert into ACEM16CTIT (CTITCODIGO, CTDTCODIGO, PRCODIGO, CONTAGEM, ESTOQUEATUAL, DIFERENCA) "
                        "values (:K, 1, :C, :Q, 0, 0)");
        for (int p = 1; p <= kItens; ++p) {
            produto.ParamByName("C").SetAsString(Codigo(p));
            produto.ParamByName("D").SetAsString(QString("PRODUTO %1").arg(p, 5, 10, QChar('0')));
            // Stock cycles through 0 to 6 and the count through 0 to 4, so the items mix
            // surpluses, shortages and matches. Item 8 has stock 1 and count 3, item 6 has stock 6
            // and count 1, and item 35 has 0 for both.
            produto.ParamByName("E").SetAsFloat(p % 7);
            produto.ExecSQL();
            item.ParamByName("K").SetAsInteger(p);
            item.ParamByName("C").SetAsString(Codigo(p));
            item.ParamByName("Q").SetAsFloat(p % 5);
            item.ExecSQL();
        }
        tr.Commit();
        banco.Close();
    }
    dm = test::AbreSessaoSysdba(pasta, arquivo);
    bDesligarMensagens = true;
    CriarDataOut();
}

// The detail open again and loaded, as the count window shows it before the finish.
void Reabre()
{
    // Both benchmarks call this before each pass, so they start from the same state. The status is
    // committed before the detail is loaded, so the datasets see it as open. FetchAll then brings
    // in all the items while the clock is stopped.
    db::Query q(&dm->Database1, &dm->IBTransaction1);
    q.SetSQLText("update ACEM16CTDT set CTDTSTATUS = 'A' where CTDTCODIGO = 1");
    q.ExecSQL();
    dm->IBTransaction1.CommitRetaining();
    dmOut->CarregarContagem(1);
    dmOut->QuContProdIT.FetchAll();
}

// The return value is checked in every pass, since a detail that was not open would do no work and
// give a meaningless time. The status is checked once after the loop and so speaks for the last
// pass.
void Finalizar(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        Reabre();
        state.ResumeTiming();
        if (!FinalizarDetalheContagem())
            state.SkipWithError("the detail was not open");
    }
    if (dmOut->QuContProdDT.FieldByName("CTDTSTATUS").AsString() != "F")
        state.SkipWithError("the detail was not finished");
}

void Base(benchmark::State& state)
{
    db::Database& b = dm->Database1;
    db::Transaction& tr = dm->IBTransaction1;
    db::Query itens(&b, &tr), confere(&b, &tr), altera(&b, &tr), refresca(&b, &tr), detalhe(&b, &tr);
    // The left join keeps an item whose product row is absent, and coalesce turns a missing or
    // null stock into 0, so the difference can still be computed.
    itens.SetSQLText("select it.CTITCODIGO, it.PRCODIGO, it.CONTAGEM, coalesce(pr.ESTOQUE, 0) from ACEM16CTIT it "
                     "left join ACEC1101 pr on pr.CODIGO = it.PRCODIGO where it.CTDTCODIGO = 1 order by pr.DESCRICAO");
    confere.SetSQLText("select count(CODIGO) from ACEC1101 where CODIGO = :C");
    // The statement also assigns the key column, so the row is found through a separate OLD_
    // parameter. Base binds both to the same code, which leaves the key unchanged.
    altera.SetSQLText("update ACEM16CTIT set CTITCODIGO = :CTITCODIGO, CTDTCODIGO = :CTDTCODIGO, PRCODIGO = :PRCODIGO, "
                      "CONTAGEM = :CONTAGEM, ESTOQUEATUAL = :ESTOQUEATUAL, DIFERENCA = :DIFERENCA "
                      "where CTITCODIGO = :OLD_CTITCODIGO");
    // This reads one item again with its joined columns. The subquery adds up entries minus exits
    // at the detail's stock location and gives 0 when there are no such rows. The left joins let
    // an item appear even without a product, group or supplier.
    refresca.SetSQLText(
        "select it.*, coalesce(pr.ESTOQUE, 0) as ESTOQUE_GERAL,\n"
        "  coalesce((select sum(coalesce(po.POENTRADA, 0) - coalesce(po.POSAIDA, 0)) from ACEC11PO po\n"
        "    where po.PRCODIGO = it.PRCODIGO and po.LECODIGO = dt.CTDTLOCALESTOQUE), 0) as ESTOQUE_LOCAL,\n"
        "  pr.PRCODIGOFORNECEDOR, pr.OUTRO_CODIGO, pr.DESCRICAO, pr.PRDESCRICAOCOMERCIAL, pr.PRCUSTOMEDIO,\n"
        "  pr.PCO_CUSTO, pr.PCO_VENDA, gr.CODIGO, gr.DESCRICAO, pr.QTDE_PRODUCAO, fo.FNOME\n"
        "from ACEM16CTIT it join ACEM16CTDT dt on dt.CTDTCODIGO = it.CTDTCODIGO\n"
        "left join ACEC1101 pr on pr.CODIGO = it.PRCODIGO left join ACEC1201 gr on gr.CODIGO = pr.GRUPO\n"
        "left join AUGC0501 fo on fo.FCOD = pr.COD_FORNECEDOR where it.CTITCODIGO = :CTITCODIGO");
    detalhe.SetSQLText("update ACEM16CTDT set CTDTSTATUS = 'F' where CTDTCODIGO = 1");
    for (auto _ : state) {
        state.PauseTiming();
        Reabre();
        state.ResumeTiming();
        itens.Open();
        // All rows are fetched before the walk because each item ends with a commit-retain; the
        // loop then moves over rows already held by the query. First goes back to the start after
        // the fetch has run to the end.
        itens.FetchAll();
        for (itens.First(); !itens.Eof(); itens.Next()) {
            const int codigo = itens.Fields(0).AsInteger();
            const double estoque = itens.Fields(3).AsFloat();
            confere.ParamByName("C").SetAsString(itens.Fields(1).AsString());
            confere.Open();
            // An aggregate without grouping returns one row even when nothing matches, so the
            // field can be read without testing for the end.
            benchmark::DoNotOptimize(confere.Fields(0).AsInteger());
            confere.Close();
            altera.ParamByName("CTITCODIGO").SetAsInteger(codigo);
            altera.ParamByName("CTDTCODIGO").SetAsInteger(1);
            altera.ParamByName("PRCODIGO").SetAsString(itens.Fields(1).AsString());
            altera.ParamByName("CONTAGEM").SetAsFloat(itens.Fields(2).AsFloat());
            altera.ParamByName("ESTOQUEATUAL").SetAsFloat(estoque);
            // Counted minus stock: item 8 gives 3 - 1 = 2, a surplus, and item 6 gives 1 - 6 = -5,
            // a shortage.
            altera.ParamByName("DIFERENCA").SetAsFloat(itens.Fields(2).AsFloat() - estoque);
            altera.ParamByName("OLD_CTITCODIGO").SetAsInteger(codigo);
            altera.ExecSQL();
            // The commit belongs inside the loop, because the item rules being compared commit
            // after each item. A pass therefore makes 2,000 of these and one more for the detail.
            // The refresh follows and reads the committed row.
            tr.CommitRetaining();
            refresca.ParamByName("CTITCODIGO").SetAsInteger(codigo);
            refresca.Open();
            benchmark::DoNotOptimize(refresca.Fields(0).AsInteger());
            refresca.Close();
        }
        itens.Close();
        // The detail is closed only after its last item has been written and committed.
        detalhe.ExecSQL();
        tr.CommitRetaining();
    }
}

} // namespace

int main(int argc, char** argv)
{
    // The closing step releases the session explicitly instead of leaving it to static destruction
    // after main.
    return ComparaComBase(argc, argv, Prepara, {"Finalizar/2000", Finalizar}, {"Base/2000", Base}, 3,
                          "finalizar/base", 2, [] { dm.reset(); });
}
