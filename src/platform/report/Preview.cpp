/*
 * Shows prepared pages on screen and ties the preview window to printing, sending and exporting.
 * PreviewWidget keeps one page number and one zoom and renders the current page into a label;
 * StandardPreview wraps it with buttons and spin boxes and refreshes them in UpdateStatus, which
 * the widget's signals trigger. Report::Preview opens the window first and prepares afterwards, so
 * pages appear as OnProgress announces them, while PreviewModal prepares first. The report is held
 * by shared_ptr, so the window sees pages added after it was attached.
 */
#include "Preview.h"
#include "Export.h"
#include "Painter.h"
#include "Report.h"
#include "XlsxBook.h"
#include "platform/ui/Events.h"
#include "platform/ui/Interaction.h"
#include "ui_StandardPreview.h"
#include <QEventLoop>
#include <QFileInfo>
#include <QKeyEvent>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QWheelEvent>
#include <QDialog>
#include <QImage>
#include <QLabel>
#include <QObject>
#include <QPalette>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QSize>
#include <QSizeF>
#include <QString>
#include <QWidget>
#include <memory>
#include <utility>
#include <algorithm>

namespace report {

PreviewWidget::PreviewWidget(QWidget* parent) : QScrollArea(parent), canvas_(new QLabel)
{
    canvas_->setAlignment(Qt::AlignCenter);
    canvas_->setBackgroundRole(QPalette::Dark);
    setBackgroundRole(QPalette::Dark);
    setAlignment(Qt::AlignCenter);
    setWidget(canvas_);
    // Render sizes the label to the image itself, and the scroll bars appear when that exceeds the
    // viewport.
    setWidgetResizable(false);
    setFocusPolicy(Qt::StrongFocus);
}

void PreviewWidget::SetReport(std::shared_ptr<PreparedReport> report)
{
    report_ = std::move(report);
    // Pages count from 1; 0 means there is nothing to show.
    page_ = PageCount() > 0 ? 1 : 0;
    Render();
    emit PagesAvailable(PageCount());
    emit CurrentPageChanged(page_);
}

// The first page is shown as soon as it exists. Later calls just announce the new count, without
// rendering the visible page again, until the report is finished.
void PreviewWidget::PagesChanged()
{
    if (page_ == 0 && PageCount() > 0) {
        page_ = 1;
        Render();
        emit CurrentPageChanged(page_);
    } else if (page_ > 0 && report_ && report_->Finished) {
        Render();                                        // the page total is filled in at the end
    }
    emit PagesAvailable(PageCount());
}

void PreviewWidget::SetPage(int page)
{
    const int n = PageCount();
    page = n == 0 ? 0 : std::clamp(page, 1, n);
    // Asking for the current page costs no rendering and sends no signal: in a report of 5 pages,
    // SetPage(12) while on page 5 ends here.
    if (page == page_) return;
    page_ = page;
    Render();
    verticalScrollBar()->setValue(0);
    emit CurrentPageChanged(page_);
}

void PreviewWidget::SetZoom(int percent)
{
    percent = std::clamp(percent, 50, 500);
    if (percent == zoom_) return;
    zoom_ = percent;
    Render();
    emit ZoomChanged(zoom_);
}

void PreviewWidget::FitPage()
{
    if (!PageCount()) return;
    const QSizeF mm = report_->Pages[size_t(page_ - 1)].size;
    const QSize room = viewport()->size() - QSize(8, 8);
    const double zw = room.width() / MmToPx(mm.width()), zh = room.height() / MmToPx(mm.height());
    // A room of 800 by 600 pixels and an A4 page of about 794 by 1123 pixels at 100% give 1.01 and
    // 0.53, so the zoom is 53. Rounding down keeps the page inside the room, but SetZoom raises a
    // result under 50.
    SetZoom(int(std::min(zw, zh) * 100));
}

void PreviewWidget::FitWidth()
{
    if (!PageCount()) return;
    const QSizeF mm = report_->Pages[size_t(page_ - 1)].size;
    // Reserves the scroll bar's width even while it is hidden: a page fitted to the width is often
    // taller than the viewport, and the bar would then take that width away.
    SetZoom(int((viewport()->width() - 8 - verticalScrollBar()->sizeHint().width()) / MmToPx(mm.width()) * 100));
}

void PreviewWidget::Render()
{
    if (!report_ || page_ <= 0 || page_ > PageCount()) {
        image_ = QImage();
        canvas_->clear();
        canvas_->resize(1, 1);
        return;
    }
    // Zoom 100 is 96 dpi, so 150 renders at 144.
    image_ = RenderPage(report_->Pages[size_t(page_ - 1)], 96.0 * zoom_ / 100.0);
    canvas_->setPixmap(QPixmap::fromImage(image_));
    canvas_->resize(image_.size());
}

void PreviewWidget::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Home: First(); return;
    case Qt::Key_End: Last(); return;
    case Qt::Key_PageUp: Prior(); return;
    case Qt::Key_PageDown: Next(); return;
    default: QScrollArea::keyPressEvent(event);
    }
}

