/*
 * Hashes a sorted copy, so the caller's list keeps its order.
 */
#include "Runtime/Services/ABTest/HashCalculator.h"

#include <algorithm>

namespace Corvana::Platform::ABTest::HashCalculator {

std::int32_t CalculateTestsHash(const std::vector<ABTestTest>& tests) {
  std::vector<ABTestTest> sorted = tests;
  // Stable, so tests that share a name are hashed in their list order.
  std::ranges::stable_sort(sorted, {}, &ABTestTest::Name);
  std::uint32_t hash = 2166136261u;
  for (const ABTestTest& test : sorted) {
    // The cast keeps bytes from 0x80 up from being sign-extended; the product wraps modulo 2^32.
    for (const char byte : test.ToString()) hash = (hash ^ static_cast<std::uint8_t>(byte)) * 16777619u;
  }
  return static_cast<std::int32_t>(hash);
}

}  // namespace Corvana::Platform::ABTest::HashCalculator
