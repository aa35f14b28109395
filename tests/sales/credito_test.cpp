// The customer's credit limit, the overdue block with its releases, and the seller restrictions of the lists.
#include "BancoVendas.h"
#include "core/uExcecao.h"
#include "platform/db/Errors.h"
#include "platform/os/Protect.h"
#include "sales/dmVendas.h"
#include "sales/uServicosVendas.h"
#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <chrono>
#include <thread>
#include <vector>
#include <string>

namespace {

// Customer 00001 starts with a limit of 1000. The last argument of LimiteCredito decides how an
// exceeded limit is reported: with false the method returns false silently, with true it shows a
// message and throws db::EAbort unless a partner releases the sale.
class Credito : public BancoVendas {
public:
    void SetUp() override
    {
        BancoVendas::SetUp();
        Executa("insert into AUGC0301 (CODIGO_CLIENTE, NOME, LIMITE_CREDITO) values ('00001', 'Ana', 1000)");
    }
    // The document number is fixed, so this counter is what tells the titles of one test apart.
    // Googletest builds a new fixture object for each test, so it starts at 0 again.
    int seq = 0;
    // The title falls due today, so it adds to the debt without being overdue. An empty situacao
    // is written as SQL null, not as an empty string.
    void Receber(const QString& cliente, double valor, const QString& situacao = {}, double pago = 0)
    {
        Executa(QString("insert into ACRC5001 (CODIGO_CLIENTE, NUMERO_DOCUMENTO, SEQUENCIA, CODIGO_FILIAL, VALOR_DOCUMENTO, "
                        "VALOR_PAGO, SITUACAO_DOCUMENTO, DATA_VENCIMENTO) values ('%1', '000100', %2, '01', %3, %4, %5, "
                        "current_date)")
                    .arg(cliente)
                    .arg(++seq)
                    .arg(valor)
                    .arg(pago)
                    .arg(situacao.isEmpty() ? "null" : "'" + situacao + "'"));
    }
};

struct CasoLimite {
    // This becomes part of the test name, where googletest accepts letters, digits and underscores
    // and wants no duplicates.
    const char* nome;
    double limite;
    // This goes into CLDEFAULT and matters here when the limit is 0: with 1 the sale is refused,
    // with N it passes whatever the customer owes.
    const char* clDefault;
    // This goes into CLMOSTRACREDITO. With S, titles in situation C raise what the customer may
    // spend; with N they are left out.
    const char* mostraCredito;
    double debito, creditoC, venda;
    bool passa;
};

class LimiteCreditoCasos : public Credito, public ::testing::WithParamInterface<CasoLimite> {};

TEST_P(LimiteCreditoCasos, LimiteCreditosEDebito)
{
    const CasoLimite& c = GetParam();
    Empresa(QString("CLDEFAULT = '%1', CLMOSTRACREDITO = '%2'").arg(c.clDefault, c.mostraCredito));
    Executa(QString("update AUGC0301 set LIMITE_CREDITO = %1").arg(c.limite));
    // An amount of zero writes no title at all, so such a case tests a customer without any rows
    // in ACRC5001.
    if (c.debito > 0)
        Receber("00001", c.debito);
    if (c.creditoC > 0)
        Receber("00001", c.creditoC, "C");
    EXPECT_EQ(Vendas().LimiteCredito("00001", c.venda, false), c.passa);
    // With false as the last argument even the refused cases have to stay silent.
    EXPECT_TRUE(tela->MessageTexts().isEmpty());
}

// The limit itself may be reached: 600 owed plus 400.00 is exactly 1000 and passes, one cent more
// does not. With S, 1000 plus 200 in credits less 600 owed leaves 600, just enough for the sale.
// With N the same sale makes 1200 against 1000 and fails.
INSTANTIATE_TEST_SUITE_P(
    Casos, LimiteCreditoCasos,
    ::testing::Values(CasoLimite{"sem_limite_bloqueia_1", 0, "1", "N", 0, 0, 100, false},
                      CasoLimite{"sem_limite_passa", 0, "N", "N", 500, 0, 100, true},
                      CasoLimite{"no_limite", 1000, "N", "N", 600, 0, 400.00, true},
                      CasoLimite{"um_centavo_acima", 1000, "N", "N", 600, 0, 400.01, false},
                      CasoLimite{"credito_soma_sob_S", 1000, "N", "S", 600, 200, 600, true},
                      CasoLimite{"credito_nao_soma_sob_N", 1000, "N", "N", 600, 200, 600, false}),
    [](const auto& i) { return std::string(i.param.nome); });

// The limit is that of the group and the debts of its customers are added: 300 and 400 leave 300
// of the 1000. A sale of 300.00 passes for one customer and 300.01 fails for the other, so it does
// not matter which of them buys.
TEST_F(Credito, GrupoEconomicoSomaOsDebitosDosClientes)
{
    Empresa("CLMOSTRACREDITO = 'G'");
    Executa("insert into AUGC03CLLC (CLLCCODIGO, CLLCLIMITECREDITO) values (7, 1000)");
    Executa("insert into AUGC0301 (CODIGO_CLIENTE, NOME) values ('00002', 'Bia')");
    // There is no where clause on purpose: both customers join group 7, and their own limits are
    // set to 0 so that they cannot let the sale through.
    Executa("update AUGC0301 set CLLCCODIGO = 7, LIMITE_CREDITO = 0");
    Receber("00001", 300);
    Receber("00002", 400);
    EXPECT_TRUE(Vendas().LimiteCredito("00001", 300.00, false));
    EXPECT_FALSE(Vendas().LimiteCredito("00002", 300.01, false));
}

// Under T the credit date decides. A missing date counts as expired and ends in a message and an
// exception, even though the last argument is false; a date of tomorrow lets the sale pass.
TEST_F(Credito, ControlePelaTabelaSemDataDeCreditoRecusa)
{
    Empresa("CLMOSTRACREDITO = 'T'");
    Executa("update AUGC0301 set CLDATACREDITO = null");
    EXPECT_THROW(Vendas().LimiteCredito("00001", 10, false), db::EAbort);
    // The check stops at the label, since the date to print after it is null here.
    EXPECT_TRUE(tela->LastMessage().startsWith(QString::fromUtf8("Cliente com Limite de Crédito Vencido!\nData de Vencimento: ")));
    Executa("update AUGC0301 set CLDATACREDITO = current_date + 1");
    EXPECT_TRUE(Vendas().LimiteCredito("00001", 10, false));
}

// An invoice whose payment term has TP_FATURAMENTO D counts as debt although it has no title yet.
// Once counted, 900 plus the sale of 500 is over the limit of 1000. The seventh day back is still
// inside the window, the eighth is not.
TEST_F(Credito, NotasNaoDesdobradasDosUltimosSeteDias)
{
    Empresa("CLMOSTRACREDITO = 'N'");
    Executa("insert into AFVC0901 (COD_OP, TIPO_OP) values (5102, '2')");
    Executa("insert into AFVT0101 (CODIGO, DESCRICAO, TP_FATURAMENTO) values ('01', '30 DIAS', 'D')");
    // OPERACAO_DOC and TAB_VENC have to match the two rows inserted above, the operation and the
    // payment term.
    Executa("insert into ACEM1401 (DOCUMENTO, SERIE_DOC, LOCAL_DOC, COD_CLI, OPERACAO_DOC, DATA, TAB_VENC, TOTAL_DOC) "
            "values (1, '01', '01', '00001', 5102, current_date - 8, '01', 900)");
    EXPECT_TRUE(Vendas().LimiteCredito("00001", 500, false));   // eight days ago: not counted
    Executa("update ACEM1401 set DATA = current_date - 7");
    EXPECT_FALSE(Vendas().LimiteCredito("00001", 500, false));
}

TEST_F(Credito, FalhaNoCalculoRecusaComAviso)
{
    // titles whose debt the engine cannot add (the sum overflows): the check cannot be made, so the customer
    // does not pass
    errosEsperados = 1;
    // Each value fits a double, whose largest is about 1.8e308, but their sum of 3e308 does not.
    Receber("00001", 1.5e308);
    Receber("00001", 1.5e308);
    EXPECT_THROW(Vendas().LimiteCredito("00001", 1, false), db::EAbort);
    EXPECT_TRUE(tela->LastMessage().startsWith(
        QString::fromUtf8("Não foi possível verificar Limite de Crédito do cliente.\n")));
}

// The used amount includes the sale being checked: 900 plus 200 gives 1.100,00. What remains would
// be 100 below zero and is shown as 0,00.
TEST_F(Credito, RecusaComMensagensMostraOsValores)
{
    Empresa("CLMOSTRACREDITO = 'N'");
    Receber("00001", 900);
    EXPECT_THROW(Vendas().LimiteCredito("00001", 200, true), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), QString::fromUtf8("Cliente sem limite de crédito para transação. Operação Abortada!\n"
                                                     "Total de Limite de Crédito: 1.000,00\n"
                                                     "Valor de Limite Utilizado : 1.100,00\n"
                                                     "Limite Disponível : 0,00"));
}

