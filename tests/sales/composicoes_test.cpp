// Order items and what the neighbouring packages give them: the composition windows, the automatic and
// variable compositions, the grade lines, the kit offer, the repeated product, the warranty document, the
// freight surcharge on the typed price and the order's average margin after a save.
#include "BancoVendas.h"
#include "fiscal/dmFiscal.h"
#include "platform/db/Errors.h"
#include "platform/siblings/Siblings.h"
#include "products/dmCustos.h"
#include "sales/dmVendas.h"
#include "sales/uServicosVendas.h"
#include <QTimer>
#include <QApplication>
#include "search/uPesquisa.h"
#include "platform/ui/DBGrid.h"
#include <QColor>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <string>

namespace {

// Each case follows one path: set the company options with Empresa, load the order with Pedido,
// fill a row with NovoItem, post it, then read the stored row back with Gravado. The options come
// first because the rules under test read them while an item is typed or posted.
class Composicoes : public BancoVendas {
public:
    void SetUp() override
    {
        BancoVendas::SetUp();
        // the customer's credit date is the day's: its row is written by each case
        Executa("insert into AUGC0301 (CODIGO_CLIENTE, NOME, ESTADO, RAMO) values ('00001', 'Ana', 'SP', '010')");
        Empresa("CLAPENASPERMITIDO = 'N'");
    }
    // Extends the base list instead of replacing it. P1 costs 10 here, so an expected value of 10
    // further down means that the sale price was left alone.
    QStringList LinhasFixas() const override
    {
        return BancoVendas::LinhasFixas() + QStringList{"insert into AFVC0901 (COD_OP, TIPO_OP) values ('1', '2')",
                                                        "insert into AFVT0101 (CODIGO, DESCRICAO) values ('01', '30 DIAS')",
                                                        SqlProduto("P1", 10)};
    }
    // The extra columns and values are spliced in directly after the fixed ones, so both texts
    // must begin with a comma and name the same number of entries in the same order, as in ",
    // PRCODIGOALTERNATIVO" with ", 'G1'". Nothing is escaped, so an apostrophe in a code would
    // break the statement.
    static QString SqlProduto(const QString& codigo, double preco, const QString& colunas = {}, const QString& valores = {})
    {
        return "insert into ACEC1101 (CODIGO, DESCRICAO, PCO_VENDA, UNIDADE_MEDIDA" + colunas + ") values ('" + codigo +
               "', 'Produto " + codigo + "', " + QString::number(preco) + ", 'UN'" + valores + ")";
    }
    void Produto(const QString& codigo, double preco, const QString& colunas = {}, const QString& valores = {})
    {
        Executa(SqlProduto(codigo, preco, colunas, valores));
    }
    // Writes the header of order 00042 and then loads it into the sales module, so the item
    // dataset has an order to belong to. The customer comes from SetUp, the operation and the
    // payment table from LinhasFixas. Extra columns follow the leading-comma rule of SqlProduto.
    void Pedido(const QString& colunas = {}, const QString& valores = {})
    {
        Executa("insert into AVEC8501 (NUMERO_PEDIDO, VELOCAL, AUX2, CODIGO_CLIENTE, OPERACAO, TABELA_VENCIMENTO, "
                "DATA_EMISSAO" +
                colunas + ") values ('00042', '01', '0', '00001', '1', '01', current_date" + valores + ")");
        Vendas().CarregaPedidoVenda("00042");
    }
    db::Query& I() { return Vendas().quVendaItem; }
    db::Field& Campo(const char* c) { return I().FieldByName(c); }
    // The product goes in through SetText, the path of typed text, so the entry rules (kit offer,
    // repeated product, list discount) run here, before any Post. The row is left unposted: the
    // caller must post or cancel it.
    void NovoItem(const QString& produto, double quantidade = 2)
    {
        I().Append();
        Campo("CODIGO").SetText(produto);
        Campo("QUANTIDADE").SetAsFloat(quantidade);
    }
    // Reads the table, not the dataset, so a check sees what was really stored. The item number
    // defaults to 1, the first item posted in a case.
    QVariant Gravado(const QString& coluna, int cod = 1)
    {
        return Valor("select " + coluna + " from AVEC85IT where NUMERO_PEDIDO = '00042' and COD = " + QString::number(cod));
    }
    // A statement on the data module's own transaction, as a sibling package writes its rows.
    void NoModulo(const QString& sql)
    {
        // Sharing the module's transaction lets its next queries see these rows without a commit.
        db::Query q(&dm->Database1, &dm->IBTransaction1, "quTeste");
        q.SetSQLText(sql);
        q.ExecSQL();
    }
    // Plays the neighbouring packages. Answer runs a function that may write into the call's
    // arguments, AnswerWith returns a fixed result and writes the listed {position, value} pairs,
    // and CallsOf gives back the recorded calls with their arguments.
    siblings::Recorder pacotes;
};

// ---------------------------------------------------------------- composition windows
struct CasoJanela {
    // Becomes the suffix of the test's name, so it must be unique in the list and hold only
    // letters, digits and underscores.
    const char* nome;
    const char* generico;
    const char* unidade;
    // What the window returns: true when the user chose a composition.
    bool escolhe;
    // The price the window writes into argument 3, also when it returns false.
    double valor;
    bool flag1, flag2;   // the flags the window is given
    // The VALOR expected in the stored item.
    double esperado;
};
class JanelaComposicao : public Composicoes, public ::testing::WithParamInterface<CasoJanela> {};

TEST_P(JanelaComposicao, OValorEscolhidoVaiParaOItem)
{
    const CasoJanela& c = GetParam();
    Empresa(QString("GPITEMGENERICO = '%1'").arg(c.generico));
    Executa(QString("update ACEC1101 set UNIDADE_MEDIDA = '%1' where CODIGO = 'P1'").arg(c.unidade));
    // Starts as true so that the later EXPECT_FALSE can pass only if the window's answer ran and
    // found the handler switched off.
    bool depoisLigado = true;
    pacotes.Answer("Mor3Pro70", "SelecionaComposicaoManual", [&](QVariantList& a) {
        depoisLigado = bool(I().AfterPost);
        // Written whatever the result is, so the case without a choice proves that a value left in
        // the argument is ignored when the window returns false.
        a[3] = c.valor;
        return QVariant(c.escolhe);
    });
    Pedido();
    NovoItem("P1");
    I().Post();
    const auto chamadas = pacotes.CallsOf("Mor3Pro70", "SelecionaComposicaoManual");
    // An assertion that stops the case, because the lines below index the first call.
    ASSERT_EQ(chamadas.size(), 1);
    const QVariantList& a = chamadas[0].args;
    EXPECT_EQ(a[0].toString(), "P1");
    EXPECT_EQ(a[1].toString(), "00042");
    EXPECT_EQ(a[2].toString(), "0");
    EXPECT_EQ(a[5].toBool(), c.flag1);
    EXPECT_EQ(a[6].toBool(), c.flag2);
    if (QString(c.generico) != "E") {
        EXPECT_FALSE(depoisLigado) << "the item's after-post rule is off while the window is open";
    }
    // Whatever the window returned, the handler must be back after the post, or later items would
    // be saved without their after-post rule.
    EXPECT_TRUE(bool(I().AfterPost));
    EXPECT_DOUBLE_EQ(Gravado("VALOR").toDouble(), c.esperado);
}
// P1 costs 10 and the window offers 33 or 0. Chosen with 33 the item stores 33; not chosen it
// keeps 10; chosen with 0 it also keeps 10, since a zero never replaces the price. Under 'E' the
// window opens but its 33 is not used.
INSTANTIATE_TEST_SUITE_P(
    Casos, JanelaComposicao,
    ::testing::Values(CasoJanela{"manual_escolhido", "M", "UN", true, 33, false, false, 33},
                      CasoJanela{"conjunto_sem_escolha", "A", "CJ", false, 33, true, false, 10},
                      CasoJanela{"conjunto_valor_zero", "A", "CJ", true, 0, true, false, 10},
                      CasoJanela{"especifico_nao_usa_o_valor", "E", "UN", true, 33, false, true, 10}),
    [](const auto& i) { return std::string(i.param.nome); });

// The second post saves an edit of the same row, so the count of window calls must stay at 1.
TEST_F(Composicoes, ManualSoNaInclusao)
{
    Empresa("GPITEMGENERICO = 'M'");
    pacotes.AnswerWith("Mor3Pro70", "SelecionaComposicaoManual", true, {{3, 33.0}});
    Pedido();
    NovoItem("P1");
    I().Post();
    I().Edit();
    Campo("QUANTIDADE").SetAsFloat(3);
    I().Post();
    EXPECT_EQ(pacotes.CallsOf("Mor3Pro70", "SelecionaComposicaoManual").size(), 1);
}

// ---------------------------------------------------------------- variable and automatic compositions
struct CasoVariavel {
    const char* nome;
    // Goes to UGESPECIFICOEMPRESA, which selects the rules of one particular customer; 0 selects
    // none.
    int cliente;
    // The first is typed into the item as its manual value, the second is what the composition
    // returns in argument 7.
    double manual, composto;
    // The composed description, returned in argument 14; obs is what the item's OBS must hold
    // afterwards.
    const char* texto;
    double valor;
    const char* obs;
};
class ComposicaoVariavel : public Composicoes, public ::testing::WithParamInterface<CasoVariavel> {};

TEST_P(ComposicaoVariavel, ValorEDescricaoDoComposto)
{
    const CasoVariavel& c = GetParam();
    Empresa(QString("GPITEMGENERICO = '2', UGESPECIFICOEMPRESA = %1").arg(c.cliente));
    pacotes.AnswerWith("Mor3Fat70", "SelecionaVendaItemComposicao", {}, {{7, c.composto}, {14, QString(c.texto)}});
    Pedido();
    NovoItem("P1");
    Campo("VEITVALORMANUAL").SetAsFloat(c.manual);
    // A known earlier text lets the cases tell three outcomes apart: kept ("anterior"), replaced
    // by the composed text, or cleared.
    Campo("OBS").SetAsString("anterior");
    I().Post();
    const auto chamadas = pacotes.CallsOf("Mor3Fat70", "SelecionaVendaItemComposicao");
    ASSERT_EQ(chamadas.size(), 1);
    EXPECT_EQ(chamadas[0].args[3].toString(), "1") << "the order's operation";
    EXPECT_DOUBLE_EQ(chamadas[0].args[6].toDouble(), 2) << "the item's quantity";
    EXPECT_DOUBLE_EQ(Gravado("VALOR").toDouble(), c.valor);
    // The quantity is NovoItem's default of 2, so a composed 12.5 must give a total of 25; the
    // total has to follow the new price, not the old one.
    EXPECT_DOUBLE_EQ(Gravado("TOTAL_UNIT").toDouble(), c.valor * 2);
    EXPECT_EQ(Gravado("OBS").toString(), c.obs);
}
// With customer 34, 12.345 is stored as 12.35, and an empty text leaves OBS as it was. A manual 9
// wins over the composed 12.5, though the text is still taken. A composed value of 0 falls back to
// the price of 10 and clears OBS even though a text came back. For customer 19 the call is made
// but neither field changes.
INSTANTIATE_TEST_SUITE_P(
    Casos, ComposicaoVariavel,
    ::testing::Values(CasoVariavel{"valor_composto", 0, 0, 12.5, "Composto A", 12.5, "Composto A"},
                      CasoVariavel{"cliente34_arredonda", 34, 0, 12.345, "", 12.35, "anterior"},
                      CasoVariavel{"valor_manual_prevalece", 0, 9, 12.5, "Composto A", 9, "Composto A"},
                      CasoVariavel{"nada_composto_volta_ao_preco", 0, 0, 0, "Composto A", 10, ""},
                      CasoVariavel{"cliente19_nada_muda", 19, 0, 12.5, "Composto A", 10, "anterior"}),
    [](const auto& i) { return std::string(i.param.nome); });

TEST_F(Composicoes, AutomaticasPelaRegraDaEmpresa)
{
    struct Caso {
        const char* generico;
        int cliente;
        const char* unidade;
        double quantidade;
        bool verifica;
    };
    // Rule '1' composes any product, except that customer 34 limits it to the unit CJ, compared
    // without regard to case ("cj" passes). 'Z' composes too. Rule '2' does nothing for a quantity
    // of 0, and '3' does not call the automatic composition.
    const Caso casos[] = {
        {"1", 0, "UN", 2, true}, {"1", 34, "UN", 2, false}, {"1", 34, "cj", 2, true},
        {"Z", 0, "UN", 2, true}, {"2", 0, "UN", 0, false},  {"3", 0, "UN", 2, false},
    };
    int n = 0;
    for (const Caso& c : casos) {
        Empresa(QString("GPITEMGENERICO = '%1', UGESPECIFICOEMPRESA = %2, PVQUANTIDADE = 'S'").arg(c.generico).arg(c.cliente));
        Executa(QString("update ACEC1101 set UNIDADE_MEDIDA = '%1' where CODIGO = 'P1'").arg(c.unidade));
        // The order is written once, on the first pass; later passes add their items to the same
        // order under changed options.
        if (n == 0)
            Pedido();
        // Forgets the calls of the previous pass, so the count below belongs to this one alone.
        pacotes.Clear();
        NovoItem("P1", c.quantidade);
        I().Post();
        ++n;
        EXPECT_EQ(pacotes.CallsOf("Mor3Fat70", "SelecionaVendaItemComposicao").size(), c.verifica ? 1 : 0)
            << c.generico << " " << c.cliente << " " << c.unidade;
    }
    // another module saving orders turns them off
    Empresa("GPITEMGENERICO = '1', UGESPECIFICOEMPRESA = 0");
    pacotes.Clear();
    // The flag is global, so it is put back before the check; left on, it would silence the
    // compositions of later cases in the same process.
    bSalvandoPedidoVendas = true;
    NovoItem("P1");
    I().Post();
    bSalvandoPedidoVendas = false;
    EXPECT_TRUE(pacotes.CallsOf("Mor3Fat70", "SelecionaVendaItemComposicao").isEmpty());
}

TEST_F(Composicoes, VariavelDoItemGenerico)
{
    // Under 'V' the product code decides: P1 makes no call, while 999 makes one and its price of
    // 20 gives way to the composed 31.
    Empresa("GPITEMGENERICO = 'V'");
    Produto("999", 20);
    pacotes.AnswerWith("Mor3Fat70", "SelecionaVendaItemComposicao", {}, {{7, 31.0}});
    Pedido();
    NovoItem("P1");
    I().Post();
    EXPECT_TRUE(pacotes.CallsOf("Mor3Fat70", "SelecionaVendaItemComposicao").isEmpty()) << "not a generic product";
    NovoItem("999");
    I().Post();
    EXPECT_EQ(pacotes.CallsOf("Mor3Fat70", "SelecionaVendaItemComposicao").size(), 1);
    EXPECT_DOUBLE_EQ(Gravado("VALOR", 2).toDouble(), 31);
}

// ---------------------------------------------------------------- grades
TEST_F(Composicoes, GradeSomaAsLinhasEOPrecoPelaQuantidade)
{
    // Price steps of P1 are 10 from 1 unit, 9 from 5 and 8 from 8. The grade window adds lines of
    // 3 and 4, so the item ends with 7 units. The typed quantity of 1 is replaced, not added,
    // otherwise the sum would be 8 and reach the last step.
    Empresa("PRGRADE = 'S', PVDESCONTOPRCL = '1'");
    Executa("insert into ACEC11DA (DASEQUENCIA, PRCODIGO, DAIDENTIFICADOR, DAQUANTIDADE, DAVALOR) values (1, 'P1', 'Q', 1, 10)");
    Executa("insert into ACEC11DA (DASEQUENCIA, PRCODIGO, DAIDENTIFICADOR, DAQUANTIDADE, DAVALOR) values (2, 'P1', 'Q', 5, 9)");
    Executa("insert into ACEC11DA (DASEQUENCIA, PRCODIGO, DAIDENTIFICADOR, DAQUANTIDADE, DAVALOR) values (3, 'P1', 'Q', 8, 8)");
    pacotes.Answer("Mor3Prd70", "SelecionaGrade", [this](QVariantList& a) {
        EXPECT_EQ(a[0].toString(), "P1");
        // The window is given the number of the item it details; the lines it writes carry that
        // number and the product code, which ties them to the item.
        EXPECT_EQ(a[2].toInt(), 1);
        NoModulo("insert into AVEC85IT (NUMERO_PEDIDO, COD, CODIGO, QUANTIDADE, VEITCODIGOGENERICO, VEITSEQUENCIAGENERICO) "
                 "values ('00042', 2, 'P1', 3, 'P1', 1)");
        NoModulo("insert into AVEC85IT (NUMERO_PEDIDO, COD, CODIGO, QUANTIDADE, VEITCODIGOGENERICO, VEITSEQUENCIAGENERICO) "
                 "values ('00042', 3, 'P1', 4, 'P1', 1)");
        return QVariant(true);
    });
    Pedido();
    NovoItem("P1", 1);
    I().Post();
    EXPECT_DOUBLE_EQ(Gravado("QUANTIDADE").toDouble(), 7);
    EXPECT_DOUBLE_EQ(Gravado("VALOR").toDouble(), 9) << "the step of 5, the largest the 7 reach";
}

TEST_F(Composicoes, GradeAbaixoDoPrimeiroDegrauMantemOPreco)
{
    // The only step starts at 10 units and the grade gives 7, so no step applies and P1's own
    // price of 10 must survive the lookup.
    Empresa("PRGRADE = 'S', PVDESCONTOPRCL = '1'");
    Executa("insert into ACEC11DA (DASEQUENCIA, PRCODIGO, DAIDENTIFICADOR, DAQUANTIDADE, DAVALOR) values (1, 'P1', 'Q', 10, 8)");
    pacotes.Answer("Mor3Prd70", "SelecionaGrade", [this](QVariantList&) {
        NoModulo("insert into AVEC85IT (NUMERO_PEDIDO, COD, CODIGO, QUANTIDADE, VEITCODIGOGENERICO, VEITSEQUENCIAGENERICO) "
                 "values ('00042', 2, 'P1', 7, 'P1', 1)");
        return QVariant(true);
    });
    Pedido();
    NovoItem("P1", 1);
    I().Post();
    EXPECT_DOUBLE_EQ(Gravado("QUANTIDADE").toDouble(), 7);
    EXPECT_DOUBLE_EQ(Gravado("VALOR").toDouble(), 10) << "no step reached: the price stays, never 0";
}

TEST_F(Composicoes, GradeNaoGravadaDeixaOItem)
{
    Empresa("PRGRADE = 'S'");
    // A false result means that the grade was not saved; the item then keeps its typed quantity of
    // 2 and its price.
    pacotes.AnswerWith("Mor3Prd70", "SelecionaGrade", false);
    Pedido();
    NovoItem("P1", 2);
    I().Post();
    EXPECT_DOUBLE_EQ(Gravado("QUANTIDADE").toDouble(), 2);
    EXPECT_DOUBLE_EQ(Gravado("VALOR").toDouble(), 10);
}

TEST_F(Composicoes, ArvoreDaOValorMedioDasLinhas)
{
    Empresa("PRGRADE = 'M'");
    bool comLinhas = true;
    // The flag is captured by reference, so the same answer writes lines for the first item and
    // none for the second.
    pacotes.Answer("Mor3Prd70", "SelecionaArvorePedido", [&](QVariantList& a) {
        EXPECT_EQ(a[0].toString(), "00042");
        EXPECT_EQ(a[1].toString(), "P1");
        if (comLinhas) {
            NoModulo("insert into AVEC85IT (NUMERO_PEDIDO, COD, CODIGO, QUANTIDADE, TOTAL_UNIT, VEITCODIGOGENERICO, "
                     "VEITSEQUENCIAGENERICO) values ('00042', 2, 'P1', 2, 20, 'P1', 1)");
            NoModulo("insert into AVEC85IT (NUMERO_PEDIDO, COD, CODIGO, QUANTIDADE, TOTAL_UNIT, VEITCODIGOGENERICO, "
                     "VEITSEQUENCIAGENERICO) values ('00042', 3, 'P1', 1, 13, 'P1', 1)");
        }
        // The tree returns no yes or no: the lines found afterwards decide whether the item is
        // recalculated.
        return QVariant();
    });
    Pedido();
    NovoItem("P1", 1);
    I().Post();
    // The lines hold 2 units for 20 and 1 unit for 13, so the item gets 3 units, a total of 33 and
    // a unit value of 33 / 3 = 11.
    EXPECT_DOUBLE_EQ(Gravado("QUANTIDADE").toDouble(), 3);
    EXPECT_DOUBLE_EQ(Gravado("TOTAL_UNIT").toDouble(), 33);
    EXPECT_DOUBLE_EQ(Gravado("VALOR").toDouble(), 11);
    // a tree with no lines keeps the item as typed, never a division by zero
    comLinhas = false;
    NovoItem("P1", 4);
    I().Post();
    // This item is number 4 because the tree's lines already took 2 and 3.
    EXPECT_DOUBLE_EQ(Gravado("QUANTIDADE", 4).toDouble(), 4);
    EXPECT_DOUBLE_EQ(Gravado("VALOR", 4).toDouble(), 10);
}

// ---------------------------------------------------------------- kit and repeated product
TEST_F(Composicoes, KitEscolhidoEntraNoLugarDoProduto)
{
    Empresa("UGOFERECEKIT = 'S'");
    Produto("KIT1", 50);
    Executa("insert into AGPC03CM (PRCODIGO, CMSEQUENCIA, CMGENERICO, CMCODIGO, CMQUANTIDADE) values ('KIT1', 1, 'N', 'P1', 2)");
    Pedido();
    // Queued before NovoItem because the kit is offered while the product code is being typed, not
    // at the post.
    tela->AnswerSelectionTexts({"KIT1"});
    NovoItem("P1", 1);
    EXPECT_EQ(Campo("CODIGO").AsString(), "KIT1");
    EXPECT_EQ(Campo("DESCRICAO").AsString(), "Produto KIT1");
    EXPECT_DOUBLE_EQ(Campo("VALOR").AsFloat(), 50);
    // Putting KIT1 in the field runs the entry rule again, so the offers are counted to prove that
    // the replacement does not open a second one.
    int ofertas = 0;
    for (const ui::Shown& s : tela->History())
        ofertas += s.title == "Kit";
    EXPECT_EQ(ofertas, 1) << "the kit's own entry offers nothing more";
    I().Post();
    EXPECT_EQ(Gravado("CODIGO").toString(), "KIT1");
    // no choice: the product typed stays
    tela->Cancel(ui::PromptKind::Selection);
    NovoItem("P1", 1);
    EXPECT_EQ(Campo("CODIGO").AsString(), "P1");
}

// After an item is saved, the composition window puts the chosen component in as an item of its own
// ("C"), and the generic components' lists append the chosen alternatives ("S").
TEST_F(Composicoes, ComponenteEscolhidoDepoisDeGravarOItem)
{
    Produto("KIT1", 50);
    Produto("C1", 3);
    Produto("C2", 4);
    Executa("insert into AGPC03CM (PRCODIGO, CMSEQUENCIA, CMGENERICO, CMCODIGO, CMQUANTIDADE) values ('KIT1', 1, 'N', 'C1', 2)");
    Executa("insert into AGPC03CM (PRCODIGO, CMSEQUENCIA, CMGENERICO, CMCODIGO, CMQUANTIDADE) values ('KIT1', 2, 'N', 'C2', 1)");
    Empresa("GPITEMGENERICO = 'C'");
    Pedido();
    // Post blocks inside the modal window, whose own event loop fires this timer. It must
    // therefore be queued before the post, or nothing would answer the window.
    QTimer::singleShot(0, [] {
        auto* f = dynamic_cast<TfmPesquisa*>(QApplication::activeModalWidget());
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->windowTitle(), QString::fromUtf8("Composição do Produto"));
        // Moves to the second component before confirming, so a rule that took the first row would
        // add C1 and fail the check.
        f->DataSet()->Locate("CMCODIGO", "C2");
        f->SetModalResult(ui::mrOk);
    });
    NovoItem("KIT1", 3);
    I().Post();
    // Three kits with 1 unit of C2 each give the quantity 3. list() joins the matching rows into
    // one text, so a component added twice would show up here too.
    EXPECT_EQ(Valor("select list(CODIGO || '|' || cast(QUANTIDADE as integer) || '|' || cast(AUX2 as integer) || '|' || "
                    "coalesce(OBS, '')) from AVEC85IT where NUMERO_PEDIDO = '00042' and CODIGO = 'C2'")
                  .toString(),
              "C2|3|1|COLECAO FECHADA");
}

