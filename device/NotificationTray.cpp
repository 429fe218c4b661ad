/*
 * Keeps scheduled and delivered notifications in a stored record and delivers them while the
 * program runs. Initialize loads the record and starts a repeating check, which marks due entries
 * as delivered and raises Received for them. Each change to the channels or entries is saved at
 * once, and the public methods require the main thread.
 */
#include "device/NotificationTray.h"

#include "base/Console.h"
#include "engine/Application.h"
#include "engine/host/Host.h"
#include "engine/loop/MainThread.h"
#include "engine/scene/World.h"
#include "engine/storage/StoredRecord.h"

namespace Device {
namespace {

using namespace Engine;

const StoredRecord Stored("Device.Notifications");

// Adds nothing to Component; it only carries the timer and the pause listener.
class Alarm final : public Component {};

}  // namespace

void NotificationTray::Initialize() {
  RequireMainThread();
  if (std::exchange(isInitialized, true)) return;
  Load();
  // The result is dropped on purpose of order: what fell due before this start is marked and
  // logged here, so the timer finds it delivered and doesn't raise Received for it. Returning from
  // a pause does the same.
  DeliverDue();
  SceneObject& object = World::Current().ActiveScene().AddChild("NotificationTray");
  World::Current().KeepAcrossScenes(object);
  Alarm& alarm = object.Add<Alarm>();
  constexpr std::chrono::milliseconds Interval{100};
  alarm.InvokeRepeating(Interval, Interval, WhileAlive([this] { AnnounceDue(); }));
  alarm.Listen(Application::Current().PauseChanged, WhileAlive([this](bool paused) {
                 if (!paused) DeliverDue();
               }));
}

std::vector<NotificationChannel> NotificationTray::Channels() const {
  RequireMainThread();
  return state.Channels;
}

void NotificationTray::RegisterChannel(const NotificationChannel& channel) {
  RequireMainThread();
  if (channel.Id.empty() || channel.Name.empty() || channel.Description.empty()) {
    throw std::invalid_argument("A notification channel needs an id, a name and a description.");
  }
  // Removes a channel of the same id, so ids stay unique and the newer channel goes to the end.
  // The check above comes first, so an invalid channel leaves the old one in place.
  DeleteChannel(channel.Id);
  state.Channels.push_back(channel);
  Save();
}

void NotificationTray::DeleteChannel(const std::string& id) {
  RequireMainThread();
  std::erase_if(state.Channels, [&id](const NotificationChannel& channel) { return channel.Id == id; });
  Save();
}

std::int32_t NotificationTray::Schedule(const AndroidNotification& notification, const std::string& channel) {
  RequireMainThread();
  // Ids come from a counter that is saved with the entries and not lowered by cancelling: after 4
  // comes 5, even if 4 was cancelled. A time already past is delivered at the next check.
  state.Entries.push_back({.Id = ++state.LastId,
                           .Channel = channel,
                           .Title = notification.Title,
                           .Text = notification.Text,
                           .FireTime = Host::Current().ToUtc(notification.FireTime),
                           .IntentData = notification.IntentData});
  Save();
  return state.LastId;
}

void NotificationTray::CancelScheduled(std::int32_t id) {
  RequireMainThread();
  std::erase_if(state.Entries, [id](const Entry& entry) { return entry.Id == id && !entry.IsDelivered; });
  Save();
}

void NotificationTray::CancelAllScheduled() {
  RequireMainThread();
  std::erase_if(state.Entries, [](const Entry& entry) { return !entry.IsDelivered; });
  Save();
}

void NotificationTray::CancelAllDisplayed() {
  RequireMainThread();
  std::erase_if(state.Entries, [](const Entry& entry) { return entry.IsDelivered; });
  Save();
}

NotificationStatus NotificationTray::Status(std::int32_t id) const {
  RequireMainThread();
  const auto entry = std::ranges::find(state.Entries, id, &Entry::Id);
  // Also the answer for a notification that was cancelled or cleared from display, since its entry
  // is gone.
  if (entry == state.Entries.end()) return NotificationStatus::Unknown;
  return entry->IsDelivered ? NotificationStatus::Delivered : NotificationStatus::Scheduled;
}

std::optional<NotificationIntent> NotificationTray::LaunchNotification() const {
  RequireMainThread();
  return LaunchedBy;
}

void NotificationTray::OpenSettings() {
  RequireMainThread();
  Base::Console::Warning("This device has no notification settings to open.");
}

void NotificationTray::Load() {
  if (auto stored = Stored.Read<State>(); stored.Value) state = std::move(*stored.Value);
}

void NotificationTray::Save() const { Stored.Write(state); }

std::vector<NotificationIntent> NotificationTray::DeliverDue() {
  std::vector<NotificationIntent> delivered;
  for (Entry& entry : state.Entries) {
    // An entry is due from the very instant of its fire time. Delivered entries stay in the list
    // for Status until CancelAllDisplayed, and the flag keeps them from being delivered twice.
    if (entry.IsDelivered || entry.FireTime > Host::Current().UtcNow()) continue;
    entry.IsDelivered = true;
    Base::Console::Log("Notification: {}: {}", entry.Title, entry.Text);
    delivered.push_back(
        {entry.Id,
         entry.Channel,
         {.Title = entry.Title, .Text = entry.Text, .FireTime = entry.FireTime, .IntentData = entry.IntentData}});
  }
  // This runs every 100 milliseconds, so the record is written only when something changed.
  if (!delivered.empty()) Save();
  return delivered;
}

void NotificationTray::AnnounceDue() {
  // Goes through the returned copies, so a handler may schedule or cancel notifications without
  // disturbing the loop.
  for (const NotificationIntent& intent : DeliverDue()) Base::Console::CallAndReport([&] { Received.Raise(intent); });
}

}  // namespace Device
