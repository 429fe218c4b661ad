#pragma once

#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>

#include "API/Core/Error.h"
#include "API/Wallet/IWallet.h"
#include "Runtime/Services/Wallet/Cache/WalletCache.h"
#include "Runtime/Services/Wallet/Exceptions/WalletExceptions.h"

namespace Corvana::Platform::Wallet {

/// A wallet operation's outcome inside the SDK: its value, or the wallet's error.
template <class T>
using WalletOutcome = std::variant<T, WalletError>;

/// The same one of the two, in the public form.
template <class T>
[[nodiscard]] WalletResult<T> ToResult(WalletOutcome<T> outcome) {
  if (auto* const error = std::get_if<WalletError>(&outcome)) return {.Error = std::move(*error)};
  return {.Value = std::get<T>(std::move(outcome))};
}

template <class T>
void Deliver(const WalletOutcome<T>& outcome, const Callback<T>& onSuccess, const Callback<WalletError>& onFailure) {
  if (const auto* const error = std::get_if<WalletError>(&outcome)) return Notify(onFailure, *error);
  Notify(onSuccess, std::get<T>(outcome));
}

/// How one operation words a refusal of the cache or the calculator: from its type and the refusal's own text.
using Wording = std::function<std::string(WalletErrorType type, const std::string& what)>;

/// The wallet's error for a refusal, of the type that the refusal names.
[[nodiscard]] WalletError Refused(const WalletException& refusal, const Wording& wording);

/// Runs `step`, which reads or changes the cache through its checks; a refusal that it throws is its outcome then.
template <class Step>
[[nodiscard]] std::invoke_result_t<Step> Checked(Step step, const Wording& wording) {
  try {
    return step();
  } catch (const WalletException& refusal) {
    return Refused(refusal, wording);
  }
}

/// Adds every amount to the cache, or none of them and says why.
[[nodiscard]] std::optional<WalletError> EarnAll(IWalletCache& cache, const CurrencyAmounts& amounts);

/// Hands a handler's error on as the wallet's, with its message after the prefix.
[[nodiscard]] Callback<Error> FailingWith(std::string prefix, Callback<WalletError> onFailure);

}  // namespace Corvana::Platform::Wallet
