// The month-range generation of 200 fixed accounts over 12 months (2,400 payables through quPagar with their
// rules, audit rows and forecast copies, each payable its own unit), against the statements each payable needs
// run bare in the same process: the sequence read, the duplicate count, the insert with its ledger triggers,
// the audit insert, the forecast insert-select and the commit-retain (old aim 2x). Every payable of the run is its
// own unit, and its fixed account and its forecast are read as the rules read them: those statements are the
// rules' too, so the aim, within 1.5x, is against every statement the run sends, recorded once and replayed bare.
// What a run wrote goes before the next one, outside the timing, so every run meets the same tables.
#include "ApoioBench.h"
#include "Reproducao.h"
#include "finance/dmFinanceiro.h"
#include <QDate>
#include <QDateTime>
#include <QString>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

// These counts set the work of a run: 20 suppliers with 10 accounts each over 12 months make 2,400
// payables. The bare side loops over them, while the routine's month range is written out in Gera,
// so a change to kMeses alone would leave the two sides doing unequal work. kMeses also serves as
// a month number in QDate and cannot pass 12.
constexpr int kFornecedores = 20;
constexpr int kContasPorFornecedor = 10;
constexpr int kMeses = 12;
// One session serves the routine, the replay and the bare statements, so they share its connection
// and its tables.
std::unique_ptr<TdmGlobal> dm;

// Five digits padded with zeros: 0 gives "00100" and 19 gives "00119".
QString Fornecedor(int f) { return QString("%1").arg(100 + f, 5, 10, QChar('0')); }
// Stays within 1 to 28, so the due day exists in every month, February included: account 27 falls
// on day 28 and account 28 on day 1. Ten consecutive accounts get ten different days, so no two
// accounts of one supplier fall due on the same date.
int Dia(int conta) { return 1 + conta % 28; }

void Prepara(const QString& pasta)
{
    const QString arquivo = BancoBench(pasta, [](db::Database& banco, db::Transaction& tr) {
        // Account '000300' is the one that the fixed accounts, the forecast templates and the bare
        // payables all name.
        ExecutaTodos(banco, tr,
                     {"update EA set CPOPCAO = 'N', CRPREVISAOCX = 'S', CPSERIE = 'N', CBLOTEDIARIO = 'N', "
                      "UGVERVALORDESDOBRE = 'N', CXPREVISAOCONTACAD = 'N' where CODIGO = '01'",
                      "insert into ACXC9001 (CONTA, DESCRICAO) values ('000300', 'Despesas')"});
        InsereLinhas(banco, tr, "insert into AUGC0501 (FCOD, FTIPO, FNOME) values (:F, 'F', 'Fornecedor')", kFornecedores,
                     [](int f, db::Query& q) { q.ParamByName("F").SetAsString(Fornecedor(f)); });
        const int contas = kFornecedores * kContasPorFornecedor;
        InsereLinhas(banco, tr,
                     "insert into ACPC9601 (CODIGO_FORNECEDOR, SEQUENCIA, PFID, DIA_VENCIMENTO, VALOR, XCCODIGO, "
                     "PFLOCAL, CONTA_CONTABIL) values (:F, :S, 'P', :D, 150, '000300', '01', 'P')",
                     contas, [](int i, db::Query& q) {
                         // Index 37 gives f = 3 and c = 8: supplier "00103", its eighth account,
                         // due on Dia(38) = 11. GeracaoBase works out the same day from f and c,
                         // so both formulas must change together.
                         const int f = i / kContasPorFornecedor, c = i % kContasPorFornecedor + 1;
                         q.ParamByName("F").SetAsString(Fornecedor(f));
                         q.ParamByName("S").SetAsInteger(c);
                         q.ParamByName("D").SetAsInteger(Dia(f * kContasPorFornecedor + c));
                     });
        // One 'X' row per fixed account, under the same supplier and sequence: the template from
        // which the bare side copies its 'P' forecast.
        InsereLinhas(banco, tr,
                     "insert into ACXC94XP (XPID, XPCODIGO, XPEMITENTE, CPSEQUENCIA, XCCODIGO, XPVALOR) values "
                     "('X', gen_id(GEN_XPCODIGO, 1), :F, :S, '000300', 150)",
                     contas, [](int i, db::Query& q) {
                         q.ParamByName("F").SetAsString(Fornecedor(i / kContasPorFornecedor));
                         q.ParamByName("S").SetAsString(QString::number(i % kContasPorFornecedor + 1));
                     });
    });
    dm = SessaoBench(pasta, arquivo);   // the provision question takes its first answer, "Aberta"
}

