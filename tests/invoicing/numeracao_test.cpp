// The number change and the number-and-series change of a generated invoice, with every row that names it.
#include "BancoNotaFiscal.h"
#include "platform/db/Errors.h"

namespace {

// Renumbers one generated invoice and checks that its number and series move together with the
// rows that refer to it, or that a refused or failed change leaves the old key in place. SetUp
// generates the invoice and puts the grid's dataset on its first row, so each case starts from
// number 1, series 01, with two item lines. The cases then either answer the prompts of the menu
// handlers or call the change directly through Altera, and read the tables and the last message.
class Numeracao : public BancoNotaFiscal {
public:
    void SetUp() override
    {
        BancoNotaFiscal::SetUp();
        ASSERT_TRUE(Gera("00042"));
        tela->Clear();
        Executa("delete from ACRC5001");   // the cases start from invoices without titles
        regras->qnota.First();
    }
    // The old key is constant, so this reaches the invoice only while it still has number 1; a
    // second change in the same case must call the rule directly with the current number.
    void Altera(const QString& numero, const QString& serie, const QString& filial = "01")
    {
        regras->AlteraNumeracaoSerieNotaFiscal(numero, serie, "000001", "2", "00001", "01", filial);
    }
};

TEST_F(Numeracao, NumeroNovoListadoComSeisDigitos)
{
    // The answer is queued before the click because the handler asks for the number while it runs.
    tela->AnswerText("123");
    regras->miAltNumeroClick();
    ASSERT_TRUE(regras->qnota.Active());
    ASSERT_EQ(regras->qnota.RecordCount(), 1);
    EXPECT_EQ(regras->qnota.FieldByName("DOCUMENTO").AsInteger(), 123);
    EXPECT_EQ(Conta("select count(*) from ACEM14IT where DOCUMENTO = 123"), 2);
    tela->Clear();
}

struct CasoRecusa {
    const char* nome;
    const char* numero;
    const char* serie;
    const char* mensagem;
};

class NumeracaoRecusada : public Numeracao, public ::testing::WithParamInterface<CasoRecusa> {};

TEST_P(NumeracaoRecusada, NadaMuda)
{
    const CasoRecusa& c = GetParam();
    // Client 00009 and operation 7 differ from the generated invoice's, so par_usado shows that
    // number, series and branch alone make a pair taken.
    Executa("insert into ACEM1401 (DOCUMENTO, SERIE_DOC, COD_CLI, OPERACAO_DOC, LOCAL_DOC, DATA) values (500, '03', "
            "'00009', 7, '01', current_date)");
    EXPECT_THROW(Altera(c.numero, c.serie), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), c.mensagem);
    EXPECT_EQ(Conta("select count(*) from ACEM1401 where DOCUMENTO = 1 and SERIE_DOC = '01'"), 1);
    tela->Clear();
}

INSTANTIATE_TEST_SUITE_P(Casos, NumeracaoRecusada, ::testing::Values(
    CasoRecusa{"longo", "1234567", "01", "Número Inválido"},
    CasoRecusa{"nao_inteiro", "12A", "01", "Novo Número da Nota Fiscal inválido."},
    CasoRecusa{"serie_longa", "123", "ABC", "Série Inválida"},
    CasoRecusa{"par_usado", "500", "03", "Já existe um documento com essa numeração e série informada"}),
    [](const auto& i) { return std::string(i.param.nome); });

TEST_F(Numeracao, ParUsadoSoEmOutraFilialEhAceito)
{
    Executa("insert into ACEM1401 (DOCUMENTO, SERIE_DOC, COD_CLI, OPERACAO_DOC, LOCAL_DOC, DATA) values (500, '03', "
            "'00009', 7, '02', current_date)");
    Altera("500", "03");
    EXPECT_EQ(tela->LastMessage(), "Operação efetuada com Sucesso!");
    // Two headers now carry 500 and 03, so the branch is needed to count only the renumbered one.
    EXPECT_EQ(Conta("select count(*) from ACEM1401 where DOCUMENTO = 500 and SERIE_DOC = '03' and LOCAL_DOC = '01'"), 1);
    tela->Clear();
}

TEST_F(Numeracao, SerieDiferenteDe01FechaALista)
{
    // Answers are taken in order: the number stays 1 and only the series changes.
    tela->AnswerText("1").AnswerText("E1");
    // The abort here doesn't mean a refusal: the header and both lines are already stored under
    // E1, and only the list is closed.
    EXPECT_THROW(regras->miAltNumeroSerieClick(), db::EAbort);
    EXPECT_TRUE(tela->LastMessage().startsWith("A série do documento foi alterada para outra diferente de "));
    EXPECT_FALSE(regras->qnota.Active());
    EXPECT_EQ(Conta("select count(*) from ACEM1401 where DOCUMENTO = 1 and SERIE_DOC = 'E1'"), 1);
    EXPECT_EQ(Conta("select count(*) from ACEM14IT where DOCUMENTO = 1 and SERIE = 'E1'"), 2);
    tela->Clear();
}

