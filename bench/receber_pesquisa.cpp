// The receivable search over 100,000 titles of 1,000 customers (customer "Começando com", the open titles, a
// one-year due range; every row fetched with its calculated balance and delay, and the count) through the
// window's search, against the same select and count statements run bare in the same process with every row
// fetched. Prints the ratio; aim: within 2x.
#include "ApoioBench.h"
#include "treasury/uPesquisaReceber.h"
#include <QDate>

namespace {

// At i % kClientes each customer gets 100 titles, and the filter's name "ANA" covers 100 of the
// 1,000 customers, so about a tenth of the titles belong to a matching name.
constexpr int kTitulos = 100000;
constexpr int kClientes = 1000;
std::unique_ptr<TdmGlobal> dm;

bool Prepara(const QString& pasta)
{
    const QString arquivo = CopiaParaBench(test::ModeloNovoBanco(3).arquivo, pasta);
    {
        db::Database banco;
        AbreBench(banco, arquivo);
        db::Transaction tr(&banco);
        db::Query q(&banco, &tr);
        q.SetSQLText("insert into AUGC0301 (CODIGO_CLIENTE, NOME) values (:C, :N)");
        for (int c = 0; c < kClientes; ++c) {
            q.ParamByName("C").SetAsString(QString("%1").arg(c, 5, 10, QChar('0')));
            // Customers 0, 10, 20 and so on become "ANA 0", "ANA 10", "ANA 20"; the rest are
            // "CLIENTE 1", "CLIENTE 2". The prefix search in FiltroBench depends on this naming.
            q.ParamByName("N").SetAsString((c % 10 == 0 ? "ANA " : "CLIENTE ") + QString::number(c));
            q.ExecSQL();
        }
        q.SetSQLText("insert into ACRC5001 (NUMERO_DOCUMENTO, CODIGO_CLIENTE, SEQUENCIA, CODIGO_FILIAL, "
                     "SITUACAO_DOCUMENTO, TIPO_DOCUMENTO, VALOR_DOCUMENTO, VALOR_PAGO, DATA_EMISSAO, DATA_VENCIMENTO) "
                     "values (:D, :C, :S, '01', :SIT, '2', 100, 0, :E, :V)");
        const QDate hoje = QDate::currentDate();
        for (int i = 0; i < kTitulos; ++i) {
            // Four consecutive titles share a document number and differ by sequence and customer:
            // i = 7 gives document 000001, sequence 4, customer 00007.
            q.ParamByName("D").SetAsString(QString("%1").arg(i / 4, 6, 10, QChar('0')));
            q.ParamByName("C").SetAsString(QString("%1").arg(i % kClientes, 5, 10, QChar('0')));
            q.ParamByName("S").SetAsInteger(i % 4 + 1);
            // Two titles in three get the blank situation; i = 0, 3, 6 and so on get "*".
            q.ParamByName("SIT").SetAsString(i % 3 ? " " : "*");
            q.ParamByName("E").SetAsDate(hoje.addDays(-(i % 700)));
            // Due dates run from 350 days before today to 349 days after it, so the filter's six
            // months on each side keep roughly half. Both the data and the filter count from the
            // current date, which keeps that share steady whatever day the run falls on.
            q.ParamByName("V").SetAsDate(hoje.addDays(i % 700 - 350));
            q.ExecSQL();
        }
        // The session opened below uses another connection, which sees these rows only once they
        // are committed.
        tr.Commit();
        banco.Close();
    }
    dm = test::AbreSessaoSysdba(pasta, arquivo);
    return dm != nullptr;
}

FiltroTitulo FiltroBench()
{
    FiltroTitulo f;
    f.nome = "ANA";
    f.onde = 0;
    f.situacao = "    - Aberta";
    f.vencimentoInicial = QDate::currentDate().addMonths(-6).toString("dd/MM/yy");
    f.vencimentoFinal = QDate::currentDate().addMonths(6).toString("dd/MM/yy");
    return f;
}

// Walks to the end so that every row is fetched. With calculados it reads the two calculated
// fields the window adds, otherwise one plain column. The sum has no meaning of its own; returning
// it gives the caller a value to keep the reads from being optimised away.
double LeTodas(db::Query& q, bool calculados)
{
    double soma = 0;
    for (q.First(); !q.Eof(); q.Next())
        soma += calculados ? q.FieldByName("Saldo").AsFloat() + q.FieldByName("DIASATRASO").AsInteger()
                           : q.FieldByName("VALOR_DOCUMENTO").AsFloat();
    return soma;
}

void Pesquisa(benchmark::State& state)
{
    // The window is built once, outside the loop, so its construction is not timed.
    TfmPesquisaReceber janela;
    const FiltroTitulo f = FiltroBench();
    for (auto _ : state) {
        benchmark::DoNotOptimize(janela.Pesquisar(f));
        benchmark::DoNotOptimize(LeTodas(janela.quConsulta, true));
    }
    janela.quConsulta.Close();
}

void PesquisaBase(benchmark::State& state)
{
    // Built from the same filter as the window's search, and only once: composing the two
    // statements is not part of the base's time.
    PesquisaTitulo p = MontaPesquisaReceber(FiltroBench());
    db::Query q(&dm->Database1, &dm->IBTransaction1), conta(&dm->Database1, &dm->IBTransaction1);
    for (auto _ : state) {
        q.Close();
        q.SetSQLText(p.sql);
        p.valores.Aplica(q);
        q.Open();
        benchmark::DoNotOptimize(LeTodas(q, false));
        conta.Close();
        conta.SetSQLText(p.sqlConta);
        // The count takes the same bound values as the select, so both statements cover the same
        // titles.
        p.valores.Aplica(conta);
        conta.Open();
        benchmark::DoNotOptimize(conta.Fields(0).AsInteger());
        conta.Close();
    }
    q.Close();
}

} // namespace

int main(int argc, char** argv)
{
    return ProgramaBench(
        argc, argv, [](const QString& pasta) {
            // qFatal ends the process, so no ratio is printed for a session that did not open.
            if (!Prepara(pasta))
                qFatal("base de teste indisponivel");
        },
        {{"Pesquisa/receber", Pesquisa},
         {"PesquisaBase/receber", PesquisaBase}},
        [](const TemposDasRodadas& relatorio, Metas& metas) {
            metas.Razao("pesquisa/base", relatorio.Razao("Pesquisa/", "PesquisaBase/"), 2);
        },
        [] { dm.reset(); });
}
