// The product search by application over 50,000 products and 200,000 application rows (type and model
// chosen, "Registros" 100, five band and two location columns) through the window's search, fetching the first
// 100 rows and the count, against the same statement and count run bare on a plain query in the same process.
// Aim: within 2x the baseline.
#include "ApoioBench.h"
#include "RazaoDeTempos.h"
#include "catalogue/uProdutoAplicacao.h"
#include "catalogue/uProdutoAplicacaoSQL.h"
#include "core/uDataMod.h"
#include "platform/db/db.h"
#include "support/ModeloNovoBanco.h"
#include "support/SessaoTeste.h"
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

constexpr int kProdutos = 50000;
constexpr int kAplicacoes = 200000;
std::unique_ptr<TdmGlobal> dm;
std::unique_ptr<TfmProdutoAplicacao> janela;

void Prepara(const QString& pasta)
{
    const QString arquivo = CopiaParaBench(test::ModeloNovoBanco(3).arquivo, pasta);
    {
        db::Database banco;
        AbreBench(banco, arquivo);
        db::Transaction tr(&banco);
        ExecutaBench(banco, "insert into ACEC17PN (PNCODIGO, PNCODIGOSINONIMO, PNDESCRICAO) values (1, 1, 'FILTRO')");
        ExecutaBench(banco, "insert into ACEC17PN (PNCODIGO, PNCODIGOSINONIMO, PNDESCRICAO) values (2, 2, 'CORREIA')");
        for (int m = 1; m <= 20; ++m)
            ExecutaBench(banco, QString("insert into AUGC23EN (ENCODIGO, ENDESCRICAO) values (%1, 'MODELO %1')").arg(m));
        for (int b = 1; b <= 5; ++b)
            ExecutaBench(banco, QString("insert into ACEC11PX (PXCODIGO, PXDESCRICAO) values (%1, 'B%1')").arg(b));
        db::Query produto(&banco, &tr);
        produto.SetSQLText("insert into ACEC1101 (CODIGO, DESCRICAO, UNIDADE_MEDIDA, ESTOQUE) values (:C, :D, 'UN', 5)");
        for (int i = 1; i <= kProdutos; ++i) {
            produto.ParamByName("C").SetAsString(QString::number(i).rightJustified(11, '0'));
            produto.ParamByName("D").SetAsString("PRODUTO " + QString::number(i));
            produto.ExecSQL();
        }
        db::Query aplicacao(&banco, &tr);
        aplicacao.SetSQLText("insert into ACEC11PRAP (PRCODIGO, PRAPSEQUENCIA, PNCODIGO, ENCODIGO) values (:C, :S, :T, :M)");
        for (int i = 1; i <= kAplicacoes; ++i) {
            aplicacao.ParamByName("C").SetAsString(QString::number((i % kProdutos) + 1).rightJustified(11, '0'));
            aplicacao.ParamByName("S").SetAsInteger(i);
            aplicacao.ParamByName("T").SetAsInteger(i % 2 + 1);
            aplicacao.ParamByName("M").SetAsInteger(i % 20 + 1);
            aplicacao.ExecSQL();
        }
        tr.Commit();
        banco.Close();
    }
    dm = test::AbreSessaoSysdba(pasta, arquivo);
    janela = std::make_unique<TfmProdutoAplicacao>();
    janela->findChild<QComboBox*>("dblcTipo")->setCurrentText("FILTRO");
    janela->findChild<QComboBox*>("dblcModelo")->setCurrentText("MODELO 3");
    for (int b = 1; b <= 5; ++b)
        janela->findChild<QLineEdit*>(QString("edFaixa%1").arg(b).toLatin1())->setText(QString::number(b));
    janela->findChild<QLineEdit*>("edEstoqueLocal01")->setText("01");
    janela->findChild<QLineEdit*>("edEstoqueLocal02")->setText("02");
}

void Janela(benchmark::State& state)
{
    for (auto _ : state) {
        janela->PesquisarProdutoAplicacao(janela->quPesquisa);
        for (int n = 0; n < 100 && !janela->quPesquisa.Eof(); ++n)
            janela->quPesquisa.Next();
    }
}

void Base(benchmark::State& state)
{
    const PesquisaAplicacao p = MontaPesquisaAplicacao(janela->Criterios());
    for (auto _ : state) {
        db::Query q(&dm->Database1, &dm->IBTransaction1);
        q.SetSQLText(p.sql);
        q.Open();
        for (int n = 0; n < 100 && !q.Eof(); ++n)
            q.Next();
        q.Close();
        db::Query conta(&dm->Database1, &dm->IBTransaction1);
        conta.SetSQLText(p.sqlContagem);
        conta.Open();
        benchmark::DoNotOptimize(conta.Fields(0).AsInteger());
        conta.Close();
    }
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir pasta;
    Prepara(pasta.path());
    benchmark::RegisterBenchmark("Base/select_e_contagem", Base)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("Pesquisa/por_aplicacao", Janela)->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    TemposDasRodadas relatorio;
    benchmark::RunSpecifiedBenchmarks(&relatorio);
    Metas metas;
    metas.Razao("pesquisa/base", relatorio.Razao("Pesquisa", "Base"), 2);
    benchmark::Shutdown();
    janela.reset();
    dm.reset();
    return metas.Final();
}