TEST_F(Credito, LiberacaoDoLimitePorParceiroComDireito)
{
    // With PVIMPEDIRVENDEDOROP set to U, an exceeded limit leads to a login in place of a flat
    // refusal. The partner needs S in FOSEGLIMITE, and the password is compared with the hash in
    // FOVENDEDORREGISTRO.
    Empresa("CLMOSTRACREDITO = 'N', PVIMPEDIRVENDEDOROP = 'U'");
    Executa("insert into AUGC0501 (FCOD, FNOME, FTIPO, FOSEGLIMITE, FOVENDEDORREGISTRO) values ('00012', 'Carlos', 'V', "
            "'S', '" + os::HashPassword("1234", 1000) + "')");
    Receber("00001", 900);
    tela->AnswerLogin("00012", "9999");
    EXPECT_THROW(Vendas().LimiteCredito("00001", 200, true), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), QString::fromUtf8("Senha inválida."));
    // A failed login must leave no release in the log.
    EXPECT_EQ(Valor("select count(*) from ARQLOG where ACAO = 'Liberação limite de crédito'").toInt(), 0);
    tela->AnswerLogin("00012", "1234");
    // After a release the result is still false. What lets the sale go on is that nothing is
    // thrown, so a caller that passes true must not take false for a refusal.
    EXPECT_FALSE(Vendas().LimiteCredito("00001", 200, true));   // released: the result stays as computed
    // The log entry names the partner who released the sale and the customer it was for.
    EXPECT_EQ(Valor("select OBSERVACAO || '|' || CHAVE || '|' || ID_FUNCAO from ARQLOG where ACAO = "
                    "'Liberação limite de crédito'").toString(),
              "Senha do Operador: Carlos|00001|S");
}

