// The sibling modules' steps: their registration and lists, a base-only database brought through them, a
// second run, rows kept by their conversions, their gates and a common user.
#include "BancoEsquema.h"
#include "schema/upgrade/Atualizacao.h"
#include "schema/upgrade/PassosModulos.h"
#include "schema/upgrade/PassosAnuais.h"
#include <QRegularExpression>
#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>
#include <QString>
#include <QStringList>

using namespace schema;

namespace teste::modulos {

using schema::anual::Tipo;
using schema::modulos::Acao;

// The column name is the text before the first space, so a definition that starts "x varchar(10)"
// gives "X". The upper case matters because the catalogue queries below compare names exactly.
QString CampoModulo(const Acao& a) { return QString(a.definicao).section(' ', 0, 0).toUpper(); }
// A block counts as a column request only when its definition isn't the empty string. The text is
// dereferenced to find out, so a block's definition must never be null.
bool PedeColunaModulo(const Acao& a) { return a.tipo == Tipo::Coluna || (a.tipo == Tipo::Bloco && *a.definicao); }

// The order is part of the contract: the list test compares this array with the modules' table
// index by index, and Modulos() runs the steps in this order.
const char* const PASSOS[] = {"AtualizacaoDataTRA", "AtualizacaoDataAuto", "AtualizacaoDataPat", "AtualizacaoDataCTE",
                              "AtualizacaoDataMDFE", "AtualizacaoDataPRO", "AtualizacaoDataTec", "AtualizacaoDataTecCont"};

// The match is exact and case-sensitive, and an unknown name gives nullptr, which Passo() relies
// on to keep the registry's own functions. The result points at the table's entry, so it must not
// be kept longer than the table.
const schema::modulos::EtapaModulo* EtapaDe(const QString& nome)
{
    for (const auto& m : schema::modulos::EtapasModulos())
        if (nome == m.nome)
            return &m;
    return nullptr;
}

// The bodies, in the chain's order between 2012 and 2013 (the fixed list holds their places and sentinels).
TEST(PassosModulosLista, CorposNaOrdemDaCadeia)
{
    // Steps of other stages are left out first, so "next position" below means next within the
    // chain, whatever else the registry holds between two chain steps.
    std::vector<QString> cadeia;
    for (const auto& p : RegistroPassos::Instancia().Passos())
        if (p.etapa == Etapa::Cadeia)
            cadeia.push_back(p.nome);
    // A name missing from the chain gets cadeia.size(), one past the last valid position, and not
    // -1.
    auto pos = [&](const QString& n) { return std::find(cadeia.begin(), cadeia.end(), n) - cadeia.begin(); };
    auto anterior = pos("Atualizacao2012ouMenos");
    // An ASSERT, because the loop indexes the modules' table up to the length of PASSOS.
    ASSERT_EQ(schema::modulos::EtapasModulos().size(), std::size(PASSOS));
    for (std::size_t i = 0; i < std::size(PASSOS); ++i) {
        const auto& m = schema::modulos::EtapasModulos()[i];
        EXPECT_STREQ(m.nome, PASSOS[i]);
        // Each step must directly follow the one before it. If Atualizacao2012ouMenos were at 40,
        // the eight steps would have to be at 41 to 48 and Atualizacao2013 at 49; a step slipped
        // in between breaks the row.
        EXPECT_EQ(pos(m.nome), anterior + 1) << m.nome;
        anterior = pos(m.nome);
        EXPECT_TRUE(m.corpo) << m.nome;
    }
    EXPECT_EQ(pos("Atualizacao2013"), anterior + 1);
    EXPECT_TRUE(EtapaDe("AtualizacaoDataTRA")->antes);
    EXPECT_TRUE(EtapaDe("AtualizacaoDataTec")->antes);
    EXPECT_TRUE(EtapaDe("AtualizacaoDataTec")->portao);
    EXPECT_TRUE(EtapaDe("AtualizacaoDataTecCont")->portao);
}

TEST(PassosModulosLista, ContagensDasListas)
{
    // One expectation per list. The list is held as a function pointer, so it is built or fetched
    // only when the loop calls it.
    struct Caso {
        const char* passo;
        const std::vector<Acao>& (*acoes)();
        std::size_t colunas;
        std::size_t criadores;
        std::size_t carimbos;
        const char* ultima;      // the sentinel, or the last column
    };
    const Caso casos[] = {
        {"TRA", &schema::modulos::AcoesTRA, 33, 0, 0, "ACVC03TC.TCDATAENTREGA"},
        {"Auto", &schema::modulos::AcoesAuto, 65, 16, 0, "ARRAS.FOVENDEDOR"},
        {"Pat", &schema::modulos::AcoesPat, 25, 1, 0, "AAFC83PI.PISPEDCIAPPARCELAS"},
        {"CTE", &schema::modulos::AcoesCTE, 164, 9, 0, "ACVC03TCVP.VALOR"},
        {"MDFE", &schema::modulos::AcoesMDFE, 70, 0, 0, "ACVC03MC.TCSEQEVENTO"},
        {"PRO", &schema::modulos::AcoesPRO, 57, 0, 5, "AGPC10OPCM.OPCMRESERVA"},
        {"Tec", &schema::modulos::AcoesTec, 189, 0, 0, "AATC01AO.ANCODIGO"},      // with APGARANTIA
        {"TecCont", &schema::modulos::AcoesTecCont, 125, 0, 0, "AATC05ACIT.AECODIGO"},
    };
    for (const Caso& c : casos) {
        // Sets make these counts of distinct names: a column listed twice, say once as a column
        // and once in a block, counts once. `ultima` is kept apart because a set is sorted and
        // would lose the list's order.
        std::set<QString> colunas, criadores, carimbos;
        QString ultima;
        for (const Acao& a : c.acoes()) {
            if (PedeColunaModulo(a)) {
                colunas.insert(QString(a.tabela) + "." + CampoModulo(a));
                ultima = QString(a.tabela) + "." + CampoModulo(a);
            }
            // Creators are told apart by their own name and stamps by their table, so two stamp
            // actions on one table would count as one.
            if (a.tipo == Tipo::Criador)
                criadores.insert(a.nome);
            if (a.tipo == Tipo::Carimbos)
                carimbos.insert(a.tabela);
        }
        EXPECT_EQ(colunas.size(), c.colunas) << c.passo;
        EXPECT_EQ(criadores.size(), c.criadores) << c.passo;
        EXPECT_EQ(carimbos.size(), c.carimbos) << c.passo;
        EXPECT_EQ(ultima, c.ultima) << c.passo;
    }
    // the transport's sentinel is its second to last column
    const auto& tra = schema::modulos::AcoesTRA();
    // A vector this time, since position is what is tested: it keeps list order and repeats, and
    // takes plain column actions only, leaving blocks out.
    std::vector<QString> colunasTra;
    for (const Acao& a : tra)
        if (a.tipo == Tipo::Coluna)
            colunasTra.push_back(CampoModulo(a));
    EXPECT_EQ(colunasTra[colunasTra.size() - 2], "TATIPOPROPMDFE");
    // eight proposal values
    int propostas = 0;
    // Each bool adds 0 or 1. Unlike the sets above, this counts a repeated column twice, so a
    // duplicated proposal column would give 9 and fail.
    for (const Acao& a : schema::modulos::AcoesAuto())
        propostas += CampoModulo(a).startsWith("EVPROPOSTAVALOR");
    EXPECT_EQ(propostas, 8);
}

class PassosModulos : public BancoEsquema {
protected:
    // The base class's SetUp is replaced and not called: these tests start from a copy of the
    // base-only database in the dialect under test, on which no step has run yet.
    void SetUp() override { AbrirCopia(BaseSo(Dialeto())); }

