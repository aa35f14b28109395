/*
 * Turns a finished prepared report into a print job, or into a PDF file when no printer is
 * installed. Print checks the report, lets the user change the options and works out the page
 * range before choosing between the two; for a printer, ResolvePrinter picks the device and
 * ApplyOptions sets it up before painting starts. The selected printer is one value shared by the
 * whole program. Raw jobs bypass all this and go to the os layer.
 */
#include "Printing.h"
#include "Export.h"
#include "Painter.h"
#include "Trace.h"
#include "XlsxBook.h"
#include "platform/os/Errors.h"
#include "platform/os/Printers.h"
#include "platform/os/RawPrinter.h"
#include "platform/os/Settings.h"
#include "platform/os/Station.h"
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QByteArray>
#include <QIODevice>
#include <QMarginsF>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <algorithm>

namespace report {

namespace {
// Returned by reference, so the same call reads and writes the one shared name.
QString& Selected()
{
    static QString name;
    return name;
}
} // namespace

QString SelectedPrinter() { return Selected(); }
void SetSelectedPrinter(const QString& name) { Selected() = name; }

QString ResolvePrinter(const QString& name)
{
    if (!name.isEmpty())
        for (const QString& p : os::PrinterNames())
            if (p.compare(name, Qt::CaseInsensitive) == 0) return p;
    // The selected printer comes before the system default, but only while it is still installed.
    // An empty name is a normal request for the default and leaves no trace.
    const QString fallback = !Selected().isEmpty() && os::PrinterExists(Selected()) ? Selected() : os::DefaultPrinterName();
    if (!name.isEmpty()) Trace(QString("Impressora %1 não instalada; usada a impressora padrão %2.").arg(name, fallback));
    return fallback;
}

void ApplyOptions(QPrinter& printer, const PrintOptions& o, const QSizeF& pageMm)
{
    printer.setCopyCount(std::max(1, o.Copies));
    printer.setCollateCopies(o.Collate);
    if (o.FromPage > 0) {
        printer.setPrintRange(QPrinter::PageRange);
        printer.setFromTo(o.FromPage, o.ToPage > 0 ? o.ToPage : o.FromPage);
    } else {
        printer.setPrintRange(QPrinter::AllPages);
    }
    // With driver defaults, duplex and page layout stay as the driver has them; copies, range and
    // colour are still set.
    if (!o.UseDriverDefaults)
        printer.setDuplex(o.Duplex == 1 ? QPrinter::DuplexLongSide : o.Duplex == 2 ? QPrinter::DuplexShortSide
                                                                                 : QPrinter::DuplexNone);
    printer.setColorMode(o.Grey ? QPrinter::GrayScale : QPrinter::Color);
    QSizeF paper = pageMm;
    // Explicit measurements win over a paper name, and a known paper name wins over the page's own
    // size.
    if (o.PaperWidth > 0 && o.PaperLength > 0) paper = QSizeF(o.PaperWidth, o.PaperLength);
    else if (!o.PaperName.isEmpty() && PaperSize(o.PaperName).isValid()) paper = PaperSize(o.PaperName);
    const bool landscape = paper.width() > paper.height();
    // QPageSize takes the upright size and the orientation goes separately: a 297 x 210 page
    // becomes 210 x 297 plus Landscape.
    const QSizeF portrait = landscape ? paper.transposed() : paper;
    if (!o.UseDriverDefaults)
        printer.setPageLayout(QPageLayout(QPageSize(portrait, QPageSize::Millimeter, {}, QPageSize::FuzzyMatch),
                                          landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                                          QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter));
    // Puts the origin at the corner of the paper instead of the printable area, so positions count
    // from the paper's edge.
    printer.setFullPage(true);
}

PrintResult Print(const PreparedReport& report, PrintOptions options, const QString& reportName)
{
    if (!report.Finished)
        throw EReportError("O relatório ainda está sendo preparado; aguarde o fim para imprimir.");
    PrintResult result;
    // The result starts as Cancelled, so returning it untouched reports that the user gave up.
    if (options.ShowDialog && !ui::interaction().SelectPrinter(options)) return result;
    const int first = options.FromPage > 0 ? std::min(options.FromPage, report.PageCount()) : 1;
    const int last = options.ToPage > 0 ? std::min(options.ToPage, report.PageCount()) : report.PageCount();
    if (os::PrinterNames().isEmpty()) {
        QString folder = os::ReadSettingString("Relatorios/PastaImpressao", os::DataFolder() + "/Impressoes/");
        QDir().mkpath(folder);
        QString base = reportName.isEmpty() ? QString("Relatorio") : reportName;
        // A report name may hold characters a file name cannot: "Vendas 01/02" becomes "Vendas
        // 01_02", where the slash would have named a subfolder.
        base.replace(QRegularExpression("[\\\\/:*?\"<>|]"), "_");
        // Two prints in the same second must not overwrite one another.
        const QString stem = QDir(folder).filePath(base + "_" + QDateTime::currentDateTime().toString("yyyyMMdd_HHmmss"));
        QString file = stem + ".pdf";
        for (int n = 2; QFileInfo::exists(file); ++n) file = stem + "_" + QString::number(n) + ".pdf";
        PreparedReport part;
        part.Title = report.Title;
        part.Author = report.Author;
        part.Subject = report.Subject;
        for (int i = first; i <= last; ++i) part.Pages.push_back(report.Pages[size_t(i - 1)]);
        ExportPdf(part, file);
        ui::interaction().Message(ui::MessageKind::Information,
                                  QString("Nenhuma impressora instalada. O relatório foi gravado em %1.").arg(file));
        result.kind = PrintResult::Kind::PdfFile;
        result.file = file;
        result.pages = part.PageCount();
        return result;
    }
    const QString previous = Selected();
    QPrinter printer(QPrinter::HighResolution);
    printer.setPrinterName(ResolvePrinter(options.Printer));
    printer.setDocName(report.Title.isEmpty() ? reportName : report.Title);
    ApplyOptions(printer, options, report.Pages.empty() ? QSizeF(210, 297) : report.Pages.front().size);
    QPainter painter;
    if (!painter.begin(&printer))
        throw EReportError(QString("Não foi possível imprimir em %1.").arg(printer.printerName()));
    // Device dots per millimetre, the scale PaintPage works with: about 23.6 at 600 dpi.
    const double k = printer.resolution() / kMmPerInch;
    for (int i = first; i <= last; ++i) {
        // QPainter::begin already opened the first page; a break before it would put out a blank
        // sheet.
        if (i > first) printer.newPage();
        PaintPage(painter, report.Pages[size_t(i - 1)], k);
        ++result.pages;
    }
    painter.end();
    if (options.RememberPrinter) Selected() = previous;
    else Selected() = printer.printerName();
    result.kind = PrintResult::Kind::Printer;
    result.printer = printer.printerName();
    return result;
}

QString RawPrinter::Target(const QString& device) { return os::RawPrinter::Target(device); }

void RawPrinter::Send(const QString& device, const QByteArray& bytes)
{
    // Checked before anything is sent, so an unknown device fails with its name in the message.
    if (Target(device).isEmpty()) throw EReportError(QString("Impressora %1 não encontrada.").arg(device));
    try {
        os::RawPrinter::Send(device, bytes);
    } catch (const os::EOSError& e) {
        // Device errors are passed on as EReportError, so callers handle a single exception type.
        throw EReportError(e.Message());
    }
}

} // namespace report
