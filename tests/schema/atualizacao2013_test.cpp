// The 2013 step: its list, a base-only database brought to its layout, a second run, a run cut short, the
// master-only column and a new database.
#include "BancoEsquema.h"
#include "schema/base/Base.h"
#include "schema/upgrade/Atualizacao.h"
#include "schema/upgrade/PassosAnuais.h"
#include "support/ModeloNovoBanco.h"
#include "support/TestDatabase.h"
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>
#include <QString>
#include <QStringList>

using namespace schema;

namespace teste::passo2013 {

using schema::anual::Acao;
using schema::anual::Acoes2013;
using schema::anual::AplicarEmGrupos;
using schema::anual::Atualizacao2013;
using schema::anual::Tipo;

// The definition text begins with the column name, so the part before the first space is that
// name; "cldata date" would give "CLDATA". Upper case matters because the catalogue queries below
// compare names literally.
QString Campo2013(const Acao& a) { return QString(a.definicao).section(' ', 0, 0).toUpper(); }
// A block counts as a column request only if its definition text is not empty. The first character
// is read directly, so the pointer must not be null; an empty string is the way to say that the
// block asks for no column.
bool Pede2013(const Acao& a) { return a.tipo == Tipo::Coluna || (a.tipo == Tipo::Bloco && *a.definicao); }

TEST(Passo2013Lista, ColunasAcoesESentinelaPorUltimo)
{
    const auto& acoes = Acoes2013();
    std::set<QString> colunas, tabelas, criadores;
    std::set<int> numeros;
    int pedidos = 0, tamanhos = 0;
    // One map holds the row index under two kinds of key, "TABLE.COLUMN" for requests and the
    // plain name for creators. Lookups go by exact spelling, and operator[] answers 0 for a key
    // never stored, so the names used below must follow a rename in the list.
    std::map<QString, std::size_t> posicao;
    for (std::size_t i = 0; i < acoes.size(); ++i) {
        const Acao& a = acoes[i];
        // Rows numbered 0 stay out of the set, because a 0 in it would become the lowest number
        // and break the checks for 1 to 20.
        if (a.numero)
            numeros.insert(a.numero);
        if (Pede2013(a)) {
            ++pedidos;
            colunas.insert(QString(a.tabela) + "." + Campo2013(a));
            tabelas.insert(a.tabela);
            posicao[QString(a.tabela) + "." + Campo2013(a)] = i;
        }
        if (a.tipo == Tipo::Tamanho)
            ++tamanhos;
        if (a.tipo == Tipo::Criador) {
            criadores.insert(a.nome);
            posicao[a.nome] = i;
        }
    }
    // Rows and distinct table and column pairs both come to 138, so no column is requested twice;
    // a repeat would raise the first count and leave the second as it was.
    EXPECT_EQ(pedidos, 138);
    EXPECT_EQ(colunas.size(), 138u);
    EXPECT_EQ(tabelas.size(), 38u);
    EXPECT_EQ(tamanhos, 7);
    // Twenty distinct whole numbers whose lowest is 1 and highest is 20 can only be 1 to 20
    // without a gap.
    EXPECT_EQ(numeros.size(), 20u);
    EXPECT_EQ(*numeros.begin(), 1);
    EXPECT_EQ(*numeros.rbegin(), 20);
    EXPECT_EQ(criadores.size(), 18u);     // 15 creators and the 3 card-brand triggers; 4 more inside blocks
    // The column of the last row is the sentinel that the database tests look for. It has to stay
    // last: a run cut earlier then leaves it missing, and the next unforced run still has work to
    // do.
    EXPECT_EQ(Campo2013(acoes.back()), "VEENVIOUEMAILSIT");
    EXPECT_EQ(QString(acoes.back().tabela), "AVEC8501");
    EXPECT_EQ(Campo2013(acoes[acoes.size() - 2]), "CLLCCODIGO");
    // the tables come before the columns that need them
    EXPECT_LT(posicao["CriarTabelaACEM14VL"], posicao["ACEM14VL.VLQTDVOLUME"]);
    EXPECT_LT(posicao["CriarTabelaCotacaoCompraSimples"], posicao["ACOC8001CO.SONUMEROSOLICITACAO"]);
    EXPECT_LT(posicao["CriarTabelaAUGC03CLLC"], posicao["AUGC0301.CLLCCODIGO"]);
    EXPECT_LT(posicao["EA.AV_BANDEIRA"], posicao["CriarTriggerTR_RECEBER_BANDEIRA_INSERT"]);
    EXPECT_LT(posicao["CriarTabelasControlesPagamento"], posicao["CriarTriggerTR_RECEBER_BANDEIRA_INSERT"]);
    // Equality with + 1 pins the trigger to the row directly behind AUGC70FT.FTLINK, where a plain
    // "less than" would let other rows slip in between.
    EXPECT_EQ(posicao["CriarTriggerTR_RECEBER_BANDEIRA_INSERT"], posicao["AUGC70FT.FTLINK"] + 1);
}

TEST(Passo2013Lista, RegistradoEntre2012E2014)
{
    const auto& passos = RegistroPassos::Instancia().Passos();
    auto pos = [&](const char* n) {
        for (std::size_t i = 0; i < passos.size(); ++i)
            if (passos[i].nome == n)
                return int(i);
        return -1;
    };
    // An unregistered name has position -1, so a missing Atualizacao2013 fails here, as no
    // position lies below -1.
    EXPECT_LT(pos("Atualizacao2012ouMenos"), pos("Atualizacao2013"));
    EXPECT_EQ(pos("Atualizacao2014"), pos("Atualizacao2013") + 1);
}


// Opens a copy of the base-only database for each dialect and reads the result from Firebird's
// system tables. Tests start before the yearly steps, so they call CadeiaAte2013 first and only
// then run the step under test.
class Passo2013 : public BancoEsquema {
protected:
    void SetUp() override { AbrirCopia(BaseSo(Dialeto())); }
    // This overload hides the base class function of the same name, so the call inside needs the
    // class qualifier; unqualified, it would find this version, which takes no argument, and not
    // compile.
    void Reabrir() { BancoEsquema::Reabrir(BaseSo(Dialeto())); }

