#include "Runtime/Services/Notifications/NotificationAnalytics.h"

#include <cstdlib>

#include "engine/host/Host.h"
#include "engine/storage/StoredSettings.h"

namespace Corvana::Platform {
namespace {

/// Such as "05/01/2024 18:30:00 +02:00".
std::string DateText(Base::DateTime date) {
  const Base::CivilTime time = date.Civil();
  const auto offset = date.Offset().count();
  return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02} {}{:02}:{:02}", time.Month, time.Day, time.Year, time.Hour,
                     time.Minute, time.Second, offset < 0 ? '-' : '+', std::abs(offset) / 60, std::abs(offset) % 60);
}

std::string GetTimeZoneInvariantOffset(Base::DateTime date) { return DateText(Engine::Host::Current().ToUtc(date)); }

Base::TextMap ArrivalParameters(const NotificationData& data, NotificationAnalytics::Arrival arrival) {
  return {{"unique_id", data.Id},
          {"channel", data.ChannelId},
          {"campaign_id", data.CampaignId.value_or("")},
          {"background", Base::BoolText(arrival == NotificationAnalytics::Arrival::Background)},
          {"scheduled_date", GetTimeZoneInvariantOffset(data.FireDate)}};
}

}  // namespace

void NotificationAnalytics::ChannelStatus(std::span<const NotificationChannel> channels) const {
  Base::TextMap parameters;
  for (const NotificationChannel& channel : channels) parameters.Set(channel.Id, Base::BoolText(channel.Enabled()));
  Send("ChannelStatus", parameters);
}

void NotificationAnalytics::PermissionStatus(AuthorizationStatus status) const {
  using enum AuthorizationStatus;
  const bool dontAskAgain =
      status != Authorized && Engine::StoredSettings::Current().GetInteger(DontAskAgainKey).value_or(0) != 0;
  const char* const name = status == Authorized ? "authorized" : status == Denied ? "denied" : "unknown";
  Send("PermissionStatus", {{"status", name}, {"dont_ask_again", Base::BoolText(dontAskAgain)}});
}

void NotificationAnalytics::NotificationScheduled(const std::string& id, const Notification& notification) const {
  Send("NotificationScheduled", {{"unique_id", id},
                                 {"channel", notification.ChannelId.value_or("")},
                                 {"campaign_id", notification.CampaignId.value_or("")},
                                 {"scheduled_date", GetTimeZoneInvariantOffset(notification.FireTime)}});
}

void NotificationAnalytics::NotificationDelivered(const NotificationData& data, Arrival arrival) const {
  Send("NotificationDelivered", ArrivalParameters(data, arrival));
}

void NotificationAnalytics::NotificationOpened(const NotificationData& data, Arrival arrival) const {
  Base::TextMap parameters = ArrivalParameters(data, arrival);
  parameters.Set("opened_date", DateText(Engine::Host::Current().LocalNow()));
  Send("NotificationOpened", parameters);
}

void NotificationAnalytics::Send(const std::string& name, const Base::TextMap& parameters) const {
  if (analytics) analytics->SendEvent("notifications:" + name, parameters, /*oneTime=*/false);
}

}  // namespace Corvana::Platform
