// The other reports of the product centre on one set of documents: the partner and economic-group curves, the
// three-level curve, the discount ranking, daily billing with its receivables, month by month, the goals, the
// stock and register reports, the inventory analysis and the three listings, searched from the window.
#include "ModeloRelatorios.h"
#include "core/uDataMod.h"
#include "core/uJanelasModulo.h"
#include "core/uSessao.h"
#include "platform/db/DataSet.h"
#include "platform/db/Field.h"
#include "platform/db/MemTable.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Edits.h"
#include "reportcentres/uProdutoRelatorios.h"
#include "reportcentres/uProdutoRelatoriosFaturamento.h"
#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QTreeWidget>

// Drives the report window of the product centre through its own widgets and compares the rows it
// leaves in memory tables with figures worked out by hand from one small data set. Each fixture
// test starts from that data set in SetUp, chooses a report, ticks options or fills edits, presses
// search, and then reads the grid, a table or the last message. The order matters: options and
// edits have to be set before the search that should honour them, and rows inserted by a test have
// to exist before it too. Two parameterized suites repeat the same path for printing and for
// incomplete periods. The printer defined first makes GoogleTest show a QString as quoted text
// when a comparison fails.
void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

// Company 01 with a daily rate of 0,1 %; three customers (two in economic group 7); sellers 001 (goal 1000) and
// 002 (goal 0); products 101 (made by F01), 102, 103; documents 1-3 of March 2024, a return of 10,60 and an
// entry of January.
QStringList FixtureG()
{
    // The first statement is an update, so it relies on company row '01' being there before this
    // list runs. Operation kinds 1, 5 and 9 are the ones the documents below refer to by
    // OPERACAO_DOC. Customer 00003 is left without an economic group and products 102 to 105
    // without a manufacturer, because several tests check how such rows are shown. Changing any
    // value here shifts totals in many tests at once.
    QStringList l = {
        "update EA set NOME = 'Ferragens Alfa Ltda', PRSALVARPOSICAO = 'N', UGOUTROSRELATORIOS = 'S', UGGERAL = '2', "
        "JMD = 0.1 where CODIGO = '01'",
        "insert into AFVC0901 (COD_OP, TIPO_OP) values (1, '1')",
        "insert into AFVC0901 (COD_OP, TIPO_OP, OFPERMITECALCCUSTOMEDIO) values (5, '5', 'N')",
        "insert into AFVC0901 (COD_OP, TIPO_OP) values (9, 'D')",
        "insert into AUGC0501 (FCOD, FTIPO, FNOME, OBJETIVO) values ('001', 'V', 'VENDEDOR UM', 1000)",
        "insert into AUGC0501 (FCOD, FTIPO, FNOME, OBJETIVO) values ('002', 'V', 'VENDEDOR DOIS', 0)",
        "insert into AUGC0501 (FCOD, FTIPO, FNOME) values ('F01', 'F', 'FABRICA ALFA')",
        "insert into AUGC03CLLC (CLLCCODIGO, CLLCNOME) values (7, 'GRUPO SETE')",
        "insert into AUGC0301 (CODIGO_CLIENTE, NOME, ESTADO, CLLCCODIGO, CODIGO_REPRESENTACAO, CGC_CNPJ) values "
        "('00001', 'CLIENTE UM', 'SP', 7, '001', '11.111.111/0001-11')",
        "insert into AUGC0301 (CODIGO_CLIENTE, NOME, ESTADO, CLLCCODIGO) values ('00002', 'CLIENTE DOIS', 'SP', 7)",
        "insert into AUGC0301 (CODIGO_CLIENTE, NOME, ESTADO) values ('00003', 'CLIENTE TRES', 'SP')",
        "insert into ACEC1201 (CODIGO, DESCRICAO) values ('001', 'MECANICA')",
        "insert into ACEC1201 (CODIGO, DESCRICAO) values ('002', 'TRANSMISSAO')",
        "insert into ACEC1101 (CODIGO, DESCRICAO, FOFABRICANTE, PCO_CUSTO, GRUPO, COM_FAB_S_FS, ESTOQUE) values "
        "('101', 'MOTOR', 'F01', 100, '001', '1', 4)",
        "insert into ACEC1101 (CODIGO, DESCRICAO, PCO_CUSTO, GRUPO, COM_FAB_S_FS, ESTOQUE) values "
        "('102', 'BOMBA', 50, '001', '3', 0)",
        "insert into ACEC1101 (CODIGO, DESCRICAO, PCO_CUSTO, GRUPO, COM_FAB_S_FS, ESTOQUE) values "
        "('103', 'CORREIA', 10, '002', '1', 0)",
        "insert into ACEC1101 (CODIGO, DESCRICAO, PCO_CUSTO, GRUPO, ESTOQUE) values ('104', 'GRAXA', 5, '002', 5)",
        "insert into ACEC1101 (CODIGO, DESCRICAO, PCO_CUSTO, GRUPO, ESTOQUE) values ('105', 'OLEO', 5, '002', 0)",
    };
    // One sold or entered line. The total is given and not computed, so it has to be kept equal to
    // qtde times unitario by hand, as in 2,6 x 100 = 260. The list price feeds PCO_VENDA, which
    // the discount ranking compares with the unit price. A null vendedor becomes an SQL null.
    struct Item { int documento; const char* produto; double qtde, unitario, total, lista; const char* vendedor; };
    // One document header. The op value must be one of the operation kinds inserted above, and es
    // is 'S' for an exit or 'E' for an entry. A null vendedor or pedido is written as SQL null,
    // not as an empty string.
    struct Doc {
        int documento; int op; const char* es; const char* cliente; const char* data; const char* vendedor; double total;
        const char* pedido;
    };
    // The three sales add up to 1260 + 300 + 200 = 1760, the grand total most reports are checked
    // against. Document 1 alone carries an order number, P1, which the orders report needs to find
    // what was delivered. Document 5 lies in January so that a search of March leaves it out.
    const Doc docs[] = {
        {1, 1, "S", "00001", "2024-03-01", "001", 1260, "P1"},
        {2, 1, "S", "00002", "2024-03-02", "001", 300, nullptr},
        {3, 1, "S", "00003", "2024-03-05", "002", 200, nullptr},
        {4, 9, "E", "00001", "2024-03-10", "001", 10.60, nullptr},
        {5, 5, "E", "00003", "2024-01-15", nullptr, 50, nullptr},
    };
    // Each document's lines add up to its header total, as 1000 + 260 = 1260 for document 1;
    // document 4, the return, has no lines. Sold quantities are 3 of product 101, 2,6 of 102 and
    // 10 of 103, together 15,60. Product 103 goes for 30 against a list price of 25, the one sale
    // above list.
    const Item itens[] = {
        {1, "101", 2, 500, 1000, 550, "001"}, {1, "102", 2.6, 100, 260, 100, "001"}, {2, "103", 10, 30, 300, 25, "001"},
        {3, "101", 1, 200, 200, 250, "002"},  {5, "104", 10, 5, 50, 0, nullptr},
    };
    // The quotes around a seller or order number are added with the value, because a quoted null
    // would be stored as the text "null". The three-argument arg call fills its markers in one
    // pass, so text put in for one of them is not searched for further markers.
    for (const Doc& d : docs)
        l << QString("insert into ACEM1401 (DOCUMENTO, SERIE_DOC, LOCAL_DOC, COD_CLI, OPERACAO_DOC, ENTRADA_SAIDA, DATA, "
                     "VENDEDOR_DOC, TOTAL_DOC, TOTAL_IPI, COD_PEDIDO) values (%1, '1', '01', '%2', %3, '%4', '%5', %6, %7, 0, %8)")
                 .arg(d.documento)
                 .arg(d.cliente)
                 .arg(d.op)
                 .arg(d.es, d.data, d.vendedor ? QString("'%1'").arg(d.vendedor) : QString("null"))
                 .arg(d.total)
                 .arg(d.pedido ? QString("'%1'").arg(d.pedido) : QString("null"));
    // SEQUENCIA runs on over the whole list instead of starting again at each document, so no two
    // of these lines share a number.
    int sequencia = 0;
    for (const Item& i : itens) {
        // The headers are stored in the order of their numbers, so document n is found at index n
        // - 1. The line takes its customer, operation and date from there, which keeps header and
        // items in agreement. A new document must keep that order.
        const Doc& d = docs[i.documento == 5 ? 4 : i.documento - 1];
        l << QString("insert into ACEM14IT (SEQUENCIA, DOCUMENTO, COD_CLI, SERIE, COD_OP, MELOCAL, CODIGOPRODUTO, DATA, "
                     "QUNATIDADEPRODUTO, VALOR_UNITARIOPRODUTO, VALOR_TOTAL_UNIT, PCO_VENDA, VENDEDOR, MEITVALORDESCONTO, "
                     "VEITSEQUENCIA) values (%1, %2, '%3', '1', %4, '01', '%5', '%6', %7, %8, %9, %10, %11, 0, 1)")
                 .arg(++sequencia)
                 .arg(i.documento)
                 .arg(d.cliente)
                 .arg(d.op)
                 .arg(i.produto, d.data)
                 .arg(i.qtde)
                 .arg(i.unitario)
                 .arg(i.total)
                 .arg(i.lista)
                 .arg(i.vendedor ? QString("'%1'").arg(i.vendedor) : QString("null"));
    }
    // Headers come before their items in the returned list, and the registers before both, so the
    // statements can be run from first to last.
    return l;
}

