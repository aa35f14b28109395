// The product report centre on real documents: the item curve from the menu to the grid, the print and the
// export; the classes and totals to the cent; the filters, the option rules, the column layouts and the print
// forms.
#include "ModeloRelatorios.h"
#include <QRegularExpression>
#include "core/uDataMod.h"
#include "core/uJanelasModulo.h"
#include "core/uSessao.h"
#include "platform/db/DataSet.h"
#include "platform/db/Field.h"
#include "platform/db/MemTable.h"
#include "platform/report/Export.h"
#include "platform/report/Preview.h"
#include "platform/ui/Busy.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Edits.h"
#include "reportcentres/uProdutoRelatorios.h"
#include "reportcentres/uProdutoRelatoriosCurvas.h"
#include "reportcentres/uProdutoRelatoriosEstoque.h"
#include "reportcentres/uProdutoRelatoriosHorizontal.h"
#include "reportcentres/uProdutoRelatoriosVertical.h"
#include "shared/uProgresso.h"
#include "shared/uSplashStatus.h"
#include "platform/db/Errors.h"
#include "platform/ui/ScriptedInteraction.h"
#include <optional>
#include "reports/uVisualizadorRelatorioFR.h"
#include <QAbstractItemModel>
#include <QApplication>
#include <QFont>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QGroupBox>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <QTextDocument>

