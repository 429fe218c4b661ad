#pragma once

#include <cstdint>
#include <vector>

#include "API/ABTest/ABTestTest.h"

namespace Corvana::Platform::ABTest::HashCalculator {

/// FNV-1a of the tests' text forms, in the order of their names, whatever the list's order.
[[nodiscard]] std::int32_t CalculateTestsHash(const std::vector<ABTestTest>& tests);

}  // namespace Corvana::Platform::ABTest::HashCalculator
