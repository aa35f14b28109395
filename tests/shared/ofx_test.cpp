// The bank-statement reader on small statements of both OFX versions written by the test, on damaged ones, on
// values out of form, on files of another encoding, beyond its limits, and on a large one.
#include "shared/uOFXReader.h"
#include "platform/os/Settings.h"
#include <QFile>
#include <QIODevice>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <QDate>
#include <QString>
#include <QByteArray>
#include <QStringLiteral>
#include <QStringEncoder>

namespace {

// Leaf elements are left open and only the containers are closed, as OFX 1 allows. Tests damage
// this text by replacing substrings, and QString::replace changes every occurrence, so a fragment
// meant for one place needs its tag: 20260331120000 alone stands in DTEND, in the second DTPOSTED
// and in DTASOF.
const char* const corpoExtrato = R"(<OFX>
<SIGNONMSGSRSV1><SONRS><STATUS><CODE>0<SEVERITY>INFO</STATUS><DTSERVER>20260402120000[-3:BRT]<LANGUAGE>POR</SONRS></SIGNONMSGSRSV1>
<BANKMSGSRSV1><STMTTRNRS><TRNUID>1<STATUS><CODE>0<SEVERITY>INFO</STATUS>
<STMTRS><CURDEF>BRL
<BANKACCTFROM><BANKID>0341<BRANCHID>1234<ACCTID>56789-0<ACCTTYPE>CHECKING</BANKACCTFROM>
<BANKTRANLIST><DTSTART>20260301120000[-3:BRT]<DTEND>20260331120000[-3:BRT]
<STMTTRN><TRNTYPE>DEBIT<DTPOSTED>20260305120000[-3:BRT]<TRNAMT>-150.25<FITID>A001<CHECKNUM>000123<NAME>PAGAMENTO BOLETO<MEMO>CONTA DE LUZ</STMTTRN>
<STMTTRN><TRNTYPE>CREDIT<DTPOSTED>20260331120000[-3:BRT]<TRNAMT>1000.00<FITID>A002<NAME>TED RECEBIDA<MEMO>CLIENTE D'AVILA</STMTTRN>
</BANKTRANLIST>
<LEDGERBAL><BALAMT>2345.67<DTASOF>20260331120000[-3:BRT]</LEDGERBAL>
</STMTRS></STMTTRNRS></BANKMSGSRSV1>
</OFX>
)";

// The same statement as OFX 2 XML: every element closed.
QString ComoXML()
{
    QString x = QString::fromLatin1(corpoExtrato);
    // Every leaf element of the statement has to be listed here; one added there and forgotten
    // here would stay open in the version 2 text. Containers are left out because the statement
    // closes them already.
    for (const char* tag : {"CODE", "SEVERITY", "DTSERVER", "LANGUAGE", "TRNUID", "CURDEF", "BANKID", "BRANCHID",
                            "ACCTID", "ACCTTYPE", "DTSTART", "DTEND", "TRNTYPE", "DTPOSTED", "TRNAMT", "FITID",
                            "CHECKNUM", "NAME", "MEMO", "BALAMT", "DTASOF"}) {
        const QString abre = QString("<%1>").arg(tag);
        // The closing tag goes in just before the next '<', so <CODE>0<SEVERITY>INFO</STATUS>
        // becomes <CODE>0</CODE><SEVERITY>INFO</SEVERITY></STATUS>. The insertion falls after i
        // and the search text has no slash, so the loop never finds its own tags. When a value
        // ends its line, the line break stays inside the element: BRL is followed by a newline and
        // then </CURDEF>, and the reader still has to give "BRL".
        for (int i = x.indexOf(abre); i >= 0; i = x.indexOf(abre, i + 1)) {
            const int fim = x.indexOf('<', i + abre.size());
            x.insert(fim, QString("</%1>").arg(tag));
        }
    }
    return x;
}

