#pragma once

#include <optional>
#include <string>

#include "base/Enum.h"

namespace Corvana::Platform {

enum class PlatformType { Android = 0, Editor = 1, iOS = 2, Linux = 3, Mac = 4, Windows = 5 };

constexpr auto NamesOf(PlatformType) {
  using enum PlatformType;
  return Base::EnumNames<PlatformType>(
      {{Android, "Android"}, {Editor, "Editor"}, {iOS, "iOS"}, {Linux, "Linux"}, {Mac, "Mac"}, {Windows, "Windows"}});
}

struct SystemAndroidInfo {
  int APILevel = 0;

  [[nodiscard]] std::string ToString() const;
};

struct SystemInfo {
  PlatformType Platform = PlatformType::Android;
  std::string Version{};
  std::optional<SystemAndroidInfo> Android{};

  [[nodiscard]] std::string ToString() const;
};

struct RegionInfo {
  std::string CountryCode{};
  std::string LanguageCode{};
  std::string TimeZoneOffset{};

  [[nodiscard]] std::string ToString() const;
};

/// The device's facts as they were at the build or at the last return to the foreground. Any thread may read them.
class IPlatformDeviceInfo {
 public:
  virtual ~IPlatformDeviceInfo() = default;

  [[nodiscard]] virtual SystemInfo System() const = 0;
  [[nodiscard]] virtual RegionInfo Region() const = 0;
  [[nodiscard]] virtual std::string Model() const = 0;

  [[nodiscard]] std::string ToString() const;
};

}  // namespace Corvana::Platform
