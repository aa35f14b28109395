// Order numbers by the PVNUMERO schemes, the item sequence, the simulation tag and serial numbers.
#include "BancoVendas.h"
#include "platform/db/Errors.h"
#include "sales/dmVendas.h"
#include <QString>
#include <QStringList>
#include <vector>
#include <string>

namespace {

// One company setup with the numbers already stored and the single number that must come next. An
// empty list of orders shows where a scheme starts counting.
struct CasoNumero {
    const char* nome;
    const char* empresa;               // company options
    std::vector<const char*> pedidos;  // stored order numbers
    const char* tipo;                  // AUX2 of the order being numbered
    const char* vendedor;
    const char* esperado;
};

class NumeracaoCasos : public BancoVendas, public ::testing::WithParamInterface<CasoNumero> {};

// Stored orders all get VELOCAL '01', even one numbered "02-...", so in the branch case only the
// prefix of the number can set it apart.
TEST_P(NumeracaoCasos, ProximoNumero)
{
    const CasoNumero& c = GetParam();
    Empresa(c.empresa);
    for (const char* p : c.pedidos)
        Executa(QString("insert into AVEC8501 (NUMERO_PEDIDO, VELOCAL) values ('%1', '01')").arg(p));
    EXPECT_EQ(Vendas().ProximoNumeroVendas("01", c.tipo, c.vendedor), QString(c.esperado));
}

// Each scheme counts only numbers of its own shape. "A000000099" is left out, so 41 gives 42;
// budgets (ORC) and orders (PED) run apart; the seller scheme joins branch 01, seller 00003 and 13
// digits, so seller 00004's 9 does not count. The default scheme starts at 00000, not 1, and pads
// to five digits without cutting longer numbers. A letter takes four digits under 'P', six under
// '3' and no padding under 'L', and UGLETRAPV wins over UGLETRA.
INSTANTIATE_TEST_SUITE_P(
    Casos, NumeracaoCasos,
    ::testing::Values(
        CasoNumero{"dez_digitos", "PVNUMERO = '1'", {"0000000041", "A000000099"}, "0", "", "0000000042"},
        CasoNumero{"vinte_digitos", "PVNUMERO = '2'", {"00000000000000000007"}, "0", "", "00000000000000000008"},
        CasoNumero{"filial", "PVNUMERO = 'F'", {"02-00000000000000009"}, "0", "", "01-00000000000000001"},
        CasoNumero{"orcamento_a_parte", "PVNUMERO = 'I'", {"PED00000000000000005"}, "1", "", "ORC00000000000000001"},
        CasoNumero{"pedido_identificado", "PVNUMERO = 'I'", {"PED00000000000000005", "ORC00000000000000009"}, "0", "",
                   "PED00000000000000006"},
        CasoNumero{"vendedor", "PVNUMERO = 'V'", {"01000030000000000004", "01000040000000000009"}, "0", "00003",
                   "01000030000000000005"},
        CasoNumero{"gerador", "PVNUMERO = 'G'", {}, "0", "", "1"},
        CasoNumero{"padrao_vazio", "PVNUMERO = 'P'", {}, "0", "", "00000"},
        CasoNumero{"padrao_seguinte", "PVNUMERO = 'P'", {"00000"}, "0", "", "00001"},
        // a typed text among the numbers no longer stops the numbering
        CasoNumero{"padrao_ignora_texto", "PVNUMERO = 'P'", {"00007", "ABC"}, "0", "", "00008"},
        // the highest value, whatever the width each number was written with ("9" is the highest text)
        CasoNumero{"padrao_pelo_valor", "PVNUMERO = 'P'", {"9", "00012", "0000000010", "11"}, "0", "", "00013"},
        CasoNumero{"padrao_alem_de_cinco", "PVNUMERO = 'P'", {"99999", "100000", "ZZZZZZ", "0099998"}, "0", "",
                   "100001"},
        CasoNumero{"padrao_texto_acima", "PVNUMERO = 'P'", {"00041", "00041A", "A99999999"}, "0", "", "00042"},
        CasoNumero{"letra", "PVNUMERO = 'P', UGLETRA = 'B'", {"B0041", "A0077"}, "0", "", "B0042"},
        CasoNumero{"letra_primeira", "PVNUMERO = 'P', UGLETRA = 'B'", {}, "0", "", "B0001"},
        CasoNumero{"letra_do_pedido_vale", "PVNUMERO = 'P', UGLETRA = 'B', UGLETRAPV = 'D'", {"B0041"}, "0", "", "D0001"},
        CasoNumero{"letra_sem_formatacao", "PVNUMERO = 'L', UGLETRA = 'B'", {"B41"}, "0", "", "B42"},
        CasoNumero{"letra_seis_digitos", "PVNUMERO = '3', UGLETRA = 'B'", {"B000041"}, "0", "", "B000042"}),
    [](const auto& i) { return std::string(i.param.nome); });

// Four digits are used up at B9999, so numbering moves to the next letter and starts at 1 again.
// The new letter is kept in UGLETRAPV, which takes precedence over UGLETRA, so later numbers go on
// from C rather than meeting the full B again.
TEST_F(BancoVendas, ViraLetraAos9999EGuardaALetra)
{
    Empresa("PVNUMERO = 'P', UGLETRA = 'B', PVCONTACOMISSAO = 'M'");
    Executa("insert into AVEC8501 (NUMERO_PEDIDO, VELOCAL) values ('B9999', '01')");
    EXPECT_EQ(Vendas().ProximoNumeroVendas("01", "0", ""), "C0001");
    dm->IBTransaction1.CommitRetaining();   // the order's save commits it
    EXPECT_EQ(Valor("select UGLETRAPV from EA where CODIGO = '01'").toString(), "C");
}

// The point of roll-over follows the width: with six digits the letter lasts until 999999, and the
// next letter starts with six digits too.
TEST_F(BancoVendas, SeisDigitosDepoisDeVirarALetra)
{
    Empresa("PVNUMERO = '3', UGLETRA = 'B'");
    Executa("insert into AVEC8501 (NUMERO_PEDIDO, VELOCAL) values ('B999999', '01')");
    EXPECT_EQ(Vendas().ProximoNumeroVendas("01", "0", ""), "C000001");
}

// The operation is not among the arguments, so the order has to be loaded first; its operation of
// type 'B' gives the prefix CON instead of PED. X1 does not have that prefix, so the count starts
// at 1.
TEST_F(BancoVendas, ConsignacaoDoCliente17)
{
    Empresa("PVNUMERO = 'I', UGESPECIFICOEMPRESA = 17");
    Executa("insert into AFVC0901 (COD_OP, TIPO_OP) values ('00009', 'B')");
    Executa("insert into AVEC8501 (NUMERO_PEDIDO, OPERACAO, VELOCAL) values ('X1', '00009', '01')");
    Vendas().CarregaPedidoVenda("X1");
    EXPECT_EQ(Vendas().ProximoNumeroVendas("01", "0", ""), "CON00000000000000001");
}

// An empty pedido means that no order is stored beforehand. avisoVendedor marks the case where a
// notice of its own comes before the general message.
struct CasoFalha {
    const char* nome;
    const char* empresa;
    const char* pedido;
    const char* motivo;
    bool avisoVendedor;
};

class NumeracaoFalhas : public BancoVendas, public ::testing::WithParamInterface<CasoFalha> {};

TEST_P(NumeracaoFalhas, AvisaEAbortaSemGravar)
{
    const CasoFalha& c = GetParam();
    Empresa(c.empresa);
    if (*c.pedido)
        Executa(QString("insert into AVEC8501 (NUMERO_PEDIDO, VELOCAL) values ('%1', '01')").arg(c.pedido));
    errosEsperados = c.avisoVendedor ? 0 : 1;   // a seller left out is the user's to type; a letter run out is recorded
    EXPECT_THROW(Vendas().ProximoNumeroVendas("01", "0", ""), db::EAbort);
    const QStringList textos = tela->MessageTexts();
    // A fatal check, because first() and last() must not be called on an empty list.
    ASSERT_FALSE(textos.isEmpty());
    EXPECT_TRUE(textos.last().startsWith(QString::fromUtf8("Não foi possível localizar numero de pedido disponível.\n")))
        << textos.last().toStdString();
    EXPECT_TRUE(textos.last().contains(QString::fromUtf8(c.motivo))) << textos.last().toStdString();
    // Two messages are shown in this case: the seller notice first, then the general text that
    // repeats the reason.
    if (c.avisoVendedor) {
        EXPECT_EQ(textos.first(), QString::fromUtf8("Nessa opção é obrigatório informar o vendedor."));
    }
    // A numbering that fails must not leave a new letter behind; null and empty both count as no
    // letter.
    EXPECT_EQ(Valor("select count(*) from EA where UGLETRAPV is not null and UGLETRAPV <> ''").toInt(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, NumeracaoFalhas,
    ::testing::Values(CasoFalha{"vendedor_obrigatorio", "PVNUMERO = 'V'", "", "informar o vendedor", true},
                      // without roll-over the letter ends at 9999 instead of repeating B10000 for ever
                      CasoFalha{"letra_esgotada", "PVNUMERO = 'P', UGLETRA = 'B', PVCONTACOMISSAO = 'N'", "B9999",
                                "Numeração esgotada para a letra B.", false}),
    [](const auto& i) { return std::string(i.param.nome); });

// The sequence is the highest item number plus one and starts at 1 for an order without items.
// Gaps are not filled: after 1, 2 and 7 comes 8, not 3.
TEST_F(BancoVendas, SequenciaDoItem)
{
    EXPECT_EQ(Vendas().SequenciaVendasItem("0000000001"), 1);
    for (int cod : {1, 2, 7})
        Executa(QString("insert into AVEC85IT (NUMERO_PEDIDO, COD, CODIGO) values ('0000000001', %1, 'P')").arg(cod));
    EXPECT_EQ(Vendas().SequenciaVendasItem("0000000001"), 8);
}

// The function is static and needs no database, hence the plain TEST. A number shorter than five
// characters comes back whole, without padding.
TEST(NumeroSimulacao, UltimosCincoCaracteres)
{
    EXPECT_EQ(TdmVendas::PVRetornaNumeroSimulacao("0000000042"), "00042");
    EXPECT_EQ(TdmVendas::PVRetornaNumeroSimulacao("042"), "042");
}

// An item takes as many serial numbers as its quantity: 5 pieces from 1000 use 1000 to 1004, so
// 1005 is next. Ordered as text, 999 would come out on top and give 1000, a number already in use.
TEST_F(BancoVendas, NumeroDeSerieSeguinte)
{
    Executa("insert into AVEC85IT (NUMERO_PEDIDO, COD, CODIGO, QUANTIDADE, VEITNUMEROSERIE) values ('1', 1, 'P', 5, '1000')");
    EXPECT_EQ(Vendas().RetornaNumeroSerieVenda("P"), "1005");
    // ordered as numbers: 999 does not come above 1000
    Executa("insert into AVEC85IT (NUMERO_PEDIDO, COD, CODIGO, QUANTIDADE, VEITNUMEROSERIE) values ('1', 2, 'P', 1, '999')");
    EXPECT_EQ(Vendas().RetornaNumeroSerieVenda("P"), "1005");
}

// Under 'C' each product has its own series, so P's 1000 is no help to Q and the user is asked for
// the first number. Nothing is stored by the call, so the second one asks again; cancelling gives
// an empty text instead of an exception.
TEST_F(BancoVendas, NumeroDeSeriePorProdutoPerguntaOPrimeiro)
{
    Empresa("GPGERANS = 'C'");
    Executa("insert into AVEC85IT (NUMERO_PEDIDO, COD, CODIGO, QUANTIDADE, VEITNUMEROSERIE) values ('1', 1, 'P', 5, '1000')");
    tela->AnswerNumber(40.5);
    EXPECT_EQ(Vendas().RetornaNumeroSerieVenda("Q"), "40");   // halves to the even neighbour
    tela->Cancel(ui::PromptKind::Number);
    EXPECT_EQ(Vendas().RetornaNumeroSerieVenda("Q"), "");
}

} // namespace
