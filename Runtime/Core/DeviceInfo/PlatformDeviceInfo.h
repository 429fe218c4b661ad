#pragma once

#include <memory>
#include <string>

#include "API/DeviceInfo/IPlatformDeviceInfo.h"
#include "Runtime/Core/ApplicationEvents/PlatformApplicationEvents.h"
#include "base/Guarded.h"

namespace Corvana::Platform {

class PlatformDeviceInfo final : public IPlatformDeviceInfo, public std::enable_shared_from_this<PlatformDeviceInfo> {
 public:
  PlatformDeviceInfo() { Refresh(); }

  /// Reads the facts again at every return to the foreground.
  void HookToApplicationEvents(IPlatformApplicationEvents& applicationEvents);

  [[nodiscard]] SystemInfo System() const override { return system.Get(); }
  [[nodiscard]] RegionInfo Region() const override { return region.Get(); }
  [[nodiscard]] std::string Model() const override { return model.Get(); }

 private:
  void Refresh();

  Base::Guarded<SystemInfo> system;
  Base::Guarded<RegionInfo> region;
  Base::Guarded<std::string> model;
  Base::Subscription foregroundSubscription;
};

}  // namespace Corvana::Platform
