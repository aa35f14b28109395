// Stock availability of order items on their save: the shortfall's notice, pending order, quantity cut or
// refusal; the per-location check; and the list of an order's short items.
#include "BancoVendas.h"
#include "platform/os/Protect.h"
#include "sales/dmVendas.h"
#include <QString>
#include <QVariant>
#include <string>

namespace {

// Posts items of one product, P1 with 6 in stock, on order 00042 and checks what the save left in
// the tables and on the screen. A case sets the company options, then creates and loads the order,
// then queues the answers it expects to be asked for, and last posts the item, as the prompts come
// up during the post. Two parameterised fixtures run the same steps over tables of cases, one for
// the total shortfall and one for the release of a short location.
class Estoque : public BancoVendas {
public:
    void SetUp() override
    {
        BancoVendas::SetUp();
        Executa("insert into AUGC0301 (CODIGO_CLIENTE, NOME, ESTADO, RAMO) values ('00001', 'Ana', 'SP', '010')");
        Executa("insert into AFVC0901 (COD_OP, TIPO_OP) values ('1', '2')");
        Executa("insert into AFVT0101 (CODIGO, DESCRICAO) values ('01', '30 DIAS')");
        Executa("insert into ACEC1101 (CODIGO, DESCRICAO, PCO_VENDA, UNIDADE_MEDIDA, ESTOQUE) values ('P1', "
                "'Parafuso', 10, 'UN', 6)");
        // Starting options for the cases; a later Empresa call may override them, as the 'Q' and
        // 'P' cases do with UGDESABILITARESERVA.
        Empresa("CLAPENASPERMITIDO = 'N', UGDESABILITARESERVA = 'A'");
    }
    // aux2 "0" makes a sales order and "1" a quotation. The order is loaded at once because Item
    // appends to the loaded order's dataset.
    void Pedido(const QString& aux2 = "0")
    {
        Executa("insert into AVEC8501 (NUMERO_PEDIDO, VELOCAL, AUX2, CODIGO_CLIENTE, OPERACAO, TABELA_VENCIMENTO, "
                "DATA_EMISSAO) values ('00042', '01', '" +
                aux2 + "', '00001', '1', '01', current_date)");
        Vendas().CarregaPedidoVenda("00042");
    }
    db::Query& I() { return Vendas().quVendaItem; }
    db::Field& Campo(const char* c) { return I().FieldByName(c); }
    // A new item of P1 with its quantity, posted; false when the save was refused.
    bool Item(double quantidade, const QString& local = {})
    {
        I().Append();
        // The product is entered before the quantity. No price is set here, yet the totals are
        // checked as quantity times 10, so the price has to come from the product.
        Campo("CODIGO").SetText("P1");
        if (!local.isEmpty())
            Campo("LECODIGO").SetAsString(local);
        Campo("QUANTIDADE").SetAsFloat(quantidade);
        try {
            I().Post();
        } catch (const db::EAbort&) {
            // A refused save may leave the row open or may have removed it already. Cancelling
            // just an open row brings the dataset back to browse in both cases.
            if (I().State() != db::DataSetState::dsBrowse)
                I().Cancel();
            return false;
        }
        return true;
    }
    // With no lines the sum is null and reads as 0, so a refused item and an empty order give the
    // same answer.
    double Quantidade(const QString& pedido = "00042")
    {
        return Valor("select sum(QUANTIDADE) from AVEC85IT where NUMERO_PEDIDO = '" + pedido + "'").toDouble();
    }
};

// The text stops before the last figure, and the caller appends the quantity entered on the order,
// such as "10,00", with a decimal comma.
const char* const avisoFalta = "Quantidade disponível de \"Parafuso\" INSUFICIENTE.\rTotal Disponível deste Produto: "
                               "6,00\rTotal Lançado no Pedido: ";

// One row for each way a shortfall can end. nome becomes part of the test's name, so it must be
// unique and made of letters, digits and underscores.
struct CasoFalta {
    const char* nome;
    const char* empresa;
    const char* resposta;     // to "Deseja colocar em pedido pendente?" ("" when not asked)
    bool gravado;
    double quantidade;        // of the stored item
    double pendente;          // on the pending order (0: none made)
};
class Falta : public Estoque, public ::testing::WithParamInterface<CasoFalta> {};

// Asks for 10 with 6 in stock, a shortfall of 4, and follows the result through the order, its
// total and the pending order if there is one.
TEST_P(Falta, NaGravacaoDoItem)
{
    const CasoFalta& c = GetParam();
    Empresa(c.empresa);
    Pedido();
    // An answer is queued just for the cases that expect the question; the Pending check below
    // then shows that none was left unused.
    if (*c.resposta)
        tela->AnswerQuestion(QString::fromUtf8(c.resposta), "Deseja colocar em pedido pendente?");
    EXPECT_EQ(Item(10), c.gravado);
    EXPECT_EQ(tela->Pending(), 0);
    EXPECT_DOUBLE_EQ(Quantidade(), c.quantidade);
    // The total must follow the cut: 6 units give 60, not the 100 of the quantity typed.
    EXPECT_DOUBLE_EQ(Valor("select sum(TOTAL_UNIT) from AVEC85IT where NUMERO_PEDIDO = '00042'").toDouble(),
                     c.quantidade * 10);
    const QString pendencia = Valor("select VECODIGOPENDENCIA from AVEC8501 where NUMERO_PEDIDO = '00042'").toString();
    if (c.pendente == 0) {
        EXPECT_TRUE(pendencia.isEmpty());
        return;
    }
    ASSERT_FALSE(pendencia.isEmpty());
    // The open dataset must show the link to the pending order without a reload, in step with the
    // stored row.
    EXPECT_EQ(Vendas().quVenda.FieldByName("VECODIGOPENDENCIA").AsString(), pendencia);
    EXPECT_EQ(Valor("select OPERACAO from AVEC8501 where NUMERO_PEDIDO = '" + pendencia + "'").toString(), "00000");
    EXPECT_DOUBLE_EQ(Quantidade(pendencia), c.pendente);
    // The pending order has its own total: 4 x 10 = 40 for the missing part, or 100 when it takes
    // the whole quantity.
    EXPECT_DOUBLE_EQ(Valor("select TOTAL_UNIT from AVEC85IT where NUMERO_PEDIDO = '" + pendencia + "'").toDouble(),
                     c.pendente * 10);
}
// Four outcomes leave 6 on the order. "Não" and option 'P' make no pending order, "Sim" puts 10 -
// 6 = 4 on one, and 'Q' puts all 10 there. Accepting negative stock keeps 10 and asks nothing.
INSTANTIATE_TEST_SUITE_P(
    Casos, Falta,
    ::testing::Values(CasoFalta{"nao_corta_ao_disponivel", "ACEITA_NEGATIVO = 'N'", "Não", true, 6, 0},
                      CasoFalta{"sim_abre_pendencia", "ACEITA_NEGATIVO = 'N'", "Sim", true, 6, 4},
                      CasoFalta{"q_pendencia_com_tudo", "ACEITA_NEGATIVO = 'N', UGDESABILITARESERVA = 'Q'", "Sim", true, 6,
                                10},
                      CasoFalta{"aceita_negativo", "ACEITA_NEGATIVO = 'S'", "", true, 10, 0},
                      CasoFalta{"p_sem_pergunta", "ACEITA_NEGATIVO = 'N', UGDESABILITARESERVA = 'P'", "", true, 6, 0}),
    [](const auto& i) { return std::string(i.param.nome); });

// The pending item's purchase order is made once the pending order's unit is through, with Q - D.
TEST_F(Estoque, PendenciaComOrdemDeCompra)
{
    Empresa("ACEITA_NEGATIVO = 'N', PVABREOC = 'P'");
    Executa("insert into AUGC0501 (FCOD, FTIPO, FNOME) values ('00007', 'F', 'ACME')");
    // The purchase order takes its supplier from the product, so the link is set before the item
    // is posted.
    Executa("update ACEC1101 set COD_FORNECEDOR = '00007' where CODIGO = 'P1'");
    Pedido();
    tela->AnswerQuestion("Sim", "Deseja colocar em pedido pendente?");
    ASSERT_TRUE(Item(10));
    const QString pendencia = Valor("select VECODIGOPENDENCIA from AVEC8501 where NUMERO_PEDIDO = '00042'").toString();
    ASSERT_FALSE(pendencia.isEmpty());
    // The purchase order points to the pending order, not to 00042, and buys the 4 units that were
    // missing.
    EXPECT_EQ(Valor("select o.VECODIGO || '|' || o.CODIGO_FORNECEDOR || '|' || i.CODIGO || '|' || "
                    "cast(i.QUANTIDADE as integer) from ACOC8001 o join ACOC80IT i on i.NUMERO_PEDIDO = o.NUMERO_PEDIDO")
                  .toString(),
              pendencia + "|00007|P1|4");
    EXPECT_DOUBLE_EQ(Quantidade(pendencia), 4);
}

TEST_F(Estoque, AvisoGravaOPedido)
{
    // Under 'A' the shortfall is told but not enforced: the notice appears and the full 10 are
    // stored.
    Empresa("ACEITA_NEGATIVO = 'A'");
    Pedido();
    EXPECT_TRUE(Item(10));
    EXPECT_TRUE(tela->MessageTexts().contains(QString::fromUtf8(avisoFalta) + "10,00"));
    EXPECT_DOUBLE_EQ(Quantidade(), 10);
}

TEST_F(Estoque, SemEstoqueRecusaERetiraOItem)
{
    // With nothing in stock there is no smaller quantity to cut to, so refusing the pending order
    // refuses the item, and it must vanish from the table and from the open dataset.
    Executa("update ACEC1101 set ESTOQUE = 0");
    Empresa("ACEITA_NEGATIVO = 'N', PVINTEGRAPENDENCIA = 'S'");
    Pedido();
    tela->AnswerQuestion("Não");
    EXPECT_FALSE(Item(10));
    EXPECT_EQ(Valor("select count(*) from AVEC85IT").toInt(), 0);
    EXPECT_TRUE(I().IsEmpty());
}

// A quotation, a service or an order on an operation without stock never reaches the shortfall rules.
TEST_F(Estoque, OrcamentoEServicoNaoVerificam)
{
    Empresa("ACEITA_NEGATIVO = 'N'");
    Pedido("1");
    EXPECT_TRUE(Item(10));
    Executa("update ACEC1101 set COM_FAB_S_FS = '7'");
    // The second half makes the order a sales order again, now with P1 as a service, so it is the
    // product that skips the check. The reload is needed because the update went around the loaded
    // dataset.
    Executa("update AVEC8501 set AUX2 = '0'");
    Vendas().CarregaPedidoVenda("00042");
    EXPECT_TRUE(Item(10));
    EXPECT_DOUBLE_EQ(Quantidade(), 20);
    // No notice or question may have been shown for either item; 10 + 10 stay stored against a
    // stock of 6.
    EXPECT_TRUE(tela->History().isEmpty());
}

TEST_F(Estoque, LocalInsuficienteAvisaESegue)
{
    Executa("insert into ACEC1401 (CODIGO, DESCRICAO) values ('02', 'Depósito')");
    // Location 02 holds 5 - 3 = 2, while the product's total of 6 would cover the 3 asked for, so
    // the notice can come from the location check alone.
    Executa("insert into ACEC11PO (PRCODIGO, LECODIGO, POENTRADA, POSAIDA) values ('P1', '02', 5, 3)");
    Empresa("PRSALVARPOSICAO = 'S', PRAVISALOCAL = 'S', ACEITA_NEGATIVO = 'A'");
    Pedido();
    EXPECT_TRUE(Item(3, "02"));
    EXPECT_EQ(tela->LastMessage(),
              "Local de Estoque 02 não possui quantidade suficiente! \rQuantidade em Estoque: 2,00\rQuantidade "
              "Requisitada: 3,00");
    EXPECT_DOUBLE_EQ(Quantidade(), 3);
}

struct CasoLiberacao {
    const char* nome;
    const char* senha;    // "" cancels
    bool gravado;
    const char* aviso;
};
class LiberaLocal : public Estoque, public ::testing::WithParamInterface<CasoLiberacao> {};

// Under "L" the release password lets the item through (the check answers 1); otherwise the location refuses it.
TEST_P(LiberaLocal, ComSenha)
{
    // Location 02 has no position row here, so its stock counts as 0,00 and any quantity is short.
    const CasoLiberacao& c = GetParam();
    Executa("insert into ACEC1401 (CODIGO, DESCRICAO) values ('02', 'Depósito')");
    Empresa("PRSALVARPOSICAO = 'S', PRAVISALOCAL = 'L', ACEITA_NEGATIVO = 'A', SENHAMORREL = '" + os::HashPassword("libera", 1000) + "'");
    Pedido();
    // An empty senha stands for closing the password prompt, which must end differently from a
    // wrong password: the two have their own messages.
    if (*c.senha)
        tela->AnswerPassword(c.senha);
    else
        tela->Cancel(ui::PromptKind::Password);
    EXPECT_EQ(Item(3, "02"), c.gravado);
    EXPECT_TRUE(tela->MessageTexts().contains(QString::fromUtf8(c.aviso)));
    // A release leaves one log row; a refusal leaves none.
    EXPECT_EQ(Valor("select count(*) from ARQLOG where ACAO = 'Liberação Estoque Negativo'").toInt(), c.gravado ? 1 : 0);
}
INSTANTIATE_TEST_SUITE_P(
    Casos, LiberaLocal,
    ::testing::Values(CasoLiberacao{"certa", "libera", true, "Local de Estoque 02 não possui quantidade suficiente! "
                                                             "\rQuantidade em Estoque: 0,00\rQuantidade Requisitada: 3,00"},
                      CasoLiberacao{"errada", "outra", false, "Senha inválida."},
                      CasoLiberacao{"cancelada", "", false, "Operação Cancelada! Sem quantidade disponível no local:02"}),
    [](const auto& i) { return std::string(i.param.nome); });

TEST_F(Estoque, ListaDosItensCurtos)
{
    Executa("insert into ACEC1101 (CODIGO, DESCRICAO, PCO_VENDA, UNIDADE_MEDIDA, ESTOQUE) values ('P2', 'Porca', 1, "
            "'UN', 50)");
    Pedido();
    Executa("insert into AVEC85IT (NUMERO_PEDIDO, COD, CODIGO, QUANTIDADE, VALOR) values ('00042', 1, 'P1', 8, 10)");
    Executa("insert into AVEC85IT (NUMERO_PEDIDO, COD, CODIGO, QUANTIDADE, VALOR) values ('00042', 2, 'P2', 8, 1)");
    // The text starts out filled to show that the call replaces it and does not append.
    QString texto = "x";
    Vendas().ValidaQuantidadePedido("00042", texto);
    // P1 asks for 8 of 6 and is listed; P2 asks for 8 of 50 and is not. With both cut to 1 the
    // same variable must come back empty.
    EXPECT_EQ(texto, "\rP1 - Parafuso\r");
    Executa("update AVEC85IT set QUANTIDADE = 1");
    Vendas().ValidaQuantidadePedido("00042", texto);
    EXPECT_EQ(texto, "");
}

} // namespace
