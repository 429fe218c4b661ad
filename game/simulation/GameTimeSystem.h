#pragma once

#include "game/simulation/GameplaySubsystem.h"

namespace Traffic {

/// Runs the frame counter, the clock and the freezes, also during a rewind.
class GameTimeSystem final : public BaseGameplaySubsystem {
 public:
  explicit GameTimeSystem(GameState& gameState) : BaseGameplaySubsystem(gameState) {}

  void Tick(float deltaTime) override;
};

}  // namespace Traffic
