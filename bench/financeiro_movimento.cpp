// Receipts typed into the cash movement dataset and saved with every rule (the account checks, the numbering,
// the counter-row, the audit row, the write-off of the title by a stand-in of the cash package that records the
// payment, the settlement finding no difference), 2,000 of 100.00 a repetition, each on a receivable title of
// 100.00 of its own, against the statements those rules need run bare in the same process: one read of both
// accounts' register rows, the balance lookup, the numbering read, the row insert, the counter-row insert, the
// link update, the audit insert, the stand-in's payment, the title read, the re-read of the saved row and one
// commit per movement (old aim 2x). The rules need more than that baseline holds, and every statement of a receipt
// is theirs: the typed accounts' and customer's names the fields look up, the number taken from the generator
// with the highest stored one beside it (a station without the generator may have written past it), the unit's
// savepoint, the counter-row's link written through the row's own statement; so the aim, within 1.5x, is against
// every statement one receipt sends, recorded once and replayed bare, the replay's rows gone after each run.
#include "ApoioBench.h"
#include "finance/dmFinanceiro.h"
#include "platform/siblings/Siblings.h"
#include "Reproducao.h"
#include <QDate>
#include <QDateTime>
#include <QVector>
#include <cstdio>

namespace {

constexpr int kRecebimentos = 2000;
// titles for both runs of every repetition: a receipt whose title is gone would write off nothing, and its
// side would be measured on less work than the other
constexpr int kTitulos = 2 * kRecebimentos * kRepeticoesBench;
std::unique_ptr<TdmGlobal> dm;
int ultimoLancamento = 0;   // the titles' own ledger rows end here; the receipts' come after
const QDateTime dia(QDate(2024, 3, 5), QTime(0, 0));

// past the last title (more repetitions than the program's) the numbers start again on titles already paid
QString Documento(int i) { return QString("%1").arg((i - 1) % kTitulos + 1, 6, 10, QChar('0')); }

bool Prepara(const QString& pasta)
{
    const QString arquivo = CopiaParaBench(test::ModeloNovoBanco(3).arquivo, pasta);
    {
        db::Database banco;
        AbreBench(banco, arquivo);
        ExecutaBench(banco, "insert into AUGC0301 (CODIGO_CLIENTE, NOME) values ('00001', 'Comercial Norte Ltda')");
        ExecutaBench(banco, "insert into ACXC9001 (CONTA, DESCRICAO) values ('000010', 'Banco A')");
        ExecutaBench(banco, "insert into ACXC9001 (CONTA, DESCRICAO, CONTA_DE_BANCO, CONTA_DE_DESPESA) "
                            "values ('000200', 'Caixa Vendas', 'N', 'N')");
        ExecutaBench(banco, "update EA set CXAVISABAIXA = 'S', CXESTORNO = 'N', CXIMPEDERETROATIVO = 'N', XMNUMMAX = 0, "
                            "CXBANCODEFAULT = 'N', CXCONVERTEMOEDA = 'N', CRPREVISAOCX = 'N', "
                            "CXABREVEICAUTOMATICO = 'N' where CODIGO = '01'");
        db::Transaction tr(&banco);
        db::Query q(&banco, &tr);
        q.SetSQLText("insert into ACRC5001 (CODIGO_CLIENTE, NUMERO_DOCUMENTO, SEQUENCIA, CODIGO_FILIAL, VALOR_DOCUMENTO, "
                     "VALOR_PAGO, SITUACAO_DOCUMENTO, DATA_EMISSAO, DATA_VENCIMENTO) "
                     "values ('00001', :D, 1, '01', 100, 0, ' ', '2024-02-05', '2024-03-05')");
        for (int i = 1; i <= kTitulos; ++i) {
            q.ParamByName("D").SetAsString(Documento(i));
            q.ExecSQL();
        }
        tr.Commit();
        db::Transaction leitura(&banco);
        db::Query maior(&banco, &leitura);
        maior.SetSQLText("select max(CRLCSEQUENCIA) from ACRC50LC");
        maior.Open();
        ultimoLancamento = maior.Fields(0).AsInteger();
        maior.Close();
        leitura.Commit();
        banco.Close();
    }
    dm = test::AbreSessaoSysdba(pasta, arquivo);
    return dm != nullptr && dmFinanceiro() != nullptr;
}

// The cash package's write-off: the payment recorded on the title, in the module's transaction. The package is
// another program, which keeps its statement prepared as the replay does: prepared again for every receipt, the
// stand-in's own prepare (a fifth of a receipt) was timed as the module's.
std::unique_ptr<db::Query> pagamento;

void RegistraPagamento(const QString& documento)
{
    if (!pagamento)
        pagamento = std::make_unique<db::Query>(&dm->Database1, &dm->IBTransaction1);
    db::Query& q = *pagamento;
    q.SetSQLText("update ACRC5001 set VALOR_PAGO = 100, SITUACAO_DOCUMENTO = '*', DATA_PAGAMENTO = :P where "
                 "NUMERO_DOCUMENTO = :D and CODIGO_CLIENTE = '00001' and SEQUENCIA = 1 and CODIGO_FILIAL = '01'");
    q.ParamByName("P").SetAsDateTime(dia);
    q.ParamByName("D").SetAsString(documento);
    q.ExecSQL();
}

int documento = 0;

// One receipt of the next title typed and saved.
void UmRecebimento()
{
    db::Query& q = dmFinanceiro()->quCXMov;
    q.Insert();
    q.FieldByName("VALOR_ENTRADA").SetAsFloat(100);
    q.FieldByName("CONTA").SetAsString("000010");
    q.FieldByName("CODIGO_BANCO").SetAsString("000200");
    q.FieldByName("NUMERO_DOCUMENTO").SetAsString(Documento(++documento));
    q.FieldByName("CLFOCODIGO").SetAsString("00001");
    q.FieldByName("CODIGO_HISTORICO").SetAsString("R");
    q.FieldByName("COD").SetAsString("1");
    q.FieldByName("CRSEQUENCIA").SetAsInteger(1);
    q.FieldByName("DATA_MVTO").SetAsDateTime(dia);
    q.FieldByName("HISTORICO").SetAsString("Recebimento");
    q.Post();
}

void CarregaMovimento()
{
    dmFinanceiro()->CarregaCXMov("000010", 0, {}, {}, true, 0, -1, {}, {}, {}, {});
}

// Each repetition meets the cash movement and the titles' ledger of none before it: the last run's rows gone,
// their versions collected and the dataset loaded again (outside the timing, on both sides alike). Kept, each
// payment's ledger sums walked every earlier run's ledger rows of the customer, more or fewer as the runs fell
// in order.
void Esvazia()
{
    dmFinanceiro()->quCXMov.Close();
    for (const QString& sql : {QString("delete from ACXM9201"), QString("delete from ARQLOG where TABELA = 'ACXM9201'"),
                               "delete from ACRC50LC where CRLCSEQUENCIA > " + QString::number(ultimoLancamento)})
        ExecutaBench(dm->Database1, sql);
    RecolheVersoes(*dm, {"ACXM9201", "ARQLOG", "ACRC50LC"});
    CarregaMovimento();
}

void Prepara()
{
    siblings::Register("Mor3Cxa70", "BaixarContasReceber", [](QVariantList& a) {
        RegistraPagamento(a.value(0).toString());
        return QVariant(true);
    });
    CarregaMovimento();
}

void Recebimento(benchmark::State& state)
{
    Esvazia();
    for (auto _ : state)
        UmRecebimento();
}

void RecebimentoBase(benchmark::State& state)
{
    db::Database& banco = dm->Database1;
    db::Transaction& tr = dm->IBTransaction1;
    db::Query contas(&banco, &tr), saldo(&banco, &tr), maior(&banco, &tr), insere(&banco, &tr), liga(&banco, &tr),
        audita(&banco, &tr), titulo(&banco, &tr), relida(&banco, &tr);
    // the checks of both accounts (active, allowed, cost centre, vehicle, the side by type) from one read
    contas.SetSQLText("select ct.CONTA, ct.XCATIVO, ct.XCCCUSTOOBRIG, ct.CONTA_DE_DESPESA, ct.TVCODIGO, ct.TIPO_CONTA, "
                      "ct.CONTA_DE_BANCO, ct.CXHISTORICOPADRAO, case when 1 = 1 then 1 else 0 end from ACXC9001 ct "
                      "where ct.CONTA = :C or ct.CONTA = :P");
    saldo.SetSQLText("select count(*) from ACXC9301 where Conta = :C and data >= :D");
    maior.SetSQLText("select max(CONTROLE) from ACXM9201");
    insere.SetSQLText("insert into ACXM9201 (CONTA, CODIGO_BANCO, LOCAL, DATA_MVTO, NUMERO_DOCUMENTO, CONTROLE, "
                      "VALOR_SAIDA, VALOR_ENTRADA, CODIGO_HISTORICO, HISTORICO, LANCAMENTO, CRSEQUENCIA, CLFOCODIGO, COD) "
                      "values (:C, :B, '01', :DT, :DOC, :N, 0, 100, 'R', 'Recebimento', :L, 1, '00001', '1')");
    liga.SetSQLText("update ACXM9201 set LANCAMENTO = :L where CONTROLE = :N and CONTA = :C");
    audita.SetSQLText("insert into ARQLOG (ID_SEQUENCIA, USUARIO, ACAO, OBSERVACAO, TABELA, DATA, HORA) values (gen_id(Gen_ALSequencia, 1), 'SYSDBA', :A, "
                      "'Val.Ent.:100,00 Val.Sai.:0,00', 'ACXM9201', :DT, current_time)");
    titulo.SetSQLText("select * from ACRC5001 where CODIGO_CLIENTE = '00001' and NUMERO_DOCUMENTO = :D and "
                      "CODIGO_FILIAL = '01' and SEQUENCIA = 1");
    // the save reads its row again after the post, to show what the server stored (its joined columns too):
    // a step the rules require, so the bare side runs it as well, with the statement the dataset refreshes with
    relida.SetSQLText(dmFinanceiro()->quCXMov.UpdateObject->RefreshSQL.join('\n'));
    auto numero = [&] {
        maior.Open();
        const int n = maior.Fields(0).AsInteger() + 1;
        maior.Close();
        return n;
    };
    Esvazia();
    auto linha = [&](const QString& c, const QString& b, int n, int l, const QString& doc) {
        insere.ParamByName("C").SetAsString(c);
        insere.ParamByName("B").SetAsString(b);
        insere.ParamByName("DT").SetAsDateTime(dia);
        insere.ParamByName("DOC").SetAsString(doc);
        insere.ParamByName("N").SetAsInteger(n);
        insere.ParamByName("L").SetAsString(QString::number(l));
        insere.ExecSQL();
    };
    for (auto _ : state) {
        const QString doc = Documento(++documento);
        contas.ParamByName("C").SetAsString("000010");
        contas.ParamByName("P").SetAsString("000200");
        contas.Open();
        for (; !contas.Eof(); contas.Next())
            benchmark::DoNotOptimize(contas.Fields(8).AsInteger());
        contas.Close();
        saldo.ParamByName("C").SetAsString("000010");
        saldo.ParamByName("D").SetAsDateTime(dia);
        saldo.Open();
        benchmark::DoNotOptimize(saldo.Fields(0).AsInteger());
        saldo.Close();
        const int primeiro = numero();
        linha("000010", "000200", primeiro, 0, doc);
        RegistraPagamento(doc);
        const int segundo = numero();
        linha("000200", "000010", segundo, primeiro, doc);
        liga.ParamByName("L").SetAsString(QString::number(segundo));
        liga.ParamByName("N").SetAsInteger(primeiro);
        liga.ParamByName("C").SetAsString("000010");
        liga.ExecSQL();
        audita.ParamByName("A").SetAsString("Alterou Mov.Fluxo:000010/" + QString::number(primeiro));
        audita.ParamByName("DT").SetAsDateTime(dia);
        audita.ExecSQL();
        titulo.ParamByName("D").SetAsString(doc);
        titulo.Open();
        benchmark::DoNotOptimize(titulo.FieldByName("VALOR_PAGO").AsFloat());
        titulo.Close();
        relida.ParamByName("CONTA").SetAsString("000010");
        relida.ParamByName("CONTROLE").SetAsInteger(primeiro);
        QVector<QVariant> linhaRelida;
        benchmark::DoNotOptimize(relida.ReadFirstRow(linhaRelida));
        tr.CommitRetaining();
    }
}

// One receipt's statements, replayed bare; after each replay its rows go (outside the timing), so the next one
// writes the same numbers again.
std::unique_ptr<Reproducao> motor;
int controleAntesDoMotor = 0;

void Motor(benchmark::State& state)
{
    Esvazia();   // the receipts of the routine's runs hold the same numbers
    for (auto _ : state) {
        motor->Executa();
        state.PauseTiming();
        motor->Encerra();
        // the replay's rows gone and their versions collected, so every replay meets the same movement
        ExecutaBench(dm->Database1, "delete from ACXM9201 where CONTROLE > " + QString::number(controleAntesDoMotor));
        RecolheVersoes(*dm, {"ACXM9201", "ACRC5001 where CODIGO_CLIENTE = '00001' and NUMERO_DOCUMENTO = '000001'"});
        state.ResumeTiming();
    }
}

} // namespace

