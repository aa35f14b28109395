// The invoicing window as the clerk uses it: opened from its menu item, the queue searched, the order
// generated, the additional data typed and stored on leaving; the hand-over of the order window finds the
// exact order.
#include "BancoNotaFiscal.h"
#include "invoicing/uNotaFiscal.h"
#include "core/uJanelasModulo.h"
#include "platform/db/Errors.h"
#include "sales/uServicosVendas.h"
#include <QAbstractItemModel>
#include <QAction>
#include <QColor>
#include <QHeaderView>
#include <QFontMetrics>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QTimer>
#include <functional>
#include "platform/ui/DBGrid.h"
#include <QLineEdit>
#include <QLocale>
#include <QRegularExpression>
#include <QPushButton>
#include <QtTest/QTest>

namespace {

// Drives the real window over the database fixture it inherits: Abre opens it, C reaches its
// widgets by object name, and the SQL helpers read back what was stored. Questions and messages go
// through tela, where a test queues its answer before the click that raises the question.
class Janela : public BancoNotaFiscal {
public:
    // The window goes first, so its Regras and their datasets are gone before the base fixture's
    // TearDown runs. fmNotaFiscal is null when no window is open.
    void TearDown() override
    {
        if (fmNotaFiscal)
            delete fmNotaFiscal;
        BancoNotaFiscal::TearDown();
    }
    // findChild matches both the type and the whole object name, at any depth. A miss is reported
    // under its name and null is returned, since ASSERT_NE cannot be used in a function that
    // returns a value; callers dereference the result at once, so a widget renamed in the window
    // must be renamed here too.
    template <class W>
    static W* C(TfmNotaFiscal& f, const char* nome)
    {
        W* w = f.findChild<W*>(nome);
        EXPECT_NE(w, nullptr) << nome;
        return w;
    }
    // Opens the window by its class name through the module opener, which leaves it in the global
    // fmNotaFiscal. The reference is good only until that window is destroyed.
    TfmNotaFiscal& Abre()
    {
        AbrirJanelaModulo("TfmNotaFiscal", ModoJanela::PrimeiroUso, "Emissão de Nota Fiscal");
        EXPECT_NE(fmNotaFiscal, nullptr);
        return *fmNotaFiscal;
    }
};

TEST_F(Janela, MenuAbrePesquisaGeraEGuardaDadosAdicionais)
{
    Executa("insert into AUGC0501 (FCOD, FNOME, FTIPO) values ('T0001', 'Rápido Sul', 'T')");
    TfmNotaFiscal& f = Abre();
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(f.windowTitle(), "Ruv50 - Emissão de Nota Fiscal");
    QTest::keyClicks(C<QLineEdit>(f, "edTexto"), "00042");
    C<QPushButton>(f, "bbPesquisar")->click();
    EXPECT_EQ(C<QLabel>(f, "laRegEnc")->text(), "Núm. Pedidos: 1");
    // The answer has to be queued before the click, because the question comes up while click() is
    // still running. Pending() at 0 afterwards shows that it was asked and the answer used up.
    tela->AnswerQuestion("Sim", "Deseja Gerar Nota Fiscal do Pedido de Venda \"00042\" ?");
    C<QPushButton>(f, "bbGeraNota")->click();
    EXPECT_EQ(tela->Pending(), 0);
    // One order becomes two invoices here, and once generated it leaves the queue, so the label
    // falls from 1 to 0.
    EXPECT_EQ(f.Regras.qnota.RecordCount(), 2);
    EXPECT_EQ(C<QLabel>(f, "laRegEnc")->text(), "Núm. Pedidos: 0");
    // both invoices' receivables: the order's term 01 in two instalments each
    EXPECT_EQ(Conta("select count(distinct NUMERO_DOCUMENTO) from ACRC5001"), 2);
    EXPECT_EQ(Titulos(), 4);
    f.grab().save(qEnvironmentVariable("MOR3_BUILD_DIR") + "/ui-nota-fiscal.png");   // for a person to look at

    // The edits go to the current record, so the cursor is put on the first invoice, document 1.
    // Document 2 is read at the end to show that it kept its own text.
    f.Regras.qnota.First();
    QTest::keyClicks(C<QLineEdit>(f, "dbedTransportadora"), "T0001");
    // keyClicks adds to what the field already holds: "ENTREGAR CEDO" becomes "ENTREGAR CEDO -
    // FRAGIL".
    QTest::keyClicks(C<QLineEdit>(f, "dbedObservacao"), " - FRAGIL");
    // Leaving is what stores the typed data. The checks after it read the table and not the
    // dataset, so an edit left unposted would fail them.
    C<QPushButton>(f, "bbSair")->click();
    EXPECT_EQ(Valor("select TRANSPORTADORA from ACEM1401 where DOCUMENTO = 1").toString(), "T0001");
    EXPECT_EQ(Valor("select OBSERVACAO_NF from ACEM1401 where DOCUMENTO = 1").toString(), "ENTREGAR CEDO - FRAGIL");
    EXPECT_EQ(Valor("select OBSERVACAO_NF from ACEM1401 where DOCUMENTO = 2").toString(), "ENTREGAR CEDO");
}

// The generated invoices' grid shows its coded columns' texts whole: "Tipo" reads "Saída", "Situação" "OK".
TEST_F(Janela, NotasGeradasMostramTipoESituacaoInteiros)
{
    TfmNotaFiscal& f = Abre();
    QTest::keyClicks(C<QLineEdit>(f, "edTexto"), "00042");
    C<QPushButton>(f, "bbPesquisar")->click();
    tela->AnswerQuestion("Sim", "Deseja Gerar Nota Fiscal do Pedido de Venda \"00042\" ?");
    C<QPushButton>(f, "bbGeraNota")->click();
    ui::DBGrid* notas = C<ui::DBGrid>(f, "dbgdNota");
    ASSERT_GT(notas->model()->rowCount(), 0);
    // Measured with the grid's own font, so the check holds whatever font the machine gives it.
    const QFontMetrics medida(notas->font());
    int vistas = 0;
    for (int c = 0; c < notas->model()->columnCount(); ++c) {
        const QString titulo = notas->model()->headerData(c, Qt::Horizontal).toString();
        // Both texts a coded column can show are listed, so the width is checked even for those
        // absent from the rows, such as "Entrada". Other columns get an empty list and are passed
        // over.
        const QStringList textos = titulo == "Tipo" ? QStringList{QString::fromUtf8("Saída"), "Entrada"}
                                   : titulo == QString::fromUtf8("Situação") ? QStringList{"Cancelada", "OK"}
                                                                            : QStringList{};
        // Adds 1 for a column found by its title. The total must be 2, or a changed title would
        // let the loop pass without measuring anything.
        vistas += !textos.isEmpty();
        // Eight pixels are allowed for the cell's margins: a text 40 wide needs a column of at
        // least 48.
        for (const QString& texto : textos)
            EXPECT_LE(medida.horizontalAdvance(texto) + 8, notas->columnWidth(c)) << titulo.toStdString() << ": "
                                                                                   << texto.toStdString();
    }
    EXPECT_EQ(vistas, 2);
    EXPECT_EQ(notas->model()->index(0, 0).data().toString(), QString::fromUtf8("Saída"));
}

// "Impostos" shows the invoice's tax box: every figure with its cents ("Valor Tot.Produtos" of an order
// worth 350 reads "350,00"; the taxes that are zero read "0,00").
TEST_F(Janela, ImpostosMostramOsValoresComCentavos)
{
    TfmNotaFiscal& f = Abre();
    QTest::keyClicks(C<QLineEdit>(f, "edTexto"), "00042");
    C<QPushButton>(f, "bbPesquisar")->click();
    tela->AnswerQuestion("Sim", "Deseja Gerar Nota Fiscal do Pedido de Venda \"00042\" ?");
    C<QPushButton>(f, "bbGeraNota")->click();
    ASSERT_GT(f.Regras.qnota.RecordCount(), 0);
    f.Regras.qnota.First();
    // The button switches the same dbed edits from the additional data to the tax box and then
    // offers the way back, hence its new caption. From here on the edits' names do not tell what
    // they show: dbedEspecie holds the products' total.
    C<QPushButton>(f, "bbOutrosDados")->click();
    ASSERT_EQ(C<QPushButton>(f, "bbOutrosDados")->text(), "Dados Adicionais");
    // An optional minus, digits with dots for thousands, a comma and exactly two decimals:
    // "350,00" and "1.234,50" match, "350" and "350,5" do not. An empty field fails too.
    const QRegularExpression centavos("^-?[0-9.]+,[0-9]{2}$");
    for (const char* e : {"dbedTransportadora", "dbedObservacao", "dbedMensagem", "dbedPlaca", "dbedEspecie",
                          "dbedVolume", "dbedMarca", "dbedDataSaida", "dbedPesoBruto", "dbedPesoLiq", "dbedRefNF",
                          "dbedHora"}) {
        const QString texto = C<QLineEdit>(f, e)->text();
        EXPECT_TRUE(centavos.match(texto).hasMatch()) << e << ": " << texto.toStdString();
    }
    const double produtos = f.Regras.qnota.FieldByName("TOTAL_PRODUTOS").AsFloat();
    // The locale is named outright so that the expected text does not follow the machine's
    // settings: 350 gives "350,00".
    EXPECT_EQ(C<QLineEdit>(f, "dbedEspecie")->text(), QLocale(QLocale::Portuguese, QLocale::Brazil).toString(produtos, 'f', 2));
}

// Order 000420 begins with 00042, so a search by prefix would find both. Only the exact number may
// be invoiced: 00042 ends with IMPRESSO_NF "S" and 000420 stays "N".
TEST_F(Janela, EntregaDoPedidoGeraOPedidoExato)
{
    Pedido("000420");
    Item("000420", 1, "P1", 1, 5.00);
    tela->AnswerQuestion("Sim", "Deseja Gerar Nota Fiscal do Pedido de Venda \"00042\" ?");
    ServicosVendas().TfmNotaFiscal("00042");
    EXPECT_EQ(Valor("select IMPRESSO_NF from AVEC8501 where NUMERO_PEDIDO = '00042'").toString(), "S");
    EXPECT_EQ(Valor("select IMPRESSO_NF from AVEC8501 where NUMERO_PEDIDO = '000420'").toString(), "N");
    tela->Clear();
    // An order that is not in the queue ends in EAbort after its message. The log was cleared just
    // before, so LastMessage can only come from this call.
    EXPECT_THROW(AbreNotaFiscal(0, "00099"), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), "Pedido 00099 não está na fila de impressão.");
    tela->Clear();
}

