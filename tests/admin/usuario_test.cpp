// The users and groups window: the user grid's columns and saving of its rows, groups with their basic
// rights, the price-permission list, and (with the loopback server) adding, finding, changing and deleting
// server accounts.
#include "support/BancoAdmin.h"
#include "core/uJanelasModulo.h"
#include "admin/uPermissoes.h"
#include "admin/uUsuario.h"
#include "admin/uUsuarioPreview.h"
#include "support/ModeloNovoBanco.h"
#include "support/TestDatabase.h"
#include <QFile>
#include <QProcess>
#include <QIODevice>
#include "admin/uTabelasSistema.h"
#include "shared/uGlobal.h"
#include "core/uSessao.h"
#include "platform/db/Database.h"
#include "platform/db/Errors.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "platform/os/Settings.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Guard.h"
#include <QAbstractItemModel>
#include <QCheckBox>
#include <QGroupBox>
#include <iterator>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTimer>
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>
#include <ostream>
#include <string>
#include <vector>
#include <QStringLiteral>
#include <QWidget>
#include <exception>

namespace {

// Shared ground for the tests of the users window. The window lives in the global fmUsuario, and
// the helpers below look up its controls by object name, so Janela() has to run before Campo,
// Clica, Controle, PaginaVisivel, TitulosVisiveis or LinhaLista.
class JanelaUsuario : public BancoAdmin {
protected:
    void SetUp() override
    {
        BancoAdmin::SetUp();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs without a
        // connection; TearDown still runs.
        ASSERT_TRUE(Conectar());
        // The window lists the server's accounts: with a server on this machine they are asked of it, since an
        // embedded engine would lock the server's own security database and make every login there fail.
        if (const QString servidor = QString::fromLatin1(qgetenv("MOR3_FB_SERVER")); !servidor.isEmpty()) {
            // The server form is "host:path". These globals are set after Conectar has returned,
            // so they serve the requests made later. When the variable is unset or empty, the
            // values left by the base fixture stay.
            IbServerName = servidor + ":" + caminhoBanco;
            IbUserName = "SYSDBA";
            IbPassword = QString::fromLatin1(qgetenv("MOR3_FB_PASSWORD"));
        }
    }
    void TearDown() override
    {
        // The window goes before the base fixture takes down what the window works on. Deleting a
        // null pointer does nothing, so tests that never opened the window, or already deleted it,
        // pass through here too.
        delete fmUsuario;
        BancoAdmin::TearDown();
    }
    // Sets company columns ("CPOPCAO = 'P'") and reopens the company record.
    void Empresa(const QString& atribuicoes)
    {
        // There is no where clause, so the values go to whatever rows EA holds. The query is
        // reopened after the update because an open one would go on showing the old record; call
        // this before Janela() when the window has to be built with the new parameters.
        Executa("update EA set " + atribuicoes);
        dm->quEmpresa.Close();
        dm->quEmpresa.Open();
    }
    // Returns the existing window or makes one. The preco argument counts only when a window is
    // made: a later call with another value gives back the one already open. BindGlobal receives
    // the address of the global, and the tests that delete the window and call this again rely on
    // the global being null by then.
    TfmUsuario& Janela(bool preco = false)
    {
        if (!fmUsuario) {
            fmUsuario = new TfmUsuario(nullptr, preco);
            fmUsuario->BindGlobal(&fmUsuario);
        }
        fmUsuario->show();
        return *fmUsuario;
    }
    // Both the class and the object name must match a child of the window; otherwise findChild
    // gives null, which the callers dereference.
    template <class T> T* Controle(const char* nome) { return fmUsuario->findChild<T*>(nome); }
    QLineEdit* Campo(const char* nome) { return Controle<QLineEdit>(nome); }
    // A click through the guard, as the user's.
    void Clica(const char* botao) { Controle<QPushButton>(botao)->click(); }
    // Tells whether the page's tab is shown at all, not whether it is the current page. QTabWidget
    // keeps its pages inside an internal stacked widget, so the tab widget is the parent of the
    // page's parent.
    bool PaginaVisivel(const char* nome)
    {
        QWidget* p = fmUsuario->findChild<QWidget*>(nome);
        auto* abas = qobject_cast<QTabWidget*>(p->parentWidget()->parentWidget());
        return abas->isTabVisible(abas->indexOf(p));
    }
    // The titles come in grid order, so comparing the list checks the order of the columns as well
    // as their presence.
    QStringList TitulosVisiveis()
    {
        ui::DBGrid* g = Controle<ui::DBGrid>("dbgUsuarios");
        QStringList t;
        for (int i = 0; i < g->ColumnCount(); ++i)
            if (g->Columns(i).Visible)
                t << g->Columns(i).Title;
        return t;
    }
    // A row of the in-memory list as the listing makes it for an account.
    void LinhaLista(const QString& usuario)
    {
        // The user table is seen to before the in-memory list gets its row. CreateDataSet runs
        // only while the list is inactive, so a second call adds to the first: JOAO and then MARIA
        // leaves both rows.
        GaranteUsuarioTabela(usuario, {});
        db::MemTable& l = fmUsuario->cdsUsuarios;
        if (!l.Active())
            l.CreateDataSet();
        l.Append();
        l.FieldByName("usUser").SetAsString(usuario);
        l.Post();
    }
    QString Privilegios(const QString& quem, const QString& tabela)
    {
        return Valor("select list(trim(rdb$privilege), '') from (select rdb$privilege from rdb$user_privileges where"
                     " rdb$user = '" + quem + "' and rdb$relation_name = '" + tabela +
                     "' order by rdb$privilege)").toString();
    }
};

// ---------------------------------------------------------------- columns and pages

struct CasoColunas {
    const char* nome;
    const char* empresa;
    std::vector<const char*> esperadas;   // the visible titles after "Senha Lib."
};
// GoogleTest finds this by argument-dependent lookup and prints the case's name in failure
// messages instead of the raw bytes of the struct.
void PrintTo(const CasoColunas& c, std::ostream* os) { *os << c.nome; }
class ColunasDaGrade : public JanelaUsuario, public ::testing::WithParamInterface<CasoColunas> {};

TEST_P(ColunasDaGrade, AnexadasPelosParametrosDaEmpresa)
{
    const CasoColunas& c = GetParam();
    // A common starting point with the column parameters switched off, so that a case names only
    // what it turns on. It must come before Empresa, which overwrites some of these values and
    // then reopens the record.
    Executa("update EA set CPOPCAO = 'N', CROPCAO = 'N', UGESPECIFICOEMPRESA = 0, PVLIBERACLICRED = 'N',"
            " NFBLOQUEIAEMISSAOCONF = 'N', NFCE = 'N'");
    Empresa(c.empresa);
    Janela();
    QStringList esperado{QStringLiteral("Nome de Usuário"), "Primeiro Nome", QStringLiteral("Último Nome"), "Grupo"};
    // This column stands before "Senha Lib.", while the titles in esperadas are appended at the
    // end. That is why the case especifico_21 has an empty list and the title is inserted here.
    if (QString(c.empresa).contains("UGESPECIFICOEMPRESA = 21"))
        esperado << "Libera Desconto";
    esperado << QStringLiteral("Senha Lib.") << QStringLiteral("Lib. Alt. Lim. Cré.") << "Dashboard";
    for (const char* t : c.esperadas)
        esperado << QString::fromUtf8(t);
    EXPECT_EQ(TitulosVisiveis(), esperado);
}

// The last argument names the cases. GoogleTest accepts only letters, digits and underscores in
// such names and requires them to be unique, so nome must keep to that, as "cp_3_e_cr" does.
INSTANTIATE_TEST_SUITE_P(Casos, ColunasDaGrade, ::testing::Values(
    CasoColunas{"nenhuma", "CPOPCAO = 'N'", {}},
    CasoColunas{"cp_p", "CPOPCAO = 'P'", {"Lib. CP"}},
    CasoColunas{"cp_3_e_cr", "CPOPCAO = '3', CROPCAO = 'P'", {"Lib. CP", "Lib. CR"}},
    CasoColunas{"especifico_21", "UGESPECIFICOEMPRESA = 21", {}},
    CasoColunas{"especifico_37", "UGESPECIFICOEMPRESA = 37", {"Nível"}},
    CasoColunas{"especifico_11", "UGESPECIFICOEMPRESA = 11", {"Lib. Valor Faixa"}},
    CasoColunas{"pv_nf_nfce", "PVLIBERACLICRED = 'Sim', NFBLOQUEIAEMISSAOCONF = 'Sim', NFCE = 'S'",
                {"Lib. P.V. Lim. Cré.", "NF Lib. S/Conf.", "Lib. NFCe Pendente"}}),
    [](const auto& i) { return std::string(i.param.nome); });

TEST_F(JanelaUsuario, PaginasPeloModoDePermissao)
{
    // One row per permission mode with the pages expected to have a tab. Mode "G" shows the groups
    // page and hides the other three; mode "P" shows the personalised menu instead of the standard
    // one. The branch page is expected in all three.
    struct Caso { const char* modo; bool grupos, personalizado, padrao, permissao; };
    for (const Caso& c : {Caso{"N", false, false, true, true}, Caso{"P", false, true, false, true},
                          Caso{"G", true, false, false, false}}) {
        Empresa(QString("UGPERMISSAOMENU = '%1'").arg(c.modo));
        Janela();
        EXPECT_EQ(PaginaVisivel("tsGrupos"), c.grupos) << c.modo;
        EXPECT_EQ(PaginaVisivel("tsMenuPersonalizado"), c.personalizado) << c.modo;
        EXPECT_EQ(PaginaVisivel("tsMenuPadrao"), c.padrao) << c.modo;
        EXPECT_EQ(PaginaVisivel("tsPermissao"), c.permissao) << c.modo;
        EXPECT_TRUE(PaginaVisivel("tsFiliais")) << c.modo;
        EXPECT_FALSE(PaginaVisivel("tsUsuariosPermissao")) << c.modo;
        EXPECT_TRUE(Controle<QCheckBox>("ckApenasPermissao")->isChecked());
        // The next turn needs a window built under its own mode, and Janela() would otherwise hand
        // back this one.
        delete fmUsuario;
    }
}

// ---------------------------------------------------------------- saving a row of the grid

TEST_F(JanelaUsuario, SenhaDeLiberacaoUnicaSemDiferencaDeCaixaEFlagsPelaPrimeiraLetra)
{
    Empresa("UGESPECIFICOEMPRESA = 21");
    TfmUsuario& j = Janela();
    LinhaLista("JOAO");
    LinhaLista("MARIA");
    db::MemTable& l = j.cdsUsuarios;
    ASSERT_TRUE(l.Locate("usUser", "JOAO"));
    l.Edit();
    // Posting the row is what writes to AUGC01USER: the password and the two flags are set in
    // memory and read back from the database afterwards.
    l.FieldByName("Senha1").SetAsString("Abc123");
    l.FieldByName("USERLIBERALIMCREDITO").SetAsString("S");   // the pick list's "Sim"
    l.FieldByName("USERLIBERADESCONTO").SetAsString("N");
    l.Post();
    // The column must hold something, yet not the text that was typed, so the password is stored
    // in a changed form.
    const QString gravada = Valor("select USERSENHA1 from AUGC01USER where USERNOME = 'JOAO'").toString();
    EXPECT_FALSE(gravada.isEmpty());
    EXPECT_FALSE(gravada.contains("Abc123"));
    EXPECT_EQ(l.FieldByName("Senha1").DisplayText(), "***");
    EXPECT_EQ(Valor("select USERLIBERALIMCREDITO from AUGC01USER where USERNOME = 'JOAO'").toString(), "S");
    EXPECT_EQ(Valor("select USERLIBERADESCONTO from AUGC01USER where USERNOME = 'JOAO'").toString(), "N");
    EXPECT_EQ(l.FieldByName("USERLIBERALIMCREDITO").DisplayText(), "Sim");

    ASSERT_TRUE(l.Locate("usUser", "MARIA"));
    l.Edit();
    // "abc123" differs from JOAO's "Abc123" only in case, and that is enough for it to count as
    // already taken.
    l.FieldByName("Senha1").SetAsString("abc123");
    EXPECT_EQ(l.FieldByName("Senha1").DisplayText(), "***") << "a typed password is masked too";
    // The refused Post leaves MARIA's column null and the row still in edit, which is why Cancel
    // follows before the list is used again.
    EXPECT_THROW(l.Post(), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), QString::fromUtf8("Esta senha não pode ser usada."));
    EXPECT_TRUE(Valor("select USERSENHA1 from AUGC01USER where USERNOME = 'MARIA'").isNull());
    l.Cancel();
    // "Nível" shows only for company 37, so it is not written here
    EXPECT_TRUE(Valor("select USERNIVEL from AUGC01USER where USERNOME = 'JOAO'").isNull());
}

