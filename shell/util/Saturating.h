#pragma once

#include <concepts>
#include <limits>
#include <type_traits>

// Arithmetic that stops at the ends of its type's range.
namespace Utils {

template <std::signed_integral T>
[[nodiscard]] constexpr T SaturatingAdd(T left, std::type_identity_t<T> right) {
  using Limits = std::numeric_limits<T>;
  if (right > 0 && left > Limits::max() - right) return Limits::max();
  if (right < 0 && left < Limits::min() - right) return Limits::min();
  return left + right;
}

template <std::signed_integral T>
[[nodiscard]] constexpr T SaturatingNegate(T value) {
  return value == std::numeric_limits<T>::min() ? std::numeric_limits<T>::max() : -value;
}

}  // namespace Utils
