/*
 * Gives each test its own copy of a database whose menu permissions are empty, and a data module
 * that connects to it on request. SetUp stops short of connecting, so a test can first add
 * branches, permissions or station files through separate connections; Conectar then writes the
 * station file, registers the login and starts the module. The end of the program is recorded as a
 * code instead of taking place. CriaJanela supplies a menu model that counts clicks, and TearDown
 * takes back the global hooks so that nothing points into a finished test.
 */
#include "support/TestDatabase.h"
#include "support/ModeloNovoBanco.h"
#include "support/SessaoTeste.h"
#include "support/BancoAdmin.h"
#include "admin/dmAdmin.h"
#include "admin/uPermissaoMenu.h"
#include "core/uPrincipal.h"
#include "platform/os/os.h"
#include "schema/NovoBanco.h"
#include "shared/uGlobal.h"
#include <QFile>
#include <memory>
#include <utility>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariant>

namespace {

QString Modelo()
{
    // The directory is declared first because the path's initialiser needs it; it lasts until the
    // process ends, so each test copies from the same template file.
    static QTemporaryDir pastaModelo;
    static const QString caminho = [] {
        const QString c = pastaModelo.filePath("modelo.fdb");
        // a new database carries the privileged user's first menu permissions; these tests number and read
        // permissions from an empty table
        test::CopiaModeloNovo(c, {"delete from AUGC71PE"});
        return c;
    }();
    return caminho;
}


// The items of the main menu the toolbar links to, under their menus.
const char* const itensJanela[][2] = {
    {"miPrincProdutos", ""},           {"miPrincProdutosCadProduto", "miPrincProdutos"}, {"MiGrade", "miPrincProdutos"},
    {"miPrincFaturamento", ""},        {"miPrincFaturamentoPedido", "miPrincFaturamento"},
    {"miPrincFaturamentoNF", "miPrincFaturamento"}, {"miPrincFaturamentoSaida", "miPrincFaturamento"},
    {"miPrincFaturamentoEntrada", "miPrincFaturamento"},
    {"miPrincFornecedores", ""},         {"miPrincFornecedorCadFornecedor", "miPrincFornecedores"},
    {"miPrincFornecOrdemCompra", "miPrincFornecedores"},
    {"miPrincCliente", ""},            {"miPrincClientePesqGeral", "miPrincCliente"},
    {"miPrincCPag", ""},               {"miPrincCPagCadastro", "miPrincCPag"},
    {"miPrincCRec", ""},               {"miPrincCRecCadastro", "miPrincCRec"}, {"miPrincCRecCheques", "miPrincCRec"},
    {"miPrincFCaixa", ""},             {"miPrincFCaixaMovimentoDetalhado", "miPrincFCaixa"},
    {"miPrincLFiscal", ""},            {"miPrincLFiscalMov", "miPrincLFiscal"},
};

} // namespace

void BancoAdmin::SetUp()
{
    ASSERT_TRUE(pasta.isValid());
    caminhoBanco = pasta.filePath("teste.fdb");
    ASSERT_TRUE(test::CopiaBanco(Modelo(), caminhoBanco));
    test::PreparaSessao(pasta.path());
    tela = std::make_unique<ui::ScriptedInteraction>();
    // The member starts at -1, which stands for "not ended"; Conectar relies on this to recognise
    // a start that was cut short.
    SetFuncaoEncerramento([this](int codigo) { codigoEncerramento = codigo; });
    RegistrarEtapasAdmin();
    dm = std::make_unique<TdmGlobal>();
    dm->ArgumentosLinhaComando = {"SISTEMA"};
}

void BancoAdmin::TearDown()
{
    // the main window the module made on demand (a window that asked for its menu or its status bar) goes with the
    // test's session: the next test starts, as a run does, without one
    delete JanelaPrincipal();
    dm.reset();
    // The menu hook returns a raw pointer into janela, so it is withdrawn before janela is
    // released.
    RegistrarMenuPrincipal({});
    RegistrarClickItemPersonalizado({});
    RegistrarLogin({});
    SetFuncaoEncerramento(nullptr);
    os::SetExecutableName({});
    janela.reset();
    tela.reset();
    bGravaLog = bDesligarMensagens = false;
}

