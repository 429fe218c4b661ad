#include "shell/model/MetagameConfigCache.h"

#include <algorithm>
#include <optional>
#include <set>

#include <fmt/format.h>

#include "base/Console.h"
#include "engine/scene/Assets.h"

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

MetagameConfigCache::MetagameConfig MetagameConfigCache::Bundled() {
  MetagameConfig bundled;
  try {
    Base::PopulateFromJsonText(Engine::Assets::ReadFile("config.json").value_or("{}"), bundled,
                               {.Refused = [](std::string_view) {}});
  } catch (const Base::JsonError& error) {
    Base::Console::Error("The bundled configuration can't be read: {}", error.what());
  }
  return bundled;
}

std::string MetagameConfigCache::ToJson() const { return Base::ToJsonText(config); }

void MetagameConfigCache::Populate(std::string_view json) {
  Base::PopulateFromJsonText(json, config);
  // A price that a typo made unreadable must not make the item cheaper than the game ships it.
  std::optional<MetagameConfig> bundled;
  for (ItemConfig& item : config.Player.Items) {
    if (item.Cost) continue;
    if (!bundled) bundled = Bundled();
    const auto& shipped = bundled->Player.Items;
    const auto same = std::ranges::find(shipped, item.Id, &ItemConfig::Id);
    if (same != shipped.end()) item.Cost = same->Cost;
  }
  // A payment tells only its SKU, so a second offer of one would be paid as the first.
  std::set<std::string, std::less<>> skus;
  std::erase_if(config.Shop.CoinOffers, [&skus](const SKUItem& offer) {
    if (skus.insert(offer.SKU).second) return false;
    Base::ReportRefusal({}, fmt::format("the SKU \"{}\" of an earlier offer at $.Shop.CoinOffers", offer.SKU),
                        "its entry is left out");
    return true;
  });
}

}  // namespace Metagame
