// The measure rows of an order item (AVEC85VEME): the measures typed on the item, the quantity they give,
// and the rows following the item when it is renumbered or its product changes. The same quantity rule for
// the items of fiscal documents.
#include "sales/dmVendas.h"
#include "sales/dmVendasInterno.h"
#include "sales/uEntradasVendas.h"
#include "fiscal/dmFiscal.h"
#include "core/uSQL.h"
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <QStringLiteral>
#include <QList>

using vendas::NumeroDe;
using vendas::TextoDe;
using vendas::Valor;

namespace {

// The base table also keys the rows by NUMERO_PEDIDO and COD: they mirror the order and the item sequence.
void InsereLinhaMedida(TdmGlobal& dm, const QString& pedido, const QString& produto, int sequencia, double medida1,
                  double medida2)
{
    // The new number counts from the highest row of this order and item sequence, whatever its
    // product. With rows 1 and 2 it gives 3, and coalesce makes the first row 1.
    const int codigo =
        Valor(dm, "select coalesce(max(VEMECODIGO), 0) + 1 from AVEC85VEME where VECODIGO = ? and VEITCODIGO = ?",
              {pedido, sequencia})
            .toInt();
    // VEMEMEDIDA3 is stored as 0, which the quantity rule skips because it multiplies positive
    // measures only.
    vendas::Executa(dm,
                    "insert into AVEC85VEME (VEMECODIGO, VEITCODIGO, VECODIGO, PRCODIGO, VEMEMEDIDA1, VEMEMEDIDA2, "
                    "VEMEMEDIDA3, NUMERO_PEDIDO, COD) values (?, ?, ?, ?, ?, ?, 0, ?, ?)",
                    {codigo, sequencia, pedido, produto, medida1, medida2, pedido, sequencia});
}

} // namespace

void TdmVendas::PVVerificaMedidaItem(bool abrirJanela) { PVVerificaMedidaItem(abrirJanela, quVendaItem, quVenda); }

// The quantity comes from one of two sources. With VE2MEDIDAS "S" the measures are taken from the
// item's own fields and saved first; otherwise they are the rows found after the measure window
// was called.
void TdmVendas::PVVerificaMedidaItem(bool abrirJanela, db::DataSet& it, db::DataSet& cabecalho)
{
    TraceScope t("[TdmGlobal.PVVerificaMedidaItem]");
    if (Opcao("PVMEDIDAITEM").toUpper() != "S")
        return;
    auto item = [&it](const char* c) -> db::Field& { return it.FieldByName(c); };
    // This runs before abrirJanela is tested, so without VE2MEDIDAS the item can be put in edit
    // and then left with no field changed.
    if (!vendas::EmEdicao(it))
        it.Edit();
    const QString pedido = item("NUMERO_PEDIDO").AsString(), produto = item("CODIGO").AsString();
    const int sequencia = item("COD").AsInteger();
    if (Opcao("VE2MEDIDAS").toUpper() == "S") {
        // The rows must be written before the quantity is read, because
        // RetornaQuantidadeMedidaVendaItem works from the table and not from the item's fields.
        AtualizaVendaItemMedida1e2(pedido, produto, item("VEITMEDIDAINF1").AsFloat(), item("VEITMEDIDAINF2").AsFloat(),
                                   item("VEITMEDIDAINF3").AsFloat(), sequencia);
        // With measures 2 and 3, no third measure and VEQUANTIDADEIMPRESSA 4, the factor is 6 and
        // QUANTIDADE becomes 24.
        item("QUANTIDADE").SetAsFloat(item("VEQUANTIDADEIMPRESSA").AsFloat() *
                                      RetornaQuantidadeMedidaVendaItem(pedido, produto, sequencia));
        return;
    }
    if (!abrirJanela)
        return;
    vendas::ChamaEntrada("AbreVendaItemMedida", {pedido, produto, sequencia});
    // a quantity typed by hand stays on an operation that frees it
    if (item("VEITQUANTIDADEALTERADA").AsString() == "S" &&
        TextoDe(Valor(dm_, "select OFCUPOMFISCAL from AFVC0901 where COD_OP = ?",
                      {cabecalho.FieldByName("OPERACAO").AsString()})) == "L")
        return;
    // An item without measure rows gets a factor of 1, so QUANTIDADE equals VEQUANTIDADEIMPRESSA.
    item("QUANTIDADE").SetAsFloat(item("VEQUANTIDADEIMPRESSA").AsFloat() *
                                  RetornaQuantidadeMedidaVendaItem(pedido, produto, sequencia));
}

