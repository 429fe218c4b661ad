/*
 * Reads the device's facts through static methods of a Java class and stores them for the getters
 * in the header.
 */
#include "Runtime/Core/DeviceInfo/PlatformDeviceInfoAndroidBinding.h"

#include "Runtime/Core/Utilities/EngineAndroidActivity.h"

namespace Corvana::Platform {

// The three facts are replaced one after another, so a reader on another thread may briefly see
// the new system next to the old region.
void PlatformDeviceInfoAndroidBinding::Refresh() {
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