// Common fixture of the tests below. The window, the session and the helpers such as Escolhe,
// Marca, Texto and Valor come from the base class; what is added here is the data set, the search
// by period and the reading of rows.
class RelatoriosProdutos : public teste::SessaoCentroProdutos {
public:
    // Runs before each test, so the rows a test inserts or updates on top of the fixture start
    // from the same base.
    void SetUp() override { Abre(FixtureG()); }
    // Goes through the real date edits and the real button, so the checks of the window run as
    // they would for a user. The default is March 2024, which covers the three sales and the
    // return but not the January entry. An empty text stands for a date left blank.
    void Pesquisa(const QString& de = "01/03/24", const QString& ate = "31/03/24")
    {
        W<ui::DateEdit>("deDataDe")->SetText(de);
        W<ui::DateEdit>("deDataAte")->SetText(ate);
        W<QPushButton>("btPesquisar")->click();
    }
    // The grid's rows, each as its columns 0 to `ultima`.
    QList<QStringList> Linhas(int ultima, db::DataSet* t = nullptr)
    {
        // Without an explicit table the one now shown by the grid is read, so this has to be
        // called after the search. A missing or closed table gives an empty list, which makes a
        // refused search look the same as one without rows; tests that care also look at the
        // message.
        if (!t) t = P().Grade()->DataSet();
        QList<QStringList> r;
        if (!t || !t->Active()) return r;
        // The walk leaves the table after its last row. A test that needs the current record must
        // read it before calling this or position the table again.
        for (t->First(); !t->Eof(); t->Next()) {
            QStringList l;
            for (int i = 0; i <= ultima; ++i) l << t->Fields(i).AsString();
            r << l;
        }
        return r;
    }
};

// Two percentages are checked: the fifth column is the share within the class, the sixth the share
// of the whole. For customer 00001 that is 1260 / 1560 = 80,77 and 1260 / 1760 = 71,59. Class A
// closes at 88,64, the sum of 71,59 and 17,05, and class B holds the remaining 11,36.
TEST_F(RelatoriosProdutos, CurvaPorClienteRankeiaClassesEParcelas)
{
    Escolhe("Curva ABC > Por Cliente");
    Pesquisa();
    // Detail rows carry the share of the whole unrounded and followed by three blanks, while total
    // rows show it with two decimals. Both are compared as exact text, so a change of formatting
    // fails here as well as a change of value.
    const QList<QStringList> esperado = {
        {"CURVA A", "", "", "", "", ""},
        {"00001 - CLIENTE UM", "VENDEDOR UM", "1.260,00", "4,60", "80,77", "71,5909090909091   "},
        {"00002 - CLIENTE DOIS", "", "300,00", "10,00", "19,23", "17,0454545454545   "},
        {"TOTAL", "0,00", "1.560,00", "14,60", "100,00", "88,64"},
        {"CURVA B", "", "", "", "", ""},
        {"00003 - CLIENTE TRES", "", "200,00", "1,00", "100,00", "11,3636363636364   "},
        {"TOTAL", "0,00", "200,00", "1,00", "100,00", "11,36"},
        {"TOTAL CURVAS ", "0,00", "1.760,00", "15,60", "100,00", "100,00"},
    };
    EXPECT_EQ(Linhas(5), esperado);
    const QList<QStringList> linhas = Linhas(10);
    EXPECT_EQ(linhas.value(1).mid(7, 3), QStringList({"SP", "", "001"}));
    EXPECT_EQ(linhas.value(3).mid(7, 3), QStringList({"", "", ""})) << "columns 7-10 stay unwritten on totals";

    // A city "from" alone filters too; a hostile series finds nothing and harms nothing.
    Texto("edCidadeIni", "9999");
    // No customer of the fixture has a city, so a lower bound alone is enough to leave the result
    // empty.
    Pesquisa();
    EXPECT_TRUE(Linhas(0).isEmpty());
    Texto("edCidadeIni", "");
    Texto("edSerie", "'1') or (1=1");
    Pesquisa();
    EXPECT_TRUE(Linhas(0).isEmpty());
    // Five is the number of products the fixture inserts, so the count shows the register
    // untouched after the search.
    EXPECT_EQ(Valor("select count(*) from ACEC1101").toInt(), 5);
}