TEST_F(JanelaUsuario, SenhaVaziaApagaAGravada)
{
    TfmUsuario& j = Janela();
    LinhaLista("JOAO");
    // A password is stored first, so the null read at the end is the work of the empty value and
    // not the column's initial state.
    GravaSenhaLiberacao("JOAO", "x1");
    db::MemTable& l = j.cdsUsuarios;
    ASSERT_TRUE(l.Locate("usUser", "JOAO"));
    l.Edit();
    l.FieldByName("Senha1").SetAsString("");
    l.Post();
    EXPECT_TRUE(Valor("select USERSENHA1 from AUGC01USER where USERNOME = 'JOAO'").isNull());
}

// ---------------------------------------------------------------- groups

TEST_F(JanelaUsuario, CriarGrupoComDireitosBasicosEListaDeDireitos)
{
    // In this mode the groups page has a tab; the test of the permission modes shows it hidden for
    // "N" and "P".
    Empresa("UGPERMISSAOMENU = 'G'");
    TfmUsuario& j = Janela();
    Controle<QTabWidget>("pcPrincipal")->setCurrentWidget(fmUsuario->findChild<QWidget*>("tsGrupos"));
    Campo("edNomeGrupo")->setText("VENDAS");
    // The answer is queued before the click, because the question is asked while the click is
    // still being handled.
    tela->AnswerQuestion("Sim", "criar o grupo VENDAS");
    Clica("btCriar");
    EXPECT_TRUE(GrupoExiste("VENDAS"));
    EXPECT_EQ(Privilegios("VENDAS", "ARQLOG"), "IRS") << "the log is added to, never rewritten";
    EXPECT_EQ(Privilegios("VENDAS", "AUGC01"), "RSU");
    EXPECT_EQ(Privilegios("VENDAS", "EA"), "RSU");
    EXPECT_EQ(Privilegios("VENDAS", "AUGC01USER"), "RS") << "common users only read the user table";
    EXPECT_EQ(Privilegios("VENDAS", "AUGC71PE"), "RS");
    EXPECT_EQ(Privilegios("VENDAS", "RDB$RELATIONS"), "S") << "system tables are only read";
    EXPECT_EQ(Valor("select count(*) from rdb$user_privileges where rdb$user = 'VENDAS' and rdb$relation_name"
                    " starting with 'RDB$' and rdb$privilege <> 'S'").toInt(), 0);
    // A double negative: it counts the user-defined procedures for which VENDAS has no execute
    // right, so zero means that none was left out. The coalesce is there because the system flag
    // may be null for objects that are not the system's own.
    EXPECT_EQ(Valor("select count(*) from rdb$procedures p where coalesce(p.rdb$system_flag, 0) = 0 and not exists"
                    " (select 1 from rdb$user_privileges u where u.rdb$user = 'VENDAS' and u.rdb$privilege = 'X'"
                    " and u.rdb$relation_name = p.rdb$procedure_name)").toInt(), 0) << "every procedure executes";
    // In Firebird's object type codes 13 is a role, so the rights were granted to the role and not
    // to a user who happens to have the same name.
    EXPECT_EQ(Valor("select first 1 rdb$user_type from rdb$user_privileges where rdb$user = 'VENDAS'").toInt(), 13);
    EXPECT_TRUE(Controle<QComboBox>("cbGrupo")->findText("VENDAS") >= 0);

    // Nothing is typed before this second click: the refusal depends on the name field still
    // holding VENDAS.
    Clica("btCriar");
    EXPECT_EQ(tela->LastMessage(), QString::fromUtf8("Este grupo já existe. Operação abortada."));

    // the rights list of the selected group
    Executa("grant insert, select on AUGC0301 to role VENDAS");
    // The grant above went straight to the database, behind the window's back, so the group is
    // selected again before its rights are read.
    j.quGrupos.First();
    ASSERT_TRUE(j.quGrupos.Locate("NOME", "VENDAS"));
    QStringList textos, tabelas;
    // DisplayText gives the wording shown to the user, while TABELA is read raw and trimmed, since
    // catalogue names may come padded with blanks. "Referenciar" and the tables EA and
    // RDB$RELATIONS must be absent although the group does hold such rights, as checked above.
    for (j.quDireitosGrupo.First(); !j.quDireitosGrupo.Eof(); j.quDireitosGrupo.Next()) {
        textos << j.quDireitosGrupo.FieldByName("PERMISSAO").DisplayText();
        tabelas << j.quDireitosGrupo.FieldByName("TABELA").AsString().trimmed();
    }
    EXPECT_TRUE(textos.contains(QString::fromUtf8("Visualização")));
    EXPECT_TRUE(textos.contains(QString::fromUtf8("Inserção")));
    EXPECT_FALSE(textos.contains("Referenciar"));
    EXPECT_FALSE(tabelas.contains("EA"));
    EXPECT_FALSE(tabelas.contains("RDB$RELATIONS"));
    EXPECT_EQ(Campo("edNomeGrupo")->text(), "VENDAS");

    // This row is planted so that the deletion can be shown to remove the role and leave the
    // permission rows alone.
    Permissao("M", "VENDAS", "miPrincProdutos", "S");
    tela->AnswerQuestion("Sim", "excluir o grupo VENDAS");
    Clica("btDeletarGrupo");
    EXPECT_FALSE(GrupoExiste("VENDAS"));
    EXPECT_EQ(Valor("select count(*) from AUGC71PE where PEUSUARIO = 'VENDAS'").toInt(), 1) << "its rows stay";
    EXPECT_EQ(Controle<QComboBox>("cbGrupo")->findText("VENDAS"), -1);
}

