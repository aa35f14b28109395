#pragma once
// The visit periodicity report: the personal contacts whose next visit (the last contact of their seller
// and customer plus the contact's periodicity) falls within a period, chosen by seller and customer ranges.
#include "platform/db/db.h"
#include "platform/report/Report.h"
#include "platform/ui/Form.h"
#include <QDate>
#include <QString>
#include <memory>
#include <QWidget>

namespace Ui { class fmAniversariantesRelPeriodo; }

// The report: the title with the period, one line per contact of quRelPer that falls within the period.
class TqrAniversariantesRelPeriodoImp final : public report::Report {
public:
    TqrAniversariantesRelPeriodoImp();
    db::Query quRelPer;
    // The period; an invalid date counts as the zero date. The texts are those of the window's edits.
    QDate dDataIni, dDataFim;
    void Periodo(const QDate& de, const QDate& ate, const QString& textoDe, const QString& textoAte);
    // The detail row's last and next visit, and whether it prints.
    void qrbnDetalheBeforePrint(report::Band& band, bool& imprime);
};

class TfmAniversariantesRelPeriodo final : public ui::Form {
public:
    explicit TfmAniversariantesRelPeriodo(QWidget* parent = nullptr);
    ~TfmAniversariantesRelPeriodo() override;
    void bbVisualizarClick();
    void bbImprimirClick();
    // Opens the report's query on the ranges and prints or previews it; the report is freed on every path.
    void EfetuaPesquisaPeriodicidade(bool imprimir, const QString& clienteIni, const QString& clienteFim,
                                     const QString& vendedorIni, const QString& vendedorFim,
                                     std::unique_ptr<TqrAniversariantesRelPeriodoImp>& relatorio);
    // The statement the ranges and the ordering give.
    QString SQLPeriodicidade(const QString& clienteIni, const QString& clienteFim, const QString& vendedorIni,
                             const QString& vendedorFim) const;

private:
    void sbPesqClienteClick();
    void sbPesqVendedorClick();
    std::unique_ptr<Ui::fmAniversariantesRelPeriodo> ui_;
};
extern TfmAniversariantesRelPeriodo* fmAniversariantesRelPeriodo;