TEST_F(Credito, AtrasoComSenhaDaEmpresaEPorParceiro)
{
    // one open title due twelve days ago: 1 document, 12 days overdue
    Executa("insert into ACRC5001 (CODIGO_CLIENTE, NUMERO_DOCUMENTO, SEQUENCIA, CODIGO_FILIAL, VALOR_DOCUMENTO, "
            "DATA_VENCIMENTO) values ('00001', '000200', 1, '01', 50, dateadd(-12 day to current_date))");
    // The title is 12 days late and the company blocks from 10, so the customer is stopped. In
    // this first part the release depends on the one company password, stored as a hash.
    Empresa("BLOQDIASATRASO = 10, CLDEFAULT = 'B', SENHACLIENTELIBERA = '" + os::HashPassword("libera", 1000) + "'");
    // This flag is global. Setting it to false first proves that the call turned it on, and the
    // last line of the test clears it again for the tests that follow.
    bGerarLogLiberacao = false;
    tela->AnswerPassword("libera");
    Vendas().PVVerificaBloqueioAtraso("00001", true);
    EXPECT_EQ(tela->MessageTexts().first(), QString::fromUtf8("Cliente possui 1 documento(s) com atraso de até 12 dias!"));
    EXPECT_TRUE(bGerarLogLiberacao);
    // Closing the password prompt counts as a refusal, and the call ends in an exception.
    tela->Cancel(ui::PromptKind::Password);
    EXPECT_THROW(Vendas().PVVerificaBloqueioAtraso("00001", true), db::EAbort);

    // From here a partner's login takes the place of the company password. The right is a separate
    // one, FOSEGATRASO, and the release is logged under the partner's name.
    Empresa("PVIMPEDIRVENDEDOROP = 'U'");
    Executa("insert into AUGC0501 (FCOD, FNOME, FTIPO, FOSEGATRASO, FOVENDEDORREGISTRO) values ('00012', 'Carlos', 'V', "
            "'S', '" + os::HashPassword("1234", 1000) + "')");
    tela->AnswerLogin("00012", "1234");
    Vendas().PVVerificaBloqueioAtraso("00001", true);
    EXPECT_EQ(Valor("select OBSERVACAO from ARQLOG where ACAO = 'Liberação cliente em atraso'").toString(),
              "Senha do Operador: Carlos");
    bGerarLogLiberacao = false;
}

