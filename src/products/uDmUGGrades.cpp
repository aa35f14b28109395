// Grades (named lists of characteristics of one type) and their items: the checks of each save and delete,
// the item lists a grade refreshes, and the item's three ways of picking its characteristic.
#include "products/uDmUGInterno.h"
#include "core/uSQL.h"
#include <QString>
#include <QVariant>
#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>
#include <QChar>

namespace dmug {

namespace {

QVariant CampoDaGrade(TDmUG& m, const char* campo)
{
    // Gives a null value when there is no current grade. The insert state is accepted apart from
    // IsEmpty, because the first grade of an empty list is still being typed and its fields are
    // already needed.
    db::Query& g = m.QuGrade;
    return g.Active() && (!g.IsEmpty() || g.State() == db::DataSetState::dsInsert) ? g.FieldByName(campo).Value()
                                                                                     : QVariant();
}

// Without a current grade the null value converts to 0, so the lists are then asked for type 0.
int TipoDaGrade(TDmUG& m) { return CampoDaGrade(m, "TPCODIGO").toInt(); }
int CodigoDaGrade(TDmUG& m) { return CampoDaGrade(m, "GRCODIGO").toInt(); }

// The characteristics of the grade's type, and as defaults only those that are items of the grade.
void AbreListasDaGrade(TDmUG& m, int tipo, int grade)
{
    m.AbreCaracteristicas(-1, tipo, "");
    m.AbreCaracteristicasPadrao(-1, tipo, TDmUG::CondicaoPadraoDaGrade(grade));
}

bool UsadaEmProduto(const QString& grade)
{
    // Products refer to the grade as a whole, which is why the delete checks of grades and of
    // items share this count.
    return dmGlobal->CarregaNumeroInteiro("count(*)", "ACEC11PF", "Where GRCODIGO=" + grade) > 0;
}

// ---- grades
void QuGradeGRCODIGOGetText(db::Field& f, QString& texto, bool exibicao)
{
    // Only the displayed text is padded, to six digits: 42 is shown as 000042. In the other cases
    // the text is left as it came in.
    if (exibicao && !f.IsNull() && dmGlobal && dmGlobal->ParamEmpresa("UGESPECIFICOEMPRESA").trimmed() == "53")
        texto = QString("%1").arg(f.AsLargeInt(), 6, 10, QChar('0'));
}

void QuGradeNewRecord(TDmUG& m, db::DataSet& ds)
{
    ds.FieldByName("GRATIVO").SetAsString("S");
    // The type comes from the Tag of QuGrade, which has to be set before a grade is inserted.
    ds.FieldByName("TPCODIGO").SetAsInteger(m.QuGrade.Tag);
    // The new grade has no code until its save, so the defaults list is opened for a grade that
    // has no items yet.
    AbreListasDaGrade(m, m.QuGrade.Tag, ds.FieldByName("GRCODIGO").AsInteger());
}

void QuGradeBeforePost(TDmUG&, db::DataSet& ds)
{
    if (Vazio(ds.FieldByName("TPCODIGO")))
        Recusa("Tipo de Caracteristica não informada.");
    if (Vazio(ds.FieldByName("GRDESCRICAO")))
        Recusa("Descrição não informada.");
    // The code is set before the two duplicate checks, because both leave the row out by GRCODIGO.
    if (Inserindo(ds))
        ds.FieldByName("GRCODIGO").SetAsInteger(ProximoCodigo("GRCODIGO", "AUGC11GR", " Where GRCODIGO >0 "));
    // Shared end of both conditions: only other grades of the same type can collide.
    const QString outraDoTipo = " and   TPCODIGO = " + Numero(ds, "TPCODIGO") + " and   GRCODIGO <> " + Numero(ds, "GRCODIGO");
    // an empty abbreviation is stored as null: two of one type collide all the same
    if (dmGlobal->CarregaNumeroInteiro("count(*)", "AUGC11GR",
                                       " where coalesce(GRSIGLA, '') = " + StrToSQL(Texto(ds, "GRSIGLA")) + outraDoTipo) > 0)
        Recusa("Sigla já cadastrada.");
    // Grades without a number are not compared, so several may leave it out; a blank abbreviation,
    // in contrast, can occur once per type.
    if (!ds.FieldByName("GRNUMERO").IsNull() &&
        dmGlobal->CarregaNumeroInteiro("count(*)", "AUGC11GR", " where GRNUMERO = " + Numero(ds, "GRNUMERO") + outraDoTipo) > 0)
        Recusa("Número já cadastrado.");
}

void QuGradeBeforeDelete(TDmUG&, db::DataSet& ds)
{
    // A grade used by a product can be switched off but not deleted, as the message tells the
    // user.
    if (UsadaEmProduto(Numero(ds, "GRCODIGO")))
        Recusa("Você não pode uma predefinição que esteja sendo utilizada em um produto.\rVocê deve desativar o item.");
}

// Inactive items go with their grade, committed at once.
void QuGradeAfterDelete(TDmUG&, db::DataSet&)
{
    // The deleted row can no longer be read, so the code comes from sCodigoExcluido, which must
    // have been filled before the delete.
    dmGlobal->DeletaRegistrosCommit("AUGC11GRIT", " where GRCODIGO = " + StrToSQL(sCodigoExcluido));
}

void QuGradeAfterScroll(TDmUG& m, db::DataSet& ds)
{
    // Items and both characteristic lists follow the current grade, so they are opened again at
    // each move.
    const int grade = ds.FieldByName("GRCODIGO").AsInteger();
    m.AbreItemGrade(grade);
    AbreListasDaGrade(m, ds.FieldByName("TPCODIGO").AsInteger(), grade);
}

// The items hang on the current grade and must not stay open without it.
void QuGradeAfterClose(TDmUG& m, db::DataSet&) { m.QuGradeItem.Close(); }

// ---- items
void QuGradeItemNewRecord(TDmUG&, db::DataSet& ds) { ds.FieldByName("GRITATIVO").SetAsString("S"); }

void QuGradeItemBeforePost(TDmUG& m, db::DataSet& ds)
{
    TdmGlobal& dm = *dmGlobal;
    try {
        // The grade is saved before its item. If an already stored grade refuses its changes, the
        // item still goes on, since the code it refers to exists.
        dm.SalvarAlteracoes(m.QuGrade);
    } catch (const db::EAbort&) {
        // the grade has shown why it was not saved; an item of a grade never stored would belong to no grade
        // (or to the next grade that takes its code), so it waits with the grade
        if (m.QuGrade.State() == db::DataSetState::dsInsert)
            throw;
    }
    // Read only after the save above, because a new grade gets its GRCODIGO there.
    ds.FieldByName("GRCODIGO").SetValue(CampoDaGrade(m, "GRCODIGO"));
    const QString grade = Numero(ds, "GRCODIGO");
    // Items are ordered within the grade: with a highest order of 4 the next one gets 5.
    if (ds.FieldByName("GRITORDEM").IsNull())
        ds.FieldByName("GRITORDEM").SetAsInteger(dm.MaximoDado("gritordem", "augc11grit", "grcodigo", grade) + 1);
    if (Vazio(ds.FieldByName("CARCODIGO")))
        Recusa("Caracteristica não informada.");
    // A new item is compared with the stored ones before it takes a code, so a duplicate uses up
    // none.
    if (Inserindo(ds)) {
        if (!dm.CarregaDado("GRITCODIGO", "AUGC11GRIT",
                            " where CARCODIGO = " + Numero(ds, "CARCODIGO") + " and   GRCODIGO = " + grade)
                 .isEmpty()) {
            // Unlike the other refusals, this one drops the row being typed. The cancel has to
            // come first, as Recusa does not return.
            ds.Cancel();
            Recusa("Caracteristica já cadastrada para esta configuração.");
        }
        ds.FieldByName("GRITCODIGO").SetAsInteger(ProximoCodigo("GRITCODIGO", "AUGC11GRIT", " Where GRITCODIGO >0 "));
    }
}

void QuGradeItemBeforeDelete(TDmUG&, db::DataSet& ds)
{
    // The whole grade decides: an item is locked even if the product that uses the grade does not
    // use this characteristic.
    if (UsadaEmProduto(Numero(ds, "GRCODIGO")))
        Recusa("Você não pode excluir um item cuja a predefinição esteja sendo utilizada em um produto.\rVocê deve desativar o item.");
}

// The defaults list is built from the grade's items, so it is opened again after each item saved
// or deleted.
void QuGradeItemDepois(TDmUG& m, db::DataSet&) { AbreListasDaGrade(m, TipoDaGrade(m), CodigoDaGrade(m)); }

// Switches off the change handlers of some fields while one handler runs, and back on in every case.
class HandlersDesligados {
public:
    // Each handler is moved out and leaves an empty one behind, so the fields can be written
    // silently. The fields must outlive this object.
    explicit HandlersDesligados(std::initializer_list<db::Field*> campos)
    {
        for (db::Field* f : campos)
            guardados_.emplace_back(f, std::exchange(f->OnChange, nullptr));
    }
    // Restoring in the destructor covers early returns and exceptions as well.
    ~HandlersDesligados()
    {
        for (auto& [f, handler] : guardados_)
            f->OnChange = std::move(handler);
    }
    // A copy would put the handlers back while the first object still needs them off.
    HandlersDesligados(const HandlersDesligados&) = delete;
    HandlersDesligados& operator=(const HandlersDesligados&) = delete;
private:
    std::vector<std::pair<db::Field*, std::function<void(db::Field&)>>> guardados_;
};

void QuGradeItemCARCODIGOChange(db::Field& f)
{
    db::DataSet& ds = f.Owner();
    db::Field& descricao = ds.FieldByName("CARDESCRICAO");
    db::Field& numero = ds.FieldByName("CARNUMERO");
    // Code, number and description each look up the others. Without this, writing the two fields
    // here would call their handlers, which write CARCODIGO again.
    HandlersDesligados desligados{&descricao, &numero};
    // An emptied code empties the other two, so the three fields never show different
    // characteristics.
    if (f.AsString().trimmed().isEmpty()) {
        descricao.Clear();
        numero.Clear();
        return;
    }
    const QString condicao = " where CARCODIGO = " + QString::number(f.AsInteger());
    descricao.SetAsString(dmGlobal->CarregaDado("CARDESCRICAO", "AUGC11CAR", condicao));
    numero.SetAsString(dmGlobal->CarregaDado("CARNUMERO", "AUGC11CAR", condicao));
}

void QuGradeItemCARNUMEROChange(TDmUG& m, db::Field& f)
{
    // Stays null when the number is blank or not found; the code is then emptied, and its handler
    // empties the description and number.
    QVariant codigo;
    if (!f.IsNull()) {
        db::Query q(&dmGlobal->Database1, &dmGlobal->IBTransaction1, "quCarNumero");
        // A number is only meaningful within a type, so the search is limited to the type of the
        // current grade.
        q.SetSQLText("select CARCODIGO from AUGC11CAR where CARNUMERO = :CARNUMERO and TPCODIGO = :TPCODIGO");
        q.ParamByName("CARNUMERO").SetAsString(f.AsString());
        q.ParamByName("TPCODIGO").SetAsInteger(TipoDaGrade(m));
        q.Open();
        if (!q.IsEmpty())
            codigo = q.Fields(0).Value();
    }
    f.Owner().FieldByName("CARCODIGO").SetValue(codigo);
}

void QuGradeItemCARDESCRICAOChange(TDmUG& m, db::Field& f)
{
    // The description is searched within the grade's type too. No match gives an empty code, which
    // clears the item's characteristic.
    const QString codigo = dmGlobal->CarregaDado("CARCODIGO", "AUGC11CAR",
                                                 " where CARDESCRICAO = " + StrToSQL(f.AsString()) + " and TPCODIGO=" +
                                                     QString::number(TipoDaGrade(m)));
    f.Owner().FieldByName("CARCODIGO").SetAsString(codigo);
}

} // namespace

Regras RegrasGrade()
{
    Regras r;
    r.novo = QuGradeNewRecord;
    r.antesSalvar = QuGradeBeforePost;
    r.antesExcluir = QuGradeBeforeDelete;
    // Removes the items after the delete is committed and before the audit row is written.
    r.excluidoAntesLog = QuGradeAfterDelete;
    r.rolado = QuGradeAfterScroll;
    r.fechado = QuGradeAfterClose;
    return r;
}

Regras RegrasGradeItem()
{
    Regras r;
    r.novo = QuGradeItemNewRecord;
    r.antesSalvar = QuGradeItemBeforePost;
    r.antesExcluir = QuGradeItemBeforeDelete;
    // Saving and deleting an item change the defaults list in the same way, so both use one step.
    r.salvoDepois = QuGradeItemDepois;
    r.excluidoDepois = QuGradeItemDepois;
    return r;
}

void LigarCamposGrades(TDmUG& m)
{
    m.QuGrade.FieldByName("GRCODIGO").OnGetText = QuGradeGRCODIGOGetText;
    db::Query& i = m.QuGradeItem;
    i.FieldByName("CARCODIGO").OnChange = QuGradeItemCARCODIGOChange;
    // These two lambdas keep a reference to the module for the grade's type, so the module must
    // outlive the fields' handlers.
    i.FieldByName("CARNUMERO").OnChange = [&m](db::Field& f) { QuGradeItemCARNUMEROChange(m, f); };
    i.FieldByName("CARDESCRICAO").OnChange = [&m](db::Field& f) { QuGradeItemCARDESCRICAOChange(m, f); };
}

} // namespace dmug
