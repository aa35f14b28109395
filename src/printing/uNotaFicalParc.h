#pragma once
// The instalment slip of a receivable split: the instalments the receivable dataset holds, with the
// document's number, date and total from the invoicing window's document dataset.
#include "platform/report/Report.h"
#include <QString>
#include <functional>

namespace db { class DataSet; }

class TqrNotaFiscalParcelamento final : public report::Report {
public:
    TqrNotaFiscalParcelamento();
    // The customer column: the instalment's customer code, " - " and its name.
    void QRDBText3Print(QString& texto);
    // Prepares and shows the slip in the report viewer; returns when it closes.
    void QuickRepPreview();
};

// The invoicing window's document dataset (qnota) the slip reads its heading from, handed down by the invoicing
// floor: nullptr while that window is not open.
struct TServicosParcelamento {
    std::function<db::DataSet*()> DocumentoJanela;
    // Every member by name: the start-up check walks them.
    template <class V> void ParaCadaMembro(V&& v) { v("DocumentoJanela", DocumentoJanela); }
};
TServicosParcelamento& ServicosParcelamento();

// Creates, previews and frees the slip ("Desdobramento efetuado com Sucesso! Deseja visualizar parcelamento?").
void VisualizarParcelamentoNotaFiscal();
