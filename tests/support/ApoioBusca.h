#pragma once
// What the prompt and hook tests share: a script of steps run on each dialog as it appears (the real
// windows, offscreen), and a session on its own copy of the base database (branches 01 to 03, the idle
// minutes and the branch-enabling table as the later steps of the catalogue add them).
#include "LinhasRecolhidas.h"
#include "core/uDataMod.h"
#include "support/TextoNoTeste.h"
#include "platform/os/Station.h"
#include "platform/db/db.h"
#include "support/TestDatabase.h"
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QStringList>
#include <QTemporaryDir>
#include <QWidget>
#include <deque>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <QEvent>
#include <QObject>

class QAbstractButton;

namespace teste {

// Runs one step on each dialog window that shows, in order, inside its modal loop. A dialog with no step
// left is recorded as unexpected and closed, so a test never hangs.
class Roteiro : public QObject {
public:
    using Passo = std::function<void(QWidget* janela)>;
    Roteiro();
    ~Roteiro() override;
    Roteiro& Depois(Passo passo);
    int Pendentes() const { return int(passos_.size()); }
    const QStringList& Inesperados() const { return inesperados_; }
    QStringList Vistos() const { return vistos_; }     // the windows' titles, in the order they showed
protected:
    bool eventFilter(QObject* obj, QEvent* evento) override;
private:
    void Executa(QPointer<QWidget> janela);
    void Vigia();
    std::deque<Passo> passos_;
    QTimer* vigia_;
    int ticksParado_ = 0;
    QStringList inesperados_, vistos_;
};

// The widget of the window with that object name (fails the test when there is none).
template <class W = QWidget>
W* Filho(QWidget* janela, const QString& nome)
{
    W* w = janela ? janela->findChild<W*>(nome) : nullptr;
    EXPECT_NE(w, nullptr) << "no " << nome.toStdString();
    return w;
}
// Clicks the visible button with that text (its "&" ignored).
void Clica(QWidget* janela, const QString& texto);
// Types into the widget (it gets the focus first).
void Digita(QWidget* w, const QString& texto);
void Tecla(QWidget* w, int tecla, Qt::KeyboardModifiers mod = Qt::NoModifier);
// Makes the window active and the widget focused, as a click would.
void Foca(QWidget* w);

// A session of the data module on a copy of the template, connected as the program does it.
class SessaoBusca : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // On a connection of its own, committed; inside LinhasDeTodoCaso, added to the template's rows instead.
    void Executa(const QString& sql)
    {
        if (!linhasDoModelo.Guarda(sql))
            banco->Exec(sql);
    }
    // The rows every case of a fixture starts from, written with Executa: SetUp puts them into the template after
    // its own, in the order written, so a case copies them instead of writing them. Only constant rows go here:
    // what the case reads the same whether written before or after the session opens.
    virtual void LinhasDeTodoCaso() {}
    QStringList Linhas(const QString& sql);           // each row's columns joined by "|" (committed rows)
    // Sets a company parameter on the open record (and in the table) and reopens the record.
    void Parametro(const QString& campo, const QString& valor);
    QString LerTrace() const;
    QString Pasta() const { return banco->Folder() + "/"; }
    std::unique_ptr<test::TestDatabase> banco;       // the copy, in the program folder of the test
    std::unique_ptr<TdmGlobal> dm;

private:
    test::LinhasRecolhidas linhasDoModelo; // while LinhasDeTodoCaso runs
};

} // namespace teste
