// The product's standard characteristics (a check list of sub-characteristics per characteristic, taken from
// the alternative product while the product has none of its own), its manual characteristics and its
// categories in the tree of the auxiliary module.
#include "catalogue/uProduto.h"
#include "catalogue/uProdutoInterno.h"
#include "core/uDataMod.h"
#include "core/uExcecao.h"
#include "core/uSQL.h"
#include "core/uSessao.h"
#include "platform/siblings/Siblings.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/DBTreeView.h"
#include "platform/ui/Events.h"
#include "platform/ui/Guard.h"
#include "products/dmProdutos.h"
#include "ui_uProduto.h"
#include <QFont>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QScrollArea>
#include <QVariantList>
#include <exception>
#include <memory>

using namespace cadprod;

namespace {

constexpr int alturaItem = 20;

// The characteristic whose sub-characteristics a check list holds (its hint).
int PaiDaLista(const QWidget* lista) { return lista->toolTip().trimmed().toInt(); }

} // namespace

void TfmProduto::LigaCaracteristicas()
{
    Ui::TfmProduto& u = *ui_;
    ui::OnClick(u.bbNovoCaracteristica, this, [this] { bbNovoCaracteristicaClick(); });
    ui::OnClick(u.bbSalvarCaracteristica, this, [this] { bbSalvarCaracteristicaClick(); });
    u.jvdbtvArvoreCat->OnDblClick = [this] { jvdbtvArvoreCatDblClick(); };
}

// ---------------------------------------------------------------- standard characteristics
namespace cadprod {
// The auxiliary module's dataset of that name, nullptr when it has none.
db::DataSet* ConjuntoAuxiliar(const QString& nome)
{
    QVariantList a{nome};
    return dynamic_cast<db::DataSet*>(siblings::Call("Mor3Out70", "RetornaOutQuery", a).value<QObject*>());
}

// The code of a list item or a tree node: the text before its first "-".
QString CodigoDoTexto(const QString& texto) { return texto.section('-', 0, 0).trimmed(); }


// Fills one check list with the sub-characteristics of the parent, ticked as the shown product has them;
// answers the number of items.
int CarregaCheckBoxLookupSelecionado(int pai, QListWidget& lista, const QString& principal)
{
    const QSignalBlocker quieto(&lista);
    lista.clear();
    std::unique_ptr<db::Query> q = dmGlobal->CriarIbQuery();
    if (!q)
        return 0;
    dmGlobal->CarregaQuery("des.*, (select count(*) from ACEC11DCIT prDes where  prDes.prcodigo = " + StrToSQL(principal) +
                               " and prDes.DCCODIGO = des.DCCODIGO   ) as tot",
                           "ACEC11DC des", "WHERE DCCODIGOPAI = " + QString::number(pai), *q);
    int n = 0;
    for (; q->Active() && !q->Eof(); q->Next()) {
        auto* item = new QListWidgetItem(q->FieldByName("DCCODIGO").AsString() + " - " + q->FieldByName("DCTEXTO").AsString(),
                                         &lista);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(q->FieldByName("tot").AsInteger() > 0 ? Qt::Checked : Qt::Unchecked);
        ++n;
    }
    return n;
}

} // namespace cadprod

