#pragma once

#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>

#include <fmt/core.h>

namespace Corvana::Platform::Wallet {

class NonExistingCurrencyException : public std::out_of_range {
 public:
  explicit NonExistingCurrencyException(const std::string& type)
      : std::out_of_range(fmt::format("Currency type {} does not exist.", type)) {}
};

class InvalidCurrencyAmountException : public std::invalid_argument {
 public:
  explicit InvalidCurrencyAmountException(std::int64_t amount)
      : std::invalid_argument(fmt::format("Currency amount {0} is invalid.", amount)) {}
};

/// Throws InvalidCurrencyAmountException for an amount that is negative, or too large to be added.
inline void CheckAddition(std::int64_t total, std::int64_t amount) {
  if (amount < 0 || total > std::numeric_limits<std::int64_t>::max() - amount) {
    throw InvalidCurrencyAmountException(amount);
  }
}

}  // namespace Corvana::Platform::Wallet
