// A cash movement while it is typed: codes and values as typed, the reactions of the accounts, the partner and
// the vehicle, the shown texts, the checks before a saved row is edited and the refusals of its save.
#include "BancoMovimento.h"
#include "platform/os/Protect.h"
#include <QDate>
#include <QDateTime>
#include <QString>

namespace {

// Sets fields of the movement query one by one and checks what each change fills in, resets or
// refuses elsewhere in the row. Because the reactions run as soon as a field is set, the order of
// the assignments is part of each test. Novo starts an unsaved row and C reaches its fields, while
// Recebe is used where a movement has to go through saving. Rows under test are cancelled before a
// new one is begun. The two parameterised suites at the end run one save per case, to check the
// side a value is stored on and the refusals.
class EdicaoCaixa : public BancoMovimento {
protected:
    // Loads the movements without naming an account, then leaves the query inserting. The
    // reference is to the query held by F(), the same one that C reads, so a test may ignore the
    // result.
    db::Query& Novo()
    {
        db::Query& q = F().quCXMov;
        F().CarregaCXMov({}, 0, {}, {}, true, 0, -1, {}, {}, {}, {});
        q.Insert();
        return q;
    }
    db::Field& C(const char* nome) { return F().quCXMov.FieldByName(nome); }
};

TEST_F(EdicaoCaixa, CodigosDigitadosComSeisDigitos)
{
    Novo();
    // SetText takes the value as typed and pads it to six digits, while the tests that use
    // SetAsString pass the code already padded.
    C("CONTA").SetText("12");
    EXPECT_EQ(C("CONTA").AsString(), "000012");
    // Letters are dropped without a message and the previous code stays; the empty history at the
    // end confirms the silence.
    C("CONTA").SetText("abc");
    EXPECT_EQ(C("CONTA").AsString(), "000012");
    C("CODIGO_BANCO").SetText("200");
    EXPECT_EQ(C("CODIGO_BANCO").AsString(), "000200");
    C("VALOR_ENTRADA").SetText("10,555");
    // The typed text has a decimal comma and three decimals; the field keeps two, 10,555 becoming
    // 10.56.
    EXPECT_DOUBLE_EQ(C("VALOR_ENTRADA").AsFloat(), 10.56);
    EXPECT_TRUE(tela->History().isEmpty());
}

TEST_F(EdicaoCaixa, ContaQueNaoEBancoViraZerosSalvoSemBanco)
{
    Novo();
    // Account 300 is neither below 100 nor a bank account. The origin is not refused with an
    // exception: it is replaced by zeros and a message is shown.
    C("CONTA").SetAsString("000300");
    EXPECT_EQ(C("CONTA").AsString(), "000000");
    EXPECT_TRUE(Mostrou("Conta origem deve ser menor de 100 ou tipo \"Conta Banco\"!"));
    F().quCXMov.Cancel();
    Empresa("CXBANCODEFAULT = 'P'");
    Novo();
    C("CONTA").SetAsString("000300");
    // With CXBANCODEFAULT = 'P' the same account is accepted and its name is looked up.
    EXPECT_EQ(C("CONTA").AsString(), "000300");
    EXPECT_EQ(C("NOMEORIGEM").AsString(), "Despesas");
}

TEST_F(EdicaoCaixa, OrigemDestinoVaziaOuSemCadastroERecusada)
{
    Novo();
    // A valid code goes in first, so that both refusals below have a value to fall back to.
    C("CODIGO_BANCO").SetAsString("000200");
    EXPECT_EQ(C("NOMEDESTINO").AsString(), "Caixa Vendas");
    EXPECT_THROW(C("CODIGO_BANCO").SetAsString(""), db::EAbort);
    EXPECT_EQ(C("CODIGO_BANCO").AsString(), "000200");
    EXPECT_THROW(C("CODIGO_BANCO").SetAsString("000999"), db::EAbort);
    EXPECT_EQ(C("CODIGO_BANCO").AsString(), "000200");
    EXPECT_TRUE(Mostrou("Selecione uma conta destino/aplicação válida!"));
}

TEST_F(EdicaoCaixa, ContaDeOrigemVinculadaEHistoricoPadrao)
{
    Executa("insert into ACBC16HC (HCCODIGO, HCDESCRICAO) values (5, 'Pagto. fornecedor')");
    Conta("000500", "Aluguel", "CONTA_DE_BANCO = 'N', XCCODIGOORIGEM = '000020', HCCODIGO = 5");
    Novo();
    // The question comes up while CODIGO_BANCO is being set, so its answer must be queued before
    // that line.
    tela->AnswerQuestion("Sim", "Conta possui conta de origem vinculado, deseja carregá-la?");
    C("CODIGO_BANCO").SetAsString("000500");
    EXPECT_EQ(C("CONTA").AsString(), "000020");
    // The linked account brings its standard history as well: HCCODIGO 5 on account 000500 leads
    // to the description inserted above.
    EXPECT_EQ(C("XMHISTORICOADICIONAL").AsString(), "Pagto. fornecedor");
    C("HISTORICO").SetAsString("NF 12 ");
    // Choosing the history code on the row itself keeps the text already typed and puts the
    // description after it.
    C("HCCODIGO").SetAsInteger(5);
    EXPECT_EQ(C("HISTORICO").AsString(), "NF 12 Pagto. fornecedor");
}

TEST_F(EdicaoCaixa, ParceiroPeloValorDigitadoAntes)
{
    Novo();
    // The side of the value decides where the partner is looked up: after an exit the code finds a
    // supplier and its account, after an entry a client and no account. The value must therefore
    // be set before CLFOCODIGO.
    C("VALOR_SAIDA").SetAsFloat(50);
    C("CLFOCODIGO").SetAsString("00007");
    EXPECT_EQ(C("FNOME").AsString(), "Papelaria Sul");
    EXPECT_EQ(C("CODIGO_BANCO").AsString(), "000400");
    F().quCXMov.Cancel();
    Novo();
    C("VALOR_ENTRADA").SetAsFloat(50);
    C("CLFOCODIGO").SetAsString("00001");
    EXPECT_EQ(C("NOME").AsString(), "Comercial Norte Ltda");
    EXPECT_TRUE(C("CODIGO_BANCO").IsNull());
}

TEST_F(EdicaoCaixa, VeiculoPorPlacaEHorasRodadas)
{
    Executa("insert into AUGC20EV (EVCODIGO, EVID, EVPLACA, EVMODELO) values (3, 'V', 'ABC1D23', 'Caminhão')");
    Executa("insert into AUGC20EV (EVCODIGO, EVID, EVPLACA, EVCONTROLE) values (4, 'V', 'TRT0001', 'H')");
    // The final reading of this earlier movement, 45210, is expected as the initial reading when
    // vehicle 3 is chosen below.
    Movimento("000010", 1, "000300", "2024-02-20", 0, 10, "01", "EVCODIGO = 3, XMTRAKMFINAL = 45210");
    Novo();
    // The plate is found although it is typed in lower case, and the vehicle's code follows;
    // further down, setting the code brings the plate.
    C("EVPLACA").SetAsString("abc1d23");
    EXPECT_EQ(C("EVCODIGO").AsInteger(), 3);
    EXPECT_DOUBLE_EQ(C("XMTRAKMINICIAL").AsFloat(), 45210);
    C("EVCODIGO").SetAsInteger(4);
    EXPECT_EQ(C("EVPLACA").AsString(), "TRT0001");
    // Vehicle 4 has EVCONTROLE = 'H', so the distance field is worked out from minutes: 150 - 120
    // = 30, and 30 / 10 litres = 3.
    C("XMTRAMINUTOINICIAL").SetAsFloat(120);
    C("XMTRAMINUTOFINAL").SetAsFloat(150);
    C("XMTRALITROS").SetAsFloat(10);
    EXPECT_DOUBLE_EQ(C("XMCALCKM").AsFloat(), 30);
    EXPECT_DOUBLE_EQ(C("XMCALCMEDIA").AsFloat(), 3);
    // With the end before the start the difference would be -30, so both calculated fields are
    // emptied instead of showing a negative.
    C("XMTRAMINUTOINICIAL").SetAsFloat(150);
    C("XMTRAMINUTOFINAL").SetAsFloat(120);
    EXPECT_TRUE(C("XMCALCKM").IsNull());
    EXPECT_TRUE(C("XMCALCMEDIA").IsNull());
}

TEST_F(EdicaoCaixa, TextosMostrados)
{
    Novo();
    struct Caso {
        const char* campo;
        QVariant valor;
        const char* texto;
    };
    // An unknown code shows as blank, while an empty XMPREVISAOCONTA reads as "Não".
    const Caso casos[] = {
        {"CODIGO_HISTORICO", "P", "Pagamento"}, {"CODIGO_HISTORICO", "R", "Recebimento"},
        {"CODIGO_HISTORICO", "X", ""},          {"XMPREVISAOCONTA", "L", "Lançamento Complementar"},
        {"XMPREVISAOCONTA", QVariant(), "Não"}, {"XMPREVISAOCONTA", "S", "Sim"},
        {"RECEITA_SN", "S", "Sim"},
    };
    for (const Caso& c : casos) {
        C(c.campo).SetValue(c.valor);
        EXPECT_EQ(C(c.campo).DisplayText(), QString::fromUtf8(c.texto)) << c.campo;
    }
}

TEST_F(EdicaoCaixa, NovaLinhaNaDataDoUltimoLancamento)
{
    Recebe(100.00, 0, "1", [](db::Query& q) { q.FieldByName("DATA_MVTO").SetAsDateTime(QDateTime(QDate(2024, 2, 24), QTime(0, 0))); });
    tela->Clear();
    Novo();
    // The date comes from the movement just saved, not from today.
    EXPECT_EQ(C("DATA_MVTO").AsDateTime().date(), QDate(2024, 2, 24));
    EXPECT_EQ(C("CODIGO_HISTORICO").AsString(), "N");
    EXPECT_EQ(C("XMCONTABILIZA").AsString(), "S");
    EXPECT_EQ(C("LOCAL").AsString(), "01");
}

TEST_F(EdicaoCaixa, SaldoPosteriorPedeSenhaEspecial)
{
    tela->AnswerQuestion("Outras");
    Recebe(90.00);
    // The setting holds the hash of the password, while the prompt is answered with its plain
    // text.
    Empresa("CXBANCODEFAULT = 'I', SENHAMORREL = '" + os::HashPassword("segredo", 1000) + "'");
    // The balance is dated after the movement, and that is what makes Edit ask for the password.
    Executa("insert into ACXC9301 (CONTA, DATA) values ('000010', '2024-03-31')");
    F().CarregaCXMov("000010", 0, {}, {}, true, 0, -1, {}, {}, {}, {});
    tela->AnswerPassword("segredo");
    F().quCXMov.Edit();
    F().quCXMov.Cancel();
    tela->AnswerPassword("errada");
    EXPECT_THROW(F().quCXMov.Edit(), db::EAbort);
    EXPECT_TRUE(Mostrou("Senha inválida."));
    // saving the edit asks once more whether to go on past the computed balance
    tela->AnswerPassword("segredo");
    F().quCXMov.Edit();
    F().quCXMov.FieldByName("HISTORICO").SetAsString("Outro");
    // Post gets its own queued answers, apart from the password already used by Edit; the "Não"
    // ends it in EAbort.
    tela->AnswerPassword("segredo");
    tela->AnswerQuestion("Não", "Atenção: Conta possui saldo posterior a data do lançamento!");
    EXPECT_THROW(F().quCXMov.Post(), db::EAbort);
    F().quCXMov.Cancel();
    // Without the later balance, Edit must pass without any prompt. The screen is cleared first so
    // that the history covers this edit alone.
    Executa("delete from ACXC9301");
    tela->Clear();
    F().quCXMov.Edit();
    F().quCXMov.Cancel();
    EXPECT_TRUE(tela->History().isEmpty());
    Empresa("CBLOTEDIARIO = 'R'");
    F().CarregaCXMov("000010", 0, {}, {}, true, 0, -1, {}, {}, {}, {});
    // No later balance is left here, so the refusal comes from CBLOTEDIARIO = 'R', and no password
    // is offered.
    EXPECT_THROW(F().quCXMov.Edit(), db::EAbort);
    EXPECT_TRUE(Mostrou("Não é possível alterar o lançamento!"));
}

// The type is given to account 000200, and the two values are those expected on the saved row of
// account 000010.
struct CasoLado {
    const char* nome;
    const char* tipo;
    double entrada, saida;
};
class LadoPeloTipo : public EdicaoCaixa, public ::testing::WithParamInterface<CasoLado> {};

TEST_P(LadoPeloTipo, SaidaViraEntradaPeloTipoDaConta)
{
    const CasoLado& c = GetParam();
    Empresa("UGVERVALORDESDOBRE = 'F'");
    Executa(QString("update ACXC9001 set TIPO_CONTA = '%1' where CONTA = '000200'").arg(c.tipo));
    tela->AnswerQuestion("Outras");
    // Both cases type an exit of 50,00. Type 'R' on the other account turns it into an entry of
    // 50,00, and type 'I' leaves it as an exit.
    Recebe(0, 50.00);
    EXPECT_DOUBLE_EQ(Mov("VALOR_ENTRADA", "000010").toDouble(), c.entrada);
    EXPECT_DOUBLE_EQ(Mov("VALOR_SAIDA", "000010").toDouble(), c.saida);
}
// The case name becomes part of the test name, so it must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Casos, LadoPeloTipo,
                         ::testing::Values(CasoLado{"receita", "R", 50.00, 0}, CasoLado{"informacao", "I", 0, 50.00}),
                         [](const auto& i) { return std::string(i.param.nome); });

