#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "API/Core/CorvanaPlatformBuilder.h"
#include "Runtime/Core/CorvanaPlatform.h"
#include "device/Phone.h"
#include "tests/support/EngineTest.h"
#include "tests/support/sdk/Answers.h"

namespace Testing {

/// Collects what an operation's callback is given: `Fetch(Into(results), Into(errors))`.
template <class T>
auto Into(std::vector<T>& outcomes) {
  return [&outcomes](const T& outcome) { outcomes.push_back(outcome); };
}

/// The real SDK over the scripted back end and the device. Unless a test says otherwise, the back end creates and
/// authenticates the account AccountId with the secret Token.
class SdkTest : public EngineTest {
 protected:
  using Builder = Corvana::Platform::CorvanaPlatformBuilder;

  static inline const std::string AccountId{TestAccountId};
  static inline const std::string Token{TestAccountToken};

  SdkTest();
  void TearDown() override;

  /// For the project "p1" in the development environment.
  [[nodiscard]] static Builder NewBuilder();

  /// Builds `platform`, and runs frames until the start-up request is answered.
  void Start(Builder& builder);
  void Start(Builder&& builder = NewBuilder()) { Start(builder); }

  /// Quits, and starts a new engine and device without an SDK.
  void Restart(std::unique_ptr<Engine::IWebTransport> transport = nullptr);

  /// Waits for the device's thread, then runs enough frames for a short chain of scripted requests.
  void Settle();

  /// Runs frames until the task completes, and gives what it gives. Throws when it does not complete.
  template <class T>
  T Await(const Engine::Task<T>& task) {
    if (!RunUntil([&task] { return task.IsCompleted(); })) throw std::runtime_error("The task did not complete.");
    return task.Result();
  }

  /// What the facade holds, also what it keeps to itself.
  [[nodiscard]] const Corvana::Platform::ServiceSet& Services() const {
    return static_cast<const Corvana::Platform::CorvanaPlatform&>(*platform).Services;
  }

  [[nodiscard]] std::filesystem::path StorageFile(const std::string& name) const {
    return dataFolder / "Development-Data" / name;
  }

  std::optional<Device::Phone> phone{std::in_place};
  std::shared_ptr<Corvana::Platform::ICorvanaPlatform> platform;

 private:
  void Quit();
};

}  // namespace Testing
