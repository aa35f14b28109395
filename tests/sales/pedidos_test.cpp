// Whole orders (deletion, delivery marks, open consignments), loyalty points, the situation e-mail through a
// local SMTP sink and the environments of an order.
#include "BancoVendas.h"
#include "support/CaixaSmtp.h"
#include "support/OutraEstacao.h"
#include "platform/db/Errors.h"
#include "platform/os/Protect.h"
#include "sales/dmVendas.h"
#include "sales/uServicosVendas.h"
#include "shared/uGlobal.h"
#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QIODevice>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTime>
#include <QVariant>
#include <QVariantList>
#include <memory>
#include <exception>

namespace {

// Base fixture for orders: SetUp stores customer 00001 and operations 1 (type '2') and 9 (type
// 'B'), which the rows written by the helpers and tests refer to. A derived fixture that overrides
// SetUp or TearDown has to call these versions too, or those rows are missing.
class Pedidos : public BancoVendas {
public:
    void SetUp() override
    {
        BancoVendas::SetUp();
        Executa("insert into AUGC0301 (CODIGO_CLIENTE, NOME, EMAIL) values ('00001', 'Ana', 'ana@cliente.com.br')");
        Executa("insert into AFVC0901 (COD_OP, TIPO_OP) values (1, '2')");
        Executa("insert into AFVC0901 (COD_OP, TIPO_OP) values (9, 'B')");
    }
    void TearDown() override
    {
        BancoVendas::TearDown();
    }
    // Writes only the header, straight into the table. The total is whatever the caller gives and
    // is not summed from the items, so a test can have a total of 250 without a single item row.
    void Pedido(const QString& numero, double total = 10)
    {
        Executa(QString("insert into AVEC8501 (NUMERO_PEDIDO, VELOCAL, AUX2, CODIGO_CLIENTE, OPERACAO, VALOR_TOTAL) values "
                        "('%1', '01', '0', '00001', '1', %2)")
                    .arg(numero)
                    .arg(total));
    }
    // The second placeholder is used twice, so the item number also makes the product code: n = 2
    // gives COD 1 with P1 and COD 2 with P2. Each item is worth 10, and n = 0 writes nothing.
    void Itens(const QString& numero, int n)
    {
        for (int i = 1; i <= n; ++i)
            Executa(QString("insert into AVEC85IT (NUMERO_PEDIDO, COD, CODIGO, QUANTIDADE, VALOR, TOTAL_UNIT) values "
                            "('%1', %2, 'P%2', 1, 10, 10)")
                        .arg(numero)
                        .arg(i));
    }
};

// ---------------------------------------------------------------- whole orders
TEST_F(Pedidos, ExclusaoSemDocumentoPedeSoASenha)
{
    // The company row holds the hash of the password, while the answer given to the screen below
    // is the plain word.
    Empresa("SENHAEXCLUSAOVENDAS = '" + os::HashPassword("apaga", 1000) + "'");
    Pedido("00042");
    Itens("00042", 2);
    tela->AnswerPassword("apaga");
    Vendas().ExcluirPedidoVendaCorrente("00042");
    EXPECT_EQ(tela->History().size(), 1);   // one password, for the items and the header alike
    EXPECT_EQ(Valor("select count(*) from AVEC8501").toInt(), 0);
    EXPECT_EQ(Valor("select count(*) from AVEC85IT").toInt(), 0);
    // One AVEC85LX row is expected for each deleted item, hence 2. The item rows were inserted
    // without a customer, so the 00001 found here has to come from the order header.
    EXPECT_EQ(Valor("select count(*) from AVEC85LX where NUMERO_PEDIDO = '00042' and CLCODIGO = '00001'").toInt(), 2);
}

TEST_F(Pedidos, FalhaNoTerceiroItemDeixaOPedidoInteiro)
{
    errosEsperados = 0;
    Pedido("00042");
    Itens("00042", 5);
    // another station is changing the third item: its delete is refused
    OutraEstacao outra(caminhoBanco);
    // Writing the quantity back to itself leaves the data as it was, so the counts below stay
    // meaningful, but the row is still held by the other station's open transaction. The object
    // lives to the end of the test, so the row is still held when the deletion runs.
    outra.Executa("update AVEC85IT set QUANTIDADE = QUANTIDADE where NUMERO_PEDIDO = '00042' and COD = 3");
    EXPECT_THROW(Vendas().ExcluirPedidoVendaCorrente("00042"), std::exception);
    EXPECT_EQ(Valor("select count(*) from AVEC8501").toInt(), 1);
    // All five must be there, not just the third: an item deleted before the refusal has to come
    // back with the rollback, as the header does.
    EXPECT_EQ(Valor("select count(*) from AVEC85IT").toInt(), 5);
    // The open dataset is checked as well as the table, because rows dropped from it during the
    // failed deletion would otherwise stay hidden from the user.
    EXPECT_EQ(Vendas().quVendaItem.RecordCount(), 5);
}

TEST_F(Pedidos, EntregaParcialEDataDaEntrega)
{
    Empresa("PVPARCIALUNICO = 'S'");
    Pedido("00042");
    // Quantity 3, VEITENTREGATOTAL 5 and the 1 passed in the call differ on purpose of the check:
    // the 3 expected in VEITENTREGAQUANTIDADE matches the item's own QUANTIDADE and neither of the
    // others.
    Executa("insert into AVEC85IT (NUMERO_PEDIDO, COD, CODIGO, QUANTIDADE, VALOR, TOTAL_UNIT, VEITENTREGATOTAL) values "
            "('00042', 1, 'P1', 3, 10, 30, 5)");
    Vendas().PVVerificaItemPedidoVendaEntregue("00042", "P1", "000100", 1, QDateTime(QDate(2026, 3, 1), QTime(0, 0)),
                                               QDateTime(QDate(1999, 1, 1), QTime(0, 0)), false, false);
    // In SQL a null in a concatenation makes the whole result null, so one column left unfilled is
    // enough to fail this check. The cast drops the decimals, which would otherwise appear in the
    // text.
    EXPECT_EQ(Valor("select VEITENTREGA || '|' || VEITENTREGADOCUMENTO || '|' || cast(VEITENTREGAQUANTIDADE as integer) "
                    "from AVEC85IT").toString(),
              "I|000100|3");
    // Two dates go into the call, 2026-03-01 and 1999-01-01; the first is the one stored.
    EXPECT_EQ(Valor("select cast(VEITENTREGADATA as date) from AVEC85IT").toDate(), QDate(2026, 3, 1));
}

TEST_F(Pedidos, ConsignacaoEmAberto)
{
    Empresa("SENHACONSIGNACAO = '" + os::HashPassword("consig", 1000) + "'");
    // Inserts an item of operation 9 dated a number of months before the database's current date.
    // Relative dates keep the items inside or outside the look-back on whatever day the test runs.
    const auto consignado = [this](int doc, int meses, double quantidade) {
        Executa(QString("insert into ACEM14IT (DOCUMENTO, COD_CLI, COD_OP, SERIE, SEQUENCIA, MELOCAL, CODIGOPRODUTO, "
                        "DATA, QUNATIDADEPRODUTO) values (%1, '00001', 9, 'F', 1, '01', 'P1', dateadd(-%2 month to "
                        "current_date), %3)")
                    .arg(doc)
                    .arg(meses)
                    .arg(quantidade));
    };
    consignado(1, 13, 5);
    Vendas().VerificaVendaConsignada("00001", "9");   // thirteen months ago: outside the look-back
    EXPECT_EQ(tela->History().size(), 1);
    consignado(2, 1, 5);
    // settled in full by a settlement item
    Executa("insert into ACEM14IT (DOCUMENTO, COD_CLI, COD_OP, SERIE, SEQUENCIA, MELOCAL, CODIGOPRODUTO, DATA, "
            "QUNATIDADEPRODUTO, AUX1) values (3, '00001', 1, '01', 1, '01', 'P1', current_date, 5, '2')");
    tela->Clear();
    Vendas().VerificaVendaConsignada("00001", "9");
    EXPECT_EQ(tela->History().size(), 1);
    // Only 2 of the 5 units of document 2 are now settled, so 3 remain open and the same call that
    // passed before must ask for the password.
    Executa("update ACEM14IT set QUNATIDADEPRODUTO = 2 where DOCUMENTO = 3");
    tela->Clear();
    tela->AnswerPassword("errada");
    EXPECT_THROW(Vendas().VerificaVendaConsignada("00001", "9"), db::EAbort);
    // Entry 0 is the one that the two calls without an open consignment also left, alone, in the
    // history; the password request comes second. Its text names document 2, since document 1 is
    // still too old to count.
    EXPECT_EQ(tela->History()[1].title, QString::fromUtf8("Senha Para Liberar Consignação"));
    EXPECT_EQ(tela->History()[1].text, QString::fromUtf8("Cliente Possui o Produto Codigo P1 da Nota Fiscal Consignada "
                                                         "Nº 2 em Aberto!\nInforme a senha para liberar venda: "));
    // Document 2 is still open here, so it is the operation that makes the difference: an
    // exception from this call would fail the test.
    Vendas().VerificaVendaConsignada("00001", "1");   // not a consignment operation
}

// ---------------------------------------------------------------- points
TEST_F(Pedidos, PontosDoPedidoUmaVezSo)
{
    Empresa("AT_PRECO_VENDA = 'O'");
    Pedido("00042", 250);
    Vendas().PVGravaRegistroPontuacao("00042");
    // The repeated call must change nothing: one ledger row and 250 points, not two rows and 500.
    Vendas().PVGravaRegistroPontuacao("00042");
    EXPECT_EQ(Valor("select count(*) from AVEC85ITDS").toInt(), 1);
    EXPECT_EQ(Valor("select ITDSTIPO from AVEC85ITDS").toString(), "D");
    EXPECT_DOUBLE_EQ(Valor("select CLPONTUACAO from AUGC0301").toDouble(), 250);
    // a seller with the customer's code has flex rows: they are not points
    Executa("insert into AVEC85ITDS (ITDSCODIGO, ITDSTIPO, VECODIGO, ITSEQUENCIA, FCOD, PRCODIGO, ITDSVALORCREDITO, "
            "ITDSVALORDEBITO) values (99, 'C', '00050', 1, '00001', 'P1', 1000, 0)");
    Pedido("00043", 50);
    Vendas().PVGravaRegistroPontuacao("00043");
    // The previous 250 plus the 50 of the new order. If the 1000 of the type C row were counted,
    // the balance would be 1300.
    EXPECT_DOUBLE_EQ(Valor("select CLPONTUACAO from AUGC0301").toDouble(), 300);
    // With 'N' in place of 'O' the order earns nothing: its 50 are not added and the balance stays
    // at 300.
    Empresa("AT_PRECO_VENDA = 'N'");
    Pedido("00044", 50);
    Vendas().PVGravaRegistroPontuacao("00044");
    EXPECT_DOUBLE_EQ(Valor("select CLPONTUACAO from AUGC0301").toDouble(), 300);
}

// The call under test takes no customer argument, so this fixture opens a query on customer 00001
// and registers it with the data module under the name quCliente.
class CreditoPontos : public Pedidos {
public:
    void SetUp() override
    {
        Pedidos::SetUp();
        // The points are set before the query is opened, so that the row it reads already has 250.
        Executa("update AUGC0301 set CLPONTUACAO = 250");
        cliente = std::make_unique<db::Query>(&dm->Database1, &dm->IBTransaction1, "quCliente");
        cliente->SetSQLText("select * from AUGC0301 where CODIGO_CLIENTE = '00001'");
        cliente->Open();
        dm->RegistrarDataSet(*cliente);
    }
    void TearDown() override
    {
        // The order matters: the data module was given a reference to the query, so it is removed
        // before the query is destroyed, and the query holds pointers to the module's database and
        // transaction, so it goes before the base fixture is taken down.
        dm->RemoverDataSet(*cliente);
        cliente.reset();
        Pedidos::TearDown();
    }
    std::unique_ptr<db::Query> cliente;
};

TEST_F(CreditoPontos, PontosViramCreditoDoCliente)
{
    // Here 250 points are worth R$ 12,50, that is 0.05 for each point. The same 12.50 must appear
    // as the value of the title below.
    tela->AnswerQuestion("Sim", "Este cliente possui uma pontuação de 250,00 que gera crédito de R$ 12,50");
    Vendas().GerarCreditoPontuacaoCliente();
    EXPECT_EQ(tela->LastMessage(), QString::fromUtf8("Operação efetuada com sucesso!"));
    // the credit title, written by the receivables' own insertion
    const QString titulo = " from ACRC5001 where CODIGO_CLIENTE = '00001' and NUMERO_DOCUMENTO = '000001' and SEQUENCIA = 1";
    EXPECT_DOUBLE_EQ(Valor("select VALOR_DOCUMENTO" + titulo).toDouble(), 12.50);
    EXPECT_EQ(Valor("select OBSERVACAO" + titulo).toString(), QString::fromUtf8("Crédito de Pontuação"));
    EXPECT_EQ(Valor("select SITUACAO_DOCUMENTO" + titulo).toString(), "C");
    EXPECT_EQ(Valor("select TIPO_DOCUMENTO" + titulo).toString(), "CR");
    EXPECT_EQ(Valor("select CRSERIE" + titulo).toString(), "CR");
    EXPECT_EQ(Valor("select CODIGO_FILIAL" + titulo).toString(), "01");
    EXPECT_EQ(Valor("select cast(DATA_EMISSAO as date)" + titulo).toDate(), QDate::currentDate());
    EXPECT_DOUBLE_EQ(Valor("select CLPONTUACAO from AUGC0301").toDouble(), 0);
    // The whole balance is spent: a type C row debits 250, which takes the customer from 250 to 0.
    // The ledger counts points, not the 12.50 in money.
    EXPECT_EQ(Valor("select ITDSTIPO || '|' || cast(ITDSVALORDEBITO as integer) from AVEC85ITDS").toString(), "C|250");
    EXPECT_EQ(Valor("select OBTEXTO from AUGC70OB where OBID = 'R'").toString(),
              QString::fromUtf8("Crédito referente a pontuação de 250,00"));
}

TEST_F(CreditoPontos, ParcelaQueFalhaDesfazOsPontos)
{
    // without the receivables the credit title cannot be written: the points stay
    dm->AdicionarParte("Financeiro", nullptr);
    tela->AnswerQuestion("Sim", "Deseja gerar o crédito");
    // The failure does not come out as an exception, which would fail the test here. It shows only
    // in the last message and in the tables: balance, ledger and title must all be as they were.
    Vendas().GerarCreditoPontuacaoCliente();
    EXPECT_DOUBLE_EQ(Valor("select CLPONTUACAO from AUGC0301").toDouble(), 250);
    EXPECT_EQ(Valor("select count(*) from AVEC85ITDS").toInt(), 0);
    EXPECT_EQ(Valor("select count(*) from ACRC5001").toInt(), 0);
    EXPECT_NE(tela->LastMessage(), QString::fromUtf8("Operação efetuada com sucesso!"));
}

TEST_F(Pedidos, LivroDePontosDebitoSoNoDebito)
{
    Vendas().InserePONTUACAO("D", "00001", "", "", "", "000100", "00001", "01", "01", "1", 0, 30,
                             QDateTime(QDate(2026, 2, 3), QTime(0, 0)));
    // The credit is passed as 0 but stored as null, so a debit row has a value in the debit column
    // only. The document number below is likewise null and not an empty string.
    EXPECT_TRUE(Valor("select VPPONTOSCREDITO from AUGC03VP").isNull());
    EXPECT_DOUBLE_EQ(Valor("select VPPONTOSDEBITO from AUGC03VP").toDouble(), 30);
    EXPECT_TRUE(Valor("select CRNUMERODOCUMENTO from AUGC03VP").isNull());
    EXPECT_EQ(Valor("select cast(DOCDATA as date) from AUGC03VP").toDate(), QDate(2026, 2, 3));
}

// ---------------------------------------------------------------- situation e-mail
class EmailSituacao : public Pedidos {
public:
    void SetUp() override
    {
        Pedidos::SetUp();
        Executa("insert into AATC01AS (ASCODIGO, ASDESCRICAO, ASEMAIL) values (3, 'Separação', 'S')");
        Executa("insert into AATC01AS (ASCODIGO, ASDESCRICAO, ASEMAIL) values (4, 'Parado', 'N')");
        // Inserted directly because Pedido() does not set ASCODIGO, the situation of the order.
        // Situation 3 has its e-mail flag on and situation 4 has it off.
        Executa("insert into AVEC8501 (NUMERO_PEDIDO, CODIGO_CLIENTE, ASCODIGO) values ('00042', '00001', 3)");
        Executa("update AUGC0301 set CLENVIOMENSAGEM = 'S'");
        Empresa("EMAIL = 'loja@empresa.com.br', HTTP = 'www.empresa.com.br'");
        // A fatal assertion in SetUp makes GoogleTest skip the test body, so no message is
        // attempted without a listening sink and a written account.
        ASSERT_GT(caixa.Porta(), 0);
        ASSERT_TRUE(caixa.GravaConta(pasta.path() + "/cfgemail.INI", "vendas@empresa.com.br", "Loja"));
    }
    QStringList Recebidas() { return caixa.Recebidas(); }
    // The message as the customer reads it: the quoted-printable body and the encoded subject decoded.
    static QString Legivel(QString m)
    {
        m.remove('\r');
        m.replace("=\n", "");
        // Bytes are collected first and turned into text only at the end, because an accented
        // letter takes more than one: "=C3=A3" becomes the bytes C3 and A3, which together are
        // "ã".
        QByteArray bytes;
        const QByteArray b = m.toUtf8();
        for (int i = 0; i < b.size(); ++i) {
            // An '=' counts as an escape only when two uppercase hexadecimal digits follow. Others
            // are kept as they are, which lets the "=?UTF-8?B?" mark of an encoded subject pass
            // through.
            if (b[i] == '=' && i + 2 < b.size() && QByteArray("0123456789ABCDEF").contains(b[i + 1]) &&
                QByteArray("0123456789ABCDEF").contains(b[i + 2])) {
                bytes += char(b.mid(i + 1, 2).toInt(nullptr, 16));
                i += 2;
            } else {
                bytes += b[i];
            }
        }
        QString r = QString::fromUtf8(bytes);
        const int ini = r.indexOf("=?UTF-8?B?");
        if (ini >= 0) {
            const int fim = r.indexOf("?=", ini + 10);
            r.replace(ini, fim + 2 - ini, QString::fromUtf8(QByteArray::fromBase64(r.mid(ini + 10, fim - ini - 10).toLatin1())));
        }
        return r;
    }
    // GoogleTest builds a new fixture for each test, so each starts with an empty sink. Within a
    // test the messages add up.
    test::CaixaSmtp caixa;
};

TEST_F(EmailSituacao, AvisoAoClienteEAosContatos)
{
    tela->AnswerQuestion("Sim", "Deseja enviar email ao cliente");
    Vendas().PVEnviarEmailPorSituacao("00042", 3);
    QStringList m = Recebidas();
    // Fatal, because the lines below index the first message.
    ASSERT_EQ(m.size(), 1);
    EXPECT_TRUE(Legivel(m[0]).contains("Subject: " + QString::fromUtf8("Informação sobre Pedido")));
    EXPECT_TRUE(m[0].contains("X-Sink-From: <vendas@empresa.com.br>")) << m[0].toStdString();
    EXPECT_TRUE(m[0].contains("<ana@cliente.com.br>"));
    EXPECT_EQ(tela->LastMessage(), QString::fromUtf8("Email com informações do Pedido de Venda enviado para o cliente."));

    // the customer takes no messages: only its two contacts
    Executa("update AUGC0301 set CLENVIOMENSAGEM = 'N'");
    for (const char* c : {"(1, 'G', 'C', '00001', 'um@cliente.com.br')", "(2, 'G', 'C', '00001', 'dois@cliente.com.br')"})
        Executa(QString("insert into AUGC3701 (ANCODIGO, ANTIPO, ANVINCULOCATEGORIA, ANVINCULOCODIGO, ANEMAIL) values ") + c);
    tela->AnswerQuestion("Sim", "Deseja enviar email ao cliente");
    Vendas().PVEnviarEmailPorSituacao("00042", 3);
    m = Recebidas();
    ASSERT_EQ(m.size(), 2);
    // The order in which the sink lists its messages is not relied on: the second one is
    // recognised by a contact's address.
    const QString segunda = m[0].contains("um@cliente") ? m[0] : m[1];
    EXPECT_TRUE(segunda.contains("<um@cliente.com.br>,<dois@cliente.com.br>")) << segunda.toStdString();
    EXPECT_FALSE(segunda.contains("ana@cliente"));
}

TEST_F(EmailSituacao, CorpoDaMensagem)
{
    tela->AnswerQuestion("Sim", "Deseja enviar email ao cliente");
    Vendas().PVEnviarEmailPorSituacao("00042", 3);
    const QStringList m = Recebidas();
    ASSERT_EQ(m.size(), 1);
    const QString corpo = Legivel(m[0]);
    // The sentence joins three sources: the order number, the description of situation 3 and the
    // HTTP address of the company row.
    EXPECT_TRUE(corpo.contains(QString::fromUtf8("Informamos para seu controle que a situação do seu Pedido Nº 00042 foi "
                                                 "alterado para \"Separação\".\nAcesse www.empresa.com.br para ter mais "
                                                 "informações!")))
        << corpo.toStdString();
}

TEST_F(EmailSituacao, NadaSemAvisoNaSituacaoOuJaEnviado)
{
    Vendas().PVEnviarEmailPorSituacao("00042", 4);
    // Situation 3 does ask for an e-mail, so only this mark on the order can stop the next call.
    // The empty history shows that not even the question was asked.
    Executa("update AVEC8501 set VEENVIOUEMAILSIT = 'S'");
    Vendas().PVEnviarEmailPorSituacao("00042", 3);
    EXPECT_TRUE(tela->History().isEmpty());
    EXPECT_TRUE(Recebidas().isEmpty());
    // The mark is cleared so that the next call gets far enough to find the company without an
    // address.
    Executa("update AVEC8501 set VEENVIOUEMAILSIT = null");
    Empresa("EMAIL = null");
    EXPECT_THROW(Vendas().PVEnviarEmailPorSituacao("00042", 3), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), QString::fromUtf8("Empresa não possui e-mail válido para envio da mensagem! Ver em "
                                                     "Outros > Dados da Empresa."));
}

