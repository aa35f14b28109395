// The permission and user records: numbering of the permission rows, subjects, the release flags and
// password, the name rules, and users and groups at the server.
#include "support/BancoAdmin.h"
#include "admin/uPermissoes.h"
#include "platform/os/Protect.h"
#include <QCoreApplication>
#include <QFile>
#include <exception>
#include <optional>
#include <ostream>
#include <string>
#include <QByteArray>
#include <QIODevice>
#include <QString>

namespace {

// The tests add permission rows, store and check release passwords, and create or remove users and
// groups through the program's own functions, then read the tables to see what was written. The
// fixture connects first, since these functions work on the open database. Refusals that the user
// must see arrive as db::EAbort with the text left in tela, whereas failed inserts return false
// and leave a line in ARQLOGEXCEPT. The last test switches the connection settings to a real
// server and needs environment variables for it.
class Permissoes : public BancoAdmin {
protected:
    void SetUp() override
    {
        BancoAdmin::SetUp();
        ASSERT_TRUE(Conectar());
    }
    void Usuario(int codigo, const char* nome, const char* flagDesconto = "S")
    {
        Executa(QString("insert into AUGC01USER (USERCODIGO, USERNOME, USERLIBERADESCONTO) values (%1, '%2', '%3')")
                    .arg(codigo).arg(nome, flagDesconto));
    }
    // Returns the column exactly as stored, so that a test can tell a protected value from clear
    // text; an empty result means no password. The name must be given in the upper case used in
    // the table.
    QString Gravada(const char* nome)
    {
        return Valor(QString("select USERSENHA1 from AUGC01USER where USERNOME = '%1'").arg(nome)).toString();
    }
};

// A number of 0 is for rows handed to AdicionaPermissao, which picks the number; InserePermissao
// uses the number as given. The field name comes before the object name in the parameters.
LinhaPermissao Linha(int codigo, const QString& id, const QString& usuario, const QString& permissao,
                     const QString& campo = {}, const QString& objeto = {})
{
    LinhaPermissao l;
    l.PECODIGO = codigo;
    l.PEID = id;
    l.PEUSUARIO = usuario;
    l.PEPERMISSAO = permissao;
    l.PENOMECAMPO = campo;
    l.PENOMEOBJETO = objeto;
    return l;
}

TEST_F(Permissoes, NumeracaoPorTipoFilialItemPersonalizadoEPreco)
{
    EXPECT_EQ(ProximoCodigoPermissao("M"), 1);
    ASSERT_TRUE(AdicionaPermissao(Linha(0, "M", "ana", "N", "Produtos - Cadastros - Produto", "miPrincProdutosCadProduto")));
    ASSERT_TRUE(AdicionaPermissao(Linha(0, "M", "BRUNO", "S", "", "miPrincFaturamento")));
    EXPECT_EQ(Valor("select max(PECODIGO) from AUGC71PE where PEID = 'M'").toInt(), 2) << "per kind, over all subjects";
    // The subject was passed as "ana" and is stored in upper case.
    EXPECT_EQ(Valor("select PEUSUARIO from AUGC71PE where PECODIGO = 1 and PEID = 'M'").toString(), "ANA");
    EXPECT_EQ(ProximoCodigoPermissao("C"), 1);

    Filiais({"01", "02", "03"}, false);
    ASSERT_TRUE(AdicionaPermissao(Linha(0, "F", "ANA", "S", "Filial03 - FILIAL 03", "FILIAL03")));
    // The number is the position of FILIAL03 among the three branches, not the next free number of
    // kind F.
    EXPECT_EQ(Valor("select PECODIGO from AUGC71PE where PEID = 'F'").toInt(), 3);

    LinhaPermissao item = Linha(0, "P", "ANA", "S", "Planilha");
    item.PENATIVO = "N";
    ASSERT_TRUE(AdicionaPermissao(item));
    // The same item is added twice without an object name; each row is named miPersonal followed
    // by its own number.
    ASSERT_TRUE(AdicionaPermissao(item));
    EXPECT_EQ(Valor("select list(PENOMEOBJETO, ',') from (select PENOMEOBJETO from AUGC71PE where PEID = 'P'"
                    " order by PECODIGO)").toString(), "miPersonal1,miPersonal2");

    // V rows take the highest number of the table: one per subject
    ASSERT_TRUE(AdicionaPermissao(Linha(0, "V", "ANA", "S")));
    ASSERT_TRUE(AdicionaPermissao(Linha(0, "V", "BRUNO", "S")));
    // The highest number in the table is 3, from the F row, and it stays 3 after the first V row.
    // Both rows therefore get 3, and the key still differs by subject.
    EXPECT_EQ(Valor("select count(distinct PECODIGO) from AUGC71PE where PEID = 'V'").toInt(), 1);
    // The errors are counted beforehand, so that the check below measures just the two failures
    // that follow.
    const int erros = Valor("select count(*) from ARQLOGEXCEPT").toInt();
    EXPECT_FALSE(AdicionaPermissao(Linha(0, "V", "ANA", "S"))) << "a second V row of the subject fails on the key";
    // InserePermissao is called directly in order to force a number one past the limit of 32767.
    EXPECT_FALSE(InserePermissao(Linha(32768, "M", "ANA", "S", "", "miX"))) << "past the SMALLINT";
    EXPECT_EQ(Valor("select count(*) from ARQLOGEXCEPT").toInt(), erros + 2) << "both failures reported";
    EXPECT_EQ(Valor("select count(*) from AUGC71PE where PECODIGO = 32768").toInt(), 0);
}

TEST_F(Permissoes, SujeitoDoMenuPeloPerfilHerdado)
{
    EXPECT_EQ(SujeitoPermissaoMenu("ana"), "ANA");
    // Until this row exists ANA is her own subject; afterwards the profile named in PENOMECAMPO
    // takes her place, converted to upper case.
    Permissao("H", "ANA", "PERFILHERANCA", "S", ", PENOMECAMPO", ", 'modelo'");
    EXPECT_EQ(SujeitoPermissaoMenu("ana"), "MODELO");
    Permissao("H", "BRUNO", "PERFILHERANCA", "S", ", PENOMECAMPO", ", '  '");
    EXPECT_EQ(SujeitoPermissaoMenu("BRUNO"), "BRUNO") << "a blank profile names none";
}

TEST_F(Permissoes, FlagsDeLiberacaoSoComS)
{
    Usuario(1, "ANA", "S");
    Usuario(2, "BRUNO", "");
    Executa("update AUGC01USER set USERLIBERACR = 's' where USERNOME = 'BRUNO'");
    EXPECT_TRUE(UsuarioLibera("ana", "USERLIBERADESCONTO"));
    EXPECT_FALSE(UsuarioLibera("BRUNO", "USERLIBERADESCONTO"));
    EXPECT_FALSE(UsuarioLibera("BRUNO", "USERLIBERACR")) << "only an upper-case S is yes";
    EXPECT_FALSE(UsuarioLibera("ANA", "USERNOME")) << "only the release columns are read";
    // CARLA has no row yet, so one is created with the number after 1 and 2.
    EXPECT_EQ(GaranteUsuarioTabela("carla", "VENDAS"), 3);
    EXPECT_EQ(Valor("select USERGRUPO from AUGC01USER where USERNOME = 'CARLA'").toString(), "VENDAS");
    // The second call finds the existing row, returns the same 3 and overwrites the group, so an
    // empty group clears it.
    EXPECT_EQ(GaranteUsuarioTabela("CARLA", ""), 3);
    EXPECT_EQ(Valor("select USERGRUPO from AUGC01USER where USERNOME = 'CARLA'").toString(), "");
}

TEST_F(Permissoes, SenhaDeLiberacaoSoComoResumoEConferidaPorEle)
{
    // The trace is switched on from the start, since the search at the end of the test needs the
    // calls to have been written to it.
    bGravaLog = true;
    Usuario(1, "ANA");
    Usuario(2, "BRUNO");
    const QString senha = "Segredo#77";
    GravaSenhaLiberacao("ana", senha);
    const QString gravada = Gravada("ANA");
    EXPECT_FALSE(gravada.contains(senha));
    // The caseless form is looked for too, because the uniqueness test ignores case and must not
    // leave a readable copy behind.
    EXPECT_FALSE(gravada.contains(senha.toCaseFolded()));
    EXPECT_TRUE(gravada.startsWith("pbkdf2-sha256$")) << gravada.toStdString();
    // USERSENHA1 is 200 characters wide, so the whole protected value has to fit in that.
    EXPECT_LE(gravada.size(), 200);

    EXPECT_TRUE(LiberaComSenha("ANA", senha, "USERLIBERADESCONTO"));
    EXPECT_FALSE(LiberaComSenha("ANA", "segredo#77", "USERLIBERADESCONTO")) << "compared exactly at use";
    EXPECT_FALSE(LiberaComSenha("ANA", "outra", "USERLIBERADESCONTO"));
    // The password is right but USERLIBERACP was not set for ANA, so both conditions are needed.
    EXPECT_FALSE(LiberaComSenha("ANA", senha, "USERLIBERACP")) << "without the flag";
    EXPECT_EQ(UsuarioDaSenhaLiberacao(senha, "USERLIBERADESCONTO"), "ANA");
    EXPECT_EQ(UsuarioDaSenhaLiberacao("outra", "USERLIBERADESCONTO"), "");

    // the same password for another user, in another case, is refused and nothing changes
    EXPECT_THROW(GravaSenhaLiberacao("BRUNO", "SEGREDO#77"), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), QString::fromUtf8("Esta senha não pode ser usada."));
    EXPECT_TRUE(Gravada("BRUNO").isEmpty());
    GravaSenhaLiberacao("ANA", "SEGREDO#77");   // the user's own may change case
    EXPECT_TRUE(LiberaComSenha("ANA", "SEGREDO#77", "USERLIBERADESCONTO"));
    // An empty password removes the stored one; it is not hashed.
    GravaSenhaLiberacao("ANA", "");
    EXPECT_TRUE(Gravada("ANA").isEmpty());

