// Price lists (ACEC11LP) and their items (ACEC11LPIT): the loaders, the list and item rules and the discount
// a valid list gives a product for a customer.
#include "products/dmProdutos.h"
#include "products/dmProdutosInterno.h"
#include "core/uDrvDev.h"
#include "core/uExcecao.h"
#include "core/uSQL.h"
#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <cmath>
#include <exception>

namespace {

// Base statement shared by the closed query, the refresh of a single row and the loader; each use
// adds its own where or order lines, so this text must end before any where. The outer joins keep
// a list whose RACODIGO or RACODIGOSUBRAMO is blank or has no row in RAMO.
const QStringList selecaoListaPreco{"select lp.*, ra.DESC_RAMO, sra.DESC_RAMO as DESCSUBRAMO", "from ACEC11LP lp",
                                    "left outer join RAMO ra on ra.COD_RAMO = lp.RACODIGO",
                                    "left outer join RAMO sra on sra.COD_RAMO = lp.RACODIGOSUBRAMO"};
// Same arrangement for the items. PCO_VENDA comes from the joined product and not from the item,
// and the BeforePost of the items needs it to convert between discount and final price.
const QStringList selecaoItensLista{
    "select lpi.*, pr.DESCRICAO, pr.PRDESCRICAOCOMERCIAL, pr.OUTRO_CODIGO as CODIGOBARRAS, pr.PCO_VENDA",
    "from ACEC11LPIT lpi", "left outer join ACEC1101 pr on pr.CODIGO = lpi.PRCODIGO"};

// One grid field of one of the two queries. The query is a pointer to member, so the table holds
// no TdmProdutos instance and LigarListas can apply it to whichever module it receives.
struct RotuloLista {
    db::Query TdmProdutos::*query;
    const char* campo;
    const char* rotulo;
    bool valor;   // shown "###,###,##0.00"
};

// An entry also creates its field when the query has not declared it yet. An empty label leaves
// DisplayLabel untouched.
const RotuloLista rotulosListas[] = {
    {&TdmProdutos::quListaPreco, "LPCODIGO", "Cód. Lista", false},
    {&TdmProdutos::quListaPreco, "LPDESCRICAO", "Descrição", false},
    {&TdmProdutos::quListaPreco, "RACODIGO", "Cód. Ramo", false},
    {&TdmProdutos::quListaPreco, "LPDATACADASTRO", "Data Cadastro", false},
    {&TdmProdutos::quListaPreco, "LPDATAINICIO", "Validade Inicial", false},
    {&TdmProdutos::quListaPreco, "LPDATAFIM", "Validade Final", false},
    {&TdmProdutos::quListaPreco, "RACODIGOSUBRAMO", "Cód. Sub Ramo", false},
    {&TdmProdutos::quListaPreco, "LPEXCETOUF", "Exceção Estados", false},
    {&TdmProdutos::quListaPreco, "DESC_RAMO", "", false},
    {&TdmProdutos::quListaPreco, "DESCSUBRAMO", "", false},
    {&TdmProdutos::quListaPrecoIt, "LPCODIGO", "Cód. Lista", false},
    {&TdmProdutos::quListaPrecoIt, "PRCODIGO", "Cód. Produto", false},
    {&TdmProdutos::quListaPrecoIt, "LPITDESCONTOPERC", "% Desconto", true},
    {&TdmProdutos::quListaPrecoIt, "LPITPRECOFINAL", "Preço Final", true},
    {&TdmProdutos::quListaPrecoIt, "DESCRICAO", "Descrição Produto", false},
    {&TdmProdutos::quListaPrecoIt, "PRDESCRICAOCOMERCIAL", "Descrição Comercial Produto", false},
    {&TdmProdutos::quListaPrecoIt, "CODIGOBARRAS", "Código de Barras", false},
    {&TdmProdutos::quListaPrecoIt, "PCO_VENDA", "Preço S/Desconto", true},
};

// Takes the highest number plus one: 41 gives 42, and an empty table gives 1. Nothing is reserved
// by the read, and whatever LPCODIGO held is overwritten.
void NumeraLista(db::DataSet& ds)
{
    ds.FieldByName("LPCODIGO").SetAsInteger(dmprod::Valor("select coalesce(max(LPCODIGO), 0) + 1 from ACEC11LP").toInt());
}

// Compares the field with its value before the edit. Going from null to a number, or back, counts
// as a change, while null to null does not; the rest is compared as numbers, so 10 and 10.00 are
// equal.
bool Mudou(const db::Field& f)
{
    const QVariant antes = f.OldValue();
    return antes.isNull() != f.IsNull() || (!f.IsNull() && antes.toDouble() != f.AsFloat());
}

// The line-of-business description of a typed code.
void DescricaoRamo(db::Field& codigo, const char* descricao)
{
    // The description is cleared before the code is tested, so erasing the code also erases the
    // old text instead of leaving it beside a blank code.
    db::DataSet& ds = codigo.Owner();
    ds.FieldByName(descricao).Clear();
    const QString c = codigo.AsString().trimmed();
    if (c.isEmpty())
        return;
    ds.FieldByName(descricao).SetValue(dmprod::Valor("select DESC_RAMO from RAMO where COD_RAMO = :C", {{"C", c}}));
}

void LigarListaPreco(TdmProdutos& m)
{
    db::Query& q = m.quListaPreco;
    q.SQL = selecaoListaPreco;
    // A condition that matches nothing: opened like this, the query gives its columns and no rows.
    // The loaders replace the whole text.
    q.SQL << "where 1 = 0";
    dmprod::LigarTraceAbertura(q);
    // The refresh reuses the joined select for one key, so the two RAMO descriptions come back
    // together with the stored columns.
    dmprod::LigarAtualizacao(q, m.usListaPreco, "ACEC11LP", {"LPCODIGO"},
                             QStringList(selecaoListaPreco) << "where lp.LPCODIGO = :LPCODIGO");
    q.OnNewRecord = [](db::DataSet& ds) {
        NumeraLista(ds);
        ds.FieldByName("LPDATACADASTRO").SetAsDate(QDate::currentDate());
        // A new list starts and ends tomorrow. One created on the 10th is valid on the 11th only,
        // and RetornaDescontoListaPreco ignores it until then unless the dates are changed.
        ds.FieldByName("LPDATAINICIO").SetAsDate(QDate::currentDate().addDays(1));
        ds.FieldByName("LPDATAFIM").SetAsDate(QDate::currentDate().addDays(1));
        DrvDevVerificarEvento(ds, "ONNEWRECORD");
    };
    q.BeforePost = [](db::DataSet& ds) { DrvDevVerificarEvento(ds, "BEFOREPOST"); };
    NumeraAoGravar(q, NumeraLista, 5);
    // The event runs before the commit, while the posted row is still pending on the transaction.
    q.AfterPost = [](db::DataSet& ds) {
        DrvDevVerificarEvento(ds, "AFTERPOST");
        dmprod::CommitRetem();
    };
    q.BeforeDelete = [](db::DataSet& ds) { DrvDevVerificarEvento(ds, "BEFOREDELETE"); };
    q.AfterDelete = [](db::DataSet& ds) { DrvDevVerificarEvento(ds, "AFTERDELETE"); };
    // the items go with the list in one unit: a list that cannot be deleted keeps them
    dmprod::ExcluiFilhosComOPai(q, "LISTAPRECO", [](db::DataSet& ds) {
        // Executa does not commit, which keeps the removal of the items inside the savepoint that
        // is rolled back when the list itself cannot be deleted.
        dmprod::Executa("delete from ACEC11LPIT where LPCODIGO = :L", {{"L", ds.FieldByName("LPCODIGO").AsInteger()}});
    });
    // Keeps the items in step with the current list: each move to another list closes and reloads
    // quListaPrecoIt, so walking through the lists in code costs one items query per row.
    q.AfterScroll = [&m](db::DataSet& ds) {
        m.CarregarItensListaPrecoProduto(ds.FieldByName("LPCODIGO").AsInteger());
        DrvDevVerificarEvento(ds, "AFTERSCROLL");
    };
    q.BeforeClose = [](db::DataSet& ds) { DrvDevVerificarEvento(ds, "BEFORECLOSE"); };
    // These fields are declared while the query is still closed, because the change handlers below
    // need field objects to attach to.
    for (const char* c : {"LPCODIGO", "RACODIGO", "RACODIGOSUBRAMO", "DESC_RAMO", "DESCSUBRAMO"})
        q.AddField(c, db::FieldType::ftString, 0);
    q.FieldByName("RACODIGO").OnChange = [](db::Field& f) { DescricaoRamo(f, "DESC_RAMO"); };
    q.FieldByName("RACODIGOSUBRAMO").OnChange = [](db::Field& f) { DescricaoRamo(f, "DESCSUBRAMO"); };
}

void LigarItensLista(TdmProdutos& m)
{
    db::Query& q = m.quListaPrecoIt;
    q.SQL = selecaoItensLista;
    q.SQL << "where 1 = 0";
    dmprod::LigarTraceAbertura(q);
    dmprod::LigarAtualizacao(q, m.usListaPrecoIt, "ACEC11LPIT", {"LPCODIGO", "PRCODIGO"},
                             QStringList(selecaoItensLista)
                                 << "where lpi.LPCODIGO = :LPCODIGO and lpi.PRCODIGO = :PRCODIGO");
    // The zeroing comes first so that the list number set afterwards is not touched by it. With no
    // open list, or an empty one, LPCODIGO is not filled here.
    q.OnNewRecord = [&m](db::DataSet& ds) {
        TdmGlobal::ZerarFloatField(ds);
        if (m.quListaPreco.Active() && !m.quListaPreco.IsEmpty())
            ds.FieldByName("LPCODIGO").SetAsInteger(m.quListaPreco.FieldByName("LPCODIGO").AsInteger());
        DrvDevVerificarEvento(ds, "ONNEWRECORD");
    };
    // Keeps discount and final price consistent, but only when an existing item is edited; an
    // inserted item reaches the event with the values it was given.
    q.BeforePost = [](db::DataSet& ds) {
        if (ds.State() == db::DataSetState::dsEdit) {
            db::Field& final = ds.FieldByName("LPITPRECOFINAL");
            db::Field& desconto = ds.FieldByName("LPITDESCONTOPERC");
            const double venda = ds.FieldByName("PCO_VENDA").AsFloat();
            // The final price is tested first and wins when both were changed. With a sale price
            // of 200, a final price of 150 gives 100 - 150 * 100 / 200 = 25 percent.
            if (Mudou(final)) {
                // Guards the division below. Recusa does not return, so the post ends here and the
                // row stays in edit.
                if (venda == 0)
                    dmprod::Recusa("Produto sem preço de venda: não é possível calcular o desconto pelo preço final.");
                desconto.SetAsFloat(100 - final.AsFloat() * 100 / venda);
            } else if (Mudou(desconto)) {
                // The inverse calculation: 25 percent on 200 gives 200 - 50 = 150. A sale price of
                // zero needs no refusal here, since nothing is divided by it.
                final.SetAsFloat(venda - venda * desconto.AsFloat() / 100);
            }
        }
        DrvDevVerificarEvento(ds, "BEFOREPOST");
    };
    q.AfterPost = [](db::DataSet& ds) {
        DrvDevVerificarEvento(ds, "AFTERPOST");
        dmprod::CommitRetem();
    };
    q.AfterScroll = [](db::DataSet& ds) { DrvDevVerificarEvento(ds, "AFTERSCROLL"); };
    q.BeforeDelete = [](db::DataSet& ds) { DrvDevVerificarEvento(ds, "BEFOREDELETE"); };
    q.AfterDelete = [](db::DataSet& ds) { DrvDevVerificarEvento(ds, "AFTERDELETE"); };
    q.BeforeClose = [](db::DataSet& ds) { DrvDevVerificarEvento(ds, "BEFORECLOSE"); };
}

// Opens a loader's statement; a failure is reported with the statement and shown, and the caller goes on.
void AbreLista(db::Query& q, const QString& rotina, const QString& aviso)
{
    // Reads the whole result at once and goes back to the first row, so the caller gets a complete
    // set placed at its start.
    try {
        q.Open();
        q.FetchAll();
        q.First();
    } catch (const db::EAbort&) {
        // A silent abort is passed on unchanged; only real failures are reported and shown below.
        throw;
    } catch (const std::exception& e) {
        TratarExcecaoBanco(rotina, e, GetSQLtextComParametros(q));
        MostraAviso(aviso + TraduzirExcecao(e));
    }
}

} // namespace

