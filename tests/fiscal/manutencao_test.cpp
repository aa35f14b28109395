// Stored documents: the partner deletion guard, renumbering with its cascades, the electronic-package calls.
#include "BancoDocumentos.h"
#include "core/uSessao.h"
#include "platform/db/Errors.h"
#include "platform/siblings/Siblings.h"
#include "support/OutraEstacao.h"
#include <QDate>
#include <QFile>
#include <QString>
#include <QTime>
#include <gtest/gtest.h>
#include <QByteArray>
#include <QIODevice>
#include <QVariant>

namespace {

// Exercises changes to documents already stored: deleting a partner that has documents,
// renumbering a document together with the rows that refer to it, and the calls to the electronic
// package. Documento() plants a header and its item, the answers to the questions are queued in
// tela, and Contar() then shows which tables changed. Refusals raise EAbort, while a renumbering
// that fails in the database ends with a message and a rollback. This date is the reference from
// which the stock balance is dated.
const QDate diaManutencao(2026, 3, 10);

// Operation 1 serves as the exit and operation 5 as the entry throughout, which decides whether a
// document counts for a customer or for a supplier.
class Manutencao : public BancoDocumentos {
protected:
    void SetUp() override
    {
        BancoDocumentos::SetUp();
        Operacao(1, "TIPO_OP = '1'");
        Operacao(5, "TIPO_OP = '5'");
        Cliente("00001");
        Produto("P1", "ESTOQUE = 0");
    }
    // Header and item repeat the same number, partner, operation, series and location, since those
    // columns tie them together. The item moves 4 units on 2 March at 10:00; the time is stored on
    // day zero, 30/12/1899.
    void Documento(int numero, int operacao, const QString& cliente = "00001", const QString& serie = "01")
    {
        Executa(QString("insert into ACEM1401 (DOCUMENTO, SERIE_DOC, LOCAL_DOC, COD_CLI, OPERACAO_DOC, DATA) values"
                        " (%1, '%2', '01', '%3', %4, '2026-03-01')").arg(numero).arg(serie, cliente).arg(operacao));
        Executa(QString("insert into ACEM14IT (DOCUMENTO, COD_CLI, COD_OP, SERIE, SEQUENCIA, MELOCAL, CODIGOPRODUTO,"
                        " DATA, HORAMOVIMENTO, QUNATIDADEPRODUTO, BAIXA) values (%1, '%2', %3, '%4', 1, '01', 'P1',"
                        " '2026-03-02', '1899-12-30 10:00', 4, 'S')").arg(numero).arg(cliente).arg(operacao).arg(serie));
    }
    int Contar(const QString& sql) { return Valor(sql).toInt(); }
};

TEST_F(Manutencao, ClienteSemSaidasSaiSemPergunta)
{
    Documento(1, 5);   // an entry of that code is not the customer's
    // "C" looks only at the customer's exits. The one document under 00001 is an entry, so there
    // is nothing to ask.
    Fiscal().VerificaExistenciaNotaFiscalFornecedorCliente("C", "00001");
    EXPECT_TRUE(tela->History().isEmpty());
}

TEST_F(Manutencao, FornecedorMantemDocumentosOuCancela)
{
    Documento(1, 5, "00009");
    Executa("insert into AUGM2101 (PRODUTO, FORNECEDOR) values ('P1', '00009')");
    // Two separate questions: "Não" keeps the product-supplier link and "Continuar" keeps the
    // documents. Returning without EAbort lets the caller go on with the partner's deletion.
    tela->AnswerQuestion("Não", "Produtos X Fornecedor").AnswerQuestion("Continuar", "possui 1 notas fiscais");
    Fiscal().VerificaExistenciaNotaFiscalFornecedorCliente("F", "00009");
    EXPECT_EQ(Contar("select count(*) from AUGM2101"), 1);
    EXPECT_EQ(Contar("select count(*) from ACEM1401"), 1);

    // The link kept above brings its question up again, hence the leading "Não". Declining the
    // final confirmation raises EAbort, just as "Cancelar" does, and the document stays.
    tela->AnswerQuestion("Não").AnswerQuestion("Excluir NF's").AnswerQuestion("Não", "Tem certeza");
    EXPECT_THROW(Fiscal().VerificaExistenciaNotaFiscalFornecedorCliente("F", "00009"), db::EAbort);
    tela->AnswerQuestion("Não").AnswerQuestion("Cancelar");
    EXPECT_THROW(Fiscal().VerificaExistenciaNotaFiscalFornecedorCliente("F", "00009"), db::EAbort);
    EXPECT_EQ(Contar("select count(*) from ACEM1401"), 1);
}

TEST_F(Manutencao, ExcluirNotasRecalculaOEstoqueDosProdutos)
{
    // The balance of 10 is dated 18 February, before both documents, so their items count on top
    // of it: 10 - 4 + 4 = 10.
    Balanco("P1", 10, diaManutencao.addDays(-20), QTime(8, 0));
    Documento(1, 1);   // an exit of 4 on the 2nd
    Documento(2, 5);   // an entry of the same code stays
    EXPECT_DOUBLE_EQ(Fiscal().PosicaoEstoque("P1"), 10);
    tela->AnswerQuestion("Excluir NF's").AnswerQuestion("Sim", "Tem certeza");
    Fiscal().VerificaExistenciaNotaFiscalFornecedorCliente("C", "00001");
    // nothing committed before the partner's own delete
    EXPECT_EQ(Contar("select count(*) from ACEM1401"), 2);
    dm->IBTransaction1.CommitRetaining();
    EXPECT_EQ(Contar("select count(*) from ACEM1401"), 1);
    EXPECT_EQ(Contar("select count(*) from ACEM14IT where SERIE <> 'AC'"), 1);
    // Without the exit the position is 10 + 4 = 14, and it is written to the product's ESTOQUE,
    // which SetUp had left at 0.
    EXPECT_DOUBLE_EQ(Valor("select ESTOQUE from ACEC1101 where CODIGO = 'P1'").toDouble(), 14);
    EXPECT_EQ(Contar("select count(*) from ARQLOG where ACAO = 'Deletou TODAS NOTAS FISCAIS do cliente 00001'"), 1);
}

TEST_F(Manutencao, RenumeraEmCascata)
{
    Documento(7, 1);
    Executa("insert into ACRC5001 (NUMERO_DOCUMENTO, CODIGO_CLIENTE, CRSERIE, CODIGO_FILIAL, SEQUENCIA) values"
            " ('000007', '00001', '01', '01', 1)");
    Executa("insert into AUGC50NS (NSCODIGO, MEDOCUMENTO, MESERIE, OFCODIGO, CLCODIGO, MELOCAL) values"
            " (1, '000007', '01', '1', '00001', '01')");
    // The third to eighth characters of OBCODIGO hold the six-digit document number, so a
    // renumbering has to rewrite the inside of this key: 000007 becomes 000012 and the rest stays.
    Executa("insert into AUGC70OB (OBID, OBCODIGO, OBSEQUENCIA) values ('M', '0100000701100001', 1)");
    tela->AnswerQuestion("Sim", "contas a receber");
    // The new number is given as typed, "12". The header stores it as an integer, the receivable
    // and the lot as 000012, and the log text keeps 12.
    Fiscal().AlteraNumeracaoNotaFiscal("12", "000007", "1", "00001", "01", "01", "01");
    EXPECT_EQ(tela->MessageTexts().value(0), "Operação efetuada com Sucesso!");
    EXPECT_EQ(Contar("select count(*) from ACEM1401 where DOCUMENTO = 12"), 1);
    EXPECT_EQ(Contar("select count(*) from ACEM14IT where DOCUMENTO = 12"), 1);
    EXPECT_EQ(Contar("select count(*) from ACRC5001 where NUMERO_DOCUMENTO = '000012'"), 1);
    EXPECT_EQ(Contar("select count(*) from AUGC50NS where MEDOCUMENTO = '000012'"), 1);
    EXPECT_EQ(Contar("select count(*) from AUGC70OB where OBCODIGO = '0100001201100001'"), 1);
    EXPECT_EQ(Contar("select count(*) from ARQLOG where ACAO = 'Alterou Num. da Nota Fiscal 000007 Para 12'"), 1);
}

TEST_F(Manutencao, RenumeracaoQueFalhaDesfazTudo)
{
    Documento(7, 1);
    // another station is changing the document's item: the item's renumbering is refused after the header's
    OutraEstacao outra(caminhoBanco);
    // The update changes no value, but while the other station's transaction is open it holds the
    // item's row. The object must therefore live until the renumbering has been tried.
    outra.Executa("update ACEM14IT set DOCUMENTO = DOCUMENTO where DOCUMENTO = 7");
    Fiscal().AlteraNumeracaoNotaFiscal("12", "000007", "1", "00001", "01", "01", "01");
    EXPECT_EQ(tela->LastMessage(), "Não foi possível alterar numeração da Nota Fiscal");
    EXPECT_EQ(Contar("select count(*) from ACEM1401 where DOCUMENTO = 7"), 1);
    EXPECT_EQ(Contar("select count(*) from ACEM14IT where DOCUMENTO = 7"), 1);
    // The log row remains although header and item went back to 7, so this entry records the
    // attempt and does not prove that the number changed.
    EXPECT_EQ(Contar("select count(*) from ARQLOG where ACAO = 'Alterou Num. da Nota Fiscal 000007 Para 12'"), 1);
}

TEST_F(Manutencao, RenumeracaoRecusada)
{
    Documento(7, 1);
    Documento(8, 1);
    Documento(30, 5, "00002");
    Documento(40, 5, "00003");
    struct Caso { QString numero, operacao, cliente, antigo, mensagem; };
    // One case per check: seven digits exceed the six of a document number, "1a" is not numeric,
    // and 8 already belongs to another exit of the same customer. Note that antigo comes last in
    // Caso but second in the call.
    for (const Caso& c : {Caso{"1234567", "1", "00001", "000007", "Número Inválido"},
                          Caso{"1a", "1", "00001", "000007", "Novo Número da Nota Fiscal inválido."},
                          Caso{"8", "1", "00001", "000007", "Já existe um documento com essa numeração informada"}}) {
        EXPECT_THROW(Fiscal().AlteraNumeracaoNotaFiscal(c.numero, c.antigo, c.operacao, c.cliente, "01", "01", "01"),
                     db::EAbort) << c.mensagem.toStdString();
        EXPECT_EQ(tela->LastMessage(), c.mensagem);
    }
    // another supplier's entry with the same number does not stop an entry
    Fiscal().AlteraNumeracaoNotaFiscal("40", "000030", "5", "00002", "01", "01", "01");
    EXPECT_EQ(Contar("select count(*) from ACEM1401 where DOCUMENTO = 40"), 2);
    // only the administrator when the company asks for it
    Empresa("UGALTERANUMERONF = 'S'");
    IbUserName = "JOSE";
    // Number 9 is free and valid, so only the user name can cause this refusal. IbUserName is
    // global and is put back afterwards for the tests that follow.
    EXPECT_THROW(Fiscal().AlteraNumeracaoNotaFiscal("9", "000007", "1", "00001", "01", "01", "01"), db::EAbort);
    IbUserName = "SYSDBA";
}

TEST_F(Manutencao, PacoteEletronicoRecusaSemVerASenha)
{
    Documento(7, 1, "00001", "E1");
    Empresa("NFE = 'S'");
    bGravaLog = true;
    IbPassword = "segredo-da-estacao";
    siblings::Recorder gravador;
    // The package replies through an argument: the recorder puts "B" in the one at index 4, and
    // the caller takes that as a refusal and raises EAbort before the document is touched.
    gravador.AnswerWith("Mor3Nfe70", "NFEExecutarProcedimento", QVariant(), {{4, "B"}});
    EXPECT_THROW(Fiscal().AlteraNumeracaoNotaFiscal("12", "000007", "1", "00001", "E1", "E1", "01"), db::EAbort);
    const auto chamadas = gravador.CallsOf("Mor3Nfe70", "NFEExecutarProcedimento");
    // ASSERT rather than EXPECT, because first() on an empty list is not allowed.
    ASSERT_EQ(chamadas.size(), 1);
    EXPECT_EQ(chamadas.first().args.value(0).toString(), "N");
    EXPECT_EQ(chamadas.first().args.value(3).toString(), "segredo-da-estacao");
    EXPECT_EQ(Contar("select count(*) from ACEM1401 where DOCUMENTO = 7"), 1);
    QFile log(ArquivoLogAtual());
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QByteArray texto = log.readAll();
    EXPECT_TRUE(texto.contains("Abortou Procedimento"));
    // The password does go to the package as an argument, but the log of the aborted call must not
    // contain it.
    EXPECT_FALSE(texto.contains("segredo-da-estacao"));
    // Both globals outlive the test, so logging is switched off and the password emptied again.
    bGravaLog = false;
    IbPassword.clear();
    // the stand-in lets the caller go on
    siblings::Recorder padrao;
    // With no answer configured, the procedure returns an empty string and the cancellation
    // returns true.
    EXPECT_EQ(Fiscal().NFEExecutarProcedimento("D", "select 1"), QString());
    EXPECT_TRUE(Fiscal().NFCCancelaNota("000007", "C1", "00001", "1", "01"));
}

} // namespace
