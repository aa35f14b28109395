// Dated steps of the manual upgrade window run on a new database of each dialect: each performance index on its
// table with its columns in order, its direction and its uniqueness; the tables two steps remake keep their rows.
#include "BancoEsquema.h"
#include "schema/upgrade/PassosManuais.h"
#include "schema/upgrade/Quadros.h"
#include <QString>
#include <QStringList>
#include <string>

namespace teste {

// Checks the upgrade steps by their end state: it runs them on the fixture's database and then
// reads the server's system tables back as plain text. The first test runs one step, then has
// Indice turn each index into a line that is matched with one built from INDICES. The second puts
// rows in three tables, takes a snapshot of the objects, runs two window lines while a handler
// answers their questions, and then compares row counts and objects. In both, the order is fixed:
// prepare, run, then read, since a read made too early would describe the database before the
// step.
class PassosDatados : public BancoEsquema {
protected:
    // "unique descending columns" of an index on its table ("-" when the table has no index of that name).
    QString Indice(const QString& tabela, const QString& nome)
    {
        // The inner select sorts the segments by position before list() joins them, because column
        // order decides which searches an index can serve and must show in the result. Names in
        // the system tables are padded with blanks, hence the trim. Either flag can be null, which
        // coalesce turns into 0, so a plain ascending index on DATA reads "0 0 DATA". Filtering on
        // the relation too makes an index of the right name on another table count as absent.
        const QString l = Linhas(QString("select coalesce(rdb$unique_flag, 0), coalesce(rdb$index_type, 0), "
                                         "(select list(trim(rdb$field_name), ',') from (select s.rdb$field_name from "
                                         "rdb$index_segments s where s.rdb$index_name = i.rdb$index_name "
                                         "order by s.rdb$field_position)) from rdb$indices i "
                                         "where rdb$index_name = '%1' and rdb$relation_name = '%2'")
                                     .arg(nome, tabela));
        // An index has at least one segment or an expression, so an empty result means no row
        // matched; "-" keeps that case visible in a failure message and can never equal an
        // expected line.
        return l.isEmpty() ? "-" : l;
    }
};

namespace casos_datados {
// One row of the expected result. The line number serves both to report a mismatch and to pick out
// the rows 13 and 14, so it must stay in step with the table. There is no field for uniqueness
// because the test expects 0 for each row. The column list is compared as text: commas without
// blanks, in index order. Rows may repeat an index, as 2 and 81 do for ACEC1101PRATIVOX, as long
// as they agree on its definition.
struct IndiceEsperado {
    int linha;
    const char* nome;
    const char* tabela;
    const char* colunas;
    bool descendente;
};
// The step's table of indexes, names and columns as the server stores them (upper case).
const IndiceEsperado INDICES[] = {
        {1, "ACEC1101LOCALIZACAOX", "ACEC1101", "LOCALIZACAO", false},
        {2, "ACEC1101PRATIVOX", "ACEC1101", "PRATIVO", false},
        {3, "ACEC1101COD_EMB_COLECAOX", "ACEC1101", "COD_EMB_COLECAO", false},
        {4, "ACEC1101COD_FORNECEDORX", "ACEC1101", "COD_FORNECEDOR", false},
        {5, "ACEC1301CODIGOX", "ACEC1301", "CODIGO", false},
        {6, "AATC05ACCOMPOSTO1X", "AATC05AC", "ACSITUACAO,ACVINCULO,ACLOCAL", false},
        {7, "ACRC5001SITUACAOX", "ACRC5001", "SITUACAO_DOCUMENTO", false},
        {8, "ACRC5001VENCIMENTOX", "ACRC5001", "DATA_VENCIMENTO", false},
        {9, "ACRC5001AOCODIGOX", "ACRC5001", "AOCODIGO", false},
        {10, "ACXC94XPCOMPOSTO1X", "ACXC94XP", "XPDOCUMENTO,XPEMITENTE,CRSEQUENCIA,XPLOCAL", false},
        {11, "ACXC94XPCOMPOSTO2X", "ACXC94XP", "XPDOCUMENTO,XPEMITENTE,CPSEQUENCIA,XPLOCAL", false},
        {12, "ACRC5001BANCOX", "ACRC5001", "NUMERO_DO_BANCO", false},
        {13, "ACRC5001COMPOSTO1X", "ACRC5001", "NUMERO_DOCUMENTO,SEQUENCIA,CODIGO_CLIENTE,CODIGO_FILIAL", false},
        {14, "ACRC5001COMPOSTO1X", "ACRC5001", "CODIGO_CLIENTE,NUMERO_DOCUMENTO,SEQUENCIA", false},
        {15, "ACRC5001COMPOSTO2X", "ACRC5001", "NUMERO_DOCUMENTO,SEQUENCIA", false},
        {16, "ACRC5001CHAVEX", "ACRC5001", "CODIGO_CLIENTE,NUMERO_DOCUMENTO,SEQUENCIA,CODIGO_FILIAL", false},
        {17, "ACXM9201COMPOSTO1X", "ACXM9201", "CONTA,CONTROLE", false},
        {18, "ACXM9201COMPOSTO2X", "ACXM9201", "CODIGO_BANCO,LANCAMENTO", false},
        {19, "ACXM9201CRSEQUENCIAX", "ACXM9201", "CRSEQUENCIA", false},
        {20, "ACXM9201CPSEQUENCIAX", "ACXM9201", "CPSEQUENCIA", false},
        {21, "ACXC9301COMPOSTO1X", "ACXC9301", "CONTA,DATA", false},
        {22, "ACXC9001CONTA_DE_DESPESAX", "ACXC9001", "CONTA_DE_DESPESA", false},
        {23, "ACXC9001CONTRA_PARTIDAX", "ACXC9001", "CONTRA_PARTIDA", false},
        {24, "AATC01AOVECODIGOX", "AATC01AO", "VECODIGO", false},
        {25, "AATC01AOATCODIGOX", "AATC01AO", "ATCODIGO", false},
        {26, "AATC01AOCLCODIGOCLIENTECOBX", "AATC01AO", "CLCODIGOCLIENTECOBRANCA", false},
        {27, "AATC01AOFOCODIGOVENDEDORX", "AATC01AO", "FOCODIGOVENDEDOR", false},
        {28, "AATC05ACCLCODIGOX", "AATC05AC", "CLCODIGO", false},
        {29, "AVEC85ITVEITCREX", "AVEC85IT", "VEITCREDOCUMENTO,VEITCRELOCAL,VEITCRESERIE,VEITCRECLCODIGO,VEITCREOFCODIGO", false},
        {30, "ACEM14ITCOMPOSTOESTOQUEX", "ACEM14IT", "LECODIGO,CODIGOPRODUTO,COD_OP,BAIXA,SERIE,DATA,HORAMOVIMENTO,QUNATIDADEPRODUTO", false},
        {31, "AGPC10OPITRESERVA1X", "AGPC10OPIT", "CMCODIGO,OPITRESERVA", false},
        {32, "AGPC10OPITRESERVA2X", "AGPC10OPIT", "PRCODIGO,OPITRESERVA,OPITREFERENTE", false},
        {33, "AVEC85ITNUMERO_PEDIDO", "AVEC85IT", "NUMERO_PEDIDO", false},
        {34, "AVEC85ITNUMERO_PEDIDOCOD", "AVEC85IT", "NUMERO_PEDIDO,COD", false},
        {35, "AUGC11IPCHAVE", "AUGC11IP", "IPIDENTIFICADOR,IPNOMECOMPONENTE", false},
        {36, "AUGC70OBCHAVE", "AUGC70OB", "OBCODIGO,OBID,OBSEQUENCIA", false},
        {37, "ALFM2001COMPOSTO1X", "ALFM2001", "NUMERO_DOCUMENTO,SERIE,FILIAL,EMITENTE,ESPECIE", false},
        {38, "ALFM2001COMPOSTO2X", "ALFM2001", "NUMERO_DOCUMENTO,SERIE,CODIGO_FISCAL,FILIAL,EMITENTE,ESPECIE", false},
        {39, "ACEC11BLCOMPOSTO1X", "ACEC11BL", "BLCODIGOPRODUTO,BLDATA", false},
        {40, "ACEM14ITMEITCHAVEIMPORTAX", "ACEM14IT", "MEITCHAVEIMPORTA", false},
        {41, "ACEM14ITCOMPOSTOCHAVEX", "ACEM14IT", "CODIGOPRODUTO,DOCUMENTO,SERIE,COD_CLI,MELOCAL,COD_OP", false},
        {42, "AUGC23ENENDESCRICAOX", "AUGC23EN", "ENDESCRICAO", false},
        {43, "ACEC17PNPNDESCRICAOX", "ACEC17PN", "PNDESCRICAO", false},
        {44, "ACEC1101LBCODIGOX", "ACEC1101", "LBCODIGO", false},
        {45, "ACEC1101FOFABRICANTEX", "ACEC1101", "FOFABRICANTE", false},
        {46, "ACEC11PRAPPRCODIGOX", "ACEC11PRAP", "PRCODIGO", false},
        {47, "ACEC11PRAPENCODIGOX", "ACEC11PRAP", "ENCODIGO", false},
        {48, "ACEC11PRAPPNCODIGOX", "ACEC11PRAP", "PNCODIGO", false},
        {49, "AUGC05LBLBCODIGOX", "AUGC05LB", "LBCODIGO", false},
        {50, "AUGC05LBLBDESCRICAOX", "AUGC05LB", "LBDESCRICAO", false},
        {51, "AUGC23ENENCODIGOX", "AUGC23EN", "ENCODIGO", false},
        {52, "AVEC85VEMECOMPOSTO1X", "AVEC85VEME", "VECODIGO,PRCODIGO,VEITCODIGO", false},
        {53, "AVEC85VEMECOMPOSTO2X", "AVEC85VEME", "PRCODIGO,VEITCODIGO,VECODIGO,VEMECODIGO", false},
        {54, "AVEC85VEMECOMPOSTO3X", "AVEC85VEME", "VECODIGO,VEITCODIGO", false},
        {55, "AUGC11IPIPNOMECOMPONENTEX", "AUGC11IP", "IPNOMECOMPONENTE", false},
        {56, "ACOC80ITOCITBAIXADOX", "ACOC80IT", "OCITBAIXADO", false},
        {57, "ACOC8001BAIXADOX", "ACOC8001", "BAIXADO", false},
        {58, "AGPC10OPITCOMPOSTO1X", "AGPC10OPIT", "PRCODIGO", false},
        {59, "AGPC10OPOPDATAENTREGAX", "AGPC10OP", "OPDATAENTREGA", false},
        {60, "AGPC10OPCOMPOSTO1X", "AGPC10OP", "OPHORAENTREGA", false},
        {61, "ACEC11PDCOMPOSTO1X", "ACEC11PD", "PRCODIGO,PDID", false},
        {62, "ACEC11PXCOMPOSTO1X", "ACEC11PX", "PXCODIGO", false},
        {63, "ACEM14ITDATADESCX", "ACEM14IT", "DATA", true},
        {64, "ACEM14ITHORAMOVIMENTODESCX", "ACEM14IT", "HORAMOVIMENTO", true},
        {65, "AUGC71PEPECODIGODESCX", "AUGC71PE", "PECODIGO", true},
        {66, "AUGC71PEPEUSUARIOX", "AUGC71PE", "PEUSUARIO", false},
        {67, "AUGC71PEIDX", "AUGC71PE", "PEID", false},
        {68, "AUGC71PENOMEOBJETOX", "AUGC71PE", "PENOMEOBJETO", false},
        {69, "CADCOMCONTRATOX", "CADCOM", "CONTRATO", false},
        {70, "CADCOMIDORIGEMX", "CADCOM", "IDORIGEM", false},
        {71, "CADCOMASCODIGOX", "CADCOM", "ASCODIGO", false},
        {72, "AVEC85ITVEITENTREGADOCUMENTOX", "AVEC85IT", "VEITENTREGADOCUMENTO", false},
        {73, "AVEC85ITCOMPOSTO1X", "AVEC85IT", "VEITREFERENCIADOCUMENTO,VEITREFERENCIASERIE,VEITREFERENCIALOCAL", false},
        {74, "AVEC85ITCOMPOSTO2X", "AVEC85IT", "VEITREFERENCIADOCUMENTO,VEITREFERENCIASERIE,VEITREFERENCIALOCAL,VEITREFERENCIACLCODIGO,VEITREFERENCIAOFCODIGO", false},
        {75, "ACRC5001CRSERIEX", "ACRC5001", "CRSERIE", false},
        {76, "ACRC5001TVCODIGOX", "ACRC5001", "TVCODIGO", false},
        {77, "ACEC11PRAPPRCODIGOX", "ACEC11PRAP", "PRCODIGO", false},
        {78, "ACEC11PRAPENCODIGOX", "ACEC11PRAP", "ENCODIGO", false},
        {79, "ACEC11PRAPPNCODIGOX", "ACEC11PRAP", "PNCODIGO", false},
        {80, "ACEC11PRAPPRAPDATAINICIOX", "ACEC11PRAP", "PRAPDATAINICIO,PRAPDATAFIM", false},
        {81, "ACEC1101PRATIVOX", "ACEC1101", "PRATIVO", false},
        {82, "ACEC1101FOFABRICANTEX", "ACEC1101", "FOFABRICANTE", false},
        {83, "ACEC1101LBCODIGOX", "ACEC1101", "LBCODIGO", false},
        {84, "ACEC1101PNCODIGOX", "ACEC1101", "PNCODIGO", false},
        {85, "ACEC1101ENCODIGOX", "ACEC1101", "ENCODIGO", false},
        {86, "ACEM1401MECHAVEDESCX", "ACEM1401", "MECHAVE", true},
        {87, "DATAHORA_ACEM14IT", "ACEM14IT", "DATA,HORAMOVIMENTO", false},
        {88, "DATAHORA_ACEM14IT_DESC", "ACEM14IT", "DATA,HORAMOVIMENTO", true},
};
} // namespace casos_datados

TEST_P(PassosDatados, IndicesDePerformance)
{
    // Runs once, before the catalog is read. The loop then judges what the whole step leaves
    // behind, not the effect of each line, so an index that a later line changed would show in its
    // last form.
    schema::Atualizacao10122004(e(), true);
    QStringList errados;
    for (const casos_datados::IndiceEsperado& c : casos_datados::INDICES) {
        // Rows 13 and 14 share the name ACRC5001COMPOSTO1X with different columns, and a database
        // holds one index per name, so both can't be met at once. Row 13 stands for the pair.
        if (c.linha == 14)
            continue;   // made only when line 13's index of the same name was not
        const QString achado = Indice(c.tabela, c.nome);
        // Builds the same text that Indice returns, with uniqueness fixed at 0. Row 86, which is
        // descending, gives "0 1 MECHAVE"; row 87 gives "0 0 DATA,HORAMOVIMENTO" and row 88 the
        // same columns after "0 1".
        QString esperado = QString("0 %1 %2").arg(c.descendente ? 1 : 0).arg(c.colunas);
        // The whole line is compared, so this exception admits exactly one other definition. A
        // missing index ("-"), a descending one or a third set of columns still fails against row
        // 13.
        if (c.linha == 13 && achado == "0 0 CODIGO_CLIENTE,NUMERO_DOCUMENTO,SEQUENCIA")
            esperado = achado;   // line 14's form, where a database already had it
        // Mismatches are gathered instead of stopping at the first, so one run names them all; a
        // missing index of row 5 would read "5 ACEC1301CODIGOX: -".
        if (achado != esperado)
            errados << QString("%1 %2: %3").arg(c.linha).arg(c.nome, achado);
    }
    EXPECT_EQ(errados, QStringList());
    // the items' unique key, and the two old duplicates gone
    EXPECT_EQ(Indice("ACEM14IT", "ACEM14IT_INDEX"), "1 0 COD_CLI,COD_OP,DOCUMENTO,SEQUENCIA,SERIE,MELOCAL");
    // Counts by name alone, without the table, so the old indexes must be gone from the entire
    // database; Indice would answer for a single table.
    EXPECT_EQ(Inteiro("select count(*) from rdb$indices where rdb$index_name in ('ACEM14IT0', 'ACEM14010')"), 0);
    // This index has no row in INDICES, so it is checked apart, in the same text form.
    EXPECT_EQ(Indice("ACEM14IT", "ACEM14ITAUX1X"), "0 0 AUX1");
}

// The window's lines that make the returns and the per-company accounting tables again by dropping them: where
// they hold rows, the rows stay (a listed departure) and the user is told; the tables end as a new database has them.
TEST_P(PassosDatados, TabelasRefeitasGuardamAsLinhas)
{
    // Each of the three tables gets one row, since the behaviour tested here depends on the tables
    // holding data. One row apiece also makes the final counts easy to read: a table emptied on
    // the way shows as 0.
    copia->Exec("insert into ADEC01DE (DECODIGO, DELOCAL) values (7, '01')");
    copia->Exec("insert into ADEC01DEIT (DECODIGO, DEITSEQUENCIA, DELOCAL) values (7, 1, '01')");
    copia->Exec("insert into ACBC15DC (DCID, PCCODIGO, PACODIGO, DCCODIGO) values ('D', 1, 1, 1)");
    // Taken before either line runs, so the comparison at the end covers the effect of both
    // together.
    const QStringList antes = Objetos();
    // Drops the messages gathered so far; otherwise one left from the preparation could satisfy
    // the check on avisos at the end.
    avisos.clear();
    // lines 15 and 16 of the manual upgrade window
    EXPECT_TRUE(schema::ExecutarLinhaDaJanela(e(), 15));
    QStringList perguntas;
    Novo().Ctx().MostraPergunta = [&](const QString& p, const QStringList&) {
        perguntas << p;
        return QString("Sim");
    };
    EXPECT_TRUE(schema::ExecutarLinhaDaJanela(e(), 16));
    EXPECT_EQ(perguntas.size(), 2);     // the window's question of an old line, then the step's
    // rdb$database has a single row, so the three counts come back as one line in the order of the
    // inserts. A "0" in it tells which table lost its row.
    EXPECT_EQ(Linhas("select (select count(*) from ADEC01DE), (select count(*) from ADEC01DEIT), "
                     "(select count(*) from ACBC15DC) from rdb$database"),
              "1 1 1");
    EXPECT_FALSE(avisos.isEmpty()) << "the user is told why the tables stay";
    // the tables the lines made again are as a new database has them, their indexes too
    EXPECT_EQ(Diferenca(antes, Objetos()), QStringList());
}

// Runs both tests under SQL dialects 1 and 3 with the same expectations, so an index that differs
// between them fails in one. The suffix, "dialeto1" or "dialeto3", shows which; test names must be
// unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(Dialetos, PassosDatados, ::testing::Values(1, 3),
                         [](const auto& i) { return "dialeto" + std::to_string(i.param); });

} // namespace teste
