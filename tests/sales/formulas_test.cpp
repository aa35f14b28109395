// The order item from its group's formulas (the printed-quantity cascade) and from its product's spreadsheet.
#include "BancoVendas.h"
#include "platform/os/Process.h"
#include "platform/report/XlsxBook.h"
#include "sales/dmVendas.h"
#include <QString>
#include <QVariant>
#include <string>

namespace {

// Saves order items and checks the quantity, width, price and totals that the save works out,
// either from formula texts on the item's group or from cells of a spreadsheet named on the
// product. The fixture creates order 00042 with its customer, operation, payment table and product
// P1 and loads it, so a test can append to quVendaItem at once. Cascata fills an item and posts
// it; PlanilhaProduto first builds a workbook, then asks for its value directly or through a post.
// Stored figures are read back from the table by Gravado, not from the dataset.
class Formulas : public BancoVendas {
public:
    void SetUp() override
    {
        BancoVendas::SetUp();
        Executa("insert into AUGC0301 (CODIGO_CLIENTE, NOME, ESTADO, RAMO) values ('00001', 'Ana', 'SP', '010')");
        Executa("insert into AFVC0901 (COD_OP, TIPO_OP, OFCUPOMFISCAL) values ('1', '2', 'L')");
        Executa("insert into AFVT0101 (CODIGO, DESCRICAO) values ('01', '30 DIAS')");
        Executa("insert into ACEC1101 (CODIGO, DESCRICAO, PCO_VENDA, UNIDADE_MEDIDA) values ('P1', 'Chapa', 10, 'UN')");
        Empresa("CLAPENASPERMITIDO = 'N'");
        Executa("insert into AVEC8501 (NUMERO_PEDIDO, VELOCAL, AUX2, CODIGO_CLIENTE, OPERACAO, TABELA_VENCIMENTO, "
                "DATA_EMISSAO) values ('00042', '01', '0', '00001', '1', '01', current_date)");
        // Loaded last, once the rows that the order refers to exist.
        Vendas().CarregaPedidoVenda("00042");
    }
    db::Query& I() { return Vendas().quVendaItem; }
    db::Field& Campo(const char* c) { return I().FieldByName(c); }
    // The query has no filter, so AVEC85IT must hold a single item when this is called.
    double Gravado(const char* coluna) { return Valor(QString("select ") + coluna + " from AVEC85IT").toDouble(); }
};

struct CasoCascata {
    const char* nome;
    const char* impressa;       // NFQTDEIMPRESSA
    const char* formulas;       // group formula columns set ("" for none)
    bool digitada;              // the quantity typed by hand (the operation frees it)
    double quantidade, total, largura, totalImpresso;   // the total counts the printed quantity under S/C
};
class Cascata : public Formulas, public ::testing::WithParamInterface<CasoCascata> {};

TEST_P(Cascata, NaGravacaoDoItem)
{
    const CasoCascata& c = GetParam();
    Empresa(QString("NFQTDEIMPRESSA = '%1'").arg(c.impressa));
    Executa(QString("insert into ACEC1201 (CODIGO, DESCRICAO) values (7, 'Chapas')"));
    if (*c.formulas)
        Executa(QString("update ACEC1201 set %1 where CODIGO = 7").arg(c.formulas));
    I().Append();
    Campo("CODIGO").SetText("P1");
    Campo("GRCODIGO").SetAsString("7");
    Campo("QUANTIDADE").SetAsFloat(5);
    // Marking the quantity as not changed by hand is what lets a formula replace the 5; without
    // the mark, the case digitada_fica keeps it.
    if (!c.digitada)
        Campo("VEITQUANTIDADEALTERADA").SetAsString("N");
    // This 3 is the #QI of the formulas and, at a price of 10, gives the printed total of 30 in
    // each case.
    Campo("VEQUANTIDADEIMPRESSA").SetAsFloat(3);
    I().Post();
    EXPECT_DOUBLE_EQ(Gravado("QUANTIDADE"), c.quantidade);
    EXPECT_DOUBLE_EQ(Gravado("TOTAL_UNIT"), c.total);
    EXPECT_DOUBLE_EQ(Gravado("VEITLARGURA"), c.largura);
    EXPECT_DOUBLE_EQ(Gravado("VEITTOTALIMPRESSO"), c.totalImpresso);
}
// With N the formula is ignored: 5 x 10 = 50. With S the quantity becomes 3 x 2 = 6, but the total
// counts the printed 3, so 30. With C the width is 3 + 1 = 4 and the quantity 4 x 2 = 8.
INSTANTIATE_TEST_SUITE_P(
    Casos, Cascata,
    ::testing::Values(CasoCascata{"sem_formulas", "N", "GRFORMULAQTDE = '#QI * 2'", false, 5, 50, 0, 30},
                      CasoCascata{"quantidade_da_formula", "S", "GRFORMULAQTDE = '#QI * 2'", false, 6, 30, 0, 30},
                      CasoCascata{"digitada_fica", "S", "GRFORMULAQTDE = '#QI * 2'", true, 5, 30, 0, 30},
                      // the width found later runs the quantity again with it
                      CasoCascata{"largura_refaz_quantidade", "C",
                                  "GRFORMULAQTDE = '#DL * 2', GRFORMULALARGURA = '#QI + 1'", false, 8, 30, 4, 30}),
    [](const auto& i) { return std::string(i.param.nome); });

class PlanilhaProduto : public Formulas {
public:
    void SetUp() override
    {
        Formulas::SetUp();
        // The skip leaves SetUp here, and the test body does not run after it, so no test works
        // without its workbook.
        if (os::FindProgram("soffice").isEmpty())
            GTEST_SKIP() << "LibreOffice Calc (soffice) não está instalado";
        // quantity in A1, width in B1, the price in A2, a component's quantity in A3
        modelo = pasta.filePath("Chapa.xlsx");
        report::XlsxBook livro(modelo);
        // Rows and columns count from 0 here as in the product's PRPLA columns: (0, 1) is B1 and
        // (1, 0) is A2.
        livro.WriteNumber(0, 0, 1);
        livro.WriteNumber(0, 1, 1);
        livro.WriteFormula(1, 0, "=ROUND(A1*B1*2.5,2)");
        livro.WriteFormula(2, 0, "=A1*4");
        livro.WriteText(3, 0, "sem preço");
        livro.WriteText(4, 0, "nan");
        livro.WriteText(5, 0, "-inf");
        livro.WriteText(6, 0, "1e300");
        // The workbook has to be complete on disk before a product that points to it is priced.
        livro.Close();
        Executa("update ACEC1101 set PRPLACAMINHO = '" + modelo +
                "', PRPLAQUANTIDADELIN = 0, PRPLAQUANTIDADECOL = 0, PRPLALARGURALIN = 0, PRPLALARGURACOL = 1, "
                "PRPLAVALORLIN = 1, PRPLAVALORCOL = 0");
    }
    QString modelo;
};

TEST_F(PlanilhaProduto, ValorCalculadoPelaPlanilha)
{
    // The -1 is a marker: it must survive a call that asks for no component.
    double composicao = -1;
    // Quantity 3 and width 1.5 go into A1 and B1, and A2 gives 3 x 1.5 x 2.5 = 11.25.
    EXPECT_DOUBLE_EQ(Vendas().RetornaProdutoValorPlanilha("P1", 0, 3, 1.5, 0, composicao), 11.25);
    EXPECT_DOUBLE_EQ(composicao, -1);
    // a quantity row of -1 writes no quantity: the workbook's own A1 counts
    Executa("update ACEC1101 set PRPLAQUANTIDADELIN = null");
    EXPECT_DOUBLE_EQ(Vendas().RetornaProdutoValorPlanilha("P1", 0, 3, 2, 0, composicao), 5);
    // the component's cell goes out as its value
    Executa("insert into AGPC03CM (PRCODIGO, CMSEQUENCIA, CMCODIGO, CMQUANTIDADE, CMPLAQUANTIDADELIN, "
            "CMPLAQUANTIDADECOL) values ('P1', 1, 'P1', 1, 2, 0)");
    Executa("update ACEC1101 set PRPLAQUANTIDADELIN = 0");
    // Component 1 points to A3, so 3 x 4 = 12 comes back beside the price of 3 x 1 x 2.5 = 7.5.
    EXPECT_DOUBLE_EQ(Vendas().RetornaProdutoValorPlanilha("P1", 1, 3, 1, 0, composicao), 7.5);
    EXPECT_DOUBLE_EQ(composicao, 12);
    // a value cell that holds no number gives 0, as what no currency holds does
    for (int linha : {3, 6}) {
        Executa("update ACEC1101 set PRPLAVALORLIN = " + QString::number(linha));
        EXPECT_DOUBLE_EQ(Vendas().RetornaProdutoValorPlanilha("P1", 0, 3, 1, 0, composicao), 0) << linha;
    }
    // "nan" and "-inf" are no 0 but a refusal of the item, naming the cell
    for (int linha : {4, 5}) {
        Executa("update ACEC1101 set PRPLAVALORLIN = " + QString::number(linha));
        // Cleared in each round, so the message checked below belongs to this cell and not to the
        // one before.
        tela->Clear();
        EXPECT_THROW(Vendas().RetornaProdutoValorPlanilha("P1", 0, 3, 1, 0, composicao), db::EAbort) << linha;
        // The stored row counts from 0 and the message from 1: row 4 is reported as 5.
        EXPECT_TRUE(tela->LastMessage().contains(QString("da célula da linha %1, coluna 1 da planilha").arg(linha + 1)))
            << tela->LastMessage().toStdString();
    }
    tela->Clear();
}

TEST_F(PlanilhaProduto, PrecoDoItemEArquivoQueNaoAbre)
{
    Empresa("REPOUSO = 'P'");
    I().Append();
    Campo("CODIGO").SetText("P1");
    Campo("QUANTIDADE").SetAsFloat(2);
    Campo("VEITLARGURA").SetAsFloat(3);
    I().Post();
    // The post takes quantity and width from the item: 2 x 3 x 2.5 = 15 for one unit, and 2 x 15 =
    // 30 for the item.
    EXPECT_DOUBLE_EQ(Gravado("VALOR"), 15);
    EXPECT_DOUBLE_EQ(Gravado("TOTAL_UNIT"), 30);

    Executa("delete from AVEC85IT");
    Executa("update ACEC1101 set PRPLACAMINHO = '" + pasta.filePath("falta.xlsx") + "'");
    // The row was deleted behind the dataset, so the order is loaded again before the next item is
    // appended.
    Vendas().CarregaPedidoVenda("00042");
    I().Append();
    Campo("CODIGO").SetText("P1");
    Campo("QUANTIDADE").SetAsFloat(2);
    EXPECT_THROW(I().Post(), db::EAbort);
    EXPECT_TRUE(tela->LastMessage().startsWith("Não foi possível abrir arquivo!\rErro: ")) << tela->LastMessage().toStdString();
    // The failed post leaves the new item open for editing; Cancel drops it, and the count shows
    // that nothing was stored.
    I().Cancel();
    EXPECT_EQ(Valor("select count(*) from AVEC85IT").toInt(), 0);
}

} // namespace
