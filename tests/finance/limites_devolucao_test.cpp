// The questions the sales and invoicing rules ask of the receivables: the available credit, the purchase
// limit, the days overdue, the release above the limit; and a return of goods booked on the titles of its
// exit document.
#include "BancoFinanceiro.h"
#include "finance/uLimiteCredito.h"
#include "platform/db/Errors.h"
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>

namespace {

// Sets up a client, titles and exit documents by SQL, calls the finance object and compares its
// answers with sums that can be worked out by hand. Limites covers the questions about a client,
// while DevolucaoSaida starts from an invoiced sale and reads its titles back after each return.
// Answers to prompts are queued on tela before the call that asks for them. The setup adds up
// within a test, so later expectations rest on the rows and settings left by earlier steps.
class Limites : public BancoFinanceiro {
protected:
    // Gives the date as a quoted SQL literal counted from today, negative for the past, so a title
    // ten days overdue stays so on whatever day the tests run.
    static QString Dia(int deslocamento)
    {
        return "'" + QDate::currentDate().addDays(deslocamento).toString("yyyy-MM-dd") + "'";
    }
};

TEST_F(Limites, CreditoDisponivel)
{
    Executa("update AUGC0301 set LIMITE_CREDITO = 5000 where CODIGO_CLIENTE = '00001'");
    EXPECT_DOUBLE_EQ(F().RetornaLimiteCredito("00001"), 5000);
    Titulo("00001", "000100", 1, "01", "VALOR_DOCUMENTO = 2000, SITUACAO_DOCUMENTO = ' '");
    Titulo("00001", "000100", 2, "01", "VALOR_DOCUMENTO = 1500, VALOR_PAGO = 300, SITUACAO_DOCUMENTO = 'P'");
    Titulo("00001", "000101", 1, "01", "VALOR_DOCUMENTO = 400, SITUACAO_DOCUMENTO = 'C'");
    Titulo("00001", "000102", 1, "01", "VALOR_DOCUMENTO = 100, SITUACAO_DOCUMENTO = 'V'");
    Titulo("00001", "000103", 1, "01", "VALOR_DOCUMENTO = 700, VALOR_PAGO = 700, SITUACAO_DOCUMENTO = '*'");
    Executa("insert into AFVT0101 (CODIGO, DESCRICAO, QUANTAS_VEZES, TP_FATURAMENTO, MEDIA_DD) "
            "values ('T3', 'Tabela T3', 3, 'D', '45')");
    Executa("update AFVC0901 set TIPO_OP = '2' where COD_OP = 510");
    const struct {
        int documento;
        double total;
        int dias;
        const char* operacaop;
    } saidas[] = {{900, 500, 0, nullptr}, {901, 250, -8, nullptr}, {902, 100, 0, "CA"}};
    // Each arg() fills the lowest marker still open, so the calls must keep the order of %1 to %4.
    // The last value brings its own quotes, because a missing OPERACAOP has to reach the statement
    // as a bare null and not as the text 'null'.
    for (const auto& s : saidas)
        Executa(QString("insert into ACEM1401 (DOCUMENTO, SERIE_DOC, LOCAL_DOC, COD_CLI, OPERACAO_DOC, DATA, TOTAL_DOC, "
                        "TAB_VENC, OPERACAOP) values (%1, '1', '01', '00001', 510, %2, %3, 'T3', %4)")
                    .arg(s.documento)
                    .arg(Dia(s.dias))
                    .arg(s.total)
                    .arg(s.operacaop ? QString("'%1'").arg(s.operacaop) : QString("null")));
    // The first call above was for the same client; emptying the global makes the check below
    // prove that this call fills it.
    sClienteLimitePedido.clear();
    // 5000 less 3700, which is 2000 of the open title, 1500 - 300 of the partly paid one and 500
    // of today's exit document.
    EXPECT_DOUBLE_EQ(F().RetornaLimiteCredito("00001"), 1300);
    EXPECT_DOUBLE_EQ(rLimitePedido, 1300);
    EXPECT_EQ(sClienteLimitePedido, "00001");
    Executa("update AUGC0301 set LIMITE_CREDITO = 0 where CODIGO_CLIENTE = '00001'");
    // Without a limit the answer depends on CLDEFAULT: -1 when it is not set here, 0 with 'B', and
    // with '1' the used credit counts against zero, 0 - 3700 = -3700.
    EXPECT_DOUBLE_EQ(F().RetornaLimiteCredito("00001"), -1);
    Empresa("CLDEFAULT = 'B'");
    EXPECT_DOUBLE_EQ(F().RetornaLimiteCredito("00001"), 0);
    Empresa("CLDEFAULT = '1'");
    EXPECT_DOUBLE_EQ(F().RetornaLimiteCredito("00001"), -3700);
    // An empty client code gives -1 even while CLDEFAULT is still '1'.
    EXPECT_DOUBLE_EQ(F().RetornaLimiteCredito(""), -1);
    // the purchase limit: factor × instalments × average days / 30
    Executa("update AUGC0301 set CLLIMITEQTDCOMPRA = 2 where CODIGO_CLIENTE = '00001'");
    // 2 × 3 × 45 / 30 = 9, the 3 and the 45 coming from table T3 inserted above; a factor of 0
    // gives 0.
    EXPECT_DOUBLE_EQ(F().RetornaLimiteCompras("00001", "T3"), 9);
    Executa("update AUGC0301 set CLLIMITEQTDCOMPRA = 0 where CODIGO_CLIENTE = '00001'");
    EXPECT_DOUBLE_EQ(F().RetornaLimiteCompras("00001", "T3"), 0);
}

TEST_F(Limites, DiasDeAtraso)
{
    // Twenty days past due, but 50 paid on a value of 10 leaves nothing to collect, so it must not
    // count as overdue.
    Titulo("00001", "000100", 1, "01", "VALOR_DOCUMENTO = 10, SITUACAO_DOCUMENTO = ' ', DATA_VENCIMENTO = " + Dia(-20) +
                                           ", VALOR_PAGO = 50");
    // Starting at -1 shows that the call writes zeros itself when nothing is overdue.
    int dias = -1, quantidade = -1;
    F().RetornaQtdeDiasAtraso("00001", dias, quantidade);
    EXPECT_EQ(dias, 0);
    EXPECT_EQ(quantidade, 0);
    Titulo("00001", "000100", 2, "01", "VALOR_DOCUMENTO = 10, SITUACAO_DOCUMENTO = ' ', DATA_VENCIMENTO = " + Dia(-10));
    Titulo("00001", "000100", 3, "01", "VALOR_DOCUMENTO = 10, SITUACAO_DOCUMENTO = ' ', DATA_VENCIMENTO = " + Dia(-3));
    Titulo("00001", "000100", 4, "01", "VALOR_DOCUMENTO = 10, SITUACAO_DOCUMENTO = ' ', DATA_VENCIMENTO = " + Dia(5));
    F().RetornaQtdeDiasAtraso("00001", dias, quantidade);
    // The days are those of the oldest overdue title, not a sum: 10 and not 13. The title due in
    // five days is left out of the count.
    EXPECT_EQ(dias, 10);
    EXPECT_EQ(quantidade, 2);
}

TEST_F(Limites, LiberacaoAcimaDoLimiteSemDesfazerOChamador)
{
    // Until PVLIBERACLICRED is 'Sim' the answer is false and nothing is shown; after that, each
    // refused release ends in EAbort.
    EXPECT_FALSE(F().ValidaLimCredPorUsuario());
    EXPECT_EQ(tela->History().size(), 0);
    Empresa("PVLIBERACLICRED = 'Sim'");
    tela->AnswerQuestion("Não");
    EXPECT_THROW(F().ValidaLimCredPorUsuario(), db::EAbort);
    // a login cancelled is a wrong password
    tela->AnswerQuestion("Sim").Cancel(ui::PromptKind::Login);
    EXPECT_THROW(F().ValidaLimCredPorUsuario(), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), QString::fromUtf8("Operação Abortada: Senha Incorreta!"));
    tela->AnswerQuestion("Sim").AnswerLogin("NINGUEM", "x");
    EXPECT_THROW(F().ValidaLimCredPorUsuario(), db::EAbort);
    EXPECT_EQ(tela->LastMessage(),
              QString::fromUtf8("Usuário não encontrado ou sem permissão para continuar a operação!"));
}

