// The yearly steps 2017 and 2018: their lists, an older database brought to each layout, the gates of an
// up-to-date database, second and interrupted runs, the rows the key changes keep, and a common user.
#include "BancoEsquema.h"
#include "support/ModeloNovoBanco.h"
#include "schema/NovoBanco.h"
#include "schema/base/Base.h"
#include "schema/upgrade/Atualizacao.h"
#include "schema/upgrade/Passos2017e2018.h"
#include "schema/catalogue/cartoes.h"
#include "schema/catalogue/compras.h"
#include "schema/catalogue/consignacao.h"
#include "schema/catalogue/contagens.h"
#include "schema/catalogue/dfe_config.h"
#include "schema/catalogue/documentos_referenciados.h"
#include "schema/catalogue/financeiro_vinculos.h"
#include "schema/catalogue/fluxo_caixa.h"
#include "schema/catalogue/pdv.h"
#include "schema/catalogue/produtos.h"
#include "schema/catalogue/transporte.h"
#include "support/TestDatabase.h"
#include <QSet>
#include <QFile>
#include <QRegularExpression>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>
#include <QList>
#include <QString>
#include <QStringList>
#include <utility>
#include <cstddef>

using namespace schema;
namespace p17 = schema::passos1718;
using p17::AVISO_2018;
using p17::AVISO_CHAVE_ADEC01DEIT;
using p17::CHAVE_ACEM14MT;

