// Checks of the credit limit and the overdue block, the seller restrictions, the order-kind switch and the
// sibling entries the order calls, each case's expected value worked out by hand beside it.
#include "BancoVendas.h"
#include "core/uSessao.h"
#include "finance/uLimiteCredito.h"
#include "platform/db/Errors.h"
#include "platform/os/Protect.h"
#include "sales/dmVendas.h"
#include "sales/uEntradasVendas.h"
#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <map>

namespace {

class CasosCredito : public BancoVendas {
public:
    void SetUp() override
    {
        BancoVendas::SetUp();
        Executa("insert into AUGC0301 (CODIGO_CLIENTE, NOME, ESTADO, TIPO_CLIENTE, LIMITE_CREDITO, CLDATACREDITO) "
                "values ('00001', 'Ana', 'SP', '1', 1000, current_date + 30)");
        Executa("insert into AFVC0901 (COD_OP, TIPO_OP, DESC_OP_NF) values (2, '2', 'VENDA')");
        Executa("insert into AFVT0101 (CODIGO, DESCRICAO, TP_FATURAMENTO) values ('01', '30 DIAS', 'D')");
        limiteAntes_ = rLimitePedido;
    }
    double limiteAntes_ = 0;
    void TearDown() override
    {
        rLimitePedido = limiteAntes_;   // the module value other tests start from
        bGerarLogLiberacao = false;
        IbUserName = "SYSDBA";
        sSQLPesqClienteFiltro.clear();
        BancoVendas::TearDown();
    }
    // An open receivable of the customer.
    void Receber(const QString& cliente, const QString& documento, double valor, const QString& situacao = {},
                 int diasVencido = -30, const QString& filial = "01")
    {
        Executa(QString("insert into ACRC5001 (CODIGO_CLIENTE, NUMERO_DOCUMENTO, SEQUENCIA, CODIGO_FILIAL, "
                        "VALOR_DOCUMENTO, VALOR_PAGO, SITUACAO_DOCUMENTO, DATA_EMISSAO, DATA_VENCIMENTO) values "
                        "('%1', '%2', 1, '%6', %3, 0, %4, current_date - 40, current_date - %5)")
                    .arg(cliente, documento)
                    .arg(valor)
                    .arg(situacao.isEmpty() ? QString("null") : "'" + situacao + "'")
                    .arg(diasVencido)
                    .arg(filial));
    }
    // An invoice of the customer dated `dias` days ago, under operation 2 and table 01.
    void Nota(int documento, double total, int dias)
    {
        Executa(QString("insert into ACEM1401 (DOCUMENTO, SERIE_DOC, LOCAL_DOC, COD_CLI, OPERACAO_DOC, DATA, TAB_VENC, "
                        "TOTAL_DOC) values (%1, '1', '01', '00001', 2, current_date - %2, '01', %3)")
                    .arg(documento)
                    .arg(dias)
                    .arg(total));
    }
};

struct CasoLimite {
    const char* nome;
    const char* empresa;
    double limite;
    double aberto;      // open receivable
    double credito;     // receivable marked "C"
    double venda;
    bool passa;
};
class CasosLimiteCredito : public CasosCredito, public ::testing::WithParamInterface<CasoLimite> {};

TEST_P(CasosLimiteCredito, Resultado)
{
    const CasoLimite& c = GetParam();
    Empresa(c.empresa);
    Executa(QString("update AUGC0301 set LIMITE_CREDITO = %1").arg(c.limite));
    if (c.aberto > 0)
        Receber("00001", "000001", c.aberto);
    if (c.credito > 0)
        Receber("00001", "000002", c.credito, "C");
    EXPECT_EQ(Vendas().LimiteCredito("00001", c.venda, false), c.passa);
}

INSTANTIATE_TEST_SUITE_P(Casos, CasosLimiteCredito, ::testing::Values(
    // no limit: passes, unless CLDEFAULT "1"
    CasoLimite{"sem_limite", "CLMOSTRACREDITO = 'N', CLDEFAULT = null", 0, 600, 0, 400, true},
    CasoLimite{"sem_limite_bloqueia", "CLMOSTRACREDITO = 'N', CLDEFAULT = '1'", 0, 0, 0, 1, false},
    // 600 open + 400 = 1000: not above 1000
    CasoLimite{"no_limite", "CLMOSTRACREDITO = 'N', CLDEFAULT = null", 1000, 600, 0, 400, true},
    CasoLimite{"um_centavo_acima", "CLMOSTRACREDITO = 'N', CLDEFAULT = null", 1000, 600, 0, 400.01, false},
    // a credit of 200 raises the limit to 1200 under "S" (600 + 600 = 1200), not under "N"
    CasoLimite{"credito_soma_s", "CLMOSTRACREDITO = 'S', CLDEFAULT = null", 1000, 600, 200, 600, true},
    CasoLimite{"credito_nao_soma_n", "CLMOSTRACREDITO = 'N', CLDEFAULT = null", 1000, 600, 200, 600, false}),
    [](const auto& i) { return std::string(i.param.nome); });

TEST_F(CasosCredito, NotasNaoDesdobradasDosUltimosSeteDias)
{
    Empresa("CLMOSTRACREDITO = 'N', CLDEFAULT = null");
    // limit 1000; an invoice of 500 and a sale of 600: 1100 when the invoice counts
    Nota(1, 500, 8);
    EXPECT_TRUE(Vendas().LimiteCredito("00001", 600, false));    // 8 days ago: not counted
    Nota(2, 500, 7);
    EXPECT_FALSE(Vendas().LimiteCredito("00001", 600, false));   // 7 days ago: counted
}

TEST_F(CasosCredito, LimiteDoGrupoEconomico)
{
    Executa("insert into AUGC03CLLC (CLLCCODIGO, CLLCNOME, CLLCLIMITECREDITO) values (1, 'Grupo', 1500)");
    Executa("insert into AUGC0301 (CODIGO_CLIENTE, NOME, ESTADO, LIMITE_CREDITO, CLLCCODIGO) values ('00002', 'Bia', 'SP', 5000, 1)");
    Executa("update AUGC0301 set CLLCCODIGO = 1 where CODIGO_CLIENTE = '00001'");
    Empresa("CLMOSTRACREDITO = 'G', CLDEFAULT = null");
    Receber("00001", "000001", 700);
    Receber("00002", "000002", 600);
    // the group's 1500 against 700 + 600 + the sale
    EXPECT_TRUE(Vendas().LimiteCredito("00002", 200, false));    // 1500
    EXPECT_FALSE(Vendas().LimiteCredito("00002", 200.01, false));
}

TEST_F(CasosCredito, LimiteVencidoSobTabela)
{
    Empresa("CLMOSTRACREDITO = 'T', CLDEFAULT = null");
    Executa("update AUGC0301 set CLDATACREDITO = null");
    EXPECT_THROW(Vendas().LimiteCredito("00001", 10, false), db::EAbort);
    EXPECT_TRUE(tela->LastMessage().startsWith(QString::fromUtf8("Cliente com Limite de Crédito Vencido!\nData de Vencimento: ")))
        << tela->LastMessage().toStdString();
}

TEST_F(CasosCredito, RecusaMostradaComOsValores)
{
    Empresa("CLMOSTRACREDITO = 'N', CLDEFAULT = null, PVIMPEDIRVENDEDOROP = null");
    Receber("00001", "000001", 600);
    // 600 + 450 = 1050 over 1000; nothing left
    EXPECT_THROW(Vendas().LimiteCredito("00001", 450, true), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), QString::fromUtf8("Cliente sem limite de crédito para transação. Operação Abortada!\n"
                                                     "Total de Limite de Crédito: 1.000,00\n"
                                                     "Valor de Limite Utilizado : 1.050,00\n"
                                                     "Limite Disponível : 0,00"));
}