// Manufacturer F01 makes product 101 only: 1000 + 200 = 1.200,00 for 3 units. Group 001 adds
// products 101 and 102, 1200 + 260 = 1.460,00 for 5,60 units. Group 002 is found at row 4, since
// the heading, group 001, the class total and the next heading come before it.
TEST_F(RelatoriosProdutos, CurvaPorFabricanteEPorGrupo)
{
    Escolhe("Curva ABC > Por Fabricante");
    Pesquisa();
    QList<QStringList> l = Linhas(3);
    ASSERT_FALSE(l.isEmpty());
    EXPECT_EQ(l.value(1), QStringList({"F01 - FABRICA ALFA", "", "1.200,00", "3,00"}));
    Escolhe("Curva ABC > Por Grupo");
    Pesquisa();
    l = Linhas(3);
    ASSERT_GE(l.size(), 5);
    EXPECT_EQ(l.value(1), QStringList({"001 - MECANICA", "", "1.460,00", "5,60"}));
    EXPECT_EQ(l.value(4), QStringList({"002 - TRANSMISSAO", "", "300,00", "10,00"}));
    // Ranked by quantity the groups change places.
    Marca(1);
    // Option 1 changes the ranking from value to quantity: 10 units of group 002 now come before
    // the 5,60 of group 001, though its value is lower.
    Pesquisa();
    l = Linhas(3);
    ASSERT_GE(l.size(), 2);
    EXPECT_EQ(l.value(1).value(0), "002 - TRANSMISSAO");
}

TEST_F(RelatoriosProdutos, CurvaPorFornecedorRankeiaAsEntradas)
{
    // Document 5 names its partner by code 00003, which is also a customer. The supplier with the
    // same code has to exist so that the row can show the supplier's name in place of the
    // customer's.
    Executa("insert into AUGC0501 (FCOD, FTIPO, FNOME, FUF) values ('00003', 'F', 'FORNECEDOR TRES', 'MG')");
    Escolhe("Curva ABC > Por Fornecedor");
    // Choosing the report fills in the entry operation by itself; the search that follows relies
    // on that, as nothing else sets it. The period starts in January because the only entry of
    // kind 5 is of the 15th of that month.
    EXPECT_EQ(W<ui::MaskEdit>("edTipoOperacao")->text(), "'5'");
    Pesquisa("01/01/24", "31/03/24");
    const QList<QStringList> l = Linhas(3);
    // One supplier makes four rows: the class heading, the supplier, the class total and the total
    // of the curves.
    ASSERT_EQ(l.size(), 4);
    EXPECT_EQ(l[1], QStringList({"00003 - FORNECEDOR TRES", "", "50,00", "10,00"}));
    EXPECT_EQ(Linhas(5)[1].value(5), "100,00   ") << "a whole share still shows two decimals";
    EXPECT_EQ(l[3].value(0), "TOTAL CURVAS ");
}

// Adds two documents that must stay out, 5.000 in branch 02 and 7.000 cancelled, both large enough
// to change each figure if they slipped in. The grand total therefore has to remain 1760,00.
TEST_F(RelatoriosProdutos, CurvaGrupoEconomicoComRestricaoDeFilial)
{
    // The session of branch 01 under UGFILTRAFILIAL "E" must not see a document of branch 02.
    Executa("update EA set UGFILTRAFILIAL = 'E' where CODIGO = '01'");
    // The company query is closed and opened again so that the session reads the flag just changed
    // by the update.
    dm->quEmpresa.Close();
    dm->quEmpresa.Open();
    Executa("insert into ACEM1401 (DOCUMENTO, SERIE_DOC, LOCAL_DOC, COD_CLI, OPERACAO_DOC, ENTRADA_SAIDA, DATA) values "
            "(8, '1', '02', '00003', 1, 'S', '2024-03-06')");
    Executa("insert into ACEM14IT (SEQUENCIA, DOCUMENTO, COD_CLI, SERIE, COD_OP, MELOCAL, CODIGOPRODUTO, "
            "QUNATIDADEPRODUTO, VALOR_TOTAL_UNIT) values (1, 8, '00003', '1', 1, '02', '101', 1, 5000)");
    // Cancelled documents never count here.
    Executa("insert into ACEM1401 (DOCUMENTO, SERIE_DOC, LOCAL_DOC, COD_CLI, OPERACAO_DOC, ENTRADA_SAIDA, DATA, OPERACAOP) "
            "values (9, '1', '01', '00003', 1, 'S', '2024-03-06', 'CA')");
    Executa("insert into ACEM14IT (SEQUENCIA, DOCUMENTO, COD_CLI, SERIE, COD_OP, MELOCAL, CODIGOPRODUTO, "
            "QUNATIDADEPRODUTO, VALOR_TOTAL_UNIT) values (1, 9, '00003', '1', 1, '01', '101', 1, 7000)");
    Escolhe("Curva ABC > Grupo Econômico");
    // Ticked on purpose: the result must stay the same with cancelled documents asked for.
    W<QCheckBox>("ckMostrarCancelados")->setChecked(true);
    Pesquisa();
    db::MemTable& t = P().mtCurvaAbcGrpEco;
    QList<QStringList> linhas;
    // Read by field name and not through Linhas, because DisplayText gives the formatted amount.
    // These amounts show no thousands separator, 1560,00, unlike the text of the other curve.
    for (t.First(); !t.Eof(); t.Next())
        linhas << QStringList{t.FieldByName("REG_TIPO").AsString(), t.FieldByName("CODIGO_NOME").AsString(),
                              t.FieldByName("VLR_MVTO").DisplayText(), t.FieldByName("PERC").DisplayText(),
                              t.FieldByName("PERC_TOTAL").DisplayText()};
    // Customers 00001 and 00002 share group 7 and merge into one line, 1260 + 300 = 1560. Customer
    // 00003 has no group and appears under its own name. The first column tells the kinds of row
    // apart: 0 for a heading, 1 for a detail, 3 for a class total and empty for the last line.
    const QList<QStringList> esperado = {
        {"0", "CURVA A", "", "", ""},
        {"1", "GRUPO SETE", "1560,00", "100,00", "88,64"},
        {"3", "TOTAL", "1560,00", "100,00", "88,64"},
        {"0", "CURVA B", "", "", ""},
        {"1", "CLIENTE TRES", "200,00", "100,00", "11,36"},
        {"3", "TOTAL", "200,00", "100,00", "11,36"},
        {"", "TOTAL CURVAS ", "1760,00", "100,00", "100,00"},
    };
    EXPECT_EQ(linhas, esperado);
    // Headings and totals silver and bold, details plain.
    ui::DBGrid* g = P().GradeGrupoEconomico();
    ASSERT_TRUE(g->OnCellColor);
    for (int linha : {1, 2}) {
        // Record numbers start at 1 and grid rows at 0, hence the minus one in the call below. The
        // table must stand on the same record as the row passed, so both are moved together.
        // Record 1 is the heading and record 2 the detail of the group.
        t.SetRecNo(linha);
        ui::CellStyle e;
        g->OnCellColor(linha - 1, g->Columns(0), e);
        EXPECT_EQ(e.Bold, linha == 1) << linha;
    }
}

