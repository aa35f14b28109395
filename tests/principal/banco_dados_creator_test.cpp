// The screen designer's registry from the maintenance window: the cleaning script's seven repairs and the
// registration of tables and columns, on a real database with a fixture table.
#include "support/BancoAdmin.h"
#include "principal/uBancoDados.h"
#include <QString>
#include <memory>

namespace {

// Checks how the window cleans the registry table AUGC90CY and how it registers a table with its
// columns. The fixture creates two tables, CLI and CY9, whose names, comments and column types the
// tests rely on, and connects only after they exist. Linha plants registry rows with chosen
// defects, a click handler runs, and Campo and Existe read the outcome by the pair CYCODIGO and
// CYID. Dialog answers are queued on tela before each click.
class RegistroCreator : public BancoAdmin {
protected:
    void SetUp() override
    {
        BancoAdmin::SetUp();
        // The column CY7 and the table CY9 are named "CY" plus a number so that registry rows with
        // the codes 7 and 9 can find their physical object by code alone. The column types are the
        // ones whose registration is checked later.
        Executa("create table CLI (CODIGO integer not null, NOME varchar(40), VALOR bigint, DT timestamp, CY7 integer)");
        // The comments on CLI and NOME serve as display names in the registration test; the other
        // columns stay without one to show the fallback.
        Executa("comment on table CLI is 'Tabela de Clientes'");
        Executa("comment on column CLI.NOME is 'Nome do cliente'");
        Executa("create table CY9 (X integer)");
        ASSERT_TRUE(Conectar());
        janela = std::make_unique<TfmBancoDados>();
    }
    void TearDown() override
    {
        janela.reset();
        BancoAdmin::TearDown();
    }
    // Inserts one registry row. A null QString, which {} gives, becomes SQL null, while an empty
    // but non-null text would become ''. The extra argument is raw SQL for CYGRID: when it is
    // empty the column is left out of the statement, and when it is "null" the column is named and
    // set to null, as row 3 of the cleaning test needs.
    void Linha(int codigo, const char* id, const QString& tabela, const QString& fisico, const QString& origem,
               const QString& extra = {})
    {
        auto texto = [](const QString& s) { return s.isNull() ? QString("null") : "'" + s + "'"; };
        Executa(QString("insert into AUGC90CY (CYCODIGO, CYID, CYNOME, CYTABELA, CYNOMEFISICO, CYORIGEM%1)"
                        " values (%2, '%3', 'X', %4, %5, %6%7)")
                    .arg(extra.isEmpty() ? QString() : ", CYGRID")
                    .arg(codigo).arg(id, texto(tabela), texto(fisico), texto(origem))
                    .arg(extra.isEmpty() ? QString() : ", " + extra));
    }
    // Turns a null into the text '<null>', so that a failed comparison shows whether the column
    // was null or empty.
    QString Campo(int codigo, const char* id, const char* coluna)
    {
        return Valor(QString("select coalesce(%1, '<null>') from AUGC90CY where CYCODIGO = %2 and CYID = '%3'")
                         .arg(coluna).arg(codigo).arg(id)).toString();
    }
    bool Existe(int codigo, const char* id)
    {
        return Valor(QString("select count(*) from AUGC90CY where CYCODIGO = %1 and CYID = '%2'").arg(codigo).arg(id))
                   .toInt() == 1;
    }
    std::unique_ptr<TfmBancoDados> janela;
};

TEST_F(RegistroCreator, LimpezaRemoveOuReparaCadaLinha)
{
    // Empties the registry first, so the script works on just the rows planted here.
    Executa("delete from AUGC90CY");
    Linha(1, "C", {}, "NOME", "E");                // 1: a column without table
    Linha(2, "C", "CLI", {}, "E");                 // 2: an existing object's column without physical name
    Linha(3, "P", "CLI", {}, "E", "null");         // 3: a table without grid flag
    // Origin "I" without a physical name: code 7 leads to CY7, which CLI has, so the row is
    // completed. Row 2 has the same gap with origin "E" and is deleted instead.
    Linha(7, "C", "CLI", {}, "I");                 // 4: named CY7, which CLI has
    Linha(5, "C", "CLI", "NAOEXISTE", "E");        // 5: a column the table lacks
    Linha(6, "C", "cli", "nome", "E");             //    found without regard to case
    Linha(9, "P", {}, {}, "I");                    // 6: named CY9, a table of the database
    Linha(10, "P", "SUMIU", {}, "E");              // 7: a table the database lacks
    tela->AnswerQuestion("Sim", "script de limpeza do DraveCreator");
    janela->BtLimparDraveCreatorClick();
    EXPECT_FALSE(Existe(1, "C"));
    EXPECT_FALSE(Existe(2, "C"));
    EXPECT_EQ(Campo(3, "P", "CYGRID"), "N");
    EXPECT_EQ(Campo(7, "C", "CYNOMEFISICO"), "CY7");
    EXPECT_FALSE(Existe(5, "C"));
    EXPECT_TRUE(Existe(6, "C"));
    EXPECT_EQ(Campo(9, "P", "CYTABELA"), "CY9");
    EXPECT_FALSE(Existe(10, "P"));
    EXPECT_EQ(tela->Messages().last().text, "Operação Efetuada com sucesso!");

    // Row 11 has the same defect as row 1, which the first run deleted, so its survival shows that
    // the declined script did nothing.
    tela->AnswerQuestion(QString::fromUtf8("Não"), "script de limpeza do DraveCreator");
    Linha(11, "C", {}, "NOME", "E");
    janela->BtLimparDraveCreatorClick();
    EXPECT_TRUE(Existe(11, "C")) << "\"Não\" runs nothing";
}

TEST_F(RegistroCreator, ManualRegistraTabelaEColunasUmaVez)
{
    // The registry is not assumed to be empty, so the test compares counts before and after.
    const int antes = Valor("select count(*) from AUGC90CY").toInt();
    tela->AnswerQuestion("Manual", QString::fromUtf8("Forma de inserção")).AnswerText("cli");
    janela->btnAdicionaCreatorClick();
    EXPECT_EQ(tela->Messages().last().text, QString::fromUtf8("Processo concluído com sucesso."));
    // The name comes from the table comment "Tabela de Clientes" with the leading "Tabela de "
    // taken off.
    EXPECT_EQ(Valor("select CYNOME from AUGC90CY where CYID = 'P' and CYTABELA = 'CLI'").toString(), "Clientes");
    struct Caso { const char* coluna; int tipo; int tamanho; const char* nome; };
    // Expected type, size and name per column. A bigint shares type 3 with varchar but has size 8,
    // where NOME has its declared length of 40. Columns without a comment are named after
    // themselves.
    for (const Caso& c : {Caso{"CODIGO", 2, 4, "CODIGO"}, Caso{"NOME", 3, 40, "Nome do cliente"},
                          Caso{"VALOR", 3, 8, "VALOR"}, Caso{"DT", 4, 8, "DT"}}) {
        EXPECT_EQ(Valor(QString("select CYTIPO || '/' || CYTAMANHO || '/' || CYNOME || '/' || CYORIGEM from AUGC90CY"
                                " where CYID = 'C' and CYTABELA = 'CLI' and CYNOMEFISICO = '%1'").arg(c.coluna))
                      .toString().toStdString(),
                  QString("%1/%2/%3/E").arg(c.tipo).arg(c.tamanho).arg(QString::fromUtf8(c.nome)).toStdString());
    }
    const int depois = Valor("select count(*) from AUGC90CY").toInt();
    // One row for the table and five for its columns; CY7 counts too, although it is not among the
    // cases above.
    EXPECT_EQ(depois, antes + 1 + 5);

    // The first run typed "cli" and this one "CLI", so the existing rows must be recognised
    // whatever the case of the input.
    tela->AnswerQuestion("Manual", QString::fromUtf8("Forma de inserção")).AnswerText("CLI");
    janela->btnAdicionaCreatorClick();
    EXPECT_EQ(Valor("select count(*) from AUGC90CY").toInt(), depois) << "the second run writes nothing";

    // EA exists in the database as well, yet the run must report that there is no table to insert.
    tela->AnswerQuestion("Manual", QString::fromUtf8("Forma de inserção")).AnswerText("EA");
    janela->btnAdicionaCreatorClick();
    EXPECT_EQ(tela->Messages().last().text, QString::fromUtf8("Nenhuma tabela encontrada para inserção."));
}

} // namespace
