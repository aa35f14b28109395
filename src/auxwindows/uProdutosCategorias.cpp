/*
 * Maintains product categories that form a tree through CATCODIGOPAI, which holds the parent's
 * CATCODIGO. The buttons act on the current row of one shared query, Cat(), and leave inserting,
 * saving, cancelling and deleting to dmGlobal. The tree is a separate picture read from the table,
 * refilled when the window shows and after a save or delete, so moving between rows does not
 * change it.
 */
#include "auxwindows/uProdutosCategorias.h"
#include "ui_uProdutosCategorias.h"
#include "auxiliary/uDataOut.h"
#include "auxiliary/uDmOut.h"
#include "core/uDataMod.h"
#include "core/uJanelasModulo.h"
#include "core/uSessao.h"
#include "partners/dmParceiros.h"
#include "platform/ui/Events.h"
#include "search/uPesquisaGeral.h"
#include <QHash>
#include <QTreeWidget>

TFmProdutosCategorias* FmProdutosCategorias = nullptr;

namespace {

const bool registradaCategorias = [] {
    RegistrarJanelaModulo("TFmProdutosCategorias", FmProdutosCategorias);
    return true;
}();

// Reads dmOut at each call, so nothing here touches it before the constructor has run
// CriarDataOut.
db::Query& Cat() { return dmOut->QuProdCat; }

// A row already being inserted or edited is left alone, keeping its pending values.
void EmEdicaoCat(db::DataSet& ds)
{
    if (ds.State() == db::DataSetState::dsBrowse)
        ds.Edit();
}

// " 12 " gives 12; empty or non-numeric text gives 0, which the tree treats as having no parent.
int NumeroOuZeroCat(const QString& texto)
{
    bool ok = false;
    const int n = texto.trimmed().toInt(&ok);
    return ok ? n : 0;
}

} // namespace

void PreencheArvoreCategorias(QTreeWidget& arvore)
{
    arvore.clear();
    // a query of its own: the register's current row stays where it is
    db::Query q(&dmGlobal->Database1, &dmGlobal->IBTransaction1, "quArvoreCategorias");
    q.SetSQLText("select CATCODIGO, CATDESCRICAO, CATCODIGOPAI from ACEC11CAT order by CATCODIGO");
    q.Open();
    // Nodes are all created before any is attached, because a parent may have a higher code than
    // its child: category 3 under 8 is read first.
    QHash<int, QTreeWidgetItem*> nos;
    QList<std::pair<int, QTreeWidgetItem*>> filhos;
    for (; !q.Eof(); q.Next()) {
        auto* no = new QTreeWidgetItem(QStringList(q.Fields(0).AsString() + " - " + q.Fields(1).AsString()));
        nos.insert(q.Fields(0).AsInteger(), no);
        filhos << std::make_pair(q.Fields(2).IsNull() ? 0 : q.Fields(2).AsInteger(), no);
    }
    q.Close();
    for (const auto& [pai, no] : filhos) {
        // A missing parent row or a category naming itself puts the node at the top level, so it
        // stays visible. Whichever takes the node also owns it.
        QTreeWidgetItem* dono = pai > 0 ? nos.value(pai) : nullptr;
        if (dono && dono != no)
            dono->addChild(no);
        else
            arvore.addTopLevelItem(no);
    }
    arvore.expandAll();
}

QString CodigoDoNoCategoria(const QString& texto)
{
    // "12 - T-shirt" gives "12", as only the first dash counts.
    const int traco = texto.indexOf('-');
    return (traco < 0 ? texto : texto.left(traco)).trimmed();
}

