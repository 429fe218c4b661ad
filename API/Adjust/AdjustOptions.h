#pragma once

#include <functional>
#include <string>
#include <vector>

#include "API/Adjust/IAdjust.h"

namespace Corvana::Platform {

enum class AndroidManufacturer { Xiaomi = 0 };

constexpr auto NamesOf(AndroidManufacturer) {
  return Base::EnumNames<AndroidManufacturer>({{AndroidManufacturer::Xiaomi, "Xiaomi"}});
}

struct PreInstallTrackerData {
  /// In any letter case.
  std::string Manufacturer{};
  std::string Tracker{};
};

struct AdjustOptions : IPlatformServiceOptions {
  /// Set by the builder.
  std::string Token{};
  std::vector<PreInstallTrackerData> PreInstallTrackers{};
  /// Called once the Adjust SDK has started, which is usually inside the build.
  std::function<void(IAdjust&)> Initialized{};
};

/// The options as an app keeps them for both platforms.
struct AdjustOptionsAsset {
  std::string IOSToken{};
  std::string AndroidToken{};
  std::vector<PreInstallTrackerData> PreInstallTrackers{};

  [[nodiscard]] AdjustOptions ToAdjustOptions() const {
    return {.Token = AndroidToken, .PreInstallTrackers = PreInstallTrackers, .Initialized = {}};
  }
};

}  // namespace Corvana::Platform
