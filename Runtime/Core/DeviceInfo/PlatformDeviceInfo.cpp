#include "Runtime/Core/DeviceInfo/PlatformDeviceInfo.h"

#include "Runtime/Core/Utilities/EngineAndroidActivity.h"
#include "Runtime/Core/Utilities/Weakly.h"

namespace Corvana::Platform {

void PlatformDeviceInfo::HookToApplicationEvents(IPlatformApplicationEvents& applicationEvents) {
  foregroundSubscription = applicationEvents.ApplicationEnteredForeground.Subscribe(
      Weakly(shared_from_this(), &PlatformDeviceInfo::Refresh));
}

void PlatformDeviceInfo::Refresh() {
  const Engine::JavaClass java("com.corvanaworks.platform.DeviceInfo");
  system.Set({.Platform = PlatformType::Android,
              .Version = java.CallStatic<std::string>("getSystemVersion"),
              .Android = SystemAndroidInfo{java.CallStatic<std::int32_t>("getSystemSdkInt")}});
  region.Set({.CountryCode = java.CallStatic<std::string>("getRegionCode", EngineAndroidActivity::Context()),
              .LanguageCode = java.CallStatic<std::string>("getLanguageCode"),
              .TimeZoneOffset = java.CallStatic<std::string>("getRegionTimezone")});
  model.Set(java.CallStatic<std::string>("getDeviceModel"));
}

}  // namespace Corvana::Platform
