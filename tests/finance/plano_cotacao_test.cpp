// The chart of accounts copied from another processing company (the processing companies window's
// "Importar Plano de Contas da Contabilidade"), and the dollar's quote of the day fetched into the currency
// register when the company asks for it at start-up (a local server stands for the published rates).
#include "BancoFinanceiro.h"
#include "platform/os/Settings.h"
#include <QByteArray>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QTemporaryDir>

namespace {

// One group of tests copies a chart of accounts between processing companies, the other fetches
// the dollar's quote over HTTP. The chart tests call ImportarPlanoContas with origin and
// destination and compare both sides through Plano, which flattens a chart into one text. The
// quote tests start a local server on a free port, write its address into the settings, publish a
// JSON file and then call CapturarCotacaoMoeda for a day. Publishing has to come before the call,
// as the file is read when the request arrives. The results are read from AGPC7601, one row per
// month and currency with a column for each day.
class PlanoDeContas : public BancoFinanceiro {
protected:
    void SetUp() override
    {
        BancoFinanceiro::SetUp();
        for (int empresa : {1, 2, 3})
            Executa(QString("insert into AUGC01PA (PACODIGO, PADATAPROCESSO, PAEMPRESAATIVA) values (%1, '2024-04-01', "
                            "'S')")
                        .arg(empresa));
        // Account 9 exists only in company 2, so a copy that merged instead of replacing would
        // leave it behind. Company 3 has no accounts at all.
        const char* contas[] = {
            "insert into ACBC15PC (PCCODIGO, PACODIGO, PCDESCRICAO, PCNIVEL, PCORDENACAO) values (1, 1, 'ATIVO', '1', '1')",
            "insert into ACBC15PC (PCCODIGO, PACODIGO, PCDESCRICAO, PCNIVEL, PCORDENACAO) values (2, 1, 'CAIXA', '2', '1.1')",
            "insert into ACBC15PC (PCCODIGO, PACODIGO, PCDESCRICAO, PCNIVEL, PCORDENACAO) values (9, 2, 'VELHA', '1', '9')",
        };
        for (const char* c : contas)
            Executa(c);
    }
    QString Plano(int empresa)
    {
        // Without accounts list() yields null, which reads as an empty text.
        return Valor(QString("select list(PCCODIGO || ':' || PCDESCRICAO || ':' || PCORDENACAO, ' ') from (select * "
                             "from ACBC15PC where PACODIGO = %1 order by PCCODIGO)")
                         .arg(empresa))
            .toString();
    }
};

TEST_F(PlanoDeContas, OPlanoDaOrigemSubstituiODoDestino)
{
    tela->AnswerQuestion("Sim", "Confirma a importação?");
    EXPECT_TRUE(F().ImportarPlanoContas(1, 2, true));
    EXPECT_EQ(Plano(2), "1:ATIVO:1 2:CAIXA:1.1");
    EXPECT_EQ(Plano(1), "1:ATIVO:1 2:CAIXA:1.1");
    EXPECT_EQ(tela->LastMessage(), "Operação efetuada com sucesso!");
    // answered "Não": nothing changes, and it is no failure
    tela->AnswerQuestion("Não", "Confirma a importação?");
    EXPECT_TRUE(F().ImportarPlanoContas(2, 3, true));
    EXPECT_EQ(Plano(3), "");
}

TEST_F(PlanoDeContas, CodigosRecusados)
{
    // Only companies 1 to 3 are registered, so 7 and 0 are both unknown as origin; the first case
    // has origin and destination alike.
    const struct {
        int origem, destino;
        const char* aviso;
    } casos[] = {
        {2, 2, "Código da Empresa de Origem dos dados não pode ser a mesma Empresa Processada aberta."},
        {7, 2, "Código da empresa processada inválido."},
        {0, 2, "Código da empresa processada inválido."},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.origem);
        // A message left by the previous case could otherwise satisfy the check.
        tela->Clear();
        EXPECT_FALSE(F().ImportarPlanoContas(c.origem, c.destino, true));
        EXPECT_EQ(tela->LastMessage(), QString::fromUtf8(c.aviso));
        EXPECT_EQ(Plano(2), "9:VELHA:9");
    }
}