// No order matches 77777, so generating offers to issue a sales order instead. Answering "Não"
// must end in the message and leave no invoice row; the message is looked for among all those
// shown, whatever its position.
TEST_F(Janela, FilaVaziaPerguntaPeloPedidoENaoGeraNada)
{
    TfmNotaFiscal& f = Abre();
    QTest::keyClicks(C<QLineEdit>(f, "edTexto"), "77777");
    C<QPushButton>(f, "bbPesquisar")->click();
    tela->AnswerQuestion("Não", "Deseja emitir pedido de venda para gerar nota fiscal?");
    C<QPushButton>(f, "bbGeraNota")->click();
    EXPECT_TRUE(tela->MessageTexts().contains("Não há pedido de venda selecionado na fila de impressão."));
    EXPECT_EQ(Conta("select count(*) from ACEM1401"), 0);
    tela->Clear();
}

// The queue's grids: a click on a title goes to the shared title-click service (the order queue searched first
// when it is closed), and in the sales view an order with a load sequence is painted sky blue.
TEST_F(Janela, FilaComCargaEmAzulETituloPeloServicoDasGrades)
{
    // A second order, which gets no load sequence, gives the painting check a row that must stay
    // plain.
    Pedido("00043");
    Item("00043", 1, "P1", 1, 5.00);
    TfmNotaFiscal& f = Abre();
    ui::DBGrid* pedidos = C<ui::DBGrid>(f, "dbgdNotaFiscalPedido");
    const QString pergunta = "Deseja inserir nova coluna, alterar propriedades ou voltar ao padrão?";
    ASSERT_FALSE(f.Regras.quPedido.Active());
    tela->AnswerQuestion("Cancelar", pergunta);
    // Emitting the header's signal reaches the same slots as a click on the title, without working
    // out a mouse position.
    emit pedidos->horizontalHeader()->sectionClicked(1);
    EXPECT_TRUE(f.Regras.quPedido.Active()) << "searched before the column dialog";
    EXPECT_EQ(tela->Pending(), 0);
    EXPECT_EQ(C<QLabel>(f, "laRegEnc")->text(), "Núm. Pedidos: 2");

    // a load sequence for the current order, by the queue's own command
    ASSERT_TRUE(f.Regras.quPedido.Locate("NUMERO_PEDIDO", "00042"));
    f.findChild<QAction*>("GerarSequnciadeCarga1")->trigger();
    EXPECT_TRUE(tela->LastMessage().startsWith("Controle de Carga número: ")) << tela->LastMessage().toStdString();
    QAbstractItemModel* m = pedidos->model();
    ASSERT_EQ(m->rowCount(), 2);
    // Column 0 holds the order number and decides the colour expected across the whole row. A cell
    // without a background gives an empty variant, which converts to an invalid QColor equal to
    // QColor(), so 00043 fails if anything paints it.
    for (int r = 0; r < m->rowCount(); ++r) {
        const QString pedido = m->data(m->index(r, 0)).toString();
        for (int c = 0; c < m->columnCount(); ++c)
            EXPECT_EQ(m->data(m->index(r, c), Qt::BackgroundRole).value<QColor>(),
                      pedido == "00042" ? QColor(0xA6, 0xCA, 0xF0) : QColor())
                << pedido.toStdString() << " column " << c;
    }

    // the items of the orders: the same service
    f.findChild<QAction*>("miMostrarProdutos")->trigger();
    ui::DBGrid* itens = C<ui::DBGrid>(f, "dbgdItensPedido");
    ASSERT_TRUE(itens->isVisible());
    tela->AnswerQuestion("Cancelar", pergunta);
    emit itens->horizontalHeader()->sectionClicked(0);
    EXPECT_EQ(tela->Pending(), 0);
}

