// The discount ceilings, price floors and releases of the item save, with the price by quantity and the flex
// table, each through an item typed and posted.
#include "BancoVendas.h"
#include "search/uPesquisa.h"
#include <QApplication>
#include <QTimer>
#include "admin/uPermissoes.h"
#include "platform/os/Protect.h"
#include "sales/dmVendas.h"
#include <QString>
#include <QStringList>
#include <QVariant>
#include <string>
#include <vector>

namespace {

// Fixture with one order, 00042, loaded and ready for items. Its rows give the limits that the
// cases play against: seller ceiling 5 %, payment table 3 %, product price 10, flex balance 20.
// The derived tests switch rules on through the company options and then post through Item().
class Tetos : public BancoVendas {
public:
    void SetUp() override
    {
        BancoVendas::SetUp();
        Executa("insert into AUGC0301 (CODIGO_CLIENTE, NOME, ESTADO, RAMO) values ('00001', 'Ana', 'SP', '010')");
        // The 5 is the ceiling quoted in the seller messages. The 20 is the opening flex balance,
        // from which the FlexItem results are counted.
        Executa("insert into AUGC0501 (FCOD, FNOME, FTIPO, FODESCONTOMAXIMO, FOSALDOTABELAFLEX) values ('001', 'Rui', "
                "'V', 5, 20)");
        Executa("insert into AFVC0901 (COD_OP, TIPO_OP) values ('1', '2')");
        Executa("insert into AFVT0101 (CODIGO, DESCRICAO, DESCONTO) values ('01', '30 DIAS', 3)");
        Executa("insert into ACEC1101 (CODIGO, DESCRICAO, PCO_VENDA, UNIDADE_MEDIDA, ESTOQUE, DESCONTO, PRTABELAFLEX) "
                "values ('P1', 'Parafuso', 10, 'UN', 1000, 3, 'S')");
        // Two separate release passwords, stored as hashes: the cases answer "especial" or
        // "margem" depending on the rule that asks. The wrong-password cases type "outra", which
        // matches neither.
        Empresa("CLAPENASPERMITIDO = 'N', UGDESABILITARESERVA = 'A', SENHAMORREL = '" + os::HashPassword("especial", 1000) +
                "', MARGEMMINIMASENHA = '" + os::HashPassword("margem", 1000) + "'");
        Executa("insert into AVEC8501 (NUMERO_PEDIDO, VELOCAL, AUX2, CODIGO_CLIENTE, CODIGO_VENDEDOR, OPERACAO, "
                "TABELA_VENCIMENTO, DATA_EMISSAO) values ('00042', '01', '0', '00001', '001', '1', '01', current_date)");
        // Loaded last, because the order row must exist by then and it refers to the customer,
        // seller, operation and payment table inserted above.
        Vendas().CarregaPedidoVenda("00042");
    }
    // Returns the order's own item dataset by reference, so Append, the field setters, Post and
    // Tag in these tests act on one and the same current record.
    db::Query& I() { return Vendas().quVendaItem; }
    db::Field& Campo(const char* c) { return I().FieldByName(c); }
    // A new item of P1, posted; false when the save was refused.
    bool Item(double quantidade, double valor, double desconto)
    {
        I().Append();
        // The product goes in first, since typing it may bring up its price list (see
        // PrecoQuantidade). Value and discount follow, so that the case's numbers replace anything
        // the product filled in.
        Campo("CODIGO").SetText("P1");
        Campo("QUANTIDADE").SetAsFloat(quantidade);
        Campo("VALOR").SetAsFloat(valor);
        Campo("DESCONTO").SetAsFloat(desconto);
        // A refused save arrives as EAbort. Cancel then drops the half-typed record, so a later
        // Item() can append again, as LiberacaoPorUsuario does. An exception of another type is
        // not caught and fails the test.
        try {
            I().Post();
        } catch (const db::EAbort&) {
            I().Cancel();
            return false;
        }
        return true;
    }
    // Reads the stored row instead of the dataset, so it sees what really reached the table.
    // Filtering by COD alone is enough because the fixture has a single order; a null column comes
    // back as 0.
    double Gravado(const QString& coluna) { return Valor("select " + coluna + " from AVEC85IT where COD = 1").toDouble(); }
};

// One row of the ceiling table: the options that switch the rule on, the data it needs, what is
// typed and how the save must end.
struct CasoTeto {
    const char* nome;
    const char* empresa;
    std::vector<const char*> antes;   // statements of the case
    double valor, desconto;
    // One entry for each time the save is expected to ask, so two entries mean two separate
    // releases.
    std::vector<const char*> senhas;  // release passwords typed, in order
    bool gravado;
    const char* mensagem;             // the last message ("" for none)
};
class Teto : public Tetos, public ::testing::WithParamInterface<CasoTeto> {};

TEST_P(Teto, NaGravacao)
{
    const CasoTeto& c = GetParam();
    // Laid over the options of SetUp, whose hashed passwords must stay in place for the release
    // cases to work.
    Empresa(c.empresa);
    for (const char* s : c.antes)
        Executa(s);
    // Queued before the item is typed, because the questions come up inside Item(), which returns
    // after the save has ended.
    for (const char* s : c.senhas)
        tela->AnswerPassword(s);
    EXPECT_EQ(Item(1, c.valor, c.desconto), c.gravado);
    // A password still waiting here would mean that a rule expected to ask for a release did not
    // ask.
    EXPECT_EQ(tela->Pending(), 0);
    EXPECT_EQ(tela->LastMessage(), QString::fromUtf8(c.mensagem));
    EXPECT_EQ(Valor("select count(*) from AVEC85IT").toInt(), c.gravado ? 1 : 0);
}
// A discount equal to the ceiling passes: 5 against 5 is saved, 8 is refused, and with CLDEFAULT
// 'B' the same 8 asks for a password. The price floor works alike: 10 less 10 % is 9, so 9 passes
// and 8.5 needs a release. For the margin, 10 over a cost of 9 is about 11 %, under the required
// 20, while a cost of 8 gives 25 %.
INSTANTIATE_TEST_SUITE_P(
    Casos, Teto,
    ::testing::Values(
        CasoTeto{"vendedor_recusa", "AT_PRECO_VENDA = '9'", {}, 10, 8, {}, false,
                 "Operação Abortada! Desconto máximo permitido ao vendedor: 5 %"},
        CasoTeto{"vendedor_no_maximo", "AT_PRECO_VENDA = '9'", {}, 10, 5, {}, true, ""},
        CasoTeto{"vendedor_com_senha", "AT_PRECO_VENDA = '9', CLDEFAULT = 'B'", {}, 10, 8, {"margem"}, true,
                 "Desconto máximo permitido ao vendedor: 5 %"},
        CasoTeto{"vendedor_senha_errada", "AT_PRECO_VENDA = '9', CLDEFAULT = 'B'", {}, 10, 8, {"outra"}, false,
                 "Senha inválida."},
        // a customer without discount asks the customer release and, above the table's 3 %, the table's too
        CasoTeto{"cliente_e_tabela", "PRGRUPODESCONTO = 'C'", {}, 10, 4, {"margem", "margem"}, true, ""},
        CasoTeto{"cliente_com_desconto", "PRGRUPODESCONTO = 'C'",
                 {"update AUGC0301 set CLDESCONTO = 5"}, 10, 4, {}, true, ""},
        CasoTeto{"produto_maximo", "PRGRUPODESCONTO = 'M'", {}, 10, 4, {"margem"}, true, ""},
        CasoTeto{"piso_do_preco", "PRGRUPODESCONTO = 'D'", {"update ACEC1101 set PRDESCONTOMAXIMO = 10"}, 8.5, 0,
                 {"margem"}, true, ""},
        CasoTeto{"piso_respeitado", "PRGRUPODESCONTO = 'D'", {"update ACEC1101 set PRDESCONTOMAXIMO = 10"}, 9, 0, {},
                 true, ""},
        CasoTeto{"faixa_sem_desconto", "AT_PRECO_VENDA = 'V'",
                 {"insert into ACEC11PX (PXCODIGO, PXDESCRICAO, PXDESCONTOMAXIMO) values (0, 'BASE', 0)"}, 10, 2, {}, false,
                 "Aviso: operação abortada.\rDesconto não permitido para a Faixa!"},
        CasoTeto{"sem_desconto_no_item", "PVDESCONTOQTDE = 'S'", {}, 10, 2, {}, false, "Desconto abortado!"},
        CasoTeto{"vendedor_sem_grupo", "PVCONTACOMISSAO = 'Q'", {}, 10, 0, {"outra"}, false, "Senha inválida."},
        CasoTeto{"vendedor_sem_grupo_liberado", "PVCONTACOMISSAO = 'Q'", {}, 10, 0, {"especial"}, true, ""},
        // the profit margin over the cost price
        CasoTeto{"margem_minima", "MARGEMMINIMA = 20", {"update ACEC1101 set PCO_CUSTO = 9"}, 10, 0, {"margem"}, true,
                 ""},
        CasoTeto{"margem_minima_errada", "MARGEMMINIMA = 20", {"update ACEC1101 set PCO_CUSTO = 9"}, 10, 0, {"outra"},
                 false, "Senha Incorreta. Gravação do produto abortada!"},
        CasoTeto{"margem_respeitada", "MARGEMMINIMA = 20", {"update ACEC1101 set PCO_CUSTO = 8"}, 10, 0, {}, true, ""}),
    [](const auto& i) { return std::string(i.param.nome); });

// The user release names the releasing user in the audit row; a bulk run is not asked again.
TEST_F(Tetos, LiberacaoPorUsuario)
{
    Empresa("PRGRUPODESCONTO = 'U'");
    Executa("insert into AUGC01USER (USERCODIGO, USERNOME, USERSENHA1) values (7, 'GERENTE', '" +
            ResumoSenhaLiberacao("chefe") + "')");
    // The user exists but the password is wrong, so the item is refused and no row is left behind
    // for the count at the end.
    tela->AnswerLogin("GERENTE", "outra");
    EXPECT_FALSE(Item(1, 10, 4));
    EXPECT_EQ(tela->LastMessage(), "Senha inválida.");
    // Marks the items as a bulk run. The accepted login turns 999 into 998, and with that value
    // the next item is saved without a new login.
    I().Tag = 999;
    tela->AnswerLogin("GERENTE", "chefe");
    EXPECT_TRUE(Item(1, 10, 4));
    EXPECT_EQ(I().Tag, 998);
    // The audit text carries the user, the order and the product, so a change in its wording
    // breaks this comparison.
    EXPECT_EQ(Valor("select ACAO || '|' || OBSERVACAO from ARQLOG where ACAO starting with 'Usuario:'").toString(),
              "Usuario:GERENTE - Liberou desconto no pedido 00042|Produto:P1");
    // the next item of the run passes without asking
    I().Append();
    Campo("CODIGO").SetText("P1");
    // Numbered by hand, apart from the item already saved. Its 4 % discount is the one that needed
    // a login before, and no login is queued now.
    Campo("COD").SetAsInteger(2);
    Campo("QUANTIDADE").SetAsFloat(1);
    Campo("DESCONTO").SetAsFloat(4);
    I().Post();
    EXPECT_EQ(tela->Pending(), 0);
    EXPECT_EQ(Valor("select count(*) from AVEC85IT").toInt(), 2);
}

// One sale against the two price bands: whether it needs a release, and the commission the saved
// item must carry.
struct CasoQuantidade {
    const char* nome;
    double quantidade, valor;
    bool senha;
    double comissao;
};
class PrecoQuantidade : public Tetos, public ::testing::WithParamInterface<CasoQuantidade> {};

TEST_P(PrecoQuantidade, PisoEComissaoDaTabela)
{
    const CasoQuantidade& c = GetParam();
    Empresa("PVDESCONTOPRCL = 'O'");
    // The two bands of P1: from 1 unit the price is 10 with commission 2, from 10 units it is 9
    // with commission 1.
    Executa("insert into ACEC11DA (PRCODIGO, DASEQUENCIA, DAIDENTIFICADOR, DAQUANTIDADE, DAVALOR, DACOMISSAO) values "
            "('P1', 1, 'Q', 1, 10, 2)");
    Executa("insert into ACEC11DA (PRCODIGO, DASEQUENCIA, DAIDENTIFICADOR, DAQUANTIDADE, DAVALOR, DACOMISSAO) values "
            "('P1', 2, 'Q', 10, 9, 1)");
    if (c.senha)
        tela->AnswerPassword("margem");
    // typing the product offers its bands; the user closes the list and types the value
    int listas = 0;
    // The price list opens as a modal window inside Item(), which would wait there for a user. The
    // timer keeps firing in that window's event loop and closes it. Another kind of modal window,
    // or none, gives a null cast and is left alone.
    QTimer vigia;
    vigia.setInterval(20);
    QObject::connect(&vigia, &QTimer::timeout, [&listas] {
        if (auto* f = dynamic_cast<TfmPesquisa*>(QApplication::activeModalWidget())) {
            ++listas;
            f->close();
        }
    });
    vigia.start();
    EXPECT_TRUE(Item(c.quantidade, c.valor, 0));
    vigia.stop();
    // Exactly one list: setting quantity and value afterwards must not open it again.
    EXPECT_EQ(listas, 1);
    EXPECT_EQ(tela->Pending(), 0);
    // The item itself records that it was released by password; coalesce makes an empty mark and a
    // null one compare alike.
    EXPECT_EQ(Valor("select coalesce(VEITLIBERADOSENHA, '') from AVEC85IT").toString(), c.senha ? "S" : "");
    EXPECT_DOUBLE_EQ(Gravado("VEITCOMISSAO"), c.comissao);
}
// The floor comes from the quantity, the commission from the value. Two units at 9.5 lie under the
// 10 of their band and need a release, yet 9.5 reaches the 9 of the other band and earns its
// commission, 1. At 8.5 neither band is reached and the commission is 0.
INSTANTIATE_TEST_SUITE_P(Casos, PrecoQuantidade,
                         ::testing::Values(CasoQuantidade{"abaixo_do_minimo", 10, 8.5, true, 0},
                                           CasoQuantidade{"faixa_de_dez", 10, 9.5, false, 1},
                                           CasoQuantidade{"faixa_de_um", 2, 10, false, 2},
                                           CasoQuantidade{"um_abaixo_de_dez", 2, 9.5, true, 1}),
                         [](const auto& i) { return std::string(i.param.nome); });

struct CasoFlex {
    const char* nome;
    double quantidade, valor;
    bool senha;
    // The seller's balance after the save, having started at 20.
    double saldo;
    const char* tipo;   // of the entry ("" for none)
};
class FlexItem : public Tetos, public ::testing::WithParamInterface<CasoFlex> {};

TEST_P(FlexItem, LancaNoSaldoDoVendedor)
{
    const CasoFlex& c = GetParam();
    Empresa("AT_PRECO_VENDA = 'F'");
    if (c.senha)
        tela->AnswerPassword("especial");
    EXPECT_TRUE(Item(c.quantidade, c.valor, 0));
    EXPECT_EQ(tela->Pending(), 0);
    EXPECT_DOUBLE_EQ(Valor("select FOSALDOTABELAFLEX from AUGC0501").toDouble(), c.saldo);
    // list() joins the types of all entries, so a second entry would show up as a longer text;
    // with no entry it gives null, turned into ''.
    EXPECT_EQ(Valor("select coalesce(list(ITDSTIPO), '') from AVEC85ITDS").toString(), c.tipo);
    // saved again unchanged: the entry is made again, the balance ends where it was
    Vendas().CarregaPedidoVenda("00042");
    I().Edit();
    // The first answer was used up by the first save, and the repeated save asks again.
    if (c.senha)
        tela->AnswerPassword("especial");
    I().Post();
    EXPECT_DOUBLE_EQ(Valor("select FOSALDOTABELAFLEX from AUGC0501").toDouble(), c.saldo);
    EXPECT_EQ(Valor("select count(*) from AVEC85ITDS").toInt(), QString(c.tipo).isEmpty() ? 0 : 1);
}
// The difference to the price of 10, times the quantity, moves the balance. Two at 12 credit 4,
// giving 24; two at 5 debit 10, giving 10. Ten at 5 need 50 against 20: a password is asked and
// the balance stops at 0, not at -30.
INSTANTIATE_TEST_SUITE_P(Casos, FlexItem,
                         ::testing::Values(CasoFlex{"acima_credito", 2, 12, false, 24, "C"},
                                           CasoFlex{"igual_nada", 2, 10, false, 20, ""},
                                           CasoFlex{"abaixo_no_saldo", 2, 5, false, 10, "D"},
                                           CasoFlex{"abaixo_sem_saldo", 10, 5, true, 0, "D"}),
                         [](const auto& i) { return std::string(i.param.nome); });

TEST_F(Tetos, FlexSemSaldoSenhaErrada)
{
    Empresa("AT_PRECO_VENDA = 'F'");
    tela->AnswerPassword("outra");
    EXPECT_FALSE(Item(10, 5, 0));
    EXPECT_EQ(tela->LastMessage(), "Aviso: Operação Abortada.\rA Senha Informada não é Válida!");
    // Looked up among all the messages, because the wrong-password text comes after it. The 50,00
    // is 10 units times the 5 below the price.
    EXPECT_TRUE(tela->MessageTexts().contains("Vendedor sem saldo na Tabela Flex. Saldo Atual: 20,00\rSaldo Necessário: "
                                              "50,00\rVenda Abortada!"));
    // A refused sale leaves the balance as it was.
    EXPECT_DOUBLE_EQ(Valor("select FOSALDOTABELAFLEX from AUGC0501").toDouble(), 20);
}

} // namespace

