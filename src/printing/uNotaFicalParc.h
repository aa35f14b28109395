#pragma once
// The instalment slip of a receivable split: the instalments the receivable dataset holds, with the
// document's number, date and total from the invoicing window's document dataset.
#include "platform/report/Report.h"
#include <QString>

class TqrNotaFiscalParcelamento final : public report::Report {
public:
    TqrNotaFiscalParcelamento();
    // The customer column: the instalment's customer code, " - " and its name.
    void QRDBText3Print(QString& texto);
    // Prepares and shows the slip in the report viewer; returns when it closes.
    void QuickRepPreview();
};

// Creates, previews and frees the slip ("Desdobramento efetuado com Sucesso! Deseja visualizar parcelamento?").
void VisualizarParcelamentoNotaFiscal();