// ---------------------------------------------------------------- environments
TEST_F(Pedidos, AmbientesDoPedido)
{
    TdmVendas& v = Vendas();
    v.CarregarAmbientesCadastro();
    v.quAmbientes.Append();
    // The code is filled in by Append itself, before Post; the first one in an empty table is 1.
    EXPECT_EQ(v.quAmbientes.FieldByName("AMCODIGO").AsInteger(), 1);
    v.quAmbientes.FieldByName("AMDESCRICAO").SetAsString("Cozinha");
    v.quAmbientes.Post();
    EXPECT_EQ(Valor("select AMDESCRICAO from AUGC74AM where AMCODIGO = 1").toString(), "Cozinha");

    Pedido("00042");
    v.CarregaPedidoVenda("00042");
    v.CarregarAmbientesPedido("00042");
    db::Query& a = v.quAmbientesPedido;
    a.Append();
    EXPECT_EQ(a.FieldByName("VECODIGO").AsString(), "00042");
    // The description is valid, so code 0 is the only reason for the refusal.
    a.FieldByName("AMCODIGO").SetAsInteger(0);
    a.FieldByName("AMVEDESCRICAO").SetAsString("Cozinha do fundo");
    EXPECT_THROW(a.Post(), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), QString::fromUtf8("Você deve informar um ambiente válido."));
    // The refused Post leaves the record in insertion, so it is corrected in place without another
    // Append. Setting the code also brings the description from the environment registered above.
    a.FieldByName("AMCODIGO").SetAsInteger(1);
    EXPECT_EQ(a.FieldByName("AMDESCRICAO").AsString(), "Cozinha");
    a.FieldByName("AMVEDESCRICAO").SetAsString({});
    EXPECT_THROW(a.Post(), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), QString::fromUtf8("Você deve informar a descrição do ambiente"));
    a.FieldByName("AMVEDESCRICAO").SetAsString("Cozinha do fundo");
    a.Post();
    // The test never set this code, so the 1 was supplied by the dataset.
    EXPECT_EQ(Valor("select AMVECODIGO from AVEC85AMVE").toInt(), 1);
    a.Append();
    // A code given by hand is kept as it is: 40 is stored, not the next number, 2.
    a.FieldByName("AMVECODIGO").SetAsInteger(40);
    a.FieldByName("AMCODIGO").SetAsInteger(1);
    a.FieldByName("AMVEDESCRICAO").SetAsString("Sala");
    a.Post();
    // The list function sets no order of its own, so the rows are sorted in the inner select to
    // get "1,40" and not "40,1".
    EXPECT_EQ(Valor("select list(AMVECODIGO) from (select AMVECODIGO from AVEC85AMVE order by 1)").toString(), "1,40");
}

} // namespace
