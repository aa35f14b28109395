// The main window's timer announces a pending parts request addressed to the logged-in technician once, and
// opens it through the technical-assistance menu item when the user wants.
#include "principal_fixture.h"
#include "core/uJanelasModulo.h"
#include "core/uSessao.h"
#include "products/dmCompras.h"
#include <memory>
#include <QString>
#include <QStringList>

namespace {

// Fires the main window's timer by hand and follows one parts request from the announcement to the
// opened window. The setup inserts requests for two technicians, turns the company option on and
// adds the purchasing part to the data module. The test then makes the logged-in user technician
// 7, scripts the answer and checks the message, the rows' new situation and the order of the
// module calls. A second tick must stay silent.
class SolicitacaoPecas : public PrincipalTeste {
protected:
    void SetUp() override
    {
        PrincipalTeste::SetUp();
        Executa("insert into ACEC1101 (CODIGO, DESCRICAO) values ('P1', 'PARAFUSO')");
        Executa("insert into ACEC1101 (CODIGO, DESCRICAO) values ('P2', 'PORCA')");
        for (const char* linha : {"(12, 'P', 7, 'C', null, 1)", "(12, 'P', 7, 'I', 'P1', 2)", "(12, 'P', 7, 'I', 'P2', 3)",
                                  "(13, 'P', 8, 'I', 'P1', 1)"})
            Executa(QString("insert into AATC07AI (AICODIGO, AISITUACAO, ATCODIGOENTREGA, AIID, PRCODIGO, AISEQUENCIA) "
                            "values ") +
                    linha);
        Empresa("ATAVISASOLICITA = 'S'");
        // the fixture connects without creating the data module's parts: the purchasing part is the one needed
        dm->AdicionarParte("ProdutosCompras", std::make_unique<TdmCompras>(*dm));
        // The technician's code is a global, so it is kept here and put back after the test.
        anterior = IbCodigoTecnico;
    }
    void TearDown() override
    {
        IbCodigoTecnico = anterior;
        PrincipalTeste::TearDown();
    }
    int anterior = 0;
};

TEST_F(SolicitacaoPecas, AvisaUmaVezEAbrePeloMenu)
{
    TfmPrincipal& janela = Janela();
    IbCodigoTecnico = 7;   // the technician the logged-in user is
    // Cleared once the window is up, so that calls recorded while it opened do not count.
    gravador->Clear();
    ASSERT_NE(dmCompras(), nullptr) << "the purchasing part answers the timer";
    ASSERT_EQ(dm->ParamEmpresa("ATAVISASOLICITA"), "S");
    tela->AnswerQuestion("Sim", "Deseja abrir solicitação?");
    janela.tiTempoTimer();
    ASSERT_FALSE(tela->History().isEmpty());
    const QString aviso = tela->History().last().text;
    EXPECT_TRUE(aviso.startsWith("Solicitação 12 de Peças Para Usuário " + IbUserName)) << aviso.toStdString();
    EXPECT_TRUE(aviso.contains("P1 - PARAFUSO\rP2 - PORCA\rDeseja abrir solicitação?")) << aviso.toStdString();
    // The C row and both item rows all move from P to A. As the three values are equal, the order
    // in which list joins them does not matter.
    EXPECT_EQ(Valor("select list(AISITUACAO) from AATC07AI where AICODIGO = 12").toString(), "A,A,A");
    EXPECT_EQ(Valor("select AISITUACAO from AATC07AI where AICODIGO = 13").toString(), "P") << "another technician's";
    const QList<siblings::CallRecord> carregadas = Chamadas("Mor3Tec70", "CarregaSolicitacao");
    ASSERT_EQ(carregadas.size(), 1);
    EXPECT_EQ(carregadas.first().args.value(0).toInt(), 12);
    QStringList tec;
    // Collects the calls in the order they were made; what matters is that some other entry of the
    // same package comes before the one that loads the request.
    for (const siblings::CallRecord& c : gravador->Calls())
        if (c.package == "Mor3Tec70")
            tec << c.entry;
    ASSERT_GE(tec.size(), 2);
    EXPECT_NE(tec.first(), "CarregaSolicitacao") << "the menu item runs first";

    const int mostrados = int(tela->History().size());
    // No answer is scripted for this tick, and request 12 has no row left in situation P.
    janela.tiTempoTimer();
    EXPECT_EQ(int(tela->History().size()), mostrados) << "seen: not announced again";
}

} // namespace
