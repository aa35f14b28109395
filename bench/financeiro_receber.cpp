// The receivables of a split and a customer's credit figures through the finance part of the data module,
// against the statements they ran replayed bare in the same process (each prepared once, bound, executed or
// read for as many rows, the transaction ends as recorded):
//   (a) a document of 1,200.00 split through DesdobraContasReceber into 12 instalments (the titles through
//       quReceber with their rules and audit rows, their cash forecasts under CRPREVISAOCX "S"); 60 documents;
//   (b) RetornaLimiteCredito and RetornaQtdeDiasAtraso for a customer with 100,000 titles and 20,000 exit
//       documents.
// Prints both ratios; aims: the split within 1.5x, the credit figures within 2x.
#include "ApoioBench.h"
#include "Reproducao.h"
#include "finance/dmFinanceiro.h"
#include "platform/ui/ScriptedInteraction.h"
#include <QDate>
#include <QDateTime>

namespace {

std::unique_ptr<ui::ScriptedInteraction> tela;

constexpr int kDocumentos = 60;
constexpr int kTitulos = 100000;
constexpr int kSaidas = 20000;
std::unique_ptr<TdmGlobal> dm;

bool Prepara(const QString& pasta)
{
    const QString arquivo = CopiaParaBench(test::ModeloNovoBanco(3).arquivo, pasta);
    {
        db::Database banco;
        AbreBench(banco, arquivo);
        for (const char* sql :
             {"update EA set CRDESDOBRASEMCENTAVO = 'N', CLMOSTRACREDITO = 'N', CRGERAVISTA = 'S', CRPREVISAOCX = 'S', "
              "CRCONTACORRENTE = 'N', AT_PRECO_VENDA = 'N', CXESTORNO = 'N', CROPCAO = 'N' where CODIGO = '01'",
              "insert into AUGC0301 (CODIGO_CLIENTE, NOME, CODIGO_REPRESENTACAO, LIMITE_CREDITO) values "
              "('00001', 'Comercial Norte Ltda', '00003', 50000)",
              "insert into AUGC0301 (CODIGO_CLIENTE, NOME, LIMITE_CREDITO) values ('00002', 'Atacado Sul Ltda', 900000)",
              "insert into AFVC0901 (COD_OP, OFGERARPARCELAS, TIPO_OP) values (510, 'S', '2')",
              "insert into AFVT0101 (CODIGO, DESCRICAO, QUANTAS_VEZES, DIA__INICIAL, DIA_VARIAVEIL, TVQUITARPARCELA) "
              "values ('12', 'Doze vezes', 12, '30', '30', 'A')"})
            ExecutaBench(banco, sql);
        // (b)'s customer: open and paid titles over ten years, and its exit documents
        db::Transaction tr(&banco);
        db::Query q(&banco, &tr);
        q.SetSQLText("insert into ACRC5001 (NUMERO_DOCUMENTO, CODIGO_CLIENTE, SEQUENCIA, CODIGO_FILIAL, DATA_EMISSAO, "
                     "DATA_VENCIMENTO, DATA_PAGAMENTO, VALOR_DOCUMENTO, VALOR_PAGO, SITUACAO_DOCUMENTO) values "
                     "(:D, '00002', :S, '01', :E, :V, :P, 150.25, :VP, :SIT)");
        const QDate inicio(2016, 1, 1);
        for (int i = 0; i < kTitulos; ++i) {
            const bool pago = i % 4 != 0;
            const QDate vencimento = inicio.addDays(i / 30);
            q.ParamByName("D").SetAsString(QString("%1").arg(i / 10 + 1, 6, 10, QChar('0')));
            q.ParamByName("S").SetAsInteger(i % 10 + 1);
            q.ParamByName("E").SetAsDateTime(QDateTime(vencimento.addDays(-30), QTime(0, 0)));
            q.ParamByName("V").SetAsDateTime(QDateTime(vencimento, QTime(0, 0)));
            if (pago)
                q.ParamByName("P").SetAsDateTime(QDateTime(vencimento.addDays(i % 7), QTime(0, 0)));
            else
                q.ParamByName("P").Clear();
            q.ParamByName("VP").SetAsFloat(pago ? 150.25 : 0);
            q.ParamByName("SIT").SetAsString(pago ? "P" : "");
            q.ExecSQL();
        }
        q.SetSQLText("insert into ACEM1401 (DOCUMENTO, SERIE_DOC, LOCAL_DOC, COD_CLI, OPERACAO_DOC, DATA, TOTAL_DOC) "
                     "values (:D, '1', '01', '00002', 510, :DT, 1502.50)");
        for (int i = 0; i < kSaidas; ++i) {
            q.ParamByName("D").SetAsInteger(i + 1);
            q.ParamByName("DT").SetAsDateTime(QDateTime(inicio.addDays(i / 6), QTime(0, 0)));
            q.ExecSQL();
        }
        tr.Commit();
        banco.Close();
    }
    dm = test::AbreSessaoSysdba(pasta, arquivo);
    return dm != nullptr && dmFinanceiro() != nullptr;
}

// ---------------------------------------------------------------- (a) the split
ArgumentosDesdobra Argumentos()
{
    ArgumentosDesdobra a;
    a.valor = 1200;
    a.totalDocumento = 1200;
    a.tabela = "12";
    a.documento = "000100";
    a.cliente = "00001";
    a.filial = "01";
    a.dataDocumento = QDateTime(QDate(2024, 1, 10), QTime(0, 0));
    a.operacaoDocumento = "510";
    a.operacao = "510";
    a.previsao = true;
    return a;
}

void Divide()
{
    dmFinanceiro()->DesdobraContasReceber(Argumentos());
    dm->ConfirmaRetendo();
}

// The document's titles and forecasts gone, so that the next split writes the same rows, and their deleted
// versions collected: kept behind the session's retained transaction, each split walked the versions of
// every split before it under the same keys (outside the timing).
void Desfaz()
{
    dm->ConfirmaRetendo();
    for (const char* sql : {"delete from ACRC5001 where NUMERO_DOCUMENTO = '000100' and CODIGO_CLIENTE = '00001'",
                            "delete from ACXM9201 where NUMERO_DOCUMENTO = '000100'"})
        ExecutaBench(dm->Database1, sql);
    RecolheVersoes(*dm, {"ACRC5001 where NUMERO_DOCUMENTO = '000100' and CODIGO_CLIENTE = '00001'",
                         "ACXM9201 where NUMERO_DOCUMENTO = '000100'"});
}

void Desdobra(benchmark::State& state)
{
    for (auto _ : state) {
        Perfil(true);
        Divide();
        Perfil(false);
        state.PauseTiming();
        Desfaz();
        state.ResumeTiming();
    }
}

std::unique_ptr<Reproducao> motorDesdobra, motorLimites;

void MotorDesdobra(benchmark::State& state)
{
    for (auto _ : state) {
        Perfil(true);
        motorDesdobra->Executa();
        Perfil(false);
        state.PauseTiming();
        motorDesdobra->Encerra();
        Desfaz();
        state.ResumeTiming();
    }
}

// ---------------------------------------------------------------- (b) the customer's credit figures
void Limites()
{
    benchmark::DoNotOptimize(dmFinanceiro()->RetornaLimiteCredito("00002"));
    int dias = 0, quantidade = 0;
    dmFinanceiro()->RetornaQtdeDiasAtraso("00002", dias, quantidade);
    benchmark::DoNotOptimize(dias + quantidade);
}

void Limite(benchmark::State& state)
{
    for (auto _ : state)
        Limites();
}

void MotorLimite(benchmark::State& state) { motorLimites->Mede(state); }

} // namespace