// A master user's "Propriedades" on a queue title: the column dialog, the grid showing the column as set, and the
// queue's layout file keeping it for the next opening of the window.
TEST_F(Janela, PropriedadesDaColunaFicamNoLayoutDaFila)
{
    TfmNotaFiscal& f = Abre();
    C<QPushButton>(f, "bbPesquisar")->click();
    ui::DBGrid* pedidos = C<ui::DBGrid>(f, "dbgdNotaFiscalPedido");
    ASSERT_EQ(pedidos->Columns(1).Caption(), "Cliente");
    bool viu = false;
    // The column dialog holds up the click below until it is closed, so it has to be filled in
    // from a timer running inside its event loop. The function looks every 10 ms among the
    // top-level windows and arms itself again until the dialog is visible; then it sets title and
    // alignment and presses OK.
    std::function<void()> procura = [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == "fmColunaPropriedade" && w->isVisible()) {
                viu = true;
                w->findChild<QLineEdit*>("edTitulo")->setText("Nome do Cliente");
                w->findChild<QComboBox*>("cbAlinhamento")->setCurrentText("Direita");
                w->findChild<QPushButton*>("btOK")->click();
                return;
            }
        QTimer::singleShot(10, procura);
    };
    // Armed before the title click, because nothing after that click runs until the dialog has
    // closed.
    QTimer::singleShot(10, procura);
    tela->AnswerQuestion("Propriedades", "Deseja inserir nova coluna, alterar propriedades ou voltar ao padrão?");
    emit pedidos->horizontalHeader()->sectionClicked(1);
    ASSERT_TRUE(viu);
    EXPECT_EQ(pedidos->model()->headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(), "Nome do Cliente");
    // The mask drops any vertical flag that comes along: right plus vertically centred is 0x82,
    // and 0x82 & 0x1F leaves 0x02, AlignRight.
    EXPECT_EQ(pedidos->model()->data(pedidos->model()->index(0, 1), Qt::TextAlignmentRole).toInt() & Qt::AlignHorizontal_Mask,
              int(Qt::AlignRight));
    C<QPushButton>(f, "bbSair")->click();
    // The closed window is destroyed by a deferred delete, and no event loop is running here to
    // deliver it. Forcing it now clears fmNotaFiscal, so the next Abre builds a new window that
    // must take its columns from the stored layout.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(fmNotaFiscal, nullptr);

    TfmNotaFiscal& outra = Abre();
    C<QPushButton>(outra, "bbPesquisar")->click();
    ui::DBGrid* denovo = C<ui::DBGrid>(outra, "dbgdNotaFiscalPedido");
    EXPECT_EQ(denovo->Columns(1).Caption(), "Nome do Cliente");
    EXPECT_EQ(denovo->Columns(1).Alignment, Qt::AlignRight);
}

} // namespace

