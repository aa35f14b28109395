#pragma once
// The main window's menu as the user clicks it, for the windows the menu opens; the main window goes with
// the test.
#include "core/uJanelasModulo.h"
#include "principal/uPrincipal.h"
#include <QApplication>
#include <QCoreApplication>
#include <QString>

inline void CliqueMenu(const QString& item)
{
    TfmPrincipal* j = CriarFmPrincipal();
    if (!j->isVisible())
        j->show();
    j->Menu.Executar(item);
}

// Closes every window left open and frees them, the main window last.
inline void FechaJanelasEPrincipal()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w != fmPrincipal)
            w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    delete fmPrincipal;
    delete fmJanelaIndisponivel;
}