namespace {

// Builds the SQL that SetUp hands to the base class. Each product gets exactly one document with
// one item line, all dated 2024-02-15, so every expected figure in the tests can be traced back to
// one row of the table below. The sale values add up to 1000, which makes the 80/15/5 class limits
// the round numbers 800, 150 and 50.
QStringList FixtureF()
{
    QStringList l = {
        "update EA set NOME = 'Ferragens Alfa Ltda', CICCGC = '12.345.678/0001-90', PRSALVARPOSICAO = 'N', "
        "PRSALVARDESCCOM = 'N', UGOUTROSRELATORIOS = 'S', UGGERAL = '2' where CODIGO = '01'",
        "insert into AFVC0901 (COD_OP, TIPO_OP) values ('00001', '1')",
        "insert into AUGC0301 (CODIGO_CLIENTE, NOME, ESTADO) values ('00001', 'Cliente Um', 'SP')",
        "insert into AUGC0301 (CODIGO_CLIENTE, NOME, ESTADO) values ('00002', 'Cliente Dois', 'SP')",
        "insert into AFVC1201 (CODIGO, NUMERO_CF, DESCRICAO_CF, FLPERCINCIDENCIAPREV) values ('1', '8501.10.19', "
        "'Motores', 20)",
        "insert into AFVC1201 (CODIGO, NUMERO_CF, DESCRICAO_CF, FLPERCINCIDENCIAPREV) values ('2', '4010.39.00', "
        "'Correias e acessórios', 0)",
    };
    // valor is the total of the item line, while cmv is the cost of one unit: product 101 sells
    // for 500 and costs 5 x 60 = 300. The taxes icms, pis and cofins are amounts for the whole
    // line. cf is the CODIGO of one of the two AFVC1201 rows above, so 101 and 102 share a fiscal
    // class and the other four share the second.
    const struct { const char* codigo; const char* nome; const char* cf; double valor, qtd, cmv, icms, pis, cofins; } itens[] = {
        {"101", "Motor 1cv", "1", 500, 5, 60, 90, 8, 38}, {"102", "Bomba", "1", 320, 8, 25, 0, 0, 0},
        {"103", "Correia", "2", 80, 10, 5, 0, 0, 0},      {"104", "Polia", "2", 50, 5, 6, 0, 0, 0},
        {"105", "Rolamento", "2", 30, 6, 3, 0, 0, 0},     {"106", "Graxa", "2", 20, 4, 2.5, 0, 0, 0},
    };
    int documento = 0;
    for (const auto& i : itens) {
        ++documento;
        // The last product alone goes to customer 00002, so that a filter on that customer leaves
        // a single item of 20,00.
        const QString cliente = documento == 6 ? "00002" : "00001";
        l << QString("insert into ACEC1101 (CODIGO, DESCRICAO, CLASSIFICACAO_FISCAL) values ('%1', '%2', '%3')")
                 .arg(i.codigo, i.nome, i.cf);
        // The document date and the operation 00001, whose TIPO_OP is '1', must both stay inside
        // the default search: the first quarter of 2024 and the operation types '1', '2', '4',
        // '7'. Otherwise the searches would find nothing.
        l << QString("insert into ACEM1401 (DOCUMENTO, SERIE_DOC, LOCAL_DOC, COD_CLI, OPERACAO_DOC, ENTRADA_SAIDA, DATA) "
                     "values (%1, '1', '01', '%2', '00001', 'S', '2024-02-15')")
                 .arg(documento)
                 .arg(cliente);
        // The order of the arg calls matters, because each call fills the lowest place marker
        // still left: documento takes %1, the two-string call takes %2 and %3 together, then the
        // numbers follow from %4 to %9. Numbers are written with a decimal point (2.5), as SQL
        // needs, whatever the locale.
        l << QString("insert into ACEM14IT (SEQUENCIA, DOCUMENTO, COD_CLI, SERIE, COD_OP, MELOCAL, CODIGOPRODUTO, VALOR_TOTAL_UNIT, "
                     "QUNATIDADEPRODUTO, MEITCMV, MEITCFOP, MEITVALORICMS, MEITPIS, MEITCOFINS) values (1, %1, '%2', '1', "
                     "'00001', '01', '%3', %4, %5, %6, '00001', %7, %8, %9)")
                 .arg(documento)
                 .arg(cliente, i.codigo)
                 .arg(i.valor)
                 .arg(i.qtd)
                 .arg(i.cmv)
                 .arg(i.icms)
                 .arg(i.pis)
                 .arg(i.cofins);
    }
    return l;
}

// Drives the real report window through its widgets and reads the result back as text from the
// table behind the grid. The later suite names are aliases of this class, so all those tests start
// from the same six documents, and a change to the helpers or to FixtureF reaches them all.
class CentroProdutos : public teste::SessaoCentroProdutos {
public:
    void SetUp() override { Abre(FixtureF()); }
    std::vector<bool> Marcadas() { return P().Opcoes(); }
    // Types the period and clicks the search button, as a user would, so the window's own checks
    // on the dates also run. The default quarter spans three months, which is the divisor behind
    // the monthly averages, and contains the date of the documents.
    void Busca(const QString& de = "01/01/24", const QString& ate = "31/03/24")
    {
        W<ui::DateEdit>("deDataDe")->SetText(de);
        W<ui::DateEdit>("deDataAte")->SetText(ate);
        W<QPushButton>("btPesquisar")->click();
    }
    // Row numbers start at 1. The call moves the current record of the grid's table, so it changes
    // the cursor the window itself uses. Without a table, or with n out of range, the list comes
    // back empty, and value(i) on it gives an empty string instead of failing.
    QStringList Linha(int n)
    {
        db::DataSet* t = P().Grade()->DataSet();
        QStringList r;
        if (!t || n < 1 || n > t->RecordCount()) return r;
        t->SetRecNo(n);
        // Reads fields 0 to 30, so the table must have at least 31 of them. The position in the
        // list is the field number, which is why tests can write value(24) for the monthly
        // average.
        for (int i = 0; i <= 30; ++i) r << t->Fields(i).AsString();
        return r;
    }
    // A missing or closed table counts as no rows, so the tests can use 0 for an empty result
    // without telling these cases apart.
    int Linhas()
    {
        db::DataSet* t = P().Grade()->DataSet();
        return t && t->Active() ? t->RecordCount() : 0;
    }
    QStringList Descricoes()
    {
        QStringList r;
        for (int i = 1; i <= Linhas(); ++i) r << Linha(i).value(0);
        return r;
    }
    // The text must match exactly, including the trailing space of "TOTAL CURVAS ". vez picks
    // among equal descriptions and is only counted down on a match, thanks to the order of the two
    // conditions: LinhaDe("TOTAL", 2) skips the total of the first class and returns that of the
    // second. No match gives an empty list.
    QStringList LinhaDe(const QString& descricao, int vez = 1)
    {
        for (int i = 1; i <= Linhas(); ++i)
            if (Linha(i).value(0) == descricao && --vez == 0) return Linha(i);
        return {};
    }
};

// Follows one report through its whole life: nothing chosen, a menu heading, the report itself,
// the search, the preview, the print question and the export. Later steps reuse the rows left by
// the search, so a new step that clears the grid must come after the export.
TEST_F(CentroProdutos, CurvaPorItemDoMenuAoPdfEPlanilha)
{
    P();
    ASSERT_TRUE(fmProdutosRelatorios64);
    EXPECT_EQ(P().windowTitle(), "Relatórios do Cadastro de Produtos");
    for (const char* b : {"btPesquisar", "btImprimir", "btVisualizar", "btExportar"}) EXPECT_FALSE(W<QPushButton>(b)->isEnabled()) << b;
    EXPECT_FALSE(P().Grade()->isVisible());

    // This entry is only a heading in the menu. Choosing it must leave the placeholder as the
    // selected report, with no option box and no description.
    Escolhe("Curva ABC");
    EXPECT_EQ(P().sRelatorioSelecionado, "<Selecione o Relatório Desejado>");
    EXPECT_FALSE(W<QGroupBox>("gbConfig")->isVisible());
    EXPECT_TRUE(W<QPlainTextEdit>("meRelatorioDescricao")->toPlainText().isEmpty());

    Escolhe("Curva ABC > Por Item");
    EXPECT_EQ(P().sRelatorioSelecionado, "Curva ABC > Por Item");
    // toRawText keeps the paragraph separator character that QTextDocument uses between blocks,
    // where toPlainText would turn it into a newline. The expected text is therefore converted
    // from '\r' to that separator before the comparison.
    EXPECT_EQ(W<QPlainTextEdit>("meRelatorioDescricao")->document()->toRawText(),
              QString("Mostra a curva ABC dos itens.\rA média apresentada no relatório é a média mensal do período "
                      "pesquisado.").replace('\r', QChar::ParagraphSeparator));
    ASSERT_EQ(W<QListWidget>("cklsOpcoesRel")->count(), 16);
    std::vector<bool> soValor(16, false);
    soValor[0] = true;
    EXPECT_EQ(Marcadas(), soValor);
    for (const char* b : {"btPesquisar", "btImprimir", "btVisualizar", "btExportar"}) EXPECT_TRUE(W<QPushButton>(b)->isEnabled()) << b;
    // Some options exclude each other: marking 1 clears 0, and marking 2 clears 4. The last two
    // calls undo the experiment and return to ordering by value, which the expected rows below
    // depend on.
    Marca(1);
    EXPECT_FALSE(Marcadas()[0]);
    Marca(4);
    Marca(2);
    EXPECT_TRUE(Marcadas()[2]);
    EXPECT_FALSE(Marcadas()[4]);
    Marca(2, false);
    Marca(0);

    Busca();
    // Six items, a heading and a total for each of the three classes, and the grand total: 6 + 3 +
    // 3 + 1 = 13.
    ASSERT_EQ(Linhas(), 13);
    ui::DBGrid* g = P().Grade();
    EXPECT_EQ(g->Columns(0).Title, "Código/Descrição");
    EXPECT_EQ(g->Columns(1).Title, "Vlr. Mvto. R$");
    EXPECT_FALSE(g->Columns(14).Visible);
    EXPECT_FALSE(g->Columns(15).Visible);
    // Field numbers compared after the description: sale value, quantity, total cost, unit cost,
    // gross margin, margin percentage and monthly average.
    const std::vector<int> colunas = {1, 2, 3, 4, 17, 18, 24};
    // For product 101 the margin is 500 - 300 cost - 90 - 8 - 38 taxes = 64, which is 12,80 % of
    // 500, and the average is 500 / 3 = 166,67. Totals add the rounded rows, so the averages end
    // at 273,34 + 53,34 + 6,67 = 333,35 and not at 1000 / 3 = 333,33. Percentages are worked out
    // again from the totals: 184 / 820 = 22,44 %. Product 102 takes class A from 500 past its
    // limit of 800 and still belongs to it.
    const std::vector<QStringList> esperado = {
        {"CURVA A", "", "", "", "", "", "", ""},
        {"101 - Motor 1cv", "500,00", "5,00", "300,00", "60,00", "64,00", "12,80", "166,67"},
        {"102 - Bomba", "320,00", "8,00", "200,00", "25,00", "120,00", "37,50", "106,67"},
        {"TOTAL", "820,00", "13,00", "500,00", "85,00", "184,00", "22,44", "273,34"},
        {"CURVA B", "", "", "", "", "", "", ""},
        {"103 - Correia", "80,00", "10,00", "50,00", "5,00", "30,00", "37,50", "26,67"},
        {"104 - Polia", "50,00", "5,00", "30,00", "6,00", "20,00", "40,00", "16,67"},
        {"105 - Rolamento", "30,00", "6,00", "18,00", "3,00", "12,00", "40,00", "10,00"},
        {"TOTAL", "160,00", "21,00", "98,00", "14,00", "62,00", "38,75", "53,34"},
        {"CURVA C", "", "", "", "", "", "", ""},
        {"106 - Graxa", "20,00", "4,00", "10,00", "2,50", "10,00", "50,00", "6,67"},
        {"TOTAL", "20,00", "4,00", "10,00", "2,50", "10,00", "50,00", "6,67"},
        {"TOTAL CURVAS ", "1.000,00", "38,00", "608,00", "101,50", "256,00", "25,60", "333,35"},
    };
    for (int i = 0; i < 13; ++i) {
        const QStringList l = Linha(i + 1);
        QStringList vistos{l.value(0)};
        for (int c : colunas) vistos << l.value(c);
        EXPECT_EQ(vistos, esperado[i]) << "linha " << i + 1;
    }
    P().resize(1280, 760);
    P().grab().save(qEnvironmentVariable("MOR3_BUILD_DIR") + "/ui-produtos-relatorios.png");   // for a person to look at
    const QStringList motor = Linha(2);
    // Fields 5 to 10 hold three pairs of percentage and amount, for pis, cofins and icms in that
    // order: 8 / 500 = 1,60 %, 38 / 500 = 7,60 % and 90 / 500 = 18,00 %.
    EXPECT_EQ(motor.mid(5, 6), QStringList({"1,60", "8,00", "7,60", "38,00", "18,00", "90,00"}));
    // The search also fills this one-record table with the filters in words. The operation types
    // appear here although the test typed none, because the window proposes them itself.
    db::MemTable& filtros = P().jvmdFiltros;
    EXPECT_EQ(filtros.FieldByName("DATA").AsString(), "Data de 01/01/24 Até 31/03/24");
    EXPECT_EQ(filtros.FieldByName("TIPO_OP").AsString(), "Tipo de Operação: '1', '2', '4', '7'");

    const QString pdf = PdfDoVisualizador([&] { W<QPushButton>("btVisualizar")->click(); }, "curva.pdf");
    ASSERT_FALSE(pdf.isEmpty());
    // Runs of white space are collapsed first, so that line breaks and column gaps in the
    // extracted text cannot split the phrases looked for.
    const QString texto = apoio::Texto(pdf).simplified();
    for (const char* s : {"Relatório de Curva ABC", "CURVA A", "101 - Motor 1cv", "500,00", "820,00", "CURVA C",
                          "TOTAL CURVAS", "1.000,00", "Marg. Bruta", "Média Mvto.", "Média ICMS-ST"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(s))) << s << "\n" << texto.toStdString();
    EXPECT_TRUE(texto.contains(QRegularExpression("Dravento Morvanto 3 - \\d\\d/\\d\\d/\\d{4} \\d\\d:\\d\\d")))
        << "the print date and time in the footer\n" << texto.toStdString();
    // the title above the caption row
    const auto palavras = apoio::Palavras(pdf);
    const auto* titulo = apoio::Acha(palavras, "Curva", 1);
    const auto* legenda = apoio::Acha(palavras, "Código/Descrição", 1);
    ASSERT_TRUE(titulo && legenda);
    // Positions on the page grow downwards, so the title lies above the captions when its bottom
    // edge has the smaller number.
    EXPECT_LT(titulo->mm.bottom(), legenda->mm.top());

    // The answer has to be queued before the click, since the question is asked and answered while
    // click() is still running. Two dialogs follow each other, which is why the question is the
    // last but one entry of the history and the notice is the last.
    ui.AnswerQuestion("Rápida");
    W<QPushButton>("btImprimir")->click();
    EXPECT_EQ(ui.History().value(ui.History().size() - 2).text, "Selecione o Tipo de Impressão Desejada.");
    EXPECT_EQ(ui.LastMessage(), "Aviso: \rNão disponível nesta versão!");

    const QString planilha = Pasta() + "curva.xlsx";
    ui.AnswerSaveFile(planilha);
    W<QPushButton>("btExportar")->click();
    QProcess leitor;
    // The workbook is read back by a separate Python script that prints its cells as JSON, so the
    // check does not depend on the code that wrote the file.
    leitor.start("/usr/bin/python3", {qEnvironmentVariable("MOR3_SOURCE_DIR") + "/tests/shared/apoio/le_xlsx.py", planilha});
    ASSERT_TRUE(leitor.waitForFinished(60000));
    const QJsonArray linhas = QJsonDocument::fromJson(leitor.readAllStandardOutput()).object().value("rows").toArray();
    ASSERT_EQ(linhas.size(), 14) << "the titles, then the 13 rows";
    const auto celula = [&](int l, int c) { return linhas.at(l).toArray().at(c).toObject().value("v").toVariant().toString(); };
    EXPECT_EQ(celula(0, 0), "Código/Descrição");
    EXPECT_EQ(celula(2, 0), "101 - Motor 1cv");
    EXPECT_EQ(celula(13, 0), "TOTAL CURVAS ");

    // The documents are from February, so a search in March finds nothing. The preview button can
    // still be clicked then and answers with a message that names the report.
    Busca("01/03/24", "31/03/24");
    EXPECT_EQ(Linhas(), 0);
    W<QPushButton>("btVisualizar")->click();
    EXPECT_EQ(ui.LastMessage(), "Não existem dados para visualização do relatório \"Curva ABC > Por Item\".");
}

} // namespace

