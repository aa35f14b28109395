// The generic search's statement, line by line, from a plain state: the fields, the match modes, the
// creator option, the order, the kind-specific lines and the count of the executed statement.
#include "search/uPesquisaGeralSQL.h"
#include "platform/ui/ScriptedInteraction.h"
#include <QDate>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>
#include <string>

namespace {

// Plain starting state that the tests alter one field at a time. Campos, Tipos, Tamanhos and
// valores are parallel lists: entry 1 of each describes desc_Ramo, a text of 30 characters. Both
// values are empty, so no condition comes from them.
TEstadoPesquisa Ramo()
{
    TEstadoPesquisa e;
    e.tipo = tpRamo;
    e.Campos = QStringList{"Cod_Ramo", "desc_Ramo"};
    e.Tipos = QStringList{"S", "S"};
    e.Tamanhos = {3, 30};
    e.CamposGrade = QStringList{"Cod_Ramo", "desc_Ramo"};
    e.PesqNomeTabela = e.PesqNomeTabelaApelido = "ramo";
    e.valores = QStringList{"", ""};
    return e;
}

// Gives the lines with the values written in place of the parameters, which makes them easy to
// compare. The statement text itself carries markers such as :P1, as ValoresDigitadosSaoParametros
// checks.
QStringList Linhas(const TEstadoPesquisa& e) { return MontaSQLPesquisa(e).LinhasComValores(); }

// One typed text under one match mode, with the condition line it must produce; nome becomes the
// suffix of the test's name.
struct CasoRamo {
    const char* nome;
    TModoPesquisa onde;
    const char* texto;
    const char* condicao;     // the line after the default condition ("" = none)
};

class SQLRamo : public ::testing::TestWithParam<CasoRamo> {};

TEST_P(SQLRamo, LinhaDaCondicaoPeloModo)
{
    const CasoRamo& c = GetParam();
    TEstadoPesquisa e = Ramo();
    e.onde = c.onde;
    e.valores[1] = QString::fromUtf8(c.texto);
    QStringList esperado{"select", "Cod_Ramo as Cod_Ramo, ", "desc_Ramo as desc_Ramo", "from ramo",
                         "where (Cod_Ramo is not null)"};
    // An empty condicao means that the text adds no line at all, so the order line must follow the
    // default condition directly.
    if (*c.condicao)
        esperado << QString::fromUtf8(c.condicao);
    // a prefix found through its index: the few rows sorted, by the same values
    esperado << (QString::fromUtf8(c.condicao).contains("starting with") ? "Order by coalesce(Cod_Ramo, Cod_Ramo)"
                                                                        : "Order by Cod_Ramo");
    EXPECT_EQ(Linhas(e), esperado);
}

// The cases fix the edges of each mode. A short prefix gets a closing %, while prefixes of 29 and
// 30 characters in this column of 30 go without it. A typed _ acts as a wildcard, so fe_r has no
// starting with part, which would take it literally. Words are split at the blank and joined by
// and, a quote is doubled inside the literal, and blanks or a lone % add nothing.
INSTANTIATE_TEST_SUITE_P(
    Casos, SQLRamo,
    ::testing::Values(
        CasoRamo{"Contendo", mpContendo, "ferr", " and (desc_Ramo) containing 'FERR'"},
        // beside the like, the same comparison in the form its index takes
        CasoRamo{"Comecando", mpComecando, "fe",
                 " and upper(desc_Ramo COLLATE PT_PT) like 'FE%' and upper(desc_Ramo COLLATE PT_PT) starting with 'FE'"},
        CasoRamo{"Comecando_29", mpComecando, "abcdefghijabcdefghijabcdefghi",
                 " and upper(desc_Ramo COLLATE PT_PT) like 'ABCDEFGHIJABCDEFGHIJABCDEFGHI' and upper(desc_Ramo COLLATE "
                 "PT_PT) starting with 'ABCDEFGHIJABCDEFGHIJABCDEFGHI'"},
        CasoRamo{"Comecando_30", mpComecando, "abcdefghijabcdefghijabcdefghij",
                 " and upper(desc_Ramo COLLATE PT_PT) like 'ABCDEFGHIJABCDEFGHIJABCDEFGHIJ' and upper(desc_Ramo COLLATE "
                 "PT_PT) starting with 'ABCDEFGHIJABCDEFGHIJABCDEFGHIJ'"},
        CasoRamo{"Comecando_curinga", mpComecando, "fe_r", " and upper(desc_Ramo COLLATE PT_PT) like 'FE_R%'"},
        CasoRamo{"Terminando", mpTerminando, "fe", " and upper(desc_Ramo COLLATE PT_PT) like '%FE'"},
        CasoRamo{"PorPalavra", mpPorPalavra, "fer tal",
                 " and ((desc_Ramo) containing 'FER' and (desc_Ramo) containing 'TAL')"},
        CasoRamo{"Aspas", mpContendo, "d'ávila", " and (desc_Ramo) containing 'D''ÁVILA'"},
        CasoRamo{"Vazio", mpContendo, "   ", ""},
        CasoRamo{"SoCuringa", mpContendo, "%", ""}),
    [](const auto& i) { return std::string(i.param.nome); });

// The typed text must travel as a parameter and never enter the statement. The value bound to :P1
// is the text in upper case, quote and comment marks included, and the count statement uses the
// same marker.
TEST(SQLPesquisa, ValoresDigitadosSaoParametros)
{
    TEstadoPesquisa e = Ramo();
    e.valores[1] = "x') or (1=1) --";
    const TSQLPesquisa s = MontaSQLPesquisa(e);
    EXPECT_TRUE(s.Texto().contains(" and (desc_Ramo) containing :P1")) << s.Texto().toStdString();
    EXPECT_FALSE(s.Texto().contains("1=1"));
    ASSERT_EQ(s.parametros.size(), 1);
    EXPECT_EQ(s.parametros[0].second.toString(), "X') OR (1=1) --");
    EXPECT_TRUE(s.TextoContagem().contains(":P1"));
}

// With creator on, the aliases gain a trailing underscore and a line with all of the table's
// columns is added. The value of ordem counts from zero, so 1 sorts by desc_Ramo.
TEST(SQLPesquisa, OpcaoCreatorEOrdem)
{
    TEstadoPesquisa e = Ramo();
    e.creator = true;
    e.ordem = 1;
    e.valores[1] = "ferr";
    EXPECT_EQ(Linhas(e), (QStringList{"select", "Cod_Ramo as Cod_Ramo_, ", "desc_Ramo as desc_Ramo_", ", ramo.*",
                                      "from ramo", "where (Cod_Ramo is not null)",
                                      " and (desc_Ramo) containing 'FERR'", "Order by desc_Ramo"}));
}

TEST(SQLPesquisa, ReciboComApelidoEInteiro)
{
    TEstadoPesquisa e;
    e.tipo = tpRecibo;
    e.Campos = QStringList{"Rec.RBCODIGO", "Rec.RBVALOR"};
    e.Tipos = QStringList{"I", "S"};
    e.Tamanhos = {10, 70};
    e.CamposGrade = QStringList{"RBCODIGO", "RBVALOR", "RBRECNOME"};
    e.PesqNomeTabela = "AUGC40RB";
    e.PesqNomeTabelaApelido = "AUGC40RB Rec";
    e.PesqApelido = "Rec";
    e.sCamposAdicionaisSQL = " , Rec.* ";
    e.valores = QStringList{"123", ""};
    QStringList l = Linhas(e);
    EXPECT_EQ(l.value(1), "Rec.RBCODIGO as RecRBCODIGO, ");
    EXPECT_EQ(l.value(2), "Rec.RBVALOR as RecRBVALOR");
    EXPECT_TRUE(l.contains(" and Rec.RBCODIGO = 123"));
    // RBCODIGO differs from the alias RecRBCODIGO, so the grid column is not taken as already
    // selected and gets a line of its own.
    EXPECT_TRUE(l.contains(", RBCODIGO")) << "grid names are not the search fields' aliases";
    e.creator = true;
    l = Linhas(e);
    EXPECT_EQ(l.value(1), "Rec.RBCODIGO as Rec_RBCODIGO_, ");
    EXPECT_TRUE(l.contains(", Rec.*"));
    e.valores = QStringList{"0", ""};
    EXPECT_FALSE(Linhas(e).join("").contains("RBCODIGO =")) << "zero adds nothing";
    e.valores = QStringList{"abc", ""};
    EXPECT_FALSE(Linhas(e).join("").contains("RBCODIGO =")) << "letters add nothing";
}

// A field may be an expression that already names itself with as. That name must stay in the
// select list, but the condition and the order need the bare expression, so both are built from
// the text before as.
TEST(SQLPesquisa, MensagemOrdenaPelaExpressaoSemApelido)
{
    TEstadoPesquisa e;
    e.tipo = tpMensagem;
    e.Campos = QStringList{"Descricao", "mensagem_1", "Substring(MGtexto from 1 for 200) as mgTexto"};
    e.Tipos = QStringList{"S", "S", "S"};
    e.Tamanhos = {60, 60, 100};
    e.CamposGrade = QStringList{"Codigo", "Descricao", "mgTexto"};
    e.PesqNomeTabela = "alfc2601";
    e.PesqNomeTabelaApelido = "alfc2601 MEN";
    e.PesqApelido = "MEN";
    e.ordem = 2;
    e.valores = QStringList{"", "", "aviso"};
    const QStringList l = Linhas(e);
    EXPECT_EQ(l.value(3), "Substring(MGtexto from 1 for 200) as mgTexto ") << "no alias of its own, ends with a blank";
    // The grid's mgTexto is already supplied by the expression's own name, so selecting it again
    // would repeat the column.
    EXPECT_FALSE(l.contains(", mgTexto"));
    EXPECT_TRUE(l.contains(" and (Substring(MGtexto from 1 for 200) ) containing 'AVISO'"));
    EXPECT_EQ(l.last(), "Order by Substring(MGtexto from 1 for 200)");
}

// The second field is only the tail of a condition, starting at in. The typed value goes in front
// of it, giving '00012' in (select ...), and it cannot stand in the select list, so the first
// column's line ends without a comma.
TEST(SQLPesquisa, SubSelectDeContratoUsaOApelido)
{
    TEstadoPesquisa e;
    e.tipo = tpAssContrato;
    e.Campos = QStringList{"Con.acNumeroContrato",
                           " in (select ContCli.clCodigo from  AATC05ACCL  ContCli where Con.acCodigo     = ContCli.acCodigo)"};
    e.Tipos = QStringList{"S", "S"};
    e.Tamanhos = {10, 5};
    e.PesqNomeTabela = "AATC05AC";
    e.PesqNomeTabelaApelido = "AATC05AC Con";
    e.PesqApelido = "Con";
    e.valores = QStringList{"", "00012"};
    const QStringList l = Linhas(e);
    EXPECT_EQ(l.value(1), "Con.acNumeroContrato as ConacNumeroContrato") << "the sub-select is never selected";
    EXPECT_TRUE(l.contains(" and '00012'  in (select ContCli.clCodigo from  AATC05ACCL  ContCli where Con.acCodigo     = "
                           "ContCli.acCodigo)"));
}

// A mandatory condition made only of blanks counts as absent and leaves the default one. A text
// starting with and is joined to the default on the same line, whereas ContagemDaPropriaInstrucao
// passes one that brings its own where.
TEST(SQLPesquisa, CondicaoEmBrancoOuSemAPecaInativa)
{
    TEstadoPesquisa e = Ramo();
    e.sInstrucaoSQLObrigatoria = "   ";
    EXPECT_TRUE(Linhas(e).contains("where (Cod_Ramo is not null)"));
    e.sInstrucaoSQLObrigatoria = " and cli.LOCAL_EMPRESA = '01'";
    EXPECT_TRUE(Linhas(e).contains("where (Cod_Ramo is not null) and cli.LOCAL_EMPRESA = '01'"));
}

// An empty mask, with only its separators and blanks, is silently ignored. An impossible date or
// time is also left out of the statement, but with a message to the user.
TEST(SQLPesquisa, DataEHoraVaziasOuInvalidas)
{
    ui::ScriptedInteraction tela;
    TEstadoPesquisa e = Ramo();
    e.Campos = QStringList{"Cod_Ramo", "DATA", "HORA"};
    e.Tipos = QStringList{"S", "D", "H"};
    e.Tamanhos = {3, 8, 5};
    e.valores = QStringList{"", "  /  /  ", "  :  "};
    const int antes = int(Linhas(e).size());
    EXPECT_TRUE(tela.Messages().isEmpty());
    e.valores = QStringList{"", "31/02/24", "25:99"};
    // The statement is built just once with the bad values, because each build checks them again
    // and would add to the two messages counted below.
    EXPECT_EQ(Linhas(e).size(), antes);
    EXPECT_EQ(tela.MessageTexts().size(), 2);
    EXPECT_EQ(tela.LastMessage(), QString::fromUtf8("Valor não trata-se de um tipo data"));
    e.valores = QStringList{"", "15/03/24", "08:30"};
    const QStringList l = Linhas(e);
    // The typed 15/03/24 is day first with a short year; the literal in the statement is month
    // first with four digits, 03/15/2024.
    EXPECT_TRUE(l.contains(" and DATA = '03/15/2024'"));
    EXPECT_TRUE(l.contains(" and HORA = '08:30'"));
}

// The alternative field ANO, entry 1 of CamposTabela, is not compared as a column. A valid year
// turns into a range over the visit date, 2024 giving 01/01/2024 to 12/31/2024, and 20x4 gives a
// message and no range.
TEST(SQLPesquisa, AnoDaVisitaValidado)
{
    ui::ScriptedInteraction tela;
    TEstadoPesquisa e;
    e.tipo = tpContatoVisita;
    e.Campos = QStringList{"CTSEMANA"};
    e.Tipos = QStringList{"S"};
    e.Tamanhos = {10};
    e.PesqNomeTabela = "CADCOM";
    e.PesqNomeTabelaApelido = "CADCOM Vis";
    e.PesqApelido = "Vis";
    e.CamposTabela = {{"SEQUENCIA", "Sequência", db::FieldType::ftInteger, 0},
                      {"ANO", "Ano Visita", db::FieldType::ftString, 4}};
    e.campoAlternativo = 1;
    e.textoAlternativo = "2024";
    QStringList l = Linhas(e);
    EXPECT_TRUE(l.contains(" and vis.data_visita >= '01/01/2024' and vis.data_visita <= '12/31/2024'"));
    EXPECT_FALSE(l.join("").contains("Vis.ANO")) << "no alternative-field line";
    e.textoAlternativo = "20x4";
    l = Linhas(e);
    EXPECT_FALSE(l.join("").contains("data_visita"));
    EXPECT_EQ(tela.LastMessage(), QString::fromUtf8("Valor não trata-se de um tipo data"));
}

// The alternative field is chosen by its index in CamposTabela. The text field of 30 has room for
// a % on both sides of FE, while the integer field compares with = and no quotes.
TEST(SQLPesquisa, CampoAlternativoComCuringasPeloTamanho)
{
    TEstadoPesquisa e = Ramo();
    e.CamposTabela = {{"DESC_RAMO", "Ramo", db::FieldType::ftString, 30}, {"COD", "Cod", db::FieldType::ftInteger, 0}};
    e.campoAlternativo = 0;
    e.textoAlternativo = "fe";
    EXPECT_TRUE(Linhas(e).contains(" and  upper (ramo.DESC_RAMO COLLATE PT_PT ) like '%FE%'"));
    e.campoAlternativo = 1;
    e.textoAlternativo = "7";
    EXPECT_TRUE(Linhas(e).contains(" and (ramo.COD) = 7"));
}

// The count wraps the same condition and grouping in an outer select, so it counts the rows that
// the search would return. Counting inside the grouped statement would give one total per group
// instead.
TEST(SQLPesquisa, ContagemDaPropriaInstrucao)
{
    TEstadoPesquisa e = Ramo();
    e.sInstrucaoSQLObrigatoria = "where coalesce(x, '') <> 'I'";
    e.sSQLFinal = "Group by Cod_Ramo";
    e.valores[1] = "fe";
    const TSQLPesquisa s = MontaSQLPesquisa(e);
    EXPECT_EQ(s.linhasContagem.first(), "select count(*) as tot from (select 1 as UM");
    EXPECT_TRUE(s.linhasContagem.contains("where coalesce(x, '') <> 'I'"));
    EXPECT_TRUE(s.linhasContagem.contains("Group by Cod_Ramo"));
    EXPECT_EQ(s.linhasContagem.last(), ") Contagem");
    EXPECT_EQ(s.linhas.value(1), "Cod_Ramo, ") << "a grouped statement keeps no aliases";
}

// The comparison ignores case and outer blanks and also accepts the name after as. It does not
// drop a table prefix: RBCODIGO alone does not match Rec.RBCODIGO.
TEST(SQLPesquisa, LocalizaCampoArray)
{
    const QStringList campos{"Rec.RBCODIGO", "Substring(MGtexto from 1 for 200) as mgTexto", " nome "};
    EXPECT_TRUE(LocalizaCampoArray(" MGTEXTO", campos));
    EXPECT_TRUE(LocalizaCampoArray("rec.rbcodigo", campos));
    EXPECT_TRUE(LocalizaCampoArray("NOME", campos));
    EXPECT_FALSE(LocalizaCampoArray("RBCODIGO", campos));
}

} // namespace

