#pragma once

#include <memory>

#include "API/Core/CorvanaPlatformBuilder.h"
#include "shell/analytics/GameAnalytics.h"
#include "shell/model/MetagameProvider.h"
#include "shell/startup/GameSetup.h"

namespace App {

/// One start-up: it builds the model and the SDK and joins them to the game, and what it built lives as long as it
/// does.
class GameInitializer : public Base::Owner {
 public:
  static inline Engine::Weak<Metagame::MetagameProvider> Provider;

  /// From the SDK's build until StopGame.
  static inline std::weak_ptr<Corvana::Platform::ICorvanaPlatform> Platform;

  GameInitializer();

  /// Null until the game has been found, and once it has gone.
  [[nodiscard]] static Metagame::IGameplayFactory* GameplayFactory();

  /// Fails when the setup's object has no factory.
  Engine::Task<> Initialize(Engine::Weak<GameSetup> gameSetup);

  void StartGame();
  void StopGame();

 private:
  void CreateModel();
  void BuildPlatform(const GameSetup& gameSetup);
  [[nodiscard]] Corvana::Platform::AnalyticsOptions CreateAnalyticsOptions() const;
  [[nodiscard]] static Corvana::Platform::NotificationCenterOptions CreateNotificationCenterOptions();
  [[nodiscard]] Corvana::Platform::PurchasesOptions CreatePurchasesOptions() const;
  void ConnectGame(Engine::Weak<GameSetup> gameSetup);

  static inline Engine::Weak<GameSetup> factoryHolder;

  std::shared_ptr<Metagame::GameAnalytics> analytics;
  std::unique_ptr<Metagame::MetagameProvider> provider;
  std::shared_ptr<Corvana::Platform::ICorvanaPlatform> platform;
  Base::Subscription latePayments;
};

}  // namespace App
