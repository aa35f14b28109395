// The SQL text builders, the rounding of money and the document numbers.
#include "NucleoTeste.h"
#include "core/uSQL.h"
#include <utility>
#include <functional>
#include <string>
#include <QDate>
#include <QString>

namespace {

// Checks text and number helpers mostly through tables: a row holds the input and the exact
// result, and one parameterised test runs every row of its table. The filter rows call the builder
// of conditions, the query rows edit the SQL of a query that is never opened, and the rounding
// rows call plain functions. Single tests cover what needs a connected database, a message on the
// screen or a dataset in edit. SQL is compared character by character, so a change in blanks or
// letter case alone makes a row fail.
struct CasoFiltro {
    // Becomes the last part of the test's name, so it must be unique in its table and hold only
    // letters, digits and underscores.
    const char* nome;
    const char* campo;
    // Written as a user types it: day before month, and a comma for the decimals.
    const char* valor1;
    const char* valor2;
    db::FieldType tipo;
    const char* operador;
    const char* esperado;
};

// NucleoTeste is already a test fixture, so the parameter comes in through WithParamInterface;
// TestWithParam would bring a second Test base.
class AdicionaFiltro : public NucleoTeste, public ::testing::WithParamInterface<CasoFiltro> {};

TEST_P(AdicionaFiltro, TextoExato)
{
    const CasoFiltro& c = GetParam();
    EXPECT_EQ(dm->AdicionaFiltro(c.campo, QString::fromUtf8(c.valor1), QString::fromUtf8(c.valor2), c.tipo, c.operador),
              QString::fromUtf8(c.esperado));
    // No row may raise a message, not even "12a" for an integer, which is dropped silently. An
    // input that warns needs a test of its own.
    EXPECT_TRUE(tela->MessageTexts().isEmpty());
}

using db::FieldType;
// An empty result means no condition at all; otherwise the text starts with " and " to be appended
// to an existing where. In "1.234,56" the dot groups thousands and the comma starts the decimals,
// giving 123456 cents, padded to twelve digits and divided by 100.00; in "10.5", without a comma,
// the dot is the decimal mark and gives 1050. Dates turn month first, and the end of a range runs
// to 23:59:59 so that its last day counts whole, also for a plain date field.
INSTANTIATE_TEST_SUITE_P(
    Casos, AdicionaFiltro,
    ::testing::Values(
        CasoFiltro{"texto_like", "NOME", "JO%", "", FieldType::ftString, "I", " and NOME like 'JO%'"},
        CasoFiltro{"texto_com_apostrofo", "NOME", "D'AVILA", "", FieldType::ftString, "=", " and NOME = 'D''AVILA'"},
        CasoFiltro{"texto_injecao_fica_no_literal", "NOME", "x' or '1'='1", "", FieldType::ftString, "C",
                   " and NOME containing 'x'' or ''1''=''1'"},
        CasoFiltro{"texto_palavras", "P.DESCRICAO", "PARAFUSO  SEXTAVADO", "", FieldType::ftString, "G",
                   " and (P.DESCRICAO containing 'PARAFUSO' and P.DESCRICAO containing 'SEXTAVADO')"},
        CasoFiltro{"texto_diferente", "NOME", "X", "", FieldType::ftString, "E", " and coalesce(NOME, '') <> 'X'"},
        CasoFiltro{"texto_negado", "NOME", "M", "Z", FieldType::ftString, "N", " and not (NOME >= 'M')"},
        CasoFiltro{"texto_faixa", "NOME", "A", "M", FieldType::ftString, "F", " and NOME >= 'A' and NOME <= 'M'"},
        CasoFiltro{"texto_faixa_so_fim", "NOME", "", "M", FieldType::ftString, "F", " and NOME <= 'M'"},
        CasoFiltro{"texto_com_segundo_valor", "NOME", "A", "B", FieldType::ftString, "=",
                   " and NOME = 'A' and NOME <= 'B'"},
        CasoFiltro{"texto_curinga_sozinho", "NOME", "%", "", FieldType::ftString, "I", ""},
        CasoFiltro{"texto_vazio", "NOME", "  ", "", FieldType::ftString, "I", ""},
        CasoFiltro{"inteiro", "QTDE", "12", "", FieldType::ftInteger, "I", " and QTDE = 12"},
        CasoFiltro{"inteiro_zero", "QTDE", "0", "", FieldType::ftInteger, "I", ""},
        CasoFiltro{"inteiro_invalido", "QTDE", "12a", "", FieldType::ftInteger, "I", ""},
        CasoFiltro{"inteiro_contendo_vira_igual", "QTDE", "5", "", FieldType::ftSmallint, "C", " and QTDE = 5"},
        CasoFiltro{"real_em_centavos", "VALOR", "1.234,56", "", FieldType::ftFloat, "I",
                   " and VALOR = (000000123456/100.00)"},
        CasoFiltro{"real_com_ponto", "VALOR", "10.5", "", FieldType::ftFloat, "I", " and VALOR = (000000001050/100.00)"},
        CasoFiltro{"data_igual", "V.DATA", "25/12/26", "", FieldType::ftDate, "I", " and V.DATA = '12/25/2026'"},
        CasoFiltro{"data_faixa", "V.DATA", "01/12/2026", "31/12/2026", FieldType::ftDateTime, "F",
                   " and V.DATA >= '12/01/2026 00:00:00' and V.DATA <= '12/31/2026 23:59:59'"},
        CasoFiltro{"data_faixa_mascara_vazia", "V.DATA", "  /  /  ", "05/01/99", FieldType::ftDate, "F",
                   " and V.DATA <= '01/05/1999 23:59:59'"},
        CasoFiltro{"hora", "HORA", "08:30", "", FieldType::ftTime, "I", " and HORA = '08:30'"}),
    [](const auto& i) { return std::string(i.param.nome); });

// February has no 31st day: the user is told and the condition is left out, so the caller gets an
// empty text and no exception.
TEST_F(NucleoTeste, DataInvalidaAvisaENaoFiltra)
{
    EXPECT_EQ(dm->AdicionaFiltro("DATA", "31/02/26", "", db::FieldType::ftDate, "I"), "");
    EXPECT_EQ(tela->LastMessage(), QString::fromUtf8("Valor não trata-se de um tipo data"));
}

struct CasoSQL {
    const char* nome;
    const char* sql;
    // The edit under test, applied to the query after its text is set. The rows here use only
    // static functions and leave the first parameter unnamed.
    std::function<void(TdmGlobal&, db::Query&)> operacao;
    const char* esperado;
};

class TextoDaQuery : public NucleoTeste, public ::testing::WithParamInterface<CasoSQL> {};

TEST_P(TextoDaQuery, TextoExato)
{
    const CasoSQL& c = GetParam();
    // The query serves only as a holder of text: it is not opened, so the tables named in the rows
    // need not exist.
    db::Query q(&dm->Database1, &dm->IBTransaction1, "quTeste");
    q.SetSQLText(c.sql);
    c.operacao(*dm, q);
    EXPECT_EQ(q.SQLText(), QString(c.esperado));
}

// A new condition goes in front of the old ones, right after the outer where; the where of a
// subquery in the select list does not count. An old filter with "or" is put in parentheses, since
// "B = 3 and A = 1 or A = 2" would let through rows with A = 2 and any B. When there is no where,
// one is added before group by or order by. In an order by, table names turn into the aliases of
// the from clause, so ACEC1101.DESCRICAO becomes P.DESCRICAO.
INSTANTIATE_TEST_SUITE_P(
    Casos, TextoDaQuery,
    ::testing::Values(
        CasoSQL{"limpa_filtro_mantem_order", "select * from T where A = 1 order by B",
                [](TdmGlobal&, db::Query& q) { TdmGlobal::LimpaFiltro(q); }, "select * from T order by B"},
        CasoSQL{"limpa_filtro_mantem_group", "select A, count(*) from T where A > 1 and (B = 2 or B = 3) group by A",
                [](TdmGlobal&, db::Query& q) { TdmGlobal::LimpaFiltro(q); }, "select A, count(*) from T group by A"},
        CasoSQL{"aloca_filtro_depois_do_where", "select * from T where A = 1 order by B",
                [](TdmGlobal&, db::Query& q) { TdmGlobal::AlocaFiltro("B = 2", q); },
                "select * from T where B = 2 and  A = 1 order by B"},
        CasoSQL{"aloca_filtro_sem_where_antes_do_group", "select A, count(*) from T group by A order by A",
                [](TdmGlobal&, db::Query& q) { TdmGlobal::AlocaFiltro("B = 2", q); },
                "select A, count(*) from T  where B = 2 group by A order by A"},
        CasoSQL{"aloca_filtro_sem_where_no_fim", "select * from T",
                [](TdmGlobal&, db::Query& q) { TdmGlobal::AlocaFiltro(" B = 'x''y' ", q); },
                "select * from T where B = 'x''y'"},
        CasoSQL{"aloca_filtro_ignora_where_da_subconsulta",
                "select (select max(U.Y) from U where U.K = T.K) as M from T order by M",
                [](TdmGlobal&, db::Query& q) { TdmGlobal::AlocaFiltro("T.A = 1", q); },
                "select (select max(U.Y) from U where U.K = T.K) as M from T  where T.A = 1 order by M"},
        CasoSQL{"aloca_filtro_protege_o_or", "select * from T where A = 1 or A = 2",
                [](TdmGlobal&, db::Query& q) { TdmGlobal::AlocaFiltro("B = 3", q); },
                "select * from T where B = 3 and  (A = 1 or A = 2)"},
        // a window that loads one record after another clears its filter and sets the next one: after every
        // load the text is the one the first load gave, not one blank longer
        CasoSQL{"limpa_e_aloca_de_novo_mesmo_texto", "select * from T where 1 = 0 order by B",
                [](TdmGlobal&, db::Query& q) {
                    for (int i = 0; i < 3; ++i) {
                        // The first round leaves "from T order by B", and the insertion then
                        // writes two blanks before its where. From the second round on, the
                        // clearing has to take both blanks away, or the text would grow with each
                        // record.
                        TdmGlobal::LimpaFiltro(q);
                        TdmGlobal::AlocaFiltro("A = 1", q);
                    }
                },
                "select * from T  where A = 1 order by B"},
        CasoSQL{"aloca_filtro_em_branco_nada_muda", "select * from T where A = 1",
                [](TdmGlobal&, db::Query& q) { TdmGlobal::AlocaFiltro("   ", q); }, "select * from T where A = 1"},
        CasoSQL{"aloca_order_by_com_aliases",
                "select * from ACEC1101 P left join AUGC0501 F on (F.FCOD = P.FORNECEDOR) order by P.CODIGO",
                [](TdmGlobal&, db::Query& q) { TdmGlobal::AlocaOrderBy("ACEC1101.DESCRICAO, AUGC0501.FNOME", q); },
                "select * from ACEC1101 P left join AUGC0501 F on (F.FCOD = P.FORNECEDOR) Order by P.DESCRICAO, F.FNOME"},
        CasoSQL{"aloca_order_by_sem_order", "select * from CLIENTE_TESTE C where C.A = 1",
                [](TdmGlobal&, db::Query& q) { TdmGlobal::AlocaOrderBy("CLIENTE_TESTE.NOME desc", q); },
                "select * from CLIENTE_TESTE C where C.A = 1\nOrder by C.NOME desc"},
        CasoSQL{"limpa_order_by", "select * from T where A = 1 order by B, C",
                [](TdmGlobal&, db::Query& q) { TdmGlobal::LimpaOrderBy(q); }, "select * from T where A = 1"},
        CasoSQL{"aloca_select_depois_do_first", "select first 10 * from T",
                [](TdmGlobal&, db::Query& q) { TdmGlobal::AlocaSelect("T.A", q); }, "select first 10 T.A, * from T"},
        CasoSQL{"aloca_select_depois_do_distinct", "select distinct A from T",
                [](TdmGlobal&, db::Query& q) { TdmGlobal::AlocaSelect("B", q); }, "select distinct B, A from T"}),
    [](const auto& i) { return std::string(i.param.nome); });

// The same table gets a different filter according to UGFILTRAFILIAL in EA, and none with the
// value the test database starts with.
TEST_F(NucleoTeste, FiltroDeFilialPorModoDaEmpresa)
{
    Conectar();
    EXPECT_EQ(dm->SQLFiltroFilial("AUGC0301", "C"), "");
    Executa("update EA set UGFILTRAFILIAL = 'R'");
    // The update goes straight to the table, so quEmpresa is closed and opened to read the new
    // value before the filter is asked for again.
    dm->quEmpresa.Close();
    dm->quEmpresa.Open();
    // Under R the branch is looked up in the link table augc02hl, by the letter of the record type
    // and the record's own key.
    EXPECT_EQ(dm->SQLFiltroFilial("AUGC0301", "C"),
              " and '01' in (Select HL.hllocal from augc02hl HL where HL.hlid = 'C' and HL.hlchave = C.CODIGO_CLIENTE )");
    // This table also lets through a record that has no link row at all; the one before demands a
    // link to the branch.
    EXPECT_EQ(dm->SQLFiltroFilial("AFVC0901", "O"),
              " and ('01' in (Select HL.hllocal from augc02hl HL where HL.hlid = 'O' and HL.hlchave = O.COD_OP ) or not "
              "exists (Select HL.hllocal from augc02hl HL where HL.hlid = 'O' and HL.hlchave = O.COD_OP ))");
    EXPECT_EQ(dm->SQLFiltroFilial("ACRC5001", "CR"), "") << "documents are not filtered under R";
    Executa("update EA set UGFILTRAFILIAL = 'O'");
    dm->quEmpresa.Close();
    dm->quEmpresa.Open();
    // Under O the branch is compared with a column of the table itself, whose name depends on the
    // table: LOCAL_EMPRESA here, CODIGO_FILIAL for the documents, which are now filtered too.
    EXPECT_EQ(dm->SQLFiltroFilial("AUGC0301", "C"), " and C.LOCAL_EMPRESA = '01'");
    EXPECT_EQ(dm->SQLFiltroFilial("ACRC5001", "CR"), " and CR.CODIGO_FILIAL = '01'");
    EXPECT_EQ(dm->SQLFiltroFilial("AVEC85OR", "X"), "");
}

// ---------------------------------------------------------------- rounding and numbers
struct CasoArredondamento {
    const char* nome;
    // A plain function pointer, so one table can serve all the rounding functions.
    double (*funcao)(double);
    double valor;
    double esperado;
};

// The functions need neither a database nor a screen, so this fixture does without NucleoTeste.
class ArredondamentoMonetario : public ::testing::TestWithParam<CasoArredondamento> {};

// The comparison allows only a few units in the last binary place, far less than a cent, so a
// result that is off by one digit still fails.
TEST_P(ArredondamentoMonetario, AoCentavo)
{
    EXPECT_DOUBLE_EQ(GetParam().funcao(GetParam().valor), GetParam().esperado);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, ArredondamentoMonetario,
    ::testing::Values(CasoArredondamento{"trunc2_meio_para_cima", Trunc2Casas, 1.005, 1.01},
                      CasoArredondamento{"trunc2_binario_enganoso", Trunc2Casas, 2.675, 2.68},
                      CasoArredondamento{"trunc2_negativo", Trunc2Casas, -1.005, -1.01},
                      CasoArredondamento{"trunc2_abaixo_do_meio", Trunc2Casas, 1.0049, 1.0},
                      CasoArredondamento{"trunc4", Trunc4Casas, 0.12345, 0.1235},
                      CasoArredondamento{"corta2_1_2345", Corta2Casas, 1.2345, 1.23},
                      CasoArredondamento{"corta2_1_2396", Corta2Casas, 1.2396, 1.24},
                      CasoArredondamento{"monetario_meio_para_par_antes", Arredonda2Monetario, 0.00495, 0.01},
                      CasoArredondamento{"monetario_comum", Arredonda2Monetario, 10.125, 10.13},
                      CasoArredondamento{"monetario4_meio_para_par", Arredonda4Monetario, 0.00005, 0.0}),
    [](const auto& i) { return std::string(i.param.nome); });

TEST_F(NucleoTeste, DocumentosECodigos)
{
    // The first nine digits, weighted 10 down to 2, add up to 295, which leaves 9 when divided by
    // 11, so the first check digit is 11 - 9 = 2. With that digit added and weights 11 down to 2
    // the sum is 347, the remainder 6 and the second digit 5.
    EXPECT_TRUE(dm->VerCpf("529.982.247-25"));
    EXPECT_TRUE(dm->VerCgc("11.222.333/0001-81"));
    EXPECT_TRUE(dm->VerCgc("  .   .   /    -  ")) << "the blank mask is no CNPJ yet";
    // Has to stand before the refused numbers below, as each of them leaves a message.
    EXPECT_TRUE(tela->MessageTexts().isEmpty());
    EXPECT_FALSE(dm->VerCpf("529.982.247-26"));
    EXPECT_EQ(tela->LastMessage(), QString::fromUtf8("CPF. Inválido !"));
    EXPECT_FALSE(dm->VerCgc("11.222.333/0001-80"));
    EXPECT_EQ(tela->LastMessage(), QString::fromUtf8("CNPJ Inválido !"));
    // A letter among the digits gets its own message, different from the one for a wrong check
    // digit.
    EXPECT_FALSE(dm->VerCgc("11.222.333/000A-81"));
    EXPECT_EQ(tela->LastMessage(), QString::fromUtf8("Valor informado no CNPJ não é válido !"));
    // The punctuation already typed is dropped before the mask is applied, so a number with half
    // its marks comes out right. The flag chooses between the two masks: true for CPF, false for
    // CNPJ.
    EXPECT_EQ(TdmGlobal::FormatarCPFCNPJ("529.982.24725", true), "529.982.247-25");
    EXPECT_EQ(TdmGlobal::FormatarCPFCNPJ("11222333000181", false), "11.222.333/0001-81");
    // Weights 1 and 3 alternate from the left: 22 + 3 x 17 = 73, and 7 more reach the next
    // multiple of ten.
    EXPECT_EQ(DigitoVerificadoEAN13("789100031550"), "7");
    EXPECT_EQ(TiraPontoBarra("11.222.333/0001-81"), "11222333000181");
}

TEST_F(NucleoTeste, RegrasDeDigitacaoDosCampos)
{
    db::MemTable q("mtCliente");
    q.AddField("VALOR", db::FieldType::ftFloat);
    q.AddField("QTDE", db::FieldType::ftInteger);
    q.AddField("DATA", db::FieldType::ftDate);
    q.CreateDataSet();
    // The checks write into the field they are given, so a row must be in insert or edit mode;
    // Cancel at the end discards it.
    q.Append();
    dm->ValidaNumeroReal(q.FieldByName("VALOR"), "1.234,50");
    EXPECT_DOUBLE_EQ(q.FieldByName("VALOR").AsFloat(), 1234.5);
    // An emptied number becomes zero, whereas the blank date mask below becomes null.
    dm->ValidaNumeroReal(q.FieldByName("VALOR"), "");
    EXPECT_DOUBLE_EQ(q.FieldByName("VALOR").AsFloat(), 0);
    // The user sees the message first, and EAbort then stops the operation that asked for the
    // check.
    EXPECT_THROW(dm->ValidaNumeroReal(q.FieldByName("VALOR"), "doze"), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), QString::fromUtf8("Valor informado não trata-se de um número real."));
    EXPECT_THROW(dm->ValidaNumeroInteiro(q.FieldByName("QTDE"), "1,5"), db::EAbort);
    dm->ValidaData(q.FieldByName("DATA"), "25/12/26");
    EXPECT_EQ(q.FieldByName("DATA").AsDate(), QDate(2026, 12, 25));
    dm->ValidaData(q.FieldByName("DATA"), "  /  /  ");
    EXPECT_TRUE(q.FieldByName("DATA").IsNull());
    // A date typed halfway is refused; only the mask with nothing filled in counts as no date.
    EXPECT_THROW(dm->ValidaData(q.FieldByName("DATA"), "25/12/"), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), QString::fromUtf8("Data informada inválida."));
    q.Cancel();
}

