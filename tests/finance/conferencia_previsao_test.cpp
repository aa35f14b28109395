// The cash-flow account register, an account's balance over a period, the other values of a title, and the
// cash forecasts of titles with their record rules, checked from a caller's and a clerk's side.
#include "BancoFinanceiro.h"
#include "core/uSessao.h"
#include "platform/db/Errors.h"
#include "support/TextoNoTeste.h"
#include <QApplication>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QTime>
#include <QTimer>
#include <QWidget>

namespace {

// Closes every modal window that opens while it lives, as a user who only looks; names what it closed.
class FechaJanelas {
public:
    // A modal window runs its own event loop while the test's call is blocked, and the timer fires
    // inside that loop. Polling every 20 ms therefore reaches the window without help from the
    // blocked code.
    FechaJanelas()
    {
        timer_.setInterval(20);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            // The pointer is null while no modal window is open. One window is handled per tick,
            // so nested ones close from the top down.
            if (QWidget* janela = QApplication::activeModalWidget()) {
                // The name is taken before close(), which may destroy a window that is set to
                // delete itself on closing.
                fechadas << janela->objectName();
                janela->close();
            }
        });
        timer_.start();
    }
    // Still empty after the call under test means that no modal window was seen.
    QStringList fechadas;

private:
    // The lambda captures this, so polling must end with the object. Members are destroyed in
    // reverse order of declaration: the timer goes first, and no tick can reach a list that is
    // already gone.
    QTimer timer_;
};

// Tests prepare titles, accounts and forecasts by SQL, run a routine or drive a dataset as a clerk
// would, then count or add up rows of ACXC94XP. X() is the forecast dataset and C() the account
// dataset; both belong to F(), so their state and Tag carry over from one step to the next within
// a test.
class ConferenciaPrevisao : public BancoFinanceiro {
protected:
    void SetUp() override
    {
        BancoFinanceiro::SetUp();
        // A fatal failure in the base SetUp returns from that function alone, so it has to be
        // tested here before the database is used.
        if (HasFatalFailure())
            return;
        // Fixes the options these tests depend on, so that each test starts from the same values
        // and states just the one it changes.
        Empresa("CRPREVISAOCX = 'S', CXPREVISAOCONTACAD = 'N', CXPELAORIGEM = 'N', CXBANCODEFAULT = 'N', "
                "UGVERVALORDESDOBRE = 'N', AV_BANDEIRA = 'N', CPOPCAO = 'N', CXMASCARACONTA = ''");
    }
    // Matches part of a message anywhere in the history, not just in the latest entry. A test that
    // repeats a message clears the history first, or an earlier entry would satisfy the check.
    bool Mostrou(const QString& texto)
    {
        for (const ui::Shown& s : tela->History())
            if (s.text.contains(texto))
                return true;
        return false;
    }
    db::Query& C() { return F().quCXContas; }
    db::Query& X() { return F().quCXPrev; }
    // Takes the base type so that it serves both datasets. After false the record is still
    // pending: the caller either corrects it and posts again or cancels it.
    bool GravaDs(db::DataSet& ds)
    {
        try {
            ds.Post();
        } catch (const db::EAbort&) {
            return false;
        }
        return true;
    }
    PrevisaoTitulo Prev(const QString& tipo, const QString& emitente, double valor)
    {
        PrevisaoTitulo p;
        p.documento = "000100";
        p.emitente = emitente;
        p.filial = "01";
        p.tipo = tipo;
        // The two kinds of title number their instalments differently: a payable uses the text
        // "01", a receivable the integer 1. The sequence of the other kind stays empty or 0.
        p.sequenciaPagar = tipo == "P" ? "01" : "";
        p.sequenciaReceber = tipo == "R" ? 1 : 0;
        p.valor = valor;
        return p;
    }
    double SomaPrev(const QString& condicao = "1 = 1")
    {
        Confirma();
        // A sum over no rows is null in SQL; coalesce turns it into 0 so that an empty result can
        // be compared as a number.
        return Valor("select coalesce(sum(XPVALOR), 0) from ACXC94XP where " + condicao).toDouble();
    }
    int NPrev(const QString& condicao = "1 = 1")
    {
        Confirma();
        return Valor("select count(*) from ACXC94XP where " + condicao).toInt();
    }
    // Writes the row directly, past the dataset's record rules, so a test can set up states that
    // the rules might refuse. Codigo 1 is stored as XPCODIGO 1001. The row belongs to document
    // 000100 of branch 01, for customer 00001 when id is "R" and for supplier 00007 otherwise.
    void Previsao(int codigo, const QString& id, const QString& conta, double valor, const QString& extra = {})
    {
        // Each arg() call fills the lowest placeholders still open, so the calls must follow the
        // numbering: code, then id, account and issuer together, then the two sequences and the
        // value. The null or quoted '01' is inserted as raw SQL, which is why %6 has no quotes
        // around it.
        Executa(QString("insert into ACXC94XP (XPCODIGO, XPID, XCCODIGO, XPEMITENTE, XPDOCUMENTO, XPLOCAL, "
                        "CRSEQUENCIA, CPSEQUENCIA, XPVALOR) values (%1, '%2', '%3', '%4', '000100', '01', %5, %6, %7)")
                    .arg(codigo + 1000)
                    .arg(id, conta, id == "R" ? "00001" : "00007")
                    .arg(id == "R" ? 1 : 0)
                    .arg(id == "R" ? QString("null") : QString("'01'"))
                    .arg(valor, 0, 'f', 2));
        if (!extra.isEmpty())
            Executa(QString("update ACXC94XP set %1 where XPCODIGO = %2").arg(extra).arg(codigo + 1000));
    }
};

