// The run as one unit: a second station that takes the order or holds the numbering, and a line that cannot be
// written, leave nothing behind; the serial rows released for the run go back to their reservation; a failure
// of the database that is no other station's shows its own text.
#include "BancoNotaFiscal.h"
#include "support/OutraEstacao.h"
#include "core/uExcecao.h"
#include "platform/db/Errors.h"
#include "platform/os/Settings.h"
#include "fiscal/dmFiscal.h"
#include "core/uSessao.h"
#include <vector>

namespace {

using Unidade = BancoNotaFiscal;

const char* const retirado =
    "Pedido de venda foi retirado da fila de impressão enquanto aguardava a emissão da nota fiscal!";

void NadaGravado(BancoNotaFiscal& b)
{
    EXPECT_EQ(b.Conta("select count(*) from ACEM1401"), 0);
    EXPECT_EQ(b.Conta("select count(*) from ACEM14IT where MECHAVE is not null"), 0);
    EXPECT_EQ(b.Valor("select list(cast(ESTOQUE as integer), ',') from (select ESTOQUE from ACEC1101 where CODIGO in "
                      "('P1', 'P2', 'P3') order by CODIGO)")
                  .toString(),
              "100,100,100");
    EXPECT_EQ(b.Conta("select count(*) from AVEC85IT where VEITCONTROLENF = 'S'"), 0);
    EXPECT_EQ(b.Valor("select IMPRESSO_NF from AVEC8501 where NUMERO_PEDIDO = '00042'").toString(), "N");
    EXPECT_EQ(b.Titulos(), 0);
}

TEST_F(Unidade, PedidoRetiradoDaFilaPorOutraEstacaoNaoGeraNada)
{
    Pesquisa("00042");
    Executa("update AVEC8501 set IMPRESSO_NF = 'S' where NUMERO_PEDIDO = '00042'");
    tela->AnswerQuestion("Sim", "Deseja Gerar Nota Fiscal");
    EXPECT_THROW(regras->GerarNotaFiscal(false), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), retirado);
    EXPECT_EQ(Conta("select count(*) from ACEM1401"), 0);
    tela->Clear();
}

TEST_F(Unidade, PedidoQueOutraEstacaoReservouNaoGeraNadaAteElaDesistir)
{
    {
        OutraEstacao outra(caminhoBanco);
        outra.Executa("update AVEC8501 set IMPRESSO_NF = 'N' where NUMERO_PEDIDO = '00042' and IMPRESSO_NF = 'N'");
        EXPECT_FALSE(Gera("00042"));
        EXPECT_EQ(tela->LastMessage(), retirado);
        NadaGravado(*this);
        outra.Desfaz();
    }
    tela->Clear();
    EXPECT_TRUE(Gera("00042"));
    EXPECT_EQ(Conta("select count(*) from ACEM1401"), 2);
}

TEST_F(Unidade, NumeracaoPresaPorOutraEstacaoNaoGeraNada)
{
    os::WriteSetting("Software/Drave/Mor3/NotaFiscal\\EsperaTravaSerie", 0);
    OutraEstacao outra(caminhoBanco);
    outra.Executa("insert into ACEM14TRAVA (SERIE_DOC, LOCAL_DOC) values ('01', '01')");
    EXPECT_FALSE(Gera("00042"));
    EXPECT_EQ(tela->LastMessage(), "Outra estação está gerando notas fiscais desta série. Tente novamente.");
    NadaGravado(*this);
    outra.Desfaz();
    os::WriteSetting("Software/Drave/Mor3/NotaFiscal\\EsperaTravaSerie", 10000);
    tela->Clear();
}

TEST_F(Unidade, LinhaQueNaoGravaDesfazTodasAsNotasDoPedido)
{
    // the key of the second invoice's first line is already taken
    Executa("insert into ACEM14IT (DOCUMENTO, SERIE, COD_CLI, COD_OP, MELOCAL, SEQUENCIA, CODIGOPRODUTO) values "
            "(2, '01', '00001', 2, '01', 0, 'P9')");
    errosEsperados = 5;
    EXPECT_FALSE(Gera("00042"));
    const QStringList m = tela->MessageTexts();
    ASSERT_GE(m.size(), 2);
    EXPECT_TRUE(m[m.size() - 2].startsWith("Não foi possível inserir produto código P3, provavelmente esse produto já "
                                           "havia sido inserido nessa nota fiscal. "));
    EXPECT_EQ(m.last(), "A geração foi desfeita: nenhuma nota fiscal do pedido foi gravada.");
    EXPECT_EQ(Conta("select count(*) from ACEM1401"), 0);
    EXPECT_EQ(Conta("select count(*) from ACEM14IT"), 1);
    EXPECT_EQ(Valor("select list(cast(ESTOQUE as integer), ',') from (select ESTOQUE from ACEC1101 where CODIGO in "
                    "('P1', 'P2', 'P3') order by CODIGO)")
                  .toString(),
              "100,100,100");
    EXPECT_EQ(Conta("select count(*) from AVEC85IT where VEITCONTROLENF = 'S'"), 0);
    EXPECT_EQ(Valor("select IMPRESSO_NF from AVEC8501 where NUMERO_PEDIDO = '00042'").toString(), "N");
    EXPECT_EQ(Titulos(), 0);
    Pesquisa("00042");
    EXPECT_EQ(regras->laRegEnc, "Núm. Pedidos: 1");
    tela->Clear();
}

