#pragma once

#include <string>

#include "API/Core/PlatformEnvironment.h"

namespace Corvana::Platform {

struct CorvanaPlatformOptions {
  std::string ProjectId = "dummy-token-id";
  PlatformEnvironment Environment = PlatformEnvironmentEvaluator().DetermineEnvironment();
  /// The build does not create or authenticate the player's account.
  bool ShouldSkipAuthentication = false;

  [[deprecated("Use ProjectId instead.")]] [[nodiscard]] std::string& GameTokenId() { return ProjectId; }
  [[deprecated("Use ProjectId instead.")]] [[nodiscard]] const std::string& GameTokenId() const { return ProjectId; }
};

using ICorvanaPlatformOptions = const CorvanaPlatformOptions;

}  // namespace Corvana::Platform
