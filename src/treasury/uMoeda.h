#pragma once
// The currency quotations register ("Viz22 - Manutenção de Moedas "): one row per currency and month of
// AGPC7601 with a quotation per day, and the copy of a month to another period.
#include "platform/ui/Form.h"
#include <QEvent>
#include <QString>
#include <QWidget>
#include <memory>

namespace Ui { class TfmMoeda; }

class TfmMoeda final : public ui::Form {
public:
    explicit TfmMoeda(QWidget* parent = nullptr);
    ~TfmMoeda() override;

    // The window's save step: asks whether a modified row is kept, posts or cancels it; false when the row
    // could not be saved (a refusal or a database error, shown), so that what called it stops.
    bool SalvarPasso();
    void bbNovoClick();
    void bbExcluirClick();
    void sbAnteriorProximoClick(bool proximo);
    void sbPesquisaClick();
    void sbCopiarClick();
    void sbVariacaoClick();
    void bbRelatorioClick();
    void FormActivate();

protected:
    void FormShow() override;
    void FormClose(ui::CloseAction& action) override;
    bool event(QEvent* event) override;

private:
    struct Impl;
    void EstadoMudou();
    std::unique_ptr<Impl> d;
    std::unique_ptr<Ui::TfmMoeda> ui_;
};
extern TfmMoeda* fmMoeda;

// Copies the month of a currency (every day, the average and the monthly rates) to the period "yyyymm";
// false when the period is not six digits with a month 01–12, or exists for the currency, or the insert fails.
bool CopiaCotacaoMoeda(const QString& anoMes, const QString& moeda, const QString& periodo);
