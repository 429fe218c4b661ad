#pragma once

#include "API/Notifications/Notification.h"
#include "engine/host/LocalNotifications.h"

/// Between the SDK's records and the notifications package's. The campaign and the source travel as intent data.
namespace Corvana::Platform::Notifications::ExtensionMethods {

[[nodiscard]] Engine::AndroidNotification ToAndroidNotification(const Notification& notification);
/// With intent data that is not ours, the source is Unknown.
[[nodiscard]] NotificationData ToNotificationData(const Engine::NotificationIntent& intent);

}  // namespace Corvana::Platform::Notifications::ExtensionMethods
