/*
 * Builds the data layer's exceptions and gives callers the message and class name of any standard
 * exception they catch.
 */
#include "Errors.h"
#include <typeinfo>
#include <exception>
#include <stdexcept>
#include <utility>
#include <QList>
#include <QString>

namespace db {

EDatabaseError::EDatabaseError(const QString& message)
    : std::runtime_error(message.toStdString()), message_(message)
{
}

EIBError::EIBError(const QString& message, int sqlCode, QList<qint64> errorCodes, QString sqlState)
    : EDatabaseError(message), sqlCode_(sqlCode), codes_(std::move(errorCodes)), sqlState_(std::move(sqlState))
{
}

void Abort()
{
    throw EAbort();
}

QString ExceptionMessage(const std::exception& e)
{
    // Message() returns the stored QString, with no conversion back from UTF-8.
    if (auto* de = dynamic_cast<const EDatabaseError*>(&e))
        return de->Message();
    return QString::fromUtf8(e.what());
}

QString ExceptionClassName(const std::exception& e)
{
    // Derived before base: an EIBError is also an EDatabaseError and would otherwise be named as
    // one.
    if (dynamic_cast<const EIBError*>(&e))
        return "EIBError";
    if (dynamic_cast<const EDatabaseError*>(&e))
        return "EDatabaseError";
    if (dynamic_cast<const EAbort*>(&e))
        return "EAbort";
    return QString::fromLatin1(typeid(e).name());
}

} // namespace db
