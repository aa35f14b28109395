// The tyre repair register's tyre life codes, and the postal service codes of each choice with and without a
// postal contract.
#include "BancoJanelas.h"
#include "auxiliary/uDataOut.h"
#include "auxwindows/uVeicConserto.h"
#include "auxwindows/uWSCorreios.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/Form.h"
#include <QComboBox>
#include <QCoreApplication>

namespace {

// Drives the tyre repair window through its own combo box and checks the code it stores, then
// checks the postal code tables as plain function calls. The fixture closes the window after a
// case, and the postal cases use no window or fixture.
class ConsertosPneus : public BancoJanelas {
protected:
    // Unscripted questions are set to cancel before the window closes, so a case that stopped
    // halfway with an unsaved record can still be torn down. The deferred deletes are then
    // delivered by hand, because no event loop runs here to do it, and the window must be gone
    // before the base teardown.
    void TearDown() override
    {
        tela->CancelUnscripted = true;
        if (fmVeicConserto)
            fmVeicConserto->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        BancoJanelas::TearDown();
    }
};

TEST_F(ConsertosPneus, ConsertoGuardaOCodigoDaVidaDoPneu)
{
    ShowJanelaOut("fmVeicConserto");
    ASSERT_NE(fmVeicConserto, nullptr);
    db::Query& q = fmVeicConserto->Dados();
    ui::DBComboBox* vida = nullptr;
    // The combo is recognised by its "Novo" item, not by an object name.
    for (QComboBox* c : fmVeicConserto->findChildren<QComboBox*>())
        if (auto* d = dynamic_cast<ui::DBComboBox*>(c); d && d->findText("Novo") >= 0)
            vida = d;
    ASSERT_NE(vida, nullptr);
    // "Novo" -> "0", "1º Recape" .. "8º Recape" -> "1" .. "8"
    const QStringList itens = {"Novo", "1º Recape", "2º Recape", "3º Recape", "4º Recape", "5º Recape", "6º Recape",
                               "7º Recape", "8º Recape"};
    fmVeicConserto->bbNovoClick();
    for (int i = 0; i < itens.size(); ++i) {
        const int indice = vida->findText(itens[i]);
        ASSERT_GE(indice, 0) << itens[i].toStdString();
        vida->setCurrentIndex(indice);
        // Qt emits activated only for a user's choice, not for setCurrentIndex, so the signal is
        // sent by hand.
        emit vida->activated(indice);
        EXPECT_EQ(q.FieldByName("ECPNEUVIDA").AsString(), QString::number(i)) << itens[i].toStdString();
    }
    // The loop ended on "8"; going back to "Novo" makes "0" the code that is saved.
    vida->setCurrentIndex(vida->findText("Novo"));
    emit vida->activated(vida->currentIndex());
    q.FieldByName("ECDATA").SetAsDateTime(QDateTime(QDate(2026, 3, 2), QTime(0, 0)));
    q.Post();
    EXPECT_EQ(Valor("select ECPNEUVIDA from AUGC27EC").toString(), "0");
    // Reopening rereads the row, so the combo must turn the stored "0" back into "Novo".
    q.Close();
    q.Open();
    EXPECT_EQ(vida->currentText(), "Novo");
}

TEST(CodigosServicoCorreios, PorEscolhaEContrato)
{
    struct {
        const char* escolha;
        bool contrato;
        const char* codigo;   // "" = refused without a contract
    } casos[] = {{"SEDEX", true, "40096"},    {"SEDEX", false, "40010"},  {"SEDEX 10", true, "40215"},
                 {"SEDEX 10", false, "40215"}, {"E-SEDEX", true, "81019"}, {"E-SEDEX", false, ""},
                 {"PAC", true, "41068"},       {"PAC", false, "41106"}};
    for (const auto& c : casos)
        EXPECT_EQ(CodigoServicoEscolhido(c.escolha, c.contrato), c.codigo) << c.escolha << " " << c.contrato;
    EXPECT_EQ(EscolhasServicoCorreios(), (QStringList{"SEDEX", "SEDEX 10", "E-SEDEX", "PAC"}));
    // The refused choice has no code, so only the six real codes must have a service name.
    for (const char* codigo : {"40096", "40010", "40215", "81019", "41068", "41106"})
        EXPECT_FALSE(RetornaServico(codigo).isEmpty()) << codigo;
}

} // namespace
