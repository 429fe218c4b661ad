#pragma once

#include <memory>

#include "shell/analytics/GameAnalytics.h"
#include "shell/model/MetagameProvider.h"
#include "shell/startup/GameSetup.h"

namespace App {

/// One start-up: it builds the model and joins it to the game, and what it built lives as long as it does.
class GameInitializer : public Base::Owner {
 public:
  static inline Engine::Weak<Metagame::MetagameProvider> Provider;

  GameInitializer();

  /// Null until the game has been found, and once it has gone.
  [[nodiscard]] static Metagame::IGameplayFactory* GameplayFactory();

  /// Fails when the setup's object has no factory.
  Engine::Task<> Initialize(Engine::Weak<GameSetup> gameSetup);

  void StartGame();
  void StopGame();

 private:
  void CreateModel();
  void ConnectGame(Engine::Weak<GameSetup> gameSetup);

  static inline Engine::Weak<GameSetup> factoryHolder;

  std::shared_ptr<Metagame::GameAnalytics> analytics;
  std::unique_ptr<Metagame::MetagameProvider> provider;
};

}  // namespace App