// Three measures are spread over two rows: the row with the lowest VEMECODIGO holds medida1 and
// medida2, and the second holds medida3 in its VEMEMEDIDA1. Existing rows are recognised by that
// order alone, so the order by must stay.
void TdmVendas::AtualizaVendaItemMedida1e2(const QString& pedido, const QString& produto, double medida1,
                                           double medida2, double medida3, int sequencia)
{
    TraceScope t("[TdmGlobal.AtualizaVendaItemMedida1e2]");
    db::Query linhas(&dm_.Database1, &dm_.IBTransaction1, "quMedidasItem");
    vendas::Abre(linhas,
                 "select VEMECODIGO from AVEC85VEME where VECODIGO = ? and PRCODIGO = ? and VEITCODIGO = ? "
                 "order by VEMECODIGO",
                 {pedido, produto, sequencia});
    // The codes are gathered and the query closed before any write, so the positions used below
    // are those found at the start.
    QList<int> codigos;
    for (; !linhas.Eof(); linhas.Next())
        codigos << linhas.Fields(0).AsInteger();
    linhas.Close();
    const QString chave = " where VECODIGO = ? and PRCODIGO = ? and VEITCODIGO = ? and VEMECODIGO = ?";
    if (codigos.isEmpty())
        InsereLinhaMedida(dm_, pedido, produto, sequencia, medida1, medida2);
    else
        vendas::Executa(dm_, "update AVEC85VEME set VEMEMEDIDA1 = ?, VEMEMEDIDA2 = ?" + chave,
                        {medida1, medida2, pedido, produto, sequencia, codigos.at(0)});
    if (medida3 > 0) {
        // The list still describes the rows before the insert above. For an item with no rows,
        // medida1 and medida2 have just gone in as one row, the size is still 0, and medida3 is
        // inserted as the second.
        if (codigos.size() < 2)
            InsereLinhaMedida(dm_, pedido, produto, sequencia, medida3, 0);
        else
            vendas::Executa(dm_, "update AVEC85VEME set VEMEMEDIDA1 = ?" + chave,
                            {medida3, pedido, produto, sequencia, codigos.at(1)});
    }
}

// Multiplies every measure above 0 over all the rows of the item. Rows (2, 1.5, 0) and (4, 0, 0)
// give 2 * 1.5 * 4 = 12. Zeros are left out so that an unused measure does not wipe the quantity.
double TdmVendas::RetornaQuantidadeMedidaVendaItem(const QString& pedido, const QString& produto, int sequencia)
{
    TraceScope t("[TdmGlobal.RetornaQuantidadeMedidaVendaItem]");
    db::Query linhas(&dm_.Database1, &dm_.IBTransaction1, "quMedidasItem");
    vendas::Abre(linhas,
                 "select VEMEMEDIDA1, VEMEMEDIDA2, VEMEMEDIDA3 from AVEC85VEME where PRCODIGO = ? and VEITCODIGO = ? "
                 "and VECODIGO = ?",
                 {produto, sequencia, pedido});
    double fator = 1;
    for (; !linhas.Eof(); linhas.Next())
        for (int i = 0; i < 3; ++i)
            if (linhas.Fields(i).AsFloat() > 0)
                fator *= linhas.Fields(i).AsFloat();
    return fator;
}

