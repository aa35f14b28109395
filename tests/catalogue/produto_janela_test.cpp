// The product register's frame offscreen on a real database: the user's road from the main menu, the pages
// and controls the company parameters decide, "&Novo" with the previous product's data, the rules that follow
// the record, navigation, closing and the keyboard.
#include "BancoCatalogo.h"
#include "catalogue/uProdutoInterno.h"
#include "core/uJanelasModulo.h"
#include "principal/uPrincipal.h"
#include "core/uSessao.h"
#include "platform/ui/DBControls.h"
#include "products/uPesquisaProdutos.h"
#include <QApplication>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

namespace {

// Fixture for the window tests: it adds the main window, the log and the closing of the product
// window to the catalogue database fixture, and undoes in TearDown what opening windows and
// registering services changed.
class JanelaProduto : public BancoCatalogo {
protected:
    void TearDown() override
    {
        // The windows go before the base TearDown, while what the base fixture set up still
        // exists. Deleting a null pointer does nothing, so a test that opened neither window needs
        // no check.
        delete fmPrincipal;
        delete fmJanelaIndisponivel;
        ServicosPrincipal() = servicosAntes;   // what the module registered comes back
        BancoCatalogo::TearDown();
    }
    // Copied while the fixture is constructed, before SetUp and the test body, so it holds the
    // services as they were before the test could change them.
    TServicosPrincipal servicosAntes = ServicosPrincipal();

public:
    // Shows the window if it is not visible yet, so a test can call this again just to reach the
    // menu.
    TfmPrincipal& Principal()
    {
        TfmPrincipal* j = CriarFmPrincipal();
        if (!j->isVisible())
            j->show();
        return *j;
    }
    // Returns the whole current log, or an empty string when it cannot be opened; a count over it
    // then gives 0.
    QString Trace()
    {
        QFile f(ArquivoLogAtual());
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }
    // Closes the window as the user does; true when it went (and its global was cleared).
    bool Fecha()
    {
        fmProduto->Close();
        // A deferred delete normally waits for the event loop, which does not run between the
        // lines of a test. Delivering it here lets the window go before fmProduto is compared with
        // null.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return fmProduto == nullptr;
    }
};

// ---------------------------------------------------------------- the user's road

TEST_F(JanelaProduto, MenuAbreDigitaSalvaPesquisaEAchaDeNovo)
{
    // The menu reaches the register through this registration, so a missing one stops the test
    // here with a clear cause.
    ASSERT_TRUE(JanelaModuloRegistrada("TfmProduto"));
    TfmPrincipal& principal = Principal();
    principal.Menu.Executar("miPrincProdutosCadProduto");
    ASSERT_NE(fmProduto, nullptr) << "the menu item opened the register, not the notice";
    TfmProduto& f = *fmProduto;
    EXPECT_EQ(f.windowTitle(), "Controle de Produtos & Serviços");
    EXPECT_TRUE(f.windowFlags() & Qt::WindowStaysOnTopHint);
    // The query is open but holds no record, which is why the code edit checked below is still
    // disabled until "&Novo".
    EXPECT_TRUE(Q().Active() && Q().IsEmpty());
    EXPECT_EQ(f.Abas().tabText(f.Abas().currentIndex()), "&Preços ");
    EXPECT_FALSE(Controle("dbedCodigo")->isEnabled());

    Clica("bbNovo");
    EXPECT_TRUE(Controle("dbedCodigo")->isEnabled());
    Q().FieldByName("DESCRICAO").SetText("PARAFUSO");
    Q().FieldByName("UNIDADE_MEDIDA").SetText("PC");
    // Setting GRUPO asks about the group's information during the assignment itself, so the answer
    // has to be queued first.
    tela->AnswerQuestion("Não", "informações do Grupo");
    Q().FieldByName("GRUPO").SetText("001");
    // This button fills in the next code: with no product in the table it is 1, padded to eleven
    // digits.
    Clica("sbProxReg");
    EXPECT_EQ(Q().FieldByName("CODIGO").AsString(), "00000000001");
    Clica("bbSalvar");
    // Read from the table rather than the dataset, so it proves the save. A null in one of the
    // three columns would make the whole concatenation null and fail the comparison.
    ASSERT_EQ(Valor("select DESCRICAO || '|' || UNIDADE_MEDIDA || '|' || GRUPO from ACEC1101 where CODIGO = '00000000001'")
                  .toString(),
              "PARAFUSO|PC|001")
        << tela->MessageTexts().join("\n").toStdString();
    EXPECT_FALSE(Controle("dbedCodigo")->isEnabled());
    // Lets pending layout and paint events run, so the picture shows the window as it stands after
    // the save.
    QCoreApplication::processEvents();
    f.grab().save(qEnvironmentVariable("MOR3_BUILD_DIR") + "/ui-produto.png");   // for a person to look at

    // Loading an empty code first means that the PARAFUSO read below has to come from the search,
    // not from the record that was already there. The same is done before F9.
    P().CarregarProduto({});
    EscolheProduto("00000000001");
    principal.Menu.Executar("miPrincProdutosPesquisa");
    EXPECT_EQ(Q().FieldByName("DESCRICAO").AsString(), "PARAFUSO");

    P().CarregarProduto({});
    EscolheProduto("00000000001");
    Tecla(Qt::Key_F9);
    EXPECT_EQ(Q().FieldByName("CODIGO").AsString(), "00000000001");
}

// The stock on hand and the register's dates are the database's: their edits stay read-only while a product
// is typed or changed, so a quantity typed there is never shown as if it were kept.
TEST_F(JanelaProduto, EstoqueEDatasSaoSoDeLeitura)
{
    Principal().Menu.Executar("miPrincProdutosCadProduto");
    ASSERT_NE(fmProduto, nullptr);
    // Gives one flag for each edit in the list. An edit that is not found counts as false, so the
    // comparison fails instead of using a null pointer.
    const auto somenteLeitura = [&] {
        std::vector<bool> r;
        for (const char* nome : {"dbedEstoque", "dbedDataModificacao", "dbedDataInclusao"}) {
            auto* e = Controle<QLineEdit>(nome);
            r.push_back(e && e->isReadOnly());
        }
        return r;
    };
    // One true for each name in the lambda's list; a name added there needs this count raised as
    // well.
    const std::vector<bool> todos(3, true);
    Clica("bbNovo");
    EXPECT_EQ(Q().State(), db::DataSetState::dsInsert);
    EXPECT_EQ(somenteLeitura(), todos);
    auto* estoque = Controle<ui::DBNumberEdit>("dbedEstoque");
    estoque->setFocus();
    // The keys are sent to the edit as if typed; the field still reading 0 shows that none of them
    // got through to the record.
    QTest::keyClicks(estoque, "100");
    EXPECT_DOUBLE_EQ(Q().FieldByName("ESTOQUE").AsFloat(), 0);
    Q().FieldByName("DESCRICAO").SetText("PARAFUSO");
    Q().FieldByName("UNIDADE_MEDIDA").SetText("PC");
    tela->AnswerQuestion("Não", "informações do Grupo");
    Q().FieldByName("GRUPO").SetText("001");
    Clica("sbProxReg");
    Clica("bbSalvar");
    // A save that is refused leaves the dataset in insert, so the state is checked before going on
    // and the messages shown are printed to tell why.
    ASSERT_EQ(Q().State(), db::DataSetState::dsBrowse) << tela->MessageTexts().join("\n").toStdString();
    // The read-only rule is checked in both writing states: above in insert, here in edit. Cancel
    // then drops the edit, so no change is left pending.
    Q().Edit();
    EXPECT_EQ(somenteLeitura(), todos);
    Q().Cancel();
}

// The export and import taxes are numbers with decimals: what is typed on the taxes page is what is kept and read
// back, cents included.
TEST_F(JanelaProduto, ImpostosDeExportacaoEImportacaoGuardamOValorDigitado)
{
    Principal().Menu.Executar("miPrincProdutosCadProduto");
    ASSERT_NE(fmProduto, nullptr);
    Clica("bbNovo");
    Q().FieldByName("DESCRICAO").SetText("PARAFUSO");
    Q().FieldByName("UNIDADE_MEDIDA").SetText("PC");
    tela->AnswerQuestion("Não", "informações do Grupo");
    Q().FieldByName("GRUPO").SetText("001");
    Clica("sbProxReg");
    // A widget on a page that is not current cannot take the focus, and the field is written when
    // the edit loses it, so the taxes page is brought to the front first.
    fmProduto->Abas().setCurrentWidget(fmProduto->findChild<QWidget*>("tsImposto"));
    for (const char* campo : {"dbedExportacao", "dbedImportacao"}) {
        auto* e = Controle<ui::DBNumberEdit>(campo);
        ASSERT_NE(e, nullptr) << campo;
        e->setFocus();
        // Selecting the old text makes the typed digits replace it; otherwise they would be mixed
        // with what the edit already shows.
        e->selectAll();
        QTest::keyClicks(e, "1234,56");
        Controle<QWidget>("dbedCodigo")->setFocus();   // leaving the edit writes the field
    }
    Clica("bbSalvar");
    ASSERT_EQ(Q().State(), db::DataSetState::dsBrowse) << tela->MessageTexts().join("\n").toStdString();
    const QString codigo = Q().FieldByName("CODIGO").AsString();
    EXPECT_DOUBLE_EQ(Valor("select PREXPORTACAO from ACEC1101 where CODIGO = '" + codigo + "'").toDouble(), 1234.56);
    EXPECT_DOUBLE_EQ(Valor("select PRIMPORTACAO from ACEC1101 where CODIGO = '" + codigo + "'").toDouble(), 1234.56);
    // Loading the product again makes the field and the edit show what the database returns, not
    // what was typed. The value 1234.56 is then displayed as "1.234,56", with the thousands point
    // that was not typed.
    P().CarregarProduto(codigo);
    EXPECT_DOUBLE_EQ(Q().FieldByName("PREXPORTACAO").AsFloat(), 1234.56);
    EXPECT_EQ(Controle<ui::DBNumberEdit>("dbedImportacao")->text(), "1.234,56");
}

// ---------------------------------------------------------------- parameters

struct CasoParametro {
    // Becomes the end of the test's name, so it must be unique in the list and use only letters,
    // digits and underscores.
    const char* nome;
    // Assignments in SQL form, handed to Empresa as they are; several may be given, split by
    // commas.
    const char* atribuicao;
    std::vector<const char*> mostrados;   // pages and controls shown
    std::vector<const char*> ocultos;     // pages and controls hidden
    // These are checked for being disabled only; whether they are shown is not looked at.
    std::vector<const char*> desabilitados;
};

// JanelaProduto already derives from the test base class, so the parameter comes through
// WithParamInterface; TestWithParam would bring that base in a second time.
class ParametrosProduto : public JanelaProduto, public ::testing::WithParamInterface<CasoParametro> {};

TEST_P(ParametrosProduto, MostramEOcultamPaginasEControles)
{
    const CasoParametro& c = GetParam();
    // The parameters are written before the window opens, so it finds them when it decides its
    // pages and controls.
    Empresa(c.atribuicao);
    TfmProduto& f = Abre();
    QTabWidget& abas = f.Abas();
    // Answers for pages and plain controls alike. isVisible would not do: it is false for whatever
    // sits on a page that is not current, even when the parameters show it.
    auto visivel = [&](const char* nome) {
        QWidget* w = Controle(nome);
        if (!w)
            return false;
        // indexOf gives -1 for a widget that is not itself a page. A page is judged by its tab, a
        // control by whether it was hidden explicitly.
        const int i = abas.indexOf(w);
        return i >= 0 ? abas.isTabVisible(i) : !w->isHidden();
    };
    for (const char* n : c.mostrados)
        EXPECT_TRUE(visivel(n)) << n;
    for (const char* n : c.ocultos)
        EXPECT_FALSE(visivel(n)) << n;
    for (const char* n : c.desabilitados)
        EXPECT_FALSE(Controle(n)->isEnabled()) << n;
}

// The first case is the base line, with no option on. PRPRECOINT shows the international prices
// with 'S', the pictures with 'I' and both with '2'. PRAPLICACAO = 'C' takes the location controls
// away, and adding PRCADASTRO = '5' brings them back and hides the added cost instead. Each case
// runs in a fixture of its own, so no parameter carries over to the next.
INSTANTIATE_TEST_SUITE_P(
    Casos, ParametrosProduto,
    ::testing::Values(
        CasoParametro{"nenhum", "PRPRECOINT = null",
                      {"tsPrecos", "tsFornecedores", "tsEstoque", "tsInfo", "tsDescAlt", "tsGrupoSimilar", "tsImposto",
                       "tsProducao", "tsContabil", "dblcLocalizacao", "bbPesqLocal"},
                      {"tsPrecoInternacional", "tsImagem", "tsAplicacao", "tsSimilaridade", "tsConfiguracao",
                       "tsNumerosSerie", "tsFaixaPreco", "tsInternet", "TsCategorias", "tsCaracteristicaPadrao",
                       "tsCaracteristicaManual", "laValidade", "dbedCustoAcrescimo", "bbDescontoEstado",
                       "laProdutoEquipamento"},
                      {}},
        CasoParametro{"preco_internacional", "PRPRECOINT = 'S'", {"tsPrecoInternacional"}, {"tsImagem"}, {}},
        CasoParametro{"internacional_e_imagens", "PRPRECOINT = '2'", {"tsPrecoInternacional", "tsImagem"}, {}, {}},
        CasoParametro{"imagens", "PRPRECOINT = 'I'", {"tsImagem"}, {"tsPrecoInternacional"}, {}},
        CasoParametro{"equipamento", "PRAPLICACAO = 'C'",
                      {"tsConfiguracao", "tsNumerosSerie", "laCustoAcrescimo", "dbedCustoAcrescimo"},
                      {"tsAplicacao", "tsSimilaridade", "dblcLocalizacao", "laLocalizacao", "bbPesqLocal"},
                      {"dbedDescricao"}},
        CasoParametro{"equipamento_com_modelos", "PRAPLICACAO = 'C', PRCADASTRO = '5'",
                      {"tsConfiguracao", "dblcLocalizacao", "bbPesqLocal"}, {"dbedCustoAcrescimo"},
                      {"dbedDescricao"}},
        CasoParametro{"aplicacao", "PRAPLICACAO = 'M'", {"tsAplicacao", "tsSimilaridade"}, {"tsConfiguracao"}, {}},
        CasoParametro{"faixas", "PRCADASTRO = 'X'", {"tsFaixaPreco"}, {}, {}},
        CasoParametro{"internet", "UGINTERNET = 'S'",
                      {"tsInternet", "TsCategorias", "tsCaracteristicaPadrao", "tsCaracteristicaManual"}, {}, {}},
        CasoParametro{"sem_internet", "UGINTERNET = 'N'", {},
                      {"tsInternet", "TsCategorias", "tsCaracteristicaPadrao", "tsCaracteristicaManual"}, {}},
        CasoParametro{"validade_lote", "UGNSPORUNIDADE = 'V'", {"laValidade", "dbedValidade"}, {}, {}},
        CasoParametro{"validade_cliente_8", "UGESPECIFICOEMPRESA = 8", {"laValidade"}, {}, {}},
        CasoParametro{"desconto_estado", "UGESPECIFICOEMPRESA = 23", {"bbDescontoEstado"}, {}, {}},
        CasoParametro{"equipamento_assistencia", "ATEQUIPPRODUTO = 'S'", {"laProdutoEquipamento"}, {}, {}}),
    [](const auto& i) { return std::string(i.param.nome); });

TEST_F(JanelaProduto, MarcaDaLegendaAColecao)
{
    Empresa("PRMARCA = 'S'");
    Abre();
    EXPECT_EQ(Controle<QLabel>("laColecao")->text(), "Marca");
    // The caption alone is not enough: the list must also take its text from MARCA, or the label
    // and the entries would disagree.
    EXPECT_EQ(Controle("dblcColecao")->property("listField").toString(), "MARCA");
}

// ---------------------------------------------------------------- new record

TEST_F(JanelaProduto, NovoRecuperaOsDadosDoProdutoAnterior)
{
    Produto("00000000001", "PARAFUSO", "UNIDADE_MEDIDA, GRUPO, COMPLEMENTO_DESC", "'PC', '001', 'ZINCADO'");
    // An empty description is what makes the second half of the test differ: there is nothing
    // worth recovering from this product.
    Produto("00000000002", "");
    Abre();
    P().CarregarProduto("00000000001");
    // The answers are queued in the order the questions come: first whether to recover the data,
    // then the group's question, which the recovered GRUPO brings up.
    tela->AnswerQuestion("Sim", "recuperar dados").AnswerQuestion("Não", "informações do Grupo");
    Clica("bbNovo");
    EXPECT_EQ(Q().State(), db::DataSetState::dsInsert);
    EXPECT_EQ(Q().FieldByName("DESCRICAO").AsString(), "PARAFUSO");
    EXPECT_EQ(Q().FieldByName("UNIDADE_MEDIDA").AsString(), "PC");
    EXPECT_EQ(Q().FieldByName("GRUPO").AsString(), "001");
    EXPECT_EQ(Q().FieldByName("COMPLEMENTO_DESC").AsString(), "ZINCADO");
    // The code is the one value that must not be copied, since it identifies the previous product.
    EXPECT_TRUE(Q().FieldByName("CODIGO").AsString().isEmpty());
    Clica("bbCancelar");

    // after a product without description nothing is asked
    P().CarregarProduto("00000000002");
    Clica("bbNovo");
    EXPECT_EQ(Q().State(), db::DataSetState::dsInsert);
    // No answer was queued for this click, so 0 also shows that both answers given earlier were
    // used.
    EXPECT_EQ(tela->Pending(), 0);
    EXPECT_TRUE(Q().FieldByName("DESCRICAO").AsString().isEmpty());
}

TEST_F(JanelaProduto, NovoComIntegracaoOuItemDeEquipamentoJaTrazOCodigo)
{
    Empresa("UGUTILIZAINTEGRA = 'A'");
    Abre();
    Clica("bbNovo");
    EXPECT_EQ(Q().FieldByName("UNIDADE_MEDIDA").AsString(), "PC");
    // With this parameter the click alone brings the unit and the code; sbProxReg is not needed.
    EXPECT_EQ(Q().FieldByName("CODIGO").AsString(), "00000000001");
    Clica("bbCancelar");
    // The window is dropped so that the next Abre builds a new one under the changed parameters.
    delete fmProduto;

    Empresa("UGUTILIZAINTEGRA = null, PRAPLICACAO = 'C'");
    Abre();
    tela->AnswerQuestion("Item", "Novo Cadastro");
    Clica("bbNovo");
    EXPECT_EQ(Q().FieldByName("CODIGO").AsString(), "I1");
}

// ---------------------------------------------------------------- the rules that follow the record

TEST_F(JanelaProduto, MoedaLidaUmaVezPorMudanca)
{
    Produto("00000000001", "BROCA");
    Abre();
    P().CarregarProduto("00000000001");
    // The log is turned on after the product is loaded, so lookups made by the loading are not
    // counted.
    bGravaLog = true;
    Q().Edit();
    Q().FieldByName("MOMOEDA").SetAsString("02");
    EXPECT_EQ(Controle<QLabel>("laDescricaoMoeda")->text(), "DOLAR");
    // These fields have nothing to do with the currency; changing them must not read its table
    // again.
    for (const char* c : {"COMPLEMENTO_DESC", "COD_LISTA_PRECO", "PRINFORMACAO"})
        Q().FieldByName(c).SetAsString("X");
    int lidas = 0;
    // A line counts when it has both the lookup's mark and the currency table's name; the
    // condition adds 1 or 0.
    for (const QString& linha : Trace().split('\n'))
        lidas += linha.contains("[CarregaDado]") && linha.contains("agpc7601");
    EXPECT_EQ(lidas, 1) << "one lookup for one currency";
    // Cleared after the count, so whatever this change does to the log cannot affect it. A record
    // without currency leaves no old description behind.
    Q().FieldByName("MOMOEDA").Clear();
    EXPECT_TRUE(Controle<QLabel>("laDescricaoMoeda")->text().isEmpty());
    bGravaLog = false;
}

struct CasoComposicao {
    const char* nome;
    // Written to PCO_CUSTO and PCO_MDO; the label shows the first less the second.
    double custo, maoDeObra;
    const char* texto;   // nullptr: hidden
};
class ComposicaoProduto : public JanelaProduto, public ::testing::WithParamInterface<CasoComposicao> {};

TEST_P(ComposicaoProduto, MostraOCustoSemAMaoDeObra)
{
    const CasoComposicao& c = GetParam();
    Produto("00000000001", "BROCA");
    Abre();
    P().CarregarProduto("00000000001");
    Q().Edit();
    Q().FieldByName("PCO_CUSTO").SetAsFloat(c.custo);
    Q().FieldByName("PCO_MDO").SetAsFloat(c.maoDeObra);
    QLabel* l = Controle<QLabel>("laPrecoComposicao");
    // isHidden tells whether the label itself was hidden, whatever page is current. The text is
    // compared only in the cases that show it.
    EXPECT_EQ(!l->isHidden(), c.texto != nullptr);
    if (c.texto) {
        EXPECT_EQ(l->text(), QString("Composição:") + c.texto);
    }
}

// 150 - 40 gives "110,00" and 1500.50 - 0.25 gives "1.500,25", which also tries the thousands
// point. The label is hidden when nothing is left, as in 150 - 150, and when there is no labour to
// take off, even though the cost is 150.
INSTANTIATE_TEST_SUITE_P(Casos, ComposicaoProduto,
                         ::testing::Values(CasoComposicao{"parte", 150, 40, "110,00"},
                                           CasoComposicao{"milhar", 1500.50, 0.25, "1.500,25"},
                                           CasoComposicao{"igual", 150, 150, nullptr},
                                           CasoComposicao{"sem_mao_de_obra", 150, 0, nullptr}),
                         [](const auto& i) { return std::string(i.param.nome); });

// ---------------------------------------------------------------- navigation

TEST_F(JanelaProduto, ProximoEAnteriorPorCodigoOuDescricao)
{
    // The two orders differ on purpose of the checks: by code the list is BROCA, ALICATE, CHAVE,
    // by description ALICATE, BROCA, CHAVE. After ALICATE comes CHAVE in the first and BROCA in
    // the second.
    Produto("00000000001", "BROCA");
    Produto("00000000002", "ALICATE");
    Produto("00000000003", "CHAVE");
    Empresa("UGSETAS = 'N'");
    Abre();
    P().CarregarProduto("00000000002");
    Clica("sbProximo");
    EXPECT_EQ(Q().FieldByName("CODIGO").AsString(), "00000000003");
    P().CarregarProduto("00000000002");
    Clica("sbAnterior");
    EXPECT_EQ(Q().FieldByName("CODIGO").AsString(), "00000000001");
    EXPECT_TRUE(tela->History().isEmpty()) << "no question without UGSETAS";

    // The window stays open here, so the changed parameter has to take effect at the next click.
    Empresa("UGSETAS = 'S'");
    P().CarregarProduto("00000000002");
    tela->AnswerQuestion("Descrição", "por código ou descrição");
    Clica("sbProximo");
    EXPECT_EQ(Q().FieldByName("DESCRICAO").AsString(), "BROCA");
    // The order chosen is not remembered: the question comes at each click and needs its own
    // answer. From BROCA, the previous by description is ALICATE again.
    tela->AnswerQuestion("Descrição", "por código ou descrição");
    Clica("sbAnterior");
    EXPECT_EQ(Q().FieldByName("DESCRICAO").AsString(), "ALICATE");
}

TEST_F(JanelaProduto, CodigoExistenteDigitadoAbreOProduto)
{
    Produto("00000000002", "ALICATE");
    Empresa("PRABRECODIGO = 'S'");
    Abre();
    Clica("bbNovo");
    auto* codigo = Controle<QLineEdit>("dbedCodigo");
    codigo->setText("00000000002");
    // setText does not emit editingFinished, so the signal is sent by hand, as leaving the edit
    // would do.
    emit codigo->editingFinished();
    // The insert begun by "&Novo" is given up: the dataset is back to browsing, on the existing
    // product, and no second row with that code is attempted.
    EXPECT_EQ(Q().State(), db::DataSetState::dsBrowse);
    EXPECT_EQ(Q().FieldByName("DESCRICAO").AsString(), "ALICATE");
}

// ---------------------------------------------------------------- closing

TEST_F(JanelaProduto, FecharPerguntaSoComSalvarHabilitado)
{
    Produto("00000000001", "BROCA", "UNIDADE_MEDIDA", "'PC'");
    struct Caso {
        const char* resposta;   // nullptr: "&Salvar" disabled, nothing asked
        const char* gravado;
    };
    for (const Caso& c : {Caso{"Sim", "BROCA LONGA"}, Caso{"Não", "BROCA LONGA"}, Caso{nullptr, "BROCA LONGA"}}) {
        // The "Sim" round really saves, so the description is put back before each round;
        // otherwise the next could not tell a saved change from an old one.
        Executa("update ACEC1101 set DESCRICAO = 'BROCA' where CODIGO = '00000000001'");
        Abre();
        P().CarregarProduto("00000000001");
        Q().Edit();
        Q().FieldByName("DESCRICAO").SetAsString("BROCA LONGA");
        if (c.resposta)
            tela->AnswerQuestion(c.resposta, "Deseja salvar alterações?");
        else
            Controle("bbSalvar")->setEnabled(false);
        // Must hold before the next round, which opens a new window and expects the old one to be
        // gone.
        ASSERT_TRUE(Fecha());
        // The pointer is tested first because a null answer stands for the round with no question.
        // Only "Sim" writes BROCA LONGA; the other two leave BROCA.
        const bool salvou = c.resposta && QString(c.resposta) == "Sim";
        EXPECT_EQ(Valor("select DESCRICAO from ACEC1101 where CODIGO = '00000000001'").toString(),
                  salvou ? QString(c.gravado) : QString("BROCA"))
            << (c.resposta ? c.resposta : "disabled");
        EXPECT_EQ(tela->Pending(), 0);
    }
}

// ---------------------------------------------------------------- keys

TEST_F(JanelaProduto, F3EF2AbremAListaDeProdutosDoParceiro)
{
    Abre();
    struct Caso {
        int tecla;
        const char* parceiro;   // "" cancels the search
        const char* resposta;   // the second question's answer; nullptr: not asked
        const char* sql;        // nullptr: the list editor does not open
    };
    // With F3 the question decides the filter on active products, where a null prativo counts as
    // 'S'; cancelling the partner search still lists products, without the supplier condition.
    // With F2 the question chooses between the manufacturer and supplier columns, and a cancelled
    // search ends there, with no question and no list.
    const Caso casos[] = {
        {Qt::Key_F3, "FORNECEDOR DOIS", "Sim",
         "Select Prod.* from acec1101 Prod where Coalesce(prativo,'S') = 'S' and prod.cod_fornecedor='00002'"},
        {Qt::Key_F3, "FORNECEDOR DOIS", "Não", "Select Prod.* from acec1101 Prod where prod.cod_fornecedor='00002'"},
        {Qt::Key_F3, "", "Sim", "Select Prod.* from acec1101 Prod where Coalesce(prativo,'S') = 'S' "},
        {Qt::Key_F2, "", nullptr, nullptr},
        {Qt::Key_F2, "FABRICANTE TRES", "Fabricante", "Select * from Acec1101 Where foFabricante = '00003'"},
        {Qt::Key_F2, "FORNECEDOR DOIS", "Fornecedor", "Select * from Acec1101 Where Cod_Fornecedor = '00002'"},
    };
    for (const Caso& c : casos) {
        tela->Clear();
        // Set in each round, after Clear, so that a failure reported by the screen double fails
        // the test with its text.
        tela->OnFailure = [](const QString& t) { ADD_FAILURE() << t.toStdString(); };
        EscolheParceiro(c.parceiro);
        if (c.resposta)
            tela->AnswerQuestion(c.resposta);
        QString lista;
        bool abriu = false;
        // The handler is set before the key is pressed because the list is modal and Tecla does
        // not return until it closes. It is left out when no list is expected.
        if (c.sql)
            NaJanelaModal([&](QWidget*) {
                abriu = true;
                // The statement is taken while the list is open, the moment at which it has to be
                // in force.
                lista = Q().SQLText();
            });
        Tecla(c.tecla);
        EXPECT_EQ(abriu, c.sql != nullptr) << c.parceiro;
        if (c.sql) {
            EXPECT_EQ(lista.trimmed(), QString(c.sql).trimmed());
        }
        // A leftover answer would mean that an expected question was not asked.
        EXPECT_EQ(tela->Pending(), 0) << c.parceiro;
        if (!c.resposta) {
            EXPECT_TRUE(tela->History().isEmpty()) << "nothing asked after a cancelled search";
        }
    }
}

TEST_F(JanelaProduto, AtalhosComCtrlEChamadasDosPacotes)
{
    Produto("00000000001", "BROCA", "UNIDADE_MEDIDA", "'PC'");
    Abre();
    P().CarregarProduto("00000000001");
    bGravaLog = true;
    // The empty handler is enough here: the window has to open and close, and the log tells how
    // often it did.
    NaJanelaModal([](QWidget*) {});
    Tecla(Qt::Key_T, Qt::ControlModifier);
    // Adding Shift makes it another shortcut, so the count of two lines below must come from the
    // first key alone.
    Tecla(Qt::Key_T, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(Trace().count("[MostrarControleTarefasTabela]"), 2) << "opened once (start and end lines)";
    bGravaLog = false;

    gravador->AnswerWith("Mor3Pro70", "ProRetornaComposicaoValorPlanilha", 12.5);
    Tecla(Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(tela->LastMessage(), "Valor calculado pela planilha: 12,50");
    // The size is asserted first because the next line takes element 0, which does not exist in an
    // empty list.
    ASSERT_EQ(Chamadas("Mor3Pro70", "ProRetornaComposicaoValorPlanilha").size(), 1);
    EXPECT_EQ(Chamadas("Mor3Pro70", "ProRetornaComposicaoValorPlanilha")[0].args.value(0).toString(), "00000000001");
    Tecla(Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(Chamadas("Mor3Pro70", "ProRetornaComposicaoValorPlanilha").size(), 1) << "Ctrl alone is not the spreadsheet";

    // F10 only while the main window shows its movement report
    TMenuModelo::Item* movimento = Principal().Menu.Encontrar("miPrincProdutosRelMovItem");
    ASSERT_NE(movimento, nullptr);
    // The same key is pressed with the item hidden and then shown, so the item's visibility is the
    // one thing that changes between no call and one call.
    movimento->Visivel = false;
    Tecla(Qt::Key_F10);
    EXPECT_TRUE(Chamadas("Mor3Prd70", "AbrirProdutoMovimentoItem").isEmpty());
    movimento->Visivel = true;
    Tecla(Qt::Key_F10);
    ASSERT_EQ(Chamadas("Mor3Prd70", "AbrirProdutoMovimentoItem").size(), 1);
    EXPECT_EQ(Chamadas("Mor3Prd70", "AbrirProdutoMovimentoItem")[0].args,
              (QVariantList{"00000000001", QString(), QString()}));

    // the report saves first; the units caption opens the package's window
    Q().Edit();
    Q().FieldByName("COMPLEMENTO_DESC").SetAsString("GRANDE");
    Clica("bbRelatorio");
    EXPECT_EQ(Valor("select COMPLEMENTO_DESC from ACEC1101 where CODIGO = '00000000001'").toString(), "GRANDE");
    ASSERT_EQ(Chamadas("Mor3Prd70", "AbrirRelatorioCadastroProduto").size(), 1);
    EXPECT_TRUE(Chamadas("Mor3Prd70", "AbrirRelatorioCadastroProduto")[0].args.isEmpty());
    // A label has no click of its own to trigger, so the release of the left button is sent to it
    // directly. sendEvent does not take ownership, so one event on the stack serves all the
    // captions.
    QMouseEvent clique(QEvent::MouseButtonRelease, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::LeftButton,
                       Qt::NoModifier);
    QCoreApplication::sendEvent(Controle("laMaisOpcoes"), &clique);
    ASSERT_EQ(Chamadas("Mor3Prd70", "ShowJanelaPrd").size(), 1);
    EXPECT_EQ(Chamadas("Mor3Prd70", "ShowJanelaPrd")[0].args.value(0).toString(), "fmProdutoUnidadeMedida");

    // the captions of the stock and configuration tabs that open the packages' windows
    const struct {
        const char* legenda;
        const char* pacote;
        const char* entrada;
        // Compared whole, so the number and order of the arguments count too. The last two cases
        // call the same entry and differ in the third argument: 0 for the volumes, 1 for the
        // equipment's configuration.
        QVariantList argumentos;
    } legendas[] = {
        {"laGradeCorTamanho", "Mor3Prd70", "SelecionaProdutoGrade", {"00000000001"}},
        {"laCheckList", "Mor3Out70", "SelecionaCheckList", {"00000000001"}},
        {"laNVolumes", "Mor3Pro70", "AbrirComposicao", {"00000000001", QString(), 0}},
        {"laProdutoConfiguracaoEquipamento", "Mor3Pro70", "AbrirComposicao", {"00000000001", QString(), 1}},
    };
    // the check list is the auxiliary module's own window: answered here
    gravador->AnswerWith("Mor3Out70", "SelecionaCheckList", QVariant());
    for (const auto& l : legendas) {
        // Drops the calls of the round before; two of the captions share an entry, and its count
        // would otherwise reach 2.
        gravador->Clear();
        QCoreApplication::sendEvent(Controle(l.legenda), &clique);
        ASSERT_EQ(Chamadas(l.pacote, l.entrada).size(), 1) << l.legenda;
        EXPECT_EQ(Chamadas(l.pacote, l.entrada)[0].args, l.argumentos) << l.legenda;
    }
}

// The top bar's "Local (F7)" asks the products package for the stock by location; the stock tab's button beside
// "Filial" opens the product's positions by location. Each does its own, and only that.
TEST_F(JanelaProduto, BotoesDeLocalFazemCadaUmOSeu)
{
    Produto("00000000001", "BROCA", "UNIDADE_MEDIDA", "'PC'");
    Abre();
    P().CarregarProduto("00000000001");
    // Calls recorded while the window opened and the product loaded are dropped, so the size of 1
    // belongs to the click.
    gravador->Clear();
    Clica("bbPesqLocal");
    ASSERT_EQ(Chamadas("Mor3Prd70", "PesquisaProdutoLocal").size(), 1);
    EXPECT_EQ(Chamadas("Mor3Prd70", "PesquisaProdutoLocal")[0].args, QVariantList{"00000000001"});
    gravador->Clear();
    QString aberta;
    // The title is read inside the handler, while the modal window exists; the click returns only
    // after it has closed.
    NaJanelaModal([&aberta](QWidget* w) { aberta = w->windowTitle(); });
    Clica("bbPesqEstLocal");
    EXPECT_EQ(aberta, "Posicionamento por local de estoque");
    EXPECT_TRUE(Chamadas("Mor3Prd70", "PesquisaProdutoLocal").isEmpty());
}

TEST_F(JanelaProduto, F5EntregaOCodigoFormatadoAJanelaDeTroca)
{
    Empresa("PRGRUPOPREFIXO = 'S'");
    // The code X1 does not follow the group's form, so the formatted code expected below cannot be
    // mistaken for the current one.
    Produto("X1", "BROCA", "GRUPO, UNIDADE_MEDIDA", "'001', 'PC'");
    Abre();
    P().CarregarProduto("X1");
    // the package's code change window, a stand-in that becomes the active window
    QWidget troca;
    // The object names are the link between the two windows: the product window has to find this
    // one and its three children by them. The children belong to troca and go with it.
    troca.setObjectName("fmProdutoTrocaCodigoSemModal");
    auto* layout = new QVBoxLayout(&troca);
    auto* ecod = new QLineEdit(&troca);
    ecod->setObjectName("ecod");
    auto* anterior = new QToolButton(&troca);
    anterior->setObjectName("sbAnterior");
    auto* pesq = new QToolButton(&troca);
    pesq->setObjectName("bbPesq");
    // The casts give the list a single type, which the loop needs in order to deduce it from three
    // different pointer classes.
    for (QWidget* w : {static_cast<QWidget*>(ecod), static_cast<QWidget*>(anterior), static_cast<QWidget*>(pesq)})
        layout->addWidget(w);
    gravador->Answer("Mor3Prd70", "ShowJanelaPrd", [&](QVariantList&) -> QVariant {
        troca.show();
        // Activation through the window system may come later or not at all offscreen, so the
        // active window is also set directly, before the call returns to the key's handler.
        troca.activateWindow();
        QApplication::setActiveWindow(&troca);
        return {};
    });
    Tecla(Qt::Key_F5);
    ASSERT_EQ(Chamadas("Mor3Prd70", "ShowJanelaPrd").size(), 1);
    EXPECT_EQ(Chamadas("Mor3Prd70", "ShowJanelaPrd")[0].args.value(0).toString(), "fmProdutoTrocaCodigoSemModal");
    // Group 001, a point and a number of six digits, instead of the X1 on the screen.
    EXPECT_EQ(ecod->text(), "001.000001");
    EXPECT_TRUE(anterior->isHidden());
    EXPECT_TRUE(pesq->isHidden());
    EXPECT_EQ(Q().FieldByName("CODIGO").AsString(), "X1") << "the product is loaded again";
}

// ---------------------------------------------------------------- what the tabs and header buttons load

TEST_F(JanelaProduto, NumerosDeSerieDoProdutoPeloModuloAuxiliar)
{
    // This parameter is what shows the serial numbers page selected further down.
    Empresa("PRAPLICACAO = 'C'");
    Produto("00000000001", "ROTEADOR", "UNIDADE_MEDIDA", "'UN'");
    // Both rows belong to the product and have status 'D', the one the answer below asks for, so
    // the total must be 2.
    for (const auto& [c, n] : {std::pair{1, "SN-1"}, {2, "SN-2"}})
        Executa(QString("insert into AUGC50NS (NSCODIGO, PRCODIGO, NSNUMERO, NSSTATUS) values (%1, '00000000001', '%2', 'D')")
                    .arg(c)
                    .arg(n));
    // the auxiliary module fills the dataset it is given by name
    gravador->Answer("Mor3Out70", "CarregaNumerosSerieProduto", [](QVariantList& a) -> QVariant {
        // The dataset's name is the fourth argument. The cast reaches the query's parameters,
        // which the lookup's return type need not offer.
        auto* ns = dynamic_cast<db::Query*>(dmGlobal->DataSetPorNome(a.value(3).toString()));
        // Closed first, so that Open runs the statement again with the parameters set in between.
        ns->Close();
        ns->ParamByName("PRCODIGO").SetAsString(a.value(0).toString());
        ns->ParamByName("STATUS").SetAsString("D");
        ns->Open();
        return {};
    });
    Abre();
    P().CarregarProduto("00000000001");
    // Changing to the page is what loads the numbers; the single call checked next shows that
    // loading the product did not do it as well.
    Controle<QTabWidget>("pcProduto")->setCurrentWidget(Controle("tsNumerosSerie"));
    ASSERT_EQ(Chamadas("Mor3Out70", "CarregaNumerosSerieProduto").size(), 1);
    EXPECT_EQ(Chamadas("Mor3Out70", "CarregaNumerosSerieProduto")[0].args,
              (QVariantList{"00000000001", QString(), QString(), QString("quNSProduto"), QString()}));
    // The total is counted from the dataset that the answer filled, so it also shows that the
    // window reads its result after the call.
    EXPECT_EQ(Controle<QLabel>("laTotalRegistrosNS")->text(), "Total de Registros: 2");
}

TEST_F(JanelaProduto, ListasCESTEServicoDasTabelasNacionais)
{
    Executa("insert into AFVC09IG (IGCODIGO, IGID, IGTAGCODIGO, IGTAGDESCRICAO) values (1, 'CEST', '0100100', 'AUTOPECAS')");
    Executa("insert into AFVC09IG (IGCODIGO, IGID, IGTAGCODIGO, IGTAGDESCRICAO) values (2, 'REINFTAB06', '100000001', 'LIMPEZA')");
    // The lists share one table and differ by IGID. This row belongs to neither, so a list read
    // without its filter would show more than one record.
    Executa("insert into AFVC09IG (IGCODIGO, IGID, IGTAGCODIGO, IGTAGDESCRICAO) values (3, 'NCM', '01012100', 'CAVALOS')");
    Abre();
    // The pointer is asserted because the next lines go through it.
    ASSERT_NE(fmProduto->D().quCEST, nullptr);
    EXPECT_EQ(fmProduto->D().quCEST->RecordCount(), 1);
    EXPECT_EQ(fmProduto->D().quCEST->FieldByName("IGTAGCODIGO").AsString(), "0100100");
    EXPECT_EQ(fmProduto->D().quTipoServico->FieldByName("IGTAGCODIGO").AsString(), "100000001");
}

TEST_F(JanelaProduto, ObservacaoAdicionalSalvaOProdutoEAbreANotaDele)
{
    Produto("00000000001", "BROCA", "UNIDADE_MEDIDA", "'PC'");
    Abre();
    P().CarregarProduto("00000000001");
    Q().Edit();
    Q().FieldByName("COMPLEMENTO_DESC").SetAsString("LONGA");
    QString titulo;
    // Set before the click, since the notes window is modal and the title can be read only while
    // it is open.
    NaJanelaModal([&](QWidget* w) { titulo = w->windowTitle(); });
    Clica("sbObservacao");
    // The edit was still pending at the click, so LONGA in the table shows that the product was
    // saved on the way to its note.
    EXPECT_EQ(Valor("select COMPLEMENTO_DESC from ACEC1101 where CODIGO = '00000000001'").toString(), "LONGA");
    EXPECT_EQ(titulo, "Observação Adicional") << "the product's note in the notes window";
}

} // namespace
