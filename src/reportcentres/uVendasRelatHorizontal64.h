#pragma once
// The landscape print of the order centre's grid: the rows of its result table under a column layout per
// report kind.
#include "platform/report/Report.h"
#include "platform/ui/Form.h"
#include <QString>
#include <memory>
#include <QWidget>

namespace db { class DataSet; }
namespace ui { class DBGrid; struct GridColumn; }

class __attribute__((visibility("default"))) TfmVendasRelatHorizontal64 final : public ui::Form {
public:
    explicit TfmVendasRelatHorizontal64(QWidget* parent = nullptr);
    ~TfmVendasRelatHorizontal64() override;

    QString sTipoRelatorio, sEmpresa, sCNPJ, sPeriodo;
    std::unique_ptr<report::Report> rlImpressaoHorizontal;

    // The grid whose rows print, and the kind chosen in the centre (empty: none); the centre's when not given.
    void Ligar(ui::DBGrid* grade, const QString& tipoSituacao);
    void CriaColuna(int indice, report::ReportObject* rotulo, report::ReportObject* texto);
    report::ReportObject& CriaLabel(report::Band& banda, int indice, bool autoSize, report::ReportObject* rotulo);
    report::ReportObject& CriaDBText(report::Band& banda, int indice, bool autoSize, report::ReportObject* texto);
    int RetornaPosicaoEsqueda(int indice) const;
    // Font and alignment of a data text by its value: a date bold and to the right, a number to the right (red
    // when negative), anything else to the left.
    static void FormatarDados(report::ReportObject& texto, const QString& valor);
    void Preparar();

protected:
    void FormClose(ui::CloseAction& action) override;

private:
    void rlImpressaoHorizontalBeforePrint();
    void rlbnDetalheBeforePrint(report::Band& banda);
    ui::DBGrid* grade_ = nullptr;
    QString tipoSituacao_;
    bool tipoLigado_ = false;
};
extern __attribute__((visibility("default"))) TfmVendasRelatHorizontal64* fmVendasRelatHorizontal64;