// Customers are listed by falling value with their products beneath, and the summary repeats the
// products over all customers. MOTOR shows 1.000,00 under the first customer and 200,00 under the
// third, then 1.200,00 in the summary. The quantity share is taken of 15,60, so 4,60 gives 29,49.
TEST_F(RelatoriosProdutos, TresNiveisClientesProdutosEResumo)
{
    Escolhe("Curva ABC > Em 3 Níveis");
    Pesquisa();
    const QList<QStringList> esperado = {
        {"Total Geral:", "1.760,00", "15,60", "", "", "", ""},
        {"", "", "", "", "", "", ""},
        {"Razão Social", "Valor", "Qtde", "%Vlr.", "%Qtde", "Class. Fiscal", "C.N.P.J."},
        {"", "", "", "", "", "", ""},
        {">>>00001 - CLIENTE UM", "1.260,00", "4,60", "71,59", "29,49", "", "11.111.111/0001-11"},
        {"MOTOR", "1.000,00", "2,00", "", "", "", ""},
        {"BOMBA", "260,00", "2,60", "", "", "", ""},
        {">>>00002 - CLIENTE DOIS", "300,00", "10,00", "17,05", "64,10", "", ""},
        {"CORREIA", "300,00", "10,00", "", "", "", ""},
        {">>>00003 - CLIENTE TRES", "200,00", "1,00", "11,36", "6,41", "", ""},
        {"MOTOR", "200,00", "1,00", "", "", "", ""},
        {"", "", "", "", "", "", ""},
        {"RELATÓRIO TOTAL DE PRODUTOS", "", "", "", "", "", ""},
        {"Total Geral:", "1.760,00", "15,60", "", "", "", ""},
        {"MOTOR", "1.200,00", "3,00", "", "", "", ""},
        {"CORREIA", "300,00", "10,00", "", "", "", ""},
        {"BOMBA", "260,00", "2,60", "", "", "", ""},
    };
    EXPECT_EQ(Linhas(6), esperado);
    Marca(1, false);
    Pesquisa();
    // The first eleven rows are the totals, the column titles and the three customers with their
    // products; the blank row before the summary must go as well.
    EXPECT_EQ(Linhas(6), esperado.mid(0, 11)) << "without the summary it ends with the last customer's products";
}

// Product 102 was sold exactly at its list price and stays in with 0,00, so only a price above the
// list leaves a product out. For 101 the unit prices are added without regard to quantity: 500 +
// 200 = 700 against 550 + 250 = 800, hence 12,50. Weighted by quantity it would be 1200 against
// 1350, about 11,11.
TEST_F(RelatoriosProdutos, PercentualDeDescontoDeixaForaOVendidoAcimaDaLista)
{
    Escolhe("Por Percentual de Desconto");
    Pesquisa();
    const QList<QStringList> l = Linhas(12);
    ASSERT_EQ(l.size(), 3) << "103 was sold above its list price";
    EXPECT_EQ(l[0].mid(0, 6), QStringList({"102 - BOMBA", "260,00", "2,60", "0,00", "1,00", "0,00"}));
    EXPECT_EQ(l[1].value(0), "101 - MOTOR");
    EXPECT_EQ(l[1].value(5), "12,50");   // 100 - 700/800*100
    EXPECT_EQ(l[1].value(12), "15.000,00");
    EXPECT_EQ(l[2].value(0), "TOTAL ");
    EXPECT_EQ(l[2].value(5), "12,50");
    EXPECT_EQ(l[2].value(12), "0,00");
}

TEST_F(RelatoriosProdutos, DiarioPesquisaDoAdministrador)
{
    Escolhe("Faturamento > Diário com Contas a Receber");
    Marca(1);
    Pesquisa();
    ui::DBGrid* g = P().GradeDiario();
    // The search is started from the grid's first row, with a current cell set as if the user had
    // clicked there.
    g->setCurrentIndex(g->model()->index(0, 0));
    bDetectarErroSQL = true;
    IbUserName = "SYSDBA";
    // The answer has to be queued before the key is sent, because sendEvent handles the key and
    // the question it raises before it returns. The text is in small letters while the line is in
    // capitals, so a match also shows that case is ignored.
    ui.AnswerText("cliente: cliente tres");
    QKeyEvent e(QEvent::KeyPress, Qt::Key_F, Qt::ControlModifier);
    QApplication::sendEvent(g, &e);
    ASSERT_FALSE(ui.History().isEmpty());
    EXPECT_EQ(ui.History().last().title, "Pesquisar TheBigLine");
    // Read before the colour checks below, as they move the same table's cursor.
    EXPECT_EQ(P().JvMdFatDiarioComContasRecebTela.FieldByName("TheBigLine").AsString(), "CLIENTE: CLIENTE TRES");
    // The header silver, totals money green, seller lines gray (the last rule that matches wins).
    db::MemTable& tela = P().JvMdFatDiarioComContasRecebTela;
    // Finds the first line that starts with the given text, leading blanks aside, and returns the
    // background the grid gives it. The table is left on that record while the colour rule runs.
    // An invalid colour means either no such line or a line without a background of its own.
    const auto cor = [&](const QString& inicio) {
        for (tela.First(); !tela.Eof(); tela.Next())
            if (tela.FieldByName("TheBigLine").AsString().trimmed().startsWith(inicio)) {
                ui::CellStyle estilo;
                g->OnCellColor(tela.RecNo() - 1, g->Columns(0), estilo);
                return estilo.Background;
            }
        return QColor();
    };
    EXPECT_EQ(cor("Documento"), QColor(0xC0, 0xC0, 0xC0));
    // The colon is part of the text searched, which keeps the general total apart from "TOTAL
    // VENDEDOR: ".
    EXPECT_EQ(cor("TOTAL: "), QColor(0xC0, 0xDC, 0xC0));
    EXPECT_EQ(cor("TOTAL VENDEDOR: "), QColor(0x80, 0x80, 0x80));
    EXPECT_EQ(cor("VENDEDOR: VENDEDOR DOIS"), QColor(0x80, 0x80, 0x80));
    // The search above has already stopped on a customer line, so an invalid colour here means
    // that the line is left unpainted.
    EXPECT_FALSE(cor("CLIENTE: ").isValid());
}