namespace dmprod {

// The two queries are wired first, so the loop finds the fields they declared, with their
// handlers, and adds only those still missing.
void LigarListas(TdmProdutos& m)
{
    LigarListaPreco(m);
    LigarItensLista(m);
    for (const RotuloLista& r : rotulosListas) {
        db::Query& q = m.*r.query;
        db::Field* f = q.FindField(r.campo);
        if (!f)
            f = &q.AddField(r.campo, db::FieldType::ftString, 0);
        if (*r.rotulo)
            f->DisplayLabel = QString::fromUtf8(r.rotulo);
        if (r.valor)
            f->DisplayFormat = "###,###,##0.00";
    }
}

} // namespace dmprod

// A code above zero loads that list alone; zero or a negative code loads them all. The items need
// no call of their own, because the AfterScroll of the lists loads them.
void TdmProdutos::CarregarListaPrecoProduto(int codigo)
{
    TraceScope t("TdmGlobal.CarregarListaPrecoProduto");
    quListaPreco.Close();
    quListaPreco.SQL = selecaoListaPreco;
    if (codigo > 0)
        quListaPreco.SQL << " where lp.lpcodigo = " + QString::number(codigo);
    quListaPreco.SQL << " Order By lp.lpcodigo ";
    AbreLista(quListaPreco, "TdmGlobal.CarregarListaPrecoProduto",
              "Não foi possível abrir os dados da lista de preço.\r");
}

