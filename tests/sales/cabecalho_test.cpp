// The order header: a new order's defaults, the field rules, the customer's validation, the edit locks, the
// save gate and the after-save work, the delete and close rules, and the order-kind switch.
#include "BancoVendas.h"
#include "platform/db/Errors.h"
#include "platform/os/Protect.h"
#include "platform/ui/Guard.h"
#include "sales/dmVendas.h"
#include "sales/uServicosVendas.h"
#include "platform/ui/DBGrid.h"
#include "search/uPesquisa.h"
#include "support/ApoioBusca.h"
#include "support/OutraEstacao.h"
#include <QApplication>
#include <QDate>
#include <QDialog>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <memory>
#include <QObject>
#include <functional>
#include <exception>

namespace {

class Cabecalho : public BancoVendas {
public:
    void SetUp() override
    {
        // The base prepares the database before the customer row goes in. That row leaves columns
        // such as TIPO_CLIENTE and LIMITE_CREDITO unset, so a case states just what it needs.
        // Several cases update AUGC0301 without a where clause, which works because '00001' is
        // then the sole customer they have written.
        BancoVendas::SetUp();
        // the customer's credit date is the day's: its row is written by each case
        Executa("insert into AUGC0301 (CODIGO_CLIENTE, NOME, ESTADO) values ('00001', 'Ana', 'SP')");
    }
    QStringList LinhasFixas() const override
    {
        // Adds to the base's rows instead of replacing them. Pedido() depends on both additions:
        // it writes OPERACAO '1' and TABELA_VENCIMENTO '01', and those codes have to exist when
        // the order is loaded and saved.
        return BancoVendas::LinhasFixas() + QStringList{"insert into AFVC0901 (COD_OP, TIPO_OP) values (1, '2')",
                                                        "insert into AFVT0101 (CODIGO, DESCRICAO) values ('01', '30 DIAS')"};
    }
    void TearDown() override
    {
        // IbUserName is a global that TravasDeEdicao switches to another user. Resetting it here
        // also covers a case that leaves by an exception before its own reset, which would
        // otherwise hand the wrong user to the next one.
        IbUserName = "SYSDBA";
        janela.reset();
        BancoVendas::TearDown();
    }
    db::Query& V() { return Vendas().quVenda; }
    // The field belongs to the query's current row, so its value changes meaning after a load, an
    // Insert or a Cancel. Cases fetch it again by name instead of holding the reference.
    db::Field& Campo(const char* c) { return V().FieldByName(c); }
    // Writes the order straight into the table, so that neither the field rules nor the save
    // checks run on it, and then loads it. Both extra arguments are pasted after existing lists,
    // so they must begin with a comma and pair up, with values in SQL form: ", ASCODIGO" goes with
    // ", 3", and a text value brings its own quotes. AUX2 '0' makes it an order; '1' would be a
    // quotation.
    void Pedido(const QString& numero, const QString& colunas = {}, const QString& valores = {})
    {
        Executa("insert into AVEC8501 (NUMERO_PEDIDO, VELOCAL, AUX2, CODIGO_CLIENTE, OPERACAO, TABELA_VENCIMENTO" +
                colunas + ") values ('" + numero + "', '01', '0', '00001', '1', '01'" + valores + ")");
        Vendas().CarregaPedidoVenda(numero);
    }
    void Novo()
    {
        // Loading an empty number opens the query without an existing order, which gives Insert
        // something to work on. Once it is open, cases can go on with Cancel and Insert alone;
        // they load again when the open state itself has to be rebuilt.
        Vendas().CarregaPedidoVenda({});
        V().Insert();
    }
    std::unique_ptr<QDialog> janela;
    // a stand-in of the order window with its queue and stock buttons
    QDialog& JanelaVendas(std::function<void()> fila = {}, std::function<void()> baixa = {})
    {
        // Replacing the pointer destroys a window made earlier in the same case. The buttons are
        // children of the dialog and go with it, so they are not deleted by hand.
        janela = std::make_unique<QDialog>();
        // The window is not passed to the sales module, so the object names of the dialog and its
        // buttons are what ties them to the code under test. A renamed button would leave the
        // click counters at zero.
        janela->setObjectName("fmVendas");
        auto* bbFila = new QPushButton(janela.get());
        bbFila->setObjectName("bbFila");
        auto* sbBaixa = new QPushButton(janela.get());
        sbBaixa->setObjectName("sbBaixa");
        // An empty function is not connected: calling an empty std::function throws, whereas an
        // unconnected button simply ignores the click.
        if (fila)
            QObject::connect(bbFila, &QPushButton::clicked, fila);
        if (baixa)
            QObject::connect(sbBaixa, &QPushButton::clicked, baixa);
        return *janela;
    }
};

// ---------------------------------------------------------------- new order
TEST_F(Cabecalho, NovoPedidoPelaAbertura)
{
    // The opening kind comes from PVABERTURA: 'B' starts a quotation (AUX2 "1") and 'V' an order
    // (AUX2 "0").
    Empresa("PVABERTURA = 'B'");
    Novo();
    EXPECT_EQ(Campo("AUX2").AsString(), "1");
    EXPECT_EQ(Campo("BAIXA").AsString(), "F");
    EXPECT_EQ(Campo("VECREDITO").AsString(), "N");
    EXPECT_EQ(Campo("DATA_EMISSAO").AsDateTime().date(), QDate::currentDate());
    // The defaults are written at Insert, so the row has to be dropped and inserted again before
    // the new setting can show.
    V().Cancel();
    Empresa("PVABERTURA = 'V'");
    V().Insert();
    EXPECT_EQ(Campo("AUX2").AsString(), "0");
    V().Cancel();
}

// Runs the same settings twice and changes PVOPERAOBRIGATORIO from 'T' to 'U'. Under 'T' the
// branch, seller and default customer are filled while operator, freight, validity and city stay
// empty; under 'U' those four are filled too.
TEST_F(Cabecalho, NovoPedidoSobTabelaFreteEListaOperador)
{
    // FOUSUARIO ties this seller to the connected user SYSDBA. With PVUSUARIOVENDEDOR = 'S' that
    // is how a new order gets CODIGO_VENDEDOR "00012".
    Executa("insert into AUGC0501 (FCOD, FNOME, FTIPO, FOUSUARIO) values ('00012', 'Eu', 'V', 'SYSDBA')");
    // The company's city is written "Sao Paulo" and this one "SAO PAULO"; the code 3550 expected
    // below shows that the lookup ignores letter case.
    Executa("insert into AUGC1601 (CODIGO, NOME) values ('3550', 'SAO PAULO')");
    Empresa("PVOPERAOBRIGATORIO = 'T', PVCLIENTEPADRAO = '00001', PVUSUARIOVENDEDOR = 'S', UGFRETE = '1', "
            "PVITEMCOTADO = 'V', NFSE = 'S', CIDADE = 'Sao Paulo'");
    Novo();
    EXPECT_EQ(Campo("VELOCAL").AsString(), dm->FilialAtual());
    EXPECT_EQ(Campo("CODIGO_VENDEDOR").AsString(), "00012");
    EXPECT_EQ(Campo("CODIGO_CLIENTE").AsString(), "00001");
    EXPECT_EQ(Campo("NOME").AsString(), "Ana");
    for (const char* c : {"OPERADOR", "FRETE", "VEDATAVALIDADE", "VECIDADEPRESTSERV"})
        EXPECT_TRUE(Campo(c).IsNull() || Campo(c).AsString().isEmpty()) << c;
    V().Cancel();
    // Empresa changes just the columns it is given. UGFRETE and the others set above stay in
    // force, which is why FRETE becomes "1" below.
    Empresa("PVOPERAOBRIGATORIO = 'U'");
    // The read-only mark on OPERADOR is put on when the order is loaded, so the changed setting
    // needs a new load. The check comes before Insert to show that it does not depend on a row
    // being typed.
    Vendas().CarregaPedidoVenda({});
    EXPECT_TRUE(Campo("OPERADOR").ReadOnly);
    V().Insert();
    EXPECT_EQ(Campo("OPERADOR").AsString(), "SYSDBA");
    EXPECT_EQ(Campo("FRETE").AsString(), "1");
    EXPECT_EQ(Campo("VEDATAVALIDADE").AsDateTime().date(), QDate::currentDate().addDays(7));
    EXPECT_EQ(Campo("VECIDADEPRESTSERV").AsString(), "3550");
    V().Cancel();
}

// ---------------------------------------------------------------- field rules
TEST_F(Cabecalho, OperacaoSemClienteValido)
{
    Novo();
    // Refusals here come in two parts: the text goes to the screen, where tela records it, and
    // EAbort then stops the assignment without a text of its own being checked. Both halves are
    // tested, since either could be lost alone.
    EXPECT_THROW(Campo("OPERACAO").SetAsString("1"), db::EAbort);
    EXPECT_EQ(tela->LastMessage(),
              QString::fromUtf8("Cliente não encontrado. Selecione cliente válido antes da operação"));
    V().Cancel();
}

TEST_F(Cabecalho, OperacaoRecusadaNoEstadoDoCliente)
{
    // The rows of AFVC09OU work as a list of permitted states for the operation. With RJ alone,
    // the customer in SP is refused; once a row for SP is added, the same assignment goes through.
    Executa("insert into AFVC09OU (OUCODIGO, OFCODIGO, OUID, OUUF) values (1, '1', 'O', 'RJ')");
    Empresa("NFBLOQUEARUFOPERACAO = 'S'");
    Pedido("00042");
    V().Edit();
    // The order already holds OPERACAO '1', so this also shows that the rule runs when the value
    // assigned is the same as the one stored.
    EXPECT_THROW(Campo("OPERACAO").SetAsString("1"), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), QString::fromUtf8("Estado não permitido para essa operação/transação!"));
    Executa("insert into AFVC09OU (OUCODIGO, OFCODIGO, OUID, OUUF) values (2, '1', 'O', 'SP')");
    // The permitted states are read at the assignment, so the row just inserted counts without
    // loading the order again. TIPO_OP then follows from operation 1, whose kind is '2' in the
    // fixed rows.
    Campo("OPERACAO").SetAsString("1");
    EXPECT_EQ(Campo("TIPO_OP").AsString(), "2");
    V().Cancel();
}

