#include "shell/model/MetagameConfigCache.h"

#include "base/Console.h"

namespace Metagame {

void MetagameConfigCache::UpdateCache(std::string_view text, const GameplayCheck& checkGameplay) {
  if (text.empty()) return;
  const MetagameConfig before = config;
  try {
    Populate(text);
    if (checkGameplay) checkGameplay(GetGameplayConfig());
  } catch (const Base::JsonError& error) {
    config = before;
    Base::Console::Error("The configuration can't be read, so the defaults hold: {}", error.what());
  }
}

std::string MetagameConfigCache::GetGameplayConfig() const {
  return config.Gameplay ? config.Gameplay->ToString() : "{}";
}

std::string MetagameConfigCache::ToJson() const { return Base::ToJsonText(config); }

void MetagameConfigCache::Populate(std::string_view json) { Base::PopulateFromJsonText(json, config); }

}  // namespace Metagame