// ---------------------------------------------------------------- the account register

TEST_F(ConferenciaPrevisao, ContaNovaCodigoEExibicao)
{
    // Loading with an empty code opens the dataset, which has to happen before Insert.
    F().CarregaCXConta({});
    C().Insert();
    EXPECT_EQ(C().FieldByName("CONTA_DE_BANCO").AsString(), "N");
    EXPECT_EQ(C().FieldByName("CONTA_DE_DESPESA").AsString(), "N");
    EXPECT_EQ(C().FieldByName("TRANSFERE_SALDO").AsString(), "N");
    EXPECT_EQ(C().FieldByName("SEPARAR_CONTA").AsString(), "N");
    EXPECT_EQ(C().FieldByName("XCATIVO").AsString(), "S");
    // SetText acts as typing does, so the field's input rule applies: "12" is padded with zeros to
    // six digits. Text that is not an integer aborts at once instead of waiting for Post.
    C().FieldByName("CONTA").SetText("12");
    EXPECT_EQ(C().FieldByName("CONTA").AsString(), "000012");
    EXPECT_THROW(C().FieldByName("CONTA").SetText("12a"), db::EAbort);
    EXPECT_TRUE(Mostrou("O código da conta deve  ser um número inteiro."));
    struct Caso { const char* campo; const char* codigo; const char* texto; };
    // The stored code and the shown text differ. "Q" has no text in the list and is shown as it
    // is, and the trailing space of the "V" text is part of the comparison.
    const Caso casos[] = {
        {"TIPO_CONTA", "V", "V - Custos Sobre Vendas (CMV/CSV/CMP) "}, {"TIPO_CONTA", "D", "D - Descontos Concedidos"},
        {"TIPO_CONTA", "Q", "Q"}, {"CONTA_DE_DESPESA", "T", "T - Tarifa"}, {"XCMODO", "A", "Analítico"},
        {"XCMODO", "S", "Sintético"},
    };
    for (const Caso& c : casos) {
        C().FieldByName(c.campo).SetAsString(c.codigo);
        EXPECT_EQ(C().FieldByName(c.campo).DisplayText(), c.texto) << c.campo << " " << c.codigo;
    }
    // The opposite direction: typing the shown text stores just its code.
    C().FieldByName("CONTA_DE_DESPESA").SetText("C - Combustível");
    EXPECT_EQ(C().FieldByName("CONTA_DE_DESPESA").AsString(), "C");
    C().Cancel();
    // with CXBANCODEFAULT "S" new accounts are bank accounts
    Empresa("CXBANCODEFAULT = 'S'");
    // The dataset is loaded again after the option changes, so the new record's defaults are taken
    // under the new value.
    F().CarregaCXConta({});
    C().Insert();
    EXPECT_EQ(C().FieldByName("CONTA_DE_BANCO").AsString(), "S");
    C().Cancel();
    tela->Clear();
}

