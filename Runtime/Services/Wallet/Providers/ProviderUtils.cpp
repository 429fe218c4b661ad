#include "Runtime/Services/Wallet/Providers/ProviderUtils.h"

#include <utility>

#include <fmt/core.h>

namespace Corvana::Platform::Wallet {

std::optional<WalletError> EarnAll(IWalletCache& cache, const CurrencyAmounts& amounts) {
  for (const auto& [type, amount] : amounts) {
    try {
      CheckAddition(cache.Currency(type), amount);
    } catch (const NonExistingCurrencyException& error) {
      return WalletError{WalletErrorType::UnknownCurrencyType,
                         fmt::format("failed adding funds for currency {} (unknown currency): {}", type, error.what())};
    } catch (const InvalidCurrencyAmountException& error) {
      return WalletError{
          WalletErrorType::InvalidCurrencyAmount,
          fmt::format("failed adding funds for currency {} (invalid currency amount): {}", type, error.what())};
    }
  }
  for (const auto& [type, amount] : amounts) cache.EarnCurrency(type, amount);
  return std::nullopt;
}

Callback<Error> FailingWith(std::string prefix, Callback<WalletError> onFailure) {
  return [prefix = std::move(prefix), onFailure = std::move(onFailure)](const Error& error) {
    Notify(onFailure, WalletError::FromCode(error.Code, prefix + error.Message));
  };
}

}  // namespace Corvana::Platform::Wallet
