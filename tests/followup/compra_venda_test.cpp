// The purchase-versus-sale analysis on a small worked fixture: the period, annual and daily figures to the cent
// under the window's switches, both renderings read back, the replacement statement, bad input and the menu path.
#include "ApoioAcompanhamento.h"
#include "core/uEntradasPacotes.h"
#include "core/uSessao.h"
#include "followup/uDmRelOut.h"
#include "followup/uFaturamentoRelatorioCompraVenda.h"
#include "platform/report/Printing.h"
#include "platform/ui/Guard.h"
#include "shared/uGlobal.h"
#include "support/ApoioBusca.h"
#include "support/VisualizadorTeste.h"
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QString>
#include <QStringList>

namespace {

// Items: customer 00001, branch 01, series "1" unless said; value = VALOR_TOTAL_UNIT + MEITVALORSUBST. Written by
// hand: the worked table sets each line apart by a mark the report weighs (two months, operation kinds 1, D, 5 and
// 9, series "AC" and "CN", a cancelled line), which no run of the module writes together.
QString Item(int doc, int seq, int op, const char* serie, const char* prod, const char* data, double valor,
             const QString& extra = {}, const QString& valores = {})
{
    // Each arg() call fills the lowest-numbered marker still open, so the calls must follow the
    // marker numbers and not the parameter order: %1 takes the extra column names, %2 to %8 the
    // fixed values with the operation before the series, and %9 the extra values. Both extras
    // begin with a comma and must name the same number of columns and values, as in ", AOCODIGO"
    // with ", 7". Left empty, they leave a valid insert.
    return QString("insert into ACEM14IT (DOCUMENTO, COD_CLI, COD_OP, SERIE, SEQUENCIA, MELOCAL, CODIGOPRODUTO, "
                   "DATA, VALOR_TOTAL_UNIT, VENDEDOR%1) values (%2, '00001', %3, '%4', %5, '01', '%6', '%7', %8, "
                   "'00010'%9)")
        .arg(extra)
        .arg(doc)
        .arg(op)
        .arg(serie)
        .arg(seq)
        .arg(prod)
        .arg(data)
        .arg(valor)
        .arg(valores);
}

// The rows behind the expected figures. In March the counter sales are 110 (100 plus 10 of
// MEITVALORSUBST) and 30 for PI, with the 40 marked AUX1 '0' counted in some figures and not in
// others. The workshop sale is the 200 with an AOCODIGO, the service is S1's 50. The P2 line
// (group with GRINVENTARIO 'N'), the cancelled 999 and the "AC" 888 enter no expected figure. A
// new row shifts sums in nearly every test here.
QStringList FixtureCompraVenda()
{
    // Document 3001 has a header total of 1000 but an item of 600. The gap is deliberate: it shows
    // whether a purchase figure was summed from headers (1000 + 80 = 1.080) or from items (600 +
    // 80 = 680).
    return {
        "update EA set NOME = 'Loja Teste', CICCGC = '12.345.678/0001-90', UGOUTROSRELATORIOS = 'N', "
        "CIDADE = 'Recife', UGRECUPERAPESQ = 'N'",
        "insert into ACEC1201 (CODIGO, DESCRICAO, GRINVENTARIO) values ('001', 'GERAL', 'S')",
        "insert into ACEC1201 (CODIGO, DESCRICAO, GRINVENTARIO) values ('002', 'FORA', 'N')",
        "insert into ACEC1101 (CODIGO, DESCRICAO, COM_FAB_S_FS, GRUPO) values ('P1', 'PARAFUSO', '1', '001')",
        "insert into ACEC1101 (CODIGO, DESCRICAO, COM_FAB_S_FS, GRUPO) values ('S1', 'SERVICO', '7', '001')",
        "insert into ACEC1101 (CODIGO, DESCRICAO, COM_FAB_S_FS, GRUPO) values ('P2', 'PORCA', '1', '002')",
        "insert into ACEC1101 (CODIGO, DESCRICAO, COM_FAB_S_FS, GRUPO, PRINTERNET) values ('PI', 'LOJA', '1', '001', 'S')",
        "insert into AFVC0901 (COD_OP, TIPO_OP) values (10, '1')",
        "insert into AFVC0901 (COD_OP, TIPO_OP) values (20, 'D')",
        "insert into AFVC0901 (COD_OP, TIPO_OP) values (30, '5')",
        "insert into AFVC0901 (COD_OP, TIPO_OP) values (40, '9')",
        "insert into AUGC0301 (CODIGO_CLIENTE, NOME) values ('00001', 'Maria')",
        "insert into AUGC0501 (FCOD, FNOME, FTIPO) values ('00010', 'JOAO VENDEDOR', 'V')",
        "insert into AUGC0501 (FCOD, FNOME, FTIPO) values ('00020', 'CARLOS CLIENTE', 'C')",
        Item(1001, 1, 10, "1", "P1", "2024-02-01", 300),
        Item(1002, 1, 10, "1", "P1", "2024-03-05", 100, ", MEITVALORSUBST, MEITFRETERATEADO", ", 10, 5"),
        Item(1002, 2, 10, "1", "P1", "2024-03-05", 200, ", AOCODIGO", ", 7"),
        Item(1002, 3, 10, "1", "S1", "2024-03-05", 50),
        Item(1002, 4, 10, "1", "P2", "2024-03-05", 70),
        Item(1002, 5, 10, "1", "PI", "2024-03-05", 30),
        Item(1002, 6, 10, "1", "P1", "2024-03-05", 999, ", BAIXA", ", 'C'"),
        Item(1003, 1, 10, "AC", "P1", "2024-03-05", 888),
        Item(1002, 7, 10, "1", "P1", "2024-03-05", 40, ", AUX1", ", '0'"),
        Item(2001, 1, 20, "1", "P1", "2024-03-13", 25),
        Item(3001, 1, 30, "1", "P1", "2024-03-13", 600),
        Item(3002, 1, 30, "CN", "P1", "2024-03-13", 80),
        Item(4001, 1, 40, "1", "P1", "2024-03-13", 60),
        "insert into ACEM1401 (DOCUMENTO, SERIE_DOC, LOCAL_DOC, COD_CLI, OPERACAO_DOC, DATA, TOTAL_DOC) "
        "values (3001, '1', '01', '00001', 30, '2024-03-13', 1000)",
        "insert into ACEM1401 (DOCUMENTO, SERIE_DOC, LOCAL_DOC, COD_CLI, OPERACAO_DOC, DATA, TOTAL_DOC) "
        "values (3002, 'CN', '01', '00001', 30, '2024-03-13', 80)",
    };
}

// The filter for March 2024 with every other member left at its default. Tests change one switch
// on top of it, so a figure that moves can be put down to that switch.
FiltroCompraVenda Marco()
{
    FiltroCompraVenda f;
    f.dataIni = "01/03/24";
    f.dataFim = "31/03/24";
    return f;
}

// Gives each test a session opened on the fixture, and two ways to the figures: Blocos() drives
// the report object directly, while Janela(), Periodo() and Visualiza() go through the window's
// own controls.
class CompraVenda : public teste::SessaoAcompanhamento {
protected:
    void SetUp() override
    {
        Abre(FixtureCompraVenda());
        // The replacement statement is written below this path and the PDF of a print without a
        // printer is looked for in the session's folder, so both have to point to the same place.
        sCaminhoSistema = Pasta();
    }
    void TearDown() override
    {
        if (fmFaturamentoRelatorioCompraVenda) fmFaturamentoRelatorioCompraVenda->Close();
        // Outside a running event loop a deferred delete stays queued. Sending it here destroys
        // the closed window before the base class ends the session.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // This flag is global and one test leaves it on. Without the reset the next test would
        // start with statements being shown as messages.
        bDetectarErroSQL = false;
        teste::SessaoAcompanhamento::TearDown();
    }
    // The print's labels after its figures ran.
    std::unique_ptr<TqrFaturamentoRelatorioCompraVenda> Blocos(const FiltroCompraVenda& f)
    {
        auto r = std::make_unique<TqrFaturamentoRelatorioCompraVenda>();
        // GerarRelatorio() has to come first, since it hands over the filter that
        // QuickRepBeforePrint() computes the labels from. No page is rendered, so tests using this
        // read the labels through Texto().
        r->GerarRelatorio(f);
        r->QuickRepBeforePrint();
        return r;
    }
    TfmFaturamentoRelatorioCompraVenda& Janela()
    {
        // Opens the window by its registered name, as the menu does, and only when none is open.
        // Later calls in the same test therefore reach the same window with the text already typed
        // in it.
        if (!fmFaturamentoRelatorioCompraVenda) pacotes::ShowJanela("Out", "fmFaturamentoRelatorioCompraVenda");
        EXPECT_NE(fmFaturamentoRelatorioCompraVenda, nullptr);
        return *fmFaturamentoRelatorioCompraVenda;
    }
    // Types the dates into the edits instead of setting a filter, so the window's own reading of
    // the text is exercised, including text that is no date.
    void Periodo(const QString& ini, const QString& fim)
    {
        teste::Filho<QLineEdit>(&Janela(), "mePeriodoIni")->setText(ini);
        teste::Filho<QLineEdit>(&Janela(), "mePeriodoFim")->setText(fim);
    }
    QString Visualiza()
    {
        // The result is the PDF's text with each run of white space reduced to one blank, which is
        // why tests can look for a caption and its amounts as one string, such as "Serviços
        // 50,00". An empty result means that no PDF came out, and the refusal tests rely on that.
        const QString pdf = test::PdfDoVisualizador(
            Pasta(), [this] { teste::Filho<QPushButton>(&Janela(), "bbVisualizar")->click(); });
        return pdf.isEmpty() ? QString() : apoio::Texto(pdf).simplified();
    }
};

struct Esperado {
    const char* label;
    const char* texto;
};

// Compares the labels by name with the expected UTF-8 text. The group name in `caso` goes into the
// failure message, because the same label is checked under several filters.
void Confere(TqrFaturamentoRelatorioCompraVenda& r, std::initializer_list<Esperado> casos, const char* caso)
{
    for (const Esperado& e : casos)
        EXPECT_EQ(r.Texto(e.label), QString::fromUtf8(e.texto)) << caso << ": " << e.label;
}

TEST_F(CompraVenda, BlocosDoPeriodoEDoAnoAoCentavo)
{
    auto r = Blocos(Marco());
    // The counter figure is net of returns: 110 + 30 − 25 = 115, without the AUX1 '0' line. Gross
    // sale adds the returns back: 50 + 200 + 115 + 25 = 390, and net is 390 − 25 = 365. Net
    // purchase takes off freight and returns: 1.080 − 80 − 60 = 940. Shares use the gross of their
    // own side, as in 25 × 100 / 390 = 6,41 and 60 × 100 / 1.080 = 5,56.
    Confere(*r,
            {{"qrlaMovPerDevVenda", "25,00"}, {"qrlaMovPerServ", "50,00"}, {"qrlaMovPerProdOficina", "200,00"},
             {"qrlaMovPerProdBalcao", "115,00"}, {"qrlaMovPerVendaBruta", "390,00"},
             {"qrlaMovPerVendaLiq", "365,00"}, {"qrlaMovPerCompBruta", "1.080,00"},
             {"qrlaMovPerFreteCom", "80,00"}, {"qrlaMovPerDevCompra", "60,00"}, {"qrlaMovPerCompLiq", "940,00"},
             {"qrlaPercPerDev", "6,41"}, {"qrlaPercPerVendaLiq", "93,59"}, {"qrlaPercPerDevCompra", "5,56"},
             {"qrlaPercPerFreteCompra", "7,41"}, {"qrlaPercPerCompraLiq", "87,04"}, {"qrlaPerCBxVB", "276,92"},
             {"qrlaPerCLxVB", "241,03"}, {"qrlaPerCBxVL", "295,89"}, {"qrlaPerCLxVL", "257,53"},
             {"qrlaPercPerVenda", "100,00"}, {"qrlaPercAnCompra", "100,00"},
             {"qrlaSubTitulo", "Período: 01/03/24 até 31/03/24"}},
            "period");
    // The year follows other rules than the period. The counter includes the AUX1 '0' line and
    // February's sale: 300 + 110 + 30 + 40 − 25 = 455, so gross is 50 + 200 + 455 + 25 = 730.
    // Purchases come from the items (680), and the net takes off the returns but not the freight:
    // 680 − 60 = 620.
    Confere(*r,
            {{"qrlaSubTitAnual", "Movimento Anual 2024"}, {"qrlaMovAnProdBalcao", "455,00"},
             {"qrlaMovAnVendaBruta", "730,00"}, {"qrlaMovAnVendaLiq", "705,00"}, {"qrlaMovAnCompBruta", "680,00"},
             {"qrlaMovAnCompLiq", "620,00"}, {"qrlaMovPerFreteComAno", "80,00"}, {"qrlaPercAnDevVenda", "3,42"},
             {"qrlaPercAnVendaLiq", "96,58"}, {"qrlaAnCBxVB", "93,15"}, {"qrlaAnCLxVB", "84,93"},
             {"qrlaAnCBxVL", "96,45"}, {"qrlaAnCLxVL", "87,94"}},
            "year");
    // With the internet switch off, PI's 30 stays inside the counter figure, so the separate
    // internet labels must be hidden.
    EXPECT_FALSE(r->FindObject("qrlaPIMesVal")->Visible);
    EXPECT_FALSE(r->FindObject("qrlaCMXVAInternet")->Visible);
}

TEST_F(CompraVenda, ChavesDaJanelaMudamSoAsFigurasQueDevem)
{
    FiltroCompraVenda internet = Marco();
    internet.internet = true;
    auto a = Blocos(internet);
    // The internet sale moves out of the counter into its own label: 115 − 30 = 85. Gross sale
    // stays the same because the 30 is added back there: 50 + 200 + 85 + 25 + 30 = 390.
    Confere(*a,
            {{"qrlaMovPerProdBalcao", "85,00"}, {"qrlaPIMesVal", "30,00"}, {"qrlaMovPerVendaBruta", "390,00"},
             {"qrlaPerCLxVBInternet", "0,00"}, {"qrlaMovPerDevVenda", "25,00"}, {"qrlaMovPerCompBruta", "1.080,00"}},
            "internet");
    EXPECT_TRUE(a->FindObject("qrlaPIMesVal")->Visible);

    FiltroCompraVenda frete = Marco();
    frete.frete = true;
    auto b = Blocos(frete);
    // The switch adds the apportioned freight of 5 from the first counter item, 115 + 5 = 120. The
    // purchase side, with its own "CN" freight, must not move.
    Confere(*b, {{"qrlaMovPerProdBalcao", "120,00"}, {"qrlaMovPerCompBruta", "1.080,00"}, {"qrlaMovPerFreteCom", "80,00"}},
            "freight");

    FiltroCompraVenda exceto = Marco();
    // The operation is a quoted code, the form the filter takes. Leaving out operation 40 removes
    // the purchase return of the period, so the net becomes 1.080 − 80 − 0 = 1.000, while the
    // year's return keeps its 60 because the year ignores this condition.
    exceto.operacao = "'00040'";
    exceto.excetoOperacao = true;
    auto c = Blocos(exceto);
    Confere(*c, {{"qrlaMovPerDevCompra", "0,00"}, {"qrlaMovPerCompLiq", "1.000,00"}, {"qrlaMovAnDevCompra", "60,00"}},
            "except");

    FiltroCompraVenda so = Marco();
    so.operacao = "'00040'";
    auto d = Blocos(so);
    // The same code without the exception flag keeps operation 40 alone: the return of 60 remains,
    // and services and purchases drop to zero.
    Confere(*d, {{"qrlaMovPerDevCompra", "60,00"}, {"qrlaMovPerServ", "0,00"}, {"qrlaMovPerCompBruta", "0,00"}},
            "only");
}

TEST_F(CompraVenda, LinhaDiariaUmaVezPorDia)
{
    TqrFaturamentoRelatorioCompraVenda r;
    r.GerarRelatorio(Marco());
    // A guard for the checks below: with a single row on each day, a calculation per row and one
    // per day would give the same count.
    ASSERT_GT(r.quRelMovPeriodo.RecordCount(), 3) << "several listing rows on 05/03";
    // The daily line does not net returns out of the counter as the period block does. On 5 March
    // the counter is 110 + 30 = 140 and gross is 50 + 200 + 140 = 390. On 13 March the return of
    // 25 stands alone, so gross is 0 and net is −25.
    r.qrbnMovimentoBeforePrint(QDate(2024, 3, 5));
    for (const auto& [l, t] : std::initializer_list<std::pair<const char*, const char*>>{
             {"qrlaDiaSemana", "TERÇA-FEIRA"}, {"qrlaServicos", "50,00"}, {"qrlaProdOficina", "200,00"},
             {"qrlaProdBalcao", "140,00"}, {"qrlaDevolucoes", "0,00"}, {"qrlaVendaBruta", "390,00"},
             {"qrlaVendaLiq", "390,00"}})
        EXPECT_EQ(r.Texto(l), QString::fromUtf8(t)) << l;
    r.qrbnMovimentoBeforePrint(QDate(2024, 3, 13));
    EXPECT_EQ(r.Texto("qrlaDiaSemana"), QString::fromUtf8("QUARTA-FEIRA"));
    EXPECT_EQ(r.Texto("qrlaDevolucoes"), "25,00");
    EXPECT_EQ(r.Texto("qrlaVendaLiq"), "-25,00");

    // the whole print: the daily statements run once per day, not per listing row
    TqrFaturamentoRelatorioCompraVenda inteiro;
    inteiro.GerarRelatorio(Marco());
    // The flag is switched on only around Prepare(), after the message list is emptied, so the
    // messages counted below come from that one pass.
    bDetectarErroSQL = true;
    ui.Clear();
    inteiro.Prepare();
    bDetectarErroSQL = false;
    int diarias = 0;
    for (const QString& m : ui.MessageTexts())
        if (m.startsWith("[BeforePrint] SQL 25:")) ++diarias;
    // Two, for 5 and 13 March, the days of the period that have items. The engine's own counter
    // must agree with the number of statements shown.
    EXPECT_EQ(diarias, 2);
    EXPECT_EQ(inteiro.Motor()->DiasCalculados(), 2);
}

TEST_F(CompraVenda, MenuAbreAJanelaEAVisualizacaoImprimeOsBlocosEOsDias)
{
    TfmFaturamentoRelatorioCompraVenda& f = Janela();
    EXPECT_EQ(f.Caption(), QString::fromUtf8("Análise Geral de Compra e Venda"));
    const QDate hoje = QDate::currentDate();
    // The window opens with the first day of the current month as the start. The fixture's rows
    // are from 2024, so the period has to be typed before anything is previewed.
    EXPECT_EQ(teste::Filho<QLineEdit>(&f, "mePeriodoIni")->text(), QDate(hoje.year(), hoje.month(), 1).toString("dd/MM/yy"));
    Periodo("01/03/24", "31/03/24");
    const QString t = Visualiza();
    ASSERT_FALSE(t.isEmpty()) << ui.MessageTexts().join("\n").toStdString();
    // The amounts after a day are services, workshop, counter, returns, gross and net, in that
    // order. A changed column order in the print breaks these strings even when every figure is
    // right.
    for (const char* s : {"Análise Geral de Compra e Venda", "Loja Teste", "Período: 01/03/24 até 31/03/24",
                          "Movimento Anual 2024", "Serviços 50,00", "Produtos Balcão 115,00",
                          "Venda Bruta 390,00 100,00", "Devoluções de Venda 25,00 6,41",
                          "Compra Bruta 1.080,00 100,00", "Fretes de Compra (CN) 80,00 7,41",
                          "Compra Líquida 940,00 87,04", "Compra Bruta X Venda Bruta: 276,92",
                          "Produtos Balcão 455,00",
                          "05/03/2024 TERÇA-FEIRA 50,00 200,00 140,00 0,00 390,00 390,00",
                          "13/03/2024 QUARTA-FEIRA 0,00 0,00 0,00 25,00 0,00 -25,00"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(s))) << s << "\n" << t.toStdString();
    EXPECT_FALSE(t.contains("Internet")) << t.toStdString();
    EXPECT_TRUE(teste::Filho<QPushButton>(&f, "bbVisualizar")->isEnabled());
}

TEST_F(CompraVenda, SegundaApresentacaoPelaPerguntaComAsVariaveisDoModelo)
{
    Executa("update EA set UGOUTROSRELATORIOS = 'M'");
    // The company row is held by an open query, so the update shows only after the query is closed
    // and opened again.
    dm->quEmpresa.Close();
    dm->quEmpresa.Open();
    // the variables as the module sets them
    TDmRelOut* m = DmRelOut();
    ASSERT_NE(m, nullptr);
    std::unique_ptr<report::Report> r = m->MontaFrCompraVenda(Marco());
    // The template has rules of its own. Its counter keeps the AUX1 '0' line and is not net of
    // returns: 110 + 30 + 40 = 180, so gross is 50 + 200 + 180 = 430 and net 405. Purchases come
    // from the items even in the period: 680 − 80 − 60 = 540. The ratio is 680 × 100 / 430 =
    // 158,14, and the year's counter is 300 + 180 = 480.
    for (const auto& [v, t] : std::initializer_list<std::pair<const char*, const char*>>{
             {"servicoMov", "50,00"}, {"prodOficinaMov", "200,00"}, {"prodBalcaoMov", "180,00"},
             {"VendaBrutaMov", "430,00"}, {"vendaLiqMov", "405,00"}, {"compraBrutaMov2", "680,00"},
             {"compraLiqMov", "540,00"}, {"percCBVBMov", "158,14"}, {"percDevVendoMov", "5,81"},
             {"prodBalcaoAnual", "480,00"}, {"vendaBrutaAnual", "730,00"}, {"compraLiqAnual", "620,00"},
             {"titulo1", "2024"}, {"DataIni", "01/03/24"}, {"DataFim", "31/03/24"}})
        EXPECT_EQ(r->Variable(v).toString(), QString::fromUtf8(t)) << v;
    // The first row is 5 March, whose gross sale is the same 390 as on the standard print's daily
    // line.
    m->quRelCompraVenda.First();
    EXPECT_EQ(m->quRelCompraVenda.FieldByName("internet").AsString(), "a");
    EXPECT_EQ(m->quRelCompraVenda.FieldByName("vendaBruta").AsString(), "390,00");

    // through the window: "Sim" gives the template
    Periodo("01/03/24", "31/03/24");
    // The answer is queued before the click, because the question comes up while the click is
    // still being handled.
    ui.AnswerQuestion("Sim", QString::fromUtf8("Relatório compatíveis com 64 bits?"));
    const QString pdf = PdfDoVisualizadorFR([this] { teste::Filho<QPushButton>(&Janela(), "bbVisualizar")->click(); },
                                            "compra_venda.pdf");
    ASSERT_FALSE(pdf.isEmpty()) << ui.MessageTexts().join("\n").toStdString();
    const QString t = apoio::Texto(pdf).simplified();
    // The shares rest on the template's gross of 430: 50 gives 11,63% and 180 gives 41,86%. In the
    // daily line gross stands before returns, unlike the standard print, and the last column is
    // 390 × 100 / 405 = 96,296.
    for (const char* s : {"Análise Geral de Compra e Venda", "Período: 01/03/24 até: 31/03/24",
                          "Movimento dentro do período informado", "Movimento Anual 2024", "Serviços 50,00 11,63%",
                          "Produtos Balcão 180,00 41,86%", "Venda Bruta ( + ) 430,00 100,00%",
                          "Compra Bruta X Venda Bruta: 158,14%", "Venda Bruta ( + ) 730,00 100,00%",
                          "05/03/2024 TERÇA-FEIRA 50,00 200,00 140,00 390,00 0,00 390,00 96,296"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(s))) << s << "\n" << t.toStdString();
    EXPECT_FALSE(t.contains("Internet")) << "internet captions hidden\n" << t.toStdString();
}

TEST_F(CompraVenda, InstrucaoSubstituidaSoDaSuaFigura)
{
    const QString pasta = sCaminhoSistema + "MorSQL/";
    QDir().mkpath(pasta);
    // The file name is the report's name, an underscore and the name of the label whose statement
    // it replaces. The link is by this name, so renaming the label would leave the file without
    // effect.
    QFile f(pasta + "qrFaturamentoRelatorioCompraVenda_qrlaMovPerServ.sql");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("select first 1 77 from ACEM14IT it");
    f.close();
    // Write permission for the owner alone is what makes the file acceptable. It is set explicitly
    // so that the result does not hang on the umask of the machine running the test.
    f.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    bDetectarErroSQL = true;
    ui.Clear();
    auto r = Blocos(Marco());
    // The replaced 77 runs on into the totals built from it: 77 + 200 + 115 + 25 = 417 gross and
    // 417 − 25 = 392 net. The year's services have a statement of their own and stay at 50.
    Confere(*r,
            {{"qrlaMovPerServ", "77,00"}, {"qrlaMovPerVendaBruta", "417,00"}, {"qrlaMovPerVendaLiq", "392,00"},
             {"qrlaMovAnServ", "50,00"}, {"qrlaMovPerProdBalcao", "115,00"}, {"qrlaMovPerCompBruta", "1.080,00"}},
            "replaced");
    // With the flag on, the statement shown for this figure must be the text from the file,
    // recognised by its 77, and not the built-in one.
    bool mostrada = false;
    for (const QString& m : ui.MessageTexts())
        mostrada = mostrada || (m.startsWith("[BeforePrint] SQL 14:\n") && m.contains("77"));
    EXPECT_TRUE(mostrada) << ui.MessageTexts().join("\n---\n").toStdString();

    // a file others can change is ignored
    f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::WriteGroup);
    // A new report object reads the same file again, now writable by the group, and must fall back
    // to the built-in statement and its 50.
    auto s = Blocos(Marco());
    EXPECT_EQ(s->Texto("qrlaMovPerServ"), "50,00");
}