namespace {

TEST(ExibicaoPesquisa, TabelasDeCodigosECores)
{
    EXPECT_EQ(TextoCodigoExibicao("TipoContrato", "L"), QString::fromUtf8("Locação"));
    EXPECT_EQ(TextoCodigoExibicao("SituacaoContrato", "M"), QString::fromUtf8("M - Mútuo/Permuta"));
    EXPECT_EQ(TextoCodigoExibicao("GrupoTributo", "10"), QString::fromUtf8("10 - RET/Patrimônio de Afetação"));
    EXPECT_EQ(TextoCodigoExibicao("TipoCredito", "10"), "") << "a code not listed shows as empty";
    EXPECT_EQ(TextoCodigoExibicao("SituacaoEmpresa", "6"), QString::fromUtf8("6 - Cisão Parcial"));
    // The colour checks run only for a matching entry, so the counter proves that there is exactly
    // one and that the loop did not pass without testing anything.
    int cores = 0;
    for (const TCorLinhaDef& c : CoresLinhas())
        if (c.tipo == tpCXConta) {
            EXPECT_EQ(c.cor & 0xFF, 223);
            EXPECT_EQ((c.cor >> 16) & 0xFF, 255);
            ++cores;
        }
    EXPECT_EQ(cores, 1);
}

TEST(TiposPesquisa, CatalogoCompletoNaOrdem)
{
    // Each entry's valor must equal its position, so the catalogue can be indexed by the kind. The
    // size is asserted first because the loop reads that many entries.
    ASSERT_EQ(int(TiposPesquisa().size()), iQuantidadeTiposPesquisa);
    for (int i = 0; i < iQuantidadeTiposPesquisa; ++i)
        EXPECT_EQ(int(TiposPesquisa()[size_t(i)].valor), i);
    EXPECT_EQ(int(tpCXContaOrigDest), 158);
    int semDefinicao = 0;
    for (const TTipoPesquisaDef& d : TiposPesquisa())
        semDefinicao += d.tabela ? 0 : 1;
    EXPECT_EQ(semDefinicao, 5);
    // Two pointers are compared here, so both kinds must reach the very same definition and not
    // merely equal ones.
    EXPECT_EQ(CamposTipo(tpSubRamo), CamposTipo(tpRamo)) << "kinds named together share one definition";
    ASSERT_NE(CamposTipo(tpAssContrato), nullptr);
    // Starts false so that a catalogue without the sub-select fails too. It turns true only if the
    // sub-select refers to the outer table as Con, the alias the statement gives it.
    bool subSelect = false;
    for (const TCampoPesquisaDef& c : CamposTipo(tpAssContrato)->campos)
        if (QString(c.campo).contains(" in (select"))
            subSelect = QString(c.campo).contains("where Con.acCodigo");
    EXPECT_TRUE(subSelect) << "the sub-select names the table by its alias";
    for (const TCampoPesquisaDef& c : CamposTipo(tpFormula)->campos)
        if (QString(c.campo) == "CFFORMULA") {
            EXPECT_EQ(c.tipo, 'S') << "a formula is text, not a date";
        }
}

} // namespace
