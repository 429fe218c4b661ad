#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include <gmock/gmock.h>

#include "engine/Application.h"
#include "engine/scene/SceneObject.h"
#include "tests/support/FakeHost.h"
#include "tests/support/ScriptedBackEnd.h"
#include "tests/support/base/ConsoleCapture.h"
#include "tests/support/base/Disk.h"

namespace Testing {

using namespace std::chrono_literals;

/// The real engine without a window, on a clock that the test steps, with one fixed step a frame. The machine, the
/// servers and the data folder outlast a restart. An exception that nobody handled fails the test, unless the test took
/// its line from the console.
class EngineTest : public testing::Test {
 protected:
  static constexpr Engine::Seconds FrameTime = 20ms;

  EngineTest();
  void TearDown() override;

  /// Quits, and starts a new engine with `settings` and the transport; by default that leads to `backEnd`.
  void Restart(std::unique_ptr<Engine::IWebTransport> transport = nullptr);

  /// Each frame waits for the workers first, and moves the machine's clocks too.
  void RunFrames(int count = 1);
  void RunFor(Engine::Seconds duration);

  /// Runs frames until the condition holds; false when it has not after that much simulated time.
  [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, Engine::Seconds limit = 60s);

  /// The same for something that another thread or process does in real time. Simulated time stands still.
  [[nodiscard]] bool WaitUntil(const std::function<bool()>& condition);

  /// A new object in the active scene.
  static Engine::SceneObject& AddObject(std::string name = "Object");

  /// The active object at a path of names such as "Popup/Yes", each anywhere below the one before; or null.
  [[nodiscard]] static Engine::SceneObject* Find(std::string_view path);

  /// Presses and releases the pointer, in two frames: at a point of the screen, or at the centre of a UI object.
  void Tap(Engine::Vector2 screenPoint);
  void Tap(std::string_view path);

  /// For what another thread meets at the very end of a run, when no host is published. Frames need one.
  void WithdrawHost() { hostPublication.reset(); }
  void PublishHost() { hostPublication.emplace(host); }

  ConsoleCapture console;
  TemporaryFolder dataFolder;
  FakeHost host;
  std::optional<Engine::Publication<Engine::Host>> hostPublication{std::in_place, host};
  ScriptedBackEnd backEnd;
  Engine::DeploymentSettings settings = Engine::DeploymentSettings::Bundled();
  /// The link that a restart launches the application through.
  std::string launchUrl;
  std::optional<Engine::Application> application;
};

}  // namespace Testing