// The payables, forecast copies and audit rows a run wrote go, and their versions with them (outside the timing).
void Desfaz()
{
    // Only the 'P' forecasts go. The 'X' templates are written once, in Prepara, and without them
    // the bare insert-select would find no row to copy in the next run.
    for (const char* sql : {"delete from ACPC6001", "delete from ACXC94XP where XPID = 'P'", "delete from ARQLOG"})
        dm->ExecutaSQL(sql);
    RecolheVersoes(*dm, {"ACPC6001", "ACXC94XP", "ARQLOG"});
}

void Gera()
{
    TdmFinanceiro& f = *dmFinanceiro();
    // Closed and opened again so that each run reads the fixed accounts afresh; Grava records Gera
    // whole, this read with it.
    f.quFixo.Close();
    f.quFixo.Open();
    f.GerarContaAutomatica("12/24", "P", "M", "01/24");
}

void Geracao(benchmark::State& state)
{
    for (auto _ : state) {
        Gera();
        state.PauseTiming();
        Desfaz();
        state.ResumeTiming();
    }
}

std::unique_ptr<Reproducao> motor;

void Motor(benchmark::State& state)
{
    for (auto _ : state) {
        motor->Executa();
        // Closing the replay and clearing its rows stay outside the timing, as the clearing does
        // in Geracao, so only the statements themselves are compared.
        state.PauseTiming();
        motor->Encerra();
        Desfaz();
        state.ResumeTiming();
    }
}

