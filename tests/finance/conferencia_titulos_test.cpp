// Receivable titles checked from a clerk's and a caller's side: the issue-after-due gate, the release of a paid
// title, the deletion refused by a cash movement or turned into a provision, the situation after a write-off, a
// payable's balance reopened, and what returns, deletions and reversals of an exit document do to the titles.
#include "BancoFinanceiro.h"
#include "core/uSessao.h"
#include "finance/uLimiteCredito.h"
#include "platform/db/Errors.h"
#include "platform/os/Protect.h"
#include "support/TextoNoTeste.h"
#include <QDate>
#include <QDateTime>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QTime>

namespace {

QDateTime DiaTitulo(int a, int m, int d) { return QDateTime(QDate(a, m, d), QTime(0, 0)); }

// Each test seeds ACRC5001 and its neighbours through Aberto, Titulo or plain SQL, acts through
// F() or its quReceber dataset, and reads the stored row back with Col or Valor. Answers to
// prompts are queued on tela, so a script line has to come before the call that raises the prompt.
class ConferenciaTitulos : public BancoFinanceiro {
protected:
    void SetUp() override
    {
        BancoFinanceiro::SetUp();
        // A fatal failure in the base SetUp just returns from that function. Without this check
        // the company row below would be written on a half-built database.
        if (HasFatalFailure())
            return;
        // The starting point for every test here: switches are set to a neutral value, so a test
        // calls Empresa again just for the one it examines. The release password is stored as a
        // hash, while the tests answer the prompt with its plain text.
        Empresa("CROPCAO = 'N', CBLOTEDIARIO = 'N', UGESPECIFICOEMPRESA = 0, UGEMISSAOVENCIMENTO = 'N', "
                "CROBRIGACHEQUE = 'N', CRCOBRACARTORIO = 'N', CXPREVISAOCONTACAD = 'N', UGVERVALORDESDOBRE = 'N', "
                "CRCONTACORRENTE = 'N', CRDESDOBRASEMCENTAVO = 'P', PRAPLICACAO = 'N', ATIMOBILIARIA = 'N', "
                "CXBAIXAGRAVAOBS = 'N', CLMOSTRACREDITO = 'N', CRDEVOLUCAOAUTO = 'N', DVVERITEM = 'N', "
                "PVUNIRSOMAR = 'N', CLDEFAULT = 'N', PVLIBERACLICRED = 'Não', NFCE = 'N', "
                "SENHAMORREL = '" + os::HashPassword("segredo") + "'");
    }
    db::Query& R() { return F().quReceber; }
    bool Mostrou(const QString& texto)
    {
        // Searches the whole history by substring, so a message still counts when others came
        // after it. Old messages count too until tela->Clear(), which is why tests clear between
        // two cases that look for, or rule out, a message.
        for (const ui::Shown& s : tela->History())
            if (s.text.contains(texto))
                return true;
        return false;
    }
    QVariant Col(const QString& coluna, const QString& documento, int sequencia)
    {
        // Confirma comes before the select, so a test that reads through Col needs no Confirma of
        // its own. Tests that use Valor directly after a change call it themselves where they need
        // it.
        Confirma();
        return Valor(QString("select %1 from ACRC5001 where NUMERO_DOCUMENTO = '%2' and SEQUENCIA = %3")
                         .arg(coluna, documento)
                         .arg(sequencia));
    }
    // An open title; the columns of `extra` take the place of the defaults they name.
    void Aberto(const QString& documento, int sequencia, double valor, const QString& extra = {})
    {
        // The defaults describe an untouched title: nothing paid, discounted or returned, and a
        // status of one space. The amount is written with a point and two decimals whatever the
        // locale, as SQL needs: 250 becomes 250.00.
        QStringList colunas = {QString("VALOR_DOCUMENTO = %1").arg(valor, 0, 'f', 2), "VALOR_PAGO = 0",
                               "VALOR_DESCONTO = 0", "VALOR_DEVOLUCAO = 0", "VALOR_JUROS = 0",
                               "SITUACAO_DOCUMENTO = ' '", "DATA_EMISSAO = '2024-01-10'",
                               "DATA_VENCIMENTO = '2024-02-10'", "TIPO_DOCUMENTO = '2'", "NUMERO_DO_BANCO = '001'"};
        // Upper case is used for the comparison alone; `extra` itself is appended as given, so its
        // text values keep their case.
        const QString outras = extra.toUpper();
        for (auto i = colunas.begin(); i != colunas.end();)
            if (outras.contains(QRegularExpression("(^|[ ,])" + i->section(' ', 0, 0) + " =")))
                i = colunas.erase(i);
            else
                ++i;
        if (!extra.isEmpty())
            colunas << extra;
        // Client 00001 and branch 01 are fixed, so titles made here differ by document and
        // sequence.
        Titulo("00001", documento, sequencia, "01", colunas.join(", "));
    }
    void Abre(const QString& documento, int sequencia = 0)
    {
        // Without a sequence the filter is empty and the document's instalments are loaded
        // together. With one, the text is added to the query as it stands, so it relies on the
        // alias Rec there. A document with no titles is a valid argument too: Novo uses it to open
        // the dataset before the insert.
        F().CarregaParcelasReceber("00001", documento,
                                   sequencia > 0 ? QString(" and Rec.sequencia = %1").arg(sequencia) : QString());
    }
    bool Grava()
    {
        // A refusal by the save rules arrives as db::EAbort and becomes false; any other exception
        // passes through and fails the test. A refused record stays in edit, so a test can queue
        // another answer and call Grava again without a new Edit.
        try {
            R().Post();
        } catch (const db::EAbort&) {
            return false;
        }
        return true;
    }
    // A new title typed in quReceber up to the save.
    void Novo(const QString& documento, double valor)
    {
        // The issue date is not set here and the save is left to the test, which can still change
        // fields first. The due date is fixed at 1 March 2024, the day the issue-date test works
        // against.
        Abre(documento);
        R().Insert();
        R().FieldByName("NUMERO_DOCUMENTO").SetText(documento);
        R().FieldByName("CODIGO_CLIENTE").SetAsString("00001");
        R().FieldByName("VALOR_DOCUMENTO").SetAsFloat(valor);
        R().FieldByName("DATA_VENCIMENTO").SetAsDateTime(DiaTitulo(2024, 3, 1));
    }
};

// ---------------------------------------------------------------- the record

// ---------------------------------------------------------------- the rules

TEST_F(ConferenciaTitulos, EmissaoDepoisDoVencimentoSoComUGEMISSAOVENCIMENTO)
{
    // issue after due: saved (the original due date taking the due date) unless UGEMISSAOVENCIMENTO "S"
    Novo("000015", 10.00);
    // Four days after the due date that Novo typed. UGEMISSAOVENCIMENTO is still "N" from SetUp,
    // so the save goes through.
    R().FieldByName("DATA_EMISSAO").SetAsDateTime(DiaTitulo(2024, 3, 5));
    EXPECT_TRUE(Grava());
    // Novo gives no sequence, so finding the row under 1 also shows that the first instalment of a
    // document gets that number.
    EXPECT_EQ(Col("CRVENCIMENTOORIGINAL", "000015", 1).toDateTime().date(), QDate(2024, 3, 1));
    Empresa("UGEMISSAOVENCIMENTO = 'S'");
    tela->Clear();
    // The same dates as before with another document number, so the switch is the one thing that
    // can change the outcome.
    Novo("000016", 10);
    R().FieldByName("DATA_EMISSAO").SetAsDateTime(DiaTitulo(2024, 3, 5));
    EXPECT_FALSE(Grava());
    EXPECT_TRUE(Mostrou("Não é permitido inserir contas com vencimento maior que emissão"));
    // The refused insert is still pending in quReceber and has to be dropped.
    R().Cancel();
    tela->Clear();
}

// Two paid titles are edited in a harmless column. What decides the prompt is first the link to a
// cash movement and then, for a title without one, the value of CROPCAO.
TEST_F(ConferenciaTitulos, PagoLancadoNoCaixaELiberacaoDoUsuario)
{
    Aberto("000020", 1, 100, "SITUACAO_DOCUMENTO = '*', VALOR_PAGO = 100");
    // The movement points to the title by document, client and sequence. That link makes even a
    // changed note ask for the password; title 000021 below is equally paid but has no movement.
    Movimento("000010", 1, "000200", "2024-03-01", 100, 0, "01",
              "NUMERO_DOCUMENTO = '000020', CLFOCODIGO = '00001', CRSEQUENCIA = 1");
    Abre("000020");
    R().Edit();
    R().FieldByName("OBSERVACAO").SetAsString("a");
    tela->AnswerPassword("errada");
    EXPECT_FALSE(Grava());
    EXPECT_TRUE(Mostrou("Operação Abortada: Senha Incorreta!"));
    // The edit from the refused save is still open, so the password is all that differs between
    // the two attempts.
    tela->AnswerPassword("segredo");
    EXPECT_TRUE(Grava());
    EXPECT_EQ(Col("OBSERVACAO", "000020", 1).toString(), "a");
    // a paid title without a cash movement: CROPCAO empty saves without a prompt, "P" asks the user release
    Aberto("000021", 1, 100, "SITUACAO_DOCUMENTO = '*', VALOR_PAGO = 100");
    tela->Clear();
    Abre("000021");
    R().Edit();
    R().FieldByName("OBSERVACAO").SetAsString("b");
    EXPECT_TRUE(Grava());
    // An empty history proves that neither a prompt nor a message came up.
    EXPECT_TRUE(tela->History().isEmpty());
    // Both users can log in with a correct password and differ in USERLIBERACR. The refusal of the
    // second one therefore comes from the permission, not from the login.
    Executa("insert into AUGC01USER (USERCODIGO, USERNOME, USERSENHA1, USERLIBERACR) values (1, 'DORA', '" +
            os::HashPassword("d4") + "', 'S')");
    Executa("insert into AUGC01USER (USERCODIGO, USERNOME, USERSENHA1, USERLIBERACR) values (2, 'EVA', '" +
            os::HashPassword("e5") + "', 'N')");
    Empresa("CROPCAO = 'P'");
    // The user at work, as opposed to the one who releases. The log check below expects the
    // releasing user in USUARIO and this one in the text of ACAO.
    IbUserName = "ANA";
    Abre("000021");
    R().Edit();
    R().FieldByName("OBSERVACAO").SetAsString("c");
    tela->AnswerLogin("EVA", "e5");
    EXPECT_FALSE(Grava());
    EXPECT_TRUE(Mostrou("Usuário não encontrado ou sem permissão para continuar a operação!"));
    // Closing the login prompt counts as a refusal, the same as a user without permission, and the
    // edit again stays open for the next attempt.
    tela->Cancel(ui::PromptKind::Login);
    EXPECT_FALSE(Grava());
    tela->AnswerLogin("DORA", "d4");
    EXPECT_TRUE(Grava());
    EXPECT_GE(Valor("select count(*) from ARQLOG where USUARIO = 'DORA' and ACAO = "
                    "'Liberou alteração do contas a receber para: ANA'").toInt(), 1);
    tela->Clear();
}

TEST_F(ConferenciaTitulos, ExclusaoComMovimentoRecusadaELevaPrevisoes)
{
    Aberto("000040", 1, 10);
    // The movement covers just 5.00 of the 10.00 and the title is still marked open. Being linked
    // is enough to block the deletion, whatever the amount.
    Movimento("000010", 1, "000200", "2024-03-01", 5, 0, "01",
              "NUMERO_DOCUMENTO = '000040', CLFOCODIGO = '00001', CRSEQUENCIA = 1");
    Abre("000040");
    EXPECT_THROW(R().Delete(), db::EAbort);
    EXPECT_TRUE(Mostrou("Não foi possível excluir Contas à Receber. O documento já foi lançado no Fluxo de Caixa."));
    // The exception alone would not prove that the row survived, so the table is counted as well.
    EXPECT_EQ(Valor("select count(*) from ACRC5001 where NUMERO_DOCUMENTO = '000040'").toInt(), 1);
    Aberto("000041", 1, 10);
    // A forecast row tied to the title by client, document, branch and sequence. It has to go with
    // the title, or it would stay behind pointing at nothing.
    Executa("insert into ACXC94XP (XPCODIGO, XPID, XPEMITENTE, XPDOCUMENTO, XPLOCAL, CRSEQUENCIA, XPVALOR) "
            "values (1, 'R', '00001', '000041', '01', 1, 10)");
    Abre("000041");
    R().Delete();
    Confirma();
    EXPECT_EQ(Valor("select count(*) from ACRC5001 where NUMERO_DOCUMENTO = '000041'").toInt(), 0);
    EXPECT_EQ(Valor("select count(*) from ACXC94XP").toInt(), 0);
    EXPECT_GE(Valor("select count(*) from ARQLOG where ACAO = 'Deletou Dcto. à Receber'").toInt(), 1);
    tela->Clear();
}

// For a title that comes from a contract, answering yes to the question turns the deletion into a
// change of the record. The row stays in ACRC5001 under a new number and status.
TEST_F(ConferenciaTitulos, ContratoViraProvisaoEmVezDeExcluir)
{
    // The due date matters here: 15 April 2024 gives the new document number 150424, day, month
    // and two-digit year. The 3.00 already paid is there to show that the provision starts again
    // from zero.
    Aberto("000042", 1, 10, "CRORIGEM = 'C', AOCODIGO = 5, DATA_VENCIMENTO = '2024-04-15', VALOR_PAGO = 3");
    Abre("000042");
    tela->AnswerQuestion("Sim", "Documento refere-se a um contrato de assistência técnica. Deseja transformar em "
                                "previsão?");
    // The delete is aborted although the user agreed, because the row must remain as a provision.
    // A caller cannot read this exception as "nothing changed".
    EXPECT_THROW(R().Delete(), db::EAbort);
    Confirma();
    EXPECT_EQ(Valor("select count(*) from ACRC5001 where NUMERO_DOCUMENTO = '000042'").toInt(), 0);
    EXPECT_EQ(Col("SITUACAO_DOCUMENTO", "150424", 1).toString(), "V");
    EXPECT_NEAR(Col("VALOR_PAGO", "150424", 1).toDouble(), 0.0, 1e-9);
}

TEST_F(ConferenciaTitulos, SituacaoRecalculadaAposBaixa)
{
    struct Caso { double pago; double valor; const char* situacao; };
    // Paid against face value: 40 of 100 is partial "P", 100 of 100 is settled "*", and 0 of 100
    // is open, which is one space and not an empty text.
    const Caso casos[] = {{40, 100, "P"}, {100, 100, "*"}, {0, 100, " "}};
    int n = 0;
    for (const Caso& c : casos) {
        const QString doc = QString("00006%1").arg(++n);
        // The status starts as "X", which none of the cases expects, so a match can only come from
        // the recalculation. Each case has its own document, 000061 to 000063.
        Aberto(doc, 1, c.valor, QString("VALOR_PAGO = %1, SITUACAO_DOCUMENTO = 'X'").arg(c.pago));
        F().AtualizaSituacaoContasReceberPagar(doc, "00001", "01", {}, 1);
        EXPECT_EQ(Col("SITUACAO_DOCUMENTO", doc, 1).toString(), c.situacao) << c.pago;
    }
    // the payable side
    Executa("insert into ACPC6001 (CODIGO_FORNECEDOR, LOCAL, NUMERO_DOCUMENTO, PGLOCAL, SEQUENCIA_DOCUMENTO, "
            "SITUACAO, TIPO_DCTO, DATA_VCTO, VALOR_DCTO, VALOR_PAGO, VALOR_DESCONTO, VALOR_DEVOLUCAO, VALOR_JURO) "
            "values ('00007', '1', 'NP1', '01', '01', ' ', 'D', '2024-03-01', 100, 100, 0, 0, 0)");
    // The payable side goes through the same call with other values in the last two arguments:
    // "01" and 0 here, empty and 1 for the receivables above. Paid 100 of 100, it must end as "*".
    F().AtualizaSituacaoContasReceberPagar("NP1", "00007", "01", "01", 0);
    Confirma();
    EXPECT_EQ(Valor("select SITUACAO from ACPC6001 where NUMERO_DOCUMENTO = 'NP1'").toString(), "*");
}

// ---------------------------------------------------------------- partial payments and the reopen

TEST_F(ConferenciaTitulos, ReparcelaDoPagarESaldoReabertoSemZeroAEsquerda)
{
    // A payable of 100.00 whose first partial slot already holds 20.00, matching the 20.00 in
    // VALOR_PAGO.
    Executa("insert into ACPC6001 (CODIGO_FORNECEDOR, LOCAL, NUMERO_DOCUMENTO, PGLOCAL, SEQUENCIA_DOCUMENTO, "
            "SITUACAO, TIPO_DCTO, DATA_EMISSAO, DATA_VCTO, VALOR_DCTO, VALOR_PAGO, VALOR_DESCONTO, VALOR_DEVOLUCAO, "
            "VALOR_JURO, VALOR_PARCIAL1, DATA_PARCIAL1) values ('00007', '1', 'NP2', '01', '01', ' ', 'D', "
            "'2024-01-10', '2024-03-01', 100, 20, 0, 0, 0, 20, '2024-02-01')");
    // The new 30.00 goes into the second slot because the first is taken. The total paid becomes
    // 20 + 30 = 50, which leaves 50 open and the status at "P".
    F().CaixaReparcelaConta(30, "00007", "NP2", "01", "P", DiaTitulo(2024, 3, 5), false, {}, {}, false);
    Confirma();
    EXPECT_NEAR(Valor("select VALOR_PARCIAL2 from ACPC6001 where NUMERO_DOCUMENTO = 'NP2'").toDouble(), 30.0, 1e-9);
    EXPECT_NEAR(Valor("select VALOR_PAGO from ACPC6001 where NUMERO_DOCUMENTO = 'NP2'").toDouble(), 50.0, 1e-9);
    EXPECT_EQ(Valor("select SITUACAO from ACPC6001 where NUMERO_DOCUMENTO = 'NP2'").toString(), "P");
    // the reopen of the payable's balance: 50.00 in sequence 2, the old one paid at 50.00
    F().CarregaParcelasPagar("00007", "NP2", {}, {});
    // Takes no arguments and works on the payable loaded into the dataset, so CarregaParcelasPagar
    // has to run first.
    F().CPPagarReparcelaReabrir();
    Confirma();
    EXPECT_NEAR(Valor("select VALOR_DCTO from ACPC6001 where NUMERO_DOCUMENTO = 'NP2' and SEQUENCIA_DOCUMENTO = '2'")
                    .toDouble(), 50.0, 1e-9);
    // The new row's note carries the sequence it came from, with a leading space. The new sequence
    // is stored as "2", without the zero that the old "01" has.
    EXPECT_EQ(Valor("select OBSERVACAO from ACPC6001 where NUMERO_DOCUMENTO = 'NP2' and SEQUENCIA_DOCUMENTO = '2'")
                  .toString(), " 01");
    // The old row's face value shrinks from 100 to the 50 that was paid, which is why it now
    // counts as settled. Both rows together still add up to the original 100.
    EXPECT_NEAR(Valor("select VALOR_DCTO from ACPC6001 where NUMERO_DOCUMENTO = 'NP2' and SEQUENCIA_DOCUMENTO = '01'")
                    .toDouble(), 50.0, 1e-9);
    EXPECT_EQ(Valor("select SITUACAO from ACPC6001 where NUMERO_DOCUMENTO = 'NP2' and SEQUENCIA_DOCUMENTO = '01'")
                  .toString(), "*");
}

// ---------------------------------------------------------------- receipts

// ---------------------------------------------------------------- credit limit and overdue days

// ---------------------------------------------------------------- accounting entry and bonus

// ---------------------------------------------------------------- returns and reversals

TEST_F(ConferenciaTitulos, DevolucaoInteiraDaSituacaoDComCRDEVOLUCAOAUTO)
{
    // The call below passes document, series and branch but no client; the client is held by this
    // exit document row.
    Executa("insert into ACEM1401 (DOCUMENTO, COD_CLI, LOCAL_DOC, SERIE_DOC, OPERACAO_DOC) "
            "values ('000130', '00001', '01', '1', '520')");
    // "D" under CRDEVOLUCAOAUTO
    Empresa("CRDEVOLUCAOAUTO = 'S'");
    Executa("delete from ACRC5001");
    Aberto("000130", 1, 250, "CRSERIE = '1'");
    tela->AnswerQuestion("Sim");
    // The return of 250 covers the whole title, so its status becomes "D". The expected result is
    // 0 here and in the next test, where in both cases the full amount finds a title to go
    // against.
    EXPECT_NEAR(F().DevolucaoNotaFiscalContasReceber("000130", "1", "01", 250, ""), 0.0, 1e-9);
    EXPECT_EQ(Col("SITUACAO_DOCUMENTO", "000130", 1).toString(), "D");
    tela->Clear();
}

TEST_F(ConferenciaTitulos, DevolucaoDaSaidaFaturadaPelaOrdem)
{
    // With OPERACAOP "F" and an order number, the titles are looked up under the order and not
    // under the exit document 000131.
    Executa("insert into ACEM1401 (DOCUMENTO, COD_CLI, LOCAL_DOC, SERIE_DOC, OPERACAO_DOC, OPERACAOP, ORDEM_COMPRA) "
            "values ('000131', '00001', '01', '1', '520', 'F', 1234)");
    // The order number 1234 filled with zeros to six digits is the title's document number.
    Aberto("001234", 1, 100);
    tela->AnswerQuestion("Sim");
    EXPECT_NEAR(F().DevolucaoNotaFiscalContasReceber("000131", "1", "01", 40, ""), 0.0, 1e-9);
    // A return of 40 on a title of 100 is recorded in VALOR_DEVOLUCAO, on the order's title.
    EXPECT_NEAR(Col("VALOR_DEVOLUCAO", "001234", 1).toDouble(), 40.0, 1e-9);
    tela->Clear();
}

TEST_F(ConferenciaTitulos, ExclusaoEEstornoComASaida)
{
    // One instalment for each outcome: open, paid, already a credit "C", paid with type "CR", and
    // one of another series. They share a document number, so what happens to each depends on its
    // series, status and type.
    Aberto("000140", 1, 100, "CRSERIE = '1'");
    Aberto("000140", 2, 100, "CRSERIE = '1', SITUACAO_DOCUMENTO = '*', VALOR_PAGO = 100");
    Aberto("000140", 3, 100, "CRSERIE = '1', SITUACAO_DOCUMENTO = 'C'");
    Aberto("000140", 4, 100, "CRSERIE = '1', SITUACAO_DOCUMENTO = '*', VALOR_PAGO = 100, TIPO_DOCUMENTO = 'CR'");
    Aberto("000140", 5, 100, "CRSERIE = '2'");   // another series
    tela->CancelUnscripted = true;
    Empresa("CLMOSTRACREDITO = 'S'");
    F().DeletaContasReceberSaida("000140", "1", "00001", "520", "01", 400);
    Confirma();
    // Being paid does not protect instalment 2; it is deleted along with the open one.
    EXPECT_EQ(Valor("select count(*) from ACRC5001 where NUMERO_DOCUMENTO = '000140' and SEQUENCIA in (1, 2)").toInt(),
              0);
    // An existing credit is left as it was, since it is no longer a debt of this exit document.
    EXPECT_EQ(Col("SITUACAO_DOCUMENTO", "000140", 3).toString(), "C");
    // the credit-paid instalment back into a credit
    EXPECT_EQ(Col("SITUACAO_DOCUMENTO", "000140", 4).toString(), "C");
    EXPECT_NEAR(Col("VALOR_PAGO", "000140", 4).toDouble(), 0.0, 1e-9);
    EXPECT_TRUE(Col("DATA_PAGAMENTO", "000140", 4).isNull());
    EXPECT_EQ(Valor("select count(*) from ACRC5001 where NUMERO_DOCUMENTO = '000140' and SEQUENCIA = 5").toInt(), 1);
    // the reversal
    Aberto("000141", 1, 100, "CRSERIE = '1'");
    Aberto("000141", 2, 100);   // no series: taken too
    // Unlike the deletion above, the reversal keeps the rows and marks them "E".
    F().EstornaContasReceberSaida("000141", "1", "00001", "01");
    EXPECT_EQ(Col("SITUACAO_DOCUMENTO", "000141", 1).toString(), "E");
    EXPECT_EQ(Col("SITUACAO_DOCUMENTO", "000141", 2).toString(), "E");
    tela->Clear();
}

} // namespace
