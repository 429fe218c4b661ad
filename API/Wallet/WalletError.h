#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "base/Enum.h"

namespace Corvana::Platform::Wallet {

enum class WalletErrorType {
  UnknownCurrencyType,
  InvalidCurrencyAmount,
  NotInitialized,
  InsufficientFunds,
  UnknownConversionRate,
  NetworkResponseError,
};

constexpr auto NamesOf(WalletErrorType) {
  using enum WalletErrorType;
  return Base::EnumNames<WalletErrorType>({{UnknownCurrencyType, "UnknownCurrencyType"},
                                           {InvalidCurrencyAmount, "InvalidCurrencyAmount"},
                                           {NotInitialized, "NotInitialized"},
                                           {InsufficientFunds, "InsufficientFunds"},
                                           {UnknownConversionRate, "UnknownConversionRate"},
                                           {NetworkResponseError, "NetworkResponseError"}});
}

struct WalletError {
  WalletErrorType Error{};
  std::string Reason{};

  /// The code is a type's name in any letter case; throws std::invalid_argument for any other.
  [[nodiscard]] static WalletError FromCode(std::string_view code, std::string reason);

  [[nodiscard]] std::string ToString() const;

  bool operator==(const WalletError&) const = default;
};

/// Holds one of the two.
template <class T>
struct WalletResult {
  std::optional<T> Value{};
  std::optional<WalletError> Error{};
};

}  // namespace Corvana::Platform::Wallet