namespace teste {
namespace {

// The name is the text before the first space, so a definition must start with the column's name:
// "NFSESENHA VARCHAR(200)" gives NFSESENHA. It is upper-cased because Firebird stores unquoted
// names that way and the result is compared with catalogue names.
QString CampoDe(const ColunaPasso& c) { return QString(c.definicao).section(' ', 0, 0).toUpper(); }
// Same "TABLE.COLUMN" form that Passos1718::Colunas() reads from the catalogue, so the two can be
// compared as plain text. The table part is taken as listed, without upper-casing.
QString ChaveDe(const ColunaPasso& c) { return QString(c.tabela) + "." + CampoDe(c); }

// Tables the two layouts add to that earlier steps of the chain make (their work is not on this build yet):
// made through the catalogue, as those steps will. The MDF-e and CT-e tables without a definition here stay
// missing, and the steps pass their columns over.
void TabelasDosPassosAnteriores(Esquema& e)
{
    for (const TableDef* t : {&ACXM80MV, &EANFC, &EANFE, &ACRCAUXNFCE, &ACEMAUXNFCE, &ACEMAUXNFCE2, &AFVT01AG,
                              &ACEC11PF, &ACEM14MTIT, &ACEM14REF, &ACEM16CT, &ACOC80COIT, &ACRC50BA, &ACVC03TCCC,
                              &ACXC90HS, &AUGC03VP})
        e.Criar(*t);
    // Firebird carries out DDL at commit, so the tables must be committed before a step looks for
    // them in the catalogue. The retaining form keeps the same transaction context open for the
    // work that follows.
    e.CommitRetaining();
}
// Faltam() leaves these tables out; without this set their columns would be reported as missing
// after a correct run.
const std::set<QString> SEM_DEFINICAO = {"ACVC03MC", "ACVC03MCDF", "ACVC03MCVP", "ACVC03TCCE", "ACVC03TCUN"};

// The template with those tables and one connection after: an up-to-date database. Made once per dialect.
QString Atualizado(int dialeto)
{
    // The maker fills the file it is handed and answers whether the result may serve as a
    // template. The dialect is captured by value, so the maker does not depend on this function's
    // parameter.
    return test::ModeloDoBuild("atualizado1718", dialeto, [dialeto](const QString& arquivo) {
        if (!test::CopiaBanco(Modelo(dialeto), arquivo))
            throw std::runtime_error("could not copy the template");
        db::Database banco;
        banco.DatabaseName = arquivo;
        banco.Params = test::EmbeddedParams();
        banco.Open();
        {
            // The inner block ends the Esquema, and the Contexto that points at the connection,
            // before banco is closed. Keep that order when adding work here.
            Contexto c;
            c.Database1 = &banco;
            c.iDialetoDB = dialeto;
            c.iVersaoFB = GeracaoServidor(banco.ServerVersion());
            c.IbUserName = "SYSDBA";
            Esquema e(c);
            TabelasDosPassosAnteriores(e);
            Atualizacao01122003(e, true);   // the tables' columns of both layouts, as the chain in order gives them
            e.CommitRetaining();
        }
        banco.Close();
        // The copy is no better than what it was copied from, so the answer is whether the
        // new-database template was made without a recorded error.
        return test::ModeloNovoBanco(dialeto).errosRegistrados == 0;
    });
}

// A database with the base alone brought through the chain's earlier steps (those built so far), unforced:
// an older installation before its first 2017 connection. Made once per dialect, copied by each test.
QString AntesDe2017(int dialeto)
{
    return test::ModeloDoBuild("ate2016", dialeto, [dialeto](const QString& arquivo) {
        db::Database banco;
        banco.DatabaseName = arquivo;
        banco.Params = test::EmbeddedParams();
        banco.CreateDatabase(dialeto);
        banco.Close();
        // Firebird keeps the forced-writes setting in the database header, so this short
        // connection turns it off for the later ones too. The many DDL commits below then do not
        // wait for the disk. The parameters are reset afterwards, and the working connection opens
        // with the plain embedded ones.
        banco.Params << "force_write=0";
        banco.Open();
        banco.Close();
        banco.Params = test::EmbeddedParams();
        banco.Open();
        {
            Contexto c;
            c.Database1 = &banco;
            c.iDialetoDB = dialeto;
            c.iVersaoFB = GeracaoServidor(banco.ServerVersion());
            c.IbUserName = "SYSDBA";
            Esquema e(c);
            base::CriarBase(e);
            e.CommitRetaining();
            TabelasDosPassosAnteriores(e);
            // Walks the registry in its own order and stops at the 2017 step by name. If that step
            // were renamed, the loop would run on into it and the template would no longer be an
            // older database.
            for (const auto& p : RegistroPassos::Instancia().Passos()) {
                if (p.nome == "Atualizacao2017")
                    break;
                // Steps of other stages are not part of the chain. This also keeps an always-run
                // step, as 2018 is, out of the older database should one be registered ahead of
                // 2017.
                if (p.etapa != Etapa::Cadeia)
                    continue;
                // A step may have a preparation, a body, both or neither. The preparation goes
                // first, and false means unforced, as on an ordinary connection.
                if (p.antes)
                    p.antes(e, false);
                if (p.corpo)
                    p.corpo(e, false);
            }
            e.ConcederUsoGeradores();
            e.CommitRetaining();
        }
        banco.Close();
        return true;
    });
}

// Differences in both directions: {x, y} against {y, z} gives "- x", "+ z". An empty result
// therefore means that neither list has a line the other lacks. Order is ignored, and so is
// repetition: {x, x} against {x} is empty.
QStringList SoEmUm(const QStringList& a, const QStringList& b)
{
    const QSet<QString> emA(a.begin(), a.end()), emB(b.begin(), b.end());
    QStringList d;
    for (const QString& l : a)
        if (!emB.contains(l))
            d << "- " + l;
    for (const QString& l : b)
        if (!emA.contains(l))
            d << "+ " + l;
    return d;
}

// Fixture run once per SQL dialect. Its helpers read the system tables of the database open at
// that moment, so after Reabrir they answer for the new copy. Table and column names are placed
// into the SQL as text and compared with the stored names, so callers pass them in upper case.
class Passos1718 : public BancoEsquema {
protected:
    // Every column of the user's tables, "TABLE.COLUMN".
    std::set<QString> Colunas()
    {
        // Catalogue names are blank-padded, and without trim the joined text would not match
        // ChaveDe. The coalesce takes a null system flag as a user's column. The set is a
        // snapshot: columns added later are not in it.
        std::set<QString> s;
        for (const QStringList& l : Celulas("select trim(rdb$relation_name) || '.' || trim(rdb$field_name)"
                                            " from rdb$relation_fields where coalesce(rdb$system_flag, 0) = 0", ""))
            s.insert(l[0]);
        return s;
    }
    QString TipoDe(const QString& tabela, const QString& campo)
    {
        // Gives Firebird's numeric type code as text: "8" is INTEGER, "27" DOUBLE PRECISION, "35"
        // TIMESTAMP and "37" VARCHAR. The type sits in rdb$fields, reached through the column's
        // field source.
        return Valor(QString("select f.rdb$field_type from rdb$relation_fields rf join rdb$fields f"
                             " on f.rdb$field_name = rf.rdb$field_source"
                             " where rf.rdb$relation_name = '%1' and rf.rdb$field_name = '%2'").arg(tabela, campo));
    }
    QString ColunasDaChave(const QString& tabela)
    {
        // LIST has no ordering of its own, so the inner select sorts the segments by position
        // first. Column order is part of what the tests compare: "DELOCAL,DECODIGO,DEITSEQUENCIA"
        // is not the same key as another arrangement.
        return Valor(QString("select list(trim(s.rdb$field_name), ',') from (select s.rdb$field_name from"
                             " rdb$relation_constraints rc join rdb$index_segments s on s.rdb$index_name = rc.rdb$index_name"
                             " where rc.rdb$relation_name = '%1' and rc.rdb$constraint_type = 'PRIMARY KEY'"
                             " order by s.rdb$field_position) s").arg(tabela));
    }
    QString NomeDaChave(const QString& tabela)
    {
        // A key declared without a name gets one from Firebird, so the name tells a key rebuilt by
        // the step from one a table was created with, even over the same columns.
        return Valor(QString("select trim(rdb$constraint_name) from rdb$relation_constraints"
                             " where rdb$relation_name = '%1' and rdb$constraint_type = 'PRIMARY KEY'").arg(tabela));
    }
    // Counts the errors the schema code has written to its log table. A failed statement may leave
    // a row here rather than an exception, so tests compare this count before and after a run.
    int Erros() { return Inteiro("select count(*) from ARQLOGEXCEPT"); }
    QString TextoDosErros()
    {
        // Used as the message of a failed check: one line per logged error, cut to its first 300
        // characters.
        return Linhas("select EXCPROCEDIMENTO, cast(substring(EXCEXCECAO from 1 for 300) as varchar(300))"
                      " from ARQLOGEXCEPT", "\n");
    }
    // The columns of a listing that the database lacks.
    QStringList Faltam(const std::vector<p17::Linha>& lista)
    {
        // The catalogue is read once and the listing checked against that snapshot. Lines without
        // a column are skipped, so the two stamp columns of a Carimbos action are not covered
        // here. A missing column that the listing requests twice is reported twice.
        const auto tem = Colunas();
        QStringList f;
        for (const p17::Linha& l : lista)
            if (l.coluna && !SEM_DEFINICAO.count(l.coluna->tabela) && !tem.count(ChaveDe(*l.coluna)))
                f << ChaveDe(*l.coluna);
        return f;
    }
    // Matches a whole trace line, not a part of one, so the text must be exact, including the
    // step's name in brackets.
    bool Rastreou(const QString& linha) { return rastro.contains(linha); }
};

} // namespace

// ---- the lists

TEST(Passos1718Lista, Passo2017ComSuasAcoesEColunas)
{
    const auto& lista = p17::Lista2017();
    std::set<int> passos;
    int criadores = 0, pedidos = 0, tamanhos = 0;
    std::set<QString> distintas, tabelas, carimbos;
    // The list is already expanded: an action for several columns appears as one line per column.
    // The column is read for Colunas and Repetir alone, since the other kinds carry none.
    for (const p17::Linha& l : lista) {
        passos.insert(l.acao->passo);
        switch (l.acao->tipo) {
        case p17::Tipo::Colunas:
        case p17::Tipo::Repetir:
            ++pedidos;
            distintas.insert(ChaveDe(*l.coluna));
            tabelas.insert(l.coluna->tabela);
            break;
        case p17::Tipo::Criador: ++criadores; break;
        case p17::Tipo::Carimbos: carimbos.insert(l.acao->tabela); break;
        case p17::Tipo::Tamanho: ++tamanhos; break;
        case p17::Tipo::Rotina: break;
        }
    }
    // The set is ordered, so 38 distinct numbers with 1 as the first and 38 as the last leave no
    // gap between them.
    EXPECT_EQ(passos.size(), 38u);
    EXPECT_EQ(*passos.begin(), 1);
    EXPECT_EQ(*passos.rbegin(), 38);
    EXPECT_EQ(criadores, 41);   // with the rest of the referenced-item set beside its insert trigger
    // 187 requests for 186 distinct columns: one column is requested a second time, through a
    // Repetir action. Adding a column changes this count, the distinct count and the size of
    // Colunas2017() together.
    EXPECT_EQ(pedidos, 187);
    EXPECT_EQ(distintas.size(), 186u);
    EXPECT_EQ(p17::Colunas2017().size(), 186u);
    EXPECT_EQ(tabelas.size(), 60u);
    EXPECT_EQ(carimbos.size(), 24u);
    EXPECT_EQ(tamanhos, 7);
    // the sentinel is the last column, in action 37; only the ledger cleanup comes after it
    const p17::Linha& ultima = lista.back();
    EXPECT_EQ(ultima.acao->tipo, p17::Tipo::Rotina);
    EXPECT_STREQ(ultima.acao->nome, "LimpezaRazaoPagar");
    const p17::Linha& sentinela = lista[lista.size() - 2];
    ASSERT_NE(sentinela.coluna, nullptr);
    EXPECT_EQ(ChaveDe(*sentinela.coluna), "ACXM80MV.MVTELEENTREGA");
    EXPECT_EQ(sentinela.acao->passo, 37);
    // the ledger column comes before the three triggers that write it
    int sequencia = -1, gatilho = -1;
    // The column keeps the last position found and the trigger the first, so the check below
    // compares the latest request for SEQUENCIA with the earliest trigger. A trigger that is not
    // found stays at -1 and fails the comparison as well.
    for (int i = 0; i < int(lista.size()); ++i) {
        if (lista[i].coluna && ChaveDe(*lista[i].coluna) == "ACPC60LC.SEQUENCIA")
            sequencia = i;
        if (lista[i].acao->tipo == p17::Tipo::Criador && gatilho < 0
            && QString(lista[i].acao->nome).startsWith("CriarTriggerTR_ACPC60LC"))
            gatilho = i;
    }
    EXPECT_GE(sequencia, 0);
    EXPECT_LT(sequencia, gatilho);
    // the NFS-e password gets room for its protected form
    for (const auto& c : p17::Colunas2017())
        if (CampoDe(c) == "NFSESENHA") {
            EXPECT_STREQ(c.definicao, "NFSESENHA VARCHAR(200)");
        }
}

TEST(Passos1718Lista, Passo2018ComSeusBlocosEColunas)
{
    const auto& lista = p17::Lista2018();
    std::set<int> passos;
    std::map<int, int> porBloco;
    int tamanhos = 0, colunas = 0;
    std::set<QString> tabelas, carimbos;
    for (const p17::Linha& l : lista) {
        passos.insert(l.acao->passo);
        if (l.coluna) {
            ++colunas;
            ++porBloco[l.acao->bloco];
            tabelas.insert(l.coluna->tabela);
        } else if (l.acao->tipo == p17::Tipo::Tamanho) {
            ++tamanhos;
        } else if (l.acao->tipo == p17::Tipo::Carimbos) {
            carimbos.insert(l.acao->tabela);
        }
    }
    // steps 1, 2 and 40 are the frame's trace and gate
    EXPECT_EQ(passos.size(), 37u);
    EXPECT_EQ(*passos.begin(), 3);
    EXPECT_EQ(*passos.rbegin(), 39);
    EXPECT_EQ(colunas, 207);
    EXPECT_EQ(tabelas.size(), 55u);
    EXPECT_EQ(tamanhos, 8);
    EXPECT_EQ(carimbos.size(), 11u);
    // Columns per block. They add up to the 207 counted above (5 + 1 + 9 + 10 + 18 + 54 + 4 + 2 +
    // 20 + 1 + 12 + 12 + 6 + 25 + 28), so a column moved between blocks shows here even though the
    // total stays the same.
    const std::map<int, int> blocos = {{1, 5}, {2, 1},   {3, 9},   {4, 10},  {5, 18},  {6, 54},  {7, 4},  {8, 2},
                                       {9, 20}, {10, 1}, {11, 12}, {12, 12}, {13, 6}, {14, 25}, {15, 28}};
    EXPECT_EQ(porBloco, blocos);
    // the sentinel ends block 15; the two stamps and the notice follow
    const p17::Linha* ultimaColuna = nullptr;
    // Actions without a column end the list, so the last column has to be found by scanning rather
    // than taken from the back.
    for (const p17::Linha& l : lista)
        if (l.coluna)
            ultimaColuna = &l;
    ASSERT_NE(ultimaColuna, nullptr);
    EXPECT_EQ(ChaveDe(*ultimaColuna->coluna), "EA.REINF");
    EXPECT_EQ(ultimaColuna->acao->bloco, 15);
    EXPECT_STREQ(lista.back().acao->nome, "AvisoSucesso2018");
}

TEST(Passos1718Lista, UmaListaQueNaoFechaComAsColunasEhRecusada)
{
    // Two columns against three action lists that do not fit them: the first uses one and leaves B
    // over, the second asks for three, and the third repeats A before any action has delivered it.
    // Each is refused with a logic_error, so a wrong count cannot silently shift columns to
    // another action.
    const std::vector<ColunaPasso> colunas = {{"T", "A INTEGER"}, {"T", "B INTEGER"}};
    const std::vector<p17::Acao> poucas = {{.passo = 1, .tipo = p17::Tipo::Colunas, .tabela = "T", .quantas = 1}};
    const std::vector<p17::Acao> demais = {{.passo = 1, .tipo = p17::Tipo::Colunas, .tabela = "T", .quantas = 3}};
    const std::vector<p17::Acao> cedo = {{.passo = 1, .tipo = p17::Tipo::Repetir, .tabela = "T", .campo = "A"},
                                    {.passo = 1, .tipo = p17::Tipo::Colunas, .tabela = "T", .quantas = 2}};
    EXPECT_THROW(p17::Expandir(poucas, colunas), std::logic_error);
    EXPECT_THROW(p17::Expandir(demais, colunas), std::logic_error);
    EXPECT_THROW(p17::Expandir(cedo, colunas), std::logic_error);
}

TEST(Passos1718Lista, RegistradosNaCadeiaESempre)
{
    const Passo* passo17 = RegistroPassos::Instancia().Encontrar("Atualizacao2017");
    const Passo* passo18 = RegistroPassos::Instancia().Encontrar("Atualizacao2018");
    // Stops the test here if either step is not registered, since the checks below would read
    // through a null pointer.
    ASSERT_TRUE(passo17 && passo17->corpo && passo18 && passo18->corpo);
    // The stage decides when a step is reached. A chain step is passed over once the chain's gate
    // is closed, while an always step is reached on any connection and has to ask its own gate.
    EXPECT_EQ(passo17->etapa, Etapa::Cadeia);
    EXPECT_EQ(passo18->etapa, Etapa::Sempre);
}

// ---- an older database

TEST_P(Passos1718, BaseAntigaChegaA2017EDepoisA2018)
{
    Reabrir(AntesDe2017(Dialeto()));
    const QStringList antes = MetadadosDoModelo();
    // Both snapshots must be taken before the step runs; everything below is measured against
    // them.
    const auto colunasAntes = Colunas();
    std::set<QString> tabelasAntes;
    for (const QString& c : colunasAntes)
        tabelasAntes.insert(c.section('.', 0, 0));
    std::set<QString> faltavam;
    // Collects what the step is expected to add: listed columns absent from a table that already
    // exists. A stamp action stands for two columns, which have to be spelled out here because the
    // listing names just the table. Columns of absent tables are left out.
    for (const p17::Linha& l : p17::Lista2017()) {
        QStringList chaves;
        if (l.coluna)
            chaves << ChaveDe(*l.coluna);
        else if (l.acao->tipo == p17::Tipo::Carimbos)
            chaves << QString(l.acao->tabela) + ".UGINSERIDOREG" << QString(l.acao->tabela) + ".UGMODIFICADOREG";
        for (const QString& c : chaves)
            if (!colunasAntes.count(c) && tabelasAntes.count(c.section('.', 0, 0)))
                faltavam.insert(c);
    }

    p17::Atualizacao2017(e(), false);
    e().CommitRetaining();
    EXPECT_TRUE(Faltam(p17::Lista2017()).isEmpty()) << Faltam(p17::Lista2017()).join(" ").toStdString();
    // the columns added to tables that were there are exactly the part of the listing they lacked
    std::set<QString> novas;
    // Columns of tables or views that did not exist before the run are left out, so this set can
    // be compared with faltavam in both directions: nothing beyond the listing and nothing
    // forgotten.
    for (const QString& c : Colunas())
        if (!colunasAntes.count(c) && tabelasAntes.count(c.section('.', 0, 0)))
            novas.insert(c);
    QStringList soNovas, soFaltavam;
    for (const QString& c : novas)
        if (!faltavam.count(c))
            soNovas << c;
    for (const QString& c : faltavam)
        if (!novas.count(c))
            soFaltavam << c;
    EXPECT_EQ(soNovas, QStringList{}) << "added beyond the listing";
    EXPECT_EQ(soFaltavam, QStringList{}) << "missing before and not added";
    EXPECT_TRUE(Rastreou("[Atualizacao2017] ***INICIO") && Rastreou("[Atualizacao2017] ***FIM"));
    EXPECT_TRUE(avisos.isEmpty()) << avisos.join("\n").toStdString();
    // Guards against an empty proof: if the older database already had the 2017 layout, the
    // comparisons above would pass with nothing done.
    EXPECT_FALSE(SoEmUm(antes, Metadados()).isEmpty());

    // the chain's gate is now closed: an unforced run reaches only 2018
    rastro.clear();
    Novo();
    Atualizacao01122003(e(), false);
    EXPECT_FALSE(Rastreou("[Atualizacao2017] ***INICIO"));
    EXPECT_TRUE(Rastreou("[Atualizacao2018] ***INICIO") && Rastreou("[Atualizacao2018] ***FIM"));
    EXPECT_TRUE(Faltam(p17::Lista2018()).isEmpty()) << Faltam(p17::Lista2018()).join(" ").toStdString();
    // Comparing with a list of one checks two things: the notice was given once, and no other
    // notice came with it.
    EXPECT_EQ(avisos, QStringList{AVISO_2018});
    const QString data = "35";   // TIMESTAMP in dialect 3; dialect 1's DATE is the same type
    for (const auto& [t, c] : std::vector<std::pair<const char*, const char*>>{
             {"EA", "CXDATAFECHAMENTO"}, {"EA", "UGHORAVERAOINI"}, {"EA", "UGHORAVERAOFIM"},
             {"EA", "UGDATADRAVE"}, {"AATC01AAIT", "AAITDATA"}})
        if (e().ExisteTabela(t) == Existencia::Sim) {
            EXPECT_EQ(TipoDe(t, c), data) << t << "." << c;
        }
    for (const char* v : {"V_CXMENSAL", "V_CXRECMEDATRASO", "V_CXPAGMEDATRASO"})
        EXPECT_EQ(Inteiro(QString("select count(*) from rdb$relations where upper(rdb$relation_name) = '%1'").arg(v)), 1) << v;
    EXPECT_EQ(NomeDaChave("ACEM14MT"), CHAVE_ACEM14MT);
    EXPECT_EQ(ColunasDaChave("ACEM14MT"), "MEDOCUMENTO,PRCODIGO,MISEQUENCIA,MTUSUARIO");

    // the two steps again, forced, change nothing (a whole forced run would also bring the forced-only steps,
    // which this older database never had)
    const QStringList feito = Metadados();
    // The notice of the previous run is still in the list, and the check at the end expects
    // exactly one.
    avisos.clear();
    Novo();
    p17::Atualizacao2017(e(), true);
    p17::Atualizacao2018(e(), true);
    e().CommitRetaining();
    EXPECT_EQ(SoEmUm(feito, Metadados()), QStringList{});
    EXPECT_EQ(avisos, QStringList{AVISO_2018});
}

// ---- gates

TEST_P(Passos1718, BancoAtualizadoSoPerguntaOsDoisPortoes)
{
    Reabrir(Atualizado(Dialeto()));
    const QStringList antes = MetadadosDoModelo();
    // Counted before the run and compared afterwards, so the test is about errors the run adds,
    // not about rows the copy may already hold.
    const int erros = Erros();
    Atualizacao01122003(e(), false);
    // This is the cost of connecting to an up-to-date database. A step that asks the catalogue
    // before its gate raises the count and fails here. Read it before other calls on the same
    // Esquema.
    EXPECT_EQ(e().ConsultasCatalogo(), 2) << "the chain's gate and the 2018 gate";
    EXPECT_TRUE(avisos.isEmpty());
    EXPECT_EQ(empresasAbertas, 1);
    EXPECT_EQ(SoEmUm(antes, Metadados()), QStringList{});
    // The 2018 frame traces its start and end even when its gate is closed, so these lines do not
    // show that the body ran. The notice does, and it is absent above.
    EXPECT_TRUE(Rastreou("[Atualizacao2018] ***INICIO") && Rastreou("[Atualizacao2018] ***FIM"))
        << rastro.filter("Atualiza").join("\n").toStdString();

    // forced: every body again, nothing changed, the notice again
    Novo();
    Atualizacao01122003(e(), true);
    EXPECT_EQ(SoEmUm(antes, Metadados()), QStringList{});
    EXPECT_EQ(avisos, QStringList{AVISO_2018});
    EXPECT_EQ(Erros(), erros) << TextoDosErros().toStdString();
}

TEST_P(Passos1718, SemOSentinelaDe2018SoEleRoda)
{
    Reabrir(Atualizado(Dialeto()));
    // REINF is the column the 2018 gate looks for, so dropping it reopens that step alone; the
    // 2017 gate column is untouched.
    copia->Exec("alter table EA drop REINF");
    Novo();
    Atualizacao01122003(e(), false);
    EXPECT_FALSE(Rastreou("[Atualizacao2017] ***INICIO"));
    EXPECT_EQ(avisos, QStringList{AVISO_2018});
    EXPECT_EQ(TipoDe("EA", "REINF"), "37");
}

// ---- interrupted runs

TEST_P(Passos1718, InterrompidoCompletaNaProximaConexao)
{
    // the uninterrupted run, made once per build: what both cut runs must end with
    FeitoUmaVez("antes2017-inteiro", [this] {
        Reabrir(AntesDe2017(Dialeto()));
        Atualizacao01122003(e(), false);
    });
    const QStringList inteiro = MetadadosDoModelo();

    for (const bool de2017 : {true, false}) {
        SCOPED_TRACE(de2017 ? "2017" : "2018");
        Reabrir(AntesDe2017(Dialeto()));
        // The cut in 2018 needs 2017 complete first, because the chain gate must be closed in that
        // case and open in the other.
        if (!de2017)
            p17::Atualizacao2017(e(), false);
        const auto& lista = de2017 ? p17::Lista2017() : p17::Lista2018();
        const std::size_t corte = lista.size() / 2;
        // The callback receives the index of the current line and throws in the middle of the
        // list. The exception must leave Aplicar: were it logged and swallowed there, the run
        // would go on to the end and nothing would be interrupted.
        EXPECT_THROW(p17::Aplicar(e(), lista, false,
                             [&](std::size_t i) {
                                 if (i == corte)
                                     throw std::runtime_error("conexão perdida");
                             }),
                     std::runtime_error);
        // Keeps what was done before the cut, so the next run meets a half-made layout rather than
        // the untouched database.
        e().CommitRetaining();
        Novo();
        // The gate column comes near the end of the 2017 list, so a run cut at half has not
        // reached it and the next connection enters the chain again. In the 2018 case 2017 had
        // finished, so the column is there.
        EXPECT_EQ(e().VerificaExistenciaTabelaCampo(TABELA_PORTAO_CADEIA, CAMPO_PORTAO_CADEIA), !de2017)
            << "the chain stays open until 2017 ends";
        Atualizacao01122003(e(), false);
        EXPECT_EQ(SoEmUm(inteiro, Metadados()), QStringList{});
    }
}

// ---- rows kept

TEST_P(Passos1718, SequenciaDosItensDeDevolucaoSoViraInteiraSemPerda)
{
    struct Caso {
        const char* tipo;
        std::vector<const char*> valores;
        bool converte;
    };
    // The values decide, not the declared type: numeric(15,2) holding 1, 2, 3 converts, while
    // double precision holding 1.5 stays, since an integer could not keep that row's value.
    const std::vector<Caso> casos = {
        {"double precision", {"1", "2", "3"}, true},
        {"numeric(15,2)", {"1", "2", "3"}, true},
        {"smallint", {"1", "2", "3"}, true},
        {"double precision", {"1.5", "2"}, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.tipo) + (c.converte ? " inteiros" : " quebrados"));
        Reabrir(Modelo(Dialeto()));
        avisos.clear();
        // DEITSEQUENCIA of an older numeric type, for this case
        copia->Exec("alter table ADEC01DEIT drop constraint PK_ADEC01DEIT");
        copia->Exec("alter table ADEC01DEIT drop DEITSEQUENCIA");
        copia->Exec(QString("alter table ADEC01DEIT add DEITSEQUENCIA %1 not null").arg(c.tipo));
        copia->Exec("alter table ADEC01DEIT add constraint PK_ADEC01DEIT primary key (DELOCAL, DECODIGO, DEITSEQUENCIA)");
        for (const char* v : c.valores)
            copia->Exec(QString("insert into ADEC01DEIT (DELOCAL, DECODIGO, DEITSEQUENCIA) values ('01', 7, %1)").arg(v));
        // Read before the step, because in the refused case both the type and the rows must come
        // out exactly as they were.
        const QString tipoAntes = TipoDe("ADEC01DEIT", "DEITSEQUENCIA");
        const QString linhasAntes = Linhas("select DEITSEQUENCIA from ADEC01DEIT order by DEITSEQUENCIA");
        Novo();
        p17::ChaveItensDevolucao(e(), false);
        e().CommitRetaining();
        // Checked for both outcomes: the table must end with its three-column key whether or not
        // the column was converted.
        EXPECT_EQ(ColunasDaChave("ADEC01DEIT"), "DELOCAL,DECODIGO,DEITSEQUENCIA");
        if (c.converte) {
            EXPECT_EQ(TipoDe("ADEC01DEIT", "DEITSEQUENCIA"), "8");
            EXPECT_EQ(Linhas("select DEITSEQUENCIA from ADEC01DEIT order by DEITSEQUENCIA"), "1, 2, 3");
            EXPECT_TRUE(avisos.isEmpty()) << avisos.join("\n").toStdString() << TextoDosErros().toStdString();
        } else {
            EXPECT_EQ(TipoDe("ADEC01DEIT", "DEITSEQUENCIA"), tipoAntes);
            EXPECT_EQ(Linhas("select DEITSEQUENCIA from ADEC01DEIT order by DEITSEQUENCIA"), linhasAntes);
            // An assertion rather than an expectation, because the next lines read avisos[0].
            ASSERT_EQ(avisos.size(), 1);
            EXPECT_TRUE(avisos[0].startsWith(AVISO_CHAVE_ADEC01DEIT));
            EXPECT_FALSE(avisos[0].contains("DROP CONSTRAINT")) << "no statement that would fail on these rows";
        }
    }
    // already INTEGER: the key is left alone; no returns table: nothing to do
    Reabrir(Modelo(Dialeto()));
    avisos.clear();
    const QStringList antes = MetadadosDoModelo();
    // Forced, and still nothing changes: the step goes by the column's present type and not by the
    // flag alone.
    p17::ChaveItensDevolucao(e(), true);
    EXPECT_EQ(SoEmUm(antes, Metadados()), QStringList{});
    copia->Exec("drop table ADEC01DEIT");
    Novo();
    const int erros = Erros();
    p17::ChaveItensDevolucao(e(), true);
    EXPECT_EQ(Erros(), erros);
    EXPECT_TRUE(avisos.isEmpty());
}

