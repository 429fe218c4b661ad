/*
 * Turns notification happenings into analytics events. The public methods gather the parameters,
 * and Send adds the common prefix and passes them to the analytics, if there is one. Dates are
 * written as text with an explicit offset, so that they can be compared across time zones.
 */
#include "Runtime/Services/Notifications/NotificationAnalytics.h"

#include <cstdlib>

#include <fmt/core.h>

#include "engine/host/Host.h"
#include "engine/storage/StoredSettings.h"

namespace Corvana::Platform {
namespace {

/// Such as "05/01/2024 18:30:00 +02:00".
std::string DateText(Base::DateTime date) {
  const Base::CivilTime time = date.Civil();
  // Counted in minutes. The sign is written separately from the absolute value: -210 gives
  // "-03:30", and -30 gives "-00:30", where the whole hours alone would lose the minus.
  const auto offset = date.Offset().count();
  return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02} {}{:02}:{:02}", time.Month, time.Day, time.Year, time.Hour,
                     time.Minute, time.Second, offset < 0 ? '-' : '+', std::abs(offset) / 60, std::abs(offset) % 60);
}

// Moves the date to UTC before writing it, so 18:30 at +02:00 is sent as 16:30 at +00:00.
std::string GetTimeZoneInvariantOffset(Base::DateTime date) { return DateText(Engine::Host::Current().ToUtc(date)); }

EventParameters Parameters(const NotificationAnalytics::Subject& subject,
                           std::optional<NotificationAnalytics::Arrival> arrival = std::nullopt) {
  EventParameters parameters{{"unique_id", subject.Id}};
  parameters.Set("channel", subject.ChannelId);
  parameters.Set("campaign_id", subject.CampaignId);
  // Left out for an event without an arrival, such as NotificationScheduled.
  if (arrival) parameters.Set("background", Base::BoolText(arrival == NotificationAnalytics::Arrival::Background));
  parameters.Set("scheduled_date", GetTimeZoneInvariantOffset(subject.FireDate));
  return parameters;
}

}  // namespace

// Sends one parameter per channel, with the channel's id as the key. Without channels the event
// still goes out, with no parameters.
void NotificationAnalytics::ChannelStatus(std::span<const NotificationChannel> channels) const {
  Base::TextMap parameters;
  for (const NotificationChannel& channel : channels) parameters.Set(channel.Id, Base::BoolText(channel.Enabled()));
  Send("ChannelStatus", parameters);
}

void NotificationAnalytics::PermissionStatus(AuthorizationStatus status) const {
  using enum AuthorizationStatus;
  // The stored flag is read only when the status is not Authorized, so a 1 left from an earlier
  // refusal is reported as false once permission is there. A missing setting counts as 0.
  const bool dontAskAgain =
      status != Authorized && Engine::StoredSettings::Current().GetInteger(DontAskAgainKey).value_or(0) != 0;
  const char* const name = status == Authorized ? "authorized" : status == Denied ? "denied" : "unknown";
  Send("PermissionStatus", {{"status", name}, {"dont_ask_again", Base::BoolText(dontAskAgain)}});
}

void NotificationAnalytics::NotificationScheduled(const Subject& subject) const {
  Send("NotificationScheduled", Parameters(subject));
}

void NotificationAnalytics::NotificationDelivered(const Subject& subject, Arrival arrival) const {
  Send("NotificationDelivered", Parameters(subject, arrival));
}

void NotificationAnalytics::NotificationOpened(const Subject& subject, Arrival arrival) const {
  EventParameters parameters = Parameters(subject, arrival);
  // Local time with its offset, unlike scheduled_date, which is in UTC.
  parameters.Set("opened_date", DateText(Engine::Host::Current().LocalNow()));
  Send("NotificationOpened", parameters);
}

void NotificationAnalytics::Send(const std::string& name, const EventParameters& parameters) const {
  if (analytics) analytics->SendEvent("notifications:" + name, parameters, /*oneTime=*/false);
}

}  // namespace Corvana::Platform
