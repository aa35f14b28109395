// A product's earlier purchases: the figures of its last purchase item, the substitution tax per unit of its
// last entry (which an exit of a product taxed before carries forward) and one value of its last purchase.
// Rows of the same date are told apart by document, series and sequence, so the answer never depends on the
// order the server happens to return.
#include "fiscal/dmFiscal.h"
#include "core/uExcecao.h"
#include "core/uSessao.h"
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>
#include <QVariant>
#include <QVariantMap>
#include <exception>

namespace {

// A null or missing column gives an empty text. The trim lets codes padded with blanks compare
// equal to literals such as "60".
QString TxCompra(const QVariantMap& m, const char* coluna) { return m.value(coluna).toString().trimmed(); }
// Null or missing gives 0, so sums of optional columns need no test.
double NrCompra(const QVariantMap& m, const char* coluna) { return m.value(coluna).toDouble(); }

// Only items whose operation is of type '5' count as purchases. The descending sort with first 1
// picks the latest date, then the highest document, series and sequence.
const char* const sqlUltimaCompra =
    "select first 1 it.MEITFRETERATEADO, it.MEITDESPESASRATEADO, it.MEITSEGURORATEADO, it.MEITPISALIQ,"
    " it.MEITCOFINSALIQ, it.MEITVALORSUBST, it.MEITVALORSUBSTSELO, it.ICMS_ITEM, it.MEITVALORICMS, it.IPI_ITEM,"
    " it.TOTAL_IPI_ITEM, it.MEITPIS, it.MEITCOFINS, it.MEITBASEICMS"
    " from ACEM14IT it join AFVC0901 op on op.COD_OP = it.COD_OP"
    " where it.CODIGOPRODUTO = :PRODUTO and op.TIPO_OP = '5'"
    " order by it.DATA desc, it.DOCUMENTO desc, it.SERIE desc, it.SEQUENCIA desc";

// The newest entry (kind "5") with substitution up to a day; the item's own operation (MEITCFOP, a code typed
// as text) and the company record of the item's branch decide which substitution columns count.
const char* const sqlUltimaEntradaST =
    "select first 1 it.DOCUMENTO, it.QUNATIDADEPRODUTO, it.MEITBASESUBST, it.MEITBASESUBSTSELO, it.MEITVALORSUBST,"
    " it.MEITVALORSUBSTSELO, it.MEITBASESUBSTENT, it.MEITVALORSUBSTENT, it.MEITFEBASESUBST, it.MEITFEVALORSUBST,"
    " it.MEITBASEFCPST, it.MEITPERCFCPST, it.MEITVALORFCPST, it.MEITICMSSUBST,"
    " coalesce(opi.COD_TRIB, '') as COD_TRIB_ITEM, coalesce(opi.OFICMSSUBSTFE, '') as OFICMSSUBSTFE"
    " from ACEM14IT it"
    " join AFVC0901 opd on opd.COD_OP = it.COD_OP"
    " left join AFVC0901 opi on opi.COD_OP = (case when trim(it.MEITCFOP) similar to '[0-9]+'"
    "   then cast(trim(it.MEITCFOP) as integer) end)"
    " left join EA emp on emp.CODIGO = it.MELOCAL"
    " where it.CODIGOPRODUTO = :PRODUTO and it.QUNATIDADEPRODUTO > 0 and opd.TIPO_OP = '5' and it.DATA <= :DATA"
    " and ((coalesce(it.MEITBASESUBST, 0) > 0 or (coalesce(it.MEITBASESUBSTSELO, 0) > 0 and"
    "       ((coalesce(emp.UGCRT, '') <> '1' and coalesce(opi.COD_TRIB, '') <> '60') or"
    "        (coalesce(emp.UGCRT, '') = '1' and coalesce(opi.OFCSOSN, '') <> '500'))))"
    "   or (coalesce(it.MEITVALORSUBSTENT, 0) > 0 or (coalesce(it.MEITBASESUBSTENT, 0) > 0 and"
    "       ((coalesce(emp.UGCRT, '') <> '1' and coalesce(opi.COD_TRIB, '') = '60') or"
    "        (coalesce(emp.UGCRT, '') = '1' and coalesce(opi.OFCSOSN, '') = '500')))))"
    " order by it.DATA desc, it.HORAMOVIMENTO desc, it.DOCUMENTO desc, it.SEQUENCIA desc";

} // namespace

