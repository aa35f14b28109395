#pragma once
// Printing a prepared report through Qt's printer support (CUPS), a PDF file where no printer is installed,
// and raw jobs (bytes sent unchanged) to a device named in the settings.
#include "Prepared.h"
#include "platform/ui/Interaction.h"
#include <QByteArray>
#include <QString>
#include <QSizeF>

class QPrinter;

namespace report {

using ui::PrintOptions;

struct PrintResult {
    enum class Kind { Printer, PdfFile, Cancelled };
    Kind kind = Kind::Cancelled;
    QString printer;              // the printer the job went to
    QString file;                 // the PDF written when there was no printer
    int pages = 0;                // pages sent
    // Only a job sent to a printer counts as printed.
    bool Printed() const { return kind == Kind::Printer; }
};

// Prints the pages (or the range the options give). Refused with EReportError while the report is still
// being prepared. With ShowDialog the printer set-up goes through the interaction service first.
// A printer name not installed falls back to the default printer (traced); with no printer at all the
// pages go to a PDF in setting "Relatorios/PastaImpressao" (default: program folder + "Impressoes/"), named
// after the report and the time, and the user is told "Nenhuma impressora instalada. O relatório foi
// gravado em <arquivo>.".
PrintResult Print(const PreparedReport& report, PrintOptions options, const QString& reportName);
// The printer the options name as installed: the name itself (any case), else the default ("" = none).
QString ResolvePrinter(const QString& name);
// Applies the options and the page size (mm) to a printer: copies, collate, range, duplex, colour, paper.
void ApplyOptions(QPrinter& printer, const PrintOptions& options, const QSizeF& pageMm);
// The application's selected printer (the one set-up dialogs start from); "" = the default.
QString SelectedPrinter();
void SetSelectedPrinter(const QString& name);

// Raw jobs: the whole job is built first and sent once, unchanged (escape codes of matrix printers included).
// A device name is looked up in setting "Impressoras/Dispositivos" (entries "LPT1=cups:EPSON_LX300",
// "\\CAIXA\TERMICA=file:/dev/usb/lp0", separated by ";" or new lines, or a list); "cups:QUEUE" runs
// `lp -d QUEUE -o raw` without a shell with the bytes on its input; "file:PATH" writes the file; an unmapped
// name that is an installed CUPS queue goes to that queue raw (os::RawPrinter does the sending). Throws
// EReportError ("Impressora <nome> não encontrada." or the device's refusal); nothing is sent then.
class RawPrinter {
public:
    static void Send(const QString& device, const QByteArray& bytes);
    // The target a device name maps to ("cups:Q", "file:P"; "" when none).
    static QString Target(const QString& device);
};

} // namespace report
