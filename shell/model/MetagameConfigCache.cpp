/*
 * Reads a configuration document over the one held, and takes it back whole if that fails.
 * UpdateCache drives the steps: Populate parses the text, then mends prices and shop offers, and
 * last the caller's check judges the gameplay section, with its result kept beside the
 * configuration.
 */
#include "shell/model/MetagameConfigCache.h"

#include <algorithm>
#include <optional>
#include <set>

#include <fmt/format.h>

#include "base/Console.h"
#include "game/contract/BundledConfiguration.h"

namespace Metagame {

void MetagameConfigCache::UpdateCache(std::string_view text, const GameplayCheck& checkGameplay) {
  if (text.empty()) return;
  // Populate writes straight into config, so only this copy can undo a document that fails
  // halfway.
  const MetagameConfig before = config;
  try {
    Populate(text);
    // A JsonError from the check lands in the same handler, so a bad gameplay section also takes
    // back the player and shop sections.
    checkedGameplay = checkGameplay && config.Gameplay ? checkGameplay(*config.Gameplay) : std::any();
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
    Base::PopulateFromJsonText(BundledConfiguration().value_or("{}"), bundled, {.Refused = &Base::IgnoreRefusals});
  } catch (const Base::JsonError& error) {
    Base::Console::Error("The bundled configuration can't be read: {}", error.what());
  }
  return bundled;
}

std::string MetagameConfigCache::ToJson() const { return Base::ToJsonText(config); }

void MetagameConfigCache::Populate(std::string_view json) {
  // What was checked is of the section before; UpdateCache checks the new one.
  checkedGameplay.reset();
  Base::PopulateFromJsonText(json, config);
  ShippedPrices<MetagameConfig> shipped(&Bundled);
  for (ItemConfig& item : config.Player.Items) {
    // The shipped price is looked up by item id; an item that the bundled document lacks gives
    // none.
    shipped.Restore(item.Cost, [&item](const MetagameConfig& bundled) -> std::optional<int> {
      const auto same = std::ranges::find(bundled.Player.Items, item.Id, &ItemConfig::Id);
      return same != bundled.Player.Items.end() ? same->Cost : std::nullopt;
    });
  }
  // A payment tells only its SKU, so a second offer of one would be paid as the first.
  std::set<std::string, std::less<>> skus;
  std::erase_if(config.Shop.CoinOffers, [&skus](const SKUItem& offer) {
    // The insertion fails for a SKU already seen, so of the offers a, b, a the last is erased.
    if (skus.insert(offer.SKU).second) return false;
    Base::ReportRefusal({}, fmt::format("the SKU \"{}\" of an earlier offer at $.Shop.CoinOffers", offer.SKU),
                        "its entry is left out");
    return true;
  });
}

}  // namespace Metagame
