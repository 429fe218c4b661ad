#pragma once

#include <memory>

#include "API/Threading/IPlatformThreading.h"
#include "Runtime/Core/Logging/SilentLogger.h"

namespace Corvana::Platform {

class PlatformThreading final : public IPlatformThreading {
 public:
  /// Set once during the build. Held weakly, because the logger dispatches through this object.
  void SetLogger(std::weak_ptr<IPlatformLogger> newLogger) { logger = std::move(newLogger); }

 private:
  Task<> Run(std::function<void()> action, Schedule schedule) override;

  [[nodiscard]] std::function<void()> AttachFunctionInNativeThreadIfNeeded(std::function<void()> function,
                                                                           DispatchOptions options) const;

  WeakLogger logger;
};

}  // namespace Corvana::Platform
