// The stock analysis by location: the lines, location cells and totals as the filters give them, the last
// purchase, the window from its menu item and the print.
#include "../platform/report/ApoioRelatorio.h"
#include "BancoCatalogo.h"
#include "catalogue/uProdutoRelatorioAnaliseLocal.h"
#include "core/uEntradasPacotes.h"
#include "support/VisualizadorTeste.h"
#include <QApplication>

namespace {

// Builds the stock analysis from three products and two locations and checks its lines, location
// cells, totals and printed text. Filtro gives a base filter that a test narrows or widens before
// passing it to GerarAnaliseLocal, and Codigos reduces the result to its codes, so selection and
// order are checked together. Most tests work on the result alone; the last one opens the window
// and prints.
class AnaliseLocal : public BancoCatalogo {
protected:
    void LinhasDeTodoCaso() override
    {
        Executa("insert into ACEC1401 (CODIGO, DESCRICAO) values ('01', 'LOJA')");
        Executa("insert into ACEC1401 (CODIGO, DESCRICAO) values ('02', 'DEPOSITO')");
        // The codes 2, 9 and 10 tell a numeric order from a text one, which would put 10 first.
        Produto("2", "DOIS", "PCO_CUSTO, ESTOQUE", "10, -1");
        Produto("9", "NOVE", "PCO_CUSTO, ESTOQUE", "1.5, 5");
        Produto("10", "DEZ", "PCO_CUSTO, ESTOQUE", "2, 0");
        // Stock at a location is entries less exits: 1 - 2 = -1 for product 2 at 02, and 5 - 2 = 3
        // for product 9 at 01. Product 9 has 5 in ESTOQUE, so the two sources can be told apart.
        Executa("insert into ACEC11PO (PRCODIGO, LECODIGO, POENTRADA, POSAIDA) values ('2', '02', 1, 2)");
        Executa("insert into ACEC11PO (PRCODIGO, LECODIGO, POENTRADA, POSAIDA) values ('9', '01', 5, 2)");
    }
    void SetUp() override
    {
        BancoCatalogo::SetUp();
        Empresa("PRSALVARPOSICAO = 'S'");
    }
    void TearDown() override
    {
        // Only one test opens the window; in the others the pointer is null and the delete does
        // nothing.
        delete fmProdutoRelatorioAnaliseLocal;
        BancoCatalogo::TearDown();
    }
    FiltroAnaliseLocal Filtro()
    {
        FiltroAnaliseLocal f;
        f.ativo = "Sim";
        // The order is an index into the field options, so the numeric code must stay the last
        // option. The first test checks that.
        f.ordem = int(OpcoesCampoAnaliseLocal().size()) - 1;   // "Código (Numérico)"
        f.locais[0] = "01";
        f.locais[1] = "02";
        return f;
    }
    static QStringList Codigos(const ResultadoAnaliseLocal& r)
    {
        QStringList c;
        for (const LinhaAnaliseLocal& l : r.linhas)
            c << l.codigo;
        return c;
    }
};

TEST_F(AnaliseLocal, LinhasCelulasETotais)
{
    EXPECT_EQ(OpcoesCampoAnaliseLocal().last(), "Código (Numérico)");
    const ResultadoAnaliseLocal r = GerarAnaliseLocal(Filtro());
    ASSERT_EQ(Codigos(r), QStringList({"2", "9", "10"}));
    QStringList celulas;
    for (const LinhaAnaliseLocal& l : r.linhas)
        celulas << l.Celula(0) + "/" + l.Celula(1);
    // Each cell pair is location 01, then 02. Product 10 has no location rows and shows zeros.
    EXPECT_EQ(celulas, QStringList({"0/-1", "3/0", "0/0"}));
    // Totals use the product's own stock: -1 + 5 + 0 = 4, and at cost 10 × -1 + 1.5 × 5 + 2 × 0 =
    // -2.5.
    EXPECT_DOUBLE_EQ(r.totalEstoque, 4);
    EXPECT_DOUBLE_EQ(r.custoTotal, -2.5);
}

TEST_F(AnaliseLocal, PorLocalEPosicao)
{
    FiltroAnaliseLocal f = Filtro();
    f.porLocal = true;
    f.posicao = ">0";
    ResultadoAnaliseLocal r = GerarAnaliseLocal(f);
    EXPECT_EQ(Codigos(r), QStringList({"9"}));
    EXPECT_DOUBLE_EQ(r.totalQuantidade[0], 3);
    EXPECT_DOUBLE_EQ(r.totalCusto[0], 4.5);
    // Product 2 is not listed, since its only location stock is -1, yet it still counts in the
    // totals of location 02: -1 unit at cost 10 gives -10.
    EXPECT_DOUBLE_EQ(r.totalQuantidade[1], -1);
    EXPECT_DOUBLE_EQ(r.totalCusto[1], -10);

    f.porLocal = false;
    EXPECT_EQ(Codigos(GerarAnaliseLocal(f)), QStringList({"9"})) << "the total stock above 0";

    // With no location chosen, the position by location has nothing to apply to and filters
    // nothing. Products 2 and 9 stay although their total stock is not zero.
    FiltroAnaliseLocal semLocais = Filtro();
    semLocais.locais = {};
    semLocais.porLocal = true;
    semLocais.posicao = "=0";
    EXPECT_EQ(Codigos(GerarAnaliseLocal(semLocais)), QStringList({"2", "9", "10"}));
}

TEST_F(AnaliseLocal, AtivoFaixaNumericaEFornecedor)
{
    // Gives each product a different status. "Ambos" covers active and inactive but leaves out the
    // discontinued one.
    Executa("update ACEC1101 set PRATIVO = 'N' where CODIGO = '2'");
    Executa("update ACEC1101 set PRATIVO = 'D' where CODIGO = '9'");
    Executa("update ACEC1101 set COD_FORNECEDOR = '00002' where CODIGO = '9'");
    // "10" stays "S" (a trigger never leaves PRATIVO empty)
    const std::pair<const char*, QStringList> casos[] = {
        {"Sim", {"10"}},           {"Não", {"2"}},        {"Ambos", {"2", "10"}},
        {"Descontinuado", {"9"}},  {"Ativo e Descontinuado", {"9", "10"}}};
    for (const auto& [ativo, esperado] : casos) {
        FiltroAnaliseLocal f = Filtro();
        f.ativo = QString::fromUtf8(ativo);
        EXPECT_EQ(Codigos(GerarAnaliseLocal(f)), esperado) << ativo;
    }
    FiltroAnaliseLocal f = Filtro();
    f.ativo = "Ambos";
    // Makes all three active again, so the ranges below are what decides the lines.
    Executa("update ACEC1101 set PRATIVO = 'S'");
    f.campo = f.ordem;   // "Código (Numérico)"
    // Compared as text, 3 to 10 would be an empty range, because "10" sorts before "3".
    f.campoIni = "3";
    f.campoFim = "10";
    EXPECT_EQ(Codigos(GerarAnaliseLocal(f)), QStringList({"9", "10"})) << "a numeric range, not a text one";
    f.campoIni = "2 or 1=1";
    f.campoFim.clear();
    EXPECT_EQ(Codigos(GerarAnaliseLocal(f)).size(), 3) << "a value that is not a number adds no condition";
    FiltroAnaliseLocal fo = Filtro();
    fo.fornecedorIni = fo.fornecedorFim = "00002";
    EXPECT_EQ(Codigos(GerarAnaliseLocal(fo)), QStringList({"9"}));
    fo.fornecedorIni = fo.fornecedorFim = "' or '1'='1";
    EXPECT_TRUE(GerarAnaliseLocal(fo).linhas.empty()) << "a quoted value, never SQL";
}

TEST_F(AnaliseLocal, UltimaCompra)
{
    Executa("insert into ACEM1401 (DOCUMENTO, SERIE_DOC, LOCAL_DOC, COD_CLI, OPERACAO_DOC) values (1, 'A', '01', '00001', 1102)");
    Executa("insert into ACEM14IT (MELOCAL, DOCUMENTO, SEQUENCIA, SERIE, COD_CLI, COD_OP, CODIGOPRODUTO, "
            "QUNATIDADEPRODUTO, DATA) values ('01', 1, 1, 'A', '00001', 1102, '9', 12, '2025-01-10')");
    // The later sequence has the earlier date, so the last purchase must be found by date: 12
    // units on 10 January, not 3 on the 5th.
    Executa("insert into ACEM14IT (MELOCAL, DOCUMENTO, SEQUENCIA, SERIE, COD_CLI, COD_OP, CODIGOPRODUTO, "
            "QUNATIDADEPRODUTO, DATA) values ('01', 1, 2, 'A', '00001', 1102, '9', 3, '2025-01-05')");
    const ResultadoAnaliseLocal r = GerarAnaliseLocal(Filtro());
    ASSERT_EQ(r.linhas.size(), 3u);
    EXPECT_EQ(r.linhas[0].ultimaCompra, "") << "never bought";
    EXPECT_EQ(r.linhas[1].ultimaCompra, " 12 10/01/2025");
}

TEST_F(AnaliseLocal, JanelaDoMenuEImpressao)
{
    pacotes::ShowJanela("Out", "fmProdutoRelatorioAnaliseLocal");
    ASSERT_NE(fmProdutoRelatorioAnaliseLocal, nullptr);
    EXPECT_EQ(fmProdutoRelatorioAnaliseLocal->windowTitle(), "Relatório de Análise de Estoque Por Local");
    FiltroAnaliseLocal f = Filtro();
    f.porLocal = true;
    f.posicao = ">0";
    // The filter is built here and not typed in the window. The helper runs the print and gives
    // back the path of the PDF, whose text is then searched for a few fragments.
    const QString pdf = test::PdfDoVisualizador(Pasta(), [&] { GerarRelatorioAnaliseLocal(f, true); });
    const QString texto = apoio::Texto(pdf);
    for (const char* t : {"Análise de Estoque Por Local", "Local 01", "Página: "})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(t))) << t << "\n" << texto.toStdString();
}

} // namespace
