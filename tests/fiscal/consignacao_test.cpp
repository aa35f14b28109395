// Consignment balance, return items of a consignment document, the document's default location and the
// permission to move a serial-numbered unit.
#include "BancoDocumentos.h"
#include "core/uSessao.h"
#include "platform/db/Errors.h"
#include "platform/siblings/Siblings.h"
#include <QDate>
#include <QString>
#include <QTime>
#include <gtest/gtest.h>
#include <utility>

namespace {

// Checks four consignment rules on seeded rows: the balance still out with customers, the copying
// of a consignment document's lines into a return, the default stock location, and who may move a
// serial-numbered unit. Operation 31 sends goods out, 33 is its inverse and takes them back, and
// 32 settles them. The tests share the globals bAtualizarEstoque and IbUserName with the program,
// so those that change them put a plain value back at the end.
const QDate diaConsignacao(2026, 3, 10);

class Consignacao : public BancoDocumentos {
protected:
    void SetUp() override
    {
        BancoDocumentos::SetUp();
        Operacao(31, "TIPO_OP = 'B', OFCODIGOINVERSO = '33'");
        Operacao(32, "TIPO_OP = 'C'");
        Operacao(33, "TIPO_OP = 'A'");
        Cliente("00001");
        Produto("P1");
        Produto("P2");
    }
};

TEST_F(Consignacao, SaldoEnviadoMenosDevolvidoMenosAcertado)
{
    Item("P1", 31, "01", 10, diaConsignacao, QTime(9, 0));
    Item("P1", 33, "01", 3, diaConsignacao, QTime(10, 0), "AUX1 = '000001'");
    Item("P1", 33, "01", 4, diaConsignacao, QTime(10, 0));                    // without a document: not a return
    Item("P1", 32, "01", 2, diaConsignacao, QTime(11, 0), "AUX1 = '000001'");
    Item("P1", 32, "01", 1, diaConsignacao, QTime(11, 0), "AUX1 = '000000'");  // not a settlement
    // A line with BAIXA = 'C' does not count. With it the quantity sent would be 16 and the
    // balance 11.
    Item("P1", 31, "01", 6, diaConsignacao, QTime(9, 0), "BAIXA = 'C'");
    double enviado = 0, acertado = 0, devolvido = 0;
    // 10 sent - 3 returned - 2 settled = 5. The out parameters come in the order sent, settled,
    // returned, so swapping the last two would exchange the 2 and the 3 without changing the
    // balance.
    EXPECT_DOUBLE_EQ(Fiscal().RetornaProdutoConsignacaoSaldo("P1", enviado, acertado, devolvido), 5);
    EXPECT_DOUBLE_EQ(enviado, 10);
    EXPECT_DOUBLE_EQ(devolvido, 3);
    EXPECT_DOUBLE_EQ(acertado, 2);
    EXPECT_DOUBLE_EQ(Fiscal().RetornaProdutoConsignacaoAcerto("P1", "000001"), 2);
}

TEST_F(Consignacao, RetornoDoDocumentoDeConsignacao)
{
    // Writes a line of document 5 with 2 units at 10 and a total of 18, which leaves a discount of
    // 2 for the return to carry. The quotes belong to the third argument because an empty note has
    // to become an unquoted null.
    const auto linha = [&](int seq, const QString& produto, const QString& observacao) {
        Executa(QString("insert into ACEM14IT (DOCUMENTO, COD_CLI, COD_OP, SERIE, SEQUENCIA, MELOCAL, CODIGOPRODUTO,"
                        " DATA, QUNATIDADEPRODUTO, VALOR_UNITARIOPRODUTO, VALOR_TOTAL_UNIT, BAIXA, OBSERVACAO_PRODUTO,"
                        " MEITCFOP) values (5, '00001', 31, '01', %1, '01', '%2', '2026-03-01', 2, 10, 18, 'S', %3, '31')")
                    .arg(seq).arg(produto, observacao.isEmpty() ? "null" : "'" + observacao + "'"));
    };
    Produto("COL001");
    linha(1, "COL001", "");
    linha(2, "P1", "Colecao Fechada");
    linha(3, "P2", "");
    Fiscal().EntradaConsignacao("000005", "01", "00001", "31", "01", "000009", "01", "00001", "33", "01", diaConsignacao);
    // Three lines go in and two come out.
    EXPECT_EQ(Valor("select count(*) from ACEM14IT where DOCUMENTO = 9").toInt(), 2);
    // The copied line carries the return operation's 33 where the source line had 31.
    EXPECT_EQ(Valor("select trim(MEITCFOP) from ACEM14IT where DOCUMENTO = 9 and SEQUENCIA = 1").toString(), "33");
    EXPECT_EQ(Valor("select CODIGOPRODUTO from ACEM14IT where DOCUMENTO = 9 and SEQUENCIA = 2").toString(), "P2");
    EXPECT_EQ(Valor("select MEITREFERENCIASEQUENCIA from ACEM14IT where DOCUMENTO = 9 and SEQUENCIA = 2").toInt(), 3);
    // Going through text to a number makes the check hold with or without leading zeros.
    EXPECT_EQ(Valor("select MEITREFERENCIADOCUMENTO from ACEM14IT where DOCUMENTO = 9 and SEQUENCIA = 2").toString().toInt(), 5);
    // 2 units x 10 - 18 = 2.
    EXPECT_DOUBLE_EQ(Valor("select MEITVALORDESCONTO from ACEM14IT where DOCUMENTO = 9 and SEQUENCIA = 2").toDouble(), 2);
    EXPECT_TRUE(bAtualizarEstoque);

    // Document 77 has no lines, so the call aborts instead of creating an empty return.
    EXPECT_THROW(Fiscal().EntradaConsignacao("000077", "01", "00001", "31", "01", "000009", "01", "00001", "33", "01",
                                             diaConsignacao), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), "Nenhum item encontrado no documento não encontrado!");
    // The call above raised this global, and the next test must not inherit it.
    bAtualizarEstoque = false;
}