// ---------------------------------------------------------------- seller restrictions
class Restricao : public BancoVendas {
public:
    // The link to the current user is FOUSUARIO: 00012 holds SYSDBA, so the restrictions below are
    // built around that code. FOSUPERVISOR ties 00013 to it.
    QStringList LinhasFixas() const override
    {
        QStringList linhas = BancoVendas::LinhasFixas();
        // the user's seller 00012 supervises 00013; 00014 is someone else's
        for (const char* v : {"('00012', 'Eu', 'V', 'SYSDBA', null, 'E')", "('00013', 'Sup', 'V', null, '00012', null)",
                              "('00014', 'Outro', 'V', null, null, null)"})
            linhas << QString("insert into AUGC0501 (FCOD, FNOME, FTIPO, FOUSUARIO, FOSUPERVISOR, FOVENDEDORTIPO) values ") + v;
        return linhas;
    }
    void SetUp() override
    {
        BancoVendas::SetUp();
        // A filter left in this global would replace the user's own seller in the restriction and
        // change the texts the cases expect.
        sSQLPesqClienteFiltro.clear();
        int n = 0;
        // Each pair holds a seller and a customer type. The result is P1 of 00012, P2 of 00013, P3
        // of 00014, and P4 also of 00014 but for a customer of type 5.
        for (const char* v : {"('00012', '1')", "('00013', '1')", "('00014', '1')", "('00014', '5')"}) {
            // The second half of the pair loses its closing bracket and keeps its quotes, so it is
            // ready to be an SQL value. The counter is raised here, and the order below uses the
            // same number.
            Executa(QString("insert into AUGC0301 (CODIGO_CLIENTE, NOME, TIPO_CLIENTE) values ('C%1', 'x', %2)")
                        .arg(++n)
                        .arg(QString(v).section(',', 1).chopped(1)));
            Executa(QString("insert into AVEC8501 (NUMERO_PEDIDO, CODIGO_CLIENTE, CODIGO_VENDEDOR) values ('P%1', 'C%1', %2)")
                        .arg(n)
                        .arg(QString(v).section(',', 0, 0).mid(1)));
        }
    }
    // The restriction is run as real SQL. It has to be empty or begin with "and", because it
    // follows 1=1, and it relies on the alias Ped and on the join that supplies tipo_Cliente.
    // Sorting in the inner select gives the list a fixed order.
    QString Pedidos(const QString& condicao)
    {
        return Valor("select list(NUMERO_PEDIDO, ',') from (select Ped.NUMERO_PEDIDO from AVEC8501 Ped join AUGC0301 cli "
                     "on cli.CODIGO_CLIENTE = Ped.CODIGO_CLIENTE where 1=1 " + condicao + " order by 1)")
            .toString();
    }
};

