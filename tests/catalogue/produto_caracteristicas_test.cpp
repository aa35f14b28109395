// The standard characteristics (panels of check lists, the alternative product's ticks copied at the first
// change, fills that never stack), the manual characteristics and the categories of the auxiliary module's
// tree.
#include "BancoCatalogo.h"
#include "platform/db/db.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/DBTreeView.h"
#include <QFrame>
#include <QListWidget>
#include <QObject>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTreeWidgetItem>
#include <gtest/gtest.h>
#include <memory>

namespace {

// The auxiliary module's category datasets as the test gives them (the sibling answers with them).
class ConsultaOut final : public QObject, public db::Query {
public:
    // The QObject base lets the dataset travel inside a QVariant as a QObject*, which is how
    // RetornaOutQuery hands it over below. It works on dmGlobal's connection and transaction.
    ConsultaOut(const QString& nome) : db::Query(&dmGlobal->Database1, &dmGlobal->IBTransaction1, nome) {}
};

// Compares what the characteristic pages show with what is stored: Marcas reads the check list,
// Ticks reads the table. The two can differ when a product shows its alternative's ticks or when a
// write fails.
class CaracteristicasProduto : public BancoCatalogo {
protected:
    void LinhasDeTodoCaso() override
    {
        // Entries without a parent are characteristics, the others are their subs: Cor has 11 and
        // 12, Material has none.
        for (const char* linha : {"1, 'Cor', null", "11, 'Azul', 1", "12, 'Verde', 1", "2, 'Material', null"})
            Executa(QString("insert into ACEC11DC (DCCODIGO, DCTEXTO, DCCODIGOPAI) values (%1)").arg(linha));
        Produto("00000000001", "PRODUTO P", "UNIDADE_MEDIDA", "'PC'");
        Produto("00000000002", "PRODUTO Q", "UNIDADE_MEDIDA, PRCODIGOALTERNATIVO", "'PC', '00000000001'");
        // The only stored tick belongs to the first product. The second has none of its own and
        // names the first as its alternative.
        Executa("insert into ACEC11DCIT (DCITCODIGO, PRCODIGO, DCCODIGOPAI, DCCODIGO) values (1, '00000000001', 1, 11)");
    }
    void SetUp() override
    {
        BancoCatalogo::SetUp();
        // A fatal failure in the base SetUp returns only from that function, so it has to be
        // tested here before the database is used.
        if (HasFatalFailure())
            return;
        Empresa("UGINTERNET = 'S'");
    }

public:
    // Selecting the page that is already current emits no change signal in Qt, so a refill needs a
    // detour over another page.
    void Aba(const char* aba) { Controle<QTabWidget>("pcProduto")->setCurrentWidget(Controle(aba)); }
    // Looks the list up by name on each call, because a new fill replaces the panels and a kept
    // pointer could dangle. Gives null when that characteristic has no list.
    QListWidget* Lista(int pai) { return fmProduto->findChild<QListWidget*>("cblListaSubDescricoes" + QString::number(pai)); }
    // Renders the list as text, for example "[x] 11 - Azul, [ ] 12 - Verde". A missing list gives
    // an empty string, so the comparison fails instead of crashing.
    QString Marcas(int pai)
    {
        QStringList r;
        QListWidget* l = Lista(pai);
        for (int i = 0; l && i < l->count(); ++i)
            r << (l->item(i)->checkState() == Qt::Checked ? "[x] " : "[ ] ") + l->item(i)->text();
        return r.join(", ");
    }
    // The stored codes in ascending order, joined as in "11,12"; empty when the product has no
    // rows of its own.
    QString Ticks(const char* produto)
    {
        return Coluna(QString("select DCCODIGO from ACEC11DCIT where PRCODIGO = '%1' order by DCCODIGO").arg(produto))
            .join(",");
    }
};

TEST_F(CaracteristicasProduto, PaineisPorCaracteristicaComAsMarcasDoProduto)
{
    Abre();
    P().CarregarProduto("00000000001");
    Aba("tsCaracteristicaPadrao");
    auto* cor = fmProduto->findChild<QFrame*>("paCaracteristica1");
    auto* material = fmProduto->findChild<QFrame*>("paCaracteristica2");
    ASSERT_NE(cor, nullptr);
    ASSERT_NE(material, nullptr);
    EXPECT_EQ(cor->height(), 50);
    EXPECT_EQ(material->height(), 10) << "a characteristic without subs";
    // Panels are stacked without a gap: the second begins where the first, 50 high, ends.
    EXPECT_EQ(material->y(), 50);
    // 5 above and 5 below the 40 of the list make up the panel's 50.
    EXPECT_EQ(Lista(1)->geometry(), QRect(250, 5, 300, 40));
    EXPECT_EQ(Marcas(1), "[x] 11 - Azul, [ ] 12 - Verde");
    EXPECT_EQ(Lista(2)->count(), 0);

    // Leaves the page and returns, which triggers the second fill.
    Aba("tsPrecos");
    Aba("tsCaracteristicaPadrao");
    // Panels that piled up would give 4 here.
    EXPECT_EQ(fmProduto->findChildren<QFrame*>(QRegularExpression("^paCaracteristica")).size(), 2)
        << "a new fill replaces the panels";
}

TEST_F(CaracteristicasProduto, SemMarcasProprias_MostraAsDoAlternativoECopiaNaPrimeiraMudanca)
{
    Abre();
    P().CarregarProduto("00000000002");
    Aba("tsCaracteristicaPadrao");
    EXPECT_EQ(Marcas(1), "[x] 11 - Azul, [ ] 12 - Verde") << "the alternative product's ticks";
    // The item's change signal is handled before this call returns, so the table can be read at
    // once.
    Lista(1)->item(1)->setCheckState(Qt::Checked);
    // The borrowed 11 is copied along with the new 12. Storing only the 12 would make Azul vanish,
    // since the product would then have ticks of its own.
    EXPECT_EQ(Ticks("00000000002"), "11,12");
    EXPECT_EQ(Ticks("00000000001"), "11") << "the alternative product keeps its own";
    // Removes the product's own copy of 11; the row it was copied from must stay.
    Lista(1)->item(0)->setCheckState(Qt::Unchecked);
    EXPECT_EQ(Ticks("00000000002"), "12");
    EXPECT_EQ(Ticks("00000000001"), "11");
}

TEST_F(CaracteristicasProduto, MarcaQueNaoGravaVoltaAoQueEstaGuardado)
{
    Abre();
    P().CarregarProduto("00000000001");
    Aba("tsCaracteristicaPadrao");
    // Announces the one error that the failed write is expected to record.
    errosEsperados = 1;
    {
        // another station is changing the same row, not yet committed
        OutraEstacao outra(caminhoBanco, "update ACEC11DCIT set DCCODIGO = DCCODIGO where PRCODIGO = '00000000001'");
        // The other station's update changes no value but still holds the row while uncommitted,
        // so removing this tick fails. The inner scope ends the conflict before the checks.
        Lista(1)->item(0)->setCheckState(Qt::Unchecked);
    }
    EXPECT_FALSE(tela->LastMessage().isEmpty()) << "the failure is shown";
    // The click had already cleared the box on screen, so a checked Azul means the list was set
    // back from the table.
    EXPECT_EQ(Marcas(1), "[x] 11 - Azul, [ ] 12 - Verde") << "the marks shown are the stored ones";
    EXPECT_EQ(Ticks("00000000001"), "11");
}

TEST_F(CaracteristicasProduto, CaracteristicaManualNovaESalva)
{
    Abre();
    P().CarregarProduto("00000000001");
    P().CarregarDescricaoManual("00000000001");
    Aba("tsCaracteristicaManual");
    Clica("bbNovoCaracteristica");
    db::Query& m = P().quProdDescManual;
    // The new record is filled through the dataset itself, standing in for typing into the bound
    // controls.
    m.FieldByName("DCMADESCRICAO").SetAsString("Voltagem");
    m.FieldByName("DCMASUBDESCRICAO").SetAsString("220 V\nbivolt");
    Clica("bbSalvarCaracteristica");
    // The product code was not set by the test; the window supplied it.
    EXPECT_EQ(Valor("select PRCODIGO || '|' || DCMADESCRICAO from ACEC11DCMA").toString(), "00000000001|Voltagem");
    ui::DBGrid* grade = Controle<ui::DBGrid>("dbgdProdutoDescManuais");
    EXPECT_TRUE(grade->model()->data(grade->model()->index(0, 1), Qt::DisplayRole).toString().startsWith("220 V"))
        << "the memo is drawn as its text";
}

TEST_F(CaracteristicasProduto, CategoriaDaArvoreUmaVezPorProduto)
{
    for (const char* linha : {"1, null, 'Casa'", "5, 1, 'Ferramentas'"})
        Executa(QString("insert into ACEC11CAT (CATCODIGO, CATCODIGOPAI, CATDESCRICAO) values (%1)").arg(linha));
    // Both datasets live on the test's stack while the window uses them, which is why the window
    // is deleted explicitly at the end.
    ConsultaOut arvore("quProdCat"), doProduto("quProdXCat");
    // The composed text is what the tree shows and what SelectText looks for: "5 - Ferramentas".
    arvore.SetSQLText("select CATCODIGO, CATCODIGOPAI, CATCODIGO || ' - ' || CATDESCRICAO as Descricao_Completa "
                      "from ACEC11CAT order by CATCODIGO");
    doProduto.SetSQLText("select cp.CODIGO, cp.PRCODIGO, cp.CATCODIGO, c.CATDESCRICAO as DESC_CAT from ACEC11CATPR cp "
                         "left join ACEC11CAT c on c.CATCODIGO = cp.CATCODIGO where cp.PRCODIGO = :PRCODIGO");
    // The select joins two tables, so the insert is given explicitly and writes only to the link
    // table.
    db::UpdateSQL grava;
    grava.InsertSQL = {"insert into ACEC11CATPR (CODIGO, PRCODIGO, CATCODIGO) values (:CODIGO, :PRCODIGO, :CATCODIGO)"};
    doProduto.UpdateObject = &grava;
    // Assigns the key just before the write: highest code plus one, or 1 in an empty table.
    doProduto.BeforePost = [](db::DataSet& ds) {
        ds.FieldByName("CODIGO").SetAsInteger(dmGlobal->CarregaNumeroInteiro("coalesce(max(CODIGO), 0) + 1", "ACEC11CATPR", {}));
    };
    doProduto.AfterPost = [](db::DataSet&) { dmGlobal->IBTransaction1.CommitRetaining(); };
    // The answer picks the dataset by the name asked for, and any other name gets an invalid
    // QVariant. The lambda captures the locals by reference, so it may only be called while they
    // exist.
    gravador->Answer("Mor3Out70", "RetornaOutQuery", [&](QVariantList& a) -> QVariant {
        const QString nome = a.value(0).toString();
        return nome == "quProdCat"    ? QVariant::fromValue<QObject*>(&arvore)
               : nome == "quProdXCat" ? QVariant::fromValue<QObject*>(&doProduto)
                                      : QVariant();
    });
    Abre();
    P().CarregarProduto("00000000001");
    Aba("TsCategorias");
    auto* t = Controle<ui::DBTreeView>("jvdbtvArvoreCat");
    EXPECT_EQ(t->NodeCount(), 2);
    ASSERT_TRUE(t->SelectText("5 - Ferramentas"));
    EXPECT_TRUE(t->currentItem()->parent() && t->currentItem()->parent()->isExpanded());
    // Emitting the signal stands in for the mouse; directly connected slots have finished when it
    // returns.
    emit t->itemDoubleClicked(t->currentItem(), 0);
    EXPECT_EQ(Coluna("select PRCODIGO || ':' || CATCODIGO from ACEC11CATPR").join(","), "00000000001:5");
    // The same category again: the message appears and the link table stays at one row.
    emit t->itemDoubleClicked(t->currentItem(), 0);
    EXPECT_EQ(tela->LastMessage(), "Categoria Já Cadastrada.");
    EXPECT_EQ(Conta("ACEC11CATPR"), 1);
    Aba("tsPrecos");
    // Locals are destroyed before TearDown runs, so a window left for TearDown would still refer
    // to datasets that no longer exist.
    delete fmProduto;   // the window lets the test's datasets go before they do
}

} // namespace
