// The raw material an industrialised product returns, matched against the oldest entries first and recorded
// once; and the stock by price band for the customers of band "L".
#include "BancoNotaFiscal.h"
#include "sales/uVendasEstoque.h"
#include <QString>

namespace materia_prima_cego {

// Sets up material M1 and purchase operation 12, whose nature 01102 is the CFOP quoted at the end
// of each return text. The tests add entries of M1 and ask NFRetornaMateriaPrimaDisponivel for a
// quantity.
class RetornoDeInsumo : public BancoNotaFiscal {
protected:
    void SetUp() override
    {
        BancoNotaFiscal::SetUp();
        Executa("insert into AFVC0901 (COD_OP, TIPO_OP, DESC_OP_NF, COD_NATUREZA) values (12, '5', 'COMPRA', '01102')");
        Produto("M1");
    }
    // Writes an entry's header and its one line under the same chave, which is the key the return
    // records point back to. extra holds ready SQL values for OPERACAOP and ORDEM_COMPRA, quoted
    // by the caller; when it is empty both columns are left out of the insert.
    void Entrada(int documento, double quantidade, const QString& data, int chave, const QString& extra = {})
    {
        Executa(QString("insert into ACEM1401 (DOCUMENTO, SERIE_DOC, LOCAL_DOC, COD_CLI, OPERACAO_DOC, DATA, MECHAVE%1) "
                        "values (%2, '01', '01', '00001', 12, '%3', %4%5)")
                    .arg(extra.isEmpty() ? QString() : ", OPERACAOP, ORDEM_COMPRA")
                    .arg(documento)
                    .arg(data)
                    .arg(chave)
                    .arg(extra.isEmpty() ? QString() : ", " + extra));
        Executa(QString("insert into ACEM14IT (DOCUMENTO, COD_CLI, COD_OP, SERIE, SEQUENCIA, MELOCAL, CODIGOPRODUTO, DATA, "
                        "QUNATIDADEPRODUTO, MECHAVE) values (%1, '00001', 12, '01', 0, '01', 'M1', '%2', %3, %4)")
                    .arg(documento)
                    .arg(data)
                    .arg(quantidade)
                    .arg(chave));
    }
};

// 10 against 4 (older) and 8 (newer): all of the first, 6 of the second.
TEST_F(RetornoDeInsumo, MaisAntigaPrimeiro)
{
    Entrada(701, 4, "2026-01-05", 11);
    Entrada(702, 8, "2026-02-05", 12, "'F', 9001");
    QString texto;
    // The 10 asked for take all 4 of entry 701 and 6 of the 8 in 702. The text gets one piece per
    // entry, separated by a carriage return: "total" where the entry is used up, "parcial" where
    // some of it remains.
    EXPECT_TRUE(regras->NFRetornaMateriaPrimaDisponivel(99, "M1", 10, texto));
    const QStringList linhas = texto.split('\r', Qt::SkipEmptyParts);
    ASSERT_EQ(linhas.size(), 2) << texto.toStdString();
    EXPECT_TRUE(linhas[0].startsWith("Devolução total da NF ")) << linhas[0].toStdString();
    EXPECT_TRUE(linhas[0].contains(" de 05/01/26 p/ conta e ordem de Ana Lima, NF Fatura: ")) << linhas[0].toStdString();
    EXPECT_TRUE(linhas[0].endsWith(" CFOP 01102")) << linhas[0].toStdString();
    EXPECT_TRUE(linhas[1].startsWith("Devolução parcial da NF ")) << linhas[1].toStdString();
    EXPECT_TRUE(linhas[1].contains("NF Fatura: ") && linhas[1].contains("9001 CFOP")) << linhas[1].toStdString();   // its header's ORDEM_COMPRA
    // Each record reads origin key, quantity and MECOID. The list stands in parentheses because
    // the macro would otherwise split its arguments at the comma inside the braces.
    EXPECT_EQ(Coluna("select cast(MECHAVEORIGEM as integer) || ':' || cast(MECOQUANTIDADE as integer) || ':' || MECOID "
                     "from ACEM14MECO where MECHAVEDESTINO = 99 order by MECHAVEORIGEM"),
              (QStringList{"11:4:I", "12:6:I"}));
    // what was returned is not returned again: 2 left of the second entry
    texto.clear();
    // Asks for 5 under a new destination key when only 8 - 6 = 2 are left. The call still returns
    // true and records just the 2.
    EXPECT_TRUE(regras->NFRetornaMateriaPrimaDisponivel(98, "M1", 5, texto));
    EXPECT_EQ(Coluna("select cast(MECOQUANTIDADE as integer) from ACEM14MECO where MECHAVEDESTINO = 98"),
              QStringList{"2"});
}

// M1 has no entries here. The text starts as "resto" to show that the call empties it even when it
// finds nothing.
TEST_F(RetornoDeInsumo, SemSaldoNadaRegistrado)
{
    QString texto = "resto";
    EXPECT_FALSE(regras->NFRetornaMateriaPrimaDisponivel(99, "M1", 10, texto));
    EXPECT_EQ(texto, "");
    EXPECT_EQ(Conta("select count(*) from ACEM14MECO"), 0);
}

// ---- stock by price band
class EstoquePorFaixa : public BancoNotaFiscal {
protected:
    void SetUp() override
    {
        BancoNotaFiscal::SetUp();
        // Takes the place of the stock routine and only notes the order number, so the test can
        // tell whether it was called and for which order.
        regras->EstoqueFaixa = [this](const QString& pedido, const OpcoesEstoque&) { chamadas << pedido; };
        Executa("insert into ACEM1401 (DOCUMENTO, SERIE_DOC, LOCAL_DOC, COD_CLI, OPERACAO_DOC, DATA, COD_PEDIDO) values "
                "(800, '01', '01', '00001', 2, current_date, '00042')");
    }
    QStringList chamadas;
};

TEST_F(EstoquePorFaixa, FaixaLDaOEstoqueEAObservacao)
{
    // The band is stored with a trailing blank and must still count as "L".
    Executa("update AUGC0301 set CLFAIXAVENDA = 'L ' where CODIGO_CLIENTE = '00001'");
    Executa("update ACEC1101 set PRESPECIE = 'P' where CODIGO = 'P3'");
    regras->NFAtualizarEstoquePorFaixa("00042", "000800", "00001", "2", "", "01");
    EXPECT_EQ(chamadas, QStringList{"00042"});
    // AUX2 is multiplied by 10 to compare as an integer: 5 stands for 0.5. Two lines get 0.5 and
    // the last 0, with P3 marked "P" beforehand; all three get VEITENTREGA "I".
    EXPECT_EQ(Coluna("select cast(AUX2 * 10 as integer) || '/' || VEITENTREGA from AVEC85IT where NUMERO_PEDIDO = '00042' order by COD"),
              (QStringList{"5/I", "5/I", "0/I"}));
    EXPECT_EQ(Valor("select MEOBSERVACAOPAGAMENTO from ACEM1401 where DOCUMENTO = 800").toString(),
              "Ref. Documento/Série: 000800/01");
}

TEST_F(EstoquePorFaixa, OutraFaixaNadaMuda)
{
    // "LX" begins with L but is another band, so a match on the first letter alone would fail
    // here.
    Executa("update AUGC0301 set CLFAIXAVENDA = 'LX' where CODIGO_CLIENTE = '00001'");
    // Gives the three order lines known values first, so that "unchanged" can be checked: all
    // three must still read "E" and 0, and the invoice's note must stay null.
    Executa("update AVEC85IT set VEITENTREGA = 'E', AUX2 = 0 where NUMERO_PEDIDO = '00042'");
    regras->NFAtualizarEstoquePorFaixa("00042", "000800", "00001", "2", "", "01");
    EXPECT_TRUE(chamadas.isEmpty());
    EXPECT_EQ(Conta("select count(*) from AVEC85IT where VEITENTREGA = 'E' and AUX2 = 0"), 3);
    EXPECT_TRUE(Valor("select MEOBSERVACAOPAGAMENTO from ACEM1401 where DOCUMENTO = 800").isNull());
}

} // namespace materia_prima_cego
