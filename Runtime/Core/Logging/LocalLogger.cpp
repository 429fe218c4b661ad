/*
 * Turns a log record into text, either JSON alone or the message with indented JSON below it, and
 * writes such text to the console line by line. The formatters and the logger hold no state.
 */
#include "Runtime/Core/Logging/LocalLogger.h"

#include <nlohmann/json.hpp>

#include "base/Console.h"
#include "base/Text.h"

namespace Corvana::Platform {

void LocalLogger::Log(PlatformLogLevel level, std::string_view message) {
  using Base::Console::Severity;
  if (level == PlatformLogLevel::Suppress) return;
  // Fatal and Error share one severity, and a level not named here counts as ordinary.
  const Severity severity = level == PlatformLogLevel::Fatal || level == PlatformLogLevel::Error ? Severity::Error
                            : level == PlatformLogLevel::Warn                                    ? Severity::Warning
                                                                                                 : Severity::Ordinary;
  // A formatter breaks lines only between the parts of a record: what it quotes was made one line before.
  const auto lines = Base::Split(message, '\n');
  Base::Console::Write(severity, lines);
}

std::string JsonFormatter::Format(const FullLogMessage& record) const { return Base::ToJsonText(record); }

std::string LocalLogFormatter::Format(const FullLogMessage& record) const {
  // Invalid UTF-8 is replaced when dumped, since the library's default handler would throw.
  constexpr int Indent = 2;
  return record.Message + "\n" +
         Base::JsonValue(record).Get().dump(Indent, ' ', false, Base::Json::error_handler_t::replace);
}

}  // namespace Corvana::Platform