// GoogleTest builds a new fixture for each test, so each one starts with an empty folder that
// holds both its statements and its settings. A limit written by one test therefore doesn't reach
// the next.
class LeitorOFX : public ::testing::Test {
protected:
    void SetUp() override { os::SetSettingsFolder(pasta.path()); }
    // Runs before the fixture's members are destroyed, so the settings stop pointing at the folder
    // while it still exists.
    void TearDown() override { os::SetSettingsFolder({}); }
    // Returns the full path, ready for the reader. The QFile is closed, and its data flushed, when
    // the function returns, before the caller can open the path. Writing a name again replaces the
    // earlier content. The check is an EXPECT because ASSERT macros need a function that returns
    // void.
    QString Grava(const QString& nome, const QByteArray& conteudo)
    {
        QFile f(pasta.filePath(nome));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(conteudo);
        return f.fileName();
    }
    QString Versao1() const
    {
        return "OFXHEADER:100\r\nDATA:OFXSGML\r\nVERSION:102\r\nSECURITY:NONE\r\nENCODING:USASCII\r\nCHARSET:1252\r\n"
               "COMPRESSION:NONE\r\nOLDFILEUID:NONE\r\nNEWFILEUID:NONE\r\n\r\n" +
               QString::fromLatin1(corpoExtrato);
    }
    QString Versao2() const
    {
        return "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?>\n"
               "<?OFX OFXHEADER=\"200\" VERSION=\"211\" SECURITY=\"NONE\" OLDFILEUID=\"NONE\" NEWFILEUID=\"NONE\"?>\n" +
               ComoXML();
    }
    // Calls Process itself, so the caller passes a reader that has only been given its file. Both
    // versions go through the same expectations, which is what shows that they give the same
    // result. A failed ASSERT leaves this helper, not the test that called it.
    void ConfereExtrato(TOFXReader& r)
    {
        ASSERT_TRUE(r.Process()) << r.ErrorText.toStdString();
        // The bank, branch and account codes are compared as text: a conversion to a number would
        // lose the leading zero of 0341. The same goes for check number 000123 below.
        EXPECT_EQ(r.BankID, "0341");
        EXPECT_EQ(r.BranchID, "1234");
        EXPECT_EQ(r.AccountID, "56789-0");
        EXPECT_EQ(r.AccountType, "CHECKING");
        EXPECT_EQ(r.Currency, "BRL");
        EXPECT_EQ(r.DateStart, QDate(2026, 3, 1));
        EXPECT_EQ(r.DateEnd, QDate(2026, 3, 31));
        EXPECT_TRUE(r.HasBalance);
        EXPECT_DOUBLE_EQ(r.Balance, 2345.67);
        EXPECT_EQ(r.BalanceDate, QDate(2026, 3, 31));
        // Stops here on a wrong count, so that First and Next below land on rows that exist.
        ASSERT_EQ(r.Count(), 2);
        db::MemTable& t = r.Transacoes;
        t.First();
        // Noon at -3 is 15:00 UTC on the same day, so the expected date is the same whether or not
        // the zone is applied.
        EXPECT_EQ(t.FieldByName("DATA").AsDate(), QDate(2026, 3, 5));
        EXPECT_DOUBLE_EQ(t.FieldByName("VALOR").AsFloat(), -150.25);
        EXPECT_EQ(t.FieldByName("FITID").AsString(), "A001");
        EXPECT_EQ(t.FieldByName("NUMERO_CHEQUE").AsString(), "000123");
        EXPECT_EQ(t.FieldByName("NOME").AsString(), "PAGAMENTO BOLETO");
        EXPECT_EQ(t.FieldByName("MEMO").AsString(), "CONTA DE LUZ");
        // In both transactions the sign of the amount agrees with TRNTYPE, so D and C here don't
        // tell which of the two decides the letter.
        EXPECT_EQ(t.FieldByName("TIPO").AsString(), "D");
        t.Next();
        EXPECT_EQ(t.FieldByName("DATA").AsDate(), QDate(2026, 3, 31));
        EXPECT_DOUBLE_EQ(t.FieldByName("VALOR").AsFloat(), 1000.0);
        EXPECT_EQ(t.FieldByName("MEMO").AsString(), "CLIENTE D'AVILA");
        EXPECT_EQ(t.FieldByName("TIPO").AsString(), "C");
    }
    // The line of the first occurrence of a text in the statement of version 1.
    int Linha(const QString& texto) const { return int(Versao1().left(Versao1().indexOf(texto)).count('\n')) + 1; }
    QTemporaryDir pasta;
};