// The amount is padded on the left to ten characters, as "  1.000,00" shows. A longer amount
// widens the text instead of being cut: 1.234.567,89 takes twelve.
TEST(DiarioParcela, OValorNuncaPerdeDigitos)
{
    EXPECT_EQ(TextoParcelaDiario(1000, QDate(2024, 3, 31)), "  1.000,00  31/03/24");
    EXPECT_EQ(TextoParcelaDiario(1234567.89, QDate(2024, 3, 31)), "1.234.567,89  31/03/24");
}

// Each of the three products sold takes three rows, quantity, value and a blank one, so the
// general total starts at row 9 and the list ends at eleven. Column 3 is March, and the total
// follows the twelve months in column 13.
TEST_F(RelatoriosProdutos, MesAMesSomaOsMesesEAsMedias)
{
    Escolhe("Faturamento > Mês a Mês");
    Pesquisa("01/01/24", "28/02/25");
    const QList<QStringList> l = Linhas(15);
    ASSERT_EQ(l.size(), 11);
    EXPECT_EQ(l[0].value(0), "101 MOTOR");
    EXPECT_EQ(l[0].value(3), "3");
    EXPECT_EQ(l[0].mid(13, 2), QStringList({"3", "0"}));
    EXPECT_EQ(l[1].value(0), "Valor:");
    // The period counts 14 months from January 2024 to February 2025: 1200 / 14 = 85,71, and then
    // 1200 / 12 = 100,00. The quantity row shows whole numbers, so its average of 3 / 14 appears
    // as 0.
    EXPECT_EQ(l[1].mid(13, 3), QStringList({"1.200,00", "85,71", "100,00"})) << "14 months, then 12";
    EXPECT_EQ(l[2].value(0), "");
    EXPECT_EQ(l[9].value(0), "TOTALIZADOR GERAL");
    EXPECT_EQ(l[10].value(3), "1.760,00");

    // With the only grouping taken off, the search must stop with a message, as it does below when
    // the end of the period is blank.
    Marca(0, false);
    Pesquisa("01/01/24", "28/02/25");
    EXPECT_EQ(ui.LastMessage(), "Selecione uma opção de agrupamento.");
    Pesquisa("01/01/24", "");
    EXPECT_EQ(ui.LastMessage(), "Período não Informado!");
}