class DevolucaoSaida : public BancoFinanceiro {
protected:
    // A sale of 500,00 invoiced by the run, its receivables split in two instalments of 250,00.
    void Documentos() override
    {
        fixtures::PedidoVenda p;
        // 50 × 10,00 makes the 500,00 that the two instalments share.
        p.itens = {{"P1", 50, 10.00}};
        nota = VendaFaturada(p);
    }
    fixtures::NotaGerada nota;
    QString Titulos()
    {
        // Shows each title as sequence:returned/status in order of sequence. The coalesce matters
        // because a null in the concatenation would make the whole text null and list() would skip
        // that title. An open title has a blank status, hence the space after the slash in the
        // expected texts.
        return Valor("select list(t, ' | ') from (select cast(SEQUENCIA as integer) || ':' || "
                     "cast(coalesce(VALOR_DEVOLUCAO, 0) as numeric(15,2)) || '/' || SITUACAO_DOCUMENTO t "
                     "from ACRC5001 where NUMERO_DOCUMENTO = '" + documento + "' order by SEQUENCIA)")
            .toString();
    }
};

TEST_F(DevolucaoSaida, ValorDistribuidoPelosTitulos)
{
    Executa("update ACRC5001 set OBSERVACAO = 'nota' where SEQUENCIA = 1");   // a note the clerk typed on the title
    tela->AnswerQuestion("Sim", "A nota de saída \"" + documento + "\"");
    // The titles are filled in order: the first takes its whole 250 and is closed with '*', the
    // second takes the other 50 and stays open. The result is what found no title, here 0.
    EXPECT_DOUBLE_EQ(F().DevolucaoNotaFiscalContasReceber(documento, nota.serie, "01", 300, "defeito"), 0);
    Confirma();
    EXPECT_EQ(Titulos(), "1:250.00/* | 2:50.00/ ");
    EXPECT_EQ(tela->LastMessage(),
              QString::fromUtf8("Operação efetuada com sucesso!\rValor Já Pago: 0,00\rValor Devolvido: 300,00"));
    // The reason of the return goes in front of the note read from OBSERVACAO, and the joined text
    // lands in OBS10.
    EXPECT_EQ(Valor("select OBS10 from ACRC5001 where NUMERO_DOCUMENTO = '" + documento + "' and SEQUENCIA = 1").toString(),
              QString::fromUtf8("Devolução:defeito; nota"));
    EXPECT_EQ(Valor("select cast(DATA_PAGAMENTO as date) from ACRC5001 where NUMERO_DOCUMENTO = '" + documento + "' and "
                    "SEQUENCIA = 1")
                  .toDate(),
              QDate::currentDate());
}

