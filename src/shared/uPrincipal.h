#pragma once
// The main window as the module's entries reach it. The window itself belongs to the administration
// subsystem, which registers how to create it when the module loads; the entries only create, find and
// show it.
#include <QMainWindow>
#include <functional>

struct FabricaJanelaPrincipal {
    std::function<QMainWindow*()> Criar;   // creates the window when missing and returns it
    std::function<QMainWindow*()> Atual;   // the window, nullptr while it does not exist
};
void RegistrarJanelaPrincipal(FabricaJanelaPrincipal fabrica);

// The main window, created when missing; nullptr when no main window was registered.
QMainWindow* CriarJanelaPrincipal();
// The main window, nullptr while it does not exist.
QMainWindow* JanelaPrincipal();
