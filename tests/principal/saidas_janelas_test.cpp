// The exit handlers of the windows that read a field: each window opened from the main menu on a new database,
// its record loaded, a value typed through the control (a click into it, keys typed), the control left by Tab;
// the handler acts on the value just typed, not on the one the field held before.
#include "EstacaoNova.h"
#include "catalogue/uProduto.h"
#include "catalogue/uProdutoArvoreCaracteristica.h"
#include "catalogue/uProdutoSimplificado.h"
#include "core/uJanelasModulo.h"
#include "partners/uClienteContatoVisita.h"
#include "platform/db/Query.h"
#include "platform/ui/Guard.h"
#include "products/dmProdutos.h"
#include "products/uDmUG.h"
#include "quotations/uOrcamento.h"
#include "support/TestDatabase.h"
#include "support/TextoNoTeste.h"
#include <QApplication>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace {

// Types into one control of a real window, leaves it with Tab and checks what the exit handler
// did. The table of cases feeds a single parameterised test: prepara sets rows and options, the
// window opens, carrega loads the record, the keys are sent, and confere looks at the outcome. The
// fixture starts a new station for each case and deletes the windows afterwards. Questions raised
// on the way are answered from a script shared through tela, which must be used up by the end.
class SaidasDasJanelas;

// One case of the table. Either item or classe is set, never both; prepara and carrega may be
// null, and the test then skips them.
struct CasoSaida {
    const char* nome;
    const char* item;                                   // the main menu's item that opens the window, or
    const char* classe;                                 // the window the item opens, when it is one hidden
    // A function rather than a pointer, because the table is built before the window exists; the
    // global is read only after the opening.
    std::function<QWidget*()> janela;                   // the window it opens
    std::function<void(SaidasDasJanelas&)> prepara;     // rows, company options, the record loaded afterwards
    std::function<void(SaidasDasJanelas&)> carrega;     // the record the window shows
    const char* controle;
    const char* digitado;
    std::function<void(SaidasDasJanelas&, QWidget& janela)> confere;
};

class SaidasDasJanelas : public ::testing::TestWithParam<CasoSaida> {
public:
    void SetUp() override
    {
        ASSERT_TRUE(estacao.Abre(3));
        tela = estacao.tela.get();
        Executa("insert into ACEC1101 (CODIGO, DESCRICAO, UNIDADE_MEDIDA, PCO_CUSTO, PRCMV, PCO_VENDA, "
                "PRCODIGOFORNECEDOR) values ('P1', 'PARAFUSO', 'UN', 10, 8, 0, 'AB123')");
    }
    void TearDown() override
    {
        // The windows are closed first, then deleted while the station is still open. Deleting a
        // null pointer does nothing, so windows the case did not open need no test.
        estacao.FechaJanelas();
        delete fmProduto;
        delete fmProdutoSimplificado;
        delete fmProdutoArvoreCaracteristica;
        delete fmOrcamento;
        delete fmClienteContatoVisita;
        estacao.Fecha();
    }
    void Executa(const QString& sql) { estacao.Executa(sql); }
    void Empresa(const QString& atribuicoes) { estacao.Empresa(atribuicoes); }
    // What the session's own transaction reads (the handlers write in it, uncommitted).
    QVariant NaSessao(const QString& sql)
    {
        // Sharing the session's transaction is what makes its uncommitted rows visible. An empty
        // result gives an invalid QVariant, which reads as an empty string.
        db::Query q(&dmGlobal->Database1, &dmGlobal->IBTransaction1);
        q.SetSQLText(sql);
        q.Open();
        return q.IsEmpty() ? QVariant() : q.Fields(0).AsVariant();
    }
    double Num(db::DataSet& ds, const char* campo) { return ds.FieldByName(campo).AsFloat(); }

    EstacaoNova estacao;
    ui::ScriptedInteraction* tela = nullptr;
};

// The pages that hold a control shown, the outer first, as a user opens them to reach it.
void MostraControle(QWidget* controle)
{
    // A widget whose parent is a stacked widget is a page. The walk goes from the control
    // outwards, so prepending leaves the outermost page first.
    QList<QWidget*> paginas;
    for (QWidget* w = controle; w && !w->isWindow(); w = w->parentWidget())
        if (qobject_cast<QStackedWidget*>(w->parentWidget()))
            paginas.prepend(w);
    for (QWidget* pagina : paginas) {
        auto* pilha = static_cast<QStackedWidget*>(pagina->parentWidget());
        // A tab widget keeps its pages in an inner stack. Going through the tab widget keeps the
        // tab bar in step with the page; a plain stack is switched directly.
        if (auto* abas = qobject_cast<QTabWidget*>(pilha->parentWidget()))
            abas->setCurrentWidget(pagina);
        else
            pilha->setCurrentWidget(pagina);
    }
}

