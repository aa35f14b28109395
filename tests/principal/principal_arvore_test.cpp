// The tree menu of the main window, its configuration file and the large toolbar.
#include "principal_fixture.h"
#include "core/uJanelasModulo.h"
#include "principal/uMenuPrincipal.h"
#include "principal/uParent.h"
#include <QListWidget>
#include <QTimer>
#include "core/uSessao.h"
#include "platform/ui/Guard.h"
#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QIODevice>
#include <QString>
#include <QStringList>
#include <QToolBar>
#include <QTreeWidget>
#include <QTreeWidgetItem>
#include <functional>
#include <string>

namespace {

// Checks the tree menu from its construction to its configuration file, and the toolbar that
// depends on the same company settings. A test writes the settings with Empresa, then Conecta
// makes a new main window and builds the tree from them. Double clicks on nodes either run an item
// or, while bModoConfiguraMenuAtivo is on, change the node's configuration. A second Conecta shows
// what survived in the file. Program calls are not followed further: the tests count them in the
// recorder.
class ArvoreTeste : public PrincipalTeste {
protected:
    void TearDown() override
    {
        // The flag is global and outlives the window; left on, it would make the double clicks of
        // the next test configure nodes where they should run them.
        bModoConfiguraMenuAtivo = false;
        PrincipalTeste::TearDown();
    }
    // The window of a new connection: created again, the tree built by the after-connect step.
    TfmPrincipal& Conecta()
    {
        // References to the earlier window are dead after this line, which is why the tests take a
        // new one from the return value.
        delete fmPrincipal;
        TfmPrincipal& j = Janela();
        EtapaMenuArvore(*dm);
        return j;
    }
    static QTreeWidgetItem* No(TfmPrincipal& j, const QString& texto)
    {
        // Captions can repeat in different menus; the first match is returned, or null when there
        // is none, which the tests use to show a node is gone.
        const auto l = j.TreeView_Menu->findItems(texto, Qt::MatchExactly | Qt::MatchRecursive);
        return l.isEmpty() ? nullptr : l.first();
    }
    static int Nos(TfmPrincipal& j) { return int(Todos(j).size()); }
    static QList<QTreeWidgetItem*> Todos(TfmPrincipal& j)
    {
        // Every text contains the empty string, so this matches each node at any depth, the root
        // included. A parent comes before its children, which makes the last entry the last node
        // of the tree.
        return j.TreeView_Menu->findItems(QString(), Qt::MatchContains | Qt::MatchRecursive);
    }
    void DuploClique(TfmPrincipal& j, QTreeWidgetItem* no)
    {
        j.TreeView_Menu->setCurrentItem(no);
        // The signal is emitted directly, so the node does not have to be expanded or in view. The
        // current item is set first, as a real double click would do.
        emit j.TreeView_Menu->itemDoubleClicked(no, 0);
    }
    QString Arquivo() const { return ArquivoPrograma("fmPrincipalMenuArvore.Ini"); }
    QStringList Linhas() const { return LerLinhasArquivo(Arquivo()); }
    void Grava(const QStringList& linhas) { ASSERT_TRUE(GravarLinhasArquivo(Arquivo(), linhas)); }
    int ShowJanelaFat() { return int(Chamadas("Mor3Fat70", "ShowJanelaFat").size()); }
};

TEST_F(ArvoreTeste, ModoArvoreOcultaOsMenusDoTopoEOutroModoOsDevolve)
{
    Empresa(QString::fromUtf8("UGMENUPRINCIPAL = 'Á'"));
    TfmPrincipal& j = Janela();
    // Hidden before the tree is built, which is why this test calls the build step itself and does
    // not use Conecta.
    j.Menu.Encontrar("miPrincOutroCidade")->Visivel = false;
    EtapaMenuArvore(*dm);
    ASSERT_FALSE(j.TreeView_Menu->isHidden());
    EXPECT_EQ(j.TreeView_Menu->width(), 400);
    int ocultos = 0;
    for (TMenuModelo::Item* topo : j.Menu.Filhos(QString()))
        ocultos += j.Acao(topo->Nome)->isVisible() ? 0 : 1;
    EXPECT_EQ(ocultos, 17);
    QTreeWidgetItem* raiz = j.TreeView_Menu->topLevelItem(0);
    EXPECT_EQ(raiz->text(0), " - Menu Principal - ");
    EXPECT_EQ(TfmPrincipal::Identidade(raiz), 0);
    EXPECT_EQ(TfmPrincipal::Alvo(raiz), -1);
    int visiveis = 0;
    // The tree leaves out top menus that are hidden or refused in the model. The model is read
    // here because the actions on screen are all hidden in this mode.
    for (TMenuModelo::Item* topo : j.Menu.Filhos(QString()))
        visiveis += topo->Visivel && !topo->Recusado ? 1 : 0;
    EXPECT_EQ(raiz->childCount(), visiveis);
    // "&&" shows one "&"; separators, hidden report tools and hidden items never appear
    ASSERT_NE(No(j, QString::fromUtf8("Pedido Vendas & Orçamento")), nullptr);
    EXPECT_EQ(No(j, "-"), nullptr);
    int ocultosNoModelo = 0;
    for (TMenuModelo::Item* i : j.Menu.Itens())
        ocultosNoModelo += i->Visivel ? 0 : 1;
    // Without at least one hidden item the loop below would pass while proving nothing about
    // hidden ones.
    ASSERT_GT(ocultosNoModelo, 0);
    for (QTreeWidgetItem* no : Todos(j)) {
        // The root is no menu item; its identity 0 must not be looked up as menu index 0.
        if (!no->parent())
            continue;
        const TMenuModelo::Item* item = j.Menu.ItemPorIndice(TfmPrincipal::Identidade(no));
        ASSERT_NE(item, nullptr);
        EXPECT_TRUE(item->Visivel && !item->Recusado) << item->Nome.toStdString();
        EXPECT_NE(item->Caption, "-");
    }
    EXPECT_EQ(No(j, "Cidades"), nullptr);
    QTreeWidgetItem* pedido = No(j, QString::fromUtf8("Pedido Vendas & Orçamento"));
    EXPECT_EQ(TfmPrincipal::Identidade(pedido), j.Menu.IndiceComponente("miPrincFaturamentoPedido"));
    // the items still run from the tree although their top menu is hidden
    j.TreeView_Menu->setCurrentItem(No(j, QString::fromUtf8("Saída de Mercadoria")));
    emit j.TreeView_Menu->itemDoubleClicked(j.TreeView_Menu->currentItem(), 0);
    EXPECT_EQ(ShowJanelaFat(), 1);

    const QString arquivo = QCoreApplication::applicationDirPath() + "/principal_arvore.png";
    j.resize(1024, 700);
    j.grab().save(arquivo);

    // Leaving the tree mode gives back just the menus the model allows: one that is hidden or
    // refused there stays hidden.
    j.MenuArvore("N");
    EXPECT_TRUE(j.TreeView_Menu->isHidden());
    for (TMenuModelo::Item* topo : j.Menu.Filhos(QString()))
        EXPECT_EQ(j.Acao(topo->Nome)->isVisible(), topo->Visivel && !topo->Recusado) << topo->Nome.toStdString();
}

TEST_F(ArvoreTeste, ModoMMostraMenuEArvore)
{
    Empresa("UGMENUPRINCIPAL = 'M'");
    TfmPrincipal& j = Conecta();
    EXPECT_FALSE(j.TreeView_Menu->isHidden());
    EXPECT_TRUE(j.Acao("miPrincFaturamento")->isVisible());
}

TEST_F(ArvoreTeste, ArquivoTemTresLinhasPorNoComRotulosDeVinteCaracteres)
{
    Empresa("UGMENUPRINCIPAL = 'M'");
    TfmPrincipal& j = Conecta();
    j.SalvarConfiguracaoMenuArvore();
    const QStringList l = Linhas();
    // Each node takes three lines, the root included, so the file's size follows from the node
    // count.
    ASSERT_EQ(l.size(), 3 * Nos(j));
    EXPECT_EQ(l[0], "[Absolute Index]  = 0");
    // There are two spaces after the equals sign: one ends the 20-character label, the other is
    // the first character of the root's own text.
    EXPECT_EQ(l[1], "<Text>            =  - Menu Principal - ");
    EXPECT_EQ(l[2], "<MenuItem>        = -1");
    for (int i = 0; i < l.size(); i += 3) {
        // The label is padded to 20 characters: 16 for "[Absolute Index]", two spaces, then "= ".
        // The other two labels are padded to the same width, so the value starts at the same
        // column in each line.
        EXPECT_EQ(l[i].left(20), "[Absolute Index]  = ");
        EXPECT_EQ(l[i + 1].left(20), "<Text>            = ");
        EXPECT_EQ(l[i + 2].left(20), "<MenuItem>        = ");
    }
}

TEST_F(ArvoreTeste, TextoRenomeiaEResisteAReconexao)
{
    Empresa("UGMENUPRINCIPAL = 'M'");
    TfmPrincipal& j = Conecta();
    bModoConfiguraMenuAtivo = true;
    // One double click uses both answers: the first picks the kind of change, the second gives the
    // new text.
    tela->AnswerQuestion("Texto", "Selecione a opção desejada de configuração:").AnswerText("Municípios");
    DuploClique(j, No(j, "Cidades"));
    EXPECT_NE(No(j, QString::fromUtf8("Municípios")), nullptr);
    // The rename writes the file by itself; the test makes no call to save it.
    EXPECT_TRUE(QFile::exists(Arquivo()));

    TfmPrincipal& nova = Conecta();
    EXPECT_NE(No(nova, QString::fromUtf8("Municípios")), nullptr);
    EXPECT_EQ(No(nova, "Cidades"), nullptr);
}

TEST_F(ArvoreTeste, OcultarRemoveONoEOsFilhosDepoisDaReconexaoTambemOUltimo)
{
    Empresa("UGMENUPRINCIPAL = 'M'");
    TfmPrincipal& j = Conecta();
    const int antes = Nos(j);
    QTreeWidgetItem* cadastro = No(j, "Cadastro");   // Produtos' register, with sub-nodes
    ASSERT_NE(cadastro, nullptr);
    int removidos = 1;   // the node and every sub-node
    // Counts the children of each node and goes down into them: a node with two children, one of
    // them with three of its own, gives 1 + 2 + 3 = 6 with the starting 1.
    std::function<void(QTreeWidgetItem*)> conta = [&](QTreeWidgetItem* no) {
        removidos += no->childCount();
        for (int i = 0; i < no->childCount(); ++i)
            conta(no->child(i));
    };
    conta(cadastro);
    ASSERT_GT(removidos, 1);
    bModoConfiguraMenuAtivo = true;
    // Two answers are queued, one for each of the two double clicks below.
    tela->AnswerQuestion("Ocultar").AnswerQuestion("Ocultar");
    DuploClique(j, cadastro);
    // The list is taken again after the first change, so it holds no pointer to a node that change
    // may have removed.
    QList<QTreeWidgetItem*> todos = Todos(j);
    QTreeWidgetItem* ultimo = todos.last();
    // The text is kept before the double click, since the node must not be read after being
    // hidden.
    const QString textoUltimo = ultimo->text(0);
    DuploClique(j, ultimo);

    TfmPrincipal& nova = Conecta();
    // The last node has no children, so it accounts for the single 1 beside the register and its
    // sub-nodes.
    EXPECT_EQ(Nos(nova), antes - removidos - 1);
    EXPECT_EQ(No(nova, textoUltimo), nullptr);
}

TEST_F(ArvoreTeste, ProgramaRedirecionaParaOItemEscolhidoERecusadoNaoRoda)
{
    Empresa("UGMENUPRINCIPAL = 'M'");
    TfmPrincipal& j = Conecta();
    const int saida = j.Menu.IndiceComponente("miPrincFaturamentoSaida");
    bModoConfiguraMenuAtivo = true;
    tela->AnswerQuestion("Programa");
    // Queued before the double click, which blocks in the picker. The picker's row equals the menu
    // index, so saida can be used as the row directly.
    QTimer::singleShot(0, [saida] {   // the picker: the item's line chosen by a double click
        ASSERT_NE(fmParent, nullptr);
        fmParent->lbLista->setCurrentRow(saida);
        fmParent->lbListaDblClick();
    });
    DuploClique(j, No(j, "Cidades"));
    EXPECT_EQ(fmParent, nullptr);
    // The node keeps its own caption; what changes is the target, which now holds the index of the
    // other item.
    EXPECT_EQ(TfmPrincipal::Alvo(No(j, "Cidades")), saida);
    bModoConfiguraMenuAtivo = false;
    DuploClique(j, No(j, "Cidades"));
    EXPECT_EQ(ShowJanelaFat(), 1);
    EXPECT_EQ(Chamadas("Mor3Fat70", "ShowJanelaFat")[0].args, QVariantList{"fmSaida"});

    // a file edited by hand aims a node at a refused item: nothing runs
    TfmPrincipal& nova = Conecta();
    // Refused after the tree was built, so the node still exists with its target and the refusal
    // has to be noticed when the item is run.
    nova.Menu.Encontrar("miPrincFaturamentoSaida")->Recusado = true;
    DuploClique(nova, No(nova, "Cidades"));
    // The count is still the 1 from the earlier run, so the refused target added no call.
    EXPECT_EQ(ShowJanelaFat(), 1);
    // the root runs nothing
    DuploClique(nova, nova.TreeView_Menu->topLevelItem(0));
    EXPECT_TRUE(tela->Messages().isEmpty());
}

TEST_F(ArvoreTeste, AlvoQueNaoENumeroParaACargaSemRemoverNada)
{
    Empresa("UGMENUPRINCIPAL = 'M'");
    TfmPrincipal& j = Conecta();
    const int antes = Nos(j);
    const int produtos = j.Menu.IndiceComponente("miPrincProdutos");
    const int faturamento = j.Menu.IndiceComponente("miPrincFaturamento");
    // The first two entries are complete and are applied. The third has "abc" where a number
    // belongs, and loading ends there, before nodes absent from the file are taken out of the
    // tree.
    Grava({"[Absolute Index]  = 0", "<Text>            = Raiz", "<MenuItem>        = -1",
           "[Absolute Index]  = " + QString::number(produtos), "<Text>            = Meus Produtos",
           "<MenuItem>        = " + QString::number(produtos),
           "[Absolute Index]  = " + QString::number(faturamento), "<Text>            = Faturar",
           "<MenuItem>        = abc"});
    TfmPrincipal& nova = Conecta();
    EXPECT_EQ(nova.TreeView_Menu->topLevelItem(0)->text(0), "Raiz");
    EXPECT_NE(No(nova, "Meus Produtos"), nullptr);
    EXPECT_EQ(Nos(nova), antes) << "the nodes missing from the file stay";
}

// ---------------------------------------------------------------- the large toolbar

struct CasoBarra {
    const char* nome;
    // Goes into UGMENUPRINCIPAL, and remanufatura into ATREMANUFATURA; the last two fields are
    // what the toolbar must then show.
    const char* modo;
    const char* remanufatura;
    bool conexaoVisivel;
    const char* captionVenda;
};

class BarraGrande : public ArvoreTeste, public ::testing::WithParamInterface<CasoBarra> {};

TEST_P(BarraGrande, OcultaBotoesEDivisores)
{
    const CasoBarra& c = GetParam();
    Empresa(QString("UGMENUPRINCIPAL = '%1', ATREMANUFATURA = '%2'").arg(c.modo, c.remanufatura));
    TfmPrincipal& j = Conecta();
    for (const char* b : {"ttNotaFiscal", "ttSair", "ttAtualizar", "ttInternet", "ttCheq", "ttLFMov", "ttFluxoCaixa"})
        EXPECT_FALSE(j.Acao(b)->isVisible()) << b;
    // The dividers are looked up by name among the toolbar's children.
    for (const char* d : {"ttDivisor1", "ttDivisor3", "ttDivisor"})
        EXPECT_FALSE(j.toPrincipal->findChild<QAction*>(d)->isVisible()) << d;
    EXPECT_EQ(j.toPrincipal->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
    EXPECT_EQ(j.Acao("ttConecta")->isVisible(), c.conexaoVisivel);
    EXPECT_EQ(j.Acao("ttDesconecta")->isVisible(), c.conexaoVisivel);
    EXPECT_EQ(j.Acao("ttVendas")->text(), QString::fromUtf8(c.captionVenda));
    EXPECT_TRUE(j.Acao("ttProdutos")->isVisible());
    if (QString(c.remanufatura) == "S") {
        // The selection is answered with false, so the click ends after that one recorded call.
        gravador->AnswerWith("Mor3Tec70", "SelecionaOrdemServico", false);
        EXPECT_TRUE(j.Menu.ExecutarBotao("ttVendas"));
        EXPECT_EQ(Chamadas("Mor3Tec70", "SelecionaOrdemServico").size(), 1);
        const QString arquivo = QCoreApplication::applicationDirPath() + "/principal_barra_grande.png";
        j.resize(1024, 700);
        j.grab().save(arquivo);
    }
}

// Mode "G" differs from "S" in hiding the connect and disconnect buttons. With remanufatura "S"
// they stay, and the sales button reads "O.S." and opens the service order selection.
INSTANTIATE_TEST_SUITE_P(Casos, BarraGrande,
                         ::testing::Values(CasoBarra{"S", "S", "N", true, "Venda"},
                                           CasoBarra{"G", "G", "N", false, "Venda"},
                                           CasoBarra{"Remanufatura", "S", "S", true, "O.S."}),
                         [](const auto& i) { return std::string(i.param.nome); });

} // namespace
