// Documents written by statement: numbering, header and item creation, the extra item columns, the loaders.
#include "BancoDocumentos.h"
#include "fiscal/uServicosFinanceiro.h"
#include "core/uSessao.h"
#include "platform/db/Errors.h"
#include "support/OutraEstacao.h"
#include <QDate>
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTextStream>
#include <QTime>
#include <gtest/gtest.h>
#include <set>
#include <thread>
#include <vector>
#include <QChar>

namespace {

// Fixed, because the tests compare stored dates with it, once as the text 10/03/2026.
const QDate diaDocumento(2026, 3, 10);

// Fixture for creating and numbering documents. Cabecalho plants headers by SQL to set up the
// numbers already taken, while Novo and Item fill the structures that go through the code under
// test. Proximo asks for a number without creating a document.
class Documentos : public BancoDocumentos {
protected:
    void SetUp() override
    {
        BancoDocumentos::SetUp();
        Operacao(1, "TIPO_OP = '1'");
        Cliente("00001");
        Produto("P1", "ESTOQUE = 0");
    }
    // Bypasses the numbering, so a test can take whatever number it needs. The extra update
    // matches document and series but not branch, so it would also change the same number in
    // another branch.
    void Cabecalho(int numero, const QString& serie, const QString& filial = "01", const QString& extra = {})
    {
        Executa(QString("insert into ACEM1401 (DOCUMENTO, SERIE_DOC, LOCAL_DOC, COD_CLI, OPERACAO_DOC, DATA) values"
                        " (%1, '%2', '%3', '00001', 1, '2026-03-01')").arg(numero).arg(serie, filial));
        if (!extra.isEmpty())
            Executa(QString("update ACEM1401 set %1 where DOCUMENTO = %2 and SERIE_DOC = '%3'")
                        .arg(extra).arg(numero).arg(serie));
    }
    // An item of the fixture's customer, operation 1, series 01 and branch 01 on the document's day.
    static ItemDocumentoNovo Item(const QString& documento, const QString& produto, int sequencia, double quantidade)
    {
        // Fields not set here, such as the time, price and extra columns, keep the structure's
        // defaults; tests set them as needed.
        ItemDocumentoNovo i;
        i.filial = "01";
        i.documento = documento;
        i.sequencia = sequencia;
        i.quantidade = quantidade;
        i.cliente = "00001";
        i.data = diaDocumento;
        i.serie = "01";
        i.operacao = "1";
        i.produto = produto;
        return i;
    }
    QString Proximo(const QString& serie, const QString& cupom = {}, bool consumir = true,
                    const QString& filial = "01")
    {
        // numero starts empty, so an empty return means the call left it untouched. With consumir
        // false a pre-defined number is not handed out.
        QString numero, origem;
        Fiscal().RetornaProximoDocumentoAcem1401(numero, origem, serie, filial, "1", "00001", cupom, consumir);
        return numero;
    }
    DocumentoNovo Novo()
    {
        // No document number is given: InseriDocumentoAcem1401 draws one and returns it, or
        // returns an empty string when the header is refused. The branch is also left unset.
        DocumentoNovo d;
        d.data = diaDocumento;
        d.serie = "01";
        d.entradaSaida = "S";
        d.cliente = "00001";
        d.operacao = "1";
        d.totalDocumento = 100;
        return d;
    }
};

TEST_F(Documentos, MaiorNumeroMaisUm)
{
    EXPECT_EQ(Proximo("01"), "000001");
    Cabecalho(123, "01");
    Cabecalho(900, "01", "02");   // another branch
    // Numbering is per branch: 123 + 1 gives 124, padded to six digits, and the 900 of branch 02
    // does not count.
    EXPECT_EQ(Proximo("01"), "000124");
}

TEST_F(Documentos, NumeroPreDefinidoServeUmaVez)
{
    Cabecalho(7, "01");
    Empresa("ULT_NF = '500'");
    EXPECT_EQ(Proximo("01", {}, false), QString());   // not consumed: the caller's value stays
    // The pre-defined number comes back as typed, without padding, and its column is cleared. The
    // next call returns to the highest stored number plus one, 7 + 1, because no header was saved
    // with 500.
    EXPECT_EQ(Proximo("01"), "500");
    EXPECT_TRUE(Valor("select ULT_NF from EA where CODIGO = '01'").isNull());
    EXPECT_EQ(Proximo("01"), "000008");
}

TEST_F(Documentos, NumeroPreDefinidoComLacuna)
{
    for (int n : {500, 501, 502})
        Cabecalho(n, "01");
    Empresa("ULT_NF = '500', NFLACUNA = 'S'");
    // 500, 501 and 502 are taken, so the search moves on to the first free number, 503. With
    // NFLACUNA = 'S' the column keeps the number found instead of being cleared.
    EXPECT_EQ(Proximo("01"), "000503");
    dm->IBTransaction1.CommitRetaining();
    EXPECT_EQ(Valor("select ULT_NF from EA where CODIGO = '01'").toString(), "000503");

    // A value that is not a number aborts with a message instead of falling back to the highest
    // number.
    Empresa("ULT_NF = '5a'");
    EXPECT_THROW(Proximo("01"), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), "Número da próxima Nota Fiscal informada nos dados da empresa inválido!");
}

