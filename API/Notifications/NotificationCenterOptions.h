#pragma once

#include <vector>

#include "engine/host/LocalNotifications.h"

namespace Corvana::Platform {

using Engine::LockScreenVisibility;
using Engine::NotificationChannel;
using Engine::NotificationImportance;

struct NotificationCenterOptions {
  /// The first is the default channel. The device's other channels are deleted.
  std::vector<NotificationChannel> ChannelData;
  bool SendNotificationAnalytics = true;
};

using INotificationCenterOptions = const NotificationCenterOptions;

}  // namespace Corvana::Platform
