// A cash movement typed into quCXMov, saved and deleted on a real database: its pair, its audit row, the
// write-off of its title after the row is stored, the settlement of what the payment left, the partial
// payments of a title and their cancellation.
#include "BancoMovimento.h"
#include "platform/os/Protect.h"
#include "support/OutraEstacao.h"
#include <QDate>
#include <QDateTime>
#include <QString>

namespace {

using MovimentoCaixa = BancoMovimento;

// The receipt becomes two rows that name each other: LANCAMENTO on 000200 holds the CONTROLE of
// 000010, and LANCAMENTO on 000010 holds the CONTROLE of 000200. Both directions are checked,
// because deletion and a change of account have to find the other side from either row's data.
TEST_F(MovimentoCaixa, InsercaoNumeraLancaAContraPartidaEAudita)
{
    Recebe(100.00);
    const int controle = Mov("CONTROLE", "000010").toInt();
    EXPECT_EQ(controle, 1);
    EXPECT_EQ(Mov("LANCAMENTO", "000200").toString().trimmed().toInt(), controle);
    EXPECT_EQ(Mov("CODIGO_BANCO", "000200").toString(), "000010");
    EXPECT_EQ(Mov("LANCAMENTO", "000010").toString().trimmed().toInt(), Mov("CONTROLE", "000200").toInt());
    EXPECT_DOUBLE_EQ(Mov("VALOR_ENTRADA", "000200").toDouble(), 100.00);
    // The ACAO text ends in account and CONTROLE, "000010/1", so this lookup relies on the row
    // number asserted above being 1. The values are compared as text, with a decimal comma.
    EXPECT_EQ(Valor("select OBSERVACAO from ARQLOG where ACAO = 'Alterou Mov.Fluxo:000010/1'").toString(),
              "Val.Ent.:100,00 Val.Sai.:0,00");
    EXPECT_EQ(DataLivro(), QDate(2024, 3, 5));
    EXPECT_EQ(F().dUltimaDataMovimento.date(), QDate(2024, 3, 5));
    // A new row opened after the save starts on the date of the last stored movement, 2024-03-05,
    // and with a document number of eight zeros. Cancel drops it so that no half-typed row remains
    // in the dataset.
    F().quCXMov.Insert();
    EXPECT_EQ(F().quCXMov.FieldByName("DATA_MVTO").AsDateTime().date(), QDate(2024, 3, 5));
    EXPECT_EQ(F().quCXMov.FieldByName("NUMERO_DOCUMENTO").AsString(), "00000000");
    F().quCXMov.Cancel();
}

// The write-off follows a change of value, not each save. Three posts are made: the insertion
// calls the package once, an edit of the text alone leaves the count at 1, and an edit from 100 to
// 90 on a row marked 'L' gives a warning instead of a second call.
TEST_F(MovimentoCaixa, BaixaDepoisDeGravarUmaVezSoNaMudancaDeValor)
{
    Empresa("CXAVISABAIXA = 'S', CXESTORNO = 'S'");
    TituloAberto(2, 100.00);
    siblings::Recorder r;
    // The handler plays the package and runs while the save is still in progress, so its checks
    // fix the order of steps: the dataset has already left the insert state, yet a count through
    // Valor still finds no row. It also marks title 2 as paid, as a successful write-off would.
    r.Answer("Mor3Cxa70", "BaixarContasReceber", [this](QVariantList&) {
        // the row is stored when the package is called
        EXPECT_EQ(Valor("select count(*) from ACXM9201 where CONTA = '000010'").toInt(), 0);   // not committed yet
        EXPECT_EQ(F().quCXMov.State(), db::DataSetState::dsBrowse);
        Executa("update ACRC5001 set VALOR_PAGO = 100, SITUACAO_DOCUMENTO = '*' where SEQUENCIA = 2");
        return QVariant(true);
    });
    Recebe(100.00, 0, "2");
    const auto chamadas = r.CallsOf("Mor3Cxa70", "BaixarContasReceber");
    ASSERT_EQ(chamadas.size(), 1);
    // The order of this list is what the package receives. The sequence "2" given to Recebe
    // arrives as the number 2 in second place, and the date arrives with a zero time.
    EXPECT_EQ(chamadas[0].args, (QVariantList{"000100", 2, "00001", 100.00, QDateTime(QDate(2024, 3, 5), QTime(0, 0)),
                                              "01", 0.0, 0.0, false}));
    db::Query& q = F().quCXMov;
    q.Edit();
    q.FieldByName("HISTORICO").SetAsString("Outro texto");
    q.Post();
    EXPECT_EQ(r.CallsOf("Mor3Cxa70", "BaixarContasReceber").size(), 1);
    // a movement the forecast split already adjusted: only the warning, no write-off
    Executa("update ACXM9201 set XMPREVISAOCONTA = 'L' where CONTA = '000010'");
    // The 'L' was written straight to the table, so the row is loaded again before the edit;
    // otherwise the dataset would still hold the values from before the update.
    F().CarregaCXMov("000010", 0, {}, {}, true, 0, -1, {}, {}, {}, {});
    // Emptying the history makes the first entry read below belong to this post and not to an
    // earlier one.
    tela->Clear();
    q.Edit();
    q.FieldByName("VALOR_ENTRADA").SetAsFloat(90);
    q.Post();
    EXPECT_EQ(r.CallsOf("Mor3Cxa70", "BaixarContasReceber").size(), 1);
    ASSERT_FALSE(tela->History().isEmpty());
    EXPECT_TRUE(tela->History().first().text.startsWith(
        "Atenção: As alterações de valor desse lançamento não serão atualizadas nas contas a receber/pagar "
        "referentes!\rCliente: 00001"));
}

TEST_F(MovimentoCaixa, ContaSinteticaRecusadaSemBaixa)
{
    Empresa("CXAVISABAIXA = 'S'");
    // It is the counterpart, 000200, that is made synthetic, while the account being typed into
    // stays ordinary. The save must still be refused before the package is called, or the title
    // would be written off for a movement that does not exist.
    Executa("update ACXC9001 set XCMODO = 'S' where CONTA = '000200'");
    siblings::Recorder r;
    EXPECT_THROW(Recebe(100.00), db::EAbort);
    EXPECT_TRUE(Mostrou("Não é possível lançar em contas sintéticas!"));
    EXPECT_TRUE(r.CallsOf("Mor3Cxa70", "BaixarContasReceber").isEmpty());
    F().quCXMov.Cancel();
    EXPECT_EQ(Movimentos(), 0);
}

// Under the company's restriction by user ("U") each account of the movement must name the user (or name no one);
// a master user passes; either account refused stops the save with its own message and writes nothing.
TEST_F(MovimentoCaixa, ContasRestritasPorUsuarioRecusamAGravacao)
{
    Empresa("CXBANCODEFAULT = 'U'");
    // One row of the table of cases. A null account list is written to the database as SQL null,
    // which means that the account names no one; a null message means that the save is expected to
    // succeed.
    struct Caso {
        const char* usuario;
        const char* origem;    // XCUSUARIO of 000010
        const char* destino;   // XCUSUARIO of 000200
        const char* recusa;    // the message, none when saved
    };
    // The second case puts JOAO first in one list and last in the other, so the name must be found
    // at any position between the semicolons. The two refusals differ in which account names
    // PEDRO, and each expects the message of its own side. The last case has both accounts closed
    // to others and still passes for SYSDBA.
    const Caso casos[] = {
        {"JOAO", nullptr, nullptr, nullptr},
        {"JOAO", "JOAO;MARIA", "MARIA;JOAO", nullptr},
        {"JOAO", "PEDRO", nullptr, "Código Conta Banco/Aplicação não cadastrada/permitida!"},
        {"JOAO", nullptr, "PEDRO", "Código Conta Origem/Destino não cadastrada/permitida!"},
        {"SYSDBA", "PEDRO", "PEDRO", nullptr},
    };
    // IbUserName is shared beyond this test, so its value is kept here and put back after the
    // loop. The checks in the loop are of the EXPECT kind, which do not leave the function, so a
    // failed case still reaches the restoring line.
    const QString usuario = IbUserName;
    auto texto = [](const char* v) { return v ? "'" + QString(v) + "'" : QString("null"); };
    for (const Caso& c : casos) {
        SCOPED_TRACE(QString("%1 %2 %3").arg(c.usuario, texto(c.origem), texto(c.destino)).toStdString());
        // Each case starts without movements, so the counts of 0 or 2 below speak of that case
        // alone and not of rows stored by the one before.
        Executa("delete from ACXM9201");
        Executa("update ACXC9001 set XCUSUARIO = " + texto(c.origem) + " where CONTA = '000010'");
        Executa("update ACXC9001 set XCUSUARIO = " + texto(c.destino) + " where CONTA = '000200'");
        tela->Clear();
        IbUserName = c.usuario;
        if (c.recusa) {
            EXPECT_THROW(Recebe(100.00), db::EAbort);
            EXPECT_TRUE(Mostrou(c.recusa));
            F().quCXMov.Cancel();
            EXPECT_EQ(Movimentos(), 0);
        } else {
            EXPECT_NO_THROW(Recebe(100.00));
            // This fragment is common to both refusal messages, so one check covers the two
            // accounts.
            EXPECT_FALSE(Mostrou("não cadastrada/permitida"));
            EXPECT_EQ(Movimentos(), 2);
        }
    }
    IbUserName = usuario;
}

// A title of 100 receives 90 and the missing 10 is settled as a discount. The movement is raised
// to the full 100 on both accounts, and a second pair takes 10 out, so 000010 still nets 100 - 10
// = 90. The account chosen for the discount, 000700, is the other side of that second pair.
TEST_F(MovimentoCaixa, RecebimentoMenorLancaDescontoComplementar)
{
    contaEscolhida = "000700";
    tela->AnswerQuestion("Desconto", "Valor de Entrada é Menor");
    Recebe(90.00);
    EXPECT_DOUBLE_EQ(Mov("VALOR_ENTRADA", "000010").toDouble(), 100.00);
    EXPECT_DOUBLE_EQ(Mov("VALOR_ENTRADA", "000200").toDouble(), 100.00);
    const QString par = "HISTORICO = 'Lcto. Automático de Desconto'";
    EXPECT_DOUBLE_EQ(Mov("VALOR_SAIDA", "000010", par).toDouble(), 10.00);
    EXPECT_DOUBLE_EQ(Mov("VALOR_SAIDA", "000700", par).toDouble(), 10.00);
    EXPECT_EQ(Mov("XMTIPOLANCAMENTO", "000700", par).toString(), "D");
    EXPECT_EQ(Mov("CODIGO_HISTORICO", "000700", par).toString(), "RD");
    EXPECT_DOUBLE_EQ(Tit("VALOR_DESCONTO").toDouble(), 10.00);
    // The first movement points to its complement by number: XMCODIGOCOMPLEMENTO holds the
    // CONTROLE of the discount row on the same account, 000010.
    EXPECT_EQ(Mov("XMCODIGOCOMPLEMENTO", "000010", "CONTROLE = 1").toInt(), Mov("CONTROLE", "000010", par).toInt());
}

// Expected result of receiving 110 for a title of 100, by the option answered. With interest or
// expenses the movement is cut back to 100 and the 10 goes to the matching field of the title;
// with "3)Bruto" the movement keeps 110 and the 10 becomes a second title, hence a count of 2.
struct CasoExcesso {
    const char* nome;
    const char* resposta;
    double entradaMovimento;
    double juros, despesa;
    int titulos;
};
class Excesso : public MovimentoCaixa, public ::testing::WithParamInterface<CasoExcesso> {};

TEST_P(Excesso, RecebimentoMaior)
{
    const CasoExcesso& c = GetParam();
    contaEscolhida = "000710";
    tela->AnswerQuestion(c.resposta, "maior que o valor");
    Recebe(110.00);
    EXPECT_DOUBLE_EQ(Mov("VALOR_ENTRADA", "000010").toDouble(), c.entradaMovimento);
    EXPECT_DOUBLE_EQ(Tit("VALOR_JUROS").toDouble(), c.juros);
    EXPECT_DOUBLE_EQ(Tit("CRVALORDESPESA").toDouble(), c.despesa);
    EXPECT_EQ(Valor("select count(*) from ACRC5001").toInt(), c.titulos);
}
INSTANTIATE_TEST_SUITE_P(Casos, Excesso,
                         ::testing::Values(CasoExcesso{"juros", "1)Juros", 100.00, 10.00, 0, 1},
                                           CasoExcesso{"despesas", "4)Despesas", 100.00, 0, 10.00, 1},
                                           CasoExcesso{"bruto", "3)Bruto", 110.00, 0, 0, 2}),
                         [](const auto& i) { return std::string(i.param.nome); });

// The excess of 110 - 100 = 10 becomes sequence 2 of the same document, with type CR and status C.
// Its PAG10 holds the whole 110 received, not the 10 of credit.
TEST_F(MovimentoCaixa, CreditoBrutoCriaTituloDeCredito)
{
    tela->AnswerQuestion("3)Bruto");
    Recebe(110.00);
    EXPECT_EQ(Tit("TIPO_DOCUMENTO", 2).toString(), "CR");
    EXPECT_EQ(Tit("SITUACAO_DOCUMENTO", 2).toString(), "C");
    EXPECT_DOUBLE_EQ(Tit("VALOR_DOCUMENTO", 2).toDouble(), 10.00);
    EXPECT_DOUBLE_EQ(Tit("PAG10", 2).toDouble(), 110.00);
    EXPECT_EQ(Tit("OBSERVACAO", 2).toString(), "Crédito Pelo Caixa");
    EXPECT_TRUE(Mostrou("Operação efetuada com sucesso!\rCrédito criado: 000100/2"));
}

// The credit of 10 goes to the client's other open titles in order of due date. 000101, due in
// February, takes its 5 and is settled with '*'; 000102 takes the remaining 5 of its 50 and
// becomes 'P'. 000103 is due first of the three but has status C, a credit itself, so it is passed
// over. Nothing is left, so 000100 gains no second sequence.
TEST_F(MovimentoCaixa, CreditoPagaOutrosTitulosAteOSaldo)
{
    Titulo("00001", "000101", 1, "01",
           "VALOR_DOCUMENTO = 5, VALOR_PAGO = 0, SITUACAO_DOCUMENTO = ' ', DATA_VENCIMENTO = '2024-02-01'");
    Titulo("00001", "000102", 1, "01",
           "VALOR_DOCUMENTO = 50, VALOR_PAGO = 0, SITUACAO_DOCUMENTO = ' ', DATA_VENCIMENTO = '2024-04-01'");
    Titulo("00001", "000103", 1, "01",
           "VALOR_DOCUMENTO = 30, VALOR_PAGO = 0, SITUACAO_DOCUMENTO = 'C', DATA_VENCIMENTO = '2024-01-01'");
    tela->AnswerQuestion("2)Crédito");
    Recebe(110.00);
    auto de = [this](const char* doc, const char* col) {
        return Valor(QString("select %1 from ACRC5001 where NUMERO_DOCUMENTO = '%2'").arg(col, doc));
    };
    Confirma();
    EXPECT_DOUBLE_EQ(de("000101", "VALOR_PAGO").toDouble(), 5.00);
    EXPECT_EQ(de("000101", "SITUACAO_DOCUMENTO").toString(), "*");
    EXPECT_DOUBLE_EQ(de("000102", "VALOR_PAGO").toDouble(), 5.00);
    EXPECT_EQ(de("000102", "SITUACAO_DOCUMENTO").toString(), "P");
    EXPECT_DOUBLE_EQ(de("000103", "VALOR_PAGO").toDouble(), 0);
    EXPECT_EQ(Valor("select count(*) from ACRC5001 where NUMERO_DOCUMENTO = '000100'").toInt(), 1);
}

// The 90 is booked as the first partial payment and the title stays open with status P. The
// movement is marked with -1 in XMCODIGOCOMPLEMENTO, where a discount would have left the number
// of a second row, and the question about an excess must not follow.
TEST_F(MovimentoCaixa, ReparcelaRegistraOPagamentoEParaAli)
{
    tela->AnswerQuestion("Reparcela", "Valor de Entrada é Menor");
    Recebe(90.00);
    EXPECT_DOUBLE_EQ(Tit("PAG1").toDouble(), 90.00);
    EXPECT_DOUBLE_EQ(Tit("VALOR_PAGO").toDouble(), 90.00);
    EXPECT_EQ(Tit("SITUACAO_DOCUMENTO").toString(), "P");
    EXPECT_EQ(Mov("XMCODIGOCOMPLEMENTO", "000010").toInt(), -1);
    EXPECT_FALSE(Mostrou("Valor de entrada é maior que o valor da conta a receber"));
}

// The missing 10 is recorded on the title as VALOR_DEVOLUCAO. The count of 2 shows that just the
// original pair exists, without the complementary pair that a discount creates.
TEST_F(MovimentoCaixa, GlosaSoMudaODevolvido)
{
    tela->AnswerQuestion("Glosa");
    Recebe(90.00);
    EXPECT_DOUBLE_EQ(Tit("VALOR_DEVOLUCAO").toDouble(), 10.00);
    EXPECT_EQ(Movimentos(), 2);
}

// With 'O' the discount account comes from CXDESCONTODEFAULT, so this test sets no contaEscolhida
// and the row still lands on 000700. The question also loses its "Outras" button.
TEST_F(MovimentoCaixa, ObrigatorioSemBotaoOutrasUsaContaPadrao)
{
    Empresa("CRJUROSAUTOMATICO = 'O', CXDESCONTODEFAULT = '000700'");
    tela->AnswerQuestion("Desconto");
    Recebe(90.00);
    EXPECT_DOUBLE_EQ(Mov("VALOR_SAIDA", "000700", "HISTORICO = 'Lcto. Automático de Desconto'").toDouble(), 10.00);
    const auto h = tela->History();
    // ASSERT stops the test here on an empty history, because first() on an empty list is
    // undefined.
    ASSERT_FALSE(h.isEmpty());
    EXPECT_FALSE(h.first().buttons.contains("Outras"));
}

// An outgoing 30 against the title is booked as a negative payment. The 100 already paid had no
// slot of its own, so slot 1 first receives it as a balance adjustment and slot 2 takes -30. The
// slots then add up to VALOR_PAGO, 100 - 30 = 70, and the title returns to status P.
TEST_F(MovimentoCaixa, EstornoRegistraSaldoEDevolucao)
{
    Empresa("CXESTORNO = 'S'");
    Recebe(0, 30.00);
    EXPECT_DOUBLE_EQ(Tit("PAG1").toDouble(), 100.00);
    EXPECT_EQ(Tit("OBS1").toString(), "Lançamento para Acerto de Saldo");
    EXPECT_DOUBLE_EQ(Tit("PAG2").toDouble(), -30.00);
    EXPECT_EQ(Tit("OBS2").toString(), "Receb. balcão");
    EXPECT_DOUBLE_EQ(Tit("VALOR_PAGO").toDouble(), 70.00);
    EXPECT_EQ(Tit("SITUACAO_DOCUMENTO").toString(), "P");
    EXPECT_TRUE(Mostrou("Estorno Realizado com sucesso!"));
}

// Typing a new account must not touch the counterpart until the row is posted. After Cancel the
// row of 000200 still points to 000010; after Post it points to 000020, the count is still 2 and
// nothing remains on 000010.
TEST_F(MovimentoCaixa, TrocaDeContaCanceladaNaoDesfazOPar)
{
    Empresa("UGUTILIZAINTEGRA = 'S'");
    Recebe(100.00);
    db::Query& q = F().quCXMov;
    q.Edit();
    q.FieldByName("CONTA").SetAsString("000020");
    q.Cancel();
    EXPECT_EQ(Movimentos(), 2);
    EXPECT_EQ(Mov("CODIGO_BANCO", "000200").toString(), "000010");
    q.Edit();
    q.FieldByName("CONTA").SetAsString("000020");
    q.Post();
    Confirma();
    EXPECT_EQ(Movimentos(), 2);
    EXPECT_EQ(Mov("CODIGO_BANCO", "000200").toString(), "000020");
    EXPECT_EQ(Valor("select count(*) from ACXM9201 where CONTA = '000010'").toInt(), 0);
    // The log stores the key of the counterpart as text, so the comparison depends on its exact
    // spacing. The doubled quotes are SQL escapes for single ones. Exactly one entry is expected
    // for CONTROLE 2 of 000200.
    EXPECT_EQ(Valor("select count(*) from ARQLOG where TABELA = 'ACXM9201' and INSTRUCAOSQL = 'CONTA    = ''000200'' "
                    "and  CONTROLE = 2'")
                  .toInt(),
              1);
}

// The title and the forecast refer to the movement by its number, so a change of account must keep
// CONTROLE. A fresh number would leave both pointing to nothing.
TEST_F(MovimentoCaixa, TrocaDeContaGuardaONumeroQueOTituloEAPrevisaoApontam)
{
    Recebe(100.00);
    const int controle = Mov("CONTROLE", "000010").toInt();
    Executa(QString("update ACRC5001 set XMCODIGO = %1 where NUMERO_DOCUMENTO = '000100'").arg(controle));
    Executa(QString("insert into ACXC94XP (XPCODIGO, XPID, XMCONTROLE, XCCODIGO) values (1, 'R', %1, '000200')")
                .arg(controle));
    // The account goes to 000020 and back to 000010, so the number has to survive both moves,
    // including the return to an account where it was used before.
    for (const char* conta : {"000020", "000010"}) {
        db::Query& q = F().quCXMov;
        q.Edit();
        q.FieldByName("CONTA").SetAsString(conta);
        q.Post();
        Confirma();
        EXPECT_EQ(Mov("CONTROLE", conta).toInt(), controle) << conta;
        EXPECT_EQ(Mov("LANCAMENTO", "000200").toString().trimmed().toInt(), controle) << conta;
        EXPECT_EQ(Mov("CODIGO_BANCO", "000200").toString(), conta);
    }
    EXPECT_EQ(Movimentos(), 2);
    // These joins use CONTROLE without the account. A result of 1 therefore shows both that the
    // link still holds and that the counterpart does not carry the same number, which would double
    // the result.
    EXPECT_EQ(Valor("select count(*) from ACXM9201 Cx join ACRC5001 Cr on Cr.XMCODIGO = Cx.CONTROLE").toInt(), 1);
    EXPECT_EQ(Valor("select count(*) from ACXM9201 Cx join ACXC94XP Xp on Xp.XMCONTROLE = Cx.CONTROLE").toInt(), 1);
}

TEST_F(MovimentoCaixa, NumeroDeOutraEstacaoAindaSemConfirmarNaoRecusaAGravacao)
{
    // another station numbered as the highest plus one and holds its row uncommitted
    test::OutraEstacao outra(caminhoBanco);
    // With no movement stored yet, coalesce gives 0 and this row takes number 1, the number that
    // the save below would also compute, since it cannot see an uncommitted row.
    outra.Executa("insert into ACXM9201 (CONTA, CONTROLE, CODIGO_BANCO, LANCAMENTO) values ('000020', "
                  "(select coalesce(max(CONTROLE), 0) + 1 from ACXM9201), '000200', '0')");
    Recebe(100.00);
    EXPECT_EQ(tela->LastMessage(), "");
    outra.Confirma();
    // One row from the other station plus the pair. The checks that follow compare the two rows
    // with each other and not with fixed numbers, because the numbers depend on how the collision
    // was resolved.
    EXPECT_EQ(Movimentos(), 3);
    EXPECT_EQ(Mov("LANCAMENTO", "000200").toString().trimmed().toInt(), Mov("CONTROLE", "000010").toInt());
    EXPECT_EQ(Mov("LANCAMENTO", "000010").toString().trimmed().toInt(), Mov("CONTROLE", "000200").toInt());
}

TEST_F(MovimentoCaixa, ExclusaoComSenhaErradaNaoApaga)
{
    Recebe(100.00);
    // The password is set after the receipt, so it is the deletion that meets it. SENHACAIXA holds
    // a hash, not the text typed. A wrong answer must raise an exception and leave both rows in
    // place.
    Empresa("SENHACAIXA = '" + os::HashPassword("caixa", 1000) + "'");
    F().CarregaCXMov("000010", 0, {}, {}, true, 0, -1, {}, {}, {}, {});
    tela->AnswerPassword("errada");
    EXPECT_ANY_THROW(F().quCXMov.Delete());
    EXPECT_EQ(Movimentos(), 2);
}

// The title has 30 paid on 2024-03-01 and 40 on 2024-03-05, and the deleted movement is the 40 of
// that second day. Slot 2 is cleared, slot 1 stays, and VALOR_PAGO falls from 70 to 30, so the
// status remains P.
TEST_F(MovimentoCaixa, ExclusaoCancelaOSlotDoDiaEApagaAContraPartida)
{
    Executa("update ACRC5001 set PAG1 = 30, DATA1 = '2024-03-01', PAG2 = 40, DATA2 = '2024-03-05', VALOR_PAGO = 70, "
            "SITUACAO_DOCUMENTO = 'P'");
    Movimento("000010", 1, "000200", "2024-03-05", 40, 0, "01",
              "NUMERO_DOCUMENTO = '000100', CLFOCODIGO = '00001', CODIGO_HISTORICO = 'R', COD = '1', CRSEQUENCIA = 1, "
              "LANCAMENTO = '2', HISTORICO = 'Receb.'");
    Movimento("000200", 2, "000010", "2024-03-05", 40, 0, "01", "LANCAMENTO = '1'");
    F().CarregaCXMov("000010", 0, {}, {}, true, 0, -1, {}, {}, {}, {});
    tela->AnswerQuestion("Sim", "Deseja cancelar a baixa do contas a receber?");
    F().quCXMov.Delete();
    Confirma();
    EXPECT_DOUBLE_EQ(Tit("VALOR_PAGO").toDouble(), 30.00);
    EXPECT_EQ(Tit("SITUACAO_DOCUMENTO").toString(), "P");
    EXPECT_DOUBLE_EQ(Tit("PAG1").toDouble(), 30.00);
    EXPECT_DOUBLE_EQ(Tit("PAG2").toDouble(), 0);
    EXPECT_EQ(Movimentos(), 0);
    // The deletion log joins account, counterpart, document, date and history with slashes, and
    // the date brings two slashes of its own.
    EXPECT_EQ(Valor("select OBSERVACAO from ARQLOG where ACAO = 'Deletou Fluxo Ct/Bc/Dc/Dt/His:'").toString(),
              "000010/000200/000100/05/03/2024/Receb.");
}

// ---------------------------------------------------------------- partial payments
class Reparcela : public MovimentoCaixa {};

// Each payment takes the next free slot. Slots 1 and 2 hold 200 of the 300, so the first 50 goes
// to slot 3 and gives 250 with status P; the second goes to slot 4, reaches 300 and settles the
// title with '*'. Between them CXBAIXAGRAVAOBS changes to 'H', which stores the history text in
// place of the standard one.
TEST_F(Reparcela, SlotsSomamOPagoEQuitamNoFim)
{
    Executa("update ACRC5001 set VALOR_DOCUMENTO = 300, PAG1 = 100, PAG2 = 100, VALOR_PAGO = 200, "
            "SITUACAO_DOCUMENTO = 'P'");
    const QDateTime dia(QDate(2024, 3, 5), QTime(0, 0));
    F().CaixaReparcelaConta(50, "00001", "000100", "1", "R", dia, false, "Receb. balcão", {}, false);
    EXPECT_DOUBLE_EQ(Tit("PAG3").toDouble(), 50.00);
    EXPECT_EQ(Tit("DATA3").toDate(), QDate(2024, 3, 5));
    EXPECT_EQ(Tit("OBS3").toString(), "Reparcelado pelo Fluxo de Caixa");
    EXPECT_DOUBLE_EQ(Tit("VALOR_PAGO").toDouble(), 250.00);
    EXPECT_EQ(Tit("SITUACAO_DOCUMENTO").toString(), "P");
    Empresa("CXBAIXAGRAVAOBS = 'H'");
    F().CaixaReparcelaConta(50, "00001", "000100", "1", "R", dia, false, "Receb. balcão", {}, false);
    EXPECT_EQ(Tit("OBS4").toString(), "Receb. balcão");
    EXPECT_DOUBLE_EQ(Tit("VALOR_PAGO").toDouble(), 300.00);
    EXPECT_EQ(Tit("SITUACAO_DOCUMENTO").toString(), "*");
}

// A reversal does not erase the payment it undoes: it takes slot 2 with -100, and the sum returns
// to zero. The text passed as the ninth argument becomes the note of that slot.
TEST_F(Reparcela, EstornoNegativoOcupaOProximoSlot)
{
    Executa("update ACRC5001 set PAG1 = 100, VALOR_PAGO = 100, SITUACAO_DOCUMENTO = '*'");
    F().CaixaReparcelaConta(-100, "00001", "000100", "1", "R", QDateTime(QDate(2024, 3, 5), QTime(0, 0)), false, {},
                            "Lançamento para Acerto de Saldo", false);
    EXPECT_DOUBLE_EQ(Tit("PAG2").toDouble(), -100.00);
    EXPECT_EQ(Tit("OBS2").toString(), "Lançamento para Acerto de Saldo");
    EXPECT_DOUBLE_EQ(Tit("VALOR_PAGO").toDouble(), 0);
}

// Eight slots of 50 make 400, and the ninth payment brings 450. As no slot is left for the
// balance, the title is cut down to the 450 paid and settled, and a new sequence opens with 1000 -
// 450 = 550, due on the day of the payment.
TEST_F(Reparcela, NonoPagamentoReabreOSaldoEmNovaParcela)
{
    Empresa("CXESTORNO = 'R'");
    QString colunas = "VALOR_DOCUMENTO = 1000, VALOR_PAGO = 400, SITUACAO_DOCUMENTO = 'P'";
    for (int i = 1; i <= 8; ++i)
        colunas += QString(", PAG%1 = 50").arg(i);
    Executa("update ACRC5001 set " + colunas);
    tela->AnswerQuestion("Sim", "9º reparcelamento");
    F().CaixaReparcelaConta(50, "00001", "000100", "1", "R", QDateTime(QDate(2024, 3, 5), QTime(0, 0)), false, {}, {},
                            false);
    EXPECT_DOUBLE_EQ(Tit("PAG9").toDouble(), 50.00);
    EXPECT_DOUBLE_EQ(Tit("VALOR_DOCUMENTO").toDouble(), 450.00);
    EXPECT_EQ(Tit("SITUACAO_DOCUMENTO").toString(), "*");
    EXPECT_DOUBLE_EQ(Tit("VALOR_DOCUMENTO", 2).toDouble(), 550.00);
    EXPECT_EQ(Tit("SITUACAO_DOCUMENTO", 2).toString(), " ");
    EXPECT_EQ(Tit("DATA_VENCIMENTO", 2).toDate(), QDate(2024, 3, 5));
    // a tenth payment, the balance not reopened
    Executa("update ACRC5001 set VALOR_DOCUMENTO = 1000, SITUACAO_DOCUMENTO = 'P' where SEQUENCIA = 1");
    tela->Clear();
    EXPECT_THROW(F().CaixaReparcelaConta(10, "00001", "000100", "1", "R", QDateTime(QDate(2024, 3, 6), QTime(0, 0)),
                                         false, {}, {}, false),
                 db::EAbort);
    EXPECT_TRUE(Mostrou("Conta com 9 pagamentos parciais. Registre o saldo em nova parcela antes de outro "
                               "pagamento."));
}

// The new sequence owes the document value plus expenses less what was paid: 1000 + 10 - 400 =
// 610. It keeps the issue and due dates of the original title, unlike the ninth payment, which
// sets the due date to the payment day.
TEST_F(Reparcela, ReaberturaSomaAsDespesasComAsDatasDoTitulo)
{
    Executa("update ACRC5001 set VALOR_DOCUMENTO = 1000, VALOR_PAGO = 400, CRVALORDESPESA = 10, "
            "SITUACAO_DOCUMENTO = 'P', DATA_EMISSAO = '2024-01-10', DATA_VENCIMENTO = '2024-02-09'");
    // CRPagarReparcelaReabrir takes no arguments and works on the title loaded by this call, so
    // the load must come first.
    F().CarregaParcelasReceber("00001", "000100", {});
    F().CRPagarReparcelaReabrir();
    EXPECT_DOUBLE_EQ(Tit("VALOR_DOCUMENTO", 2).toDouble(), 610.00);
    EXPECT_EQ(Tit("DATA_EMISSAO", 2).toDate(), QDate(2024, 1, 10));
    EXPECT_EQ(Tit("DATA_VENCIMENTO", 2).toDate(), QDate(2024, 2, 9));
    EXPECT_DOUBLE_EQ(Tit("VALOR_DOCUMENTO").toDouble(), 400.00);
    EXPECT_EQ(Tit("SITUACAO_DOCUMENTO").toString(), "*");
    // nothing left to reopen
    F().CarregaParcelasReceber("00001", "000100", " and Rec.SEQUENCIA = 1");
    F().CRPagarReparcelaReabrir();
    EXPECT_EQ(Valor("select count(*) from ACRC5001").toInt(), 2);
}

} // namespace