TEST_F(Composicoes, AlternativasDosGenericosDepoisDeGravarOItem)
{
    Produto("KIT1", 50);
    Produto("G1", 0);
    // A1 names G1 as the product it can replace; this link is what brings it into the list offered
    // for the generic component G1.
    Produto("A1", 7, ", PRCODIGOALTERNATIVO", ", 'G1'");
    Executa("insert into AGPC03CM (PRCODIGO, CMSEQUENCIA, CMGENERICO, CMCODIGO, CMQUANTIDADE) values ('KIT1', 1, 'S', 'G1', 2)");
    Empresa("GPITEMGENERICO = 'S'");
    Pedido();
    QTimer::singleShot(0, [] {
        auto* f = dynamic_cast<TfmPesquisa*>(QApplication::activeModalWidget());
        ASSERT_NE(f, nullptr);
        f->DataSet()->First();
        // The row is marked in the grid and not just made current, because this list appends the
        // marked alternatives.
        f->dbgdPesquisa->SelectRow(f->DataSet()->GetBookmark(), true);
        f->SetModalResult(ui::mrOk);
    });
    NovoItem("KIT1", 3);
    I().Post();
    EXPECT_EQ(tela->LastMessage(), QString::fromUtf8("Operação efetuada com sucesso!"));
    ASSERT_TRUE(I().Locate("CODIGO", "A1"));
    // Three kits times 2 units of G1 in each make 6 units of A1.
    EXPECT_DOUBLE_EQ(Campo("QUANTIDADE").AsFloat(), 6);
    // The appended item points back to the kit, not to the generic G1, and to number 1, the kit's
    // own item.
    EXPECT_EQ(Campo("VEITCODIGOGENERICO").AsString(), "KIT1");
    EXPECT_EQ(Campo("VEITSEQUENCIAITEMORIGEM").AsInteger(), 1);
}

