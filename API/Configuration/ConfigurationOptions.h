#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "API/Core/Result.h"

namespace Corvana::Platform {

class ConfigurationOptions {
 public:
  using InitializedCallback = std::function<void(const Result<>&)>;

  explicit ConfigurationOptions(InitializedCallback initialized = {}, std::optional<std::string> defaultScope = {},
                                bool disableFetchOnInit = false)
      : initialized(std::move(initialized)),
        defaultScope(std::move(defaultScope)),
        disableFetchOnInit(disableFetchOnInit) {}

  /// Called once, when the start-up fetch is over or at once when there is none.
  [[nodiscard]] const InitializedCallback& Initialized() const { return initialized; }
  /// For the calls that name no scope; "client-config" when absent or empty.
  [[nodiscard]] const std::optional<std::string>& DefaultScope() const { return defaultScope; }
  [[nodiscard]] bool DisableFetchOnInit() const { return disableFetchOnInit; }

 private:
  InitializedCallback initialized;
  std::optional<std::string> defaultScope;
  bool disableFetchOnInit;
};

}  // namespace Corvana::Platform
