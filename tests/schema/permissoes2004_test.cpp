// The menu-permission table of 31032004: made with the privileged user's 226 permitted menu items, written only
// together with the table, and a second run changes nothing.
#include "BancoEsquema.h"
#include "schema/upgrade/Atualizacao.h"
#include "schema/upgrade/Passos2004.h"
#include <QString>
#include <QStringList>
#include <string>

using namespace schema;

namespace teste {

class Permissoes2004 : public BancoEsquema {
protected:
    bool Rodar(const QString& usuario)
    {
        Novo().Ctx().UsuarioPrivilegiado = usuario;
        return RegistroPassos::Instancia().ExecutarDatado(e(), "Atualizacao31032004");
    }
    int Erros() { return Inteiro("select count(*) from ARQLOGEXCEPT"); }
};

TEST_P(Permissoes2004, BancoNovoTemAsPermissoesDoUsuarioPrivilegiado)
{
    EXPECT_TRUE(RegistroPassos::Instancia().TemDatado("Atualizacao31032004"));
    EXPECT_EQ(Inteiro("select count(*) from AUGC71PE where PEUSUARIO = 'RIZAREV' and PEID = 'M' and PEPERMISSAO = 'S'"),
              226);
    EXPECT_TRUE(Valor("select count(*) from rdb$relation_fields where rdb$relation_name = 'AUGC71PE' "
                      "and rdb$field_name = 'PECAMINHOACINF'") == "1") << "the base's later columns are added after it";
    EXPECT_EQ(Inteiro("select count(*) from rdb$user_privileges where rdb$relation_name = 'AUGC71PE' and "
                      "rdb$user = 'PUBLIC' and rdb$privilege = 'S'"), 1) << "a common user's login reads it";
}

TEST_P(Permissoes2004, TabelaNovaComAsLinhasDoUsuarioDaInstalacao)
{
    copia->Exec("drop table AUGC71PE");
    const int erros = Erros();
    EXPECT_TRUE(Rodar("ADMLOJA"));
    EXPECT_EQ(Erros(), erros);
    EXPECT_EQ(Inteiro("select count(*) from AUGC71PE"), 226);
    EXPECT_EQ(Linhas("select min(PECODIGO), max(PECODIGO), count(distinct PECODIGO), min(PEID), max(PEID), "
                     "min(PEUSUARIO), max(PEUSUARIO), min(PEPERMISSAO), max(PEPERMISSAO) from AUGC71PE"),
              "1 226 226 M M ADMLOJA ADMLOJA S S");
    EXPECT_EQ(Linhas("select PECODIGO, PENOMECAMPO from AUGC71PE where PECODIGO in (1, 2, 37, 95, 216, 226) "
                     "order by PECODIGO", "|"),
              "1 Assistência|2 Assistência Técnica - Cadastros|37 Produto|95 Fornecedores|216 Outros - DravePreview|"
              "226 Ajuda - Sobre o Morvanto 3");
    EXPECT_EQ(Linhas("select PENOMEOBJETO from AUGC71PE where PECODIGO in (1, 18, 226) order by PECODIGO"),
              "miPrincATec, miHelpDesk, miAjudaSobre");
    EXPECT_EQ(Inteiro("select max(char_length(PENOMECAMPO)) from AUGC71PE"), 50) << "the longest caption is cut to fit";
    EXPECT_EQ(PermissoesIniciais().size(), 226u);

    // a second run finds the table and changes nothing
    const QStringList antes = Metadados();
    EXPECT_TRUE(Rodar("ADMLOJA"));
    EXPECT_TRUE(Rodar("OUTRO"));
    EXPECT_EQ(Diferenca(antes, Metadados()), QStringList());
    EXPECT_EQ(Inteiro("select count(*) from AUGC71PE"), 226);
}

TEST_P(Permissoes2004, TabelaExistenteNaoGanhaLinhas)
{
    copia->Exec("delete from AUGC71PE");
    EXPECT_TRUE(Rodar("RIZAREV"));
    EXPECT_EQ(Inteiro("select count(*) from AUGC71PE"), 0) << "rows come only with the table";
}

TEST_P(Permissoes2004, NomeComAspasNaoQuebraAsLinhas)
{
    copia->Exec("drop table AUGC71PE");
    EXPECT_TRUE(Rodar("D'ARC"));
    EXPECT_EQ(Inteiro("select count(*) from AUGC71PE where PEUSUARIO = 'D''ARC'"), 226);
}

INSTANTIATE_TEST_SUITE_P(Dialetos, Permissoes2004, ::testing::Values(1, 3),
                         [](const auto& i) { return "dialeto" + std::to_string(i.param); });

} // namespace teste
