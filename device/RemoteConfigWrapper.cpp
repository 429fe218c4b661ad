/*
 * Backs the Java methods with lambdas that append their argument to the shared wrapper's lists.
 * They hold the shared pointer, so the wrapper lives at least as long as the bridge keeps them.
 */
#include "device/RemoteConfigWrapper.h"

namespace Device {

using namespace Engine;

void RegisterRemoteConfig(const std::shared_ptr<RemoteConfigWrapper>& wrapper) {
  const auto init = [wrapper](const JavaObject& context) {
    wrapper->Contexts.With([&context](auto& contexts) { contexts.push_back(context); });
  };
  const auto setData = [wrapper](const std::string& document) {
    wrapper->Documents.With([&document](auto& documents) { documents.push_back(document); });
  };
  JavaBridge::Current().Register("com.corvanaworks.platform_engine.services.remoteconfig.RemoteConfigWrapper",
                                 JavaMembers().Method("Init", init).Method("SetData", setData));
}

}  // namespace Device