TEST_F(ConferenciaPrevisao, ContaGravacaoRecusasENumero)
{
    // SENHA carries the account's level in these rows: 3 and 6 for the two groups, 7 for the
    // analytical account, and a text that is no number for the last.
    Conta("000005", "Grupo 3", "XCMODO = 'S', SENHA = '3'");
    Conta("000006", "Grupo 6", "XCMODO = 'S', SENHA = '6'");
    Conta("000007", "Analitica", "XCMODO = 'A', SENHA = '7'");
    Conta("000008", "Sem nivel", "XCMODO = 'S', SENHA = 'x'");
    struct Caso { const char* nome; const char* descricao; const char* nivel; const char* modo; const char* pai; const char* msg; };
    // Each case is meant to be refused by the rule whose message it lists. In "pai_mesmo_nivel",
    // for instance, parent and child are both at level 3, and a parent needs a smaller number than
    // its child.
    const Caso casos[] = {
        {"sem_descricao", "", "7", "A", "000006", "Descrição não informada. Gravação abortada"},
        {"nivel_8", "x", "8", "A", "000006", "Nível inválido. Gravação abortada"},
        {"sem_pai", "x", "3", "S", "", "Contas acima do nível 1 devem ter uma conta sintética vinculada. Gravação abortada"},
        {"nivel_1_com_pai", "x", "1", "S", "000005", "Conta de Nível 1 não pode estar vinculada a outra conta sintética."},
        {"analitica_6", "x", "6", "A", "000005", "Conta analítica deve ser de nível 7. Gravação abortada"},
        {"sintetica_7", "x", "7", "S", "000006", "Conta Sintética NÃO deve ser de nível 7. Gravação abortada"},
        {"sem_modo", "x", "7", "X", "000006", "Você deve informar o Modo de Operação da Conta. Gravação abortada"},
        {"pai_mesmo_nivel", "x", "3", "S", "000005", "Conta \"Pai\" deve ser de nivel superior ao da conta \"filha\". "
                                                     "Gravação abortada"},
        {"pai_sem_nivel", "x", "6", "S", "000008", "Conta \"Pai\" deve ser de nivel superior ao da conta \"filha\"."},
    };
    for (const Caso& c : casos) {
        // Several messages share the same ending, and an entry left from the previous case could
        // hide a missing one.
        tela->Clear();
        F().CarregaCXConta({});
        C().Insert();
        C().FieldByName("DESCRICAO").SetAsString(c.descricao);
        C().FieldByName("SENHA").SetAsString(c.nivel);
        C().FieldByName("XCMODO").SetAsString(c.modo);
        // the parent typed while it is a synthetic account
        if (*c.pai)
            Executa(QString("update ACXC9001 set XCCODIGOSINTETICO = null where CONTA = '%1'").arg(c.pai));
        // An empty text stands for no parent, and the field is then left untouched instead of
        // being set to an empty value.
        if (*c.pai)
            C().FieldByName("XCCODIGOSINTETICO").SetAsString(c.pai);
        EXPECT_FALSE(GravaDs(C())) << c.nome;
        EXPECT_TRUE(Mostrou(c.msg)) << c.nome;
        C().Cancel();
    }
    // a non-synthetic parent is refused as it is typed
    tela->Clear();
    F().CarregaCXConta({});
    C().Insert();
    // This refusal comes from the field itself, so the exception is expected on the assignment and
    // Post is not reached.
    EXPECT_THROW(C().FieldByName("XCCODIGOSINTETICO").SetAsString("000007"), db::EAbort);
    EXPECT_TRUE(Mostrou("Conta selecionada não é uma conta sintética."));
    C().Cancel();
    // an empty code takes the highest plus one: 000600 → 000601
    F().CarregaCXConta({});
    C().Insert();
    C().FieldByName("DESCRICAO").SetAsString("Nova");
    C().FieldByName("SENHA").SetAsString("7");
    C().FieldByName("XCMODO").SetAsString("A");
    // Level 6 over level 7 meets the parent rule, and an analytical account must be at level 7, so
    // this record passes the checks that refused the cases above.
    C().FieldByName("XCCODIGOSINTETICO").SetAsString("000006");
    C().FieldByName("XCMASCARAORDENACAO").SetAsString("1234");
    EXPECT_TRUE(GravaDs(C()));
    Confirma();
    EXPECT_EQ(Valor("select CONTA from ACXC9001 where DESCRICAO = 'Nova'").toString(), "000601");
    EXPECT_GE(Valor("select count(*) from ARQLOG where ACAO = 'Alterou Cta Fluxo:000601'").toInt(), 1);
    // the same ordering code on another account
    tela->Clear();
    F().CarregaCXConta({});
    C().Insert();
    C().FieldByName("DESCRICAO").SetAsString("Outra");
    C().FieldByName("SENHA").SetAsString("7");
    C().FieldByName("XCMODO").SetAsString("A");
    C().FieldByName("XCCODIGOSINTETICO").SetAsString("000006");
    // Everything but the description repeats the account just saved, so the ordering code 1234 is
    // what the refusal must rest on.
    C().FieldByName("XCMASCARAORDENACAO").SetAsString("1234");
    EXPECT_FALSE(GravaDs(C()));
    EXPECT_TRUE(Mostrou("Ordenação já existe. Gravação abortada"));
    C().Cancel();
    tela->Clear();
}

TEST_F(ConferenciaPrevisao, ContaModalidadeEModoComMovimento)
{
    // Both accounts have CONTA_DE_BANCO 'N' and differ just in code and description, yet the first
    // is shown as a bank account. The shown kind therefore does not come from that column here;
    // 000100 falls on the bank side and 000101 on the other.
    Conta("000100", "Cem", "CONTA_DE_BANCO = 'N', XCMODO = 'A', SENHA = '7'");
    Conta("000101", "Cento e um", "CONTA_DE_BANCO = 'N', XCMODO = 'A', SENHA = '7'");
    F().CarregaCXConta("000100");
    EXPECT_EQ(C().FieldByName("Modalidade").AsString(), "Conta Banco");
    F().CarregaCXConta("000101");
    EXPECT_EQ(C().FieldByName("Modalidade").AsString(), "Conta de Despesa/Receita");
    EXPECT_EQ(C().RecordCount(), 1);
    // The movement is what blocks the change from analytical to synthetic. It has to exist before
    // the Post that looks for it.
    Movimento("000101", 1, "000010", "2024-03-01", 10, 0);
    C().Edit();
    C().FieldByName("XCMODO").SetAsString("S");
    EXPECT_FALSE(GravaDs(C()));
    EXPECT_TRUE(Mostrou("Não é possível alterar o modo de operação quando houver movimento. Gravação abortada"));
    C().Cancel();
    tela->Clear();
}

