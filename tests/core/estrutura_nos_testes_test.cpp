// Business tests change rows, never the schema: a test that must make a routine fail does it with rows (a second
// station holding a row, an overflowing value, a refusing row). The schema and upgrade tests (tests/schema) and the
// data layer's own (tests/platform/db) change the structure as their subject; elsewhere a statement that creates,
// alters or drops an object stands only in the files below, each with its reason.
#include <QDirIterator>
#include <QFile>
#include <QIODevice>
#include <QMap>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

namespace {

// Gives the one pattern that decides what counts as a change of structure, tried on one line of
// text at a time. A verb alone or an object name alone is not enough: the two must follow each
// other with only white space or the listed qualifiers between them. So "create or alter trigger"
// and "create unique descending index" match, while "the created table" does not, since "create"
// must be followed by white space.
const QRegularExpression& Estrutura()
{
    // Static, so the pattern is compiled at the first call and reused for every line of every file
    // scanned. The second alternative is there for "alter column", which the first does not know.
    // Setting a generator counts as structure, but reading or moving one through gen_id in a
    // select matches nothing.
    static const QRegularExpression re(
        R"(\b(create|recreate|alter|drop)\s+(or\s+alter\s+)?(global\s+temporary\s+)?)"
        R"((table|view|trigger|procedure|function|package|generator|sequence|exception|domain|)"
        R"((unique\s+)?((asc|desc)\w*\s+)?index)\b)"
        R"(|\balter\s+(column|trigger|sequence|domain)\b|\bset\s+generator\b|\bcomment\s+on\s+(table|column)\b)",
        QRegularExpression::CaseInsensitiveOption);
    // The reference stays valid after the return because the object is static.
    return re;
}

// The lines of a text that change the structure, "line: text".
QStringList LinhasDeEstrutura(const QString& texto)
{
    // Stays empty when no line matches, and both tests read an empty list as "changes no
    // structure".
    QStringList r;
    // Each line is judged alone, comments and string literals included, because the pattern runs
    // over source text and not over parsed SQL. This is why a drop that is only quoted and never
    // run still needs an entry in the list.
    const QStringList linhas = texto.split('\n');
    // The index starts at 0 and the report at 1, so a match in the first line is written as "1:
    // ...", the way an editor counts.
    for (int i = 0; i < linhas.size(); ++i)
        if (Estrutura().match(linhas[i]).hasMatch())
            r << QString("%1: %2").arg(i + 1).arg(linhas[i].trimmed());
    return r;
}

// Where a test keeps a statement of structure, and why (paths from tests/).
const QMap<QString, QString>& Mantidos()
{
    // The keys must equal the scanned relative paths exactly, with forward slashes and the same
    // case, since they are looked up with contains(). QMap keeps one value per key, so a file with
    // several reasons needs them joined in one text. Adding a file here is only half the work: the
    // test also fails for an entry whose file no longer has a matching line.
    static const QMap<QString, QString> m{
        {"admin/usuario_test.cpp",
         "the advanced mode's cap of 551 tables needs more tables than the schema has: tables of the test's own (_TESTE), standing for a user's"},
        {"auxiliary/agenda_test.cpp",
         "the report package's own database, which the module only reads, is made here as that package makes it"},
        {"auxiliary/pmc_test.cpp",
         "the load module creates the containers' table an older database lacks: an older database is made by taking it away"},
        {"catalogue/produto_aquisicao_janela_test.cpp",
         "the calculation window's upkeep adds the columns and the table an older database lacks: such a database is made by taking them away"},
        {"core/NucleoTeste.cpp",
         "tables of the test's own (_TESTE), standing for a user's tables that the generic routines read"},
        {"fiscal/devolucao_test.cpp",
         "the fiscal upgrade step gives an older database the returns' generator above the highest return: such a database is made by taking it away"},
        {"fiscal/documentos_test.cpp",
         "a refused column list that carries a drop, never run"},
        {"messaging/agenda_test.cpp",
         "a mail rule's statement reads a user's own table (_TESTE)"},
        {"partners/cep_test.cpp",
         "the postal-code database is another program's: its tables are made here as it has them"},
        {"partners/endereco_casos_test.cpp",
         "the postal-code database is another program's: its tables are made here as it has them"},
        {"partners/periodicidade_test.cpp",
         "the report row's own read of the visits fails only where the contact history lacks its date column, as an older database does"},
        {"partners/pesquisa_cep_test.cpp",
         "the postal-code database is another program's: its tables are made here as it has them"},
        {"partners/sped_test.cpp",
         "the check's own read of the cities fails only where the cities lack the country column, as an older database does"},
        {"platform/ui/embedded_test.cpp",
         "the platform's own windows over tables of their own, as the data layer's tests do"},
        {"principal/atualizacao_janela_test.cpp",
         "the upgrade window makes the indexes a database lacks: a database without them is made by dropping them"},
        {"principal/banco_dados_correcoes_test.cpp",
         "the maintenance window's tools change the structure as their job; a refused table name carries a drop"},
        {"principal/banco_dados_creator_test.cpp",
         "the maintenance window's tools read and change the structure as their job"},
        {"principal/banco_dados_limpeza_test.cpp",
         "the maintenance window's tools mend rows that lost their key: a database without the key is made by dropping it"},
        {"principal/banco_dados_log_test.cpp",
         "the maintenance window makes the change-log triggers as its job; a refused table name carries a drop"},
        {"principal/banco_dados_transferencia_test.cpp",
         "the maintenance window's transfer reads a table of the test's own (_TESTE); a refused script carries drops"},
        {"principal/empresa_janela_test.cpp",
         "a refused condition that carries a drop, never run"},
        {"products/cep_gancho_test.cpp",
         "the postal-code database is another program's: its tables are made here as it has them"},
        {"products/produto_espelho_test.cpp",
         "the bar code look-up, a count over rows, fails only on a database whose branch column is of another type, as an older one may be"},
        {"reports/posicionamento_test.cpp",
         "a refused field name that carries a drop, never run"},
        {"search/form_dinamica_test.cpp",
         "user-defined forms add their own columns and tables as their job"},
        {"search/pesquisa_geral_test.cpp",
         "the postal-code database is another program's: its table is made here as it has it"},
        {"shared/modulo_test.cpp",
         "another program's database, made here from nothing, has tables of the suite's names in a layout of its own"},
        {"shared/planilha_test.cpp",
         "the export reads a table of the test's own (_TESTE), standing for a user's"},
        {"shared/texto_test.cpp",
         "a literal that quotes a drop, never run"},
    };
    return m;
}

// Compares the list with the tree in both directions: a file that changes the structure must be
// listed, and a listed file must still change it. The findings are gathered first and checked at
// the end, so one run reports every file concerned.
TEST(EstruturaNosTestes, SoOsArquivosDaListaMudamAEstrutura)
{
    // The macro has to be a string literal, and the path must not end in a slash, because the
    // relative path is cut one character after its length.
    const QString raiz = QStringLiteral(MOR3_TESTES);
    QStringList novos, semEstrutura;
    QMap<QString, QStringList> achados;
    int arquivos = 0;
    // Walks all levels below the root, taking headers as well as sources, so a statement placed in
    // a shared test header is found too.
    QDirIterator it(raiz, {"*.h", "*.cpp"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString caminho = it.next();
        // Drops the root and its separator: with a root of "/t", "/t/core/x.cpp" becomes
        // "core/x.cpp", the form the list uses.
        const QString relativo = caminho.mid(raiz.size() + 1);
        // Besides the two folders whose subject is the structure, this file leaves itself out: its
        // sample lines further down hold real create, alter and drop statements and would be
        // reported.
        if (relativo.startsWith("schema/") || relativo.startsWith("platform/db/") ||
            relativo == "core/estrutura_nos_testes_test.cpp")
            continue;
        QFile f(caminho);
        if (!f.open(QIODevice::ReadOnly))
            continue;
        // Counted only after the skips and a successful open, so the total is the number of files
        // really read.
        ++arquivos;
        const QStringList linhas = LinhasDeEstrutura(QString::fromUtf8(f.readAll()));
        // Only files with a match get a key, so having a key in this map means "changes the
        // structure" in both comparisons below.
        if (!linhas.isEmpty())
            achados[relativo] = linhas;
    }
    // The report puts the matching lines under the file name, so the statement can be found
    // without a search.
    for (auto i = achados.cbegin(); i != achados.cend(); ++i)
        if (!Mantidos().contains(i.key()))
            novos << i.key() + ":\n    " + i.value().join("\n    ");
    // The opposite direction. A listed file that was renamed or removed ends up here as well,
    // because nothing was found under its old path.
    for (auto i = Mantidos().cbegin(); i != Mantidos().cend(); ++i)
        if (!achados.contains(i.key()))
            semEstrutura << i.key();
    // Guards against a scan that sees too little: with a wrong root no file would be read and the
    // list of new offenders would be empty, which looks like success. At least 301 files must have
    // been read.
    EXPECT_GT(arquivos, 300);
    EXPECT_TRUE(novos.isEmpty()) << "a test changes the structure; make its case with rows:\n"
                                 << novos.join('\n').toStdString();
    EXPECT_TRUE(semEstrutura.isEmpty()) << "listed, but no longer changing the structure (take them off the list): "
                                        << semEstrutura.join(", ").toStdString();
    // An entry with an empty or blank reason fails, so a file cannot be listed without saying why.
    for (auto i = Mantidos().cbegin(); i != Mantidos().cend(); ++i)
        EXPECT_FALSE(i.value().trimmed().isEmpty()) << i.key().toStdString() << ": the reason it stays";
}

// One line of test source as it would stand in a file, and whether the scan must report it.
struct CasoEstrutura {
    const char* linha;
    bool estrutura;
};

// The raw strings use the delimiter x because several samples contain a closing parenthesis
// followed by a quote, which would end a plain raw string early. The refused samples come close on
// purpose: an insert, a gen_id call, a comment with "created table", and a value 'TABLE' in an
// update that has no verb before it.
const CasoEstrutura casosEstrutura[] = {
    {R"x(    Executa("create trigger TR_TESTE for AUGC0301 before delete as begin exception EX_TESTE; end");)x", true},
    {R"x(    Executa("create exception EX_TESTE 'recusado'");)x", true},
    {R"x(    Executa("alter table ACXM9201 add constraint CK_TESTE check (CONTA <> '000999')");)x", true},
    {R"x(    Executa("set generator GEN_NSCODIGO to 5");)x", true},
    {R"x(    Executa("drop generator GEN_DECODIGO");)x", true},
    {R"x(    Executa("CREATE SEQUENCE G_ACEC1101_CODIGO");)x", true},
    {R"x(    copia->Exec("drop index IDX_AVEC85IT_CODIGO");)x", true},
    {R"x(    Executa("alter trigger TR_NSMOVIMENTOSALVO_V3 inactive");)x", true},
    {R"x(    Executa("recreate table T_TESTE (A integer)");)x", true},
    {R"x(    Executa("insert into ACEM14IT (DOCUMENTO) values (1)");)x", false},
    {R"x(    Valor("select gen_id(GEN_NSCODIGO, 5 - gen_id(GEN_NSCODIGO, 0)) from RDB$DATABASE");)x", false},
    {R"x(    // the created table stays; a trigger of the schema fires)x", false},
    {R"x(    Executa("update ACEC1101 set DESCRICAO = 'TABLE' where CODIGO = 'P1'");)x", false},
};

// Goes through LinhasDeEstrutura and not straight to the pattern, so the splitting is covered too.
// Each sample is a single line, so the result holds one entry or none.
TEST(EstruturaNosTestes, AVerificacaoAcusaSoOQueMudaAEstrutura)
{
    for (const CasoEstrutura& c : casosEstrutura)
        EXPECT_EQ(!LinhasDeEstrutura(QString::fromUtf8(c.linha)).isEmpty(), c.estrutura) << c.linha;
}

} // namespace
