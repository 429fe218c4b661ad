#pragma once

#include <string>

namespace Corvana::Platform::RemoteConfig {

/// The platform's side of remote configuration, which gets every new document.
class INativeRemoteConfigBinding {
 public:
  virtual ~INativeRemoteConfigBinding() = default;

  /// As the query's "platform" names it.
  [[nodiscard]] virtual std::string PlatformIdentifier() const = 0;
  virtual void UpdateData(const std::string& newData) = 0;
};

}  // namespace Corvana::Platform::RemoteConfig
