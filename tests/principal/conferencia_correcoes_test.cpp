// The optimiser's bulk corrections read from the rows they leave: the two decimals of "Acerta Valor", the
// renumbered orders and what follows them, and the exit dates filled from the movement date.
#include "principal_fixture.h"
#include "principal/uBancoDados.h"
#include "fiscal/dmFiscal.h"
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

namespace {

// The tests start bulk corrections from the optimiser window's buttons and judge them by the rows
// left in the database. The fixture builds a new window for each test on top of the base set-up
// and releases it before the base tear-down. Questions are scripted before the click that raises
// them, and the results are read back as one comma-joined string or a single value. The rounding
// test needs neither window nor database.
class ConferenciaCorrecoesBanco : public PrincipalTeste {
protected:
    void SetUp() override
    {
        PrincipalTeste::SetUp();
        janela = std::make_unique<TfmBancoDados>();
    }
    void TearDown() override
    {
        janela.reset();
        PrincipalTeste::TearDown();
    }
    // The database joins the rows, so the inner query must name its column x and set the order the
    // expected text relies on.
    QString Lista(const QString& sql) { return Valor("select list(x, ',') from (" + sql + ")").toString(); }
    std::unique_ptr<TfmBancoDados> janela;
};

struct CasoAcerto {
    double valor;
    bool cortar;
    double esperado;
};

// AcertaValor is called on the class itself, so a plain TEST is enough. A whole number passes
// through cutting unchanged, and 2.9996 shows rounding carrying into the integer part: 3.00.
TEST(ConferenciaAcertaValor, DuasCasasArredondandoOuCortando)
{
    const std::vector<CasoAcerto> casos = {
        // cutting: formatted with three decimals first ("1.235"), then the last digit dropped
        {1.2399, true, 1.24},   // "1.240" -> 1.24
        {-1.2349, true, -1.23}, // "-1.235" -> -1.23
        {7, true, 7},
        // rounding to the nearest two-decimal value
        {1.234, false, 1.23},
        {1.236, false, 1.24},
        {-1.236, false, -1.24},
        {2.9996, false, 3.00},
    };
    for (const CasoAcerto& c : casos)
        EXPECT_DOUBLE_EQ(TfmBancoDados::AcertaValor(c.valor, c.cortar), c.esperado)
            << c.valor << (c.cortar ? " cortar" : " arredondar");
}

TEST_F(ConferenciaCorrecoesBanco, RefazerNumeracaoLevaItensVolumesEObservacoes)
{
    // The numbers have gaps on purpose: 00003, 00007 and 00010 should close up to 00001, 00002 and
    // 00003 in the same order, each with one item to follow it.
    for (const char* p : {"00003", "00007", "00010"}) {
        Executa(QString("insert into AVEC8501 (NUMERO_PEDIDO) values ('%1')").arg(p));
        Executa(QString("insert into AVEC85IT (NUMERO_PEDIDO, COD) values ('%1', 1)").arg(p));
    }
    Executa("insert into AVEC85VO (VECODIGO) values ('00007')");
    Executa("insert into AUGC70OB (OBCODIGO, OBID, OBSEQUENCIA) values ('00010', 'V', 1)");
    Executa("insert into AUGC70OB (OBCODIGO, OBID, OBSEQUENCIA) values ('00010', 'C', 1)");   // not an order's
    // renumbering is allowed only with the standard five-digit format (a departure named in docs/desvios.md)
    Empresa("PVNUMERO = '1'");
    tela->AnswerQuestion("Sim", "Tem certeza de que deseja refazer a numeração de todos pedidos?");
    janela->bbRefazerNumeracaoPVClick();
    EXPECT_EQ(Lista("select NUMERO_PEDIDO as x from AVEC8501 order by 1"), "00003,00007,00010");
    Empresa("PVNUMERO = 'P'");
    // The screen is cleared so that the pending count and last message checked below belong to the
    // second run alone.
    tela->Clear();
    tela->AnswerQuestion("Sim", "Tem certeza de que deseja refazer a numeração de todos pedidos?");
    janela->bbRefazerNumeracaoPVClick();
    EXPECT_EQ(tela->Pending(), 0);
    EXPECT_EQ(tela->LastMessage(), "Operação efetuada com sucesso!") << tela->MessageTexts().join(" | ").toStdString();
    EXPECT_EQ(Lista("select NUMERO_PEDIDO as x from AVEC8501 order by 1"), "00001,00002,00003");
    EXPECT_EQ(Lista("select NUMERO_PEDIDO as x from AVEC85IT order by 1"), "00001,00002,00003");
    EXPECT_EQ(Lista("select VECODIGO as x from AVEC85VO"), "00002");   // 00007 was the second
    // Both notes carry code 00010, so only OBID tells them apart: the V note follows its order to
    // 00003 and the C note keeps its code.
    EXPECT_EQ(Lista("select OBID || OBCODIGO as x from AUGC70OB order by 1"), "C00010,V00003");

    // "Não" changes nothing
    tela->Clear();
    tela->AnswerQuestion("Não", "Tem certeza de que deseja refazer a numeração de todos pedidos?");
    // This reopens a gap before the refused run. Were the renumbering to go ahead, 00002, 00003
    // and 00009 would become 00001 to 00003, so the unchanged list proves the refusal; without the
    // gap both outcomes would look alike.
    Executa("update AVEC8501 set NUMERO_PEDIDO = '00009' where NUMERO_PEDIDO = '00001'");
    janela->bbRefazerNumeracaoPVClick();
    EXPECT_EQ(Lista("select NUMERO_PEDIDO as x from AVEC8501 order by 1"), "00002,00003,00009");
}

TEST_F(ConferenciaCorrecoesBanco, DataDeSaidaVaziaRecebeADataDoMovimento)
{
    dm->AdicionarParte("Fiscal", std::make_unique<TdmFiscal>(*dm));   // the documents' dataset
    Executa("insert into ACEM1401 (DOCUMENTO, SERIE_DOC, LOCAL_DOC, COD_CLI, OPERACAO_DOC, DATA, DATA_SAIDA)"
            " values (1, '1', '01', '00001', 1, '2024-03-05', null)");
    // An empty date mask, with only its slashes, counts as unfilled just as null does.
    Executa("insert into ACEM1401 (DOCUMENTO, SERIE_DOC, LOCAL_DOC, COD_CLI, OPERACAO_DOC, DATA, DATA_SAIDA)"
            " values (2, '1', '01', '00001', 1, '2024-03-06', '  /  /  ')");
    Executa("insert into ACEM1401 (DOCUMENTO, SERIE_DOC, LOCAL_DOC, COD_CLI, OPERACAO_DOC, DATA, DATA_SAIDA)"
            " values (3, '1', '01', '00001', 1, '2024-03-07', '01/01/20')");   // filled: not selected
    janela->btDataSaidaClick();
    EXPECT_EQ(tela->LastMessage(), "OK! Registros lidos: 2");
    const QString d1 = Valor("select DATA_SAIDA from ACEM1401 where DOCUMENTO = 1").toString();
    const QString d2 = Valor("select DATA_SAIDA from ACEM1401 where DOCUMENTO = 2").toString();
    // Only day and month are compared, which shows that each document took its own movement date,
    // 5 March and 6 March, and leaves the year's format open.
    EXPECT_TRUE(d1.startsWith("05/03/")) << d1.toStdString();
    EXPECT_TRUE(d2.startsWith("06/03/")) << d2.toStdString();
    EXPECT_EQ(Valor("select DATA_SAIDA from ACEM1401 where DOCUMENTO = 3").toString(), "01/01/20");
}

} // namespace
