// The bulk corrections of the maintenance window on a real database: the two-decimal fix of a typed column,
// the renumbering of the sales orders with what names them, the exit dates and the document revision.
#include "support/BancoAdmin.h"
#include "principal/uBancoDados.h"
#include <QString>
#include <exception>
#include <memory>

namespace {

// Runs the bulk corrections of TfmBancoDados against a live test database and checks both the
// messages shown and the rows left behind. A test first writes its fixture rows through Executa,
// then calls Abre, which connects and builds the window. Answers for the coming dialogs are queued
// on tela before a click handler is called directly, because the handler asks for them while it
// runs. Results are read back with Valor, so the checks look at stored data and not at the
// window's state. The window in janela has to go before the base fixture is torn down.
class Correcoes : public BancoAdmin {
protected:
    // Writes the order number format into EA before connecting, so the connection and the window
    // both start with it already in place. "P" is the format the renumbering accepts; a test that
    // passes another value, such as "1", gets the refusal. It returns void because ASSERT_TRUE can
    // only be used in a function without a result.
    void Abre(const char* pvnumero = "P")
    {
        Executa(QString("update EA set PVNUMERO = '%1'").arg(pvnumero));
        ASSERT_TRUE(Conectar());
        janela = std::make_unique<TfmBancoDados>();
    }
    // Destroys the window explicitly, since janela would otherwise live until the fixture's
    // destructor, which GoogleTest runs after TearDown, when the base class has already done its
    // cleanup.
    void TearDown() override
    {
        janela.reset();
        BancoAdmin::TearDown();
    }
    std::unique_ptr<TfmBancoDados> janela;
};

TEST_F(Correcoes, AcertoDeValorPorTipoDeColuna)
{
    struct Caso {
        double valor;
        bool cortar;
        double esperado;
    };
    // Cortar: three decimals first, then the last dropped; Arredondar: half away from zero on the decimal value
    const Caso casos[] = {{2.9996, true, 3.00}, {2.999, true, 2.99}, {1.2349, true, 1.23}, {1.005, false, 1.01},
                          {-1.005, false, -1.01}, {1.004, false, 1.00}};
    for (const Caso& c : casos)
        EXPECT_DOUBLE_EQ(TfmBancoDados::AcertaValor(c.valor, c.cortar), c.esperado) << c.valor << (c.cortar ? " C" : " A");
}

TEST_F(Correcoes, AcertaValorNaTabelaDigitada)
{
    Executa("create table VAL (ID integer, D double precision, N numeric(15, 3), T varchar(10))");
    Executa("insert into VAL values (1, 2.9996, 1.005, 'x')");
    Executa("insert into VAL values (2, 2.999, 2.5, 'y')");
    Abre();
    // The answers are the mode, the table and the column, in the order the handler asks for them.
    // Both names are typed in lower case and must still find VAL and D.
    tela->AnswerQuestion("Cortar").AnswerText("val").AnswerText("d");
    janela->bbAcertaValorQQClick();
    EXPECT_EQ(tela->LastMessage(), QString::fromUtf8("Operação efetuada com sucesso!"));
    EXPECT_DOUBLE_EQ(Valor("select D from VAL where ID = 1").toDouble(), 3.00);
    EXPECT_DOUBLE_EQ(Valor("select D from VAL where ID = 2").toDouble(), 2.99);

    // The same click with the other mode on an exact column: N stores 1.005 without binary error,
    // so half away from zero gives 1.01.
    tela->AnswerQuestion("Arredondar").AnswerText("VAL").AnswerText("N");
    janela->bbAcertaValorQQClick();
    EXPECT_DOUBLE_EQ(Valor("select N from VAL where ID = 1").toDouble(), 1.01) << "NUMERIC(15,3) holds 1.005 exactly";

    struct Recusa {
        const char* tabela;
        const char* campo;
    };
    // Four ways to miss: a text column, an unknown table, a table name with a second statement
    // behind it, and a system table. They all have to end in the same refusal, before any value is
    // changed.
    for (const Recusa& r : {Recusa{"VAL", "T"}, Recusa{"NAOEXISTE", "D"}, Recusa{"VAL; drop table VAL", "D"},
                            Recusa{"RDB$DATABASE", "RDB$RELATION_ID"}}) {
        tela->AnswerQuestion("Arredondar").AnswerText(r.tabela).AnswerText(r.campo);
        janela->bbAcertaValorQQClick();
        // The message shows the table in upper case and the field as typed, for example "VAL.T"
        // for the first case.
        EXPECT_EQ(tela->LastMessage(), QString::fromUtf8("Tabela ou campo numérico não encontrado: ") +
                                           QString(r.tabela).toUpper() + "." + r.campo);
    }
    // Both rows are still there, so the text with "drop table" was treated as a name and not run.
    EXPECT_EQ(Valor("select count(*) from VAL").toInt(), 2);
}

TEST_F(Correcoes, RenumeraPedidosComTudoQueOsNomeia)
{
    // Three orders with gaps, each with one item line. Sorted, they become 00003 to 00001, 00007
    // to 00002 and 00010 to 00003. The old and new numbers overlap at 00003, so a row converted
    // twice would be caught: 00010 would go to 00003 and then on to 00001.
    for (const char* p : {"00003", "00007", "00010"}) {
        Executa(QString("insert into AVEC8501 (NUMERO_PEDIDO) values ('%1')").arg(p));
        Executa(QString("insert into AVEC85IT (NUMERO_PEDIDO, COD) values ('%1', 1)").arg(p));
    }
    Executa("insert into AVEC85VO (VECODIGO) values ('00007')");
    // This document names the last order, the one whose new number equals the old number of the
    // first.
    Executa("insert into ACEM1401 (DOCUMENTO, SERIE_DOC, COD_CLI, OPERACAO_DOC, LOCAL_DOC, COD_PEDIDO) values"
            " ('000001', '1', '00001', '00001', '01', '00010')");
    Abre();
    tela->AnswerQuestion("Sim", "refazer a numeração");
    janela->bbRefazerNumeracaoPVClick();
    EXPECT_EQ(tela->LastMessage(), QString::fromUtf8("Operação efetuada com sucesso!"));
    // The inner select sorts the numbers so that list() joins them in a known order and the result
    // can be compared as one text.
    EXPECT_EQ(Valor("select list(NUMERO_PEDIDO, ',') from (select NUMERO_PEDIDO from AVEC8501 order by 1)").toString(),
              "00001,00002,00003");
    EXPECT_EQ(Valor("select list(NUMERO_PEDIDO, ',') from (select NUMERO_PEDIDO from AVEC85IT order by 1)").toString(),
              "00001,00002,00003");
    EXPECT_EQ(Valor("select VECODIGO from AVEC85VO").toString(), "00002");
    EXPECT_EQ(Valor("select COD_PEDIDO from ACEM1401").toString(), "00003") << "the document follows its order";
}

// A column where some rows name a deleted order: every row of an existing order takes its order's new number,
// the rows of the deleted order are left as they were and listed.
TEST_F(Correcoes, RenumeracaoCorrigeCadaLinhaEListaAsDePedidoExcluido)
{
    // The two existing orders become 00001 and 00002.
    for (const char* p : {"00003", "00007"})
        Executa(QString("insert into AVEC8501 (NUMERO_PEDIDO) values ('%1')").arg(p));
    struct Documento { const char* numero; const char* pedido; };
    // The middle document names 00005, which has no order. It stands between two valid ones, so
    // the test also shows that a row without an order does not stop the rows after it.
    for (const Documento& d : {Documento{"000001", "00003"}, Documento{"000002", "00005"}, Documento{"000003", "00007"}})
        Executa(QString("insert into ACEM1401 (DOCUMENTO, SERIE_DOC, COD_CLI, OPERACAO_DOC, LOCAL_DOC, COD_PEDIDO) values"
                        " ('%1', '1', '00001', '00001', '01', '%2')")
                    .arg(d.numero, d.pedido));
    Abre();
    tela->AnswerQuestion("Sim", "refazer a numeração");
    janela->bbRefazerNumeracaoPVClick();
    EXPECT_EQ(tela->LastMessage(), QString::fromUtf8("Operação efetuada com sucesso!"));
    // DOCUMENTO was inserted as '000001' but reads back as 1, hence the short numbers on the left
    // of the expected text, while COD_PEDIDO keeps its zeros.
    EXPECT_EQ(Valor("select list(DOCUMENTO || '=' || COD_PEDIDO, ',') from (select DOCUMENTO, COD_PEDIDO from ACEM1401 "
                    "order by 1)").toString(),
              "1=00001,2=00005,3=00002")
        << "each document of an existing order follows it; the deleted order's keeps its number";
    // The warning is looked up among all messages because the success message comes last. The size
    // is asserted, not just expected, since avisos[0] would be out of range on an empty list.
    const QStringList avisos = tela->MessageTexts().filter("pedidos inexistentes");
    ASSERT_EQ(avisos.size(), 1);
    EXPECT_TRUE(avisos[0].contains("ACEM1401.COD_PEDIDO: 00005")) << avisos[0].toStdString();
}

// With PVNUMERO set to "1" the renumbering must stop with its explanation, although "Sim" is
// queued for the confirmation. The single order 00003 would become 00001 if the run went ahead, so
// its unchanged number proves that nothing was written.
TEST_F(Correcoes, RenumeracaoRecusadaForaDoFormatoPadrao)
{
    Executa("insert into AVEC8501 (NUMERO_PEDIDO) values ('00003')");
    Abre("1");
    tela->AnswerQuestion("Sim", "refazer a numeração");
    janela->bbRefazerNumeracaoPVClick();
    EXPECT_EQ(tela->LastMessage(), QString::fromUtf8("A renumeração dos pedidos só é permitida com o formato padrão de "
                                                     "5 dígitos do número do pedido."));
    EXPECT_EQ(Valor("select NUMERO_PEDIDO from AVEC8501").toString(), "00003");
}

// Answers the prompt with "99", for which this test inserts no document, and expects the revision
// to finish normally and report a count of zero.
TEST_F(Correcoes, RevisaoDeFilialSemDocumentos)
{
    Abre();
    tela->AnswerText("99");
    janela->BitBtn1Click();
    EXPECT_EQ(tela->LastMessage(), "Documentos Revisados: 0");
}

} // namespace
