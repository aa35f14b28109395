// Small habits of the windows on a station started as the program starts it: "&Novo" on an order or quotation
// nobody touched asks nothing (a typed customer does), and leaving the program by the toolbar's "Sair" asks
// about a product edit still pending, as the register asks when it closes on its own.
#include "EstacaoNova.h"
#include "catalogue/uProduto.h"
#include "core/uExcecao.h"
#include "platform/ui/Guard.h"
#include "products/dmProdutos.h"
#include "quotations/uOrcamento.h"
#include "sales/uVendas.h"
#include "support/TestDatabase.h"
#include "support/TextoNoTeste.h"
#include <QApplication>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace {

// Drives real windows with synthetic mouse and key input over a scripted screen, then checks which
// questions came up, what the database holds and which exit code was asked for. The fixture opens
// the station and seeds one customer and one product. One parameterized test repeats the same
// clicks on the order and quotation windows, and another edits a product and leaves by the
// toolbar. An answer is scripted before the click that raises its question, so a Pending count of
// 0 afterwards shows the question came.
class HabitosDasJanelas : public ::testing::Test {
public:
    void SetUp() override
    {
        ASSERT_TRUE(estacao.Abre(3));
        tela = estacao.tela.get();
        Executa("insert into AUGC0301 (CODIGO_CLIENTE, NOME, ESTADO) values ('00001', 'ANA LIMA', 'SP')");
        Executa("insert into ACEC1101 (CODIGO, DESCRICAO, UNIDADE_MEDIDA) values ('P1', 'PARAFUSO', 'UN')");
        SetFuncaoEncerramento([this](int codigo) { encerrou = codigo; });
    }
    void TearDown() override
    {
        estacao.FechaJanelas();
        // A test opens just one of these windows; delete on a null pointer does nothing, so no
        // check is needed. They go before the station closes.
        delete fmVendas;
        delete fmOrcamento;
        delete fmProduto;
        estacao.Fecha();
    }
    void Executa(const QString& sql) { estacao.Executa(sql); }
    QVariant Valor(const QString& sql) { return test::ScalarOn(estacao.arquivo, sql); }
    void Empresa(const QString& atribuicoes) { estacao.Empresa(atribuicoes); }
    // Counts questions alone, so other kinds of message in the history do not fail a test that
    // expects silence.
    QStringList Perguntas() const
    {
        QStringList p;
        for (const ui::Shown& s : tela->History())
            if (s.kind == ui::PromptKind::Question)
                p << s.text;
        return p;
    }
    // Returns void because ASSERT needs it; a failed ASSERT leaves only this helper and the caller
    // goes on.
    static void Digita(QWidget& janela, const char* controle, const char* texto)
    {
        auto* e = janela.findChild<QLineEdit*>(controle);
        ASSERT_NE(e, nullptr) << controle;
        janela.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&janela));
        QTest::mouseClick(e, Qt::LeftButton);
        // Selected after the click, which would drop a selection, so the typed text replaces what
        // the box held.
        e->selectAll();
        QTest::keyClicks(e, texto);
    }

    EstacaoNova estacao;
    ui::ScriptedInteraction* tela = nullptr;
    // -1 means no exit was requested, so the 0 expected later can only come from the callback.
    int encerrou = -1;
};

struct CasoNovo {
    const char* nome;
    std::function<void(HabitosDasJanelas&)> prepara;
    // A function, not a pointer: the global is read after the menu command has opened the window,
    // long after the case table was built.
    std::function<ui::Form*()> janela;
    const char* cliente;        // the customer code's control
    const char* pergunta;       // what the window asks about a pending change
};

class NovoSemAlteracao : public HabitosDasJanelas, public ::testing::WithParamInterface<CasoNovo> {};

TEST_P(NovoSemAlteracao, SoPerguntaQuandoAlgoFoiDigitado)
{
    const CasoNovo& c = GetParam();
    if (c.prepara)
        c.prepara(*this);
    bool abriu = false;
    ASSERT_TRUE(ui::Guard([&] { abriu = estacao.principal->Menu.Executar("miPrincFaturamentoPedido"); }));
    ASSERT_TRUE(abriu);
    ui::Form* janela = c.janela();
    ASSERT_NE(janela, nullptr);
    auto* novo = janela->findChild<QPushButton*>("bbnovo");
    ASSERT_NE(novo, nullptr);
    // Forgets what opening the window asked, such as the choice between order and quotation, so
    // only the clicks below count.
    tela->Clear();
    novo->click();
    // The second click meets the state the first one left, which must count as untouched too.
    novo->click();
    EXPECT_TRUE(Perguntas().isEmpty()) << Perguntas().join(" | ").toStdString();
    EXPECT_TRUE(tela->Failures().isEmpty()) << tela->Failures().join("\n").toStdString();

    Digita(*janela, c.cliente, "00001");
    tela->AnswerQuestion(QString::fromUtf8("Não"), QString::fromUtf8(c.pergunta));
    novo->click();
    EXPECT_EQ(tela->Pending(), 0) << "a typed customer is a change to ask about";
    EXPECT_TRUE(tela->Failures().isEmpty()) << tela->Failures().join("\n").toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Janelas, NovoSemAlteracao,
    ::testing::Values(CasoNovo{"pedido", nullptr, [] { return static_cast<ui::Form*>(fmVendas); }, "dbedCliente",
                               "Deseja salvar alterações?"},
                      CasoNovo{"orcamento",
                               [](HabitosDasJanelas& t) {
                                   // One menu command serves both windows: with this setting it
                                   // asks which to open, so the setting and the answer must be in
                                   // place before the command runs.
                                   t.Empresa("UGCONTROLEORCAMENTO = 'S'");
                                   t.tela->AnswerQuestion(QString::fromUtf8("Orçamento"),
                                                          "Deseja abrir Pedido de Venda ou Orçamento?");
                               },
                               [] { return static_cast<ui::Form*>(fmOrcamento); }, "dbedCodCLi",
                               "Deseja salvar as alterações ?"}),
    [](const auto& i) { return std::string(i.param.nome); });

// The product's description typed and not saved, then "Sair": the register asks, "Sim" saves it, the program ends.
TEST_F(HabitosDasJanelas, SairPelaBarraPerguntaPelaEdicaoPendenteDoProduto)
{
    bool abriu = false;
    ASSERT_TRUE(ui::Guard([&] { abriu = estacao.principal->Menu.Executar("miPrincProdutosCadProduto"); }));
    ASSERT_TRUE(abriu);
    ASSERT_NE(fmProduto, nullptr);
    // Loads the seeded product first, so the typing edits an existing record.
    dmProdutos()->CarregarProduto("P1");
    Digita(*fmProduto, "dbedDescricao", "PARAFUSO SEXTAVADO");
    tela->AnswerQuestion("Sim", "Deseja salvar alterações?");
    estacao.principal->activateWindow();
    ASSERT_TRUE(estacao.principal->Menu.ExecutarBotao("ttSair"));
    EXPECT_EQ(tela->Pending(), 0) << "the register asked about its pending edit";
    // Read back from the database, so the text must have been saved and not merely shown.
    EXPECT_EQ(Valor("select DESCRICAO from ACEC1101 where CODIGO = 'P1'").toString(), "PARAFUSO SEXTAVADO");
    EXPECT_EQ(encerrou, 0);
    EXPECT_TRUE(tela->Failures().isEmpty()) << tela->Failures().join("\n").toStdString();
}

} // namespace
