// Z reductions on a real database: the EFD file read, the days staged with their breakdown, each day written as
// one "RZ" document with its items and reduction row (as one unit), and the days that must stay staged.
#include "BancoJanelas.h"
#include "auxwindows/uPreReducaoZ.h"
#include "core/uSessao.h"
#include "platform/ui/ScriptedInteraction.h"
#include "shared/uProgresso.h"
#include "support/OutraEstacao.h"
#include <QFile>
#include <QStringEncoder>
#include <QLineEdit>
#include <QTextStream>

namespace {

// A minimal EFD file: the 0000 record gives the period, the C100 record is passed over, and the
// C405 record gives the day, CRO, CRZ, COO, grand total and gross sale. Its 1500,50 equals the sum
// of the coupons the fixture stores for 15 March, so the day can be written as it stands.
const QStringList kArquivo{"|0000|017|0|01032024|31032024|LOJA TESTE|", "|C100|0|1|123|",
                           "|C405|15032024|1|125|4567|123456,78|1500,50|"};

// Sets up one day of sales whose items and coupons both add up to the reduction's gross sale, so
// that each case can break a single condition. Importa parses the sample and stages its day in
// ACEM14RZTM, with the breakdown in ACEM14RZTMIT. Grava then takes the staged days of March and
// writes them to the movement, so it has to come after an import.
class ReducaoZ : public BancoJanelas {
protected:
    void LinhasDeTodoCaso() override
    {
        // The two tax codes, 00 and 60, are what splits the day's items into the products CST000
        // and CST060 later on.
        Executa("update AFVC0901 set COD_TRIB = '00' where COD_OP = '05102'");
        Executa("insert into AFVC0901 (COD_OP, TIPO_OP, DESC_OP_NF, COD_TRIB) values ('05405', '1', 'VENDA ST', '60')");
        // The coupon operation carries the PIS and COFINS percentages, 0.65 and 3.00, from which
        // the written values are worked out.
        Executa("insert into AFVC0901 (COD_OP, TIPO_OP, DESC_OP_NF, OFPIS, OFCOFINS) values ('05929', '1', 'CUPOM', "
                "0.65, 3.00)");
        // An earlier reduction with code 7, so the next day staged takes code 8, the number many
        // checks below look for.
        Executa("insert into ACEM14RZ (RZCODIGO, MELOCAL, RZDATA) values (7, '01', '2024-02-10')");
        // The first two items share operation and rate and merge into 1300.50. With the third
        // one's 200.00 the day comes to 1500.50.
        Item(1, "05102", 18, 1000.00);
        Item(2, "05102", 18, 300.50);
        Item(3, "05405", 0, 200.00);
        // The coupons add up to the same 1500.50. They are separate documents from number 900,
        // which holds the items, so a case can change a coupon without touching the breakdown.
        Cupom(1, "1000.00");
        Cupom(2, "500.50");
    }
    void SetUp() override
    {
        BancoJanelas::SetUp();
        // Written after the base's SetUp because the file goes into its folder. The four
        // attributes are operation, client, branch and till; the till matches series "03" of the
        // coupons.
        Configuracao(R"(<ROW CFOpCodigo="05929" CFClCodigo="00009" CFFilial="02" CFCaixa="03"/>)");
    }
    void TearDown() override
    {
        // Only the window case creates this; for the others it deletes a null pointer, which does
        // nothing.
        delete fmPreReducaoZ;
        BancoJanelas::TearDown();
    }
    void Item(int sequencia, const char* cfop, double icms, double valor)
    {
        Executa(QString("insert into ACEM14IT (DOCUMENTO, COD_CLI, COD_OP, SERIE, SEQUENCIA, MELOCAL, CODIGOPRODUTO, "
                        "DATA, MEITCFOP, MEITICMSCREDITOPERC, VALOR_TOTAL_UNIT) values (900, '00009', '05929', '03', %1, "
                        "'01', 'P1', '2024-03-15', '%2', %3, %4)")
                    .arg(sequencia)
                    .arg(cfop)
                    .arg(icms)
                    .arg(valor, 0, 'f', 2));
    }
    // The total comes in as text so that a case can store digits beyond the cent exactly as
    // written.
    void Cupom(int documento, const QString& total, const char* dia = "2024-03-15")
    {
        Executa(QString("insert into ACEM1401 (DOCUMENTO, SERIE_DOC, LOCAL_DOC, COD_CLI, OPERACAO_DOC, DATA, TOTAL_DOC) "
                        "values (%1, '03', '01', '00009', '05929', '%3', %2)")
                    .arg(documento)
                    .arg(total)
                    .arg(dia));
    }
    void Configuracao(const QString& linha)
    {
        // Opening for writing truncates the file, so a later call replaces the configuration from
        // SetUp.
        QFile f(pasta.filePath("morcfgcf.XML"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        QTextStream(&f) << "<?xml version=\"1.0\" standalone=\"yes\"?><DATAPACKET Version=\"2.0\"><METADATA><FIELDS>"
                           "<FIELD attrname=\"CFOpCodigo\" fieldtype=\"string\" WIDTH=\"5\"/></FIELDS></METADATA>"
                           "<ROWDATA>" << linha << "</ROWDATA></DATAPACKET>";
    }
    void Importa() { ImportaReducoesZ(LeLinhasEFD(kArquivo)); }
    void Grava() { GravaReducoesZ(QDate(2024, 3, 1), QDate(2024, 3, 31)); }
    double Num(const QString& sql) { return Valor(sql).toDouble(); }
};

TEST_F(ReducaoZ, OArquivoDaOPeriodoEAsReducoes)
{
    const ArquivoEFD a = LeLinhasEFD(kArquivo);
    EXPECT_EQ(a.inicio, QDate(2024, 3, 1));
    EXPECT_EQ(a.fim, QDate(2024, 3, 31));
    ASSERT_EQ(a.reducoes.size(), 1u);
    const ReducaoZLida& r = a.reducoes[0];
    EXPECT_EQ(r.data, QDate(2024, 3, 15));
    EXPECT_EQ(r.cro, 1);
    EXPECT_EQ(r.crz, 125);
    EXPECT_EQ(r.coo, 4567);
    EXPECT_DOUBLE_EQ(r.grandeTotal, 123456.78);
    EXPECT_DOUBLE_EQ(r.vendaBruta, 1500.50);
    const ArquivoEFD sem = LeLinhasEFD({"|C405|15032024|1|125|4567|123456,78|1500,50|", "|C405|31022024|1|2|3|4,00|5,00|"});
    EXPECT_FALSE(sem.inicio.isValid());
    EXPECT_EQ(sem.reducoes.size(), 1u);
    EXPECT_EQ(sem.invalidas, QList<int>({2}));
}

// A value out of the EFD's form refuses its record, and the record's first bad field is named.
struct CasoValor {
    const char* nome;
    // Placed as the second of three lines, between a good header and a good reduction.
    const char* registro;
    // The field's name followed by the refused text in quotes, or by "vazio" when there is no
    // text.
    const char* motivo;
};
// Needs no database, since parsing lines touches none.
class ValorRecusado : public ::testing::TestWithParam<CasoValor> {};

TEST_P(ValorRecusado, RegistroNaoEntraENomeiaOCampo)
{
    const ArquivoEFD a = LeLinhasEFD({"|0000|017|0|01032024|31032024|LOJA TESTE|", GetParam().registro,
                                      "|C405|16032024|1|126|4600|123556,78|100,00|"});
    // The bad record is dropped alone: the good one after it, of 16 March, is still read.
    ASSERT_EQ(a.reducoes.size(), 1u);
    EXPECT_EQ(a.reducoes[0].data, QDate(2024, 3, 16));
    EXPECT_EQ(a.invalidas, QList<int>({2}));
    EXPECT_EQ(a.motivoPrimeiraInvalida, QString::fromUtf8(GetParam().motivo));
}
// Amounts must be plain digits with a comma and at most two decimals, without a sign. The texts
// nan, inf and 1e308 are here because a general number parser would accept them. The 14-digit
// amount is refused for its size, and the counters refuse a sign as well.
INSTANTIATE_TEST_SUITE_P(
    Casos, ValorRecusado,
    ::testing::Values(CasoValor{"nan", "|C405|15032024|1|125|4567|123456,78|nan|", "VL_BRT \"nan\""},
                      CasoValor{"infinito", "|C405|15032024|1|125|4567|inf|1500,50|", "GT_FIN \"inf\""},
                      CasoValor{"expoente", "|C405|15032024|1|125|4567|123456,78|1e308|", "VL_BRT \"1e308\""},
                      CasoValor{"negativo", "|C405|15032024|1|125|4567|123456,78|-1500,50|", "VL_BRT \"-1500,50\""},
                      CasoValor{"grande_demais", "|C405|15032024|1|125|4567|12345678901234,00|1,00|",
                                "GT_FIN \"12345678901234,00\""},
                      CasoValor{"tres_casas", "|C405|15032024|1|125|4567|1,000|1,00|", "GT_FIN \"1,000\""},
                      CasoValor{"ponto_decimal", "|C405|15032024|1|125|4567|123456,78|1500.50|", "VL_BRT \"1500.50\""},
                      CasoValor{"dia_impossivel", "|C405|31022024|1|125|4567|123456,78|1500,50|", "DT_DOC \"31022024\""},
                      CasoValor{"contador_negativo", "|C405|15032024|-1|125|4567|123456,78|1500,50|", "CRO \"-1\""},
                      CasoValor{"vazio", "|C405|15032024|1||4567|123456,78|1500,50|", "CRZ vazio"}),
    [](const auto& i) { return std::string(i.param.nome); });

TEST_F(ReducaoZ, MilharesDeRegistrosInvalidosUmAvisoSo)
{
    QStringList linhas{"|0000|017|0|01032024|31032024|LOJA TESTE|"};
    // All 20000 bad records must end in a single message that gives the count and the first line,
    // not one message each. The good record after them is still staged.
    for (int i = 0; i < 20000; ++i)
        linhas << "|C405|15032024|1|125|4567|123456,78|nan|";
    linhas << kArquivo.last();
    ImportaReducoesZ(LeLinhasEFD(linhas));
    ASSERT_EQ(tela->MessageTexts().size(), 1);
    EXPECT_EQ(tela->LastMessage(),
              "20000 registros C405 inválidos não foram importados; o primeiro está na linha 2 (VL_BRT \"nan\").");
    EXPECT_EQ(Conta("ACEM14RZTM"), 1);
    // Cleared so that the next check reads the message of the second import, which has its own
    // wording for a single bad record.
    tela->Clear();
    ImportaReducoesZ(LeLinhasEFD({kArquivo[0], "|C405|15032024|1|125|4567|123456,78|-5,00|"}));
    EXPECT_EQ(tela->LastMessage(), "Registro C405 inválido na linha 2 (VL_BRT \"-5,00\"): não foi importado.");
}

// A file of another encoding or of another kind is refused with a notice that says so; nothing is staged.
struct CasoArquivo {
    const char* nome;
    // Raw bytes rather than text, because the cases differ in encoding and one of them contains
    // zero bytes.
    QByteArray conteudo;
    const char* aviso;
};
// Built on the database fixture so that it can check that staging stays empty.
class ArquivoRecusado : public ReducaoZ, public ::testing::WithParamInterface<CasoArquivo> {};

TEST_P(ArquivoRecusado, AvisaENadaImporta)
{
    QFile f(pasta.filePath("efd.txt"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(GetParam().conteudo);
    // Closed before the import opens it by name, so that the content is all on disk.
    f.close();
    EXPECT_THROW(ImportaReducoesZ(LeArquivoEFD(f.fileName())), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), QString::fromUtf8(GetParam().aviso));
    EXPECT_EQ(Conta("ACEM14RZTM"), 0);
}
// Little-endian with a byte order mark in front.
QByteArray Utf16(const QString& texto)
{
    QStringEncoder e(QStringEncoder::Utf16LE, QStringEncoder::Flag::WriteBom);
    return e.encode(texto);
}
// The UTF-8 case needs its accent: plain ASCII has the same bytes in both encodings and could not
// be told apart. The binary case gives its length, 16, because without it the array would end at
// the first zero byte. The spreadsheet case is readable text that has neither of the two expected
// records.
INSTANTIATE_TEST_SUITE_P(
    Casos, ArquivoRecusado,
    ::testing::Values(
        CasoArquivo{"utf16", Utf16(kArquivo.join("\r\n")),
                    "O arquivo \"efd.txt\" está em UTF-16; a importação espera um arquivo EFD ICMS/IPI em ISO-8859-1. "
                    "Nada foi importado."},
        CasoArquivo{"utf8_com_acentos", QString("|0000|017|0|01032024|31032024|LOJA JOSÉ|\r\n" + kArquivo.last()).toUtf8(),
                    "O arquivo \"efd.txt\" está em UTF-8; a importação espera um arquivo EFD ICMS/IPI em ISO-8859-1. "
                    "Nada foi importado."},
        CasoArquivo{"binario", QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16),
                    "O arquivo \"efd.txt\" não é um arquivo de texto; a importação espera um arquivo EFD ICMS/IPI em "
                    "ISO-8859-1. Nada foi importado."},
        CasoArquivo{"planilha", "DATA;CRZ;VALOR\r\n15/03/2024;125;1500,50\r\n",
                    "O arquivo \"efd.txt\" não é um arquivo EFD ICMS/IPI (nenhum registro \"|0000|\" ou \"|C405|\"). "
                    "Nada foi importado."}),
    [](const auto& i) { return std::string(i.param.nome); });

TEST_F(ReducaoZ, ArquivoLatinoComAcentosImporta)
{
    QFile f(pasta.filePath("efd.txt"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // In Latin-1 the É is a single byte followed by "|", which is not valid UTF-8, so the file
    // cannot be taken for the refused encoding.
    f.write(QString("|0000|017|0|01032024|31032024|LOJA JOSÉ|\r\n" + kArquivo.last()).toLatin1());
    f.close();
    EXPECT_NO_THROW(ImportaReducoesZ(LeArquivoEFD(f.fileName()))) << tela->LastMessage().toStdString();
    EXPECT_EQ(tela->LastMessage(), "");
    EXPECT_EQ(Conta("ACEM14RZTM"), 1);
}

TEST_F(ReducaoZ, ImportarPreparaODiaDepoisDaUltimaReducaoGravada)
{
    // The code is the last written reduction's plus one, 7 + 1 = 8. The breakdown has one row for
    // each tax code and rate, numbered from 1, and the values are compared in whole cents.
    Importa();
    EXPECT_EQ(Valor("select RZTMCODIGO || '|' || RZTMCRO || '|' || RZTMCRZ || '|' || RZTMNUMCOOFIN || '|' || "
                    "cast(RZTMDTDOC as varchar(30)) from ACEM14RZTM")
                  .toString(),
              "8|1|125|4567|2024-03-15 00:00:00.0000");
    EXPECT_NEAR(Num("select RZTMGTFIN from ACEM14RZTM"), 123456.78, 1e-5);
    EXPECT_NEAR(Num("select RZTMVLBRT from ACEM14RZTM"), 1500.50, 1e-5);
    EXPECT_EQ(Coluna("select RZTMITSEQUENCIA || ':' || RZTMITCST || ':' || cast(RZTMITALIQICMS as integer) || ':' || "
                     "cast(RZTMITVALOR * 100 as integer) from ACEM14RZTMIT where RZTMITCODIGO = 8 order by 1"),
              QStringList({"1:000:18:130050", "2:060:0:20000"}));
}

TEST_F(ReducaoZ, GravarEscreveODiaInteiro)
{
    Importa();
    Grava();
    ASSERT_EQ(Conta("ACEM1401", "where SERIE_DOC = 'RZ'"), 1);
    // Branch and client come from the configuration file, so the document goes to branch 02
    // although the coupons are in 01.
    EXPECT_EQ(Valor("select LOCAL_DOC || '|' || COD_CLI || '|' || ENTRADA_SAIDA || '|' || MEMODELO || '|' || "
                    "OBSERVACAO_NF from ACEM1401 where SERIE_DOC = 'RZ' and OPERACAO_DOC = '05929'")
                  .toString(),
              "02|00009|S|2D|Redução Z");
    EXPECT_NEAR(Num("select TOTAL_DOC from ACEM1401 where SERIE_DOC = 'RZ'"), 1500.50, 1e-5);
    // 1500.50 at 0.65% gives 9.75325 and at 3% gives 45.015; neither is rounded to cents.
    EXPECT_NEAR(Num("select MEVALORPIS from ACEM1401 where SERIE_DOC = 'RZ'"), 9.75325, 1e-5);
    EXPECT_NEAR(Num("select MEVALORCOFINS from ACEM1401 where SERIE_DOC = 'RZ'"), 45.015, 1e-5);
    EXPECT_NEAR(Num("select BCI from ACEM1401 where SERIE_DOC = 'RZ'"), 0, 1e-9);
    struct Esperado {
        const char* produto;
        double valor, pis, cofins;
    };
    // The tax on each item is taken from its own value, 1300.50 x 0.65% = 8.45325 and 200.00 x
    // 0.65% = 1.30, and the two add up to the document's 9.75325. The base columns hold the day's
    // 1500.50 on both items.
    for (const Esperado& e : {Esperado{"CST000", 1300.50, 8.45325, 39.015}, Esperado{"CST060", 200.00, 1.30, 6.00}}) {
        const QString onde = QString(" from ACEM14IT where SERIE = 'RZ' and CODIGOPRODUTO = '%1'").arg(e.produto);
        EXPECT_NEAR(Num("select VALOR_TOTAL_UNIT" + onde), e.valor, 1e-5) << e.produto;
        EXPECT_NEAR(Num("select MEITPIS" + onde), e.pis, 1e-5) << e.produto;
        EXPECT_NEAR(Num("select MEITCOFINS" + onde), e.cofins, 1e-5) << e.produto;
        EXPECT_NEAR(Num("select MEITBASEPIS" + onde), 1500.50, 1e-5) << e.produto;
        EXPECT_NEAR(Num("select MEITBASECOFINS" + onde), 1500.50, 1e-5) << e.produto;
    }
    EXPECT_NEAR(Num("select ICMS_ITEM from ACEM14IT where CODIGOPRODUTO = 'CST000'"), 18, 1e-9);
    // Unlike the document, the reduction row keeps the coupons' branch, 01. Its final number is
    // the CRZ, 125.
    EXPECT_EQ(Valor("select MELOCAL || '|' || RZDOCINICIAL || '|' || RZDOCFINAL || '|' || RZECFMODELO from ACEM14RZ "
                    "where RZCODIGO = 8")
                  .toString(),
              "01|1|125|2D");
    EXPECT_NEAR(Num("select RZVENDABRUTA from ACEM14RZ where RZCODIGO = 8"), 1500.50, 1e-5);
    EXPECT_NEAR(Num("select RZVALORACUMULADOTOTAL from ACEM14RZ where RZCODIGO = 8"), 123456.78, 1e-5);
    // The three coupon items are marked with the reduction's code, which ties them to the day that
    // was written.
    EXPECT_EQ(Conta("ACEM14IT", "where SERIE = '03' and RZCODIGO = 8"), 3);
    EXPECT_EQ(Conta("ACEM14RZTM"), 0);
    EXPECT_EQ(Conta("ACEM14RZTMIT"), 0);
    // the same file again: the day is already in the movement
    EsvaziaPreReducao();
    Importa();
    EXPECT_EQ(tela->LastMessage(), "Redução Z do dia [15/03/2024] já foi importada para o movimento.");
    EXPECT_EQ(Conta("ACEM14RZTM"), 0);
}

TEST_F(ReducaoZ, SemPisABaseEZero)
{
    // Changed before the import, so both steps see a zero PIS rate. Only the PIS base drops to
    // zero; the COFINS base stays at 1500.50.
    Executa("update AFVC0901 set OFPIS = 0 where COD_OP = '05929'");
    Importa();
    Grava();
    EXPECT_EQ(Conta("ACEM14IT", "where SERIE = 'RZ'"), 2);
    EXPECT_EQ(Conta("ACEM14IT", "where SERIE = 'RZ' and MEITBASEPIS = 0 and MEITBASECOFINS > 1500"), 2);
}

struct CasoDia {
    const char* nome;
    // Takes the place of coupon 2; the first coupon keeps its 1000.00.
    const char* segundoCupom;
    bool gravado;
};
class ConferenciaDia : public ReducaoZ, public ::testing::WithParamInterface<CasoDia> {};

// The coupons' sum is compared with the gross sale after rounding to cents. 1000.00 +
// 500.4999999999998 rounds to 1500.50 and the day is written, while 1000.00 + 500.49 = 1500.49 is
// one cent short and the day stays staged with a notice.
TEST_P(ConferenciaDia, ComparaOsDocumentosAoCentavo)
{
    Executa("delete from ACEM1401 where DOCUMENTO = 2");
    Cupom(2, GetParam().segundoCupom);
    Importa();
    Grava();
    EXPECT_EQ(Conta("ACEM1401", "where SERIE_DOC = 'RZ'"), GetParam().gravado ? 1 : 0);
    EXPECT_EQ(Conta("ACEM14RZTM"), GetParam().gravado ? 0 : 1);
    if (!GetParam().gravado) {
        EXPECT_EQ(tela->LastMessage(), "Verifique os valores dos documentos de série \"03\" do dia [15/03/2024]. "
                                       "Valores dos documentos diferem da redução Z.");
    }
}

INSTANTIATE_TEST_SUITE_P(Casos, ConferenciaDia,
                         ::testing::Values(CasoDia{"igual", "500.50", true},
                                           CasoDia{"abaixo_do_centavo", "500.4999999999998", true},
                                           CasoDia{"um_centavo_a_menos", "500.49", false}),
                         [](const auto& i) { return std::string(i.param.nome); });

TEST_F(ReducaoZ, DiaSemVendaFicaNaPreparacao)
{
    // A reduction with a gross sale of zero is staged like any other, but Grava writes no document
    // for it and leaves it where it is.
    ImportaReducoesZ(LeLinhasEFD({"|C405|16032024|1|126|4600|123456,78|0,00|"}));
    Grava();
    EXPECT_EQ(Conta("ACEM14RZTM"), 1);
    EXPECT_EQ(Conta("ACEM1401", "where SERIE_DOC = 'RZ'"), 0);
}

TEST_F(ReducaoZ, FalhaDaReducaoDeixaODiaInteiroEGravaOSeguinte)
{
    // Gives the 16th a coupon that matches its 80,00, so that only the clash on the 15th can stop
    // a day from being written.
    Cupom(3, "80.00", "2024-03-16");
    ImportaReducoesZ(LeLinhasEFD({kArquivo[2], "|C405|16032024|1|126|4600|123536,78|80,00|"}));
    errosEsperados = 1;
    {
        // another station is writing a reduction under the code the 15th's takes
        OutraEstacao outra(caminhoBanco);
        // The 15th was staged as code 8 and the 16th as code 9, so this row collides with the
        // first day only. The inner block ends the other connection before the checks read the
        // tables.
        outra.Executa("insert into ACEM14RZ (RZCODIGO, MELOCAL, RZDATA) values (8, '01', '2024-03-15')");
        Grava();
    }
    // The reduction row fails after other parts of the day may have been written, so the document,
    // the items and the marks on the coupon items must all be gone, and the staged day must be
    // back with both breakdown rows.
    EXPECT_EQ(Conta("ACEM1401", "where SERIE_DOC = 'RZ' and cast(DATA as date) = '2024-03-15'"), 0);
    EXPECT_EQ(Conta("ACEM14IT", "where SERIE = 'RZ' and cast(DATA as date) = '2024-03-15'"), 0);
    EXPECT_EQ(Conta("ACEM14RZTM", "where RZTMCODIGO = 8"), 1);
    EXPECT_EQ(Conta("ACEM14RZTMIT", "where RZTMITCODIGO = 8"), 2);
    EXPECT_EQ(Conta("ACEM14IT", "where SERIE = '03' and RZCODIGO is not null and cast(DATA as date) = '2024-03-15'"), 0);
    // The failure does not end the run: the next day is written under its own code, 9.
    EXPECT_EQ(Conta("ACEM1401", "where SERIE_DOC = 'RZ' and cast(DATA as date) = '2024-03-16'"), 1);
    EXPECT_EQ(Conta("ACEM14RZ", "where RZCODIGO = 9"), 1);
    EXPECT_TRUE(tela->MessageTexts().join("\n").contains("Falha na gravação do documento.\rErro: "));
}

TEST_F(ReducaoZ, ParadaEntreDoisDiasGuardaOsGravadosEDeixaOsDemais)
{
    // four staged days, each with its coupons adding up; the stop pressed at the third move of the progress
    // window, once the second day is under way: the days 15 and 16 are written whole, 17 and 18 stay staged
    QStringList linhas{kArquivo[2]};
    const char* const dias[] = {"2024-03-16", "2024-03-17", "2024-03-18"};
    for (int i = 0; i < 3; ++i) {
        // Each added day needs a coupon equal to its gross sale, or it would stay staged for that
        // reason and hide the effect of the stop. The first round gives 16 March with CRZ 126.
        Cupom(3 + i, "80.00", dias[i]);
        linhas << "|C405|" + QString::number(16 + i) + "032024|1|" + QString::number(126 + i) + "|4600|123536,78|80,00|";
    }
    ImportaReducoesZ(LeLinhasEFD(linhas));
    ASSERT_EQ(Conta("ACEM14RZTM"), 4);
    // Has to be set before Grava, which does not return until the run ends or is stopped.
    tela->StopProgressAt(3);
    Grava();
    QList<int> posicoes;
    for (const ui::ProgressShown& p : tela->Progress()) {
        EXPECT_EQ(p.window, "fmProgresso");
        EXPECT_TRUE(p.modal) << p.text.toStdString();
        EXPECT_EQ(p.maximum, 4);
        posicoes << p.position;
    }
    // The window starts at 0 and moves once for each day, so the third position is 2. Nothing
    // comes after it, which matches the "2 de 4" of the message.
    EXPECT_EQ(posicoes, (QList<int>{0, 1, 2}));
    ASSERT_NE(fmProgresso, nullptr);
    // The progress window still exists after the stop but must no longer be on screen.
    EXPECT_FALSE(fmProgresso->isVisible());
    EXPECT_EQ(Coluna("select extract(day from DATA) from ACEM1401 where SERIE_DOC = 'RZ' order by DATA"),
              (QStringList{"15", "16"}));
    // The date condition leaves out the February reduction stored by the fixture.
    EXPECT_EQ(Conta("ACEM14RZ", "where RZDATA >= '2024-03-01'"), 2);
    EXPECT_EQ(Coluna("select extract(day from RZTMDTDOC) from ACEM14RZTM order by RZTMDTDOC"),
              (QStringList{"17", "18"}));
    EXPECT_EQ(tela->LastMessage(), "Gravação interrompida pelo usuário: 2 de 4 dias verificados.\rOs demais dias "
                                   "continuam na importação; execute-a novamente para concluir.");
}

TEST_F(ReducaoZ, SemConfiguracaoNadaEGravado)
{
    // The same configuration without the till. The import still works without it; the writing step
    // refuses to start.
    Configuracao(R"(<ROW CFOpCodigo="05929" CFClCodigo="00009" CFFilial="02"/>)");
    Importa();
    EXPECT_THROW(Grava(), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), "Não foi Possível carregar informações do Cupom.");
    EXPECT_EQ(Conta("ACEM1401", "where SERIE_DOC = 'RZ'"), 0);
}

TEST_F(ReducaoZ, AJanelaImportaOArquivoEMostraOPeriodo)
{
    QFile f(pasta.filePath("efd.txt"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(kArquivo.join("\r\n").toLatin1());
    f.close();
    fmPreReducaoZ = new TfmPreReducaoZ();
    fmPreReducaoZ->BindGlobal(&fmPreReducaoZ);
    fmPreReducaoZ->Show();
    // Before any import the period begins yesterday, so the dates checked further down can only
    // have come from the file's 0000 record.
    EXPECT_EQ(fmPreReducaoZ->Inicio().text(), QDate::currentDate().addDays(-1).toString("dd/MM/yy"));
    // The answer is queued before the click, because the click itself opens the file dialog and
    // waits for it.
    tela->AnswerOpenFile(f.fileName());
    fmPreReducaoZ->btImportarClick();
    EXPECT_EQ(fmPreReducaoZ->Inicio().text(), "01/03/24");
    EXPECT_EQ(fmPreReducaoZ->Fim().text(), "31/03/24");
    EXPECT_EQ(dmOut->quPreRedZ.RecordCount(), 1);
    EXPECT_EQ(dmOut->quPreRedZIt.RecordCount(), 2);
    EXPECT_EQ(dmOut->quRzSaidas.RecordCount(), 2);
    Retrato(*fmPreReducaoZ, "reducao_z");
    // a cancelled dialog still empties staging, as it always did
    tela->Cancel(ui::PromptKind::OpenFile);
    EXPECT_THROW(fmPreReducaoZ->btImportarClick(), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), "Informar o arquivo a ser importado.");
    // The earlier import had staged a day, so an empty table shows that staging was cleared before
    // the dialog was cancelled.
    EXPECT_EQ(Conta("ACEM14RZTM"), 0);
}

} // namespace
