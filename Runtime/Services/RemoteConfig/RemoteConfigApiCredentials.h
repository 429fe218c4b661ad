#pragma once

#include <string>

#include "API/RemoteConfig/RemoteConfigOptions.h"

namespace Corvana::Platform::RemoteConfig {

/// Where the back end is, and how the service signs in there: settings of the deployment.
struct RemoteConfigApiCredentials {
  /// Ends with "/".
  std::string Endpoint;
  std::string User;
  /// Sent only in the Basic authorization, and never logged.
  std::string Password;

  /// Production's for the environments Production and Alpha, staging's for all others.
  [[nodiscard]] static RemoteConfigApiCredentials DefaultCredentials(const RemoteConfigOptions& options);
};

}  // namespace Corvana::Platform::RemoteConfig
