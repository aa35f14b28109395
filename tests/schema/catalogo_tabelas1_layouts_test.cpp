// Tables of an older layout replaced by their creators: every row a user stored reaches the new layout,
// and nothing is dropped while its rows are not safe elsewhere.
#include "catalogo_tabelas1_apoio.h"
#include "schema/catalogue/financeiro.h"
#include "schema/catalogue/fiscal_livros.h"
#include <string>
#include <QString>
#include <QStringList>

using namespace schema;

namespace teste {

// Each test lays down an old table by hand, calls the creator that replaces it and compares the
// rows before and after.
class LayoutsAntigos : public BaseVazia {
protected:
    // The earlier layout of the other values of titles, known by its XP columns.
    void CriarACRC54OVAntiga(const char* documento = "VARCHAR(7)")
    {
        // The width of XPDOCUMENTO is a parameter so that a test can store a document too long for
        // the new column.
        Executar(QString("create table ACRC54OV (XPCODIGO INTEGER NOT NULL PRIMARY KEY, XPID VARCHAR(1),"
                         " XPVALOR DOUBLE PRECISION, XPTIPO VARCHAR(1), XPDATA TIMESTAMP, XPOBSERVACAO VARCHAR(100),"
                         " XPEMITENTE VARCHAR(5), XPDOCUMENTO %1, XPLOCAL VARCHAR(2), CPSEQUENCIA VARCHAR(2),"
                         " CRSEQUENCIA DOUBLE PRECISION)").arg(documento));
        // The two rows leave different columns null, so the copy is tried with CRSEQUENCIA empty
        // in one and with XPOBSERVACAO and CPSEQUENCIA empty in the other.
        Executar("insert into ACRC54OV values (1, 'P', 10.5, 'J', '2024-03-01 10:00:00', 'juros', '00012', '1234567',"
                 " '01', '02', NULL)");
        Executar("insert into ACRC54OV values (2, 'R', 3.25, 'D', '2024-03-02 11:00:00', NULL, '00013', 'A1', '02',"
                 " NULL, 1)");
    }
    // Joins the rows of a query into one text with ";" between them. The inner query must name its
    // single column x.
    std::string Linhas(const char* sql) { return Valor(QString("select list(x, ';') from (%1)").arg(sql)).toStdString(); }
};

TEST_P(LayoutsAntigos, OutrosValoresDoLayoutAnteriorPassamParaONovo)
{
    CriarACRC54OVAntiga();
    CriarTabelaOutrosValoresContas(e());
    EXPECT_TRUE(e().VerificaExistenciaTabelaCampo("ACRC54OV", "OVEMITENTE"));
    EXPECT_FALSE(e().VerificaExistenciaTabelaCampo("ACRC54OV", "XPEMITENTE"));
    EXPECT_FALSE(e().VerificaExistenciaTabelaCampo("ACRC54OV_ANT", {}));
    EXPECT_EQ(Linhas("select OVCODIGO || '|' || OVID || '|' || cast(OVVALOR * 100 as integer) || '|' || OVTIPO || '|' ||"
                     " coalesce(OVOBSERVACAO, '-') || '|' || OVEMITENTE || '|' || OVDOCUMENTO || '|' || OVLOCAL || '|'"
                     " || coalesce(CPSEQUENCIA, '-') || '|' || cast(coalesce(CRSEQUENCIA, -1) as integer) as x from ACRC54OV"
                     " order by OVCODIGO"),
              "1|P|1050|J|juros|00012|1234567|01|02|-1;2|R|325|D|-|00013|A1|02|-|1");
    EXPECT_EQ(Valor("select extract(day from OVDATA) from ACRC54OV where OVCODIGO = 2"), "2");
    // the key and grant of the new layout are there, and the next call does nothing
    EXPECT_EQ(Inteiro("select count(*) from rdb$relation_constraints where rdb$relation_name = 'ACRC54OV'"
                      " and rdb$constraint_type = 'PRIMARY KEY'"), 1);
    // Taken after the conversion; a second call on a new schema object must leave exactly this
    // catalogue.
    const QStringList uma = Tudo();
    CriarTabelaOutrosValoresContas(Novo());
    EXPECT_EQ(Tudo(), uma);
    EXPECT_TRUE(avisos.isEmpty()) << avisos.join('\n').toStdString();
}

// DOCUMENTO-LONGO has 15 characters and the new column takes 7. One such row stops the whole
// replacement: the old table keeps all three rows, including the two that would fit, no work table
// is left behind and a single notice tells the user.
TEST_P(LayoutsAntigos, LinhaQueNaoCabeNoNovoLayoutMantemATabelaAntiga)
{
    CriarACRC54OVAntiga("VARCHAR(20)");
    Executar("insert into ACRC54OV (XPCODIGO, XPEMITENTE, XPDOCUMENTO) values (3, '00014', 'DOCUMENTO-LONGO')");
    CriarTabelaOutrosValoresContas(e());
    EXPECT_TRUE(e().VerificaExistenciaTabelaCampo("ACRC54OV", "XPEMITENTE"));
    EXPECT_FALSE(e().VerificaExistenciaTabelaCampo("ACRC54OV_ANT", {}));
    EXPECT_EQ(Inteiro("select count(*) from ACRC54OV"), 3);
    ASSERT_EQ(avisos.size(), 1);
    EXPECT_TRUE(avisos[0].contains("mantida como estava")) << avisos[0].toStdString();
}

TEST_P(LayoutsAntigos, CopiaInterrompidaTerminaNaProximaChamada)
{
    // a run that stopped after creating the new layout left the rows in the work table
    CriarTabelaOutrosValoresContas(e());
    // The work table already carries the new OV names, so finishing the copy needs no translation
    // from the XP columns.
    Executar("create table ACRC54OV_ANT (OVCODIGO INTEGER NOT NULL, OVID VARCHAR(1), OVVALOR DOUBLE PRECISION,"
             " OVTIPO VARCHAR(1), OVDATA TIMESTAMP, OVOBSERVACAO VARCHAR(100), OVEMITENTE VARCHAR(5),"
             " OVDOCUMENTO VARCHAR(7), OVLOCAL VARCHAR(2), CPSEQUENCIA VARCHAR(2), CRSEQUENCIA DOUBLE PRECISION)");
    Executar("insert into ACRC54OV_ANT (OVCODIGO, OVEMITENTE, OVVALOR) values (7, '00001', 1)");
    Executar("insert into ACRC54OV_ANT (OVCODIGO, OVEMITENTE, OVVALOR) values (8, '00002', 2)");
    CriarTabelaOutrosValoresContas(Novo());
    // Code and issuer are joined without a separator: 7 and 00001 give 700001. The work table may
    // go only once both rows are in the new layout.
    EXPECT_EQ(Linhas("select OVCODIGO || OVEMITENTE as x from ACRC54OV order by OVCODIGO"), "700001;800002");
    EXPECT_FALSE(e().VerificaExistenciaTabelaCampo("ACRC54OV_ANT", {}));
}

TEST_P(LayoutsAntigos, ApuracaoDoLayoutProvisorioGanhaAFilialSemPerderLinhas)
{
    // This layout has no SLTRLOCAL, the column whose presence is checked after the conversion.
    Executar("create table AUGC80SPSLTR (SLTRCODIGO INTEGER NOT NULL PRIMARY KEY, SLTRPERIODO VARCHAR(6),"
             " SLTRICMSDEBITO DOUBLE PRECISION, SLTRICMSSALDO DOUBLE PRECISION, SLTRIPISALDO DOUBLE PRECISION)");
    Executar("insert into AUGC80SPSLTR values (1, '202401', 100, 40, 5)");
    Executar("insert into AUGC80SPSLTR values (2, '202402', 80, -3, 0)");
    CriarTabelaAUGC80SPSLTR(e());
    EXPECT_TRUE(e().VerificaExistenciaTabelaCampo("AUGC80SPSLTR", "SLTRLOCAL"));
    // The first row reads 1 and 202401 joined, then 100, 40 and 5, an empty location and a credit
    // of 0. The added columns thus hold an empty text and a zero, not null, which would have
    // blanked the line. The second row shows that a negative balance, -3, keeps its sign.
    EXPECT_EQ(Linhas("select SLTRCODIGO || SLTRPERIODO || '|' || cast(SLTRICMSDEBITO as integer) || '|' ||"
                     " cast(SLTRICMSSALDO as integer) || '|' || cast(SLTRIPISALDO as integer) || '|' || SLTRLOCAL ||"
                     " '|' || cast(SLTRIPICREDITO as integer) as x from AUGC80SPSLTR order by 1"),
              "1202401|100|40|5||0;2202402|80|-3|0||0");
    EXPECT_FALSE(e().VerificaExistenciaTabelaCampo("AUGC80SPSLTR_ANT", {}));
}

// Of the columns the converter knows, only the code is present, so the rows cannot be carried
// over. The table must stay untouched with its row, and the refusal must leave an entry in
// ARQLOGEXCEPT.
TEST_P(LayoutsAntigos, ApuracaoSemAsColunasConhecidasNaoEApagada)
{
    Executar("create table AUGC80SPSLTR (SLTRCODIGO INTEGER NOT NULL, OUTRA VARCHAR(5))");
    Executar("insert into AUGC80SPSLTR values (1, 'x')");
    CriarTabelaAUGC80SPSLTR(e());
    EXPECT_EQ(Inteiro("select count(*) from AUGC80SPSLTR"), 1);
    EXPECT_FALSE(e().VerificaExistenciaTabelaCampo("AUGC80SPSLTR", "SLTRLOCAL"));
    EXPECT_GT(Inteiro("select count(*) from ARQLOGEXCEPT"), 0);
}

INSTANTIATE_TEST_SUITE_P(Dialetos, LayoutsAntigos, ::testing::Values(1, 3),
                         [](const auto& i) { return "dialeto" + std::to_string(i.param); });

} // namespace teste
