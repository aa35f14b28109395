// An item posted through quVendaItem (product entry, the whole item save, the after-post with its totals and
// commit-retain) on an order of 500 items against the same post on an order of 10 items, in the same run: the
// post must not grow with the order (aim: within 1.5x). The same for the re-save of every item of the order
// (PVLacoGravacaoItem), per item. The totals each save recomputes read the whole order (the rule's item aggregate
// statement); that read, recorded on each order and replayed bare, is printed beside: it is what grows with the
// order by its nature, and the kept sums the save uses cost less than it. Beside them, the old ratios against
// bare rows: 500 items posted one by one against 500 prepared inserts with commit-retain, and the re-save
// against 500 bare updates (old aim 10x: the bare rows leave out the product look-ups, the price, stock and
// reservation rules and the totals that each item's save must run).
#include "ApoioBench.h"
#include "core/uExcecao.h"
#include "platform/ui/ScriptedInteraction.h"
#include "Reproducao.h"
#include "sales/dmVendas.h"
#include "sales/dmVendasSomasItens.h"
#include <QString>
#include <QStringList>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <memory>

namespace {

constexpr int kItens = 500;
constexpr int kPoucos = 10;
constexpr int kProdutos = 50;
std::unique_ptr<TdmGlobal> dm;
std::unique_ptr<ui::ScriptedInteraction> tela;
int pedido = 0;
QString pedidoPequeno, pedidoGrande;   // orders of kPoucos and kItens items posted through the dataset

void Exec(db::Query& q, const QString& sql)
{
    q.SetSQLText(sql);
    q.ExecSQL();
}

QString NovoPedido()
{
    const QString numero = QString("%1").arg(++pedido, 10, 10, QChar('0'));
    db::Query q(&dm->Database1, &dm->IBTransaction1);
    Exec(q, "insert into AVEC8501 (NUMERO_PEDIDO, VELOCAL, AUX2, CODIGO_CLIENTE, OPERACAO, DATA_EMISSAO) values ('" + numero +
                "', '01', '0', '00001', '1', current_date)");
    dm->IBTransaction1.CommitRetaining();
    return numero;
}

// One item typed and saved as the window does: product, quantity, post.
void PostaItem(TdmVendas& v, int i)
{
    v.quVendaItem.Append();
    v.quVendaItem.FieldByName("CODIGO").SetText(QString("P%1").arg(i % kProdutos + 1));
    v.quVendaItem.FieldByName("QUANTIDADE").SetText("2");
    v.quVendaItem.Post();
}

// A new order with `itens` items posted through the dataset, and its header saved.
QString PedidoPeloDataset(int itens)
{
    const QString numero = NovoPedido();
    TdmVendas& v = *dmVendas();
    v.CarregaPedidoVenda(numero);
    for (int i = 0; i < itens; ++i)
        PostaItem(v, i);
    v.PedidoVendaAtualizarTotalizador();
    v.quVenda.Post();
    dm->IBTransaction1.CommitRetaining();
    return numero;
}

// The item aggregate statements the totals read the order with (the company's switches as the rule reads them),
// recorded once on the order and replayed bare.
std::unique_ptr<Reproducao> agregadoPequeno, agregadoGrande;

std::unique_ptr<Reproducao> AgregadoDo(const QString& numero)
{
    auto emp = [](const char* c) { return dm->ParamEmpresa(c).trimmed().toUpper(); };
    const bool semCancelados = emp("PVLIBERATOTALITEM") == "C";
    const QString generico = emp("GPITEMGENERICO");
    const bool semColecao = emp("NFDADOSRODAPE") == "Z" || generico == "1" || generico == "2" || generico == "3" ||
                            emp("UGESPECIFICOEMPRESA").toInt() == 29;
    db::Query q(&dm->Database1, &dm->IBTransaction1);
    return std::make_unique<Reproducao>(dm->Database1, Reproducao::Grava([&] {
        benchmark::DoNotOptimize(vendas::SomasPorAgregado(q, numero, semCancelados, semColecao).Soma("TOTAL"));
    }));
}

void Prepara(const QString& pasta)
{
    const QString arquivo = BancoBench(pasta, [](db::Database& banco, db::Transaction& tr) {
        ExecutaTodos(banco, tr,
                     {"insert into AUGC0301 (CODIGO_CLIENTE, NOME, ESTADO) values ('00001', 'Ana', 'SP')",
                      "insert into AFVC0901 (COD_OP, TIPO_OP) values ('1', '2')", "update EA set CLAPENASPERMITIDO = 'N'"});
        for (int p = 1; p <= kProdutos; ++p)
            ExecutaTodos(banco, tr,
                         {QString("insert into ACEC1101 (CODIGO, DESCRICAO, PCO_VENDA, UNIDADE_MEDIDA, ESTOQUE) values "
                                  "('P%1', 'Produto %1', %2, 'UN', 1000)")
                              .arg(p)
                              .arg(10 + p * 0.37)});
    });
    tela = std::make_unique<ui::ScriptedInteraction>();
    dm = SessaoBench(pasta, arquivo);
    pedidoPequeno = PedidoPeloDataset(kPoucos);
    pedidoGrande = PedidoPeloDataset(kItens);
    agregadoPequeno = AgregadoDo(pedidoPequeno);
    agregadoGrande = AgregadoDo(pedidoGrande);
}

// The order loaded with all its items read, as the window has it after stepping to its last item.
void CarregaPedido(TdmVendas& v, const QString& numero)
{
    v.quVendaItem.Close();
    v.CarregaPedidoVenda(numero);
    v.quVendaItem.Last();
}

// One more item posted on the order; outside the timing the item goes again and the order is loaded as it
// was, so every post meets an order of the same size.
void PostNoPedido(benchmark::State& state, const QString& numero)
{
    TdmVendas& v = *dmVendas();
    CarregaPedido(v, numero);
    int i = 0;
    for (auto _ : state) {
        PostaItem(v, i++);
        state.PauseTiming();
        const int cod = v.quVendaItem.FieldByName("COD").AsInteger();
        db::Query q(&dm->Database1, &dm->IBTransaction1);
        q.SetSQLText("delete from AVEC85IT where NUMERO_PEDIDO = :N and COD = :C");
        q.ParamByName("N").SetAsString(numero);
        q.ParamByName("C").SetAsInteger(cod);
        q.ExecSQL();
        dm->IBTransaction1.CommitRetaining();
        v.quVenda.Cancel();
        RecolheVersoes(*dm, {"AVEC85IT"});   // the deleted item leaves nothing the next post reads
        CarregaPedido(v, numero);
        state.ResumeTiming();
    }
    v.quVenda.Cancel();
}

// Every item of the order re-saved through its save rule; the time per item.
void RevisaoDoPedido(benchmark::State& state, const QString& numero, int itens)
{
    TdmVendas& v = *dmVendas();
    CarregaPedido(v, numero);
    for (auto _ : state)
        v.PVLacoGravacaoItem();
    v.quVenda.Cancel();
    state.counters["itens"] = itens;
    state.SetItemsProcessed(state.iterations() * itens);
}

void ItensPeloDataset(benchmark::State& state)
{
    for (auto _ : state) {
        const QString numero = NovoPedido();
        TdmVendas& v = *dmVendas();
        v.quVendaItem.Close();
        v.CarregaPedidoVenda(numero);
        for (int i = 0; i < kItens; ++i)
            PostaItem(v, i);
        v.PedidoVendaAtualizarTotalizador();
        v.quVenda.Post();
        v.PedidoVendaAtualizarTotalizador();
        benchmark::DoNotOptimize(v.quVenda.FieldByName("VALOR_TOTAL").AsFloat());
        v.quVenda.Cancel();
    }
}

void ItensPorInsert(benchmark::State& state)
{
    for (auto _ : state) {
        const QString numero = NovoPedido();
        db::Query q(&dm->Database1, &dm->IBTransaction1);
        q.SetSQLText("insert into AVEC85IT (NUMERO_PEDIDO, COD, CODIGO, QUANTIDADE, VALOR, TOTAL_UNIT) values "
                     "(:N, :C, :P, 2, 10, 20)");
        q.Prepare();
        for (int i = 1; i <= kItens; ++i) {
            q.ParamByName("N").SetAsString(numero);
            q.ParamByName("C").SetAsInteger(i);
            q.ParamByName("P").SetAsString(QString("P%1").arg(i % kProdutos + 1));
            q.ExecSQL();
            dm->IBTransaction1.CommitRetaining();
        }
    }
}

void RevisaoPorUpdate(benchmark::State& state)
{
    for (auto _ : state) {
        db::Query q(&dm->Database1, &dm->IBTransaction1);
        q.SetSQLText("update AVEC85IT set ICMS = 0, IPI = 0 where NUMERO_PEDIDO = :N and COD = :C");
        q.Prepare();
        for (int i = 1; i <= kItens; ++i) {
            q.ParamByName("N").SetAsString(pedidoGrande);
            q.ParamByName("C").SetAsInteger(i);
            q.ExecSQL();
            dm->IBTransaction1.CommitRetaining();
        }
    }
}

} // namespace

