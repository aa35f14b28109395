/*
 * Sets up a full session of the program on a private copy of a database, drives its windows as a
 * user would, and checks on the way out that nothing was logged as an error. SetUp builds in the
 * order copy, scripted answers, main window, session; TearDown takes it apart with the windows
 * going before the session they use. Actions that block in a window's own event loop are handled
 * by a timer started before them, which fires inside that loop. Database checks go through Valor
 * by file name, apart from the session held in dm.
 */
#include "Jornada.h"
#include "core/uExcecao.h"
#include "core/uSessao.h"
#include "platform/ui/Form.h"
#include "platform/ui/Guard.h"
#include "support/ModeloNovoBanco.h"
#include "support/SessaoTeste.h"
#include "support/TestDatabase.h"
#include "platform/report/ApoioRelatorio.h"
#include "reports/uVisualizadorRelatorio.h"
#include "reports/uVisualizadorRelatorioFR.h"
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QWidget>

void Jornada::SetUp()
{
    ASSERT_TRUE(pasta.isValid());
    arquivo = pasta.filePath("demo.fdb");
    // the plan walk runs the road on a demo company of its own size
    const QString modelo = qEnvironmentVariable("MOR3_JORNADA_MODELO");
    // A path in the environment variable wins over the exemplos flag, and the flag wins over the
    // plain demo copy.
    ASSERT_TRUE(!modelo.isEmpty() ? test::CopiaBanco(modelo, arquivo)
                : exemplos       ? test::CopiaModeloExemplos(arquivo)
                                 : test::CopiaModeloDemo(arquivo));
    tela = std::make_unique<ui::ScriptedInteraction>();
    tela->OnFailure = [](const QString& f) { ADD_FAILURE() << f.toStdString(); };
    principal = CriarFmPrincipal();
    dm = test::AbreSessaoSysdba(pasta.path(), arquivo);
    dmGlobal = dm.get();
    ASSERT_TRUE(dm->Database1.Connected());
    principal->show();
    QCoreApplication::processEvents();
}

void Jornada::TearDown()
{
    // tela is still null when an assertion stopped SetUp early, so it is tested before its history
    // is read.
    if (HasFailure() && tela)
        for (const ui::Shown& s : tela->History())
            ADD_FAILURE() << "shown: " << s.title.toStdString() << " | " << s.text.toStdString();
    if (dm && dm->Database1.Connected()) {
        EXPECT_EQ(Valor("select count(*) from ARQLOGEXCEPT").toInt(), 0)
            << Valor("select list(EXCPROCEDIMENTO || ': ' || cast(substring(EXCEXCECAO from 1 for 300) as "
                     "varchar(300)), ' / ') from ARQLOGEXCEPT")
                   .toString()
                   .toStdString();
    }
    // Windows go first, then the main window, then their pending deletions, and only then the
    // session, so that no destructor runs after dm is gone.
    FechaJanelas();
    delete fmPrincipal;
    // Deferred deletions normally wait for an event loop to regain control; none runs here, so
    // they are sent by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    dm.reset();
    dmGlobal = nullptr;
    RegistrarLogin({});
    SetFuncaoEncerramento(nullptr);
    tela.reset();
}

void Jornada::FechaJanelas()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != principal && w->isVisible()) {
            if (auto* f = dynamic_cast<ui::Form*>(w))
                ui::Guard([&] { f->Close(); });
            else
                w->close();
        }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

bool Jornada::Menu(const char* item)
{
    return ui::Guard([&] { principal->Menu.Executar(item); });
}

void Jornada::NaJanelaModal(const std::function<void(QWidget&)>& dentro, const std::function<void()>& acao)
{
    // The timer must be running before acao, because acao returns only once the modal window is
    // closed. A window that opens and closes between two ticks of 10 ms is not seen and fails the
    // check at the end.
    bool viu = false;
    QTimer vigia;
    vigia.setInterval(10);
    QObject::connect(&vigia, &QTimer::timeout, [&] {
        QWidget* w = QApplication::activeModalWidget();
        if (!w || viu)
            return;
        viu = true;
        vigia.stop();
        // The window may be deleted before the three seconds are over, and this function may have
        // returned by then. The delayed check therefore holds its own copy of a pointer that turns
        // null on deletion.
        const QPointer<QWidget> janela(w);
        ui::Guard([&] { dentro(*w); });
        // a window the step left up (a prompt it did not expect) is closed, so the road goes on
        QTimer::singleShot(3000, [janela] {
            if (janela && janela->isVisible()) {
                ADD_FAILURE() << janela->objectName().toStdString() << " was left open";
                janela->close();
            }
        });
    });
    vigia.start();
    acao();
    vigia.stop();
    EXPECT_TRUE(viu) << "no modal window came up";
}

QStringList Jornada::Visualizados(const QString& nome, const std::function<void()>& acao)
{
    QStringList textos;
    QTimer vigia;
    vigia.setInterval(10);
    QObject::connect(&vigia, &QTimer::timeout, [&] {
        for (QWidget* t : QApplication::topLevelWidgets()) {
            if (!t->isVisible())
                continue;
            // Files are numbered from the texts already read: with nome "pedido" the first viewer
            // is saved as pedido1 and the second as pedido2.
            const QString base = pasta.filePath(nome + QString::number(textos.size() + 1));
            if (textos.isEmpty())
                Tela(nome, t);
            if (auto* v = dynamic_cast<TfmVisualizadorRelatorio*>(t)) {
                // The text is read before the click that closes the viewer, and adding it also
                // stops further pictures, so the last one taken is of this viewer.
                textos << apoio::Texto(v->SalvarRelatorio(base, 8));
                v->bbSair->click();
            } else if (auto* f = dynamic_cast<TfmVisualizadorRelatorioFR*>(t)) {
                textos << apoio::Texto(f->SalvarRelatorio(base, 7));
                f->bbSair->click();
            }
        }
    });
    vigia.start();
    acao();
    vigia.stop();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return textos;
}

QVariant Jornada::Valor(const QString& sql) { return test::ScalarOn(arquivo, sql); }

QStringList Jornada::Coluna(const QString& sql)
{
    // The query must yield one column, and its values must not contain the separator. With no rows
    // the list comes back null; splitting that empty text would give one empty entry, hence the
    // test below.
    const QString lista = Valor("select list(x, '|') from (" + sql + ") as t(x)").toString();
    return lista.isEmpty() ? QStringList() : lista.split('|');
}

void Jornada::Tela(const QString& nome, QWidget* janela)
{
    const QString pastaTelas = qEnvironmentVariable("MOR3_JORNADA_TELAS");
    if (pastaTelas.isEmpty())
        return;
    QDir().mkpath(pastaTelas);
    // Pending paint events are handled first, so the picture shows the window's current state.
    QCoreApplication::processEvents();
    const QString arquivoTela = pastaTelas + "/" + nome + ".png";
    // a real display: the whole screen, the window manager's frames included
    if (QGuiApplication::platformName() == "xcb") {
        if (QScreen* tela = QGuiApplication::primaryScreen())
            tela->grabWindow(0).save(arquivoTela);
        return;
    }
    if (!janela)
        janela = QApplication::activeWindow();
    if (janela)
        janela->grab().save(arquivoTela);
}
