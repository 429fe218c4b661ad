#include "shell/model/MetagameConfigCache.h"

#include "base/Console.h"

namespace Metagame {

void MetagameConfigCache::UpdateCache(std::string_view text) {
  if (text.empty()) return;
  try {
    Populate(text);
  } catch (const Base::JsonError& error) {
    Base::Console::Error("The configuration can't be read, so the defaults hold: {}", error.what());
  }
}

std::string MetagameConfigCache::GetGameplayConfig() const {
  return config.Gameplay ? config.Gameplay->ToString() : "{}";
}

std::string MetagameConfigCache::ToJson() const { return Base::ToJsonText(config); }

void MetagameConfigCache::Populate(std::string_view json) { Base::PopulateFromJsonText(json, config); }

}  // namespace Metagame
