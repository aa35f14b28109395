// An item posted through quVendaItem (product entry, the whole item save, the after-post with its totals and
// commit-retain) on an order of 500 items against the same post on an order of 10 items, in the same run. The
// totals each post recomputes must reflect every item of the order and the products they name as they stand
// (the rule's item aggregate statements read the whole order); the kept sums the post uses still read every item
// once, by the cheapest statements that see any change (a count of the items with their record versions, and the
// versions of the operations and products they name). That read is recorded on each order and replayed bare
// ("Conferencia", timed just after the order's load, as the post meets it): it grows with the order by its
// nature, as the rule's own aggregate read (also replayed bare, "Leitura") does. The aim: the post less that bare
// read must not grow with the order (within 1.5x); the whole post's ratio is printed beside, held to no aim,
// since the faster the fixed part of a post gets the larger that share of it grows. The same for the re-save of
// every item of the order (PVLacoGravacaoItem), per item.
// Beside them, the old ratios against bare rows: 500 items posted one by one against 500 prepared inserts with
// commit-retain, and the re-save against 500 bare updates (old aim 10x: the bare rows leave out the product
// look-ups, the price, stock and reservation rules and the totals that each item's save must run).
#include "ApoioBench.h"
#include "core/uExcecao.h"
#include "platform/ui/ScriptedInteraction.h"
#include "Reproducao.h"
#include "sales/dmVendas.h"
#include "sales/dmVendasSomasItens.h"
#include <QString>
#include <QStringList>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <memory>
#include <stdexcept>
#include <vector>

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

// The item aggregate statements the totals read the order with, recorded once on the order and replayed bare.
std::unique_ptr<Reproducao> agregadoPequeno, agregadoGrande;

std::unique_ptr<Reproducao> AgregadoDo(const QString& numero)
{
    const vendas::FiltrosSomas f = vendas::FiltrosDaEmpresa(*dm);
    db::Query q(&dm->Database1, &dm->IBTransaction1);
    return std::make_unique<Reproducao>(dm->Database1, Reproducao::Grava([&] {
        benchmark::DoNotOptimize(
            vendas::SomasPorAgregado(q, numero, f.semCancelados, f.semColecaoFechada).Soma("TOTAL"));
    }));
}

// The read of the whole order the kept sums make when nothing changed (a post makes it once), recorded once
// on the order and replayed bare.
std::unique_ptr<Reproducao> conferenciaPequeno, conferenciaGrande;

std::unique_ptr<Reproducao> ConferenciaDo(const QString& numero)
{
    const vendas::FiltrosSomas f = vendas::FiltrosDaEmpresa(*dm);
    vendas::SomasItensPedido somas(*dm);
    somas.Calcula(numero, f.semCancelados, f.semColecaoFechada, f.comPesos);
    auto gravadas = Reproducao::Grava([&] {
        benchmark::DoNotOptimize(somas.Calcula(numero, f.semCancelados, f.semColecaoFechada, f.comPesos).Soma("TOTAL"));
    });
    if (somas.LeiturasCompletas() != 1)
        throw std::runtime_error("the kept sums read the order whole again: no check to record");
    return std::make_unique<Reproducao>(dm->Database1, std::move(gravadas));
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
    conferenciaPequeno = ConferenciaDo(pedidoPequeno);
    conferenciaGrande = ConferenciaDo(pedidoGrande);
}

// The order loaded with all its items read, as the window has it after stepping to its last item.
void CarregaPedido(TdmVendas& v, const QString& numero)
{
    v.quVendaItem.Close();
    v.CarregaPedidoVenda(numero);
    v.quVendaItem.Last();
}

// Posts on the two orders in turn, and the bare replays of their reads, timed one by one: the host runs in
// spells of different speed, and sides timed apart would compare different spells. Outside the timing the
// posted item goes again and the order is loaded as it was, so every post meets an order of the same size; and
// the timed posts of an order follow two untimed ones on it, as a clerk's post follows the ones before (the kept
// sums are the typed order's: the first post after another order reads it whole, the next prepares its checks).
// Each repetition keeps its mean times (ms).
struct Pares {
    double post10 = 0, post500 = 0, conferencia10 = 0, conferencia500 = 0;
};
std::vector<Pares> repeticoesPares;
constexpr int kPostsPorVez = 5;   // on one order, the first two untimed

