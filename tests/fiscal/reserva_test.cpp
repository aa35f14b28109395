// Stock reservation: queued orders, production orders and their compositions, the check after queueing and
// the batch mode of the command line, and a product another station holds while the reservation is written.
#include "BancoDocumentos.h"
#include "core/uExcecao.h"
#include "core/uSessao.h"
#include "platform/db/Errors.h"
#include "platform/os/Settings.h"
#include "platform/ui/Busy.h"
#include "platform/ui/ScriptedInteraction.h"
#include "shared/uProgresso.h"
#include "support/OutraEstacao.h"
#include <memory>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

namespace {

class Reserva : public BancoDocumentos {
protected:
    void SetUp() override
    {
        BancoDocumentos::SetUp();
        Operacao(1, "TIPO_OP = '1'");
        Produto("P1", "ESTOQUE = 3");
    }
    void Pedido(int numero, const QString& situacao, double quantidade, const QString& produto = "P1")
    {
        Executa(QString("insert into AVEC8501 (NUMERO_PEDIDO, IMPRESSO_NF, AUX2, OPERACAO, VELOCAL) values"
                        " (%1, %2, '0', '1', '01')").arg(numero).arg(situacao.isEmpty() ? "null" : "'" + situacao + "'"));
        Executa(QString("insert into AVEC85IT (NUMERO_PEDIDO, COD, CODIGO, QUANTIDADE) values (%1, 1, '%2', %3)")
                    .arg(numero).arg(produto).arg(quantidade));
    }
    double Gravado(const QString& p) { return Valor("select QTDE_PRODUCAO from ACEC1101 where CODIGO = '" + p + "'").toDouble(); }
};

TEST_F(Reserva, SoPedidosNaFilaReservam)
{
    struct Caso { const char* situacao; double esperado; };
    int numero = 0;
    for (const Caso& c : {Caso{"", 0}, Caso{"N", 5}, Caso{"S", 0}, Caso{"C", 0}}) {
        Executa("delete from AVEC85IT");
        Executa("delete from AVEC8501");
        Pedido(++numero, c.situacao, 5);
        EXPECT_DOUBLE_EQ(Fiscal().Reservado("P1", true, {}), c.esperado) << c.situacao;
        EXPECT_DOUBLE_EQ(Gravado("P1"), c.esperado) << c.situacao;
    }
    // a cancelled line does not reserve
    Executa("update AVEC8501 set IMPRESSO_NF = 'N'");
    Executa("update AVEC85IT set VEITENTREGA = 'C'");
    EXPECT_DOUBLE_EQ(Fiscal().Reservado("P1", false, {}), 0);
    EXPECT_DOUBLE_EQ(Fiscal().ReservadoFilial("P1", false, {}, "02"), 0);
}

TEST_F(Reserva, DesabilitadaGravaZero)
{
    Executa("update ACEC1101 set QTDE_PRODUCAO = 3 where CODIGO = 'P1'");
    Pedido(1, "N", 5);
    Empresa("UGDESABILITARESERVA = 'S'");
    EXPECT_DOUBLE_EQ(Fiscal().Reservado("P1", true, {}), 0);
    EXPECT_DOUBLE_EQ(Gravado("P1"), 0);
}

TEST_F(Reserva, OrdemDeProducaoReservaOQueFaltaProduzir)
{
    Empresa("GPRESERVA = 'S'");
    Executa("insert into AGPC10OPIT (OPCODIGO, OPITSEQUENCIA, PRCODIGO, OPITQUANTIDADE, OPITQUANTIDADEPERDIDA,"
            " OPITQUANTIDADEPRODUZIDATOTAL, OPITRESERVA) values (1, 1, 'P1', 10, 1, 4, 'S')");
    EXPECT_DOUBLE_EQ(Fiscal().Reservado("P1", false, {}), 5);
    Executa("update AGPC10OPIT set OPITQUANTIDADEPRODUZIDATOTAL = 9");
    EXPECT_DOUBLE_EQ(Fiscal().Reservado("P1", false, {}), 0);
}

TEST_F(Reserva, ComposicaoCircularTermina)
{
    Empresa("GPRESERVA = 'S'");
    Produto("A");
    Produto("B");
    Executa("insert into AGPC03CM (PRCODIGO, CMSEQUENCIA, CMCODIGO, CMQUANTIDADE) values ('A', 1, 'B', 1)");
    Executa("insert into AGPC03CM (PRCODIGO, CMSEQUENCIA, CMCODIGO, CMQUANTIDADE) values ('B', 1, 'A', 2)");
    Executa("insert into AGPC10OPIT (OPCODIGO, OPITSEQUENCIA, PRCODIGO, OPITQUANTIDADE, OPITRESERVA)"
            " values (1, 1, 'A', 3, 'S')");
    bGravaLog = true;
    EXPECT_DOUBLE_EQ(Fiscal().Reservado("A", true, {}), 3 + 2 * 0);
    EXPECT_DOUBLE_EQ(Gravado("B"), 3);   // B is a component of the open order of A
    bGravaLog = false;
}

// The production part of a reservation under the module's progress window: a window of its own, modal, when
// nothing shows one (its stop off: the figure is worked out whole); inside a caller's run, a level below the
// caller's in the same window, taken away when it ends.
TEST_F(Reserva, ProducaoNoProgressoProprioOuNoDoChamador)
{
    Empresa("GPRESERVA = 'S'");
    Produto("A");
    Produto("B");
    Executa("insert into AGPC03CM (PRCODIGO, CMSEQUENCIA, CMCODIGO, CMQUANTIDADE) values ('A', 1, 'B', 1)");
    Executa("insert into AGPC10OPIT (OPCODIGO, OPITSEQUENCIA, PRCODIGO, OPITQUANTIDADE, OPITRESERVA)"
            " values (1, 1, 'A', 3, 'S')");
    const auto textos = [this] {
        QStringList t;
        for (const ui::ProgressShown& p : tela->Progress()) {
            EXPECT_EQ(p.window, "fmProgresso");
            EXPECT_TRUE(p.modal) << p.text.toStdString();
            t << p.text;
        }
        return t;
    };
    tela->StopProgressAt(2);   // the stop is off: pressing it at the component changes nothing
    EXPECT_DOUBLE_EQ(Fiscal().Reservado("A", true, {}), 3);
    EXPECT_DOUBLE_EQ(Gravado("B"), 3) << "the component recomputed whole";
    EXPECT_EQ(textos(), (QStringList{"Atualizando Reserva do Produto A", "Atualizando Reserva do Produto A",
                                     "Atualizando Reserva do Produto B"}));
    ASSERT_NE(fmProgresso, nullptr);
    EXPECT_FALSE(fmProgresso->isVisible());
    EXPECT_FALSE(fmProgresso->AbortRequested());

    // a caller's run shows the window: the reservation is its second level, and the caller's stays as it was
    tela->Clear();
    ui::progress().Start(5, "Gerando notas fiscais da seleção");
    ui::progress().Step("Pedido 00081 (1 de 5)");
    Executa("update ACEC1101 set QTDE_PRODUCAO = 0");
    EXPECT_DOUBLE_EQ(Fiscal().Reservado("A", true, {}), 3);
    EXPECT_DOUBLE_EQ(Gravado("B"), 3);
    EXPECT_EQ(textos(), (QStringList{"Gerando notas fiscais da seleção", "Pedido 00081 (1 de 5)",
                                     "Atualizando Reserva do Produto A", "Atualizando Reserva do Produto B"}));
    EXPECT_TRUE(fmProgresso->isVisible()) << "one window, the caller's";
    EXPECT_EQ(fmProgresso->Niveis(), 1) << "the reservation's level taken away";
    EXPECT_EQ(fmProgresso->TextoNivel(1), "Pedido 00081 (1 de 5)");
    EXPECT_EQ(fmProgresso->PosicaoNivel(1), 1);
    ui::progress().Finish();
}

// Another station's document holding the product while the reservation is written: waited for without an error
// row while it finishes (before, each attempt wrote one and slept a second), and named once it holds on past the
// wait.
class ReservaPresa : public Reserva, public ::testing::WithParamInterface<bool> {
protected:
    void TearDown() override
    {
        os::WriteSetting("Software/Drave/Mor3/Estoque\\EsperaTravaProduto", 5000);
        Reserva::TearDown();
    }
};

TEST_P(ReservaPresa, EsperaOuAvisaComOProduto)
{
    const bool solta = GetParam();
    // released, the row is waited for past the release however busy the machine is; held, given up soon
    os::WriteSetting("Software/Drave/Mor3/Estoque\\EsperaTravaProduto", solta ? 60000 : 300);
    Pedido(1, "N", 2);
    auto outra = std::make_unique<OutraEstacao>(caminhoBanco);
    outra->Executa("update ACEC1101 set ESTOQUE = ESTOQUE where CODIGO = 'P1'");
    if (solta)
        outra->ConfirmaEm(300);
    Fiscal().AtualizaReservaEstoqueProduto("P1", {});
    outra.reset();
    EXPECT_DOUBLE_EQ(Gravado("P1"), solta ? 2 : 0);
    EXPECT_EQ(tela->LastMessage(), solta ? QString() : "Falha ao atualizar reserva do produto P1\r\nO produto código \"P1\" "
                                                        "está sendo usado por outro usuário!");
    EXPECT_EQ(Valor("select count(*) from ARQLOGEXCEPT").toInt(), solta ? 0 : 1);
    tela->Clear();
}
INSTANTIATE_TEST_SUITE_P(Casos, ReservaPresa, ::testing::Values(true, false),
                         [](const auto& i) { return std::string(i.param ? "espera" : "avisa"); });

TEST_F(Reserva, DisponibilidadeNegativaAbortaParaQuemEnfileirou)
{
    Empresa("PRSEMRESERVA = 'N', ACEITA_NEGATIVO = 'N'");
    Pedido(1, "N", 5);   // stock 3, 5 reserved: availability -2
    EXPECT_THROW(Fiscal().AtualizaReservaEstoque("1", true), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), "O produto P1 possui quantidade reservada negativa! Operação abortada.");
    EXPECT_DOUBLE_EQ(Gravado("P1"), 5);
    // without the check nothing is asked
    tela->Clear();
    Fiscal().AtualizaReservaEstoque("1", false);
    EXPECT_TRUE(tela->History().isEmpty());
}