void PreviewWidget::wheelEvent(QWheelEvent* event)
{
    if (event->modifiers() & Qt::ControlModifier) {
        SetZoom(zoom_ + (event->angleDelta().y() > 0 ? 10 : -10));
        event->accept();
        return;
    }
    QScrollArea::wheelEvent(event);
}

StandardPreview::StandardPreview(QWidget* parent) : ui::Form("fmPreview", parent)
{
    Ui::StandardPreview form;
    // setupUi creates the widgets inside this window; the local object holds just pointers to
    // them, so it may go once the members have copied them.
    form.setupUi(this);
    btPrimeira = form.btPrimeira;
    btAnterior = form.btAnterior;
    btProxima = form.btProxima;
    btUltima = form.btUltima;
    btImprimir = form.btImprimir;
    btConfigurar = form.btConfigurar;
    btSalvar = form.btSalvar;
    btEnviar = form.btEnviar;
    btFechar = form.btFechar;
    sePagina = form.sePagina;
    seZoom = form.seZoom;
    lbPagina = form.lbPagina;
    lbEstado = form.lbEstado;
    pvPaginas = form.pvPaginas;
    Add(form.pnPreview, 1);
    KeyPreview = true;
    CloseOnEscape = true;
    ui::OnClick(btPrimeira, this, [this] { pvPaginas->First(); });
    ui::OnClick(btAnterior, this, [this] { pvPaginas->Prior(); });
    ui::OnClick(btProxima, this, [this] { pvPaginas->Next(); });
    ui::OnClick(btUltima, this, [this] { pvPaginas->Last(); });
    ui::OnClick(btImprimir, this, [this] { btImprimirClick(); });
    ui::OnClick(btConfigurar, this, [this] { btConfigurarClick(); });
    ui::OnClick(btSalvar, this, [this] { btSalvarClick(); });
    ui::OnClick(btEnviar, this, [this] {
        if (onSend_ && pvPaginas->Prepared())
            onSend_(*pvPaginas->Prepared());
    });
    ui::OnClick(btFechar, this, [this] { Close(); });
    ui::Connect(sePagina, &QSpinBox::valueChanged, this, [this](int v) { pvPaginas->SetPage(v); });
    ui::Connect(seZoom, &QSpinBox::valueChanged, this, [this](int v) { pvPaginas->SetZoom(v); });
    ui::Connect(pvPaginas, &PreviewWidget::CurrentPageChanged, this, [this](int) { UpdateStatus(); });
    ui::Connect(pvPaginas, &PreviewWidget::PagesAvailable, this, [this](int) { UpdateStatus(); });
    ui::Connect(pvPaginas, &PreviewWidget::ZoomChanged, this, [this](int z) {
        // The zoom may come from the wheel or a fit; without the block the spin box would call
        // SetZoom again.
        const QSignalBlocker block(seZoom);
        seZoom->setValue(z);
    });
    UpdateStatus();
}

void StandardPreview::SetReport(std::shared_ptr<PreparedReport> report, const QString& name)
{
    name_ = name;
    // Has to come before the move below, which empties report.
    if (report && !report->Title.isEmpty()) setWindowTitle(report->Title);
    pvPaginas->SetReport(std::move(report));
    UpdateStatus();
}