TEST_F(CasosCredito, AtrasoComSenhaDeLiberacao)
{
    Empresa("BLOQDIASATRASO = 10, PVIMPEDIRVENDEDOROP = null, CLDEFAULT = 'B', SENHACLIENTELIBERA = '" +
            os::HashPassword("lib", 1000) + "'");
    Receber("00001", "000001", 100, {}, 12);   // 12 days overdue
    bGerarLogLiberacao = false;
    tela->AnswerPassword("lib");
    Vendas().PVVerificaBloqueioAtraso("00001", true);
    EXPECT_TRUE(tela->MessageTexts().contains(QString::fromUtf8("Cliente possui 1 documento(s) com atraso de até 12 dias!")))
        << tela->MessageTexts().join(" / ").toStdString();
    EXPECT_TRUE(bGerarLogLiberacao);
    bGerarLogLiberacao = false;
    tela->AnswerPassword("errada");
    EXPECT_ANY_THROW(Vendas().PVVerificaBloqueioAtraso("00001", true));
    tela->Cancel(ui::PromptKind::Password);
    EXPECT_THROW(Vendas().PVVerificaBloqueioAtraso("00001", true), db::EAbort);
    // without messages and no tolerance: the notice only
    Empresa("BLOQDIASATRASO = 0");
    tela->Clear();
    Vendas().PVVerificaBloqueioAtraso("00001", false);
    EXPECT_EQ(tela->LastMessage(), QString::fromUtf8("Cliente possui 1 documento(s) com atraso de até 12 dias! "));
    // nothing overdue: nothing shown
    Executa("update ACRC5001 set DATA_VENCIMENTO = current_date + 5");
    tela->Clear();
    Vendas().PVVerificaBloqueioAtraso("00001", true);
    EXPECT_TRUE(tela->History().isEmpty());
}

