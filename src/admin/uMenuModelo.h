#pragma once
// The main window's menu and toolbar as the permission rules and every command route see them: items by
// component name (any case) with caption, parent, position, visibility, tag and command line, and the
// toolbar buttons. The main window fills it from its menu table and draws it; the permission checks hide,
// refuse and place items here. Every route that runs an item (menu, toolbar, tree menu, hot key, window
// request, another item's click) goes through Executar, so a refused item is never run.
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

class TMenuModelo {
public:
    struct Item {
        QString Nome;                 // component name ("miPrincFaturamentoPedido")
        QString Caption;              // with its "&" access key; "-" is a separator
        QString Pai;                  // parent item's name; "" at the top level of mmPrincipal
        QString Hint;
        bool Visivel = true;
        bool Habilitado = true;
        // Refused by a permission row: hidden and not run by any route until the next reset.
        bool Recusado = false;
        int Tag = 0;
        QString LinhaExecucao;        // user-defined items: the command line they run
        bool Personalizado = false;   // created from a permission row (not in the menu table)
        // Taken out of its menu (Retirar): kept for its component index, never drawn nor run.
        bool Retirado = false;
        std::function<void()> OnClick;   // empty: a sub-menu or an item without a command
    };
    struct Botao {
        QString Nome;                 // "ttProdutos"
        QString Caption;              // "Produto"
        QString Item;                 // the menu item it runs ("" when it runs something of its own)
        bool Visivel = true;
        bool Habilitado = true;
        std::function<void()> OnClick;   // when Item is empty
        QString Hint;                 // "Produtos"
    };

    TMenuModelo();
    ~TMenuModelo();
    TMenuModelo(const TMenuModelo&) = delete;
    TMenuModelo& operator=(const TMenuModelo&) = delete;

    // ---- items
    // Appends the item at the end of its parent's items; its component index is the creation order.
    // A name already present raises std::invalid_argument.
    Item& Adicionar(Item item);
    Item* Encontrar(const QString& nome);                    // any case; nullptr when none
    const Item* Encontrar(const QString& nome) const;
    int IndiceComponente(const QString& nome) const;         // creation order; -1 when none
    Item* ItemPorIndice(int indice);                         // nullptr when out of range
    int Quantidade() const;
    QList<Item*> Itens();                                    // every item, in creation order
    QList<Item*> Filhos(const QString& pai);                 // "" = top level; in position order
    // Moves the item under another parent ("" = top level) at the given position among its siblings
    // (clamped to the sibling count).
    void Mover(const QString& nome, const QString& pai, int posicao);
    int Posicao(const QString& nome) const;                  // among its siblings; -1 when none
    // Takes an item out of its parent's items (its component index stays; Mover puts it back).
    void Retirar(const QString& nome);
    // Removes a user-defined item (and its own sub-items); items of the menu table stay.
    void RemoverPersonalizado(const QString& nome);
    // Every parent up to the top is visible (an item inside a hidden sub-menu cannot be chosen).
    bool Alcancavel(const QString& nome) const;

    // ---- toolbar
    Botao& AdicionarBotao(Botao botao);
    Botao* EncontrarBotao(const QString& nome);              // any case
    QList<Botao*> Botoes();

    // ---- running
    // Runs the item's click when it exists, is not refused, is visible and enabled and reachable, and has
    // a handler; returns whether it ran. Exceptions of the handler reach the caller (the guard).
    bool Executar(const QString& nome);
    bool ExecutarIndice(int indice);
    // A toolbar button: runs its item through Executar, or its own handler; false when disabled or hidden.
    bool ExecutarBotao(const QString& nome);

    // Called after any change that the window must draw (the window redraws its menu bar and toolbar).
    std::function<void()> AoMudar;
    void Mudou();                                            // calls AoMudar when set
    // Groups several changes into one redraw.
    void IniciarAlteracao();
    void TerminarAlteracao();

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

// The main window's model, the window created when it does not exist yet; nullptr while no main window
// has registered itself (tests register a stand-in).
TMenuModelo* MenuPrincipal();
void RegistrarMenuPrincipal(std::function<TMenuModelo*()> fn);
