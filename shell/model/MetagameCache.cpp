#include "shell/model/MetagameCache.h"

#include "base/Console.h"
#include "base/Json.h"
#include "engine/storage/StoredRecord.h"

namespace Metagame {

using namespace Engine;

Base::Subscription MetagameCache::AddCacheObserverCallback(const Job& cacheChanged, bool addOnly) {
  Base::Subscription observer = CacheChanged.Subscribe(cacheChanged);
  if (!addOnly) cacheChanged();
  return observer;
}

void MetagameCache::NotifyObservers() {
  // A view that fails must not cost the player the change.
  Base::Console::CallAndReport([this] { CacheChanged.Raise(); });
  SerializeToJsonFile();
}

void MetagameCache::SerializeToJsonFile() const { record.WriteText(ToJson()); }

void MetagameCache::LoadFromJsonFile() {
  const auto read = record.ReadWith([this](const std::string& text) {
    Populate(text);
    return std::optional(true);
  });
  // Damage changes nothing; a missing record is an empty one.
  if (read.Outcome == Base::Found::Nothing || read.Outcome == Base::Found::LeftAlone) Populate("{}");
}

}  // namespace Metagame
