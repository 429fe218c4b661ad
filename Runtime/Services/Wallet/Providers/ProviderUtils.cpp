/*
 * Credits a set of amounts to the wallet cache as one step, and turns refusals and handler errors
 * into WalletError values with text that the calling operation chooses.
 */
#include "Runtime/Services/Wallet/Providers/ProviderUtils.h"

#include <utility>

#include <fmt/core.h>

namespace Corvana::Platform::Wallet {

WalletError Refused(const WalletException& refusal, const Wording& wording) {
  return {refusal.Type(), wording(refusal.Type(), refusal.what())};
}

std::optional<WalletError> EarnAll(IWalletCache& cache, const CurrencyAmounts& amounts) {
  for (const auto& [type, amount] : amounts) {
    const auto wording = [&type](WalletErrorType error, const std::string& what) {
      if (error == WalletErrorType::UnknownCurrencyType) {
        return fmt::format("failed adding funds for currency {} (unknown currency): {}", type, what);
      }
      return fmt::format("failed adding funds for currency {} (invalid currency amount): {}", type, what);
    };
    const auto add = [&cache, &type, &amount]() -> std::optional<WalletError> {
      CheckAddition(cache.Currency(type), amount);
      return std::nullopt;
    };
    if (auto refusal = Checked(add, wording)) return refusal;
  }
  // Credited only after the whole set has passed, so a refused last amount leaves the earlier ones
  // uncredited too.
  for (const auto& [type, amount] : amounts) cache.EarnCurrency(type, amount);
  return std::nullopt;
}

Callback<Error> FailingWith(std::string prefix, Callback<WalletError> onFailure) {
  // Both are moved into the closure, which may run after this call has ended; prefix "failed
  // adding funds: " and message "timeout" give "failed adding funds: timeout".
  return [prefix = std::move(prefix), onFailure = std::move(onFailure)](const Error& error) {
    Notify(onFailure, WalletError::FromCode(error.Code, prefix + error.Message));
  };
}

}  // namespace Corvana::Platform::Wallet
