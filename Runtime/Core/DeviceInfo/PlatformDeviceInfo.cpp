/*
 * Subscribes the device facts to the foreground event; shared_from_this requires that a shared_ptr
 * already owns the object when this is called.
 */
#include "Runtime/Core/DeviceInfo/PlatformDeviceInfo.h"

#include "Runtime/Core/Utilities/Weakly.h"

namespace Corvana::Platform {

void PlatformDeviceInfo::HookToApplicationEvents(IPlatformApplicationEvents& applicationEvents) {
  foregroundSubscription = applicationEvents.ApplicationEnteredForeground.Subscribe(
      Weakly(shared_from_this(), [](PlatformDeviceInfo& self) { self.binding->Refresh(); }));
}

}  // namespace Corvana::Platform
