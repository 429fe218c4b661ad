/*
 * Describes notifications and the channels they are posted to, and the interface through which a
 * device handles them. After initialization, a notification is scheduled on a channel by its id,
 * and the number that comes back serves to query or cancel it. One that is delivered or that
 * launched the application is reported as an intent, which joins that content with a number and a
 * channel.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/DateTime.h"
#include "base/Event.h"
#include "base/JsonMapping.h"
#include "engine/Ambient.h"
#include "engine/graphics/Color.h"

namespace Engine {

enum class NotificationStatus { Unavailable = -1, Unknown = 0, Scheduled = 1, Delivered = 2 };
enum class NotificationImportance { None = 0, Low = 2, Default = 3, High = 4 };
enum class LockScreenVisibility { Secret = -1, Private = 0, Public = 1 };

struct NotificationChannel {
  std::string Id{};
  std::string Name{};
  std::string Description{};
  // The type is qualified because the member bears the same name and hides it inside the struct.
  // With this default, a channel counts as disabled until an importance is set.
  Engine::NotificationImportance NotificationImportance = Engine::NotificationImportance::None;
  bool CanBypassDnd = false;
  bool CanShowBadge = true;
  bool EnableLights = false;
  bool EnableVibration = true;
  // Having no pattern differs from having an empty one, also when channels are compared.
  std::optional<std::vector<std::int64_t>> VibrationPattern = std::nullopt;
  Engine::LockScreenVisibility LockScreenVisibility = Engine::LockScreenVisibility::Public;

  [[nodiscard]] bool Enabled() const { return NotificationImportance != Engine::NotificationImportance::None; }

  // Compares every member, so a channel that differs in a single setting is a different one.
  bool operator==(const NotificationChannel&) const = default;

  // Pairs each JSON key with its member. A new member needs an entry here to take part in the
  // mapping, and the keys need not match the member names: NotificationImportance goes by
  // "importance".
  static constexpr auto Fields =
      std::tuple{Base::Key{"id", &NotificationChannel::Id},
                 Base::Key{"name", &NotificationChannel::Name},
                 Base::Key{"description", &NotificationChannel::Description},
                 Base::Key{"importance", &NotificationChannel::NotificationImportance},
                 Base::Key{"canBypassDnd", &NotificationChannel::CanBypassDnd},
                 Base::Key{"canShowBadge", &NotificationChannel::CanShowBadge},
                 Base::Key{"enableLights", &NotificationChannel::EnableLights},
                 Base::Key{"enableVibration", &NotificationChannel::EnableVibration},
                 Base::Key{"vibrationPattern", &NotificationChannel::VibrationPattern},
                 Base::Key{"lockScreenVisibility", &NotificationChannel::LockScreenVisibility}};
};

struct AndroidNotification {
  std::string Title;
  std::string Text;
  Base::DateTime FireTime;
  std::string SmallIcon;
  std::optional<std::string> LargeIcon;
  int Number = 0;
  bool ShouldAutoCancel = false;
  std::optional<Engine::Color> Color;
  /// Comes back with the notification.
  std::string IntentData;
};

struct NotificationIntent {
  std::int32_t Id = 0;
  std::string Channel;
  AndroidNotification Notification;
};

/// The phone's local-notifications package, which the device supplies. Main thread only.
class LocalNotifications : public Ambient<LocalNotifications> {
 public:
  virtual ~LocalNotifications() = default;

  /// For each notification that is delivered while the application runs.
  Base::Event<const NotificationIntent&> Received;

  /// Before anything else. A second call does nothing.
  virtual void Initialize() = 0;

  [[nodiscard]] virtual std::vector<NotificationChannel> Channels() const = 0;
  /// Throws std::invalid_argument when the id, the name or the description is empty.
  virtual void RegisterChannel(const NotificationChannel& channel) = 0;
  virtual void DeleteChannel(const std::string& id) = 0;

  // The result must not be dropped: it is what CancelScheduled and Status take to refer to this
  // one notification.
  [[nodiscard]] virtual std::int32_t Schedule(const AndroidNotification& notification, const std::string& channel) = 0;
  virtual void CancelScheduled(std::int32_t id) = 0;
  // Scheduled and displayed notifications are cancelled separately, so clearing both takes both
  // calls.
  virtual void CancelAllScheduled() = 0;
  virtual void CancelAllDisplayed() = 0;
  [[nodiscard]] virtual NotificationStatus Status(std::int32_t id) const = 0;

  /// The one whose tap started the application.
  [[nodiscard]] virtual std::optional<NotificationIntent> LaunchNotification() const = 0;
  virtual void OpenSettings() = 0;
};

}  // namespace Engine
