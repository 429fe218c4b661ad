/*
 * Coordinates the native bridge, the cache of scheduled notifications and the analytics.
 * Initialize builds them and reports what happened while the app was not running. Scheduling and
 * canceling go to the bridge first and are then recorded in the cache and reported. Events from
 * the bridge come back through OnNotificationReceived and OnPermissionUpdate. Many of the public
 * calls insist on the main thread.
 */
#include "Runtime/Services/Notifications/NotificationCenter.h"

#include <algorithm>

#include "Runtime/Services/Notifications/AndroidNativeBridge.h"
#include "Runtime/Services/Notifications/NotificationCache.h"
#include "base/Console.h"
#include "engine/loop/MainThread.h"
#include "engine/storage/StoredSettings.h"

namespace Corvana::Platform {
namespace {

using Arrival = NotificationAnalytics::Arrival;
using ScheduleResult = Result<std::vector<std::string>>;

ScheduleResult Refusal(const std::string& message) {
  return ScheduleResult::Error(NotificationException(NotificationFailure::InvalidOperation, message));
}

NotificationAnalytics::Subject SubjectOf(const NotificationData& data) {
  return {data.Id, data.ChannelId, data.CampaignId, data.FireDate};
}

}  // namespace

// The order matters. The analytics must be chosen before the bridge, whose constructor already
// sends the channel status, and the bridge must exist before the subscriptions and the reports
// that use it. If the bridge throws, the instance stays unset.
void NotificationCenter::Initialize(INotificationCenterOptions& options, std::shared_ptr<IAnalytics> analytics,
                                    std::shared_ptr<IPlatformDeviceInfo> deviceInfo) {
  // The first configured channel serves as the default.
  if (!options.ChannelData.empty()) defaultChannelId = options.ChannelData.front().Id;
  // Otherwise events keeps its default state without analytics, and each report is dropped.
  if (options.SendNotificationAnalytics) events = NotificationAnalytics(std::move(analytics));
  cache = std::make_unique<NotificationCache>(dataFolder / "ScheduledNotifications.json");
  bridge = std::make_unique<Notifications::AndroidNativeBridge>(options, std::move(deviceInfo), events);
  permissionSubscription =
      bridge->AuthorizationChanged().Subscribe(std::bind_front(&NotificationCenter::OnPermissionUpdate, this));
  receivedSubscription =
      bridge->NotificationReceived().Subscribe(std::bind_front(&NotificationCenter::OnNotificationReceived, this));
  ProcessOpenedNotification();
  // Must run before the expired entries are cleared, because it reads their dates from the cache.
  ProcessCachedNotifications();
  cache->ClearExpiredNotifications();
  cache->Save();
  Base::Console::Log("[NotificationCenter] Initialized.");
  // Set near the end, so Instance gives null while the setup is unfinished.
  instance = weak_from_this();
  events.PermissionStatus(AuthorizationStatus());
}

void NotificationCenter::RequestAuthorization() {
  Engine::RequireMainThread();
  Base::Console::Log("[NotificationCenter] Authorization requested.");
  bridge->RequestAuthorization();
}

Result<std::string> NotificationCenter::ScheduleLocalNotification(INotification& notification) {
  Engine::RequireMainThread();
  const auto ids = ScheduleLocalNotifications({&notification, 1});
  // A successful call for one notification yields exactly one id, so front is valid.
  return ids.IsSuccessful() ? Result<std::string>::Success(ids.Value().front())
                            : Result<std::string>::Error(ids.Exception());
}

// Both refusals come before the loop, so a refused call schedules nothing. Without a default
// channel, one notification of three that lacks a channel refuses all three. An empty span
// succeeds with no ids if authorized.
ScheduleResult NotificationCenter::ScheduleLocalNotifications(std::span<INotification> notifications) {
  Engine::RequireMainThread();
  Base::Console::Log("[NotificationCenter] Scheduling {0} notification{1}.", notifications.size(),
                     notifications.size() > 1 ? "s" : "");
  if (AuthorizationStatus() != AuthorizationStatus::Authorized) {
    return Refusal(
        "Attempting to schedule local notifications without authorization, please call RequestAuthorization first.");
  }
  if (!defaultChannelId && std::ranges::any_of(notifications, std::not_fn(&Notification::ChannelId))) {
    return Refusal("A notification names no channel, and the options hold no default channel.");
  }

  std::vector<std::string> ids;
  for (Notification& notification : notifications) {
    // Written into the caller's own notification, which keeps the default channel afterwards.
    if (!notification.ChannelId) notification.ChannelId = defaultChannelId;
    // The reference points into the vector and holds only until the next emplace_back, that is,
    // for this round of the loop.
    const std::string& id = ids.emplace_back(bridge->ScheduleLocalNotification(notification));
    cache->Add(id, notification.FireTime);
    events.NotificationScheduled({id, notification.ChannelId, notification.CampaignId, notification.FireTime});
  }
  cache->Save();
  return ScheduleResult::Success(std::move(ids));
}

void NotificationCenter::CancelAllScheduledNotifications() {
  Engine::RequireMainThread();
  bridge->CancelAllScheduledNotifications();
  // A copy, because Clear empties the map that the cache refers to, and the ids are still needed
  // for the events.
  const INotificationCache::Map canceled = cache->ScheduledNotifications();
  cache->Clear();
  for (const auto& [id, entry] : canceled) events.NotificationCanceled(id);
}

// Goes on after a failure. For "7", "x" and "9", both numbers are canceled and the error holds one
// line about "x", so an error does not mean that nothing was canceled. An id that the cache does
// not hold, such as the second of a duplicate pair, sends no event.
Result<> NotificationCenter::CancelScheduledNotifications(const std::vector<std::string>& ids) {
  Engine::RequireMainThread();
  std::string failures;
  for (const std::string& id : ids) {
    if (const auto failure = bridge->CancelScheduledNotification(id)) {
      failures += failure->ToString() + '\n';
    } else if (cache->Remove(id)) {
      events.NotificationCanceled(id);
    }
  }
  cache->Save();
  if (failures.empty()) return Result<>::Success();
  return Result<>::Error(NotificationException(NotificationFailure::General, failures));
}

// Stops received notifications on both levels. The permission subscription stays, so the answer to
// an open request can still be handled.
void NotificationCenter::Dispose() {
  Engine::RequireMainThread();
  receivedSubscription.Reset();
  bridge->Dispose();
}

void NotificationCenter::ProcessOpenedNotification() const {
  if (const auto data = TryGetLastInteractedNotification()) {
    events.NotificationOpened(SubjectOf(*data), Arrival::Background);
  }
}

void NotificationCenter::ProcessCachedNotifications() const {
  for (const std::string& id : cache->GetExpiredNotifications()) {
    // A due entry with another status is not reported, yet Initialize clears it with the rest.
    if (bridge->CheckNotificationStatus(id) != NotificationStatus::Delivered) continue;
    // Find cannot miss, since the id was just taken from the same map and nothing is removed in
    // this loop.
    const ScheduledNotification& entry = *cache->ScheduledNotifications().Find(id);
    events.NotificationDelivered({id, entry.ChannelId, entry.CampaignId, entry.FireDate}, Arrival::Background);
  }
}

// Ignores notifications not marked as scheduled by this SDK. The entry is removed and saved at
// once, so that the next start does not report the same delivery again. Arrival in the foreground
// counts as both delivered and opened.
void NotificationCenter::OnNotificationReceived(const NotificationData& data) {
  if (data.Source != NotificationSource::Local) return;
  cache->Remove(data.Id);
  cache->Save();
  events.NotificationDelivered(SubjectOf(data), Arrival::Foreground);
  events.NotificationOpened(SubjectOf(data), Arrival::Foreground);
}

void NotificationCenter::OnPermissionUpdate(Platform::AuthorizationStatus status, bool dontAskAgain) const {
  // Stored before the report, because PermissionStatus reads this setting. Any answer other than a
  // refusal for good resets it to 0.
  Engine::StoredSettings::Current().Set(DontAskAgainKey, dontAskAgain ? 1 : 0);
  events.PermissionStatus(status);
  authorizationChanged.Raise(status);
}

}  // namespace Corvana::Platform