TEST_F(Documentos, ContadorPorImpressora)
{
    Empresa("NFNUMEROPORIMPRESSORA = 'S'");
    QStringList layout;
    // 247 empty entries put the counter's path at index 247, the 248th line of the file.
    for (int i = 0; i < 247; ++i)
        layout << QString();
    // Written with a backslash and capitals while the folder and file below are lower case, so the
    // path has to be resolved across both differences.
    layout << "Contadores\\Impressora1.txt";
    ASSERT_TRUE(QDir(Pasta()).mkpath("contadores"));
    ASSERT_TRUE(GravarLinhasArquivo(Pasta() + "ACINF.INI", layout));
    QStringList contador;
    for (int i = 0; i < 246; ++i)
        contador << "linha " + QString::number(i);
    contador << "41" << "depois";
    const QString arquivo = Pasta() + "contadores/impressora1.txt";
    ASSERT_TRUE(GravarLinhasArquivo(arquivo, contador));

    EXPECT_EQ(Proximo("01"), "000042");
    const QStringList lido = LerLinhasArquivo(arquivo);
    EXPECT_EQ(lido.value(246), "000042");
    EXPECT_EQ(lido.value(0), "linha 0");
    EXPECT_EQ(lido.value(247), "depois");
    // electronic series do not use the counter
    EXPECT_EQ(Proximo("E1"), "000001");

    // a line that is not a number: no number and the file as it was
    contador[246] = "4x";
    ASSERT_TRUE(GravarLinhasArquivo(arquivo, contador));
    EXPECT_ANY_THROW(Proximo("01"));
    EXPECT_EQ(LerLinhasArquivo(arquivo).value(246), "4x");
    // nor is one whose next number the documents' INTEGER column cannot hold
    contador[246] = "2147483647";
    ASSERT_TRUE(GravarLinhasArquivo(arquivo, contador));
    // Caught by hand rather than with EXPECT_THROW, because the message is checked too. 2147483647
    // itself fits the column, but the next number would not.
    try {
        ProximoNumeroContador(arquivo);
        ADD_FAILURE() << "no refusal";
    } catch (const db::EDatabaseError& e) {
        EXPECT_EQ(e.Message(), "O valor \"2147483647\" da linha 247 do arquivo " + arquivo +
                                   " (o próximo número) passa do limite da coluna (2.147.483.647).");
    }
    EXPECT_EQ(LerLinhasArquivo(arquivo).value(246), "2147483647");
}

TEST_F(Documentos, ContadorNaoRepeteNumeroEntreEstacoes)
{
    const QString arquivo = Pasta() + "contador.txt";
    std::vector<QString> a, b;
    // Two threads stand in for two stations, drawing 40 numbers each. Each fills its own vector,
    // so the counter file is all they share.
    auto estacao = [&](std::vector<QString>& numeros) {
        for (int i = 0; i < 40; ++i)
            numeros.push_back(ProximoNumeroContador(arquivo));
    };
    // std::ref is needed because std::thread copies its arguments, and the lambda takes the vector
    // by non-const reference.
    std::thread t1(estacao, std::ref(a)), t2(estacao, std::ref(b));
    t1.join();
    t2.join();
    std::set<QString> todos(a.begin(), a.end());
    todos.insert(b.begin(), b.end());
    // The set drops duplicates, so 80 entries mean that no number was drawn twice. The final
    // 000080 also shows that none was skipped, counting from a file this test does not create.
    EXPECT_EQ(todos.size(), 80u);
    EXPECT_EQ(LerLinhasArquivo(arquivo).value(246), "000080");
}

