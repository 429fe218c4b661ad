#pragma once

#include <string>
#include <vector>

#include "API/ABTest/ABTestTest.h"

namespace Corvana::Platform::ABTest {

/// The experiments that the remote configuration assigns to the player. The tests ever given are stored, and each one
/// that is not finished goes with later downloads of the configuration. Main thread only.
class IABTest {
 public:
  virtual ~IABTest() = default;

  /// The tests of the current configuration, not the stored ones.
  [[nodiscard]] virtual std::vector<ABTestTest> GetTests() = 0;
  /// New tests are stored burned, and the configuration is downloaded anew.
  virtual void DisableNewTests() = 0;
  virtual void ResetDisableNewTests() = 0;
  /// Burns the stored test, or stores that name burned. The back end hears of it with a later download.
  virtual void DisableSpecificTest(const std::string& testName) = 0;
};

}  // namespace Corvana::Platform::ABTest
