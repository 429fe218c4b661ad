/*
 * Collects a notification's parts through chained calls that return the same builder, and ends in
 * Build, whose Result can report a refusal instead of giving a notification.
 */
#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "API/Core/Result.h"
#include "API/Notifications/Notification.h"

namespace Corvana::Platform {

class NotificationBuilder {
 public:
  // In UTF-16 units.
  static constexpr std::size_t MaxTitleSize = 50;
  static constexpr std::size_t MaxDescriptionSize = 150;

  [[nodiscard]] static NotificationBuilder Create(std::string title, std::string description);

  NotificationBuilder& WithDateTimeTrigger(Base::DateTime dateTime);
  NotificationBuilder& WithCustomChannel(std::string channelId);
  NotificationBuilder& WithCampaign(std::string campaignId);
  NotificationBuilder& WithAppIcon(std::string iconId, Engine::Color color = NoNotificationColor);
  NotificationBuilder& WithAdditionalIcon(std::string iconId);

  /// The builder's own notification, not a copy: later calls go on changing it.
  Result<std::shared_ptr<INotification>> Build() const;

 private:
  // Private, so that a new builder starts at Create, with a title and a description.
  NotificationBuilder() = default;

  // Copying a builder copies this pointer, so both copies then work on one notification.
  std::shared_ptr<INotification> notification = std::make_shared<Notification>();
  // FireTime has a value from the start and can't show by itself whether a time was chosen.
  bool triggerSet = false;
};

using INotificationBuilder = NotificationBuilder;

}  // namespace Corvana::Platform