TEST_F(ConferenciaPrevisao, SaldoDoPeriodo)
{
    // The closed balance is the starting point: 1000 at the end of 29/02, with the book and page
    // that the result must return.
    Executa("insert into ACXC9301 (CONTA, DATA, VALOR, LIVRO, PAGINA) values ('000010', '2024-02-29', 1000, 2, 7)");
    Movimento("000010", 1, "000200", "2024-02-29", 999, 0);   // the closing day: left out
    Movimento("000010", 2, "000200", "2024-03-01", 200, 0);
    Movimento("000010", 3, "000200", "2024-03-02", 0, 50);
    Movimento("000010", 4, "000200", "2024-03-04", 0, 7, "02");   // another branch
    Movimento("000010", 5, "000200", "2024-03-10", 300, 0);   // the date itself: left out
    // Both ends are excluded, so the days that count are 1 to 9 March, and branch "01" leaves out
    // the exit of 7 booked for "02".
    SaldoPeriodo s = F().RetornaSaldoPeriodo("000010", QDate(2024, 3, 10), "01");
    EXPECT_NEAR(s.saldo, 1150.0, 1e-9);   // 1000 + 200 - 50
    EXPECT_EQ(s.dataSaldoAnterior, QDate(2024, 2, 29));
    EXPECT_EQ(s.livro, 2);
    EXPECT_EQ(s.pagina, 7);
    const QStringList partes = s.resumo.split(';');
    // Stops the test before partes[3] is read from a shorter list.
    ASSERT_EQ(partes.size(), 4);
    EXPECT_EQ(partes[3].trimmed(), "2");
    // every branch: the exit of 7 counts too
    EXPECT_NEAR(F().RetornaSaldoPeriodo("000010", QDate(2024, 3, 10), " ").saldo, 1143.0, 1e-9);
    // without a closed balance: every movement before the date
    SaldoPeriodo t = F().RetornaSaldoPeriodo("000200", QDate(2024, 3, 10), "01");
    // Account 000200 is named above just as the other side of the movements. Those rows do not
    // count towards its own balance, and without a closing row the book is 0.
    EXPECT_NEAR(t.saldo, 0.0, 1e-9);
    EXPECT_EQ(t.livro, 0);
    // January lies before the closing date used for the other account, but 000250 has no closing
    // of its own, so the 40 counts in full.
    Movimento("000250", 6, "000200", "2024-01-01", 40, 0);
    EXPECT_NEAR(F().RetornaSaldoPeriodo("000250", QDate(2024, 3, 10), "01").saldo, 40.0, 1e-9);
}

TEST_F(ConferenciaPrevisao, HistoricoDaConciliacaoEOutrosValores)
{
    F().InsereACXC90HS("000010", "01", "TED RECEBIDA", "Recebimento TED", "001", "000200");
    F().InsereACXC90HS("000010", "01", "TARIFA", "Tarifa", "001", "000600");
    Confirma();
    EXPECT_EQ(Valor("select count(*) from ACXC90HS").toInt(), 2);
    // The highest HSCODIGO belongs to the row inserted last, so codes are handed out in ascending
    // order.
    EXPECT_EQ(Valor("select HSHISTFLUXO from ACXC90HS where HSCODIGO = (select max(HSCODIGO) from ACXC90HS)")
                  .toString(), "Tarifa");
    EXPECT_EQ(Valor("select HSCONTADESTINO from ACXC90HS where HSHISTCONCILIACAO = 'TED RECEBIDA'").toString(),
              "000200");
    // another value of an open payable (tag 1)
    Executa("insert into ACPC6001 (CODIGO_FORNECEDOR, LOCAL, NUMERO_DOCUMENTO, PGLOCAL, SEQUENCIA_DOCUMENTO, "
            "SITUACAO, TIPO_DCTO, DATA_VCTO, VALOR_DCTO, VALOR_PAGO) values ('00007', '1', 'NP5', '01', '03', ' ', "
            "'D', '2024-03-01', 100, 0)");
    // The payable is loaded first, and then its other values by document, supplier, branch,
    // instalment and kind.
    F().CarregaParcelasPagar("00007", "NP5", {}, {});
    F().CarregaContaVal("NP5", "00007", "01", "03", "P");
    db::Query& v = F().quContaVal;
    // The Tag is set before Insert, whose defaults the next checks read. The key fields are
    // expected to be filled from the loaded title without being typed.
    v.Tag = 1;
    v.Insert();
    EXPECT_EQ(v.FieldByName("OVID").AsString(), "P");
    EXPECT_EQ(v.FieldByName("OVTIPO").AsString(), "I");
    EXPECT_EQ(v.FieldByName("CPSEQUENCIA").AsString(), "03");
    EXPECT_EQ(v.FieldByName("OVDOCUMENTO").AsString(), "NP5");
    EXPECT_EQ(v.FieldByName("OVEMITENTE").AsString(), "00007");
    v.FieldByName("OVVALOR").SetAsFloat(12.5);
    v.Post();
    Confirma();
    EXPECT_EQ(Valor("select count(*) from ACRC54OV where OVID = 'P' and CPSEQUENCIA = '03'").toInt(), 1);
    EXPECT_GE(Valor("select count(*) from ARQLOG where ACAO = 'Alterou Outro Valor Conta:NP5'").toInt(), 1);
}

// ---------------------------------------------------------------- forecasts of titles

TEST_F(ConferenciaPrevisao, InsercaoSoComAOpcaoLigada)
{
    // With the option off the call returns quietly and writes nothing. The same request is used
    // again below, so the option alone explains the difference.
    Empresa("CRPREVISAOCX = 'N'");
    PrevisaoTitulo p = Prev("R", "00001", 50);
    p.contaPadrao = "000250";
    F().InserirCXPrevisao(p);
    EXPECT_EQ(NPrev(), 0);
    Empresa("CRPREVISAOCX = 'S'");
    F().InserirCXPrevisao(p);   // the general step: the fallback account
    EXPECT_EQ(NPrev("XPID = 'R' and XCCODIGO = '000250' and XPVALOR = 50 and CRSEQUENCIA = 1"), 1);
    // the operation's account when asked
    PrevisaoTitulo o = Prev("R", "00001", 20);
    o.operacao = "510";
    o.contaDaOperacao = true;
    // The fallback is deliberately another account: the row must land on 000250, the account of
    // operation 510, and not on 000300.
    o.contaPadrao = "000300";
    F().InserirCXPrevisao(o);
    EXPECT_EQ(NPrev("XCCODIGO = '000250' and XPVALOR = 20"), 1);
}