TEST_F(Cabecalho, EntregaERedespacho)
{
    Executa("update AUGC0301 set BAIRRO = 'Centro', CEP = '01000-000', CIDADE = 'SAO PAULO', ENDERECO = 'Rua A'");
    Pedido("00042");
    V().Edit();
    // SetText stands for what the user types and passes through the field's text rule, while
    // SetAsString assigns the value directly. Here the typed code copies the customer's name and
    // address into the ENT fields, and an empty text clears them again.
    Campo("CODIGO_ENTREGA").SetText("00001");
    EXPECT_EQ(Campo("ENTNOME").AsString(), "Ana");
    EXPECT_EQ(Campo("ENTBAIRRO").AsString(), "Centro");
    Campo("CODIGO_ENTREGA").SetText("");
    for (const char* c : {"ENTBAIRRO", "ENTCEP", "ENTCIDADE", "ENTESTADO", "ENTENDERECO", "ENTNOME"})
        EXPECT_TRUE(Campo(c).AsString().isEmpty()) << c;
    Campo("FOCODIGOREDESPACHO").SetText("12");
    EXPECT_EQ(Campo("FOCODIGOREDESPACHO").AsString(), "00012");
    // A bad carrier code shows its message without raising, and the earlier "00012" stays. The
    // unknown bank below also shows a message, but there the value 999 is kept. A change that
    // treats both fields alike would break one of them.
    Campo("FOCODIGOREDESPACHO").SetText("x1");
    EXPECT_EQ(tela->LastMessage(), QString::fromUtf8("Código do Transportador de Redespacho Inválido"));
    EXPECT_EQ(Campo("FOCODIGOREDESPACHO").AsString(), "00012");
    Campo("BCCODIGO").SetAsString("999");
    EXPECT_EQ(tela->LastMessage(), QString::fromUtf8("Banco não encontrado!"));
    EXPECT_EQ(Campo("BCCODIGO").AsString(), "999");
    V().Cancel();
}

// ---------------------------------------------------------------- customer
TEST_F(Cabecalho, ClienteInativoAtivadoEBloqueadoAceitoSobT)
{
    Executa("update AUGC0301 set TIPO_CLIENTE = '5'");
    Novo();
    // The first argument is the button to press and the second a piece of the question's text. The
    // answer waits in tela until a matching question appears.
    tela->AnswerQuestion("Ativar", "INATIVO");
    Campo("CODIGO_CLIENTE").SetAsString("00001");
    EXPECT_EQ(Campo("CODIGO_CLIENTE").AsString(), "00001");
    // The customer is made active in its own table at the moment of the answer, while the order is
    // still being typed. Cancelling the order afterwards is therefore not what decides it.
    EXPECT_TRUE(Valor("select TIPO_CLIENTE from AUGC0301").isNull());
    V().Cancel();

    // Kind '3' is a blocked customer. With CLDEFAULT = 'T' it is accepted without a message, and
    // the name is filled as for an ordinary one.
    Executa("update AUGC0301 set TIPO_CLIENTE = '3'");
    Empresa("CLDEFAULT = 'T', PVIMPEDIRVENDEDOROP = 'N'");
    tela->Clear();
    V().Insert();
    Campo("CODIGO_CLIENTE").SetAsString("00001");
    EXPECT_TRUE(tela->MessageTexts().isEmpty());
    EXPECT_EQ(Campo("NOME").AsString(), "Ana");
    V().Cancel();
}

// The usable credit is what was credited less what other orders have taken: 150 - 100 = 50, which
// goes into both DESCONTO_GERAL and VEVALORCREDITOUTILIZADO. When order 00007 has taken 150,
// nothing is left, so accepting the question gives a message and a discount of 0.
TEST_F(Cabecalho, CreditosLancadosComoDesconto)
{
    Empresa("CLMOSTRACREDITO = 'L'");
    Executa("insert into ACRC5001 (CODIGO_CLIENTE, NUMERO_DOCUMENTO, SEQUENCIA, CODIGO_FILIAL, VALOR_DOCUMENTO, "
            "VALOR_PAGO, SITUACAO_DOCUMENTO) values ('00001', '000001', 1, '01', 150, 0, 'C')");
    Executa("insert into AVEC8501 (NUMERO_PEDIDO, CODIGO_CLIENTE, VEVALORCREDITOUTILIZADO) values ('00007', '00001', 100)");
    Novo();
    tela->AnswerQuestion("Sim", "Deseja utilizar créditos");
    Campo("CODIGO_CLIENTE").SetAsString("00001");
    EXPECT_DOUBLE_EQ(Campo("DESCONTO_GERAL").AsFloat(), 50);
    EXPECT_DOUBLE_EQ(Campo("VEVALORCREDITOUTILIZADO").AsFloat(), 50);
    EXPECT_EQ(Campo("VECREDITO").AsString(), "S");
    V().Cancel();
    // The amount taken by other orders is read when the customer is entered, so changing order
    // 00007 between two inserts is enough to use up the credit.
    Executa("update AVEC8501 set VEVALORCREDITOUTILIZADO = 150 where NUMERO_PEDIDO = '00007'");
    V().Insert();
    tela->AnswerQuestion("Sim", "Deseja utilizar créditos");
    Campo("CODIGO_CLIENTE").SetAsString("00001");
    EXPECT_EQ(tela->LastMessage(), QString::fromUtf8("O Crédito foi utilizado em outro pedido."));
    EXPECT_DOUBLE_EQ(Campo("DESCONTO_GERAL").AsFloat(), 0);
    V().Cancel();
}