    // The chain's steps before 2013, as an unforced run gives them (a copy of the database they make).
    void CadeiaAte2013() { CadeiaAntesDe("Atualizacao2013"); }
    // Without a column it asks for the table, otherwise for the column. System table names are
    // blank-padded, which SQL comparison ignores, so no trim is needed; letter case does count, so
    // callers pass upper case.
    bool Existe(const QString& tabela, const QString& campo = {})
    {
        if (campo.isEmpty())
            return Inteiro(QString("select count(*) from rdb$relations where rdb$relation_name = '%1'").arg(tabela)) == 1;
        return Inteiro(QString("select count(*) from rdb$relation_fields where rdb$relation_name = '%1'"
                               " and rdb$field_name = '%2'").arg(tabela, campo)) == 1;
    }
    // A column's type is not in its own catalogue row: rdb$field_source names the domain in
    // rdb$fields, and the numeric code is read there. A timestamp gives 35.
    int TipoDe(const QString& tabela, const QString& campo)
    {
        return Inteiro(QString("select f.rdb$field_type from rdb$relation_fields rf join rdb$fields f"
                               " on f.rdb$field_name = rf.rdb$field_source where rf.rdb$relation_name = '%1'"
                               " and rf.rdb$field_name = '%2'").arg(tabela, campo));
    }
    // Tests compare this count with one taken before the step, so errors logged by earlier steps
    // of the chain do not disturb the result.
    int Erros() { return Inteiro("select count(*) from ARQLOGEXCEPT"); }
    QString TextoDosErros()
    {
        return Linhas("select EXCPROCEDIMENTO, cast(substring(EXCEXCECAO from 1 for 400) as varchar(400)) from ARQLOGEXCEPT", "\n");
    }
    // Every requested column of a table that exists is there.
    QStringList Faltam()
    {
        // Tables that do not exist are skipped without a word, so an empty list alone does not
        // prove that the step created its tables; the layout test names those separately.
        QStringList f;
        for (const Acao& a : Acoes2013())
            if (Pede2013(a) && Existe(a.tabela) && !Existe(a.tabela, Campo2013(a)))
                f << QString(a.tabela) + "." + Campo2013(a);
        return f;
    }
};

TEST_P(Passo2013, BaseAntigaChegaAoLayoutDe2013)
{
    CadeiaAte2013();
    // With the sentinel already present the unforced run below would do nothing and the test would
    // prove nothing, hence the assertion that stops it here.
    ASSERT_FALSE(Existe("AVEC8501", "VEENVIOUEMAILSIT"));
    const int erros = Erros();
    rastro.clear();
    Atualizacao2013(e(), false);
    // Firebird completes schema changes at commit, so the catalogue is inspected after this call
    // and not before.
    e().CommitRetaining();
    EXPECT_EQ(Faltam(), QStringList{});
    for (const char* t : {"ACEM14VL", "ACOC8001CO", "AUGC03CLLC", "AUGC80SPSLTR", "ACEC16NCNT", "AUGC05FORO"})
        EXPECT_TRUE(Existe(t)) << t;
    EXPECT_TRUE(Existe("AVEC8501", "VEENVIOUEMAILSIT"));
    EXPECT_TRUE(Existe("ACEM1401", "MENFEFORMAEMISSAO")) << "the master user's run";
    // DATE reaches dialect 3 as TIMESTAMP (35); dialect 1's DATE is a timestamp too
    for (const auto& [t, c] : std::vector<std::pair<const char*, const char*>>{
             {"AUGC0301", "CLDATACADASTRO"}, {"EA", "UGDATAVERSAO"}, {"AVEC85ITDS", "ITDATA"},
             {"ALFM20NF", "FMNFDOCARRECREFDTPAGT"}, {"AUGC39CI", "MEDATA"}})
        if (Existe(t)) {
            EXPECT_EQ(TipoDe(t, c), 35) << t << "." << c;
        }
    EXPECT_EQ(Valor("select f.rdb$character_length from rdb$relation_fields rf join rdb$fields f on f.rdb$field_name"
                    " = rf.rdb$field_source where rf.rdb$relation_name = 'ACPC6001' and rf.rdb$field_name = 'PGCNABCODBARRAS'"),
              "48");
    EXPECT_EQ(Linhas("select trim(rdb$trigger_name) from rdb$triggers where rdb$trigger_name in ('TR_AUGC3701UGINSERIDO',"
                     " 'TR_CCMODIFICASALVO', 'TR_AUGC19CCUGINSERIDO') order by 1"),
              "TR_AUGC19CCUGINSERIDO, TR_AUGC3701UGINSERIDO, TR_CCMODIFICASALVO");
    // the card-brand triggers wait for the cash forecast's type, which a later step brings
    ASSERT_FALSE(Existe("ACXC94XP", "XPTIPO"));
    EXPECT_EQ(rastro.filter("ACXC94XP.XPTIPO inexistente").size(), 3);
    EXPECT_EQ(Inteiro("select count(*) from rdb$triggers where rdb$trigger_name starting with 'TR_BANDEIRA_'"), 0);
    EXPECT_EQ(Inteiro("select count(*) from rdb$indices where rdb$index_name = 'UNMEDUMVISUALIZAX'"), 1);
    for (const char* p : {"SPCUSTOMEDIO", "SP_ACRC5001_DATABASE"})
        EXPECT_EQ(Inteiro(QString("select count(*) from rdb$procedures where rdb$procedure_name = '%1'").arg(p)), 1) << p;
    EXPECT_TRUE(avisos.contains("Trigger criado TR_AUGC3701UGINSERIDO!")) << avisos.join("\n").toStdString();
    EXPECT_TRUE(avisos.contains("Triggers do AUGC19CC criadas!"));
    // value(0) gives an empty string when no line matches, so a missing trace shows up as a failed
    // comparison and not as an index out of range.
    EXPECT_EQ(rastro.filter(QRegularExpression("^\\[Atualizacao2013\\] ")).value(0), "[Atualizacao2013] ***INICIO");
    EXPECT_EQ(Erros(), erros) << TextoDosErros().toStdString();

    // the insert stamp of the analytical accounts fills itself
    copia->Exec("insert into AUGC19CC (CCCODIGO) values (9001)");
    EXPECT_EQ(Inteiro("select count(*) from AUGC19CC where CCCODIGO = 9001 and UGINSERIDO is not null"
                      " and UGMODIFICADO is not null"), 1);
}

TEST_P(Passo2013, SegundaRodadaNaoMudaNada)
{
    // the first run, made once per build
    FeitoUmaVez("inteira2013", [this] {
        CadeiaAte2013();
        Atualizacao2013(e(), false);
        e().CommitRetaining();
    });
    const QStringList antes = MetadadosDoModelo();
    const int erros = Erros();
    rastro.clear();
    avisos.clear();
    Atualizacao2013(e(), false);
    EXPECT_EQ(rastro.filter(QRegularExpression("^\\[Atualizacao2013\\] ")),
              (QStringList{"[Atualizacao2013] ***INICIO", "[Atualizacao2013] ***FIM"}));
    EXPECT_TRUE(rastro.filter("CriarCampoTabela").isEmpty());
    // The forced run goes through the list although the sentinel is there, so it shows that the
    // rows themselves leave existing objects alone, which the unforced run above cannot show.
    Atualizacao2013(e(), true);
    e().CommitRetaining();
    Novo();
    EXPECT_EQ(Metadados(), antes);
    EXPECT_TRUE(avisos.isEmpty()) << avisos.join("\n").toStdString();
    EXPECT_EQ(Erros(), erros) << TextoDosErros().toStdString();
}

// A run cut short after any row: the next connection's run ends where an uninterrupted one does.
TEST_P(Passo2013, RodadaInterrompidaTerminaNaProximaConexao)
{
    // the uninterrupted run, made once per build
    FeitoUmaVez("inteira2013", [this] {
        CadeiaAte2013();
        Atualizacao2013(e(), false);
        e().CommitRetaining();
    });
    const QStringList inteira = MetadadosDoModelo();
    const std::size_t meio = Acoes2013().size() / 2;

    Reabrir();
    CadeiaAte2013();
    // The cut uses >= and not ==, so it happens at the first index from the middle on that the
    // callback receives, even if the middle index itself is never passed.
    EXPECT_THROW(AplicarEmGrupos(e(), Acoes2013(), [&](std::size_t i) {
                     if (i >= meio)
                         throw std::runtime_error("connection lost");
                 }),
                 std::runtime_error);
    // Keeps the work done before the cut, so the next connection really meets a half-finished
    // layout and not the untouched one.
    e().CommitRetaining();
    EXPECT_FALSE(Existe("AVEC8501", "VEENVIOUEMAILSIT"));
    Novo();
    Atualizacao2013(e(), false);
    e().CommitRetaining();
    EXPECT_EQ(Metadados(), inteira);
}

// A common user who may alter tables completes the step without the master's column; the master's forced
// run adds it later.
TEST_P(Passo2013, UsuarioComumDeixaAFormaDeEmissaoAoMestre)
{
    CadeiaAte2013();
    ASSERT_FALSE(Existe("ACEM1401", "MENFEFORMAEMISSAO"));
    for (const char* g : {"grant alter any table to JOAO", "grant create table to JOAO", "grant create sequence to JOAO",
                          "grant create procedure to JOAO", "grant alter any procedure to JOAO"})
        copia->Exec(g);
    auto joao = copia->NewConnection();
    joao->Params = {"user_name=JOAO", "lc_ctype=ISO8859_1"};
    joao->Open();
    {
        Contexto c;
        c.Database1 = joao.get();
        c.iDialetoDB = Dialeto();
        c.IbUserName = "JOAO";
        Esquema ej(c);
        ASSERT_FALSE(ej.UsuarioMestre());
        Atualizacao2013(ej, false);
        ej.CommitRetaining();
    }
    joao->Close();
    Novo();
    EXPECT_TRUE(Existe("AVEC8501", "VEENVIOUEMAILSIT"));
    EXPECT_FALSE(Existe("ACEM1401", "MENFEFORMAEMISSAO"));
    Atualizacao2013(e(), false);
    EXPECT_FALSE(Existe("ACEM1401", "MENFEFORMAEMISSAO")) << "the sentinel closes the unforced step";
    Atualizacao2013(e(), true);
    e().CommitRetaining();
    EXPECT_TRUE(Existe("ACEM1401", "MENFEFORMAEMISSAO"));
}

// Runs the tests of the fixture once for each SQL dialect. The generated suffix, such as
// "dialeto3", must be unique and made of letters, digits or underscores, or GoogleTest rejects it.
INSTANTIATE_TEST_SUITE_P(Dialetos, Passo2013, ::testing::Values(1, 3),
                         [](const auto& i) { return "dialeto" + std::to_string(i.param); });

} // namespace teste::passo2013