int main(int argc, char** argv)
{
    return ProgramaBench(
        argc, argv, [](const QString& pasta) {
            tela = std::make_unique<ui::ScriptedInteraction>();
            tela->CancelUnscripted = true;
            if (!Prepara(pasta))
                qFatal("base de teste indisponivel");
            motorDesdobra = std::make_unique<Reproducao>(dm->Database1, Reproducao::Grava(Divide));
            Desfaz();
            motorLimites = std::make_unique<Reproducao>(dm->Database1, Reproducao::Grava(Limites));
        },
        {{"Desdobra/12_parcelas", Desdobra, kDocumentos},
         {"MotorDesdobra/12_parcelas", MotorDesdobra, kDocumentos},
         {"Limite/100000_titulos", Limite},
         {"MotorLimite/100000_titulos", MotorLimite}},
        [](const TemposDasRodadas& relatorio, Metas& metas) {
            motorDesdobra->Imprime("desdobramento");
            motorLimites->Imprime("limites");
            metas.Razao("desdobramento/motor", relatorio.Razao("Desdobra/", "MotorDesdobra/"), 1.5);
            metas.Razao("limites/motor", relatorio.Razao("Limite/", "MotorLimite/"), 2);
        },
        [] {
            motorDesdobra.reset();
            motorLimites.reset();
            dm.reset();
            tela.reset();
        });
}
