// Every window the module registers (for the main window and for the automated window test) opens on a new
// database, offscreen, with the program's font, and no label, check box, radio button, button or group-box
// title has less room than its text: a window added later is checked without any line here.
#include "core/uDataMod.h"
#include "core/uJanelasModulo.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/Form.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Interaction.h"
#include "platform/ui/UnattendedInteraction.h"
#include "principal/uPrincipal.h"
#include "shared/uTesteAutomatizado.h"
#include "support/ModeloNovoBanco.h"
#include "support/SessaoTeste.h"
#include "support/TestDatabase.h"
#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QEvent>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>

namespace {

class LegendasDasJanelas : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(pasta.isValid());
        const QString banco = pasta.filePath("legendas.fdb");
        ASSERT_TRUE(test::CopiaBanco(test::ModeloNovoBanco(3).arquivo, banco));
        // nobody answers here: questions are cancelled, messages go to the trace
        ui::SetInteraction(&desassistida);
        dm = test::AbreSessaoSysdba(pasta.path(), banco);
        ASSERT_TRUE(dm && dm->Database1.Connected());
        // a window that opens a dialog of its own on showing gets it closed
        vigia.setInterval(50);
        QObject::connect(&vigia, &QTimer::timeout, [] {
            if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
                d->reject();
        });
        vigia.start();
    }
    void TearDown() override
    {
        vigia.stop();
        // a window a walked window opened of its own (the placeholder of a routine not built) goes with the test
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w != fmPrincipal && w->isVisible())
                ui::Guard([w] { w->close(); });
        delete fmJanelaIndisponivel;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        delete fmPrincipal;   // the connection's start-up made it; it goes before the data module it shows
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        dm.reset();
        ui::SetInteraction(nullptr);
        test::FechaConexoes();
    }
    // The window's clipped captions, "" when it fits; a window that does not open says so.
    static QStringList Verifica(QWidget* janela)
    {
        if (!janela)
            return {"não abriu"};
        QPointer<QWidget> viva(janela);
        janela->setAttribute(Qt::WA_DontShowOnScreen);
        ui::Guard([&] { janela->show(); });
        QCoreApplication::processEvents();
        if (!viva)
            return {};   // it closed itself on opening (a refusal of this database)
        const QStringList cortadas = ui::ClippedCaptions(janela);
        ui::Guard([&] { janela->close(); });
        QCoreApplication::processEvents();
        if (viva)
            delete janela;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return cortadas;
    }
    QTemporaryDir pasta;
    ui::UnattendedInteraction desassistida;
    std::unique_ptr<TdmGlobal> dm;
    QTimer vigia;
};

TEST_F(LegendasDasJanelas, NenhumaLegendaCortadaNasJanelasRegistradas)
{
    ui::ApplyFormFont();
    QStringList falhas;
    int janelas = 0;
    for (const QString& classe : JanelasModuloRegistradas()) {
        ui::Form* f = nullptr;
        ui::Guard([&] { f = NovaJanelaModulo(classe); });
        ++janelas;
        for (const QString& c : Verifica(f))
            falhas << classe + " | " + c;
    }
    for (const QString& nome : JanelasTeste()) {
        if (JanelaModuloRegistrada(nome))
            continue;   // already seen
        QWidget* w = nullptr;
        ui::Guard([&] { w = CriaJanelaTeste(nome); });
        ++janelas;
        for (const QString& c : Verifica(w))
            falhas << nome + " | " + c;
    }
    EXPECT_GE(janelas, 30) << "the registries are filled at start-up";
    // Windows whose datasets read columns a new database does not hold yet cannot open here; every other window
    // must open, and this list only shrinks.
    const QStringList aindaSemColunas = {};
    QStringList cortadas, fechadas;
    for (const QString& f : falhas) {
        const QString classe = f.section(" | ", 0, 0);
        if (f.endsWith(QStringLiteral("| não abriu")) && aindaSemColunas.contains(classe))
            fechadas << classe;
        else
            cortadas << f;
    }
    EXPECT_TRUE(cortadas.isEmpty()) << cortadas.join("\n").toStdString();
    for (const QString& classe : aindaSemColunas)
        if (!fechadas.contains(classe))
            ADD_FAILURE() << classe.toStdString() << " opens now: take it off the list";
}

} // namespace