// A case sets two company switches and expects both the exact text, odd blanks included, and the
// orders that this text lets through.
struct CasoRestricao {
    const char* nome;
    const char* opcao;
    int cliente;
    bool representada;   // VerificaRestricaoVendedorOuRepresentada
    const char* texto;
    const char* pedidos;
};

class RestricaoCasos : public Restricao, public ::testing::WithParamInterface<CasoRestricao> {};

TEST_P(RestricaoCasos, TextoAcrescentadoEPedidosListados)
{
    const CasoRestricao& c = GetParam();
    Empresa(QString("PVUSUARIOVENDEDOR = '%1', UGESPECIFICOEMPRESA = %2").arg(c.opcao).arg(c.cliente));
    // The two methods read the same switch but differ in the options they cover, so the case says
    // which one to call.
    const QString texto = c.representada ? Vendas().RestricaoVendedorOuRepresentada("Ped.CODIGO_VENDEDOR", "Ped.COD_REPRES")
                                         : Vendas().RestricaoVendedor("Ped.CODIGO_VENDEDOR");
    EXPECT_EQ(texto, QString::fromLatin1(c.texto));
    EXPECT_EQ(Pedidos(texto), QString::fromLatin1(c.pedidos));
}

INSTANTIATE_TEST_SUITE_P(
    Casos, RestricaoCasos,
    ::testing::Values(
        CasoRestricao{"I_com_inativos", "I", 0, false,
                      " and  ( ( Ped.CODIGO_VENDEDOR = '00012') or (Ped.CODIGO_VENDEDOR in (select fcod from Augc0501 "
                      "where fosupervisor='00012'))  or ( tipo_Cliente = '5') )",
                      "P1,P2,P4"},
        CasoRestricao{"R", "R", 0, false,
                      " and ((Ped.CODIGO_VENDEDOR = '00012')or (Ped.CODIGO_VENDEDOR in (select fcod from Augc0501 where "
                      "fosupervisor='00012')))",
                      "P1,P2"},
        CasoRestricao{"E_externo", "E", 0, false,
                      " and ((Ped.CODIGO_VENDEDOR = '00012')or (Ped.CODIGO_VENDEDOR in (select fcod from Augc0501 where "
                      "fosupervisor='00012')))",
                      "P1,P2"},
        CasoRestricao{"V", "V", 0, false,
                      " and ((Ped.CODIGO_VENDEDOR = '00012')or (Ped.CODIGO_VENDEDOR in (select fcod from Augc0501 where "
                      "fosupervisor='00012')))",
                      "P1,P2"},
        CasoRestricao{"V_cliente_3", "V", 3, false,
                      " and ((Ped.CODIGO_VENDEDOR in('00012') ) or (Ped.CODIGO_VENDEDOR in (select fcod from Augc0501 "
                      "where fosupervisor in('00012'))))",
                      "P1,P2"},
        CasoRestricao{"2_vendedor_ou_representada", "2", 0, true,
                      " and ( Ped.CODIGO_VENDEDOR = '00012' or  Ped.COD_REPRES = '00012') ", "P1"},
        CasoRestricao{"B_pedidos", "B", 0, true,
                      " and  ( ( Ped.CODIGO_VENDEDOR = '00012') or (Ped.CODIGO_VENDEDOR in (select fcod from Augc0501 "
                      "where fosupervisor='00012'))  or ( tipo_Cliente = '5') )",
                      "P1,P2,P4"},
        CasoRestricao{"N_nada", "N", 0, false, "", "P1,P2,P3,P4"}),
    [](const auto& i) { return std::string(i.param.nome); });