TEST_F(Composicoes, ProdutoRepetido)
{
    Pedido();
    NovoItem("P1", 2);
    I().Post();
    // refused
    Empresa("PRODUTOREPETIDO = 'N'");
    // NovoItem is not used here: the refusal drops the row while the code is typed, and the helper
    // would go on to set a quantity on a row that is gone.
    I().Append();
    Campo("CODIGO").SetText("P1");
    EXPECT_EQ(tela->LastMessage(), QString::fromUtf8("Produto já inserido!"));
    EXPECT_EQ(I().State(), db::DataSetState::dsBrowse) << "the refused row is dropped";
    EXPECT_EQ(Valor("select count(*) from AVEC85IT").toInt(), 1);
    // kept without a question
    Empresa("PRODUTOREPETIDO = 'A', PVABREOC = 'P'");
    // The length of the history is compared because a repeated product accepted in silence must
    // add no message or question.
    const int antes = tela->History().size();
    NovoItem("P1", 1);
    EXPECT_EQ(Campo("CODIGO").AsString(), "P1");
    EXPECT_EQ(tela->History().size(), antes);
    I().Cancel();
    // added to the first row
    Empresa("PRODUTOREPETIDO = 'A', PVABREOC = 'N'");
    // Both answers are queued in the order they are asked: first to add up, then the quantity. The
    // first row goes from 2 to 2 + 2.5 = 4.5, and the new row is dropped.
    tela->AnswerQuestion("Somar", "Produto já inserido!").AnswerNumber(2.5);
    I().Append();
    Campo("CODIGO").SetText("P1");
    EXPECT_EQ(tela->Pending(), 0);
    EXPECT_DOUBLE_EQ(Gravado("QUANTIDADE").toDouble(), 4.5);
    EXPECT_EQ(Valor("select count(*) from AVEC85IT").toInt(), 1);
    EXPECT_EQ(I().State(), db::DataSetState::dsBrowse);
}

