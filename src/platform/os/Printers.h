#pragma once
// The printers of the station (CUPS through Qt's printer information).
#include <QSizeF>
#include <QString>
#include <QStringList>

namespace os {

// Names of the installed printers (empty where there is none).
QStringList PrinterNames();
// The default printer's name ("" when there is none).
QString DefaultPrinterName();
// True when a printer of that name is installed (compared case-insensitively).
bool PrinterExists(const QString& name);
// The default printer's paper in millimetres, portrait; A4 where no printer is installed.
QSizeF DefaultPaperSize();

} // namespace os
