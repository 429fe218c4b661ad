#pragma once

#include <map>
#include <optional>
#include <string>

#include "API/Logging/IPlatformLogger.h"
#include "base/DateTime.h"

namespace Corvana::Platform {

/// One entry of the log.
struct LogMessage {
  Base::DateTime ClientTimestamp{};
  /// Of the exception that was logged, if any.
  std::optional<std::string> ErrorMessage{};
  /// Absent, because a C++ exception carries none.
  std::optional<std::string> StackTrace{};
  PlatformLogLevel Level = PlatformLogLevel::Info;
  std::string Message{};
  std::string FunctionName{};
  std::string Filename{};
  int LineNumber = 0;
  /// The logger's custom fields at that moment.
  std::map<std::string, Base::JsonValue> Metadata{};

  static constexpr auto Fields = std::tuple{Base::Key{"ClientTimestamp", &LogMessage::ClientTimestamp},
                                            Base::Key{"ErrorMessage", &LogMessage::ErrorMessage},
                                            Base::Key{"StackTrace", &LogMessage::StackTrace},
                                            Base::Key{"Level", &LogMessage::Level},
                                            Base::Key{"Message", &LogMessage::Message},
                                            Base::Key{"FunctionName", &LogMessage::FunctionName},
                                            Base::Key{"Filename", &LogMessage::Filename},
                                            Base::Key{"LineNumber", &LogMessage::LineNumber},
                                            Base::Key{"Metadata", &LogMessage::Metadata}};
};

}  // namespace Corvana::Platform
