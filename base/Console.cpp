/*
 * Sends log entries to the readers if there are any, and otherwise to the standard streams. Each
 * line is first made fit by OneLogLine, and then the whole entry goes out in one piece. Exceptions
 * that nobody handled pass through the same log before their own event is raised.
 */
#include "base/Console.h"

#include <atomic>
#include <cstdio>

#include "base/Lasting.h"
#include "base/Text.h"

namespace Base::Console {
namespace {

std::atomic<bool> isVerbose = false;
// Kept beside the event so that a writer can tell whether anyone listens without touching the
// readers.
std::atomic<int> readerCount = 0;

// Any thread writes and reports to the end of the process.
Event<Severity, std::string_view>& Readers() {
  static Lasting<Event<Severity, std::string_view>> readers;
  return *readers;
}

void Print(std::FILE* stream, std::string_view prefix, std::string_view entry) {
  // One write an entry keeps the lines of different threads apart.
  const std::string text = fmt::format("{}{}\n", prefix, entry);
  std::fwrite(text.data(), 1, text.size(), stream);
  std::fflush(stream);
}

}  // namespace

void SetVerbose(bool verbose) { isVerbose = verbose; }

bool WantsOrdinaryLines() { return isVerbose || readerCount > 0; }

void Write(Severity severity, std::string_view line) { Write(severity, std::span(&line, 1)); }

void Write(Severity severity, std::span<const std::string_view> lines) {
  // Returns before any text is composed, as the entry would reach nobody.
  if (severity == Severity::Ordinary && !WantsOrdinaryLines()) return;
  std::string entry;
  for (std::size_t index = 0; index < lines.size(); ++index) {
    if (index > 0) entry.push_back('\n');
    // Each line is escaped by itself, so the line breaks in an entry are just those added above.
    entry += OneLogLine(lines[index]);
  }
  if (readerCount > 0) {
    Readers().Raise(severity, entry);
  } else if (severity != Severity::Ordinary) {
    Print(stderr, severity == Severity::Warning ? "warning: " : "error: ", entry);
  } else if (isVerbose) {
    Print(stdout, "", entry);
  }
}

Subscription Redirect(Event<Severity, std::string_view>::Handler reader) {
  // Shared, so that the lambda below can be copied while it refers to one subscription.
  auto subscription = std::make_shared<Subscription>(Readers().Subscribe(std::move(reader)));
  ++readerCount;
  return Subscription([subscription] {
    // The count falls before the reader is removed, and rises after it is added: a lone reader is
    // thus counted only while subscribed.
    --readerCount;
    subscription->Reset();
  });
}

void ReportUnhandled(const std::exception_ptr& exception) noexcept {
  try {
    Error("Unhandled exception: {}", MessageOf(exception));
    UnhandledException().Raise(exception);
  } catch (...) {
    std::fputs("error: An unhandled exception could not be reported.\n", stderr);
  }
}

Event<const std::exception_ptr&>& UnhandledException() {
  static Lasting<Event<const std::exception_ptr&>> unhandled;
  return *unhandled;
}

}  // namespace Base::Console

namespace Base {

std::string MessageOf(const std::exception_ptr& exception) {
  // Rethrowing a null pointer is undefined, so it is answered first. Otherwise rethrowing is how
  // the type, and with it the text, is found.
  if (!exception) return {};
  try {
    std::rethrow_exception(exception);
  } catch (const std::exception& error) {
    return error.what();
  } catch (...) {
    return "unknown exception";
  }
}

}  // namespace Base