// The document item's counterpart of PVVerificaMedidaItem. The quantity is recalculated only when
// the window is asked for, from the total read after the window call.
void TdmVendas::NFVerificaMedidaItem(bool abrirJanela)
{
    TraceScope t("[TdmGlobal.NFVerificaMedidaItem]");
    TdmFiscal* fiscal = dmFiscal();
    if (!fiscal)
        return;
    db::Query& it = fiscal->quMovItem;
    auto item = [&it](const char* c) -> db::Field& { return it.FieldByName(c); };
    if (!vendas::EmEdicao(it))
        it.Edit();
    if (!abrirJanela)
        return;
    vendas::ChamaEntrada("AbreNotaItemMedida",
                         {item("DOCUMENTO").AsString(), item("COD_OP").AsString(), item("COD_CLI").AsString(),
                          item("MELOCAL").AsString(), item("SERIE").AsString(), item("CODIGOPRODUTO").AsString(),
                          item("SEQUENCIA").AsInteger()});
    // the document item's measure total is the fiscal rules' (1 while they are not in the module)
    const double total = dmFiscal() ? dmFiscal()->RetornaQuantidadeMedidaNotaItem(
                                          item("DOCUMENTO").AsString(), item("COD_OP").AsString(),
                                          item("COD_CLI").AsString(), item("MELOCAL").AsString(),
                                          item("SERIE").AsString(), item("CODIGOPRODUTO").AsString(),
                                          item("SEQUENCIA").AsInteger())
                                    : 1;
    item("QUNATIDADEPRODUTO").SetAsFloat(item("MEITQUANTIDADEIMPRESSA").AsFloat() * total);
}

// Moves the measure rows along when an item in edit gets another sequence. The rows are keyed by
// the sequence, so without this they would stay under the old number.
void TdmVendas::quVendaItemCODChange(db::Field& campo)
{
    TraceScope t("[TdmGlobal.quVendaItemCODChange]");
    if (quVendaItem.State() != db::DataSetState::dsEdit || Opcao("PVMEDIDAITEM").toUpper() != "S")
        return;
    const QVariant anterior = campo.OldValue();
    if (anterior.isNull() || anterior.toInt() == campo.AsInteger())
        return;
    const QString pedido = quVendaItem.FieldByName("NUMERO_PEDIDO").AsString();
    // Counting first avoids an update and a commit for items that have no measures.
    if (Valor(dm_, "select count(*) from AVEC85VEME where VECODIGO = ? and VEITCODIGO = ?", {pedido, anterior.toInt()})
            .toInt() == 0)
        return;
    // VEITCODIGO and COD carry the same sequence and must change together. Renumbering item 3 to 5
    // sets both to 5 on the rows still filed under 3.
    vendas::Executa(dm_, "update AVEC85VEME set VEITCODIGO = ?, COD = ? where VECODIGO = ? and VEITCODIGO = ?",
                    {campo.AsInteger(), campo.AsInteger(), pedido, anterior.toInt()});
    dm_.ConfirmaRetendo();
}

// The closing step of the product entry: the measures typed for the previous product may stay with the item.
void TdmVendas::MedidasNaTrocaDeProduto()
{
    db::Field& codigo = quVendaItem.FieldByName("CODIGO");
    const int sequencia = quVendaItem.FieldByName("COD").AsInteger();
    // Only an existing item with a sequence of 1 or more and a really different product goes on; a
    // new item has no earlier product to take measures from.
    if (quVendaItem.State() != db::DataSetState::dsEdit || sequencia < 1 || codigo.OldValue().toString() == codigo.AsString())
        return;
    const QString pedido = quVendaItem.FieldByName("NUMERO_PEDIDO").AsString();
    if (Valor(dm_, "select count(*) from AVEC85VEME where VECODIGO = ? and VEITCODIGO = ?", {pedido, sequencia}).toInt() == 0)
        return;
    // Any answer but "Sim" leaves the rows under the previous product. The quantity query filters
    // by product, so it no longer finds them for this item and its factor falls back to 1.
    if (MostraPergunta(QStringLiteral("Deseja aproveitar medidas digitadas?"), {"Sim", "Não"}) != "Sim")
        return;
    // This condition is passed as text and not as bound values, which is why the order number goes
    // through StrToSQL.
    dm_.UpdateCampoCommit("AVEC85VEME", "PRCODIGO", codigo.AsString(),
                          "where VECODIGO = " + StrToSQL(pedido) + " and VEITCODIGO = " + QString::number(sequencia));
}