TEST_F(CompraVenda, EntradaRuimNaoMostraNada)
{
    TfmFaturamentoRelatorioCompraVenda& f = Janela();
    // a date that is no date: refused before any statement
    Periodo("32/13/24", "31/03/24");
    EXPECT_TRUE(Visualiza().isEmpty());
    EXPECT_EQ(ui.LastMessage(), QString::fromUtf8("Valor não trata-se de um tipo data"));
    // a period of no items
    Periodo("01/01/23", "31/01/23");
    EXPECT_TRUE(Visualiza().isEmpty());
    EXPECT_EQ(ui.LastMessage(), "Nenhum registro encontrado");
    // an operation list that tries to change the statement: bound as codes, nothing matches
    Periodo("01/03/24", "31/03/24");
    teste::Filho<QLineEdit>(&f, "edOperacao")->setText("'00010') or (1=1");
    // The attempt before ended with the same message. Without this, LastMessage() could pass on
    // the old text.
    ui.Clear();
    EXPECT_TRUE(Visualiza().isEmpty());
    EXPECT_EQ(ui.LastMessage(), "Nenhum registro encontrado");
    EXPECT_TRUE(teste::Filho<QPushButton>(&f, "bbVisualizar")->isEnabled()) << "enabled again after the refusal";
    // the caption toggles the operation rule
    f.laOperacaoClick();
    EXPECT_EQ(teste::Filho<QLabel>(&f, "laOperacao")->text(), "Exceto Op.");
    EXPECT_TRUE(f.Filtro().excetoOperacao);
    // The second click brings the rule back to its first state, so the caption works as a two-way
    // switch.
    f.laOperacaoClick();
    EXPECT_EQ(teste::Filho<QLabel>(&f, "laOperacao")->text(), QString::fromUtf8("Operação"));
}