// The supplier's own state in supplier mode.
TEST_F(RelatoriosProdutos, ModoFornecedorUsaOEstadoDoFornecedor)
{
    // The supplier is of RJ and the customer with the same code is of SP, so the state filter
    // tells which of the two registers was used.
    Executa("insert into AUGC0501 (FCOD, FTIPO, FNOME, FUF) values ('00003', 'F', 'FORNECEDOR TRES', 'RJ')");
    QComboBox* estado = W<QComboBox>("dbcbbEstado");
    // Adds the state when the box lacks it, since setting an unlisted text might leave the old
    // choice in place. The assert confirms that the filters really read the new state; a failing
    // assert leaves only the lambda, not the test.
    const auto uf = [&](const QString& e) {
        if (estado->findText(e) < 0) estado->addItem(e);
        estado->setCurrentText(e);
        ASSERT_EQ(P().LeFiltros().estado, e);
    };
    QLabel* rotulo = W<QLabel>("laCodClienteDe");
    Escolhe("Faturamento > Mês a Mês");
    Marca(0, false);
    Marca(5);
    ASSERT_EQ(rotulo->text(), "Código Fornecedor de:");
    uf("RJ");   // the customer 00003 is of SP
    Pesquisa("01/01/24", "31/03/24");
    QList<QStringList> l = Linhas(0);
    ASSERT_FALSE(l.isEmpty()) << ui.LastMessage().toStdString();
    EXPECT_EQ(l[0].value(0), "00003 FORNECEDOR TRES");
    uf("SP");
    Pesquisa("01/01/24", "31/03/24");
    EXPECT_TRUE(Linhas(0).isEmpty());

    Escolhe("Faturamento > Por Fabricante");
    // A double click on the label is the way into supplier mode in this report, where the other
    // one used an option. The label's text is checked after it, before anything depends on the
    // mode.
    QMouseEvent e(QEvent::MouseButtonDblClick, QPointF(2, 2), rotulo->mapToGlobal(QPointF(2, 2)), Qt::LeftButton,
                  Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(rotulo, &e);
    ASSERT_EQ(rotulo->text(), "Código Fornecedor de:");
    uf("RJ");
    Pesquisa("01/01/24", "31/03/24");   // the entry of 00003 in January, operation kinds still '5'
    QStringList parceiros;
    // Column 2 holds the partner's name. The sales are not of kind 5, so no customer name may
    // appear among the suppliers.
    for (const QStringList& r : Linhas(2)) parceiros << r.value(2);
    EXPECT_TRUE(parceiros.contains("FORNECEDOR TRES")) << parceiros.join("|").toStdString();
    EXPECT_FALSE(parceiros.contains("CLIENTE UM"));
}

// Seller 001 sold 1260 + 300 and has the return of 10,60 taken off: 1.549,40, or 155% of the goal
// of 1.000. The document count stays 2, since the return is not counted as a sale. Seller 002 has
// a goal of zero and must show 0% rather than a division by zero.
TEST_F(RelatoriosProdutos, MetasComDevolucoesAoCentavo)
{
    Escolhe("Relatório de Metas");
    Pesquisa();
    const QList<QStringList> esperado = {
        {"", "", "", "", "", "", ""},
        {"001", "VENDEDOR UM", "1.549,40", "1.000,00", "155%", "2", "10,60"},
        {"002", "VENDEDOR DOIS", "200,00", "0,00", "0%", "1", "0,00"},
        {"TOTAL >>", "", "1.749,40", "1.000,00", "", "3", "10,60"},
    };
    EXPECT_EQ(Linhas(6), esperado);
    bDetectarErroSQL = true;
    Pesquisa();
    // The same four rows must come back with the switch on: a blank one, two sellers and the
    // total.
    ASSERT_EQ(Linhas(0).size(), 4) << ui.LastMessage().toStdString();
    Texto("edVenIni", "002");
    Pesquisa();
    // A lower bound of 002 drops seller 001 though the upper bound is empty.
    ASSERT_EQ(Linhas(0).size(), 3) << ui.LastMessage().toStdString();
    EXPECT_EQ(Linhas(0)[1].value(0), "002");
    Pesquisa("01/03/24", "");
    EXPECT_EQ(ui.LastMessage(), "Período não informado!");

    // "Ocultar IPI" leaves the IPI out of the sales, not out of the goal's share.
    Executa("update ACEM1401 set TOTAL_IPI = 60 where DOCUMENTO = 1");
    Texto("edVenIni", "");
    Marca(0);
    Pesquisa();
    ASSERT_EQ(Linhas(0).size(), 4);
    // Sales fall by the 60 of IPI, 1549,40 - 60 = 1.489,40. The share would be 149% if it were
    // taken from that figure; it stays at 155% because it is still worked out on the full amount.
    EXPECT_EQ(Linhas(4)[1].mid(2, 3), QStringList({"1.489,40", "1.000,00", "155%"}));
}

// Group and product bounds are combined: product 102 meets its own bound but is in group 001, so
// only 103 remains between the first row and the total. The total quantity is rounded to a whole
// number, 15,6 to 16, while the lines keep two decimals.
TEST_F(RelatoriosProdutos, PorCodigoAplicaCadaLimiteSozinho)
{
    Escolhe("Por Código (Consumo)");
    Pesquisa();
    QList<QStringList> l = Linhas(8);
    ASSERT_EQ(l.size(), 5) << ui.LastMessage().toStdString();
    EXPECT_EQ(l[1].mid(0, 3), QStringList({"101", "MOTOR", ""}));
    EXPECT_EQ(l[1].value(5), "3,00");
    EXPECT_EQ(l[4].value(0), "TOTAL >>");
    EXPECT_EQ(l[4].value(5), "16");   // 3 + 2,6 + 10, whole
    Texto("edGrupoIni", "002");
    Texto("edCodProdutoDe", "102");
    Pesquisa();
    l = Linhas(1);
    ASSERT_EQ(l.size(), 3) << ui.LastMessage().toStdString();
    EXPECT_EQ(l[1].value(0), "103");

    // The seller edits restrict the item's seller, each bound alone.
    Texto("edGrupoIni", "");
    Texto("edCodProdutoDe", "");
    Texto("edVenIni", "002");
    Pesquisa();
    l = Linhas(5);
    // Seller 002 has a single line, the one of product 101 in document 3.
    ASSERT_EQ(l.size(), 3) << ui.LastMessage().toStdString();
    EXPECT_EQ(l[1].value(0), "101");
}

// Products 101 to 103 were sold in March and drop out, which leaves 104 and 105. Product 104 shows
// the date of its January entry, though that date lies before the period searched.
TEST_F(RelatoriosProdutos, ItensSemMovimentoELogDeCustos)
{
    Escolhe("Itens Sem Movimento");
    Pesquisa();
    QList<QStringList> l = Linhas(7);
    ASSERT_EQ(l.size(), 3);
    EXPECT_EQ(l[0].value(0), " ");
    EXPECT_EQ(l[1].value(0), "104");
    EXPECT_EQ(l[1].mid(6, 2), QStringList({"5", "15/01/2024"}));
    EXPECT_EQ(l[2].value(0), "105");
    EXPECT_EQ(l[2].value(7), "") << "no entry: no date";
    Pesquisa("", "31/03/24");
    EXPECT_EQ(ui.LastMessage(), "Informe a data Inicial.");

    Executa("insert into ACEC11LOG (ACDATA, ACFILIAL, ACPRODUTO, QUANTIDADE, CUSTOMEDIOANTERIOR, CUSTOMEDIOATUAL, "
            "DIFERENCA) values ('2024-03-02 10:00:00', '01', '101', 2, 12.5, 13, 0.5)");
    Executa("insert into ACEC11LOG (ACDATA, ACFILIAL, ACPRODUTO, QUANTIDADE, CUSTOMEDIOANTERIOR, CUSTOMEDIOATUAL, "
            "DIFERENCA) values ('2024-03-05 16:30:00', '01', '102', 4, 20, 21, 1)");
    Escolhe("Alterações de Custo Médio (Log)");
    Pesquisa();
    l = Linhas(9);
    ASSERT_EQ(l.size(), 3);
    // The log is listed from the newest change to the oldest, so the row inserted last comes
    // first.
    EXPECT_EQ(l[1].mid(0, 4), QStringList({"05/03/24", "16:30", "01", "102"}));
    // The last figure is the quantity times the difference, 2 x 0,5 = 1,00. The former cost keeps
    // its own digits, 12,5, while the current one is shown with two decimals.
    EXPECT_EQ(l[2].mid(4, 6), QStringList({"MOTOR", "2,00", "12,5", "13,00", "0,50", "1,00"}));
}

// The choice goes by the position in the box, not by its text: position 2 finds product 102, the
// only one whose COM_FAB_S_FS is '3'. This report accepts an empty period and adds no total row.
TEST_F(RelatoriosProdutos, PorOrigemPelaPosicaoDaCaixa)
{
    Escolhe("Por Origem");
    W<QComboBox>("cbOrigem")->setCurrentIndex(2);
    Pesquisa("", "");
    const QList<QStringList> l = Linhas(4);
    ASSERT_EQ(l.size(), 1);
    EXPECT_EQ(l[0].mid(0, 2), QStringList({"102", "BOMBA"}));
}

// Products 102 and 103 have no manufacturer and still get a total of their own, 2,6 + 10 = 12,60.
// With the 3,00 of FABRICA ALFA it gives the general 15,60.
TEST_F(RelatoriosProdutos, PorFabricanteDaAosSemFabricanteSeuTotal)
{
    Escolhe("Faturamento > Por Fabricante");
    Pesquisa();
    QStringList rotulos;
    QStringList quantidades;
    for (const QStringList& l : Linhas(9)) {
        rotulos << l.value(0);
        quantidades << l.value(7);
    }
    EXPECT_EQ(rotulos, QStringList({"", "", "", "TOTAL >>", "FABRICA ALFA", "FABRICA ALFA", "TOTAL >>", "", "GERAL>>"}));
    EXPECT_EQ(quantidades.value(3), "12,60");
    EXPECT_EQ(quantidades.value(6), "3,00");
    EXPECT_EQ(quantidades.value(8), "15,60");
}

// Order P1 asks for 5 of product 101 and document 1, which names that order, delivered 2, so 3
// remain. The last total covers the orders of seller 001 only, 5,00 and not 9,00, as the 4,00 of
// P2 were closed in their own subtotal.
TEST_F(RelatoriosProdutos, PedidosPorVendedorComVendedorVazio)
{
    Executa("insert into AVEC8501 (NUMERO_PEDIDO, DATA_EMISSAO, CODIGO_CLIENTE, CODIGO_VENDEDOR, VELOCAL) values "
            "('P1', '2024-03-01', '00001', '001', '01')");
    Executa("insert into AVEC8501 (NUMERO_PEDIDO, DATA_EMISSAO, CODIGO_CLIENTE, VELOCAL) values "
            "('P2', '2024-03-02', '00002', '01')");
    Executa("insert into AVEC85IT (NUMERO_PEDIDO, COD, CODIGO, QUANTIDADE, VALOR, TOTAL_UNIT) values ('P1', 1, '101', 5, 500, 2500)");
    Executa("insert into AVEC85IT (NUMERO_PEDIDO, COD, CODIGO, QUANTIDADE, VALOR, TOTAL_UNIT) values ('P2', 1, '103', 4, 30, 120)");
    Escolhe("Pedidos > Por Vendedor");
    Pesquisa();
    const QList<QStringList> l = Linhas(5);
    ASSERT_EQ(l.size(), 5) << "the order without seller, its subtotal, the heading, the order, the total";
    EXPECT_EQ(l[0].value(0), "P2");
    EXPECT_EQ(l[1].mid(0, 4), QStringList({"", "", "", "4,00"}));
    EXPECT_EQ(l[2].value(0), "VENDEDOR: 001 - VENDEDOR UM");
    EXPECT_EQ(l[3].mid(0, 6), QStringList({"P1", "1", "101 - MOTOR", "5,00", "2,00", "3,00"}));
    EXPECT_EQ(l[4].mid(0, 6), QStringList({"TOTAL", "", "", "5,00", "2,00", "3,00"}));
}

// The sale is stamped 15:00 on the last day of the period. A bound compared with midnight of that
// day would lose it, so the row proves that the end date covers the day to its end.
TEST_F(RelatoriosProdutos, CodigoTotalGrupoContaODiaFinalInteiro)
{
    Executa("insert into ACEM1401 (DOCUMENTO, SERIE_DOC, LOCAL_DOC, COD_CLI, OPERACAO_DOC, ENTRADA_SAIDA, DATA) values "
            "(6, '1', '01', '00002', 1, 'S', '2024-02-29 15:00:00')");
    Executa("insert into ACEM14IT (SEQUENCIA, DOCUMENTO, COD_CLI, SERIE, COD_OP, MELOCAL, CODIGOPRODUTO, DATA, "
            "QUNATIDADEPRODUTO, VALOR_UNITARIOPRODUTO, VALOR_TOTAL_UNIT) values (1, 6, '00002', '1', 1, '01', '103', "
            "'2024-02-29 15:00:00', 4, 30, 120)");
    Escolhe("Por Código Total Grupo");
    Pesquisa("01/02/24", "29/02/24");
    const QList<QStringList> l = Linhas(6);
    ASSERT_EQ(l.size(), 2);
    EXPECT_EQ(l[0], QStringList({"103", "CORREIA", "002", "TRANSMISSAO", "4,00", "30,00", "120,00"}));
    EXPECT_EQ(l[1].value(0), "TOTAL >>");
}

// The dates searched fall inside January and March, and the averages compared are those stored at
// the end of each of these months: 90 against 110 for product 101, 50 against 50 for product 102.
// Two entries of 101 and its sales then have to be replayed in order of time.
TEST_F(RelatoriosProdutos, AnaliseDeInventarioRefazOsMovimentos)
{
    Executa("insert into ACEC11BL (BLCODIGOPRODUTO, BLDATA, BLPRECOMEDIO, BLLOCAL, LECODIGO) values ('101', '2024-01-31', 90, '01', '01')");
    Executa("insert into ACEC11BL (BLCODIGOPRODUTO, BLDATA, BLPRECOMEDIO, BLLOCAL, LECODIGO) values ('101', '2024-03-31', 110, '01', '01')");
    Executa("insert into ACEC11BL (BLCODIGOPRODUTO, BLDATA, BLPRECOMEDIO, BLLOCAL, LECODIGO) values ('102', '2024-01-31', 50, '01', '01')");
    Executa("insert into ACEC11BL (BLCODIGOPRODUTO, BLDATA, BLPRECOMEDIO, BLLOCAL, LECODIGO) values ('102', '2024-03-31', 50, '01', '01')");
    // An entry of nothing on an empty stock: no average can be drawn, the replay goes on.
    Executa("insert into ACEM1401 (DOCUMENTO, SERIE_DOC, LOCAL_DOC, COD_CLI, OPERACAO_DOC, ENTRADA_SAIDA, DATA) values "
            "(7, '1', '01', '00003', 5, 'E', '2024-02-10')");
    Executa("insert into ACEM14IT (SEQUENCIA, DOCUMENTO, COD_CLI, SERIE, COD_OP, MELOCAL, CODIGOPRODUTO, DATA, "
            "HORAMOVIMENTO, QUNATIDADEPRODUTO, MEITCUSTOCONSIDERADO, MEITCUSTOMEDIO) values (1, 7, '00003', '1', 5, '01', "
            "'101', '2024-02-10', '2024-02-10 08:00:00', 0, 130, 110)");
    Executa("insert into ACEM14IT (SEQUENCIA, DOCUMENTO, COD_CLI, SERIE, COD_OP, MELOCAL, CODIGOPRODUTO, DATA, "
            "HORAMOVIMENTO, QUNATIDADEPRODUTO, MEITCUSTOCONSIDERADO, MEITCUSTOMEDIO) values (2, 7, '00003', '1', 5, '01', "
            "'101', '2024-02-10', '2024-02-10 09:00:00', 2, 130, 110)");
    Escolhe("Análise de Inventário");
    Pesquisa("15/01/24", "20/03/24");
    QList<QStringList> l = Linhas(16);
    // The counts after the message are evaluated only when the check fails. They show whether the
    // stored balances were found by date text, by cast and by the join.
    ASSERT_GE(l.size(), 6) << ui.LastMessage().toStdString() << Valor("select count(*) from ACEC11BL where BLDATA = '2024-01-31'").toInt()
                           << Valor("select count(*) from ACEC11BL where BLDATA = cast('01/31/2024' as timestamp)").toInt()
                           << Valor("select count(*) from ACEC1101 pr left join acec11bl bl on bl.blcodigoproduto = pr.codigo").toInt();
    EXPECT_EQ(l[0].value(0), "101 - MOTOR");
    EXPECT_EQ(l[0].mid(3, 3), QStringList({"90,00", "110,00", "Diferença"}));
    EXPECT_EQ(l[0].value(16), "1");
    EXPECT_EQ(l[1].value(15), "CAB");
    EXPECT_EQ(l[2].value(16), "E");
    EXPECT_EQ(l[2].value(9), "—");
    // The formula is written out with its numbers: no stock at 110,00 and 2 units at 130,00 give
    // 260 / 2 = 130,00. The stock before it is still zero because the entry of nothing added none.
    EXPECT_EQ(l[3].value(9), "130,00=((0,00*110,00)+(2,00*130,00))/(2,00+0,00)    ");
    EXPECT_EQ(l[3].value(6), "2,00");
    EXPECT_EQ(l[4].value(16), "S");
    // Product 102 was sold in the period, yet its row is the last one: with equal averages no
    // movements are listed beneath it.
    EXPECT_EQ(l.last().value(0), "102 - BOMBA");
    EXPECT_EQ(l.last().value(5), "Igual");
}

} // namespace

