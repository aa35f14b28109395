// The sellers' commissions per product or product group (ACEC11PRFO through quProdVend), and the module's
// look-up of its queries by name.
#include "auxiliary/uDmOut.h"
#include "core/uContextoNS.h"
#include "core/uDrvDev.h"
#include "core/uSQL.h"
#include "core/uSessao.h"
#include "partners/dmParceiros.h"
#include <QString>
#include <QStringList>

namespace {

// One column of the commission query. gravado separates the columns of ACEC11PRFO, which go into
// the generated insert and update, from those the select joins in, which become fields but are
// never written.
struct CampoProdVend {
    const char* nome;
    db::FieldType tipo;
    int tamanho;
    const char* rotulo;
    bool gravado;
};
// The row order is also the column order of the generated statements. A row added here with
// gravado true reaches the field list, the insert and the update together; the last two come from
// the joins and stay out of both statements.
const CampoProdVend camposProdVend[] = {
    {"PRFOCODIGO", db::FieldType::ftInteger, 0, "Código", true},
    {"PRCODIGO", db::FieldType::ftString, 11, "Código Produto", true},
    {"FOCODIGO", db::FieldType::ftString, 11, "Código Fornecedor/Vendedor", true},
    {"GRCODIGO", db::FieldType::ftString, 3, "Cod Grupo", true},
    {"PRFOCOMISSAO", db::FieldType::ftFloat, 0, "% Comissão", true},
    {"FNOME", db::FieldType::ftString, 60, "Nome", false},
    {"DESCRICAOGRUPO", db::FieldType::ftString, 50, "Descrição do Grupo", false},
};

// Left joins keep a commission listed when its seller or its group has no match, for example a row
// that names only a product. The text stops before any where, so each user appends its own
// condition.
const char* const selecaoProdVend = "select pv.*, fo.FNOME, gr.DESCRICAO as DESCRICAOGRUPO from ACEC11PRFO pv "
                                    "left outer join AUGC0501 fo on fo.FCOD = pv.FOCODIGO "
                                    "left outer join ACEC1201 gr on gr.CODIGO = pv.GRCODIGO";

// Answers the current row's value, or an empty string. The tests run from left to right, so the
// field is read only once the dataset is known to exist, to be open, to have a row and to own that
// field.
QString CodigoCorrente(db::DataSet* ds, const char* campo)
{
    return ds && ds->Active() && !ds->IsEmpty() && ds->FindField(campo) ? ds->FieldByName(campo).AsString() : QString();
}

} // namespace

void TdmOut::LigaProdutoVendedor(TdmGlobal&)
{
    QueryOut& q = quProdVend;
    // A condition that is never true gives the query a valid statement without bringing rows; the
    // two load methods below replace it.
    q.SetSQLText(QString(selecaoProdVend) + " where 1 = 0");
    QStringList colunas, params, sets;
    for (const CampoProdVend& c : camposProdVend) {
        db::Field& f = q.AddField(c.nome, c.tipo, c.tamanho);
        f.DisplayLabel = QString::fromUtf8(c.rotulo);
        // Joined columns stop here: they already have a field, but no place in the write
        // statements.
        if (!c.gravado)
            continue;
        colunas << c.nome;
        params << QString(":") + c.nome;
        sets << QString(c.nome) + " = :" + c.nome;
    }
    // With the table above this gives "insert into ACEC11PRFO (PRFOCODIGO, PRCODIGO, ...) values
    // (:PRFOCODIGO, :PRCODIGO, ...)", names and parameters in the same order.
    usProdVend.InsertSQL = {"insert into ACEC11PRFO (" + colunas.join(", ") + ") values (" + params.join(", ") + ")"};
    // The set list assigns PRFOCODIGO too, so the row is found through the separate OLD_ parameter
    // and not through the value being written.
    usProdVend.ModifySQL = {"update ACEC11PRFO set " + sets.join(", ") + " where PRFOCODIGO = :OLD_PRFOCODIGO"};
    usProdVend.DeleteSQL = {"delete from ACEC11PRFO where PRFOCODIGO = :OLD_PRFOCODIGO"};
    // Uses the same select as the listing, so a refreshed row also gets its seller and group names
    // back.
    usProdVend.RefreshSQL = {QString(selecaoProdVend) + " where pv.PRFOCODIGO = :PRFOCODIGO"};
    q.UpdateObject = &usProdVend;
    DeclararQuery(q, {.porNome = true});
    q.AfterOpen = [this](db::DataSet& ds) {
        dm_.SetaMascaraFieldSemDisplay(ds);
        Log("[" + ds.Name + "Open]", "***FIM");
    };
    q.OnNewRecord = [this](db::DataSet& ds) { quProdVendNewRecord(ds); };
    q.BeforePost = [this](db::DataSet& ds) { quProdVendBeforePost(ds); };
    // another station may save the same number between the draw and the insert: drawn again once
    NumeraAoGravar(q, [this](db::DataSet& ds) { NumeraProdVend(ds); }, 1,
                   "Código já utilizado por outro usuário. Grave novamente.");
    // The select supplies the name only for rows read from the database. A code changed on the
    // screen looks it up here, so the name shows before the row is saved.
    q.FieldByName("FOCODIGO").OnChange = [this](db::Field& f) {
        if (!f.AsString().trimmed().isEmpty())
            f.Owner().FieldByName("FNOME").SetAsString(
                dm_.CarregaDado("FNOME", "AUGC0501", " where FCOD = " + StrToSQL(f.AsString())));
    };
    q.FieldByName("GRCODIGO").OnChange = [this](db::Field& f) {
        if (!f.AsString().trimmed().isEmpty())
            f.Owner().FieldByName("DESCRICAOGRUPO").SetAsString(
                dm_.CarregaDado("DESCRICAO", "ACEC1201", " where CODIGO = " + StrToSQL(f.AsString())));
    };
}

