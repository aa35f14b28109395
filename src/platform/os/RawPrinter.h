#pragma once
// Raw printer devices: bytes sent unchanged (escape codes of matrix and receipt printers included) to a
// printer name. A name is resolved, in this order, through setting "Impressoras/Dispositivos" (entries
// "LPT1=cups:EPSON_LX300" or "\\CAIXA\TERMICA=file:/dev/usb/lp0", separated by ";" or new lines, or a list),
// as a file ("file:PATH" or an absolute path), or as an installed CUPS queue of that name (any case).
#include <QByteArray>
#include <QString>

namespace os {

class RawPrinter {
public:
    // "cups:QUEUE" or "file:PATH" for a printer name; "" when it maps to nothing.
    static QString Target(const QString& name);
    // Sends the whole job at once: a file is rewritten; a queue gets the bytes through `lp -d QUEUE -o raw`,
    // started without a shell. Throws EOSError "Não foi possível abrir a impressora <name>." when the name maps
    // to nothing or the device refuses the job.
    static void Send(const QString& name, const QByteArray& bytes);
};

} // namespace os