// One refused name. grupo chooses between the group field with btCriar and the user field with
// btAdicionar; campoDepois is the text left after the refusal. "123" is wiped from the field,
// whereas "1ABC" stays there to be corrected.
struct CasoNomeJanela { const char* nome; bool grupo; const char* mensagem; const char* campoDepois; };
void PrintTo(const CasoNomeJanela& c, std::ostream* os) { *os << c.nome; }
class NomeNaJanela : public JanelaUsuario, public ::testing::WithParamInterface<CasoNomeJanela> {};

TEST_P(NomeNaJanela, RecusadoSemMudarNada)
{
    const CasoNomeJanela& c = GetParam();
    Empresa("UGPERMISSAOMENU = 'G'");
    Janela();
    QLineEdit* campo = Campo(c.grupo ? "edNomeGrupo" : "edUsuario");
    campo->setText(c.nome);
    // The number of roles is compared before and after, which shows that the refusal came before
    // anything was created.
    const int papeis = Valor("select count(*) from rdb$roles").toInt();
    Clica(c.grupo ? "btCriar" : "btAdicionar");
    EXPECT_EQ(tela->LastMessage(), QString::fromUtf8(c.mensagem));
    EXPECT_EQ(campo->text(), QString::fromUtf8(c.campoDepois));
    EXPECT_EQ(Valor("select count(*) from rdb$roles").toInt(), papeis);
}

// The cases are named by index because the names under test cannot serve: one is empty, one has a
// hyphen and "123" appears twice.
INSTANTIATE_TEST_SUITE_P(Casos, NomeNaJanela, ::testing::Values(
    CasoNomeJanela{"", false, "Informe o nome do usuário", ""},
    CasoNomeJanela{"123", false, "Nome do usuário não pode conter apenas números!", ""},
    CasoNomeJanela{"1ABC", false, "O Nome do usuário não pode começar com número. Operação abortada", "1ABC"},
    CasoNomeJanela{"SYSTEMUSER", false, "Este nome de usuário não pode ser usado. Operação abortada", "SYSTEMUSER"},
    CasoNomeJanela{"", true, "Nome do grupo não pode conter apenas números!", ""},
    CasoNomeJanela{"123", true, "Nome do grupo não pode conter apenas números!", ""},
    CasoNomeJanela{"SYSDBA", true, "Este nome de grupo não pode ser usado. Operação abortada", "SYSDBA"},
    CasoNomeJanela{"VEN-DAS", true, "O Nome do grupo não pode conter carecteres especiais. Operação abortada", "VEN-DAS"}),
    [](const auto& i) { return std::to_string(i.index); });

TEST_F(JanelaUsuario, SairDoNomeTiraAcentoEMascaraEMaiusculasAoDigitar)
{
    Janela();
    QLineEdit* e = Campo("edUsuario");
    e->setFocus();
    e->setText(QString::fromUtf8("JOÃO.1"));
    // setText emits neither editingFinished nor textEdited, so the signals are emitted by hand.
    // Leaving the field turns "JOÃO.1" into "JOAO1": the accent and the dot go, the digit stays.
    emit e->editingFinished();
    EXPECT_EQ(e->text(), "JOAO1");
    // The field still holds "JOAO1" at this point, so the "MARIA" expected next comes from the
    // text carried by the signal.
    emit e->textEdited("maria");
    EXPECT_EQ(e->text(), "MARIA");
}

TEST_F(JanelaUsuario, GrupoQueNaoEPapelERecusadoAntesDeTudo)
{
    Janela();
    Campo("edUsuario")->setText("JOAO");
    // RDB$ADMIN is a role that Firebird itself defines, yet the window must treat it as no group
    // at all. The missing user row shows that the check precedes the first write.
    Controle<QComboBox>("cbGrupo")->setCurrentText("RDB$ADMIN");
    Clica("btAdicionar");
    EXPECT_EQ(tela->LastMessage(), QString::fromUtf8("Grupo inexistente: RDB$ADMIN. Operação abortada."));
    EXPECT_EQ(Valor("select count(*) from AUGC01USER where USERNOME = 'JOAO'").toInt(), 0);
}

// A database opened without a server (the demonstration database) has no accounts: every account button says so
// once, in the user's words, and changes nothing (not the rights of the user it would delete).
TEST_F(JanelaUsuario, SemServidorCadaBotaoDeContaDizOndeFicamOsUsuarios)
{
    // A bare path with no host in front is what stands for "no server" here.
    IbServerName = caminhoBanco;
    Executa("CREATE ROLE VENDAS");
    // JOAO is given a right so that there is something to lose; the check after the loop shows
    // that btDeletar did not take it away.
    Executa("GRANT SELECT ON ACEC1101 TO JOAO");
    Janela();
    for (const char* botao : {"btAdicionar", "btProcurar", "btModificar", "btDeletar"}) {
        SCOPED_TRACE(botao);
        // The fields are filled again for each button, as an earlier click may have changed them,
        // and the messages are cleared so that the size check counts those of one button alone.
        Campo("edUsuario")->setText("JOAO");
        Campo("edSenha")->setText("segredo");
        Controle<QComboBox>("cbGrupo")->setCurrentText("VENDAS");
        tela->Clear();
        Clica(botao);
        const QStringList vistas = tela->MessageTexts();
        ASSERT_EQ(vistas.size(), 1) << vistas.join(" | ").toStdString();
        EXPECT_EQ(vistas[0], AvisoUsuariosSemServidor());
        EXPECT_TRUE(vistas[0].contains(QString::fromUtf8("servidor de banco de dados")));
        EXPECT_FALSE(vistas[0].contains("Verifique o caminho"));
    }
    EXPECT_EQ(Privilegios("JOAO", "ACEC1101"), "S") << "the rights stay";
    EXPECT_EQ(Valor("select count(*) from AUGC01USER where USERNOME = 'JOAO'").toInt(), 0);
}

// ---------------------------------------------------------------- price permissions

