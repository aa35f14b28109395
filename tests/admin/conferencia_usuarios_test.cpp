// Users, groups and their permission rows as the users window drives them: the name rules, the ensure list,
// the copy of a profile, the standard rows, the table rights and the report viewer's mirror.
#include "support/BancoAdmin.h"
#include "admin/uPermissoes.h"
#include "admin/uTabelasSistema.h"
#include "admin/uUsuarioPermissaoMenu.h"
#include "admin/uUsuarioPreview.h"
#include <iterator>
#include <QString>

namespace {

class ConferenciaUsuarios : public BancoAdmin {
protected:
    void SetUp() override
    {
        BancoAdmin::SetUp();
        ASSERT_TRUE(Conectar());
    }
    void Numerada(int codigo, const char* tipo, const char* sujeito, const char* objeto, const char* permissao)
    {
        Executa(QString("insert into AUGC71PE (PECODIGO, PEID, PEUSUARIO, PENOMEOBJETO, PEPERMISSAO) "
                        "values (%1, '%2', '%3', '%4', '%5')").arg(codigo).arg(tipo, sujeito, objeto, permissao));
    }
    int Conta(const QString& sujeito, const QString& condicao = {})
    {
        return Valor(QString("select count(*) from AUGC71PE where PEUSUARIO = '%1'%2").arg(sujeito, condicao)).toInt();
    }
};

// Each rule in its order: the first that fails gives the message; users and groups share them.
TEST_F(ConferenciaUsuarios, NomesDeUsuarioEGrupoRecusadosNaOrdemDasRegras)
{
    struct Caso {
        const char* nome;
        const char* usuario;
        const char* grupo;
    };
    const Caso casos[] = {
        {"", "Informe o nome do usuário", "Nome do grupo não pode conter apenas números!"},
        {"12345", "Nome do usuário não pode conter apenas números!", "Nome do grupo não pode conter apenas números!"},
        {"1ANA", "O Nome do usuário não pode começar com número. Operação abortada",
         "O Nome do grupo não pode começar com número. Operação abortada"},
        {"ANA MARIA", "O Nome do usuário não pode conter espaços. Operação abortada",
         "O Nome do grupo não pode conter espaços. Operação abortada"},
        {"systemuser", "Este nome de usuário não pode ser usado. Operação abortada",
         "Este nome de grupo não pode ser usado. Operação abortada"},
        {"SYSDBA", "Este nome de usuário não pode ser usado. Operação abortada",
         "Este nome de grupo não pode ser usado. Operação abortada"},
        {"ANA-MARIA", "O Nome do usuário não pode conter carecteres especiais. Operação abortada",
         "O Nome do grupo não pode conter carecteres especiais. Operação abortada"},
        {"ANA2", "", ""},
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(CriticaNomeUsuario(c.nome), c.usuario) << c.nome;
        EXPECT_EQ(CriticaNomeGrupo(c.nome), c.grupo) << c.nome;
    }
}

// A guard the subject has holds back its whole group; a "C" row holds back the 52 point-of-sale rows but
// never the 8 that are always ensured.
TEST_F(ConferenciaUsuarios, ListaDeGarantiaRespeitaGuardasEPontoDeVenda)
{
    Permissao("M", "ANA", "miPrincRH", "S");
    Permissao("C", "ANA", "miCFQualquer", "S");
    GarantePermissoesMenu("ANA");
    EXPECT_EQ(Conta("ANA", " and PENOMEOBJETO = 'miPrincRHCad'"), 0) << "guarded by miPrincRH";
    EXPECT_EQ(Conta("ANA", " and PENOMEOBJETO = 'miCFAbrirCupom'"), 0) << "block 2 needs no C row";
    EXPECT_EQ(Conta("ANA", " and PEID = 'C' and PENOMEOBJETO = 'miCFOpNF01'"), 1) << "block 3 always";
    EXPECT_EQ(Conta("ANA", " and PENOMEOBJETO = 'miProdutosProjecao' and PEPERMISSAO = 'S'"), 1);

    // A subject with no row at all gets block 2, its first row numbered 1 whatever the kind's highest is.
    GarantePermissoesMenu("BRUNO");
    EXPECT_EQ(Conta("BRUNO", " and PEID = 'C' and PENOMEOBJETO = 'miCFAbrirCupom' and PECODIGO = 1"), 1);
    EXPECT_EQ(Conta("BRUNO", " and PENOMEOBJETO = 'miPrincRHCad'"), 1);
}

// The copy keeps the source's numbers; an unknown source changes nothing.
TEST_F(ConferenciaUsuarios, ImportarPerfilCopiaComNumerosOuRecusaDesconhecido)
{
    Numerada(7, "M", "ANA", "miPrincFaturamento", "N");
    Numerada(9, "M", "ANA", "miPrincCliente", "S");
    Numerada(12, "M", "BRUNO", "miPrincOutros", "S");

    tela->AnswerText("ninguem");
    EXPECT_FALSE(MenuImportarUsuario("BRUNO"));
    EXPECT_EQ(tela->LastMessage(), "Usuário não encontrado!");
    EXPECT_EQ(Conta("BRUNO"), 1) << "nothing deleted";

    tela->AnswerText("ana");   // compared without regard to case
    EXPECT_TRUE(MenuImportarUsuario("BRUNO"));
    EXPECT_EQ(Conta("BRUNO"), 2);
    EXPECT_EQ(Conta("BRUNO", " and PECODIGO = 7 and PENOMEOBJETO = 'miPrincFaturamento' and PEPERMISSAO = 'N'"), 1);
    EXPECT_EQ(Conta("BRUNO", " and PECODIGO = 9 and PENOMEOBJETO = 'miPrincCliente'"), 1);
    EXPECT_EQ(Conta("ANA"), 2) << "the source stays";
}

// "Sobrepor": every row of the subject goes, then 396 menu + 26 automotive rows of kind M, 65 of kind C and
// one F row per branch (the template has branch 01 only).
TEST_F(ConferenciaUsuarios, MenuPadraoSobreporEscreveOConjuntoPadrao)
{
    Permissao("H", "ANA", "PERFILHERANCA", "S");
    Permissao("V", "ANA", "", "S");
    tela->AnswerQuestion("Sobrepor");
    CriarPermissaoMenuPadrao("ANA");
    EXPECT_EQ(Conta("ANA", " and PEID in ('H', 'V')"), 0);
    EXPECT_EQ(Conta("ANA", " and PEID = 'M'"), 396 + 26);
    EXPECT_EQ(Conta("ANA", " and PEID = 'C'"), 65);
    EXPECT_EQ(Conta("ANA", " and PEID = 'F'"), 1);
    EXPECT_EQ(Conta("ANA", " and PENOMEOBJETO = 'miPrincProdutosCadProduto' and PEPERMISSAO = 'N' and PENATIVO = 'S'"
                           " and PETIPO = 'P' and PENOMEPAI = 'miPrincProdutosCad'"), 1);
    EXPECT_EQ(Conta("ANA", " and PENOMEOBJETO = 'miPrincProdutosCad' and PETIPO = 'M'"), 1);
    EXPECT_EQ(tela->LastMessage(), "Estrutura de permissões criadas\\Atualizadas com sucesso.");

    // "Adicionar" a second time adds nothing but the branch rows again.
    tela->AnswerQuestion("Adicionar");
    CriarPermissaoMenuPadrao("ANA");
    EXPECT_EQ(Conta("ANA"), 396 + 26 + 65 + 1);
}

// A number past the top of PECODIGO (32767) leaves the kind's rows out; the rest are written and the end
// message still shows.
TEST_F(ConferenciaUsuarios, MenuPadraoNumeroAlemDoLimiteDeixaSoAqueleTipoDeFora)
{
    Numerada(32767, "C", "OUTRO", "miCFQualquer", "S");
    tela->AnswerQuestion("Sobrepor");
    CriarPermissaoMenuPadrao("ANA");
    EXPECT_EQ(Conta("ANA", " and PEID = 'C'"), 0);
    EXPECT_EQ(Conta("ANA", " and PEID = 'M'"), 396 + 26);
    EXPECT_EQ(tela->LastMessage(), "Estrutura de permissões criadas\\Atualizadas com sucesso.");
}

// The right lists, the catalogue's size, and a user's grant module by module (rights only added).
TEST_F(ConferenciaUsuarios, DireitosDeTabelaPorModulo)
{
    EXPECT_EQ(ListaDireitosUsuario({true, true, true, true}), "references, select, delete, insert, update");
    EXPECT_EQ(ListaDireitosUsuario({}), "references");
    LinhaDireitosGrupo l;
    l.visualizacao = l.exclusao = true;
    EXPECT_EQ(ListaDireitosGrupo(l), "references, select, delete");
    EXPECT_EQ(std::size(catalogo_tabelas::lista), 258u);
    EXPECT_TRUE(TabelaExiste("acpc6001"));
    EXPECT_FALSE(TabelaExiste("NAOEXISTE"));

    DireitosAcesso d;
    d.visualizar = true;
    ConcedeDireitosUsuario("MARIA", d, {TSistemas::CPagar}, "NAOEXISTE");
    auto direitos = [&](const char* tabela) {
        return Valor(QString("select list(trim(RDB$PRIVILEGE), '') from (select distinct RDB$PRIVILEGE from "
                             "RDB$USER_PRIVILEGES where RDB$USER = 'MARIA' and RDB$RELATION_NAME = '%1' "
                             "order by 1)").arg(tabela)).toString();
    };
    EXPECT_EQ(direitos("ACPC6001"), "RS");
    EXPECT_EQ(direitos("ARQCHE01"), "RS") << "cheque tables follow Contas a Pagar";
    EXPECT_EQ(direitos("ARQLOG"), "IRS") << "a common login only adds to the log";
    EXPECT_EQ(direitos("EA"), "RSU");
    EXPECT_EQ(direitos("ACRC5001"), "") << "module not ticked";

    RetiraDireitosUsuario("MARIA", {TSistemas::CPagar}, {});
    EXPECT_EQ(direitos("ACPC6001"), "");
    EXPECT_EQ(direitos("EA"), "RSU") << "only the ticked modules' tables";
}

// With the report viewer off nothing opens, nothing is shown, and its statements are skipped as done.
TEST_F(ConferenciaUsuarios, BancoPreviewFechadoNaoRodaNada)
{
    TBancoPreview preview;
    EXPECT_FALSE(preview.Abrir());
    EXPECT_TRUE(tela->MessageTexts().isEmpty());
    EXPECT_TRUE(preview.ExecutaScriptSQLPreview("isto nao e sql"));
}

}   // namespace
