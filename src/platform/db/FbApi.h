#pragma once
// Private helpers over the Firebird OO API: status handling, buffers of clumplets, text conversion.
#include "Errors.h"
#include <QByteArray>
#include <QString>
#include <firebird/Interface.h>
#include <ibase.h>
#include <type_traits>

namespace db::fb {

Firebird::IMaster* M();
Firebird::IUtil* Util();

// Owns one object of the OO API and lets it go on scope exit: dispose() for builders and statuses,
// release() for the reference-counted rest (attachments, transactions, statements, cursors, blobs, metadata).
// The closing calls (free, close, commit, rollback, detach, dropDatabase) release the object themselves when
// they succeed: End runs one and forgets the object; when it fails the holder still owns it.
template <class T>
class Ref {
public:
    Ref() = default;
    explicit Ref(T* p) : p_(p) {}
    ~Ref() { reset(); }
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    Ref(Ref&& other) noexcept : p_(other.p_) { other.p_ = nullptr; }
    Ref& operator=(Ref&& other) noexcept
    {
        if (this != &other) {
            reset();
            p_ = other.p_;
            other.p_ = nullptr;
        }
        return *this;
    }

    T* get() const { return p_; }
    T* operator->() const { return p_; }
    explicit operator bool() const { return p_ != nullptr; }

    void reset(T* p = nullptr)
    {
        if (p_) {
            if constexpr (std::is_base_of_v<Firebird::IDisposable, T>)
                p_->dispose();
            else
                p_->release();
        }
        p_ = p;
    }

    // Runs the closing call close(T*); the object is gone when it returns, still owned when it throws.
    template <class F>
    void End(F&& close)
    {
        close(p_);
        p_ = nullptr;
    }

private:
    T* p_ = nullptr;
};

namespace detail {
struct StatusHolder {
    Ref<Firebird::IStatus> owned;
    StatusHolder();
};
} // namespace detail

// A throwing status that disposes of itself.
class Status : private detail::StatusHolder, public Firebird::ThrowStatusWrapper {
public:
    Status();
    Status(const Status&) = delete;
    Status& operator=(const Status&) = delete;
};

// Ends the object with its closing call; when that fails (the attachment or transaction went first)
// the object is only released. Never throws a Firebird failure.
template <class T, class F>
void EndQuietly(Ref<T>& object, F&& close)
{
    if (!object)
        return;
    Status st;
    try {
        object.End([&](T* p) { close(p, &st); });
    } catch (const Firebird::FbException&) {
        object.reset();
    }
}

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

// The same with the secret worked out only when the call fails (calls made once per written row).
template <class F, class S>
auto CallMasked(F&& f, S&& secret) -> decltype(f(static_cast<Status*>(nullptr)))
{
    Status st;
    try {
        return f(&st);
    } catch (const Firebird::FbException& e) {
        Raise(e.getStatus(), secret());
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

// The two-byte length before a value of an info buffer. Unsigned: isc_vax_integer takes the last byte as signed,
// so a block of 32 KB or more (a service's output read to its end) would read as negative and send the reader back.
inline int InfoLength(const unsigned char* p)
{
    return int(p[0]) | (int(p[1]) << 8);
}

// The bytes-per-character of a Firebird character set id.
int BytesPerChar(unsigned charset);

} // namespace db::fb