namespace cadprod {

void DescricoesPadrao::Carregar(const QString& produto, QScrollArea& caixa, QWidget& area, QObject* dono,
                                const QString& rotina)
{
    TraceScope t("[" + rotina + "]");
    // the panels of an earlier fill go first
    for (QPointer<QWidget>& p : paineis)
        delete p.data();
    paineis.clear();
    // whose ticks are shown: the product's own, or its alternative product's while it has none
    bDescricaoProdutoPai = false;
    sCodigoProdutoPai = produto;
    const QString alternativo =
        Valor("select coalesce(prcodigoalternativo,'') from acec1101 where codigo = :CODIGO", {{"CODIGO", produto}})
            .toString()
            .trimmed();
    QString mostrado = produto;
    if (alternativo.isEmpty()) {
        sCodigoProdutoPai = alternativo;
    } else if (dmGlobal->CarregaNumero("count(*)", "ACEC11DCIT", "where prcodigo = " + StrToSQL(produto)) != 0) {
        sCodigoProdutoPai = alternativo;
    } else {
        bDescricaoProdutoPai = true;
        mostrado = alternativo;
    }
    sCodigoPrincipal = mostrado;
    // one panel per characteristic, its check list beside the caption
    db::Query& caracteristicas = P().quProdDescricoes;
    caracteristicas.Close();
    caracteristicas.Open();
    const int largura = std::max(caixa.width() - 30, 560);
    int topo = 0;
    for (; !caracteristicas.Eof(); caracteristicas.Next()) {
        const int codigo = caracteristicas.FieldByName("DCCODIGO").AsInteger();
        auto* painel = new QFrame(&area);
        painel->setObjectName("paCaracteristica" + QString::number(codigo));
        painel->setFrameShape(QFrame::StyledPanel);
        auto* legenda = new QLabel("  " + caracteristicas.FieldByName("DCTEXTO").AsString(), painel);
        QFont negrito = legenda->font();
        negrito.setBold(true);
        legenda->setFont(negrito);
        legenda->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        legenda->move(0, 5);
        auto* lista = new QListWidget(painel);
        lista->setObjectName("cblListaSubDescricoes" + QString::number(codigo));
        lista->setToolTip(QString::number(codigo));
        const int n = CarregaCheckBoxLookupSelecionado(codigo, *lista, sCodigoPrincipal);
        lista->setGeometry(250, 5, 300, n * alturaItem);
        painel->setGeometry(0, topo, largura, n * alturaItem + 10);
        ui::Connect(lista, &QListWidget::itemChanged, dono, [this, lista, rotina](QListWidgetItem* item) {
            Marca(*lista, lista->row(item), rotina);
        });
        painel->show();
        paineis.push_back(painel);
        topo += n * alturaItem + 10;
    }
    area.resize(largura, std::max(topo, 10));
}

void DescricoesPadrao::Marca(QListWidget& cbl, int item, const QString& rotina)
{
    if (item < 0 || item >= cbl.count())
        return;
    TraceScope t("[" + rotina + "]");
    const int pai = PaiDaLista(&cbl);
    QListWidgetItem* marcado = cbl.item(item);
    try {
        dmGlobal->UmaUnidade("SP_CARACTERISTICA", [&] {
            // the first change takes the alternative product's ticks over to the product itself
            if (bDescricaoProdutoPai)
                Executa(" insert into ACEC11DCIT (prcodigo, DCCODIGO, DCCODIGOPAI) \r select cast(:DESTINO as varchar(11)) "
                        "as prcodigo, DCCODIGO, DCCODIGOPAI  \r from ACEC11DCIT where prcodigo = :ORIGEM",
                        {{"DESTINO", sCodigoProdutoPai}, {"ORIGEM", sCodigoPrincipal}});
            const QString principal = bDescricaoProdutoPai ? sCodigoProdutoPai : sCodigoPrincipal;
            const int sub = CodigoDoTexto(marcado->text()).toInt();
            if (marcado->checkState() == Qt::Checked)
                Executa("insert into ACEC11DCIT (DCITCODIGO, PRCODIGO, DCCODIGOPAI, DCCODIGO) values "
                        "((select coalesce(max(DCITCODIGO), 0) + 1 from ACEC11DCIT), :PRCODIGO, :PAI, :DCCODIGO)",
                        {{"PRCODIGO", principal}, {"PAI", pai}, {"DCCODIGO", sub}});
            else
                Executa("DELETE FROM ACEC11DCIT where PRCODIGO = :PRCODIGO and DCCODIGOPAI = :PAI and DCCODIGO = :DCCODIGO",
                        {{"PRCODIGO", principal}, {"PAI", pai}, {"DCCODIGO", sub}});
        });
        // committed: from here on the product's own ticks are shown and changed
        if (bDescricaoProdutoPai) {
            sCodigoPrincipal = sCodigoProdutoPai;
            bDescricaoProdutoPai = false;
        }
    } catch (const db::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        // nothing of the change was kept: the marks shown are the stored ones
        MostraAviso(Relata(rotina, e));
        CarregaCheckBoxLookupSelecionado(pai, cbl, sCodigoPrincipal);
    }
}

} // namespace cadprod

