// The company record's opening: which branch the session works on (or why it ends), and the session
// folders the opening sets.
#include "support/BancoAdmin.h"
#include "admin/dmAdmin.h"
#include "core/uExcecao.h"
#include "platform/os/os.h"
#include <QDir>
#include <QFileInfo>
#include <ostream>
#include <string>
#include <QString>
#include <QStringList>

namespace {

// One row of the table below, filled by position. Most members are plain strings, so swapping two
// of them still compiles and only changes what the case means.
struct CasoFilial {
    const char* nome;
    const char* filiais;          // EA codes, "," separated
    bool pedirFilial;
    const char* usuario;
    const char* linhasF;          // F rows of the user: "01=S,03=S"
    const char* programa = "SISTEMA";
    const char* pdv = nullptr;    // "FILIAL" of PDVCONFIG.ini; nullptr = no file
    const char* linhaComando = "";
    // Three states: nullptr expects no question, "" closes the box without choosing, and a branch
    // code presses that button.
    const char* resposta = nullptr;   // answer to the branch question; nullptr = no question expected
    const char* botoes = "";      // the buttons the question offers
    const char* abre = "";        // branch opened; "" = the session ended
    const char* mensagem = "";    // the message of the end
};

// Lets GoogleTest print the case name in a failure instead of the bytes of the struct.
void PrintTo(const CasoFilial& c, std::ostream* os) { *os << c.nome; }

class EscolhaDaFilial : public BancoAdmin, public ::testing::WithParamInterface<CasoFilial> {};

// Everything that can decide the branch is prepared first, since the choice is made while Conectar
// opens the company record.
TEST_P(EscolhaDaFilial, AbreAFilialPermitidaOuEncerra)
{
    const CasoFilial& c = GetParam();
    Filiais(QString(c.filiais).split(','), c.pedirFilial);
    // "01=S,03=S" becomes the permissions FILIAL01 = S and FILIAL03 = S. Empty parts are skipped,
    // so "" leaves the user without any row, which is not the same as a row with N.
    for (const QString& l : QString(c.linhasF).split(',', Qt::SkipEmptyParts))
        Permissao("F", c.usuario, "FILIAL" + l.section('=', 0, 0), l.section('=', 1));
    // The program name is part of the case: as NFCE the branch comes from the configuration file,
    // as SISTEMA from the permissions, the command line or the question.
    os::SetExecutableName(c.programa);
    if (c.pdv)
        GravaArquivo("PDVCONFIG.ini", {"[CONFIG]", QString("FILIAL=%1").arg(c.pdv)});
    // Assigned in every case, even when empty, so a branch left in this global by an earlier test
    // cannot decide this one.
    sECFAtivaEmpresa = c.linhaComando;
    if (c.resposta && *c.resposta)
        tela->AnswerQuestion(c.resposta, "Deseja ativar qual empresa no Morvanto 3?");
    else if (c.resposta)
        tela->Cancel(ui::PromptKind::Question);   // the box closed without a button

    const bool continuou = Conectar(c.usuario);

    // Fails when a question was expected but the branch was settled without asking.
    EXPECT_EQ(tela->Pending(), 0) << "the question was asked as expected";
    if (c.resposta) {
        // Takes the buttons of the last question shown. They prove which branches were offered,
        // which the answer alone would not.
        QStringList botoes;
        for (const ui::Shown& s : tela->History())
            if (s.kind == ui::PromptKind::Question)
                botoes = s.buttons;
        EXPECT_EQ(botoes.join(','), c.botoes);
    }
    if (*c.abre) {
        EXPECT_TRUE(continuou);
        EXPECT_EQ(dm->FilialAtual(), c.abre);
    } else {
        // The end is seen through the recorded exit code, so the test goes on running and can
        // check that no branch was left open.
        EXPECT_EQ(codigoEncerramento, SaidaFilial) << "the program ends";
        EXPECT_EQ(dm->FilialAtual(), "") << "no branch is open";
        // Has to stop the test here, because first() on an empty list is undefined.
        ASSERT_FALSE(tela->MessageTexts().isEmpty());
        EXPECT_TRUE(tela->MessageTexts().first().startsWith(QString::fromUtf8(c.mensagem)))
            << tela->MessageTexts().first().toStdString();
    }
}

// Shared by two cases: branch 00 in the file is treated just like having no file.
const char* const pdvSemFilial = "Filial do PDV não foi informado.\nSistema será encerrado.";

// The same N row has different effects: with the question turned off ANA still opens 01, while as
// the single branch with the question on it ends the session. A single branch without a row is
// allowed, but among several the user sees those marked S. SYSDBA sees them all without rows, yet
// still cannot open branch 09, which doesn't exist.
INSTANTIATE_TEST_SUITE_P(Casos, EscolhaDaFilial, ::testing::Values(
    CasoFilial{"pdv_abre_a_filial_do_arquivo_sem_perguntar", "01,02,03", true, "ANA", "", "NFCE", "02", "", nullptr,
               "", "02"},
    CasoFilial{"pdv_filial_00", "01,02", true, "ANA", "", "NFCE", "00", "", nullptr, "", "", pdvSemFilial},
    CasoFilial{"pdv_sem_arquivo", "01,02", true, "ANA", "", "NFCE", nullptr, "", nullptr, "", "", pdvSemFilial},
    CasoFilial{"sem_pergunta_abre_todas_e_fica_na_primeira", "01,02", false, "ANA", "01=N", "SISTEMA", nullptr, "",
               nullptr, "", "01"},
    CasoFilial{"filial_unica_recusada", "01", true, "ANA", "01=N", "SISTEMA", nullptr, "", nullptr, "", "",
               "Usuário sem permissão de acesso na filial 01.\nSistema será encerrado."},
    CasoFilial{"filial_unica_sem_linha", "01", true, "ANA", "", "SISTEMA", nullptr, "", nullptr, "", "01"},
    CasoFilial{"comum_ve_so_as_filiais_com_S", "01,02,03", true, "ANA", "01=S,02=N,03=S", "SISTEMA", nullptr, "",
               "03", "01,03", "03"},
    CasoFilial{"mestre_ve_todas", "01,02,03", true, "SYSDBA", "", "SISTEMA", nullptr, "", "02", "01,02,03", "02"},
    CasoFilial{"pergunta_fechada_encerra", "01,02", true, "SYSDBA", "", "SISTEMA", nullptr, "", "", "01,02", "",
               "Filial do login não foi informada.\n  *Sistema será encerrado."},
    CasoFilial{"linha_de_comando_permitida", "01,02,03", true, "ANA", "02=S", "SISTEMA", nullptr, "02", nullptr, "",
               "02"},
    CasoFilial{"linha_de_comando_recusada", "01,02,03", true, "ANA", "01=S,03=S", "SISTEMA", nullptr, "02", nullptr,
               "", "", "Usuário sem permissão de acesso na filial 02.\nSistema será encerrado."},
    CasoFilial{"filial_inexistente", "01,02", true, "SYSDBA", "", "SISTEMA", nullptr, "09", nullptr, "", "",
               "Usuario sem permissão para conexão nas filiais do sistema. \n* Causa possível:\n"
               "- Usuário não configurado nas filiais de logon."}),
    [](const auto& i) { return std::string(i.param.nome); });

// A failure while reading the permissions must end the session instead of falling back to some
// branch.
TEST_F(BancoAdmin, FalhaNaEscolhaEncerraSemAbrirFilial)
{
    Filiais({"01", "02"}, true);
    // ANA is allowed in branch 02, so the session ends because of the failed read and not for lack
    // of permission.
    Permissao("F", "ANA", "FILIAL02", "S");
    // the permission rows cannot be read: the choice fails and no branch is opened
    Executa("revoke all on AUGC71PE from public");
    // The user can't be SYSDBA here, because Firebird doesn't apply table privileges to it and the
    // revoke would have no effect.
    EXPECT_FALSE(Conectar("ANA"));
    EXPECT_EQ(codigoEncerramento, SaidaFilial);
    EXPECT_EQ(dm->FilialAtual(), "");
    ASSERT_FALSE(tela->MessageTexts().isEmpty());
    EXPECT_TRUE(tela->MessageTexts().first().startsWith(QString::fromUtf8("Falha ao escolher a filial do login.\n")));
}

TEST_F(BancoAdmin, ReabrirPerguntaDeNovoEARespostaDaLinhaDeComandoDispensaAPergunta)
{
    Filiais({"01", "02"}, true);
    tela->AnswerQuestion("02");
    ASSERT_TRUE(Conectar());
    EXPECT_EQ(dm->FilialAtual(), "02");
    // Queued before the reopening, since the question is asked inside Open.
    tela->AnswerQuestion("01");
    dm->quEmpresa.Close();
    dm->quEmpresa.Open();
    EXPECT_EQ(dm->FilialAtual(), "01") << "every reopening asks again";
    // From here on the branch on the command line settles the choice, so no answer is queued for
    // the next opening.
    sECFAtivaEmpresa = "02";
    dm->quEmpresa.Close();
    dm->quEmpresa.Open();
    EXPECT_EQ(dm->FilialAtual(), "02");
    EXPECT_EQ(tela->Pending(), 0);
}

TEST_F(BancoAdmin, SelecionaFilialPerguntaEntreAsFiliaisDaCondicao)
{
    // With the question turned off the connection asks nothing, which leaves the queued answer for
    // SelecionaFilial.
    Filiais({"01", "02", "03"}, false);
    ASSERT_TRUE(Conectar());
    tela->AnswerQuestion("03");
    // The condition is added to the search for the branches, which is why it starts with " and ".
    // Excluding 02 removes it from both the buttons and the list in the text.
    EXPECT_EQ(SelecionaFilial("Qual filial?", " and CODIGO <> '02'"), "03");
    // Copied now, because the second call below adds another question to the history.
    const ui::Shown pergunta = tela->History().last();
    EXPECT_EQ(pergunta.buttons, (QStringList{"01", "03"}));
    EXPECT_EQ(pergunta.text, "Qual filial?\n01) EMPRESA 01\n03) FILIAL 03\n");
    // Closing the box gives an empty code, which callers must tell apart from a branch.
    tela->Cancel(ui::PromptKind::Question);
    EXPECT_EQ(SelecionaFilial("Qual filial?", {}), "");
    EXPECT_EQ(dm->FilialAtual(), "01") << "the record is not changed";
}

// The condition may just compare columns that exist. The cases try an "or", a subselect, a
// trailing comment, an unknown column and a function call.
TEST_F(BancoAdmin, SelecionaFilialRecusaCondicaoQueNaoSejaDeColunas)
{
    Filiais({"01", "02"}, false);
    ASSERT_TRUE(Conectar());
    for (const char* c : {" or 1=1", " and CODIGO in (select USERNOME from AUGC01USER)", " and CODIGO = '01' --",
                          " and NOME_QUE_NAO_EXISTE = 1", " and upper(NOME) = 'X'"}) {
        SCOPED_TRACE(c);
        // Starts each case with an empty history, so a size of 1 below means the notice alone was
        // shown and the branch question never opened.
        tela->Clear();
        EXPECT_EQ(SelecionaFilial("Qual filial?", c), "");
        ASSERT_EQ(tela->History().size(), 1);
        EXPECT_TRUE(tela->History().last().text.startsWith("A condição da escolha de filial não é válida"));
    }
}

// ---------------------------------------------------------------- session folders

struct CasoPastas {
    // One row of the table below: what is stored for the session, then the folder expected in each
    // global.
    const char* nome;
    const char* grupoModo;       // "" = user subject; "VENDAS" = group mode with that group
    // The "-" is looked for in morRel alone; when it is there no row is inserted and the other two
    // values are not used.
    const char* morRel, *acinf, *configuracao;       // the F row ("-" = no row)
    const char* drvDev, *draveControl, *alteraColuna, *boleto;
    // expected (a leading "@" is the program folder)
    const char* eMorRel, *eAcinf, *eConfiguracao, *eDrvDev, *eDrvCtr, *eDbgd, *eBoleto;
};

void PrintTo(const CasoPastas& c, std::ostream* os) { *os << c.nome; }

class PastasDaSessao : public BancoAdmin, public ::testing::WithParamInterface<CasoPastas> {
protected:
    // Turns a leading "@" into the program folder, which is known just at run time: "@MorRel/"
    // gives Pasta() + "MorRel/", and "@" alone gives the folder itself.
    QString Esperado(const char* v) { return QString(v).startsWith('@') ? Pasta() + QString(v).mid(1) : QString(v); }
};

TEST_P(PastasDaSessao, SaoAsDaLinhaDaFilialOuAsPadrao)
{
    const CasoPastas& c = GetParam();
    const QString grupo = c.grupoModo;
    if (!grupo.isEmpty()) {
        // In group mode the user connects under a role, so the role must exist and be granted to
        // ANA before the connection.
        Executa("create role " + grupo);
        Executa("grant " + grupo + " to ANA");
        Executa("update EA set UGPERMISSAOMENU = 'G'");
    }
    // The permission row goes under whoever the mode looks up: the group in mode G, the user
    // otherwise.
    const QString sujeito = grupo.isEmpty() ? "ANA" : grupo;
    // The extra column names and their values are both appended to the insert, so each list starts
    // with a comma and they must keep the same order.
    if (QString(c.morRel) != "-")
        Permissao("F", sujeito, "Filial01", "S", ", PECAMINHOMORREL, PECAMINHOACINF, PECAMINHOCONFIGURACAO",
                  QString(", '%1', '%2', '%3'").arg(c.morRel, c.acinf, c.configuracao));
    // Passing the four values in one arg call replaces all the markers at once, so a percent sign
    // inside a value isn't taken for another marker.
    Executa(QString("update EA set DRVDEVCAMINHO = '%1', DRAVECONTROL = '%2', UGALTERACOLUNA = '%3', "
                    "UGCAMINHOBOLETO = '%4'").arg(c.drvDev, c.draveControl, c.alteraColuna, c.boleto));
    ASSERT_TRUE(Conectar("ANA", grupo));
    EXPECT_EQ(sCaminhoMorRel, Esperado(c.eMorRel));
    EXPECT_EQ(sCaminhoAcinf, Esperado(c.eAcinf));
    EXPECT_EQ(sCaminhoConfiguracao, Esperado(c.eConfiguracao));
    EXPECT_EQ(sCaminhoDrvDev, Esperado(c.eDrvDev));
    EXPECT_EQ(sCaminhoDrvCtr, Esperado(c.eDrvCtr));
    EXPECT_EQ(sCaminhoDbgd, Esperado(c.eDbgd));
    EXPECT_EQ(sCaminhoBoleto, Esperado(c.eBoleto));
    // The folder is checked on disk just where the default is expected; paths such as "/rel/" come
    // from the row and need not exist.
    if (QString(c.eMorRel) == "@MorRel/") {
        EXPECT_TRUE(QFileInfo(Pasta() + "MorRel").isDir()) << "the default folder is created";
    }
}

// In these cases DRAVECONTROL picks the program folder with N, the configuration folder with C and
// the developer folder with P, and UGALTERACOLUNA does so with N, with S or O, and with R. A
// developer path of a single blank counts as not given. "/dados/acinf" gains its final separator
// while "/cfg" and "/boletos" are kept as typed, and backslashes become slashes.
INSTANTIATE_TEST_SUITE_P(Casos, PastasDaSessao, ::testing::Values(
    CasoPastas{"sem_linha_tudo_padrao", "", "-", "", "", "", "N", "N", "",
               "@MorRel/", "@", "", "@", "@", "@", "@Boletos/"},
    CasoPastas{"linha_da_filial_e_configuracao", "", "", "/dados/acinf", "/dados/cfg/", " ", "C", "S", "",
               "@MorRel/", "/dados/acinf/", "/dados/cfg/", "/dados/cfg/", "/dados/cfg/", "/dados/cfg/", "@Boletos/"},
    CasoPastas{"caminho_do_desenvolvedor", "", "/rel/", "", "", "/drv", "P", "R", "/boletos",
               "/rel/", "@", "", "/drv", "/drv", "/drv", "/boletos"},
    CasoPastas{"desenvolvedor_sem_modo_usa_configuracao", "", "", "", "/cfg", "/drv", "N", "O", "",
               "@MorRel/", "@", "/cfg", "/drv", "@", "/cfg", "@Boletos/"},
    CasoPastas{"grupo_no_modo_G", "VENDAS", "c:\\Mor\\Rel\\", "", "", "", "N", "N", "",
               "c:/Mor/Rel/", "@", "", "@", "@", "@", "@Boletos/"}),
    [](const auto& i) { return std::string(i.param.nome); });

TEST_F(BancoAdmin, UsuarioLogadoAbreSuaLinha)
{
    // Two users are registered, so a single record with code 2 proves that the row was chosen by
    // the login name.
    Executa("insert into AUGC01USER (USERCODIGO, USERNOME) values (1, 'SYSDBA')");
    Executa("insert into AUGC01USER (USERCODIGO, USERNOME) values (2, 'ANA')");
    ASSERT_TRUE(Conectar("ANA"));
    ASSERT_TRUE(dm->QuUsuario.Active());
    EXPECT_EQ(dm->QuUsuario.RecordCount(), 1);
    EXPECT_EQ(dm->QuUsuario.FieldByName("USERCODIGO").AsInteger(), 2);
}

} // namespace