// The index form of a compared expression, and the text a like pattern's values begin with.
TEST(ComparacaoIndexavel, FormaDoIndiceEPrefixo)
{
    // An empty second text means the expression has no index form. Doubled parentheses and
    // repeated COLLATE clauses shrink to one, "upper" is written in lower case and the column
    // keeps its own case. Without upper the collation is dropped too, but the expression must have
    // carried PT_PT: a bare PROD.CODIGO gives nothing.
    const std::pair<const char*, const char*> expressoes[] = {
        {"upper((nome  COLLATE PT_PT) COLLATE PT_PT)", "upper(nome COLLATE PT_PT)"},
        {"upper(codigo_cliente COLLATE PT_PT)", "upper(codigo_cliente COLLATE PT_PT)"},
        {"Upper(PROD.DESCRICAO COLLATE PT_PT)", "upper(PROD.DESCRICAO COLLATE PT_PT)"},
        {" upper (cli.NOME COLLATE PT_PT )", "upper(cli.NOME COLLATE PT_PT)"},
        {"upper((Cli.Nome  COLLATE PT_PT))", "upper(Cli.Nome COLLATE PT_PT)"},
        {"upper((cli.nome collate pt_pt) COLLATE PT_PT)", "upper(cli.nome COLLATE PT_PT)"},
        {"(PROD.CODIGO COLLATE PT_PT)", "PROD.CODIGO"},
        {"upper(Ped.Numero_pedido)", ""},                         // another collation: another value
        {"upper(cast(x.N as varchar(30)) COLLATE PT_PT)", ""},    // no column of its own
        {"upper(nome COLLATE PT_BR)", ""},
        {"upper(substring(nome from 1 for 3) COLLATE PT_PT)", ""},
        {"PROD.CODIGO", ""},
    };
    for (const auto& [expressao, indexavel] : expressoes)
        EXPECT_EQ(ExpressaoIndexavel(expressao), indexavel) << expressao;
    // Only a pattern with no wildcard, or with a single % at its very end, has a prefix. The blank
    // in "ANA %" belongs to it, and "ANA%%" is refused because a % would remain inside.
    const std::pair<const char*, const char*> padroes[] = {
        {"ANA%", "ANA"}, {"ANA", "ANA"}, {"ANA %", "ANA "}, {"JOÃO%", "JOÃO"}, {"%ANA", ""}, {"%ANA%", ""},
        {"AN_A%", ""},   {"AN%A", ""},   {"ANA%%", ""},     {"%", ""},          {"", ""},
    };
    for (const auto& [padrao, prefixo] : padroes)
        EXPECT_EQ(PrefixoDoPadrao(QString::fromUtf8(padrao)), QString::fromUtf8(prefixo)) << padrao;
}

} // namespace
