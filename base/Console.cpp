#include "base/Console.h"

#include <atomic>
#include <cstdio>

#include "base/Lasting.h"

namespace Base::Console {
namespace {

std::atomic<bool> isVerbose = false;
std::atomic<int> readerCount = 0;

// Any thread writes and reports to the end of the process.
Event<Severity, std::string_view>& Readers() {
  static Lasting<Event<Severity, std::string_view>> readers;
  return *readers;
}

void Print(std::FILE* stream, std::string_view prefix, std::string_view line) {
  // One write a line keeps the lines of different threads apart.
  const std::string text = fmt::format("{}{}\n", prefix, line);
  std::fwrite(text.data(), 1, text.size(), stream);
  std::fflush(stream);
}

}  // namespace

void SetVerbose(bool verbose) { isVerbose = verbose; }

bool WantsOrdinaryLines() { return isVerbose || readerCount > 0; }

void Write(Severity severity, std::string_view line) {
  if (readerCount > 0) {
    Readers().Raise(severity, line);
  } else if (severity != Severity::Ordinary) {
    Print(stderr, severity == Severity::Warning ? "warning: " : "error: ", line);
  } else if (isVerbose) {
    Print(stdout, "", line);
  }
}

Subscription Redirect(Event<Severity, std::string_view>::Handler reader) {
  auto subscription = std::make_shared<Subscription>(Readers().Subscribe(std::move(reader)));
  ++readerCount;
  return Subscription([subscription] {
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