TEST_F(JanelaUsuario, PermissaoDePrecoMaiusculasTipoVEChave)
{
    // Opened for price permissions, the window shows the list page and hides the account and group
    // pages, the reverse of the ordinary opening.
    TfmUsuario& j = Janela(true);
    EXPECT_FALSE(PaginaVisivel("tsGrupos"));
    EXPECT_FALSE(PaginaVisivel("tsCadastro"));
    EXPECT_TRUE(PaginaVisivel("tsUsuariosPermissao"));
    EXPECT_FALSE(Campo("edUsuario")->isVisible());
    db::Query& q = j.quPermissaoPreco;
    ASSERT_TRUE(q.Active());
    q.Append();
    // Only the name is supplied. The upper case and the PEID of 'V' found in the table are put
    // there on the way to the database.
    q.FieldByName("PEUSUARIO").SetAsString("maria");
    q.Post();
    EXPECT_EQ(Valor("select count(*) from AUGC71PE where PEID = 'V' and PEUSUARIO = 'MARIA'").toInt(), 1);
    const int numero = Valor("select PECODIGO from AUGC71PE where PEID = 'V' and PEUSUARIO = 'MARIA'").toInt();

    q.Append();
    q.FieldByName("PEUSUARIO").SetAsString("MARIA");
    // The same subject cannot be listed twice. After the refusal the appended row is still
    // pending, so it is cancelled before the next Append.
    EXPECT_THROW(q.Post(), db::EDatabaseError);
    q.Cancel();
    EXPECT_EQ(Valor("select count(*) from AUGC71PE where PEUSUARIO = 'MARIA'").toInt(), 1);

    // A second, different subject gets the same PECODIGO as MARIA, so the number alone does not
    // identify a row; a key on it by itself would refuse this Post.
    q.Append();
    q.FieldByName("PEUSUARIO").SetAsString("jose");
    q.Post();
    EXPECT_EQ(Valor("select PECODIGO from AUGC71PE where PEID = 'V' and PEUSUARIO = 'JOSE'").toInt(), numero)
        << "the same number for two subjects";
}

TEST_F(JanelaUsuario, PermissaoDePrecoModalELiberada)
{
    bool visto = false;
    // The call below blocks while the window is modal, so the check is queued beforehand and runs
    // inside the modal event loop. The Close in it is what lets the call return; without it the
    // test would hang.
    QTimer::singleShot(0, [&] {
        ASSERT_NE(fmUsuario, nullptr);
        visto = fmUsuario->isVisible();
        fmUsuario->Close();
    });
    SelecionaUsuarioPermissaoPreco();
    EXPECT_TRUE(visto);
    EXPECT_EQ(fmUsuario, nullptr);
}

TEST_F(JanelaUsuario, ItemDoMenuAbreAJanelaEmVezDoAviso)
{
    EXPECT_TRUE(JanelaModuloRegistrada("TfmUsuario"));
    bool aberta = false;
    // The findings are stored in a local and judged after the call, since the window is gone by
    // then. The window title is compared too, so another window showing up would not pass.
    QTimer::singleShot(0, [&] {
        aberta = fmUsuario && fmUsuario->isVisible() && fmUsuario->windowTitle() == QString::fromUtf8("Usuários");
        if (fmUsuario)
            fmUsuario->Close();
    });
    AbrirJanelaModulo("TfmUsuario", ModoJanela::ModalLiberada, "Usuários");
    EXPECT_TRUE(aberta);
    EXPECT_EQ(fmUsuario, nullptr) << "freed when closed";
    // The placeholder for modules without a window may exist from earlier use, but it must not be
    // on screen.
    EXPECT_TRUE(fmJanelaIndisponivel == nullptr || !fmJanelaIndisponivel->isVisible());
}

// ---------------------------------------------------------------- the menu and branch pages

class PaginasMenu : public JanelaUsuario {
protected:
    void Pagina(const char* abas, const char* pagina)
    {
        Controle<QTabWidget>(abas)->setCurrentWidget(fmUsuario->findChild<QWidget*>(pagina));
    }
    // Opens a page for a user the way a person would: the name is typed on the registration page,
    // then the target page is chosen. The detour matters, because a tab widget signals a change
    // only when the current page really changes, and the rows are loaded on that change.
    void AbreUsuario(const char* usuario, const char* pagina)
    {
        Janela();
        Pagina("pcUsuario", "tsCadastro");
        Campo("edUsuario")->setText(usuario);
        Pagina("pcUsuario", pagina);
    }
    // Two functions share this name: with a filter it counts rows in the database table, without
    // arguments it gives the window's own query. Comparing them shows whether screen and table
    // agree.
    int Linhas(const QString& filtro) { return Valor("select count(*) from AUGC71PE where " + filtro).toInt(); }
    db::Query& Linhas() { return fmUsuario->quPermissao; }
};

TEST_F(PaginasMenu, UsuarioSemMenuPerguntaECancelarDeixaAPaginaVazia)
{
    Empresa("UGPERMISSAOMENU = 'N'");
    // Cancelling the question must leave both sides empty: no rows in the window's query and none
    // in the table.
    tela->AnswerQuestion("Cancelar", "deseja criar menu padrão ou importar");
    AbreUsuario("ANA", "tsMenuPadrao");
    EXPECT_TRUE(Linhas().IsEmpty());
    EXPECT_EQ(Linhas("PEUSUARIO = 'ANA'"), 0);

    // "Padrão" builds the standard rows and shows them
    tela->AnswerQuestion(QStringLiteral("Padrão"), "deseja criar menu padrão ou importar")
        .AnswerQuestion("Adicionar", "sobrepor todos os menus");
    // The menu page is already current, so the test leaves it and returns to have the question
    // asked again, this time with other answers waiting.
    Pagina("pcUsuario", "tsCadastro");
    Pagina("pcUsuario", "tsMenuPadrao");
    // All rows are fetched first, so that the count covers the whole result, 488 rows, and not
    // just the part read so far.
    Linhas().FetchAll();
    EXPECT_EQ(Linhas().RecordCount(), 396 + 65 + 26 + 1);
    EXPECT_EQ(Linhas().FieldByName("PEPERMISSAO").DisplayText(), QStringLiteral("Não"));
}

TEST_F(PaginasMenu, BloquearTudoRecusaTambemAsFiliaisEMarcaOsTocados)
{
    Empresa("UGPERMISSAOMENU = 'N'");
    Filiais({"01", "02"}, false);
    // Two allowed rows are planted: a menu item whose PENATIVO is 'S' and a branch. Blocking must
    // refuse both, and the change of PENATIVO to 'A' shows that the menu row was marked as
    // touched.
    Permissao("M", "ANA", "miPrincProdutos", "S", ", PENATIVO", ", 'S'");
    Permissao("F", "ANA", "FILIAL01", "S");
    AbreUsuario("ANA", "tsMenuPadrao");
    EXPECT_GT(Linhas("PEUSUARIO = 'ANA' and PEID = 'M'"), 1) << "the completion list ran";
    tela->AnswerQuestion("Sim", "bloquear todo menu");
    Clica("btBloquearTudo");
    EXPECT_EQ(Linhas("PEUSUARIO = 'ANA' and PEPERMISSAO = 'S' and PEID in ('M', 'F', 'C')"), 0);
    EXPECT_EQ(Linhas("PEUSUARIO = 'ANA' and PEID = 'F'"), 1) << "a subject with a branch row is not rebuilt";
    EXPECT_EQ(Valor("select PENATIVO from AUGC71PE where PEUSUARIO = 'ANA' and PENOMEOBJETO = 'miPrincProdutos'")
                  .toString(), "A");
    EXPECT_EQ(tela->Messages().last().text, QStringLiteral("Operação efetuada com sucesso!"));

    // without rows loaded the buttons refuse
    Pagina("pcUsuario", "tsCadastro");
    // Going back to the registration page leaves no rows loaded, so the button has no subject to
    // act on and must say so.
    Clica("btPermitirTudo");
    EXPECT_EQ(tela->Messages().last().text, QStringLiteral("Usuário\\Perfil Inválido"));
}

TEST_F(PaginasMenu, AtualizarFiliaisVoltaTudoParaSimSemPastasETiraAsQueNaoExistem)
{
    Filiais({"01", "02"}, false);
    // One branch that exists but is refused and has a folder, and one that does not exist. After
    // the update the rows are 01 and 02, both allowed and without a folder. The total is two
    // before and after, so the filtered counts are what prove the change.
    Permissao("F", "ANA", "FILIAL01", "N", ", PECAMINHOCONFIGURACAO", ", '/tmp/cfg'");
    Permissao("F", "ANA", "FILIAL99", "S");
    AbreUsuario("ANA", "tsFiliais");
    EXPECT_EQ(Linhas().RecordCount(), 2);
    Clica("btAtualizarFiliais");
    EXPECT_EQ(Linhas("PEUSUARIO = 'ANA' and PEID = 'F' and PEPERMISSAO = 'S' and PECAMINHOCONFIGURACAO is null"), 2);
    EXPECT_EQ(Linhas("PEUSUARIO = 'ANA' and PENOMEOBJETO = 'FILIAL99'"), 0);
    Linhas().FetchAll();
    EXPECT_EQ(Linhas().RecordCount(), 2);
}

