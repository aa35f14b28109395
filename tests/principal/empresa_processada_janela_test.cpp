// The processing companies window: the active company in its caption, the activation in global and station
// modes, the next free code, the consolidated companies and the cost-credit account's group.
#include "support/BancoParametros.h"
#include "admin/dmAdmin.h"
#include "principal/uEmpresaProcessada.h"
#include "admin/uServicosEmpresa.h"
#include "finance/dmFinanceiro.h"
#include "core/uDataMod.h"
#include "core/uSessao.h"
#include "platform/db/Field.h"
#include "support/OutraEstacao.h"
#include <QCoreApplication>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QString>
#include <memory>
#include <QStringList>

namespace {

// Seeds four companies, opens the window on them and calls its handlers directly, then checks the
// table, the dataset or what the window shows. Empresas sets the activation mode and the active
// row, and Abrir connects and shows the window afterwards. Answers are queued on tela before the
// handler that asks for them is called, since the question comes up inside that call. The tests
// share the janela pointer, which TearDown deletes, so a test that closes the window midway does
// so through Fechar.
class JanelaEmpresaProcessada : public BancoParametros {
protected:
    void Empresas(const QString& modo, const QString& ativa)
    {
        Executa("update EA set UGEMPATIVALOCAL = '" + modo + "'");
        // The gap after 3 matters to the next free code, which must come out as 8 and not 4. An
        // empty `ativa` equals no code, so every row gets 'N'.
        for (int c : {1, 2, 3, 7})
            Executa(QString("insert into AUGC01PA (PACODIGO, PAEMPRAZAO, PAEMPRESAATIVA) values (%1, 'EMPRESA %1', '%2')")
                        .arg(c)
                        .arg(QString::number(c) == ativa ? "S" : "N"));
    }
    TfmEmpresaProcessada& Abrir()
    {
        ConectarEmpresa();
        janela = new TfmEmpresaProcessada();
        janela->show();
        return *janela;
    }
    void Fechar()
    {
        janela->Close();
        // No event loop runs here, so pending deferred deletes are carried out by hand. The
        // pointer is then nulled so that TearDown does not delete the window a second time.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        janela = nullptr;
    }
    void TearDown() override
    {
        delete janela;
        ServicosEmpresa() = servicosAntes;   // what the session's start registered comes back
        BancoParametros::TearDown();
    }
    // Copied while the fixture is constructed, before SetUp or the test body can register
    // anything.
    TServicosEmpresa servicosAntes = ServicosEmpresa();
    void Vai(int codigo) { ASSERT_TRUE(dm->quEmpProc.Locate("PACODIGO", codigo)); }
    // The codes come back as one list, so "2" proves both that company 2 is active and that no
    // other is; two active rows would give both codes.
    QString Ativas() { return Valor("select list(PACODIGO) from AUGC01PA where PAEMPRESAATIVA = 'S'").toString(); }
    TfmEmpresaProcessada* janela = nullptr;
};

TEST_F(JanelaEmpresaProcessada, SemEmpresaAtivaALegendaDizNenhumaAtiva)
{
    Empresas("N", "");
    TfmEmpresaProcessada& j = Abrir();
    EXPECT_EQ(j.windowTitle(), "Viz01pa - Cadastros de Empresas em Processamento - Empresa Ativa: Nenhuma Ativa");
    EXPECT_EQ(dm->quEmpProc.RecordCount(), 4) << "every company while the window is open";
}

TEST_F(JanelaEmpresaProcessada, FilialDaEmpresaTemARotuloDaJanela)
{
    // the window names the branch field "Filial (Local)"; the dataset's own caption stays "Código Filial"
    Empresas("N", "1");
    TfmEmpresaProcessada& j = Abrir();
    auto* rotulo = j.findChild<QLabel*>("laPAEMPLOCAL");
    ASSERT_NE(rotulo, nullptr);
    EXPECT_EQ(rotulo->text(), "Filial (Local)");
}

TEST_F(JanelaEmpresaProcessada, AtivacaoGlobalDeixaUmaSoAtivaEFalhaMantemAAnterior)
{
    Empresas("N", "1");
    TfmEmpresaProcessada& j = Abrir();
    EXPECT_TRUE(j.windowTitle().endsWith("Empresa Ativa: EMPRESA 1"));
    Vai(2);
    tela->AnswerQuestion("Sim", "Tem certeza de que desejar ativar empresa ?");
    j.bbAtivarClick();
    EXPECT_EQ(Ativas(), "2");
    EXPECT_TRUE(j.windowTitle().endsWith("Empresa Ativa: EMPRESA 2"));

    // There is no Vai here: the dataset still stands on company 2, so this click asks for the
    // company that is already active.
    tela->AnswerQuestion("Sim");
    EXPECT_ANY_THROW(j.bbAtivarClick());
    EXPECT_EQ(tela->LastMessage(), "Empresa já esta ativa.");

    // another station holds the row of company 3: its activation cannot be written
    OutraEstacao outra(caminhoBanco);
    // Setting the name to itself leaves the data as it was and serves only to hold the row. If
    // company 2 lost its mark while 3 could not be written, Ativas would come back empty.
    outra.Executa("update AUGC01PA set PAEMPRAZAO = PAEMPRAZAO where PACODIGO = 3");
    Vai(3);
    tela->AnswerQuestion("Sim");
    EXPECT_ANY_THROW(j.bbAtivarClick());
    EXPECT_EQ(Ativas(), "2") << "a failed post keeps the company that was active";
}

TEST_F(JanelaEmpresaProcessada, AtivacaoDaEstacaoGravaOArquivoENaoMudaATabela)
{
    Empresas("S", "1");
    TfmEmpresaProcessada& j = Abrir();
    Vai(3);
    tela->AnswerQuestion("Sim");
    j.bbAtivarClick();
    const QStringList linhas = LerLinhasArquivo(Pasta() + "EmpProcA.ini");
    ASSERT_EQ(linhas.size(), 2);
    EXPECT_EQ(linhas[1], "3");
    EXPECT_EQ(Ativas(), "1") << "no row changes";
    Fechar();
    // The table still marks company 1, so standing on 3 can only come from the station's own
    // choice.
    ASSERT_TRUE(dm->quEmpProc.Active());
    EXPECT_EQ(dm->quEmpProc.FieldByName("PACODIGO").AsInteger(), 3);
}

TEST_F(JanelaEmpresaProcessada, CodigoDisponivelEConsolidadas)
{
    Empresas("N", "1");
    TfmEmpresaProcessada& j = Abrir();
    j.btProcurarCodigoClick();
    EXPECT_EQ(dm->quEmpProc.FieldByName("PACODIGO").AsInteger(), 8);
    dm->quEmpProc.Cancel();

    Vai(1);
    // Company 1's own code is put in front when the list is empty, giving "1, 4"; adding "1"
    // itself to an empty list gives "1", not "1, 1".
    j.AdicionaConsolidada("4");
    EXPECT_EQ(dm->quEmpProc.FieldByName("PAEMPRESACONSOLIDADA").AsString(), "1, 4");
    j.AdicionaConsolidada("5");
    EXPECT_EQ(dm->quEmpProc.FieldByName("PAEMPRESACONSOLIDADA").AsString(), "1, 4, 5");
    j.dbedEmpConsolidadaDblClick();
    EXPECT_TRUE(dm->quEmpProc.FieldByName("PAEMPRESACONSOLIDADA").IsNull());
    j.AdicionaConsolidada("1");
    EXPECT_EQ(dm->quEmpProc.FieldByName("PAEMPRESACONSOLIDADA").AsString(), "1");
    dm->quEmpProc.Cancel();
}

TEST_F(JanelaEmpresaProcessada, ContaDeCreditoDoCustoSoComLoteDiario)
{
    Empresas("N", "1");
    Executa("update EA set CBLOTEDIARIO = '2'");
    TfmEmpresaProcessada& j = Abrir();
    EXPECT_TRUE(j.findChild<QGroupBox*>("gbCreditoCusto")->isHidden());
    Fechar();
    Executa("update EA set CBLOTEDIARIO = '1'");
    // An open dataset keeps the values it has read, so it is reopened to see the new CBLOTEDIARIO.
    // The window is then built directly, as Abrir would connect again.
    dm->quEmpresa.Close();
    dm->quEmpresa.Open();
    janela = new TfmEmpresaProcessada();
    janela->show();
    EXPECT_FALSE(janela->findChild<QGroupBox*>("gbCreditoCusto")->isHidden());
}

TEST_F(JanelaEmpresaProcessada, PlanoDeContasComCodigoQueNaoENumero)
{
    Empresas("N", "1");
    dm->AdicionarParte("Financeiro", std::make_unique<TdmFinanceiro>(*dm));   // the chart's owner
    TfmEmpresaProcessada& j = Abrir();
    tela->AnswerText("abc");
    EXPECT_ANY_THROW(j.btImportarPlanoClick());
    // the text is read as company 0, which the finance part refuses before asking anything
    QStringList vistos;
    // Two messages are shown and LastMessage gives just the final one, so the earlier one is
    // looked for in the history.
    for (const ui::Shown& s : tela->History())
        vistos << s.text;
    EXPECT_TRUE(vistos.contains("Código da empresa processada inválido.")) << vistos.join('|').toStdString();
    EXPECT_EQ(tela->LastMessage(), "Código Inválido.");
}

} // namespace
