// A return entered into stock without an invoice: the entry document and its items as one unit, the number
// chosen under the series' lock or typed and checked, the serials bound, the receivables after the commit.
#include "BancoDevolucao.h"
#include "support/OutraEstacao.h"
#include "fiscal/dmFiscal.h"
#include "invoicing/uNotaFiscalRegras.h"
#include "platform/os/Settings.h"

namespace {

// Adds a competing document to the return fixture; the tests then enter return 7 into stock and
// read header, items, stock and serials back.
class EstoqueDevolucao : public BancoDevolucao {
public:
    // an entry document already in another branch
    void DocumentoExistente(const QString& numero, const QString& serie)
    {
        // The number goes in unquoted, as a numeric literal, while the series is quoted. Operation
        // 12 and branch 02 differ from the 11 and 01 that the entry of return 7 uses.
        Executa(QString("insert into ACEM1401 (DOCUMENTO, SERIE_DOC, COD_CLI, OPERACAO_DOC, LOCAL_DOC, DATA) values "
                        "(%1, '%2', '00007', '12', '02', current_date)")
                    .arg(numero, serie));
    }
};

TEST_F(EstoqueDevolucao, AutomaticaNumeraPelaSerieEDaEntrada)
{
    // Document 4 of series 1 belongs to branch 02, yet the entry gets 5: the number follows the
    // series across branches.
    DocumentoExistente("4", "1");
    Carrega(7);
    tela->AnswerQuestion("Abrir", "Entrada no estoque realizada com sucesso!\rDocumento: 000005");
    dev->EntrarMercadoriaEstoque(false);
    // The scripted answer matches only part of the question, so the history is searched for the
    // series and for the exact pair of buttons as well.
    bool pergunta = false;
    for (const ui::Shown& s : tela->History())
        pergunta = pergunta || (s.text.contains("Documento: 000005") && s.text.contains("Série: 1") &&
                                s.buttons == QStringList{"OK", "Abrir"});
    EXPECT_TRUE(pergunta);
    // Template for the header checks: each one puts its own column in place of %1 and reads the
    // same row, document 5 of series 1.
    const QString cab = "select %1 from ACEM1401 where DOCUMENTO = 5 and SERIE_DOC = '1'";
    EXPECT_EQ(Valor(cab.arg("COD_CLI")).toString(), "00007");
    EXPECT_EQ(Valor(cab.arg("OPERACAO_DOC")).toString().trimmed(), "11");
    EXPECT_EQ(Valor(cab.arg("LOCAL_DOC")).toString(), "01");
    EXPECT_EQ(Valor(cab.arg("COD_PEDIDO")).toString(), "7");
    EXPECT_DOUBLE_EQ(Valor(cab.arg("FRETE")).toDouble(), 5.00);
    EXPECT_TRUE(Valor(cab.arg("FRETE1_2")).toString().isEmpty());
    EXPECT_DOUBLE_EQ(Valor(cab.arg("QTDE_ANTERIOR_BALANCO")).toDouble(), 123);
    EXPECT_EQ(Valor(cab.arg("MENFEIDNOTAREFERENTE")).toString(), "35250300000000000000550010000001231000001230");
    // Each line shows its own sequence, the return item's sequence and the return's code. A null
    // in one of these columns would drop the line from the list, since list() skips nulls.
    EXPECT_EQ(Valor("select list(SEQUENCIA || ':' || VEITSEQUENCIA || ':' || DECODIGO || ':' || OBSERVACAO_PRODUTO) "
                    "from ACEM14IT where DOCUMENTO = 5")
                  .toString(),
              "1:1:7:Entrada p/ Devolução,2:2:7:Entrada p/ Devolução");
    // Both products start at 50 and each item returns two units, hence 52.
    EXPECT_DOUBLE_EQ(Valor("select ESTOQUE from ACEC1101 where CODIGO = 'P1'").toDouble(), 52);
    EXPECT_DOUBLE_EQ(Valor("select ESTOQUE from ACEC1101 where CODIGO = 'P2'").toDouble(), 52);
    // "E" records that the return has entered stock; the queue later refuses a return carrying it.
    EXPECT_EQ(Valor("select DEFILAIMPRESSAO from ADEC01DE where DECODIGO = 7").toString(), "E");
    // The movement dataset must stand on the new document when the entry ends, whichever button
    // was chosen.
    EXPECT_EQ(dmFiscal()->quMov.FieldByName("DOCUMENTO").AsInteger(), 5);
    tela->Clear();
}

TEST_F(EstoqueDevolucao, SerieAutomaticaEItemSemQuantidade)
{
    Empresa("DVSERIEAUTOMATICA = 'DV'");
    ItemDevolucao(7, 3, "P3", 0, 5.00, 0, 0);
    Carrega(7);
    tela->AnswerQuestion("OK");
    dev->EntrarMercadoriaEstoque(false);
    EXPECT_EQ(Valor("select list(SEQUENCIA) from ACEM14IT where SERIE = 'DV'").toString(), "1,2");
    tela->Clear();
}

// One number and series as typed by the clerk, with either the refusal expected or the header that
// must result.
struct CasoDigitado {
    const char* nome;
    const char* numero;
    const char* serie;
    const char* mensagem;          // empty: the entry is made
    const char* documento;         // the header written (number, series, MENFEDOCUMENTO, MENFESERIE)
};
class Digitado : public EstoqueDevolucao, public ::testing::WithParamInterface<CasoDigitado> {};

TEST_P(Digitado, NumeroESerie)
{
    const CasoDigitado& c = GetParam();
    DocumentoExistente("321", "7");
    // Moves the existing 321/7 to the entry's own operation and branch, so that typing the same
    // pair again is a real clash; as created, it would sit under operation 12 in branch 02.
    Executa("update ACEM1401 set OPERACAO_DOC = '11', LOCAL_DOC = '01'");
    Carrega(7);
    // The answers are used in the order given: the number is asked first, then the series.
    tela->AnswerText(c.numero).AnswerText(c.serie);
    if (*c.mensagem) {
        EXPECT_THROW(dev->EntrarMercadoriaEstoque(true), db::EAbort);
        EXPECT_EQ(tela->LastMessage(), c.mensagem);
        // A refusal must leave just the document inserted above and no items, so nothing may be
        // written before the checks pass.
        EXPECT_EQ(Conta("select count(*) from ACEM1401"), 1);
        EXPECT_EQ(Conta("select count(*) from ACEM14IT"), 0);
    } else {
        tela->AnswerQuestion("OK");
        dev->EntrarMercadoriaEstoque(true);
        // COD_PEDIDO picks out the new entry, as the existing document has none. The coalesce
        // calls keep a null electronic number or series from turning the whole text into null.
        EXPECT_EQ(Valor("select lpad(DOCUMENTO, 6, '0') || '/' || SERIE_DOC || '/' || coalesce(MENFEDOCUMENTO, '') || '/' "
                        "|| coalesce(MENFESERIE, '') from ACEM1401 where COD_PEDIDO = '7'")
                      .toString(),
                  c.documento);
    }
    tela->Clear();
}
// Longer input is kept whole in the MENFE columns: 000000123 leaves DOCUMENTO reading 000000, and
// series 001 leaves SERIE_DOC as 00. The empty number and the one with a letter give messages that
// differ in one capital, and the comparison is exact.
INSTANTIATE_TEST_SUITE_P(
    Casos, Digitado,
    ::testing::Values(CasoDigitado{"seis_digitos", "123", "1", "", "000123/1//"},
                      CasoDigitado{"nove_digitos", "000000123", "1", "", "000000/1/000000123/"},
                      CasoDigitado{"serie_de_tres", "124", "001", "", "000124/00//001"},
                      CasoDigitado{"serie_longa", "125", "ABCD", "Série inválida", ""},
                      CasoDigitado{"numero_vazio", "", "1", "Documento inválido", ""},
                      CasoDigitado{"numero_com_letra", "12A", "1", "Documento Inválido", ""},
                      CasoDigitado{"par_em_uso", "321", "7", "Documento e série já existem para esse fornecedor já existem.",
                                   ""}),
    [](const auto& i) { return std::string(i.param.nome); });

TEST_F(EstoqueDevolucao, VerificarItensRecusaASegundaEntrada)
{
    // With this setting a return that was already entered is refused, and the second call stops
    // before it asks anything, so only the first needs an "OK".
    Empresa("DVVERITEM = 'S'");
    Carrega(7);
    tela->AnswerQuestion("OK");
    dev->EntrarMercadoriaEstoque(false);
    Carrega(7);
    EXPECT_THROW(dev->EntrarMercadoriaEstoque(false), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), "Pedido já devolvido!");
    EXPECT_EQ(Conta("select count(*) from ACEM1401"), 1);
    tela->Clear();
}

