// The application's message hooks on real windows: the wheel in grids, Enter and F12, the hook mode of the
// prompt dialog, F1, the idle disconnect on a shortened clock, and the help pages.
#include "support/ApoioBusca.h"
#include "platform/ui/WebView.h"
#include <utility>
#include "platform/os/Settings.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Form.h"
#include "platform/ui/MessageHook.h"
#include "prompts/uAutorizacao.h"
#include "search/uGanchoMensagens.h"
#include "prompts/uPergunta.h"
#include "platform/os/Process.h"
#include <functional>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QUrl>
#include <QVBoxLayout>
#include <QWheelEvent>

namespace {

using teste::Filho;
using teste::Roteiro;

// The hook on the application for one test.
struct ComGancho {
    // Tests declare this before the window, so the window is destroyed first and the hook is
    // removed last. Doing the removal in the destructor also covers a test that an ASSERT ends
    // early.
    ComGancho() { ui::InstallMessageHook(); }
    ~ComGancho() { ui::RemoveMessageHook(); }
};

// A form with two edits, a memo and a grid over a five-row memory table. The edits come first in
// the order of Add, and the tests rely on it: Tab from ed1 has to land on ed2.
struct Janela {
    ui::Form form{"fmTeste"};
    db::MemTable dados{"mtLinhas"};
    ui::DBGrid* grade;
    QLineEdit* ed1;
    QLineEdit* ed2;
    QPlainTextEdit* memo;
    // With mostrar false the form stays hidden, for a test that opens it later through ShowModal.
    explicit Janela(bool mostrar = true)
    {
        dados.AddField("N", db::FieldType::ftInteger);
        dados.CreateDataSet();
        // Column N repeats the record number, 1 to 5, so row 3 has neighbours on both sides and a
        // step up or down can be seen.
        for (int i = 1; i <= 5; ++i) {
            dados.Append();
            dados.FieldByName("N").SetAsInteger(i);
            dados.Post();
        }
        ed1 = new QLineEdit(&form);
        // The F1 test types "cliente" and expects this edit to be found through its object name,
        // so the name has to keep that word.
        ed1->setObjectName("edNomeCliente");
        ed2 = new QLineEdit(&form);
        memo = new QPlainTextEdit(&form);
        grade = new ui::DBGrid(&dados, &form);
        form.Add(ed1);
        form.Add(ed2);
        form.Add(memo);
        form.Add(grade);
        if (!mostrar)
            return;
        form.show();
        form.activateWindow();
        // An EXPECT rather than an ASSERT, because a fatal assertion returns from the function and
        // does not compile in a constructor.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&form));
    }
};

// Delivers one vertical wheel step straight to the widget. sendEvent is synchronous and passes
// through the application's event filters first, so the caller can check the record number on the
// next line.
void GiraRoda(QWidget* alvo, int delta)
{
    const QPointF p(5, 5);
    QWheelEvent ev(p, alvo->mapToGlobal(p), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                   false);
    QCoreApplication::sendEvent(alvo, &ev);
}

// One wheel case: the text put into sScroll, the delta sent, and the row expected afterwards.
struct CasoRoda {
    const char* nome;
    const char* scroll;
    int delta;
    int linhaDepois;   // from row 3
};
class RodaDoMouse : public ::testing::TestWithParam<CasoRoda> {};

TEST_P(RodaDoMouse, UmaLinhaPorPassoNaGradeComOFocoConformeScrollIni)
{
    const CasoRoda& c = GetParam();
    ComGancho gancho;
    Janela j;
    sScroll = c.scroll;
    j.dados.SetRecNo(3);
    teste::Foca(j.grade);
    GiraRoda(j.grade->viewport(), c.delta);
    EXPECT_EQ(j.dados.RecNo(), c.linhaDepois);
    // sScroll is a global that outlives the test, so it goes back to 120 for the tests that
    // follow.
    sScroll = "120";
}

// The delta is measured against sScroll. With "120", a delta of 120 goes from row 3 to 2 and -120
// goes to 4. A delta of 240 still moves one row, but downwards to 4, until sScroll is also "240";
// then it goes up to 2. The text "x" gives the same result as "120".
INSTANTIATE_TEST_SUITE_P(Casos, RodaDoMouse,
                         ::testing::Values(CasoRoda{"acima", "120", 120, 2}, CasoRoda{"abaixo", "120", -120, 4},
                                           CasoRoda{"outro_mouse_desce", "120", 240, 4},
                                           CasoRoda{"ajustado_para_o_mouse", "240", 240, 2},
                                           CasoRoda{"scroll_invalido_vale_120", "x", 120, 2}),
                         [](const auto& i) { return std::string(i.param.nome); });

// The wheel event does reach the grid here, but the focus is in an edit. The row has to stay at 3,
// which shows that the hook goes by focus and not only by the widget under the wheel.
TEST(Ganchos, RodaForaDaGradeNaoViraTecla)
{
    ComGancho gancho;
    Janela j;
    j.dados.SetRecNo(3);
    teste::Foca(j.ed1);
    GiraRoda(j.grade->viewport(), 120);
    EXPECT_EQ(j.dados.RecNo(), 3);
}

TEST(Ganchos, GeralEnterComoTabMenosNoMemoENoPDV)
{
    ComGancho gancho;
    Janela j;
    // The checks below hold for the General mode only, so a mode left behind by another test stops
    // this one here.
    ASSERT_EQ(ui::CurrentHookMode(), ui::HookMode::General);
    teste::Foca(j.ed1);
    teste::Tecla(j.ed1, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), j.ed2) << "Enter acts as Tab";
    teste::Foca(j.memo);
    teste::Tecla(j.memo, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), j.memo);
    EXPECT_EQ(j.memo->toPlainText(), "\n") << "a memo keeps its Enter";
    // Same edit and same key as in the first check; only the executable name differs, and the
    // focus now stays where it was.
    os::SetExecutableName("NFCE");
    teste::Foca(j.ed1);
    teste::Tecla(j.ed1, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), j.ed1) << "the point-of-sale front end keeps Enter";
    // Takes the NFCE name away again, so that later tests do not run as the point-of-sale program.
    os::SetExecutableName({});
}