int main(int argc, char** argv)
{
    return ProgramaBench(
        argc, argv, Prepara,
        {{"Post/pedido_10_itens", [](benchmark::State& s) { PostNoPedido(s, pedidoPequeno); }, 20},
         {"Post/pedido_500_itens", [](benchmark::State& s) { PostNoPedido(s, pedidoGrande); }, 20},
         {"Revisao/pedido_10_itens", [](benchmark::State& s) { RevisaoDoPedido(s, pedidoPequeno, kPoucos); }, 20},
         {"Revisao/pedido_500_itens", [](benchmark::State& s) { RevisaoDoPedido(s, pedidoGrande, kItens); }, 1},
         {"Leitura/pedido_10_itens", [](benchmark::State& s) { agregadoPequeno->Mede(s); }, 20},
         {"Leitura/pedido_500_itens", [](benchmark::State& s) { agregadoGrande->Mede(s); }, 20},
         {"ItensPeloDataset/500_itens", ItensPeloDataset, 1},
         {"ItensPorInsert/500_itens", ItensPorInsert, 2},
         {"RevisaoPorUpdate/500_itens", RevisaoPorUpdate, 2}},
        [](const TemposDasRodadas& relatorio, Metas& metas) {
            const double post500 = relatorio.Tempo("Post/pedido_500_itens"), post10 = relatorio.Tempo("Post/pedido_10_itens"),
                         revisao500 = relatorio.Tempo("Revisao/pedido_500_itens") / kItens,
                         revisao10 = relatorio.Tempo("Revisao/pedido_10_itens") / kPoucos,
                         leitura500 = relatorio.Tempo("Leitura/pedido_500_itens"),
                         leitura10 = relatorio.Tempo("Leitura/pedido_10_itens");
            std::printf("%.3f ms per item posted on a 500-item order; the order's read for its totals, bare: %.3f ms "
                        "on 500 items, %.3f ms on 10\n",
                        post500, leitura500, leitura10);
            agregadoGrande->Imprime("leitura do pedido de 500 itens");
            metas.Razao("post_500/post_10", post10 > 0 ? post500 / post10 : 0, 1.5);
            metas.Razao("revisao_por_item_500/10", revisao10 > 0 ? revisao500 / revisao10 : 0, 1.5);
            metas.Antiga("itens_dataset/inserts", relatorio.Razao("ItensPeloDataset", "ItensPorInsert"), 10);
            metas.Antiga("revisao/updates", relatorio.Razao("Revisao/pedido_500_itens", "RevisaoPorUpdate"), 10);
        },
        [] {
            agregadoPequeno.reset();
            agregadoGrande.reset();
            dm.reset();
            tela.reset();
        });
}