void StandardPreview::SetOnSend(std::function<void(const PreparedReport&)> send)
{
    onSend_ = std::move(send);
    btEnviar->setVisible(bool(onSend_));
    UpdateStatus();
}

void StandardPreview::SetPreparing(bool preparing)
{
    preparing_ = preparing;
    UpdateStatus();
}

void StandardPreview::UpdateStatus()
{
    const int n = pvPaginas->PageCount(), p = pvPaginas->CurrentPage();
    lbPagina->setText(QString("Página %1 de %2").arg(p).arg(n));
    // Both conditions count: preparing_ holds until Report::Preview sees Prepare return, while
    // Finished speaks for the report itself, which ShowPreview hands over without calling
    // SetPreparing.
    const bool ready = !preparing_ && pvPaginas->Prepared() && pvPaginas->Prepared()->Finished;
    lbEstado->setText(ready ? QString("Pronto") : QString("Preparando... %1 páginas").arg(n));
    btImprimir->setEnabled(ready && n > 0);
    btSalvar->setEnabled(ready && n > 0);
    btEnviar->setEnabled(ready && n > 0);
    {
        // Unblocked, these calls would run SetPage in the middle of an update. The maximum goes
        // first: when it grows from 1 to 3 with page 3 current, an earlier setValue(3) would be
        // cut to 1.
        const QSignalBlocker block(sePagina);
        sePagina->setMaximum(std::max(1, n));
        sePagina->setValue(std::max(1, p));
    }
    btPrimeira->setEnabled(p > 1);
    btAnterior->setEnabled(p > 1);
    btProxima->setEnabled(p < n);
    btUltima->setEnabled(p < n);
}

void StandardPreview::btImprimirClick()
{
    PreparedReport* r = pvPaginas->Prepared();
    if (!r || preparing_ || !r->Finished)
        throw EReportError("O relatório ainda está sendo preparado; aguarde o fim para imprimir.");
    // OnPrint takes the place of the direct print; the preview methods of Report set it so that
    // AfterPrint runs as well.
    LastPrint = OnPrint ? OnPrint(*r, Options) : report::Print(*r, Options, name_);
}

void StandardPreview::btConfigurarClick()
{
    ui::interaction().SelectPrinter(Options);
}

void StandardPreview::btSalvarClick()
{
    PreparedReport* r = pvPaginas->Prepared();
    if (!r || !r->Finished) return;
    const QString path = ui::interaction().SaveFileName("Salvar", name_, !SaveFormats.isEmpty() ? SaveFormats.join(";;") :
        "Documento PDF (*.pdf);;Relatório preparado (*.mrp);;Documento Excel (*.xlsx);;Texto (*.txt);;"
        "CSV (*.csv);;Página HTML (*.html);;Documento RTF (*.rtf);;XML (*.xml);;Imagem PNG (*.png);;Imagem JPEG (*.jpg)");
    if (path.isEmpty()) return;
    // The extension of the returned path decides the format, not the filter chosen: "a.b.XLSX"
    // gives xlsx, and an unknown or missing extension gives a PDF.
    const QString ext = QFileInfo(path).suffix().toLower();
    if (ext == "mrp") r->Save(path);
    else if (ext == "xlsx") ExportXlsx(*r, path);
    else if (ext == "txt") ExportText(*r, path);
    else if (ext == "csv") ExportCsv(*r, path, ';');
    else if (ext == "html" || ext == "htm") ExportHtml(*r, path);
    else if (ext == "rtf") ExportRtf(*r, path);
    else if (ext == "xml") ExportXml(*r, path);
    else if (ext == "png" || ext == "jpg" || ext == "jpeg") ExportImages(*r, path);
    else ExportPdf(*r, path);
}

bool StandardPreview::FormKeyDown(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Home: pvPaginas->First(); return true;
    case Qt::Key_End: pvPaginas->Last(); return true;
    case Qt::Key_PageUp: pvPaginas->Prior(); return true;
    case Qt::Key_PageDown: pvPaginas->Next(); return true;
    default: break;
    }
    if (event->modifiers() & Qt::ControlModifier && event->key() == Qt::Key_P && btImprimir->isEnabled()) {
        // Goes through the button so that the shortcut runs the same handler as a mouse click.
        btImprimir->click();
        return true;
    }
    return false;
}

