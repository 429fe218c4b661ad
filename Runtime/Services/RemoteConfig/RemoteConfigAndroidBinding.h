#pragma once

#include <string>

#include "Runtime/Services/RemoteConfig/INativeRemoteConfigBinding.h"
#include "engine/java/JavaBridge.h"

namespace Corvana::Platform::RemoteConfig {

class RemoteConfigAndroidBinding final : public INativeRemoteConfigBinding {
 public:
  /// Initialises the Java side.
  RemoteConfigAndroidBinding();

  [[nodiscard]] std::string PlatformIdentifier() const override { return "android"; }
  void UpdateData(const std::string& newData) override { remoteConfigWrapper.CallStatic("SetData", newData); }

 private:
  const Engine::JavaClass remoteConfigWrapper{
      "com.corvanaworks.platform_engine.services.remoteconfig.RemoteConfigWrapper"};
};

}  // namespace Corvana::Platform::RemoteConfig