// The optional texts are given as "" and never as null, because the test reads their first
// character to see whether there is anything to do.
struct CasoRecusa {
    const char* nome;
    const char* preparo;   // a statement on the fixture, or ""
    double entrada, saida;
    const char* partida;   // CODIGO_BANCO instead of 000200, or ""
    const char* mensagem;
};
class RecusaGravacao : public EdicaoCaixa, public ::testing::WithParamInterface<CasoRecusa> {};

TEST_P(RecusaGravacao, NadaGravadoNenhumaBaixa)
{
    const CasoRecusa& c = GetParam();
    // The setting is on in every case, and still no call to BaixarContasReceber may be recorded
    // when the save is refused.
    Empresa("CXAVISABAIXA = 'S'");
    if (*c.preparo)
        Executa(c.preparo);
    // Must exist before the save, so that calls made during it are recorded.
    siblings::Recorder r;
    EXPECT_THROW(Recebe(c.entrada, c.saida, "1",
                        [&c](db::Query& q) {
                            if (*c.partida)
                                q.FieldByName("CODIGO_BANCO").SetAsString(c.partida);
                        }),
                 db::EAbort);
    EXPECT_TRUE(Mostrou(QString::fromUtf8(c.mensagem)));
    // Drops the refused row before the count of saved movements.
    F().quCXMov.Cancel();
    EXPECT_EQ(Movimentos(), 0);
    EXPECT_TRUE(r.CallsOf("Mor3Cxa70", "BaixarContasReceber").isEmpty());
}
// Each case breaks a single rule, so the message tells which check refused the save. In the first,
// the other account is set to 000010, the one Recebe books on.
INSTANTIATE_TEST_SUITE_P(
    Casos, RecusaGravacao,
    ::testing::Values(
        CasoRecusa{"contas_iguais", "", 100, 0, "000010",
                   "\"Conta Banco/Aplicação\" é igual a \"Conta Origem/Destino\"!"},
        CasoRecusa{"inativa", "update ACXC9001 set XCATIVO = 'N' where CONTA = '000200'", 100, 0, "",
                   "Não é possível efetuar lançamento na Conta Origem/Destino, pois seu cadastro está inativo!"},
        CasoRecusa{"entrada_e_saida", "", 100, 10, "",
                   "Não é possível emitir lançamento com valor de entrada e saída preenchidos!"},
        CasoRecusa{"centro_de_custo", "update ACXC9001 set XCCCUSTOOBRIG = 'S' where CONTA = '000200'", 100, 0, "",
                   "Centro de Custo é Obrigatório para essa Conta!"}),
    [](const auto& i) { return std::string(i.param.nome); });

} // namespace