    // The chain's steps before `ate`, as an unforced run gives them (a copy of the database they make).
    void CadeiaAte(const char* ate) { CadeiaAntesDe(ate); }
    // One step as the runner gives it (the modules' bodies from their own table).
    void Passo(const QString& nome, bool force)
    {
        // A failed ASSERT leaves only this helper, not the calling test, which goes on to its own
        // checks with the step not run.
        const schema::Passo* p = RegistroPassos::Instancia().Encontrar(nome);
        ASSERT_NE(p, nullptr);
        CorpoPasso corpo = p->corpo, antes = p->antes;
        PortaoPasso portao = p->portao;
        if (const auto* m = EtapaDe(nome)) {
            // The body and the prerequisite come from the modules' entry even when it has no
            // prerequisite. The gate is different: an entry without one keeps the gate of the
            // registry.
            corpo = m->corpo;
            antes = m->antes;
            if (m->portao)
                portao = m->portao;
        }
        // The prerequisite runs before the gate is asked and whether or not it is open, so the
        // gate already sees whatever the prerequisite changed.
        if (antes)
            antes(e(), force);
        // Force skips the gate without evaluating it. Otherwise the step's own gate decides, and a
        // step without one runs only while its sentinel column is missing; that is why a finished
        // step is passed over and an interrupted one is taken up again.
        if (corpo && (force || (portao ? portao(e()) : !e().VerificaExistenciaTabelaCampo(p->tabelaSentinela, p->campoSentinela))))
            corpo(e(), force);
        // Committed here so that the step's work is visible to other connections, such as the
        // direct statements the tests run through `copia`.
        e().CommitRetaining();
    }
    void Modulos(bool force)
    {
        for (const char* n : PASSOS)
            Passo(n, force);
        Novo();
    }
    // The chain up to the modules' steps and one unforced run of them, made once per build.
    void ModulosFeitos()
    {
        FeitoUmaVez("modulos", [this] {
            CadeiaAte("AtualizacaoDataTRA");
            Modulos(false);
        });
    }
    bool Existe(const QString& tabela, const QString& campo = {})
    {
        // With no field this asks for the relation alone. Names must arrive in upper case, as the
        // catalogue stores unquoted names; a lower-case one would simply be reported as absent.
        if (campo.isEmpty())
            return Inteiro(QString("select count(*) from rdb$relations where rdb$relation_name = '%1'").arg(tabela)) == 1;
        return Inteiro(QString("select count(*) from rdb$relation_fields where rdb$relation_name = '%1'"
                               " and rdb$field_name = '%2'").arg(tabela, campo)) == 1;
    }
    int TipoDe(const QString& tabela, const QString& campo)
    {
        // A column's type is not in rdb$relation_fields but in the domain it points to through
        // rdb$field_source, hence the join. The result is Firebird's numeric type code.
        return Inteiro(QString("select f.rdb$field_type from rdb$relation_fields rf join rdb$fields f"
                               " on f.rdb$field_name = rf.rdb$field_source where rf.rdb$relation_name = '%1'"
                               " and rf.rdb$field_name = '%2'").arg(tabela, campo));
    }
    int Tamanho(const QString& tabela, const QString& campo)
    {
        // This is the length in characters, not in bytes, so varchar(80) gives 80 whatever the
        // character set.
        return Inteiro(QString("select f.rdb$character_length from rdb$relation_fields rf join rdb$fields f"
                               " on f.rdb$field_name = rf.rdb$field_source where rf.rdb$relation_name = '%1'"
                               " and rf.rdb$field_name = '%2'").arg(tabela, campo));
    }
    // Tests take this count before the part they check and compare it afterwards, so rows left by
    // earlier steps of the chain don't fail them.
    int Erros() { return Inteiro("select count(*) from ARQLOGEXCEPT"); }
    QString TextoDosErros()
    {
        // Only the first 400 characters of each exception are kept; the text serves as a failure
        // message.
        return Linhas("select EXCPROCEDIMENTO, cast(substring(EXCEXCECAO from 1 for 400) as varchar(400)) from ARQLOGEXCEPT", "\n");
    }
    // Every column of the user's tables, "TABLE.COLUMN".
    std::set<QString> Colunas()
    {
        std::set<QString> c;
        // The catalogue pads names with blanks, so without the trims no "TABLE.COLUMN" text would
        // equal one built from the lists. A null system flag counts as a user's table, and views
        // come along as well.
        for (const QStringList& l : Celulas("select trim(rf.rdb$relation_name) || '.' || trim(rf.rdb$field_name)"
                                            " from rdb$relation_fields rf join rdb$relations r on r.rdb$relation_name"
                                            " = rf.rdb$relation_name where coalesce(r.rdb$system_flag, 0) = 0", ""))
            c.insert(l[0]);
        return c;
    }
    // The listed columns of tables that exist but lack them.
    QStringList Faltam()
    {
        // A listed column of a table that doesn't exist is not reported: the steps may leave such
        // tables alone. Several lists can name the same column, so repeats are removed before the
        // result is shown.
        QStringList f;
        for (const auto& pm : schema::modulos::PassosModulos())
            for (const Acao& a : pm.acoes())
                if (PedeColunaModulo(a) && Existe(a.tabela) && !Existe(a.tabela, CampoModulo(a)))
                    f << QString(a.tabela) + "." + CampoModulo(a);
        f.removeDuplicates();
        return f;
    }
};

TEST_P(PassosModulos, BaseAntigaChegaAosLayoutsDosModulos)
{
    CadeiaAte("AtualizacaoDataTRA");
    // Taken after the earlier chain and before anything of the modules, so that errors logged by
    // the prerequisites count against this test.
    const int erros = Erros();
    // the prerequisites run before the gates and have listings of their own
    for (const char* n : PASSOS)
        if (EtapaDe(n)->antes)
            EtapaDe(n)->antes(e(), false);
    e().CommitRetaining();
    Novo();
    // The snapshot comes after the prerequisites, so columns they add are not mistaken for
    // unlisted work of the modules. Modulos() calls them again later; anything new they made then
    // in an existing table would show up in the comparison.
    const std::set<QString> antes = Colunas();
    std::set<QString> tabelasAntes;
    for (const QString& c : antes)
        tabelasAntes.insert(c.section('.', 0, 0));
    // Cleared so that the trace check near the end sees only what Modulos() writes.
    rastro.clear();
    Modulos(false);
    EXPECT_EQ(Faltam(), QStringList{});
    // what the run made: the listed columns that were missing (a stamped table's two included), and the
    // columns of the tables it created
    std::set<QString> listadas;
    // A stamp action names just its table, so the two columns it stands for are added by hand: for
    // a table T these are T.UGINSERIDOREG and T.UGMODIFICADOREG.
    for (const auto& pm : schema::modulos::PassosModulos())
        for (const Acao& a : pm.acoes())
            if (PedeColunaModulo(a))
                listadas.insert(QString(a.tabela) + "." + CampoModulo(a));
            else if (a.tipo == Tipo::Carimbos)
                for (const char* c : {".UGINSERIDOREG", ".UGMODIFICADOREG"})
                    listadas.insert(QString(a.tabela) + c);
    QStringList foraDaListagem;
    // A column is reported when three things hold: it is new, its table was there before the run,
    // and no list names it. Columns of newly created tables are exempt because their creators
    // define them, not the column lists.
    for (const QString& c : Colunas())
        if (!antes.count(c) && tabelasAntes.count(c.section('.', 0, 0)) && !listadas.count(c))
            foraDaListagem << c;
    EXPECT_EQ(foraDaListagem, QStringList{});
    for (const char* t : {"AAFC80PF", "AAFC82PU", "AAFC84PZ", "AAFC86PE", "AAFC87PL", "AAFC89PP", "AAFC90PO", "AAFC91PB",
                          "AAFC91PT", "ACVC03TCUN", "ACVC03TCCE", "ACVC03TCOD", "ACVC03TCTO", "ACVC03TCVP", "ACVC03TCPP",
                          "ACVC03TCSC", "ACVC03TCOB", "ACVC03TCDA", "ACVC03MC", "ACVC03MCCD", "ACVC03MCDF", "ACVC03MCCV",
                          "ACVC03MCPE", "ACVC03MCRV", "ACVC03MCVP", "AATC05ACEV", "AATC10AB", "AATC11AJ", "AATC05ACITCO",
                          "AATC05CO", "AATC05FG", "AATC05ACCM", "ARRAS", "AUGC24EVRE"})
        EXPECT_TRUE(Existe(t)) << t;
    EXPECT_TRUE(avisos.contains(schema::modulos::AVISO_PATRIMONIO)) << avisos.join("\n").toStdString();
    for (const char* s : {"ACVC01TA.TATIPOPROPMDFE", "ARRAS.FOVENDEDOR", "AAFC83PI.PISPEDCIAPPARCELAS",
                          "ACVC03TCDA.TCDACODIGO", "AGPC10OPCM.OPCMRESERVA", "AATC01AO.ANCODIGO", "AATC05AC.TVCODIGO",
                          "AATC01AP.APGARANTIA", "AATC05ACIT.AECODIGO"})
        EXPECT_TRUE(Existe(QString(s).section('.', 0, 0), QString(s).section('.', 1))) << s;
    EXPECT_EQ(Inteiro("select count(*) from rdb$generators where rdb$generator_name in ('GEN_CTELOTE', 'GEN_ACITCODIGO')"), 2);
    // The expected key name has 05 where the table's name has 03. The test pins the name exactly
    // as created, so the two must not be brought into line here alone.
    EXPECT_EQ(Valor("select trim(rdb$constraint_name) from rdb$relation_constraints where rdb$relation_name = 'ACVC03TCTO'"
                    " and rdb$constraint_type = 'PRIMARY KEY'"), "PK_ACVC05TCTO");
    EXPECT_EQ(Inteiro("select count(*) from rdb$indices where rdb$index_name = 'ACVC03TCCETCCODIGOX'"), 1);
    EXPECT_EQ(Tamanho("AATC01AOIT", "AOITMODELO"), 80);
    EXPECT_EQ(Tamanho("ACVC03MCCV", "MCCVNOME"), 60);
    // DATE is a timestamp in both dialects (TIMESTAMP in dialect 3, the old DATE in dialect 1)
    for (const auto& [t, c] : std::vector<std::pair<const char*, const char*>>{
             {"ACVC03TC", "TCSUBSDATAEMISSAO"}, {"ACVC03MC", "MCDATAEMISSAO"}, {"ACVC03TCTO", "DATA_EMISSAO"}})
        EXPECT_EQ(TipoDe(t, c), 35) << t << "." << c;
    // the manifest's descriptions go in without accents
    EXPECT_EQ(Valor("select cast(rdb$description as varchar(200)) from rdb$relation_fields where rdb$relation_name"
                    " = 'ACVC03MC' and rdb$field_name = 'MCMCSITUACAO'"), RemoveAcento("Situação do Manifesto: C - Cancelado"));
    EXPECT_EQ(Valor("select cast(rdb$description as varchar(200)) from rdb$relations where rdb$relation_name = 'ACVC03MCVP'"),
              "Tabela que Referencia os Vales Pedagios do MDFe");
    // The prefix also covers the manifest's child tables, such as ACVC03MCCD and ACVC03MCVP. A
    // single accented letter anywhere in a column's description raises the count above 0.
    EXPECT_EQ(Inteiro("select count(*) from rdb$relation_fields where rdb$relation_name starting with 'ACVC03MC'"
                      " and rdb$description is not null and (cast(rdb$description as varchar(300)) similar to"
                      " '%[áéíóúãõâêôçÁÉÍÓÚÃÕÂÊÔÇ]%')"), 0);
    EXPECT_EQ(rastro.filter("[TfmAtualizacao.AtualizacaoDataTRA] ***INICIO").size(), 0) << "the test calls the bodies";
    EXPECT_EQ(Erros(), erros) << TextoDosErros().toStdString();
}

TEST_P(PassosModulos, SegundaRodadaNaoMudaNada)
{
    ModulosFeitos();
    // Read before the two extra runs; the final comparison is against the metadata after both.
    const QStringList antes = MetadadosDoModelo();
    const int erros = Erros();
    // Notices from the first, real run are not at issue here; from this point on none may appear.
    avisos.clear();
    // The two runs test different things. The unforced one relies on the gates being closed after
    // a complete run; the forced one goes past them into every body, so each body must find its
    // own work done and leave it alone.
    Modulos(false);
    Modulos(true);
    EXPECT_EQ(Diferenca(antes, Metadados()), QStringList{});
    EXPECT_TRUE(avisos.isEmpty()) << avisos.join("\n").toStdString();
    EXPECT_EQ(Erros(), erros) << TextoDosErros().toStdString();
}

TEST_P(PassosModulos, QuantidadesDasPecasSobrevivemAConversao)
{
    CadeiaAte("AtualizacaoDataTec");
    // If the chain had already added this column, the conversion would have nothing to do and the
    // row checks below would prove nothing.
    ASSERT_FALSE(Existe("AATC01AP", "APGARANTIA"));
    // Three rows for three cases: a fraction, a zero and a null. The expected text keeps them
    // apart as 2.50, 0.00 and "-", so the conversion may neither round the fraction away nor turn
    // a null into a zero.
    copia->Exec("insert into AATC01AP (AOCODIGO, AOITCODIGO, APSEQUENCIA, APQUANTIDADE) values (1, 1, 1, 2.5)");
    copia->Exec("insert into AATC01AP (AOCODIGO, AOITCODIGO, APSEQUENCIA, APQUANTIDADE) values (1, 1, 2, 0)");
    copia->Exec("insert into AATC01AP (AOCODIGO, AOITCODIGO, APSEQUENCIA, APQUANTIDADE) values (1, 1, 3, null)");
    Novo();
    Passo("AtualizacaoDataTec", false);
    Novo();
    EXPECT_TRUE(Existe("AATC01AP", "APGARANTIA"));
    // APAUX must not be left in the table once the conversion is over.
    EXPECT_FALSE(Existe("AATC01AP", "APAUX"));
    EXPECT_EQ(Linhas("select APSEQUENCIA, APQUANTIDADE from AATC01AP order by APSEQUENCIA"), "1 2.50, 2 0.00, 3 -");
}

TEST_P(PassosModulos, ModeloJaMaiorNaoReabreOPasso)
{
    ModulosFeitos();
    // The step itself gives this column 80 characters, so 100 stands for a database that someone
    // has widened further.
    copia->Exec("alter table AATC01AOIT alter AOITMODELO type varchar(100)");
    Novo();
    // The gate has to accept any length of at least 80. A test for exactly 80 would find 100
    // pending, reopen the step on every connection and try to shrink the column.
    EXPECT_FALSE(schema::modulos::PortaoTec(e()));
    // Unforced on purpose: force would skip the gate that this test is about.
    Passo("AtualizacaoDataTec", false);
    EXPECT_EQ(Tamanho("AATC01AOIT", "AOITMODELO"), 100);
}

TEST_P(PassosModulos, PortaoDosContratosAbreComQualquerTesteComTrabalho)
{
    ModulosFeitos();
    EXPECT_FALSE(schema::modulos::PortaoTecCont(e()));
    // block 2 alone, the first tail test alone, the second tail test alone
    for (const char* sql : {"alter table AATC05ACITCO drop PRCODIGO", "drop table AATC05ACCM",
                            "alter table AATC05ACIT drop AECODIGO"}) {
        // Each statement undoes one piece of a finished database. The step then repairs it and the
        // gate must close again, so the next statement starts from a complete state and opens the
        // gate by itself alone.
        copia->Exec(sql);
        Novo();
        EXPECT_TRUE(schema::modulos::PortaoTecCont(e())) << sql;
        Passo("AtualizacaoDataTecCont", false);
        Novo();
        EXPECT_FALSE(schema::modulos::PortaoTecCont(e())) << sql;
    }
}

TEST_P(PassosModulos, ItensAntigosDoContratoGanhamONovoLayoutComAsLinhas)
{
    CadeiaAte("AtualizacaoDataTecCont");
    // The table is rebuilt in an older layout, without ACITOBSERVACAO, and given two rows, one
    // with a null model, to show that the step carries rows over and not just structure.
    copia->Exec("drop table AATC05ACIT");
    copia->Exec("create table AATC05ACIT (ACITCODIGO integer not null primary key, CLCODIGO varchar(5) not null,"
                " PRCODIGO varchar(11) not null, ACCODIGO smallint, ACITMODELO varchar(30))");
    copia->Exec("insert into AATC05ACIT values (1, '00001', 'P1', 7, 'M1')");
    copia->Exec("insert into AATC05ACIT values (2, '00002', 'P2', 7, null)");
    Novo();
    const int erros = Erros();
    Passo("AtualizacaoDataTecCont", false);
    Novo();
    EXPECT_TRUE(Existe("AATC05ACIT", "ACITOBSERVACAO"));
    // The conversion may not leave this table behind; the rows must be back under the original
    // name.
    EXPECT_FALSE(Existe("AATC05ACITTRAB"));
    EXPECT_EQ(Linhas("select ACITCODIGO, CLCODIGO, PRCODIGO, ACCODIGO, ACITMODELO from AATC05ACIT order by 1"),
              "1 00001 P1 7 M1, 2 00002 P2 7 -");
    EXPECT_TRUE(avisos.contains(schema::modulos::AVISO_ITENS_CONTRATO));
    EXPECT_EQ(Erros(), erros) << TextoDosErros().toStdString();
}

TEST_P(PassosModulos, FalhaNoTesteDoLayoutNaoApagaNada)
{
    CadeiaAte("AtualizacaoDataTecCont");
    copia->Exec("drop table AATC05ACIT");
    copia->Exec("create table AATC05ACIT (ACITCODIGO integer not null primary key, CLCODIGO varchar(5) not null,"
                " PRCODIGO varchar(11) not null)");
    copia->Exec("insert into AATC05ACIT values (1, '00001', 'P1')");
    Novo();
    // The simulated failure stays on until it is replaced by an empty function. It is removed
    // before the checks, which query the catalogue themselves.
    e().SimularFalhaCatalogo([] { return true; });
    // The block is called directly, so no gate is evaluated while the failure is on and the
    // block's own layout test is what meets it.
    schema::modulos::BlocoContratosTabelas(e());
    e().SimularFalhaCatalogo({});
    Novo();
    // A catalogue query that fails must not be read as "the column is missing", which would send
    // the block into rebuilding the table. The row stays, and the layout stays old as well.
    EXPECT_EQ(Inteiro("select count(*) from AATC05ACIT"), 1);
    EXPECT_FALSE(Existe("AATC05ACIT", "ACITOBSERVACAO"));
}

TEST_P(PassosModulos, ContadoresGanhamMUmaVez)
{
    CadeiaAte("AtualizacaoDataTecCont");
    // A first full run creates the tables; the next two statements then take pieces away from a
    // finished layout.
    Passo("AtualizacaoDataTecCont", false);
    copia->Exec("alter table AATC05CO drop COID");
    copia->Exec("alter table AATC05ACITCO drop PRCODIGO");     // block 2 pending
    // The rows go in while COID doesn't exist, so any value they have afterwards was put there by
    // the step.
    copia->Exec("insert into AATC05CO (COCODIGO) values (1)");
    copia->Exec("insert into AATC05CO (COCODIGO) values (2)");
    Novo();
    Passo("AtualizacaoDataTecCont", false);
    Novo();
    EXPECT_EQ(Linhas("select COCODIGO, COID from AATC05CO order by 1"), "1 M, 2 M");
    // One value is changed by hand before the forced run. The body runs again but COID already
    // exists, so the fill must not be repeated: row 2 keeps X. An update on every run would give
    // "1 M, 2 M".
    copia->Exec("update AATC05CO set COID = 'X' where COCODIGO = 2");
    Novo();
    Passo("AtualizacaoDataTecCont", true);
    Novo();
    EXPECT_EQ(Linhas("select COCODIGO, COID from AATC05CO order by 1"), "1 M, 2 X");
}

TEST_P(PassosModulos, NomesDosCondutoresSobrevivemAoAlargamento)
{
    ModulosFeitos();
    copia->Exec("drop table ACVC03MCCV");
    copia->Exec("create table ACVC03MCCV (MCCVCODIGO integer not null primary key, MCCODIGO integer, MCCVNOME varchar(10))");
    // The name is exactly 10 characters long and fills the old column, so a loss of even one
    // character in the widening would show.
    copia->Exec("insert into ACVC03MCCV values (1, 1, 'JOSE SILVA')");
    Novo();
    // Forced, because the full run before has already closed this step's gate and only the name
    // column is back in its narrow form.
    Passo("AtualizacaoDataMDFE", true);
    Novo();
    EXPECT_EQ(Tamanho("ACVC03MCCV", "MCCVNOME"), 60);
    EXPECT_EQ(Valor("select MCCVNOME from ACVC03MCCV"), "JOSE SILVA");
}

TEST_P(PassosModulos, ManifestoSemCondutoresNaoParaACadeia)
{
    ModulosFeitos();
    copia->Exec("drop table ACVC03MCCV");
    Novo();
    // Called directly to reach the block without its gate: with the drivers' table absent it has
    // to return quietly, as an exception here would stop the steps that follow.
    EXPECT_NO_THROW(schema::modulos::BlocoMDFENomeCondutor(e()));
    EXPECT_NO_THROW(Passo("AtualizacaoDataMDFE", false));
    EXPECT_FALSE(Existe("ACVC03MCCV")) << "the inner block's gate is closed";
    EXPECT_NO_THROW(Passo("AtualizacaoDataPRO", false));
}

// A common user creates no fixed-asset table; the step stays pending and the master's connection completes it.
TEST_P(PassosModulos, UsuarioComumDeixaOPatrimonioAoMestre)
{
    CadeiaAte("AtualizacaoDataPat");
    ASSERT_FALSE(Existe("AAFC80PF"));
    // With these rights the database itself would let JOAO create and alter tables. If none
    // appears, it is because the step held back and not because the server refused.
    for (const char* g : {"grant alter any table to JOAO", "grant create table to JOAO"})
        copia->Exec(g);
    auto joao = copia->NewConnection();
    joao->Params = {"user_name=JOAO", "lc_ctype=ISO8859_1"};
    joao->Open();
    {
        // This inner scope ends the Esquema before the connection is closed; the context holds
        // only a raw pointer to that connection, which `joao` owns.
        Contexto c;
        c.Database1 = joao.get();
        c.iDialetoDB = Dialeto();
        c.IbUserName = "JOAO";
        QStringList avisosJoao;
        c.MostraAviso = [&](const QString& t) { avisosJoao << t; };
        Esquema ej(c);
        // Without this the rest would test the master's path under another name.
        ASSERT_FALSE(ej.UsuarioMestre());
        // The body is called without Passo(), whose calls go through the fixture's own connection
        // and not through JOAO's.
        EtapaDe("AtualizacaoDataPat")->corpo(ej, false);
        ej.CommitRetaining();
        EXPECT_TRUE(avisosJoao.isEmpty()) << avisosJoao.join("\n").toStdString();
    }
    joao->Close();
    Novo();
    EXPECT_FALSE(Existe("AAFC80PF"));
    EXPECT_FALSE(Existe("AAFC83PI", "PISPEDCIAPPARCELAS")) << "pending";
    // The sentinel column is still missing, so an unforced run on the master's connection enters
    // the step and does all of it, notice included.
    Passo("AtualizacaoDataPat", false);
    EXPECT_TRUE(Existe("AAFC80PF"));
    EXPECT_TRUE(Existe("AAFC83PI", "PISPEDCIAPPARCELAS"));
    EXPECT_TRUE(avisos.contains(schema::modulos::AVISO_PATRIMONIO));
}

// A run stopped after the first AUGC20EV run and the creators: the next connection skips those columns, the
// creators find their tables, and the result equals an uninterrupted run.
TEST_P(PassosModulos, VeiculosInterrompidoDepoisDaPrimeiraRodadaTerminaNaProximaConexao)
{
    // the uninterrupted run, made once per build
    FeitoUmaVez("inteira-auto", [this] {
        // Only the vehicles' step is run on top of the chain, so this state has a key of its own,
        // separate from the one with all the modules done.
        CadeiaAte("AtualizacaoDataAuto");
        Passo("AtualizacaoDataAuto", false);
    });
    const QStringList inteira = MetadadosDoModelo();

    // Back to the state just before the step, now for the run that gets interrupted.
    CadeiaAte("AtualizacaoDataAuto");
    const auto& acoes = schema::modulos::AcoesAuto();
    const auto criador = [](const Acao& a) { return a.tipo == Tipo::Criador; };
    const auto primeiroCriador = std::find_if(acoes.begin(), acoes.end(), criador);
    const auto fimCriadores = std::find_if_not(primeiroCriador, acoes.end(), criador);
    // These two ASSERTs fix the shape the test depends on: 25 actions on AUGC20EV, then 16
    // creators in a row. That puts `parada` at 25 + 16 = 41.
    ASSERT_EQ(primeiroCriador - acoes.begin(), 25);
    ASSERT_EQ(fimCriadores - primeiroCriador, 16);
    const std::size_t parada = fimCriadores - acoes.begin();
    // A type of its own, so a database error thrown along the way can't pass for the planned stop.
    struct Queda {};
    // With `parada` at 41 the callback throws for any index from 40 on, 40 being the last creator.
    EXPECT_THROW(schema::anual::AplicarEmGrupos(e(), acoes, [&](std::size_t i) {
                     if (i + 1 >= parada)
                         throw Queda{};
                 }),
                 Queda);
    // What was done before the stop is kept, so the next connection meets a half-finished step and
    // not a clean database.
    e().CommitRetaining();
    Novo();
    for (auto a = acoes.begin(); a != primeiroCriador; ++a)
        EXPECT_TRUE(Existe("AUGC20EV", CampoModulo(*a))) << CampoModulo(*a).toStdString();
    // ARRAS.FOVENDEDOR is the list's last column, so its absence shows that the run really stopped
    // early.
    EXPECT_FALSE(Existe("ARRAS", "FOVENDEDOR"));
    const int erros = Erros();
    // Unforced: the gate must still be open by itself after the interruption, or the step would
    // stay half done for good.
    Passo("AtualizacaoDataAuto", false);
    Novo();
    EXPECT_EQ(Diferenca(inteira, Metadados()), QStringList{});
    EXPECT_EQ(Erros(), erros) << TextoDosErros().toStdString();
}

// Every test of the fixture runs twice, once per SQL dialect, with names ending in "dialeto1" and
// "dialeto3".
INSTANTIATE_TEST_SUITE_P(Dialetos, PassosModulos, ::testing::Values(1, 3),
                         [](const auto& i) { return "dialeto" + std::to_string(i.param); });

// The steps through the runner, on a new database (every step done) whose chain gate is open again.
class CadeiaDosModulos : public BancoEsquema {
protected:
    void SetUp() override
    {
        BancoEsquema::SetUp();
        // The reference is taken before the column is dropped, so the comparison after the run
        // comes out empty only if the chain has put MVTELEENTREGA back.
        inteiro = MetadadosDoModelo();
        copia->Exec("alter table ACXM80MV drop MVTELEENTREGA");
        Novo();
        // The registry is shared by the whole test program. It has to be saved before the wrappers
        // go in, as this copy is the only way back.
        guardado = RegistroPassos::Instancia().Salvar();
        // the prerequisites keep their bodies and record each call with its force flag
        for (const auto& [nome, corpo] : guardado.datados)
            if (std::find(std::begin(PREREQUISITOS), std::end(PREREQUISITOS), nome) != std::end(PREREQUISITOS))
                RegistroPassos::Instancia().DefinirDatado(nome, [this, n = nome, c = corpo](Esquema& e, bool force) {
                    // The name and the original body are captured by value because the wrapper
                    // outlives this loop. It also holds `this`, so it must be gone from the
                    // registry before the fixture is destroyed. A forced call is recorded as, for
                    // instance, "Atualizacao03092003 forcado".
                    chamadas << n + (force ? " forcado" : "");
                    c(e, force);
                });
    }
    void TearDown() override
    {
        // Restored first: a wrapper left behind would write to the `chamadas` of a dead fixture in
        // the next test. The saved copy is moved from, so it can be used only once.
        RegistroPassos::Instancia().Restaurar(std::move(guardado));
        BancoEsquema::TearDown();
    }
    // The calls of the two steps' prerequisites in the order the runner makes them.
    static QStringList Esperadas(bool force)
    {
        QStringList l;
        // Routines not in the registry are skipped, since no wrapper was set for them and they can
        // leave no record.
        for (const char* n : PREREQUISITOS)
            if (RegistroPassos::Instancia().TemDatado(n))
                l << QString(n) + (force ? " forcado" : "");
        return l;
    }
    int Erros() { return Inteiro("select count(*) from ARQLOGEXCEPT"); }
    // The order here is the order in which the calls are expected, so it can't be rearranged
    // freely. The last two are traced inside the assistance step.
    static constexpr const char* PREREQUISITOS[] = {"Atualizacao03092003", "Atualizacao19112003",
                                                    "Atualizacao04122003", "Atualizacao15032004",
                                                    "CriarTabelaSolicitacaoPecas", "Atualizacao22012004"};
    RegistroPassos::Copia guardado;
    QStringList chamadas, inteiro;
};

TEST_P(CadeiaDosModulos, OsDezCorposEstaoNoRegistro)
{
    for (const char* n : {"AtualizacaoDataTRA", "AtualizacaoDataAuto", "AtualizacaoDataPat", "AtualizacaoDataCTE",
                          "AtualizacaoDataMDFE", "AtualizacaoDataPRO", "AtualizacaoDataTec", "AtualizacaoDataTecCont",
                          "Atualizacao2013", "Atualizacao2014"}) {
        const schema::Passo* p = RegistroPassos::Instancia().Encontrar(n);
        ASSERT_NE(p, nullptr) << n;
        EXPECT_TRUE(p->corpo) << n;
        EXPECT_EQ(p->etapa, Etapa::Cadeia) << n;
    }
}

// An up-to-date database: the unforced run makes only the gates' tests (nothing changes, nothing is shown), and
// the transport and assistance steps still run their prerequisites first, in order, unforced; a forced run
// passes the flag on.
TEST_P(CadeiaDosModulos, PreRequisitosAntesDosPortoesComAForcaPassada)
{
    const int erros = Erros();
    // This runner entry goes through the registry, unlike Passo() in the other fixture, so gates,
    // order and trace lines are the real ones.
    Atualizacao01122003(e(), false);
    EXPECT_EQ(chamadas, Esperadas(false));
    EXPECT_EQ(Diferenca(inteiro, Metadados()), QStringList{});
    EXPECT_TRUE(avisos.isEmpty()) << avisos.join("\n").toStdString();
    EXPECT_EQ(Erros(), erros);
    // each step's trace opens and closes, the prerequisites inside their step's
    auto pos = [&](const QString& linha) { return rastro.indexOf(linha); };
    for (const char* n : {"AtualizacaoDataTRA", "AtualizacaoDataAuto", "AtualizacaoDataPat", "AtualizacaoDataCTE",
                          "AtualizacaoDataMDFE", "AtualizacaoDataPRO", "AtualizacaoDataTec", "AtualizacaoDataTecCont"}) {
        const QString tag = QString("[TfmAtualizacao.") + n + "]";
        EXPECT_GE(pos(tag + " ***INICIO"), 0) << n;
        EXPECT_GT(pos(tag + " ***FIM"), pos(tag + " ***INICIO")) << n;
    }
    EXPECT_LT(pos("[TfmAtualizacao.AtualizacaoDataTRA] ***INICIO"), pos("[TfmAtualizacao.Atualizacao04122003] ***INICIO"));
    EXPECT_LT(pos("[TfmAtualizacao.Atualizacao15032004] ***FIM"), pos("[TfmAtualizacao.AtualizacaoDataTRA] ***FIM"));
    EXPECT_LT(pos("[TfmAtualizacao.AtualizacaoDataTec] ***INICIO"), pos("[TfmAtualizacao.Atualizacao22012004] ***INICIO"));
    EXPECT_LT(pos("[TfmAtualizacao.Atualizacao22012004] ***FIM"), pos("[TfmAtualizacao.AtualizacaoDataTec] ***FIM"));
    // the parts-request table's routine belongs to the manual window's work: until it lands its call is traced
    if (!RegistroPassos::Instancia().TemDatado("CriarTabelaSolicitacaoPecas")) {
        // The text must match the traced line exactly. If it is missing, `falta` is -1 and the
        // first comparison below fails.
        const int falta = pos("[TfmAtualizacao.CriarTabelaSolicitacaoPecas] Passo não disponível nesta versão.");
        EXPECT_GT(falta, pos("[TfmAtualizacao.AtualizacaoDataTec] ***INICIO"));
        EXPECT_LT(falta, pos("[TfmAtualizacao.Atualizacao22012004] ***INICIO"));
    }

    // Emptied so that the second comparison sees only the forced run's calls.
    chamadas.clear();
    // The first run has already restored the dropped column, so it is force that takes this one
    // through the chain again, and each recorded name must now end in " forcado".
    Atualizacao01122003(Novo(), true);
    EXPECT_EQ(chamadas, Esperadas(true));
}

INSTANTIATE_TEST_SUITE_P(Dialetos, CadeiaDosModulos, ::testing::Values(1, 3),
                         [](const auto& i) { return "dialeto" + std::to_string(i.param); });

} // namespace teste::modulos