int main(int argc, char** argv)
{
    return ProgramaBench(
        argc, argv, [](const QString& pasta) {
            if (!Prepara(pasta))
                qFatal("base de teste indisponivel");
            bDesligarMensagens = true;
            Prepara();
            Esvazia();
            db::Transaction tr(&dm->Database1);
            db::Query q(&dm->Database1, &tr);
            q.SetSQLText("select coalesce(max(CONTROLE), 0) from ACXM9201");
            q.Open();
            controleAntesDoMotor = q.Fields(0).AsInteger();
            q.Close();
            tr.Commit();
            motor = std::make_unique<Reproducao>(dm->Database1, Reproducao::Grava([] { UmRecebimento(); }));
            Esvazia();
        },
        {{"Recebimento/quCXMov", Recebimento, kRecebimentos, benchmark::kMicrosecond},
         // as many replays as receipts: timed on a tenth of them, a replay's best fell in one quiet spell of the
         // host while the receipts' runs spanned several (its best swung from 455 to 801 us)
         {"Motor/quCXMov", Motor, kRecebimentos, benchmark::kMicrosecond},
         {"RecebimentoBase/quCXMov", RecebimentoBase, kRecebimentos, benchmark::kMicrosecond}},
        [](const TemposDasRodadas& relatorio, Metas& metas) {
            motor->Imprime("recebimento");
            metas.Razao("recebimento/motor", relatorio.Razao("Recebimento/", "Motor/"), 1.5);
            metas.Antiga("recebimento/base", relatorio.Razao("Recebimento/", "RecebimentoBase/"), 2);
        },
        [] {
            motor.reset();
            pagamento.reset();
            dm.reset();
        });
}
