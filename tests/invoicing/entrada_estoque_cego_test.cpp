// The goods of a return entered into stock without an invoice: the number chosen or typed, the header and
// items copied, the return marked "E", a second entry refused, the number and series typed checked.
#include "BancoDevolucao.h"
#include "fiscal/dmFiscal.h"
#include "platform/db/Errors.h"
#include <QString>

namespace entrada_estoque_cego {

// Enters the goods of the return 7 into stock and reads back the header and items this writes,
// with the number either drawn from a series or typed by the user. Entra loads the return, queues
// the closing message and runs the command; the refusal tests call the command directly, as no
// success message is due. Typed answers are taken in the order number, then series, and must be
// queued beforehand. A refusal throws db::EAbort and leaves its text in tela.
class EntradaNoEstoque : public BancoDevolucao {
protected:
    void Entra(bool perguntar)
    {
        Carrega(7);
        tela->AnswerQuestion("OK", "Entrada no estoque realizada com sucesso!");
        dev->EntrarMercadoriaEstoque(perguntar);
    }
};

// Automatic: series DVSERIEAUTOMATICA, the next number of that series over every branch.
TEST_F(EntradaNoEstoque, NumeroAutomatico)
{
    Empresa("DVSERIEAUTOMATICA = 'D1'");
    // Number 41 belongs to another branch and another partner and still counts, so the return of
    // branch 01 gets 42.
    Executa("insert into ACEM1401 (DOCUMENTO, SERIE_DOC, LOCAL_DOC, COD_CLI, OPERACAO_DOC, DATA) values (41, 'D1', '02', "
            "'00009', 12, current_date)");
    Entra(false);
    EXPECT_EQ(Conta("select count(*) from ACEM1401 where DOCUMENTO = 42 and SERIE_DOC = 'D1' and COD_CLI = '00007' and "
                    "OPERACAO_DOC = 11 and LOCAL_DOC = '01' and COD_PEDIDO = '7' and TRANSPORTADORA = '00004' and "
                    "VENDEDOR_DOC = '00003' and FRETE = 5 and TAB_VENC = '01'"),
              1);
    EXPECT_EQ(Coluna("select CODIGOPRODUTO || ':' || cast(QUNATIDADEPRODUTO as integer) || ':' || SEQUENCIA from "
                     "ACEM14IT where DOCUMENTO = 42 and SERIE = 'D1' order by SEQUENCIA"),
              (QStringList{"P1:2:1", "P2:2:2"}));
    EXPECT_EQ(Conta("select count(*) from ACEM14IT where DOCUMENTO = 42 and OBSERVACAO_PRODUTO = 'Entrada p/ Devolução' "
                    "and DECODIGO = 7"),
              2);
    EXPECT_EQ(Valor("select DEFILAIMPRESSAO from ADEC01DE where DECODIGO = 7").toString(), "E");
    EXPECT_EQ(tela->Pending(), 0);
}

TEST_F(EntradaNoEstoque, ItemSemQuantidadeNaoEntra)
{
    Executa("update ADEC01DEIT set DEITQUANTIDADE = 0 where DECODIGO = 7 and DEITSEQUENCIA = 1");
    Entra(false);
    EXPECT_EQ(Coluna("select CODIGOPRODUTO || ':' || SEQUENCIA from ACEM14IT where DECODIGO = 7"),
              QStringList{"P2:1"});   // the counter counts what is written
}

TEST_F(EntradaNoEstoque, DevolvidaDuasVezesRecusada)
{
    Empresa("DVVERITEM = 'S'");
    Entra(false);
    // The mark "E" left by the first entry is wiped, so the second refusal cannot rest on it and
    // has to come from what was already entered.
    Executa("update ADEC01DE set DEFILAIMPRESSAO = null where DECODIGO = 7");
    Carrega(7);
    EXPECT_THROW(dev->EntrarMercadoriaEstoque(false), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), "Pedido já devolvido!");
}

// Typed: 9 digits kept whole for the electronic number, the document takes the first 6; 3 characters of series.
TEST_F(EntradaNoEstoque, NumeroESerieDigitados)
{
    tela->AnswerText("000000123");
    tela->AnswerText("001");
    Entra(true);
    EXPECT_EQ(Valor("select MENFEDOCUMENTO || '|' || MENFESERIE from ACEM1401 where COD_PEDIDO = '7'").toString(),
              "000000123|001");
    // The short columns take the start of what was typed: "000000" of the nine digits gives
    // document 0, and "00" is the first two characters of "001".
    EXPECT_EQ(Conta("select count(*) from ACEM1401 where COD_PEDIDO = '7' and DOCUMENTO = 0 and SERIE_DOC = '00'"), 1);
}

// One refused pair of number and series with the exact message expected. An empty serie means that
// no second answer is queued.
struct CasoDigitado {
    const char* nome;
    const char* numero;
    const char* serie;
    const char* mensagem;
};
class DigitadoRecusado : public EntradaNoEstoque, public ::testing::WithParamInterface<CasoDigitado> {};

TEST_P(DigitadoRecusado, NadaGravado)
{
    const auto& c = GetParam();
    // This invoice exists for the duplicate case and has no COD_PEDIDO, so the final count for the
    // return 7 passes over it.
    Executa("insert into ACEM1401 (DOCUMENTO, SERIE_DOC, LOCAL_DOC, COD_CLI, OPERACAO_DOC, DATA) values (55, 'X', '01', "
            "'00007', 11, current_date)");
    Carrega(7);
    tela->AnswerText(c.numero);
    if (*c.serie)
        tela->AnswerText(c.serie);
    EXPECT_THROW(dev->EntrarMercadoriaEstoque(true), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), c.mensagem);
    EXPECT_EQ(Conta("select count(*) from ACEM1401 where COD_PEDIDO = '7'"), 0);
}
// Ten digits exceed the limit of 9 and four characters the limit of 3. The two document messages
// differ in a capital letter alone, which tells the length check from the check for letters. The
// typed "x" meets the stored "X", so the series is compared without regard to case.
INSTANTIATE_TEST_SUITE_P(
    Casos, DigitadoRecusado,
    ::testing::Values(CasoDigitado{"numero_longo", "1234567890", "1", "Documento inválido"},
                      CasoDigitado{"serie_longa", "55", "ABCD", "Série inválida"},
                      CasoDigitado{"numero_com_letra", "12A", "1", "Documento Inválido"},
                      CasoDigitado{"ja_existe", "55", "x", "Documento e série já existem para esse fornecedor já existem."}),
    [](const auto& i) { return std::string(i.param.nome); });

} // namespace entrada_estoque_cego
