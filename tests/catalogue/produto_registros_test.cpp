// The simplified and the characteristic-tree registers offscreen: the user's road from the main menu, the pages
// the company parameters show, the rules that follow the record, the next code of each scheme and the commands.
#include "RegistroProduto.h"
#include "core/uSessao.h"
#include "fiscal/dmFiscal.h"
#include "products/uPesquisaProdutos.h"
#include "principal/uPrincipal.h"
#include "platform/ui/DBControls.h"
#include "products/uDmUG.h"
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <gtest/gtest.h>
#include <vector>

namespace {

// Extends the shared product fixture with the main window, for tests that go through its menu.
// Tests that never call Principal() leave fmPrincipal alone.
class Registros : public RegistroProduto {
protected:
    // The main window goes first, while the services are still the ones it ran with. The saved
    // services are put back next, and the base fixture tears down its own part last.
    void TearDown() override
    {
        delete fmPrincipal;
        ServicosPrincipal() = servicosAntes;   // what the module registered comes back
        RegistroProduto::TearDown();
    }
    // Copied when the fixture object is built, before the test body can create the main window, so
    // the copy holds the state from before the test.
    TServicosPrincipal servicosAntes = ServicosPrincipal();

public:
    // Asks the factory on every call and shows the window if it is not yet visible. The caller
    // gets a reference and must not delete it, because TearDown does that through fmPrincipal.
    TfmPrincipal& Principal()
    {
        TfmPrincipal* j = CriarFmPrincipal();
        if (!j->isVisible())
            j->show();
        return *j;
    }
    // Writes the dataset field, not the edit control, so no control is entered or left. A rule
    // that runs when a control loses focus has to be triggered separately with Sai.
    void Digita(const char* campo, const QString& texto) { Q().FieldByName(campo).SetText(texto); }
};

// ---------------------------------------------------------------- the users' roads

TEST_F(Registros, SimplificadoDoMenuDigitaPrecificaSalvaAchaENavega)
{
    ASSERT_TRUE(JanelaModuloRegistrada("TfmProdutoSimplificado"));
    // Parameters are written before the window is opened, since the pages and the code scheme
    // follow them. Changing this order would test the register with other parameters.
    Empresa("PRGRUPOPREFIXO = 'N', PRPRECOINT = 'N'");
    TfmPrincipal& principal = Principal();
    principal.Menu.Executar("miPrincProdutosCadSimples");
    ASSERT_NE(fmProdutoSimplificado, nullptr) << "the hidden item opened the register, not the notice";
    TfmProdutoSimplificado& f = *fmProdutoSimplificado;
    EXPECT_EQ(f.windowTitle(), "Cadastro de Produtos & Serviços");
    EXPECT_EQ(f.objectName(), "fmProdutoSimplificado");
    EXPECT_TRUE(f.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(Q().Active() && Q().IsEmpty());
    // The captions are compared literally, so the accelerator marks and the trailing space in the
    // first one are part of the expected value.
    EXPECT_EQ(AbasVisiveis(*C<QTabWidget>("pcProduto")), QStringList({"&Preços ", "&Impostos"}));

    Botao("bbnovo");
    // With the table still empty the sequence starts at 1, padded with zeros to eleven characters.
    Botao("sbProxReg");
    EXPECT_EQ(Q().FieldByName("CODIGO").AsString(), "00000000001");
    Digita("DESCRICAO", "CANETA AZUL");
    Digita("UNIDADE_MEDIDA", "UN");
    // The whole line of the combo is chosen, but the column keeps just the leading key: the query
    // after saving expects "4".
    C<ui::DBComboBox>("dbcbOrigem")->setCurrentText("4 - PRODUTO ACABADO COMPRADO");
    Digita("PCO_CUSTO", "80");
    Digita("MARGEM_LUCRO", "25");
    // The answer has to be prepared before the margin is left, because leaving it raises the
    // question. Choosing "Custo" applies the margin on top of the cost: 80 + 25% = 100. Taken as a
    // share of the sale price, the same 25 would give about 106.67.
    tela->AnswerQuestion("Custo", "calcular preço de venda");
    Sai("dbedMargem");
    EXPECT_DOUBLE_EQ(Q().FieldByName("PCO_VENDA").AsFloat(), 100.0);
    QCoreApplication::processEvents();
    f.grab().save(qEnvironmentVariable("MOR3_BUILD_DIR") + "/ui-produto-simplificado.png");   // for a person to look at
    Botao("bbSalvar");
    // Read back from the table, not from the form, to prove that the save reached the database.
    // The cast fixes two decimals so the text comparison does not depend on how the number is
    // stored. On failure the messages the screen showed are printed.
    ASSERT_EQ(Valor("select DESCRICAO || '|' || COM_FAB_S_FS || '|' || cast(PCO_VENDA as numeric(15, 2)) from ACEC1101 "
                    "where CODIGO = '00000000001'")
                  .toString(),
              "CANETA AZUL|4|100.00")
        << tela->MessageTexts().join("\n").toStdString();

    // LAPIS comes after CANETA both by code and by description, so the next and previous steps
    // below hold in either order.
    Produto("00000000005", "LAPIS");
    // Loading an empty code moves the form off the saved record, so finding CANETA afterwards is
    // the work of the search and not a leftover.
    P().CarregarProduto({});
    EscolheProdutoPorDescricao("CANETA");
    Botao("bbPesquisa");
    EXPECT_EQ(Q().FieldByName("CODIGO").AsString(), "00000000001");
    Botao("sbProx");
    EXPECT_EQ(Q().FieldByName("CODIGO").AsString(), "00000000005");
    Botao("sbAnt");
    EXPECT_EQ(Q().FieldByName("CODIGO").AsString(), "00000000001");
}

TEST_F(Registros, ArvoreDoMenuMaximizadaComAsPaginasEOsGanchos)
{
    Empresa("PRGRADE = 'M', PRPRECOINT = 'N'");
    Produto("000001", "PAI UM");
    // A variant's code with a high parent number. If its prefix counted, the next code would be
    // 000005; the test expects 000002, right after 000001.
    Produto("000004.0001", "VARIANTE");
    // The recording hooks are installed before the window is opened, and they append each call to
    // chamadasGanchos.
    GanchosGravando();
    TfmPrincipal& principal = Principal();
    principal.Menu.Executar("miPrincProdutosCadProduto");
    ASSERT_NE(fmProdutoArvoreCaracteristica, nullptr);
    TfmProdutoArvoreCaracteristica& f = *fmProdutoArvoreCaracteristica;
    EXPECT_EQ(f.windowTitle(), "Controle de Produtos & Serviços");
    EXPECT_TRUE(f.windowState() & Qt::WindowMaximized);
    EXPECT_EQ(AbasVisiveis(*C<QTabWidget>("pcProduto")),
              QStringList({"Informações a&dicionais", "Multiplas Caracteristicas", "&Fornecedores", "&Impostos",
                           "Contabilidade", "Preços"}));
    EXPECT_EQ(AbasVisiveis(*C<QTabWidget>("PcMultiplaCaract")),
              QStringList({"Novas Caracteristicas", "Preços", "Estoque", "Produção"}))
        << "with UGINTERNET and PRPRECOINT off the variant's web, descriptions, categories and image stay hidden";

    // Opening the window may already have called hooks, so the list is emptied to leave just the
    // calls caused by changing the page.
    chamadasGanchos.clear();
    C<QTabWidget>("pcProduto")->setCurrentWidget(C("tsMultiplasCaracteristicas"));
    EXPECT_EQ(chamadasGanchos, QStringList({"Cria-1", "Inicia"}));

    chamadasGanchos.clear();
    Botao("bbnovo");
    // A new record while the characteristics page is showing creates the hook's part again but
    // clears it, where entering the page started it.
    EXPECT_EQ(chamadasGanchos, QStringList({"Cria-1", "Limpa"}));
    Botao("sbProxReg");
    EXPECT_EQ(Q().FieldByName("CODIGO").AsString(), "000002") << "only codes without a '.' count";
    Digita("DESCRICAO", "NOVO");
    QCoreApplication::processEvents();
    f.grab().save(qEnvironmentVariable("MOR3_BUILD_DIR") + "/ui-produto-arvore.png");
    // The new record is still unsaved, so closing asks about it. "Não" lets the window close and
    // drops the record, which the count of 000002 at the end confirms.
    tela->AnswerQuestion("Não", "Deseja salvar alterações?");
    f.Close();
    // A window released with a deferred delete is destroyed when that event is delivered. No event
    // loop runs here, so the event is delivered by hand before the global is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(fmProdutoArvoreCaracteristica, nullptr) << "closing releases the window and its global";
    EXPECT_EQ(Conta("ACEC1101", "where CODIGO = '000002'"), 0);
}

// The window asks the Ocupado hook whether work is in progress. An answer of 1 must refuse the
// close, keep the window alive and explain why.
TEST_F(Registros, ArvoreRecusaFecharComOTrabalhoEmExecucao)
{
    Empresa("PRGRADE = 'M'");
    GanchosArvore().Ocupado = [] { return 1; };
    TfmProdutoArvoreCaracteristica& f = AbreArvore();
    f.Close();
    EXPECT_NE(fmProdutoArvoreCaracteristica, nullptr);
    EXPECT_EQ(tela->LastMessage(), "Inserção de caracteristica em execução.\rNão é possível fechar a tela.");
    // Back to idle, so that the busy answer does not also refuse a later close.
    GanchosArvore().Ocupado = [] { return 0; };
}

// ---------------------------------------------------------------- parameters

struct CasoPaginaRegistro {
    const char* nome;
    // Picks the window under test: true opens the characteristic tree, false the simplified
    // register.
    bool arvore;
    // Assignments handed unchanged to Empresa, so this must be written as a comma-separated list
    // of column = value.
    const char* atribuicao;
    // Names of widgets, which may be tab pages or plain controls such as a label or a button; the
    // test finds out which by itself.
    std::vector<const char*> mostrados;
    std::vector<const char*> ocultos;
};

// Derives from the base fixture and not from Registros, because these cases open the registers
// directly and need no main window.
class PaginasRegistro : public RegistroProduto, public ::testing::WithParamInterface<CasoPaginaRegistro> {};

TEST_P(PaginasRegistro, SeguemOsParametros)
{
    const CasoPaginaRegistro& c = GetParam();
    Empresa(c.atribuicao);
    if (c.arvore)
        AbreArvore();
    else
        AbreSimplificado();
    // Tells whether the parameters left a widget available to the user, not whether it is on
    // screen right now. A name that finds no widget counts as not visible.
    auto visivel = [&](const char* nome) {
        QWidget* w = C(nome);
        if (!w)
            return false;
        // A page that is not the current one is hidden by its tab widget even when its tab can be
        // clicked, so for pages the tab's own visibility is asked. All tab widgets are tried
        // because the variant's pages sit in a nested one; indexOf gives -1 where the page does
        // not belong.
        for (auto* abas : Janela()->findChildren<QTabWidget*>())
            if (const int i = abas->indexOf(w); i >= 0)
                return abas->isTabVisible(i);
        // isHidden reports whether the control itself was hidden. isVisible would also be false
        // for a control on a page that is not current, and would fail cases that are right.
        return !w->isHidden();
    };
    for (const char* n : c.mostrados)
        EXPECT_TRUE(visivel(n)) << n;
    for (const char* n : c.ocultos)
        EXPECT_FALSE(visivel(n)) << n;
}

// Each case gives the parameters and the names they must show or hide. The two tree cases with
// PRAPLICACAO = 'C' are a pair: PRCADASTRO = 'N' hides the location controls and '5' shows them.
// The case name becomes part of the test's name, so it must be unique and made of letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(
    Casos, PaginasRegistro,
    ::testing::Values(
        CasoPaginaRegistro{"equipamento_simplificado", false, "PRAPLICACAO = 'C'", {"tsConfiguracao", "tsNumerosSerie"}, {}},
        CasoPaginaRegistro{"equipamento_arvore",
                   true,
                   "PRGRADE = 'M', PRAPLICACAO = 'C', PRCADASTRO = 'N'",
                   {"tsConfiguracao"},
                   {"dblcLocalizacao", "laLocalizacao", "bbPesqLocal"}},
        CasoPaginaRegistro{"equipamento_modelo_proprio", true, "PRGRADE = 'M', PRAPLICACAO = 'C', PRCADASTRO = '5'",
                   {"dblcLocalizacao", "laLocalizacao", "bbPesqLocal"}, {}},
        CasoPaginaRegistro{"internacional_e_imagens", false, "PRPRECOINT = '2'", {"tsPrecoInternacional", "tsImagem"}, {}},
        CasoPaginaRegistro{"imagens_arvore", true, "PRGRADE = 'M', PRPRECOINT = 'I'", {"tsImagem", "tsImagemFilho"}, {}},
        CasoPaginaRegistro{"faixa_de_preco", false, "PRCADASTRO = 'X'", {"tsFaixaPreco"}, {}},
        CasoPaginaRegistro{"internet", false, "UGINTERNET = 'S'", {"tsInternet", "TsCategorias"},
                   {"tsCaracteristicaPadrao", "tsCaracteristicaManual"}},
        CasoPaginaRegistro{"internet_arvore", true, "PRGRADE = 'M', UGINTERNET = 'S'", {"tsInternetFilho", "TsCategoriasFilho"},
                   {}},
        CasoPaginaRegistro{"aplicacao_arvore", true, "PRGRADE = 'M', PRAPLICACAO = 'S'", {"tsAplicacao", "tsSimilaridade"}, {}}),
    [](const auto& i) { return std::string(i.param.nome); });

TEST_F(Registros, MarcaRenomeiaAColecaoDaArvore)
{
    Empresa("PRGRADE = 'M', PRMARCA = 'S'");
    AbreArvore();
    EXPECT_EQ(C<QLabel>("laColecao")->text(), "Marca");
}

TEST_F(Registros, LayoutSalvoMostraUmaPaginaQueNuncaAparece)
{
    Empresa("UGDRAVECONTROL = 'S'");
    TfmProdutoSimplificado& f = AbreSimplificado();
    QTabWidget& abas = *C<QTabWidget>("pcProduto");
    // The simplified register keeps the suppliers page hidden by its own rules, so if it is
    // visible after reopening, that can come only from the saved layout.
    abas.setTabVisible(abas.indexOf(C("tsFornecedores")), true);
    ASSERT_TRUE(dm->SalvarConfiguracaoJanela(&f, false, false));
    // The window is destroyed and built again so the layout is really read back, not just still
    // set on the same object.
    delete fmProdutoSimplificado;
    AbreSimplificado();
    QTabWidget& novas = *C<QTabWidget>("pcProduto");
    EXPECT_TRUE(novas.isTabVisible(novas.indexOf(C("tsFornecedores"))));
    // The stock page was not touched before saving and must stay hidden: restoring the layout does
    // not show every page.
    EXPECT_FALSE(novas.isTabVisible(novas.indexOf(C("tsEstoque"))));
}

// ---------------------------------------------------------------- the record

TEST_F(Registros, ArvoreMostraAComposicaoEAMoedaLidaUmaVez)
{
    Empresa("PRGRADE = 'M'");
    // the fixture's currency "02" is the dollar (the column holds two characters)
    Produto("000001", "PAI", "PCO_MDO, PCO_CUSTO, MOMOEDA", "30, 100, '02'");
    // Same currency as the first product but PCO_MDO is 0, so the composition label must disappear
    // while the currency stays the same.
    Produto("000002", "OUTRO", "PCO_MDO, PCO_CUSTO, MOMOEDA", "0, 100, '02'");
    AbreArvore();
    P().CarregarProduto("000001");
    EXPECT_FALSE(C<QLabel>("laPrecoComposicao")->isHidden());
    // The composition is the cost less PCO_MDO: 100 - 30 = 70, written with a decimal comma.
    EXPECT_EQ(C<QLabel>("laPrecoComposicao")->text(), "Composição:70,00");
    EXPECT_EQ(C<QLabel>("laDescricaoMoedaFilho")->text(), "DOLAR");
    // The count is taken after the first load, so the check below measures only what the second
    // product adds.
    const int leituras = Comandos().LeiturasMoeda();
    Q().Edit();
    Q().FieldByName("PCO_CUSTO").SetAsFloat(120);
    P().CarregarProduto("000002");
    EXPECT_EQ(Comandos().LeiturasMoeda(), leituras) << "the same currency is not read again";
    EXPECT_TRUE(C<QLabel>("laPrecoComposicao")->isHidden());
}

// ---------------------------------------------------------------- codes

struct CasoCodigoRegistro {
    const char* nome;
    bool arvore;
    const char* atribuicao;
    // Products already stored before the button is pressed, inserted in this order.
    std::vector<const char*> codigos;
    const char* esperado;
};

class CodigosRegistro : public RegistroProduto, public ::testing::WithParamInterface<CasoCodigoRegistro> {};

TEST_P(CodigosRegistro, ProcurarUltimoCodigo)
{
    const CasoCodigoRegistro& c = GetParam();
    Empresa(c.atribuicao);
    // The products exist before the window opens, so the code search sees them all.
    for (const char* codigo : c.codigos)
        Produto(codigo, QString("P") + codigo);
    if (c.arvore)
        AbreArvore();
    else
        AbreSimplificado();
    Botao("sbProxReg");
    EXPECT_EQ(Q().State(), db::DataSetState::dsInsert);
    EXPECT_EQ(Q().FieldByName("CODIGO").AsString(), c.esperado);
}

// Each scheme keeps its own width: four digits go from 0005 to 0006, six from 000007 to 000008. In
// "lacuna" the codes 1, 2 and 4 give 3, the first gap, and not 5. In the tree 000004.0001 is
// passed over, so 000001 leads to 000002.
INSTANTIATE_TEST_SUITE_P(
    Casos, CodigosRegistro,
    ::testing::Values(
        CasoCodigoRegistro{"quatro", false, "PRGRUPOPREFIXO = '4'", {"0001", "0002", "0003", "0004", "0005"}, "0006"},
        CasoCodigoRegistro{"seis", false, "PRGRUPOPREFIXO = 'M'", {"000007"}, "000008"},
        CasoCodigoRegistro{"lacuna", false, "PRGRUPOPREFIXO = 'L'", {"00000000001", "00000000002", "00000000004"},
                   "00000000003"},
        CasoCodigoRegistro{"arvore_seis", true, "PRGRADE = 'M'", {"000001", "000004.0001"}, "000002"}),
    [](const auto& i) { return std::string(i.param.nome); });

// With 9999 taken, adding one no longer fits in four digits. The test fixes no particular code; it
// asks for four characters that no product uses.
TEST_F(Registros, QuatroDigitosComOUltimoTomadoDaUmCodigoLivre)
{
    Empresa("PRGRUPOPREFIXO = '4'");
    Produto("0001", "UM");
    Produto("9999", "ULTIMO");
    AbreSimplificado();
    Botao("sbProxReg");
    const QString codigo = Q().FieldByName("CODIGO").AsString();
    EXPECT_EQ(codigo.size(), 4);
    EXPECT_EQ(Conta("ACEC1101", "where CODIGO = '" + codigo + "'"), 0) << codigo.toStdString();
}

TEST_F(Registros, CodigoDeIntegracaoDaEmpresa53)
{
    Empresa("PRGRADE = 'M', UGESPECIFICOEMPRESA = 53");
    // The three integration codes tell the ways of finding the greatest apart. As text '9' would
    // beat '120', and 'AB' is not a number at all; the expected 121 comes from comparing 9 and 120
    // as numbers.
    Produto("000009", "NOVE", "PRCODIGOINTEGRACAO", "'9'");
    Produto("000120", "CENTO E VINTE", "PRCODIGOINTEGRACAO", "'120'");
    Produto("000077", "LETRAS", "PRCODIGOINTEGRACAO", "'AB'");
    AbreArvore();
    // typed: the code follows it
    Botao("bbnovo");
    // An integration code already typed is used as it stands, without a question, and the product
    // code is that value with a "P" after it.
    Q().FieldByName("PRCODIGOINTEGRACAO").SetAsString("120");
    Botao("sbProxReg");
    EXPECT_EQ(Q().FieldByName("CODIGO").AsString(), "120P");
    // "Manual": nothing, the record still being typed
    Q().Cancel();
    tela->AnswerQuestion("Manual", "Código incremental não informado.");
    Botao("sbProxReg");
    EXPECT_EQ(Q().State(), db::DataSetState::dsInsert);
    EXPECT_TRUE(Q().FieldByName("CODIGO").AsString().isEmpty());
    // "Automático": the greatest code made of digits, as a number
    tela->AnswerQuestion("Automático", "Deseja informar manualmente ou automaticamente?");
    // Pressed again on the record that "Manual" left in insertion with no integration code, so the
    // question comes up once more and is now answered the other way.
    Botao("sbProxReg");
    EXPECT_EQ(Q().FieldByName("PRCODIGOINTEGRACAO").AsString(), "121");
    EXPECT_EQ(Q().FieldByName("CODIGO").AsString(), "121P");
}

// The button must leave the product being edited and open an insertion with the next code, 3 + 1 =
// 4. The stored description is read at the end to show that product 3 was not overwritten.
TEST_F(Registros, ProcurarUltimoCodigoNumProdutoEmEdicaoComecaUmNovo)
{
    Empresa("PRGRUPOPREFIXO = 'N'");
    Produto("00000000003", "TRES");
    AbreSimplificado();
    P().CarregarProduto("00000000003");
    Q().Edit();
    Botao("sbProxReg");
    EXPECT_EQ(Q().State(), db::DataSetState::dsInsert);
    EXPECT_EQ(Q().FieldByName("CODIGO").AsString(), "00000000004");
    EXPECT_EQ(Valor("select DESCRICAO from ACEC1101 where CODIGO = '00000000003'").toString(), "TRES");
}

// ---------------------------------------------------------------- commands

TEST_F(Registros, ItemNumeraSoOsCodigosDeLetraENumeros)
{
    EXPECT_EQ(TProdutoComandos::CodigoItem(), "I1");
    Produto("I7", "SETE");
    Produto("I12", "DOZE");
    Produto("INOX01", "INOX");
    EXPECT_EQ(TProdutoComandos::CodigoItem(), "I13");
    Empresa("PRAPLICACAO = 'C'");
    AbreSimplificado();
    // With PRAPLICACAO = 'C' the new button asks what kind of record to start, and "Item" takes
    // the same numbering checked above.
    tela->AnswerQuestion("Item", "Deseja efetuar um Novo Cadastro?");
    Botao("bbnovo");
    EXPECT_EQ(Q().FieldByName("CODIGO").AsString(), "I13");
}

TEST_F(Registros, CodigoExistenteAbreOProdutoSoComPRABRECODIGO)
{
    Produto("00000000007", "EXISTE");
    // Both values go through the same steps, each with a window of its own, because the parameter
    // is written before the window is opened.
    for (const char* abre : {"S", "N"}) {
        SCOPED_TRACE(abre);
        Empresa(QString("PRABRECODIGO = '%1'").arg(abre));
        AbreSimplificado();
        P().CarregarProduto({});
        Botao("bbnovo");
        C<QLineEdit>("dbedCodigo")->setText("00000000007");
        // Setting the text does not leave the field; the search for an existing code happens on
        // exit.
        Sai("dbedCodigo");
        if (QString(abre) == "S") {
            EXPECT_EQ(Q().State(), db::DataSetState::dsBrowse);
            EXPECT_EQ(Q().FieldByName("DESCRICAO").AsString(), "EXISTE");
        } else {
            // With 'N' the typed code does not open the product and the new record stays in
            // insertion.
            EXPECT_EQ(Q().State(), db::DataSetState::dsInsert);
        }
        // Ends the insertion that 'N' leaves open before the window is deleted, so the next pass
        // starts clean.
        Q().Cancel();
        delete fmProdutoSimplificado;
    }
}

// By integration the order is 000002 (5), 000001 (6), 000003 (9). Forward from 000002 gives
// 000001, which follows the integration. Back from 000003 gives 000002, the previous product code;
// by integration it would have been 000001.
TEST_F(Registros, NavegacaoDaArvoreDa53SegueAIntegracaoSoParaFrente)
{
    Empresa("PRGRADE = 'M', UGESPECIFICOEMPRESA = 53");
    Produto("000001", "UM", "PRCODIGOINTEGRACAO", "'6'");
    Produto("000002", "DOIS", "PRCODIGOINTEGRACAO", "'5'");
    Produto("000003", "TRES", "PRCODIGOINTEGRACAO", "'9'");
    AbreArvore();
    P().CarregarProduto("000002");
    Botao("sbProx");
    EXPECT_EQ(Q().FieldByName("CODIGO").AsString(), "000001");
    P().CarregarProduto("000003");
    Botao("sbAnt");
    EXPECT_EQ(Q().FieldByName("CODIGO").AsString(), "000002");
}

TEST_F(Registros, SetasPorCodigoNosDoisSentidos)
{
    Empresa("UGSETAS = 'S'");
    // The descriptions run against the codes, ABACAXI before ZEBRA, so moving forward from
    // 00000000001 to 00000000002 can only be the order by code.
    Produto("00000000001", "ZEBRA");
    Produto("00000000002", "ABACAXI");
    AbreSimplificado();
    P().CarregarProduto("00000000001");
    tela->AnswerQuestion("Código", "próximo registro por código ou descrição");
    Botao("sbProx");
    EXPECT_EQ(Q().FieldByName("CODIGO").AsString(), "00000000002");
    // The order is asked on every press of an arrow, so the answer is prepared again for the
    // second one.
    tela->AnswerQuestion("Código", "próximo registro por código ou descrição");
    Botao("sbAnt");
    EXPECT_EQ(Q().FieldByName("CODIGO").AsString(), "00000000001");
}

TEST_F(Registros, SalvarNaArvoreDescartaAVarianteEmInclusao)
{
    Empresa("PRGRADE = 'M'");
    Produto("000001", "PAI", "UNIDADE_MEDIDA", "'UN'");
    AbreArvore();
    P().CarregarProduto("000001");
    DmUG->CarregarProdutoCaract("000001");
    // Leaves a variant in insertion in the separate variants dataset. Saving the parent must
    // cancel it: the dataset returns to browsing and no row with the variant's code is written.
    DmUG->quProdutosCaract.Append();
    DmUG->quProdutosCaract.FieldByName("CODIGO").SetAsString("000001.0001");
    Botao("bbSalvar");
    EXPECT_EQ(DmUG->quProdutosCaract.State(), db::DataSetState::dsBrowse);
    EXPECT_EQ(Conta("ACEC1101", "where CODIGO = '000001.0001'"), 0);
}

TEST_F(Registros, TravaDeContratoRecusaEmEdicaoEAbreAObservacaoNavegando)
{
    Empresa("PRAPLICACAO = 'C'");
    Produto("000030", "EQUIPAMENTO", "PRGERANS", "'Ú'");
    Executa("insert into AUGC50NS (NSCODIGO, PRCODIGO, NSNUMERO, NSSTATUS, ACCODIGO) values (1, '000030', 'NS1', 'D', 5)");
    AbreSimplificado();
    P().CarregarProduto("000030");
    Q().Edit();
    // Answers the package call by opening dmFiscal's serial number query on the row inserted
    // above. The query is closed before its SQL is changed and then opened again, and the 1 is
    // what the caller receives.
    gravador->Answer("Mor3Out70", "CarregaNumerosSerieProduto", [](QVariantList&) {
        dmFiscal()->quNSProduto.Close();
        dmFiscal()->quNSProduto.SQL = QStringList{"select * from AUGC50NS where PRCODIGO = '000030'"};
        dmFiscal()->quNSProduto.Open();
        return QVariant(1);
    });
    Botao("sbObservacao");
    EXPECT_EQ(tela->LastMessage(),
              "Aviso: operação abortada.\rProduto \"EQUIPAMENTO\" \r\nnão pode ser alterado por estar em Contrato.");
    EXPECT_EQ(Q().State(), db::DataSetState::dsEdit) << "nothing saved";
    Q().Cancel();
    tela->Clear();
    // Out of editing, the button opens a modal window, which would hold the test until closed. The
    // handler is registered before the click and has nothing to do inside the window.
    NaJanelaModal([](QWidget*) {});
    Botao("sbObservacao");
    EXPECT_FALSE(tela->LastMessage().contains("Contrato"));
}

TEST_F(Registros, TeclasDoRegistro)
{
    Produto("00000000001", "CANETA");
    AbreSimplificado();
    P().CarregarProduto("00000000001");
    // Ctrl+Shift+P: the spreadsheet's value
    gravador->AnswerWith("Mor3Pro70", "ProRetornaComposicaoValorPlanilha", 1234.5);
    Aperta(Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(tela->LastMessage(), "Valor calculado pela planilha: 1.234,50");
    // F10 waits for the report's item to be visible
    TMenuModelo::Item* relatorio = Principal().Menu.Encontrar("miPrincProdutosRelMovItem");
    ASSERT_NE(relatorio, nullptr);
    relatorio->Visivel = false;
    Aperta(Qt::Key_F10);
    EXPECT_TRUE(Chamadas("Mor3Prd70", "AbrirProdutoMovimentoItem").isEmpty());
    relatorio->Visivel = true;
    Aperta(Qt::Key_F10);
    // Exactly one call after two presses: the first, with the item hidden, added none.
    EXPECT_EQ(Chamadas("Mor3Prd70", "AbrirProdutoMovimentoItem").size(), 1);
    // Ctrl+Shift+T is not Ctrl+T; Shift+F9 is F9
    tela->Clear();
    Aperta(Qt::Key_T, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_TRUE(tela->History().isEmpty());
    EscolheProduto("00000000001");
    Aperta(Qt::Key_F9, Qt::ShiftModifier);
    EXPECT_EQ(Q().FieldByName("CODIGO").AsString(), "00000000001");
    // "Efetua Balanço do Item" and "Pesquisa Por Item ou Análise" act on the product even on hidden pages
    tela->AnswerQuestion("Sim", "balanço do Produto \"CANETA\" ?");
    Botao("SBBal");
    EXPECT_EQ(Chamadas("Mor3Prd70", "ShowJanelaPrd").size(), 1);
    tela->AnswerQuestion("Movimento", "movimento por item ou análise");
    Botao("bbPesqDetalhada");
    const auto movimento = Chamadas("Mor3Prd70", "SelecionaMovimentoItem");
    // Stops here if the call was not made once, since the lines below index the list.
    ASSERT_EQ(movimento.size(), 1);
    EXPECT_EQ(movimento[0].args.value(0).toString(), "00000000001");
    // The period offered runs from one month before today to today, passed as text with a
    // two-digit year.
    EXPECT_EQ(movimento[0].args.value(1).toString(), QDate::currentDate().addMonths(-1).toString("dd/MM/yy"));
    EXPECT_EQ(movimento[0].args.value(2).toString(), QDate::currentDate().toString("dd/MM/yy"));
}

struct CasoLink {
    const char* legenda;
    const char* pacote;
    const char* entrada;
    const char* primeiro;   // the first argument passed ("" = the product's code)
};

TEST_F(Registros, LegendasChamamOsPacotes)
{
    Produto("00000000001", "CANETA");
    AbreSimplificado();
    P().CarregarProduto("00000000001");
    for (const CasoLink& c : std::vector<CasoLink>{
             {"laMaisOpcoes", "Mor3Prd70", "ShowJanelaPrd", "fmProdutoUnidadeMedida"},
             {"Label116", "Mor3Prd70", "ShowJanelaPrd", "fmProdutoTipo"},
             {"Label98", "Mor3Pro70", "AbrirDesempenhoProduto", ""},
             {"Label109", "Mor3Pro70", "AbrirFases", ""},
             {"laNSProd", "Mor3Out70", "AbreNumeroSerie", ""},
             {"laGradeCorTamanho", "Mor3Prd70", "SelecionaProdutoGrade", ""},
             {"laCheckList", "Mor3Out70", "SelecionaCheckList", ""}}) {
        SCOPED_TRACE(c.legenda);
        // Forgets the calls of the previous caption, so the count of one belongs to this caption
        // alone.
        gravador->Clear();
        gravador->AnswerWith(c.pacote, c.entrada, QVariant());   // the package's own window stays shut
        CliqueEm(C(c.legenda));
        const auto chamadas = Chamadas(c.pacote, c.entrada);
        ASSERT_EQ(chamadas.size(), 1);
        EXPECT_EQ(chamadas[0].args.value(0).toString(), *c.primeiro ? QString(c.primeiro) : QString("00000000001"));
    }
}

TEST_F(Registros, ComposicaoDoEquipamentoLevaOPrimeiroNumeroDeSerie)
{
    Empresa("PRAPLICACAO = 'C'");
    Produto("000030", "EQUIPAMENTO", "PRGERANS", "'Ú'");
    Executa("insert into AUGC50NS (NSCODIGO, PRCODIGO, NSNUMERO, NSSTATUS) values (7, '000030', 'NS1', 'D')");
    AbreSimplificado();
    P().CarregarProduto("000030");
    gravador->AnswerWith("Mor3Pro70", "AbrirComposicao", QVariant());
    CliqueEm(C("Label108"));
    const auto chamadas = Chamadas("Mor3Pro70", "AbrirComposicao");
    ASSERT_EQ(chamadas.size(), 1);
    // The package receives the product code, the serial number NS1 found for it, and true.
    EXPECT_EQ(chamadas[0].args, (QVariantList{"000030", "NS1", true}));
}

TEST_F(Registros, F3SemFornecedorListaSoOsAtivos)
{
    Produto("00000000001", "ATIVO", "PRATIVO", "'S'");
    // Saved without PRATIVO, and still expected in the list: hiding inactive items removes the
    // ones marked 'N', not those with no mark.
    Produto("00000000002", "SEM MARCA");
    Produto("00000000003", "INATIVO", "PRATIVO", "'N'");
    AbreSimplificado();
    // An empty choice in the partner picker leaves F3 without a supplier, so the list is not
    // narrowed by one.
    EscolheParceiro("");
    tela->AnswerQuestion("Sim", "Deseja Ocultar Itens Inativos?");
    QStringList listados;
    // Runs while the list window is open and copies the codes from the query behind it. It must be
    // registered before F3, which does not return until that window closes.
    NaJanelaModal([&listados](QWidget*) {
        db::Query& q = dmProdutos()->quProdutos;
        for (q.First(); !q.Eof(); q.Next())
            listados << q.FieldByName("CODIGO").AsString();
    });
    Aperta(Qt::Key_F3);
    EXPECT_EQ(listados, QStringList({"00000000001", "00000000002"}));
}

TEST_F(Registros, RecusasDeTipoDosPickers)
{
    AbreSimplificado();
    P().CarregarProduto({});
    Botao("bbnovo");
    // A partner of the wrong type must be refused with a message and leave the field empty, not
    // just warn.
    EscolheParceiro("CLIENTE DOZE");
    Botao("sbPesqFornec");
    EXPECT_EQ(tela->LastMessage(), "Prestador selecionado não é do tipo Fornecedor");
    EXPECT_TRUE(Q().FieldByName("COD_FORNECEDOR").AsString().isEmpty());
    // This partner is a supplier but not a manufacturer, so the manufacturer button refuses it
    // with its own message.
    EscolheParceiro("FORNECEDOR DEZ");
    Botao("sbFabricante");
    EXPECT_EQ(tela->LastMessage(), "Fornecedor não é do tipo fabricante!");
    EXPECT_TRUE(Q().FieldByName("FOFABRICANTE").AsString().isEmpty());
    // The accepted case: after the refusals, a partner of the right type still fills the field
    // with its code, zeros included.
    EscolheParceiro("IMPORTADORA TREZE");
    Botao("sbPesqFornec");
    EXPECT_EQ(Q().FieldByName("COD_FORNECEDOR").AsString(), "00013");
}

} // namespace
