// The order search by part of the customer's name over 100,000 orders of 2,000 customers, through the search
// window (its statement, its read-only transaction, the default colours and calculated columns) fetching the
// 100 rows the grid first shows, against the same statement opened on a bare read-only query fetching the same
// rows, in the same run. Aim: within 2x the baseline.
#include "ApoioBench.h"
#include "platform/ui/DBGrid.h"
#include "sales/dmVendas.h"
#include "sales/uPesquisaVendas.h"
#include <cstdio>

namespace {

constexpr int kPedidos = 100000, kClientes = 2000, kLinhas = 100;
std::unique_ptr<TdmGlobal> dm;
std::unique_ptr<TfmPesquisaVendas> janela;

void Prepara(const QString& pasta)
{
    const QString arquivo = CopiaParaBench(test::ModeloNovoBanco(3).arquivo, pasta);
    {
        db::Database banco;
        AbreBench(banco, arquivo);
        ExecutaBench(banco, "insert into AFVC0901 (COD_OP, TIPO_OP, DESC_OP_NF) values (1, '2', 'VENDA')");
        // numbers 1..n from two small recursive lists (a recursion stops at 1,024 levels)
        const QString numeros = "with recursive a(i) as (select 0 from rdb$database union all select i + 1 from a "
                                "where i < 999), b(j) as (select 0 from rdb$database union all select j + 1 from b "
                                "where j < %1), n(k) as (select a.i * (%1 + 1) + b.j + 1 from a cross join b) ";
        // one customer in twenty is a "Silva": 5,000 orders match
        ExecutaBench(banco, "insert into AUGC0301 (CODIGO_CLIENTE, NOME, ESTADO) " + numeros.arg(kClientes / 1000 - 1) +
                           "select lpad(k, 5, '0'), 'Cliente ' || k || iif(mod(k, 20) = 0, ' Silva', ' Souza'), 'SP' "
                           "from n");
        ExecutaBench(banco, "insert into AVEC8501 (NUMERO_PEDIDO, VELOCAL, AUX2, CODIGO_CLIENTE, OPERACAO, DATA_EMISSAO, "
                       "VALOR_TOTAL) " + numeros.arg(kPedidos / 1000 - 1) +
                           QString("select lpad(k, 6, '0'), '01', '0', lpad(mod(k, %1) + 1, 5, '0'), '1', current_date, "
                                   "100 from n")
                               .arg(kClientes));
        banco.Close();
    }
    dm = test::AbreSessaoSysdba(pasta, arquivo);
    bDesligarMensagens = true;
    janela = std::make_unique<TfmPesquisaVendas>();
}

CriterioPesquisaVendas Criterio()
{
    CriterioPesquisaVendas c;
    c.texto = "silva";
    return c;
}

int Busca(db::DataSet& ds)
{
    int n = 0;
    for (ds.First(); !ds.Eof() && n < kLinhas; ds.Next())
        ++n;
    return n;
}

void PesquisaJanela(benchmark::State& state)
{
    janela->DefineCriterio(Criterio());
    for (auto _ : state) {
        janela->bbOkClick();
        benchmark::DoNotOptimize(Busca(janela->Consulta()));
    }
}

void ConsultaDireta(benchmark::State& state)
{
    const SQLPesquisaVendas s = MontaSQLPesquisaVendas(Criterio());
    QString sql;
    int n = 0;
    for (const QChar c : s.sql)
        sql += c == '?' ? QString(":P%1").arg(++n) : QString(c);
    db::Transaction tr(&dm->Database1);
    tr.Params = {"read_committed", "rec_version", "nowait", "read"};
    db::Query q(&dm->Database1, &tr);
    q.SetSQLText(sql);
    for (auto _ : state) {
        q.Close();
        for (int i = 0; i < s.valores.size(); ++i)
            q.ParamByName(QString("P%1").arg(i + 1)).SetValue(s.valores[i]);
        q.Open();
        benchmark::DoNotOptimize(Busca(q));
    }
    q.Close();
}

} // namespace

int main(int argc, char** argv)
{
    return ProgramaBench(
        argc, argv, [](const QString& pasta) { Prepara(pasta); },
        {{"Pesquisa/janela_100_linhas", PesquisaJanela, 5},
         {"Direta/consulta_100_linhas", ConsultaDireta, 5}},
        [](const TemposDasRodadas& relatorio, Metas& metas) {
            metas.Razao("pesquisa_janela/consulta_direta", relatorio.Razao("Pesquisa", "Direta"), 2);
        },
        [] {
            janela.reset();
            dm.reset();
        });
}