// Returns the figures as stored on the item, for its whole quantity and not per unit. The flag
// encontrada separates a product never bought from one whose last purchase holds zeros.
UltimaCompraItem TdmFiscal::NFItemDadosUltimaCompra(const QString& sProduto)
{
    TraceScope t("[TdmGlobal.NFItemDadosUltimaCompra]");
    UltimaCompraItem r;
    // While SQL checking is switched on, the statement is shown to the user before it runs.
    if (bDetectarErroSQL)
        MostraAvisoExtenso("Carrega Ultima Compra do Item", QString::fromLatin1(sqlUltimaCompra));
    const QVariantMap it = LerConsulta("TdmGlobal.NFItemDadosUltimaCompra", sqlUltimaCompra, {sProduto});
    if (it.isEmpty())
        return r;
    r.encontrada = true;
    r.frete = NrCompra(it, "MEITFRETERATEADO");
    r.despesas = NrCompra(it, "MEITDESPESASRATEADO");
    r.seguro = NrCompra(it, "MEITSEGURORATEADO");
    // The two rates are returned as one sum: 1.65 and 7.6 give 9.25.
    r.aliqPisCofins = NrCompra(it, "MEITPISALIQ") + NrCompra(it, "MEITCOFINSALIQ");
    r.valorST = NrCompra(it, "MEITVALORSUBST") + NrCompra(it, "MEITVALORSUBSTSELO");
    r.aliqICMS = NrCompra(it, "ICMS_ITEM");
    r.valorICMS = NrCompra(it, "MEITVALORICMS");
    r.aliqIPI = NrCompra(it, "IPI_ITEM");
    r.valorIPI = NrCompra(it, "TOTAL_IPI_ITEM");
    r.valorPIS = NrCompra(it, "MEITPIS");
    r.valorCOFINS = NrCompra(it, "MEITCOFINS");
    r.baseICMS = NrCompra(it, "MEITBASEICMS");
    return r;
}

