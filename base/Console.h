#pragma once

#include <exception>
#include <string>
#include <string_view>
#include <utility>

#include <fmt/core.h>

#include "base/Event.h"

// The process's log. Warnings and errors go to stderr; ordinary lines go to stdout, and only when it is verbose.
// Any thread may write.
namespace Base::Console {

enum class Severity { Ordinary, Warning, Error };

void SetVerbose(bool verbose);

/// False when an ordinary line would reach nobody, so that a caller need not compose it.
[[nodiscard]] bool WantsOrdinaryLines();

void Write(Severity severity, std::string_view line);

template <class... Args>
void Log(fmt::format_string<Args...> format, Args&&... args) {
  if (WantsOrdinaryLines()) Write(Severity::Ordinary, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
  Write(Severity::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
  Write(Severity::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// Sends every line, ordinary ones too, to the reader instead of the standard streams.
Subscription Redirect(Event<Severity, std::string_view>::Handler reader);

/// Writes an exception that nobody handled as an error line, then raises UnhandledException.
void ReportUnhandled(const std::exception_ptr& exception) noexcept;
Event<const std::exception_ptr&>& UnhandledException();

/// Calls a callback on behalf of a loop that must go on whatever it throws.
template <class Callback>
void CallAndReport(Callback&& callback) noexcept {
  try {
    std::forward<Callback>(callback)();
  } catch (...) {
    ReportUnhandled(std::current_exception());
  }
}

}  // namespace Base::Console

namespace Base {

/// The exception's own text; empty for none.
[[nodiscard]] std::string MessageOf(const std::exception_ptr& exception);

}  // namespace Base