// ---------------------------------------------------------------- warranty document
class Garantia : public Composicoes {
public:
    void SetUp() override
    {
        Composicoes::SetUp();
        Empresa("DVVERITEM = 'V'");
        Pedido();
    }
    // The entry document's line that the warranty fields must match. ItemComGarantia uses the same
    // document, series, supplier, operation, branch and sequence, so a change to one of these
    // values has to be made in both.
    void ItemDoDocumento()
    {
        Executa("insert into ACEM14IT (DOCUMENTO, SERIE, COD_CLI, COD_OP, MELOCAL, SEQUENCIA, CODIGOPRODUTO, "
                "QUNATIDADEPRODUTO) values ('000123', '1', '00009', '5', '01', 3, 'P1', 1)");
    }
    // Ties a serial number of P1 to order 00042. An empty document is stored as null: the number
    // then belongs to the order but not to a warranty document.
    void NumeroSerie(int codigo, const QString& numero, const QString& documento)
    {
        Executa(QString("insert into AUGC50NS (NSCODIGO, NSNUMERO, PRCODIGO, VECODIGO, MEDOCUMENTO, MESERIE, CLCODIGO, "
                        "OFCODIGO, MELOCAL) values (%1, '%2', 'P1', '00042', %3, '1', '00009', '5', '01')")
                    .arg(codigo)
                    .arg(numero, documento.isEmpty() ? QString("null") : "'" + documento + "'"));
    }
    // Leaves the row unposted, since the warranty is checked when the item is saved.
    void ItemComGarantia()
    {
        NovoItem("P1", 1);
        Campo("VEITGARANTIADOCUMENTO").SetAsString("000123");
        Campo("VEITGARANTIASERIE").SetAsString("1");
        Campo("VEITGARANTIAFOCODIGO").SetAsString("00009");
        Campo("VEITGARANTIAOFCODIGO").SetAsString("5");
        Campo("VEITGARANTIALOCAL").SetAsString("01");
        Campo("VEITGARANTIASEQUENCIA").SetAsInteger(3);
    }
    // The common ending of the warranty messages, built from the values ItemComGarantia sets; the
    // parts are separated by carriage returns and must match exactly.
    const QString cauda = QString::fromUtf8("\rVerifique o item P1 - Produto P1.\rDocumento de Entrada: 000123\rSérie: 1\r"
                                            "Filial: 01\rCódigo Operação: 5\rCódigo Fornecedor: 00009");
};