TEST_P(Passos1718, ChaveDaConsignacaoPorUsuarioMantemAsLinhas)
{
    // ACEM14MT as before 2018: the creator's unnamed key over the item, no MTUSUARIO
    copia->Exec("alter table ACEM14MT drop constraint PK_ACEM14MT");
    copia->Exec("alter table ACEM14MT drop MTUSUARIO");
    // Left unnamed, so Firebird chooses the name and the step cannot rely on a fixed one to drop
    // it.
    copia->Exec("alter table ACEM14MT add primary key (MEDOCUMENTO, PRCODIGO, MISEQUENCIA)");
    copia->Exec("insert into ACEM14MT (MEDOCUMENTO, MESERIE, PRCODIGO, MISEQUENCIA, MTACERTO) values ('10', '1', '00001', 1, 2.5)");
    copia->Exec("insert into ACEM14MT (MEDOCUMENTO, MESERIE, PRCODIGO, MISEQUENCIA, MTACERTO) values ('10', '1', '00002', 2, 4)");
    // a reference that keeps the old key from being dropped (a table of this test only)
    copia->Exec("create table TST_REF_MT (MEDOCUMENTO varchar(6) not null, PRCODIGO varchar(11) not null,"
                " MISEQUENCIA integer not null, foreign key (MEDOCUMENTO, PRCODIGO, MISEQUENCIA)"
                " references ACEM14MT (MEDOCUMENTO, PRCODIGO, MISEQUENCIA))");
    Novo();
    // Forced because the copy still has EA.REINF, which closes the gate of an unforced run.
    p17::Atualizacao2018(e(), true);
    e().CommitRetaining();
    EXPECT_EQ(ColunasDaChave("ACEM14MT"), "MEDOCUMENTO,PRCODIGO,MISEQUENCIA");
    // The refused drop is logged and the step goes on: it does not throw, the old key stays whole,
    // and a later run can try again.
    EXPECT_GT(Erros(), 0);

    // once the cause is gone, the next run rebuilds it
    copia->Exec("drop table TST_REF_MT");
    Novo();
    p17::Atualizacao2018(e(), true);
    e().CommitRetaining();
    EXPECT_EQ(NomeDaChave("ACEM14MT"), CHAVE_ACEM14MT);
    EXPECT_EQ(ColunasDaChave("ACEM14MT"), "MEDOCUMENTO,PRCODIGO,MISEQUENCIA,MTUSUARIO");
    // A key column cannot be null, so rows older than MTUSUARIO need a user before the new key is
    // made. Both come out with SYSDBA and with their quantities unchanged.
    EXPECT_EQ(Linhas("select MEDOCUMENTO, PRCODIGO, MISEQUENCIA, MTACERTO, MTUSUARIO from ACEM14MT order by 1, 2"),
              "10 00001 1 2.50 SYSDBA, 10 00002 2 4.00 SYSDBA");
    // the same item once per user
    copia->Exec("insert into ACEM14MT (MEDOCUMENTO, MESERIE, PRCODIGO, MISEQUENCIA, MTACERTO, MTUSUARIO)"
                " values ('10', '1', '00001', 1, 1, 'JOAO')");
    EXPECT_EQ(Inteiro("select count(*) from ACEM14MT where MEDOCUMENTO = '10' and PRCODIGO = '00001'"), 2);
    // and a further run leaves the key alone
    const QStringList feito = Metadados();
    Novo();
    p17::Atualizacao2018(e(), true);
    EXPECT_EQ(SoEmUm(feito, Metadados()), QStringList{});
}

