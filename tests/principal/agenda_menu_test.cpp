// The user's road to the message agenda: "Agenda SMS Morvanto 3" of the main window's menu opens "Agenda de
// Mensagens" over the auxiliary part's agenda, showing the messages' rows (not the "not available" window).
#include "principal_fixture.h"
#include "auxiliary/uDmOut.h"
#include "core/uJanelasModulo.h"
#include "messaging/uSMSAgenda.h"
#include "platform/ui/Guard.h"
#include <memory>

namespace {

class AgendaMenu : public PrincipalTeste {
protected:
    void SetUp() override
    {
        PrincipalTeste::SetUp();
        // the part the program's data module creates at start-up, which this fixture leaves out
        dm->AdicionarParte("Out", std::make_unique<TdmOut>(*dm));
        Executa("insert into AUGC34MA (MACODIGO, MAID, MATEXTO, MAMSGCODIGO, MAFREQUENCIA, MAATIVO) values "
                "(1, 'M', 'Vendas do dia', 1, 'D', 1)");
        Executa("insert into AUGC34MA (MACODIGO, MAID, MATEXTO, MAFREQUENCIA, MAATIVO) values "
                "(2, 'S', 'Limpeza', 'D', 1)");
    }
    void TearDown() override
    {
        delete fmSMSAgenda;
        delete fmJanelaIndisponivel;
        PrincipalTeste::TearDown();
    }
};

TEST_F(AgendaMenu, AgendaSMSAbreAAgendaDeMensagens)
{
    Janela();
    EXPECT_TRUE(Executar("miPrincOutrosMorAgendaSMS")) << tela->LastMessage().toStdString();
    EXPECT_EQ(fmJanelaIndisponivel, nullptr);
    ASSERT_NE(fmSMSAgenda, nullptr);
    EXPECT_EQ(fmSMSAgenda->windowTitle(), "Agenda de Mensagens");
    // the first tab's kind only
    db::DataSet& agenda = dmOut->quSMSAgenda;
    ASSERT_TRUE(agenda.Active());
    EXPECT_EQ(agenda.RecordCount(), 1);
    EXPECT_EQ(agenda.FieldByName("MATEXTO").AsString(), "Vendas do dia");
}

class AgendaSemAuxiliar : public PrincipalTeste {
protected:
    void TearDown() override
    {
        delete fmSMSAgenda;
        delete fmJanelaIndisponivel;
        PrincipalTeste::TearDown();
    }
};

// The auxiliary package makes its part before it opens a window; asked without that part (this fixture's
// session makes none) the window says it is not available.
TEST_F(AgendaSemAuxiliar, AgendaSemOModuloAuxiliarAvisaIndisponivel)
{
    Janela();
    ASSERT_EQ(dmOut, nullptr);
    ui::Guard([] { NovaJanelaModulo("TfmSMSAgenda"); });
    EXPECT_EQ(fmSMSAgenda, nullptr);
    ASSERT_NE(fmJanelaIndisponivel, nullptr);
    EXPECT_TRUE(fmJanelaIndisponivel->Texto().contains("Agenda de Mensagens"));
}

} // namespace