// ---------------------------------------------------------------- seller restrictions
class CasosRestricao : public CasosCredito {
public:
    void SetUp() override
    {
        CasosCredito::SetUp();
        // 00010 is the user's, supervising 00011 and 00012; 00013 is nobody's
        Executa("insert into AUGC0501 (FCOD, FNOME, FTIPO, FOUSUARIO, FOVENDEDORTIPO) values ('00010', 'Eu', 'V', 'SYSDBA', 'E')");
        Executa("insert into AUGC0501 (FCOD, FNOME, FTIPO, FOSUPERVISOR) values ('00011', 'A', 'V', '00010')");
        Executa("insert into AUGC0501 (FCOD, FNOME, FTIPO, FOSUPERVISOR) values ('00012', 'B', 'V', '00010')");
        Executa("insert into AUGC0501 (FCOD, FNOME, FTIPO) values ('00013', 'C', 'V')");
        Executa("insert into AUGC0301 (CODIGO_CLIENTE, NOME, TIPO_CLIENTE) values ('00005', 'Inativo', '5')");
        int n = 1;
        for (const char* v : {"00010", "00011", "00012", "00013"})
            Executa(QString("insert into AVEC8501 (NUMERO_PEDIDO, VELOCAL, AUX2, CODIGO_CLIENTE, CODIGO_VENDEDOR, "
                            "COD_REPRES) values ('0000%1', '01', '0', '00001', '%2', '00013')").arg(n++).arg(v));
        Executa("insert into AVEC8501 (NUMERO_PEDIDO, VELOCAL, AUX2, CODIGO_CLIENTE, CODIGO_VENDEDOR) values "
                "('00009', '01', '0', '00005', '00013')");
    }
    // The orders the restricted statement lists.
    QStringList Pedidos(bool representada)
    {
        db::Query q(&dm->Database1, &dm->IBTransaction1);
        q.SQL = QStringList{"select ped.NUMERO_PEDIDO from AVEC8501 ped left join AUGC0301 cli on "
                            "cli.CODIGO_CLIENTE = ped.CODIGO_CLIENTE where 1 = 1"};
        if (representada)
            Vendas().VerificaRestricaoVendedorOuRepresentada("Ped.CODIGO_VENDEDOR", "ped.COD_REPRES", q);
        else
            Vendas().VerificaRestricaoVendedor("ped.CODIGO_VENDEDOR", "", q);
        q.SQL << "order by 1";
        q.Open();
        QStringList r;
        for (; !q.Eof(); q.Next())
            r << q.Fields(0).AsString();
        q.Close();
        return r;
    }
};