TFmProdutosCategorias::TFmProdutosCategorias(QWidget* parent)
    : ui::Form("FmProdutosCategorias", parent), ui_(std::make_unique<Ui::TFmProdutosCategorias>())
{
    ui_->setupUi(this);
    setObjectName("FmProdutosCategorias");
    SetStayOnTop(true);
    DefaultCloseAction = ui::CloseAction::caFree;
    // Must come before BindFields, which needs the query behind Cat().
    CriarDataOut();
    ui_->dbcbInternet->SetItems({"Sim", "Não"}, {"S", "N"});
    ui_->dbcbDestaque->SetItems({"Sim", "Não"}, {"S", "N"});
    BindFields({&Cat()});
    ui::OnClick(ui_->bbNovo, this, [this] { bbNovoClick(); });
    ui::OnClick(ui_->bbSalvar, this, [this] { bbSalvarClick(); });
    ui::OnClick(ui_->bbCancelar, this, [this] { bbCancelarClick(); });
    ui::OnClick(ui_->bbExcluir, this, [this] { bbExcluirClick(); });
    ui::OnClick(ui_->sbAnterior, this, [this] { sbAnteriorClick(); });
    ui::OnClick(ui_->sbProximo, this, [this] { sbProximoClick(); });
    ui::OnClick(ui_->sbPesquisa, this, [this] { sbPesquisaClick(); });
    ui::OnClick(ui_->sbPai, this, [this] { sbPaiClick(); });
    ui::OnClick(ui_->sbFoto, this, [this] { sbFotoClick(); });
}

// Defined here because unique_ptr needs the complete Ui type to delete it.
TFmProdutosCategorias::~TFmProdutosCategorias() = default;

QTreeWidget& TFmProdutosCategorias::Arvore() { return *ui_->tvCategorias; }

void TFmProdutosCategorias::FormShow()
{
    TraceScope t("[TFmProdutosCategorias.FormShow]");
    // The query is shared and may already be open; reopening rereads its rows.
    Cat().Close();
    Cat().Open();
    PreencheArvoreCategorias(*ui_->tvCategorias);
}

void TFmProdutosCategorias::FormClose(ui::CloseAction& action) { action = ui::CloseAction::caFree; }

void TFmProdutosCategorias::bbNovoClick()
{
    dmGlobal->InserirRegistro(Cat());
    ui_->dbedDescricao->setFocus();
}

void TFmProdutosCategorias::bbSalvarClick()
{
    dmGlobal->SalvarAlteracoes(Cat());
    PreencheArvoreCategorias(*ui_->tvCategorias);
}

void TFmProdutosCategorias::bbCancelarClick() { dmGlobal->CancelarAlteracoes(Cat()); }

void TFmProdutosCategorias::bbExcluirClick()
{
    dmGlobal->ExcluirRegistro(Cat());
    PreencheArvoreCategorias(*ui_->tvCategorias);
}

void TFmProdutosCategorias::sbAnteriorClick() { Cat().Prior(); }
void TFmProdutosCategorias::sbProximoClick() { Cat().Next(); }

void TFmProdutosCategorias::sbPesquisaClick()
{
    QString codigo, r2, r3;
    // The empty check stops a blank code from being searched for as 0.
    if (SelecionaPesquisaGeral(TTipoPesquisa::tpProdCat, codigo, r2, r3, "CATCODIGO") && !codigo.isEmpty())
        Cat().Locate("CATCODIGO", NumeroOuZeroCat(codigo));
}

void TFmProdutosCategorias::sbPaiClick()
{
    QString codigo, r2, r3;
    // Leaving before EmEdicaoCat keeps a cancelled search from putting the row into edit. The
    // chosen parent stays pending until the row is saved.
    if (!SelecionaPesquisaGeral(TTipoPesquisa::tpProdCat, codigo, r2, r3, "CATCODIGO"))
        return;
    EmEdicaoCat(Cat());
    Cat().FieldByName("CATCODIGOPAI").SetAsInteger(NumeroOuZeroCat(codigo));
}

void TFmProdutosCategorias::sbFotoClick()
{
    // The picture is filed under the category's code, so a pending row is saved first.
    if (Cat().State() != db::DataSetState::dsBrowse)
        dmGlobal->SalvarAlteracoes(Cat());
    if (Cat().IsEmpty())
        return;
    dmGlobal->InserirImagem("ftFoto", Cat().FieldByName("CATCODIGO").AsString(), "T", 1, dmParceiros->quFoto,
                            "Imagem da Categoria");
}