namespace {

// Each report's print shows its rows: the template of the report module over the centre's table.
struct CasoImpressao {
    // The two members are UTF-8 text, since several report names carry accents; the test converts
    // them explicitly.
    const char* relatorio;
    const char* texto;
};
class ImpressaoRelatorios : public RelatoriosProdutos, public ::testing::WithParamInterface<CasoImpressao> {};

// The search must come first, because the preview prints the rows it left in the table. An empty
// path means that no preview was produced, and the last message then says why. Blanks and line
// breaks of the extracted text are folded into single spaces so that a name is found however the
// page breaks it.
TEST_P(ImpressaoRelatorios, VisualizarMostraAsLinhas)
{
    const CasoImpressao& c = GetParam();
    Escolhe(QString::fromUtf8(c.relatorio));
    Pesquisa();
    const QString pdf = PdfDoVisualizador([&] { W<QPushButton>("btVisualizar")->click(); }, "relatorio.pdf");
    ASSERT_FALSE(pdf.isEmpty()) << ui.LastMessage().toStdString();
    const QString texto = apoio::Texto(pdf).simplified();
    EXPECT_TRUE(texto.contains(QString::fromUtf8(c.texto))) << texto.toStdString();
}

// The cases are named by their index because report names hold blanks, accents and signs that
// GoogleTest does not accept in a test name.
INSTANTIATE_TEST_SUITE_P(Relatorios, ImpressaoRelatorios,
                         ::testing::Values(CasoImpressao{"Curva ABC > Por Cliente", "CLIENTE UM"},
                                           CasoImpressao{"Curva ABC > Grupo Econômico", "GRUPO SETE"},
                                           CasoImpressao{"Curva ABC > Em 3 Níveis", "CLIENTE DOIS"},
                                           CasoImpressao{"Faturamento > Diário com Contas a Receber", "CORREIA"},
                                           CasoImpressao{"Faturamento > Mês a Mês", "MOTOR"},
                                           CasoImpressao{"Faturamento > Por Fabricante", "FABRICA ALFA"},
                                           CasoImpressao{"Relatório de Metas", "VENDEDOR UM"},
                                           CasoImpressao{"Por Código (Consumo)", "BOMBA"}),
                         [](const auto& i) { return "caso" + std::to_string(i.index); });

} // namespace