TEST_F(Garantia, DocumentoSemOItemAvisaEGrava)
{
    // ItemDoDocumento is not called, so the document has no line for P1. Saving only warns: the
    // item must still be in the table.
    ItemComGarantia();
    I().Post();
    EXPECT_EQ(tela->LastMessage(), QString::fromUtf8("Documento de garantia não possui item vinculado!") + cauda);
    EXPECT_EQ(Valor("select count(*) from AVEC85IT").toInt(), 1);
}

TEST_F(Garantia, NumerosDeSerieDoPedido)
{
    ItemDoDocumento();
    NumeroSerie(1, "NS1", "000123");
    NumeroSerie(2, "NS2", "");
    // a product without required serial numbers passes with the item alone
    ItemComGarantia();
    I().Post();
    EXPECT_TRUE(tela->MessageTexts().isEmpty()) << tela->LastMessage().toStdString();
    // From here P1 requires serial numbers. NS1 is linked to the document and NS2 is not, so the
    // message has to name NS2.
    Executa("update ACEC1101 set PRGERANS = 'O' where CODIGO = 'P1'");
    ItemComGarantia();
    I().Post();
    EXPECT_EQ(tela->LastMessage(),
              QString::fromUtf8("Documento de garantia não possui Número de série NS2 vinculado!") + cauda);
    // the invoicing check aborts on the first missing number
    ASSERT_TRUE(dmFiscal());
    // The invoicing check works on the dataset's current row, so the cursor is placed on a known
    // item first.
    I().Locate("COD", 1);
    EXPECT_THROW(dmFiscal()->NFVerificaDocumentoGarantia(I()), db::EAbort);
    Executa("update AUGC50NS set MEDOCUMENTO = '000123' where NSCODIGO = 2");
    // Removes the earlier warnings, so the empty list below speaks for the second check alone.
    tela->Clear();
    EXPECT_NO_THROW(dmFiscal()->NFVerificaDocumentoGarantia(I()));
    EXPECT_TRUE(tela->MessageTexts().isEmpty());
}