namespace {

class ExclusaoCaixa : public BancoMovimento {
protected:
    // A receipt of the title stored with its pair (CONTROLE 1 on 000010, 2 on 000200).
    void Par(const QString& sequencia = "1", const QString& extra = {})
    {
        Movimento("000010", 1, "000200", "2024-03-05", 100, 0, "01",
                  "NUMERO_DOCUMENTO = '000100', CLFOCODIGO = '00001', CODIGO_HISTORICO = 'R', COD = '1', "
                  "CRSEQUENCIA = " + sequencia + ", LANCAMENTO = '2', HISTORICO = 'Receb.'" +
                      (extra.isEmpty() ? QString() : ", " + extra));
        Movimento("000200", 2, "000010", "2024-03-05", 100, 0, "01", "LANCAMENTO = '1'");
        F().CarregaCXMov("000010", 0, {}, {}, true, 0, -1, {}, {}, {}, {});
    }
};

// The title is issued on 2024-04-01, after the movement of 2024-03-05, and UGEMISSAOVENCIMENTO is
// on, so cancelling the write-off fails. The failure must undo the whole deletion: the pair, the
// cheque tied to movement 1 and the amount paid all stay as they were.
TEST_F(ExclusaoCaixa, CancelamentoQueFalhaDesfazTudo)
{
    Executa("update ACRC5001 set VALOR_PAGO = 100, SITUACAO_DOCUMENTO = '*', DATA_EMISSAO = '2024-04-01'");
    Empresa("UGEMISSAOVENCIMENTO = 'S'");
    Par();
    Executa("insert into ARQCHE01 (NUMERO_BANCO, AGENCIA, NUMERO_CHEQUE, CHSEQUENCIA, XMCODIGO, XCCODIGO) "
            "values ('001', '1', '1', 1, 1, '000010')");
    tela->AnswerQuestion("Sim", "Deseja cancelar a baixa do contas a receber?");
    EXPECT_THROW(F().quCXMov.Delete(), db::EAbort);
    Confirma();
    EXPECT_EQ(Movimentos(), 2);
    EXPECT_EQ(Valor("select count(*) from ARQCHE01").toInt(), 1);
    EXPECT_DOUBLE_EQ(Tit("VALOR_PAGO").toDouble(), 100.00);
}

// A movement marked with XMCREDITO = 'S' owns the credit title it created, here sequence 3.
// Deleting it asks about that title and removes it, and the question about cancelling a write-off
// must not appear.
TEST_F(ExclusaoCaixa, CreditoGeradoApagadoSemCancelarBaixa)
{
    Titulo("00001", "000100", 3, "01", "VALOR_DOCUMENTO = 10, SITUACAO_DOCUMENTO = 'C'");
    Par("3", "XMCREDITO = 'S'");
    tela->AnswerQuestion("Sim", "Deseja excluir o Crédito gerado por esse lançamento no contas a receber?");
    F().quCXMov.Delete();
    Confirma();
    EXPECT_EQ(Valor("select count(*) from ACRC5001 where SEQUENCIA = 3").toInt(), 0);
    EXPECT_FALSE(Mostrou("Deseja cancelar a baixa"));
    EXPECT_EQ(Movimentos(), 0);
}

// Answering "Não" leaves the title alone, but the movement, its counterpart and its forecast still
// go. The forecast names account 000300, which is not in the pair, so it is reached through the
// movement's number.
TEST_F(ExclusaoCaixa, SemCancelarAContraPartidaVaiEAsPrevisoesTambem)
{
    Empresa("CRPREVISAOCX = 'S'");
    Par();
    Executa("insert into ACXC94XP (XPCODIGO, XPID, XMCONTROLE, XCCODIGO) values (1, 'R', 1, '000300')");
    tela->AnswerQuestion("Não", "Deseja cancelar a baixa do contas a receber?");
    F().quCXMov.Delete();
    Confirma();
    EXPECT_EQ(Movimentos(), 0);
    EXPECT_EQ(Valor("select count(*) from ACXC94XP").toInt(), 0);
    EXPECT_DOUBLE_EQ(Tit("VALOR_PAGO").toDouble(), 0);
}

} // namespace

