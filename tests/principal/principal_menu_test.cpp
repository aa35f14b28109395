// The main menu drawn from its table, the routes that run an item, and the report and access rules.
#include "principal_fixture.h"
#include "principal/uEmpresaProcessada.h"
#include "core/uJanelasModulo.h"
#include "catalogue/uProduto.h"
#include "sales/uVendas.h"
#include "principal/uMenuPrincipal.h"
#include "admin/uPermissaoMenu.h"
#include "partners/dmParceiros.h"
#include "partners/uClienteCadastro.h"
#include "partners/uPesquisaCliente.h"
#include "platform/ui/Edits.h"
#include "platform/ui/DBGrid.h"
#include "search/uPesquisaFornecedor.h"
#include "schema/upgrade/uAtualizacao.h"
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QRadioButton>
#include <memory>
#include <QMenu>
#include <QMenuBar>
#include <map>
#include <string>
#include <QCoreApplication>
#include <QPushButton>
#include <QEvent>
#include <QList>
#include <QString>
#include <QTimer>
#include <QStringList>
#include <QVariantList>

namespace {

// A stand-in window of the module, one class per number.
template <int N>
class JanelaTeste : public ui::Form {
public:
    // Static inline gives each N its own counter, which lives for the whole run of the test
    // program. A test that counts creations has to set it back to 0 first.
    JanelaTeste() : ui::Form(QString("fmTeste%1").arg(N)) { ++criadas; }
    static inline int criadas = 0;
};
// These globals are handed to RegistrarJanelaModulo. Opening the registered class fills the
// pointer and freeing the window sets it back to null, so a non-null pointer tells a test which
// window was opened.
JanelaTeste<1>* fmTeste1 = nullptr;
JanelaTeste<2>* fmTeste2 = nullptr;

// Counts the items below pai at all depths by recursion, sub-menus included. A menu with two
// items, one of which holds three more, gives (1 + 3) + (1 + 0) = 5.
int Descendentes(TMenuModelo& m, const QString& pai)
{
    int n = 0;
    for (TMenuModelo::Item* f : m.Filhos(pai))
        n += 1 + Descendentes(m, f->Nome);
    return n;
}

using MenuTeste = PrincipalTeste;

// Compares the model with fixed counts first, then walks the table row by row against both the
// model and the drawn actions, and last checks a few samples word for word.
TEST_F(MenuTeste, DezesseteMenusComSeusItensNomeadosELegendadosComoATabela)
{
    TfmPrincipal& j = Janela();
    // The numbers count all descendants, not just direct children, so adding or removing a table
    // row at any depth means changing the count of its top menu. Looking up a top menu that is not
    // listed here throws and fails the test.
    const std::map<QString, int> itensPorMenu = {
        {"miPrincProdutos", 42},    {"miPrincATec", 28},        {"miPrincTrans", 19},  {"miPrincFaturamento", 42},
        {"miPrincCliente", 16},     {"miPrincFornecedores", 22}, {"miPrincCPag", 12},   {"miPrincCRec", 15},
        {"miPrincFCaixa", 16},      {"miPrincProducao", 20},     {"miPrincLFiscal", 21}, {"miPrincContabilidade", 20},
        {"miPrincPatrimonio", 20},  {"miPrincRH", 35},           {"miPrincLojaVirtual", 3}, {"miPrincOutros", 63},
        {"miPrincAjuda1", 7}};
    // An empty parent name selects the top menus, the same empty Pai that the Fornecedores sample
    // further down expects.
    const QList<TMenuModelo::Item*> topos = j.Menu.Filhos(QString());
    ASSERT_EQ(topos.size(), 17);
    for (TMenuModelo::Item* t : topos)
        EXPECT_EQ(Descendentes(j.Menu, t->Nome), itensPorMenu.at(t->Nome)) << t->Nome.toStdString();
    // Fornecedores: 25 in the table, the three quotation variants taken out for every customer but 21
    EXPECT_EQ(j.Menu.Encontrar("MiCotacaoPadrao")->Retirado, true);

    // the drawn bar: one action per item, named and captioned as the model, in creation order
    ASSERT_NE(j.menuBar(), nullptr);
    EXPECT_EQ(j.menuBar()->objectName(), "mmPrincipal");
    QStringList topoDesenhado;
    for (QAction* a : j.menuBar()->actions())
        topoDesenhado << a->objectName();
    EXPECT_EQ(topoDesenhado.size(), 17);
    EXPECT_EQ(topoDesenhado.first(), "miPrincProdutos");
    EXPECT_EQ(topoDesenhado.last(), "miPrincAjuda1");
    int indice = 0;
    for (const ItemMenuPrincipal& linha : TabelaMenuPrincipal()) {
        // The index is checked before retired items are skipped, so a retired row still uses up
        // its creation number and the rows after it do not shift.
        EXPECT_EQ(j.Menu.IndiceComponente(linha.nome), indice++);
        const TMenuModelo::Item* i = j.Menu.Encontrar(linha.nome);
        ASSERT_NE(i, nullptr);
        // A retired item stays findable in the model, but its action is not looked at.
        if (i->Retirado)
            continue;
        QAction* a = j.Acao(linha.nome);
        ASSERT_NE(a, nullptr) << linha.nome;
        EXPECT_EQ(a->objectName(), QString(linha.nome));
        EXPECT_EQ(a->text(), i->Caption);
    }
    // Captions are compared exactly: a doubled ampersand is drawn as one, a single one marks the
    // shortcut letter, and the trailing or doubled spaces belong to the text.
    const struct {
        const char* nome;
        const char* caption;
        const char* pai;
    } amostras[] = {
        {"miPrincFaturamentoPedido", "Pedido Vendas && Orçamento", "miPrincFaturamento"},
        {"miPrincFornecedores", "For&necedores", ""},
        {"miPrincOutrosConfiguraOSVia2", "Configurar 2º Via Ordem de Serviço ", "miPrincOutroConfiguraImpresso"},
        {"MiCaractGradePadrao1", "MiCaractGradePadrao", "MiCadCaracteristicas"},
        {"miPrincLfiscalDraveCreator", "DraveCreator", "miPrincLFiscal"},
        {"miPrincRHFolhaResgata", "Resgatar  Folha", "miPrincRHManutencao"},
        {"miAjudaSobre", "Sobre o Morvanto 3", "miPrincAjuda1"},
    };
    for (const auto& s : amostras) {
        const TMenuModelo::Item* i = j.Menu.Encontrar(s.nome);
        ASSERT_NE(i, nullptr) << s.nome;
        EXPECT_EQ(i->Caption, QString::fromUtf8(s.caption));
        EXPECT_EQ(i->Pai, QString(s.pai));
    }
    // top hints, hidden items at creation and the report-tool trio
    EXPECT_EQ(j.Menu.Encontrar("miPrincFCaixa")->Hint, "Fluxo Caixa");
    EXPECT_EQ(j.Menu.Encontrar("miPrincOutros")->Hint, "");
    EXPECT_FALSE(j.Menu.Encontrar("miPrincLojaVirtual")->Visivel);
    // Visibility is checked in the model and again on the drawn action, since the action has to
    // follow the model's flag.
    EXPECT_FALSE(j.Acao("miPrincLojaVirtual")->isVisible());
    EXPECT_FALSE(j.Menu.Encontrar("miPrincClienteCadSimples")->Visivel);
    EXPECT_FALSE(j.Menu.Encontrar("miPrincProdDravePreview")->Visivel);
    EXPECT_TRUE(j.Menu.Encontrar("miPrincRHDravePreviewLinha")->Visivel);
    // A separator is a model item like the others, with its own name and visibility, but it is
    // drawn as a separator action.
    EXPECT_TRUE(j.Acao("miPrincRHDravePreviewLinha")->isSeparator());
}

TEST_F(MenuTeste, BotoesDaBarraComOsNomesDasPermissoes)
{
    TfmPrincipal& j = Janela();
    const char* const treze[] = {"ttProdutos", "ttVendas", "ttCompras", "ttNotaFiscal", "ttClientes",
                                 "ttFornecedores", "ttPesquisaSaida", "ttPesquisaEntrada", "ttPagar",
                                 "ttFluxoCaixa", "ttreceber", "ttCheq", "ttLFMov"};
    for (const char* b : treze) {
        ASSERT_NE(j.Menu.EncontrarBotao(b), nullptr) << b;
        ASSERT_NE(j.Acao(b), nullptr) << b;
        EXPECT_TRUE(j.Acao(b)->isVisible()) << b;
    }
    // The bar holds more buttons than the thirteen named above. The others, such as ttAgenda,
    // exist in the model even when they are not shown.
    EXPECT_EQ(j.Menu.Botoes().size(), 24);
    EXPECT_EQ(j.Acao("ttVendas")->text(), "Venda");
    EXPECT_FALSE(j.Acao("ttAgenda")->isVisible());
    // Triggering the drawn action, not the model, shows that the action is connected to its
    // command, which ends in one recorded call to the sibling package.
    j.Acao("ttCompras")->trigger();
    EXPECT_EQ(Chamadas("Mor3For70", "ShowJanelaFor").size(), 1);
}

// Every toolbar link names an item the model has, so refusing that item reaches its button too.
TEST_F(MenuTeste, CadaLigacaoDaBarraNomeiaUmItemDoMenuERecusarDesabilitaOBotao)
{
    TfmPrincipal& j = Janela();
    // Links are held in two places: this list, where one button may name several items, and the
    // single Item of a model button. Both are checked, because a misspelt name in either would cut
    // the button off from the permission of its item.
    for (const BotaoPermissao& b : BotoesBarraPermissao()) {
        for (const char* item : b.itens) {
            EXPECT_NE(j.Menu.Encontrar(item), nullptr) << b.nome << " -> " << item;
        }
    }
    for (TMenuModelo::Botao* b : j.Menu.Botoes()) {
        // A button with an empty Item is not tied to the menu and has nothing to look up.
        if (!b->Item.isEmpty()) {
            EXPECT_NE(j.Menu.Encontrar(b->Item), nullptr) << b->Nome.toStdString();
        }
    }

    // The option and the refusing row have to be in the database before VerificaPermissaoUsuario
    // runs. The row names the Fornecedores top menu, and the refusal reaches the button linked to
    // it.
    Executa("update EA set UGPERMISSAOMENU = 'S'");
    Executa("insert into AUGC71PE (PECODIGO, PEID, PEUSUARIO, PENOMEOBJETO, PEPERMISSAO) values "
            "(1, 'M', 'JOAO', 'miPrincFornecedores', 'N')");
    VerificaPermissaoUsuario("JOAO", "M", j.Menu, false);
    EXPECT_FALSE(j.Menu.EncontrarBotao("ttFornecedores")->Habilitado);
    EXPECT_FALSE(j.Menu.ExecutarBotao("ttFornecedores"));
    // No row mentions customers for this user, and the button stays enabled: a missing row is not
    // a refusal.
    EXPECT_TRUE(j.Menu.EncontrarBotao("ttClientes")->Habilitado);
}

// Follows one class through three states of its registration: an empty entry gives the notice, a
// registered window opens once and is reused, and closing that window clears its global.
TEST_F(MenuTeste, ItemAbreAJanelaDoModuloNaPrimeiraVezESenaoOAvisoDeIndisponivel)
{
    TfmPrincipal& j = Janela();
    // the return window exists: taken away for the notice, then put back
    const JanelaModulo devolucao = JanelaModuloDe("TfmDevolucao");
    // An empty JanelaModulo makes the class count as unavailable, so the item falls back to the
    // notice, titled after the window that was asked for.
    RegistrarJanelaModulo("TfmDevolucao", JanelaModulo{});
    j.Acao("miPrincFaturamentoDevolucao")->trigger();
    // The entry is put back before the first ASSERT, which returns from the test when it fails and
    // would otherwise leave the class unavailable for later tests.
    RegistrarJanelaModulo("TfmDevolucao", devolucao);
    ASSERT_NE(fmJanelaIndisponivel, nullptr);
    EXPECT_TRUE(fmJanelaIndisponivel->isVisible());
    EXPECT_EQ(fmJanelaIndisponivel->windowTitle(), "Pedido Devolução");
    EXPECT_TRUE(fmJanelaIndisponivel->Texto().contains("ainda não está disponível"));
    const JanelaModulo analise = JanelaModuloDe("TfmProdutoAnalise");
    RegistrarJanelaModulo("TfmProdutoAnalise", JanelaModulo{});
    EXPECT_TRUE(Executar("miPrincProdutosAnaliseMovimento"));
    EXPECT_EQ(fmJanelaIndisponivel->windowTitle(), "Análise de Movimentação");   // the one placeholder, reused
    // "Fechar" closes it, as Esc does
    QPushButton* fechar = nullptr;
    for (QPushButton* b : fmJanelaIndisponivel->findChildren<QPushButton*>())
        if (b->text() == "&Fechar")
            fechar = b;
    ASSERT_NE(fechar, nullptr);
    fechar->click();
    // Qt deletes a window released with deleteLater only when the event loop handles the posted
    // event. No loop is running here, so the event is delivered by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(fmJanelaIndisponivel == nullptr || !fmJanelaIndisponivel->isVisible());

    RegistrarJanelaModulo("TfmProdutoAnalise", fmTeste1);
    // The counter is reset just before the two runs, so the 1 expected below means that the first
    // run created the window and the second only showed it.
    JanelaTeste<1>::criadas = 0;
    EXPECT_TRUE(Executar("miPrincProdutosAnaliseMovimento"));
    ASSERT_NE(fmTeste1, nullptr);
    EXPECT_TRUE(fmTeste1->isVisible());
    EXPECT_TRUE(Executar("miPrincProdutosAnaliseMovimento"));   // run again: the window is not created again
    EXPECT_EQ(JanelaTeste<1>::criadas, 1);
    fmTeste1->Close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(fmTeste1, nullptr);   // freed on close, the global back to null
    RegistrarJanelaModulo("TfmProdutoAnalise", analise);
}

// A module window left open when its session ends goes before the session: kept, its queries would read the ended
// session's connection when the next session shows it again (the product markup window did, and the program fell).
TEST_F(MenuTeste, JanelaDoModuloDeixadaAbertaVaiComASessao)
{
    // Reads the entry when it is constructed, before the test replaces it, and puts it back in its
    // destructor, which also runs when a failing ASSERT leaves the test early.
    struct Devolve {
        JanelaModulo analise = JanelaModuloDe("TfmProdutoAnalise");
        ~Devolve() { RegistrarJanelaModulo("TfmProdutoAnalise", analise); }
    } devolve;
    RegistrarJanelaModulo("TfmProdutoAnalise", fmTeste2);
    AbrirJanelaModulo("TfmProdutoAnalise", ModoJanela::PrimeiroUso, "Análise de Movimentação");
    ASSERT_NE(fmTeste2, nullptr);
    EXPECT_TRUE(fmTeste2->isVisible());
    // Deleting the data module ends the session. The global is set to null at once because the
    // deleted object must not be reached through it again.
    delete dm;
    dm = nullptr;
    EXPECT_EQ(fmTeste2, nullptr);
}

// The recorder keeps the package, the entry and the arguments of a call, so the test can check
// which sibling entry an item reaches without opening that package's window.
TEST_F(MenuTeste, ItemChamaAEntradaDoPacoteIrmaoComONomeDaJanela)
{
    TfmPrincipal& j = Janela();
    j.Acao("miPrincFaturamentoSaida")->trigger();
    ASSERT_EQ(Chamadas("Mor3Fat70", "ShowJanelaFat").size(), 1);
    EXPECT_EQ(Chamadas("Mor3Fat70", "ShowJanelaFat")[0].args, QVariantList{"fmSaida"});
    EXPECT_TRUE(Executar("miPrincPatrimonioCadPlantas"));
    ASSERT_EQ(Chamadas("Mor3Pat70", "SelecionaPatCadastro").size(), 1);
    EXPECT_EQ(Chamadas("Mor3Pat70", "SelecionaPatCadastro")[0].args, QVariantList{3});
    // The company option is set before the manifest item runs; with it on, the item asks for the
    // MDFe window.
    Empresa("MDFE = 'S'");
    EXPECT_TRUE(Executar("miPrincTransManifesto"));
    ASSERT_EQ(Chamadas("Mor3Cte70", "ShowJanelaMDFe").size(), 1);
    EXPECT_EQ(Chamadas("Mor3Cte70", "ShowJanelaMDFe")[0].args, QVariantList{"FmEmissaoMDFe"});
    // a picker of a sibling: the record chosen runs the window's item and loads it
    gravador->AnswerWith("Mor3Tec70", "SelecionaOrdemServico", true, {{0, 1234}});
    // The picker answers true and hands back 1234 in its argument 0. The item then asks for the
    // service order window and passes the same 1234 to CarregaOrdemServico.
    EXPECT_TRUE(Executar("miPrincATecPesqOS"));
    EXPECT_EQ(Chamadas("Mor3Tec70", "ShowJanelaTec").last().args, QVariantList{"fmAssOrdemServico"});
    EXPECT_EQ(Chamadas("Mor3Tec70", "CarregaOrdemServico")[0].args, QVariantList{1234});
}

// Picks in the customer search the first customer whose name contains `nome` (or gives up) once it opens.
void EscolheCliente(const QString& nome, bool confirma = true)
{
    // Must be called before the item runs: the search is modal and blocks the caller, and the zero
    // timer fires inside its event loop. The values are captured by copy because this function has
    // returned by then.
    QTimer::singleShot(0, [nome, confirma] {
        if (!fmPesquisaCliente)
            return;
        for (const char* r : {"rg10", "rg31"})   // by name, containing
            if (auto* b = fmPesquisaCliente->findChild<QRadioButton*>(r))
                b->setChecked(true);
        // The radio buttons are set first, as EscolheCampo applies the choice they show. The
        // search text is typed only after that.
        fmPesquisaCliente->EscolheCampo();
        fmPesquisaCliente->Texto().SetText(nome);
        fmPesquisaCliente->bbOkClick();
        // The search has already been run at this point, so giving up differs from confirming only
        // in the modal result, which also ends the modal loop.
        fmPesquisaCliente->SetModalResult(confirma ? ui::mrOk : ui::mrCancel);
    });
}

// Confirms in the partner search the partner `codigo` once it opens; `texto` is what its box showed.
void EscolheFornecedor(const QString& codigo, QString* texto = nullptr)
{
    // The timer is on the heap because it has to outlive this function. It polls every 20 ms until
    // a modal window is active, so it does not matter how long the search takes to appear.
    auto* relogio = new QTimer;
    relogio->setInterval(20);
    QObject::connect(relogio, &QTimer::timeout, [relogio, codigo, texto] {
        QWidget* d = QApplication::activeModalWidget();
        if (!d)
            return;
        // Stopped before anything is clicked, so a tick that arrives while the handlers below
        // process events cannot start a second pick. deleteLater is used because the timer is
        // still inside its own signal.
        relogio->stop();
        relogio->deleteLater();
        // The box is read before it is cleared, so texto receives what the search opened with. The
        // pointer must stay valid until the modal search ends, which holds for a local of the
        // blocked caller.
        auto* edTexto = d->findChild<QLineEdit*>("edTexto");
        if (texto)
            *texto = edTexto->text();
        edTexto->clear();
        d->findChild<QPushButton*>("bbOk")->click();
        auto* g = d->findChild<ui::DBGrid*>("dbgdPesquisaFornecedor");
        // Locate moves the grid's current row to the partner, and the double click then confirms
        // that row. The search with an empty box comes first so that the old text does not narrow
        // the rows.
        g->DataSet()->Locate("FCOD", codigo);
        if (g->OnDblClick)
            g->OnDblClick();
    });
    relogio->start();
}

// Gives an empty string for a closed or empty data set, so a record that was not loaded shows up
// as a plain mismatch instead of an error on reading the field.
QString Carregado(db::DataSet& ds, const char* campo)
{
    return ds.Active() && !ds.IsEmpty() ? ds.FieldByName(campo).AsString() : QString();
}

// The search items: the record picked runs the item of its window and is loaded there by the partners part; a
// pick given up opens and loads nothing.
TEST_F(MenuTeste, PesquisaAbreAJanelaDoRegistroEscolhidoECarrega)
{
    // the customer windows are the placeholder here
    RegistrarJanelaModulo("TfmClienteFisica", JanelaModulo{});
    // With both customer classes emptied, the notice stands in for them and its title tells which
    // of the two was requested.
    RegistrarJanelaModulo("TfmClienteJuridica", JanelaModulo{});
    struct Repoe {
        ~Repoe()
        {
            RegistrarJanelaModulo("TfmClienteFisica", fmClienteFisica);
            RegistrarJanelaModulo("TfmClienteJuridica", fmClienteJuridica);
        }
    } repoe;
    // The last column decides the window: 'J' leads to Pessoa Jurídica and 'F' to Pessoa Física,
    // as the two picks below check.
    Executa("insert into AUGC0301 (CODIGO_CLIENTE, NOME, PESSOA_FISICAOUJURIDICA) values ('00042', 'CASA AZUL LTDA', 'J')");
    Executa("insert into AUGC0301 (CODIGO_CLIENTE, NOME, PESSOA_FISICAOUJURIDICA) values ('00043', 'ANA LIMA', 'F')");
    Executa("insert into AUGC0501 (FCOD, FTIPO, FNOME) values ('00007', 'F', 'PAPELARIA SUL')");
    // The partners part has to belong to the session before a pick is made, since its queries
    // receive the chosen record.
    dm->AdicionarParte("Parceiros", std::make_unique<TdmParceiros>(*dm));
    TfmPrincipal& j = Janela();

    // The text is in lower case while the stored name is CASA AZUL LTDA, so this also relies on a
    // search that ignores case.
    EscolheCliente("casa azul");
    EXPECT_TRUE(Executar("miPrincClientePesqGeral"));
    ASSERT_NE(fmJanelaIndisponivel, nullptr);
    EXPECT_EQ(fmJanelaIndisponivel->windowTitle(), "Pessoa Jurídica");
    EXPECT_EQ(Carregado(dmParceiros->quCliente, "CODIGO_CLIENTE"), "00042");
    EscolheCliente("ana lima");
    EXPECT_TRUE(Executar("miPrincClientePesqGeral"));
    EXPECT_EQ(fmJanelaIndisponivel->windowTitle(), "Pessoa Física");
    EXPECT_EQ(Carregado(dmParceiros->quCliente, "CODIGO_CLIENTE"), "00043");
    EscolheCliente("casa azul", false);
    // The title is blanked because the notice is reused. If the cancelled pick opened a window,
    // the title would be written again and the check for an empty one would fail.
    fmJanelaIndisponivel->setWindowTitle({});
    EXPECT_TRUE(Executar("miPrincClientePesqGeral"));
    EXPECT_EQ(fmJanelaIndisponivel->windowTitle(), "");
    EXPECT_EQ(Carregado(dmParceiros->quCliente, "CODIGO_CLIENTE"), "00043") << "a pick given up loads nothing";

    // the toolbar's button runs the item's command even with the item hidden; the search shows the last text
    struct RepoeFornecedor {
        JanelaModulo completa = JanelaModuloDe("TfmFornecedor");
        ~RepoeFornecedor() { RegistrarJanelaModulo("TfmFornecedor", completa); }
    } repoeFornecedor;
    RegistrarJanelaModulo("TfmFornecedor", JanelaModulo{});
    // The search starts from this global text, which is why the helper reports "papel". It is
    // emptied at the end so that the text does not carry over to another test.
    sTrechoPesquisaFornecedor = "papel";
    QString mostrado;
    EscolheFornecedor("00007", &mostrado);
    EXPECT_TRUE(j.Menu.ExecutarBotao("ttFornecedores"));
    EXPECT_EQ(mostrado, "papel");
    EXPECT_EQ(Carregado(dmParceiros->quPrestador, "FCOD"), "00007");
    sTrechoPesquisaFornecedor.clear();
}

// The menu's hidden "Pesquisa" of Fornecedores opens the simplified register ("Cadastro"); the toolbar's
// "Fornecedor" picks the same way but opens the full register ("Fornecedores").
TEST_F(MenuTeste, PesquisaDeFornecedoresAbreOSimplificadoEOBotaoOCompleto)
{
    const JanelaModulo completa = JanelaModuloDe("TfmFornecedor");
    const JanelaModulo simplificada = JanelaModuloDe("TfmFornecedorSimplificado");
    // Both registers are reduced to the notice, so its title alone shows whether the simplified or
    // the full one was requested.
    RegistrarJanelaModulo("TfmFornecedor", JanelaModulo{});
    RegistrarJanelaModulo("TfmFornecedorSimplificado", JanelaModulo{});
    struct Repoe {
        JanelaModulo completa, simplificada;
        ~Repoe()
        {
            RegistrarJanelaModulo("TfmFornecedor", completa);
            RegistrarJanelaModulo("TfmFornecedorSimplificado", simplificada);
        }
    } repoe{completa, simplificada};
    Executa("insert into AUGC0501 (FCOD, FTIPO, FNOME) values ('00007', 'F', 'PAPELARIA SUL')");
    dm->AdicionarParte("Parceiros", std::make_unique<TdmParceiros>(*dm));
    TfmPrincipal& j = Janela();
    // Two items are needed: the search itself, and the register item that the pick runs
    // afterwards.
    for (const char* item : {"miPrincFornecedoresPesqSimples", "miPrincFornecedoresCadSimples"})
        j.Menu.Encontrar(item)->Visivel = true;   // hidden at creation; parameters or permissions show them
    EscolheFornecedor("00007");
    EXPECT_TRUE(Executar("miPrincFornecedoresPesqSimples"));
    ASSERT_NE(fmJanelaIndisponivel, nullptr);
    EXPECT_EQ(fmJanelaIndisponivel->windowTitle(), "Cadastro");
    EXPECT_EQ(Carregado(dmParceiros->quPrestador, "FCOD"), "00007");
    fmJanelaIndisponivel->setWindowTitle({});
    // The title and the query are both reset between the halves, otherwise the second pick could
    // pass on what the first one left behind.
    dmParceiros->quPrestador.Close();
    EscolheFornecedor("00007");
    EXPECT_TRUE(j.Menu.ExecutarBotao("ttFornecedores"));
    EXPECT_EQ(fmJanelaIndisponivel->windowTitle(), "Fornecedores");
    EXPECT_EQ(Carregado(dmParceiros->quPrestador, "FCOD"), "00007");
}

// Covers three targets of a forwarding item: a modal window, a normal window and a toolbar
// command.
TEST_F(MenuTeste, ItemQueExecutaOutroPassaPeloCliqueDoOutro)
{
    Janela();
    // runs "Empresa" of Patrimônio: the processing companies window, modal
    QString aberta;
    // Executar does not return while the modal window is open, so the timer reads the title and
    // closes it from inside that loop. Capturing by reference works because the test's locals are
    // still alive then.
    QTimer::singleShot(0, [&] {
        if (fmEmpresaProcessada) {
            aberta = fmEmpresaProcessada->windowTitle();
            fmEmpresaProcessada->Close();
        }
    });
    EXPECT_TRUE(Executar("miPrincRHEmpProc"));
    // Only the start is compared, because the name of the active company follows it.
    EXPECT_TRUE(aberta.startsWith("Viz01pa - Cadastros de Empresas em Processamento - Empresa Ativa: "))
        << aberta.toStdString();
    EXPECT_TRUE(Executar("miPrincATecCadServico"));   // runs "Produto": the product register
    ASSERT_NE(fmProduto, nullptr);
    EXPECT_EQ(fmProduto->windowTitle(), "Controle de Produtos & Serviços");
    // The product register is not modal and outlives the call, so it is deleted here, before the
    // database is disconnected.
    delete fmProduto;
    Janela().Menu.Encontrar("miPrincOutroGeral")->Visivel = true;
    EXPECT_TRUE(Executar("miPrincOutroDesconectar"));   // runs the toolbar's "Desconecta"
    EXPECT_FALSE(dm->Database1.Connected());
}

TEST_F(MenuTeste, ItemRecusadoFicaOcultoENaoRodaPorNenhumCaminho)
{
    TfmPrincipal& j = Janela();
    // The flags are set straight on the model, without the permission table, and Mudou is called
    // before the drawn action is checked.
    j.Menu.Encontrar("miPrincFaturamentoSaida")->Recusado = true;
    j.Menu.Encontrar("miPrincFaturamentoNF")->Recusado = true;
    j.Menu.Mudou();
    QAction* saida = j.Acao("miPrincFaturamentoSaida");
    EXPECT_FALSE(saida->isVisible());
    saida->trigger();                                            // the menu bar
    // Executar returns false for an item that is itself refused. The ATec item below returns true
    // because it is allowed to run, yet the refused item it forwards to opens nothing.
    EXPECT_FALSE(Executar("miPrincFaturamentoSaida"));           // the model (tree menu, user items)
    j.UGVerificaAberturaJanela("acem1401s", {});                 // a window request
    EXPECT_TRUE(Chamadas("Mor3Fat70", "ShowJanelaFat").isEmpty());
    EXPECT_FALSE(j.Menu.ExecutarBotao("ttNotaFiscal"));          // the toolbar
    EXPECT_TRUE(Executar("miPrincATecNF"));                      // another item that runs it
    EXPECT_EQ(fmJanelaIndisponivel, nullptr);
    // a refused sub-menu keeps its items from every route too
    j.Menu.Encontrar("miPrincFaturamentoOutros")->Recusado = true;
    // This item carries no refusal of its own; it is stopped because the sub-menu above it is
    // refused.
    EXPECT_FALSE(Executar("miControleEncomendas"));
    // An empty recorder at the end covers all the routes tried above: none of them reached a
    // sibling package.
    EXPECT_TRUE(gravador->Calls().isEmpty());
}

// One row of the rule's table. The name becomes part of the test's name, so it must be unique and
// use only letters, digits and underscores.
struct CasoRegraA {
    const char* nome;
    // A list of SQL assignments for the company record, separated by commas. "NOME = NOME" changes
    // nothing and so leaves the options as a new database has them.
    const char* empresa;
    const char* usuario;
    const char* resposta;   // to "Relatórios Compatíveis com 64bits?" ("" when not asked)
    const char* item;
    int janela;             // 1 the newer, 2 the older, 0 none
};

class RegraATeste : public PrincipalTeste, public ::testing::WithParamInterface<CasoRegraA> {};

// The newer classes are registered with fmTeste1 and the older ones with fmTeste2, so the pointer
// that is filled shows which way the rule went.
TEST_P(RegraATeste, AbreAJanelaNovaOuAAntiga)
{
    const CasoRegraA& c = GetParam();
    const char* const classes[] = {"TfmProdutosRelatorios64", "TfmVendasRelatorios64", "TfmFaturaRelatorios",
                                   "TfmVendasRelatorios"};
    // Read before the classes are replaced and kept in the order of classes, because the loop at
    // the end restores them by index.
    QList<JanelaModulo> antes;
    for (const char* k : classes)
        antes << JanelaModuloDe(k);
    RegistrarJanelaModulo("TfmProdutosRelatorios64", fmTeste1);
    RegistrarJanelaModulo("TfmVendasRelatorios64", fmTeste1);
    RegistrarJanelaModulo("TfmFaturaRelatorios", fmTeste2);
    RegistrarJanelaModulo("TfmVendasRelatorios", fmTeste2);
    Empresa(c.empresa);
    IbUserName = c.usuario;
    // An answer is queued only for cases where the question is expected. Pending at 0 afterwards
    // then proves that the question was really asked.
    if (*c.resposta)
        tela->AnswerQuestion(c.resposta, "64");
    Janela();
    Executar(c.item);
    EXPECT_EQ(tela->Pending(), 0);
    EXPECT_EQ(fmTeste1 != nullptr, c.janela == 1);
    EXPECT_EQ(fmTeste2 != nullptr, c.janela == 2);
    // Deleting null does nothing, so this also suits the cases in which one window or neither was
    // opened.
    delete fmTeste1;
    delete fmTeste2;
    // The bound must equal the number of entries in classes; a class added there without changing
    // it would not be restored.
    for (int i = 0; i < 4; ++i)
        RegistrarJanelaModulo(classes[i], antes[i]);
}

// For example, M_nao_antiga sets the option to 'M', which brings up the question; "Não" selects
// the older window, so only fmTeste2 is filled. With 'F' nothing is asked, and the item decides:
// products open the newer window, orders the older.
INSTANTIATE_TEST_SUITE_P(
    Casos, RegraATeste,
    ::testing::Values(
        CasoRegraA{"F_produtos_nova", "UGOUTROSRELATORIOS = 'F'", "SYSDBA", "", "miPrincProdutosRelOut", 1},
        CasoRegraA{"F_pedidos_antiga", "UGOUTROSRELATORIOS = 'F'", "SYSDBA", "", "miPrincFaturamentoRelPedido", 2},
        CasoRegraA{"M_sim_nova", "UGOUTROSRELATORIOS = 'M'", "SYSDBA", "Sim", "miPrincFaturamentoRelPedido", 1},
        CasoRegraA{"M_nao_antiga", "UGOUTROSRELATORIOS = 'M'", "SYSDBA", "Não", "miPrincProdutosRelOut", 2},
        CasoRegraA{"comum_serie_oculta_nada", "UGOUTROSRELATORIOS = 'S', NFOCULTASERIEF = 'S'", "JOAO", "",
                   "miPrincProdutosRelOut", 0},
        CasoRegraA{"mestre_serie_oculta_nova", "UGOUTROSRELATORIOS = 'S', NFOCULTASERIEF = 'S'", "SYSDBA", "",
                   "miPrincProdutosRelOut", 1},
        // a new database opens the windows of this module; an older one, whose option was never set, the legacy
        // ones it has always opened
        CasoRegraA{"banco_novo_pedidos_nova", "NOME = NOME", "JOAO", "", "miPrincFaturamentoRelPedido", 1},
        CasoRegraA{"banco_novo_produtos_nova", "NOME = NOME", "JOAO", "", "miPrincProdutosRelOut", 1},
        CasoRegraA{"banco_antigo_pedidos_antiga", "UGOUTROSRELATORIOS = null", "JOAO", "",
                   "miPrincFaturamentoRelPedido", 2}),
    [](const auto& i) { return std::string(i.param.nome); });

// The report option stays at 'F' in both runs and only UGSALVASELECAO changes: 'M' leads to
// fmLFRelatorios64 and 'S' to fmCtbRelatorios. The size is asserted first because both calls are
// read by index.
TEST_F(MenuTeste, RegraAFiscalPeloUGSALVASELECAO)
{
    Janela();
    Empresa("UGOUTROSRELATORIOS = 'F', UGSALVASELECAO = 'M'");
    EXPECT_TRUE(Executar("miPrincLFiscalOutRel"));
    Empresa("UGOUTROSRELATORIOS = 'F', UGSALVASELECAO = 'S'");
    EXPECT_TRUE(Executar("miContabilidadeRelatoriosCtb"));
    const auto chamadas = Chamadas("Mor3Ctb70", "ShowJanelaCtb");
    ASSERT_EQ(chamadas.size(), 2);
    EXPECT_EQ(chamadas[0].args, QVariantList{"fmLFRelatorios64"});
    EXPECT_EQ(chamadas[1].args, QVariantList{"fmCtbRelatorios"});
}

TEST_F(MenuTeste, RegraBRecusaUsuarioComumComSerieOcultaERegraCOTecnicoRestrito)
{
    Janela();
    Empresa("NFOCULTASERIEF = 'S'");
    IbUserName = "JOAO";
    // The item counts as run even though its rule opens nothing. This refusal is silent, unlike
    // the technician's further down, which shows an error message.
    EXPECT_TRUE(Executar("miPrincCPagOutRel"));
    EXPECT_TRUE(Chamadas("Mor3Cxa70", "ShowJanelaCxa").isEmpty());
    EXPECT_TRUE(tela->History().isEmpty());
    IbUserName = "SYSDBA";
    EXPECT_TRUE(Executar("miPrincCPagOutRel"));
    EXPECT_EQ(Chamadas("Mor3Cxa70", "ShowJanelaCxa").size(), 1);

    // The technician is stored as Joao and the user is JOAO, so the restriction has to match the
    // two names regardless of case.
    Executa("insert into AATC06AT (ATCODIGO, ATNOME, ATACESSORESTRITO) values (1, 'Joao', 'S')");
    IbUserName = "JOAO";
    Executar("miPrincATecOrdemServico");
    EXPECT_TRUE(Chamadas("Mor3Tec70", "ShowJanelaTec").isEmpty());
    ASSERT_EQ(tela->Messages().size(), 1);
    EXPECT_EQ(tela->Messages()[0].messageKind, ui::MessageKind::Error);
    IbUserName = "SYSDBA";
    Executar("miPrincATecCadTecnico");
    EXPECT_EQ(Chamadas("Mor3Tec70", "ShowJanelaTec").size(), 1);
}

// The window's address is kept after the menu item opens it, and the toolbar must leave the global
// at that same address instead of creating a second window.
TEST_F(MenuTeste, PedidoDeVendaAbreAJanelaDePedidosComUmPedidoNovo)
{
    Janela();
    EXPECT_TRUE(Executar("miPrincFaturamentoPedido"));
    ASSERT_NE(fmVendas, nullptr);
    EXPECT_TRUE(fmVendas->isVisible());
    EXPECT_EQ(fmJanelaIndisponivel, nullptr);
    EXPECT_EQ(fmVendas->windowTitle(), "Pedido de Vendas & Orçamento");
    TfmVendas* aberta = fmVendas;
    EXPECT_TRUE(Janela().Menu.ExecutarBotao("ttVendas"));   // the toolbar: the same window
    EXPECT_EQ(fmVendas, aberta);
}

TEST_F(MenuTeste, PedidoDeVendaPerguntaQuandoControlaOrcamentos)
{
    Janela();
    Empresa("UGCONTROLEORCAMENTO = 'S'");
    // The answer is queued before the item runs because the question comes up during that call.
    // "Orçamento" sends the request to the sibling package instead of the order window.
    tela->AnswerQuestion("Orçamento", "Deseja abrir Pedido de Venda ou Orçamento?");
    EXPECT_TRUE(Executar("miPrincFaturamentoPedido"));
    EXPECT_EQ(Chamadas("Mor3Out70", "ShowJanelaOut")[0].args, QVariantList{"fmOrcamento"});
    EXPECT_EQ(fmVendas, nullptr);   // the order window stays closed
    // hidden by the permissions: nothing from the toolbar either
    Janela().Menu.Encontrar("miPrincFaturamentoPedido")->Visivel = false;
    EXPECT_TRUE(Janela().Menu.ExecutarBotao("ttVendas"));
    EXPECT_EQ(tela->Pending(), 0);
    // The single call is the one from the first run, so the button reported success but requested
    // nothing for the hidden item.
    EXPECT_EQ(gravador->Calls().size(), 1);
}

// Both items turn a common user away, each with its own message, and leave no window behind. The
// upgrade item is then repeated as SYSDBA and opens.
TEST_F(MenuTeste, MestreApenasEmDadosDaEmpresaEAtualizarTabelas)
{
    Janela();
    IbUserName = "JOAO";
    Executar("miAtTab");
    EXPECT_EQ(tela->LastMessage(), "Usuário sem permissão. Para acessar esse menu conecte-se com o usuário mestre.");
    Executar("miPrincOutroDados");
    EXPECT_EQ(tela->LastMessage(), "Opção permitida apenas para o usuário administrador");
    EXPECT_EQ(fmJanelaIndisponivel, nullptr);
    EXPECT_EQ(fmAtualizacao, nullptr);
    IbUserName = "SYSDBA";
    Executar("miAtTab");
    ASSERT_NE(fmAtualizacao, nullptr) << "the manual upgrade window, not the placeholder";
    EXPECT_EQ(fmAtualizacao->windowTitle(), "Atualização");
    EXPECT_EQ(fmJanelaIndisponivel, nullptr);
    // The window is still open at this point, so it is deleted by hand rather than left to the
    // tests that follow.
    delete fmAtualizacao;
}

// The argument passed on is "Fluxo Caixa", the hint of the top menu miPrincFCaixa, so rewording
// that hint also changes what the report search is asked for.
TEST_F(MenuTeste, RelatorioDoDravePreviewUsaOHintDoMenu)
{
    TfmPrincipal& j = Janela();
    j.Menu.Encontrar("miPrincFCaixaDravePreview")->Visivel = true;
    EXPECT_TRUE(Executar("miPrincFCaixaDravePreview"));
    ASSERT_EQ(Chamadas("Mor3Cpr70", "AbrePesquisaDravePreview").size(), 1);
    EXPECT_EQ(Chamadas("Mor3Cpr70", "AbrePesquisaDravePreview")[0].args, QVariantList{"Fluxo Caixa"});
}

} // namespace
