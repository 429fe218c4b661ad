/*
 * Implements the fixture that runs the engine frame by frame. RunFor, RunUntil and Tap all go
 * through RunFrames, which moves the host's clocks together with the engine; WaitUntil alone
 * leaves them standing. World, Input and the other services are reached through the current
 * application, so they change with each Restart.
 */
#include "tests/support/EngineTest.h"

#include <thread>

#include "engine/scene/World.h"
#include "engine/ui/Input.h"
#include "engine/ui/RectTransform.h"

namespace Testing {

using namespace Engine;

EngineTest::EngineTest() { Restart(); }

void EngineTest::TearDown() {
  // Quitting comes first, so that errors logged on the way out are examined too.
  application.reset();
  for (const std::string& line : console.TakeErrors()) {
    EXPECT_THAT(line, testing::Not(testing::StartsWith("Unhandled exception")));
    if (HasFailure()) Base::Console::Error("{}", line);
  }
}

void EngineTest::Restart(std::unique_ptr<IWebTransport> transport) {
  // The old engine is gone before the new one's arguments, a new connection among them, are
  // evaluated.
  application.reset();
  application.emplace(ApplicationInfo{.ProductName = "Test",
                                      .BundleId = "com.example.test",
                                      .Version = "1.2.3",
                                      .DataFolder = dataFolder.Path(),
                                      .Settings = settings,
                                      .LaunchUrl = launchUrl},
                      transport ? std::move(transport) : backEnd.Connect());
}

void EngineTest::RunFrames(int count) {
  for (int frame = 0; frame < count; ++frame) RunSteppedFrame(*application, host, FrameTime);
}

// Rounds to whole frames: 1s gives 50, and anything under 10 ms gives none.
void EngineTest::RunFor(Seconds duration) { RunFrames(static_cast<int>(std::lround(duration / FrameTime))); }

bool EngineTest::RunUntil(const std::function<bool()>& condition, Seconds limit) {
  for (Seconds spent = 0s; !condition(); spent += FrameTime) {
    // The condition is tested before the limit, so success in the last frame still counts.
    if (spent >= limit) return false;
    RunFrames();
  }
  return true;
}

bool EngineTest::WaitUntil(const std::function<bool()>& condition) {
  const auto deadline = std::chrono::steady_clock::now() + 60s;
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::yield();
    // A frame of no length, run directly, lets the engine take in results without moving the
    // host's clocks.
    application->RunFrame(0s);
  }
  return true;
}

SceneObject& EngineTest::AddObject(std::string name) {
  return World::Current().ActiveScene().AddChild(std::move(name));
}

SceneObject* EngineTest::Find(std::string_view path) {
  SceneObject* found = nullptr;
  for (const std::string_view name : Base::Split(path, '/')) {
    found = (found ? *found : World::Current().Root()).Find(name);
    if (!found) break;
  }
  return found;
}

void EngineTest::Tap(Vector2 screenPoint) {
  for (const auto kind : {PointerEvent::Kind::Down, PointerEvent::Kind::Up}) {
    Input::Current().Push(PointerEvent{kind, screenPoint});
    // Each event gets its own frame, so press and release are never handled together.
    RunFrames();
  }
}

void EngineTest::Tap(std::string_view path) {
  const SceneObject* target = Find(path);
  if (!target) throw std::logic_error("Nothing to tap at " + std::string(path));
  Tap(target->Require<RectTransform>().ScreenPoint(Anchor::Center));
}

}  // namespace Testing
