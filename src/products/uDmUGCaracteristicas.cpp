// Characteristic types, characteristics and the product x characteristic branches: the checks of each
// save and delete, in their order, and the characteristic's type description.
#include "products/uDmUGInterno.h"
#include "core/uSQL.h"
#include <QApplication>
#include <QString>
#include <QWidget>
#include "platform/ui/DBGrid.h"
#include <QCoreApplication>

namespace dmug {

namespace {

// ---- types
void QuTipoCaractBeforePost(TDmUG&, db::DataSet& ds)
{
    TdmGlobal& dm = *dmGlobal;
    // These checks run before any code or order is taken, so a refused post leaves the new row
    // without a key.
    if (Vazio(ds.FieldByName("TPDESCRICAO")))
        Recusa("Você deve informar a descrição");
    // An order left at 0 becomes the highest TPORDEM of the table plus 1, so with orders up to 7
    // the type gets 8 and goes last.
    db::Field& ordem = ds.FieldByName("TPORDEM");
    if (ordem.AsInteger() == 0)
        ordem.SetAsInteger(dm.MaximoDado("TPORDEM", "AUGC11CT", "", "") + 1);
    // A new type needs its code before the count below, which leaves the row out by TPCODIGO. For
    // a type already in use only the order is frozen: CalculaDescricaoCaracteristica sorts a
    // product's characteristics by it.
    if (Inserindo(ds)) {
        ds.FieldByName("TPCODIGO").SetAsInteger(ProximoCodigo("TPCODIGO", "AUGC11CT", " Where TPcodigo >0 "));
    } else if (ValorMudou(ordem) && dm.ContadorDados("TPCODIGO", "AUGC11CAR", Numero(ds, "TPCODIGO")) > 0) {
        Recusa("Tipo já está sendo utilizada em uma caracteristica.\rNão é possível modificar a ordenação \rOperação abortada.");
    }
    // Leaving out the row's own code lets an unchanged type be saved again without colliding with
    // itself.
    if (dm.CarregaNumeroInteiro("count(TPORDEM)", "AUGC11CT",
                                " where TPORDEM = " + Numero(ds, "TPORDEM") + " and TPCODIGO<> " +
                                    Numero(ds, "TPCODIGO")) > 0)
        Recusa("Ordem já existente");
}

void QuTipoCaractBeforeDelete(TDmUG&, db::DataSet& ds)
{
    if (dmGlobal->ContadorDados("TPCODIGO", "AUGC11CAR", Numero(ds, "TPCODIGO")) > 0)
        Recusa("Tipo já está sendo utilizada em uma caracteristica.\rOperação abortada.");
}

// ---- characteristics
void QuCaracteristicasTPCODIGOChange(db::Field& f)
{
    db::DataSet& ds = f.Owner();
    // CARTIPO only mirrors the type's description, so it is looked up again at each change of
    // TPCODIGO and emptied with it.
    ds.FieldByName("CARTIPO").SetAsString(
        f.IsNull() ? QString()
                   : dmGlobal->CarregaDado("TPDESCRICAO", "AUGC11CT", " where TPCODIGO = " + QString::number(f.AsInteger())));
}

// A search grid in focus shows the first column while the new row is typed.
void PrimeiraColunaDaPesquisa()
{
    // Moving the cell is a convenience for typing: without a widget application it is skipped, and
    // an error in it must not stop the new row.
    try {
        if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
            return;
        auto* grade = dynamic_cast<ui::DBGrid*>(QApplication::focusWidget());
        if (grade && grade->objectName() == "dbgdPesquisa" && grade->model())
            grade->setCurrentIndex(grade->model()->index(grade->currentIndex().row(), 0));
    } catch (...) {
    }
}

void QuCaracteristicasNewRecord(TDmUG& m, db::DataSet& ds)
{
    // The type comes from the Tag of QuCaracteristicas, so the Tag has to hold it before a row is
    // inserted. It is set before CARORDEM, whose query reads TPCODIGO from this row.
    ds.FieldByName("TPCODIGO").SetAsInteger(m.QuCaracteristicas.Tag);
    PrimeiraColunaDaPesquisa();
    // Numbering runs within the type: orders 1, 2 and 5 give 6, and the gap is not filled.
    ds.FieldByName("CARORDEM").SetAsInteger(
        dmGlobal->CarregaNumeroInteiro("max(CARORDEM)", "AUGC11CAR", " where TPCODIGO = " + Numero(ds, "TPCODIGO")) + 1);
}

void QuCaracteristicasBeforePost(TDmUG&, db::DataSet& ds)
{
    TdmGlobal& dm = *dmGlobal;
    if (Vazio(ds.FieldByName("CARDESCRICAO")))
        Recusa("Você deve informar a descrição");
    db::Field& numero = ds.FieldByName("CARNUMERO");
    // Numbers are counted per type, so the same number may exist under two types.
    if (Vazio(numero))
        numero.SetAsString(ProximoNumeroDigitos("CARNUMERO", "AUGC11CAR", "TPCODIGO", Numero(ds, "TPCODIGO")));
    const db::Field& tipo = ds.FieldByName("TPCODIGO");
    const QString descricaoTipo =
        tipo.IsNull() ? QString() : dm.CarregaDado("TPDESCRICAO", "AUGC11CT", " where TPCODIGO = " + Numero(ds, "TPCODIGO"));
    // The description is read from the table again instead of relying on the field. An empty
    // result refuses both a missing type and a TPCODIGO that has no described row.
    ds.FieldByName("CARTIPO").SetAsString(descricaoTipo);
    if (descricaoTipo.trimmed().isEmpty())
        Recusa("Você deve informar o tipo da caracteristica");
    // Once a product uses the characteristic its number is frozen, while the description may still
    // be changed.
    if (Inserindo(ds)) {
        ds.FieldByName("CARCODIGO").SetAsInteger(ProximoCodigo("CARCODIGO", "AUGC11CAR", " Where carcodigo >0 "));
    } else if (ValorMudou(numero) && dm.ContadorDados("CARCODIGO", "ACEC11CP", Numero(ds, "CARCODIGO")) > 0) {
        Recusa("Caracteristica já está sendo utilizada em um produto.\rNão é possível modificar a numeração.\rOperação abortada.");
    }
    // The same description may exist under another type. For a new row this relies on CARCODIGO
    // having been set just above, since the row is excluded by that code.
    if (!dm.CarregaDado("CARDESCRICAO", "AUGC11CAR",
                        " where CARDESCRICAO = " + StrToSQL(Texto(ds, "CARDESCRICAO")) + " and TPCODIGO = " +
                            Numero(ds, "TPCODIGO") + " and CARCODIGO<>" + Numero(ds, "CARCODIGO"))
             .isEmpty())
        Recusa("Caracteristica já cadastrada.");
}

void QuCaracteristicasBeforeDelete(TDmUG&, db::DataSet& ds)
{
    // Products and grade items both point to CARCODIGO, so both tables have to be free of it;
    // products are tested first and decide the message.
    const QString codigo = Numero(ds, "CARCODIGO");
    if (dmGlobal->ContadorDados("CARCODIGO", "ACEC11CP", codigo) > 0)
        Recusa("Caracteristica já está sendo utilizada em um produto.\rOperação abortada.");
    if (dmGlobal->ContadorDados("CARCODIGO", "AUGC11GRIT", codigo) > 0)
        Recusa("Caracteristica já está sendo utilizada em uma pré-definição de grade.\rOperação abortada.");
}

// ---- product x characteristic
void quCaracXProdBeforePost(TDmUG&, db::DataSet& ds)
{
    if (Vazio(ds.FieldByName("PRCODIGO")))
        Recusa("Produto não informado");
    if (Vazio(ds.FieldByName("CARCODIGO")))
        Recusa("Caracteristica não informada");
    if (Vazio(ds.FieldByName("PRCODIGONOVO")))
        Recusa("Código do Produto criado para o agrupamento não informado");
    // A level of 0 counts as not filled in, just like a blank code in the checks above.
    if (ds.FieldByName("CPNIVEL").AsInteger() == 0)
        Recusa("Agrupamento não informado");
    // The code is taken last, once no check can refuse the row any more.
    if (Inserindo(ds))
        ds.FieldByName("CPCODIGO").SetAsInteger(ProximoCodigo("CPCODIGO", "ACEC11CP", " Where CPCODIGO >0 "));
}

} // namespace

Regras RegrasTipoCaract()
{
    // Rules left empty are skipped by the shared handlers, so a new type starts without defaults.
    Regras r;
    r.antesSalvar = QuTipoCaractBeforePost;
    r.antesExcluir = QuTipoCaractBeforeDelete;
    return r;
}

Regras RegrasCaracteristicas()
{
    Regras r;
    r.novo = QuCaracteristicasNewRecord;
    r.antesSalvar = QuCaracteristicasBeforePost;
    r.antesExcluir = QuCaracteristicasBeforeDelete;
    return r;
}

Regras RegrasCaracXProd()
{
    Regras r;
    r.antesSalvar = quCaracXProdBeforePost;
    return r;
}

void LigarCamposCaracteristicas(TDmUG& m)
{
    // The handler reaches its row through the field's owner and therefore needs no reference to
    // the module.
    m.QuCaracteristicas.FieldByName("TPCODIGO").OnChange = QuCaracteristicasTPCODIGOChange;
}

} // namespace dmug
