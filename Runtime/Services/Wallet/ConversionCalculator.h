/*
 * Works out prices and conversion results from the chart in the wallet cache, without changing a
 * balance. Both calculations end in one private method that divides an amount by a rate and rounds
 * up; they differ in which direction's rate they use. The chart is read anew on each call, so a
 * replaced chart counts from the next calculation on.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

#include "Runtime/Services/Wallet/Cache/WalletCache.h"

namespace Corvana::Platform::Wallet {

/// Rounds up, prices and results alike. Throws NoConversionRateException for a pair without a usable rate, and
/// InvalidCurrencyAmountException for an amount that is negative or whose outcome overflows.
class IConversionCalculator {
 public:
  virtual ~IConversionCalculator() = default;

  // Needs usable rates in both directions: the one from source to destination admits the pair, and
  // the opposite one is the divisor. With 0.01 gems per coin, 2 gems become 2 / 0.01 = 200 coins.
  [[nodiscard]] virtual std::int64_t GetConversionResult(const std::string& source, const std::string& destination,
                                                         std::int64_t sourceAmount) const = 0;
  /// A usable rate is finite and above 0.
  [[nodiscard]] virtual bool CanConvertCurrency(const std::string& source, const std::string& destination) const = 0;
  // How much of the source buys the wanted destination amount. At 100 coins per gem, 250 coins
  // cost 250 / 100 = 2.5, so 3 gems.
  [[nodiscard]] virtual std::int64_t GetPriceForAmount(const std::string& source, const std::string& destination,
                                                       std::int64_t destinationAmount) const = 0;
};

class ConversionCalculator final : public IConversionCalculator {
 public:
  explicit ConversionCalculator(std::shared_ptr<IWalletCache> cache) : cache(std::move(cache)) {}

  [[nodiscard]] std::int64_t GetConversionResult(const std::string& source, const std::string& destination,
                                                 std::int64_t sourceAmount) const override;
  [[nodiscard]] bool CanConvertCurrency(const std::string& source, const std::string& destination) const override;
  [[nodiscard]] std::int64_t GetPriceForAmount(const std::string& source, const std::string& destination,
                                               std::int64_t destinationAmount) const override;

 private:
  [[nodiscard]] double GetConversionRate(const std::string& source, const std::string& destination) const;
  // Divides the amount, counted in destination, by the rate from source to destination. A missing
  // rate is reported before a negative amount, and the range is checked before the cast to an
  // integer, which would be undefined for a value that doesn't fit.
  [[nodiscard]] std::int64_t ConvertCurrencyInternal(const std::string& source, const std::string& destination,
                                                     std::int64_t amount) const;

  // Must not be null, since each calculation dereferences it.
  const std::shared_ptr<IWalletCache> cache;
};

}  // namespace Corvana::Platform::Wallet