TEST_F(Cabecalho, OperacaoDoClienteDentroEForaDoEstado)
{
    Executa("insert into AFVC0901 (COD_OP, TIPO_OP) values (2, '2')");
    Executa("insert into AFVC0901 (COD_OP, TIPO_OP) values (3, '2')");
    // The customer carries two operations: NATUREZA_OPERACAO for its own state and
    // OFCODIGOFORAESTADO for outside it. With the company in SP, a customer in SP gets "2"; moved
    // to RJ, it gets "3".
    Executa("update AUGC0301 set NATUREZA_OPERACAO = '2', OFCODIGOFORAESTADO = '3'");
    Executa("update EA set ESTADO = 'SP'");
    Empresa("ESTADO = 'SP'");
    Novo();
    Campo("CODIGO_CLIENTE").SetAsString("00001");
    EXPECT_EQ(Campo("OPERACAO").AsString(), "2");
    V().Cancel();
    Executa("update AUGC0301 set ESTADO = 'RJ'");
    V().Insert();
    Campo("CODIGO_CLIENTE").SetAsString("00001");
    EXPECT_EQ(Campo("OPERACAO").AsString(), "3");
    Campo("OPERACAO").SetAsString("00000");
    Campo("CODIGO_CLIENTE").SetAsString("00001");
    EXPECT_EQ(Campo("OPERACAO").AsString(), "00000");   // a pending order stays pending
    V().Cancel();
}

// The pickers of a customer's entry: the branch of a main customer, the buyer, the customer's pending orders
// and its open order; each chosen row goes into the order, a closed picker changes nothing.
TEST_F(Cabecalho, ClienteEscolheFilialCompradorEPedidosDoCliente)
{
    Executa("insert into AUGC0301 (CODIGO_CLIENTE, NOME, ESTADO, CLCLIENTEPRINCIPAL) values ('00002', 'Ana Filial', 'SP', '00001')");
    // This buyer is linked to the branch '00002' and not to the main customer, so picking it shows
    // that the buyer step works with the customer already replaced by the branch.
    Executa("insert into AUGC3701 (ANCODIGO, ANNOME, ANTIPO, ANVINCULOCATEGORIA, ANVINCULOCODIGO) values (7, 'Bruno', 'C', 'C', '00002')");
    Empresa("CLDEFAULT = 'M', PVMOSTRACOMPRADOR = 'S'");
    QStringList titulos;
    // Builds one step of the script: note the title, find the row and double-click it. The title
    // list is captured by reference and must outlive the script; the value is copied. The cast is
    // unchecked, so this step fits only TfmPesquisa windows, and the steps must be queued in the
    // order in which the windows open. A failed ASSERT leaves just the inner function, not the
    // case.
    const auto escolhe = [&titulos](const char* coluna, QVariant valor) {
        return [&titulos, coluna, valor](QWidget* w) {
            auto* f = static_cast<TfmPesquisa*>(w);
            titulos << w->windowTitle();
            ASSERT_TRUE(f->DataSet()->Locate(coluna, valor)) << coluna;
            f->dbgdPesquisa->OnDblClick();
        };
    };
    const auto fecha = [&titulos](QWidget* w) {
        titulos << w->windowTitle();
        w->close();
    };
    {
        // The script has to exist before the customer is assigned, because that call opens the
        // pickers and returns only when they are closed. The block ends the script's life before
        // the results are compared.
        teste::Roteiro r;
        r.Depois(escolhe("CODIGO_CLIENTE", "00002")).Depois(escolhe("ANCODIGO", 7));
        Novo();
        Campo("CODIGO_CLIENTE").SetAsString("00001");
    }
    EXPECT_EQ(titulos, (QStringList{"Seleção de Clientes Vinculados", "Seleção de Compradores"}));
    EXPECT_EQ(Campo("CODIGO_CLIENTE").AsString(), "00002");
    EXPECT_EQ(Campo("NOME").AsString(), "Ana Filial");
    EXPECT_EQ(Campo("ANCODIGO").AsInteger(), 7);
    EXPECT_EQ(Campo("VECOMPRADOR").AsString(), "Bruno");
    V().Cancel();
    titulos.clear();
    {
        teste::Roteiro r;
        r.Depois(fecha).Depois(fecha);   // no branch chosen: the main customer stays; no buyer either
        V().Insert();
        Campo("CODIGO_CLIENTE").SetAsString("00001");
    }
    EXPECT_EQ(titulos.size(), 2);
    EXPECT_EQ(Campo("CODIGO_CLIENTE").AsString(), "00001");
    EXPECT_EQ(Campo("NOME").AsString(), "Ana");
    EXPECT_TRUE(Campo("ANCODIGO").IsNull());
    EXPECT_TRUE(Campo("VECOMPRADOR").AsString().isEmpty());
    V().Cancel();

    // the customer's pending order, picked from its items, takes the place of the order being typed
    Empresa("CLDEFAULT = 'N', PVMOSTRACOMPRADOR = 'N', PVAVISAPENDENCIA = 'S'");
    Executa("insert into AVEC8501 (NUMERO_PEDIDO, VELOCAL, AUX2, CODIGO_CLIENTE, OPERACAO) values ('00009', '01', '0', '00001', '00000')");
    Executa("insert into ACEC1101 (CODIGO, DESCRICAO, ESTOQUE, QTDE_PRODUCAO) values ('P1', 'PARAFUSO', 0, 0)");
    Executa("insert into AVEC85IT (NUMERO_PEDIDO, COD, CODIGO, QUANTIDADE) values ('00009', 1, 'P1', 3)");
    titulos.clear();
    // Two questions come in turn: whether to look at the pending orders, and then whether to take
    // the one picked, named by its number. Between them the picker opens and is served by the
    // script below.
    tela->AnswerQuestion("Sim", "Cliente possui pedidos pendentes").AnswerQuestion("Sim", "Pedido de Pendência nº 00009");
    {
        teste::Roteiro r;
        r.Depois(escolhe("numero_pedido", "00009"));
        V().Insert();
        // The abort is the expected end even though the user said yes: the row being typed was
        // dropped for order 00009, so the assignment to the old row must not go on. The query is
        // left in browse state on the loaded order.
        EXPECT_THROW(Campo("CODIGO_CLIENTE").SetAsString("00001"), db::EAbort);
    }
    EXPECT_EQ(titulos, QStringList{"Pedidos Pendentes do Cliente Código 00001"});
    EXPECT_EQ(V().State(), db::DataSetState::dsBrowse);
    EXPECT_EQ(Campo("NUMERO_PEDIDO").AsString(), "00009");
    EXPECT_EQ(Campo("CODIGO_CLIENTE").AsString(), "00001");
    EXPECT_EQ(Campo("OPERACAO").AsString(), "00000");

    // the customer's open order, offered and loaded in place of the new one
    Empresa("PVAVISAPENDENCIA = 'N', PVCLIENTEABERTO = 'S'");
    // OPERACAO '00000' marks a pending order. Giving 00009 a real operation turns it into an open
    // one, so the other setting, PVCLIENTEABERTO, now finds it.
    Executa("update AVEC8501 set OPERACAO = '1' where NUMERO_PEDIDO = '00009'");
    Vendas().CarregaPedidoVenda({});
    tela->AnswerQuestion("Sim", "O cliente possui o pedido nº 00009 em aberto");
    V().Insert();
    EXPECT_THROW(Campo("CODIGO_CLIENTE").SetAsString("00001"), db::EAbort);
    EXPECT_EQ(V().State(), db::DataSetState::dsBrowse);
    EXPECT_EQ(Campo("NUMERO_PEDIDO").AsString(), "00009");
    EXPECT_EQ(Campo("CODIGO_CLIENTE").AsString(), "00001");
    EXPECT_EQ(Campo("OPERACAO").AsString(), "1");
}