TEST_F(LeitorOFX, Versao1SGML)
{
    TOFXReader r(Grava("extrato1.ofx", Versao1().toLatin1()));
    ConfereExtrato(r);
}

TEST_F(LeitorOFX, Versao2XML)
{
    TOFXReader r(Grava("extrato2.ofx", Versao2().toUtf8()));
    ConfereExtrato(r);
}

TEST_F(LeitorOFX, ArquivoCortadoOuQueNaoEOFXNaoDaResultadoParcial)
{
    const QByteArray inteiro = Versao1().toLatin1();
    TOFXReader r(Grava("bom.ofx", inteiro));
    // The first statement has to be read successfully, otherwise the empty values checked later
    // would prove nothing about clearing the reader.
    ASSERT_TRUE(r.Process());
    // the same reader on a file cut in the middle of the second transaction forgets the first statement
    r.OFXFile = Grava("cortado.ofx", inteiro.left(inteiro.indexOf("TED RECEBIDA")));
    EXPECT_FALSE(r.Process());
    EXPECT_TRUE(r.ErrorText.contains(QStringLiteral("incompleto ou danificado"))) << r.ErrorText.toStdString();
    // The cut comes right after the second <NAME>, so the first transaction was complete in the
    // file. A count of 0 means that it too is dropped.
    EXPECT_EQ(r.Count(), 0);
    // The account comes before the cut and the balance after it. An account left here could be
    // from either file, while a balance could only be left over from the first statement.
    EXPECT_TRUE(r.AccountID.isEmpty());
    EXPECT_FALSE(r.HasBalance);

    r.OFXFile = Grava("planilha.ofx", "CODIGO;VALOR\n1;10,00\n");
    EXPECT_FALSE(r.Process());
    EXPECT_TRUE(r.ErrorText.contains(QStringLiteral("não é um extrato no formato OFX"))) << r.ErrorText.toStdString();
    // A missing file is reported like a damaged one, by a false result and ErrorText, not by an
    // exception.
    r.OFXFile = pasta.filePath("nao_existe.ofx");
    EXPECT_FALSE(r.Process());
    EXPECT_TRUE(r.ErrorText.contains(QStringLiteral("arquivo não encontrado")));
}

// An amount or a day out of form stops the statement: the count of bad values and the first one's line.
struct CasoValorOFX {
    // Becomes the end of the test's name, so it must be unique and made only of letters, digits
    // and underscores.
    const char* nome;
    // Must occur in the version 1 statement. Its tag is part of the text, so that only the
    // intended element changes.
    const char* de;
    // Must begin with the tag of campo, because the test skips that tag to find the value it
    // expects to see quoted.
    const char* para;
    const char* campo;
};
// LeitorOFX already derives from ::testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class ValorOFX : public LeitorOFX, public ::testing::WithParamInterface<CasoValorOFX> {};

