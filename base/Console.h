#pragma once

#include <exception>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include <fmt/core.h>

#include "base/Event.h"

// The process's log. Warnings and errors go to stderr; ordinary lines go to stdout, and only when it is verbose.
// Any thread may write. Every line passes Write, so no text, ours or from outside, can forge a line or flood one.
namespace Base::Console {

enum class Severity { Ordinary, Warning, Error };

void SetVerbose(bool verbose);

/// False when an ordinary line would reach nobody, so that a caller need not compose it.
[[nodiscard]] bool WantsOrdinaryLines();

/// The one way to the log: whatever the line holds, it is written as one line of at most Base::LargestLogLine bytes,
/// with what could end it, move the terminal or isn't UTF-8 escaped (Base::OneLogLine).
void Write(Severity severity, std::string_view line);

/// Lines that belong together, such as a message and the record below it, each made fit as Write makes it: one entry,
/// which no other thread's line comes between, and which a reader of Redirect hears at once, its lines joined by "\n".
void Write(Severity severity, std::span<const std::string_view> lines);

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
