// The bank-statement reader on small statements of both OFX versions written by the test, and on damaged ones.
#include "shared/uOFXReader.h"
#include <QFile>
#include <QIODevice>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <QDate>
#include <QString>
#include <QByteArray>
#include <QStringLiteral>

namespace {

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
    for (const char* tag : {"CODE", "SEVERITY", "DTSERVER", "LANGUAGE", "TRNUID", "CURDEF", "BANKID", "BRANCHID",
                            "ACCTID", "ACCTTYPE", "DTSTART", "DTEND", "TRNTYPE", "DTPOSTED", "TRNAMT", "FITID",
                            "CHECKNUM", "NAME", "MEMO", "BALAMT", "DTASOF"}) {
        const QString abre = QString("<%1>").arg(tag);
        for (int i = x.indexOf(abre); i >= 0; i = x.indexOf(abre, i + 1)) {
            const int fim = x.indexOf('<', i + abre.size());
            x.insert(fim, QString("</%1>").arg(tag));
        }
    }
    return x;
}

class LeitorOFX : public ::testing::Test {
protected:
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
    void ConfereExtrato(TOFXReader& r)
    {
        ASSERT_TRUE(r.Process()) << r.ErrorText.toStdString();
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
        ASSERT_EQ(r.Count(), 2);
        db::MemTable& t = r.Transacoes;
        t.First();
        EXPECT_EQ(t.FieldByName("DATA").AsDate(), QDate(2026, 3, 5));
        EXPECT_DOUBLE_EQ(t.FieldByName("VALOR").AsFloat(), -150.25);
        EXPECT_EQ(t.FieldByName("FITID").AsString(), "A001");
        EXPECT_EQ(t.FieldByName("NUMERO_CHEQUE").AsString(), "000123");
        EXPECT_EQ(t.FieldByName("NOME").AsString(), "PAGAMENTO BOLETO");
        EXPECT_EQ(t.FieldByName("MEMO").AsString(), "CONTA DE LUZ");
        EXPECT_EQ(t.FieldByName("TIPO").AsString(), "D");
        t.Next();
        EXPECT_EQ(t.FieldByName("DATA").AsDate(), QDate(2026, 3, 31));
        EXPECT_DOUBLE_EQ(t.FieldByName("VALOR").AsFloat(), 1000.0);
        EXPECT_EQ(t.FieldByName("MEMO").AsString(), "CLIENTE D'AVILA");
        EXPECT_EQ(t.FieldByName("TIPO").AsString(), "C");
    }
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
    ASSERT_TRUE(r.Process());
    // the same reader on a file cut in the middle of the second transaction forgets the first statement
    r.OFXFile = Grava("cortado.ofx", inteiro.left(inteiro.indexOf("TED RECEBIDA")));
    EXPECT_FALSE(r.Process());
    EXPECT_TRUE(r.ErrorText.contains(QStringLiteral("incompleto ou danificado"))) << r.ErrorText.toStdString();
    EXPECT_EQ(r.Count(), 0);
    EXPECT_TRUE(r.AccountID.isEmpty());
    EXPECT_FALSE(r.HasBalance);

    r.OFXFile = Grava("planilha.ofx", "CODIGO;VALOR\n1;10,00\n");
    EXPECT_FALSE(r.Process());
    EXPECT_TRUE(r.ErrorText.contains(QStringLiteral("não é um extrato no formato OFX"))) << r.ErrorText.toStdString();
    r.OFXFile = pasta.filePath("nao_existe.ofx");
    EXPECT_FALSE(r.Process());
    EXPECT_TRUE(r.ErrorText.contains(QStringLiteral("arquivo não encontrado")));
}

} // namespace