TEST_F(CasosRestricao, ProprioEOsSupervisionados)
{
    const QStringList todos{"00001", "00002", "00003", "00004", "00009"};
    const QStringList meus{"00001", "00002", "00003"};
    struct Caso { const char* opcao; bool representada; QStringList esperado; };
    const Caso casos[] = {
        {"R", false, meus},
        {"E", false, meus},
        {"V", false, meus},
        {"I", false, {"00001", "00002", "00003", "00009"}},   // plus the inactive customer's order
        {"N", false, todos},
        {"S", true, meus},
        {"1", true, meus},
        {"B", true, {"00001", "00002", "00003", "00009"}},
        {"N", true, todos},
    };
    for (const Caso& c : casos) {
        Empresa(QString("PVUSUARIOVENDEDOR = '%1', UGESPECIFICOEMPRESA = 0").arg(c.opcao));
        EXPECT_EQ(Pedidos(c.representada), c.esperado) << c.opcao << (c.representada ? " representada" : "");
    }
}

TEST_F(CasosRestricao, VendedorOuRepresentante)
{
    // "2": the seller's own code as seller or as representative (00013 is the representative of every order
    // above; a user linked to 00013 sees them all)
    Executa("update AUGC0501 set FOUSUARIO = null where FCOD = '00010'");
    Executa("update AUGC0501 set FOUSUARIO = 'SYSDBA', FOVENDEDORTIPO = 'N' where FCOD = '00011'");
    Empresa("PVUSUARIOVENDEDOR = '2', UGESPECIFICOEMPRESA = 0");
    EXPECT_EQ(Pedidos(true), (QStringList{"00002"}));   // seller 00011; the representative of 00002 is 00013
    Executa("update AUGC0501 set FOUSUARIO = null where FCOD = '00011'");
    Executa("update AUGC0501 set FOUSUARIO = 'SYSDBA', FOVENDEDORTIPO = 'N' where FCOD = '00013'");
    EXPECT_EQ(Pedidos(true), (QStringList{"00001", "00002", "00003", "00004", "00009"}));
}

TEST_F(CasosRestricao, UsuarioSemVendedorSemRestricao)
{
    Executa("update AUGC0501 set FOUSUARIO = null");
    const QStringList todos{"00001", "00002", "00003", "00004", "00009"};
    for (const char* o : {"R", "E", "V", "I"}) {
        Empresa(QString("PVUSUARIOVENDEDOR = '%1', UGESPECIFICOEMPRESA = 0").arg(o));
        EXPECT_EQ(Pedidos(false), todos) << o;
    }
    for (const char* o : {"S", "1", "2", "E", "B"}) {
        Empresa(QString("PVUSUARIOVENDEDOR = '%1', UGESPECIFICOEMPRESA = 0").arg(o));
        EXPECT_EQ(Pedidos(true), todos) << o;
    }
}

TEST_F(CasosRestricao, DoisVendedoresDoUsuarioNoCliente3)
{
    Executa("update AUGC0501 set FOUSUARIO = 'SYSDBA' where FCOD = '00013'");
    Executa("update AUGC0501 set FOUSUARIO = null where FCOD = '00010'");
    Executa("insert into AUGC0501 (FCOD, FNOME, FTIPO, FOUSUARIO) values ('00020', 'Eu2', 'V', 'SYSDBA')");
    Executa("insert into AUGC0501 (FCOD, FNOME, FTIPO, FOSUPERVISOR) values ('00021', 'D', 'V', '00020')");
    Executa("insert into AVEC8501 (NUMERO_PEDIDO, VELOCAL, AUX2, CODIGO_CLIENTE, CODIGO_VENDEDOR) values "
            "('00007', '01', '0', '00001', '00021')");
    Empresa("PVUSUARIOVENDEDOR = 'V', UGESPECIFICOEMPRESA = 3");
    // 00013 and 00020, and 00021 whom 00020 supervises
    EXPECT_EQ(Pedidos(false), (QStringList{"00004", "00007", "00009"}));
}