TEST_F(Reserva, PerguntaAntesDeContinuar)
{
    Empresa("PRSEMRESERVA = 'S', ACEITA_NEGATIVO = 'A'");
    Pedido(1, "N", 5);
    tela->AnswerQuestion("Não", "possui quantidade reservada negativa. Deseja continuar?");
    EXPECT_THROW(Fiscal().AtualizaReservaEstoque("1", true), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), "Operação Abortada");
    tela->AnswerQuestion("Sim", "Deseja continuar?");
    Fiscal().AtualizaReservaEstoque("1", true);
    EXPECT_EQ(tela->Pending(), 0);
}

TEST_F(Reserva, QuantidadeInvalidaEhRelatadaENaoAborta)
{
    Pedido(1, "N", 0);
    Fiscal().AtualizaReservaEstoque("1", true);
    EXPECT_EQ(Valor("select count(*) from ARQLOGEXCEPT").toInt() > 0, true);
}

TEST_F(Reserva, ModoLoteReservaGeral)
{
    Produto("P2");
    Pedido(1, "N", 5);
    Pedido(2, "N", 2, "P2");
    dm->LerLinhaComando({"SISTEMA", "-openauto", "USER", "-", "01", "Reserva_Geral"});
    ASSERT_EQ(sModoLote, "Reserva_Geral");
    Fiscal().ExecutaModoLoteReserva();
    EXPECT_DOUBLE_EQ(Gravado("P1"), 5);
    EXPECT_DOUBLE_EQ(Gravado("P2"), 2);
    EXPECT_TRUE(ProgramaEncerrado());
    sModoLote.clear();
}

} // namespace
