/*
 * Produces a repeatable sequence of numbers from a seed and shuffles lists with it. The
 * constructor fills and mixes a table; each Draw then subtracts two of its entries and writes the
 * result back, so the order and number of draws decide all later ones.
 */
#include "game/levels/SubtractiveRandom.h"

#include <cstdlib>
#include <limits>
#include <utility>

namespace Traffic {
namespace {

constexpr std::int32_t Modulus = 2147483647;
constexpr std::int32_t SeedBase = 161803398;

// Seeds above SeedBase make the difference wrap.
std::int32_t Subtract(std::int32_t left, std::int32_t right) {
  // Unsigned arithmetic keeps the wrap defined, where signed overflow would not be.
  const auto difference =
      static_cast<std::int32_t>(static_cast<std::uint32_t>(left) - static_cast<std::uint32_t>(right));
  return difference < 0 ? difference + Modulus : difference;
}

}  // namespace

SubtractiveRandom::SubtractiveRandom(std::int32_t seed) {
  // The smallest int has no positive counterpart, so std::abs can't be used on it.
  std::int32_t previous = SeedBase - (seed == std::numeric_limits<std::int32_t>::min() ? Modulus : std::abs(seed));
  std::int32_t current = 1;
  state[Lag] = previous;
  for (int i = 1; i < Lag; ++i) {
    state[21 * i % Lag] = current;
    previous = std::exchange(current, Subtract(previous, current));
  }
  for (int round = 0; round < 4; ++round) {
    for (int i = 1; i <= Lag; ++i) state[i] = Subtract(state[i], state[1 + (i + 30) % Lag]);
  }
}

std::int32_t SubtractiveRandom::Draw() {
  inext = inext % Lag + 1;
  inextp = inextp % Lag + 1;
  const std::int32_t value = Subtract(state[inext], state[inextp]);
  // Without the cap, a draw equal to Modulus could make Next return count itself, one past the
  // last item.
  return state[inext] = value == Modulus ? Modulus - 1 : value;
}

int SubtractiveRandom::Next(int count) { return static_cast<int>(Draw() * (1.0 / Modulus) * count); }

void SubtractiveRandom::Shuffle(std::span<int> items) {
  // Works from the end, and draws nothing for fewer than two items.
  for (auto count = static_cast<int>(items.size()); count > 1; --count) std::swap(items[Next(count)], items[count - 1]);
}

}  // namespace Traffic
