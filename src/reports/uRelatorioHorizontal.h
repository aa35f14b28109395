#pragma once
// The run-time list report on a landscape letter page: the portrait report's bands and controls, 1018 pixels
// wide, its own once-only subtitle, and its own copies of the showing routines.
#include "uRelatorio.h"
#include <QString>
#include <memory>

namespace db { class DataSet; }
namespace ui { class DBGrid; }

class TqrRelatorioHorizontal final : public TqrRelatorio {
public:
    TqrRelatorioHorizontal() : TqrRelatorio("qrRelatorioHorizontal", true) {}
    // The landscape report's band handlers do nothing.
    static void qrbnOcultarEstoqueLocalZero(report::Band&, bool&) {}
    static void qrbnOcultarPrevisaoZero(report::Band&, bool&) {}
    void qrbnLimitaRegistroPagina(report::Band&, bool&, int) {}
};

extern TqrRelatorio* qrRelatorioHorizontal;

namespace uRelatorioHorizontal {
// The subtitle the next landscape grid report uses once (its font unchanged).
extern QString sGridToRelSubTitulo;
report::Element* AchaParent(const QString& nome, report::Report& relatorio);
void MostrarRelatorio(std::unique_ptr<report::Report>& relatorio, bool imprimir, bool modal, bool novaInstancia,
                      bool liberar);
} // namespace uRelatorioHorizontal

// Wraps at 1030 pixels.
void GridtoRelatorioHorizontal(ui::DBGrid& grade, bool visualizar);
// Wraps at 730 pixels, as the portrait one.
void GridtoRelatorioComInfoHorizontal(ui::DBGrid& grade, bool visualizar, const QString& titulo,
                                      const QString& subtitulo, const QString& rodape, const QString& observacao);
// No control names and no layout file.
void QuerytoRelatorioHorizontal(db::DataSet& query, bool visualizar);
