#pragma once

#include "Runtime/Services/Notifications/AndroidNativeBridge.h"
#include "Runtime/Services/Notifications/NotificationCache.h"

namespace Corvana::Platform {

class NotificationCenter final : public INotificationCenter {
 public:
  NotificationCenter(INotificationCenterOptions& options, std::shared_ptr<IAnalytics> analytics,
                     std::shared_ptr<IPlatformDeviceInfo> deviceInfo, const std::filesystem::path& dataFolder);

  /// Begins to listen, and reports what happened since the last run.
  void Initialize();

  [[nodiscard]] std::optional<NotificationData> TryGetLastInteractedNotification() const override {
    return bridge.TryToGetLastInteractedNotification();
  }
  [[nodiscard]] Base::Event<const NotificationData&>& NotificationReceived() override {
    return bridge.NotificationReceived;
  }

  [[nodiscard]] Base::Event<Platform::AuthorizationStatus>& AuthorizationChanged() override {
    return authorizationChanged;
  }
  [[nodiscard]] Platform::AuthorizationStatus AuthorizationStatus() const override {
    return bridge.AuthorizationStatus();
  }
  void RequestAuthorization() override;

  Result<std::string> ScheduleLocalNotification(INotification& notification) override;
  Result<std::vector<std::string>> ScheduleLocalNotifications(std::span<INotification> notifications) override;
  void CancelAllScheduledNotifications() override;
  Result<> CancelScheduledNotifications(const std::vector<std::string>& ids) override;

  void ClearNotificationsFromStatusBar() override { bridge.ClearNotificationsFromStatusBar(); }
  void OpenSettings() override { bridge.OpenNotificationSettings(); }
  void Dispose() override { bridge.Dispose(); }

 private:
  void ProcessOpenedNotification() const;
  void ProcessCachedNotifications() const;
  void OnNotificationReceived(const NotificationData& data);
  void OnPermissionUpdate(Platform::AuthorizationStatus status, bool dontAskAgain) const;

  INotificationCenterOptions options;
  const NotificationAnalytics events;
  NotificationCache cache;
  Notifications::AndroidNativeBridge bridge;
  Base::Event<Platform::AuthorizationStatus> authorizationChanged;
  Base::Subscription permissionSubscription;
  Base::Subscription receivedSubscription;
};

}  // namespace Corvana::Platform
