// Dated steps of February to September 2003 that make the tables a new database takes from them, run from the
// manual upgrade window's lines: what each makes, its notices on a second run, and the rows it keeps.
#include "BancoEsquema.h"
#include "core/uSessao.h"
#include "schema/upgrade/PassosManuais.h"
#include "schema/upgrade/Quadros.h"
#include "support/TestDatabase.h"
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <string>
#include <vector>

using namespace schema;

namespace teste {
namespace {

// Runs single lines of the upgrade window against a copy of the database and reads the result back
// from the system tables. A test first drops or refills what the step is to make, Janela() then
// builds an engine whose restarts and errors are recorded, and Linha() runs the step and leaves
// its notices in avisos and erros. Steps are often run twice, since the second run shows whether
// they refuse, stay silent or rebuild. One test skips the window and calls the dated step on an
// empty database.
class Manuais2003 : public BancoEsquema {
protected:
    // lines 0 to 59 ask first: the test answers "Sim"
    Esquema& Janela()
    {
        // The restart is replaced by a count and a commit, so the definitions a step leaves
        // pending become durable while the test keeps its connection.
        Novo().Ctx().Reconectar = [this] {
            ++reconexoes;
            e().CommitRetaining();
        };
        e().Ctx().MostraErro = [this](const QString& t) { erros << t; };
        return e();
    }
    // The lists and the count start empty here, so expectations after a call concern that run
    // alone. A failed ASSERT_TRUE leaves only this helper, and the test itself goes on.
    void Linha(int linha)
    {
        avisos.clear();
        erros.clear();
        reconexoes = 0;
        ASSERT_TRUE(ExecutarLinhaAtualizacao(Janela(), linha));
    }
    // Unquoted names are stored in capitals, hence toUpper. A table that does not exist gives 0,
    // which is what Tabela() relies on.
    int Colunas(const QString& tabela)
    {
        return Inteiro("select count(*) from rdb$relation_fields where rdb$relation_name = '" + tabela.toUpper() + "'");
    }
    bool Tabela(const QString& tabela) { return Colunas(tabela) > 0; }
    void Remover(const QString& tabela)
    {
        if (Tabela(tabela))
            copia->Exec("drop table " + tabela);
    }
    // Notices come before errors whatever order they were shown in, so front() is an error only
    // when there was no notice.
    QStringList Notas() const { return avisos + erros; }
    int reconexoes = 0;
    QStringList erros;
};

// ---- tables made by the per-object and restart steps, then a second run

struct CasoTabela {
    int linha;
    // Dropped in the order written, so a table that refers to another has to stand before it. The
    // counts in colunas are matched by position and need one entry per table.
    std::vector<const char*> tabelas;   // dropped first, made by the line, with their column counts
    std::vector<int> colunas;
    const char* segunda;                // the notice a second run starts with ("" none)
};

TEST_P(Manuais2003, TabelasDasLinhasEASegundaVez)
{
    const std::vector<CasoTabela> casos = {
        {10, {"AUGC19CC"}, {5}, SUCESSO_REINICIO_2},   // an empty table is made anew: harmless
        {19, {"AUGC39CI"}, {9}, "Erro! Não foi possível criar campo: "},
        {20, {"ALFC29EF"}, {4}, ""},
        {21, {"ALFC26EG"}, {40}, "Erro! Não foi possível criar tabela: "},
        {24, {"AVEC85LX"}, {17}, ""},
        {27, {"ALFC30IM"}, {4}, "Erro! Não foi possível criar campos: "},
        {28, {"AVEC85VO"}, {2}, "Erro! Não foi possível criar campos: "},
        {31, {"AUGC70OB"}, {4}, "Erro! Não foi possível criar tabela: "},
        {23, {"ACLC01LILD", "ACLC01LIPR", "ACLC01LI", "ACLC03LD", "ACLC02LT"}, {2, 12, 26, 5, 2},
         "Erro! Não foi possível criar tabela: "},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.linha);
        for (const char* t : c.tabelas)
            Remover(t);
        Linha(c.linha);
        for (size_t i = 0; i < c.tabelas.size(); ++i)
            EXPECT_EQ(Colunas(c.tabelas[i]), c.colunas[i]) << c.tabelas[i];
        // Only errors are ruled out on the first run; a step may still announce its success
        // through avisos.
        EXPECT_TRUE(erros.isEmpty()) << erros.join("\n").toStdString();
        Linha(c.linha);
        // An empty prefix demands silence on the second run. Otherwise only the start of the first
        // note is compared, as the text after it may vary.
        if (QString(c.segunda).isEmpty())
            EXPECT_TRUE(Notas().isEmpty()) << Notas().join("\n").toStdString();
        else
            EXPECT_TRUE(!Notas().isEmpty() && Notas().front().startsWith(c.segunda)) << Notas().join("\n").toStdString();
    }
    EXPECT_EQ(Inteiro("select count(*) from rdb$generators where rdb$generator_name = 'GEN_LICODIGO'"), 1);
    // Both rules have to cascade. The order '77' below shows the delete rule at work: removing it
    // from AVEC8501 must take its row out of AVEC85VO.
    EXPECT_EQ(Valor("select trim(rdb$delete_rule) || ' ' || trim(rdb$update_rule) from rdb$ref_constraints"
                    " where rdb$constraint_name = 'FK_AVEC85VO'"), "CASCADE CASCADE");
    copia->Exec("insert into AVEC8501 (NUMERO_PEDIDO) values ('77')");
    copia->Exec("insert into AVEC85VO (VECODIGO, VOTEXTO) values ('77', 'observação')");
    copia->Exec("delete from AVEC8501 where NUMERO_PEDIDO = '77'");
    EXPECT_EQ(Inteiro("select count(*) from AVEC85VO"), 0) << "the remarks go with their order";
}

TEST_P(Manuais2003, ContatosPessoaisEIndices)
{
    Remover("AUGC3701");
    // Dropping a generator that is not there would raise an error, so each is looked up first.
    for (const char* g : {"GEN_ANCODIGO", "GEN_ALSEQUENCIA"})
        if (Inteiro(QString("select count(*) from rdb$generators where rdb$generator_name = '%1'").arg(g)) == 1)
            copia->Exec(QString("drop generator %1").arg(g));
    Linha(8);
    EXPECT_EQ(avisos, QStringList{SUCESSO_REINICIO_2});
    EXPECT_EQ(reconexoes, 1);
    EXPECT_EQ(Colunas("AUGC3701"), 6);
    // Index names are unique in a database, so a count of 10 for these ten names means that none
    // is missing.
    EXPECT_EQ(Inteiro("select count(*) from rdb$indices where rdb$index_name in ('ANDATAAUGC3701X', 'ANNOMEAUGC3701X',"
                      " 'DATAACEM14ITX', 'HORAACEM14ITX', 'VALIDADEACEM14ITX', 'TIPOOPERACAOAFVC0901X',"
                      " 'CLIENTEAVEC8501X', 'EMISSAOAVEC8501X', 'DESCRICAOACEC1201X', 'DESCRICAOAFVC0901X')"), 10);

    // On the second run the failure of the table arrives as an error and that of the indexes as a
    // notice, and neither leads to a restart.
    Linha(8);
    EXPECT_EQ(erros, QStringList{ERRO_ATUALIZACAO});
    EXPECT_EQ(avisos, QStringList{"Erro na criação de índices! Atualização não foi realizada, ou já tenha sido "
                                  "executada nesse banco de dados."});
    EXPECT_EQ(reconexoes, 0);
}

TEST_P(Manuais2003, DescricaoAlternativaRemodelada)
{
    Remover("ACEC11DA");
    Linha(22);
    EXPECT_EQ(avisos, QStringList{"Campo de descrição expandido com sucesso"});
    // Sorting by position downwards and taking one row gives the last column: it must be
    // DADESCRICAO, and the 0 says it accepts null.
    EXPECT_EQ(Valor("select trim(rdb$field_name) || ' ' || coalesce(rdb$null_flag, 0) from rdb$relation_fields"
                    " where rdb$relation_name = 'ACEC11DA' order by rdb$field_position desc rows 1"), "DADESCRICAO 0");
    EXPECT_EQ(Colunas("ACEC11DA"), 6);
}

// ---- rows kept

TEST_P(Manuais2003, TabelasComLinhasSobrevivem)
{
    copia->Exec("insert into AUGC19CC (CCCODIGO) values (1)");
    Linha(10);
    EXPECT_EQ(erros, QStringList{ERRO_ATUALIZACAO});
    EXPECT_EQ(reconexoes, 0);
    EXPECT_EQ(Inteiro("select count(*) from AUGC19CC"), 1);

    copia->Exec("insert into AUGC0301 (CODIGO_CLIENTE) values ('L0001')");
    copia->Exec("insert into ACLC01LI (LICODIGO, CLCODIGO) values (1, 'L0001')");
    Linha(23);
    EXPECT_EQ(Inteiro("select count(*) from ACLC01LI"), 1) << "a bid is never dropped";
    EXPECT_TRUE(Tabela("ACLC01LILD"));
    EXPECT_TRUE(Tabela("ACLC01LIPR"));
}

TEST_P(Manuais2003, EmpresaProcessadaGuardaSeusValores)
{
    // The column is put back to its old INTEGER type with a known value, so the step has something
    // to convert.
    copia->Exec("alter table AUGC01PA drop PAEMPCNPJ");
    copia->Exec("alter table AUGC01PA add PAEMPCNPJ INTEGER");
    copia->Exec("update AUGC01PA set PAEMPCNPJ = 12345678");
    // With no company in the table the update above touches nothing, and a row is inserted to
    // carry the value.
    const int empresas = Inteiro("select count(*) from AUGC01PA");
    if (empresas == 0)
        copia->Exec("insert into AUGC01PA (PACODIGO, PAEMPCNPJ) values (1, 12345678)");
    QStringList dataset;
    // Set on the engine Janela() has just built. Linha() would build another and lose this
    // callback, so the step is run directly on e() and avisos is cleared by hand.
    Janela().Ctx().EmpresaProcessada = [&dataset](bool abrir) { dataset << (abrir ? "abre" : "fecha"); };
    avisos.clear();
    ASSERT_TRUE(ExecutarLinhaAtualizacao(e(), 25));
    EXPECT_TRUE(Notas().isEmpty()) << Notas().join("\n").toStdString();
    // The dataset has to be closed before the column is changed and opened again afterwards, once
    // each.
    EXPECT_EQ(dataset, (QStringList{"fecha", "abre"}));
    EXPECT_EQ(Valor("select first 1 PAEMPCNPJ from AUGC01PA"), "12345678");
    // Field type 37 is VARCHAR in the system tables, so the number above has survived as text.
    EXPECT_EQ(Inteiro("select f.rdb$field_type from rdb$relation_fields rf join rdb$fields f on f.rdb$field_name ="
                      " rf.rdb$field_source where rf.rdb$relation_name = 'AUGC01PA' and rf.rdb$field_name = 'PAEMPCNPJ'"),
              37);

    // the five address columns: one already there fails alone, and then nothing is announced as done
    copia->Exec("alter table AUGC01PA drop PAEMPCIDADE");
    Linha(26);
    EXPECT_EQ(Colunas("AUGC01PA") > 0, true);
    EXPECT_EQ(Inteiro("select count(*) from rdb$relation_fields where rdb$relation_name = 'AUGC01PA'"
                      " and rdb$field_name = 'PAEMPCIDADE'"), 1);
    // Five columns less the one dropped leaves four that already exist, each with its own failure
    // notice.
    EXPECT_EQ(avisos.size(), 4);
    for (const QString& a : avisos)
        EXPECT_TRUE(a.startsWith("Erro! Não foi possível criar campos: ")) << a.toStdString();
    EXPECT_FALSE(avisos.contains("Operação efetuada com sucesso!"));
}

// ---- line 29: the installation's assistance script

TEST_P(Manuais2003, ScriptDaAssistencia)
{
    QTemporaryDir pasta;
    // The system path is a global, so its value is kept and put back at the end of the test.
    const QString antes = sCaminhoSistema;
    sCaminhoSistema = pasta.path() + "/";
    copia->Exec("create table AATC0101 (X INTEGER)");
    copia->Exec("create table AATC0601 (X INTEGER)");
    Linha(29);
    EXPECT_EQ(reconexoes, 1) << "the connection restarts first";
    ASSERT_EQ(avisos.size(), 1);
    EXPECT_TRUE(avisos[0].startsWith("Erro! Não foi possível efetuar atualização ")) << avisos[0].toStdString();
    EXPECT_TRUE(Tabela("AATC0101")) << "nothing of the earlier module is dropped without the script";

    QFile f(pasta.path() + "/UATEC.TXT");   // found whatever the case of its name
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("CREATE TABLE AATC99NOVA (X INTEGER);\n");
    // Closing writes the buffered text to disk before the step reads the script.
    f.close();
    Linha(29);
    EXPECT_TRUE(avisos.isEmpty()) << avisos.join("\n").toStdString();
    EXPECT_TRUE(Tabela("AATC99NOVA"));
    EXPECT_FALSE(Tabela("AATC0101"));
    EXPECT_FALSE(Tabela("AATC0601"));
    sCaminhoSistema = antes;
}

// ---- line 11: the obsolete tables and the production tables

TEST_P(Manuais2003, ProducaoNumBancoComOsDominios)
{
    copia->Exec("create table ABXTEMP (X INTEGER)");
    copia->Exec("create table TMATPROD (X INTEGER)");
    Linha(11);
    // The obsolete tables go before the script starts, and its failure does not bring them back.
    EXPECT_FALSE(Tabela("ABXTEMP"));
    EXPECT_FALSE(Tabela("TMATPROD"));
    EXPECT_EQ(erros, QStringList{ERRO_ATUALIZACAO}) << "the script stops at the domain the base holds";
    EXPECT_EQ(reconexoes, 0);
}

TEST_P(Manuais2003, ProducaoNumBancoVazio)
{
    test::TestDatabase vazio(Dialeto());
    db::Transaction t(&vazio.Db(), "IBTransaction1");
    // With nowait a lock conflict fails at once instead of hanging the test.
    t.Params = QStringList{"read_committed", "rec_version", "nowait"};
    Contexto c;
    c.Database1 = &vazio.Db();
    c.IBTransaction1 = &t;
    c.iDialetoDB = Dialeto();
    c.IbUserName = "SYSDBA";
    QStringList notas;
    // Notices and errors share one list here, so finding just the success text also proves that no
    // error was shown.
    c.MostraAviso = [&notas](const QString& x) { notas << x; };
    c.MostraErro = [&notas](const QString& x) { notas << x; };
    {
        Esquema x(c);
        Atualizacao07022003(x, false);
        // No restart callback is set in this context, so the test commits the definitions itself
        // before querying them.
        x.CommitRetaining();
    }
    EXPECT_EQ(notas, QStringList{SUCESSO_REINICIO_2});
    auto n = [&](const QString& sql) { return vazio.Scalar(sql).toInt(); };
    EXPECT_EQ(n("select count(*) from rdb$fields where rdb$field_name in ('DOCODIGOPRODUTO', 'DOVALOR')"), 2);
    EXPECT_EQ(n("select count(*) from rdb$relations where rdb$relation_name in ('AGPC02FS', 'AGPC03CM', 'AGPC08CD',"
                " 'AGPC10OP', 'AGPC10OPIT')"), 5);
    // System names are padded with blanks, and without trim the pattern '%X' would miss the
    // shorter ones.
    EXPECT_EQ(n("select count(*) from rdb$indices where trim(rdb$index_name) like '%X' and rdb$relation_name starting"
                " with 'AGPC'"), 10);
    EXPECT_EQ(n("select count(*) from rdb$roles where rdb$role_name = 'PRODUCAO'"), 1);
    // The system table holds one row per privilege, so 4 means four separate rights, each of which
    // the role may pass on.
    EXPECT_EQ(n("select count(*) from rdb$user_privileges where rdb$user = 'PRODUCAO' and rdb$relation_name = 'AGPC02FS'"
                " and rdb$grant_option = 1"), 4);
    EXPECT_EQ(n("select count(*) from rdb$user_privileges where rdb$user = 'PRODUCAO' and rdb$relation_name = 'AGPC03CM'"), 0);
}

// Each test runs once per SQL dialect, 1 and 3, and the dialect number ends its name.
INSTANTIATE_TEST_SUITE_P(Dialetos, Manuais2003, ::testing::Values(1, 3),
                         [](const auto& i) { return "Dialeto" + std::to_string(i.param); });

} // namespace
} // namespace teste
