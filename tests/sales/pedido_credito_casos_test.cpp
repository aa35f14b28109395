// The order-kind switch's credit against a remainder computed for another customer, and the table of the sibling
// entries the order calls, each expected value worked out by hand beside it.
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

// Checks two unrelated parts of the sales module: the credit check run when an order's kind
// changes, and the table of entries the order calls in sibling packages. The credit fixture lays
// down one customer, one operation and one payment table on top of the base fixture. The derived
// fixture adds a product, zeroes the customer's limit and loads an order into the sales dataset.
// The tests then drive dataset fields directly, with answers to the questions queued on the fake
// screen beforehand. The remaining limit lives in module variables shared by the whole process, so
// it is saved and put back around each test.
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
        // The user name and the customer search filter are also process-wide, so a value left by
        // one test would change what the next one sees.
        IbUserName = "SYSDBA";
        sSQLPesqClienteFiltro.clear();
        BancoVendas::TearDown();
    }
    // An open receivable of the customer.
    void Receber(const QString& cliente, const QString& documento, double valor, const QString& situacao = {},
                 int diasVencido = -30, const QString& filial = "01")
    {
        // The chained arg calls fill the lowest marker still open: value, status, days, then
        // branch. Days count backwards from today, so the default of -30 gives current_date - -30,
        // a due date 30 days ahead, and a positive number gives an overdue document. An empty
        // status is written as a null, not as an empty text.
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
        // The markers are filled in the order document, days, total. The arg calls must keep that
        // order, although the parameters come as document, total, days.
        Executa(QString("insert into ACEM1401 (DOCUMENTO, SERIE_DOC, LOCAL_DOC, COD_CLI, OPERACAO_DOC, DATA, TAB_VENC, "
                        "TOTAL_DOC) values (%1, '1', '01', '00001', 2, current_date - %2, '01', %3)")
                    .arg(documento)
                    .arg(dias)
                    .arg(total));
    }
};


// ---------------------------------------------------------------- the order kind
class CasosTipoPedido : public CasosCredito {
public:
    void SetUp() override
    {
        CasosCredito::SetUp();
        Executa("insert into ACEC1101 (CODIGO, DESCRICAO, ESTOQUE, PCO_VENDA, UNIDADE_MEDIDA) values ('P1', 'Produto P1', 0, 10, 'UN')");
        // Replaces the limit of 1000 from the parent fixture, so a test that needs credit must set
        // its own.
        Executa("update AUGC0301 set LIMITE_CREDITO = 0");
    }
    db::Query& V() { return Vendas().quVenda; }
    db::Field& Campo(const char* c) { return V().FieldByName(c); }
    void Orcamento(const QString& numero, const QString& aux2 = "1")
    {
        Executa("insert into AVEC8501 (NUMERO_PEDIDO, VELOCAL, AUX2, CODIGO_CLIENTE, OPERACAO, TABELA_VENCIMENTO) "
                "values ('" + numero + "', '01', '" + aux2 + "', '00001', '2', '01')");
        // Loading here makes the new order the current row of the sales dataset, which V and Campo
        // work on.
        Vendas().CarregaPedidoVenda(numero);
    }
};

TEST_F(CasosTipoPedido, CreditoAoVirarPedido)
{
    Empresa("CLDEFAULT = null, PVATRASOCLIENTE = 'F', ACEITA_NEGATIVO = 'S', CLMOSTRAOBS = null, UGESPECIFICOEMPRESA = 0");
    Executa("update AUGC0301 set LIMITE_CREDITO = 300");
    Orcamento("00042");
    Executa("update AVEC8501 set VALOR_TOTAL = 500 where NUMERO_PEDIDO = '00042'");
    // The total was written straight to the table, so the dataset still holds the row as first
    // loaded. Without this second load the check would not see the 500.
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
    // The check runs while the field is being set. The order's 500 exceeds the remaining 100, the
    // question is answered with a refusal, and the abort leaves the field at its old value of "1".
    EXPECT_THROW(Campo("AUX2").SetAsString("0"), db::EAbort);
    EXPECT_EQ(Campo("AUX2").AsString(), "1");
    // No queued answer is left over, which proves that the question was really asked.
    EXPECT_EQ(tela->Pending(), 0);
    V().Cancel();
    // a remainder computed for another customer is not used: the limit is worked out again (300 free)
    sClienteLimitePedido = "00099";
    V().Edit();
    // Only a fragment of the question is given. It is the line that tells the two cases apart: 300
    // here, because the test writes no receivables against the limit of 300, where the stored
    // remainder would have shown 100.
    tela->AnswerQuestion(QString::fromUtf8("Não"), QString::fromUtf8("Limite Restante   : 300,00"));
    EXPECT_THROW(Campo("AUX2").SetAsString("0"), db::EAbort);
    V().Cancel();
    rLimitePedido = limiteAntes;
    // TearDown puts back the remainder but not the customer it belongs to, so the pair is restored
    // here.
    sClienteLimitePedido = clienteAntes;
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
    // Keyed by entry name, so if a name occurred twice the later row would win.
    for (const vendas::EntradaPacote& e : vendas::EntradasPacotes())
        achadas[e.entrada] = {e.pacote, int(e.argumentos.size())};
    // The comparison goes one way: each expected entry must be present with its package and
    // argument count, while further entries in the module's table do not fail the test.
    for (const auto& [entrada, pa] : esperadas) {
        auto it = achadas.find(entrada);
        // A missing entry has to end the test here, because the next lines dereference the
        // iterator.
        ASSERT_NE(it, achadas.end()) << entrada.toStdString();
        EXPECT_EQ(it->second.first, pa.first) << entrada.toStdString();
        EXPECT_EQ(it->second.second, pa.second) << entrada.toStdString();
    }
}

} // namespace