// In Search mode F12 takes over the part of Tab, while Enter depends on the focus: in an edit it
// does nothing to the window, in the grid it selects the current row and closes the form with
// mrOk.
TEST(Ganchos, PesquisaEnterNaGradeMarcaEConfirmaEF12ComoTab)
{
    ComGancho gancho;
    Janela j(false);
    j.grade->SetMultiSelect(true);
    QWidget* focoAposF12 = nullptr;
    Roteiro r;
    // The steps have to be queued before ShowModal, which blocks until the form closes; they run
    // inside its event loop.
    r.Depois([&](QWidget* w) {
        teste::Foca(j.ed1);
        teste::Tecla(j.ed1, Qt::Key_F12);
        focoAposF12 = QApplication::focusWidget();
        teste::Foca(j.ed1);
        teste::Tecla(j.ed1, Qt::Key_Return);   // left alone in an edit: the window stays
        EXPECT_TRUE(w->isVisible());
        j.dados.SetRecNo(4);
        teste::Foca(j.grade);
        teste::Tecla(j.grade, Qt::Key_Return);
    });
    // The scope object must live across ShowModal, since the keys are handled during that call.
    ui::HookModeScope pesquisa(ui::HookMode::Search);
    EXPECT_EQ(j.form.ShowModal(), ui::mrOk);
    EXPECT_EQ(focoAposF12, j.ed2);
    ASSERT_EQ(j.grade->SelectedRows().size(), 1);
    // BookmarkAt counts from zero and RecNo from one: record 4, set before the Enter, is bookmark
    // 3.
    EXPECT_EQ(j.grade->SelectedRows().first(), j.dados.BookmarkAt(3));
}