bool BancoAdmin::Conectar(const QString& usuario, const QString& grupo)
{
    // The station file carries the path of this test's copy and the user name, so it has to be in
    // place before DataModuleCreate.
    GravaArquivo("ArqCam.ini", {caminhoBanco, "[Ultimo_Usuario_Conectado]", usuario});
    // The login is answered without a dialog. User and group are captured by value because the
    // hook stays registered after this method returns.
    RegistrarLogin([usuario, grupo](TdmGlobal&) {
        IbUserName = usuario;
        IbPassword = "masterkey";
        IbUserGroup = grupo;
        return true;
    });
    try {
        dm->DataModuleCreate();
    } catch (const db::EAbort&) {
        // a start that failed part-way ends the session with its code
        EXPECT_NE(codigoEncerramento, -1) << "an aborted start ends the program";
        return false;
    }
    EXPECT_TRUE(dm->Database1.Connected());
    // A start can also end without an exception, by calling the termination hook; the recorded
    // code then makes this false.
    return codigoEncerramento == -1;
}

void BancoAdmin::Executa(const QString& sql)
{
    test::ExecOn(caminhoBanco, sql);
}

QVariant BancoAdmin::Valor(const QString& sql)
{
    return test::ScalarOn(caminhoBanco, sql);
}

void BancoAdmin::Filiais(const QStringList& codigos, bool pedirFilial)
{
    // The template already holds branch "01", so a list of "01", "02" inserts only the second.
    for (const QString& c : codigos)
        if (c != "01")
            Executa(QString("insert into EA (CODIGO, NOME) values ('%1', 'FILIAL %1')").arg(c));
    // Runs after the inserts and without a condition, so the new branches get the flag as well.
    Executa(QString("update EA set UGPEDIRFILIAL = '%1'").arg(pedirFilial ? "S" : "N"));
}

void BancoAdmin::Permissao(const QString& tipo, const QString& usuario, const QString& objeto,
                           const QString& permissao, const QString& colunas, const QString& valores)
{
    static int numero = 0;
    // Numbers run from 1 to 30000 and then start again at 1: 29999 gives 30000, and 30000 gives 1.
    // The counter is shared by the tests of the process, so a test must not count on a particular
    // number.
    numero = numero % 30000 + 1;
    // The extra columns and their values are spliced in as written, each with its own leading
    // comma, and both lists need the same length. The last five texts are substituted in one call,
    // so a "%1" inside one of them is not taken for a placeholder.
    Executa(QString("insert into AUGC71PE (PECODIGO, PEID, PEUSUARIO, PENOMEOBJETO, PEPERMISSAO%1) values "
                    "(%2, '%3', '%4', '%5', '%6'%7)")
                .arg(colunas).arg(numero).arg(tipo, usuario, objeto, permissao, valores));
}

void BancoAdmin::GravaArquivo(const QString& nome, const QStringList& linhas)
{
    ASSERT_TRUE(GravarLinhasArquivo(Pasta() + nome, linhas));
}

void BancoAdmin::CriaJanela()
{
    janela = std::make_unique<TMenuModelo>();
    for (const auto& [nome, pai] : itensJanela) {
        TMenuModelo::Item item;
        item.Nome = nome;
        // Drops the two-letter prefix: "miPrincCliente" gets the caption "PrincCliente", and
        // "MiGrade" gets "Grade".
        item.Caption = QString(nome).mid(2);
        item.Pai = pai;
        const QString n = nome;
        // The handler keeps its own copy of the name as the key; the first click creates the entry
        // at zero and raises it to 1.
        item.OnClick = [this, n] { ++cliques[n]; };
        janela->Adicionar(std::move(item));
    }
    TMenuModelo::Item semCaption;
    semCaption.Nome = "miSemCaption";
    semCaption.Visivel = false;
    janela->Adicionar(std::move(semCaption));
    for (const BotaoPermissao& b : BotoesBarraPermissao())
    {
        TMenuModelo::Botao botao;
        botao.Nome = b.nome;
        botao.Caption = b.caption;
        // Each button follows the first item of its entry, so an entry needs at least one.
        botao.Item = b.itens.front();
        janela->AdicionarBotao(std::move(botao));
    }
    // The hook reads janela at the time of the call, and the fixture remains the owner of the
    // model.
    RegistrarMenuPrincipal([this] { return janela.get(); });
}
