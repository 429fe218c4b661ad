/*
 * Declares the notification center, which serves the app through INotificationCenter and its
 * builder through INotificationCenterInternal. Initialize must succeed before the other calls,
 * because they go through the bridge and the cache, which are null until then. The center adds no
 * locks of its own.
 */
#pragma once

#include <filesystem>
#include <memory>

#include "Runtime/Services/Notifications/INotificationCache.h"
#include "Runtime/Services/Notifications/INotificationCenterInternal.h"
#include "Runtime/Services/Notifications/INotificationCenterNativeBridge.h"
#include "Runtime/Services/Notifications/NotificationAnalytics.h"

namespace Corvana::Platform {

/// It must be owned by a shared pointer, and is used only through its Instance.
class NotificationCenter final : public INotificationCenter,
                                 public INotificationCenterInternal,
                                 public std::enable_shared_from_this<NotificationCenter> {
 public:
  explicit NotificationCenter(std::filesystem::path dataFolder) : dataFolder(std::move(dataFolder)) {}

  void Initialize(INotificationCenterOptions& options, std::shared_ptr<IAnalytics> analytics,
                  std::shared_ptr<IPlatformDeviceInfo> deviceInfo) override;
  // Gives a shared pointer that keeps the center alive, or null before Initialize has finished.
  [[nodiscard]] std::shared_ptr<INotificationCenter> Instance() override { return instance.lock(); }

  [[nodiscard]] std::optional<NotificationData> TryGetLastInteractedNotification() const override {
    return bridge->TryToGetLastInteractedNotification();
  }
  // This is the bridge's own event, so the app's handlers sit beside the center's, and they also
  // see notifications that the center ignores.
  [[nodiscard]] Base::Event<const NotificationData&>& NotificationReceived() override {
    return bridge->NotificationReceived();
  }

  // The center's own event, unlike NotificationReceived: the bridge's version carries the extra
  // flag, which OnPermissionUpdate stores and does not pass on.
  [[nodiscard]] Base::Event<Platform::AuthorizationStatus>& AuthorizationChanged() override {
    return authorizationChanged;
  }
  [[nodiscard]] Platform::AuthorizationStatus AuthorizationStatus() const override {
    return bridge->AuthorizationStatus();
  }
  void RequestAuthorization() override;

  Result<std::string> ScheduleLocalNotification(INotification& notification) override;
  Result<std::vector<std::string>> ScheduleLocalNotifications(std::span<INotification> notifications) override;
  void CancelAllScheduledNotifications() override;
  Result<> CancelScheduledNotifications(const std::vector<std::string>& ids) override;

  void ClearNotificationsFromStatusBar() override { bridge->ClearNotificationsFromStatusBar(); }
  void OpenSettings() override { bridge->OpenNotificationSettings(); }
  void Dispose() override;

 private:
  void ProcessOpenedNotification() const;
  void ProcessCachedNotifications() const;
  void OnNotificationReceived(const NotificationData& data);
  void OnPermissionUpdate(Platform::AuthorizationStatus status, bool dontAskAgain) const;

  const std::filesystem::path dataFolder;
  // Weak, since a shared pointer to itself would keep the center alive forever.
  std::weak_ptr<INotificationCenter> instance;
  // Empty when the options list no channels; each notification must then name its own.
  std::optional<std::string> defaultChannelId;
  NotificationAnalytics events;
  std::unique_ptr<INotificationCache> cache;
  // Declared before the subscriptions, so that these are destroyed first, while the events they
  // belong to still exist.
  std::unique_ptr<INotificationCenterNativeBridge> bridge;
  Base::Event<Platform::AuthorizationStatus> authorizationChanged;
  Base::Subscription permissionSubscription;
  Base::Subscription receivedSubscription;
};

}  // namespace Corvana::Platform
