#pragma once

#include <memory>

#include "API/Analytics/IAnalytics.h"
#include "API/DeviceInfo/IPlatformDeviceInfo.h"
#include "API/Notifications/INotificationCenter.h"
#include "API/Notifications/NotificationCenterOptions.h"

namespace Corvana::Platform {

/// The notification center as the builder drives it.
class INotificationCenterInternal {
 public:
  virtual ~INotificationCenterInternal() = default;

  /// Sets up the channels, begins to listen, and reports what happened since the last run. Throws for a channel that
  /// the device refuses.
  virtual void Initialize(INotificationCenterOptions& options, std::shared_ptr<IAnalytics> analytics,
                          std::shared_ptr<IPlatformDeviceInfo> deviceInfo) = 0;
  /// Null until Initialize has succeeded.
  [[nodiscard]] virtual std::shared_ptr<INotificationCenter> Instance() = 0;
};

}  // namespace Corvana::Platform