TEST_F(Numeracao, ContasAReceberSoMudamComSim)
{
    for (int s : {1, 2})
        Executa(QString("insert into ACRC5001 (NUMERO_DOCUMENTO, SEQUENCIA, CODIGO_CLIENTE, CODIGO_FILIAL, "
                        "VALOR_DOCUMENTO) values ('000001', %1, '00001', '01', 40.5)")
                    .arg(s));
    tela->AnswerQuestion("Não", "Existem documentos no contas a receber");
    Altera("000123", "01");
    EXPECT_EQ(Conta("select count(*) from ACRC5001 where NUMERO_DOCUMENTO = '000001'"), 2);
    tela->Clear();
    // After "Não" the titles kept 000001 while the invoice became 000123; they are realigned by
    // hand so that the next change finds them under its old number.
    Executa("update ACRC5001 set NUMERO_DOCUMENTO = '000123'");
    tela->AnswerQuestion("Sim", "Existem documentos no contas a receber");
    regras->AlteraNumeracaoSerieNotaFiscal("000124", "01", "000123", "2", "00001", "01", "01");
    EXPECT_EQ(Conta("select count(*) from ACRC5001 where NUMERO_DOCUMENTO = '000124'"), 2);
    tela->Clear();
}

TEST_F(Numeracao, NumeroESerieLevamSeusDependentes)
{
    Executa("insert into AUGC50NS (NSCODIGO, NSNUMERO, PRCODIGO, MEDOCUMENTO, MESERIE, CLCODIGO, OFCODIGO, MELOCAL) "
            "values (1, 'NS1', 'P1', '000001', '01', '00001', '2', '01')");
    // OBCODIGO joins branch 01, number 000001, series 01, operation 2 and client 00001, so the
    // move to 123 and 02 must rebuild it as 01 000123 02 2 00001.
    Executa("insert into AUGC70OB (OBCODIGO, OBID, OBSEQUENCIA, OBTEXTO) values ('0100000101200001', 'M', 0, 'frágil')");
    Executa("insert into ACEM14VL (VLCODIGO, MEDOCUMENTO, MESERIE, CLCODIGO, OFCODIGO, MELOCAL, VLNUMVOLUMES) values "
            "(1, '000001', '01', '00001', '2', '01', 2)");
    Altera("123", "02");
    EXPECT_EQ(Conta("select count(*) from ACEM1401 where DOCUMENTO = 123 and SERIE_DOC = '02'"), 1);
    EXPECT_EQ(Conta("select count(*) from ACEM14IT where DOCUMENTO = 123 and SERIE = '02'"), 2);
    EXPECT_EQ(Conta("select count(*) from AUGC50NS where MEDOCUMENTO = '000123' and MESERIE = '02'"), 1);
    EXPECT_EQ(Conta("select count(*) from AUGC70OB where OBCODIGO = '0100012302200001' and OBID = 'M'"), 1);
    EXPECT_EQ(Conta("select count(*) from ACEM14VL where MEDOCUMENTO = '000123' and MESERIE = '02'"), 1);
    tela->Clear();
}

TEST_F(Numeracao, FalhaNosItensDeixaOCabecalhoComoEstava)
{
    // the new key of the first line is taken: the items cannot move, so neither does the header
    Executa("insert into ACEM14IT (DOCUMENTO, SERIE, COD_CLI, COD_OP, MELOCAL, SEQUENCIA, CODIGOPRODUTO) values "
            "(123, '02', '00001', 2, '01', 0, 'P9')");
    // The blocking row exists only among the items, so the check for a used pair passes and the
    // failure comes later, while rows are being moved. Altera then returns with a message instead
    // of throwing db::EAbort.
    errosEsperados = 1;
    Altera("123", "02");
    EXPECT_EQ(tela->LastMessage(), "Não foi possível alterar numeração da Nota Fiscal");
    EXPECT_EQ(Conta("select count(*) from ACEM1401 where DOCUMENTO = 1 and SERIE_DOC = '01'"), 1);
    EXPECT_EQ(Conta("select count(*) from ACEM14IT where DOCUMENTO = 1 and SERIE = '01'"), 2);
    tela->Clear();
}

} // namespace
