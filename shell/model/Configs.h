#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/JsonMapping.h"

// The shell's sections of the configuration document. Coins and stocks in it can't be negative: a value that is, or
// that no counter could hold, is refused where it is read.
namespace Metagame {

struct ItemConfig {
  std::string Id;
  /// The level on reaching which the player gets the initial amount.
  int UnlocksAt = 0;
  int InitialAmount = 0;
  /// Coins for one more, when the stock is empty. A refused one is the bundled configuration's for the item, and where
  /// that has none, there is no offer of one more.
  std::optional<int> Cost = 0;

  static constexpr auto Fields =
      std::tuple{Base::Key{"Id", &ItemConfig::Id}, Base::Key{"UnlocksAt", &ItemConfig::UnlocksAt},
                 Base::Key{"InitialAmount", &ItemConfig::InitialAmount, Base::NotNegative{}},
                 Base::Key{"Cost", &ItemConfig::Cost, Base::NotNegative{.Refuses = Base::Refusal::EmptiesTheMember}}};
};

struct MetagamePlayerConfig {
  /// Seconds for one life.
  std::int64_t RefillTimer = 900;
  /// In the order of the item bar.
  std::vector<ItemConfig> Items;
  /// Older builds are asked to update.
  int MinBuild = 0;

  static constexpr auto Fields = std::tuple{Base::Key{"RefillTimer", &MetagamePlayerConfig::RefillTimer},
                                            Base::Key{"Items", &MetagamePlayerConfig::Items},
                                            Base::Key{"MinBuild", &MetagamePlayerConfig::MinBuild}};
};

/// A pack of coins for money. A pack whose coins are missing or refused is left out, since it is sold for nothing else,
/// and so is a pack whose SKU an earlier one has, since a payment names only its SKU.
struct SKUItem {
  std::string SKU;
  int BaseValue = 0;
  int AmountCoins = 0;

  static constexpr auto Fields =
      std::tuple{Base::Key{"SKU", &SKUItem::SKU}, Base::Key{"BaseValue", &SKUItem::BaseValue},
                 Base::Key{"AmountCoins", &SKUItem::AmountCoins,
                           Base::Positive{.Refuses = Base::Refusal::LeavesOutTheRecord, .IsRequired = true}}};
};

struct MetagameShopConfig {
  std::vector<SKUItem> CoinOffers;
  /// Without billing the packs are free.
  bool LoadIaps = false;

  static constexpr auto Fields = std::tuple{Base::Key{"CoinOffers", &MetagameShopConfig::CoinOffers},
                                            Base::Key{"LoadIaps", &MetagameShopConfig::LoadIaps}};
};

}  // namespace Metagame