TEST_F(PaginasMenu, MenuPersonalizadoIncluiSoNelaEApagaSoItensP)
{
    Empresa("UGPERMISSAOMENU = 'P'");
    Permissao("P", "ANA", "miPersonal5", "S", ", PENOMECAMPO", ", 'Antigo'");
    AbreUsuario("ANA", "tsMenuPersonalizado");
    // This row was not planted by the test: opening the personalised page for ANA adds it.
    EXPECT_EQ(Linhas("PEUSUARIO = 'ANA' and PEID = 'H' and PENOMEOBJETO = 'PERFILHERANCA'"), 1);
    db::Query& q = Linhas();
    q.Append();
    q.FieldByName("PENOMECAMPO").SetAsString("Planilha");
    q.Post();
    // The object name is built from the row's own number, so the expected text is too: number 7
    // would give "miPersonal7/N". The part after the slash is PENATIVO, filled in without the test
    // setting it.
    EXPECT_EQ(Valor("select PENOMEOBJETO || '/' || PENATIVO from AUGC71PE where PENOMECAMPO = 'Planilha'")
                  .toString().toStdString(), "miPersonal" + std::to_string(Valor(
                  "select PECODIGO from AUGC71PE where PENOMECAMPO = 'Planilha'").toInt()) + "/N");

    // a folder of report settings must exist; it is kept with its separator
    q.Edit();
    q.FieldByName("PECAMINHOMORREL").SetAsString("/nao/existe");
    // The refused Post keeps the query in edit, so the valid folder can be put in the same row
    // without calling Edit again. It is given as pasta.path(), which has no separator at the end,
    // and is read back in the form Pasta() returns.
    EXPECT_THROW(q.Post(), db::EAbort);
    EXPECT_EQ(tela->Messages().last().text, QStringLiteral("Caminho de configuração do MorRel é inválido"));
    EXPECT_EQ(q.State(), db::DataSetState::dsEdit);
    q.FieldByName("PECAMINHOMORREL").SetAsString(pasta.path());
    q.Post();
    EXPECT_EQ(Valor("select PECAMINHOMORREL from AUGC71PE where PENOMECAMPO = 'Planilha'").toString(), Pasta());
    q.Delete();
    EXPECT_EQ(Linhas("PENOMECAMPO = 'Planilha'"), 0);

    // elsewhere a new row is refused, and only P rows are deleted
    Pagina("pcUsuario", "tsFiliais");
    // The row is planted while the branch page is already showing, hence the trip to the
    // registration page and back to load it.
    Permissao("F", "ANA", "FILIAL01", "S");
    Pagina("pcUsuario", "tsCadastro");
    Pagina("pcUsuario", "tsFiliais");
    EXPECT_THROW(Linhas().Append(), db::EAbort);
    EXPECT_THROW(Linhas().Delete(), db::EAbort);
    EXPECT_EQ(Linhas("PEUSUARIO = 'ANA' and PEID = 'F'"), 1);
}

// ---------------------------------------------------------------- the report viewer's database

class BancoPreviewUsuario : public JanelaUsuario {
protected:
    void SetUp() override
    {
        JanelaUsuario::SetUp();
        preview = Pasta() + "dpv.fdb";
        ASSERT_TRUE(test::CopiaBanco(test::ModeloNovoBanco(3).arquivo, preview));
    }
    void TearDown() override
    {
        sCaminhoDravePreview.clear();
        JanelaUsuario::TearDown();
    }
    // Reads the preview file through the test's own helper and not through the window, so the
    // checks do not depend on what the window has open.
    QVariant ValorPreview(const QString& sql) { return test::ScalarOn(preview, sql); }
    // Like Privilegios, but on the preview database and with distinct, so a right recorded more
    // than once gives a single letter.
    QString DireitosPreview(const QString& quem, const QString& tabela)
    {
        return ValorPreview("select list(trim(rdb$privilege), '') from (select distinct rdb$privilege from"
                            " rdb$user_privileges where rdb$user = '" + quem + "' and rdb$relation_name = '" +
                            tabela + "' order by 1)").toString();
    }
    bool PaginaPreviewVisivel()
    {
        auto* abas = Controle<QTabWidget>("pcGrupos");
        return abas->isTabVisible(abas->indexOf(fmUsuario->findChild<QWidget*>("tsPermissoesPreview")));
    }
    QString preview;
};

TEST_F(BancoPreviewUsuario, SemUsoOuSemCaminhoNadaAbreENadaEspelha)
{
    // The preview needs both the company's switch and a path. The cases take away one at a time:
    // switch "N" with a path, "S" without a path, and an empty switch with a path.
    struct Caso { const char* uso; bool caminho; };
    for (const Caso& c : {Caso{"N", true}, Caso{"S", false}, Caso{"", true}}) {
        Empresa(QString("DRAVEPREVIEW = '%1'").arg(c.uso));
        sCaminhoDravePreview = c.caminho ? preview : QString();
        Janela();
        EXPECT_FALSE(PaginaPreviewVisivel()) << c.uso;
        EXPECT_EQ(BancoPreviewAberto(), nullptr) << c.uso;
        delete fmUsuario;
    }
    // The last case left a path set but the switch empty, so creating a group and moving a user
    // into it must not reach the preview file.
    CriarGrupo("VENDAS");
    ConcedeGrupoUsuario("JOAO", "VENDAS");
    EXPECT_EQ(ValorPreview("select count(*) from rdb$roles where rdb$role_name = 'VENDAS'").toInt(), 0);
}

TEST_F(BancoPreviewUsuario, GruposMovimentosEDireitosEspelhados)
{
    Empresa("DRAVEPREVIEW = 'S'");
    sCaminhoDravePreview = preview;
    // The password must not be empty, because the search of the log at the end looks for it and an
    // empty text is contained in any string.
    if (IbPassword.isEmpty())
        IbPassword = "senha-do-teste-XYZ";   // the embedded engine does not check it
    const QString senha = IbPassword;
    // The group is created before the window exists, when the preview has not been opened yet;
    // that is why its role is still missing there after Janela().
    CriarGrupo("VENDAS");
    Janela();
    ASSERT_TRUE(PaginaPreviewVisivel());
    ASSERT_NE(BancoPreviewAberto(), nullptr);
    EXPECT_EQ(ValorPreview("select count(*) from rdb$roles where rdb$role_name = 'VENDAS'").toInt(), 0)
        << "made when its page shows";

    // Showing the preview page is the step that creates the missing role, so the count goes from 0
    // to 1 between the two queries.
    Controle<QTabWidget>("pcPrincipal")->setCurrentWidget(fmUsuario->findChild<QWidget*>("tsGrupos"));
    Controle<QTabWidget>("pcGrupos")->setCurrentWidget(fmUsuario->findChild<QWidget*>("tsPermissoesPreview"));
    EXPECT_EQ(ValorPreview("select count(*) from rdb$roles where rdb$role_name = 'VENDAS'").toInt(), 1);
    EXPECT_EQ(DireitosPreview("VENDAS", "RDB$RELATIONS"), "S") << "the system tables are only read";

    ConcedeGrupoUsuario("JOAO", "VENDAS");
    // "M" is Firebird's letter for membership: here the role takes the place of the table name in
    // the privileges.
    EXPECT_EQ(DireitosPreview("JOAO", "VENDAS"), "M") << "the group move is mirrored";

    // the grid of the selected group: a ticked table is granted there on "OK"
    db::Query& grupos = fmUsuario->quGrupos;
    // Walks to the group by hand, comparing trimmed names; the loop ends either on VENDAS or at
    // the end of the query, which the assertion below tells apart.
    for (grupos.First(); !grupos.Eof() && grupos.FieldByName("NOME").AsString().trimmed() != "VENDAS";)
        grupos.Next();
    ASSERT_FALSE(grupos.Eof());
    db::MemTable& grade = fmUsuario->cdsPermissoesPreview;
    ASSERT_TRUE(grade.Active());

    ASSERT_TRUE(grade.Locate("TabelaBanco", "ACEC1101"));
    EXPECT_EQ(grade.RecordCount() > 100, true);
    EXPECT_FALSE(grade.Locate("TabelaBanco", "AUGC71PE"));
    // Located once more because the search in between was for another table, and Edit acts on the
    // current row.
    ASSERT_TRUE(grade.Locate("TabelaBanco", "ACEC1101"));
    grade.Edit();
    grade.FieldByName("visualizacao").SetAsBoolean(true);
    grade.Post();
    tela->AnswerQuestion("Sim", "confirmar as permissões");
    Clica("btnConfirmar");
    // Ticking only "visualizacao" gives two letters: reading comes together with references.
    EXPECT_EQ(DireitosPreview("VENDAS", "ACEC1101"), "RS");

    delete fmUsuario;
    EXPECT_EQ(BancoPreviewAberto(), nullptr);
    // Read after the window is closed, so its closing steps are covered as well. If no log was
    // written, there is nothing to search and the check is passed over.
    QFile trace(ArquivoLogAtual());
    if (trace.open(QIODevice::ReadOnly)) {
        EXPECT_FALSE(QString::fromUtf8(trace.readAll()).contains(senha)) << "never traced";
    }
}

