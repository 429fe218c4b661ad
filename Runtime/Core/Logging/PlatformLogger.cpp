#include "Runtime/Core/Logging/PlatformLogger.h"

#include <cstdlib>
#include <exception>

#include <fmt/format.h>

#include "Runtime/Core/Logging/StringUtils.h"
#include "Runtime/Core/Utilities/Weakly.h"
#include "base/Console.h"
#include "base/Lasting.h"
#include "base/Text.h"
#include "engine/host/Host.h"

namespace Corvana::Platform {
namespace {

/// Raised with the exception, if there is one, before the process ends through std::terminate.
/// Any thread may end the process, also while the statics are destroyed at exit.
Base::Event<const std::exception_ptr&>& Terminating() {
  static Base::Lasting<Base::Event<const std::exception_ptr&>> event;
  static const std::terminate_handler previous = std::set_terminate([] {
    std::set_terminate(previous);
    event->Raise(std::current_exception());
    std::terminate();
  });
  return *event;
}

/// "Run" of "std::function<void ()> Outer::(anonymous namespace)::Job::Run(int) const".
std::string MemberName(std::string_view signature) {
  std::size_t start = 0;
  int depth = 0;
  for (std::size_t index = 0; index < signature.size(); ++index) {
    const char letter = signature[index];
    if (letter == '(' && depth == 0 && index > start) return std::string(signature.substr(start, index - start));
    if (letter == '<' || letter == '(') ++depth;
    if (letter == '>' || letter == ')') --depth;
    if (depth == 0 && (letter == ':' || letter == ' ' || letter == '&' || letter == '*')) start = index + 1;
  }
  return std::string(signature);
}

}  // namespace

PlatformLogger::PlatformLogger(PlatformLogLevel logLevel, std::shared_ptr<IPlatformIdentification> identification,
                               std::shared_ptr<IPlatformThreading> threading, std::shared_ptr<ILocalLogger> localLogger,
                               std::shared_ptr<IRemoteLogger> remoteLogger, std::shared_ptr<IFormatter> formatter,
                               std::string sessionID)
    : logLevel(logLevel),
      identification(std::move(identification)),
      threading(std::move(threading)),
      localLogger(std::move(localLogger)),
      remoteLogger(std::move(remoteLogger)),
      formatter(std::move(formatter)),
      sessionID(std::move(sessionID)) {}

void PlatformLogger::RegisterGlobalErrorLogger() {
  const auto log = Weakly(shared_from_this(), &PlatformLogger::UnhandledExceptionLogger);
  unhandledSubscription =
      Base::Console::UnhandledException().Subscribe([log](const auto& exception) { log(exception, false); });
  terminationSubscription = Terminating().Subscribe([log](const auto& exception) { log(exception, true); });
}

IPlatformLogger& PlatformLogger::WithField(std::string_view key, Base::JsonValue value) {
  customFields.With([&](auto& fields) { fields.insert_or_assign(std::string(key), std::move(value)); });
  return *this;
}

void PlatformLogger::Write(PlatformLogLevel level, const std::exception_ptr& exception, LogText text,
                           fmt::format_args args) {
  LogMessage record = BuildLog(level, exception, text, args);
  if (localLogger) threading->Dispatch([self = shared_from_this(), record] { self->WriteLocally(record); }).Forget();
  if (remoteLogger) remoteLogger->Log(std::move(record));
}

LogMessage PlatformLogger::BuildLog(PlatformLogLevel level, const std::exception_ptr& exception, LogText text,
                                    fmt::format_args args) const {
  // Every entry passes here on its way to either logger. Its message is a constant with each value on one line
  // (StringUtils::Format), and its exception's text, which may quote what a server, a file or billing sent, is too.
  // A line logged on another thread after the host has gone must not throw into the code that logs it.
  return {.ClientTimestamp = Engine::Host::UtcNowOrSystem(),
          .ErrorMessage = exception
                              ? std::optional(Base::OneLogLine(Base::MessageOf(exception), Base::LargestLogMessage))
                              : std::nullopt,
          .Level = level,
          .Message = StringUtils::Format(text.Message, args),
          .FunctionName = MemberName(text.Caller.function_name()),
          .Filename = text.Caller.file_name(),
          .LineNumber = static_cast<int>(text.Caller.line()),
          .Metadata = customFields.Get()};
}

FullLogMessage PlatformLogger::BuildDebugLog(const LogMessage& record) const {
  return {record, identification->GameTokenId(), sessionID,
          // The server gave it.
          Base::ForLog(identification->Player().AccountId), identification->BundleId(), identification->GameVersion()};
}

void PlatformLogger::WriteLocally(const LogMessage& record) const {
  try {
    localLogger->Log(record.Level, formatter->Format(BuildDebugLog(record)));
  } catch (const std::exception& error) {
    // Left unhandled, it would be logged through the same sink, without end.
    Base::Console::Error("A log entry could not be written: {}", error.what());
  }
}

void PlatformLogger::UnhandledExceptionLogger(const std::exception_ptr& exception, bool isTerminating) {
  constexpr std::string_view Message =
      "Unhandled exception logged by the PlatformLogger's UnhandledExceptionEventHandler";
  if (isTerminating) LogFatal(exception, Message);
  LogError(exception, Message);
}

}  // namespace Corvana::Platform