void TfmProduto::CarregarDescricaoPadrao(const QString& produto)
{
    d->descricoes.Carregar(produto, *ui_->sbChecks, *ui_->sbChecksConteudo, this, "TfmProduto.CarregarDescricaoPadrao");
}

void TfmProduto::cblListaSubDescricoesClickCheck(QWidget* lista, int item)
{
    if (auto* cbl = qobject_cast<QListWidget*>(lista))
        d->descricoes.Marca(*cbl, item, "TfmProduto.cblListaSubDescricoesClickCheck");
}

// ---------------------------------------------------------------- manual characteristics
void TfmProduto::bbNovoCaracteristicaClick()
{
    db::Query& m = P().quProdDescManual;
    if (!m.Active())
        P().CarregarDescricaoManual(CodigoAtual());
    dmGlobal->InserirRegistro(m);
    // the row belongs to the product shown (the dataset's own rule numbers it only)
    if (m.FieldByName("PRCODIGO").AsString().trimmed().isEmpty())
        m.FieldByName("PRCODIGO").SetAsString(CodigoAtual());
    ui_->dbedCaracteristicaDescricao->setFocus();
}

void TfmProduto::bbSalvarCaracteristicaClick() { dmGlobal->SalvarAlteracoes(P().quProdDescManual); }

// ---------------------------------------------------------------- categories
void TfmProduto::CarregarCategorias(const QString& produto)
{
    TraceScope t("[TfmProduto.CarregarCategorias]");
    d->odataSet = ConjuntoAuxiliar("quProdCat");
    d->oDataSet2 = ConjuntoAuxiliar("quProdXCat");
    if (!d->odataSet || !d->oDataSet2) {
        t("quProdCat/quProdXCat ausentes");
        return;
    }
    ui_->jvdbtvArvoreCat->SetDataSet(d->odataSet, "CATCODIGO", "CATCODIGOPAI", "Descricao_Completa");
    ui_->dbgdCategorias->SetDataSet(d->oDataSet2);
    d->odataSet->Close();
    d->odataSet->Open();
    d->oDataSet2->Close();
    if (auto* q = dynamic_cast<db::Query*>(d->oDataSet2))
        q->ParamByName("PRCODIGO").SetAsString(produto);
    d->oDataSet2->Open();
    ui_->jvdbtvArvoreCat->expandAll();
}

void TfmProduto::jvdbtvArvoreCatDblClick()
{
    if (!d->oDataSet2 || !d->oDataSet2->Active())
        return;
    const QString codigo = CodigoAtual();
    bool inteiro = false;
    const int categoria = CodigoDoTexto(ui_->jvdbtvArvoreCat->CurrentText()).toInt(&inteiro);
    if (codigo.isEmpty() || !inteiro)
        return;
    if (!dmGlobal->CarregaDado("codigo", "ACEC11CATPR",
                               " where PRCODIGO = " + StrToSQL(codigo) + " and CATCODIGO = " + QString::number(categoria))
             .trimmed()
             .isEmpty()) {
        MostraAviso("Categoria Já Cadastrada.");
        return;
    }
    db::DataSet& rows = *d->oDataSet2;
    rows.Append();
    rows.FieldByName("PRCODIGO").SetAsString(codigo);
    rows.FieldByName("CATCODIGO").SetAsInteger(categoria);
    rows.Post();
}
