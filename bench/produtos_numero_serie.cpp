// The serial-number movements window's search with "Último Mvto." over 50,000 movement rows of 500 products (25
// numbers a product, four movements each), through the window's own search (its calculated "Registro", the
// status texts and the lower grid's load for the first row included), against the same statement with the same
// values opened bare on a plain query of the same transaction and fetched whole. Prints the ratio; aim: within 2x.
#include "ApoioBench.h"
#include "RazaoDeTempos.h"
#include "catalogue/uNumeroSerieMvto.h"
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

constexpr int kProdutos = 500;
constexpr int kLinhas = 50000;
constexpr int kNumerosProduto = 25;
constexpr int kUltimas = kProdutos * kNumerosProduto;
std::unique_ptr<TdmGlobal> dm;
TfmNumeroSerieMvto* janela = nullptr;

// The rows go in one transaction through prepared inserts: one committed statement a row would take the set-up
// longer than the runs.
void Prepara(const QString& pasta)
{
    const QString arquivo = CopiaModeloNovoParaBench(pasta);
    {
        db::Database banco;
        AbreBench(banco, arquivo);
        ExecutaBench(banco, "insert into ACEC1401 (CODIGO, DESCRICAO, LEORIGEM, LEDISPONIVEL) values ('01', 'LOJA', 'S', 'S')");
        ExecutaBench(banco, "insert into ACEC1401 (CODIGO, DESCRICAO, LEORIGEM, LEDISPONIVEL) values ('02', 'OFICINA', 'N', 'N')");
        db::Transaction tr(&banco);
        tr.StartTransaction();
        db::Query produto(&banco, &tr), linha(&banco, &tr);
        produto.SetSQLText("insert into ACEC1101 (CODIGO, DESCRICAO, PRGERANS) values (:C, :D, 'S')");
        linha.SetSQLText("insert into AUGC50NS (NSCODIGO, PRCODIGO, NSNUMERO, LECODIGO, NSSTATUS) values (:K, :P, :N, :L, :S)");
        for (int p = 1; p <= kProdutos; ++p) {
            produto.ParamByName("C").SetAsString(QString("P%1").arg(p, 5, 10, QChar('0')));
            produto.ParamByName("D").SetAsString(QString("PRODUTO %1").arg(p));
            produto.ExecSQL();
        }
        for (int i = 0; i < kLinhas; ++i) {
            const int p = i % kProdutos + 1, n = (i / kProdutos) % kNumerosProduto;
            linha.ParamByName("K").SetAsInteger(i + 1);
            linha.ParamByName("P").SetAsString(QString("P%1").arg(p, 5, 10, QChar('0')));
            linha.ParamByName("N").SetAsString(QString("NS%1-%2").arg(p).arg(n));
            linha.ParamByName("L").SetAsString(i % 2 ? "02" : "01");
            linha.ParamByName("S").SetAsString(i % 3 ? "D" : "I");
            linha.ExecSQL();
        }
        tr.Commit();
        ExecutaBench(banco, QString("set generator GEN_NSCODIGO to %1").arg(kLinhas));
        banco.Close();
    }
    dm = test::AbreSessaoSysdba(pasta, arquivo);
    bDesligarMensagens = true;
    janela = new TfmNumeroSerieMvto();
    janela->SetMovimento(7);
}

void Pesquisa(benchmark::State& state)
{
    for (auto _ : state) {
        janela->CarregaPesquisa("");
        if (janela->Mvto().RecordCount() != kUltimas)
            state.SkipWithError("not one row a number");
    }
}

// Both sides fetch every row and walk none: walking the window's rows would run its lower grid's search at every
// scroll, which the window does only as the user moves.
void Base(benchmark::State& state)
{
    CriteriosNS c;
    c.movimento = 7;
    const QString sql = SQLPesquisaNS(c);
    for (auto _ : state) {
        db::Query q(&dm->Database1, &dm->IBTransaction1);
        q.SetSQLText(sql);
        LigaPesquisaNS(q, c);
        q.Open();
        q.FetchAll();
        if (q.RecordCount() != kUltimas)
            state.SkipWithError("not one row a number");
    }
}

} // namespace

int main(int argc, char** argv)
{
    return ComparaComBase(argc, argv, Prepara, {"Pesquisa/50000", Pesquisa}, {"Base/50000", Base}, 3, "pesquisa/base", 2,
                          [] {
                              delete janela;
                              dm.reset();
                          });
}