// A database failure that is no other station's lock reaches the user as its own text: before, the order's claim
// called any failure "retirado da fila" and the stock update any failure "usado por outro usuário" (and kept
// the line without its stock). The failures come from the schema's own triggers over rows that refuse: the order's
// freight spread over its lines runs out of range, and the stock update of a product whose variants name each other
// never ends.
struct CasoFalhaPropria {
    const char* nome;
    std::vector<const char*> linhas;   // the rows that make the database refuse, in order
    const char* texto;                 // what its failure names
    int errosEsperados;                // the failure's report
};
class FalhaPropria : public BancoNotaFiscal, public ::testing::WithParamInterface<CasoFalhaPropria> {};

TEST_P(FalhaPropria, MostraOProprioTextoENadaGrava)
{
    const CasoFalhaPropria& c = GetParam();
    for (const char* l : c.linhas)
        Executa(l);
    QString mostrado;
    try {
        Gera("00042");
    } catch (const std::exception& e) {
        mostrado = TraduzirExcecao(e);   // what the guard shows
    }
    mostrado += "|" + tela->MessageTexts().join("|");
    EXPECT_TRUE(mostrado.contains(c.texto)) << mostrado.toStdString();
    EXPECT_FALSE(mostrado.contains("retirado da fila")) << mostrado.toStdString();
    EXPECT_FALSE(mostrado.contains("usado por outro usuário")) << mostrado.toStdString();
    EXPECT_EQ(Conta("select count(*) from ACEM1401"), 0);
    EXPECT_EQ(Conta("select count(*) from ACEM14IT"), 0);
    EXPECT_EQ(Valor("select IMPRESSO_NF from AVEC8501 where NUMERO_PEDIDO = '00042'").toString(), "N");
    errosEsperados = c.errosEsperados;
    tela->Clear();
}
INSTANTIATE_TEST_SUITE_P(
    Casos, FalhaPropria,
    ::testing::Values(
        // a freight of 10^18 spread by the lines' share: each line's share rounded to the cent is out of range
        CasoFalhaPropria{"pedido",
                         {"update AVEC8501 set VELOCAL = '01', AUX1 = 1e18 where NUMERO_PEDIDO = '00042'",
                          "update EA set PVIMPOSTO = 'S' where CODIGO = '01'"},
                         "TR_AVEC8501RATEIOFRETE", 0},
        // P1 and P2 each a variant of the other under the variant grid: each update of one updates the other
        CasoFalhaPropria{"estoque",
                         {"insert into ACEC11CP (CPCODIGO, PRCODIGO, PRCODIGONOVO) values (1, 'P1', 'P2')",
                          "insert into ACEC11CP (CPCODIGO, PRCODIGO, PRCODIGONOVO) values (2, 'P2', 'P1')",
                          "update EA set PRGRADE = 'M'"},
                         "TR_ACEC11CP_CARACT_1", 1}),
    [](const auto& i) { return std::string(i.param.nome); });

// The audit row of an invoice is part of the run: when it cannot be written (the next numbers of the audit rows
// are taken) nothing of the run stays and the user is told, never that it went well.
TEST_F(Unidade, RegistroDaNotaQueNaoGravaDesfazAGeracao)
{
    for (int n = 1; n <= 20; ++n)
        Executa(QString("insert into ARQLOG (ID_SEQUENCIA, ACAO) select gen_id(Gen_ALSequencia, 0) + %1, 'ocupado' "
                        "from RDB$DATABASE")
                    .arg(n));
    EXPECT_FALSE(Gera("00042"));
    const QStringList m = tela->MessageTexts();
    ASSERT_GE(m.size(), 2);
    // the first audit row of the run that cannot be written: the recalculation's or the invoice's own
    const QString falha = m[m.size() - 2];
    EXPECT_TRUE(falha.startsWith("Falha ao recalcular nota fiscal.") ||
                falha.startsWith("Não foi possível gravar o registro da nota fiscal 000001."))
        << m.join("|").toStdString();
    EXPECT_TRUE(falha.contains("ARQLOG")) << falha.toStdString();
    EXPECT_EQ(m.last(), "A geração foi desfeita: nenhuma nota fiscal do pedido foi gravada.");
    EXPECT_EQ(Conta("select count(*) from ACEM1401"), 0);
    EXPECT_EQ(Conta("select count(*) from ACEM14IT"), 0);
    EXPECT_EQ(Conta("select count(*) from ARQLOG where ACAO <> 'ocupado'"), 0);
    EXPECT_EQ(Valor("select IMPRESSO_NF from AVEC8501 where NUMERO_PEDIDO = '00042'").toString(), "N");
    errosEsperados = 1;
    tela->Clear();
}