TEST_F(CompraVenda, VendedorDeOutroTipoRecusado)
{
    TfmFaturamentoRelatorioCompraVenda& f = Janela();
    teste::Roteiro r;
    // The steps for the search window are registered before the click that opens it: choose the
    // search field, type the name and press F3. CARLOS has FTIPO 'C', so the choice is refused and
    // the seller field must stay empty.
    r.Depois([](QWidget* d) {
        teste::Filho<QRadioButton>(d, "rg417")->setChecked(true);
        teste::Filho<QLineEdit>(d, "edTexto")->setText("CARLOS");
        teste::Tecla(d, Qt::Key_F3);
    });
    ui::Guard([&] { f.sbPesqVendedorClick(); });
    EXPECT_EQ(ui.LastMessage(), QString::fromUtf8("Fornecedor selecionado não é do tipo Vendedor"));
    EXPECT_TRUE(teste::Filho<QLineEdit>(&f, "edVendedorIni")->text().isEmpty());
    r.Depois([](QWidget* d) {
        teste::Filho<QRadioButton>(d, "rg417")->setChecked(true);
        teste::Filho<QLineEdit>(d, "edTexto")->setText("JOAO");
        teste::Tecla(d, Qt::Key_F3);
    });
    ui::Guard([&] { f.sbPesqVendedorClick(); });
    // An accepted seller fills both ends of the range, which limits the report to that one code.
    EXPECT_EQ(teste::Filho<QLineEdit>(&f, "edVendedorIni")->text() + "|" + teste::Filho<QLineEdit>(&f, "edVendedorFim")->text(),
              "00010|00010");
    // Fails if a window came up that the script had no steps for.
    EXPECT_TRUE(r.Inesperados().isEmpty()) << r.Inesperados().join(", ").toStdString();
}

