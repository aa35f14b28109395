#pragma once
// The one guard that every slot, event handler and timer of the module runs through.
// EAbort ends the action quietly; any other exception goes to the application's exception handler.
#include <exception>
#include <functional>

namespace ui {

using ExceptionHandler = std::function<void(const std::exception& e)>;

// Installs the application's handler (TdmGlobal.AppException once the module starts); nullptr = print to stderr.
void SetApplicationExceptionHandler(ExceptionHandler handler);
// The handler installed now (empty when none), so that a caller can put it back after replacing it.
ExceptionHandler ApplicationExceptionHandler();
// Runs fn; returns false when it raised (quietly for EAbort).
bool Guard(const std::function<void()>& fn) noexcept;

} // namespace ui