TEST_F(ConferenciaPrevisao, InsercaoPorRateioDaContaOrigemEPeloEmitente)
{
    // With "R" the forecast is divided among the accounts that name the customer's account as
    // their origin, each taking its XCRATEIOPERC: 200 gives 120 at 60 % and 60 at 30 %.
    Empresa("CXPELAORIGEM = 'R'");
    Conta("000900", "Origem", "XCMODO = 'A'");
    Conta("000910", "Rateio 60", "XCMODO = 'A', XCCODIGOORIGEM = '000900', XCRATEIOPERC = 60");
    Conta("000920", "Rateio 30", "XCMODO = 'A', XCCODIGOORIGEM = '000900', XCRATEIOPERC = 30");
    Executa("update AUGC0301 set CONTA_CONTABIL = '000900' where CODIGO_CLIENTE = '00001'");
    F().InserirCXPrevisao(Prev("R", "00001", 200));
    EXPECT_NEAR(SomaPrev("XCCODIGO = '000910'"), 120.0, 1e-9);
    EXPECT_NEAR(SomaPrev("XCCODIGO = '000920'"), 60.0, 1e-9);
    Executa("delete from ACXC94XP");
    // The share is rounded to cents, so 60.006 is stored as 60.01. The earlier rows were deleted
    // first because SomaPrev adds up whatever is in the table.
    F().InserirCXPrevisao(Prev("R", "00001", 100.01));   // 60 % of 100.01 = 60.006
    EXPECT_NEAR(SomaPrev("XCCODIGO = '000910'"), 60.01, 1e-9);
    // "C": the supplier's FCTACTB for a payable, with the accounts of its configuration row for the branch
    Executa("delete from ACXC94XP");
    Empresa("CXPELAORIGEM = 'C'");
    // This is a configuration row and not a forecast of a title: kind "E" ties supplier 00007 and
    // branch 01 to a pair of credit and debit accounts, which the new forecast must copy.
    Executa("insert into ACXC94XP (XPCODIGO, XPID, FOCODIGO, XPLOCAL, PCCODIGOCREDITO, PCCODIGODEBITO) "
            "values (1090, 'E', '00007', '01', 31, 32)");
    F().InserirCXPrevisao(Prev("P", "00007", 70));
    EXPECT_EQ(NPrev("XPID = 'P' and XCCODIGO = '000400' and XPVALOR = 70 and PCCODIGOCREDITO = 31 and "
                    "PCCODIGODEBITO = 32 and CPSEQUENCIA = '01'"), 1);
    // no configuration row: both 0
    PrevisaoTitulo s = Prev("P", "00008", 10);
    // Supplier 00008 has an account but no "E" row. The coalesce in the check accepts either null
    // or 0 for the two accounting codes.
    Executa("update AUGC0501 set FCTACTB = '000250' where FCOD = '00008'");
    F().InserirCXPrevisao(s);
    EXPECT_EQ(NPrev("XPEMITENTE = '00008' and XCCODIGO = '000250' and coalesce(PCCODIGOCREDITO, 0) = 0 and "
                    "coalesce(PCCODIGODEBITO, 0) = 0"), 1);
}

TEST_F(ConferenciaPrevisao, AtualizaPrevisaoDoTituloGravado)
{
    Empresa("CXPREVISAOCONTACAD = 'S'");
    Executa("update AUGC0301 set CONTA_CONTABIL = '000250' where CODIGO_CLIENTE = '00001'");
    Titulo("00001", "000100", 1, "01", "VALOR_DOCUMENTO = 100");
    // The routine receives the open title dataset as an argument, so the title must be loaded
    // before the call.
    F().CarregaParcelasReceber("00001", "000100", {});
    PrevisaoTitulo p = Prev("R", "00001", 100);
    F().AtualizaCXPrevCadastroConta(p, F().quReceber);   // none: inserted on the customer's account
    EXPECT_EQ(NPrev("XCCODIGO = '000250' and XPVALOR = 100"), 1);
    p.valor = 80;
    F().AtualizaCXPrevCadastroConta(p, F().quReceber);   // one: overwritten
    // The count together with the sum separates overwriting from adding: a second row of 80 would
    // leave two rows and a sum of 180.
    EXPECT_EQ(NPrev(), 1);
    EXPECT_NEAR(SomaPrev(), 80.0, 1e-9);
    // A second forecast for the same title makes it ambiguous which row should take the new value.
    Previsao(50, "R", "000300", 10);
    tela->CancelUnscripted = true;
    p.valor = 95;
    {
        // The inner block limits the closer to this one call. Without it the modal window would
        // wait for a user and the test would hang.
        FechaJanelas janelas;
        F().AtualizaCXPrevCadastroConta(p, F().quReceber);   // two: the window, nothing changed by the routine
        EXPECT_FALSE(janelas.fechadas.isEmpty());
    }
    // 80 + 10 is unchanged, so the requested 95 was not written to either row.
    EXPECT_NEAR(SomaPrev(), 90.0, 1e-9);
    tela->Clear();
}