void TdmOut::CarregaProdutoVendedor(const QString& produto)
{
    TraceScope t("[TdmOut.CarregaProdutoVendedor]");
    // The query is closed before its text changes, and the parameter is filled after, because it
    // belongs to the new text.
    quProdVend.Close();
    quProdVend.SetSQLText(QString(selecaoProdVend) + " where pv.PRCODIGO = :PRCODIGO");
    quProdVend.ParamByName("PRCODIGO").SetAsString(produto);
    quProdVend.Open();
}

void TdmOut::CarregaVendedorProduto(const QString& produto, const QString& vendedor)
{
    TraceScope t("[CarregaVendedorProduto]");
    // The condition that is always true lets each filter be added with "and" whether or not the
    // other is there. With both arguments empty the whole table is listed.
    QString sql = QString(selecaoProdVend) + " where 1=1";
    if (!produto.isEmpty())
        sql += " and pv.PRCODIGO = :PRCODIGO";
    if (!vendedor.isEmpty())
        sql += " and pv.FOCODIGO = :FOCODIGO";
    quProdVend.Close();
    quProdVend.SetSQLText(sql);
    // These tests repeat the ones that built the text: a parameter exists only when its clause was
    // added. A product without a seller gives "where 1=1 and pv.PRCODIGO = :PRCODIGO" and one
    // parameter.
    if (!produto.isEmpty())
        quProdVend.ParamByName("PRCODIGO").SetAsString(produto);
    if (!vendedor.isEmpty())
        quProdVend.ParamByName("FOCODIGO").SetAsString(vendedor);
    quProdVend.Open();
}

void TdmOut::quProdVendNewRecord(db::DataSet& ds)
{
    // The new row starts with the product and the seller that are current in their own datasets.
    // Either one stays empty when its dataset is closed or has no row.
    ds.FieldByName("PRCODIGO").SetAsString(CodigoCorrente(dm_.DataSetPorNome("quProdutos"), "CODIGO"));
    // dmParceiros is tested before the address of its member is taken; without it CodigoCorrente
    // receives null and answers an empty code.
    ds.FieldByName("FOCODIGO").SetAsString(CodigoCorrente(dmParceiros ? &dmParceiros->quPrestador : nullptr, "FCOD"));
    ds.FieldByName("PRFOCOMISSAO").SetAsFloat(0);
}

void TdmOut::NumeraProdVend(db::DataSet& ds)
{
    // One more than the highest number stored: after 41 comes 42.
    ds.FieldByName("PRFOCODIGO").SetAsInteger(dm_.CarregaNumeroInteiro("max(PRFOCODIGO)", "ACEC11PRFO", "") + 1);
}

void TdmOut::quProdVendBeforePost(db::DataSet& ds)
{
    // Only a new row is numbered. An edited one keeps its number, and the numbering comes before
    // the BEFOREPOST event so that the event meets the row with its number in place.
    if (ds.State() == db::DataSetState::dsInsert)
        NumeraProdVend(ds);
    DrvDevVerificarEvento(ds, "BEFOREPOST");
}
