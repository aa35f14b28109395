// Orders from other documents: an exit document imported into the open order, the service order made from
// an order, the purchase order of a pending item, and the production order of the order window.
#include "BancoVendas.h"
#include "support/OutraEstacao.h"
#include "platform/db/Errors.h"
#include "platform/siblings/Siblings.h"
#include "sales/dmVendas.h"
#include "sales/uVendas.h"
#include "core/uJanelasModulo.h"
#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QEvent>
#include <QTime>
#include <QString>
#include <QVariant>
#include <QVariantList>

namespace {

// Seeds a test database with plain SQL, calls one operation of the sales data module and reads the
// stored tables back, so the checks rest on what was written and not on return values alone. The
// documents imported carry fixed keys that the seeding helpers and the calls must share. An import
// works on the order loaded last, so loading comes between seeding and importing. Answers to
// prompts are queued before the call that asks for them, and a recorder has to exist before the
// calls it is to see. Values written by SQL after a load are not relied on until the order is
// loaded again.
class Documentos : public BancoVendas {
public:
    void Pedido(int itens)
    {
        Empresa("PVNUMERO = '1'");
        Executa("insert into AUGC0301 (CODIGO_CLIENTE, NOME) values ('00001', 'Cliente')");
        Executa("insert into AFVC0901 (COD_OP, TIPO_OP) values ('00001', '2')");
        // AUX1 starts at 0 and ENTREGUE holds a known text, so the cases can tell whether an
        // import changed them or a service order took the text over.
        Executa("insert into AVEC8501 (NUMERO_PEDIDO, VELOCAL, AUX2, CODIGO_CLIENTE, AUX1, ENTREGUE, OPERACAO) values "
                "('0000000005', '01', '0', '00001', 0, 'Entregar cedo', '00001')");
        for (int i = 1; i <= itens; ++i)
            Executa(QString("insert into AVEC85IT (COD, CODIGO, QUANTIDADE, VALOR, TOTAL_UNIT, NUMERO_PEDIDO) values "
                            "(%1, 'P%1', 1, 10, 10, '0000000005')")
                        .arg(i));
    }
    // Each entry is "product:quantity" and takes its sequence from its place in the list, starting
    // at 1: {"A:2", "B:3"} stores A as sequence 1 and B as sequence 2. Series, operation, location
    // and customer are constants that the import calls repeat, and the freight of 4 is what a case
    // later looks for on the order.
    void Documento(const QString& numero, const QStringList& itens)
    {
        Executa("insert into ACEM1401 (DOCUMENTO, SERIE_DOC, OPERACAO_DOC, LOCAL_DOC, COD_CLI, FRETE) values ('" + numero +
                "', '01', '00001', '01', '00001', 4)");
        int s = 0;
        for (const QString& i : itens) {
            // An entry needs its colon, because both halves are read below without checking how
            // many there are.
            const QStringList p = i.split(':');
            // The last arg call takes two strings at once and fills %3 and %4 in one pass, after
            // %1 and %2 are gone.
            Executa(QString("insert into ACEM14IT (DOCUMENTO, SERIE, COD_OP, MELOCAL, COD_CLI, SEQUENCIA, CODIGOPRODUTO, "
                            "QUNATIDADEPRODUTO, VALOR_UNITARIOPRODUTO, DESCONTOPRODUTO) values ('%1', '01', '00001', "
                            "'01', '00001', %2, '%3', %4, 5, 0)")
                        .arg(numero)
                        .arg(++s)
                        .arg(p[0], p[1]));
        }
    }
    // Gives the lines as "COD:CODIGO:QUANTIDADE" joined by spaces. The inner select sorts by COD
    // because list promises no order of its own, and the integer cast keeps decimals out of the
    // compared text.
    QString Linhas()
    {
        return Valor("select list(COD || ':' || CODIGO || ':' || cast(QUANTIDADE as integer), ' ') from (select * from "
                     "AVEC85IT where NUMERO_PEDIDO = '0000000005' order by COD)")
            .toString();
    }
};

// Three lines exist already, so the three document items must become 4, 5 and 6 in the document's
// order and leave the old lines untouched.
TEST_F(Documentos, ItensDoDocumentoNumeradosDepoisDoUltimo)
{
    Pedido(3);
    Documento("000010", {"A:2", "B:3", "C:1"});
    Vendas().CarregaPedidoVenda("0000000005");
    EXPECT_TRUE(Vendas().PVCorrenteImportarDocumento("000010", "01", "00001", "00001", "01", false, false, true));
    EXPECT_EQ(Linhas(), "1:P1:1 2:P2:1 3:P3:1 4:A:2 5:B:3 6:C:1");
    EXPECT_EQ(Valor("select VEITREFERENCIADOCUMENTO || '/' || VEITREFERENCIASEQUENCIA from AVEC85IT where COD = 5")
                  .toString(),
              "000010/2");
    // The link is kept on both sides: the document stores the number of the order that took it in.
    EXPECT_EQ(Valor("select VECODIGOIMPORTADO from ACEM1401").toString(), "0000000005");
    EXPECT_EQ(Valor("select ENTREGUE from AVEC8501 where NUMERO_PEDIDO = '0000000005'").toString(),
              QString::fromUtf8("Importado Doc.-Série:000010-01"));
    EXPECT_DOUBLE_EQ(Valor("select AUX1 from AVEC8501 where NUMERO_PEDIDO = '0000000005'").toDouble(), 4);
}

// The text's key below is the fixed parts run together: 01, 000010, 01, 00001 and 00001. If a
// width changes in Documento, this key has to change with it or the text is not found.
TEST_F(Documentos, ObservacaoDoItemEDespesaDaNatureza)
{
    Pedido(1);
    Executa("update AFVC0901 set COD_NATUREZA = '05923' where COD_OP = '00001'");
    Documento("000010", {"A:2"});
    Executa("update ACEM1401 set ICMS_SUBST = 3, TOTAL_IPI = 1.5");
    // the document item's text (kind "M", keyed by branch, document, series, operation and customer)
    Executa("insert into AUGC70OB (OBCODIGO, OBID, OBSEQUENCIA, OBTEXTO) values ('01000010010000100001', 'M', 1, "
            "'texto do item')");
    Vendas().CarregaPedidoVenda("0000000005");
    EXPECT_TRUE(Vendas().PVCorrenteImportarDocumento("000010", "01", "00001", "00001", "01", false, false, false));
    // The copied text moves to kind V under the order's number. Its sequence is 2 and not 1, since
    // the order already had one line and the imported item comes after it.
    EXPECT_EQ(Valor("select OBSEQUENCIA || '|' || cast(OBTEXTO as varchar(50)) from AUGC70OB where OBID = 'V' and "
                    "OBCODIGO = '0000000005'").toString(),
              "2|texto do item");
    // The substitution tax of 3 and the IPI of 1.5 on the document arrive together as one expense,
    // 3 + 1.5 = 4.5.
    EXPECT_DOUBLE_EQ(Valor("select VEVALORDESPESA from AVEC8501 where NUMERO_PEDIDO = '0000000005'").toDouble(), 4.5);
}

TEST_F(Documentos, SoORestanteDeixaDeForaOItemDevolvido)
{
    Pedido(0);
    Documento("000010", {"A:2", "B:3"});
    // a later document returns the whole first item and one of the second
    Executa("insert into ACEM14IT (DOCUMENTO, SERIE, COD_OP, MELOCAL, COD_CLI, SEQUENCIA, CODIGOPRODUTO, "
            "QUNATIDADEPRODUTO, MEITREFERENCIADOCUMENTO, MEITREFERENCIASERIE, MEITREFERENCIALOCAL, "
            "MEITREFERENCIAOFCODIGO, MEITREFERENCIACLCODIGO, MEITREFERENCIASEQUENCIA) values ('000020', '01', '00009', "
            "'01', '00001', 1, 'A', 2, '000010', '01', '01', '00001', '00001', 1)");
    // The reference columns name the line being returned: sequence 2 of document 000010, which is
    // B, with 1 of its 3 units.
    Executa("insert into ACEM14IT (DOCUMENTO, SERIE, COD_OP, MELOCAL, COD_CLI, SEQUENCIA, CODIGOPRODUTO, "
            "QUNATIDADEPRODUTO, MEITREFERENCIADOCUMENTO, MEITREFERENCIASERIE, MEITREFERENCIALOCAL, "
            "MEITREFERENCIAOFCODIGO, MEITREFERENCIACLCODIGO, MEITREFERENCIASEQUENCIA) values ('000020', '01', '00009', "
            "'01', '00001', 2, 'B', 1, '000010', '01', '01', '00001', '00001', 2)");
    Vendas().CarregaPedidoVenda("0000000005");
    EXPECT_TRUE(Vendas().PVCorrenteImportarDocumento("000010", "01", "00001", "00001", "01", false, true, false));
    EXPECT_EQ(Linhas(), "1:B:2");
}

// One order feeds two tables: the part goes to AATC01AP and the service to AATC01AA, while the
// cancelled line must reach neither.
TEST_F(Documentos, OrdemDeServicoDoPedido)
{
    Pedido(0);
    Empresa("ATINSERIPADRAO = 'A'");
    Executa("insert into ACEC1101 (CODIGO, DESCRICAO, COM_FAB_S_FS) values ('PECA', 'Peça', '1')");
    // COM_FAB_S_FS decides the table a line goes to: '7' here makes it a service, while '1' on the
    // other products makes them parts.
    Executa("insert into ACEC1101 (CODIGO, DESCRICAO, COM_FAB_S_FS) values ('SERV', 'Serviço', '7')");
    Executa("insert into ACEC1101 (CODIGO, DESCRICAO, COM_FAB_S_FS) values ('CANC', 'Cancelado', '1')");
    Executa("insert into AVEC85IT (COD, CODIGO, QUANTIDADE, VALOR, TOTAL_UNIT, NUMERO_PEDIDO) values (1, 'PECA', 2, 5, "
            "10, '0000000005')");
    Executa("insert into AVEC85IT (COD, CODIGO, QUANTIDADE, VALOR, TOTAL_UNIT, NUMERO_PEDIDO) values (2, 'SERV', 1, 30, "
            "30, '0000000005')");
    // CANC is a part like PECA, so VEITENTREGA 'C' is the one thing that keeps it out of the parts
    // list checked below.
    Executa("insert into AVEC85IT (COD, CODIGO, QUANTIDADE, VALOR, TOTAL_UNIT, NUMERO_PEDIDO, VEITENTREGA) values (3, "
            "'CANC', 1, 1, 1, '0000000005', 'C')");
    // a vehicle already known by its plate keeps its make and model
    Executa("insert into AATC01AOIT (AOITCODIGO, AOCODIGO, AOITEQUIPCODIGO, AOITMARCA, AOITMODELO, AOITPLACA) values "
            "(50, 0, 1, 'Fiat', 'Uno', 'ABC-1234')");
    siblings::Recorder gravador;
    // The plate is typed without its hyphen and must still find the stored ABC-1234, whose make
    // and model then form the new vehicle's description.
    tela->AnswerText("ABC1234");
    const QString os = Vendas().ImportarPVendaOServico("0000000005");
    EXPECT_EQ(os, "1");
    EXPECT_EQ(Valor("select AOITPLACA || '|' || AOITEQUIPDESCRICAO from AATC01AOIT where AOCODIGO = 1").toString(),
              QString::fromUtf8("ABC-1234|Veículo Fiat Uno"));
    EXPECT_EQ(Valor("select list(PRCODIGO) from AATC01AP where AOCODIGO = 1").toString(), "PECA");
    EXPECT_EQ(Valor("select list(PRCODIGO) from AATC01AA where AOCODIGO = 1").toString(), "SERV");
    EXPECT_EQ(Valor("select count(*) || '|' || cast(sum(AXVALOR) as integer) from AATC01AX where AOCODIGO = 1")
                  .toString(),
              "1|0");
    EXPECT_TRUE(Valor("select AOOBSERVACAO from AATC01AO where AOCODIGO = 1").toString().startsWith("Entregar cedo"));
    // One update is expected for each table, parts first with a last argument of 0 and services
    // second with 1. The size is asserted because the two entries are indexed right after.
    const auto chamadas = gravador.CallsOf("Mor3Tec70", "AtualizarOSCorrentePecas");
    ASSERT_EQ(chamadas.size(), 2);
    EXPECT_EQ(chamadas[0].args, (QVariantList{1, "AATC01AP", 0}));
    EXPECT_EQ(chamadas[1].args, (QVariantList{1, "AATC01AA", 1}));
    EXPECT_EQ(tela->LastMessage(), QString::fromUtf8("Operação efetuada com sucesso!\nOrdem Serviço: 1"));
}

// Another station's service order holds the next number, not committed yet: the order's service order takes the
// one after it, and its lines, parts and services hang from that one, never from the highest read afterwards.
TEST_F(Documentos, OrdemDeServicoDepoisDaDeOutraEstacao)
{
    Pedido(0);
    Executa("insert into ACEC1101 (CODIGO, DESCRICAO, COM_FAB_S_FS) values ('PECA', 'Peça', '1')");
    Executa("insert into AVEC85IT (COD, CODIGO, QUANTIDADE, VALOR, TOTAL_UNIT, NUMERO_PEDIDO) values (1, 'PECA', 2, 5, "
            "10, '0000000005')");
    siblings::Recorder gravador;
    {
        // This object holds number 1 in its own open transaction until Confirma, and the inner
        // block ends it before the checks below read the tables.
        OutraEstacao outra(caminhoBanco);
        outra.Executa("insert into AATC01AO (AOCODIGO, CLCODIGO) values (1, '00001')");
        EXPECT_EQ(Vendas().ImportarPVendaOServico("0000000005"), "2");
        // meanwhile a third station's order, committed, is the highest
        Executa("insert into AATC01AO (AOCODIGO, CLCODIGO) values (3, '00001')");
        outra.Confirma();
    }
    EXPECT_EQ(Valor("select VECODIGO from AATC01AO where AOCODIGO = 2").toString(), "0000000005");
    EXPECT_EQ(Valor("select list(PRCODIGO) from AATC01AP where AOCODIGO = 2").toString(), "PECA");
    // A part hung from number 1 or 3 would be caught here, even if number 2 also had its own.
    EXPECT_EQ(Valor("select count(*) from AATC01AP where AOCODIGO <> 2").toInt(), 0);
}

TEST_F(Documentos, CotadosSoComSOuP)
{
    // The option is rewritten on each turn of the loop and must take effect at once; the streamed
    // letter tells which value failed.
    for (const char* c : {"S", "P", "N", "V"}) {
        Empresa(QString("PVITEMCOTADO = '%1'").arg(c));
        EXPECT_EQ(Vendas().PVJustificaItemCotado(), QString(c) == "S" || QString(c) == "P") << c;
    }
}

// Prepares the product and supplier from which a pending item's purchase order is made.
class CompraPendente : public BancoVendas {
public:
    // An empty fornecedor is written as SQL null, giving a product without a supplier. Supplier
    // 00007 exists in either case, so what is missing then is the product's link and not the
    // supplier.
    void Prepara(const QString& fornecedor)
    {
        Empresa("PVABREOC = 'P'");
        Executa("insert into AUGC0501 (FCOD, FTIPO, FNOME) values ('00007', 'F', 'ACME')");
        Executa("insert into ACEC1101 (CODIGO, DESCRICAO, PCO_VENDA, COD_FORNECEDOR, UNIDADE_MEDIDA) values ('P1', "
                "'Parafuso', 10, " + (fornecedor.isEmpty() ? QString("null") : "'" + fornecedor + "'") + ", 'UN')");
    }
};

TEST_F(CompraPendente, NoMesmoDiaSomaAoPrimeiroItem)
{
    Prepara("00007");
    const int oc = Vendas().InserirOrdemCompraPedidoPendente("0000000005", "P1", 2, "");
    EXPECT_GT(oc, 0);
    // The message is read before the second call, which may show one of its own.
    EXPECT_EQ(tela->LastMessage(), QString::fromUtf8("Operação efetuada com sucesso!Gerada O.C. Nº ") + QString::number(oc));
    // The second request comes from another sales order and still returns the same purchase order.
    // Its 3 units join the first 2 on one line, giving "1|5", and the header keeps the number of
    // the first sales order.
    EXPECT_EQ(Vendas().InserirOrdemCompraPedidoPendente("0000000009", "P1", 3, ""), oc);
    EXPECT_EQ(Valor("select count(*) || '|' || cast(sum(QUANTIDADE) as integer) from ACOC80IT").toString(), "1|5");
    EXPECT_EQ(Valor("select VECODIGO || '|' || CODIGO_FORNECEDOR from ACOC8001").toString(), "0000000005|00007");
}

TEST_F(CompraPendente, PorGrupoUmaOrdemPorGrupoDoPedido)
{
    Prepara("00007");
    // This must follow Prepara, which sets the option to 'P'. Under 'G' the group in the last
    // argument counts: 001 twice gives one purchase order, 002 another.
    Empresa("PVABREOC = 'G'");
    const int a = Vendas().InserirOrdemCompraPedidoPendente("0000000005", "P1", 2, "001");
    EXPECT_EQ(Vendas().InserirOrdemCompraPedidoPendente("0000000005", "P1", 1, "001"), a);
    EXPECT_NE(Vendas().InserirOrdemCompraPedidoPendente("0000000005", "P1", 1, "002"), a);
    // Here the two requests for the same product stay as two lines, unlike the merged line under
    // 'P'.
    EXPECT_EQ(Valor("select count(*) from ACOC80IT where NUMERO_PEDIDO = " + QString::number(a)).toInt(), 2);
}

TEST_F(CompraPendente, SemFornecedorENaoNadaEscrito)
{
    Prepara({});
    tela->AnswerQuestion("Não", "fornecedor relacionado");
    // Declining the question ends in EAbort, and the header must not have been written before the
    // answer was known.
    EXPECT_THROW(Vendas().InserirOrdemCompraPedidoPendente("0000000005", "P1", 2, ""), db::EAbort);
    EXPECT_EQ(Valor("select count(*) from ACOC8001").toInt(), 0);
}

class PedidoCliente : public BancoVendas {
public:
    // The window goes first and the base's cleanup last, so nothing of the window outlives the
    // set-up it was opened on. Deleting a null pointer does nothing, which covers a case that
    // stopped before the window opened.
    void TearDown() override
    {
        delete fmVendas;
        // Objects released with deleteLater live until their event is delivered; sending those
        // events here destroys them before the base cleans up.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // This global outlives the case, so it is put back for the next one.
        rLimitePedido = -1;
        BancoVendas::TearDown();
    }
};

TEST_F(PedidoCliente, AbreAJanelaNumPedidoNovoDoCliente)
{
    Executa("insert into AUGC0301 (CODIGO_CLIENTE, NOME, ESTADO) values ('00001', 'Ana Lima', 'SP')");
    Vendas().InserirPedidoVendaCliente("00001", false);   // as the start-up's customer of the command line
    ASSERT_NE(fmVendas, nullptr);
    EXPECT_EQ(Vendas().quVenda.State(), db::DataSetState::dsInsert);
    EXPECT_EQ(Vendas().quVenda.FieldByName("CODIGO_CLIENTE").AsString(), "00001");
    // The new order was not posted; cancelling it leaves no open insert for TearDown.
    Vendas().quVenda.Cancel();
}

TEST_F(Documentos, DevolucaoEItensNaTransacaoDoChamador)
{
    Vendas().InserirDevolucao(7, QDateTime(QDate(2026, 5, 4), QTime()), "obs", "N", 30, "00001", "00009", "01", "00003",
                              "00004", "000010", "01", "01", 2, "ANA", 1, "01");
    // The first argument, 7, ties the item to the header above. The tenth, 5, is the quantity sold
    // that is checked below, distinct from the 3 in fourth place, so swapped arguments would show.
    Vendas().InserirDevolucaoItem(7, 1, "P1", 3, 0, 18, 0, 10, 30, 5, "000010", "01", "01", "001");
    // The two inserts leave the commit to the caller; CommitRetaining makes them permanent and
    // keeps the transaction usable for the reads that follow.
    dm->IBTransaction1.CommitRetaining();
    EXPECT_EQ(Valor("select TRCODIGO || '|' || cast(DEVALORTOTAL as integer) || '|' || DELOCAL from ADEC01DE").toString(),
              "00004|30|01");
    EXPECT_EQ(Valor("select PRCODIGO || '|' || cast(DEITQUANTIDADEVENDIDA as integer) from ADEC01DEIT").toString(), "P1|5");
}

} // namespace