TEST_F(Cabecalho, CodigoComZerosEChequesDevolvidos)
{
    Executa("insert into AUGC0301 (CODIGO_CLIENTE, NOME) values ('00007', 'Bia')");
    Empresa("CLCODIGOZERO = 'S'");
    Novo();
    // With CLCODIGOZERO = 'S' a typed "7" is filled up to "00007". A text that is not a number
    // raises, and the customer entered before it stays.
    Campo("CODIGO_CLIENTE").SetText("7");
    EXPECT_EQ(Campo("CODIGO_CLIENTE").AsString(), "00007");
    EXPECT_THROW(Campo("CODIGO_CLIENTE").SetText("x7"), std::exception);
    EXPECT_EQ(Campo("CODIGO_CLIENTE").AsString(), "00007");
    // Two returned cheques for the same customer: the number in the refusal has to be their count,
    // and the sale is stopped as soon as the customer is entered.
    for (const char* c : {"1", "2"})
        Executa(QString("insert into ARQCHE01 (NUMERO_BANCO, AGENCIA, NUMERO_CHEQUE, CODIGO_EMITENTE, TIPO_LANCAMENTO) "
                        "values ('001', '0001', '%1', '00001', 'D')").arg(c));
    EXPECT_THROW(Campo("CODIGO_CLIENTE").SetAsString("00001"), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), "Cliente possui 2 Cheque(s) Devolvido(s). Venda abortada!");
    V().Cancel();
}

// The question depends on the customer's invoiced services plus the value of this order. 4000 +
// 1000 = 5000 is already enough to ask, while 3999.99 + 1000 = 4999.99 is not, so the limit itself
// is included.
TEST_F(Cabecalho, RetencaoDeServicosAPartirDeCincoMil)
{
    Executa("insert into ACEC1101 (CODIGO, DESCRICAO, COM_FAB_S_FS) values ('S1', 'Serviço', '7')");
    Executa("insert into ACEM14IT (DOCUMENTO, COD_CLI, COD_OP, SERIE, SEQUENCIA, MELOCAL, CODIGOPRODUTO, DATA, "
            "VALOR_TOTAL_UNIT) values (1, '00001', 1, '01', 1, '01', 'S1', current_date, 4000)");
    Executa("insert into AVEC8501 (NUMERO_PEDIDO, CODIGO_CLIENTE, VALOR_TOTAL) values ('00042', '00001', 1000)");
    tela->AnswerQuestion("Não", "Foi vendido mais de R$ 5.000,00");
    Vendas().PVClienteVerificaRetencaoServico("00042", "00001");
    // Nothing left pending proves that the question was really asked. Without this check, an
    // answer that was never used would go unnoticed.
    EXPECT_EQ(tela->Pending(), 0);
    Executa("update ACEM14IT set VALOR_TOTAL_UNIT = 3999.99");
    tela->Clear();
    Vendas().PVClienteVerificaRetencaoServico("00042", "00001");
    EXPECT_TRUE(tela->History().isEmpty());
}

// ---------------------------------------------------------------- edit locks
TEST_F(Cabecalho, TravasDeEdicao)
{
    Empresa("SENHACONSIGNACAO = '" + os::HashPassword("especial", 1000) + "'");
    // The order starts as printed but without an invoice, and it belongs to seller '00013'. The
    // locks below differ in which of these three facts they look at.
    Pedido("00042", ", VEPEDIDOIMPRESSO, IMPRESSO_NF, CODIGO_VENDEDOR", ", 'S', 'N', '00013'");
    // PVTRANCARESERVA selects the lock. In the order tried here, 'I' and 'F' ask for the password,
    // 'A' refuses once an invoice exists, 'R' lets the master user through and refuses others for
    // an invoice or a reservation, and 'S' leaves the change to the order's seller.
    Empresa("PVTRANCARESERVA = 'I'");
    tela->AnswerPassword("especial");
    V().Edit();
    // A successful Edit is cancelled so that the next one starts from browse state and meets the
    // lock again.
    V().Cancel();
    tela->Cancel(ui::PromptKind::Password);
    EXPECT_THROW(V().Edit(), db::EAbort);

    Empresa("PVTRANCARESERVA = 'F'");
    tela->AnswerPassword("errada");
    EXPECT_THROW(V().Edit(), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), QString::fromUtf8("Senha inválida."));

    Executa("update AVEC8501 set IMPRESSO_NF = 'S'");
    // The lock judges the row held by the query, and Executa changes just the table. Without this
    // load, the order would still look as if it had no invoice.
    Vendas().CarregaPedidoVenda("00042");
    Empresa("PVTRANCARESERVA = 'A'");
    EXPECT_THROW(V().Edit(), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), QString::fromUtf8("O sistema está configurado para não permitir alteração no pedido de "
                                                     "vendas após o mesmo ter gerado nota fiscal!"));
    Executa("update AVEC8501 set IMPRESSO_NF = 'N'");
    Vendas().CarregaPedidoVenda("00042");
    Empresa("PVTRANCARESERVA = 'R'");
    V().Edit();   // the master user edits
    V().Cancel();
    // ANA is neither the master user nor linked to seller '00013', so both remaining locks refuse
    // her, each with its own message.
    IbUserName = "ANA";
    EXPECT_THROW(V().Edit(), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), QString::fromUtf8("O sistema está configurado para não permitir alteração no pedido de "
                                                     "vendas após o mesmo ter gerado nota fiscal ou reserva!"));
    Empresa("PVTRANCARESERVA = 'S'");
    EXPECT_THROW(V().Edit(), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), QString::fromUtf8("Apenas usuário \"Vendedor\" do pedido de venda pode alterar a reserva!"));
    IbUserName = "SYSDBA";
}

TEST_F(Cabecalho, SituacaoBloqueadaPedeSuaSenha)
{
    Executa("insert into AATC01AS (ASCODIGO, ASDESCRICAO, ASBLOQUEAREDICAO, ASSENHA) values (3, 'Separação', 'S', '" +
            os::HashPassword("sit", 1000) + "')");
    Pedido("00042", ", ASCODIGO", ", 3");
    tela->AnswerPassword("nao");
    EXPECT_THROW(V().Edit(), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), QString::fromUtf8("Aviso: operação abortada.\nA senha informada não confere com a da "
                                                     "Situação selecionada!"));
    // The blanks around the password are ignored. The password is that of the situation the order
    // is in, not the company's release password used in the case above.
    tela->AnswerPassword(" sit ");
    V().Edit();
    V().Cancel();
}

// ---------------------------------------------------------------- save
TEST_F(Cabecalho, GravacaoPreencheDatasFilialEAuditoria)
{
    Empresa("PVDATAENTREGA = 'S', PVNUMERO = '1'");
    Novo();
    Campo("CODIGO_CLIENTE").SetAsString("00001");
    Campo("OPERACAO").SetAsString("1");
    // The branch and the issue date were filled when the row was inserted. Emptying them here
    // shows that the save fills them a second time and does not rely on the defaults.
    Campo("VELOCAL").SetAsString({});
    Campo("DATA_EMISSAO").Clear();
    V().Post();
    // PVNUMERO = '1' gives the order its number during the save, so it can only be read after
    // Post; the checks below then find the row by it.
    const QString n = Campo("NUMERO_PEDIDO").AsString();
    EXPECT_FALSE(n.isEmpty());
    EXPECT_EQ(Valor("select VELOCAL from AVEC8501 where NUMERO_PEDIDO = '" + n + "'").toString(), dm->FilialAtual());
    EXPECT_EQ(Valor("select cast(DATA_ENTREGA as date) from AVEC8501 where NUMERO_PEDIDO = '" + n + "'").toDate(),
              QDate::currentDate());
    EXPECT_EQ(Valor("select cast(DATA_EMISSAO as date) from AVEC8501 where NUMERO_PEDIDO = '" + n + "'").toDate(),
              QDate::currentDate());
    EXPECT_EQ(Valor("select VEUSUARIO from AVEC8501 where NUMERO_PEDIDO = '" + n + "'").toString(), "SYSDBA");
    // The audit row is written for a new order too, under the same "Alterou" text as a changed
    // one, with the order's number as its key.
    EXPECT_EQ(Valor("select CHAVE from ARQLOG where ACAO = 'Alterou Pedido de Venda " + n + "'").toString(), n);
}

