/*
 * Connects the data layer to the Firebird client library and turns its failures into EIBError. The
 * Call helpers in the header catch FbException and hand the status to Raise, which formats the
 * text, collects the error codes and throws.
 */
#include "FbApi.h"
#include "Database.h"
#include <QList>
#include <QString>

namespace db {

Firebird::IMaster* Master()
{
    static Firebird::IMaster* master = Firebird::fb_get_master_interface();
    return master;
}

void ShutdownEngine(unsigned timeoutMs)
{
    // Exceptions from the client stop here, so shutting down cannot fail its caller.
    try {
        fb::Status status;
        fb::Ref<Firebird::IProvider> provider(Master()->getDispatcher());
        provider->shutdown(&status, timeoutMs, fb_shutrsn_app_stopped);
    } catch (...) {
    }
}

namespace fb {

Firebird::IMaster* M() { return Master(); }
Firebird::IUtil* Util() { return Master()->getUtilInterface(); }

detail::StatusHolder::StatusHolder() : owned(Master()->getStatus()) {}
// The StatusHolder base is built before the wrapper base, so the wrapper receives a status that
// already exists.
Status::Status() : Firebird::ThrowStatusWrapper(owned.get()) {}

void Raise(Firebird::IStatus* status, const QString& secret)
{
    char buffer[4096];
    unsigned length = Util()->formatStatus(buffer, sizeof buffer, status);
    QString message = QString::fromLatin1(buffer, int(qMin<unsigned>(length, sizeof buffer))).trimmed();
    if (!secret.isEmpty())
        message.replace(secret, "********");

    const ISC_STATUS* vector = status->getErrors();
    QList<qint64> codes;
    for (const ISC_STATUS* p = vector; *p != isc_arg_end;) {
        ISC_STATUS kind = *p++;
        switch (kind) {
        case isc_arg_gds:
            codes.append(qint64(*p++));
            break;
        case isc_arg_cstring:
            // A counted string takes two slots, length and pointer; skipping one would make the
            // pointer read as the next kind.
            p += 2;
            break;
        default:   // string, number, interpreted, sql_state, warning...: one value
            ++p;
            break;
        }
    }
    int sqlCode = int(isc_sqlcode(vector));
    char state[FB_SQLSTATE_SIZE] = {};
    fb_sqlstate(state, vector);
    throw EIBError(message, sqlCode, codes, QString::fromLatin1(state));
}

int BytesPerChar(unsigned charset)
{
    // The low byte is the character set id; the bits above it carry the collation.
    switch (charset & 0xFF) {
    case 3: return 3;                          // UNICODE_FSS
    case 4: case 69: return 4;                 // UTF8, GB18030
    case 5: case 6: case 44: case 56: case 57: case 64: case 66: case 67: case 68: return 2;
    default: return 1;
    }
}

} // namespace fb
} // namespace db