TEST_F(Documentos, CupomComViolacaoDeChave)
{
    Empresa("NFVIOLACAOCHAVE = 'S', PVSERIE = 'PV'");
    // The coupon's own number is used while it is free. Once 50 is taken, the highest of the
    // series plus one replaces it, 60 + 1 = 61, and a VCHAVE note records the change.
    EXPECT_EQ(Proximo("03", "000050"), "000050");
    Cabecalho(50, "03");
    Cabecalho(60, "03");
    EXPECT_EQ(Proximo("03", "000050"), "000061");
    const QStringList notas = QDir(Pasta()).entryList({"VCHAVE*.txt"}, QDir::Files);
    // Exactly one note: the first call, which kept the coupon's number, wrote none.
    ASSERT_EQ(notas.size(), 1);
    EXPECT_TRUE(LerLinhasArquivo(Pasta() + notas.first()).join("\n").startsWith("Número gerado:000061"));
    // series "F": always the highest of the series plus one
    Cabecalho(9, "F");
    EXPECT_EQ(Proximo("F", "000003"), "000010");
}

TEST_F(Documentos, NumeroDeImpressao)
{
    Empresa("NFDADOSRODAPE = 'S'");
    // Documents 1 to 5 get print numbers 00000011 to 00000015.
    for (int n = 1; n <= 5; ++n)
        Cabecalho(n, "01", "01", QString("MENUMEROIMPRESSAO = '%1'").arg(n + 10, 8, 10, QChar('0')));
    // The answers are queued before the call that asks for them. With 12 typed, documents 3, 4 and
    // 5 (13, 14 and 15) are above it, hence the 3 in the question; answering "Sim" resets them to
    // zeros. Document 2 already holds 12, is not above it and keeps it.
    tela->AnswerMaskedText("00000012");
    tela->AnswerQuestion("Sim", "Há 3 documentos com numeração maior que a informada.");
    Fiscal().NFSalvarNumeroImpressao("000001", "01", "01", "1", "00001", true);
    EXPECT_EQ(Valor("select MENUMEROIMPRESSAO from ACEM1401 where DOCUMENTO = 1").toString(), "00000012");
    EXPECT_EQ(Valor("select count(*) from ACEM1401 where MENUMEROIMPRESSAO = '00000000'").toInt(), 3);
    // another series: nothing happens
    Fiscal().NFSalvarNumeroImpressao("000002", "01", "02", "1", "00001", false);
    EXPECT_EQ(Valor("select MENUMEROIMPRESSAO from ACEM1401 where DOCUMENTO = 2").toString(), "00000012");
}

TEST_F(Documentos, ChaveDeDocumentoDeOutraEstacaoAindaSemConfirmarNaoSeRepete)
{
    ASSERT_EQ(Fiscal().InseriDocumentoAcem1401(Novo()), "000001");
    dm->ConfirmaRetendo();
    // another station of this program drew its document's key and has not committed the document
    test::OutraEstacao outra(caminhoBanco);
    // A generator's steps are outside transaction control, so this key is used up although its row
    // is still uncommitted. A key taken as the highest visible MECHAVE plus one would repeat it.
    outra.Executa("insert into ACEM1401 (DOCUMENTO, SERIE_DOC, LOCAL_DOC, COD_CLI, OPERACAO_DOC, MECHAVE) values "
                  "(900, '01', '01', '00001', '1', (select gen_id(GEN_MECHAVE, 1) from RDB$DATABASE))");
    // The number is 000002, not 000901, because the other station's uncommitted 900 is not
    // visible.
    ASSERT_EQ(Fiscal().InseriDocumentoAcem1401(Novo()), "000002");
    dm->ConfirmaRetendo();
    // Committed before the count, so that all three rows are visible; a repeated key would give 2.
    outra.Confirma();
    EXPECT_EQ(Valor("select count(distinct MECHAVE) from ACEM1401").toInt(), 3);
}

