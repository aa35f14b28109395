#pragma once
// The modal web-page window: one address in the page view, and an information line under it when given.
#include "platform/ui/Form.h"
#include <QString>
#include <memory>

namespace ui { class StatusPanels; class WebView; }
namespace Ui { class TfmSite; }

class TfmSite final : public ui::Form {
public:
    explicit TfmSite(QWidget* parent = nullptr);
    ~TfmSite() override;
    ui::WebView* WebBrowser = nullptr;
    ui::StatusPanels* sbInfo = nullptr;

private:
    std::unique_ptr<Ui::TfmSite> ui_;
};
extern TfmSite* fmSite;

// Creates the window into fmSite with the caption, goes to the address, shows the information (panel 1,
// after "Atenção") when not empty, runs it modally and frees it, fmSite cleared, on every outcome.
void SelecionarSite(const QString& caption, const QString& endereco, const QString& informacao);