TEST_P(ValorOFX, RecusaOExtratoNomeandoALinha)
{
    const CasoValorOFX& c = GetParam();
    // No replacement adds or removes a line break, so the line that Linha finds in the undamaged
    // text is also right for the damaged one.
    const QString texto = Versao1().replace(QString::fromLatin1(c.de), QString::fromLatin1(c.para));
    TOFXReader r(Grava("extrato.ofx", texto.toLatin1()));
    EXPECT_FALSE(r.Process());
    // the value as written, up to the next tag
    const int valor = texto.indexOf(QString::fromLatin1(c.para)) + QString::fromLatin1(c.campo).size() + 2;
    // For <TRNAMT>nan the offset is the 6 letters of TRNAMT plus 2 brackets, and the value ends at
    // the <FITID> tag. The message quotes the whole element, so the bad February date is expected
    // as 20260231120000[-3:BRT]. Trimming matters for DTEND, whose value is followed by a line
    // break.
    const QString esperado = QString("valor inválido na linha %1 (%2 \"%3\").")
                                 .arg(Linha(QString::fromLatin1(c.de)))
                                 .arg(QString::fromLatin1(c.campo), texto.mid(valor, texto.indexOf('<', valor) - valor).trimmed());
    // Only the end of the message is compared, which leaves its opening words free to change.
    EXPECT_TRUE(r.ErrorText.endsWith(esperado)) << r.ErrorText.toStdString() << "\n" << esperado.toStdString();
    EXPECT_EQ(r.Count(), 0);
}
INSTANTIATE_TEST_SUITE_P(
    Casos, ValorOFX,
    ::testing::Values(CasoValorOFX{"nan", "<TRNAMT>-150.25", "<TRNAMT>nan", "TRNAMT"},
                      CasoValorOFX{"infinito", "<TRNAMT>1000.00", "<TRNAMT>inf", "TRNAMT"},
                      CasoValorOFX{"infinito_negativo", "<TRNAMT>-150.25", "<TRNAMT>-Infinity", "TRNAMT"},
                      CasoValorOFX{"expoente", "<TRNAMT>1000.00", "<TRNAMT>1e308", "TRNAMT"},
                      CasoValorOFX{"vinte_e_seis_digitos", "<TRNAMT>1000.00", "<TRNAMT>12345678901234567890123456",
                                   "TRNAMT"},
                      CasoValorOFX{"dois_decimais", "<TRNAMT>-150.25", "<TRNAMT>-1.234.56,7.8", "TRNAMT"},
                      CasoValorOFX{"saldo_nan", "<BALAMT>2345.67", "<BALAMT>NaN", "BALAMT"},
                      CasoValorOFX{"fevereiro_31", "<DTPOSTED>20260305120000", "<DTPOSTED>20260231120000", "DTPOSTED"},
                      CasoValorOFX{"mes_13", "<DTEND>20260331120000", "<DTEND>20261331120000", "DTEND"},
                      CasoValorOFX{"hora_25", "<DTPOSTED>20260305120000", "<DTPOSTED>20260305250000", "DTPOSTED"},
                      CasoValorOFX{"sem_digitos", "<DTASOF>20260331120000", "<DTASOF>ontem", "DTASOF"}),
    [](const auto& i) { return std::string(i.param.nome); });

// Both separators are read as the bank wrote them: the last one is the decimal point.
TEST_F(LeitorOFX, ValorComMilharesEVirgula)
{
    // In -1.234,56 the comma comes last, so it is the decimal point and the dot only groups
    // thousands; in 1,234.56 it is the other way round. -0.005 becomes -0.01: amounts are rounded
    // to two places, with the half going away from zero. 1,234.56 replaces the amount of a DEBIT
    // and stays positive, so the sign comes from the amount and not from TRNTYPE.
    const struct {
        const char* texto;
        double valor;
    } casos[] = {{"-1.234,56", -1234.56}, {"1,234.56", 1234.56}, {"-10,50", -10.50}, {"+5", 5}, {"-0.005", -0.01}};
    for (const auto& c : casos) {
        TOFXReader r(Grava("valor.ofx", Versao1().replace("-150.25", c.texto).toLatin1()));
        ASSERT_TRUE(r.Process()) << c.texto << ": " << r.ErrorText.toStdString();
        r.Transacoes.First();
        EXPECT_DOUBLE_EQ(r.Transacoes.FieldByName("VALOR").AsFloat(), c.valor) << c.texto;
    }
}

