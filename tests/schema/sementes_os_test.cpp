// The default rows of the three service-order layouts (20, 21, 22), run through the window's lines: the rows per
// layout, a second run that adds nothing, the copies of a layout, an empty table, and the page script's text.
#include "BancoEsquema.h"
#include "schema/upgrade/Atualizacao.h"
#include "schema/upgrade/PassosManuais.h"
#include "schema/upgrade/Quadros.h"
#include <QString>
#include <QStringList>
#include <string>

using namespace schema;

namespace teste {
namespace {

class SementesOS : public BancoEsquema {
protected:
    void SetUp() override
    {
        BancoEsquema::SetUp();
        // The base SetUp has to come first, because it provides the copy that this delete works
        // on. Rows of these layouts already in the template would otherwise be added to the
        // counts.
        copia->Exec("delete from AUGC11IP where IPIDENTIFICADOR in (20, 21, 22)");
    }
    int Linhas(int layout)
    {
        return Inteiro(QString("select count(*) from AUGC11IP where IPIDENTIFICADOR = %1").arg(layout));
    }
    int Componente(int layout, const QString& nome)
    {
        return Inteiro(QString("select count(*) from AUGC11IP where IPIDENTIFICADOR = %1 and IPNOMECOMPONENTE = '%2'")
                           .arg(layout).arg(nome));
    }
    // A fatal assertion leaves just this helper: the test goes on after a failed line, so the
    // counts that follow may fail as a consequence.
    void Linha(int linha) { ASSERT_TRUE(ExecutarLinhaAtualizacao(Novo(), linha)); }
    int Total() { return Inteiro("select count(*) from AUGC11IP"); }
};

TEST(PaginaOrdemServico, TextoDoScript)
{
    const QString prefixo = "INSERT INTO T VALUES (1, 20, ";
    // The script is one text with "); " after each insert. Splitting there takes that ending off
    // each command, which is why the expected commands below stop before the closing bracket.
    const QStringList comandos = RetornaScriptSQLPaginaOrdemServico(prefixo).split("); ", Qt::SkipEmptyParts);
    ASSERT_EQ(comandos.size(), 130);
    EXPECT_TRUE(RetornaScriptSQLPaginaOrdemServico(prefixo).startsWith(
        prefixo + "'qrAssOSComprovante', 'Página da Ordem de Serviço',0,'Arial',8,'clBlack','N','N','N',215,280); "));
    EXPECT_EQ(comandos.last(), prefixo + "'qrteAcesDesc', 'Descr. Acessório',0,'Arial',8,'clBlack','N','N','N',30,0");
    EXPECT_TRUE(comandos.contains(prefixo + "'qrsdItensOS', 'Banda Item',41,'Arial',8,'clBlack','N','N','N',196,143"));
    EXPECT_TRUE(PrefixoPaginaOrdemServico(20).contains("COALESCE(MAX(IPCODIGO),0)+1")) << "an empty table starts at 1";
}

TEST_P(SementesOS, QuatroPassosUmaVezSo)
{
    copia->Exec("delete from AUGC11IP");
    Linha(69);
    // The parts add up to 183, the base figure that the later expectations build on.
    EXPECT_EQ(Linhas(20), 130 + 52 + 1) << "page, service and parts bands with the second logo, margin";
    EXPECT_EQ(Inteiro("select min(IPCODIGO) from AUGC11IP"), 1);
    EXPECT_EQ(BancoEsquema::Linhas("select IPCAMPONOME, IPCAMPOTAMANHO, IPFONTE, IPFONTETAMANHO, IPHORIZONTAL, IPVERTICAL"
                                   " from AUGC11IP where IPIDENTIFICADOR = 20 and IPNOMECOMPONENTE in"
                                   " ('qrbnCabecalho', 'MARGEM', 'qrimLogoTipo2') order by IPCODIGO", " | "),
              "Banda Cabeçalho 37.00 Arial 8.00 196.00 37.00 | Segundo Logotipo da Empresa 0.00 Arial 8.00 30.00 0.00"
              " | Margem da Página 0.00 Arial 8.00 10.00 10.00");

    Linha(71);
    EXPECT_EQ(Componente(21, "MARGEM"), 1) << "its own margin, not a second one from the copy";
    EXPECT_EQ(Linhas(21), Linhas(20));
    EXPECT_EQ(Linhas(22), Linhas(21));
    EXPECT_EQ(Linhas(20), 183 + 30);
    Linha(73);
    EXPECT_EQ(Linhas(20), 183 + 30 + 44);
    EXPECT_EQ(BancoEsquema::Linhas("select IPCAMPONOME, IPFONTETAMANHO, IPHORIZONTAL, IPVERTICAL from AUGC11IP"
                                   " where IPIDENTIFICADOR = 22 and IPNOMECOMPONENTE = 'qrbnRodVeiculos'"),
              "Banda Rodapé dos Veículos (2 Abas) 0.00 2.00 1.00");
    Linha(74);
    EXPECT_EQ(Linhas(20), 183 + 30 + 44 + 40 - 1) << "the accessory band is already on the page";
    for (int layout : {21, 22})
        EXPECT_EQ(Linhas(layout), Linhas(20)) << layout;
    // Four lines wrote to three layouts, each taking new keys from the highest one present. As
    // many distinct keys as rows means that no key was given out twice.
    EXPECT_EQ(Inteiro("select count(distinct IPCODIGO) from AUGC11IP"), Total());

    const int total = Total();
    for (int linha : {69, 71, 73, 74})
        Linha(linha);
    EXPECT_EQ(Total(), total) << "a second run inserts nothing";
    EXPECT_EQ(Inteiro("select count(*) from ARQLOGEXCEPT"), 0);
}

TEST_P(SementesOS, CopiasEGrupoNumSoLayout)
{
    Linha(69);
    // a user change in layout 20 goes with the copies
    copia->Exec("update AUGC11IP set IPHORIZONTAL = 99 where IPIDENTIFICADOR = 20 and IPNOMECOMPONENTE = 'qrteOS'");
    Linha(71);
    EXPECT_EQ(Inteiro("select IPHORIZONTAL from AUGC11IP where IPIDENTIFICADOR = 22 and IPNOMECOMPONENTE = 'qrteOS'"), 99);
    // a group is gated on one layout: present there, it is not added again to the others that lack it
    copia->Exec("delete from AUGC11IP where IPIDENTIFICADOR in (21, 22) and IPNOMECOMPONENTE in ('qrlaHoraEntrada',"
                " 'qrteHoraEntrada')");
    Linha(71);
    EXPECT_EQ(Componente(20, "qrteHoraEntrada"), 1);
    EXPECT_EQ(Componente(21, "qrteHoraEntrada"), 0);
    EXPECT_EQ(Componente(22, "qrteHoraEntrada"), 0);
}

TEST_P(SementesOS, MargemApagadaVoltaSozinha)
{
    Linha(69);
    const int antes = Linhas(20);
    copia->Exec("delete from AUGC11IP where IPIDENTIFICADOR = 20 and IPNOMECOMPONENTE = 'MARGEM'");
    // The margin has its own check apart from the page rows: running the line again restores that
    // single row and does not repeat the other 182, so the count returns to what it was.
    Linha(69);
    EXPECT_EQ(Linhas(20), antes);
    EXPECT_EQ(Componente(20, "MARGEM"), 1);
}

TEST_P(SementesOS, PermissaoDasProcedures)
{
    copia->Exec("create procedure SP_SEM_PERMISSAO as begin end");
    copia->Exec("grant select on EA to FULANO");
    // The grant on EA puts FULANO among the users with privileges before the line runs. Afterwards
    // exactly one 'X' row must tie FULANO to the new procedure, so a doubled grant would fail as
    // well.
    Linha(70);
    EXPECT_EQ(avisos, QStringList{"Operação efetuada com sucesso!"});
    EXPECT_EQ(Inteiro("select count(*) from rdb$user_privileges where rdb$relation_name = 'SP_SEM_PERMISSAO'"
                      " and rdb$privilege = 'X' and rdb$user = 'FULANO'"), 1);
}

// Each test runs once on a database of SQL dialect 1 and once on dialect 3.
INSTANTIATE_TEST_SUITE_P(Dialetos, SementesOS, ::testing::Values(1, 3),
                         [](const auto& i) { return "Dialeto" + std::to_string(i.param); });

} // namespace
} // namespace teste