TEST_P(Passos1718, PrecoMedioPorLocalCorrigidoUmaVez)
{
    // This column marks whether the price correction has been done. With it gone the step corrects
    // the prices and puts it back; with it present the correction is skipped, even when forced.
    copia->Exec("alter table AUGC01USER drop USERLIBERANFCEPENDENTE");
    copia->Exec("insert into ACEC1101 (CODIGO, DESCRICAO, PRCUSTOMEDIO) values ('00001', 'PARAFUSO', 12.34)");
    copia->Exec("insert into ACEC11PO (PRCODIGO, LECODIGO, POPRECOMEDIO) values ('00001', '01', 1)");
    // There is no product 00009 in ACEC1101. An update that took its price from the product
    // without checking for one would set this row to null instead of leaving 5.
    copia->Exec("insert into ACEC11PO (PRCODIGO, LECODIGO, POPRECOMEDIO) values ('00009', '01', 5)");
    Novo();
    p17::Atualizacao2017(e(), true);
    e().CommitRetaining();
    EXPECT_EQ(Linhas("select PRCODIGO, POPRECOMEDIO from ACEC11PO order by PRCODIGO"), "00001 12.34, 00009 5.00")
        << "a row without its product keeps its price";
    EXPECT_EQ(TipoDe("AUGC01USER", "USERLIBERANFCEPENDENTE"), "37");
    // not again, also forced
    copia->Exec("update ACEC11PO set POPRECOMEDIO = 3 where PRCODIGO = '00001'");
    Novo();
    p17::Atualizacao2017(e(), true);
    e().CommitRetaining();
    EXPECT_EQ(Valor("select POPRECOMEDIO from ACEC11PO where PRCODIGO = '00001'").toDouble(), 3.0);
}

