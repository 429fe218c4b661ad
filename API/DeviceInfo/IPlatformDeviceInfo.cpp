/*
 * Formats the device's facts as text, with the outer ToString nesting the texts of region and
 * system.
 */
#include "API/DeviceInfo/IPlatformDeviceInfo.h"

#include <fmt/core.h>

namespace Corvana::Platform {

std::string SystemAndroidInfo::ToString() const { return fmt::format("SystemAndroidInfo: APILevel={0}", APILevel); }

std::string SystemInfo::ToString() const {
  // Without Android info the braces stay, with only spaces between them.
  return fmt::format("SystemInfo: Platform={}, Version={}, Android={{ {} }}", Base::EnumName(Platform), Version,
                     Android ? Android->ToString() : "");
}

std::string RegionInfo::ToString() const {
  return fmt::format("RegionInfo: CountryCode={}, LanguageCode={}, TimeZoneOffset={}", CountryCode, LanguageCode,
                     TimeZoneOffset);
}

std::string IPlatformDeviceInfo::ToString() const {
  // Model, Region and System are read by three separate calls, not as one snapshot.
  return fmt::format("PlatformDeviceInfo: Model={0}, Region={{ {1} }}, System={{ {2} }}", Model(), Region().ToString(),
                     System().ToString());
}

}  // namespace Corvana::Platform
