// The default rows of the personalised print layouts: the rows per layout and group, a second call that adds
// nothing, a group whose test component is there, an empty table, and the copies of a layout.
#include "BancoEsquema.h"
#include "schema/upgrade/Atualizacao.h"
#include "schema/upgrade/PassosManuais.h"
#include "schema/upgrade/Quadros.h"
#include <map>
#include <QString>
#include <QStringList>
#include <string>

using namespace schema;

namespace teste {

// Compares the seed data compiled into the program with the rows that the upgrade routines really
// write to AUGC11IP. Listadas adds up what GruposSemente lists for a routine, Rodar runs a dated
// routine by name, and ExecutarLinhaAtualizacao runs the numbered lines of the window; both ways
// start from a fresh context given by Novo. The tests first delete the layouts they count, because
// the template may hold rows of its own. A second run must then leave the row total unchanged.
class Sementes : public BancoEsquema {
protected:
    int Linhas(int layout) { return Inteiro(QString("select count(*) from AUGC11IP where IPIDENTIFICADOR = %1").arg(layout)); }
    // The rows a routine's data lists for each layout.
    static std::map<int, int> Listadas(const char* rotina)
    {
        std::map<int, int> n;
        // A routine holds groups, a group holds blocks, and each block names one layout. Several
        // blocks may feed the same layout, so their sizes are summed; a layout without blocks has
        // no entry, and at() on it throws.
        for (const auto& g : GruposSemente(rotina))
            for (const auto& b : g.blocos)
                n[b.layout] += int(b.linhas.size());
        return n;
    }
    bool Rodar(const char* rotina) { return RegistroPassos::Instancia().ExecutarDatado(Novo(), rotina); }
    int Erros() { return Inteiro("select count(*) from ARQLOGEXCEPT"); }
};

TEST_P(Sementes, LinhasPorLayoutEUmaVezSo)
{
    copia->Exec("delete from AUGC11IP where IPIDENTIFICADOR in (4, 7, 8, 11, 19)");
    EXPECT_EQ(Listadas("Atualizacao26112003"), (std::map<int, int>{{4, 23}}));
    EXPECT_EQ(Listadas("Atualizacao09122004"), (std::map<int, int>{{11, 9}}));
    EXPECT_EQ(Listadas("Atualizacao25012005"), (std::map<int, int>{{19, 10}}));
    EXPECT_EQ(Listadas("Atualizacao07062004").at(8), 73);
    EXPECT_EQ(GruposSemente("Atualizacao07062004").size(), 15u);
    EXPECT_EQ(GruposSemente("Atualizacao01032004").size(), 42u);

    EXPECT_TRUE(ExecutarLinhaAtualizacao(Novo(), 51));
    EXPECT_TRUE(ExecutarLinhaAtualizacao(Novo(), 64));
    EXPECT_TRUE(ExecutarLinhaAtualizacao(Novo(), 66));
    // Three lines ran but two notices are expected, so not each line announces its success.
    EXPECT_EQ(avisos, QStringList(2, "Operação efetuada com sucesso!"));
    EXPECT_TRUE(Rodar("Atualizacao25012005"));
    // The dated routine brings the notices from two to five, three of them its own.
    EXPECT_EQ(avisos.size(), 5);
    EXPECT_EQ(Linhas(4), 23);
    EXPECT_EQ(Linhas(11), 9);
    EXPECT_EQ(Linhas(19), 10);
    // The group is skipped because its test component is already present when its turn comes, so
    // one listed row is not written.
    EXPECT_EQ(Linhas(7), Listadas("Atualizacao07062004").at(7) - 1) << "group 4's one component comes with group 3";
    EXPECT_EQ(Linhas(8), 73);
    EXPECT_EQ(BancoEsquema::Linhas("select IPCAMPONOME, IPFONTE, IPFONTETAMANHO, IPFONTECOR, IPCAMPOTAMANHO from AUGC11IP "
                                   "where IPIDENTIFICADOR = 7 and IPNOMECOMPONENTE = 'qrtePortador'"),
              "Portador no Cabeçalho Arial 0.00 clBlack 0.00") << "the row's own font size";
    // The routines number their rows from the highest key in the table; equal figures show that no
    // key was used twice across them.
    EXPECT_EQ(Inteiro("select count(distinct IPCODIGO) from AUGC11IP"), Inteiro("select count(*) from AUGC11IP"));

    avisos.clear();
    const int total = Inteiro("select count(*) from AUGC11IP");
    EXPECT_TRUE(ExecutarLinhaAtualizacao(Novo(), 51));
    EXPECT_TRUE(ExecutarLinhaAtualizacao(Novo(), 64));
    EXPECT_TRUE(ExecutarLinhaAtualizacao(Novo(), 66));
    EXPECT_TRUE(Rodar("Atualizacao25012005"));
    EXPECT_EQ(Inteiro("select count(*) from AUGC11IP"), total) << "a second call adds nothing";
    EXPECT_TRUE(avisos.isEmpty()) << "and shows nothing";
    EXPECT_EQ(Erros(), 0);
}

TEST_P(Sementes, GrupoComOComponenteNaoGanhaNadaDele)
{
    copia->Exec("delete from AUGC11IP where IPIDENTIFICADOR = 4");
    // The component is written in lower case on purpose: the presence test has to find it although
    // the seed data spells it otherwise.
    copia->Exec("insert into AUGC11IP (IPCODIGO, IPIDENTIFICADOR, IPNOMECOMPONENTE) values (9001, 4, 'codigoitem')");
    EXPECT_TRUE(Rodar("Atualizacao26112003"));
    // One row inserted here, plus the 23 listed, less the 19 of the group that counts as present:
    // 5 rows.
    EXPECT_EQ(Linhas(4), 1 + 23 - 19) << "the test compares without case; the other rows of the group stay missing";
    EXPECT_EQ(Inteiro("select count(*) from AUGC11IP where IPIDENTIFICADOR = 4 and IPNOMECOMPONENTE = 'BarCode'"), 0);
}

TEST_P(Sementes, TabelaVaziaComecaNaChaveUm)
{
    for (const char* rotina : {"Atualizacao26112003", "Atualizacao09122004", "Atualizacao25012005",
                               "Atualizacao07062004", "Atualizacao01032004"}) {
        SCOPED_TRACE(rotina);
        // Emptied before each routine, since the first key must come out as 1 even when there is
        // no highest key to add to.
        copia->Exec("delete from AUGC11IP");
        EXPECT_TRUE(Rodar(rotina));
        EXPECT_EQ(Inteiro("select min(IPCODIGO) from AUGC11IP"), 1);
        // With the lowest key at 1, a highest key equal to the number of rows leaves no gap: 23
        // rows would end at key 23.
        EXPECT_EQ(Inteiro("select max(IPCODIGO)"
                          " from AUGC11IP"), Inteiro("select count(*) from AUGC11IP")) << "one key after another";
    }
}

TEST_P(Sementes, PedidoOrcamentoESegundaVia)
{
    copia->Exec("delete from AUGC11IP where IPIDENTIFICADOR in (5, 6, 12)");
    EXPECT_TRUE(ExecutarLinhaAtualizacao(Novo(), 60));
    const int pedido = Linhas(5);
    EXPECT_GT(pedido, 200);
    // A lower bound, not an exact figure: the copy may lack a few rows of layout 5 while gaining
    // groups of its own.
    EXPECT_GT(Linhas(6), pedido - 20) << "a copy of layout 5, then its own groups";
    EXPECT_EQ(BancoEsquema::Linhas("select IPFONTETAMANHO, IPHORIZONTAL, IPVERTICAL from AUGC11IP where IPIDENTIFICADOR = 5 "
                                   "and IPNOMECOMPONENTE = 'qrVendasImpressaoPersonalizada'"), "12.00 210.00 300.00");
    EXPECT_EQ(Inteiro("select count(*) from AUGC11IP where IPIDENTIFICADOR = 5 and IPFONTE = 'Courier New'"), 3);
    const int doze = Linhas(12);
    EXPECT_GT(doze, 0) << "the routine writes some rows of the second copy too";

    // the second copy starts as layout 5 is, row for row
    copia->Exec("delete from AUGC11IP where IPIDENTIFICADOR = 12");
    EXPECT_TRUE(Rodar("Atualizacao18012005"));
    const char* campos = "IPNOMECOMPONENTE, IPCAMPONOME, IPCAMPOTAMANHO, IPFONTE, IPFONTETAMANHO, IPFONTECOR, "
                         "IPFONTENEGRITO, IPFONTEITALICO, IPFONTESUBLINHADO, IPHORIZONTAL, IPVERTICAL";
    // Both lists are ordered by key, so this checks the order in which the rows were copied as
    // well as their contents. The key and the layout number are left out of the columns, as they
    // must differ.
    EXPECT_EQ(BancoEsquema::Linhas(QString("select %1 from AUGC11IP where IPIDENTIFICADOR = 12 order by IPCODIGO").arg(campos), "|"),
              BancoEsquema::Linhas(QString("select %1 from AUGC11IP where IPIDENTIFICADOR = 5 order by IPCODIGO").arg(campos), "|"));
    const int total = Inteiro("select count(*) from AUGC11IP");
    EXPECT_TRUE(Rodar("Atualizacao18012005"));
    EXPECT_TRUE(ExecutarLinhaAtualizacao(Novo(), 60));
    EXPECT_EQ(Inteiro("select count(*) from AUGC11IP"), total);
    EXPECT_EQ(Inteiro("select count(distinct IPCODIGO) from AUGC11IP"), total);
}

INSTANTIATE_TEST_SUITE_P(Dialetos, Sementes, ::testing::Values(1, 3),
                         [](const auto& i) { return "dialeto" + std::to_string(i.param); });

} // namespace teste
