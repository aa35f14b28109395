// The customer picker's statement ("Igual" with a blank text: every active customer, ordered by name) over
// 100,000 customers and 200,000 receivables, fetched whole, against the bare
// "select Cli.* from augc0301 Cli order by nome" fetched by the same query class in the same process.
// Aim: within 2x without the overdue column (CROPCAO "1") and within 3x with it. It also prints, with no
// aim, the window's search up to its first page of rows.
#include "ApoioBench.h"
#include "partners/uPesquisaCliente.h"
#include "platform/ui/Edits.h"
#include <QDate>
#include <QRadioButton>
#include <cstdio>
#include <utility>

namespace {

constexpr int kClientes = 100000;
constexpr int kParcelasPorCliente = 2;
std::unique_ptr<TdmGlobal> dm;

void Prepara(const QString& pasta)
{
    const QString arquivo = pasta + "/bench.fdb";
    test::CopiaModeloNovo(arquivo);
    {
        db::Database banco;
        banco.DatabaseName = arquivo;
        banco.Params = {"user_name=SYSDBA", "password=masterkey", "lc_ctype=ISO8859_1"};
        banco.Open();
        db::Transaction tr(&banco);
        db::Query cliente(&banco, &tr), parcela(&banco, &tr);
        cliente.SetSQLText("insert into AUGC0301 (CODIGO_CLIENTE, NOME, CIDADE, BAIRRO, ESTADO, TELEFONE1, TIPO_CLIENTE, "
                           "PESSOA_FISICAOUJURIDICA) values (:C, :N, 'CIDADE', 'BAIRRO', 'SP', '1133334444', :T, :P)");
        parcela.SetSQLText("insert into ACRC5001 (NUMERO_DOCUMENTO, CODIGO_CLIENTE, SEQUENCIA, CODIGO_FILIAL, DATA_VENCIMENTO, "
                           "VALOR_PAGO, DATA_PAGAMENTO) values (:D, :C, :S, '01', :V, 0, :G)");
        const QDate hoje = QDate::currentDate();
        for (int i = 0; i < kClientes; ++i) {
            const QString codigo = QString::number(i).rightJustified(5, '0');
            cliente.ParamByName("C").SetAsString(codigo);
            cliente.ParamByName("N").SetAsString("CLIENTE " + QString::number((i * 7919) % kClientes));
            cliente.ParamByName("T").SetAsString(i % 50 == 0 ? "5" : "1");
            cliente.ParamByName("P").SetAsString(i % 3 == 0 ? "J" : "F");
            cliente.ExecSQL();
            for (int s = 1; s <= kParcelasPorCliente; ++s) {
                parcela.ParamByName("D").SetAsString(QString::number(i).rightJustified(6, '0'));
                parcela.ParamByName("C").SetAsString(codigo);
                parcela.ParamByName("S").SetAsInteger(s);
                // every tenth customer owes a past instalment; the others paid it or it is not due yet
                const bool atrasada = s == 1 && i % 10 == 0;
                parcela.ParamByName("V").SetAsDate(atrasada || s == 1 ? hoje.addDays(-30) : hoje.addDays(30));
                if (s == 1 && !atrasada)
                    parcela.ParamByName("G").SetAsDate(hoje.addDays(-29));
                else
                    parcela.ParamByName("G").Clear();
                parcela.ExecSQL();
            }
        }
        tr.Commit();
        banco.Close();
    }
    dm = test::AbreSessaoSysdba(pasta, arquivo);
}

void OpcaoCROPCAO(const QString& valor)
{
    dm->quEmpresa.Close();
    db::Transaction tr(&dm->Database1);
    db::Query q(&dm->Database1, &tr);
    q.SetSQLText("update EA set CROPCAO = :V");
    q.ParamByName("V").SetAsString(valor);
    q.ExecSQL();
    tr.Commit();
    dm->quEmpresa.Open();
}

// The picker's statement for the window's first search ("Igual", blank text, inactive customers hidden, by
// name), bound and fetched whole by the same query class as the baseline.
void Sentenca(benchmark::State& state, const char* cropcao)
{
    OpcaoCROPCAO(cropcao);
    CriterioPesquisaCliente c;
    c.onde = 3;
    const SQLPesquisaCliente s = MontaSQLPesquisaCliente(c);
    LeTudo(state, dm->Database1, dm->IBTransaction1, s.sql, [&s](db::Query& q) { s.Aplica(q); });
}

// What the user waits for in the window: the search run and the grid's first page read.
void Janela(benchmark::State& state, const char* cropcao)
{
    OpcaoCROPCAO(cropcao);
    TfmPesquisaCliente f;
    f.findChild<QRadioButton*>("rg33")->setChecked(true);   // "Igual"
    f.Texto().SetText({});
    for (auto _ : state) {
        f.bbOkClick();
        db::Query& q = f.Consulta();
        int i = 0;
        for (q.First(); !q.Eof() && i < 64; q.Next(), ++i)
            benchmark::DoNotOptimize(q.Fields(0).AsString());
    }
}

void Base(benchmark::State& state) { LeTudo(state, dm->Database1, dm->IBTransaction1, "select Cli.* from augc0301 Cli order by nome"); }

} // namespace

int main(int argc, char** argv)
{
    return ProgramaBench(
        argc, argv, [](const QString& pasta) { Prepara(pasta); },
        {{"Base/select_todos", Base},
         {"Pesquisar/sem_atraso", [](benchmark::State& s) { Sentenca(s, "1"); }},
         {"Pesquisar/com_atraso", [](benchmark::State& s) { Sentenca(s, "N"); }},
         {"Janela/primeira_pagina", [](benchmark::State& s) { Janela(s, "N"); }}},
        [](const TemposDasRodadas& relatorio, Metas& metas) {
            metas.Razao("pesquisar_sem_atraso/select", relatorio.Razao("Pesquisar/sem_atraso", "Base/select_todos"), 2);
            metas.Razao("pesquisar_com_atraso/select", relatorio.Razao("Pesquisar/com_atraso", "Base/select_todos"), 3);
            std::printf("Janela ate a primeira pagina / select Cli.*: %.2fx (no aim)\n",
                        relatorio.Razao("Janela/primeira_pagina", "Base/select_todos"));
        },
        [] { dm.reset(); });
}
