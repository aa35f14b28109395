// The document totals recomputed from the items: the grand total to the cent, the per-item taxes, the items
// left out, imports, the manual mode, the ISSQN fallback and the freight predicates.
#include "DocumentoRegras.h"
#include "core/uSessao.h"
#include <QString>
#include <gtest/gtest.h>
#include <vector>

namespace {

// Fixture for the recomputed totals: a test stores a header and item rows as they would stand
// after a save, calls Soma to reload and recompute, and reads the result with Total. Linha and
// Soma work on the document named by numeroAtual, serieAtual and operacaoAtual, so these must be
// set before either is called.
class TotaisDocumento : public DocumentoRegras {
protected:
    void SetUp() override
    {
        DocumentoRegras::SetUp();
        Produto("S1", "COM_FAB_S_FS = '7', SERV_ISSQN = 5");
    }
    // An item row with its stored values, as a previous save left it.
    void Linha(int sequencia, double total, const QString& extra = {}, const QString& produto = "P1")
    {
        // %3 appears twice, so the operation number also fills MEITCFOP. The value is written with
        // four decimals, so half cents such as 10.005 reach the database as the decimal text
        // 10.0050.
        Executa(QString("insert into ACEM14IT (DOCUMENTO, SERIE, COD_CLI, COD_OP, MELOCAL, SEQUENCIA, CODIGOPRODUTO,"
                        " QUNATIDADEPRODUTO, VALOR_TOTAL_UNIT, MEITCFOP, BAIXA) values (%1, '%2', '00001', %3, '01', %4,"
                        " '%5', 1, %6, '%3', 'S')")
                    .arg(numeroAtual)
                    .arg(serieAtual)
                    .arg(operacaoAtual)
                    .arg(sequencia)
                    .arg(produto)
                    .arg(total, 0, 'f', 4));
        // Runs after the insert, so it can override its defaults, for example BAIXA = 'C' over
        // 'S'. The row is found by document and sequence alone, so a sequence must not repeat
        // within a document.
        if (!extra.isEmpty())
            Executa(QString("update ACEM14IT set %1 where DOCUMENTO = %2 and SEQUENCIA = %3")
                        .arg(extra)
                        .arg(numeroAtual)
                        .arg(sequencia));
    }
    // Reloads first, so that rows written or changed by SQL since the last load enter the sum.
    // Customer 00001 and branch 01 are fixed here and must match the header.
    void Soma(bool recalcular = true)
    {
        Recarrega(numeroAtual, operacaoAtual, serieAtual);
        Fiscal().SomaMovItem(QString::number(numeroAtual), serieAtual, "00001", QString::number(operacaoAtual), "01",
                             recalcular);
    }
    double Total(const char* coluna = "TOTAL_DOC") { return M().FieldByName(coluna).AsFloat(); }
};

struct CasoTotal {
    // Becomes the test name suffix, so it must be unique and hold just letters, digits and
    // underscores.
    const char* nome;
    std::vector<double> itens;
    double frete, despesas, seguro, desconto;
    double esperado;
};

class TotalAoCentavo : public TotaisDocumento, public ::testing::WithParamInterface<CasoTotal> {};

TEST_P(TotalAoCentavo, TotalDoDocumento)
{
    const CasoTotal& c = GetParam();
    Empresa("NFCALCULAPORITEMOUTROS = 'N'");
    Operacao(9, "TIPO_OP = '1', OFSOMARFRETE = 'S'");
    Executa("update AFVC0901 set OFICMSZERO = 'C' where COD_OP = 9");
    // TOTAL_DOC starts at 0, so a positive expected total has to come from the recalculation.
    Executa(QString("insert into ACEM1401 (DOCUMENTO, SERIE_DOC, LOCAL_DOC, COD_CLI, OPERACAO_DOC, DATA, FRETE, DESPESAS,"
                    " VALOR_SEGURO, DESCONTO_GERAL, FRETE1_2, TOTAL_DOC, MECALCULOAUTOMATICO) values (500, '01', '01',"
                    " '00001', 9, '2026-03-10', %1, %2, %3, %4, '2', 0, 'S')")
                .arg(c.frete)
                .arg(c.despesas)
                .arg(c.seguro)
                .arg(c.desconto));
    // The header was inserted directly, so the fixture must be pointed at it before Linha and Soma
    // run.
    numeroAtual = 500;
    operacaoAtual = 9;
    int s = 0;
    for (double v : c.itens)
        Linha(++s, v);
    Soma();
    EXPECT_DOUBLE_EQ(Total(), c.esperado);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, TotalAoCentavo,
    ::testing::Values(CasoTotal{"tres_tercos", {33.333, 33.333, 33.333}, 0.005, 0, 0, 0, 100.00},
                      CasoTotal{"meio_centavo_para_cima", {10.005}, 0, 0, 0, 0, 10.01},
                      CasoTotal{"meio_centavo_com_desconto", {0.125, 0.125}, 0, 0, 0, 0.005, 0.25},
                      CasoTotal{"centavos_somados", {0.1, 0.2}, 0, 0, 0, 0, 0.30},
                      CasoTotal{"acessorios", {600, 400}, 50, 10, 5, 20, 1045.00},
                      CasoTotal{"desconto_maior_que_tudo", {10}, 0, 0, 0, 20, 0},
                      CasoTotal{"documento_vazio", {}, 50, 0, 0, 80, 0},
                      CasoTotal{"vazio_so_acessorios", {}, 50, 10, 5, 20, 45}),
    [](const auto& i) { return std::string(i.param.nome); });

TEST_F(TotaisDocumento, ImpostosPorItemNoTotal)
{
    Executa("update AFVC0901 set OFSOMARFRETE = 'S' where COD_OP = 1");
    Abre(123, 1, "01", "FRETE = 50, DESPESAS = 10, VALOR_SEGURO = 5, DESCONTO_GERAL = 20, FRETE1_2 = '2'");
    // Worked total: items 1000, accessories 50 + 10 + 5 - 20 = 45, IPI 100 and substitution 30
    // make 1175; MEITPISSUB is subtracted, leaving 1158.50.
    Linha(1, 600, "TOTAL_IPI_ITEM = 60, MEITVALORSUBST = 30, MEITPISSUB = 16.50");
    Linha(2, 400, "TOTAL_IPI_ITEM = 40");
    Soma();
    EXPECT_DOUBLE_EQ(Total(), 1158.50);
    EXPECT_DOUBLE_EQ(Total("TOTAL_IPI"), 100);
    EXPECT_DOUBLE_EQ(Total("ICMS_SUBST"), 30);
    // a cancelled item's taxes stay out with its value
    Linha(3, 500, "TOTAL_IPI_ITEM = 50, BAIXA = 'C'");
    // This row keeps BAIXA = 'S'; its observation text alone leaves it out. Counted, it would add
    // 77.
    Linha(4, 70, "TOTAL_IPI_ITEM = 7, OBSERVACAO_PRODUTO = 'COLECAO FECHADA'");
    Soma();
    EXPECT_DOUBLE_EQ(Total(), 1158.50);
    EXPECT_DOUBLE_EQ(Total("TOTAL_IPI"), 100);
}

// The item's 15 is deducted by default, 1000 - 15 = 985. With CPOPCAO = 'U' the deduction stops
// but MEFUNRURAL still records the 15.
TEST_F(TotaisDocumento, FunruralMantidoComCPOPCAOU)
{
    Abre();
    Linha(1, 1000, "MEITFUNRURAL = 15");
    Soma();
    EXPECT_DOUBLE_EQ(Total(), 985);
    Empresa("CPOPCAO = 'U'");
    Soma();
    EXPECT_DOUBLE_EQ(Total(), 1000);
    EXPECT_DOUBLE_EQ(Total("MEFUNRURAL"), 15);
}

TEST_F(TotaisDocumento, ImportacaoMantemOTotalDigitado)
{
    // the per-item run of "I" sets the total from the items first; the typed total holds in the other settings
    Empresa("NFCALCULAPORITEMOUTROS = 'N'");
    Operacao(3, "TIPO_OP = '5', COD_NATUREZA = '13102'");
    // The three typed totals differ from the item's 500 and from one another, so an overwrite of
    // any of them shows.
    Abre(600, 3, "01", "TOTAL_DOC = 900, TOTAL_PRODUTOS = 880, MEVALORTOTALBRUTOITEM = 870");
    Linha(1, 500, "MEITVALORBRUTOITEM = 500");
    Soma();
    EXPECT_DOUBLE_EQ(Total(), 900);
    EXPECT_DOUBLE_EQ(Total("TOTAL_PRODUTOS"), 880);
    EXPECT_DOUBLE_EQ(Total("MEVALORTOTALBRUTOITEM"), 870);
    Empresa("NFCALCULAIMPORTACAO = 'S'");
    Soma();
    EXPECT_DOUBLE_EQ(Total("TOTAL_PRODUTOS"), 500);
}

TEST_F(TotaisDocumento, SemRecalculoSoOsTotaisInformativos)
{
    // TOTAL_ICMS is 5 while the item carries 54, so a recalculated tax could not pass for the
    // stored one.
    Abre(123, 1, "01", "TOTAL_DOC = 77, TOTAL_ICMS = 5, MECALCULOAUTOMATICO = 'N'");
    Linha(1, 300, "MEITVALORICMS = 54, MEITVALORFCPST = 3, MEITVALORICMSUFDEST = 4, MEITVALORIBPTFED = 2.5");
    Soma(false);
    EXPECT_DOUBLE_EQ(Total("TOTAL_PRODUTOS"), 300);
    EXPECT_DOUBLE_EQ(Total("MEVALORFCPST"), 3);
    EXPECT_DOUBLE_EQ(Total("MEVALORICMSUFDEST"), 4);
    EXPECT_DOUBLE_EQ(Total("MEVALORIBPTFED"), 2.5);
    EXPECT_DOUBLE_EQ(Total(), 77);
    EXPECT_DOUBLE_EQ(Total("TOTAL_ICMS"), 5);
}

TEST_F(TotaisDocumento, ISSQNPelasAliquotasDosServicos)
{
    Abre();
    // No MEITVALORISSQN is stored, so the tax has to come from the rate: 400 at 5% is 20.
    Linha(1, 400, "ISSQN_ITEM = 5, MEITSERVICO = 'S'", "S1");
    Soma();
    EXPECT_DOUBLE_EQ(Total("MEVALORSERVICO"), 400);
    EXPECT_DOUBLE_EQ(Total("METOTALISSQN"), 20.00);
}

TEST_F(TotaisDocumento, ISSQNDeServicoCanceladoNaoSubtraido)
{
    Operacao(4, "TIPO_OP = '1', OFCALCISSQN = 'S'");
    Abre(700, 4);
    Linha(1, 100, "MEITSERVICO = 'S', MEITVALORISSQN = 5");
    Linha(2, 100, "MEITSERVICO = 'S', MEITVALORISSQN = 5, BAIXA = 'C'");
    // Loads without recalculating, so the function works from the stored item values: 5 from the
    // active row, not 10 with the cancelled one.
    Recarrega(700, 4);
    EXPECT_DOUBLE_EQ(Fiscal().NFRetornaISSQNSubtrair("700", "01", "00001", "4", "01"), 5);
}

TEST_F(TotaisDocumento, PredicadosDoFrete)
{
    Operacao(11, "OFSOMARFRETE = 'N'");
    Operacao(12, "OFSOMARFRETE = 'V'");
    Operacao(13, "OFSOMARFRETE = 'S'");
    struct Caso {
        const char* operacao;
        const char* tipo;
        bool cobrar, imprimir;
    };
    // With 'N' freight is not charged but is still printed for type "2". With 'V' the type
    // decides: "2" is charged and printed, "1" and "C" are neither. With 'S' type "1" is charged
    // as well. Operation 99 is not created here and gets true for both.
    for (const Caso& c : {Caso{"11", "2", false, true}, Caso{"12", "1", false, false}, Caso{"12", "C", false, false},
                          Caso{"12", "2", true, true}, Caso{"13", "1", true, true}, Caso{"99", "1", true, true}}) {
        EXPECT_EQ(RetornaFreteCobrar(c.operacao, c.tipo), c.cobrar) << c.operacao << c.tipo;
        EXPECT_EQ(RetornaFreteImprimir(c.operacao, c.tipo), c.imprimir) << c.operacao << c.tipo;
    }
}

TEST_F(TotaisDocumento, FreteNaoCobradoForaDoTotal)
{
    Empresa("NFCALCULAPORITEMOUTROS = 'N'");
    Operacao(11, "TIPO_OP = '1', OFSOMARFRETE = 'N'");
    // The freight of 50 stays on the header; were it charged, the total would be 150.
    Abre(800, 11, "01", "FRETE = 50");
    Linha(1, 100);
    Soma();
    EXPECT_DOUBLE_EQ(Total(), 100);
}

} // namespace