TEST_P(Passos1718, ParcelaAntigaDoRazaoSoSaiQuandoNinguemDependeDela)
{
    // the older index that marks a ledger of the previous layout (made here for the case)
    copia->Exec("create index IDX_ACPC60LC_FKACPC60001 on ACPC60LC (SEQUENCIA_DOCUMENTO)");
    // The instalment number 2 is in the old column alone, as SEQUENCIA is null. Dropping
    // SEQUENCIA_DOCUMENTO now would lose it, so the cleanup has to leave the column in place.
    copia->Exec("insert into ACPC60LC (CPLCSEQUENCIA, LOCAL, CODIGO_FORNECEDOR, NUMERO_DOCUMENTO, SEQUENCIA_DOCUMENTO,"
                " SEQUENCIA) values (1, '01', '00001', '123', 2, null)");
    Novo();
    p17::LimpezaRazaoPagar(e(), false);
    e().CommitRetaining();
    EXPECT_EQ(Inteiro("select count(*) from rdb$relation_fields where rdb$relation_name = 'ACPC60LC'"
                      " and rdb$field_name = 'SEQUENCIA_DOCUMENTO'"), 1);
    EXPECT_EQ(Inteiro("select SEQUENCIA_DOCUMENTO from ACPC60LC"), 2);

    // With the number now in the new column too, no row depends on the old one and the same call
    // may remove it.
    copia->Exec("update ACPC60LC set SEQUENCIA = '2'");
    Novo();
    p17::LimpezaRazaoPagar(e(), false);
    e().CommitRetaining();
    EXPECT_EQ(Inteiro("select count(*) from rdb$relation_fields where rdb$relation_name = 'ACPC60LC'"
                      " and rdb$field_name = 'SEQUENCIA_DOCUMENTO'"), 0);
    // Firebird does not drop a column that an index uses, so the index has to go as well.
    EXPECT_EQ(Inteiro("select count(*) from rdb$indices where rdb$index_name = 'IDX_ACPC60LC_FKACPC60001'"), 0);
    EXPECT_EQ(Valor("select SEQUENCIA from ACPC60LC"), "2");
}