// ---------------------------------------------------------------- the dollar's quote
// The published rates, served from files of a folder (the query of the address is ignored).
class Cotacao : public BancoFinanceiro {
protected:
    void SetUp() override
    {
        BancoFinanceiro::SetUp();
        // The line with the port is then found whether the server writes it to its output or its
        // error channel.
        servidor.setProcessChannelMode(QProcess::MergedChannels);
        // Port 0 lets the system pick a free one, so parallel runs do not collide. The -u option
        // turns off buffering, without which the start-up line could stay unsent in the pipe.
        servidor.start("/usr/bin/python3", {"-u", "-m", "http.server", "--bind", "127.0.0.1", "--directory",
                                             publicadas.path(), "0"});
        ASSERT_TRUE(servidor.waitForStarted(10000));
        QByteArray linha;
        // The output may arrive in pieces, so it is gathered until the word appears or 20 seconds
        // pass without any.
        while (!linha.contains("port") && servidor.waitForReadyRead(20000))
            linha += servidor.readAll();
        const QRegularExpressionMatch m = QRegularExpression("port (\\d+)").match(QString::fromLatin1(linha));
        ASSERT_TRUE(m.hasMatch()) << linha.toStdString();
        porta = m.captured(1);
        // The %1 is stored as it is, a place for the date in the query.
        os::WriteSetting("Cotacao/Endereco", "http://127.0.0.1:" + porta + "/ptax.json?data=%1");
        // This row serves two ends: it makes the dollar known to the register and gives January a
        // first day to average with.
        Executa("insert into AGPC7601 (ANO_MES, MOEDA, DESCRICAO, D01, MEDIA) values ('202501', 'US', 'DÓLAR', 6, 6)");
    }
    void TearDown() override
    {
        servidor.terminate();
        servidor.waitForFinished(3000);
        BancoFinanceiro::TearDown();
    }
    void Publica(const QByteArray& json)
    {
        // Opening for writing empties the file, so a second call replaces the first answer. The
        // destructor closes and flushes it before the test sends its request.
        QFile f(publicadas.filePath("ptax.json"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(json);
    }
    // Declared before servidor and so destroyed after it: the folder outlasts the process that
    // serves it.
    QTemporaryDir publicadas;
    QProcess servidor;
    QString porta;
};

TEST_F(Cotacao, ACotacaoDoDiaEntraNaColunaDoDiaENaMediaDoMes)
{
    Publica(R"({"value":[{"cotacaoCompra":5.9012,"cotacaoVenda":5.9018,"dataHoraCotacao":"2025-02-14 13:09:29.62"}]})");
    EXPECT_TRUE(F().CapturarCotacaoMoeda(QDate(2025, 2, 14)));
    // The selling rate 5.9018 is stored, not the buying rate 5.9012. Day 14 goes to D14 of a new
    // February row, where it is also the mean.
    EXPECT_EQ(Valor("select DESCRICAO || '|' || cast(D14 as numeric(9, 4)) || '|' || cast(MEDIA as numeric(9, 4)) from "
                    "AGPC7601 where ANO_MES = '202502' and MOEDA = 'US'")
                  .toString(),
              "DÓLAR|5.9018|5.9018");
    // the month's row already there: the day's column joins the mean
    Publica(R"({"value":[{"cotacaoCompra":6.0,"cotacaoVenda":6.2,"dataHoraCotacao":"2025-01-02 13:00:00.0"}]})");
    EXPECT_TRUE(F().CapturarCotacaoMoeda(QDate(2025, 1, 2)));
    // (6.0 + 6.2) / 2 = 6.1: only the days with a quote count, not the whole month.
    EXPECT_EQ(Valor("select cast(D01 as numeric(9, 4)) || '|' || cast(D02 as numeric(9, 4)) || '|' || cast(MEDIA as "
                    "numeric(9, 4)) from AGPC7601 where ANO_MES = '202501' and MOEDA = 'US'")
                  .toString(),
              "6.0000|6.2000|6.1000");
    EXPECT_EQ(Valor("select count(*) from ARQLOGEXCEPT").toInt(), 0);
}

TEST_F(Cotacao, SemCotacaoPublicadaOuSemDolarNadaSeGrava)
{
    Publica(R"({"value":[]})");   // a Sunday
    // An empty list is a normal answer: the result is false, with no row added and no message
    // shown.
    EXPECT_FALSE(F().CapturarCotacaoMoeda(QDate(2025, 2, 16)));
    EXPECT_EQ(Valor("select count(*) from AGPC7601").toInt(), 1);
    EXPECT_TRUE(tela->History().isEmpty());
    // no dollar in the currency register: nothing is asked of the server
    Executa("update AGPC7601 set DESCRICAO = 'EURO'");
    Publica(R"({"value":[{"cotacaoVenda":5.5}]})");
    // A usable rate is published, so the false comes from the register: the row still has MOEDA
    // 'US', but its description no longer names the dollar.
    EXPECT_FALSE(F().CapturarCotacaoMoeda(QDate(2025, 2, 14)));
    EXPECT_EQ(Valor("select count(*) from AGPC7601").toInt(), 1);
}

TEST_F(Cotacao, OServidorForaDoArEAvisado)
{
    servidor.terminate();
    servidor.waitForFinished(3000);
    // A failed connection must not throw, since the capture belongs to start-up; it returns false
    // and leaves a message with the day asked for.
    EXPECT_FALSE(F().CapturarCotacaoMoeda(QDate(2025, 2, 14)));
    EXPECT_TRUE(tela->LastMessage().startsWith("Não foi possível capturar a cotação do dólar de 14/02/25."))
        << tela->LastMessage().toStdString();
    EXPECT_EQ(Valor("select count(*) from AGPC7601").toInt(), 1);
}

} // namespace
