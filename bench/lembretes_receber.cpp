// The seller's receivables reminder over 50,000 unpaid titles: the list until its window is up with the
// "Valor Total" computed (closed at once), against the same statement opened on a plain query with a plain
// sum of VALOR_DOCUMENTO, in the same run. Prints the ratio; aim: within 2x the baseline.
#include "ApoioBench.h"
#include "search/uPesquisa.h"
#include "search/uPesquisaLembretes.h"
#include <QTimer>
#include <cstdio>

namespace {

constexpr int kTitulos = 50000;
std::unique_ptr<TdmGlobal> dm;

bool Prepara(const QString& pasta)
{
    const QString arquivo = pasta + "/bench.fdb";
    if (!test::CopiaModeloNovo(arquivo))
        return false;
    {
        db::Database banco;
        banco.DatabaseName = arquivo;
        banco.Params = {"user_name=SYSDBA", "password=masterkey", "lc_ctype=ISO8859_1"};
        banco.Open();
        db::Transaction tr(&banco);
        db::Query q(&banco, &tr);
        q.SetSQLText("insert into AUGC0501 (FCOD, FTIPO, FNOME, FOUSUARIO) values ('00003', 'V', 'VENDEDOR', 'SYSDBA')");
        q.ExecSQL();
        q.SetSQLText("insert into AUGC0301 (CODIGO_CLIENTE, NOME) values ('00001', 'CLIENTE')");
        q.ExecSQL();
        q.SetSQLText("insert into ACRC5001 (CODIGO_FILIAL, NUMERO_DOCUMENTO, CODIGO_CLIENTE, SEQUENCIA, VALOR_DOCUMENTO, "
                     "DATA_VENCIMENTO, CODIGO_VENDEDOR) values ('01', :D, '00001', 1, :V, :VENC, '00003')");
        const QDate hoje = QDate::currentDate();
        for (int i = 0; i < kTitulos; ++i) {
            q.ParamByName("D").SetAsString(QString::number(i).rightJustified(6, '0'));
            q.ParamByName("V").SetAsFloat(10 + i % 997 / 100.0);
            q.ParamByName("VENC").SetAsDate(hoje.addDays(i % 365 - 180));
            q.ExecSQL();
        }
        tr.Commit();
        banco.Close();
    }
    dm = test::AbreSessaoSysdba(pasta, arquivo);
    return dm != nullptr;
}

// Closes the list as soon as it is up (the total is set before it shows).
void FechaQuandoAberta()
{
    QTimer::singleShot(0, [] {
        if (fmPesquisa && fmPesquisa->isVisible())
            fmPesquisa->close();
        else
            FechaQuandoAberta();
    });
}

void Lembrete(benchmark::State& state)
{
    for (auto _ : state) {
        FechaQuandoAberta();
        VerificaVendedorContasReceber("SYSDBA");
    }
}

// The reminder's statement for a master user, as it builds it.
const char* const selecao =
    "Select Rec.*, Cli.Nome, Cli.Telefone1, Cli.CONTATO, "
    "       Cast (SubString(obs.OBTEXTO from 1 for 200) as Varchar(200)) as OBS, Vend.fNome as NomeVendedor, "
    "       an.antelefone as VENDA_FONE, an.anemail as VENDA_EMAIL, an.annome as VENDA_CONTATO "
    "from ACRC5001 Rec "
    "     left outer join AUGC0301 Cli on (Rec.CODIGO_CLIENTE = Cli.CODIGO_CLIENTE) "
    "     left outer join Augc70ob Obs on (obs.obID = 'R' and obs.obSequencia = 4 and obs.obCodigo = "
    "          Rec.CODIGO_FILIAL||Rec.NUMERO_DOCUMENTO||Rec.CODIGO_CLIENTE||CAST(Rec.SEQUENCIA AS INTEGER)) "
    "     left outer join AUGC0501 Vend on (Rec.CODIGO_VENDEDOR = Vend.fCod) "
    "     left outer join avec8501 ped on (ped.numero_pedido = Rec.pedido) "
    "     left outer join augc3701 an on (an.ancodigo = ped.ancodigo) "
    "where Rec.Data_pagamento is null Order by Rec.Data_vencimento ";

void Base(benchmark::State& state)
{
    for (auto _ : state) {
        db::Query q(&dm->Database1, &dm->IBTransaction1);
        q.SetSQLText(selecao);
        q.Open();
        double soma = 0;
        for (; !q.Eof(); q.Next())
            soma += q.FieldByName("VALOR_DOCUMENTO").AsFloat();
        benchmark::DoNotOptimize(soma);
    }
}

} // namespace

int main(int argc, char** argv)
{
    return ProgramaBench(
        argc, argv, [](const QString& pasta) {
            if (!Prepara(pasta))
                qFatal("base de teste indisponivel");
        },
        {{"Lembrete/contas_receber_vendedor", Lembrete},
         {"Base/contas_receber_vendedor", Base}},
        [](const TemposDasRodadas& relatorio, Metas& metas) {
            metas.Razao("lembrete/base", relatorio.Razao("Lembrete", "Base"), 2);
        },
        [] { dm.reset(); });
}