TEST_F(Consignacao, RetornoPedeOsLotesSoDoProdutoObrigatorio)
{
    siblings::Recorder pacotes;
    Empresa("UGNSPORUNIDADE = 'O'");
    // Only P1 gets the mark that requires serials. P2 sits in the same document as the
    // counterexample.
    Executa("update ACEC1101 set PRGERANS = 'O' where CODIGO = 'P1'");
    for (const auto& [seq, produto] : {std::pair{1, "P1"}, std::pair{2, "P2"}})
        Executa(QString("insert into ACEM14IT (DOCUMENTO, COD_CLI, COD_OP, SERIE, SEQUENCIA, MELOCAL, CODIGOPRODUTO,"
                        " DATA, QUNATIDADEPRODUTO, VALOR_UNITARIOPRODUTO, VALOR_TOTAL_UNIT, BAIXA, MEITCFOP)"
                        " values (6, '00001', 31, '01', %1, '01', '%2', '2026-03-01', 2, 10, 20, 'S', '31')")
                    .arg(seq)
                    .arg(produto));
    // the window answers the two units of the line
    pacotes.AnswerWith("Mor3Out70", "AbreNumeroSerie", 2);
    Fiscal().EntradaConsignacao("000006", "01", "00001", "31", "01", "000008", "01", "00001", "33", "01", diaConsignacao);
    EXPECT_EQ(Valor("select count(*) from ACEM14IT where DOCUMENTO = 8").toInt(), 2);
    const auto chamadas = pacotes.CallsOf("Mor3Out70", "AbreNumeroSerie");
    // ASSERT stops the test here if the list is empty, because chamadas[0] is read next.
    ASSERT_EQ(chamadas.size(), 1) << "P2 takes no lots";
    EXPECT_EQ(chamadas[0].args.value(0).toString(), "P1");
    // The window is given the number of the new return, 000008, and not that of the source
    // document 000006.
    EXPECT_EQ(chamadas[0].args.value(4).toString(), "000008");
    EXPECT_EQ(chamadas[0].args.value(15).toInt(), 1) << "the new line of the return";
    EXPECT_TRUE(tela->MessageTexts().isEmpty()) << tela->MessageTexts().join(" / ").toStdString();
    bAtualizarEstoque = false;
}

TEST_F(Consignacao, LocalDoDocumento)
{
    // 002 is inserted before 001, so the 001 expected below cannot come from insertion order.
    Executa("insert into ACEC1401 (CODIGO, DESCRICAO, LEFILIAL) values ('002', 'B', '01')");
    Executa("insert into ACEC1401 (CODIGO, DESCRICAO, LEFILIAL) values ('001', 'A', '01')");
    Executa("update AFVC0901 set LECODIGO = '009' where COD_OP = 31");
    Empresa("LOCALESTOQUE = 'S', OFVERIFICA = 'A'");
    // Operation 31 has its own LECODIGO, which wins. Operation 32 has none and falls back to
    // location 001.
    EXPECT_EQ(Fiscal().DocumentoRetornaLocalEstoque("01", "31", false), "009");
    EXPECT_EQ(Fiscal().DocumentoRetornaLocalEstoque("01", "32", false), "001");
    Empresa("DVVERITEM = 'V'");
    // With DVVERITEM = 'V' and the last argument true the answer is empty, even though operation
    // 31 still has 009.
    EXPECT_EQ(Fiscal().DocumentoRetornaLocalEstoque("01", "31", true), QString());
}

TEST_F(Consignacao, TrocaDeLocalPorEntradasInteiras)
{
    // Both lists are built to catch substring matches: ANA is contained in MARIANA and location 01
    // in 101. The entry " jose" also needs its space trimmed and its case ignored before it
    // matches JOSE.
    Executa("insert into ACEC1401 (CODIGO, DESCRICAO, LEFILIAL, LEUSUARIOS, LELOCAIS) values"
            " ('007', 'DESTINO', '01', 'MARIANA; jose', '101')");
    Executa("insert into AUGC50NS (NSCODIGO, NSNUMERO, PRCODIGO, LECODIGO) values (1, 'NS1', 'P1', '01')");
    struct Caso { const char* usuario; bool esperado; };
    // The unit is in location 01, which is not an entry of '101', so everyone is refused, SYSDBA
    // included.
    for (const Caso& c : {Caso{"ANA", false}, Caso{"JOSE", false}, Caso{"SYSDBA", false}}) {
        IbUserName = c.usuario;
        EXPECT_EQ(Fiscal().VerificaPermissaoTrocaLocal("007", "P1", "NS1"), c.esperado) << c.usuario;
    }
    // the unit now in location 101: JOSE and SYSDBA pass, ANA does not
    Executa("insert into AUGC50NS (NSCODIGO, NSNUMERO, PRCODIGO, LECODIGO) values (2, 'NS1', 'P1', '101')");
    for (const Caso& c : {Caso{"ANA", false}, Caso{"JOSE", true}, Caso{"SYSDBA", true}}) {
        IbUserName = c.usuario;
        EXPECT_EQ(Fiscal().VerificaPermissaoTrocaLocal("007", "P1", "NS1"), c.esperado) << c.usuario;
    }
    // SYSDBA passed in the last round, so the refusal that follows can only come from the empty
    // serial.
    IbUserName = "SYSDBA";
    EXPECT_FALSE(Fiscal().VerificaPermissaoTrocaLocal("007", "P1", ""));
}

} // namespace