TEST_F(CompraVenda, PeriodoEmDoisAnosEFalhaDeRotinaRastreada)
{
    // a routine that cannot run answers 0 and traces the error under its name
    TDmRelOut* m = DmRelOut();
    ASSERT_NE(m, nullptr);
    // The 0 alone could pass for a period without services. The trace entries checked next tell
    // the failure apart, and the closing entry must be written even after the exception.
    EXPECT_EQ(m->CalculaServico(QDate(2024, 3, 1), QDate(2024, 3, 31)), 0.0);
    const QStringList rastro = Rastro().filter("[CalculaServico]");
    EXPECT_EQ(rastro.filter("***INICIO").size(), 1);
    EXPECT_EQ(rastro.filter(" EXCEPTION --> ").size(), 1);
    EXPECT_EQ(rastro.filter("***FIM").size(), 1);

    // December 2023 to March 2024: the standard print's year is the first date's, the template's years are whole
    Executa(Item(1004, 1, 10, "1", "P1", "2023-06-01", 1000));
    FiltroCompraVenda f = Marco();
    f.dataIni = "01/12/23";
    auto r = Blocos(f);
    EXPECT_EQ(r->Texto("qrlaSubTitAnual"), "Movimento Anual 2023");
    EXPECT_EQ(r->Texto("qrlaMovAnProdBalcao"), "1.000,00");
    // 300 of February plus March's 115 under the standard print's counter rule.
    EXPECT_EQ(r->Texto("qrlaMovPerProdBalcao"), "415,00") << "with February's 300";
    std::unique_ptr<report::Report> fr = m->MontaFrCompraVenda(f);
    // Both years the period touches are taken whole: 1000 of 2023 plus 480 of 2024. The period
    // figure below is 300 + 180 = 480.
    EXPECT_EQ(fr->Variable("prodBalcaoAnual").toString(), "1.480,00");
    EXPECT_EQ(fr->Variable("prodBalcaoMov").toString(), "480,00");
    EXPECT_EQ(fr->Variable("titulo1").toString(), "2023");
    // the template's year figures carry the window's other conditions, the standard print's do not
    f.prodIni = f.prodFim = "S1";
    fr = m->MontaFrCompraVenda(f);
    EXPECT_EQ(fr->Variable("prodBalcaoAnual").toString(), "0,00");
    EXPECT_EQ(fr->Variable("servicoAnual").toString(), "50,00");
    r = Blocos(f);
    EXPECT_EQ(r->Texto("qrlaMovAnProdBalcao"), "1.000,00");
    EXPECT_EQ(r->Texto("qrlaMovPerProdBalcao"), "0,00");
}

