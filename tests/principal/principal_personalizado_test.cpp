// The user-defined menu items: the permission row they read, the login file and what they run.
#include "principal_fixture.h"
#include "principal/uMenuPrincipal.h"
#include "core/uSessao.h"
#include "platform/os/Protect.h"
#include "platform/ui/Guard.h"
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QString>
#include <QStringList>
#include <QThread>

namespace {

// Runs user-defined menu items through the main window. Linha stores a permission row with a
// command line, Item adds a menu entry tied to that row by its code, and running the entry calls
// miClickItemPersonalizado. The outcome is read from the recorded module calls, the last message,
// or the login file on disk. Item needs the window's menu model, so Janela comes before it. The
// protection key file and two session globals are shared by the whole process and are reset after
// each test.
class ItemPersonalizado : public PrincipalTeste {
protected:
    void SetUp() override
    {
        PrincipalTeste::SetUp();
        os::SetProtectionKeyFile(pasta.filePath("chave.key"));
    }
    void TearDown() override
    {
        // These globals outlive the fixture: bNaoGravarArquivo left true by one test would keep
        // the login file from being written in the next.
        bNaoGravarArquivo = false;
        IbUserGroup.clear();
        os::SetProtectionKeyFile(QString());
        PrincipalTeste::TearDown();
    }
    // A P row of the user with its command line; the item of that name in the model carries the code.
    void Linha(int codigo, const QString& usuario, const QString& linha, const QString& login = "N")
    {
        // The first arg call fills the three uses of %1, so code 1 gives 1, 'miPers1' and 'Item
        // 1'. The three texts go in together, so a percent sign inside one is not taken for a
        // placeholder. Quotes are doubled here in the command line only; a user name with one must
        // arrive already doubled, as D''AVILA does.
        Executa(QString("insert into AUGC71PE (PECODIGO, PEID, PEUSUARIO, PENOMEOBJETO, PENOMECAMPO, PELINHAEXECUCAO, "
                        "PELOGIN) values (%1, 'P', '%2', 'miPers%1', 'Item %1', '%3', '%4')")
                    .arg(codigo)
                    .arg(usuario, QString(linha).replace("'", "''"), login));
    }
    void Item(TfmPrincipal& j, const QString& nome, int codigo)
    {
        TMenuModelo::Item i;
        i.Nome = nome;
        i.Caption = nome;
        i.Pai = "miPrincOutros";
        // This code, not the item's name, leads to the row: miHerdado8 with code 8 runs the row
        // whose object name is miPers8.
        i.Tag = codigo;
        i.Personalizado = true;
        // The window is captured by reference, so it must outlive the menu entry.
        i.OnClick = [&j, nome] { j.miClickItemPersonalizado(nome); };
        j.Menu.Adicionar(i);
    }
    QString LoginDat() const { return ArquivoPrograma("Login.dat"); }
};

TEST_F(ItemPersonalizado, NomeDeItemRodaPeloModeloENaoGravaLogin)
{
    Linha(1, "SYSDBA", "miPrincFaturamentoSaida");
    TfmPrincipal& j = Janela();
    Item(j, "miPers1", 1);
    EXPECT_TRUE(Executar("miPers1"));
    ASSERT_EQ(Chamadas("Mor3Fat70", "ShowJanelaFat").size(), 1);
    EXPECT_EQ(Chamadas("Mor3Fat70", "ShowJanelaFat")[0].args, QVariantList{"fmSaida"});
    EXPECT_FALSE(QFile::exists(LoginDat()));
    // a refused item is not reached this way either
    j.Menu.Encontrar("miPrincFaturamentoSaida")->Recusado = true;
    // The custom item itself still runs and returns true; the refusal stops its target, so the
    // call count stays at 1.
    EXPECT_TRUE(Executar("miPers1"));
    EXPECT_EQ(Chamadas("Mor3Fat70", "ShowJanelaFat").size(), 1);
}

TEST_F(ItemPersonalizado, LinhaDeComandoSemShellComArgumentoInteiro)
{
    const QString programa = pasta.filePath("eco.sh");
    const QString saida = pasta.filePath("args.txt");
    {
        QFile f(programa);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The script writes to a .tmp file and renames it at the end, so the wait below cannot
        // find a half-written list of arguments.
        f.write(("#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > '" + saida + ".tmp'\nmv '" + saida +
                 ".tmp' '" + saida + "'\n")
                    .toUtf8());
    }
    QFile::setPermissions(programa, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // The second quoted part has to reach the program as one argument. A shell would end the
    // command at the semicolon and run touch, leaving a file x behind.
    Linha(2, "SYSDBA", "\"" + programa + "\" \"; touch x\" simples");
    TfmPrincipal& j = Janela();
    Item(j, "miPers2", 2);
    const QString x = QDir::current().filePath("x");
    QFile::remove(x);
    EXPECT_TRUE(Executar("miPers2"));
    QElapsedTimer espera;
    espera.start();
    // The program may finish after the menu call returns, so its output is polled for up to 30
    // seconds; if it never comes, the comparison below fails.
    while (!QFile::exists(saida) && espera.elapsed() < 30000)
        QThread::msleep(50);
    EXPECT_EQ(LerLinhasArquivo(saida), (QStringList{"; touch x", "simples"}));
    EXPECT_FALSE(QFile::exists(x));
    EXPECT_FALSE(QFile::exists(pasta.filePath("x")));
}

TEST_F(ItemPersonalizado, ProgramaAusenteEAspasAbertasSaoAvisados)
{
    Linha(3, "SYSDBA", "programa-que-nao-existe-mor3 a");
    Linha(4, "SYSDBA", "\"sem fim");
    TfmPrincipal& j = Janela();
    Item(j, "miPers3", 3);
    Item(j, "miPers4", 4);
    Executar("miPers3");
    EXPECT_EQ(tela->LastMessage(), "Programa não encontrado: programa-que-nao-existe-mor3");
    Executar("miPers4");
    EXPECT_FALSE(tela->LastMessage().isEmpty());
    // The message of miPers3 would still be the last one if the unclosed quote went unreported, so
    // being non-empty is not enough.
    EXPECT_NE(tela->LastMessage(), "Programa não encontrado: programa-que-nao-existe-mor3");
}

TEST_F(ItemPersonalizado, LoginDatGuardaASenhaProtegidaSoParaODono)
{
    Linha(5, "SYSDBA", "miPrincFaturamentoSaida", "S");
    TfmPrincipal& j = Janela();
    Item(j, "miPers5", 5);
    Executar("miPers5");
    const QStringList l = LerLinhasArquivo(LoginDat());
    // Four headings, each followed by its value; the check also protects the indexing below.
    ASSERT_EQ(l.size(), 8);
    EXPECT_EQ(l[0], "[DataBase]");
    EXPECT_EQ(l[1], IbDatabaseName);
    EXPECT_EQ(l[2], "[UserName]");
    EXPECT_EQ(l[3], "SYSDBA");
    EXPECT_EQ(l[4], "[PassWord]");
    EXPECT_TRUE(os::IsProtected(l[5]));
    EXPECT_FALSE(l[5].contains("masterkey"));
    EXPECT_EQ(os::Unprotect(l[5]), "masterkey");
    EXPECT_EQ(l[6], "[ActiveCode]");
    EXPECT_EQ(l[7], "01");
    // Qt reports the owner's rights a second time as those of the current user, so owner read and
    // write show as four flags.
    EXPECT_EQ(QFileInfo(LoginDat()).permissions(),
              QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser);

    // The file of the first run has to go, or its presence would hide whether the second run wrote
    // one.
    QFile::remove(LoginDat());
    bNaoGravarArquivo = true;
    Executar("miPers5");
    EXPECT_FALSE(QFile::exists(LoginDat()));
}

TEST_F(ItemPersonalizado, LinhaNaoEncontradaNaoRodaNemGrava)
{
    Linha(6, "SYSDBA", "miPrincFaturamentoSaida", "S");
    TfmPrincipal& j = Janela();
    // No row has code 99. Row 6 would both open a window and write the login file, so picking it
    // by mistake would show in either check.
    Item(j, "miPers9", 99);
    Executar("miPers9");
    EXPECT_TRUE(Chamadas("Mor3Fat70", "ShowJanelaFat").isEmpty());
    EXPECT_FALSE(QFile::exists(LoginDat()));
}

TEST_F(ItemPersonalizado, ModoPLeALinhaDoUsuarioHerdadoComAspasNoNome)
{
    Empresa("UGPERMISSAOMENU = 'P'");
    // With permission mode P, this H row names in PENOMECAMPO the user whose rows SYSDBA inherits.
    // The doubled quote is SQL for D'AVILA.
    Executa("insert into AUGC71PE (PECODIGO, PEID, PEUSUARIO, PENOMEOBJETO, PENOMECAMPO) values "
            "(50, 'H', 'SYSDBA', 'PERFILHERANCA', 'D''AVILA')");
    Linha(7, "SYSDBA", "miPrincFaturamentoEntrada");
    Linha(8, "D''AVILA", "miPrincFaturamentoSaida");
    TfmPrincipal& j = Janela();
    Item(j, "miHerdado7", 7);
    Item(j, "miHerdado8", 8);
    Executar("miHerdado7");   // the logged-in user's own row is not the inherited user's
    EXPECT_TRUE(Chamadas("Mor3Fat70", "ShowJanelaFat").isEmpty());
    Executar("miHerdado8");
    ASSERT_EQ(Chamadas("Mor3Fat70", "ShowJanelaFat").size(), 1);
    EXPECT_EQ(Chamadas("Mor3Fat70", "ShowJanelaFat")[0].args, QVariantList{"fmSaida"});
}

} // namespace
