/*
 * Exchanges one currency for another within the wallet cache. Both public methods ask the
 * calculator for the side of the deal that they lack, then hand the complete deal to Exchange,
 * which changes the balances.
 */
#include "Runtime/Services/Wallet/WalletCurrencyConverter.h"

namespace Corvana::Platform::Wallet {

bool WalletCurrencyConverter::ConvertTo(std::int64_t destinationAmount, const std::string& source,
                                        const std::string& destination) {
  const std::int64_t price = conversionCalculator->GetPriceForAmount(source, destination, destinationAmount);
  return Exchange(source, price, destination, destinationAmount);
}

bool WalletCurrencyConverter::ConvertFrom(std::int64_t sourceAmount, const std::string& source,
                                          const std::string& destination) {
  const std::int64_t result = conversionCalculator->GetConversionResult(source, destination, sourceAmount);
  return Exchange(source, sourceAmount, destination, result);
}

bool WalletCurrencyConverter::Exchange(const std::string& source, std::int64_t price, const std::string& destination,
                                       std::int64_t result) {
  // Comes before the spend: its result isn't used, so it can stop the deal just by throwing, and
  // at this point neither balance has changed.
  CheckAddition(cache->Currency(destination), result);
  if (!cache->SpendCurrency(source, price)) return false;
  cache->EarnCurrency(destination, result);
  return true;
}

}  // namespace Corvana::Platform::Wallet
