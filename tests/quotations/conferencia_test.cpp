// Quotation rules read from what a clerk sees: revisions and freezing, deletion, the coded header texts, the item
// rules, the totals, the customer check, the order made from a revision and the product and price of an item.
// Each expected figure is worked out beside its case.
#include "BancoOrcamento.h"
#include "core/uSessao.h"
#include "platform/db/Errors.h"
#include <QDate>
#include <cmath>
#include <functional>

namespace {

// Runs `acao`; true when it ended in an exception (a refusal), false when it went through.
bool RecusouConf(const std::function<void()>& acao)
{
    // Any exception type counts as a refusal, so a true result does not tell which rule refused.
    // The tests that care about the cause also check the screen messages or the field's final
    // value.
    try {
        acao();
    } catch (...) {
        return true;
    }
    return false;
}

// C() and I() are the loaded quotation's own header and item queries, so writing a field or
// posting through them sets off the window's rules. Executa and Valor go round those rules with
// plain SQL, to prepare rows beforehand and to check afterwards what was really stored.
class Conferencia : public BancoOrcamento {
public:
    db::Query& C() { return O().quOrcamento; }
    db::Query& I() { return O().quOrcamentoItem; }
    db::Field& CC(const char* nome) { return C().FieldByName(nome); }
    db::Field& IC(const char* nome) { return I().FieldByName(nome); }
    // The header row of revision `revisao` made current (rows come highest first).
    void NaRevisao(int revisao)
    {
        C().First();
        while (!C().Eof() && CC("NUMERO_REVISAO").AsInteger() != revisao)
            C().Next();
        ASSERT_EQ(CC("NUMERO_REVISAO").AsInteger(), revisao);
    }
    // Quotation 00042 with revisions 1..n, each with items 1 (P1, 2 x 10) and 2 (P2, 1 x 5).
    void Revisoes(int n)
    {
        // Each revision's lines add up to 2 x 10 + 1 x 5 = 25, the base that a test adds its own
        // items to.
        for (int r = 1; r <= n; ++r) {
            Revisao("00042", r);
            Item("00042", r, 1, "P1", 2, 10);
            Item("00042", r, 2, "P2", 1, 5);
        }
    }
};

// ---------------------------------------------------------------- records, revisions, freezing, deletion

TEST_F(Conferencia, ItemGravadoEConfirmadoRecalculaOTotal)
{
    // a new item 3 x 10 on a revision with items 20 + 5: stored at once, the header shows 25 + 30 = 55
    Revisoes(1);
    O().CarregaOrcamento("00042");
    I().Insert();
    // The code goes in first because setting it also brings the product's price and discount into
    // the item. A quantity or price assigned earlier could be overwritten, and the figures below
    // would no longer be the test's own.
    IC("CODIGO").SetAsString("P1");
    IC("QUANTIDADE").SetAsFloat(3);
    IC("VALOR").SetAsFloat(10);
    I().Post();
    // COD is never assigned here: the new item must have taken number 3, after the existing 1 and
    // 2, for this select to find it. Reading by SQL shows that the row reached the table and not
    // just the dataset.
    EXPECT_EQ(Valor("select TOTAL_UNIT from AVEC85ORIT where NUMERO_PEDIDO = '00042' and COD = 3").toDouble(), 30);
    EXPECT_DOUBLE_EQ(CC("VALOR_TOTAL").AsFloat(), 55);
}

// ---------------------------------------------------------------- item entry rules

TEST_F(Conferencia, ItemNovoRecebeSeusPadroes)
{
    // seller 00003 with 4 % commission on the header; PVUSUARIOVENDEDOR "C" copies it into the item
    Executa("insert into AUGC0501 (FCOD, FTIPO, FNOME, FCOMISSAO) values ('00003', 'V', 'Vendedor Tres', 4)");
    // The parameter and the header values must be in place before the load and the Insert, because
    // the defaults are taken at the moment the new item is created.
    Empresa("PVUSUARIOVENDEDOR = 'C'");
    Revisao("00042", 1, "CODIGO_VENDEDOR = '00003', DATA_EMISSAO = '2024-03-05'");
    O().CarregaOrcamento("00042");
    I().Insert();
    EXPECT_EQ(IC("QUANTIDADE").AsFloat(), 0);
    EXPECT_EQ(IC("VALOR").AsFloat(), 0);
    EXPECT_EQ(IC("VEITENTREGA").AsString(), "I");
    for (const char* campo : {"VEITFOTO", "VEITTOTALALTERADO", "VEITENCOMENDACONF", "VEITENCOMENDASIT",
                              "VEITQUANTIDADEALTERADA"})
        EXPECT_EQ(IC(campo).AsString(), "N") << campo;
    EXPECT_EQ(IC("VEITLIBERAPRODUCAO").AsString(), "S");
    EXPECT_EQ(IC("AOCODIGO").AsInteger(), 0);
    // AsInteger alone might not tell a stored zero from an empty field, so the null check is what
    // proves that the default was written.
    EXPECT_FALSE(IC("AOCODIGO").IsNull());
    EXPECT_EQ(IC("DATA_EMISSAO").AsDateTime().date(), QDate(2024, 3, 5));
    EXPECT_EQ(IC("FOCODIGOVENDEDOR").AsString(), "00003");
    EXPECT_DOUBLE_EQ(IC("VEITCOMISSAO").AsFloat(), 4);
    // The item has only its defaults and no product, so it is dropped instead of posted.
    I().Cancel();
}

// ---------------------------------------------------------------- totals

struct ConfCasoTotais {
    // The name becomes the last part of the generated test's name, so it must be unique within the
    // table and hold only letters, digits and underscores.
    const char* nome;
    const char* empresa;        // company parameters, "" none
    const char* somaFrete;      // the operation's OFSOMARFRETE
    // This and the two item strings are pasted into the rows as SQL assignment lists, so text
    // values need their own quotes.
    const char* cabecalho;      // header assignments
    const char* itemA;          // assignments of item 1 (P1, 1 x 100)
    const char* itemB;          // assignments of item 2 (P2, 1 x 50)
    double valorTotal, valorIcms, valorIpi;
};

// The interface adds GetParam() to the ordinary fixture. GoogleTest builds a new fixture object
// and runs SetUp again for each row of the table, so one case's parameters are not carried over in
// the object.
class TotaisRevisao : public Conferencia, public ::testing::WithParamInterface<ConfCasoTotais> {};

TEST_P(TotaisRevisao, TotalDaRevisaoPelaFormula)
{
    const ConfCasoTotais& c = GetParam();
    if (*c.empresa)
        Empresa(c.empresa);
    // There is no where clause: the freight rule is set on every operation, so it applies
    // whichever operation the header uses.
    Executa(QString("update AFVC0901 set OFSOMARFRETE = '%1'").arg(c.somaFrete));
    Revisao("00042", 1, c.cabecalho);
    Item("00042", 1, 1, "P1", 1, 100, c.itemA);
    Item("00042", 1, 2, "P2", 1, 50, c.itemB);
    O().CarregaOrcamento("00042");
    // The lines were written before the load and no item is posted through the dataset, so the
    // recalculation that a Post would bring has to be called for here.
    O().OrcamentoAtualizaTotal();
    EXPECT_NEAR(CC("VALOR_TOTAL").AsFloat(), c.valorTotal, 1e-9);
    EXPECT_NEAR(CC("VALOR_ICMS").AsFloat(), c.valorIcms, 1e-9);
    EXPECT_NEAR(CC("VALOR_IPI").AsFloat(), c.valorIpi, 1e-9);
    // Ends the header's pending change without saving the recalculated totals.
    C().Cancel();
}

INSTANTIATE_TEST_SUITE_P(
    Casos, TotaisRevisao,
    ::testing::Values(
        // "V" charges the freight unless the freight mode is "1": 150 - 10 (+ 20)
        ConfCasoTotais{"frete_v_cif", "", "V", "DESCONTO_GERAL = 10, AUX1 = 20, FRETE = '1'", "", "", 140, 0, 0},
        ConfCasoTotais{"frete_v_fob", "", "V", "DESCONTO_GERAL = 10, AUX1 = 20, FRETE = '2'", "", "", 160, 0, 0},
        // a closed collection's line left out under NFDADOSRODAPE "Z": 100
        ConfCasoTotais{"colecao_fechada", "NFDADOSRODAPE = 'Z'", "S", "", "", "OBS = 'COLECAO FECHADA'", 100, 0, 0}),
    [](const auto& i) { return std::string(i.param.nome); });

// The revision has no items and its freight of 20 is not charged, because OFSOMARFRETE is 'N', so
// the total is exactly 0. A percentage of that total would be a division by zero, and each
// percentage field must come out as 0 instead.
TEST_F(Conferencia, RevisaoDeTotalZeroTemPercentuaisZero)
{
    Empresa("PRCADASTRO = 'I'");
    Revisao("00042", 1, "AUX1 = 20");
    Executa("update AFVC0901 set OFSOMARFRETE = 'N'");
    O().CarregaOrcamento("00042");
    O().OrcamentoAtualizaTotal();
    EXPECT_EQ(CC("VALOR_TOTAL").AsFloat(), 0);
    for (const char* campo : {"VEVALORIMPOSTOPERC", "VEVALORTOTALCOMISSAOPERC", "VEVALORTOTALCMVPERC",
                              "VEVALORCONTRIBUICAOPERC", "VEVALORFRETEPERC", "VEVALORRENTABILIDADEPERC"}) {
        EXPECT_EQ(CC(campo).AsFloat(), 0) << campo;
        // Says outright when the cause is a division by zero: NaN and infinity are both not
        // finite.
        EXPECT_TRUE(std::isfinite(CC(campo).AsFloat())) << campo;
    }
    C().Cancel();
}

// ---------------------------------------------------------------- the customer of the header

class ClienteDoOrcamento : public Conferencia {
public:
    // The base SetUp must run first. It supplies what the inserts below build on, among it
    // customer 00001 and operation 00001, which the tests use without creating them here.
    void SetUp() override
    {
        Conferencia::SetUp();
        Executa("insert into AFVC0901 (COD_OP, TIPO_OP, DESC_OP_NF, ICMS) values ('00002', '1', 'VENDA FORA', 12)");
        // Customer 00002 has this city in CIDADE, and the 35 is the freight expected in AUX1 once
        // that customer is typed.
        Executa("insert into AUGC1601 (CODIGO, NOME, ESTADO, FRETEVALOR) values ('0001', 'FLORIANOPOLIS', 'SC', 35)");
        Executa("insert into AFVT0101 (CODIGO, DESCRICAO, QUANTAS_VEZES) values ('030', '30 DIAS', 1)");
        // The cash table that a blocked customer must end up with when CLDEFAULT is 'T'.
        Executa("insert into AFVT0101 (CODIGO, DESCRICAO, QUANTAS_VEZES) values ('001', 'A VISTA', 1)");
        // customer 00002 of SC: out-of-state operation 00002, own operation 00001
        Executa("insert into AUGC0301 (CODIGO_CLIENTE, NOME, ESTADO, CIDADE, NATUREZA_OPERACAO, OFCODIGOFORAESTADO, "
                "TABELA_VENCIMENTO, TRANSPORTADORA, CLTIPOFRETE, CLDESCONTO, CODIGO_REPRESENTACAO, FOREPRESENTADA) "
                "values ('00002', 'Cliente Dois', 'SC', 'FLORIANOPOLIS', '00001', '00002', '030', '00009', '2', 7, "
                "'00004', '00006')");
        // customer 00003 of RS with the same settings
        Executa("insert into AUGC0301 (CODIGO_CLIENTE, NOME, ESTADO, CIDADE, NATUREZA_OPERACAO, OFCODIGOFORAESTADO, "
                "TABELA_VENCIMENTO) values ('00003', 'Cliente Tres', 'RS', 'PORTO ALEGRE', '00001', '00002', '030')");
    }
    // A new header with customer 00001 accepted, then `codigo` typed (after `roteiro` scripts the prompts);
    // true when it was refused.
    bool Digita(const QString& codigo, const QString& operacao = {}, const std::function<void()>& roteiro = {})
    {
        // An empty number leaves no quotation loaded, so the Insert starts a fresh header.
        // Customer 00001 is accepted first to give the field an earlier value: after a refusal the
        // tests look for 00001 still in place.
        O().CarregaOrcamento({});
        C().Insert();
        CC("CODIGO_CLIENTE").SetAsString("00001");
        if (!operacao.isEmpty())
            CC("OPERACAO").SetAsString(operacao);
        // Forgets what the first customer may have shown, so the messages read afterwards belong
        // to the code under test.
        tela->Clear();
        if (roteiro)
            roteiro();
        return RecusouConf([&] { CC("CODIGO_CLIENTE").SetAsString(codigo); });
    }
    // Changes the stored customer, so it has to run before Digita: the type is judged at the
    // moment the code is typed.
    void Tipo(const QString& cliente, const QString& tipo)
    {
        Executa(QString("update AUGC0301 set TIPO_CLIENTE = '%1' where CODIGO_CLIENTE = '%2'").arg(tipo, cliente));
    }
};

TEST_F(ClienteDoOrcamento, DadosDoClienteVemParaOCabecalho)
{
    // A refusal would leave customer 00001 in the header and make every check below misleading, so
    // the test stops here.
    ASSERT_FALSE(Digita("00002"));
    EXPECT_EQ(CC("CODIGO_CLIENTE").AsString(), "00002");
    EXPECT_EQ(CC("NOME").AsString(), "Cliente Dois");
    EXPECT_EQ(CC("OPERACAO").AsString(), "00002");            // SC is not the company's RS
    EXPECT_EQ(CC("TABELA_VENCIMENTO").AsString(), "030");
    EXPECT_EQ(CC("CODIG_TRANSPORTADORA").AsString(), "00009");
    EXPECT_EQ(CC("FRETE").AsString(), "2");
    EXPECT_DOUBLE_EQ(CC("AUX1").AsFloat(), 35);               // the city's freight
    EXPECT_DOUBLE_EQ(CC("CLDESCONTO").AsFloat(), 7);
    EXPECT_EQ(CC("VECREDITO").AsString(), "N");
    EXPECT_EQ(CC("CODIGO_VENDEDOR").AsString(), "00004");     // PVUSUARIOVENDEDOR empty: the representation is the seller
    EXPECT_EQ(CC("COD_REPRES").AsString(), "00006");
    C().Cancel();
}

// The counterpart of the test above for the same customer. With PVUSUARIOVENDEDOR 'S', the
// representation 00004 moves from the seller to COD_REPRES, where 00006 stood before, and must not
// be the seller as well.
TEST_F(ClienteDoOrcamento, RepresentacaoVaiParaORepresentanteComVendedorDoUsuario)
{
    Empresa("PVUSUARIOVENDEDOR = 'S'");
    ASSERT_FALSE(Digita("00002"));
    EXPECT_EQ(CC("COD_REPRES").AsString(), "00004");
    EXPECT_NE(CC("CODIGO_VENDEDOR").AsString(), "00004");
    C().Cancel();
}

// Customer 00003 loses both of its operations, so neither the ordinary nor the out-of-state one
// can answer and the company default is what remains. The default is 00002 so that it can be told
// from 00001, the operation this customer had before.
TEST_F(ClienteDoOrcamento, OperacaoPadraoQuandoOClienteNaoTem)
{
    Empresa("OFCODIGOPADRAO = '00002'");
    Executa("update AUGC0301 set NATUREZA_OPERACAO = null, OFCODIGOFORAESTADO = null where CODIGO_CLIENTE = '00003'");
    ASSERT_FALSE(Digita("00003"));
    EXPECT_EQ(CC("OPERACAO").AsString(), "00002");
    C().Cancel();
}

struct ConfCasoTipoCliente {
    const char* nome;
    const char* tipo;
    const char* cldefault;
    // Compared as a whole, so the trailing space in the table's texts counts. It also decides the
    // expected outcome: a text means refusal with exactly that one message, an empty string means
    // acceptance with no message.
    const char* mensagem;   // "" = accepted
};

// Adds the table to the customer fixture, whose SetUp recreates customers 00002 and 00003 for each
// case.
class TipoCliente : public ClienteDoOrcamento, public ::testing::WithParamInterface<ConfCasoTipoCliente> {};

TEST_P(TipoCliente, SituacaoDoClienteRecusaOuAceita)
{
    const ConfCasoTipoCliente& c = GetParam();
    Empresa(QString("CLDEFAULT = '%1'").arg(c.cldefault));
    Tipo("00003", c.tipo);
    const bool recusou = Digita("00003");
    EXPECT_EQ(recusou, *c.mensagem != 0);
    EXPECT_EQ(tela->MessageTexts(), *c.mensagem ? QStringList{c.mensagem} : QStringList{});
    // A refused code must not stay in the field: the header goes back to the customer accepted
    // before it.
    EXPECT_EQ(CC("CODIGO_CLIENTE").AsString(), *c.mensagem ? "00001" : "00003");
    C().Cancel();
}

// With CLDEFAULT empty, the types 3, 6, 7 and X are refused, each with its own wording. With 'T',
// the types 3, 6 and X pass without a message. The last row is a customer with no type, accepted
// under the ordinary setting.
INSTANTIATE_TEST_SUITE_P(
    Casos, TipoCliente,
    ::testing::Values(
        ConfCasoTipoCliente{"bloqueado", "3", "", "Cliente Bloqueado. Não é possível realizar venda, verifique o cadastro de clientes. "},
        ConfCasoTipoCliente{"spc", "6", "", "Cliente SPC. Não é possível realizar venda, verifique o cadastro de clientes. "},
        ConfCasoTipoCliente{"serasa", "7", "", "Cliente Serasa. Não é possível realizar venda, verifique o cadastro de clientes. "},
        ConfCasoTipoCliente{"extinto", "X", "", "Cliente Extinto. Não é possível realizar venda, verifique o cadastro de clientes. "},
        ConfCasoTipoCliente{"bloqueado_T", "3", "T", ""}, ConfCasoTipoCliente{"spc_T", "6", "T", ""},
        ConfCasoTipoCliente{"extinto_T", "X", "T", ""}, ConfCasoTipoCliente{"ativo", "", "", ""}),
    [](const auto& i) { return std::string(i.param.nome); });

// Under 'T' a blocked customer is accepted but loses the usual terms: the header takes cash table
// 001 instead of the customer's own 030. The second half shows that a customer with no type does
// not get 030 either.
TEST_F(ClienteDoOrcamento, PadraoTDaATabelaAVistaAoBloqueado)
{
    Empresa("CLDEFAULT = 'T'");
    Tipo("00003", "3");
    ASSERT_FALSE(Digita("00003"));
    EXPECT_EQ(CC("TABELA_VENCIMENTO").AsString(), "001");
    // The header is still being inserted, so it is cancelled before Digita loads and inserts
    // another one.
    C().Cancel();
    Tipo("00003", "");
    ASSERT_FALSE(Digita("00003"));
    EXPECT_NE(CC("TABELA_VENCIMENTO").AsString(), "030");   // "T" gives the customer's own table to nobody
    C().Cancel();
}

// ---------------------------------------------------------------- the order made from a revision

TEST_F(Conferencia, PedidoCopiaRevisaoComSeusItensEValores)
{
    // The stored total disagrees with the lines, 19 + 5 + 10 = 34, so an order that recalculated
    // would not show 123.45. AUX2 is the exception to the copying: 3 here, it must be 0 in the
    // order.
    Revisao("00042", 1, "AUX2 = '3', VALOR_TOTAL = 123.45, DESCONTO_GERAL = 2.5");
    Item("00042", 1, 1, "P1", 2, 10, "DESCONTO = 5, IPI = 10, VEITVALORIPI = 1.9, TOTAL_UNIT = 19");
    Item("00042", 1, 2, "P2", 1, 5);
    // P1 comes a second time with another quantity and price, so lines must be copied by their
    // number and not merged by product.
    Item("00042", 1, 3, "P1", 4, 2.5);
    Executa("insert into AVEC8501 (NUMERO_PEDIDO, VELOCAL) values ('00000', '01')");   // the next order is 00001
    O().GeraPedido("00042", 1);
    EXPECT_EQ(tela->MessageTexts(), QStringList{"Pedido nº: 00001 gerado com sucesso"});
    // nothing recomputed: the order takes the quotation's stored totals
    EXPECT_EQ(Valor("select AUX2 from AVEC8501 where NUMERO_PEDIDO = '00001'").toString(), "0");
    EXPECT_DOUBLE_EQ(Valor("select VALOR_TOTAL from AVEC8501 where NUMERO_PEDIDO = '00001'").toDouble(), 123.45);
    EXPECT_DOUBLE_EQ(Valor("select DESCONTO_GERAL from AVEC8501 where NUMERO_PEDIDO = '00001'").toDouble(), 2.5);
    // The order belongs to the user of the session that made it.
    EXPECT_EQ(Valor("select VEUSUARIO from AVEC8501 where NUMERO_PEDIDO = '00001'").toString(), IbUserName);
    // Each line is joined into one string and sorted by COD on both sides, so a lost, extra or
    // changed line breaks the equality of the two lists.
    EXPECT_EQ(Coluna("select COD || ':' || CODIGO || ':' || QUANTIDADE || ':' || VALOR || ':' || DESCONTO || ':' || "
                     "TOTAL_UNIT || ':' || IPI || ':' || VEITVALORIPI from AVEC85IT where NUMERO_PEDIDO = '00001' "
                     "order by COD"),
              Coluna("select COD || ':' || CODIGO || ':' || QUANTIDADE || ':' || VALOR || ':' || DESCONTO || ':' || "
                     "TOTAL_UNIT || ':' || IPI || ':' || VEITVALORIPI from AVEC85ORIT where NUMERO_PEDIDO = '00042' "
                     "order by COD"));
    // The quotation keeps the number of the order made from it.
    EXPECT_EQ(Valor("select PDNUMERO_PEDIDO from AVEC85OR where NUMERO_PEDIDO = '00042'").toString(), "00001");
    // a column the quotation lacks stays empty in the order
    EXPECT_TRUE(Valor("select VESERIENF from AVEC8501 where NUMERO_PEDIDO = '00001'").isNull());
}

// The item belongs to revision 1 and the order is made from revision 2, so taking items by
// quotation number alone would wrongly bring it along.
TEST_F(Conferencia, PedidoDeRevisaoSemItensSoTemCabecalho)
{
    Revisao("00042", 1);
    Item("00042", 1, 1, "P1", 2, 10);
    Revisao("00042", 2);
    Executa("insert into AVEC8501 (NUMERO_PEDIDO, VELOCAL) values ('00000', '01')");
    O().GeraPedido("00042", 2);
    // The row 00000 inserted above plus the new order.
    EXPECT_EQ(Conta("AVEC8501"), 2);
    EXPECT_EQ(Conta("AVEC85IT", "where NUMERO_PEDIDO = '00001'"), 0);
    // Coalesce turns a missing order number into '-', which makes the untouched revision 1
    // visible: only the revision that was used gets the link.
    EXPECT_EQ(Coluna("select NUMERO_REVISAO || ':' || coalesce(PDNUMERO_PEDIDO, '-') from AVEC85OR order by 1"),
              (QStringList{"1:-", "2:00001"}));
}

// ---------------------------------------------------------------- the product and price of an item

class ProdutoDoItem : public Conferencia {
public:
    // A new item of revision 1 of 00042 with `codigo` typed; true when it was refused.
    bool Digita(const QString& codigo)
    {
        // The quotation is created on the first call only. Later calls in the same test add an
        // item to the one already loaded, because writing revision 1 of 00042 again would
        // duplicate it.
        if (!C().Active() || C().IsEmpty()) {
            Revisao("00042", 1);
            O().CarregaOrcamento("00042");
        }
        I().Insert();
        IC("QUANTIDADE").SetAsFloat(3);
        return RecusouConf([&] { IC("CODIGO").SetAsString(codigo); });
    }
    void TearDown() override
    {
        // IbUserName is global and outlives the fixture, so it is put back for the tests that
        // follow.
        IbUserName = "SYSDBA";
        Conferencia::TearDown();
    }
};

TEST_F(ProdutoDoItem, ProdutoInexistenteOuInativoCancelaOItem)
{
    Executa("update ACEC1101 set PRATIVO = 'N' where CODIGO = 'P2'");
    for (const auto& [codigo, mensagem] :
         {std::pair{"P9", "Produto não cadastrado."}, std::pair{"P2", "Produto está inativo."}}) {
        // Without this, the message of the first product would still be in the list while the
        // second is checked.
        tela->Clear();
        // The result is ignored on purpose of the check: what counts is the message and that the
        // item being inserted is gone.
        Digita(codigo);
        EXPECT_TRUE(tela->MessageTexts().contains(mensagem)) << tela->MessageTexts().join(" / ").toStdString();
        EXPECT_NE(I().State(), db::DataSetState::dsInsert) << codigo;
        EXPECT_TRUE(I().IsEmpty()) << codigo;
    }
    EXPECT_EQ(Conta("AVEC85ORIT"), 0);
}

struct ConfCasoAliquota {
    const char* nome;
    // Pasted after "set" in an update, so it must be a valid SQL assignment list.
    const char* operacao;   // assignments of operation 00001 (ICMS 18)
    const char* cliente;    // CLIE of customer 00001
    double icms, ipi;
};

class Aliquotas : public ProdutoDoItem, public ::testing::WithParamInterface<ConfCasoAliquota> {};

// The product carries ICMS 12 and IPI 5 and the operation ICMS 18, so the figure in the item shows
// which of them it came from.
TEST_P(Aliquotas, AliquotasPelaOperacao)
{
    const ConfCasoAliquota& c = GetParam();
    Executa("update ACEC1101 set PERCENTUAL_ICMS = 12, AIQ_IPI = 5 where CODIGO = 'P1'");
    Executa(QString("update AFVC0901 set %1").arg(c.operacao));
    Executa(QString("update AUGC0301 set CLIE = '%1'").arg(c.cliente));
    ASSERT_FALSE(Digita("P1"));
    EXPECT_DOUBLE_EQ(IC("ICMS").AsFloat(), c.icms);
    EXPECT_DOUBLE_EQ(IC("IPI").AsFloat(), c.ipi);
    I().Cancel();
}

// ASSUME_ICMS_SN chooses the product's 12 or the operation's 18, and the lower-case 'n' must work
// like 'N'. The third row would give 18 by that rule, but the customer's "isento" together with
// OFISENTOIE 'C' brings back 12. VAL_ITEM_IPI 'N' leaves the IPI at 0 although the product has 5.
INSTANTIATE_TEST_SUITE_P(
    Casos, Aliquotas,
    ::testing::Values(ConfCasoAliquota{"do_produto", "ASSUME_ICMS_SN = 'S', VAL_ITEM_IPI = 'S'", "123", 12, 5},
                      ConfCasoAliquota{"da_operacao", "ASSUME_ICMS_SN = 'n', VAL_ITEM_IPI = 'S'", "123", 18, 5},
                      ConfCasoAliquota{"isento_leva_o_do_produto", "ASSUME_ICMS_SN = 'N', OFISENTOIE = 'C'", "isento", 12, 5},
                      ConfCasoAliquota{"ipi_nao_vem", "ASSUME_ICMS_SN = 'S', VAL_ITEM_IPI = 'N'", "123", 12, 0}),
    [](const auto& i) { return std::string(i.param.nome); });

TEST_F(ProdutoDoItem, PrecoSemArredondamentoOuPeloCentavo)
{
    Executa("update ACEC1101 set PCO_VENDA = 10.005 where CODIGO = 'P1'");
    ASSERT_FALSE(Digita("P1"));
    EXPECT_NEAR(IC("VALOR").AsFloat(), 10.01, 1e-9);   // Trunc2Casas: half away from zero
    // Digita inserts a new item each time, so the previous one is dropped before the parameter
    // changes.
    I().Cancel();
    Empresa("PVTRUNCAVALOR = 'U'");
    ASSERT_FALSE(Digita("P1"));
    EXPECT_NEAR(IC("VALOR").AsFloat(), 10.005, 1e-9);
    I().Cancel();
}

// The promotion ran from ten days ago until yesterday, so its 8.5 must give way to the normal
// price of 10. Dates relative to CURRENT_DATE keep it expired whenever the test runs.
TEST_F(ProdutoDoItem, PromocaoVencidaNaoConta)
{
    Executa("update ACEC1101 set PRPRECOPROMOCIONAL = 8.5, PRINICIOPROMOCAO = CURRENT_DATE - 10, "
            "PRDATAPROMOCAO = CURRENT_DATE - 1 where CODIGO = 'P1'");
    ASSERT_FALSE(Digita("P1"));
    EXPECT_DOUBLE_EQ(IC("VALOR").AsFloat(), 10);
    EXPECT_NE(IC("VEITPROMOCAO").AsString(), "S");
    I().Cancel();
}

TEST_F(ProdutoDoItem, DescontoDoClienteNoItemSemTabela7)
{
    Empresa("AT_PRECO_VENDA = ''");
    Executa("update AUGC0301 set CLDESCONTO = 10 where CODIGO_CLIENTE = '00001'");
    ASSERT_FALSE(Digita("P1"));
    EXPECT_DOUBLE_EQ(IC("DESCONTO").AsFloat(), 10);
    // The 10 % stays apart in DESCONTO: the unit price remains 10 and is not lowered to 9.
    EXPECT_DOUBLE_EQ(IC("VALOR").AsFloat(), 10);
    I().Cancel();
}

// The price that comes with the product is accepted; it is the later change to 11 that the group's
// GRTIPOVENDA 'P' together with REPOUSO 'T' refuses, leaving 10 in the field.
TEST_F(ProdutoDoItem, GrupoQueNaoDeixaMudarOValor)
{
    Empresa("REPOUSO = 'T'");
    Executa("insert into ACEC1201 (CODIGO, DESCRICAO, GRTIPOVENDA) values ('001', 'G', 'P')");
    Executa("update ACEC1101 set GRUPO = '001' where CODIGO = 'P1'");
    ASSERT_FALSE(Digita("P1"));
    EXPECT_TRUE(RecusouConf([&] { IC("VALOR").SetText("11"); }));
    EXPECT_TRUE(tela->MessageTexts().contains(
        "Nos Dados da Empresa está configurado para não permitir alteração de valor!"))
        << tela->MessageTexts().join(" / ").toStdString();
    EXPECT_DOUBLE_EQ(IC("VALOR").AsFloat(), 10);
    I().Cancel();
}

} // namespace
