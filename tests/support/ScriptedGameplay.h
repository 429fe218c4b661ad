/*
 * Stands in for the game behind the shell's contract: it keeps the configuration and the bus that
 * it is given, notes each level started, and builds or destroys a scripted level a frame later.
 * InjectDependencies must come before StartLevel, because a loaded level reports through Shell.
 * The two flags make a load or an unload throw.
 */
#pragma once

#include <any>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/tasks/Async.h"
#include "game/contract/Contract.h"

namespace Testing {

/// A level in which nothing happens: it notes what the shell asks, and a test gives the answers.
class ScriptedLevel : public Engine::Component, public Metagame::IGameplayBus {
 public:
  std::vector<std::string> RequestedItems;
  /// Of the latest request.
  Engine::CompletionSource<Metagame::ItemResponse> ItemAnswer;

  // Paused from the request until its task completes with true; a task that completes with false
  // leaves the level paused.
  [[nodiscard]] bool IsPaused() const { return resume && !(resume->IsCompleted() && resume->Result()); }

  [[nodiscard]] Base::Lifeline Life() const override { return Component::Life(); }

  Engine::Task<Metagame::ItemResponse> OnItemClicked(std::string itemId) override {
    RequestedItems.push_back(std::move(itemId));
    // Each click gets a new source, so a test must answer one click before the next replaces it.
    ItemAnswer = {};
    return ItemAnswer.GetTask();
  }

  void OnPauseRequested(Engine::Task<bool> whether) override { resume = whether; }

 private:
  std::optional<Engine::Task<bool>> resume;
};

/// The game's side of the contract, without the game.
class ScriptedGameplay : public Engine::Component, public Metagame::IGameplayFactory {
 public:
  bool FailsToStart = false;
  bool FailsToUnload = false;

  std::string Config;
  /// What the shell's check gave of that section.
  std::any CheckedConfig;
  std::shared_ptr<Metagame::IMetagameBus> Shell;
  Engine::Weak<ScriptedLevel> Level;
  std::vector<int> StartedLevels;
  int Unloads = 0;

  void InjectDependencies(const Metagame::IConfigProvider& configProvider,
                          std::shared_ptr<Metagame::IMetagameBus> metagameBus) override {
    Config = configProvider.GetGameplayConfig();
    CheckedConfig = configProvider.GetCheckedGameplayConfig();
    Shell = std::move(metagameBus);
  }

  Engine::Task<Base::Weak<Metagame::IGameplayBus>> StartLevel(const Metagame::ILevel& level) override {
    StartedLevels.push_back(level.Id());
    return Load();
  }

  Engine::Task<> DestroyGameplay() override {
    // Counted before anything can throw, so failed unloads count too.
    ++Unloads;
    co_await Engine::NextFrame();
    if (FailsToUnload) throw std::runtime_error("the scene is stuck");
    if (Level) Level->Object().Destroy();
  }

 private:
  // Apart from StartLevel, which isn't a coroutine, so that the reference to the level is read
  // before the first suspension and not held across it.
  Engine::Task<Base::Weak<Metagame::IGameplayBus>> Load() {
    co_await Engine::NextFrame();
    if (FailsToStart) throw std::runtime_error("the board is broken");
    Level = &Object().AddChild("Level").Add<ScriptedLevel>();
    Level->Invoke(Engine::Seconds(0.1), [this] { Shell->OnGameplayLoaded(); });
    co_return Level.Get();
  }
};

}  // namespace Testing