    QFile trace(ArquivoLogAtual());
    ASSERT_TRUE(trace.open(QIODevice::ReadOnly));
    const QString texto = QString::fromUtf8(trace.readAll());
    // Finding the function's name proves that the call was traced, without which the absence of
    // the password would mean nothing.
    EXPECT_TRUE(texto.contains("GravaSenhaLiberacao"));
    EXPECT_FALSE(texto.contains(senha, Qt::CaseInsensitive)) << "never traced";
}

TEST_F(Permissoes, SenhaClaraDeBancoAntigoViraResumoNoPrimeiroUso)
{
    Usuario(1, "ANA");
    Executa("update AUGC01USER set USERSENHA1 = 'velha123' where USERNOME = 'ANA'");
    // A failed attempt must leave the old value as it was, because the clear text is converted
    // only once the right password has been given.
    EXPECT_FALSE(LiberaComSenha("ANA", "VELHA123", "USERLIBERADESCONTO"));
    EXPECT_EQ(Gravada("ANA"), "velha123");
    EXPECT_TRUE(LiberaComSenha("ANA", "velha123", "USERLIBERADESCONTO"));
    // The part before the first semicolon must be a password hash by itself.
    EXPECT_TRUE(os::IsPasswordHash(Gravada("ANA").section(';', 0, 0)));
    // The second use is checked against the hash written by the first.
    EXPECT_TRUE(LiberaComSenha("ANA", "velha123", "USERLIBERADESCONTO"));
}