// Another station's new order, numbered as this one numbers, is not committed yet: this save takes the next
// number of the same scheme instead of failing on the key.
struct CasoPedidoOutraEstacao {
    // Becomes the suffix of the test's name, so it has to be unique among the cases and may hold
    // only letters, digits and underscores.
    const char* nome;
    const char* empresa;
    // The three numbers follow one another: this one is committed beforehand, daOutra is held by
    // the other station in an open transaction, and esperado is what the save must end up with.
    const char* gravado;
    const char* daOutra;
    const char* esperado;
};
// Cabecalho is already a test fixture, so just the parameter interface is added. TestWithParam
// would bring in a second testing::Test base.
class PedidoDeOutraEstacao : public Cabecalho, public ::testing::WithParamInterface<CasoPedidoOutraEstacao> {};

TEST_P(PedidoDeOutraEstacao, GravaNoSeguinteSemRecusa)
{
    const CasoPedidoOutraEstacao& c = GetParam();
    Empresa(c.empresa);
    Executa(QString("insert into AVEC8501 (NUMERO_PEDIDO, VELOCAL) values ('%1', '01')").arg(c.gravado));
    test::OutraEstacao outra(caminhoBanco);
    // This row stays uncommitted until Confirma(), so the numbering here cannot see it. In the
    // first case the last visible number is 0000000041, the next would be 0000000042, that key is
    // already taken, and the save has to move on to 0000000043.
    outra.Executa(QString("insert into AVEC8501 (NUMERO_PEDIDO, VELOCAL) values ('%1', '01')").arg(c.daOutra));
    Novo();
    Campo("CODIGO_CLIENTE").SetAsString("00001");
    Campo("OPERACAO").SetAsString("1");
    dm->SalvarAlteracoes(V());
    EXPECT_EQ(tela->LastMessage(), "");
    EXPECT_EQ(V().State(), db::DataSetState::dsBrowse);
    EXPECT_EQ(Campo("NUMERO_PEDIDO").AsString(), c.esperado);
    // The other station commits after this save. A count of 2 shows that both orders are in the
    // table and that neither replaced the other.
    outra.Confirma();
    EXPECT_EQ(Valor(QString("select count(*) from AVEC8501 where NUMERO_PEDIDO in ('%1', '%2')").arg(c.daOutra, c.esperado))
                  .toInt(),
              2);
}
// One case per numbering scheme, since the next number is built differently in each: ten digits,
// the PED prefix, and the company's letter followed by digits.
INSTANTIATE_TEST_SUITE_P(
    Casos, PedidoDeOutraEstacao,
    ::testing::Values(CasoPedidoOutraEstacao{"dez_digitos", "PVNUMERO = '1'", "0000000041", "0000000042", "0000000043"},
                      CasoPedidoOutraEstacao{"pedido_identificado", "PVNUMERO = 'I'", "PED00000000000000005",
                                             "PED00000000000000006", "PED00000000000000007"},
                      CasoPedidoOutraEstacao{"letra", "PVNUMERO = 'P', UGLETRA = 'B'", "B0041", "B0042", "B0043"}),
    [](const auto& i) { return std::string(i.param.nome); });

TEST_F(Cabecalho, GravacaoRecusaSemClienteOperacaoOuComEntrada)
{
    Executa("insert into AFVC0901 (COD_OP, TIPO_OP) values (5, '5')");
    Novo();
    // The checks run in a fixed order: customer, operation, then the kind of operation. A refused
    // Post leaves the row in insertion, which is why the same row can be completed step by step.
    EXPECT_THROW(V().Post(), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), QString::fromUtf8("Campo 'Cliente' não informado."));
    Campo("CODIGO_CLIENTE").SetAsString("00001");
    EXPECT_THROW(V().Post(), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), QString::fromUtf8("Campo 'Operação' não informado."));
    // Operation 5 does exist, but its kind is '5' and not the '2' of the other cases. The field
    // accepts it; the save refuses it, with the text used for an operation that was not found.
    Campo("OPERACAO").SetAsString("5");
    EXPECT_THROW(V().Post(), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), QString::fromUtf8("Operação não encontrada no cadastro"));
    V().Cancel();
}

TEST_F(Cabecalho, OrdemDeCompraObrigatoriaAceitaAObservacao)
{
    Executa("update AUGC0301 set CLOCOBRIGATORIA = 'S'");
    Pedido("00042");
    V().Edit();
    EXPECT_THROW(V().Post(), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), QString::fromUtf8("Para realizar venda para esse cliente é necessário informar número "
                                                     "da ordem de compra!"));
    // The note on the purchase order is enough to satisfy the requirement; the order's number
    // itself is still not given.
    Campo("VEOBSERVACAOOC").SetAsString("pedido por telefone");
    V().Post();
    EXPECT_EQ(V().State(), db::DataSetState::dsBrowse);
}

TEST_F(Cabecalho, LimiteDeCreditoPelaTabelaNaGravacao)
{
    Empresa("CLMOSTRACREDITO = 'T'");
    // The credit date lies 30 days ahead, so an expired date does not come into play and the limit
    // of 100 is what the unpaid 500 exceeds.
    Executa("update AUGC0301 set LIMITE_CREDITO = 100, CLDATACREDITO = current_date + 30");
    Pedido("00042");
    V().Edit();
    Executa("insert into ACRC5001 (CODIGO_CLIENTE, NUMERO_DOCUMENTO, SEQUENCIA, CODIGO_FILIAL, VALOR_DOCUMENTO, "
            "VALOR_PAGO) values ('00001', '000001', 1, '01', 500, 0)");
    // the totals give the order a value from its items; the refusal needs one above 0
    Executa("insert into AVEC85IT (NUMERO_PEDIDO, COD, CODIGO, QUANTIDADE, VALOR, TOTAL_UNIT) values ('00042', 1, 'P1', "
            "1, 10, 10)");
    EXPECT_THROW(V().Post(), db::EAbort);
    EXPECT_EQ(tela->LastMessage(),
              QString::fromUtf8("O limite de crédito deste cliente está ultrapassado. Venda Abortada!"));
    // OFCREDITO = 'N' takes the operation out of the credit check. The customer still owes 500
    // against a limit of 100, yet the same edit, posted again, is saved without a message.
    Executa("update AFVC0901 set OFCREDITO = 'N'");
    tela->Clear();
    V().Post();
    EXPECT_TRUE(tela->MessageTexts().isEmpty());
}

TEST_F(Cabecalho, SenhaDaSituacaoErradaDevolveOsValoresGravados)
{
    Executa("insert into AATC01AS (ASCODIGO, ASDESCRICAO, ASSENHA) values (4, 'Liberado', '" + os::HashPassword("ok", 1000) +
            "')");
    Empresa("PVCONTACOMISSAO = 'X'");
    Pedido("00042", ", VEOBSERVACAOOC", ", 'antes'");
    V().Edit();
    Campo("VEOBSERVACAOOC").SetAsString("depois");
    Campo("ASCODIGO").SetAsInteger(4);
    tela->AnswerPassword("errada");
    EXPECT_THROW(V().Post(), db::EAbort);
    // The history keeps prompts and messages in the order shown, so the password prompt comes just
    // before the refusal.
    EXPECT_EQ(tela->History().last().text,
              QString::fromUtf8("Aviso: operação abortada.\nA senha informada não confere com a da Situação selecionada!"));
    EXPECT_EQ(tela->History()[tela->History().size() - 2].text, QString::fromUtf8("Informe a senha da Situação \"Liberado\"."));
    // After a wrong password the row is still in edit, but the typed values are gone: the note is
    // back to "antes" and the situation to null. The user can go on without loading the order
    // again.
    EXPECT_EQ(V().State(), db::DataSetState::dsEdit);
    EXPECT_EQ(Campo("VEOBSERVACAOOC").AsString(), "antes");
    EXPECT_TRUE(Campo("ASCODIGO").IsNull());
    V().Cancel();
}

