#include "Runtime/Services/Wallet/Adapters/CurrencyGiver.h"

namespace Corvana::Platform::Wallet {

void CurrencyGiver::Give(const std::string& kind, const std::vector<Currency>& currencies) {
  // A type may be listed more than once, so each amount is checked on top of those before it.
  CurrencyAmounts gains;
  for (const auto& [type, amount] : currencies) {
    CheckAddition(cache->Currency(type) + gains[type], amount);
    CheckAddition(gains[type], amount);
    gains[type] += amount;
  }
  for (const auto& [type, amount] : currencies) {
    cache->EarnCurrency(type, amount);
    analyticsSender->EarnCurrency(type, amount, cache->Currency(type), kind);
  }
}

}  // namespace Corvana::Platform::Wallet
