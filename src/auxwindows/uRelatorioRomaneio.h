#pragma once
// "Relatório de Romaneio" (fmRelatorioRomaneio): the manifests with their notes, narrowed by date, document,
// customer and carrier.
#include "platform/ui/Form.h"
#include <QString>
#include <QVariant>
#include <memory>
#include <utility>
#include <vector>

namespace Ui { class TfmRelatorioRomaneio; }
class QLineEdit;

// The report's filters as typed; a pair counts only with both bounds filled.
struct FiltroRelatorioRomaneio {
    QString dataDe, dataAte, documentoDe, documentoAte, clienteDe, clienteAte, transportador;
};
// The report statement (ordered by the manifest) with every value bound, the values by name, and the filter
// text the report prints ("Sem Filtro;" when none applies).
QString SQLRelatorioRomaneio(const FiltroRelatorioRomaneio& f, std::vector<std::pair<QString, QVariant>>* valores,
                             QString* filtros);

class TfmRelatorioRomaneio final : public ui::Form {
public:
    explicit TfmRelatorioRomaneio(QWidget* parent = nullptr);
    ~TfmRelatorioRomaneio() override;

    QLineEdit& Edit(const QString& nome);   // "DataInicial", "DocumentoFinal", "Transportador", ...
    QString UltimoFiltro() const { return ultimoFiltro_; }
    void bbVisualizarClick();
    void sbDocumentoClick();
    void sbClienteClick();
    void sbTransportadorClick();

private:
    std::unique_ptr<Ui::TfmRelatorioRomaneio> ui_;
    QString ultimoFiltro_;
};
extern TfmRelatorioRomaneio* fmRelatorioRomaneio;
