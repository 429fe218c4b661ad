#pragma once

#include <concepts>
#include <exception>
#include <source_location>
#include <string_view>

#include <fmt/core.h>

#include "API/Logging/PlatformLogLevel.h"
#include "base/JsonValue.h"
#include "base/OrderedMap.h"

namespace Corvana::Platform {

/// A message, which takes note of where it was written. It is a constant of the program, so that no text from outside
/// can forge its lines: what varies goes into the arguments, which the log shows escaped, each on one line.
struct LogText {
  consteval LogText(const std::convertible_to<std::string_view> auto& message,
                    std::source_location caller = std::source_location::current())
      : Message(message), Caller(caller) {}

  std::string_view Message;
  std::source_location Caller;
};

/// The SDK's log; any thread may use it. A message's placeholders ("{0}") are filled only when there are arguments, and
/// only when the entry passes the level, so pass the values rather than a finished text.
class IPlatformLogger {
 public:
  virtual ~IPlatformLogger() = default;

  [[nodiscard]] virtual PlatformLogLevel LogLevel() const = 0;

  /// Attaches a custom field to every later entry.
  virtual IPlatformLogger& WithField(std::string_view key, Base::JsonValue value) = 0;
  IPlatformLogger& WithFields(const Base::OrderedMap<Base::JsonValue>& fields) {
    for (const auto& [key, value] : fields) WithField(key, value);
    return *this;
  }

  void LogTrace(LogText text, const auto&... args) { Log(PlatformLogLevel::Trace, nullptr, text, args...); }
  void LogDebug(LogText text, const auto&... args) { Log(PlatformLogLevel::Debug, nullptr, text, args...); }
  void LogInfo(LogText text, const auto&... args) { Log(PlatformLogLevel::Info, nullptr, text, args...); }
  void LogWarning(LogText text, const auto&... args) { Log(PlatformLogLevel::Warn, nullptr, text, args...); }
  void LogError(LogText text, const auto&... args) { Log(PlatformLogLevel::Error, nullptr, text, args...); }
  void LogFatal(LogText text, const auto&... args) { Log(PlatformLogLevel::Fatal, nullptr, text, args...); }

  void LogWarning(const std::exception_ptr& exception, LogText text, const auto&... args) {
    Log(PlatformLogLevel::Warn, exception, text, args...);
  }
  void LogError(const std::exception_ptr& exception, LogText text, const auto&... args) {
    Log(PlatformLogLevel::Error, exception, text, args...);
  }
  void LogFatal(const std::exception_ptr& exception, LogText text, const auto&... args) {
    Log(PlatformLogLevel::Fatal, exception, text, args...);
  }

  void Log(PlatformLogLevel level, const std::exception_ptr& exception, LogText text, const auto&... args) {
    if (level <= LogLevel()) Write(level, exception, text, fmt::make_format_args(args...));
  }

 private:
  /// For an entry that has passed the level.
  virtual void Write(PlatformLogLevel level, const std::exception_ptr& exception, LogText text,
                     fmt::format_args args) = 0;
};

}  // namespace Corvana::Platform

/// Its name in upper case.
template <>
struct Base::JsonCodec<Corvana::Platform::PlatformLogLevel> {
  using Level = Corvana::Platform::PlatformLogLevel;

  static void Read(const JsonReader& reader, Level& level) {
    const auto named = ParseEnum<Level>(reader.Text());
    if (!named) reader.Reject("a log level");
    level = *named;
  }
  static void Write(const JsonWriter& writer, Level level) { writer.Text(ToUpper(EnumName(level))); }
};
