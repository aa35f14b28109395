#pragma once
// The preview: a widget that shows the pages of a prepared report (growing while it is prepared), and the
// engine's own preview window built on it.
#include <QStringList>
#include "Prepared.h"
#include "Printing.h"
#include "platform/ui/Form.h"
#include <QLabel>
#include <QScrollArea>
#include <QString>
#include <memory>
#include <QImage>
#include <QWidget>
#include <functional>

class QKeyEvent;
class QWheelEvent;
class QLabel;
class QPushButton;
class QSpinBox;

namespace report {

class Report;

class PreviewWidget : public QScrollArea {
    Q_OBJECT
public:
    explicit PreviewWidget(QWidget* parent = nullptr);
    void SetReport(std::shared_ptr<PreparedReport> report);
    PreparedReport* Prepared() const { return report_.get(); }
    std::shared_ptr<PreparedReport> SharedPrepared() const { return report_; }
    int PageCount() const { return report_ ? report_->PageCount() : 0; }
    int CurrentPage() const { return page_; }           // 1-based; 0 when there is none
    void SetPage(int page);                              // clamped to the pages available
    void First() { SetPage(1); }
    void Prior() { SetPage(page_ - 1); }
    void Next() { SetPage(page_ + 1); }
    void Last() { SetPage(PageCount()); }
    int Zoom() const { return zoom_; }                   // percent
    void SetZoom(int percent);                           // clamped to 50..500
    void FitPage();
    void FitWidth();
    // New pages became available (called while preparing).
    void PagesChanged();
    // The page as it is shown now.
    QImage PageImage() const { return image_; }

signals:
    void CurrentPageChanged(int page);
    void PagesAvailable(int pages);
    void ZoomChanged(int percent);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void Render();
    std::shared_ptr<PreparedReport> report_;
    QLabel* canvas_;
    QImage image_;
    int page_ = 0;
    int zoom_ = 100;
};

// The engine's own preview window: maximised, navigation, zoom, print, printer set-up, save and close, status
// "Página n de N" and the preparation state. Printing waits for the end of the preparation.
class StandardPreview : public ui::Form {
public:
    explicit StandardPreview(QWidget* parent = nullptr);
    PreviewWidget* Pages() const { return pvPaginas; }
    void SetReport(std::shared_ptr<PreparedReport> report, const QString& name);
    void SetPreparing(bool preparing);
    bool Preparing() const { return preparing_; }
    // Called when the user asks to print (and after the print); the default prints through report::Print.
    std::function<PrintResult(const PreparedReport&, PrintOptions&)> OnPrint;
    PrintOptions Options;
    PrintResult LastPrint;
    // The send action: when set, the button "Enviar" shows and hands it the prepared report.
    void SetOnSend(std::function<void(const PreparedReport&)> send);
    // The formats "Salvar" offers (empty = every format the engine writes).
    QStringList SaveFormats;

    QPushButton *btPrimeira, *btAnterior, *btProxima, *btUltima, *btImprimir, *btConfigurar, *btSalvar, *btEnviar,
        *btFechar;
    QSpinBox *sePagina, *seZoom;
    QLabel *lbPagina, *lbEstado;
    PreviewWidget* pvPaginas;

protected:
    bool FormKeyDown(QKeyEvent* event) override;

private:
    void UpdateStatus();
    void btImprimirClick();
    void btConfigurarClick();
    void btSalvarClick();
    QString name_;
    bool preparing_ = false;
    std::function<void(const PreparedReport&)> onSend_;
};

// Shows a prepared report in the standard preview and returns when the window closes (a local event loop:
// other windows stay usable, several previews may be open).
void ShowPreview(std::shared_ptr<PreparedReport> report, const QString& name, bool modal = false);

} // namespace report