TEST_F(EstoqueDevolucao, LotesLigadosALinhaDaEntrada)
{
    Empresa("UGNSPORUNIDADE = 'L'");
    // The serial hangs on item 2 of the return, product P2, and has no entry document yet.
    Executa("insert into AUGC50NS (NSCODIGO, DECODIGO, NSNUMERO, PRCODIGO, DEITSEQUENCIA, NSSTATUS) values "
            "(gen_id(GEN_NSCODIGO, 1), 7, 'L7', 'P2', 2, 'D')");
    Carrega(7);
    tela->AnswerQuestion("OK");
    dev->EntrarMercadoriaEstoque(false);
    // No header exists beforehand, so the entry takes number 1 of series 1.
    EXPECT_EQ(Conta("select count(*) from AUGC50NS where MEDOCUMENTO = 1 and MESERIE = '1' and NSNUMERO = 'L7'"), 1);
    EXPECT_EQ(Valor("select list(distinct MEITSEQUENCIA) from AUGC50NS where DECODIGO = 7 and MEDOCUMENTO is not null")
                  .toString(),
              "2");
    tela->Clear();
}

TEST_F(EstoqueDevolucao, NumeracaoPresaPorOutraEstacaoNaoGravaNada)
{
    // A wait of zero makes the attempt give up at once instead of holding the test for the usual
    // time.
    os::WriteSetting("Software/Drave/Mor3/NotaFiscal\\EsperaTravaSerie", 0);
    // The lock is a row lock, so the row for series 1 has to exist before the other station can
    // hold it.
    Executa("insert into ACEM14TRAVA (SERIE_DOC, LOCAL_DOC) values ('1', '')");
    OutraEstacao outra(caminhoBanco);
    // Setting the column to itself changes no data, but the second connection keeps the row locked
    // while its transaction stays open.
    outra.Executa("update ACEM14TRAVA set LOCAL_DOC = LOCAL_DOC where SERIE_DOC = '1'");
    Carrega(7);
    EXPECT_THROW(dev->EntrarMercadoriaEstoque(false), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), "Outra estação está gerando notas fiscais desta série. Tente novamente.");
    // The lock is taken before anything is written, so the refusal leaves no header and the return
    // is not marked as entered.
    EXPECT_EQ(Conta("select count(*) from ACEM1401"), 0);
    EXPECT_NE(Valor("select DEFILAIMPRESSAO from ADEC01DE where DECODIGO = 7").toString(), "E");
    // The setting is stored outside the test's database, so the normal wait is put back for the
    // tests that follow.
    os::WriteSetting("Software/Drave/Mor3/NotaFiscal\\EsperaTravaSerie", 10000);
    tela->Clear();
}

