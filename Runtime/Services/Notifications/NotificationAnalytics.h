#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "API/Analytics/IAnalytics.h"
#include "API/Notifications/INotificationCenter.h"
#include "API/Notifications/NotificationCenterOptions.h"

namespace Corvana::Platform {

/// The stored setting that is 1 when the last answer was a refusal for good.
inline constexpr std::string_view DontAskAgainKey = "Corvana.Platform.Notifications.DontAskAgain";

class NotificationAnalytics {
 public:
  enum class Arrival { Foreground, Background };

  /// The notification that an event is about. An absent channel or campaign is sent as a key without a value.
  struct Subject {
    std::string Id;
    std::optional<std::string> ChannelId;
    std::optional<std::string> CampaignId;
    Base::DateTime FireDate;
  };

  /// With null, nothing is sent.
  explicit NotificationAnalytics(std::shared_ptr<IAnalytics> analytics = nullptr) : analytics(std::move(analytics)) {}

  void ChannelStatus(std::span<const NotificationChannel> channels) const;
  void PermissionStatus(AuthorizationStatus status) const;
  void NotificationScheduled(const Subject& subject) const;
  void NotificationDelivered(const Subject& subject, Arrival arrival) const;
  void NotificationOpened(const Subject& subject, Arrival arrival) const;
  void NotificationCanceled(const std::string& id) const { Send("NotificationCanceled", {{"unique_id", id}}); }

 private:
  void Send(const std::string& name, const EventParameters& parameters) const;

  std::shared_ptr<IAnalytics> analytics;
};

}  // namespace Corvana::Platform
