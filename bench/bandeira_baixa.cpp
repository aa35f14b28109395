// The card settlement on a date ("Bai&xar", option 2) over 1,000 card rows, against the same statements run
// bare (per row: the instalment update with its triggers, the card-row and forecast updates, the two audit
// inserts, the commit). The rows are re-opened between runs, outside the timing, and the record versions the
// run left collected, so every run meets the same database. Prints the ratio; aim: within 1.5x.
#include "ApoioBench.h"
#include "treasury/uBandeiraBaixa.h"
#include <QDate>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

// Times BaixaBandeira over a list of open card rows against the same updates, audit inserts and
// commits issued one by one. Prepara creates the rows once, and Reabre puts them back before each
// run of either side, because a settlement changes the very rows the next run needs. Both sides
// build their list with MontaPesquisaBandeira and an empty filter, and open it while the clock is
// stopped, so only the settlement counts. Everything runs in the session's own transaction,
// IBTransaction1.
constexpr int kLinhas = 1000;
std::unique_ptr<TdmGlobal> dm;

void Prepara(const QString& pasta)
{
    const QString arquivo = BancoBench(pasta, [](db::Database& banco, db::Transaction& tr) {
        // The card type, its brand and the customer go in first, since the rows inserted next
        // carry their codes: 10 for the type and 00001 for the customer.
        ExecutaTodos(banco, tr,
                     {"update EA set AV_BANDEIRA = 'S', CXPELAORIGEM = 'N' where CODIGO = '01'",
                      "insert into ACRC50BA (BACODIGO, BANOME) values (1, 'VISA')",
                      "insert into AUGC72ID (IDCODIGO, IDTEXTO, SIGLA, IDTIPOPAG, IDDIAS, TAXA, TARIFA, CXCONTACREDITO, "
                      "CXCONTA, BACODIGO) values (10, 'Cartao Visa', 'VS', 2, 0, 3, 0.5, '000110', '000420', 1)",
                      "insert into AUGC0301 (CODIGO_CLIENTE, NOME) values ('00001', 'ANA LIMA')"});
        InsereLinhas(banco, tr,
                     "insert into ACRC5001 (NUMERO_DOCUMENTO, CODIGO_CLIENTE, SEQUENCIA, CODIGO_FILIAL, "
                     "SITUACAO_DOCUMENTO, TIPO_DOCUMENTO, VALOR_DOCUMENTO, VALOR_PAGO, DATA_EMISSAO, DATA_VENCIMENTO, "
                     "IDCODIGO) values (:D, '00001', 1, '01', ' ', 'CC', 100, 0, '2025-01-02', :V, 10)",
                     kLinhas, [](int i, db::Query& q) {
                         q.ParamByName("D").SetAsString(QString("%1").arg(i, 6, 10, QChar('0')));
                         // Due dates fall on 50 different days a week apart, from 3 February 2025
                         // to 12 January 2026, with 20 rows on each. The settlement date, 1 June
                         // 2025, lies between them, so rows due before and after it are both
                         // settled.
                         q.ParamByName("V").SetAsDate(QDate(2025, 2, 3).addDays(7 * (i % 50)));
                     });
    });
    dm = SessaoBench(pasta, arquivo);
}

// Every row open again, and the versions the settlement left collected (outside the timing).
void Reabre()
{
    dm->ExecutaSQL("update ACRC5001 set SITUACAO_DOCUMENTO = ' ', VALOR_PAGO = 0, DATA_PAGAMENTO = null");
    // The commit has to come before the collection: versions replaced by a transaction that is
    // still open are not yet garbage.
    dm->IBTransaction1.CommitRetaining();
    RecolheVersoes(*dm, {"ACRC5001", "ACRC50CRBA", "ACXC94XP"});
}

void Baixa(benchmark::State& state)
{
    db::Query q(&dm->Database1, &dm->IBTransaction1);
    bandeira::OpcoesBaixaBandeira o;
    // Settles on the date set below rather than on each row's due date, as the bare side does with
    // its own data constant.
    o.porVencimento = false;
    o.data = QDate(2025, 6, 1);
    for (auto _ : state) {
        state.PauseTiming();
        Reabre();
        bandeira::MontaPesquisaBandeira(q, {});
        q.Open();
        state.ResumeTiming();
        bandeira::BaixaBandeira(q, o, nullptr);
        state.PauseTiming();
        // The list is closed with the clock stopped, so neither opening nor closing it is charged
        // to the settlement.
        q.Close();
        state.ResumeTiming();
    }
}

