#pragma once

#include <optional>
#include <string>

#include "API/Core/Error.h"
#include "API/Wallet/IWallet.h"
#include "Runtime/Services/Wallet/Cache/WalletCache.h"

namespace Corvana::Platform::Wallet {

/// Adds every amount to the cache, or none of them and says why.
[[nodiscard]] std::optional<WalletError> EarnAll(IWalletCache& cache, const CurrencyAmounts& amounts);

/// Hands a handler's error on as the wallet's, with its message after the prefix.
[[nodiscard]] Callback<Error> FailingWith(std::string prefix, Callback<WalletError> onFailure);

template <class T>
void Deliver(const WalletResult<T>& result, const Callback<T>& onSuccess, const Callback<WalletError>& onFailure) {
  if (result.Error) return Notify(onFailure, *result.Error);
  // NOLINTNEXTLINE(bugprone-unchecked-optional-access): a result without an error has its value.
  Notify(onSuccess, *result.Value);
}

}  // namespace Corvana::Platform::Wallet
