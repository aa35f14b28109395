#pragma once
// Delivery labels of an invoice, one per shipped volume: the label report of this module, or the report
// module's label table and template.
#include "platform/report/Report.h"
#include <QString>
#include <functional>

namespace db { class MemTable; }

class TqrNotaFiscalEtiquetaEntrega final : public report::Report {
public:
    TqrNotaFiscalEtiquetaEntrega();

    // Run state, set by ImprimirEtiquetaEntregaNotaFiscal before the preview.
    int iVolumes = 0;
    int iEtiquetasRestantes = 0;
    int iQtdeSalva = 0;
    int iNumeroEtiqueta = 1;
    int iContadorInicio = 0;
    int iContadorMsg = 0;
    bool bPedeQtdeMsg = false;
    QString sMensagem;

    void LigaLabelBanda(bool ligar);
    void qrbnEtiquetaBeforePrint(bool& imprimir);
    void qrbnEtiquetaAfterPrint();
    void QuickRepNeedData(bool& mais);
    void QuickRepAfterPreview();
    void QuickRepPreview();
};

void ImprimirEtiquetaEntregaNotaFiscal(const QString& sDocumento, const QString& sCodigoCliente,
                                       const QString& sTransportadora, const QString& sEspecie, int iVolumes,
                                       int iPosInicial, bool bPedeQtdeMsg, bool bEnderecoEntrega);

// The report module this module does not hold: its label table and template (filled by the report centres).
struct ServicosEtiquetasRelatorio {
    std::function<bool()> ModuloExiste;                 // dmRelUG created
    std::function<void()> CriaModulo;
    std::function<void()> LiberaModulo;
    std::function<db::MemTable*()> TabelaEtiquetas;     // JvMdEtqTransVol
    std::function<void()> ExibeEtiquetas;               // frEtqTransVol through ExibirRelatorioFR
    // Every member by name: the start-up check walks them.
    template <class V> void ParaCadaMembro(V&& v)
    {
        v("ModuloExiste", ModuloExiste);
        v("CriaModulo", CriaModulo);
        v("LiberaModulo", LiberaModulo);
        v("TabelaEtiquetas", TabelaEtiquetas);
        v("ExibeEtiquetas", ExibeEtiquetas);
    }
};
ServicosEtiquetasRelatorio& ServicosEtiquetas();

// Message mode "Todas", "Individual" or any other text (no message and no volume mark).
void ImprimirEtiquetaEntregaNotaFiscal64(const QString& sDocumento, const QString& sCodigoCliente,
                                         const QString& sTransportadora, const QString& sEspecie, int iVolumes,
                                         int iPosInicial, const QString& sPedeQtdeMsgImp, bool bEnderecoEntrega);
