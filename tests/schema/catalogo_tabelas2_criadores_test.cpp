// The second half of the table creators on a new base in both dialects: a second run (on a new snapshot and
// on the same one) leaves the catalogue exactly as the first, and no creator reports an error.
#include "catalogo_tabelas2_apoio.h"
#include <string>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

using namespace schema;

namespace teste {

// Fixture for running creators and inspecting the result. It adds a temporary directory, which the
// employee table's creator takes as an argument.
class CatalogoTabelas2 : public BancoEsquema {
protected:
    // Takes the Esquema as a parameter so that the same sequence can run on a fresh snapshot or on
    // one already used. CriarTabelaFuncionario stands outside the list because its signature has a
    // second argument.
    void CriarTodos(Esquema& e)
    {
        for (const auto& c : CriadoresSegundaMetade())
            c.criar(e);
        CriarTabelaFuncionario(e, pasta);
    }
    // Counts the rows of the error table; zero after a run means no creator logged a failure.
    int Erros() { return Inteiro("select count(*) from ARQLOGEXCEPT"); }
    // Has to be declared before pasta, whose initial value comes from it. The directory is deleted
    // along with the fixture object.
    QTemporaryDir dir;
    QString pasta = dir.path();
};

TEST_P(CatalogoTabelas2, SegundaExecucaoNaoMudaOCatalogo)
{
    // Lets go of the objects set up by the fixture, the schema first and the database copy last,
    // before another copy is opened from BaseSo. The other tests of this suite stay on the copy
    // they were given.
    esquema.reset();
    principal.reset();
    separada.reset();
    copia.reset();
    AbrirCopia(BaseSo(Dialeto()));
    ColunasDasEtapasAnteriores(e());
    // Taken after the earlier steps' columns are in, so the growth measured below belongs to the
    // creators alone.
    const QStringList antes = Metadados();
    CriarTodos(e());
    const QStringList uma = Metadados();
    EXPECT_EQ(Erros(), 0) << rastro.filter("EXCEPTION").join('\n').toStdString();
    // Without this margin the test could pass on nothing: creators that did no work would also
    // leave two equal catalogues.
    EXPECT_GT(uma.size(), antes.size() + 1000);
    EXPECT_TRUE(avisos.contains("Criado script para uso da V_OSCOMPLETA no DravePreview!."));

    // Drops the first run's notices, so the loop below judges those of the repeated runs.
    avisos.clear();
    // Novo() gives a snapshot that already knows the tables; the next line repeats the run on the
    // Esquema that has just been through it.
    CriarTodos(Novo());
    CriarTodos(e());
    EXPECT_EQ(Metadados(), uma);
    EXPECT_EQ(Erros(), 0) << rastro.filter("EXCEPTION").join('\n').toStdString();
    // only the manual-window creators speak on a second run
    for (const QString& a : avisos)
        EXPECT_TRUE(a == "Operação efetuada com sucesso!" || a == "Tabelas do sistema de folha de pagamento já criadas.")
            << a.toStdString();
    // Rows are not part of the metadata comparison, so they are checked apart. After three runs
    // the six rows are still six; inserting them anew each time would leave 18.
    EXPECT_EQ(Inteiro("select count(*) from AUGC90CY where CYTABELA = 'V_OSCOMPLETA'"), 6);
}

TEST_P(CatalogoTabelas2, GeradoresChavesGrantsEDescricoes)
{
    ColunasDasEtapasAnteriores(e());
    for (const auto& c : CriadoresSegundaMetade())
        c.criar(e());
    for (const char* g : {"GEN_GNRESEQUENCIA", "GEN_CESEQUENCIA", "GENDLPASEQUENCIA", "GENDLSEQUENCIA",
                          "GENDLITSEQUENCIA", "GEN_AUGCLOG_ID", "GEN_AUGC34MALOG_ID", "GEN_ITRACODIGO"})
        EXPECT_EQ(Inteiro(QString("select count(*) from rdb$generators where rdb$generator_name = '%1'").arg(g)), 1) << g;
    // Looks the constraints up by name, so renaming a key in a definition fails here even if its
    // columns stay the same.
    for (const char* k : {"PK_MTITCODIGO", "PK_IBPTCODIGO", "PK_ACDATAACFILIALACPROD", "PK_CODIGO", "PK_ADEC01DEIT"})
        EXPECT_EQ(Inteiro(QString("select count(*) from rdb$relation_constraints where rdb$constraint_name = '%1'").arg(k)), 1) << k;
    // ARQCHE01CO, ACEM14MTIT and ACEM14MT are not granted to SYSTEMUSER (SYSDBA holds them as owner)
    const QString quem = "select count(distinct rdb$user) from rdb$user_privileges where rdb$relation_name = '%1'"
                         " and rdb$user in ('PUBLIC', 'SYSDBA', 'SYSTEMUSER')";
    // Two of the three names hold rights. The count does not say which, so the query on SYSTEMUSER
    // further down settles that it is the one left out.
    EXPECT_EQ(Inteiro(quem.arg("ARQCHE01CO")), 2);
    EXPECT_EQ(Inteiro(quem.arg("ACEM14MTIT")), 2);
    EXPECT_EQ(Inteiro(quem.arg("ACEM14MT")), 2);
    EXPECT_EQ(Inteiro(quem.arg("EANFE")), 3);
    EXPECT_EQ(Inteiro("select count(*) from rdb$user_privileges where rdb$user = 'SYSTEMUSER'"
                      " and rdb$relation_name in ('ARQCHE01CO', 'ACEM14MTIT', 'ACEM14MT')"), 0);
    // descriptions are stored without accents, exactly otherwise
    EXPECT_EQ(Valor("select rdb$description from rdb$relations where rdb$relation_name = 'EANFE'"),
              "Tabela para armazenamento de configuracoes da emissao da NFe");
    EXPECT_EQ(Valor("select rdb$description from rdb$relation_fields where rdb$relation_name = 'ACXM80MV'"
                    " and rdb$field_name = 'MVID'"),
              "Tipo do Registro: 1:Pagamento;2:Provisao de caixa;3:Retirada de Caixa;4:Fechamento de Caixa");
    // dialect pieces: timestamps in dialect 3, dates in dialect 1, value domain kept where no replacement runs
    const QString tipo = "select f.rdb$field_type from rdb$relation_fields rf join rdb$fields f"
                         " on f.rdb$field_name = rf.rdb$field_source where rf.rdb$relation_name = '%1'"
                         " and rf.rdb$field_name = '%2'";
    // 35 is the system tables' code for a timestamp. It holds in both dialects, because DATE in
    // dialect 1 also carries the time. The type sits in rdb$fields, which the query reaches
    // through the column's field source.
    EXPECT_EQ(Inteiro(tipo.arg("ACEM14REF", "REFODATA")), 35);
    EXPECT_EQ(Inteiro(tipo.arg("AATC01AV", "AVDATA")), 35);
    // A column declared with a domain keeps the domain's name as its source; one declared with a
    // bare type would show a generated name instead.
    EXPECT_EQ(Valor(QString("select rdb$field_source from rdb$relation_fields where rdb$relation_name = 'ACEM14MT'"
                            " and rdb$field_name = 'MIQUANTIDADE'")), "DOVALOR");
    const QString padrao = Valor("select rdb$default_source from rdb$relation_fields where rdb$relation_name = 'AFPC30FU'"
                                 " and rdb$field_name = 'UGINSERIDO'");
    // Double quotes delimit a string in dialect 1 but an identifier in dialect 3, so the two
    // dialects need different default texts.
    EXPECT_TRUE(padrao.contains(Dialeto() == 3 ? "CURRENT_TIMESTAMP" : "\"now\"")) << padrao.toStdString();
}

TEST_P(CatalogoTabelas2, TabelaCompletaGanhaAsColunasQueFaltam)
{
    copia->Exec("drop table ADEC01DE");     // an older, shorter copy of the returns instead
    copia->Exec("create table ADEC01DE (DECODIGO integer not null, DELOCAL varchar(2) not null,"
                           " DEOBSERVACAO varchar(200))");
    copia->Exec("insert into ADEC01DE (DECODIGO, DELOCAL, DEOBSERVACAO) values (7, '01', 'mantida')");
    // The table was replaced behind the schema's back through the copy's connection. A new
    // snapshot makes the creator see the three-column version.
    Novo();
    CriarTabelaADEC01DE(e());
    // Three columns existed, so 23 were added to reach the 26 of the definition. The surviving row
    // below shows the table was altered and not dropped and made again.
    EXPECT_EQ(Inteiro("select count(*) from rdb$relation_fields where rdb$relation_name = 'ADEC01DE'"), 26);
    EXPECT_EQ(Valor("select DEOBSERVACAO from ADEC01DE where DECODIGO = 7"), "mantida");
    EXPECT_EQ(Inteiro("select count(*) from rdb$indices where rdb$relation_name = 'ADEC01DE'"
                      " and rdb$index_name starting with 'IDX_ADEC01DE_'"), 3);

    // the create-once form leaves an existing table alone
    copia->Exec("drop table AFPC34FE");     // made by the 2018 step; an older copy of one column instead
    copia->Exec("create table AFPC34FE (FECODIGO integer not null)");
    Novo();
    CriarTabelaAFPC34FE(e());
    // The definition has 7 columns, so a count of 1 shows that nothing was completed here, unlike
    // with ADEC01DE.
    EXPECT_EQ(Inteiro("select count(*) from rdb$relation_fields where rdb$relation_name = 'AFPC34FE'"), 1);
}

TEST_P(CatalogoTabelas2, ChavesERestricoesDasTabelas)
{
    for (auto f : {CriarTabelaACEM14EM, CriarTabelaACEC11LOG, CriarTabelaAUGCLOG, CriarTabelaEANFC})
        f(e());
    // The two accepted rows share EMNSU 10, so that column may repeat. The refused one has a new
    // code and a new number, which leaves the repeated EMCHAVE as the sole cause.
    copia->Exec("insert into ACEM14EM (EMCODIGO, EMNSU, EMCHAVE) values (1, 10, 'CHAVE-1')");
    copia->Exec("insert into ACEM14EM (EMCODIGO, EMNSU, EMCHAVE) values (2, 10, 'CHAVE-2')");
    EXPECT_ANY_THROW(copia->Exec("insert into ACEM14EM (EMCODIGO, EMNSU, EMCHAVE) values (3, 11, 'CHAVE-1')"));

    copia->Exec("insert into ACEC11LOG (ACDATA, ACFILIAL, ACPRODUTO) values ('01/02/2018', '01', 'P1')");
    EXPECT_ANY_THROW(copia->Exec("insert into ACEC11LOG (ACDATA, ACFILIAL, ACPRODUTO) values ('01/02/2018', '01', 'P1')"));

    // The first insert omits LOGCODIGO and gets 1 from the database; the second brings its own 50,
    // which must be kept. Finding both codes proves both paths.
    copia->Exec("insert into AUGCLOG (LOGTABELA) values ('EA')");
    copia->Exec("insert into AUGCLOG (LOGCODIGO, LOGTABELA) values (50, 'EA')");
    EXPECT_EQ(Inteiro("select count(*) from AUGCLOG where LOGCODIGO in (1, 50)"), 2);

    // Branch and cash register form the key together: '01' with 1 and '01' with 2 live side by
    // side, and repeating the pair '01' and 2 is refused.
    copia->Exec("insert into EANFC (NFCFILIAL, NFCPADRAOCAIXA) values ('01', 1)");
    copia->Exec("insert into EANFC (NFCFILIAL, NFCPADRAOCAIXA) values ('01', 2)");
    EXPECT_ANY_THROW(copia->Exec("insert into EANFC (NFCFILIAL, NFCPADRAOCAIXA) values ('01', 2)"));
}

TEST_P(CatalogoTabelas2, CriacaoQueFalhaMostraOAvisoENadaMais)
{
    // Dropping the table also discards the rights given on it, so the absence of a SYSTEMUSER
    // grant at the end reflects this run alone.
    copia->Exec("drop table EANFE");                          // the 2015 step made it
    copia->Exec("create table EANFE (OUTRACOISA integer)");   // no NFEFILIAL: the creator tries
    Novo();
    CriarTabelaEANFE(e());
    EXPECT_TRUE(avisos.contains("FALHA ao criar EANFE.")) << avisos.join('|').toStdString();
    // The grant belongs to a successful creation, so a failed one must leave the table that is
    // there without it.
    EXPECT_EQ(Inteiro("select count(*) from rdb$user_privileges where rdb$relation_name = 'EANFE'"
                      " and rdb$user = 'SYSTEMUSER'"), 0);
}

INSTANTIATE_TEST_SUITE_P(Dialetos, CatalogoTabelas2, ::testing::Values(1, 3),
                         [](const auto& i) { return "dialeto" + std::to_string(i.param); });

} // namespace teste
