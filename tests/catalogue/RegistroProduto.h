/*
 * Extends the catalogue fixture to two further product registers, one simplified and one with a
 * characteristic tree. A test opens one of them, and the lookup, click and key helpers then act on
 * whichever is open, the simplified one being taken first. The tree's hooks are shared by the
 * whole program, so they return to their defaults before and after each case. A test that wants
 * their calls logged installs the recording hooks itself after the set-up.
 */
#pragma once
// The simplified and the characteristic-tree registers on the catalogue's test database, with the rows their
// cases name: groups "001" and "002" with their purchase discounts, partners of four kinds, two operations.
// The windows open as the main window's items open them and run offscreen; the tree's hooks record their calls.
#include "BancoCatalogo.h"
#include "catalogue/uProdutoArvoreCaracteristica.h"
#include "catalogue/uProdutoComandos.h"
#include "catalogue/uProdutoSimplificado.h"
#include "core/uJanelasModulo.h"
#include <QAbstractButton>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QStringList>
#include <QTabWidget>
#include <QTimer>
#include "products/uPesquisaProdutos.h"

class RegistroProduto : public BancoCatalogo {
protected:
    void LinhasDeTodoCaso() override
    {
        // The update needs group 001, which comes with the base catalogue's rows, so these
        // statements have to run after those.
        for (const char* sql : {
                 "update ACEC1201 set GRDESCONTOCOMPRA = 10 where CODIGO = '001'",
                 "insert into ACEC1201 (CODIGO, DESCRICAO, GRDESCONTOCOMPRA) values ('002', 'QUIMICOS', 150)",
                 "insert into AUGC0501 (FCOD, FTIPO, FNOME) values ('00010', 'F', 'FORNECEDOR DEZ')",
                 "insert into AUGC0501 (FCOD, FTIPO, FNOME) values ('00011', 'B', 'FABRICANTE ONZE')",
                 "insert into AUGC0501 (FCOD, FTIPO, FNOME) values ('00012', 'C', 'CLIENTE DOZE')",
                 "insert into AUGC0501 (FCOD, FTIPO, FNOME) values ('00013', 'I', 'IMPORTADORA TREZE')",
                 "insert into AFVC0901 (COD_OP, TIPO_OP, DESC_OP_NF, ICMS, OFISSQN) values (10101, '1', 'VENDA', 18, 5)",
                 "insert into AFVC0901 (COD_OP, TIPO_OP, DESC_OP_NF, ICMS, OFISSQN) values (10102, '5', 'COMPRA', 18, 5)",
             })
            Executa(sql);
    }
    void SetUp() override
    {
        BancoCatalogo::SetUp();
        // Starts the case with default hooks, whatever was installed before; recording begins only
        // when a test calls GanchosGravando.
        GanchosArvore() = GanchosArvoreCaracteristica();
        chamadasGanchos.clear();
    }
    void TearDown() override
    {
        // The windows go first, while the hooks and the database they may still use are in place.
        delete fmProdutoSimplificado;
        delete fmProdutoArvoreCaracteristica;
        // The recording hooks hold a pointer to this fixture, which is destroyed after the case,
        // so they must not stay installed.
        GanchosArvore() = GanchosArvoreCaracteristica();
        BancoCatalogo::TearDown();
    }

public:
    ui::Form* Janela() const
    {
        // Both sides are cast to ui::Form because the two window types differ and the conditional
        // needs a common one. With neither window open the result is null, which C reports as a
        // failure.
        return fmProdutoSimplificado ? static_cast<ui::Form*>(fmProdutoSimplificado)
                                     : static_cast<ui::Form*>(fmProdutoArvoreCaracteristica);
    }
    TProdutoComandos& Comandos() const
    {
        // Returns a reference and has no null case, so one of the two windows must already be
        // open.
        return fmProdutoSimplificado ? fmProdutoSimplificado->Comandos() : fmProdutoArvoreCaracteristica->Comandos();
    }
    TfmProdutoSimplificado& AbreSimplificado()
    {
        AbrirJanelaModulo("TfmProdutoSimplificado", ModoJanela::PrimeiroUso, "Cadastro");
        EXPECT_NE(fmProdutoSimplificado, nullptr);
        if (!fmProdutoSimplificado->isVisible())
            fmProdutoSimplificado->show();
        return *fmProdutoSimplificado;
    }
    TfmProdutoArvoreCaracteristica& AbreArvore()
    {
        AbrirJanelaModulo("TfmProdutoArvoreCaracteristica", ModoJanela::PrimeiroUso, "Produto");
        EXPECT_NE(fmProdutoArvoreCaracteristica, nullptr);
        if (!fmProdutoArvoreCaracteristica->isVisible())
            fmProdutoArvoreCaracteristica->show();
        return *fmProdutoArvoreCaracteristica;
    }
    template <class W = QWidget> W* C(const char* nome)
    {
        // Searches the window given by Janela, whereas the inherited Controle looks only in
        // fmProduto, which these registers do not use.
        W* w = Janela() ? Janela()->findChild<W*>(nome) : nullptr;
        EXPECT_NE(w, nullptr) << nome;
        return w;
    }
    void Botao(const char* nome)
    {
        if (auto* b = C<QAbstractButton>(nome))
            b->click();
    }
    void Aperta(int tecla, Qt::KeyboardModifiers m = Qt::NoModifier)
    {
        QKeyEvent e(QEvent::KeyPress, tecla, m);
        QCoreApplication::sendEvent(C("dbedDescricao"), &e);
    }
    // The product search with part of a description typed and the first row confirmed.
    static void EscolheProdutoPorDescricao(const QString& texto)
    {
        // Must be armed just before the action that opens the search, as with EscolheProduto. Here
        // the code stays empty and the text goes in as the second argument, the description.
        QTimer::singleShot(0, [texto] {
            if (!fmPesquisaProdutos) {
                ADD_FAILURE() << "the product search did not open";
                return;
            }
            fmPesquisaProdutos->Pesquisar({}, texto, {}, {}, {}, {}, {}, {}, {}, {}, {});
            fmPesquisaProdutos->SetModalResult(ui::mrOk);
        });
    }
    // A click (or double click) on a caption.
    static void CliqueEm(QWidget* w, bool duplo = false)
    {
        if (!w)
            return;
        // A single click is sent as the release alone, with no press before it, so it reaches
        // captions that react to the release. The double click is likewise one event.
        QMouseEvent e(duplo ? QEvent::MouseButtonDblClick : QEvent::MouseButtonRelease, QPointF(1, 1), QPointF(1, 1),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(w, &e);
    }
    // The captions of the visible pages of a tab set, in order.
    static QStringList AbasVisiveis(QTabWidget& abas)
    {
        QStringList r;
        for (int i = 0; i < abas.count(); ++i)
            if (abas.isTabVisible(i))
                r << abas.tabText(i);
        return r;
    }
    // Leaving a field as the user does (its "exit" rule).
    void Sai(const char* nome)
    {
        if (auto* l = Janela() ? Janela()->findChild<QLineEdit*>(nome) : nullptr) {
            // The signal is emitted directly, so the exit rule runs even if the field never had
            // the focus. Controls that are not line edits get a focus-out event instead, and an
            // unknown name fails the case in C.
            emit l->editingFinished();
        } else if (auto* w = C(nome)) {
            QFocusEvent e(QEvent::FocusOut);
            QCoreApplication::sendEvent(w, &e);
        }
    }
    // The tree's hooks, each counting its calls under its name.
    void GanchosGravando()
    {
        GanchosArvoreCaracteristica& g = GanchosArvore();
        // The type is part of the entry, so a call with 2 is logged as "Cria2" and a test can
        // check both the order of the calls and their argument.
        g.CriaComponenteNovaCaract = [this](int tipo) { chamadasGanchos << "Cria" + QString::number(tipo); };
        // Answers that the tree is not running and leaves no entry in the log, so the list holds
        // only the other four hooks.
        g.ArvoreEmExecucao = [] { return false; };
        g.IniciaArvore = [this] { chamadasGanchos << "Inicia"; };
        g.ParaArvore = [this] { chamadasGanchos << "Para"; };
        g.LimpaArvore = [this] { chamadasGanchos << "Limpa"; };
    }
    // Calls in the order they were made, emptied by the set-up of each case.
    QStringList chamadasGanchos;
};
