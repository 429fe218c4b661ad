#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "base/Guarded.h"

namespace Device {

/// What the Java side tells about the device and the installation. An empty text means that it is not known.
struct Facts {
  [[nodiscard]] static Facts OfThisMachine();

  std::string DeviceName;
  std::string Model;
  std::string SystemVersion;
  /// A desktop has no Android level; this one asks for the notification permission, as phones now do.
  std::int32_t SdkLevel = 34;
  std::string CountryCode;
  std::string LanguageCode;
  std::string BuildNumber;
  std::string AdId;
  std::string LegacyInstallId;
  std::string LegacyFirstInstallId;
  std::int64_t LegacyFirstInstallTimestamp = 0;
};

/// The classes of identification, the player and device information, the boot instant among them.
void RegisterFactClasses(const std::shared_ptr<const Base::Guarded<Facts>>& facts);

}  // namespace Device
