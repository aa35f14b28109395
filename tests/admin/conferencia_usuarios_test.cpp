// The users window's standard permission rows at the top of their numbering, the table rights granted and
// taken back module by module, and the report viewer's database while it is off.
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
