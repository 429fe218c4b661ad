/*
 * Stands in for a missing logger, so that callers can log without a null check. A logger that
 * exists is returned unchanged.
 */
#include "Runtime/Core/Logging/SilentLogger.h"

namespace Corvana::Platform {
namespace {

class SilentLogger final : public IPlatformLogger {
 public:
  [[nodiscard]] PlatformLogLevel LogLevel() const override { return PlatformLogLevel::Suppress; }
  // Drops the field but returns itself, so chained calls still work.
  IPlatformLogger& WithField(std::string_view, Base::JsonValue) override { return *this; }

 private:
  void Write(PlatformLogLevel, const std::exception_ptr&, LogText, fmt::format_args) override {}
};

}  // namespace

std::shared_ptr<IPlatformLogger> OrSilent(std::shared_ptr<IPlatformLogger> logger) {
  if (logger) return logger;
  return std::make_shared<SilentLogger>();
}

}  // namespace Corvana::Platform