// Unlike the loader of the lists, this one filters in every case: code 0 asks for the items of
// list 0, not for all items.
void TdmProdutos::CarregarItensListaPrecoProduto(int codigo)
{
    TraceScope t("TdmGlobal.CarregarItensListaPrecoProduto");
    quListaPrecoIt.Close();
    quListaPrecoIt.SQL = selecaoItensLista;
    quListaPrecoIt.SQL << " where lpi.lpcodigo = " + QString::number(codigo);
    quListaPrecoIt.SQL << " Order By lpi.lpcodigo, lpi.prcodigo ";
    AbreLista(quListaPrecoIt, "TdmGlobal.CarregarItensListaPrecoProduto",
              "Não foi possível abrir os dados dos itens da lista de preço.\r");
}

// Returns the highest discount among the lists valid today that contain the product. A blank line
// of business or sub-line in the list accepts any customer. No matching list gives a null maximum,
// returned as 0.
double TdmProdutos::RetornaDescontoListaPreco(const QString& produto, const QString& ramo, const QString& subRamo,
                                              const QString& cliente)
{
    TraceScope t("TdmGlobal.RetornaDescontoListaPreco");
    try {
        // The casts drop the time of day, so a list still counts during the whole of its last day.
        // LPEXCETOUF is searched for the customer's state: a list with "SP,RJ" is left out for a
        // customer in SP. For an unknown customer the state is null, so only lists without
        // exceptions count.
        return dmprod::Valor("select max(lpi.LPITDESCONTOPERC) from ACEC11LPIT lpi "
                             "join ACEC11LP lp on lp.LPCODIGO = lpi.LPCODIGO "
                             "where cast(lp.LPDATAINICIO as date) <= :HOJE and cast(lp.LPDATAFIM as date) >= :HOJE "
                             "and (lp.RACODIGO = :RAMO or coalesce(lp.RACODIGO, '') = '') "
                             "and (lp.RACODIGOSUBRAMO = :SUBRAMO or coalesce(lp.RACODIGOSUBRAMO, '') = '') "
                             "and lpi.PRCODIGO = :PRODUTO "
                             "and (coalesce(lp.LPEXCETOUF, '') = '' or not (lp.LPEXCETOUF containing "
                             "(select cli.ESTADO from AUGC0301 cli where cli.CODIGO_CLIENTE = :CLIENTE)))",
                             {{"HOJE", QDate::currentDate()},
                              {"RAMO", ramo.trimmed()},
                              {"SUBRAMO", subRamo.trimmed()},
                              {"PRODUTO", produto.trimmed()},
                              {"CLIENTE", cliente.trimmed()}})
            .toDouble();
    } catch (const db::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        TratarExcecaoBanco("TdmGlobal.RetornaDescontoListaPreco", e, produto);
        // After a failure the caller gets the same 0 as for a product without a discount; the
        // difference is visible only in the report.
        return 0;
    }
}

// Plain C entry to the loader, which does nothing while the module does not exist.
extern "C" void CarregarListaPrecoProduto(int codigo)
{
    if (dmProdutos())
        dmProdutos()->CarregarListaPrecoProduto(codigo);
}