TEST_F(CompraVenda, RespostaNaoDaPerguntaMostraAImpressaoPadrao)
{
    Executa("update EA set UGOUTROSRELATORIOS = 'M'");
    dm->quEmpresa.Close();
    dm->quEmpresa.Open();
    Periodo("01/03/24", "31/03/24");
    // Setting 'M' brings up the question, and "Não" must lead to the standard print. The 390,00
    // checked below tells them apart, since the template would show 430,00.
    ui.AnswerQuestion(QString::fromUtf8("Não"), QString::fromUtf8("Relatório compatíveis com 64 bits?"));
    const QString t = Visualiza();
    EXPECT_TRUE(t.contains("Movimento Anual 2024")) << t.toStdString();
    EXPECT_TRUE(t.contains(QString::fromUtf8("Venda Bruta 390,00 100,00"))) << t.toStdString();
    // The queued answer was used, which proves that the question was really asked.
    EXPECT_EQ(ui.Pending(), 0);
}

TEST_F(CompraVenda, ImprimirSemVisualizar)
{
    // An empty name means that no printer was found. The test needs that case, because with a
    // printer present the click would send a real job.
    if (!report::ResolvePrinter({}).isEmpty()) GTEST_SKIP() << "a printer is installed: nothing is sent to it";
    TfmFaturamentoRelatorioCompraVenda& f = Janela();
    Periodo("01/03/24", "31/03/24");
    teste::Filho<QPushButton>(&f, "bbImprimir")->click();
    EXPECT_TRUE(ui.LastMessage().startsWith("Nenhuma impressora instalada")) << ui.LastMessage().toStdString();
    const QStringList pdfs = QDir(Pasta() + "Impressoes/").entryList({"*.pdf"});
    // Without a printer the print is still kept as a PDF in the folder, exactly one per click, and
    // its figures are read back like those of the preview.
    ASSERT_EQ(pdfs.size(), 1);
    const QString t = apoio::Texto(Pasta() + "Impressoes/" + pdfs.first()).simplified();
    EXPECT_TRUE(t.contains(QString::fromUtf8("Compra Líquida 940,00 87,04"))) << t.toStdString();
    EXPECT_TRUE(teste::Filho<QPushButton>(&f, "bbImprimir")->isEnabled());
}

