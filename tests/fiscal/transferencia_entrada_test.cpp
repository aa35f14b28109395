// The entry of a transfer in the receiving branch, copied from the exit document: the entry operation, the
// receiving branch and supplier, the refusals, the copy of header and items; and a purchase order that does
// not exist.
#include "DocumentoRegras.h"
#include "core/uSessao.h"
#include "platform/db/Errors.h"
#include <QString>
#include <gtest/gtest.h>

namespace {

class TransferenciaEntrada : public DocumentoRegras {
protected:
    void SetUp() override
    {
        DocumentoRegras::SetUp();
        // Operation 700 names 301 in OFCODIGOALTERNATIVO, so an exit under 700 has to enter under
        // 301. Operation 701 has no such link and serves the refusal.
        Operacao(301, "TIPO_OP = '5'");
        Operacao(700, "TIPO_OP = '1', OFCODIGOALTERNATIVO = '301'");
        Operacao(701, "TIPO_OP = '1'");
        Cliente("00009");
        // Customer 00009 leads to stock place L05 and branch 02 through this row, and to supplier
        // 00019 through the next one. The entry is expected under those codes and not under the
        // customer's own.
        Executa("insert into ACEC1401 (CODIGO, LEFILIAL, CLCODIGO) values ('L05', '02', '00009')");
        Executa("insert into AUGC0501 (FCOD, FTIPO, FNOME, CLCODIGO) values ('00019', 'F', 'FILIAL 02', '00009')");
        // exit document 123 of customer 00009 with two items
        Executa("insert into ACEM1401 (DOCUMENTO, SERIE_DOC, LOCAL_DOC, COD_CLI, OPERACAO_DOC, DATA, ENTRADA_SAIDA,"
                " TOTAL_DOC, OBSERVACAO_NF) values (123, '01', '01', '00009', 700, '2026-03-10', 'S', 30, 'transferida')");
        // The first arg fills each %1, so item s is product Ps with quantity s and value s * 10.
        // The two items add up to 10 + 20 = 30, the header's TOTAL_DOC.
        for (int s : {1, 2})
            Executa(QString("insert into ACEM14IT (DOCUMENTO, SERIE, COD_CLI, COD_OP, MELOCAL, SEQUENCIA, CODIGOPRODUTO,"
                            " QUNATIDADEPRODUTO, VALOR_TOTAL_UNIT, DATA) values (123, '01', '00009', 700, '01', %1, 'P%1',"
                            " %1, %2, '2026-03-10')")
                        .arg(s)
                        .arg(s * 10));
    }
    void Emite(int operacao = 700, bool perguntar = false, const QString& cliente = "00009")
    {
        Fiscal().EmitirEntradaTransferencia("123", cliente, QString::number(operacao), "01", "01", perguntar);
    }
    // All keys of the entry are in the filter, so a copy that kept operation 700, branch 01 or the
    // customer's code would count as 0.
    int Entradas(const QString& serie = "1")
    {
        return Valor("select count(*) from ACEM1401 where DOCUMENTO = 123 and SERIE_DOC = '" + serie +
                     "' and COD_CLI = '00019' and OPERACAO_DOC = 301 and LOCAL_DOC = '02'")
            .toInt();
    }
};

TEST_F(TransferenciaEntrada, EntradaCopiadaNaFilialQueRecebe)
{
    Emite();
    EXPECT_EQ(tela->LastMessage(), "Documento de transferência gerado com sucesso.");
    ASSERT_EQ(Entradas(), 1);
    // Both headers have number 123, and the series tells them apart: '1' is the entry, '01' the
    // exit it was copied from.
    EXPECT_EQ(Valor("select OBSERVACAO_NF || '/' || TOTAL_DOC || '/' || ENTRADA_SAIDA from ACEM1401 where"
                    " SERIE_DOC = '1'")
                  .toString(),
              Valor("select OBSERVACAO_NF || '/' || TOTAL_DOC || '/' || ENTRADA_SAIDA from ACEM1401 where"
                    " SERIE_DOC = '01'")
                  .toString());
    EXPECT_EQ(Valor("select count(*) from ACEM14IT where SERIE = '1' and COD_CLI = '00019' and COD_OP = 301 and"
                    " MELOCAL = '02' and LECODIGO = 'L05'")
                  .toInt(),
              2);
    EXPECT_DOUBLE_EQ(Valor("select sum(VALOR_TOTAL_UNIT) from ACEM14IT where SERIE = '1'").toDouble(), 30);

    // A second run over the same exit has to abort, and the count stays at 1, so nothing is
    // doubled or half written.
    EXPECT_THROW(Emite(), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), "Já existe um documento com esse número e série de entrada! Operação Abortada.");
    EXPECT_EQ(Entradas(), 1);
}

TEST_F(TransferenciaEntrada, SerieDaEntradaPeloParametro)
{
    // With this option the entry gets series "A" where the other tests find "1".
    Empresa("NFTRANSFERENCIA = 'T'");
    Emite();
    EXPECT_EQ(Entradas("A"), 1);
}

TEST_F(TransferenciaEntrada, OperacaoSemOutraOperacaoDeEntrada)
{
    // Without `perguntar` the missing link ends the call in silence. With it, the user confirms
    // first and then gets the message and the abort. The one header left is the exit.
    Emite(701);
    EXPECT_EQ(tela->History().size(), 0);
    tela->AnswerQuestion("Sim", "Tem certeza de que deseja emitir transferência de entrada desse documento?");
    EXPECT_THROW(Emite(701, true), db::EAbort);
    EXPECT_EQ(tela->LastMessage(),
              "Operação Código \"701\" não possui \"Outra Operação\", do tipo entrada, em seu cadastro!");
    EXPECT_EQ(Valor("select count(*) from ACEM1401").toInt(), 1);
}

TEST_F(TransferenciaEntrada, ClienteSemLocalPerguntaAFilial)
{
    Cliente("00008");
    // Customer 00008 has no ACEC1401 row, so no branch can be found and the user is asked.
    // Declining ends the call without an exception and without an entry.
    tela->AnswerQuestion("Não", "Filial não vinculada no cadastro de localização de estoque.");
    Emite(700, false, "00008");
    EXPECT_EQ(tela->History().size(), 1);
    EXPECT_EQ(Valor("select count(*) from ACEM1401").toInt(), 1);
}

TEST_F(TransferenciaEntrada, OrdemDeCompraInexistente)
{
    Abre(300, 5);
    tela->AnswerQuestion("Sim", "Tem certeza de que deseja importar Ordem de Compra?");
    EXPECT_THROW(Fiscal().ImportaOrdemCompraNotaFiscalCorrente(999), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), "Ordem de Compra Inválida!");
    EXPECT_EQ(Valor("select count(*) from ACEM14IT where DOCUMENTO = 300").toInt(), 0);
    // The refused import must leave the BeforePost handler attached, or later posts of the open
    // document would run without it.
    EXPECT_TRUE(M().BeforePost != nullptr);
}

} // namespace