// Finds the last entry with substitution tax and returns its base and value per unit, so that the
// caller can multiply them by the quantity going out. The result stays at its initial values when
// the operation does not call for it or no entry qualifies.
UltimaEntradaST TdmFiscal::NFItemUltimaEntradaSTICMS(const QString& sOperacao, const QString& sOperacaoItem,
                                                     const QString& sProduto, const QDate& dData)
{
    TraceScope t("[TdmGlobal.NFItemUltimaEntradaSTICMS]");
    UltimaEntradaST u;
    // The item's own operation wins over the document's, as one document can mix tax situations.
    const QString operacao = sOperacaoItem.trimmed().isEmpty() ? sOperacao : sOperacaoItem;
    // Companies with UGCRT "1" classify by OFCSOSN, the others by COD_TRIB. The same name must be
    // used to fetch and to read the column.
    const char* coluna = dm_.ParamEmpresa("UGCRT").trimmed() == "1" ? "OFCSOSN" : "COD_TRIB";
    const QString situacao = TxCompra(Operacao(operacao, coluna), coluna);
    // Only 60 and 500, the codes for tax withheld earlier, go on; for other codes the purchase
    // query is not run.
    if (situacao != "60" && situacao != "500") {
        t("Saiu do procedimento, pois a ST <> 60 and ST <> 500");
        return u;
    }
    // An entry qualifies by its own substitution base, or by the ENT columns it carried over; the
    // SELO base counts only if the entry was not itself 60 or 500, the ENT base only if it was.
    // The coalesce calls matter for items without a matching operation: '' <> '60' is true,
    // whereas a null would drop the row. Entries after dData are passed over.
    const QVariantMap e =
        LerConsulta("TdmGlobal.NFItemUltimaEntradaSTICMS", sqlUltimaEntradaST, {sProduto, QDateTime(dData, QTime(0, 0))});
    if (e.isEmpty())
        return u;
    // The query asks for a quantity above zero, so the divisions below cannot divide by zero.
    // Dropping that condition would break them.
    const double q = NrCompra(e, "QUNATIDADEPRODUTO");
    const double selo = NrCompra(e, "MEITBASESUBSTSELO"), valorSelo = NrCompra(e, "MEITVALORSUBSTSELO");
    if (TxCompra(e, "COD_TRIB_ITEM") == "60") {
        t("ST ultima nota = 60");
        // An entry that was itself taxed before has its tax in the ENT columns. A base of 200 with
        // no SELO part over 10 units gives 20 per unit.
        u.baseST = (NrCompra(e, "MEITBASESUBSTENT") + selo) / q;
        u.valorST = (NrCompra(e, "MEITVALORSUBSTENT") + valorSelo) / q;
    } else {
        t("ST ultima nota <> 60");
        const QString fe = TxCompra(e, "OFICMSSUBSTFE").toUpper();
        // With OFICMSSUBSTFE "F" or "S" and code 10, the figures come from the FE columns instead
        // of the ordinary ones.
        if ((fe == "F" || fe == "S") && TxCompra(e, "COD_TRIB_ITEM") == "10") {
            t("OFICMSSUBSTFE=\"F\" ou \"S\" e COD_TRIB=10 ");
            u.baseST = (NrCompra(e, "MEITFEBASESUBST") + selo) / q;
            u.valorST = (NrCompra(e, "MEITFEVALORSUBST") + valorSelo) / q;
        } else {
            t("ELSE");
            u.baseST = (NrCompra(e, "MEITBASESUBST") + selo) / q;
            u.valorST = (NrCompra(e, "MEITVALORSUBST") + valorSelo) / q;
        }
    }
    u.documento = TxCompra(e, "DOCUMENTO");
    // Base and value are brought down to one unit, while the percentages that follow are copied as
    // they are: 50 over 10 units gives 5, but a rate of 2 stays 2.
    u.baseFCP = NrCompra(e, "MEITBASEFCPST") / q;
    u.valorFCPST = NrCompra(e, "MEITVALORFCPST") / q;
    u.percFCPST = NrCompra(e, "MEITPERCFCPST");
    u.percSTRetido = NrCompra(e, "MEITICMSSUBST");
    t("Documento:" + u.documento + " Base:" + QString::number(u.baseST) + " Valor:" + QString::number(u.valorST));
    return u;
}

// Evaluates sExpressao on the last purchase and returns it as a number. The expression becomes
// part of the select, so it may use the aliases Item, Doc and Op and must yield one value. Types
// 'D' and '5' both count here, and the series PR, AC and A are left out.
double TdmFiscal::RetornaImpostosUltimaCompra(const QString& sProduto, const QString& sExpressao)
{
    TraceScope t("[TdmGlobal.RetornaImpostosUltimaCompra]");
    // the expression comes from the calling code, never from what a user typed
    const QString sql = "select first 1 " + sExpressao +
                        " as VALOR from ACEM14IT Item"
                        " join ACEM1401 Doc on Doc.DOCUMENTO = Item.DOCUMENTO and Doc.COD_CLI = Item.COD_CLI"
                        " and Doc.DATA = Item.DATA and Doc.SERIE_DOC = Item.SERIE"
                        " join AFVC0901 Op on Op.COD_OP = Item.COD_OP"
                        " where Item.CODIGOPRODUTO = :PRODUTO and Op.TIPO_OP in ('D', '5')"
                        " and Doc.SERIE_DOC not in ('PR', 'AC', 'A')"
                        " order by Doc.DATA desc, Doc.DOCUMENTO desc, Item.SEQUENCIA desc";
    if (bDetectarErroSQL)
        MostraAvisoExtenso("SQL Ultima Compra: ", sql, false, "Confirmação");
    try {
        // No purchase and a null value both come back as 0.
        return NrCompra(Ler(sql, {sProduto}), "VALOR");
    } catch (const std::exception& e) {
        // A user's abort must reach the caller; other errors are reported and turned into 0, which
        // the caller cannot tell from a product without purchases.
        if (OperacaoAbortada(e))
            throw;
        TratarExcecaoBanco("TdmGlobal.RetornaImpostosUltimaCompra", e, sql);
        MostraAviso("Falha ao carregar última compra do item " + sProduto + "\r" + TratarExcecao(e));
        return 0;
    }
}