TEST_F(CasosRestricao, VendaDoDiaEUltimoPedido)
{
    Executa("update AVEC8501 set VALOR_TOTAL = 100, DATA_EMISSAO = current_date where CODIGO_VENDEDOR = '00013'");
    Executa("update AVEC8501 set AUX2 = '1' where NUMERO_PEDIDO = '00009'");   // every kind counts
    Empresa("AT_PRECO_VENDA = 'F'");
    EXPECT_DOUBLE_EQ(Vendas().PVRetornaVendaVendedor("00013", QDate::currentDate()), 200.0);
    EXPECT_DOUBLE_EQ(Vendas().PVRetornaVendaVendedor("00013", QDate::currentDate().addDays(-1)), 0.0);
    Empresa("AT_PRECO_VENDA = 'N'");
    EXPECT_DOUBLE_EQ(Vendas().PVRetornaVendaVendedor("00013", QDate::currentDate()), 0.0);
    // the last order of a user; a user who saved none leaves the dataset as it was
    // inserted with their stamps (an update would stamp UGMODIFICADO with the moment of the update)
    Executa("insert into AVEC8501 (NUMERO_PEDIDO, VELOCAL, AUX2, CODIGO_CLIENTE, VEUSUARIO, UGMODIFICADO) values "
            "('00021', '01', '0', '00001', 'MARIA', current_timestamp - 1)");
    Executa("insert into AVEC8501 (NUMERO_PEDIDO, VELOCAL, AUX2, CODIGO_CLIENTE, VEUSUARIO, UGMODIFICADO) values "
            "('00020', '01', '0', '00001', 'MARIA', current_timestamp)");
    Vendas().CarregarUltimoPedidoUsuario("MARIA");
    EXPECT_EQ(Vendas().quVenda.FieldByName("NUMERO_PEDIDO").AsString(), "00020");
    Vendas().CarregarUltimoPedidoUsuario("JOSE");
    EXPECT_EQ(Vendas().quVenda.FieldByName("NUMERO_PEDIDO").AsString(), "00020");
}

// ---------------------------------------------------------------- the order kind
class CasosTipoPedido : public CasosCredito {
public:
    void SetUp() override
    {
        CasosCredito::SetUp();
        Executa("insert into ACEC1101 (CODIGO, DESCRICAO, ESTOQUE, PCO_VENDA, UNIDADE_MEDIDA) values ('P1', 'Produto P1', 0, 10, 'UN')");
        Executa("update AUGC0301 set LIMITE_CREDITO = 0");
    }
    db::Query& V() { return Vendas().quVenda; }
    db::Field& Campo(const char* c) { return V().FieldByName(c); }
    void Orcamento(const QString& numero, const QString& aux2 = "1")
    {
        Executa("insert into AVEC8501 (NUMERO_PEDIDO, VELOCAL, AUX2, CODIGO_CLIENTE, OPERACAO, TABELA_VENCIMENTO) "
                "values ('" + numero + "', '01', '" + aux2 + "', '00001', '2', '01')");
        Vendas().CarregaPedidoVenda(numero);
    }
};

TEST_F(CasosTipoPedido, OrcamentoComOrdemDeProducaoPergunta)
{
    Orcamento("00042", "0");
    Executa("insert into AGPC10OP (OPCODIGO, VECODIGO) values (7, '00042')");
    V().Edit();
    tela->AnswerQuestion(QString::fromUtf8("Não"), QString::fromUtf8("Pedido já gerou Ordem de Produção! Tem certeza de que deseja continuar?"));
    EXPECT_THROW(Campo("AUX2").SetText(QString::fromUtf8("Orçamento")), db::EAbort);
    EXPECT_EQ(Campo("AUX2").AsString(), "0");
    tela->AnswerQuestion("Sim");
    Campo("AUX2").SetText(QString::fromUtf8("Orçamento"));
    EXPECT_EQ(Campo("AUX2").AsString(), "1");
    V().Cancel();
}