namespace {

// One run of the classification: values in the order they are fed in, the total that sets the
// limits, and the expected letter for each value joined into one string. The limits are 80 %, 15 %
// and 5 % of the total and the sums are what each class received.
struct CasoClasses {
    const char* nome;
    std::vector<double> valores;
    double total;
    QString classes;
    double limiteA, limiteB, limiteC, somaA, somaB, somaC;
};
// Tests the classifier alone, without window or database.
class Classificacao : public ::testing::TestWithParam<CasoClasses> {};

TEST_P(Classificacao, ClassesESomas)
{
    const CasoClasses& c = GetParam();
    ClassificacaoCurva r(TotalGeralCurva(c.total), &Arredonda2Monetario);
    QString classes;
    // The classifier carries its sums from one call to the next, so the order of the values
    // decides the result. A value enters a class while the sum before it is still under the limit:
    // with a total of 1000, 320 arrives at 500 < 800 and is A, and 80 arrives at 820 and starts B.
    for (double v : c.valores) classes += r.Classifica(v);
    EXPECT_EQ(classes, c.classes);
    const ClassesCurva& k = r.Classes();
    EXPECT_DOUBLE_EQ(k.limiteA, c.limiteA);
    EXPECT_DOUBLE_EQ(k.limiteB, c.limiteB);
    EXPECT_DOUBLE_EQ(k.limiteC, c.limiteC);
    EXPECT_NEAR(k.somaA, c.somaA, 1e-9);
    EXPECT_NEAR(k.somaB, c.somaB, 1e-9);
    EXPECT_NEAR(k.somaC, c.somaC, 1e-9);
}

// In sem_classe the C limit is 5 % of 1008 = 50,40. The values 20, 15, 10 and 8 bring the sum to
// 53, so -25 finds C already full and the sum stays 53. In total_negativo the limits 0.8, 0.15 and
// 0.05 are those of a total of 1, which stands in for the negative one, and the single value -5
// still lands in A.
INSTANTIATE_TEST_SUITE_P(
    Casos, Classificacao,
    ::testing::Values(
        CasoClasses{"seis_itens", {500, 320, 80, 50, 30, 20}, 1000, "AABBBC", 800, 150, 50, 820, 160, 20},
        // The last row fits no class: it keeps C and adds nothing to its sum.
        CasoClasses{"sem_classe", {500, 320, 80, 50, 30, 20, 15, 10, 8, -25}, 1008, "AABBBCCCCC", 806.40, 151.20, 50.40,
                    820, 160, 53},
        CasoClasses{"total_negativo", {-5}, -5, "A", 0.8, 0.15, 0.05, -5, 0, 0}),
    [](const auto& i) { return std::string(i.param.nome); });

// Variations of the item curve on the same documents, one table.
struct Variacao {
    // Used for SCOPED_TRACE, so a failure names its case.
    const char* nome;
    // Runs after the report is chosen and before the search, because choosing a report sets up the
    // options and filters that it then changes.
    std::function<void(CentroProdutos&)> prepara;
    // First column of the whole grid in order; an empty list means the search must find nothing.
    QStringList descricoes;
    // An empty text skips this check, for cases that have no grand total row.
    QString total;   // column 1 of "TOTAL CURVAS "
};

TEST_F(CentroProdutos, VariacoesDaCurvaPorItem)
{
    // By quantity the total is 38 and the A limit 30,4. The order 10, 8, 6, 5, 5 reaches 29 before
    // the last 5, so that item still enters A, and the remaining 4 opens B. Customer 00002 has one
    // item, which is A by itself. Every document has series 1 and branch 01, so excluding that
    // series or asking for branch 02 leaves no rows.
    const Variacao casos[] = {
        {"quantidade", [](CentroProdutos& t) { t.Marca(1); },
         {"CURVA A", "103 - Correia", "102 - Bomba", "105 - Rolamento", "101 - Motor 1cv", "104 - Polia", "TOTAL",
          "CURVA B", "106 - Graxa", "TOTAL", "TOTAL CURVAS "},
         "1.000,00"},
        {"cliente_00002", [](CentroProdutos& t) { t.Texto("edCodClienteDe", "00002"); t.Texto("edCodClienteAte", "00002"); },
         {"CURVA A", "106 - Graxa", "TOTAL", "TOTAL CURVAS "}, "20,00"},
        {"exceto_serie", [](CentroProdutos& t) { t.W<QLabel>("laSerie")->setText("Exceto Série:"); t.Texto("edSerie", "'1'"); },
         {}, ""},
        {"filial_02", [](CentroProdutos& t) { t.Texto("edFilial", "02"); }, {}, ""},
        {"lista_hostil", [](CentroProdutos& t) { t.Texto("edTipoOperacao", "'1'); delete from acec1101; --"); }, {}, ""},
    };
    for (const Variacao& v : casos) {
        SCOPED_TRACE(v.nome);
        // Each case needs a new window; otherwise a filter typed by one case, such as customer
        // 00002, would still narrow the next.
        delete fmProdutosRelatorios64;
        Escolhe("Curva ABC > Por Item");
        v.prepara(*this);
        Busca();
        EXPECT_EQ(Descricoes(), v.descricoes);
        if (!v.total.isEmpty()) {
            EXPECT_EQ(LinhaDe("TOTAL CURVAS ").value(1), v.total);
        }
    }
    // None of the searches may change the products, including the one whose operation type text
    // contains a delete statement: all six rows must still be there.
    EXPECT_EQ(Valor("select count(*) from ACEC1101").toInt(), 6);
}

// When the curve is ordered by quantity, the totals still cover every column. Class A holds 10 + 8
// + 6 + 5 + 5 = 34 units, and the values of those same five items add up to 980.
TEST_F(CentroProdutos, QuantidadeTotalizaAClasseA)
{
    Escolhe("Curva ABC > Por Item");
    Marca(1);
    Busca();
    const QStringList a = LinhaDe("TOTAL");
    EXPECT_EQ(a.value(2), "34,00");
    EXPECT_EQ(a.value(1), "980,00");
}

// Adds a seventh document for product 101, marked 'CA', worth 999. It stays out until the check
// box is set. Then the total is 1999 and the limits move to 1599,20 and 299,85: A takes 1499 + 320
// = 1819, B takes the other four items, 180 in all, and nothing is left for C.
TEST_F(CentroProdutos, CanceladosSoComAOpcao)
{
    Executa("insert into ACEM1401 (DOCUMENTO, SERIE_DOC, LOCAL_DOC, COD_CLI, OPERACAO_DOC, ENTRADA_SAIDA, DATA, OPERACAOP) "
            "values (7, '1', '01', '00001', '00001', 'S', '2024-02-15', 'CA')");
    Executa("insert into ACEM14IT (SEQUENCIA, DOCUMENTO, COD_CLI, SERIE, COD_OP, MELOCAL, CODIGOPRODUTO, "
            "VALOR_TOTAL_UNIT, QUNATIDADEPRODUTO, MEITCMV, MEITCFOP) values (1, 7, '00001', '1', '00001', '01', '101', 999, 1, 60, '00001')");
    Escolhe("Curva ABC > Por Item");
    Busca();
    EXPECT_EQ(LinhaDe("101 - Motor 1cv").value(1), "500,00");
    W<QCheckBox>("ckMostrarCancelados")->setChecked(true);
    Busca();
    EXPECT_EQ(LinhaDe("101 - Motor 1cv").value(1), "1.499,00");
    EXPECT_EQ(LinhaDe("TOTAL").value(1), "1.819,00");
    EXPECT_EQ(LinhaDe("TOTAL", 2).value(1), "180,00");
    EXPECT_FALSE(Descricoes().contains("CURVA C"));
    EXPECT_EQ(LinhaDe("TOTAL CURVAS ").value(1), "1.999,00");
}

// With a period of exactly one calendar month the average column stays at 0,00, whereas the
// quarter in the first test divides by three.
TEST_F(CentroProdutos, MediaMensalSoComUmMesInteiro)
{
    Escolhe("Curva ABC > Por Item");
    Busca("01/02/24", "29/02/24");
    ASSERT_GT(Linhas(), 0);
    for (int i = 1; i <= Linhas(); ++i)
        if (Linha(i).value(0).contains(" - ")) {
            EXPECT_EQ(Linha(i).value(24), "0,00") << Linha(i).value(0).toStdString();
        }
}

// With this switch on, the search shows its SQL as a message. The period is typed with two-digit
// years, so the test proves they are expanded before they reach the database: 01/01/24 becomes
// '01.01.2024'.
TEST_F(CentroProdutos, SqlMostradaTemAnoComQuatroDigitos)
{
    bDetectarErroSQL = true;
    Escolhe("Curva ABC > Por Item");
    Busca();
    bool achou = false;
    for (const QString& m : ui.MessageTexts())
        if (m.contains("'01.01.2024'") && m.contains("'31.03.2024'")) achou = true;
    EXPECT_TRUE(achou);
}

// The economic group must be numeric. Other text stops the search with a message before any row is
// written to the grid.
TEST_F(CentroProdutos, GrupoEconomicoSoNumeros)
{
    Escolhe("Curva ABC > Por Item");
    Texto("edGrupoEconomicoIni", "1 or 1=1");
    Busca();
    EXPECT_EQ(ui.LastMessage(), "Grupo econômico inválido: informe apenas números.");
    EXPECT_EQ(Linhas(), 0);
}

// The same curve grouped by fiscal class: 101 and 102 make 820, which is A, and the other four
// products make 180. That single row starts B at a sum of zero, so it fits there although it
// exceeds the limit of 150, and class C does not appear.
TEST_F(CentroProdutos, PorClassificacaoFiscal)
{
    Escolhe("Curva ABC > Por Classificação Fiscal");
    Busca();
    EXPECT_EQ(Descricoes(), QStringList({"CURVA A", "8501.10.19 - Motores", "TOTAL", "CURVA B",
                                         "4010.39.00 - Correias e acessórios", "TOTAL", "TOTAL CURVAS "}));
    EXPECT_EQ(LinhaDe("8501.10.19 - Motores").value(1), "820,00");
    EXPECT_EQ(LinhaDe("TOTAL CURVAS ").value(1), "1.000,00");
    for (int c = 22; c <= 30; ++c) EXPECT_FALSE(P().Grade()->Columns(c).Visible) << c;
    // This option brings in the planned incidence columns, with the rate taken from AFVC1201. The
    // amount 110,50 is 20 % of 552,50 and not of the 820,00 sold, which would give 164,00. The
    // second class has a rate of zero and therefore no amount.
    Marca(9);
    Busca();
    EXPECT_EQ(P().Grade()->Columns(19).Title, "%Inc.Previ.");
    EXPECT_EQ(P().Grade()->Columns(21).Title, "Vlr.Inc.Prev.");
    EXPECT_EQ(P().Grade()->Columns(21).Width, 160);
    EXPECT_EQ(LinhaDe("8501.10.19 - Motores").value(19), "20,00");
    EXPECT_EQ(LinhaDe("8501.10.19 - Motores").value(21), "110,50");
    EXPECT_EQ(LinhaDe("4010.39.00 - Correias e acessórios").value(21), "0,00");
}

} // namespace

