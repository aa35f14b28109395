// The customer's last purchases filled for a customer with 2,000 orders of 5 items over 1,000 products, against
// the same grouped statement and the same per-product last-item statement run bare for each product, plus the
// sort, in the same process. Prints the ratio; aim: within 2x.
#include "ApoioBench.h"
#include "RazaoDeTempos.h"
#include "auxwindows/uUltComprasCliente.h"
#include "core/uDataMod.h"
#include "core/uSessao.h"
#include "platform/db/db.h"
#include "support/ModeloNovoBanco.h"
#include "support/SessaoTeste.h"
#include <QApplication>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <memory>
#include <vector>

namespace {

// Builds a database in which one customer has bought every product, then times
// PreencheUltimasCompras against the same work written out by hand. Prepara fills and closes the
// file before it opens the session held in dm, and Base runs its queries through that session, so
// the setup has to come first. Base runs kAgrupado once for one row per product, then kUltimo once
// for each of those rows, and sorts the result in memory. Both sides check their row count against
// kProdutos, which holds only because the generated items reach every product.
constexpr int kPedidos = 2000;
constexpr int kItens = 5;
constexpr int kProdutos = 1000;
std::unique_ptr<TdmGlobal> dm;

const char* const kAgrupado =
    "select pr.PRDESCRICAOCOMERCIAL, pr.CODIGO, pr.DESCRICAO, pr.PCO_VENDA,\n"
    "  coalesce(pr.ESTOQUE, 0) - coalesce(pr.QTDE_PRODUCAO, 0) as DISPONIVEL,\n"
    "  sum(it.VALOR) as TODOSVALORES, sum(it.QUANTIDADE) as TODASQUANTIDADE\n"
    "from AVEC8501 pv\njoin AVEC85IT it on it.NUMERO_PEDIDO = pv.NUMERO_PEDIDO\njoin ACEC1101 pr on pr.CODIGO = it.CODIGO\n"
    "where pv.CODIGO_CLIENTE = :CLIENTE\n"
    "group by pr.PRDESCRICAOCOMERCIAL, pr.CODIGO, pr.DESCRICAO, pr.PCO_VENDA, 5\norder by pr.DESCRICAO";
// The order number settles ties on the date, which the data does produce. P00007 is in orders 1,
// 201, 401 and so on up to 1801; the latest date falls on 201, 801 and 1401 alike, and 1401 is the
// one returned.
const char* const kUltimo =
    "select first 1 it.VEITCAMPOFILTRO, pv.DATA_EMISSAO, it.QUANTIDADE, it.VEITVALORCOMDESCONTO\n"
    "from AVEC85IT it join AVEC8501 pv on pv.NUMERO_PEDIDO = it.NUMERO_PEDIDO\n"
    "where it.CODIGO = :PRODUTO and pv.CODIGO_CLIENTE = :CLIENTE\norder by pv.DATA_EMISSAO desc, pv.NUMERO_PEDIDO desc";

void Prepara(const QString& pasta)
{
    const QString arquivo = CopiaModeloNovoParaBench(pasta);
    {
        // The inner scope ends the loading connection, its transaction and its queries before the
        // session opens the same file.
        db::Database banco;
        AbreBench(banco, arquivo);
        ExecutaBench(banco, "insert into AUGC0301 (CODIGO_CLIENTE, NOME) values ('00001', 'CLIENTE UM')");
        db::Transaction tr(&banco);
        tr.StartTransaction();
        db::Query produto(&banco, &tr), pedido(&banco, &tr), item(&banco, &tr);
        produto.SetSQLText("insert into ACEC1101 (CODIGO, DESCRICAO, PCO_VENDA, ESTOQUE) values (:C, :D, :V, 10)");
        pedido.SetSQLText("insert into AVEC8501 (NUMERO_PEDIDO, VELOCAL, CODIGO_CLIENTE, DATA_EMISSAO) "
                          "values (:N, '01', '00001', :D)");
        item.SetSQLText("insert into AVEC85IT (NUMERO_PEDIDO, COD, CODIGO, QUANTIDADE, VALOR, VEITVALORCOMDESCONTO, "
                        "VEITCAMPOFILTRO) values (:N, :S, :C, :Q, :V, :V, :F)");
        for (int p = 1; p <= kProdutos; ++p) {
            produto.ParamByName("C").SetAsString(QString("P%1").arg(p, 5, 10, QChar('0')));
            produto.ParamByName("D").SetAsString(QString("PRODUTO %1").arg(p));
            produto.ParamByName("V").SetAsFloat(10 + p % 90);
            produto.ExecSQL();
        }
        for (int n = 1; n <= kPedidos; ++n) {
            const QString numero = QString("%1").arg(n, 5, 10, QChar('0'));
            pedido.ParamByName("N").SetAsString(numero);
            // Dates repeat every 300 orders, so orders 1, 301 and 601 all fall on 2 January 2024.
            pedido.ParamByName("D").SetAsDateTime(QDateTime(QDate(2024, 1, 1).addDays(n % 300), QTime(0, 0)));
            pedido.ExecSQL();
            for (int s = 1; s <= kItens; ++s) {
                item.ParamByName("N").SetAsString(numero);
                item.ParamByName("S").SetAsInteger(s);
                // n * kItens + s runs through 10,000 consecutive values, 6 to 10005, so each of
                // the 1,000 products is bought exactly ten times. Order 1, item 1 gives 6 % 1000 +
                // 1 = 7, or P00007; order 199, item 5 gives 1000 % 1000 + 1, or P00001. Changing
                // the sizes can leave products without a purchase and fail the row checks.
                item.ParamByName("C").SetAsString(QString("P%1").arg((n * kItens + s) % kProdutos + 1, 5, 10, QChar('0')));
                item.ParamByName("Q").SetAsFloat(1 + s);
                item.ParamByName("V").SetAsFloat(5 + s);
                // Gives B, C, A, B, C for items 1 to 5. A product always falls on the same item
                // position, so its letter is the same in all ten purchases.
                item.ParamByName("F").SetAsString(QString(QChar('A' + s % 3)));
                item.ExecSQL();
            }
        }
        tr.Commit();
        banco.Close();
    }
    dm = test::AbreSessaoSysdba(pasta, arquivo);
    bDesligarMensagens = true;
}

void Preenchimento(benchmark::State& state)
{
    // The table is kept across runs, so the count below would also fail if rows of the previous
    // run stayed in it.
    db::MemTable t{"cdsBench"};
    for (auto _ : state) {
        PreencheUltimasCompras(t, "00001");
        if (t.RecordCount() != kProdutos)
            state.SkipWithError("not every product listed");
    }
}

void Base(benchmark::State& state)
{
    struct Linha {
        QString codigo, descricao, rotatividade;
        double valor;
    };
    // Both queries are created and given their text once, outside the timed loop; only the
    // parameters change afterwards.
    db::Query g(&dm->Database1, &dm->IBTransaction1, "quBaseAgrupado"), u(&dm->Database1, &dm->IBTransaction1, "quBaseUltimo");
    g.SetSQLText(kAgrupado);
    u.SetSQLText(kUltimo);
    for (auto _ : state) {
        std::vector<Linha> linhas;
        g.Close();
        g.ParamByName("CLIENTE").SetAsString("00001");
        g.Open();
        for (; !g.Eof(); g.Next())
            linhas.push_back({g.Fields(1).AsString(), g.Fields(2).AsString(), {}, g.Fields(5).AsFloat()});
        g.Close();
        for (Linha& l : linhas) {
            u.Close();
            u.ParamByName("PRODUTO").SetAsString(l.codigo);
            u.ParamByName("CLIENTE").SetAsString("00001");
            u.Open();
            if (!u.IsEmpty())
                l.rotatividade = u.Fields(0).AsString();
        }
        u.Close();
        // Orders by letter, then by description, both ignoring case. Descriptions compare as text,
        // so within one letter PRODUTO 10 comes before PRODUTO 4.
        std::stable_sort(linhas.begin(), linhas.end(), [](const Linha& a, const Linha& b) {
            const int r = QString::compare(a.rotatividade, b.rotatividade, Qt::CaseInsensitive);
            return r != 0 ? r < 0 : QString::compare(a.descricao, b.descricao, Qt::CaseInsensitive) < 0;
        });
        if (int(linhas.size()) != kProdutos)
            state.SkipWithError("not every product listed");
        benchmark::DoNotOptimize(linhas.data());
    }
}

} // namespace

int main(int argc, char** argv)
{
    return ComparaComBase(argc, argv, Prepara, {"Preenchimento/1000", Preenchimento}, {"Base/1000", Base}, 3, "preenchimento/base", 2,
                          [] { dm.reset(); });
}
