/*
 * Declares the exchange of currencies in the wallet cache, as an interface and its one
 * implementation here. The caller fixes either the amount to receive or the amount to give, and
 * the calculator supplies the other.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "Runtime/Services/Wallet/ConversionCalculator.h"

namespace Corvana::Platform::Wallet {

/// Converts in the cache; false when the source balance is too low. Both balances change, or neither.
class IWalletCurrencyConverter {
 public:
  virtual ~IWalletCurrencyConverter() = default;

  // Fixes what arrives: the source pays whatever price the calculator names for destinationAmount.
  [[nodiscard]] virtual bool ConvertTo(std::int64_t destinationAmount, const std::string& source,
                                       const std::string& destination) = 0;
  // Fixes what is paid: the destination gets whatever sourceAmount converts to.
  [[nodiscard]] virtual bool ConvertFrom(std::int64_t sourceAmount, const std::string& source,
                                         const std::string& destination) = 0;
};

class WalletCurrencyConverter final : public IWalletCurrencyConverter {
 public:
  WalletCurrencyConverter(std::shared_ptr<IWalletCache> cache,
                          std::shared_ptr<IConversionCalculator> conversionCalculator)
      : cache(std::move(cache)), conversionCalculator(std::move(conversionCalculator)) {}

  [[nodiscard]] bool ConvertTo(std::int64_t destinationAmount, const std::string& source,
                               const std::string& destination) override;
  [[nodiscard]] bool ConvertFrom(std::int64_t sourceAmount, const std::string& source,
                                 const std::string& destination) override;

 private:
  // The common last step of both conversions, called once price and result are known.
  [[nodiscard]] bool Exchange(const std::string& source, std::int64_t price, const std::string& destination,
                              std::int64_t result);

  // The pointer is const, the cache behind it is not: conversions change balances that other
  // holders of the same cache see.
  const std::shared_ptr<IWalletCache> cache;
  const std::shared_ptr<IConversionCalculator> conversionCalculator;
};

}  // namespace Corvana::Platform::Wallet