TEST_F(Documentos, CriaCabecalhoEItem)
{
    DocumentoNovo d = Novo();
    // A blank branch is stored as 01.
    d.filial = " ";
    const QString numero = Fiscal().InseriDocumentoAcem1401(d);
    ASSERT_EQ(numero, "000001");
    EXPECT_EQ(Valor("select LOCAL_DOC from ACEM1401 where DOCUMENTO = 1").toString(), "01");
    // The exit date is kept twice, as dd/MM/yyyy text in DATA_SAIDA and in MEDATASAIDA, which is
    // cast to a date for comparison.
    EXPECT_EQ(Valor("select DATA_SAIDA from ACEM1401 where DOCUMENTO = 1").toString(), "10/03/2026");
    EXPECT_EQ(Valor("select cast(MEDATASAIDA as date) from ACEM1401 where DOCUMENTO = 1").toDate(), diaDocumento);
    EXPECT_EQ(Valor("select MENUMEROIMPRESSAO from ACEM1401 where DOCUMENTO = 1").toString(), "00000000");
    EXPECT_DOUBLE_EQ(Valor("select MECHAVE from ACEM1401 where DOCUMENTO = 1").toDouble(), 1);
    EXPECT_EQ(Fiscal().InseriDocumentoAcem1401(Novo()), "000002");
    EXPECT_DOUBLE_EQ(Valor("select MECHAVE from ACEM1401 where DOCUMENTO = 2").toDouble(), 2);

    ItemDocumentoNovo i = Item(numero, "P1", 1, 2);
    // A negative cost is stored as 0. The IPI amount is derived from the rate and the total: 10%
    // of 200 is 20.
    i.precoCusto = -1;
    i.ipi = 10;
    i.total = 200;
    ASSERT_TRUE(Fiscal().InseriItemAcem14it(i));
    EXPECT_DOUBLE_EQ(Valor("select PCO_CUSTO from ACEM14IT where DOCUMENTO = 1").toDouble(), 0);
    EXPECT_DOUBLE_EQ(Valor("select TOTAL_IPI_ITEM from ACEM14IT where DOCUMENTO = 1").toDouble(), 20);
    EXPECT_EQ(Valor("select BAIXA from ACEM14IT where DOCUMENTO = 1").toString(), "S");

    Fiscal().CarregarDocumento(numero, "00001", "01", "1", "01");
    ASSERT_TRUE(Fiscal().quMov.Active());
    EXPECT_EQ(Fiscal().quMov.RecordCount(), 1);
    EXPECT_EQ(Fiscal().quMov.FieldByName("TIPO_OP").AsString(), "1");
    Fiscal().CarregaDocumentoItem(numero, "00001", "01", "1", "01", true);
    ASSERT_TRUE(Fiscal().quMovItem.Active());
    EXPECT_EQ(Fiscal().quMovItem.RecordCount(), 1);
    EXPECT_EQ(Fiscal().quMovItem.FieldByName("DescricaoProduto").AsString(), "PRODUTO P1");
    // An empty document number leaves the dataset empty instead of keeping the item loaded before.
    Fiscal().CarregaDocumentoItem("", "00001", "01", "1", "01", true);
    EXPECT_TRUE(Fiscal().quMovItem.IsEmpty());
}

TEST_F(Documentos, CabecalhoQueNuncaGravaNaoLancaCaixa)
{
    Empresa("CXGERAAVISTA = 'S'");
    Executa("update AFVC0901 set OFGERACAIXA = 'S', XCCODIGO = '101' where COD_OP = 1");
    Executa("update AUGC0301 set CONTA_CONTABIL = '1.1' where CODIGO_CLIENTE = '00001'");
    int lancamentos = 0;
    // Replaces the cash service with a counter whose return value is the entry's code, so the
    // accepted document must end with XMCODIGO = 1.
    ServicosFinanceiro().InseriCXLancamentoCompleto = [&](const LancamentoCaixa&) { return ++lancamentos; };
    bDesligarMensagens = false;
    // a message code longer than its column: the server refuses the header
    DocumentoNovo recusado = Novo();
    recusado.mensagem = "1234";
    EXPECT_EQ(Fiscal().InseriDocumentoAcem1401(recusado), QString());
    const QStringList avisos = tela->MessageTexts();
    ASSERT_EQ(avisos.size(), 1);
    EXPECT_TRUE(avisos.first().startsWith("Não foi possível inserir documento 000001")) << avisos.first().toStdString();
    // The cash entry must follow a successful header insert; made earlier, it would remain for a
    // document that does not exist.
    EXPECT_EQ(lancamentos, 0);

    DocumentoNovo aceito = Novo();
    aceito.totalDocumento = 50;
    // The refused header did not use up its number, so this one is also 000001.
    EXPECT_EQ(Fiscal().InseriDocumentoAcem1401(aceito), "000001");
    EXPECT_EQ(lancamentos, 1);
    EXPECT_EQ(tela->LastMessage(), "Lançamento efetuado no caixa com sucesso!");
    EXPECT_EQ(Valor("select XMCODIGO from ACEM1401 where DOCUMENTO = 1").toInt(), 1);
    // The hook captures the local counter by reference, so it must be removed before the test
    // returns.
    ServicosFinanceiro().InseriCXLancamentoCompleto = nullptr;
}

