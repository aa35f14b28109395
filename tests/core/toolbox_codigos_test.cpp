// Widths, series, rounding, generic products and cash accounts, the users' permissions, the operation
// password, the period lock, currency quotes and fractional units, on the new-database template.
#include "BancoModelo.h"
#include "platform/os/Protect.h"
#include <string>
#include <QDate>
#include <QString>
#include <QChar>
#include <QStringLiteral>

namespace {

// One text and what each of the four width functions makes of it at width 5. The strings are UTF-8
// and must be converted before use.
struct CasoTamanho {
    const char* nome;
    const char* texto;
    const char* campo;          // RetornaCampoTamanho
    const char* direita;        // RetornaCampoTamanhoDireita
    const char* caracter;       // RetornaCampoTamanhoCaracter, '0'
    const char* esquerda;       // RetornaCampoTamanhoCaracterEsquerda, '*'
};

class TamanhoCampo : public ::testing::TestWithParam<CasoTamanho> {};

// Width counts characters, not bytes: "ÁBCDE" takes six bytes in UTF-8 but already fills five
// positions, so it comes back unchanged.
TEST_P(TamanhoCampo, CortaOuCompleta)
{
    const CasoTamanho& c = GetParam();
    const QString t = QString::fromUtf8(c.texto);
    EXPECT_EQ(RetornaCampoTamanho(t, 5), QString::fromUtf8(c.campo));
    EXPECT_EQ(RetornaCampoTamanhoDireita(t, 5), QString::fromUtf8(c.direita));
    EXPECT_EQ(RetornaCampoTamanhoCaracter(t, 5, '0'), QString::fromUtf8(c.caracter));
    EXPECT_EQ(RetornaCampoTamanhoCaracterEsquerda(t, 5, '*'), QString::fromUtf8(c.esquerda));
}

// A text that is too long loses its end in all four functions, also in the one that aligns to the
// right. For "12" the fill goes after the text in the first and the last function and before it in
// the other two: "00012" against "12***". An empty text becomes fill alone.
INSTANTIATE_TEST_SUITE_P(Casos, TamanhoCampo,
                         ::testing::Values(CasoTamanho{"maior", "ABCDEFG", "ABCDE", "ABCDE", "ABCDE", "ABCDE"},
                                           CasoTamanho{"igual", "ÁBCDE", "ÁBCDE", "ÁBCDE", "ÁBCDE", "ÁBCDE"},
                                           CasoTamanho{"menor", "12", "12   ", "   12", "00012", "12***"},
                                           CasoTamanho{"vazio", "", "     ", "     ", "00000", "*****"}),
                         [](const auto& i) { return std::string(i.param.nome); });

// The series must have exactly two characters, with E, S or C in front according to the document.
// "E12" fails by length and "X1" by its letter.
TEST(SeriesEletronicas, DuasLetrasComAPrimeiraCerta)
{
    EXPECT_TRUE(SerieNFe("E1"));
    EXPECT_FALSE(SerieNFe("E"));
    EXPECT_FALSE(SerieNFe("X1"));
    EXPECT_FALSE(SerieNFe("E12"));
    EXPECT_TRUE(SerieNFSe("S1"));
    EXPECT_FALSE(SerieNFSe("E1"));
    EXPECT_TRUE(SerieNFCe("C2"));
    EXPECT_FALSE(SerieNFCe("C"));
}

TEST(ArredondamentoPorModo, CasasDezenasEMultiplosDeCinco)
{
    // Modes 1 to 3 keep two, one and no decimals; 4 rounds to tens, 6 to thousands and 8 to
    // hundred thousands. Mode 5 takes 1250 to 1300, but 94 to 90 and not to 100. Mode 9 goes up to
    // the next multiple of five and leaves 15 alone. Mode 0 changes nothing. Halves go up, so 12.5
    // gives 13.
    struct { int modo; double valor, esperado; } casos[] = {
        {1, 12.345, 12.35}, {2, 12.35, 12.4},   {3, 12.5, 13},     {4, 1234.5, 1230}, {4, 9.6, 10},
        {5, 1250, 1300},    {5, 94, 90},        {6, 12500, 13000}, {8, 1250000, 1300000},
        {9, 12.3, 15},      {9, 15, 15},        {9, 16, 20},       {0, 7.777, 7.777}};
    for (const auto& c : casos)
        EXPECT_DOUBLE_EQ(::Arredondamento(c.modo, c.valor), c.esperado) << c.modo << " " << c.valor;
}

class CodigosToolbox : public BancoModelo {
protected:
    // the company's generic products, operation password check and period lock
    void PreparaBanco() override
    {
        // Starting settings for each test of this fixture. A test that changes EA later calls
        // ReabreEmpresa before it checks the new rule.
        Executa("update EA set PRGENERICO1 = 'GEN01', PRGENERICO2 = '', OFVERIFICA = 'S', CBFECHAMES = 'E'");
    }
};

// "999" is generic without being configured, and the configured code matches in any case.
// PRGENERICO2 is empty here, yet an empty code must not match it, or a line without a product
// would count as generic.
TEST_F(CodigosToolbox, ProdutoGenericoEContaDeBanco)
{
    EXPECT_TRUE(ProdutoGenerico("999"));
    EXPECT_TRUE(ProdutoGenerico("gen01"));
    EXPECT_FALSE(ProdutoGenerico(""));
    EXPECT_FALSE(ProdutoGenerico("GEN02"));
    Executa("insert into ACXC9001 (CONTA, CONTA_DE_BANCO) values ('200', 'S')");
    Executa("insert into ACXC9001 (CONTA, CONTA_DE_BANCO) values ('300', 'N')");
    // The test adds no row for "100" or "CAIXA", and both must still be accepted. Other accounts
    // depend on their row: 'S' passes, while 'N' and an account that does not exist are refused.
    EXPECT_TRUE(VerificaContaCxBanco("100"));
    EXPECT_TRUE(VerificaContaCxBanco("CAIXA"));
    EXPECT_TRUE(VerificaContaCxBanco("200"));
    EXPECT_FALSE(VerificaContaCxBanco("300"));
    EXPECT_FALSE(VerificaContaCxBanco("400"));
}

// A date that is not a holiday comes back as it is; otherwise the search goes forward one day at a
// time. From the 29th it passes the 30th and 31st and stops on 1 January, whose row has id 'V' and
// not 'F'. Weekends count as working days unless they are entered.
TEST_F(CodigosToolbox, ProximoDiaUtilPelaAgendaDeFeriados)
{
    // Saturday 27/12/2025 entered as a holiday, then the 29th, 30th and 31st
    for (int d : {27, 29, 30, 31})
        Executa(QString("insert into AUGC3301 (AGCODIGO, AGID, AGDATA) values (%1, 'F', '2025-12-%1')").arg(d));
    Executa("insert into AUGC3301 (AGCODIGO, AGID, AGDATA) values (1, 'V', '2026-01-01')");
    EXPECT_EQ(ProximoDiaUtilPorConfiguracao(QDate(2025, 12, 26)), QDate(2025, 12, 26));
    EXPECT_EQ(ProximoDiaUtilPorConfiguracao(QDate(2025, 12, 27)), QDate(2025, 12, 28)) << "Sunday is not in the agenda";
    EXPECT_EQ(ProximoDiaUtilPorConfiguracao(QDate(2025, 12, 29)), QDate(2026, 1, 1)) << "a visit is no holiday";
}

// Three separate rights. The seller is found by the user name in AUGC0501, in any case. The price
// right needs a 'V' row in AUGC71PE, and the function returns true when it is missing. The origin
// right needs an 'M' row for the menu item with 'S'; 'N' or no row refuses it.
TEST_F(CodigosToolbox, UsuariosVendedorPrecoEOrigem)
{
    Executa("insert into AUGC0501 (FCOD, FTIPO, FNOME, FOUSUARIO) values ('00001', 'V', 'ANA', 'ana')");
    Executa("insert into AUGC71PE (PECODIGO, PEID, PEUSUARIO) values (1, 'V', 'JOAO')");
    Executa("insert into AUGC71PE (PECODIGO, PEID, PEUSUARIO) values (2, 'V', 'VENDAS')");
    Executa("insert into AUGC71PE (PECODIGO, PEID, PEUSUARIO, PENOMEOBJETO, PEPERMISSAO) "
            "values (3, 'M', 'JOAO', 'miPrincProdutosOrigem', 'S')");
    Executa("insert into AUGC71PE (PECODIGO, PEID, PEUSUARIO, PENOMEOBJETO, PEPERMISSAO) "
            "values (4, 'M', 'ANA', 'miPrincProdutosOrigem', 'N')");
    IbUserName = "ANA";
    EXPECT_TRUE(dm->UsuarioVendedor());
    IbUserName = "SYSDBA";
    EXPECT_FALSE(dm->UsuarioVendedor()) << "a master user is never a seller";
    EXPECT_FALSE(UsuarioSemPermissaoPreco("joao"));
    EXPECT_TRUE(UsuarioSemPermissaoPreco("ANA"));
    EXPECT_TRUE(UsuarioPermitidoOrigem("JOAO"));
    EXPECT_FALSE(UsuarioPermitidoOrigem("ANA"));
    EXPECT_FALSE(UsuarioPermitidoOrigem("PEDRO"));
}

// With 'G' in UGPERMISSAOMENU the row of the user's group gives the right. ANA has no row of her
// own, so clearing the group takes the price right away again.
TEST_F(CodigosToolbox, PermissaoDePrecoPeloGrupo)
{
    Executa("insert into AUGC71PE (PECODIGO, PEID, PEUSUARIO) values (2, 'V', 'VENDAS')");
    Executa("update EA set UGPERMISSAOMENU = 'G'");
    ReabreEmpresa();
    IbUserName = "ANA";
    IbUserGroup = "VENDAS";
    EXPECT_FALSE(UsuarioSemPermissaoPreco("ANA")) << "the group's row counts for the logged-in user";
    IbUserGroup.clear();
    EXPECT_TRUE(UsuarioSemPermissaoPreco("ANA"));
}

// The operation's password, kept only as its hash: right, wrong and none; an old clear one is replaced.
TEST_F(CodigosToolbox, SenhaDaOperacao)
{
    // Three kinds of stored password, one for each path: a hash, none at all, and a clear text
    // still to be replaced.
    Executa("insert into AFVC0901 (COD_OP, OFSENHA) values (10, '" + os::HashPassword("s3nh@", 1000) + "')");
    Executa("insert into AFVC0901 (COD_OP, OFSENHA) values (11, '')");
    Executa("insert into AFVC0901 (COD_OP, OFSENHA) values (12, 'antiga')");
    // Set before the first prompt, so the trace searched further down covers the password checks.
    bGravaLog = true;

    tela->AnswerPassword("s3nh@");
    EXPECT_NO_THROW(dm->VerificaSenhaOperacao("10"));
    ASSERT_EQ(tela->History().size(), 1);
    EXPECT_EQ(tela->History()[0].title, QStringLiteral("Senha de Operação/Transação"));
    EXPECT_EQ(tela->History()[0].text,
              QStringLiteral("Informe a Senha para utilização de Operação/Transação código \"10\"."));
    tela->AnswerPassword("errada");
    // A wrong password shows a message and then raises EAbort. A cancel raises the same exception
    // without a message, so callers stop in both cases and need not tell them apart.
    EXPECT_THROW(dm->VerificaSenhaOperacao("10"), db::EAbort);
    EXPECT_EQ(tela->MessageTexts().value(0), QStringLiteral("Senha inválida."));
    tela->Cancel(ui::PromptKind::Password);
    EXPECT_THROW(dm->VerificaSenhaOperacao("10"), db::EAbort) << "cancelled";
    EXPECT_EQ(tela->MessageTexts().size(), 1) << "a cancel aborts silently";
    const int prompts = tela->History().size();
    EXPECT_NO_THROW(dm->VerificaSenhaOperacao("11"));
    EXPECT_EQ(tela->History().size(), prompts) << "no password: no prompt";

    // The clear text is still accepted once; the same call then writes its hash over it. The
    // column is read back from the database to prove that the change was stored.
    tela->AnswerPassword("antiga");
    EXPECT_NO_THROW(dm->VerificaSenhaOperacao("12"));
    const QString gravada = Valor("select OFSENHA from AFVC0901 where COD_OP = 12").toString();
    EXPECT_TRUE(os::IsPasswordHash(gravada));
    EXPECT_TRUE(os::VerifyPassword("antiga", gravada));
    EXPECT_FALSE(LerTrace().contains("s3nh@")) << "never traced";

    // Operation 10 still has its password and no answer is scripted, so passing here shows that
    // the setting is looked at before any prompt.
    Executa("update EA set OFVERIFICA = 'N'");
    ReabreEmpresa();
    EXPECT_NO_THROW(dm->VerificaSenhaOperacao("10")) << "switched off";
}

// A date is locked when it is before the processing date and the rule covers the module. The day
// itself is open: 28 February is refused and 1 March is allowed.
TEST_F(CodigosToolbox, BloqueioDoPeriodoDeProcessamento)
{
    Executa("insert into AUGC01PA (PACODIGO, PAEMPRESAATIVA, PADATAPROCESSO) values (1, 'S', '2026-03-01')");
    // Rule E locks CR but not PV, N locks CB but not CX, T also locks OS with a wording of its
    // own, and an empty rule locks nothing. The last two members say whether the call must refuse
    // and with which message.
    struct { const char* regra; const char* modulo; QDate data; bool bloqueia; const char* aviso; } casos[] = {
        {"E", "CR", QDate(2026, 2, 28), true, "Não é possível alterar saldos anteriores ao período de processamento!"},
        {"E", "PV", QDate(2026, 2, 28), false, ""},
        {"E", "CR", QDate(2026, 3, 1), false, ""},
        {"N", "CB", QDate(2026, 2, 1), true, "Não é possível alterar saldos anteriores ao período de processamento!"},
        {"N", "CX", QDate(2026, 2, 1), false, ""},
        {"T", "OS", QDate(2026, 2, 1), true,
         "Não é possível alterar/excluir saldos anteriores ao período de processamento!"},
        {"", "CB", QDate(2026, 2, 1), false, ""},
    };
    for (const auto& c : casos) {
        Executa(QString("update EA set CBFECHAMES = '%1'").arg(c.regra));
        ReabreEmpresa();
        // Messages add up over the whole loop, so each case is measured from the count before it:
        // one more if locked, none if open.
        const int antes = tela->MessageTexts().size();
        EXPECT_EQ(VerificaBloqueioAlteracao(c.data, c.modulo), c.bloqueia) << c.regra << c.modulo;
        EXPECT_EQ(tela->MessageTexts().size(), antes + (c.bloqueia ? 1 : 0));
        if (c.bloqueia) {
            EXPECT_EQ(tela->MessageTexts().last(), QString::fromUtf8(c.aviso));
        }
    }
}

// Quotes of March and April 2026: the 31st of March has one, the 1st and 2nd of April have none.
TEST_F(CodigosToolbox, CotacaoComESemRetrocederNaViradaDoMes)
{
    // Each row is one month of one currency with a column for each day, so a step back from 1
    // April has to change both the row and the column.
    Executa("insert into AGPC7601 (ANO_MES, MOEDA, D30, D31) values ('202603', 'US', 5.1, 5.25)");
    Executa("insert into AGPC7601 (ANO_MES, MOEDA, D03) values ('202604', 'US', 5.4)");
    EXPECT_DOUBLE_EQ(dm->CotacaoMoeda("US", QDate(2026, 4, 3), false), 5.4);
    // Neither 2 nor 1 April has a quote, so the search reaches 31 March and returns 5.25. With
    // false the same date raises EAbort after a message.
    EXPECT_DOUBLE_EQ(dm->CotacaoMoeda("US", QDate(2026, 4, 2), true), 5.25) << "back across the month";
    EXPECT_THROW(dm->CotacaoMoeda("US", QDate(2026, 4, 2), false), db::EAbort);
    EXPECT_EQ(tela->MessageTexts().value(0), QStringLiteral("Cotação da moeda não informada, dia 02/04. Operação Abortada!"));
    // The quotes of the 30th and 31st come after this date and must not be used; the search only
    // goes back.
    EXPECT_THROW(dm->CotacaoMoeda("US", QDate(2026, 3, 29), true), db::EAbort)
        << "nothing before the currency's first month: missing, not an endless search";
    EXPECT_DOUBLE_EQ(dm->CotacaoMoeda("EU", QDate(2026, 4, 2), false), 0) << "a currency without rows";
    // The same date that aborts in CotacaoMoeda gives 0 here without a message, so the caller has
    // to treat 0 as "no quote".
    EXPECT_DOUBLE_EQ(dm->CotacaoMoedaZero("US", QDate(2026, 4, 2)), 0);
    EXPECT_DOUBLE_EQ(dm->CotacaoMoedaZero("US", QDate(2026, 3, 30)), 5.1);
    // Only the two aborts left a message; the unknown currency and the zero variant stayed silent.
    EXPECT_EQ(tela->MessageTexts().size(), 2);
}

// For a unit with UMFRACIONA 'N' the fraction is cut, not rounded: 3.75 becomes 3. Whole
// quantities pass, an empty unit is not checked, and a negative quantity comes back unchanged, as
// -1.5 shows.
TEST_F(CodigosToolbox, UnidadeQueNaoFraciona)
{
    Executa("insert into UNMED (CODIGO, DESCRICAO, UMFRACIONA) values ('UN', 'UN', 'N')");
    Executa("insert into UNMED (CODIGO, DESCRICAO, UMFRACIONA) values ('KG', 'KG', 'S')");
    EXPECT_DOUBLE_EQ(dm->VerificaUnidadeFracionamento("KG", true, true, 2.5), 2.5);
    // With both flags false the quantity is cut without a message; with both true the same unit
    // also warns the user.
    EXPECT_DOUBLE_EQ(dm->VerificaUnidadeFracionamento("UN", false, false, 2.5), 2);
    EXPECT_TRUE(tela->MessageTexts().isEmpty());
    // Declared outside the macro, which runs its statement in a block of its own; the value is
    // still needed on the next line.
    double r = 0;
    EXPECT_NO_THROW(r = dm->VerificaUnidadeFracionamento("UN", true, true, 3.75)) << "the abort is absorbed";
    EXPECT_DOUBLE_EQ(r, 3);
    EXPECT_EQ(tela->MessageTexts().value(0),
              QStringLiteral("Unidade de medida \"UN\" não está configurada para permitir quantidades fracionadas."));
    EXPECT_DOUBLE_EQ(dm->VerificaUnidadeFracionamento("UN", true, false, 4), 4);
    EXPECT_DOUBLE_EQ(dm->VerificaUnidadeFracionamento("", true, false, 4.5), 4.5);
    EXPECT_DOUBLE_EQ(dm->VerificaUnidadeFracionamento("UN", true, false, -1.5), -1.5);
}

} // namespace