TEST_F(CasosTipoPedido, ClienteBloqueadoAoVirarPedido)
{
    Executa("update AUGC0301 set TIPO_CLIENTE = '3', OBSERVACAO = null, CLTEXTO = null");
    Empresa("CLMOSTRAOBS = 'L', CLDEFAULT = null, PVATRASOCLIENTE = 'F', ACEITA_NEGATIVO = 'S'");
    Orcamento("00042");
    V().Edit();
    EXPECT_THROW(Campo("AUX2").SetAsString("0"), db::EAbort);
    EXPECT_EQ(tela->LastMessage(),
              QString::fromUtf8("Cliente Bloqueado. Não é possível realizar venda, verifique o cadastro do mesmo. "));
    EXPECT_EQ(Campo("AUX2").AsString(), "1");
    V().Cancel();
    Empresa("CLMOSTRAOBS = 'S'");
    Vendas().CarregaPedidoVenda("00042");
    V().Edit();
    tela->Clear();
    Campo("AUX2").SetAsString("0");
    EXPECT_EQ(Campo("AUX2").AsString(), "0");
    EXPECT_TRUE(tela->Messages().isEmpty()) << tela->LastMessage().toStdString();
    V().Cancel();
}

TEST_F(CasosTipoPedido, FaltaDeEstoqueVaiParaPendencia)
{
    Empresa("ACEITA_NEGATIVO = 'N', UGDESABILITARESERVA = 'N', PVATRASOCLIENTE = 'F', CLMOSTRAOBS = null");
    Orcamento("00042");
    Executa("insert into AVEC85IT (NUMERO_PEDIDO, COD, CODIGO, QUANTIDADE, VALOR, TOTAL_UNIT) values ('00042', 1, 'P1', 5, 10, 50)");
    Vendas().CarregaPedidoVenda("00042");
    V().Edit();
    tela->AnswerQuestion("Sim", QString::fromUtf8("Deseja colocar esse(s) produto(s) em pendência?"));
    EXPECT_THROW(Campo("AUX2").SetAsString("0"), db::EAbort);
    if (V().State() != db::DataSetState::dsBrowse)
        V().Cancel();
    dm->ConfirmaRetendo();
    // the pending-items writer turns the source into a sales order (AUX2 "0") and reloads it
    EXPECT_EQ(Valor("select AUX2 from AVEC8501 where NUMERO_PEDIDO = '00042'").toString(), "0");
    // the pending order holds the short item
    EXPECT_EQ(Valor("select count(*) from AVEC8501 p join AVEC85IT i on i.NUMERO_PEDIDO = p.NUMERO_PEDIDO where "
                    "p.OPERACAO = '00000' and i.CODIGO = 'P1'").toInt(), 1);
    // with ACEITA_NEGATIVO "S" the stock step is skipped
    Empresa("ACEITA_NEGATIVO = 'S'");
    Vendas().CarregaPedidoVenda("00042");
    V().Edit();
    tela->Clear();
    Campo("AUX2").SetAsString("0");
    EXPECT_EQ(Campo("AUX2").AsString(), "0");
    V().Cancel();
}

TEST_F(CasosTipoPedido, FaltaDeEstoqueSemPendenciaRecusada)
{
    Empresa("ACEITA_NEGATIVO = 'N', UGDESABILITARESERVA = 'P', PVATRASOCLIENTE = 'F', CLMOSTRAOBS = null");
    Orcamento("00042");
    Executa("insert into AVEC85IT (NUMERO_PEDIDO, COD, CODIGO, QUANTIDADE, VALOR, TOTAL_UNIT) values ('00042', 1, 'P1', 5, 10, 50)");
    Vendas().CarregaPedidoVenda("00042");
    V().Edit();
    tela->AnswerQuestion("Sim", "Deseja Continuar?");
    EXPECT_THROW(Campo("AUX2").SetAsString("0"), db::EAbort);
    EXPECT_EQ(tela->LastMessage(),
              QString::fromUtf8("Sistema configurado para não aceitar venda de produtos sem estoque suficiente."));
    EXPECT_EQ(Campo("AUX2").AsString(), "1");
    V().Cancel();
}

