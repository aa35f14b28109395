// The 2014 step: its list, a base-only database brought to its layout, a second run and a run cut short.
#include "BancoEsquema.h"
#include "schema/upgrade/Atualizacao.h"
#include "schema/upgrade/PassosAnuais.h"
#include <QRegularExpression>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>
#include <QString>
#include <QStringList>

using namespace schema;

namespace teste::passo2014 {

using schema::anual::Acao;
using schema::anual::Acoes2014;
using schema::anual::AplicarEmGrupos;
using schema::anual::Atualizacao2014;
using schema::anual::Tipo;

// Cuts the definition at its first space and raises the name to upper case, so "ctobs varchar(80)"
// would give "CTOBS". The keys built from it must equal those that Colunas reads from the
// catalogue.
QString Campo2014(const Acao& a) { return QString(a.definicao).section(' ', 0, 0).toUpper(); }

TEST(Passo2014Lista, ColunasCriadoresTamanhosCarimbosESentinelaPorUltimo)
{
    const auto& acoes = Acoes2014();
    std::set<QString> colunas, tabelas, criadores, carimbos;
    std::set<int> numeros;
    int pedidos = 0, tamanhos = 0, descritas = 0;
    std::map<QString, std::size_t> posicao;
    for (std::size_t i = 0; i < acoes.size(); ++i) {
        const Acao& a = acoes[i];
        if (a.numero)
            numeros.insert(a.numero);
        // Requests are the plain column rows alone here; a block row with a definition is not
        // counted, unlike in the 2013 list.
        if (a.tipo == Tipo::Coluna) {
            ++pedidos;
            colunas.insert(QString(a.tabela) + "." + Campo2014(a));
            tabelas.insert(a.tabela);
            posicao[QString(a.tabela) + "." + Campo2014(a)] = i;
            if (*a.descricao)
                ++descritas;
        }
        if (a.tipo == Tipo::Tamanho)
            ++tamanhos;
        if (a.tipo == Tipo::Carimbos)
            carimbos.insert(a.tabela);
        if (a.tipo == Tipo::Criador) {
            criadores.insert(a.nome);
            posicao[a.nome] = i;
        }
    }
    // Equal counts of rows and of distinct keys show that no column appears twice in the list.
    EXPECT_EQ(pedidos, 145);
    EXPECT_EQ(colunas.size(), 145u);
    EXPECT_EQ(tabelas.size(), 43u);
    EXPECT_EQ(criadores.size(), 19u);
    EXPECT_EQ(tamanhos, 7);
    // Comparing whole sets catches a missing table as well as an extra one, while the order of the
    // rows plays no part.
    EXPECT_EQ(carimbos, (std::set<QString>{"ACEC1101", "AUGC0501", "AUGC0301", "AUGC0901", "ACEC11LP", "ACEC11LPIT",
                                           "ACEC11CK", "ACEC11PF", "AUGC01USER"}));
    EXPECT_EQ(numeros.size(), 16u);
    EXPECT_EQ(QString(acoes.back().tabela) + "." + Campo2014(acoes.back()), "AUGC0901.BCCNABSEGMENTOR");
    EXPECT_STREQ(acoes.back().descricao, "Popular segmento R do Banrisul 240");
    // the tables come before their columns; the freight apportionment right after its column
    for (const auto& [criador, coluna] : std::vector<std::pair<const char*, const char*>>{
             {"CriarTabelaAUGC02HL", "AUGC02HL.HLLOCAL"}, {"CriarTabelaContagem", "ACEM16CT.CTSTATUS"},
             {"CriarTabelaContagemDetalhe", "ACEM16CTDT.CTDTOBS"}, {"CriarTabelaACEC11LP", "ACEC11LP.RACODIGOSUBRAMO"},
             {"CriarTabelaCorreiosWebCommerce", "AUGC80ECIC.FOCODIGO"}, {"CriarTabelaAUGC09CL", "AUGC09CL.BCCLBASEDESCONTO"},
             {"CriarTabelaACRC50FAIT", "ACRC50FAIT.ID"}, {"CriarTabelaACEC11PF", "ACEC11PF.PFPERCENTUAL"},
             {"CriarTabelaAUGC01USER", "AUGC01USER.USERGRUPO"}})
        EXPECT_LT(posicao[criador], posicao[coluna]) << criador;
    EXPECT_EQ(posicao["AtualizaTriggerRateioFreteAVEC8501"], posicao["AVEC85IT.VEITFRETERATEADO"] + 1);
    const auto lp = std::find_if(acoes.begin(), acoes.end(), [](const Acao& a) {
        return QString(a.tabela) == "ACEC11LP" && Campo2014(a) == "RACODIGOSUBRAMO";
    });
    // Without a matching row the iterator is end(), which must not be dereferenced, so the test
    // stops here before reading the definition.
    ASSERT_NE(lp, acoes.end());
    EXPECT_TRUE(QString(lp->definicao).endsWith("VARCHAR(33)"));
}

TEST(Passo2014Lista, LugarDepoisDe2013)
{
    const auto& passos = RegistroPassos::Instancia().Passos();
    auto pos = [&](const char* n) {
        for (std::size_t i = 0; i < passos.size(); ++i)
            if (passos[i].nome == n)
                return int(i);
        return -1;
    };
    // Equality, not "less than", means that a step registered between two of these years makes the
    // test fail.
    EXPECT_EQ(pos("Atualizacao2014"), pos("Atualizacao2013") + 1);
    EXPECT_EQ(pos("Atualizacao2015"), pos("Atualizacao2014") + 1);
}

// Tests start from the base-only database of their dialect and compare snapshots of the catalogue,
// taken by Colunas before and after the step, to tell what the step itself added.
class Passo2014 : public BancoEsquema {
protected:
    void SetUp() override { AbrirCopia(BaseSo(Dialeto())); }
    void Reabrir() { BancoEsquema::Reabrir(BaseSo(Dialeto())); }
    // The chain's steps before 2014, as an unforced run gives them (a copy of the database they make).
    void CadeiaAte2014() { CadeiaAntesDe("Atualizacao2014"); }
    // What the catalogue says of one column: the Firebird type code, the length in characters,
    // which is 0 for types without one, and the stored description.
    struct Real {
        int tipo = 0, caracteres = 0;
        QString descricao;
    };
    // Maps "TABLE.COLUMN" to the catalogue's data. Names are trimmed because the system tables pad
    // them with blanks, nulls become 0 or empty text, and system columns are left out. The loop
    // reads the cells by position, so the order of the selected values must stay as it is.
    std::map<QString, Real> Colunas()
    {
        std::map<QString, Real> m;
        for (const QStringList& l : Celulas(
                 "select trim(rf.rdb$relation_name) || '.' || trim(rf.rdb$field_name), f.rdb$field_type,"
                 " coalesce(f.rdb$character_length, 0), cast(coalesce(rf.rdb$description, '') as varchar(1000))"
                 " from rdb$relation_fields rf join rdb$fields f on f.rdb$field_name = rf.rdb$field_source"
                 " where coalesce(rf.rdb$system_flag, 0) = 0", ""))
            m[l[0]] = Real{l[1].toInt(), l[2].toInt(), l[3]};
        return m;
    }
    int Erros() { return Inteiro("select count(*) from ARQLOGEXCEPT"); }
    QString TextoDosErros()
    {
        return Linhas("select EXCPROCEDIMENTO, cast(substring(EXCEXCECAO from 1 for 400) as varchar(400)) from ARQLOGEXCEPT", "\n");
    }
};

TEST_P(Passo2014, BaseAntigaChegaAoLayoutDe2014)
{
    CadeiaAte2014();
    // The sentinel must still be missing, otherwise the unforced run would have nothing to do and
    // the comparisons below would be empty of meaning.
    ASSERT_FALSE(e().VerificaExistenciaTabelaCampo("AUGC0901", "BCCNABSEGMENTOR"));
    const auto antes = Colunas();
    const int erros = Erros();
    rastro.clear();
    Atualizacao2014(e(), false);
    e().CommitRetaining();
    const auto depois = Colunas();
    QStringList faltam, semDescricao;
    for (const Acao& a : Acoes2014()) {
        if (a.tipo != Tipo::Coluna)
            continue;
        const QString chave = QString(a.tabela) + "." + Campo2014(a);
        auto it = depois.find(chave);
        if (it == depois.end()) {
            faltam << chave;
            continue;
        }
        // Descriptions are checked just for columns that this run added, since an existing column
        // keeps the text it had. The catalogue holds them without accents, so the expected text
        // passes through RemoveAcento first.
        if (!antes.count(chave) && it->second.descricao != RemoveAcento(a.descricao))
            semDescricao << chave + " '" + it->second.descricao + "'";
    }
    EXPECT_EQ(faltam, QStringList{});
    EXPECT_EQ(semDescricao, QStringList{});
    // what the run added to the tables that were there is the listing's missing part and the stamps' columns
    QStringList fora;
    std::set<QString> pedidas, tabelasAntes;
    for (const Acao& a : Acoes2014())
        if (a.tipo == Tipo::Coluna)
            pedidas.insert(QString(a.tabela) + "." + Campo2014(a));
    for (const auto& [chave, r] : antes)
        tabelasAntes.insert(chave.section('.', 0, 0));
    for (const auto& [chave, r] : depois) {
        const QString campo = chave.section('.', 1);
        // A column is out of place when it is new, its table was there before, no row requests it
        // and it is not a stamp. A new UGINSERIDOREG in an old table passes; a new column of a
        // table that the run created is not judged, as the table's creator brings columns of its
        // own.
        if (!antes.count(chave) && tabelasAntes.count(chave.section('.', 0, 0)) && !pedidas.count(chave)
            && campo != "UGINSERIDOREG" && campo != "UGMODIFICADOREG")
            fora << chave;
    }
    EXPECT_EQ(fora, QStringList{});
    EXPECT_EQ(depois.at("ACRC5001.CRDATACOMPETENCIA").tipo, 35);
    EXPECT_EQ(depois.at("ACEC11PD.PDVALIDADEFINAL").tipo, 35);
    EXPECT_EQ(depois.at("ACEC11PF.PFID").caracteres, 2);
    // The same column name has two widths, 33 here and 3 in AUGC0301, which is why the keys carry
    // the table name too.
    EXPECT_EQ(depois.at("ACEC11LP.RACODIGOSUBRAMO").caracteres, 33);
    EXPECT_EQ(depois.at("AUGC0301.RACODIGOSUBRAMO").caracteres, 3);
    // At least this wide is enough: a column that was already longer must not be shortened, so the
    // check is a minimum and not an equality.
    EXPECT_GE(depois.at("ACRC50FAIT.FAITCRNUMERODOCUMENTO").caracteres, 7);
    EXPECT_GE(depois.at("AUGC0901.BCCNABMENSAGEM1").caracteres, 80);
    EXPECT_EQ(depois.at("ACEM1401.MENOTAAVULSA").descricao, RemoveAcento("Identifica se a nota é avulsa ou não - Sim ou Nao"));
    EXPECT_TRUE(depois.at("ACEM1401.MENOTAAVULSA").descricao.startsWith("Identifica se a nota e avulsa ou nao"));
    // Firebird's CONTAINING ignores letter case. One matching trigger is enough to show that the
    // stamps reached this table; their number is not fixed.
    EXPECT_EQ(Inteiro("select count(*) from rdb$triggers where rdb$relation_name = 'AUGC01USER'"
                      " and rdb$trigger_name containing 'REG'") >= 1, true);
    EXPECT_EQ(rastro.filter(QRegularExpression("^\\[Atualizacao2014\\] ")).value(0), "[Atualizacao2014] ***INICIO");
    EXPECT_EQ(Erros(), erros) << TextoDosErros().toStdString();
}

TEST_P(Passo2014, SegundaRodadaNaoMudaNada)
{
    // the first run, made once per build
    FeitoUmaVez("inteira2014", [this] {
        CadeiaAte2014();
        Atualizacao2014(e(), false);
        e().CommitRetaining();
    });
    const QStringList antes = MetadadosDoModelo();
    const int erros = Erros();
    rastro.clear();
    Atualizacao2014(e(), false);
    // Just the opening and closing lines are expected: with the sentinel in place, an unforced run
    // leaves the list alone.
    EXPECT_EQ(rastro.filter(QRegularExpression("^\\[Atualizacao2014\\] ")),
              (QStringList{"[Atualizacao2014] ***INICIO", "[Atualizacao2014] ***FIM"}));
    Atualizacao2014(e(), true);
    e().CommitRetaining();
    Novo();
    EXPECT_EQ(Diferenca(antes, Metadados()), QStringList{});
    EXPECT_EQ(Erros(), erros) << TextoDosErros().toStdString();
}

TEST_P(Passo2014, RodadaInterrompidaTerminaNaProximaConexao)
{
    // the uninterrupted run, made once per build
    FeitoUmaVez("inteira2014", [this] {
        CadeiaAte2014();
        Atualizacao2014(e(), false);
        e().CommitRetaining();
    });
    const QStringList inteira = MetadadosDoModelo();
    const std::size_t meio = Acoes2014().size() / 2;

    Reabrir();
    CadeiaAte2014();
    // Stops the run with an exception at the first index at or beyond the middle. The rows before
    // it are then committed, the sentinel in the last row is still missing, and the next run has
    // to complete the layout.
    EXPECT_THROW(AplicarEmGrupos(e(), Acoes2014(), [&](std::size_t i) {
                     if (i >= meio)
                         throw std::runtime_error("connection lost");
                 }),
                 std::runtime_error);
    e().CommitRetaining();
    EXPECT_FALSE(e().VerificaExistenciaTabelaCampo("AUGC0901", "BCCNABSEGMENTOR"));
    Novo();
    Atualizacao2014(e(), false);
    e().CommitRetaining();
    Novo();
    // Diferenca lists the lines in which two snapshots differ, so an empty list means equal
    // layouts and a failure prints what is different.
    EXPECT_EQ(Diferenca(inteira, Metadados()), QStringList{});
}

// One run for dialect 1 and one for dialect 3, because DATE and similar types are stored
// differently in the two.
INSTANTIATE_TEST_SUITE_P(Dialetos, Passo2014, ::testing::Values(1, 3),
                         [](const auto& i) { return "dialeto" + std::to_string(i.param); });

} // namespace teste::passo2014
