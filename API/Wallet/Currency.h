#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "base/OrderedMap.h"

namespace Corvana::Platform {

/// From currency type to amount. Types are compared exactly.
using CurrencyAmounts = Base::OrderedMap<std::int64_t>;

namespace Wallet {

struct Currency {
  std::string Type{};
  std::int64_t Amount = 0;

  [[nodiscard]] std::string ToString() const;

  bool operator==(const Currency&) const = default;
};

using IReadOnlyCurrency = const Currency;

}  // namespace Wallet

struct ConversionPair {
  /// What is spent.
  Wallet::Currency Source{};
  /// What is obtained.
  Wallet::Currency Target{};

  [[nodiscard]] std::string ToString() const;

  bool operator==(const ConversionPair&) const = default;
};

}  // namespace Corvana::Platform

template <>
struct std::hash<Corvana::Platform::Wallet::Currency> {
  std::size_t operator()(const Corvana::Platform::Wallet::Currency& currency) const noexcept {
    return (std::hash<std::string>()(currency.Type) * 33) ^ std::hash<std::int64_t>()(currency.Amount);
  }
};

template <>
struct std::hash<Corvana::Platform::ConversionPair> {
  std::size_t operator()(const Corvana::Platform::ConversionPair& pair) const noexcept {
    const std::hash<Corvana::Platform::Wallet::Currency> hashOf;
    return (hashOf(pair.Source) * 33) ^ hashOf(pair.Target);
  }
};
