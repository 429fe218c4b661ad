#pragma once

#include <memory>
#include <optional>
#include <string>

#include "API/DeviceInfo/IPlatformDeviceInfo.h"
#include "Runtime/Services/Notifications/NotificationAnalytics.h"
#include "base/Lifetime.h"

// Billing has a bridge of the same name.
namespace Corvana::Platform::Notifications {

using Engine::NotificationStatus;

/// The notification center's way to the notifications package and the run-time permission.
class AndroidNativeBridge : private Base::Owner {
 public:
  /// Brings the device's channels in line with the options. Throws for a channel that the device refuses.
  AndroidNativeBridge(INotificationCenterOptions& options, std::shared_ptr<IPlatformDeviceInfo> deviceInfo,
                      const NotificationAnalytics& analytics);

  /// With whether the player does not want to be asked again.
  Base::Event<Platform::AuthorizationStatus, bool> AuthorizationChanged;
  Base::Event<const NotificationData&> NotificationReceived;

  [[nodiscard]] Platform::AuthorizationStatus AuthorizationStatus() const;
  void RequestAuthorization();

  [[nodiscard]] std::string ScheduleLocalNotification(const Notification& notification);
  void CancelAllScheduledNotifications() { Package().CancelAllScheduled(); }
  /// Nothing when it succeeds.
  [[nodiscard]] std::optional<NotificationException> CancelScheduledNotification(const std::string& id);
  [[nodiscard]] NotificationStatus CheckNotificationStatus(const std::string& id) const;

  void ClearNotificationsFromStatusBar() { Package().CancelAllDisplayed(); }
  [[nodiscard]] std::optional<NotificationData> TryToGetLastInteractedNotification() const;
  void OpenNotificationSettings() { Package().OpenSettings(); }
  void Dispose() { receivedSubscription.Reset(); }

 private:
  [[nodiscard]] static Engine::LocalNotifications& Package() { return Engine::LocalNotifications::Current(); }
  static void ReconcileChannels(const std::vector<NotificationChannel>& configured);

  const std::shared_ptr<IPlatformDeviceInfo> deviceInfo;
  Base::Subscription receivedSubscription;
};

}  // namespace Corvana::Platform::Notifications
