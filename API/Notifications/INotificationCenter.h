#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "API/Core/Result.h"
#include "API/Notifications/Notification.h"
#include "base/Event.h"

namespace Corvana::Platform {

enum class AuthorizationStatus { NotDetermined = 0, Denied = 1, Authorized = 2 };

/// Local notifications. Main thread only. A failed Result holds a NotificationException.
class INotificationCenter {
 public:
  virtual ~INotificationCenter() = default;

  /// The one that launched the application.
  [[nodiscard]] virtual std::optional<NotificationData> TryGetLastInteractedNotification() const = 0;
  [[nodiscard]] virtual Base::Event<const NotificationData&>& NotificationReceived() = 0;

  /// Raised at every answer to a request.
  [[nodiscard]] virtual Base::Event<Platform::AuthorizationStatus>& AuthorizationChanged() = 0;
  [[nodiscard]] virtual Platform::AuthorizationStatus AuthorizationStatus() const = 0;
  /// Once authorized, it asks nothing and no event follows.
  virtual void RequestAuthorization() = 0;

  /// These two give the ids, and write the default channel into a notification that names none.
  virtual Result<std::string> ScheduleLocalNotification(INotification& notification) = 0;
  virtual Result<std::vector<std::string>> ScheduleLocalNotifications(std::span<INotification> notifications) = 0;

  virtual void CancelAllScheduledNotifications() = 0;
  Result<> CancelScheduledNotification(const std::string& id) { return CancelScheduledNotifications({id}); }
  /// An invalid id does not stop the others. One that is not pending is no failure.
  virtual Result<> CancelScheduledNotifications(const std::vector<std::string>& ids) = 0;

  virtual void ClearNotificationsFromStatusBar() = 0;
  virtual void OpenSettings() = 0;

  /// Stops receiving. Called when the SDK is disposed.
  virtual void Dispose() = 0;
};

}  // namespace Corvana::Platform