TEST_F(EstoqueDevolucao, FalhaNumItemDesfazAEntradaENaoAcertaReceber)
{
    // a stray line holds the key the second item would take
    Executa("insert into ACEM14IT (DOCUMENTO, SERIE, COD_CLI, COD_OP, MELOCAL, SEQUENCIA, CODIGOPRODUTO) values "
            "(1, '1', '00007', '11', '01', 2, 'P4')");
    Carrega(7);
    EXPECT_ANY_THROW(dev->EntrarMercadoriaEstoque(false));
    EXPECT_EQ(Conta("select count(*) from ACEM1401"), 0);
    // The one line left is the stray; the entry's own first line was undone together with its
    // header.
    EXPECT_EQ(Conta("select count(*) from ACEM14IT"), 1);
    // The stock is moved within the same transaction, so P1 is back at 50 even though its line had
    // been written before the failure.
    EXPECT_DOUBLE_EQ(Valor("select ESTOQUE from ACEC1101 where CODIGO = 'P1'").toDouble(), 50);
    EXPECT_NE(Valor("select DEFILAIMPRESSAO from ADEC01DE where DECODIGO = 7").toString(), "E");
    // The receivables are settled only after the commit, so a failed entry never reaches them.
    EXPECT_TRUE(devolucoesReceber.isEmpty());
    tela->Clear();
}

} // namespace
