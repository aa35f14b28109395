/*
 * Keeps one process-wide handler and passes trace lines to it, using qDebug while it is empty.
 */
#include "Trace.h"
#include <QDebug>
#include <utility>
#include <QString>
#include <functional>

namespace report {

namespace {
std::function<void(const QString&)>& Handler()
{
    // A local static is built on first use, even from another static's constructor.
    static std::function<void(const QString&)> handler;
    return handler;
}
} // namespace

void Trace(const QString& line)
{
    if (Handler()) Handler()(line);
    else qDebug().noquote() << "report:" << line;
}

std::function<void(const QString&)> SetTraceHandler(std::function<void(const QString&)> handler)
{
    return std::exchange(Handler(), std::move(handler));
}

} // namespace report
