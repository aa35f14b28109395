// The one application message hook: the handler of the mode in force sees every event first; the modes
// nest, and a window's scope gives back the mode it found.
#include "platform/ui/MessageHook.h"
#include <QCoreApplication>
#include <QEvent>
#include <gtest/gtest.h>
#include <QObject>
#include <QStringList>

namespace {

TEST(MessageHook, TheModeInForceSeesEventsAndMayConsumeThem)
{
    QStringList seen;
    ui::SetMessageHook(ui::HookMode::General, [&](QObject*, QEvent* e) {
        if (e->type() == QEvent::User)
            seen << "geral";
        return false;
    });
    ui::SetMessageHook(ui::HookMode::Search, [&](QObject*, QEvent* e) {
        if (e->type() != QEvent::User)
            return false;
        seen << "pesquisa";
        return true;
    });
    struct Target : QObject {
        int got = 0;
        bool event(QEvent* e) override
        {
            if (e->type() == QEvent::User)
                ++got;
            return QObject::event(e);
        }
    } target;
    const auto send = [&] {
        QEvent e(QEvent::User);
        QCoreApplication::sendEvent(&target, &e);
    };
    send();   // not installed: nothing sees it
    ui::InstallMessageHook();
    send();
    {
        ui::HookModeScope outer(ui::HookMode::Search);
        send();
        {
            ui::HookModeScope inner(ui::HookMode::General);
            send();
        }
        EXPECT_EQ(ui::CurrentHookMode(), ui::HookMode::Search) << "a nested window gives back the mode it found";
        send();
    }
    EXPECT_EQ(ui::CurrentHookMode(), ui::HookMode::General);
    ui::PopHookMode();   // an empty stack stays general
    EXPECT_EQ(ui::CurrentHookMode(), ui::HookMode::General);
    ui::RemoveMessageHook();
    send();
    ui::SetMessageHook(ui::HookMode::General, {});
    ui::SetMessageHook(ui::HookMode::Search, {});
    EXPECT_EQ(seen, (QStringList{"geral", "pesquisa", "geral", "pesquisa"}));
    EXPECT_EQ(target.got, 4) << "the two events the search mode consumed never arrived";
}

} // namespace
