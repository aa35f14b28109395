// The four schema-change operations as the upgrade steps call them: what they leave in the catalogue of a new
// database of each dialect, what they leave alone, and that a refused statement stays inside them.
#include "BancoEsquema.h"
#include <QString>
#include <string>

namespace teste {

class OperacoesEsquema : public BancoEsquema {
protected:
    // "own type, field type, character length, source" of a column (own type: 1 when not a domain's).
    QString Coluna(const QString& tabela, const QString& campo)
    {
        return Linhas(QString("select case when rf.rdb$field_source starting with 'RDB$' then 1 else 0 end, f.rdb$field_type, "
                              "coalesce(f.rdb$character_length, 0), trim(rf.rdb$field_source) "
                              "from rdb$relation_fields rf join rdb$fields f on f.rdb$field_name = rf.rdb$field_source "
                              "where rf.rdb$relation_name = '%1' and rf.rdb$field_name = '%2'")
                          .arg(tabela, campo));
    }
    QString DescricaoColuna(const QString& tabela, const QString& campo)
    {
        return Valor(QString("select coalesce(cast(rdb$description as varchar(400)), '-') from rdb$relation_fields "
                             "where rdb$relation_name = '%1' and rdb$field_name = '%2'")
                         .arg(tabela, campo));
    }
    // The error rows of a routine.
    int Erros(const QString& rotina)
    {
        return Inteiro(QString("select count(*) from ARQLOGEXCEPT where EXCPROCEDIMENTO containing '%1'").arg(rotina));
    }
};

TEST_P(OperacoesEsquema, ColunaQueJaHaFicaComoEsta)
{
    e().CriarCampoTabela("ACEC11CAT", " TSTTIPO VARCHAR(1)", "");
    // asked again for another size: "Campo já existente." and the column as it was (37: VARCHAR, length 1)
    rastro.clear();
    e().CriarCampoTabela("ACEC11CAT", " TSTTIPO VARCHAR(40)", "");
    EXPECT_EQ(Coluna("ACEC11CAT", "TSTTIPO").section(' ', 0, 2), "1 37 1");
    EXPECT_TRUE(rastro.join('\n').contains(QString::fromUtf8("Campo já existente."))) << rastro.join('\n').toStdString();
}

TEST_P(OperacoesEsquema, ColunaEmTabelaQueNaoHaNaoEscapa)
{
    const int erros = Erros("CriarCampoTabela");
    EXPECT_NO_THROW(e().CriarCampoTabela("TABELA_QUE_NAO_HA", "TSTX INTEGER", "Nada"));
    EXPECT_EQ(Inteiro("select count(*) from rdb$relations where rdb$relation_name = 'TABELA_QUE_NAO_HA'"), 0);
    // traced in the error table under the routine (the script's own error event adds its row), never shown
    EXPECT_EQ(Erros("CriarCampoTabela"), erros + 1);
    EXPECT_TRUE(avisos.isEmpty()) << avisos.join('\n').toStdString();
    // the run goes on: the next column is added
    e().CriarCampoTabela("ACEC11CAT", "TSTDEPOIS INTEGER", "");
    EXPECT_EQ(Coluna("ACEC11CAT", "TSTDEPOIS").section(' ', 1, 1), "8");   // 8 INTEGER
}

TEST_P(OperacoesEsquema, DescricoesSemAcentos)
{
    struct Caso {
        const char* campo;
        const char* descricao;
        const char* esperado;   // "-": nothing stored
    } casos[] = {
        // º -> o, - / . -> blank (two blanks stay two), ç -> c, the trailing blank trimmed
        {"TSTD1", "Nº-Preço/Unit.", "No Preco Unit"},
        // ã -> a, ª -> a; ':' '%' and the apostrophe are not listed and stay (quoted, not cut)
        {"TSTD2", "Ação: 50% ª d'água", "Acao: 50% a d'agua"},
        {"TSTD4", "---", "-"},           // only blanks left: nothing stored
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.campo);
        e().CriarCampoTabela("ACEC11CAT", QString(c.campo) + " INTEGER", QString::fromUtf8(c.descricao));
        EXPECT_EQ(DescricaoColuna("ACEC11CAT", c.campo), QString::fromUtf8(c.esperado));
    }
    // the description of the table itself (empty column name)
    e().CriarDescriptionCampoTabela("ACEC11CAT", "", QString::fromUtf8("Catálogo Çá"));
    EXPECT_EQ(Valor("select cast(rdb$description as varchar(400)) from rdb$relations "
                    "where rdb$relation_name = 'ACEC11CAT'"),
              "Catalogo Ca");
    // of an existing column, through the operation alone
    e().CriarDescriptionCampoTabela("ACEC11CAT", "TSTD1", QString::fromUtf8("Outra descrição"));
    EXPECT_EQ(DescricaoColuna("ACEC11CAT", "TSTD1"), "Outra descricao");
}

