// Start-up: the station file, the command line, the login hand-off and the after-connect steps.
#include "NucleoTeste.h"
#include "core/uExcecao.h"
#include "platform/os/Protect.h"
#include <QDir>
#include <QFile>
#include <QIODevice>
#include <QByteArray>
#include <functional>
#include <string>
#include <QString>
#include <QStringList>
#include <QChar>

namespace {

// Drives the data module's start-up against a station file each test writes, and judges it by the
// globals, the connection and the messages recorded on tela. The usual path is to write
// ArqCam.ini, register a login callback, call DataModuleCreate and read the outcome. A start that
// is refused throws db::EAbort and leaves its reason in codigoEncerramento, which stays at -1 when
// the start goes through. Callbacks for the login and the after-connect steps must be registered
// before the connection opens, because they run while it is being made.
struct CasoArqCam {
    const char* nome;
    // The cases are built before any fixture exists, so the path of the test's own database can
    // only arrive later, as an argument.
    std::function<QStringList(const QString& banco)> linhas;   // empty list = no file at all
    bool conecta;
    const char* mensagem;                                       // part of the one message shown ("" = none)
    const char* janela;                                         // line 14
    const char* cliente;                                        // line 16
};

// Pads with empty strings up to ate entries: three lines and ate = 12 give nine empty ones. A list
// that is already long enough comes back unchanged.
QStringList Preenche(QStringList l, int ate)
{
    while (l.size() < ate)
        l << QString();
    return l;
}

class InicioArqCam : public NucleoTeste, public ::testing::WithParamInterface<CasoArqCam> {};

// One body serves every case. conecta chooses between a full start and a refusal, and mensagem
// between silence and exactly one message.
TEST_P(InicioArqCam, LeOArquivoDaEstacao)
{
    const CasoArqCam& c = GetParam();
    // a database named as the station file's "DADOSADM.GDB" in another case
    ASSERT_TRUE(QFile::copy(caminhoBanco, Pasta() + "DadosAdm.gdb"));
    const QStringList linhas = c.linhas(caminhoBanco);
    // Writing nothing leaves the folder without a station file, which is what arquivo_ausente
    // needs. A file whose first line is empty is a different case, linha_vazia.
    if (!linhas.isEmpty())
        GravaArqCam(linhas);
    int logins = 0;
    // Stands in for the login window: it fills the global password and returns true for an
    // accepted login. It captures logins by reference, so it may only run while this body is
    // active.
    RegistrarLogin([&](TdmGlobal&) {
        ++logins;
        IbPassword = "masterkey";
        return true;
    });
    if (c.conecta) {
        dm->DataModuleCreate();
        EXPECT_TRUE(dm->Database1.Connected());
        EXPECT_EQ(codigoEncerramento, -1);
        EXPECT_EQ(logins, 1);
    } else {
        EXPECT_THROW(dm->DataModuleCreate(), db::EAbort);
        EXPECT_FALSE(dm->Database1.Connected());
        EXPECT_EQ(codigoEncerramento, SaidaArquivoEstacao) << "a bad station file ends the program with its code";
    }
    if (QString(c.mensagem).isEmpty()) {
        EXPECT_TRUE(tela->MessageTexts().isEmpty()) << tela->MessageTexts().join(" | ").toStdString();
    } else {
        // Stops the test here when the count is wrong, so the next line never reads a last message
        // that is not there.
        ASSERT_EQ(tela->MessageTexts().size(), 1);
        EXPECT_TRUE(tela->LastMessage().contains(QString::fromUtf8(c.mensagem))) << tela->LastMessage().toStdString();
    }
    // Checked after both branches: a refused file must leave the opening window and client empty
    // too.
    EXPECT_EQ(dm->sJanelaAbertura, QString(c.janela));
    EXPECT_EQ(dm->sClienteAbertura, QString(c.cliente));
}

// The lambda at the end turns nome into the test's name, so each nome must be unique and hold only
// letters, digits and underscores. The over-long path has 7 + 300 + 4 = 311 characters. Refused
// paths share one message, while a folder in place of the database and a missing station file have
// their own.
INSTANTIATE_TEST_SUITE_P(
    Casos, InicioArqCam,
    ::testing::Values(
        CasoArqCam{"caminho_embutido", [](const QString& b) { return QStringList{b, "[Ultimo_Usuario_Conectado]", "SYSDBA"}; },
                   true, "", "", ""},
        CasoArqCam{"dadosadm_na_pasta_do_programa",
                   [](const QString&) { return QStringList{"dadosadm.GDB", "[Ultimo_Usuario_Conectado]", "SYSDBA"}; },
                   true, "", "", ""},
        CasoArqCam{"barra_invertida_recusada",
                   [](const QString&) { return QStringList{"\\\\servidor\\dados\\dadosadm.gdb", "x", "SYSDBA"}; }, false,
                   "Caminho do banco de dados inválido! Informe o nome ou ip do servidor, dois pontos e em seguida o "
                   "caminho do arquivo de dados.\rCaminho informado: \\\\servidor\\dados\\dadosadm.gdb",
                   "", ""},
        CasoArqCam{"letra_de_unidade_recusada",
                   [](const QString&) { return QStringList{"C:\\dados\\P1.FDB", "x", "SYSDBA"}; }, false,
                   "Caminho do banco de dados inválido!", "", ""},
        CasoArqCam{"linha_com_byte_nulo",
                   [](const QString& b) { return QStringList{b + QChar(0) + "x", "x", "SYSDBA"}; }, false,
                   "Caminho do banco de dados inválido!", "", ""},
        CasoArqCam{"linha_longa_demais",
                   [](const QString&) { return QStringList{"/dados/" + QString(300, 'a') + ".fdb", "x", "SYSDBA"}; },
                   false, "Caminho do banco de dados inválido!", "", ""},
        CasoArqCam{"linha_vazia", [](const QString&) { return QStringList{"", "x", "SYSDBA"}; }, false,
                   "Caminho do banco de dados inválido!", "", ""},
        CasoArqCam{"pasta_no_lugar_do_banco", [](const QString& b) { return QStringList{b.section('/', 0, -2), "x", "SYSDBA"}; },
                   false, "O caminho do banco de dados não é um arquivo", "", ""},
        CasoArqCam{"arquivo_ausente", [](const QString&) { return QStringList{}; }, false,
                   "Arquivo de abertura do banco de dados não encontrado.", "", ""},
        CasoArqCam{"doze_linhas_sem_erro",
                   [](const QString& b) { return Preenche({b, "[Ultimo_Usuario_Conectado]", "SYSDBA"}, 12); }, true, "",
                   "", ""},
        CasoArqCam{"dezessete_linhas", [](const QString& b) {
                       // Seventeen is the smallest size at which l[16] exists. The twelve-line
                       // case before it has neither l[14] nor l[16], and there both opening fields
                       // must simply stay empty.
                       QStringList l = Preenche({b, "[Ultimo_Usuario_Conectado]", "SYSDBA"}, 17);
                       l[14] = "fmVendas";
                       l[16] = "00002";
                       return l;
                   },
                   true, "", "fmVendas", "00002"}),
    [](const auto& i) { return std::string(i.param.nome); });

TEST_F(NucleoTeste, DadosAdmUsaOArquivoDaPastaDoPrograma)
{
    // The copy is spelled DadosAdm.gdb while the station file asks for DADOSADM.GDB, so on a
    // case-sensitive file system the literal name would not be found.
    ASSERT_TRUE(QFile::copy(caminhoBanco, Pasta() + "DadosAdm.gdb"));
    GravaArqCam({"DADOSADM.GDB", "[Ultimo_Usuario_Conectado]", "sysdba"});
    dm->DataModuleCreate();
    // The path must carry the spelling found on disk, not the one typed in the station file.
    EXPECT_EQ(dm->Database1.DatabaseName, Pasta() + "DadosAdm.gdb");
    // The file holds sysdba in small letters; the user name is kept in capitals.
    EXPECT_EQ(IbUserName, "SYSDBA");
    EXPECT_TRUE(dm->Database1.Params.contains("lc_ctype=ISO8859_1"));
}

TEST_F(NucleoTeste, CredencialProtegidaDaLinha12DispensaOLogin)
{
    // Thirteen lines are needed for l[12], the slot of the stored credential, to exist.
    QStringList l = Preenche({caminhoBanco, "[Ultimo_Usuario_Conectado]", "sysdba"}, 13);
    l[12] = os::Protect("masterkey");
    GravaArqCam(l);
    int logins = 0;
    // The comma operator counts the call and then returns true. The count must stay at zero, since
    // a credential that can be read back replaces the login.
    RegistrarLogin([&](TdmGlobal&) { return ++logins, true; });
    dm->DataModuleCreate();
    EXPECT_TRUE(dm->Database1.Connected());
    EXPECT_EQ(logins, 0);
    // The callback never sets a password, so this value can only come from undoing os::Protect on
    // l[12].
    EXPECT_EQ(IbPassword, "masterkey");
    EXPECT_TRUE(tela->MessageTexts().isEmpty());
}

TEST_F(NucleoTeste, CredencialAdulteradaAvisaEVaiAoLogin)
{
    QStringList l = Preenche({caminhoBanco, "", "SYSDBA"}, 17);
    // Looks like a protected credential but cannot be turned back into a password. The start must
    // warn and fall back to the login instead of ending.
    l[12] = "enc1:adulterada";
    l[14] = "fmVendas";
    GravaArqCam(l);
    int logins = 0;
    RegistrarLogin([&](TdmGlobal&) { return ++logins, true; });
    dm->DataModuleCreate();
    EXPECT_EQ(logins, 1);
    ASSERT_EQ(tela->MessageTexts().size(), 1);
    EXPECT_TRUE(tela->LastMessage().startsWith(QString::fromUtf8("Não foi possível acessar dados no arquivo \"ArqCam\".\r")));
    // The file did name fmVendas in l[14], yet the opening window is left empty once the
    // credential has failed.
    EXPECT_TRUE(dm->sJanelaAbertura.isEmpty());
}

TEST_F(NucleoTeste, LoginCanceladoEncerraOPrograma)
{
    GravaArqCam({caminhoBanco, "", "SYSDBA"});
    // Returning false is how a cancelled login is reported. The station file is good here, so the
    // exit code must be the login's and not the station file's.
    RegistrarLogin([](TdmGlobal&) { return false; });
    EXPECT_THROW(dm->DataModuleCreate(), db::EAbort);
    EXPECT_EQ(codigoEncerramento, SaidaLogin);
    EXPECT_FALSE(dm->Database1.Connected());
}

TEST_F(NucleoTeste, LinhaDeComandoDaUsuarioEmpresaEModoLote)
{
    // The file names another user, so finding SYSDBA later proves that the command line wins over
    // it.
    GravaArqCam({caminhoBanco, "", "OUTRO"});
    int logins = 0;
    RegistrarLogin([&](TdmGlobal&) { return ++logins, true; });
    // Positions matter: after the program name and -open come user, password, company, batch mode
    // and batch key, with the -LIGALOG switch last. Company and key are compared as text, so 03
    // and 000123 keep their leading zeros.
    dm->ArgumentosLinhaComando = {"SISTEMA", "-open", "sysdba", "masterkey", "03", "Reserva_Pedido", "000123", "-LIGALOG"};
    dm->DataModuleCreate();
    EXPECT_TRUE(dm->Database1.Connected());
    EXPECT_EQ(logins, 0) << "credentials on the command line skip the login window";
    EXPECT_EQ(IbUserName, "SYSDBA");
    EXPECT_EQ(sECFAtivaEmpresa, "03");
    EXPECT_EQ(sModoLote, "Reserva_Pedido");
    EXPECT_EQ(sChaveModoLote, "000123");
    EXPECT_TRUE(bGravaLog);
    // Means something only because -LIGALOG turned the trace on in this same start.
    EXPECT_FALSE(LerTrace().contains("masterkey")) << "the password never reaches the trace";
}

TEST_F(NucleoTeste, NaoGravarComoPrimeiroArgumento)
{
    // The switch takes the place that -open has in the full form. Parsing alone sets the flag, so
    // neither a station file nor a connection is needed.
    dm->LerLinhaComando({"SISTEMA", "-NaoGravar"});
    EXPECT_TRUE(bNaoGravarArquivo);
}

// ---------------------------------------------------------------- after-connect steps
TEST_F(NucleoTeste, EtapasDepoisDeConectarNaOrdemRegistrada)
{
    QStringList ordem;
    // Both start as false, so a step that never runs fails the checks below instead of passing
    // unnoticed.
    bool empresaFechadaNaAtualizacao = false, empresaAbertaDepois = false;
    // registered out of order on purpose: the order is the steps', not the registration's
    for (int i = int(EtapaConexao::Quantidade) - 1; i >= 0; --i) {
        const auto etapa = EtapaConexao(i);
        // etapa is captured by value because it dies with each turn of the loop, while the
        // callback runs later, inside Conectar. The other locals outlive that call and can be held
        // by reference.
        RegistrarEtapaConexao(etapa, [&, etapa](TdmGlobal& d) {
            ordem << NomeEtapaConexao(etapa);
            // The callbacks only look at quEmpresa and never open it. It must be closed during
            // Atualizacao and open by AbrirEmpresa, so the module itself opens it between the two.
            if (etapa == EtapaConexao::Atualizacao)
                empresaFechadaNaAtualizacao = !d.quEmpresa.Active();
            if (etapa == EtapaConexao::AbrirEmpresa)
                empresaAbertaDepois = d.quEmpresa.Active();
        });
    }
    // Registering an empty function replaces the callback the loop gave this step, which is why
    // Lembretes is missing from the expected list.
    RegistrarEtapaConexao(EtapaConexao::Lembretes, {});   // an unregistered step is skipped
    Conectar();
    EXPECT_EQ(ordem, (QStringList{"Atualizacao", "AbrirEmpresa", "VersaoModulo", "PainelStatus", "Permissoes",
                                  "MenuArvore", "AvisoContasPagar", "AvisoSolicitacao", "JanelaInicial", "TempoOcioso",
                                  "LocaisEstoque", "ModosLote", "Repositorio", "ConsultaServidor", "AbreUsuarioLogado"}));
    EXPECT_TRUE(empresaFechadaNaAtualizacao);
    EXPECT_TRUE(empresaAbertaDepois);
    EXPECT_EQ(iDialetoDB, 3);
    EXPECT_EQ(iVersaoFB, 30);
    EXPECT_TRUE(tela->MessageTexts().isEmpty());
}

// A start that fails part-way fails closed: the session ends with its code and the later steps (the menu,
// the main window) never run.
TEST_F(NucleoTeste, EtapaQueFalhaEncerraASessaoSemAsEtapasSeguintes)
{
    QStringList ordem;
    RegistrarEtapaConexao(EtapaConexao::VersaoModulo, [&](TdmGlobal&) { ordem << "VersaoModulo"; });
    // This step records its name before throwing, so ordem shows that it was reached and that
    // nothing ran after it.
    RegistrarEtapaConexao(EtapaConexao::Permissoes, [&](TdmGlobal&) {
        ordem << "Permissoes";
        throw db::EDatabaseError("Falha de teste nas permissões");
    });
    RegistrarEtapaConexao(EtapaConexao::AbreUsuarioLogado, [&](TdmGlobal&) { ordem << "AbreUsuarioLogado"; });
    GravaArqCam({caminhoBanco, "[Ultimo_Usuario_Conectado]", "SYSDBA"});
    // Assigns the password, then returns true through the comma operator, so the connection
    // succeeds and the failure can only come from the step.
    RegistrarLogin([](TdmGlobal&) { return IbPassword = "masterkey", true; });
    // The step threw EDatabaseError, but the caller sees the silent EAbort: the failure has
    // already been reported by then.
    EXPECT_THROW(dm->DataModuleCreate(), db::EAbort);
    EXPECT_EQ(ordem, (QStringList{"VersaoModulo", "Permissoes"}));
    EXPECT_EQ(codigoEncerramento, SaidaEtapaInicio);
    ASSERT_EQ(tela->MessageTexts().size(), 1);
    EXPECT_TRUE(tela->LastMessage().startsWith(QString::fromUtf8("Falha ao carregar Janela Principal.\n")));
    EXPECT_TRUE(tela->LastMessage().contains(QString::fromUtf8("Falha de teste nas permissões")));
    EXPECT_TRUE(tela->LastMessage().contains(QString::fromUtf8("O sistema será encerrado.")));
    // The error is also stored, as a single row under the handler's name rather than the step's.
    EXPECT_EQ(Valor("select count(*) from ARQLOGEXCEPT where EXCPROCEDIMENTO = 'Database1AfterConnect'").toInt(), 1);
}

// A step that only informs (the reminders, the payables notice) reports its failure and the start goes on.
TEST_F(NucleoTeste, EtapaInformativaQueFalhaEhInformadaEASessaoSegue)
{
    QStringList ordem;
    RegistrarEtapaConexao(EtapaConexao::Lembretes, [&](TdmGlobal&) {
        ordem << "Lembretes";
        throw db::EDatabaseError("Falha de teste nos lembretes");
    });
    RegistrarEtapaConexao(EtapaConexao::AbreUsuarioLogado, [&](TdmGlobal&) { ordem << "AbreUsuarioLogado"; });
    Conectar();
    EXPECT_EQ(ordem, (QStringList{"Lembretes", "AbreUsuarioLogado"}));
    // Still -1: an informative step that fails asks for no exit, and AbreUsuarioLogado runs after
    // it.
    EXPECT_EQ(codigoEncerramento, -1);
    ASSERT_EQ(tela->MessageTexts().size(), 1);
    EXPECT_TRUE(tela->LastMessage().contains(QString::fromUtf8("Falha de teste nos lembretes")));
    // Walks the whole enumeration, so a step added later is expected to be a stopping one until it
    // is listed here. Six steps may fail without ending the session.
    for (int i = 0; i < int(EtapaConexao::Quantidade); ++i) {
        const auto e = EtapaConexao(i);
        EXPECT_EQ(EtapaInformativa(e), e == EtapaConexao::AvisoContasPagar || e == EtapaConexao::AvisoSolicitacao ||
                                           e == EtapaConexao::JanelaInicial || e == EtapaConexao::Repositorio ||
                                           e == EtapaConexao::Lembretes || e == EtapaConexao::ConsultaServidor)
            << NomeEtapaConexao(e);
    }
}

// The station file in UTF-8 (a Linux editor, scripts/run) or in Latin-1 (older stations): an accented path
// connects either way, and a line written back keeps the file's encoding.
TEST_F(NucleoTeste, ArquivoDaEstacaoEmUtf8OuLatin1)
{
    // These accented letters exist in both encodings but as different bytes: ç is one byte in
    // Latin-1 and two in UTF-8. Reading with the wrong one would give a path that does not exist.
    const QString pastaAcentuada = Pasta() + QString::fromUtf8("Açúcar");
    ASSERT_TRUE(QDir().mkpath(pastaAcentuada));
    const QString banco = pastaAcentuada + "/dados.fdb";
    ASSERT_TRUE(QFile::copy(caminhoBanco, banco));
    for (bool utf8 : {true, false}) {
        QFile f(Pasta() + "ArqCam.ini");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        const QString texto = banco + "\r\n[Ultimo_Usuario_Conectado]\r\nSYSDBA\r\n";
        f.write(utf8 ? texto.toUtf8() : texto.toLatin1());
        f.close();
        // Starts as the opposite of the right answer, so the check passes only if LerLinhasArquivo
        // really sets it.
        bool lidoUtf8 = !utf8;
        EXPECT_EQ(LerLinhasArquivo(f.fileName(), &lidoUtf8).value(0), banco);
        EXPECT_EQ(lidoUtf8, utf8);
        // Rewrites the file with a new accented line. The old path and the new one must both come
        // out in the encoding that was read, or the file would end up mixed.
        dm->CEPGravarCaminhoDados(QString::fromUtf8("/dados/cep/São Paulo.fdb"));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        f.close();
        EXPECT_TRUE(bytes.contains(utf8 ? banco.toUtf8() : banco.toLatin1())) << "written back as it was read";
        EXPECT_TRUE(bytes.contains(utf8 ? QString::fromUtf8("São Paulo").toUtf8() : QString::fromUtf8("São Paulo").toLatin1()));
    }
    // The loop ends on its Latin-1 turn, so this start takes the accented database path from a
    // Latin-1 file.
    RegistrarLogin([](TdmGlobal&) { return IbPassword = "masterkey", true; });
    dm->DataModuleCreate();
    EXPECT_TRUE(dm->Database1.Connected());
    EXPECT_EQ(dm->Database1.DatabaseName, banco);
}

TEST_F(NucleoTeste, CepNumArquivoDeOnzeLinhasCompletaVinteSemLoginAutomatico)
{
    // Eleven lines reach the CEP path at index 10 but stop short of l[12], l[14] and l[16], the
    // credential, opening window and opening client.
    QStringList onze{caminhoBanco, "[Ultimo_Usuario_Conectado]", "SYSDBA"};
    while (onze.size() < 11)
        onze << QString();
    ASSERT_TRUE(GravarLinhasArquivo(Pasta() + "ArqCam.ini", onze));
    // Writes the heading at index 9 and the path at index 10, then fills the file up to 20 lines.
    dm->CEPGravarCaminhoDados("/dados/cep.fdb");
    const QStringList linhas = LerLinhasArquivo(Pasta() + "ArqCam.ini");
    ASSERT_EQ(linhas.size(), 20);
    EXPECT_EQ(linhas[9], "[Banco_Dados_CEP]");
    EXPECT_EQ(linhas[10], "/dados/cep.fdb");
    // The padding creates these three slots, and they must be blank: text in l[12] would be taken
    // as a stored credential.
    for (int i : {12, 14, 16})
        EXPECT_TRUE(linhas[i].trimmed().isEmpty()) << i;
    int pedidos = 0;
    RegistrarLogin([&](TdmGlobal&) { ++pedidos; return IbPassword = "masterkey", true; });
    dm->DataModuleCreate();
    EXPECT_TRUE(dm->Database1.Connected());
    EXPECT_EQ(pedidos, 1) << "no automatic login: the login is asked";
    EXPECT_TRUE(dm->sLoginAutomatico.isEmpty());
}

TEST_F(NucleoTeste, PastaNoLugarDoArquivoDaEstacao)
{
    // Creates a folder under the station file's name. The name exists but cannot be read as a
    // file, so the message differs from the one for a missing file while the exit code is the
    // same.
    ASSERT_TRUE(QDir().mkpath(Pasta() + "ArqCam.ini"));
    EXPECT_THROW(dm->DataModuleCreate(), db::EAbort);
    EXPECT_EQ(codigoEncerramento, SaidaArquivoEstacao);
    ASSERT_EQ(tela->MessageTexts().size(), 1);
    EXPECT_TRUE(tela->LastMessage().startsWith(QString::fromUtf8("Não foi possível ler o arquivo de abertura")));
}

TEST_F(NucleoTeste, DesconectarLimpaOUsuarioEReconectarRodaAsEtapasDeNovo)
{
    int conexoes = 0, desconexoes = 0;
    // Counts connections through one of the registered steps: one for Conectar and one for the
    // reopening.
    RegistrarEtapaConexao(EtapaConexao::AbreUsuarioLogado, [&](TdmGlobal&) { ++conexoes; });
    RegistrarAoDesconectar([&](TdmGlobal&) { ++desconexoes; });
    Conectar();
    dm->Database1.Close();
    EXPECT_EQ(desconexoes, 1);
    EXPECT_TRUE(IbUserName.isEmpty());
    EXPECT_TRUE(IbPassword.isEmpty());
    // Reopening the same Database1 is enough: the user name cleared by the close is back, without
    // going through DataModuleCreate again.
    dm->Database1.Open();
    EXPECT_EQ(conexoes, 2);
    EXPECT_EQ(IbUserName, "SYSDBA");
    // The callback refers to this test's locals. Dropping it keeps a later disconnect from calling
    // it once they are gone.
    RegistrarAoDesconectar({});
}

TEST_F(NucleoTeste, TempoOciosoDaEmpresaLigaOTemporizador)
{
    // Must come before Conectar, since the idle time is taken from the company row while
    // connecting.
    Executa("update EA set TEMPOOCIOSO = 5");
    Conectar();
    EXPECT_TRUE(dm->Database1IdleTimerComp.isActive());
    // The column holds minutes and the timer milliseconds: 5 * 60000 = 300000.
    EXPECT_EQ(dm->Database1IdleTimerComp.interval(), 5 * 60000);
}

// A unit that waits on its user past the idle time keeps the connection; once it ended, the time closes it.
TEST_F(NucleoTeste, OTempoOciosoNaoFechaAConexaoNoMeioDeUmaUnidade)
{
    Executa("update EA set TEMPOOCIOSO = 5");
    Conectar();
    // Moves the idle mark six minutes back, past the five-minute limit, so the test need not wait.
    iTempoOcioso -= 6 * 60000;
    // The timer's handler is called directly inside the unit. It must leave the connection open
    // and the timer running, so that a later tick can still close it.
    dm->UmaUnidade("SP_OCIOSA", [&] {
        dm->Database1IdleTimer();
        EXPECT_TRUE(dm->Database1.Connected());
        EXPECT_TRUE(dm->Database1IdleTimerComp.isActive());
    });
    // The same call with the same mark now closes the connection, so the end of a unit does not
    // restart the idle count.
    dm->Database1IdleTimer();
    EXPECT_FALSE(dm->Database1.Connected());
}

} // namespace