TEST_F(Documentos, ColunasExtrasDoItem)
{
    ASSERT_EQ(Fiscal().InseriDocumentoAcem1401(Novo()), "000001");
    ItemDocumentoNovo i = Item("000001", "P1", 1, 1);
    // Both lists start with a comma and are paired by position: the first value goes to the first
    // column.
    i.colunasExtras = ",MEITREFERENCIALOCAL,MEITREFERENCIASEQUENCIA";
    i.valoresExtras = ",'01',3";
    ASSERT_TRUE(Fiscal().InseriItemAcem14it(i));
    EXPECT_EQ(Valor("select MEITREFERENCIALOCAL from ACEM14IT where SEQUENCIA = 1").toString(), "01");
    EXPECT_EQ(Valor("select MEITREFERENCIASEQUENCIA from ACEM14IT where SEQUENCIA = 1").toInt(), 3);

    i.sequencia = 2;
    // The text after the comma is not a plain column name, so the extras are refused with a
    // message. The item itself stays, which is why the call returns true and the count is 2.
    i.colunasExtras = ",X; drop table ACEM14IT";
    i.valoresExtras = ",1";
    ASSERT_TRUE(Fiscal().InseriItemAcem14it(i));
    EXPECT_EQ(tela->LastMessage(), "Não foi possível atualizar o item 2 do documento 000001\r\n"
                                   "Coluna ou valor inválido: X; drop table ACEM14IT");
    EXPECT_EQ(Valor("select count(*) from ACEM14IT").toInt(), 2);

    i.sequencia = 3;
    i.colunasExtras = ",AUX1";
    // Values are held to the same rule: an expression with a subselect is refused rather than run,
    // and AUX1 stays empty.
    i.valoresExtras = ",'a' || (select first 1 CODIGO from EA)";
    ASSERT_TRUE(Fiscal().InseriItemAcem14it(i));
    EXPECT_EQ(Valor("select AUX1 from ACEM14IT where SEQUENCIA = 3").toString(), QString());
    EXPECT_EQ(tela->LastMessage(), "Não foi possível atualizar o item 3 do documento 000001\r\n"
                                   "Coluna ou valor inválido: AUX1");
}

