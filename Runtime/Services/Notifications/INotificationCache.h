#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/DateTime.h"
#include "base/JsonMapping.h"
#include "base/OrderedMap.h"

namespace Corvana::Platform {

struct ScheduledNotification {
  Base::DateTime FireDate;
  // The file has room for these two, but nothing fills them.
  std::optional<std::string> ChannelId;
  std::optional<std::string> CampaignId;

  static constexpr auto Fields = std::tuple{Base::Key{"fireDate", &ScheduledNotification::FireDate},
                                            Base::Key{"channelId", &ScheduledNotification::ChannelId},
                                            Base::Key{"campaignId", &ScheduledNotification::CampaignId}};
};

/// Remembers across runs what was scheduled. Only Save and Clear change what is stored.
class INotificationCache {
 public:
  using Map = Base::OrderedMap<ScheduledNotification>;

  virtual ~INotificationCache() = default;

  [[nodiscard]] virtual const Map& ScheduledNotifications() const = 0;
  virtual void Add(const std::string& id, Base::DateTime fireDate) = 0;
  /// Whether it was there.
  virtual bool Remove(const std::string& id) = 0;

  /// The ids of those whose instant has come.
  [[nodiscard]] virtual std::vector<std::string> GetExpiredNotifications() const = 0;
  virtual void ClearExpiredNotifications() = 0;

  /// A failure gets a warning.
  virtual void Save() const = 0;
  virtual void Clear() = 0;
};

}  // namespace Corvana::Platform
