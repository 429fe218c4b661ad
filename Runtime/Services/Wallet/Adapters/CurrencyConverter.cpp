#include "Runtime/Services/Wallet/Adapters/CurrencyConverter.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>

#include "API/Store/PurchaseParams.h"

namespace Corvana::Platform::Wallet {

bool CurrencyConverter::ExistsConversionsTo(const std::vector<std::string>& currencies) const {
  const ConversionCalculator calculator(cache);
  const auto isReachable = [&](const std::string& type) {
    return calculator.CanConvertCurrency(*currencyConversionSource, type);
  };
  return currencyConversionSource && std::ranges::all_of(currencies, isReachable);
}

CurrencyAmounts CurrencyConverter::MissingCurrencies(const CurrencyAmounts& expectedCurrencies) const {
  CurrencyAmounts missing;
  for (const auto& [type, expected] : expectedCurrencies) {
    const std::int64_t balance = cache->Currency(type);
    if (balance >= expected) continue;
    if (balance < 0 && expected > std::numeric_limits<std::int64_t>::max() + balance) {
      throw InvalidCurrencyAmountException(expected);
    }
    missing.Set(type, expected - balance);
  }
  return missing;
}

std::vector<ConversionPair> CurrencyConverter::GetConversionPairs(const CurrencyAmounts& amounts) const {
  const ConversionCalculator calculator(cache);
  const std::string source = currencyConversionSource.value_or("");
  std::vector<ConversionPair> pairs;
  for (const auto& [type, amount] : amounts) {
    pairs.push_back({.Source = {source, calculator.GetPriceForAmount(source, type, amount)}, .Target = {type, amount}});
  }
  return pairs;
}

CurrencyAmounts CurrencyConverter::GetConversionCosts(const CurrencyAmounts& amounts) const {
  CurrencyAmounts costs;
  for (const auto& [source, target] : GetConversionPairs(amounts)) {
    CheckAddition(costs[source.Type], source.Amount);
    costs[source.Type] += source.Amount;
  }
  return costs;
}

void CurrencyConverter::ConvertCurrencies(const std::vector<ConversionPair>& currenciesToBeConverted,
                                          Callback<> onSuccess, Callback<> onFailure) {
  if (currenciesToBeConverted.empty()) return Notify(onSuccess);

  struct Progress {
    std::size_t Unanswered;
    Callback<> Outcome;
  };
  const auto progress = std::make_shared<Progress>(currenciesToBeConverted.size(), std::move(onSuccess));
  const auto count = [progress](const auto&) {
    if (--progress->Unanswered == 0) Notify(progress->Outcome);
  };
  const auto countFailure = [progress, count, onFailure = std::move(onFailure)](const WalletError& error) {
    progress->Outcome = onFailure;
    count(error);
  };
  for (const auto& [source, target] : currenciesToBeConverted) {
    walletProvider->ConvertFunds(source.Type, target.Type, target.Amount,
                                 Store::AnalyticsPlacement::AdapterCurrencyConversion.Value, count, countFailure,
                                 WalletUpdatePolicy::SyncCacheWithService);
  }
}

}  // namespace Corvana::Platform::Wallet