// An empty mensagem means that the name is accepted.
struct CasoNome { const char* nome; bool grupo; const char* mensagem; };
void PrintTo(const CasoNome& c, std::ostream* os) { *os << c.nome; }
// The name rules need no database, so this fixture does not derive from BancoAdmin.
class RegrasDeNome : public ::testing::TestWithParam<CasoNome> {};

TEST_P(RegrasDeNome, MensagemDaPrimeiraRegraQueFalha)
{
    const CasoNome& c = GetParam();
    EXPECT_EQ(c.grupo ? CriticaNomeGrupo(c.nome) : CriticaNomeUsuario(c.nome), QString::fromUtf8(c.mensagem));
}

// Several names break more than one rule and so fix the order of the rules: "123" is reported as
// all digits and not as starting with one, and the name with a quote and a blank is reported for
// the blank. The long name has 21 letters, one over the limit. An empty group name gets the
// message about digits.
INSTANTIATE_TEST_SUITE_P(Casos, RegrasDeNome, ::testing::Values(
    CasoNome{"ana", false, ""},
    CasoNome{"", false, "Informe o nome do usuário"},
    CasoNome{"123", false, "Nome do usuário não pode conter apenas números!"},
    CasoNome{"1ANA", false, "O Nome do usuário não pode começar com número. Operação abortada"},
    CasoNome{"ANA MARIA", false, "O Nome do usuário não pode conter espaços. Operação abortada"},
    CasoNome{"systemuser", false, "Este nome de usuário não pode ser usado. Operação abortada"},
    CasoNome{"ANA-MARIA", false, "O Nome do usuário não pode conter carecteres especiais. Operação abortada"},
    CasoNome{"ANA\"; DROP", false, "O Nome do usuário não pode conter espaços. Operação abortada"},
    CasoNome{"ABCDEFGHIJKLMNOPQRSTU", false, "O Nome do usuário pode ter no máximo 20 caracteres. Operação abortada"},
    CasoNome{"", true, "Nome do grupo não pode conter apenas números!"},
    CasoNome{"SYSDBA", true, "Este nome de grupo não pode ser usado. Operação abortada"},
    CasoNome{"VENDAS2", true, ""}),
    [](const auto& i) { return std::to_string(i.index); });

