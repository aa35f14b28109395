#include "invoicing/uServicosImpressaoNotaFiscal.h"
#include "printing/uNotaFiscalEtiquetaEntrega.h"

TServicosImpressaoNotaFiscal& ServicosImpressaoNotaFiscal()
{
    static TServicosImpressaoNotaFiscal s = [] {
        TServicosImpressaoNotaFiscal v;
        v.ImprimirEtiquetaEntrega = ImprimirEtiquetaEntregaNotaFiscal;
        v.ImprimirEtiquetaEntrega64 = ImprimirEtiquetaEntregaNotaFiscal64;
        return v;
    }();
    return s;
}