TEST_P(Passos1718, CodigoDaEmpresaNasContasPreenchidoAntesDeObrigatorio)
{
    // Run with and without rows: the column must end NOT NULL either way, but only existing rows
    // need a value first.
    for (const bool comLinhas : {false, true}) {
        SCOPED_TRACE(comLinhas ? "com linhas" : "vazia");
        Reabrir(Modelo(Dialeto()));
        // ACBC22FC of an older layout, without PACODIGO (its key made over FCCODIGO alone for the case)
        const QString chave = NomeDaChave("ACBC22FC");
        if (!chave.isEmpty())
            copia->Exec("alter table ACBC22FC drop constraint " + chave);
        copia->Exec("alter table ACBC22FC drop PACODIGO");
        // Two companies, where the active one has the higher code. The rows must end with 3, which
        // shows that the active company is chosen and not the lowest code.
        copia->Exec("insert into AUGC01PA (PACODIGO, PAEMPRESAATIVA) values (3, 'S')");
        copia->Exec("insert into AUGC01PA (PACODIGO, PAEMPRESAATIVA) values (1, 'N')");
        if (comLinhas)
            for (const char* f : {"1", "2"})
                copia->Exec(QString("insert into ACBC22FC (FCCODIGO, PCCODIGO, CCCODIGO, FCPERIODO, MOMOEDA)"
                                    " values (%1, 1, 1, '2018', 'R$')").arg(f));
        Novo();
        p17::Atualizacao2018(e(), true);
        e().CommitRetaining();
        // A null flag of 1 is NOT NULL; the coalesce turns the null of an optional column into 0.
        EXPECT_EQ(Inteiro("select coalesce(rdb$null_flag, 0) from rdb$relation_fields"
                          " where rdb$relation_name = 'ACBC22FC' and rdb$field_name = 'PACODIGO'"), 1);
        if (comLinhas) {
            EXPECT_EQ(Linhas("select FCCODIGO, PACODIGO from ACBC22FC order by FCCODIGO"), "1 3, 2 3");
        }
    }
}

