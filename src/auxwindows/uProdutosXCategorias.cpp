/*
 * Shows the categories linked to one product and links another when a tree node is double-clicked.
 * FormShow takes the current product, opens the link query for it and fills the tree. A double
 * click passes the node text through tvCategoriasDblClick to VinculaCategoriaProduto, which
 * appends the link to that same query. Grid and linking share dmOut->QuProdXCat, so its open state
 * and cursor belong to both.
 */
#include "auxwindows/uProdutosXCategorias.h"
#include "ui_uProdutosXCategorias.h"
#include "auxiliary/uDataOut.h"
#include "auxiliary/uDataOutRegistros.h"
#include "auxiliary/uDmOut.h"
#include "auxwindows/uProdutosCategorias.h"
#include "core/uDataMod.h"
#include "core/uJanelasModulo.h"
#include "core/uSessao.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Events.h"
#include <QTreeWidget>

TFmProdutosXCategorias* FmProdutosXCategorias = nullptr;

namespace {

const bool registradaXCategorias = [] {
    RegistrarJanelaModulo("TFmProdutosXCategorias", FmProdutosXCategorias);
    return true;
}();

db::Query& Ligacoes() { return dmOut->QuProdXCat; }

// The product is a query parameter, so the query is closed, given the new code and opened again;
// rows of the former product do not stay loaded.
void AbreLigacoes(const QString& produto)
{
    db::Query& l = Ligacoes();
    l.Close();
    l.ParamByName("prcodigo").SetAsString(produto);
    l.Open();
}

} // namespace

void VinculaCategoriaProduto(const QString& produto, const QString& textoNo)
{
    TraceScope t("[TFmProdutosXCategorias.VinculaCategoria]");
    bool ok = false;
    // Node text that yields no whole number ends the call silently, before the query is touched.
    const int categoria = CodigoDoNoCategoria(textoNo).toInt(&ok);
    if (!ok)
        return;
    db::Query& l = Ligacoes();
    // Lets the function work without the window, whose FormShow otherwise opens the query.
    if (!l.Active())
        AbreLigacoes(produto);
    // Keeps a category from being linked twice among the loaded rows; on a match the cursor stays
    // on the existing link.
    if (l.Locate("CATCODIGO", categoria)) {
        MostraAviso("Categoria Já Cadastrada.");
        return;
    }
    l.Append();
    l.FieldByName("PRCODIGO").SetAsString(produto);
    l.FieldByName("CATCODIGO").SetAsInteger(categoria);
    l.Post();
}

TFmProdutosXCategorias::TFmProdutosXCategorias(QWidget* parent)
    : ui::Form("FmProdutosXCategorias", parent), ui_(std::make_unique<Ui::TFmProdutosXCategorias>())
{
    ui_->setupUi(this);
    setObjectName("FmProdutosXCategorias");
    SetStayOnTop(true);
    DefaultCloseAction = ui::CloseAction::caFree;
    CriarDataOut();
    ui::DBGrid& g = *ui_->dbgdSelecionadas;
    {
        ui::ColumnsUpdate lote(g);
        g.AddColumn("CATCODIGO", QString::fromUtf8("Cód. da Categoria"));
        g.AddColumn("DESC_CAT", QString::fromUtf8("Descrição"));
    }
    g.ReadOnly = true;
    BindFields({&Ligacoes()});
    QObject::connect(ui_->tvCategorias, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* no, int) {
        if (no)
            ui::Guard([&] { tvCategoriasDblClick(no->text(0)); });
    });
}

TFmProdutosXCategorias::~TFmProdutosXCategorias() = default;

QTreeWidget& TFmProdutosXCategorias::Arvore() { return *ui_->tvCategorias; }
ui::DBGrid& TFmProdutosXCategorias::Selecionadas() { return *ui_->dbgdSelecionadas; }

void TFmProdutosXCategorias::FormShow()
{
    TraceScope t("[TFmProdutosXCategorias.FormShow]");
    // Must come first: the link query, the caption and later double clicks all use produto_.
    produto_ = ProdutoCategoriasCorrente();
    dmOut->QuProdCat.Close();
    dmOut->QuProdCat.Open();
    AbreLigacoes(produto_);
    PreencheArvoreCategorias(*ui_->tvCategorias);
    SetCaption("Categorias do Produto " + produto_);
}

void TFmProdutosXCategorias::FormClose(ui::CloseAction& action) { action = ui::CloseAction::caFree; }

void TFmProdutosXCategorias::tvCategoriasDblClick(const QString& textoNo) { VinculaCategoriaProduto(produto_, textoNo); }
