#pragma once
// Small steps the module's working windows share: a label or button that runs a main-window menu item, and a
// list that a window opens as it activates.
#include <QString>
#include <functional>

// Runs the main window's menu item as its click does; with no main window on the screen, a trace line
// "menu ausente: <item>" under `tag` and nothing else.
void ExecutaItemMenu(const QString& tag, const QString& item);

// Runs `abre`; a failure other than the silent abort is shown ("Ocorreu um problema ao abrir os dados." and its
// text) and the caller goes on with the next list.
void AbreListaAvisando(const std::function<void()>& abre);
