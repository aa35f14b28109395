#pragma once
// The purchase-versus-sale analysis: the filter window, and the standard print with the annual and period
// blocks on its first page and one line per day of the listing.
#include "followup/uFaturamentoRelatorioCompraVendaFiguras.h"
#include "platform/db/Query.h"
#include "platform/report/Report.h"
#include "platform/ui/Form.h"
#include <QDate>
#include <QString>
#include <memory>
#include <QWidget>

namespace Ui { class fmFaturamentoRelatorioCompraVenda; }

class TqrFaturamentoRelatorioCompraVenda final : public report::Report {
public:
    TqrFaturamentoRelatorioCompraVenda();
    ~TqrFaturamentoRelatorioCompraVenda() override;
    db::Query quRelMovPeriodo;
    // Builds and fetches the listing; the figures are computed while the print prepares.
    void GerarRelatorio(const FiltroCompraVenda& filtro);
    // Steps of the print, public for the tests: the two blocks, and the current day's line.
    void QuickRepBeforePrint();
    void qrbnMovimentoBeforePrint(const QDate& dia);
    MotorCompraVenda* Motor() { return motor_.get(); }
    // A label's text ("" when there is no such label).
    QString Texto(const QString& label) const;

private:
    void Monta();
    void Define(const char* label, double valor);
    void Percentual(const char* label, double valor, double base);
    std::unique_ptr<MotorCompraVenda> motor_;
    QDate diaAtual_;
};

class TfmFaturamentoRelatorioCompraVenda final : public ui::Form {
public:
    explicit TfmFaturamentoRelatorioCompraVenda(QWidget* parent = nullptr);
    ~TfmFaturamentoRelatorioCompraVenda() override;
    FiltroCompraVenda Filtro() const;
    void bbImprimirClick();
    void bbVisualizarClick();
    void sbPesqProdClick();
    void sbPesqGrupoClick();
    void sbPesqCliClick();
    void sbPesqVendedorClick();
    void sbPesquisaOperacaoClick();
    void laOperacaoClick();
    std::unique_ptr<Ui::fmFaturamentoRelatorioCompraVenda> ui_;

protected:
    void FormClose(ui::CloseAction& action) override;

private:
    // The typed dates: blank or a date; anything else refused before a statement is built.
    void ValidaPeriodo() const;
};
extern TfmFaturamentoRelatorioCompraVenda* fmFaturamentoRelatorioCompraVenda;
