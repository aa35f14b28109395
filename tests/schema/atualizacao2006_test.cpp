// The step that gathers the layouts before 2006: on a database that lacks what it adds, its data moves fill the
// new columns once; on a database that has it all, a second run changes nothing.
#include "BancoEsquema.h"
#include "schema/upgrade/Passo2006.h"
#include <string>
#include <QString>
#include <QStringList>

using namespace schema;

namespace teste {

// Runs Atualizacao16082006 against a copy of a database in dialect 1 and again in dialect 3, and
// judges it by the system tables, the row data and the rows of ARQLOGEXCEPT. One test takes a
// database that already has everything and expects a further run to leave the metadata as it was.
// The other first drops columns and a trigger, inserts rows, and expects the run to restore and
// fill them, and a second run to keep later edits. Each run is followed by CommitRetaining before
// its results are read.
class Passo2006 : public BancoEsquema {
protected:
    int Erros() { return Inteiro("select count(*) from ARQLOGEXCEPT"); }
    QString TextoDosErros()
    {
        return Linhas("select EXCPROCEDIMENTO || ': ' || substring(cast(EXCEXCECAO as varchar(2000)) from 1 for 300)"
                      " from ARQLOGEXCEPT", "\n");
    }
    // Gives the numeric type code of the system tables, such as 8 for an integer or 27 for a
    // double precision. The code belongs to the column's domain, hence the join through
    // rdb$field_source.
    int TipoDe(const char* tabela, const char* campo)
    {
        return Inteiro(QString("select f.rdb$field_type from rdb$relation_fields r join rdb$fields f"
                               " on f.rdb$field_name = r.rdb$field_source where r.rdb$relation_name = '%1'"
                               " and r.rdb$field_name = '%2'").arg(tabela, campo));
    }
    // Both names must be in upper case, the form in which the system tables keep unquoted names.
    bool Tem(const char* tabela, const char* campo)
    {
        return Inteiro(QString("select count(*) from rdb$relation_fields where rdb$relation_name = '%1'"
                               " and rdb$field_name = '%2'").arg(tabela, campo)) == 1;
    }
};

TEST_P(Passo2006, NovoBancoTemTudoESegundaRodadaNaoMudaNada)
{
    EXPECT_EQ(Erros(), 0);
    for (const ColunaPasso& c : passo2006::Colunas()) {
        // The column's name is the first word of its definition: "clPais varchar(30)" would give
        // CLPAIS.
        const QString campo = QString(c.definicao).section(' ', 0, 0).toUpper();
        if (Inteiro(QString("select count(*) from rdb$relations where rdb$relation_name = '%1'").arg(c.tabela)) == 0)
            continue;   // a table of another module, which this step does not create
        EXPECT_TRUE(Tem(c.tabela, campo.toLatin1().constData())) << c.tabela << "." << campo.toStdString();
    }
    for (const char* t : {"TR_FOMODIFICADO", "TR_FOINSERIDO", "TR_XMMODIFICADO", "TR_CRMODIFICADO", "TR_CLMODIFICADO",
                          "TR_MEMODIFICADO", "TR_MEITMODIFICADO", "TR_VEMODIFICADO", "TR_VEITMODIFICADO",
                          "TR_CPMODIFICADO"})
        EXPECT_EQ(Inteiro(QString("select count(*) from rdb$triggers where rdb$trigger_name = '%1'").arg(t)), 1) << t;
    EXPECT_EQ(TipoDe("ACEM14IT", "VEITSEQUENCIA"), 8) << "an integer";
    if (Dialeto() == 3) {
        EXPECT_EQ(TipoDe("EA", "UGMULTA"), 27) << "DOVALOR is a double precision in dialect 3";
    }

    // Taken before the run, so that the comparison shows whatever the run alone changed.
    const QStringList antes = Metadados();
    Atualizacao16082006(Novo(), true);
    e().CommitRetaining();
    EXPECT_EQ(Metadados(), antes);
    EXPECT_TRUE(avisos.isEmpty()) << avisos.join('\n').toStdString();
    EXPECT_EQ(Erros(), 0) << TextoDosErros().toStdString();
}

// An older database: the columns that the moves add are missing, and the rows are there to be moved.
TEST_P(Passo2006, MovimentosDeDadosUmaVezSo)
{
    // The two companies hold different values, S and N, so that filling SENHACLIENTELIBERA with
    // one constant could not pass for copying SENHACLIENTEATRASO row by row.
    for (const char* sql : {
             "update or insert into EA (CODIGO, NOME, SENHACLIENTEATRASO) values ('01', 'EMPRESA 01', 'S')",
             "update or insert into EA (CODIGO, NOME, SENHACLIENTEATRASO) values ('02', 'FILIAL 02', 'N')",
             "alter table EA drop SENHACLIENTELIBERA", "alter table AUGC0301 drop CLPAIS",
             "alter table AUGC0501 drop FOPAIS", "alter table EA drop AFAUTOID",
             "alter table ACEM14IT add VEITTMP varchar(3)",   // left by an interrupted run
             "drop trigger TR_CPModificado"})
        copia->Exec(sql);
    copia->Exec("insert into AUGC0301 (CODIGO_CLIENTE) values ('00001')");
    copia->Exec("insert into AUGC0501 (FCOD, FTIPO) values ('00007', 'F')");
    const QString item = "insert into ACEM14IT (DOCUMENTO, SERIE, COD_CLI, COD_OP, MELOCAL, SEQUENCIA, VEITSEQUENCIA)"
                         " values ('000001', '1', '00001', '5', '01', %1, %2)";
    // VEITTMP stays null in both rows, so copying the leftover column back would lose the numbers;
    // 32000 would not even fit its three characters.
    copia->Exec(item.arg(1).arg(3));
    copia->Exec(item.arg(2).arg(32000));
    // The rows already logged are the baseline; only new ones count as failures of the step.
    const int erros = Erros();
    Atualizacao16082006(Novo(), true);
    e().CommitRetaining();
    EXPECT_EQ(Erros(), erros) << TextoDosErros().toStdString();
    EXPECT_EQ(Linhas("select CODIGO, SENHACLIENTELIBERA from EA order by CODIGO"), "01 S, 02 N");
    EXPECT_EQ(Linhas("select CLPAIS from AUGC0301"), "BRASIL");
    EXPECT_EQ(Linhas("select FOPAIS from AUGC0501"), "BRASIL");
    EXPECT_FALSE(Tem("ACEM14IT", "VEITTMP"));
    EXPECT_EQ(TipoDe("ACEM14IT", "VEITSEQUENCIA"), 8);
    EXPECT_EQ(Linhas("select VEITSEQUENCIA from ACEM14IT order by SEQUENCIA"), "3, 32000");
    EXPECT_EQ(Inteiro("select count(*) from rdb$triggers where rdb$trigger_name = 'TR_CPMODIFICADO'"), 1);

    // moved once: a country typed later stays as typed
    copia->Exec("update AUGC0301 set CLPAIS = 'ARGENTINA'");
    // CLPAIS exists by now, so filling it again would show as BRASIL.
    Atualizacao16082006(Novo(), true);
    e().CommitRetaining();
    EXPECT_EQ(Linhas("select CLPAIS from AUGC0301"), "ARGENTINA");
}

INSTANTIATE_TEST_SUITE_P(Dialetos, Passo2006, ::testing::Values(1, 3),
                         [](const ::testing::TestParamInfo<int>& i) { return "dialeto" + std::to_string(i.param); });

} // namespace teste
