/*
 * Translates the notification center's calls into calls on the engine's notifications package and
 * the Android run-time permission. Construction initializes the package, subscribes to it, and
 * then makes the device's channels match the options. After that, ids cross the border as decimal
 * text: scheduling turns the package's number into text, and canceling or asking for a status
 * parses it back. Received notifications and permission answers travel the other way, through the
 * two events that the bridge owns.
 */
#include "Runtime/Services/Notifications/AndroidNativeBridge.h"

#include <algorithm>

#include "Runtime/Services/Notifications/ExtensionMethods.h"
#include "base/Console.h"
#include "engine/host/Permissions.h"

namespace Corvana::Platform::Notifications {
namespace {

using namespace Engine;
using namespace ExtensionMethods;

constexpr const char* Permission = "android.permission.POST_NOTIFICATIONS";
constexpr int FirstApiLevelWithPermission = 33;

// Reads an id back into the package's number, or gives nothing. One leading plus is dropped, so
// "+42" is parsed as "42". With "+-5" the plus stays, because dropping it would turn the text into
// the valid number -5.
std::optional<std::int32_t> ParseId(std::string_view id) {
  id = Base::Trim(id);
  if (id.starts_with('+') && !id.starts_with("+-")) id.remove_prefix(1);
  return Base::ParseNumber<std::int32_t>(id);
}

}  // namespace

AndroidNativeBridge::AndroidNativeBridge(INotificationCenterOptions& options,
                                         std::shared_ptr<IPlatformDeviceInfo> deviceInfo,
                                         const NotificationAnalytics& analytics)
    : deviceInfo(std::move(deviceInfo)) {
  Package().Initialize();
  receivedSubscription =
      Package().Received.Subscribe(std::bind_front(&AndroidNativeBridge::OnReceivedNotification, this));
  Base::Console::Log("[Notification] Android notification bridge initialized.");
  ReconcileChannels(options.ChannelData);
  // Reads the channels back from the package after reconciling, so the event shows what the device
  // now holds, not what was configured.
  analytics.ChannelStatus(Package().Channels());
  Base::Console::Log("[Notification] Android channels registered.");
}

AuthorizationStatus AndroidNativeBridge::AuthorizationStatus() const {
  // Without Android details, a default-made SystemAndroidInfo supplies the level.
  const int apiLevel = deviceInfo->System().Android.value_or(SystemAndroidInfo()).APILevel;
  // The permission exists from API level 33 on. Level 32 therefore counts as authorized without a
  // look at the permission, while level 33 depends on the grant.
  const bool isAllowed = apiLevel < FirstApiLevelWithPermission || Permissions::Current().IsGranted(Permission);
  return isAllowed ? AuthorizationStatus::Authorized : AuthorizationStatus::Denied;
}

void AndroidNativeBridge::RequestAuthorization() {
  using enum Platform::AuthorizationStatus;
  // When already authorized, no event is raised, so a caller must not wait for one.
  if (AuthorizationStatus() == Authorized) return;
  const auto onAnswer = [this](PermissionAnswer answer) {
    authorizationChanged.Raise(answer == PermissionAnswer::Granted ? Authorized : Denied,
                               answer == PermissionAnswer::DeniedAndDontAskAgain);
  };
  // The callback captures this and the answer comes later, hence the WhileAlive wrapper from
  // Base::Owner.
  Permissions::Current().Request(Permission, WhileAlive(onAnswer));
}

std::string AndroidNativeBridge::ScheduleLocalNotification(const Notification& notification) {
  return std::to_string(Package().Schedule(ToAndroidNotification(notification), notification.ChannelId.value_or("")));
}

std::optional<NotificationException> AndroidNativeBridge::CancelScheduledNotification(const std::string& id) {
  const auto number = ParseId(id);
  // A malformed id is reported as a value, not thrown, and the package is not called.
  if (!number) return NotificationException(NotificationFailure::InvalidArgument, "The id parameter is invalid.");
  Package().CancelScheduled(*number);
  return std::nullopt;
}

NotificationStatus AndroidNativeBridge::CheckNotificationStatus(const std::string& id) const {
  const auto number = ParseId(id);
  return number ? Package().Status(*number) : NotificationStatus::Unknown;
}

std::optional<NotificationData> AndroidNativeBridge::TryToGetLastInteractedNotification() const {
  const auto intent = Package().LaunchNotification();
  return intent ? std::optional(ToNotificationData(*intent)) : std::nullopt;
}

// Deletes first and registers afterwards; the other way round, the loop could delete channels just
// registered. A device channel stays only if it equals a configured one in full and has no
// vibration pattern. If the device holds A and B and the options hold an altered A, both are
// deleted and the new A is registered.
void AndroidNativeBridge::ReconcileChannels(const std::vector<NotificationChannel>& configured) {
  for (const NotificationChannel& channel : Package().Channels()) {
    // A channel with a vibration pattern is always made anew.
    if (channel.VibrationPattern || std::ranges::count(configured, channel) == 0) Package().DeleteChannel(channel.Id);
  }
  for (const NotificationChannel& channel : configured) Package().RegisterChannel(channel);
}

void AndroidNativeBridge::OnReceivedNotification(const NotificationIntent& intent) const {
  if (notificationReceived.HandlerCount() > 0) notificationReceived.Raise(ToNotificationData(intent));
}

}  // namespace Corvana::Platform::Notifications