TEST_P(OperacoesEsquema, IndicesComoPedidos)
{
    const QString indice = "select coalesce(rdb$unique_flag, 0), coalesce(rdb$index_type, 0), trim(rdb$relation_name), "
                           "coalesce((select list(trim(rdb$field_name)) from rdb$index_segments s "
                           "where s.rdb$index_name = i.rdb$index_name), '-') from rdb$indices i "
                           "where rdb$index_name = '%1'";
    e().CriarIndexTabela("ACEC11CAT", "IDX_TST_CATDESC", "CATDESCRICAO");
    EXPECT_EQ(Linhas(indice.arg("IDX_TST_CATDESC")), "0 0 ACEC11CAT CATDESCRICAO");
    // there already: not made again with other columns
    e().CriarIndexTabela("ACEC11CAT", "IDX_TST_CATDESC", "CATCODIGO");
    EXPECT_EQ(Linhas(indice.arg("IDX_TST_CATDESC")), "0 0 ACEC11CAT CATDESCRICAO");
    // unique, descending and computed: CREATE UNIQUE DESCENDING INDEX ... computed by (...)
    e().CriarIndexTabela("ACEC11CAT", "IDX_TST_CATUPPER", "upper(CATDESCRICAO)", true, true, true);
    EXPECT_EQ(Linhas(indice.arg("IDX_TST_CATUPPER")), "1 1 ACEC11CAT -");
    EXPECT_TRUE(Valor("select rdb$expression_source from rdb$indices where rdb$index_name = 'IDX_TST_CATUPPER'")
                    .contains("upper(CATDESCRICAO)", Qt::CaseInsensitive));
    // refused (no such column): nothing made, nothing raised, traced
    // ExecutaScriptSQL reports the refusal and answers false; nothing is left for CriarIndexTabela to catch
    const int erros = Erros("CriarIndexTabela") + Erros("ExecutaScriptSQL");
    EXPECT_NO_THROW(e().CriarIndexTabela("ACEC11CAT", "IDX_TST_NAOHA", "COLUNA_QUE_NAO_HA"));
    EXPECT_EQ(Inteiro("select count(*) from rdb$indices where rdb$index_name = 'IDX_TST_NAOHA'"), 0);
    EXPECT_EQ(Erros("CriarIndexTabela") + Erros("ExecutaScriptSQL"), erros + 1);
}

TEST_P(OperacoesEsquema, GatilhoCriadoUmaVez)
{
    EXPECT_TRUE(e().CriarTrigger("TR_TST_CATMAIUSCULA", "ACEC11CAT", "NEW.CATDESCRICAO = UPPER(NEW.CATDESCRICAO);",
                                 "BEFORE INSERT POSITION 5"));
    EXPECT_EQ(Linhas("select rdb$trigger_type, rdb$trigger_sequence, coalesce(rdb$trigger_inactive, 0) "
                     "from rdb$triggers where rdb$trigger_name = 'TR_TST_CATMAIUSCULA'"),
              "1 5 0");   // 1: before insert
    copia->Exec("insert into ACEC11CAT (CATCODIGO, CATDESCRICAO) values (1, 'abc')");
    EXPECT_EQ(Valor("select CATDESCRICAO from ACEC11CAT where CATCODIGO = 1"), "ABC");
    // there already: true, the body as it was
    EXPECT_TRUE(e().CriarTrigger("TR_TST_CATMAIUSCULA", "ACEC11CAT", "NEW.CATDESCRICAO = 'x';", "BEFORE INSERT "));
    copia->Exec("insert into ACEC11CAT (CATCODIGO, CATDESCRICAO) values (2, 'def')");
    EXPECT_EQ(Valor("select CATDESCRICAO from ACEC11CAT where CATCODIGO = 2"), "DEF");
    // a body the server refuses: false, no trigger, nothing raised
    bool criado = true;
    EXPECT_NO_THROW(criado = e().CriarTrigger("TR_TST_CATRECUSADO", "ACEC11CAT", "NEW.COLUNA_QUE_NAO_HA = 1;",
                                              "BEFORE UPDATE POSITION 0"));
    EXPECT_FALSE(criado);
    EXPECT_EQ(Inteiro("select count(*) from rdb$triggers where rdb$trigger_name = 'TR_TST_CATRECUSADO'"), 0);
}

INSTANTIATE_TEST_SUITE_P(Dialetos, OperacoesEsquema, ::testing::Values(1, 3),
                         [](const auto& i) { return "dialeto" + std::to_string(i.param); });

} // namespace teste