TEST_F(CasosTipoPedido, CreditoAoVirarPedido)
{
    Empresa("CLDEFAULT = null, PVATRASOCLIENTE = 'F', ACEITA_NEGATIVO = 'S', CLMOSTRAOBS = null, UGESPECIFICOEMPRESA = 0");
    Executa("update AUGC0301 set LIMITE_CREDITO = 300");
    Orcamento("00042");
    Executa("update AVEC8501 set VALOR_TOTAL = 500 where NUMERO_PEDIDO = '00042'");
    Vendas().CarregaPedidoVenda("00042");
    const double limiteAntes = rLimitePedido;
    const QString clienteAntes = sClienteLimitePedido;
    rLimitePedido = 100;   // the order window's remainder, computed for this customer
    sClienteLimitePedido = "00001";
    V().Edit();
    tela->AnswerQuestion(QString::fromUtf8("Não"),
                         QString::fromUtf8("Não há limite de crédito disponível para efetuar a venda!\n"
                                           "Limite de crédito : 300,00\nLimite Restante   : 100,00\n"
                                           "Valor do Orçamento: 500,00\nDeseja continuar?"));
    EXPECT_THROW(Campo("AUX2").SetAsString("0"), db::EAbort);
    EXPECT_EQ(Campo("AUX2").AsString(), "1");
    EXPECT_EQ(tela->Pending(), 0);
    V().Cancel();
    // a remainder computed for another customer is not used: the limit is worked out again (300 free)
    sClienteLimitePedido = "00099";
    V().Edit();
    tela->AnswerQuestion(QString::fromUtf8("Não"), QString::fromUtf8("Limite Restante   : 300,00"));
    EXPECT_THROW(Campo("AUX2").SetAsString("0"), db::EAbort);
    V().Cancel();
    rLimitePedido = limiteAntes;
    sClienteLimitePedido = clienteAntes;
}

TEST_F(CasosTipoPedido, EstoqueOuFilaAoGravar)
{
    Orcamento("00042");
    tela->AnswerQuestion("Cancelar", "Desejar atualizar estoque ou enviar para fila de impressão?");
    EXPECT_THROW(Vendas().PVVerificaTrocaOrcamento(), db::EAbort);
    EXPECT_EQ(tela->Pending(), 0);
}

// ---------------------------------------------------------------- sibling entries
TEST(CasosEntradasPacotes, TabelaDasEntradas)
{
    // package, entry, how many arguments are passed
    const std::map<QString, std::pair<QString, int>> esperadas{
        {"DrvDevVerificarEvento", {"Mor3Cpr70", 2}},
        {"ShowJanelaOut", {"Mor3Out70", 1}},
        {"AbreVendaItemMedida", {"Mor3Out70", 3}},
        {"AbreNotaItemMedida", {"Mor3Out70", 7}},
        {"AbrirCotacaoJustificar", {"Mor3Out70", 2}},
        {"UltimasCompras", {"Mor3Out70", 2}},
        {"AbreNumeroSerie", {"Mor3Out70", 21}},   // as the module's own serial-number window reads them
        {"SelecionaGrade", {"Mor3Prd70", 6}},
        {"SelecionaArvorePedido", {"Mor3Prd70", 6}},
        {"PesquisaProdutoLocal", {"Mor3Prd70", 1}},
        {"SelecionaComposicaoManual", {"Mor3Pro70", 7}},
        {"OPInserirNumeroSerie", {"Mor3Pro70", 10}},
        {"SelecionaVendaItemComposicao", {"Mor3Fat70", 16}},   // 7 values, 7 var numbers, var text, dataset
        {"SelecionaVendaItemComposicaoCorrente", {"Mor3Fat70", 7}},
        {"AtualizarOSCorrentePecas", {"Mor3Tec70", 3}},
    };
    std::map<QString, std::pair<QString, int>> achadas;
    for (const vendas::EntradaPacote& e : vendas::EntradasPacotes())
        achadas[e.entrada] = {e.pacote, int(e.argumentos.size())};
    for (const auto& [entrada, pa] : esperadas) {
        auto it = achadas.find(entrada);
        ASSERT_NE(it, achadas.end()) << entrada.toStdString();
        EXPECT_EQ(it->second.first, pa.first) << entrada.toStdString();
        EXPECT_EQ(it->second.second, pa.second) << entrada.toStdString();
    }
}

} // namespace
