#pragma once

#include <string>

#include "game/contract/Contract.h"

namespace Metagame {

/// The shell's side of a level, from the play button back to the home screen. Whatever the game and the player do at
/// the same moment, a level ends once.
class MetagameBus : public IMetagameBus {
 public:
  /// A level that fails to start leads back home, at no cost.
  static Engine::Task<> PlayCurrentLevel();

  /// Pauses the game and asks the player. A confirmed quit is a lost level.
  static Engine::Task<> TriggerQuitProcess();

  Engine::Task<> OnLevelWon(int rewards, Base::TextMap gameplayAnalyticsParameters) override;
  Engine::Task<bool> OnLevelLost(std::string reason, std::optional<int> cost,
                                 Base::TextMap gameplayAnalyticsParameters) override;
  void OnGameplayAnalyticsEventTriggered(const std::string& eventId, const Base::TextMap& parameters,
                                         bool oneTime) override;
  void OnGameplayLoaded() override;

 private:
  static Engine::Task<> LevelLost();
  static Engine::Task<> DestroyGameplay();
};

}  // namespace Metagame
