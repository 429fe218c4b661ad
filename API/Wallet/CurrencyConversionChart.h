#pragma once

#include <string>
#include <vector>

#include "base/OrderedMap.h"

namespace Corvana::Platform::Wallet {

struct CurrencyConversionRate {
  std::string SourceCurrency{};
  std::string DestinationCurrency{};
  /// How many units of the destination one unit of the source is worth.
  float Ratio = 0;

  bool operator==(const CurrencyConversionRate&) const = default;
};

struct CurrencyConversionChart {
  /// The rates that leave each currency, in the order they were added.
  Base::OrderedMap<std::vector<CurrencyConversionRate>> Rates{};

  /// Each rate with its inverse. Nothing is merged, and a rate from a currency to itself is left out.
  [[nodiscard]] static CurrencyConversionChart FromRates(const std::vector<CurrencyConversionRate>& rates);
};

using ICurrencyConversionRate = const CurrencyConversionRate;
using ICurrencyConversionChart = const CurrencyConversionChart;

}  // namespace Corvana::Platform::Wallet
