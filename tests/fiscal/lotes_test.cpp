// Lots and serial numbers: automatic lots of entries and exits, the mandatory entry of a line's lots, the
// row writer, the key-change guard and the expiry text.
#include "BancoDocumentos.h"
#include "platform/db/Errors.h"
#include "platform/siblings/Siblings.h"
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <gtest/gtest.h>
#include <QTime>
#include <QVariant>

namespace {

// Runs the lot routines of Fiscal() against a test database and checks the rows they leave in
// AUGC50NS. SetUp fills linha, the document line most tests pass to those routines, and each test
// changes only the fields it needs. Lote() plants earlier lots directly in the table, so a test
// controls what the routine finds. Windows and questions are scripted in advance through
// siblings::Recorder and tela, and must be set before the call that opens them.
class Lotes : public BancoDocumentos {
protected:
    void SetUp() override
    {
        BancoDocumentos::SetUp();
        Operacao(5, "TIPO_OP = '5'");
        Operacao(1, "TIPO_OP = '1'");
        Produto("P1");
        linha.documento = "000010";
        linha.serie = "01";
        linha.operacao = "1";
        linha.cliente = "00001";
        linha.filial = "01";
        linha.sequencia = 1;
    }
    // The key is codigo + 1000 and the document is codigo padded to six digits, so Lote(1, ...)
    // gives NSCODIGO 1001 and document 000001. Planted lots therefore never carry linha's document
    // 000010, and a query by document finds only what the routine wrote.
    void Lote(int codigo, const QString& numero, double quantidade, const QString& movimento = "E",
              const QString& extra = {})
    {
        Executa(QString("insert into AUGC50NS (NSCODIGO, NSNUMERO, PRCODIGO, NSSTATUS, NSMOVIMENTO, NSQUANTIDADE,"
                        " CLCODIGO, MEDOCUMENTO, MESERIE) values (%1, '%2', 'P1', 'D', '%3', %4, 'F0001', '%5', '01')")
                    .arg(codigo + 1000).arg(numero, movimento).arg(quantidade)
                    .arg(QString::number(codigo).rightJustified(6, '0')));
        if (!extra.isEmpty())
            Executa(QString("update AUGC50NS set %1 where NSCODIGO = %2").arg(extra).arg(codigo + 1000));
    }
    LinhaNumeroSerie linha;
};

TEST_F(Lotes, LoteAutomaticoDaEntrada)
{
    linha.operacao = "5";
    Fiscal().NumeroSerieAutomatico("P1", "E", linha, 3);
    EXPECT_EQ(Valor("select NSNUMERO from AUGC50NS where MEDOCUMENTO = '000010'").toString(), "1");
    // The next number comes from the numeric maximum: 9 and 10 give 11. Compared as text, "9"
    // would beat "10" and the result would be 10 again.
    Lote(1, "9", 1);
    Lote(2, "10", 1);
    linha.documento = "000011";
    Fiscal().NumeroSerieAutomatico("P1", "E", linha, 4);
    EXPECT_EQ(Valor("select NSNUMERO from AUGC50NS where MEDOCUMENTO = '000011'").toString(), "11");
    EXPECT_DOUBLE_EQ(Valor("select NSQUANTIDADE from AUGC50NS where MEDOCUMENTO = '000011'").toDouble(), 4);
}

TEST_F(Lotes, SaidaAutomaticaConsomeOsMaisAntigos)
{
    // F0001 is the partner code Lote() writes to CLCODIGO; this row ties it to 00001, the partner
    // linha carries.
    Executa("insert into AUGC0501 (FCOD, FNOME, FTIPO, CLCODIGO) values ('F0001', 'FORNECEDOR', 'F', '00001')");
    Lote(1, "L1", 5);
    Lote(2, "L2", 4);
    Lote(3, "L3", 6);
    // The 7 units take all 5 of L1 and 2 of L2's 4. L3 is not reached, hence two rows.
    Fiscal().NumeroSerieAutomatico("P1", "S", linha, 7);
    EXPECT_DOUBLE_EQ(Valor("select NSQUANTIDADE from AUGC50NS where NSNUMERO = 'L1' and MEDOCUMENTO = '000010'").toDouble(), 5);
    EXPECT_DOUBLE_EQ(Valor("select NSQUANTIDADE from AUGC50NS where NSNUMERO = 'L2' and MEDOCUMENTO = '000010'").toDouble(), 2);
    EXPECT_EQ(Valor("select count(*) from AUGC50NS where MEDOCUMENTO = '000010'").toInt(), 2);
    // what is left of L2 goes first next time
    linha.documento = "000012";
    // L2 still has 4 - 2 = 2, so an exit of 3 takes those and 1 from L3. Earlier exits must count
    // against a lot's balance for this to hold.
    Fiscal().NumeroSerieAutomatico("P1", "S", linha, 3);
    EXPECT_DOUBLE_EQ(Valor("select NSQUANTIDADE from AUGC50NS where NSNUMERO = 'L2' and MEDOCUMENTO = '000012'").toDouble(), 2);
    EXPECT_DOUBLE_EQ(Valor("select NSQUANTIDADE from AUGC50NS where NSNUMERO = 'L3' and MEDOCUMENTO = '000012'").toDouble(), 1);
}

TEST_F(Lotes, EntradaObrigatoriaRepeteSemRecursao)
{
    Executa("update ACEC1101 set PRGERANS = 'O' where CODIGO = 'P1'");
    siblings::Recorder gravador;
    int janelas = 0;
    // The window reports 1, 1 and then 4 units. Each of the first two results differs from the 4
    // requested and raises one question, so both scripted answers are used up before the third
    // window matches.
    gravador.Answer("Mor3Out70", "AbreNumeroSerie", [&](QVariantList&) { return QVariant(++janelas < 3 ? 1.0 : 4.0); });
    tela->AnswerQuestion("OK", "Informada: 1").AnswerQuestion("OK", "Requisitada: 4");
    Fiscal().NumeroSerieProdutoObrigatorio("P1", linha, 4, false);
    EXPECT_EQ(janelas, 3);
    EXPECT_EQ(tela->Pending(), 0);

    // The counter restarts so the window reports 1 again, against 5 requested. "Abortar" leaves
    // the loop by raising EAbort.
    janelas = 0;
    tela->AnswerQuestion("Abortar", "diferente da quantidade de produto movimentada");
    EXPECT_THROW(Fiscal().NumeroSerieProdutoObrigatorio("P1", linha, 5, false), db::EAbort);
}

TEST_F(Lotes, ContagemZeroComNaoAbreAJanelaComSimDesativa)
{
    Executa("update ACEC1101 set PRGERANS = 'O' where CODIGO = 'P1'");
    Lote(1, "L1", 5);
    linha.serie = "AC";
    siblings::Recorder gravador;
    gravador.AnswerWith("Mor3Out70", "AbreNumeroSerie", 0.0);
    tela->AnswerQuestion("Não", "quantidade zero");
    Fiscal().NumeroSerieProdutoObrigatorio("P1", linha, 0, false);
    EXPECT_EQ(gravador.CallsOf("Mor3Out70", "AbreNumeroSerie").size(), 1);
    EXPECT_EQ(Valor("select NSSTATUS from AUGC50NS where NSCODIGO = 1001").toString(), "D");
    // Lot 1001 belongs to document 000001, not to linha's document, yet "Sim" still turns it from
    // D to I. "Não" left it untouched and opened the window instead.
    tela->AnswerQuestion("Sim", "quantidade zero");
    Fiscal().NumeroSerieProdutoObrigatorio("P1", linha, 0, false);
    EXPECT_EQ(Valor("select NSSTATUS from AUGC50NS where NSCODIGO = 1001").toString(), "I");
}

TEST_F(Lotes, GravadorDeLinhasLigaOsValores)
{
    Empresa("UGNSPORUNIDADE = 'V'");
    // Code 0 inserts a row and a key is generated for it; a nonzero code updates that row. The
    // quote in L'X only survives if values are bound rather than pasted into the SQL.
    Fiscal().AtualizarNumeroSerieTabela(0, "LX", {"NSNUMERO", "PRCODIGO", "NSQUANTIDADE"}, {"L'X", "P1", 2.5});
    EXPECT_EQ(Valor("select NSNUMERO from AUGC50NS where PRCODIGO = 'P1'").toString(), "L'X");
    const int codigo = Valor("select NSCODIGO from AUGC50NS where PRCODIGO = 'P1'").toInt();
    Fiscal().AtualizarNumeroSerieTabela(codigo, "LX", {"NSQUANTIDADE"}, {7.0});
    EXPECT_DOUBLE_EQ(Valor("select NSQUANTIDADE from AUGC50NS where PRCODIGO = 'P1'").toDouble(), 7);
    // a column name that is not one is refused, nothing written
    Fiscal().AtualizarNumeroSerieTabela(codigo, "LX", {"NSQUANTIDADE = 0, NSNUMERO"}, {"x"});
    EXPECT_DOUBLE_EQ(Valor("select NSQUANTIDADE from AUGC50NS where PRCODIGO = 'P1'").toDouble(), 7);
}

TEST_F(Lotes, GuardaDaChaveETextoDoVencimento)
{
    Lote(1, "L1", 5);
    EXPECT_FALSE(Fiscal().VerificaNSLancado("000001", "01", "", "", "", ""));
    // The same document gave false just before, so the guard depends on this company setting as
    // well as on the lot existing.
    Empresa("UGNSPORUNIDADE = 'L'");
    EXPECT_TRUE(Fiscal().VerificaNSLancado("000001", "01", "", "", "", ""));
    EXPECT_FALSE(Fiscal().VerificaNSLancado("000002", "01", "", "", "", ""));
    EXPECT_EQ(Fiscal().RetornaDescricaoLoteOuNs(), "Lote");
    EXPECT_EQ(Fiscal().RetornaGetTextVencimentoLoteNs("P1", QDateTime(QDate(2027, 5, 4), QTime(0, 0)), "N"), "04/05/27");
    // 30/12/1899 is day zero of the Delphi-style date, which counts as no date and gives empty
    // text.
    EXPECT_EQ(Fiscal().RetornaGetTextVencimentoLoteNs("P1", QDateTime(QDate(1899, 12, 30), QTime(0, 0)), "N"), "");
    EXPECT_EQ(Fiscal().RetornaGetTextVencimentoLoteNs("P1", QDateTime(), "S"), "Indeterminado");
}

} // namespace
