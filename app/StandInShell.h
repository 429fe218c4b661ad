/*
 * Plays levels one after another without a real shell. One object is both the bus that hears how a
 * level ended and the level handed to the factory, so changing its number is enough to choose what
 * StartLevel plays next.
 */
#pragma once

#include <memory>

#include "engine/scene/World.h"
#include "engine/tasks/Async.h"
#include "game/scene/Factory.h"

namespace App {

/// Until the shell stands: plays the levels in their order from the first. It sells no continue, so a lost level starts
/// again.
class StandInShell final : public Metagame::IMetagameBus, public Metagame::ILevel, public Base::Owner {
 public:
  static void Start(Engine::SceneObject& object, const Metagame::IConfigProvider& configuration) {
    auto& factory = object.Add<Traffic::Factory>();
    const auto shell = std::make_shared<StandInShell>(factory);
    // The bus has to be in place before the first level starts, since results are reported through
    // it.
    factory.InjectDependencies(configuration, shell);
    factory.StartLevel(*shell).Forget();
  }

  explicit StandInShell(Traffic::Factory& factory) : factory(factory) {}

  [[nodiscard]] int Id() const override { return level; }

  // An ordinary function, not a coroutine, so the number rises at the call itself, before the
  // delay begins.
  Engine::Task<> OnLevelWon(int, Base::TextMap) override {
    ++level;
    return StartAfresh();
  }

  Engine::Task<bool> OnLevelLost(std::string, int, Base::TextMap) override {
    // Not awaited: the answer false goes back at once, while the restart waits out its 1.5 seconds
    // on its own.
    StartAfresh().Forget();
    co_return false;
  }

  void OnGameplayAnalyticsEventTriggered(const std::string&, const Base::TextMap&, bool) override {}
  void OnGameplayLoaded() override {}

 private:
  Engine::Task<> StartAfresh() {
    co_await Engine::Delay(Engine::Seconds(1.5));
    // The old gameplay must be gone before the same factory builds the next.
    co_await factory.DestroyGameplay();
    co_await factory.StartLevel(*this);
  }

  // A plain reference, so the factory has to outlive this object and its pending restarts.
  Traffic::Factory& factory;
  int level = 1;
};

}  // namespace App