TEST_F(DevolucaoSaida, SobraOQueOsTitulosNaoAbsorvemENaoMudaNada)
{
    tela->AnswerQuestion("Não");
    // A refused question gives the full 300 back as not booked. It has to come first, as the
    // return of 600 below needs both titles untouched.
    EXPECT_DOUBLE_EQ(F().DevolucaoNotaFiscalContasReceber(documento, nota.serie, "01", 300, {}), 300);
    Confirma();
    EXPECT_EQ(Titulos(), "1:0.00/  | 2:0.00/ ");
    tela->AnswerQuestion("Sim");
    // Two titles of 250 absorb 500 of the 600, leaving 100.
    EXPECT_DOUBLE_EQ(F().DevolucaoNotaFiscalContasReceber(documento, nota.serie, "01", 600, {}), 100);
    Confirma();
    EXPECT_EQ(Titulos(), "1:250.00/* | 2:250.00/*");
}

TEST_F(DevolucaoSaida, TituloPagoEmParteAbsorveSoOSaldo)
{
    Executa("update ACRC5001 set VALOR_DOCUMENTO = 100, VALOR_PAGO = 60 where SEQUENCIA = 1");
    Executa("delete from ACRC5001 where SEQUENCIA = 2");
    tela->AnswerQuestion("Sim");
    // The title still owes 100 - 60 = 40, so it absorbs 40 of the 80 and is closed. With the
    // second title deleted, the other 40 comes back as the result.
    EXPECT_DOUBLE_EQ(F().DevolucaoNotaFiscalContasReceber(documento, nota.serie, "01", 80, {}), 40);
    Confirma();
    EXPECT_EQ(Titulos(), "1:40.00/*");
}

} // namespace
