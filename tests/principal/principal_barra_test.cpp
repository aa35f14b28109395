// The toolbar's searches and tools, and the web panel (the user's browser stands in for an embedded one).
#include "principal_fixture.h"
#include "core/uJanelasModulo.h"
#include "core/uSessao.h"
#include "finance/dmFinanceiro.h"
#include "fiscal/dmFiscal.h"
#include "platform/ui/Guard.h"
#include "platform/ui/WebView.h"
#include "shared/uGlobal.h"
#include <QApplication>
#include <QComboBox>
#include <QTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFrame>
#include <QIODevice>
#include <QLabel>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <QThread>
#include <functional>
#include <memory>
#include <utility>

namespace {

// Swaps the web view's opener for one that records the address and reports success, so a test can
// read in abertos what a button would have sent to the browser. The opener and the embedded flag
// live outside the test object and outlast it, so SetUp keeps the earlier values and TearDown
// writes them back.
class BarraTeste : public PrincipalTeste {
protected:
    void SetUp() override
    {
        PrincipalTeste::SetUp();
        // std::exchange installs the recording lambda and hands back the previous opener in one
        // step. The lambda captures this, so it must be gone before the test object is.
        anterior = std::exchange(ui::WebView::Opener(), [this](const QString& url) {
            abertos << url;
            return true;
        });
        embutido = std::exchange(ui::WebView::EmbeddedWanted(), false);   // these addresses are not on this machine
    }
    void TearDown() override
    {
        // Put back before the base tear-down, so nothing run from there on can reach abertos
        // through the lambda.
        ui::WebView::Opener() = anterior;
        ui::WebView::EmbeddedWanted() = embutido;
        PrincipalTeste::TearDown();
    }
    // Runs a toolbar button by name and tells whether the menu model ran it. The window is created
    // inside the guard as well, and rodou stays false when an abort cuts the call short.
    bool Botao(const QString& nome)
    {
        bool rodou = false;
        ui::Guard([&] { rodou = Janela().Menu.ExecutarBotao(nome); });
        return rodou;
    }
    QStringList abertos, ordem;   // the browser's addresses; the sibling calls and loads in order
    std::function<bool(const QString&)> anterior;
    bool embutido = true;
};

// The sibling's window opens first, then the finance part's cash movements load on the account and control.
TEST_F(BarraTeste, CaixaAbreAJanelaIrmaECarregaOMovimento)
{
    dm->AdicionarParte("Financeiro", std::make_unique<TdmFinanceiro>(*dm));
    db::Query& mov = dmFinanceiro()->quCXMov;
    // The scripted search answers true and fills argument 0 with the account and argument 1 with
    // the control. Both come back in the checks at the end: 1.01 quoted as text, 77 as a bare
    // number.
    gravador->AnswerWith("Mor3Cxa70", "SelecionaCXMovimento", true, {{0, "1.01"}, {1, "77"}});
    // The stub looks at the query at the moment the window is asked for. Had the load come first,
    // the entry would end in ", carregado)" and the comparison of ordem would fail.
    gravador->Answer("Mor3Cxa70", "ShowJanelaCxa", [this, &mov](QVariantList& a) {
        ordem << "ShowJanelaCxa(" + a.value(0).toString() + (mov.Active() ? ", carregado)" : ")");
        return QVariant();
    });
    EXPECT_TRUE(Botao("ttFluxoCaixa"));
    EXPECT_EQ(ordem, QStringList{"ShowJanelaCxa(fmCXMovimento)"});
    ASSERT_TRUE(mov.Active());
    EXPECT_TRUE(mov.SQLText().contains("and Cx.conta  = '1.01'")) << mov.SQLText().toStdString();
    EXPECT_TRUE(mov.SQLText().contains("and Cx.controle = 77")) << mov.SQLText().toStdString();
}

// A book type, as the search returns it, and the sequence of load and window expected for it.
struct CasoLF {
    const char* tipo;
    QStringList esperado;
};

class LivroFiscal : public BarraTeste, public ::testing::WithParamInterface<CasoLF> {};

// The fiscal part's book movement loads before the ISS window opens and after the others'.
TEST_P(LivroFiscal, OrdemDaCargaEDaJanelaPeloTipo)
{
    dm->AdicionarParte("Fiscal", std::make_unique<TdmFiscal>(*dm));
    db::Query& lf = dmFiscal()->quLFMov;
    gravador->AnswerWith("Mor3Ctb70", "SelecionaLFMovimento", true, {{0, "123"}, {1, GetParam().tipo}});
    gravador->Answer("Mor3Ctb70", "ShowJanelaCtb", [this, &lf](QVariantList& a) {
        // An open query at this point means the load came before the window, so it is noted first,
        // as for ISS.
        if (lf.Active())
            ordem << "Carrega(" + lf.ParamByName("Codigo").AsString() + ")";
        ordem << "ShowJanelaCtb(" + a.value(0).toString() + ")";
        return QVariant();
    });
    EXPECT_TRUE(Botao("ttLFMov"));
    // A load that follows the window is not seen by the stub, so it is added here. For IMP the
    // stub notes only ShowJanelaCtb(fmLFMovimento) and this line appends Carrega(123); for ISS the
    // entry is already there and is not repeated.
    if (lf.Active() && !ordem.contains("Carrega(123)"))
        ordem << "Carrega(" + lf.ParamByName("Codigo").AsString() + ")";
    EXPECT_EQ(ordem, GetParam().esperado);
}

// The type also names the test case, so it must be unique and made of characters the test library
// accepts in names.
INSTANTIATE_TEST_SUITE_P(Casos, LivroFiscal,
                         ::testing::Values(CasoLF{"ISS", {"Carrega(123)", "ShowJanelaCtb(fmLFCadastroISS)"}},
                                           CasoLF{"IMP", {"ShowJanelaCtb(fmLFMovimento)", "Carrega(123)"}}),
                         [](const auto& i) { return std::string(i.param.tipo); });

// The entry document picked loads in the fiscal part, its payables in the finance part with the branch quoted.
TEST_F(BarraTeste, EntradaCarregaAsParcelasComAFilialComoLiteral)
{
    Empresa("CPSERIE = 'S'");   // the payables are told apart by series
    // Both parts must exist before the document is opened, because the load fills quMov in the
    // fiscal part and quPagar in the finance part.
    dm->AdicionarParte("Fiscal", std::make_unique<TdmFiscal>(*dm));
    dm->AdicionarParte("Financeiro", std::make_unique<TdmFinanceiro>(*dm));
    DocumentoEscolhido d;
    d.documento = "000123";
    d.serie = "1";
    d.operacao = "5";
    d.parceiro = "00042";
    // The quote inside the branch tells the two ways of passing it apart. As the parameter
    // LOCAL_DOC it stays 0'1, while in the payables' SQL text it has to be doubled, giving '0''1';
    // undoubled, it would end the literal early.
    d.filial = "0'1";
    ui::Guard([&] { Janela().AbreDocumentoEntrada(d); });
    db::Query& mov = dmFiscal()->quMov;
    EXPECT_EQ((QStringList{mov.ParamByName("DOCUMENTO").AsString(), mov.ParamByName("SERIE_DOC").AsString(),
                           mov.ParamByName("COD_CLI").AsString(), mov.ParamByName("OPERACAO_DOC").AsString(),
                           mov.ParamByName("LOCAL_DOC").AsString()}),
              (QStringList{"000123", "1", "00042", "5", "0'1"}));
    const QString pagar = dmFinanceiro()->quPagar.SQLText();
    EXPECT_TRUE(pagar.contains("Pag.CODIGO_FORNECEDOR = '00042' and Pag.NUMERO_DOCUMENTO = '000123'"))
        << pagar.toStdString();
    EXPECT_TRUE(pagar.contains(" and pglocal = '0''1'")) << pagar.toStdString();
    EXPECT_TRUE(pagar.contains("pag.SERIE_DCTO = '1'")) << pagar.toStdString();
    EXPECT_EQ(Chamadas("Mor3Fat70", "ShowJanelaFat").size(), 2);   // opened, then shown again
}

TEST_F(BarraTeste, PesquisasSemSeuSubsistemaMostramOAvisoDeIndisponivel)
{
    for (const char* botao : {"ttPesquisaSaida"}) {
        EXPECT_TRUE(Botao(botao));
        ASSERT_NE(fmJanelaIndisponivel, nullptr) << botao;
        EXPECT_TRUE(fmJanelaIndisponivel->isVisible()) << botao;
        // Hidden again so that a further button added to the list would have to show the notice
        // itself.
        fmJanelaIndisponivel->hide();
    }
}

// The finance searches are in the module: each button opens its own, and leaving it changes nothing.
TEST_F(BarraTeste, PesquisasDeTitulosECheques)
{
    const std::pair<const char*, const char*> casos[] = {
        {"ttPagar", "fmPesquisaPagar"}, {"ttreceber", "fmPesquisaReceber"}, {"ttCheq", "fmPesquisaCheque"}};
    for (const auto& [botao, janela] : casos) {
        QString vista;
        // The search is modal, so Botao does not return until it closes. The timer is queued
        // beforehand and fires inside the modal loop, where it notes the form's name and cancels
        // it. With no modal window vista stays empty and the comparison fails.
        QTimer::singleShot(0, [&vista] {
            QWidget* w = QApplication::activeModalWidget();
            vista = w ? w->objectName() : QString();
            if (auto* f = dynamic_cast<ui::Form*>(w))
                f->SetModalResult(ui::mrCancel);
        });
        EXPECT_TRUE(Botao(botao));
        EXPECT_EQ(vista, janela) << botao;
        // The notice may not have been created at all, so a null pointer passes as well as a
        // hidden window.
        EXPECT_TRUE(!fmJanelaIndisponivel || !fmJanelaIndisponivel->isVisible()) << botao;
    }
}

TEST_F(BarraTeste, DashboardSoParaQuemVeEApenasHttp)
{
    // Matching on USERNOME updates the user's row if there is one and inserts it otherwise, so the
    // test does not depend on what the template holds.
    Executa("update or insert into AUGC01USER (USERCODIGO, USERNOME, USERVISUALIZADASHBORD) values (900, 'SYSDBA', 'N')"
            " matching (USERNOME)");
    Empresa("DBSITE = 'https://painel.exemplo.com.br/x'");
    Botao("ttDashboard");
    EXPECT_TRUE(abertos.isEmpty());
    Executa("update AUGC01USER set USERVISUALIZADASHBORD = 'S' where USERNOME = 'SYSDBA'");
    Botao("ttDashboard");
    EXPECT_EQ(abertos, QStringList{"https://painel.exemplo.com.br/x"});
    Empresa("DBSITE = 'file:///etc/passwd'");
    Botao("ttDashboard");
    // Still the one address from the step before: the file address was refused with a message and
    // did not reach the opener.
    EXPECT_EQ(abertos.size(), 1);
    EXPECT_EQ(tela->LastMessage(), "Endereço inválido: file:///etc/passwd");
}

TEST_F(BarraTeste, InternetAlternaEntrePainelELogoERecusaOQueNaoEWeb)
{
    TfmPrincipal& j = Janela();
    EXPECT_TRUE(j.paWeb->isHidden());
    EXPECT_TRUE(Botao("ttInternet"));
    EXPECT_FALSE(j.paWeb->isHidden());
    ASSERT_NE(j.wbNavegador, nullptr);
    EXPECT_TRUE(j.ImDefault->isHidden());
    EXPECT_TRUE(j.dbimLogotipo->isHidden());

    j.cbWebEndereco->setCurrentText("file:///etc");
    j.bbWebIr->click();
    EXPECT_EQ(tela->LastMessage(), "Endereço inválido: file:///etc");
    EXPECT_TRUE(abertos.isEmpty());
    j.cbWebEndereco->setCurrentText("www.exemplo.com.br");
    j.bbWebIr->click();
    EXPECT_EQ(abertos, QStringList{"http://www.exemplo.com.br"});
    EXPECT_EQ(j.wbNavegador->LocationURL(), "http://www.exemplo.com.br");

    // Kept to compare after hiding and showing the panel again. The button hides the web view and
    // does not destroy it, so the pointer must be the same.
    ui::WebView* navegador = j.wbNavegador;
    EXPECT_TRUE(Botao("ttInternet"));
    EXPECT_TRUE(j.paWeb->isHidden());
    EXPECT_TRUE(j.wbNavegador->isHidden());
    EXPECT_FALSE(j.ImDefault->isHidden());   // no company logo: the default picture
    EXPECT_TRUE(Botao("ttInternet"));
    EXPECT_EQ(j.wbNavegador, navegador) << "created once";
}

TEST_F(BarraTeste, AbrirArquivoAssociadoLevaOEnderecoAoPainel)
{
    TfmPrincipal& j = Janela();
    // The function gets only the address, yet it is the main window's panel that shows it: the
    // panel appears, the address box takes the text and the web view goes there.
    EXPECT_TRUE(AbrirArquivoAssociado("https://www.exemplo.com.br/ajuda"));
    EXPECT_FALSE(j.paWeb->isHidden());
    EXPECT_EQ(j.cbWebEndereco->currentText(), "https://www.exemplo.com.br/ajuda");
    EXPECT_EQ(j.wbNavegador->LocationURL(), "https://www.exemplo.com.br/ajuda");
    EXPECT_EQ(abertos, QStringList{"https://www.exemplo.com.br/ajuda"});
}

TEST_F(BarraTeste, QuorvoLevaOEnderecoAoPainel)
{
    // The stored address has a blank at each end, and the address opened must come without them.
    Empresa("UGCAMINHOQUORVO = ' http://loja.exemplo.com.br '");
    TfmPrincipal& j = Janela();
    j.Menu.EncontrarBotao("ttQuorvo")->Visivel = true;   // hidden at creation
    EXPECT_TRUE(Botao("ttQuorvo"));
    EXPECT_FALSE(j.paWeb->isHidden());
    EXPECT_EQ(abertos, QStringList{"http://loja.exemplo.com.br"});
}

// Adds a small script in the place of the backup tool and the path of the ini file that remembers
// the tool's folder.
class Backup : public BarraTeste {
protected:
    void SetUp() override
    {
        BarraTeste::SetUp();
        Empresa("UGMENUPRINCIPAL = 'I'");   // shows the backup button
    }
    // Writes a shell script under the tool's name that creates the file rodou beside itself, which
    // is how a test sees that the tool was started. The folder must already exist, since opening
    // the file does not create it.
    QString Ferramenta(const QString& pastaFerramenta)
    {
        const QString programa = pastaFerramenta + "/MorBackup.exe";
        QFile f(programa);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(("#!/bin/sh\ntouch '" + pastaFerramenta + "/rodou'\n").toUtf8());
        f.close();
        // The program is started directly, so the file needs the owner's execute permission; its
        // .exe ending means nothing to the system here.
        QFile::setPermissions(programa, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return programa;
    }
    QString Ini() const { return ArquivoPrograma("MorBackupPath.ini"); }
};

TEST_F(Backup, SemArquivoPedeOCaminhoGravaEInicia)
{
    const QString ferramenta = pasta.filePath("ferramenta");
    QDir().mkpath(ferramenta);
    Ferramenta(ferramenta);
    // The dialog answers with the full path of the program, while the ini file is expected to hold
    // just its folder.
    tela->AnswerSaveFile(ferramenta + "/MorBackup.exe");
    EXPECT_TRUE(Botao("ttBackup"));
    EXPECT_EQ(tela->Messages().value(0).text, "Pressione qualquer tecla para informar o caminho do MorBackup");
    EXPECT_EQ(LerLinhasArquivo(Ini()), QStringList{ferramenta});
    QElapsedTimer espera;
    espera.start();
    // The tool runs as a separate process, so its mark may appear after the button has returned.
    // The loop looks every 50 ms and gives up after 30 seconds.
    while (!QFile::exists(ferramenta + "/rodou") && espera.elapsed() < 30000)
        QThread::msleep(50);
    EXPECT_TRUE(QFile::exists(ferramenta + "/rodou"));
}

TEST_F(Backup, DialogoCanceladoNaoGravaNemInicia)
{
    tela->AnswerSaveFile(QString());
    EXPECT_TRUE(Botao("ttBackup"));
    // The folder is new for each test, so a missing ini file shows that this click wrote nothing.
    EXPECT_FALSE(QFile::exists(Ini()));
}

TEST_F(Backup, PastaSemAFerramentaGravaOEscolhidoSemIniciar)
{
    // The ini file already names a folder, but one that does not hold the tool, so the button asks
    // for the path again. The folder chosen then replaces the old line even though it has no tool
    // either.
    ASSERT_TRUE(GravarLinhasArquivo(Ini(), {pasta.filePath("vazia")}));
    const QString outra = pasta.filePath("outra");
    QDir().mkpath(outra);
    tela->AnswerSaveFile(outra + "/MorBackup.exe");
    EXPECT_TRUE(Botao("ttBackup"));
    EXPECT_EQ(LerLinhasArquivo(Ini()), QStringList{outra});
    QThread::msleep(300);
    EXPECT_FALSE(QFile::exists(outra + "/rodou"));
}

} // namespace