// ---------------------------------------------------------------- freight surcharge on the typed price
TEST_F(Composicoes, FreteDoRedespachoNoPreco)
{
    Empresa("UGFRETE = '4'");
    Executa("insert into AUGC0501 (FCOD, FNOME, FTIPO) values ('00030', 'Transportes', 'T')");
    Executa("insert into AUGC1601 (CODIGO, NOME, ESTADO) values ('0001', 'CAMPINAS', 'SP')");
    Executa("insert into AUGC16RT (RTCODIGO, FOCODIGO, RCCODIGO, RTVALOR) values (1, '00030', '0001', 3)");
    // The order carries 2 % of financial cost and the route adds 3 %.
    Pedido(", VEVALORCUSTOFINANCEIROPERC, RCCODIGOREDESPACHO, CODIG_TRANSPORTADORA", ", 2, '0001', '00030'");
    NovoItem("P1", 1);
    Campo("VALOR").SetText("95,00");
    // The 5 % is a share of the final price, not of the typed one: 95 / 0.95 = 100. The original
    // value then leaves out only the route's 3 %: 100 less 3 is 97.
    EXPECT_DOUBLE_EQ(Campo("VALOR").AsFloat(), 100);
    EXPECT_DOUBLE_EQ(Campo("VEITVALORORIGINAL").AsFloat(), 97);
    // a surcharge of 100 % or more is refused and the price stays
    Executa("update AUGC16RT set RTVALOR = 98");
    errosEsperados = 1;   // the refusal is reported
    // 98 % plus the order's 2 % makes exactly 100 %, which would leave nothing to divide by. The
    // field must keep the earlier 100 and not take the typed 50.
    EXPECT_THROW(Campo("VALOR").SetText("50,00"), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), QString::fromUtf8("Valor Unitário Inválido.\rPercentual de acréscimo de frete inválido."));
    EXPECT_DOUBLE_EQ(Campo("VALOR").AsFloat(), 100);
}

