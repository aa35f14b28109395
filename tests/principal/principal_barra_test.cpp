// The toolbar's searches and tools, and the web panel (the user's browser stands in for an embedded one).
#include "principal_fixture.h"
#include "core/uJanelasModulo.h"
#include "core/uSessao.h"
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
#include <utility>

namespace {

class BarraTeste : public PrincipalTeste {
protected:
    void SetUp() override
    {
        PrincipalTeste::SetUp();
        anterior = std::exchange(ui::WebView::Opener(), [this](const QString& url) {
            abertos << url;
            return true;
        });
        embutido = std::exchange(ui::WebView::EmbeddedWanted(), false);   // these addresses are not on this machine
    }
    void TearDown() override
    {
        ui::WebView::Opener() = anterior;
        ui::WebView::EmbeddedWanted() = embutido;
        PrincipalTeste::TearDown();
    }
    bool Botao(const QString& nome)
    {
        bool rodou = false;
        ui::Guard([&] { rodou = Janela().Menu.ExecutarBotao(nome); });
        return rodou;
    }
    // Each sibling call and loader call in the order they happened.
    void Registra(const QString& pacote, const QString& entrada)
    {
        gravador->Answer(pacote, entrada, [this, entrada](QVariantList& a) {
            ordem << entrada + "(" + a.value(0).toString() + ")";
            return QVariant();
        });
    }
    QStringList abertos, ordem;
    std::function<bool(const QString&)> anterior;
    bool embutido = true;
};

TEST_F(BarraTeste, CaixaAbreAJanelaIrmaECarregaOMovimento)
{
    gravador->AnswerWith("Mor3Cxa70", "SelecionaCXMovimento", true, {{0, "1.01"}, {1, "77"}});
    Registra("Mor3Cxa70", "ShowJanelaCxa");
    ServicosPrincipal().CarregaCXMov = [this](const QString& conta, int controle) {
        ordem << "CarregaCXMov(" + conta + "," + QString::number(controle) + ")";
    };
    EXPECT_TRUE(Botao("ttFluxoCaixa"));
    EXPECT_EQ(ordem, (QStringList{"ShowJanelaCxa(fmCXMovimento)", "CarregaCXMov(1.01,77)"}));
}

struct CasoLF {
    const char* tipo;
    QStringList esperado;
};

class LivroFiscal : public BarraTeste, public ::testing::WithParamInterface<CasoLF> {};

TEST_P(LivroFiscal, OrdemDaCargaEDaJanelaPeloTipo)
{
    gravador->AnswerWith("Mor3Ctb70", "SelecionaLFMovimento", true, {{0, "123"}, {1, GetParam().tipo}});
    Registra("Mor3Ctb70", "ShowJanelaCtb");
    ServicosPrincipal().CarregaLFMovimento = [this](const QString& m, const QString& t) {
        ordem << "Carrega(" + m + "," + t + ")";
    };
    EXPECT_TRUE(Botao("ttLFMov"));
    EXPECT_EQ(ordem, GetParam().esperado);
}

INSTANTIATE_TEST_SUITE_P(Casos, LivroFiscal,
                         ::testing::Values(CasoLF{"ISS", {"Carrega(123,ISS)", "ShowJanelaCtb(fmLFCadastroISS)"}},
                                           CasoLF{"IMP", {"ShowJanelaCtb(fmLFMovimento)", "Carrega(123,IMP)"}}),
                         [](const auto& i) { return std::string(i.param.tipo); });

TEST_F(BarraTeste, EntradaCarregaAsParcelasComAFilialComoLiteral)
{
    ServicosPrincipal().SelecionaDocumentoEntrada = [](DocumentoEscolhido& d) {
        d.documento = "000123";
        d.serie = "1";
        d.parceiro = "00042";
        d.filial = "0'1";
        return true;
    };
    QStringList documentos, parcelas;
    ServicosPrincipal().CarregarDocumento = [&](const DocumentoEscolhido& d) { documentos << d.documento; };
    ServicosPrincipal().CarregaParcelasPagar = [&](const QString& f, const QString& doc, const QString& serie,
                                                   const QString& cond) { parcelas << f << doc << serie << cond; };
    EXPECT_TRUE(Botao("ttPesquisaEntrada"));
    EXPECT_EQ(documentos, QStringList{"000123"});
    EXPECT_EQ(parcelas, (QStringList{"00042", "000123", "1", " and pglocal = '0''1'"}));
    EXPECT_EQ(Chamadas("Mor3Fat70", "ShowJanelaFat").size(), 2);   // opened, then shown again
}

TEST_F(BarraTeste, PesquisasSemSeuSubsistemaMostramOAvisoDeIndisponivel)
{
    for (const char* botao : {"ttPesquisaSaida"}) {
        EXPECT_TRUE(Botao(botao));
        ASSERT_NE(fmJanelaIndisponivel, nullptr) << botao;
        EXPECT_TRUE(fmJanelaIndisponivel->isVisible()) << botao;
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
        QTimer::singleShot(0, [&vista] {
            QWidget* w = QApplication::activeModalWidget();
            vista = w ? w->objectName() : QString();
            if (auto* f = dynamic_cast<ui::Form*>(w))
                f->SetModalResult(ui::mrCancel);
        });
        EXPECT_TRUE(Botao(botao));
        EXPECT_EQ(vista, janela) << botao;
        EXPECT_TRUE(!fmJanelaIndisponivel || !fmJanelaIndisponivel->isVisible()) << botao;
    }
}

TEST_F(BarraTeste, DashboardSoParaQuemVeEApenasHttp)
{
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
    EXPECT_TRUE(AbrirArquivoAssociado("https://www.exemplo.com.br/ajuda"));
    EXPECT_FALSE(j.paWeb->isHidden());
    EXPECT_EQ(j.cbWebEndereco->currentText(), "https://www.exemplo.com.br/ajuda");
    EXPECT_EQ(j.wbNavegador->LocationURL(), "https://www.exemplo.com.br/ajuda");
    EXPECT_EQ(abertos, QStringList{"https://www.exemplo.com.br/ajuda"});
}

TEST_F(BarraTeste, QuorvoLevaOEnderecoAoPainel)
{
    Empresa("UGCAMINHOQUORVO = ' http://loja.exemplo.com.br '");
    TfmPrincipal& j = Janela();
    j.Menu.EncontrarBotao("ttQuorvo")->Visivel = true;   // hidden at creation
    EXPECT_TRUE(Botao("ttQuorvo"));
    EXPECT_FALSE(j.paWeb->isHidden());
    EXPECT_EQ(abertos, QStringList{"http://loja.exemplo.com.br"});
}

class Backup : public BarraTeste {
protected:
    void SetUp() override
    {
        BarraTeste::SetUp();
        Empresa("UGMENUPRINCIPAL = 'I'");   // shows the backup button
    }
    QString Ferramenta(const QString& pastaFerramenta)
    {
        const QString programa = pastaFerramenta + "/MorBackup.exe";
        QFile f(programa);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(("#!/bin/sh\ntouch '" + pastaFerramenta + "/rodou'\n").toUtf8());
        f.close();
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
    tela->AnswerSaveFile(ferramenta + "/MorBackup.exe");
    EXPECT_TRUE(Botao("ttBackup"));
    EXPECT_EQ(tela->Messages().value(0).text, "Pressione qualquer tecla para informar o caminho do MorBackup");
    EXPECT_EQ(LerLinhasArquivo(Ini()), QStringList{ferramenta});
    QElapsedTimer espera;
    espera.start();
    while (!QFile::exists(ferramenta + "/rodou") && espera.elapsed() < 30000)
        QThread::msleep(50);
    EXPECT_TRUE(QFile::exists(ferramenta + "/rodou"));
}

TEST_F(Backup, DialogoCanceladoNaoGravaNemInicia)
{
    tela->AnswerSaveFile(QString());
    EXPECT_TRUE(Botao("ttBackup"));
    EXPECT_FALSE(QFile::exists(Ini()));
}

TEST_F(Backup, PastaSemAFerramentaGravaOEscolhidoSemIniciar)
{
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