TEST(Ganchos, DialogoDeAutorizacaoUsaOGanchoDePesquisaEnquantoAberto)
{
    // Starts as General, so the test fails if the dialog never opens and the step never runs.
    ui::HookMode durante = ui::HookMode::General;
    Roteiro r;
    r.Depois([&](QWidget* d) {
        durante = ui::CurrentHookMode();
        teste::Clica(d, "Cancelar");
    });
    QString s;
    SelecionaSenha("T", "Senha", s);
    EXPECT_EQ(durante, ui::HookMode::Search);
    // The dialog was cancelled, and the earlier mode must be back on that path too.
    EXPECT_EQ(ui::CurrentHookMode(), ui::HookMode::General);
}

TEST(Ganchos, F1PerguntaOTrechoEMarcaOsControles)
{
    ComGancho gancho;
    Janela j;
    auto* rotulo = new QLabel("Cliente:", &j.form);
    j.form.Add(rotulo);
    auto* gravar = new QPushButton("Gravar", &j.form);
    j.form.Add(gravar);
    QString caption, aviso;
    // One F1 press opens two windows in turn, the prompt and then the notice with the count. Both
    // steps are queued before the key is sent.
    Roteiro r;
    r.Depois([&](QWidget* d) {
         caption = d->windowTitle();
         teste::Digita(Filho(d, "EdCampo1"), "cliente");
         teste::Clica(d, "OK");
     }).Depois([&](QWidget* a) {
        aviso = a->findChild<QLabel*>("lblInfo")->text();
        teste::Clica(a, "OK");
    });
    teste::Foca(j.ed1);
    teste::Tecla(j.ed1, Qt::Key_F1);
    EXPECT_EQ(caption, QString::fromUtf8("Pesquisar trecho de parâmetro"));
    EXPECT_TRUE(j.ed1->property("MarcaTextoJanelaAtiva").toBool()) << "by its name";
    EXPECT_TRUE(rotulo->property("MarcaTextoJanelaAtiva").toBool()) << "by its caption";
    EXPECT_FALSE(gravar->property("MarcaTextoJanelaAtiva").toBool());
    // The typed "cliente" matches edNomeCliente and the label "Cliente:" whatever the case, which
    // makes 2; the button "Gravar" does not match and is not counted.
    EXPECT_TRUE(aviso.startsWith("2 controle(s)"));
}

// ---------------------------------------------------------------- idle time

class Ociosidade : public teste::SessaoBusca {
protected:
    // Pretends the last activity was that long ago.
    void Passa(qint64 ms) { iTempoOcioso = TickAtual() - ms; }
    // Sends an event that is neither key nor mouse. It gives the hook a chance to check the idle
    // time without itself counting as activity.
    void QualquerMensagem()
    {
        QEvent e(QEvent::User);
        QCoreApplication::sendEvent(&alvo, &e);
    }
    QObject alvo;
};

TEST_F(Ociosidade, DesconectaDepoisDosMinutosSemAtividade)
{
    ComGancho gancho;
    // The trace is read at the end of the test, so logging has to be on before the disconnect
    // happens.
    bGravaLog = true;
    Parametro("TEMPOOCIOSO", "10");
    QLineEdit ed;
    ed.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&ed));
    // The limit is in minutes and the clock in milliseconds: 10 * 60000 - 1000 = 599000, one
    // second short.
    Passa(10 * 60000 - 1000);
    QualquerMensagem();
    EXPECT_TRUE(dm->Database1.Connected()) << "nine minutes and 59 seconds";
    // Read before the key press, so a restarted count can only be equal or later.
    const qint64 antes = TickAtual();
    QTest::keyClick(&ed, Qt::Key_A);
    EXPECT_GE(iTempoOcioso, antes) << "a key restarts the count";
    QualquerMensagem();
    EXPECT_TRUE(dm->Database1.Connected());
    Passa(10 * 60000 + 1000);
    QualquerMensagem();
    EXPECT_FALSE(dm->Database1.Connected()) << "ten minutes and one second: the next message of any kind";
    EXPECT_TRUE(LerTrace().contains(";([ProcessaMsg]);"));
    EXPECT_TRUE(LerTrace().contains("Tempo Ocioso"));
}