TEST_F(Cabecalho, SituacaoQueEnviaParaAFila)
{
    Executa("insert into AATC01AS (ASCODIGO, ASDESCRICAO, ASENVIAFILA) values (5, 'Fila', 'S')");
    Pedido("00042");
    int cliques = 0;
    // Saving with a situation whose ASENVIAFILA is 'S' presses the order window's queue button.
    // The window is never shown here, so being visible is not required for this path.
    JanelaVendas([&cliques] { ++cliques; });
    V().Edit();
    Campo("ASCODIGO").SetAsInteger(5);
    V().Post();
    EXPECT_EQ(cliques, 1);
}

// ---------------------------------------------------------------- delete and close
TEST_F(Cabecalho, ExclusaoApagaASimulacaoEFicaGravada)
{
    Empresa("CRSALVASIMULA = 'I'");
    // The simulated receivable is matched by "S" plus the last five digits of the order number:
    // 0000000042 gives S00042.
    Executa("insert into AVEC8501 (NUMERO_PEDIDO, VELOCAL, CODIGO_CLIENTE, OPERACAO) values ('0000000042', '01', "
            "'00001', '1')");
    // The three rows share the document number and differ in customer or branch. Only the one with
    // the order's own customer '00001' and branch '01' may go, so two must remain.
    for (const char* r : {"('00001', 'S00042', 1, '01')", "('00002', 'S00042', 1, '01')", "('00001', 'S00042', 1, '02')"})
        Executa(QString("insert into ACRC5001 (CODIGO_CLIENTE, NUMERO_DOCUMENTO, SEQUENCIA, CODIGO_FILIAL) values ") + r);
    Executa("insert into AUGC0301 (CODIGO_CLIENTE, NOME) values ('00002', 'Bia')");
    Vendas().CarregaPedidoVenda("0000000042");
    V().Delete();
    // another connection sees the delete: it was committed with its audit row
    EXPECT_EQ(Valor("select count(*) from AVEC8501").toInt(), 0);
    EXPECT_EQ(Valor("select count(*) from ACRC5001 where NUMERO_DOCUMENTO = 'S00042'").toInt(), 2);
    EXPECT_TRUE(Valor("select OBSERVACAO from ARQLOG where ACAO = 'Deletou Pedido de Vendas'")
                    .toString()
                    .startsWith("Num./Cliente/Data/Valor:0000000042 / 00001"));
}

TEST_F(Cabecalho, ExclusaoPedeASenhaDaEmpresa)
{
    Empresa("SENHAEXCLUSAOVENDAS = '" + os::HashPassword("apaga", 1000) + "'");
    Pedido("00042");
    tela->AnswerPassword("outra");
    // The password is asked before anything is removed: after a wrong one the order is still in
    // the table, and the same Delete can be tried again.
    EXPECT_THROW(V().Delete(), db::EAbort);
    EXPECT_EQ(Valor("select count(*) from AVEC8501").toInt(), 1);
    tela->AnswerPassword("apaga");
    V().Delete();
    EXPECT_EQ(Valor("select count(*) from AVEC8501").toInt(), 0);
}

TEST_F(Cabecalho, FecharPedidoSemItens)
{
    Empresa("PVCONTACOMISSAO = 'V'");
    Pedido("00042");
    tela->AnswerQuestion("Cancelar", "sem itens");
    // Closing an order without items asks what to do with it. "Cancelar" raises and leaves the
    // query open on the order; "Excluir" deletes the order and then closes.
    EXPECT_THROW(V().Close(), db::EAbort);
    EXPECT_TRUE(V().Active());
    tela->AnswerQuestion("Excluir", "sem itens");
    V().Close();
    EXPECT_FALSE(V().Active());
    EXPECT_EQ(Valor("select count(*) from AVEC8501").toInt(), 0);
}

// ---------------------------------------------------------------- order kind
TEST_F(Cabecalho, OrcamentoComOrdemDeProducaoPergunta)
{
    Pedido("00042");
    Executa("insert into AGPC10OP (OPCODIGO, VECODIGO) values (1, '00042')");
    V().Edit();
    tela->AnswerQuestion(QString::fromUtf8("Não"), "Ordem de Produção");
    // The user sees a word and the table holds a code: the text "Orçamento" is stored as "1". The
    // question about the production order comes before the change, so refusing it leaves "0".
    EXPECT_THROW(Campo("AUX2").SetText(QString::fromUtf8("Orçamento")), db::EAbort);
    EXPECT_EQ(Campo("AUX2").AsString(), "0");
    tela->AnswerQuestion("Sim", "Ordem de Produção");
    Campo("AUX2").SetText(QString::fromUtf8("Orçamento"));
    EXPECT_EQ(Campo("AUX2").AsString(), "1");
    V().Cancel();
}

TEST_F(Cabecalho, OrcamentoBloqueadoViraPedidoSobL)
{
    Executa("update AUGC0301 set TIPO_CLIENTE = '3', OBSERVACAO = 'paga atrasado'");
    Executa("insert into AVEC8501 (NUMERO_PEDIDO, VELOCAL, AUX2, CODIGO_CLIENTE, OPERACAO) values ('00042', '01', '1', "
            "'00001', '1')");
    Vendas().CarregaPedidoVenda("00042");
    // The observation setting decides how a blocked customer is treated when the quotation becomes
    // an order. Under 'L' the observation is shown and the change is then refused; under 'S' the
    // change goes through without a message.
    Empresa("CLMOSTRAOBS = 'L'");
    V().Edit();
    tela->AnswerQuestion("OK", "paga atrasado");
    EXPECT_THROW(Campo("AUX2").SetAsString("0"), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), QString::fromUtf8("Cliente Bloqueado. Não é possível realizar venda, verifique o "
                                                     "cadastro do mesmo. "));
    EXPECT_EQ(Campo("AUX2").AsString(), "1");
    Empresa("CLMOSTRAOBS = 'S'");
    tela->Clear();
    Campo("AUX2").SetAsString("0");
    EXPECT_TRUE(tela->MessageTexts().isEmpty());
    V().Cancel();
}

TEST_F(Cabecalho, CreditoDaTrocaDeTipo)
{
    Executa("insert into AVEC8501 (NUMERO_PEDIDO, VELOCAL, AUX2, CODIGO_CLIENTE, OPERACAO, VALOR_TOTAL) "
            "values ('00042', '01', '1', '00001', '1', 500)");
    Executa("update AUGC0301 set LIMITE_CREDITO = 100");
    Vendas().CarregaPedidoVenda("00042");
    V().Edit();
    // no limit for this customer: no question
    rLimitePedido = -1;
    sClienteLimitePedido = "00001";
    Campo("AUX2").SetAsString("0");
    EXPECT_TRUE(tela->History().isEmpty());
    // Back to a quotation, so that the next assignment is again a change of kind and runs the
    // credit check.
    Campo("AUX2").SetAsString("1");
    // a remaining credit computed for another customer is not taken: the customer's own limit is checked
    rLimitePedido = 1000000;
    sClienteLimitePedido = "09999";
    tela->AnswerQuestion(QString::fromUtf8("Não"), "Não há limite de crédito disponível");
    EXPECT_THROW(Campo("AUX2").SetAsString("0"), db::EAbort);
    EXPECT_EQ(Campo("AUX2").AsString(), "1");
    // Both globals go back to their neutral values, because they outlive this case and would
    // influence the credit check of later ones.
    rLimitePedido = -1;
    sClienteLimitePedido.clear();
    V().Cancel();
}