namespace {

class AcertoExcesso : public BancoMovimento {};

TEST_F(AcertoExcesso, JurosEDespesaPeloPacoteOuAsQuatroOpcoes)
{
    siblings::Recorder r;
    // The keys are positions in the package's argument list: 0 and 2 are the interest account and
    // value, 1 and 4 those of the expense. The 10 in excess is split as 6 + 4, and each part gets
    // its own row while the main movement returns to 100.
    r.AnswerWith("Mor3Cxa70", "SelecionaCXJurosDespesa", true,
                 {{0, "000710"}, {1, "000600"}, {2, 6.00}, {4, 4.00}});
    tela->AnswerQuestion("5)Juros e Despesa");
    Recebe(110.00);
    EXPECT_DOUBLE_EQ(Mov("VALOR_ENTRADA", "000010", "CONTROLE = 1").toDouble(), 100.00);
    EXPECT_DOUBLE_EQ(Mov("VALOR_ENTRADA", "000710").toDouble(), 6.00);
    EXPECT_DOUBLE_EQ(Mov("VALOR_ENTRADA", "000600").toDouble(), 4.00);
    EXPECT_DOUBLE_EQ(Tit("VALOR_JUROS").toDouble(), 6.00);
    EXPECT_DOUBLE_EQ(Tit("CRVALORDESPESA").toDouble(), 4.00);
}

// When the package's window is refused, the question comes back without the fifth option. The
// second scripted answer is tied to text of that second question, and the full 10 then goes to
// interest.
TEST_F(AcertoExcesso, PacoteRecusandoPerguntaAsQuatroOpcoes)
{
    siblings::Recorder r;
    r.AnswerWith("Mor3Cxa70", "SelecionaCXJurosDespesa", false);
    contaEscolhida = "000710";
    tela->AnswerQuestion("5)Juros e Despesa");
    tela->AnswerQuestion("1)Juros", "4) Valor de Outras Despesas");
    Recebe(110.00);
    const QList<ui::Shown> h = tela->History();
    ASSERT_GE(h.size(), 2);
    EXPECT_EQ(h[1].buttons, (QStringList{"1)Juros", "2)Crédito", "3)Bruto", "4)Despesas"}));
    EXPECT_DOUBLE_EQ(Tit("VALOR_JUROS").toDouble(), 10.00);
}

// The credit of 10 pays the 5 owed by 000101. With no other title to take the rest, the remaining
// 5 becomes sequence 2 of 000100 with status C.
TEST_F(AcertoExcesso, CreditoSemOutroTituloBastanteViraTituloDeCredito)
{
    Titulo("00001", "000101", 1, "01",
           "VALOR_DOCUMENTO = 5, VALOR_PAGO = 0, SITUACAO_DOCUMENTO = ' ', DATA_VENCIMENTO = '2024-02-01'");
    tela->AnswerQuestion("2)Crédito");
    Recebe(110.00);
    EXPECT_DOUBLE_EQ(Valor("select VALOR_PAGO from ACRC5001 where NUMERO_DOCUMENTO = '000101'").toDouble(), 5.00);
    EXPECT_DOUBLE_EQ(Tit("VALOR_DOCUMENTO", 2).toDouble(), 5.00);
    EXPECT_EQ(Tit("SITUACAO_DOCUMENTO", 2).toString(), "C");
    EXPECT_TRUE(Mostrou("O valor de crédito foi utilizado para pagamento do documento 000101/1"));
}

// With 'C' the discount row's history carries the client's name and code instead of the fixed
// automatic text.
TEST_F(AcertoExcesso, HistoricoComOClienteDoTitulo)
{
    Empresa("CXBAIXAGRAVAOBS = 'C'");
    contaEscolhida = "000700";
    tela->AnswerQuestion("Desconto");
    Recebe(90.00);
    EXPECT_EQ(Mov("HISTORICO", "000700").toString(), "Desconto - Comercial Norte Ltda (00001)");
}

} // namespace
