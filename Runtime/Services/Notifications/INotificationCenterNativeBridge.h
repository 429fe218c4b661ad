#pragma once

#include <optional>
#include <string>

#include "API/Notifications/INotificationCenter.h"
#include "engine/host/LocalNotifications.h"

namespace Corvana::Platform {

using Engine::NotificationStatus;

/// What the notification center needs of a phone. An id is the decimal text of the phone's own.
class INotificationCenterNativeBridge {
 public:
  virtual ~INotificationCenterNativeBridge() = default;

  /// With whether the player does not want to be asked again.
  [[nodiscard]] virtual Base::Event<Platform::AuthorizationStatus, bool>& AuthorizationChanged() = 0;
  [[nodiscard]] virtual Base::Event<const NotificationData&>& NotificationReceived() = 0;

  [[nodiscard]] virtual Platform::AuthorizationStatus AuthorizationStatus() const = 0;
  virtual void RequestAuthorization() = 0;

  [[nodiscard]] virtual std::string ScheduleLocalNotification(const Notification& notification) = 0;
  virtual void CancelAllScheduledNotifications() = 0;
  /// Nothing when it succeeds.
  [[nodiscard]] virtual std::optional<NotificationException> CancelScheduledNotification(const std::string& id) = 0;
  [[nodiscard]] virtual NotificationStatus CheckNotificationStatus(const std::string& id) const = 0;

  virtual void ClearNotificationsFromStatusBar() = 0;
  [[nodiscard]] virtual std::optional<NotificationData> TryToGetLastInteractedNotification() const = 0;
  virtual void OpenNotificationSettings() = 0;

  /// Stops receiving.
  virtual void Dispose() = 0;
};

}  // namespace Corvana::Platform