// Short stock when a quotation becomes an order: the pending question (whose "Sim" sends the short items to the
// pending order, which makes the quotation an order), or, where pending orders are off, the question to go on and
// the company's refusal.
TEST_F(Cabecalho, EstoqueCurtoNaTrocaDeTipo)
{
    Executa("insert into ACEC1101 (CODIGO, DESCRICAO, ESTOQUE, PCO_VENDA) values ('P1', 'PARAFUSO', 1, 10)");
    Executa("insert into AVEC8501 (NUMERO_PEDIDO, VELOCAL, AUX2, CODIGO_CLIENTE, OPERACAO) values ('00042', '01', '1', "
            "'00001', '1')");
    Executa("insert into AVEC85IT (NUMERO_PEDIDO, COD, CODIGO, QUANTIDADE, VALOR, TOTAL_UNIT) values ('00042', 1, 'P1', 5, "
            "10, 50)");
    const QString falta = QString::fromUtf8("O(s) Produto(s) não possui(em) estoque suficiente para quantidade desejada: ");
    struct Caso {
        const char* negativo;
        const char* reserva;
        const char* pergunta;    // the question asked ("" none)
        const char* resposta;
        const char* aviso;       // the last message ("" none)
        const char* tipo;        // the kind afterwards
    };
    // The stock is 1 and the item asks for 5 throughout. Refusing the pending order still makes
    // the quotation an order, whereas refusing to continue does not. The row that accepts the
    // pending order comes last because it writes order 00043 and changes the items; its number
    // also shows that no earlier round created an order.
    const Caso casos[] = {
        {"S", "", "", "", "", "0"},
        {"N", "", "Deseja colocar esse(s) produto(s) em pendência?", "Não", "", "0"},
        {"N", "L", "Deseja Continuar?", "Sim", "Sistema configurado para não aceitar venda de produtos sem estoque suficiente.", "1"},
        {"N", "P", "Deseja Continuar?", "Não", "", "1"},
        {"N", "", "Deseja colocar esse(s) produto(s) em pendência?", "Sim",
         "Operação efetuada com sucesso! Gerado Pedido de Pendência Nº: 00043", "0"},
    };
    for (const Caso& c : casos) {
        Empresa(QString("ACEITA_NEGATIVO = '%1', UGDESABILITARESERVA = '%2'").arg(c.negativo, c.reserva));
        Vendas().CarregaPedidoVenda("00042");
        tela->Clear();
        if (*c.pergunta)
            tela->AnswerQuestion(QString::fromUtf8(c.resposta), QString::fromUtf8(c.pergunta));
        V().Edit();
        // Guard takes in the abort of a refused change, so rounds that succeed and rounds that are
        // refused run through the same line and are told apart by the value of AUX2.
        ui::Guard([&] { Campo("AUX2").SetAsString("0"); });
        EXPECT_EQ(Campo("AUX2").AsString(), c.tipo) << c.negativo << c.reserva << c.resposta;
        EXPECT_EQ(tela->Pending(), 0) << c.negativo << c.reserva;
        if (*c.pergunta) {
            QStringList perguntas;
            for (const ui::Shown& v : tela->History())
                if (v.text.startsWith(falta))
                    perguntas << v.text;
            // The list of short items must appear exactly once per round. ASSERT is used because
            // the next line reads the first entry.
            ASSERT_EQ(perguntas.size(), 1) << c.negativo << c.reserva;
            EXPECT_TRUE(perguntas[0].contains("P1 - PARAFUSO")) << perguntas[0].toStdString();
        }
        if (*c.aviso) {
            EXPECT_EQ(tela->LastMessage(), QString::fromUtf8(c.aviso));
        }
        // The change of kind is not posted, so the table still holds AUX2 '1' and the next round
        // starts from a quotation again.
        V().Cancel();
    }
    EXPECT_EQ(Valor("select count(*) from AVEC8501 where OPERACAO = '00000'").toInt(), 1) << "the pending order";
}

// Short stock when the operation or the situation of an order changes: refused with the list; the operation is
// left pending, the situation set back.
TEST_F(Cabecalho, EstoqueCurtoNaTrocaDeOperacaoEDeSituacao)
{
    Executa("insert into ACEC1101 (CODIGO, DESCRICAO, ESTOQUE, PCO_VENDA) values ('P1', 'PARAFUSO', 1, 10)");
    Executa("insert into AFVC0901 (COD_OP, TIPO_OP) values (2, '1')");
    Executa("insert into AATC01AS (ASCODIGO, ASDESCRICAO) values (7, 'CONFERIDO')");
    Empresa("ACEITA_NEGATIVO = 'N', UGDESABILITARESERVA = 'L'");
    Pedido("00042");
    Executa("insert into AVEC85IT (NUMERO_PEDIDO, COD, CODIGO, QUANTIDADE, VALOR, TOTAL_UNIT) values ('00042', 1, 'P1', 5, "
            "10, 50)");
    // The item was inserted after Pedido() had loaded the order, so the order is loaded again with
    // it.
    Vendas().CarregaPedidoVenda("00042");
    const QString falta = QString::fromUtf8("O(s) Produto(s) não possui(em) estoque suficiente para quantidade desejada: ");
    V().Edit();
    // Guard returns false when the change was refused. The message has to begin with the list of
    // short items, since 5 are wanted and 1 is in stock.
    EXPECT_FALSE(ui::Guard([&] { Campo("OPERACAO").SetAsString("2"); }));
    EXPECT_TRUE(tela->LastMessage().startsWith(falta)) << tela->LastMessage().toStdString();
    V().Cancel();
    // with the release password: the item's own check keeps the quantity, the order's asks the password
    Empresa("ACEITA_NEGATIVO = 'C'");
    V().Edit();
    // Two prompts come in turn: the item's own question about the quantity, answered no, and then
    // the order's password prompt, which is cancelled. Pending() being 0 afterwards shows that
    // both were reached.
    tela->AnswerQuestion(QString::fromUtf8("Não"), "INSUFICIENTE").Cancel(ui::PromptKind::Password);
    EXPECT_FALSE(ui::Guard([&] { Campo("ASCODIGO").SetAsInteger(7); }));
    EXPECT_TRUE(tela->LastMessage().startsWith(falta)) << tela->LastMessage().toStdString();
    EXPECT_EQ(tela->Pending(), 0);
    EXPECT_TRUE(Campo("ASCODIGO").IsNull()) << "the situation is set back";
    V().Cancel();
}

TEST_F(Cabecalho, OrcamentoConvertidoPerguntaEstoqueOuFila)
{
    Empresa("PVABERTURA = 'B'");
    Executa("insert into AVEC8501 (NUMERO_PEDIDO, VELOCAL, AUX2, CODIGO_CLIENTE, OPERACAO) values ('00042', '01', '1', "
            "'00001', '1')");
    Vendas().CarregaPedidoVenda("00042");
    int fila = 0, baixa = 0;
    QDialog& w = JanelaVendas([&fila] { ++fila; }, [&baixa] { ++baixa; });
    w.show();
    QApplication::setActiveWindow(&w);
    V().Edit();
    Campo("AUX2").SetAsString("0");
    // The answer is queued after the change of kind because the stock question belongs to the
    // save. "Cancelar" stops the save, so the table still holds the quotation, and the same edit
    // can be posted again.
    tela->AnswerQuestion("Cancelar", "Desejar atualizar estoque");
    EXPECT_THROW(V().Post(), db::EAbort);
    EXPECT_EQ(Valor("select AUX2 from AVEC8501").toString(), "1");
    tela->AnswerQuestion("Fila", "Desejar atualizar estoque");
    V().Post();
    // Answering "Fila" presses the queue button once and leaves the stock button alone.
    EXPECT_EQ(fila, 1);
    EXPECT_EQ(baixa, 0);
}

