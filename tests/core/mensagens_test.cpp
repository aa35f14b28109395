// Message boxes with messages on and off, password checks, the master user and window layouts.
#include "NucleoTeste.h"
#include "platform/os/Protect.h"
#include "platform/os/Settings.h"
#include "platform/ui/Guard.h"
#include "support/ArrastoMouse.h"
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QLineEdit>
#include <QStandardItemModel>
#include <QTableView>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QWidget>

namespace {

// Exercises what the user meets on screen: message boxes, password prompts, the master user check
// and saved window layouts. The bool parameter is bDesligarMensagens, so the same calls run with
// boxes shown and silenced. Answers are queued on tela before the call that asks, and its history
// is read afterwards. The layout tests save one JanelaTeste and load the file into a fresh one, so
// a matching value can only have come from the file. IbUserName must be set first there, as each
// user has a separate folder.
class Mensagens : public NucleoTeste, public ::testing::WithParamInterface<bool> {};

TEST_P(Mensagens, MostramOuCalamMasAbortamIgual)
{
    const bool desligadas = GetParam();
    bDesligarMensagens = desligadas;
    // Used as a factor: after the third message the count must be 3 with boxes on and 0 with them
    // off.
    const int mostradas = desligadas ? 0 : 1;

    EXPECT_NO_THROW(MostraAviso("Aviso simples"));
    EXPECT_EQ(tela->MessageTexts().size(), mostradas);

    EXPECT_THROW(MostraAviso("Aviso que aborta", true), db::EAbort) << "the abort the call asks for still happens";
    EXPECT_EQ(tela->MessageTexts().size(), 2 * mostradas);

    EXPECT_THROW(MostraErro("Erro"), db::EAbort) << "an error always ends the action";
    ASSERT_EQ(tela->MessageTexts().size(), 3 * mostradas);
    if (!desligadas) {
        EXPECT_EQ(tela->Messages().last().messageKind, ui::MessageKind::Error);
    }

    // An answer is queued only when the question will really appear.
    if (!desligadas)
        tela->AnswerQuestion("Não", "Continuar?");
    // With messages off nobody is asked and the first option, Sim, is returned. With them on, the
    // queued Não comes back, which shows that the answer is not just the default.
    EXPECT_EQ(MostraPergunta("Continuar?", {"Sim", "Não"}), desligadas ? "Sim" : QString::fromUtf8("Não"));
    EXPECT_EQ(tela->History().size(), 4 * mostradas);

    EXPECT_THROW(MostraAvisoExtenso("SQL", "select 1", true, "Confirmação"), db::EAbort);
    EXPECT_TRUE(tela->Failures().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Casos, Mensagens, ::testing::Bool(),
                         [](const auto& i) { return i.param ? "desligadas" : "ligadas"; });

TEST_F(NucleoTeste, MensagensVaoParaOTrace)
{
    bGravaLog = true;
    // Silencing the boxes must not silence the trace: the text is still written there.
    bDesligarMensagens = true;
    MostraAviso("texto do aviso");
    EXPECT_TRUE(LerTrace().contains(";([TdmGlobal.MostraAviso]);"));
    EXPECT_TRUE(LerTrace().contains("texto do aviso"));
}

TEST_F(NucleoTeste, SenhaDeSegurancaConfereOHash)
{
    const QString gravada = os::HashPassword("abc123", 1000);
    // No answer has been queued yet, so a prompt at this point would show up in Failures at the
    // end.
    EXPECT_TRUE(VerificaValidadeSenha("", "Senha")) << "nothing stored: no prompt";
    tela->AnswerPassword("abc123");
    EXPECT_TRUE(VerificaValidadeSenha(gravada, "Senha"));
    EXPECT_EQ(tela->History().last().text, QString::fromUtf8("Informe a senha de segurança:"));
    tela->AnswerPassword("errada");
    // A wrong password throws instead of returning false, so the caller's action stops even if it
    // ignores the result. Cancelling the prompt has the same effect.
    EXPECT_THROW(VerificaValidadeSenha(gravada, "Senha"), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), QString::fromUtf8("Senha inválida."));
    tela->Cancel(ui::PromptKind::Password);
    EXPECT_THROW(VerificaValidadeSenha(gravada, "Senha"), db::EAbort);
    EXPECT_TRUE(tela->Failures().isEmpty());
}

TEST_F(NucleoTeste, UsuarioMestrePorConfiguracao)
{
    IbUserName = "sysdba";
    EXPECT_TRUE(UsuarioMestre());
    IbUserName = "RIZAREV";
    EXPECT_TRUE(UsuarioMestre());
    // The configured name replaces the one accepted just before, which now fails. It is stored in
    // small letters and matched against ADMLOJA, so case does not count.
    os::WriteSetting("Software/Drave/Mor3/Seguranca/UsuarioMestre", "admloja");
    EXPECT_FALSE(UsuarioMestre());
    IbUserName = "ADMLOJA";
    EXPECT_TRUE(UsuarioMestre());
    IbUserName = "MARIA";
    EXPECT_FALSE(UsuarioMestre());
}

// ---------------------------------------------------------------- window layouts
struct JanelaTeste {
    // The controls are created as children of this window and Qt deletes them with it, so the
    // pointers below own nothing.
    QWidget janela;
    QLineEdit* edNome;
    QCheckBox* ckAtivo;
    QComboBox* cbTipo;
    QTableView* dbgdItens;
    QStandardItemModel modelo{2, 3};
    JanelaTeste()
    {
        // The window's object name becomes the file name, fmTeste.ini, so two instances of this
        // struct share one saved layout.
        janela.setObjectName("fmTeste");
        janela.resize(400, 300);
        edNome = new QLineEdit(&janela);
        edNome->setObjectName("edNome");
        edNome->setGeometry(10, 10, 120, 22);
        ckAtivo = new QCheckBox("Ativo", &janela);
        ckAtivo->setObjectName("ckAtivo");
        cbTipo = new QComboBox(&janela);
        cbTipo->setObjectName("cbTipo");
        cbTipo->addItems({"A", "B", "C"});
        dbgdItens = new QTableView(&janela);
        dbgdItens->setObjectName("dbgdItens");
        dbgdItens->setModel(&modelo);
    }
};

TEST_F(NucleoTeste, LayoutDaJanelaSalvaECarrega)
{
    IbUserName = "MARIA";
    {
        JanelaTeste j;
        // Every value set here differs from what the constructor gives, so the second window
        // cannot match by accident.
        j.edNome->setGeometry(50, 60, 200, 24);
        j.ckAtivo->setChecked(true);
        j.cbTipo->setCurrentIndex(2);
        j.dbgdItens->horizontalHeader()->resizeSection(1, 177);
        // Without the last two arguments the save depends on the screen-customisation option; the
        // call below succeeds with that option still off.
        EXPECT_FALSE(dm->SalvarConfiguracaoJanela(&j.janela)) << "the screen-customisation option is off";
        ASSERT_TRUE(dm->SalvarConfiguracaoJanela(&j.janela, false, true));
        EXPECT_TRUE(QFileInfo::exists(Pasta() + "DrvCtr/MARIA/fmTeste.ini"));
    }
    JanelaTeste j;
    EXPECT_FALSE(dm->CarregarConfiguracaoJanela(&j.janela, false, true, "_Outro")) << "no file for that suffix";
    ASSERT_TRUE(dm->CarregarConfiguracaoJanela(&j.janela, false, true));
    EXPECT_EQ(j.edNome->geometry(), QRect(50, 60, 200, 24));
    EXPECT_TRUE(j.ckAtivo->isChecked());
    EXPECT_EQ(j.cbTipo->currentIndex(), 2);
    EXPECT_EQ(j.dbgdItens->horizontalHeader()->sectionSize(1), 177);

    IbUserName = "JOAO";
    JanelaTeste outro;
    EXPECT_FALSE(dm->CarregarConfiguracaoJanela(&outro.janela, false, true)) << "one file per user";
}

TEST_F(NucleoTeste, ModoDesenhoMoveEDimensionaControles)
{
    IbUserName = "MARIA";
    {
        JanelaTeste j;
        auto* painel = new QWidget(&j.janela);
        painel->setObjectName("paBotoes");
        painel->setGeometry(200, 200, 150, 40);
        auto* botao = new QPushButton("OK", painel);
        botao->setObjectName("bbOk");
        (new QHBoxLayout(painel))->addWidget(botao);
        // Shown first so that the layout places the button. Its position is noted only afterwards.
        j.janela.show();
        const QPoint posBotao = botao->pos();
        int cliques = 0;
        QObject::connect(botao, &QPushButton::clicked, [&cliques] { ++cliques; });
        teste::ArrastaComMouse(j.edNome, {5, 5}, {30, 40});
        EXPECT_EQ(j.edNome->geometry(), QRect(10, 10, 120, 22)) << "outside design mode a drag moves nothing";
        // Asked twice on purpose. If the drag handling were installed twice, the move of (30, 40)
        // would count double and end at (70, 90) instead of (40, 50).
        dm->CarregarConfiguracaoJanela(&j.janela, true, true);
        dm->CarregarConfiguracaoJanela(&j.janela, true, true);
        teste::ArrastaComMouse(j.edNome, {5, 5}, {30, 40});
        EXPECT_EQ(j.edNome->geometry(), QRect(40, 50, 120, 22)) << "moved once, also with design mode asked twice";
        // a control a layout places stays where it is, and keeps its clicks
        teste::ArrastaComMouse(botao, {5, 5}, {3, 2});
        EXPECT_EQ(botao->pos(), posBotao);
        EXPECT_EQ(cliques, 1);
        // Point (118, 20) lies next to the lower-right corner of a 120 x 22 control, so the drag
        // resizes: 120 + 20 and 22 + 8 give 140 x 30.
        teste::ArrastaComMouse(j.edNome, {118, 20}, {20, 8});
        EXPECT_EQ(j.edNome->geometry(), QRect(40, 50, 140, 30)) << "the lower-right corner resizes";
        // Dragging far past the upper-left corner would give a negative size; it stops at 4 x 4,
        // which can still be grabbed.
        teste::ArrastaComMouse(j.edNome, {138, 28}, {-500, -500});
        EXPECT_EQ(j.edNome->size(), QSize(4, 4)) << "never below a visible size";
        teste::ArrastaComMouse(j.edNome, {2, 2}, {0, 0});
        // Brings back a usable size, so the position reached by dragging is saved along with it.
        j.edNome->resize(200, 24);
        ASSERT_TRUE(dm->SalvarConfiguracaoJanela(&j.janela, true, true));
        dm->DesativarDraveControlControle(&j.janela);
        teste::ArrastaComMouse(j.edNome, {5, 5}, {30, 40});
        EXPECT_EQ(j.edNome->pos(), QPoint(40, 50)) << "design mode ended";
    }
    JanelaTeste j;
    ASSERT_TRUE(dm->CarregarConfiguracaoJanela(&j.janela, false, true));
    EXPECT_EQ(j.edNome->geometry(), QRect(40, 50, 200, 24)) << "the dragged place is the saved layout";
}

TEST_F(NucleoTeste, NaoGravarNaoEscreveLayout)
{
    IbUserName = "MARIA";
    bNaoGravarArquivo = true;
    JanelaTeste j;
    // The last argument, which forced the save in the test above, does not override
    // bNaoGravarArquivo.
    EXPECT_FALSE(dm->SalvarConfiguracaoJanela(&j.janela, false, true));
    EXPECT_FALSE(QFileInfo::exists(dm->ArquivoConfiguracaoJanela(&j.janela, {})));
}

TEST_F(NucleoTeste, CaminhoDoBancoDeCEP)
{
    GravaArqCam({"base.fdb", "[Ultimo_Usuario_Conectado]", "SYSDBA"});
    // A three-line file has no CEP entry, and the path is then empty rather than an error.
    EXPECT_EQ(dm->CEPRetornarCaminhoDados(), "");
    dm->CEPGravarCaminhoDados("servidor:/dados/cep.fdb");
    const QStringList linhas = LerLinhasArquivo(Pasta() + "ArqCam.ini");
    ASSERT_EQ(linhas.size(), 20);
    EXPECT_EQ(linhas[9], "[Banco_Dados_CEP]");
    EXPECT_EQ(dm->CEPRetornarCaminhoDados(), "servidor:/dados/cep.fdb");
    // Adding the CEP entry lengthens the file to 20 lines but leaves the main database path alone.
    EXPECT_EQ(linhas[0], "base.fdb");
    db::Database cep;
    EXPECT_FALSE(dm->CEPConectarBaseDadosCEP(cep)) << "no such server: false, no exception";
}

} // namespace

namespace {

TEST_F(NucleoTeste, ExcecaoQueEscapaDeUmEventoEhInformadaEOProgramaSegue)
{
    Conectar();
    const int erros = Linhas("ARQLOGEXCEPT");
    // Guard returns false for an exception that escaped. It also stores the error and shows it, so
    // nothing is thrown into the event loop.
    EXPECT_FALSE(ui::Guard([] { throw db::EDatabaseError("Falha num evento"); }));
    EXPECT_EQ(Linhas("ARQLOGEXCEPT"), erros + 1);
    EXPECT_TRUE(tela->LastMessage().contains("Falha num evento"));
    // EAbort ends an action that has already been explained to the user, so it adds neither a row
    // nor a second message.
    EXPECT_FALSE(ui::Guard([] { throw db::EAbort(); }));
    EXPECT_EQ(Linhas("ARQLOGEXCEPT"), erros + 1) << "the silent abort is no error";
    EXPECT_EQ(tela->MessageTexts().size(), 1);
}

} // namespace
