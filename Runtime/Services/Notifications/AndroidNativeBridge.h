/*
 * Declares the Android side of the native bridge, which keeps little state of its own: the device
 * information, two events and one subscription. The subscription feeds received notifications into
 * one event, and permission answers feed the other. Everything else is passed on to the engine's
 * notifications package.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "API/DeviceInfo/IPlatformDeviceInfo.h"
#include "Runtime/Services/Notifications/INotificationCenterNativeBridge.h"
#include "Runtime/Services/Notifications/NotificationAnalytics.h"
#include "base/Lifetime.h"

// Billing has a bridge of the same name.
namespace Corvana::Platform::Notifications {

/// The notification center's way to the notifications package and the run-time permission.
class AndroidNativeBridge final : public INotificationCenterNativeBridge, private Base::Owner {
 public:
  /// Brings the device's channels in line with the options. Throws for a channel that the device refuses.
  AndroidNativeBridge(INotificationCenterOptions& options, std::shared_ptr<IPlatformDeviceInfo> deviceInfo,
                      const NotificationAnalytics& analytics);

  // The flag is true only for a refusal with "don't ask again". The reference points into the
  // bridge, so it must not outlive it.
  [[nodiscard]] Base::Event<Platform::AuthorizationStatus, bool>& AuthorizationChanged() override {
    return authorizationChanged;
  }
  [[nodiscard]] Base::Event<const NotificationData&>& NotificationReceived() override { return notificationReceived; }

  [[nodiscard]] Platform::AuthorizationStatus AuthorizationStatus() const override;
  void RequestAuthorization() override;

  [[nodiscard]] std::string ScheduleLocalNotification(const Notification& notification) override;
  // Cancels only in the package; the caller has to clear its own record of what was scheduled.
  void CancelAllScheduledNotifications() override { Package().CancelAllScheduled(); }
  [[nodiscard]] std::optional<NotificationException> CancelScheduledNotification(const std::string& id) override;
  [[nodiscard]] NotificationStatus CheckNotificationStatus(const std::string& id) const override;

  void ClearNotificationsFromStatusBar() override { Package().CancelAllDisplayed(); }
  [[nodiscard]] std::optional<NotificationData> TryToGetLastInteractedNotification() const override;
  void OpenNotificationSettings() override { Package().OpenSettings(); }
  // Ends only the flow of received notifications. Scheduling, canceling and permission requests do
  // not depend on this subscription.
  void Dispose() override { receivedSubscription.Reset(); }

 private:
  // Fetched anew for each call, so the bridge holds no pointer to the package.
  [[nodiscard]] static Engine::LocalNotifications& Package() { return Engine::LocalNotifications::Current(); }
  static void ReconcileChannels(const std::vector<NotificationChannel>& configured);
  void OnReceivedNotification(const Engine::NotificationIntent& intent) const;

  const std::shared_ptr<IPlatformDeviceInfo> deviceInfo;
  Base::Event<Platform::AuthorizationStatus, bool> authorizationChanged;
  Base::Event<const NotificationData&> notificationReceived;
  // Declared after the events, so it is destroyed before them, as its handler raises
  // notificationReceived.
  Base::Subscription receivedSubscription;
};

}  // namespace Corvana::Platform::Notifications