const CasoSaida kCasos[] = {
    {"produto_margem", "miPrincProdutosCadProduto", nullptr, [] { return fmProduto; }, nullptr,
     [](SaidasDasJanelas& t) {
         dmProdutos()->CarregarProduto("P1");
         // Scripted while loading, before the key strokes, because the exit handler asks this
         // question as soon as Tab leaves the margin.
         t.tela->AnswerQuestion("Custo", "Deseja calcular preço de venda sobre:");
     },
     "dbedMargem", "33,36",
     [](SaidasDasJanelas& t, QWidget&) {
         // The margin is typed with a decimal comma. On the cost of 10, 33.36 percent gives
         // 13.336, kept as 13.34.
         EXPECT_DOUBLE_EQ(t.Num(dmProdutos()->quProdutos, "MARGEM_LUCRO"), 33.36);
         EXPECT_DOUBLE_EQ(t.Num(dmProdutos()->quProdutos, "PCO_VENDA"), 13.34);
     }},
    {"produto_garantia_anos", "miPrincProdutosCadProduto", nullptr, [] { return fmProduto; }, nullptr,
     [](SaidasDasJanelas&) {
         dmProdutos()->CarregarProduto("P1");
         // Clicked after the product is loaded and before typing, so that the 2 counts as years: 2
         // x 365 = 730.
         fmProduto->laGarantiaClick();
     },
     "dbedGarantia", "2",
     [](SaidasDasJanelas& t, QWidget&) {
         EXPECT_DOUBLE_EQ(t.Num(dmProdutos()->quProdutos, "PRGARANTIA"), 730) << "two years are kept as days";
     }},
    {"simplificado_margem", nullptr, "TfmProdutoSimplificado", [] { return fmProdutoSimplificado; }, nullptr,
     [](SaidasDasJanelas& t) {
         dmProdutos()->CarregarProduto("P1");
         t.tela->AnswerQuestion("Custo", "Deseja calcular preço de venda sobre:");
     },
     "dbedMargem", "25",
     [](SaidasDasJanelas& t, QWidget&) { EXPECT_DOUBLE_EQ(t.Num(dmProdutos()->quProdutos, "PCO_VENDA"), 12.50); }},
    {"arvore_margem", "miPrincProdutosCadProduto", nullptr, [] { return fmProdutoArvoreCaracteristica; },
     [](SaidasDasJanelas& t) { t.Empresa("PRGRADE = 'M'"); },
     [](SaidasDasJanelas& t) {
         dmProdutos()->CarregarProduto("P1");
         t.tela->AnswerQuestion("CMV", "Deseja calcular preço de venda sobre:");
     },
     "dbedMargem", "50",
     [](SaidasDasJanelas& t, QWidget&) { EXPECT_DOUBLE_EQ(t.Num(dmProdutos()->quProdutos, "PCO_VENDA"), 12.00); }},
    {"arvore_margem_variante", "miPrincProdutosCadProduto", nullptr, [] { return fmProdutoArvoreCaracteristica; },
     [](SaidasDasJanelas& t) {
         t.Empresa("PRGRADE = 'M'");
         t.Executa("insert into ACEC1101 (CODIGO, DESCRICAO, UNIDADE_MEDIDA, PCO_CUSTO, PCO_VENDA) values "
                   "('P1.0001', 'PARAFUSO INOX', 'UN', 80, 0)");
     },
     [](SaidasDasJanelas& t) {
         dmProdutos()->CarregarProduto("P1");
         // The variant is loaded after its parent, and its cost of 80 differs from the parent's
         // 10, so the price shows which record the handler used: 80 x 1.25 = 100.
         DmUG->CarregarProdutoCaract("P1.0001");
         t.tela->AnswerQuestion("Custo", "Deseja calcular preço de venda sobre:");
     },
     "dbedMargemFilho", "25",
     [](SaidasDasJanelas& t, QWidget&) {
         EXPECT_DOUBLE_EQ(t.Num(DmUG->quProdutosCaract, "PCO_VENDA"), 100);
         EXPECT_DOUBLE_EQ(t.Num(dmProdutos()->quProdutos, "PCO_VENDA"), 0) << "the parent untouched";
     }},
    {"arvore_codigo_fornecedor", "miPrincProdutosCadProduto", nullptr, [] { return fmProdutoArvoreCaracteristica; },
     [](SaidasDasJanelas& t) {
         t.Empresa("PRGRADE = 'M', UGUTILIZAINTEGRA = 'A'");
         // The similar product starts with AB123, the supplier's code that SetUp gave P1, so
         // finding ZZ9 later proves that the handler changed this row.
         t.Executa("insert into ACEC11PRPR (PRCODIGO, PRPRSEQUENCIA, PRPRCODIGOFABRICANTE) values ('P1', 1, 'AB123')");
     },
     [](SaidasDasJanelas&) { dmProdutos()->CarregarProduto("P1"); },
     "dbedCodFornec", "ZZ9",
     [](SaidasDasJanelas& t, QWidget&) {
         EXPECT_EQ(t.NaSessao("select PRPRCODIGOFABRICANTE from ACEC11PRPR where PRCODIGO = 'P1'").toString(),
                   "ZZ9")
             << "the similar products follow the supplier's code just typed";
     }},
    {"orcamento_filial", "miPrincFaturamentoPedido", nullptr, [] { return fmOrcamento; },
     [](SaidasDasJanelas& t) {
         t.Executa("insert into EA (CODIGO, NOME) values ('02', 'FILIAL CENTRO')");
         t.Empresa("UGCONTROLEORCAMENTO = 'S'");
         // This question comes while the window opens, so its answer is scripted here and not in
         // carrega, which this case leaves null.
         t.tela->AnswerQuestion(QString::fromUtf8("Orçamento"), "Deseja abrir Pedido de Venda ou Orçamento?");
     },
     nullptr, "dbedCodigoFilial", "02",
     [](SaidasDasJanelas&, QWidget& janela) {
         EXPECT_EQ(janela.findChild<QLabel*>("laNomeFilial")->text(), "FILIAL CENTRO");
     }},
    {"visitas_vendedor", "miPrincOutroContatoVisita", nullptr, [] { return fmClienteContatoVisita; },
     [](SaidasDasJanelas& t) {
         for (const char* sql :
              {"insert into AUGC0501 (FCOD, FNOME, FTIPO) values ('00001', 'VENDEDOR UM', 'V')",
               "insert into AUGC0501 (FCOD, FNOME, FTIPO) values ('00002', 'VENDEDOR DOIS', 'V')",
               "insert into AUGC0301 (CODIGO_CLIENTE, NOME) values ('00010', 'CLIENTE DEZ')",
               "insert into CADCOM (COD_CLI, SEQUENCIA, IDORIGEM, VENDEDOT, CTSEMANA, DATA_VISITA) values "
               "('00010', 1, 'V', '00001', 3, current_date)",
               "insert into CADCOM (COD_CLI, SEQUENCIA, IDORIGEM, VENDEDOT, CTSEMANA, DATA_VISITA) values "
               "('00010', 2, 'V', '00002', 4, current_date)"})
             t.Executa(sql);
     },
     [](SaidasDasJanelas&) {
         // The search starts on seller 00001, whose single visit is the one loaded. Seller 00002
         // also has one visit, so the count alone would not show a change; the seller's code in
         // the row does.
         fmClienteContatoVisita->CarregaPesquisaVisita("00001");
         fmClienteContatoVisita->CarregaVisita("00010", 1);
     },
     "dbedVendedor", "00002",
     [](SaidasDasJanelas&, QWidget&) {
         db::Query& q = fmClienteContatoVisita->quPesq;
         ASSERT_TRUE(q.Active());
         EXPECT_EQ(q.RecordCount(), 1);
         EXPECT_EQ(q.FieldByName("VENDEDOT").AsString().trimmed(), "00002") << "the seller's visits just typed";
     }},
};