TEST_F(LeitorOFX, VariosValoresRuinsUmaMensagemComAContagem)
{
    QString texto = Versao1().replace("<TRNAMT>-150.25", "<TRNAMT>nan").replace("<TRNAMT>1000.00", "<TRNAMT>1e9999");
    texto.replace("<BALAMT>2345.67", "<BALAMT>inf");
    texto.replace("<FITID>A002", "<FITID>A002");
    TOFXReader r(Grava("extrato.ofx", texto.toLatin1()));
    EXPECT_FALSE(r.Process());
    EXPECT_TRUE(r.ErrorText.endsWith(QString("3 valores inválidos; o primeiro na linha %1 (TRNAMT \"nan\").")
                                         .arg(Linha("<TRNAMT>-150.25"))))
        << r.ErrorText.toStdString();
    // a transaction without its amount is counted as one
    TOFXReader sem(Grava("sem.ofx", Versao1().replace("<TRNAMT>1000.00", "").toLatin1()));
    EXPECT_FALSE(sem.Process());
    EXPECT_TRUE(sem.ErrorText.endsWith(QString("valor inválido na linha %1 (TRNAMT ausente).").arg(Linha("TED RECEBIDA"))))
        << sem.ErrorText.toStdString();
}

TEST_F(LeitorOFX, CodificacaoDeclaradaOuOutraRecusada)
{
    // The byte order mark is written at the start of the output, ahead of the statement's header.
    QStringEncoder utf16(QStringEncoder::Utf16LE, QStringEncoder::Flag::WriteBom);
    TOFXReader r(Grava("utf16.ofx", utf16.encode(Versao1())));
    EXPECT_FALSE(r.Process());
    EXPECT_TRUE(r.ErrorText.endsWith(QStringLiteral("o arquivo está em UTF-16; o extrato deve ser um texto em UTF-8 ou "
                                                    "Windows-1252.")))
        << r.ErrorText.toStdString();
    // version 2 declares UTF-8 and its accents are in another code page
    r.OFXFile = Grava("latino.ofx", Versao2().replace("CONTA DE LUZ", "CONTA DE LUZ ÁGUA").toLatin1());
    // In Latin-1 the letter Á is the single byte C1, which never occurs in valid UTF-8, so the
    // contents contradict the declaration. The reader has to refuse the file instead of replacing
    // the letter.
    EXPECT_FALSE(r.Process());
    EXPECT_TRUE(r.ErrorText.endsWith(QStringLiteral("o arquivo declara a codificação UTF-8, mas não está nela.")))
        << r.ErrorText.toStdString();
    // version 1 in the Windows code page it declares, and version 2 in UTF-8, read their accents
    r.OFXFile = Grava("cp1252.ofx", Versao1().replace("CONTA DE LUZ", "AÇÚCAR &amp; CAFÉ").toLatin1());
    ASSERT_TRUE(r.Process()) << r.ErrorText.toStdString();
    // First isn't called, so Process has to leave the table on the first transaction. Latin-1 and
    // Windows-1252 have the same bytes for Ç, Ú and É, which is why toLatin1 can write this file.
    // The entity &amp; must come out as a plain &.
    EXPECT_EQ(r.Transacoes.FieldByName("MEMO").AsString(), "AÇÚCAR & CAFÉ");
    r.OFXFile = Grava("utf8.ofx", Versao2().replace("CONTA DE LUZ", "AÇÚCAR &amp; CAFÉ").toUtf8());
    ASSERT_TRUE(r.Process()) << r.ErrorText.toStdString();
    EXPECT_EQ(r.Transacoes.FieldByName("MEMO").AsString(), "AÇÚCAR & CAFÉ");
}

