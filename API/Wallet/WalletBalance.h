#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "base/OrderedMap.h"

namespace Corvana::Platform::Wallet {

struct CurrencyMetadata {
  Base::TextMap PropertyMap{};
};

struct WalletCurrency {
  std::string Type{};
  /// Below 0 when the player is in debt.
  std::int64_t Amount = 0;
  Base::OrderedMap<CurrencyMetadata> Metadata{};
};

/// By the type under which the service lists each.
using WalletCurrencies = Base::OrderedMap<WalletCurrency>;

/// One that came from the cache shows later changes too, until an answer of the service replaces the cached balances.
class WalletBalance {
 public:
  explicit WalletBalance(std::shared_ptr<const WalletCurrencies> currencies) : currencies(std::move(currencies)) {}

  [[nodiscard]] const WalletCurrencies& Currencies() const { return *currencies; }

 private:
  std::shared_ptr<const WalletCurrencies> currencies;
};

using ICurrencyMetadata = const CurrencyMetadata;
using IWalletCurrency = const WalletCurrency;
using IWalletBalance = const WalletBalance;

}  // namespace Corvana::Platform::Wallet
