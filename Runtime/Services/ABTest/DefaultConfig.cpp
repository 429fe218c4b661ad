/*
 * Links the tests to the remote configuration through one weak pointer that all instances share.
 * Each method locks it for the length of its call. Once the target is gone, Update gives an empty
 * subscription and AddCustomParameters does nothing.
 */
#include "Runtime/Services/ABTest/DefaultConfig.h"

namespace Corvana::Platform::ABTest {

DefaultConfig::DefaultConfig(const std::shared_ptr<RemoteConfig::IRemoteConfig>& remoteConfig) {
  // The class name is needed, as the parameter hides the static member.
  DefaultConfig::remoteConfig = remoteConfig;
}

std::shared_ptr<const ABTestConfig> DefaultConfig::Get() {
  const auto source = remoteConfig.lock();
  if (!source) return nullptr;
  const auto config = source->Get<ABTestConfig>("JyvABTests");
  config->DorKTTracking = *source->Get<DorKTTracking>("DorKTTracking");
  return config;
}

Base::Subscription DefaultConfig::Update(Callback<> handler) {
  const auto source = remoteConfig.lock();
  return source ? source->ConfigChanged(std::move(handler)) : Base::Subscription();
}

void DefaultConfig::AddCustomParameters(std::shared_ptr<const NameValueCollection> customParameters, bool update) {
  const auto source = remoteConfig.lock();
  if (!source) return;
  // Added before the download is forced, so that it can carry them.
  source->AddCustomParameters(std::move(customParameters));
  if (update) source->ForceUpdate();
}

}  // namespace Corvana::Platform::ABTest
