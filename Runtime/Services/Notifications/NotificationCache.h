#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "Runtime/Core/Persistency/FilePersistency.h"
#include "base/DateTime.h"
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

/// Remembers across runs what was scheduled. Only Save and Clear change the file.
class NotificationCache {
 public:
  using Map = Base::OrderedMap<ScheduledNotification>;

  explicit NotificationCache(std::filesystem::path filePath);

  [[nodiscard]] const Map& ScheduledNotifications() const { return entries; }
  void Add(const std::string& id, Base::DateTime fireDate) { entries.Set(id, {.FireDate = fireDate}); }
  /// Whether it was there.
  bool Remove(const std::string& id) { return entries.Remove(id); }

  [[nodiscard]] std::vector<std::string> GetExpiredNotifications() const;
  void ClearExpiredNotifications();

  void Save() const;
  void Clear();

 private:
  const FilePersistency file;
  Map entries;
};

}  // namespace Corvana::Platform
