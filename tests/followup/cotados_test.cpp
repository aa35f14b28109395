// The quoted-but-not-sold items: the window's filters as bound conditions, the ABC curve, the grouped lost
// sales of the print and the entry the sales rules call through Mor3Out70.
#include "ApoioAcompanhamento.h"
#include "auxiliary/uDataOut.h"
#include "auxiliary/uDmOut.h"
#include "core/uSessao.h"
#include "followup/uVendasCotado.h"
#include "platform/db/Field.h"
#include "platform/os/Printers.h"
#include "platform/os/Settings.h"
#include "platform/siblings/Siblings.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/Edits.h"
#include "platform/ui/Guard.h"
#include "support/ApoioBusca.h"
#include "support/VisualizadorTeste.h"
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QString>
#include <QStringList>

namespace {

// Builds the insert of one quoted item. TOTAL_UNIT is worked out from the two numbers (4 at 5
// gives 20), LXID is 'C' on each row, and an empty obs is stored as null, which is how an item
// counts as not justified. The texts go between quotes as they are, so they must hold no
// apostrophe.
QString Item(const char* codigo, int cod, const char* pedido, const char* data, double qtd, double valor,
             const char* obs, const char* vendedor, const char* cliente, const char* operador = "ANA")
{
    // Each arg fills the lowest marker still left, so the calls must follow the markers' order.
    // The ninth marker brings its own quotes or the bare word null, which is why it has none here.
    // Doubles are written with a decimal point whatever the locale, as SQL needs.
    return QString("insert into AVEC85LX (CODIGO, COD, NUMERO_PEDIDO, LXID, DATA_EMISSAO, QUANTIDADE, VALOR, "
                   "TOTAL_UNIT, OBS, FOCODIGOVENDEDOR, CLCODIGO, OPERADOR) values ('%1', %2, '%3', 'C', '%4', %5, %6, "
                   "%7, %8, '%9', '%10', '%11')")
        .arg(codigo).arg(cod).arg(pedido).arg(data).arg(qtd).arg(valor).arg(qtd * valor)
        .arg(*obs ? QString("'%1'").arg(QString::fromUtf8(obs)) : QString("null")).arg(vendedor).arg(cliente).arg(operador);
}

// Four items in three orders, spread so that each filter picks a different subset: two sellers,
// client codes on both sides of 00009, and two items without a justification. CARLOS is of type C
// and is there to be refused as a seller. PVITEMCOTADO starts as 'N', so a search without a seller
// is allowed until a test changes it.
QStringList FixtureCotados()
{
    return {
        "update EA set NOME = 'Loja Teste', CICCGC = '12.345.678/0001-90', PVITEMCOTADO = 'N' where CODIGO = '01'",
        "insert into AUGC0501 (FCOD, FNOME, FTIPO) values ('00010', 'JOAO VENDEDOR', 'V')",
        "insert into AUGC0501 (FCOD, FNOME, FTIPO) values ('00020', 'PEDRO VENDEDOR', 'V')",
        "insert into AUGC0501 (FCOD, FNOME, FTIPO) values ('00030', 'CARLOS CLIENTE', 'C')",
        "insert into ACEC1101 (CODIGO, DESCRICAO) values ('P1', 'PARAFUSO')",
        "insert into ACEC1101 (CODIGO, DESCRICAO) values ('P2', 'PORCA')",
        Item("P1", 1, "000011", "2024-03-05", 1, 10, "", "00010", "00001"),
        Item("P2", 2, "000011", "2024-03-05", 4, 5, "Preço", "00010", "00005"),
        Item("P1", 3, "000012", "2024-03-06", 2, 10, "", "00020", "00010"),
        Item("P2", 4, "000013", "2024-03-06", 1, 5, "Estoque", "00020", "00009"),
    };
}

// The tests share one window through the global fmVendasCotado. The helpers open it at first use
// and then go on with the same one, so what a test types stays in force from one search to the
// next until it is cleared.
class Cotados : public teste::SessaoAcompanhamento {
protected:
    void SetUp() override { Abre(FixtureCotados()); }
    void TearDown() override
    {
        if (fmVendasCotado) fmVendasCotado->Close();
        // No event loop runs between tests, so a deletion posted by the close would stay pending.
        // It is delivered here, before the base class takes down the session the window works on.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        teste::SessaoAcompanhamento::TearDown();
    }
    // Opens the window through the dispatcher when there is none and returns the open one
    // otherwise. EXPECT is used because the ASSERT macros cannot leave a function that returns a
    // value.
    TfmVendasCotado& Janela()
    {
        if (!fmVendasCotado) ShowJanelaOut("fmVendasCotado");
        EXPECT_NE(fmVendasCotado, nullptr);
        return *fmVendasCotado;
    }
    // Finds a control by its object name. Going through Janela, the first call of a test also
    // opens the window, so data and company settings the window reads on opening must be changed
    // before it.
    template <class W> W* C(const char* nome) { return teste::Filho<W>(&Janela(), nome); }
    // Reads the search's result as "order/product" texts, for instance "000011/P1". It runs the
    // data set to its end, so a later reader has to start again with First.
    QStringList Linhas()
    {
        QStringList r;
        db::DataSet& q = Janela().quVendasCotado;
        for (q.First(); !q.Eof(); q.Next())
            r << q.FieldByName("NUMERO_PEDIDO").AsString() + "/" + q.FieldByName("CODIGO").AsString();
        // Sorted, so the filter tests compare which items were found and do not depend on the
        // order of the query.
        r.sort();
        return r;
    }
    // Runs the search inside the guard, so that a refused search comes back to the test, which
    // then reads the reason from ui.LastMessage().
    void Pesquisa() { ui::Guard([this] { Janela().PesquisaProdutoCotados(); }); }
};

// Checks the curve function alone, without window or database. The limits are percentages of the
// total. With 100, 60 and 40 the shares are 50, 30 and 20: the first row brings A to exactly 50,
// which does not yet pass the limit, so the second is also A, and the third falls to B.
TEST(CurvaAbc, CadaClasseTomaLinhasAtePassarDoSeuLimite)
{
    struct Caso {
        std::vector<double> quantidades;
        double limites[5];
        QStringList classes;
    };
    // In the second case 50 passes A's limit of 40, so the next row goes to B; its 30 equals B's
    // limit and the third row is back in A. The last case has a total of 0, where no share can be
    // divided out, and both rows must still get a class.
    const Caso casos[] = {
        {{100, 60, 40}, {50, 30, 20, 0, 0}, {"A", "A", "B"}},
        // an exhausted class takes a row again once the class sum reaches its limit (the rules' first test)
        {{50, 30, 10, 10}, {40, 30, 20, 10, 0}, {"A", "B", "A", "A"}},
        {{0, 0}, {50, 30, 20, 0, 0}, {"A", "A"}},
    };
    for (const Caso& c : casos) {
        double total = 0;
        for (double q : c.quantidades) total += q;
        const std::vector<LinhaCurva> r = CurvaABC(c.quantidades, total, c.limites);
        QStringList classes;
        for (const LinhaCurva& l : r) classes << l.classe;
        EXPECT_EQ(classes, c.classes) << classes.join(",").toStdString();
    }
    // The figures of the first case: 100 of 200 is 50, 60 of 200 is 30, and the last row's running
    // sum closes at 100.
    const double limites[5] = {50, 30, 20, 0, 0};
    const std::vector<LinhaCurva> r = CurvaABC({100, 60, 40}, 200, limites);
    EXPECT_DOUBLE_EQ(r[0].percentual, 50);
    EXPECT_DOUBLE_EQ(r[1].percentual, 30);
    EXPECT_DOUBLE_EQ(r[2].acumulado, 100);
}

// Tries the filters one after another in the same window. Each is put back to its neutral value
// before the next, so that a result comes from a single filter.
TEST_F(Cotados, FiltrosDaJanela)
{
    // The label's text is the switch between every seller and the one in the list, so setting it
    // stands for the user changing that mode.
    C<QLabel>("laVendedor")->setText("Todos Vendedores");
    Pesquisa();
    EXPECT_EQ(Linhas().size(), 4);
    // Both ends of the range belong to it: clients 00001, 00005 and 00009 stay and 00010 drops
    // out, taking 000012/P1 with it.
    C<QLineEdit>("edCliIni")->setText("00001");
    C<QLineEdit>("edCliFim")->setText("00009");
    Pesquisa();
    EXPECT_EQ(Linhas(), (QStringList{"000011/P1", "000011/P2", "000013/P2"}));
    C<QLineEdit>("edCliIni")->clear();
    C<QLineEdit>("edCliFim")->clear();
    // a seller chosen in the list but "Todos Vendedores": every seller
    C<ui::DBLookupComboBox>("dblcVendedor")->SetKeyValue("00010");
    Pesquisa();
    EXPECT_EQ(Linhas().size(), 4);
    // The key chosen above is still in the list; changing the label alone brings it into force and
    // leaves the two items of seller 00010.
    C<QLabel>("laVendedor")->setText("Vendedor");
    Pesquisa();
    EXPECT_EQ(Linhas(), (QStringList{"000011/P1", "000011/P2"}));
    C<QLabel>("laVendedor")->setText("Todos Vendedores");
    // Selects the items whose OBS is null. The sellers are back to all, so one item of each seller
    // is expected.
    C<QComboBox>("cbJustificativa")->setCurrentText(QString::fromUtf8("Apenas Não Justificado"));
    Pesquisa();
    EXPECT_EQ(Linhas(), (QStringList{"000011/P1", "000012/P1"}));
    C<QComboBox>("cbJustificativa")->setCurrentText(QString::fromUtf8("Estoque"));
    Pesquisa();
    EXPECT_EQ(Linhas(), (QStringList{"000013/P2"}));
    C<QComboBox>("cbJustificativa")->setCurrentText("Todos");
    // The quotes and the "or" must be looked for as plain text. No operator has such a name, so
    // nothing is found; as part of the instruction the same text would have let rows through.
    C<QLineEdit>("edOperador")->setText("%' or '1'='1");
    Pesquisa();
    EXPECT_TRUE(Linhas().isEmpty());
    C<QLineEdit>("edOperador")->clear();
    C<QComboBox>("cbJustificativa")->setCurrentText("");
    // Forgets earlier messages, so the one read below can only come from this search.
    ui.Clear();
    Pesquisa();
    EXPECT_EQ(ui.LastMessage(), QString::fromUtf8("Justificativa Inválida"));
}

// With PVITEMCOTADO at 'S' a search for one seller with none chosen is refused. The label has to
// say "Vendedor", since the other caption asks for all sellers.
TEST_F(Cotados, VendedorObrigatorioSobPVITEMCOTADO)
{
    Executa("update EA set PVITEMCOTADO = 'S'");
    // The company row was read when the session opened; without reopening the data set the program
    // would go on seeing 'N'.
    dm->quEmpresa.Close();
    dm->quEmpresa.Open();
    C<QLabel>("laVendedor")->setText("Vendedor");
    // A null key means no seller chosen in the list.
    C<ui::DBLookupComboBox>("dblcVendedor")->SetKeyValue(QVariant());
    Pesquisa();
    EXPECT_EQ(ui.LastMessage(), QString::fromUtf8("Vendedor Inválido"));
}

// The same curve through the window: the quantities 100, 60 and 40 add up to 200 and the limits
// come from the number fields. P1 appears in two orders and keeps two rows, so the curve is made
// by item and not by product.
TEST_F(Cotados, CurvaAbcNaJanela)
{
    Executa("delete from AVEC85LX");
    Executa(Item("P1", 1, "000021", "2024-03-05", 100, 1, "", "00010", "00001"));
    Executa(Item("P2", 2, "000021", "2024-03-05", 60, 1, "", "00010", "00001"));
    Executa(Item("P1", 3, "000022", "2024-03-05", 40, 1, "", "00010", "00001"));
    C<QLabel>("laVendedor")->setText("Todos Vendedores");
    C<QCheckBox>("ckCurvaAbc")->setChecked(true);
    C<ui::NumberEdit>("edCurvaA")->SetValue(50);
    C<ui::NumberEdit>("edCurvaB")->SetValue(30);
    C<ui::NumberEdit>("edCurvaC")->SetValue(20);
    Pesquisa();
    // Not sorted here: the running sum has a meaning only in row order, so the order itself is
    // part of the check. The curve is read from cdsProdutoCotado, while the filter tests read
    // quVendasCotado.
    QStringList r;
    db::DataSet& t = Janela().cdsProdutoCotado;
    for (t.First(); !t.Eof(); t.Next())
        r << QString("%1 %2 %3").arg(t.FieldByName("ABCPERC").AsFloat()).arg(t.FieldByName("ABCACUMULADO").AsFloat())
                 .arg(t.FieldByName("CURVAABC").AsString());
    EXPECT_EQ(r, (QStringList{"50 50 A", "30 80 A", "20 100 B"}));
}

// Items under the order number "00000" are the lost sales. The two of P1 must be printed as one
// line with 3 + 2 = 5 pieces, so three records give a total of 2.
TEST_F(Cotados, VendasPerdidasAgrupadasPorProdutoNaImpressao)
{
    Executa("delete from AVEC85LX");
    // The third decimal shows where the rounding happens. Five pieces at 10.004 would come to
    // 50.02, but the print has 10,00 and 50,00, so the price is rounded to cents before it is
    // multiplied. With the 12,50 of P2 the sum is 62,50.
    Executa(Item("P1", 1, "00000", "2024-03-05", 3, 10.004, "", "00010", "00001"));
    Executa(Item("P2", 2, "00000", "2024-03-05", 2.5, 5, "", "00010", "00001"));
    Executa(Item("P1", 3, "00000", "2024-03-06", 2, 10.004, "", "00010", "00001"));
    C<QLabel>("laVendedor")->setText("Todos Vendedores");
    C<ui::DateEdit>("edDtEntIni")->SetDate(QDate(2024, 3, 1));
    C<ui::DateEdit>("edDtEntFim")->SetDate(QDate(2024, 3, 31));
    // The range must be "00000" at both ends for the grouping to hold; the second preview below
    // shows what happens without it.
    C<QLineEdit>("edPedidoIni")->setText("00000");
    C<QLineEdit>("edPedidoFim")->setText("00000");
    C<QCheckBox>("ckAgruparVendasPerdidas")->setChecked(true);
    C<QComboBox>("cbOrdenacao")->setCurrentText("Quantidade");
    // The click runs inside the helper, which hands back the PDF shown by the viewer; an empty
    // path means that none came.
    const QString pdf = test::PdfDoVisualizador(Pasta(), [this] { C<QPushButton>("bbVisualizar")->click(); });
    ASSERT_FALSE(pdf.isEmpty());
    // Runs of blanks and line ends become one space, so a printed row can be compared as one text
    // whatever the spacing of its columns.
    const QString t = apoio::Texto(pdf).simplified();
    for (const char* s : {"Produtos Cotados", "Viz16", "Período de: 01/03/24",
                          " - Agrupar Vendas Perdidas pelo Código do Produto", "P1 PARAFUSO 5 10,00 50,00",
                          "P2 PORCA 2,5 5,00 12,50", "Total Registros 2", "62,50"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(s))) << s << "\n" << t.toStdString();
    // The header names the alternative field by its caption and a colon; with no field chosen not
    // even the first field of the list may appear there.
    EXPECT_FALSE(t.contains(dm->DataSetPorNome("quVenda")->Fields(0).Caption() + ":")) << "no field chosen, none named";
    // with an empty order range the grouping box is cleared by the preview
    C<QLineEdit>("edPedidoIni")->clear();
    C<QLineEdit>("edPedidoFim")->clear();
    // The PDF itself is of no interest this time; the preview is run for its effect on the check
    // box.
    test::PdfDoVisualizador(Pasta(), [this] { C<QPushButton>("bbVisualizar")->click(); });
    EXPECT_FALSE(C<QCheckBox>("ckAgruparVendasPerdidas")->isChecked());
}

// No helper is called before the dispatcher, so the pointer is still null at that moment and a
// window found afterwards was opened by the call.
TEST_F(Cotados, ItemDoMenuAbreAJanelaPeloMor3Out70)
{
    // the menu item "Justificar Cotações" calls the sibling's window dispatcher
    RegistrarEntradasOut();
    QVariantList a{QString("fmVendasCotado")};
    siblings::Call("Mor3Out70", "ShowJanelaOut", a);
    ASSERT_NE(fmVendasCotado, nullptr);
    EXPECT_TRUE(fmVendasCotado->isVisible());
    EXPECT_EQ(fmVendasCotado->windowTitle(), "Produtos Cotados");
}

// The entry opens the window, fills the filters and runs the search by itself: the rows are read
// below without a call to Pesquisa.
TEST_F(Cotados, AbrirCotacaoJustificarPeloMor3Out70)
{
    RegistrarEntradasOut();
    QVariantList a{QString("00010"), QString()};
    siblings::Call("Mor3Out70", "AbrirCotacaoJustificar", a);
    // Must come before the first C call, since that helper would open a window of its own and hide
    // a call that did nothing.
    ASSERT_NE(fmVendasCotado, nullptr);
    EXPECT_EQ(C<ui::DBLookupComboBox>("dblcVendedor")->KeyValue().toString(), "00010");
    // The range ends yesterday, so today's quotations are left out; the items of 2024 fall inside
    // it.
    EXPECT_EQ(C<ui::DateEdit>("edDtEntFim")->Date(), QDate::currentDate().addDays(-1));
    EXPECT_EQ(C<QComboBox>("cbJustificativa")->currentText(), "Todos");
    EXPECT_EQ(Linhas(), (QStringList{"000011/P1", "000011/P2"}));
}

// The alternative field belongs to the order and not to the item, so the filter reaches the items
// through their order's row in AVEC8501.
TEST_F(Cotados, CampoDoPedidoContemOValorDigitado)
{
    // The fixture has items without order rows. Two orders are added, of which only 000011
    // contains the text "11".
    Executa("insert into AVEC8501 (NUMERO_PEDIDO, AUX2, OPERACAO, CODIGO_CLIENTE, OPERADOR) values ('000011', '1', "
            "'00000', '00001', 'MARIA')");
    Executa("insert into AVEC8501 (NUMERO_PEDIDO, AUX2, OPERACAO, CODIGO_CLIENTE, OPERADOR) values ('000012', '1', "
            "'00000', '00010', 'ANA')");
    C<QLabel>("laVendedor")->setText("Todos Vendedores");
    // the list shows the field's caption
    const QString legenda = dm->DataSetPorNome("quVenda")->FieldByName("NUMERO_PEDIDO").Caption();
    C<QComboBox>("cbCampos")->setCurrentText(legenda);
    // A caption missing from the list could leave the box as it was, and the search would then run
    // unfiltered; this stops the test first.
    ASSERT_EQ(C<QComboBox>("cbCampos")->currentText(), legenda);
    // If caption and column name were equal, the test could not tell whether the caption is turned
    // back into the column.
    ASSERT_NE(legenda, "NUMERO_PEDIDO");
    C<QLineEdit>("edAlternativo")->setText("11");
    Pesquisa();
    EXPECT_EQ(Linhas(), (QStringList{"000011/P1", "000011/P2"})) << "the order's number contains the text";
    ui.Clear();
    // Again text with quotes, this time through the contains condition: it must match no order and
    // also raise no error.
    C<QLineEdit>("edAlternativo")->setText("%' or '1'='1");
    Pesquisa();
    EXPECT_TRUE(Linhas().isEmpty());
    EXPECT_TRUE(ui.MessageTexts().isEmpty()) << "no error";
}

// The seller search opens a dialog and checks the type of the person picked. A refusal must leave
// the earlier choice in place, which is why 00020 is set first.
TEST_F(Cotados, VendedorDeOutroTipoRecusadoELegendaDaFaixaDePedidos)
{
    TfmVendasCotado& f = Janela();
    C<ui::DBLookupComboBox>("dblcVendedor")->SetKeyValue("00020");
    teste::Roteiro r;
    // The step has to be queued before the click, because the click does not return until the
    // search dialog is closed. The script then picks CARLOS, of type C, in that dialog.
    r.Depois([](QWidget* d) {
        teste::Filho<QRadioButton>(d, "rg417")->setChecked(true);
        teste::Filho<QLineEdit>(d, "edTexto")->setText("CARLOS");
        teste::Tecla(d, Qt::Key_F3);
    });
    ui::Guard([&f] { f.sbPesqVendedorClick(); });
    EXPECT_EQ(ui.LastMessage(), QString::fromUtf8("Fornecedor selecionado não é do tipo Vendedor"));
    EXPECT_EQ(C<ui::DBLookupComboBox>("dblcVendedor")->KeyValue().toString(), "00020") << "the seller kept";
    r.Depois([](QWidget* d) {
        teste::Filho<QRadioButton>(d, "rg417")->setChecked(true);
        teste::Filho<QLineEdit>(d, "edTexto")->setText("JOAO");
        teste::Tecla(d, Qt::Key_F3);
    });
    ui::Guard([&f] { f.sbPesqVendedorClick(); });
    EXPECT_EQ(C<ui::DBLookupComboBox>("dblcVendedor")->KeyValue().toString(), "00010");
    // Any dialog that came up without a step waiting for it is listed here.
    EXPECT_TRUE(r.Inesperados().isEmpty()) << r.Inesperados().join(", ").toStdString();
    // leaving "até" of the order range with both fields "00000" ticks the grouping
    C<QLineEdit>("edPedidoIni")->setText("00000");
    C<QLineEdit>("edPedidoFim")->setText("00000");
    // Setting the text from code does not send editingFinished, so the signal is sent by hand to
    // stand for leaving the field.
    emit C<QLineEdit>("edPedidoFim")->editingFinished();
    EXPECT_TRUE(C<QCheckBox>("ckAgruparVendasPerdidas")->isChecked());
}

// The print button must give its output without asking for a printer. The folder setting turns
// that output into a PDF the test can read.
TEST_F(Cotados, ImprimirVaiDiretoAImpressora)
{
    // With a real printer on the station the click could put paper out, so the test is skipped
    // there.
    if (!os::PrinterNames().isEmpty()) GTEST_SKIP() << "há impressoras nesta estação";
    os::WriteSetting("Relatorios/PastaImpressao", Pasta() + "impressos");
    C<QLabel>("laVendedor")->setText("Todos Vendedores");
    C<QCheckBox>("ckAgruparVendasPerdidas")->setChecked(true);
    C<QPushButton>("bbImprimir")->click();
    // Removed right after the click and before the first check, so that a failing check cannot
    // leave the setting behind for other tests.
    os::DeleteSetting("Relatorios/PastaImpressao");
    for (const auto& s : ui.History()) EXPECT_NE(s.kind, ui::PromptKind::Printer) << "no print dialog";
    EXPECT_FALSE(C<QCheckBox>("ckAgruparVendasPerdidas")->isChecked()) << "no \"00000\" order range: no grouping";
    const QStringList pdfs = QDir(Pasta() + "impressos").entryList({"*.pdf"});
    // Stops here unless there is exactly one file, as the next step takes the first of the list.
    ASSERT_EQ(pdfs.size(), 1);
    const QString t = apoio::Texto(Pasta() + "impressos/" + pdfs[0]).simplified();
    for (const char* x : {"Produtos Cotados", "Viz16", "Total Registros 4", "  Vendedor:Todos  "})
        EXPECT_TRUE(t.contains(QString::fromUtf8(x).simplified())) << x << "\n" << t.toStdString();
}

} // namespace
