#include "Runtime/Services/Wallet/ConversionCalculator.h"

#include <cmath>
#include <optional>

namespace Corvana::Platform::Wallet {
namespace {

/// The first value that no 64-bit amount holds.
constexpr double AmountLimit = 0x1p63;

std::optional<float> FindUsableRatio(ICurrencyConversionChart& chart, const std::string& source,
                                     const std::string& destination) {
  const auto* const rates = chart.Rates.Find(source);
  if (!rates) return std::nullopt;
  for (const auto& [from, to, ratio] : *rates) {
    if (from == source && to == destination && std::isfinite(ratio) && ratio > 0) return ratio;
  }
  return std::nullopt;
}

/// The amount divided by the ratio, rounded up. A ratio that is the single-precision value of 1 / n counts as exactly
/// that, since a chart of n coins for a gem keeps its inverse so: the price of a gem is then n, not n + 1.
double DividedRoundingUp(std::int64_t amount, float ratio) {
  const double inverse = std::round(1.0 / static_cast<double>(ratio));
  if (inverse >= 1 && static_cast<float>(1.0 / inverse) == ratio) return static_cast<double>(amount) * inverse;
  return std::ceil(static_cast<double>(amount) / static_cast<double>(ratio));
}

}  // namespace

std::int64_t ConversionCalculator::GetConversionResult(const std::string& source, const std::string& destination,
                                                       std::int64_t sourceAmount) const {
  if (!CanConvertCurrency(source, destination)) throw NoConversionRateException(source, destination);
  return ConvertCurrencyInternal(destination, source, sourceAmount);
}

bool ConversionCalculator::CanConvertCurrency(const std::string& source, const std::string& destination) const {
  return FindUsableRatio(cache->Conversions(), source, destination).has_value();
}

std::int64_t ConversionCalculator::GetPriceForAmount(const std::string& source, const std::string& destination,
                                                     std::int64_t destinationAmount) const {
  return ConvertCurrencyInternal(source, destination, destinationAmount);
}

double ConversionCalculator::GetConversionRate(const std::string& source, const std::string& destination) const {
  const auto ratio = FindUsableRatio(cache->Conversions(), source, destination);
  if (!ratio) throw NoConversionRateException(source, destination);
  return *ratio;
}

std::int64_t ConversionCalculator::ConvertCurrencyInternal(const std::string& source, const std::string& destination,
                                                           std::int64_t amount) const {
  const auto ratio = FindUsableRatio(cache->Conversions(), source, destination);
  if (!ratio) throw NoConversionRateException(source, destination);
  const double converted = DividedRoundingUp(amount, *ratio);
  if (amount < 0 || converted >= AmountLimit) throw InvalidCurrencyAmountException(amount);
  return static_cast<std::int64_t>(converted);
}

}  // namespace Corvana::Platform::Wallet
