#include "shell/model/MetagameCache.h"

#include "base/Console.h"
#include "base/Json.h"
#include "engine/storage/StoredJson.h"
#include "engine/storage/StoredSettings.h"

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

void MetagameCache::SerializeToJsonFile() const { StoredSettings::Current().Set(name, ToJson()); }

void MetagameCache::LoadFromJsonFile() {
  StoredSettings& stored = StoredSettings::Current();
  const std::string text = stored.GetText(name).value_or("{}");
  try {
    Populate(text);
  } catch (const Base::JsonError& error) {
    SetAsideDamaged(stored, name, error.what());
  }
}

}  // namespace Metagame