TEST_F(LeitorOFX, TamanhoEProfundidadeNosLimitesDasConfiguracoes)
{
    // Nothing has been written to this test's settings folder yet, so these are the default
    // limits.
    EXPECT_EQ(TOFXReader::TamanhoMaximoKB(), 20480);
    EXPECT_EQ(TOFXReader::ProfundidadeMaxima(), 32);
    // 150 KB of nested tags stop at the limit, at once
    QString aninhado = Versao1().left(Versao1().indexOf("<OFX>"));
    // Makes 51200 tags of three characters with no line break, starting where <OFX> stood. The
    // limit is therefore passed on that same line, 11.
    for (int i = 0; i < 150 * 1024 / 3; ++i)
        aninhado += "<A>";
    TOFXReader r(Grava("aninhado.ofx", aninhado.toLatin1()));
    EXPECT_FALSE(r.Process());
    EXPECT_TRUE(r.ErrorText.endsWith(QString("o arquivo tem elementos aninhados além de 32 níveis (linha %1).")
                                         .arg(Linha("<OFX>"))))
        << r.ErrorText.toStdString();
    // 32 levels take only 96 characters after the header, so a count below 1024 shows that the
    // reader stopped at the limit and didn't go through the rest.
    EXPECT_LT(r.CaracteresLidos, 1024);
    // A transaction is the sixth level: OFX, BANKMSGSRSV1, STMTTRNRS, STMTRS, BANKTRANLIST,
    // STMTTRN. A limit of 5 refuses an ordinary statement and 8 is enough for it. The reader was
    // built before this setting was written, so the limit has to be read again on each Process.
    os::WriteSetting("Importacao/OFXProfundidadeMaxima", 5);
    r.OFXFile = Grava("extrato.ofx", Versao1().toLatin1());
    EXPECT_FALSE(r.Process());
    EXPECT_TRUE(r.ErrorText.contains("além de 5 níveis")) << r.ErrorText.toStdString();
    os::WriteSetting("Importacao/OFXProfundidadeMaxima", 8);
    EXPECT_TRUE(r.Process()) << r.ErrorText.toStdString();
    // a statement of 1.5 KB
    os::WriteSetting("Importacao/OFXTamanhoMaximoKB", 1);
    r.OFXFile = Grava("extrato.ofx", Versao1().replace("CONTA DE LUZ", QString(600, 'X')).toLatin1());
    EXPECT_FALSE(r.Process());
    // The size is given in whole KB, and 1.5 KB appears as 2. The same file then passes with a
    // limit of 2.
    EXPECT_TRUE(r.ErrorText.endsWith("o arquivo tem 2 KB, acima do limite de 1 KB de um extrato.")) << r.ErrorText.toStdString();
    os::WriteSetting("Importacao/OFXTamanhoMaximoKB", 2);
    EXPECT_TRUE(r.Process()) << r.ErrorText.toStdString();
}

TEST_F(LeitorOFX, ExtratoGrandeLidoNumaPassada)
{
    const QString modelo = Versao1();
    // Everything from the first transaction to the end of the list is cut out, so the 100000 new
    // ones take the place of the original two and the header, account and balance stay.
    const int inicio = modelo.indexOf("<STMTTRN>"), fim = modelo.indexOf("</BANKTRANLIST>");
    QString lancamentos;
    lancamentos.reserve(100000 * 120);
    // The last row, i = 99999, has 999 before the point and 99 after it: -999.99. The second
    // number is padded to two digits, so i = 5 gives -5.05. These transactions have a date of
    // eight digits with no time, and neither NAME nor CHECKNUM, so the reader must accept all of
    // that.
    for (int i = 0; i < 100000; ++i)
        lancamentos += QString("<STMTTRN><TRNTYPE>DEBIT<DTPOSTED>20260305<TRNAMT>-%1.%2<FITID>F%3<MEMO>PAGAMENTO %3"
                               "</STMTTRN>\r\n")
                           .arg(i % 1000)
                           .arg(i % 100, 2, 10, QChar('0'))
                           .arg(i);
    const QString texto = modelo.left(inicio) + lancamentos + modelo.mid(fim);
    TOFXReader r(Grava("grande.ofx", texto.toLatin1()));
    // The file comes to roughly 10 MB, below the default limit of 20480 KB, so no setting has to
    // be changed.
    ASSERT_TRUE(r.Process()) << r.ErrorText.toStdString();
    ASSERT_EQ(r.Count(), 100000);
    r.Transacoes.Last();
    EXPECT_EQ(r.Transacoes.FieldByName("FITID").AsString(), "F99999");
    EXPECT_DOUBLE_EQ(r.Transacoes.FieldByName("VALOR").AsFloat(), -999.99);
    // every character looked at once
    EXPECT_LE(r.CaracteresLidos, texto.size());
    // The lower bound leaves out the header, which the count needn't include. Together with the
    // upper bound it shows that the body was read through to the end without going back over it.
    EXPECT_GE(r.CaracteresLidos, texto.size() - modelo.indexOf("<OFX>"));
}

} // namespace
