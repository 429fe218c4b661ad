#pragma once

#include <string>
#include <string_view>

#include "Runtime/Core/Logging/Entities.h"

namespace Corvana::Platform {

/// Where the text of an entry goes, on the main thread.
class ILocalLogger {
 public:
  virtual ~ILocalLogger() = default;

  virtual void Log(PlatformLogLevel level, std::string_view message) = 0;
};

/// The engine's console.
class LocalLogger final : public ILocalLogger {
 public:
  void Log(PlatformLogLevel level, std::string_view message) override;
};

class IFormatter {
 public:
  virtual ~IFormatter() = default;

  [[nodiscard]] virtual std::string Format(const FullLogMessage& record) const = 0;
};

/// One line of JSON.
class JsonFormatter final : public IFormatter {
 public:
  [[nodiscard]] std::string Format(const FullLogMessage& record) const override;
};

/// For people: the message, and below it the indented record.
class LocalLogFormatter final : public IFormatter {
 public:
  [[nodiscard]] std::string Format(const FullLogMessage& record) const override;
};

}  // namespace Corvana::Platform