TEST_F(ConferenciaPrevisao, ConferenciaDaPrevisaoComOTitulo)
{
    Conta("000930", "Descontos", "XCMODO = 'A', TIPO_CONTA = 'D'");
    // The amount to match is 100 + 2 of interest - 1 of discount = 101.
    Titulo("00001", "000100", 1, "01", "VALOR_DOCUMENTO = 100, VALOR_JUROS = 2, VALOR_DESCONTO = 1, "
                                       "VALOR_DEVOLUCAO = 0, VALOR_PAGO = 0, SITUACAO_DOCUMENTO = ' '");
    F().CarregaParcelasReceber("00001", "000100", {});
    struct Caso { const char* nome; std::vector<std::pair<const char*, double>> linhas; bool concorda; };
    // Rows on an account of type "D" are subtracted: 110 - 9 = 101 agrees with the title. A plain
    // 90 does not, and it must produce the message.
    const Caso casos[] = {
        {"exato", {{"000250", 101}}, true},
        {"desconto_d", {{"000250", 110}, {"000930", 9}}, true},
        {"menor", {{"000250", 90}}, false},
        {"nada", {}, true},   // a total of 0 passes unless UGVERVALORDESDOBRE "V"
    };
    for (const Caso& c : casos) {
        Executa("delete from ACXC94XP");
        // Numbering restarts for each case, which is possible because the previous case's
        // forecasts have just been deleted.
        int n = 0;
        for (const auto& l : c.linhas)
            Previsao(++n, "R", l.first, l.second);
        tela->Clear();
        F().CarregaCXPrevisao("000100", "00001", "1", "R", "01", {}, {}, {});
        EXPECT_EQ(X().Tag, 0);
        EXPECT_EQ(X().RecordCount(), int(c.linhas.size())) << c.nome;
        EXPECT_EQ(F().CXPrevValidaValorLancado(false, false), c.concorda) << c.nome;
        if (!c.concorda) {
            EXPECT_TRUE(Mostrou("Valor do lançamento no fluxo de caixa difere do valor da parcela (+ Juros - Desconto)!"))
                << c.nome;
        }
    }
    Executa("delete from ACXC94XP");
    Empresa("UGVERVALORDESDOBRE = 'V'");   // the company record reopened: the title loaded again
    F().CarregaParcelasReceber("00001", "000100", {});
    F().CarregaCXPrevisao("000100", "00001", "1", "R", "01", {}, {}, {});
    // The table is empty, as in the case "nada", but under "V" a total of 0 no longer passes.
    EXPECT_FALSE(F().CXPrevValidaValorLancado(false, false));
    // a payment type with AV_BANDEIRA "S": false without a message
    Empresa("UGVERVALORDESDOBRE = 'N', AV_BANDEIRA = 'S'");
    Executa("update ACRC5001 set IDCODIGO = 3");
    Previsao(9, "R", "000250", 50);
    F().CarregaParcelasReceber("00001", "000100", {});
    F().CarregaCXPrevisao("000100", "00001", "1", "R", "01", {}, {}, {});
    // Loading may leave entries in the history, so it is cleared right before the call whose
    // silence is checked.
    tela->Clear();
    // The forecast of 50 also differs from the title's 101, so false alone would prove little; the
    // empty history is what sets this path apart from an ordinary difference.
    EXPECT_FALSE(F().CXPrevValidaValorLancado(false, false));
    EXPECT_TRUE(tela->History().isEmpty());
}

TEST_F(ConferenciaPrevisao, PrevisaoConfirmadaEmLancamentos)
{
    // The order matters: the fee row stands between the other two. The running sum goes 100, back
    // to 0 at the fee, then 50, which is the value returned.
    Previsao(1, "R", "000250", 100);
    Previsao(2, "R", "000600", 5);     // a bank fee account ("T")
    Previsao(3, "R", "000300", 50);
    // The two last amounts are equal, so each forecast is booked in full. The empty text before
    // them is an optional SQL condition, used by the second call below.
    const double total = F().GerarCXPrevisaoLancamento("000100", "00001", "1", "R", "01", "000010",
                                                       QDateTime(QDate(2024, 3, 5), QTime(0, 0)),
                                                       QDateTime(QDate(2024, 2, 5), QTime(0, 0)), {}, 155, 155);
    EXPECT_NEAR(total, 50.0, 1e-9);   // the fee row sets the running sum back to 0
    Confirma();
    EXPECT_EQ(Valor("select count(*) from ACXM9201 where CODIGO_BANCO = '000010' and CRSEQUENCIA = 1").toInt(), 3);
    // Three forecasts give three pairs of movements, hence six rows, and both sides of a pair
    // carry the mark "L".
    EXPECT_EQ(Valor("select count(*) from ACXM9201 where XMPREVISAOCONTA = 'L'").toInt(), 6);
    EXPECT_EQ(Valor("select HISTORICO from ACXM9201 where CONTA = '000250'").toString(), "Previsão confirmada");
    EXPECT_NEAR(Valor("select VALOR_ENTRADA from ACXM9201 where CONTA = '000250'").toDouble(), 100.0, 1e-9);
    // proportional: a quarter of each row
    Executa("delete from ACXM9201");
    Empresa("CXBANCODEFAULT = 'X'");
    // 50 of 200 books a quarter of each forecast. The forecasts are still there after the first
    // call, so just the movements had to be cleared. The condition is appended to the routine's
    // query, so it starts with " and" and uses the alias xp.
    const double quarto = F().GerarCXPrevisaoLancamento("000100", "00001", "1", "R", "01", "000010",
                                                        QDateTime(QDate(2024, 3, 5), QTime(0, 0)),
                                                        QDateTime(QDate(2024, 2, 5), QTime(0, 0)),
                                                        " and xp.XCCODIGO <> '000600'", 50, 200);
    // With the fee row filtered out nothing resets the running sum, so both parts remain in the
    // result.
    EXPECT_NEAR(quarto, 37.50, 1e-9);   // 25.00 + 12.50
    Confirma();
    EXPECT_NEAR(Valor("select VALOR_ENTRADA from ACXM9201 where CONTA = '000250'").toDouble(), 25.0, 1e-9);
    EXPECT_NEAR(Valor("select VALOR_ENTRADA from ACXM9201 where CONTA = '000300'").toDouble(), 12.5, 1e-9);
}

