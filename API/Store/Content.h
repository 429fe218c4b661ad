#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "API/Wallet/Currency.h"
#include "base/JsonValue.h"

namespace Corvana::Platform::Store {

/// Whatever the back end attached to something.
using Properties = Base::OrderedMap<Base::JsonValue>;

struct Item {
  std::string ItemInfoId{};
  std::optional<Properties> CustomFields{};
};

/// What a purchase grants.
struct Content {
  std::optional<CurrencyAmounts> Currencies{};
  std::vector<Item> Items{};
};

/// Serves wherever the wallet's currency does, but never equals one.
struct Currency : Wallet::Currency {
  bool operator==(const Currency&) const = default;
  bool operator==(const Wallet::Currency&) const { return false; }
};

using IReadOnlyItem = const Item;
using IReadOnlyContent = const Content;
using IReadOnlyCurrency = const Currency;

}  // namespace Corvana::Platform::Store

template <>
struct std::hash<Corvana::Platform::Store::Currency> : std::hash<Corvana::Platform::Wallet::Currency> {};
