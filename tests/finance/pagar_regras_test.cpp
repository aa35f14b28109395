// The rules of a payable title on quPagar: the new row and its sequence proposal, typed values, the supplier's
// interest, the balance, the checks of a save (duplicates, paid titles in the cash flow, the user release,
// withheld taxes, the balance instalment, the period lock) and the deletion with the links it loosens.
#include "BancoPagar.h"
#include "platform/db/Errors.h"
#include "platform/os/Protect.h"
#include "platform/siblings/Siblings.h"
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>

namespace {

// Titles are edited through the payables dataset as a clerk would do it, and what was saved is
// then read with SQL. Carrega loads the titles of a document, and Novo and Altera leave a row in
// insert or edit so that the test can complete, spoil or post it. Some checks fire when a field is
// assigned and others at Post; both throw EAbort and leave their reason as the last message. A
// refused row stays in editing, which lets a test correct it and post again without reloading.
class PagarRegras : public BancoPagar {
protected:
    void Carrega(const QString& documento = "NF123", const QString& fornecedor = "00007")
    {
        F().CarregaParcelasPagar(fornecedor, documento, {}, {});
    }
    // A new title 00007/NF123/sequence typed as a clerk would, not saved yet.
    void Novo(const QString& sequencia, double valor)
    {
        Carrega();
        P().Append();
        P().FieldByName("NUMERO_DOCUMENTO").SetAsString("NF123");
        P().FieldByName("CODIGO_FORNECEDOR").SetAsString("00007");
        // Document and supplier together make the dataset propose a sequence, so the wanted one is
        // assigned after them; set earlier, it could be replaced by the proposal.
        P().FieldByName("SEQUENCIA_DOCUMENTO").SetAsString(sequencia);
        P().FieldByName("VALOR_DCTO").SetAsFloat(valor);
        // The interest test counts its days from this due date.
        P().FieldByName("DATA_VCTO").SetAsDateTime(DataHora(2024, 3, 1));
    }
    // The stored title NF123/01 opened for a change.
    void Altera()
    {
        Carrega();
        P().Edit();
        // Any change would do to give the save something to write; this field takes no part in the
        // rules tested and can be read back afterwards.
        P().FieldByName("PGPAGAMENTODETALHE").SetAsString("alterado");
    }
    QString Mensagem() const { return tela->LastMessage(); }
};

TEST_F(PagarRegras, NovaLinhaESequenciaProposta)
{
    for (const char* s : {"01", "02", "03"})
        Pagar("00007", "NF123", s);
    // No title has this number, so the dataset starts empty and the later 04 cannot come from
    // loaded rows.
    Carrega("x");
    P().Append();
    EXPECT_EQ(P().FieldByName("SEQUENCIA_DOCUMENTO").AsString(), "01");
    EXPECT_EQ(P().FieldByName("TIPO_DCTO").AsString(), "D");
    EXPECT_EQ(P().FieldByName("LOCAL").AsString(), "1");
    EXPECT_EQ(P().FieldByName("PGLOCAL").AsString(), "01");
    EXPECT_EQ(P().FieldByName("SITUACAO").AsString(), " ");
    EXPECT_EQ(P().FieldByName("DATA_DCTO").AsDateTime().date(), QDate::currentDate());
    EXPECT_EQ(P().FieldByName("DATA_EMISSAO").AsDateTime().date(), QDate::currentDate());
    EXPECT_EQ(P().FieldByName("VALOR_DCTO").AsFloat(), 0);
    P().FieldByName("CODIGO_FORNECEDOR").SetAsString("00007");
    P().FieldByName("NUMERO_DOCUMENTO").SetAsString("nf123");
    // Sequences 01 to 03 are stored under NF123, and the lower-case number typed still finds them.
    EXPECT_EQ(P().FieldByName("SEQUENCIA_DOCUMENTO").AsString(), "04");
    EXPECT_EQ(P().FieldByName("NomeFornecedor").AsString(), "Papelaria Sul");
    P().Cancel();
}

TEST_F(PagarRegras, ValoresDigitadosEArredondados)
{
    Novo("01", 10.129);
    // Typed text uses the decimal comma and is rounded to the cent at once: 12,345 becomes 12.35.
    P().FieldByName("VALOR_DCTO").SetText("12,345");
    EXPECT_DOUBLE_EQ(P().FieldByName("VALOR_DCTO").AsFloat(), 12.35);
    // Text that is no number is refused on entry and the field still reads zero.
    EXPECT_THROW(P().FieldByName("VALOR_PAGO").SetText("abc"), db::EAbort);
    EXPECT_EQ(Mensagem(), QString::fromUtf8("Valor abc inválido."));
    EXPECT_DOUBLE_EQ(P().FieldByName("VALOR_PAGO").AsFloat(), 0);
    P().FieldByName("VALOR_DCTO").SetAsFloat(10.129);
    P().Post();
    Confirma();
    EXPECT_DOUBLE_EQ(Valor("select VALOR_DCTO from ACPC6001").toDouble(), 10.13);
    // The new title is audited under the same wording as a change; only the beginning of the text
    // is compared.
    EXPECT_EQ(Valor("select count(*) from ARQLOG where ACAO starting 'Alterou Dcto.' and TABELA = 'ACPC6001'").toInt(), 1);
}

TEST_F(PagarRegras, GravacaoRecusadaFicaEmEdicao)
{
    struct Caso {
        const char* campo;
        QVariant valor;
        const char* mensagem;
    };
    // Each case spoils one field of an otherwise valid title, so the message can come from one
    // check only. The empty QVariant stands for a missing date.
    const Caso casos[] = {
        {"CODIGO_FORNECEDOR", QVariant(QString("00099")), "Fornecedor Não Encontrado"},
        {"PGLOCAL", QVariant(QString()), "Local Inválido"},
        {"NUMERO_DOCUMENTO", QVariant(QString()), "Documento Inválido"},
        {"SEQUENCIA_DOCUMENTO", QVariant(QString()), "Sequência Inválida"},
        {"VALOR_DCTO", QVariant(0.0), "Valor Documento Inválido"},
        {"DATA_VCTO", QVariant(), "Data de vencimento inválida"},
    };
    for (const Caso& c : casos) {
        Novo("01", 100);
        // This assignment has to pass, even for the unknown supplier 00099; the refusal is
        // expected at the Post.
        P().FieldByName(c.campo).SetValue(c.valor);
        EXPECT_THROW(P().Post(), db::EAbort) << c.campo;
        EXPECT_EQ(Mensagem(), QString::fromUtf8(c.mensagem)) << c.campo;
        // The row must still be in insert, so that what was typed is not lost.
        EXPECT_EQ(P().State(), db::DataSetState::dsInsert);
        P().Cancel();
    }
    Novo("01", 100);
    // An empty supplier is refused on assignment, whereas an unknown one gets as far as the save.
    // The cost centre below is also checked on assignment.
    EXPECT_THROW(P().FieldByName("CODIGO_FORNECEDOR").SetAsString(""), db::EAbort);
    EXPECT_EQ(Mensagem(), QString::fromUtf8("Fornecedor Inválido"));
    EXPECT_THROW(P().FieldByName("CCCODIGO").SetAsInteger(99), db::EAbort);
    EXPECT_EQ(Mensagem(), QString::fromUtf8("Centro de custo inválido!"));
    P().Cancel();
    Confirma();
    EXPECT_EQ(Pagaveis(), 0);
}

TEST_F(PagarRegras, JurosDoFornecedorAoCentavo)
{
    struct Caso {
        double valor;
        QDateTime pagamento;
        double juros;
    };
    // Both cases amount to 0.5 percent simple interest a day after 1 March: 1000 over 10 days
    // gives 50.00, and 333.33 over 7 days gives 11.66655, rounded to 11.67.
    const Caso casos[] = {{1000.00, DataHora(2024, 3, 11), 50.00}, {333.33, DataHora(2024, 3, 8), 11.67}};
    for (const Caso& c : casos) {
        Novo("01", c.valor);
        // Assigning the payment date raises the question, so the answer is queued first.
        tela->AnswerQuestion("Sim", "juros");
        P().FieldByName("DATA_PGTO").SetAsDateTime(c.pagamento);
        EXPECT_DOUBLE_EQ(P().FieldByName("VALOR_JURO").AsFloat(), c.juros);
        P().Cancel();
    }
}

TEST_F(PagarRegras, SaldoCalculado)
{
    Pagar("00007", "NF123", "01",
          "VALOR_DCTO = 500, VALOR_PAGO = 200, VALOR_DESCONTO = 10, VALOR_JURO = 5, PGVALORDESPESA = 2.5");
    Carrega();
    // 500 - 200 paid - 10 discount + 5 interest + 2.50 expenses = 297.50.
    EXPECT_DOUBLE_EQ(P().FieldByName("CalcSaldo").AsFloat(), 297.50);
    // Text() gives the display form with its description, while the stored status is a single
    // blank.
    EXPECT_EQ(P().FieldByName("SITUACAO").Text(), "   - Aberta");
    EXPECT_EQ(P().FieldByName("TIPO_DCTO").Text(), "D - Duplicata/Fatura");
    EXPECT_EQ(F().TextoSituacaoPagar("*"), "*  -  Paga");
}

TEST_F(PagarRegras, DuplicadoComEConta_Fixa)
{
    Pagar("00007", "NF123", "01");
    const QString base = QString::fromUtf8(
        "Documento NF123, Sequencia 01 do Fornecedor 00007 a Pagar já cadastrado. Gravação abortada, para continuar "
        "selecione outro Documento ou Sequencia e tente novamente.\rPara permitir habilite a Opção 'F - Não Validar "
        "Vencimento de Conta Fixa' do parâmetro 'CPOPCAO'");
    Novo("01", 100);
    EXPECT_THROW(P().Post(), db::EAbort);
    EXPECT_EQ(Mensagem(), base);
    // A fixed account code does not lift the refusal; it only adds a line to the message.
    P().FieldByName("PFCODIGO").SetAsInteger(12);
    EXPECT_THROW(P().Post(), db::EAbort);
    EXPECT_EQ(Mensagem(), base + QString::fromUtf8("\rAtenção: Conta Fixa código 12"));
    P().Cancel();
    Confirma();
    EXPECT_EQ(Pagaveis(), 1);
}

TEST_F(PagarRegras, TituloPagoNoFluxoDeCaixaPedeSenha)
{
    Pagar("00007", "NF123", "01", "SITUACAO = '*'");
    // The cash-flow movement is tied to the title by document, sequence and supplier; together
    // with status '*' it makes the title a protected one.
    Movimento("000250", 1, "000010", "2024-01-10", 0, 100, "01",
              "NUMERO_DOCUMENTO = 'NF123', CPSEQUENCIA = '01', CLFOCODIGO = '00007'");
    const QString recusa = QString::fromUtf8(
        "Operação Abortada: Não é possível alterar um documento que está pago e já foi lançado no fluxo de caixa!");
    // With this setting the change is refused outright, and no password is queued. With 0 below, a
    // password can let it through.
    Empresa("UGESPECIFICOEMPRESA = 27");
    Altera();
    EXPECT_THROW(P().Post(), db::EAbort);
    EXPECT_EQ(Mensagem(), recusa);
    P().Cancel();
    Empresa("UGESPECIFICOEMPRESA = 0");
    Altera();
    tela->AnswerPassword("errada");
    EXPECT_THROW(P().Post(), db::EAbort);
    EXPECT_EQ(Mensagem(), QString::fromUtf8("Operação Abortada: Senha Incorreta!"));
    // Cancelling the prompt brings back the general refusal, while a wrong password has a message
    // of its own.
    tela->Cancel(ui::PromptKind::Password);
    EXPECT_THROW(P().Post(), db::EAbort);
    EXPECT_EQ(Mensagem(), recusa);
    tela->AnswerPassword("segredo");
    P().Post();
    Confirma();
    EXPECT_EQ(Valor("select PGPAGAMENTODETALHE from ACPC6001").toString(), "alterado");
}

TEST_F(PagarRegras, LiberacaoPorUsuario)
{
    // The two users differ in USERLIBERACP, the right to release payables: 'N' for BETO and 'S'
    // for CAIO.
    Executa("insert into AUGC01USER (USERCODIGO, USERNOME, USERSENHA1, USERLIBERACP) values (2, 'BETO', '" +
            os::HashPassword("beto1") + "', 'N')");
    Executa("insert into AUGC01USER (USERCODIGO, USERNOME, USERSENHA1, USERLIBERACP) values (3, 'CAIO', '" +
            os::HashPassword("caio1") + "', 'S')");
    Pagar("00007", "NF123", "01", "SITUACAO = '*'");
    Empresa("CPOPCAO = 'P'");
    Altera();
    // The login is correct but the right is missing, and the message does not tell this from an
    // unknown user.
    tela->AnswerLogin("BETO", "beto1");
    EXPECT_THROW(P().Post(), db::EAbort);
    EXPECT_EQ(Mensagem(), QString::fromUtf8("Usuário não encontrado ou sem permissão para continuar a operação!"));
    tela->Cancel(ui::PromptKind::Login);
    EXPECT_THROW(P().Post(), db::EAbort);
    EXPECT_EQ(Mensagem(), QString::fromUtf8("Operação Abortada!"));
    tela->AnswerLogin("CAIO", "caio1");
    P().Post();
    Confirma();
    // The audit row is in the name of the user who released the change, and its text names the one
    // who was working.
    EXPECT_EQ(Valor("select count(*) from ARQLOG where USUARIO = 'CAIO' and ACAO = 'Liberou alteração do contas a "
                    "pagar para: ANA'")
                  .toInt(),
              1);
}

TEST_F(PagarRegras, RetencaoDeImpostoReduzOValor)
{
    // The handler stands in for the sibling library and returns 150 whatever the arguments, so it
    // must be registered before the save asks for the tax.
    siblings::Register("Mor3Ctb70", "LFRetornaValorRetidoImposto", [](QVariantList&) { return QVariant(150.0); });
    Empresa("CBLOTEDIARIO = 'R'");
    Novo("01", 1000);
    EXPECT_DOUBLE_EQ(P().FieldByName("PGVALORORIGINAL").AsFloat(), 1000);
    // With tax withheld, the history text becomes mandatory.
    EXPECT_THROW(P().Post(), db::EAbort);
    EXPECT_EQ(Mensagem(), QString::fromUtf8("Operação Abortada: campo Histórico obrigatório!"));
    P().FieldByName("OBSERVACAO").SetAsString("Serviços de janeiro");
    P().Post();
    Confirma();
    // 1000 - 150 = 850. The refused Post before it must not have taken the tax already, or 700
    // would be stored.
    EXPECT_DOUBLE_EQ(Valor("select VALOR_DCTO from ACPC6001").toDouble(), 850.00);
}

TEST_F(PagarRegras, ParcelaDoSaldoDevedor)
{
    // Status '#' with 200 paid of 500 leaves the 300 that the new instalment must carry.
    Pagar("00007", "NF123", "01", "SITUACAO = '#', VALOR_DCTO = 500, VALOR_PAGO = 200, SERIE_DCTO = '1'");
    Altera();
    // 31 February does not exist, so the save is refused as a whole; question and date are then
    // asked again at the next Post.
    tela->AnswerQuestion("Sim", "saldo devedor").AnswerText("31/02/24");
    EXPECT_THROW(P().Post(), db::EAbort);
    EXPECT_EQ(Mensagem(), QString::fromUtf8("Data Inválida"));
    tela->AnswerQuestion("Sim", "saldo devedor").AnswerText("30/04/2024");
    P().Post();
    EXPECT_EQ(Mensagem(), QString::fromUtf8("Operação efetuada com sucesso!"));
    Confirma();
    EXPECT_EQ(Valor("select CODIGO_HISTORICO from ACPC6001 where SEQUENCIA_DOCUMENTO = '01'").toString(), "R");
    // The instalment gets sequence '2', without a leading zero, and the value still owed.
    EXPECT_DOUBLE_EQ(Valor("select VALOR_DCTO from ACPC6001 where SEQUENCIA_DOCUMENTO = '2'").toDouble(), 300.00);
    EXPECT_EQ(Valor("select DATA_VCTO from ACPC6001 where SEQUENCIA_DOCUMENTO = '2'").toDateTime().date(),
              QDate(2024, 4, 30));
    EXPECT_EQ(Valor("select OBSERVACAO from ACPC6001 where SEQUENCIA_DOCUMENTO = '2'").toString(),
              QString::fromUtf8("Referente ao saldo do documento original sequência 01"));
    EXPECT_EQ(Valor("select SITUACAO from ACPC6001 where SEQUENCIA_DOCUMENTO = '2'").toString(), " ");
    // the original asks nothing the next time
    Altera();
    // No answer is queued here, and the count below shows that no third title arises.
    P().Post();
    Confirma();
    EXPECT_EQ(Pagaveis(), 2);
}

TEST_F(PagarRegras, PeriodoFechadoNaDataDePagamento)
{
    // The processing date of 1 April closes March: the payment date of 15 March is refused below
    // and 5 April is accepted.
    Executa("insert into AUGC01PA (PACODIGO, PADATAPROCESSO, PAEMPRESAATIVA) values (1, '2024-04-01', 'S')");
    Empresa("CBFECHAMES = 'T'");
    Pagar("00007", "NF123", "01");
    Pagar("00007", "NF123", "02", "DATA_PGTO = '2024-03-15'");
    Carrega();
    // The payment date is assigned twice on the first title, and each assignment raises the
    // interest question.
    tela->AnswerQuestion("Não", "juros").AnswerQuestion("Não", "juros");
    P().Edit();
    P().FieldByName("DATA_PGTO").SetAsDateTime(DataHora(2024, 3, 15));
    EXPECT_THROW(P().Post(), db::EAbort);
    P().FieldByName("DATA_PGTO").SetAsDateTime(DataHora(2024, 4, 5));
    P().Post();
    P().Next();
    P().Edit();
    // The new date is empty, but the stored one lies in the closed month. The lock therefore looks
    // at the old value too, or a closed payment could be undone.
    P().FieldByName("DATA_PGTO").Clear();
    EXPECT_THROW(P().Post(), db::EAbort);
    P().Cancel();
}

} // namespace
