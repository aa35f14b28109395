// The web shop's registers on a real database: the category tree and its parent search, a product's
// categories, the banners and the characteristics with their sub-characteristics.
#include "ApoioMenu.h"
#include "BancoJanelas.h"
#include "auxiliary/uDataOut.h"
#include "auxiliary/uDataOutRegistros.h"
#include "auxwindows/uCadBanner.h"
#include "auxwindows/uProdutoDescricaoCarac.h"
#include "auxwindows/uProdutosCategorias.h"
#include "auxwindows/uProdutosXCategorias.h"
#include "platform/ui/DBGrid.h"
#include "products/dmProdutos.h"
#include "support/EscolhaNaPesquisa.h"
#include <QApplication>
#include <QLineEdit>
#include <QTreeWidget>

namespace {

class CatalogoJanelas : public BancoJanelas {
protected:
    void SetUp() override
    {
        // The base class opens the database first; only then can the company's option be changed,
        // and it must be in place before a test opens a window.
        BancoJanelas::SetUp();
        Empresa("UGINTERNET = 'S'");
    }
    void TearDown() override
    {
        FechaJanelasEPrincipal();
        BancoJanelas::TearDown();
    }
    // One root with two children. Tests that need the tree call this before opening their window,
    // so that the rows are there when it loads.
    void Categorias()
    {
        Executa("insert into ACEC11CAT (CATCODIGO, CATDESCRICAO) values (1, 'ROUPAS')");
        Executa("insert into ACEC11CAT (CATCODIGO, CATDESCRICAO, CATCODIGOPAI) values (2, 'CAMISAS', 1)");
        Executa("insert into ACEC11CAT (CATCODIGO, CATDESCRICAO, CATCODIGOPAI) values (3, 'CALCAS', 1)");
    }
    // Writes the tree as flat text: a root gets "+" when expanded and a child gets ">" in front.
    // Only two levels are read, so a grandchild would not appear.
    static QStringList Nos(QTreeWidget& t)
    {
        QStringList r;
        for (int i = 0; i < t.topLevelItemCount(); ++i) {
            QTreeWidgetItem* no = t.topLevelItem(i);
            r << no->text(0) + (no->isExpanded() ? "+" : "");
            for (int j = 0; j < no->childCount(); ++j)
                r << ">" + no->child(j)->text(0);
        }
        return r;
    }
};

TEST_F(CatalogoJanelas, ArvoreDeCategoriasEPesquisaDoPai)
{
    Categorias();
    CliqueMenu("miPrincProdutosCategorias");
    ASSERT_NE(FmProdutosCategorias, nullptr);
    EXPECT_EQ(FmProdutosCategorias->windowTitle(), "Categorias");
    EXPECT_EQ(Nos(FmProdutosCategorias->Arvore()), QStringList({"1 - ROUPAS+", ">2 - CAMISAS", ">3 - CALCAS"}));
    Retrato(*FmProdutosCategorias, "categorias");

    db::Query& c = dmOut->QuProdCat;
    // The window works on the current row of the shared dataset QuProdCat, so moving it to
    // category 3 chooses whose parent is searched.
    ASSERT_TRUE(c.Locate("CATCODIGO", 3));
    {
        // The prepared choice, the row with CATCODIGO 1, lives only for this block and so covers
        // this one search.
        EscolhaNaPesquisa escolha("CATCODIGO", "1");
        FmProdutosCategorias->sbPaiClick();
    }
    // The search puts the parent into the dataset's field; the table itself is read only after the
    // save.
    EXPECT_EQ(c.FieldByName("CATCODIGOPAI").AsInteger(), 1);
    FmProdutosCategorias->bbSalvarClick();
    EXPECT_EQ(Valor("select CATCODIGOPAI from ACEC11CAT where CATCODIGO = 3").toInt(), 1);
}

TEST_F(CatalogoJanelas, FotoDaCategoriaNaTabelaDeImagens)
{
    Categorias();
    CliqueMenu("miPrincProdutosCategorias");
    ASSERT_NE(FmProdutosCategorias, nullptr);
    ASSERT_TRUE(dmOut->QuProdCat.Locate("CATCODIGO", 2));
    QString titulo;
    // The handler is registered before the click, because the modal window has come and gone by
    // the time sbFotoClick returns.
    NaJanelaModal([&](QWidget* w) { titulo = w->windowTitle(); });
    FmProdutosCategorias->sbFotoClick();
    EXPECT_EQ(titulo, "Imagem da Categoria");
    // The picture row refers to the category by its code as text, under the type 'T', with the
    // numbering starting at 1.
    EXPECT_EQ(Conta("AUGC70FT", "where FTCODIGO = '2' and FTID = 'T' and FTSEQUENCIA = 1"), 1);
}

TEST_F(CatalogoJanelas, CategoriaDoProdutoUmaVezSo)
{
    Categorias();
    Executa("insert into ACEC1101 (CODIGO, DESCRICAO) values ('P1', 'PRODUTO UM')");
    // This window is opened for one product by a direct call rather than through the menu.
    CadastraCategoriaXProdutos("P1");
    ASSERT_NE(FmProdutosXCategorias, nullptr);
    EXPECT_EQ(FmProdutosXCategorias->windowTitle(), "Categorias do Produto P1");
    // The argument is the node's text, code first, in the same form the category tree shows; the
    // row saved for it has CATCODIGO 2.
    FmProdutosXCategorias->tvCategoriasDblClick("2 - CAMISAS");
    EXPECT_EQ(Conta("ACEC11CATPR", "where PRCODIGO = 'P1' and CATCODIGO = 2"), 1);
    // Repeating the same category must give the message and leave one row, both in the table and
    // in the open dataset.
    FmProdutosXCategorias->tvCategoriasDblClick("2 - CAMISAS");
    EXPECT_EQ(tela->LastMessage(), "Categoria Já Cadastrada.");
    EXPECT_EQ(Conta("ACEC11CATPR", "where PRCODIGO = 'P1'"), 1);
    EXPECT_EQ(dmOut->QuProdXCat.RecordCount(), 1);
}

TEST_F(CatalogoJanelas, BannerComFotoEGrupo)
{
    Executa("insert into ACEC1201 (CODIGO, DESCRICAO) values ('001', 'BOLOS')");
    CliqueMenu("miPrincOutroBanners");
    ASSERT_NE(fmCadBanners, nullptr);
    EXPECT_EQ(fmCadBanners->windowTitle(), "Cadastro de Banners");
    EXPECT_EQ(fmCadBanners->size(), QSize(430, 347));
    // The test puts no picture at this path; what counts is that the path chosen in the file
    // dialog is stored unchanged.
    const QString arquivo = pasta.filePath("banner.png");
    fmCadBanners->bbNovoClick();
    // The file dialog's answer has to be waiting before the click that asks for it.
    tela->AnswerOpenFile(arquivo);
    fmCadBanners->sbFotoClick();
    {
        EscolhaNaPesquisa escolha("CODIGO", "001");
        fmCadBanners->sbGrupoClick();
    }
    fmCadBanners->bbSalvarClick();
    // One joined string checks code, sequence, path and group together. In SQL, joining with a
    // null gives null, so a column left unfilled also fails the comparison.
    EXPECT_EQ(Valor("select FTCODIGO || '|' || FTSEQUENCIA || '|' || FTCAMINHO || '|' || GRCODIGO from AUGC70FT "
                    "where FTID = 'N'")
                  .toString(),
              "BANNER|1|" + arquivo + "|001");
    Retrato(*fmCadBanners, "banners");
}

TEST_F(CatalogoJanelas, CaracteristicaESubsNumeradasEmSerie)
{
    Categorias();
    CliqueMenu("miPrincProdutosDescCarac");
    ASSERT_NE(fmProdutoDescricoes, nullptr);
    TfmProdutoDescricoes& f = *fmProdutoDescricoes;
    f.bbNovoClick();
    // Saving without a description raises an error and writes nothing. The new record stays open
    // for editing, which is why the fields below are filled without another bbNovoClick.
    EXPECT_ANY_THROW(f.bbSalvarClick());
    EXPECT_EQ(tela->LastMessage(), "Você deve preencher a descrição.");
    EXPECT_EQ(Conta("ACEC11DC"), 0);
    f.quDescricao.FieldByName("DCTEXTO").SetAsString("COR");
    f.quDescricao.FieldByName("CATCODIGO").SetAsInteger(2);
    f.quDescricao.FieldByName("DCOPCAOCOMPRA").SetAsString("S");
    // The category's description follows from the code 2 at once, before the record is saved.
    EXPECT_EQ(f.quDescricao.FieldByName("CATDESCRICAO").AsString(), "CAMISAS");
    // The main characteristic is saved first, since the sub-characteristics store its code as
    // their parent.
    f.bbSalvarClick();
    f.SubCaracteristica().setText("AZUL");
    f.sbAdicionarClick();
    f.SubCaracteristica().setText("VERDE");
    f.sbAdicionarClick();
    // A text of blanks only must add no row, so two sub-characteristics are expected after three
    // clicks.
    f.SubCaracteristica().setText("   ");
    f.sbAdicionarClick();
    // Parent and children share one numbering: COR takes 1, AZUL 2 and VERDE 3, the last two with
    // parent 1. The coalesce calls turn nulls into "-", as a null would empty the whole joined
    // string.
    EXPECT_EQ(Coluna("select DCCODIGO || ':' || DCTEXTO || ':' || coalesce(DCCODIGOPAI, '-') || ':' || "
                     "coalesce(DCOPCAOCOMPRA, '-') from ACEC11DC order by DCCODIGO"),
              QStringList({"1:COR:-:S", "2:AZUL:1:-", "3:VERDE:1:-"}));
    EXPECT_EQ(f.quSubDescricoes.RecordCount(), 2);
    // After the refused entry the box may be empty or still hold the blanks; both are accepted.
    EXPECT_TRUE(f.SubCaracteristica().text().isEmpty() || f.SubCaracteristica().text().trimmed().isEmpty());
    Retrato(f, "caracteristicas");
}

} // namespace