TEST_F(BancoPreviewUsuario, FalhaAoMoverOUsuarioNoBancoDoPreviewEMostrada)
{
    // a report viewer's database that refuses every change: each take-back and the grant fail there
    QProcess gfix;
    // The mode is changed before anything else opens the file, because gfix needs the database to
    // itself for that. From then on reading works and any grant or revoke fails.
    gfix.start("gfix", {"-user", "SYSDBA", "-mode", "read_only", preview});
    // The wait is up to 60 seconds, and it also returns false when gfix could not be started.
    ASSERT_TRUE(gfix.waitForFinished(60000));
    ASSERT_EQ(gfix.exitCode(), 0) << gfix.readAllStandardError().toStdString();
    Empresa("DRAVEPREVIEW = 'S'");
    sCaminhoDravePreview = preview;
    CriarGrupo("VENDAS");
    Janela();
    ASSERT_NE(BancoPreviewAberto(), nullptr);
    // Messages from opening the window are dropped, so those counted below come from the move
    // alone.
    tela->Clear();
    ConcedeGrupoUsuario("JOAO", "VENDAS");
    QStringList remover, adicionar;
    // Sorted by their first line: the text before the line break says which step failed, and what
    // follows it is the error itself.
    for (const QString& m : tela->MessageTexts()) {
        if (m.startsWith(QStringLiteral("Falha ao remover usuário\n")))
            remover << m;
        else if (m.startsWith(QStringLiteral("Falha ao adicionar usuário\n")))
            adicionar << m;
    }
    // the preview's roles are RDB$ADMIN, which is never taken back, and PRODUCAO
    ASSERT_EQ(remover.size(), 1) << tela->MessageTexts().join(" | ").toStdString();
    ASSERT_EQ(adicionar.size(), 1) << tela->MessageTexts().join(" | ").toStdString();
    EXPECT_GT(remover[0].section('\n', 1).trimmed().size(), 0) << "the error follows the line break";
    EXPECT_GT(adicionar[0].section('\n', 1).trimmed().size(), 0);
    EXPECT_EQ(Valor("select count(*) from rdb$user_privileges where rdb$user = 'JOAO' and rdb$relation_name = 'VENDAS'")
                  .toInt(), 1) << "the main database keeps the move";
    delete fmUsuario;
}

// ---------------------------------------------------------------- server accounts (loopback server only)

class ContasNoServidor : public JanelaUsuario {
protected:
    void SetUp() override
    {
        // Read before anything else, because TearDown also runs after a skip and uses this field
        // to tell whether there is a server to tidy up.
        servidor = QString::fromLatin1(qgetenv("MOR3_FB_SERVER"));
        if (servidor.isEmpty())
            GTEST_SKIP() << "MOR3_FB_SERVER not set";
        JanelaUsuario::SetUp();
        IbServerName = servidor + ":" + caminhoBanco;
        IbUserName = "SYSDBA";
        IbPassword = QString::fromLatin1(qgetenv("MOR3_FB_PASSWORD"));
        // The process number keeps two runs on the same server apart: process 4711 works with the
        // account MOR3U4711. The Remove that follows clears a leftover of an earlier run that had
        // the same number.
        nome = QString("MOR3U%1").arg(QCoreApplication::applicationPid());
        Remove();
    }
    void TearDown() override
    {
        if (!servidor.isEmpty())
            Remove();
        JanelaUsuario::TearDown();
    }
    void Remove()
    {
        // The account is often not there, at the start of a test or after a test that deleted it,
        // so a failed removal is ignored.
        try {
            ExcluirUsuario(nome);
        } catch (const std::exception&) {
        }
    }
    // Asks the server itself, through a fresh listing, so it does not depend on what the window
    // shows. Names are compared without regard to case, and an empty result means that there is no
    // such account.
    std::optional<db::UserInfo> NaServidor()
    {
        for (const db::UserInfo& u : ListarUsuarios())
            if (u.UserName.compare(nome, Qt::CaseInsensitive) == 0)
                return u;
        return std::nullopt;
    }
    // Looks in the window's in-memory list only. When the name is found, Locate also makes that
    // row the current one.
    bool Listado()
    {
        return fmUsuario->cdsUsuarios.Locate("usUser", nome);
    }
    QString servidor, nome;
};

TEST_F(ContasNoServidor, AdicionarProcurarModificarDeletar)
{
    // The group must exist first, since adding a user with a group that is no role is refused.
    CriarGrupo("VENDAS");
    TfmUsuario& j = Janela();
    Campo("edUsuario")->setText(nome);
    Campo("edPrimeiroNome")->setText("Joao");
    Campo("edUltimoNome")->setText("Silva");
    Campo("edSenha")->setText("Senha9x");
    Controle<QComboBox>("cbGrupo")->setCurrentText("VENDAS");
    Clica("btAdicionar");
    EXPECT_TRUE(tela->MessageTexts().contains(QString::fromUtf8("Operação efetuada com sucesso!")));
    auto u = NaServidor();
    ASSERT_TRUE(u.has_value());
    // The server account carries the group in its middle name, and AUGC01USER keeps it in
    // USERGRUPO. The membership itself is a third record, in the privileges, so all three are
    // checked.
    EXPECT_EQ(u->MiddleName.trimmed(), "VENDAS");
    EXPECT_EQ(Valor("select USERGRUPO from AUGC01USER where USERNOME = '" + nome + "'").toString(), "VENDAS");
    EXPECT_EQ(Valor("select count(*) from rdb$user_privileges where rdb$user = '" + nome +
                    "' and rdb$relation_name = 'VENDAS' and rdb$object_type = 13").toInt(), 1);
    EXPECT_EQ(Privilegios(nome, "ARQLOG"), "IRS") << "the log is added to, never rewritten";
    EXPECT_EQ(Privilegios(nome, "AUGC01USER"), "RS");
    EXPECT_EQ(Privilegios(nome, "RDB$RELATIONS"), "S");
    EXPECT_TRUE(Listado());
    EXPECT_TRUE(Campo("edSenha")->text().isEmpty()) << "the find after adding clears the password";

    // The first name and the group are emptied so that the values read after the find can only
    // have come from it.
    Campo("edPrimeiroNome")->clear();
    Controle<QComboBox>("cbGrupo")->setCurrentText("");
    Clica("btProcurar");
    EXPECT_EQ(Campo("edPrimeiroNome")->text(), "Joao");
    EXPECT_EQ(Campo("edUltimoNome")->text(), "Silva");
    EXPECT_EQ(Controle<QComboBox>("cbGrupo")->currentText(), "VENDAS");

    Campo("edUltimoNome")->setText("Souza");
    // Modifying with an empty password field is accepted: the last name changes although no
    // password is given.
    Campo("edSenha")->clear();
    Clica("btModificar");
    EXPECT_EQ(NaServidor()->LastName.trimmed(), "Souza");

    tela->Clear();
    Clica("btDeletar");
    EXPECT_EQ(tela->LastMessage(), QString::fromUtf8("Operação efetuada com sucesso!"));
    EXPECT_FALSE(NaServidor().has_value());
    // Deleting ends the account, its rights and its line in the list, while the row in AUGC01USER
    // remains.
    EXPECT_EQ(Valor("select count(*) from rdb$user_privileges where rdb$user = '" + nome + "'").toInt(), 0);
    EXPECT_EQ(Valor("select count(*) from AUGC01USER where USERNOME = '" + nome + "'").toInt(), 1) << "row stays";
    EXPECT_FALSE(Listado());
    (void)j;
}