// Items of one unit share their statements: a changed extra column list is written anew, a column this
// database lacks is left out, and a bad value still stops the unit.
TEST_F(Documentos, ColunasExtrasDosItensDaUnidade)
{
    ASSERT_EQ(Fiscal().InseriDocumentoAcem1401(Novo()), "000001");
    db::Transaction& unidade = dm->IBTransaction1;
    if (!unidade.InTransaction())
        unidade.StartTransaction();
    // While this pointer is set, InseriItemAcem14it writes in the given transaction, and a bad
    // extra value raises an exception instead of showing a message.
    Fiscal().trItensUnidade = &unidade;
    ItemDocumentoNovo i = Item("000001", "P1", 0, 1);
    struct Caso {
        const char* colunas;
        const char* valores;
    };
    // The first two cases share a column list and differ in values, so a reused statement must
    // take the new values. The third changes the list and names a column the table lacks; its 7
    // must still be stored.
    const Caso casos[] = {{",MEITREFERENCIALOCAL,MEITREFERENCIASEQUENCIA", ",'01',3"},
                          {",MEITREFERENCIALOCAL,MEITREFERENCIASEQUENCIA", ",'02',4"},
                          {",MEITREFERENCIASEQUENCIA,COLUNAAUSENTE", ",7,'x'"}};
    for (const Caso& c : casos) {
        ++i.sequencia;
        i.colunasExtras = c.colunas;
        i.valoresExtras = c.valores;
        ASSERT_TRUE(Fiscal().InseriItemAcem14it(i));
    }
    // Commits the three good rows, so that the rollback after the bad value removes nothing but
    // the fourth.
    unidade.CommitRetaining();
    ++i.sequencia;
    // colunasExtras still holds the third case's list, so the expression is paired with
    // MEITREFERENCIASEQUENCIA, the column named in the error.
    i.valoresExtras = ",'a' || 'b',1";
    try {
        Fiscal().InseriItemAcem14it(i);
        ADD_FAILURE() << "the bad value was written";
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "Coluna ou valor inválido: MEITREFERENCIASEQUENCIA");
    }
    // The pointer is cleared and the transaction rolled back before the unit's shared statements
    // are discarded, so later items do not join this unit.
    Fiscal().trItensUnidade = nullptr;
    unidade.RollbackRetaining();
    Fiscal().DescartaItensUnidade();
    EXPECT_EQ(Valor("select list(MEITREFERENCIALOCAL || '/' || MEITREFERENCIASEQUENCIA, ' ') from (select * from "
                    "ACEM14IT where SEQUENCIA < 3 order by SEQUENCIA)").toString(),
              "01/3 02/4");
    EXPECT_EQ(Valor("select MEITREFERENCIASEQUENCIA from ACEM14IT where SEQUENCIA = 3").toInt(), 7);
    EXPECT_TRUE(Valor("select MEITREFERENCIALOCAL from ACEM14IT where SEQUENCIA = 3").isNull());
    EXPECT_EQ(Valor("select count(*) from ACEM14IT").toInt(), 3);
}

// Items written inside a unit of the module: nothing is committed before the unit ends, the stock position
// follows the commit (before what the caller queued after the item), and a unit that fails leaves neither the
// items nor their follow-ups.
TEST_F(Documentos, ItensDaUnidadeSeguemASuaConfirmacao)
{
    // Stock is counted as 10 at 8:00 and the item leaves at 9:00, so the recalculated position is
    // 10 - 3 = 7. ESTOQUE stays at the 0 from SetUp until that recalculation runs.
    Balanco("P1", 10, diaDocumento, QTime(8, 0));
    auto estoque = [this] { return Valor("select ESTOQUE from ACEC1101 where CODIGO = 'P1'").toDouble(); };
    auto itens = [this] { return Valor("select count(*) from ACEM14IT where SERIE = '01'").toInt(); };
    double vistoDepois = 0;
    dm->UmaUnidade("SP_ITENS", [&] {
        // Inside a lambda a failed ASSERT returns from the lambda alone, so the unit body ends but
        // the test goes on.
        ASSERT_EQ(Fiscal().InseriDocumentoAcem1401(Novo()), "000001");
        ItemDocumentoNovo i = Item("000001", "P1", 1, 3);
        i.hora = QTime(9, 0);
        i.recalcularEstoque = true;
        ASSERT_TRUE(Fiscal().InseriItemAcem14it(i));
        // Queued after the item, so it runs after the item's own stock recalculation and must
        // already see 7.
        dm->AposConfirmar([&] { vistoDepois = estoque(); });
        // These queries do not see the unit's uncommitted rows, so 0 here shows that nothing was
        // committed early.
        EXPECT_EQ(itens(), 0);
        EXPECT_DOUBLE_EQ(estoque(), 0);
    });
    EXPECT_EQ(itens(), 1);
    EXPECT_DOUBLE_EQ(estoque(), 7);
    EXPECT_DOUBLE_EQ(vistoDepois, 7);

    bool seguiu = false;
    // Item 2 is accepted and then lost with the unit when the repeated key fails. Had its stock
    // follow-up run, the position would be 7 - 5 = 2.
    EXPECT_THROW(dm->UmaUnidade("SP_ITENS", [&] {
        ItemDocumentoNovo i = Item("000001", "P1", 2, 5);
        i.hora = QTime(9, 0);
        i.recalcularEstoque = true;
        Fiscal().InseriItemAcem14it(i);
        dm->AposConfirmar([&] { seguiu = true; });
        i.sequencia = 1;   // the key of the first item: refused, and the unit with it
        Fiscal().InseriItemAcem14it(i);
    }),
                 std::exception);
    EXPECT_FALSE(seguiu);
    EXPECT_EQ(itens(), 1);
    EXPECT_DOUBLE_EQ(estoque(), 7);
}