TEST_P(SaidasDasJanelas, OHandlerDaSaidaLeOValorDigitado)
{
    const CasoSaida& c = GetParam();
    if (c.prepara)
        c.prepara(*this);
    // the simplified register's item is hidden in the standard menu (the menu permissions show it): its command
    bool abriu = false;
    // Guard's result and abriu are checked apart: the first covers the call itself, the second the
    // menu's answer. In the branch without a menu item the comma expression always gives true, so
    // there the null check on the window is what tells whether it opened.
    ASSERT_TRUE(ui::Guard([&] {
        abriu = c.item ? estacao.principal->Menu.Executar(c.item)
                       : (AbrirJanelaModulo(c.classe, ModoJanela::PrimeiroUso, "Cadastro"), true);
    }));
    ASSERT_TRUE(abriu) << c.nome;
    QCoreApplication::processEvents();
    QWidget* janela = c.janela();
    ASSERT_NE(janela, nullptr) << c.nome;
    // Loaded only now, since these functions use the window and the data it works on; assertions
    // inside them do not end the test.
    if (c.carrega) {
        ASSERT_TRUE(ui::Guard([&] { c.carrega(*this); }));
    }
    auto* controle = janela->findChild<QLineEdit*>(c.controle);
    ASSERT_NE(controle, nullptr) << c.controle;
    MostraControle(controle);
    janela->activateWindow();
    // Keyboard focus needs an active window, and activation may come late, so the test waits for
    // it before clicking.
    ASSERT_TRUE(QTest::qWaitForWindowActive(janela));
    ASSERT_TRUE(controle->isVisible() && controle->isEnabled()) << c.controle;

    QTest::mouseClick(controle, Qt::LeftButton);
    ASSERT_TRUE(controle->hasFocus());
    // Selects the loaded value so that the keys replace it instead of being added to it.
    controle->selectAll();
    QTest::keyClicks(controle, c.digitado);
    // Tab moves the focus on, which is what sets off the exit handler, so the results are checked
    // only after it.
    QTest::keyClick(controle, Qt::Key_Tab);
    EXPECT_FALSE(controle->hasFocus());
    c.confere(*this, *janela);
    EXPECT_EQ(tela->Pending(), 0) << "the handler asked nothing of what was scripted";
    EXPECT_TRUE(tela->Failures().isEmpty()) << tela->Failures().join("\n").toStdString();
}

// The case name ends the test's name, as in produto_margem. Such names must be unique and use only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Janelas, SaidasDasJanelas, ::testing::ValuesIn(kCasos),
                         [](const auto& i) { return std::string(i.param.nome); });

} // namespace
