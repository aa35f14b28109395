// Cash movement pairs and period balances through the finance part of the data module, against the bare
// statements they need, in the same run:
//   (a) a pair between the bank account 000010 and the expense account 000300 (with its default history),
//       against the reads of the two bank flags, the fee kind, the default history and the partner's name, the
//       two movement numbers, the two inserts, the link update, the savepoint and release of the pair's unit of
//       work and the commit-retain (BENCH_SENTENCAS=1 prints the statements the routine runs). A movement's
//       number is a draw of the generator GEN_XMCONTROLE and a read of the highest CONTROLE stored (the draw
//       keeps two stations from taking one number, the read keeps the generator ahead of rows numbered without
//       it): the bare side does both engine reads for each movement, as the routine must;
//   (b) the balance of an account over 200,000 movements of 20 accounts, against its two bare selects.
// Prints both ratios; aims: the pair within 1.5x, the balances within 2x.
#include "ApoioBench.h"
#include "finance/dmFinanceiro.h"
#include "Reproducao.h"
#include <QDate>
#include <QDateTime>
#include <algorithm>
#include <cstdio>

namespace {

constexpr int kPares = 2000;
constexpr int kMovimentos = 200000;
constexpr int kContas = 20;
std::unique_ptr<TdmGlobal> dm;

bool Prepara(const QString& pasta)
{
    const QString arquivo = CopiaParaBench(test::ModeloNovoBanco(3).arquivo, pasta);
    {
        db::Database banco;
        AbreBench(banco, arquivo);
        ExecutaBench(banco, "insert into AUGC0301 (CODIGO_CLIENTE, NOME) values ('00001', 'Comercial Norte Ltda')");
        ExecutaBench(banco, "insert into ACXC9001 (CONTA, DESCRICAO) values ('000010', 'Banco A')");
        ExecutaBench(banco, "insert into ACXC9001 (CONTA, DESCRICAO, CONTA_DE_BANCO, CONTA_DE_DESPESA, CXHISTORICOPADRAO) "
                            "values ('000300', 'Despesas', 'N', 'N', 'Pagto #NRONOTA# - #NOMECLIENTE/FORNECEDOR#')");
        // the balances' movements: 20 accounts, one a day, with a closed balance each
        db::Transaction tr(&banco);
        db::Query q(&banco, &tr);
        q.SetSQLText("insert into ACXM9201 (CONTA, CONTROLE, CODIGO_BANCO, DATA_MVTO, VALOR_ENTRADA, VALOR_SAIDA, LOCAL, "
                     "LANCAMENTO) values (:C, :N, '000300', :D, :E, :S, '01', '0')");
        const QDate inicio(2020, 1, 1);
        for (int i = 0; i < kMovimentos; ++i) {
            q.ParamByName("C").SetAsString(QString("%1").arg(1000 + i % kContas, 6, 10, QChar('0')));
            q.ParamByName("N").SetAsInteger(1000000 + i);
            q.ParamByName("D").SetAsDateTime(QDateTime(inicio.addDays(i / kContas % 3000), QTime(0, 0)));
            q.ParamByName("E").SetAsFloat(i % 3 ? 10.25 : 0);
            q.ParamByName("S").SetAsFloat(i % 3 ? 0 : 7.10);
            q.ExecSQL();
        }
        q.SetSQLText("insert into ACXC9301 (CONTA, DATA, VALOR) values (:C, :D, 500)");
        for (int c = 0; c < kContas; ++c) {
            q.ParamByName("C").SetAsString(QString("%1").arg(1000 + c, 6, 10, QChar('0')));
            q.ParamByName("D").SetAsDateTime(QDateTime(QDate(2021, 1, 1), QTime(0, 0)));
            q.ExecSQL();
        }
        tr.Commit();
        banco.Close();
    }
    dm = test::AbreSessaoSysdba(pasta, arquivo);
    return dm != nullptr && dmFinanceiro() != nullptr;
}

// ---------------------------------------------------------------- (a) pairs
int documento = 0;

// One pair of a new document through the finance part.
int LancaPar()
{
    LancamentoCompleto l;
    l.conta = "000010";
    l.contaPartida = "000300";
    l.filial = "01";
    l.documento = QString::number(++documento);
    l.historico = "Pagamento";
    l.data = QDateTime(QDate(2024, 4, 2), QTime(0, 0));
    l.entrada = 80;
    l.clfoCodigo = "00001";
    return dmFinanceiro()->InseriCXLancamentoCompleto(l);
}

void Par(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(LancaPar());
}

void ParBase(benchmark::State& state)
{
    db::Database& banco = dm->Database1;
    db::Transaction& tr = dm->IBTransaction1;
    db::Query conta(&banco, &tr), despesa(&banco, &tr), padrao(&banco, &tr), nome(&banco, &tr), maior(&banco, &tr),
        gerador(&banco, &tr), insere(&banco, &tr), liga(&banco, &tr);
    conta.SetSQLText("select CONTA_DE_BANCO from ACXC9001 where CONTA = :C");
    despesa.SetSQLText("select CONTA_DE_DESPESA, CXHISTORICOPADRAO from ACXC9001 where CONTA = :C");
    padrao.SetSQLText("select CXHISTORICOPADRAO from ACXC9001 where CONTA = :C");
    nome.SetSQLText("select NOME from AUGC0301 where CODIGO_CLIENTE = :C");
    maior.SetSQLText("select max(CONTROLE) from ACXM9201");
    gerador.SetSQLText("select gen_id(GEN_XMCONTROLE, 1) from RDB$DATABASE");
    insere.SetSQLText("insert into ACXM9201 (CONTA, CODIGO_BANCO, LOCAL, DATA_MVTO, NUMERO_DOCUMENTO, CONTROLE, "
                      "VALOR_SAIDA, VALOR_ENTRADA, HISTORICO, LANCAMENTO, CLFOCODIGO) values (:C, :B, '01', :D, :DOC, :N, "
                      ":S, :E, :H, :L, '00001')");
    liga.SetSQLText("update ACXM9201 set LANCAMENTO = :L where CONTROLE = :N and CONTA = :C");
    auto le = [](db::Query& q, const QString& valor) {
        q.Close();
        q.ParamByName("C").SetAsString(valor);
        q.Open();
        const QString r = q.Fields(0).AsString();
        q.Close();
        return r;
    };
    auto linha = [&](const QString& c, const QString& b, int n, int l, const QString& doc, const QString& h) {
        insere.ParamByName("C").SetAsString(c);
        insere.ParamByName("B").SetAsString(b);
        insere.ParamByName("D").SetAsDateTime(QDateTime(QDate(2024, 4, 2), QTime(0, 0)));
        insere.ParamByName("DOC").SetAsString(doc);
        insere.ParamByName("N").SetAsInteger(n);
        insere.ParamByName("S").SetAsFloat(0);
        insere.ParamByName("E").SetAsFloat(80);
        insere.ParamByName("H").SetAsString(h);
        insere.ParamByName("L").SetAsString(QString::number(l));
        insere.ExecSQL();
    };
    for (auto _ : state) {
        const QString doc = QString::number(++documento);
        banco.ExecuteImmediate("savepoint CXLANCAMENTOCOMPLETO_1", &tr);
        for (const char* c : {"000010", "000300"})
            benchmark::DoNotOptimize(le(conta, c));
        benchmark::DoNotOptimize(le(despesa, "000300"));
        const QString historico = le(padrao, "000300").replace("#NRONOTA#", doc).replace(
            "#NOMECLIENTE/FORNECEDOR#", le(nome, "00001"));
        // a movement's number: the generator's draw, kept at least past the highest stored
        auto numero = [&] {
            gerador.Close();
            gerador.Open();
            const int sorteado = gerador.Fields(0).AsInteger();
            gerador.Close();
            maior.Close();
            maior.Open();
            const int seguinte = maior.Fields(0).AsInteger() + 1;
            maior.Close();
            return std::max(sorteado, seguinte);
        };
        const int primeiro = numero();
        linha("000010", "000300", primeiro, 0, doc, historico);
        const int segundo = numero();
        linha("000300", "000010", segundo, primeiro, doc, historico);
        liga.ParamByName("L").SetAsString(QString::number(segundo));
        liga.ParamByName("N").SetAsInteger(primeiro);
        liga.ParamByName("C").SetAsString("000010");
        liga.ExecSQL();
        banco.ExecuteImmediate("release savepoint CXLANCAMENTOCOMPLETO_1 only", &tr);
        tr.CommitRetaining();
    }
}

// ---------------------------------------------------------------- (b) balances
void Saldo(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(dmFinanceiro()->RetornaSaldoPeriodo("001007", QDate(2027, 6, 1), "01").saldo);
}

void SaldoBase(benchmark::State& state)
{
    db::Database& banco = dm->Database1;
    db::Transaction& tr = dm->IBTransaction1;
    for (auto _ : state) {
        db::Query q(&banco, &tr);
        q.SetSQLText("select first 1 Data, Valor from ACXC9301 where conta = :C and data < :D order by data desc");
        q.ParamByName("C").SetAsString("001007");
        q.ParamByName("D").SetAsDateTime(QDateTime(QDate(2027, 6, 1), QTime(0, 0)));
        q.Open();
        const QDateTime anterior = q.Fields(0).AsDateTime();
        q.Close();
        q.SetSQLText("select sum(Valor_Saida), sum(Valor_Entrada), count(controle) from ACXM9201 where conta = :C and "
                     "data_mvto > :A and data_mvto < :D and Local = '01'");
        q.ParamByName("C").SetAsString("001007");
        q.ParamByName("A").SetAsDateTime(anterior);
        q.ParamByName("D").SetAsDateTime(QDateTime(QDate(2027, 6, 1), QTime(0, 0)));
        q.Open();
        benchmark::DoNotOptimize(q.Fields(1).AsFloat() - q.Fields(0).AsFloat());
        q.Close();
    }
}

} // namespace

int main(int argc, char** argv)
{
    return ProgramaBench(
        argc, argv, [](const QString& pasta) {
            if (!Prepara(pasta))
                qFatal("base de teste indisponivel");
            if (qEnvironmentVariableIsSet("BENCH_SENTENCAS")) {
                Reproducao r(dm->Database1, Reproducao::Grava([] { LancaPar(); }));
                r.Imprime("par");
            }
        },
        {{"Par/lancamento_completo", Par, kPares, benchmark::kMicrosecond},
         {"ParBase/lancamento_completo", ParBase, kPares, benchmark::kMicrosecond},
         {"Saldo/saldo_periodo", Saldo},
         {"SaldoBase/saldo_periodo", SaldoBase}},
        [](const TemposDasRodadas& relatorio, Metas& metas) {
            metas.Razao("par/base", relatorio.Razao("Par/", "ParBase/"), 1.5);
            metas.Razao("saldo/base", relatorio.Razao("Saldo/", "SaldoBase/"), 2);
        },
        [] { dm.reset(); });
}
