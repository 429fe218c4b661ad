/*
 * Collects the parts of a notification step by step and checks them only in Build. The With
 * methods write straight into the notification that the builder points to and return the builder
 * for chaining. Build reports a broken rule as an error result, not as an exception.
 */
#include "API/Notifications/NotificationBuilder.h"

#include <fmt/core.h>

#include "Runtime/Core/Utilities/Utf8.h"

namespace Corvana::Platform {
namespace {

using BuildResult = Result<std::shared_ptr<INotification>>;

// Measures the text after each non-ASCII character has been replaced by one or two question marks,
// so the limits do not count UTF-8 bytes.
std::size_t Utf16Length(std::string_view text) { return ReplaceNonAscii(text, "?", "??").size(); }

BuildResult Violation(const std::string& message) {
  return BuildResult::Error(NotificationException(NotificationFailure::Constraint, message));
}

BuildResult TooLong(std::string_view field, std::size_t limit) {
  return Violation(fmt::format("{0} exceeded the maximum size of {1} characters.", field, limit));
}

}  // namespace

NotificationBuilder NotificationBuilder::Create(std::string title, std::string description) {
  NotificationBuilder builder;
  *builder.notification = {.Title = std::move(title), .Description = std::move(description)};
  return builder;
}

NotificationBuilder& NotificationBuilder::WithDateTimeTrigger(Base::DateTime dateTime) {
  notification->FireTime = dateTime;
  // Remembered apart from FireTime, because the date alone does not tell Build whether it was set.
  triggerSet = true;
  return *this;
}

NotificationBuilder& NotificationBuilder::WithCustomChannel(std::string channelId) {
  // Optional: a notification left without a channel gets the center's default when it is
  // scheduled.
  notification->ChannelId = std::move(channelId);
  return *this;
}

NotificationBuilder& NotificationBuilder::WithCampaign(std::string campaignId) {
  notification->CampaignId = std::move(campaignId);
  return *this;
}

NotificationBuilder& NotificationBuilder::WithAppIcon(std::string iconId, Engine::Color color) {
  notification->AppIconId = std::move(iconId);
  notification->Color = color;
  return *this;
}

NotificationBuilder& NotificationBuilder::WithAdditionalIcon(std::string iconId) {
  notification->AdditionalIconId = std::move(iconId);
  return *this;
}

// Stops at the first broken rule, so a title that is too long hides an empty description. A text
// of exactly the maximum size passes. A missing trigger is an InvalidOperation, the other failures
// are Constraint.
BuildResult NotificationBuilder::Build() const {
  if (Utf16Length(notification->Title) > MaxTitleSize) return TooLong("Title", MaxTitleSize);
  if (Utf16Length(notification->Description) > MaxDescriptionSize) return TooLong("Description", MaxDescriptionSize);
  if (notification->Title.empty()) return Violation("Title cannot be null or empty.");
  if (notification->Description.empty()) return Violation("Description cannot be null or empty.");
  if (!triggerSet) {
    return BuildResult::Error(
        NotificationException(NotificationFailure::InvalidOperation, "Cannot create notification without a trigger"));
  }
  // Hands out the builder's own notification, not a copy. A later With call on the same builder
  // also changes what was built.
  return BuildResult::Success(notification);
}

}  // namespace Corvana::Platform
