/*
 * Keeps the scheduled notifications in memory and mirrors them to a file. The constructor loads
 * them; changes to entries reach the file only through Save, while Clear deletes it at once.
 */
#include "Runtime/Services/Notifications/NotificationCache.h"

#include "base/Console.h"
#include "engine/host/Host.h"

namespace Corvana::Platform {

NotificationCache::NotificationCache(std::filesystem::path filePath) : file(std::move(filePath)) {
  for (auto [id, entry] : file.Read<Map>().Value.value_or(Map())) {
    // Local dates are put through the host again, since the device's time zone may differ from the
    // one at saving.
    if (entry.FireDate.GetZone() == Base::DateTime::Zone::Local) {
      entry.FireDate = Engine::Host::Current().ToLocal(entry.FireDate);
    }
    entries.Set(id, entry);
  }
}

std::vector<std::string> NotificationCache::GetExpiredNotifications() const {
  const Engine::Host& host = Engine::Host::Current();
  std::vector<std::string> ids;
  for (const auto& [id, entry] : entries) {
    // Compared in UTC, so mixed zones do not matter. An entry due exactly now counts as expired.
    if (host.ToUtc(entry.FireDate) <= host.UtcNow()) ids.push_back(id);
  }
  return ids;
}

void NotificationCache::ClearExpiredNotifications() {
  // The ids are collected before the first removal, so the map is not changed while it is
  // iterated.
  for (const std::string& id : GetExpiredNotifications()) Remove(id);
}

void NotificationCache::Save() const {
  try {
    file.Write(entries);
  } catch (const std::runtime_error& error) {
    Base::Console::Warning("[NotificationCenter] Failed to save data due to IO error: {}", error.what());
  }
}

void NotificationCache::Clear() {
  entries = {};
  file.Delete();
}

}  // namespace Corvana::Platform
