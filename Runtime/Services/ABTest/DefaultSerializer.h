#pragma once

#include <memory>
#include <vector>

#include "API/ABTest/ABTestOptions.h"

namespace Corvana::Platform::ABTest {

/// Keeps the list in the stored settings, and in a mirror when it has one.
class DefaultSerializer final : public ITestSerializer {
 public:
  explicit DefaultSerializer(std::shared_ptr<ITestSerializer> remoteTestSerializer = nullptr)
      : remoteTestSerializer(std::move(remoteTestSerializer)) {}

  void Save(const std::vector<ABTestTest>& tests) override;
  /// A stored list that can't be read is deleted, and gives no tests.
  [[nodiscard]] std::vector<ABTestTest> Load() override;
  void Clear() override;

 private:
  const std::shared_ptr<ITestSerializer> remoteTestSerializer;
};

}  // namespace Corvana::Platform::ABTest
