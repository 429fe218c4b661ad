#include "API/Wallet/CurrencyConversionChart.h"

#include <limits>

namespace Corvana::Platform::Wallet {

CurrencyConversionChart CurrencyConversionChart::FromRates(const std::vector<CurrencyConversionRate>& rates) {
  CurrencyConversionChart chart;
  for (const auto& [source, destination, ratio] : rates) {
    auto& leaving = chart.Rates[source];
    if (source == destination) continue;
    leaving.push_back({source, destination, ratio});
    const float inverse = ratio == 0 ? std::numeric_limits<float>::infinity() : 1 / ratio;
    chart.Rates[destination].push_back({destination, source, inverse});
  }
  return chart;
}

}  // namespace Corvana::Platform::Wallet
