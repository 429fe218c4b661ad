/*
 * Serves the device's facts to the rest of the platform by passing each question to a binding,
 * which holds the values. Once hooked to the application events, it has the binding read them
 * again when the application returns to the foreground.
 */
#pragma once

#include <memory>
#include <string>

#include "API/DeviceInfo/IPlatformDeviceInfo.h"
#include "Runtime/Core/ApplicationEvents/PlatformApplicationEvents.h"
#include "Runtime/Core/DeviceInfo/IPlatformDeviceInfoBinding.h"

namespace Corvana::Platform {

class PlatformDeviceInfo final : public IPlatformDeviceInfo, public std::enable_shared_from_this<PlatformDeviceInfo> {
 public:
  // The getters use the binding without a check, so it must not be null.
  explicit PlatformDeviceInfo(std::unique_ptr<IPlatformDeviceInfoBinding> binding) : binding(std::move(binding)) {}

  /// Reads the facts again at every return to the foreground.
  void HookToApplicationEvents(IPlatformApplicationEvents& applicationEvents);

  [[nodiscard]] SystemInfo System() const override { return binding->System(); }
  [[nodiscard]] RegionInfo Region() const override { return binding->Region(); }
  [[nodiscard]] std::string Model() const override { return binding->Model(); }

 private:
  const std::unique_ptr<IPlatformDeviceInfoBinding> binding;
  Base::Subscription foregroundSubscription;
};

}  // namespace Corvana::Platform