namespace {

using RegrasJanela = CentroProdutos;

// Shows which periods a report accepts and what happens to the rows already on screen when a
// period is refused.
TEST_F(RegrasJanela, PeriodoDatas)
{
    Escolhe("Curva ABC > Por Item");
    Busca("01/01/24", "");
    EXPECT_EQ(Linhas(), 13) << "one date alone is a period";
    Busca("", "");
    EXPECT_EQ(ui.LastMessage(), "Período não Informado!");
    // Fills the grid again, so that the reversed period below has 13 rows it could lose. The dates
    // are checked before the old result is cleared.
    Busca();
    ASSERT_EQ(Linhas(), 13);
    Busca("31/03/24", "01/01/24");
    EXPECT_EQ(ui.LastMessage(), "A data inicial deve ser menor que a final.\r\nProcedimento abortado");
    EXPECT_EQ(Linhas(), 13) << "nothing emptied";
    EXPECT_TRUE(W<QPushButton>("btPesquisar")->isEnabled());

    Escolhe("Por Origem");
    Busca("", "");
    // The text is the one left by the reversed period above: finding it still last proves that the
    // search without dates raised no message of its own.
    EXPECT_EQ(ui.LastMessage(), "A data inicial deve ser menor que a final.\r\nProcedimento abortado")
        << "\"Por Origem\" needs no period";
    EXPECT_EQ(Linhas(), 6) << "every product, by origin";
    EXPECT_FALSE(W<ui::DateEdit>("deDataDe")->isEnabled());
    EXPECT_TRUE(W<QComboBox>("cbOrigem")->isEnabled());
}

// Some reports have a page and a grid of their own, and the tab carries the full menu path of the
// report. Choosing one must not touch the columns of the shared grid, which is hidden meanwhile.
TEST_F(RegrasJanela, PaginasProprias)
{
    Escolhe("Curva ABC > Por Item");
    ui::DBGrid* g = P().Grade();
    ASSERT_EQ(g->Columns(0).Title, "Código/Descrição");
    auto* paginas = W<QTabWidget>("pcRelatorio");
    for (const QString r : {"Curva ABC > Grupo Econômico", "Faturamento > Diário com Contas a Receber"}) {
        Escolhe(r);
        EXPECT_EQ(paginas->tabText(paginas->currentIndex()), r);
        EXPECT_EQ(g->Columns(0).Title, "Código/Descrição") << "the hidden grid keeps its layout";
    }
    EXPECT_EQ(P().GradeDiario()->DataSet(), &P().JvMdFatDiarioComContasRecebTela);
}

// Visibility of the option box is carried over from the report chosen before. Chosen first, the
// discount report fills its 9 options but leaves the box hidden; chosen after the item curve, it
// finds the box already shown.
TEST_F(RegrasJanela, CaixaDeOpcoesDoDesconto)
{
    Escolhe("Por Percentual de Desconto");
    EXPECT_FALSE(W<QGroupBox>("gbConfig")->isVisible());
    EXPECT_EQ(W<QListWidget>("cklsOpcoesRel")->count(), 9);
    Escolhe("Curva ABC > Por Item");
    Escolhe("Por Percentual de Desconto");
    EXPECT_TRUE(W<QGroupBox>("gbConfig")->isVisible());
}

// Changing an option discards the rows, so the grid, the print and the export cannot show a result
// that belongs to other options. A new search is needed afterwards.
TEST_F(RegrasJanela, CliqueNaOpcaoEsvaziaAsLinhas)
{
    Escolhe("Curva ABC > Por Item");
    Busca();
    ASSERT_EQ(Linhas(), 13);
    Marca(7);
    EXPECT_EQ(Linhas(), 0);
}

// The layout depends on the report and on its options together, and is rebuilt on the same grid
// object each time. The steps are ordered so that leftovers of the previous report would show.
TEST_F(RegrasJanela, ColunasPorOpcaoERelatorio)
{
    Escolhe("Curva ABC > Por Cliente");
    ui::DBGrid* g = P().Grade();
    EXPECT_FALSE(g->Columns(1).Visible);
    Marca(6);
    EXPECT_TRUE(g->Columns(1).Visible);
    EXPECT_EQ(g->Columns(1).Title, "Vendedor");
    Marca(6, false);
    EXPECT_FALSE(g->Columns(1).Visible);
    EXPECT_TRUE(W<QComboBox>("cbTipoPessoa")->isEnabled());

    Escolhe("Faturamento > Mês a Mês");
    Marca(1);
    EXPECT_EQ(g->Columns(0).Title, "Emitente");
    EXPECT_EQ(W<QLabel>("laCodClienteDe")->text(), "Código Cliente de:");
    // Besides the columns, this option turns the customer filter into a supplier filter and
    // replaces the proposed operation types with '5'.
    Marca(5);
    EXPECT_EQ(W<QLabel>("laCodClienteDe")->text(), "Código Fornecedor de:");
    EXPECT_EQ(W<ui::MaskEdit>("edTipoOperacao")->Text(), "'5'");

    Escolhe("Itens Sem Movimento");
    // The two leading spaces belong to the grid caption only; the label of the field behind it has
    // none.
    EXPECT_EQ(g->Columns(1).Title, "  Descrição");
    EXPECT_EQ(P().jvmdHorizontal.Fields(1).DisplayLabel, "Descrição");
    EXPECT_FALSE(g->Columns(9).Visible) << "listed by the month report, not by this one";
    EXPECT_TRUE(g->Columns(7).Visible);

    // Fixed texts of the layouts.
    EXPECT_EQ(ColunaProdutoRelatorio("Faturamento > Por Fabricante", 9, {}).Titulo, QString("Valor Total") + QChar(0xA0) + QChar(0xA0));
    EXPECT_FALSE(ColunaProdutoRelatorio("Por Origem", 6, {}).Visivel);
    EXPECT_EQ(ColunaProdutoRelatorio("Curva ABC > Por Grupo", 6, {}).Largura, 25);
}

// The search box of the grid opens only when the diagnostic switch is on and the user is SYSDBA.
// Each condition is tested by itself, with the history of dialogs as proof that nothing opened.
TEST_F(RegrasJanela, CtrlFSoParaOAdministradorComODiagnostico)
{
    Escolhe("Curva ABC > Por Item");
    Busca();
    ui::DBGrid* g = P().Grade();
    // The current cell decides which field is searched: column 0 gives the title "Pesquisar
    // DESCRICAO". The typed text may be just a part of the value, as "103" finds "103 - Correia".
    g->setCurrentIndex(g->model()->index(0, 0));
    const auto ctrlF = [&] {
        QKeyEvent e(QEvent::KeyPress, Qt::Key_F, Qt::ControlModifier);
        QApplication::sendEvent(g, &e);
    };
    ctrlF();
    EXPECT_EQ(ui.History().size(), 0) << "the switch is off";
    bDetectarErroSQL = true;
    IbUserName = "SYSDBA";
    ui.AnswerText("103");
    ctrlF();
    ASSERT_FALSE(ui.History().isEmpty());
    EXPECT_EQ(ui.History().last().title, "Pesquisar DESCRICAO");
    EXPECT_EQ(ui.History().last().text, "Digite o conteúdo");
    EXPECT_EQ(g->DataSet()->FieldByName("DESCRICAO").AsString(), "103 - Correia");
    IbUserName = "MARIA";
    const int antes = ui.History().size();
    ctrlF();
    EXPECT_EQ(ui.History().size(), antes);
    // Puts the administrator's name back, so that nothing after this point runs as MARIA.
    IbUserName = "SYSDBA";
}

// Going from a report to a menu heading must switch off the filters the report had enabled. The
// state list stays usable even then, and the goals report enables the seller but not the product.
TEST_F(RegrasJanela, NenhumRelatorioDesabilitaOsFiltros)
{
    Escolhe("Curva ABC > Por Item");
    Escolhe("Curva ABC");
    for (const char* w : {"deDataDe", "edCodClienteDe", "edCodProdutoAte", "btPesqProduto", "edFilial", "edTipoOperacao",
                          "edSerie", "btAddSerie", "edGrupoIni", "edFornIni", "edFornFin", "bbPesqCidade", "edRamoIni"})
        EXPECT_FALSE(W<QWidget>(w)->isEnabled()) << w;
    // A disabled box also takes the button colour as its background, so that it looks inactive.
    EXPECT_EQ(W<QLineEdit>("edFornIni")->palette().color(QPalette::Base), QApplication::palette().color(QPalette::Button));
    EXPECT_TRUE(W<QComboBox>("dbcbbEstado")->isEnabled());
    Escolhe("Relatório de Metas");
    EXPECT_TRUE(W<QWidget>("edVenIni")->isEnabled());
    EXPECT_FALSE(W<QWidget>("edCodProdutoDe")->isEnabled());
}

using PainelFiltros = CentroProdutos;

// Calls the click handlers directly. The answers for the pickers and prompts are scripted before
// each call, because the handlers wait for them.
TEST_F(PainelFiltros, SeletoresEListas)
{
    Escolhe("Curva ABC > Por Item");
    teste::EscolheProduto("Motor");
    P().btPesqProdutoClick();
    teste::EscolheProduto("Graxa");
    // The same button fills both ends of the range: the first product chosen goes to the start and
    // the second to the end.
    P().btPesqProdutoClick();
    EXPECT_EQ(W<ui::MaskEdit>("edCodProdutoDe")->Text(), "101");
    EXPECT_EQ(W<ui::MaskEdit>("edCodProdutoAte")->Text(), "106");

    // Cancelling differs between the two prompts: for the series the box ends up with '01', while
    // for the operation type the handler throws the silent abort and the list keeps what it had.
    ui.Cancel(ui::PromptKind::Text);
    P().btAddSerieClick();
    EXPECT_EQ(W<ui::MaskEdit>("edSerie")->Text(), "'01'");
    ui.AnswerText("3");
    P().btAddTipoOperacaoClick();
    EXPECT_EQ(W<ui::MaskEdit>("edTipoOperacao")->Text(), "'1', '2', '4', '7', '3'");
    ui.Cancel(ui::PromptKind::Text);
    EXPECT_THROW(P().btAddTipoOperacaoClick(), db::EAbort);
    EXPECT_EQ(W<ui::MaskEdit>("edTipoOperacao")->Text(), "'1', '2', '4', '7', '3'");

    // One click hides the end of the seller range and sets the remaining box to a width of 129.
    P().laVendedorClick();
    EXPECT_TRUE(W<QWidget>("edVenFim")->isHidden());
    EXPECT_EQ(W<QWidget>("edVenIni")->width(), 129);
}

// Checks the filter sentences that the reports print. Equal ends give the form with a colon,
// different ends give "de ... Até", and an end date or end ramo alone starts with a space because
// the first half is missing. A product range with only its end gives no text at all. The two
// cidade results are both 20 characters long, which is where the text stops in that field.
TEST_F(PainelFiltros, MontaFiltros)
{
    const struct { const char* nome; std::vector<std::pair<const char*, const char*>> textos; const char* campo; const char* esperado; } casos[] = {
        {"produto_igual", {{"edCodProdutoDe", "101"}, {"edCodProdutoAte", "101"}}, "PRODUTO", "Código do Produto: 101"},
        {"produto_faixa", {{"edCodProdutoDe", "101"}, {"edCodProdutoAte", "106"}}, "PRODUTO", "Código do Produto de 101 Até 106"},
        {"produto_so_ate", {{"edCodProdutoAte", "106"}}, "PRODUTO", ""},
        {"cidade_faixa", {{"edCidadeIni", "0001"}, {"edCidadeFin", "0009"}}, "CIDADE", "Código da Cidade de "},
        {"cidade_igual", {{"edCidadeIni", "0001"}, {"edCidadeFin", "0001"}}, "CIDADE", "Código da Cidade: 00"},
        {"ramo_de", {{"edRamoIni", "10"}}, "RAMO", "Código do Ramo de 10"},
        {"ramo_ate", {{"edRamoFin", "20"}}, "RAMO", " Até 20"},
        {"so_data_ate", {{"deDataDe", ""}}, "DATA", " Até 31/03/24"},
        {"filial", {{"edFilial", "01"}}, "FILIAL", "Filial: 01"},
        {"serie", {{"edSerie", "'1'"}}, "SERIE", "Serie: '1'"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        delete fmProdutosRelatorios64;
        Escolhe("Curva ABC > Por Item");
        W<ui::DateEdit>("deDataDe")->SetText("01/01/24");
        W<ui::DateEdit>("deDataAte")->SetText("31/03/24");
        // Comes after the default dates on purpose, so that a case can overwrite them: so_data_ate
        // empties the start date and is left with " Até 31/03/24".
        for (const auto& [edit, texto] : c.textos) W<ui::MaskEdit>(edit)->SetText(texto);
        P().MontaFiltros();
        EXPECT_EQ(P().jvmdFiltros.FieldByName(c.campo).AsString(), QString::fromUtf8(c.esperado));
    }
}

using FormasImpressao = CentroProdutos;

// Rows written straight into the grid's table, as a loader would.
void Escreve(db::MemTable& t, const std::vector<QStringList>& linhas)
{
    for (const QStringList& l : linhas) {
        t.Append();
        // Values go in by field position. A row shorter than the table leaves the remaining fields
        // unset, as the TOTAL row of the landscape test does.
        for (int i = 0; i < l.size(); ++i) t.Fields(i).SetAsString(l[i]);
        t.Post();
    }
}

// Collects the texts of all prepared pages in page order, so the report must have been prepared
// first. With negrito given, only texts whose bold setting equals it are kept; without it, all of
// them.
QStringList TextosPreparados(report::Report& r, std::optional<bool> negrito = {})
{
    QStringList l;
    for (const auto& p : r.Prepared().Pages)
        for (const auto& i : p.items)
            if (i.type == report::PageItem::Type::Text && (!negrito || i.font.Bold == *negrito)) l << i.text;
    return l;
}

// Prints without a search: the rows are written by hand and the filters only supply the heading.
// The codes 101 and 00001 must come out as names, "Motor 1cv" and "Cliente Um".
TEST_F(FormasImpressao, ItensSemMovimentoPaisagem)
{
    Escolhe("Itens Sem Movimento");
    Escreve(P().jvmdHorizontal, {{"101", "Motor 1cv", "60,00", "500,00", "UN", "5,00", "01/03/24", "01/03/24"},
                                {"TOTAL", "", "", "", "", "-5,00"}});
    Texto("edCodProdutoDe", "101");
    Texto("edCodClienteDe", "00001");
    QString pdf;
    // VisualizarRelatorio does not return while its preview is open, so the test cannot act after
    // the call. This timer runs inside the preview's event loop and has to be started before the
    // call.
    QTimer vigia;
    vigia.setInterval(10);
    QObject::connect(&vigia, &QTimer::timeout, [&] {
        // The form or its prepared pages may not exist yet at the first ticks; the timer simply
        // tries again 10 ms later.
        if (!fmProdutoRelatoriosHorizontal || !fmProdutoRelatoriosHorizontal->relatorio->SharedPrepared()) return;
        for (QWidget* t : QApplication::topLevelWidgets())
            if (auto* v = dynamic_cast<report::StandardPreview*>(t); v && v->isVisible()) {
                // Stopped before the export, so that no further tick can export or close a second
                // time.
                vigia.stop();
                pdf = Pasta() + "horizontal.pdf";
                report::ExportPdf(fmProdutoRelatoriosHorizontal->relatorio->Prepared(), pdf);
                // Closing the preview is what lets the call below return; without it the test
                // would hang.
                v->btFechar->click();
            }
    });
    vigia.start();
    P().VisualizarRelatorio("Itens Sem Movimento", QDate(2024, 1, 1), QDate(2024, 3, 31), {});
    ASSERT_FALSE(pdf.isEmpty());
    const QString texto = apoio::Texto(pdf);
    for (const char* s : {"Itens Sem Movimento", "Produto: Motor 1cv - Cliente : Cliente Um", "Empresa: Ferragens Alfa Ltda",
                          "CNPJ: 12.345.678/0001-90", "Período de: 01/01/24 à: 31/03/24", "Emissão: ", "Página: ", "/1"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(s))) << s << "\n" << texto.toStdString();
    EXPECT_FALSE(fmProdutoRelatoriosHorizontal) << "freed after the print";
}

// Hiding the cost column must move column 7 to the left by 50 pixels, from 666 to 616, while
// column 10 keeps its place in both forms.
TEST_F(FormasImpressao, PedidosPorVendedorComESemCusto)
{
    Escolhe("Pedidos > Por Vendedor");
    Escreve(P().jvmdHorizontal, {{"0001", "000001", "Motor", "1,00", "1,00", "0,00", "40,00", "50,00", "50,00", "Cliente Um", "15/02/24"}});
    const auto esquerda = [&](bool custo, int coluna) {
        TfmProdutoRelatoriosHorizontal f;
        f.Ligar(P().Grade(), custo);
        f.sTitulo = "Pedidos > Por Vendedor";
        f.Preparar();
        // Left is in millimetres and the layout was measured in pixels at 96 per inch, hence the
        // factor 96 / 25.4.
        return f.relatorio->FindObject(QString("rllaCOLUNA%1").arg(coluna))->Left * 96 / 25.4;
    };
    EXPECT_NEAR(esquerda(true, 7) - esquerda(false, 7), 50, 0.01);
    EXPECT_NEAR(esquerda(true, 10), esquerda(false, 10), 0.01);
    EXPECT_NEAR(esquerda(false, 7), 616, 0.01);
}

// The format is chosen from the text of the value itself. A date is bold and right-aligned, a
// number is right-aligned, a negative number is also red, and other text is left-aligned.
TEST_F(FormasImpressao, FormatarDadosELinhasDeGrupo)
{
    // The same object serves all cases, so each call must set all three properties again; if the
    // colour were left alone, "Motor" would keep the red of "-5,00".
    report::ReportObject t(report::ObjectKind::DataText);
    const struct { const char* valor; bool negrito; report::HAlign alinhamento; QColor cor; } casos[] = {
        {"01/03/24", true, report::HAlign::Right, Qt::black},
        {"1.234,56", false, report::HAlign::Right, Qt::black},
        {"-5,00", false, report::HAlign::Right, Qt::red},
        {"Motor", false, report::HAlign::Left, Qt::black},
    };
    for (const auto& c : casos) {
        TfmProdutoRelatoriosHorizontal::FormatarDados(t, c.valor);
        EXPECT_EQ(t.Font.Bold, c.negrito) << c.valor;
        EXPECT_EQ(t.Alignment, c.alinhamento) << c.valor;
        EXPECT_EQ(t.Font.Color, c.cor) << c.valor;
    }
    Escolhe("Itens Sem Movimento");
    Escreve(P().jvmdHorizontal, {{"TOTAL", "x"}, {">>> x", "y"}, {"comum", "z"}});
    TfmProdutoRelatoriosHorizontal h;
    h.Ligar(P().Grade());
    h.sTitulo = "Itens Sem Movimento";
    h.Preparar();
    // Both layouts print a TOTAL row in bold, but only the landscape one does so for rows that
    // begin with ">>>".
    const QStringList negritos = TextosPreparados(*h.relatorio, true);
    EXPECT_TRUE(negritos.contains("TOTAL"));
    EXPECT_TRUE(negritos.contains(">>> x"));
    EXPECT_FALSE(negritos.contains("comum"));
    TfmProdutoRelatoriosVertical v;
    v.Ligar(P().Grade());
    v.Preparar();
    const QStringList negritosV = TextosPreparados(*v.relatorio, true);
    EXPECT_TRUE(negritosV.contains("TOTAL"));
    EXPECT_FALSE(negritosV.contains(">>> x"));
}

// The position of a column is the sum of the widths before it, whether they are visible or not:
// 875 for the first ones plus 4 x 120 for the hidden ones puts column 10 at 1355.
TEST_F(FormasImpressao, ColunaOcultaAindaEmpurraAProxima)
{
    Escolhe("Por Percentual de Desconto");
    TfmProdutoRelatoriosHorizontal f;
    f.Ligar(P().Grade());
    f.sTitulo = "Por Percentual de Desconto";
    f.Preparar();
    // Columns 6 to 9 are hidden, 120 wide each: column 10 starts after them.
    EXPECT_EQ(f.RetornaPosicaoEsqueda(10), 320 + 120 + 75 + 120 + 120 + 120 + 4 * 120);
    EXPECT_FALSE(f.relatorio->FindObject("rllaCOLUNA6")->Visible);
}

} // namespace

namespace {

// The assembly shows the module's progress window, one step per row written, and stops at the clerk's request: a
// stopped report leaves its grid empty (no half report to print or export), one run to its end all its rows.
TEST_F(CentroProdutos, MontagemMostraOProgressoEParaSemMeioRelatorio)
{
    // Stands in for the module's progress window and counts the calls made to it. It asks to stop
    // once pararEm steps have been counted; with 0 it never does.
    struct Progresso final : ui::ProgressWindow {
        int pararEm = 0, passos = 0, inicios = 0, fins = 0;
        QString texto;
        void Start(int, const QString& t) override { ++inicios; texto = t; }
        void Step(const QString&) override { ++passos; }
        void SetText(const QString&) override {}
        void Finish() override { ++fins; }
        bool AbortRequested() const override { return pararEm > 0 && passos >= pararEm; }
    };
    struct Caso {
        const char* nome;
        int pararEm;
        int linhas;   // the 13 rows of the quarter (CurvaPorItemDoMenuAoPdfEPlanilha), or none once stopped
    };
    for (const Caso& c : {Caso{"ate_o_fim", 0, 13}, Caso{"parado_na_terceira_linha", 3, 0}}) {
        SCOPED_TRACE(c.nome);
        Progresso progresso;
        progresso.pararEm = c.pararEm;
        // The previous window is kept and put back before the checks, because progresso lives only
        // for this turn of the loop and must not stay registered after it.
        ui::ProgressWindow* anterior = ui::SetProgressWindow(&progresso);
        delete fmProdutosRelatorios64;
        Escolhe("Curva ABC > Por Item");
        Busca();
        ui::SetProgressWindow(anterior);
        EXPECT_EQ(progresso.texto, "Montando o relatório Curva ABC > Por Item");
        EXPECT_EQ(progresso.inicios, 1);
        EXPECT_EQ(progresso.fins, 1);
        EXPECT_EQ(Linhas(), c.linhas);
        // An exact count for the stopped run proves that the request is looked at after each step,
        // with no row started beyond it. The complete run may make more steps than it has rows.
        if (c.pararEm)
            EXPECT_EQ(progresso.passos, c.pararEm);
        else
            EXPECT_GE(progresso.passos, c.linhas);
        // A stop requested by the clerk is not an error: no message appears and the search button
        // works again.
        EXPECT_TRUE(W<QPushButton>("btPesquisar")->isEnabled());
        EXPECT_TRUE(ui.MessageTexts().isEmpty()) << ui.MessageTexts().join("|").toStdString();
    }
}

// A loader run by itself, outside the centre's search, shows its phase on the module's progress window, modal, one
// move per product, and hides it at its end; a stop at a move ends it with the silent abort and the window hidden
// too (emptying what it wrote is the centre's part).
TEST_F(CentroProdutos, CarregadorSozinhoMostraSuaFaseEParaEmSilencio)
{
    TFiltrosProdutoRelatorio f;
    f.relatorio = "Por Origem";
    struct Caso {
        const char* nome;
        int parada;
        int linhas;   // the six products of the fixture, or the two written before the stop
    };
    for (const Caso& c : {Caso{"ate_o_fim", 0, 6}, Caso{"parado_no_segundo_produto", 3, 2}}) {
        SCOPED_TRACE(c.nome);
        // The result holds pointers to the window's own tables, so the loader writes where the
        // grid reads and rows of the first case would still be there in the second. They are
        // emptied before each run.
        TResultadosProdutoRelatorio r = P().Resultados();
        if (r.jvmdHorizontal->Active()) r.jvmdHorizontal->EmptyTable();
        // The recorder keeps everything since the start of the test; this mark separates the moves
        // of the current case from earlier ones.
        const int antes = int(ui.Progress().size());
        // Showing the window counts as the first move, so a stop at 3 falls on the second product:
        // three moves recorded, position 2, two rows written. A value of 0 means no stop.
        ui.StopProgressAt(c.parada);
        if (c.parada)
            EXPECT_THROW(CarregaDadosPorOrigem(f, r), db::EAbort);
        else
            CarregaDadosPorOrigem(f, r);
        EXPECT_EQ(r.jvmdHorizontal->RecordCount(), c.linhas);
        const QList<ui::ProgressShown> movimentos = ui.Progress().mid(antes);
        ASSERT_EQ(movimentos.size(), c.parada ? c.parada : 1 + 6) << "the window shown, then a move per product";
        EXPECT_EQ(movimentos[0].text, "Aguarde. Consultando Dados do Relatório... ");
        for (const ui::ProgressShown& m : movimentos) {
            EXPECT_EQ(m.window, "fmProgresso");
            EXPECT_TRUE(m.modal) << m.text.toStdString();
            EXPECT_EQ(m.maximum, 6);
        }
        EXPECT_EQ(movimentos.last().position, c.parada ? 2 : 6);
        EXPECT_FALSE(fmProgresso && fmProgresso->isVisible());
        EXPECT_TRUE(ui.MessageTexts().isEmpty()) << ui.MessageTexts().join("|").toStdString();
    }
}

// The key is pressed in the status window, but the flag that the running work looks at belongs to
// the report centre, so it has to be passed on. The centre is therefore created first.
TEST_F(CentroProdutos, EscNaJanelaDeProgressoChegaAoCentro)
{
    P();
    AtualizarSplashStatus("Exportando", "", 3, false);
    const auto tecla = [](QWidget* w, int k) {
        QKeyEvent e(QEvent::KeyPress, k, Qt::NoModifier);
        QApplication::sendEvent(w, &e);
    };
    tecla(fmSplashStatus, Qt::Key_Escape);
    EXPECT_TRUE(fmSplashStatus->bAbortar);
    EXPECT_TRUE(P().bAbortar);
    // The B key takes the request back in the centre.
    tecla(fmSplashStatus, Qt::Key_B);
    EXPECT_FALSE(P().bAbortar);
    FecharSplashStatus();
    tecla(W<QWidget>("edFilial"), Qt::Key_Escape);
    EXPECT_TRUE(P().bAbortar) << "Esc in the centre itself";
    // With the request standing, this call tells the user and then leaves through the silent abort
    // exception, so callers must let it pass.
    EXPECT_THROW(AbortarProcedimento(), db::EAbort);
    EXPECT_EQ(ui.LastMessage(), "Aviso: procedimento abortado pelo Usuário!");
    // Turns a number in local notation into the form SQL accepts: the thousands point goes and the
    // comma becomes a point.
    EXPECT_EQ(VirgPonto("1.234,56"), "1234.56");
}

} // namespace

namespace {

// Asks the grid's model for colour and font, as the painting does.
TEST_F(CentroProdutos, LinhasDeClasseEmPrataENegrito)
{
    Escolhe("Curva ABC > Por Item");
    Busca();
    ASSERT_EQ(Linhas(), 13);
    QAbstractItemModel* m = P().Grade()->model();
    const auto fundo = [&](int linha) { return m->data(m->index(linha, 1), Qt::BackgroundRole).value<QColor>(); };
    const auto negrito = [&](int linha) { return m->data(m->index(linha, 1), Qt::FontRole).value<QFont>().bold(); };
    // Model rows start at 0, one less than in Linha: 3 and 8 are the totals of classes A and B,
    // and 12 is the grand total. Rows 1, 2 and 10 below are products 101, 102 and 106.
    for (int linha : {3, 8, 12}) {
        EXPECT_EQ(fundo(linha), QColor(Qt::lightGray)) << linha;
        EXPECT_TRUE(negrito(linha)) << linha;
    }
    for (int linha : {1, 2, 10}) {
        EXPECT_EQ(fundo(linha), QColor(Qt::white)) << linha;
        EXPECT_FALSE(negrito(linha)) << linha;
    }
}

// Takes the fiscal class curve through the same preview as the item curve, and checks its own
// title and the totals 820,00 and 1.000,00 in the printed text.
TEST_F(CentroProdutos, ClassificacaoFiscalVisualizadaPeloModulo)
{
    Escolhe("Curva ABC > Por Classificação Fiscal");
    Busca();
    const QString pdf = PdfDoVisualizador([&] { W<QPushButton>("btVisualizar")->click(); }, "cf.pdf");
    ASSERT_FALSE(pdf.isEmpty());
    const QString texto = apoio::Texto(pdf).simplified();
    for (const char* s : {"por Classificação Fiscal", "8501.10.19 - Motores", "820,00", "1.000,00"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(s))) << s << "\n" << texto.toStdString();
}

} // namespace

namespace {

// The branch stock column and the supplier's code as the item code change the statement's columns.
TEST_F(CentroProdutos, EstoqueDaFilialECodigoDoFornecedor)
{
    // FixtureF sets this to 'N'; with 'S' and a branch in the filter, the statement also brings
    // the stock of that branch in column 25.
    Executa("update EA set PRSALVARPOSICAO = 'S' where CODIGO = '01'");
    Executa("update ACEC1101 set PRCODIGOFORNECEDOR = 'F' || CODIGO");
    // The company record was read when the session opened, so it has to be closed and opened again
    // before the centre can see the changed setting.
    dm->quEmpresa.Close();
    dm->quEmpresa.Open();
    Escolhe("Curva ABC > Por Item");
    Texto("edFilial", "01");
    Busca();
    EXPECT_EQ(LinhaDe("101 - Motor 1cv").value(1), "500,00");
    // No stock was entered for the product, so the column exists and shows zero.
    EXPECT_EQ(LinhaDe("101 - Motor 1cv").value(25), "0,00");
    EXPECT_EQ(LinhaDe("101 - Motor 1cv").value(26), "F101");
    // This option puts the supplier's code in place of the product code in the description, while
    // the value of the row stays the same.
    Marca(15);
    Busca();
    EXPECT_EQ(LinhaDe("F101 - Motor 1cv").value(1), "500,00");
}

} // namespace

namespace {

// The labels are more than captions: their text is part of the filter. Clicking turns series into
// all but that series, or group into parent group, and the search works from what the label says
// at that moment.
TEST_F(CentroProdutos, RotulosAlternamOSentidoDosFiltros)
{
    Escolhe("Curva ABC > Por Item");
    const auto clica = [](QWidget* w, QEvent::Type tipo) {
        // The event is sent straight to the label, so no real pointer is needed. The kind of event
        // matters: the series and seller labels react to a released button, the group and customer
        // labels to a double click.
        QMouseEvent e(tipo, QPointF(2, 2), w->mapToGlobal(QPointF(2, 2)), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(w, &e);
    };
    clica(W<QLabel>("laSerie"), QEvent::MouseButtonRelease);
    EXPECT_EQ(W<QLabel>("laSerie")->text(), "Exceto Série:");
    clica(W<QLabel>("lbGrupo"), QEvent::MouseButtonDblClick);
    EXPECT_EQ(W<QLabel>("lbGrupo")->text(), "Grupo Pai:");
    clica(W<QLabel>("laCodClienteDe"), QEvent::MouseButtonDblClick);
    EXPECT_EQ(W<QLabel>("laCodClienteDe")->text(), "Código Fornecedor de:");
    clica(W<QLabel>("laVendedor"), QEvent::MouseButtonRelease);
    EXPECT_TRUE(W<QWidget>("edVenFim")->isHidden());
    // LeFiltros must hand over the changed state, the new label text and the hidden end of the
    // seller range, since that is what the loaders receive.
    EXPECT_EQ(P().LeFiltros().rotuloSerie, "Exceto Série:");
    EXPECT_FALSE(P().LeFiltros().vendedorAteVisivel);
}

} // namespace
