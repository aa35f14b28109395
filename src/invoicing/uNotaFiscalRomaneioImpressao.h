#pragma once
// "Relatório de Romaneio": the packages an invoice carries, by product, with the entry document they came from.
#include "platform/db/Query.h"
#include "platform/report/Report.h"
#include <QString>

class TqrNotaFiscalRomaneioImpressao final : public report::Report {
public:
    TqrNotaFiscalRomaneioImpressao();
    db::Query quRomaneio;
    // The rows of the invoice's number; an empty number: "Código do produto inválido. Operação abortada."
    void SelecaoRomaneio(const QString& documento);

private:
    double tot_ = 0, tara_ = 0, qtde_ = 0;   // the product group's sums
    QString documento_;
};
