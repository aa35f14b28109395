// Under a real window manager (openbox on Xvfb), with a real keyboard (xdotool types into whatever has the focus,
// as a person's keys do): every window with an item grid gets three rows typed as a clerk types them, on the
// database scripts/run --exemplos makes. The first row opens with Insert, the second with ↓ at the end of the
// first, the third with Insert at the end of the second; the last quantity is still in its cell editor when the
// window's save runs (its F8, else a click on its button). Every row must be stored, in the order typed, and the
// header's total must be the items' sum. One case opens a box over the open cell editor (the quotation's Ctrl+A,
// whose box says the record has no dynamic fields) before saving. The module's own boxes answer, not a test double:
// each box that comes up is closed with Return, as the clerk does, and named.
// Left out, with the reason: the return ("Pedido Devolução") takes its lines from the exit invoice the clerk picks
// and is typed only in their quantities; the stock documents of this module are written by the orders, counts and
// returns, and no window of it types their lines.
#include "Jornada.h"
#include "auxwindows/uCompras.h"
#include "auxwindows/uProdutoContagem.h"
#include "core/uEntradasPacotes.h"
#include "core/uJanelasModulo.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Form.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Interaction.h"
#include "quotations/dmOrcamento.h"
#include "quotations/uOrcamento.h"
#include "sales/dmVendas.h"
#include "sales/uVendas.h"
#include "auxiliary/uDmOut.h"
#include "support/TelaComGerenciador.h"
#include "support/TestDatabase.h"
#include <QAbstractButton>
#include <QApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPointer>
#include <QStandardPaths>
#include <QProcess>
#include <QThread>
#include <QTimer>
#include <optional>