// ---- a common user

TEST_P(Passos1718, UsuarioComumSoPerguntaOsPortoes)
{
    Reabrir(Atualizado(Dialeto()));
    const int erros = Erros();
    const QStringList antes = MetadadosDoModelo();
    // Opens a second connection to the same database as JOAO, runs an unforced update and returns
    // the notices he was given. The argument tells it that EA.REINF is gone, so that the step will
    // really run.
    auto conexao = [&](bool semReinf) {
        auto joao = copia->NewConnection();
        joao->Params = {"user_name=JOAO", "lc_ctype=ISO8859_1"};
        joao->Open();
        QStringList avisosJoao;
        Contexto c;
        c.Database1 = joao.get();
        c.iDialetoDB = Dialeto();
        c.IbUserName = "JOAO";
        c.MostraAviso = [&](const QString& t) { avisosJoao << t; };
        int consultas = 0;
        {
            Esquema ej(c);
            Atualizacao01122003(ej, false);
            ej.CommitRetaining();
            // Read inside the block, because the Esquema that holds the count ends with it, before
            // the connection is closed.
            consultas = ej.ConsultasCatalogo();
        }
        joao->Close();
        // The count of two holds just while both gates are closed; a step that runs asks the
        // catalogue many more questions.
        if (!semReinf) {
            EXPECT_EQ(consultas, 2);
            EXPECT_TRUE(avisosJoao.isEmpty()) << avisosJoao.join("\n").toStdString();
        }
        return avisosJoao;
    };
    conexao(false);
    EXPECT_EQ(Erros(), erros) << TextoDosErros().toStdString();
    EXPECT_EQ(SoEmUm(antes, Metadados()), QStringList{});

    // without EA.REINF: JOAO, who may alter any table (granted here), completes the step; the SYSTEMUSER
    // action does nothing for him
    copia->Exec("alter table EA drop REINF");
    copia->Exec("grant alter any table to JOAO");
    const QStringList avisosJoao = conexao(true);
    EXPECT_EQ(avisosJoao, QStringList{AVISO_2018});
    EXPECT_EQ(TipoDe("EA", "REINF"), "37");
}

// ---- the module's own step

TEST_P(Passos1718, PassoDoModuloDepoisDe2018)
{
    Reabrir(Atualizado(Dialeto()));
    // Length in characters, not bytes, so the result does not depend on the column's character
    // set.
    auto tamanho = [&](const char* tabela, const char* campo) {
        return Inteiro(QString("select f.rdb$character_length from rdb$relation_fields rf join rdb$fields f"
                               " on f.rdb$field_name = rf.rdb$field_source"
                               " where rf.rdb$relation_name = '%1' and rf.rdb$field_name = '%2'").arg(tabela, campo));
    };
    // a new database has it all
    EXPECT_EQ(TipoDe("AVEC85ITDS", "ITDSVALORAPLICADO"), "27");
    EXPECT_EQ(Inteiro("select count(*) from rdb$indices where rdb$index_name = 'AVEC8501VECODIGOPENDENCIAX'"), 1);
    // a product's movements newest first: descending, by the columns given
    const QString segmentosProduto =
        "select trim(i.rdb$index_name), i.rdb$index_type, trim(s.rdb$field_name) from rdb$index_segments s"
        " join rdb$indices i on i.rdb$index_name = s.rdb$index_name where i.rdb$index_name in"
        " ('ACEM14ITPRODUTODATAHORAX', 'ACEM14ITPRODUTOSERIEDATAX') order by 1, s.rdb$field_position";
    const QString esperado = "ACEM14ITPRODUTODATAHORAX 1 CODIGOPRODUTO, ACEM14ITPRODUTODATAHORAX 1 DATA, "
                             "ACEM14ITPRODUTODATAHORAX 1 HORAMOVIMENTO, ACEM14ITPRODUTOSERIEDATAX 1 CODIGOPRODUTO, "
                             "ACEM14ITPRODUTOSERIEDATAX 1 SERIE, ACEM14ITPRODUTOSERIEDATAX 1 DATA, "
                             "ACEM14ITPRODUTOSERIEDATAX 1 HORAMOVIMENTO";
    EXPECT_EQ(Linhas(segmentosProduto), esperado);
    // The index is expected where its column exists; without the column there is nothing to index.
    if (e().ExisteCampo("AVEC8501", "NUMERO_O_COM") == Existencia::Sim) {
        EXPECT_EQ(Inteiro("select count(*) from rdb$indices where rdb$index_name = 'AVEC8501NUMERO_O_COMX'"), 1);
    }
    EXPECT_EQ(tamanho("AUGC0301", "CLWEBSENHA"), 200) << "the base's narrower secret widened";
    EXPECT_EQ(tamanho("EA", "SENHACLIENTEATRASO"), 200);
    EXPECT_EQ(tamanho("EANFSE", "NFSESENHA"), 200);

    // an older database without it: the next connection makes it, values kept
    copia->Exec("alter table EA drop UGATUALIZACAOMODULO");
    copia->Exec("alter table AVEC85ITDS drop ITDSVALORAPLICADO");
    copia->Exec("drop index AVEC8501VECODIGOPENDENCIAX");
    copia->Exec("drop index ACEM14ITPRODUTODATAHORAX");
    copia->Exec("drop index ACEM14ITPRODUTOSERIEDATAX");
    Novo();
    Atualizacao01122003(e(), false);
    EXPECT_EQ(TipoDe("AVEC85ITDS", "ITDSVALORAPLICADO"), "27");
    EXPECT_EQ(Inteiro("select count(*) from rdb$indices where rdb$index_name = 'AVEC8501VECODIGOPENDENCIAX'"), 1);
    EXPECT_EQ(Linhas(segmentosProduto), esperado);
    EXPECT_EQ(TipoDe("EA", "UGATUALIZACAOMODULO"), "37");
    EXPECT_TRUE(avisos.isEmpty()) << avisos.join("\n").toStdString();
}