void GeracaoBase(benchmark::State& state)
{
    db::Database& banco = dm->Database1;
    db::Transaction& tr = dm->IBTransaction1;
    db::Query sequencia(&banco, &tr), duplicado(&banco, &tr), insere(&banco, &tr), audita(&banco, &tr),
        previsao(&banco, &tr);
    // The cast makes the maximum numeric: the sequence is bound as text, and as text "9" would
    // rank above "10". The outer coalesce turns a document without rows into 0, so its first
    // sequence is 1.
    sequencia.SetSQLText("select coalesce(max(cast(coalesce(SEQUENCIA_DOCUMENTO, 0) as integer)), 0) from ACPC6001 "
                         "where CODIGO_FORNECEDOR = :C and NUMERO_DOCUMENTO = :D");
    duplicado.SetSQLText("select count(*) from ACPC6001 where NUMERO_DOCUMENTO = :D and SEQUENCIA_DOCUMENTO = :S and "
                         "PGLOCAL = '01' and CODIGO_FORNECEDOR = :C");
    insere.SetSQLText("insert into ACPC6001 (CODIGO_FORNECEDOR, LOCAL, NUMERO_DOCUMENTO, PGLOCAL, SEQUENCIA_DOCUMENTO, "
                      "SITUACAO, TIPO_DCTO, DATA_EMISSAO, DATA_DCTO, DATA_VCTO, VALOR_DCTO, VALOR_PAGO, VALOR_DESCONTO, "
                      "VALOR_DEVOLUCAO, VALOR_JURO, PFCODIGO, CONTA_CAIXA_ACESSO, UGMODIFICADO) values (:C, '1', :D, "
                      "'01', :S, ' ', 'D', :H, :H, :V, 150, 0, 0, 0, 0, :P, '000300', :H)");
    audita.SetSQLText("insert into ArqLog (ID_SEQUENCIA, USUARIO, ACAO, OBSERVACAO, TABELA, DATA, HORA) values "
                      "(gen_id(Gen_ALSequencia, 1), 'SYSDBA', :A, :O, 'ACPC6001', :DT, :HR)");
    // Finds the template by supplier and account number (:K), and writes the copy under the
    // payable's own document and sequence (:D, :S). Each pair has one template, so each execution
    // adds one row.
    previsao.SetSQLText("insert into ACXC94XP (XPID, XPCODIGO, XCCODIGO, XPVALOR, CCCODIGO, XPDOCUMENTO, XPEMITENTE, "
                        "XPLOCAL, CPSEQUENCIA) select 'P', gen_id(GEN_XPCODIGO, 1), XCCODIGO, XPVALOR, CCCODIGO, :D, "
                        "XPEMITENTE, '01', :S from ACXC94XP where XPID = 'X' and XPEMITENTE = :C and CPSEQUENCIA = :K");
    // The statement texts are set once above; the loop only binds, executes and reads.
    for (auto _ : state) {
        for (int f = 0; f < kFornecedores; ++f)
            for (int c = 1; c <= kContasPorFornecedor; ++c)
                for (int m = 1; m <= kMeses; ++m) {
                    // For f = 3, c = 8, m = 1 this is 11 January 2025, and the document number is
                    // "110125".
                    const QDate vencimento(2025, m, Dia(f * kContasPorFornecedor + c));
                    const QString documento = vencimento.toString("ddMMyy");
                    const QString fornecedor = Fornecedor(f);
                    sequencia.Close();
                    sequencia.ParamByName("C").SetAsString(fornecedor);
                    sequencia.ParamByName("D").SetAsString(documento);
                    sequencia.Open();
                    // With the tables cleared between runs this comes to "1" each time, since a
                    // supplier's document numbers do not repeat within a run.
                    const QString s = QString::number(sequencia.Fields(0).AsInteger() + 1);
                    sequencia.Close();
                    duplicado.Close();
                    duplicado.ParamByName("D").SetAsString(documento);
                    duplicado.ParamByName("S").SetAsString(s);
                    duplicado.ParamByName("C").SetAsString(fornecedor);
                    duplicado.Open();
                    benchmark::DoNotOptimize(duplicado.Fields(0).AsInteger());
                    duplicado.Close();
                    // The clock is read once per payable, so the row's dates and the audit's date
                    // and time agree even across midnight.
                    const QDateTime agora = QDateTime::currentDateTime();
                    insere.ParamByName("C").SetAsString(fornecedor);
                    insere.ParamByName("D").SetAsString(documento);
                    insere.ParamByName("S").SetAsString(s);
                    insere.ParamByName("H").SetAsDateTime(agora);
                    insere.ParamByName("V").SetAsDateTime(QDateTime(vencimento, QTime(0, 0)));
                    insere.ParamByName("P").SetAsInteger(c);
                    insere.ExecSQL();
                    audita.ParamByName("A").SetAsString("Alterou Dcto.À Pagar:" + documento + "/" + s);
                    audita.ParamByName("O").SetAsString(" Valor:150,00 Pago:0,00");
                    audita.ParamByName("DT").SetAsDate(agora.date());
                    audita.ParamByName("HR").SetAsTime(agora.time());
                    audita.ExecSQL();
                    previsao.ParamByName("D").SetAsString(documento);
                    previsao.ParamByName("S").SetAsString(s);
                    previsao.ParamByName("C").SetAsString(fornecedor);
                    previsao.ParamByName("K").SetAsString(QString::number(c));
                    previsao.ExecSQL();
                    // One commit for each payable, 2,400 a run, to match the routine's units;
                    // retaining keeps the transaction open for the next one.
                    tr.CommitRetaining();
                }
        state.PauseTiming();
        // Rows left here would raise the next run's sequences and lengthen its reads.
        Desfaz();
        state.ResumeTiming();
    }
}

} // namespace

int main(int argc, char** argv)
{
    return ProgramaBench(
        argc, argv,
        [](const QString& pasta) {
            Prepara(pasta);
            // Recording runs the generation for real, so it needs the session from Prepara and
            // leaves a full set of payables behind. The Desfaz after it lets the first timed run
            // start from cleared tables.
            motor = std::make_unique<Reproducao>(dm->Database1, Reproducao::Grava(Gera));
            Desfaz();
        },
        {{"Geracao/contas_fixas_12_meses", Geracao, 1},
         {"Motor/contas_fixas_12_meses", Motor, 1},
         {"GeracaoBase/contas_fixas_12_meses", GeracaoBase, 1}},
        [](const TemposDasRodadas& r, Metas& m) {
            motor->Imprime("geracao");
            // The slash matters: "Geracao" alone also begins the name of the GeracaoBase run.
            m.Razao("geracao/motor", r.Razao("Geracao/", "Motor/"), 1.5);
            m.Antiga("geracao/base", r.Razao("Geracao/", "GeracaoBase/"), 2);
        },
        [] {
            // The replay was built on the session's database, so it goes before the session.
            motor.reset();
            dm.reset();
        });
}