namespace {

// One product rule: the company option, the change made to P1 and the expected outcome for a typed
// quantity of 8.
struct CasoProduto {
    const char* nome;
    const char* empresa;
    const char* produto;     // update of P1
    const char* resposta;    // question answered ("" when none)
    bool gravado;
    double quantidade;
    const char* mensagem;
};
class RegraDoProduto : public Tetos, public ::testing::WithParamInterface<CasoProduto> {};

// The sale multiple raises the quantity (the user may keep it); a product of another branch is refused.
TEST_P(RegraDoProduto, NaGravacao)
{
    const CasoProduto& c = GetParam();
    Empresa(c.empresa);
    Executa(QString("update ACEC1101 set %1 where CODIGO = 'P1'").arg(c.produto));
    // An empty text means that no question is expected, so none is queued.
    if (*c.resposta)
        tela->AnswerQuestion(QString::fromUtf8(c.resposta));
    EXPECT_EQ(Item(8, 10, 0), c.gravado);
    EXPECT_EQ(tela->Pending(), 0);
    EXPECT_EQ(tela->LastMessage(), QString::fromUtf8(c.mensagem));
    // A refused item has no row to read. The total is checked along with the quantity, since it
    // has to follow the raised quantity and not the typed one.
    if (c.gravado) {
        EXPECT_DOUBLE_EQ(Gravado("QUANTIDADE"), c.quantidade);
        EXPECT_DOUBLE_EQ(Gravado("TOTAL_UNIT"), c.quantidade * 10);
    }
}
// Eight is raised to the next multiple of 6, which is 12, and stays at 8 for a multiple of 4. For
// the branch rule, '02' differs from the connected branch 01 and is refused.
INSTANTIATE_TEST_SUITE_P(
    Casos, RegraDoProduto,
    ::testing::Values(CasoProduto{"multipla", "PRMULTIPLA = 'S'", "PRMULTIPLAVENDA = 6", "Múltipla", true, 12,
                                  "Quantidade alterada devido a quantidade múltipla cadastrada do produto: 6"},
                      CasoProduto{"ja_multipla", "PRMULTIPLA = 'S'", "PRMULTIPLAVENDA = 4", "", true, 8, ""},
                      CasoProduto{"outra_filial", "UGFILTRAFILIAL = 'P'", "PRLOCAL = '02'", "", false, 0,
                                  "Produto não permitido para filial conectada (01)"},
                      CasoProduto{"da_filial", "UGFILTRAFILIAL = 'P'", "PRLOCAL = '01'", "", true, 8, ""}),
    [](const auto& i) { return std::string(i.param.nome); });

} // namespace
