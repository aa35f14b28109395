#include "platform/os/Printers.h"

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

} // namespace os
