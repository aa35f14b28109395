// The boxes other windows open (pickers, prompts, settings dialogs) are not in the module's window registry, so
// the check over every registered window does not reach them: each opens here as its caller opens it, with the
// program's font, and no caption, grid title or control is cut.
#include "CaixasJanelas.h"
#include "core/uDataMod.h"
#include "core/uJanelasModulo.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Interaction.h"
#include "platform/ui/UnattendedInteraction.h"
#include "principal/uPrincipal.h"
#include "support/ModeloNovoBanco.h"
#include "support/SessaoTeste.h"
#include "support/TestDatabase.h"
#include <QCoreApplication>
#include <QEvent>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

TEST(LegendasDasCaixas, NenhumaLegendaCortadaNasCaixasQueAsJanelasAbrem)
{
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    const QString banco = pasta.filePath("caixas.fdb");
    ASSERT_TRUE(test::CopiaBanco(test::ModeloNovoBanco(3).arquivo, banco));
    ui::UnattendedInteraction desassistida;
    ui::SetInteraction(&desassistida);
    std::unique_ptr<TdmGlobal> dm = test::AbreSessaoSysdba(pasta.path(), banco);
    ASSERT_TRUE(dm && dm->Database1.Connected());
    ui::ApplyFormFont();
    QStringList cortadas;
    for (const test::Caixa& c : test::CaixasDasJanelas()) {
        ui::Form* f = nullptr;
        ui::Guard([&] { f = c.abre(); });
        if (!f) {
            cortadas << QString("%1 | não abriu").arg(c.nome);
            continue;
        }
        f->setAttribute(Qt::WA_DontShowOnScreen);
        ui::Guard([&] { f->show(); });
        QCoreApplication::processEvents();
        for (const QString& t : ui::ClippedCaptions(f))
            cortadas << QString("%1 | %2").arg(c.nome, t);
        f->hide();
        delete f;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    EXPECT_TRUE(cortadas.isEmpty()) << cortadas.join("\n").toStdString();
    delete fmPrincipal;   // the connection's start-up made it; it goes before the data module it shows
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    dm.reset();
    ui::SetInteraction(nullptr);
    test::FechaConexoes();
}

} // namespace
