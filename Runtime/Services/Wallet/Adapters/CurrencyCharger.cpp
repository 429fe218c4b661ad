#include "Runtime/Services/Wallet/Adapters/CurrencyCharger.h"

#include <algorithm>

namespace Corvana::Platform::Wallet {

bool CurrencyCharger::SpendCurrencies(const CurrencyAmounts& currencies, const std::string& reason) {
  if (!HasEnoughCurrency(currencies)) return false;
  for (const auto& [type, amount] : currencies) cache->SpendCurrency(type, amount);
  for (const auto& [type, amount] : currencies) {
    analyticsSender->SpendCurrency(type, amount, cache->Currency(type), reason);
  }
  return true;
}

void CurrencyCharger::ReturnCurrencies(const CurrencyAmounts& currencies, const std::string& reason) {
  for (const auto& [type, amount] : currencies) {
    cache->EarnCurrency(type, amount);
    analyticsSender->EarnCurrency(type, amount, cache->Currency(type), reason);
  }
}

bool CurrencyCharger::HasEnoughCurrency(const CurrencyAmounts& currencies) const {
  CheckReady();
  return std::ranges::all_of(currencies,
                             [this](const auto& entry) { return cache->CanSpendCurrency(entry.first, entry.second); });
}

void CurrencyCharger::CheckReady() const {
  // Before the balances are fetched the cache holds none, and every player would seem to lack the price.
  if (!isReady()) throw Store::ExtensionNotReady("The wallet is not initialized.");
}

}  // namespace Corvana::Platform::Wallet