TEST_F(ContasNoServidor, ApenasComPermissaoDeixaDeFora)
{
    dm->SetaPropriedades(dm->IBSecurity);
    // The account is added through the service directly, so it exists on the server without a row
    // in AUGC01USER or any right in this database: the very case that the check box filters out.
    dm->IBSecurity.AddUser({nome, "", "", "", false}, "Senha9x");
    TfmUsuario& j = Janela();
    EXPECT_FALSE(Listado());
    EXPECT_EQ(Valor("select count(*) from AUGC01USER where USERNOME = '" + nome + "'").toInt(), 0);
    // The box starts ticked, so this click unticks it. Listing the account also gives it its row
    // in AUGC01USER, as the count going from 0 to 1 shows.
    Controle<QCheckBox>("ckApenasPermissao")->click();
    EXPECT_TRUE(Listado());
    EXPECT_EQ(Valor("select count(*) from AUGC01USER where USERNOME = '" + nome + "'").toInt(), 1);
    (void)j;
}

} // namespace

namespace {

// ---------------------------------------------------------------- table rights

TEST(CatalogoTabelas, EntradasPorModulo)
{
    EXPECT_EQ(std::size(sTabelas), 258u);
    // Entries per module, indexed by the numeric value of TSistemas. They add up to 258, the size
    // of the whole table, so an entry with a module outside 0 to 19 would show up as a shortfall
    // in one of the counts.
    const int esperado[] = {30, 35, 5, 11, 5, 11, 2, 4, 2, 21, 4, 26, 10, 8, 8, 9, 47, 9, 1, 10};
    for (int m = 0; m < 20; ++m) {
        int n = 0;
        for (const TEstruturaBancoDados& e : sTabelas)
            n += int(e.sistema) == m;
        EXPECT_EQ(n, esperado[m]) << InfoSistema(TSistemas(m)).linhaGrupo;
    }
    // The description is given in lower case and must still lead to the table name.
    EXPECT_EQ(RetornarNomeTabelas("cadastro de produtos"), "ACEC1101");
    EXPECT_TRUE(CarregarTabelas().contains("Arquivo de Log do Sistema"));
}

class DireitosTabelas : public JanelaUsuario {
protected:
    int Excecoes() { return Valor("select count(*) from ARQLOGEXCEPT ").toInt(); }
    // Text for failure messages: for each logged exception the procedure and 300 characters of its
    // text from position 200 on, joined by " ### ". The count in Excecoes is what the tests
    // compare.
    QString UltimaExcecao() { return Valor("select list(EXCPROCEDIMENTO || ' ' || substring(cast(EXCEXCECAO as varchar(3000)) from 200 for 300), ' ### ') from ARQLOGEXCEPT").toString(); }
    QCheckBox* Caixa(const char* nome) { return Controle<QCheckBox>(nome); }
};

TEST_F(DireitosTabelas, UsuarioRecebeEPerdeOsDireitosDosModulosMarcados)
{
    // the asset tables: the fixed-asset step makes them on a new database
    for (const char* t : {"AAFC80PF", "AAFC82PU"})
        EXPECT_EQ(Valor(QString("select count(*) from rdb$relations where rdb$relation_name = '%1'").arg(t)).toInt(), 1) << t;
    Janela();
    Campo("edUsuario")->setText("JOAO");
    // The first box chooses the kind of right, the second the module whose tables receive it;
    // btnOK combines the two.
    Caixa("ckVisualizar")->setChecked(true);
    Caixa("ckCPatrimonial")->setChecked(true);
    Clica("btnOK");
    EXPECT_EQ(tela->LastMessage(), QString::fromUtf8("Permissão disponibilizada com sucesso!"));
    EXPECT_EQ(Privilegios("JOAO", "AAFC80PF"), "RS");
    EXPECT_EQ(Privilegios("JOAO", "AAFC82PU"), "RS");
    // The log table gets its own fixed rights along with the grant: insert is there although only
    // "Visualizar" was ticked.
    EXPECT_EQ(Privilegios("JOAO", "ARQLOG"), "IRS");
    EXPECT_EQ(Privilegios("JOAO", "ACEC1101"), "") << "a module not ticked";

    // Clearing matters for what follows: with the asset module still ticked, the withdrawal
    // further down would reach its tables too.
    Clica("btLimpar");
    EXPECT_FALSE(Caixa("ckVisualizar")->isChecked());
    Caixa("ckInserir")->setChecked(true);
    Caixa("ckCCreator")->setChecked(true);
    Clica("btnOK");
    // Insert alone brings references but no select, so the string is "IR" and not "IRS".
    EXPECT_EQ(Privilegios("JOAO", "AUGC90CY"), "IR");
    Clica("btnRetira");
    EXPECT_EQ(tela->LastMessage(), QString::fromUtf8("Permissão retirada com sucesso!"));
    EXPECT_EQ(Privilegios("JOAO", "AUGC90CY"), "");
    EXPECT_EQ(Privilegios("JOAO", "AAFC80PF"), "RS") << "only the ticked modules";

    Clica("btSelecionarTudo");
    EXPECT_TRUE(Caixa("ckAlterar")->isChecked());
    EXPECT_TRUE(Caixa("ckCTrans")->isChecked());
}

TEST_F(DireitosTabelas, GrupoPorModuloChequeComContasAReceberESemDireitoPerdeTudo)
{
    Empresa("UGPERMISSAOMENU = 'G'");
    CriarGrupo("VENDAS");
    // Granted before the window opens, so that the first row of the grid has rights to show and,
    // later, something to lose.
    Executa("grant select, update on ACEC1101 to role VENDAS");
    TfmUsuario& j = Janela();
    Controle<QTabWidget>("pcPrincipal")->setCurrentWidget(fmUsuario->findChild<QWidget*>("tsGrupos"));
    ASSERT_TRUE(j.quGrupos.Locate("NOME", "VENDAS"));
    db::MemTable& g = j.cdsPermissoesRole;
    ASSERT_EQ(g.RecordCount(), 19);
    g.First();
    EXPECT_EQ(g.FieldByName("Tabela").AsString(), "Controle de Estoque");
    EXPECT_EQ(g.FieldByName("TabelaBanco").AsString(), "ACEC1101");
    EXPECT_TRUE(g.FieldByName("visualizacao").AsBoolean()) << "from the group's current rights";
    EXPECT_TRUE(g.FieldByName("alteracao").AsBoolean());
    EXPECT_FALSE(g.FieldByName("insercao").AsBoolean());
    // clear the stock row, tick "Visualização" of "Contas a Receber"
    g.Edit();
    // Both flags of the stock row are taken off, which leaves it without a single one; on
    // confirming, that means revoking everything and not skipping the row.
    g.FieldByName("visualizacao").SetAsBoolean(false);
    g.FieldByName("alteracao").SetAsBoolean(false);
    g.Post();
    // The row changed here is "Contas a Pagar", and the flag is insertion, hence "IR" on ACPC6001
    // below. The cheque table stays without rights because this module does not bring it along.
    ASSERT_TRUE(g.Locate("Tabela", "Contas a Pagar"));
    g.Edit();
    g.FieldByName("insercao").SetAsBoolean(true);
    g.Post();
    const int antes = Excecoes();
    tela->AnswerQuestion("Sim", "confirmar as permissões deste grupo");
    Clica("btnConfirmar");
    EXPECT_EQ(tela->LastMessage(), QString::fromUtf8("Operação efetuada com sucesso!"));
    EXPECT_EQ(Privilegios("VENDAS", "ACEC1101"), "") << "a row without a flag loses every right";
    EXPECT_EQ(Privilegios("VENDAS", "ACPC6001"), "IR");
    EXPECT_EQ(Privilegios("VENDAS", "ARQCHE01"), "") << "the cheque tables follow \"Contas a Receber\" only";
    EXPECT_EQ(Excecoes(), antes) << "missing catalogue tables are skipped without an error row" << UltimaExcecao().toStdString();

    ASSERT_TRUE(g.Locate("Tabela", "Contas a Receber"));
    // The grid is loaded anew from the group's rights, so the position found before no longer
    // counts and the row is located again before its index is kept.
    j.abrePermissoesRole();
    ASSERT_TRUE(g.Locate("Tabela", "Contas a Receber"));
    const int linha = g.CurrentRowIndex();
    // The cursor is moved away on purpose: the click has to bring it to the clicked row by itself
    // before toggling the flag.
    g.First();
    // a click on the "Visualização" cell toggles it
    QAbstractItemModel* modelo = Controle<ui::DBGrid>("dbgPermissoesRole")->model();
    // The grid's signal is emitted directly with the model index of that row; column 1 is the
    // "Visualização" cell.
    emit Controle<ui::DBGrid>("dbgPermissoesRole")->clicked(modelo->index(linha, 1));
    EXPECT_TRUE(g.FieldByName("visualizacao").AsBoolean());
    EXPECT_EQ(g.FieldByName("Tabela").AsString(), "Contas a Receber");
    tela->AnswerQuestion("Sim");
    Clica("btnConfirmar");
    // With "Contas a Receber" ticked, the cheque table now receives the same rights as the
    // module's own ACRC5001.
    EXPECT_EQ(Privilegios("VENDAS", "ARQCHE01"), "RS");
    EXPECT_EQ(Privilegios("VENDAS", "ACRC5001"), "RS");
}

TEST_F(DireitosTabelas, ModoAvancadoAte551TabelasELinhaDigitadaSemTabela)
{
    Empresa("UGPERMISSAOMENU = 'G'");
    CriarGrupo("VENDAS");
    // Counts the tables the advanced list can offer, leaving out the system's and five others by
    // name. The block below tops them up to 560, more than the 551 rows the list holds, so the cut
    // can be seen. It goes through "execute statement" because Firebird's procedural language has
    // no create table of its own.
    const int existentes = Valor("select count(*) from rdb$relations where rdb$relation_name not in ('EA',"
                                 " 'EALOGPARAMS', 'ARQLOG', 'AUGC01', 'AUGC71PE') and rdb$relation_name not starting"
                                 " with 'RDB$' and rdb$relation_name not starting with 'MON$' and rdb$relation_name"
                                 " not starting with 'SEC$'").toInt();
    // tables of the test's own, enough for 560 in all
    Executa(QString("execute block as declare i integer = 0; begin while (i < %1) do begin execute statement"
                    " 'create table ZZ' || lpad(i, 4, '0') || '_TESTE (A integer)'; i = i + 1; end end")
                .arg(560 - existentes));
    TfmUsuario& j = Janela();
    Controle<QTabWidget>("pcPrincipal")->setCurrentWidget(fmUsuario->findChild<QWidget*>("tsGrupos"));
    ASSERT_TRUE(j.quGrupos.Locate("NOME", "VENDAS"));
    QGroupBox* caixa = Controle<QGroupBox>("gbIncluirPermissoes");
    j.AlternaModoAvancado();
    EXPECT_EQ(caixa->title(), QString::fromUtf8("Incluir Permissões (Modo Avançado)"));
    db::MemTable& g = j.cdsPermissoesRole;
    EXPECT_EQ(g.RecordCount(), 551);
    g.Last();
    // The list is in name order with the ZZ tables at its end, numbered from 0. With 300 existing
    // tables, 251 of them fit and the last is ZZ0250_TESTE.
    EXPECT_EQ(g.FieldByName("Tabela").AsString(), "ZZ" + QString::number(551 - existentes - 1).rightJustified(4, '0') + "_TESTE");
    // The filter ignores case: "zz0001" finds ZZ0001_TESTE. It is cleared again because the rows
    // needed next have to be in view.
    Campo("edFiltroTabela")->setText("zz0001");
    EXPECT_EQ(g.RecordCount(), 1);
    Campo("edFiltroTabela")->clear();
    g.Append();
    // A name typed into a new row is accepted in the grid even though no such table exists; it is
    // only when confirming that it comes to nothing, without a logged exception.
    g.FieldByName("Tabela").SetAsString("NAOTABELA");
    g.FieldByName("visualizacao").SetAsBoolean(true);
    g.Post();
    ASSERT_TRUE(g.Locate("Tabela", "ZZ0001_TESTE"));
    g.Edit();
    g.FieldByName("visualizacao").SetAsBoolean(true);
    g.Post();
    g.Edit();
    // The refusal comes on setting the field, before any Post, and Cancel then ends the open edit
    // so that the grid can be confirmed.
    EXPECT_THROW(g.FieldByName("Tabela").SetAsString("OUTRA"), db::EAbort) << "a listed table is not retyped";
    g.Cancel();
    const int antes = Excecoes();
    tela->AnswerQuestion("Sim");
    Clica("btnConfirmar");
    EXPECT_EQ(Privilegios("VENDAS", "ZZ0001_TESTE"), "RS");
    EXPECT_EQ(Excecoes(), antes) << "the typed name that is no table writes nothing" << UltimaExcecao().toStdString();
    // Switching back restores the title and the 19 module rows; the advanced list does not linger.
    j.AlternaModoAvancado();
    EXPECT_EQ(caixa->title(), QString::fromUtf8(" Incluir Permissões "));
    EXPECT_EQ(g.RecordCount(), 19);
}

} // namespace