// ---------------------------------------------------------------- the forecast record rules

TEST_F(ConferenciaPrevisao, NovaPrevisaoPropoeOQueFalta)
{
    // One account that the forecast accepts, analytical and active, and one synthetic account that
    // it must refuse.
    Conta("000025", "Receitas", "XCMODO = 'A', XCATIVO = 'S', CONTA_DE_BANCO = 'N'");
    Conta("000026", "Grupo", "XCMODO = 'S'");
    Titulo("00001", "000100", 1, "01", "VALOR_DOCUMENTO = 100, VALOR_JUROS = 2, VALOR_DESCONTO = 1, "
                                       "DATA_VENCIMENTO = '2024-03-05'");
    Previsao(1, "R", "000250", 60);
    F().CarregaParcelasReceber("00001", "000100", {});
    F().CarregaCXPrevisao("000100", "00001", "1", "R", "01", {}, {}, {});
    // Insert fills in the key of the loaded title and proposes the part of its amount that no
    // forecast covers yet, so title and forecasts must both be loaded beforehand.
    X().Insert();
    EXPECT_EQ(X().FieldByName("XPID").AsString(), "R");
    EXPECT_EQ(X().FieldByName("XPDOCUMENTO").AsString(), "000100");
    EXPECT_EQ(X().FieldByName("CPSEQUENCIA").AsString(), "00");
    EXPECT_NEAR(X().FieldByName("XPVALOR").AsFloat(), 41.0, 1e-9);   // 100 - 1 + 2 - 60
    // Typing the short code pads it and also brings in the account's description.
    X().FieldByName("XCCODIGO").SetText("25");
    EXPECT_EQ(X().FieldByName("XCCODIGO").AsString(), "000025");
    EXPECT_EQ(X().FieldByName("DESCRICAO").AsString(), "Receitas");
    EXPECT_THROW(X().FieldByName("XCCODIGO").SetText("26"), db::EAbort);
    EXPECT_TRUE(Mostrou("Conta deve estar cadastrada com o modo de operação sendo \"Analítica\""));
    EXPECT_THROW(X().FieldByName("XCCODIGO").SetText("x"), db::EAbort);
    EXPECT_TRUE(Mostrou("Conta inválida!"));
    // Restores a valid account after the two refused entries, so that the next refusal can be put
    // down to the value.
    X().FieldByName("XCCODIGO").SetText("25");
    // A value of 0 is accepted while typing and refused at Post.
    X().FieldByName("XPVALOR").SetText("0");
    EXPECT_FALSE(GravaDs(X()));
    EXPECT_TRUE(Mostrou("Valor da previsão é inválido."));
    // The typed text uses a decimal comma, and the value is rounded to two places: 40,999 becomes
    // 41.00. The record refused above is still pending and is now posted after the correction.
    X().FieldByName("XPVALOR").SetText("40,999");
    EXPECT_NEAR(X().FieldByName("XPVALOR").AsFloat(), 41.0, 1e-9);
    EXPECT_TRUE(GravaDs(X()));
    EXPECT_NEAR(SomaPrev("XCCODIGO = '000025'"), 41.0, 1e-9);   // stored at once
    // the deletion's audit row
    X().Delete();
    EXPECT_GE(Valor("select count(*) from ARQLOG where ACAO = 'Deletou Previsão do Caixa'").toInt(), 1);
    tela->Clear();
}

TEST_F(ConferenciaPrevisao, RegrasDeConfiguracaoECentroDeCusto)
{
    // XCCCUSTOOBRIG 'S' makes the cost centre mandatory for this account.
    Conta("000027", "Com centro", "XCMODO = 'A', XCATIVO = 'S', XCCCUSTOOBRIG = 'S'");
    Titulo("00001", "000100", 1, "01", "VALOR_DOCUMENTO = 100");
    F().CarregaParcelasReceber("00001", "000100", {});
    F().CarregaCXPrevisao("000100", "00001", "1", "R", "01", {}, {}, {});
    X().Insert();
    X().FieldByName("XCCODIGO").SetText("27");
    // A valid amount keeps the value rule from being the one that refuses the record.
    X().FieldByName("XPVALOR").SetAsFloat(10);
    EXPECT_FALSE(GravaDs(X()));
    EXPECT_TRUE(Mostrou("Centro de Custo é Obrigatório para essa Conta!"));
    X().Cancel();
    // a customer configuration row (value 0 passes), then a second one for the same customer and branch
    Executa("insert into ACXC94XP (XPCODIGO, XPID, CLCODIGO, XPLOCAL) values (1070, 'S', '00001', '01')");
    // The Tag is set before loading: kind "S" is opened here with 7, and kinds "I" and "O" further
    // on with 9 and 5, while the forecasts of a title were loaded with 0.
    X().Tag = 7;
    F().CarregaCXPrevisao({}, {}, {}, "S", "01", {}, {}, {});
    X().Insert();
    EXPECT_EQ(X().FieldByName("XPID").AsString(), "S");
    X().FieldByName("CLCODIGO").SetAsString("00001");
    X().FieldByName("XPLOCAL").SetAsString("01");
    tela->Clear();
    EXPECT_FALSE(GravaDs(X()));
    EXPECT_TRUE(Mostrou("Já existe configuração dessa filial para esse cliente."));
    // XPVALOR was not filled in, and its rule must stay silent for a configuration row; the
    // duplicate is the reason for the refusal.
    EXPECT_FALSE(Mostrou("Valor da previsão é inválido."));
    X().Cancel();
    // a tax row must name one of the eight taxes
    X().Tag = 9;
    F().CarregaCXPrevisao({}, {}, {}, "I", "01", {}, {}, {});
    tela->Clear();
    X().Insert();
    X().FieldByName("XPOBSERVACAO").SetAsString("TAXA");
    EXPECT_FALSE(GravaDs(X()));
    EXPECT_TRUE(Mostrou("Imposto inválido"));
    X().Cancel();
    // the first opening of kind "I" seeds one row per branch and tax
    EXPECT_EQ(NPrev("XPID = 'I' and XPLOCAL = '01'"), 8);
    tela->Clear();
}

