#pragma once
// Private helpers over the Firebird OO API: status handling, buffers of clumplets, text conversion.
#include "Errors.h"
#include <QByteArray>
#include <QString>
#include <firebird/Interface.h>
#include <ibase.h>

namespace db::fb {

Firebird::IMaster* M();
Firebird::IUtil* Util();

// A throwing status that disposes of itself.
class Status : public Firebird::ThrowStatusWrapper {
public:
    Status();
    ~Status();
    Status(const Status&) = delete;
    Status& operator=(const Status&) = delete;
};

// The EIBError of a failed call: message, SQLCODE, every error code and the SQLSTATE.
// Text equal to a secret (a password) is masked out of the message.
[[noreturn]] void Raise(Firebird::IStatus* status, const QString& secret = {});

// Runs f(Status*), turning Firebird failures into EIBError.
template <class F>
auto Call(F&& f, const QString& secret = {}) -> decltype(f(static_cast<Status*>(nullptr)))
{
    Status st;
    try {
        return f(&st);
    } catch (const Firebird::FbException& e) {
        Raise(e.getStatus(), secret);
    }
}

// The same with a status kept by the caller (hot paths: one status for every fetch of a cursor).
template <class F>
auto CallWith(Status& st, F&& f, const QString& secret = {}) -> decltype(f(static_cast<Status*>(nullptr)))
{
    try {
        return f(&st);
    } catch (const Firebird::FbException& e) {
        Raise(e.getStatus(), secret);
    }
}

// Text of the connection character set (ISO8859_1, or UTF8 when the connection asks for it).
inline QString ToText(const char* data, int length, bool utf8)
{
    return utf8 ? QString::fromUtf8(data, length) : QString::fromLatin1(data, length);
}
inline QByteArray FromText(const QString& text, bool utf8)
{
    return utf8 ? text.toUtf8() : text.toLatin1();
}

// Reads a little-endian integer of an info buffer.
inline int InfoInt(const unsigned char* p, int length)
{
    return int(isc_vax_integer(reinterpret_cast<const ISC_SCHAR*>(p), short(length)));
}

// The bytes-per-character of a Firebird character set id.
int BytesPerChar(unsigned charset);

} // namespace db::fb