namespace {

// The keys and clicks of the display this run is on, through the X server as a keyboard and a mouse send them.
bool Xdotool(const QStringList& argumentos)
{
    QProcess p;
    p.start("xdotool", argumentos);
    if (!p.waitForFinished(15000)) {
        p.kill();
        p.waitForFinished();
        return false;
    }
    return p.exitCode() == 0;
}

// Lets the program read what the keyboard sent and settle (a box it opens runs its own loop meanwhile).
void Assenta(int ms = 250)
{
    QElapsedTimer r;
    r.start();
    while (r.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(10);
    }
}

void Tecla(const QString& tecla)
{
    Xdotool({"key", "--delay", "40", tecla});
    Assenta();
}

void Digita(const QString& texto)
{
    Xdotool({"type", "--delay", "40", texto});
    Assenta();
}

void Clique(QWidget& w)
{
    const QPoint p = w.mapToGlobal(w.rect().center());
    Xdotool({"mousemove", "--sync", QString::number(p.x()), QString::number(p.y())});
    Xdotool({"click", "1"});
    Assenta(400);
}

struct Linha {
    const char* codigo;
    const char* quantidade;
};
// 3 × 18,90 + 5 × 4,75 + 10 × 0,35 = 56,70 + 23,75 + 3,50 = 83,95 (the try-it products' prices; no discount,
// freight, expenses or IPI: the orders' and the quotation's VALOR_TOTAL and the purchase order's TOTAL_DOCUMENTO
// are the items' sum)
const Linha kLinhas[] = {{"00001", "3"}, {"00002", "5"}, {"00004", "10"}};
const double kTotal = 83.95;

struct CasoGrade {
    const char* nome;
    std::function<QWidget*()> abre;
    const char* novo;                       // the button that starts a new document ("" none: it opens on one)
    std::function<void()> cabecalho;        // what the header needs before its lines
    std::function<ui::DBGrid*(QWidget&)> grade;
    const char* campoCodigo;
    const char* campoQuantidade;
    const char* salvar;                     // "F8" or the save button's name
    std::function<QString()> numero;        // the document's key once saved
    const char* linhasSQL;                  // its lines, "CODIGO|QUANTIDADE" in their order; :N the key
    const char* totalSQL;                   // its header total ("" where the window keeps none)
    bool caixa = false;                     // Ctrl+A over the last open cell editor
};

QWidget* Registrada(const char* classe)
{
    ui::Form* f = NovaJanelaModulo(QString::fromLatin1(classe));
    if (f)
        f->Show();
    return f;
}

const std::vector<CasoGrade>& Casos()
{
    static const std::vector<CasoGrade> casos = [] {
        auto orcamento = [](bool caixa) {
            return CasoGrade{
                caixa ? "orcamento_com_caixa_sobre_a_celula" : "orcamento",
                [] {
                    pacotes::ShowJanela("Out", "fmOrcamento");
                    return static_cast<QWidget*>(fmOrcamento);
                },
                "",
                [] { dmOrcamento()->quOrcamento.FieldByName("CODIGO_CLIENTE").SetText("00001"); },
                [](QWidget& w) { return w.findChild<ui::DBGrid*>("dbgdOrcamentoItens"); },
                "CODIGO", "QUANTIDADE", "F8",
                [] { return dmOrcamento()->quOrcamento.FieldByName("NUMERO_PEDIDO").AsString(); },
                "select CODIGO || ' ' || cast(QUANTIDADE as integer) from AVEC85ORIT where NUMERO_PEDIDO = :N "
                "order by COD",
                "select VALOR_TOTAL from AVEC85OR where NUMERO_PEDIDO = :N", caixa};
        };
        return std::vector<CasoGrade>{
            {"pedido", [] { return Registrada("TfmVendas"); }, "bbnovo",
             [] {
                 db::Query& v = dmVendas()->quVenda;
                 v.FieldByName("CODIGO_CLIENTE").SetText("00001");
                 v.FieldByName("OPERACAO").SetText("1");
                 v.FieldByName("TABELA_VENCIMENTO").SetText("01");
             },
             [](QWidget& w) { return w.findChild<ui::DBGrid*>("dbgdVendaItens"); }, "CODIGO", "QUANTIDADE", "F8",
             [] { return dmVendas()->quVenda.FieldByName("NUMERO_PEDIDO").AsString(); },
             "select CODIGO || ' ' || cast(QUANTIDADE as integer) from AVEC85IT where NUMERO_PEDIDO = :N order by COD",
             "select VALOR_TOTAL from AVEC8501 where NUMERO_PEDIDO = :N"},
            orcamento(false),
            orcamento(true),
            {"ordem_de_compra", [] { return Registrada("TfmCompras"); }, "btNovo",
             [] { fmCompras->Compra().FieldByName("CODIGO_FORNECEDOR").SetText("00090"); },
             [](QWidget& w) { return w.findChild<ui::DBGrid*>("dbgdItens"); }, "CODIGO", "QUANTIDADE", "btSalvar",
             [] { return fmCompras->Compra().FieldByName("NUMERO_PEDIDO").AsString(); },
             "select CODIGO || ' ' || cast(QUANTIDADE as integer) from ACOC80IT where NUMERO_PEDIDO = :N order by SEQ",
             "select TOTAL_DOCUMENTO from ACOC8001 where NUMERO_PEDIDO = :N"},
            {"contagem", [] { return Registrada("TfmProdutoContagem"); }, "bbNovo", [] {},
             [](QWidget& w) -> ui::DBGrid* {
                 for (const char* g : {"dbgdItensSimples", "dbgdItensComposto"})
                     if (auto* grade = w.findChild<ui::DBGrid*>(g); grade && grade->isVisible())
                         return grade;
                 return nullptr;
             },
             "PRCODIGO", "CGQUANTIDADEC1", "bbSalvar",
             [] { return dmOut->quCont.FieldByName("CGCODIGO").AsString(); },
             "select PRCODIGO || ' ' || cast(CGQUANTIDADEC1 as integer) from ACEM16CG where CGCODIGO = :N and "
             "CGSEQUENCIA > 0 order by CGSEQUENCIA",
             ""},
        };
    }();
    return casos;
}

class LinhasDasGradesNaTela : public Jornada, public ::testing::WithParamInterface<CasoGrade> {
protected:
    void SetUp() override
    {
        if (!test::NaTelaComGerenciador())
            GTEST_SKIP() << "runs on the display the window-manager test starts";
        exemplos = true;
        Jornada::SetUp();
        tela.reset();   // the module's own boxes
        ASSERT_TRUE(ui::interaction().ShowsWindows());
        // the purchase order's supplier, which the demo lacks
        test::ExecOn(arquivo, "insert into AUGC0501 (FCOD, FNOME, FTIPO) values ('00090', 'ATACADO SUL LTDA', 'F')");
        // bought at the prices they are sold for, so that the purchase order's total is the same sum
        test::ExecOn(arquivo, "update ACEC1101 set PCO_CUSTO = PCO_VENDA");
        ASSERT_TRUE(test::EsperaGerenciadas({principal->winId()}));
        // each box that comes up is read and closed with Return, the key a clerk presses
        vigia.setInterval(50);
        QObject::connect(&vigia, &QTimer::timeout, [this] {
            QPointer<QWidget> caixa = QApplication::activeModalWidget();
            if (!caixa || caixa == ultima)
                return;
            ultima = caixa;
            QString texto = caixa->windowTitle();
            if (auto* m = qobject_cast<QMessageBox*>(caixa.data()))
                texto += " | " + m->text();
            caixas << texto;
            test::EsperaGerenciadas({caixa->winId()}, 3000);
            Xdotool({"key", "Return"});
        });
        vigia.start();
    }
    void TearDown() override
    {
        if (!test::NaTelaComGerenciador())
            return;
        vigia.stop();
        Jornada::TearDown();
    }
    QTimer vigia;
    QPointer<QWidget> ultima;
    QStringList caixas;
};

TEST_P(LinhasDasGradesNaTela, TresLinhasDigitadasGravadasNaOrdem)
{
    const CasoGrade& c = GetParam();
    QWidget* aberta = nullptr;
    ui::Guard([&] { aberta = c.abre(); });
    ASSERT_NE(aberta, nullptr);
    QPointer<QWidget> janela(aberta);
    ASSERT_TRUE(test::EsperaGerenciadas({janela->winId()}));
    janela->raise();
    janela->activateWindow();
    ASSERT_TRUE(test::EsperaAtiva(*janela, 10000));
    Assenta(500);
    if (*c.novo) {
        auto* novo = janela->findChild<QAbstractButton*>(c.novo);
        ASSERT_NE(novo, nullptr) << c.novo;
        Clique(*novo);
    }
    ui::Guard(c.cabecalho);
    ui::DBGrid* g = c.grade(*janela);
    ASSERT_NE(g, nullptr) << "the window's item grid";
    db::DataSet* ds = g->DataSet();
    ASSERT_NE(ds, nullptr);
    Clique(*g->viewport());
    for (int i = 0; i < 3; ++i) {
        // a new row: Insert on the empty grid and after the second row, ↓ at the end of the first
        Tecla(i == 1 ? "Down" : "Insert");
        if (!g->currentIndex().isValid())
            g->setCurrentIndex(g->model()->index(0, 0));
        // the code in its column, then Tab until the quantity's column, as the window leads the clerk
        for (int t = 0; t < 12 && g->CurrentColumn() && g->CurrentColumn()->FieldName != c.campoCodigo; ++t)
            Tecla("shift+Tab");
        Digita(kLinhas[i].codigo);
        Tecla("Tab");
        for (int t = 0; t < 12 && g->CurrentColumn() && g->CurrentColumn()->FieldName != c.campoQuantidade; ++t)
            Tecla("Tab");
        ASSERT_TRUE(g->CurrentColumn() && g->CurrentColumn()->FieldName == c.campoQuantidade)
            << "row " << i + 1 << ": the quantity's column was not reached";
        Digita(kLinhas[i].quantidade);
        if (i < 2)
            Tecla("Return");
    }
    ASSERT_TRUE(g->EditorMode()) << "the last quantity is still in its cell editor";
    if (c.caixa) {
        Tecla("ctrl+a");
        EXPECT_FALSE(caixas.isEmpty()) << "the hot key's box came up over the cell";
    }
    if (QString(c.salvar) == "F8") {
        Tecla("F8");
    } else {
        auto* salvar = janela->findChild<QAbstractButton*>(c.salvar);
        ASSERT_NE(salvar, nullptr) << c.salvar;
        Clique(*salvar);
    }
    Assenta(500);
    const QString numero = c.numero();
    ASSERT_FALSE(numero.trimmed().isEmpty()) << "not saved; boxes: " << caixas.join(" / ").toStdString();
    const QString n = "'" + numero.trimmed() + "'";
    QStringList esperadas;
    for (const Linha& l : kLinhas)
        esperadas << QString("%1 %2").arg(l.codigo, l.quantidade);
    EXPECT_EQ(Coluna(QString(c.linhasSQL).replace(":N", n)).join(", ").toStdString(), esperadas.join(", ").toStdString())
        << "boxes: " << caixas.join(" / ").toStdString();
    if (*c.totalSQL) {
        EXPECT_NEAR(Numero(QString(c.totalSQL).replace(":N", n)), kTotal, 0.001) << "the header's total";
    }
    // a box other than the hot key's is named
    const QStringList esperada = c.caixa ? QStringList{caixas.value(0)} : QStringList{};
    if (c.caixa) {
        EXPECT_TRUE(caixas.value(0).contains(QString::fromUtf8("não possui campos dinâmicos"))) << caixas.value(0).toStdString();
    }
    EXPECT_EQ(caixas.mid(esperada.size()).join(" / ").toStdString(), "") << "boxes no clerk's typing should raise";
    if (janela)
        ui::Guard([&] { janela->close(); });
    Assenta(300);
}

INSTANTIATE_TEST_SUITE_P(Janelas, LinhasDasGradesNaTela, ::testing::ValuesIn(Casos()),
                         [](const auto& i) { return std::string(i.param.nome); });

// The test binary runs the walk above again on a display of its own with openbox and a keyboard.
TEST(GerenciadorJanelas, LinhasDasGradesComOpenbox)
{
    if (QStandardPaths::findExecutable("xdotool").isEmpty())
        GTEST_SKIP() << "xdotool is not installed (scripts/setup)";
    test::RodaComGerenciador("Janelas/LinhasDasGradesNaTela.*", 300000);
}

} // namespace