namespace {
// Holds the caller in a nested event loop until the window is finished or destroyed, then
// schedules its deletion if it still exists.
void WaitClose(StandardPreview* w)
{
    QPointer<StandardPreview> alive(w);
    QEventLoop loop;
    QObject::connect(w, &QDialog::finished, &loop, &QEventLoop::quit);
    QObject::connect(w, &QObject::destroyed, &loop, &QEventLoop::quit);
    // A window already closed would send no further finished signal, and the loop would not end.
    if (alive && w->isVisible()) loop.exec();
    if (alive) w->deleteLater();
}
} // namespace

void ShowPreview(std::shared_ptr<PreparedReport> report, const QString& name, bool modal)
{
    auto* w = new StandardPreview;
    w->SetReport(std::move(report), name);
    if (modal) {
        w->ShowModal();
        w->deleteLater();
        return;
    }
    // above the window it was asked from, even one that stays on top
    ui::OpenAbove(*w, ui::ActiveWindow());
    w->showMaximized();
    WaitClose(w);
}

void Report::Preview()
{
    if (OnPreview) {
        Prepare();
        OnPreview(*this, Prepared());
        return;
    }
    auto* w = new StandardPreview;
    QPointer<StandardPreview> alive(w);
    if (OnSend)
        w->SetOnSend(OnSend);
    w->SaveFormats = SaveFormats;
    // above the window it was asked from, even one that stays on top
    ui::OpenAbove(*w, ui::ActiveWindow());
    w->showMaximized();
    w->SetPreparing(true);
    // The lambda keeps this, so the report has to outlive the window; WaitClose below holds the
    // call while the window is open.
    w->OnPrint = [this](const PreparedReport& p, PrintOptions& o) {
        const PrintResult r = report::Print(p, o, Name);
        if (AfterPrint) AfterPrint(*this, r);
        return r;
    };
    auto previous = OnProgress;
    bool attached = false;
    // Captures locals by reference, so the earlier handler is put back whether Prepare returns or
    // throws. The first call attaches the report while it is still being filled; later ones
    // announce more pages. If the window was destroyed meanwhile, preparation is cancelled.
    OnProgress = [&](int pages, bool done) {
        if (previous) previous(pages, done);
        if (!alive) { CancelPreparation(); return; }
        if (!attached) { w->SetReport(SharedPrepared(), Name); attached = true; }
        else w->Pages()->PagesChanged();
    };
    try {
        Prepare();
    } catch (...) {
        OnProgress = previous;
        if (alive) w->deleteLater();
        throw;
    }
    OnProgress = previous;
    if (!alive) return;
    // Covers a Prepare that ended without calling OnProgress; otherwise the window would stay
    // empty.
    if (!attached) w->SetReport(SharedPrepared(), Name);
    w->SetPreparing(false);
    w->Pages()->PagesChanged();
    WaitClose(w);
}

PrintResult Report::Print(const ui::PrintOptions& options)
{
    // A finished report with pages is printed as it stands, so data changed since then shows up
    // after a new Prepare.
    if (!prepared_->Finished || prepared_->Pages.empty()) Prepare();
    const PrintResult r = report::Print(*prepared_, options, Name);
    if (AfterPrint) AfterPrint(*this, r);
    return r;
}

void Report::PreviewModal()
{
    if (OnPreview) {
        Preview();
        return;
    }
    // The pages are complete before the window exists, so neither OnProgress nor SetPreparing is
    // needed here.
    Prepare();
    auto* w = new StandardPreview;
    if (OnSend)
        w->SetOnSend(OnSend);
    w->SaveFormats = SaveFormats;
    w->SetReport(SharedPrepared(), Name);
    w->OnPrint = [this](const PreparedReport& p, PrintOptions& o) {
        const PrintResult r = report::Print(p, o, Name);
        if (AfterPrint) AfterPrint(*this, r);
        return r;
    };
    w->ShowModal();
    delete w;
}

} // namespace report
