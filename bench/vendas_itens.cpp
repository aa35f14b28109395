// Saving an order of 500 items through quVendaItem (product entry, the whole item save and the after-post with
// its totals and commit-retain), then the header's totals once more, against the same 500 rows by one prepared
// insert each followed by a commit-retain; and the re-save of every item (PVLacoGravacaoItem) against 500 bare
// updates with commit-retain. Aim: within 10x the baseline for both.
#include "ApoioBench.h"
#include "core/uDataMod.h"
#include "core/uExcecao.h"
#include "core/uSessao.h"
#include "platform/db/db.h"
#include "platform/ui/ScriptedInteraction.h"
#include "sales/dmVendas.h"
#include "support/ModeloNovoBanco.h"
#include "support/SessaoTeste.h"
#include <QApplication>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kItens = 500;
constexpr int kProdutos = 50;
std::unique_ptr<TdmGlobal> dm;
std::unique_ptr<ui::ScriptedInteraction> tela;
int pedido = 0;

void Exec(db::Query& q, const QString& sql)
{
    q.SetSQLText(sql);
    q.ExecSQL();
}

void Prepara(const QString& pasta)
{
    const QString arquivo = CopiaParaBench(test::ModeloNovoBanco(3).arquivo, pasta);
    {
        db::Database banco;
        AbreBench(banco, arquivo);
        db::Transaction tr(&banco);
        db::Query q(&banco, &tr);
        Exec(q, "insert into AUGC0301 (CODIGO_CLIENTE, NOME, ESTADO) values ('00001', 'Ana', 'SP')");
        Exec(q, "insert into AFVC0901 (COD_OP, TIPO_OP) values ('1', '2')");
        Exec(q, "update EA set CLAPENASPERMITIDO = 'N'");
        for (int p = 1; p <= kProdutos; ++p)
            Exec(q, QString("insert into ACEC1101 (CODIGO, DESCRICAO, PCO_VENDA, UNIDADE_MEDIDA, ESTOQUE) values "
                            "('P%1', 'Produto %1', %2, 'UN', 1000)")
                        .arg(p)
                        .arg(10 + p * 0.37));
        tr.Commit();
        banco.Close();
    }
    test::PreparaSessao(pasta);
    GravarLinhasArquivo(pasta + "/ArqCam.ini", {arquivo, "[Ultimo_Usuario_Conectado]", "SYSDBA"});
    RegistrarLogin([](TdmGlobal&) {
        IbUserName = "SYSDBA";
        IbPassword = "masterkey";
        return true;
    });
    SetFuncaoEncerramento([](int) {});
    bDesligarMensagens = true;
    tela = std::make_unique<ui::ScriptedInteraction>();
    dm = std::make_unique<TdmGlobal>();
    dm->ArgumentosLinhaComando = {"SISTEMA"};
    dm->DataModuleCreate();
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

void ItensPeloDataset(benchmark::State& state)
{
    for (auto _ : state) {
        const QString numero = NovoPedido();
        TdmVendas& v = *dmVendas();
        v.CarregaPedidoVenda(numero);
        for (int i = 0; i < kItens; ++i) {
            v.quVendaItem.Append();
            v.quVendaItem.FieldByName("CODIGO").SetText(QString("P%1").arg(i % kProdutos + 1));
            v.quVendaItem.FieldByName("QUANTIDADE").SetText("2");
            v.quVendaItem.Post();
        }
        v.PedidoVendaAtualizarTotalizador();
        v.quVenda.Post();
        v.PedidoVendaAtualizarTotalizador();
        benchmark::DoNotOptimize(v.quVenda.FieldByName("VALOR_TOTAL").AsFloat());
        v.quVenda.Cancel();
    }
    state.counters["ms/item"] =
        benchmark::Counter(double(kItens) * state.iterations(), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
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

QString pedidoRevisao;

void RevisaoPeloLaco(benchmark::State& state)
{
    TdmVendas& v = *dmVendas();
    if (pedidoRevisao.isEmpty()) {
        pedidoRevisao = NovoPedido();
        db::Query q(&dm->Database1, &dm->IBTransaction1);
        q.SetSQLText("insert into AVEC85IT (NUMERO_PEDIDO, COD, CODIGO, QUANTIDADE, VALOR, TOTAL_UNIT) values "
                     "(:N, :C, :P, 2, 10, 20)");
        for (int i = 1; i <= kItens; ++i) {
            q.ParamByName("N").SetAsString(pedidoRevisao);
            q.ParamByName("C").SetAsInteger(i);
            q.ParamByName("P").SetAsString(QString("P%1").arg(i % kProdutos + 1));
            q.ExecSQL();
        }
        dm->IBTransaction1.CommitRetaining();
    }
    v.CarregaPedidoVenda(pedidoRevisao);
    for (auto _ : state)
        v.PVLacoGravacaoItem();
    v.quVenda.Cancel();
}

void RevisaoPorUpdate(benchmark::State& state)
{
    for (auto _ : state) {
        db::Query q(&dm->Database1, &dm->IBTransaction1);
        q.SetSQLText("update AVEC85IT set ICMS = 0, IPI = 0 where NUMERO_PEDIDO = :N and COD = :C");
        q.Prepare();
        for (int i = 1; i <= kItens; ++i) {
            q.ParamByName("N").SetAsString(pedidoRevisao);
            q.ParamByName("C").SetAsInteger(i);
            q.ExecSQL();
            dm->IBTransaction1.CommitRetaining();
        }
    }
}

// Prints the ratios of each rule run to its baseline.
class Razao : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs)
            tempos_[r.benchmark_name()] = r.GetAdjustedRealTime();
    }
    void Finalize() override
    {
        ConsoleReporter::Finalize();
        auto t = [this](const char* nome) {
            for (const auto& [k, v] : tempos_)
                if (k.find(nome) != std::string::npos)
                    return v;
            return 0.0;
        };
        if (t("ItensPorInsert") > 0)
            std::printf("Razão itens pelo dataset / inserts: %.2f (meta: até 10); %.3f ms por item\n",
                        t("ItensPeloDataset") / t("ItensPorInsert"), t("ItensPeloDataset") / kItens);
        if (t("RevisaoPorUpdate") > 0)
            std::printf("Razão revisão pelo laço / updates: %.2f (meta: até 10)\n",
                        t("RevisaoPeloLaco") / t("RevisaoPorUpdate"));
    }
private:
    std::map<std::string, double> tempos_;
};

} // namespace

BENCHMARK(ItensPeloDataset)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(ItensPorInsert)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(RevisaoPeloLaco)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(RevisaoPorUpdate)->Unit(benchmark::kMillisecond)->Iterations(2);

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir pasta;
    Prepara(pasta.path());
    benchmark::Initialize(&argc, argv);
    Razao razao;
    benchmark::RunSpecifiedBenchmarks(&razao);
    dm.reset();
    tela.reset();
    return 0;
}
