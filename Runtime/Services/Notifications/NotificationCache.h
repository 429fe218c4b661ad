/*
 * Declares the file-backed cache of scheduled notifications. Lookups and edits work on the map in
 * memory, and the file object is used for loading, saving and deleting.
 */
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "Runtime/Core/Persistency/FilePersistency.h"
#include "Runtime/Services/Notifications/INotificationCache.h"

namespace Corvana::Platform {

class NotificationCache final : public INotificationCache {
 public:
  /// Reads the file. A damaged one counts as empty.
  explicit NotificationCache(std::filesystem::path filePath);

  // Refers to the live map, so a caller that needs the entries after Clear must copy them first.
  [[nodiscard]] const Map& ScheduledNotifications() const override { return entries; }
  void Add(const std::string& id, Base::DateTime fireDate) override { entries.Set(id, {.FireDate = fireDate}); }
  // Takes effect in memory; without a Save the entry is back on the next run.
  bool Remove(const std::string& id) override { return entries.Remove(id); }

  [[nodiscard]] std::vector<std::string> GetExpiredNotifications() const override;
  void ClearExpiredNotifications() override;

  void Save() const override;
  void Clear() override;

 private:
  const FilePersistency file;
  Map entries;
};

}  // namespace Corvana::Platform