void BaixaBase(benchmark::State& state)
{
    db::Database& banco = dm->Database1;
    db::Transaction& tr = dm->IBTransaction1;
    db::Query lista(&banco, &tr), parcela(&banco, &tr), cartao(&banco, &tr), previsao(&banco, &tr), log(&banco, &tr);
    parcela.SetSQLText("update ACRC5001 set VALOR_PAGO = :V, SITUACAO_DOCUMENTO = '*', DATA_PAGAMENTO = :H where "
                       "NUMERO_DOCUMENTO = :D and SEQUENCIA = 1 and CODIGO_CLIENTE = '00001' and CODIGO_FILIAL = '01'");
    // The brackets matter: and binds tighter than or, so without them SEQUENCIA = 1 alone would
    // match card rows of every document.
    cartao.SetSQLText("update ACRC50CRBA set CRBADATAPAGAMENTO = :H where BACODIGO = 1 and NUMERO_DOCUMENTO = :D and "
                      "CODIGO_CLIENTE = '00001' and IDCODIGO = 10 and CODIGO_FILIAL = '01' and (CRBADATAVENCIMENTO = :VE "
                      "or SEQUENCIA = 1)");
    previsao.SetSQLText("update ACXC94XP set XPDATAPAGAMENTO = :H where XPID = 'R' and XPDOCUMENTO = :D and XPEMITENTE = "
                        "'00001' and XPLOCAL = '01' and CRSEQUENCIA = 1");
    log.SetSQLText("insert into ArqLog (ID_SEQUENCIA, USUARIO, ACAO, OBSERVACAO, TABELA, DATA, HORA) values "
                   "(gen_id(Gen_ALSequencia, 1), 'SYSDBA', :A, :O, :T, current_date, current_time)");
    const QDate data(2025, 6, 1);
    for (auto _ : state) {
        state.PauseTiming();
        Reabre();
        // Closes the list of the previous run while the clock is stopped; the last one is closed
        // after the loop.
        lista.Close();
        bandeira::MontaPesquisaBandeira(lista, {});
        lista.Open();
        state.ResumeTiming();
        for (lista.First(); !lista.Eof(); lista.Next()) {
            const QString doc = lista.FieldByName("NUMERO_DOCUMENTO").AsString();
            // The full VALOR_DOCUMENTO given to every row in Prepara, so each instalment is paid
            // whole. A different amount there has to be repeated here.
            parcela.ParamByName("V").SetAsFloat(100);
            parcela.ParamByName("H").SetAsDate(data);
            parcela.ParamByName("D").SetAsString(doc);
            parcela.ExecSQL();
            cartao.ParamByName("H").SetAsDate(data);
            cartao.ParamByName("D").SetAsString(doc);
            cartao.ParamByName("VE").SetAsDate(lista.FieldByName("CRBADATAVENCIMENTO").AsDate());
            cartao.ExecSQL();
            previsao.ParamByName("H").SetAsDate(data);
            previsao.ParamByName("D").SetAsString(doc);
            previsao.ExecSQL();
            // One audit row for each of the two tables, which brings a card row to five
            // statements: three updates and two inserts, or 5,000 in a run.
            for (const char* tabela : {"ACRC50CRBA", "ACRC5001"}) {
                log.ParamByName("A").SetAsString("Baixa");
                log.ParamByName("O").SetAsString(doc);
                log.ParamByName("T").SetAsString(tabela);
                log.ExecSQL();
            }
            // Commits once per row, 1,000 times in a run. The retaining form keeps the
            // transaction's context, so the open list can go on to its next row; a plain commit
            // would end the transaction that list is read in.
            tr.CommitRetaining();
        }
    }
    lista.Close();
}

} // namespace

int main(int argc, char** argv)
{
    return ComparaComBase(argc, argv, Prepara, {"Baixa/bandeira", Baixa}, {"BaixaBase/bandeira", BaixaBase}, 1,
                          "baixa/base", 1.5, [] { dm.reset(); });
}
