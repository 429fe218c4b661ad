#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include "engine/host/LocalNotifications.h"

namespace Corvana::Platform {

using Engine::LockScreenVisibility;
using Engine::NotificationChannel;
using Engine::NotificationImportance;

struct NotificationCenterOptions {
  /// The first is the default channel. The device's other channels are deleted.
  std::vector<NotificationChannel> ChannelData{};
  /// On for options that are made with channels, and off for blank ones.
  bool SendNotificationAnalytics = !ChannelData.empty();

  /// For the SDK's own use. Local notifications need no push id.
  [[nodiscard]] static NotificationCenterOptions ForPushId(std::string_view /*pushId*/,
                                                           std::vector<NotificationChannel> channelData) {
    return {.ChannelData = std::move(channelData), .SendNotificationAnalytics = true};
  }
};

using INotificationCenterOptions = const NotificationCenterOptions;

}  // namespace Corvana::Platform
