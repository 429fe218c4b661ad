#pragma once

#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>

#include <fmt/core.h>

#include "API/Wallet/WalletError.h"

namespace Corvana::Platform::Wallet {

/// What the wallet's cache and calculator throw. Each kind carries the wallet's error type, so that the provider names
/// a refusal in one place, whichever of them refused.
class WalletException : public std::runtime_error {
 public:
  WalletException(WalletErrorType type, const std::string& what) : std::runtime_error(what), type(type) {}

  [[nodiscard]] WalletErrorType Type() const { return type; }

 private:
  WalletErrorType type;
};

class NonExistingCurrencyException : public WalletException {
 public:
  explicit NonExistingCurrencyException(const std::string& type)
      : WalletException(WalletErrorType::UnknownCurrencyType, fmt::format("Currency type {} does not exist.", type)) {}
};

class InvalidCurrencyAmountException : public WalletException {
 public:
  explicit InvalidCurrencyAmountException(std::int64_t amount)
      : WalletException(WalletErrorType::InvalidCurrencyAmount,
                        fmt::format("Currency amount {0} is invalid.", amount)) {}
};

class NoConversionRateException : public WalletException {
 public:
  NoConversionRateException(const std::string& source, const std::string& destination)
      : WalletException(WalletErrorType::UnknownConversionRate,
                        fmt::format("Cannot convert from currency '{}' to currency '{}'", source, destination)) {}
};

/// Throws InvalidCurrencyAmountException for an amount that is negative, or too large to be added.
inline void CheckAddition(std::int64_t total, std::int64_t amount) {
  if (amount < 0 || total > std::numeric_limits<std::int64_t>::max() - amount) {
    throw InvalidCurrencyAmountException(amount);
  }
}

}  // namespace Corvana::Platform::Wallet
