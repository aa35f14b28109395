// The e-mail link of a customer's personal contact: through the entry the row goes in only once the window
// closed as confirmed; through the dispatcher the window inserts it itself with sector "N".
#include "BancoJanelas.h"
#include "auxiliary/uDataOut.h"
#include "auxwindows/uVinculoEmail.h"
#include "partners/dmParceiros.h"
#include "platform/siblings/Siblings.h"
#include <QLineEdit>

namespace {

class VinculoEmail : public BancoJanelas {
protected:
    void LinhasDeTodoCaso() override
    {
        Executa("insert into AUGC0301 (CODIGO_CLIENTE, NOME, EMAIL) values ('00001', 'CLIENTE UM', 'cliente1@exemplo.com')");
    }
    void SetUp() override
    {
        BancoJanelas::SetUp();
        // The dispatcher passes no customer code, yet its case expects 00001 in the stored row, so
        // a customer must be loaded. The base set-up has to run first, because it provides the
        // data module and the row read here.
        dmParceiros->CarregaCliente("00001");
    }
};

TEST_F(VinculoEmail, PelaEntradaInsereSoDepoisDeConfirmar)
{
    // Starts at -1 so that a handler that never ran is not taken for the expected count of 0.
    int durante = -1;
    QString titulo, email;
    // Registered before the call below, which blocks while the window is open; the handler runs
    // meanwhile and fills the captured variables.
    NaJanelaModal([&](QWidget* w) {
        titulo = w->windowTitle();
        fmVinculoEmail->Nome().setText("Joao");
        fmVinculoEmail->Email().setText("JOAO@EXEMPLO.COM");
        email = fmVinculoEmail->Email().text();
        Retrato(*w, "vinculo_email");
        fmVinculoEmail->btOKClick();
        // Counted right after the confirmation with the window still open: 0 shows that the row is
        // inserted later, by the entry.
        durante = Conta("AUGC3701");
    });
    const QVariant r = siblings::Call("Mor3Out70", "VincularEmail", {QString("00001"), QString("C"), QString("F")});
    EXPECT_TRUE(r.toBool());
    EXPECT_EQ(titulo, "Vínculo de e-mail");
    EXPECT_EQ(email, "joao@exemplo.com");
    EXPECT_EQ(durante, 0);
    EXPECT_EQ(Valor("select ANNOME || '|' || ANEMAIL || '|' || ANVINCULOCODIGO || '|' || ANVINCULOCATEGORIA || '|' || "
                    "ANSETOR from AUGC3701")
                  .toString(),
              "Joao|joao@exemplo.com|00001|C|F");
    EXPECT_EQ(fmVinculoEmail, nullptr);
}

TEST_F(VinculoEmail, PeloDespachanteSetorNENomeVazioRecusado)
{
    NaJanelaModal([&](QWidget*) {
        fmVinculoEmail->Email().setText("a@b.com");
        // The refusal leaves the window open, so the same window can be completed with a name and
        // confirmed by the second click.
        EXPECT_ANY_THROW(fmVinculoEmail->btOKClick());
        EXPECT_EQ(tela->LastMessage(), "Informe o nome e o e-mail.");
        fmVinculoEmail->Nome().setText("Ana");
        fmVinculoEmail->btOKClick();
    });
    ShowJanelaOut("fmVinculoEmail");
    EXPECT_EQ(Valor("select ANNOME || '|' || ANVINCULOCODIGO || '|' || ANSETOR from AUGC3701").toString(), "Ana|00001|N");
}

} // namespace
