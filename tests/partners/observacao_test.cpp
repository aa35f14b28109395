// The additional notes of a record through the notes dialog, and the dialog over a plain text.
#include "BancoParceiros.h"
#include "partners/uObs.h"
#include "platform/ui/DBControls.h"
#include <QApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>
#include <QEvent>
#include <functional>

namespace {

// Drives the modal notes dialog from a queued callback, because the call that opens it blocks
// until it closes. A case first hands its action to NoDialogo, then makes the blocking call, and
// afterwards checks what was stored or returned.
class Observacao : public BancoParceiros {
protected:
    // Acts on the modal dialog once it is up, then closes it.
    void NoDialogo(std::function<void(QWidget&)> acao)
    {
        // The zero-delay shot waits in the queue until the dialog runs its own event loop, so it
        // has to be set before the blocking call.
        QTimer::singleShot(0, [acao] {
            QWidget* d = QApplication::activeModalWidget();
            ASSERT_NE(d, nullptr);
            acao(*d);
            d->close();
        });
    }
};

TEST_F(Observacao, NovaNotaComAUltimaDigitadaEDataHora)
{
    // This note belongs to another customer, so finding its text under 00001 proves that the last
    // typed note was loaded.
    Executa("insert into AUGC70OB (OBCODIGO, OBID, OBSEQUENCIA, OBTEXTO) values ('00009', 'C', 1, 'nota anterior')");
    tela->AnswerQuestion("Sim", "Deseja carregar última observação digitada?");
    QString titulo;
    NoDialogo([&titulo](QWidget& d) {
        titulo = d.windowTitle();
        QKeyEvent f9(QEvent::KeyPress, Qt::Key_F9, Qt::NoModifier);
        QApplication::sendEvent(&d, &f9);
    });
    P().InserirObservacaoAdicional("OBTEXTO", "00001", "C", 1, P().quObsGeral, true, 0, "Observação do Cliente");
    EXPECT_EQ(titulo, "Observação do Cliente");
    const QString texto = Valor("select OBTEXTO from AUGC70OB where OBCODIGO = '00001'").toString();
    EXPECT_TRUE(texto.startsWith("nota anterior\nData/Hora: ")) << texto.toStdString();
    EXPECT_FALSE(P().quObsGeral.Active());
}

TEST_F(Observacao, TextoLivre)
{
    NoDialogo([](QWidget& d) {
        auto* m = d.findChild<QPlainTextEdit*>("meObservacao");
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(m->toPlainText(), "antes");
        m->setPlainText("depois");
    });
    QString texto = "antes";
    // The same variable carries the old text in and the edited text out.
    EXPECT_TRUE(SelecionaObservacao(texto));
    EXPECT_EQ(texto, "depois");
}

} // namespace