TEST_F(ConferenciaPrevisao, OrcamentoComprometidoESaldo)
{
    // The synthetic account groups the analytical one below it, so a forecast on 000951 also
    // weighs on the budget of 000950.
    Conta("000950", "Grupo orc", "XCMODO = 'S'");
    Conta("000951", "Filha", "XCMODO = 'A', XCCODIGOSINTETICO = '000950'");
    // The two payables are dated so that due date and document date disagree about the month: NO1
    // is dated February and due in March, NO2 is dated March and due in April.
    Executa("insert into ACPC6001 (CODIGO_FORNECEDOR, LOCAL, NUMERO_DOCUMENTO, PGLOCAL, SEQUENCIA_DOCUMENTO, "
            "SITUACAO, TIPO_DCTO, DATA_DCTO, DATA_VCTO, VALOR_DCTO, VALOR_PAGO) values ('00007', '1', 'NO1', '01', "
            "'01', ' ', 'D', '2024-02-20', '2024-03-15', 80, 0)");
    Executa("insert into ACPC6001 (CODIGO_FORNECEDOR, LOCAL, NUMERO_DOCUMENTO, PGLOCAL, SEQUENCIA_DOCUMENTO, "
            "SITUACAO, TIPO_DCTO, DATA_DCTO, DATA_VCTO, VALOR_DCTO, VALOR_PAGO) values ('00007', '1', 'NO2', '01', "
            "'01', ' ', 'D', '2024-03-02', '2024-04-15', 30, 0)");
    Executa("insert into ACXC94XP (XPCODIGO, XPID, XCCODIGO, XPEMITENTE, XPDOCUMENTO, XPLOCAL, CPSEQUENCIA, XPVALOR) "
            "values (1001, 'P', '000951', '00007', 'NO1', '01', '01', 80)");
    Executa("insert into ACXC94XP (XPCODIGO, XPID, XCCODIGO, XPEMITENTE, XPDOCUMENTO, XPLOCAL, CPSEQUENCIA, XPVALOR) "
            "values (1002, 'P', '000951', '00007', 'NO2', '01', '01', 30)");
    // Budgets are kind "O" rows, one per account and month, with XPDATA on the first day. This one
    // leaves the manual amount at 0, so the commitment is calculated.
    Executa("insert into ACXC94XP (XPCODIGO, XPID, XCCODIGO, XPLOCAL, XPDATA, XPVALOR, XPCOMPROMETIDOMANUAL) "
            "values (1003, 'O', '000950', '01', '2024-03-01', 1000, 0)");
    Executa("insert into ACXC94XP (XPCODIGO, XPID, XCCODIGO, XPLOCAL, XPDATA, XPVALOR, XPCOMPROMETIDOMANUAL) "
            "values (1004, 'O', '000951', '01', '2024-04-01', 1000, 300)");
    X().Tag = 5;
    F().CarregaCXPrevisao({}, {}, {}, "O", "01", {}, {}, {});
    // Fatal on failure, because the field reads that follow take whatever row is current.
    ASSERT_TRUE(X().Locate("XPCODIGO", 1003));
    EXPECT_NEAR(X().FieldByName("XPCOMPROMETIDO").AsFloat(), 80.0, 1e-9);   // due in March
    // 1000 budgeted - 80 committed by NO1 = 920. NO2 is due in April and does not count here.
    EXPECT_NEAR(X().FieldByName("XPSALDOORCADO").AsFloat(), 920.0, 1e-9);
    ASSERT_TRUE(X().Locate("XPCODIGO", 1004));
    // 1000 - 300 = 700. Counting the 30 that NO2 has due in April instead would have given 970.
    EXPECT_NEAR(X().FieldByName("XPSALDOORCADO").AsFloat(), 700.0, 1e-9);   // the amount typed by hand wins
    // "O": by the document date, NO2 (02/03) falls in March and NO1 (20/02) does not
    Empresa("CPOPCAO = 'O'");
    // The dataset is closed so that the next load calculates the commitments again under the new
    // option. The position is lost with it, hence the second Locate.
    X().Close();
    F().CarregaCXPrevisao({}, {}, {}, "O", "01", {}, {}, {});
    ASSERT_TRUE(X().Locate("XPCODIGO", 1003));
    EXPECT_NEAR(X().FieldByName("XPCOMPROMETIDO").AsFloat(), 30.0, 1e-9);
}

} // namespace
