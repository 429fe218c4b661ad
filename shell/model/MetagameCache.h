#pragma once

#include <string>
#include <string_view>

#include "base/Event.h"
#include "engine/Basics.h"
#include "engine/storage/StoredRecord.h"

namespace Metagame {

class MetagameProvider;

/// A piece of the model that tells its observers of changes, and can be kept as JSON in a stored setting.
class MetagameCache {
 public:
  virtual ~MetagameCache() = default;

  Base::Event<> CacheChanged;

  /// Unless `addOnly`, the callback is also called at once.
  Base::Subscription AddCacheObserverCallback(const Engine::Job& cacheChanged, bool addOnly);
  static void RemoveObserverCallback(Base::Subscription& observer) { observer.Reset(); }

  /// Raises CacheChanged, then saves.
  void NotifyObservers();

  void SerializeToJsonFile() const;

  /// Stored text that can't be read changes nothing, and is set aside as damaged.
  void LoadFromJsonFile();

 protected:
  /// The name is the key of the stored setting.
  MetagameCache(MetagameProvider& provider, std::string name) : provider(provider), record(std::move(name)) {}

  [[nodiscard]] MetagameProvider& Provider() const { return provider; }

 private:
  [[nodiscard]] virtual std::string ToJson() const = 0;
  /// All or nothing; throws Base::JsonError, which is damage.
  virtual void Populate(std::string_view json) = 0;

  MetagameProvider& provider;
  Engine::StoredRecord record;
};

}  // namespace Metagame
