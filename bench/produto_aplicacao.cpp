// The product search by application over 50,000 products and 200,000 application rows (type and model
// chosen, "Registros" 100, five band and two location columns) through the window's search, fetching the first
// 100 rows and the count, against the same statement and count run bare on a plain query in the same process.
// The database has the indexes of the searches the manual upgrade line makes ("Criado índice ..."), as an
// installation with that many products has: without them each product reads every application row.
// Aim: within 2x the baseline.
#include "ApoioBench.h"
#include "catalogue/uProdutoAplicacao.h"
#include "catalogue/uProdutoAplicacaoSQL.h"
#include "schema/Esquema.h"
#include "schema/NovoBanco.h"
#include "schema/upgrade/PassosManuais.h"
#include <QComboBox>
#include <QLineEdit>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

constexpr int kProdutos = 50000;
constexpr int kAplicacoes = 200000;
std::unique_ptr<TdmGlobal> dm;
std::unique_ptr<TfmProdutoAplicacao> janela;

// The manual line's search indexes, made by the module's own step on the file.
void IndicesDasPesquisas(const QString& arquivo)
{
    db::Database banco;
    AbreBench(banco, arquivo);
    {
        schema::Contexto c;
        c.Database1 = &banco;
        c.iDialetoDB = banco.DBSQLDialect();
        c.iVersaoFB = schema::GeracaoServidor(banco.ServerVersion());
        c.IbUserName = "SYSDBA";
        schema::Esquema e(c);
        schema::Atualizacao10122004(e, true);
        e.CommitRetaining();
    }
    banco.Close();
}

void Prepara(const QString& pasta)
{
    const QString arquivo = BancoBench(pasta, [](db::Database& banco, db::Transaction& tr) {
        ExecutaTodos(banco, tr,
                     {"insert into ACEC17PN (PNCODIGO, PNCODIGOSINONIMO, PNDESCRICAO) values (1, 1, 'FILTRO')",
                      "insert into ACEC17PN (PNCODIGO, PNCODIGOSINONIMO, PNDESCRICAO) values (2, 2, 'CORREIA')"});
        for (int m = 1; m <= 20; ++m)
            ExecutaTodos(banco, tr, {QString("insert into AUGC23EN (ENCODIGO, ENDESCRICAO) values (%1, 'MODELO %1')").arg(m)});
        for (int b = 1; b <= 5; ++b)
            ExecutaTodos(banco, tr, {QString("insert into ACEC11PX (PXCODIGO, PXDESCRICAO) values (%1, 'B%1')").arg(b)});
        InsereLinhas(banco, tr,
                     "insert into ACEC1101 (CODIGO, DESCRICAO, UNIDADE_MEDIDA, ESTOQUE) values (:C, :D, 'UN', 5)",
                     kProdutos, [](int i, db::Query& q) {
                         q.ParamByName("C").SetAsString(QString::number(i + 1).rightJustified(11, '0'));
                         q.ParamByName("D").SetAsString("PRODUTO " + QString::number(i + 1));
                     });
        InsereLinhas(banco, tr,
                     "insert into ACEC11PRAP (PRCODIGO, PRAPSEQUENCIA, PNCODIGO, ENCODIGO) values (:C, :S, :T, :M)",
                     kAplicacoes, [](int k, db::Query& q) {
                         const int i = k + 1;
                         q.ParamByName("C").SetAsString(QString::number((i % kProdutos) + 1).rightJustified(11, '0'));
                         q.ParamByName("S").SetAsInteger(i);
                         q.ParamByName("T").SetAsInteger(i % 2 + 1);
                         q.ParamByName("M").SetAsInteger(i % 20 + 1);
                     });
    });
    IndicesDasPesquisas(arquivo);
    dm = SessaoBench(pasta, arquivo, false);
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
    return ProgramaBench(
        argc, argv, Prepara, {{"Base/select_e_contagem", Base}, {"Pesquisa/por_aplicacao", Janela}},
        [](const TemposDasRodadas& relatorio, Metas& metas) {
            metas.Razao("pesquisa/base", relatorio.Razao("Pesquisa", "Base"), 2);
        },
        [] {
            janela.reset();
            dm.reset();
        });
}