template <class F> double Cronometra(F&& f)
{
    const auto t0 = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

double PostNoPedido(TdmVendas& v, const QString& numero, int i)
{
    CarregaPedido(v, numero);
    // a product the order already holds, on both orders (a new one prepares the products' check again)
    const double ms = Cronometra([&] { PostaItem(v, numero == pedidoPequeno ? i % kPoucos : i); });
    const int cod = v.quVendaItem.FieldByName("COD").AsInteger();
    db::Query q(&dm->Database1, &dm->IBTransaction1);
    q.SetSQLText("delete from AVEC85IT where NUMERO_PEDIDO = :N and COD = :C");
    q.ParamByName("N").SetAsString(numero);
    q.ParamByName("C").SetAsInteger(cod);
    q.ExecSQL();
    dm->IBTransaction1.CommitRetaining();
    v.quVenda.Cancel();
    RecolheVersoes(*dm, {"AVEC85IT"});   // the deleted item leaves nothing the next post reads
    return ms;
}

// The bare read timed where the post meets it: just after the order's load, whose rows leave the processor's
// caches as a post finds them. Replayed straight after another replay, the 500-item read ran about a sixth
// faster than inside the post, and that difference was counted as the post's own growth.
double TempoDaReproducao(TdmVendas& v, const QString& numero, Reproducao& r)
{
    CarregaPedido(v, numero);
    const double ms = Cronometra([&] { r.Executa(); });
    r.Encerra();
    return ms;
}

void PostsEmPares(benchmark::State& state)
{
    TdmVendas& v = *dmVendas();
    Pares soma;
    int i = 0;
    for (auto _ : state) {
        state.PauseTiming();
        for (const QString* numero : {&pedidoPequeno, &pedidoGrande}) {
            double& post = numero == &pedidoPequeno ? soma.post10 : soma.post500;
            for (int k = 0; k < kPostsPorVez; ++k) {
                const double ms = PostNoPedido(v, *numero, i++);
                if (k >= 2)
                    post += ms;
            }
        }
        soma.conferencia10 += TempoDaReproducao(v, pedidoPequeno, *conferenciaPequeno);
        soma.conferencia500 += TempoDaReproducao(v, pedidoGrande, *conferenciaGrande);
        state.ResumeTiming();
    }
    v.quVenda.Cancel();
    const double n = double(state.iterations()), posts = n * (kPostsPorVez - 2);
    repeticoesPares.push_back(
        {soma.post10 / posts, soma.post500 / posts, soma.conferencia10 / n, soma.conferencia500 / n});
    state.counters["post_10_ms"] = soma.post10 / posts;
    state.counters["post_500_ms"] = soma.post500 / posts;
}

// The median over the repetitions of a figure of each one.
template <class F> double Mediana(F&& figura)
{
    std::vector<double> v;
    for (const Pares& p : repeticoesPares)
        v.push_back(figura(p));
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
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
        {{"Post/pares_10_e_500_itens", PostsEmPares, 20},
         {"Revisao/pedido_10_itens", [](benchmark::State& s) { RevisaoDoPedido(s, pedidoPequeno, kPoucos); }, 20},
         {"Revisao/pedido_500_itens", [](benchmark::State& s) { RevisaoDoPedido(s, pedidoGrande, kItens); }, 1},
         {"Leitura/pedido_10_itens", [](benchmark::State& s) { agregadoPequeno->Mede(s); }, 20},
         {"Leitura/pedido_500_itens", [](benchmark::State& s) { agregadoGrande->Mede(s); }, 20},
         {"ItensPeloDataset/500_itens", ItensPeloDataset, 1},
         {"ItensPorInsert/500_itens", ItensPorInsert, 2},
         {"RevisaoPorUpdate/500_itens", RevisaoPorUpdate, 2}},
        [](const TemposDasRodadas& relatorio, Metas& metas) {
            const double revisao500 = relatorio.Tempo("Revisao/pedido_500_itens") / kItens,
                         revisao10 = relatorio.Tempo("Revisao/pedido_10_itens") / kPoucos,
                         leitura500 = relatorio.Tempo("Leitura/pedido_500_itens"),
                         leitura10 = relatorio.Tempo("Leitura/pedido_10_itens");
            std::printf("a post, median of the repetitions' means: %.3f ms on a 500-item order, %.3f on a 10-item one; "
                        "the read of the order it makes, bare: %.3f ms on 500 items, %.3f on 10; the rule's aggregate "
                        "read, bare (best): %.3f ms on 500 items, %.3f on 10\n",
                        Mediana([](const Pares& p) { return p.post500; }),
                        Mediana([](const Pares& p) { return p.post10; }),
                        Mediana([](const Pares& p) { return p.conferencia500; }),
                        Mediana([](const Pares& p) { return p.conferencia10; }), leitura500, leitura10);
            agregadoGrande->Imprime("leitura do pedido de 500 itens");
            conferenciaGrande->Imprime("conferencia do pedido de 500 itens");
            metas.Razao("post_500/post_10 less the order's read",
                        Mediana([](const Pares& p) {
                            const double proprio10 = p.post10 - p.conferencia10;
                            return proprio10 > 0 && p.conferencia500 > 0 ? (p.post500 - p.conferencia500) / proprio10
                                                                         : 0;
                        }),
                        1.5);
            metas.SemMeta("post_500/post_10",
                          Mediana([](const Pares& p) { return p.post10 > 0 ? p.post500 / p.post10 : 0; }));
            metas.Razao("revisao_por_item_500/10", revisao10 > 0 ? revisao500 / revisao10 : 0, 1.5);
            metas.Antiga("itens_dataset/inserts", relatorio.Razao("ItensPeloDataset", "ItensPorInsert"), 10);
            metas.Antiga("revisao/updates", relatorio.Razao("Revisao/pedido_500_itens", "RevisaoPorUpdate"), 10);
        },
        [] {
            agregadoPequeno.reset();
            agregadoGrande.reset();
            conferenciaPequeno.reset();
            conferenciaGrande.reset();
            dm.reset();
            tela.reset();
        });
}
