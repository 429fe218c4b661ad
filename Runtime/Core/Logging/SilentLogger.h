#pragma once

#include <memory>
#include <utility>

#include "API/Logging/IPlatformLogger.h"

namespace Corvana::Platform {

/// The logger, or one that drops everything when it is null.
[[nodiscard]] std::shared_ptr<IPlatformLogger> OrSilent(std::shared_ptr<IPlatformLogger> logger);

/// A logger held weakly, by what the logger itself sends or dispatches through. Each line locks it for the call, and
/// goes nowhere before the logger is set or once it has gone.
class WeakLogger {
 public:
  WeakLogger() = default;
  WeakLogger(std::weak_ptr<IPlatformLogger> logger) : logger(std::move(logger)) {}

  [[nodiscard]] std::shared_ptr<IPlatformLogger> operator->() const { return OrSilent(logger.lock()); }

 private:
  std::weak_ptr<IPlatformLogger> logger;
};

}  // namespace Corvana::Platform
