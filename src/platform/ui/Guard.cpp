/*
 * Runs a function and turns its outcome into a bool, so that no exception leaves it. Guard sends
 * each failure but EAbort to Report, which calls the handler held in one process-wide slot, or
 * writes to the log when that slot is empty.
 */
#include "Guard.h"
#include "platform/db/Errors.h"
#include <QDebug>
#include <exception>
#include <functional>
#include <stdexcept>
#include <utility>

namespace ui {

namespace {
ExceptionHandler& InstalledHandler()
{
    // A function-local static is built on first use, so a handler can be installed even during
    // static initialisation.
    static ExceptionHandler handler;
    return handler;
}

void Report(const std::exception& e) noexcept
{
    try {
        if (auto& handler = InstalledHandler()) {
            handler(e);
            return;
        }
        qWarning().noquote() << db::ExceptionClassName(e) + ": " + db::ExceptionMessage(e);
    } catch (...) {
        // The handler itself failed: nothing sensible is left to do but keep the event loop alive.
        qWarning("application exception handler raised");
    }
}
} // namespace

void SetApplicationExceptionHandler(ExceptionHandler handler)
{
    InstalledHandler() = std::move(handler);
}

ExceptionHandler ApplicationExceptionHandler()
{
    return InstalledHandler();
}

bool Guard(const std::function<void()>& fn) noexcept
{
    try {
        if (fn)
            fn();
        return true;
    } catch (const db::EAbort&) {
        return false;
    } catch (const std::exception& e) {
        Report(e);
        return false;
    } catch (...) {
        Report(std::runtime_error("Unknown exception"));
        return false;
    }
}

} // namespace ui
