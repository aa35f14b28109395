#include "platform/os/Printers.h"

#include <QPageSize>
#include <QPrinterInfo>
#include <algorithm>
#include <QString>
#include <QStringList>

namespace os {

QStringList PrinterNames()
{
    return QPrinterInfo::availablePrinterNames();
}

QString DefaultPrinterName()
{
    return QPrinterInfo::defaultPrinterName();
}

bool PrinterExists(const QString& name)
{
    const QStringList names = PrinterNames();
    return std::any_of(names.begin(), names.end(),
                       [&](const QString& n) { return n.compare(name, Qt::CaseInsensitive) == 0; });
}

QSizeF DefaultPaperSize()
{
    const QPrinterInfo padrao = QPrinterInfo::defaultPrinter();
    QSizeF s = padrao.isNull() ? QSizeF() : padrao.defaultPageSize().size(QPageSize::Millimeter);
    if (!s.isValid() || s.isEmpty())
        s = QPageSize(QPageSize::A4).size(QPageSize::Millimeter);
    return s.width() > s.height() ? s.transposed() : s;
}

} // namespace os