TEST_F(Permissoes, GruposSaoPapeisDoBanco)
{
    CriarGrupo("vendas");
    EXPECT_TRUE(GrupoExiste("VENDAS"));
    // RDB$ADMIN is a role of Firebird itself and must not be offered as a group.
    EXPECT_FALSE(GruposBanco().contains("RDB$ADMIN"));
    EXPECT_THROW(CriarGrupo("VENDAS"), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), QString::fromUtf8("Este grupo já existe. Operação abortada."));
    EXPECT_THROW(CriarGrupo("1X"), db::EAbort);
    EXPECT_THROW(ExcluirGrupo("COMPRAS"), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), QString::fromUtf8("Não existe grupo para excluir. Operação abortada."));
    // The administrator is protected whatever the case of the name.
    EXPECT_THROW(ExcluirUsuario("sysdba"), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), QString::fromUtf8("Você não pode excluir este usuário"));
}

// Users are accounts of the server's security database: only with the loopback server.
TEST_F(Permissoes, UsuarioNoServidorComSeuGrupoNosTresLugares)
{
    const QByteArray servidor = qgetenv("MOR3_FB_SERVER");
    if (servidor.isEmpty())
        GTEST_SKIP() << "MOR3_FB_SERVER not set";
    // From here on the settings point to the same database file through the server, where accounts
    // can be managed.
    IbServerName = QString::fromLatin1(servidor) + ":" + caminhoBanco;
    IbUserName = "SYSDBA";
    IbPassword = QString::fromLatin1(qgetenv("MOR3_FB_PASSWORD"));
    // The process id keeps the account name apart from that of another run, since the security
    // database is shared by the whole server.
    const QString nome = QString("MOR3A%1").arg(QCoreApplication::applicationPid());
    auto naServidor = [&]() -> std::optional<db::UserInfo> {
        for (const db::UserInfo& u : ListarUsuarios())
            if (u.UserName.compare(nome, Qt::CaseInsensitive) == 0)
                return u;
        return std::nullopt;
    };
    // Removes an account left behind by an interrupted run. Normally there is none, so a failure
    // here is expected and ignored.
    try {
        ExcluirUsuario(nome);
    } catch (const std::exception&) {
    }
    CriarGrupo("VENDAS");
    CriarGrupo("COMPRAS");
    // The third field of the record is the middle name, which is where the account keeps its
    // group.
    AdicionarUsuario({nome.toLower(), "Ana", "vendas", "Lima", false}, "senha-9");
    auto u = naServidor();
    ASSERT_TRUE(u.has_value());
    EXPECT_EQ(u->MiddleName.trimmed(), "VENDAS");
    EXPECT_EQ(Valor("select USERGRUPO from AUGC01USER where USERNOME = '" + nome + "'").toString(), "VENDAS");
    // Object type 13 in the privileges table is a role, so this lists the roles granted to the
    // user, joined by commas if there were several.
    auto papel = [&] {
        return Valor("select list(trim(rdb$relation_name)) from rdb$user_privileges where rdb$user = '" + nome +
                     "' and rdb$object_type = 13").toString();
    };
    EXPECT_EQ(papel(), "VENDAS");

    DefinirGrupoUsuario(nome, "COMPRAS");
    EXPECT_EQ(naServidor()->MiddleName.trimmed(), "COMPRAS");
    // The new group has to revoke the old role, otherwise the list would hold both names.
    EXPECT_EQ(papel(), "COMPRAS") << "one group at most";
    // Dropping the group must also clear it from the account and from the user's row, or they
    // would name a group that no longer exists.
    ExcluirGrupo("COMPRAS");
    EXPECT_EQ(naServidor()->MiddleName.trimmed(), "");
    EXPECT_EQ(Valor("select USERGRUPO from AUGC01USER where USERNOME = '" + nome + "'").toString(), "");
    EXPECT_FALSE(GrupoExiste("COMPRAS"));

    EXPECT_THROW(AdicionarUsuario({"SYSTEMUSER", "", "", "", false}, "x"), db::EAbort);
    ExcluirUsuario(nome);
    EXPECT_FALSE(naServidor().has_value());
    EXPECT_EQ(Valor("select count(*) from AUGC01USER where USERNOME = '" + nome + "'").toInt(), 1)
        << "the user's row stays";
}

} // namespace