TEST_F(Ociosidade, ZeroNuncaDesconectaEOGanchoDePesquisaTambemDesconecta)
{
    ComGancho gancho;
    Parametro("TEMPOOCIOSO", "0");
    // A whole day, 86400000 ms, against a limit of zero: zero switches the disconnect off instead
    // of meaning at once.
    Passa(24 * 3600000LL);
    QualquerMensagem();
    EXPECT_TRUE(dm->Database1.Connected());
    Parametro("TEMPOOCIOSO", "1");
    ui::HookModeScope pesquisa(ui::HookMode::Search);
    // One millisecond past the limit of one minute, this time under the Search hook.
    Passa(60000 + 1);
    QualquerMensagem();
    EXPECT_FALSE(dm->Database1.Connected());
}

// ---------------------------------------------------------------- help pages

struct Abertos {
    QList<QUrl> urls;
};

// Replaces the document opener and the browser opener with functions that only record the address
// and report success, so no test starts another program.
class Ajuda : public teste::SessaoBusca {
protected:
    void SetUp() override
    {
        teste::SessaoBusca::SetUp();
        // std::exchange installs the recorder and hands back the previous opener, which TearDown
        // needs.
        abridor = std::exchange(os::DocumentOpener(), [this](const QUrl& url, auto) {
            abertos.urls << url;
            return true;
        });
        navegador = std::exchange(ui::WebView::Opener(), [this](const QString& a) {
            abertos.urls << QUrl(a);
            return true;
        });
        embutido = std::exchange(ui::WebView::EmbeddedWanted(), false);   // the address is not on this machine
    }
    void TearDown() override
    {
        // The recorders capture this fixture, so they have to be taken out before it is destroyed.
        ui::WebView::EmbeddedWanted() = embutido;
        os::DocumentOpener() = abridor;
        ui::WebView::Opener() = navegador;
        teste::SessaoBusca::TearDown();
    }
    Abertos abertos;
    bool embutido = true;
    std::function<bool(const QUrl&, std::function<void(const QString&)>)> abridor;
    std::function<bool(const QString&)> navegador;
};

TEST_F(Ajuda, SemPastaOfereceOPacoteUmaVezDepoisAbreAPagina)
{
    os::WriteSetting("Software/Drave/Mor3/Ajuda/EnderecoPacote", "https://ajuda.exemplo/download/MorHelp3.zip");
    Roteiro r;
    QString pergunta;
    r.Depois([&](QWidget* p) {
        // A dialog without the laMsg label yields an empty text, which fails the check below
        // instead of dereferencing null.
        pergunta = p->findChild<QLabel*>("laMsg") ? p->findChild<QLabel*>("laMsg")->text() : QString();
        teste::Clica(p, "Sim");
    });
    Parametro("UGGERAL", "1");
    VerificarHelpOnLine("fmVendas");
    EXPECT_TRUE(pergunta.contains("morhelp.zip"));
    ASSERT_EQ(abertos.urls.size(), 1);
    EXPECT_EQ(abertos.urls[0].toString(), "https://ajuda.exemplo/download/MorHelp3.zip");
    // Accepting the package also creates the folder, and that folder is what keeps the question
    // from coming up a second time.
    EXPECT_TRUE(QDir(Pasta() + "DrvHelp").exists());

    VerificarHelpOnLine("fmVendas");   // the folder exists, still empty: nothing, no question
    EXPECT_EQ(abertos.urls.size(), 1);
    // The page file is the form name in capitals plus .HTM, so fmVendas becomes FMVENDAS.HTM.
    QFile pagina(Pasta() + "DrvHelp/FMVENDAS.HTM");
    ASSERT_TRUE(pagina.open(QIODevice::WriteOnly));
    pagina.write("<html></html>");
    pagina.close();
    VerificarHelpOnLine("fmVendas");
    ASSERT_EQ(abertos.urls.size(), 2);
    EXPECT_TRUE(abertos.urls[1].isLocalFile());
    EXPECT_TRUE(abertos.urls[1].toLocalFile().endsWith("DrvHelp/FMVENDAS.HTM"));
}

} // namespace

#include <string>
#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QIODevice>
#include <QList>
#include <QObject>
#include <QPoint>
#include <QPointF>
#include <QString>
#include <QWidget>