// With the customers' contact history on, the run records the invoicing as the customer's action inside its own
// unit; the invoice list carries no customer kind, so there is no insertion or change of kind to write, and the
// run stands whole with its audit rows and no error.
TEST_F(Unidade, AcaoDoClienteNaUnidadeDaGeracao)
{
    Empresa("CLCONTATORESTRITO = 'A'");
    EXPECT_TRUE(Gera("00042"));
    EXPECT_EQ(Conta("select count(*) from ACEM1401"), 2);
    EXPECT_EQ(Conta("select count(*) from ARQLOG where ACAO starting with 'Inseriu Nota Fiscal nº '"), 2);
    EXPECT_EQ(Conta("select count(*) from ARQLOGEXCEPT"), 0);
    tela->Clear();
}

TEST_F(Unidade, ReservasLiberadasVoltamQuandoOPedidoFicaNaFila)
{
    Empresa("PRLOTERESERVA = 'S', CLCLIENTECF = '00001'");
    for (int n : {1, 2})
        Executa(QString("insert into AUGC50NS (NSCODIGO, NSNUMERO, PRCODIGO, NSMOVIMENTO, VECODIGO, VEITSEQUENCIA) "
                        "values (%1, 'L%1', 'P1', 'B', '00042', 1)")
                    .arg(n));
    Pesquisa("00042");
    EXPECT_THROW(regras->GerarNotaFiscal(false), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), "Foi configurado nos dados da empresa para não emitir nota fiscal para cliente código 00001!");
    EXPECT_EQ(Conta("select count(*) from AUGC50NS where NSMOVIMENTO = 'B'"), 2);
    tela->Clear();
}

TEST_F(Unidade, ChaveDoCabecalhoEhADoProprioDocumento)
{
    // another station's header with a larger key stored meanwhile must not lend its key to these lines
    Executa("insert into ACEM1401 (DOCUMENTO, SERIE_DOC, COD_CLI, OPERACAO_DOC, LOCAL_DOC, DATA, MECHAVE) values "
            "(900, 'ZZ', '00001', 2, '01', current_date, 500)");
    ASSERT_TRUE(Gera("00042"));
    EXPECT_EQ(Conta("select count(*) from ACEM14IT It join ACEM1401 Mov on Mov.DOCUMENTO = It.DOCUMENTO and "
                    "Mov.SERIE_DOC = It.SERIE and Mov.MECHAVE = It.MECHAVE where Mov.SERIE_DOC = '01'"),
              3);
}


// The run fails at its third statement on the invoice's header (the recalculation's post, whose audit row cannot be
// written) and is undone; the clerk runs it again in the same session. Before, the failed run's header stayed in
// the header dataset with its post still asked for, and the next load wrote it over the retry's invoice 1: the
// header kept the failed run's MECHAVE while its items took the retry's.
TEST_F(Unidade, GeracaoRepetidaDepoisDeUmaFalhaGravaComoAPrimeira)
{
    for (int n = 1; n <= 20; ++n)
        Executa(QString("insert into ARQLOG (ID_SEQUENCIA, ACAO) select gen_id(Gen_ALSequencia, 0) + %1, 'ocupado' "
                        "from RDB$DATABASE")
                    .arg(n));
    EXPECT_FALSE(Gera("00042"));
    ASSERT_EQ(tela->LastMessage(), "A geração foi desfeita: nenhuma nota fiscal do pedido foi gravada.");
    EXPECT_EQ(Conta("select count(*) from ACEM1401"), 0);
    EXPECT_FALSE(bAtualizarEstoque);
    EXPECT_NE(dmFiscal()->quMov.State(), db::DataSetState::dsEdit);
    Executa("delete from ARQLOG where ACAO = 'ocupado'");
    errosEsperados = 1;
    tela->Clear();

    ASSERT_TRUE(Gera("00042"));
    // the next document loaded posts nothing of the failed run either
    dmFiscal()->CarregarDocumento("1", "00001", "01", "2", "01");
    dmFiscal()->CarregarDocumento("2", "00001", "01", "2", "01");
    for (const QString& m : tela->MessageTexts())
        EXPECT_FALSE(m.contains("Registro não encontrado ou alterado por outro usuário.")) << m.toStdString();
    EXPECT_EQ(Conta("select count(*) from ACEM1401"), 2);
    EXPECT_EQ(Conta("select count(*) from ACEM14IT It join ACEM1401 Mov on Mov.DOCUMENTO = It.DOCUMENTO and "
                    "Mov.SERIE_DOC = It.SERIE and Mov.COD_CLI = It.COD_CLI and Mov.OPERACAO_DOC = It.COD_OP and "
                    "Mov.LOCAL_DOC = It.MELOCAL and Mov.MECHAVE = It.MECHAVE"),
              3);
    EXPECT_EQ(Conta("select count(distinct MECHAVE) from ACEM1401"), 2);
    EXPECT_EQ(Conta("select count(*) from ARQLOG where ACAO starting with 'Inseriu Nota Fiscal nº '"), 2);
    tela->Clear();
}

} // namespace