namespace {

// ---------------------------------------------------------------- the system account (loopback server only)

class SystemUser : public ContasNoServidor {
protected:
    void SetUp() override
    {
        ContasNoServidor::SetUp();
        // A skip in the parent's SetUp returns only from that function, so it has to be checked
        // here before the server is asked anything.
        if (IsSkipped())
            return;
        nome = "SYSTEMUSER";
        if (NaServidor())
            GTEST_SKIP() << "the server already has a SYSTEMUSER";
        criou = true;
    }
    void TearDown() override
    {
        // Deletes the account only if this fixture found it absent at the start; after a skip
        // criou is still false and the server's own SYSTEMUSER stays.
        if (criou && NaServidor()) {
            dm->SetaPropriedades(dm->IBSecurity);
            dm->IBSecurity.DeleteUser("SYSTEMUSER");
        }
        nome.clear();
        // Goes past the parent class to JanelaUsuario, because the parent's TearDown would call
        // Remove for the name in nome.
        JanelaUsuario::TearDown();
    }
    bool criou = false;
};

TEST_F(SystemUser, SemSenhaConfiguradaNadaECriado)
{
    const QString direitos = "select count(*) from rdb$user_privileges where rdb$user = 'SYSTEMUSER'";
    const int antes = Valor(direitos).toInt();   // the schema's own grants to the account
    CriarUsuarioSystemUser();
    // The message begins with a fixed line and the reason comes after the break, so only the
    // beginning is compared.
    EXPECT_TRUE(tela->LastMessage().startsWith("Falha ao criar usuário SYSTEMUSER\n")) << tela->LastMessage().toStdString();
    EXPECT_FALSE(NaServidor().has_value());
    EXPECT_EQ(Valor(direitos).toInt(), antes);
}

TEST_F(SystemUser, CriadoUmaVezComTodosOsDireitos)
{
    // Without a stored password the creation is refused, as the test before this one shows.
    GravaSenhaSystemUser("Sys9pass");
    EXPECT_FALSE(os::ReadSettingString(chaveSenhaSystemUser).contains("Sys9pass")) << "kept protected";
    CriarUsuarioSystemUser();
    ASSERT_TRUE(NaServidor().has_value());
    EXPECT_EQ(NaServidor()->FirstName.trimmed(), "SYSTEMUSER");
    // All five table rights: delete, insert, references, select and update. The permission table
    // and the exception log are narrower, as the next checks show.
    EXPECT_EQ(Privilegios("SYSTEMUSER", "EA"), "DIRSU");
    EXPECT_EQ(Privilegios("SYSTEMUSER", "AUGC71PE"), "RS") << "the permissions are the administrator's";
    EXPECT_EQ(Privilegios("SYSTEMUSER", "ARQLOGEXCEPT"), "IRS");
    EXPECT_EQ(Valor("select count(*) from rdb$procedures p where coalesce(p.rdb$system_flag, 0) = 0 and not exists"
                    " (select 1 from rdb$user_privileges u where u.rdb$user = 'SYSTEMUSER' and u.rdb$privilege = 'X'"
                    " and u.rdb$relation_name = p.rdb$procedure_name)").toInt(), 0);
    // One right is taken away by hand; if the second call granted again, the S would be back in
    // the string.
    Executa("revoke select on EA from user SYSTEMUSER");
    CriarUsuarioSystemUser();
    EXPECT_EQ(Privilegios("SYSTEMUSER", "EA"), "DIRU") << "an existing account keeps its rights as they are";
}

} // namespace
