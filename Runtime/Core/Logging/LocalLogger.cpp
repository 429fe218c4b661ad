#include "Runtime/Core/Logging/LocalLogger.h"

#include <nlohmann/json.hpp>

#include "base/Console.h"

namespace Corvana::Platform {

void LocalLogger::Log(PlatformLogLevel level, std::string_view message) {
  switch (level) {
    case PlatformLogLevel::Suppress: return;
    case PlatformLogLevel::Fatal:
    case PlatformLogLevel::Error: return Base::Console::Error("{}", message);
    case PlatformLogLevel::Warn: return Base::Console::Warning("{}", message);
    default: return Base::Console::Log("{}", message);
  }
}

std::string JsonFormatter::Format(const FullLogMessage& record) const { return Base::ToJsonText(record); }

std::string LocalLogFormatter::Format(const FullLogMessage& record) const {
  constexpr int Indent = 2;
  return record.Message + "\n" +
         Base::JsonValue(record).Get().dump(Indent, ' ', false, Base::Json::error_handler_t::replace);
}

}  // namespace Corvana::Platform
