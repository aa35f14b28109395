#pragma once
// "Parcelamento de Contas à Pagar": the payable instalments open in quPagar, one line each.
#include "platform/report/Report.h"

class TqrEntradaImprimeParcelamento final : public report::Report {
public:
    TqrEntradaImprimeParcelamento();
    // The viewer modally (returns when it closes).
    void QuickRepPreview();
};

// Previews the instalments open in quPagar.
void ImprimeParcelamentoPagar();
