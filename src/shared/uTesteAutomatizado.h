#pragma once
// The automated test of the module's windows: each window is created (into its global when it has one),
// shown, its tab pages and focusable controls visited, closed and freed; every failure on the way (an
// exception from creating, showing or closing it, or one that reached the application's handler meanwhile)
// is counted and listed in the test window. Messages are off while a window is under test.
#include "platform/ui/Form.h"
#include <QObject>
#include <QStringList>
#include <functional>
#include <QString>
#include <QWidget>

class QLabel;
class QListWidget;

// Creates the window under test, or returns the instance that exists; nullptr counts as a failure.
using FabricaJanelaTeste = std::function<QWidget*()>;

// The windows of DispararRotinasTesteAutomatizado(false), by name. Every subsystem registers its own windows
// (a second registration of a name replaces the first); liberar false keeps the instance afterwards.
void RegistrarJanelaTeste(const QString& nome, FabricaJanelaTeste fabrica, bool liberar = true);
void RemoverJanelaTeste(const QString& nome);
QStringList JanelasTeste();                       // registered names, in the order they are tested
FabricaJanelaTeste FabricaJanelaTesteDe(const QString& nome);   // the registered factory; empty when none
QWidget* CriaJanelaTeste(const QString& nome);    // by its factory; nullptr for a name not registered

// A window created on first use into its global pointer (the pointer returns to null when it is freed).
template <class T>
QWidget* CriaNaGlobal(T*& global)
{
    if (!global) {
        global = new T();
        QObject::connect(global, &QObject::destroyed, [&global] { global = nullptr; });
    }
    return global;
}
template <class T>
void RegistrarJanelaTeste(const QString& nome, T*& global, bool liberar = true)
{
    RegistrarJanelaTeste(nome, FabricaJanelaTeste([&global] { return CriaNaGlobal(global); }), liberar);
}

class TFmTesteAutomatizado final : public ui::Form {
public:
    explicit TFmTesteAutomatizado(QWidget* parent = nullptr);

    // The window of class T in its instance variable (created when null), freed afterwards when liberar.
    template <class T>
    void TestaForm(T*& instancia, bool liberar)
    {
        TestaJanela(NomeClasse(typeid(T).name()), [&instancia] { return CriaNaGlobal(instancia); }, liberar);
    }
    void TestaJanela(const QString& nome, const FabricaJanelaTeste& fabrica, bool liberar);
    void TestaJanelasRegistradas();

    int Testadas() const { return iTestadas; }
    int Falhas() const { return int(slFalhas.size()); }
    QStringList ListaFalhas() const { return slFalhas; }   // "window: what failed", in order

    QLabel* lbResumo;
    QListWidget* lbFalhas;

private:
    static QString NomeClasse(const char* nomeTipo);
    void Falha(const QString& janela, const QString& texto);
    void MostraResumo();
    int iTestadas = 0;
    QStringList slFalhas;
};

extern TFmTesteAutomatizado* FmTesteAutomatizado;
