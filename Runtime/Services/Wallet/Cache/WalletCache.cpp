/*
 * Holds the balances, the known currency types and the conversion chart, and tells observers when
 * balances or chart change. Spending, earning and reading go through one lookup, which yields a
 * reference into the current map. Changes follow a fixed order: look up, check, write, then
 * notify, so that observers read the new state.
 */
#include "Runtime/Services/Wallet/Cache/WalletCache.h"

#include <stdexcept>
#include <utility>

namespace Corvana::Platform::Wallet {

WalletCache::WalletCache(WalletCurrencies currencies, std::set<std::string> currencyTypes,
                         const std::vector<CurrencyConversionRate>& rates)
    : currencies(std::make_shared<WalletCurrencies>(std::move(currencies))),
      currencyTypes(std::move(currencyTypes)),
      conversions(CurrencyConversionChart::FromRates(rates)) {}

bool WalletCache::CanSpendCurrency(const std::string& type, std::int64_t amount) const {
  // Checked before the lookup, so a negative amount is refused as such even for an unknown type.
  if (amount < 0) throw InvalidCurrencyAmountException(amount);
  return Currency(type) >= amount;
}

void WalletCache::ReplaceCurrencies(WalletCurrencies replacement) {
  // A new map is made instead of overwriting the old one, so whoever holds a pointer from
  // Currencies keeps the old balances unchanged.
  currencies = std::make_shared<WalletCurrencies>(std::move(replacement));
  Notify();
}

void WalletCache::ReplaceConversions(CurrencyConversionChart replacement) {
  conversions = std::move(replacement);
  Notify();
}

void WalletCache::SetCurrencies(const std::vector<WalletCurrency>& known) {
  // The types are rebuilt from nothing, but balances are not removed: a type absent from the new
  // list keeps its balance.
  currencyTypes.clear();
  for (const WalletCurrency& currency : known) {
    currencyTypes.insert(currency.Type);
    // A balance of 50 stays 50 even if the list gives another amount. Of two new entries with the
    // same type, the first sets the balance.
    if (!currencies->Contains(currency.Type)) currencies->Set(currency.Type, currency);
  }
}

bool WalletCache::SpendCurrency(const std::string& type, std::int64_t amount) {
  std::int64_t& balance = AmountOf(type);
  if (amount < 0) throw std::runtime_error("Cannot spend negative amount of currency");
  // A balance in debt refuses even a spend of 0, since -5 is less than 0.
  if (balance < amount) return false;
  balance -= amount;
  // The reference is not used after this, since an observer may replace the map it points into.
  Notify();
  return true;
}

void WalletCache::EarnCurrency(const std::string& type, std::int64_t amount) {
  std::int64_t& balance = AmountOf(type);
  if (amount < 0) throw std::runtime_error("Cannot earn negative amount of currency");
  // Must come before the addition, because signed overflow is undefined and could not be detected
  // reliably afterwards.
  CheckAddition(balance, amount);
  balance += amount;
  Notify();
}

// Const, yet it gives write access, since the constness of the cache does not extend through the
// shared pointer. The reference belongs to the current map, so don't keep it across
// ReplaceCurrencies.
std::int64_t& WalletCache::AmountOf(const std::string& type) const {
  WalletCurrency* const currency = currencies->Find(type);
  if (!currency) throw NonExistingCurrencyException(type);
  return currency->Amount;
}

}  // namespace Corvana::Platform::Wallet
