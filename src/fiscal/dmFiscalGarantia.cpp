// The warranty check of an item sold or returned against the entry document that brought it in under
// warranty: the document must hold the item and, for products with required serial numbers, each serial
// number of the order (or of the return).
#include "fiscal/dmFiscal.h"
#include "core/uDataMod.h"
#include "core/uSessao.h"
#include "platform/db/db.h"
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>

// Checks a warranty claim in two stages, the item first and its serial numbers after. The first
// overload counts the rows of the entry document that match on sequence, product and document
// keys, and with none it warns and returns. Products whose PRGERANS is "O" go on: the serial
// numbers of the order, or else of the return, are gathered into a list, and each is counted
// against the same entry document. The second overload reads those keys from an item's dataset and
// calls the first with aborting on and no return.
void TdmFiscal::NFVerificaDocumentoGarantia(int iSequencia, const QString& sProduto, const QString& sDocumento,
                                            const QString& sSerie, const QString& sFornecedor,
                                            const QString& sOperacao, const QString& sFilial, const QString& sPedido,
                                            const QString& sDevolucao, bool bAbortar)
{
    TraceScope t("TdmGlobal.NFVerificaDocumentoGarantia");
    // Read up front because both warnings end with the same tail; a product without a row leaves
    // the description empty and the check goes on.
    const QString descricao =
        Ler("select DESCRICAO from ACEC1101 where CODIGO = :CODIGO", {sProduto}).value("DESCRICAO").toString();
    const QString cauda = "Verifique o item " + sProduto + " - " + descricao + "." + "\r" + "Documento de Entrada: " +
                          sDocumento + "\r" + "Série: " + sSerie + "\r" + "Filial: " + sFilial + "\r" +
                          "Código Operação: " + sOperacao + "\r" + "Código Fornecedor: " + sFornecedor;
    // The seven conditions have to hold on one and the same row, so an item with the right product
    // but another sequence does not count. A count gives a row even with no match, so N reads 0.
    const QVariantMap itens = Ler("select count(*) as N from ACEM14IT where SEQUENCIA = :SEQUENCIA and CODIGOPRODUTO = "
                                  ":PRODUTO and DOCUMENTO = :DOCUMENTO and SERIE = :SERIE and COD_CLI = :FORNECEDOR and "
                                  "COD_OP = :OPERACAO and MELOCAL = :FILIAL",
                                  {iSequencia, sProduto, sDocumento, sSerie, sFornecedor, sOperacao, sFilial});
    // Without the item there is nothing to look serial numbers up against, so the method ends here
    // even when bAbortar is false.
    if (itens.value("N").toInt() == 0) {
        MostraAviso("Documento de garantia não possui item vinculado!\r" + cauda, bAbortar);
        return;
    }
    if (Ler("select PRGERANS from ACEC1101 where CODIGO = :CODIGO", {sProduto}).value("PRGERANS").toString().trimmed() !=
        "O")
        return;
    QString sql = QStringLiteral("select NSNUMERO from AUGC50NS where PRCODIGO = :PRODUTO");
    QVariantList valores{sProduto};
    // A filled order wins over a filled return. Each condition and its value are added together
    // because the parameters are later set by position, the product at index 0.
    if (!sPedido.trimmed().isEmpty()) {
        sql += " and VECODIGO = :PEDIDO";
        valores << sPedido;
    } else if (!sDevolucao.trimmed().isEmpty()) {
        sql += " and DECODIGO = :DEVOLUCAO";
        valores << sDevolucao;
    }
    db::Query numeros(&dm_.Database1, &dm_.IBTransaction1, "quGarantiaNS");
    numeros.SetSQLText(sql);
    for (int i = 0; i < valores.size(); ++i)
        numeros.GetParams()[i].SetValue(valores[i]);
    numeros.Open();
    // The numbers are copied out and the query closed before the loop below runs its own reads.
    QStringList lista;
    for (; !numeros.Eof(); numeros.Next())
        lista << numeros.FieldByName("NSNUMERO").AsString();
    numeros.Close();
    for (const QString& numero : lista) {
        const QVariantMap vinculado =
            Ler("select count(*) as N from AUGC50NS where NSNUMERO = :NUMERO and PRCODIGO = :PRODUTO and MEDOCUMENTO = "
                ":DOCUMENTO and MESERIE = :SERIE and CLCODIGO = :FORNECEDOR and OFCODIGO = :OPERACAO and MELOCAL = :FILIAL",
                {numero, sProduto, sDocumento, sSerie, sFornecedor, sOperacao, sFilial});
        // With bAbortar false the loop goes on and warns once for each serial number not linked;
        // with it true the first one ends the check.
        if (vinculado.value("N").toInt() == 0) {
            MostraAviso("Documento de garantia não possui Número de série " + numero + " vinculado!\r" + cauda, bAbortar);
            if (bAbortar)
                return;
        }
    }
}

void TdmFiscal::NFVerificaDocumentoGarantia(db::DataSet& item)
{
    auto texto = [&item](const char* c) { return item.FieldByName(c).AsString(); };
    NFVerificaDocumentoGarantia(item.FieldByName("VEITGARANTIASEQUENCIA").AsInteger(), texto("CODIGO"),
                                texto("VEITGARANTIADOCUMENTO"), texto("VEITGARANTIASERIE"), texto("VEITGARANTIAFOCODIGO"),
                                texto("VEITGARANTIAOFCODIGO"), texto("VEITGARANTIALOCAL"), texto("NUMERO_PEDIDO"),
                                QString(), true);
}