// With company value 3 the codes are written as a list, so a user may have several sellers. 00012
// and 00014 own P1, P3 and P4, and P2 comes in through the supervised 00013.
TEST_F(Restricao, DoisVendedoresDoUsuarioSobOCliente3)
{
    Empresa("PVUSUARIOVENDEDOR = 'V', UGESPECIFICOEMPRESA = 3");
    Executa("update AUGC0501 set FOUSUARIO = 'SYSDBA' where FCOD = '00014'");
    const QString texto = Vendas().RestricaoVendedor("Ped.CODIGO_VENDEDOR");
    EXPECT_EQ(texto, " and ((Ped.CODIGO_VENDEDOR in('00012','00014') ) or (Ped.CODIGO_VENDEDOR in (select fcod from "
                     "Augc0501 where fosupervisor in('00012','00014'))))");
    EXPECT_EQ(Pedidos(texto), "P1,P2,P3,P4");
}

// Without a seller linked to the user the text is empty, which means the full list and not an
// empty one.
TEST_F(Restricao, UsuarioSemParceiroNaoTemRestricao)
{
    Executa("update AUGC0501 set FOUSUARIO = null");
    for (const char* o : {"I", "R", "V", "E"}) {
        Empresa(QString("PVUSUARIOVENDEDOR = '%1'").arg(o));
        EXPECT_EQ(Vendas().RestricaoVendedor("Ped.CODIGO_VENDEDOR"), "") << o;
    }
}

// A prepared filter is used in place of the user's seller, which is why P1 is missing from the
// result. Its quote has to be doubled in the text, or the select in Pedidos would be invalid SQL.
TEST_F(Restricao, FiltroPreparadoComAspasFicaValido)
{
    Empresa("PVUSUARIOVENDEDOR = 'R'");
    Executa("insert into AVEC8501 (NUMERO_PEDIDO, CODIGO_CLIENTE, CODIGO_VENDEDOR) values ('P9', 'C1', 'O''1')");
    sSQLPesqClienteFiltro = "O'1";
    const QString texto = Vendas().RestricaoVendedor("Ped.CODIGO_VENDEDOR");
    // The global is cleared before the check, so it is empty again whatever the outcome.
    sSQLPesqClienteFiltro.clear();
    EXPECT_EQ(Pedidos(texto), "P9");
}

TEST_F(Restricao, VendasDoDiaEUltimoPedidoDoUsuario)
{
    Executa("update AVEC8501 set DATA_EMISSAO = current_date, VALOR_TOTAL = 10, VEUSUARIO = 'ANA', "
            "UGMODIFICADO = current_timestamp - 1 where NUMERO_PEDIDO in ('P1', 'P2')");
    // the table's trigger stamps every update with the time, in milliseconds: P2's change comes later
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    Executa("update AVEC8501 set UGMODIFICADO = current_timestamp where NUMERO_PEDIDO = 'P2'");
    // P2 belonged to 00013. Moving it to 00012 makes both orders count for that seller, and being
    // another update of P2 it leaves P2 the latest changed.
    Executa("update AVEC8501 set CODIGO_VENDEDOR = '00012' where NUMERO_PEDIDO = 'P2'");
    // The day's sales stay at 0 until AT_PRECO_VENDA is F; then the two totals of 10 add up to 20.
    EXPECT_EQ(Vendas().PVRetornaVendaVendedor("00012", QDate::currentDate()), 0);
    Empresa("AT_PRECO_VENDA = 'F'");
    EXPECT_EQ(Vendas().PVRetornaVendaVendedor("00012", QDate::currentDate()), 20);
    Vendas().CarregaPedidoVenda("P1");
    // A user without orders leaves the loaded order as it was, so P1 is still there. For ANA, who
    // has both, the one changed last is loaded.
    Vendas().CarregarUltimoPedidoUsuario("NINGUEM");
    EXPECT_EQ(Vendas().quVenda.FieldByName("NUMERO_PEDIDO").AsString(), "P1");
    Vendas().CarregarUltimoPedidoUsuario("ANA");
    EXPECT_EQ(Vendas().quVenda.FieldByName("NUMERO_PEDIDO").AsString(), "P2");
}

} // namespace