TEST_P(Passos1718, ReservasDaAssistenciaGuardamONumeroDoPedido)
{
    Reabrir(Atualizado(Dialeto()));
    SemCatalogoDeIndices("AATC01AP");   // an older database: the link not held by the catalogue's index
    auto tamanho = [&](const char* tabela) {
        return Inteiro(QString("select f.rdb$character_length from rdb$relation_fields rf join rdb$fields f"
                               " on f.rdb$field_name = rf.rdb$field_source"
                               " where rf.rdb$relation_name = '%1' and rf.rdb$field_name = 'VECODIGO'").arg(tabela));
    };
    // Ten characters: it does not fit the five of the older links, while the widened twenty hold
    // it.
    const QString pedido = "0000012345";   // a sales order number as the numbering gives it
    EXPECT_EQ(tamanho("AATC01AP"), 20);
    EXPECT_EQ(tamanho("AATC01AA"), 20);

    // an older database whose reservation links are still as the assistance steps gave them, holding a link
    for (const char* tabela : {"AATC01AP", "AATC01AA"}) {
        // Firebird does not narrow a VARCHAR by altering it, so the column is dropped and added
        // again at its old size.
        copia->Exec(QString("alter table %1 drop VECODIGO").arg(tabela));
        copia->Exec(QString("alter table %1 add VECODIGO VARCHAR(5)").arg(tabela));
    }
    // A link already stored at the old width must survive the widening, with its leading zeros.
    copia->Exec("insert into AATC01AP (AOCODIGO, AOITCODIGO, APSEQUENCIA, VECODIGO) values (1, 1, 1, '00042')");
    copia->Exec("insert into AATC01AA (AOCODIGO, AOITCODIGO, AACODIGO, VECODIGO) values (1, 1, 1, '00042')");
    copia->Exec("alter table EA drop UGATUALIZACAOMODULO");
    Novo();
    Atualizacao01122003(e(), false);
    EXPECT_EQ(tamanho("AATC01AP"), 20);
    EXPECT_EQ(tamanho("AATC01AA"), 20);
    EXPECT_EQ(Valor("select VECODIGO from AATC01AP"), "00042");
    EXPECT_EQ(Valor("select VECODIGO from AATC01AA"), "00042");
    EXPECT_EQ(Erros(), 0) << TextoDosErros().toStdString();

    // a reservation takes the order's number, and the order deletion's update finds it again
    for (const char* tabela : {"AATC01AP", "AATC01AA"}) {
        // Uses the connection and transaction of the Esquema under test, so both updates see the
        // widened columns and each other's work without a commit between them.
        db::Query q(e().Ctx().Database1, e().Ctx().IBTransaction1);
        q.SetSQLText(QString("update %1 set VECODIGO = :P").arg(tabela));
        q.ParamByName("P").SetAsString(pedido);
        q.ExecSQL();
        // Each table holds one row, so one affected row shows that the number was stored whole: a
        // shortened value would not match the same parameter.
        q.SetSQLText(QString("update %1 set VECODIGO = null where VECODIGO = :P").arg(tabela));
        q.ParamByName("P").SetAsString(pedido);
        q.ExecSQL();
        EXPECT_EQ(q.RowsAffected(), 1) << tabela;
    }
}

TEST_P(Passos1718, MedidasEFilaDeEmailGuardamONumeroDoPedido)
{
    Reabrir(Atualizado(Dialeto()));
    // their creators give both links five characters; the module's step widens them
    for (const char* tabela : {"AVEC85VEME", "AUGC34MA"})
        EXPECT_EQ(Inteiro(QString("select f.rdb$character_length from rdb$relation_fields rf join rdb$fields f"
                                  " on f.rdb$field_name = rf.rdb$field_source where rf.rdb$relation_name = '%1'"
                                  " and rf.rdb$field_name = 'VECODIGO'").arg(tabela)), 20) << tabela;
    // Firebird rejects a value longer than its column rather than cutting it, so this insert would
    // fail at the old five characters.
    copia->Exec("insert into AUGC34MA (MACODIGO, MAID, VECODIGO) values (1, 'E', '0000012345')");
    EXPECT_EQ(Valor("select VECODIGO from AUGC34MA where MAID = 'E'"), "0000012345");
}

// ---- a new database

TEST_P(Passos1718, BancoNovoForcadoNaoAcrescentaNada)
{
    // the template is a new database (CriarNovoBanco): no error row (checked with the template), and a
    // forced run afterwards adds nothing
    const QStringList antes = MetadadosDoModelo();
    EXPECT_EQ(Erros(), 0) << TextoDosErros().toStdString();
    Atualizacao01122003(e(), true);
    EXPECT_EQ(SoEmUm(antes, Metadados()), QStringList{});
    EXPECT_EQ(Erros(), 0) << TextoDosErros().toStdString();
}

// Runs each TEST_P above once per dialect, under the names dialeto1 and dialeto3. The list tests
// need no database; they are plain TESTs in a suite of another name, since GoogleTest does not
// allow both kinds in one suite.
INSTANTIATE_TEST_SUITE_P(Dialetos, Passos1718, ::testing::Values(1, 3),
                         [](const auto& i) { return "dialeto" + std::to_string(i.param); });

} // namespace teste
