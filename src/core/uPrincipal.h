#pragma once
// The main window as the module's entries and the floors below it reach it. The window itself sits on the
// top floor, which registers how to create it and what its menu and status bar do when the module loads;
// the others only create, find and show it, run one of its menu items or write in its status bar.
#include <QMainWindow>
#include <QString>
#include <functional>

class QAction;

struct FabricaJanelaPrincipal {
    std::function<QMainWindow*()> Criar;   // creates the window when missing and returns it
    std::function<QMainWindow*()> Atual;   // the window, nullptr while it does not exist
};
void RegistrarJanelaPrincipal(FabricaJanelaPrincipal fabrica);

// The main window, created when missing; nullptr when no main window was registered.
QMainWindow* CriarJanelaPrincipal();
// The main window, nullptr while it does not exist.
QMainWindow* JanelaPrincipal();

// What the main window does for the windows below it. With no main window on the screen (none registered,
// or not created yet) each call does nothing and answers false or nullptr.
struct ServicoJanelaPrincipal {
    std::function<bool(const QString& item)> ExecutarItem;     // the item's click; false when the menu lacks it
    std::function<bool(const QString& item)> ItemVisivel;
    std::function<QAction*(const QString& item)> Acao;         // the drawn action of an item or a button
    std::function<void(int painel, const QString& texto)> TextoStatus;
};
void RegistrarServicoJanelaPrincipal(ServicoJanelaPrincipal servico);

// Runs a menu item as its click does (the item's permission check included); false without a main window
// or when its menu has no such item.
bool ExecutarItemPrincipal(const QString& item);
// True when the main window's menu has the item and it is visible.
bool ItemPrincipalVisivel(const QString& item);
// Triggers the drawn action of an item; false when there is none.
bool DispararAcaoPrincipal(const QString& item);
// Writes a text in a panel of the main window's status bar.
void TextoStatusPrincipal(int painel, const QString& texto);