// Customer 40: a quotation that becomes an order asks how its items go in; "Aberto" opens the closed collections
// (each line times its collection's quantity) and drops the loose lines, "Fechado" keeps them.
TEST_F(Cabecalho, OrcamentoViraPedidoComColecoesAbertasOuFechadas)
{
    Executa("insert into AVEC8501 (NUMERO_PEDIDO, VELOCAL, AUX2, CODIGO_CLIENTE, OPERACAO) values ('00042', '01', '1', "
            "'00001', '1')");
    for (const char* item : {"(1, 'G1', 3, null, null, null)", "(2, 'P1', 2, 'COLECAO FECHADA', 1, 'G1')",
                             "(3, 'P2', 1, 'AVULSO', null, null)", "(4, 'P3', 5, null, null, null)"})
        Executa(QString("insert into AVEC85IT (NUMERO_PEDIDO, COD, CODIGO, QUANTIDADE, OBS, VEITSEQUENCIAGENERICO, "
                        "VEITCODIGOGENERICO) values ('00042', ") + QString(item).mid(1));
    Empresa("UGESPECIFICOEMPRESA = 40, ACEITA_NEGATIVO = 'S'");
    Vendas().CarregaPedidoVenda("00042");
    QDialog& w = JanelaVendas();
    w.show();
    QApplication::setActiveWindow(&w);
    V().Edit();
    Campo("AUX2").SetAsString("0");
    tela->AnswerQuestion("Aberto", "Informe o modo inserção dos itens.");
    V().Post();
    EXPECT_EQ(tela->Pending(), 0);
    // G1 keeps its 3. P1 becomes 2 x 3 = 6 and loses its mark. P2, marked AVULSO, is gone, and P3,
    // which has no mark, stays at 5.
    EXPECT_EQ(Valor("select list(CODIGO || ' ' || cast(QUANTIDADE as integer) || ' ' || coalesce(OBS, '-'), ', ') from "
                    "(select CODIGO, QUANTIDADE, OBS from AVEC85IT order by COD)").toString(),
              "G1 3 -, P1 6 -, P3 5 -");
}

} // namespace

namespace {

// A saved sales order under automatic lots takes, for each of its items, the lots that expire first; a new order
// gets them item by item as the items are saved.
TEST_F(Cabecalho, GravacaoDoPedidoLancaOsLotesDeCadaItem)
{
    Empresa("UGNSESPECIFICO = 'A'");
    for (const char* p : {"P1", "P2"})
        Executa(QString("insert into ACEC1101 (CODIGO, DESCRICAO, PRGERANS) values ('%1', 'PRODUTO %1', 'O')").arg(p));
    // lots in stock: P1 has A (expires first) and B, P2 has C
    for (const char* l : {"(1001, 'A', 'P1', 2, '2027-01-01')", "(1002, 'B', 'P1', 9, '2027-06-01')",
                          "(1003, 'C', 'P2', 4, '2027-03-01')"})
        Executa(QString("insert into AUGC50NS (NSCODIGO, NSNUMERO, PRCODIGO, NSQUANTIDADE, NSVENCIMENTO) values ") + l);
    // Status and movement are set on the three lots in one go; the lots are not yet tied to an
    // order.
    Executa("update AUGC50NS set NSSTATUS = 'D', NSMOVIMENTO = 'E'");
    Pedido("00042");
    Executa("insert into AVEC85IT (NUMERO_PEDIDO, COD, CODIGO, QUANTIDADE, VALOR, TOTAL_UNIT) values ('00042', 1, 'P1', 3, 10, 30)");
    Executa("insert into AVEC85IT (NUMERO_PEDIDO, COD, CODIGO, QUANTIDADE, VALOR, TOTAL_UNIT) values ('00042', 2, 'P2', 4, 10, 40)");
    Vendas().CarregaPedidoVenda("00042");
    // Nothing is changed between Edit and Post: the save by itself has to assign the lots to items
    // that are already in the table.
    V().Edit();
    V().Post();
    // P1: 2 of A and the remaining 1 of B; P2: 4 of C
    EXPECT_EQ(Valor("select list(PRCODIGO || ':' || NSNUMERO || ':' || cast(NSQUANTIDADE as integer), ' ') from "
                    "(select * from AUGC50NS where VECODIGO = '00042' order by PRCODIGO, NSNUMERO)")
                  .toString(),
              "P1:A:2 P1:B:1 P2:C:4");
}

// "C - Conversão Automática Moeda": after the header's save the items in foreign currency are priced again at the
// quote (here the quote typed on each item, "Manual": 10,00 US x 5,50 = 55,00; an item without currency keeps 7,00).
TEST_F(Cabecalho, GravacaoConverteOsPrecosEmMoeda)
{
    Empresa("PVPCOANTERIOR = 'C'");
    Executa("insert into ACEC1101 (CODIGO, DESCRICAO) values ('P1', 'PARAFUSO')");
    Pedido("00042");
    Executa("insert into AVEC85IT (NUMERO_PEDIDO, COD, CODIGO, QUANTIDADE, VALOR, TOTAL_UNIT, MOCODIGO, VEITVALORMOEDA, "
            "VEITMOEDACOTACAO) values ('00042', 1, 'P1', 1, 40, 40, 'US', 10, 5.5)");
    Executa("insert into AVEC85IT (NUMERO_PEDIDO, COD, CODIGO, QUANTIDADE, VALOR, TOTAL_UNIT) values ('00042', 2, 'P1', 1, 7, 7)");
    Vendas().CarregaPedidoVenda("00042");
    // The question appears during the save that follows. "Manual" uses the quote stored on the
    // item, so the result does not depend on a quote of the day.
    tela->AnswerQuestion("Manual", "pelo preço em moeda");
    V().Edit();
    V().Post();
    EXPECT_EQ(tela->Pending(), 0);
    EXPECT_EQ(tela->LastMessage(), QString::fromUtf8("Operação efetuada com sucesso!"));
    EXPECT_EQ(Valor("select list(COD || ':' || cast(VALOR as numeric(15, 2)), ' ') from (select * from AVEC85IT order by COD)")
                  .toString(),
              "1:55.00 2:7.00");
}

// "3 - Opção 1 e Calculo pelo Pço Venda": a quotation that becomes an order turns each generic item's closed
// components into the composition of a new product, which takes the generic item's place.
TEST_F(Cabecalho, OrcamentoViraPedidoComOsGenericosComoProdutosCompostos)
{
    Empresa("GPITEMGENERICO = '3', ACEITA_NEGATIVO = 'S'");
    Executa("insert into ACEC1101 (CODIGO, DESCRICAO, PCO_VENDA) values ('KIT', 'KIT', 50)");
    for (const char* s : {"S1", "S2"})
        Executa(QString("insert into ACEC1101 (CODIGO, DESCRICAO) values ('%1', '%1')").arg(s));
    Executa("insert into AVEC8501 (NUMERO_PEDIDO, VELOCAL, AUX2, CODIGO_CLIENTE, OPERACAO) values ('00042', '01', '1', "
            "'00001', '1')");
    Executa("insert into AVEC85IT (NUMERO_PEDIDO, COD, CODIGO, QUANTIDADE, VALOR) values ('00042', 1, 'KIT', 1, 50)");
    for (int cod : {2, 3})
        Executa(QString("insert into AVEC85IT (NUMERO_PEDIDO, COD, CODIGO, QUANTIDADE, VALOR, OBS, VEITCODIGOGENERICO, "
                        "VEITSEQUENCIAGENERICO) values ('00042', %1, 'S%2', 2, 3, 'COLECAO FECHADA', 'KIT', 1)")
                    .arg(cod)
                    .arg(cod - 1));
    Vendas().CarregaPedidoVenda("00042");
    V().Edit();
    // The composition is made at the change of kind and not at the save: the checks below read the
    // tables before any Post.
    Campo("AUX2").SetAsString("0");
    EXPECT_EQ(Campo("AUX2").AsString(), "0");
    EXPECT_TRUE(tela->MessageTexts().contains(
        QString::fromUtf8("O sistema irá gerar um novo produto para a composição do item KIT")));
    // Reading a single value works because the two component lines have been removed and the
    // generic item's line carries the new product's code. The count of 1 below confirms it.
    const QString novo = Valor("select CODIGO from AVEC85IT where NUMERO_PEDIDO = '00042'").toString().trimmed();
    EXPECT_NE(novo, "KIT");
    EXPECT_EQ(Valor("select count(*) from AVEC85IT where NUMERO_PEDIDO = '00042'").toInt(), 1);
    // each component 2 x 3,00 = 6,00
    EXPECT_EQ(Valor("select list(CMCODIGO || ':' || cast(CMTOTAL as numeric(15, 2)), ',') from (select * from AGPC03CM "
                    "where PRCODIGO = '" + novo + "' order by CMSEQUENCIA)")
                  .toString(),
              "S1:6.00,S2:6.00");
    V().Cancel();
}

} // namespace
