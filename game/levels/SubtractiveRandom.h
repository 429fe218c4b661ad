#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace Traffic {

/// Knuth's subtractive generator. Every endless level depends on its exact draws.
class SubtractiveRandom {
 public:
  explicit SubtractiveRandom(std::int32_t seed);

  /// From 0 to 2147483646.
  [[nodiscard]] std::int32_t Draw();
  /// From 0 to `count` - 1.
  [[nodiscard]] int Next(int count);
  void Shuffle(std::span<int> items);

 private:
  static constexpr int Lag = 55;

  // Counted from 1.
  std::array<std::int32_t, Lag + 1> state{};
  int inext = 0;
  int inextp = 21;
};

}  // namespace Traffic