TEST_F(Composicoes, FreteDaCidadeNoPreco)
{
    Empresa("UGFRETE = '3'");
    Executa("insert into AUGC1601 (CODIGO, NOME, ESTADO, RCFRETEPERC) values ('0001', 'CAMPINAS', 'SP', 10)");
    // The city is found by name, so the customer's CIDADE has to equal the NOME of the city row.
    Executa("update AUGC0301 set CIDADE = 'CAMPINAS' where CODIGO_CLIENTE = '00001'");
    Pedido();
    NovoItem("P1", 1);
    Campo("VALOR").SetText("20,00");
    // Here the percentage is added on top of the typed price: 20 plus 10 % is 22, where dividing
    // by 0.9 would give 22.22. The original value stays as typed.
    EXPECT_DOUBLE_EQ(Campo("VALOR").AsFloat(), 22);
    EXPECT_DOUBLE_EQ(Campo("VEITVALORORIGINAL").AsFloat(), 20);
}

// ---------------------------------------------------------------- price-list discount of customer 3
TEST_F(Composicoes, DescontoDaListaDePrecosDoCliente3)
{
    Empresa("AT_PRECO_VENDA = 'S', UGESPECIFICOEMPRESA = 3");
    Executa("insert into RAMO (COD_RAMO, DESC_RAMO, RAPERGUNTARDESCONTO) values ('010', 'FERRAGENS', 'S')");
    // The product's own discount of 3 differs from the list's 12, so the result shows which of the
    // two was used.
    Executa("update ACEC1101 set DESCONTO = 3 where CODIGO = 'P1'");
    // The list runs from yesterday to tomorrow, so it is in force on whatever day the test runs.
    Executa("insert into ACEC11LP (LPCODIGO, LPDESCRICAO, LPDATAINICIO, LPDATAFIM) values (1, 'Lista', current_date - 1, "
            "current_date + 1)");
    Executa("insert into ACEC11LPIT (LPCODIGO, PRCODIGO, LPITDESCONTOPERC) values (1, 'P1', 12)");
    Pedido();
    tela->AnswerQuestion("Sim", "Deseja carregar o desconto da Lista de Preços?");
    NovoItem("P1", 1);
    EXPECT_DOUBLE_EQ(Campo("DESCONTO").AsFloat(), 12);
    // Drops the unsaved row, so the next entry of P1 starts afresh and is not a repeated product.
    I().Cancel();
    tela->AnswerQuestion(QString::fromUtf8("Não"), "Deseja carregar o desconto da Lista de Preços?");
    NovoItem("P1", 1);
    EXPECT_DOUBLE_EQ(Campo("DESCONTO").AsFloat(), 3);
    I().Cancel();
    // the line that does not ask takes the list's discount at once; a list of the customer's state does not count
    Executa("update RAMO set RAPERGUNTARDESCONTO = 'N'");
    NovoItem("P1", 1);
    EXPECT_DOUBLE_EQ(Campo("DESCONTO").AsFloat(), 12);
    I().Cancel();
    Executa("update RAMO set RAPERGUNTARDESCONTO = 'S'");
    // The customer is from SP, one of the excluded states, so the list is passed over and the
    // product's own 3 applies, although the line of business is set to ask again.
    Executa("update ACEC11LP set LPEXCETOUF = 'RJ;SP'");
    NovoItem("P1", 1);
    EXPECT_DOUBLE_EQ(Campo("DESCONTO").AsFloat(), 3);
    EXPECT_EQ(tela->Pending(), 0);
}

// ---------------------------------------------------------------- average margin after a save
TEST_F(Composicoes, MargemMediaPintaOTotalDoPedido)
{
    Executa("insert into AUGC12ML (CODIGO, MARGEM, COR) values (1, 1000, '$000000FF')");
    QColor cor;
    int chamadas = 0;
    // The callback holds references to local variables, so it is cleared after the last post,
    // before they go out of scope.
    Vendas().CorTotalPedido = [&](const QColor& c) {
        cor = c;
        ++chamadas;
    };
    Pedido();
    NovoItem("P1", 1);
    I().Post();
    EXPECT_EQ(chamadas, 0) << "only for customer 20";
    Empresa("UGESPECIFICOEMPRESA = 20");
    // The option changes between two items of the same order, so the single call counted below
    // comes from the second post.
    NovoItem("P1", 1);
    I().Post();
    Vendas().CorTotalPedido = nullptr;
    EXPECT_EQ(chamadas, 1);
    EXPECT_EQ(cor, dmCustos()->RetornaCorLucro(dmCustos()->RetornaTotalLucro()));
    // Ruling out white keeps the comparison above from passing on a colour that merely means no
    // margin band was found.
    EXPECT_NE(cor, QColor::fromRgb(0xFFFFFF));
}

} // namespace