TEST_F(CompraVenda, ExibicaoDasInstrucoesDasRotinasPeloNome)
{
    FiltroCompraVenda f = Marco();
    // The internet switch is needed for the CalculaProdutosInternet statement to be among those
    // shown.
    f.internet = true;
    bDetectarErroSQL = true;
    ui.Clear();
    std::unique_ptr<report::Report> r = DmRelOut()->MontaFrCompraVenda(f);
    bDetectarErroSQL = false;
    QStringList cabecalhos;
    // The first line of each message names the statement and the rest is its text, so the headings
    // are compared without tying the test to the SQL.
    for (const QString& m : ui.MessageTexts())
        cabecalhos << m.section('\n', 0, 0);
    for (const char* c : {"[BeforePrint] SQL CalculaServico:", "[BeforePrint] SQL CalculaProdutosInternet:",
                          "[BeforePrint] SQL CalculaFreteCompra:", "[BeforePrint] SQL 25:", "[BeforePrint] SQL 29:"})
        EXPECT_TRUE(cabecalhos.contains(c)) << c << "\n" << cabecalhos.join("\n").toStdString();
    EXPECT_EQ(cabecalhos.count("[BeforePrint] SQL CalculaServico:"), 2) << "the period and the years";
    EXPECT_EQ(r->Variable("prodInternetMov").toString(), "30,00");
    EXPECT_EQ(r->Variable("prodBalcaoMov").toString(), "150,00") << "110 + 40, the internet product apart";
}

} // namespace
