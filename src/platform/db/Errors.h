#pragma once
// Failures of the data layer. Every layer may raise EAbort to end an action quietly.
#include <QList>
#include <QString>
#include <exception>
#include <stdexcept>

namespace db {

// Misuse of the data layer or a dataset rule refused (classic texts: "Field 'X' must have a value").
class EDatabaseError : public std::runtime_error {
public:
    explicit EDatabaseError(const QString& message);
    QString Message() const { return message_; }
private:
    QString message_;
};

// A failure reported by the Firebird server: its message, SQLCODE and every error code of the status vector.
class EIBError : public EDatabaseError {
public:
    EIBError(const QString& message, int sqlCode, QList<qint64> errorCodes, QString sqlState = {});
    int SQLCode() const { return sqlCode_; }
    // The first Firebird error code (isc_...), 0 when none.
    qint64 IBErrorCode() const { return codes_.isEmpty() ? 0 : codes_.first(); }
    const QList<qint64>& ErrorCodes() const { return codes_; }
    bool HasCode(qint64 code) const { return codes_.contains(code); }
    QString SQLState() const { return sqlState_; }
private:
    int sqlCode_;
    QList<qint64> codes_;
    QString sqlState_;
};

// The silent abort: ends the user's action without a message.
class EAbort : public std::exception {
public:
    const char* what() const noexcept override { return "Operation aborted"; }
};

// Raises the silent abort (the classic Abort).
[[noreturn]] void Abort();

// The message of any exception as text ("Operation aborted" for EAbort).
QString ExceptionMessage(const std::exception& e);
// The class name that error reports show (EIBError, EDatabaseError, EAbort, or the C++ type).
QString ExceptionClassName(const std::exception& e);

} // namespace db
