// The bank-statement reader on statements of 10,000 and 100,000 transactions (version 1, as banks send them):
// its time must grow with the file, never with its square (the library it replaced took 95 s for 100,000). The
// aim: 100,000 transactions in at most 15 times the time of 10,000 (10 would be exactly linear). Beside it, the
// reader against a plain scan that only decodes the file and counts its tags (no aim: it shows the cost of the
// checks and of the memory table).
#include "ApoioBench.h"
#include "shared/uOFXReader.h"
#include <QFile>
#include <QString>
#include <QTemporaryDir>

namespace {

QString pasta;

QString Extrato(int lancamentos)
{
    const QString nome = pasta + QString("/extrato%1.ofx").arg(lancamentos);
    if (QFile::exists(nome))
        return nome;
    QString t = "OFXHEADER:100\r\nDATA:OFXSGML\r\nVERSION:102\r\nSECURITY:NONE\r\nENCODING:USASCII\r\nCHARSET:1252\r\n"
                "COMPRESSION:NONE\r\nOLDFILEUID:NONE\r\nNEWFILEUID:NONE\r\n\r\n<OFX>\r\n"
                "<SIGNONMSGSRSV1><SONRS><STATUS><CODE>0<SEVERITY>INFO</STATUS><DTSERVER>20260402120000[-3:BRT]"
                "<LANGUAGE>POR</SONRS></SIGNONMSGSRSV1>\r\n<BANKMSGSRSV1><STMTTRNRS><TRNUID>1<STATUS><CODE>0"
                "<SEVERITY>INFO</STATUS>\r\n<STMTRS><CURDEF>BRL<BANKACCTFROM><BANKID>0341<BRANCHID>1234<ACCTID>56789-0"
                "<ACCTTYPE>CHECKING</BANKACCTFROM>\r\n<BANKTRANLIST><DTSTART>20260301120000[-3:BRT]"
                "<DTEND>20260331120000[-3:BRT]\r\n";
    for (int i = 0; i < lancamentos; ++i)
        t += QString("<STMTTRN><TRNTYPE>DEBIT<DTPOSTED>20260305120000[-3:BRT]<TRNAMT>-%1.%2<FITID>F%3"
                     "<NAME>PAGAMENTO BOLETO<MEMO>PAGAMENTO %3</STMTTRN>\r\n")
                 .arg(i % 1000)
                 .arg(i % 100, 2, 10, QChar('0'))
                 .arg(i);
    t += "</BANKTRANLIST><LEDGERBAL><BALAMT>2345.67<DTASOF>20260331120000[-3:BRT]</LEDGERBAL>\r\n"
         "</STMTRS></STMTTRNRS></BANKMSGSRSV1>\r\n</OFX>\r\n";
    QFile f(nome);
    f.open(QIODevice::WriteOnly);
    f.write(t.toLatin1());
    return nome;
}

void Leitura(benchmark::State& s, int lancamentos)
{
    const QString arquivo = Extrato(lancamentos);
    for (auto _ : s) {
        TOFXReader r(arquivo);
        if (!r.Process() || r.Count() != lancamentos) {
            s.SkipWithError(r.ErrorText.toStdString().c_str());
            return;
        }
    }
}

void Varredura(benchmark::State& s, int lancamentos)
{
    const QString arquivo = Extrato(lancamentos);
    for (auto _ : s) {
        QFile f(arquivo);
        f.open(QIODevice::ReadOnly);
        const QString t = QString::fromLatin1(f.readAll());
        benchmark::DoNotOptimize(t.count('<'));
    }
}

} // namespace

int main(int argc, char** argv)
{
    return ProgramaBench(
        argc, argv, [](const QString& p) { pasta = p; },
        {{"Leitura/10000_lancamentos", [](benchmark::State& s) { Leitura(s, 10000); }, 3},
         {"Leitura/100000_lancamentos", [](benchmark::State& s) { Leitura(s, 100000); }, 3},
         {"Varredura/100000_lancamentos", [](benchmark::State& s) { Varredura(s, 100000); }, 3}},
        [](const TemposDasRodadas& tempos, Metas& metas) {
            metas.Razao("leitura 100000/10000", tempos.Razao("Leitura/100000_", "Leitura/10000_"), 15);
            metas.SemMeta("leitura/varredura", tempos.Razao("Leitura/100000_", "Varredura/100000_"));
        });
}
