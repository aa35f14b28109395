// The entry invoices of a queued return: numbered, taxed and totalled as one unit from the return's claim,
// with the stock back in, the return out of the queue and its serials carried over.
#include "BancoDevolucao.h"
#include "support/OutraEstacao.h"
#include "platform/siblings/Siblings.h"
#include <QDate>

namespace {

// Generates the entry invoices of return 7 and checks what that leaves in the database: headers in
// ACEM1401, lines in ACEM14IT, stock, the queue flag DEFILAIMPRESSAO, the log and the serial
// numbers. Most tests set company parameters or extra rows first and then call GeraEntrada, which
// reports success or failure. Two tests run the search and the generate click themselves, because
// the return has to change hands between those two steps. With the fixture's parameters each of
// the two items gets its own note, numbered 1 and 2.
class NotaDevolucao : public BancoDevolucao {};

TEST_F(NotaDevolucao, DuasNotasUmaPorItemComEstoqueEFila)
{
    ASSERT_TRUE(GeraEntrada(7));
    EXPECT_EQ(Conta("select count(*) from ACEM1401 where ENTRADA_SAIDA = 'E'"), 2);
    // %1 takes the column and %2 the note number, filled by two arg calls in that order.
    const QString cab = "select %1 from ACEM1401 where DOCUMENTO = %2 and SERIE_DOC = '01'";
    for (int d : {1, 2}) {
        EXPECT_EQ(Valor(cab.arg("LOCAL_DOC").arg(d)).toString(), "01");
        EXPECT_EQ(Valor(cab.arg("COD_CLI").arg(d)).toString(), "00007");
        EXPECT_EQ(Valor(cab.arg("OPERACAO_DOC").arg(d)).toString().trimmed(), "11");
        EXPECT_EQ(Valor(cab.arg("COD_PEDIDO").arg(d)).toString(), "7");
        EXPECT_EQ(Valor(cab.arg("FRETE1_2").arg(d)).toString(), "1");
        // The return's reference document, kept as a number. A reference with letters such as 12A
        // gives 0, as one of the variants below checks.
        EXPECT_EQ(Valor(cab.arg("QTDE_ANTERIOR_BALANCO").arg(d)).toDouble(), 123);
        EXPECT_EQ(Valor(cab.arg("DATA").arg(d)).toDate(), QDate::currentDate().addDays(-1));
        EXPECT_EQ(Valor(cab.arg("DATA_SAIDA").arg(d)).toString(), QDate::currentDate().toString("dd/MM/yyyy"));
        EXPECT_EQ(Valor(cab.arg("OBSERVACAO_NF").arg(d)).toString(), "DEVOLUCAO CLIENTE");
        EXPECT_EQ(Valor(cab.arg("MECREDITO").arg(d)).toString(), "N");
        EXPECT_EQ(Valor(cab.arg("MEMODO").arg(d)).toString(), "D");
        EXPECT_EQ(Valor(cab.arg("MENFEIDNOTAREFERENTE").arg(d)).toString(),
                  "35250300000000000000550010000001231000001230");
        // Header and line of a note carry the same MECHAVE, which ties them together.
        EXPECT_EQ(Valor(cab.arg("MECHAVE").arg(d)),
                  Valor(QString("select MECHAVE from ACEM14IT where DOCUMENTO = %1").arg(d)));
    }
    // The whole freight goes on the first note: 20.00 of goods plus 5.00 gives 25.00. The tax is
    // taken on the goods without the freight, 18% of 20.00 = 3.60.
    EXPECT_DOUBLE_EQ(Valor(cab.arg("FRETE").arg(1)).toDouble(), 5.00);
    EXPECT_DOUBLE_EQ(Valor(cab.arg("TOTAL_DOC").arg(1)).toDouble(), 25.00);
    EXPECT_DOUBLE_EQ(Valor(cab.arg("BCI").arg(1)).toDouble(), 20.00);
    EXPECT_DOUBLE_EQ(Valor(cab.arg("TOTAL_ICMS").arg(1)).toDouble(), 3.60);
    EXPECT_DOUBLE_EQ(Valor(cab.arg("MEVALORTOTALBRUTOITEM").arg(1)).toDouble(), 20.00);
    EXPECT_DOUBLE_EQ(Valor(cab.arg("MEVALORTOTALDESCONTO").arg(1)).toDouble(), 0);
    EXPECT_DOUBLE_EQ(Valor(cab.arg("FRETE").arg(2)).toDouble(), 0);
    // The second note has no freight. Its gross 100.00 less the item's discount of 10.00 gives
    // 90.00, and 18% of that is 16.20. The discount belongs to the line, so DESCONTO_GERAL stays
    // 0.
    EXPECT_DOUBLE_EQ(Valor(cab.arg("TOTAL_DOC").arg(2)).toDouble(), 90.00);
    EXPECT_DOUBLE_EQ(Valor(cab.arg("TOTAL_ICMS").arg(2)).toDouble(), 16.20);
    EXPECT_DOUBLE_EQ(Valor(cab.arg("MEVALORTOTALBRUTOITEM").arg(2)).toDouble(), 100.00);
    EXPECT_DOUBLE_EQ(Valor(cab.arg("MEVALORTOTALDESCONTO").arg(2)).toDouble(), 10.00);
    EXPECT_DOUBLE_EQ(Valor(cab.arg("DESCONTO_GERAL").arg(2)).toDouble(), 0);
    const QString lin = "select %1 from ACEM14IT where DOCUMENTO = 1";
    EXPECT_EQ(Valor(lin.arg("CODIGOPRODUTO")).toString(), "P1");
    // Lines count from 0 within each note, while VEITSEQUENCIA and VECODIGO point back to item 1
    // of return 7.
    EXPECT_EQ(Valor(lin.arg("SEQUENCIA")).toInt(), 0);
    EXPECT_DOUBLE_EQ(Valor(lin.arg("QUNATIDADEPRODUTO")).toDouble(), 2);
    EXPECT_DOUBLE_EQ(Valor(lin.arg("VALOR_TOTAL_UNIT")).toDouble(), 20.00);
    EXPECT_DOUBLE_EQ(Valor(lin.arg("MEITBASEICMS")).toDouble(), 20.00);
    EXPECT_DOUBLE_EQ(Valor(lin.arg("MEITVALORICMS")).toDouble(), 3.60);
    EXPECT_EQ(Valor(lin.arg("AUX1")).toString(), "120001");
    EXPECT_EQ(Valor(lin.arg("VEITSEQUENCIA")).toInt(), 1);
    EXPECT_EQ(Valor(lin.arg("VECODIGO")).toString(), "7");
    EXPECT_EQ(Valor(lin.arg("MEITSERVICO")).toString(), "N");
    EXPECT_DOUBLE_EQ(Valor("select MEITVALORDESCONTO from ACEM14IT where DOCUMENTO = 2").toDouble(), 10.00);
    EXPECT_DOUBLE_EQ(Valor("select MEITVALORBRUTOITEM from ACEM14IT where DOCUMENTO = 2").toDouble(), 100.00);
    // P1 starts at 50 and the 2 returned units bring it to 52.
    EXPECT_DOUBLE_EQ(Valor("select ESTOQUE from ACEC1101 where CODIGO = 'P1'").toDouble(), 52);
    EXPECT_DOUBLE_EQ(Valor("select ESTOQUE from ACEC1101 where CODIGO = 'P2'").toDouble(), 52);
    // 'S' means the return has left the queue; 'N' means it is still waiting.
    EXPECT_EQ(Valor("select DEFILAIMPRESSAO from ADEC01DE where DECODIGO = 7").toString(), "S");
    EXPECT_EQ(Conta("select count(*) from ARQLOG where ACAO in ('Inseriu Nota Fiscal nº 000001', "
                    "'Inseriu Nota Fiscal nº 000002') and TABELA = 'acem1401'"),
              2);
    EXPECT_EQ(regras->qnota.RecordCount(), 2);
    EXPECT_EQ(regras->laRegEnc, "Núm. Pedidos: 0");
}

// One variation of the same run. The two fragments are pasted into update statements, and an empty
// one skips its step; verificacao must yield a single value.
struct CasoEntrada {
    const char* nome;
    const char* empresa;       // company parameters set first
    const char* devolucao;     // the return's columns changed first
    int notas;
    const char* verificacao;   // a statement
    QVariant esperado;
};
class VariantesEntrada : public NotaDevolucao, public ::testing::WithParamInterface<CasoEntrada> {};

TEST_P(VariantesEntrada, Gera)
{
    const CasoEntrada& c = GetParam();
    if (*c.empresa)
        Empresa(c.empresa);
    if (*c.devolucao)
        Executa(QString("update ADEC01DE set %1 where DECODIGO = 7").arg(c.devolucao));
    ASSERT_TRUE(GeraEntrada(7));
    EXPECT_EQ(Conta("select count(*) from ACEM1401"), c.notas);
    // Compared as text, so the numeric or character type the database returns does not matter.
    EXPECT_EQ(Valor(c.verificacao).toString(), c.esperado.toString());
}
INSTANTIATE_TEST_SUITE_P(
    Casos, VariantesEntrada,
    ::testing::Values(
        CasoEntrada{"valor_unitario_5_sem_desconto", "VALORUNITARIONF = 5", "", 2,
                    "select cast(MEVALORTOTALBRUTOITEM as numeric(9,2)) || '/' || cast(MEVALORTOTALDESCONTO as numeric(9,2)) "
                    "from ACEM1401 where DOCUMENTO = 2",
                    "90.00/0.00"},
        CasoEntrada{"compra_nao_e_devolucao", "", "OFCODIGO = '12'", 2,
                    "select distinct MEMODO from ACEM1401", "N"},
        CasoEntrada{"frete_destinatario", "", "DETIPOFRETE = '2'", 2, "select distinct FRETE1_2 from ACEM1401", "2"},
        CasoEntrada{"referencia_com_letras", "", "DEREFERENCIADOCUMENTO = '12A'", 2,
                    "select distinct QTDE_ANTERIOR_BALANCO from ACEM1401", "0"},
        CasoEntrada{"duas_linhas_numa_nota", "PRODUTOSPORNOTAFISCAL = 2", "", 1,
                    "select cast(FRETE as numeric(9,2)) || '/' || cast(TOTAL_DOC as numeric(9,2)) || '/' || (select "
                    "list(SEQUENCIA) from ACEM14IT) from ACEM1401",
                    "5.00/115.00/0,1"}),
    [](const auto& i) { return std::string(i.param.nome); });

TEST_F(NotaDevolucao, ProdutoInexistenteDesfazTudo)
{
    // With two lines per note, three items need two notes, so the unknown product PX must also
    // undo whatever was already written for the valid items.
    Empresa("PRODUTOSPORNOTAFISCAL = 2");
    ItemDevolucao(7, 3, "PX", 1, 5.00, 0, 5.00);
    EXPECT_FALSE(GeraEntrada(7));
    EXPECT_EQ(Conta("select count(*) from ACEM1401"), 0);
    EXPECT_EQ(Conta("select count(*) from ACEM14IT"), 0);
    EXPECT_DOUBLE_EQ(Valor("select ESTOQUE from ACEC1101 where CODIGO = 'P1'").toDouble(), 50);
    // Still 'N', so the return stays in the queue and can be generated again.
    EXPECT_EQ(Valor("select DEFILAIMPRESSAO from ADEC01DE where DECODIGO = 7").toString(), "N");
    tela->Clear();
}

TEST_F(NotaDevolucao, DevolucaoRetiradaDaFilaNaoGeraNada)
{
    regras->rgTipo = 1;
    regras->edTexto = "7";
    regras->bbPesquisarClick();
    // Changed after the search has listed the return and before the click, so the click has to
    // check the queue again and not rely on the list.
    Executa("update ADEC01DE set DEFILAIMPRESSAO = 'S' where DECODIGO = 7");
    tela->AnswerQuestion("Sim", "Deseja Gerar Nota Fiscal do Pedido de Devolução");
    EXPECT_THROW(regras->bbGeraNotaClick(), db::EAbort);
    EXPECT_TRUE(tela->MessageTexts().contains(
        "Devolução foi retirada da fila de impressão enquanto aguardava a emissão da nota fiscal!"));
    EXPECT_EQ(Conta("select count(*) from ACEM1401"), 0);
    tela->Clear();
}

TEST_F(NotaDevolucao, NumerosDeSerieVaoParaAUltimaNota)
{
    Empresa("UGNSPORUNIDADE = 'S'");
    // The serial belongs to item 2, whose product P2 goes on note 2; that is why note 2 must
    // receive it, with the return's customer and operation.
    Executa("insert into AUGC50NS (NSCODIGO, DECODIGO, NSMOVIMENTO, NSNUMERO, PRCODIGO, DEITSEQUENCIA, NSSTATUS) values "
            "(gen_id(GEN_NSCODIGO, 1), 7, 'N', 'SN1', 'P2', 2, 'D')");
    ASSERT_TRUE(GeraEntrada(7));
    EXPECT_EQ(Conta("select count(*) from AUGC50NS where MEDOCUMENTO = 2 and MESERIE = '01' and CLCODIGO = '00007' and "
                    "OFCODIGO = '11' and MELOCAL = '01' and NSNUMERO = 'SN1'"),
              1);
    EXPECT_EQ(Conta("select count(*) from AUGC50NS where DECODIGO = 7 and NSSTATUS <> 'I'"), 0);
}

TEST_F(NotaDevolucao, LotesGuardamOStatusEALinha)
{
    Empresa("UGNSPORUNIDADE = 'L'");
    Executa("insert into AUGC50NS (NSCODIGO, DECODIGO, NSMOVIMENTO, NSNUMERO, PRCODIGO, DEITSEQUENCIA, NSSTATUS) values "
            "(gen_id(GEN_NSCODIGO, 1), 7, 'N', 'L1', 'P2', 2, 'D')");
    ASSERT_TRUE(GeraEntrada(7));
    EXPECT_EQ(Valor("select NSSTATUS from AUGC50NS where MEDOCUMENTO = 2").toString(), "E");
    // The line number within note 2, which starts at 0 again, and not the return's item number 2.
    EXPECT_EQ(Valor("select MEITSEQUENCIA from AUGC50NS where MEDOCUMENTO = 2").toInt(), 0);
}

TEST_F(NotaDevolucao, AplicacaoPorContratoChamaOPacoteAuxiliar)
{
    Empresa("PRAPLICACAO = 'C'");
    Executa("insert into ACEC1401 (CODIGO, DESCRICAO, LEORIGEM) values ('002', 'ORIGEM', 'S')");
    siblings::Recorder gravador;
    // The answer is registered before the run, since the call to the sibling package happens while
    // the notes are generated.
    gravador.AnswerWith("Mor3Out70", "InserirRegistroNumerosSerieProduto", QVariant());
    ASSERT_TRUE(GeraEntrada(7));
    const auto chamadas = gravador.CallsOf("Mor3Out70", "InserirRegistroNumerosSerieProduto");
    // Two notes but one call, for P2 on note 000002. ASSERT is needed here because front() on an
    // empty list is undefined.
    ASSERT_EQ(chamadas.size(), 1);
    const QVariantList a = chamadas.front().args;
    EXPECT_EQ(a.value(1).toString(), "P2");
    EXPECT_EQ(a.value(2).toString(), "D");
    EXPECT_EQ(a.value(3).toString(), "01");
    EXPECT_EQ(a.value(4).toString(), "01");
    EXPECT_EQ(a.value(5).toString().trimmed(), "11");
    EXPECT_EQ(a.value(6).toString(), "00007");
    EXPECT_EQ(a.value(7).toString(), "000002");
    EXPECT_EQ(a.value(8).toString(), "Movimento de Entrada");
    EXPECT_EQ(a.value(9).toString(), "002");
}

} // namespace

namespace {

TEST_F(NotaDevolucao, OutraEstacaoSegurandoADevolucaoNaoGeraNada)
{
    regras->rgTipo = 1;
    regras->edTexto = "7";
    regras->bbPesquisarClick();
    OutraEstacao outra(caminhoBanco);
    // Writes the column back to itself: no value changes, but the open transaction holds the row.
    // The click must then give up with the same message as for a return that has left the queue,
    // and write nothing.
    outra.Executa("update ADEC01DE set DEOBSERVACAO = DEOBSERVACAO where DECODIGO = 7");
    tela->AnswerQuestion("Sim", "Deseja Gerar Nota Fiscal do Pedido de Devolução");
    EXPECT_THROW(regras->bbGeraNotaClick(), db::EAbort);
    EXPECT_TRUE(tela->MessageTexts().contains(
        "Devolução foi retirada da fila de impressão enquanto aguardava a emissão da nota fiscal!"));
    outra.Desfaz();
    EXPECT_EQ(Conta("select count(*) from ACEM1401"), 0);
    EXPECT_EQ(Conta("select count(*) from ACEM14IT"), 0);
    tela->Clear();
}

} // namespace
