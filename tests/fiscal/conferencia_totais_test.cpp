// A document's sums and a partner's documents held against their rules: the immune items' base and the
// deletion guard.
#include "BancoDocumentos.h"
#include "support/TextoNoTeste.h"
#include <QString>
#include <QVariant>
#include <gtest/gtest.h>
#include <utility>

namespace conferencia_totais {

// Runs two rules of the fiscal service against rows written to the test database: the base of a
// document's immune items, and the guard that runs before a partner's records are deleted. The
// fixture provides an operation, two products and customer 00001, and each test adds the documents
// it needs. Results come back through an out parameter, an abort or the tables themselves. The
// guard asks its questions while it runs, so the answers must be queued on tela before the call.
class ConfTotais : public BancoDocumentos {
protected:
    void SetUp() override
    {
        BancoDocumentos::SetUp();
        Operacao(1, "TIPO_OP = '1'");
        Produto("PR", "ICMS_PARA_REDUCAO = 50");
        Produto("PN", "ICMS_PARA_REDUCAO = 0");
        Cliente("00001");
    }
    int seq = 0;
    // Adds one line to document 500 under the next sequence number. A non-empty extra is pasted as
    // the SET list of an update on that same line, so it must be valid SQL.
    void Linha(const QString& produto, double total, double icms, double ipi, const QString& extra = {})
    {
        // Counted up before the insert, so the update below addresses the row just written.
        ++seq;
        Executa(QString("insert into ACEM14IT (DOCUMENTO, COD_CLI, COD_OP, SERIE, SEQUENCIA, MELOCAL, CODIGOPRODUTO, "
                        "VALOR_TOTAL_UNIT, ICMS_ITEM, IPI_ITEM, BAIXA) values (500, '00001', 1, '01', %1, '01', '%2', "
                        "%3, %4, %5, 'S')")
                    .arg(seq)
                    .arg(produto)
                    .arg(total)
                    .arg(icms)
                    .arg(ipi));
        if (!extra.isEmpty())
            Executa(QString("update ACEM14IT set %1 where DOCUMENTO = 500 and SEQUENCIA = %2").arg(extra).arg(seq));
    }
};

TEST_F(ConfTotais, BaseDosImunes)
{
    Produto("PI", "PRIMUNE = 'S'");
    Linha("PI", 80, 0, 0);
    Linha("PN", 20, 0, 0);
    // Starts at -1 so that the 0 expected below proves the call wrote the result.
    double imune = -1;
    Fiscal().CalcularBaseCalculoImune("01", "500", "01", "00001", "1", imune);
    EXPECT_DOUBLE_EQ(imune, 0);   // the customer has no CLINSCRICAOGP
    Executa("update AUGC0301 set CLINSCRICAOGP = 'X' where CODIGO_CLIENTE = '00001'");
    Fiscal().CalcularBaseCalculoImune("01", "500", "01", "00001", "1", imune);
    // Only PI's 80 counts. PN's 20 is left out because it has no PRIMUNE = 'S'.
    EXPECT_DOUBLE_EQ(imune, 80);
}

// ---------------------------------------------------------------- the partner's deletion guard
TEST_F(ConfTotais, ExclusaoDoClienteComSuasNotas)
{
    Operacao(20, "TIPO_OP = 'D'");
    // Two documents of kind '1' and one of kind 'D'. Only the first two are counted, hence the "2
    // notas fiscais" in the question.
    for (const auto& [doc, op] : {std::pair{601, 1}, {602, 1}, {603, 20}}) {
        Executa(QString("insert into ACEM1401 (DOCUMENTO, SERIE_DOC, LOCAL_DOC, COD_CLI, OPERACAO_DOC) values "
                        "(%1, '01', '01', '00001', %2)")
                    .arg(doc)
                    .arg(op));
        Executa(QString("insert into ACEM14IT (DOCUMENTO, COD_CLI, COD_OP, SERIE, SEQUENCIA, MELOCAL, CODIGOPRODUTO, "
                        "QUNATIDADEPRODUTO, BAIXA) values (%1, '00001', %2, '01', 1, '01', 'PN', 1, 'S')")
                    .arg(doc)
                    .arg(op));
    }
    // "Cancelar": the deletion stops, nothing goes
    tela->AnswerQuestion("Cancelar", "O cliente/fornecedor possui 2 notas fiscais.");
    EXPECT_THROW(Fiscal().VerificaExistenciaNotaFiscalFornecedorCliente("C", "00001"), db::EAbort);
    // "Excluir NF's" then "Não": nothing goes either
    tela->AnswerQuestion("Excluir NF's").AnswerQuestion("Não", "Tem certeza de que deseja Excluir as notas fiscais?");
    EXPECT_THROW(Fiscal().VerificaExistenciaNotaFiscalFornecedorCliente("C", "00001"), db::EAbort);
    // One count covers both refusals: had either run deleted anything, fewer than three headers
    // would be left.
    EXPECT_EQ(Valor("select count(*) from ACEM1401").toInt(), 3);
    // confirmed: the exit documents and their items, not the customer's return
    tela->AnswerQuestion("Excluir NF's").AnswerQuestion("Sim", "Seu nome de usuário será registrado");
    Fiscal().VerificaExistenciaNotaFiscalFornecedorCliente("C", "00001");
    dm->IBTransaction1.CommitRetaining();
    // list() joins all remaining numbers into one string, so "603" shows both that 601 and 602 are
    // gone and that 603 stayed.
    EXPECT_EQ(Valor("select list(DOCUMENTO) from ACEM1401").toString(), "603");
    EXPECT_EQ(Valor("select list(DOCUMENTO) from ACEM14IT").toString(), "603");
    EXPECT_EQ(Valor("select count(*) from ARQLOG where ACAO = 'Deletou TODAS NOTAS FISCAIS do cliente 00001' and "
                    "TABELA = 'ACEM1401'")
                  .toInt(),
              1);
    // No answer is left over, so every question queued above was really asked.
    EXPECT_EQ(tela->Pending(), 0);
}

} // namespace conferencia_totais
