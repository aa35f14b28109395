// A purchase-order item split into the quantities of several branches, typed in a small grid that shows what is
// still unassigned.
#include "auxiliary/uDataOutInterno.h"
#include "auxiliary/uDmOut.h"
#include "auxiliary/uDmOutCampos.h"
#include "core/uDrvDev.h"
#include "core/uSessao.h"
#include "search/uGradeLayout.h"
#include "search/uJanelaGrade.h"
#include "search/uPesquisa.h"

namespace {

using F = db::FieldType;

// Ends before the where: the empty start, the refresh and the listing of one item each append
// their own.
const char* const compraFilialSQL = "select * from ACOC80OCFL";

} // namespace

void TdmOut::LigaCompraFilial()
{
    ConectaOut({&quCompraFilial});
    // Never true, so the query has a statement and no rows until CarregaCompraItemPorFilial gives
    // it an item.
    quCompraFilial.SetSQLText(QString(compraFilialSQL) + " where 1 = 2");
    // The names returned here are the columns LigaGravacaoColunas writes, so a field declared in
    // this list is also a stored one.
    const QStringList colunas = DeclaraCamposOut(
        quCompraFilial, {{"OCFLCODIGO", F::ftInteger, 0, "Código"},
                         {"OCCODIGO", F::ftInteger, 0, "Ordem de Compra"},
                         {"OCITSEQUENCIA", F::ftInteger, 0, "Sequência"},
                         {"OCFLLOCAL", F::ftString, 2, "Filial"},
                         {"OCFLQUANTIDADE", F::ftFloat, 0, "Qtde.", "###,###,##0.##"},
                         {"OCFLVALOR", F::ftFloat, 0, "Valor", "###,###,##0.00"},
                         {"OCFLICMS", F::ftFloat, 0, "% ICMS"},
                         {"OCFLIPI", F::ftFloat, 0, "% IPI"},
                         {"PRCODIGO", F::ftString, 11, "Produto"}});
    LigaGravacaoColunas(quCompraFilial, usCompraFilial, "ACOC80OCFL", colunas, {"OCFLCODIGO"});
    usCompraFilial.RefreshSQL = {QString(compraFilialSQL) + " where OCFLCODIGO = :OCFLCODIGO"};
    DeclararQuery(quCompraFilial);
    quCompraFilial.OnNewRecord = [this](db::DataSet& ds) {
        DrvDevVerificarEvento(ds, "ONNEWRECORD");
        // The zeroing has to come before the assignments below, otherwise it could wipe the order
        // number and the sequence just set.
        TdmGlobal::ZerarNumericField(ds);
        // The three values come from members of the module that AbreCompraItemFilial fills before
        // it shows the window, so a line added in the grid belongs to the item the window was
        // opened for.
        ds.FieldByName("OCCODIGO").SetAsInteger(iCompraFilialPedido);
        ds.FieldByName("OCITSEQUENCIA").SetAsInteger(iCompraFilialSequencia);
        ds.FieldByName("PRCODIGO").SetAsString(sCompraFilialProduto);
    };
    quCompraFilial.BeforePost = [](db::DataSet& ds) { DrvDevVerificarEvento(ds, "BEFOREPOST"); };
    NumeraNaGravacaoOut(quCompraFilial, "OCFLCODIGO", "ACOC80OCFL");
    MascarasAposAbrirOut(quCompraFilial);
}

void TdmOut::CarregaCompraItemPorFilial(int pedido, int sequencia)
{
    TraceScope t("[TdmOut.CarregaCompraItemPorFilial]");
    // Both values are integers, so they can be joined into the text without quoting.
    ReabreOut(quCompraFilial, QString(compraFilialSQL) + "\nwhere OCCODIGO = " + QString::number(pedido) +
                                  " and OCITSEQUENCIA = " + QString::number(sequencia));
}

void AbreCompraItemFilial(int pedido, int sequencia, const QString& produto, double quantidade, int parametro)
{
    TraceScope t("[AbreCompraItemFilial]");
    CriarDataOut();
    // Creating the module may leave dmOut null; nothing is opened then.
    if (!dmOut)
        return;
    // Declared before the query is opened and with no window yet. The window is handed to it as
    // soon as it exists, so leaving the function by any way, an exception included, passes through
    // this object.
    LiberaJanelaGrade libera{nullptr, &dmOut->quCompraFilial};
    dmOut->CarregaCompraItemPorFilial(pedido, sequencia);
    TfmPesquisa* f = NovaJanelaGrade({tpdComprasItemFilial, "Quantidade Por Filial", 300, janPopupGeral,
                                      {{"OCFLQUANTIDADE", "Qtde.", 100}, {"OCFLLOCAL", "Filial", 60}},
                                      {},
                                      "dbgdPesquisa_ComprasItemFilial"},
                                     &dmOut->quCompraFilial);
    libera.f = f;
    f->SetStayOnTop(false);
    // These must be set before ShowModal, because the query's OnNewRecord reads them while the
    // window is open. They are not reset afterwards and hold the last item until the next call.
    dmOut->iCompraFilialPedido = pedido;
    dmOut->iCompraFilialSequencia = sequencia;
    dmOut->sCompraFilialProduto = produto;
    // The total to be split is only handed on to the window; nothing in this function compares it
    // with the quantities typed.
    f->QuantidadeCompra = quantidade;
    f->CompraParametro = parametro;
    f->CompraCodigo = pedido;
    f->CompraSequencia = sequencia;
    f->SetClientSize(300, 200);
    f->ShowModal();
}

namespace {

// The constant exists for its initialiser, which runs once when the program's static objects are
// built and registers the entry without any explicit call.
const bool compraFilialEntradas = [] {
    AcrescentarEntradaOut({"AbreCompraItemFilial",
                           {"pedido:inteiro", "sequencia:inteiro", "produto:texto", "quantidade:real", "parametro:inteiro"},
                           [](QVariantList& a) {
                               // Arguments are taken by position, so their order must match the
                               // names declared above. QVariantList::value answers an invalid
                               // variant past the end, which turns a missing argument into 0 or an
                               // empty text.
                               AbreCompraItemFilial(a.value(0).toInt(), a.value(1).toInt(), a.value(2).toString(),
                                                    a.value(3).toDouble(), a.value(4).toInt());
                               return QVariant();
                           }});
    return true;
}();

} // namespace
