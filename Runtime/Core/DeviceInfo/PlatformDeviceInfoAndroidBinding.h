/*
 * Keeps the Android device's facts in guarded members, so that getters answer from the last
 * reading without a Java call.
 */
#pragma once

#include <string>

#include "Runtime/Core/DeviceInfo/IPlatformDeviceInfoBinding.h"
#include "base/Guarded.h"

namespace Corvana::Platform {

class PlatformDeviceInfoAndroidBinding final : public IPlatformDeviceInfoBinding {
 public:
  // Reads at once, so the getters have real values from the start.
  PlatformDeviceInfoAndroidBinding() { Refresh(); }

  void Refresh() override;

  [[nodiscard]] SystemInfo System() const override { return system.Get(); }
  [[nodiscard]] RegionInfo Region() const override { return region.Get(); }
  [[nodiscard]] std::string Model() const override { return model.Get(); }

 private:
  Base::Guarded<SystemInfo> system;
  Base::Guarded<RegionInfo> region;
  Base::Guarded<std::string> model;
};

}  // namespace Corvana::Platform
