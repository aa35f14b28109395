#pragma once
// Lots and serial numbers of document lines (table AUGC50NS), through the grid window: registering them
// for a sales-order line, spreading a consignment line over its lots, choosing available lots, showing a
// lot list, and the purchase data of returned numbers.
#include <QString>

namespace db {
class MemTable;
}

// The condition of the serial-number window's lot list that its F8 hands to the generic search (set by the
// window's opener).
extern QString sNumeroSerieCondicaoLote;

// The movement the serial-number window was opened for (its opener stores it): the service-order copies
// take their document, series, customer and branch from it.
struct TContextoNumeroSerie {
    QString documento, serie, cliente, local;
};
TContextoNumeroSerie& ContextoNumeroSerie();

// The lots or serial numbers of one order line (product, order, line, quantity). Ends normally, or with a
// silent abort the caller takes as the abort of its own operation.
void InformaNumeroSerieNF(const QString& produto, const QString& pedido, int sequencia, double quantidade);
// The quantity of a settlement line spread over the lots of the consignment documents. "Cancelar" ends
// with a silent abort and writes nothing.
void InformaNSLoteAcertoConsignacao(const QString& produto, const QString& pedidoConsignacao, const QString& pedidoAcerto,
                                    int sequenciaConsignacao, int sequenciaAcerto, double quantidade,
                                    const QString& condicaoExtra);
// The lots chosen from the available ones: lot#quantity#expiry#manufacture, entries joined by ";";
// "" when cancelled.
QString RetornaNumeroSerieDisponivel(const QString& produto, double quantidade);
// Shows a lot list (fields NSNUMERO and NSQUANTIDADE) the caller filled.
void LoteComposicaoGenericaPV(db::MemTable& tabela);
// The purchase document and supplier of each serial number of a return line; in a window of its own or
// in the shared serial-number window.
void MostrarNSDocumentoCompraDevolucao(const QString& produto, const QString& devolucao, const QString& local,
                                       bool novaJanela);
