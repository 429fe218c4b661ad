/*
 * Holds the plain data of notifications and the error type of their operations. A Notification
 * describes what is to be scheduled, while NotificationData describes one that has already reached
 * the device. The NamesOf overloads tie enumerators to their texts, which NotificationException
 * puts before its message.
 */
#pragma once

#include <optional>
#include <stdexcept>
#include <string>

#include "base/DateTime.h"
#include "base/Enum.h"
#include "engine/graphics/Color.h"

namespace Corvana::Platform {

// The default both of Notification::Color and of WithAppIcon, so a caller who wants exactly this
// value can't be told from one who wants no colour.
inline constexpr Engine::Color NoNotificationColor{0, 0, 0, 0};

struct Notification {
  std::string Title{};
  std::string Description{};
  Engine::Color Color = NoNotificationColor;
  /// Absent for the default channel.
  std::optional<std::string> ChannelId{};
  /// A reading without a zone counts as local time.
  Base::DateTime FireTime{};
  std::optional<std::string> CampaignId{};
  std::string AppIconId{};
  std::optional<std::string> AdditionalIconId{};
};

using INotification = Notification;

enum class NotificationSource { Unknown = 0, Local = 1, Remote = 2 };

// The parameter has no name because only its type matters: it selects the overload for this enum.
constexpr auto NamesOf(NotificationSource) {
  using enum NotificationSource;
  return Base::EnumNames<NotificationSource>({{Unknown, "Unknown"}, {Local, "Local"}, {Remote, "Remote"}});
}

/// A notification that was delivered or opened.
struct NotificationData {
  std::string Id{};
  std::string ChannelId{};
  std::string Title{};
  std::string Description{};
  std::optional<std::string> CampaignId{};
  NotificationSource Source = NotificationSource::Unknown;
  Base::DateTime FireDate{};
};

enum class NotificationFailure { InvalidOperation, InvalidArgument, Constraint, General };

constexpr auto NamesOf(NotificationFailure) {
  using enum NotificationFailure;
  return Base::EnumNames<NotificationFailure>({{InvalidOperation, "InvalidOperation"},
                                               {InvalidArgument, "InvalidArgument"},
                                               {Constraint, "Constraint"},
                                               {General, "General"}});
}

/// What the Result of a failed notification operation holds.
class NotificationException : public std::runtime_error {
 public:
  // The base class keeps its own copy of the text, so the caller's string need not outlive the
  // exception.
  NotificationException(NotificationFailure kind, const std::string& message) : runtime_error(message), Kind(kind) {}

  // Lets a handler branch on the failure without reading the text.
  NotificationFailure Kind;

  // InvalidArgument with the message "No title" gives "InvalidArgument: No title".
  [[nodiscard]] std::string ToString() const { return Base::EnumName(Kind) + ": " + what(); }
};

}  // namespace Corvana::Platform