namespace {

// What each report says of a period it cannot use; the search stops there.
struct CasoPeriodo {
    // An empty de or ate is the date left blank. The messages are compared letter by letter and
    // differ between reports, even in the capital of "Informado".
    const char* relatorio;
    const char* de;
    const char* ate;
    const char* aviso;
};
class PeriodoRelatorios : public RelatoriosProdutos, public ::testing::WithParamInterface<CasoPeriodo> {};

// A count cannot be negative, so a sum of zero proves that both tables are empty and that the
// search stopped before filling either.
TEST_P(PeriodoRelatorios, AvisaEPara)
{
    const CasoPeriodo& c = GetParam();
    Escolhe(QString::fromUtf8(c.relatorio));
    Pesquisa(c.de, c.ate);
    EXPECT_EQ(ui.LastMessage(), QString::fromUtf8(c.aviso));
    EXPECT_EQ(P().jvmdHorizontal.RecordCount() + P().jvmdVertical.RecordCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, PeriodoRelatorios,
    ::testing::Values(CasoPeriodo{"Por Código (Consumo)", "01/03/24", "", "Período não Informado!"},
                      CasoPeriodo{"Faturamento > Por Fabricante", "", "31/03/24", "Período não Informado!"},
                      CasoPeriodo{"Por Código Total Grupo", "01/03/24", "", "Período não informado!"},
                      CasoPeriodo{"Alterações de Custo Médio (Log)", "01/03/24", "", "Informe a data Final."},
                      CasoPeriodo{"Análise de Inventário", "", "", "Período não Informado!"}),
    [](const auto& i) { return "caso" + std::to_string(i.index); });

// Each entry must be refused or find nothing without changing data. The fixture sets the
// per-location flag to 'N', so it is turned on here and the company query opened again for the
// session to see it.
TEST_F(RelatoriosProdutos, EntradasRecusadasNadaPesquisam)
{
    // Per-location stock asks for the location before any statement.
    Executa("update EA set PRSALVARPOSICAO = 'S' where CODIGO = '01'");
    dm->quEmpresa.Close();
    dm->quEmpresa.Open();
    Escolhe("Análise de Inventário");
    Pesquisa();
    EXPECT_EQ(ui.LastMessage(), "Você deve informar o local de estoque.");

    Escolhe("Curva ABC > Grupo Econômico");
    Texto("edGrupoEconomicoIni", "7 or 1=1");
    Pesquisa();
    EXPECT_EQ(ui.LastMessage(), "Grupo econômico inválido: informe apenas números.");
    // The empty table shows that the search ended at the message and did not go on with the digits
    // before the blank.
    EXPECT_EQ(P().mtCurvaAbcGrpEco.RecordCount(), 0);

    Escolhe("Faturamento > Mês a Mês");
    Texto("edTipoOperacao", "'1'); delete from ACEC1101; --");
    Pesquisa();
    // The five products of the fixture must still be there, which shows that the text typed as
    // operation kinds was not run as a statement.
    EXPECT_EQ(Valor("select count(*) from ACEC1101").toInt(), 5);
}

} // namespace
