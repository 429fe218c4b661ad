#pragma once

#include <memory>

#include "API/ABTest/ABTestOptions.h"
#include "API/RemoteConfig/IRemoteConfig.h"

namespace Corvana::Platform::ABTest {

/// The tests under "JyvABTests" and the tracking under "DorKTTracking" of the remote configuration. Every one of these
/// reads the remote configuration that was given last, while that lives.
class DefaultConfig final : public IConfig {
 public:
  explicit DefaultConfig(const std::shared_ptr<RemoteConfig::IRemoteConfig>& remoteConfig);

  /// Null once the remote configuration has gone.
  [[nodiscard]] std::shared_ptr<const ABTestConfig> Get() override;
  /// Follows ConfigChanged.
  Base::Subscription Update(Callback<> handler) override;
  void AddCustomParameters(std::shared_ptr<const NameValueCollection> customParameters, bool update) override;

 private:
  static inline std::weak_ptr<RemoteConfig::IRemoteConfig> remoteConfig;
};

}  // namespace Corvana::Platform::ABTest
