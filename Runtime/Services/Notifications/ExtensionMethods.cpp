/*
 * Converts between the SDK's notification records and the engine's. The campaign and the source
 * are packed as JSON into the intent data on the way out and unpacked on the way back, so both
 * conversions rely on the same key names.
 */
#include "Runtime/Services/Notifications/ExtensionMethods.h"

#include "base/Console.h"

namespace Corvana::Platform::Notifications::ExtensionMethods {

using namespace Engine;

namespace {

struct IntentData {
  std::optional<std::string> CampaignId;
  std::string Source;

  static constexpr auto Fields =
      std::tuple{Base::Key{"campaign_id", &IntentData::CampaignId}, Base::Key{"source", &IntentData::Source}};
};

// Never lets a JsonError reach the caller. Empty or unreadable text gives data without a campaign
// and without a usable source.
IntentData ParseIntentData(const std::string& text) {
  try {
    if (!text.empty()) return Base::FromJsonText<IntentData>(text);
  } catch (const Base::JsonError& error) {
    Base::Console::Warning("[Notification] Ignoring foreign intent data: {}", error.what());
  }
  return {};
}

}  // namespace

// The channel is not part of the result, so the caller hands it to the package separately. The
// source is written as the enumerator's name, which ToNotificationData parses again; renaming
// Local would affect notifications already scheduled.
AndroidNotification ToAndroidNotification(const Notification& notification) {
  return {
      .Title = notification.Title,
      .Text = notification.Description,
      .FireTime = notification.FireTime,
      .SmallIcon = notification.AppIconId,
      .LargeIcon = notification.AdditionalIconId,
      .Number = 1,
      .ShouldAutoCancel = true,
      .Color = notification.Color,
      .IntentData = Base::ToJsonText(IntentData{notification.CampaignId, Base::EnumName(NotificationSource::Local)})};
}

NotificationData ToNotificationData(const NotificationIntent& intent) {
  const IntentData data = ParseIntentData(intent.Notification.IntentData);
  return {.Id = std::to_string(intent.Id),
          .ChannelId = intent.Channel,
          .Title = intent.Notification.Title,
          .Description = intent.Notification.Text,
          .CampaignId = data.CampaignId,
          .Source = Base::ParseEnum<NotificationSource>(data.Source).value_or(NotificationSource::Unknown),
          .FireDate = intent.Notification.FireTime};
}

}  // namespace Corvana::Platform::Notifications::ExtensionMethods
