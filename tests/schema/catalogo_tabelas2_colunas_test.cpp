// Column counts of the definitions against the counts the table layouts give, and every defined column in
// the database once its creator has run (stamp columns added by the creator's stamp trigger on top).
#include "catalogo_tabelas2_apoio.h"
#include "schema/upgrade/Passo2012.h"
#include "schema/upgrade/PassosAnuais.h"
#include "schema/upgrade/PassosModulos.h"
#include "schema/upgrade/Passos2017e2018.h"
#include <set>
#include <vector>
#include <string>
#include <QString>
#include <QStringList>

using namespace schema;

namespace teste {
namespace {

// Ties a table definition to the number of columns its layout gives. The pointer refers to a
// global definition and owns nothing.
struct Contagem {
    const TableDef* def;
    int colunas;          // counted from the layout: key columns plus the columns listed
};

// Hand-kept figures, deliberately not computed from the definitions, since they are what the
// definitions are checked against. Changing the columns of a table means changing its figure here
// and the grand total in the first test.
const Contagem CONTAGENS[] = {
    {&ARQCHE01CO, 15},   {&ACEM14MTIT, 8},    {&AUGC03CLTV, 5},    {&ACEM14REF, 14},    {&AFVC1201IBPT, 8},
    {&AFVC09IG, 5},      {&EANFE, 57},        {&ACEC11LOG, 8},     {&AUGCLOG, 6},       {&ACEC11CAT, 4},
    {&ACEC11CATPR, 3},   {&EAGNRE, 14},       {&ACEM14GNRE, 18},   {&AFVC10GNRE, 11},   {&EANFSE, 44},
    {&EANFC, 53},        {&ACRCAUXNFCE, 12},  {&ACEMAUXNFCE, 12},  {&AFVT01AG, 5},      {&ACEMAUXNFCE2, 5},
    {&AFVC09PR, 4},      {&ACXM8001, 6},      {&ACXM80MV, 15},     {&ACEM14CE, 16},     {&ACBC01DLPA, 3},
    {&ACBM01DLPA, 6},    {&ACBMITDLPA, 4},    {&ACXC90MP, 5},      {&ACXC90HS, 5},      {&AUGC03VP, 14},
    {&AATC06ATDC, 3},    {&AFVC10ORCF, 3},    {&AUGC12ML, 3},      {&ACVC04RO, 4},      {&ACVC04ROIT, 11},
    {&ACVC03TCCC, 8},    {&ACVC03TCCCIT, 8},  {&EASAT, 23},        {&ACEM14DFR, 21},    {&AFVC12RECGNRE, 4},
    {&ACVC03MCPP, 9},    {&ACVC03MCIS, 7},    {&ACVC03MCIC, 3},    {&ACVC03MCLC, 3},    {&ALFM20AP, 11},
    {&ALFM20APIT, 6},    {&AUGC34MALOG, 6},   {&ACRC50BX, 5},      {&AUGC20EVCO, 12},   {&AUGC19CR, 3},
    {&AGPC02FSCR, 4},    {&ARQLOGEXCEPT, 6},  {&EACTE, 45},        {&EAMDFE, 27},       {&EASPEDREINF, 9},
    {&AUGC80SP, 63},     {&AUGC80SE, 13},     {&AFPC30FU, 117},    {&AFPC30FUFF, 7},    {&AFPC62FM, 18},
    {&AFPC62FMFU, 6},    {&AFPC34FE, 7},      {&AFPC41FI, 11},     {&AFPC46FA, 9},      {&AFPC44FX, 6},
    {&AFPC43FUFI, 7},    {&AFPC60FQ, 3},      {&AFPC61FR, 2},      {&AFPC62FMFC, 5},    {&AFPC62FMIT, 11},
    {&ADEC01DE, 26},     {&ADEC01DEIT, 51},   {&AATC01AV, 15},     {&AATC01AX, 13},     {&ACEC11CBQ, 4},
    {&ACOC80XML, 5},     {&ACEM14EM, 12},     {&AUGC21EL, 25},     {&AUGC22EP, 12},     {&AUGC25EI, 4},
    {&AUGC26ES, 3},      {&AUGC27EC, 8},      {&AAFC84PZ, 37},     {&ACEM14MT, 33},     {&AATC08AF, 9},
    {&AVEC85ITRA, 5},
};
// AUGC80SP is described in two pieces: 63 columns in its definition and these 122 in
// AUGC80SP_CAMPOS, 185 together.
constexpr int COLUNAS_ACRESCIDAS_AUGC80SP = 122;

bool TemColuna(const TableDef& d, const char* c) { return d.Column(c) != nullptr; }

} // namespace

// Works on the definitions alone, without a database. The EXPECT checks let the loop go on after a
// mismatch, so one run names every table that is off.
TEST(CatalogoTabelas2Colunas, DefinicoesTemAsColunasDosLayouts)
{
    int total = 0;
    for (const auto& c : CONTAGENS) {
        EXPECT_EQ(int(c.def->columns.size()), c.colunas) << c.def->name;
        total += int(c.def->columns.size());
        QStringList nomes;
        for (const auto& col : c.def->columns)
            nomes << QString(col.name).toUpper();
        // removeDuplicates returns how many entries it dropped, so 0 means the names are unique.
        // They were put in upper case first because the database folds unquoted names: two
        // spellings differing in case would be the same column.
        EXPECT_EQ(nomes.removeDuplicates(), 0) << c.def->name;
    }
    EXPECT_EQ(int(AUGC80SP_CAMPOS.size()), COLUNAS_ACRESCIDAS_AUGC80SP);
    // The figures in CONTAGENS add up to 1176, and 1176 + 122 = 1298. The total also guards the
    // table list itself: a row removed from CONTAGENS would otherwise go unnoticed.
    EXPECT_EQ(total + int(AUGC80SP_CAMPOS.size()), 1298);
}

// Descriptions go into an ISO8859_1 database once their accents are gone: nothing else may be outside it.
TEST(CatalogoTabelas2Colunas, DescricoesCabemNoConjuntoDoBanco)
{
    for (const auto& c : CONTAGENS) {
        const QString t = RemoveAcento(c.def->description);
        // A character that Latin-1 lacks does not survive the conversion and usually returns as a
        // question mark, so the round trip differs from the text exactly when something does not
        // fit.
        EXPECT_EQ(QString::fromLatin1(t.toLatin1()), t) << c.def->name;
        for (const auto& col : c.def->columns) {
            const QString d = RemoveAcento(col.description);
            EXPECT_EQ(QString::fromLatin1(d.toLatin1()), d) << c.def->name << "." << col.name;
        }
    }
}

// Adds nothing to the fixture; it gives these database tests a suite name of their own, which the
// instantiation below runs once per dialect.
class CatalogoTabelas2Banco : public BancoEsquema {};

// A description's backslash becomes one blank, as every other mark the accent removal turns into a blank:
// "meta\previsionado" is stored "meta previsionado".
TEST_P(CatalogoTabelas2Banco, DescricaoComBarraInvertidaViraUmEspaco)
{
    // Reads a column's stored description from the system tables. The cast turns the text blob
    // into a plain string that can be compared. The test body runs no creator, so it sees what the
    // fixture's database already holds.
    auto descricao = [&](const char* coluna) {
        return Valor(QString("select cast(rdb$description as varchar(200)) from rdb$relation_fields"
                             " where rdb$relation_name = 'ACXC90MP' and rdb$field_name = '%1'").arg(coluna));
    };
    EXPECT_EQ(descricao("MPVALOR"), "Valor da meta previsionado");
    EXPECT_EQ(descricao("MPMESANO"), "Mes e Ano da vigencia da meta previsao formato:yyyymm");
    EXPECT_EQ(descricao("MPVALORRECEBER"), "Valor da meta previsionamento a receber");
    EXPECT_EQ(Valor("select cast(rdb$description as varchar(200)) from rdb$relations where rdb$relation_name = 'ACXC90MP'"),
              "Tabela para registrar as metas previsao das contas do fluxo por periodo");
}

TEST_P(CatalogoTabelas2Banco, CadaColunaDefinidaEstaNoBanco)
{
    // the tables the template has: the 2017 and 2018 steps ran over them
    std::set<QString> noModelo;
    // Must be read before any creator runs, or the tables made below would pass for the
    // template's. The names are trimmed because the system table pads them with blanks, and a
    // padded name would never match in the lookup further down.
    for (const QStringList& l : Celulas("select trim(rdb$relation_name) from rdb$relations", ""))
        noModelo.insert(l[0]);
    ColunasDasEtapasAnteriores(e());
    for (const auto& c : CriadoresSegundaMetade())
        c.criar(e());
    for (const auto& c : CONTAGENS) {
        const QString tabela = QString(c.def->name).toUpper();
        // Starts from the layout's figure and grows by whatever the creator and the yearly steps
        // add. For example, a stamped definition of 4 columns without UGINSERIDOREG, plus one step
        // column it lacks, gives 4 + 2 + 1 = 7.
        int esperadas = c.colunas;
        // The stamp trigger brings UGINSERIDOREG and UGMODIFICADOREG. A definition that already
        // lists the first has them in its own figure.
        if (c.def->stamp == StampTrigger::Yes && !TemColuna(*c.def, "UGINSERIDOREG"))
            esperadas += 2;
        if (tabela == "AUGC80SP")
            esperadas += COLUNAS_ACRESCIDAS_AUGC80SP;
        if (tabela == "ARQLOGEXCEPT")
            esperadas += 4;      // the base gives the error table its later columns
        std::set<QString> acrescidas;     // the 2012 to 2016 layouts' own and the sibling modules' steps'
        // Entries without a column are passed over. The first word of a definition is the column
        // name: "MEITUSUARIO VARCHAR(50)" yields MEITUSUARIO.
        for (const auto& l : passo2012::Lista())
            if (l.coluna && tabela == l.coluna->tabela)
                acrescidas.insert(QString(l.coluna->definicao).section(' ', 0, 0).toUpper());
        // Noted first and settled after the loops, because whether the stamps count depends on the
        // definition and not on the action that asks for them.
        bool carimbada = false;
        std::vector<const std::vector<anual::Acao>*> listas = {&anual::Acoes2013(), &anual::Acoes2014(),
                                                               &anual::Acoes2015(), &anual::Acoes2016()};
        // Addresses are collected rather than copies, so the lists behind them have to outlive
        // this loop.
        for (const auto& m : schema::modulos::PassosModulos())
            listas.push_back(&m.acoes());
        for (const auto* lista : listas)
            for (const anual::Acao& a : *lista)
                if (tabela == a.tabela) {
                    // A block counts as a column only when it carries a definition; one with an
                    // empty definition adds nothing to the expected names.
                    if (a.tipo == anual::Tipo::Carimbos)
                        carimbada = true;
                    else if (a.tipo == anual::Tipo::Coluna || (a.tipo == anual::Tipo::Bloco && *a.definicao))
                        acrescidas.insert(QString(a.definicao).section(' ', 0, 0).toUpper());
                }
        // Skipped when the definition stamps itself or lists the column, since those two columns
        // are already in the count.
        if (carimbada && c.def->stamp != StampTrigger::Yes && !TemColuna(*c.def, "UGINSERIDOREG"))
            acrescidas.insert({"UGINSERIDOREG", "UGMODIFICADOREG"});
        // and the 2017 and 2018 layouts theirs: the columns the definition lacks, and the stamps
        std::set<QString> dosPassos;
        for (const auto* lista : {&passos1718::Lista2017(), &passos1718::Lista2018()}) {
            // The condition depends on the table and not on the list, so leaving the loop at once
            // skips both years.
            if (!noModelo.count(tabela) || tabela == "ARQLOGEXCEPT")    // the error table's: counted above
                break;
            for (const auto& l : *lista) {
                if (l.coluna && tabela == l.coluna->tabela)
                    dosPassos.insert(QString(l.coluna->definicao).section(' ', 0, 0).toUpper());
                if (l.acao->tipo == passos1718::Tipo::Carimbos && tabela == l.acao->tabela)
                    dosPassos.insert({"UGINSERIDOREG", "UGMODIFICADOREG"});
            }
        }
        // These 122 names were added to the count as a block above; any that a step also adds
        // would be counted twice.
        if (tabela == "AUGC80SP")
            for (const auto& campo : AUGC80SP_CAMPOS)
                dosPassos.erase(QString(campo.name).toUpper());
        if (c.def->stamp == StampTrigger::Yes)
            for (const char* carimbo : {"UGINSERIDOREG", "UGMODIFICADOREG"})
                dosPassos.erase(carimbo);
        // Merged after the removals, and into a set, so a column named by both a 2015 and a 2018
        // step raises the count by one.
        acrescidas.insert(dosPassos.begin(), dosPassos.end());   // a column counts once
        for (const QString& n : acrescidas)
            if (!TemColuna(*c.def, n.toLatin1().constData()))
                ++esperadas;
        // An exact figure, so a surplus column fails as well as a missing one.
        EXPECT_EQ(Inteiro(QString("select count(*) from rdb$relation_fields where rdb$relation_name = '%1'").arg(tabela)),
                  esperadas) << c.def->name;
        // The count alone would still match with one column missing and another in excess, so each
        // defined name is looked up too.
        for (const auto& col : c.def->columns)
            EXPECT_EQ(Inteiro(QString("select count(*) from rdb$relation_fields where rdb$relation_name = '%1'"
                                      " and rdb$field_name = '%2'").arg(tabela, QString(col.name).toUpper())), 1)
                << c.def->name << "." << col.name;
    }
}

// Every test of the suite runs twice, under names ending in dialeto1 and dialeto3.
INSTANTIATE_TEST_SUITE_P(Dialetos, CatalogoTabelas2Banco, ::testing::Values(1, 3),
                         [](const auto& i) { return "dialeto" + std::to_string(i.param); });

} // namespace teste