TEST_F(Documentos, ItemRecusadoNaoSegueAdiante)
{
    Empresa("GPGERAPV = 'B'");
    ItemDocumentoNovo i = Item("000001", "P1", 1, 0);
    i.colunasExtras = ",AUX1";
    i.valoresExtras = ",'x'";
    ASSERT_TRUE(Fiscal().InseriItemAcem14it(i));
    // Outside a unit a refused insert returns false and shows one message rather than throwing. A
    // second message would mean that the later steps, such as the extra columns, ran for an item
    // that was not written.
    EXPECT_FALSE(Fiscal().InseriItemAcem14it(i));   // same key
    const QStringList avisos = tela->MessageTexts();
    ASSERT_EQ(avisos.size(), 1);
    EXPECT_TRUE(avisos.first().startsWith("Não Foi possível inserir o item 1\r\n(Prod.:P1) do documento 000001"));
}

TEST_F(Documentos, ComponentesOcultosDoComposto)
{
    Empresa("GPGERAPV = 'B'");
    Produto("KIT", "COM_FAB_S_FS = '2'");
    Produto("C1", "NO_VOLUMES = 12, ESTOQUE = 50");
    Executa("insert into AGPC03CM (PRCODIGO, CMSEQUENCIA, CMCODIGO, CMQUANTIDADE) values ('KIT', 1, 'C1', 1)");
    Operacao(3, "TIPO_OP = '3'");
    // The component quantity is 24 kits times 1 per kit, divided by the 12 in NO_VOLUMES, which
    // gives 2. The hidden line takes the next sequence, and C1's stock falls from 50 to 48.
    ItemDocumentoNovo i = Item("000001", "KIT", 1, 24);
    ASSERT_TRUE(Fiscal().InseriItemAcem14it(i));
    EXPECT_DOUBLE_EQ(Valor("select QUNATIDADEPRODUTO from ACEM14IT where CODIGOPRODUTO = 'C1'").toDouble(), 2);
    EXPECT_EQ(Valor("select OBSERVACAO_PRODUTO from ACEM14IT where CODIGOPRODUTO = 'C1'").toString(), "COLECAO FECHADA");
    EXPECT_EQ(Valor("select SEQUENCIA from ACEM14IT where CODIGOPRODUTO = 'C1'").toInt(), 2);
    EXPECT_EQ(Valor("select MEITCFOP from ACEM14IT where CODIGOPRODUTO = 'C1'").toString().trimmed(), "1");
    EXPECT_DOUBLE_EQ(Valor("select ESTOQUE from ACEC1101 where CODIGO = 'C1'").toDouble(), 48);
    // a production transfer adds no component line
    i.operacao = "3";
    ASSERT_TRUE(Fiscal().InseriItemAcem14it(i));
    EXPECT_EQ(Valor("select count(*) from ACEM14IT where CODIGOPRODUTO = 'C1'").toInt(), 1);
    // the closed-collection line stays out of the item dataset
    Fiscal().CarregaDocumentoItem("000001", "00001", "01", "1", "01", true);
    // One row remains: the kit. Its component is left out by the COLECAO FECHADA mark, and the
    // transfer row belongs to operation 3, not the operation 1 asked for.
    EXPECT_EQ(Fiscal().quMovItem.RecordCount(), 1);
}

TEST_F(Documentos, KitPelaUnidade)
{
    // With GPGERAPV = 'K' the product's unit decides: 'CJ' enables the kit write-off and 'UN' does
    // not.
    Empresa("GPGERAPV = 'K'");
    Produto("K1", "UNIDADE_MEDIDA = 'CJ'");
    Produto("K2", "UNIDADE_MEDIDA = 'UN'");
    EXPECT_TRUE(Fiscal().BaixaKitHabilitada("K1"));
    EXPECT_FALSE(Fiscal().BaixaKitHabilitada("K2"));
}

} // namespace