namespace {

// One company setting and the captions it must give. empresa is a piece of SQL assignments handed
// to Empresa(), nome becomes the test's suffix, and "&" in a caption marks its shortcut letter.
struct CasoBotoes {
    const char* nome;
    const char* empresa;
    const char* imprimir;
    const char* reimprimir;
};

class BotoesDeImpressao : public Janela, public ::testing::WithParamInterface<CasoBotoes> {};

// The company is set before the window opens, and the captions are read straight after, with no
// search or order selected.
TEST_P(BotoesDeImpressao, SeguemODocumentoEletronico)
{
    const CasoBotoes& c = GetParam();
    Empresa(c.empresa);
    TfmNotaFiscal& f = Abre();
    EXPECT_EQ(C<QPushButton>(f, "bbImprimir")->text(), c.imprimir);
    EXPECT_EQ(C<QPushButton>(f, "bbReimprimir")->text(), c.reimprimir);
}

// All four combinations of the two flags: neither gives the paper captions, one alone names its
// own document, both together give the plain "NF". The names must be unique and made of letters,
// digits or underscores, as GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(Casos, BotoesDeImpressao, ::testing::Values(
    CasoBotoes{"papel", "NFE = 'N', NFSE = 'N'", "&Imprimir", "&Reimpressão"},
    CasoBotoes{"nfe", "NFE = 'S', NFSE = 'N'", "Processar NF-e", "Situação NF-e"},
    CasoBotoes{"nfse", "NFE = 'N', NFSE = 'S'", "Processar NFS-e", "Situação NFS-e"},
    CasoBotoes{"ambas", "NFE = 'S', NFSE = 'S'", "Processar NF", "Situação NF"}),
    [](const auto& i) { return std::string(i.param.nome); });

} // namespace
