// The customer search of the generic search window over 100,000 customers ("Contendo" on Nome, a rare and
// a common word, with and without the count), through Pesquisar with the grid attached (building, opening,
// the grid's first page, the count), against the same final statement and count on plain queries fetching
// the same rows, in the same run. Aim: within 2x the baseline.
#include "ApoioBench.h"
#include "RazaoDeTempos.h"
#include "core/uDataMod.h"
#include "core/uExcecao.h"
#include "core/uSessao.h"
#include "platform/db/db.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Edits.h"
#include "search/uPesquisaGeral.h"
#include "search/uPesquisaGeralSQL.h"
#include "support/ModeloNovoBanco.h"
#include "support/SessaoTeste.h"
#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <memory>
#include <QString>
#include <QStringList>
#include <utility>
#include <string>
#include <exception>

namespace {

constexpr int kClientes = 100000;
std::unique_ptr<TdmGlobal> dm;

// The customer columns the search reads that later steps of the schema bring.
const char* const colunas[] = {
    "NOME_FANTASIA VARCHAR(60)", "CIDADE VARCHAR(40)", "TELEFONE1 VARCHAR(20)", "TELEFONE2 VARCHAR(20)",
    "CGC_CNPJ VARCHAR(20)", "CLSOBRENOME VARCHAR(50)", "CODIGO_REPRESENTACAO VARCHAR(5)", "FOCODIGOOUTRO VARCHAR(5)",
    "COBRANCA VARCHAR(3)", "TIPO_CLIENTE VARCHAR(1)", "ENDERECO VARCHAR(60)", "BAIRRO VARCHAR(30)", "FAX VARCHAR(20)",
    "LOCAL_EMPRESA VARCHAR(2)",
};

void Prepara(const QString& pasta)
{
    const QString arquivo = CopiaParaBench(test::ModeloNovoBanco(3).arquivo, pasta);
    {
        db::Database banco;
        AbreBench(banco, arquivo);
        for (const char* c : colunas) {
            try {
                banco.ExecuteImmediate(QString("alter table AUGC0301 add ") + c);
            } catch (const std::exception&) {
            }
        }
        for (const char* c : {"UGCONTAREGISTROPESQ VARCHAR(1)", "UGCREATORPESQUISA VARCHAR(1)", "UGFILTRAFILIAL VARCHAR(1)"}) {
            try {
                banco.ExecuteImmediate(QString("alter table EA add ") + c);
            } catch (const std::exception&) {
            }
        }
        db::Transaction tr(&banco);
        db::Query q(&banco, &tr);
        q.SetSQLText("insert into AUGC0301 (CODIGO_CLIENTE, NOME, CIDADE, TIPO_CLIENTE) values (:C, :N, 'CIDADE', 'F')");
        for (int i = 0; i < kClientes; ++i) {
            q.ParamByName("C").SetAsString(QString::number(i).rightJustified(5, '0').right(5) + QString());
            QString nome = "CLIENTE " + QString::number(i);
            if (i % 2 == 0)
                nome += " SILVA";
            if (i % 10000 == 7)
                nome += " ZEBRA";
            q.ParamByName("N").SetAsString(nome);
            q.ExecSQL();
        }
        tr.Commit();
        banco.Close();
    }
    dm = test::AbreSessaoSysdba(pasta, arquivo);
}

void Conta(bool semContagem)
{
    dm->quEmpresa.Close();
    dm->ExecutaSQLComita(QString("update EA set UGCONTAREGISTROPESQ = '") + (semContagem ? "S" : "N") + "'");
    dm->quEmpresa.Open();
}

void Janela(benchmark::State& state, const char* palavra, bool semContagem)
{
    Conta(semContagem);
    TfmPesquisaGeral f;
    for (auto _ : state) {
        f.PreencherArraysPesquisa(tpCliente, true);
        f.mdCampo[1]->SetText(palavra);
        f.bbPesquisaClick();
        benchmark::DoNotOptimize(f.dbgdPesquisaGeral->model()->rowCount());
    }
}

void Base(benchmark::State& state, const char* palavra, bool semContagem)
{
    Conta(semContagem);
    TfmPesquisaGeral f;
    f.PreencherArraysPesquisa(tpCliente, false);
    f.mdCampo[1]->SetText(palavra);
    const TSQLPesquisa sql = MontaSQLPesquisa(f.Estado());
    for (auto _ : state) {
        db::Query q(&dm->Database1, &dm->IBTransaction1);
        q.SetSQLText(sql.Texto());
        for (const auto& [n, v] : sql.parametros)
            q.ParamByName(n).SetValue(v);
        q.Open();
        for (int i = 0; i < ui::DataSetModel::InitialRows && !q.Eof(); ++i)
            q.Next();
        if (!semContagem) {
            db::Query c(&dm->Database1, &dm->IBTransaction1);
            c.SetSQLText(sql.TextoContagem());
            for (const auto& [n, v] : sql.parametros)
                c.ParamByName(n).SetValue(v);
            c.Open();
            benchmark::DoNotOptimize(c.Fields(0).AsString());
        }
    }
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir pasta;
    Prepara(pasta.path());
    for (const auto& [nome, palavra] : {std::pair{"rara", "ZEBRA"}, std::pair{"comum", "SILVA"}})
        for (bool semContagem : {false, true}) {
            const std::string sufixo = std::string(nome) + (semContagem ? "/sem_contagem" : "/com_contagem");
            benchmark::RegisterBenchmark(("Janela/" + sufixo).c_str(), Janela, palavra, semContagem)->Unit(benchmark::kMillisecond);
            benchmark::RegisterBenchmark(("Base/" + sufixo).c_str(), Base, palavra, semContagem)->Unit(benchmark::kMillisecond);
        }
    benchmark::Initialize(&argc, argv);
    TemposDasRodadas relatorio;
    benchmark::RunSpecifiedBenchmarks(&relatorio);
    Metas metas;
    for (const char* caso : {"rara/com_contagem", "rara/sem_contagem", "comum/com_contagem", "comum/sem_contagem"})
        metas.Razao(std::string(caso), relatorio.Razao(std::string("Janela/") + caso, std::string("Base/") + caso), 2);
    benchmark::Shutdown();
    dm.reset();
    return metas.Final();
}
