#pragma once

#include <optional>
#include <string>
#include <vector>

#include "API/Core/CorvanaPlatformOptions.h"

namespace Corvana::Platform {

struct RemoteConfigOptions {
  // Documents for debugging, set in the editor. The service does not read them.
  std::optional<std::string> DefaultDebugConfig{};
  std::vector<std::string> DebugConfigs{};
  /// Set by the builder's WithRemoteConfig; the service needs it for the environment.
  std::optional<CorvanaPlatformOptions> Options{};
};

/// The editor's asset that holds the debug documents.
struct RemoteConfigConfigurationAsset {
  std::optional<std::string> DefaultDebugConfig{};
  std::vector<std::string> DebugConfigs{};

  [[nodiscard]] RemoteConfigOptions ToRemoteConfigConfiguration() const {
    return {.DefaultDebugConfig = DefaultDebugConfig, .DebugConfigs = DebugConfigs, .Options = {}};
  }
};

}  // namespace Corvana::Platform
